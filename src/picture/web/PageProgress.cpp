#include "PageProgress.h"

#include "PageJs.h"

#include <emscripten.h>

PageProgress::PageProgress(const std::string& title, const std::string& text)
{
    kolbrin_progress_open(title.c_str(), text.c_str());
}

PageProgress::~PageProgress()
{
    kolbrin_progress_close();
}

bool PageProgress::Advance(double fraction)
{
    kolbrin_progress_show(fraction);
    if (const auto now = std::chrono::steady_clock::now(); now - lastTurn_ >= FrameTime) {
        kolbrin_hold();
        emscripten_sleep(0);
        kolbrin_release();
        lastTurn_ = std::chrono::steady_clock::now();
    }
    return !kolbrin_progress_cancelled();
}
