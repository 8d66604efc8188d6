#pragma once

#include "ComponentInterface.h"
#include "Classes.h"
#include "ControlFont.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <string>

class TLabel;

struct DialogKeyPress;

// A top-level window built from a stored layout, with the classic dialog keys
// (DialogKeys.h): Enter, Esc, and the bare access-key letter while a button has
// the focus; Alt with the letter is Qt's own label shortcut. Shift+F10 asks
// the focused control for its menu, as the menu key does; where that control has
// none, the menu key and Shift+F10 ask the picture (the paint box whose role is
// Picture) for its menu. On a dark desktop theme the form keeps a light face.
class TForm : public QWidget {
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

    // Shows the text on the window's status line, the label that announces its
    // captions (TLabel::Announced).
    void ShowStatus(const std::string& text);
    // That label; null in a window without one.
    TLabel* StatusLine() const;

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
    // Carries out what the dialog keys do (DialogKeyAction); false when the key is
    // no dialog key here.
    bool ActOnDialogKey(const DialogKeyPress& press);
    void ApplyRestoredBounds();

    QRect restoredBounds_;
    TWindowState windowState_ = wsNormal;
    bool restoredOnce_ = false;
};

static_assert(vcl::Form<TForm>);
