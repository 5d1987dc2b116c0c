// A panel of the main window made from a template of the program: the object
// stores itself on WM_INITDIALOG and gets every later message in Message.
#pragma once

#include <windows.h>

class ChildDialog {
public:
    ChildDialog() = default;
    ChildDialog(const ChildDialog&) = delete;
    ChildDialog& operator=(const ChildDialog&) = delete;
    virtual ~ChildDialog() = default;

    HWND Window() const { return hWnd; }

protected:
    // Makes the panel from template id as a child of parent; null on failure.
    HWND CreatePanel(HWND parent, int id);
    // A message after WM_INITDIALOG; answers whether it was handled.
    virtual bool Message(UINT msg, WPARAM wParam, LPARAM lParam) = 0;

    HWND hWnd = nullptr;

private:
    static INT_PTR CALLBACK DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
};
