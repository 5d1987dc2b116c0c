// The host's main window and the Utilities panel that holds rollup pages.
#include <vector>

#include "CoreInterface.h"
#include "HostState.h"
#include "StandIn.h"

using StandIn::Report;

bool RegisterCustomControls(HINSTANCE hInst);

namespace {

// One entry per page made by AddRollupPage, kept in creation order; StandIn::RollupPage(i) indexes
// this order.
struct RollupPage {
    HWND hWnd;
    CStr title;
    int category;
};

struct PanelState {
    // The stand-in's own hidden windows, made on first use.
    HWND mainWnd = nullptr;
    HWND utilityPanel = nullptr;
    // The host program's, when it has given them (SetMainWindow).
    HWND programMain = nullptr;
    HWND programPanel = nullptr;
    std::vector<RollupPage> pages;
    // One-shot: AddRollupPage clears it when it consumes it.
    bool failNextPage = false;
};

PanelState& Panel() {
    // Heap-allocated and never deleted, so the state outlives static destruction and can still be
    // used during it.
    static PanelState* state = new PanelState;
    return *state;
}

HINSTANCE SdkModule() {
    HMODULE h = nullptr;
    // Looks up the module that contains Panel's own code, so windows are registered against the
    // module holding this code rather than the executable, without changing its reference count.
    GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCSTR>(&Panel), &h);
    return h;
}

const char* const kMainClass = "Vrn3StandInHostMain";
const char* const kPanelClass = "Vrn3StandInCommandPanel";

// Creates the main window and its command panel on first use. Neither is shown:
// tests run without a desktop.
void EnsureWindows() {
    PanelState& p = Panel();
    // IsWindow lets both windows be recreated if the main window was destroyed.
    if (p.mainWnd && IsWindow(p.mainWnd)) return;
    HINSTANCE hInst = SdkModule();
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = hInst;
    wc.lpszClassName = kPanelClass;
    // On a second run the class already exists, so registration fails and the result is ignored.
    RegisterClassExA(&wc);
    // Plug-in dialogs take their caption icon from the main window's class.
    wc.lpszClassName = kMainClass;
    // The same structure is reused for the main class, now with icons added.
    wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    wc.hIconSm = static_cast<HICON>(LoadImageA(nullptr, IDI_APPLICATION, IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    RegisterClassExA(&wc);
    p.mainWnd = CreateWindowExA(0, kMainClass, "Stand-in host", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                                nullptr, nullptr, hInst, nullptr);
    p.utilityPanel = CreateWindowExA(0, kPanelClass, "Utilities", WS_CHILD | WS_VISIBLE, 0, 0, 220,
                                     600, p.mainWnd, nullptr, hInst, nullptr);
}

bool ProgramWindows() {
    PanelState& p = Panel();
    // Both handles must be set and still alive; if either is missing or destroyed, the host's own
    // windows are used instead.
    return p.programMain && IsWindow(p.programMain) && p.programPanel && IsWindow(p.programPanel);
}

HWND MainWindow() {
    if (ProgramWindows()) return Panel().programMain;
    EnsureWindows();
    return Panel().mainWnd;
}

HWND CommandPanel() {
    if (ProgramWindows()) return Panel().programPanel;
    EnsureWindows();
    return Panel().utilityPanel;
}

}  // namespace

void ResetRollupPages() {
    PanelState& p = Panel();
    if (!p.pages.empty()) {
        // Open pages at reset are reported, then each window is destroyed and the list emptied; an
        // empty list does nothing.
        Report("host reset with %d rollup page(s) still open", static_cast<int>(p.pages.size()));
        for (const RollupPage& page : p.pages) DestroyWindow(page.hWnd);
        p.pages.clear();
    }
}

HWND Interface::GetMAXHWnd() { return MainWindow(); }

HWND Interface::AddRollupPage(HINSTANCE hInst, const char* dlgTemplate, DLGPROC dlgProc,
                              const char* title, LPARAM param, DWORD flags, int category) {
    (void)flags;
    // A forced failure returns null without creating a dialog or reporting anything.
    if (Panel().failNextPage) {
        Panel().failNextPage = false;
        return nullptr;
    }
    // Pages are children of whichever command panel is current, the program's when SetMainWindow
    // supplied live ones.
    HWND page = CreateDialogParamA(hInst, dlgTemplate, CommandPanel(), dlgProc, param);
    if (!page) {
        Report("AddRollupPage(\"%s\"): the dialog could not be created (error %lu)",
               title ? title : "", static_cast<unsigned long>(GetLastError()));
        return nullptr;
    }
    Panel().pages.push_back({page, CStr(title), category});
    return page;
}

void Interface::DeleteRollupPage(HWND hRollup) {
    auto& pages = Panel().pages;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].hWnd == hRollup) {
            // The page leaves the list before its window is destroyed, so only the first matching
            // entry is removed.
            pages.erase(pages.begin() + static_cast<long>(i));
            DestroyWindow(hRollup);
            return;
        }
    }
    // An unknown handle is reported and not destroyed.
    Report("DeleteRollupPage: %p is not a rollup page", static_cast<void*>(hRollup));
}

namespace StandIn {

// Passing null for either handle sends later calls back to the host's own windows.
void SetMainWindow(HWND main, HWND commandPanel) {
    Panel().programMain = main;
    Panel().programPanel = commandPanel;
}

void FailNextRollupPage() { Panel().failNextPage = true; }

int NumRollupPages() { return static_cast<int>(Panel().pages.size()); }

HWND RollupPage(int i) {
    return i >= 0 && i < NumRollupPages() ? Panel().pages[static_cast<size_t>(i)].hWnd : nullptr;
}

CStr RollupPageTitle(int i) {
    return i >= 0 && i < NumRollupPages() ? Panel().pages[static_cast<size_t>(i)].title : CStr();
}

}  // namespace StandIn

BOOL WINAPI DllMain(HINSTANCE hInst, DWORD reason, LPVOID reserved) {
    (void)reserved;
    // Custom controls are registered once per process load; the result is ignored and loading
    // always succeeds.
    if (reason == DLL_PROCESS_ATTACH) RegisterCustomControls(hInst);
    return TRUE;
}
