#pragma once

#include "Classes.h"
#include "ControlFont.h"

#include <QLabel>

// A text label. Its access key ("&" in the caption) moves the focus into the control
// set as its buddy. With AutoSize the label is as large as its caption; without it
// keeps its stored size and wraps words if told to.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)

public:
    explicit TLabel(QWidget* parent = nullptr);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);

    void SetCaption(const QString& caption);

    // The font's character height in pixels.
    int FontHeight() const { return ControlFont::Height(*this); }
    void SetFontHeight(int pixels) { ControlFont::SetHeight(*this, pixels); }
    // The colour of the text.
    QColor FontColor() const { return ControlFont::Color(*this); }
    void SetFontColor(const QColor& color) { ControlFont::SetColor(*this, color); }

signals:
    void OnClick(TObject* Sender);

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool autoSize_ = true;
};
