/*
 * Shows the scene's materials in a three-column list view (name, class, places used) inside a
 * child dialog panel. Create builds the panel from its template, turns on full-row selection, adds
 * the columns and fills the rows through Refresh. Refresh can be called again later to rebuild
 * every row from CollectSceneMaterials. A WM_SIZE reaching Message calls Fit, which stretches the
 * list to the panel's client area less fixed dialog-unit margins.
 */
#include "SceneMtlList.h"

#include <commctrl.h>

#include <string>

#include "HostResource.h"
#include "SceneMaterials.h"
#include "UiText.h"

namespace {

// Inserts column i with its header text read from the string table; the pointer is handed over
// while that string is still alive in this call.
void AddColumn(HWND list, int i, int textId, int width) {
    std::string text = UiText(textId);
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(text.c_str());
    column.cx = width;
    column.iSubItem = i;
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i),
                 reinterpret_cast<LPARAM>(&column));
}

// LVM_SETITEMTEXT reads only iSubItem and pszText, so the mask stays zero.
void SetCell(HWND list, int row, int column, const std::string& text) {
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

HWND SceneMtlList::Create(HWND parent) {
    if (!CreatePanel(parent, IDD_SCENE_MTLS)) return nullptr;
    HWND list = GetDlgItem(hWnd, IDC_SCENE_MTL_LIST);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    AddColumn(list, 0, IDS_COLUMN_MATERIAL, 140);
    AddColumn(list, 1, IDS_COLUMN_CLASS, 170);
    AddColumn(list, 2, IDS_COLUMN_USED_IN, 400);
    // Rows are filled only after the columns exist, because Refresh writes subitems 1 and 2.
    Refresh();
    return hWnd;
}

void SceneMtlList::Refresh() {
    HWND list = GetDlgItem(hWnd, IDC_SCENE_MTL_LIST);
    // Redraw is off while rows are deleted and reinserted, so the list paints once at the end; the
    // InvalidateRect after turning redraw back on forces that paint.
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    int row = 0;
    for (const SceneMaterial& m : CollectSceneMaterials()) {
        std::string name = m.mtl->GetName().data();
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        // iItem is the running row, so each material lands at the end in the order
        // CollectSceneMaterials gives it, and SetCell below uses the same row index.
        item.iItem = row;
        item.pszText = const_cast<char*>(name.c_str());
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        SetCell(list, row, 1, MaterialClassText(m.mtl));
        SetCell(list, row, 2, PlacesText(m));
        ++row;
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void SceneMtlList::Fit() {
    // top holds margins in dialog units (left 5, top 14, right 5, bottom 5); MapDialogRect turns
    // them into pixels for this dialog's font.
    RECT client = {}, top = {5, 14, 5, 5};
    GetClientRect(hWnd, &client);
    MapDialogRect(hWnd, &top);
    // The size is the client size less the margins on both sides: a 400x300 client with margins
    // mapped to 8, 23, 8, 8 gives a 384x269 list placed at (8, 23).
    MoveWindow(GetDlgItem(hWnd, IDC_SCENE_MTL_LIST), top.left, top.top,
               client.right - top.left - top.right, client.bottom - top.top - top.bottom, TRUE);
}

bool SceneMtlList::Message(UINT msg, WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    (void)lParam;
    // Only WM_SIZE is handled; returning false reports every other message as not handled.
    if (msg != WM_SIZE) return false;
    Fit();
    return true;
}
