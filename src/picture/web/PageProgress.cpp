/*
 * Keeps the page's progress dialog open for as long as the object lives, and passes on the user's
 * cancelling through Advance.
 */
#include "PageProgress.h"

#include "PageJs.h"

PageProgress::PageProgress(const std::string& title, const std::string& text)
{
    kolbrin_progress_open(title.data(), title.size(), text.data(), text.size());
}

PageProgress::~PageProgress()
{
    kolbrin_progress_close();
}

bool PageProgress::Advance(double fraction)
{
    kolbrin_progress_show(fraction);
    return !kolbrin_progress_cancelled();
}
