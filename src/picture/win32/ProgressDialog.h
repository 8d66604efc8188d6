#pragma once

#include <windows.h>

#include <shobjidl.h>

#include <string>

// A progress window as Windows shows one: a dialog of the dialog manager's
// (a line of text, a progress bar and "Abbrechen"), in front of its owner, which
// it disables as a modal dialog would, and the owner's taskbar button showing the
// same progress. Advancing it lets the messages through, so every window of the
// program goes on painting.
class ProgressDialog {
public:
    ProgressDialog(HWND owner, const std::string& title, const std::string& text);
    ~ProgressDialog();
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    // Shows how far the task has come, 0 to 1, and lets the messages through;
    // false once the user has cancelled.
    bool Advance(double fraction);

private:
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    HWND owner_;
    HWND dialog_ = nullptr;
    ITaskbarList3* taskbar_ = nullptr;
    bool cancelled_ = false;
};
