// The plug-in module of one host generation (VRN3_MODULE_GENERATION) as a host
// sees it: its exports, version word and descriptors, its registration for the
// host's notifications, and both utilities opened and run through their panels.
#include <set>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "IVrn3Converter.h"
#include "ListBoxRows.h"
#include "ModuleTest.h"
#include "SceneBuilder.h"
#include "StandIn.h"
#include "StdMtl.h"
#include "Vrn3LineEffect.h"
#include "Vrn3Mtl.h"
#include "Vrn3MtlConverter.h"
#include "resource.h"

namespace {

// Fixture for the module of one host generation; the generation is fixed at build time through
// VRN3_MODULE_GENERATION.
class ModuleOfGeneration : public ModuleTest {
protected:
    int Generation() const override { return VRN3_MODULE_GENERATION; }

    // The names the module exports, read from its export directory.
    std::set<std::string> ExportedNames() {
        // The module handle of a loaded image is its base address, and every relative address in
        // the headers is taken from that base because the loader maps the sections at their
        // relative offsets.
        auto* base = reinterpret_cast<const BYTE*>(module);
        auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        // e_lfanew is the offset of the NT headers from the start of the image.
        auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& dir =
            nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
        std::set<std::string> names;
        // A module without an export directory yields an empty set, which the exact comparison in
        // ExportsTheSixEntryPointsOnly then rejects.
        if (!dir.VirtualAddress) return names;
        auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
        // AddressOfNames holds one relative address per named export; exports by ordinal only have
        // no entry here and are not counted by NumberOfNames.
        auto* nameRvas = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
        for (DWORD i = 0; i < exports->NumberOfNames; ++i)
            names.insert(reinterpret_cast<const char*>(base + nameRvas[i]));
        return names;
    }

    static void Click(HWND panel, int id) { SendMessageA(GetDlgItem(panel, id), BM_CLICK, 0, 0); }
};

TEST_F(ModuleOfGeneration, ExportsTheSixEntryPointsOnly) {
    // Exact set equality: any extra or missing export fails the test, and the set's order makes
    // the comparison independent of the export table's order.
    EXPECT_EQ(ExportedNames(),
              (std::set<std::string>{"CanAutoDefer", "LibClassDesc", "LibDescription",
                                     "LibInitialize", "LibNumberClasses", "LibVersion"}));
    EXPECT_STREQ(Export<const char*()>("LibDescription")(), "Varnel 3 Converter (NALDEK)");
    // CanAutoDefer must return exactly 1.
    EXPECT_EQ(Export<ULONG()>("CanAutoDefer")(), 1u);
    EXPECT_EQ(Export<int()>("LibInitialize")(), TRUE);
}

TEST_F(ModuleOfGeneration, VersionWordOfItsHostGeneration) {
    struct Row {
        int generation;
        ULONG version;
    } rows[] = {
        {2008, 0x23281500},
        {2009, 0x2AF81900},
        {2010, 0x2EE02100},
        {2012, 0x364C2500},
    };
    // found must end at exactly one, so a generation missing from the table fails instead of
    // passing with no check.
    int found = 0;
    for (const Row& row : rows) {
        if (row.generation != Generation()) continue;
        ++found;
        EXPECT_EQ(Export<ULONG()>("LibVersion")(), row.version) << row.generation;
    }
    EXPECT_EQ(found, 1);
    // Every row is checked in both directions through StandIn, so the table and the host's mapping
    // agree even for generations other than the built one.
    for (const Row& row : rows) {
        EXPECT_EQ(StandIn::LibVersionOfGeneration(row.generation), row.version) << row.generation;
        EXPECT_EQ(StandIn::GenerationOfLibVersion(row.version), row.generation) << row.generation;
    }
}

TEST_F(ModuleOfGeneration, RefusedByAHostOfAnotherGeneration) {
    // The number of registered class descriptors before the refused loads; each refusal must leave
    // it unchanged.
    const int classes = StandIn::NumClassDescs();
    for (int host : {2008, 2009, 2010, 2012}) {
        if (host == Generation()) continue;
        CStr error;
        // The load is made with the version word of another generation's host and must fail,
        // filling error with the message checked below.
        EXPECT_EQ(StandIn::LoadPluginModule(ModulePath(Generation()).c_str(),
                                            StandIn::LibVersionOfGeneration(host), error),
                  nullptr)
            << host;
        CStr moduleVersion, hostVersion;
        // Both versions are written as 8 hex digits followed by the generation, e.g. generation
        // 2009 gives "0x2AF81900 (2009)".
        moduleVersion.printf(
            "0x%08lX (%d)",
            static_cast<unsigned long>(StandIn::LibVersionOfGeneration(Generation())),
            Generation());
        hostVersion.printf("0x%08lX (%d)",
                           static_cast<unsigned long>(StandIn::LibVersionOfGeneration(host)), host);
        std::string text = error.data();
        EXPECT_NE(text.find(std::string("built for host version ") + moduleVersion.data()),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(std::string("this host is version ") + hostVersion.data()),
                  std::string::npos)
            << text;
        // A refused load must not have registered any descriptor.
        EXPECT_EQ(StandIn::NumClassDescs(), classes) << "nothing registered, host " << host;
    }
}

TEST_F(ModuleOfGeneration, TwoUtilityDescriptors) {
    struct Row {
        const char* className;
        const char* internalName;
        Class_ID id;
    } rows[] = {
        {"Varnel 3 Material Converter", "Varnel3_Material_Converter",
         Class_ID(0x22d45395, 0x18474ec6)},
        {"Varnel 3 Line Converter", "Varnel3_Line_Converter", Class_ID(0x67166004, 0x598340dd)},
    };
    // Asserted first because the loop below takes exactly two descriptors.
    ASSERT_EQ(Export<int()>("LibNumberClasses")(), 2);
    for (int i = 0; i < 2; ++i) {
        ClassDesc* cd = Desc(i);
        ASSERT_NE(cd, nullptr) << i;
        EXPECT_EQ(cd->IsPublic(), 1) << i;
        EXPECT_STREQ(cd->ClassName(), rows[i].className) << i;
        EXPECT_EQ(cd->SuperClassID(), UTILITY_CLASS_ID) << i;
        EXPECT_EQ(cd->ClassID(), rows[i].id) << i;
        EXPECT_STREQ(cd->Category(), "") << i;
        EXPECT_STREQ(cd->InternalName(), rows[i].internalName) << i;
        EXPECT_EQ(cd->HInstance(), module) << i;
        // Both calls must return the same object, whatever flag is passed.
        EXPECT_EQ(cd->Create(FALSE), cd->Create(TRUE)) << i << ": one object, whatever is asked";
    }
    // Indexes past either end of the two descriptors give null.
    EXPECT_EQ(Desc(2), nullptr);
    EXPECT_EQ(Desc(-1), nullptr);
    // The host found both through the same entry points.
    std::vector<ClassDesc*> listed;
    // The host's own list, filtered to utilities, must hold the module's two descriptors in index
    // order.
    for (int i = 0; i < StandIn::NumClassDescs(); ++i)
        if (StandIn::ClassDescAt(i)->SuperClassID() == UTILITY_CLASS_ID)
            listed.push_back(StandIn::ClassDescAt(i));
    EXPECT_EQ(listed, (std::vector<ClassDesc*>{Desc(0), Desc(1)}));
}

TEST_F(ModuleOfGeneration, RegistersForTheNotificationsOnceWhicheverEntryPointComesFirst) {
    // Exactly these three codes, in this order, must be registered after any of the call orders
    // below.
    const std::vector<int> once = {NOTIFY_SYSTEM_PRE_RESET, NOTIFY_FILE_PRE_OPEN,
                                   NOTIFY_SYSTEM_PRE_NEW};
    struct Row {
        const char* name;
        std::vector<std::string> calls;
    } rows[] = {
        {"LibInitialize, LibNumberClasses, LibClassDesc(1)",
         {"LibInitialize", "LibNumberClasses", "LibClassDesc"}},
        {"LibClassDesc(0) without LibInitialize", {"LibClassDesc", "LibInitialize"}},
        {"LibNumberClasses first", {"LibNumberClasses", "LibClassDesc", "LibInitialize"}},
    };
    for (const Row& row : rows) {
        // Each row starts from a freshly loaded module with no entry point called yet, which the
        // next check confirms by finding no notification codes.
        ASSERT_NE(LoadBare(Generation()), nullptr) << row.name;
        EXPECT_TRUE(StandIn::NotificationCodesOfModule(module).empty()) << row.name;
        // first is cleared after every call, whatever its kind: a LibClassDesc call asks for index
        // 0 only when it is the first call of its row. The first row therefore asks for index 1,
        // the second for 0 and the third for 1.
        bool first = true;
        for (const std::string& call : row.calls) {
            if (call == "LibInitialize") {
                EXPECT_EQ(Export<int()>("LibInitialize")(), TRUE);
            }
            if (call == "LibNumberClasses") {
                EXPECT_EQ(Export<int()>("LibNumberClasses")(), 2);
            }
            if (call == "LibClassDesc") {
                ClassDesc* cd = Desc(first ? 0 : 1);
                ASSERT_NE(cd, nullptr) << row.name;
                EXPECT_STREQ(cd->InternalName(),
                             first ? "Varnel3_Material_Converter" : "Varnel3_Line_Converter")
                    << row.name;
            }
            first = false;
        }
        // The check compares lists, so each code must be registered once only, even though several
        // entry points were called.
        EXPECT_EQ(StandIn::NotificationCodesOfModule(module), once) << row.name;
    }
}

TEST_F(ModuleOfGeneration, OpensBothUtilitiesWithTheirTitles) {
    HWND mtl = OpenUtility(0);
    HWND line = OpenUtility(1);
    ASSERT_EQ(StandIn::NumRollupPages(), 2);
    EXPECT_STREQ(StandIn::RollupPageTitle(0).data(), "Varnel 3 Material Converter");
    EXPECT_STREQ(StandIn::RollupPageTitle(1).data(), "Varnel 3 Line Converter");
    EXPECT_EQ(DialogDriver::ItemText(mtl, IDC_CONVERT), "Convert to Varnel 3");
    EXPECT_EQ(DialogDriver::ItemText(line, IDC_LINE_CONVERT), "Convert");
    // Closed in the reverse order of opening; afterwards no rollup page may remain.
    CloseUtility(1);
    CloseUtility(0);
    EXPECT_EQ(StandIn::NumRollupPages(), 0);
}

TEST_F(ModuleOfGeneration, ConvertsASmallSceneThroughBothPanels) {
    SmallScene scene = MakeSmallScene("plain");
    StdMtl* plain = scene.mtl;
    INode* node = scene.node;
    Effect* vrn2Lines = scene.lines;

    HWND mtl = OpenUtility(0);
    HWND line = OpenUtility(1);
    {
        // Steps are taken in order: the Add click answers the first, the Convert click the second
        // and the line conversion the third.
        DialogDriver driver;
        // The Add dialog: the material is chosen, then the two confirmations.
        driver.Then([](HWND dlg) {
            HWND list = GetDlgItem(dlg, IDC_MTL_LIST);
            int row = ListBoxRows::Find(list, "plain  ( Standard )");
            EXPECT_EQ(row, 0);
            // The row is clicked only if found, so a missing row fails the check above instead of
            // clicking index -1.
            if (row >= 0) ListBoxRows::Click(list, row, true);
            DialogDriver::Click(dlg, IDOK);
        });
        driver.Then([](HWND dlg) { DialogDriver::Click(dlg, IDOK); });
        driver.Then([](HWND dlg) { DialogDriver::Click(dlg, IDOK); });
        Click(mtl, IDC_ADD);
        EXPECT_EQ(SendDlgItemMessageA(mtl, IDC_TARGET_LIST, LB_GETCOUNT, 0, 0), 1);
        Click(mtl, IDC_CONVERT);
        Click(line, IDC_LINE_CONVERT);
    }

    Mtl* made = node->GetMtl();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ClassID(), Vrn3Mtl::CLASS_ID);
    EXPECT_STREQ(made->GetName().data(), "plain");
    EXPECT_EQ(ip->GetMtlSlot(0), made);
    ASSERT_EQ(ip->NumEffects(), 1);
    EXPECT_EQ(ip->GetEffect(0)->ClassID(), Vrn3LineEffect::CLASS_ID);
    // One undo step for each convert button.
    ASSERT_EQ(theHold.NumUndoSteps(), 2);

    // Two undos take back both conversions; the node and the effect list get back the original
    // objects.
    ASSERT_TRUE(theHold.Undo());
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(node->GetMtl(), plain);
    ASSERT_EQ(ip->NumEffects(), 1);
    EXPECT_EQ(ip->GetEffect(0), vrn2Lines);
}

TEST_F(ModuleOfGeneration, HostNotificationEmptiesTheListAndTheReference) {
    for (int code : {NOTIFY_SYSTEM_PRE_RESET, NOTIFY_FILE_PRE_OPEN, NOTIFY_SYSTEM_PRE_NEW}) {
        StdMtl* m = Scene::Standard("target");
        Scene::Node(m);
        Mtl* ref = Scene::Vrn3("reference");
        Scene::Slot(0, ref);
        // The utility object is reached directly so the test can fill its target list and read its
        // reference holder.
        auto* converter = static_cast<Vrn3MtlConverter*>(Utility(0));
        // The target is listed before the panel is opened, so the list box built on opening shows
        // it.
        converter->targetList.push_back(MtlConvData(m));
        HWND panel = OpenUtility(0);
        // Dragging slot 0 onto the reference button is what makes ref the reference, checked in
        // refHolder on the next line.
        StandIn::DragAndDrop(StandIn::MtlSlotWindow(0), GetDlgItem(panel, IDC_REF_BUTTON));
        ASSERT_EQ(converter->refHolder.GetReference(0), ref) << code;
        ASSERT_EQ(SendDlgItemMessageA(panel, IDC_TARGET_LIST, LB_GETCOUNT, 0, 0), 1) << code;

        // After the broadcast, the list, the list box, the reference and the button text must all
        // be emptied.
        BroadcastNotification(code);

        EXPECT_TRUE(converter->targetList.empty()) << code;
        EXPECT_EQ(SendDlgItemMessageA(panel, IDC_TARGET_LIST, LB_GETCOUNT, 0, 0), 0) << code;
        EXPECT_EQ(converter->refHolder.GetReference(0), nullptr) << code;
        EXPECT_EQ(DialogDriver::ItemText(panel, IDC_REF_BUTTON), "None") << code;
        // Closed at the end of each code so that the next one opens a fresh panel.
        CloseUtility(0);
    }
}

TEST_F(ModuleOfGeneration, PublishesTheScriptingInterfaceWhileLoaded) {
    EXPECT_NE(GetCOREInterface(VRN3_CONVERTER_INTERFACE), nullptr);
    // module is set to null right after unloading, so the fixture keeps no handle to an unloaded
    // image, and is set again from the reload.
    StandIn::UnloadPluginModule(module);
    module = nullptr;
    EXPECT_EQ(GetCOREInterface(VRN3_CONVERTER_INTERFACE), nullptr);
    module = StandIn::LoadPluginModule(ModulePath(Generation()).c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_NE(GetCOREInterface(VRN3_CONVERTER_INTERFACE), nullptr);
}

TEST_F(ModuleOfGeneration, ScriptingInterfaceWorksOnWhatThePanelShows) {
    auto* conv = static_cast<IVrn3Converter*>(GetCOREInterface(VRN3_CONVERTER_INTERFACE));
    ASSERT_NE(conv, nullptr);
    StdMtl* plain = Scene::Standard("plain");
    INode* node = Scene::Node(plain);
    EXPECT_TRUE(conv->IsVarnel3Available());

    // Closed: the saved states change, and the panel opens with them.
    ASSERT_TRUE(conv->SetOption("referCopy", true));
    HWND panel = OpenUtility(0);
    EXPECT_TRUE(IsDlgButtonChecked(panel, IDC_RADIO_COPY) == BST_CHECKED) << "IDC_RADIO_COPY";
    EXPECT_TRUE(IsDlgButtonChecked(panel, IDC_RADIO_INSTANCE) == BST_UNCHECKED)
        << "IDC_RADIO_INSTANCE";

    // Open: the controls change, with the enabling rules.
    conv->SetUseReference(true);
    EXPECT_TRUE(IsDlgButtonChecked(panel, IDC_RADIO_REFER) == BST_CHECKED) << "IDC_RADIO_REFER";
    EXPECT_TRUE(IsDlgButtonChecked(panel, IDC_RADIO_AUTO) == BST_UNCHECKED) << "IDC_RADIO_AUTO";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(panel, IDC_CHK_REFER_STROKES)));
    Click(panel, IDC_RADIO_AUTO);
    // GetUseReference reads the panel, so the click on the automatic radio is seen at once.
    EXPECT_FALSE(conv->GetUseReference()) << "read from the panel";
    Click(panel, IDC_CHK_HIGHLIGHT_ADD);
    bool on = false;
    ASSERT_TRUE(conv->GetOption("highlightAdd", &on));
    EXPECT_TRUE(on);

    // A target added by a script appears in the list box at once.
    HWND list = GetDlgItem(panel, IDC_TARGET_LIST);
    ASSERT_TRUE(conv->AddTarget(plain));
    // A second AddTarget of the same material is refused, and the list box keeps a single row.
    EXPECT_FALSE(conv->AddTarget(plain));
    EXPECT_EQ(ListBoxRows::Rows(list), std::vector<std::string>{plain->GetFullName().data()});
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(panel, IDC_CONVERT)));

    // The dry run changes nothing the panel shows, and names every place
    // that the conversion then replaces (also where the host generation
    // walks a material's dependents only up to the first empty entry).
    Scene::Slot(0, plain);
    INode* second = Scene::Node(plain);
    Vrn3ConvertReport predicted;
    std::string error;
    // The dry run must leave the nodes, the undo history and the list box as they were.
    ASSERT_TRUE(conv->DryRun(predicted, error)) << error;
    EXPECT_EQ(node->GetMtl(), plain);
    EXPECT_EQ(theHold.NumUndoSteps(), 0);
    EXPECT_EQ(ListBoxRows::Rows(list), std::vector<std::string>{plain->GetFullName().data()});
    ASSERT_EQ(predicted.targets.size(), 1u);
    EXPECT_EQ(predicted.targets[0].places.size(), 3u);

    Vrn3ConvertReport report;
    ASSERT_TRUE(conv->Convert(report, error)) << error;
    Mtl* made = node->GetMtl();
    ASSERT_NE(made, plain);
    EXPECT_EQ(made->ClassID(), Vrn3Mtl::CLASS_ID);
    EXPECT_EQ(second->GetMtl(), made);
    EXPECT_EQ(ip->GetMtlSlot(0), made);
    ASSERT_EQ(report.targets.size(), 1u);
    EXPECT_EQ(report.targets[0].outcome, Vrn3TargetReport::CONVERTED);
    // The conversion must replace exactly the places the dry run predicted, with the same zones.
    EXPECT_EQ(report.targets[0].places, predicted.targets[0].places);
    EXPECT_EQ(report.targets[0].zones, predicted.targets[0].zones);
    EXPECT_TRUE(ListBoxRows::Rows(list).empty());
    // One undo step, whose undo puts the Standard material back on both nodes and back into the
    // list.
    ASSERT_EQ(theHold.NumUndoSteps(), 1);
    EXPECT_STREQ(theHold.UndoStepName(0).data(), "Varnel 3 Convert");

    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(node->GetMtl(), plain);
    EXPECT_EQ(second->GetMtl(), plain);
    EXPECT_EQ(ListBoxRows::Rows(list), std::vector<std::string>{plain->GetFullName().data()});

    // By number, as a script calls: the results' tables and texts are the
    // caller's, made and freed through the host whichever module fills them.
    FPValue result;
    // fn_getTargets fills result with a table of materials, here the single material listed again
    // by the undo.
    ASSERT_EQ(conv->Invoke(IVrn3Converter::fn_getTargets, result), FPS_OK);
    ASSERT_EQ(result.type, TYPE_MTL_TAB);
    ASSERT_EQ(result.mtl_tab->Count(), 1);
    EXPECT_EQ((*result.mtl_tab)[0], plain);
    // Free releases the table before result is filled again by the next call.
    result.Free();
    ASSERT_EQ(conv->Invoke(IVrn3Converter::fn_dryRun, result), FPS_OK);
    ASSERT_EQ(result.type, TYPE_STRING_TAB);
    ASSERT_EQ(result.s_tab->Count(), 1);
    // rfind with position 0 can match only at the start, so this tests that the line begins with
    // the given prefix.
    EXPECT_EQ(std::string((*result.s_tab)[0]).rfind("plain (Standard): converted to ", 0), 0u)
        << (*result.s_tab)[0];
    result.Free();
    {
        // One string parameter naming the option to read.
        FPParams p(1, TYPE_STRING, "referCopy");
        ASSERT_EQ(conv->Invoke(IVrn3Converter::fn_getOption, result, &p), FPS_OK);
        EXPECT_EQ(result.type, TYPE_BOOL);
        // referCopy was set to true at the start of this test, so the result is TYPE_BOOL with
        // value 1.
        EXPECT_EQ(result.i, 1);
    }
    conv->ClearTargets();
    EXPECT_TRUE(ListBoxRows::Rows(list).empty());
}

}  // namespace
