#include "TriangleRun.h"

#include "PascalRows.h"
#include "StrToInt.h"
#include "TriangleDrawing.h"
#include "TriangleWindow.h"

#include <cstdint>
#include <string>

namespace {

const std::string SizeTooSmall = "Die Größe muß mindestens 1 sein.";
const std::string RowsNegative = "Die Anzahl der Zeilen darf nicht negativ sein.";
const std::string TooManyRows = "Es können höchstens " + std::to_string(MaxRows) + " Zeilen berechnet werden.";
const std::string Accepted = "Neue Werte eingeben und ab geht die Post...";

// The busy state for the length of a run. It is left also when the run fails, so
// that the error box never finds the window stuck with its buttons disabled.
class BusyState {
public:
    explicit BusyState(TriangleWindow& window) : window_(window)
    {
        window_.SetGoEnabled(false);
        window_.SetCloseEnabled(false);
        window_.SetStopVisible(true);
        window_.BringStopToFront();
        window_.SetCursor(crHourGlass);
    }

    ~BusyState()
    {
        window_.SetGoEnabled(true);
        window_.SetCloseEnabled(true);
        window_.SetStopVisible(false);
        window_.SetCursor(crDefault);
    }

    BusyState(const BusyState&) = delete;
    BusyState& operator=(const BusyState&) = delete;

private:
    TriangleWindow& window_;
};

// Refuses inputs the run cannot draw; says why in the message line and puts the
// focus where the fault is.
bool Accept(TriangleWindow& window, std::int32_t rows, std::int32_t size)
{
    if (size < 1) {
        window.SetMsg(SizeTooSmall);
        window.FocusPSize();
        return false;
    }
    if (rows < 0 || rows > MaxRows) {
        window.SetMsg(rows < 0 ? RowsNegative : TooManyRows);
        window.FocusZeilen();
        return false;
    }
    return true;
}

} // namespace

void RunTriangle(TriangleWindow& window, const Kernels& kernels)
{
    window.ForgetPicture();
    const std::int32_t rows = StrToInt(window.ZeilenText());
    const std::int32_t divisor = StrToInt(window.ModulText());
    const std::int32_t size = StrToInt(window.PSizeText());
    if (!Accept(window, rows, size))
        return;

    window.SetMsg(Accepted);
    PascalRows triangle(rows, divisor, kernels);
    const BusyState busy(window);

    TCanvas& canvas = window.BildCanvas();
    ClearPicture(canvas, canvas.Width(), canvas.Height());

    // 64-bit geometry: a huge marker puts its cells far outside, never wraps.
    const std::int64_t pitch = std::int64_t{size} + 1;
    for (std::int32_t i = 0; i < rows; ++i) {
        const std::int64_t y = pitch * i;
        const std::int64_t left = RowLeft(rows, i, pitch);
        // Every cell lies at y or below: a row from the picture's bottom edge on
        // draws nothing, and its cells are only computed.
        if (y < canvas.Height())
            triangle.Next([&](std::int32_t n, bool divisible) { DrawCell(canvas, left + pitch * n, y, size, divisible); });
        else
            triangle.Next([](std::int32_t, bool) {});
        window.ShowProgress();
    }

    window.SetMaxUsed("used=" + std::to_string(triangle[rows / 2].Used()));
    window.DescribePicture({rows, divisor, size});
}
