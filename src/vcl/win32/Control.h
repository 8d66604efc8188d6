#pragma once

#include "BoxLayoutOwner.h"
#include "ChildControls.h"
#include "Classes.h"
#include "ControlCursor.h"
#include "Font.h"

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TWinControl;

// A control: one window of its parent, placed in layout pixels (at 96 dots per
// inch) and shown at the form's resolution. A later control lies over an earlier
// one of the same parent. The window is either one of Windows' own controls,
// subclassed, or one of our window classes.
class TControl : public TComponent {
public:
    ~TControl() override;

    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    HWND Handle() const { return handle_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TWinControl* Parent() const { return parent_; }
    // The top-level window the control is in: its form.
    TControl& TopLevel();
    const TControl& TopLevel() const;

    // Dots per inch of the screen the top-level window is on.
    UINT Dpi() const { return TopLevel().dpi_; }
    // Whether the focus is being given back because the top-level window was
    // activated, rather than moved by the user or the program.
    bool RestoringFocus() const { return TopLevel().restoringFocus_; }

    // Left, top, width and height in layout pixels within the parent's client area.
    void SetBounds(int left, int top, int width, int height);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    virtual void SetVisible(bool visible);

    TControlCursor Cursor() const { return cursor_; }
    void SetCursor(TControlCursor cursor) { cursor_ = cursor; }

    // The name a screen reader gives the control, where its own text does not name it.
    void SetAccessibleName(const std::string& utf8);

    // Whether the control's size follows its text rather than the stored bounds.
    virtual bool AutoSized() const { return false; }

    // Device pixels for layout pixels at the form's resolution.
    int Scaled(int layoutPixels);

    // Places, sizes and fonts again after the resolution changed.
    virtual void ApplyDpi();

    // The control behind one of our windows, or null for any other window.
    static TControl* FromHandle(HWND window);

protected:
    struct WindowKind {
        const wchar_t* ClassName;
        DWORD Style;
        DWORD ExStyle;
        bool Standard; // one of Windows' own controls
    };

    // A top-level window when parent is null; the window is created hidden.
    TControl(TWinControl* parent, std::string name, const WindowKind& kind);

    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);

    // WM_COMMAND and WM_DRAWITEM, passed on by the parent to the control they concern.
    virtual void Command(WORD) {}
    virtual void DrawItem(const DRAWITEMSTRUCT&) {}

    HFONT FontHandle() const;
    virtual void FontChanged() {}

    // Registers one of our window classes once and gives its name.
    static const wchar_t* OwnClass(const wchar_t* name, UINT style, HBRUSH background);

    // The stored bounds, in layout pixels.
    RECT bounds_{};
    // Placed by the parent's box layout rather than by its stored bounds.
    bool laidOut_ = false;
    // What a top-level window (the form) keeps for the controls inside it.
    UINT dpi_ = 96;
    bool restoringFocus_ = false;

private:
    friend class TWinControl;

    static LRESULT CALLBACK ClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR data);
    void Attach(HWND window);
    void PlaceScaled();

    HWND handle_ = nullptr;
    std::string name_;
    TWinControl* parent_;
    bool standard_;
    TFont font_;
    TControlCursor cursor_ = TControlCursor::Default;
};

// A control that holds others, placed by their stored bounds or by a box layout
// inside the container's margins (TBoxLayoutOwner).
class TWinControl : public TControl,
                    public TChildControls<TWinControl, TControl>,
                    public TBoxLayoutOwner<TControl> {
public:
    void ApplyDpi() override;

protected:
    using TControl::TControl;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The margin inside which the box layout places its controls, in device pixels.
    virtual int LayoutInset() { return 0; }
    void Arrange();

private:
    void BoxLayoutSet() override;
};

inline TControl& TControl::TopLevel()
{
    return TopLevelOf<TControl>(*this);
}

inline const TControl& TControl::TopLevel() const
{
    return TopLevelOf<const TControl>(*this);
}
