// The picture as the window moves to a screen of another device pixel ratio: the
// box's size in device pixels changes as on a resize, and the kept canvas stays one
// to one, so the box shows the part that fits and, grown, more of it again.

#include "MainWindowFixture.h"
#include "SurfaceImage.h"
#include "TestMain.h"

#include <QImage>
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
        const QColor background = form->Bild->palette().color(QPalette::Window);
        const QSize moved = form->Bild->size();
        QCOMPARE(SurfaceImage(form->Bild->Shown()), InBox(before, moved, background));
        form->resize(form->size() + QSize(200, 100));
        QTRY_VERIFY(form->Bild->size() != moved);

        QCOMPARE(SurfaceImage(form->Bild->Shown()), InBox(before, form->Bild->size(), background));
    }
};

KOLBRIN_TEST_MAIN(ScreenChangeTest)
#include "ScreenChangeTest.moc"
