// The page's part of saving: a download of what a save wrote, nothing for a
// cancelled or failed one, a long save in turns of about a frame from the page's
// event loop, and no second command while one runs.

#include "FakeToolkit.h"
#include "PageSave.h"
#include "PictureCommands.h"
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

// The browser's part as the page's PictureMenu does it: a download of the parts,
// the save's turns left to the test, as the page's event loop gives them.
class PageToolkit : public FakeToolkit {
public:
    std::unique_ptr<SaveTarget> OpenSave(const fs::path& file) override
    {
        const std::u8string name = file.filename().u8string();
        return std::make_unique<PageDownload>(
            std::string(name.begin(), name.end()),
            PageDownload::Page{[this](const std::uint8_t* data, std::size_t size) {
                                   if (failAfter && parts.size() + size > *failAfter)
                                       throw EWriteError(fs::path("Bild.png"), std::make_error_code(std::errc::not_enough_memory));
                                   parts.insert(parts.end(), data, data + size);
                               },
                               [this](const std::string& named) {
                                   downloads.push_back({named, parts});
                                   parts.clear();
                               },
                               [this] { parts.clear(); }});
    }
    void Drive(std::unique_ptr<PictureJob> driven) override { jobs.Start(std::move(driven)); }

    // The page's event loop: turns until the save is over.
    void Turns()
    {
        while (jobs.Turn()) {
            ++turns;
            if (betweenTurns)
                betweenTurns();
        }
    }

    std::vector<std::uint8_t> parts; // what the browser holds of a download being made
    std::vector<Download> downloads;
    int turns = 0;
    std::function<void()> betweenTurns;
    PageJobs jobs{[this] { return Now(); }};
};

class PageSaveTest : public testing::Test {
protected:
    PageSaveTest()
    {
        commands.SetFacts(Facts);
        toolkit.answer = fs::path(WholeTriangleFileName(Facts));
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Download& download : toolkit.downloads)
            names.push_back(download.name);
        return names;
    }

    PageToolkit toolkit;
    PictureCommands commands{toolkit};
};

struct SaveCase {
    const char* name;
    PictureCommand command;
    std::chrono::milliseconds tick; // slow enough for the progress window, or not
    bool cancel;
    std::vector<std::string> downloaded;
};

class PageSaveCases : public PageSaveTest, public testing::WithParamInterface<SaveCase> {};

// A save becomes one download of the file's bytes; a cancelled save none.
TEST_P(PageSaveCases, DownloadsWhatWasWritten)
{
    const SaveCase& row = GetParam();
    toolkit.tick = row.tick;
    toolkit.cancel = row.cancel;
    toolkit.answer = fs::path(row.command == PictureCommand::Save ? Facts.FileName : WholeTriangleFileName(Facts));
    commands.Run(row.command);
    toolkit.Turns();

    EXPECT_EQ(Names(), row.downloaded);
    EXPECT_TRUE(toolkit.parts.empty());
    if (!toolkit.downloads.empty()) {
        const std::vector<std::uint8_t>& bytes = toolkit.downloads[0].bytes;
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
    PageSave, PageSaveCases,
    testing::Values(SaveCase{"picture", PictureCommand::Save, std::chrono::milliseconds{0}, false,
                             {"Pascal-Dreieck 100 Zeilen Teiler 14.png"}},
                    SaveCase{"whole", PictureCommand::SaveWhole, std::chrono::milliseconds{600}, false,
                             {"Pascal-Dreieck 100 Zeilen Teiler 14 ganz.png"}},
                    SaveCase{"cancelled", PictureCommand::SaveWhole, std::chrono::milliseconds{600}, true, {}}),
    [](const testing::TestParamInfo<SaveCase>& row) { return row.param.name; });

TEST_F(PageSaveTest, DownloadedBytesAreTheSavedFile)
{
    ScratchFolder scratch;
    FakeToolkit desktop;
    PictureCommands desktopCommands{desktop};
    desktopCommands.SetFacts(Facts);
    desktop.answer = scratch.Path() / "desktop.png";
    desktopCommands.Run(PictureCommand::SaveWhole);
    commands.Run(PictureCommand::SaveWhole);
    toolkit.Turns();
    ASSERT_EQ(toolkit.downloads.size(), 1u);
    EXPECT_EQ(toolkit.downloads[0].bytes, ReadBytes(*desktop.answer));
}

TEST_F(PageSaveTest, FailedSaveDownloadsNothing)
{
    toolkit.failAfter = 300; // past the header, in a turn
    commands.Run(PictureCommand::SaveWhole);
    EXPECT_THROW(toolkit.Turns(), EWriteError);
    EXPECT_TRUE(toolkit.downloads.empty());
    EXPECT_TRUE(toolkit.parts.empty());
    // The next command is not refused as if the failed one still ran.
    toolkit.failAfter.reset();
    commands.Run(PictureCommand::SaveWhole);
    toolkit.Turns();
    EXPECT_EQ(toolkit.downloads.size(), 1u);
}

// Between the turns the page takes input: a second command asked for meanwhile
// starts nothing, and the first save's file is the one download.
TEST_F(PageSaveTest, CommandsBetweenTheTurnsAreRefused)
{
    commands.SetFacts(FactsOfRun({1000, 7, 5})); // many bands
    toolkit.answer = fs::path("Ganz.png");
    toolkit.tick = std::chrono::milliseconds{5};
    toolkit.betweenTurns = [&] {
        for (const PictureCommand command : {PictureCommand::Copy, PictureCommand::Save, PictureCommand::SaveWhole})
            commands.Run(command);
    };
    commands.Run(PictureCommand::SaveWhole);
    toolkit.Turns();
    EXPECT_GT(toolkit.turns, 1);
    EXPECT_EQ(toolkit.questions.size(), 1u);
    EXPECT_TRUE(toolkit.copied.empty());
    EXPECT_EQ(Names(), std::vector<std::string>{"Ganz.png"});
}

TEST_F(PageSaveTest, ThePageGoingCancelsTheSave)
{
    commands.SetFacts(FactsOfRun({1000, 7, 5}));
    toolkit.tick = std::chrono::milliseconds{5};
    commands.Run(PictureCommand::SaveWhole);
    ASSERT_TRUE(toolkit.jobs.Turn());
    toolkit.jobs.Cancel();
    EXPECT_FALSE(toolkit.jobs.Turn());
    EXPECT_TRUE(toolkit.downloads.empty());
    EXPECT_TRUE(toolkit.parts.empty());
    EXPECT_EQ(toolkit.statuses, std::vector<std::string>{PictureCommands::Cancelled});
}

TEST_F(PageSaveTest, TooLargeATriangleIsRefusedInTheStatusLine)
{
    commands.SetFacts(FactsOfRun({1335, 2, 24}));
    commands.Run(PictureCommand::SaveWhole);
    EXPECT_FALSE(toolkit.jobs.Turn());
    EXPECT_TRUE(toolkit.questions.empty());
    EXPECT_TRUE(toolkit.downloads.empty());
    EXPECT_EQ(toolkit.statuses, std::vector<std::string>{"Zu groß: Bei 1335 Zeilen passt höchstens Größe 23."});
}

// A job that counts its steps, for the length of a turn.
struct CountingJob : PictureJob {
    explicit CountingJob(int& counted, int total) : steps(counted), left(total) {}
    bool Step() override { return ++steps, --left > 0; }
    void Cancel() override {}
    int& steps;
    int left;
};

// Each look at the clock finds 5 ms gone: a turn of about 16 ms takes four steps.
TEST(PageJobs, ATurnIsAboutAFrame)
{
    std::chrono::steady_clock::time_point now{};
    PageJobs jobs{[&] { return now += std::chrono::milliseconds{5}; }};
    int steps = 0;
    jobs.Start(std::make_unique<CountingJob>(steps, 10));
    EXPECT_TRUE(jobs.Turn());
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(jobs.Turn());
    EXPECT_EQ(steps, 8);
    EXPECT_FALSE(jobs.Turn());
    EXPECT_EQ(steps, 10);
    EXPECT_FALSE(jobs.Turn());
    EXPECT_EQ(steps, 10);
}

} // namespace
