#include "PictureMenu.h"

#include "EventHandler.h"
#include "PageJs.h"
#include "PageProgress.h"
#include "PngFile.h"

#include <emscripten.h>

#include <set>

namespace {

// The menus alive, which the page's handles may name.
std::set<PictureMenu*>& Live()
{
    static std::set<PictureMenu*> live;
    return live;
}

} // namespace

PictureMenu::PictureMenu(TPaintBox& picture)
    : PictureMenuBase(picture)
    , page_(commands_, DownloadFolder,
            {[](const std::string& name, const std::vector<std::uint8_t>& bytes) {
                 kolbrin_download(name.c_str(), bytes.data(), bytes.size());
             }})
{
    kolbrin_menu_init();
    Live().insert(this);
    Picture().OnContextPopup = [this](TObject*, TPoint at) { Popup(at.X, at.Y); };
    Window()->OnShortCut = [this](char key, bool shift) { return HandleKey(key, shift); };
}

PictureMenu::~PictureMenu()
{
    Live().erase(this);
    Picture().OnContextPopup = nullptr;
    Window()->OnShortCut = nullptr;
}

PictureMenu* PictureMenu::FromHandle(std::uintptr_t handle)
{
    const auto found = Live().find(reinterpret_cast<PictureMenu*>(handle));
    return found == Live().end() ? nullptr : *found;
}

TForm* PictureMenu::Window() const
{
    return dynamic_cast<TForm*>(&Picture().TopLevel());
}

void PictureMenu::Popup(int x, int y)
{
    std::string entries;
    for (const PictureMenuEntry& entry : commands_.Entries()) {
        if (!entries.empty())
            entries += '\n';
        entries += entry.Enabled ? '1' : '0';
        entries += char('0' + int(entry.Command));
        entries += entry.Text + '\t';
        if (entry.Key)
            entries += std::string(entry.Shift ? "Strg+Umschalt+" : "Strg+") + entry.Key;
    }
    kolbrin_menu_open(Handle(), x, y, entries.c_str());
}

bool PictureMenu::HandleKey(char key, bool shift)
{
    const std::optional<PictureCommand> command = commands_.CommandForKey(key, shift);
    if (command)
        kolbrin_run_later(Handle(), int(*command));
    return command.has_value();
}

void PictureMenu::Run(PictureCommand command)
{
    CallEventHandler([this, command] { page_.Run(command); });
}

void PictureMenu::CopyRefused()
{
    Window()->ShowStatus(CopyRefusedStatus);
}

std::filesystem::path PictureMenu::PicturesFolder() const
{
    return page_.Folder();
}

std::filesystem::path PictureMenu::HomeFolder() const
{
    return page_.Folder();
}

std::filesystem::path PictureMenu::AskSaveFile(const std::string&, const std::filesystem::path&, const std::string& name)
{
    // The browser's own download handling asks where, or not, as its user set it.
    return page_.Folder() / name;
}

void PictureMenu::PutOnClipboard(const PixelSurface& picture, const PictureFacts& facts)
{
    const std::vector<std::uint8_t> png = EncodePng(picture, PngTextsOf(facts));
    if (!kolbrin_clipboard_write(Handle(), png.data(), png.size()))
        Window()->ShowStatus(NoClipboardStatus);
}

std::unique_ptr<ProgressWindow> PictureMenu::ShowProgress(const std::string& title, const std::string& text)
{
    return std::make_unique<PageProgress>(title, text);
}

// The page's calls, by handle: a menu gone since (the program ended) takes none.
extern "C" {

EMSCRIPTEN_KEEPALIVE void kolbrin_picture_menu_run(std::uintptr_t handle, int command)
{
    if (PictureMenu* menu = PictureMenu::FromHandle(handle))
        menu->Run(PictureCommand(command));
}

EMSCRIPTEN_KEEPALIVE void kolbrin_picture_menu_clipboard_refused(std::uintptr_t handle)
{
    if (PictureMenu* menu = PictureMenu::FromHandle(handle))
        menu->CopyRefused();
}
}
