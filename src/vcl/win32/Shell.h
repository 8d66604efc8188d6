#pragma once

// Hands a web address to the user's handler for it, through the shell's "open"
// verb and never through a command line; whether that succeeds shows nowhere.
void ShellOpen(const char* url);
