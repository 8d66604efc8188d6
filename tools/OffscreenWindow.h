#pragma once

#include "TriangleWindow.h"

#include <optional>
#include <string>
#include <vector>

// The triangle window without a screen: plain fields for the controls and a canvas
// in memory. It notes every change the run makes, in order, so tests can check the
// sequence; render-run and the benchmarks use it as it is.
class OffscreenWindow : public TriangleWindow {
public:
    // The paint box's colour before anything is drawn (the window's background).
    static constexpr PixelSurface::Pixel Background = PixelSurface::FromRgb(240, 240, 240);

    OffscreenWindow(int width, int height);

    std::string Zeilen = "100";
    std::string Modul = "14";
    std::string PSize = "5";
    std::string Msg = "Mit [Los] geht's los...";
    std::string MaxUsed = "lblMaxUsed";
    std::string Focus = "btnGo";
    bool GoEnabled = true;
    bool CloseEnabled = true;
    bool StopVisible = false;
    bool StopInFront = false;
    TCursor Cursor = crDefault;
    TCanvas Canvas;
    int ProgressCalls = 0;
    // What DescribePicture said, until the next ForgetPicture.
    std::optional<RunParameters> Described;

    // Every change, in order: "lblMsg=…", "focus=txtPSize", "btnGo.Enabled=0", …
    std::vector<std::string> Log;

    std::string ZeilenText() const override { return Zeilen; }
    std::string ModulText() const override { return Modul; }
    std::string PSizeText() const override { return PSize; }
    void FocusZeilen() override;
    void FocusPSize() override;
    void SetMsg(const std::string& text) override;
    void SetMaxUsed(const std::string& text) override;
    void SetGoEnabled(bool enabled) override;
    void SetCloseEnabled(bool enabled) override;
    void SetStopVisible(bool visible) override;
    void BringStopToFront() override;
    void SetCursor(TCursor cursor) override;
    TCanvas& BildCanvas() override { return Canvas; }
    void ShowProgress() override { ++ProgressCalls; }
    // No screen reader here: only whether the picture is a finished run's.
    void ForgetPicture() override { Described.reset(); }
    void DescribePicture(const RunParameters& run) override { Described = run; }
};
