#pragma once

#include "ComponentInterface.h"
#include "Classes.h"

#include <QPushButton>

// A push button with an 18 x 18 glyph left of its caption (Qt greys the glyph of a
// disabled button). Default and Cancel mark the buttons that the form presses for
// Enter and Esc.
class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)

public:
    explicit TBitBtn(QWidget* parent = nullptr);

    bool Default() const { return default_; }
    void SetDefault(bool value) { default_ = value; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

    // Disabling the focused button leaves the focus on its form rather than letting
    // it wander to the next control.
    void SetEnabled(bool enabled);
    void SetVisible(bool visible) { setVisible(visible); }
    // In front of its siblings, over any it shares its place with.
    void BringToFront() { raise(); }

signals:
    void OnClick(TObject* Sender);

private:
    bool default_ = false;
    bool cancel_ = false;
};

static_assert(vcl::BitBtn<TBitBtn>);
