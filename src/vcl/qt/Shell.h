#pragma once

// Hands a web address to the desktop's handler for it, without a shell; whether
// that succeeds shows nowhere.
void ShellOpen(const char* url);
