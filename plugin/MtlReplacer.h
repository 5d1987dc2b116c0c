// Finding and replacing the places of a material in the scene: the
// materials in use, and the editor slots, references and sub-material slots
// that hold a target.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "CoreInterface.h"
#include "Materials.h"
#include "MtlLib.h"
#include "MtlSlots.h"
#include "Node.h"
#include "OutsideContract.h"
#include "ParamBlock2.h"
#include "SdkAdapter.h"

// The materials in use, looked up by address: the host's collection keeps
// them alive for the run, this answers whether a target is among them.
class UsedMtls {
public:
    UsedMtls();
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
