#pragma once

#include "PictureFacts.h"
#include "PixelSurface.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

// A long task's progress window, with "Abbrechen", in front of the picture's
// window, which goes on repainting meanwhile. It goes when the object does.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    // Shows how far the task has come, 0 to 1, and lets the window's events
    // through; false once the user has cancelled.
    virtual bool Advance(double fraction) = 0;
};

// Where a save's bytes go as they are made. Committed, they are the saved file;
// gone without a commit, they leave nothing behind. A failure throws EWriteError.
class SaveTarget {
public:
    virtual ~SaveTarget() = default;
    virtual void Write(const std::uint8_t* data, std::size_t size) = 0;
    virtual void Commit() = 0;
};

// A long task (a whole triangle's save) that the toolkit drives to its end, a
// step at a time, so that nothing has to wait inside it.
class PictureJob {
public:
    virtual ~PictureJob() = default;
    // A few milliseconds' work; false once the task is over, done or cancelled.
    // A failure throws, and it is over then too.
    virtual bool Step() = 0;
    // Ends the task before its time, as "Abbrechen" does.
    virtual void Cancel() = 0;
};

// What the picture's menu (PictureCommands) asks of the toolkit it runs on: the
// pixels, the desktop's folders and save dialog, the clipboard and the window's
// status line. Each backend's PictureMenu offers it; the unit tests offer a double.
class PictureToolkit {
public:
    virtual ~PictureToolkit() = default;

    // Exactly what the picture shows, in device pixels.
    virtual PixelSurface Shown() const = 0;

    // The user's pictures folder and home folder; empty where the desktop has none.
    virtual std::filesystem::path PicturesFolder() const = 0;
    virtual std::filesystem::path HomeFolder() const = 0;

    // The desktop's save dialog for a PNG file, titled `title`, opened in `folder`
    // with `name` offered. The chosen file's absolute path, or empty when the user
    // cancelled.
    virtual std::filesystem::path AskSaveFile(const std::string& title, const std::filesystem::path& folder,
                                              const std::string& name) = 0;

    // Puts the picture on the clipboard in the formats the desktop's programs read;
    // `facts` for those formats that carry a title.
    virtual void PutOnClipboard(const PixelSurface& picture, const PictureFacts& facts) = 0;

    // The window's status line: shows `text`, and whether `text` would fit in the
    // lines that are its own, at its width and in its font.
    virtual void ShowStatus(const std::string& text) = 0;
    virtual bool StatusFits(const std::string& text) const = 0;

    // Where the save into `file`, AskSaveFile's answer, writes: on the desktops
    // that file, written safely (SafeFile).
    virtual std::unique_ptr<SaveTarget> OpenSave(const std::filesystem::path& file);

    // Drives `job` to its end. The desktops step it at once, its progress window
    // letting the window's events through between the steps.
    virtual void Drive(std::unique_ptr<PictureJob> job);

    // Opens a progress window titled `title` saying `text`.
    virtual std::unique_ptr<ProgressWindow> ShowProgress(const std::string& title, const std::string& text) = 0;

    // The time, for deciding when a task is long enough to show its progress.
    virtual std::chrono::steady_clock::time_point Now() const { return std::chrono::steady_clock::now(); }
};
