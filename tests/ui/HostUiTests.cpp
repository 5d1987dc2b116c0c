// The host program's windows, made in this process over the modules of the
// plug-in folder (bin/plugins) and driven by messages as a user would: the
// File menu with the common file dialogs, the Utilities panel, a conversion
// and the named Undo and Redo of the Edit menu, drag and drop from an editor
// slot, and a slot filled through the material browser.
#include <windows.h>

#include <commctrl.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Commands.h"
#include "DialogDriver.h"
#include "FileText.h"
#include "HostResource.h"
#include "HostTest.h"
#include "IVrn3Converter.h"
#include "ListBoxRows.h"
#include "MainWindow.h"
#include "OutsideClasses.h"
#include "PluginFolder.h"
#include "SceneMaterials.h"
#include "Vrn3Mtl.h"
#include "resource.h"

namespace {

// A Windows path (drive Z: is Wine's view of the Linux file system).
std::string WinPath(const std::string& unixPath) {
    // "/a/b.json" becomes "Z:\a\b.json": the prefix is added and each slash is turned into a
    // backslash.
    std::string p = "Z:" + unixPath;
    for (char& c : p)
        if (c == '/') c = '\\';
    return p;
}

const std::string SAMPLE = WinPath(VRN3_SAMPLES_DIR "/sample-scene.json");

// The directory gets a trailing backslash before the name is appended.
std::string OutFile(const char* name) { return WinPath(VRN3_TEST_OUTPUT_DIR "/") + name; }

// A list view's rows, each as its cells.
std::vector<std::vector<std::string>> ListViewRows(HWND list) {
    std::vector<std::vector<std::string>> rows;
    // Rows come from the list view and columns from its header. Each cell is read into a 512-byte
    // buffer, so longer text is cut.
    int n = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < n; ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < columns; ++c) {
            char text[512] = {};
            LVITEMA item = {};
            item.iSubItem = c;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(r),
                         reinterpret_cast<LPARAM>(&item));
            row.push_back(text);
        }
        rows.push_back(row);
    }
    return rows;
}

// The common file dialog: the name typed into its file name box, then OK.
void ChooseFile(HWND dlg, const std::string& path) {
    // Explorer-style file dialogs keep the file name in combo cmb13 and older ones in edit edt1,
    // so both are tried.
    HWND name = GetDlgItem(dlg, cmb13);
    if (!name) name = GetDlgItem(dlg, edt1);
    ASSERT_NE(name, nullptr) << "no file name box in " << DialogDriver::Text(dlg);
    SetWindowTextA(name, path.c_str());
    DialogDriver::Click(dlg, IDOK);
}

class HostUiTest : public HostTest {
protected:
    // The host's own classes and the modules of the plug-in folder, as
    // vrn3host has them.
    void RegisterClasses() override {
        RegisterHostMaterials();
        RegisterShaders();
        std::vector<std::string> refused;
        std::string error;
        ASSERT_TRUE(plugins.Load(ProgramFolder() + "\\plugins",
                                 StandIn::LibVersionOfGeneration(VRN3_SDK_GENERATION), refused,
                                 error))
            << error;
        // gtest evaluates the streamed message only when the check fails, so front() is reached
        // only with refused non-empty.
        EXPECT_TRUE(refused.empty()) << refused.front();
    }

    void SetUp() override {
        HostTest::SetUp();
        // Each test gets a new main window, made after HostTest's setup.
        window = std::make_unique<MainWindow>();
        ASSERT_TRUE(window->Create());
    }

    void TearDown() override {
        // The window goes before HostTest's teardown runs.
        window.reset();
        HostTest::TearDown();
    }

    // The same WM_COMMAND a menu choice sends, with notification code 0.
    void Menu(int id) { SendMessageA(window->Window(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    // An Edit menu item's text and whether it can be chosen, as the menu
    // shows them once opened.
    struct Item {
        std::string text;
        bool enabled;
        bool operator==(const Item& o) const { return text == o.text && enabled == o.enabled; }
    };
    Item EditItem(int id) {
        HMENU menu = GetMenu(window->Window());
        HMENU edit = GetSubMenu(menu, 1);
        // WM_INITMENUPOPUP on the second top-level menu, Edit, lets the window set the items' text
        // and grey state as it does when the user opens the menu.
        SendMessageA(window->Window(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit), 1);
        char text[256] = {};
        GetMenuStringA(menu, static_cast<UINT>(id), text, sizeof text, MF_BYCOMMAND);
        UINT state = GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND);
        // An item counts as enabled only when neither MF_GRAYED nor MF_DISABLED is set.
        return Item{text, (state & (MF_GRAYED | MF_DISABLED)) == 0};
    }

    std::vector<std::vector<std::string>> MaterialRows() {
        return ListViewRows(GetDlgItem(window->materials.Window(), IDC_SCENE_MTL_LIST));
    }
    // The list's row of the material named name.
    std::vector<std::string> MaterialRow(const std::string& name) {
        // Gives the first row whose first cell is name, or an empty row when none matches.
        for (const auto& row : MaterialRows())
            if (row[0] == name) return row;
        return {};
    }

    std::string Title() { return DialogDriver::Text(window->Window()); }

    // Opens the utility named name through the panel; its page.
    HWND OpenUtility(const char* name) {
        HWND panel = window->utilities.Window();
        HWND list = GetDlgItem(panel, IDC_UTILITY_LIST);
        int row = ListBoxRows::Find(list, name);
        EXPECT_GE(row, 0) << name;
        SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        DialogDriver::Click(panel, IDC_OPEN_UTILITY);
        // A page is returned only when exactly one rollup page exists, otherwise null.
        return StandIn::NumRollupPages() == 1 ? StandIn::RollupPage(0) : nullptr;
    }

    static IVrn3Converter* Converter() {
        return static_cast<IVrn3Converter*>(GetCOREInterface(VRN3_CONVERTER_INTERFACE));
    }

    Mtl* SceneMaterial(const std::string& name) {
        // Gives the first scene material of that name, or null.
        std::vector<Mtl*> found = FindMaterialsByName(CollectSceneMaterials(), name);
        return found.empty() ? nullptr : found.front();
    }

    // Members are destroyed in reverse order, so window goes before plugins.
    PluginFolder plugins;  // after the host's reset: the modules go last
    std::unique_ptr<MainWindow> window;
};

TEST_F(HostUiTest, OpensThroughTheFileDialogAndSavesTheBytesOfTheSaveCommand) {
    std::string copy = OutFile("hostui-open.json");
    WriteAll(copy, ReadAll(SAMPLE));
    {
        DialogDriver driver;
        // The step answers the file dialog that the menu command opens. StepsLeft() of 0 shows the
        // dialog came and the step ran.
        driver.Then([&](HWND dlg) { ChooseFile(dlg, copy); });
        Menu(IDM_FILE_OPEN);
        EXPECT_EQ(driver.StepsLeft(), 0);
    }
    EXPECT_EQ(window->document.Path(), copy);
    EXPECT_EQ(Title(), "hostui-open.json - Varnel 3 Host");
    EXPECT_EQ(MaterialRow("Red Plastic"),
              (std::vector<std::string>{"Red Plastic", "Standard (Blinn)",
                                        "node Teapot, editor slot 0, sub-material 0 of "
                                        "Cylinder Multi"}));

    // Save As, then Save to the same file without a dialog: the bytes of
    // the save command each time.
    std::string saved = OutFile("hostui-saved-as.json");
    std::string command = OutFile("hostui-save-command.json");
    // The old file is deleted so that the read below sees only what Save As wrote.
    DeleteFileA(saved.c_str());
    {
        DialogDriver driver;
        driver.Then([&](HWND dlg) { ChooseFile(dlg, saved); });
        Menu(IDM_FILE_SAVE_AS);
        EXPECT_EQ(driver.StepsLeft(), 0);
    }
    EXPECT_EQ(window->document.Path(), saved);
    std::string savedAs = ReadAll(saved);
    // Deleted again, so the plain Save below has to write the file anew, and DialogsSeen shows it
    // asked nothing.
    DeleteFileA(saved.c_str());
    {
        DialogDriver driver;
        Menu(IDM_FILE_SAVE);
        EXPECT_EQ(driver.DialogsSeen(), 0);
    }
    std::string savedAgain = ReadAll(saved);
    // RunSave writes the same scene through the save command. All three byte strings must be
    // equal.
    ASSERT_EQ(RunSave(copy, command), EXIT_OK);
    std::string fromCommand = ReadAll(command);
    EXPECT_FALSE(fromCommand.empty());
    EXPECT_EQ(savedAs, fromCommand);
    EXPECT_EQ(savedAgain, fromCommand);
    // Nothing is left under the ".tmp" name next to the saved file.
    EXPECT_EQ(GetFileAttributesA((saved + ".tmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(HostUiTest, ABadFileIsRefusedWithAMessageAndTheSceneStays) {
    ASSERT_TRUE(window->OpenScene(SAMPLE));
    std::vector<std::vector<std::string>> before = MaterialRows();
    ASSERT_FALSE(before.empty());
    // What the converter keeps of the scene stays too: the file never got
    // as far as replacing the scene.
    Mtl* target = SceneMaterial("Red Plastic");
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(Converter()->AddTarget(target));
    std::string bad = OutFile("hostui-bad.json");
    WriteAll(bad, "{\"format\": \"vrn3host-scene\", \"version\": 1, \"nodes\": [");

    std::string message;
    {
        DialogDriver driver;
        driver.Then([&](HWND dlg) { ChooseFile(dlg, bad); });
        driver.Then([&](HWND box) {
            message = DialogDriver::MessageText(box);
            DialogDriver::Click(box, IDOK);
        });
        Menu(IDM_FILE_OPEN);
        EXPECT_EQ(driver.StepsLeft(), 0);
    }
    EXPECT_NE(message.find(bad + " could not be opened:\nline 1, column"), std::string::npos)
        << message;
    EXPECT_NE(message.find("The current scene stays loaded."), std::string::npos) << message;
    // The path, the rows, the material object and the converter's targets all stay as they were.
    EXPECT_EQ(window->document.Path(), SAMPLE);
    EXPECT_EQ(MaterialRows(), before);
    EXPECT_EQ(SceneMaterial("Red Plastic"), target);
    EXPECT_EQ(Converter()->GetTargets(), std::vector<Mtl*>{target});

    // A good file still tells the plug-ins, which let go of the old scene.
    ASSERT_TRUE(window->OpenScene(SAMPLE));
    // After a successful open, the converter's targets are emptied.
    EXPECT_TRUE(Converter()->GetTargets().empty());
}

TEST_F(HostUiTest, UtilitiesPanelOpensAndClosesTheConverter) {
    HWND list = GetDlgItem(window->utilities.Window(), IDC_UTILITY_LIST);
    // Both utilities are listed, in this order.
    EXPECT_EQ(ListBoxRows::Rows(list),
              (std::vector<std::string>{"Varnel 3 Material Converter", "Varnel 3 Line Converter"}));

    HWND page = OpenUtility("Varnel 3 Material Converter");
    ASSERT_NE(page, nullptr) << "BeginEditParams made the converter's page";
    EXPECT_STREQ(StandIn::RollupPageTitle(0).data(), "Varnel 3 Material Converter");
    EXPECT_EQ(GetParent(page), window->utilities.Window());
    EXPECT_EQ(DialogDriver::ItemText(page, IDC_CONVERT), "Convert to Varnel 3");
    // Below the panel's buttons, not over them.
    RECT pageRect = {}, buttons = {};
    GetWindowRect(page, &pageRect);
    GetWindowRect(GetDlgItem(window->utilities.Window(), IDC_CLOSE_UTILITY), &buttons);
    // The page's top is no higher than the bottom of the Close button.
    EXPECT_GE(pageRect.top, buttons.bottom);

    // Another utility takes its place; Close ends that one.
    HWND linePage = OpenUtility("Varnel 3 Line Converter");
    ASSERT_NE(linePage, nullptr);
    EXPECT_FALSE(IsWindow(page)) << "EndEditParams took the first page away";
    EXPECT_STREQ(StandIn::RollupPageTitle(0).data(), "Varnel 3 Line Converter");
    DialogDriver::Click(window->utilities.Window(), IDC_CLOSE_UTILITY);
    EXPECT_EQ(StandIn::NumRollupPages(), 0);
    EXPECT_FALSE(IsWindow(linePage));
    EXPECT_EQ(window->utilities.OpenDesc(), nullptr);
}

TEST_F(HostUiTest, ConversionThroughThePanelIsUndoneAndRedoneFromTheEditMenu) {
    ASSERT_TRUE(window->OpenScene(SAMPLE));
    // Before any change, both items are greyed and carry no step name.
    EXPECT_EQ(EditItem(IDM_EDIT_UNDO), (Item{"&Undo\tCtrl+Z", false}));
    EXPECT_EQ(EditItem(IDM_EDIT_REDO), (Item{"&Redo\tCtrl+Y", false}));
    const std::vector<std::string> standard = MaterialRow("Red Plastic");
    ASSERT_FALSE(standard.empty());

    HWND page = OpenUtility("Varnel 3 Material Converter");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Converter()->AddTarget(SceneMaterial("Red Plastic")));
    {
        DialogDriver driver;
        // The one dialog the convert raises, its confirmation, is answered OK.
        driver.Then([](HWND confirm) { DialogDriver::Click(confirm, IDOK); });
        DialogDriver::Click(page, IDC_CONVERT);
        EXPECT_EQ(driver.StepsLeft(), 0);
    }
    // The views followed the plug-in's command.
    const std::vector<std::string> converted = MaterialRow("Red Plastic");
    // The type column changes while the usage column stays. The "*" in the title marks the unsaved
    // change.
    EXPECT_EQ(converted[1], "Varnel 3 Material");
    EXPECT_EQ(converted[2], standard[2]);
    EXPECT_EQ(Title(), "sample-scene.json* - Varnel 3 Host");
    EXPECT_EQ(EditItem(IDM_EDIT_UNDO), (Item{"&Undo Varnel 3 Convert\tCtrl+Z", true}));
    EXPECT_EQ(EditItem(IDM_EDIT_REDO), (Item{"&Redo\tCtrl+Y", false}));

    // Undo brings back the row and the plain title, and Redo takes the step's name.
    Menu(IDM_EDIT_UNDO);
    EXPECT_EQ(MaterialRow("Red Plastic"), standard);
    EXPECT_EQ(Title(), "sample-scene.json - Varnel 3 Host");
    EXPECT_EQ(EditItem(IDM_EDIT_UNDO), (Item{"&Undo\tCtrl+Z", false}));
    EXPECT_EQ(EditItem(IDM_EDIT_REDO), (Item{"&Redo Varnel 3 Convert\tCtrl+Y", true}));

    Menu(IDM_EDIT_REDO);
    EXPECT_EQ(MaterialRow("Red Plastic"), converted);
    EXPECT_EQ(EditItem(IDM_EDIT_UNDO), (Item{"&Undo Varnel 3 Convert\tCtrl+Z", true}));
    EXPECT_EQ(EditItem(IDM_EDIT_REDO), (Item{"&Redo\tCtrl+Y", false}));
}

TEST_F(HostUiTest, UnsavedChangesAreAskedAboutBeforeTheSceneGoes) {
    struct Row {
        const char* name;
        int command;
        int answer;
        bool saved;
        bool closed;
    } rows[] = {
        {"Exit, Yes", IDM_FILE_EXIT, IDYES, true, true},
        {"Exit, No", IDM_FILE_EXIT, IDNO, false, true},
        {"Exit, Cancel", IDM_FILE_EXIT, IDCANCEL, false, false},
        {"Open, Cancel", IDM_FILE_OPEN, IDCANCEL, false, false},
    };
    const std::string original = ReadAll(SAMPLE);
    const std::string copy = OutFile("hostui-unsaved.json");
    for (const Row& row : rows) {
        WriteAll(copy, original);
        // A row that closed the window reset it, so the next row makes a new one.
        if (!window) {
            window = std::make_unique<MainWindow>();
            ASSERT_TRUE(window->Create()) << row.name;
        }
        ASSERT_TRUE(window->OpenScene(copy)) << row.name;
        EXPECT_EQ(Title(), "hostui-unsaved.json - Varnel 3 Host") << row.name;
        // A drop on an editor slot: a change without an undo step.
        StandIn::DragAndDrop(StandIn::MtlSlotWindow(0), StandIn::MtlSlotWindow(20));
        EXPECT_EQ(Title(), "hostui-unsaved.json* - Varnel 3 Host") << row.name;

        std::string question;
        {
            DialogDriver driver;
            driver.Then([&](HWND box) {
                question = DialogDriver::MessageText(box);
                DialogDriver::Click(box, row.answer);
            });
            Menu(row.command);
            EXPECT_EQ(driver.DialogsSeen(), 1) << row.name;
        }
        EXPECT_EQ(question, "Save the changes to hostui-unsaved.json?") << row.name;
        // The file counts as saved only if its bytes differ from the original.
        EXPECT_EQ(ReadAll(copy) != original, row.saved) << row.name;
        // The window counts as closed once its handle is no longer valid.
        EXPECT_EQ(IsWindow(window->Window()) == FALSE, row.closed) << row.name;
        if (row.closed) window.reset();
    }
}

TEST_F(HostUiTest, MaterialDraggedFromAnEditorSlotBecomesTheReference) {
    auto* vrn3 = static_cast<Mtl*>(ip->CreateInstance(MATERIAL_CLASS_ID, Vrn3Mtl::CLASS_ID));
    ASSERT_NE(vrn3, nullptr);
    vrn3->SetName("Ink Reference");
    ip->PutMtlToMtlEditor(vrn3, 3);
    // Refresh brings slot 3 into the editor window, which becomes the slot window's parent.
    window->Refresh();
    HWND slot = StandIn::MtlSlotWindow(3);
    EXPECT_EQ(GetParent(slot), window->editor.Window());

    HWND page = OpenUtility("Varnel 3 Material Converter");
    ASSERT_NE(page, nullptr);
    // The drop on the reference button makes vrn3 the converter's reference and puts its name on
    // the button.
    StandIn::DragAndDrop(slot, GetDlgItem(page, IDC_REF_BUTTON));
    EXPECT_EQ(Converter()->GetReference(), vrn3);
    EXPECT_EQ(DialogDriver::ItemText(page, IDC_REF_BUTTON), "Ink Reference");
}

TEST_F(HostUiTest, SlotFilledThroughTheMaterialBrowserAsOneUndoStep) {
    ASSERT_TRUE(window->OpenScene(SAMPLE));
    Mtl* red = SceneMaterial("Red Plastic");
    ASSERT_NE(red, nullptr);
    const int slot = 20;
    ASSERT_EQ(ip->GetMtlSlot(slot), nullptr);

    // A click on the slot makes it the active one.
    HWND slotWnd = StandIn::MtlSlotWindow(slot);
    SendMessageA(slotWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageA(slotWnd, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(window->editor.ActiveSlot(), slot);
    EXPECT_EQ(DialogDriver::ItemText(window->editor.Window(), IDC_ACTIVE_SLOT), "Slot 20: (empty)");

    // The browser lists materials by full name, so the search uses GetFullName.
    std::string offered = red->GetFullName().data();
    {
        DialogDriver driver;
        driver.Then([&](HWND browser) {
            HWND list = GetDlgItem(browser, StandIn::MTL_BROWSER_LIST);
            int row = ListBoxRows::Find(list, offered);
            EXPECT_GE(row, 0) << offered;
            SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
            DialogDriver::Click(browser, IDOK);
        });
        DialogDriver::Click(window->editor.Window(), IDC_GET_MATERIAL);
        EXPECT_EQ(driver.StepsLeft(), 0);
    }
    EXPECT_EQ(ip->GetMtlSlot(slot), red);
    EXPECT_EQ(DialogDriver::ItemText(window->editor.Window(), IDC_ACTIVE_SLOT),
              "Slot 20: Red Plastic");
    // The usage column of the row now mentions slot 20, and after the undo it no longer does.
    EXPECT_NE(MaterialRow("Red Plastic")[2].find("editor slot 20"), std::string::npos);
    EXPECT_EQ(EditItem(IDM_EDIT_UNDO), (Item{"&Undo Put Material to Slot\tCtrl+Z", true}));

    Menu(IDM_EDIT_UNDO);
    EXPECT_EQ(ip->GetMtlSlot(slot), nullptr);
    EXPECT_EQ(DialogDriver::ItemText(window->editor.Window(), IDC_ACTIVE_SLOT), "Slot 20: (empty)");
    EXPECT_EQ(MaterialRow("Red Plastic")[2].find("editor slot 20"), std::string::npos);
}

TEST_F(HostUiTest, KeysMoveAmongAPagesControlsAndReachTheMenu) {
    ASSERT_TRUE(window->OpenScene(SAMPLE));
    HWND page = OpenUtility("Varnel 3 Material Converter");
    ASSERT_NE(page, nullptr);
    ShowWindow(window->Window(), SW_SHOW);

    // Tab goes from control to control of the page, as in a dialog.
    HWND first = GetNextDlgTabItem(page, nullptr, FALSE);
    ASSERT_NE(first, nullptr);
    HWND second = GetNextDlgTabItem(page, first, FALSE);
    ASSERT_NE(second, first);
    SetFocus(first);
    ASSERT_EQ(GetFocus(), first);
    // The MSG is built the way a message loop hands one over; true means the window took the key.
    MSG tab = {first, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(window->PreTranslate(tab));
    EXPECT_EQ(GetFocus(), second);

    // Ctrl+Z is the Edit menu's Undo.
    Mtl* red = SceneMaterial("Red Plastic");
    ASSERT_NE(red, nullptr);
    // Begin and Accept around the put make one undo step, which Ctrl+Z then takes back.
    theHold.Begin();
    ip->PutMtlToMtlEditor(red, 22);
    theHold.Accept("Put Material to Slot");
    BYTE keys[256] = {};
    ASSERT_TRUE(GetKeyboardState(keys));
    // Ctrl is set through SetKeyboardState only for the PreTranslate call, and the old byte is
    // restored right after so later input is unaffected.
    BYTE before = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG undo = {second, WM_KEYDOWN, 'Z', 0, 0, {}};
    bool handled = window->PreTranslate(undo);
    keys[VK_CONTROL] = before;
    SetKeyboardState(keys);
    EXPECT_TRUE(handled);
    EXPECT_EQ(ip->GetMtlSlot(22), nullptr);

    // A plain key typed into a control is left to the control.
    MSG letter = {window->Window(), WM_KEYDOWN, 'A', 0, 0, {}};
    // A plain letter returns false and is left to normal dispatch.
    EXPECT_FALSE(window->PreTranslate(letter));
}

}  // namespace
