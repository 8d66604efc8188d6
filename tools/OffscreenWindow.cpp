/*
 * Stores each value set on a control and appends a line for it to Log. The line is added even when
 * the value stays the same, so Log records calls rather than differences. The constructor readies
 * the canvas with PrepareBildCanvas before a run can draw on it.
 */
#include "OffscreenWindow.h"

OffscreenWindow::OffscreenWindow(int width, int height)
    : Canvas(width, height, Background)
{
    PrepareBildCanvas(Canvas);
}

void OffscreenWindow::FocusZeilen()
{
    Focus = "txtZeilen";
    Log.push_back("focus=" + Focus);
}

void OffscreenWindow::FocusPSize()
{
    Focus = "txtPSize";
    Log.push_back("focus=" + Focus);
}

void OffscreenWindow::SetMsg(const std::string& text)
{
    Msg = text;
    Log.push_back("lblMsg=" + text);
}

void OffscreenWindow::SetMaxUsed(const std::string& text)
{
    MaxUsed = text;
    Log.push_back("lblMaxUsed=" + text);
}

void OffscreenWindow::SetGoEnabled(bool enabled)
{
    GoEnabled = enabled;
    Log.push_back(std::string("btnGo.Enabled=") + (enabled ? "1" : "0"));
}

void OffscreenWindow::SetCloseEnabled(bool enabled)
{
    CloseEnabled = enabled;
    Log.push_back(std::string("btnClose.Enabled=") + (enabled ? "1" : "0"));
}

void OffscreenWindow::SetStopVisible(bool visible)
{
    StopVisible = visible;
    // Once hidden, StopInFront stays false until the next BringStopToFront, even if the button is
    // shown again.
    if (!visible)
        StopInFront = false;
    Log.push_back(std::string("btnStop.Visible=") + (visible ? "1" : "0"));
}

void OffscreenWindow::BringStopToFront()
{
    StopInFront = true;
    Log.push_back("btnStop.BringToFront");
}

void OffscreenWindow::SetCursor(TCursor cursor)
{
    Cursor = cursor;
    // A cursor other than crHourGlass is logged as crDefault, whatever Cursor holds.
    Log.push_back(std::string("Screen.Cursor=") + (cursor == crHourGlass ? "crHourGlass" : "crDefault"));
}
