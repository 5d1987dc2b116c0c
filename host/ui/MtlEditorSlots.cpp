/*
 * Hosts StandIn's sample-slot windows inside the editor panel. Create moves each slot window into
 * the panel and lays the slots out in a grid of six columns under a header. Paint frames the
 * active slot. WM_COMMAND from a slot or from the Get Material button changes the active slot or
 * the scene, and each change is reported through onChanged so the main window refreshes and tracks
 * edits made outside undo.
 */
#include "MtlEditorSlots.h"

#include <string>

#include "HostResource.h"
#include "MaxSdk.h"
#include "StandIn.h"
#include "UiText.h"

namespace {

const int COLUMNS = 6;
const int SLOT_SIZE = 64;
const int GAP = 6;

}  // namespace

HWND MtlEditorSlots::Create(HWND parent) {
    if (CreatePanel(parent, IDD_MTL_EDITOR)) {
        PlaceSlots();
        Refresh();
    }
    return hWnd;
}

void MtlEditorSlots::PlaceSlots() {
    // A header 26 dialog units tall is converted to pixels using the panel's font; the slots start
    // below it.
    RECT header = {0, 0, 0, 26};
    MapDialogRect(hWnd, &header);
    slotsTop = header.bottom;
    for (int i = 0; i < NUM_MTL_SLOTS; ++i) {
        HWND slot = StandIn::MtlSlotWindow(i);
        SetParent(slot, hWnd);
        // Slot i goes in column i % 6 and row i / 6. For example, i = 7 gives x = 6 + 1 * 70 = 76
        // and y = slotsTop + 70.
        MoveWindow(slot, GAP + (i % COLUMNS) * (SLOT_SIZE + GAP),
                   slotsTop + (i / COLUMNS) * (SLOT_SIZE + GAP), SLOT_SIZE, SLOT_SIZE, TRUE);
    }
}

SIZE MtlEditorSlots::Extent() const {
    // The width is 300 dialog units, converted to pixels.
    RECT r = {0, 0, 300, 0};
    MapDialogRect(hWnd, &r);
    // The row count is rounded up. With 24 slots, (24 + 5) / 6 = 4 rows, so the height is slotsTop
    // + 280.
    int rows = (NUM_MTL_SLOTS + COLUMNS - 1) / COLUMNS;
    SIZE size = {r.right, slotsTop + rows * (SLOT_SIZE + GAP)};
    return size;
}

void MtlEditorSlots::SetActiveSlot(int slot) {
    // A slot number out of range is ignored.
    if (slot < 0 || slot >= NUM_MTL_SLOTS) return;
    activeSlot = slot;
    Refresh();
}

void MtlEditorSlots::Refresh() {
    for (int i = 0; i < NUM_MTL_SLOTS; ++i)
        InvalidateRect(StandIn::MtlSlotWindow(i), nullptr, TRUE);
    MtlBase* m = GetCOREInterface()->GetMtlSlot(activeSlot);
    std::string name = m ? m->GetName().data() : UiText(IDS_EMPTY_SLOT);
    SetDlgItemTextA(hWnd, IDC_ACTIVE_SLOT,
                    UiText(IDS_ACTIVE_SLOT, {std::to_string(activeSlot), name}).c_str());
}

void MtlEditorSlots::GetMaterial() {
    Interface* ip = GetCOREInterface();
    BOOL newMat = FALSE, cancel = FALSE;
    MtlBase* chosen = ip->DoMaterialBrowseDlg(hWnd, BROWSE_INCNONE, newMat, cancel);
    // A cancelled browse, or choosing the material the slot already holds, makes no undo step.
    if (cancel || chosen == ip->GetMtlSlot(activeSlot)) return;
    // Begin and Accept wrap the put into one named undo step.
    theHold.Begin();
    ip->PutMtlToMtlEditor(chosen, activeSlot);
    theHold.Accept(UiText(IDS_UNDO_PUT_MTL).c_str());
    Refresh();
    if (onChanged) onChanged(true);
}

void MtlEditorSlots::Command(int id, int code) {
    if (id == IDC_GET_MATERIAL && code == BN_CLICKED) {
        GetMaterial();
        return;
    }
    // Slot windows have IDs starting at MTL_SLOT_FIRST_ID; any other ID gives a slot out of range
    // and is ignored.
    int slot = id - StandIn::MTL_SLOT_FIRST_ID;
    if (slot < 0 || slot >= NUM_MTL_SLOTS) return;
    if (code == StandIn::MTL_SLOT_CLICKED) SetActiveSlot(slot);
    // The host's own drop on a slot makes no undo step.
    if (code == StandIn::MTL_SLOT_DROPPED && onChanged) onChanged(false);
}

// A frame in the gap around the active slot.
void MtlEditorSlots::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hWnd, &ps);
    RECT r = {};
    GetWindowRect(StandIn::MtlSlotWindow(activeSlot), &r);
    MapWindowPoints(nullptr, hWnd, reinterpret_cast<POINT*>(&r), 2);
    // Inflating by GAP / 2 = 3 places the frame in the gap. The loop draws three one-pixel frames,
    // each one pixel further in.
    InflateRect(&r, GAP / 2, GAP / 2);
    HBRUSH frame = GetSysColorBrush(COLOR_HIGHLIGHT);
    for (int i = 0; i < GAP / 2; ++i) {
        FrameRect(dc, &r, frame);
        InflateRect(&r, -1, -1);
    }
    EndPaint(hWnd, &ps);
}

bool MtlEditorSlots::Message(UINT msg, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (msg) {
        case WM_COMMAND:
            Command(LOWORD(wParam), HIWORD(wParam));
            // Every WM_COMMAND is reported as handled, including those that Command ignores.
            return true;
        case WM_PAINT:
            Paint();
            return true;
        default:
            return false;
    }
}
