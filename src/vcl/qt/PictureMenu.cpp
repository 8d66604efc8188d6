#include "PictureMenu.h"

#include "Application.h"
#include "Form.h"
#include "PngFile.h"
#include "SafeWrite.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstring>

PictureMenu::PictureMenu(QWidget* picture)
    : QObject(picture)
    , picture_(picture)
    , menu_(new QMenu(picture))
    , copy_(menu_->addAction("Bild &kopieren"))
    , save_(menu_->addAction("Bild &speichern unter …"))
{
    menu_->setAccessibleName("Bild");
    copy_->setEnabled(false);
    save_->setEnabled(false);
    // Ctrl+S wherever the focus is in the picture's window: no field takes it.
    save_->setShortcut(QKeySequence::Save);
    save_->setShortcutContext(Qt::WindowShortcut);
    picture_->addAction(save_);
    connect(copy_, &QAction::triggered, this, [this] { CallEventHandler([this] { Copy(); }); });
    connect(save_, &QAction::triggered, this, [this] { CallEventHandler([this] { SaveAs(); }); });
}

void PictureMenu::SetFacts(const PictureFacts& facts)
{
    facts_ = facts;
    copy_->setEnabled(true);
    save_->setEnabled(true);
}

QImage PictureMenu::Shown() const
{
    // Painted afresh, in device pixels, exactly as on the screen.
    return picture_->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void PictureMenu::Copy()
{
    QGuiApplication::clipboard()->setImage(Shown());
}

void PictureMenu::SaveAs()
{
    QString folder = lastFolder_;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (!QDir(folder).exists())
            folder = QDir::homePath();
    }
    QFileDialog dialog(picture_->window(), "Bild speichern unter", QDir(folder).filePath(QString::fromStdString(facts_.FileName)),
                       "PNG-Bild (*.png)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("png");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().front();

    // The picture's pixels as the toolkit-free encoder takes them: Qt's RGB32 is
    // the canvas's 0xFFRRGGBB.
    const QImage shown = Shown();
    PixelSurface pixels(shown.width(), shown.height(), 0);
    for (int y = 0; y < shown.height(); ++y)
        std::memcpy(pixels.Row(y), shown.constScanLine(y), std::size_t(shown.width()) * sizeof(PixelSurface::Pixel));
    const std::vector<std::uint8_t> png = EncodePng(pixels, {{"Title", facts_.Title}, {"Software", facts_.Software}});
    try {
        WriteFileSafely(std::filesystem::path(chosen.toStdU16String()), png);
    } catch (const EWriteError& e) {
        Report("Bild nicht gespeichert: " + QString::fromStdString(e.Reason()) + ".");
        throw;
    }
    lastFolder_ = QFileInfo(chosen).absolutePath();
    Report("Bild gespeichert als „" + QFileInfo(chosen).fileName() + "“.");
}

void PictureMenu::Report(const QString& status)
{
    if (auto* form = qobject_cast<TForm*>(picture_->window()))
        form->ShowStatus(status);
}
