#include "Label.h"

#include "EventHandler.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {

// Below this a caption is no easier to read than cut off.
constexpr int SmallestFontHeight = 7;

} // namespace

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    // A label as large as its caption must end inside its parent, whose width the
    // window's layout settles only when the window is first shown.
    if (parent)
        parent->installEventFilter(this);
}

void TLabel::SetFontHeight(int pixels)
{
    fontHeight_ = pixels;
    ControlFont::SetHeight(*this, pixels);
}

void TLabel::SetAutoSize(bool value)
{
    autoSize_ = value;
    if (autoSize_)
        adjustSize();
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    if (autoSize_)
        adjustSize();
    FitText();
}

bool TLabel::Fits(const std::string& text, int lines) const
{
    const QFontMetrics metrics = fontMetrics();
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
    const QRect needed = metrics.boundingRect(contentsRect(), flags, QString::fromStdString(text));
    return needed.width() <= contentsRect().width() && needed.height() <= lines * metrics.lineSpacing();
}

bool TLabel::TextFits() const
{
    if (!autoSize_)
        return wordWrap() ? heightForWidth(width()) <= height() : sizeHint().width() <= width();
    return !parentWidget() || x() + width() <= parentWidget()->contentsRect().right() + 1;
}

void TLabel::FitText()
{
    if (fitting_ || !testAttribute(Qt::WA_WState_Polished))
        return;
    const QScopedValueRollback guard(fitting_, true);
    const int stored = fontHeight_ > 0 ? fontHeight_ : parentWidget() ? parentWidget()->font().pixelSize() : -1;
    if (stored <= 0)
        return;
    if (ControlFont::Height(*this) != stored)
        ControlFont::SetHeight(*this, stored);
    for (int pixels = stored - 1; !TextFits() && pixels >= SmallestFontHeight; --pixels)
        ControlFont::SetHeight(*this, pixels);
}

bool TLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    // The stored layout sets the caption last, without going through SetCaption:
    // the first size comes with polishing, when the form is about to be shown.
    // Sizing at an earlier font change would polish the label before its caption.
    const bool polished = testAttribute(Qt::WA_WState_Polished);
    if (event->type() == QEvent::Polish || (event->type() == QEvent::FontChange && polished)) {
        if (autoSize_)
            adjustSize();
        FitText();
    }
    return handled;
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        fontColor_.FaceChanged(*this);
}

bool TLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && autoSize_)
        FitText();
    return QLabel::eventFilter(watched, event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}

void TLabel::Click()
{
    CallEventHandler([this] { emit OnClick(this); });
}
