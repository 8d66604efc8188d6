// The picture's menu without a toolkit: its entries, keys and states, the save's
// folders, file and status texts, its failures, the copy, and the whole
// triangle's refusal, progress and cancelling, through a toolkit double.

#include "FakeToolkit.h"
#include "PictureCommands.h"
#include "SafeWrite.h"
#include "ScratchFolder.h"
#include "WholeTriangle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sets the toolkit double's answers first, runs a command, then reads back what the double
// recorded (questions, statuses, copies, progress windows) and what lies on disk in a scratch
// folder. SetFacts has to come before Run, because commands without facts do nothing. A save goes
// from the dialog's answer to a file and then to one status text, and a failure also reaches the
// caller as EWriteError. The whole triangle's save is a job that the toolkit drives, at once or
// later. Facts stands for 100 rows, divisor 14 and marker size 5.
const PictureFacts Facts = FactsOfRun({100, 14, 5});

// Compares bytes 1 to 3 of the signature; the size check comes first so that a short or empty file
// gives false instead of an index past the end.
bool IsPng(const fs::path& file)
{
    const std::vector<std::uint8_t> bytes = ReadBytes(file);
    return bytes.size() > 8 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
}

class PictureCommandsTest : public testing::Test {
protected:
    PictureCommandsTest()
    {
        // Pictures lies inside home, so a test can remove it and still have a home folder to fall
        // back on.
        toolkit.pictures = scratch.Path() / "Bilder";
        toolkit.home = scratch.Path();
        // A save does not create a missing folder, so this one has to exist beforehand.
        fs::create_directories(toolkit.pictures);
    }

    // In menu order, copy, save, whole triangle: {true, true, false} means that just the whole
    // triangle is disabled.
    std::vector<bool> Enabled() const
    {
        std::vector<bool> enabled;
        for (const PictureMenuEntry& entry : commands.Entries())
            enabled.push_back(entry.Enabled);
        return enabled;
    }

    // The order of these members matters: commands is built from toolkit and so must stand below
    // it, and scratch is destroyed last.
    ScratchFolder scratch;
    FakeToolkit toolkit;
    PictureCommands commands{toolkit};
};

TEST_F(PictureCommandsTest, EntriesAndKeys)
{
    const std::vector<PictureMenuEntry> entries = commands.Entries();
    // Stops here on a shorter list, before the indexes 0 to 2 read past its end.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Text, "Bild &kopieren");
    EXPECT_EQ(entries[1].Text, "Bild &speichern unter …");
    EXPECT_EQ(entries[2].Text, "&Ganzes Dreieck speichern …");
    std::vector<std::string> keys;
    for (const PictureMenuEntry& entry : entries)
        keys.push_back(KeysText(entry));
    // Copy has no key of its own, so its text is empty.
    EXPECT_EQ(keys, (std::vector<std::string>{"", "Strg+S", "Strg+Umschalt+S"}));
    // The second argument is Shift: without it S saves the picture, with it the whole triangle.
    EXPECT_EQ(commands.CommandForKey('S', false), PictureCommand::Save);
    EXPECT_EQ(commands.CommandForKey('S', true), PictureCommand::SaveWhole);
    // Ctrl+C stays the fields' copy.
    EXPECT_EQ(commands.CommandForKey('C', false), std::nullopt);
    EXPECT_EQ(commands.CommandForKey('K', false), std::nullopt);
}

TEST_F(PictureCommandsTest, NothingBeforeThePictureIsDescribed)
{
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false}));
    // Run refuses by itself and without a status, so a caller that does not look at Enabled first
    // still starts nothing.
    commands.Run(PictureCommand::Save);
    commands.Run(PictureCommand::Copy);
    commands.Run(PictureCommand::SaveWhole);
    EXPECT_TRUE(toolkit.questions.empty());
    EXPECT_TRUE(toolkit.copied.empty());
    EXPECT_TRUE(toolkit.statuses.empty());

    // The facts alone switch the entries on; no other call is needed.
    commands.SetFacts(Facts);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true}));
}

// A run begins, or ends refused, failed or with no rows: the picture on the screen
// stays, but it is no finished run's triangle.
TEST_F(PictureCommandsTest, WholeTriangleOnlyAfterAFinishedRun)
{
    // The copy keeps the file name and the texts and loses just the run, which is why saving the
    // picture stays possible.
    PictureFacts forgotten = Facts;
    forgotten.Run.reset();
    commands.SetFacts(Facts);
    commands.SetFacts(forgotten);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false}));
    commands.Run(PictureCommand::SaveWhole);
    EXPECT_TRUE(toolkit.questions.empty());
}

TEST_F(PictureCommandsTest, TooLargeATriangleIsRefusedBeforeTheDialog)
{
    // At marker size 24 each of the 1335 rows takes 25 pixels, 33375 in height; size 23, with 24
    // pixels a row, is the largest that fits.
    const PictureFacts huge = FactsOfRun({1335, 14, 24});
    commands.SetFacts(huge);
    // The entry stays enabled for a triangle that is too large, so that running it can give the
    // reason.
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true}));
    commands.Run(PictureCommand::SaveWhole);
    EXPECT_TRUE(toolkit.questions.empty());
    EXPECT_EQ(toolkit.statuses, std::vector<std::string>{WholeTriangleRefusal(huge)});
    EXPECT_TRUE(toolkit.StatusFits(toolkit.statuses[0]));
}

// One way a whole save can go. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores. The status also tells the test whether to expect a file:
// anything but Cancelled means saved.
struct WholeSaveCase {
    const char* name;
    std::chrono::milliseconds tick; // how long each look at the clock finds has passed
    bool cancel;
    int progressShown;
    std::string status;
};

// The fixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class WholeSaveTest : public PictureCommandsTest, public testing::WithParamInterface<WholeSaveCase> {};

TEST_P(WholeSaveTest, SavesOrLeavesNothing)
{
    const WholeSaveCase& row = GetParam();
    toolkit.tick = row.tick;
    toolkit.cancel = row.cancel;
    commands.SetFacts(Facts);
    toolkit.answer = toolkit.pictures / WholeTriangleFileName(Facts);
    commands.Run(PictureCommand::SaveWhole);

    ASSERT_EQ(toolkit.questions.size(), 1u);
    EXPECT_EQ(toolkit.questions[0].title, "Ganzes Dreieck speichern unter");
    EXPECT_EQ(toolkit.questions[0].folder, toolkit.pictures);
    EXPECT_EQ(toolkit.questions[0].name, "Pascal-Dreieck 100 Zeilen Teiler 14 ganz.png");
    EXPECT_EQ(toolkit.progressShown, row.progressShown);
    // Shown counts the windows opened, this one those still open: it must be back at 0 after a
    // cancelled save too.
    EXPECT_EQ(toolkit.progressOpen, 0);
    EXPECT_EQ(toolkit.statuses, std::vector<std::string>{row.status});
    // The file, or nothing at all: no temporary file either.
    const auto files = std::distance(fs::directory_iterator(toolkit.pictures), fs::directory_iterator());
    const bool saved = row.status != PictureCommands::Cancelled;
    // A leftover temporary file would make this 2 after a save, or 1 after a cancelled one.
    EXPECT_EQ(files, saved ? 1 : 0);
    if (saved) {
        EXPECT_TRUE(IsPng(*toolkit.answer));
    }
}

// The last two rows share the 600 ms tick, so the window opens once in both, and the answer to
// cancelling alone decides between a file and none.
INSTANTIATE_TEST_SUITE_P(
    PictureCommands, WholeSaveTest,
    testing::Values(
        // Done within the delay: no progress window, and nothing asks to cancel.
        WholeSaveCase{"quick", std::chrono::milliseconds{0}, true, 0,
                      "Ganzes Dreieck gespeichert als „Pascal-Dreieck 100 Zeilen Teiler 14 ganz.png“."},
        WholeSaveCase{"slow", std::chrono::milliseconds{600}, false, 1,
                      "Ganzes Dreieck gespeichert als „Pascal-Dreieck 100 Zeilen Teiler 14 ganz.png“."},
        WholeSaveCase{"cancelled", std::chrono::milliseconds{600}, true, 1, PictureCommands::Cancelled}),
    [](const testing::TestParamInfo<WholeSaveCase>& row) { return row.param.name; });

TEST_F(PictureCommandsTest, FailedWholeSaveSaysWhy)
{
    commands.SetFacts(Facts);
    // The folder "Weg" is never made, so the save fails after the dialog has been answered.
    toolkit.answer = scratch.Path() / "Weg" / "Ganz.png";
    // The error is shown in the status line and still thrown on, so callers of Run must expect it.
    EXPECT_THROW(commands.Run(PictureCommand::SaveWhole), EWriteError);
    EXPECT_EQ(toolkit.statuses, std::vector<std::string>{"Bild nicht gespeichert: Den Ordner gibt es nicht."});
}

// A disk that fills in the middle of the file.
TEST_F(PictureCommandsTest, WholeSaveFailingPartWaySaysWhyAndLeavesNothing)
{
    commands.SetFacts(Facts);
    // Slow enough that the progress window is open when the write fails; the check of progressOpen
    // below then shows that the error closes it.
    toolkit.tick = std::chrono::milliseconds{600};
    toolkit.failAfter = 300; // past the header
    toolkit.answer = toolkit.pictures / "Ganz.png";
    EXPECT_THROW(commands.Run(PictureCommand::SaveWhole), EWriteError);
    EXPECT_EQ(toolkit.statuses,
              std::vector<std::string>{"Bild nicht gespeichert: Auf dem Datenträger ist kein Platz mehr."});
    EXPECT_EQ(toolkit.progressOpen, 0);
    EXPECT_TRUE(fs::is_empty(toolkit.pictures));
    // Over, so the next save is not refused.
    toolkit.failAfter.reset();
    // The answer is still the same path, so this save writes the very file that failed before.
    commands.Run(PictureCommand::SaveWhole);
    EXPECT_TRUE(IsPng(*toolkit.answer));
}

// While the toolkit drives a whole triangle's save, every command is refused,
// and the save is the one file; once it is over, the commands run again.
TEST_F(PictureCommandsTest, CommandsWhileAWholeSaveRunsAreRefused)
{
    commands.SetFacts(Facts);
    // The toolkit keeps the job instead of driving it inside Run, so Run returns with the save
    // still under way.
    toolkit.driveLater = true;
    toolkit.answer = toolkit.pictures / "Ganz.png";
    commands.Run(PictureCommand::SaveWhole);
    ASSERT_NE(toolkit.job, nullptr);
    for (const PictureMenuEntry& entry : commands.Entries())
        EXPECT_FALSE(entry.Enabled) << entry.Text;
    // A save wrongly let through would write this second name, which is looked for at the end; the
    // running save keeps the path it was given.
    toolkit.answer = toolkit.pictures / "Zweites.png";
    for (const PictureCommand command : {PictureCommand::Copy, PictureCommand::Save, PictureCommand::SaveWhole})
        commands.Run(command);
    EXPECT_EQ(toolkit.questions.size(), 1u);
    EXPECT_TRUE(toolkit.copied.empty());
    EXPECT_NE(toolkit.job, nullptr);
    // Drives the kept job to its end, which brings the status and frees the commands.
    toolkit.Finish();
    EXPECT_EQ(toolkit.statuses, std::vector<std::string>{"Ganzes Dreieck gespeichert als „Ganz.png“."});
    EXPECT_TRUE(IsPng(toolkit.pictures / "Ganz.png"));
    EXPECT_FALSE(fs::exists(toolkit.pictures / "Zweites.png"));
    commands.Run(PictureCommand::Copy);
    EXPECT_EQ(toolkit.copied.size(), 1u);
}

// Cancelled from outside its progress window (the page going), before it shows.
TEST_F(PictureCommandsTest, WholeSaveCancelledByTheToolkitLeavesNothing)
{
    commands.SetFacts(FactsOfRun({1000, 7, 5})); // more than one band
    toolkit.driveLater = true;
    toolkit.answer = toolkit.pictures / "Ganz.png";
    commands.Run(PictureCommand::SaveWhole);
    // True means there is work left: after one step of several bands the file is begun but not
    // complete.
    ASSERT_TRUE(toolkit.job->Step());
    toolkit.job->Cancel();
    toolkit.job.reset();
    EXPECT_EQ(toolkit.statuses, std::vector<std::string>{PictureCommands::Cancelled});
    EXPECT_TRUE(fs::is_empty(toolkit.pictures));
    // A cancelled job must not leave the commands refused, so a copy has to work straight away.
    commands.Run(PictureCommand::Copy);
    EXPECT_EQ(toolkit.copied.size(), 1u);
}

TEST_F(PictureCommandsTest, CopyTakesTheShownPixels)
{
    commands.SetFacts(Facts);
    commands.Run(PictureCommand::Copy);
    ASSERT_EQ(toolkit.copied.size(), 1u);
    // The copy is the toolkit's 3-pixel-wide picture, not one drawn anew from the facts, whose 100
    // rows would be far wider.
    EXPECT_EQ(toolkit.copied[0].Width(), 3);
    EXPECT_EQ(toolkit.copied[0].At(2, 1), PixelSurface::FromRgb(0, 0, 255));
}

TEST_F(PictureCommandsTest, SavesWhereAskedAndSaysSo)
{
    commands.SetFacts(Facts);
    toolkit.answer = toolkit.pictures / Facts.FileName;
    commands.Run(PictureCommand::Save);

    ASSERT_EQ(toolkit.questions.size(), 1u);
    EXPECT_EQ(toolkit.questions[0].title, "Bild speichern unter");
    EXPECT_EQ(toolkit.questions[0].folder, toolkit.pictures);
    // The facts' file name is just the dialog's suggestion; the file goes where the answer says.
    EXPECT_EQ(toolkit.questions[0].name, Facts.FileName);
    EXPECT_TRUE(IsPng(*toolkit.answer));
    // Nothing else, no temporary file either.
    EXPECT_EQ(std::distance(fs::directory_iterator(toolkit.pictures), fs::directory_iterator()), 1);
    EXPECT_EQ(toolkit.statuses, std::vector<std::string>{"Bild gespeichert als „Pascal-Dreieck 100 Zeilen Teiler 14.png“."});
}

TEST_F(PictureCommandsTest, StartFolder)
{
    commands.SetFacts(Facts);
    // Without a pictures folder, the home folder.
    fs::remove(toolkit.pictures);
    // No answer is set, which stands for a cancelled dialog.
    commands.Run(PictureCommand::Save);
    // A cancelled dialog changes nothing.
    commands.Run(PictureCommand::Save);
    const fs::path other = scratch.Path() / "Andere";
    fs::create_directories(other);
    toolkit.answer = other / "Erstes.png";
    commands.Run(PictureCommand::Save);
    // Later saves start in the last save's folder.
    toolkit.answer.reset();
    commands.Run(PictureCommand::Save);

    // Four runs, four questions. The third is the save into "Andere", so its folder shows up only
    // in the fourth.
    ASSERT_EQ(toolkit.questions.size(), 4u);
    EXPECT_EQ(toolkit.questions[0].folder, toolkit.home);
    EXPECT_EQ(toolkit.questions[1].folder, toolkit.home);
    EXPECT_EQ(toolkit.questions[3].folder, other);
    // The three cancelled dialogs added no status.
    EXPECT_EQ(toolkit.statuses, std::vector<std::string>{"Bild gespeichert als „Erstes.png“."});
}

// A save of either kind is where both dialogs open next.
TEST_F(PictureCommandsTest, NextDialogsOpenWhereEitherSaveWent)
{
    for (const PictureCommand first : {PictureCommand::Save, PictureCommand::SaveWhole}) {
        SCOPED_TRACE(first == PictureCommand::Save ? "Save" : "SaveWhole");
        // New commands in each round, so no folder is remembered from the round before.
        PictureCommands fresh{toolkit};
        fresh.SetFacts(Facts);
        const fs::path folder = scratch.Path() / (first == PictureCommand::Save ? "Bild" : "Ganz");
        fs::create_directories(folder);
        toolkit.answer = folder / "Erstes.png";
        fresh.Run(first);
        ASSERT_TRUE(fs::exists(*toolkit.answer));
        // Without an answer the next two dialogs are cancelled and cannot move the remembered
        // folder themselves.
        toolkit.answer.reset();
        // Drops the first save's question, so that indexes 0 and 1 are the two dialogs under test.
        toolkit.questions.clear();
        fresh.Run(PictureCommand::Save);
        fresh.Run(PictureCommand::SaveWhole);
        ASSERT_EQ(toolkit.questions.size(), 2u);
        EXPECT_EQ(toolkit.questions[0].folder, folder);
        EXPECT_EQ(toolkit.questions[1].folder, folder);
    }
}

TEST_F(PictureCommandsTest, FailedSaveSaysWhyAndNamesTheFileInFull)
{
    commands.SetFacts(Facts);
    const fs::path missing = scratch.Path() / "Weg" / "Bild.png";
    toolkit.answer = missing;
    // Caught by hand because the message is checked too: it names the file, while the status gives
    // just the reason.
    try {
        commands.Run(PictureCommand::Save);
        FAIL() << "no error";
    } catch (const EWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("Bild.png"), std::string::npos) << e.what();
    }
    EXPECT_EQ(toolkit.statuses, std::vector<std::string>{"Bild nicht gespeichert: Den Ordner gibt es nicht."});
    EXPECT_FALSE(fs::exists(missing.parent_path()));
    // The failed folder is not where the next save starts.
    toolkit.answer.reset();
    commands.Run(PictureCommand::Save);
    EXPECT_EQ(toolkit.questions.back().folder, toolkit.pictures);
}

TEST_F(PictureCommandsTest, LongNameIsShortenedInTheStatusLine)
{
    commands.SetFacts(Facts);
    // A path made from char8_t text is read as UTF-8 on any platform, whatever its narrow
    // encoding.
    const std::u8string name = u8"Ein sehr langer Name für ein Bild, das jemand als Poster drucken will, Fassung 7.png";
    toolkit.answer = toolkit.pictures / name;
    commands.Run(PictureCommand::Save);

    // Shortening touches the status alone; the file on disk has its full name.
    EXPECT_TRUE(fs::exists(*toolkit.answer));
    ASSERT_EQ(toolkit.statuses.size(), 1u);
    const std::string& status = toolkit.statuses[0];
    EXPECT_TRUE(toolkit.StatusFits(status)) << status;
    // As much as fits: one more code point would not.
    EXPECT_FALSE(toolkit.StatusFits(status + "x")) << status;
    // rfind from position 0 can match only at the start, so this asks for a prefix.
    EXPECT_EQ(status.rfind("Bild gespeichert als „Ein sehr langer", 0), 0u) << status;
    EXPECT_NE(status.find("…"), std::string::npos) << status;
    EXPECT_TRUE(status.ends_with("Fassung 7.png“.")) << status;
}

} // namespace
