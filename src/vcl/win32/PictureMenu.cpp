/*
 * Offers the picture for copying and saving. SetFacts stores the description and unlocks the two
 * menu entries. Popup waits for a choice and runs Copy or SaveAs through CallEventHandler. Copy
 * turns one snapshot of the picture into a bitmap and a PNG for the clipboard, while SaveAs asks
 * for a path and hands picture, facts and path to saving_, whose status text comes back through
 * Report to the form.
 */
#include "PictureMenu.h"

#include "Application.h"
#include "Exceptions.h"
#include "Form.h"
#include "PaintBox.h"
#include "PngFile.h"
#include "Wide.h"

#include <commdlg.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <filesystem>

namespace {

// Starts at 1 because TrackPopupMenu returns 0 when nothing is chosen.
enum Entry : UINT { CopyEntry = 1, SaveEntry };

std::filesystem::path KnownFolder(const KNOWNFOLDERID& id)
{
    wchar_t* path = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)))
        folder = path;
    // The shell's buffer must be released whether or not the call succeeded; freeing null does
    // nothing. On failure the folder returned is empty.
    CoTaskMemFree(path);
    return folder;
}

// Global memory holding `size` bytes from `bytes`, as the clipboard takes it.
HGLOBAL GlobalCopy(const void* bytes, std::size_t size)
{
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        throw Exception("Für das Bild in der Zwischenablage fehlt der Speicher.");
    std::memcpy(GlobalLock(memory), bytes, size);
    GlobalUnlock(memory);
    return memory;
}

// The picture as a device-independent bitmap: 32 bits a pixel, bottom-up, the
// layout that every program reads.
std::vector<std::uint8_t> Dib(const PixelSurface& picture)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = picture.Width();
    header.biHeight = picture.Height();
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    const std::size_t row = std::size_t(picture.Width()) * sizeof(PixelSurface::Pixel);
    std::vector<std::uint8_t> dib(sizeof header + row * std::size_t(picture.Height()));
    std::memcpy(dib.data(), &header, sizeof header);
    // The surface is stored top-down, so rows are written in reverse: with height 3, row 0 lands
    // in slot 2 and row 2 in slot 0. Target offsets count bytes, source offsets count pixels. Rows
    // of 32-bit pixels need no padding.
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(dib.data() + sizeof header + row * std::size_t(picture.Height() - 1 - y),
                    picture.Data() + std::size_t(y) * std::size_t(picture.Width()), row);
    return dib;
}

} // namespace

// There is no way back: once set, described_ stays true and later calls only replace the facts.
void PictureMenu::SetFacts(const PictureFacts& facts)
{
    facts_ = facts;
    described_ = true;
}

HWND PictureMenu::Owner() const
{
    return picture_.Form()->Handle();
}

void PictureMenu::Popup(POINT screen)
{
    const HMENU menu = CreatePopupMenu();
    const UINT state = described_ ? MF_ENABLED : MF_GRAYED;
    AppendMenuW(menu, MF_STRING | state, CopyEntry, L"Bild &kopieren");
    AppendMenuW(menu, MF_STRING | state, SaveEntry, L"Bild &speichern unter …");
    // TPM_RETURNCMD makes the call wait and return the entry's number instead of posting
    // WM_COMMAND, so the menu can be destroyed before the choice is carried out.
    const auto chosen = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y,
                                            0, Owner(), nullptr));
    DestroyMenu(menu);
    if (chosen == CopyEntry)
        CallEventHandler([this] { Copy(); });
    else if (chosen == SaveEntry)
        CallEventHandler([this] { SaveAs(); });
}

void PictureMenu::Copy()
{
    // Both formats come from this one snapshot and are built before the clipboard is opened, so an
    // encoding that throws leaves its old contents alone.
    const PixelSurface shown = picture_.Shown();
    const std::vector<std::uint8_t> dib = Dib(shown);
    // Beside the bitmap, the PNG file's bytes, which programs that know PNG prefer.
    const std::vector<std::uint8_t> png = EncodePng(shown, {{"Title", facts_.Title}, {"Software", facts_.Software}});
    if (!OpenClipboard(Owner()))
        throw Exception("Die Zwischenablage ist gerade nicht zugänglich.");
    // Also makes the owner window the clipboard's owner, which SetClipboardData relies on.
    EmptyClipboard();
    // On success the clipboard owns the memory.
    if (const HGLOBAL memory = GlobalCopy(dib.data(), dib.size()); !SetClipboardData(CF_DIB, memory))
        GlobalFree(memory);
    if (const HGLOBAL memory = GlobalCopy(png.data(), png.size());
        !SetClipboardData(RegisterClipboardFormatW(L"PNG"), memory))
        GlobalFree(memory);
    CloseClipboard();
}

void PictureMenu::SaveAs()
{
    // Needed besides the greyed entry, as a call can come without the menu.
    if (!described_)
        return;
    const std::wstring folder =
        saving_.StartFolder(KnownFolder(FOLDERID_Pictures), KnownFolder(FOLDERID_Profile)).wstring();
    // The dialog starts in the folder of the path it is given, showing the name.
    std::wstring file = (std::filesystem::path(folder) / Wide(facts_.FileName)).wstring();
    // The dialog writes its answer into this same buffer, so it needs room beyond the suggestion:
    // 60 characters grow to 32768, 40000 to 40001 with the terminating null.
    file.resize(std::max<std::size_t>(file.size() + 1, 32768), L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Owner();
    // The list must end in two nulls; the literal's own terminator is the second.
    dialog.lpstrFilter = L"PNG-Bild (*.png)\0*.png\0";
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrTitle = L"Bild speichern unter";
    dialog.lpstrDefExt = L"png";
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    if (!GetSaveFileNameW(&dialog))
        return;
    // Drops the padding after the chosen path, which would otherwise remain part of the string.
    file.resize(std::wcslen(file.c_str()));
    saving_.Save(picture_.Shown(), facts_, file, [this](const std::string& status) { Report(status); });
}

void PictureMenu::Report(const std::string& status)
{
    picture_.Form()->ShowStatus(status);
}
