// The host's drag and drop: the windows that take part (each with its
// manager) and the run of one drag from the mouse messages of its source.
#pragma once

#include <windows.h>

#include "DADMgr.h"

// Makes hwnd a place of drag and drop served by mgr; null takes it out.
void SetWindowDADMgr(HWND hwnd, DADMgr* mgr);
DADMgr* GetWindowDADMgr(HWND hwnd);
// A greyed window ignores clicks. It still takes part in drag and drop: what
// is dropped on a greyed button waits there until the button is enabled.
void SetWindowGreyed(HWND hwnd, bool greyed);
bool IsWindowGreyed(HWND hwnd);

// Runs a mouse message (button down, move, button up) of a window that may
// start drags. Answers true when the button went up over hwnd without a drag:
// the user clicked it (a greyed window ignores that).
bool RunDragMouse(HWND hwnd, UINT msg, LPARAM lParam);
