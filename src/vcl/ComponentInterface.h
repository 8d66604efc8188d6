#pragma once

// What a backend of the component layer supplies, stated once. The window
// (src/app), its start-up, its stored layout and the picture's menu use nothing
// else of it. BackendCheck.cpp, compiled into every backend, holds the backend's
// classes against the concepts here, so a backend that lacks a member, or gives it
// another signature, does not compile; src/vcl/CMakeLists.txt checks the CMake
// function.
//
// A backend is the folder src/vcl/<name> (KOLBRIN_UI=<name>). Its CMakeLists.txt
// adds its sources to the target kolbrin_vcl, begins with a note of what it does
// differently on purpose, and defines
//
//   kolbrin_add_layout(TARGET UI_FILE): makes ui_<name>.h from the stored layout
//   <name>.ui at build time and lets TARGET include it. The header declares
//   Ui::<class> (the layout's <class>): one pointer member per control, under its
//   name in the layout, and setupUi(TForm*), which makes the controls inside the
//   form, sets the properties the layout gives them (the concepts ...Stored below
//   name the layout's own), their fonts, the buttons' glyphs (Image(name), from
//   src/app/Images.h), the box layouts and the tab order.
//
// The folder holds these headers, included by these names:
//
//   Classes.h      TObject, the sender of every event, and TComponent, a form's
//                  owner (Events); Bind(sender, &Sender::Event, receiver,
//                  &Receiver::Handler) wires an event to a handler.
//   Graphics.h     TPicture, a button's glyph or the window's icon, and
//                  TPicture PictureFromXpm(const char* const* xpm).
//   Application.h  TApplication (Application), on TApplicationBase<TForm>.
//   Form.h         TForm (Form), on TFormBase, which finds the status line and
//                  the picture by their roles and carries out the dialog keys.
//   Panel.h, BitBtn.h, Label.h, Edit.h, PaintBox.h
//                  TPanel, TBitBtn (on TBitBtnBase), TLabel, TEdit and TPaintBox
//                  (on TPaintBoxBase), as the concepts of those names state.
//   Debugger.h     IsDebuggerPresent(), true while a debugger is attached.
//
// and defines what the shared part declares: TScreen::SetCursor (Screen.h), which
// shows the cursor over every window of the program, and ShellOpen (Shell.h).
//
// The stored layout sets the layout's own properties (the concepts named
// ...Stored) by name: uic through Qt's property system, the Win32 and the web
// layout generators (<name>/generate-layout.py, on layout/write_setup.py) by
// calling Set<Name>. The shared layout reader (layout/read_layout.py), on which a
// backend's generator is built, reads their list from here. Fonts are apart: each toolkit composes them in its own way.
//
// Beside the layer, a backend's picture menu lives in src/picture/<name>: the
// class PictureMenu, made for the window's paint box, which does the toolkit's
// part of saving and copying (src/picture/PictureToolkit.h) through the classes
// here and the toolkit's own dialogs, clipboard and progress window.

#include "Canvas.h"
#include "Cursor.h"
#include "Exceptions.h"

#include <concepts>
#include <functional>
#include <string>

namespace vcl {

// An event the window binds a handler to (Bind): a Qt signal in one backend, a
// TNotifyEvent member in the other, so only its presence is stated.
template <class T>
concept HasOnClick = requires { &T::OnClick; };

// Every control and form is an Object, the sender its event handlers receive; a
// form is a Component, and takes its owner, a Component too, when constructed.
template <class Object, class Component, class Form>
concept Events = std::derived_from<Component, Object> && std::derived_from<Form, Component>
                 && std::constructible_from<Form, Component*>
                 && requires(Form* form, void (Form::*handler)(Object*)) { Bind(form, &Form::OnCreate, form, handler); };

// Made once, first thing, from main's arguments.
template <class T, class Form, class Picture>
concept Application = std::constructible_from<T, int&, char**>
                      && requires(T& app, const T& constApp, const std::string& text, const Exception& e,
                                  const std::function<void()>& handler, Form*& form, const Picture& picture) {
    { constApp.Title() } -> std::same_as<std::string>;
    { app.SetTitle(text) } -> std::same_as<void>;
    // The icon of every window, in 16 and in 32 pixels.
    { app.SetIcon(picture, picture) } -> std::same_as<void>;
    // Constructs a form the application owns, stores it in `form` and fires its
    // creation event; the first form is the main window.
    { app.CreateForm(form) } -> std::same_as<void>;
    { app.Run() } -> std::same_as<void>;
    { app.Dispatch(handler) } -> std::same_as<void>;
    { app.ShowException(e) } -> std::same_as<void>;
};

template <class T>
concept FormStored = requires(T& form, typename T::TWindowState state) {
    { form.SetWindowState(state) } -> std::same_as<void>;
    // The first restored place, in the toolkit's own rectangle.
    &T::SetRestoredBounds;
    T::wsNormal;
    T::wsMaximized;
};

template <class T, class Label>
concept Form = FormStored<T> && requires(T& form, const T& constForm, const std::string& text) {
    &T::OnCreate;
    { form.DoCreate() } -> std::same_as<void>;
    { form.Show() } -> std::same_as<void>;
    { form.Close() } -> std::same_as<void>;
    // The window's status line: the first label whose role is Announced, or null.
    { constForm.StatusLine() } -> std::same_as<Label*>;
    // Shows the text there.
    { form.ShowStatus(text) } -> std::same_as<void>;
};

template <class T>
concept PanelStored = requires(T& panel, typename T::TBevelCut cut, int width, const std::string& text) {
    { panel.SetBevelOuter(cut) } -> std::same_as<void>;
    { panel.SetBevelInner(cut) } -> std::same_as<void>;
    { panel.SetBorderWidth(width) } -> std::same_as<void>;
    { panel.SetCaption(text) } -> std::same_as<void>;
    T::bvNone;
    T::bvLowered;
    T::bvRaised;
};

template <class T>
concept Panel = PanelStored<T>;

// Roles: Default and Cancel mark the buttons that Enter and Esc press.
template <class T>
concept BitBtnStored = requires(T& button, const T& constButton, bool value) {
    { button.SetDefault(value) } -> std::same_as<void>;
    { button.SetCancel(value) } -> std::same_as<void>;
    { constButton.Default() } -> std::same_as<bool>;
    { constButton.Cancel() } -> std::same_as<bool>;
};

template <class T>
concept BitBtn = BitBtnStored<T> && HasOnClick<T> && requires(T& button, bool value) {
    { button.SetEnabled(value) } -> std::same_as<void>;
    { button.SetVisible(value) } -> std::same_as<void>;
    // In front of the controls it shares its place with.
    { button.BringToFront() } -> std::same_as<void>;
    // A press, as the mouse or the keyboard gives it: fires OnClick.
    { button.Click() } -> std::same_as<void>;
};

// Roles: Announced marks the window's status line, Link a label that opens
// something when clicked.
template <class T>
concept LabelStored = requires(T& label, const T& constLabel, bool value) {
    { label.SetAutoSize(value) } -> std::same_as<void>;
    { label.SetAnnounced(value) } -> std::same_as<void>;
    { label.SetLink(value) } -> std::same_as<void>;
    { constLabel.Announced() } -> std::same_as<bool>;
    { constLabel.Link() } -> std::same_as<bool>;
};

// A label's access key is its caption's (AccessKeys.h) when it has a control to
// focus, which its toolkit's own type names.
template <class T, class Control>
concept Label = LabelStored<T> && HasOnClick<T>
                && requires(T& label, const T& constLabel, const std::string& text, int lines, bool value) {
    { label.SetCaption(text) } -> std::same_as<void>;
    { constLabel.Caption() } -> std::same_as<std::string>;
    { label.SetVisible(value) } -> std::same_as<void>;
    { constLabel.FocusControl() } -> std::same_as<Control*>;
    // Whether the text would take at most that many lines at the label's width and
    // in its font, wrapped as the label wraps it.
    { constLabel.Fits(text, lines) } -> std::same_as<bool>;
};

template <class T>
concept Edit = requires(T& field, const T& constField) {
    { constField.Text() } -> std::same_as<std::string>;
    // Takes the focus as from the program, which selects the whole text.
    { field.SetFocus() } -> std::same_as<void>;
};

// Roles: Picture marks the window's picture, which the menu key asks for its
// menu where the focused control has none.
template <class T>
concept PaintBoxStored = requires(T& box, const T& constBox, bool value) {
    { box.SetPicture(value) } -> std::same_as<void>;
    { constBox.Picture() } -> std::same_as<bool>;
};

template <class T>
concept PaintBox = PaintBoxStored<T> && requires(T& box, const T& constBox, const std::string& text) {
    { box.Canvas() } -> std::same_as<TCanvas&>;
    { box.Present() } -> std::same_as<void>;
    // What the picture shows, for screen readers.
    { box.SetAccessibleDescription(text) } -> std::same_as<void>;
    // Exactly what the box shows, in device pixels.
    { constBox.Shown() } -> std::same_as<PixelSurface>;
    // Asks for the box's menu: a right click, the menu key, Shift+F10.
    &T::OnContextPopup;
};

} // namespace vcl
