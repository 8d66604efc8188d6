#include "MainWindowFixture.h"
#include "TestMain.h"

#include <QSignalSpy>

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form = ShowMainWindow(); }
    void cleanup() { form.reset(); }

    void focusStartsOnLos()
    {
        QCOMPARE(QApplication::focusWidget(), form->btnGo);
    }

    void tabCyclesThroughButtonsAndFields()
    {
        const QList<QWidget*> forward = {form->btnClose, form->txtZeilen, form->txtModul, form->txtPSize, form->btnGo};
        for (QWidget* expected : forward) {
            Press(*form, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        const QList<QWidget*> backward = {form->txtPSize, form->txtModul, form->txtZeilen, form->btnClose, form->btnGo};
        for (QWidget* expected : backward) {
            Press(*form, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
    }

    void accessKeysSelectTheWholeField_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QString>("field");
        QTest::newRow("Alt+Z") << int(Qt::Key_Z) << true << "txtZeilen";
        QTest::newRow("Alt+T") << int(Qt::Key_T) << true << "txtModul";
        QTest::newRow("Alt+P") << int(Qt::Key_P) << true << "txtPSize";
        QTest::newRow("bare z on a button") << int(Qt::Key_Z) << false << "txtZeilen";
        QTest::newRow("bare t on a button") << int(Qt::Key_T) << false << "txtModul";
        QTest::newRow("bare p on a button") << int(Qt::Key_P) << false << "txtPSize";
    }

    void accessKeysSelectTheWholeField()
    {
        QFETCH(int, key);
        QFETCH(bool, alt);
        QFETCH(QString, field);
        auto* edit = form->findChild<TEdit*>(field);
        edit->setText("1234");
        QCOMPARE(QApplication::focusWidget(), form->btnGo);
        Press(*form, Qt::Key(key), alt ? Qt::AltModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), QString("1234"));
        QCOMPARE(edit->text(), QString("1234"));
    }

    void bareLetterInAFieldIsTyped()
    {
        Press(*form, Qt::Key_Z, Qt::AltModifier);
        Press(*form, Qt::Key_T);
        QCOMPARE(QApplication::focusWidget(), form->txtZeilen);
        QCOMPARE(form->txtZeilen->text(), QString("t"));
    }

    // Only the keyboard and the program select a field's whole text; focus that
    // comes back with the mouse, a closed menu or the window leaves the caret.
    void mouseAndWindowFocusOnlyPlaceTheCaret_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("left click") << "left click";
        QTest::newRow("right click, menu closed") << "right click";
        QTest::newRow("away to another window and back") << "other window";
    }

    void mouseAndWindowFocusOnlyPlaceTheCaret()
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
        }
        if (action == "other window") {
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

    void clicksOnPanelsAndThePictureLeaveTheFocus()
    {
        form->txtModul->setFocus();
        QTest::mouseClick(form->Bild, Qt::LeftButton);
        QTest::mouseClick(form->pnlParams, Qt::LeftButton, {}, QPoint(100, 350));
        QTest::mouseClick(form->Label4, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form->txtModul);
    }

    void enterStartsARun_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("on Los") << "btnGo";
        QTest::newRow("in the row field") << "txtZeilen";
        QTest::newRow("in the divisor field") << "txtModul";
        QTest::newRow("in the size field") << "txtPSize";
    }

    void enterStartsARun()
    {
        QFETCH(QString, focus);
        form->findChild<QWidget*>(focus)->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            form->lblMsg->SetCaption(QString());
            Press(*form, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QCOMPARE(form->lblMsg->text(), QString("Neue Werte eingeben und ab geht die Post..."));
            QVERIFY(form->isVisible());
        }
    }

    void enterWithModifiersDoesNothing()
    {
        form->txtZeilen->setFocus();
        for (const Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
            Press(*form, Qt::Key_Return, m);
            QCOMPARE(form->lblMsg->text(), QString("Mit [Los] geht's los..."));
        }
    }

    void enterOnEndeCloses()
    {
        form->btnClose->setFocus();
        Press(*form, Qt::Key_Return);
        QVERIFY(!form->isVisible());
    }

    void escapeClosesFromAnywhere_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("on Los") << "btnGo";
        QTest::newRow("in a field") << "txtModul";
    }

    void escapeClosesFromAnywhere()
    {
        QFETCH(QString, focus);
        form->findChild<QWidget*>(focus)->setFocus();
        Press(*form, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }

    void spacePressesTheFocusedButton()
    {
        Press(*form, Qt::Key_Space);
        QCOMPARE(form->lblMsg->text(), QString("Neue Werte eingeben und ab geht die Post..."));
        form->btnClose->setFocus();
        Press(*form, Qt::Key_Space);
        QVERIFY(!form->isVisible());
    }

    void afterARunTheFocusRestsOnTheWindow()
    {
        Press(*form, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.get()));
        form->lblMsg->SetCaption(QString());
        Press(*form, Qt::Key_Return);
        QCOMPARE(form->lblMsg->text(), QString("Neue Werte eingeben und ab geht die Post..."));
        Press(*form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->btnGo);
    }

    void refusedSizeSelectsTheSizeField()
    {
        form->txtPSize->setText("0");
        Press(*form, Qt::Key_Return);
        QCOMPARE(form->lblMsg->text(), QString("Die Größe muß mindestens 1 sein."));
        QCOMPARE(QApplication::focusWidget(), form->txtPSize);
        QCOMPARE(form->txtPSize->selectedText(), QString("0"));
    }

private:
    std::unique_ptr<TfrmMain> form;
};

KOLBRIN_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
