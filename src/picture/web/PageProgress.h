#pragma once

#include "PictureToolkit.h"

#include <string>

// The page's progress dialog (#progress, "Abbrechen"). It only shows how far a
// save has come and whether the user cancelled it: the save runs in turns from
// the page's event loop (PageJobs), so the page paints between them.
class PageProgress : public ProgressWindow {
public:
    PageProgress(const std::string& title, const std::string& text);
    ~PageProgress() override;
    PageProgress(const PageProgress&) = delete;
    PageProgress& operator=(const PageProgress&) = delete;

    bool Advance(double fraction) override;
};
