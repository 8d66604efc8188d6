#pragma once

#include "Classes.h"
#include "ControlFont.h"
#include "LabelBase.h"

#include <QLabel>

#include <string>

// A text label. Its access key ("&" in the caption) moves the focus into the control
// set as its buddy. With AutoSize the label is as large as its caption; without it
// keeps its stored size and wraps words if told to. A caption that would not fit,
// because the system lacks the font the layout was made with and another, wider one
// stands in, is shown a pixel or more smaller until it does.
class TLabel : public QLabel, public TLabelBase {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool Announced READ Announced WRITE SetAnnounced)
    Q_PROPERTY(bool Link READ Link WRITE SetLink)

public:
    explicit TLabel(QWidget* parent = nullptr);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);

    // The caption, with "&" before its access key (AccessKeys.h) where it has one.
    std::string Caption() const { return text().toStdString(); }
    void SetCaption(const QString& caption);
    void SetCaption(const std::string& caption) { SetCaption(QString::fromStdString(caption)); }
    void SetVisible(bool visible) { setVisible(visible); }
    // Whether `text` would take at most `lines` lines at the label's width and in
    // its font, wrapped as the label wraps it.
    bool Fits(const std::string& text, int lines) const;

    // The control that the access key focuses: Qt's buddy.
    QWidget* FocusControl() const { return buddy(); }

    // An announced label is offered to assistive technology as the window's status
    // line: Qt reports each new caption as a change of its name, which screen
    // readers present for a status line wherever the focus is. A link is offered as
    // a link that can be pressed (Accessible.cpp).

    // A click as the mouse gives it.
    void Click();

    // The font's character height in pixels.
    int FontHeight() const { return ControlFont::Height(*this); }
    void SetFontHeight(int pixels);
    // The colour of the text.
    QColor FontColor() const { return fontColor_.Get(*this); }
    void SetFontColor(const QColor& color) { fontColor_.Set(*this, color); }

signals:
    void OnClick(TObject* Sender);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool TextFits() const;
    void FitText();

    bool autoSize_ = true;
    int fontHeight_ = 0; // as stored; 0 while the label takes its parent's
    bool fitting_ = false;
    ControlFont::StoredColor fontColor_;
};
