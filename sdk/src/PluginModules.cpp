// Loading and unloading plug-in modules: the host finds a module's classes
// through its entry points, and forgets what lives in a module before the
// module goes.
#include <windows.h>

#include "HostState.h"
#include "StandIn.h"

using StandIn::Report;

namespace {

bool InModule(const void* address, HMODULE module) {
    HMODULE owner = nullptr;
    return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<LPCSTR>(address), &owner) &&
           owner == module;
}

// "0x364C2500 (2012)": a version word, with the host generation it belongs to
// when there is one.
CStr VersionText(ULONG version) {
    CStr s;
    int generation = StandIn::GenerationOfLibVersion(version);
    if (generation)
        s.printf("0x%08lX (%d)", static_cast<unsigned long>(version), generation);
    else
        s.printf("0x%08lX (no known host)", static_cast<unsigned long>(version));
    return s;
}

template <class F>
F* EntryPoint(HMODULE module, const char* name) {
    return reinterpret_cast<F*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Loads the module at path; with checkVersion, only when its LibVersion is
// hostVersion. Null, with error set, when it is refused.
HMODULE LoadModule(const char* path, bool checkVersion, ULONG hostVersion, CStr& error) {
    HMODULE module = LoadLibraryA(path);
    if (!module) {
        error.printf("%s: cannot load (error %lu)", path,
                     static_cast<unsigned long>(GetLastError()));
        return nullptr;
    }
    auto libInitialize = EntryPoint<int()>(module, "LibInitialize");
    auto libNumberClasses = EntryPoint<int()>(module, "LibNumberClasses");
    auto libClassDesc = EntryPoint<ClassDesc*(int)>(module, "LibClassDesc");
    auto libVersion = EntryPoint<ULONG()>(module, "LibVersion");
    if (!libNumberClasses || !libClassDesc || (checkVersion && !libVersion)) {
        error.printf("%s: not a plug-in module", path);
        FreeLibrary(module);
        return nullptr;
    }
    // Before anything of the module runs: a module of another host generation
    // would misread this host's objects.
    if (checkVersion) {
        ULONG version = libVersion();
        if (version != hostVersion) {
            error.printf("%s: built for host version %s, this host is version %s: not loaded", path,
                         VersionText(version).data(), VersionText(hostVersion).data());
            FreeLibrary(module);
            return nullptr;
        }
    }
    if (libInitialize && !libInitialize()) {
        error.printf("%s: LibInitialize failed", path);
        FreeLibrary(module);
        return nullptr;
    }
    StandIn::RegisterModule(libNumberClasses, libClassDesc);
    return module;
}

}  // namespace

namespace StandIn {

HMODULE LoadPluginModule(const char* path) {
    CStr error;
    HMODULE module = LoadModule(path, false, 0, error);
    if (!module) Report("LoadPluginModule(\"%s\"): %s", path, error.data());
    return module;
}

HMODULE LoadPluginModule(const char* path, ULONG hostVersion, CStr& error) {
    error = CStr();
    return LoadModule(path, true, hostVersion, error);
}

void UnloadPluginModule(HMODULE module) {
    if (!module) return;
    auto& classes = Host().classes;
    for (size_t i = classes.size(); i-- > 0;)
        if (InModule(classes[i], module)) classes.erase(classes.begin() + static_cast<long>(i));
    ForgetNotifications([module](NOTIFYPROC proc) {
        return InModule(reinterpret_cast<const void*>(proc), module);
    });
    FreeLibrary(module);
}

std::vector<int> NotificationCodesOfModule(HMODULE module) {
    std::vector<int> codes;
    for (const auto& r : NotificationRegistrations())
        if (InModule(reinterpret_cast<const void*>(r.first), module)) codes.push_back(r.second);
    return codes;
}

}  // namespace StandIn
