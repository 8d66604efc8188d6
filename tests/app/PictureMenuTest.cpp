// The picture's menu on the real window (which menu opens where, and when its
// entries can be chosen, are shared cases in tests/lib/window-cases.json): its
// names; saving through the file dialog into a PNG that an independent reader
// decodes to exactly the pixels shown; the failures that keep everything; the
// clipboard.

#include "FileDialogCatcher.h"
#include "MainWindowFixture.h"
#include "ModalCatcher.h"
#include "SafeWrite.h"
#include "SaveStatus.h"
#include "StatusLine.h"
#include "TestMain.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>

namespace {

// What the picture shows, in device pixels.
QImage Shown(TPaintBox* box)
{
    return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The canvas, which the paint box shows one to one in device pixels.
QImage CanvasOf(TPaintBox* box)
{
    const PixelSurface& canvas = box->Canvas().Surface();
    return QImage(reinterpret_cast<const uchar*>(canvas.Data()), canvas.Width(), canvas.Height(),
                  canvas.Width() * int(sizeof(PixelSurface::Pixel)), QImage::Format_RGB32)
        .copy();
}

struct Decoded {
    QImage image;
    QStringList texts;
};

// The PNG file as Python's zlib reads it (tests/lib/png-decode.py).
Decoded Decode(const QString& png)
{
    const QTemporaryDir scratch;
    QProcess reader;
    reader.start("python3", {KOLBRIN_PNG_DECODE, png, scratch.filePath("out.ppm")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        qWarning("png-decode.py: %s", reader.readAllStandardError().constData());
    return {QImage(scratch.filePath("out.ppm")).convertToFormat(QImage::Format_RGB32),
            QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)};
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString AccessibleName(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

class PictureMenuTest : public QObject {
    Q_OBJECT

private slots:
    // A home of the test's own, so that the pictures folder is known and empty.
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir(home.path()).mkpath("Pictures"));
    }

    void init() { form = ShowMainWindow(); }

    void cleanup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        form.reset();
        QDir(home.filePath("Pictures")).removeRecursively();
        QDir(home.path()).mkpath("Pictures");
    }

    // Which entries can be chosen when is a shared case (tests/lib/window-cases.json);
    // here that their keys open no dialog before a run has drawn.
    void savingOpensNoDialogBeforeARun()
    {
        QCOMPARE(SaveAs([](QFileDialog& d) { d.reject(); }).size(), std::size_t(0));
        QCOMPARE(SaveAs([](QFileDialog& d) { d.reject(); }, Qt::ShiftModifier).size(), std::size_t(0));
    }

    void menuAndEntriesHaveNames()
    {
        RightClick(form->Bild);
        QMenu* menu = PictureMenu();
        QVERIFY(menu);
        QCOMPARE(AccessibleName(menu), QString("Bild"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(iface->childCount(), 3);
        QCOMPARE(iface->child(0)->text(QAccessible::Name), QString("Bild kopieren"));
        QCOMPARE(iface->child(1)->text(QAccessible::Name), QString("Bild speichern unter …"));
        QCOMPARE(iface->child(2)->text(QAccessible::Name), QString("Ganzes Dreieck speichern …"));
    }

    // Ctrl+S from a field, the dialog's offer taken as it is.
    void savesExactlyThePixelsShownWithWhatTheyShow()
    {
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        const QImage shown = Shown(form->Bild);
        form->txtModul->setFocus(Qt::TabFocusReason);
        const auto offers = SaveAs(FileDialogCatcher::Save);

        QCOMPARE(offers.size(), std::size_t(1));
        const FileDialogCatcher::Offer& offer = offers.front();
        const QString saved = home.filePath("Pictures/Pascal-Dreieck 100 Zeilen Teiler 14.png");
        QCOMPARE(offer.title, QString("Bild speichern unter"));
        QCOMPARE(offer.file, saved);
        QCOMPARE(offer.mode, QFileDialog::AcceptSave);
        QCOMPARE(offer.filters, QStringList{"PNG-Bild (*.png)"});
        QCOMPARE(QString(offer.saveButton).remove('&'), QString("Speichern"));

        const Decoded file = Decode(saved);
        QCOMPARE(file.image.size(), (QSizeF(form->Bild->size()) * form->devicePixelRatioF()).toSize());
        QVERIFY(file.image == CanvasOf(form->Bild));
        QVERIFY(file.image == shown);
        QCOMPARE(file.texts, (QStringList{"Title=Pascal'sches Dreieck: 100 Zeilen, durch 14 teilbare Zahlen markiert",
                                          "Software=Kolbrin 1.0"}));
        // Nothing else is left in the folder, no temporary file either.
        QCOMPARE(QDir(home.filePath("Pictures")).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(saved).fileName()});

        // The name shortened in its middle, to keep to the message line's two lines.
        const QString status = form->lblMsg->text();
        QVERIFY2(status.startsWith("Bild gespeichert als „Pascal-Dreieck 10") && status.contains("…")
                     && status.endsWith(" Teiler 14.png“."),
                 qPrintable(status));
        QCOMPARE(AccessibleName(form->lblMsg), status);
        QCOMPARE(QApplication::focusWidget(), form->txtModul);
    }

    // The next save starts in the last folder used, named after the picture now shown.
    void laterSavesStartInTheLastFolder()
    {
        const QString other = home.filePath("Andere");
        QVERIFY(QDir(home.path()).mkpath("Andere"));
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        SaveAs([&](QFileDialog& d) {
            FileDialogCatcher::Type(d, other + "/Erstes.png");
            FileDialogCatcher::Save(d);
        });
        QVERIFY(QFile::exists(other + "/Erstes.png"));

        form->txtZeilen->setText("1");
        form->txtModul->setText("-7");
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        const auto offers = SaveAs([](QFileDialog& d) { d.reject(); });
        QCOMPARE(offers.size(), std::size_t(1));
        QCOMPARE(offers.front().file, other + "/Pascal-Dreieck 1 Zeile Teiler -7.png");
    }

    // The folder is removed between choosing and writing; every other failure
    // takes the same way (picture_file_tests makes them for real).
    void failedSaveSaysWhyAndKeepsEverything()
    {
        const QString reason = "Den Ordner gibt es nicht";
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        // Under another name than the one offered, which Qt's dialog would select.
        const QString earlier = home.filePath("Pictures/Früher.png");
        SaveAs([&](QFileDialog& d) {
            FileDialogCatcher::Type(d, earlier);
            FileDialogCatcher::Save(d);
        });
        const QByteArray earlierBytes = Bytes(earlier);
        QVERIFY(!earlierBytes.isEmpty());
        const QImage shown = Shown(form->Bild);

        const QString folder = home.filePath("Weg");
        const QString target = folder + "/Bild.png";
        QVERIFY(QDir(home.path()).mkpath("Weg"));
        ModalCatcher boxes;
        const auto offers = SaveAs([&](QFileDialog& d) {
            FileDialogCatcher::Type(d, target);
            QDir(folder).removeRecursively();
            FileDialogCatcher::Save(d);
        });

        QCOMPARE(offers.size(), std::size_t(1));
        QCOMPARE(boxes.boxes.size(), std::size_t(1));
        const ModalCatcher::Box& box = boxes.boxes.front();
        QCOMPARE(box.caption, QString("Vevedede"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, "Die Datei „" + target + "“ konnte nicht geschrieben werden: " + reason + ".");
        const QString status = "Bild nicht gespeichert: " + reason + ".";
        QCOMPARE(form->lblMsg->text(), status);
        QCOMPARE(AccessibleName(form->lblMsg), status);

        QVERIFY(!QFile::exists(target));
        QCOMPARE(Bytes(earlier), earlierBytes);
        QCOMPARE(QDir(home.filePath("Pictures")).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(earlier).fileName()});
        QVERIFY(Shown(form->Bild) == shown);
        // The window goes on.
        QVERIFY(form->btnGo->isEnabled() && form->btnClose->isEnabled());
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        QCOMPARE(form->lblMsg->text(), QString("Neue Werte eingeben und ab geht die Post..."));
    }

    // Through the menu, with its access key; Ctrl+C in a field still copies the text.
    void copyPutsTheShownPixelsOnTheClipboard()
    {
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        QGuiApplication::clipboard()->clear();
        RightClick(form->Bild);
        QVERIFY(PictureMenu());
        QTest::keyClick(PictureMenu(), Qt::Key_K);
        QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
        const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QVERIFY(copied == Shown(form->Bild));
        QVERIFY(copied == CanvasOf(form->Bild));

        Press(*form, Qt::Key_Z, Qt::AltModifier);
        Press(*form, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("100"));
    }

    // Ctrl+Shift+S: the run's triangle at its own size, whatever the window shows.
    void savesTheWholeTriangle()
    {
        form->txtZeilen->setText("300");
        form->txtPSize->setText("3");
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        const auto offers = SaveAs(FileDialogCatcher::Save, Qt::ShiftModifier);

        QCOMPARE(offers.size(), std::size_t(1));
        QCOMPARE(offers.front().title, QString("Ganzes Dreieck speichern unter"));
        const QString saved = home.filePath("Pictures/Pascal-Dreieck 300 Zeilen Teiler 14 ganz.png");
        QCOMPARE(offers.front().file, saved);
        // 300 pitches of 4 and half a pitch wide, 300 pitches high: more than the window shows.
        QCOMPARE(Decode(saved).image.size(), QSize(1202, 1200));
        const QString status = form->lblMsg->text();
        QVERIFY2(status.startsWith("Ganzes Dreieck gespeichert als „Pascal-") && status.endsWith(" ganz.png“."),
                 qPrintable(status));
    }

    void refusesTooLargeATriangleBeforeTheDialog()
    {
        form->txtZeilen->setText("1335");
        form->txtPSize->setText("24");
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        QCOMPARE(SaveAs(FileDialogCatcher::Save, Qt::ShiftModifier).size(), std::size_t(0));
        QCOMPARE(form->lblMsg->text(), QString("Zu groß: Bei 1335 Zeilen passt höchstens Größe 23."));
        QCOMPARE(QDir(home.filePath("Pictures")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The largest triangle takes seconds: its progress shows, and cancelling it
    // leaves no file and no temporary file behind.
    void cancellingALongSaveLeavesNothing()
    {
        form->txtZeilen->setText("1335");
        form->txtPSize->setText("23");
        QTest::mouseClick(form->btnGo, Qt::LeftButton);
        QString title, label, button;
        QTimer canceller;
        canceller.setInterval(10);
        connect(&canceller, &QTimer::timeout, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!progress || !title.isEmpty())
                return;
            title = progress->windowTitle();
            label = progress->labelText();
            if (auto* cancel = progress->findChild<QPushButton*>())
                button = cancel->text();
            progress->cancel();
        });
        canceller.start();
        SaveAs(FileDialogCatcher::Save, Qt::ShiftModifier);

        QCOMPARE(title, QString("Speichern"));
        QCOMPARE(label, QString("Das ganze Dreieck wird gespeichert …"));
        QCOMPARE(button, QString("Abbrechen"));
        QCOMPARE(form->lblMsg->text(), QString("Speichern abgebrochen, nichts geschrieben."));
        QCOMPARE(QDir(home.filePath("Pictures")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Whatever the program writes into the message line keeps to its first two
    // lines, above the maker's notice, measured on the rendered label: the texts
    // of a run, a save's longest names and every reason a save fails.
    void messagesKeepAboveTheNotice_data()
    {
        QTest::addColumn<QString>("fields"); // rows, divisor, size; empty: a save
        QTest::addColumn<QString>("name");   // the file a save writes, or a failure's reason
        QTest::newRow("accepted") << "100 14 5" << QString();
        QTest::newRow("negative rows") << "-1 14 5" << QString();
        QTest::newRow("too many rows") << "99999 14 5" << QString();
        QTest::newRow("size too small") << "100 14 0" << QString();
        QTest::newRow("whole triangle refused") << "1335 14 24" << "whole";
        QTest::newRow("whole triangle cancelled") << QString() << "reason:" + QString(PictureCommands::Cancelled);
        QTest::newRow("default name") << QString() << "Pascal-Dreieck 1335 Zeilen Teiler -2147483648.png";
        QTest::newRow("longest name, words") << QString() << QString("Ein Bild ").repeated(27) + "Ende.png";
        QTest::newRow("longest name, one word") << QString() << QString("W").repeated(251) + ".png";
        QTest::newRow("longest name, umlauts") << QString() << QString("Ä").repeated(125) + ".png";
        for (const auto error : {std::errc::no_such_file_or_directory, std::errc::not_a_directory,
                                 std::errc::permission_denied, std::errc::read_only_file_system,
                                 std::errc::no_space_on_device, std::errc::filename_too_long, std::errc::file_too_large,
                                 std::errc::is_a_directory, std::errc::invalid_argument, std::errc::io_error,
                                 std::errc::too_many_files_open}) {
            // "There is no such folder" needs one that is missing.
            const QString folder = error == std::errc::no_such_file_or_directory ? "Weg" : "Pictures";
            const std::string reason =
                EWriteError(home.filePath(folder + "/x.png").toStdString(), std::make_error_code(error)).Reason();
            QTest::newRow(("reason " + reason).c_str()) << QString() << "reason:" + QString::fromStdString(reason);
        }
    }

    void messagesKeepAboveTheNotice()
    {
        QFETCH(QString, fields);
        QFETCH(QString, name);
        if (!fields.isEmpty()) {
            const QStringList values = fields.split(' ');
            form->txtZeilen->setText(values[0]);
            form->txtModul->setText(values[1]);
            form->txtPSize->setText(values[2]);
            QTest::mouseClick(form->btnGo, Qt::LeftButton);
            if (name == "whole")
                SaveAs(FileDialogCatcher::Save, Qt::ShiftModifier);
        } else if (name.startsWith("reason:")) {
            const auto fits = [&](const std::string& text) {
                return form->lblMsg->Fits(text, StatusLineLines);
            };
            form->ShowStatus(NotSavedStatus(name.mid(7).toStdString(), fits));
        } else {
            QTest::mouseClick(form->btnGo, Qt::LeftButton);
            SaveAs([&](QFileDialog& d) {
                FileDialogCatcher::Type(d, home.filePath("Pictures/" + name));
                FileDialogCatcher::Save(d);
            });
            QVERIFY(QFile::exists(home.filePath("Pictures/" + name)));
            const QString status = form->lblMsg->text();
            QVERIFY2(status.startsWith("Bild gespeichert als „" + name.left(4)) && status.endsWith(name.right(4) + "“."),
                     qPrintable(status));
        }
        QVERIFY(!form->lblMsg->text().isEmpty());

        // The label alone, on its own ground: the lowest row with ink.
        const QImage label = form->lblMsg->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb ground = form->palette().color(QPalette::Window).rgb();
        int lowest = -1;
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x)
                if (label.pixel(x, y) != ground)
                    lowest = y;
        const int notice = qRound((form->lblMorvane->y() - form->lblMsg->y()) * form->devicePixelRatioF());
        QVERIFY2(lowest >= 0 && lowest < notice,
                 qPrintable(QString("%1: ink down to row %2, the notice starts at %3").arg(form->lblMsg->text()).arg(lowest).arg(notice)));
    }

private:
    QMenu* PictureMenu() const
    {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return popup && popup->parent() == form->Bild ? popup : nullptr;
    }

    // Ctrl+S, or with `more` Ctrl+Shift+S, the dialog answered by `answer`. Afterwards the window is
    // active again, as the window manager makes it once the dialog has gone.
    std::vector<FileDialogCatcher::Offer> SaveAs(std::function<void(QFileDialog&)> answer,
                                                 Qt::KeyboardModifiers more = Qt::NoModifier)
    {
        FileDialogCatcher dialogs(std::move(answer));
        Press(*form, Qt::Key_S, Qt::ControlModifier | more);
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the window did not become active again");
        return dialogs.offers;
    }

    // Opens the context menu the way Qt does on Linux: on the press.
    void RightClick(QWidget* widget)
    {
        const QPoint at = widget->mapTo(form.get(), widget->rect().center());
        QTest::mousePress(form->windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(form->windowHandle(), Qt::RightButton, {}, at);
    }

    QTemporaryDir home;
    std::unique_ptr<TfrmMain> form;
};

KOLBRIN_TEST_MAIN(PictureMenuTest)
#include "PictureMenuTest.moc"
