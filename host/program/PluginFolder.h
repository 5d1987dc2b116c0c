// The host program's plug-in folder: every plug-in module in it is loaded at
// start-up, in order of name, the way the host loads its plug-ins.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// File name extensions of plug-in modules (compared without case): utilities
// (.dlu), materials, maps and shaders (.dlt), objects (.dlo), modifiers (.dlm)
// and render effects (.dle).
bool IsPluginModuleName(const std::string& fileName);

class PluginFolder {
public:
    PluginFolder() = default;
    PluginFolder(const PluginFolder&) = delete;
    PluginFolder& operator=(const PluginFolder&) = delete;
    // Unloads the modules in reverse order; the host must have let go of
    // their objects before (StandIn::ResetHost).
    ~PluginFolder();

    // Loads every plug-in module of dir for a host of version hostVersion. A
    // module that does not load (another host generation, not a plug-in
    // module) is left out with a sentence in refused, and the others go on
    // loading. Files named in leaveOut (compared without case) are not
    // loaded. False, with error set, when dir is not a folder.
    bool Load(const std::string& dir, ULONG hostVersion, std::vector<std::string>& refused,
              std::string& error, const std::vector<std::string>& leaveOut = {});
    // Loads the one module at path; false, with a sentence in refused, when
    // it does not load.
    bool LoadModule(const std::string& path, ULONG hostVersion, std::vector<std::string>& refused);

    // File names of the modules loaded, in order of loading.
    const std::vector<std::string>& Loaded() const { return names; }

private:
    std::vector<HMODULE> modules;
    std::vector<std::string> names;
};

// The folder that holds the running program (no separator at the end).
std::string ProgramFolder();
// The folder "plugins" beside the program.
std::string DefaultPluginFolder();
