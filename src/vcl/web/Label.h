#pragma once

#include "Control.h"

#include <string>

// A text label: a <div>, or a <label for=…> once it has a control to focus, whose
// access key ("&" in the caption) moves the focus there and is underlined. With
// AutoSize the label is as large as its caption; without it keeps its stored size
// and wraps words if told to.
class TLabel : public TControl {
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

    // A label whose captions tell how things stand: screen readers announce each
    // new caption wherever the focus is (aria-live).
    void SetAnnounced(bool value);
    bool Announced() const { return announced_; }

    // A label that opens something when clicked, offered to screen readers as a link.
    bool Link() const { return link_; }
    void SetLink(bool value);

    void Clicked() override;

private:
    void ShowText();

    std::string caption_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool announced_ = false;
    bool link_ = false;
    TControl* focusControl_ = nullptr;
};
