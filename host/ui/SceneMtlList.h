// The list of the scene's materials: name, class and where each is used, as
// the info command lists them.
#pragma once

#include <windows.h>

class SceneMtlList {
public:
    // The list as a child of parent (template IDD_SCENE_MTLS); null on failure.
    HWND Create(HWND parent);
    HWND Window() const { return hWnd; }
    // Reads the scene's materials again.
    void Refresh();
    // Fits the list view to the window's size.
    void Fit();

private:
    static INT_PTR CALLBACK DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND hWnd = nullptr;
};
