#include "SafeWrite.h"

#include <algorithm>
#include <cerrno>
#include <random>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string Utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string ReasonFor(const fs::path& target, std::error_code error)
{
    switch (static_cast<std::errc>(error.default_error_condition().value())) {
    case std::errc::no_such_file_or_directory:
    case std::errc::not_a_directory: {
        // A folder that exists and still has no room for a new name takes no
        // files at all, as /proc does.
        std::error_code ignored;
        return fs::is_directory(target.parent_path(), ignored) ? "An diesem Ort lassen sich keine Dateien anlegen"
                                                               : "Den Ordner gibt es nicht";
    }
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
        return "Keine Berechtigung, dort zu schreiben";
    case std::errc::read_only_file_system:
        return "Der Ort ist schreibgeschützt";
    case std::errc::no_space_on_device:
        return "Auf dem Datenträger ist kein Platz mehr";
    case std::errc::filename_too_long:
        return "Der Name ist für das Dateisystem zu lang";
    case std::errc::file_too_large:
        return "Die Datei ist für das Dateisystem zu groß";
    case std::errc::is_a_directory:
        return "Unter diesem Namen gibt es schon einen Ordner";
    case std::errc::invalid_argument:
        return "Der Name ist auf diesem Datenträger nicht erlaubt";
    case std::errc::io_error:
        return "Der Datenträger meldet einen Schreibfehler";
    default:
        return "Fehler " + std::to_string(error.value()) + " des Betriebssystems (" + error.message() + ")";
    }
}

// Why the system's last call failed: errno on Linux; on Windows the system's own
// code, which tells a write-protected medium apart from missing permission where
// the C library's errno would not.
std::error_code LastError()
{
#ifdef _WIN32
    return {int(GetLastError()), std::system_category()};
#else
    return {errno, std::generic_category()};
#endif
}

[[noreturn]] void ThrowLastError()
{
    throw std::system_error(LastError());
}

// A new file beside the target, under a fresh name, open for writing. Unless it
// has been renamed into place it is removed again when it goes. Each failure of
// the system's calls leaves as std::system_error with the system's code.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target)
    {
        std::mt19937 random{std::random_device{}()};
        // A name that another file took in the meantime gets another try or two.
        for (int attempt = 1; !Open(); ++attempt) {
            // Short, so that a long target name fails only where it is made, at the rename.
            path_ = target.parent_path() / (".kolbrin-" + std::to_string(random()) + ".tmp");
#ifdef _WIN32
            file_ = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            const bool taken = GetLastError() == ERROR_FILE_EXISTS;
#else
            // The permissions of any new file, as the user's umask makes them.
            fd_ = open(path_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            const bool taken = errno == EEXIST;
#endif
            if (!Open() && (!taken || attempt == 8))
                ThrowLastError();
        }
    }

    ~TemporaryFile()
    {
        if (Open())
            Close();
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void Write(const std::uint8_t* bytes, std::size_t size)
    {
        for (std::size_t done = 0; done < size;) {
            // Within what one call takes on every platform.
            const std::size_t part = std::min<std::size_t>(size - done, 1u << 30);
#ifdef _WIN32
            DWORD written = 0;
            if (!WriteFile(file_, bytes + done, DWORD(part), &written, nullptr))
                ThrowLastError();
#else
            const ssize_t written = write(fd_, bytes + done, part);
            if (written < 0 && errno != EINTR)
                ThrowLastError();
#endif
            if (written > 0)
                done += std::size_t(written);
        }
    }

    // Flushes the file to the disk and closes it: a full file system may say so
    // only here. Renamed before that, a crash could leave an empty file in place;
    // renamed after a failed flush, a file cut short would replace a whole one.
    void Finish(const FlushOutcome& outcome)
    {
#ifdef _WIN32
        const bool flushed = FlushFileBuffers(file_);
#else
        const bool flushed = fsync(fd_) == 0;
#endif
        const std::error_code flush = outcome(flushed ? std::error_code() : LastError());
        const std::error_code close = Close();
        if (flush)
            throw std::system_error(flush);
        if (close)
            throw std::system_error(close);
    }

    // Replaces `target`, or whatever stands under its name, in one step.
    void RenameTo(const fs::path& target)
    {
        fs::rename(path_, target);
        path_.clear();
    }

private:
#ifdef _WIN32
    bool Open() const { return file_ != INVALID_HANDLE_VALUE; }

    std::error_code Close()
    {
        const bool closed = CloseHandle(file_);
        file_ = INVALID_HANDLE_VALUE;
        return closed ? std::error_code() : LastError();
    }

    HANDLE file_ = INVALID_HANDLE_VALUE;
#else
    bool Open() const { return fd_ >= 0; }

    std::error_code Close()
    {
        const int closed = close(fd_);
        fd_ = -1;
        return closed == 0 ? std::error_code() : LastError();
    }

    int fd_ = -1;
#endif
    fs::path path_;
};

} // namespace

EWriteError::EWriteError(const fs::path& target, std::error_code error)
    : EWriteError(target, ReasonFor(target, error))
{
}

EWriteError::EWriteError(const fs::path& target, std::string reason)
    : Exception("Die Datei „" + Utf8(target) + "“ konnte nicht geschrieben werden: " + reason)
    , reason_(std::move(reason))
{
}

// Small parts are gathered, so that the system is called once a megabyte.
struct SafeFile::State {
    explicit State(const fs::path& file) : target(file), temporary(file) { buffer.reserve(Gathered); }

    static constexpr std::size_t Gathered = 1 << 20;
    fs::path target;
    TemporaryFile temporary;
    std::vector<std::uint8_t> buffer;
};

namespace {

// Runs `write`, a failure of the system's calls becoming EWriteError for `target`.
template <class Write>
void Failing(const fs::path& target, Write write)
{
    try {
        write();
    } catch (const std::system_error& e) {
        // fs::filesystem_error is one too.
        throw EWriteError(target, e.code());
    }
}

} // namespace

SafeFile::SafeFile(const fs::path& target)
{
    Failing(target, [&] { state_ = std::make_unique<State>(target); });
}

SafeFile::~SafeFile() = default;

void SafeFile::Write(const std::uint8_t* data, std::size_t size)
{
    State& s = *state_;
    Failing(s.target, [&] {
        if (s.buffer.size() + size > State::Gathered) {
            s.temporary.Write(s.buffer.data(), s.buffer.size());
            s.buffer.clear();
        }
        if (size >= State::Gathered)
            s.temporary.Write(data, size);
        else
            s.buffer.insert(s.buffer.end(), data, data + size);
    });
}

void SafeFile::Commit()
{
    Commit([](std::error_code system) { return system; });
}

void SafeFile::Commit(const FlushOutcome& flushed)
{
    State& s = *state_;
    Failing(s.target, [&] {
        s.temporary.Write(s.buffer.data(), s.buffer.size());
        s.buffer.clear();
        s.temporary.Finish(flushed);
        s.temporary.RenameTo(s.target);
    });
}

void WriteFileSafely(const fs::path& target, const std::vector<std::uint8_t>& bytes)
{
    SafeFile file(target);
    file.Write(bytes.data(), bytes.size());
    file.Commit();
}

bool WriteFileSafely(const fs::path& target, const std::function<bool(const ByteSink& out)>& produce)
{
    return WriteFileSafely(target, produce, [](std::error_code system) { return system; });
}

bool WriteFileSafely(const fs::path& target, const std::function<bool(const ByteSink& out)>& produce,
                     const FlushOutcome& flushed)
{
    SafeFile file(target);
    if (!produce([&file](const std::uint8_t* data, std::size_t size) { file.Write(data, size); }))
        return false;
    file.Commit(flushed);
    return true;
}
