// Fixture of the scene-file tests: saving the scene, and reading a text into a
// host started afresh, as the host program does.
#pragma once

#include <string>

#include "HostTest.h"
#include "SceneFile.h"

class SceneFileTest : public HostTest {
protected:
    // The scene as text; a failure to write fails the test.
    static std::string Save();
    // Back to a freshly started host with every class registered; fails the
    // test if the old scene left anything behind.
    void FreshHost();
    // Reads text into the present host; a failure fails the test.
    static void Load(const std::string& text);
    // Writes the scene, reads it into a fresh host and writes it again: the
    // two texts must be the same bytes. Answers the text.
    std::string RoundTrip();

    // A path in the test programs' build folder, as the program sees it.
    static std::string OutputPath(const char* name);
};
