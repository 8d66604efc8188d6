#pragma once

#include <windows.h>

#include <string>

// What screen readers learn about a window beyond what Windows' own accessibility
// proxies tell them, through the Dynamic Annotation service (oleacc): a name, a
// description, the role of a picture, and a live region, whose changes a reader announces wherever the
// focus is. Best effort: without the service (or COM not started) nothing happens.
namespace AccessibleAnnotation {

// Starts and ends the service with the application, on its thread.
void Start();
void Stop();

void SetName(HWND window, const std::wstring& name);
// Tells that the window shows a picture, not a client area of something.
void MarkPicture(HWND window);
void SetDescription(HWND window, const std::wstring& description);
void MarkLive(HWND window);

// Tells accessibility clients that a live region's text has changed.
void AnnounceChange(HWND window);

} // namespace AccessibleAnnotation
