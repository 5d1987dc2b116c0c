// The material converter's Add and Delete buttons: their dialogs, run for
// real over a converter's target list and a scene.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "BigMtlScene.h"
#include "DialogDriver.h"
#include "HostTest.h"
#include "ListBoxRows.h"
#include "MtlConvertDlgCB.h"
#include "MtlListButtons.h"
#include "MultiMtl.h"
#include "PanelHelpers.h"
#include "SceneBuilder.h"
#include "StdCompatibleMtl.h"
#include "StdMtl.h"
#include "Vrn3MtlConverter.h"
#include "resource.h"

namespace {

// Row texts or target names, always compared as whole vectors, so order counts.
typedef std::vector<std::string> Lines;
using ListBoxRows::Rows;

// Row text the dialogs show for a Standard material: Std("a") gives "a  ( Standard )", with two
// spaces before the bracket.
std::string Std(const char* name) { return std::string(name) + "  ( Standard )"; }

// Turns a counter difference into seconds by dividing by the counter's frequency: 3,000,000 ticks
// at 10,000,000 per second give 0.3 s.
double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(f.QuadPart);
}

// theMtlConverter is shared by every test, so TearDown closes its panel if a press opened it and
// empties its target list; otherwise one test's targets and rows would carry into the next.
class MtlListButtonsTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Points hInstance at this executable's module.
        hInstance = GetModuleHandleA(nullptr);
        // Released before each test as well as after, so every test starts from the dialogs'
        // defaults and no remembered settings or rectangle.
        ReleaseMtlDlgCBs();
    }
    void TearDown() override {
        // Press opens the panel only when needed, so it may not be open here.
        if (theMtlConverter.hPanel) theMtlConverter.EndEditParams(ip, nullptr);
        theMtlConverter.targetList.clear();
        ReleaseMtlDlgCBs();
        HostTest::TearDown();
    }

    enum Button { ADD, DELETE_ };
    // Presses a button of the open converter panel's list; step acts on its
    // dialog. Answers how often the list box was refreshed.
    int Press(Button button, const std::function<void(HWND dlg, HWND list)>& step) {
        // Opened once per test and then reused, so every refresh rebuilds the same list box that
        // PanelRows reads.
        if (!theMtlConverter.hPanel) theMtlConverter.BeginEditParams(ip, nullptr);
        int refreshed = 0;
        // Stands in for the panel's refresh: it counts the calls and rebuilds the panel's list
        // from targetList. Tests expect one call after OK and none after Cancel.
        auto refresh = [&] {
            ++refreshed;
            theMtlConverter.RefreshList(theMtlConverter.hPanel);
        };
        // The step is queued before the call that shows the dialog; the call returns once the step
        // has closed it with OK or Cancel.
        DialogDriver driver;
        driver.Then([&](HWND dlg) { step(dlg, GetDlgItem(dlg, IDC_MTL_LIST)); });
        if (button == ADD)
            AddTargetMtls(theMtlConverter.targetList, refresh);
        else
            DeleteTargetMtls(theMtlConverter.targetList, refresh);
        return refreshed;
    }
    // Selects the rows of these texts and presses OK.
    static void Choose(HWND dlg, HWND list, const Lines& rows) {
        // A text that has no row fails the expectation and is skipped, so index -1 never reaches
        // Click.
        for (const std::string& r : rows) {
            int i = ListBoxRows::Find(list, r);
            EXPECT_GE(i, 0) << r;
            if (i >= 0) ListBoxRows::Click(list, i, true);
        }
        DialogDriver::Click(dlg, IDOK);
    }
    static Lines Targets() {
        Lines names;
        // Names in targetList order, which is how the tests tell the table's order from the order
        // of the clicks.
        for (const MtlConvData& d : theMtlConverter.targetList) names.push_back(d.name.data());
        return names;
    }
    // The panel's own target list, as filled by the last refresh.
    static Lines PanelRows() { return Rows(GetDlgItem(theMtlConverter.hPanel, IDC_TARGET_LIST)); }
    static bool Checked(HWND dlg, int id) { return IsDlgButtonChecked(dlg, id) == BST_CHECKED; }
};

// Defaults of a first Add: only Scene is ticked, the list is flat and alphabetical, and a material
// used only in an editor slot shows once Material Editor is ticked.
TEST_F(MtlListButtonsTest, FirstAddIsFlatAlphabeticalWithOnlyTheScene) {
    Scene::Node(Scene::Standard("b in scene"));
    Scene::Node(Scene::Standard("a in scene"));
    Scene::Slot(0, Scene::Standard("editor only"));
    int refreshed = Press(ADD, [](HWND dlg, HWND list) {
        EXPECT_EQ(DialogDriver::Text(dlg), "Add Materials");
        EXPECT_EQ(DialogDriver::ItemText(dlg, IDC_CHK_DISPLAY1), "Scene");
        EXPECT_EQ(DialogDriver::ItemText(dlg, IDC_CHK_DISPLAY2), "Material Editor");
        EXPECT_FALSE(GetWindowLongA(GetDlgItem(dlg, IDC_CHK_DISPLAY3), GWL_STYLE) & WS_VISIBLE);
        EXPECT_TRUE(Checked(dlg, IDC_CHK_DISPLAY1));
        EXPECT_FALSE(Checked(dlg, IDC_CHK_DISPLAY2));
        EXPECT_FALSE(Checked(dlg, IDC_CHK_DISPLAY_SUBTREE));
        EXPECT_TRUE(Checked(dlg, IDC_RADIO_ALPHABETICAL));
        // Alphabetical although "b in scene" was placed on a node first.
        EXPECT_EQ(Rows(list), Lines({Std("a in scene"), Std("b in scene")}));
        DialogDriver::Click(dlg, IDC_CHK_DISPLAY2);
        EXPECT_EQ(Rows(list), Lines({Std("a in scene"), Std("b in scene"), Std("editor only")}));
        // Chosen in reverse order, yet added below in the dialog's row order.
        Choose(dlg, list, {Std("editor only"), Std("a in scene")});
    });
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(Targets(), Lines({"a in scene", "editor only"})) << "in the table's order";
    EXPECT_EQ(PanelRows(), Lines({Std("a in scene"), Std("editor only")}));
}

// Add never offers a material already in the target list; Delete offers exactly the targets; once
// "a" is deleted, Add offers it again.
TEST_F(MtlListButtonsTest, TargetsAreNotOfferedAgainUntilDeleted) {
    StdMtl* a = Scene::Standard("a");
    Scene::Node(a);
    Scene::Node(Scene::Standard("b"));
    // Adds "a", so the next Add shows only "b".
    Press(ADD, [](HWND dlg, HWND list) { Choose(dlg, list, {Std("a")}); });
    ASSERT_EQ(Targets(), Lines({"a"}));
    Press(ADD, [](HWND dlg, HWND list) {
        EXPECT_EQ(Rows(list), Lines({Std("b")}));
        DialogDriver::Click(dlg, IDCANCEL);
    });
    Press(DELETE_, [](HWND dlg, HWND list) {
        EXPECT_EQ(DialogDriver::Text(dlg), "Delete Materials");
        EXPECT_EQ(Rows(list), Lines({Std("a")}));
        Choose(dlg, list, {Std("a")});
    });
    EXPECT_TRUE(Targets().empty());
    EXPECT_TRUE(PanelRows().empty());
    Press(ADD, [](HWND dlg, HWND list) {
        EXPECT_EQ(Rows(list), Lines({Std("a"), Std("b")}));
        DialogDriver::Click(dlg, IDCANCEL);
    });
}

// Varnel 3 materials and multi-materials are never rows, and neither is the Standard base of v3,
// while the Standard, Standard-compatible and Varnel 2 materials inside the multi are.
TEST_F(MtlListButtonsTest, OnlyConvertibleMaterialsAreOffered) {
    Mtl* vrn3 = Scene::Vrn3("v3");  // its base material is a Standard sub-material
    Mtl* vrn2 = Scene::Vrn2("v2");
    MultiMtl* multi = Scene::Multi(3, "multi");
    multi->SetSubMtl(0, Scene::Standard("inside"));
    multi->SetSubMtl(1, Scene::Vrn3("v3 inside"));
    multi->SetSubMtl(2, Scene::StdCompatible("compatible"));
    for (Mtl* m : std::vector<Mtl*>{vrn3, vrn2, multi}) Scene::Node(m);
    Press(ADD, [](HWND dlg, HWND list) {
        // Flat and alphabetical: sub-materials are listed like the top-level materials.
        EXPECT_EQ(Rows(list), Lines({"compatible  ( Standard-Compatible Material )", Std("inside"),
                                     "v2  ( Varnel 2 Material )"}));
        // In the subtree display a sub-material is indented by four spaces under its hidden
        // parent.
        DialogDriver::Click(dlg, IDC_CHK_DISPLAY_SUBTREE);
        // The multi-material's row is absent; its sub-materials keep their place.
        EXPECT_EQ(Rows(list), Lines({"    compatible  ( Standard-Compatible Material )",
                                     "    " + Std("inside"), "v2  ( Varnel 2 Material )"}));
        DialogDriver::Click(dlg, IDCANCEL);
    });
}

// Calls the two dialogs' accept callbacks directly: SELECT_ACCEPT lists a material, SELECT_HIDE
// leaves it out, and SELECT_SKIP is given for any material under a Varnel 2 or Varnel 3 parent, by
// both dialogs.
TEST_F(MtlListButtonsTest, WhatEachDialogAccepts) {
    StdMtl* target = Scene::Standard("target");
    StdMtl* other = Scene::Standard("other");
    Mtl* vrn2 = Scene::Vrn2();
    Mtl* vrn3 = Scene::Vrn3();
    Mtl* multi = Scene::Multi(0);
    Mtl* compatible = Scene::StdCompatible();
    for (Mtl* m : std::vector<Mtl*>{target, other, vrn2, vrn3, multi, compatible}) Scene::Node(m);
    // The one target; Add hides it and Delete accepts only it.
    MtlConvList list = {MtlConvData(target)};
    MtlConvertSelMtlDlgCB* add = &TheAddMtlDlgCB();
    MtlConvertSelMtlDlgCB* del = &TheDelMtlDlgCB();
    // Both callbacks get the same local list, so a material is in exactly one of the two dialogs
    // or in neither.
    add->Attach(nullptr, &list);
    del->Attach(nullptr, &list);
    // A null parent: the material of a node and of an editor slot.
    // clang-format off
    struct Row { const char* name; Mtl* parent; Mtl* mtl; int add; int del; } rows[] = {
        {"Standard",                  nullptr, other,      SELECT_ACCEPT, SELECT_HIDE},
        {"a target",                  nullptr, target,     SELECT_HIDE,   SELECT_ACCEPT},
        {"Varnel 2",                  nullptr, vrn2,       SELECT_ACCEPT, SELECT_HIDE},
        {"standard-compatible",       nullptr, compatible, SELECT_ACCEPT, SELECT_HIDE},
        {"Varnel 3",                  nullptr, vrn3,       SELECT_HIDE,   SELECT_HIDE},
        {"multi",                     nullptr, multi,      SELECT_HIDE,   SELECT_HIDE},
        {"Standard in a multi",       multi,   other,      SELECT_ACCEPT, SELECT_HIDE},
        {"a target in a multi",       multi,   target,     SELECT_HIDE,   SELECT_ACCEPT},
        {"Standard in a Varnel 2",    vrn2,    other,      SELECT_SKIP,   SELECT_SKIP},
        {"a target in a Varnel 3",    vrn3,    target,     SELECT_SKIP,   SELECT_SKIP},
    };
    // clang-format on
    INode* node = Scene::Node(nullptr);
    // A row with a parent is asked as a sub-material; one without is asked both as a node's and as
    // an editor slot's material, and both answers must match.
    for (const Row& r : rows) {
        if (r.parent) {
            EXPECT_EQ(add->AcceptSubMtl(r.parent, r.mtl, 0), r.add) << r.name;
            EXPECT_EQ(del->AcceptSubMtl(r.parent, r.mtl, 0), r.del) << r.name;
        } else {
            EXPECT_EQ(add->AcceptNodeMtl(node, r.mtl), r.add) << r.name;
            EXPECT_EQ(add->AcceptMtlEditorMtl(r.mtl, 0), r.add) << r.name;
            EXPECT_EQ(del->AcceptNodeMtl(node, r.mtl), r.del) << r.name;
            EXPECT_EQ(del->AcceptMtlEditorMtl(r.mtl, 0), r.del) << r.name;
        }
    }
    // Detached before list, a local, goes out of scope.
    add->Detach();
    del->Detach();
}

// Delete sorts its targets by where they are used: Scene covers nodes, including a sub-material of
// a node's multi-material; Material Editor covers slots; with both unticked only the targets used
// nowhere are shown.
TEST_F(MtlListButtonsTest, DeleteListsTargetsBySceneEditorOrNowhere) {
    StdMtl* onNode = Scene::Standard("on node");
    StdMtl* asSub = Scene::Standard("as sub");
    StdMtl* inSlot = Scene::Standard("in slot");
    StdMtl* nowhere = Scene::Standard("nowhere");
    MultiMtl* multi = Scene::Multi(1, "multi");
    multi->SetSubMtl(0, asSub);
    Scene::Node(onNode);
    Scene::Node(multi);
    Scene::Slot(0, inSlot);
    // Pushed in the order nowhere, in slot, as sub, on node; after "nowhere" is deleted the others
    // keep this order.
    for (Mtl* m : std::vector<Mtl*>{nowhere, inSlot, asSub, onNode})
        theMtlConverter.targetList.push_back(MtlConvData(m));
    Press(DELETE_, [](HWND dlg, HWND list) {
        EXPECT_EQ(Rows(list), Lines({Std("as sub"), Std("on node")})) << "Scene";
        DialogDriver::Click(dlg, IDC_CHK_DISPLAY2);
        EXPECT_EQ(Rows(list), Lines({Std("as sub"), Std("in slot"), Std("on node")}))
            << "Scene and Material Editor";
        // Unticks Scene, leaving only Material Editor.
        DialogDriver::Click(dlg, IDC_CHK_DISPLAY1);
        EXPECT_EQ(Rows(list), Lines({Std("in slot")})) << "Material Editor";
        // Unticks Material Editor too: no box is ticked.
        DialogDriver::Click(dlg, IDC_CHK_DISPLAY2);
        EXPECT_EQ(Rows(list), Lines({Std("nowhere")})) << "neither: the orphans";
        Choose(dlg, list, {Std("nowhere")});
    });
    EXPECT_EQ(Targets(), Lines({"in slot", "as sub", "on node"}));
}

// With targetList holding a, b, a, b, choosing "a" and "b" removes only entries 0 and 1, leaving
// the later a and b.
TEST_F(MtlListButtonsTest, DeleteTakesTheFirstEntryOfEachChosenMaterial) {
    StdMtl* a = Scene::Standard("a");
    StdMtl* b = Scene::Standard("b");
    Scene::Node(a);
    Scene::Node(b);
    for (Mtl* m : std::vector<Mtl*>{a, b, a, b})
        theMtlConverter.targetList.push_back(MtlConvData(m));
    // Marks the second "a" so the check below can tell which "a" remains.
    theMtlConverter.targetList[2].fullName = "second a";
    Press(DELETE_, [](HWND dlg, HWND list) { Choose(dlg, list, {Std("a"), Std("b")}); });
    ASSERT_EQ(Targets(), Lines({"a", "b"}));
    // Entry 0 is the former entry 2, so the first "a" was the one removed.
    EXPECT_EQ(theMtlConverter.targetList[0].fullName, "second a");
}

// A target whose material was deleted is never listed by Delete; here it is the first entry, ahead
// of the one that is shown.
TEST_F(MtlListButtonsTest, ADeletedTargetIsNeverTouched) {
    StdMtl* kept = Scene::Standard("kept");
    StdMtl* gone = Scene::Standard("gone");
    theMtlConverter.targetList.push_back(MtlConvData(gone));
    theMtlConverter.targetList.push_back(MtlConvData(kept));
    // The user deletes it, like every edit of the scene, within an undo step.
    theHold.Begin();
    gone->DeleteThis();
    theHold.Accept("Delete");
    // A BitArray of NUM_DISPLAY_CHECKS bits with none set: no display box ticked, so Delete opens
    // on the targets used nowhere, where "kept" is.
    BitArray none(NUM_DISPLAY_CHECKS);
    // Set before the press so the Delete dialog opens with these flags.
    TheDelMtlDlgCB().displayFlags = none;
    Press(DELETE_, [](HWND dlg, HWND list) {
        EXPECT_EQ(Rows(list), Lines({Std("kept")}));
        Choose(dlg, list, {Std("kept")});
    });
    EXPECT_TRUE(PanelRows().empty()) << "the refresh drops the deleted entry";
    // Both entries are gone: "kept" by choice and "gone" without ever being shown.
    EXPECT_TRUE(theMtlConverter.targetList.empty());
}

// OK with nothing selected adds no target but still calls the refresh once.
TEST_F(MtlListButtonsTest, OkWithoutSelectionAddsNothingButRefreshes) {
    Scene::Node(Scene::Standard("a"));
    int refreshed = Press(ADD, [](HWND dlg, HWND) { DialogDriver::Click(dlg, IDOK); });
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(Targets().empty());
}

// Each button keeps its own display settings, even after Cancel, while both dialogs share one
// rectangle: Delete opens where Add was closed, and Add reopens where Delete was closed.
TEST_F(MtlListButtonsTest, SettingsAreRememberedPerButtonAndTheRectangleIsShared) {
    StdMtl* a = Scene::Standard("a");
    Scene::Node(a);
    theMtlConverter.targetList.push_back(MtlConvData(a));
    // Where the Add dialog was left; Delete must open there.
    RECT moved = {};
    // Cancel still remembers what was chosen in the dialog.
    int refreshed = Press(ADD, [&](HWND dlg, HWND) {
        DialogDriver::Click(dlg, IDC_CHK_DISPLAY_SUBTREE);
        DialogDriver::Click(dlg, IDC_RADIO_BY_TYPE);
        DialogDriver::Click(dlg, IDC_CHK_DISPLAY2);
        DialogDriver::Click(dlg, IDC_CHK_DISPLAY1);
        SetWindowPos(dlg, nullptr, 40, 30, 600, 700, SWP_NOZORDER);
        GetWindowRect(dlg, &moved);
        DialogDriver::Click(dlg, IDCANCEL);
    });
    // Cancel never refreshes, and the target list stays as it was.
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(Targets(), Lines({"a"}));
    Press(DELETE_, [&](HWND dlg, HWND) {
        EXPECT_FALSE(Checked(dlg, IDC_CHK_DISPLAY_SUBTREE)) << "Delete keeps its own settings";
        EXPECT_TRUE(Checked(dlg, IDC_RADIO_ALPHABETICAL));
        EXPECT_TRUE(Checked(dlg, IDC_CHK_DISPLAY1));
        RECT r = {};
        GetWindowRect(dlg, &r);
        EXPECT_EQ(r.left, moved.left);
        EXPECT_EQ(r.top, moved.top);
        EXPECT_EQ(r.right, moved.right);
        EXPECT_EQ(r.bottom, moved.bottom);
        // Moved again, so the next Add must open at this new rectangle and not at its own old one.
        SetWindowPos(dlg, nullptr, 10, 20, 500, 600, SWP_NOZORDER);
        GetWindowRect(dlg, &moved);
        DialogDriver::Click(dlg, IDCANCEL);
    });
    Press(ADD, [&](HWND dlg, HWND) {
        EXPECT_TRUE(Checked(dlg, IDC_CHK_DISPLAY_SUBTREE));
        EXPECT_TRUE(Checked(dlg, IDC_RADIO_BY_TYPE));
        EXPECT_FALSE(Checked(dlg, IDC_CHK_DISPLAY1));
        EXPECT_TRUE(Checked(dlg, IDC_CHK_DISPLAY2));
        RECT r = {};
        GetWindowRect(dlg, &r);
        EXPECT_EQ(r.left, moved.left) << "where the Delete dialog was closed";
        EXPECT_EQ(r.bottom, moved.bottom);
        DialogDriver::Click(dlg, IDCANCEL);
    });
}

// How long the Add dialog takes to open on a production-sized scene
// (gathering, sorting and filling the list) and to switch to the subtree
// display. The figures are printed for people; only what the dialog shows is
// checked, never the time.
TEST_F(MtlListButtonsTest, AddOnAProductionSizedScene) {
    // A generated scene whose counts (nodes, materials, multiMtls, sharedPerMulti) give the
    // expected row numbers.
    BigMtlScene scene = BuildBigMtlScene();
    MtlConvList targets;
    LARGE_INTEGER start, open, switchStart, switchEnd;
    int flatRows = 0, subtreeRows = 0;
    // Queued before AddTargetMtls, which shows the dialog.
    DialogDriver driver;
    driver.Then([&](HWND dlg) {
        // Taken on the step's first line, so start to open covers gathering, sorting and filling
        // the list, plus creating the dialog.
        QueryPerformanceCounter(&open);
        HWND list = GetDlgItem(dlg, IDC_MTL_LIST);
        flatRows = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        QueryPerformanceCounter(&switchStart);
        DialogDriver::Click(dlg, IDC_CHK_DISPLAY_SUBTREE);
        QueryPerformanceCounter(&switchEnd);
        subtreeRows = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        DialogDriver::Click(dlg, IDCANCEL);
    });
    QueryPerformanceCounter(&start);
    // An empty target list, so nothing is hidden as already added.
    AddTargetMtls(targets, nullptr);

    // Every Standard material of the scene is offered once; the
    // multi-materials are hidden. In the subtree display the shared
    // sub-materials show under each of their parents.
    const int standards = scene.materials - scene.multiMtls;
    EXPECT_EQ(flatRows, standards);
    EXPECT_EQ(subtreeRows, standards + scene.sharedPerMulti * scene.multiMtls);
    std::printf("scene: %d nodes, %d materials\n", scene.nodes, scene.materials);
    std::printf("opening the Add dialog (gather, sort, fill %d rows): %.3f s\n", flatRows,
                Seconds(start, open));
    std::printf("switching to the subtree display (%d rows): %.3f s\n", subtreeRows,
                Seconds(switchStart, switchEnd));
}

}  // namespace
