/*
 * Checks a shown dialog against its template and a screenshot, and returns one message per fault,
 * empty when all agree. The dialog's child windows, the recorded layout and the template's items
 * are paired by index: each pair is checked for the same id and class, the position the template
 * maps to, visibility, fitting the client area and the picture, drawing something, staying inside
 * any group box it touches, and a caption that fits. The dialog's font stays selected into one
 * device context for the whole loop and is restored before returning.
 */
#include "ScreenLayoutCheck.h"

#include "MadeTemplate.h"

namespace {

// Writes a rectangle as "(left, top)-(right, bottom)": {1, 2, 30, 40} gives "(1, 2)-(30, 40)".
std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// Edges are inclusive, so a rectangle is inside itself.
bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Strict comparisons: rectangles that only share an edge do not intersect, so a control touching a
// group box's border from outside is not a fault.
bool Intersect(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Case-insensitive, after converting the template's wide class name to UTF-8.
bool SameClass(const std::string& a, const std::wstring& b) {
    return lstrcmpiA(a.c_str(), Utf8(b).c_str()) == 0;
}

// BS_GROUPBOX is a value within the style's type bits, not a flag, so those bits are masked and
// compared.
bool IsGroupBox(const ControlLayout& c) {
    return lstrcmpiA(c.className.c_str(), "Button") == 0 && (c.style & BS_TYPEMASK) == BS_GROUPBOX;
}

// Whether r of the picture is one colour: nothing drawn there.
bool Uniform(const Picture& p, const RECT& r) {
    // Three bytes per pixel, rows width pixels long; r must lie inside the picture and be
    // non-empty, as the caller checks before calling.
    const unsigned char* first = &p.rgb[(size_t(r.top) * p.width + r.left) * 3];
    for (LONG y = r.top; y < r.bottom; ++y)
        for (LONG x = r.left; x < r.right; ++x) {
            const unsigned char* px = &p.rgb[(size_t(y) * p.width + x) * 3];
            if (px[0] != first[0] || px[1] != first[1] || px[2] != first[2]) return false;
        }
    return true;
}

}  // namespace

std::vector<std::string> ShownLayoutFaults(HWND dlg, const Picture& picture,
                                           const WindowLayout& layout,
                                           const DialogTemplates::Template& tmpl,
                                           const std::vector<int>& hiddenOnPurpose) {
    std::vector<std::string> faults;
    // Nothing can be compared without the template, so this is the only fault reported.
    if (!tmpl.valid) return {"the template cannot be read"};
    std::vector<HWND> children;
    // Children in window order, compared index by index with the template's items and the layout's
    // controls.
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    // A count mismatch is reported, but the loop below still checks the pairs the three lists have
    // in common.
    if (children.size() != tmpl.items.size() || layout.controls.size() != tmpl.items.size())
        faults.push_back("the dialog has " + std::to_string(children.size()) +
                         " controls, its template " + std::to_string(tmpl.items.size()));
    const RECT client = {0, 0, layout.clientSize.cx, layout.clientSize.cy};
    const RECT whole = {0, 0, picture.width, picture.height};
    // The dialog's font, selected so CaptionFits measures captions in the font they are drawn
    // with.
    auto font = reinterpret_cast<HFONT>(SendMessageW(dlg, WM_GETFONT, 0, 0));
    HDC dc = GetDC(dlg);
    HGDIOBJ old = SelectObject(dc, font);
    for (size_t i = 0; i < children.size() && i < tmpl.items.size() && i < layout.controls.size();
         ++i) {
        const ControlLayout& c = layout.controls[i];
        const DialogTemplates::Item& item = tmpl.items[i];
        const std::string name = "control " + std::to_string(c.id) + " \"" + c.text + "\"";
        if (c.id != item.id || !SameClass(c.className, item.className))
            faults.push_back(name + " (" + c.className +
                             ") stands where the template has control " + std::to_string(item.id) +
                             " (" + Utf8(item.className) + ")");
        // The system maps a control's position and its size apart, each
        // rounded: right = left + width, not the mapped right edge.
        RECT place = {item.units.left, item.units.top, item.units.right - item.units.left,
                      item.units.bottom - item.units.top};
        // place holds left, top, width and height, so origin and size are each mapped on their
        // own.
        MapDialogRect(dlg, &place);
        RECT expected = {place.left, place.top, place.left + place.right, place.top + place.bottom};
        // A list box without LBS_NOINTEGRALHEIGHT shows whole rows only: the
        // system makes it shorter by less than a row.
        if (lstrcmpiA(c.className.c_str(), "ListBox") == 0 && !(c.style & LBS_NOINTEGRALHEIGHT)) {
            // Row height in pixels: with rows of 13 and an expected bottom of 100, an actual
            // bottom of 95 is shorter by 5 and accepted; shorter by 13 or more stays a fault.
            LONG row = static_cast<LONG>(SendMessageW(children[i], LB_GETITEMHEIGHT, 0, 0));
            LONG shorter = expected.bottom - c.rect.bottom;
            if (shorter > 0 && shorter < row) expected.bottom = c.rect.bottom;
        }
        if (!EqualRect(&expected, &c.rect))
            faults.push_back(name + " is at " + Text(c.rect) + ", its template puts it at " +
                             Text(expected));
        // A hidden control is a fault unless its id is listed as hidden on purpose; either way the
        // drawing checks are skipped, as it shows nothing.
        if (!IsWindowVisible(children[i])) {
            bool onPurpose = false;
            for (int id : hiddenOnPurpose) onPurpose = onPurpose || id == c.id;
            if (!onPurpose) faults.push_back(name + " is not visible");
            continue;
        }
        if (!Inside(c.rect, client))
            faults.push_back(name + " at " + Text(c.rect) + " is cut off by the client area " +
                             Text(client));
        RECT shown = c.rect;
        // Layout rectangles are client coordinates; shifting by the client origin gives the
        // picture's coordinates.
        OffsetRect(&shown, layout.clientOrigin.x, layout.clientOrigin.y);
        if (!Inside(shown, whole))
            faults.push_back(name + " at " + Text(shown) + " lies outside the picture " +
                             Text(whole));
        else if ((!c.text.empty() || lstrcmpiA(c.className.c_str(), "Static") != 0) &&
                 !IsRectEmpty(&shown) && Uniform(picture, shown))
            faults.push_back(name + " shows nothing on the picture at " + Text(shown));
        // Group boxes are only checked as containers, never against each other or themselves.
        if (!IsGroupBox(c)) {
            for (const ControlLayout& g : layout.controls)
                if (IsGroupBox(g) && Intersect(c.rect, g.rect) && !Inside(c.rect, g.rect))
                    faults.push_back(name + " crosses the edge of group box \"" + g.text + "\"");
        }
        // Room for the terminator, then trimmed to the count GetWindowTextW actually copied.
        int length = GetWindowTextLengthW(children[i]);
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(children[i], &text[0], length + 1)));
        if (!MadeTemplates::CaptionFits(dc, children[i], c.className, c.style, text))
            faults.push_back(name + " cuts its caption");
    }
    // Restores the context's former object before releasing it.
    SelectObject(dc, old);
    ReleaseDC(dlg, dc);
    return faults;
}
