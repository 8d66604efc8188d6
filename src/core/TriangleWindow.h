#pragma once

#include "Canvas.h"
#include "Cursor.h"
#include "RunParameters.h"

#include <cstdint>
#include <string>

// The window as the triangle run sees it: exactly the controls the run reads,
// writes and draws on. The main window offers these; so does the off-screen window
// used by the tests and tools.
class TriangleWindow {
public:
    virtual ~TriangleWindow() = default;

    // The texts of the fields txtZeilen (rows), txtModul (divisor), txtPSize (marker size).
    virtual std::string ZeilenText() const = 0;
    virtual std::string ModulText() const = 0;
    virtual std::string PSizeText() const = 0;

    virtual void FocusZeilen() = 0;
    virtual void FocusPSize() = 0;

    // The captions of lblMsg (message line) and lblMaxUsed (diagnostic readout).
    virtual void SetMsg(const std::string& text) = 0;
    virtual void SetMaxUsed(const std::string& text) = 0;

    virtual void SetGoEnabled(bool enabled) = 0;    // btnGo
    virtual void SetCloseEnabled(bool enabled) = 0; // btnClose
    virtual void SetStopVisible(bool visible) = 0;  // btnStop
    virtual void BringStopToFront() = 0;            // btnStop over btnGo, whose place it shares

    virtual void SetCursor(TCursor cursor) = 0; // over the whole application

    // The canvas of the paint box Bild, as large as the paint box in device pixels
    // (screen pixels, at every scale), prepared by PrepareBildCanvas when the window
    // was created.
    virtual TCanvas& BildCanvas() = 0;

    // Called after each row: a chance to show the cells drawn so far while the run
    // holds the event thread.
    virtual void ShowProgress() = 0;

    // Called as every run begins, before its fields are read: from here on the
    // picture is no finished run's until DescribePicture, so a refused or failed
    // run leaves none described.
    virtual void ForgetPicture() = 0;

    // Called once a run has drawn its whole picture, with what it drew from: for
    // those who cannot see it and for saving the whole triangle.
    virtual void DescribePicture(const RunParameters& run) = 0;
};

// What a window does to its paint box's canvas when it is created. The run draws
// with this pen and brush style and chooses the brush's colours itself.
inline void PrepareBildCanvas(TCanvas& canvas)
{
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
}
