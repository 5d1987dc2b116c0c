/*
 * Runs the modal selection dialog over the gathered materials. DoModal hands this object to
 * StaticDlgProc with WM_INITDIALOG, and from then on every message reaches DlgProc and its
 * handlers. The sort, subtree and display controls change state and refill the list box through
 * UpdateControls. SyncSelection carries list box selection into each record's ITEM_SELECTED flag,
 * and OK hands the selected materials to the callback. A row's item data is the ListItemData
 * record in the flat list but the tree Item in the subtree list, so reading it back needs flatList
 * to match the fill.
 */
#include "SelectMaterialDialog.h"

#include <cstring>
#include <vector>

#include "AnsiText.h"
#include "PanelHelpers.h"
#include "resource.h"

// Index i here matches bit i of displayFlags and the callback's check text i.
const int displayCheckIds[NUM_DISPLAY_CHECKS] = {
    IDC_CHK_DISPLAY1, IDC_CHK_DISPLAY2, IDC_CHK_DISPLAY3, IDC_CHK_DISPLAY4, IDC_CHK_DISPLAY5,
};

namespace {

// A row of the subtree display: four spaces per level below the top.
const int INDENT = 4;
// Row buffer size, terminator included; the indent and the name are cut to fit.
const int ROW_TEXT_SIZE = 256;

// Callback texts may be null; the controls then get an empty text.
const char* OrEmpty(const char* s) { return s ? s : ""; }

}  // namespace

SelectMaterialDialog::SelectMaterialDialog(SelectMaterialDialogCallback* cb)
    : SelectMaterialModel(cb) {}

INT_PTR SelectMaterialDialog::DoModal() {
    current = nullptr;
    currentParent = nullptr;
    return DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_SELECT_MTL), ip->GetMAXHWnd(),
                           StaticDlgProc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK SelectMaterialDialog::StaticDlgProc(HWND hDlg, UINT msg, WPARAM wParam,
                                                     LPARAM lParam) {
    // Only WM_INITDIALOG carries the object, in lParam from DialogBoxParamA. OnInitDialog stores
    // it in the window's user data, where every later message finds it.
    SelectMaterialDialog* dlg =
        msg == WM_INITDIALOG
            ? reinterpret_cast<SelectMaterialDialog*>(lParam)
            : reinterpret_cast<SelectMaterialDialog*>(GetWindowLongPtrA(hDlg, GWLP_USERDATA));
    // Messages before WM_INITDIALOG have no object yet.
    if (!dlg) return 0;
    return dlg->DlgProc(hDlg, msg, wParam, lParam);
}

INT_PTR SelectMaterialDialog::DlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Every message but WM_INITDIALOG returns 0, so the default dialog handling still runs for it;
    // WM_INITDIALOG returns TRUE so the system sets the focus.
    switch (msg) {
        case WM_INITDIALOG:
            return OnInitDialog(hDlg);
        case WM_COMMAND:
            OnCommand(hDlg, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return 0;
        case WM_SIZE:
            OnSize(hDlg, static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_GETMINMAXINFO:
            OnGetMinMaxInfo(hDlg, reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        case WM_CLOSE:
            OnClose(hDlg);
            return 0;
        case WM_DESTROY:
            OnDestroy(hDlg);
            return 0;
        default:
            return 0;
    }
}

BOOL SelectMaterialDialog::OnInitDialog(HWND hDlg) {
    // hWnd and hList must be set first, because InitControls and the list fills use them.
    hWnd = hDlg;
    hList = GetDlgItem(hDlg, IDC_MTL_LIST);
    SetWindowLongPtrA(hDlg, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    InitControls();
    displayFlags = callback->GetDisplayFlags();
    // Sized to NUM_DISPLAY_CHECKS whatever size the callback's array had, so displayFlags[i] can
    // be read for every check box.
    displayFlags.SetSize(NUM_DISPLAY_CHECKS, 1);
    // UpdateVisibility comes before UpdateControls, whose fills leave out rows not marked visible.
    UpdateVisibility();
    UpdateControls();
    return TRUE;
}

void SelectMaterialDialog::InitControls() {
    // Under DialogLayout's rules the list grows with the window and the subtree check box keeps
    // its x and follows the bottom edge. The right-hand column follows the right edge, and OK and
    // Cancel follow the bottom-right corner.
    const int GROWS = DialogLayout::ANCHOR_LEFT | DialogLayout::ANCHOR_TOP |
                      DialogLayout::STRETCH_WIDTH | DialogLayout::STRETCH_HEIGHT;
    const int BOTTOM_LEFT = DialogLayout::ANCHOR_LEFT | DialogLayout::STRETCH_HEIGHT;
    const int TOP_RIGHT = DialogLayout::ANCHOR_TOP | DialogLayout::STRETCH_WIDTH;
    const int BOTTOM_RIGHT = DialogLayout::STRETCH_WIDTH | DialogLayout::STRETCH_HEIGHT;
    // clang-format off
    const struct { int id; int flags; } anchored[] = {
        {IDC_MTL_LIST, GROWS},
        {IDC_CHK_DISPLAY_SUBTREE, BOTTOM_LEFT},
        {IDC_GRP_SORT, TOP_RIGHT},
        {IDC_RADIO_ALPHABETICAL, TOP_RIGHT},
        {IDC_RADIO_BY_TYPE, TOP_RIGHT},
        {IDC_GRP_SELECTION, TOP_RIGHT},
        {IDC_SELECT_ALL, TOP_RIGHT},
        {IDC_SELECT_NONE, TOP_RIGHT},
        {IDC_SELECT_INVERT, TOP_RIGHT},
        {IDC_CHK_DISPLAY1, TOP_RIGHT},
        {IDC_CHK_DISPLAY2, TOP_RIGHT},
        {IDC_CHK_DISPLAY3, TOP_RIGHT},
        {IDC_CHK_DISPLAY4, TOP_RIGHT},
        {IDC_CHK_DISPLAY5, TOP_RIGHT},
        {IDOK, BOTTOM_RIGHT},
        {IDCANCEL, BOTTOM_RIGHT},
    };
    // clang-format on
    for (const auto& a : anchored) layout.AddControl(GetDlgItem(hWnd, a.id), a.flags);

    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    // The template's size, read before any saved size is applied, becomes the smallest size
    // OnGetMinMaxInfo allows.
    minWidth = rc.right - rc.left;
    minHeight = rc.bottom - rc.top;

    // A saved rectangle restores the last position and size. Otherwise the dialog keeps its
    // template size and is centred over the host window: a host 1920 wide at x 0 with minWidth 600
    // gives x = 660.
    if (const RECT* saved = callback->GetSavedRect()) {
        MoveWindow(hWnd, saved->left, saved->top, saved->right - saved->left,
                   saved->bottom - saved->top, FALSE);
    } else {
        RECT host = {};
        GetWindowRect(ip->GetMAXHWnd(), &host);
        int x = host.left + (host.right - host.left - minWidth) / 2;
        int y = host.top + (host.bottom - host.top - minHeight) / 2;
        SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    layout.Apply();

    SetWindowTextA(hWnd, OrEmpty(callback->GetTitle()));

    HICON icon = reinterpret_cast<HICON>(GetClassLongPtrA(ip->GetMAXHWnd(), GCLP_HICONSM));
    SendMessageA(hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    SendMessageA(hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));

    sortByType = callback->GetSortByType();
    flatList = callback->GetFlatList();

    SetDlgItemTextA(hWnd, IDOK, OrEmpty(callback->GetOkText()));

    int n = callback->GetNumDisplayChecks();
    int i = 0;
    // Only the first n check boxes, up to NUM_DISPLAY_CHECKS, get a text and are shown; with n =
    // 2, boxes 3 to 5 are hidden.
    for (; i < n && i < NUM_DISPLAY_CHECKS; ++i) {
        SetDlgItemTextA(hWnd, displayCheckIds[i], OrEmpty(callback->GetDisplayCheckText(i)));
        ShowWindow(GetDlgItem(hWnd, displayCheckIds[i]), SW_SHOW);
    }
    for (; i < NUM_DISPLAY_CHECKS; ++i) ShowWindow(GetDlgItem(hWnd, displayCheckIds[i]), SW_HIDE);
}

BOOL SelectMaterialDialog::OnCommand(HWND hDlg, int id, HWND control, UINT code) {
    switch (id) {
        case IDOK:
            return OnOK(hDlg, control, code);
        case IDCANCEL:
            return OnCancel(hDlg, control, code);
        case IDC_MTL_LIST:
            return OnListNotify(hDlg, control, code);
        case IDC_RADIO_ALPHABETICAL:
            return OnSortAlphabetical(hDlg, control, code);
        case IDC_RADIO_BY_TYPE:
            return OnSortByType(hDlg, control, code);
        case IDC_SELECT_ALL:
            return OnSelectAll(hDlg, control, code);
        case IDC_SELECT_NONE:
            return OnSelectNone(hDlg, control, code);
        case IDC_SELECT_INVERT:
            return OnSelectInvert(hDlg, control, code);
        case IDC_CHK_DISPLAY_SUBTREE:
            return OnDisplaySubtree(hDlg, control, code);
        default:
            for (int i = 0; i < NUM_DISPLAY_CHECKS; ++i)
                if (id == displayCheckIds[i]) return OnDisplayCheck(hDlg, control, code, i);
            return FALSE;
    }
}

void SelectMaterialDialog::OnSize(HWND hDlg, UINT type, int width, int height) {
    (void)type;
    (void)width;
    (void)height;
    layout.Apply();
    InvalidateRect(hDlg, nullptr, FALSE);
    UpdateWindow(hDlg);
}

void SelectMaterialDialog::OnGetMinMaxInfo(HWND hDlg, MINMAXINFO* info) {
    (void)hDlg;
    // Only raises the minimum the system proposes, never lowers it.
    if (info->ptMinTrackSize.x < minWidth) info->ptMinTrackSize.x = minWidth;
    if (info->ptMinTrackSize.y < minHeight) info->ptMinTrackSize.y = minHeight;
}

// The close box ends the dialog as Cancel does.
void SelectMaterialDialog::OnClose(HWND hDlg) { EndDialog(hDlg, IDCANCEL); }

void SelectMaterialDialog::OnDestroy(HWND hDlg) {
    (void)hDlg;
    // WM_DESTROY comes however the dialog ends, with the window still there, so the callback can
    // read its rectangle after OK and Cancel alike.
    callback->OnDialogClosed();
}

BOOL SelectMaterialDialog::OnOK(HWND hDlg, HWND control, UINT code) {
    (void)control;
    (void)code;
    // Results are rebuilt from the records in the order of items, whatever order the rows are in.
    results.ZeroCount();
    for (int i = 0; i < items.Count(); ++i)
        if (items[i]->flags[ITEM_SELECTED]) results.Append(1, &items[i]->mtl);
    callback->SetResult(results);
    EndDialog(hDlg, IDOK);
    return TRUE;
}

BOOL SelectMaterialDialog::OnCancel(HWND hDlg, HWND control, UINT code) {
    (void)control;
    (void)code;
    EndDialog(hDlg, IDCANCEL);
    return TRUE;
}

BOOL SelectMaterialDialog::OnDisplaySubtree(HWND hDlg, HWND control, UINT code) {
    (void)control;
    (void)code;
    bool ticked = IsDlgButtonChecked(hDlg, IDC_CHK_DISPLAY_SUBTREE) == BST_CHECKED;
    // A ticked subtree box means the tree display, flatList 0.
    int wanted = ticked ? 0 : 1;
    // The list is refilled only when the mode really changes; the sort buttons below do the same.
    if (flatList != wanted) {
        flatList = wanted;
        UpdateControls();
    }
    return TRUE;
}

BOOL SelectMaterialDialog::OnSortAlphabetical(HWND hDlg, HWND control, UINT code) {
    (void)hDlg;
    (void)control;
    (void)code;
    if (sortByType != 0) {
        sortByType = 0;
        UpdateControls();
    }
    return TRUE;
}

BOOL SelectMaterialDialog::OnSortByType(HWND hDlg, HWND control, UINT code) {
    (void)hDlg;
    (void)control;
    (void)code;
    if (sortByType != 1) {
        sortByType = 1;
        UpdateControls();
    }
    return TRUE;
}

void SelectMaterialDialog::ChangeEveryRow(RowChange change) {
    // Drawn once at the end, however many rows change.
    StopListRedraw();
    int n = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
    for (int r = 0; r < n; ++r) {
        // Invert selects the rows LB_GETSEL reports as unselected (0) or cannot read (negative),
        // and deselects the rest.
        BOOL select = change == RowChange::Select ? TRUE
                      : change == RowChange::Deselect
                          ? FALSE
                          : SendMessageA(hList, LB_GETSEL, static_cast<WPARAM>(r), 0) <= 0;
        SendMessageA(hList, LB_SETSEL, static_cast<WPARAM>(select), static_cast<LPARAM>(r));
    }
    RedrawList();
    // Carries the new row states into the records without adjusting any other rows.
    SyncSelection(false);
}

BOOL SelectMaterialDialog::OnSelectAll(HWND hDlg, HWND control, UINT code) {
    (void)hDlg;
    (void)control;
    (void)code;
    ChangeEveryRow(RowChange::Select);
    return TRUE;
}

BOOL SelectMaterialDialog::OnSelectNone(HWND hDlg, HWND control, UINT code) {
    (void)hDlg;
    (void)control;
    (void)code;
    ChangeEveryRow(RowChange::Deselect);
    return TRUE;
}

BOOL SelectMaterialDialog::OnSelectInvert(HWND hDlg, HWND control, UINT code) {
    (void)hDlg;
    (void)control;
    (void)code;
    ChangeEveryRow(RowChange::Invert);
    return TRUE;
}

BOOL SelectMaterialDialog::OnDisplayCheck(HWND hDlg, HWND control, UINT code, int index) {
    (void)hDlg;
    (void)code;
    // The state is read from the check box itself.
    displayFlags.Set(index, SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED);
    UpdateVisibility();
    UpdateControls();
    // After the refill, syncing from the rows clears the selection of any material whose rows the
    // change hid.
    SyncSelection(false);
    return TRUE;
}

BOOL SelectMaterialDialog::OnListNotify(HWND hDlg, HWND control, UINT code) {
    (void)hDlg;
    (void)control;
    if (code == LBN_SELCHANGE) SyncSelection(true);
    return TRUE;
}

void SelectMaterialDialog::UpdateControls() {
    for (int i = 0; i < NUM_DISPLAY_CHECKS; ++i) UpdateDisplayCheck(i);
    CheckDlgButton(hWnd, sortByType ? IDC_RADIO_BY_TYPE : IDC_RADIO_ALPHABETICAL, BST_CHECKED);
    SortItems();
    if (!flatList) {
        CheckDlgButton(hWnd, IDC_CHK_DISPLAY_SUBTREE, BST_CHECKED);
        FillSubtreeList();
    } else {
        CheckDlgButton(hWnd, IDC_CHK_DISPLAY_SUBTREE, BST_UNCHECKED);
        FillFlatList();
    }
}

void SelectMaterialDialog::UpdateDisplayCheck(int i) {
    CheckDlgButton(hWnd, displayCheckIds[i], displayFlags[i] ? BST_CHECKED : BST_UNCHECKED);
}

void SelectMaterialDialog::AddRow(const char* text, const void* itemData, bool selected) {
    // LB_INSERTSTRING at -1 appends without the list box's own sorting, so rows keep the order
    // they are added in.
    LRESULT row = SendMessageA(hList, LB_INSERTSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(text));
    // A failed insert (LB_ERR or LB_ERRSPACE) adds no row and sets nothing.
    if (row < 0) return;
    SendMessageA(hList, LB_SETITEMDATA, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(itemData));
    if (selected) SendMessageA(hList, LB_SETSEL, TRUE, row);
}

void SelectMaterialDialog::StopListRedraw() { SendMessageA(hList, WM_SETREDRAW, FALSE, 0); }

void SelectMaterialDialog::RedrawList() {
    SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hList, nullptr, TRUE);
}

void SelectMaterialDialog::BeginRows(int expected) {
    // Big scenes give thousands of rows: drawn once, when all are in.
    StopListRedraw();
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    // LB_INITSTORAGE only reserves room; the subtree list can have more rows than items, which
    // only means further allocation.
    SendMessageA(hList, LB_INITSTORAGE, static_cast<WPARAM>(expected), 0);
}

void SelectMaterialDialog::FillFlatList() {
    BeginRows(items.Count());
    for (int i = 0; i < items.Count(); ++i) {
        ListItemData* r = items[i];
        if (!r->IsVisible()) continue;
        AddRow(r->mtl->GetFullName().data(), r, r->flags[ITEM_SELECTED] != 0);
    }
    RedrawList();
}

void SelectMaterialDialog::FillSubtreeList() {
    BeginRows(items.Count());
    char text[ROW_TEXT_SIZE];
    // The same code page the names are sorted in: the pinned one, otherwise the system's ANSI code
    // page.
    const UINT codePage = GetAnsiCodePage() ? GetAnsiCodePage() : CP_ACP;
    for (Item* n = root->Next(); n; n = n->Next()) {
        SubtreeItemData* d = n->data;
        if (!d->flags[ITEM_VISIBLE]) continue;
        // Deep trees and long names are cut to the row buffer.
        size_t indent = static_cast<size_t>((n->Depth() - 1) * INDENT);
        // Top-level rows have depth 1 and no indent, and depth 3 gives 8 spaces; the indent stops
        // at 255 so the terminator still fits.
        if (indent > ROW_TEXT_SIZE - 1) indent = ROW_TEXT_SIZE - 1;
        std::memset(text, ' ', indent);
        CStr name = d->GetMtl()->GetFullName();
        // Never inside a double-byte character of the code page the names
        // are sorted in.
        int room = ROW_TEXT_SIZE - 1 - static_cast<int>(indent);
        // room is what the buffer has left after the indent and the terminator, for example 247
        // with indent 8.
        size_t len = static_cast<size_t>(CharBoundaryLength(name.data(), room, codePage));
        std::memcpy(text + indent, name.data(), len);
        text[indent + len] = '\0';
        // The tree Item is the row's data, and a row starts selected when its owning material
        // record is, so all rows of one material start alike.
        AddRow(text, n, d->owner->flags[ITEM_SELECTED] != 0);
    }
    RedrawList();
}

SelectMaterialDialog::ListItemData* SelectMaterialDialog::RowRecord(int row) {
    LRESULT data = SendMessageA(hList, LB_GETITEMDATA, static_cast<WPARAM>(row), 0);
    // Flat rows hold the record, and tree rows hold the Item whose owner is the record.
    if (flatList) return reinterpret_cast<ListItemData*>(data);
    return reinterpret_cast<Item*>(data)->data->owner;
}

void SelectMaterialDialog::SyncSelection(bool fromUser) {
    int count = static_cast<int>(SendMessageA(hList, LB_GETSELCOUNT, 0, 0));
    // No selected row, or a list box that reports LB_ERR, leaves every record unselected.
    if (count <= 0) {
        for (int i = 0; i < items.Count(); ++i) items[i]->flags.Clear(ITEM_SELECTED);
        return;
    }
    std::vector<int> selected(static_cast<size_t>(count));
    count = static_cast<int>(SendMessageA(hList, LB_GETSELITEMS, static_cast<WPARAM>(count),
                                          reinterpret_cast<LPARAM>(selected.data())));
    selected.resize(count < 0 ? 0 : static_cast<size_t>(count));

    if (flatList) {
        for (int i = 0; i < items.Count(); ++i) items[i]->flags.Clear(ITEM_SELECTED);
        for (int r : selected) RowRecord(r)->flags.Set(ITEM_SELECTED);
        return;
    }

    // The row the user acted on last decides: a material is selected when
    // that row is, if any of its rows is selected; and when that row is not,
    // if none of its rows is unselected.
    int rows = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
    std::vector<char> rowState(static_cast<size_t>(rows < 0 ? 0 : rows), 0);
    for (int r : selected)
        if (r >= 0 && r < rows) rowState[static_cast<size_t>(r)] = 1;
    int caret = static_cast<int>(SendMessageA(hList, LB_GETCARETINDEX, 0, 0));
    // a is 1 when the caret row is selected, and 0 when it is not or there is no caret row.
    int a = caret >= 0 && caret < rows ? rowState[static_cast<size_t>(caret)] : 0;

    // Example: material M has rows 2 and 5, both selected, and the user deselects row 2, so a is
    // 0. Every visible record is set, then each unselected row clears its record, and M ends
    // unselected although row 5 is still selected. Hidden records always end unselected.
    for (int i = 0; i < items.Count(); ++i)
        items[i]->flags.Set(ITEM_SELECTED, a == 0 && items[i]->IsVisible());
    std::vector<ListItemData*> rowRecords(rowState.size());
    for (int r = 0; r < rows; ++r) {
        rowRecords[static_cast<size_t>(r)] = RowRecord(r);
        if (rowState[static_cast<size_t>(r)] == a)
            rowRecords[static_cast<size_t>(r)]->flags.Set(ITEM_SELECTED, a);
    }
    // Calls from the program leave the rows as they are.
    if (!fromUser) return;

    // Every row of a material follows, drawn once at the end.
    StopListRedraw();
    // The anchor is read before the rows change and put back after, so a later Shift-click range
    // starts where it did.
    LRESULT anchor = SendMessageA(hList, LB_GETANCHORINDEX, 0, 0);
    for (int r = 0; r < rows; ++r) {
        // Rows that disagree with their material's final state are set to a, so in the example
        // above row 5 is deselected to follow row 2.
        if (rowState[static_cast<size_t>(r)] != a &&
            rowRecords[static_cast<size_t>(r)]->flags[ITEM_SELECTED] == a)
            SendMessageA(hList, LB_SETSEL, static_cast<WPARAM>(a), static_cast<LPARAM>(r));
    }
    SendMessageA(hList, LB_SETSEL, static_cast<WPARAM>(a), static_cast<LPARAM>(caret));
    SendMessageA(hList, LB_SETANCHORINDEX, static_cast<WPARAM>(anchor), 0);
    RedrawList();
    // Paints the list now rather than at the next paint message.
    UpdateWindow(hList);
}
