// What assistive technology learns of the window through Qt's bridge: names, the
// picture's description, which controls it is offered, the message line as the
// status line and the notice's press action.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "UrlRecorder.h"

#include <QAccessible>
#include <QDesktopServices>

namespace {

// The objects of the accessible tree under `root`.
QObjectList Exposed(QAccessibleInterface* root)
{
    // Depth first: each child is followed by everything below it, while the root itself is left
    // out. The list is a snapshot and has to be taken again after a control is shown or hidden.
    QObjectList objects;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        objects << child->object() << Exposed(child);
    }
    return objects;
}

// Qt keeps the interface and owns it, so callers do not delete it. A null object gives a null
// interface.
QAccessibleInterface* Of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// Each test reads the accessible interfaces of a real main window, acts on its controls where
// needed, and reads the interfaces again.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so no text
    // or run carries over into the next.
    void init() { form = ShowMainWindow(); }
    void cleanup() { form.reset(); }

    void namesAndRoles_data()
    {
        // The object name by which findChild() looks the control up.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("picture") << "Bild" << "Pascal'sches Dreieck" << QAccessible::Client;
        QTest::newRow("title") << "pnlTitle" << "Kolbrin" << QAccessible::Pane;
        // This is the message of a window in which nothing has run yet; a run or a refusal may
        // replace it.
        QTest::newRow("message line") << "lblMsg" << "Mit [Los] geht's los..." << QAccessible::StatusBar;
        QTest::newRow("notice") << "lblMorvane" << "Ein Programm der Kolbrin-Werkstatt" << QAccessible::Link;
        QTest::newRow("field caption") << "Label2" << "Anzahl der zu berechnenden Zeilen" << QAccessible::StaticText;
    }

    void namesAndRoles()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QAccessibleInterface* iface = Of(form->findChild<QWidget*>(control));
        // Also catches a misspelt control name, for which findChild() returns null.
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->role(), role);
    }

    void captionNamesItsField()
    {
        const auto related = Of(form->Label2)->relations(QAccessible::Labelled);
        // Checked before front(), which must not be called on an empty list; a failing QCOMPARE
        // leaves the function at once.
        QCOMPARE(related.size(), 1);
        QCOMPARE(related.front().first->object(), form->txtZeilen);
        // The same link seen from the other end: the field takes its name from the label's
        // caption.
        QCOMPARE(Of(form->txtZeilen)->text(QAccessible::Name), QString("Anzahl der zu berechnenden Zeilen"));
    }

    void pictureDescribesTheLastRun()
    {
        QAccessibleInterface* picture = Of(form->Bild);
        // Nothing has been drawn yet, so there is nothing to describe.
        QCOMPARE(picture->text(QAccessible::Description), QString());
        // The blank and the leading zero show that the description gives the number as understood,
        // 30, and not the text as typed.
        form->txtZeilen->setText(" 030");
        form->txtModul->setText("7");
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        const QString described = "Zeilen: 30. Markiert: die durch 7 teilbaren Zahlen.";
        QCOMPARE(picture->text(QAccessible::Description), described);
        // A refused run leaves the picture as it was.
        form->txtZeilen->setText("-1");
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        QCOMPARE(picture->text(QAccessible::Description), described);
    }

    void hiddenControlsAreNotOffered()
    {
        const QObjectList before = Exposed(Of(form.get()));
        QVERIFY(before.contains(form->btnGo) && before.contains(form->lblMsg));
        QVERIFY(!before.contains(form->lblMaxUsed));
        QVERIFY(!before.contains(form->btnStop));
        // The lookup from child to index has to agree with the list of children: -1 means that the
        // panel does not count the hidden button.
        QCOMPARE(Of(form->pnlButtons)->indexOfChild(Of(form->btnStop)), -1);
        form->btnStop->show();
        QVERIFY(Exposed(Of(form.get())).contains(form->btnStop));
    }

    // The event Qt's bridge sends for it is checked over AT-SPI in the end-to-end
    // accessibility test: without an assistive technology listening, as here, Qt
    // sends none.
    void newMessageIsTheStatusLinesNameWhileTheFocusIsInAField()
    {
        form->txtZeilen->setText("-1");
        form->txtZeilen->setFocus(Qt::TabFocusReason);
        // Return starts the run from within the field. The negative number is refused, which
        // changes the message while the focus stays where it was.
        Press(*form, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->txtZeilen);
        QCOMPARE(Of(form->lblMsg)->text(QAccessible::Name), QString("Die Anzahl der Zeilen darf nicht negativ sein."));
    }

    void noticeCanBePressedWithoutTakingTheFocus()
    {
        QAccessibleActionInterface* actions = Of(form->lblMorvane)->actionInterface();
        QVERIFY(actions);
        // value(0) gives an empty string if there are no actions, so the comparison fails instead
        // of reading past the end.
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        QCOMPARE(form->lblMorvane->focusPolicy(), Qt::NoFocus);
        // A plain label may lack the action interface or have one without actions; the first test
        // also keeps the second from using a null pointer.
        QVERIFY(!Of(form->Label2)->actionInterface() || Of(form->Label2)->actionInterface()->actionNames().isEmpty());

        UrlRecorder recorder;
        // Sends https addresses to the recorder's "open" slot, so that the test starts no browser.
        QDesktopServices::setUrlHandler("https", &recorder, "open");
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Done before the comparison, which returns on failure: the handler must not stay
        // registered once the local recorder is gone.
        QDesktopServices::unsetUrlHandler("https");
        // Comparing whole lists also demands that one press opens the address exactly once.
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(MakerUrl)});
    }

private:
    std::unique_ptr<TfrmMain> form;
};

KOLBRIN_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
