// The converter's panels and dialogs as the screen shows them (Wine's X11
// driver on a virtual screen; see cmake/run-on-screen.sh), in each edition:
// every picture that `vrn3host screenshot` makes is checked against the
// template that made its window. A dialog made wrong on purpose shows that
// the check finds what it looks for.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "FaultyLayout.h"
#include "ScreenCapture.h"
#include "ScreenLayoutCheck.h"
#include "ShotScenes.h"
#include "resource.h"

namespace {

// The selection dialog shows only the display check boxes that its caller
// names (the material converter's Add: "Scene" and "Material Editor").
std::vector<int> HiddenOnPurpose(int templateId) {
    if (templateId == IDD_SELECT_MTL) return {IDC_CHK_DISPLAY3, IDC_CHK_DISPLAY4, IDC_CHK_DISPLAY5};
    return {};
}

// Makes every picture of edition and checks each against its template; the
// dialogs' font is face with base units of units (when given).
void CheckEdition(const std::string& edition, const std::string& face, SIZE units) {
    ShotSetup setup;
    setup.edition = edition;
    std::vector<std::string> names;
    std::string error;
    bool ran = RunShots(
        setup,
        [&](const Shot& shot) {
            names.push_back(shot.name);
            const std::string where = edition + " " + shot.name + ": ";
            WindowLayout layout = ReadLayout(shot.window);
            Picture picture;
            ASSERT_TRUE(Screen::Capture(layout.window, picture)) << where << "no picture";
            EXPECT_EQ(layout.fontFace, face) << where << "the dialog's font";
            if (units.cx) {
                EXPECT_EQ(layout.baseUnits.cx, units.cx) << where << "base units";
                EXPECT_EQ(layout.baseUnits.cy, units.cy) << where << "base units";
            }
            for (const std::string& fault :
                 ShownLayoutFaults(shot.window, picture, layout,
                                   DialogTemplates::Read(shot.module, shot.templateId),
                                   HiddenOnPurpose(shot.templateId)))
                ADD_FAILURE() << where << fault;
        },
        error);
    EXPECT_TRUE(ran) << error;
    EXPECT_EQ(names, ShotNames()) << "pictures made";
}

TEST(ScreenLayout, EnglishPanelsAndDialogs) {
    // MS Sans Serif 8 pt as a Windows machine shows it.
    CheckEdition("en", "MS Sans Serif", {6, 13});
}

TEST(ScreenLayout, JapanesePanelsAndDialogs) {
    ASSERT_EQ(GetACP(), 932u) << "the Japanese edition is shown on a Japanese system "
                                 "(run with the locale ja_JP.UTF-8)";
    CheckEdition("ja", "MS UI Gothic", {0, 0});
}

std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

uint32_t BigEndian(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

TEST(ScreenLayout, TheCommandWritesAPictureAndItsLayout) {
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    ScreenshotArgs args;
    args.out = std::string(temp) + "vrn3-screen-layout-tests";
    args.only = "confirm";
    const std::string png = args.out + "\\confirm.png", json = args.out + "\\confirm.json";
    DeleteFileA(png.c_str());
    DeleteFileA(json.c_str());
    ASSERT_EQ(RunScreenshot("", args), EXIT_OK);

    nlohmann::json layout = nlohmann::json::parse(ReadAll(json), nullptr, false);
    ASSERT_FALSE(layout.is_discarded()) << json;
    EXPECT_EQ(layout["template"], IDD_CONFIRM);
    EXPECT_EQ(layout["edition"], "en");
    EXPECT_EQ(layout["font"], "MS Sans Serif");
    EXPECT_EQ(layout["baseUnits"], (nlohmann::json{{"x", 6}, {"y", 13}}));
    // The template's controls, the OK button at 26, 28, 43 x 13 dialog units.
    ASSERT_EQ(layout["controls"].size(), 3u);
    EXPECT_EQ(layout["controls"][0]["text"], "Proceed with convert?");
    EXPECT_EQ(layout["controls"][1]["id"], IDOK);
    EXPECT_EQ(layout["controls"][1]["class"], "Button");
    EXPECT_EQ(layout["controls"][1]["rect"],
              (nlohmann::json{{"x", 39}, {"y", 46}, {"width", 65}, {"height", 21}}));
    // Inside the frame and below the caption bar.
    EXPECT_GT(layout["clientOrigin"]["x"].get<int>(), 0);
    EXPECT_GT(layout["clientOrigin"]["y"].get<int>(), layout["clientOrigin"]["x"].get<int>());

    // A PNG file of the window's size.
    std::string file = ReadAll(png);
    ASSERT_GT(file.size(), 33u);
    EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(file.substr(12, 4), "IHDR");
    EXPECT_EQ(BigEndian(file, 16), layout["window"]["width"].get<uint32_t>());
    EXPECT_EQ(BigEndian(file, 20), layout["window"]["height"].get<uint32_t>());
    DeleteFileA(png.c_str());
    DeleteFileA(json.c_str());
    RemoveDirectoryA(args.out.c_str());
}

INT_PTR CALLBACK NoDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(ScreenLayout, AFaultyDialogIsReportedControlByControl) {
    HWND dlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_FAULTY), nullptr,
                                  NoDlgProc, 0);
    ASSERT_NE(dlg, nullptr);
    SetWindowPos(dlg, HWND_TOP, 24, 24, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    // One control moved after it was made: no longer where its template puts it.
    HWND fits = GetDlgItem(dlg, IDC_FAULTY_FITS);
    RECT r = {};
    GetWindowRect(fits, &r);
    MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
    SetWindowPos(fits, nullptr, r.left + 3, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Screen::LetItPaint(dlg);
    WindowLayout layout = ReadLayout(dlg);
    Picture picture;
    ASSERT_TRUE(Screen::Capture(layout.window, picture));
    std::vector<std::string> faults = ShownLayoutFaults(
        dlg, picture, layout, DialogTemplates::Read(GetModuleHandleA(nullptr), IDD_FAULTY));
    DestroyWindow(dlg);

    struct Expected {
        int id;
        const char* fault;
    };
    const Expected expected[] = {
        {IDC_FAULTY_CLIPPED, "cuts its caption"},
        {IDC_FAULTY_FITS, "its template puts it at"},
        {IDC_FAULTY_OUTSIDE, "is cut off by the client area"},
        {IDC_FAULTY_OUTSIDE, "lies outside the picture"},
    };
    std::vector<bool> matched(faults.size());
    for (const Expected& e : expected) {
        const std::string control = "control " + std::to_string(e.id) + " ";
        bool found = false;
        for (size_t i = 0; i < faults.size(); ++i) {
            if (faults[i].rfind(control, 0) == 0 && faults[i].find(e.fault) != std::string::npos) {
                found = true;
                matched[i] = true;
            }
        }
        EXPECT_TRUE(found) << "control " << e.id << ": no fault \"" << e.fault << "\"";
    }
    for (size_t i = 0; i < faults.size(); ++i)
        EXPECT_TRUE(matched[i]) << "a fault not made on purpose: " << faults[i];
}

}  // namespace
