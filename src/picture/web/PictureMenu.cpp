/*
 * Connects the picture's menu to the browser page. Popup sends the entries to the page as JSON,
 * and the page answers through the exported functions at the end, which find the menu by its
 * handle. A save runs in turns: Drive stores the job and starts the page's stepping, and each
 * kolbrin_picture_menu_step does one turn until it answers 0. A finished run also puts its link
 * into the address and makes the menu's own entry for copying that link available.
 */
#include "PictureMenu.h"

#include "AccessKeys.h"
#include "EventHandler.h"
#include "LinkText.h"
#include "PageJs.h"
#include "PageLink.h"
#include "PageProgress.h"
#include "PngFile.h"

#include <emscripten.h>

#include <set>

namespace {

// A string of JSON: the text between quotes, with quotes, backslashes and the
// control characters escaped.
std::string Json(const std::string& text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char Hex[] = "0123456789abcdef";
            json += "\\u00";
            json += Hex[c >> 4];
            json += Hex[c & 15];
        } else {
            json += c;
        }
    }
    return json + '"';
}

// The menus alive, which the page's handles may name.
std::set<PictureMenu*>& Live()
{
    static std::set<PictureMenu*> live;
    return live;
}

} // namespace

PictureMenu::PictureMenu(TPaintBox& picture)
    : PictureMenuBase(picture)
{
    kolbrin_menu_init();
    // From here on the page's calls can find this menu by its handle.
    Live().insert(this);
    Picture().OnContextPopup = [this](TObject*, TPoint at) { Popup(at.X, at.Y); };
    Window()->OnShortCut = [this](char key, bool shift) { return HandleKey(key, shift); };
}

PictureMenu::~PictureMenu()
{
    // Out of the set first, so that a late call from the page finds no menu. The two handlers
    // capture `this` and must not outlive it.
    Live().erase(this);
    Picture().OnContextPopup = nullptr;
    Window()->OnShortCut = nullptr;
}

PictureMenu* PictureMenu::FromHandle(std::uintptr_t handle)
{
    // The handle is only compared with the live menus and not followed, so one from a destroyed
    // menu gives null.
    const auto found = Live().find(reinterpret_cast<PictureMenu*>(handle));
    return found == Live().end() ? nullptr : *found;
}

TForm* PictureMenu::Window() const
{
    return dynamic_cast<TForm*>(&Picture().TopLevel());
}

void PictureMenu::SetFacts(const PictureFacts& facts)
{
    PictureMenuBase::SetFacts(facts);
    // Facts without a run leave the address and lastRun_ alone: the link goes on naming the last
    // run there was.
    if (!facts.Run)
        return;
    lastRun_ = facts.Run;
    ShowPageLink(*lastRun_);
}

std::vector<PictureMenuEntry> PictureMenu::Entries() const
{
    std::vector<PictureMenuEntry> entries = Commands().Entries();
    // The link entry is not among the shared commands, so it is added here with a number of its
    // own and no key. It needs a run to link to, and is off while a save runs.
    entries.push_back({PictureCommand(CopyLink), "&Link kopieren", 0, false, lastRun_ && !Commands().Saving()});
    return entries;
}

void PictureMenu::Choose(int command)
{
    // Every other number goes to the shared commands. The link entry is looked up afresh, because
    // its state may have changed since the page was sent the menu.
    if (command != CopyLink)
        return Run(PictureCommand(command));
    for (const PictureMenuEntry& entry : Entries())
        if (int(entry.Command) == CopyLink && entry.Enabled)
            CallEventHandler([this] { CopyLinkText(); });
}

void PictureMenu::CopyLinkText()
{
    // lastRun_ must be set; Choose sees to that by calling only when the entry is enabled.
    const std::string link = LinkOf(*lastRun_);
    if (!kolbrin_link_copy(Handle(), link.data(), link.size()))
        Window()->ShowStatus(NoClipboardStatus);
}

void PictureMenu::Popup(int x, int y)
{
    // [{"command": 1, "enabled": true, "before": "Bild ", "key": "s", "after": "peichern unter …",
    //   "keys": "Strg+S"}, …]
    std::string entries;
    for (const PictureMenuEntry& entry : Entries()) {
        const AccessKeyParts caption = SplitAtAccessKey(entry.Text);
        // The first entry opens the list and the others follow a comma. Entries always holds at
        // least the link entry, so the bracket closed below has been opened.
        entries += (entries.empty() ? "[" : ",") + std::string("{\"command\":") + std::to_string(int(entry.Command)) +
                   ",\"enabled\":" + (entry.Enabled ? "true" : "false") + ",\"before\":" + Json(caption.Before) +
                   ",\"key\":" + Json(caption.Key) + ",\"after\":" + Json(caption.After) +
                   ",\"keys\":" + Json(KeysText(entry)) + "}";
    }
    entries += "]";
    kolbrin_menu_open(Handle(), x, y, entries.data(), entries.size());
}

bool PictureMenu::Step()
{
    // Starts as false, so that a turn that throws before the assignment does not report more work.
    bool more = false;
    CallEventHandler([this, &more] { more = jobs_.Turn(); });
    return more;
}

void PictureMenu::PageGoes()
{
    jobs_.Cancel();
}

void PictureMenu::CopyRefused()
{
    Window()->ShowStatus(CopyRefusedStatus);
}

// A page has no folders: the browser's downloads have their own place.
std::filesystem::path PictureMenu::PicturesFolder() const
{
    return {};
}

std::filesystem::path PictureMenu::HomeFolder() const
{
    return {};
}

std::filesystem::path PictureMenu::AskSaveFile(const std::string&, const std::filesystem::path&, const std::string& name)
{
    // The browser's own download handling asks where, or not, as its user set it.
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::unique_ptr<SaveTarget> PictureMenu::OpenSave(const std::filesystem::path& file)
{
    // Only the last part of the path counts, as a download has no folder. The UTF-8 bytes are
    // copied from char8_t to char, which the page's functions take.
    const std::u8string name = file.filename().u8string();
    return std::make_unique<PageDownload>(
        std::string(name.begin(), name.end()),
        PageDownload::Page{kolbrin_download_part,
                           [](const std::string& named) { kolbrin_download(named.data(), named.size()); },
                           kolbrin_download_drop});
}

void PictureMenu::Drive(std::unique_ptr<PictureJob> job)
{
    // The job has to be in place before the page starts stepping: a turn without a job answers
    // false, which ends the stepping.
    jobs_.Start(std::move(job));
    kolbrin_steps_start(Handle());
}

void PictureMenu::PutOnClipboard(const PixelSurface& picture, const PictureFacts& facts)
{
    // The page takes a finished PNG rather than pixels, so the picture is encoded here, together
    // with the texts made from its facts.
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
        menu->Choose(command);
}

EMSCRIPTEN_KEEPALIVE int kolbrin_picture_menu_step(std::uintptr_t handle)
{
    PictureMenu* menu = PictureMenu::FromHandle(handle);
    // 0 for a menu that is gone as well, which tells the page to stop its turns.
    return menu && menu->Step();
}

EMSCRIPTEN_KEEPALIVE void kolbrin_picture_menu_page_goes(std::uintptr_t handle)
{
    if (PictureMenu* menu = PictureMenu::FromHandle(handle))
        menu->PageGoes();
}

EMSCRIPTEN_KEEPALIVE void kolbrin_picture_menu_clipboard_refused(std::uintptr_t handle)
{
    if (PictureMenu* menu = PictureMenu::FromHandle(handle))
        menu->CopyRefused();
}
}
