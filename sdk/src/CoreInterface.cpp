#include "CoreInterface.h"

#include <algorithm>
#include <map>

#include "GapList.h"

#include "Hold.h"
#include "HostState.h"
#include "Notify.h"
#include "StandIn.h"

using StandIn::Report;

namespace {

// The material editor's sample slots: the editor references what it shows.
class MtlEditorSlots : public ReferenceMaker {
public:
    SClass_ID SuperClassID() override { return SYSTEM_CLASS_ID; }
    void GetClassName(CStr& s) override { s = "MtlEditor"; }
    int NumRefs() override { return NUM_MTL_SLOTS; }
    RefTargetHandle GetReference(int i) override {
        return i >= 0 && i < NUM_MTL_SLOTS ? slots[i] : nullptr;
    }
    void SetReference(int i, RefTargetHandle rtarg) override {
        if (i < 0 || i >= NUM_MTL_SLOTS) return;
        SClass_ID sc = rtarg ? rtarg->SuperClassID() : 0;
        if (!rtarg || sc == MATERIAL_CLASS_ID || sc == TEXMAP_CLASS_ID)
            slots[i] = static_cast<MtlBase*>(rtarg);
    }

    MtlBase* slots[NUM_MTL_SLOTS] = {};
};

// The scene's render effects: the list references what it holds.
class EffectList : public ReferenceMaker {
public:
    SClass_ID SuperClassID() override { return SYSTEM_CLASS_ID; }
    void GetClassName(CStr& s) override { s = "RenderEffects"; }
    int NumRefs() override { return static_cast<int>(effects.size()); }
    RefTargetHandle GetReference(int i) override { return Get(i); }
    void SetReference(int i, RefTargetHandle rtarg) override {
        if (i < 0 || i >= NumRefs()) return;
        if (!rtarg || rtarg->SuperClassID() == RENDER_EFFECT_CLASS_ID)
            effects[static_cast<size_t>(i)] = static_cast<Effect*>(rtarg);
    }

    Effect* Get(int i) {
        return i >= 0 && i < NumRefs() ? effects[static_cast<size_t>(i)] : nullptr;
    }

    // Puts e in at index i; the effects from there on move one place up.
    void Insert(int i, Effect* e) {
        effects.Insert(static_cast<size_t>(i), e);
        NoteRefAdded(e);
    }
    // Takes effect i out; the effects after it move one place down. An
    // effect that nothing else references is deleted (unless an undo step
    // still needs it).
    void Remove(int i) {
        Effect* e = Get(i);
        effects.Erase(static_cast<size_t>(i));
        NoteRefDropped(e, TRUE);
    }

private:
    // Adding at the end and deleting from the end backwards, and undoing
    // either, change neighbouring places one after the other.
    GapList<Effect*> effects;
};

// Undo record of one change of the effect list: effect put in at index, or
// taken out from there. It pins the effect, so that one taken out survives
// for undo.
class EffectListRestore : public RestoreObj {
public:
    EffectListRestore(EffectList* l, int i, Effect* e, bool in)
        : list(l), index(i), effect(e), inserted(in) {
        pins.Pin(effect);
    }
    void Restore(int) override { Apply(!inserted); }
    void Redo() override { Apply(inserted); }
    CStr Description() override { return CStr("Render effects"); }

private:
    void Apply(bool insert) {
        if (insert)
            list->Insert(index, effect);
        else
            list->Remove(index);
    }

    EffectList* list;
    int index;
    Effect* effect;
    bool inserted;
    StandIn::HoldPins pins;
};

class CoreInterface : public Interface7 {
public:
    CoreInterface() {
        root = new INode;
        root->SetName("Scene Root");
        Host().hostOwned.Insert(root);
        editor = new MtlEditorSlots;
        Host().hostOwned.Insert(editor);
        effectList = new EffectList;
        Host().hostOwned.Insert(effectList);
    }

    TimeValue GetTime() override { return time; }
    void SetTime(TimeValue t, BOOL redraw) override {
        (void)redraw;
        time = t;
    }

    Animatable* CreateInstance(SClass_ID superID, Class_ID classID) override {
        for (ClassDesc* cd : Host().classes) {
            if (cd->SuperClassID() != superID || cd->ClassID() != classID) continue;
            if (superID == UTILITY_CLASS_ID) {
                Report("CreateInstance: utilities are not animatable objects");
                return nullptr;
            }
            Animatable* made = static_cast<Animatable*>(cd->Create(FALSE));
            if (made && (made->SuperClassID() != superID || made->ClassID() != classID)) {
                Report("CreateInstance: class %s made an object of another class", cd->ClassName());
                made->DeleteThis();
                return nullptr;
            }
            return made;
        }
        return nullptr;
    }

    INode* GetRootNode() override { return root; }

    INode* CreateObjectNode(ReferenceTarget* obj) override {
        INode* node = new INode;
        root->AttachChild(node);
        if (obj) node->SetObjectRef(obj);
        return node;
    }

    MtlBase* GetMtlSlot(int slot) override {
        if (slot < 0 || slot >= NUM_MTL_SLOTS) {
            Report("GetMtlSlot(%d): no such slot", slot);
            return nullptr;
        }
        return editor->slots[slot];
    }

    void PutMtlToMtlEditor(MtlBase* mtl, int slot) override {
        if (slot < 0 || slot >= NUM_MTL_SLOTS) {
            Report("PutMtlToMtlEditor(%d): no such slot", slot);
            return;
        }
        editor->ReplaceReference(slot, mtl, TRUE);
    }

    int NumEffects() override { return effectList->NumRefs(); }

    Effect* GetEffect(int i) override {
        if (i < 0 || i >= NumEffects()) {
            Report("GetEffect(%d): no such effect (%d effects)", i, NumEffects());
            return nullptr;
        }
        return effectList->Get(i);
    }

    void AddEffect(Effect* eff) override {
        if (!eff || !StandIn::IsLive(eff) || eff->IsDeleted()) {
            Report("AddEffect: not a live effect");
            return;
        }
        ChangeEffects(NumEffects(), eff, true);
    }

    void DeleteEffect(int i) override {
        if (i < 0 || i >= NumEffects()) {
            Report("DeleteEffect(%d): no such effect (%d effects)", i, NumEffects());
            return;
        }
        ChangeEffects(i, effectList->Get(i), false);
    }

    void Reset() {
        time = 0;
        std::vector<INode*> nodes;
        for (int i = 0; i < root->NumberOfChildren(); ++i) nodes.push_back(root->GetChildNode(i));
        // The last node first: each leaves the root's children in constant time.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) (*it)->DeleteThis();
        for (int i = 0; i < NUM_MTL_SLOTS; ++i) editor->ReplaceReference(i, nullptr, TRUE);
        root->DeleteAllRefs();
        for (int i = NumEffects() - 1; i >= 0; --i) effectList->Remove(i);
    }

private:
    void ChangeEffects(int index, Effect* eff, bool insert) {
        // The record is put (pinning the effect) before the list changes, so
        // an effect that leaves the list survives for undo.
        if (theHold.Holding()) theHold.Put(new EffectListRestore(effectList, index, eff, insert));
        if (insert)
            effectList->Insert(index, eff);
        else
            effectList->Remove(index);
    }

    TimeValue time = 0;
    INode* root;
    MtlEditorSlots* editor;
    EffectList* effectList;
};

CoreInterface& Core() {
    static CoreInterface* core = new CoreInterface;
    return *core;
}

}  // namespace

Interface* GetCOREInterface() { return &Core(); }
Interface7* GetCOREInterface7() { return &Core(); }

namespace {

// Marks a scope in which the host deletes objects itself.
class HostDeleting {
public:
    HostDeleting() : before(Host().hostDeleting) { Host().hostDeleting = true; }
    HostDeleting(const HostDeleting&) = delete;
    HostDeleting& operator=(const HostDeleting&) = delete;
    ~HostDeleting() { Host().hostDeleting = before; }

private:
    bool before;
};

}  // namespace

namespace StandIn {

int ResetHost(std::vector<CStr>* described) {
    // Like the host's own reset, modules hear of it first.
    BroadcastNotification(NOTIFY_SYSTEM_PRE_RESET);
    HostDeleting hostDeleting;
    theHold.Reset();
    ResetHostServices();
    Core().Reset();
    if (Host().animateSuspended != 0) Report("animate mode still suspended at reset");
    Host().animateOn = false;
    Host().animateSuspended = 0;
    Host().classes.clear();
    while (macroRecorder && !macroRecorder->Enabled()) macroRecorder->Enable();
    int stragglers = 0;
    // Roots first (targets that nothing references), so that what a straggler
    // owns goes with it and is not counted on its own.
    for (;;) {
        std::vector<ReferenceTarget*> left;
        Host().liveMakers.ForEach([&left](const void* p) {
            ReferenceMaker* m = static_cast<ReferenceMaker*>(const_cast<void*>(p));
            if (m->IsRefTarget() && !Host().hostOwned.Contains(m) &&
                !static_cast<ReferenceTarget*>(m)->IsDeleted())
                left.push_back(static_cast<ReferenceTarget*>(m));
        });
        if (left.empty()) break;
        // In the order they were made: the same scene is taken down the same
        // way, whatever addresses its objects had.
        std::sort(left.begin(), left.end(), [](ReferenceTarget* a, ReferenceTarget* b) {
            return a->HostSerial() < b->HostSerial();
        });
        bool deletedAny = false;
        for (ReferenceTarget* t : left) {
            if (!IsLive(t) || t->IsDeleted() || t->HasDependents()) continue;
            ++stragglers;
            if (described) described->push_back(Describe(t));
            t->DeleteThis();
            deletedAny = true;
        }
        if (deletedAny) continue;
        // Every target left is referenced: take one that only plain makers
        // (a plug-in's holders, not targets themselves) reference.
        ReferenceTarget* root = left.front();
        for (ReferenceTarget* t : left) {
            bool underTarget = false;
            DependentIterator it(t);
            while (ReferenceMaker* m = it.Next()) underTarget = underTarget || m->IsRefTarget();
            if (!underTarget) {
                root = t;
                break;
            }
        }
        ++stragglers;
        if (described) described->push_back(Describe(root));
        root->DeleteThis();
    }
    return stragglers;
}

CStr CheckReferenceIntegrity() {
    CStr problem;
    std::map<std::pair<const void*, const void*>, int> fromDependents, fromHeld, fromSlots;
    std::vector<ReferenceMaker*> live;
    Host().liveMakers.ForEach([&live](const void* p) {
        live.push_back(static_cast<ReferenceMaker*>(const_cast<void*>(p)));
    });
    for (ReferenceMaker* mm : live) {
        const ReferenceMaker* m = mm;
        for (ReferenceTarget* t : mm->HeldTargets()) {
            if (!IsLive(t)) {
                problem.printf("%s holds a dead target", Describe(mm).data());
                return problem;
            }
            ++fromHeld[{m, t}];
        }
        for (int i = 0; i < mm->NumRefs(); ++i)
            if (ReferenceTarget* t = mm->GetReference(i)) ++fromSlots[{m, t}];
        if (mm->IsRefTarget()) {
            for (RefListItem* item = static_cast<ReferenceTarget*>(mm)->GetRefList().FirstItem();
                 item; item = item->next) {
                if (!item->maker) continue;
                if (!IsLive(item->maker)) {
                    problem.printf("%s lists a dead dependent", Describe(mm).data());
                    return problem;
                }
                ++fromDependents[{item->maker, m}];
            }
        }
    }
    auto describePair = [](const std::pair<const void*, const void*>& k) {
        return Describe(static_cast<ReferenceMaker*>(const_cast<void*>(k.first))) + CStr(" -> ") +
               Describe(static_cast<ReferenceMaker*>(const_cast<void*>(k.second)));
    };
    if (fromSlots != fromHeld) {
        for (auto& kv : fromSlots)
            if (fromHeld[kv.first] != kv.second) {
                problem.printf("slots and host record disagree: %s", describePair(kv.first).data());
                return problem;
            }
        problem = "the host records a reference that no slot shows";
        return problem;
    }
    if (fromHeld != fromDependents) {
        for (auto& kv : fromHeld)
            if (fromDependents[kv.first] != kv.second) {
                problem.printf("dependents out of step: %s", describePair(kv.first).data());
                return problem;
            }
        problem = "a target lists a dependent that does not reference it";
        return problem;
    }
    return problem;
}

}  // namespace StandIn
