// Host services that take windows: custom controls, rollup pages, centring.
#include <windows.h>

#include <vector>

#include "CustCont.h"
#include "HostTest.h"
#include "SceneBuilder.h"
#include "StdMtl.h"
#include "WinUtil.h"

namespace {

class WinServicesTest : public HostTest {
protected:
    HWND Make(const char* cls, const char* text) {
        return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, ip->GetMAXHWnd(),
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    }
};

// The edit is reached through its window handle alone. The tests after this one also check that
// the handle gives back only the interface of its own class.
TEST_F(WinServicesTest, CustomEditByClassName) {
    // Make gives a visible 100×20 child of the host's main window. It returns null if
    // CreateWindowExA fails, which the assert below catches before the handle is used.
    HWND hEdit = Make(CUSTEDITWINDOWCLASS, "start");
    ASSERT_NE(hEdit, nullptr);
    ICustEdit* edit = GetICustEdit(hEdit);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetHwnd(), hEdit);
    edit->SetText("abcdef");
    EXPECT_EQ(edit->GetTextLength(), 6);
    // The buffer is four bytes, so GetText with sizeof small copies three characters and a
    // terminator: "abcdef" comes back as "abc". The '?' fill would still be there if no terminator
    // were written.
    char small[4] = {'?', '?', '?', '?'};
    edit->GetText(small, sizeof small);
    EXPECT_STREQ(small, "abc");
    edit->Disable();
    EXPECT_FALSE(edit->IsEnabled());
    edit->Enable();
    EXPECT_TRUE(edit->IsEnabled());
    // An edit window must not answer as a custom button, so the button getter gives null for it.
    EXPECT_EQ(GetICustButton(hEdit), nullptr);
    ReleaseICustEdit(edit);
    DestroyWindow(hEdit);
}

TEST_F(WinServicesTest, CustomEditDrawsItsFrame) {
    // A template names the edit without a border, as the host's templates do.
    HWND hEdit = Make(CUSTEDITWINDOWCLASS, "");
    ASSERT_NE(hEdit, nullptr);
    // The bitmap is the size of the client area, so each sampled pixel maps to a client
    // coordinate.
    RECT client = {};
    GetClientRect(hEdit, &client);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    // A negative height makes the section a top-down DIB.
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(picture, nullptr);
    // The previous object is kept so it can be selected back before DeleteObject, because a bitmap
    // still selected into a DC should not be deleted.
    HGDIOBJ old = SelectObject(dc, picture);
    // WM_PRINTCLIENT paints the client area into the memory DC, so the pixels can be read without
    // the window being on screen. PRF_ERASEBKGND makes the background, and so the inside colour,
    // part of the picture.
    SendMessageA(hEdit, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    COLORREF inside = GetSysColor(COLOR_WINDOW);
    // If the two system colours were equal, the pixel checks below could not tell the frame from
    // the inside.
    ASSERT_NE(frame, inside);
    // The middle of each edge is sampled, plus the centre. For a 100×20 client these are (50,0),
    // (50,19), (0,10), (99,10) and (50,10).
    const int midX = client.right / 2;
    const int midY = client.bottom / 2;
    EXPECT_EQ(GetPixel(dc, midX, 0), frame);
    EXPECT_EQ(GetPixel(dc, midX, client.bottom - 1), frame);
    EXPECT_EQ(GetPixel(dc, 0, midY), frame);
    EXPECT_EQ(GetPixel(dc, client.right - 1, midY), frame);
    EXPECT_EQ(GetPixel(dc, midX, midY), inside);
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteDC(dc);
    DestroyWindow(hEdit);
}

TEST_F(WinServicesTest, CustomButtonByClassName) {
    HWND hButton = Make(CUSTBUTTONWINDOWCLASS, "");
    ICustButton* button = GetICustButton(hButton);
    ASSERT_NE(button, nullptr);
    button->SetText("None");
    char text[16] = {};
    button->GetText(text, sizeof text);
    EXPECT_STREQ(text, "None");
    button->Enable(FALSE);
    EXPECT_FALSE(button->IsEnabled());
    // The button must not answer as a custom edit either, the mirror of the check in the edit
    // test.
    EXPECT_EQ(GetICustEdit(hButton), nullptr);
    ReleaseICustButton(button);
    DestroyWindow(hButton);
}

TEST_F(WinServicesTest, SystemControlsAreNotCustomControls) {
    HWND hEdit = Make("EDIT", "");
    EXPECT_EQ(GetICustEdit(hEdit), nullptr);
    // A null handle gives null from both getters instead of an interface.
    EXPECT_EQ(GetICustEdit(nullptr), nullptr);
    EXPECT_EQ(GetICustButton(nullptr), nullptr);
    DestroyWindow(hEdit);
}

TEST_F(WinServicesTest, DeletingAnUnknownPageIsReported) {
    // The main window is not a rollup page, so the call reports it through a diagnostic that
    // TookDiagnostic matches by text.
    ip->DeleteRollupPage(ip->GetMAXHWnd());
    EXPECT_TRUE(TookDiagnostic("is not a rollup page"));
}

// The WM_COMMAND words a window of the host program received.
std::vector<WPARAM> commands;

// Both the program's main window and its panel use this procedure. Each WM_COMMAND wParam is
// recorded before default handling, so the test can compare the exact notifications.
LRESULT CALLBACK RecordCommands(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND) commands.push_back(wParam);
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

TEST_F(WinServicesTest, HostProgramWindowsAndEditorSlotsThatTellTheirParent) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordCommands;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Vrn3TestProgramWindow";
    RegisterClassA(&wc);
    HWND main = CreateWindowExA(0, wc.lpszClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                                nullptr, nullptr, wc.hInstance, nullptr);
    HWND panel = CreateWindowExA(0, wc.lpszClassName, "", WS_CHILD, 0, 0, 200, 600, main, nullptr,
                                 wc.hInstance, nullptr);
    HWND own = ip->GetMAXHWnd();
    // After SetMainWindow, GetMAXHWnd answers with the program's window. own keeps the earlier
    // handle so the end of the test can check it comes back.
    StandIn::SetMainWindow(main, panel);
    EXPECT_EQ(ip->GetMAXHWnd(), main);

    StdMtl* m = Scene::Standard("dragged");
    Scene::Slot(0, m);
    HWND from = StandIn::MtlSlotWindow(0);
    HWND to = StandIn::MtlSlotWindow(2);
    // The slots are reparented under main, so the notifications they send their parent reach
    // RecordCommands.
    SetParent(from, main);
    SetParent(to, main);
    MoveWindow(to, 300, 0, 64, 64, FALSE);
    // Cleared here so that only the click and the drop below are compared.
    commands.clear();
    // A press and release on slot 2 give one CLICKED notification, and the drop gives one DROPPED.
    // MAKEWPARAM puts the slot's id, MTL_SLOT_FIRST_ID + 2, in the low word and the notification
    // in the high word.
    SendMessageA(to, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(to, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    StandIn::DragAndDrop(from, to);
    // The drop from slot 0 puts the same material in slot 2.
    EXPECT_EQ(ip->GetMtlSlot(2), static_cast<MtlBase*>(m));
    EXPECT_EQ(commands,
              (std::vector<WPARAM>{
                  MAKEWPARAM(StandIn::MTL_SLOT_FIRST_ID + 2, StandIn::MTL_SLOT_CLICKED),
                  MAKEWPARAM(StandIn::MTL_SLOT_FIRST_ID + 2, StandIn::MTL_SLOT_DROPPED)}));

    // Gone with the program's window, the stand-in's own come back.
    DestroyWindow(main);
    EXPECT_EQ(ip->GetMAXHWnd(), own);
    StandIn::SetMainWindow(nullptr, nullptr);
}

TEST_F(WinServicesTest, CenterWindowCentresOverTheParent) {
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 100, 100, 400, 300, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    HWND child = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    // The parent is at (100,100) and sized 400×300, the child 100×50. left = 100 + (400 − 100) / 2
    // = 250 and top = 100 + (300 − 50) / 2 = 225.
    CenterWindow(child, parent);
    RECT r = {};
    GetWindowRect(child, &r);
    EXPECT_EQ(r.left, 250);
    EXPECT_EQ(r.top, 225);
    DestroyWindow(child);
    DestroyWindow(parent);
}

}  // namespace
