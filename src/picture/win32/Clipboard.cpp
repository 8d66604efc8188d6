/*
 * Puts several formats on the Windows clipboard in two phases. SetClipboard first fills one block
 * of global memory per item, so a failed allocation throws before the clipboard is touched; then
 * it opens the clipboard, empties it and hands the blocks over. Two guard classes do the cleaning
 * up, whichever way the function is left.
 */
#include "Clipboard.h"

#include "Exceptions.h"

#include <utility>

namespace {

const char* const NoMemory = "Für das Bild in der Zwischenablage fehlt der Speicher.";

// Movable global memory, freed unless the clipboard has taken it.
class GlobalMemory {
public:
    explicit GlobalMemory(std::size_t size) : memory_(GlobalAlloc(GMEM_MOVEABLE, size))
    {
        if (!memory_)
            throw Exception(NoMemory);
    }
    // Leaves the source null, so that its destructor frees nothing when a block moves into the
    // vector.
    GlobalMemory(GlobalMemory&& other) noexcept : memory_(std::exchange(other.memory_, nullptr)) {}
    GlobalMemory(const GlobalMemory&) = delete;
    GlobalMemory& operator=(const GlobalMemory&) = delete;
    GlobalMemory& operator=(GlobalMemory&&) = delete;
    ~GlobalMemory()
    {
        if (memory_)
            GlobalFree(memory_);
    }

    HGLOBAL Get() const { return memory_; }
    // Gives up ownership without freeing; for a block that SetClipboardData has accepted.
    void Release() { memory_ = nullptr; }

private:
    HGLOBAL memory_;
};

// The clipboard, open for this program while the object lives.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner)
    {
        if (!OpenClipboard(owner))
            throw Exception("Die Zwischenablage ist gerade nicht zugänglich.");
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() { CloseClipboard(); }
};

} // namespace

void SetClipboard(HWND owner, const std::vector<ClipboardItem>& items)
{
    std::vector<GlobalMemory> made;
    made.reserve(items.size());
    for (const ClipboardItem& item : items) {
        GlobalMemory memory(item.Size);
        void* bytes = GlobalLock(memory.Get());
        if (!bytes)
            throw Exception(NoMemory);
        item.Fill(static_cast<std::uint8_t*>(bytes));
        GlobalUnlock(memory.Get());
        made.push_back(std::move(memory));
    }
    // Declared after the blocks and so destroyed before them: the clipboard is closed by the time
    // refused blocks are freed.
    const OpenedClipboard clipboard(owner);
    EmptyClipboard();
    // What the clipboard takes, it owns; what it refuses is freed here.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (SetClipboardData(items[i].Format, made[i].Get()))
            made[i].Release();
}
