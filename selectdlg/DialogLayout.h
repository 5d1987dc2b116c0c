// Controls that keep their place relative to the edges of a resizable dialog.
#pragma once

#include <windows.h>

#include <vector>

class DialogLayout {
public:
    // Anchor flags of a control.
    enum {
        // x stays; without it the control moves right with the right edge.
        ANCHOR_LEFT = 1,
        // y stays; without it the control moves down with the bottom edge.
        ANCHOR_TOP = 2,
        // The width follows the right edge (only together with ANCHOR_LEFT).
        STRETCH_WIDTH = 4,
        // The height follows the bottom edge (only together with ANCHOR_TOP).
        STRETCH_HEIGHT = 8,
    };

    // Takes the control's place and its parent's client size as they are now.
    void AddControl(HWND control, int flags);
    // Moves every control by how much its parent's client area has changed.
    void Apply();

private:
    struct Anchor {
        HWND control;
        int flags;
        int x;
        int y;
        int width;
        int height;
        int parentWidth;
        int parentHeight;
    };
    std::vector<Anchor> anchors;
};
