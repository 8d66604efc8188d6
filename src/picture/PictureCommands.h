#pragma once

#include "PictureFacts.h"
#include "PictureToolkit.h"
#include "SaveStatus.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The picture's menu as every desktop has it, on the right mouse button and the
// menu key: "Bild kopieren" puts the picture on the clipboard, "Bild speichern
// unter …" (also Ctrl+S anywhere in its window) saves it as a PNG file. Both take
// exactly the device pixels the picture shows, and both are disabled until
// something has been drawn and described. "Ganzes Dreieck speichern …" (also
// Ctrl+Shift+S) saves the last finished run's whole triangle at its own size
// (WholeTriangle.h); it is disabled until a run has finished with at least one
// row, and from the start of every run until it has. A triangle beyond the size
// limit is refused in the status line before any dialog opens. A save that takes
// longer than ProgressDelay shows its progress and can be cancelled, which leaves
// nothing behind. The toolkit drives that save (PictureJob); while it runs,
// every entry is disabled and every command refused.
//
// A save asks for the file in the desktop's own dialog, starting in the user's
// pictures folder (else the home folder) and later in the folder of the last
// save. The file goes where the toolkit says (OpenSave). Its outcome goes to the
// status line, a long name shortened in its middle so that the text keeps to the
// status line's own lines; a failure then goes on as EWriteError, whose message
// names the file in full, to the error box, and the picture stays.
//
// The backends build the menu from Entries() and do the toolkit's part through
// PictureToolkit.
enum class PictureCommand { Copy, Save, SaveWhole };

struct PictureMenuEntry {
    PictureCommand Command;
    std::string Text; // "&" before the access key
    char Key;         // a capital letter, with Ctrl, anywhere in the window; 0 for none
    bool Shift;       // the key wants Shift too
    bool Enabled;
};

// The entry's keys as a menu shows them beside it, "Strg+S" or
// "Strg+Umschalt+S"; empty for none.
std::string KeysText(const PictureMenuEntry& entry);

class PictureCommands {
public:
    explicit PictureCommands(PictureToolkit& toolkit) : toolkit_(toolkit) {}

    // What the picture now shows; enables the entries.
    void SetFacts(const PictureFacts& facts);

    std::vector<PictureMenuEntry> Entries() const;
    // The command of Ctrl+`key` (a capital letter), with Shift or not, if any.
    std::optional<PictureCommand> CommandForKey(char key, bool shift) const;

    // Carries out `command`; a disabled one (every one while a save runs) does nothing.
    void Run(PictureCommand command);
    // A whole triangle is being saved: a menu's own entries wait for it too.
    bool Saving() const { return saving_; }

    static constexpr const char* DialogTitle = "Bild speichern unter";
    static constexpr const char* WholeDialogTitle = "Ganzes Dreieck speichern unter";
    static constexpr const char* Cancelled = "Speichern abgebrochen, nichts geschrieben.";
    static constexpr std::chrono::milliseconds ProgressDelay{500};

private:
    class WholeSave;

    void Copy();
    void SaveAs();
    void SaveWhole();
    std::filesystem::path StartFolder() const;
    StatusMeasure Fits() const;

    PictureToolkit& toolkit_;
    PictureFacts facts_;
    bool described_ = false;
    std::filesystem::path lastFolder_;
    bool saving_ = false; // a whole triangle's save is under way
};
