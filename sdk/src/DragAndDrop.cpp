/*
 * Keeps each window's drop manager and greyed flag as window properties, plus a list of the
 * windows that have a manager, and runs one drag at a time from the source window's mouse
 * messages. A press starts it, moves past the system drag distance begin the drag, and the release
 * either drops on a window whose manager agreed or counts as a click.
 */
#include "DragAndDrop.h"

#include <cstdlib>
#include <vector>

namespace {

const char* const DAD_MGR_PROP = "Vrn3HostDADMgr";
const char* const GREYED_PROP = "Vrn3HostGreyed";

// The windows with a manager, oldest first; a later window lies above an
// earlier one where they overlap.
std::vector<HWND>& DropWindows() {
    static std::vector<HWND>* windows = new std::vector<HWND>;
    return *windows;
}

// The one drag of the user interface thread.
struct Drag {
    HWND source = nullptr;
    POINT pressedAt = {};
    bool dragging = false;
    SClass_ID type = 0;
    ReferenceTarget* instance = nullptr;
    BOOL isNew = FALSE;
    HWND over = nullptr;
    BOOL ok = FALSE;
};
// One state shared by every window whose mouse goes through RunDragMouse.
Drag drag;

POINT ClientPoint(LPARAM lParam) {
    // Going through short makes points left of or above the client area, which arrive while the
    // mouse is captured, negative instead of large positive values.
    POINT p = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return p;
}

// The window with a manager under screen point p, or null.
HWND DropWindowAt(POINT screen) {
    auto& windows = DropWindows();
    // Searches newest first, so where windows overlap the one registered last wins; destroyed
    // windows are skipped.
    for (size_t i = windows.size(); i-- > 0;) {
        HWND h = windows[i];
        RECT r = {};
        if (IsWindow(h) && GetWindowRect(h, &r) && PtInRect(&r, screen)) return h;
    }
    return nullptr;
}

bool BeyondDragDistance(POINT from, POINT to) {
    // Each axis is checked on its own: with a drag metric of 4, a move of 5 pixels starts a drag
    // and one of 4 does not.
    return std::abs(to.x - from.x) > GetSystemMetrics(SM_CXDRAG) ||
           std::abs(to.y - from.y) > GetSystemMetrics(SM_CYDRAG);
}

void StartDrag(HWND hwnd, POINT p) {
    DADMgr* mgr = GetWindowDADMgr(hwnd);
    if (!mgr) return;
    // Type and instance are asked for at the pressed point, not the current one; a zero or null
    // answer leaves the drag unstarted, and the next move tries again.
    SClass_ID type = mgr->GetDragType(hwnd, drag.pressedAt);
    if (!type) return;
    ReferenceTarget* instance = mgr->GetInstance(hwnd, drag.pressedAt, type);
    if (!instance) return;
    drag.dragging = true;
    drag.type = type;
    drag.instance = instance;
    drag.isNew = mgr->IsNew(hwnd, p, type);
}

// Asks the window under the pointer whether it takes what is dragged.
void TrackOver(HWND hwnd, POINT p) {
    POINT screen = p;
    ClientToScreen(hwnd, &screen);
    HWND over = DropWindowAt(screen);
    DADMgr* mgr = over ? GetWindowDADMgr(over) : nullptr;
    // A window without a manager leaves over null and ok false, so the release drops nothing.
    drag.over = mgr ? over : nullptr;
    drag.ok = FALSE;
    if (!mgr) return;
    POINT local = screen;
    ScreenToClient(over, &local);
    drag.ok = mgr->OkToDrop(drag.instance, drag.source, over, local, drag.type, drag.isNew);
}

}  // namespace

void SetWindowDADMgr(HWND hwnd, DADMgr* mgr) {
    auto& windows = DropWindows();
    // Removes hwnd's old entry and any destroyed window's before re-adding, so each window appears
    // once and a re-registered one moves to the top.
    for (size_t i = windows.size(); i-- > 0;)
        if (windows[i] == hwnd || !IsWindow(windows[i]))
            windows.erase(windows.begin() + static_cast<long>(i));
    if (mgr) {
        SetPropA(hwnd, DAD_MGR_PROP, mgr);
        windows.push_back(hwnd);
    } else {
        RemovePropA(hwnd, DAD_MGR_PROP);
    }
}

DADMgr* GetWindowDADMgr(HWND hwnd) { return static_cast<DADMgr*>(GetPropA(hwnd, DAD_MGR_PROP)); }

void SetWindowGreyed(HWND hwnd, bool greyed) {
    if (greyed)
        SetPropA(hwnd, GREYED_PROP, reinterpret_cast<HANDLE>(1));
    else
        RemovePropA(hwnd, GREYED_PROP);
}

bool IsWindowGreyed(HWND hwnd) { return GetPropA(hwnd, GREYED_PROP) != nullptr; }

bool RunDragMouse(HWND hwnd, UINT msg, LPARAM lParam) {
    POINT p = ClientPoint(lParam);
    switch (msg) {
        case WM_LBUTTONDOWN:
            drag = Drag();
            drag.source = hwnd;
            drag.pressedAt = p;
            // Capture keeps the moves and the release coming to this window after the pointer
            // leaves it.
            SetCapture(hwnd);
            return false;
        case WM_MOUSEMOVE:
            if (drag.source != hwnd) return false;
            if (!drag.dragging && BeyondDragDistance(drag.pressedAt, p)) StartDrag(hwnd, p);
            if (drag.dragging) TrackOver(hwnd, p);
            return false;
        case WM_LBUTTONUP: {
            if (drag.source != hwnd) return false;
            if (GetCapture() == hwnd) ReleaseCapture();
            if (!drag.dragging) {
                drag = Drag();
                RECT r = {};
                GetClientRect(hwnd, &r);
                // Without a drag, the release counts as a click only inside the client area:
                // releasing at (-3, 5) gives false.
                return PtInRect(&r, p) != 0;
            }
            // The pointer may have moved since the last move message.
            TrackOver(hwnd, p);
            Drag done = drag;
            drag = Drag();
            if (done.over && done.ok) {
                POINT local = p;
                MapWindowPoints(hwnd, done.over, &local, 1);
                GetWindowDADMgr(done.over)->Drop(done.instance, done.over, local, done.type,
                                                 GetWindowDADMgr(hwnd), FALSE);
            }
            return false;
        }
        default:
            return false;
    }
}
