/*
 * Passes Qt's clicks on as OnClick through CallEventHandler, and keeps the focus in place when a
 * button is disabled.
 */
#include "BitBtn.h"

#include "Application.h"

TBitBtn::TBitBtn(QWidget* parent)
    : QPushButton(parent)
{
    setIconSize(QSize(18, 18));
    connect(this, &QPushButton::clicked, this, [this] {
        CallEventHandler([this] { emit OnClick(this); });
    });
}

void TBitBtn::SetEnabled(bool enabled)
{
    // This has to come before setEnabled, which makes Qt move the focus on by itself.
    if (!enabled && hasFocus())
        window()->setFocus(Qt::OtherFocusReason);
    setEnabled(enabled);
}
