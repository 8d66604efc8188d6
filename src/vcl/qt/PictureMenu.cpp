#include "PictureMenu.h"

#include "Application.h"
#include "Form.h"
#include "PaintBox.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>

PictureMenu::PictureMenu(TPaintBox* picture)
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

void PictureMenu::Copy()
{
    // Qt's RGB32 is the canvas's 0xFFRRGGBB; the clipboard keeps a copy of its own.
    const PixelSurface shown = picture_->Shown();
    QGuiApplication::clipboard()->setImage(QImage(reinterpret_cast<const uchar*>(shown.Data()), shown.Width(),
                                                  shown.Height(), shown.Width() * int(sizeof(PixelSurface::Pixel)),
                                                  QImage::Format_RGB32)
                                               .copy());
}

void PictureMenu::SaveAs()
{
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
    const QString chosen = dialog.selectedFiles().front();

    saving_.Save(picture_->Shown(), facts_, path(QFileInfo(chosen).absoluteFilePath()),
                 [this](const std::string& status) { Report(status); });
}

void PictureMenu::Report(const std::string& status)
{
    if (auto* form = qobject_cast<TForm*>(picture_->window()))
        form->ShowStatus(status);
}
