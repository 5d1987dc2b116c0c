#include "ConvertMtlListCore.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "Animate.h"
#include "ConversionRegistry.h"
#include "ConvertMaterial.h"
#include "CoreInterface.h"
#include "DiscardConverted.h"
#include "Hold.h"
#include "MtlListResult.h"
#include "MtlReplacer.h"
#include "MtlSlots.h"

void ConvertMtlListCore(MtlConvList* list, const ConvertMtlListSettings& settings,
                        ConvertProgress& progress) {
    MtlConvList& targetList = *list;
    MtlListResult* result = settings.result;
    if (result) *result = MtlListResult();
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
        if (progress.Cancelled()) {
            if (result) {
                result->cancelled = true;
                for (size_t rest = k; rest < targetList.size(); ++rest) {
                    result->entries.push_back(EntryResultOf(targetList[rest]));
                    result->entries.back().reason = MtlListEntryResult::SKIP_CANCELLED;
                }
            }
            break;
        }
        // In 64 bits: counter * 100 would overflow an int on a very long list.
        progress.Update(static_cast<int>(counter * int64_t{100} / numEntries));

        MtlListEntryResult entryResult;
        if (result) entryResult = EntryResultOf(targetList[k]);
        MtlBase* target = targetList[k].LiveMtl();
        entryResult.reason = SkipBeforeConverting(target, inUse);
        if (entryResult.reason != MtlListEntryResult::SKIP_NONE) {
            if (result) result->entries.push_back(entryResult);
            continue;
        }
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
        if (!newMtl) {
            entryResult.reason = MtlListEntryResult::SKIP_NOT_MADE;
            if (result) result->entries.push_back(entryResult);
            continue;
        }
        if (result) {
            CountNewMtl(newMtl, entryResult);
            entryResult.reflectionMaps = registry.NumSlotChanges() - slotChangesBefore;
        }

        if (!replacer.Replace(mtl, newMtl, result ? &entryResult.places : nullptr)) {
            unused.push_back(newMtl);
            // Put nowhere (its places went to an earlier entry of the same
            // material): nothing changed for it.
            entryResult = EntryResultOf(targetList[k]);
            entryResult.reason = MtlListEntryResult::SKIP_NOT_IN_USE;
        }
        if (result) result->entries.push_back(entryResult);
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
