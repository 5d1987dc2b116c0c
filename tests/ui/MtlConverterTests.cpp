// The material converter's panel, convert command and undo, in the loaded
// module: through its real dialog procedure, the confirm dialog, the host's
// material browser and drag and drop.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ConvertOptions.h"
#include "CustCont.h"
#include "DialogDriver.h"
#include "InterfaceCalls.h"
#include "ListBoxRows.h"
#include "ModuleTest.h"
#include "MultiMtl.h"
#include "OutsideClassDesc.h"
#include "OutsideClasses.h"
#include "OutsideContract.h"
#include "SceneBuilder.h"
#include "StandIn.h"
#include "StdMtl.h"
#include "Vrn2Mtl.h"
#include "Vrn2ReflectionMap.h"
#include "Vrn2Stroke.h"
#include "Vrn3Mtl.h"
#include "Vrn3MtlConverter.h"
#include "Vrn3ParamIDs.h"
#include "Vrn3ReflectionMap.h"
#include "Vrn3Stroke.h"
#include "ZoneOps.h"
#include "resource.h"

namespace {

// The options of a fresh module, in the panel's order.
const std::pair<int, bool> DEFAULT_OPTIONS[] = {
    {IDC_CHK_SKIP_INVALID_ZONES, true},
    {IDC_CHK_SKIP_DISABLED_STROKES, true},
    {IDC_CHK_HIGHLIGHT_ADD, false},
    {IDC_RADIO_AUTO, true},
    {IDC_CHK_AUTO_MULTIPLY, true},
    {IDC_RADIO_REFER, false},
    {IDC_CHK_REFER_STROKES, false},
    {IDC_RADIO_INSTANCE, true},
    {IDC_RADIO_COPY, false},
    {IDC_CHK_FT_SPECULAR_ZONE, true},
    {IDC_CHK_IL_HIGHLIGHT_ZONE, true},
    {IDC_CHK_CONVERT_REFLECTION_MAPS, true},
};

// Fixture for the material converter of the loaded module; converter points at the module's
// utility object so tests can read and fill its state directly.
class MtlConverterTest : public ModuleTest {
protected:
    std::string Edition() const override { return VRN3_MODULE_EDITION; }

    void SetUp() override {
        ModuleTest::SetUp();
        // converter is taken only when a module loaded; otherwise it stays null.
        if (module) converter = static_cast<Vrn3MtlConverter*>(Utility(0));
    }

    HWND Open() {
        OpenUtility(0);
        // Returns the converter's own panel handle, the window its dialog procedure keeps.
        return converter->hPanel;
    }
    void Close() { CloseUtility(0); }
    // A new host run: the panel's saved options are back at their defaults.
    void ReloadModule() {
        // The converter is fetched again after the reload, since the old pointer belongs to the
        // unloaded module.
        Reload();
        converter = static_cast<Vrn3MtlConverter*>(Utility(0));
    }

    // Puts every option of panel back to what a fresh module shows, for the
    // next row of a table: the panel keeps its options while the module lives.
    static void SetDefaultOptions(HWND panel) {
        // BM_SETCHECK does not notify the panel, so a WM_COMMAND for the automatic radio follows,
        // letting the dialog procedure react to the mode just set.
        for (const auto& d : DEFAULT_OPTIONS)
            SendDlgItemMessageA(panel, d.first, BM_SETCHECK, d.second ? BST_CHECKED : BST_UNCHECKED,
                                0);
        SendMessageA(panel, WM_COMMAND, IDC_RADIO_AUTO, 0);
    }

    // Lists materials as the Add dialog does; an open panel shows them once
    // it is opened again.
    void List(std::initializer_list<Mtl*> mtls) {
        for (Mtl* m : mtls) converter->targetList.push_back(MtlConvData(m));
    }

    // Makes m the reference material the way a user does: m is dragged from
    // the last material-editor slot onto the reference button.
    void DropAsReference(HWND panel, Mtl* m) {
        // The last slot is used so that the reference does not take a slot the tests fill from
        // slot 0 up.
        Scene::Slot(NUM_MTL_SLOTS - 1, m);
        StandIn::DragAndDrop(StandIn::MtlSlotWindow(NUM_MTL_SLOTS - 1),
                             GetDlgItem(panel, IDC_REF_BUTTON));
    }

    static std::vector<std::string> ListBox(HWND panel) { return Items(panel, IDC_TARGET_LIST); }
    // The lines of list box id of dlg.
    static std::vector<std::string> Items(HWND dlg, int id) {
        std::vector<std::string> lines;
        // Each line is read into a 512-byte buffer.
        int n = static_cast<int>(SendDlgItemMessageA(dlg, id, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char buf[512] = {};
            SendDlgItemMessageA(dlg, id, LB_GETTEXT, static_cast<WPARAM>(i),
                                reinterpret_cast<LPARAM>(buf));
            lines.push_back(buf);
        }
        return lines;
    }
    static void Select(HWND dlg, int id, const std::string& line) {
        // A start index of -1 makes LB_FINDSTRINGEXACT search the whole list. If the line is
        // absent, LB_ERR (-1) is passed on to LB_SETCURSEL, which leaves nothing selected.
        LRESULT at = SendDlgItemMessageA(dlg, id, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(line.c_str()));
        EXPECT_NE(at, LB_ERR) << "no line \"" << line << "\"";
        SendDlgItemMessageA(dlg, id, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
    }
    static std::vector<std::string> Lines(std::initializer_list<Mtl*> mtls) {
        std::vector<std::string> lines;
        // The lines a list box shows for these materials, from GetFullName.
        for (Mtl* m : mtls) lines.push_back(m->GetFullName().data());
        return lines;
    }

    static void Click(HWND panel, int id) { SendMessageA(GetDlgItem(panel, id), BM_CLICK, 0, 0); }

    // Presses Add or Delete (id) on panel; step acts on the selection dialog
    // that opens, with the dialog's list box.
    static void PressListButton(HWND panel, int id,
                                const std::function<void(HWND dlg, HWND list)>& step) {
        // The driver has a single step and lives only for this call, so exactly one dialog is
        // expected and answered.
        DialogDriver driver;
        driver.Then([&](HWND dlg) { step(dlg, GetDlgItem(dlg, IDC_MTL_LIST)); });
        Click(panel, id);
        EXPECT_EQ(driver.DialogsSeen(), 1) << "button " << id;
    }
    // Clicks the rows of mtls in a selection dialog's list, then OK.
    static void ChooseAndOk(HWND dlg, HWND list, std::initializer_list<Mtl*> mtls) {
        for (const std::string& row : Lines(mtls)) {
            int i = ListBoxRows::Find(list, row);
            EXPECT_GE(i, 0) << "no row \"" << row << "\"";
            if (i >= 0) ListBoxRows::Click(list, i, true);
        }
        DialogDriver::Click(dlg, IDOK);
    }
    // The converter's targets as the panel lists them.
    std::vector<std::string> Targets() const {
        std::vector<std::string> lines;
        // Read from the converter's own list, not from the list box, so tests can tell the two
        // apart.
        for (const MtlConvData& d : converter->targetList) lines.push_back(d.fullName.data());
        return lines;
    }

    static bool Checked(HWND panel, int id) {
        return SendDlgItemMessageA(panel, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // The host's custom button keeps its enabled state itself.
    static bool Enabled(HWND panel, int id) {
        HWND control = GetDlgItem(panel, id);
        // A custom button keeps its enabled state itself, and its interface must be released after
        // each use; any other control answers through IsWindowEnabled.
        if (ICustButton* button = GetICustButton(control)) {
            bool enabled = button->IsEnabled() != 0;
            ReleaseICustButton(button);
            return enabled;
        }
        return IsWindowEnabled(control) != 0;
    }

    // Presses "Convert to Varnel 3" and answers the confirm dialog with button.
    void ConvertAnswering(HWND panel, int button) const {
        // The title comes from the module's string table, so the check holds in either edition.
        const std::string title = ModuleText(IDS_CONFIRM_TITLE);
        DialogDriver driver;
        driver.Then([button, &title](HWND dlg) {
            EXPECT_EQ(DialogDriver::Text(dlg), title);
            DialogDriver::Click(dlg, button);
        });
        Click(panel, IDC_CONVERT);
    }

    // The user deletes m: like every edit of the scene, within an undo step.
    static void UserDeletes(Mtl* m) {
        // Deleting inside Begin/Accept makes the deletion one undo step of its own, as a user edit
        // would be.
        theHold.Begin();
        m->DeleteThis();
        theHold.Accept("Delete");
    }

    // Three materials in slots 0..2 so that the editor walk reaches slot 3.
    void FillFirstSlots() {
        // With three fillers in slots 0 to 2, a target put in slot 3 is reached only after the
        // editor walk has passed three other materials.
        for (int i = 0; i < 3; ++i) Scene::Slot(i, Scene::Standard("filler"));
    }

    static bool IsVrn3Named(Mtl* m, const char* name) {
        // Null-safe: a missing material gives false instead of a crash.
        return m && m->ClassID() == VRN3_MTL_CLASS_ID && m->GetName() == name;
    }

    // A Varnel 2 material whose four zones take a quarter each, so that none
    // is empty.
    Vrn2Mtl* Vrn2Quarters(const char* name) {
        auto* m = Scene::Create<Vrn2Mtl>(MATERIAL_CLASS_ID, name);
        for (int z = 0; z < Vrn2Mtl::NUM_ZONES; ++z) {
            // The zone blocks have IDs 2 to 5. Parameters 0 and 1 get 25z and 25(z+1), so the
            // zones hold 0–25, 25–50, 50–75 and 75–100.
            IParamBlock2* zone = m->GetParamBlockByID(static_cast<BlockID>(z + 2));
            zone->SetValue(0, 0, 25.0f * z);
            zone->SetValue(1, 0, 25.0f * (z + 1));
        }
        return m;
    }

    enum class Kind { Vrn2, Blinn };
    // A target of the given kind with map as its reflection map.
    static Mtl* WithReflection(Kind kind, const char* name, Texmap* map) {
        if (kind == Kind::Vrn2) {
            auto* m = Scene::Create<Vrn2Mtl>(MATERIAL_CLASS_ID, name);
            // The last of its five map references is the reflection map.
            m->ReplaceReference(Vrn2Mtl::FIRST_MAP_REF + 4, map);
            return m;
        }
        StdMtl* m = Scene::Standard(name);
        // A Standard material takes the map in its ID_RL sub-texmap slot.
        m->SetSubTexmap(ID_RL, map);
        return m;
    }

    Vrn3MtlConverter* converter = nullptr;
};

TEST_F(MtlConverterTest, ConvertHandsTheCheckBoxesToTheConversion) {
    // What the option bits of a Standard material do shows on the new material.
    struct Row {
        const char* name;
        std::vector<int> clicks;
        int zoneBlend;
        int highlightBlend;
    } rows[] = {
        {"defaults: Multiply zones", {}, VRN3_ZONE_BLEND_MULTIPLY, 0},
        {"multiply off: the zones keep their default blend mode", {IDC_CHK_AUTO_MULTIPLY}, 0, 0},
        {"highlight add",
         {IDC_CHK_HIGHLIGHT_ADD},
         VRN3_ZONE_BLEND_MULTIPLY,
         VRN3_HIGHLIGHT_BLEND_ADD},
    };
    for (const Row& row : rows) {
        // Each row makes a fresh target on a fresh node, so rows do not see each other's results.
        StdMtl* m = Scene::Standard("target");
        INode* node = Scene::Node(m);
        List({m});
        HWND panel = Open();
        // Options persist while the module lives, so every row first puts them back to the
        // defaults before its own clicks.
        SetDefaultOptions(panel);
        for (int id : row.clicks) Click(panel, id);

        ConvertAnswering(panel, IDOK);

        Mtl* made = node->GetMtl();
        ASSERT_TRUE(IsVrn3Named(made, "target")) << row.name;
        // Four zones are asserted before the loop reads zones 0 to 3.
        ASSERT_EQ(GetMtlZoneCount(made), 4) << row.name;
        for (int i = 0; i < 4; ++i) {
            IParamBlock2* zone = GetZoneParams(GetMtlZone(made, i));
            ASSERT_NE(zone, nullptr) << row.name;
            EXPECT_EQ(zone->GetInt(VRN3_ZONE_BLEND_MODE), row.zoneBlend)
                << row.name << " zone " << i;
        }
        // The highlight blend is read from the new material's block 0.
        EXPECT_EQ(made->GetParamBlock(0)->GetInt(VRN3_MTL_HIGHLIGHT_BLEND), row.highlightBlend)
            << row.name;
        // Closed so that the next row's List is shown: List does not refill an open panel.
        Close();
    }
}

TEST_F(MtlConverterTest, EnablingRulesOfTheOptions) {
    HWND panel = Open();
    // The defaults: automatic mode, so the refer-only controls and the reference button are
    // greyed, and Convert and Delete are greyed while the list is empty.
    EXPECT_TRUE(Enabled(panel, IDC_CHK_AUTO_MULTIPLY));
    EXPECT_FALSE(Enabled(panel, IDC_CHK_REFER_STROKES));
    EXPECT_FALSE(Enabled(panel, IDC_RADIO_INSTANCE));
    EXPECT_FALSE(Enabled(panel, IDC_REF_BUTTON));
    // Both texts are the module's code's, the same in both editions.
    EXPECT_EQ(DialogDriver::ItemText(panel, IDC_REF_BUTTON), "None");
    EXPECT_EQ(DialogDriver::ItemText(panel, IDC_VERSION), "Version 0.86");
    EXPECT_FALSE(Enabled(panel, IDC_CONVERT));
    EXPECT_FALSE(Enabled(panel, IDC_DELETE));
    EXPECT_TRUE(Enabled(panel, IDC_ADD));

    // Refer mode greys the multiply box and enables the stroke box and the reference button; copy
    // and instance wait for the stroke box.
    Click(panel, IDC_RADIO_REFER);
    EXPECT_FALSE(Enabled(panel, IDC_CHK_AUTO_MULTIPLY));
    EXPECT_TRUE(Enabled(panel, IDC_CHK_REFER_STROKES));
    EXPECT_TRUE(Enabled(panel, IDC_REF_BUTTON));
    EXPECT_FALSE(Enabled(panel, IDC_RADIO_COPY));
    Click(panel, IDC_CHK_REFER_STROKES);
    EXPECT_TRUE(Enabled(panel, IDC_RADIO_INSTANCE));
    EXPECT_TRUE(Enabled(panel, IDC_RADIO_COPY));
    // Back to automatic, copy is greyed again, but the stroke box keeps its tick.
    Click(panel, IDC_RADIO_AUTO);
    EXPECT_FALSE(Enabled(panel, IDC_RADIO_COPY));
    EXPECT_TRUE(Checked(panel, IDC_CHK_REFER_STROKES));
}

TEST_F(MtlConverterTest, OptionStatesSurviveClosingAndReopening) {
    HWND panel = Open();
    Click(panel, IDC_RADIO_REFER);
    Click(panel, IDC_CHK_REFER_STROKES);
    Click(panel, IDC_RADIO_COPY);
    // Closing saves the panel's states and opening shows them again.
    Close();
    panel = Open();
    EXPECT_TRUE(Checked(panel, IDC_RADIO_REFER));
    EXPECT_FALSE(Checked(panel, IDC_RADIO_AUTO));
    EXPECT_TRUE(Checked(panel, IDC_RADIO_COPY));
    EXPECT_FALSE(Checked(panel, IDC_RADIO_INSTANCE));

    // Kept in the module only: loaded again, it starts from the defaults.
    ReloadModule();
    panel = Open();
    for (const auto& d : DEFAULT_OPTIONS) EXPECT_EQ(Checked(panel, d.first), d.second) << d.first;
}

TEST_F(MtlConverterTest, PageTheHostCannotMakeLeavesTheSavedOptions) {
    HWND panel = Open();
    Click(panel, IDC_CHK_HIGHLIGHT_ADD);
    Close();

    // Opening and closing while the host makes no page must not write the saved states; the
    // highlight tick set before must survive it.
    OpenAndCloseWithoutAPage(0);

    panel = Open();
    ASSERT_NE(panel, nullptr);
    for (const auto& d : DEFAULT_OPTIONS)
        EXPECT_EQ(Checked(panel, d.first), d.first == IDC_CHK_HIGHLIGHT_ADD ? true : d.second)
            << d.first;
}

TEST_F(MtlConverterTest, ReferenceButtonGreyedIgnoresClicks) {
    HWND panel = Open();
    DialogDriver driver;
    // The button is greyed in automatic mode, so the click opens no browser; the driver has no
    // steps and counts dialogs only.
    Click(panel, IDC_REF_BUTTON);
    EXPECT_EQ(driver.DialogsSeen(), 0);
}

TEST_F(MtlConverterTest, BrowserOffersExistingMaterialsOnly) {
    StdMtl* plain = Scene::Standard("plain");
    // The material gets a map so that the browser could show one; only materials are expected.
    plain->SetSubTexmap(ID_DI, Scene::Map("wood"));
    Scene::Node(plain);
    Mtl* toon = Scene::Vrn3("toon");
    Scene::Slot(0, toon);
    HWND panel = Open();
    Click(panel, IDC_RADIO_REFER);

    std::vector<std::string> offered;
    DialogDriver driver;
    driver.Then([&](HWND browser) {
        // The browser's list is read, then it is cancelled, so the reference is left untouched.
        offered = Items(browser, StandIn::MTL_BROWSER_LIST);
        DialogDriver::Click(browser, IDCANCEL);
    });
    Click(panel, IDC_REF_BUTTON);

    // No map, no class to make a new one of; the editor's material with its
    // base material below it.
    EXPECT_EQ(offered, Lines({plain, toon, toon->GetSubMtl(0)}));
}

TEST_F(MtlConverterTest, ReferencePickedInTheBrowser) {
    struct Row {
        const char* name;
        const char* choice;  // the browser line chosen; null: none, empty: cancel
        bool taken;
    } rows[] = {
        {"a Varnel 3 material becomes the reference", "toon", true},
        {"a Standard material is refused", "plain", false},
        {"OK with nothing chosen is refused", nullptr, false},
        {"cancel changes nothing", "", false},
    };
    for (const Row& row : rows) {
        StdMtl* plain = Scene::Standard("plain");
        Mtl* toon = Scene::Vrn3("toon");
        Mtl* before = Scene::Vrn3("before");
        Scene::Node(plain);
        Scene::Slot(0, toon);
        HWND panel = Open();
        Click(panel, IDC_RADIO_REFER);
        // before is made the reference first, so a refused or cancelled pick can be seen to leave
        // it in place.
        DropAsReference(panel, before);
        ASSERT_EQ(converter->refHolder.GetReference(0), before) << row.name;

        DialogDriver driver;
        std::string message;
        // A warning box is expected only when the pick is refused: a row that is not taken and not
        // cancelled. Of the four rows, the Standard material and OK with nothing chosen warn;
        // cancel and the Vrn3 material do not.
        bool refused = !row.taken && (!row.choice || *row.choice);
        driver.Then([&](HWND browser) {
            // An empty choice is the cancel row.
            if (row.choice && !*row.choice) {
                DialogDriver::Click(browser, IDCANCEL);
                return;
            }
            // A null choice selects nothing before OK.
            if (row.choice) {
                Mtl* chosen = std::string(row.choice) == "toon" ? toon : static_cast<Mtl*>(plain);
                Select(browser, StandIn::MTL_BROWSER_LIST, chosen->GetFullName().data());
            }
            DialogDriver::Click(browser, IDOK);
        });
        if (refused) {
            // The second step, for the warning box, is queued only when a refusal is expected; its
            // caption and message are joined for one comparison.
            driver.Then([&](HWND box) {
                message = DialogDriver::Text(box) + " | " + DialogDriver::MessageText(box);
                DialogDriver::Click(box, IDOK);
            });
        }
        Click(panel, IDC_REF_BUTTON);

        // The browser, plus the warning box when the pick is refused.
        EXPECT_EQ(driver.DialogsSeen(), refused ? 2 : 1) << row.name;
        if (refused) {
            EXPECT_EQ(message,
                      ModuleText(IDS_MTL_CONVERTER) + " | " + ModuleText(IDS_SELECT_VRN3_MTL))
                << row.name;
        }
        // Only the taken row changes the reference; every other row leaves before.
        EXPECT_EQ(converter->refHolder.GetReference(0), row.taken ? toon : before) << row.name;
        // The button shows the material's own name, not its full display text.
        EXPECT_EQ(DialogDriver::ItemText(panel, IDC_REF_BUTTON), row.taken ? "toon" : "before")
            << row.name;
        Close();
    }
}

TEST_F(MtlConverterTest, DragAndDropOfTheReferenceButton) {
    struct Row {
        const char* name;
        bool fromButton;  // else from a material-editor slot
        bool toButton;    // else onto an empty slot
        bool standardInSlot;
        const char* button;  // what the button reads afterwards
        bool slotGetsReference;
    } rows[] = {
        {"a Varnel 3 material from a slot is taken", false, true, false, "toon", false},
        {"a Standard material from a slot is refused", false, true, true, "before", false},
        {"from the button onto itself is refused", true, true, false, "before", false},
        {"from the button onto a slot hands over the reference", true, false, false, "before",
         true},
    };
    for (const Row& row : rows) {
        Mtl* before = Scene::Vrn3("before");
        Mtl* dragged =
            row.standardInSlot ? static_cast<Mtl*>(Scene::Standard("plain")) : Scene::Vrn3("toon");
        HWND panel = Open();
        Click(panel, IDC_RADIO_REFER);
        // before is the reference and dragged sits in slot 0, so every row drags between the same
        // two starting points.
        DropAsReference(panel, before);
        Scene::Slot(0, dragged);
        HWND button = GetDlgItem(panel, IDC_REF_BUTTON);
        HWND from = row.fromButton ? button : StandIn::MtlSlotWindow(0);
        HWND to = row.toButton ? button : StandIn::MtlSlotWindow(1);

        DialogDriver driver;  // a drag is no click: no browser opens
        StandIn::DragAndDrop(from, to);

        EXPECT_EQ(DialogDriver::ItemText(panel, IDC_REF_BUTTON), row.button) << row.name;
        // Slot 1 gets a material only in the row that drags from the button onto the slot, and
        // then it is the reference itself.
        EXPECT_EQ(ip->GetMtlSlot(1), row.slotGetsReference ? before : nullptr) << row.name;
        EXPECT_EQ(driver.DialogsSeen(), 0) << row.name;
        // Slot 1 is cleared for the next row.
        Scene::Slot(1, nullptr);
        Close();
    }
}

TEST_F(MtlConverterTest, NothingToDragWithoutAReference) {
    HWND panel = Open();
    Click(panel, IDC_RADIO_REFER);
    DialogDriver driver;
    // With no reference, dragging from the button onto a slot puts nothing into the slot and opens
    // no dialog.
    StandIn::DragAndDrop(GetDlgItem(panel, IDC_REF_BUTTON), StandIn::MtlSlotWindow(0));
    EXPECT_EQ(ip->GetMtlSlot(0), nullptr);
    EXPECT_EQ(driver.DialogsSeen(), 0);
}

TEST_F(MtlConverterTest, DroppedWhileAutomaticWaitsForReferMode) {
    HWND panel = Open();
    // Dropped while the button is greyed in automatic mode: the reference is still taken, the
    // button shows its name, and the mode stays automatic.
    DropAsReference(panel, Scene::Vrn3("toon"));
    EXPECT_FALSE(Enabled(panel, IDC_REF_BUTTON));
    EXPECT_TRUE(Checked(panel, IDC_RADIO_AUTO));
    EXPECT_EQ(DialogDriver::ItemText(panel, IDC_REF_BUTTON), "toon");
}

TEST_F(MtlConverterTest, ReferModeWithoutReferenceWarnsAndChangesNothing) {
    StdMtl* m = Scene::Standard("target");
    INode* node = Scene::Node(m);
    List({m});
    HWND panel = Open();
    Click(panel, IDC_RADIO_REFER);

    // Caption and text come from the module's strings, so the check holds in either edition.
    const std::string caption = ModuleText(IDS_MTL_CONVERTER);
    const std::string text = ModuleText(IDS_SELECT_REFERENCE_MTL);
    DialogDriver driver;
    driver.Then([&](HWND box) {
        EXPECT_EQ(DialogDriver::Text(box), caption);
        EXPECT_EQ(DialogDriver::MessageText(box), text);
        DialogDriver::Click(box, IDOK);
    });
    Click(panel, IDC_CONVERT);

    // The warning leaves the node's material, the undo history and the list box as they were.
    EXPECT_EQ(node->GetMtl(), m);
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
    EXPECT_EQ(ListBox(panel), Lines({m}));
}

TEST_F(MtlConverterTest, ReferModeWithAReferenceConverts) {
    StdMtl* m = Scene::Standard("target");
    INode* node = Scene::Node(m);
    Mtl* reference = Scene::Vrn3("reference");
    List({m});
    HWND panel = Open();
    Click(panel, IDC_RADIO_REFER);
    DropAsReference(panel, reference);
    EXPECT_EQ(DialogDriver::ItemText(panel, IDC_REF_BUTTON), "reference");

    ConvertAnswering(panel, IDOK);

    EXPECT_TRUE(IsVrn3Named(node->GetMtl(), "target"));
    // The reference stays for the next conversion.
    EXPECT_EQ(converter->refHolder.GetReference(0), reference);
}

TEST_F(MtlConverterTest, CancelInTheConfirmDialogChangesNothing) {
    StdMtl* m = Scene::Standard("target");
    INode* node = Scene::Node(m);
    List({m});
    HWND panel = Open();
    // The count of live objects before the conversion: cancelling must leave no new object alive.
    int live = StandIn::LiveTargetCount();

    ConvertAnswering(panel, IDCANCEL);

    EXPECT_EQ(node->GetMtl(), m);
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
    EXPECT_EQ(StandIn::LiveTargetCount(), live);
    EXPECT_EQ(ListBox(panel), Lines({m}));
    // Cancelling must also leave no progress bar running.
    EXPECT_FALSE(StandIn::ProgressRunning());
}

TEST_F(MtlConverterTest, ReplacesInSlotAndNodesAsOneUndoStep) {
    FillFirstSlots();
    StdMtl* m = Scene::Standard("target");
    Scene::Slot(3, m);
    INode* a = Scene::Node(m);
    INode* b = Scene::Node(m);
    List({m});
    HWND panel = Open();
    // The redraw count before converting; the conversion must redraw once only.
    int redraws = StandIn::CompleteRedrawCount();

    ConvertAnswering(panel, IDOK);

    Mtl* made = a->GetMtl();
    ASSERT_TRUE(IsVrn3Named(made, "target"));
    // The new material must have been updated at least once.
    EXPECT_GE(static_cast<Vrn3Mtl*>(made)->UpdateCount(), 1);
    EXPECT_EQ(b->GetMtl(), made);
    EXPECT_EQ(ip->GetMtlSlot(3), made);
    EXPECT_TRUE(converter->targetList.empty());
    EXPECT_TRUE(ListBox(panel).empty());
    EXPECT_FALSE(Enabled(panel, IDC_CONVERT));
    EXPECT_EQ(StandIn::CompleteRedrawCount(), redraws + 1);
    // One target gives a single progress update at 100.
    EXPECT_EQ(StandIn::ProgressUpdates(), std::vector<int>{100});
    EXPECT_FALSE(StandIn::ProgressRunning());

    ASSERT_EQ(theHold.NumUndoSteps(), 1);
    EXPECT_EQ(std::string(theHold.UndoStepName(0).data()), ModuleText(IDS_UNDO_CONVERT));
    std::vector<std::string> records;
    // One record for the editor slot, one reference change for each of the two nodes, and one for
    // the converter's list, in that order.
    for (const CStr& d : theHold.UndoStepDescriptions(0)) records.push_back(d.data());
    EXPECT_EQ(records, (std::vector<std::string>{"MtlEditorRestore", "Reference change",
                                                 "Reference change", "MtlConveterRestore"}));

    // Undo restores the slot, both nodes and the list, and Convert is enabled again since the list
    // is no longer empty.
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(ip->GetMtlSlot(3), m);
    EXPECT_EQ(a->GetMtl(), m);
    EXPECT_EQ(b->GetMtl(), m);
    EXPECT_EQ(ListBox(panel), Lines({m}));
    EXPECT_TRUE(Enabled(panel, IDC_CONVERT));

    // Redo replaces all three places again and empties the list.
    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(ip->GetMtlSlot(3), made);
    EXPECT_EQ(a->GetMtl(), made);
    EXPECT_EQ(b->GetMtl(), made);
    EXPECT_TRUE(ListBox(panel).empty());
}

TEST_F(MtlConverterTest, SubMaterialSlotsReplacedExceptInVarnel3Materials) {
    StdMtl* m = Scene::Standard("target");
    MultiMtl* multi = Scene::Multi(3, "multi");
    // The target sits in slot 2 of a multi material and in slot 0 of a Vrn3 material; only the
    // multi material's slot is replaced.
    multi->SetSubMtl(2, m);
    Mtl* vrn3 = Scene::Vrn3("existing");
    vrn3->SetSubMtl(0, m);
    Scene::Node(multi);
    Scene::Node(vrn3);
    List({m});
    HWND panel = Open();

    ConvertAnswering(panel, IDOK);

    ASSERT_TRUE(IsVrn3Named(multi->GetSubMtl(2), "target"));
    EXPECT_EQ(vrn3->GetSubMtl(0), m);
    std::vector<CStr> records = theHold.UndoStepDescriptions(0);
    // Exactly one SubMtlRestore record, for the multi material's slot.
    EXPECT_EQ(std::count(records.begin(), records.end(), CStr("SubMtlRestore")), 1);

    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(multi->GetSubMtl(2), m);
    EXPECT_EQ(vrn3->GetSubMtl(0), m);
}

TEST_F(MtlConverterTest, TargetsNoLongerInUseAreSkipped) {
    StdMtl* used = Scene::Standard("used");
    StdMtl* dropped = Scene::Standard("dropped");
    Scene::Node(used);
    INode* gone = Scene::Node(dropped);
    List({used, dropped});
    HWND panel = Open();
    // The second target's only node is cleared after listing, so that target is no longer in use
    // when Convert is pressed.
    gone->SetMtl(nullptr);

    ConvertAnswering(panel, IDOK);

    // Both entries count for the progress: 50 after the first of two and 100 after the second,
    // even though the second is skipped.
    EXPECT_EQ(StandIn::ProgressUpdates(), (std::vector<int>{50, 100}));
    EXPECT_TRUE(converter->targetList.empty());
    std::vector<CStr> records = theHold.UndoStepDescriptions(0);
    // Only the node of the used material changes, so only one reference change is recorded before
    // the list record.
    EXPECT_EQ(records, (std::vector<CStr>{"Reference change", "MtlConveterRestore"}));
}

TEST_F(MtlConverterTest, CancelAfterTheFirstOfThreeTargets) {
    StdMtl* m1 = Scene::Standard("one");
    StdMtl* m2 = Scene::Standard("two");
    StdMtl* m3 = Scene::Standard("three");
    INode* n1 = Scene::Node(m1);
    INode* n2 = Scene::Node(m2);
    INode* n3 = Scene::Node(m3);
    List({m1, m2, m3});
    HWND panel = Open();
    // The progress reports cancel after its first update.
    StandIn::CancelProgressAfterUpdates(1);

    ConvertAnswering(panel, IDOK);

    EXPECT_TRUE(IsVrn3Named(n1->GetMtl(), "one"));
    EXPECT_EQ(n2->GetMtl(), m2);
    EXPECT_EQ(n3->GetMtl(), m3);
    // The list is emptied even though two targets were never converted.
    EXPECT_TRUE(converter->targetList.empty());
    // One update of three targets gives 100 / 3 = 33, and then the run stops.
    EXPECT_EQ(StandIn::ProgressUpdates(), std::vector<int>{33});
    EXPECT_EQ(std::string(theHold.UndoStepName(0).data()), ModuleText(IDS_UNDO_CONVERT));
}

TEST_F(MtlConverterTest, UndoWithThePanelClosedShowsTheListOnReopening) {
    StdMtl* m1 = Scene::Standard("one");
    StdMtl* m2 = Scene::Standard("two");
    StdMtl* m3 = Scene::Standard("three");
    for (Mtl* m : {m1, m2, m3}) Scene::Node(m);
    List({m1, m2, m3});
    HWND panel = Open();
    ConvertAnswering(panel, IDOK);
    Close();

    ASSERT_TRUE(theHold.Undo());
    // Undo with the panel closed restores the converter's list; opening the panel then shows it
    // and enables Convert and Delete.
    EXPECT_EQ(converter->targetList.size(), 3u);

    panel = Open();
    EXPECT_EQ(ListBox(panel), Lines({m1, m2, m3}));
    EXPECT_TRUE(Enabled(panel, IDC_CONVERT));
    EXPECT_TRUE(Enabled(panel, IDC_DELETE));
}

TEST_F(MtlConverterTest, AddAndDeleteThroughThePanelThenConvert) {
    // b is made before a, yet the dialog lists a before b.
    StdMtl* b = Scene::Standard("b");
    StdMtl* a = Scene::Standard("a");
    INode* nodeA = Scene::Node(a);
    INode* nodeB = Scene::Node(b);
    StdMtl* inEditor = Scene::Standard("in the editor");
    Scene::Slot(0, inEditor);
    HWND panel = Open();
    EXPECT_FALSE(Enabled(panel, IDC_DELETE));

    const std::string addTitle = ModuleText(IDS_ADD_MATERIALS);
    const std::string scene = ModuleText(IDS_SCENE);
    const std::string deleteTitle = ModuleText(IDS_DELETE_MATERIALS);
    PressListButton(panel, IDC_ADD, [&](HWND dlg, HWND list) {
        // Made from the module's own template and string table.
        EXPECT_EQ(reinterpret_cast<HMODULE>(GetWindowLongPtrA(dlg, GWLP_HINSTANCE)), module);
        EXPECT_EQ(DialogDriver::Text(dlg), addTitle);
        EXPECT_EQ(DialogDriver::ItemText(dlg, IDC_CHK_DISPLAY1), scene);
        EXPECT_EQ(Items(dlg, IDC_MTL_LIST), Lines({a, b}));
        // Ticking the second display box adds the editor's materials to the list, so the material
        // in slot 0 can then be chosen.
        DialogDriver::Click(dlg, IDC_CHK_DISPLAY2);
        ChooseAndOk(dlg, list, {inEditor, b, a});
    });
    // In the order of the dialog's alphabetical table.
    EXPECT_EQ(Targets(), Lines({a, b, inEditor}));
    EXPECT_EQ(ListBox(panel), Lines({a, b, inEditor}));
    EXPECT_TRUE(Enabled(panel, IDC_DELETE));
    EXPECT_TRUE(Enabled(panel, IDC_CONVERT));

    PressListButton(panel, IDC_DELETE, [&](HWND dlg, HWND list) {
        EXPECT_EQ(DialogDriver::Text(dlg), deleteTitle);
        // The Delete dialog lists a and b but not the editor's material: its own second display
        // box is unticked.
        EXPECT_EQ(Items(dlg, IDC_MTL_LIST), Lines({a, b}));
        ChooseAndOk(dlg, list, {b});
    });
    EXPECT_EQ(Targets(), Lines({a, inEditor}));
    EXPECT_EQ(ListBox(panel), Lines({a, inEditor}));

    ConvertAnswering(panel, IDOK);

    // Only the listed materials are converted: a and the editor's material, not the deleted b.
    EXPECT_TRUE(IsVrn3Named(nodeA->GetMtl(), "a"));
    EXPECT_EQ(nodeB->GetMtl(), b);
    EXPECT_TRUE(IsVrn3Named(static_cast<Mtl*>(ip->GetMtlSlot(0)), "in the editor"));
    EXPECT_TRUE(converter->targetList.empty());
    EXPECT_TRUE(ListBox(panel).empty());
    EXPECT_FALSE(Enabled(panel, IDC_DELETE));
}

TEST_F(MtlConverterTest, ListBoxRefreshedAfterOkOnly) {
    // A line of its own in the list box shows whether it was filled again.
    const char* mark = "(not refreshed)";
    struct Row {
        const char* name;
        int button;
        int end;
    } rows[] = {
        {"Add, cancel", IDC_ADD, IDCANCEL},
        {"Add, OK with nothing chosen", IDC_ADD, IDOK},
        {"Delete, cancel", IDC_DELETE, IDCANCEL},
        {"Delete, OK with nothing chosen", IDC_DELETE, IDOK},
    };
    for (const Row& row : rows) {
        StdMtl* target = Scene::Standard("target");
        Scene::Node(target);
        Scene::Node(Scene::Standard("other"));
        List({target});
        HWND panel = Open();
        // A line added straight into the list box stays only if the panel does not fill the list
        // box again.
        SendDlgItemMessageA(panel, IDC_TARGET_LIST, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(mark));

        PressListButton(panel, row.button,
                        [&](HWND dlg, HWND) { DialogDriver::Click(dlg, row.end); });

        EXPECT_EQ(Targets(), Lines({target})) << row.name;
        std::vector<std::string> shown = Lines({target});
        // The mark is gone only after OK, even when nothing was chosen; after cancel it stays.
        if (row.end != IDOK) shown.push_back(mark);
        EXPECT_EQ(ListBox(panel), shown) << row.name;
        Close();
        // The list is cleared so that the next row starts with just its own target.
        converter->targetList.clear();
    }
}

TEST_F(MtlConverterTest, ListDialogsRememberTheirSettingsUntilTheModuleIsUnloaded) {
    Scene::Node(Scene::Standard("target"));
    // Returns whether the second display box was ticked when the dialog opened, ticks it if not,
    // then cancels, so the setting is kept even on cancel. Add gives false then true, Delete
    // false, and Add after a reload false again.
    auto editorTicked = [this](int button) {
        bool ticked = false;
        HWND panel = Open();
        PressListButton(panel, button, [&](HWND dlg, HWND) {
            ticked = IsDlgButtonChecked(dlg, IDC_CHK_DISPLAY2) == BST_CHECKED;
            if (!ticked) DialogDriver::Click(dlg, IDC_CHK_DISPLAY2);
            DialogDriver::Click(dlg, IDCANCEL);
        });
        Close();
        return ticked;
    };
    // A listed material so that Delete is enabled and opens its dialog.
    List({Scene::Standard("listed")});
    EXPECT_FALSE(editorTicked(IDC_ADD)) << "first Add";
    EXPECT_TRUE(editorTicked(IDC_ADD)) << "Add again: its own settings";
    EXPECT_FALSE(editorTicked(IDC_DELETE)) << "Delete keeps settings apart";
    ReloadModule();
    EXPECT_FALSE(editorTicked(IDC_ADD)) << "a new host run";
}

TEST_F(MtlConverterTest, ListEditsAreNotUndone) {
    StdMtl* m = Scene::Standard("target");
    Scene::Node(m);
    StdMtl* other = Scene::Standard("other");
    // One unrelated undo step, the only one expected after the list edits below.
    theHold.Begin();
    Scene::Node(other);
    theHold.Accept("unrelated");
    HWND panel = Open();
    PressListButton(panel, IDC_ADD, [&](HWND dlg, HWND list) { ChooseAndOk(dlg, list, {m}); });
    PressListButton(panel, IDC_ADD, [&](HWND dlg, HWND list) { ChooseAndOk(dlg, list, {other}); });
    PressListButton(panel, IDC_DELETE,
                    [&](HWND dlg, HWND list) { ChooseAndOk(dlg, list, {other}); });
    // Adding and deleting through the dialogs records no undo step.
    EXPECT_EQ(theHold.NumUndoSteps(), 1);
    // Undoing the unrelated step leaves the list as the edits made it: other was added and deleted
    // again, so only m stays.
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(Targets(), Lines({m}));
    EXPECT_EQ(ListBox(panel), Lines({m}));
}

TEST_F(MtlConverterTest, NotificationsEmptyTheListAndTheReference) {
    for (int code : {NOTIFY_SYSTEM_PRE_RESET, NOTIFY_FILE_PRE_OPEN, NOTIFY_SYSTEM_PRE_NEW}) {
        StdMtl* m = Scene::Standard("target");
        Scene::Node(m);
        Mtl* ref = Scene::Vrn3("reference");
        List({m});
        HWND panel = Open();
        // The defaults first, so that clicking refer starts from automatic mode.
        SetDefaultOptions(panel);
        Click(panel, IDC_RADIO_REFER);
        DropAsReference(panel, ref);
        EXPECT_EQ(DialogDriver::ItemText(panel, IDC_REF_BUTTON), "reference") << code;

        BroadcastNotification(code);

        EXPECT_TRUE(converter->targetList.empty()) << code;
        EXPECT_TRUE(ListBox(panel).empty()) << code;
        EXPECT_EQ(converter->refHolder.GetReference(0), nullptr) << code;
        EXPECT_EQ(DialogDriver::ItemText(panel, IDC_REF_BUTTON), "None") << code;
        Close();
    }
}

TEST_F(MtlConverterTest, NotificationWithThePanelClosed) {
    StdMtl* m = Scene::Standard("target");
    Scene::Node(m);
    List({m});
    // The reference is dropped while the panel is still in automatic mode, then the panel is
    // closed before the notification.
    DropAsReference(Open(), Scene::Vrn3("reference"));
    Close();
    BroadcastNotification(NOTIFY_FILE_PRE_OPEN);
    HWND panel = Open();
    EXPECT_TRUE(ListBox(panel).empty());
    EXPECT_EQ(DialogDriver::ItemText(panel, IDC_REF_BUTTON), "None");
}

TEST_F(MtlConverterTest, DeletedTargetDropsOutOfTheList) {
    StdMtl* m1 = Scene::Standard("one");
    StdMtl* m2 = Scene::Standard("two");
    StdMtl* m3 = Scene::Standard("three");
    INode* n1 = Scene::Node(m1);
    Scene::Node(m2);
    INode* n3 = Scene::Node(m3);
    List({m1, m2, m3});
    HWND panel = Open();
    // The lines for the two surviving materials, taken before the second one is deleted.
    std::vector<std::string> expected = Lines({m1, m3});

    // The deletion is its own undo step; the reopened panel no longer lists the deleted material.
    UserDeletes(m2);
    Close();
    panel = Open();
    EXPECT_EQ(ListBox(panel), expected);

    ConvertAnswering(panel, IDOK);
    EXPECT_TRUE(IsVrn3Named(n1->GetMtl(), "one"));
    EXPECT_TRUE(IsVrn3Named(n3->GetMtl(), "three"));
    // Undoing the conversion brings back the list without the deleted material.
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(ListBox(panel), expected);
}

TEST_F(MtlConverterTest, TargetsDeletedSinceTheListWasShownLeaveBeforeTheQuestion) {
    struct Row {
        const char* name;
        bool deleteSecond;
    } rows[] = {
        {"one of two deleted: the question shows the other", false},
        {"both deleted: nothing is asked or recorded", true},
    };
    for (const Row& row : rows) {
        StdMtl* one = Scene::Standard("one");
        StdMtl* two = Scene::Standard("two");
        Scene::Node(one);
        INode* n2 = Scene::Node(two);
        List({one, two});
        HWND panel = Open();
        std::vector<std::string> expected;
        if (!row.deleteSecond) expected = Lines({two});

        // Deleted behind the panel's back: the list box still shows them.
        UserDeletes(one);
        if (row.deleteSecond) UserDeletes(two);
        // The undo steps so far, including the deletions, against which the conversion's step is
        // counted.
        int steps = theHold.NumUndoSteps();
        DialogDriver driver;
        std::vector<std::string> shown;
        if (!row.deleteSecond) {
            driver.Then([&](HWND dlg) {
                // The list box is read while the question is open: it must already show only the
                // material still alive.
                shown = ListBox(panel);
                DialogDriver::Click(dlg, IDOK);
            });
        }
        Click(panel, IDC_CONVERT);

        // With both targets deleted, no question opens and no undo step is added; in both rows the
        // list ends empty and Convert is greyed.
        EXPECT_EQ(driver.DialogsSeen(), row.deleteSecond ? 0 : 1) << row.name;
        EXPECT_EQ(shown, expected) << row.name;
        EXPECT_EQ(theHold.NumUndoSteps(), steps + (row.deleteSecond ? 0 : 1)) << row.name;
        EXPECT_TRUE(ListBox(panel).empty()) << row.name;
        EXPECT_FALSE(Enabled(panel, IDC_CONVERT)) << row.name;
        if (!row.deleteSecond) {
            EXPECT_TRUE(IsVrn3Named(n2->GetMtl(), "two")) << row.name;
        }
        Close();
    }
}

TEST_F(MtlConverterTest, NewMaterialPutNowhereIsDeleted) {
    // A material listed twice: by its second entry the first one's result has
    // taken its place everywhere, so the second new material is used nowhere.
    // Both runs must leave as many new objects as a run with one entry. Map
    // slots of a new material are part of making it: no undo record names
    // them (the host would be left with a record of a deleted material); a
    // slot of the source itself is recorded.
    struct Row {
        const char* name;
        std::function<Mtl*(const char*)> make;
        bool sharesMap;
        int sourceSlotRecords;
    } rows[] = {
        {"Standard material", [](const char* name) { return Scene::Standard(name); }, false, 0},
        {"Varnel 2 material: the deleted twin shared its converted map",
         [](const char* name) {
             return WithReflection(Kind::Vrn2, name,
                                   Scene::Create<Vrn2ReflectionMap>(TEXMAP_CLASS_ID, "Chrome"));
         },
         true, 0},
        {"Blinn material: its own map is replaced inside it, the base of both twins",
         [](const char* name) {
             return WithReflection(Kind::Blinn, name,
                                   Scene::Create<Vrn2ReflectionMap>(TEXMAP_CLASS_ID, "Chrome"));
         },
         true, 1},
    };
    for (const Row& row : rows) {
        // A run with a single entry of a same-kind material gives the number of objects one
        // conversion leaves alive.
        Mtl* once = row.make("once");
        Mtl* twice = row.make("twice");
        Scene::Node(once);
        INode* node = Scene::Node(twice);
        List({once});
        HWND panel = Open();
        int before = StandIn::LiveTargetCount();
        ConvertAnswering(panel, IDOK);
        const int madeByOne = StandIn::LiveTargetCount() - before;

        Close();
        // The second material listed twice; its run must leave the same number of objects alive as
        // the single-entry run.
        List({twice, twice});
        panel = Open();
        std::vector<std::string> lines = Lines({twice, twice});
        int steps = theHold.NumUndoSteps();
        before = StandIn::LiveTargetCount();
        ConvertAnswering(panel, IDOK);
        EXPECT_EQ(StandIn::LiveTargetCount() - before, madeByOne) << row.name;

        Mtl* made = node->GetMtl();
        ASSERT_TRUE(IsVrn3Named(made, "twice")) << row.name;
        if (row.sharesMap) {
            Texmap* map = made->GetSubTexmap(VRN3_MTL_SLOT_REFLECTION);
            ASSERT_NE(map, nullptr) << row.name;
            EXPECT_EQ(map->ClassID(), Vrn3ReflectionMap::CLASS_ID) << row.name;
        }
        // Two entries give progress 50 and then 100.
        EXPECT_EQ(StandIn::ProgressUpdates(), (std::vector<int>{50, 100})) << row.name;
        std::vector<CStr> records = theHold.UndoStepDescriptions(0);
        // Only the first entry replaces the node, so the second records no reference change of its
        // own.
        EXPECT_EQ(std::count(records.begin(), records.end(), CStr("Reference change")), 1)
            << row.name;
        EXPECT_EQ(std::count(records.begin(), records.end(), CStr("SubTexmapRestore")),
                  row.sourceSlotRecords)
            << row.name;
        // The source's own reflection slot, for the row that records it.
        auto sourceMapClass = [&] {
            Texmap* m = row.sourceSlotRecords ? twice->GetSubTexmap(ID_RL) : nullptr;
            return m ? m->ClassID() : Class_ID();
        };
        const Class_ID converted = sourceMapClass();

        // One undo step; undo puts the source back on the node and both entries back in the list.
        ASSERT_EQ(theHold.NumUndoSteps(), steps + 1) << row.name;
        ASSERT_TRUE(theHold.Undo()) << row.name;
        EXPECT_EQ(node->GetMtl(), twice) << row.name;
        EXPECT_EQ(ListBox(panel), lines) << row.name;
        if (row.sourceSlotRecords) {
            EXPECT_EQ(sourceMapClass(), Vrn2ReflectionMap::CLASS_ID) << row.name;
        }
        // Redo puts the new material back and empties the list again.
        ASSERT_TRUE(theHold.Redo()) << row.name;
        EXPECT_EQ(node->GetMtl(), made) << row.name;
        EXPECT_TRUE(ListBox(panel).empty()) << row.name;
        EXPECT_EQ(sourceMapClass(), converted) << row.name;
        Close();
    }
}

TEST_F(MtlConverterTest, SharedVarnel2ReflectionMapBecomesOneSharedVarnel3Map) {
    struct Row {
        const char* name;
        Kind kind;
        bool convertMaps;
    } rows[] = {
        {"two Varnel 2 materials", Kind::Vrn2, true},
        {"two Blinn Standard materials", Kind::Blinn, true},
        {"option off: the Varnel 2 map stays", Kind::Vrn2, false},
    };
    for (const Row& row : rows) {
        // One map object shared by both targets.
        auto* chrome = Scene::Create<Vrn2ReflectionMap>(TEXMAP_CLASS_ID, "Chrome");
        Mtl* a = WithReflection(row.kind, "a", chrome);
        Mtl* b = WithReflection(row.kind, "b", chrome);
        INode* na = Scene::Node(a);
        INode* nb = Scene::Node(b);
        List({a, b});
        HWND panel = Open();
        SetDefaultOptions(panel);
        // The click clears the default tick, so maps are left as they are.
        if (!row.convertMaps) Click(panel, IDC_CHK_CONVERT_REFLECTION_MAPS);

        ConvertAnswering(panel, IDOK);

        ASSERT_TRUE(IsVrn3Named(na->GetMtl(), "a")) << row.name;
        ASSERT_TRUE(IsVrn3Named(nb->GetMtl(), "b")) << row.name;
        Texmap* ma = na->GetMtl()->GetSubTexmap(VRN3_MTL_SLOT_REFLECTION);
        Texmap* mb = nb->GetMtl()->GetSubTexmap(VRN3_MTL_SLOT_REFLECTION);
        ASSERT_NE(ma, nullptr) << row.name;
        // Converted or not, both new materials share one map object: the converted map named like
        // the original, or the original map itself.
        EXPECT_EQ(ma, mb) << row.name;
        if (row.convertMaps) {
            EXPECT_EQ(ma->ClassID(), Vrn3ReflectionMap::CLASS_ID) << row.name;
            EXPECT_STREQ(ma->GetName().data(), "Chrome") << row.name;
        } else {
            EXPECT_EQ(ma, chrome) << row.name;
        }
        Close();
    }
}

TEST_F(MtlConverterTest, UndoBringsBackTheVarnel2MapReplacedInsideTheTarget) {
    // A Blinn target becomes the base material of its replacement, so the
    // reflection-map pass replaces the map inside the target itself: undo must
    // give the target its own map back, not leave it the converted one.
    auto* chrome = Scene::Create<Vrn2ReflectionMap>(TEXMAP_CLASS_ID, "Chrome");
    StdMtl* target = static_cast<StdMtl*>(WithReflection(Kind::Blinn, "target", chrome));
    INode* node = Scene::Node(target);
    List({target});
    HWND panel = Open();

    ConvertAnswering(panel, IDOK);
    Mtl* made = node->GetMtl();
    ASSERT_TRUE(IsVrn3Named(made, "target"));
    Texmap* converted = target->GetSubTexmap(ID_RL);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->ClassID(), Vrn3ReflectionMap::CLASS_ID);
    std::vector<CStr> records = theHold.UndoStepDescriptions(0);
    ASSERT_FALSE(records.empty());
    // The first record restores a sub-texmap slot, the one inside the target.
    EXPECT_STREQ(records.front().data(), "SubTexmapRestore");

    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(node->GetMtl(), target);
    // The original map is still alive after the conversion, so undo can put it back in the
    // target's slot.
    ASSERT_TRUE(StandIn::IsLive(chrome));
    EXPECT_EQ(target->GetSubTexmap(ID_RL), chrome);

    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(node->GetMtl(), made);
    EXPECT_EQ(target->GetSubTexmap(ID_RL), converted);
}

TEST_F(MtlConverterTest, AutoKeyAtAnotherFrameStillGivesPlainValues) {
    // The user's animate mode is on at frame 30: the conversion writes its
    // values there, yet they are settings, not animation.
    const TimeValue frame30 = 30 * TICKS_PER_FRAME;
    struct Row {
        const char* name;
        std::function<Mtl*()> make;
    } rows[] = {
        {"Blinn Standard material", [] { return Scene::Standard("plain"); }},
        {"finalToon Standard material", [] { return Scene::Shaded(FINALTOON_SHADER_CLASS_ID); }},
        {"Varnel 2 material", [this] { return Vrn2Quarters("toon"); }},
    };
    for (const Row& row : rows) {
        Mtl* target = row.make();
        INode* node = Scene::Node(target);
        // The source must have nothing animated, so any animation on the new material comes from
        // the conversion.
        ASSERT_EQ(Scene::CountAnimated(target), 0) << row.name;
        ip->SetTime(frame30, FALSE);
        AnimateOn();
        List({target});
        HWND panel = Open();

        ConvertAnswering(panel, IDOK);

        Mtl* made = node->GetMtl();
        ASSERT_TRUE(IsVrn3Named(made, target->GetName().data())) << row.name;
        // Nothing animated on the new material; the mode is back on and the time is still frame
        // 30.
        EXPECT_EQ(Scene::CountAnimated(made), 0) << row.name;
        EXPECT_TRUE(Animating()) << row.name << ": the mode is the user's again";
        EXPECT_EQ(ip->GetTime(), frame30) << row.name;
        // Animate mode is turned off after each row; the next row turns it on again.
        AnimateOff();
        Close();
    }
}

TEST_F(MtlConverterTest, TargetOnANodeIsReplacedAndOneUndoRestoresIt) {
    struct Row {
        const char* name;
        std::function<Mtl*()> make;
        // What the new material must hold, given the target it was made from.
        std::function<void(Mtl* target, Mtl* made, const char* row)> check;
    } rows[] = {
        {"Varnel 2 material: its zones and strokes are converted",
         [this] {
             Vrn2Mtl* m = Vrn2Quarters("toon");
             // A stroke at stroke reference (0, 0) must reach zone 0 of the new material as a Vrn3
             // stroke named "ink".
             m->ReplaceReference(Vrn2Mtl::StrokeRef(0, 0),
                                 Scene::Create<Vrn2Stroke>(TEXMAP_CLASS_ID, "ink"));
             return m;
         },
         [](Mtl* target, Mtl* made, const char* row) {
             (void)target;
             std::vector<int> numbers;
             // Int parameter 11 of block 0 of each zone, in zone order, must read 1, 2, 3, 4.
             for (int i = 0; i < GetMtlZoneCount(made); ++i)
                 numbers.push_back(GetMtlZone(made, i)->GetParamBlock(0)->GetInt(11));
             EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4})) << row;
             ReferenceTarget* zone = GetMtlZone(made, 0);
             ASSERT_NE(zone, nullptr) << row;
             ASSERT_GE(GetZoneStrokeCount(zone), 1) << row;
             ReferenceTarget* stroke = GetZoneStroke(zone, 0);
             ASSERT_NE(stroke, nullptr) << row;
             EXPECT_EQ(stroke->ClassID(), Vrn3Stroke::CLASS_ID) << row;
             EXPECT_STREQ(static_cast<Texmap*>(stroke)->GetName().data(), "ink") << row;
         }},
        {"Blinn Standard material: it becomes the base material",
         [] { return Scene::Standard("plain"); },
         [](Mtl* target, Mtl* made, const char* row) {
             // The Standard target itself is the new material's sub-material 0.
             EXPECT_EQ(made->GetSubMtl(0), target) << row;
         }},
    };
    for (const Row& row : rows) {
        Mtl* target = row.make();
        INode* node = Scene::Node(target);
        List({target});
        HWND panel = Open();
        int steps = theHold.NumUndoSteps();

        ConvertAnswering(panel, IDOK);

        Mtl* made = node->GetMtl();
        ASSERT_TRUE(IsVrn3Named(made, target->GetName().data())) << row.name;
        row.check(target, made, row.name);
        // One undo step; undo brings back the target and its list row, and redo brings back the
        // new material.
        ASSERT_EQ(theHold.NumUndoSteps(), steps + 1) << row.name;
        ASSERT_TRUE(theHold.Undo()) << row.name;
        EXPECT_EQ(node->GetMtl(), target) << row.name;
        EXPECT_EQ(ListBox(panel), Lines({target})) << row.name;
        ASSERT_TRUE(theHold.Redo()) << row.name;
        EXPECT_EQ(node->GetMtl(), made) << row.name;
        Close();
    }
}

// Only the host's materials are registered, so no Vrn3 classes are there.
class MtlConverterWithoutVarnel3 : public MtlConverterTest {
protected:
    void RegisterClasses() override { RegisterHostMaterials(); }
};

TEST_F(MtlConverterWithoutVarnel3, ShowsTheNotLoadedPageAndKeepsTheOptions) {
    HWND panel = Open();
    ASSERT_NE(panel, nullptr);
    // The message page opens instead of the options.
    EXPECT_EQ(converter->notLoaded, 1);
    EXPECT_EQ(std::string(StandIn::RollupPageTitle(0).data()), ModuleText(IDS_MTL_CONVERTER));
    EXPECT_EQ(DialogDriver::ItemText(panel, IDC_VERSION), "Version 0.86");
    EXPECT_EQ(DialogDriver::ItemText(panel, IDC_MESSAGE), ModuleText(IDS_NOT_LOADED));
    Close();
    // Closing the message page clears the panel handle.
    EXPECT_EQ(converter->hPanel, nullptr);

    // Nothing was read from the message page: once Varnel 3 is there, the
    // panel shows the defaults.
    RegisterVarnel3Classes();
    panel = Open();
    ASSERT_EQ(converter->notLoaded, 0);
    for (const auto& d : DEFAULT_OPTIONS) EXPECT_EQ(Checked(panel, d.first), d.second) << d.first;
}

// A Varnel 3 plug-in of another make: its material has the class ID but not
// the zone list that conversions work through.
class Vrn3MtlWithoutZoneList : public Vrn3Mtl {
public:
    using Vrn3Mtl::GetInterface;
    // Returns null only for the zone list interface; every other ID goes to Vrn3Mtl.
    BaseInterface* GetInterface(Interface_ID id) override {
        return id == VRN3_ZONE_LIST_INTERFACE_ID ? nullptr : Vrn3Mtl::GetInterface(id);
    }
};

class MtlConverterWithAnotherVarnel3 : public MtlConverterTest {
protected:
    void RegisterClasses() override {
        RegisterHostMaterials();
        // Registered with Vrn3Mtl's class ID, so the converter finds the class but gets no zone
        // list.
        StandIn::RegisterClassDesc(&otherMtlDesc);
    }
    OutsideClassDesc<Vrn3MtlWithoutZoneList> otherMtlDesc{"Varnel 3 Material", MATERIAL_CLASS_ID,
                                                          Vrn3Mtl::CLASS_ID};
};

TEST_F(MtlConverterWithAnotherVarnel3, CountsAsNotLoadedAndKeepsNoProbe) {
    // The count of live objects before opening; the probe the converter makes while opening must
    // not stay alive.
    int live = StandIn::LiveTargetCount();
    HWND panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(converter->notLoaded, 1);
    EXPECT_EQ(DialogDriver::ItemText(panel, IDC_MESSAGE), ModuleText(IDS_NOT_LOADED));
    EXPECT_EQ(StandIn::LiveTargetCount(), live) << "the probe material is not kept";
}

}  // namespace
