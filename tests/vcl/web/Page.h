#pragma once

// The web backend's tests' view of the page (jsdom): JavaScript evaluated with
// `document` at hand, and keys pressed where the focus is.

#include "Application.h"
#include "Form.h"
#include "ui_fMain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The value of the expression, as a string.
std::string Eval(const std::string& expression);

// Dispatches keydown for the key (a KeyboardEvent key) with modifiers among
// "Shift", "Ctrl", "Alt", "Meta" to the focused element, or the body; true when the
// page took the browser's default from it.
bool Press(const std::string& key, const std::string& modifiers = "");
// The same for a KeyboardEvent made from init (a JavaScript object), with that keyCode.
bool PressEvent(const std::string& init, int keyCode = 0);

// The id of the focused element; "" for the body.
std::string FocusedId();

// The main window's layout on a form of its own, without the window's behaviour.
class TLayoutForm : public TForm, public Ui::TfrmMain {
public:
    TLayoutForm() { setupUi(this); }
};

// An application with the layout's form shown, and a clean page after each test.
class PageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TApplication> application;
    TLayoutForm* form = nullptr;
};
