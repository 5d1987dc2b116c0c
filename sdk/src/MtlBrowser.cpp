// The host's material browser: a modal dialog listing what the user may
// choose, built from a template in memory (the host library has no resources).
#include <windows.h>

#include <vector>

#include "CoreInterface.h"
#include "HostState.h"
#include "StandIn.h"
#include "WinUtil.h"

using StandIn::Report;

namespace {

// One line of the browser: an existing material or map, a class to make a new
// one of, or "None".
struct BrowseEntry {
    // existing is set for a material or map already made, newOf for a class to make one of, and
    // neither for "None".
    MtlBase* existing = nullptr;
    ClassDesc* newOf = nullptr;
    CStr text;
};

struct Browse {
    std::vector<BrowseEntry> entries;
    // Index into entries, or -1 when the dialog ended with nothing selected.
    int chosen = -1;
};

// Superclasses other than materials and maps are never offered.
bool Offered(SClass_ID sc, DWORD flags) {
    if (sc == MATERIAL_CLASS_ID) return (flags & BROWSE_MAPSONLY) == 0;
    if (sc == TEXMAP_CLASS_ID) return (flags & BROWSE_MATSONLY) == 0;
    return false;
}

class EntryCollector {
public:
    EntryCollector(DWORD f, std::vector<BrowseEntry>& e) : flags(f), entries(e) {}

    // m and everything below it: sub-materials, then maps.
    void Add(MtlBase* m) {
        // Seen keeps a material that several nodes or slots share from being listed twice, and
        // stops the walk if materials refer to each other in a cycle.
        if (!m || Seen(m)) return;
        seen.push_back(m);
        if (Offered(m->SuperClassID(), flags)) entries.push_back({m, nullptr, m->GetFullName()});
        // Sub-materials and maps are walked even when m itself is not offered, so BROWSE_MAPSONLY
        // still lists maps found inside materials.
        if (m->SuperClassID() == MATERIAL_CLASS_ID) {
            Mtl* mtl = static_cast<Mtl*>(m);
            for (int i = 0; i < mtl->NumSubMtls(); ++i) Add(mtl->GetSubMtl(i));
        }
        for (int i = 0; i < m->NumSubTexmaps(); ++i) Add(m->GetSubTexmap(i));
    }
    void AddNodes(INode* node) {
        Add(node->GetMtl());
        for (int i = 0; i < node->NumberOfChildren(); ++i) AddNodes(node->GetChildNode(i));
    }

private:
    bool Seen(MtlBase* m) const {
        for (MtlBase* s : seen)
            if (s == m) return true;
        return false;
    }

    DWORD flags;
    std::vector<BrowseEntry>& entries;
    std::vector<MtlBase*> seen;
};

// Entries come in this order: "None", classes to make new instances of, then materials and maps
// from the scene walked node by node, then those in the editor slots not already found.
std::vector<BrowseEntry> CollectEntries(Interface* ip, DWORD flags) {
    std::vector<BrowseEntry> entries;
    if (flags & BROWSE_INCNONE) entries.push_back({nullptr, nullptr, CStr("None")});
    if ((flags & BROWSE_INSTANCEONLY) == 0) {
        for (ClassDesc* cd : Host().classes)
            if (cd->IsPublic() && Offered(cd->SuperClassID(), flags))
                entries.push_back({nullptr, cd, CStr(cd->ClassName())});
    }
    EntryCollector collector(flags, entries);
    collector.AddNodes(ip->GetRootNode());
    for (int i = 0; i < NUM_MTL_SLOTS; ++i) collector.Add(ip->GetMtlSlot(i));
    return entries;
}

// A dialog template in memory: DWORD-aligned items, texts in UTF-16.
class DialogTemplate {
public:
    // The words follow the DLGTEMPLATE layout: style, extended style, item count, position and
    // size, menu, class and title, then, because of DS_SETFONT, a point size and face name.
    DialogTemplate(const char* title, DWORD style, short cx, short cy) {
        Dword(style | DS_SETFONT);
        Dword(0);
        // Where the item count lies, so that Item can raise it.
        countAt = words.size();
        words.push_back(0);
        // The position is 0, 0; WM_INITDIALOG centres the dialog on its parent.
        for (short v : {short(0), short(0), cx, cy}) words.push_back(static_cast<WORD>(v));
        words.push_back(0);  // no menu
        words.push_back(0);  // the dialog class
        Text(title);
        words.push_back(8);
        Text("MS Sans Serif");
    }
    void Item(WORD atom, const char* text, WORD id, DWORD style, short x, short y, short cx,
              short cy) {
        // Each item must start on a DWORD boundary; a word is 2 bytes, so an odd count of words
        // takes one word of padding.
        if (words.size() % 2) words.push_back(0);
        Dword(style | WS_CHILD | WS_VISIBLE);
        Dword(0);
        for (short v : {x, y, cx, cy}) words.push_back(static_cast<WORD>(v));
        words.push_back(id);
        // 0xFFFF followed by an atom names a predefined window class by number instead of by a
        // string.
        words.push_back(0xFFFF);
        words.push_back(atom);
        Text(text);
        words.push_back(0);  // no creation data
        ++words[countAt];
    }
    // The pointer holds only while this object lives and no more items are added, since adding can
    // reallocate the vector.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words.data()); }

private:
    void Dword(DWORD v) {
        words.push_back(LOWORD(v));
        words.push_back(HIWORD(v));
    }
    void Text(const char* s) {
        while (*s) words.push_back(static_cast<unsigned char>(*s++));
        words.push_back(0);
    }

    std::vector<WORD> words;
    size_t countAt = 0;
};

const WORD BUTTON_ATOM = 0x0080;
const WORD LISTBOX_ATOM = 0x0083;

void EndWithChoice(HWND hWnd) {
    auto* browse = reinterpret_cast<Browse*>(GetWindowLongPtrA(hWnd, DWLP_USER));
    // The item data, not the list position, gives the entry index, so the mapping holds whatever
    // order the list shows.
    LRESULT sel = SendDlgItemMessageA(hWnd, StandIn::MTL_BROWSER_LIST, LB_GETCURSEL, 0, 0);
    browse->chosen =
        sel == LB_ERR
            ? -1
            : static_cast<int>(SendDlgItemMessageA(hWnd, StandIn::MTL_BROWSER_LIST, LB_GETITEMDATA,
                                                   static_cast<WPARAM>(sel), 0));
    EndDialog(hWnd, IDOK);
}

INT_PTR CALLBACK BrowserDlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG: {
            // The Browse pointer passed to DialogBoxIndirectParamA is stored in DWLP_USER so that
            // EndWithChoice can find it on later messages.
            SetWindowLongPtrA(hWnd, DWLP_USER, lParam);
            auto* browse = reinterpret_cast<Browse*>(lParam);
            for (size_t i = 0; i < browse->entries.size(); ++i) {
                LRESULT at =
                    SendDlgItemMessageA(hWnd, StandIn::MTL_BROWSER_LIST, LB_ADDSTRING, 0,
                                        reinterpret_cast<LPARAM>(browse->entries[i].text.data()));
                SendDlgItemMessageA(hWnd, StandIn::MTL_BROWSER_LIST, LB_SETITEMDATA,
                                    static_cast<WPARAM>(at), static_cast<LPARAM>(i));
            }
            CenterWindow(hWnd, GetParent(hWnd));
            return TRUE;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    EndWithChoice(hWnd);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(hWnd, IDCANCEL);
                    return TRUE;
                case StandIn::MTL_BROWSER_LIST:
                    // Only a double click ends the dialog; the other notifications that LBS_NOTIFY
                    // sends are left to the default handling.
                    if (HIWORD(wParam) != LBN_DBLCLK) return FALSE;
                    EndWithChoice(hWnd);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace

MtlBase* Interface::DoMaterialBrowseDlg(HWND hParent, DWORD flags, BOOL& newMat, BOOL& cancel) {
    // Set up front so that every return leaves both defined.
    newMat = FALSE;
    cancel = FALSE;
    Browse browse;
    browse.entries = CollectEntries(this, flags);

    DialogTemplate dlg("Material/Map Browser", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                       200, 180);
    dlg.Item(LISTBOX_ATOM, "", StandIn::MTL_BROWSER_LIST,
             LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 186, 146);
    dlg.Item(BUTTON_ATOM, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 89, 159, 50, 14);
    dlg.Item(BUTTON_ATOM, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 143, 159, 50, 14);

    HINSTANCE hInst = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(GetMAXHWnd(), GWLP_HINSTANCE));
    INT_PTR result = DialogBoxIndirectParamA(hInst, dlg.Get(), hParent, BrowserDlgProc,
                                             reinterpret_cast<LPARAM>(&browse));
    // A failed dialog is reported and treated as a cancel.
    if (result == -1 || result == 0) {
        Report("DoMaterialBrowseDlg: the browser could not be shown (error %lu)",
               static_cast<unsigned long>(GetLastError()));
        cancel = TRUE;
        return nullptr;
    }
    if (result == IDCANCEL) {
        cancel = TRUE;
        return nullptr;
    }
    // OK with nothing selected returns null with cancel still FALSE, the same as choosing "None".
    if (browse.chosen < 0) return nullptr;
    const BrowseEntry& e = browse.entries[static_cast<size_t>(browse.chosen)];
    if (e.existing) return e.existing;
    if (!e.newOf) return nullptr;
    // newMat tells the caller the result was just created here instead of taken from the scene.
    newMat = TRUE;
    return static_cast<MtlBase*>(static_cast<Animatable*>(e.newOf->Create(FALSE)));
}
