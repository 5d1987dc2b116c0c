// The host program vrn3host.exe end to end: started as a user starts it, with
// its plug-in folder, and judged by its exit code, its output and the files
// it leaves.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FileText.h"
#include "IVrn3Converter.h"
#include "PluginFolder.h"
#include "StandIn.h"

namespace {

struct HostRun {
    // Filled in by RunCommandLine; the -1 default is only seen on a HostRun that was never run.
    int exitCode = -1;
    // The child's whole standard output, read back from a file after it exits; err holds its
    // standard error the same way.
    std::string out;
    std::string err;
};

// Any failed attribute query counts as absent, so this is false for a missing path and true for a
// file or a folder alike.
bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Deletes a folder with everything in it.
void RemoveTree(const std::string& dir) {
    // Depth first: RemoveDirectoryA only removes an empty folder, so every child goes before the
    // folder itself. Failures are not reported, and a missing folder just makes both the search
    // and the final removal fail quietly.
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((dir + "/*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // Without skipping these two entries the recursion would descend into the folder
            // itself or its parent.
            if (name == "." || name == "..") continue;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(dir + "/" + name);
            else
                DeleteFileA((dir + "/" + name).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(dir.c_str());
}

// Wine shows the Linux file system as drive Z:.
std::string Sample(const char* name) { return std::string("Z:") + VRN3_SAMPLES_DIR + "/" + name; }

// Both sample paths are built once at static initialization; a samples folder such as /a/b becomes
// Z:/a/b.
const std::string SAMPLE = Sample("sample-scene.json");
// A scene without Varnel 3 objects that reads without the Varnel 3 module too.
const std::string SMALL = Sample("materials.json");

// One of the generations this build is not: its converter module is refused.
int OtherGeneration() { return VRN3_OTHER_GENERATION; }

// Gives each test its own empty work folder, runs the host program with its output captured, and
// builds trimmed copies of the plug-in folder.
class HostProgram : public ::testing::Test {
protected:
    // The work folder is named after the test, so two tests never share files, and a rerun of one
    // test replaces that test's earlier folder.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        work = std::string("Z:") + VRN3_TEST_OUTPUT_DIR + "/hostprogram/" + info->name();
        // A fresh folder per test: nothing of an earlier run can pass a check.
        RemoveTree(work);
        // The shared parent usually exists already; CreateDirectoryA then fails, and that result
        // is deliberately ignored.
        CreateDirectoryA((std::string("Z:") + VRN3_TEST_OUTPUT_DIR + "/hostprogram").c_str(),
                         nullptr);
        // This fails when RemoveTree could not empty the old folder, for example because a file in
        // it is still open, and the test stops rather than run beside stale files.
        ASSERT_TRUE(CreateDirectoryA(work.c_str(), nullptr)) << work;
    }

    // Joins with a forward slash while other paths here use backslashes; Windows accepts both.
    std::string Path(const std::string& name) const { return work + "/" + name; }

    // Runs vrn3host.exe with args (already quoted where needed).
    HostRun Host(const std::string& args) {
        // The program path is quoted so a space in the program folder survives; args are appended
        // exactly as given.
        HostRun run;
        // The host is always the one in the build's program folder, even when --plugins points it
        // at another plug-in folder.
        std::string command = "\"" + ProgramFolder() + "\\vrn3host.exe\" " + args;
        RunCommandLine(command, run);
        return run;
    }

    // A copy of the build's plug-in folder without the files named in leaveOut.
    std::string PluginsWithout(const std::vector<std::string>& leaveOut) {
        // The copy is flat: subfolders are skipped. Names in leaveOut are matched with std::string
        // equality, so case counts here, unlike in PluginFolder::Load below.
        std::string dir = Path("plugins");
        CreateDirectoryA(dir.c_str(), nullptr);
        WIN32_FIND_DATAA found;
        std::string from = ProgramFolder() + "\\plugins";
        HANDLE search = FindFirstFileA((from + "\\*").c_str(), &found);
        EXPECT_NE(search, INVALID_HANDLE_VALUE);
        do {
            std::string name = found.cFileName;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            if (std::find(leaveOut.begin(), leaveOut.end(), name) != leaveOut.end()) continue;
            // FALSE lets the copy overwrite a file of the same name already in the folder.
            EXPECT_TRUE(CopyFileA((from + "\\" + name).c_str(), (dir + "\\" + name).c_str(), FALSE))
                << name;
        } while (FindNextFileA(search, &found));
        FindClose(search);
        return dir;
    }

    // Whether the build's converter module publishes its scripting interface;
    // the conversions need it.
    static bool ConverterPublished() {
        // The answer is cached for the whole test process: -1 means not yet asked, 0 no, 1 yes.
        // The module is loaded only for the first test that asks.
        static int published = -1;
        if (published < 0) {
            CStr error;
            std::string module = ProgramFolder() + "\\plugins\\Varnel3_Converter.dlu";
            // The module is loaded into this test process, for the SDK generation this build
            // targets, rather than into a host process.
            HMODULE m = StandIn::LoadPluginModule(
                module.c_str(), StandIn::LibVersionOfGeneration(VRN3_SDK_GENERATION), error);
            // When loading fails, m is null and the interface lookup is not made at all.
            published = m && GetCOREInterface(VRN3_CONVERTER_INTERFACE) ? 1 : 0;
            // Unloading and resetting the host leaves this process as it was, so later in-process
            // tests such as PluginFolderLoad start from an empty host.
            StandIn::UnloadPluginModule(m);
            StandIn::ResetHost();
        }
        return published == 1;
    }

    std::string work;

private:
    // Runs command with standard output and error in files of the work
    // folder.
    void RunCommandLine(const std::string& command, HostRun& run) {
        // Inheritable handles, together with the TRUE passed to CreateProcessA, let the child
        // write straight into the two files.
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        const std::string outPath = Path("stdout.txt"), errPath = Path("stderr.txt");
        // CREATE_ALWAYS truncates a file left by an earlier run in the same work folder.
        HANDLE out = CreateFileA(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                 CREATE_ALWAYS, 0, nullptr);
        HANDLE err = CreateFileA(errPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                 CREATE_ALWAYS, 0, nullptr);
        STARTUPINFOA si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        // Standard input is passed through from the test process, so only the two output streams
        // are redirected.
        si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        si.hStdOutput = out;
        si.hStdError = err;
        PROCESS_INFORMATION pi{};
        // CreateProcessA may write into its command-line buffer, so it gets a writable,
        // null-terminated copy instead of command.c_str().
        std::vector<char> line(command.begin(), command.end());
        line.push_back('\0');
        // The value 255 stays when the process cannot be started, which keeps it apart from the 0,
        // 1 and 2 the tests expect.
        DWORD code = 255;
        if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si,
                           &pi)) {
            // Each run gets 60 seconds; on a timeout the expectation fails and the exit code read
            // next is still reported.
            EXPECT_EQ(WaitForSingleObject(pi.hProcess, 60000), WAIT_OBJECT_0) << command;
            GetExitCodeProcess(pi.hProcess, &code);
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
        } else {
            ADD_FAILURE() << "cannot start " << command;
        }
        // Our copies of the handles are closed before the files are read back and deleted.
        CloseHandle(out);
        CloseHandle(err);
        run.exitCode = static_cast<int>(code);
        run.out = ReadAll(outPath);
        run.err = ReadAll(errPath);
        // Removing the capture files leaves the work folder holding only what the host program
        // itself wrote.
        DeleteFileA(outPath.c_str());
        DeleteFileA(errPath.c_str());
    }
};

// GTEST_SKIP returns from the test body, so the macro must stand as a statement of its own at the
// start of a test; it expands to an if without braces.
#define SKIP_UNLESS_CONVERTER_PUBLISHED()                                            \
    if (!ConverterPublished())                                                       \
    GTEST_SKIP() << "the converter module does not publish its scripting interface " \
                    "(IVrn3Converter) yet: the conversions cannot run"

// Lets a whole stream be compared exactly whether the host ends its lines with CRLF or LF.
std::string WithoutCarriageReturns(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
    return s;
}

// The first line of text that holds part, without its line break; empty when none.
std::string LineWith(const std::string& text, const std::string& part) {
    // Example: for text "a\nxx b\r\nc" and part "b", part is found at 5 and the last '\n' before
    // it is at 1, so the line begins at 2. The first line break after it is at 6, which gives
    // substr(2, 4) = "xx b".
    size_t at = text.find(part);
    if (at == std::string::npos) return std::string();
    size_t begin = text.rfind('\n', at);
    begin = begin == std::string::npos ? 0 : begin + 1;
    size_t end = text.find_first_of("\r\n", at);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

::testing::AssertionResult Has(const std::string& text, const std::string& part) {
    if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << part << "\" not in:\n" << text;
}

TEST_F(HostProgram, InfoListsMaterialsWhereUsedClassesAndEffects) {
    // The expected parts cover material classes, the places a material is used and the render
    // effects; only their presence is checked, not their order.
    HostRun r = Host("info \"" + SAMPLE + "\"");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char* part : {
             "Materials (",
             "Red Plastic",
             "Standard (Blinn)",
             "Standard (Anisotropic)",
             "Standard (finalToon)",
             "Standard (Illustrate!)",
             "Standard-Compatible Material",
             "Varnel 2 Material",
             "Multi/Sub-Object",
             "node Teapot",
             "editor slot 0",
             "sub-material 0 of Cylinder Multi",
             "Varnel 2 Reflection Map",
             "Varnel 2 Stroke",
             "Render effects (2):",
             "Outlines",
             "Varnel 2 Line",
         })
        EXPECT_TRUE(Has(r.out, part));
}

// The expected generation number comes from the same macro this build uses, so the host must
// report the generation it was built for.
TEST_F(HostProgram, VersionNamesTheHostGeneration) {
    HostRun r = Host("--version");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(Has(r.out, "host generation " + std::to_string(VRN3_SDK_GENERATION)));
}

// A save of an unchanged scene must reproduce the input byte for byte.
TEST_F(HostProgram, SavingTheSampleWritesItsBytes) {
    HostRun r = Host("save \"" + SAMPLE + "\" -o \"" + Path("saved.json") + "\"");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadAll(Path("saved.json")), ReadAll(SAMPLE));
}

TEST_F(HostProgram, BadInputIsRefusedWithoutOutput) {
    // Each row is a scene that cannot be read, with the error text each command must print for it.
    struct Row {
        const char* name;
        const char* scene;  // written to the work folder; null: no such file
        std::vector<std::string> expected;
    } rows[] = {
        {"malformed JSON",
         "{\"format\": \"vrn3host-scene\",\n \"version\": 1,\n \"nodes\": [}\n",
         {"line 3, column 12: syntax error"}},
        {"unknown class",
         R"({"format": "vrn3host-scene", "version": 1, "nodes": [{"id": 1, "material": 2}],
             "objects": [{"id": 2, "class": "Teapot Material", "name": "T"}]})",
         {"/objects/0/class: object 2: unknown class \"Teapot Material\""}},
        {"dangling reference",
         R"({"format": "vrn3host-scene", "version": 1, "nodes": [{"id": 1, "material": 7}],
             "objects": []})",
         {"/nodes/0/material: node 1: there is no object or node 7"}},
        {"a map as a node's material",
         R"({"format": "vrn3host-scene", "version": 1, "nodes": [{"id": 1, "material": 2}],
             "objects": [{"id": 2, "class": "Varnel 2 Stroke"}]})",
         {"/nodes/0/material: node 1: object 2 (Varnel 2 Stroke) is not a material"}},
        {"missing file", nullptr, {"cannot open"}},
    };
    // Each bad scene goes through every command that writes a scene, and each must exit 1 with a
    // "vrn3host: " message, nothing on standard output, and neither the output file nor its .tmp
    // companion left behind.
    for (const Row& row : rows) {
        // The same output path serves every command, so a file wrongly left by one command would
        // also fail the checks for later commands.
        std::string scene = Path("in.json"), out = Path("out.json");
        // The file left by the previous row is deleted so that the null-scene row really names a
        // missing file.
        DeleteFileA(scene.c_str());
        if (row.scene) WriteAll(scene, row.scene);
        for (const char* command : {"save", "convert --all", "convert-lines"}) {
            HostRun r = Host(std::string(command) + " \"" + scene + "\" -o \"" + out + "\"");
            EXPECT_EQ(r.exitCode, 1) << row.name << ", " << command;
            EXPECT_TRUE(Has(r.err, "vrn3host: ")) << row.name;
            for (const std::string& part : row.expected)
                EXPECT_TRUE(Has(r.err, part)) << row.name << ", " << command;
            EXPECT_EQ(r.out, "") << row.name;
            EXPECT_FALSE(Exists(out)) << row.name << ", " << command;
            EXPECT_FALSE(Exists(out + ".tmp")) << row.name << ", " << command;
        }
        // The windows do not open on a scene that cannot be read.
        HostRun ui = Host("ui \"" + scene + "\"");
        EXPECT_EQ(ui.exitCode, 1) << row.name << ", ui";
        for (const std::string& part : row.expected)
            EXPECT_TRUE(Has(ui.err, part)) << row.name << ", ui";
        // Nor does the main window's picture.
        HostRun shot = Host("screenshot --out \"" + Path("shots") + "\" --scene \"" + scene +
                            "\" main-window");
        EXPECT_EQ(shot.exitCode, 1) << row.name << ", screenshot";
        // The screenshot error names the scene path followed by ": ", ahead of the reason.
        EXPECT_TRUE(Has(shot.err, "vrn3host: " + scene + ": ")) << row.name << ", screenshot";
        for (const std::string& part : row.expected)
            EXPECT_TRUE(Has(shot.err, part)) << row.name << ", screenshot";
        EXPECT_FALSE(Exists(Path("shots/main-window.png"))) << row.name;
    }
}

// Mistakes in the command line itself exit with 2, unlike unreadable input, which exits with 1.
TEST_F(HostProgram, CommandLineMistakesAreUsageErrors) {
    const std::string scene = "\"" + SAMPLE + "\"";
    for (const std::string& args : {
             // The empty string runs the host with no arguments at all.
             std::string("convert ") + scene,  // no -o
             std::string("convert-lines ") + scene + " -o x.json --suffix _A --no-suffix",
             std::string("frobnicate ") + scene,
             std::string(""),
             std::string("screenshot"),  // no --out
             std::string("screenshot --out shots --edition fr"),
             std::string("screenshot --out shots no-such-picture"),
         }) {
        HostRun r = Host(args);
        EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.err;
        EXPECT_NE(r.err, "") << args;
    }
}

// Exit code 1 and no picture and no .json next to it: a failed capture leaves nothing in the
// output folder.
TEST_F(HostProgram, ScreenshotWithoutAScreenFailsAndWritesNoPicture) {
    // The tests' prefix has no display (the null driver): nothing to copy.
    HostRun r = Host("screenshot --out \"" + Path("shots") + "\" confirm");
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_TRUE(Has(r.err, "confirm: the screen cannot be read"));
    EXPECT_FALSE(Exists(Path("shots/confirm.png")));
    EXPECT_FALSE(Exists(Path("shots/confirm.json")));
}

// This test uses PluginFolder inside the test process instead of starting the host, so it needs no
// work folder.
TEST(PluginFolderLoad, LeavesOutModulesByNameAndLoadsOneMoreByPath) {
    const ULONG version = StandIn::LibVersionOfGeneration(VRN3_SDK_GENERATION);
    const std::string plugins = ProgramFolder() + "\\plugins";
    {
        // The block ends before the test does so that the folder, which is destroyed at the
        // closing brace, unloads its modules only after ResetHost.
        PluginFolder folder;
        std::vector<std::string> refused;
        std::string error;
        // Names compared without case, as the file system does.
        ASSERT_TRUE(
            folder.Load(plugins, version, refused, error, {"VARNEL3.dlt", "Illustrate.DLT"}))
            << error;
        // Names that are left out are not refusals; refused stays empty.
        EXPECT_TRUE(refused.empty());
        auto loaded = [&](const std::string& name) {
            return std::find(folder.Loaded().begin(), folder.Loaded().end(), name) !=
                   folder.Loaded().end();
        };
        EXPECT_FALSE(loaded("Varnel3.dlt"));
        EXPECT_FALSE(loaded("Illustrate.dlt"));
        EXPECT_TRUE(loaded("Varnel2.dlt"));
        EXPECT_TRUE(loaded("Varnel3_Converter.dlu"));

        // A module loaded by path is appended to Loaded under its file name alone.
        EXPECT_TRUE(folder.LoadModule(plugins + "\\Varnel3.dlt", version, refused));
        EXPECT_EQ(folder.Loaded().back(), "Varnel3.dlt");
        const std::string other = ProgramFolder() + "\\modules\\" +
                                  std::to_string(OtherGeneration()) + "\\Varnel3_Converter.dlu";
        // A module built for another generation is refused: LoadModule returns false, adds exactly
        // one message to refused and leaves Loaded unchanged.
        EXPECT_FALSE(folder.LoadModule(other, version, refused));
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_TRUE(Has(refused[0], "not loaded"));
        EXPECT_EQ(folder.Loaded().back(), "Varnel3.dlt");
        // The host lets go of the modules' classes before they are unloaded.
        StandIn::ResetHost();
    }
}

// The trimmed plug-in folder holds the other generation's converter under the usual name, so only
// the version check can tell them apart.
TEST_F(HostProgram, ModuleOfAnotherGenerationIsRefusedAndTheRestLoad) {
    std::string plugins = PluginsWithout({"Varnel3_Converter.dlu"});
    std::string other = ProgramFolder() + "\\modules\\" + std::to_string(OtherGeneration()) +
                        "\\Varnel3_Converter.dlu";
    ASSERT_TRUE(CopyFileA(other.c_str(), (plugins + "\\Varnel3_Converter.dlu").c_str(), FALSE));

    // info still exits 0: a refused module is reported on standard error while every other module
    // loads.
    HostRun r = Host("--plugins \"" + plugins + "\" info \"" + SAMPLE + "\"");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    char versions[160];
    // The expected message gives each host version as 8 hex digits followed by its generation in
    // decimal.
    std::snprintf(versions, sizeof versions,
                  "Varnel3_Converter.dlu: built for host version 0x%08lX (%d), this host is "
                  "version 0x%08lX (%d): not loaded",
                  static_cast<unsigned long>(StandIn::LibVersionOfGeneration(OtherGeneration())),
                  OtherGeneration(),
                  static_cast<unsigned long>(StandIn::LibVersionOfGeneration(VRN3_SDK_GENERATION)),
                  VRN3_SDK_GENERATION);
    EXPECT_TRUE(Has(r.err, versions));
    // Every other module loaded: the sample's classes are all there.
    EXPECT_TRUE(Has(r.out, "Standard (Illustrate!)"));
    EXPECT_TRUE(Has(r.out, "Varnel 2 Line"));

    // The converter is not there: nothing converts, nothing is written.
    HostRun c = Host("--plugins \"" + plugins + "\" convert \"" + SAMPLE + "\" --all -o \"" +
                     Path("out.json") + "\"");
    // Without the converter, convert fails with exit code 1 and a message naming the missing
    // module, and writes no output.
    EXPECT_EQ(c.exitCode, 1);
    EXPECT_TRUE(Has(c.err, "Varnel3_Converter.dlu) is not loaded"));
    EXPECT_FALSE(Exists(Path("out.json")));
}

TEST_F(HostProgram, WithoutTheVarnel3ModuleNothingConverts) {
    // SMALL is read because it loads without the Varnel 3 module, so the failure comes from the
    // conversion check and not from reading the scene.
    SKIP_UNLESS_CONVERTER_PUBLISHED();
    std::string plugins = PluginsWithout({"Varnel3.dlt"});
    for (const char* command : {"convert --all", "convert-lines"}) {
        HostRun r = Host("--plugins \"" + plugins + "\" " + command + " \"" + SMALL + "\" -o \"" +
                         Path("out.json") + "\"");
        EXPECT_EQ(r.exitCode, 1) << command;
        // The whole of standard error is compared, after removing carriage returns, so it must
        // hold this one line and nothing else.
        EXPECT_EQ(WithoutCarriageReturns(r.err), "vrn3host: Varnel 3 is not loaded.\n") << command;
        EXPECT_FALSE(Exists(Path("out.json"))) << command;
    }
}

TEST_F(HostProgram, ConvertsEveryMaterialOfTheSample) {
    SKIP_UNLESS_CONVERTER_PUBLISHED();
    HostRun r = Host("convert \"" + SAMPLE + "\" --all -o \"" + Path("out.json") +
                     "\" --report \"" + Path("report.json") + "\"");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Standard error goes to a file here, so any progress output on it would fail this check.
    EXPECT_EQ(r.err, "") << "no progress bar when standard error is not a terminal";
    EXPECT_TRUE(Has(r.out, "Material"));
    EXPECT_TRUE(Has(r.out, "converted"));

    auto report = nlohmann::json::parse(ReadAll(Path("report.json")));
    EXPECT_EQ(report["dryRun"], false);
    std::map<std::string, nlohmann::json> byName;
    // Targets are keyed by name; a later target with the same name would replace an earlier one.
    for (const auto& t : report["targets"]) byName[t["name"].get<std::string>()] = t;
    for (const char* name : {"Red Plastic", "Brushed Metal", "Toon Orange", "Toon Ink",
                             "Compatible Clay", "Ink A", "Ink B"}) {
        ASSERT_EQ(byName.count(name), 1u) << name;
        EXPECT_EQ(byName[name]["outcome"], "converted") << name;
        EXPECT_EQ(byName[name]["newClass"], "Varnel 3 Material") << name;
        EXPECT_GT(byName[name]["zones"].get<int>(), 0) << name;
    }
    EXPECT_EQ(byName.count("Cylinder Multi"), 0u) << "a multi-material is no target";

    // The converted scene is read back with info, and each place that used a converted material
    // must now name a Varnel 3 Material on its line.
    HostRun info = Host("info \"" + Path("out.json") + "\"");
    ASSERT_EQ(info.exitCode, 0) << info.err;
    for (const char* place : {"node Teapot", "node Spout", "node Toon Box", "node Ink Box",
                              "node Clay Pot", "node Ink Sphere", "node Ink Cone", "editor slot 8"})
        EXPECT_TRUE(Has(LineWith(info.out, place), "Varnel 3 Material")) << place;
    // The trailing comma makes the match land on the node's own line rather than on any other line
    // that starts with "node Cylinder".
    EXPECT_TRUE(Has(LineWith(info.out, "node Cylinder,"), "Multi/Sub-Object"));
    // The reflection map that Ink A and Ink B share became one Varnel 3 map,
    // shared the same way.
    const std::string maps = LineWith(info.out, "Varnel 3 Reflection Map");
    // The last word of the line must be 1: one shared map. If no line matches, find_last_of gives
    // npos, npos + 1 wraps to 0, and the whole empty line is compared, so the check fails with the
    // line printed.
    EXPECT_EQ(maps.substr(maps.find_last_of(' ') + 1), "1") << maps;
}

TEST_F(HostProgram, ConvertsTheNamedMaterialsOnly) {
    SKIP_UNLESS_CONVERTER_PUBLISHED();
    // With "--report -" the report goes to standard output, and its targets must follow the order
    // in which the --material options were given.
    HostRun r = Host("convert --material \"Toon Ink\" --material \"Ink A\" \"" + SAMPLE +
                     "\" -o \"" + Path("out.json") + "\" --report -");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto report = nlohmann::json::parse(r.out);
    ASSERT_EQ(report["targets"].size(), 2u) << r.out;
    EXPECT_EQ(report["targets"][0]["name"], "Toon Ink");
    EXPECT_EQ(report["targets"][1]["name"], "Ink A");
    HostRun info = Host("info \"" + Path("out.json") + "\"");
    // A material that was not named keeps its class in the written scene.
    EXPECT_TRUE(Has(info.out, "Standard (Blinn)")) << "Red Plastic was not named";
}

TEST_F(HostProgram, DryRunChangesNothing) {
    SKIP_UNLESS_CONVERTER_PUBLISHED();
    // A dry run still writes the -o file, but its bytes must equal the input's.
    HostRun r = Host("convert \"" + SAMPLE + "\" --all --dry-run -o \"" + Path("out.json") +
                     "\" --report -");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["dryRun"], true);
    EXPECT_FALSE(report["targets"].empty());
    EXPECT_EQ(ReadAll(Path("out.json")), ReadAll(SAMPLE));
}

TEST_F(HostProgram, ConvertsTheLineEffects) {
    SKIP_UNLESS_CONVERTER_PUBLISHED();
    // The report must list both line effects of the sample, each with a non-empty new name and its
    // old effect deleted.
    HostRun r = Host("convert-lines \"" + SAMPLE + "\" -o \"" + Path("out.json") +
                     "\" --report \"" + Path("report.json") + "\"");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto report = nlohmann::json::parse(ReadAll(Path("report.json")));
    ASSERT_EQ(report["effects"].size(), 2u);
    for (const auto& e : report["effects"]) {
        EXPECT_NE(e["newName"], "") << e;
        EXPECT_EQ(e["oldDeleted"], true) << e;
    }
    HostRun info = Host("info \"" + Path("out.json") + "\"");
    EXPECT_TRUE(Has(info.out, "Varnel 3 Line"));
    EXPECT_FALSE(Has(info.out, "Varnel 2 Line "));
}

// Each bad option must stop convert with exit code 1 and the given message before any output file
// is written.
TEST_F(HostProgram, BadConvertArgumentsAreRefused) {
    SKIP_UNLESS_CONVERTER_PUBLISHED();
    struct Row {
        std::string args;
        std::string expected;
    } rows[] = {
        {"--material \"No Such\"", "no material named \"No Such\""},
        {"--all --option bogus=on", "unknown option \"bogus\""},
        {"--all --option autoMultiply=maybe", "NAME=on or NAME=off"},
        {"--all --reference \"Red Plastic\"", "\"Red Plastic\" is a Standard, not a Varnel 3"},
        {"--all --reference \"No Such\"", "no material named \"No Such\""},
        {"--material \"Cylinder Multi\"", "which the converter does not convert"},
    };
    for (const Row& row : rows) {
        HostRun r = Host("convert \"" + SAMPLE + "\" -o \"" + Path("out.json") + "\" " + row.args);
        EXPECT_EQ(r.exitCode, 1) << row.args;
        EXPECT_TRUE(Has(r.err, row.expected)) << row.args;
        EXPECT_FALSE(Exists(Path("out.json"))) << row.args;
    }
}

}  // namespace
