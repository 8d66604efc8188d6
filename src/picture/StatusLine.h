#pragma once

// The window's status line (the announced label) owns only its first two lines of
// text: a layout may place other controls below them, as the main window's stored
// layout places the maker's notice inside the label's area. Whatever the program
// writes there keeps to these lines.
inline constexpr int StatusLineLines = 2;
