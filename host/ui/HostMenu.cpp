/*
 * Builds the Edit menu's Undo and Redo texts from the host's undo history and applies them, with
 * their enabled state, to the menu's items.
 */
#include "HostMenu.h"

#include "HostResource.h"
#include "MaxSdk.h"
#include "UiText.h"

namespace {

// Menu texts take '&' as the mark of the access key: a step's own is doubled.
std::string MenuLiteral(const std::string& text) {
    std::string s;
    for (char c : text) {
        // For example, "Copy & Paste" becomes "Copy && Paste", so the menu shows the ampersand
        // instead of underlining the next letter.
        if (c == '&') s += '&';
        s += c;
    }
    return s;
}

void SetItem(HMENU menu, UINT id, const std::string& text, bool enabled) {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING | MIIM_STATE;
    info.dwTypeData = const_cast<char*>(text.c_str());
    info.fState = enabled ? MFS_ENABLED : MFS_GRAYED;
    // FALSE means id is a command ID, not an item position.
    SetMenuItemInfoA(menu, id, FALSE, &info);
}

}  // namespace

std::string UndoItemText() {
    if (theHold.NumUndoSteps() == 0) return UiText(IDS_UNDO);
    // Step 0 is the one Undo would run next, and its name fills the argument of IDS_UNDO_NAMED.
    return UiText(IDS_UNDO_NAMED, {MenuLiteral(theHold.UndoStepName(0).data())});
}

std::string RedoItemText() {
    if (theHold.NumRedoSteps() == 0) return UiText(IDS_REDO);
    return UiText(IDS_REDO_NAMED, {MenuLiteral(theHold.RedoStepName(0).data())});
}

void UpdateUndoItems(HMENU menu) {
    SetItem(menu, IDM_EDIT_UNDO, UndoItemText(), theHold.NumUndoSteps() > 0);
    SetItem(menu, IDM_EDIT_REDO, RedoItemText(), theHold.NumRedoSteps() > 0);
}
