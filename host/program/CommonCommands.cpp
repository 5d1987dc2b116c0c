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

int FinishAndWrite(const std::string& out) {
    std::vector<CStr> misuses = StandIn::TakeDiagnostics();
    if (!misuses.empty()) {
        for (const CStr& m : misuses) Fail(std::string("host diagnostic: ") + m.data());
        Fail("the host saw the SDK misused: nothing written");
        return EXIT_HOST_DIAGNOSTIC;
    }
    if (out.empty()) return EXIT_OK;
    SceneFileError error;
    if (!WriteSceneFile(out, error)) return Fail(out + ": " + error.Text());
    return EXIT_OK;
}

int RunSave(const std::string& scene, const std::string& out) {
    if (!ReadScene(scene)) return EXIT_FAILED;
    return FinishAndWrite(out);
}
