// Pieces of the material converter that the host cannot reach through the
// module: the option word read from the panel and the list clearing outside an
// undo step. The converter's code is linked into this program, which stands in
// for the module (its resources included).
#include <algorithm>
#include <string>
#include <vector>

#include "ConvertOptions.h"
#include "HostTest.h"
#include "PanelHelpers.h"
#include "SceneBuilder.h"
#include "StdMtl.h"
#include "Vrn3MtlConverter.h"
#include "resource.h"

namespace {

// Fixture that drives the linked-in material converter object directly, without a module; it saves
// the shared option states before each test and puts them back afterwards.
class MtlConverterInternalsTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The converter's resources are linked into this program, so its own module handle serves
        // as the converter's instance handle.
        hInstance = GetModuleHandleA(nullptr);
        std::copy(optionStates, optionStates + NUM_OPTION_STATES, savedStates);
    }
    void TearDown() override {
        // The panel is closed before the saved states are copied back, so whatever closing writes
        // into optionStates is overwritten.
        if (theMtlConverter.hPanel) Close();
        std::copy(savedStates, savedStates + NUM_OPTION_STATES, optionStates);
        // The converter's state belongs to the scene that the reset deletes.
        ResetNotifyProc(nullptr, nullptr);
        HostTest::TearDown();
    }

    HWND Open() {
        theMtlConverter.BeginEditParams(ip, nullptr);
        return theMtlConverter.hPanel;
    }
    void Close() { theMtlConverter.EndEditParams(ip, nullptr); }
    // Unlike the module tests' List, this one also refills the panel's list box at once.
    void List(std::initializer_list<Mtl*> mtls) {
        for (Mtl* m : mtls) theMtlConverter.targetList.push_back(MtlConvData(m));
        theMtlConverter.RefreshList(theMtlConverter.hPanel);
    }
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
    for (const Row& row : rows) {
        HWND panel = Open();
        ASSERT_NE(panel, nullptr) << row.name;
        for (int id : row.clicks) Click(panel, id);
        EXPECT_EQ(ReadOptionFlags(panel), row.expected) << row.name;
        Close();
        // The states are restored after each row, so every row starts from the defaults, not from
        // the clicks of the previous one.
        std::copy(savedStates, savedStates + NUM_OPTION_STATES, optionStates);
    }
}

TEST_F(MtlConverterInternalsTest, ClearingOutsideAHoldLeavesNoRecord) {
    StdMtl* m = Scene::Standard("target");
    HWND panel = Open();
    List({m});
    // Called with no undo step open: the list and the list box are emptied and no undo step is
    // left behind.
    ClearMtlList(&theMtlConverter.targetList);
    EXPECT_TRUE(theMtlConverter.targetList.empty());
    EXPECT_EQ(SendDlgItemMessageA(panel, IDC_TARGET_LIST, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
}

}  // namespace
