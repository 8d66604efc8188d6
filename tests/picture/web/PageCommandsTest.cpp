// The page's part of saving: downloads of what a save wrote, nothing for a
// cancelled or failed one, and one command at a time.

#include "FakeToolkit.h"
#include "PageCommands.h"
#include "SafeWrite.h"
#include "ScratchFolder.h"
#include "WholeTriangle.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const PictureFacts Facts = FactsOfRun({100, 14, 5});

struct Download {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

class PageCommandsTest : public testing::Test {
protected:
    PageCommandsTest()
    {
        commands.SetFacts(Facts);
        toolkit.pictures = page.Folder();
        toolkit.home = page.Folder();
    }

    // The save dialog's answer in the browser: the suggested name in the folder.
    void Answer(const std::string& name) { toolkit.answer = page.Folder() / name; }

    bool FolderEmpty() const { return fs::is_empty(page.Folder()); }

    ScratchFolder scratch;
    FakeToolkit toolkit;
    PictureCommands commands{toolkit};
    std::vector<Download> downloads;
    PageCommands page{commands, scratch.Path() / "downloads",
                      {[this](const std::string& name, const std::vector<std::uint8_t>& bytes) {
                           downloads.push_back({name, bytes});
                       }}};
};

TEST_F(PageCommandsTest, FolderIsMadeOnDemand)
{
    const fs::path folder = scratch.Path() / "anderswo";
    PageCommands other{commands, folder, {}};
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(other.Folder(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
}

struct SaveCase {
    const char* name;
    PictureCommand command;
    std::chrono::milliseconds tick; // slow enough for the progress window, or not
    bool cancel;
    std::vector<std::string> downloaded;
};

class PageSaveTest : public PageCommandsTest, public testing::WithParamInterface<SaveCase> {};

// A save becomes one download of the file's bytes, which leaves the folder; a
// cancelled save leaves neither.
TEST_P(PageSaveTest, DownloadsWhatWasWritten)
{
    const SaveCase& row = GetParam();
    toolkit.tick = row.tick;
    toolkit.cancel = row.cancel;
    Answer(row.command == PictureCommand::Save ? Facts.FileName : WholeTriangleFileName(Facts));
    page.Run(row.command);

    std::vector<std::string> names;
    for (const Download& download : downloads)
        names.push_back(download.name);
    EXPECT_EQ(names, row.downloaded);
    EXPECT_TRUE(FolderEmpty());
    if (!downloads.empty()) {
        const std::vector<std::uint8_t>& bytes = downloads[0].bytes;
        ASSERT_GT(bytes.size(), 8u);
        EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    }
    // The status line names the file the browser got.
    ASSERT_EQ(toolkit.statuses.size(), 1u);
    if (!row.downloaded.empty()) {
        EXPECT_NE(toolkit.statuses[0].find("„" + row.downloaded[0] + "“"), std::string::npos) << toolkit.statuses[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    PageCommands, PageSaveTest,
    testing::Values(SaveCase{"picture", PictureCommand::Save, std::chrono::milliseconds{0}, false,
                             {"Pascal-Dreieck 100 Zeilen Teiler 14.png"}},
                    SaveCase{"whole", PictureCommand::SaveWhole, std::chrono::milliseconds{600}, false,
                             {"Pascal-Dreieck 100 Zeilen Teiler 14 ganz.png"}},
                    SaveCase{"cancelled", PictureCommand::SaveWhole, std::chrono::milliseconds{600}, true, {}}),
    [](const testing::TestParamInfo<SaveCase>& row) { return row.param.name; });

TEST_F(PageCommandsTest, DownloadedBytesAreTheSavedFile)
{
    const fs::path desktop = scratch.Path() / "desktop.png";
    toolkit.answer = desktop;
    commands.Run(PictureCommand::SaveWhole);
    Answer(WholeTriangleFileName(Facts));
    page.Run(PictureCommand::SaveWhole);
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].bytes, ReadBytes(desktop));
}

TEST_F(PageCommandsTest, FailedSaveDownloadsNothing)
{
    toolkit.answer = page.Folder() / "Weg" / "Bild.png";
    EXPECT_THROW(page.Run(PictureCommand::Save), EWriteError);
    EXPECT_TRUE(downloads.empty());
    // The next command is not refused as if the failed one still ran.
    Answer(Facts.FileName);
    page.Run(PictureCommand::Save);
    EXPECT_EQ(downloads.size(), 1u);
}

// The progress window lets the page's events through: a second save asked for
// meanwhile starts nothing, and the first one's file is the one download.
TEST_F(PageCommandsTest, SecondSaveWhileOneRunsIsRefused)
{
    toolkit.tick = std::chrono::milliseconds{600};
    Answer(WholeTriangleFileName(Facts));
    int asked = 0;
    toolkit.whileAdvancing = [&] {
        asked = int(toolkit.questions.size());
        page.Run(PictureCommand::Save);
        page.Run(PictureCommand::SaveWhole);
        EXPECT_EQ(int(toolkit.questions.size()), asked);
    };
    page.Run(PictureCommand::SaveWhole);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].name, WholeTriangleFileName(Facts));
}

TEST_F(PageCommandsTest, TooLargeATriangleIsRefusedInTheStatusLine)
{
    const PictureFacts huge = FactsOfRun({1335, 2, 24});
    commands.SetFacts(huge);
    page.Run(PictureCommand::SaveWhole);
    EXPECT_TRUE(toolkit.questions.empty());
    EXPECT_TRUE(downloads.empty());
    EXPECT_EQ(toolkit.statuses, std::vector<std::string>{"Zu groß: Bei 1335 Zeilen passt höchstens Größe 23."});
}

} // namespace
