// The host's animate mode: values written at a time other than 0 become keys
// while it is on, plain values otherwise; suspensions nest and give the mode
// back as it was.
#include "HostTest.h"
#include "KeyframeControl.h"
#include "SceneBuilder.h"
#include "Vrn3Zone.h"

namespace {

// Thirty frames expressed in ticks. Any time other than 0 would serve, because a write at time 0
// never becomes a key.
const TimeValue frame30 = 30 * TICKS_PER_FRAME;

// Each test gets a fresh Vrn3Zone and its first parameter block. The block's parameters 0, 3 and 5
// can be animated, and parameter 7 cannot. TearDown deletes the zone, so it must still be live
// when the test ends.
class AnimateModeTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        zone = Scene::Create<Vrn3Zone>(REF_TARGET_CLASS_ID);
        pb = zone->GetParamBlock(0);
    }
    void TearDown() override {
        zone->DeleteThis();
        HostTest::TearDown();
    }
    ReferenceTarget* zone = nullptr;
    IParamBlock2* pb = nullptr;
};

// Each row picks the mode, the suspension and the write time. keyed says whether parameters 0, 3
// and 5 must end up with a controller holding two keys.
TEST_F(AnimateModeTest, OnlyAWriteAtAnotherTimeThanZeroInAnimateModeMakesKeys) {
    struct Row {
        const char* name;
        bool on;
        bool suspended;
        TimeValue t;
        bool keyed;
    } rows[] = {
        {"mode off", false, false, frame30, false},
        {"mode on, frame 0", true, false, 0, false},
        {"mode on, frame 30", true, false, frame30, true},
        {"mode on but suspended", true, true, frame30, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drop any controller from the previous row. Otherwise the row after the keyed one would
        // start from keys and not from plain values.
        pb->SetController(0, 0, nullptr);
        pb->SetController(3, 0, nullptr);
        pb->SetController(5, 0, nullptr);
        // These baseline writes happen while the mode is off, so they are plain values that hold
        // at every time.
        pb->SetValue(0, 0, 10.0f);
        pb->SetValue(3, 0, Color(0.5f, 0.5f, 0.5f));
        pb->SetValue(5, 0, 0);
        // The suspension is taken after the mode is turned on and given back before AnimateOff.
        // Each row therefore leaves the mode off for the next one.
        if (row.on) AnimateOn();
        if (row.suspended) SuspendAnimate();
        pb->SetValue(0, row.t, 40.0f);           // float
        pb->SetValue(3, row.t, Color(1, 0, 0));  // colour
        pb->SetValue(5, row.t, 1);               // int
        // Parameter 7 is written in every row, keyed or not. It must never get a controller and
        // must read 3 at every time.
        pb->SetValue(7, row.t, 3);               // an int that cannot be animated
        if (row.suspended) ResumeAnimate();
        AnimateOff();

        // When the mode has taken effect, each animatable parameter has two keys: one at 0
        // carrying the old value and one at frame30 carrying the new one.
        for (ParamID id : {0, 3, 5}) {
            Control* c = pb->GetController(id);
            EXPECT_EQ(c != nullptr, row.keyed) << "parameter " << id;
            // If a controller gives no key interface, the key checks are skipped. Only the
            // controller's presence is checked.
            IKeyControl* keys = c ? GetKeyControlInterface(c) : nullptr;
            if (keys) {
                // ASSERT stops the row on a wrong count, so GetKeyTime is never asked for a key
                // that does not exist.
                ASSERT_EQ(keys->GetNumKeys(), 2) << "parameter " << id;
                EXPECT_EQ(keys->GetKeyTime(0), 0);
                EXPECT_EQ(keys->GetKeyTime(1), frame30);
            }
        }
        EXPECT_EQ(pb->GetController(7), nullptr);
        EXPECT_EQ(pb->GetInt(7, 0), 3);
        // At the write time the new value reads back in every row, whether it was stored as a key
        // or as a plain value.
        EXPECT_EQ(pb->GetFloat(0, row.t), 40.0f);
        EXPECT_EQ(pb->GetColor(3, row.t), Color(1, 0, 0));
        EXPECT_EQ(pb->GetInt(5, row.t), 1);
        // A key keeps the old value at frame 0; a plain value holds everywhere.
        EXPECT_EQ(pb->GetFloat(0, 0), row.keyed ? 10.0f : 40.0f);
        // In the "mode on, frame 30" row, frame 0 still reads grey 0.5 from the key while frame 30
        // reads red. In the "mode off" row, red replaced the plain value, so frame 0 reads red
        // too.
        EXPECT_EQ(pb->GetColor(3, 0), row.keyed ? Color(0.5f, 0.5f, 0.5f) : Color(1, 0, 0));
        EXPECT_EQ(pb->GetInt(5, 0), row.keyed ? 0 : 1);
    }
}

// A suspension reads as not animating. Only the outermost one gives back the mode it found.
TEST_F(AnimateModeTest, SuspensionsNestAndGiveTheModeBack) {
    EXPECT_FALSE(Animating());
    AnimateOn();
    EXPECT_TRUE(Animating());
    {
        // The suspension is scoped, taken by the constructor and given back at the end of the
        // block.
        AnimateSuspend outer;
        EXPECT_FALSE(Animating());
        {
            AnimateSuspend inner;
            EXPECT_FALSE(Animating());
        }
        EXPECT_FALSE(Animating());
    }
    EXPECT_TRUE(Animating());
    AnimateOff();
    {
        // Suspending while the mode is off gives back off, not on.
        AnimateSuspend suspend;
        EXPECT_FALSE(Animating());
    }
    EXPECT_FALSE(Animating());
    // A resume with no suspension outstanding is reported as a diagnostic.
    ResumeAnimate();
    EXPECT_TRUE(TookDiagnostic("ResumeAnimate() without SuspendAnimate()"));
}

// The controller and both keys made by one keyed write go into the single step of this hold.
TEST_F(AnimateModeTest, AKeyedWriteIsOneUndoableChange) {
    pb->SetValue(0, 0, 10.0f);
    AnimateOn();
    theHold.Begin();
    pb->SetValue(0, frame30, 40.0f);
    theHold.Accept("key");
    AnimateOff();
    ASSERT_NE(pb->GetController(0), nullptr);
    // Undo removes the controller altogether, leaving the plain value 10 that was written before
    // the hold at every time.
    theHold.Undo();
    EXPECT_EQ(pb->GetController(0), nullptr);
    EXPECT_EQ(pb->GetFloat(0, frame30), 10.0f);
    // Redo brings back the controller with both keys: 40 at frame30 and 10 at frame 0.
    theHold.Redo();
    ASSERT_NE(pb->GetController(0), nullptr);
    EXPECT_EQ(pb->GetFloat(0, frame30), 40.0f);
    EXPECT_EQ(pb->GetFloat(0, 0), 10.0f);
}

// ResetHost turns the mode off as well as clearing the scene.
TEST_F(AnimateModeTest, AResetTurnsTheModeOff) {
    AnimateOn();
    StandIn::ResetHost();
    EXPECT_FALSE(Animating());
    // The reset took the old zone along with all live targets. Classes are registered again and a
    // new zone is made so that TearDown has a live object to delete.
    RegisterClasses();
    zone = Scene::Create<Vrn3Zone>(REF_TARGET_CLASS_ID);
}

}  // namespace
