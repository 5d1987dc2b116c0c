// The module's entry points: what the host calls to find the plug-in's
// classes. Exported undecorated through Varnel3_Converter.def.
#include <windows.h>

#include "ClassDescs.h"
#include "PanelHelpers.h"
#include "SdkAdapter.h"
#include "resource.h"

extern "C" {

BOOL WINAPI DllMain(HINSTANCE hinstDLL, DWORD fdwReason, LPVOID lpvReserved) {
    (void)lpvReserved;
    if (fdwReason == DLL_PROCESS_ATTACH) {
        hInstance = hinstDLL;
        // Everything runs on the host's UI thread: no thread needs to be told.
        DisableThreadLibraryCalls(hInstance);
    }
    return TRUE;
}

const char* LibDescription() { return LoadResText(IDS_LIB_DESCRIPTION); }

int LibNumberClasses() {
    InitClassList();
    return static_cast<int>(classList.size());
}

ClassDesc* LibClassDesc(int i) {
    InitClassList();
    if (i < 0 || i >= static_cast<int>(classList.size())) return nullptr;
    return classList[static_cast<size_t>(i)];
}

ULONG LibVersion() { return SdkLibVersion(); }

int LibInitialize() {
    InitClassList();
    return TRUE;
}

// The host may put off loading the module until one of its classes is needed.
ULONG CanAutoDefer() { return 1; }

}  // extern "C"
