#pragma once

#include "BoxLayoutOwner.h"
#include "ChildControls.h"
#include "Classes.h"
#include "ControlCursor.h"
#include "Font.h"
#include "Point.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TWinControl;

// A control: one DOM element inside its parent's, whose id is the control's name,
// placed absolutely in CSS pixels (the layout's pixels). A later control lies over
// an earlier one of the same parent. The DOM's events reach the control through
// its handle (FromHandle).
class TControl : public TComponent {
public:
    ~TControl() override;

    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    int Handle() const { return handle_; }
    // The element's id: the control's name in the layout.
    const std::string& Id() const { return name_; }
    void SetName(std::string name);
    TWinControl* Parent() const { return parent_; }
    // The form the control is in.
    TControl& TopLevel();

    // Left, top, width and height in CSS pixels within the parent.
    void SetBounds(int left, int top, int width, int height);
    // The top left corner in CSS pixels of the page.
    TPoint PageOrigin() const;
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    virtual void SetVisible(bool visible);
    bool Visible() const { return visible_; }
    // Visible, and so are all its parents.
    bool Showing() const;
    virtual bool Enabled() const { return true; }

    void SetCursor(TControlCursor cursor);

    // The name a screen reader gives the control, where its own text does not name it.
    void SetAccessibleName(const std::string& name);

    // The control behind a handle, or null.
    static TControl* FromHandle(int handle);

    // A click on the element; a control that listens for it (Listen) answers.
    virtual void Clicked() {}
    // A right click at that point of the viewport, in CSS pixels.
    virtual void ContextMenu(int /*x*/, int /*y*/) {}

protected:
    // Made inside the parent's element, or in the page's body for a form.
    TControl(TWinControl* parent, std::string name, const char* tag);

    void Style(const char* property, const std::string& value);
    void Attribute(const char* name, const char* value);
    // Shows the caption, with its access key underlined where it marks one.
    void ShowCaption(const std::string& caption, bool marksAccessKey);
    // Another tag for the element, keeping everything else.
    void Retag(const char* tag);

    // After the control's size changed.
    virtual void Resized() {}

private:
    int handle_;
    std::string name_;
    TWinControl* parent_;
    TFont font_;
    bool visible_ = true;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// A control that holds others, placed by their stored bounds or by a box layout
// inside the container's insets (TBoxLayoutOwner).
class TWinControl : public TControl,
                    public TChildControls<TWinControl, TControl>,
                    public TBoxLayoutOwner<TControl> {
protected:
    using TControl::TControl;

    // The margin inside which the box layout places its controls.
    virtual int LayoutInset() const { return 0; }
    void Resized() override;

private:
    void BoxLayoutSet() override { Resized(); }
};
