#include "Reference.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

#include "AddressSet.h"
#include "Hold.h"
#include "HostState.h"
#include "StandIn.h"

using StandIn::Report;

// ---------------------------------------------------------------- RefList

namespace {

// Lists up to this long are searched; longer ones keep an index of makers.
const int INDEX_FROM = 16;

// A walk up the dependents looks through what it has seen up to this many.
const size_t SEARCHED_UP_TO = 32;

}  // namespace

// Each maker's first and last live entry of a long list.
struct MakerEntries {
    const void* key = nullptr;
    RefListItem* head = nullptr;
    RefListItem* tail = nullptr;
};
class RefMakerIndex : public AddressTable<MakerEntries> {};

// Where a maker with many references holds each target: the position of its
// last entry, and for every position the one before it that holds the same
// target (NONE for the first).
class HeldIndex {
public:
    static constexpr size_t NONE = static_cast<size_t>(-1);

    explicit HeldIndex(const std::vector<ReferenceTarget*>& held) { Rebuild(held); }
    void Rebuild(const std::vector<ReferenceTarget*>& held) {
        last = AddressTable<LastAt>();
        before.clear();
        for (size_t i = 0; i < held.size(); ++i) Added(held[i], i);
    }
    // held[at] is t, at the end of what is held.
    void Added(ReferenceTarget* t, size_t at) {
        before.resize(at + 1, NONE);
        if (!t) return;
        std::pair<LastAt*, bool> e = last.Insert(t);
        before[at] = e.second ? NONE : e.first->at;
        e.first->at = at;
    }
    // The position of t's last entry, forgotten; NONE when t is not held.
    size_t TakeLast(ReferenceTarget* t) {
        LastAt* e = last.Find(t);
        if (!e) return NONE;
        size_t at = e->at;
        if (before[at] == NONE)
            last.Erase(t);
        else
            e->at = before[at];
        return at;
    }

private:
    struct LastAt {
        const void* key = nullptr;
        size_t at = 0;
    };
    AddressTable<LastAt> last;
    std::vector<size_t> before;
};

RefList::~RefList() {
    RefListItem* item = first;
    while (item) {
        RefListItem* next = item->next;
        delete item;
        item = next;
    }
    first = nullptr;
    last = nullptr;
}

void RefList::AddItem(RefMakerHandle maker) {
    Cleanup();
    RefListItem* added = new RefListItem;
    added->maker = maker;
    added->fromTarget = maker->IsRefTarget() != 0;
    added->prev = last;
    if (last)
        last->next = added;
    else
        first = added;
    last = added;
    ++live;
    if (added->fromTarget) ++liveFromTargets;
    if (byMaker) {
        Index(added);
    } else if (live > INDEX_FROM) {
        byMaker.reset(new RefMakerIndex);
        for (RefListItem* item = first; item; item = item->next)
            if (item->maker) Index(item);
    }
}

void RefList::Index(RefListItem* item) {
    // Appended: the maker's entries stay in list order.
    std::pair<MakerEntries*, bool> e = byMaker->Insert(item->maker);
    if (e.second)
        e.first->head = item;
    else
        e.first->tail->chain = item;
    e.first->tail = item;
    item->chain = nullptr;
}

bool RefList::RemoveItem(RefMakerHandle maker) {
    // The maker's first live entry goes.
    RefListItem* found = nullptr;
    if (byMaker) {
        if (MakerEntries* e = byMaker->Find(maker)) found = e->head;
    } else {
        for (RefListItem* item = first; item && !found; item = item->next)
            if (item->maker == maker) found = item;
    }
    if (!found) return false;
    EmptyItem(found);
    return true;
}

void RefList::EmptyItem(RefListItem* item) {
    Unindex(item);
    item->maker = nullptr;
    item->chain = lastEmptied;
    lastEmptied = item;
    --live;
    if (item->fromTarget) --liveFromTargets;
}

void RefList::Unindex(RefListItem* item) {
    if (!byMaker) return;
    MakerEntries* e = byMaker->Find(item->maker);
    if (!e) return;
    if (e->head == item) {
        // The usual case: a maker lets go of its first entry.
        e->head = item->chain;
        if (!e->head) byMaker->Erase(item->maker);
    } else {
        RefListItem* before = e->head;
        while (before && before->chain != item) before = before->chain;
        if (!before) return;
        before->chain = item->chain;
        if (e->tail == item) e->tail = before;
    }
    item->chain = nullptr;
}

bool RefList::MakersDistinct() const {
    return byMaker && static_cast<int>(byMaker->Size()) == live;
}

void RefList::Cleanup() {
    if (iterating > 0) return;
    while (RefListItem* item = lastEmptied) {
        lastEmptied = item->chain;
        (item->prev ? item->prev->next : first) = item->next;
        (item->next ? item->next->prev : last) = item->prev;
        delete item;
    }
}

// ------------------------------------------------------- DependentIterator

DependentIterator::DependentIterator(ReferenceTarget* t) : target(t) {
    if (!target) return;
    targetSerial = target->HostSerial();
    ++target->refList.iterating;
}

DependentIterator::~DependentIterator() {
    if (target && StandIn::IsLive(target, targetSerial)) --target->refList.iterating;
}

ReferenceMaker* DependentIterator::Next() {
    if (!target) return nullptr;
    if (!StandIn::IsLive(target, targetSerial)) {
        Report("DependentIterator: the target was deleted during the walk of its dependents");
        target = nullptr;
        current = nullptr;
        return nullptr;
    }
    current = started ? (current ? current->next : nullptr) : target->refList.first;
    started = true;
    while (current && !current->maker) current = current->next;
    return current ? current->maker : nullptr;
}

void DependentIterator::Reset() {
    current = nullptr;
    started = false;
}

// ---------------------------------------------------------- DefaultRemapDir

DefaultRemapDir::DefaultRemapDir(BOOL use_A_WORK1) { (void)use_A_WORK1; }

RefTargetHandle DefaultRemapDir::FindMapping(RefTargetHandle from) {
    auto it = entries.find(from);
    return it == entries.end() ? nullptr : it->second;
}

void DefaultRemapDir::AddEntry(RefTargetHandle hfrom, RefTargetHandle hto) {
    // The first mapping of an object stays.
    entries.emplace(hfrom, hto);
}

RefTargetHandle DefaultRemapDir::CloneRef(RefTargetHandle oldTarg) {
    if (!oldTarg) return nullptr;
    if (RefTargetHandle known = FindMapping(oldTarg)) return known;
    RefTargetHandle made = oldTarg->Clone(*this);
    if (made) AddEntry(oldTarg, made);
    return made;
}

ReferenceTarget* CloneRefHierarchy(ReferenceTarget* rt) {
    ++Host().cloneRefHierarchyCalls;
    if (!rt) return nullptr;
    DefaultRemapDir remap(FALSE);
    return remap.CloneRef(rt);
}

// ---------------------------------------------------- recorded ref changes

// The host's own undo record of a reference change made while holding. It pins
// the targets it names, so none of them is deleted while the step may still
// be undone or redone.
class RefChangeRestore : public RestoreObj {
public:
    RefChangeRestore(ReferenceMaker* m, int which, ReferenceTarget* o, ReferenceTarget* n)
        : maker(m), makerSerial(m->HostSerial()), key(m->KeyOfSlot(which)), oldTarg(o), newTarg(n) {
        pins.Pin(maker->IsRefTarget() ? static_cast<ReferenceTarget*>(maker) : nullptr);
        pins.Pin(oldTarg);
        pins.Pin(newTarg);
    }
    void Restore(int) override { Apply(oldTarg); }
    void Redo() override { Apply(newTarg); }
    CStr Description() override { return CStr("Reference change"); }

private:
    void Apply(ReferenceTarget* t) {
        // A plain maker is not pinned: it may be gone, and a new one may
        // stand at its address.
        if (!StandIn::IsLive(maker, makerSerial)) {
            Report("undo: the maker of a recorded reference change is gone");
            return;
        }
        if (maker->IsRefTarget() && static_cast<ReferenceTarget*>(maker)->IsDeleted()) return;
        int slot = maker->SlotOfKey(key);
        if (slot < 0) {
            Report("undo: the slot of a recorded reference change of %s is gone",
                   Describe(maker).data());
            return;
        }
        maker->SetSlot(slot, t, TRUE, false);
    }

    ReferenceMaker* maker;
    ReferenceMaker::Serial makerSerial;
    ReferenceMaker::SlotKey key;  // the slot, by a name that survives table resizes
    ReferenceTarget* oldTarg;
    ReferenceTarget* newTarg;
    StandIn::HoldPins pins;
};

// ----------------------------------------------------------- ReferenceMaker

ReferenceMaker::ReferenceMaker() : serial(++Host().lastSerial) { Host().liveMakers.Insert(this); }

ReferenceMaker::~ReferenceMaker() {
    // A maker deleted without DeleteThis still lets go of its targets, so that
    // no target keeps a dependent that no longer exists.
    CompactHeld();
    std::vector<ReferenceTarget*> targets;
    targets.swap(held);
    heldAt.reset();
    for (ReferenceTarget* t : targets)
        if (StandIn::IsLive(t)) t->refList.RemoveItem(this);
    Host().liveMakers.Erase(this);
    ++Host().makersDestroyed;
    Host().hostOwned.Erase(this);
    for (ReferenceTarget* t : targets)
        if (StandIn::IsLive(t)) t->MaybeAutoDelete();
}

RefResult ReferenceMaker::ReplaceReference(int which, RefTargetHandle newtarg, BOOL delOld) {
    return SetSlot(which, newtarg, delOld, theHold.Holding() != 0);
}

RefResult ReferenceMaker::DeleteReference(int i) { return ReplaceReference(i, nullptr, TRUE); }

RefResult ReferenceMaker::DeleteAllRefs() {
    for (int i = NumRefs() - 1; i >= 0; --i)
        if (GetReference(i)) DeleteReference(i);
    return REF_SUCCEED;
}

RefResult ReferenceMaker::SetSlot(int which, RefTargetHandle newtarg, BOOL delOld, bool record) {
    int n = NumRefs();
    if (which < 0 || which >= n) {
        Report("ReplaceReference(%d) on %s: slot out of range (%d references)", which,
               Describe(this).data(), n);
        return REF_FAIL;
    }
    RefTargetHandle old = GetReference(which);
    if (old == newtarg) return REF_SUCCEED;
    if (newtarg) {
        if (!StandIn::IsLive(newtarg)) {
            Report("ReplaceReference(%d) on %s: target is not a live object", which,
                   Describe(this).data());
            return REF_FAIL;
        }
        if (newtarg->IsDeleted()) {
            Report("ReplaceReference(%d) on %s: target %s was deleted", which,
                   Describe(this).data(), Describe(newtarg).data());
            return REF_FAIL;
        }
        if (IsRefTarget() && static_cast<ReferenceTarget*>(this)->ReachesUpTo(newtarg)) {
            Report("ReplaceReference(%d) on %s: refused, %s would make a loop", which,
                   Describe(this).data(), Describe(newtarg).data());
            return REF_FAIL;
        }
    }
    SetReference(which, newtarg);
    if (GetReference(which) != newtarg) {
        Report("ReplaceReference(%d) on %s: the maker did not take %s", which,
               Describe(this).data(), Describe(newtarg).data());
        SetReference(which, old);
        return REF_FAIL;
    }
    if (newtarg) NoteRefAdded(newtarg);
    if (old) {
        ForgetHeld(old);
        old->refList.RemoveItem(this);
    }
    if (record) theHold.Put(new RefChangeRestore(this, which, old, newtarg));
    if (old && delOld) old->MaybeAutoDelete();
    return REF_SUCCEED;
}

const std::vector<ReferenceTarget*>& ReferenceMaker::HeldTargets() {
    CompactHeld();
    return held;
}

void ReferenceMaker::CompactHeld() {
    if (heldEmpty == 0) return;
    held.erase(std::remove(held.begin(), held.end(), nullptr), held.end());
    heldEmpty = 0;
    if (heldAt) heldAt->Rebuild(held);
}

void ReferenceMaker::NoteRefAdded(ReferenceTarget* t) {
    held.push_back(t);
    if (heldAt)
        heldAt->Added(t, held.size() - 1);
    else if (held.size() > static_cast<size_t>(INDEX_FROM))
        heldAt.reset(new HeldIndex(held));
    t->refList.AddItem(this);
    t->autoDeletePending = false;
}

void ReferenceMaker::NoteRefDropped(ReferenceTarget* t, BOOL delOld) {
    ForgetHeld(t);
    t->refList.RemoveItem(this);
    if (delOld) t->MaybeAutoDelete();
}

void ReferenceMaker::ForgetHeld(ReferenceTarget* t) {
    // The last entry of t goes.
    if (heldAt) {
        size_t at = heldAt->TakeLast(t);
        if (at != HeldIndex::NONE) {
            held[at] = nullptr;
            if (++heldEmpty * 2 >= static_cast<int>(held.size())) CompactHeld();
            return;
        }
    }
    // Looked for from the end: a maker that lets go of its references from
    // the last slot on (DeleteThis, a collection emptied) finds each at once.
    auto found = heldAt ? held.rend() : std::find(held.rbegin(), held.rend(), t);
    if (found == held.rend()) {
        Report("%s referenced %s without the host knowing", Describe(this).data(),
               Describe(t).data());
        return;
    }
    held.erase(std::next(found).base());
}

void ReferenceMaker::DropAllRefsUnrecorded() {
    for (int i = NumRefs() - 1; i >= 0; --i)
        if (i < NumRefs() && GetReference(i)) SetSlot(i, nullptr, TRUE, false);
    CompactHeld();
    if (!held.empty()) {
        // The maker no longer reports some of its targets through its slots.
        Report("%s still held %d reference(s) after dropping all", Describe(this).data(),
               static_cast<int>(held.size()));
        std::vector<ReferenceTarget*> targets;
        targets.swap(held);
        heldAt.reset();
        for (ReferenceTarget* t : targets) {
            t->refList.RemoveItem(this);
            t->MaybeAutoDelete();
        }
    }
}

void ReferenceMaker::DeleteThis() {
    // A plain maker is the plug-in's own object: the host does not know what
    // it references, so it must let go of its targets itself before it goes.
    if (!held.empty() && !Host().hostDeleting)
        Report("%s deleted while it still references %s", Describe(this).data(),
               Describe(held.front()).data());
    DropAllRefsUnrecorded();
    delete this;
}

// ---------------------------------------------------------- ReferenceTarget

ReferenceTarget::ReferenceTarget() = default;

ReferenceTarget::~ReferenceTarget() {
    if (refList.Count() > 0) {
        Report("%s destroyed while still referenced", Describe(this).data());
        Detach();
    }
    if (holdLocks > 0 && !deleted)
        Report("%s destroyed while an undo record needs it", Describe(this).data());
}

bool ReferenceTarget::ReachesUpTo(ReferenceTarget* t) {
    // A new reference from this to t makes a loop when t already depends,
    // directly or not, on this (or is this).
    //
    // Asked at every reference change, mostly with a handful of objects
    // above: the walk reuses its lists (it calls nothing that could walk
    // again meanwhile), and looks through what it has seen until that is
    // long enough for a table to pay.
    static std::vector<ReferenceTarget*> todo;
    static std::vector<ReferenceTarget*> seen;
    static AddressSet seenTable;
    todo.assign(1, this);
    seen.assign(1, this);
    bool tabled = false;
    auto firstVisit = [&tabled](ReferenceTarget* up) {
        if (!tabled && seen.size() >= SEARCHED_UP_TO) {
            for (ReferenceTarget* s : seen) seenTable.Insert(s);
            tabled = true;
        }
        if (tabled ? !seenTable.Insert(up) : std::find(seen.begin(), seen.end(), up) != seen.end())
            return false;
        seen.push_back(up);
        return true;
    };
    bool reached = false;
    while (!todo.empty() && !reached) {
        ReferenceTarget* cur = todo.back();
        todo.pop_back();
        reached = cur == t;
        // Only dependents that are targets lead further up; the walk of a
        // list ends once it has met all of them.
        int targetsLeft = cur->refList.liveFromTargets;
        for (RefListItem* item = cur->refList.first; item && targetsLeft > 0 && !reached;
             item = item->next) {
            if (!item->maker || !item->fromTarget) continue;
            --targetsLeft;
            ReferenceTarget* up = static_cast<ReferenceTarget*>(item->maker);
            if (firstVisit(up)) todo.push_back(up);
        }
    }
    if (tabled)
        for (ReferenceTarget* s : seen) seenTable.Erase(s);
    return reached;
}

std::vector<ReferenceMaker*> ReferenceTarget::DistinctDependents() {
    // Taken before anything is told: a dependent may change the list, and one
    // that references this object twice is visited once.
    std::vector<ReferenceMaker*> makers;
    makers.reserve(static_cast<size_t>(refList.Count()));
    const bool distinct = refList.MakersDistinct();
    const bool shortList = refList.Count() <= INDEX_FROM;
    std::unordered_set<ReferenceMaker*> seen;
    for (RefListItem* item = refList.first; item; item = item->next) {
        ReferenceMaker* m = item->maker;
        if (!m) continue;
        bool first = distinct    ? true
                     : shortList ? std::find(makers.begin(), makers.end(), m) == makers.end()
                                 : seen.insert(m).second;
        if (first) makers.push_back(m);
    }
    return makers;
}

RefResult ReferenceTarget::NotifyDependents(Interval changeInt, PartID partID, RefMessage message,
                                            SClass_ID sclass, BOOL propagate,
                                            RefTargetHandle hTarg) {
    (void)hTarg;
    // A dependent told may delete others (or itself); only then is each one
    // looked up before it is reached.
    HostState& host = Host();
    const unsigned long long destroyed = host.makersDestroyed;
    auto live = [&host, destroyed](ReferenceMaker* m) {
        return host.makersDestroyed == destroyed || StandIn::IsLive(m);
    };
    for (ReferenceMaker* m : DistinctDependents()) {
        if (!live(m)) continue;
        if (sclass != NOTIFY_ALL && m->SuperClassID() != sclass) continue;
        PartID part = partID;
        RefResult r = m->NotifyRefChanged(changeInt, this, part, message);
        if (r != REF_STOP && propagate && m->IsRefTarget() && live(m))
            static_cast<ReferenceTarget*>(m)->NotifyDependents(changeInt, part, message, sclass,
                                                               propagate);
    }
    return REF_SUCCEED;
}

void ReferenceTarget::MaybeAutoDelete() {
    if (deleted || refList.Count() > 0) return;
    if (Host().hostOwned.Contains(this) || OwnedOutsideReferences()) return;
    if (holdLocks > 0) {
        autoDeletePending = true;
        return;
    }
    DeleteThis();
}

void ReferenceTarget::HoldUnlock() {
    if (holdLocks <= 0) {
        Report("%s unlocked more often than locked", Describe(this).data());
        return;
    }
    if (--holdLocks > 0) return;
    if (deleted) {
        delete this;
    } else if (autoDeletePending && refList.Count() == 0) {
        autoDeletePending = false;
        MaybeAutoDelete();
    }
}

void ReferenceTarget::Detach() {
    NotifyDependents(FOREVER, PART_ALL, REFMSG_TARGET_DELETED, NOTIFY_ALL, FALSE);
    // Whatever the dependents did with the message, none may keep a slot
    // pointing at this object.
    std::vector<ReferenceMaker*> makers;
    for (RefListItem* item = refList.first; item; item = item->next)
        if (item->maker) makers.push_back(item->maker);
    for (ReferenceMaker* m : makers) {
        if (!StandIn::IsLive(m)) continue;
        for (int i = 0; i < m->NumRefs(); ++i)
            if (m->GetReference(i) == this) m->SetSlot(i, nullptr, FALSE, false);
    }
    for (RefListItem* item = refList.first; item; item = item->next) {
        if (item->maker) {
            Report("%s could not drop its reference to %s", Describe(item->maker).data(),
                   Describe(this).data());
            item->maker->ForgetHeld(this);
            refList.EmptyItem(item);
        }
    }
    DropAllRefsUnrecorded();
}

// The last record of a deletion made while holding: undone first, it makes the
// object usable again before the records put earlier give its slots back.
class DeleteRestore : public RestoreObj {
public:
    explicit DeleteRestore(ReferenceTarget* t) : target(t), serial(t->HostSerial()) {
        pins.Pin(target);
    }
    void Restore(int) override { SetDeleted(false); }
    void Redo() override { SetDeleted(true); }
    CStr Description() override { return CStr("Delete"); }

private:
    void SetDeleted(bool d) {
        // Pinned, the object goes only by a plain delete, which the host
        // reports; a new object at its address is left alone.
        if (StandIn::IsLive(target, serial)) target->deleted = d;
    }

    ReferenceTarget* target;
    ReferenceMaker::Serial serial;
    StandIn::HoldPins pins;
};

void ReferenceTarget::DeleteThis() {
    if (deleted) {
        Report("%s deleted twice", Describe(this).data());
        return;
    }
    if (theHold.Holding() && HasDependents()) {
        DetachRecorded();
        return;
    }
    // Outside an undo step nothing can give the dependents their reference
    // back: a real host leaves them pointing at freed memory. Only the host
    // itself (a reset) may take referenced objects away.
    if (HasDependents() && !Host().hostDeleting)
        Report("%s deleted while %s still references it", Describe(this).data(),
               Describe(DistinctDependents().front()).data());
    deleted = true;
    Detach();
    if (holdLocks > 0) return;  // the last record that needs it deletes it
    delete this;
}

void ReferenceTarget::DetachRecorded() {
    NotifyDependents(FOREVER, PART_ALL, REFMSG_TARGET_DELETED, NOTIFY_ALL, FALSE);
    // Every slot cleared is a recorded change: the records pin this object and
    // what it referenced, so that undo finds both again.
    for (ReferenceMaker* m : DistinctDependents()) {
        if (!StandIn::IsLive(m)) continue;
        for (int i = 0; i < m->NumRefs(); ++i)
            if (m->GetReference(i) == this) m->SetSlot(i, nullptr, FALSE, true);
    }
    for (int i = NumRefs() - 1; i >= 0; --i)
        if (i < NumRefs() && GetReference(i)) SetSlot(i, nullptr, TRUE, true);
    theHold.Put(new DeleteRestore(this));
    deleted = true;
    // Whatever no slot showed is dropped for good, as when not holding.
    Detach();
}
