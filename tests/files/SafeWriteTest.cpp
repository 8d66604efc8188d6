// Writing a file so that nothing is lost: whatever fails, every file that was
// there before stays as it was and nothing new is left behind.

#include "SafeWrite.h"
#include "WriteFailures.h"

namespace {

TEST_F(SafeWrite, WritesANewFile)
{
    WriteFileSafely(Folder() / "Bild.png", Picture);
    EXPECT_EQ(Snapshot(Folder()), (Files{{Folder() / "Bild.png", Picture}}));
}

TEST_F(SafeWrite, ReplacesAnOlderFile)
{
    WriteBytes(Folder() / "Bild.png", Earlier);
    WriteFileSafely(Folder() / "Bild.png", Picture);
    EXPECT_EQ(Snapshot(Folder()), (Files{{Folder() / "Bild.png", Picture}}));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SafeWrite, testing::ValuesIn(Failures()),
    [](const testing::TestParamInfo<Failure>& row) { return std::string(row.param.name); });

TEST_P(SafeWrite, FailureSaysWhyAndKeepsEveryEarlierFile)
{
    WriteBytes(Folder() / "Älteres Bild.png", Earlier);
    const fs::path target = GetParam().place(*this);
    if (target.empty())
        GTEST_SKIP() << "no file system may be mounted here; file_size_limit makes a write fail instead";
    const Files before = Snapshot(Folder());

    try {
        WriteFileSafely(target, Picture);
        ADD_FAILURE() << "the write succeeded";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Reason(), GetParam().reason);
        EXPECT_EQ(e.Message(), "Die Datei „" + target.string() + "“ konnte nicht geschrieben werden: " + GetParam().reason);
    }
    EXPECT_EQ(Snapshot(Folder()), before);
}

} // namespace
