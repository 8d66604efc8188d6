#pragma once

#include "PictureToolkit.h"

#include <chrono>
#include <string>

// The page's progress dialog (#progress, "Abbrechen"). A save runs on the page's
// only thread, so advancing gives the browser a turn whenever a frame's time has
// passed since the last: the stack is suspended (Asyncify) until the browser
// has painted and handled its events, and held meanwhile, so that nothing of
// the program's runs on top of it.
class PageProgress : public ProgressWindow {
public:
    PageProgress(const std::string& title, const std::string& text);
    ~PageProgress() override;
    PageProgress(const PageProgress&) = delete;
    PageProgress& operator=(const PageProgress&) = delete;

    bool Advance(double fraction) override;

    static constexpr std::chrono::milliseconds FrameTime{16};

private:
    // None yet: the first advance lets the dialog appear.
    std::chrono::steady_clock::time_point lastTurn_{};
};
