/*
 * Collects a save's bytes as one download, and steps a long save in short turns between which the
 * browser gets control back.
 */
#include "PageSave.h"

PageDownload::PageDownload(std::string name, Page page)
    : name_(std::move(name))
    , page_(std::move(page))
{
}

PageDownload::~PageDownload()
{
    if (!committed_)
        page_.Drop();
}

void PageDownload::Write(const std::uint8_t* data, std::size_t size)
{
    page_.Part(data, size);
}

void PageDownload::Commit()
{
    // Set first: from here on the destructor no longer drops the parts.
    committed_ = true;
    page_.Download(name_);
}

bool PageJobs::Turn()
{
    if (!job_)
        return false;
    const auto end = now_() + FrameTime;
    try {
        // The clock is read after a step, so each turn makes at least one, however slow.
        while (job_->Step())
            if (now_() >= end)
                return true;
    } catch (...) {
        job_.reset();
        throw;
    }
    job_.reset();
    return false;
}

void PageJobs::Cancel()
{
    // The job is told before it is destroyed.
    if (job_)
        job_->Cancel();
    job_.reset();
}
