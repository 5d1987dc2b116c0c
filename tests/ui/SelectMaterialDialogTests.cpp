// The material selection dialog through its real template and dialog
// procedure: rows, selection, display checks, sort and mode, results, layout.
#include <functional>
#include <string>
#include <vector>

#include "AnsiText.h"
#include "DialogDriver.h"
#include "HostTest.h"
#include "ListBoxRows.h"
#include "MultiMtl.h"
#include "PanelHelpers.h"
#include "SceneBuilder.h"
#include "SelectMaterialDialog.h"
#include "StdMtl.h"
#include "resource.h"

namespace {

// Rows(list) gives the list box's row texts in this form, so every expectation below is written as
// Lines and compared whole, in row order.
typedef std::vector<std::string> Lines;
using ListBoxRows::Rows;

// A callback whose settings a test chooses; it keeps what the dialog hands it.
class TestCallback : public SelectMaterialDialogCallback {
public:
    // The title and the OK button's text are fixed so that the opening test can find them on the
    // dialog's caption and its IDOK button.
    const char* GetTitle() override { return "Pick"; }
    const char* GetOkText() override { return "Take"; }
    // The settings come straight from the public fields below. A test sets those fields before
    // Run, and the dialog reads them as it opens.
    int GetFlatList() override { return flatList; }
    int GetSortByType() override { return sortByType; }
    BitArray GetDisplayFlags() override { return displayFlags; }
    // With no saved rectangle the dialog is centred over the host's main window. With one, it
    // opens at exactly that rectangle, as OpensWhereTheCallbackSaysOrOverTheHost checks.
    const RECT* GetSavedRect() override { return hasRect ? &rect : nullptr; }
    int GetNumDisplayChecks() override { return numChecks; }
    // Index 0 is captioned "Even" and every other index "Odd". Only the first numChecks boxes are
    // expected to be visible, so in practice only indices 0 and 1 are asked for.
    const char* GetDisplayCheckText(int i) override { return i == 0 ? "Even" : "Odd"; }
    // Without a shown function every material is offered (1). With one, the test decides from the
    // current display flags, as HidingThroughADisplayCheckDeselects does with flags[0] and
    // flags[1].
    int IsItemShown(Mtl* parent, Mtl* mtl, BitArray& flags) override {
        return shown ? shown(parent, mtl, flags) : 1;
    }
    // Each call replaces the earlier result rather than appending to it, so a loop of runs sees
    // only the latest one. resultCalls is never reset here; tests reset it themselves before
    // counting.
    void SetResult(Tab<Mtl*>& mtls) override {
        ++resultCalls;
        result.clear();
        for (int i = 0; i < mtls.Count(); ++i) result.push_back(mtls[i]);
    }
    // Counted rather than flagged so a test can prove the dialog reports its closing exactly once,
    // whether it ends by OK, Cancel, the close box or Escape.
    void OnDialogClosed() override { ++closed; }

    // 1 opens the flat list. 0 opens the subtree display, with IDC_CHK_DISPLAY_SUBTREE checked.
    int flatList = 1;
    int sortByType = 0;
    // One bit per display check box. Setting bit 1 makes IDC_CHK_DISPLAY2 open checked, as the
    // opening test expects.
    BitArray displayFlags = BitArray(NUM_DISPLAY_CHECKS);
    bool hasRect = false;
    RECT rect = {};
    int numChecks = 0;
    // Left empty, IsItemShown answers 1 for every material.
    std::function<int(Mtl*, Mtl*, BitArray&)> shown;
    int resultCalls = 0;
    std::vector<Mtl*> result;
    int closed = 0;
};

// The dialog with its protected state open to the tests.
class OpenDialog : public SelectMaterialDialog {
public:
    using SelectMaterialDialog::flatList;
    using SelectMaterialDialog::minHeight;
    using SelectMaterialDialog::minWidth;
    using SelectMaterialDialog::SelectMaterialDialog;
};

// Row text is the name, two spaces, then the material's type in parentheses.
std::string Std(const char* name) { return std::string(name) + "  ( Standard )"; }
std::string Multi(const char* name) { return std::string(name) + "  ( Multi/Sub-Object )"; }
// Rows marks a selected row with a trailing " *", so Sel turns an expected row into its selected
// form.
std::string Sel(const std::string& row) { return row + " *"; }

class SelectMaterialDialogTest : public HostTest {
protected:
    // hInstance is pointed at this executable's module before each test, the module the dialog's
    // template is loaded from here.
    void SetUp() override {
        HostTest::SetUp();
        hInstance = GetModuleHandleA(nullptr);
    }

    // Gathers the scene and the editor, runs the dialog and hands it to step
    // once it is up; answers the dialog's end code.
    INT_PTR Run(const std::function<void(HWND dlg, HWND list)>& step) {
        // The scene's materials are gathered before the editor's, and both before DoModal. The
        // step passed to driver.Then runs once the dialog is up. Every step in this file ends by
        // closing the dialog, which lets DoModal return its end code.
        OpenDialog dialog(&cb);
        dialog.AddSceneMaterials();
        dialog.AddMtlEditorMaterials();
        DialogDriver driver;
        driver.Then([&](HWND dlg) { step(dlg, GetDlgItem(dlg, IDC_MTL_LIST)); });
        return dialog.DoModal();
    }

    static void Click(HWND dlg, int id) { DialogDriver::Click(dlg, id); }
    static bool Checked(HWND dlg, int id) { return IsDlgButtonChecked(dlg, id) == BST_CHECKED; }
    static RECT WindowRect(HWND w) {
        RECT r = {};
        GetWindowRect(w, &r);
        return r;
    }
    // A control's rectangle in its dialog's client coordinates.
    static RECT ClientRectOf(HWND dlg, int id) {
        RECT r = WindowRect(GetDlgItem(dlg, id));
        MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // A Standard material "shared" under two multi-materials "one" and "two",
    // each shown by a node.
    struct SharedSub {
        StdMtl* shared;
        MultiMtl* one;
        MultiMtl* two;
    };
    // Only the two multi-materials get nodes here. A test that also wants "shared" as a top-level
    // row gives it a node of its own.
    static SharedSub SharedUnderTwo() {
        SharedSub s = {Scene::Standard("shared"), Scene::Multi(1, "one"), Scene::Multi(1, "two")};
        s.one->SetSubMtl(0, s.shared);
        s.two->SetSubMtl(0, s.shared);
        Scene::Node(s.one);
        Scene::Node(s.two);
        return s;
    }

    TestCallback cb;
};

TEST_F(SelectMaterialDialogTest, OpensWithTheCallbacksTextsAndSettings) {
    Scene::Node(Scene::Standard("b"));
    Scene::Node(Scene::Standard("a"));
    cb.numChecks = 2;
    // With two checks and bit 1 set, box 2 opens checked, box 1 unchecked, and boxes 3 to 5 are
    // hidden.
    cb.displayFlags.Set(1);
    INT_PTR end = Run([&](HWND dlg, HWND list) {
        EXPECT_EQ(DialogDriver::Text(dlg), "Pick");
        EXPECT_EQ(DialogDriver::ItemText(dlg, IDOK), "Take");
        EXPECT_EQ(DialogDriver::ItemText(dlg, IDC_CHK_DISPLAY1), "Even");
        EXPECT_EQ(DialogDriver::ItemText(dlg, IDC_CHK_DISPLAY2), "Odd");
        // clang-format off
        struct Row { int id; bool visible; bool checked; } rows[] = {
            {IDC_CHK_DISPLAY1, true,  false},
            {IDC_CHK_DISPLAY2, true,  true},
            {IDC_CHK_DISPLAY3, false, false},
            {IDC_CHK_DISPLAY4, false, false},
            {IDC_CHK_DISPLAY5, false, false},
        };
        // clang-format on
        for (const Row& r : rows) {
            // Visibility is read from the WS_VISIBLE style bit, which holds whether or not the
            // dialog is painted yet.
            LONG style = GetWindowLongA(GetDlgItem(dlg, r.id), GWL_STYLE);
            EXPECT_EQ((style & WS_VISIBLE) != 0, r.visible) << r.id;
            EXPECT_EQ(Checked(dlg, r.id), r.checked) << r.id;
        }
        EXPECT_TRUE(Checked(dlg, IDC_RADIO_ALPHABETICAL));
        EXPECT_FALSE(Checked(dlg, IDC_RADIO_BY_TYPE));
        EXPECT_FALSE(Checked(dlg, IDC_CHK_DISPLAY_SUBTREE));
        // The nodes were added as b then a, yet the rows come out a then b: sortByType is 0, so
        // the list opens alphabetical.
        EXPECT_EQ(Rows(list), Lines({Std("a"), Std("b")}));
        EXPECT_EQ(GetFocus(), list);

        // The caption icon is the host main window's small icon.
        HWND host = GetCOREInterface()->GetMAXHWnd();
        // Both the small and the big caption icon are expected to be the host class's small icon,
        // and that icon must not be null.
        LRESULT hostIcon = static_cast<LRESULT>(GetClassLongPtrA(host, GCLP_HICONSM));
        EXPECT_NE(hostIcon, 0);
        EXPECT_EQ(SendMessageA(dlg, WM_GETICON, ICON_SMALL, 0), hostIcon);
        EXPECT_EQ(SendMessageA(dlg, WM_GETICON, ICON_BIG, 0), hostIcon);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(end, IDOK);
    EXPECT_EQ(cb.closed, 1);
}

// "a" is both a sub-material of "m" and on its own node, yet the flat list shows it once. Row 0's
// item data is a ListItemData record whose material is a.
TEST_F(SelectMaterialDialogTest, FlatRowsCarryTheirRecords) {
    StdMtl* a = Scene::Standard("a");
    MultiMtl* multi = Scene::Multi(1, "m");
    multi->SetSubMtl(0, a);
    Scene::Node(multi);
    Scene::Node(a);
    Run([&](HWND dlg, HWND list) {
        EXPECT_EQ(Rows(list), Lines({Std("a"), Multi("m")})) << "one row per material";
        auto* record = reinterpret_cast<SelectMaterialDialog::ListItemData*>(
            SendMessageA(list, LB_GETITEMDATA, 0, 0));
        EXPECT_EQ(record->GetMtl(), a);
        Click(dlg, IDCANCEL);
    });
}

// Depth counts from 1 at the top level, and each level below adds four spaces. Here top is depth
// 1, mid 2, low 3 and leaf 4. "a side" comes before "mid" because the children are sorted
// alphabetically too.
TEST_F(SelectMaterialDialogTest, SubtreeRowsAreIndentedByDepth) {
    // Four levels: three below the top-level material.
    MultiMtl* top = Scene::Multi(2, "top");
    MultiMtl* mid = Scene::Multi(1, "mid");
    MultiMtl* low = Scene::Multi(1, "low");
    low->SetSubMtl(0, Scene::Standard("leaf"));
    mid->SetSubMtl(0, low);
    top->SetSubMtl(0, mid);
    top->SetSubMtl(1, Scene::Standard("a side"));
    Scene::Node(top);
    cb.flatList = 0;
    Run([&](HWND dlg, HWND list) {
        EXPECT_TRUE(Checked(dlg, IDC_CHK_DISPLAY_SUBTREE));
        EXPECT_EQ(Rows(list), Lines({Multi("top"), "    " + Std("a side"), "    " + Multi("mid"),
                                     "        " + Multi("low"), "            " + Std("leaf")}));
        auto* node =
            reinterpret_cast<SelectMaterialDialog::Item*>(SendMessageA(list, LB_GETITEMDATA, 4, 0));
        EXPECT_EQ(node->Depth(), 4);
        EXPECT_EQ(node->data->GetMtl()->GetName(), "leaf");
        Click(dlg, IDCANCEL);
    });
}

// 70 multi-materials plus the leaf give 71 rows. Row 63 has depth 64, so 63 × 4 = 252 spaces plus
// "lev" make 255 characters. The leaf's 70 × 4 = 280 spaces are cut to 255, so a row keeps at most
// 255 characters.
TEST_F(SelectMaterialDialogTest, LongRowsAreCutToTheRowBuffer) {
    // A chain deep enough that the indentation alone fills the row.
    std::vector<MultiMtl*> chain;
    for (int i = 0; i < 70; ++i) chain.push_back(Scene::Multi(1, "level"));
    for (int i = 0; i + 1 < 70; ++i) chain[i]->SetSubMtl(0, chain[i + 1]);
    std::string longName(300, 'x');
    chain.back()->SetSubMtl(0, Scene::Standard(longName.c_str()));
    Scene::Node(chain.front());
    cb.flatList = 0;
    Run([&](HWND dlg, HWND list) {
        Lines rows = Rows(list);
        ASSERT_EQ(rows.size(), 71u);
        EXPECT_EQ(rows[63], std::string(252, ' ') + "lev");
        EXPECT_EQ(rows[70], std::string(255, ' '));
        Click(dlg, IDCANCEL);
    });
}

TEST_F(SelectMaterialDialogTest, SubtreeRowsAreCutBetweenCharacters) {
    // Below a top-level material a row has 251 bytes left for the name after
    // its indentation: 125 pairs and one lead byte of code page 932.
    std::string name;
    // 300 bytes in all, more than the 251 a depth-2 row has room for after its four spaces.
    for (int i = 0; i < 150; ++i) name += "\x82\xa0";  // "あ" in code page 932
    MultiMtl* top = Scene::Multi(1, "top");
    top->SetSubMtl(0, Scene::Standard(name.c_str()));
    Scene::Node(top);
    cb.flatList = 0;
    struct Row {
        const char* name;
        unsigned codePage;
        size_t kept;
    } rows[] = {
        {"Japanese: the lead byte without its trail byte is left out", 932, 250},
        {"Western: every byte is a character", 1252, 251},
    };
    // Row 1 is the name under the four-space indent. Under 932 the odd 251st byte is a lead byte,
    // so it is dropped and 250 bytes stay. Under 1252 all 251 bytes stay.
    for (const Row& row : rows) {
        SetAnsiCodePage(row.codePage);
        Run([&](HWND dlg, HWND list) {
            Lines shown = Rows(list);
            EXPECT_EQ(shown.size(), 2u) << row.name;
            if (shown.size() == 2) {
                EXPECT_EQ(shown[1], "    " + name.substr(0, row.kept)) << row.name;
            }
            Click(dlg, IDCANCEL);
        });
    }
    // The loop leaves code page 1252 in force, so the override is cleared here before the next
    // test.
    SetAnsiCodePage(0);
}

// The nodes are added c, a, d, b, but the result comes back a, b, c, d: the flat alphabetical sort
// reorders the table that the result is read from.
TEST_F(SelectMaterialDialogTest, AllNoneInvertAndTheResultInTableOrder) {
    for (const char* name : {"c", "a", "d", "b"}) Scene::Node(Scene::Standard(name));
    struct Row {
        const char* name;
        std::vector<int> clicks;
        Lines expected;
    } rows[] = {
        {"all", {IDC_SELECT_ALL}, {"a", "b", "c", "d"}},
        {"none after all", {IDC_SELECT_ALL, IDC_SELECT_NONE}, {}},
        {"invert of none", {IDC_SELECT_INVERT}, {"a", "b", "c", "d"}},
        {"invert twice", {IDC_SELECT_INVERT, IDC_SELECT_INVERT}, {}},
    };
    for (const Row& row : rows) {
        // Reset for each row so the check below proves one SetResult per OK, even when nothing is
        // selected and the result is empty.
        cb.resultCalls = 0;
        INT_PTR end = Run([&](HWND dlg, HWND) {
            for (int id : row.clicks) Click(dlg, id);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(end, IDOK) << row.name;
        EXPECT_EQ(cb.resultCalls, 1) << row.name;
        Lines names;
        for (Mtl* m : cb.result) names.push_back(m->GetName().data());
        EXPECT_EQ(names, row.expected) << row.name;
    }
}

TEST_F(SelectMaterialDialogTest, InvertOneRowOfTheFlatList) {
    StdMtl* a = Scene::Standard("a");
    StdMtl* b = Scene::Standard("b");
    Scene::Node(b);
    Scene::Node(a);
    Run([&](HWND dlg, HWND list) {
        // Clicking row 1 selects b only. Invert then flips every row, leaving only a selected, and
        // only a is returned.
        ListBoxRows::Click(list, 1, true);
        EXPECT_EQ(Rows(list), Lines({Std("a"), Sel(Std("b"))}));
        Click(dlg, IDC_SELECT_INVERT);
        EXPECT_EQ(Rows(list), Lines({Sel(Std("a")), Std("b")}));
        Click(dlg, IDOK);
    });
    EXPECT_EQ(cb.result, (std::vector<Mtl*>{a}));
}

TEST_F(SelectMaterialDialogTest, EveryRowOfAMaterialFollowsTheCaretRow) {
    // "shared" shows on three rows: at top level and under two parents.
    SharedSub scene = SharedUnderTwo();
    Scene::Node(scene.shared);
    cb.flatList = 0;
    Run([&](HWND dlg, HWND list) {
        const std::string sub = "    " + Std("shared");
        Lines none = {Multi("one"), sub, Std("shared"), Multi("two"), sub};
        ASSERT_EQ(Rows(list), none);

        // Clicking any one of shared's three rows selects all three. Selecting "one" afterwards
        // adds just that row.
        ListBoxRows::Click(list, 4, true);
        EXPECT_EQ(Rows(list),
                  Lines({Multi("one"), Sel(sub), Sel(Std("shared")), Multi("two"), Sel(sub)}));
        ListBoxRows::Click(list, 0, true);
        EXPECT_EQ(Rows(list),
                  Lines({Sel(Multi("one")), Sel(sub), Sel(Std("shared")), Multi("two"), Sel(sub)}));
        // Deselecting any one row of it deselects all three.
        ListBoxRows::Click(list, 2, true);
        EXPECT_EQ(Rows(list), Lines({Sel(Multi("one")), sub, Std("shared"), Multi("two"), sub}));
        Click(dlg, IDOK);
    });
    EXPECT_EQ(cb.result, (std::vector<Mtl*>{scene.one}));
}

TEST_F(SelectMaterialDialogTest, InvertInTheSubtreeLeavesTheRowsAsTheyAre) {
    // Invert flips every row and does not make the rows of one material agree
    // again. Selecting a row moves the caret to it, so the caret ends on the
    // last row that became selected: OK returns the materials with a selected row.
    SharedSub scene = SharedUnderTwo();
    cb.flatList = 0;
    Run([&](HWND dlg, HWND list) {
        const std::string sub = "    " + Std("shared");
        // Clicking row 3 selects both shared rows (1 and 3). Row 0 adds "one", and clicking row 1
        // then deselects both shared rows again.
        ListBoxRows::Click(list, 3, true);
        ListBoxRows::Click(list, 0, true);
        ASSERT_EQ(Rows(list), Lines({Sel(Multi("one")), Sel(sub), Multi("two"), Sel(sub)}));
        ListBoxRows::Click(list, 1, true);
        ASSERT_EQ(Rows(list), Lines({Sel(Multi("one")), sub, Multi("two"), sub}));
        Click(dlg, IDC_SELECT_INVERT);
        EXPECT_EQ(Rows(list), Lines({Multi("one"), Sel(sub), Sel(Multi("two")), Sel(sub)}));
        // None then Invert selects every row, so OK returns all three materials. The subtree
        // display keeps the table in gathering order: one, shared, two.
        Click(dlg, IDC_SELECT_NONE);
        Click(dlg, IDC_SELECT_INVERT);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(cb.result, (std::vector<Mtl*>{scene.one, scene.shared, scene.two}));
}

TEST_F(SelectMaterialDialogTest, HidingThroughADisplayCheckDeselects) {
    StdMtl* even = Scene::Standard("even");
    StdMtl* odd = Scene::Standard("odd");
    Scene::Node(even);
    Scene::Node(odd);
    cb.numChecks = 2;
    cb.displayFlags.SetAll();
    // "even" is shown only while flag 0 is set and "odd" only while flag 1 is set. Both flags
    // start set, so both rows appear.
    cb.shown = [&](Mtl*, Mtl* m, BitArray& flags) { return m == even ? flags[0] : flags[1]; };
    Run([&](HWND dlg, HWND list) {
        Click(dlg, IDC_SELECT_ALL);
        ASSERT_EQ(Rows(list), Lines({Sel(Std("even")), Sel(Std("odd"))}));
        Click(dlg, IDC_CHK_DISPLAY2);
        EXPECT_EQ(Rows(list), Lines({Sel(Std("even"))}));
        Click(dlg, IDC_CHK_DISPLAY2);
        EXPECT_EQ(Rows(list), Lines({Sel(Std("even")), Std("odd")}))
            << "a material hidden while selected comes back unselected";
        Click(dlg, IDOK);
    });
    EXPECT_EQ(cb.result, (std::vector<Mtl*>{even}));
}

// "a" has no node of its own, so the subtree display shows it only under "z multi", indented. Its
// selection survives every switch of display and order.
TEST_F(SelectMaterialDialogTest, SwitchingModesAndOrdersKeepsTheSelection) {
    StdMtl* a = Scene::Standard("a");
    MultiMtl* multi = Scene::Multi(1, "z multi");
    multi->SetSubMtl(0, a);
    Scene::Node(multi);
    Scene::Node(Scene::Standard("b"));
    Run([&](HWND dlg, HWND list) {
        ListBoxRows::Click(list, 0, true);
        ASSERT_EQ(Rows(list), Lines({Sel(Std("a")), Std("b"), Multi("z multi")}));
        Click(dlg, IDC_CHK_DISPLAY_SUBTREE);
        EXPECT_EQ(Rows(list), Lines({Std("b"), Multi("z multi"), Sel("    " + Std("a"))}));
        Click(dlg, IDC_RADIO_BY_TYPE);
        EXPECT_TRUE(Checked(dlg, IDC_RADIO_BY_TYPE));
        // By type puts the multi-material before the Standards. In the subtree display "a" stays
        // under its parent.
        EXPECT_EQ(Rows(list), Lines({Multi("z multi"), Sel("    " + Std("a")), Std("b")}));
        Click(dlg, IDC_CHK_DISPLAY_SUBTREE);
        EXPECT_EQ(Rows(list), Lines({Multi("z multi"), Sel(Std("a")), Std("b")}));
        Click(dlg, IDC_RADIO_ALPHABETICAL);
        EXPECT_EQ(Rows(list), Lines({Sel(Std("a")), Std("b"), Multi("z multi")}));
        Click(dlg, IDOK);
    });
    EXPECT_EQ(cb.result, (std::vector<Mtl*>{a}));
}

TEST_F(SelectMaterialDialogTest, ResultFollowsTheLastFlatSort) {
    // The flat sort permutes the table; the subtree sort leaves it alone.
    StdMtl* a = Scene::Standard("a");
    // A multi-material with no sub-materials, so "b" is a single row in both displays.
    MultiMtl* b = Scene::Multi(0, "b");
    StdMtl* c = Scene::Standard("c");
    for (Mtl* m : std::vector<Mtl*>{c, a, b}) Scene::Node(m);
    struct Row {
        const char* name;
        int flat;
        std::vector<int> clicks;
        std::vector<Mtl*> expected;
    } rows[] = {
        {"flat alphabetical", 1, {}, {a, b, c}},
        {"flat by type", 1, {IDC_RADIO_BY_TYPE}, {b, a, c}},
        {"subtree only: gathering order", 0, {}, {c, a, b}},
        {"by type, then subtree", 1, {IDC_RADIO_BY_TYPE, IDC_CHK_DISPLAY_SUBTREE}, {b, a, c}},
    };
    for (const Row& row : rows) {
        cb.flatList = row.flat;
        Run([&](HWND dlg, HWND) {
            for (int id : row.clicks) Click(dlg, id);
            Click(dlg, IDC_SELECT_ALL);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(cb.result, row.expected) << row.name;
    }
}

TEST_F(SelectMaterialDialogTest, CancelAndTheCloseBoxHandNothing) {
    Scene::Node(Scene::Standard("a"));
    struct Row {
        const char* name;
        std::function<void(HWND)> close;
    } rows[] = {
        {"Cancel", [](HWND dlg) { Click(dlg, IDCANCEL); }},
        {"close box", [](HWND dlg) { SendMessageA(dlg, WM_CLOSE, 0, 0); }},
        {"Escape", [](HWND dlg) { DialogDriver::PressKey(dlg, VK_ESCAPE); }},
    };
    // resultCalls starts at 0 with the fixture and SetResult is never called on these paths, so
    // only closed needs resetting for each row.
    for (const Row& row : rows) {
        cb.closed = 0;
        INT_PTR end = Run([&](HWND dlg, HWND) {
            Click(dlg, IDC_SELECT_ALL);
            row.close(dlg);
        });
        EXPECT_EQ(end, IDCANCEL) << row.name;
        EXPECT_EQ(cb.resultCalls, 0) << row.name;
        EXPECT_EQ(cb.closed, 1) << row.name;
    }
}

TEST_F(SelectMaterialDialogTest, ResizingGrowsOnlyTheList) {
    Run([&](HWND dlg, HWND) {
        // Checked before and after the resize: the list, the subtree check, the sort group, a
        // radio, a select button, the last display check, OK and Cancel.
        const int ids[] = {IDC_MTL_LIST,   IDC_CHK_DISPLAY_SUBTREE, IDC_GRP_SORT, IDC_RADIO_BY_TYPE,
                           IDC_SELECT_ALL, IDC_CHK_DISPLAY5,        IDOK,         IDCANCEL};
        // At the template size every control is where the template puts it:
        // x, y, width and height in dialog units, each converted on its own.
        // clang-format off
        struct Place { int id; RECT units; } places[] = {
            {IDC_MTL_LIST,            {7, 7, 126, 245}},
            {IDC_CHK_DISPLAY_SUBTREE, {6, 258, 67, 10}},
            {IDC_SELECT_ALL,          {153, 91, 59, 13}},
            {IDC_CHK_DISPLAY5,        {141, 233, 82, 10}},
            {IDOK,                    {138, 258, 40, 13}},
        };
        // clang-format on
        for (Place& p : places) {
            // The RECT holds x, y, width and height, so after MapDialogRect its right and bottom
            // are a width and a height in pixels.
            MapDialogRect(dlg, &p.units);
            RECT r = ClientRectOf(dlg, p.id);
            EXPECT_EQ(r.left, p.units.left) << p.id;
            EXPECT_EQ(r.top, p.units.top) << p.id;
            EXPECT_EQ(r.right - r.left, p.units.right) << p.id;
            EXPECT_EQ(r.bottom - r.top, p.units.bottom) << p.id;
        }

        std::vector<RECT> before;
        for (int id : ids) before.push_back(ClientRectOf(dlg, id));
        RECT w = WindowRect(dlg);
        // Growing by 40 × 30 pixels: the list takes all of it. The subtree check moves down by 30,
        // OK and Cancel move by 40 and 30, and every other control moves right by 40 without
        // changing size.
        const int dw = 40, dh = 30;
        SetWindowPos(dlg, nullptr, 0, 0, w.right - w.left + dw, w.bottom - w.top + dh,
                     SWP_NOMOVE | SWP_NOZORDER);
        for (size_t i = 0; i < before.size(); ++i) {
            RECT b = before[i], a = ClientRectOf(dlg, ids[i]);
            // clang-format off
            int dx = 0, dy = 0, grow_w = 0, grow_h = 0;
            switch (ids[i]) {
                case IDC_MTL_LIST:            grow_w = dw; grow_h = dh; break;
                case IDC_CHK_DISPLAY_SUBTREE: dy = dh; break;
                case IDOK: case IDCANCEL:     dx = dw; dy = dh; break;
                default:                      dx = dw; break;
            }
            // clang-format on
            EXPECT_EQ(a.left - b.left, dx) << ids[i];
            EXPECT_EQ(a.top - b.top, dy) << ids[i];
            EXPECT_EQ((a.right - a.left) - (b.right - b.left), grow_w) << ids[i];
            EXPECT_EQ((a.bottom - a.top) - (b.bottom - b.top), grow_h) << ids[i];
        }

        // Nothing below the template size.
        SetWindowPos(dlg, nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER);
        RECT small = WindowRect(dlg);
        EXPECT_EQ(small.right - small.left, w.right - w.left);
        EXPECT_EQ(small.bottom - small.top, w.bottom - w.top);
        MINMAXINFO info = {};
        SendMessageA(dlg, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.ptMinTrackSize.x, w.right - w.left);
        EXPECT_EQ(info.ptMinTrackSize.y, w.bottom - w.top);
        Click(dlg, IDCANCEL);
    });
}

TEST_F(SelectMaterialDialogTest, OpensWhereTheCallbackSaysOrOverTheHost) {
    HWND host = GetCOREInterface()->GetMAXHWnd();
    RECT h = WindowRect(host);
    Run([&](HWND dlg, HWND) {
        RECT w = WindowRect(dlg);
        // With no saved rectangle, the dialog's centre matches the host window's centre to within
        // one pixel, and the host owns the dialog.
        EXPECT_NEAR((w.left + w.right) / 2, (h.left + h.right) / 2, 1);
        EXPECT_NEAR((w.top + w.bottom) / 2, (h.top + h.bottom) / 2, 1);
        EXPECT_EQ(GetWindow(dlg, GW_OWNER), host);
        // Recorded during the first run while hasRect is still false, so that run opened without
        // it. It becomes the saved rectangle for the second run.
        cb.rect = w;
        Click(dlg, IDCANCEL);
    });
    cb.hasRect = true;
    cb.rect.left += 30;
    cb.rect.top += 20;
    // Left moves by 30 and right by 90, so the window is 60 pixels wider. It is also 50 pixels
    // taller.
    cb.rect.right += 90;
    cb.rect.bottom += 70;
    Run([&](HWND dlg, HWND) {
        RECT w = WindowRect(dlg);
        EXPECT_EQ(w.left, cb.rect.left);
        EXPECT_EQ(w.top, cb.rect.top);
        EXPECT_EQ(w.right, cb.rect.right);
        EXPECT_EQ(w.bottom, cb.rect.bottom);
        // The controls follow the saved size at once.
        RECT ok = ClientRectOf(dlg, IDOK);
        RECT client = {};
        GetClientRect(dlg, &client);
        // Cancel's template x is 182 dialog units. After mapping, it sits 60 pixels further right,
        // the width the saved rectangle added, which shows the layout followed the saved size as
        // soon as the dialog opened.
        RECT units = {182, 258, 40, 13};
        MapDialogRect(dlg, &units);
        RECT cancel = ClientRectOf(dlg, IDCANCEL);
        EXPECT_EQ(cancel.left, units.left + 60);
        EXPECT_LT(ok.right, client.right);
        Click(dlg, IDCANCEL);
    });
}

}  // namespace
