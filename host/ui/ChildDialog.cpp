/*
 * Makes a modeless child dialog from the program's own resources and routes every later message to
 * the C++ object that created it.
 */
#include "ChildDialog.h"

HWND ChildDialog::CreatePanel(HWND parent, int id) {
    return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), parent, DlgProc,
                              reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK ChildDialog::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        // The object pointer given to CreateDialogParamA arrives here and is kept in DWLP_USER.
        // Messages sent before WM_INITDIALOG find no object and answer FALSE.
        SetWindowLongPtrA(hWnd, DWLP_USER, lParam);
        reinterpret_cast<ChildDialog*>(lParam)->hWnd = hWnd;
        return TRUE;
    }
    auto* self = reinterpret_cast<ChildDialog*>(GetWindowLongPtrA(hWnd, DWLP_USER));
    return self && self->Message(msg, wParam, lParam) ? TRUE : FALSE;
}
