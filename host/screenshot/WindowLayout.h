// A dialog's layout as the system made it: where its client area lies, its
// font's base units, and each child control with its rectangle in pixels.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct ControlLayout {
    int id = 0;
    std::string className;
    std::string text;  // UTF-8
    LONG style = 0;
    RECT rect = {};  // in the dialog's client area, pixels
};

struct WindowLayout {
    RECT window = {};                     // screen coordinates, the picture's area
    POINT clientOrigin = {};              // the client area's origin in the picture
    SIZE clientSize = {};                 // pixels
    SIZE baseUnits = {};                  // of the dialog's font: MapDialogRect of 4 x 8 units;
                                          // 0 x 0 for a window that is no dialog
    std::string fontFace;                 // as the system shows the dialog's font
    std::vector<ControlLayout> controls;  // in the order of the template
};

WindowLayout ReadLayout(HWND dlg);

// The layout as a JSON document, named after the picture and its template
// (null for templateId 0: a window of the host's own).
std::string LayoutJson(const WindowLayout& layout, const std::string& name, int templateId,
                       const std::string& edition);

// wide in UTF-8.
std::string Utf8(const std::wstring& wide);
