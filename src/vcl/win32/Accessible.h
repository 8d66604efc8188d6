#pragma once

#include <windows.h>

#include <string>

// What screen readers learn about a window beyond what Windows' own accessibility
// proxies tell them, through the Dynamic Annotation service (oleacc): a name, a
// description, a role, and a live region, whose changes a reader announces wherever the
// focus is. Best effort: without the service (or COM not started) nothing happens.
namespace AccessibleAnnotation {

// Starts and ends the service with the application, on its thread.
void Start();
void Stop();

void SetName(HWND window, const std::wstring& name);

// What a window is to a screen reader, where Windows' own guess is wrong.
enum class Role { Picture, StatusLine, Link };
void SetRole(HWND window, Role role);

void SetDescription(HWND window, const std::wstring& description);
void MarkLive(HWND window);

// Tells accessibility clients that a live region's text has changed.
void AnnounceChange(HWND window);

} // namespace AccessibleAnnotation
