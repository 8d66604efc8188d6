#include "WarmUp.h"

#include "PascalRows.h"
#include "RunParameters.h"
#include "TriangleRun.h"
#include "TriangleWindow.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string>

namespace {

// A window nobody sees, with a small canvas of its own, for one run.
class ScratchWindow : public TriangleWindow {
public:
    ScratchWindow(std::int32_t rows, std::int32_t divisor)
        : rows_(std::to_string(rows)), divisor_(std::to_string(divisor)), canvas_(400, 300, 0)
    {
        PrepareBildCanvas(canvas_);
    }

    std::string ZeilenText() const override { return rows_; }
    std::string ModulText() const override { return divisor_; }
    std::string PSizeText() const override { return "1"; }
    void FocusZeilen() override {}
    void FocusPSize() override {}
    void SetMsg(const std::string&) override {}
    void SetMaxUsed(const std::string&) override {}
    void SetGoEnabled(bool) override {}
    void SetCloseEnabled(bool) override {}
    void SetStopVisible(bool) override {}
    void BringStopToFront() override {}
    void SetCursor(TCursor) override {}
    TCanvas& BildCanvas() override { return canvas_; }
    void ShowProgress() override {}
    void ForgetPicture() override {}
    void DescribePicture(const RunParameters&) override {}

private:
    std::string rows_;
    std::string divisor_;
    TCanvas canvas_;
};

// Small and large weights, each with and without weights that end early (a
// divisor of a power of 10000). Fewer rows leave some engines' code for the
// largest numbers in its first tier.
constexpr std::int32_t WarmRows = 1000;
constexpr std::array<std::int32_t, 4> WarmDivisors = {14, 2, 1000003, INT32_MIN};

} // namespace

bool WarmUpStep(int step, const Kernels& kernels)
{
    // Room for the most rows, its memory touched once, kept for the run.
    if (step == 0) {
        const PascalRows room(MaxRows, WarmDivisors[0], kernels);
    }
    ScratchWindow window(WarmRows, WarmDivisors.at(std::size_t(step)));
    RunTriangle(window, kernels);
    return std::size_t(step) + 1 < WarmDivisors.size();
}
