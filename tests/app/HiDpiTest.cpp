// The picture on screens with more than one device pixel per logical pixel: each
// canvas pixel must stay a crisp block, never smoothed into its neighbours.

#include "MainWindowFixture.h"
#include "TestMain.h"

#include <QImage>
#include <QSet>

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void pictureStaysCrisp()
    {
        auto form = ShowMainWindow();
        const qreal ratio = form->devicePixelRatioF();
        QVERIFY2(ratio > 1, "the screen configuration gives no high ratio");
        form->txtZeilen->setText("60");
        form->txtModul->setText("-6");
        form->txtPSize->setText("3");
        QTest::mouseClick(form->btnGo, Qt::LeftButton);

        const PixelSurface& canvas = form->Bild->Canvas().Surface();
        QSet<QRgb> canvasColours;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                canvasColours.insert(canvas.At(x, y));

        const QImage shown = form->Bild->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), (QSizeF(form->Bild->size()) * ratio).toSize());
        const bool whole = ratio == qRound(ratio);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                // The message is made only on failure: this runs for every device pixel.
                if (!canvasColours.contains(p))
                    QFAIL(qPrintable(QString("blended colour at %1, %2").arg(x).arg(y)));
                // At a whole ratio every device pixel shows exactly its canvas pixel.
                if (whole)
                    QCOMPARE(p, QRgb(canvas.At(int(x / ratio), int(y / ratio))));
            }
        }
    }
};

KOLBRIN_TEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
