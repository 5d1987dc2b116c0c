// The material selection dialog: a modal, resizable browser of the gathered
// materials (template IDD_SELECT_MTL), as one row per material or as the tree
// of occurrences, filtered by the callback's display check boxes.
#pragma once

#include <windows.h>

#include "DialogLayout.h"
#include "SelectMaterialModel.h"

class SelectMaterialDialog : public SelectMaterialModel {
public:
    explicit SelectMaterialDialog(SelectMaterialDialogCallback* cb);
    ~SelectMaterialDialog() override = default;

    // Runs the dialog over the host's main window: 1 after OK, 2 after Cancel,
    // the close box or Escape; anything else means it could not be shown.
    virtual INT_PTR DoModal();
    HWND GetHWnd() const { return hWnd; }

protected:
    virtual INT_PTR DlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnInitDialog(HWND hDlg);
    virtual BOOL OnCommand(HWND hDlg, int id, HWND control, UINT code);
    virtual void OnSize(HWND hDlg, UINT type, int width, int height);
    virtual void OnGetMinMaxInfo(HWND hDlg, MINMAXINFO* info);
    virtual void OnClose(HWND hDlg);
    virtual void OnDestroy(HWND hDlg);
    virtual BOOL OnOK(HWND hDlg, HWND control, UINT code);
    virtual BOOL OnCancel(HWND hDlg, HWND control, UINT code);
    virtual BOOL OnDisplaySubtree(HWND hDlg, HWND control, UINT code);
    virtual BOOL OnSortAlphabetical(HWND hDlg, HWND control, UINT code);
    virtual BOOL OnSortByType(HWND hDlg, HWND control, UINT code);
    virtual BOOL OnSelectAll(HWND hDlg, HWND control, UINT code);
    virtual BOOL OnSelectNone(HWND hDlg, HWND control, UINT code);
    virtual BOOL OnSelectInvert(HWND hDlg, HWND control, UINT code);
    virtual BOOL OnDisplayCheck(HWND hDlg, HWND control, UINT code, int index);
    virtual BOOL OnListNotify(HWND hDlg, HWND control, UINT code);
    virtual void InitControls();
    virtual void UpdateControls();
    virtual void UpdateDisplayCheck(int i);
    virtual void FillFlatList();
    virtual void FillSubtreeList();
    // Carries the list box's selection into the records; fromUser also gives
    // every row of a material the state of the row the user acted on.
    virtual void SyncSelection(bool fromUser);

    Tab<Mtl*> results;
    HWND hWnd = nullptr;
    HWND hList = nullptr;
    int minWidth = 0;
    int minHeight = 0;
    DialogLayout layout;

private:
    static INT_PTR CALLBACK StaticDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);
    // Rows select, deselect or invert one by one.
    enum class RowChange { Select, Deselect, Invert };
    void ChangeEveryRow(RowChange change);
    // The material record a row of the list box shows.
    ListItemData* RowRecord(int row);
    // The list box draws nothing between these two; the second draws it anew.
    void StopListRedraw();
    void RedrawList();
    // Empties the list box for a refill of about expected rows.
    void BeginRows(int expected);
    void AddRow(const char* text, const void* itemData, bool selected);
};

// The display check boxes, in the order of the display flags.
extern const int displayCheckIds[NUM_DISPLAY_CHECKS];
