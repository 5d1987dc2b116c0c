/*
 * Records each control's offset and size inside its parent's client area, together with that
 * client area's size. Each Apply then moves or stretches every control by how far the client area
 * has changed since.
 */
#include "DialogLayout.h"

void DialogLayout::AddControl(HWND control, int flags) {
    if (!control) return;
    HWND parent = GetParent(control);
    RECT rc = {}, rp = {};
    GetWindowRect(control, &rc);
    GetWindowRect(parent, &rp);
    // The parent's frame, from the system's metrics: a sizing border all
    // round, a caption (and a menu bar) on top.
    int frameX = GetSystemMetrics(SM_CXFRAME);
    int frameY = GetSystemMetrics(SM_CYFRAME);
    int chrome = GetSystemMetrics(SM_CYCAPTION) + frameY;
    if (GetMenu(parent)) chrome += GetSystemMetrics(SM_CYMENU);
    Anchor a = {};
    a.control = control;
    a.flags = flags;
    // A top-level parent's window rectangle includes its border and caption, so these are taken
    // off to get client coordinates.
    if (parent == GetAncestor(control, GA_ROOT)) {
        a.x = rc.left - rp.left - frameX;
        a.y = rc.top - rp.top - chrome;
    } else {
        a.x = rc.left - rp.left;
        a.y = rc.top - rp.top;
    }
    a.width = rc.right - rc.left;
    a.height = rc.bottom - rc.top;
    a.parentWidth = rp.right - rp.left - 2 * frameX;
    a.parentHeight = rp.bottom - rp.top - chrome - frameY;
    anchors.push_back(a);
}

void DialogLayout::Apply() {
    for (const Anchor& a : anchors) {
        RECT client = {};
        GetClientRect(GetParent(a.control), &client);
        // Example: recorded client width 300, now 360, gives dw 60. A control at x 250 without
        // ANCHOR_LEFT moves to 310, and one with ANCHOR_LEFT and STRETCH_WIDTH keeps x and grows
        // from 200 to 260.
        int dw = client.right - client.left - a.parentWidth;
        int dh = client.bottom - client.top - a.parentHeight;
        bool left = (a.flags & ANCHOR_LEFT) != 0;
        bool top = (a.flags & ANCHOR_TOP) != 0;
        int x = left ? a.x : a.x + dw;
        int y = top ? a.y : a.y + dh;
        int w = left && (a.flags & STRETCH_WIDTH) ? a.width + dw : a.width;
        int h = top && (a.flags & STRETCH_HEIGHT) ? a.height + dh : a.height;
        MoveWindow(a.control, x, y, w, h, TRUE);
    }
}
