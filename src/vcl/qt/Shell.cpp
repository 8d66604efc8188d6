/*
 * Opens an address through QDesktopServices and drops the success flag it returns.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QUrl>

void ShellOpen(const char* url)
{
    QDesktopServices::openUrl(QUrl(url));
}
