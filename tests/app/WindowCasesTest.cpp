// The cases of tests/lib/window-cases.json on the Qt window: each row one case,
// its steps played on a fresh window as a person would, into the window along the
// real focus path.

#include "FileDialogCatcher.h"
#include "MainWindowFixture.h"
#include "ModalCatcher.h"
#include "OffscreenWindow.h"
#include "SurfaceImage.h"
#include "TestMain.h"
#include "TriangleRun.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTemporaryDir>

#include <optional>

namespace {

// Drives the main window with input described in a JSON table and compares the outcome with what
// each step names. For a row, a new window is shown and its fields filled; then every step goes
// through Act, the count of error boxes, and Check, in that order. Expected pictures are computed
// apart from the window under test, by the same run on an offscreen window. The window, the box
// sizes noted by resize steps and the scratch directory are the state that steps share. A mistake
// in the table aborts the program, whereas wrong behaviour fails only the row.
struct Chord {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// A chord as the table writes it, as Qt delivers it: Shift+Tab is Backtab, the
// keypad's Enter comes with the keypad's modifier.
Chord ParseChord(const QString& chord)
{
    // The last part is the key and all before it are modifiers: "ctrl+a" leaves {"ctrl"} in parts
    // and "a" in name. A lone "Tab" leaves parts empty. The plus key itself cannot be written this
    // way.
    QStringList parts = chord.split('+');
    const QString name = parts.takeLast();
    Qt::KeyboardModifiers modifiers;
    static const QHash<QString, Qt::KeyboardModifier> modifierNames = {
        {"shift", Qt::ShiftModifier}, {"ctrl", Qt::ControlModifier}, {"alt", Qt::AltModifier}};
    for (const QString& m : parts) {
        if (!modifierNames.contains(m))
            qFatal("window-cases.json: no such modifier: %s", qPrintable(chord));
        modifiers |= modifierNames[m];
    }
    static const QHash<QString, Qt::Key> named = {
        {"Tab", Qt::Key_Tab},       {"Return", Qt::Key_Return}, {"KP_Enter", Qt::Key_Enter},
        {"Escape", Qt::Key_Escape}, {"space", Qt::Key_Space},   {"F10", Qt::Key_F10}};
    Qt::Key key;
    // Qt's codes for Latin letters and digits are their upper-case character codes, so "a" becomes
    // 0x41, Key_A. Longer names must be in the table above, spelled with the same case.
    if (named.contains(name))
        key = named[name];
    else if (name.size() == 1 && name[0].isLetterOrNumber())
        key = Qt::Key(name[0].toUpper().unicode());
    else
        qFatal("window-cases.json: no such key: %s", qPrintable(chord));
    if (key == Qt::Key_Tab && modifiers & Qt::ShiftModifier)
        key = Qt::Key_Backtab;
    if (key == Qt::Key_Enter)
        modifiers |= Qt::KeypadModifier;
    return {key, modifiers};
}

// The picture the run draws for these texts on a paint box of this size.
QImage Expected(const QJsonObject& run, QSize box)
{
    OffscreenWindow window(box.width(), box.height());
    window.Zeilen = run["rows"].toString().toStdString();
    window.Modul = run["divisor"].toString().toStdString();
    window.PSize = run["size"].toString().toStdString();
    RunTriangle(window);
    const PixelSurface& s = window.Canvas.Surface();
    // The QImage only wraps the canvas's memory, which belongs to the local window, so copy() has
    // to take the pixels before the return. The stride is four bytes a pixel: a row of 100 pixels
    // takes 400.
    return QImage(reinterpret_cast<const uchar*>(s.Data()), s.Width(), s.Height(), s.Width() * 4,
                  QImage::Format_RGB32)
        .copy();
}

QJsonArray LoadCases()
{
    QFile file(KOLBRIN_WINDOW_CASES);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", KOLBRIN_WINDOW_CASES);
    return QJsonDocument::fromJson(file.readAll()).object()["cases"].toArray();
}

} // namespace

class WindowCasesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every row, failed ones too. A step may have left a menu open, and
    // that is closed before the window it belongs to is destroyed.
    void cleanup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        form.reset();
    }

    // The case's name becomes the row's tag, which the test report shows and by which a single
    // case can be run.
    void windowCase_data()
    {
        QTest::addColumn<QJsonObject>("windowCase");
        for (const QJsonValue c : LoadCases())
            QTest::newRow(qPrintable(c["name"].toString())) << c.toObject();
    }

    void windowCase()
    {
        QFETCH(QJsonObject, windowCase);
        form = ShowMainWindow();
        boxes.clear();
        Fill(windowCase["fields"].toObject());
        ModalCatcher catcher;
        // The catcher collects boxes over the whole case, so a new one shows only as a difference
        // from this count. With one box already seen, a step that expects another needs a size of
        // 2, and a step that expects none needs it to stay 1.
        std::size_t boxesSeen = 0;
        const QJsonArray steps = windowCase["steps"].toArray();
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QJsonObject step = steps[i].toObject();
            const QByteArray where = "step " + QByteArray::number(i + 1) + ": "
                + QJsonDocument(step).toJson(QJsonDocument::Compact);
            // The save dialog, where the step saves, answered with a file of the test's own.
            std::optional<FileDialogCatcher> dialogs;
            // The catcher must be in place before Act, since the step itself brings up the dialog.
            // Being local to the loop body, it is gone before the next step.
            if (step.contains("saved"))
                dialogs.emplace([this](QFileDialog& dialog) {
                    FileDialogCatcher::Type(dialog, SavedFile());
                    FileDialogCatcher::Save(dialog);
                });
            Act(step);
            if (step.contains("errorBox")) {
                QVERIFY2(catcher.boxes.size() == boxesSeen + 1, where + " showed no error box, or more than one");
                CheckBox(catcher.boxes.back(), step["errorBox"].toObject());
                ++boxesSeen;
            }
            if (catcher.boxes.size() != boxesSeen)
                QFAIL(where + " showed a box: " + catcher.boxes.back().text.toUtf8());
            Check(step, where);
            // A failed QVERIFY2 or QCOMPARE inside CheckBox or Check returns only from that
            // helper. Without this test the loop would play further steps on a window already in
            // the wrong state.
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    // findChild searches descendants only, so the window's own name needs a case of its own. An
    // unknown name aborts, so callers can use the result without a null check.
    QWidget* Control(const QString& name) const
    {
        QWidget* control = name == "frmMain" ? form.get() : form->findChild<QWidget*>(name);
        if (!control)
            qFatal("window-cases.json: no control %s", qPrintable(name));
        return control;
    }

    // Sets the texts directly, without key events or a change of focus. The names must be those of
    // TEdit controls, because the cast gives null for anything else.
    void Fill(const QJsonObject& texts)
    {
        for (auto it = texts.begin(); it != texts.end(); ++it)
            qobject_cast<TEdit*>(Control(it.key()))->setText(it.value().toString());
    }

    // Performs one action per step: the first matching key in this chain wins. Keys and clicks go
    // to the QWindow rather than to a widget, so Qt itself decides which control receives them.
    void Act(const QJsonObject& step)
    {
        QWindow* window = form->windowHandle();
        if (step.contains("press") && step["press"] == "Menu") {
            // As the platform delivers the menu key: a context-menu event for the window.
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
            QCoreApplication::sendEvent(window, &menuKey);
        } else if (step.contains("press")) {
            const Chord chord = ParseChord(step["press"].toString());
            QTest::keyClick(window, chord.key, chord.modifiers);
        } else if (step.contains("type")) {
            // Characters must be within Latin-1, as toLatin1() turns any other into 0.
            for (const QChar c : step["type"].toString())
                QTest::keyClick(window, c.toLatin1());
        } else if (step.contains("fill")) {
            Fill(step["fill"].toObject());
        } else if (step.contains("resize")) {
            const QJsonArray size = step["resize"].toArray();
            const QSize wanted(size[0].toInt(), size[1].toInt());
            form->showNormal();
            form->resize(wanted);
            if (!QTest::qWaitFor([&] { return form->size() == wanted && !form->isMaximized(); }, 5000))
                qWarning("the window did not take the size %dx%d", wanted.width(), wanted.height());
            // Filed under the size the table asked for, even if the window did not take it, so
            // that a later "in" with the same numbers finds the entry.
            boxes[Key(size)] = form->Bild->size();
        } else if (step.contains("click") || step.contains("rightClick")) {
            const bool right = step.contains("rightClick");
            QWidget* control = Control(step[right ? "rightClick" : "click"].toString());
            const QJsonArray at = step["at"].toArray();
            const QPoint inside = at.isEmpty() ? control->rect().center() : QPoint(at[0].toInt(), at[1].toInt());
            // "at" counts from the control's corner, but the event needs window coordinates: [10,
            // 20] in a control placed at (192, 0) becomes (202, 20).
            const QPoint point = control->mapTo(form.get(), inside);
            // Qt opens a context menu on the press, as on Linux.
            const Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
            QTest::mousePress(window, button, {}, point);
            QTest::mouseRelease(window, button, {}, point);
        }
        // The offscreen platform leaves a closed menu's window active, where a
        // window manager gives the activation back.
        if (!QApplication::activePopupWidget() && form->isVisible() && !form->isActiveWindow()) {
            form->activateWindow();
            if (!QTest::qWaitForWindowActive(form.get()))
                qWarning("the window did not become active again");
        }
    }

    static void CheckBox(const ModalCatcher::Box& box, const QJsonObject& expected)
    {
        QCOMPARE(box.caption, expected["caption"].toString());
        QCOMPARE(box.text, expected["text"].toString());
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QVERIFY2(box.closedByReturn, "Return did not close the error box");
    }

    // Checks only what the step mentions; a missing "texts" gives an empty object and a missing
    // "idle" reads as false. The first failure ends the method, leaving the rest of the step
    // unchecked.
    void Check(const QJsonObject& step, const QByteArray& where)
    {
        if (step.contains("focus")) {
            // The focus comes back from a closed menu once the window is active again.
            QWidget* wanted = Control(step["focus"].toString());
            const bool settled = QTest::qWaitFor([&] { return QApplication::focusWidget() == wanted; }, 1000);
            const QWidget* focused = QApplication::focusWidget();
            QVERIFY2(settled && focused == wanted,
                     where + " the focus is on " + (focused ? focused->objectName().toUtf8() : "nothing"));
        }
        if (step.contains("selection")) {
            const auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY2(field, where + " the focus is in no field");
            // hasSelectedText() matters for an empty field, where selected text and text are equal
            // although nothing is selected.
            const bool all = field->hasSelectedText() && field->selectedText() == field->text();
            QVERIFY2(step["selection"] == "all" ? all : !field->hasSelectedText(),
                     where + " the selection is '" + field->selectedText().toUtf8() + "' of '" + field->text().toUtf8() + "'");
        }
        const QJsonObject texts = step["texts"].toObject();
        for (auto it = texts.begin(); it != texts.end(); ++it)
            QVERIFY2(Control(it.key())->property("text").toString() == it.value().toString(),
                     where + " " + it.key().toUtf8() + " says '" + Control(it.key())->property("text").toString().toUtf8() + "'");
        if (step["idle"].toBool()) {
            QVERIFY2(form->btnGo->isEnabled() && form->btnClose->isEnabled(), where + " Los or Ende is disabled");
            QVERIFY2(!form->btnStop->isVisible(), where + " Stop shows");
            QVERIFY2(!QApplication::overrideCursor(), where + " the cursor is overridden");
        }
        if (step.contains("picture")) {
            // QImage's comparison also covers size and format, hence the conversion to the RGB32
            // that Wanted returns.
            const QImage shown = form->Bild->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(shown == Wanted(step["picture"].toObject()), where + " the picture is not the run's");
        }
        if (step.contains("saved")) {
            // A file that is absent or unreadable loads as a null image, which differs from the
            // expected picture and so fails here.
            const QImage saved = QImage(SavedFile()).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(saved == Wanted(step["saved"].toObject()), where + " the saved file holds another picture");
        }
        if (step.contains("copied")) {
            const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(copied == Wanted(step["copied"].toObject()), where + " the clipboard holds another picture");
        }
        if (step.contains("menu"))
            CheckMenu(step["menu"].toString(), step["entries"].toArray(), where);
        if (step.contains("ended"))
            QVERIFY2(form->isVisible() != step["ended"].toBool(),
                     where + (form->isVisible() ? " the window is still open" : " the window closed"));
    }

    // The run's picture as the box shows it now, drawn at the box's size or at the
    // size it had in the window of an earlier resize.
    QImage Wanted(const QJsonObject& run) const
    {
        // Without "in" the run is drawn for the present box. With it, a picture drawn for 300x200
        // and shown in a box of 400x150 loses its lowest 50 rows and gets 100 columns of
        // background on the right.
        const QSize box = form->Bild->size();
        if (!run.contains("in"))
            return Expected(run, box);
        const QString in = Key(run["in"].toArray());
        if (!boxes.contains(in))
            qFatal("window-cases.json: no resize to %s before", qPrintable(in));
        return InBox(Expected(run, boxes[in]), box, form->Bild->palette().color(QPalette::Window));
    }

    QString SavedFile() const { return scratch.filePath("saved.png"); }

    // Act stores and Wanted looks up through this one spelling: [800, 600] gives "800x600".
    static QString Key(const QJsonArray& size) { return QString("%1x%2").arg(size[0].toInt()).arg(size[1].toInt()); }

    void CheckMenu(const QString& expected, const QJsonArray& entries, const QByteArray& where)
    {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The parent tells the menus apart: one owned by the paint box is the picture's, and any
        // other counts as a field's.
        const QString open = !popup ? "none" : popup->parent() == form->Bild ? "picture" : "field";
        QVERIFY2(open == expected, where + " the menu open is " + open.toUtf8());
        if (open == "field") {
            // Qt's own menu of the field, in German like the rest of the window.
            QStringList texts;
            // Drops the shortcut after the tab and the mnemonic mark, so "&Kopieren\tCtrl+C"
            // becomes "Kopieren".
            for (QAction* a : popup->actions())
                texts << a->text().section('\t', 0, 0).remove('&');
            QVERIFY2(texts.contains("Kopieren") && texts.contains("Alles auswählen"), qPrintable(texts.join(", ")));
        }
        if (entries.isEmpty())
            return;
        // The comparison covers number and order as well as state, and separators count because
        // they are actions too. "entries" belongs only in a step that expects an open menu, since
        // popup is null otherwise.
        QJsonArray enabled;
        for (QAction* action : popup->actions())
            enabled << action->isEnabled();
        QVERIFY2(enabled == entries, where + " the entries' states are " + QJsonDocument(enabled).toJson(QJsonDocument::Compact));
    }

    // A member rather than a local of windowCase(), so the helpers can reach it and cleanup() can
    // destroy it after an early return.
    std::unique_ptr<TfrmMain> form;
    // The paint box's size after each resize of the case, by the window's size.
    QHash<QString, QSize> boxes;
    const QTemporaryDir scratch;
};

KOLBRIN_TEST_MAIN(WindowCasesTest)
#include "WindowCasesTest.moc"
