// Reading and clicking the rows of a list box in a dialog under test.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace ListBoxRows {

// The rows' texts, a selected row followed by " *".
inline std::vector<std::string> Rows(HWND list) {
    std::vector<std::string> rows;
    int n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        std::string text(static_cast<size_t>(SendMessageA(list, LB_GETTEXTLEN, i, 0)) + 1, '\0');
        SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(text.size() - 1);
        if (SendMessageA(list, LB_GETSEL, i, 0) > 0) text += " *";
        rows.push_back(text);
    }
    return rows;
}

// The row whose text is text, or -1.
inline int Find(HWND list, const std::string& text) {
    return static_cast<int>(SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(text.c_str())));
}

// A mouse click on row, with Ctrl held when toggle (which flips that row
// alone in an extended-selection list).
inline void Click(HWND list, int row, bool toggle) {
    SendMessageA(list, LB_SETTOPINDEX, row, 0);
    RECT r = {};
    SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
    LPARAM at = MAKELPARAM(r.left + 2, (r.top + r.bottom) / 2);
    WPARAM keys = MK_LBUTTON | (toggle ? MK_CONTROL : 0);
    SendMessageA(list, WM_LBUTTONDOWN, keys, at);
    SendMessageA(list, WM_LBUTTONUP, keys & ~MK_LBUTTON, at);
}

}  // namespace ListBoxRows
