// The converter's panels and dialogs as the screen shows them (Wine's X11
// driver on a virtual screen; see cmake/run-on-screen.sh), in each edition:
// every picture that `vrn3host screenshot` makes is checked against the
// template that made its window (in the host's main window, the converter's
// page). A dialog made wrong on purpose shows that the check finds what it
// looks for.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "FaultyLayout.h"
#include "FileText.h"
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

const std::string SAMPLE = std::string("Z:") + VRN3_SAMPLES_DIR + "/sample-scene.json";

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The page as wide as it is inside the Utilities panel that holds it (it
// scrolls up and down), and its controls each whole inside the panel and the
// main window's picture.
void ExpectPageShownWhole(const std::string& where, const Shot& shot) {
    HWND panel = GetParent(shot.page);
    RECT client = {};
    GetClientRect(panel, &client);
    MapWindowPoints(panel, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT main = {};
    GetWindowRect(shot.window, &main);
    RECT page = {};
    GetWindowRect(shot.page, &page);
    EXPECT_TRUE(page.left >= client.left && page.right <= client.right)
        << where << "the page (" << page.left << " to " << page.right
        << ") is cut off by the Utilities panel (" << client.left << " to " << client.right << ")";
    for (HWND c = GetWindow(shot.page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        RECT r = {};
        GetWindowRect(c, &r);
        EXPECT_TRUE(Inside(r, client))
            << where << "control " << GetDlgCtrlID(c) << " is cut off by the Utilities panel";
        EXPECT_TRUE(Inside(r, main))
            << where << "control " << GetDlgCtrlID(c) << " lies outside the main window";
    }
}

// Makes every picture of edition and checks each against its template; the
// dialogs' font is face with base units of units (when given).
void CheckEdition(const std::string& edition, const std::string& face, SIZE units) {
    ShotSetup setup;
    setup.edition = edition;
    setup.scene = SAMPLE;
    std::vector<std::string> names;
    bool pageSeen = false;
    std::string error;
    bool ran = RunShots(
        setup,
        [&](const Shot& shot) {
            names.push_back(shot.name);
            const std::string where = edition + " " + shot.name + ": ";
            // The host's main window is made by no template of the module:
            // there the converter's page is held to its template, where the
            // main window shows it.
            HWND dlg = shot.window;
            int templateId = shot.templateId;
            if (shot.page) {
                pageSeen = true;
                EXPECT_EQ(templateId, 0) << where;
                ExpectPageShownWhole(where, shot);
                dlg = shot.page;
                templateId = shot.pageTemplateId;
            }
            WindowLayout layout = ReadLayout(dlg);
            Picture picture;
            ASSERT_TRUE(Screen::Capture(layout.window, picture)) << where << "no picture";
            EXPECT_EQ(layout.fontFace, face) << where << "the dialog's font";
            if (units.cx) {
                EXPECT_EQ(layout.baseUnits.cx, units.cx) << where << "base units";
                EXPECT_EQ(layout.baseUnits.cy, units.cy) << where << "base units";
            }
            for (const std::string& fault : ShownLayoutFaults(
                     dlg, picture, layout, DialogTemplates::Read(shot.module, templateId),
                     HiddenOnPurpose(templateId)))
                ADD_FAILURE() << where << fault;
        },
        error);
    EXPECT_TRUE(ran) << error;
    EXPECT_EQ(names, ShotNames()) << "pictures made";
    EXPECT_TRUE(pageSeen) << "the main window showed no page of the converter";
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

uint32_t BigEndian(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// Runs the command for one picture and reads the layout it wrote beside a PNG
// file of the window's size.
void WritePicture(const std::string& name, const std::string& scene, nlohmann::json& layout) {
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    ScreenshotArgs args;
    args.out = std::string(temp) + "vrn3-screen-layout-tests";
    args.only = name;
    args.scene = scene;
    const std::string png = args.out + "\\" + name + ".png",
                      json = args.out + "\\" + name + ".json";
    DeleteFileA(png.c_str());
    DeleteFileA(json.c_str());
    ASSERT_EQ(RunScreenshot("", args), EXIT_OK) << name;

    layout = nlohmann::json::parse(ReadAll(json), nullptr, false);
    std::string file = ReadAll(png);
    DeleteFileA(png.c_str());
    DeleteFileA(json.c_str());
    RemoveDirectoryA(args.out.c_str());
    ASSERT_FALSE(layout.is_discarded()) << json;
    EXPECT_EQ(layout["picture"], name + ".png");
    EXPECT_EQ(layout["edition"], "en");
    // Inside the frame and below the caption bar.
    EXPECT_GT(layout["clientOrigin"]["x"].get<int>(), 0) << name;
    EXPECT_GT(layout["clientOrigin"]["y"].get<int>(), layout["clientOrigin"]["x"].get<int>())
        << name;
    // A PNG file of the window's size.
    ASSERT_GT(file.size(), 33u) << png;
    EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << png;
    EXPECT_EQ(file.substr(12, 4), "IHDR") << png;
    EXPECT_EQ(BigEndian(file, 16), layout["window"]["width"].get<uint32_t>()) << png;
    EXPECT_EQ(BigEndian(file, 20), layout["window"]["height"].get<uint32_t>()) << png;
}

TEST(ScreenLayout, TheCommandWritesAPictureAndItsLayout) {
    nlohmann::json layout;
    ASSERT_NO_FATAL_FAILURE(WritePicture("confirm", "", layout));
    EXPECT_EQ(layout["template"], IDD_CONFIRM);
    EXPECT_EQ(layout["font"], "MS Sans Serif");
    EXPECT_EQ(layout["baseUnits"], (nlohmann::json{{"x", 6}, {"y", 13}}));
    // The template's controls, the OK button at 26, 28, 43 x 13 dialog units.
    ASSERT_EQ(layout["controls"].size(), 3u);
    EXPECT_EQ(layout["controls"][0]["text"], "Proceed with convert?");
    EXPECT_EQ(layout["controls"][1]["id"], IDOK);
    EXPECT_EQ(layout["controls"][1]["class"], "Button");
    EXPECT_EQ(layout["controls"][1]["rect"],
              (nlohmann::json{{"x", 39}, {"y", 46}, {"width", 65}, {"height", 21}}));
}

TEST(ScreenLayout, TheCommandWritesTheMainWindowOverAScene) {
    nlohmann::json layout;
    ASSERT_NO_FATAL_FAILURE(WritePicture("main-window", SAMPLE, layout));
    // The host's own window, no dialog of a template: no base units.
    EXPECT_TRUE(layout["template"].is_null());
    EXPECT_EQ(layout["baseUnits"], (nlohmann::json{{"x", 0}, {"y", 0}}));
    // 1000 pixels wide and on the 1280 x 1024 screen.
    EXPECT_EQ(layout["window"]["width"], 1000);
    EXPECT_GE(layout["window"]["y"].get<int>(), 0);
    EXPECT_LE(layout["window"]["y"].get<int>() + layout["window"]["height"].get<int>(), 1024);
    // Its panels: the Utilities panel at the top left, the material editor
    // beside it and the scene's materials below the editor.
    ASSERT_EQ(layout["controls"].size(), 3u);
    const nlohmann::json& utilities = layout["controls"][0]["rect"];
    const nlohmann::json& editor = layout["controls"][1]["rect"];
    const nlohmann::json& materials = layout["controls"][2]["rect"];
    EXPECT_EQ(utilities["x"], 0);
    EXPECT_EQ(utilities["y"], 0);
    EXPECT_EQ(utilities["height"], layout["clientSize"]["height"]);
    EXPECT_EQ(editor["x"], utilities["width"]);
    EXPECT_EQ(materials["x"], utilities["width"]);
    EXPECT_EQ(materials["y"], editor["height"]);
    for (const nlohmann::json& c : layout["controls"]) EXPECT_EQ(c["class"], "#32770");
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
