// Acts on a modal dialog from inside its own modal loop: the step runs once
// the dialog is active (after WM_INITDIALOG) and must end it. A dialog still
// open after a while is ended, so a wrong step cannot hang the program.
#pragma once

#include <windows.h>

#include <functional>

// Runs open (which shows a modal dialog and returns when it ends) and step on
// the first dialog that becomes active meanwhile. False when no dialog came
// or it had to be ended by the timeout.
bool WithModalDialog(const std::function<void()>& open, const std::function<void(HWND)>& step);
