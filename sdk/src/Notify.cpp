/*
 * Keeps a process-wide list of notification registrations, each a procedure, its parameter and a
 * code; a triple already listed is refused. BroadcastNotification calls, in order of registration,
 * each registration whose code matches. ForgetNotifications removes the registrations of an
 * unloading module.
 */
#include "Notify.h"

#include <cstddef>
#include <vector>

#include "HostState.h"
#include "StandIn.h"

namespace {

struct Registration {
    NOTIFYPROC proc;
    void* param;
    int code;
};

// Registrations belong to the loaded modules and live as long as the process:
// a host reset does not unload modules.
std::vector<Registration>& Registrations() {
    // Never deleted, so a module that unregisters while statics are destroyed still finds the
    // list.
    static std::vector<Registration>* regs = new std::vector<Registration>;
    return *regs;
}

}  // namespace

int RegisterNotification(NOTIFYPROC proc, void* param, int code) {
    if (!proc) return 0;
    for (const Registration& r : Registrations())
        if (r.proc == proc && r.param == param && r.code == code) {
            StandIn::Report("RegisterNotification: procedure %p already registered for code %d",
                            reinterpret_cast<void*>(proc), code);
            return 0;
        }
    Registrations().push_back({proc, param, code});
    return 1;
}

int UnRegisterNotification(NOTIFYPROC proc, void* param, int code) {
    auto& regs = Registrations();
    for (size_t i = 0; i < regs.size(); ++i) {
        if (regs[i].proc == proc && regs[i].param == param && regs[i].code == code) {
            // Only one entry can match, since duplicates are refused.
            regs.erase(regs.begin() + static_cast<long>(i));
            return 1;
        }
    }
    return 0;
}

void BroadcastNotification(int code, void* callParam) {
    // A callback may register or unregister: call a snapshot.
    std::vector<Registration> snapshot = Registrations();
    for (const Registration& r : snapshot) {
        if (r.code != code) continue;
        NotifyInfo info{code, callParam};
        r.proc(r.param, &info);
    }
}

void ForgetNotifications(const std::function<bool(NOTIFYPROC)>& belongs) {
    auto& regs = Registrations();
    // Walked from the end, so erasing an entry never skips the one after it.
    for (size_t i = regs.size(); i-- > 0;)
        if (belongs(regs[i].proc)) regs.erase(regs.begin() + static_cast<long>(i));
}

std::vector<std::pair<NOTIFYPROC, int>> NotificationRegistrations() {
    std::vector<std::pair<NOTIFYPROC, int>> all;
    for (const Registration& r : Registrations()) all.emplace_back(r.proc, r.code);
    return all;
}
