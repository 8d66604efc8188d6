#pragma once

// What the component layer tells assistive technology beyond Qt's own: panels
// are named by their caption and leave hidden controls out; a label that reacts
// to clicks can be pressed; a label that announces its captions is a status line.
void InstallAccessibleFactory();
