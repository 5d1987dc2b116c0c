// The core interface's services that keep only state: viewport display of
// maps, the complete-redraw request and the progress bar.
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "CoreInterface.h"
#include "HostState.h"
#include "StandIn.h"

using StandIn::Report;

namespace {

// A map shown for (material, sub-material number).
typedef std::tuple<MtlBase*, Mtl*, int> ActiveTexture;

// Allocated once and never deleted (see Services), so it is still there when statics are destroyed
// late.
struct ServiceState {
    // Looked up, not walked: a big scene shows thousands of maps.
    std::set<ActiveTexture> activeTextures;
    // A map shown for (m1, -1) and (m2, 0) has count 2; deactivating the first leaves 1, and its
    // display flag stays on.
    std::unordered_map<MtlBase*, int> timesShown;  // entries of activeTextures per map
    int completeRedraws = 0;
    bool progressRunning = false;
    bool cancelled = false;
    // Number of further ProgressUpdate calls after which cancelled is set; 0 means never.
    int cancelAfter = 0;
    std::vector<int> progressUpdates;
};

ServiceState& Services() {
    static ServiceState* state = new ServiceState;
    return *state;
}

// The host program's, not the scene's: kept across resets.
struct Handler {
    void (*handler)(void*) = nullptr;
    void* param = nullptr;
};

Handler& RedrawHandler() {
    static Handler h;
    return h;
}

}  // namespace

#if defined(_WIN32)
void ResetRollupPages();
#endif

void ResetHostServices() {
#if defined(_WIN32)
    ResetRollupPages();
#endif
    ServiceState& s = Services();
    s.activeTextures.clear();
    s.timesShown.clear();
    s.progressRunning = false;
    s.cancelled = false;
    s.cancelAfter = 0;
    s.progressUpdates.clear();
}

void Interface::ActivateTexture(MtlBase* tx, Mtl* mtl, int subNum) {
    if (!tx || !mtl) {
        Report("ActivateTexture: no map or no material");
        return;
    }
    ServiceState& s = Services();
    // insert reports a new triple only once, so activating the same triple again does not raise
    // the count.
    if (s.activeTextures.insert(ActiveTexture{tx, mtl, subNum}).second) ++s.timesShown[tx];
    tx->SetMtlFlag(MTL_TEX_DISPLAY_ENABLED);
    // Only a Texmap with a negative sub-material number becomes the material's active map.
    if (tx->SuperClassID() == TEXMAP_CLASS_ID && subNum < 0)
        mtl->SetActiveTexmap(static_cast<Texmap*>(tx));
}

void Interface::DeActivateTexture(MtlBase* tx, Mtl* mtl, int subNum) {
    if (!tx || !mtl) {
        Report("DeActivateTexture: no map or no material");
        return;
    }
    ServiceState& s = Services();
    // A triple that was not shown erases nothing, and then the count is left alone.
    if (s.activeTextures.erase(ActiveTexture{tx, mtl, subNum}) && --s.timesShown[tx] == 0)
        s.timesShown.erase(tx);
    bool stillShown = s.timesShown.count(tx) != 0;
    // The flag comes off even for a triple that was never shown, as long as no other triple shows
    // the map.
    if (!stillShown) tx->ClearMtlFlag(MTL_TEX_DISPLAY_ENABLED);
    // The active map is cleared only if it is still this map, so another map made active since is
    // kept.
    if (subNum < 0 && mtl->GetActiveTexmap() == tx) mtl->SetActiveTexmap(nullptr);
}

void Interface::ForceCompleteRedraw(BOOL doDisabled) {
    (void)doDisabled;
    ++Services().completeRedraws;
    // The count is raised before the handler runs, so the handler sees it already counted.
    if (RedrawHandler().handler) RedrawHandler().handler(RedrawHandler().param);
}

BOOL Interface::ProgressStart(const char* title, BOOL dispBar, LPTHREAD_START_ROUTINE fn,
                              LPVOID arg) {
    (void)title;
    (void)dispBar;
    ServiceState& s = Services();
    // A second start is refused and the running bar's updates and cancel state are kept.
    if (s.progressRunning) {
        Report("ProgressStart(\"%s\") while a progress bar runs", title ? title : "");
        return FALSE;
    }
    s.progressRunning = true;
    s.cancelled = false;
    s.progressUpdates.clear();
    // fn runs to its end inside this call with progressRunning already true, so its ProgressUpdate
    // calls are recorded.
    if (fn) fn(arg);
    return TRUE;
}

void Interface::ProgressUpdate(int pct, BOOL showPct, const char* title) {
    (void)showPct;
    (void)title;
    ServiceState& s = Services();
    if (!s.progressRunning) {
        Report("ProgressUpdate(%d) without ProgressStart", pct);
        return;
    }
    s.progressUpdates.push_back(pct);
    // After CancelProgressAfterUpdates(2), the first update leaves 1 and the second sets
    // cancelled; later updates find 0 and change nothing.
    if (s.cancelAfter > 0 && --s.cancelAfter == 0) s.cancelled = true;
}

void Interface::ProgressEnd() {
    ServiceState& s = Services();
    if (!s.progressRunning) Report("ProgressEnd without ProgressStart");
    // cancelled is left as it is, so GetCancel still reports a cancel after the end until the next
    // ProgressStart.
    s.progressRunning = false;
}

BOOL Interface::GetCancel() { return Services().cancelled ? TRUE : FALSE; }

void Interface::SetCancel(BOOL sw) { Services().cancelled = sw != FALSE; }

namespace StandIn {

int CompleteRedrawCount() { return Services().completeRedraws; }

void SetCompleteRedrawHandler(void (*handler)(void* param), void* param) {
    RedrawHandler() = Handler{handler, param};
}

// A negative count is stored as 0, which turns the automatic cancel off.
void CancelProgressAfterUpdates(int n) { Services().cancelAfter = n > 0 ? n : 0; }

bool ProgressRunning() { return Services().progressRunning; }

std::vector<int> ProgressUpdates() { return Services().progressUpdates; }

bool IsTextureActive(MtlBase* tx, Mtl* mtl, int subNum) {
    return Services().activeTextures.count(ActiveTexture{tx, mtl, subNum}) != 0;
}

int ActiveTextureCount() { return static_cast<int>(Services().activeTextures.size()); }

}  // namespace StandIn
