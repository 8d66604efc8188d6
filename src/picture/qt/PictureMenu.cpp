/*
 * Puts the picture's commands on Qt. The constructor turns each command entry into a QAction that
 * calls Run, and keeps it in actions_ by its command, so that FactsChanged can later switch it on
 * or off without rebuilding the menu. The other overrides answer what the shared base asks of a
 * desktop: the window, the starting folders, a file name, the clipboard and a progress window.
 * Paths cross between Qt and std::filesystem as UTF-16, so file names with umlauts do not depend
 * on a narrow encoding.
 */
#include "PictureMenu.h"

#include "Form.h"
#include "Label.h"
#include "PaintBox.h"
#include "StatusLine.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QStandardPaths>

namespace {

std::filesystem::path Path(const QString& path)
{
    return path.isEmpty() ? std::filesystem::path() : std::filesystem::path(path.toStdU16String());
}

QString FromPath(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

// Qt's own progress dialog, modal to the picture's window, which it keeps
// repainting while it is advanced.
class ProgressDialog : public ProgressWindow {
public:
    ProgressDialog(QWidget* window, const std::string& title, const std::string& text)
        : dialog_(QString::fromStdString(text), "Abbrechen", 0, Steps, window)
    {
        dialog_.setWindowTitle(QString::fromStdString(title));
        dialog_.setWindowModality(Qt::WindowModal);
        // At its maximum a QProgressDialog would otherwise reset and hide itself. With both off it
        // stays up until this object is destroyed, even after Advance(1).
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        // No waiting time before the dialog appears; Qt would otherwise hold it back for a few
        // seconds and show it only for long work.
        dialog_.setMinimumDuration(0);
        dialog_.setValue(0);
    }

    bool Advance(double fraction) override
    {
        // Cut down to whole thousandths: 0.5 gives 500, 0.9996 gives 999, and only 1 reaches 1000.
        dialog_.setValue(int(fraction * Steps));
        // The work runs on the same thread as the window, so a click on "Abbrechen" is noticed
        // only if events are handled here, before the question below.
        QCoreApplication::processEvents();
        return !dialog_.wasCanceled();
    }

private:
    static constexpr int Steps = 1000;
    QProgressDialog dialog_;
};

} // namespace

PictureMenu::PictureMenu(TPaintBox& picture)
    : PictureMenuBase(picture)
    , menu_(new QMenu(&picture))
{
    menu_->setAccessibleName("Bild");
    for (const PictureMenuEntry& entry : Commands().Entries()) {
        QAction* action = menu_->addAction(QString::fromStdString(entry.Text));
        if (entry.Key) {
            // Wherever the focus is in the picture's window: no field takes these.
            Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
            if (entry.Shift)
                modifiers |= Qt::ShiftModifier;
            action->setShortcut(QKeySequence(QKeyCombination(modifiers, Qt::Key(entry.Key))));
            action->setShortcutContext(Qt::WindowShortcut);
            // Qt finds a shortcut through the widgets that hold its action. The menu is a popup of
            // its own, so the paint box holds the action too, which ties the key to the picture's
            // window.
            Picture().addAction(action);
        }
        // Copied for the lambda, which outlives `entry`.
        const PictureCommand command = entry.Command;
        connect(action, &QAction::triggered, this, [this, command] { Run(command); });
        actions_[command] = action;
    }
    connect(&Picture(), &TPaintBox::OnContextPopup, this, [this](TObject*, TPoint at) { menu_->popup({at.X, at.Y}); });
    // Sets the first enabled states. It has to come after the loop, since FactsChanged looks up
    // every entry with at(), which throws for a command without an action.
    FactsChanged();
}

void PictureMenu::FactsChanged()
{
    for (const PictureMenuEntry& entry : Commands().Entries())
        actions_.at(entry.Command)->setEnabled(entry.Enabled);
}

TForm* PictureMenu::Window() const
{
    // Null when the picture's top-level widget is not a TForm.
    return qobject_cast<TForm*>(Picture().window());
}

std::filesystem::path PictureMenu::PicturesFolder() const
{
    // Qt gives an empty string when it knows no such place; Path makes that an empty path.
    return Path(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

std::filesystem::path PictureMenu::HomeFolder() const
{
    return Path(QDir::homePath());
}

std::filesystem::path PictureMenu::AskSaveFile(const std::string& title, const std::filesystem::path& folder,
                                               const std::string& name)
{
    QFileDialog dialog(Picture().window(), QString::fromStdString(title),
                       QDir(FromPath(folder)).filePath(QString::fromStdString(name)), "PNG-Bild (*.png)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("png");
    // An empty path stands for a cancelled dialog as well as for one accepted without a file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return Path(QFileInfo(dialog.selectedFiles().front()).absoluteFilePath());
}

void PictureMenu::PutOnClipboard(const PixelSurface& picture, const PictureFacts&)
{
    // Qt's RGB32 is the canvas's 0xFFRRGGBB. Qt offers the image in every format
    // the desktop asks for, PNG among them; the clipboard keeps a copy of its own.
    const QImage image(reinterpret_cast<const uchar*>(picture.Data()), picture.Width(), picture.Height(),
                       picture.Width() * int(sizeof(PixelSurface::Pixel)), QImage::Format_RGB32);
    // `image` only refers to the surface's pixels. The deep copy owns its own, so the clipboard
    // does not depend on how long `picture` lives.
    QGuiApplication::clipboard()->setImage(image.copy());
}

std::unique_ptr<ProgressWindow> PictureMenu::ShowProgress(const std::string& title, const std::string& text)
{
    return std::make_unique<ProgressDialog>(Picture().window(), title, text);
}
