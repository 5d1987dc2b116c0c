// libFuzzer target of the scene-file reader: any bytes given to ReadSceneText
// must end in a scene or a clear error, never in a crash, a hang, unbounded
// memory or a host left in disorder. The sanitizers catch the first three;
// the checks below catch the disorder and abort, which libFuzzer reports
// like a crash and keeps as an input to replay.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MaxSdk.h"
#include "OutsideClasses.h"
#include "SceneFile.h"
#include "StandIn.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "scene reader fuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}

std::string Save() {
    std::string text;
    SceneFileError error;
    if (!WriteSceneText(text, error)) Fail("a scene that was read cannot be written", error.Text());
    return text;
}

void ExpectNoDiagnostics(const char* when) {
    std::string all;
    for (const CStr& d : StandIn::TakeDiagnostics()) all += std::string("  ") + d.data() + "\n";
    if (!all.empty()) Fail(when, all);
}

// Back to a fresh host; what the last input left unowned is a leak.
void FreshHost() {
    std::vector<CStr> stragglers;
    const int n = StandIn::ResetHost(&stragglers);
    std::string listed;
    for (const CStr& d : stragglers) listed += std::string("  ") + d.data() + "\n";
    if (n != 0) Fail("objects that nothing owned after reading", listed);
    ExpectNoDiagnostics("host diagnostics while resetting");
    RegisterAllOutsideClasses();
}

// The text of an empty scene: what a refused input must leave behind.
std::string emptyScene;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StandIn::ResetHost();
    StandIn::TakeDiagnostics();
    RegisterAllOutsideClasses();
    emptyScene = Save();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    SceneFileError error;
    const bool read = ReadSceneText(text, error);
    ExpectNoDiagnostics("host diagnostics while reading");
    const std::string integrity = StandIn::CheckReferenceIntegrity().data();
    if (!integrity.empty()) Fail("references out of step after reading", integrity);
    if (theHold.Holding()) Fail("reading left a hold open", "");

    if (!read) {
        if (error.message.empty()) Fail("a refused scene without a reason", "");
        if (Save() != emptyScene) Fail("a refused scene changed the host's scene", error.Text());
    } else {
        // A scene that was accepted is one the host can keep: it writes, and
        // what it writes reads back into a fresh host as the same bytes.
        const std::string first = Save();
        FreshHost();
        SceneFileError again;
        if (!ReadSceneText(first, again))
            Fail("an accepted scene, written, is refused", again.Text() + "\n" + first);
        ExpectNoDiagnostics("host diagnostics while reading a written scene");
        if (Save() != first) Fail("an accepted scene does not write back the same bytes", first);
    }
    FreshHost();
    return 0;
}
