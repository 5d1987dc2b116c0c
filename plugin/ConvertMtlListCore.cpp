#include "ConvertMtlListCore.h"

#include <cstdint>
#include <set>
#include <string>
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
#include "InterfaceCalls.h"
#include "MtlSlots.h"
#include "Node.h"
#include "OutsideContract.h"
#include "ParamBlock2.h"
#include "ReflectionMapConversion.h"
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
    // other than Varnel 3 materials. Answers whether it was put anywhere;
    // places, when given, learns each place in the order of replacement.
    bool Replace(Mtl* mtl, Mtl* newMtl, std::vector<std::string>* places = nullptr) {
        return Visit(mtl, newMtl, places);
    }

    // The places Replace would change, changing nothing.
    std::vector<std::string> Places(Mtl* mtl) {
        std::vector<std::string> places;
        Visit(mtl, nullptr, &places);
        return places;
    }

private:
    // Every place of mtl, in the order of replacement: with newMtl each is
    // replaced, without it only named.
    bool Visit(Mtl* mtl, Mtl* newMtl, std::vector<std::string>* places) {
        // The dependents are taken before anything is replaced: a slot let go
        // of leaves an empty entry among them, and the older host generations
        // walk them only up to the first empty entry, so a node after it would
        // keep the old material.
        Tab<ReferenceMaker*> dependents;
        CollectDependents(mtl, dependents);

        Interface* ip = GetCOREInterface();
        bool replaced = false;
        for (int i = 0; i < NUM_MTL_SLOTS; ++i) {
            MtlBase* inSlot = ip->GetMtlSlot(i);
            if (!inSlot) break;
            if (inSlot == mtl) {
                if (places) places->push_back("editor slot " + std::to_string(i));
                if (newMtl) SetMtlSlot(i, newMtl);
                replaced = true;
            }
        }

        // A dependent that references mtl several times is listed once per
        // reference; its first visit takes all of them.
        std::unordered_set<ReferenceMaker*> seen;
        Tab<ReferenceMaker*> refDependents;
        Tab<Mtl*> mtlDependents;
        for (int i = 0; i < dependents.Count(); ++i) {
            ReferenceMaker* d = dependents[i];
            if (!seen.insert(d).second) continue;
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
                    if (places) places->push_back(PlaceName(d));
                    if (newMtl) d->ReplaceReference(j, newMtl, TRUE);
                    replaced = true;
                }
            }
        }

        for (int i = 0; i < mtlDependents.Count(); ++i) {
            Mtl* parent = mtlDependents[i];
            for (int j : SubMtlSlots(parent, mtl)) {
                if (parent->GetSubMtl(j) == mtl) {
                    if (places)
                        places->push_back(std::string(parent->GetName().data()) +
                                          ", sub-material " + std::to_string(j));
                    if (newMtl) SetSubMtl(parent, newMtl, j);
                    replaced = true;
                }
            }
        }
        return replaced;
    }

    // "node <name>", or "parameter block of <owner>".
    static std::string PlaceName(ReferenceMaker* d) {
        if (d->SuperClassID() == BASENODE_CLASS_ID)
            return std::string("node ") + static_cast<INode*>(d)->GetName();
        ReferenceMaker* owner = static_cast<IParamBlock2*>(d)->GetOwner();
        return "parameter block of " + OwnerName(owner);
    }

    static std::string OwnerName(ReferenceMaker* owner) {
        if (!owner) return "nothing";
        SClass_ID sc = owner->SuperClassID();
        if (sc == BASENODE_CLASS_ID) return static_cast<INode*>(owner)->GetName();
        if (sc == MATERIAL_CLASS_ID || sc == TEXMAP_CLASS_ID)
            return static_cast<MtlBase*>(owner)->GetName().data();
        CStr cls;
        owner->GetClassName(cls);
        return cls.data();
    }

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

// What a new material holds, counted for the result of its entry.
void CountNewMtl(Mtl* newMtl, MtlListEntryResult& r) {
    r.outcome = MtlListEntryResult::CONVERTED;
    r.reason = MtlListEntryResult::SKIP_NONE;
    CStr cls;
    newMtl->GetClassName(cls);
    r.newClass = cls.data();
    r.zones = GetMtlZoneCount(newMtl);
    r.strokes = 0;
    for (int z = 0; z < r.zones; ++z) r.strokes += GetZoneStrokeCount(GetMtlZone(newMtl, z));
    r.maps = 0;
    for (int i = 0; i < newMtl->NumSubTexmaps(); ++i)
        if (newMtl->GetSubTexmap(i)) ++r.maps;
}

MtlListEntryResult EntryResult(const MtlConvData& entry) {
    MtlListEntryResult r;
    r.name = entry.name.data();
    r.className = entry.className.data();
    return r;
}

// Why an entry is left out before anything is made for it, or SKIP_NONE.
MtlListEntryResult::SkipReason SkipBeforeConverting(MtlBase* target, const UsedMtls& inUse) {
    if (!target) return MtlListEntryResult::SKIP_DELETED;
    if (!IsConvertibleMtl(target)) return MtlListEntryResult::SKIP_NOT_CONVERTIBLE;
    if (!inUse.Contains(target)) return MtlListEntryResult::SKIP_NOT_IN_USE;
    return MtlListEntryResult::SKIP_NONE;
}

}  // namespace

const char* SkipReasonText(MtlListEntryResult::SkipReason reason) {
    switch (reason) {
        case MtlListEntryResult::SKIP_NONE:
            return "";
        case MtlListEntryResult::SKIP_NOT_IN_USE:
            return "not in use";
        case MtlListEntryResult::SKIP_NOT_CONVERTIBLE:
            return "not a convertible class";
        case MtlListEntryResult::SKIP_DELETED:
            return "deleted";
        case MtlListEntryResult::SKIP_NO_REFERENCE:
            return "no reference material";
        case MtlListEntryResult::SKIP_NOT_MADE:
            return "no Varnel 3 material could be made";
        case MtlListEntryResult::SKIP_CANCELLED:
            return "cancelled";
    }
    return "";
}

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
                    result->entries.push_back(EntryResult(targetList[rest]));
                    result->entries.back().reason = MtlListEntryResult::SKIP_CANCELLED;
                }
            }
            break;
        }
        // In 64 bits: counter * 100 would overflow an int on a very long list.
        progress.Update(static_cast<int>(counter * int64_t{100} / numEntries));

        MtlListEntryResult entryResult;
        if (result) entryResult = EntryResult(targetList[k]);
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
            entryResult = EntryResult(targetList[k]);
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

void PredictMtlListConversion(const MtlConvList& list, const ConvertMtlListSettings& settings,
                              bool referenceMissing, MtlListResult& result) {
    result = MtlListResult();
    if (list.empty()) return;

    UsedMtls inUse;
    MtlReplacer replacer(inUse);
    AnimateSuspend plainValues;
    // Nothing of the prediction may reach the undo stack, and the reflection
    // map pass, which changes maps that the scene holds, is left out.
    SuspendAll suspend(TRUE);
    const ConvertOptionFlags flags = settings.flags & ~CONV_V2_REFLECTION_MAPS;

    ConversionRegistry registry;
    RefTargetTab scratch;
    std::unordered_set<MtlBase*> predicted;
    std::set<std::pair<MtlBase*, int>> reflectionSlots;
    for (const MtlConvData& entry : list) {
        MtlListEntryResult r = EntryResult(entry);
        MtlBase* target = entry.LiveMtl();
        r.reason = SkipBeforeConverting(target, inUse);
        // A material listed again keeps no place for its second entry.
        if (r.reason == MtlListEntryResult::SKIP_NONE && predicted.count(target))
            r.reason = MtlListEntryResult::SKIP_NOT_IN_USE;
        if (r.reason == MtlListEntryResult::SKIP_NONE && referenceMissing)
            r.reason = MtlListEntryResult::SKIP_NO_REFERENCE;
        if (r.reason != MtlListEntryResult::SKIP_NONE) {
            result.entries.push_back(r);
            continue;
        }
        Mtl* mtl = static_cast<Mtl*>(target);
        std::vector<std::string> places = replacer.Places(mtl);
        if (places.empty()) {
            r.reason = MtlListEntryResult::SKIP_NOT_IN_USE;
            result.entries.push_back(r);
            continue;
        }
        predicted.insert(target);

        Mtl* newMtl = ConvertMaterial(mtl, flags, settings.reference, &registry);
        if (!newMtl) {
            r.reason = MtlListEntryResult::SKIP_NOT_MADE;
            result.entries.push_back(r);
            continue;
        }
        ReferenceTarget* made = newMtl;
        scratch.Append(1, &made);
        CountNewMtl(newMtl, r);
        if (settings.flags & CONV_V2_REFLECTION_MAPS)
            r.reflectionMaps = CountVrn2ReflectionMaps(newMtl, reflectionSlots);
        r.places = std::move(places);
        result.entries.push_back(r);
    }
    // The scratch materials, and what only they hold, go again.
    DiscardConverted(scratch, &registry);
}
