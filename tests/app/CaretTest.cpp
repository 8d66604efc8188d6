// Where the caret is left when the focus comes back to a field with its menu closed
// or the window activated again, seen from inside Qt. The right click is also a
// case of tests/lib/window-cases.json, for both programs; activating another
// window is not a step that table has.

#include "MainWindowFixture.h"
#include "TestMain.h"

class CaretTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form = ShowMainWindow(); }
    void cleanup() { form.reset(); }

    // Only the keyboard and the program select a field's whole text; focus that
    // comes back with a closed menu or the window leaves the caret.
    void focusComingBackOnlyPlacesTheCaret_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("right click, menu closed") << "right click";
        QTest::newRow("away to another window and back") << "other window";
    }

    void focusComingBackOnlyPlacesTheCaret()
    {
        QFETCH(QString, action);
        const QPoint inField(5, 10);
        if (action == "right click") {
            // The field's context menu opens on the press; the focus returns when it closes.
            const QPoint at = form->txtModul->mapTo(form.get(), inField);
            QTest::mousePress(form->windowHandle(), Qt::RightButton, {}, at);
            QWidget* menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            menu->close();
            QTest::mouseRelease(form->windowHandle(), Qt::RightButton, {}, at);
        } else {
            QTest::mouseClick(form->txtModul, Qt::LeftButton, {}, inField);
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        }
        QCOMPARE(QApplication::focusWidget(), form->txtModul);
        QVERIFY(!form->txtModul->hasSelectedText());
    }

private:
    std::unique_ptr<TfrmMain> form;
};

KOLBRIN_TEST_MAIN(CaretTest)
#include "CaretTest.moc"
