// The picture as the window moves to a screen of another device pixel ratio: the
// canvas follows the box's new size in device pixels at once, as on a resize, so
// what it held beyond that size is gone and area that grows later shows the
// background, not the rest of the old picture.

#include "MainWindowFixture.h"
#include "SurfaceImage.h"
#include "TestMain.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWindow>

class ScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void pictureFollowsTheNewRatio()
    {
        auto form = ShowMainWindow();
        form->showNormal();
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(form->screen(), screens[0]);
        QCOMPARE(form->devicePixelRatioF(), 2.0);
        // Larger than the box at either ratio, so that the canvas is filled.
        form->txtZeilen->setText("600");
        form->txtPSize->setText("3");
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        const QImage before = SurfaceImage(form->Bild->Shown());

        form->windowHandle()->setScreen(screens[1]);
        QTRY_COMPARE(form->devicePixelRatioF(), 1.0);
        const QSize moved = form->Bild->size();
        form->resize(form->size() + QSize(200, 100));
        QTRY_VERIFY(form->Bild->size() != moved);

        QImage expected(form->Bild->size(), QImage::Format_RGB32);
        expected.fill(form->Bild->palette().color(QPalette::Window));
        QPainter(&expected).drawImage(0, 0, before.copy(QRect(QPoint(0, 0), moved)));
        QCOMPARE(SurfaceImage(form->Bild->Shown()), expected);
    }
};

KOLBRIN_TEST_MAIN(ScreenChangeTest)
#include "ScreenChangeTest.moc"
