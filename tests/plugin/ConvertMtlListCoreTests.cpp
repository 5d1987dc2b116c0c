// The material converter's convert command without its panel: options and
// reference in, replacements, the undo step, the list and the progress bar.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ConvertMtlListCore.h"
#include "HostTest.h"
#include "InterfaceCalls.h"
#include "MultiMtl.h"
#include "OutsideContract.h"
#include "SceneBuilder.h"
#include "StdMtl.h"
#include "Vrn2Mtl.h"
#include "Vrn2ReflectionMap.h"
#include "Vrn2Stroke.h"
#include "Vrn3Mtl.h"
#include "Vrn3ParamIDs.h"
#include "Vrn3ReflectionMap.h"
#include "Vrn3Stroke.h"
#include "ZoneOps.h"

namespace {

// Equals the default option word that the script interface starts with, as ConverterScriptTests
// checks; tests pass it when they set no option.
const ConvertOptionFlags DEFAULT_FLAGS = 0x10108C01;

// Holds one conversion list for each test: List appends entries, Convert runs ConvertMtlListCore
// on the list, and the helpers turn the list, undo step 0 and materials into name vectors that
// compare in one check.
class ConvertMtlListCoreTest : public HostTest {
protected:
    // The list's entries keep their materials alive: they go before the host
    // is reset.
    void TearDown() override {
        list.clear();
        HostTest::TearDown();
    }

    void List(std::initializer_list<Mtl*> mtls) {
        // Each material gets its own entry, so a material named twice is listed twice, which
        // NewMaterialPutNowhereIsDeleted relies on.
        for (Mtl* m : mtls) list.push_back(MtlConvData(m));
    }

    // Runs the command on the list with the host's progress bar; listChanged
    // counts the changes of the list (for as long as the test runs).
    void Convert(ConvertOptionFlags flags = DEFAULT_FLAGS, Mtl* reference = nullptr) {
        ConvertMtlListSettings settings;
        settings.flags = flags;
        settings.reference = reference;
        settings.undoName = "Varnel 3 Convert";
        int* changes = &listChanges;
        // The lambda captures a pointer to the counter, not the fixture. Undo and Redo call it
        // later too, which is why ReplacesInSlotAndNodesAsOneUndoStep counts 1, then 2, then 3.
        settings.listChanged = [changes] { ++*changes; };
        // The bar lives only for this call; tests read what it reported afterwards through
        // StandIn::ProgressUpdates and ProgressRunning.
        HostProgressBar progress("Varnel 3 Material Converter");
        ConvertMtlListCore(&list, settings, progress);
    }

    static std::vector<std::string> Records() {
        std::vector<std::string> out;
        // Copies the record descriptions of undo step 0 into std::string, so a whole sequence
        // compares in one EXPECT_EQ.
        for (const CStr& d : theHold.UndoStepDescriptions(0)) out.push_back(d.data());
        return out;
    }
    std::vector<std::string> ListNames() const {
        std::vector<std::string> out;
        // Reads the full name each entry stored, not the live material, so entries that Undo
        // brings back compare by name.
        for (const MtlConvData& e : list) out.push_back(e.fullName.data());
        return out;
    }
    static std::vector<std::string> Names(std::initializer_list<Mtl*> mtls) {
        std::vector<std::string> out;
        // The same full-name form the entries store, so ListNames() == Names({...}) checks that
        // Undo restored the entries in their order.
        for (Mtl* m : mtls) out.push_back(m->GetFullName().data());
        return out;
    }

    static bool IsVrn3Named(Mtl* m, const char* name) {
        // Checks the class and the plain name. The converter keeps the target's name on the
        // material it makes, and a null material answers false.
        return m && m->ClassID() == VRN3_MTL_CLASS_ID && m->GetName() == name;
    }

    enum class Kind { Vrn2, Blinn };
    // A target of the given kind with map as its reflection map.
    static Mtl* WithReflection(Kind kind, const char* name, Texmap* map) {
        if (kind == Kind::Vrn2) {
            auto* m = Scene::Create<Vrn2Mtl>(MATERIAL_CLASS_ID, name);
            // A Vrn2Mtl takes the map directly as reference FIRST_MAP_REF + 4.
            m->ReplaceReference(Vrn2Mtl::FIRST_MAP_REF + 4, map);
            return m;
        }
        // Kind::Blinn gives a Standard material from Scene::Standard, with the map in its ID_RL
        // slot.
        StdMtl* m = Scene::Standard(name);
        m->SetSubTexmap(ID_RL, map);
        return m;
    }

    // The list the command reads and empties; Undo fills it again.
    MtlConvList list;
    // Counts listChanged calls; it starts at 0 in each test.
    int listChanges = 0;
};

TEST_F(ConvertMtlListCoreTest, EmptyListDoesNothing) {
    // Counts live objects first, to show that an empty run creates nothing, not even a material it
    // would throw away.
    int live = StandIn::LiveTargetCount();
    Convert();
    // No undo step, no list-change call, no redraw and no progress report: taken together, the
    // checks show that nothing ran.
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
    EXPECT_EQ(listChanges, 0);
    EXPECT_EQ(StandIn::CompleteRedrawCount(), 0);
    EXPECT_FALSE(StandIn::ProgressRunning());
    EXPECT_TRUE(StandIn::ProgressUpdates().empty());
    EXPECT_EQ(StandIn::LiveTargetCount(), live);
}

TEST_F(ConvertMtlListCoreTest, OptionWordReachesTheConversion) {
    // What the option bits of a Standard material do shows on the new material.
    struct Row {
        const char* name;
        ConvertOptionFlags flags;
        int zoneBlend;
        int highlightBlend;
    } rows[] = {
        {"defaults: Multiply zones", DEFAULT_FLAGS, VRN3_ZONE_BLEND_MULTIPLY, 0},
        {"multiply off: the zones keep their default blend mode", 0x10108C00, 0, 0},
        {"highlight add", 0x10108C03, VRN3_ZONE_BLEND_MULTIPLY, VRN3_HIGHLIGHT_BLEND_ADD},
    };
    // Each row builds a new target and node. Each Convert empties the list, so List({m}) starts
    // from an empty list every time.
    for (const Row& row : rows) {
        StdMtl* m = Scene::Standard("target");
        INode* node = Scene::Node(m);
        List({m});

        // Row two differs from DEFAULT_FLAGS only in bit 0x1, and row three sets 0x2 as well. Each
        // row therefore isolates one bit by its effect on the zone blends or the highlight blend.
        Convert(row.flags);

        Mtl* made = node->GetMtl();
        ASSERT_TRUE(IsVrn3Named(made, "target")) << row.name;
        // With no reference the new material gets four zones, and the row's zoneBlend is checked
        // on each one.
        ASSERT_EQ(GetMtlZoneCount(made), 4) << row.name;
        for (int i = 0; i < 4; ++i) {
            IParamBlock2* zone = GetZoneParams(GetMtlZone(made, i));
            ASSERT_NE(zone, nullptr) << row.name;
            EXPECT_EQ(zone->GetInt(VRN3_ZONE_BLEND_MODE), row.zoneBlend)
                << row.name << " zone " << i;
        }
        // Parameter block 0 of the new material holds the highlight blend. Only the row with 0x2
        // set expects a nonzero value.
        EXPECT_EQ(made->GetParamBlock(0)->GetInt(VRN3_MTL_HIGHLIGHT_BLEND), row.highlightBlend)
            << row.name;
    }
}

TEST_F(ConvertMtlListCoreTest, ReferenceMaterialGivesTheZones) {
    StdMtl* m = Scene::Standard("target");
    INode* node = Scene::Node(m);
    Mtl* reference = Scene::Vrn3("reference");
    Scene::Node(reference);
    List({m});

    // A reference replaces the automatic four zones with its own count. The ASSERT_NE below makes
    // sure the two counts cannot match by chance.
    Convert(DEFAULT_FLAGS, reference);

    Mtl* made = node->GetMtl();
    ASSERT_TRUE(IsVrn3Named(made, "target"));
    // Automatic zones would be four: the new material has the reference's.
    ASSERT_NE(GetMtlZoneCount(reference), 4);
    EXPECT_EQ(GetMtlZoneCount(made), GetMtlZoneCount(reference));
}

TEST_F(ConvertMtlListCoreTest, ReplacesInSlotAndNodesAsOneUndoStep) {
    // Three fillers take slots 0 to 2, so the target sits in slot 3 and has to be found by its
    // index rather than at the first slot.
    for (int i = 0; i < 3; ++i) Scene::Slot(i, Scene::Standard("filler"));
    StdMtl* m = Scene::Standard("target");
    Scene::Slot(3, m);
    INode* a = Scene::Node(m);
    INode* b = Scene::Node(m);
    List({m});
    // Redraws are counted first because setup may redraw; Convert must add exactly one.
    int redraws = StandIn::CompleteRedrawCount();

    Convert();

    Mtl* made = a->GetMtl();
    ASSERT_TRUE(IsVrn3Named(made, "target"));
    // An UpdateCount of at least 1 shows that the new material was updated after it was built.
    EXPECT_GE(static_cast<Vrn3Mtl*>(made)->UpdateCount(), 1);
    EXPECT_EQ(b->GetMtl(), made);
    EXPECT_EQ(ip->GetMtlSlot(3), made);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(listChanges, 1);
    EXPECT_EQ(StandIn::CompleteRedrawCount(), redraws + 1);
    // One target gives a single report of 100 percent, that is 1 of 1.
    EXPECT_EQ(StandIn::ProgressUpdates(), std::vector<int>{100});
    EXPECT_FALSE(StandIn::ProgressRunning());
    ASSERT_EQ(theHold.NumUndoSteps(), 1);
    EXPECT_STREQ(theHold.UndoStepName(0).data(), "Varnel 3 Convert");
    // The one step holds, in order: the editor slot record, one Reference change for each of nodes
    // a and b, then MtlConveterRestore last.
    EXPECT_EQ(Records(), (std::vector<std::string>{"MtlEditorRestore", "Reference change",
                                                   "Reference change", "MtlConveterRestore"}));

    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(ip->GetMtlSlot(3), m);
    EXPECT_EQ(a->GetMtl(), m);
    EXPECT_EQ(b->GetMtl(), m);
    // Undo brings back the list entry and calls listChanged a second time; Redo below empties the
    // list again on the third call.
    EXPECT_EQ(ListNames(), Names({m}));
    EXPECT_EQ(listChanges, 2);

    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(ip->GetMtlSlot(3), made);
    EXPECT_EQ(a->GetMtl(), made);
    EXPECT_EQ(b->GetMtl(), made);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(listChanges, 3);
}

TEST_F(ConvertMtlListCoreTest, MaterialOnManyNodesIsReplacedOnEachInNodeOrder) {
    // More nodes than a short list of dependents holds: the host keeps an
    // index of them, and every one is still replaced, recorded and restored.
    StdMtl* m = Scene::Standard("shared");
    std::vector<INode*> nodes;
    // Forty nodes share m, more than a short dependents list holds.
    for (int i = 0; i < 40; ++i) nodes.push_back(Scene::Node(m));
    // A few let go of it again, leaving gaps among its dependents.
    for (int i : {3, 17, 30}) nodes[static_cast<size_t>(i)]->SetMtl(nullptr);
    List({m});

    Convert();

    Mtl* made = nodes[0]->GetMtl();
    ASSERT_TRUE(IsVrn3Named(made, "shared"));
    for (size_t i = 0; i < nodes.size(); ++i) {
        bool gap = i == 3 || i == 17 || i == 30;
        EXPECT_EQ(nodes[i]->GetMtl(), gap ? nullptr : made) << "node " << i;
    }
    std::vector<std::string> records = Records();
    // 40 nodes less the 3 gaps gives 37 Reference change records, one for each node still using m.
    EXPECT_EQ(std::count(records.begin(), records.end(), "Reference change"), 37);

    ASSERT_TRUE(theHold.Undo());
    for (size_t i = 0; i < nodes.size(); ++i) {
        bool gap = i == 3 || i == 17 || i == 30;
        EXPECT_EQ(nodes[i]->GetMtl(), gap ? nullptr : m) << "node " << i;
    }
    // Undo gave the nodes their material back newest first: each came back
    // once, and in that order.
    DependentIterator it(m);
    std::vector<INode*> order;
    for (ReferenceMaker* d = it.Next(); d; d = it.Next())
        if (d->SuperClassID() == BASENODE_CLASS_ID) order.push_back(static_cast<INode*>(d));
    std::vector<INode*> expected;
    // Walks i from 39 down to 0 and skips the gaps, building the expected newest-first order. The
    // i-- > 0 form stops after 0 without wrapping the unsigned index.
    for (size_t i = nodes.size(); i-- > 0;)
        if (i != 3 && i != 17 && i != 30) expected.push_back(nodes[i]);
    EXPECT_EQ(order, expected);
    ASSERT_TRUE(theHold.Redo());
    // After Redo, node 39, the first one Undo gave back, holds the new material again.
    EXPECT_EQ(nodes[39]->GetMtl(), made);
}

TEST_F(ConvertMtlListCoreTest, SubMaterialSlotsReplacedExceptInVarnel3Materials) {
    StdMtl* m = Scene::Standard("target");
    MultiMtl* multi = Scene::Multi(3, "multi");
    multi->SetSubMtl(2, m);
    Mtl* vrn3 = Scene::Vrn3("existing");
    // The same target also sits in a sub-material slot of a Vrn3Mtl, which the conversion must
    // leave alone.
    vrn3->SetSubMtl(0, m);
    Scene::Node(multi);
    Scene::Node(vrn3);
    List({m});

    Convert();

    ASSERT_TRUE(IsVrn3Named(multi->GetSubMtl(2), "target"));
    EXPECT_EQ(vrn3->GetSubMtl(0), m);
    std::vector<std::string> records = Records();
    // Only the multi's slot is replaced, so there is exactly one SubMtlRestore.
    EXPECT_EQ(std::count(records.begin(), records.end(), "SubMtlRestore"), 1);

    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(multi->GetSubMtl(2), m);
    EXPECT_EQ(vrn3->GetSubMtl(0), m);
}

TEST_F(ConvertMtlListCoreTest, MultiMaterialWhoseSubMaterialsAreTargets) {
    struct Row {
        const char* name;
        bool multiInScene;
    } rows[] = {
        {"the multi-material on a node", true},
        {"the multi-material in no scene: its targets are on nodes of their own", false},
    };
    for (const Row& row : rows) {
        // Slots 0 and 3 hold the same target, slot 2 another, slot 4 one
        // that is not listed; slot 1 is empty.
        MultiMtl* multi = Scene::Multi(5, "multi");
        StdMtl* twice = Scene::Standard("twice");
        StdMtl* once = Scene::Standard("once");
        StdMtl* other = Scene::Standard("other");
        multi->SetSubMtl(0, twice);
        multi->SetSubMtl(3, twice);
        multi->SetSubMtl(2, once);
        multi->SetSubMtl(4, other);
        // In the second row the multi is on no node. The targets are in use only through their own
        // nodes, and the multi's slots must still be replaced.
        if (row.multiInScene) {
            Scene::Node(multi);
        } else {
            Scene::Node(twice);
            Scene::Node(once);
        }
        List({once, twice});

        Convert();

        Mtl* madeTwice = multi->GetSubMtl(0);
        ASSERT_TRUE(IsVrn3Named(madeTwice, "twice")) << row.name;
        EXPECT_EQ(multi->GetSubMtl(3), madeTwice) << row.name;
        EXPECT_EQ(multi->GetSubMtl(1), nullptr) << row.name;
        EXPECT_TRUE(IsVrn3Named(multi->GetSubMtl(2), "once")) << row.name;
        EXPECT_EQ(multi->GetSubMtl(4), other) << row.name;
        std::vector<std::string> records = Records();
        // Three SubMtlRestore records: slots 0 and 3 for twice and slot 2 for once. Slot 4 is not
        // listed and slot 1 is empty, so neither adds a record.
        EXPECT_EQ(std::count(records.begin(), records.end(), "SubMtlRestore"), 3) << row.name;

        ASSERT_TRUE(theHold.Undo()) << row.name;
        EXPECT_EQ(multi->GetSubMtl(0), twice) << row.name;
        EXPECT_EQ(multi->GetSubMtl(2), once) << row.name;
        EXPECT_EQ(multi->GetSubMtl(3), twice) << row.name;
        ASSERT_TRUE(theHold.Redo()) << row.name;
        EXPECT_EQ(multi->GetSubMtl(3), madeTwice) << row.name;
    }
}

TEST_F(ConvertMtlListCoreTest, TargetsNoLongerInUseAreSkipped) {
    StdMtl* used = Scene::Standard("used");
    StdMtl* dropped = Scene::Standard("dropped");
    Scene::Node(used);
    INode* gone = Scene::Node(dropped);
    List({used, dropped});
    // The node lets go of dropped after it was listed, so at Convert time it is listed but used
    // nowhere.
    gone->SetMtl(nullptr);

    Convert();

    // Two entries give 50 and then 100 percent; the skipped target still moves the bar.
    EXPECT_EQ(StandIn::ProgressUpdates(), (std::vector<int>{50, 100}));
    EXPECT_TRUE(list.empty());
    // One Reference change for the used node, and the skipped target records nothing. No editor
    // slot record appears, and this test puts nothing in a slot.
    EXPECT_EQ(Records(), (std::vector<std::string>{"Reference change", "MtlConveterRestore"}));
}

TEST_F(ConvertMtlListCoreTest, DeletedTargetIsSkippedAndStaysInTheSavedList) {
    StdMtl* m1 = Scene::Standard("one");
    StdMtl* m2 = Scene::Standard("two");
    INode* n1 = Scene::Node(m1);
    Scene::Node(m2);
    List({m1, m2});
    // The user deletes it, like every edit of the scene, within an undo step.
    theHold.Begin();
    m2->DeleteThis();
    theHold.Accept("Delete");

    Convert();

    EXPECT_TRUE(IsVrn3Named(n1->GetMtl(), "one"));
    EXPECT_EQ(StandIn::ProgressUpdates(), (std::vector<int>{50, 100}));
    // This undoes only the conversion step and leaves the Delete step in place.
    ASSERT_TRUE(theHold.Undo());
    // Both entries come back: the first with its live material, the second still marked as
    // deleted.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].LiveMtl(), m1);
    EXPECT_TRUE(list[1].MtlDeleted());
}

TEST_F(ConvertMtlListCoreTest, CancelAfterTheFirstOfThreeTargets) {
    StdMtl* m1 = Scene::Standard("one");
    StdMtl* m2 = Scene::Standard("two");
    StdMtl* m3 = Scene::Standard("three");
    INode* n1 = Scene::Node(m1);
    INode* n2 = Scene::Node(m2);
    INode* n3 = Scene::Node(m3);
    List({m1, m2, m3});
    // The bar reports a cancel after its first update, so only the first of three targets
    // converts.
    StandIn::CancelProgressAfterUpdates(1);

    Convert();

    EXPECT_TRUE(IsVrn3Named(n1->GetMtl(), "one"));
    EXPECT_EQ(n2->GetMtl(), m2);
    EXPECT_EQ(n3->GetMtl(), m3);
    // Even after a cancel the whole list is emptied, and Undo brings back all three entries, not
    // only the one converted.
    EXPECT_TRUE(list.empty());
    // One of three shows as 33, and no later update is made.
    EXPECT_EQ(StandIn::ProgressUpdates(), std::vector<int>{33});
    EXPECT_FALSE(StandIn::ProgressRunning());
    EXPECT_STREQ(theHold.UndoStepName(0).data(), "Varnel 3 Convert");
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(ListNames(), Names({m1, m2, m3}));
}

TEST_F(ConvertMtlListCoreTest, NewMaterialPutNowhereIsDeleted) {
    // A material listed twice: by its second entry the first one's result has
    // taken its place everywhere, so the second new material is used nowhere.
    // Both runs must leave as many new objects as a run with one entry.
    struct Row {
        const char* name;
        std::function<Mtl*(const char*)> make;
        bool sharesMap;
    } rows[] = {
        {"Standard material", [](const char* name) { return Scene::Standard(name); }, false},
        {"Varnel 2 material: the deleted twin shared its converted map",
         [](const char* name) {
             return WithReflection(Kind::Vrn2, name,
                                   Scene::Create<Vrn2ReflectionMap>(TEXMAP_CLASS_ID, "Chrome"));
         },
         true},
    };
    for (const Row& row : rows) {
        Mtl* once = row.make("once");
        Mtl* twice = row.make("twice");
        Scene::Node(once);
        INode* node = Scene::Node(twice);

        // Run with the single material once, this measures how many objects one conversion leaves
        // behind for this row's kind of material.
        List({once});
        int before = StandIn::LiveTargetCount();
        Convert();
        const int madeByOne = StandIn::LiveTargetCount() - before;

        // The first Convert emptied the list, so this gives exactly two entries for the same
        // material. The object count must equal madeByOne: for N objects made by one run, N again
        // and not N plus a second material.
        List({twice, twice});
        before = StandIn::LiveTargetCount();
        Convert();
        EXPECT_EQ(StandIn::LiveTargetCount() - before, madeByOne) << row.name;

        Mtl* made = node->GetMtl();
        ASSERT_TRUE(IsVrn3Named(made, "twice")) << row.name;
        // In the Vrn2 row, the surviving material must still hold a converted reflection map after
        // its deleted twin converted the same source first.
        if (row.sharesMap) {
            Texmap* map = made->GetSubTexmap(VRN3_MTL_SLOT_REFLECTION);
            ASSERT_NE(map, nullptr) << row.name;
            EXPECT_EQ(map->ClassID(), Vrn3ReflectionMap::CLASS_ID) << row.name;
        }
        // Two entries give 50 and 100 even though the second changed nothing.
        EXPECT_EQ(StandIn::ProgressUpdates(), (std::vector<int>{50, 100})) << row.name;
        std::vector<std::string> records = Records();
        // One Reference change for the one node; the second entry adds none.
        EXPECT_EQ(std::count(records.begin(), records.end(), "Reference change"), 1) << row.name;

        ASSERT_TRUE(theHold.Undo()) << row.name;
        EXPECT_EQ(node->GetMtl(), twice) << row.name;
        // Undo brings back both duplicate entries, in order.
        EXPECT_EQ(ListNames(), Names({twice, twice})) << row.name;
        ASSERT_TRUE(theHold.Redo()) << row.name;
        EXPECT_EQ(node->GetMtl(), made) << row.name;
        EXPECT_TRUE(list.empty()) << row.name;
    }
}

TEST_F(ConvertMtlListCoreTest, ClearingOutsideAHoldLeavesNoRecord) {
    List({Scene::Standard("target")});
    // No theHold.Begin is open, so ClearMtlList empties the list and calls the callback but leaves
    // no undo step.
    ClearMtlList(&list, [this] { ++listChanges; });
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(listChanges, 1);
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
}

TEST_F(ConvertMtlListCoreTest, SharedVarnel2ReflectionMapBecomesOneSharedVarnel3Map) {
    struct Row {
        const char* name;
        Kind kind;
        ConvertOptionFlags flags;
    } rows[] = {
        {"two Varnel 2 materials", Kind::Vrn2, DEFAULT_FLAGS},
        {"two Blinn Standard materials", Kind::Blinn, DEFAULT_FLAGS},
        {"option off: the Varnel 2 map stays", Kind::Vrn2, DEFAULT_FLAGS & ~0x10000000u},
    };
    for (const Row& row : rows) {
        // Each row creates one Vrn2ReflectionMap that both targets share.
        auto* chrome = Scene::Create<Vrn2ReflectionMap>(TEXMAP_CLASS_ID, "Chrome");
        Mtl* a = WithReflection(row.kind, "a", chrome);
        Mtl* b = WithReflection(row.kind, "b", chrome);
        INode* na = Scene::Node(a);
        INode* nb = Scene::Node(b);
        List({a, b});

        Convert(row.flags);

        ASSERT_TRUE(IsVrn3Named(na->GetMtl(), "a")) << row.name;
        ASSERT_TRUE(IsVrn3Named(nb->GetMtl(), "b")) << row.name;
        Texmap* ma = na->GetMtl()->GetSubTexmap(VRN3_MTL_SLOT_REFLECTION);
        Texmap* mb = nb->GetMtl()->GetSubTexmap(VRN3_MTL_SLOT_REFLECTION);
        ASSERT_NE(ma, nullptr) << row.name;
        // Both new materials must point at one map: a shared source gives one shared result, not
        // two copies.
        EXPECT_EQ(ma, mb) << row.name;
        // With the bit the third row clears, the map is converted and keeps its name. Without it,
        // the original map stays in place.
        if (row.flags & 0x10000000u) {
            EXPECT_EQ(ma->ClassID(), Vrn3ReflectionMap::CLASS_ID) << row.name;
            EXPECT_STREQ(ma->GetName().data(), "Chrome") << row.name;
        } else {
            EXPECT_EQ(ma, chrome) << row.name;
        }
    }
}

TEST_F(ConvertMtlListCoreTest, UndoBringsBackTheVarnel2MapReplacedInsideTheTarget) {
    auto* chrome = Scene::Create<Vrn2ReflectionMap>(TEXMAP_CLASS_ID, "Chrome");
    StdMtl* target = static_cast<StdMtl*>(WithReflection(Kind::Blinn, "target", chrome));
    INode* node = Scene::Node(target);
    List({target});

    Convert();
    Mtl* made = node->GetMtl();
    ASSERT_TRUE(IsVrn3Named(made, "target"));
    // The conversion also changed the source Standard material: its ID_RL slot now holds the
    // converted map.
    Texmap* converted = target->GetSubTexmap(ID_RL);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->ClassID(), Vrn3ReflectionMap::CLASS_ID);
    std::vector<std::string> records = Records();
    ASSERT_FALSE(records.empty());
    // The step begins with that change to the source.
    EXPECT_EQ(records.front(), "SubTexmapRestore");

    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(node->GetMtl(), target);
    // The original map must still be live after Undo, so it can go back into the slot.
    ASSERT_TRUE(StandIn::IsLive(chrome));
    EXPECT_EQ(target->GetSubTexmap(ID_RL), chrome);

    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(node->GetMtl(), made);
    // Redo puts back the same converted object, not a new one.
    EXPECT_EQ(target->GetSubTexmap(ID_RL), converted);
}

TEST_F(ConvertMtlListCoreTest, Varnel2TargetGetsItsZonesAndStrokes) {
    auto* m = Scene::Create<Vrn2Mtl>(MATERIAL_CLASS_ID, "toon");
    for (int z = 0; z < Vrn2Mtl::NUM_ZONES; ++z) {
        // Zone blocks have IDs from 2 up. Zone z gets 25z and 25(z+1) in parameters 0 and 1, so
        // zone 1 gets 25 and 50.
        IParamBlock2* zone = m->GetParamBlockByID(static_cast<BlockID>(z + 2));
        zone->SetValue(0, 0, 25.0f * z);
        zone->SetValue(1, 0, 25.0f * (z + 1));
    }
    // One stroke at StrokeRef(0, 0).
    m->ReplaceReference(Vrn2Mtl::StrokeRef(0, 0),
                        Scene::Create<Vrn2Stroke>(TEXMAP_CLASS_ID, "ink"));
    INode* node = Scene::Node(m);
    List({m});

    Convert();

    Mtl* made = node->GetMtl();
    ASSERT_TRUE(IsVrn3Named(made, "toon"));
    ASSERT_EQ(GetMtlZoneCount(made), 4);
    ReferenceTarget* zone = GetMtlZone(made, 0);
    // Zone 0 of the new material must carry at least one stroke, of class Vrn3Stroke.
    ASSERT_GE(GetZoneStrokeCount(zone), 1);
    ReferenceTarget* stroke = GetZoneStroke(zone, 0);
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->ClassID(), Vrn3Stroke::CLASS_ID);
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(node->GetMtl(), m);
    EXPECT_EQ(ListNames(), Names({m}));
    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(node->GetMtl(), made);
}

}  // namespace
