#pragma once

#include "Classes.h"
#include "ControlFont.h"
#include "FormBase.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

class TBitBtn;
class TLabel;
class TPaintBox;

// A top-level window built from a stored layout, with the classic dialog keys
// (DialogKeys.h): Enter, Esc, and the bare access-key letter while a button has
// the focus; Alt with the letter is Qt's own label shortcut. Shift+F10 asks
// the focused control for its menu, as the menu key does; where that control has
// none, the menu key and Shift+F10 ask the picture (the paint box whose role is
// Picture) for its menu. On a dark desktop theme the form keeps a light face. The
// status line and the dialog keys are every backend's (TFormBase).
class TForm : public QWidget, public TFormBase<QWidget, TBitBtn, TLabel, TPaintBox> {
    Q_OBJECT
    Q_PROPERTY(QRect RestoredBounds READ RestoredBounds WRITE SetRestoredBounds)
    Q_PROPERTY(TWindowState WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    // The window's face on a dark desktop theme, which would hide the layout's
    // blue and red texts.
    static constexpr QRgb LightFace = qRgb(0xef, 0xef, 0xef);

    enum TWindowState { wsNormal, wsMaximized };
    Q_ENUM(TWindowState)

    explicit TForm(QWidget* parent = nullptr);

    // The outer bounds, frame included, of the window when it is first restored from
    // maximised, moved and if need be shrunk onto the screen's available area.
    QRect RestoredBounds() const { return restoredBounds_; }
    void SetRestoredBounds(const QRect& bounds);

    // The state the window is first shown in.
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state) { windowState_ = state; }

    // The font's character height in pixels.
    int FontHeight() const { return ControlFont::Height(*this); }
    void SetFontHeight(int pixels) { ControlFont::SetHeight(*this, pixels); }

    void Show();
    void Close() { close(); }

    // Fires OnCreate once the form is fully constructed.
    void DoCreate();

signals:
    void OnCreate(TObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void KeepLightFace();
    void ApplyRestoredBounds();

    std::vector<QWidget*> AllControls() const override;
    QWidget* FocusedControl() const override { return focusWidget(); }
    bool Usable(const QWidget& control) const override { return control.isVisible() && control.isEnabled(); }
    void FocusByAccessKey(QWidget& control) override { control.setFocus(Qt::ShortcutFocusReason); }

    QRect restoredBounds_;
    TWindowState windowState_ = wsNormal;
    bool restoredOnce_ = false;
};
