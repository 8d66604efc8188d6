// What the status line says after a save: the file's name or the reason, each
// shortened in its middle until the whole text fits the status line.

#include "SaveStatus.h"

#include <gtest/gtest.h>

namespace {

// A status line that takes 60 code points.
bool Fits(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count <= 60;
}

struct StatusCase {
    const char* name;
    std::string status;
    std::string expected;
};

class SaveStatusText : public testing::TestWithParam<StatusCase> {};

TEST_P(SaveStatusText, FitsTheStatusLine)
{
    EXPECT_EQ(GetParam().status, GetParam().expected);
    EXPECT_TRUE(Fits(GetParam().status));
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, SaveStatusText,
    testing::Values(
        StatusCase{"saved", SavedStatus("/home/anna/Bilder/Dreieck.png", Fits), "Bild gespeichert als „Dreieck.png“."},
        StatusCase{"whole_triangle_saved", SavedStatus("/home/anna/Dreieck ganz.png", Fits, "Ganzes Dreieck"),
                   "Ganzes Dreieck gespeichert als „Dreieck ganz.png“."},
        StatusCase{"long_name", SavedStatus("/tmp/Pascal-Dreieck 1335 Zeilen Teiler 14 für das Poster im Flur.png", Fits),
                   "Bild gespeichert als „Pascal-Dreieck 133…oster im Flur.png“."},
        StatusCase{"not_saved", NotSavedStatus("Den Ordner gibt es nicht", Fits),
                   "Bild nicht gespeichert: Den Ordner gibt es nicht."},
        // The system's own words can be long, as in an error that has no text of ours.
        StatusCase{"long_reason",
                   NotSavedStatus("Fehler 1224 des Betriebssystems (Der Vorgang ist bei einer Datei mit einem "
                                  "geöffneten, vom Benutzer zugeordneten Bereich nicht möglich)",
                                  Fits),
                   "Bild nicht gespeichert: Fehler 1224 des B…ch nicht möglich)."}),
    [](const testing::TestParamInfo<StatusCase>& row) { return std::string(row.param.name); });

} // namespace
