// The window's texts against their real background, as drawn, under the desktop
// theme the test was started with and under dark palettes and styles set while it
// runs: the title and the notice need a contrast of 4.5 : 1, the red message line
// 3 : 1 (the WCAG ratios for normal and large text). The window keeps its light
// face, so the stored blue and red stay as they are.
//
// The CTest entries that start it under a dark platform theme set
// KOLBRIN_DARK_THEME, and the test then checks that the theme really is dark.

#include "MainWindowFixture.h"
#include "TestMain.h"

#include <QHash>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

double Luminance(QColor c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QPalette& p)
{
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

// A palette as the dark schemes of desktop theme tools give it.
QPalette DarkPalette()
{
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
    p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    return p;
}

struct Drawn {
    QColor background; // the commonest colour
    QColor text;       // the colour that stands out most from it
};

Drawn DrawnColours(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    Drawn drawn;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), drawn.background = QColor(it.key());
    drawn.text = drawn.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (Contrast(QColor(it.key()), drawn.background) > Contrast(drawn.text, drawn.background))
            drawn.text = QColor(it.key());
    return drawn;
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void textsStandOut_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("desktop theme as started") << "";
        QTest::newRow("dark palette") << "palette";
        QTest::newRow("Adwaita-Dark style") << "Adwaita-Dark";
        QTest::newRow("Fusion style, dark palette") << "Fusion";
    }

    void textsStandOut()
    {
        QFETCH(QString, theme);
        const QPalette started = QApplication::palette();
        std::unique_ptr<QStyle> style;
        if (theme.isEmpty()) {
            if (qEnvironmentVariableIsSet("KOLBRIN_DARK_THEME"))
                QVERIFY2(IsDark(started), "the desktop theme this test was started under is not dark");
        } else if (theme == "palette" || theme == "Fusion") {
            if (theme == "Fusion")
                QApplication::setStyle("Fusion");
            QApplication::setPalette(DarkPalette());
        } else {
            QVERIFY2(QStyleFactory::keys().contains(theme), qPrintable(theme + " is not installed"));
            QApplication::setStyle(theme);
            QVERIFY(IsDark(QApplication::palette()));
        }
        auto form = ShowMainWindow();
        const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);

        struct Text {
            QWidget* control;
            int rows; // from the top; the message line's lower part lies under the notice
            double minimum;
            QColor stored;
        };
        const QColor blue(0, 0, 255), red(255, 0, 0);
        for (const Text& t : {Text{form->pnlTitle, form->pnlTitle->height(), 4.5, blue},
                              Text{form->lblMorvane, form->lblMorvane->height(), 4.5, blue},
                              Text{form->lblMsg, form->lblMorvane->y() - form->lblMsg->y(), 3.0, red}}) {
            // Inside the bevels, whose light and dark lines are not text.
            QRect box = t.control->contentsRect();
            box.setHeight(std::min(box.height(), t.rows));
            box.moveTopLeft(t.control->mapTo(form.get(), box.topLeft()));
            const Drawn drawn = DrawnColours(shot.copy(box));
            const double contrast = Contrast(drawn.text, drawn.background);
            QVERIFY2(contrast >= t.minimum, qPrintable(QString("%1: %2 on %3 is %4 : 1")
                                                           .arg(t.control->objectName(), drawn.text.name(),
                                                                drawn.background.name())
                                                           .arg(contrast, 0, 'f', 2)));
            QCOMPARE(drawn.text, t.stored);
        }
        form.reset();
        QApplication::setPalette(started);
    }
};

KOLBRIN_TEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
