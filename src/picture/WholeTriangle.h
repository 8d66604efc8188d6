#pragma once

#include "ByteSink.h"
#include "PictureFacts.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The last run's complete triangle at its own size, whatever the window shows:
// the picture the run would draw into a paint box of exactly that size, frame
// included. It is drawn again from the facts' run in bands of rows and compressed
// into the file as it goes, so memory stays small at any size.

// Either side of a whole triangle's picture at most, in pixels: 1335 rows take
// markers of up to 23 pixels.
constexpr std::int64_t MaxWholeTriangleSide = 32768;

struct WholeTriangleSize {
    std::int64_t Width;
    std::int64_t Height;
};

// R·p + ⌊p/2⌋ wide and R·p high, p being the cell pitch, the marker size plus one
// (TriangleBands).
WholeTriangleSize SizeOfWholeTriangle(std::int32_t rows, std::int32_t markerSize);

// Whether the facts describe a finished run with a triangle to save: at least one
// row. The menu entry is enabled only then.
bool HasWholeTriangle(const PictureFacts& facts);

// The largest marker size whose whole triangle of `rows` rows (at most MaxRows)
// stays within the limit on both sides.
std::int32_t LargestMarkerForWholeTriangle(std::int32_t rows);

// Empty when the whole triangle of the facts' run can be saved; else the message
// line's German text that says so and names the largest marker size that fits,
// short enough for two lines: "Zu groß: Bei 1335 Zeilen passt höchstens Größe 23."
// The facts must hold a run.
std::string WholeTriangleRefusal(const PictureFacts& facts);

// The name a save suggests: the facts' file name with " ganz" before its ending,
// "Pascal-Dreieck 1335 Zeilen Teiler 7 ganz.png".
std::string WholeTriangleFileName(const PictureFacts& facts);

// Writes the facts' whole triangle as a PNG file's bytes into `out`, one band of
// pixel rows a step, so that whoever drives it can let other work in between.
// The facts must have a whole triangle within the limit (HasWholeTriangle, an
// empty WholeTriangleRefusal).
class WholeTriangleWriter {
public:
    // Bands of about four megabytes: a few milliseconds of work a step.
    WholeTriangleWriter(const PictureFacts& facts, ByteSink out);
    // Bands of `bandRows` pixel rows (at least 1), for the tests and fuzzers.
    WholeTriangleWriter(const PictureFacts& facts, int bandRows, ByteSink out);
    ~WholeTriangleWriter();
    WholeTriangleWriter(const WholeTriangleWriter&) = delete;
    WholeTriangleWriter& operator=(const WholeTriangleWriter&) = delete;

    // Writes the next band, and with the last the file's end; false once all is
    // written.
    bool Step();
    // How much of the file is written, from 0 to 1.
    double Fraction() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Told how far a save has come, from 0 to 1, after every band; answers false to
// cancel it.
using SaveProgress = std::function<bool(double fraction)>;

// Writes the facts' whole triangle as the PNG file `file` (SafeFile) at once.
// Returns false when `progress` cancelled the save: then nothing is left behind.
bool SaveWholeTriangle(const PictureFacts& facts, const std::filesystem::path& file, const SaveProgress& progress);

// The writer's steps at once, into `out`, from bands of `bandRows` pixel rows.
// False when `progress` cancelled.
bool WriteWholeTriangle(const PictureFacts& facts, int bandRows, const ByteSink& out, const SaveProgress& progress);
