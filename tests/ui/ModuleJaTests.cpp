// The Japanese module of the build's host generation (modules/<gen>/ja/) as a
// Japanese host has it (code page 932): every template has the English
// edition's controls, the texts are Japanese, the dialog font has Japanese
// glyphs, and a scene converts through both Japanese panels.
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "JapaneseText.h"
#include "ListBoxRows.h"
#include "MadeTemplate.h"
#include "ModuleTest.h"
#include "SceneBuilder.h"
#include "StandIn.h"
#include "StdMtl.h"
#include "Vrn3LineEffect.h"
#include "Vrn3Mtl.h"
#include "resource.h"

namespace {

using MadeTemplates::CaptionFits;
using MadeTemplates::Control;
using MadeTemplates::MadeTemplate;
using MadeTemplates::Make;

// Fixture for the Japanese module: it differs from ModuleTest only in reporting the edition "ja"
// and in a helper that presses a control of a panel.
class JapaneseModule : public ModuleTest {
protected:
    std::string Edition() const override { return "ja"; }
    // SendMessageA returns only after the button has handled BM_CLICK, so any modal dialog the
    // click opens has already been answered by the DialogDriver steps queued before the call.
    static void Click(HWND panel, int id) { SendMessageA(GetDlgItem(panel, id), BM_CLICK, 0, 0); }
};

TEST_F(JapaneseModule, EveryTemplateHasTheEnglishControls) {
    // Loaded as a data file only, so its templates can be read without running any of its code;
    // the test compares it against the edition loaded by the fixture.
    HMODULE english =
        LoadLibraryExA(ModulePath(Generation()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(english, nullptr) << ModulePath(Generation());
    // Captions that are the same in both editions; every other one is translated.
    const std::wstring kept[] = {L"OK",
                                 L"IDC_CHK_DISPLAY1",
                                 L"IDC_CHK_DISPLAY2",
                                 L"IDC_CHK_DISPLAY3",
                                 L"IDC_CHK_DISPLAY4",
                                 L"IDC_CHK_DISPLAY5"};
    // The five dialog templates of the module; each is built from both editions under the host's
    // main window and compared control by control.
    for (int id :
         {IDD_NOT_LOADED, IDD_MTL_CONVERTER, IDD_CONFIRM, IDD_LINE_CONVERTER, IDD_SELECT_MTL}) {
        MadeTemplate en = Make(english, id, ip->GetMAXHWnd());
        // Only the Japanese build gets the extra caption text argument; the English build is made
        // without it.
        MadeTemplate ja = Make(module, id, ip->GetMAXHWnd(), L"変換マテリアルを選択");
        EXPECT_EQ(en.fontFace, L"MS Sans Serif") << id;
        EXPECT_EQ(ja.fontFace, L"MS UI Gothic") << id;
        // A nonzero count means the face drew some Japanese characters as missing glyphs, which
        // would make the caption checks below meaningless.
        EXPECT_EQ(ja.missingGlyphs, 0) << id << ": the Japanese dialog font shows Japanese";
        EXPECT_EQ(ja.width, en.width) << id;
        EXPECT_EQ(ja.height, en.height) << id;
        ASSERT_FALSE(en.controls.empty()) << id;
        // Asserted rather than expected: the loop indexes ja.controls with the English index, so
        // unequal counts would read past the end.
        ASSERT_EQ(ja.controls.size(), en.controls.size()) << id;
        for (size_t i = 0; i < en.controls.size(); ++i) {
            const Control& e = en.controls[i];
            const Control& j = ja.controls[i];
            // Measured on the Japanese control, whose translated caption may be wider than the
            // English one in the same rectangle.
            EXPECT_TRUE(j.captionFits) << id << ", control " << e.id << " cuts its caption";
            EXPECT_EQ(j.id, e.id) << id << ", control " << i;
            EXPECT_EQ(j.className, e.className) << id << ", control " << e.id;
            EXPECT_EQ(j.style, e.style) << id << ", control " << e.id;
            // An empty English caption or one of the kept captions must come out identical; any
            // other caption must differ, so a control left in English fails the else branch.
            bool same = e.text.empty();
            for (const std::wstring& k : kept) same = same || e.text == k;
            if (same) {
                EXPECT_TRUE(j.text == e.text) << id << ", control " << e.id;
            } else {
                EXPECT_FALSE(j.text == e.text)
                    << id << ", control " << e.id << " is not translated";
            }
        }
    }
    // Only the data-file handle loaded at the start of this test is released here; the fixture's
    // module stays loaded.
    FreeLibrary(english);
}

TEST_F(JapaneseModule, NamesAndTitlesInJapanese) {
    // Sjis turns the UTF-8 literal into the bytes of the narrow string the module returns, so the
    // comparison is byte for byte on code page 932 text.
    EXPECT_EQ(std::string(Export<const char*()>("LibDescription")()),
              Sjis(u8"Varnel 3 コンバータ (NALDEK)"));
    EXPECT_EQ(std::string(Desc(0)->ClassName()), Sjis(u8"Varnel 3 マテリアル コンバータ"));
    EXPECT_EQ(std::string(Desc(1)->ClassName()), Sjis(u8"Varnel 3 ライン コンバータ"));
    // Internal names are names, the same in every edition.
    EXPECT_STREQ(Desc(0)->InternalName(), "Varnel3_Material_Converter");
    HWND mtl = OpenUtility(0);
    HWND line = OpenUtility(1);
    // One rollup page for each utility, in the order they were opened, so page 0 is the material
    // converter and page 1 the line converter.
    ASSERT_EQ(StandIn::NumRollupPages(), 2);
    EXPECT_EQ(std::string(StandIn::RollupPageTitle(0).data()),
              Sjis(u8"Varnel 3 マテリアル コンバータ"));
    EXPECT_EQ(std::string(StandIn::RollupPageTitle(1).data()),
              Sjis(u8"Varnel 3 ライン コンバータ"));
    EXPECT_EQ(DialogDriver::ItemText(mtl, IDC_CONVERT), Sjis(u8"Varnel 3 に変換"));
    EXPECT_EQ(DialogDriver::ItemText(line, IDC_LINE_CONVERT), Sjis(u8"変換"));
    // The version label, set at run time, fits the narrower label of the
    // Japanese material converter panel.
    for (HWND panel : {mtl, line}) {
        // The version text is the same ASCII string in both editions, but it is measured below
        // against each panel's own label width.
        EXPECT_EQ(DialogDriver::ItemText(panel, IDC_VERSION), "Version 0.86");
        HWND label = GetDlgItem(panel, IDC_VERSION);
        // The label's text is read as UTF-16 because CaptionFits takes a wide caption.
        wchar_t text[64] = {};
        GetWindowTextW(label, text, 64);
        HDC dc = GetDC(panel);
        // The panel's own dialog font is selected into the DC so CaptionFits measures with the
        // face the label is actually drawn in, not the DC's default font.
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(panel, WM_GETFONT, 0, 0)));
        EXPECT_TRUE(CaptionFits(dc, label, "Static", GetWindowLongA(label, GWL_STYLE), text));
        // The previous font goes back into the DC before it is released, as GDI requires of a DC
        // obtained with GetDC.
        SelectObject(dc, old);
        ReleaseDC(panel, dc);
    }
}

TEST_F(JapaneseModule, ConvertsAJapaneseSceneThroughBothPanels) {
    // The material name as code page 932 bytes; it is reused below both to find the row in the Add
    // dialog and to check the name of the new material.
    const std::string name = Sjis(u8"肌");
    // MakeSmallScene yields one Standard material on one node plus one line effect; the three are
    // kept so that undo can be checked against the same objects.
    SmallScene scene = MakeSmallScene(name.c_str());
    StdMtl* skin = scene.mtl;
    INode* node = scene.node;
    Effect* vrn2Lines = scene.lines;

    HWND mtl = OpenUtility(0);
    HWND line = OpenUtility(1);
    // Ticking the suffix box and typing the suffix makes the line conversion name its new effect
    // "Lines" plus that suffix, as checked further down.
    Click(line, IDC_CHK_ADD_SUFFIX);
    SetWindowTextA(GetDlgItem(line, IDC_SUFFIX_EDIT), Sjis(u8"_線").c_str());
    {
        // The driver lives only inside this block; its steps are taken in order as dialogs open
        // during the three clicks: the Add dialog first, then one confirmation for each convert
        // button.
        DialogDriver driver;
        driver.Then([&](HWND dlg) {
            EXPECT_EQ(DialogDriver::Text(dlg), Sjis(u8"マテリアルの追加"));
            EXPECT_EQ(DialogDriver::ItemText(dlg, IDC_CHK_DISPLAY1), Sjis(u8"シーン"));
            EXPECT_EQ(DialogDriver::ItemText(dlg, IDC_CHK_DISPLAY2), Sjis(u8"マテリアル エディタ"));
            HWND list = GetDlgItem(dlg, IDC_MTL_LIST);
            // The row text is the material name followed by two spaces and the class name in
            // parentheses; row 0 is expected because the scene has this one material.
            int row = ListBoxRows::Find(list, name + "  ( Standard )");
            EXPECT_EQ(row, 0);
            // The row is clicked only if it was found, so a missing row fails the check above
            // instead of clicking index -1.
            if (row >= 0) ListBoxRows::Click(list, row, true);
            DialogDriver::Click(dlg, IDOK);
        });
        // Two identical steps, one for the confirmation of the material conversion and one for
        // that of the line conversion, both titled with the module's description.
        for (int i = 0; i < 2; ++i) {
            driver.Then([](HWND dlg) {
                EXPECT_EQ(DialogDriver::Text(dlg), Sjis(u8"Varnel 3 コンバータ"));
                DialogDriver::Click(dlg, IDOK);
            });
        }
        Click(mtl, IDC_ADD);
        EXPECT_EQ(SendDlgItemMessageA(mtl, IDC_TARGET_LIST, LB_GETCOUNT, 0, 0), 1);
        Click(mtl, IDC_CONVERT);
        Click(line, IDC_LINE_CONVERT);
        // Zero steps left shows that all three dialogs actually opened and were answered.
        EXPECT_EQ(driver.StepsLeft(), 0);
    }

    Mtl* made = node->GetMtl();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ClassID(), Vrn3Mtl::CLASS_ID);
    EXPECT_EQ(std::string(made->GetName().data()), name);
    EXPECT_EQ(ip->GetMtlSlot(0), made);
    ASSERT_EQ(ip->NumEffects(), 1);
    EXPECT_EQ(ip->GetEffect(0)->ClassID(), Vrn3LineEffect::CLASS_ID);
    EXPECT_EQ(std::string(ip->GetEffect(0)->GetName().data()), "Lines" + Sjis(u8"_線"));
    // Each convert button records one undo step, both under the same translated name.
    ASSERT_EQ(theHold.NumUndoSteps(), 2);
    EXPECT_EQ(std::string(theHold.UndoStepName(0).data()), Sjis(u8"Varnel 3 変換"));
    EXPECT_EQ(std::string(theHold.UndoStepName(1).data()), Sjis(u8"Varnel 3 変換"));

    // Two undos take back the line conversion and the material conversion; the node and the effect
    // list get back the very objects the scene was built with.
    ASSERT_TRUE(theHold.Undo());
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(node->GetMtl(), skin);
    ASSERT_EQ(ip->NumEffects(), 1);
    EXPECT_EQ(ip->GetEffect(0), vrn2Lines);
}

TEST_F(JapaneseModule, LongJapaneseSuffixIsKeptToWholeCharacters) {
    // "a" and 200 times "あ": the 255 bytes kept end between two characters.
    std::string typed = "a";
    // Each of these characters is two bytes in code page 932, so typed is 1 + 2 × 200 = 401 bytes.
    for (int i = 0; i < 200; ++i) typed += Sjis(u8"あ");
    HWND line = OpenUtility(1);
    SetWindowTextA(GetDlgItem(line, IDC_SUFFIX_EDIT), typed.c_str());
    // Closing the utility saves the suffix and reopening shows the saved text; the edit control is
    // checked only after that round trip.
    CloseUtility(1);
    line = OpenUtility(1);
    // Expected is the first 1 + 2 × 127 = 255 bytes of the 401 typed: the single-byte letter
    // followed by 127 whole two-byte characters.
    EXPECT_EQ(DialogDriver::ItemText(line, IDC_SUFFIX_EDIT), typed.substr(0, 1 + 2 * 127));
}

TEST_F(JapaneseModule, WarnsInJapanese) {
    StdMtl* m = Scene::Standard("target");
    // The material is placed on a node so that the Add dialog lists it as row 0.
    Scene::Node(m);
    HWND panel = OpenUtility(0);
    DialogDriver driver;
    driver.Then([](HWND dlg) {
        ListBoxRows::Click(GetDlgItem(dlg, IDC_MTL_LIST), 0, true);
        DialogDriver::Click(dlg, IDOK);
    });
    // The second step is the warning box, which must carry the material converter's translated
    // title and message.
    driver.Then([](HWND box) {
        EXPECT_EQ(DialogDriver::Text(box), Sjis(u8"Varnel 3 マテリアル コンバータ"));
        EXPECT_EQ(DialogDriver::MessageText(box),
                  Sjis(u8"参照する Varnel 3 マテリアルを選択してください。"));
        DialogDriver::Click(box, IDOK);
    });
    Click(panel, IDC_ADD);
    // Refer mode with no reference material chosen: Convert then warns instead of converting.
    Click(panel, IDC_RADIO_REFER);
    Click(panel, IDC_CONVERT);
    EXPECT_EQ(driver.StepsLeft(), 0);
    // No undo step is recorded, which shows the warning stopped the conversion before anything was
    // changed.
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
}

}  // namespace
