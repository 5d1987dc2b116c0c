// The converters' scripting interface over a plain state: options, targets,
// the reference material, a conversion and its report, the dry run that
// changes nothing, the line effects, and calls by function number.
#include <random>
#include <string>
#include <vector>

#include "HostTest.h"
#include "InterfaceCalls.h"
#include "MultiMtl.h"
#include "OutsideClassDesc.h"
#include "OutsideClasses.h"
#include "RandomScene.h"
#include "SceneBuilder.h"
#include "SceneSnapshot.h"
#include "StdCompatibleMtl.h"
#include "StdMtl.h"
#include "Vrn2LineEffect.h"
#include "Vrn2Mtl.h"
#include "Vrn2ReflectionMap.h"
#include "Vrn3ConverterScript.h"
#include "Vrn3Mtl.h"

namespace {

// Gives each test a PlainConverterBinding and a Vrn3ConverterScript bound to it. Tests act through
// conv and read state directly to see what conv changed.
class ConverterScriptTest : public HostTest {
protected:
    // The state's materials go before the host is reset.
    void TearDown() override {
        state.targets.clear();
        state.SetReference(nullptr);
        HostTest::TearDown();
    }

    std::vector<std::string> Records() {
        std::vector<std::string> out;
        for (const CStr& d : theHold.UndoStepDescriptions(0)) out.push_back(d.data());
        return out;
    }

    // A Vrn2Mtl with a new reflection map of its own at FIRST_MAP_REF + 4, for the reflectionMaps
    // count in reports.
    static Mtl* Vrn2WithReflection(const char* name) {
        auto* m = Scene::Create<Vrn2Mtl>(MATERIAL_CLASS_ID, name);
        m->ReplaceReference(Vrn2Mtl::FIRST_MAP_REF + 4,
                            Scene::Create<Vrn2ReflectionMap>(TEXMAP_CLASS_ID, "Chrome"));
        return m;
    }

    PlainConverterBinding state;
    // Declared after state, so state is built first and destroyed last, because members are
    // destroyed in reverse order.
    Vrn3ConverterScript conv{state};
};

TEST_F(ConverterScriptTest, IsPublishedWhileItExists) {
    // Building conv publishes it under VRN3_CONVERTER_INTERFACE; a second instance can take
    // another ID.
    EXPECT_EQ(GetCOREInterface(VRN3_CONVERTER_INTERFACE), &conv);
    {
        PlainConverterBinding other;
        Vrn3ConverterScript second(other, Interface_ID(1, 2));
        EXPECT_EQ(GetCOREInterface(Interface_ID(1, 2)), &second);
    }
    // Leaving the scope destroys second, and its ID then looks up null.
    EXPECT_EQ(GetCOREInterface(Interface_ID(1, 2)), nullptr);
}

TEST_F(ConverterScriptTest, OptionsByNameAreTheBitsOfTheOptionWord) {
    struct Row {
        const char* name;
        ConvertOptionFlags bit;
        bool byDefault;
    } rows[] = {
        {"autoMultiply", CONV_AUTO_MULTIPLY, true},
        {"highlightAdd", CONV_HIGHLIGHT_ADD, false},
        {"referStrokes", CONV_REFER_STROKES, false},
        {"referCopy", CONV_REFER_COPY, false},
        {"skipInvalidZones", CONV_V2_SKIP_INVALID_ZONES, true},
        {"skipDisabledStrokes", CONV_V2_SKIP_DISABLED_STROKES, true},
        {"finalToonSpecularZone", CONV_FT_SPECULAR_ZONE, true},
        {"illustrateHighlightZone", CONV_IL_HIGHLIGHT_ZONE, true},
        {"convertReflectionMaps", CONV_V2_REFLECTION_MAPS, true},
    };
    // A new state starts at the default word 0x10108C01.
    EXPECT_EQ(conv.GetOptionWord(), 0x10108C01u);
    for (const Row& row : rows) {
        // Each row resets the word, so the XOR below flips exactly this row's bit away from the
        // default.
        conv.SetOptionWord(DEFAULT_OPTION_WORD);
        // on starts opposite to the expected value, so a GetOption that fails to write it is
        // caught.
        bool on = !row.byDefault;
        ASSERT_TRUE(conv.GetOption(row.name, &on)) << row.name;
        EXPECT_EQ(on, row.byDefault) << row.name;

        ASSERT_TRUE(conv.SetOption(row.name, !row.byDefault)) << row.name;
        // Toggling one named option changes only its bit. For example, highlightAdd is off by
        // default, so turning it on gives the default word with CONV_HIGHLIGHT_ADD added.
        EXPECT_EQ(conv.GetOptionWord(), DEFAULT_OPTION_WORD ^ row.bit) << row.name;
        ASSERT_TRUE(conv.GetOption(row.name, &on));
        EXPECT_EQ(on, !row.byDefault) << row.name;
    }
}

TEST_F(ConverterScriptTest, UnknownOptionNameIsRefusedAndChangesNothing) {
    // Names must match exactly, case included, so AutoMultiply is not autoMultiply. Empty and null
    // names are refused as well.
    for (const char* name : {"AutoMultiply", "", "convert", static_cast<const char*>(nullptr)}) {
        bool on = true;
        EXPECT_FALSE(conv.GetOption(name, &on));
        EXPECT_TRUE(on) << "left as it was";
        EXPECT_FALSE(conv.SetOption(name, false));
        EXPECT_EQ(conv.GetOptionWord(), DEFAULT_OPTION_WORD);
    }
}

TEST_F(ConverterScriptTest, OptionWordKeepsOnlyTheNamedBits) {
    // All 32 bits set keep only 0x10108C0F, and the binding's optionWord holds the masked value as
    // well.
    conv.SetOptionWord(0xFFFFFFFFu);
    EXPECT_EQ(conv.GetOptionWord(), 0x10108C0Fu);
    EXPECT_EQ(state.optionWord, 0x10108C0Fu);
    conv.SetOptionWord(0);
    // Zero stays zero: no bit is forced on.
    EXPECT_EQ(conv.GetOptionWord(), 0u);
}

TEST_F(ConverterScriptTest, TargetsFollowTheRulesOfTheAddDialog) {
    StdMtl* standard = Scene::Standard("standard");
    Mtl* vrn2 = Scene::Vrn2("vrn2");
    Mtl* compatible = Scene::StdCompatible("compatible");
    Mtl* vrn3 = Scene::Vrn3("vrn3");
    MultiMtl* multi = Scene::Multi(2, "multi");
    // Only the refused classes are put on nodes, so being unused is not why they are refused. The
    // first three are on no node and are still taken.
    for (Mtl* m : {vrn3, static_cast<Mtl*>(multi)}) Scene::Node(m);

    struct Row {
        const char* what;
        Mtl* mtl;
        bool added;
    } rows[] = {
        {"Standard", standard, true},
        {"Varnel 2", vrn2, true},
        {"compatible", compatible, true},
        {"Varnel 3", vrn3, false},
        {"multi", multi, false},
        {"none", nullptr, false},
        {"listed already", standard, false},
    };
    // Rows run in order, so the last row offers standard again and is refused as a duplicate.
    for (const Row& row : rows) EXPECT_EQ(conv.AddTarget(row.mtl), row.added) << row.what;
    EXPECT_EQ(conv.GetTargets(), (std::vector<Mtl*>{standard, vrn2, compatible}));
    // Three adds succeed and give three listChanges; refusals do not call it.
    EXPECT_EQ(state.listChanges, 3);

    // SetTargets filters as AddTarget does: vrn3 and null are dropped and the second vrn2 is a
    // duplicate. That leaves 2 entries, vrn2 then standard, in the given order.
    EXPECT_EQ(conv.SetTargets({vrn3, vrn2, vrn2, standard, nullptr}), 2);
    EXPECT_EQ(conv.GetTargets(), (std::vector<Mtl*>{vrn2, standard}));
    ASSERT_EQ(state.targets.size(), 2u);
    // Entries store the full name at the time they are listed.
    EXPECT_STREQ(state.targets[0].fullName.data(), vrn2->GetFullName().data());

    conv.ClearTargets();
    EXPECT_TRUE(conv.GetTargets().empty());
    // SetTargets and ClearTargets each count once more: 3 + 1 + 1 = 5.
    EXPECT_EQ(state.listChanges, 5);
}

TEST_F(ConverterScriptTest, OnlyAVarnel3MaterialOrNoneIsTakenAsReference) {
    Mtl* vrn3 = Scene::Vrn3("model");
    StdMtl* standard = Scene::Standard("standard");
    Scene::Node(standard);
    EXPECT_EQ(conv.GetReference(), nullptr);
    EXPECT_TRUE(conv.SetReference(vrn3));
    EXPECT_FALSE(conv.SetReference(standard));
    EXPECT_EQ(conv.GetReference(), vrn3);
    EXPECT_TRUE(conv.SetReference(nullptr));
    EXPECT_EQ(conv.GetReference(), nullptr);

    EXPECT_FALSE(conv.GetUseReference());
    conv.SetUseReference(true);
    EXPECT_TRUE(conv.GetUseReference());
}

TEST_F(ConverterScriptTest, ConvertIsOneUndoStepAndReportsEachTarget) {
    for (int i = 0; i < 3; ++i) Scene::Slot(i, Scene::Standard("filler"));
    StdMtl* m = Scene::Standard("target");
    Scene::Slot(3, m);
    INode* node = Scene::Node(m);
    node->SetName("Box01");
    MultiMtl* multi = Scene::Multi(3, "Multi");
    multi->SetSubMtl(2, m);
    Scene::Node(multi)->SetName("Sphere01");
    StdMtl* unused = Scene::Standard("unused");
    ASSERT_TRUE(conv.AddTarget(m));
    // unused is on no node and in no slot, so it is reported as skipped.
    ASSERT_TRUE(conv.AddTarget(unused));

    Vrn3ConvertReport report;
    std::string error;
    // Convert answers for the run as a whole; each target's result goes into report.
    ASSERT_TRUE(conv.Convert(report, error));

    Mtl* made = node->GetMtl();
    ASSERT_NE(made, m);
    EXPECT_EQ(ip->GetMtlSlot(3), made);
    EXPECT_EQ(multi->GetSubMtl(2), made);
    EXPECT_TRUE(conv.GetTargets().empty());
    ASSERT_EQ(theHold.NumUndoSteps(), 1);
    EXPECT_STREQ(theHold.UndoStepName(0).data(), "Varnel 3 Convert");

    EXPECT_FALSE(report.dryRun);
    EXPECT_FALSE(report.cancelled);
    ASSERT_EQ(report.targets.size(), 2u);
    const Vrn3TargetReport& t = report.targets[0];
    EXPECT_EQ(t.name, "target");
    EXPECT_EQ(t.className, "Standard");
    EXPECT_EQ(t.outcome, Vrn3TargetReport::CONVERTED);
    CStr madeClass;
    made->GetClassName(madeClass);
    EXPECT_EQ(t.newClass, madeClass.data());
    EXPECT_EQ(t.zones, GetMtlZoneCount(made));
    EXPECT_GT(t.zones, 0);
    // Places are listed as editor slot, then nodes by name, then sub-material slots named by the
    // holding material and the slot index.
    EXPECT_EQ(t.places,
              (std::vector<std::string>{"editor slot 3", "node Box01", "Multi, sub-material 2"}));
    EXPECT_EQ(report.targets[1].outcome, Vrn3TargetReport::SKIPPED);
    EXPECT_EQ(report.targets[1].skipReason, "not in use");

    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(node->GetMtl(), m);
    EXPECT_EQ(ip->GetMtlSlot(3), m);
    EXPECT_EQ(multi->GetSubMtl(2), m);
    // Undo also fills the list again with both targets, the skipped one included.
    EXPECT_EQ(conv.GetTargets(), (std::vector<Mtl*>{m, unused}));
}

TEST_F(ConverterScriptTest, CancelLeavesTheRestAndSaysSo) {
    struct CancelAfter : Vrn3ScriptProgress {
        int asked = 0;
        std::vector<int> percents;
        void Update(int percent) override { percents.push_back(percent); }
        // asked becomes 1 and then 2, so Cancelled answers false on its first call and true from
        // the second. One target converts and two are left.
        bool Cancelled() override { return ++asked > 1; }
    } progress;
    std::vector<INode*> nodes;
    for (const char* name : {"one", "two", "three"}) {
        StdMtl* m = Scene::Standard(name);
        nodes.push_back(Scene::Node(m));
        ASSERT_TRUE(conv.AddTarget(m));
    }
    Vrn3ConvertReport report;
    std::string error;
    ASSERT_TRUE(conv.Convert(report, error, &progress));

    EXPECT_TRUE(report.cancelled);
    // A single update, 33, came before the cancel was seen.
    EXPECT_EQ(progress.percents, std::vector<int>{33});
    std::vector<std::string> reasons;
    for (const Vrn3TargetReport& t : report.targets) reasons.push_back(t.skipReason);
    // An empty reason marks the converted target; the two left keep the reason cancelled.
    EXPECT_EQ(reasons, (std::vector<std::string>{"", "cancelled", "cancelled"}));
    EXPECT_STREQ(nodes[1]->GetMtl()->GetName().data(), "two");
    EXPECT_EQ(nodes[1]->GetMtl()->ClassID(), StdMtl::CLASS_ID);
    // The list is emptied even though two targets were left alone.
    EXPECT_TRUE(conv.GetTargets().empty());
}

TEST_F(ConverterScriptTest, RefusalsSayWhyAndChangeNothing) {
    StdMtl* m = Scene::Standard("target");
    INode* node = Scene::Node(m);
    ASSERT_TRUE(conv.AddTarget(m));
    // Refer mode is on with no reference set.
    conv.SetUseReference(true);

    Vrn3ConvertReport report;
    std::string error;
    // The refusal comes before any target is touched: an empty report, no undo step and an
    // unchanged list.
    EXPECT_FALSE(conv.Convert(report, error));
    EXPECT_EQ(error, "Please Select Reference Varnel 3 Material.");
    EXPECT_TRUE(report.targets.empty());
    EXPECT_EQ(node->GetMtl(), m);
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
    EXPECT_EQ(conv.GetTargets(), std::vector<Mtl*>{m});

    // By number: -1.
    FPValue result;
    // Invoke itself succeeds; the refusal shows only as -1 in the integer result.
    ASSERT_EQ(conv.Invoke(IVrn3Converter::fn_convert, result), FPS_OK);
    EXPECT_EQ(result.type, TYPE_INT);
    EXPECT_EQ(result.i, -1);
}

// Every reason to leave a target alone, and a dry run that predicts the
// conversion while leaving the scene, the list and the undo stack as they were.
TEST_F(ConverterScriptTest, DryRunChangesNothingAndPredictsTheConversion) {
    StdMtl* standard = Scene::Standard("standard");
    Scene::Slot(0, standard);
    Scene::Node(standard)->SetName("Box01");
    // Also a layer of a material that is not a target: its parameter block
    // holds it.
    Mtl* layered = Scene::Vrn2("layered");
    Scene::Node(layered);
    IParamBlock2* layers = layered->GetParamBlock(0);
    const ParamID LAYERS = 12;
    ASSERT_EQ(layers->SetCount(LAYERS, 1), 1);
    // standard is now held by layered's parameter block as well, which gives it a third place.
    ASSERT_TRUE(layers->SetValue(LAYERS, 0, static_cast<Mtl*>(standard), 0));
    Mtl* vrn2 = Vrn2WithReflection("vrn2");
    Scene::Node(vrn2)->SetName("Teapot01");
    StdMtl* notUsed = Scene::Standard("not used");
    StdMtl* deleted = Scene::Standard("deleted");
    Scene::Node(deleted);
    Mtl* vrn3 = Scene::Vrn3("vrn3");
    INode* vrn3Node = Scene::Node(vrn3);
    for (Mtl* m : {static_cast<Mtl*>(standard), vrn2, static_cast<Mtl*>(notUsed),
                   static_cast<Mtl*>(deleted)})
        ASSERT_TRUE(conv.AddTarget(m));
    // Only a list made elsewhere can hold a class that does not convert.
    state.targets.push_back(MtlConvData(vrn3));
    // Deleted inside its own undo step, as a user would; the entry stays listed.
    theHold.Begin();
    deleted->DeleteThis();
    theHold.Accept("Delete");

    // The snapshot, undo count and live objects are taken now, to compare after the dry run.
    const std::string before = TakeSceneSnapshot();
    const int undoSteps = theHold.NumUndoSteps();
    const int live = StandIn::LiveTargetCount();
    Vrn3ConvertReport predicted;
    std::string error;
    ASSERT_TRUE(conv.DryRun(predicted, error));

    EXPECT_EQ(DescribeSnapshotDifference(before, TakeSceneSnapshot()), "");
    EXPECT_EQ(theHold.NumUndoSteps(), undoSteps);
    EXPECT_EQ(StandIn::LiveTargetCount(), live) << "the scratch materials are gone";
    EXPECT_EQ(state.targets.size(), 5u);
    // Only the four AddTarget calls are counted; the direct push_back and the dry run add none.
    EXPECT_EQ(state.listChanges, 4);
    EXPECT_TRUE(predicted.dryRun);

    std::vector<std::string> reasons;
    for (const Vrn3TargetReport& t : predicted.targets) reasons.push_back(t.skipReason);
    // One reason for each entry, in list order; an empty reason means the target would convert.
    EXPECT_EQ(reasons, (std::vector<std::string>{"", "", "not in use", "deleted",
                                                 "not a convertible class"}));
    ASSERT_EQ(predicted.targets.size(), 5u);
    EXPECT_EQ(
        predicted.targets[0].places,
        (std::vector<std::string>{"editor slot 0", "node Box01", "parameter block of layered"}));
    EXPECT_EQ(predicted.targets[1].places, std::vector<std::string>{"node Teapot01"});
    EXPECT_EQ(predicted.targets[1].reflectionMaps, 1);

    // The conversion does what was predicted.
    Vrn3ConvertReport done;
    // The real conversion is compared field by field. For this scene even reflectionMaps must
    // match exactly, since no targets share maps.
    ASSERT_TRUE(conv.Convert(done, error));
    ASSERT_EQ(done.targets.size(), predicted.targets.size());
    for (size_t i = 0; i < done.targets.size(); ++i) {
        const Vrn3TargetReport& p = predicted.targets[i];
        const Vrn3TargetReport& d = done.targets[i];
        EXPECT_EQ(d.outcome, p.outcome) << p.name;
        EXPECT_EQ(d.skipReason, p.skipReason) << p.name;
        EXPECT_EQ(d.newClass, p.newClass) << p.name;
        EXPECT_EQ(d.zones, p.zones) << p.name;
        EXPECT_EQ(d.strokes, p.strokes) << p.name;
        EXPECT_EQ(d.maps, p.maps) << p.name;
        EXPECT_EQ(d.reflectionMaps, p.reflectionMaps) << p.name;
        EXPECT_EQ(d.places, p.places) << p.name;
    }
    EXPECT_TRUE(state.targets.empty()) << "the list is emptied";
    EXPECT_EQ(vrn3Node->GetMtl(), vrn3) << "not replaced by an empty Varnel 3 material";
}

// Over generated scenes (every kind of material, shared and nested, listed
// or not, with random options and reference): the dry run leaves the scene,
// the undo steps and the host's objects as they were, and the conversion then
// does exactly what it predicted.
TEST_F(ConverterScriptTest, DryRunOfGeneratedScenesChangesNothingAndComesTrue) {
    int converted = 0;
    // 120 seeds, each with a fresh host and scene, so any failure names its seed.
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        // conv and state outlive the reset; state was emptied at the end of the previous seed.
        StandIn::ResetHost();
        Scene::RegisterAllClasses();
        std::mt19937 rng(seed);
        RandomScene scene = BuildRandomScene(rng);
        auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };
        // Listed directly: the list may hold any class here.
        for (Mtl* m : scene.materials)
            if (chance(0.5)) state.targets.push_back(MtlConvData(m));
        // Sometimes the first entry is listed twice, to cover duplicates.
        if (!state.targets.empty() && chance(0.1)) state.targets.push_back(state.targets.front());
        state.optionWord =
            chance(0.5) ? DEFAULT_OPTION_WORD : static_cast<ConvertOptionFlags>(rng());
        state.useReference = chance(0.4);
        state.SetReference(
            !scene.vrn3.empty() && chance(0.8) ? scene.vrn3[rng() % scene.vrn3.size()] : nullptr);

        std::vector<ReferenceMaker*> roots{scene.keeper, &state.reference};
        // The roots are the scene's keeper, the reference slot and each listed material, so
        // objects held only by the list are compared too.
        for (const MtlConvData& e : state.targets) roots.push_back(e.LiveMtl());
        const std::string before = TakeSceneSnapshot(roots);
        const int live = StandIn::LiveTargetCount();
        Vrn3ConvertReport predicted;
        std::string error;
        ASSERT_TRUE(conv.DryRun(predicted, error)) << "seed " << seed;
        ASSERT_EQ(DescribeSnapshotDifference(before, TakeSceneSnapshot(roots)), "")
            << "seed " << seed;
        ASSERT_EQ(StandIn::LiveTargetCount(), live) << "seed " << seed;
        ASSERT_EQ(theHold.NumUndoSteps(), 0) << "seed " << seed;
        // Passing requires CheckReferenceIntegrity to answer an empty string.
        ASSERT_EQ(StandIn::CheckReferenceIntegrity(), CStr()) << "seed " << seed;
        ASSERT_EQ(predicted.targets.size(), state.targets.size()) << "seed " << seed;

        Vrn3ConvertReport done;
        // Convert may refuse a whole run, for example in refer mode with no reference.
        if (conv.Convert(done, error)) {
            ASSERT_EQ(done.targets.size(), predicted.targets.size()) << "seed " << seed;
            for (size_t i = 0; i < done.targets.size(); ++i) {
                const Vrn3TargetReport& p = predicted.targets[i];
                const Vrn3TargetReport& d = done.targets[i];
                const std::string where = "seed " + std::to_string(seed) + ", " + p.name;
                EXPECT_EQ(d.outcome, p.outcome) << where;
                EXPECT_EQ(d.skipReason, p.skipReason) << where;
                EXPECT_EQ(d.newClass, p.newClass) << where;
                EXPECT_EQ(d.zones, p.zones) << where;
                EXPECT_EQ(d.strokes, p.strokes) << where;
                EXPECT_EQ(d.maps, p.maps) << where;
                EXPECT_EQ(d.places, p.places) << where;
                // Targets that share scene maps: the conversion changes a
                // shared slot once, and a later target may convert from maps
                // an earlier one changed already. The dry run runs no pass,
                // so its count is the most there can be.
                EXPECT_LE(d.reflectionMaps, p.reflectionMaps) << where;
                if (d.outcome == Vrn3TargetReport::CONVERTED) ++converted;
            }
        } else {
            // Refused: the dry run said why for every target it would convert.
            for (const Vrn3TargetReport& p : predicted.targets)
                EXPECT_NE(p.skipReason, "") << "seed " << seed << ", " << p.name;
        }
        state.targets.clear();
        state.SetReference(nullptr);
        // The keeper is deleted directly, after the list and the reference have let go.
        delete scene.keeper;
        // Any diagnostic raised during the seed fails it.
        ASSERT_EQ(StandIn::TakeDiagnostics().size(), 0u) << "seed " << seed;
    }
    // More than 150 targets converted across the seeds, so the comparisons above were not empty.
    EXPECT_GT(converted, 150) << "the scenes gave many conversions to predict";
}

TEST_F(ConverterScriptTest, DryRunInReferModeWithoutReferenceSaysSo) {
    StdMtl* m = Scene::Standard("target");
    Scene::Node(m);
    StdMtl* notUsed = Scene::Standard("not used");
    ASSERT_TRUE(conv.AddTarget(m));
    ASSERT_TRUE(conv.AddTarget(notUsed));
    conv.SetUseReference(true);

    const std::string before = TakeSceneSnapshot();
    Vrn3ConvertReport report;
    std::string error;
    ASSERT_TRUE(conv.DryRun(report, error));
    EXPECT_EQ(DescribeSnapshotDifference(before, TakeSceneSnapshot()), "");
    ASSERT_EQ(report.targets.size(), 2u);
    // The target in use is stopped by the missing reference, while the unused one still reports
    // not in use.
    EXPECT_EQ(report.targets[0].skipReason, "no reference material");
    EXPECT_EQ(report.targets[1].skipReason, "not in use");

    // With a reference the same target converts with the reference's zones.
    Mtl* model = Scene::Vrn3("model");
    ASSERT_TRUE(conv.SetReference(model));
    ASSERT_TRUE(conv.DryRun(report, error));
    EXPECT_EQ(report.targets[0].outcome, Vrn3TargetReport::CONVERTED);
    // The zones come from the reference, as in the core tests.
    EXPECT_EQ(report.targets[0].zones, GetMtlZoneCount(model));
}

TEST_F(ConverterScriptTest, LineConversionReportsEachEffect) {
    auto* old = Scene::Create<Vrn2LineEffect>(RENDER_EFFECT_CLASS_ID);
    old->SetName("Varnel 2 Line");
    for (int i = 0; i < 2; ++i) old->AddLineSet(Scene::Create<Vrn2LineSet>(RENDER_EFFECT_CLASS_ID));
    ip->AddEffect(old);
    // A plain Effect, not a Vrn2 line effect, which the conversion leaves alone.
    Effect* plain = new Effect;
    plain->SetName("Glow");
    ip->AddEffect(plain);

    Vrn3LineReport report;
    std::string error;
    // true asks for the old effect to be deleted, and _new is added to its name for the new one,
    // as the report shows.
    ASSERT_TRUE(conv.ConvertLines(true, "_new", report, error));

    ASSERT_EQ(report.effects.size(), 1u);
    EXPECT_EQ(report.effects[0].oldName, "Varnel 2 Line");
    EXPECT_EQ(report.effects[0].newName, "Varnel 2 Line_new");
    EXPECT_EQ(report.effects[0].lineSets, 2);
    EXPECT_TRUE(report.effects[0].oldDeleted);
    // Two effects remain: Glow, now first, and the new line effect.
    ASSERT_EQ(ip->NumEffects(), 2);
    EXPECT_EQ(ip->GetEffect(0), plain);
    ASSERT_EQ(theHold.NumUndoSteps(), 1);
    EXPECT_STREQ(theHold.UndoStepName(0).data(), "Varnel 3 Convert");

    // A second run, with no suffix given, finds nothing to convert.
    ASSERT_TRUE(conv.ConvertLines(false, nullptr, report, error));
    EXPECT_TRUE(report.effects.empty()) << "no Varnel 2 line effect is left";
}

// A host whose Varnel 3 plug-in offers its material but no line effect.
class ConverterScriptWithoutVarnel3Lines : public ConverterScriptTest {
protected:
    // Registers no Vrn3 line effect class.
    void RegisterClasses() override {
        RegisterHostMaterials();
        RegisterVarnel2Classes();
        RegisterVarnel3MtlOnly();
    }
};

TEST_F(ConverterScriptWithoutVarnel3Lines, EffectThatCannotBeConvertedIsReportedAndKept) {
    auto* old = Scene::Create<Vrn2LineEffect>(RENDER_EFFECT_CLASS_ID);
    old->SetName("Varnel 2 Line");
    ip->AddEffect(old);

    Vrn3LineReport report;
    std::string error;
    // The call still succeeds. The effect is reported with an empty new name and no line sets, and
    // it is kept even though deletion was asked for.
    ASSERT_TRUE(conv.ConvertLines(true, nullptr, report, error));
    ASSERT_EQ(report.effects.size(), 1u);
    EXPECT_EQ(report.effects[0].oldName, "Varnel 2 Line");
    EXPECT_EQ(report.effects[0].newName, "");
    EXPECT_EQ(report.effects[0].lineSets, 0);
    EXPECT_FALSE(report.effects[0].oldDeleted);
    ASSERT_EQ(ip->NumEffects(), 1);
    EXPECT_EQ(ip->GetEffect(0), old);

    // Two parameters: true for deleting the old effect, and an empty suffix.
    FPParams p(2, TYPE_BOOL, 1, TYPE_STRING, "");
    FPValue result;
    ASSERT_EQ(conv.Invoke(IVrn3Converter::fn_convertLines, result, &p), FPS_OK);
    // The result counts the effects made, zero here.
    EXPECT_EQ(result.i, 0) << "no effect made";
}

// Calls by number, the way a script makes them.
TEST_F(ConverterScriptTest, InvokeByFunctionNumber) {
    StdMtl* m = Scene::Standard("target");
    Scene::Node(m);

    FPValue result;
    {
        FPParams p(1, TYPE_MTL, static_cast<ReferenceTarget*>(m));
        ASSERT_EQ(conv.Invoke(IVrn3Converter::fn_addTarget, result, &p), FPS_OK);
        EXPECT_EQ(result.type, TYPE_BOOL);
        EXPECT_EQ(result.i, 1);
    }
    ASSERT_EQ(conv.Invoke(IVrn3Converter::fn_getTargets, result), FPS_OK);
    ASSERT_EQ(result.type, TYPE_MTL_TAB);
    ASSERT_EQ(result.mtl_tab->Count(), 1);
    EXPECT_EQ((*result.mtl_tab)[0], m);
    // Free lets go of the table and leaves the value as TYPE_INT.
    result.Free();
    EXPECT_EQ(result.type, TYPE_INT);

    {
        FPParams p(2, TYPE_STRING, "highlightAdd", TYPE_BOOL, 1);
        ASSERT_EQ(conv.Invoke(IVrn3Converter::fn_setOption, result, &p), FPS_OK);
        EXPECT_EQ(result.i, 1);
    }
    ASSERT_EQ(conv.Invoke(IVrn3Converter::fn_getOptionWord, result), FPS_OK);
    // Setting highlightAdd by number adds CONV_HIGHLIGHT_ADD to the default word.
    EXPECT_EQ(static_cast<ConvertOptionFlags>(result.i), DEFAULT_OPTION_WORD | CONV_HIGHLIGHT_ADD);

    ASSERT_EQ(conv.Invoke(IVrn3Converter::fn_dryRun, result), FPS_OK);
    ASSERT_EQ(result.type, TYPE_STRING_TAB);
    ASSERT_EQ(result.s_tab->Count(), 1);
    // rfind(..., 0) == 0 checks that the line starts with the prefix; the class name that follows
    // is left open.
    EXPECT_EQ(std::string((*result.s_tab)[0]).rfind("target (Standard): converted to ", 0), 0u)
        << (*result.s_tab)[0];
    result.Free();

    ASSERT_EQ(conv.Invoke(IVrn3Converter::fn_convert, result), FPS_OK);
    EXPECT_EQ(result.i, 1);
    // The root's first child is the node holding m, and after the conversion it holds another
    // material.
    EXPECT_NE(GetCOREInterface()->GetRootNode()->GetChildNode(0)->GetMtl(), m);
}

TEST_F(ConverterScriptTest, WrongParametersFailWithADiagnostic) {
    StdMtl* m = Scene::Standard("target");
    Scene::Node(m);
    struct Row {
        const char* what;
        int fid;
        int count;
        const char* diagnostic;
    } rows[] = {
        {"a material where a text is due", IVrn3Converter::fn_getOption, 1, "parameter 1"},
        {"too few", IVrn3Converter::fn_setOption, 1, "1 parameters given, 2 expected"},
        {"one too many", IVrn3Converter::fn_clearTargets, 1, "1 parameters given, 0 expected"},
    };
    // Each row passes one material parameter; a wrong type or a wrong count gives FPS_FAIL and a
    // diagnostic naming the problem.
    for (const Row& row : rows) {
        FPParams p(1, TYPE_MTL, static_cast<ReferenceTarget*>(m));
        FPValue result;
        EXPECT_EQ(conv.Invoke(row.fid, result, &p), FPS_FAIL) << row.what;
        EXPECT_TRUE(TookDiagnostic(row.diagnostic)) << row.what;
    }
    {
        // An object of another kind given as a material is not taken.
        Texmap* map = Scene::Map("map");
        Scene::Slot(0, map);
        FPParams p(1, TYPE_MTL, static_cast<ReferenceTarget*>(map));
        FPValue result;
        // A texmap tagged TYPE_MTL does not fail the call: both calls answer FPS_OK with a result
        // of 0.
        ASSERT_EQ(conv.Invoke(IVrn3Converter::fn_addTarget, result, &p), FPS_OK);
        EXPECT_EQ(result.i, 0);
        ASSERT_EQ(conv.Invoke(IVrn3Converter::fn_setReference, result, &p), FPS_OK);
        EXPECT_EQ(result.i, 0);
    }
    FPValue result;
    EXPECT_EQ(conv.Invoke(IVrn3Converter::fn_addTarget, result, nullptr), FPS_FAIL);
    // The diagnostic starts with the function's name.
    EXPECT_TRUE(TookDiagnostic("addTarget: 0 parameters given, 1 expected"));
    // Numbers past the last function, and negative ones, count as unknown functions rather than
    // failures.
    EXPECT_EQ(conv.Invoke(IVrn3Converter::fn_convertLines + 1, result), FPS_NO_SUCH_FUNCTION);
    EXPECT_EQ(conv.Invoke(-1, result), FPS_NO_SUCH_FUNCTION);
    // None of the calls above added a target.
    EXPECT_TRUE(conv.GetTargets().empty());
}

// A host without the Varnel 3 plug-in: nothing converts, and every command
// says so.
class ConverterScriptWithoutVarnel3 : public ConverterScriptTest {
protected:
    // Registers no Vrn3 class at all.
    void RegisterClasses() override {
        RegisterHostMaterials();
        RegisterVarnel2Classes();
    }
};

TEST_F(ConverterScriptWithoutVarnel3, EveryCommandIsRefused) {
    StdMtl* m = Scene::Standard("target");
    Scene::Node(m);
    ASSERT_TRUE(conv.AddTarget(m));
    EXPECT_FALSE(conv.IsVarnel3Available());

    Vrn3ConvertReport report;
    Vrn3LineReport lines;
    std::string error;
    // All three commands refuse with the same message and change nothing. error is cleared between
    // calls, so each message is checked on its own.
    EXPECT_FALSE(conv.Convert(report, error));
    EXPECT_EQ(error, "Varnel 3 is not loaded.");
    error.clear();
    EXPECT_FALSE(conv.DryRun(report, error));
    EXPECT_EQ(error, "Varnel 3 is not loaded.");
    error.clear();
    EXPECT_FALSE(conv.ConvertLines(true, nullptr, lines, error));
    EXPECT_EQ(error, "Varnel 3 is not loaded.");
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
    // The list is kept, since nothing was converted.
    EXPECT_EQ(conv.GetTargets(), std::vector<Mtl*>{m});
}

}  // namespace
