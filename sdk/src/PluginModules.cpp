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

}  // namespace

namespace StandIn {

HMODULE LoadPluginModule(const char* path) {
    HMODULE module = LoadLibraryA(path);
    if (!module) {
        Report("LoadPluginModule(\"%s\"): cannot load (error %lu)", path,
               static_cast<unsigned long>(GetLastError()));
        return nullptr;
    }
    auto libInitialize = reinterpret_cast<int (*)()>(
        reinterpret_cast<void*>(GetProcAddress(module, "LibInitialize")));
    auto libNumberClasses = reinterpret_cast<int (*)()>(
        reinterpret_cast<void*>(GetProcAddress(module, "LibNumberClasses")));
    auto libClassDesc = reinterpret_cast<ClassDesc* (*)(int)>(
        reinterpret_cast<void*>(GetProcAddress(module, "LibClassDesc")));
    if (!libNumberClasses || !libClassDesc) {
        Report("LoadPluginModule(\"%s\"): not a plug-in module", path);
        FreeLibrary(module);
        return nullptr;
    }
    if (libInitialize && !libInitialize()) {
        Report("LoadPluginModule(\"%s\"): LibInitialize failed", path);
        FreeLibrary(module);
        return nullptr;
    }
    RegisterModule(libNumberClasses, libClassDesc);
    return module;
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
