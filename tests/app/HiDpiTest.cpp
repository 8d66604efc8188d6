// The picture on screens with more than one device pixel per logical pixel: the
// canvas has the paint box's size in device pixels and is shown one to one, so
// the screen shows exactly the run's picture at that size, as render-run draws it,
// at whole and fractional ratios alike.

#include "MainWindowFixture.h"
#include "OffscreenWindow.h"
#include "SurfaceImage.h"
#include "TestMain.h"
#include "TriangleRun.h"

#include <QImage>

namespace {

// Painted pixels as they are, whatever ratio the image says it was painted at.
QImage Pixels(const QPixmap& painted)
{
    QImage image = painted.toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIsTheRunAtTheDeviceSize_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("size");
        QTest::newRow("small markers, a corner of the box") << "60" << "-6" << "3";
        // Taller than the box in logical pixels: what more the device pixels hold
        // shows, and the rest is cut where the box ends.
        QTest::newRow("larger than the box") << "400" << "14" << "3";
    }

    void pictureIsTheRunAtTheDeviceSize()
    {
        QFETCH(QString, rows);
        QFETCH(QString, divisor);
        QFETCH(QString, size);
        auto form = ShowMainWindow();
        const qreal ratio = form->devicePixelRatioF();
        QVERIFY2(ratio > 1, "the screen configuration gives no high ratio");
        form->txtZeilen->setText(rows);
        form->txtModul->setText(divisor);
        form->txtPSize->setText(size);
        QTest::mouseClick(form->btnGo, Qt::LeftButton);

        const QSize device = (QSizeF(form->Bild->size()) * ratio).toSize();
        OffscreenWindow expected(device.width(), device.height());
        expected.Zeilen = rows.toStdString();
        expected.Modul = divisor.toStdString();
        expected.PSize = size.toStdString();
        RunTriangle(expected);
        const QImage picture = SurfaceImage(expected.Canvas.Surface());

        // What the paint box says it shows, which its menu copies and saves.
        QCOMPARE(SurfaceImage(form->Bild->Shown()), picture);
        // What it paints, on its own and in its place in the window. (The offscreen
        // platform's own window pixels and QScreen::grabWindow ignore the ratio.)
        QCOMPARE(Pixels(form->Bild->grab()), picture);
        const QPoint at = (QPointF(form->Bild->mapTo(form.get(), QPoint(0, 0))) * ratio).toPoint();
        QCOMPARE(Pixels(form->grab()).copy(QRect(at, device)), picture);
    }
};

KOLBRIN_TEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
