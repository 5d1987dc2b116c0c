// Drag and drop of the host's objects between its controls. A control that
// takes part has a manager: asked what a drag from it carries, whether what is
// dragged over it may be dropped, and told of the drop. The host runs the drag
// itself, from the mouse messages of the controls.
#pragma once

#include "Reference.h"

#if defined(_WIN32)

// What a slot of the host holds, as SlotOwner answers.
const int OWNER_MTL_TEX = 0;
const int OWNER_NODE = 1;

class SDKAPI DADMgr {
public:
    virtual ~DADMgr() = default;

    // Every operation answers "nothing" unless a manager says otherwise.

    // The super class of what a drag from hwnd at p carries; 0 when nothing.
    virtual SClass_ID GetDragType(HWND /*hwnd*/, POINT /*p*/) { return 0; }
    // Whether a drag from hwnd makes a new object rather than an instance.
    virtual BOOL IsNew(HWND /*hwnd*/, POINT /*p*/, SClass_ID /*type*/) { return FALSE; }
    // Whether dropThis, dragged from hfrom, may be dropped on hto at p.
    virtual BOOL OkToDrop(ReferenceTarget* /*dropThis*/, HWND /*hfrom*/, HWND /*hto*/, POINT /*p*/,
                          SClass_ID /*type*/, BOOL /*isNew*/ = FALSE) {
        return FALSE;
    }
    // A cursor of the manager's own while over hto; null for the host's.
    virtual HCURSOR DropCursor(ReferenceTarget* /*dropThis*/, HWND /*hfrom*/, HWND /*hto*/,
                               POINT /*p*/, SClass_ID /*type*/, BOOL /*isNew*/ = FALSE) {
        return nullptr;
    }
    virtual int SlotOwner() { return OWNER_MTL_TEX; }
    // The object a drag from hwnd at p carries, or null: then nothing is dragged.
    virtual ReferenceTarget* GetInstance(HWND /*hwnd*/, POINT /*p*/, SClass_ID /*type*/) {
        return nullptr;
    }
    // dropThis was dropped on hwnd at p; srcMgr is the manager of the source.
    virtual void Drop(ReferenceTarget* /*dropThis*/, HWND /*hwnd*/, POINT /*p*/, SClass_ID /*type*/,
                      DADMgr* /*srcMgr*/ = nullptr, BOOL /*bSrcClone*/ = FALSE) {}
    // Whether the manager handles drags that stay within its own window.
    virtual BOOL LocalDragAndDrop() { return FALSE; }
};

#endif
