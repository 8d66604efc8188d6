/*
 * Turns a run's row count and divisor into the German texts for its picture, and picks those that
 * go into the PNG.
 */
#include "PictureFacts.h"

PictureFacts FactsOfRun(const RunParameters& run)
{
    const std::string r = std::to_string(run.Rows), d = std::to_string(run.Divisor);
    // One row gives "1 Zeile" in the title and file name; the description keeps "Zeilen: 1".
    const std::string lines = r + (run.Rows == 1 ? " Zeile" : " Zeilen");
    return {.Description = "Zeilen: " + r + ". Markiert: die durch " + d + " teilbaren Zahlen.",
            .Title = "Pascal'sches Dreieck: " + lines + ", durch " + d + " teilbare Zahlen markiert",
            .Software = "Kolbrin " KOLBRIN_VERSION,
            .FileName = "Pascal-Dreieck " + lines + " Teiler " + d + ".png",
            .Run = run};
}

std::vector<PngText> PngTextsOf(const PictureFacts& facts)
{
    return {{"Title", facts.Title}, {"Software", facts.Software}};
}
