// The host program's commands. Each runs with the plug-in folder loaded,
// writes what it has to say to standard output and its errors to standard
// error, and answers the program's exit code (EXIT_OK and the rest below).
#pragma once

#include <string>
#include <vector>

enum ExitCode {
    EXIT_OK = 0,
    // Bad input, or a conversion that could not run: nothing written.
    EXIT_FAILED = 1,
    // The command line itself was wrong.
    EXIT_USAGE = 2,
    // The host saw a plug-in misuse its SDK: the result is not trusted, nothing written.
    EXIT_HOST_DIAGNOSTIC = 3,
};

// "vrn3host: " + text on standard error; answers EXIT_FAILED.
int Fail(const std::string& text);

// Reads scene into the host; false after telling why.
bool ReadScene(const std::string& scene);
// Ends a command that changed the scene: EXIT_HOST_DIAGNOSTIC after showing
// them when the host recorded misuses of its SDK; else writes the scene to
// out (complete or not at all; nothing when out is empty) and answers EXIT_OK,
// or EXIT_FAILED after telling why.
int FinishAndWrite(const std::string& out);
// The same for a window: false with the reasons in error (one a line) when the
// host recorded misuses of its SDK (misused set; nothing written) or the
// scene could not be written.
bool WriteTrustedScene(const std::string& out, std::string& error, bool& misused);

int RunInfo(const std::string& scene);

int RunSave(const std::string& scene, const std::string& out);

struct ConvertArgs {
    std::string scene;
    std::string out;
    std::vector<std::string> materials;
    bool all = false;
    std::vector<std::string> options;  // NAME=on|off
    std::string reference;
    bool dryRun = false;
    std::string report;  // a file, "-" for standard output, empty for none
};
int RunConvert(const ConvertArgs& args);

struct ConvertLinesArgs {
    std::string scene;
    std::string out;
    bool keepOld = false;
    std::string suffix = "_VRN3";
    std::string report;
};
int RunConvertLines(const ConvertLinesArgs& args);

struct ScreenshotArgs {
    std::string edition = "en";
    std::string out;
    std::string only;   // one picture by name; empty for all
    std::string scene;  // the main window's scene file; empty for the other pictures' scene
};
// Loads the plug-in folder itself: twice, once without the Varnel 3 plug-in.
int RunScreenshot(const std::string& pluginDir, const ScreenshotArgs& args);
