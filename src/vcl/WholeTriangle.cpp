/*
 * Sizes a picture from its rows and marker size, finds the largest marker within the side limit,
 * and words the refusal and the file name.
 */
#include "WholeTriangle.h"

WholeTriangleSize SizeOfWholeTriangle(std::int32_t rows, std::int32_t markerSize)
{
    // Widened to 64 bits before the addition and the products, so large 32-bit inputs cannot
    // overflow.
    const std::int64_t pitch = std::int64_t{markerSize} + 1;
    return {rows * pitch + pitch / 2, rows * pitch};
}

bool HasWholeTriangle(const PictureFacts& facts)
{
    return facts.Rows > 0 && facts.MarkerSize > 0;
}

namespace {

bool Fits(WholeTriangleSize size)
{
    return size.Width <= MaxWholeTriangleSide && size.Height <= MaxWholeTriangleSide;
}

} // namespace

std::int32_t LargestMarkerForWholeTriangle(std::int32_t rows)
{
    // The width, the larger side, is about (rows + ½) pitches; an odd pitch rounds
    // its half down, so one more may still fit.
    std::int64_t pitch = 2 * MaxWholeTriangleSide / (2 * std::int64_t{rows} + 1) + 1;
    // With a limit of 100 and one row the search starts at 67, and 67 + 33 = 100 fits, so the
    // marker is 66.
    while (!Fits(SizeOfWholeTriangle(rows, std::int32_t(pitch - 1))))
        --pitch;
    return std::int32_t(pitch - 1);
}

std::string WholeTriangleRefusal(const PictureFacts& facts)
{
    if (Fits(SizeOfWholeTriangle(facts.Rows, facts.MarkerSize)))
        return "";
    return "Zu groß: Bei " + std::to_string(facts.Rows) + " Zeilen passt höchstens Größe " +
           std::to_string(LargestMarkerForWholeTriangle(facts.Rows)) + ".";
}

std::string WholeTriangleFileName(const PictureFacts& facts)
{
    // Only the last dot counts: "a.b.bmp" becomes "a.b ganz.bmp", and a name without a dot gets
    // the suffix at its end.
    const std::size_t dot = facts.FileName.rfind('.');
    const std::size_t stem = dot == std::string::npos ? facts.FileName.size() : dot;
    return facts.FileName.substr(0, stem) + " ganz" + facts.FileName.substr(stem);
}
