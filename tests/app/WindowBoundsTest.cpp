// Where the window goes when it leaves the maximised state: the stored bounds the
// first time, moved and shrunk onto smaller screens, and afterwards wherever the
// user last put it. Each CTest entry runs this on a screen of another size.

#include "MainWindowFixture.h"
#include "TestMain.h"

#include <QScreen>

class WindowBoundsTest : public QObject {
    Q_OBJECT

private slots:
    void firstRestoreLiesOnTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("1920x1080, as stored") << QSize(1920, 1080) << QRect(919, 199, 567, 485);
        QTest::newRow("1366x768, moved left") << QSize(1366, 768) << QRect(799, 199, 567, 485);
        QTest::newRow("1024x768, moved left") << QSize(1024, 768) << QRect(457, 199, 567, 485);
        QTest::newRow("480x400, shrunk") << QSize(480, 400) << QRect(0, 0, 480, 400);
    }

    void firstRestoreLiesOnTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, bounds);
        auto form = ShowMainWindow();
        if (form->screen()->availableGeometry().size() != screen)
            QSKIP("made for another screen size");
        form->showNormal();
        QTRY_COMPARE(form->frameGeometry(), bounds);
        QCOMPARE(form->Bild->geometry(), QRect(192, 0, bounds.width() - 192, bounds.height()));
    }

    void laterRestoresKeepWhatTheUserDid()
    {
        auto form = ShowMainWindow();
        const QRect available = form->screen()->availableGeometry();
        form->showNormal();
        QTRY_VERIFY(!form->isMaximized());
        const QRect moved(available.topLeft() + QPoint(10, 20), QSize(400, 300));
        form->setGeometry(moved);
        QTRY_COMPARE(form->geometry(), moved);
        for (int round = 0; round < 2; ++round) {
            form->showMaximized();
            QTRY_VERIFY(form->isMaximized());
            form->showNormal();
            QTRY_COMPARE(form->geometry(), moved);
        }
    }
};

KOLBRIN_TEST_MAIN(WindowBoundsTest)
#include "WindowBoundsTest.moc"
