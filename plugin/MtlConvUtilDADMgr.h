// Drag and drop of the reference button of the material converter: a Varnel 3
// material dropped on it becomes the reference material, and the reference
// material can be dragged from it.
#pragma once

#include "ConvertMaterial.h"
#include "CustCont.h"
#include "DADMgr.h"

class Vrn3MtlConverter;

class MtlConvUtilDADMgr : public DADMgr {
public:
    SClass_ID GetDragType(HWND hwnd, POINT p) override;
    BOOL OkToDrop(ReferenceTarget* dropThis, HWND hfrom, HWND hto, POINT p, SClass_ID type,
                  BOOL isNew = FALSE) override;
    ReferenceTarget* GetInstance(HWND hwnd, POINT p, SClass_ID type) override;
    void Drop(ReferenceTarget* dropThis, HWND hwnd, POINT p, SClass_ID type,
              DADMgr* srcMgr = nullptr, BOOL bSrcClone = FALSE) override;

    // Set when the converter's panel is first made; never cleared.
    Vrn3MtlConverter* owner = nullptr;
};

// The module's one manager, given to the reference button of every panel.
extern MtlConvUtilDADMgr mtlConvDADMgr;
