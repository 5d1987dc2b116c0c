// The host's custom edit and custom button, registered when the SDK library
// is loaded so that any module's template can name them. The edit is the
// system's edit under the host's class name; the button is a control of the
// host's own, with its own enabled state and a part in drag and drop.
#include "CustCont.h"

#include "DragAndDrop.h"

namespace {

WNDPROC systemEditProc = nullptr;

LRESULT CALLBACK CustEditProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        // The host's edit scrolls its text: a template need not ask for it, and
        // a text wider than the box can still be typed. It also draws its own
        // thin frame, so a template names no border: the system edit draws one
        // pixel for WS_BORDER inside the box, which leaves a 10-unit edit room
        // for a whole line of text (a sunken client edge would take two pixels
        // a side). The system edit takes its style from the creation data and
        // from the window.
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
        cs->style |= ES_AUTOHSCROLL | WS_BORDER;
        SetWindowLongA(hWnd, GWL_STYLE,
                       GetWindowLongA(hWnd, GWL_STYLE) | ES_AUTOHSCROLL | WS_BORDER);
    }
    return CallWindowProcA(systemEditProc, hWnd, msg, wParam, lParam);
}

void NotifyClicked(HWND hWnd) {
    SendMessageA(GetParent(hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hWnd), BN_CLICKED),
                 reinterpret_cast<LPARAM>(hWnd));
}

void PaintButton(HWND hWnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hWnd, &ps);
    RECT r = {};
    GetClientRect(hWnd, &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    char text[256] = {};
    GetWindowTextA(hWnd, text, sizeof text);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowGreyed(hWnd) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    HGDIOBJ font = SelectObject(
        dc, reinterpret_cast<HGDIOBJ>(SendMessageA(GetParent(hWnd), WM_GETFONT, 0, 0)));
    DrawTextA(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    SelectObject(dc, font);
    EndPaint(hWnd, &ps);
}

LRESULT CALLBACK CustButtonProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            if (RunDragMouse(hWnd, msg, lParam) && !IsWindowGreyed(hWnd)) NotifyClicked(hWnd);
            return 0;
        case BM_CLICK:
            if (!IsWindowGreyed(hWnd)) NotifyClicked(hWnd);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_BUTTON;
        case WM_PAINT:
            PaintButton(hWnd);
            return 0;
        case WM_DESTROY:
            SetWindowDADMgr(hWnd, nullptr);
            SetWindowGreyed(hWnd, false);
            return 0;
        default:
            return DefWindowProcA(hWnd, msg, wParam, lParam);
    }
}

// Registers name as the system class base with proc in front of it. Global, so
// that templates of other modules find it.
bool RegisterSuperclass(HINSTANCE hInst, const char* base, const char* name, WNDPROC proc,
                        WNDPROC* baseProc) {
    WNDCLASSA wc = {};
    if (!GetClassInfoA(nullptr, base, &wc)) return false;
    *baseProc = wc.lpfnWndProc;
    wc.style |= CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.hInstance = hInst;
    wc.lpszClassName = name;
    return RegisterClassA(&wc) != 0;
}

bool IsOfClass(HWND hCtrl, const char* name) {
    char cls[64] = {};
    return hCtrl && GetClassNameA(hCtrl, cls, sizeof cls) > 0 && lstrcmpiA(cls, name) == 0;
}

class CustomControl {
public:
    explicit CustomControl(HWND h) : hWnd(h) {}
    HWND hWnd;
    void Text(char* text, int ct) {
        if (!text || ct <= 0) return;
        text[0] = '\0';
        GetWindowTextA(hWnd, text, ct);
    }
};

class CustEditImp : public ICustEdit {
public:
    explicit CustEditImp(HWND h) : ctl(h) {}
    HWND GetHwnd() override { return ctl.hWnd; }
    void Enable(BOOL onOff) override { EnableWindow(ctl.hWnd, onOff); }
    void Disable() override { EnableWindow(ctl.hWnd, FALSE); }
    BOOL IsEnabled() override { return IsWindowEnabled(ctl.hWnd); }
    void GetText(char* text, int ct) override { ctl.Text(text, ct); }
    int GetTextLength() override { return GetWindowTextLengthA(ctl.hWnd); }
    void SetText(const char* text) override { SetWindowTextA(ctl.hWnd, text ? text : ""); }

private:
    CustomControl ctl;
};

class CustButtonImp : public ICustButton {
public:
    explicit CustButtonImp(HWND h) : ctl(h) {}
    HWND GetHwnd() override { return ctl.hWnd; }
    void Enable(BOOL onOff) override {
        SetWindowGreyed(ctl.hWnd, !onOff);
        InvalidateRect(ctl.hWnd, nullptr, TRUE);
    }
    void Disable() override { Enable(FALSE); }
    BOOL IsEnabled() override { return IsWindowGreyed(ctl.hWnd) ? FALSE : TRUE; }
    void GetText(char* text, int ct) override { ctl.Text(text, ct); }
    void SetText(const char* text) override {
        SetWindowTextA(ctl.hWnd, text ? text : "");
        InvalidateRect(ctl.hWnd, nullptr, TRUE);
    }
    void SetDADMgr(DADMgr* dad) override { SetWindowDADMgr(ctl.hWnd, dad); }
    DADMgr* GetDADMgr() override { return GetWindowDADMgr(ctl.hWnd); }

private:
    CustomControl ctl;
};

}  // namespace

bool RegisterCustomControls(HINSTANCE hInst) {
    WNDCLASSA button = {};
    button.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
    button.lpfnWndProc = CustButtonProc;
    button.hInstance = hInst;
    button.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    button.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    button.lpszClassName = CUSTBUTTONWINDOWCLASS;
    return RegisterSuperclass(hInst, "EDIT", CUSTEDITWINDOWCLASS, CustEditProc, &systemEditProc) &&
           RegisterClassA(&button) != 0;
}

ICustEdit* GetICustEdit(HWND hCtrl) {
    if (!IsOfClass(hCtrl, CUSTEDITWINDOWCLASS)) return nullptr;
    return new CustEditImp(hCtrl);
}

void ReleaseICustEdit(ICustEdit* ice) { delete ice; }

ICustButton* GetICustButton(HWND hCtrl) {
    if (!IsOfClass(hCtrl, CUSTBUTTONWINDOWCLASS)) return nullptr;
    return new CustButtonImp(hCtrl);
}

void ReleaseICustButton(ICustButton* icb) { delete icb; }
