/*
 * Ties control objects to their Win32 windows and routes the windows' messages to the virtual
 * WndProc. A registry maps each window to its object: windows of our own classes enter it during
 * creation through ClassProc, Windows' own controls right after creation, when they are
 * subclassed. Containers pass WM_COMMAND and WM_DRAWITEM on to the child concerned. Stored bounds
 * are in layout pixels and are scaled whenever they are applied, unless the parent's box layout
 * places the control.
 */
#include "Control.h"

#include "Accessible.h"
#include "ControlRegistry.h"
#include "Face.h"
#include "Wide.h"

#include <commctrl.h>

namespace {

using Registry = TControlRegistry<HWND, TControl>;

} // namespace

TControl::TControl(TWinControl* parent, std::string name, const WindowKind& kind)
    : name_(std::move(name))
    , parent_(parent)
    , standard_(kind.Standard)
{
    if (parent_)
        font_ = parent_->font_;
    // Each child its own identifier: WM_DRAWITEM carries one, and a dialog
    // manager looks controls up by it.
    static UINT_PTR lastId = 100;
    const DWORD style = parent_ ? kind.Style | WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE : kind.Style;
    // The object travels as the creation parameter, from which ClassProc attaches it. Messages
    // sent during this call reach TControl's WndProc, not a derived class's, as the derived part
    // is not yet constructed.
    HWND window = CreateWindowExW(kind.ExStyle, kind.ClassName, L"", style, 0, 0, 0, 0,
                                  parent_ ? parent_->Handle() : nullptr,
                                  parent_ ? reinterpret_cast<HMENU>(++lastId) : nullptr,
                                  GetModuleHandleW(nullptr), this);
    // The class procedure of a standard control is Windows' own and ignores our creation
    // parameter, so the object is attached here instead.
    if (standard_) {
        Attach(window);
        SetWindowSubclass(window, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    if (!parent_)
        return;
    // Windows puts a new child below its siblings; the layout's order puts it above.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Windows' own controls would otherwise write in the system font.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
}

TControl::~TControl()
{
    // The handle is already null when WM_NCDESTROY came first, as when the parent's window was
    // destroyed and took this one with it.
    if (!handle_)
        return;
    // From here on the window's messages go to Windows' own handling, as this object
    // is already partly gone.
    Registry::Remove(handle_);
    if (standard_)
        RemoveWindowSubclass(handle_, SubclassProc, 0);
    DestroyWindow(handle_);
}

void TControl::Attach(HWND window)
{
    handle_ = window;
    Registry::Add(window, this);
}

TControl* TControl::FromHandle(HWND window)
{
    return Registry::Find(window);
}

int TControl::Scaled(int layoutPixels)
{
    // MulDiv rounds to the nearest: 5 layout pixels at 144 dpi are 7.5, which gives 8.
    return MulDiv(layoutPixels, int(Dpi()), 96);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // The rectangle holds edges, not sizes, so PlaceScaled subtracts to get the width and height
    // back.
    bounds_ = {left, top, left + width, top + height};
    PlaceScaled();
}

void TControl::PlaceScaled()
{
    // A control in a box layout still stores its bounds, but only Arrange moves it.
    if (!parent_ || laidOut_)
        return;
    SetWindowPos(handle_, nullptr, Scaled(bounds_.left), Scaled(bounds_.top), Scaled(bounds_.right - bounds_.left),
                 Scaled(bounds_.bottom - bounds_.top), SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT TControl::FontHandle() const
{
    return font_.Handle(Dpi());
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    // Windows keeps just the handle it is given, so font_ must be set before FontHandle reads it.
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
    FontChanged();
}

void TControl::SetVisible(bool visible)
{
    if (!parent_)
        return;
    // A hidden control keeps no focus: the form takes it, so that Enter and Esc
    // still reach the form's buttons.
    if (!visible && GetFocus() == handle_)
        ::SetFocus(TopLevel().Handle());
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
}

void TControl::SetAccessibleName(const std::string& utf8)
{
    AccessibleAnnotation::SetName(handle_, Wide(utf8));
}

void TControl::ApplyDpi()
{
    PlaceScaled();
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
    FontChanged();
}

LRESULT TControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A subclassed control needs DefSubclassProc to reach its original procedure; DefWindowProcW
    // would bypass the behaviour of the button or edit field itself.
    return standard_ ? DefSubclassProc(handle_, message, wParam, lParam)
                     : DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT TControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_NCDESTROY)
        return DefaultProc(message, wParam, lParam);
    // This is a window's last message. The default handling runs first because it still needs
    // handle_; clearing that afterwards keeps the destructor from destroying the window again.
    const LRESULT result = DefaultProc(message, wParam, lParam);
    Registry::Remove(handle_);
    if (standard_)
        RemoveWindowSubclass(handle_, SubclassProc, 0);
    handle_ = nullptr;
    return result;
}

LRESULT CALLBACK TControl::ClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object in the
    // registry and get the default handling below.
    if (message == WM_NCCREATE)
        static_cast<TControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)->Attach(window);
    TControl* control = FromHandle(window);
    return control ? control->WndProc(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TControl::SubclassProc(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR data)
{
    return reinterpret_cast<TControl*>(data)->WndProc(message, wParam, lParam);
}

const wchar_t* TControl::OwnClass(const wchar_t* name, UINT style, HBRUSH background)
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // A name that is already registered keeps its first style and background; those passed in
    // later calls have no effect.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &existing))
        return name;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = ClassProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
    return name;
}

void TWinControl::BoxLayoutSet()
{
    // Marked before arranging, so that later SetBounds and ApplyDpi calls don't move these
    // controls back to their stored bounds.
    for (const TLayoutItem& item : LayoutItems())
        item.Control->laidOut_ = true;
    Arrange();
}

void TWinControl::Arrange()
{
    // A minimised window has no client area; its controls keep their places (and
    // the paint box its picture) for when it comes back.
    const std::vector<TLayoutItem>& items = LayoutItems();
    if (items.empty() || IsIconic(TopLevel().Handle()))
        return;
    RECT area;
    GetClientRect(Handle(), &area);
    const int inset = LayoutInset();
    // The inset comes off all four sides: 4 pixels turn a client area of 200 x 100 into 192 x 92.
    InflateRect(&area, -inset, -inset);
    const TBounds inside{area.left, area.top, area.right - area.left, area.bottom - area.top};
    // The area is in device pixels, so the layout's limits are scaled to match.
    const std::vector<TBounds> places = LayoutPlaces(inside, [this](int limit) { return Scaled(limit); });
    for (std::size_t i = 0; i < items.size(); ++i)
        SetWindowPos(items[i].Control->Handle(), nullptr, places[i].Left, places[i].Top, places[i].Width,
                     places[i].Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::ApplyDpi()
{
    // The top-level window's dpi_ must hold the new value before this runs, as all scaling reads
    // it. Children in a box layout skip their own placing, which leaves them to the Arrange at the
    // end.
    TControl::ApplyDpi();
    for (const auto& child : Controls())
        child->ApplyDpi();
    Arrange();
}

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // lParam is zero for commands from menus and accelerators, which have no child window and
        // go to the base handling.
        if (TControl* child = lParam ? FromHandle(reinterpret_cast<HWND>(lParam)) : nullptr) {
            child->Command(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_DRAWITEM:
        if (TControl* child = FromHandle(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem)) {
            child->DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        }
        break;
    case WM_SIZE:
        Arrange();
        break;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(Handle(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, Face::Brush(Face::Part::Face));
        // TRUE tells Windows that the background is done, so the default handling doesn't erase it
        // again.
        return TRUE;
    }
    }
    return TControl::WndProc(message, wParam, lParam);
}
