/*
 * Passes each press of the button on as OnClick, raised inside CallEventHandler.
 */
#include "BitBtn.h"

#include "EventHandler.h"

TBitBtn::TBitBtn(QWidget* parent)
    : QPushButton(parent)
{
    setIconSize(QSize(18, 18));
    connect(this, &QPushButton::clicked, this, [this] {
        CallEventHandler([this] { emit OnClick(this); });
    });
}
