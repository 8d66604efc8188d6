#include "Screen.h"

// The one screen object; how it shows a cursor is each toolkit's (TScreen::SetCursor).
namespace {
TScreen theScreen;
} // namespace

TScreen* Screen = &theScreen;
