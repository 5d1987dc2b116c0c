// The stand-in host's process-wide state. Created on first use and never
// destroyed, so that objects destroyed late (statics of modules) still find it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "AddressSet.h"
#include "ClassDesc.h"
#include "Notify.h"
#include "Reference.h"

struct HostState {
    AddressSet liveMakers;
    // Makers destroyed so far: while it stays the same, every maker that was
    // live is live still, and nothing need be looked up.
    unsigned long long makersDestroyed = 0;
    // Never reset, not even by ResetHost: a serial is never given twice.
    ReferenceMaker::Serial lastSerial = 0;
    AddressSet hostOwned;
    std::vector<CStr> diagnostics;
    std::vector<ClassDesc*> classes;
    int cloneRefHierarchyCalls = 0;
    // True while the host deletes objects itself (a reset), whatever still
    // references them.
    bool hostDeleting = false;
    // The animate mode; a reset turns it off.
    bool animateOn = false;
    int animateSuspended = 0;
};

HostState& Host();

// A short description of an object for diagnostics: class name and address.
CStr Describe(ReferenceMaker* m);

// Back to a fresh state of the host's services (progress bar, viewport display,
// redraw count, rollup pages); part of StandIn::ResetHost.
void ResetHostServices();

// Drops the notification registrations whose procedure belongs answers for
// (those of a module being unloaded).
void ForgetNotifications(const std::function<bool(NOTIFYPROC)>& belongs);

// Every registered (procedure, code), in order of registration.
std::vector<std::pair<NOTIFYPROC, int>> NotificationRegistrations();
