/*
 * Works out the picture menu's entries afresh from the current state, so that menu, shortcuts and
 * commands go by the same enabled flags. Run() checks the flag, then copies, saves the shown
 * pixels in one go, or hands the toolkit a WholeSave job that writes the whole triangle band by
 * band. saving_ is set just before that job is driven and cleared when it ends, which blocks every
 * command in between. Both kinds of save share the folder of the last successful one.
 */
#include "PictureCommands.h"

#include "PngFile.h"
#include "SafeWrite.h"
#include "SaveStatus.h"
#include "WholeTriangle.h"

#include <cstdint>

namespace fs = std::filesystem;

std::string KeysText(const PictureMenuEntry& entry)
{
    if (!entry.Key)
        return "";
    // The prefix becomes a std::string first: adding a char to a plain literal would only move its
    // pointer.
    return std::string(entry.Shift ? "Strg+Umschalt+" : "Strg+") + entry.Key;
}

// Facts without a Run disable only the whole triangle's entry; copying and saving stay available,
// since described_ is not cleared again.
void PictureCommands::SetFacts(const PictureFacts& facts)
{
    facts_ = facts;
    described_ = true;
}

std::vector<PictureMenuEntry> PictureCommands::Entries() const
{
    // A menu opened while a whole triangle is being saved shows why nothing it offers acts.
    const bool free = !saving_;
    return {{PictureCommand::Copy, "Bild &kopieren", 0, false, free && described_},
            {PictureCommand::Save, "Bild &speichern unter …", 'S', false, free && described_},
            {PictureCommand::SaveWhole, "&Ganzes Dreieck speichern …", 'S', true, free && HasWholeTriangle(facts_)}};
}

// Ignores Enabled, so a disabled entry's shortcut still counts as one of the menu's keys, and
// Run() then does nothing. Copy has Key 0, which the test for 0 keeps from ever matching.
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
    // With an error code, a folder that cannot be examined counts as missing instead of throwing.
    std::error_code ignored;
    return !pictures.empty() && fs::is_directory(pictures, ignored) ? pictures : toolkit_.HomeFolder();
}

void PictureCommands::SaveAs()
{
    const fs::path file = toolkit_.AskSaveFile(DialogTitle, StartFolder(), facts_.FileName);
    if (file.empty())
        return;
    // Encoded before the target is opened, so no file is begun until its bytes are complete.
    const std::vector<std::uint8_t> png =
        EncodePng(toolkit_.Shown(), PngTextsOf(facts_));
    try {
        const std::unique_ptr<SaveTarget> target = toolkit_.OpenSave(file);
        target->Write(png.data(), png.size());
        target->Commit();
    } catch (const EWriteError& e) {
        toolkit_.ShowStatus(NotSavedStatus(e.Reason(), Fits()));
        throw;
    }
    lastFolder_ = file.parent_path();
    toolkit_.ShowStatus(SavedStatus(file, Fits()));
}

// The save of one run's whole triangle into one file, a band a step.
class PictureCommands::WholeSave : public PictureJob {
public:
    WholeSave(PictureCommands& commands, const PictureFacts& facts, fs::path file, std::unique_ptr<SaveTarget> target)
        : commands_(commands)
        , toolkit_(commands.toolkit_)
        , file_(std::move(file))
        , target_(std::move(target))
        , writer_(facts, [this](const std::uint8_t* data, std::size_t size) { target_->Write(data, size); })
        , start_(toolkit_.Now())
    {
    }

    // Writes one band, then asks the progress window, and commits only after the last band has
    // passed that check too: a cancel during the last Advance() still discards the file.
    bool Step() override
    {
        try {
            const bool more = writer_.Step();
            // The progress window only once the save has taken ProgressDelay:
            // most triangles are written sooner.
            if (!progress_ && toolkit_.Now() - start_ >= ProgressDelay)
                progress_ = toolkit_.ShowProgress("Speichern", "Das ganze Dreieck wird gespeichert …");
            if (progress_ && !progress_->Advance(writer_.Fraction())) {
                Cancel();
                return false;
            }
            if (more)
                return true;
            target_->Commit();
        } catch (const EWriteError& e) {
            End(NotSavedStatus(e.Reason(), commands_.Fits()));
            throw;
        }
        commands_.lastFolder_ = file_.parent_path();
        End(SavedStatus(file_, commands_.Fits(), "Ganzes Dreieck"));
        return false;
    }

    void Cancel() override { End(Cancelled); }

private:
    // A target gone uncommitted leaves nothing.
    void End(const std::string& status)
    {
        progress_.reset();
        target_.reset();
        commands_.saving_ = false;
        toolkit_.ShowStatus(status);
    }

    PictureCommands& commands_;
    PictureToolkit& toolkit_;
    const fs::path file_;
    // Declared before writer_, whose sink writes through it, so it is there before the writer and
    // outlives it.
    std::unique_ptr<SaveTarget> target_;
    WholeTriangleWriter writer_;
    const std::chrono::steady_clock::time_point start_;
    std::unique_ptr<ProgressWindow> progress_;
};

// Needs facts_.Run to be set, because WholeTriangleRefusal() takes its value; Run() ensures that
// through the entry's Enabled.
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
    std::unique_ptr<WholeSave> job;
    try {
        job = std::make_unique<WholeSave>(*this, facts, file, toolkit_.OpenSave(file));
    } catch (const EWriteError& e) {
        toolkit_.ShowStatus(NotSavedStatus(e.Reason(), Fits()));
        throw;
    }
    // Set only once the job exists, so that a failed opening leaves the menu enabled, and before
    // Drive(), which may run the whole job before it returns.
    saving_ = true;
    toolkit_.Drive(std::move(job));
}

// The measure keeps a pointer to this object and must not outlive it.
StatusMeasure PictureCommands::Fits() const
{
    return [this](const std::string& text) { return toolkit_.StatusFits(text); };
}
