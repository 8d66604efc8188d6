/*
 * Offers a picture widget's pixels for copying and saving through two menu actions. SetFacts must
 * come first, since it enables both actions and supplies the suggested file name. Copy and SaveAs
 * each grab the widget anew through Shown, so no image is kept between calls; SaveAs passes the
 * pixels to saving_, whose status text comes back through Report.
 */
#include "PictureMenu.h"

#include "Application.h"
#include "Form.h"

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
    // The shortcut needs a widget of the picture's window to belong to; the menu is a popup window
    // of its own and mostly closed.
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
    // Goes through UTF-16, so that a folder name with letters outside ASCII does not depend on the
    // narrow encoding.
    const auto path = [](const QString& folder) { return std::filesystem::path(folder.toStdU16String()); };
    const std::filesystem::path folder =
        saving_.StartFolder(path(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)), path(QDir::homePath()));
    QFileDialog dialog(picture_->window(), "Bild speichern unter",
                       QDir(QString::fromStdU16String(folder.u16string())).filePath(QString::fromStdString(facts_.FileName)),
                       "PNG-Bild (*.png)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("png");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The picture is grabbed only after the dialog has closed, so the file holds what the widget
    // shows then, not what it showed when the dialog opened.
    const QString chosen = dialog.selectedFiles().front();

    // The picture's pixels as the toolkit-free encoder takes them: Qt's RGB32 is
    // the canvas's 0xFFRRGGBB.
    const QImage shown = Shown();
    PixelSurface pixels(shown.width(), shown.height(), 0);
    for (int y = 0; y < shown.height(); ++y)
        std::memcpy(pixels.Row(y), shown.constScanLine(y), std::size_t(shown.width()) * sizeof(PixelSurface::Pixel));
    saving_.Save(pixels, facts_, path(QFileInfo(chosen).absoluteFilePath()),
                 [this](const std::string& status) { Report(status); });
}

void PictureMenu::Report(const std::string& status)
{
    // In a window that is not a TForm the status is dropped.
    if (auto* form = qobject_cast<TForm*>(picture_->window()))
        form->ShowStatus(status);
}
