// Scenes written, read into a fresh host and written again: the same bytes,
// and the values, sharing and structure that the scene had.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "KeyframeControl.h"
#include "MultiMtl.h"
#include "SceneBuilder.h"
#include "SceneFileTest.h"
#include "Shaders.h"
#include "StdCompatibleMtl.h"
#include "StdMtl.h"
#include "Vrn2LineEffect.h"
#include "Vrn2Mtl.h"
#include "Vrn2ReflectionMap.h"
#include "Vrn2Stroke.h"
#include "Vrn3LineEffect.h"
#include "Vrn3Mtl.h"
#include "Vrn3Stroke.h"
#include "Vrn3Zone.h"

namespace {

// Replaces the list that function set of interface id of owner keeps.
void SetList(Animatable* owner, Interface_ID id, FunctionID set,
             std::vector<ReferenceTarget*> items) {
    // ASSERT_NE in a void helper returns from the helper on failure, so a material or zone without
    // this interface ends the call before anything is invoked.
    auto* fpi = static_cast<FPInterface*>(owner->GetInterface(id));
    ASSERT_NE(fpi, nullptr);
    Tab<ReferenceTarget*> table;
    // The table copies the pointers in order, and null entries are kept, so a list like {stroke,
    // nullptr, stroke} arrives with its gap and its repeat intact.
    table.Append(static_cast<int>(items.size()), items.data());
    // One parameter is passed: the table, by reference, as the setter's only argument.
    FPParams params(1, TYPE_REFTARG_TAB_BR, &table);
    EXPECT_EQ(fpi->Invoke(set, &params), FPS_OK);
    // Detach is called once Invoke has returned, while the local table is still in scope.
    params.Detach();
}

// Reads material assignments back by position under the root node, so each test must create its
// top-level nodes in the order it later checks them.
class SceneRoundTripTest : public SceneFileTest {
protected:
    INode* TopNode(int i) { return ip->GetRootNode()->GetChildNode(i); }
    Mtl* NodeMtl(int i) {
        INode* node = TopNode(i);
        // A missing child gives nullptr here rather than a crash, so a too-short node list shows
        // up as a failed assertion.
        return node ? node->GetMtl() : nullptr;
    }
};

TEST_F(SceneRoundTripTest, StandardMaterialsKeepTheirValuesShadersAndMaps) {
    StdMtl* plain = Scene::Standard("Plain");
    plain->SetDiffuse(Color(0.8f, 0.2f, 0.1f), 0);
    plain->SetTwoSided(TRUE);
    plain->SetOpacity(0.5f, 0);
    plain->SetSelfIllumColor(Color(0.1f, 0.2f, 0.3f), 0);
    // The reflection slot is looked up through StdIDToChannel rather than written as a number, and
    // the same index is used for every later check.
    const int reflection = static_cast<int>(plain->StdIDToChannel(ID_RL));
    plain->EnableMap(reflection, TRUE);
    plain->SetTexmapAmt(reflection, 0.25f, 0);
    plain->SetSubTexmap(reflection, Scene::Create<Vrn2ReflectionMap>(TEXMAP_CLASS_ID, "Chrome"));
    // Two different shaders are set up: one changed parameter on the anisotropic shader, plus the
    // toon and ink shaders unchanged, to check that the shader class and its own block both come
    // back.
    StdMtl* brushed = Scene::Shaded(AnisoShader::CLASS_ID, "Brushed");
    brushed->GetShader()->GetParamBlock(0)->SetValue(8, 0, 0.75f);
    Scene::Node(plain);
    Scene::Node(brushed);
    Scene::Node(Scene::Shaded(FinalToonShader::CLASS_ID, "Toon"));
    Scene::Node(Scene::Shaded(IllustrateShader::CLASS_ID, "Ink"));
    Scene::Node(Scene::StdCompatible("Compatible"));

    RoundTrip();

    // Nodes come back in creation order, so index 0 is "Plain", 1 "Brushed", 2 "Toon", 3 "Ink" and
    // 4 "Compatible".
    auto* p = static_cast<StdMtl*>(NodeMtl(0));
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->GetName().data(), "Plain");
    EXPECT_EQ(p->GetDiffuse(0), Color(0.8f, 0.2f, 0.1f));
    EXPECT_TRUE(p->GetTwoSided());
    EXPECT_EQ(p->GetOpacity(0), 0.5f);
    EXPECT_EQ(p->GetSelfIllumColor(0), Color(0.1f, 0.2f, 0.3f));
    EXPECT_TRUE(p->MapEnabled(reflection));
    EXPECT_EQ(p->GetTexmapAmt(reflection, 0), 0.25f);
    ASSERT_NE(p->GetSubTexmap(reflection), nullptr);
    EXPECT_EQ(p->GetSubTexmap(reflection)->ClassID(), Vrn2ReflectionMap::CLASS_ID);
    EXPECT_STREQ(p->GetSubTexmap(reflection)->GetName().data(), "Chrome");
    // Nothing set a shader on "Plain", so the test expects Scene::Standard to give a Blinn shader,
    // and that shader to be written and read like the others.
    EXPECT_EQ(p->GetShader()->ClassID(), BlinnShader::CLASS_ID);

    auto* b = static_cast<StdMtl*>(NodeMtl(1));
    EXPECT_EQ(b->GetShader()->ClassID(), AnisoShader::CLASS_ID);
    EXPECT_EQ(b->GetShader()->GetParamBlock(0)->GetFloat(8), 0.75f);
    EXPECT_EQ(static_cast<StdMtl*>(NodeMtl(2))->GetShader()->ClassID(), FinalToonShader::CLASS_ID);
    EXPECT_EQ(static_cast<StdMtl*>(NodeMtl(3))->GetShader()->ClassID(), IllustrateShader::CLASS_ID);
    // The compatible material is checked by class first, because the cast on the next line assumes
    // it.
    EXPECT_EQ(NodeMtl(4)->ClassID(), StdCompatibleMtl::CLASS_ID);
    EXPECT_EQ(static_cast<StdCompatibleMtl*>(NodeMtl(4))->GetShader()->ClassID(),
              StdCompatibleShader::CLASS_ID);
}

TEST_F(SceneRoundTripTest, Varnel2MaterialsStillShareTheirStrokes) {
    Mtl* a = Scene::Vrn2("A");
    Mtl* b = Scene::Vrn2("B");
    auto* stroke = Scene::Create<Vrn2Stroke>(TEXMAP_CLASS_ID, "Shared stroke");
    stroke->GetParamBlock(0)->SetValue(0, 0, 3.5f);
    // The stroke's curve and UV generator are reached through its own references, so the round
    // trip must carry these sub-objects along with the shared stroke.
    auto* curve = static_cast<CurveControl*>(stroke->GetReference(Vrn2Stroke::CURVE_REF));
    curve->SetNumPoints(3);
    curve->SetPoint(1, Point3(0.5f, 0.25f, 0.0f));
    static_cast<UVGen*>(stroke->GetReference(Vrn2Stroke::UVGEN_REF))->SetUScl(4.0f, 0);
    a->ReplaceReference(Vrn2Mtl::StrokeRef(0, 0), stroke);
    // The same stroke goes into different stroke slots of two materials, (0, 0) on A and (1, 2) on
    // B, so the sharing crosses both objects and slot positions.
    b->ReplaceReference(Vrn2Mtl::StrokeRef(1, 2), stroke);
    a->GetParamBlock(0)->SetValue(4, 0, 12.5f);
    // The table parameter is grown to two entries first, so the value can go into index 1 and be
    // read back from that index.
    a->GetParamBlock(0)->SetCount(16, 2);
    a->GetParamBlock(0)->SetValue(16, 0, 0.75f, 1);
    Scene::Node(a);
    Scene::Node(b);

    RoundTrip();

    ReferenceTarget* sa = NodeMtl(0)->GetReference(Vrn2Mtl::StrokeRef(0, 0));
    ReferenceTarget* sb = NodeMtl(1)->GetReference(Vrn2Mtl::StrokeRef(1, 2));
    ASSERT_NE(sa, nullptr);
    // Pointer equality, not equal contents: two separate copies of the stroke would fail here.
    EXPECT_EQ(sa, sb) << "the stroke is one object shared by both materials again";
    EXPECT_STREQ(static_cast<Texmap*>(sa)->GetName().data(), "Shared stroke");
    EXPECT_EQ(sa->GetParamBlock(0)->GetFloat(0), 3.5f);
    auto* c = static_cast<CurveControl*>(sa->GetReference(Vrn2Stroke::CURVE_REF));
    ASSERT_EQ(c->GetNumPoints(), 3);
    EXPECT_EQ(c->GetPoint(1), Point3(0.5f, 0.25f, 0.0f));
    EXPECT_EQ(static_cast<UVGen*>(sa->GetReference(Vrn2Stroke::UVGEN_REF))->GetUScl(0), 4.0f);
    IParamBlock2* main = NodeMtl(0)->GetParamBlock(0);
    EXPECT_EQ(main->GetFloat(4), 12.5f);
    ASSERT_EQ(main->Count(16), 2);
    // Reading index 1 checks both the table's length and that its second entry kept its own value.
    EXPECT_EQ(main->GetFloat(16, 0, 1), 0.75f);
}

TEST_F(SceneRoundTripTest, MultiMaterialsKeepTheirSubMaterialsAndSharing) {
    MultiMtl* multi = Scene::Multi(5, "Multi");
    StdMtl* shared = Scene::Standard("Shared");
    MultiMtl* inner = Scene::Multi(2, "Inner");
    multi->SetSubMtl(0, shared);
    multi->SetSubMtl(2, Scene::Vrn3("Toon"));
    // "Shared" fills sub-materials 0 and 3 of the outer multi and sub-material 1 of the inner one,
    // while outer slot 1 and inner slot 0 are left empty on purpose.
    multi->SetSubMtl(3, shared);
    multi->SetSubMtl(4, inner);
    inner->SetSubMtl(1, shared);
    Scene::Node(multi);
    // The same multi material is both on the node and in editor slot 0, so after reading both must
    // point to one object.
    Scene::Slot(0, multi);

    RoundTrip();

    Mtl* m = NodeMtl(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m, ip->GetMtlSlot(0));
    ASSERT_EQ(m->NumSubMtls(), 5);
    EXPECT_STREQ(m->GetSubMtl(0)->GetName().data(), "Shared");
    EXPECT_EQ(m->GetSubMtl(1), nullptr);
    EXPECT_EQ(m->GetSubMtl(2)->ClassID(), Vrn3Mtl::CLASS_ID);
    // Identity again: all three uses of "Shared" must come back as one material.
    EXPECT_EQ(m->GetSubMtl(3), m->GetSubMtl(0));
    Mtl* in = m->GetSubMtl(4);
    ASSERT_EQ(in->NumSubMtls(), 2);
    EXPECT_EQ(in->GetSubMtl(0), nullptr);
    EXPECT_EQ(in->GetSubMtl(1), m->GetSubMtl(0));
}

TEST_F(SceneRoundTripTest, Varnel3MaterialsKeepZonesStrokesAndAnimatedValues) {
    Mtl* mtl = Scene::Vrn3("Animated");
    auto* zoneA = Scene::Create<Vrn3Zone>(REF_TARGET_CLASS_ID);
    auto* zoneB = Scene::Create<Vrn3Zone>(REF_TARGET_CLASS_ID);
    auto* zoneC = Scene::Create<Vrn3Zone>(REF_TARGET_CLASS_ID);
    auto* stroke = Scene::Create<Vrn3Stroke>(TEXMAP_CLASS_ID, "Hatching");
    // The list holds the stroke twice with a null between, checking that gaps and repeats survive
    // in a zone's stroke list.
    SetList(zoneB, Vrn3Zone::STROKE_LIST_INTERFACE_ID, 0, {stroke, nullptr, stroke});
    // Zone C is set up with a parameter only, and zone A with an animated colour below, so each
    // zone in the list differs.
    SetList(mtl, Vrn3Mtl::ZONE_LIST_INTERFACE_ID, 1, {zoneA, zoneB, zoneC});
    zoneC->GetParamBlock(0)->SetValue(11, 0, 3);

    // Keys on the mix, a colour animated, a controller without keys, and one
    // controller animating two parameters.
    IParamBlock2* main = mtl->GetParamBlock(0);
    KeyframeFloatControl* mix = NewDefaultFloatController();
    main->SetController(1, 0, mix, FALSE);
    mix->AddKey(0, 10.0f);
    mix->AddKey(160, 90.0f);
    KeyframePoint3Control* colour = NewDefaultColorController();
    zoneA->GetParamBlock(0)->SetController(3, 0, colour, FALSE);
    colour->AddKey(320, Point3(1.0f, 0.0f, 0.5f));
    KeyframeFloatControl* still = NewDefaultFloatController();
    float width = 2.5f;
    still->SetValue(0, &width);
    mtl->GetParamBlock(1)->SetController(0, 0, still, FALSE);
    // One controller drives a parameter in two different blocks; after reading, both blocks must
    // hold the same controller object.
    mtl->GetParamBlock(2)->SetController(0, 0, still, FALSE);
    Scene::Node(mtl);

    RoundTrip();

    auto* m = static_cast<Vrn3Mtl*>(NodeMtl(0));
    ASSERT_EQ(m->Zones().Count(), 3);
    auto* zb = static_cast<Vrn3Zone*>(m->Zones().Get(1));
    ASSERT_EQ(zb->Strokes().Count(), 3);
    EXPECT_EQ(zb->Strokes().Get(1), nullptr);
    EXPECT_EQ(zb->Strokes().Get(0), zb->Strokes().Get(2));
    EXPECT_STREQ(static_cast<Texmap*>(zb->Strokes().Get(0))->GetName().data(), "Hatching");
    // The stroke switch table is expected to have as many entries as the stroke list, 3 here,
    // counting the null gap.
    EXPECT_EQ(zb->GetParamBlock(0)->Count(Vrn3Zone::STROKE_ON_PARAM), 3);
    EXPECT_EQ(m->Zones().Get(2)->GetParamBlock(0)->GetInt(11), 3);

    IParamBlock2* pb = m->GetParamBlock(0);
    IKeyControl* keys = GetKeyControlInterface(pb->GetController(1));
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->GetNumKeys(), 2);
    EXPECT_EQ(keys->GetKeyTime(1), 160);
    // Time 80 is halfway between the keys at 0 (value 10) and 160 (value 90), and the test expects
    // the midpoint value, 50.
    EXPECT_EQ(pb->GetFloat(1, 80), 50.0f);
    IParamBlock2* za = m->Zones().Get(0)->GetParamBlock(0);
    ASSERT_NE(za->GetController(3), nullptr);
    EXPECT_EQ(za->GetController(3)->ClassID(), KEYFRAME_COLOR_CLASS_ID);
    // Time 400 is after the only key, at 320, so the colour is expected to stay at that key's
    // value.
    EXPECT_EQ(za->GetColor(3, 400), Color(1.0f, 0.0f, 0.5f));
    Control* s = m->GetParamBlock(1)->GetController(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s, m->GetParamBlock(2)->GetController(0));
    // This controller has no keys, only the value 2.5 set at time 0, so it is expected to give 2.5
    // at time 1000 as well.
    EXPECT_EQ(m->GetParamBlock(1)->GetFloat(0, 1000), 2.5f);
}

TEST_F(SceneRoundTripTest, LongKeyTracksAreReadWhole) {
    // As many keys as the reader takes. Each once copied the whole track:
    // reading them would have hung the host.
    const int n = 1 << 18;
    // n is 262144; key k sits at time k with value k, written as "[0,0]" followed by ",[1,1]" and
    // so on, with a comma only after the first key.
    std::string keys;
    for (int k = 0; k < n; ++k)
        keys += (k ? ",[" : "[") + std::to_string(k) + "," + std::to_string(k) + "]";
    // The scene names the material's class as text and ties "standardMix" to controller object 3,
    // which the test then finds as controller 1 of block 0.
    Load(
        "{\"format\": \"vrn3host-scene\", \"version\": 1,"
        " \"nodes\": [{\"id\": 1, \"material\": 2}], \"objects\": ["
        "{\"id\": 2, \"class\": \"Varnel 2 Material\","
        " \"blocks\": [{\"id\": 0, \"params\": {\"standardMix\": {\"controller\": 3}}}]},"
        "{\"id\": 3, \"class\": \"Float Keyframe\", \"keys\": [" +
        keys + "]}]}");

    IParamBlock2* pb = NodeMtl(0)->GetParamBlock(0);
    IKeyControl* track = GetKeyControlInterface(pb->GetController(1));
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->GetNumKeys(), n);
    EXPECT_EQ(track->GetKeyTime(n - 1), n - 1);
    // Key k has value k, so time 1000 lands exactly on a key and gives 1000.
    EXPECT_EQ(pb->GetFloat(1, 1000), 1000.0f);
}

TEST_F(SceneRoundTripTest, LineEffectsKeepTheirLineSetsNamesAndSwitch) {
    auto* old = Scene::Create<Vrn2LineEffect>(RENDER_EFFECT_CLASS_ID);
    old->SetName("Outlines");
    auto* setA = Scene::Create<Vrn2LineSet>(RENDER_EFFECT_CLASS_ID);
    auto* setB = Scene::Create<Vrn2LineSet>(RENDER_EFFECT_CLASS_ID);
    setA->GetParamBlock(0)->SetValue(0, 0, 4.0f);
    old->AddLineSet(setA);
    // The four added entries are setA, an empty slot, setB and setA again; the test expects them
    // at references 1 to 4, which gives it five references in all.
    old->AddLineSet(nullptr);
    old->AddLineSet(setB);
    old->AddLineSet(setA);
    auto* current = Scene::Create<Vrn3LineEffect>(RENDER_EFFECT_CLASS_ID);
    // The name holds quotes, and the text parameter holds a slash, so both must survive being
    // written and read as text.
    current->SetName("Lines \"night\"");
    // A_DISABLED is set only on the second effect, and is read back as Active(0) being false,
    // while the first effect stays active.
    current->SetAFlag(A_DISABLED);
    current->GetParamBlock(0)->SetValue(2, 0, "pass / 2");
    ip->AddEffect(old);
    ip->AddEffect(current);

    RoundTrip();

    ASSERT_EQ(ip->NumEffects(), 2);
    Effect* e = ip->GetEffect(0);
    EXPECT_STREQ(e->GetName().data(), "Outlines");
    EXPECT_TRUE(e->Active(0));
    ASSERT_EQ(e->NumRefs(), 5);
    EXPECT_EQ(e->GetReference(2), nullptr);
    EXPECT_EQ(e->GetReference(1), e->GetReference(4));
    EXPECT_EQ(e->GetReference(1)->GetParamBlock(0)->GetFloat(0), 4.0f);
    Effect* n = ip->GetEffect(1);
    EXPECT_STREQ(n->GetName().data(), "Lines \"night\"");
    EXPECT_FALSE(n->Active(0));
    EXPECT_STREQ(n->GetParamBlock(0)->GetStr(2), "pass / 2");
    EXPECT_EQ(static_cast<Vrn3LineEffect*>(n)->LineSets().Count(), 1);
}

TEST_F(SceneRoundTripTest, EditorSlotsNodeTreeAndTimeComeBack) {
    Mtl* first = Scene::Standard("First");
    Scene::Slot(0, first);
    Scene::Slot(7, Scene::Vrn2("Seventh"));
    // A map, not only a material, is put in slot 23, to check that a slot can hold any
    // material-editor object.
    Scene::Slot(23, Scene::Create<Vrn3Stroke>(TEXMAP_CLASS_ID, "A map in a slot"));
    INode* parent = Scene::Node(first);
    parent->SetName("Parent");
    Scene::Node(nullptr, parent)->SetName("Child without material");
    // Scene::Node takes the parent as its second argument, so this puts "Deep" under "Child
    // without material", two levels under "Parent".
    INode* grandchild = Scene::Node(Scene::Vrn3("Deep"), parent->GetChildNode(0));
    grandchild->SetName("Grandchild");
    // A material set as the node's object reference must come back by name through GetObjectRef as
    // well.
    grandchild->SetObjectRef(Scene::Standard("Shown as object"));
    Scene::Node(nullptr)->SetName("Second");
    ip->SetTime(480);

    RoundTrip();

    EXPECT_EQ(ip->GetTime(), 480);
    EXPECT_STREQ(ip->GetMtlSlot(0)->GetName().data(), "First");
    EXPECT_STREQ(ip->GetMtlSlot(7)->GetName().data(), "Seventh");
    EXPECT_STREQ(ip->GetMtlSlot(23)->GetName().data(), "A map in a slot");
    // The slots beside the filled ones, 1, 6, 8 and 22, are checked to stay empty, so filled slots
    // keep their index and nothing spills into the next one.
    for (int s : {1, 6, 8, 22}) EXPECT_EQ(ip->GetMtlSlot(s), nullptr) << "slot " << s;
    ASSERT_EQ(ip->GetRootNode()->NumberOfChildren(), 2);
    INode* p = TopNode(0);
    EXPECT_STREQ(p->GetName(), "Parent");
    // Pointer equality: "First" is in slot 0 and on the parent node, and must come back as one
    // object.
    EXPECT_EQ(p->GetMtl(), ip->GetMtlSlot(0));
    ASSERT_EQ(p->NumberOfChildren(), 1);
    INode* child = p->GetChildNode(0);
    EXPECT_STREQ(child->GetName(), "Child without material");
    EXPECT_EQ(child->GetMtl(), nullptr);
    ASSERT_EQ(child->NumberOfChildren(), 1);
    INode* g = child->GetChildNode(0);
    EXPECT_STREQ(g->GetName(), "Grandchild");
    EXPECT_STREQ(g->GetMtl()->GetName().data(), "Deep");
    ASSERT_NE(g->GetObjectRef(), nullptr);
    EXPECT_STREQ(static_cast<Mtl*>(g->GetObjectRef())->GetName().data(), "Shown as object");
    EXPECT_STREQ(TopNode(1)->GetName(), "Second");
}

// A scene with a bit of everything, built the same way twice.
void BuildMixedScene(Interface* ip) {
    MultiMtl* multi = Scene::Multi(3, "Multi");
    multi->SetSubMtl(0, Scene::Shaded(AnisoShader::CLASS_ID, "Aniso"));
    multi->SetSubMtl(1, Scene::Vrn2("Old"));
    Scene::Node(multi);
    Scene::Slot(2, Scene::Vrn3("New"));
    auto* lines = Scene::Create<Vrn2LineEffect>(RENDER_EFFECT_CLASS_ID);
    lines->AddLineSet(Scene::Create<Vrn2LineSet>(RENDER_EFFECT_CLASS_ID));
    ip->AddEffect(lines);
}

TEST_F(SceneRoundTripTest, TheSameSceneWritesTheSameBytes) {
    BuildMixedScene(ip);
    // Saving the same host twice must give the same text, so nothing in the output can change from
    // one write to the next.
    const std::string once = Save();
    EXPECT_EQ(Save(), once) << "writing twice";
    FreshHost();
    // Built again: other objects at other addresses, the same scene.
    BuildMixedScene(ip);
    // The rebuilt objects sit at other addresses, so this fails if pointer values or creation
    // order leak into the text.
    EXPECT_EQ(Save(), once) << "the same scene built again";
}

TEST_F(SceneRoundTripTest, ReadingIsNotRecordedForUndo) {
    BuildMixedScene(ip);
    const std::string text = Save();
    FreshHost();
    // The "Before" node is made so that the last check shows loading replaced it: it is not in the
    // saved text, and the saved text matches exactly.
    Scene::Node(Scene::Standard("Before"));
    theHold.Begin();
    Load(text);
    // No undo records may have been added while reading, even though a hold was open around it.
    EXPECT_EQ(theHold.PendingRecords(), 0);
    theHold.Accept("Read");
    EXPECT_EQ(Save(), text);
}

TEST_F(SceneRoundTripTest, FilesAreWrittenWholeOrNotAtAll) {
    BuildMixedScene(ip);
    const std::string path = OutputPath("scene-roundtrip.json");
    // Any file left from an earlier run is removed first, so the later read can only see what this
    // run wrote.
    std::remove(path.c_str());
    SceneFileError error;
    ASSERT_TRUE(WriteSceneFile(path, error)) << error.Text();
    EXPECT_FALSE(std::ifstream(path + ".tmp").good()) << "the temporary file is gone";
    // The written text is kept in memory here, before the unknown map is added, to compare against
    // the file read back later.
    const std::string written = Save();

    // A scene that cannot be written (a map of a class no module offers)
    // leaves the file as it was.
    Scene::Slot(5, Scene::Map("Unregistered"));
    // The unregistered map makes writing fail; the error message is checked next, and the rest of
    // the test reads the file back to show it is unchanged.
    EXPECT_FALSE(WriteSceneFile(path, error));
    EXPECT_NE(error.message.find("does not know"), std::string::npos) << error.Text();
    EXPECT_FALSE(std::ifstream(path + ".tmp").good());
    Scene::Slot(5, nullptr);

    FreshHost();
    ASSERT_TRUE(ReadSceneFile(path, error)) << error.Text();
    EXPECT_EQ(Save(), written);
    std::remove(path.c_str());

    EXPECT_FALSE(WriteSceneFile(OutputPath("no such folder/scene.json"), error));
    EXPECT_FALSE(ReadSceneFile(OutputPath("no such file.json"), error));
    // The read was the last call, so the error message checked here comes from the missing file,
    // not from the missing folder.
    EXPECT_NE(error.message.find("cannot open"), std::string::npos) << error.Text();
}

TEST_F(SceneRoundTripTest, TheSampleSceneReadsAndRoundTrips) {
    // The sample is written by hand: it names classes by name, gives only the
    // values and slots that differ from what each class makes.
#if defined(_WIN32)
    const std::string path = std::string("Z:") + VRN3_SAMPLES_DIR + "/materials.json";
#else
    // The path must come from VRN3_SAMPLES_DIR, which the build has to define.
    const std::string path = std::string(VRN3_SAMPLES_DIR) + "/materials.json";
#endif
    SceneFileError error;
    ASSERT_TRUE(ReadSceneFile(path, error)) << error.Text();
    RoundTrip();

    // The hand-written sample has four top-level nodes; node 0 also has a child, whose material is
    // checked for the anisotropic shader.
    ASSERT_EQ(ip->GetRootNode()->NumberOfChildren(), 4);
    auto* teapot = static_cast<StdMtl*>(NodeMtl(0));
    EXPECT_STREQ(teapot->GetName().data(), "Red Plastic");
    EXPECT_EQ(teapot->GetDiffuse(0), Color(0.8f, 0.1f, 0.1f));
    EXPECT_TRUE(teapot->GetTwoSided());
    EXPECT_EQ(static_cast<StdMtl*>(TopNode(0)->GetChildNode(0)->GetMtl())->GetShader()->ClassID(),
              AnisoShader::CLASS_ID);
    EXPECT_EQ(static_cast<StdMtl*>(NodeMtl(1))->GetShader()->ClassID(), FinalToonShader::CLASS_ID);
    Mtl* inkA = NodeMtl(2);
    MtlBase* inkB = ip->GetMtlSlot(4);
    ASSERT_NE(inkB, nullptr);
    // The stroke in slot (0, 0) of node 2's material is expected to be the same object as slot (1,
    // 0) of the material in editor slot 4.
    EXPECT_EQ(inkA->GetReference(Vrn2Mtl::StrokeRef(0, 0)),
              inkB->GetReference(Vrn2Mtl::StrokeRef(1, 0)));
    EXPECT_EQ(inkA->GetParamBlock(0)->GetFloat(1, 2400), 50.0f);
    Mtl* multi = NodeMtl(3);
    // The multi material's sub-materials must be the very objects on nodes 0 and 2, not copies.
    EXPECT_EQ(multi->GetSubMtl(0), teapot);
    EXPECT_EQ(multi->GetSubMtl(1), inkA);
    ASSERT_EQ(ip->NumEffects(), 1);
    EXPECT_STREQ(ip->GetEffect(0)->GetName().data(), "Outlines");
    EXPECT_EQ(ip->GetEffect(0)->GetReference(1)->GetParamBlock(0)->GetFloat(0), 3.0f);
}

TEST_F(SceneRoundTripTest, TheConverterSampleIsInTheWritersLayout) {
    // The host program's sample: written by the writer, so it reads back and
    // writes the very same bytes; it holds every kind of source.
#if defined(_WIN32)
    const std::string path = std::string("Z:") + VRN3_SAMPLES_DIR + "/sample-scene.json";
#else
    const std::string path = std::string(VRN3_SAMPLES_DIR) + "/sample-scene.json";
#endif
    // The file is read in binary so its bytes are compared exactly, with no line-ending changes.
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty()) << path;
    Load(bytes);
    // Reading and writing the sample must give back its exact bytes, so the sample must stay in
    // the writer's layout.
    EXPECT_EQ(Save(), bytes);

    std::vector<Class_ID> shaders;
    // Only standard materials are cast and added; other materials on top-level nodes are skipped
    // here and counted in the next loop.
    for (int i = 0; i < ip->GetRootNode()->NumberOfChildren(); ++i)
        if (auto* m = dynamic_cast<StdMtl*>(NodeMtl(i)))
            shaders.push_back(m->GetShader()->ClassID());
    for (Class_ID id :
         {BlinnShader::CLASS_ID, FinalToonShader::CLASS_ID, IllustrateShader::CLASS_ID})
        EXPECT_NE(std::find(shaders.begin(), shaders.end(), id), shaders.end());
    int vrn2 = 0, compatible = 0, multi = 0;
    for (int i = 0; i < ip->GetRootNode()->NumberOfChildren(); ++i) {
        // Each node's material is used without a null check, so every top-level node in this
        // sample must have a material.
        Class_ID id = NodeMtl(i)->ClassID();
        vrn2 += id == Vrn2Mtl::CLASS_ID;
        compatible += id == StdCompatibleMtl::CLASS_ID;
        multi += id == MultiMtl::CLASS_ID;
    }
    EXPECT_EQ(vrn2, 2);
    EXPECT_EQ(compatible, 1);
    EXPECT_EQ(multi, 1);
    ASSERT_EQ(ip->NumEffects(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(ip->GetEffect(i)->ClassID(), Vrn2LineEffect::CLASS_ID);
}

}  // namespace
