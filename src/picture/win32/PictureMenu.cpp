/*
 * Connects the picture's commands to Win32. The constructor hooks the menu into the paint box's
 * context popup and the form's shortcuts, and both ways end in the base class, which carries the
 * command out. The overrides supply what differs by platform: known folders, the save dialog, the
 * clipboard and the progress window. Their dialogs and the clipboard use the paint box's top-level
 * window as owner.
 */
#include "PictureMenu.h"

#include "Clipboard.h"
#include "Form.h"
#include "Label.h"
#include "PaintBox.h"
#include "PngFile.h"
#include "ProgressDialog.h"
#include "StatusLine.h"
#include "Wide.h"

#include <commdlg.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace {

// Returns an empty path when Windows cannot supply the folder.
std::filesystem::path KnownFolder(const KNOWNFOLDERID& id)
{
    wchar_t* path = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)))
        folder = path;
    // Needed after a failure too; a null pointer is allowed here.
    CoTaskMemFree(path);
    return folder;
}

// Windows' progress dialog as the picture's commands see one.
class SaveProgressDialog : public ProgressWindow {
public:
    SaveProgressDialog(HWND owner, const std::string& title, const std::string& text) : dialog_(owner, title, text) {}
    bool Advance(double fraction) override { return dialog_.Advance(fraction); }

private:
    ProgressDialog dialog_;
};

// The picture as a device-independent bitmap: 32 bits a pixel, bottom-up, the
// layout that every program reads.
ClipboardItem Dib(const PixelSurface& picture)
{
    const std::size_t row = std::size_t(picture.Width()) * sizeof(PixelSurface::Pixel);
    // The lambda keeps a reference to the picture, so the item may be filled only while the
    // picture lives.
    return {CF_DIB, sizeof(BITMAPINFOHEADER) + row * std::size_t(picture.Height()), [&picture, row](std::uint8_t* dib) {
                BITMAPINFOHEADER header{};
                header.biSize = sizeof header;
                header.biWidth = picture.Width();
                // A positive height declares the rows bottom-up, which the copying below has to
                // match.
                header.biHeight = picture.Height();
                header.biPlanes = 1;
                header.biBitCount = 32;
                header.biCompression = BI_RGB;
                std::memcpy(dib, &header, sizeof header);
                // Turns the rows over: with a height of 3, row 0 of the picture lands in row 2 of
                // the bitmap, and row 2 in row 0.
                for (int y = 0; y < picture.Height(); ++y)
                    std::memcpy(dib + sizeof header + row * std::size_t(picture.Height() - 1 - y),
                                picture.Data() + std::size_t(y) * std::size_t(picture.Width()), row);
            }};
}

} // namespace

PictureMenu::PictureMenu(TPaintBox& picture)
    : PictureMenuBase(picture)
{
    // Both handlers capture this menu. The box must already stand in a TForm, since Window() is
    // dereferenced at once.
    Picture().OnContextPopup = [this](TObject*, TPoint at) { Popup({at.X, at.Y}); };
    Window()->OnShortCut = [this](char key, bool shift) { return HandleKey(key, shift); };
}

PictureMenu::~PictureMenu()
{
    // Clears the handlers, so that neither the box nor the form calls into a destroyed menu.
    Picture().OnContextPopup = nullptr;
    Window()->OnShortCut = nullptr;
}

TForm* PictureMenu::Window() const
{
    // Null when the top-level window is not a TForm.
    return dynamic_cast<TForm*>(&Picture().TopLevel());
}

HWND PictureMenu::Owner() const
{
    return Picture().TopLevel().Handle();
}

void PictureMenu::Popup(POINT screen)
{
    const HMENU menu = CreatePopupMenu();
    for (const PictureMenuEntry& entry : Commands().Entries()) {
        std::wstring text = Wide(entry.Text);
        if (entry.Key)
            text += L'\t' + Wide(KeysText(entry));
        // Identifiers are shifted by one because TrackPopupMenu returns 0 when nothing is chosen:
        // command 0 gets identifier 1, and the 1 is taken off again before Run.
        AppendMenuW(menu, MF_STRING | (entry.Enabled ? MF_ENABLED : MF_GRAYED), UINT(entry.Command) + 1, text.c_str());
    }
    const auto chosen = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y,
                                            0, Owner(), nullptr));
    // The choice is already a plain number, so the menu can go before the command runs, which may
    // open a dialog of its own.
    DestroyMenu(menu);
    if (chosen != 0)
        Run(PictureCommand(chosen - 1));
}

std::filesystem::path PictureMenu::PicturesFolder() const
{
    return KnownFolder(FOLDERID_Pictures);
}

std::filesystem::path PictureMenu::HomeFolder() const
{
    return KnownFolder(FOLDERID_Profile);
}

std::filesystem::path PictureMenu::AskSaveFile(const std::string& title, const std::filesystem::path& folder,
                                               const std::string& name)
{
    const std::wstring start = folder.wstring(), caption = Wide(title);
    // The dialog starts in the folder of the path it is given, showing the name.
    std::wstring file = (folder / Wide(name)).wstring();
    // The dialog writes its answer into this buffer, so it gets room for at least 32768
    // characters; a longer start path still keeps one for its terminating null.
    file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Owner();
    // Pairs of label and pattern; the literal's own final null supplies the second one that ends
    // the list.
    dialog.lpstrFilter = L"PNG-Bild (*.png)\0*.png\0";
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.lpstrInitialDir = start.c_str();
    dialog.lpstrTitle = caption.c_str();
    dialog.lpstrDefExt = L"png";
    // Windows asks before an existing file is replaced, and OFN_NOCHANGEDIR keeps the program's
    // current directory as it was.
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    // Cancelling and a failing dialog both give an empty path.
    if (!GetSaveFileNameW(&dialog))
        return {};
    // Cuts the buffer at the first null, or the path would carry the unused rest along.
    file.resize(std::wcslen(file.c_str()));
    return file;
}

void PictureMenu::PutOnClipboard(const PixelSurface& picture, const PictureFacts& facts)
{
    // Beside the bitmap, the PNG file's bytes, which programs that know PNG prefer.
    const std::vector<std::uint8_t> png = EncodePng(picture, PngTextsOf(facts));
    // Both items refer to data of this call, which is enough because SetClipboard fills them
    // before it returns. Registering the same name gives the same format number in every program.
    SetClipboard(Owner(), {Dib(picture), {RegisterClipboardFormatW(L"PNG"), png.size(), [&png](std::uint8_t* bytes) {
                                              std::memcpy(bytes, png.data(), png.size());
                                          }}});
}

std::unique_ptr<ProgressWindow> PictureMenu::ShowProgress(const std::string& title, const std::string& text)
{
    return std::make_unique<SaveProgressDialog>(Owner(), title, text);
}
