// The main window's menu: Edit > Undo and Redo name the step they would run
// ("Undo Varnel 3 Convert") and are greyed when there is none.
#pragma once

#include <windows.h>

#include <string>

// The texts the items show now.
std::string UndoItemText();
std::string RedoItemText();

// Brings the Edit items of menu up to date with the host's undo steps; run
// when the menu opens (WM_INITMENUPOPUP).
void UpdateUndoItems(HMENU menu);
