// Pieces of the two utilities that the host cannot reach through the module:
// the option word read from the panel, the list clearing outside an undo step,
// the cut of the line converter's suffix. The utilities' code is linked into
// this program, which stands in for the module (its resources included).
#include <algorithm>
#include <string>
#include <vector>

#include "ConvertOptions.h"
#include "HostTest.h"
#include "LineConverterPanel.h"
#include "PanelHelpers.h"
#include "SceneBuilder.h"
#include "StdMtl.h"
#include "Vrn3MtlConverter.h"
#include "resource.h"

namespace {

class MtlConverterInternalsTest : public HostTest {
protected:
    // optionStates is copied aside so each test's clicks can be undone in TearDown and in between
    // rows.
    void SetUp() override {
        HostTest::SetUp();
        // The panel's resources are looked up in this program's own module.
        hInstance = GetModuleHandleA(nullptr);
        std::copy(optionStates, optionStates + NUM_OPTION_STATES, savedStates);
    }
    void TearDown() override {
        // A test that left the panel open has it closed before the option states are restored.
        if (theMtlConverter.hPanel) Close();
        std::copy(savedStates, savedStates + NUM_OPTION_STATES, optionStates);
        // The converter's state belongs to the scene that the reset deletes.
        ResetNotifyProc(nullptr, nullptr);
        HostTest::TearDown();
    }

    HWND Open() {
        // BeginEditParams makes the panel. hPanel is null if it was not made, which callers
        // assert.
        theMtlConverter.BeginEditParams(ip, nullptr);
        return theMtlConverter.hPanel;
    }
    void Close() { theMtlConverter.EndEditParams(ip, nullptr); }
    // Appends one MtlConvData per material, then refreshes the list box so the list and the panel
    // agree.
    void List(std::initializer_list<Mtl*> mtls) {
        for (Mtl* m : mtls) theMtlConverter.targetList.push_back(MtlConvData(m));
        theMtlConverter.RefreshList(theMtlConverter.hPanel);
    }
    // BM_CLICK acts like a user's click, so the panel gets the same notification as from the
    // mouse.
    static void Click(HWND panel, int id) { SendMessageA(GetDlgItem(panel, id), BM_CLICK, 0, 0); }

    OptionState savedStates[NUM_OPTION_STATES];
};

TEST_F(MtlConverterInternalsTest, OptionWordFromTheCheckBoxes) {
    struct Row {
        const char* name;
        std::vector<int> clicks;
        ConvertOptionFlags expected;
    } rows[] = {
        {"defaults", {}, 0x10108C01},
        {"refer mode greys multiply, which still counts", {IDC_RADIO_REFER}, 0x10108C01},
        {"multiply off", {IDC_CHK_AUTO_MULTIPLY}, 0x10108C00},
        {"highlight add", {IDC_CHK_HIGHLIGHT_ADD}, 0x10108C03},
        {"strokes copied", {IDC_RADIO_REFER, IDC_CHK_REFER_STROKES, IDC_RADIO_COPY}, 0x10108C0D},
        {"back to automatic: greyed strokes and copy still count",
         {IDC_RADIO_REFER, IDC_CHK_REFER_STROKES, IDC_RADIO_COPY, IDC_RADIO_AUTO},
         0x10108C0D},
        {"Varnel 2 options off",
         {IDC_CHK_SKIP_INVALID_ZONES, IDC_CHK_SKIP_DISABLED_STROKES,
          IDC_CHK_CONVERT_REFLECTION_MAPS},
         0x00108001},
        {"tones off", {IDC_CHK_FT_SPECULAR_ZONE, IDC_CHK_IL_HIGHLIGHT_ZONE}, 0x10000C01},
    };
    // Each row opens a new panel, clicks in order and reads the option word, then closes.
    // Restoring the saved states makes the next row start from the defaults.
    for (const Row& row : rows) {
        HWND panel = Open();
        ASSERT_NE(panel, nullptr) << row.name;
        for (int id : row.clicks) Click(panel, id);
        EXPECT_EQ(ReadOptionFlags(panel), row.expected) << row.name;
        Close();
        std::copy(savedStates, savedStates + NUM_OPTION_STATES, optionStates);
    }
}

TEST_F(MtlConverterInternalsTest, ClearingOutsideAHoldLeavesNoRecord) {
    StdMtl* m = Scene::Standard("target");
    HWND panel = Open();
    List({m});
    // No hold is open here, so ClearMtlList empties both the vector and the list box without
    // leaving an undo step.
    ClearMtlList(&theMtlConverter.targetList);
    EXPECT_TRUE(theMtlConverter.targetList.empty());
    EXPECT_EQ(SendDlgItemMessageA(panel, IDC_TARGET_LIST, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
}

TEST(LineConverterInternals, CutNeverSplitsADoubleByteCharacter) {
    // In code page 932, 0x82 (\202) leads a double-byte character and 0xA0
    // (\240) can trail one.
    struct Row {
        const char* name;
        const char* text;
        int maxBytes;
        UINT codePage;
        int expected;
    } rows[] = {
        {"single bytes, cut at the limit", "abcdef", 4, 932, 4},
        {"shorter than the limit", "ab", 4, 932, 2},
        {"empty", "", 4, 932, 0},
        {"pair inside the limit", "a\202\240b", 4, 932, 4},
        {"pair ending at the limit", "ab\202\240c", 4, 932, 4},
        {"limit between lead and trail byte", "abc\202\240", 4, 932, 3},
        {"lead byte that ends the text", "ab\202", 4, 932, 2},
        {"a lead byte value in trail place belongs to its pair", "\202\202\202\240", 3, 932, 2},
        {"single-byte code page: 0x82 is a character", "abc\202\240", 4, 1252, 4},
    };
    // The cut keeps whole characters only. "abc\202\240" with limit 4 gives 3, because byte 3
    // leads a pair whose trail is past the limit. In "\202\202\202\240" the pairs are \202\202 and
    // \202\240, so limit 3 falls inside the second pair and gives 2.
    for (const Row& row : rows)
        EXPECT_EQ(CharBoundaryLength(row.text, row.maxBytes, row.codePage), row.expected)
            << row.name;
}

}  // namespace
