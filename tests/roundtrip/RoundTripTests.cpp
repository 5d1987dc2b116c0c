// Randomized undo round trips over a few hundred generated scenes, and the
// snapshot that they rest on: it must see every kind of change.
#include <functional>
#include <string>

#include "HostTest.h"
#include "KeyframeControl.h"
#include "MultiMtl.h"
#include "RoundTrip.h"
#include "SceneBuilder.h"
#include "SceneSnapshot.h"
#include "StdMtl.h"
#include "Vrn2Mtl.h"

namespace {

class RoundTripTest : public HostTest {};

// Each seed resets the host on entry and on exit, so seeds cannot see each other's objects, and
// any failure stops the test with its seed in the message.
TEST_F(RoundTripTest, UndoAndRedoGiveBackEveryGeneratedScene) {
    int changed[2] = {0, 0};
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        RoundTripResult r = RunRoundTrip(seed);
        ASSERT_EQ(r.failure, "");
        // A run counts under its first command only: "material then line" counts as material, even
        // if only the line step changed the scene.
        if (r.sceneChanged) ++changed[r.command.compare(0, 4, "line") == 0 ? 1 : 0];
    }
    // Both commands changed the scene, to be given back, in many of them.
    EXPECT_GT(changed[0], 50);
    EXPECT_GT(changed[1], 20);
}

// Every row starts from the same fresh scene: a Standard and a Varnel 2 material as the two
// sub-materials of a Multi on a node, and another Standard in an editor slot.
TEST_F(RoundTripTest, SnapshotSeesEveryKindOfChange) {
    struct Row {
        const char* name;
        std::function<void(StdMtl*, Mtl*, MultiMtl*)> change;
    } rows[] = {
        {"a parameter of a block",
         [](StdMtl* m, Mtl*, MultiMtl*) {
             m->GetShader()->GetParamBlock(0)->SetValue(5, 0, 3.0f);
         }},
        {"a value the material keeps itself",
         [](StdMtl* m, Mtl*, MultiMtl*) { m->SetIOR(2.0f, 0); }},
        {"a map channel switched on", [](StdMtl* m, Mtl*, MultiMtl*) { m->EnableMap(2, TRUE); }},
        {"a table's length",
         [](StdMtl*, Mtl* v2, MultiMtl*) { v2->GetParamBlock(0)->SetCount(16, 5); }},
        {"an equal copy in place of the sub-material",
         [](StdMtl* m, Mtl*, MultiMtl* multi) {
             DefaultRemapDir remap;
             // The clone holds equal values but gets a new serial, so the snapshot must still tell
             // it from the original.
             multi->SetSubMtl(0, static_cast<Mtl*>(m->Clone(remap)));
         }},
        {"a controller's key",
         [](StdMtl* m, Mtl*, MultiMtl*) {
             KeyframeFloatControl* c = NewDefaultFloatController();
             c->AddKey(160, 1.0f);
             // The controller replaces a plain value, and its key at time 160 becomes part of the
             // block's text.
             m->GetShader()->GetParamBlock(0)->SetController(5, 0, c, FALSE);
         }},
        {"a node's material",
         [](StdMtl*, Mtl* v2, MultiMtl*) {
             GetCOREInterface()->GetRootNode()->GetChildNode(0)->SetMtl(v2);
         }},
        {"an editor slot", [](StdMtl* m, Mtl*, MultiMtl*) { Scene::Slot(0, m); }},
        {"a material's name", [](StdMtl* m, Mtl*, MultiMtl*) { m->SetName("renamed"); }},
    };
    for (const Row& row : rows) {
        StdMtl* m = Scene::Standard("standard");
        Mtl* v2 = Scene::Vrn2("varnel 2");
        MultiMtl* multi = Scene::Multi(2);
        multi->SetSubMtl(0, m);
        multi->SetSubMtl(1, v2);
        Scene::Node(multi);
        Scene::Slot(0, Scene::Standard("filler"));
        const std::string before = TakeSceneSnapshot();
        // Two snapshots of an unchanged scene must match, or the difference seen after the change
        // proves nothing.
        EXPECT_EQ(DescribeSnapshotDifference(before, TakeSceneSnapshot()), "") << row.name;

        row.change(m, v2, multi);

        EXPECT_NE(DescribeSnapshotDifference(before, TakeSceneSnapshot()), "") << row.name;
        // The next row starts from an empty host.
        EXPECT_EQ(StandIn::ResetHost(), 0) << row.name;
        RegisterClasses();
    }
}

}  // namespace
