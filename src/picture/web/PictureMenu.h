#pragma once

#include "Form.h"
#include "Label.h"
#include "PageSave.h"
#include "PaintBox.h"
#include "PictureCommands.h"
#include "PictureMenuBase.h"

// The picture's menu in the browser (PictureCommands says what it does) for a
// paint box, opened where the box asks for its menu, its keys the form's
// shortcuts: the page's menu #BildMenu, downloads for saves (PageDownload), the
// browser's asynchronous clipboard, and the page's progress dialog (PageProgress).
// A whole triangle's save runs in turns from the page's event loop (PageJobs);
// when the page goes meanwhile (closed or loaded anew), the save is cancelled.
// The page has one entry more, "Link kopieren", which copies the address of the
// last finished run's picture (PageLink.h) as text; it is enabled once a run has
// finished and, as every entry, disabled while a whole triangle is saved. After
// each finished run the page's address is that link.
class PictureMenu : private PictureMenuBase<TPaintBox, TForm> {
public:
    explicit PictureMenu(TPaintBox& picture);
    ~PictureMenu() override;
    PictureMenu(const PictureMenu&) = delete;
    PictureMenu& operator=(const PictureMenu&) = delete;

    // What the picture now shows; a finished run's link becomes the address.
    void SetFacts(const PictureFacts& facts);

    // What the page calls: a command chosen, a turn of the save, the page going,
    // or the clipboard refused a copy. Null once the menu is gone.
    static PictureMenu* FromHandle(std::uintptr_t handle);
    using PictureMenuBase::Run;
    // A command of the page's menu: one of PictureCommand's, or CopyLink.
    void Choose(int command);
    bool Step();
    void PageGoes();
    void CopyRefused();

    static constexpr const char* CopyRefusedStatus = "Nicht kopiert: Zwischenablage nicht erlaubt.";
    static constexpr const char* NoClipboardStatus = "Nicht kopiert: Browser ohne Zwischenablage.";
    // The page's own entry's command, apart from PictureCommand's numbers.
    static constexpr int CopyLink = 100;

private:
    void Popup(int x, int y);
    std::vector<PictureMenuEntry> Entries() const;
    void CopyLinkText();
    std::uintptr_t Handle() const { return reinterpret_cast<std::uintptr_t>(this); }

    TForm* Window() const override;
    std::filesystem::path PicturesFolder() const override;
    std::filesystem::path HomeFolder() const override;
    std::filesystem::path AskSaveFile(const std::string& title, const std::filesystem::path& folder,
                                      const std::string& name) override;
    void PutOnClipboard(const PixelSurface& picture, const PictureFacts& facts) override;
    std::unique_ptr<ProgressWindow> ShowProgress(const std::string& title, const std::string& text) override;
    std::unique_ptr<SaveTarget> OpenSave(const std::filesystem::path& file) override;
    void Drive(std::unique_ptr<PictureJob> job) override;

    PageJobs jobs_{[this] { return Now(); }};
    std::optional<RunParameters> lastRun_; // the last finished run, whose link the entry copies
};
