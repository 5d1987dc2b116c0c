// The Japanese edition of the string table and of the panel services' dialogs,
// with this program standing in for the Japanese module (the Japanese
// resources linked in). The texts are checked as bytes; the dialogs run on a
// Japanese system (code page 932) and check the texts they show.
#include <string>

#include "DialogDriver.h"
#include "HostTest.h"
#include "JapaneseText.h"
#include "OutsideClasses.h"
#include "PanelHelpers.h"
#include "StandIn.h"
#include "resource.h"

namespace {

// Test-only strings longer than the text buffer (LongTexts.rc).
const int LONG_JAPANESE_TEXT = 4000;  // "ab" and 150 times "あ"
const int LONG_ENGLISH_TEXT = 4016;   // 300 times "x"

class PanelHelpersJaTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        hInstance = GetModuleHandleA(nullptr);
    }
};

TEST_F(PanelHelpersJaTest, StringTableHoldsEveryTextInJapanese) {
    for (const EditionText& t : EDITION_TEXTS) {
        const char* text = LoadResText(t.id);
        ASSERT_NE(text, nullptr) << "string " << t.id;
        EXPECT_EQ(std::string(text), Sjis(t.japanese)) << "string " << t.id;
        EXPECT_STRNE(text, t.english) << "string " << t.id;
    }
}

TEST_F(PanelHelpersJaTest, TextsComeAsCodePage932Bytes) {
    // Whatever the system's code page: the bytes a Japanese host reads.
    EXPECT_STREQ(LoadResText(IDS_SCENE), "\x83\x56\x81\x5b\x83\x93");          // "シーン"
    EXPECT_STREQ(LoadResText(IDS_UNDO_CONVERT), "Varnel 3 \x95\xcf\x8a\xb7");  // "変換"
}

TEST_F(PanelHelpersJaTest, LongTextsAreCutBetweenCharacters) {
    const std::string pair = "\x82\xa0";  // "あ"
    std::string japanese = "ab";
    // 2 + 126 pairs = 254 bytes: the 127th pair would end past byte 255.
    for (int i = 0; i < 126; ++i) japanese += pair;
    struct Row {
        const char* name;
        int id;
        std::string expected;
    } rows[] = {
        {"Japanese: the last whole character before byte 255", LONG_JAPANESE_TEXT, japanese},
        {"English: 255 single bytes", LONG_ENGLISH_TEXT, std::string(255, 'x')},
    };
    for (const Row& row : rows) {
        const char* text = LoadResText(row.id);
        ASSERT_NE(text, nullptr) << row.name;
        EXPECT_EQ(std::string(text), row.expected) << row.name;
    }
}

TEST_F(PanelHelpersJaTest, ConfirmAsksInJapanese) {
    DialogDriver driver;
    std::string title, question, ok, cancel;
    driver.Then([&](HWND dlg) {
        title = DialogDriver::Text(dlg);
        for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            if (GetDlgCtrlID(c) != IDOK && GetDlgCtrlID(c) != IDCANCEL)
                question = DialogDriver::Text(c);
        ok = DialogDriver::ItemText(dlg, IDOK);
        cancel = DialogDriver::ItemText(dlg, IDCANCEL);
        DialogDriver::PressKey(dlg, VK_ESCAPE);
    });
    EXPECT_EQ(ConfirmConvert(ip->GetMAXHWnd()), IDCANCEL);
    EXPECT_EQ(title, Sjis(u8"Varnel 3 コンバータ"));
    EXPECT_EQ(question, Sjis(u8"変換を実行しますか？"));
    EXPECT_EQ(ok, "OK");
    EXPECT_EQ(cancel, Sjis(u8"キャンセル"));
}

class JapaneseHostWithoutVarnel3 : public PanelHelpersJaTest {
protected:
    void RegisterClasses() override { RegisterHostMaterials(); }
};

TEST_F(JapaneseHostWithoutVarnel3, NotLoadedPageSaysSoInJapanese) {
    HWND page = AddNotLoadedPage(ip, LoadResText(IDS_MTL_CONVERTER));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(std::string(StandIn::RollupPageTitle(0).data()),
              Sjis(u8"Varnel 3 マテリアル コンバータ"));
    EXPECT_EQ(DialogDriver::ItemText(page, IDC_VERSION), "Version 0.86");
    EXPECT_EQ(DialogDriver::ItemText(page, IDC_MESSAGE),
              Sjis(u8"Varnel 3 がロードされていません。"));
    ip->DeleteRollupPage(page);
}

}  // namespace
