#pragma once

// The places where writing a file fails, against real failures of real file
// systems: a folder gone, a name too long, a full file system, places that take
// no files. Those that every system has are made in every build, on Windows under
// Wine. On Linux, the full and the read-only file system are small tmpfs mounts in
// a mount namespace of this test's own, which needs the right to mount; where that
// is not given (and in WebAssembly, which has no mounts) they are skipped, saying
// so, and a file size limit still makes a write fail part of the way through.

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#define KOLBRIN_TEST_MOUNTS 1
#include <sched.h>
#include <sys/mount.h>
#endif
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace fs = std::filesystem;


#ifdef KOLBRIN_TEST_MOUNTS
// Whether this process may mount file systems, in a namespace of its own so that
// nothing it mounts is seen outside or outlives it.
inline bool MayMount()
{
    static const bool may = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return may;
}

// A tmpfs of 64 KiB at `folder`, holding `earlier` (an older picture) and then
// made read-only if asked.
inline void MountSmallTmpfs(const fs::path& folder, const std::vector<std::uint8_t>& earlier, bool readOnly)
{
    fs::create_directories(folder);
    ASSERT_EQ(mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k"), 0);
    WriteBytes(folder / "Bild.png", earlier);
    if (readOnly) {
        ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    }
}

#endif

// Every file under `folder` with its bytes.
inline std::map<fs::path, std::vector<std::uint8_t>> Snapshot(const fs::path& folder)
{
    std::map<fs::path, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path()] = ReadBytes(entry.path());
    return files;
}

inline const std::vector<std::uint8_t> Earlier(1000, 'e');
inline const std::vector<std::uint8_t> Picture(200 * 1024, 'p'); // larger than the small tmpfs

class SafeWrite;

struct Failure {
    const char* name;
    // Makes the place of the failure and returns the file to write there; an
    // empty path where that place cannot be made.
    std::function<fs::path(SafeWrite&)> place;
    std::string reason;
};

class SafeWrite : public testing::TestWithParam<Failure> {
public:
#ifndef _WIN32
    ~SafeWrite() override
    {
#ifdef KOLBRIN_TEST_MOUNTS
        for (const fs::path& mounted : mounts_)
            umount2(mounted.c_str(), MNT_DETACH);
#endif
        if (limited_) {
            setrlimit(RLIMIT_FSIZE, &oldLimit_);
            std::signal(SIGXFSZ, SIG_DFL);
        }
    }

#endif

    const fs::path& Folder() const { return scratch_.Path(); }

#ifndef _WIN32

    // The folder of a small tmpfs holding an earlier "Bild.png", or nothing where
    // none may be mounted.
    fs::path SmallTmpfs([[maybe_unused]] bool readOnly)
    {
#ifdef KOLBRIN_TEST_MOUNTS
        if (!MayMount())
            return {};
        const fs::path folder = Folder() / "tmpfs";
        MountSmallTmpfs(folder, Earlier, readOnly);
        mounts_.push_back(folder);
        return folder;
#else
        return {};
#endif
    }

    // No file of this process may grow beyond `bytes` until the test ends; false
    // where no limit holds (WebAssembly takes one and keeps none).
    bool LimitFileSize([[maybe_unused]] rlim_t bytes)
    {
#ifdef __EMSCRIPTEN__
        return false;
#else
        // Beyond the limit a write fails, rather than ending the process with SIGXFSZ.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        const rlimit limit{bytes, oldLimit_.rlim_max};
        limited_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return limited_;
#endif
    }

#endif

private:
    ScratchFolder scratch_;
#ifndef _WIN32
    std::vector<fs::path> mounts_;
    rlimit oldLimit_{};
    bool limited_ = false;
#endif
};

using Files = std::map<fs::path, std::vector<std::uint8_t>>;

// The places where a write fails: those every system has, then Linux's own.
inline std::vector<Failure> Failures()
{
    std::vector<Failure> failures{
        Failure{"folder_removed_after_the_choice",
                [](SafeWrite& test) {
                    fs::create_directory(test.Folder() / "Bilder");
                    fs::remove(test.Folder() / "Bilder");
                    return test.Folder() / "Bilder" / "Bild.png";
                },
                "Den Ordner gibt es nicht"},
        Failure{"folder_of_that_name",
                [](SafeWrite& test) {
                    fs::create_directory(test.Folder() / "Bild.png");
                    return test.Folder() / "Bild.png";
                },
                "Unter diesem Namen gibt es schon einen Ordner"}};
#ifndef _WIN32
    failures.insert(failures.end(), {
        // Wine reports an over-long name as a missing file, so this one is Linux's.
        Failure{"name_too_long_for_the_file_system",
                [](SafeWrite& test) { return test.Folder() / (std::string(300, 'n') + ".png"); },
                "Der Name ist für das Dateisystem zu lang"},
        Failure{"full_file_system",
                [](SafeWrite& test) {
                    const fs::path folder = test.SmallTmpfs(false);
                    return folder.empty() ? folder : folder / "Bild.png";
                },
                "Auf dem Datenträger ist kein Platz mehr"},
        // Stands in for a full file system where none can be mounted: here, too,
        // the write itself fails, part of the way through.
        Failure{"file_size_limit",
                [](SafeWrite& test) {
                    WriteBytes(test.Folder() / "Bild.png", Earlier);
                    return test.LimitFileSize(64 * 1024) ? test.Folder() / "Bild.png" : fs::path();
                },
                "Die Datei ist für das Dateisystem zu groß"},
        Failure{"read_only_mount",
                [](SafeWrite& test) {
                    const fs::path folder = test.SmallTmpfs(true);
                    return folder.empty() ? folder : folder / "Bild.png";
                },
                "Der Ort ist schreibgeschützt"},
        // Root writes into read-only folders, so a place that refuses files even
        // to root: /proc, where no new name can be made.
        Failure{"place_that_takes_no_files", [](SafeWrite&) { return fs::path("/proc/Bild.png"); },
                "An diesem Ort lassen sich keine Dateien anlegen"}});
#endif
    return failures;
}

