#pragma once

#include "BitBtn.h"
#include "Edit.h"
#include "RunParameters.h"

// The page's address as the link to a picture (LinkText.h).

// What a link fills and presses: the run's three fields and its button.
struct LinkFields {
    TEdit& Rows;
    TEdit& Divisor;
    TEdit& MarkerSize;
    TBitBtn& Go;
};

// Once the form is shown, before the user can do anything, and whenever the
// address's fragment changes, the values a link holds fill their fields (the
// others keep their text) and the button is pressed as a click presses it: what
// the run refuses or fails at shows as if typed. A fragment without them leaves
// the page as it is. Nothing happens while a modal dialog is open, nor once the
// controls are gone.
void FollowPageLink(const LinkFields& fields);

// Puts the link to `run`'s picture into the address in place of the one there,
// without an entry of its own in the history and without following it.
void ShowPageLink(const RunParameters& run);
