#include "Contrast.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr TColor Rgb(int r, int g, int b)
{
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}

TEST(Contrast, RunsFromOneToTwentyOneEitherWayRound)
{
    EXPECT_DOUBLE_EQ(Contrast(clBlack, clWhite), 21.0);
    EXPECT_DOUBLE_EQ(Contrast(clWhite, clBlack), 21.0);
    EXPECT_DOUBLE_EQ(Contrast(clRed, clRed), 1.0);
    // The stored red on the light face, and the blue, as WCAG's formula gives them.
    EXPECT_NEAR(Contrast(clRed, Rgb(0xF0, 0xF0, 0xF0)), 3.5086, 1e-4);
    EXPECT_NEAR(Contrast(Rgb(0xF0, 0xF0, 0xF0), clBlue), 7.5398, 1e-4);
}

struct LegibleCase {
    std::string name;
    TColor text;
    TColor background;
    double ratio;
    TColor expected;
};

class LegibleTest : public testing::TestWithParam<LegibleCase> {};

TEST_P(LegibleTest, GivesTheNearestShadeThatReachesTheRatio)
{
    const LegibleCase& row = GetParam();
    const TColor shown = Legible(row.text, row.background, row.ratio);
    EXPECT_EQ(shown, row.expected) << std::hex << "0x" << shown;
}

// The expected shades worked out on their own from WCAG 2's formula: the first
// that reaches the ratio, one step short of it missing.
INSTANTIATE_TEST_SUITE_P(Colours, LegibleTest, testing::Values(
    LegibleCase{"RedOnTheLightFace", clRed, Rgb(0xF0, 0xF0, 0xF0), 4.5, Rgb(0xDD, 0, 0)},
    LegibleCase{"RedOnQtsLightFace", clRed, Rgb(0xEF, 0xEF, 0xEF), 4.5, Rgb(0xDC, 0, 0)},
    LegibleCase{"RedOnWhite", clRed, clWhite, 4.5, Rgb(0xEE, 0, 0)},
    LegibleCase{"OrangeOnWhiteKeepsItsHue", Rgb(0xFF, 0x80, 0), clWhite, 4.5, Rgb(0xBA, 0x5D, 0)},
    LegibleCase{"DarkRedOnBlackIsLightened", Rgb(0x80, 0, 0), clBlack, 4.5, Rgb(0xAE, 0x5D, 0x5D)},
    LegibleCase{"RedOnBlackForSevenToOne", clRed, clBlack, 7.0, Rgb(0xFF, 0x5E, 0x5E)},
    LegibleCase{"GreyOnGreyGoesTheShorterWay", Rgb(128, 128, 128), Rgb(118, 118, 118), 4.5, Rgb(4, 4, 4)},
    LegibleCase{"BlueOnTheLightFaceStays", clBlue, Rgb(0xF0, 0xF0, 0xF0), 4.5, clBlue},
    LegibleCase{"RedOnBlackStays", clRed, clBlack, 4.5, clRed},
    LegibleCase{"AShadeThatReachesItStays", Rgb(0xDD, 0, 0), Rgb(0xF0, 0xF0, 0xF0), 4.5, Rgb(0xDD, 0, 0)},
    LegibleCase{"OutOfReachGivesTheStrongerExtreme", Rgb(128, 128, 128), Rgb(128, 128, 128), 21.0, clBlack}),
    CaseName());

// Whatever the colours, a ratio of 4.5 : 1 can always be had (black or white on
// any face reaches 4.58 : 1): every shade given reaches it.
TEST(Legible, ReachesNormalTextContrastOnEveryFace)
{
    for (int face = 0; face <= 255; face += 15)
        for (const TColor text : {clRed, clBlue, Rgb(0, 0x80, 0), Rgb(0x80, 0x80, 0x80), Rgb(0xFF, 0xFF, 0)}) {
            const TColor background = Rgb(face, face, face);
            EXPECT_GE(Contrast(Legible(text, background, NormalTextContrast), background), NormalTextContrast)
                << std::hex << "text 0x" << text << " on 0x" << background;
        }
}

} // namespace
