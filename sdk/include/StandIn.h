// Controls of the stand-in host that a real host keeps to itself: the test
// programs and the host program use them to set up scenes and to check that
// plug-ins used the SDK correctly. Plug-in code never includes this header.
#pragma once

#include <utility>
#include <vector>

#include "ClassDesc.h"
#include "Notify.h"
#include "Reference.h"

namespace StandIn {

// A misuse of the SDK seen by the host (a wrong parameter type, a slot out of
// range, a refused loop...). Real hosts assert or crash; the stand-in records.
SDKAPI void Report(const char* format, ...);
SDKAPI std::vector<CStr> TakeDiagnostics();
SDKAPI int DiagnosticCount();

// Class directory.
SDKAPI void RegisterClassDesc(ClassDesc* cd);
SDKAPI void UnregisterClassDesc(ClassDesc* cd);
// Registers the classes of a module through its entry points.
SDKAPI void RegisterModule(int (*libNumberClasses)(), ClassDesc* (*libClassDesc)(int));
SDKAPI int NumClassDescs();

// The version word that LibVersion of a module built for a host generation
// (2008, 2009, 2010, 2012) answers, 0 for another year: (release << 16) +
// (API number << 8) + SDK revision. The host of generation g loads only
// modules that answer LibVersionOfGeneration(g).
SDKAPI ULONG LibVersionOfGeneration(int generation);
// The generation whose modules answer version, 0 for none.
SDKAPI int GenerationOfLibVersion(ULONG version);
// The descriptor registered i-th, or null outside 0 .. NumClassDescs() - 1: how
// the host program finds a class by its ID or name when it reads a scene.
SDKAPI ClassDesc* ClassDescAt(int i);

// Back to a fresh host: empty scene and editor, empty undo, time 0, no classes.
// Deletes every object that the scene, the editor and the undo steps held, then
// every other reference target still alive, and answers how many of those
// stragglers there were (objects that nothing owned: leaks of the caller).
// Only the roots count: what a straggler owns goes with it. With stragglers
// given, a description of each is appended there.
SDKAPI int ResetHost(std::vector<CStr>* stragglers = nullptr);

// Reference targets alive now (the host's own internal makers excluded).
SDKAPI int LiveTargetCount();
SDKAPI bool IsLive(const ReferenceMaker* m);
// Whether m is alive and still the maker that had serial (not a new one that
// took the address of a deleted one).
SDKAPI bool IsLive(const ReferenceMaker* m, ReferenceMaker::Serial serial);
// Empty when, for every live maker, its slots, the host's record of what it
// references and every target's dependents agree; else the first disagreement.
SDKAPI CStr CheckReferenceIntegrity();

// How often CloneRefHierarchy ran since the host started (shows which way of
// cloning a build uses).
SDKAPI int CloneRefHierarchyCalls();

// The targets an undo record keeps alive: each is locked while the record
// lives and let go when it ends, unless it is gone already or a newcomer
// stands at its address. Every record of the host and of the stand-ins pins
// through this one piece.
class HoldPins {
public:
    HoldPins() = default;
    HoldPins(const HoldPins&) = delete;
    HoldPins& operator=(const HoldPins&) = delete;
    ~HoldPins() {
        for (auto& p : pinned)
            if (IsLive(p.first, p.second)) p.first->HoldUnlock();
    }
    // Null is ignored.
    void Pin(ReferenceTarget* t) {
        if (!t) return;
        t->HoldLock();
        pinned.emplace_back(t, t->HostSerial());
    }

private:
    std::vector<std::pair<ReferenceTarget*, ReferenceMaker::Serial>> pinned;
};

}  // namespace StandIn

class MtlBase;
class Mtl;

namespace StandIn {

// Complete viewport redraws asked for since the host started.
SDKAPI int CompleteRedrawCount();
// The host program's views follow the scene: handler(param) runs after every
// complete redraw, which is how a plug-in says that it changed the scene.
// Null takes the handler away; a host reset keeps it.
SDKAPI void SetCompleteRedrawHandler(void (*handler)(void* param), void* param);

// The progress bar. With n > 0 the user cancels during the n-th ProgressUpdate
// from now on (GetCancel answers TRUE from then on); 0 never cancels.
SDKAPI void CancelProgressAfterUpdates(int n);
SDKAPI bool ProgressRunning();
// The percentages given to ProgressUpdate since the last ProgressStart.
SDKAPI std::vector<int> ProgressUpdates();

// Whether tx is shown in the viewport for (mtl, subNum) through ActivateTexture.
SDKAPI bool IsTextureActive(MtlBase* tx, Mtl* mtl, int subNum);
SDKAPI int ActiveTextureCount();

}  // namespace StandIn

#if defined(_WIN32)
namespace StandIn {

// The host program's own main window and the panel in it where the
// Utilities panel's rollup pages go; GetMAXHWnd answers main from then on.
// Null (or a window that is gone) brings back the stand-in's hidden ones.
SDKAPI void SetMainWindow(HWND main, HWND commandPanel);

// The rollup pages of the Utilities panel, in the order they were added.
SDKAPI int NumRollupPages();
SDKAPI HWND RollupPage(int i);
SDKAPI CStr RollupPageTitle(int i);
// The next AddRollupPage fails (answers null), as when the host runs out of
// window resources.
SDKAPI void FailNextRollupPage();

// Plug-in modules. LoadPluginModule loads the module at path the way the host
// does at start-up: LibInitialize, then every class of LibNumberClasses and
// LibClassDesc into the class directory. Null (and a diagnostic) when the file
// cannot be loaded or is not a plug-in module.
SDKAPI HMODULE LoadPluginModule(const char* path);
// The same for a host of one generation, which first asks the module's
// LibVersion and refuses a module built for another host: null, nothing
// registered, the module freed, and error set to one sentence for the user
// that names the file and both versions. Not a diagnostic: a module that does
// not fit is the user's mistake, not a misuse of the SDK.
SDKAPI HMODULE LoadPluginModule(const char* path, ULONG hostVersion, CStr& error);
// Unloads a module loaded with LoadLibrary: first the host forgets its classes
// and its notification callbacks, which die with it.
SDKAPI void UnloadPluginModule(HMODULE module);
// The notification codes that procedures of module are registered for, in
// order of registration.
SDKAPI std::vector<int> NotificationCodesOfModule(HMODULE module);

// The material editor's sample slots as the host shows them: one window per
// slot, a source and a target of drag and drop, showing the name of what it
// holds. They are made in the main window; the host may move them into a
// window of its own (SetParent). Each tells its parent of a click and of a
// drop through WM_COMMAND: control ID MTL_SLOT_FIRST_ID + slot, code
// MTL_SLOT_CLICKED or MTL_SLOT_DROPPED.
SDKAPI HWND MtlSlotWindow(int slot);
const int MTL_SLOT_FIRST_ID = 0x6000;
const WORD MTL_SLOT_CLICKED = 0;
const WORD MTL_SLOT_DROPPED = 1;

// Drags with the mouse from the middle of window from to the middle of window
// to, through the messages a user's drag sends: button down on from, a move
// that starts the drag, a move over to, button up there. from has the mouse
// captured meanwhile, so every message goes to it, in its own coordinates.
SDKAPI void DragAndDrop(HWND from, HWND to);

// The list box of the host's material browser (a modal dialog).
const int MTL_BROWSER_LIST = 101;

}  // namespace StandIn
#endif
