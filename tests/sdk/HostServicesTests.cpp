// Host services the panels rely on: notifications, material collections, the
// progress bar, viewport display of maps and the redraw request.
#include <vector>

#include "HostTest.h"
#include "MtlLib.h"
#include "Notify.h"
#include "SceneBuilder.h"
#include "StdMtl.h"

namespace {

class HostServicesTest : public HostTest {};

// The callback is a plain function, so the calls it hears are collected through this global. A
// test sets it and clears it again.
std::vector<int>* heard = nullptr;

// Each call records the code times 100, plus 1 if a parameter was given. For example, code 9 with
// no parameter gives 900, and code 7 with &tag gives 701.
void Listen(void* param, NotifyInfo* info) {
    if (heard) heard->push_back(info->intcode * 100 + (param ? 1 : 0));
}

// A registration is one callback, parameter and code. Each broadcast calls every registration for
// that code once.
TEST_F(HostServicesTest, NotificationsReachTheirRegistrationsOnce) {
    std::vector<int> calls;
    heard = &calls;
    int tag = 0;
    // Register returns 1 when added and 0 when refused.
    EXPECT_EQ(RegisterNotification(Listen, nullptr, NOTIFY_FILE_PRE_OPEN), 1);
    // A second registration is refused, and seen: it would mean two calls.
    EXPECT_EQ(RegisterNotification(Listen, nullptr, NOTIFY_FILE_PRE_OPEN), 0);
    // The duplicate is refused and reported by its code number.
    EXPECT_TRUE(TookDiagnostic("already registered for code 9"));
    EXPECT_EQ(RegisterNotification(Listen, &tag, NOTIFY_SYSTEM_PRE_NEW), 1);

    BroadcastNotification(NOTIFY_FILE_PRE_OPEN);
    BroadcastNotification(NOTIFY_SYSTEM_PRE_NEW);
    // No registration exists for this code, so it adds no call.
    BroadcastNotification(NOTIFY_SYSTEM_PRE_RESET);
    EXPECT_EQ(calls, (std::vector<int>{900, 701}));

    EXPECT_EQ(UnRegisterNotification(Listen, nullptr, NOTIFY_FILE_PRE_OPEN), 1);
    EXPECT_EQ(UnRegisterNotification(Listen, &tag, NOTIFY_SYSTEM_PRE_NEW), 1);
    // A registration that is already gone returns 0 from UnRegister.
    EXPECT_EQ(UnRegisterNotification(Listen, &tag, NOTIFY_SYSTEM_PRE_NEW), 0);
    BroadcastNotification(NOTIFY_FILE_PRE_OPEN);
    EXPECT_EQ(calls.size(), 2u);
    heard = nullptr;
}

// The collection references each material it holds and keeps it alive until the collection goes.
TEST_F(HostServicesTest, CollectionHoldsEachMaterialOnceAndKeepsItAlive) {
    StdMtl* a = Scene::Standard("a");
    StdMtl* b = Scene::Standard("b");
    INode* node = Scene::Node(a);
    {
        // AddMtl returns the entry's index. Adding a material already held returns its existing
        // index, and null gives -1 and adds nothing.
        MtlBaseLib lib;
        EXPECT_EQ(lib.AddMtl(a), 0);
        EXPECT_EQ(lib.AddMtl(b), 1);
        EXPECT_EQ(lib.AddMtl(a), 0);
        EXPECT_EQ(lib.AddMtl(nullptr), -1);
        EXPECT_EQ(lib.Count(), 2);
        EXPECT_EQ(lib.FindMtl(b), 1);
        EXPECT_EQ(lib.FindMtl(nullptr), -1);
        // The node lets go, but the collection's reference keeps a alive. No step is made because
        // no hold is open.
        node->SetMtl(nullptr);
        EXPECT_TRUE(StandIn::IsLive(a));
        EXPECT_EQ(theHold.NumUndoSteps(), 0);
    }
    // Nothing else referenced them.
    EXPECT_FALSE(StandIn::IsLive(a));
    // The collection's destruction dropped the last references to both materials.
    EXPECT_FALSE(StandIn::IsLive(b));
}

// Deleting a held material empties its entry rather than removing it, and FindMtl no longer finds
// the material.
TEST_F(HostServicesTest, CollectionEntryOfADeletedMaterialEmpties) {
    StdMtl* a = Scene::Standard("a");
    MtlBaseLib lib;
    lib.AddMtl(a);
    theHold.Begin();
    a->DeleteThis();
    theHold.Accept("Delete");
    // The entry stays in place as null.
    EXPECT_EQ(lib[0], nullptr);
    EXPECT_EQ(lib.FindMtl(a), -1);
    // The step names the collection: it goes before the collection does.
    theHold.Reset();
}

// Each material is found at the index it was added under. The emptied entry stays at its index and
// in the count.
TEST_F(HostServicesTest, LongCollectionFindsEachMaterialWhereItWasAdded) {
    std::vector<StdMtl*> mtls;
    MtlBaseLib lib;
    for (int i = 0; i < 50; ++i) {
        mtls.push_back(Scene::Standard("m"));
        // Each material is also put on a node, so it stays alive apart from the collection.
        Scene::Node(mtls.back());
        EXPECT_EQ(lib.AddMtl(mtls.back()), i);
    }
    // Adding mtls[20] again returns its existing index and does not grow the collection.
    EXPECT_EQ(lib.AddMtl(mtls[20]), 20);
    theHold.Begin();
    mtls[20]->DeleteThis();
    theHold.Accept("Delete");
    // FindMtl(nullptr) finds the entry emptied by the delete, at index 20.
    EXPECT_EQ(lib.FindMtl(nullptr), 20);
    EXPECT_EQ(lib.FindMtl(mtls[21]), 21);
    EXPECT_EQ(lib.Count(), 50);
    // Empty drops every entry, so the next AddMtl starts again at index 0.
    lib.Empty();
    EXPECT_EQ(lib.Count(), 0);
    EXPECT_EQ(lib.FindMtl(mtls[0]), -1);
    EXPECT_EQ(lib.AddMtl(mtls[49]), 0);
    // The step names the collection: it goes before the collection does.
    theHold.Reset();
}

// CancelProgressAfterUpdates(n) makes GetCancel true from the nth update on, and 0 means never.
// For n = 2, the updates 10, 20 and 30 read false, true, true.
TEST_F(HostServicesTest, ProgressRecordsUpdatesAndCancelsWhenTold) {
    struct Row {
        int cancelAfter;
        std::vector<bool> cancelSeen;
    } rows[] = {{0, {false, false, false}}, {1, {true, true, true}}, {2, {false, true, true}}};
    for (const Row& row : rows) {
        // The recorded updates belong to this run, so each row sees exactly its three.
        StandIn::CancelProgressAfterUpdates(row.cancelAfter);
        ASSERT_TRUE(ip->ProgressStart("work", TRUE, nullptr, nullptr));
        EXPECT_TRUE(StandIn::ProgressRunning());
        std::vector<bool> seen;
        for (int pct : {10, 20, 30}) {
            ip->ProgressUpdate(pct);
            seen.push_back(ip->GetCancel() != FALSE);
        }
        ip->ProgressEnd();
        EXPECT_EQ(seen, row.cancelSeen) << "cancel after " << row.cancelAfter;
        EXPECT_EQ(StandIn::ProgressUpdates(), (std::vector<int>{10, 20, 30}));
        EXPECT_FALSE(StandIn::ProgressRunning());
        // Set back to 0 so that later runs are never cancelled.
        StandIn::CancelProgressAfterUpdates(0);
    }
}

// Each misuse is reported: an update or an end with no bar running, and a second start while one
// runs.
TEST_F(HostServicesTest, ProgressMisuseIsReported) {
    ip->ProgressUpdate(5);
    EXPECT_TRUE(TookDiagnostic("ProgressUpdate(5) without ProgressStart"));
    ip->ProgressEnd();
    EXPECT_TRUE(TookDiagnostic("ProgressEnd without ProgressStart"));
    ip->ProgressStart("a", TRUE, nullptr, nullptr);
    ip->ProgressStart("b", TRUE, nullptr, nullptr);
    EXPECT_TRUE(TookDiagnostic("while a progress bar runs"));
    // Ends the bar started by the first ProgressStart, since the second was refused.
    ip->ProgressEnd();
}

// ActivateTexture records the map, parent and index and sets the display flag on the map.
// DeActivateTexture clears both.
TEST_F(HostServicesTest, TextureDisplayIsShownAndTakenAway) {
    StdMtl* parent = Scene::Standard("parent");
    StdMtl* shown = Scene::Standard("shown");
    ip->ActivateTexture(shown, parent, 2);
    EXPECT_TRUE(StandIn::IsTextureActive(shown, parent, 2));
    EXPECT_FALSE(StandIn::IsTextureActive(shown, parent, 1));
    EXPECT_TRUE(shown->TestMtlFlag(MTL_TEX_DISPLAY_ENABLED));
    ip->DeActivateTexture(shown, parent, 2);
    EXPECT_FALSE(StandIn::IsTextureActive(shown, parent, 2));
    EXPECT_FALSE(shown->TestMtlFlag(MTL_TEX_DISPLAY_ENABLED));
    // A null map is reported and nothing is recorded.
    ip->ActivateTexture(nullptr, parent, 0);
    EXPECT_TRUE(TookDiagnostic("ActivateTexture: no map"));
    // Neither material is owned by anything, so both are deleted here.
    parent->DeleteThis();
    shown->DeleteThis();
}

// Every request is counted, whatever its argument.
TEST_F(HostServicesTest, CompleteRedrawsAreCounted) {
    int before = StandIn::CompleteRedrawCount();
    ip->ForceCompleteRedraw(TRUE);
    ip->ForceCompleteRedraw(FALSE);
    EXPECT_EQ(StandIn::CompleteRedrawCount(), before + 2);
}

TEST_F(HostServicesTest, CompleteRedrawTellsTheHostProgramUntilItLetsGo) {
    int calls = 0;
    // The handler gets the context pointer given with it and is called on each complete redraw
    // request.
    StandIn::SetCompleteRedrawHandler([](void* n) { ++*static_cast<int*>(n); }, &calls);
    ip->ForceCompleteRedraw();
    EXPECT_EQ(calls, 1);
    // A null handler stops the forwarding.
    StandIn::SetCompleteRedrawHandler(nullptr, nullptr);
    ip->ForceCompleteRedraw();
    EXPECT_EQ(calls, 1);
}

// The version-7 interface is the same object as the core interface.
TEST_F(HostServicesTest, CoreInterface7IsTheCoreInterface) {
    EXPECT_EQ(static_cast<Interface*>(GetCOREInterface7()), GetCOREInterface());
}

}  // namespace
