// The Add dialog on a production-sized scene (bench/BigMtlScene): how long
// opening it takes (gathering, sorting and filling the list) and switching to
// the subtree display. The figures are printed for people; the test checks
// only what the dialog shows, never the time.
#include <windows.h>

#include <cstdio>

#include "BigMtlScene.h"
#include "DialogDriver.h"
#include "HostTest.h"
#include "MtlConvertDlgCB.h"
#include "MtlListButtons.h"
#include "PanelHelpers.h"
#include "resource.h"

namespace {

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(f.QuadPart);
}

class SelectDialogScaleTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        hInstance = GetModuleHandleA(nullptr);
        ReleaseMtlDlgCBs();
    }
    void TearDown() override {
        ReleaseMtlDlgCBs();
        HostTest::TearDown();
    }
};

TEST_F(SelectDialogScaleTest, OpeningTheAddDialogOnABigScene) {
    BigMtlScene scene = BuildBigMtlScene();
    MtlConvList targets;
    LARGE_INTEGER start, open, switchStart, switchEnd;
    int flatRows = 0, subtreeRows = 0;
    DialogDriver driver;
    driver.Then([&](HWND dlg) {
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
    AddTargetMtls(targets, nullptr);

    // Every Standard material of the scene is offered once; the
    // multi-materials are hidden. In the subtree display the shared
    // sub-materials show under each of their parents.
    const int standards = scene.materials - 2000;
    EXPECT_EQ(flatRows, standards);
    EXPECT_EQ(subtreeRows, standards + 2 * 2000);
    std::printf("scene: %d nodes, %d materials\n", scene.nodes, scene.materials);
    std::printf("opening the Add dialog (gather, sort, fill %d rows): %.3f s\n", flatRows,
                Seconds(start, open));
    std::printf("switching to the subtree display (%d rows): %.3f s\n", subtreeRows,
                Seconds(switchStart, switchEnd));
}

}  // namespace
