#pragma once

#include "PictureToolkit.h"
#include "SafeWrite.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Does what a backend does, and records it. The status line takes texts of at
// most StatusLength code points. Its clock advances by `tick` whenever it is read;
// its progress window cancels when it is first advanced, if told to. Its saves
// write files as the desktops' do, failing once `failAfter` bytes are written if
// told to; it drives a job at once as the desktops do, or keeps it in `job` for
// the test to drive.
class FakeToolkit : public PictureToolkit {
public:
    struct Progress : ProgressWindow {
        explicit Progress(FakeToolkit& toolkit) : toolkit_(toolkit) { ++toolkit_.progressOpen; }
        ~Progress() override { --toolkit_.progressOpen; }
        bool Advance(double fraction) override
        {
            toolkit_.advanced.push_back(fraction);
            if (toolkit_.whileAdvancing)
                toolkit_.whileAdvancing();
            return !toolkit_.cancel;
        }
        FakeToolkit& toolkit_;
    };

    static constexpr std::size_t StatusLength = 90;

    struct Question {
        std::string title;
        std::filesystem::path folder;
        std::string name;
    };

    PixelSurface shown{3, 2, PixelSurface::FromRgb(0, 0, 255)};
    std::filesystem::path pictures, home;
    std::optional<std::filesystem::path> answer; // empty: the user cancels
    std::vector<Question> questions;
    std::vector<std::string> statuses;
    std::vector<PixelSurface> copied;
    std::chrono::milliseconds tick{0};
    mutable std::chrono::steady_clock::time_point now{};
    bool cancel = false;
    int progressShown = 0, progressOpen = 0;
    std::vector<double> advanced;
    std::function<void()> whileAdvancing; // what the window's events do meanwhile
    std::optional<std::size_t> failAfter;
    bool driveLater = false;
    std::unique_ptr<PictureJob> job;

    // Writes the file, or fails as a disk that is full.
    struct Target : SaveTarget {
        Target(const std::filesystem::path& path, std::optional<std::size_t> failAfter) : name(path), file(path), left(failAfter) {}
        void Write(const std::uint8_t* data, std::size_t size) override
        {
            if (left && size > *left)
                throw EWriteError(name, std::make_error_code(std::errc::no_space_on_device));
            if (left)
                *left -= size;
            file.Write(data, size);
        }
        void Commit() override { file.Commit(); }
        std::filesystem::path name;
        SafeFile file;
        std::optional<std::size_t> left;
    };

    PixelSurface Shown() const override { return shown; }
    std::filesystem::path PicturesFolder() const override { return pictures; }
    std::filesystem::path HomeFolder() const override { return home; }
    std::filesystem::path AskSaveFile(const std::string& title, const std::filesystem::path& folder, const std::string& name) override
    {
        questions.push_back({title, folder, name});
        return answer.value_or(std::filesystem::path());
    }
    void PutOnClipboard(const PixelSurface& picture, const PictureFacts&) override { copied.push_back(picture); }
    void ShowStatus(const std::string& text) override { statuses.push_back(text); }
    bool StatusFits(const std::string& text) const override
    {
        std::size_t count = 0;
        for (const char c : text)
            count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return count <= StatusLength;
    }
    std::unique_ptr<ProgressWindow> ShowProgress(const std::string&, const std::string&) override
    {
        ++progressShown;
        return std::make_unique<Progress>(*this);
    }
    std::chrono::steady_clock::time_point Now() const override { return now += tick; }
    std::unique_ptr<SaveTarget> OpenSave(const std::filesystem::path& file) override
    {
        return std::make_unique<Target>(file, failAfter);
    }
    void Drive(std::unique_ptr<PictureJob> driven) override
    {
        if (driveLater)
            job = std::move(driven);
        else
            PictureToolkit::Drive(std::move(driven));
    }
    // Steps the kept job to its end.
    void Finish()
    {
        while (job->Step()) {
        }
        job.reset();
    }
};
