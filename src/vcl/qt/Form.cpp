#include "Form.h"

#include "BitBtn.h"
#include "FitInto.h"
#include "Label.h"
#include "PaintBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>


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
    const QRect area = screen()->availableGeometry();
    const TBounds fitted = FitInto({restoredBounds_.x(), restoredBounds_.y(), restoredBounds_.width(), restoredBounds_.height()},
                                   {area.x(), area.y(), area.width(), area.height()});
    const QRect bounds(fitted.Left, fitted.Top, fitted.Width, fitted.Height);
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
    // A theme changed while the window is open reaches it as a change of its own
    // palette (ApplicationPaletteChange never comes here); the palette set in
    // KeepLightFace sends one more, which finds the face as it is.
    if (event->type() == QEvent::PaletteChange)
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

std::vector<QWidget*> TForm::AllControls() const
{
    const QList<QWidget*> children = findChildren<QWidget*>();
    return {children.begin(), children.end()};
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
    // Alt with a letter reaches the labels' buddies through Qt's own shortcuts.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        DialogKeyPress press;
        const QList<uint> typed = event->text().toUcs4();
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            press.Which = DialogKeyPress::Key::Enter;
        else if (event->key() == Qt::Key_Escape)
            press.Which = DialogKeyPress::Key::Escape;
        else if (typed.size() == 1)
            press = {DialogKeyPress::Key::Letter, char32_t(typed.front()), false};
        else
            press.Which = DialogKeyPress::Key::Letter;
        if (ActOnDialogKey(press))
            return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::contextMenuEvent(QContextMenuEvent* event)
{
    // Reached when the focused control has no menu of its own; a right click on
    // such a control opens nothing.
    if (event->reason() != QContextMenuEvent::Keyboard)
        return;
    if (TPaintBox* picture = Picture())
        picture->ContextPopup();
}
