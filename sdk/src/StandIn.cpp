/*
 * Keeps one shared HostState that the host code and tests both read: a diagnostics list that
 * Report appends to and TakeDiagnostics drains, a registry of class descriptors, the set of live
 * reference makers and a clone counter. Registration rejects a second descriptor with the same
 * super class and class IDs, and only by reporting it, so tests see the clash as a diagnostic.
 * Liveness is checked against the recorded address first and only then against the maker's serial.
 */
#include "StandIn.h"

#include <cstdarg>
#include <cstdio>

#include "HostState.h"
#include "Materials.h"

HostState& Host() {
    // Heap-allocated and never deleted, so the state stays valid even for calls made during static
    // destruction.
    static HostState* state = new HostState;
    return *state;
}

// Builds "ClassName@address", for example "Foo@0000ABCD", and appends the quoted name for
// materials and maps.
CStr Describe(ReferenceMaker* m) {
    if (!m) return CStr("(null)");
    CStr cls;
    m->GetClassName(cls);
    CStr s;
    s.printf("%s@%p", cls.data(), static_cast<void*>(m));
    // Materials and maps by name too: what a test called them is what it reads.
    if (MtlBase* mb = dynamic_cast<MtlBase*>(m)) s += CStr(" \"") + mb->GetName() + CStr("\"");
    return s;
}

namespace StandIn {

void Report(const char* format, ...) {
    va_list args;
    va_start(args, format);
    CStr text;
    text.vprintf(format, args);
    va_end(args);
    // Every report only accumulates; nothing is printed, and a test must take the list to see it.
    Host().diagnostics.push_back(text);
}

std::vector<CStr> TakeDiagnostics() {
    std::vector<CStr> taken;
    // Swapping hands back the whole list and leaves the host's list empty, so DiagnosticCount
    // drops to 0.
    taken.swap(Host().diagnostics);
    return taken;
}

int DiagnosticCount() { return static_cast<int>(Host().diagnostics.size()); }

void RegisterClassDesc(ClassDesc* cd) {
    if (!cd) return;
    for (ClassDesc* known : Host().classes) {
        // The same descriptor registered again is ignored silently.
        if (known == cd) return;
        // A different descriptor with an identical ID pair is reported and not added, so the first
        // registration stays in effect.
        if (known->SuperClassID() == cd->SuperClassID() && known->ClassID() == cd->ClassID()) {
            Report("RegisterClassDesc: class %s registered twice", cd->ClassName());
            return;
        }
    }
    Host().classes.push_back(cd);
}

// A descriptor that was never registered is a silent no-op.
void UnregisterClassDesc(ClassDesc* cd) {
    auto& classes = Host().classes;
    for (size_t i = 0; i < classes.size(); ++i) {
        if (classes[i] == cd) {
            classes.erase(classes.begin() + static_cast<long>(i));
            return;
        }
    }
}

void RegisterModule(int (*libNumberClasses)(), ClassDesc* (*libClassDesc)(int)) {
    int n = libNumberClasses();
    // Each entry goes through RegisterClassDesc, so null entries are skipped and duplicate IDs are
    // reported.
    for (int i = 0; i < n; ++i) RegisterClassDesc(libClassDesc(i));
}

namespace {

// (release << 16) + (API number << 8) + SDK revision of each generation.
struct GenerationVersion {
    int generation;
    ULONG version;
};
const GenerationVersion generationVersions[] = {
    {2008, (9000UL << 16) + (21 << 8) + 0},
    {2009, (11000UL << 16) + (25 << 8) + 0},
    {2010, (12000UL << 16) + (33 << 8) + 0},
    {2012, (13900UL << 16) + (37 << 8) + 0},
};

}  // namespace

// Matching is exact; an unknown generation, or an unknown version in the reverse lookup, gives 0.
ULONG LibVersionOfGeneration(int generation) {
    for (const auto& g : generationVersions)
        if (g.generation == generation) return g.version;
    return 0;
}

int GenerationOfLibVersion(ULONG version) {
    for (const auto& g : generationVersions)
        if (g.version == version) return g.generation;
    return 0;
}

int NumClassDescs() { return static_cast<int>(Host().classes.size()); }

ClassDesc* ClassDescAt(int i) {
    return i >= 0 && i < NumClassDescs() ? Host().classes[static_cast<size_t>(i)] : nullptr;
}

bool IsLive(const ReferenceMaker* m) { return Host().liveMakers.Contains(m); }

bool IsLive(const ReferenceMaker* m, ReferenceMaker::Serial serial) {
    // The address first: only a live maker may be read.
    return IsLive(m) && m->HostSerial() == serial;
}

int LiveTargetCount() {
    int n = 0;
    Host().liveMakers.ForEach([&n](const void* p) {
        ReferenceMaker* m = static_cast<ReferenceMaker*>(const_cast<void*>(p));
        // Counts live makers that are reference targets, leaving out those the host itself owns.
        if (m->IsRefTarget() && !Host().hostOwned.Contains(m)) ++n;
    });
    return n;
}

int CloneRefHierarchyCalls() { return Host().cloneRefHierarchyCalls; }

}  // namespace StandIn
