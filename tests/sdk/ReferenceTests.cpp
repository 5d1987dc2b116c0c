// The reference system as the plug-in relies on it: slots and dependents in
// step, ownership through references, loop refusal, deletion.
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "HostTest.h"
#include "MultiMtl.h"
#include "SceneBuilder.h"
#include "StdMtl.h"

namespace {

// A plain maker with a fixed number of slots, like a plug-in's own holder.
class Holder : public ReferenceMaker {
public:
    // Starts with n empty slots.
    explicit Holder(int n) : slots(static_cast<size_t>(n), nullptr) {}
    int NumRefs() override { return static_cast<int>(slots.size()); }
    // The index is used unchecked here.
    RefTargetHandle GetReference(int i) override { return slots[static_cast<size_t>(i)]; }
    void SetReference(int i, RefTargetHandle t) override { slots[static_cast<size_t>(i)] = t; }
    // Records every message in the order it arrives and always succeeds.
    RefResult NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage message) override {
        messages.push_back(message);
        return REF_SUCCEED;
    }
    std::vector<RefTargetHandle> slots;
    std::vector<RefMessage> messages;
};

// Lists the makers in the order the iterator yields them. A maker that holds the target in two
// slots appears twice.
std::vector<ReferenceMaker*> Dependents(ReferenceTarget* t) {
    std::vector<ReferenceMaker*> out;
    DependentIterator it(t);
    while (ReferenceMaker* m = it.Next()) out.push_back(m);
    return out;
}

class ReferenceTest : public HostTest {};

TEST_F(ReferenceTest, DependentsFollowEveryReferenceChange) {
    Mtl* a = Scene::Standard("a");
    Mtl* b = Scene::Standard("b");
    MultiMtl* multi = Scene::Multi(2);
    INode* node = Scene::Node(a);

    multi->SetSubMtl(0, a);
    multi->SetSubMtl(1, a);
    // The node took a when it was built, so it comes first, followed by one entry for each of the
    // multi's two slots.
    EXPECT_EQ(Dependents(a), (std::vector<ReferenceMaker*>{node, multi, multi}));

    // Replacing one slot removes exactly one of the multi's two entries from a's dependents.
    multi->SetSubMtl(1, b);
    EXPECT_EQ(Dependents(a), (std::vector<ReferenceMaker*>{node, multi}));
    EXPECT_EQ(Dependents(b), (std::vector<ReferenceMaker*>{multi}));

    node->SetMtl(b);
    EXPECT_EQ(Dependents(a), (std::vector<ReferenceMaker*>{multi}));
    EXPECT_EQ(node->GetMtl(), b);
    EXPECT_STREQ(StandIn::CheckReferenceIntegrity().data(), "");
    multi->DeleteThis();
}

TEST_F(ReferenceTest, UnreferencedOldTargetIsDeletedOnlyWithDelOld) {
    Holder holder(1);
    Mtl* kept = Scene::Standard("kept");
    // A material that owns nothing, so that exactly one target goes.
    Mtl* dropped = Scene::Multi(0, "dropped");
    int before = StandIn::LiveTargetCount();

    holder.ReplaceReference(0, kept);
    // Passing FALSE keeps the old target alive even though nothing references it any more.
    holder.ReplaceReference(0, nullptr, FALSE);
    EXPECT_TRUE(StandIn::IsLive(kept));

    holder.ReplaceReference(0, dropped);
    // Passing TRUE deletes the old target once nothing references it.
    holder.ReplaceReference(0, kept, TRUE);
    EXPECT_FALSE(StandIn::IsLive(dropped));
    // Multi(0) owns no sub-materials, so the count falls by exactly one.
    EXPECT_EQ(StandIn::LiveTargetCount(), before - 1);

    // A target still referenced elsewhere survives.
    INode* node = Scene::Node(kept);
    // The node still holds kept, so TRUE deletes nothing here.
    holder.ReplaceReference(0, nullptr, TRUE);
    EXPECT_TRUE(StandIn::IsLive(kept));
    EXPECT_EQ(node->GetMtl(), kept);
}

TEST_F(ReferenceTest, SceneNodesOutliveTheirLastReference) {
    // The scene tree owns its nodes: a holder letting go deletes none of them.
    INode* root = ip->GetRootNode();
    INode* node = Scene::Node(nullptr);
    INode* child = Scene::Node(nullptr, node);
    // Each holder takes a node and drops it with TRUE, yet every node, the root included, stays
    // alive and keeps its parent link.
    for (INode* n : {node, child, root}) {
        Holder holder(1);
        holder.ReplaceReference(0, n);
        holder.ReplaceReference(0, nullptr, TRUE);
        EXPECT_TRUE(StandIn::IsLive(n)) << n->GetName();
    }
    EXPECT_EQ(child->GetParentNode(), node);
    EXPECT_EQ(node->GetParentNode(), root);
}

TEST_F(ReferenceTest, OwnedObjectsGoWithTheirOwner) {
    MultiMtl* multi = Scene::Multi(2);
    Mtl* sub = Scene::Standard("sub");
    multi->SetSubMtl(0, sub);
    INode* node = Scene::Node(multi);
    // Once the multi material loses its last holder it is deleted, and sub, which only the multi
    // held, is deleted with it.
    node->SetMtl(nullptr);  // the last reference to the multi material
    EXPECT_FALSE(StandIn::IsLive(multi));
    EXPECT_FALSE(StandIn::IsLive(sub));
}

TEST_F(ReferenceTest, LoopsAreRefused) {
    MultiMtl* outer = Scene::Multi(1, "outer");
    MultiMtl* inner = Scene::Multi(1, "inner");
    outer->SetSubMtl(0, inner);

    // outer already holds inner, so inner holding outer would close a loop. The call is refused
    // and inner's slot stays empty.
    EXPECT_EQ(inner->ReplaceReference(0, outer), REF_FAIL);
    EXPECT_TRUE(TookDiagnostic("loop"));
    EXPECT_EQ(inner->GetSubMtl(0), nullptr);

    // Holding itself counts as a loop as well, and the slot keeps inner.
    EXPECT_EQ(outer->ReplaceReference(0, outer), REF_FAIL);
    EXPECT_TRUE(TookDiagnostic("loop"));
    EXPECT_EQ(outer->GetSubMtl(0), inner);
    outer->DeleteThis();
}

TEST_F(ReferenceTest, SlotOutOfRangeOrRejectedObjectChangesNothing) {
    INode* node = Scene::Node(nullptr);
    Mtl* refused = Scene::Standard();
    // A node has no slot 7. The refused material gains no dependent, so the caller must delete it.
    EXPECT_EQ(node->ReplaceReference(7, refused), REF_FAIL);
    EXPECT_TRUE(TookDiagnostic("out of range"));
    EXPECT_FALSE(refused->HasDependents());
    refused->DeleteThis();

    // A node's material slot takes materials only.
    INode* other = Scene::Node(nullptr);
    // The material slot refuses a node and stays empty.
    EXPECT_EQ(node->ReplaceReference(INode::MTL_REF, other), REF_FAIL);
    EXPECT_TRUE(TookDiagnostic("did not take"));
    EXPECT_EQ(node->GetMtl(), nullptr);
}

TEST_F(ReferenceTest, DeletingAReferencedTargetOutsideAnUndoStepIsReported) {
    // Nothing could give the holder its reference back: a real host leaves it
    // pointing at freed memory. The stand-in says so, and still clears the
    // slots so that the test goes on safely.
    for (bool suspended : {false, true}) {
        // Runs once with no hold and once inside a hold that is suspended. Both cases count as a
        // deletion outside an undo step.
        SCOPED_TRACE(suspended ? "hold suspended" : "no hold");
        Mtl* m = Scene::Standard("m");
        Holder holder(2);
        holder.ReplaceReference(0, m);
        holder.ReplaceReference(1, m);
        if (suspended) theHold.Begin();
        {
            SuspendAll suspend(suspended ? TRUE : FALSE);
            m->DeleteThis();
        }
        if (suspended) theHold.Accept("step");
        EXPECT_TRUE(TookDiagnostic("\"m\" deleted while"));
        EXPECT_EQ(holder.slots[0], nullptr);
        EXPECT_EQ(holder.slots[1], nullptr);
        // The holder had m in both slots, which are both cleared, yet it receives only one
        // TARGET_DELETED message.
        EXPECT_EQ(holder.messages, (std::vector<RefMessage>{REFMSG_TARGET_DELETED}));
    }
}

TEST_F(ReferenceTest, DeletingAnUnreferencedTargetOrWhileHoldingIsNotReported) {
    // Deleting a target that nothing references produces no diagnostic.
    Scene::Standard("alone")->DeleteThis();
    Mtl* m = Scene::Standard("m");
    Holder holder(1);
    holder.ReplaceReference(0, m);
    theHold.Begin();
    m->DeleteThis();
    theHold.Accept("delete");
    EXPECT_EQ(holder.slots[0], nullptr);
    EXPECT_EQ(StandIn::DiagnosticCount(), 0);
    // Undo puts m back into the slot the deletion had cleared.
    theHold.Undo();
    EXPECT_EQ(holder.slots[0], m);
    holder.DeleteAllRefs();
}

TEST_F(ReferenceTest, DeleteThisDropsTheMakersReferencesFirst) {
    Mtl* shared = Scene::Standard("shared");
    Mtl* owned = Scene::Standard("owned");
    MultiMtl* multi = Scene::Multi(2);
    multi->SetSubMtl(0, shared);
    multi->SetSubMtl(1, owned);
    INode* node = Scene::Node(shared);
    // DeleteThis releases the multi's references first. owned, held only by the multi, is deleted;
    // shared survives because the node still holds it.
    multi->DeleteThis();
    EXPECT_FALSE(StandIn::IsLive(owned));
    EXPECT_TRUE(StandIn::IsLive(shared));
    EXPECT_EQ(Dependents(shared), (std::vector<ReferenceMaker*>{node}));
}

TEST_F(ReferenceTest, NotifyDependentsReachesEveryLevelWhenPropagating) {
    Mtl* sub = Scene::Standard("sub");
    MultiMtl* multi = Scene::Multi(1);
    multi->SetSubMtl(0, sub);
    Holder top(1);
    top.ReplaceReference(0, multi);
    Holder direct(1);
    direct.ReplaceReference(0, sub);

    // By default the message propagates, so top receives it through the multi as well as direct
    // receiving it from sub.
    sub->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
    EXPECT_EQ(top.messages, (std::vector<RefMessage>{REFMSG_CHANGE}));
    EXPECT_EQ(direct.messages, (std::vector<RefMessage>{REFMSG_CHANGE}));

    top.messages.clear();
    // With propagation off, the message stops at the direct dependents and top hears nothing.
    sub->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE, NOTIFY_ALL, FALSE);
    EXPECT_TRUE(top.messages.empty());
    top.ReplaceReference(0, nullptr);
}

TEST_F(ReferenceTest, OldGenerationsWalkOfDependentsEndsAtTheFirstEmptyEntry) {
    Mtl* m = Scene::Standard("m");
    Holder first(1), second(1), third(1);
    first.ReplaceReference(0, m);
    second.ReplaceReference(0, m);
    third.ReplaceReference(0, m);
    // Dropping second leaves an empty entry in the middle of m's list.
    second.ReplaceReference(0, nullptr, FALSE);

    std::vector<ReferenceMaker*> walked;
    // This walk stops at the first entry without a maker, so it sees only first.
    for (RefListItem* item = m->GetRefList().FirstItem(); item && item->maker; item = item->next)
        walked.push_back(item->maker);
    EXPECT_EQ(walked, (std::vector<ReferenceMaker*>{&first}));
    // The iterator skips the empty entry and goes on.
    EXPECT_EQ(Dependents(m), (std::vector<ReferenceMaker*>{&first, &third}));

    // The next new dependent compacts the list.
    Holder fourth(1);
    fourth.ReplaceReference(0, m);
    walked.clear();
    for (RefListItem* item = m->GetRefList().FirstItem(); item && item->maker; item = item->next)
        walked.push_back(item->maker);
    EXPECT_EQ(walked, (std::vector<ReferenceMaker*>{&first, &third, &fourth}));
    first.ReplaceReference(0, nullptr, FALSE);
    third.ReplaceReference(0, nullptr, FALSE);
    fourth.ReplaceReference(0, nullptr, TRUE);
}

// With n = 4, the expected dependent order is makers 0, 2 and then 1.
TEST_F(ReferenceTest, LongListsOfDependentsBehaveLikeShortOnes) {
    // A target shared by many is indexed by the host: order, removal, the
    // old generations' walk and notification stay as with a few dependents.
    for (int n : {4, 40}) {
        Mtl* m = Scene::Standard("m");
        std::vector<std::unique_ptr<Holder>> makers;
        for (int i = 0; i < n; ++i) {
            makers.emplace_back(new Holder(2));
            makers.back()->ReplaceReference(0, m);
        }
        // The second maker references m twice; its first entry goes first.
        makers[1]->ReplaceReference(1, m);
        makers[1]->ReplaceReference(0, nullptr, FALSE);
        makers[n - 1]->ReplaceReference(0, nullptr, FALSE);

        std::vector<ReferenceMaker*> expected;
        for (int i = 0; i < n - 1; ++i)
            if (i != 1) expected.push_back(makers[static_cast<size_t>(i)].get());
        expected.push_back(makers[1].get());
        EXPECT_EQ(Dependents(m), expected) << n;
        EXPECT_TRUE(m->HasDependents()) << n;

        std::vector<ReferenceMaker*> walked;
        for (RefListItem* item = m->GetRefList().FirstItem(); item && item->maker;
             item = item->next)
            walked.push_back(item->maker);
        // The raw walk stops at the empty entry that makers[1] left, so it sees only makers[0].
        EXPECT_EQ(walked, std::vector<ReferenceMaker*>{makers[0].get()}) << n;

        m->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
        for (int i = 0; i < n - 1; ++i)
            EXPECT_EQ(makers[static_cast<size_t>(i)]->messages.size(), 1u) << n << " maker " << i;
        EXPECT_TRUE(makers[static_cast<size_t>(n - 1)]->messages.empty()) << n;

        // A new dependent compacts the list.
        makers[n - 1]->ReplaceReference(0, m);
        expected.push_back(makers[static_cast<size_t>(n - 1)].get());
        walked.clear();
        for (RefListItem* item = m->GetRefList().FirstItem(); item && item->maker;
             item = item->next)
            walked.push_back(item->maker);
        EXPECT_EQ(walked, expected) << n;
        EXPECT_STREQ(StandIn::CheckReferenceIntegrity().data(), "") << n;

        // Once every holder lets go, m is deleted.
        for (auto& h : makers) h->DeleteAllRefs();
        EXPECT_FALSE(StandIn::IsLive(m)) << n;
    }
}

TEST_F(ReferenceTest, IntegrityCheckCatchesAMakerThatBypassesTheHost) {
    // What a careless plug-in (or a host bug) could do; each case is mended
    // afterwards, so the check at teardown sees the scene in step again.
    struct Case {
        const char* what;
        void (*spoil)(Holder&, Mtl*);
        void (*mend)(Holder&, Mtl*);
        const char* problem;
    } cases[] = {
        {"a slot written directly", [](Holder& h, Mtl* m) { h.slots[0] = m; },
         [](Holder& h, Mtl*) { h.slots[0] = nullptr; }, "slots and host record disagree"},
        {"a slot emptied directly",
         [](Holder& h, Mtl* m) {
             h.ReplaceReference(0, m);
             h.slots[0] = nullptr;
         },
         [](Holder& h, Mtl* m) {
             h.slots[0] = m;
             h.ReplaceReference(0, nullptr, FALSE);
         },
         "a reference that no slot shows"},
        {"a dependent missing from the target's list",
         [](Holder& h, Mtl* m) {
             h.ReplaceReference(0, m);
             // Erasing the maker pointer leaves the holder's entry present but unnamed, so the
             // dependent lists fall out of step with the slots.
             for (RefListItem* item = m->GetRefList().FirstItem(); item; item = item->next)
                 if (item->maker == &h) item->maker = nullptr;
         },
         [](Holder& h, Mtl* m) {
             // Puts the holder back into the emptied entry before it lets go in the normal way.
             for (RefListItem* item = m->GetRefList().FirstItem(); item; item = item->next)
                 if (!item->maker) item->maker = &h;
             h.ReplaceReference(0, nullptr, FALSE);
         },
         "dependents out of step"},
    };
    for (const Case& c : cases) {
        Mtl* m = Scene::Standard("m");
        // The node keeps m referenced throughout every case.
        Scene::Node(m);
        Holder holder(1);
        ASSERT_STREQ(StandIn::CheckReferenceIntegrity().data(), "") << c.what;
        c.spoil(holder, m);
        std::string problem = StandIn::CheckReferenceIntegrity().data();
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
        c.mend(holder, m);
        EXPECT_STREQ(StandIn::CheckReferenceIntegrity().data(), "") << c.what;
    }
}

TEST_F(ReferenceTest, RecordedChangeOfAGoneMakerSparesANewMakerAtItsAddress) {
    Mtl* recorded = Scene::Standard("recorded");
    Mtl* kept = Scene::Standard("kept");
    Scene::Node(recorded);
    Scene::Node(kept);
    // One place for two makers, one after the other, as a heap may hand out
    // the memory of a deleted maker to the next one.
    alignas(Holder) unsigned char place[sizeof(Holder)];
    // Placement new puts both makers in the same storage, so the recorded step sees a live maker
    // at the old address.
    Holder* gone = new (place) Holder(1);
    theHold.Begin();
    gone->ReplaceReference(0, recorded);
    theHold.Accept("Reference");
    // The destructor lets go of recorded, and then fresh takes kept in the same slot.
    gone->~Holder();
    Holder* fresh = new (place) Holder(1);
    fresh->ReplaceReference(0, kept);

    // Undo must notice that the recorded maker is gone and leave fresh's slot holding kept.
    EXPECT_TRUE(theHold.Undo());
    EXPECT_EQ(fresh->slots[0], kept);
    EXPECT_TRUE(TookDiagnostic("the maker of a recorded reference change is gone"));
    fresh->~Holder();
}

TEST_F(ReferenceTest, TargetDeletedDuringAWalkOfItsDependentsEndsTheWalk) {
    Mtl* m = Scene::Standard("m");
    Holder first(1), second(1);
    first.ReplaceReference(0, m);
    second.ReplaceReference(0, m);
    DependentIterator it(m);
    EXPECT_EQ(it.Next(), &first);
    // Deleting m in the middle of the walk ends it. Every later Next returns null rather than
    // going on to second.
    m->DeleteThis();
    EXPECT_EQ(it.Next(), nullptr);
    EXPECT_TRUE(TookDiagnostic("target was deleted during the walk"));
    EXPECT_EQ(it.Next(), nullptr);
}

TEST_F(ReferenceTest, MakerDestroyedWithoutDeleteThisStillLetsGo) {
    Mtl* m = Scene::Standard("m");
    INode* node = Scene::Node(m);
    {
        // The holder is destroyed at the end of this block without DeleteThis, and its destructor
        // still removes its entry from m's dependents.
        Holder holder(1);
        holder.ReplaceReference(0, m);
    }
    EXPECT_EQ(Dependents(m), (std::vector<ReferenceMaker*>{node}));
}

}  // namespace
