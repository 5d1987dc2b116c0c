#include <cstdio>

#include "Commands.h"
#include "SceneFile.h"
#include "StandIn.h"

int Fail(const std::string& text) {
    std::fprintf(stderr, "vrn3host: %s\n", text.c_str());
    return EXIT_FAILED;
}

bool ReadScene(const std::string& scene) {
    SceneFileError error;
    if (ReadSceneFile(scene, error)) return true;
    Fail(scene + ": " + error.Text());
    return false;
}

bool WriteTrustedScene(const std::string& out, std::string& error, bool& misused) {
    error.clear();
    std::vector<CStr> misuses = StandIn::TakeDiagnostics();
    misused = !misuses.empty();
    if (misused) {
        for (const CStr& m : misuses) error += std::string("host diagnostic: ") + m.data() + "\n";
        error += "the host saw the SDK misused: nothing written";
        return false;
    }
    // An empty path, as info passes, only checks the diagnostics and writes nothing.
    if (out.empty()) return true;
    SceneFileError written;
    if (WriteSceneFile(out, written)) return true;
    error = out + ": " + written.Text();
    return false;
}

int FinishAndWrite(const std::string& out) {
    std::string error;
    bool misused = false;
    if (WriteTrustedScene(out, error, misused)) return EXIT_OK;
    // Each line of error gets its own Fail so each carries the program prefix; two diagnostics
    // give three prefixed lines, the last being "nothing written".
    for (size_t from = 0; from < error.size();) {
        size_t end = error.find('\n', from);
        if (end == std::string::npos) end = error.size();
        Fail(error.substr(from, end - from));
        from = end + 1;
    }
    return misused ? EXIT_HOST_DIAGNOSTIC : EXIT_FAILED;
}

int RunSave(const std::string& scene, const std::string& out) {
    if (!ReadScene(scene)) return EXIT_FAILED;
    return FinishAndWrite(out);
}
