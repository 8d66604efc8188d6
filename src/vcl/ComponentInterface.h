#pragma once

// What a backend of the component layer supplies, stated once. The window
// (src/app) and its start-up use nothing else of it; the stored layout's code and
// the picture's menu, the backend's own, use what 1 and 3 below name besides.
// BackendCheck.cpp, compiled into every backend, holds the backend's
// classes against the concepts here, so a backend that lacks a member, or gives it
// another signature, does not compile there rather than inside ui_fMain.h; the
// CMake files check the CMake function and the picture menu's target.
//
// A backend is the folder src/vcl/<name> with a CMakeLists.txt: the top
// CMakeLists.txt offers KOLBRIN_UI=<name> for every such folder (and none, which
// builds the core alone). Today there are three: qt (Qt Widgets), win32 (the Win32
// API) and web (the browser's DOM, compiled to WebAssembly).
//
// What a new backend writes (GTK 4, Cocoa, SDL, ...):
//
// 1. src/vcl/<name>/CMakeLists.txt, which adds its sources to the target
//    kolbrin_vcl, begins with a note of what it does differently from the baseline
//    below, and defines
//
//      kolbrin_add_layout(TARGET UI_FILE): makes ui_<name>.h from the stored layout
//      <name>.ui at build time and lets TARGET include it. The header declares
//      Ui::<class> (the layout's <class>): one pointer member per control, under
//      its name in the layout, and setupUi(TForm*), which makes the controls inside
//      the form and sets them up (GeneratedLayout below).
//
//    On the baseline, that is <name>/generate-layout.py on layout/write_setup.py,
//    which passes in only how a control's font (TFont) is written; the backend
//    then defines no kolbrin_add_layout: src/vcl/CMakeLists.txt does, running it
//    through layout/GenerateLayout.cmake, and holds the backend in BackendCheck.cpp
//    against the generated layout's calls (else against uic's). The
//    generated header includes only the layout's own (Form.h, Panel.h, BitBtn.h,
//    Label.h, Edit.h, PaintBox.h, and src/app's Images.h for the glyphs): they
//    bring in TFont, TColor, TControlCursor, BoxItemLimits, std::nullopt and
//    TWinControl, whose Horizontal and Vertical the box layouts are named by.
//
// 2. These headers in that folder, included by these names:
//
//   Classes.h      TObject, the sender of every event, and TComponent, a form's
//                  owner (Events); Bind(sender, &Sender::Event, receiver,
//                  &Receiver::Handler) wires an event to a handler. On the
//                  baseline: #include "NotifyEvents.h".
//   Graphics.h     TPicture, a button's glyph or the window's icon, and
//                  TPicture PictureFromXpm(const char* const* xpm). On the
//                  baseline: #include "Picture.h", and what the toolkit makes of
//                  a picture (an icon, pixels in its own byte order).
//   Font.h         TFont, as the backend's generate-layout.py writes it (baseline).
//   Application.h  TApplication (Application), on TApplicationBase<TForm>.
//   Form.h         TForm (Form), on TFormBase, which finds the status line and
//                  the picture by their roles and carries out the dialog keys, the
//                  menu keys and Tab. Its owner defaults to null: the program's
//                  own form, on TForm, is made by CreateForm without one.
//   Panel.h, BitBtn.h, Label.h, Edit.h, PaintBox.h
//                  TPanel (on TPanelBase), TBitBtn (on TBitBtnBase), TLabel (on
//                  TLabelBase), TEdit and TPaintBox (on TPaintBoxBase), as the
//                  concepts of those names state.
//   Debugger.h     IsDebuggerPresent(), true while a debugger is attached.
//
//    and .cpp files defining what the shared part declares: TScreen::SetCursor
//    (Screen.h), which shows the cursor over every window of the program, and
//    ShellOpen (Shell.h).
//
//    Each base (TApplicationBase, TFormBase, TPanelBase, TBitBtnBase, TLabelBase,
//    TPaintBoxBase) states in its header the hooks the backend answers; the
//    application calls EndForms in its destructor. A control fires OnClick
//    through CallEventHandler (EventHandler.h; FireEvent on the baseline), so that
//    a handler's failure reaches the error box rather than the toolkit.
//
// 3. src/picture/<name>/CMakeLists.txt with the target kolbrin_picture_menu (the
//    top CMakeLists.txt checks that it is there), which the window links: the
//    class PictureMenu (PictureMenu.h), made for the window's paint box, on
//    PictureMenuBase<TPaintBox, TForm>; it opens on OnContextPopup, does the
//    toolkit's part of saving and copying (src/picture/PictureToolkit.h) with the
//    toolkit's own dialogs, clipboard and progress window, and takes its shortcuts
//    from the form's OnShortCut where the toolkit has none of its own. The window
//    uses only its constructor and SetFacts, which the class makes public (using
//    PictureMenuBase::SetFacts). On the baseline it finds its form as the box's
//    TopLevel() (TopLevelOf, ChildControls.h), sets OnContextPopup and OnShortCut
//    when made and empties them when it goes.
//
// 4. The hooks outside the layer, where the toolkit wants them: a package (the top
//    CMakeLists.txt adds packaging/ for qt and packaging/windows for win32) and a
//    page (src/app/CMakeLists.txt calls the web backend's kolbrin_make_page(TARGET
//    SHELL), which makes the program one page in the page SHELL, src/app/page.html).
//    A backend needs neither.
//
// 5. Its own tests in tests/vcl/<name>, which tests/CMakeLists.txt adds in a branch
//    of its own for that KOLBRIN_UI (the window's tests, tests/app, run on qt
//    only); vcl_shared_tests run in every build already.
//
// The baseline, which each backend's CMakeLists.txt states its differences from:
// - Controls are objects of the backend's own: TControl, and TWinControl for
//   those that hold others, on TChildControls (the children, Add<T>),
//   TBoxLayoutOwner (the box layout) and TControlRegistry (the control behind a
//   toolkit's handle). A child starts with its parent's font.
// - Events are TNotifyEvent and TContextPopupEvent members (NotifyEvents.h); Bind
//   assigns them.
// - The stored layout is built by the code that generate-layout.py writes
//   (GeneratedLayout); fonts are the layout's family and pixel height, composed as
//   the toolkit composes fonts.
// - A picture is the shared TPicture, a pixel surface (Picture.h).
// - The form reads the keys itself: Tab through the tab order (NextTabStop), the
//   dialog keys (DialogKeys.h) and the menu keys and shortcuts (MenuKeys.h), all
//   through TFormBase.
// - Roles reach screen readers through the toolkit's accessibility.
// - No page and no package of its own.
//
// The stored layout sets the layout's own properties (the concepts named ...Stored)
// by name: uic through Qt's property system, the generated code by calling
// Set<Name>. The shared layout reader (layout/read_layout.py), on which a
// backend's generator is built, reads their list from here.

#include "BoxLayout.h"
#include "Canvas.h"
#include "ControlCursor.h"
#include "Cursor.h"
#include "Exceptions.h"
#include "MenuKeys.h"
#include "Point.h"

#include <concepts>
#include <functional>
#include <string>
#include <vector>

namespace vcl {

// An event the window binds a handler to (Bind), as &T::Event gives it (Member):
// a std::function member taking Handler (TNotifyEvent, TContextPopupEvent on the
// baseline) or a Qt signal of that signature.
template <class T, class Handler, class Member>
concept EventMember = std::same_as<Member, std::function<Handler> T::*> || std::same_as<Member, Handler T::*>;

template <class T, class Object>
concept ClickEvent = EventMember<T, void(Object*), decltype(&T::OnClick)>;

// Every control and form is an Object, the sender its event handlers receive; a
// form is a Component, and takes its owner, a Component too, when constructed.
template <class Object, class Component, class Form>
concept Events = std::derived_from<Component, Object> && std::derived_from<Form, Component>
                 && std::constructible_from<Form, Component*>
                 && requires(Form* form, void (Form::*handler)(Object*)) { Bind(form, &Form::OnCreate, form, handler); };

// Made once, first thing, from main's arguments. Form is a class of the program's
// own on the backend's TForm, as the window is: CreateForm makes that class.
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

template <class T, class Object>
concept BitBtn = BitBtnStored<T> && ClickEvent<T, Object> && requires(T& button, bool value) {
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
template <class T, class Object, class Control>
concept Label = LabelStored<T> && ClickEvent<T, Object>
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

// OnContextPopup(sender, at): the box's menu is asked for (a right click, the menu
// key, Shift+F10) at that point, of the screen on a desktop, of the page in CSS
// pixels in a browser; whoever offers a menu opens it there.
template <class T, class Object>
concept PaintBox = PaintBoxStored<T> && requires(T& box, const T& constBox, const std::string& text) {
    { box.Canvas() } -> std::same_as<TCanvas&>;
    { box.Present() } -> std::same_as<void>;
    // What the picture shows, for screen readers.
    { box.SetAccessibleDescription(text) } -> std::same_as<void>;
    // Exactly what the box shows, in device pixels.
    { constBox.Shown() } -> std::same_as<PixelSurface>;
    // Asks for the box's menu at its top left corner, as the menu key does
    // (TFormBase::ActOnMenuKey).
    { box.ContextPopup() } -> std::same_as<void>;
} && EventMember<T, void(Object*, TPoint), decltype(&T::OnContextPopup)>;

// A form whose toolkit has no shortcuts of its own for the picture's menu (the
// baseline; Qt's menu has its actions' own): it hands them over (MenuKeys.h).
template <class T>
concept FormShortCuts = std::same_as<decltype(&T::OnShortCut), TShortCutEvent T::*>;

// What the generated setupUi calls (layout/write_setup.py), on the baseline. Each
// control: its place in its parent's client area in layout pixels (SetBounds), its
// font where the layout gives it another one than its parent's, whose font it
// starts with (SetFont), and what the layout sets of the rest.
template <class T, class Font>
concept LaidOutControl = requires(T& control, const std::string& text, int pixels, const Font& font, bool value,
                                  TControlCursor cursor) {
    { control.SetBounds(pixels, pixels, pixels, pixels) } -> std::same_as<void>;
    { control.SetFont(font) } -> std::same_as<void>;
    { control.Font() } -> std::same_as<const Font&>;
    { control.SetVisible(value) } -> std::same_as<void>;
    { control.SetCursor(cursor) } -> std::same_as<void>;
    { control.SetAccessibleName(text) } -> std::same_as<void>;
};

// A control that holds others (the form, a panel) makes each child by its name in
// the layout, owns it, and places its children in a row or column.
template <class T, class Child>
concept AddsChild = requires(T& container, const std::string& name) {
    { container.template Add<Child>(name) } -> std::same_as<Child*>;
};

// The generated code names the orientations as WinControl's, the backend's
// TWinControl, whatever the container.
template <class T, class WinControl, class Control, class... Children>
concept LaidOutContainer = (AddsChild<T, Children> && ...)
                           && requires(T& container, Control* child, BoxItemLimits limits) {
    container.SetBoxLayout(WinControl::Horizontal, {{child, limits}});
    container.SetBoxLayout(WinControl::Vertical, {{child, limits}});
};

template <class Form, class Panel, class BitBtn, class Label, class Edit, class PaintBox, class WinControl,
          class Control, class Font, class Picture>
concept GeneratedLayout =
    LaidOutContainer<Form, WinControl, Control, Panel, BitBtn, Label, Edit, PaintBox>
    && LaidOutContainer<Panel, WinControl, Control, Panel, BitBtn, Label, Edit, PaintBox>
    && LaidOutControl<Panel, Font> && LaidOutControl<BitBtn, Font> && LaidOutControl<Label, Font>
    && LaidOutControl<Edit, Font> && LaidOutControl<PaintBox, Font>
    && requires(Form& form, Label& label, BitBtn& button, Edit& field, Control* control, const std::string& text,
                int pixels, bool value, const Picture& picture, const Font& font) {
    { form.SetName(text) } -> std::same_as<void>;
    { form.SetFont(font) } -> std::same_as<void>;
    { form.SetCaption(text) } -> std::same_as<void>;
    { form.SetClientSize(pixels, pixels) } -> std::same_as<void>;
    // Left, top, width and height in layout pixels.
    { form.SetRestoredBounds(pixels, pixels, pixels, pixels) } -> std::same_as<void>;
    // The controls that Tab visits, in order; the first gets the focus at first.
    { form.SetTabOrder({control, control}) } -> std::same_as<void>;
    { label.SetFocusControl(control) } -> std::same_as<void>;
    { label.SetWordWrap(value) } -> std::same_as<void>;
    { button.SetCaption(text) } -> std::same_as<void>;
    { button.SetGlyph(picture) } -> std::same_as<void>;
    { field.SetText(text) } -> std::same_as<void>;
};

// Qt's uic builds the layout instead: it makes the controls as QObjects, sets their
// properties by name through Qt's property system (the ...Stored concepts, fonts
// through ControlFont) and uses Qt's own layouts, buddies and tab order.
template <class T>
concept UicLayout = requires { T::staticMetaObject; };

} // namespace vcl
