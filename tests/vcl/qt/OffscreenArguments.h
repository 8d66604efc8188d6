#pragma once

// The command line of a Qt application on the offscreen platform, so that the
// components work without a display.
struct OffscreenArguments {
    int argc = 3;
    char program[13] = "vcl_qt_tests";
    char option[10] = "-platform";
    char platform[10] = "offscreen";
    char* argv[4] = {program, option, platform, nullptr};
};
