#include "ConvertMtlListCore.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Animate.h"
#include "CollectUsedMtls.h"
#include "ConversionRegistry.h"
#include "ConvertMaterial.h"
#include "CoreInterface.h"
#include "DiscardConverted.h"
#include "Hold.h"
#include "MtlSlots.h"
#include "OutsideContract.h"
#include "SdkAdapter.h"

namespace {

// The materials in use, looked up by address: the host's collection keeps
// them alive for the run, this answers whether a target is among them.
class UsedMtls {
public:
    UsedMtls() {
        CollectUsedMtls(lib);
        index.reserve(static_cast<size_t>(lib.Count()));
        for (int i = 0; i < lib.Count(); ++i) index.insert(lib[i]);
    }
    bool Contains(MtlBase* m) const { return index.count(m) != 0; }

private:
    MtlBaseLib lib;
    std::unordered_set<MtlBase*> index;
};

// Puts new materials in place of old ones, one target after the other. A
// parent material reached from many targets (a multi-material whose
// sub-materials are all listed) is scanned once: the slots of each of its
// sub-materials are noted the first time, and later targets only look at
// their own slots again.
class MtlReplacer {
public:
    explicit MtlReplacer(const UsedMtls& inUse) : inUse(inUse) {}

    // Puts newMtl in every place of the scene where mtl is: editor slots,
    // node and parameter-block references, sub-material slots of parents
    // other than Varnel 3 materials. Answers whether it was put anywhere.
    bool Replace(Mtl* mtl, Mtl* newMtl) {
        Interface* ip = GetCOREInterface();
        bool replaced = false;
        for (int i = 0; i < NUM_MTL_SLOTS; ++i) {
            MtlBase* inSlot = ip->GetMtlSlot(i);
            if (!inSlot) break;
            if (inSlot == mtl) {
                SetMtlSlot(i, newMtl);
                replaced = true;
            }
        }

        Tab<ReferenceMaker*> dependents;
        CollectDependents(mtl, dependents);
        Tab<ReferenceMaker*> refDependents;
        Tab<Mtl*> mtlDependents;
        for (int i = 0; i < dependents.Count(); ++i) {
            ReferenceMaker* d = dependents[i];
            SClass_ID sc = d->SuperClassID();
            if (sc == BASENODE_CLASS_ID || sc == PARAMETER_BLOCK2_CLASS_ID) {
                refDependents.Append(1, &d);
            } else if (sc == MATERIAL_CLASS_ID && d->ClassID() != VRN3_MTL_CLASS_ID) {
                Mtl* parent = static_cast<Mtl*>(d);
                mtlDependents.Append(1, &parent);
            }
        }

        for (int i = 0; i < refDependents.Count(); ++i) {
            ReferenceMaker* d = refDependents[i];
            int n = d->NumRefs();
            for (int j = 0; j < n; ++j) {
                if (d->GetReference(j) == mtl) {
                    d->ReplaceReference(j, newMtl, TRUE);
                    replaced = true;
                }
            }
        }

        for (int i = 0; i < mtlDependents.Count(); ++i) {
            Mtl* parent = mtlDependents[i];
            for (int j : SubMtlSlots(parent, mtl)) {
                if (parent->GetSubMtl(j) == mtl) {
                    SetSubMtl(parent, newMtl, j);
                    replaced = true;
                }
            }
        }
        return replaced;
    }

private:
    // The sub-material slots of parent that may hold mtl, in index order:
    // every slot that held it when parent was first scanned. A parent in use
    // stays alive for the run and only this command changes its slots, and
    // only to new materials; one that is not in use, or whose number of
    // slots changed, is scanned in full.
    std::vector<int> SubMtlSlots(Mtl* parent, Mtl* mtl) {
        const int n = parent->NumSubMtls();
        if (!inUse.Contains(parent)) return ScanSubMtls(parent, n, mtl);
        ParentSlots& known = parents[parent];
        if (known.numSubs != n) {
            known.numSubs = n;
            known.slots.clear();
            for (int j = 0; j < n; ++j) known.slots[parent->GetSubMtl(j)].push_back(j);
        }
        auto it = known.slots.find(mtl);
        return it == known.slots.end() ? std::vector<int>() : it->second;
    }

    static std::vector<int> ScanSubMtls(Mtl* parent, int n, Mtl* mtl) {
        std::vector<int> slots;
        for (int j = 0; j < n; ++j)
            if (parent->GetSubMtl(j) == mtl) slots.push_back(j);
        return slots;
    }

    struct ParentSlots {
        int numSubs = -1;
        std::unordered_map<Mtl*, std::vector<int>> slots;
    };

    const UsedMtls& inUse;
    std::unordered_map<Mtl*, ParentSlots> parents;
};

}  // namespace

void ConvertMtlListCore(MtlConvList* list, const ConvertMtlListSettings& settings,
                        ConvertProgress& progress) {
    MtlConvList& targetList = *list;
    if (targetList.empty()) return;

    UsedMtls inUse;
    MtlReplacer replacer(inUse);

    Interface* ip = GetCOREInterface();
    TimeValue t = ip->GetTime();
    // Values are written as plain values, also at another frame with the
    // animate mode on; the mode is the user's again afterwards.
    AnimateSuspend plainValues;
    theHold.Begin();

    ConversionRegistry registry;
    int counter = 0;
    progress.Start();

    // New materials put nowhere are deleted only once the run is over: the
    // registry may name objects they own, and later targets look them up.
    // They were made with the hold suspended and nothing in the scene ever
    // held them, so they also go with it suspended: the undo step stays as if
    // they had never been, and their memory is given back at once instead of
    // living on in the step.
    std::vector<Mtl*> unused;
    const int64_t numEntries = static_cast<int64_t>(targetList.size());
    for (size_t k = 0; k < targetList.size(); ++k) {
        ++counter;
        if (progress.Cancelled()) break;
        // In 64 bits: counter * 100 would overflow an int on a very long list.
        progress.Update(static_cast<int>(counter * int64_t{100} / numEntries));

        MtlBase* target = targetList[k].LiveMtl();
        if (!target || !inUse.Contains(target)) continue;
        Mtl* mtl = static_cast<Mtl*>(target);

        Mtl* newMtl = nullptr;
        int slotChangesBefore = registry.NumSlotChanges();
        {
            SuspendAll suspend(TRUE);
            newMtl = ConvertMaterial(mtl, settings.flags, settings.reference, &registry);
            if (newMtl) {
                Interval valid = FOREVER;
                newMtl->Update(t, valid);
            }
        }
        // Maps the conversion replaced inside objects of the scene (the new
        // material shares some with the source) come back with undo. Slots of
        // the new material and of what only it holds are part of making it:
        // no record names them, so the material can go if it is put nowhere.
        if (registry.NumSlotChanges() > slotChangesBefore) {
            RefTargetTab made;
            ReferenceTarget* madeRoot = newMtl;
            if (madeRoot) made.Append(1, &madeRoot);
            const std::unordered_set<ReferenceMaker*> newObjects = CollectDoomed(made);
            for (int i = slotChangesBefore; i < registry.NumSlotChanges(); ++i) {
                const ConversionRegistry::SlotChange& c = registry.GetSlotChange(i);
                if (!newObjects.count(c.owner))
                    RecordSubTexmapChange(c.owner, c.slot, c.before, c.after);
            }
        }
        if (!newMtl) continue;

        if (!replacer.Replace(mtl, newMtl)) unused.push_back(newMtl);
    }
    if (!unused.empty()) {
        SuspendAll suspend(TRUE);
        for (Mtl* m : unused) m->DeleteThis();
    }

    progress.End();
    ClearMtlList(&targetList, settings.listChanged);
    theHold.Accept(settings.undoName);
    ip->ForceCompleteRedraw(TRUE);
}
