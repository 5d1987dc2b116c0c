/*
 * Checks for null targets and out-of-range slots before host reference calls, so conversions can
 * tell an object's kind and read, share or clone into a slot that may not exist; SetClone owns its
 * copy until the maker accepts it.
 */
#include "RefSlots.h"

#include "SdkAdapter.h"

IParamBlock2* AsBlock(ReferenceTarget* t) {
    return t && t->SuperClassID() == PARAMETER_BLOCK2_CLASS_ID ? static_cast<IParamBlock2*>(t)
                                                               : nullptr;
}

bool IsA(ReferenceTarget* t, SClass_ID super, const Class_ID& cls) {
    return t && t->SuperClassID() == super && t->ClassID() == cls;
}

ReferenceTarget* RefAt(ReferenceMaker* maker, int r) {
    return maker && r >= 0 && r < maker->NumRefs() ? maker->GetReference(r) : nullptr;
}

void SetShared(ReferenceMaker* maker, int r, ReferenceTarget* t) {
    if (r >= 0 && r < maker->NumRefs()) maker->ReplaceReference(r, t);
}

void SetClone(ReferenceMaker* maker, int r, ReferenceTarget* p) {
    if (!p || r < 0 || r >= maker->NumRefs()) return;
    ReferenceTarget* clone = CloneTarget(p);
    // A copy the maker refused has no holder, so it is deleted here.
    if (clone && maker->ReplaceReference(r, clone) != REF_SUCCEED) clone->DeleteThis();
}
