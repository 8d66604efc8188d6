// Writing a file so that nothing is lost: whatever fails, every file that was
// there before stays as it was and nothing new is left behind.

#include "SafeWrite.h"
#include "WriteFailures.h"

#ifdef _WIN32
#include <windows.h>
#endif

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

// A disk that takes every byte and fails only as they are flushed to it: the file
// may be cut short, so it must not replace the earlier one.
TEST_F(SafeWrite, FailedFlushKeepsTheEarlierFile)
{
    WriteBytes(Folder() / "Bild.png", Earlier);
    const Files before = Snapshot(Folder());
    std::error_code system = std::make_error_code(std::errc::io_error);
    try {
        WriteFileSafely(
            Folder() / "Bild.png",
            [](const ByteSink& out) {
                out(Picture.data(), Picture.size());
                return true;
            },
            [&](std::error_code answer) {
                system = answer;
                return std::make_error_code(std::errc::io_error);
            });
        ADD_FAILURE() << "the write succeeded";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Reason(), "Der Datenträger meldet einen Schreibfehler");
    }
    EXPECT_FALSE(system) << "the disk itself took the flush: " << system.message();
    EXPECT_EQ(Snapshot(Folder()), before);
}

struct Reason {
    const char* name;
    std::error_code error;
    const char* reason;
};

class SafeWriteReason : public testing::TestWithParam<Reason> {};

// The reasons as the system gives them: on Windows in its own codes, which alone
// tell a write-protected medium from a folder the user may not write to.
std::vector<Reason> Reasons()
{
    std::vector<Reason> reasons{
        {"read_only", std::make_error_code(std::errc::read_only_file_system), "Der Ort ist schreibgeschützt"},
        {"no_permission", std::make_error_code(std::errc::permission_denied), "Keine Berechtigung, dort zu schreiben"}};
#ifdef _WIN32
    reasons.insert(reasons.end(), {
        {"windows_write_protected", {ERROR_WRITE_PROTECT, std::system_category()}, "Der Ort ist schreibgeschützt"},
        {"windows_access_denied", {ERROR_ACCESS_DENIED, std::system_category()}, "Keine Berechtigung, dort zu schreiben"},
        {"windows_disk_full", {ERROR_DISK_FULL, std::system_category()}, "Auf dem Datenträger ist kein Platz mehr"}});
#endif
    return reasons;
}

INSTANTIATE_TEST_SUITE_P(Reasons, SafeWriteReason, testing::ValuesIn(Reasons()),
                         [](const testing::TestParamInfo<Reason>& row) { return std::string(row.param.name); });

TEST_P(SafeWriteReason, SaysWhyInGerman)
{
    EXPECT_EQ(EWriteError(fs::path("Bild.png"), GetParam().error).Reason(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SafeWrite, testing::ValuesIn(Failures()),
    [](const testing::TestParamInfo<Failure>& row) { return std::string(row.param.name); });

TEST_P(SafeWrite, FailureSaysWhyAndKeepsEveryEarlierFile)
{
    WriteBytes(Folder() / "Älteres Bild.png", Earlier);
    const fs::path target = GetParam().place(*this);
    if (target.empty())
        GTEST_SKIP() << "that place cannot be made here (no mounts, or no file size limit)";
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
