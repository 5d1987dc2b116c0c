// The Utilities panel: the utilities of the loaded modules (their class
// descriptors), of which one at a time is open. Opening makes the utility
// object with its descriptor's Create and calls its BeginEditParams with the
// host's Interface and this panel; its rollup pages appear below the list.
// Closing calls EndEditParams, then the object's DeleteThis.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "ChildDialog.h"
#include "ClassDesc.h"
#include "UtilityObj.h"

class UtilitiesPanel : public ChildDialog, public IUtil {
public:
    // The panel as a child of parent (template IDD_UTILITIES); null on failure.
    HWND Create(HWND parent);

    // The descriptors listed, in the order of the class directory.
    const std::vector<ClassDesc*>& Utilities() const { return utilities; }
    // Lists the utilities of the classes registered now.
    void Fill();
    // Opens utility i of Utilities(), closing the open one first.
    void Open(int i);
    // The open utility's descriptor, or null.
    ClassDesc* OpenDesc() const { return openDesc; }
    void CloseUtility() override;
    // Puts the open utility's pages below the buttons, one under the other,
    // where the panel is scrolled to.
    void LayoutPages();
    // The width the panel needs: its template's, or more for wider pages (a
    // Japanese page is), with the scroll bar.
    int Width() const;

    // Called once a utility's pages have come or gone.
    std::function<void()> onPagesChanged;

private:
    bool Message(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Command(int id, int code);
    void Scroll(int request);
    void ScrollTo(int pos);

    std::vector<ClassDesc*> utilities;
    ClassDesc* openDesc = nullptr;
    UtilityObj* openUtility = nullptr;
    int scrollTop = 0;
};
