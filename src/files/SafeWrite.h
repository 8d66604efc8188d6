#pragma once

#include "ByteSink.h"
#include "Exceptions.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

// A file that could not be written. The message names the file and says why, in
// German, for the error box; Reason() is the why alone, for a status line.
class EWriteError : public Exception {
public:
    EWriteError(const std::filesystem::path& target, std::error_code error);

    const std::string& Reason() const { return reason_; }

private:
    EWriteError(const std::filesystem::path& target, std::string reason);

    std::string reason_;
};

// What the flush of a file to the disk came to: given the system's answer (no
// error, or why it failed), the answer the write goes by. The tests make a disk
// fail just there with it.
using FlushOutcome = std::function<std::error_code(std::error_code system)>;

// A file written in parts so that nothing is ever lost: the parts go into a new
// temporary file in the same folder as `target`, which Commit() flushes to the
// disk and only then renames to `target`, replacing a file of that name in one
// step. Gone without a commit (cancelled, or after a failure), the temporary
// file is removed and an earlier `target` stays as it was. Every failure throws
// EWriteError, which says why.
class SafeFile {
public:
    explicit SafeFile(const std::filesystem::path& target);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    void Write(const std::uint8_t* data, std::size_t size);
    void Commit();
    void Commit(const FlushOutcome& flushed);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Writes `bytes` as the file `target` at once, as SafeFile does.
void WriteFileSafely(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes);

// The same for a file made in parts: `produce` hands its bytes to the sink as it
// makes them. When it returns false the file is not wanted after all: the
// temporary file is removed, an earlier `target` stays, and the answer is false.
bool WriteFileSafely(const std::filesystem::path& target, const std::function<bool(const ByteSink& out)>& produce);
bool WriteFileSafely(const std::filesystem::path& target, const std::function<bool(const ByteSink& out)>& produce,
                     const FlushOutcome& flushed);
