// The material editor window: the host's 24 sample slots (each showing its
// material's name, a source and a target of drag and drop), the active slot,
// and "Get Material..." which puts what the host's material browser offers in
// the active slot, as one undo step.
#pragma once

#include <windows.h>

#include <functional>

#include "ChildDialog.h"

class MtlEditorSlots : public ChildDialog {
public:
    // The editor as a child of parent (template IDD_MTL_EDITOR) with the
    // host's slot windows moved into it; null on failure.
    HWND Create(HWND parent);
    // Width and height the editor needs, in pixels.
    SIZE Extent() const;

    int ActiveSlot() const { return activeSlot; }
    void SetActiveSlot(int slot);
    // Shows the browser and puts the choice in the active slot.
    void GetMaterial();
    // Shows what the slots hold now.
    void Refresh();

    // Runs after the editor changed the scene (undo step or not).
    std::function<void(bool undoable)> onChanged;

private:
    bool Message(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void PlaceSlots();
    void Paint();
    void Command(int id, int code);

    int activeSlot = 0;
    int slotsTop = 0;
};
