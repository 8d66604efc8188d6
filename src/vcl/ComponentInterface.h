#pragma once

// What every backend of the component layer offers: the classes and members that
// the window (src/app), its start-up and the stored layout use, stated once. Each
// backend's header ends with a static_assert of its class against the concept
// here, so a backend that lacks a member, or gives it another signature, does not
// compile; the note at the top of each backend's CMakeLists.txt lists what it does
// differently on purpose.
//
// The stored layout sets the layout's own properties (the concepts named
// ...Stored) by name: uic through Qt's property system, the Win32 layout generator
// (win32/generate-layout.py) by calling Set<Name>. The generator's test checks
// that its list of these properties is the one stated here. Fonts are apart: each
// toolkit composes them in its own way.

#include "Canvas.h"
#include "Cursor.h"
#include "Exceptions.h"
#include "FitInto.h"

#include <concepts>
#include <functional>
#include <string>

namespace vcl {

// An event the window binds a handler to (Bind): a Qt signal in one backend, a
// TNotifyEvent member in the other, so only its presence is stated.
template <class T>
concept HasOnClick = requires { &T::OnClick; };

template <class T>
concept Application = requires(T& app, const T& constApp, const std::string& text, const Exception& e,
                               const std::function<void()>& handler) {
    { constApp.Title() } -> std::same_as<std::string>;
    { app.SetTitle(text) } -> std::same_as<void>;
    { app.Run() } -> std::same_as<void>;
    { app.Dispatch(handler) } -> std::same_as<void>;
    { app.ShowException(e) } -> std::same_as<void>;
};

// The application's icon, from pictures the backend makes of XPM images.
template <class App, class Picture>
concept ApplicationIcon = requires(App& app, const Picture& picture) {
    { app.SetIcon(picture, picture) } -> std::same_as<void>;
};

template <class T>
concept FormStored = requires(T& form, typename T::TWindowState state) {
    { form.SetWindowState(state) } -> std::same_as<void>;
    // The first restored place, in the toolkit's own rectangle.
    &T::SetRestoredBounds;
    T::wsNormal;
    T::wsMaximized;
};

template <class T>
concept Form = FormStored<T> && requires(T& form, const std::string& text) {
    &T::OnCreate;
    { form.DoCreate() } -> std::same_as<void>;
    { form.Show() } -> std::same_as<void>;
    { form.Close() } -> std::same_as<void>;
    // The text of the window's status line: the label whose role is Announced.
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

template <class T>
concept Label = LabelStored<T> && HasOnClick<T> && requires(T& label, const std::string& text, bool value) {
    { label.SetCaption(text) } -> std::same_as<void>;
    { label.SetVisible(value) } -> std::same_as<void>;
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
    { constBox.Shown() } -> std::same_as<PixelSurface>;
    // Asks for the box's menu: a right click, the menu key, Shift+F10.
    &T::OnContextPopup;
};

} // namespace vcl
