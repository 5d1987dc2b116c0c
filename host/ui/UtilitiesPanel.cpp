/*
 * Runs the panel that lists utility classes and hosts one open utility's rollup pages below its
 * buttons, with vertical scrolling. Fill collects the public utility descriptors into utilities
 * and the list box together, so a list index and a vector index name the same class. Open and
 * CloseUtility use that index to create or destroy the single open utility object, and both end
 * with LayoutPages and onPagesChanged. LayoutPages, Scroll and ScrollTo share scrollTop: pages are
 * placed at their unscrolled offset minus scrollTop, and ScrollTo moves the child windows by the
 * change.
 */
#include "UtilitiesPanel.h"

#include <algorithm>

#include "HostResource.h"
#include "StandIn.h"
#include "UiText.h"

namespace {

// The template's width and the pages' margins, in dialog units.
const int PANEL_WIDTH = 118;
// The gap between a page and the panel's left edge, and between stacked pages, in dialog units.
const int PAGE_MARGIN_X = 5;
const int PAGE_MARGIN_Y = 4;

}  // namespace

HWND UtilitiesPanel::Create(HWND parent) { return CreatePanel(parent, IDD_UTILITIES); }

void UtilitiesPanel::Fill() {
    // The vector and the list box are cleared together so that index i means the same utility in
    // both.
    utilities.clear();
    HWND list = GetDlgItem(hWnd, IDC_UTILITY_LIST);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < StandIn::NumClassDescs(); ++i) {
        ClassDesc* cd = StandIn::ClassDescAt(i);
        // Null slots, non-utility classes and non-public classes get no row, which keeps the two
        // indices aligned.
        if (!cd || cd->SuperClassID() != UTILITY_CLASS_ID || !cd->IsPublic()) continue;
        utilities.push_back(cd);
        const char* name = cd->ClassName();
        // A class with no name is still listed, as an empty row, again to keep the indices
        // aligned.
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name ? name : ""));
    }
}

void UtilitiesPanel::Open(int i) {
    if (i < 0 || i >= static_cast<int>(utilities.size())) return;
    // The open utility is closed before the new one is created; if creation then fails, no utility
    // is open.
    CloseUtility();
    ClassDesc* cd = utilities[static_cast<size_t>(i)];
    // Fill lists only UTILITY_CLASS_ID descriptors, which is what this cast relies on.
    auto* utility = static_cast<UtilityObj*>(cd->Create(FALSE));
    if (!utility) {
        const char* name = cd->ClassName();
        MessageBoxA(GetParent(hWnd), UiText(IDS_UTILITY_FAILED, {name ? name : ""}).c_str(),
                    UiText(IDS_APP_TITLE).c_str(), MB_OK | MB_ICONWARNING);
        return;
    }
    openDesc = cd;
    openUtility = utility;
    SendDlgItemMessageA(hWnd, IDC_UTILITY_LIST, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
    // The panel passes itself as the IUtil, whose CloseUtility the utility can call; the pages are
    // laid out only after BeginEditParams has added them.
    utility->BeginEditParams(GetCOREInterface(), this);
    LayoutPages();
    if (onPagesChanged) onPagesChanged();
}

void UtilitiesPanel::CloseUtility() {
    if (!openUtility) return;
    // The fields are cleared before EndEditParams, so a CloseUtility call made back from inside it
    // finds nothing open and returns at once.
    UtilityObj* utility = openUtility;
    openUtility = nullptr;
    openDesc = nullptr;
    utility->EndEditParams(GetCOREInterface(), this);
    utility->DeleteThis();
    // With the pages gone the panel scrolls back to the top before relaying out.
    ScrollTo(0);
    LayoutPages();
    if (onPagesChanged) onPagesChanged();
}

// The template width in pixels, widened when any page plus a margin on each side is wider, plus
// the scroll bar: template 177 px, margin 8 px and a 200 px page give max(177, 216) plus the
// scroll bar width.
int UtilitiesPanel::Width() const {
    RECT r = {0, 0, PANEL_WIDTH, 0};
    MapDialogRect(hWnd, &r);
    RECT margin = {PAGE_MARGIN_X, 0, 0, 0};
    MapDialogRect(hWnd, &margin);
    int width = r.right;
    for (int i = 0; i < StandIn::NumRollupPages(); ++i) {
        RECT page = {};
        GetWindowRect(StandIn::RollupPage(i), &page);
        width = std::max(width, static_cast<int>(2 * margin.left + (page.right - page.left)));
    }
    return width + GetSystemMetrics(SM_CXVSCROLL);
}

void UtilitiesPanel::LayoutPages() {
    RECT margin = {PAGE_MARGIN_X, PAGE_MARGIN_Y, 0, 0};
    MapDialogRect(hWnd, &margin);
    RECT buttons = {};
    GetWindowRect(GetDlgItem(hWnd, IDC_CLOSE_UTILITY), &buttons);
    // The close button's rectangle in panel client coordinates; its bottom is already moved up by
    // scrollTop, which the next line adds back.
    MapWindowPoints(nullptr, hWnd, reinterpret_cast<POINT*>(&buttons), 2);
    // The controls scroll with the pages: they lie at their template places
    // moved up by the scroll offset.
    int top = buttons.bottom + scrollTop + margin.top;
    // height runs in unscrolled coordinates: with the buttons ending at 60 unscrolled and a 6 px
    // margin, the first page goes at 66 (shown at 66 - scrollTop), and if it is 100 tall the next
    // goes at 172.
    int height = top;
    for (int i = 0; i < StandIn::NumRollupPages(); ++i) {
        HWND page = StandIn::RollupPage(i);
        RECT r = {};
        GetWindowRect(page, &r);
        SetWindowPos(page, nullptr, margin.left, height - scrollTop, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        height += (r.bottom - r.top) + margin.top;
    }
    RECT client = {};
    GetClientRect(hWnd, &client);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range spans the whole unscrolled height and the page is the client height, so the thumb
    // shows the visible share.
    si.nMax = height;
    si.nPage = static_cast<UINT>(client.bottom);
    si.nPos = scrollTop;
    SetScrollInfo(hWnd, SB_VERT, &si, TRUE);
}

void UtilitiesPanel::Scroll(int request) {
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(hWnd, SB_VERT, &si);
    int pos = si.nPos;
    // A line step moves 20 pixels.
    int line = 20;
    switch (request) {
        case SB_LINEUP:
            pos -= line;
            break;
        case SB_LINEDOWN:
            pos += line;
            break;
        case SB_PAGEUP:
            pos -= static_cast<int>(si.nPage);
            break;
        case SB_PAGEDOWN:
            pos += static_cast<int>(si.nPage);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // nTrackPos is the drag position, filled because SIF_ALL includes SIF_TRACKPOS.
            pos = si.nTrackPos;
            break;
        default:
            return;
    }
    // The position is clamped to 0 through nMax - nPage + 1, the last one that still fills the
    // view: nMax 500 and nPage 300 allow up to 201. When the content is shorter than the page, the
    // upper bound is negative and max gives 0.
    ScrollTo(std::max(0, std::min(pos, si.nMax - static_cast<int>(si.nPage) + 1)));
}

void UtilitiesPanel::ScrollTo(int pos) {
    if (pos == scrollTop) return;
    // Children move by the old offset minus the new one: going from 0 to 40 shifts every child
    // window up 40 pixels, matching the places LayoutPages computes.
    ScrollWindowEx(hWnd, 0, scrollTop - pos, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    scrollTop = pos;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    si.nPos = pos;
    SetScrollInfo(hWnd, SB_VERT, &si, TRUE);
}

void UtilitiesPanel::Command(int id, int code) {
    // The selection is read for every command, though only the list and the open button use it;
    // LB_ERR (-1) for no selection fails Open's range check.
    int sel = static_cast<int>(SendDlgItemMessageA(hWnd, IDC_UTILITY_LIST, LB_GETCURSEL, 0, 0));
    switch (id) {
        case IDC_UTILITY_LIST:
            if (code == LBN_DBLCLK) Open(sel);
            break;
        case IDC_OPEN_UTILITY:
            Open(sel);
            break;
        case IDC_CLOSE_UTILITY:
            CloseUtility();
            break;
        default:
            break;
    }
}

bool UtilitiesPanel::Message(UINT msg, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (msg) {
        case WM_COMMAND:
            Command(LOWORD(wParam), HIWORD(wParam));
            return true;
        case WM_VSCROLL:
            Scroll(LOWORD(wParam));
            return true;
        case WM_SIZE:
            // A resize changes the client height, so the layout and the scroll page size are
            // redone.
            LayoutPages();
            return true;
        default:
            return false;
    }
}
