// The C++ reader that the encoder's tests and fuzzers trust, held against an
// independent one: Python's zlib (tests/lib/png-decode.py), which also knows every
// filter. Both must see the same pixels and texts in the encoder's files.

#include "PngFile.h"
#include "PngPixels.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

// What Python's reader makes of `png`, in the C++ reader's form; a file it
// refuses fails the test.
PngPicture DecodeInPython(const std::vector<std::uint8_t>& png)
{
    const ScratchFolder folder;
    WriteBytes(folder.Path() / "in.png", png);
    const std::string command = std::string("python3 ") + KOLBRIN_PNG_DECODE + " '" + (folder.Path() / "in.png").string()
                                + "' '" + (folder.Path() / "out.ppm").string() + "'";
    PngPicture decoded;
    FILE* reader = popen(command.c_str(), "r");
    char line[4096];
    while (reader && fgets(line, sizeof line, reader)) {
        const std::string text(line, std::strlen(line) - 1);
        const std::size_t equals = text.find('=');
        decoded.Texts.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    }
    EXPECT_EQ(reader ? pclose(reader) : -1, 0) << "png-decode.py refused the file";

    const std::vector<std::uint8_t> ppm = ReadBytes(folder.Path() / "out.ppm");
    std::istringstream header(std::string(ppm.begin(), ppm.end()));
    std::string magic;
    int maxValue = 0;
    header >> magic >> decoded.Width >> decoded.Height >> maxValue;
    for (std::size_t i = std::size_t(header.tellg()) + 1; i + 2 < ppm.size(); i += 3)
        decoded.Pixels.push_back(PixelSurface::FromRgb(ppm[i], ppm[i + 1], ppm[i + 2]));
    return decoded;
}

// Python prints the texts as UTF-8, the file holds them in Latin-1.
std::string Utf8(const std::string& latin1)
{
    std::string out;
    for (const char c : latin1) {
        const auto code = std::uint8_t(c);
        if (code < 0x80) {
            out += c;
        } else {
            out += char(0xC0 | code >> 6);
            out += char(0x80 | (code & 0x3F));
        }
    }
    return out;
}

TEST(PngReader, SeesWhatPythonSees)
{
    const std::vector<PixelSurface> pictures = {Pattern(1, 1), Pattern(640, 1500), Palette(2, 13, 23), Palette(3, 7, 23),
                                                Palette(5, 5, 23), Palette(17, 19, 23), Palette(256, 41, 23)};
    for (const PixelSurface& picture : pictures) {
        SCOPED_TRACE(std::to_string(picture.Width()) + " x " + std::to_string(picture.Height()));
        const std::vector<std::uint8_t> file = EncodePng(picture, {{"Title", "Größe"}, {"Software", "Kolbrin"}});
        const PngPicture ours = ReadPng(file), python = DecodeInPython(file);
        EXPECT_EQ(ours.Width, python.Width);
        EXPECT_EQ(ours.Height, python.Height);
        EXPECT_TRUE(ours.Pixels == python.Pixels);
        ASSERT_EQ(ours.Texts.size(), python.Texts.size());
        for (std::size_t i = 0; i < ours.Texts.size(); ++i)
            EXPECT_EQ(std::make_pair(ours.Texts[i].first, Utf8(ours.Texts[i].second)), python.Texts[i]);
    }
}

// A byte changed anywhere after the signature is caught by a CRC.
TEST(PngReader, RefusesADamagedFile)
{
    std::vector<std::uint8_t> file = EncodePng(Palette(4, 9, 9), {});
    for (const std::size_t at : {std::size_t(20), file.size() / 2, file.size() - 5}) {
        std::vector<std::uint8_t> damaged = file;
        damaged[at] ^= 0x10;
        EXPECT_THROW(ReadPng(damaged), PngRefused) << "byte " << at;
    }
    file.resize(file.size() - 12);
    EXPECT_THROW(ReadPng(file), PngRefused) << "without IEND";
}

} // namespace
