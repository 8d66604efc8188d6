#pragma once

#include "Form.h"
#include "Label.h"
#include "PageCommands.h"
#include "PaintBox.h"
#include "PictureCommands.h"
#include "PictureMenuBase.h"

// The picture's menu in the browser (PictureCommands says what it does) for a
// paint box, opened where the box asks for its menu, its keys the form's
// shortcuts: the page's menu #BildMenu, downloads for saves (PageCommands), the
// browser's asynchronous clipboard, and the page's progress dialog, with which a
// long save lets the page repaint (PageProgress).
class PictureMenu : private PictureMenuBase<TPaintBox, TForm> {
public:
    explicit PictureMenu(TPaintBox& picture);
    ~PictureMenu() override;
    PictureMenu(const PictureMenu&) = delete;
    PictureMenu& operator=(const PictureMenu&) = delete;

    // What the picture now shows.
    void SetFacts(const PictureFacts& facts) { commands_.SetFacts(facts); }

    // What the page calls: a command chosen, or the clipboard refused a copy.
    // Null once the menu is gone.
    static PictureMenu* FromHandle(std::uintptr_t handle);
    void Run(PictureCommand command);
    void CopyRefused();

    // The folder of the in-memory file system that saves write into.
    static constexpr const char* DownloadFolder = "/downloads";
    static constexpr const char* CopyRefusedStatus = "Nicht kopiert: Zwischenablage nicht erlaubt.";
    static constexpr const char* NoClipboardStatus = "Nicht kopiert: Browser ohne Zwischenablage.";

private:
    void Popup(int x, int y);
    bool HandleKey(char key, bool shift);
    std::uintptr_t Handle() const { return reinterpret_cast<std::uintptr_t>(this); }

    TForm* Window() const override;
    std::filesystem::path PicturesFolder() const override;
    std::filesystem::path HomeFolder() const override;
    std::filesystem::path AskSaveFile(const std::string& title, const std::filesystem::path& folder,
                                      const std::string& name) override;
    void PutOnClipboard(const PixelSurface& picture, const PictureFacts& facts) override;
    std::unique_ptr<ProgressWindow> ShowProgress(const std::string& title, const std::string& text) override;

    PictureCommands commands_{*this};
    PageCommands page_;
};
