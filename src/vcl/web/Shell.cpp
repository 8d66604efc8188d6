/*
 * Opens a URL by passing it to the DOM layer.
 */
#include "Shell.h"

#include "Dom.h"

void ShellOpen(const char* url)
{
    Dom::Open(url);
}
