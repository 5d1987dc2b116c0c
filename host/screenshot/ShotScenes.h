// The converter's panels and dialogs, opened in the stand-in host the way a
// user meets them and shown on the screen one after the other: the material
// converter with targets in its list, its confirm dialog, the selection
// dialog in both displays, the line converter, the page shown when the
// Varnel 3 plug-in is not loaded, and the host's main window with the
// material converter open in its Utilities panel.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct ShotSetup {
    std::string pluginDir;       // empty: the folder "plugins" beside the program
    std::string edition = "en";  // "en", or "ja" for the Japanese module
    std::string only;            // one shot by name; empty: every shot
    std::string scene;           // the main window's scene file; empty: the other shots' scene
};

// A window on the screen, on top and painted, while the callback runs.
struct Shot {
    std::string name;  // also the picture's file name, without ".png"
    int templateId;    // 0 for the host's main window, which no template of the module makes
    HWND window;       // the dialog, rollup page or main window
    HMODULE module;    // the converter module whose templates made it (or its page)
    // In the main window: the converter's rollup page and its template.
    HWND page = nullptr;
    int pageTemplateId = 0;
};

// The shots' names, in the order in which they are shown.
const std::vector<std::string>& ShotNames();

// The module of edition that stands in for the plug-in folder's converter
// module ("ja": modules\<generation>\ja\ beside the program); empty for the
// folder's own.
std::string EditionModulePath(const std::string& edition);

// Loads the plug-in folder (without the Varnel 3 plug-in for the page that
// says it is missing, and once more for the main window), opens each panel
// and dialog and calls shown for it.
// False, with error set, when the modules do not load, a window does not
// open or the host saw its SDK misused.
bool RunShots(const ShotSetup& setup, const std::function<void(const Shot&)>& shown,
              std::string& error);
