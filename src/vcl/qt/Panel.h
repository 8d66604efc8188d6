#pragma once

#include "ControlFont.h"

#include <QWidget>

#include <string>

// A panel: a plain area with an outer and an inner bevel, the border width between
// them, and an optional caption in its centre. Child layouts start inside the
// bevels and the border.
class TPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)

public:
    enum TBevelCut { bvNone, bvLowered, bvRaised };
    Q_ENUM(TBevelCut)

    explicit TPanel(QWidget* parent = nullptr);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetCaption(const std::string& caption) { SetCaption(QString::fromStdString(caption)); }

    // The font's character height in pixels.
    int FontHeight() const { return ControlFont::Height(*this); }
    void SetFontHeight(int pixels) { ControlFont::SetHeight(*this, pixels); }
    // The colour of the text.
    QColor FontColor() const { return ControlFont::Color(*this); }
    void SetFontColor(const QColor& color) { ControlFont::SetColor(*this, color); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateMargins();

    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int borderWidth_ = 0;
    QString caption_;
};
