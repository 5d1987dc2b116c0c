// The line converter's panel in the loaded module, through its real dialog
// procedure: options, the saved state, the Convert command and the message
// panel.
#include <algorithm>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "JapaneseText.h"
#include "LineConverterPanel.h"
#include "ModuleTest.h"
#include "OutsideClassDesc.h"
#include "OutsideClasses.h"
#include "SceneBuilder.h"
#include "StandIn.h"
#include "Vrn2LineEffect.h"
#include "Vrn3LineEffect.h"
#include "Vrn3Mtl.h"
#include "resource.h"

namespace {

// Fixture that drives the module's line converter utility through its panel. The helpers open and
// close utility 1, set check boxes, and describe the scene's effects so each row can compare a
// whole scene at once.
class LineConverterTest : public ModuleTest {
protected:
    // The edition chooses which module build is loaded, and FirstOpeningShowsTheDefaults compares
    // it with "ja" to pick the expected Convert caption.
    std::string Edition() const override { return VRN3_MODULE_EDITION; }

    void SetUp() override {
        ModuleTest::SetUp();
        // The converter pointer is set only when the module loaded, so it stays nullptr otherwise.
        if (module) converter = static_cast<Vrn3LineConverter*>(Utility(1));
    }

    // The panel handle is read from the converter after OpenUtility, so it belongs to the page
    // that call opened.
    HWND Open() {
        OpenUtility(1);
        return converter->hPanel;
    }
    void Close() { CloseUtility(1); }

    // The suffix the module keeps, as the panel shows it when opened.
    std::string SavedSuffix() {
        // Reading from a freshly opened panel and closing it again returns the value the module
        // restored, not what an earlier panel still shows.
        std::string suffix = DialogDriver::Text(Edit(Open()));
        Close();
        return suffix;
    }

    // BM_CLICK goes through the button's own click handling, so the dialog procedure gets the same
    // notification as a mouse click and a check box toggles its state.
    static void Click(HWND panel, int id) { SendMessageA(GetDlgItem(panel, id), BM_CLICK, 0, 0); }
    static bool Checked(HWND panel, int id) {
        return SendDlgItemMessageA(panel, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    static HWND Edit(HWND panel) { return GetDlgItem(panel, IDC_SUFFIX_EDIT); }

    // A plain effect is one the converter must leave where it is.
    Effect* AddPlainEffect(const char* name) {
        Effect* e = new Effect;
        e->SetName(name);
        ip->AddEffect(e);
        return e;
    }

    // A Varnel 2 line effect in the scene with lineSets empty line sets.
    Effect* AddVrn2Effect(const char* name, int lineSets = 0) {
        // Each of the lineSets line sets is created empty and attached before the effect enters
        // the scene, so a counterpart's line set count can be checked, for example 2 for the
        // effect made with lineSets = 2.
        auto* e = Scene::Create<Vrn2LineEffect>(RENDER_EFFECT_CLASS_ID);
        e->SetName(name);
        for (int i = 0; i < lineSets; ++i)
            e->AddLineSet(Scene::Create<Vrn2LineSet>(RENDER_EFFECT_CLASS_ID));
        ip->AddEffect(e);
        return e;
    }

    // Sets the options on a freshly opened panel, presses Convert, answers OK
    // and closes the panel again.
    void ConvertWith(bool deleteOld, bool addSuffix, const char* suffix) {
        HWND panel = Open();
        // A click toggles the box, so it is sent only when the current state differs from the one
        // wanted; clicking unconditionally would invert a box that was already right.
        if (Checked(panel, IDC_CHK_DELETE_VRN2_LINES) != deleteOld)
            Click(panel, IDC_CHK_DELETE_VRN2_LINES);
        if (Checked(panel, IDC_CHK_ADD_SUFFIX) != addSuffix) Click(panel, IDC_CHK_ADD_SUFFIX);
        // The suffix is written even when Add suffix is off, so rows can show that the text is
        // ignored then.
        SetWindowTextA(Edit(panel), suffix);
        DialogDriver driver;
        // The handler is queued before Convert is clicked, because SendMessage runs the click and
        // the confirmation box it raises before it returns.
        driver.Then([](HWND dlg) { DialogDriver::Click(dlg, IDOK); });
        Click(panel, IDC_LINE_CONVERT);
        EXPECT_EQ(driver.DialogsSeen(), 1);
        Close();
    }

    // Effects are collected in scene order as pointers, so Undo and Redo can be checked to bring
    // back the very same objects.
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
            // A line reads "Effect: first", or "Varnel 3 Line: Ink [0 line sets]" for a Varnel 3
            // line effect.
            std::string line = std::string(cls.data()) + ": " + e->GetName().data();
            if (e->ClassID() == Vrn3LineEffect::CLASS_ID)
                line += " [" + std::to_string(static_cast<Vrn3LineEffect*>(e)->LineSets().Count()) +
                        " line sets]";
            lines.push_back(line);
        }
        return lines;
    }

    Vrn3LineConverter* converter = nullptr;
};

TEST_F(LineConverterTest, FirstOpeningShowsTheDefaults) {
    HWND panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(converter->messagePanel, 0);
    EXPECT_EQ(std::string(StandIn::RollupPageTitle(0).data()), ModuleText(IDS_LINE_CONVERTER));
    // The version text is fixed, while the title and the caption come from the module's own
    // strings and templates.
    EXPECT_EQ(DialogDriver::ItemText(panel, IDC_VERSION), "Version 0.86");
    // The button keeps the caption of the edition's template.
    const std::string convert = TemplateText(IDD_LINE_CONVERTER, IDC_LINE_CONVERT);
    // Sjis converts the UTF-8 literal before it is compared with the caption read from the
    // Japanese template.
    EXPECT_EQ(convert, Edition() == "ja" ? Sjis(u8"変換") : "Convert");
    EXPECT_EQ(DialogDriver::ItemText(panel, IDC_LINE_CONVERT), convert);
    // The defaults are Delete ticked, Add suffix unticked, and "_VRN3" in an edit that stays
    // disabled until the suffix is ticked.
    EXPECT_TRUE(Checked(panel, IDC_CHK_DELETE_VRN2_LINES));
    EXPECT_FALSE(Checked(panel, IDC_CHK_ADD_SUFFIX));
    EXPECT_EQ(DialogDriver::Text(Edit(panel)), "_VRN3");
    EXPECT_FALSE(IsWindowEnabled(Edit(panel)));
}

TEST_F(LineConverterTest, AddSuffixEnablesTheEditWithoutChangingItsText) {
    HWND panel = Open();
    // The text is changed before the toggles so that a reset to "_VRN3" on either click would
    // show.
    SetWindowTextA(Edit(panel), "_edited");
    Click(panel, IDC_CHK_ADD_SUFFIX);
    EXPECT_TRUE(IsWindowEnabled(Edit(panel)));
    EXPECT_EQ(DialogDriver::Text(Edit(panel)), "_edited");
    Click(panel, IDC_CHK_ADD_SUFFIX);
    EXPECT_FALSE(IsWindowEnabled(Edit(panel)));
    EXPECT_EQ(DialogDriver::Text(Edit(panel)), "_edited");
}

TEST_F(LineConverterTest, StateSurvivesClosingAndReopening) {
    struct Row {
        const char* name;
        bool deleteOld;
        bool addSuffix;
        const char* suffix;
    } rows[] = {
        {"suffix ticked", false, true, "_new"},
        {"suffix not ticked: the text is kept anyway", true, false, "_kept"},
        {"empty suffix", false, true, ""},
    };
    // Each row sets all three options, closes the panel and reopens it, so closing must save the
    // options and opening must restore them, including an empty suffix and a suffix whose box is
    // unticked.
    for (const Row& row : rows) {
        HWND panel = Open();
        if (Checked(panel, IDC_CHK_DELETE_VRN2_LINES) != row.deleteOld)
            Click(panel, IDC_CHK_DELETE_VRN2_LINES);
        if (Checked(panel, IDC_CHK_ADD_SUFFIX) != row.addSuffix) Click(panel, IDC_CHK_ADD_SUFFIX);
        SetWindowTextA(Edit(panel), row.suffix);
        Close();

        panel = Open();
        EXPECT_EQ(Checked(panel, IDC_CHK_DELETE_VRN2_LINES), row.deleteOld) << row.name;
        EXPECT_EQ(Checked(panel, IDC_CHK_ADD_SUFFIX), row.addSuffix) << row.name;
        EXPECT_EQ(DialogDriver::Text(Edit(panel)), row.suffix) << row.name;
        // The enabled state of the edit is not saved on its own; on reopening it follows the
        // restored Add suffix box.
        EXPECT_EQ(IsWindowEnabled(Edit(panel)) != 0, row.addSuffix) << row.name;
        Close();
    }
}

TEST_F(LineConverterTest, PageTheHostCannotMakeLeavesTheSavedState) {
    HWND panel = Open();
    Click(panel, IDC_CHK_ADD_SUFFIX);
    SetWindowTextA(Edit(panel), "_mine");
    Close();

    // The host fails to make a page here; the next open must still show "_mine" and both boxes
    // ticked, so a close without a page writes nothing over the saved state.
    OpenAndCloseWithoutAPage(1);

    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Checked(panel, IDC_CHK_DELETE_VRN2_LINES));
    EXPECT_TRUE(Checked(panel, IDC_CHK_ADD_SUFFIX));
    EXPECT_EQ(DialogDriver::Text(Edit(panel)), "_mine");
}

TEST_F(LineConverterTest, LongSuffixIsCutToItsLimit) {
    HWND panel = Open();
    // 400 characters starting with '_'; only the first MAX_LINE_SUFFIX of them are expected back
    // on the next open.
    std::string longText(400, 'x');
    longText[0] = '_';
    SetWindowTextA(Edit(panel), longText.c_str());
    Close();
    EXPECT_EQ(SavedSuffix(), longText.substr(0, MAX_LINE_SUFFIX));
}

TEST_F(LineConverterTest, SuffixWiderThanTheEditCanBeTyped) {
    HWND panel = Open();
    Click(panel, IDC_CHK_ADD_SUFFIX);
    HWND edit = Edit(panel);
    SetWindowTextA(edit, "");
    // Far wider than the box: an edit that cannot scroll refuses the keys
    // that no longer fit.
    const std::string typed(120, 'W');
    // 120 separate WM_CHAR messages; all 120 land only if the edit scrolls sideways, and the saved
    // round trip must keep every one.
    for (char c : typed) SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(c), 0);
    EXPECT_EQ(DialogDriver::Text(edit), typed);
    Close();
    EXPECT_EQ(SavedSuffix(), typed);
}

TEST_F(LineConverterTest, ConvertAsksFirstAndLeavesOtherEffectsAlone) {
    struct Row {
        const char* name;
        int answer;
    } rows[] = {{"OK", IDOK}, {"CANCEL", IDCANCEL}};
    Effect* first = AddPlainEffect("first");
    Effect* second = AddPlainEffect("second");
    const std::string title = ModuleText(IDS_CONFIRM_TITLE);
    for (const Row& row : rows) {
        HWND panel = Open();
        Click(panel, IDC_CHK_ADD_SUFFIX);
        DialogDriver driver;
        driver.Then([&](HWND dlg) {
            EXPECT_EQ(DialogDriver::Text(dlg), title) << row.name;
            DialogDriver::Click(dlg, row.answer);
        });
        Click(panel, IDC_LINE_CONVERT);
        EXPECT_EQ(driver.DialogsSeen(), 1) << row.name;

        // Effects that are no Varnel 2 line effects stay, even with deletion ticked.
        ASSERT_EQ(ip->NumEffects(), 2) << row.name;
        EXPECT_EQ(ip->GetEffect(0), first) << row.name;
        EXPECT_EQ(ip->GetEffect(1), second) << row.name;
        // No undo step is recorded when nothing was converted.
        EXPECT_EQ(theHold.NumUndoSteps(), 0) << row.name;
        Close();
    }
}

TEST_F(LineConverterTest, NamesOfTheNewEffectsFollowTheSuffixOption) {
    std::string longSuffix;
    // 400 characters cycling a to z, so the cut at 255 characters is visible in the expected name.
    for (int i = 0; i < 400; ++i) longSuffix += static_cast<char>('a' + i % 26);
    struct Row {
        const char* name;
        bool addSuffix;
        std::string suffix;
        std::string expected;
    } rows[] = {
        {"suffix ticked", true, "_VRN3", "Varnel 2 Line_VRN3"},
        {"suffix ticked, edit empty: the digit changes", true, "", "Varnel 3 Line"},
        {"suffix not ticked: the edit is ignored", false, "_ignored", "Varnel 3 Line"},
        {"suffix longer than the limit: its first 255 characters", true, longSuffix,
         "Varnel 2 Line" + longSuffix.substr(0, 255)},
    };
    for (const Row& row : rows) {
        // Delete is always ticked, so after each conversion the scene holds only the counterpart,
        // and removing it leaves the scene empty for the next row. The old effect keeps its name
        // "Varnel 2 Line".
        Effect* old = AddVrn2Effect("Varnel 2 Line");
        ConvertWith(true, row.addSuffix, row.suffix.c_str());
        ASSERT_EQ(ip->NumEffects(), 1) << row.name;
        Effect* made = ip->GetEffect(0);
        EXPECT_EQ(made->ClassID(), Vrn3LineEffect::CLASS_ID) << row.name;
        EXPECT_EQ(std::string(made->GetName().data()), row.expected) << row.name;
        EXPECT_STREQ(old->GetName().data(), "Varnel 2 Line") << row.name;
        ip->DeleteEffect(0);
    }
}

TEST_F(LineConverterTest, ConvertAddsAndDeletesAsOneUndoStep) {
    struct Row {
        const char* name;
        bool deleteOld;
        std::vector<std::string> expected;
    } rows[] = {
        {"delete ticked: the Varnel 2 effects go, the others keep their order",
         true,
         {"Effect: first", "Effect: middle", "Varnel 3 Line: already Varnel 3 [1 line sets]",
          "Varnel 3 Line: Varnel 3 Line [2 line sets]", "Varnel 3 Line: Ink [0 line sets]"}},
        {"delete not ticked: the Varnel 3 counterparts follow every old effect",
         false,
         {"Effect: first", "Varnel 2 Line: Varnel 2 Line", "Effect: middle", "Varnel 2 Line: Ink",
          "Varnel 3 Line: already Varnel 3 [1 line sets]",
          "Varnel 3 Line: Varnel 3 Line [2 line sets]", "Varnel 3 Line: Ink [0 line sets]"}},
    };
    // The scene is first, Varnel 2 with 2 line sets, middle, Varnel 2 "Ink" with 0 line sets, and
    // Varnel 3 with 1. The counterparts are appended after every existing effect; "Varnel 2 Line"
    // becomes "Varnel 3 Line", while "Ink", which has no digit, keeps its name.
    AddPlainEffect("first");
    AddVrn2Effect("Varnel 2 Line", 2);
    AddPlainEffect("middle");
    AddVrn2Effect("Ink");
    // Not a Varnel 2 line effect: nothing comes of it, and it stays.
    auto* vrn3 = Scene::Create<Vrn3LineEffect>(RENDER_EFFECT_CLASS_ID);
    vrn3->SetName("already Varnel 3");
    ip->AddEffect(vrn3);
    const std::vector<Effect*> before = Effects();

    for (const Row& row : rows) {
        // Counting from the current depth makes the check ignore the steps made while the scene
        // was built.
        int steps = theHold.NumUndoSteps();
        ConvertWith(row.deleteOld, false, "");
        EXPECT_EQ(Described(), row.expected) << row.name;
        const std::vector<Effect*> after = Effects();

        ASSERT_EQ(theHold.NumUndoSteps(), steps + 1) << row.name;
        EXPECT_EQ(std::string(theHold.UndoStepName(0).data()), ModuleText(IDS_UNDO_CONVERT))
            << row.name;
        // Undo must restore exactly the pointers of before, and Redo exactly those of after, so
        // the same objects come back rather than copies.
        ASSERT_TRUE(theHold.Undo()) << row.name;
        EXPECT_EQ(Effects(), before) << row.name;
        ASSERT_TRUE(theHold.Redo()) << row.name;
        EXPECT_EQ(Effects(), after) << row.name;
        // Back to the scene of the start for the next row.
        ASSERT_TRUE(theHold.Undo()) << row.name;
    }
}

TEST_F(LineConverterTest, AutoKeyAtAnotherFrameStillGivesPlainValues) {
    AddVrn2Effect("Varnel 2 Line", 2);
    // With Animate on at frame 30, setting values would normally create keys. The counterpart must
    // have no animated values, and Animate must still be on afterwards.
    ip->SetTime(30 * TICKS_PER_FRAME, FALSE);
    AnimateOn();
    ConvertWith(false, false, "");
    ASSERT_EQ(ip->NumEffects(), 2);
    Effect* made = ip->GetEffect(1);
    ASSERT_EQ(made->ClassID(), Vrn3LineEffect::CLASS_ID);
    EXPECT_EQ(Scene::CountAnimated(made), 0);
    EXPECT_TRUE(Animating()) << "the mode is the user's again";
    AnimateOff();
}

TEST_F(LineConverterTest, EffectListedTwiceGetsOneCounterpart) {
    Effect* old = AddVrn2Effect("Varnel 2 Line", 1);
    // The same effect sits in the list twice. Only one counterpart is made, and with Delete ticked
    // both entries go.
    ip->AddEffect(old);
    ConvertWith(true, false, "");
    EXPECT_EQ(Described(),
              (std::vector<std::string>{"Varnel 3 Line: Varnel 3 Line [1 line sets]"}));
}

// A host whose Varnel 3 plug-in offers its material but no line effect: the
// Varnel 2 line effects cannot be converted.
class LineConverterWithoutVarnel3Lines : public LineConverterTest {
protected:
    // Only the Varnel 3 material is registered, so no Varnel 3 line effect can be created. Convert
    // then leaves both effects in order and adds no undo step, even with Delete ticked.
    void RegisterClasses() override {
        RegisterHostMaterials();
        RegisterVarnel2Classes();
        RegisterVarnel3MtlOnly();
    }
};

TEST_F(LineConverterWithoutVarnel3Lines, UnconvertedVarnel2EffectStaysEvenWithDeleteTicked) {
    Effect* first = AddVrn2Effect("Varnel 2 Line", 1);
    Effect* second = AddPlainEffect("other");
    ConvertWith(true, true, "_VRN3");
    EXPECT_EQ(Effects(), (std::vector<Effect*>{first, second}));
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
}

class LineConverterWithoutVarnel3 : public LineConverterTest {
protected:
    // With no Varnel 3 classes, the panel opens as the message page.
    void RegisterClasses() override { RegisterHostMaterials(); }
};

TEST_F(LineConverterWithoutVarnel3, MessagePanelLeavesTheSavedStateAlone) {
    HWND panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(converter->messagePanel, 1);
    EXPECT_EQ(std::string(StandIn::RollupPageTitle(0).data()), ModuleText(IDS_LINE_CONVERTER));
    EXPECT_EQ(DialogDriver::ItemText(panel, IDC_VERSION), "Version 0.86");
    EXPECT_EQ(DialogDriver::ItemText(panel, IDC_MESSAGE), ModuleText(IDS_NOT_LOADED));
    Close();
    // Closing the message page leaves no rollup page behind.
    EXPECT_EQ(StandIn::NumRollupPages(), 0);

    // Nothing was read from the message page: once Varnel 3 is there, the
    // panel shows the defaults.
    RegisterVarnel3Classes();
    panel = Open();
    ASSERT_EQ(converter->messagePanel, 0);
    EXPECT_TRUE(Checked(panel, IDC_CHK_DELETE_VRN2_LINES));
    EXPECT_FALSE(Checked(panel, IDC_CHK_ADD_SUFFIX));
    EXPECT_EQ(DialogDriver::Text(Edit(panel)), "_VRN3");
}

}  // namespace
