/*
 * Reads a live window's geometry, font and child controls into a WindowLayout and writes that
 * layout as indented JSON to go beside a screenshot. ReadLayout gets the outer rectangle in screen
 * coordinates and the client origin relative to it. It gets the dialog base units from
 * MapDialogRect and the font face by selecting the window's font into its DC. It then walks the
 * children in the sibling order GetWindow gives. LayoutJson uses ordered_json, so the keys come
 * out in the order they are set, and Utf8 converts every wide string the layout stores.
 */
#include "WindowLayout.h"

#include <nlohmann/json.hpp>

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    // The first call passes no buffer and only measures the bytes needed. The second fills a
    // string of exactly that size, so no terminator is counted: for example, L"Ä" gives n = 2.
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string text(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), &text[0], n,
                        nullptr, nullptr);
    return text;
}

WindowLayout ReadLayout(HWND dlg) {
    WindowLayout layout;
    GetWindowRect(dlg, &layout.window);
    POINT origin = {0, 0};
    ClientToScreen(dlg, &origin);
    // Makes the client origin relative to the window's top-left corner. For example, a window at
    // left 100 whose client area starts at screen x 108 gives x = 8.
    layout.clientOrigin = {origin.x - layout.window.left, origin.y - layout.window.top};
    RECT client = {};
    GetClientRect(dlg, &client);
    // GetClientRect always reports left and top as 0, so right and bottom are the client size.
    layout.clientSize = {client.right, client.bottom};
    // A window that is no dialog (the host's main window) has no base units.
    RECT units = {0, 0, 4, 8};
    if (MapDialogRect(dlg, &units)) layout.baseUnits = {units.right, units.bottom};
    auto font = reinterpret_cast<HFONT>(SendMessageW(dlg, WM_GETFONT, 0, 0));
    HDC dc = GetDC(dlg);
    // A window with no font set answers null to WM_GETFONT, and the system font is measured
    // instead. The old object is selected back before the DC is released.
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    wchar_t face[LF_FACESIZE] = {};
    if (GetTextFaceW(dc, LF_FACESIZE, face) > 0) layout.fontFace = Utf8(face);
    SelectObject(dc, old);
    ReleaseDC(dlg, dc);
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        ControlLayout control;
        control.id = GetDlgCtrlID(c);
        wchar_t className[64] = {};
        GetClassNameW(c, className, 64);
        control.className = Utf8(className);
        int length = GetWindowTextLengthW(c);
        // Makes room for the terminator. The string is then cut to the count GetWindowTextW
        // actually copied, which can be less than the length reported.
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(c, &text[0], length + 1)));
        control.text = Utf8(text);
        control.style = GetWindowLongW(c, GWL_STYLE);
        GetWindowRect(c, &control.rect);
        // Converts both corners, left-top and right-bottom, from screen coordinates to the
        // dialog's client coordinates.
        MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&control.rect), 2);
        layout.controls.push_back(control);
    }
    return layout;
}

std::string LayoutJson(const WindowLayout& layout, const std::string& name, int templateId,
                       const std::string& edition) {
    using nlohmann::ordered_json;
    auto rect = [](const RECT& r) {
        return ordered_json{
            {"x", r.left}, {"y", r.top}, {"width", r.right - r.left}, {"height", r.bottom - r.top}};
    };
    ordered_json doc;
    doc["picture"] = name + ".png";
    doc["edition"] = edition;
    // A templateId of 0, the host's own window, is written as JSON null rather than 0.
    doc["template"] = templateId ? ordered_json(templateId) : ordered_json();
    doc["window"] = rect(layout.window);
    doc["clientOrigin"] = {{"x", layout.clientOrigin.x}, {"y", layout.clientOrigin.y}};
    doc["clientSize"] = {{"width", layout.clientSize.cx}, {"height", layout.clientSize.cy}};
    doc["font"] = layout.fontFace;
    doc["baseUnits"] = {{"x", layout.baseUnits.cx}, {"y", layout.baseUnits.cy}};
    ordered_json controls = ordered_json::array();
    for (const ControlLayout& c : layout.controls)
        controls.push_back(
            {{"id", c.id}, {"class", c.className}, {"text", c.text}, {"rect", rect(c.rect)}});
    doc["controls"] = controls;
    // The document is indented by two spaces and ends with a newline.
    return doc.dump(2) + "\n";
}
