#pragma once

#include "Control.h"
#include "LabelBase.h"

#include <string>

// A text label: a <div>, or a <label for=…> once it has a control to focus, whose
// access key ("&" in the caption) moves the focus there and is underlined. With
// AutoSize the label is as large as its caption; without it keeps its stored size
// and wraps words if told to.
class TLabel : public TControl, public TLabelBase {
public:
    TLabel(TWinControl* parent, std::string name);

    TNotifyEvent OnClick;

    // The caption, with "&" before its access key (AccessKeys.h) where it has one.
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // Whether `text` would take at most `lines` lines at the label's width and in
    // its font, wrapped as the label wraps it.
    bool Fits(const std::string& text, int lines) const;

    void SetAutoSize(bool value);
    void SetWordWrap(bool value);

    // The control that the access key focuses.
    TControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TControl* control);

    void Clicked() override;

    // As high as its caption at that width; the status line, whose texts change
    // while it is shown, as many lines as its room holds.
    int NarrowHeight(int width, int room) const override;
    bool SizedByContent() const override { return autoSize_; }
    int StoredContentHeight() const override;

private:
    // Screen readers announce an announced label's each new caption wherever the
    // focus is (aria-live); a link is offered to them as a link.
    void AnnouncedChanged() override;
    void LinkChanged() override;
    void ShowText();

    std::string caption_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    TControl* focusControl_ = nullptr;
};
