// Every text of the window against its real background, as drawn, under the
// desktop theme the test was started with and under dark palettes and styles set
// while it runs: labels, field captions, the description, the title, the notice,
// button captions and field texts need a contrast of 4.5 : 1 (WCAG's ratio for
// normal text), the red message line too. The window keeps its light face under
// labels and panels on a dark theme, and the black texts on it must stay dark;
// the stored blue stays as it is, the stored red reads there only a shade darker,
// of its own hue, and no darker than it needs.
//
// The CTest entries that start it under a dark platform theme set
// KOLBRIN_DARK_THEME, and the test then checks that the theme really is dark.

#include "MainWindowFixture.h"
#include "TestMain.h"

#include <QHash>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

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

// A high-contrast light palette: black on white.
QPalette WhitePalette()
{
    QPalette p(QColor(0xff, 0xff, 0xff));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, QColor(0, 0, 0));
    p.setColor(QPalette::Base, QColor(0xff, 0xff, 0xff));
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

// Where a control draws its text, in its own coordinates; empty for one without
// text. Inside bevels and frames, whose light and dark lines are not text; on a
// button, right of its middle, where the caption lies beside the glyph.
QRect TextArea(QWidget* control)
{
    if (const auto* panel = qobject_cast<TPanel*>(control))
        return panel->Caption().isEmpty() ? QRect() : panel->contentsRect();
    if (const auto* label = qobject_cast<TLabel*>(control))
        return label->text().isEmpty() ? QRect() : label->contentsRect();
    if (auto* edit = qobject_cast<TEdit*>(control)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        return edit->text().isEmpty() ? QRect()
                                      : edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    }
    if (auto* button = qobject_cast<TBitBtn*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        inside.setLeft(inside.center().x() + 1);
        return inside;
    }
    return {};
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
        QTest::newRow("high-contrast white palette") << "white";
        QTest::newRow("white palette, then dark while shown") << "white, then dark";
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
        } else if (theme.startsWith("white")) {
            QApplication::setPalette(WhitePalette());
        } else {
            QVERIFY2(QStyleFactory::keys().contains(theme), qPrintable(theme + " is not installed"));
            QApplication::setStyle(theme);
            QVERIFY(IsDark(QApplication::palette()));
        }
        auto form = ShowMainWindow();
        // The face changes under the open window: the red follows it.
        if (theme.endsWith("then dark")) {
            QApplication::setPalette(DarkPalette());
            QApplication::processEvents();
        }
        const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);

        // The message line's lower part lies under the notice, and only the red
        // and blue texts have a colour of their own.
        const QColor blue(0, 0, 255), red(255, 0, 0);
        const QHash<QWidget*, QColor> stored = {
            {form->pnlTitle, blue}, {form->lblMorvane, blue}, {form->lblMsg, red}};
        int checked = 0;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            QRect box = TextArea(control);
            if (box.isEmpty() || !control->isVisible())
                continue;
            if (control == form->lblMsg)
                box.setBottom(form->lblMorvane->y() - form->lblMsg->y() - 1);
            box.moveTopLeft(control->mapTo(form.get(), box.topLeft()));
            const Drawn drawn = DrawnColours(shot.copy(box));
            const double contrast = Contrast(drawn.text, drawn.background);
            const QString seen = QString("%1: %2 on %3 is %4 : 1")
                                     .arg(control->objectName(), drawn.text.name(), drawn.background.name())
                                     .arg(contrast, 0, 'f', 2);
            QVERIFY2(contrast >= 4.5, qPrintable(seen));
            if (stored.contains(control)) {
                const QColor own = stored[control];
                if (Contrast(own, drawn.background) >= 4.5) {
                    QCOMPARE(drawn.text, own);
                } else {
                    QVERIFY2(drawn.text.hue() == own.hue() && drawn.text.hsvSaturation() == own.hsvSaturation(),
                             qPrintable(seen + ", not the hue of " + own.name()));
                    QVERIFY2(contrast < 4.6, qPrintable(seen + ", darker than it needs"));
                }
            }
            ++checked;
        }
        // The title, four labels, the message line, the notice, three fields and two buttons.
        QCOMPARE(checked, 12);
        form.reset();
        QApplication::setPalette(started);
    }
};

KOLBRIN_TEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
