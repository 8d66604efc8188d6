#pragma once

#include "BitBtnBase.h"
#include "Classes.h"

#include <QPushButton>

// A push button with an 18 x 18 glyph left of its caption (Qt greys the glyph of a
// disabled button), with the roles and focus rule of every backend's button
// (TBitBtnBase).
class TBitBtn : public QPushButton, public TBitBtnBase {
    Q_OBJECT
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)

public:
    explicit TBitBtn(QWidget* parent = nullptr);

    void SetVisible(bool visible) { setVisible(visible); }
    // In front of its siblings, over any it shares its place with.
    void BringToFront() { raise(); }
    // A press, as the mouse or the keyboard gives it.
    void Click() { click(); }

signals:
    void OnClick(TObject* Sender);

private:
    bool Focused() const override { return hasFocus(); }
    void FocusForm() override { window()->setFocus(Qt::OtherFocusReason); }
    void Enable(bool enabled) override { setEnabled(enabled); }
};
