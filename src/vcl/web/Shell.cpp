#include "Shell.h"

#include "Dom.h"

void ShellOpen(const char* url)
{
    kolbrin_dom_open(url);
}
