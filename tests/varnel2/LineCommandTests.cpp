// The line converter's command without its panel: what it adds and deletes,
// the names it gives, and its one undo step.
#include <string>
#include <vector>

#include "HostTest.h"
#include "LineCommand.h"
#include "OutsideClassDesc.h"
#include "OutsideClasses.h"
#include "SceneBuilder.h"
#include "Vrn2LineEffect.h"
#include "Vrn3LineEffect.h"
#include "Vrn3Mtl.h"

namespace {

// Fixture that builds scenes through the host's ip and then checks the effect list and theHold
// after ConvertLineEffects has run; every helper appends its effect to the end of the list, so
// each test knows the exact starting order.
class LineCommandTest : public HostTest {
protected:
    // A plain Effect that is not a Varnel 2 line effect, so the converter passes over it; the
    // tests use it to see that unrelated effects keep their places.
    Effect* AddPlainEffect(const char* name) {
        Effect* e = new Effect;
        e->SetName(name);
        ip->AddEffect(e);
        return e;
    }

    // A Varnel 2 line effect in the scene with lineSets empty line sets.
    Effect* AddVrn2Effect(const char* name, int lineSets = 0) {
        auto* e = Scene::Create<Vrn2LineEffect>(RENDER_EFFECT_CLASS_ID);
        e->SetName(name);
        for (int i = 0; i < lineSets; ++i)
            e->AddLineSet(Scene::Create<Vrn2LineSet>(RENDER_EFFECT_CLASS_ID));
        ip->AddEffect(e);
        return e;
    }

    // The fixed undo name is what AddsAndDeletesAsOneUndoStep reads back through UndoStepName(0);
    // result stays null, so ConvertLineEffects fills no report.
    static void Convert(bool deleteConverted, const char* suffix) {
        LineCommandSettings settings;
        settings.deleteConverted = deleteConverted;
        settings.suffix = suffix;
        settings.undoName = "Varnel 3 Convert";
        ConvertLineEffects(settings);
    }

    // The effect list as pointers in list order, so undo and redo can be checked for restoring the
    // very same objects at the same places.
    std::vector<Effect*> Effects() {
        std::vector<Effect*> effects;
        for (int i = 0; i < ip->NumEffects(); ++i) effects.push_back(ip->GetEffect(i));
        return effects;
    }
    // The scene's effects as "class: name", with the number of line sets of a
    // Varnel 3 line effect.
    std::vector<std::string> Described() {
        std::vector<std::string> lines;
        for (Effect* e : Effects()) {
            CStr cls;
            e->GetClassName(cls);
            std::string line = std::string(cls.data()) + ": " + e->GetName().data();
            // Only Varnel 3 effects show their line set count, which is how the tests see how many
            // line sets were carried over.
            if (e->ClassID() == Vrn3LineEffect::CLASS_ID)
                line += " [" + std::to_string(static_cast<Vrn3LineEffect*>(e)->LineSets().Count()) +
                        " line sets]";
            lines.push_back(line);
        }
        return lines;
    }
};

// Each row converts one fresh Varnel 2 effect with deletion on, so afterwards the list holds only
// the new effect; a null suffix and an empty one both change the digit instead of appending.
TEST_F(LineCommandTest, NamesOfTheNewEffectsFollowTheSuffix) {
    struct Row {
        const char* name;
        const char* suffix;
        std::string expected;
    } rows[] = {
        {"suffix", "_VRN3", "Varnel 2 Line_VRN3"},
        {"empty suffix: the digit changes", "", "Varnel 3 Line"},
        {"no suffix: the digit changes", nullptr, "Varnel 3 Line"},
    };
    for (const Row& row : rows) {
        Effect* old = AddVrn2Effect("Varnel 2 Line");
        Convert(true, row.suffix);
        ASSERT_EQ(ip->NumEffects(), 1) << row.name;
        Effect* made = ip->GetEffect(0);
        EXPECT_EQ(made->ClassID(), Vrn3LineEffect::CLASS_ID) << row.name;
        EXPECT_EQ(std::string(made->GetName().data()), row.expected) << row.name;
        EXPECT_STREQ(old->GetName().data(), "Varnel 2 Line") << row.name;
        // Removes the new effect so that the next row starts from an empty list.
        ip->DeleteEffect(0);
    }
}

// The same five-effect scene is converted once with deletion and once without, and the conversion
// is undone after each row; new effects come after every existing one, in the order of their
// sources, and "Ink" keeps its name because it has no "Varnel 2" in it.
TEST_F(LineCommandTest, AddsAndDeletesAsOneUndoStep) {
    struct Row {
        const char* name;
        bool deleteOld;
        std::vector<std::string> expected;
    } rows[] = {
        {"delete: the Varnel 2 effects go, the others keep their order",
         true,
         {"Effect: first", "Effect: middle", "Varnel 3 Line: already Varnel 3 [1 line sets]",
          "Varnel 3 Line: Varnel 3 Line [2 line sets]", "Varnel 3 Line: Ink [0 line sets]"}},
        {"keep: the Varnel 3 counterparts follow every old effect",
         false,
         {"Effect: first", "Varnel 2 Line: Varnel 2 Line", "Effect: middle", "Varnel 2 Line: Ink",
          "Varnel 3 Line: already Varnel 3 [1 line sets]",
          "Varnel 3 Line: Varnel 3 Line [2 line sets]", "Varnel 3 Line: Ink [0 line sets]"}},
    };
    AddPlainEffect("first");
    AddVrn2Effect("Varnel 2 Line", 2);
    AddPlainEffect("middle");
    AddVrn2Effect("Ink");
    auto* vrn3 = Scene::Create<Vrn3LineEffect>(RENDER_EFFECT_CLASS_ID);
    vrn3->SetName("already Varnel 3");
    ip->AddEffect(vrn3);
    const std::vector<Effect*> before = Effects();

    for (const Row& row : rows) {
        // The count before converting, so that exactly one added step is expected whether or not
        // effects were deleted.
        int steps = theHold.NumUndoSteps();
        Convert(row.deleteOld, nullptr);
        EXPECT_EQ(Described(), row.expected) << row.name;
        const std::vector<Effect*> after = Effects();

        ASSERT_EQ(theHold.NumUndoSteps(), steps + 1) << row.name;
        EXPECT_STREQ(theHold.UndoStepName(0).data(), "Varnel 3 Convert") << row.name;
        // Undo must bring back the exact pointer list, redo the converted one, and the last undo
        // resets the scene for the next row.
        ASSERT_TRUE(theHold.Undo()) << row.name;
        EXPECT_EQ(Effects(), before) << row.name;
        ASSERT_TRUE(theHold.Redo()) << row.name;
        EXPECT_EQ(Effects(), after) << row.name;
        ASSERT_TRUE(theHold.Undo()) << row.name;
    }
}

// With i % 3 == 1 plain, 10 of the 30 effects are plain and 20 are Varnel 2; deleting the 20
// leaves the plain ones first, then the 20 new effects.
TEST_F(LineCommandTest, ManyEffectsUndoAndRedoWhole) {
    // Deleting from the end backwards through a long list: every deletion is
    // one record, and undo puts each effect back at its own place.
    std::vector<Effect*> olds;
    for (int i = 0; i < 30; ++i) {
        olds.push_back(i % 3 == 1 ? AddPlainEffect("plain") : AddVrn2Effect("Varnel 2 Line"));
    }
    const std::vector<Effect*> before = Effects();
    Convert(true, nullptr);
    const std::vector<Effect*> after = Effects();
    ASSERT_EQ(after.size(), 30u);
    // Plain effects sit at olds indices 1, 4, 7, …; for example, i = 2 expects olds[7].
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(after[i], olds[3 * i + 1]) << i;
    for (size_t i = 10; i < 30; ++i) EXPECT_EQ(after[i]->ClassID(), Vrn3LineEffect::CLASS_ID) << i;
    // 20 additions plus 20 deletions, one record each, give 40.
    EXPECT_EQ(theHold.UndoStepSize(0), 40);

    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(Effects(), before);
    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(Effects(), after);
}

// The same object is listed twice; the registry answers the same new effect for the second
// listing, so one counterpart is added, while deletion finds both listings in the registry and
// removes both.
TEST_F(LineCommandTest, EffectListedTwiceGetsOneCounterpart) {
    Effect* old = AddVrn2Effect("Varnel 2 Line", 1);
    ip->AddEffect(old);
    Convert(true, nullptr);
    EXPECT_EQ(Described(),
              (std::vector<std::string>{"Varnel 3 Line: Varnel 3 Line [1 line sets]"}));
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(Effects(), (std::vector<Effect*>{old, old}));
}

// Nothing is added or deleted here, and the test expects that no undo step is left behind.
TEST_F(LineCommandTest, SceneWithoutVarnel2LinesGetsNoUndoStep) {
    Effect* first = AddPlainEffect("first");
    Convert(true, "_VRN3");
    EXPECT_EQ(Effects(), (std::vector<Effect*>{first}));
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
}

// A host whose Varnel 3 plug-in offers its material but no line effect.
class LineCommandWithoutVarnel3Lines : public LineCommandTest {
protected:
    // Registers only the Varnel 3 material, so creating the Varnel 3 line effect gives no object.
    void RegisterClasses() override {
        RegisterHostMaterials();
        RegisterVarnel2Classes();
        RegisterVarnel3MtlOnly();
    }
};

// With no new effect made, ConvertVrn2LineEffect returns null before registering the source, so
// FindConverted misses it and deletion leaves it in place; nothing is added and no step is
// recorded.
TEST_F(LineCommandWithoutVarnel3Lines, UnconvertedVarnel2EffectStaysEvenWithDelete) {
    Effect* first = AddVrn2Effect("Varnel 2 Line", 1);
    Effect* second = AddPlainEffect("other");
    Convert(true, "_VRN3");
    EXPECT_EQ(Effects(), (std::vector<Effect*>{first, second}));
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
}

}  // namespace
