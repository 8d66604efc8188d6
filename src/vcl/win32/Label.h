#pragma once

#include "Control.h"
#include "LabelBase.h"

#include <string>

// A text label, transparent on its parent's face: a label that lies over another
// shows the lower one's text around its own. Its access key ("&" in the caption)
// moves the focus into its focus control. With AutoSize the label is as large as
// its caption; without it keeps its stored size and wraps words if told to.
class TLabel : public TControl, public TLabelBase {
public:
    TLabel(TWinControl* parent, std::string name);

    TNotifyEvent OnClick;

    // The caption, with "&" before its access key (AccessKeys.h) where it has one.
    std::string Caption() const;
    void SetCaption(const std::string& utf8);
    // Shown or hidden, with the labels it overlaps repainted.
    void SetVisible(bool visible) override;
    // Whether `utf8` would take at most `lines` lines at the label's width and in
    // its font, wrapped as the label wraps it.
    bool Fits(const std::string& utf8, int lines) const;

    bool AutoSized() const override { return autoSize_; }
    void SetAutoSize(bool value);
    void SetWordWrap(bool value);

    // The control that the access key focuses; it is named after the caption for
    // screen readers, which Windows would otherwise take from a nearby label.
    TControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TControl* control);

protected:
    void Command(WORD code) override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void FontChanged() override;

private:
    // An announced label is offered to screen readers as the window's status line:
    // they announce each new caption wherever the focus is; a link as a link.
    void AnnouncedChanged() override;
    void LinkChanged() override;
    std::wstring WideCaption() const;
    void PaintText(HDC dc, const RECT& area);
    void FitToCaption();
    void RepaintWithOverlaps();

    bool autoSize_ = true;
    bool wordWrap_ = false;
    TControl* focusControl_ = nullptr;
};
