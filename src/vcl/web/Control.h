#pragma once

#include "BoxLayoutOwner.h"
#include "ChildControls.h"
#include "Classes.h"
#include "ControlCursor.h"
#include "Font.h"
#include "Point.h"
#include "Reflow.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TWinControl;

// How a form lays out its controls: as stored, or for a viewport narrower than the
// stored window (TForm::FitWindow), where the top-level row is turned into a
// column, the containers that place their controls by stored bounds reflow them to
// the width (Reflow.h), every text is at least TextFontHeight, and what is pressed
// or typed into is at least TargetHeight high, its text at least TargetFontHeight,
// and what takes the rest of the column (the picture) at least RestHeight.
struct TArrangement {
    bool Narrow = false;
    int TargetHeight = 0;
    int TargetFontHeight = 0;
    int TextFontHeight = 0;
    int RestHeight = 0;

    friend bool operator==(const TArrangement&, const TArrangement&) = default;
};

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

    // Left, top, width and height in CSS pixels within the parent: the stored
    // bounds, where the control is unless a layout places it (Place).
    void SetBounds(int left, int top, int width, int height);
    void Place(const TBounds& bounds);
    const TBounds& StoredBounds() const { return stored_; }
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

    // The form's arrangement, which every control inside follows.
    virtual const TArrangement& Arrangement() const;
    // After the form's arrangement changed: shows the arrangement's font.
    void ArrangementChanged() { ShowFontHeight(); }
    // What the narrow arrangement needs of the control: its height at that width,
    // where room is its stored height up to the next row; whether it keeps the size
    // of its content rather than a stored one; whether it is pressed or typed into.
    virtual int NarrowHeight(int width, int room) const;
    virtual bool SizedByContent() const { return false; }
    // What the stored arrangement must give the control of its height beyond its
    // stored bounds or its layout's least length: its text's where that sizes it,
    // its contents' for a container.
    virtual int StoredContentHeight() const { return 0; }
    virtual bool TakesInput() const { return false; }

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
    void ShowFontHeight();

    int handle_;
    std::string name_;
    TWinControl* parent_;
    TFont font_;
    bool ownFont_ = false; // set by SetFont rather than the parent's
    TBounds stored_;
    bool visible_ = true;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// A control that holds others, placed by their stored bounds or by a box layout
// inside the container's insets (TBoxLayoutOwner); on the narrow arrangement the
// top-level row is a column, a column's items are at least as high as their
// contents, and the stored bounds are reflowed to the width.
class TWinControl : public TControl,
                    public TChildControls<TWinControl, TControl>,
                    public TBoxLayoutOwner<TControl> {
public:
    // The height of its contents.
    int NarrowHeight(int width, int room) const override;
    int StoredContentHeight() const override;

protected:
    using TControl::TControl;

    // The margin inside which the box layout places its controls.
    virtual int LayoutInset() const { return 0; }
    void Resized() override { PlaceControls(Width(), Height()); }
    // Places the controls as in a box of that size.
    void PlaceControls(int width, int height);

private:
    void BoxLayoutSet() override { Resized(); }
    bool Across() const;
    std::vector<BoxItemLimits> NarrowLimits(int width) const;
    Reflowed ReflowControls(int width) const;
};
