// The undo hold: records, named steps, undo and redo, suspension, and the
// deferred deletion of objects that a step still needs.
#include <string>
#include <vector>

#include "HostTest.h"
#include "MultiMtl.h"
#include "SceneBuilder.h"
#include "StdMtl.h"

namespace {

// Appends its mark to a shared journal when restored or redone.
class JournalRestore : public RestoreObj {
public:
    // The journal is held by reference, so it must outlive every use of the record. The mark is
    // only a pointer and is not copied.
    JournalRestore(std::vector<std::string>& j, const char* m) : journal(j), mark(m) {}
    // The suffix flags a Restore called while the hold is neither restoring nor redoing.
    void Restore(int) override {
        journal.push_back(std::string("undo ") + mark +
                          (theHold.RestoreOrRedoing() ? "" : " (not restoring?)"));
    }
    void Redo() override { journal.push_back(std::string("redo ") + mark); }
    CStr Description() override { return CStr(mark); }

private:
    std::vector<std::string>& journal;
    const char* mark;
};

class HoldTest : public HostTest {};

// Two records between Begin and Accept make one step of size 2. Undo runs them last first, and
// Redo runs them first first.
TEST_F(HoldTest, AcceptedRecordsFormOneNamedStepUndoneInReverseAndRedoneInOrder) {
    std::vector<std::string> journal;
    theHold.Begin();
    theHold.Put(new JournalRestore(journal, "a"));
    theHold.Put(new JournalRestore(journal, "b"));
    theHold.Accept("Two Things");

    // Accept names the step. UndoStepName(0) is the most recent undoable step.
    ASSERT_EQ(theHold.NumUndoSteps(), 1);
    EXPECT_STREQ(theHold.UndoStepName(0).data(), "Two Things");
    EXPECT_EQ(theHold.UndoStepSize(0), 2);

    EXPECT_TRUE(theHold.Undo());
    EXPECT_TRUE(theHold.Redo());
    EXPECT_EQ(journal, (std::vector<std::string>{"undo b", "undo a", "redo a", "redo b"}));
}

TEST_F(HoldTest, StepsAreNamedForTheEditMenuAndMarkedWhereTheSceneStands) {
    std::vector<std::string> journal;
    // The mark is 0 before any step. Every step and every undo or redo moves it to the mark of the
    // state the scene is now in.
    EXPECT_EQ(theHold.HistoryMark(), 0u);
    // Each call makes one named step holding one record.
    auto step = [&](const char* name) {
        theHold.Begin();
        theHold.Put(new JournalRestore(journal, name));
        theHold.Accept(name);
    };
    step("First");
    unsigned long long first = theHold.HistoryMark();
    step("Second");
    unsigned long long second = theHold.HistoryMark();
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);

    // Undoing Second brings back the mark First left. Second is now the nearest redo step.
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(theHold.HistoryMark(), first);
    EXPECT_STREQ(theHold.UndoStepName(0).data(), "First");
    EXPECT_STREQ(theHold.RedoStepName(0).data(), "Second");
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(theHold.HistoryMark(), 0u);
    EXPECT_STREQ(theHold.RedoStepName(0).data(), "First");
    EXPECT_STREQ(theHold.RedoStepName(1).data(), "Second");
    // An index past the last redo step gives an empty name.
    EXPECT_STREQ(theHold.RedoStepName(2).data(), "");
    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(theHold.HistoryMark(), first);

    // Another step where Second was undone is another scene.
    step("Third");
    // A new step after an undo gets a fresh mark and clears the redo list.
    EXPECT_NE(theHold.HistoryMark(), second);
    EXPECT_NE(theHold.HistoryMark(), first);
    EXPECT_EQ(theHold.NumRedoSteps(), 0);
}

// An Accept with no records makes no step. An inner Begin and Accept joins the outer hold, whose
// Accept names the single step.
TEST_F(HoldTest, NestedHoldJoinsTheOuterOneAndAnEmptyHoldMakesNoStep) {
    std::vector<std::string> journal;
    theHold.Begin();
    theHold.Accept("Nothing");
    EXPECT_EQ(theHold.NumUndoSteps(), 0);

    theHold.Begin();
    theHold.Put(new JournalRestore(journal, "outer"));
    theHold.Begin();
    theHold.Put(new JournalRestore(journal, "inner"));
    theHold.Accept("Inner");
    // The inner Accept did not close a step, because the outer hold is still open.
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
    theHold.Accept("Outer");
    ASSERT_EQ(theHold.NumUndoSteps(), 1);
    EXPECT_STREQ(theHold.UndoStepName(0).data(), "Outer");
    EXPECT_EQ(theHold.UndoStepSize(0), 2);
}

// Cancel runs Restore on the open records at once and keeps no step.
TEST_F(HoldTest, CancelRestoresAndDropsTheRecords) {
    std::vector<std::string> journal;
    theHold.Begin();
    theHold.Put(new JournalRestore(journal, "a"));
    theHold.Cancel();
    EXPECT_EQ(journal, (std::vector<std::string>{"undo a"}));
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
}

// SuspendAll stops recording for its scope. Nested suspensions keep recording off until the
// outermost one ends.
TEST_F(HoldTest, SuspensionStopsRecordingForItsScope) {
    theHold.Begin();
    EXPECT_TRUE(theHold.Holding());
    {
        // With both flags set, the macro recorder is stopped as well.
        SuspendAll suspend(TRUE, TRUE);
        EXPECT_FALSE(theHold.Holding());
        EXPECT_FALSE(macroRecorder->Enabled());
        {
            SuspendAll inner(TRUE, FALSE);
            EXPECT_FALSE(theHold.Holding());
        }
        EXPECT_FALSE(theHold.Holding());
    }
    EXPECT_TRUE(theHold.Holding());
    EXPECT_TRUE(macroRecorder->Enabled());

    // Resume ends the suspension before its scope does. Holding is back on, so Accept closes the
    // Begin made at the start.
    SuspendAll early(TRUE, FALSE);
    early.Resume();
    EXPECT_TRUE(theHold.Holding());
    theHold.Accept("x");
}

// A Put while not holding is reported and its record dropped. A suspended hold counts as not
// holding.
TEST_F(HoldTest, PutOutsideAHoldIsReportedAndTheRecordDropped) {
    std::vector<std::string> journal;
    theHold.Put(new JournalRestore(journal, "stray"));
    EXPECT_TRUE(TookDiagnostic("not holding"));
    theHold.Begin();
    {
        SuspendAll suspend(TRUE);
        theHold.Put(new JournalRestore(journal, "suspended"));
        EXPECT_TRUE(TookDiagnostic("not holding"));
    }
    theHold.Accept("x");
    // Both records were dropped, so the Accept finds nothing and makes no step.
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
}

// A reference change made while holding is recorded, so undo and redo swap the node's material
// back and forth.
TEST_F(HoldTest, ReferenceChangesWhileHoldingAreUndoneAndRedone) {
    Mtl* oldMtl = Scene::Standard("old");
    Mtl* newMtl = Scene::Standard("new");
    INode* node = Scene::Node(oldMtl);

    // The swap removes the old material's last reference, but the step needs it for undo, so it
    // stays live.
    theHold.Begin();
    node->SetMtl(newMtl);
    theHold.Accept("Swap");

    // The old material lost its last reference, but the step still needs it.
    ASSERT_TRUE(StandIn::IsLive(oldMtl));
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(node->GetMtl(), oldMtl);
    ASSERT_TRUE(StandIn::IsLive(newMtl));
    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(node->GetMtl(), newMtl);
    // An empty string means no inconsistency was found between references and dependents.
    EXPECT_STREQ(StandIn::CheckReferenceIntegrity().data(), "");
}

// An object kept for undo lives as long as the step that needs it. Reset drops all steps and so
// deletes it.
TEST_F(HoldTest, AnObjectKeptForUndoIsDeletedWhenTheStepGoes) {
    Mtl* oldMtl = Scene::Standard("old");
    INode* node = Scene::Node(oldMtl);
    theHold.Begin();
    node->SetMtl(Scene::Standard("new"));
    theHold.Accept("Swap");
    // Kept only by the Swap step's record.
    ASSERT_TRUE(StandIn::IsLive(oldMtl));

    // A new step after nothing was undone keeps the old one: still alive.
    theHold.Begin();
    // A new step after no undo discards no redo, so Swap and its kept material stay.
    node->SetObjectRef(Scene::Standard("object"));
    theHold.Accept("Other");
    EXPECT_TRUE(StandIn::IsLive(oldMtl));

    // Reset discards every step, and with Swap gone the old material is deleted.
    theHold.Reset();
    EXPECT_FALSE(StandIn::IsLive(oldMtl));
}

// After the undo only the redo side still needs newMtl.
TEST_F(HoldTest, UndoneChangeThatIsOverwrittenReleasesTheRedoSide) {
    Mtl* oldMtl = Scene::Standard("old");
    Mtl* newMtl = Scene::Standard("new");
    INode* node = Scene::Node(oldMtl);
    theHold.Begin();
    node->SetMtl(newMtl);
    theHold.Accept("Swap");
    ASSERT_TRUE(theHold.Undo());
    ASSERT_TRUE(StandIn::IsLive(newMtl));

    // A new step throws the redo away, and with it the last need of newMtl.
    theHold.Begin();
    // This step discards the redo list, and with it the record that kept newMtl.
    node->SetObjectRef(Scene::Standard("object"));
    theHold.Accept("Other");
    EXPECT_EQ(theHold.NumRedoSteps(), 0);
    // newMtl was deleted, while the node keeps oldMtl as the undo left it.
    EXPECT_FALSE(StandIn::IsLive(newMtl));
    EXPECT_EQ(node->GetMtl(), oldMtl);
}

// Nothing recorded means nothing keeps the replaced material, so it is deleted at once.
TEST_F(HoldTest, ChangesMadeWhileSuspendedAreNotRecorded) {
    Mtl* oldMtl = Scene::Standard("old");
    INode* node = Scene::Node(oldMtl);
    theHold.Begin();
    {
        SuspendAll suspend(TRUE);
        node->SetMtl(Scene::Standard("new"));
    }
    theHold.Accept("Nothing recorded");
    // The suspended change made no record, so the hold closed with no step.
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
    // Not needed by any record: deleted at once.
    EXPECT_FALSE(StandIn::IsLive(oldMtl));
}

// The multi is referenced by two nodes and an editor slot and holds sub in slot 1. Deleting it
// while holding clears all three references and records them.
TEST_F(HoldTest, DeletingAReferencedObjectWhileHoldingUndoesAndRedoes) {
    // Last, the step is dropped either undone (the material lives on in the
    // scene) or redone (it goes, with what only it held).
    for (bool undoneAtEnd : {true, false}) {
        SCOPED_TRACE(undoneAtEnd ? "undone at the end" : "redone at the end");
        MultiMtl* m = Scene::Multi(2, "used");
        Mtl* sub = Scene::Standard("sub");
        m->SetSubMtl(1, sub);
        INode* a = Scene::Node(m);
        INode* b = Scene::Node(m);
        // The slot adds a third dependent of m, beside the two nodes.
        Scene::Slot(2, m);

        theHold.Begin();
        m->DeleteThis();
        theHold.Accept("Delete");
        EXPECT_TRUE(m->IsDeleted());
        EXPECT_EQ(a->GetMtl(), nullptr);
        EXPECT_EQ(b->GetMtl(), nullptr);
        EXPECT_EQ(ip->GetMtlSlot(2), nullptr);
        // After the delete, sub is referenced only by the step's record, so it has no dependents
        // yet stays live.
        EXPECT_TRUE(StandIn::IsLive(sub));  // kept for undo
        EXPECT_FALSE(sub->HasDependents());

        ASSERT_TRUE(theHold.Undo());
        ASSERT_TRUE(StandIn::IsLive(m));
        EXPECT_FALSE(m->IsDeleted());
        EXPECT_EQ(a->GetMtl(), m);
        EXPECT_EQ(b->GetMtl(), m);
        EXPECT_EQ(ip->GetMtlSlot(2), m);
        // Undo also gives back the multi's own reference to sub.
        EXPECT_EQ(m->GetSubMtl(1), sub);
        EXPECT_STREQ(StandIn::CheckReferenceIntegrity().data(), "");

        ASSERT_TRUE(theHold.Redo());
        EXPECT_TRUE(m->IsDeleted());
        EXPECT_EQ(a->GetMtl(), nullptr);
        EXPECT_EQ(ip->GetMtlSlot(2), nullptr);
        EXPECT_STREQ(StandIn::CheckReferenceIntegrity().data(), "");

        // The loop's first pass ends in the undone state and the second in the redone state.
        if (undoneAtEnd) {
            ASSERT_TRUE(theHold.Undo());
        }
        // Reset drops the step. Undone, m is back in the scene and keeps sub alive; redone,
        // nothing holds m, and sub goes with it.
        theHold.Reset();
        EXPECT_EQ(StandIn::IsLive(m), undoneAtEnd);
        EXPECT_EQ(StandIn::IsLive(sub), undoneAtEnd);
        if (undoneAtEnd) {
            EXPECT_EQ(a->GetMtl(), m);
        }
        EXPECT_STREQ(StandIn::CheckReferenceIntegrity().data(), "");
        // Any diagnostic left over from this pass fails the test.
        for (const CStr& d : StandIn::TakeDiagnostics()) ADD_FAILURE() << d.data();
    }
}

// The material is deleted explicitly after a step took its last reference. It is marked deleted at
// once but stays live while the step needs it.
TEST_F(HoldTest, ExplicitDeleteOfAnObjectAStepNeedsIsDeferred) {
    Mtl* m = Scene::Standard("m");
    INode* node = Scene::Node(m);
    theHold.Begin();
    // Clearing the reference while holding makes the step keep m.
    node->SetMtl(nullptr);
    theHold.Accept("Clear");
    m->DeleteThis();
    EXPECT_TRUE(m->IsDeleted());
    // Undoing cannot bring a deleted object back; the step reports it.
    EXPECT_TRUE(theHold.Undo());
    // Undo still runs but cannot put back a deleted object. It reports this and leaves the node
    // empty.
    EXPECT_TRUE(TookDiagnostic("was deleted"));
    EXPECT_EQ(node->GetMtl(), nullptr);
    // Reset drops the step that kept m, so m is finally deleted.
    theHold.Reset();
    EXPECT_FALSE(StandIn::IsLive(m));
}

}  // namespace
