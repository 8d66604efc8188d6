#pragma once

#include "PictureToolkit.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// How the page saves. A browser offers no save dialog and no files: a save's
// bytes go to the page in parts as they are made, and its commit makes them one
// download under the offered name, which the browser puts where its user set;
// a save gone uncommitted (cancelled or failed) downloads nothing.
class PageDownload : public SaveTarget {
public:
    struct Page {
        std::function<void(const std::uint8_t* data, std::size_t size)> Part;
        // The parts so far, as one file named `name`.
        std::function<void(const std::string& name)> Download;
        // The parts so far are not wanted.
        std::function<void()> Drop;
    };

    PageDownload(std::string name, Page page);
    ~PageDownload() override;
    PageDownload(const PageDownload&) = delete;
    PageDownload& operator=(const PageDownload&) = delete;

    void Write(const std::uint8_t* data, std::size_t size) override;
    void Commit() override;

private:
    std::string name_;
    Page page_;
    bool committed_ = false;
};

// A long save on the page's only thread, stepped from the page's event loop:
// each turn does about a frame's work and then returns to the browser, so that
// the page paints and takes input between turns.
class PageJobs {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    explicit PageJobs(Clock now) : now_(std::move(now)) {}

    void Start(std::unique_ptr<PictureJob> job) { job_ = std::move(job); }
    // Steps the job for about FrameTime; true while it has more to do. A failure
    // throws, and ends the job too.
    bool Turn();
    // Ends the job, if one runs, as its "Abbrechen" would.
    void Cancel();

    static constexpr std::chrono::milliseconds FrameTime{16};

private:
    Clock now_;
    std::unique_ptr<PictureJob> job_;
};
