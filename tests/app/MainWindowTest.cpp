#include "MainWindowFixture.h"
#include "SurfaceImage.h"
#include "TestMain.h"
#include "UrlRecorder.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QImage>

namespace {

// What the paint box shows, one QImage pixel per canvas pixel.
QImage Shown(TPaintBox* box)
{
    // RGB32 on both sides keeps differences in pixel format or alpha out of the comparisons.
    return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form = ShowMainWindow(); }
    void cleanup() { form.reset(); }

    // Where the controls lie and what they say is the stored layout's, held against
    // it by layout_matches_stored; here what start-up does with them.
    void startsMaximisedWithStopAndReadoutHidden()
    {
        QVERIFY(form->isMaximized());
        QVERIFY(form->btnGo->isVisible() && form->btnClose->isVisible());
        QVERIFY(!form->btnStop->isVisible());
        QVERIFY(!form->lblMaxUsed->isVisible()); // no debugger attached to the tests
    }

    void everyTextFitsItsBox()
    {
        for (TLabel* label : form->findChildren<TLabel*>()) {
            // A label sized to its caption is measured by its size hint. One of fixed size keeps
            // its width, so what counts is whether the height its text needs at that width fits.
            const QSize needed = label->AutoSize() ? label->sizeHint()
                                                   : QSize(label->width(), label->heightForWidth(label->width()));
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(label->objectName()));
            // right() is the last column inside the label, x + width - 1, hence the strict
            // comparison: in a panel 100 wide, a label at 40 with width 60 ends at column 99 and
            // fits.
            QVERIFY2(label->geometry().right() < form->pnlParams->width(), qPrintable(label->objectName()));
        }
    }

    void buttonsShowTheirGlyphs()
    {
        const QDir images(KOLBRIN_IMAGES_DIR);
        const QList<QPair<TBitBtn*, QString>> glyphs = {
            {form->btnStop, "stop.xpm"}, {form->btnGo, "go.xpm"}, {form->btnClose, "close.xpm"}};
        for (const auto& [button, file] : glyphs) {
            QCOMPARE(button->iconSize(), QSize(18, 18));
            // ARGB32 keeps the transparent pixels in the comparison, not just the colours.
            const QImage shown = button->icon().pixmap(18, 18).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage stored = QImage(images.filePath(file)).convertToFormat(QImage::Format_ARGB32);
            // Two null images compare equal, so a file that failed to load must be ruled out
            // first.
            QVERIFY2(!stored.isNull() && shown == stored, qPrintable(file));
        }
    }

    void noticeIsDrawnOverTheMessageLine()
    {
        const QPoint inNotice = form->lblMorvane->geometry().center();
        // The overlap is the condition for the next check: childAt returns the topmost child at a
        // point, which says something about the stacking only where both labels lie.
        QVERIFY(form->lblMsg->geometry().contains(inNotice));
        QCOMPARE(form->pnlParams->childAt(inNotice), form->lblMorvane);
    }

    // A click on the notice, pressed and released on it with the left button, opens
    // the maker's page; anything else opens nothing.
    void noticeOpensTheMakersPage_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("releasedOnIt");
        QTest::addColumn<bool>("opens");
        QTest::newRow("left click") << int(Qt::LeftButton) << true << true;
        QTest::newRow("left press released outside") << int(Qt::LeftButton) << false << false;
        QTest::newRow("right click") << int(Qt::RightButton) << true << false;
    }

    void noticeOpensTheMakersPage()
    {
        QFETCH(int, button);
        QFETCH(bool, releasedOnIt);
        QFETCH(bool, opens);
        QWindow* window = form->windowHandle();
        // The mouse events go to the native window, so the notice's rectangle is mapped into
        // window coordinates.
        const QRect notice(form->lblMorvane->mapTo(form.get(), QPoint(0, 0)), form->lblMorvane->size());
        UrlRecorder recorder;
        // Sends https addresses to the recorder's slot "open" instead of the desktop's browser.
        QDesktopServices::setUrlHandler("https", &recorder, "open");
        QTest::mousePress(window, Qt::MouseButton(button), {}, notice.center());
        QTest::mouseRelease(window, Qt::MouseButton(button), {}, releasedOnIt ? notice.center() : notice.bottomRight() + QPoint(5, 5));
        // The handler is removed before the comparison, because a failing QCOMPARE returns at once
        // and would leave Qt holding a pointer to a recorder that no longer exists.
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(recorder.opened, opens ? QList<QUrl>{QUrl(MakerUrl)} : QList<QUrl>{});
    }

    void busyWhileTheRunDrawsAndTheCellsShowMeanwhile()
    {
        struct Seen {
            bool goEnabled, closeEnabled, stopVisible, stopOnTop, hourglass;
        };
        std::vector<Seen> seen;
        // The callback runs inside the click, in the middle of the run. It only records: a failing
        // QVERIFY in here would leave the lambda, not the test.
        PaintWatcher watcher([&] {
            seen.push_back({form->btnGo->isEnabled(), form->btnClose->isEnabled(), form->btnStop->isVisible(),
                            form->pnlButtons->childAt(20, 15) == form->btnStop,
                            QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor});
        });
        // 1335 rows are the most a run accepts, which makes it last as long as the row count
        // allows.
        form->txtZeilen->setText("1335");
        form->txtPSize->setText("1");
        // The paint box shows the picture at most once per present interval, so a
        // run that ends soon after the last showing may show nothing meanwhile:
        // run again until one has, rather than wait out the interval. What is
        // painted after a run, between the runs, is not watched.
        const QDeadlineTimer deadline(5000);
        while (seen.empty()) {
            QVERIFY2(!deadline.hasExpired(), "no run showed its picture while it lasted");
            // Paints still pending are handled before the filter is installed, so that they are
            // not taken for paints during the run.
            QCoreApplication::processEvents();
            form->Bild->installEventFilter(&watcher);
            QTest::mouseClick(form->btnGo, Qt::LeftButton);
            form->Bild->removeEventFilter(&watcher);
        }
        for (const Seen& s : seen) {
            QVERIFY(!s.goEnabled && !s.closeEnabled && s.stopVisible && s.stopOnTop && s.hourglass);
        }
    }

    void pictureSurvivesRepaintsAndResizes()
    {
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        const QImage drawn = Shown(form->Bild);
        const QColor background = form->palette().color(QPalette::Window);

        form->hide();
        form->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->Bild->repaint();
        QCOMPARE(Shown(form->Bild), drawn);

        form->showNormal();
        QTRY_COMPARE(form->Bild->width(), 567 - 192);
        const QImage smaller = Shown(form->Bild);
        QCOMPARE(smaller, InBox(drawn, smaller.size(), background));

        form->resize(1000, 700);
        QTRY_COMPARE(form->Bild->size(), QSize(1000 - 192, 700));
        const QImage grown = Shown(form->Bild);
        QCOMPARE(grown, InBox(drawn, grown.size(), background));
    }

    // A shrink in one direction keeps the whole picture, which shows again when the
    // paint box grows back; a run in the smaller box then leaves nothing of the
    // earlier picture beyond it, where the window's colour shows once it grows.
    void shrinkAndGrowBack_data()
    {
        QTest::addColumn<QSize>("shrunk");
        QTest::newRow("narrower") << QSize(800, 700);
        QTest::newRow("lower") << QSize(1000, 500);
    }

    void shrinkAndGrowBack()
    {
        QFETCH(QSize, shrunk);
        const QSize full(1000, 700), column(192, 0);
        const QColor background = form->palette().color(QPalette::Window);
        form->showNormal();
        form->resize(full);
        QTRY_COMPARE(form->Bild->size(), full - column);
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        const QImage drawn = Shown(form->Bild);

        form->resize(shrunk);
        QTRY_COMPARE(form->Bild->size(), shrunk - column);
        QCOMPARE(Shown(form->Bild), drawn.copy(QRect(QPoint(0, 0), shrunk - column)));
        form->resize(full);
        QTRY_COMPARE(form->Bild->size(), full - column);
        QCOMPARE(Shown(form->Bild), drawn);

        form->resize(shrunk);
        QTRY_COMPARE(form->Bild->size(), shrunk - column);
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        const QImage smallRun = Shown(form->Bild);
        QVERIFY(smallRun != drawn.copy(smallRun.rect()));
        form->resize(full);
        QTRY_COMPARE(form->Bild->size(), full - column);
        QCOMPARE(Shown(form->Bild), InBox(smallRun, full - column, background));
    }

private:
    // Calls back whenever the watched widget paints.
    class PaintWatcher : public QObject {
    public:
        explicit PaintWatcher(std::function<void()> onPaint) : onPaint_(std::move(onPaint)) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                onPaint_();
            // The filter is called before the widget gets the event; false passes the event on, so
            // the paint box still paints while it is watched.
            return false;
        }

    private:
        std::function<void()> onPaint_;
    };

    std::unique_ptr<TfrmMain> form;
};

KOLBRIN_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
