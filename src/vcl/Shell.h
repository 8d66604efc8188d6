#pragma once

// Hands a web address to the desktop's handler for it, never through a shell or a
// command line; whether that succeeds shows nowhere.
void ShellOpen(const char* url);
