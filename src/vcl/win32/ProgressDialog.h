#pragma once

#include "PictureToolkit.h"

#include <windows.h>

#include <shobjidl.h>

#include <string>

// A progress window as Windows shows one: a dialog of the dialog manager's
// (a line of text, a progress bar and "Abbrechen"), in front of its owner, which
// it disables as a modal dialog would, and the owner's taskbar button showing the
// same progress. Advancing it lets the messages through, so every window of the
// program goes on painting.
class ProgressDialog : public ProgressWindow {
public:
    ProgressDialog(HWND owner, const std::string& title, const std::string& text);
    ~ProgressDialog() override;
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    bool Advance(double fraction) override;

private:
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    HWND owner_;
    HWND dialog_ = nullptr;
    ITaskbarList3* taskbar_ = nullptr;
    bool cancelled_ = false;
};
