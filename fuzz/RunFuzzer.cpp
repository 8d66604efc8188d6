// One run on the off-screen window with arbitrary field texts and paint-box size.
// Whatever the texts, the run ends idle; an accepted run leaves exactly the picture
// of an independent divisibility check.

#include "DecimalOracle.h"
#include "Exceptions.h"
#include "ExpectedPicture.h"
#include "OffscreenWindow.h"
#include "Require.h"
#include "TriangleRun.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Bounds that keep one input fast. Row counts above MaxRunRows that the run would
// accept are skipped; those it refuses cost nothing and stay in.
constexpr int MaxBox = 300;
constexpr int MaxRunRows = 120;

const std::string Accepted = "Neue Werte eingeben und ab geht die Post...";

bool Idle(const OffscreenWindow& w)
{
    return w.GoEnabled && w.CloseEnabled && !w.StopVisible && w.Cursor == crDefault;
}

// The readout after `rows` rows: the limbs of the middle coefficient of the last row.
std::string Readout(int rows)
{
    mpz_class c;
    if (rows > 0)
        mpz_bin_uiui(c.get_mpz_t(), unsigned(rows - 1), unsigned(rows / 2));
    else
        c = 1;
    int limbs = 0;
    for (; c > 0; c /= 10000)
        ++limbs;
    return "used=" + std::to_string(limbs);
}

// A run refused before drawing: the message and the focus say why, nothing else changed.
void CheckRefused(const OffscreenWindow& w, const std::vector<PixelSurface::Pixel>& before, int rows, int marker)
{
    if (marker < 1)
        Require(w.Msg == "Die Größe muß mindestens 1 sein." && w.Focus == "txtPSize", "wrong refusal of the size");
    else if (rows < 0)
        Require(w.Msg == "Die Anzahl der Zeilen darf nicht negativ sein." && w.Focus == "txtZeilen",
                "wrong refusal of negative rows");
    else
        Require(w.Msg == "Es können höchstens 1335 Zeilen berechnet werden." && w.Focus == "txtZeilen",
                "wrong refusal of too many rows");
    Require(w.Log.size() == 2 && PictureOf(w) == before, "a refused run changed more");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int width = in.ConsumeIntegralInRange(0, MaxBox);
    const int height = in.ConsumeIntegralInRange(0, MaxBox);
    OffscreenWindow w(width, height);
    w.Zeilen = in.ConsumeRandomLengthString();
    w.Modul = in.ConsumeRandomLengthString();
    w.PSize = in.ConsumeRemainingBytesAsString();

    const auto rows = DecimalValue(w.Zeilen);
    const auto divisor = DecimalValue(w.Modul);
    const auto marker = DecimalValue(w.PSize);
    if (rows && divisor && marker && *marker >= 1 && *rows > MaxRunRows && *rows <= MaxRows)
        return -1;

    const std::vector<PixelSurface::Pixel> before = PictureOf(w);
    const std::string maxUsedBefore = w.MaxUsed;
    std::string error;
    try {
        RunTriangle(w);
    } catch (const EConvertError& e) {
        error = e.Message();
    } catch (const EDivByZero& e) {
        error = e.Message();
    }
    Require(Idle(w), "the window is left busy");

    if (!rows || !divisor || !marker) {
        const std::string& bad = !rows ? w.Zeilen : !divisor ? w.Modul : w.PSize;
        Require(error == "'" + bad + "' is not a valid integer value", "wrong conversion error");
        Require(w.Log.empty() && PictureOf(w) == before, "a text that is no integer changed the window");
        return 0;
    }
    if (*marker < 1 || *rows < 0 || *rows > MaxRows) {
        Require(error.empty(), "a refused run raised");
        CheckRefused(w, before, *rows, *marker);
        return 0;
    }

    Require(w.Msg == Accepted, "wrong message of an accepted run");
    // The first cell's remainder raises; without rows there is none.
    const bool divisionByZero = *divisor == 0 && *rows > 0;
    Require(error == (divisionByZero ? "Division by zero" : ""), "EDivByZero exactly for divisor 0 and rows");
    if (divisionByZero) {
        Require(w.MaxUsed == maxUsedBefore, "readout written by a failed run");
        Require(PictureOf(w) == ExpectedPicture(0, 1, *marker, width, height), "divisor 0 drew cells");
        return 0;
    }
    const std::vector<PixelSurface::Pixel> expected = ExpectedPicture(*rows, *divisor == 0 ? 1 : *divisor, *marker, width, height);
    const std::vector<PixelSurface::Pixel> actual = PictureOf(w);
    if (actual != expected) {
        std::fprintf(stderr, "%s\n", FirstDifference(actual, expected, width).c_str());
        Require(false, "the picture differs from the divisibility check");
    }
    Require(w.MaxUsed == Readout(*rows), "wrong readout");
    Require(w.ProgressCalls == *rows, "progress not shown after every row");
    return 0;
}
