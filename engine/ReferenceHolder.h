// A small maker that keeps targets alive by referencing them: the converter's
// reference material, the materials named by undo records, and the maps a
// conversion run took out of slots.
#pragma once

#include "Reference.h"
#include "Tab.h"

class ReferenceHolder : public ReferenceMaker {
public:
    ReferenceHolder() = default;
    // Lets go of every target (see ReleaseAll): a maker leaves nothing for
    // the host to unhook.
    ~ReferenceHolder() override;

    int NumRefs() override { return refs.Count(); }
    RefTargetHandle GetReference(int i) override {
        return i >= 0 && i < refs.Count() ? refs[i] : nullptr;
    }
    void SetReference(int i, RefTargetHandle rtarg) override {
        if (i >= 0 && i < refs.Count()) refs[i] = rtarg;
    }
    RefResult NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage) override {
        return REF_SUCCEED;
    }

    // One more reference, to t, outside any undo step.
    void Keep(ReferenceTarget* t);
    // Lets go of every target with the hold suspended (releasing is never part
    // of an undo step); a target that nothing else references goes.
    void ReleaseAll();

    Tab<ReferenceTarget*> refs;
};

// Makes holder hold exactly one reference, to t (or none), outside any undo step.
void SetSingleRef(ReferenceHolder& holder, ReferenceTarget* t);
