// Buttons and labels in a plain Qt program, without the program's application
// object: a click still reaches the handler.

#include "BitBtn.h"
#include "Label.h"
#include "OffscreenArguments.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

TEST(StandaloneControls, ButtonClickCallsTheHandler)
{
    OffscreenArguments args;
    QApplication qt(args.argc, args.argv);
    TBitBtn button;
    int clicks = 0;
    QObject::connect(&button, &TBitBtn::OnClick, [&](TObject* sender) {
        EXPECT_EQ(sender, &button);
        ++clicks;
    });
    button.click();
    EXPECT_EQ(clicks, 1);
}

TEST(StandaloneControls, LabelClickCallsTheHandler)
{
    OffscreenArguments args;
    QApplication qt(args.argc, args.argv);
    TLabel label;
    label.resize(40, 20);
    int clicks = 0;
    QObject::connect(&label, &TLabel::OnClick, [&](TObject* sender) {
        EXPECT_EQ(sender, &label);
        ++clicks;
    });
    const QPointF inside(5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, label.mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &release);
    EXPECT_EQ(clicks, 1);
}

} // namespace
