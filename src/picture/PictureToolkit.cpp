/*
 * Supplies the default way to save: bytes go through a SafeFile, and a job is stepped in a plain
 * loop until it is over.
 */
#include "PictureToolkit.h"

#include "SafeWrite.h"

namespace {

class SafeFileTarget : public SaveTarget {
public:
    explicit SafeFileTarget(const std::filesystem::path& file) : file_(file) {}
    void Write(const std::uint8_t* data, std::size_t size) override { file_.Write(data, size); }
    void Commit() override { file_.Commit(); }

private:
    SafeFile file_;
};

} // namespace

std::unique_ptr<SaveTarget> PictureToolkit::OpenSave(const std::filesystem::path& file)
{
    return std::make_unique<SafeFileTarget>(file);
}

// Blocks until the last step; an exception from Step() ends the loop and reaches the caller.
void PictureToolkit::Drive(std::unique_ptr<PictureJob> job)
{
    while (job->Step()) {
    }
}
