#pragma once

#include "ControlFont.h"
#include "PanelBase.h"

#include <QWidget>

#include <string>

// A panel: a plain area with an outer and an inner bevel, the border width between
// them, and an optional caption in its centre. Child layouts start inside the
// bevels and the border.
class TPanel : public QWidget, public TPanelBase {
    Q_OBJECT
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)

public:
    explicit TPanel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetCaption(const std::string& caption) { SetCaption(QString::fromStdString(caption)); }

    // The font's character height in pixels.
    int FontHeight() const { return ControlFont::Height(*this); }
    void SetFontHeight(int pixels) { ControlFont::SetHeight(*this, pixels); }
    // The colour of the text.
    QColor FontColor() const { return fontColor_.Get(*this); }
    void SetFontColor(const QColor& color) { fontColor_.Set(*this, color); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BevelsChanged() override;
    QString caption_;
    ControlFont::StoredColor fontColor_;
};
