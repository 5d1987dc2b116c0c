/*
 * Connects the reference button to drag and drop. Every drag is a material drag, and a drop is
 * taken only from another window and only for a Varnel 3 material. A dropped material becomes the
 * reference through the owner, and a drag from the button hands out the material the owner holds.
 */
#include "MtlConvUtilDADMgr.h"

#include "OutsideContract.h"
#include "Vrn3MtlConverter.h"

MtlConvUtilDADMgr mtlConvDADMgr;

SClass_ID MtlConvUtilDADMgr::GetDragType(HWND hwnd, POINT p) {
    (void)hwnd;
    (void)p;
    return MATERIAL_CLASS_ID;
}

BOOL MtlConvUtilDADMgr::OkToDrop(ReferenceTarget* dropThis, HWND hfrom, HWND hto, POINT p,
                                 SClass_ID type, BOOL isNew) {
    (void)p;
    (void)type;
    (void)isNew;
    // Comparing the windows keeps a drag that starts on the button from landing back on it.
    return hfrom != hto && IsVarnel3Mtl(dropThis) ? TRUE : FALSE;
}

ReferenceTarget* MtlConvUtilDADMgr::GetInstance(HWND hwnd, POINT p, SClass_ID type) {
    (void)hwnd;
    (void)p;
    (void)type;
    // Until a panel has been made, owner is null and nothing can be dragged.
    return owner ? owner->refHolder.GetReference(0) : nullptr;
}

void MtlConvUtilDADMgr::Drop(ReferenceTarget* dropThis, HWND hwnd, POINT p, SClass_ID type,
                             DADMgr* srcMgr, BOOL bSrcClone) {
    (void)hwnd;
    (void)p;
    (void)type;
    (void)srcMgr;
    (void)bSrcClone;
    // Asked again: a host may drop without asking OkToDrop first.
    if (owner && IsVarnel3Mtl(dropThis)) owner->SetReferenceMtl(static_cast<Mtl*>(dropThis));
}
