// What one use of the material selection dialog decides: which materials it
// lists, which rows are shown, its texts and first settings, and what becomes
// of the materials chosen on OK.
#pragma once

#include "BitArray.h"
#include "Materials.h"
#include "Node.h"
#include "Tab.h"

#if defined(_WIN32)
#include <windows.h>
#else
// A window rectangle in screen pixels, as Win32 lays it out.
struct RECT {
    long left;
    long top;
    long right;
    long bottom;
};
#endif

// Answers of the acceptance operations, one per material met while gathering.
enum {
    // Listed and selectable; its sub-materials are gathered.
    SELECT_ACCEPT = 1,
    // Listed but never shown; its sub-materials are still gathered. Any answer
    // other than accept and skip counts as hide.
    SELECT_HIDE = 2,
    // Not listed, and its sub-materials are not looked at.
    SELECT_SKIP = 3,
};

// The number of display check boxes, and of display flags.
const int NUM_DISPLAY_CHECKS = 5;

class SelectMaterialDialogCallback {
public:
    virtual ~SelectMaterialDialogCallback() = default;

    // Texts need to stay valid only until the dialog has put them in its
    // window; null counts as empty.
    virtual const char* GetTitle() { return "Select some material"; }
    virtual const char* GetOkText() { return "OK"; }
    // Nonzero: one row per material; zero: the tree of occurrences.
    virtual int GetFlatList() { return 1; }
    // Nonzero: by class name; zero: alphabetical.
    virtual int GetSortByType() { return 0; }
    virtual BitArray GetDisplayFlags() {
        BitArray flags(NUM_DISPLAY_CHECKS);
        flags.SetAll();
        return flags;
    }
    // Where the window opens; null centres it on the host's main window.
    virtual const RECT* GetSavedRect() { return nullptr; }

    virtual int AcceptSubMtl(Mtl* parent, Mtl* sub, int index) {
        (void)parent;
        (void)sub;
        (void)index;
        return SELECT_ACCEPT;
    }
    virtual int AcceptMtlEditorMtl(Mtl* mtl, int slot) {
        (void)mtl;
        (void)slot;
        return SELECT_ACCEPT;
    }
    virtual int AcceptNodeMtl(INode* node, Mtl* mtl) {
        (void)node;
        (void)mtl;
        return SELECT_ACCEPT;
    }

    // How many of the display check boxes are shown (the first ones), and
    // their captions.
    virtual int GetNumDisplayChecks() { return 0; }
    virtual const char* GetDisplayCheckText(int i) {
        (void)i;
        return "";
    }
    // Whether an occurrence of mtl under parent (null at top level) passes the
    // display flags.
    virtual int IsItemShown(Mtl* parent, Mtl* mtl, BitArray& displayFlags) {
        (void)parent;
        (void)mtl;
        (void)displayFlags;
        return 1;
    }

    // Called once on OK with the selected materials.
    virtual void SetResult(Tab<Mtl*>& mtls) { (void)mtls; }
    // Called when the window goes, after OK and Cancel alike, while the
    // dialog's getters still answer.
    virtual void OnDialogClosed() {}
};
