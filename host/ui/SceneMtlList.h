// The list of the scene's materials: name, class and where each is used, as
// the info command lists them.
#pragma once

#include <windows.h>

#include "ChildDialog.h"

class SceneMtlList : public ChildDialog {
public:
    // The list as a child of parent (template IDD_SCENE_MTLS); null on failure.
    HWND Create(HWND parent);
    // Reads the scene's materials again.
    void Refresh();
    // Fits the list view to the window's size.
    void Fit();

private:
    bool Message(UINT msg, WPARAM wParam, LPARAM lParam) override;
};
