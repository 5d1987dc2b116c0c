/*
 * Steps the converter plug-in through its panels and dialogs and hands a Shot of each to the
 * caller's callback. RunShots checks the edition and the picture name, then runs three passes of
 * one ShotRun in order: with the Varnel 3 module, without it, and with the host's main window.
 * Each pass loads the plug-in folder, builds or opens a scene, opens utilities or dialogs, takes
 * its shots and unloads. The chain stops at the first pass that fails, and the caller's error
 * string keeps the first reason given.
 */
#include "ShotScenes.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "ClassDesc.h"
#include "IVrn3Converter.h"
#include "MainWindow.h"
#include "ModalStep.h"
#include "MultiMtl.h"
#include "Node.h"
#include "OutsideClasses.h"
#include "PluginFolder.h"
#include "SceneMaterials.h"
#include "ScreenCapture.h"
#include "StandIn.h"
#include "StdMtl.h"
#include "UtilityObj.h"
#include "resource.h"

namespace {

const char* const kConverterModule = "Varnel3_Converter.dlu";
const char* const kVarnel3Module = "Varnel3.dlt";
// Where dialogs are put, clear of the screen's edges.
const int kDialogLeft = 24, kDialogTop = 24;
// The main window's width: the editor's slots and the scene's materials
// beside the Utilities panel, their "Used in" column whole.
const int kMainWidth = 1000;
// The targets put in the converter's list over a scene file.
const int kMainTargets = 2;

// Holds what the passes share: the loaded plug-in folder, the converter module's handle and the
// open utilities. Copying is deleted because the destructor releases host state.
class ShotRun {
public:
    ShotRun(const ShotSetup& setup, const std::function<void(const Shot&)>& shown,
            std::string& error)
        : setup(setup), shown(shown), error(error) {}
    ShotRun(const ShotRun&) = delete;
    ShotRun& operator=(const ShotRun&) = delete;
    // After a failure: the host lets go of the scene before its modules go.
    ~ShotRun() {
        // Load sets plugins and Unload clears it, so this cleanup does anything only when a pass
        // returned early with the folder still loaded.
        if (!plugins) return;
        for (int i = 0; i < 2; ++i)
            if (utility[i]) utility[i]->EndEditParams(GetCOREInterface(), nullptr);
        StandIn::ResetHost();
    }

    // With the Varnel 3 plug-in: the panels and dialogs of a working converter.
    bool WithVarnel3() {
        // When none of this pass's pictures is wanted, it returns true without loading anything,
        // so the later passes still run.
        if (!WantedAny({"material-converter", "confirm", "select-flat", "select-subtree",
                        "line-converter"}))
            return true;
        if (!Load(false)) return false;
        MakeScene();
        HWND panel = OpenUtility(0);
        if (!panel) return false;
        ShowPage(panel);
        // Take ignores unwanted names, so the steps after it still run to reach the other
        // pictures.
        Take("material-converter", IDD_MTL_CONVERTER, panel);
        if (Wanted("confirm")) {
            // The click opens the dialog modally, so it returns only after the step has pressed
            // Cancel and the dialog has ended.
            bool ran = WithModalDialog([&] { Click(panel, IDC_CONVERT); },
                                       [&](HWND dlg) {
                                           ShowDialog(dlg);
                                           Take("confirm", IDD_CONFIRM, dlg);
                                           Click(dlg, IDCANCEL);
                                       });
            if (!ran) return Failed("the confirm dialog did not open");
        }
        if (Wanted("select-flat") || Wanted("select-subtree")) {
            bool ran = WithModalDialog([&] { Click(panel, IDC_ADD); },
                                       [&](HWND dlg) {
                                           ShowDialog(dlg);
                                           Take("select-flat", IDD_SELECT_MTL, dlg);
                                           // Ticking the box changes the same dialog's list, so
                                           // both pictures come from one opening.
                                           Click(dlg, IDC_CHK_DISPLAY_SUBTREE);
                                           Take("select-subtree", IDD_SELECT_MTL, dlg);
                                           Click(dlg, IDCANCEL);
                                       });
            if (!ran) return Failed("the selection dialog did not open");
        }
        // Each utility is closed after its shots, which leaves its utility slot null for the
        // destructor.
        CloseUtility(0);
        HWND lines = OpenUtility(1);
        if (!lines) return false;
        ShowPage(lines);
        Take("line-converter", IDD_LINE_CONVERTER, lines);
        CloseUtility(1);
        // Unload fails the pass when the host recorded any diagnostic during it.
        return Unload();
    }

    // The host's main window over the scene file (or the other shots'
    // scene), the material converter open in its Utilities panel with a few
    // targets, the editor slot of the last target active.
    bool WithMainWindow() {
        if (!Wanted("main-window")) return true;
        if (!Load(false)) return false;
        {
            // The window goes before the modules: it closes the utility and
            // gives the host its own windows back.
            MainWindow window;
            std::string why;
            // Without a scene file the made-up scene is used; a file that cannot be opened ends
            // the pass with its path and the reason.
            if (setup.scene.empty())
                MakeScene();
            else if (!window.document.Open(setup.scene, why))
                return Failed(setup.scene + ": " + why);
            if (!window.Create()) return Failed("the main window could not be made");
            const std::vector<ClassDesc*>& listed = window.utilities.Utilities();
            // The converter's first utility is found by its class descriptor among those the panel
            // lists, and its index is what the panel opens.
            auto at = std::find(listed.begin(), listed.end(), ConverterDesc(0));
            if (at == listed.end())
                return Failed("the Utilities panel does not list the converter");
            window.utilities.Open(static_cast<int>(at - listed.begin()));
            if (StandIn::NumRollupPages() == 0) return Failed("utility 0 made no page");
            // As in OpenUtility, the utility's page is taken to be the last rollup page.
            HWND page = StandIn::RollupPage(StandIn::NumRollupPages() - 1);
            // The made-up scene already got its targets in MakeScene; a scene file gets them here.
            if (!setup.scene.empty()) AddSceneTargets();
            ActivateSlotOfLastTarget(window.editor);
            window.Refresh();
            ShowMainWindow(window.Window(), page);
            // The whole main window is the shot; the converter page and its template are passed as
            // its page part.
            Take("main-window", 0, window.Window(), page, IDD_MTL_CONVERTER);
        }
        // Unload runs after the block, once window's destructor has run.
        return Unload();
    }

    // Without it: the page that says so.
    bool WithoutVarnel3() {
        if (!Wanted("not-loaded")) return true;
        // Loading with true leaves out the Varnel 3 module, so the utility opens without it.
        if (!Load(true)) return false;
        HWND page = OpenUtility(0);
        if (!page) return false;
        ShowPage(page);
        Take("not-loaded", IDD_NOT_LOADED, page);
        CloseUtility(0);
        return Unload();
    }

private:
    // An empty only means every picture is wanted.
    bool Wanted(const std::string& name) const { return setup.only.empty() || setup.only == name; }
    bool WantedAny(std::initializer_list<const char*> names) const {
        for (const char* name : names)
            if (Wanted(name)) return true;
        return false;
    }

    bool Failed(const std::string& why) {
        // Only the first failure's reason is kept; later ones do not overwrite it.
        if (error.empty()) error = why;
        return false;
    }

    bool Load(bool withoutVarnel3) {
        RegisterHostMaterials();
        RegisterShaders();
        const ULONG version = StandIn::LibVersionOfGeneration(VRN3_SDK_GENERATION);
        std::vector<std::string> leaveOut;
        std::string edition = EditionModulePath(setup.edition);
        // A non-English edition loads the converter from its own folder, so the copy in the
        // plug-in folder is left out.
        if (!edition.empty()) leaveOut.push_back(kConverterModule);
        if (withoutVarnel3) leaveOut.push_back(kVarnel3Module);
        std::vector<std::string> refused;
        std::string why;
        std::string dir = setup.pluginDir.empty() ? DefaultPluginFolder() : setup.pluginDir;
        plugins.reset(new PluginFolder);
        if (!plugins->Load(dir, version, refused, why, leaveOut)) return Failed(why);
        // When LoadModule fails, its reason is read from the end of refused.
        if (!edition.empty() && !plugins->LoadModule(edition, version, refused))
            return Failed(refused.back());
        // Any module the folder refused ends the pass, and the first one refused is reported.
        if (!refused.empty()) return Failed(refused.front());
        // The converter must already be loaded into the process; its handle serves ConverterDesc
        // and every Shot.
        module = GetModuleHandleA(kConverterModule);
        if (!module) return Failed(std::string(kConverterModule) + " is not in " + dir);
        return true;
    }

    bool Unload() {
        // Diagnostics are collected before ResetHost, and the folder is released only after the
        // host has let go of the scene.
        std::vector<CStr> misuses = StandIn::TakeDiagnostics();
        StandIn::ResetHost();
        plugins.reset();
        if (!misuses.empty()) return Failed(std::string("host diagnostic: ") + misuses[0].data());
        return true;
    }

    // A few materials on nodes and in editor slots, some of them targets.
    void MakeScene() {
        Interface* ip = GetCOREInterface();
        auto make = [&](Class_ID id, const char* name) {
            Mtl* m = static_cast<Mtl*>(ip->CreateInstance(MATERIAL_CLASS_ID, id));
            m->SetName(name);
            return m;
        };
        const char* const names[] = {"Red Plastic", "Blue Metal", "Green Glass", "Chrome",
                                     "Rubber"};
        std::vector<Mtl*> mtls;
        for (const char* name : names) {
            mtls.push_back(make(StdMtl::CLASS_ID, name));
            // Each of the five materials goes on its own new node.
            ip->CreateObjectNode(nullptr)->SetMtl(mtls.back());
        }
        // A sixth node carries a two-part multi-material, which gives the scene nested materials.
        auto* multi = static_cast<MultiMtl*>(make(MultiMtl::CLASS_ID, "Cylinder Multi"));
        multi->SetNumSubMtls(2);
        multi->SetSubMtl(0, make(StdMtl::CLASS_ID, "Cap"));
        multi->SetSubMtl(1, make(StdMtl::CLASS_ID, "Body"));
        ip->CreateObjectNode(nullptr)->SetMtl(multi);
        // Red Plastic goes to editor slot 0 and a material on no node to slot 1.
        ip->PutMtlToMtlEditor(mtls[0], 0);
        ip->PutMtlToMtlEditor(make(StdMtl::CLASS_ID, "Spare Steel"), 1);
        auto* conv = static_cast<IVrn3Converter*>(GetCOREInterface(VRN3_CONVERTER_INTERFACE));
        if (!conv) return;
        // Red Plastic, Blue Metal and Chrome become targets; Green Glass, Rubber and the
        // multi-material do not.
        for (int i : {0, 1, 3}) conv->AddTarget(mtls[static_cast<size_t>(i)]);
    }

    // The first kMainTargets materials of the scene that the converter
    // takes, in the order the scene lists them, into its target list.
    static void AddSceneTargets() {
        auto* conv = static_cast<IVrn3Converter*>(GetCOREInterface(VRN3_CONVERTER_INTERFACE));
        if (!conv) return;
        int added = 0;
        // Materials inside a Varnel material are skipped. Once added reaches kMainTargets, the &&
        // stops AddTarget from being called again.
        for (const SceneMaterial& m : CollectSceneMaterials())
            if (added < kMainTargets && !m.insideVarnel && conv->AddTarget(m.mtl)) ++added;
    }

    static void ActivateSlotOfLastTarget(MtlEditorSlots& editor) {
        auto* conv = static_cast<IVrn3Converter*>(GetCOREInterface(VRN3_CONVERTER_INTERFACE));
        if (!conv || conv->GetTargets().empty()) return;
        Mtl* last = conv->GetTargets().back();
        // When the last target sits in no slot, the active slot stays as it was.
        for (int slot = 0; slot < NUM_MTL_SLOTS; ++slot) {
            if (GetCOREInterface()->GetMtlSlot(slot) != last) continue;
            editor.SetActiveSlot(slot);
            return;
        }
    }

    // The main window kMainWidth wide and high enough for the whole page
    // (as far as the screen allows), below the page as much room as beside it.
    static void ShowMainWindow(HWND main, HWND page) {
        RECT r = {};
        GetWindowRect(page, &r);
        // r becomes the page's rectangle in the main window's client coordinates.
        MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
        // The client height is the page's bottom plus its left offset, so the room below the page
        // matches the room beside it: a page at left 8 reaching down to 600 asks for 608.
        RECT frame = {0, 0, 0, r.bottom + r.left};
        // TRUE counts a menu bar in the frame, unlike the sizing in ShowPage.
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(main, GWL_STYLE)), TRUE,
                           static_cast<DWORD>(GetWindowLongA(main, GWL_EXSTYLE)));
        RECT screen = {};
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
        // The height is capped by the work area less the top margin, taken once for each edge.
        const int height =
            std::min<int>(frame.bottom - frame.top, screen.bottom - screen.top - 2 * kDialogTop);
        SetWindowPos(main, HWND_TOP, kDialogLeft, kDialogTop, kMainWidth, height, SWP_SHOWWINDOW);
        SetForegroundWindow(main);
    }

    ClassDesc* ConverterDesc(int i) {
        auto libClassDesc = reinterpret_cast<ClassDesc* (*)(int)>(
            reinterpret_cast<void*>(GetProcAddress(module, "LibClassDesc")));
        return libClassDesc ? libClassDesc(i) : nullptr;
    }

    // Opens utility i of the converter module; its page is the last rollup page.
    HWND OpenUtility(int i) {
        ClassDesc* desc = ConverterDesc(i);
        if (!desc) {
            Failed("the converter module has no utility " + std::to_string(i));
            return nullptr;
        }
        utility[i] = static_cast<UtilityObj*>(desc->Create(FALSE));
        utility[i]->BeginEditParams(GetCOREInterface(), nullptr);
        // A null page records a failure, and callers check the returned handle for null.
        HWND page = StandIn::RollupPage(StandIn::NumRollupPages() - 1);
        if (!page) Failed("utility " + std::to_string(i) + " made no page");
        return page;
    }

    void CloseUtility(int i) {
        utility[i]->EndEditParams(GetCOREInterface(), nullptr);
        utility[i] = nullptr;
    }

    // The host's main window, shown with its Utilities panel as big as the
    // page, which sits at the panel's top left.
    void ShowPage(HWND page) {
        RECT r = {};
        GetWindowRect(page, &r);
        const int w = r.right - r.left, h = r.bottom - r.top;
        HWND panel = GetParent(page);
        HWND main = GetParent(panel);
        // The page moves to the panel's top-left corner and the panel takes the page's size; the
        // main window is then sized so its client area holds exactly that.
        SetWindowPos(page, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(panel, nullptr, 0, 0, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
        RECT frame = {0, 0, w, h};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(main, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongA(main, GWL_EXSTYLE)));
        SetWindowPos(main, HWND_TOP, kDialogLeft, kDialogTop, frame.right - frame.left,
                     frame.bottom - frame.top, SWP_SHOWWINDOW);
        SetForegroundWindow(main);
    }

    static void ShowDialog(HWND dlg) {
        // Moves the dialog to the fixed margin, keeping its size, and brings it to the top.
        SetWindowPos(dlg, HWND_TOP, kDialogLeft, kDialogTop, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    }

    // BM_CLICK works like a user's click. Because the message is sent, the call returns only after
    // the button's command is handled, which for a button that opens a modal dialog is after that
    // dialog ends.
    static void Click(HWND dlg, int id) { SendMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }

    void Take(const std::string& name, int templateId, HWND window, HWND page = nullptr,
              int pageTemplateId = 0) {
        if (!Wanted(name)) return;
        // The root window is repainted, so a dialog or the whole main window is complete on screen
        // before the callback captures it.
        Screen::LetItPaint(GetAncestor(window, GA_ROOT));
        Shot shot{name, templateId, window, module};
        shot.page = page;
        shot.pageTemplateId = pageTemplateId;
        shown(shot);
    }

    const ShotSetup& setup;
    const std::function<void(const Shot&)>& shown;
    std::string& error;
    std::unique_ptr<PluginFolder> plugins;
    HMODULE module = nullptr;
    // One entry for each converter utility, 0 and 1, null while that utility is closed.
    UtilityObj* utility[2] = {};
};

}  // namespace

const std::vector<std::string>& ShotNames() {
    // These are the names RunShots accepts for only, in the order the passes take them.
    static const std::vector<std::string> names = {
        "material-converter", "confirm",    "select-flat", "select-subtree",
        "line-converter",     "not-loaded", "main-window"};
    return names;
}

std::string EditionModulePath(const std::string& edition) {
    // English, or no edition, uses the module in the plug-in folder. Any other edition names a
    // module under the program folder, for ja: modules\<generation>\ja\Varnel3_Converter.dlu.
    if (edition.empty() || edition == "en") return std::string();
    return ProgramFolder() + "\\modules\\" + std::to_string(VRN3_SDK_GENERATION) + "\\" + edition +
           "\\" + kConverterModule;
}

bool RunShots(const ShotSetup& setup, const std::function<void(const Shot&)>& shown,
              std::string& error) {
    error.clear();
    // Only en and ja are accepted; an empty edition is refused here too.
    if (setup.edition != "en" && setup.edition != "ja") {
        error = "unknown edition \"" + setup.edition + "\" (en or ja)";
        return false;
    }
    const std::vector<std::string>& names = ShotNames();
    if (!setup.only.empty() && std::find(names.begin(), names.end(), setup.only) == names.end()) {
        error = "no picture named \"" + setup.only + "\"";
        return false;
    }
    ShotRun run(setup, shown, error);
    // The passes run in this order, and && stops at the first that fails; run's destructor then
    // releases whatever that pass left loaded.
    return run.WithVarnel3() && run.WithoutVarnel3() && run.WithMainWindow();
}
