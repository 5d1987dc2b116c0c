// The material editor's sample slots as windows of the host's main window:
// each shows the name of what its slot holds and takes part in drag and drop,
// so a material can be dragged from a slot onto a plug-in's button and back.
#include <windows.h>

#include "CoreInterface.h"
#include "DragAndDrop.h"
#include "StandIn.h"

namespace {

const char* const SLOT_CLASS = "Vrn3StandInMtlSlot";
// With 6 columns, 64-pixel slots and 6-pixel gaps, slot 7 lies in column 1, row 1: x = 240 + 70 =
// 310, y = 6 + 70 = 76.
const int SLOT_COLUMNS = 6;
const int SLOT_SIZE = 64;
const int SLOT_GAP = 6;
// Right of the command panel, so that no slot lies over a rollup page.
const int SLOTS_LEFT = 240;

// Sends WM_COMMAND with the slot's control ID and the code to the parent window.
void NotifyParent(HWND hwnd, WORD code) {
    SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code),
                 reinterpret_cast<LPARAM>(hwnd));
}

bool IsMtlOrMap(ReferenceTarget* t) {
    SClass_ID sc = t ? t->SuperClassID() : 0;
    return sc == MATERIAL_CLASS_ID || sc == TEXMAP_CLASS_ID;
}

class SlotDADMgr : public DADMgr {
public:
    // The slot this manager serves; EnsureSlotWindows sets it to the window's index.
    int slot = 0;

    SClass_ID GetDragType(HWND hwnd, POINT p) override {
        (void)hwnd;
        (void)p;
        MtlBase* m = GetCOREInterface()->GetMtlSlot(slot);
        // An empty slot reports drag type 0.
        return m ? m->SuperClassID() : 0;
    }
    BOOL OkToDrop(ReferenceTarget* dropThis, HWND hfrom, HWND hto, POINT p, SClass_ID type,
                  BOOL isNew) override {
        (void)p;
        (void)type;
        (void)isNew;
        // A drop back onto the window it came from is refused, and so is anything that is not a
        // material or map.
        return hfrom != hto && IsMtlOrMap(dropThis);
    }
    ReferenceTarget* GetInstance(HWND hwnd, POINT p, SClass_ID type) override {
        (void)hwnd;
        (void)p;
        (void)type;
        return GetCOREInterface()->GetMtlSlot(slot);
    }
    void Drop(ReferenceTarget* dropThis, HWND hwnd, POINT p, SClass_ID type, DADMgr* srcMgr,
              BOOL bSrcClone) override {
        (void)p;
        (void)type;
        (void)srcMgr;
        (void)bSrcClone;
        if (!IsMtlOrMap(dropThis)) return;
        // The dropped item goes into this slot; the window is then repainted to show the new name,
        // and the parent is told.
        GetCOREInterface()->PutMtlToMtlEditor(static_cast<MtlBase*>(dropThis), slot);
        InvalidateRect(hwnd, nullptr, TRUE);
        NotifyParent(hwnd, StandIn::MTL_SLOT_DROPPED);
    }
};

struct SlotWindows {
    // The window at index i and the manager at index i serve slot i; each window is given a
    // pointer to its manager.
    HWND windows[NUM_MTL_SLOTS] = {};
    SlotDADMgr managers[NUM_MTL_SLOTS];
};

SlotWindows& Slots() {
    // Never deleted, so the managers the windows point to outlive them.
    static SlotWindows* slots = new SlotWindows;
    return *slots;
}

void PaintSlot(HWND hWnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hWnd, &ps);
    RECT r = {};
    GetClientRect(hWnd, &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
    // The slot comes back from the control ID, which EnsureSlotWindows set to MTL_SLOT_FIRST_ID
    // plus the slot index.
    int slot = GetDlgCtrlID(hWnd) - StandIn::MTL_SLOT_FIRST_ID;
    if (MtlBase* m = GetCOREInterface()->GetMtlSlot(slot)) {
        InflateRect(&r, -3, -3);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        // The old font is selected back before EndPaint.
        HGDIOBJ font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        DrawTextA(dc, m->GetName().data(), -1, &r,
                  DT_CENTER | DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX);
        SelectObject(dc, font);
    }
    EndPaint(hWnd, &ps);
}

LRESULT CALLBACK SlotProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            // Mouse messages go to the drag-and-drop code; when it returns true, the parent gets a
            // click notification.
            if (RunDragMouse(hWnd, msg, lParam)) NotifyParent(hWnd, StandIn::MTL_SLOT_CLICKED);
            return 0;
        case WM_PAINT:
            PaintSlot(hWnd);
            return 0;
        default:
            return DefWindowProcA(hWnd, msg, wParam, lParam);
    }
}

void EnsureSlotWindows() {
    SlotWindows& s = Slots();
    // The windows are made on first need, and made again when the first one is no longer a window.
    if (s.windows[0] && IsWindow(s.windows[0])) return;
    HWND main = GetCOREInterface()->GetMAXHWnd();
    HINSTANCE hInst = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(main, GWLP_HINSTANCE));
    WNDCLASSA wc = {};
    wc.lpfnWndProc = SlotProc;
    wc.hInstance = hInst;
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    wc.lpszClassName = SLOT_CLASS;
    RegisterClassA(&wc);
    for (int i = 0; i < NUM_MTL_SLOTS; ++i) {
        int x = SLOTS_LEFT + (i % SLOT_COLUMNS) * (SLOT_SIZE + SLOT_GAP);
        int y = SLOT_GAP + (i / SLOT_COLUMNS) * (SLOT_SIZE + SLOT_GAP);
        s.windows[i] = CreateWindowExA(
            0, SLOT_CLASS, "", WS_CHILD | WS_VISIBLE, x, y, SLOT_SIZE, SLOT_SIZE, main,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(StandIn::MTL_SLOT_FIRST_ID + i)), hInst,
            nullptr);
        s.managers[i].slot = i;
        SetWindowDADMgr(s.windows[i], &s.managers[i]);
    }
}

POINT Middle(HWND hwnd) {
    RECT r = {};
    GetClientRect(hwnd, &r);
    POINT p = {(r.right - r.left) / 2, (r.bottom - r.top) / 2};
    return p;
}

LPARAM PointParam(POINT p) {
    // The casts through short keep a negative coordinate, such as a target left of or above the
    // source, in 16 bits.
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x)),
                      static_cast<WORD>(static_cast<short>(p.y)));
}

}  // namespace

namespace StandIn {

HWND MtlSlotWindow(int slot) {
    if (slot < 0 || slot >= NUM_MTL_SLOTS) {
        Report("MtlSlotWindow(%d): no such slot", slot);
        return nullptr;
    }
    EnsureSlotWindows();
    return Slots().windows[slot];
}

void DragAndDrop(HWND from, HWND to) {
    POINT start = Middle(from);
    // The first move goes just over twice the horizontal drag threshold from the start; with a
    // threshold of 4 it moves 9 pixels. This makes the drag begin before the pointer moves to the
    // target.
    POINT moved = {start.x + 2 * GetSystemMetrics(SM_CXDRAG) + 1, start.y};
    POINT end = Middle(to);
    // Every message goes to the source window, so the target's middle is given in the source's
    // client coordinates.
    MapWindowPoints(to, from, &end, 1);
    SendMessageA(from, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(start));
    SendMessageA(from, WM_MOUSEMOVE, MK_LBUTTON, PointParam(moved));
    SendMessageA(from, WM_MOUSEMOVE, MK_LBUTTON, PointParam(end));
    // On button up, wParam 0 says that no button is held any longer.
    SendMessageA(from, WM_LBUTTONUP, 0, PointParam(end));
}

}  // namespace StandIn
