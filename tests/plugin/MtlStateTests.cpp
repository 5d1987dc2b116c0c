// The material converter's portable state: reference holders, undo records of
// editor and sub-material slots, the scene walk and list entries.
#include <functional>
#include <string>
#include <vector>

#include "CollectUsedMtls.h"
#include "HostTest.h"
#include "MtlConvData.h"
#include "MtlSlots.h"
#include "MultiMtl.h"
#include "ReferenceHolder.h"
#include "SceneBuilder.h"
#include "StdMtl.h"

namespace {

// Adds nothing to HostTest; it only groups these tests under one fixture name.
class MtlStateTest : public HostTest {};

// Copies each undo step description from theHold into a std::string, so tests can compare the
// result with a vector of literals and gtest can print both on a mismatch.
std::vector<std::string> UndoDescriptions() {
    std::vector<std::string> out;
    for (const CStr& d : theHold.UndoStepDescriptions(0)) out.push_back(d.data());
    return out;
}

TEST_F(MtlStateTest, HolderKeepsItsTargetAliveAndAnswersNoneBeyondItsEntries) {
    Mtl* m = Scene::Standard("held");
    {
        ReferenceHolder holder;
        SetSingleRef(holder, m);
        EXPECT_EQ(holder.NumRefs(), 1);
        EXPECT_EQ(holder.GetReference(0), m);
        // Index 1 is past the single entry and -1 is before it; both must give nullptr, not a read
        // out of range.
        EXPECT_EQ(holder.GetReference(1), nullptr);
        EXPECT_EQ(holder.GetReference(-1), nullptr);
        Mtl* other = Scene::Standard("other");
        SetSingleRef(holder, other);
        // Nothing else referenced the first material: the holder let it go for good.
        EXPECT_FALSE(StandIn::IsLive(m));
        EXPECT_EQ(holder.GetReference(0), other);
        // Nothing waits in the hold: no hold is open here, and holder changes are never meant to
        // add records anyway.
        EXPECT_EQ(theHold.PendingRecords(), 0);
    }
    // Leaving the scope destroys the holder, which must release "other"; with no node or slot
    // holding either material, no target stays live.
    EXPECT_EQ(StandIn::LiveTargetCount(), 0);
}

TEST_F(MtlStateTest, HolderChangesAreNeverRecorded) {
    Mtl* m = Scene::Standard("held");
    // The node keeps m alive, so clearing the holder below cannot delete it and the test sees only
    // what the hold records.
    Scene::Node(m);
    ReferenceHolder holder;
    theHold.Begin();
    SetSingleRef(holder, m);
    SetSingleRef(holder, nullptr);
    EXPECT_EQ(theHold.PendingRecords(), 0);
    theHold.Accept("nothing");
    // Accepting a hold that collected no records must leave no undo step.
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
}

TEST_F(MtlStateTest, EditorSlotChangeIsOneRecordAndUndoes) {
    Mtl* before = Scene::Standard("before");
    Mtl* after = Scene::Standard("after");
    // Slot 3 starts with "before", so the record has a previous material to restore.
    Scene::Slot(3, before);

    theHold.Begin();
    SetMtlSlot(3, after);
    theHold.Accept("slot");

    EXPECT_EQ(ip->GetMtlSlot(3), after);
    // ASSERT stops the test on a wrong record list, before Undo could reverse some other step.
    ASSERT_EQ(UndoDescriptions(), std::vector<std::string>{"MtlEditorRestore"});
    // The record keeps the material that left the slot alive.
    EXPECT_TRUE(StandIn::IsLive(before));
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(ip->GetMtlSlot(3), before);
    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(ip->GetMtlSlot(3), after);
}

TEST_F(MtlStateTest, EditorSlotChangeOutsideAHoldAppliesWithoutRecord) {
    Mtl* m = Scene::Standard("m");
    SetMtlSlot(0, m);
    EXPECT_EQ(ip->GetMtlSlot(0), m);
    // With no hold open, the slot still changes but the undo list stays empty.
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
}

TEST_F(MtlStateTest, SubMaterialChangeMovesTheViewportDisplayAndUndoes) {
    // Three sub-material slots; slot 2 is the one swapped below.
    MultiMtl* parent = Scene::Multi(3, "parent");
    Scene::Node(parent);
    StdMtl* old = Scene::Standard("old");
    parent->SetSubMtl(2, old);
    // The old sub-material shows itself in the viewport.
    old->SetMtlFlag(MTL_TEX_DISPLAY_ENABLED);
    Mtl* replacement = Scene::Vrn3("new");
    ASSERT_NE(replacement, nullptr);
    Texmap* shown = static_cast<Texmap*>(static_cast<MtlBase*>(
        ip->CreateInstance(TEXMAP_CLASS_ID, Class_ID(0x20101757, 0x081401a0))));
    // ASSERT stops the test if the host makes no texmap for this class id.
    ASSERT_NE(shown, nullptr);
    Mtl* base = replacement->GetSubMtl(0);
    ASSERT_NE(base, nullptr);
    // The replacement's sub-material 0 names "shown" as its active map; after the swap the test
    // expects that map, not "old", to be displayed for parent slot 2.
    base->SetActiveTexmap(shown);
    replacement->ReplaceReference(6, shown);  // keeps the map alive

    theHold.Begin();
    SetSubMtl(parent, replacement, 2);
    theHold.Accept("sub");

    EXPECT_EQ(parent->GetSubMtl(2), replacement);
    EXPECT_TRUE(StandIn::IsTextureActive(shown, parent, 2));
    // "old" must lose its display for slot 2 once it is no longer there.
    EXPECT_FALSE(StandIn::IsTextureActive(old, parent, 2));
    ASSERT_EQ(UndoDescriptions(), std::vector<std::string>{"SubMtlRestore"});

    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(parent->GetSubMtl(2), old);
    // Undo hands the display back: "old" shows again and "shown" no longer does.
    EXPECT_TRUE(StandIn::IsTextureActive(old, parent, 2));
    EXPECT_FALSE(StandIn::IsTextureActive(shown, parent, 2));

    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(parent->GetSubMtl(2), replacement);
    EXPECT_TRUE(StandIn::IsTextureActive(shown, parent, 2));
}

// Counts the change messages that reach it from the target it watches.
class ChangeWatcher : public ReferenceMaker {
public:
    // ReplaceReference stores the target through SetReference and registers the watcher with it,
    // so its change messages arrive here.
    explicit ChangeWatcher(ReferenceTarget* t) { ReplaceReference(0, t); }
    // Drops the reference so the target no longer points at a destroyed watcher.
    ~ChangeWatcher() override { DeleteAllRefs(); }
    int NumRefs() override { return 1; }
    RefTargetHandle GetReference(int) override { return watched; }
    void SetReference(int, RefTargetHandle t) override { watched = t; }
    // Every message is answered REF_SUCCEED; only REFMSG_CHANGE is counted.
    RefResult NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage m) override {
        if (m == REFMSG_CHANGE) ++changes;
        return REF_SUCCEED;
    }
    RefTargetHandle watched = nullptr;
    int changes = 0;
};

TEST_F(MtlStateTest, SubMaterialChangeTellsWhatDependsOnTheParentEveryTime) {
    // Whatever shows the parent (its node, a material above it) must learn
    // that it changed: when the change is made, undone and redone.
    MultiMtl* parent = Scene::Multi(2, "parent");
    MultiMtl* above = Scene::Multi(1, "above");
    // "parent" reaches the scene twice: on its own node and through "above", which sits on a node
    // too.
    above->SetSubMtl(0, parent);
    Scene::Node(above);
    Scene::Node(parent);
    parent->SetSubMtl(1, Scene::Standard("old"));
    Mtl* replacement = Scene::Vrn3("new");
    ChangeWatcher direct(parent), throughAbove(above);

    // The rows run in order and depend on each other: undo needs the step that "applied" recorded,
    // redo the one "undone" reversed.
    struct Row {
        const char* when;
        std::function<void()> step;
    } rows[] = {
        {"applied",
         [&] {
             theHold.Begin();
             SetSubMtl(parent, replacement, 1);
             theHold.Accept("sub");
         }},
        {"undone", [] { theHold.Undo(); }},
        {"redone", [] { theHold.Redo(); }},
    };
    for (const Row& row : rows) {
        // SCOPED_TRACE adds the row name to any failure inside this iteration.
        SCOPED_TRACE(row.when);
        // Counts are compared with their values just before each step, so messages from building
        // the scene or from earlier rows are not counted.
        int directBefore = direct.changes, aboveBefore = throughAbove.changes;
        row.step();
        EXPECT_GT(direct.changes, directBefore);
        EXPECT_GT(throughAbove.changes, aboveBefore);
    }
}

TEST_F(MtlStateTest, EmptySubMaterialSlotHasNoDisplayToMove) {
    MultiMtl* parent = Scene::Multi(2, "parent");
    Scene::Node(parent);
    Mtl* replacement = Scene::Vrn3("new");
    // No hold is open and slot 1 was empty, so this only checks that the swap still happens.
    SetSubMtl(parent, replacement, 1);
    EXPECT_EQ(parent->GetSubMtl(1), replacement);
    // With no earlier sub-material there was no display to hand over, and none is switched on for
    // the replacement either.
    EXPECT_EQ(StandIn::ActiveTextureCount(), 0);
}

TEST_F(MtlStateTest, UsedMaterialsComeFromNodesThenSlotsThenSubMaterials) {
    StdMtl* onNode = Scene::Standard("node");
    StdMtl* onChild = Scene::Standard("child");
    StdMtl* inSlot = Scene::Standard("slot");
    StdMtl* afterGap = Scene::Standard("after gap");
    StdMtl* sub = Scene::Standard("sub");
    StdMtl* insideVrn3 = Scene::Standard("inside Varnel 3");
    MultiMtl* multi = Scene::Multi(2, "multi");
    multi->SetSubMtl(1, sub);
    Mtl* vrn3 = Scene::Vrn3("vrn3");
    vrn3->SetSubMtl(0, insideVrn3);

    INode* parentNode = Scene::Node(onNode);
    Scene::Node(onChild, parentNode);
    Scene::Node(vrn3);
    Scene::Slot(0, inSlot);
    Scene::Slot(1, multi);
    // Slot 3 is filled but must not be collected.
    Scene::Slot(3, afterGap);  // slot 2 is empty: the walk stops there

    MtlBaseLib lib;
    CollectUsedMtls(lib);

    // Expected order: the three node materials as their nodes were made, parent before child, then
    // slots 0 and 1, and last the multi's sub-material. The multi's empty slot 0 adds nothing, and
    // insideVrn3 is absent: the walk does not enter vrn3's sub-materials.
    std::vector<MtlBase*> expected{onNode, onChild, vrn3, inSlot, multi, sub};
    ASSERT_EQ(lib.Count(), static_cast<int>(expected.size()));
    // Streaming i prints the failing index with the mismatch.
    for (int i = 0; i < lib.Count(); ++i) EXPECT_EQ(lib[i], expected[static_cast<size_t>(i)]) << i;
    EXPECT_LT(lib.FindMtl(afterGap), 0);
    EXPECT_LT(lib.FindMtl(insideVrn3), 0);
}

TEST_F(MtlStateTest, EntryTakesTheTextsOfTheMomentInOrder) {
    StdMtl* m = Scene::Standard("Red");
    MtlConvData entry(m);
    EXPECT_STREQ(entry.fullName.data(), m->GetFullName().data());
    EXPECT_STREQ(entry.className.data(), "Standard");
    EXPECT_STREQ(entry.name.data(), "Red");
    // Renaming after the entry was made must leave its copied name as it was.
    m->SetName("Blue");
    EXPECT_STREQ(entry.name.data(), "Red");

    MtlConvData none(nullptr);
    EXPECT_TRUE(none.fullName.isNull());
    EXPECT_EQ(none.LiveMtl(), nullptr);
    // Holds(nullptr) is false even for an entry made from nullptr, so an empty entry never matches
    // a missing material.
    EXPECT_FALSE(none.Holds(nullptr));
    EXPECT_TRUE(entry.Holds(m));
    EXPECT_FALSE(entry.Holds(nullptr));
}

TEST_F(MtlStateTest, ListedMaterialOutlivesTheSceneLettingGo) {
    StdMtl* m = Scene::Standard("listed");
    INode* node = Scene::Node(m);
    MtlConvList list{MtlConvData(m)};
    node->SetMtl(nullptr);
    // The node no longer uses m, so only the list entry can keep it alive now.
    ASSERT_TRUE(StandIn::IsLive(m));
    EXPECT_EQ(list[0].LiveMtl(), m);
    list.clear();
    // Clearing the list drops the last reference and m is gone.
    EXPECT_FALSE(StandIn::IsLive(m));
}

TEST_F(MtlStateTest, DeletedListedMaterialLeavesNoDanglingEntry) {
    StdMtl* a = Scene::Standard("a");
    StdMtl* b = Scene::Standard("b");
    StdMtl* c = Scene::Standard("c");
    for (Mtl* m : {a, b, c}) Scene::Node(m);
    MtlConvList list{MtlConvData(a), MtlConvData(b), MtlConvData(c)};
    // A copy taken before the deletion, checked at the end.
    MtlConvList saved = list;

    EXPECT_TRUE(list[1].Holds(b));
    EXPECT_FALSE(list[1].Holds(c));
    // The user deletes it, within an undo step; the step then goes.
    theHold.Begin();
    b->DeleteThis();
    theHold.Accept("Delete");
    // Reset drops the accepted step, so no undo record is left through which b could return.
    theHold.Reset();
    EXPECT_EQ(list[1].LiveMtl(), nullptr);
    // Only the address is compared: a material made later may be given it,
    // and the dead entry must not take that one for its own.
    EXPECT_FALSE(list[1].Holds(b));
    // Removes the entry whose material is gone and keeps the others in their order: a, then c.
    DropDeletedMtls(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list[0].name.data(), "a");
    EXPECT_STREQ(list[1].name.data(), "c");
    // Copies elsewhere see the deletion as well.
    EXPECT_EQ(saved[1].LiveMtl(), nullptr);
    // "saved" never went through DropDeletedMtls, so it keeps three entries and c stays at index
    // 2.
    EXPECT_EQ(saved[2].LiveMtl(), c);
}

}  // namespace
