// Pictures of windows as the screen shows them. Under Wine's X11 driver only
// a copy from the screen gives the window's pixels (PrintWindow answers a
// blank picture), so the window must be on screen, on top and painted.
#pragma once

#include <windows.h>

#include "PngWriter.h"

namespace Screen {

// Repaints wnd with its children now and lets the display catch up, so that
// a copy from the screen shows what it drew.
void LetItPaint(HWND wnd);
// The pixels of rect (screen coordinates); false when the screen cannot be read.
bool Capture(const RECT& rect, Picture& picture);

}  // namespace Screen
