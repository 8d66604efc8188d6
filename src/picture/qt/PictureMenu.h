#pragma once

#include "Form.h"
#include "Label.h"
#include "PaintBox.h"
#include "PictureCommands.h"
#include "PictureMenuBase.h"

#include <QMenu>

#include <map>

class QAction;

// The picture's menu on Qt (PictureCommands says what it does) for a paint box,
// opened where the box asks for its menu: a QMenu of the commands' entries, their
// keys as window-wide shortcuts, and the desktop's file dialog, clipboard and
// status line. The QMenu belongs to the paint box.
class PictureMenu : public QObject, private PictureMenuBase<TPaintBox, TForm> {
    Q_OBJECT

public:
    explicit PictureMenu(TPaintBox& picture);

    using PictureMenuBase::SetFacts;

private:
    void FactsChanged() override;

    TForm* Window() const override;
    std::filesystem::path PicturesFolder() const override;
    std::filesystem::path HomeFolder() const override;
    std::filesystem::path AskSaveFile(const std::string& title, const std::filesystem::path& folder,
                                      const std::string& name) override;
    void PutOnClipboard(const PixelSurface& picture, const PictureFacts& facts) override;
    std::unique_ptr<ProgressWindow> ShowProgress(const std::string& title, const std::string& text) override;

    QMenu* menu_;
    std::map<PictureCommand, QAction*> actions_;
};
