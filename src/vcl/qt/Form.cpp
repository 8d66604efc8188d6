#include "Form.h"

#include "BitBtn.h"
#include "Label.h"
#include "PaintBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// Moves `bounds` onto `area`, shrinking it only where it is larger than the area.
QRect FitInto(QRect bounds, const QRect& area)
{
    bounds.setSize(bounds.size().boundedTo(area.size()));
    bounds.moveLeft(std::clamp(bounds.left(), area.left(), area.right() - bounds.width() + 1));
    bounds.moveTop(std::clamp(bounds.top(), area.top(), area.bottom() - bounds.height() + 1));
    return bounds;
}

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent)
{
    // Qt leaves a window that takes no focus out of its tab order, yet the layout's
    // tab order must start at the form, so that its first control gets the focus
    // when the window opens and Tab leads there from the form itself. DoCreate
    // takes the policy back once the layout is built.
    setFocusPolicy(Qt::ClickFocus);
    KeepLightFace();
}

void TForm::KeepLightFace()
{
    // The layout's blue and red texts, and the grey of the picture's dots, are
    // chosen for a light face; rather than recolour them, a dark theme gets the
    // light grey of Qt's own light palette, with the text and bevel colours Qt
    // derives from it, under every label and panel. Fields and buttons keep the
    // theme's colours, which their style draws them with. Light themes keep their
    // own face.
    const QPalette theme = QApplication::palette();
    QPalette face;
    if (theme.color(QPalette::Window).lightness() < theme.color(QPalette::WindowText).lightness()) {
        const QPalette light{QColor(LightFace)};
        for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Light, QPalette::Midlight,
                                QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                face.setBrush(group, role, light.brush(group, role));
    }
    setPalette(face);
}

void TForm::SetRestoredBounds(const QRect& bounds)
{
    restoredBounds_ = bounds;
    ApplyRestoredBounds();
}

void TForm::ApplyRestoredBounds()
{
    // The bounds include the frame, whose size the window manager tells only once
    // the window is shown; before that the frame counts as nothing.
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QSize frameExtra = frame.size() - client.size();
    const QPoint clientOffset = client.topLeft() - frame.topLeft();
    // Stored for a large screen, the bounds may reach past a smaller one, and not
    // every window manager brings a window back onto its screen.
    const QRect bounds = FitInto(restoredBounds_, screen()->availableGeometry());
    setGeometry(QRect(bounds.topLeft() + clientOffset, bounds.size() - frameExtra));
}

void TForm::DoCreate()
{
    // Clicks on panels, labels and the picture leave the focus where it is. The form
    // is still given the focus when the focused button gets disabled (TBitBtn), so
    // that Enter keeps reaching the default button.
    setFocusPolicy(Qt::NoFocus);
    emit OnCreate(this);
}

void TForm::Show()
{
    if (windowState_ == wsMaximized)
        showMaximized();
    else
        show();
}

void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        KeepLightFace();
    const auto* stateChange = event->type() == QEvent::WindowStateChange ? static_cast<QWindowStateChangeEvent*>(event) : nullptr;
    // The stored bounds are the first restored place only: once the window has been
    // restored, the platform keeps whatever place and size the user gives it.
    if (stateChange && (stateChange->oldState() & Qt::WindowMaximized) && windowState() == Qt::WindowNoState
        && !restoredOnce_) {
        restoredOnce_ = true;
        ApplyRestoredBounds();
    }
}

TLabel* TForm::StatusLine() const
{
    for (TLabel* label : findChildren<TLabel*>())
        if (label->Announced())
            return label;
    return nullptr;
}

void TForm::ShowStatus(const QString& text)
{
    if (TLabel* status = StatusLine())
        status->SetCaption(text);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // The platform turns the menu key into a context-menu event for the window,
    // which hands it to the focused control; Shift+F10 takes the same way.
    if (event->key() == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        QCoreApplication::sendEvent(windowHandle(), &menuKey);
        return;
    }
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* focusedButton = qobject_cast<TBitBtn*>(focusWidget());
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (focusedButton)
                focusedButton->click();
            else
                PressButton(&TBitBtn::Default);
            return;
        case Qt::Key_Escape:
            PressButton(&TBitBtn::Cancel);
            return;
        default:
            // A button takes no typed characters, so its letter acts as the access key.
            if (focusedButton && FocusByAccessKey(event->text()))
                return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TForm::contextMenuEvent(QContextMenuEvent* event)
{
    // Reached when the focused control has no menu of its own; a right click on
    // such a control opens nothing.
    auto* picture = findChild<TPaintBox*>();
    if (event->reason() == QContextMenuEvent::Keyboard && picture)
        picture->PopupMenu(picture->mapToGlobal(QPoint(0, 0)));
}

bool TForm::PressButton(bool (TBitBtn::*role)() const)
{
    for (TBitBtn* button : findChildren<TBitBtn*>()) {
        if ((button->*role)() && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool TForm::FocusByAccessKey(const QString& letter)
{
    if (letter.size() != 1 || !letter.front().isLetterOrNumber())
        return false;
    const QKeySequence wanted = QKeySequence::mnemonic("&" + letter);
    for (QLabel* label : findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (buddy && buddy->isVisible() && buddy->isEnabled() && QKeySequence::mnemonic(label->text()) == wanted) {
            buddy->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return false;
}
