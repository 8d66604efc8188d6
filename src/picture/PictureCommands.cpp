#include "PictureCommands.h"

#include "PngFile.h"
#include "SafeWrite.h"
#include "SaveStatus.h"
#include "WholeTriangle.h"

namespace fs = std::filesystem;

void PictureCommands::SetFacts(const PictureFacts& facts)
{
    facts_ = facts;
    described_ = true;
}

std::vector<PictureMenuEntry> PictureCommands::Entries() const
{
    return {{PictureCommand::Copy, "Bild &kopieren", 0, false, described_},
            {PictureCommand::Save, "Bild &speichern unter …", 'S', false, described_},
            {PictureCommand::SaveWhole, "&Ganzes Dreieck speichern …", 'S', true, HasWholeTriangle(facts_)}};
}

std::optional<PictureCommand> PictureCommands::CommandForKey(char key, bool shift) const
{
    for (const PictureMenuEntry& entry : Entries())
        if (entry.Key != 0 && entry.Key == key && entry.Shift == shift)
            return entry.Command;
    return std::nullopt;
}

void PictureCommands::Run(PictureCommand command)
{
    for (const PictureMenuEntry& entry : Entries()) {
        if (entry.Command != command || !entry.Enabled)
            continue;
        switch (command) {
        case PictureCommand::Copy:
            return Copy();
        case PictureCommand::Save:
            return SaveAs();
        case PictureCommand::SaveWhole:
            return SaveWhole();
        }
    }
}

void PictureCommands::Copy()
{
    toolkit_.PutOnClipboard(toolkit_.Shown(), facts_);
}

fs::path PictureCommands::StartFolder() const
{
    if (!lastFolder_.empty())
        return lastFolder_;
    const fs::path pictures = toolkit_.PicturesFolder();
    std::error_code ignored;
    return !pictures.empty() && fs::is_directory(pictures, ignored) ? pictures : toolkit_.HomeFolder();
}

void PictureCommands::SaveAs()
{
    const fs::path file = toolkit_.AskSaveFile(DialogTitle, StartFolder(), facts_.FileName);
    if (file.empty())
        return;
    const std::vector<std::uint8_t> png =
        EncodePng(toolkit_.Shown(), PngTextsOf(facts_));
    try {
        WriteFileSafely(file, png);
    } catch (const EWriteError& e) {
        toolkit_.ShowStatus(NotSavedStatus(e.Reason(), Fits()));
        throw;
    }
    lastFolder_ = file.parent_path();
    toolkit_.ShowStatus(SavedStatus(file, Fits()));
}

void PictureCommands::SaveWhole()
{
    // The run described now, even if the window's events start another meanwhile.
    const PictureFacts facts = facts_;
    if (const std::string refusal = WholeTriangleRefusal(facts); !refusal.empty()) {
        toolkit_.ShowStatus(refusal);
        return;
    }
    const fs::path file = toolkit_.AskSaveFile(WholeDialogTitle, StartFolder(), WholeTriangleFileName(facts));
    if (file.empty())
        return;
    // The progress window only once the save has taken ProgressDelay: most
    // triangles are written sooner.
    const auto start = toolkit_.Now();
    std::unique_ptr<ProgressWindow> progress;
    const auto advance = [&](double fraction) {
        if (!progress && toolkit_.Now() - start >= ProgressDelay)
            progress = toolkit_.ShowProgress("Speichern", "Das ganze Dreieck wird gespeichert …");
        return !progress || progress->Advance(fraction);
    };
    bool saved = false;
    try {
        saved = SaveWholeTriangle(facts, file, advance);
    } catch (const EWriteError& e) {
        progress.reset();
        toolkit_.ShowStatus(NotSavedStatus(e.Reason(), Fits()));
        throw;
    }
    progress.reset();
    if (!saved) {
        toolkit_.ShowStatus(Cancelled);
        return;
    }
    lastFolder_ = file.parent_path();
    toolkit_.ShowStatus(SavedStatus(file, Fits(), "Ganzes Dreieck"));
}

StatusMeasure PictureCommands::Fits() const
{
    return [this](const std::string& text) { return toolkit_.StatusFits(text); };
}
