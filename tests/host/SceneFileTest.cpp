/*
 * Wraps the scene-file calls for the tests: Save and Load run WriteSceneText and ReadSceneText and
 * fail the test on error, FreshHost resets the host and registers its classes again, and RoundTrip
 * chains these and requires the same bytes after a reload.
 */
#include "SceneFileTest.h"

std::string SceneFileTest::Save() {
    std::string text;
    SceneFileError error;
    EXPECT_TRUE(WriteSceneText(text, error)) << error.Text();
    return text;
}

void SceneFileTest::FreshHost() {
    std::vector<CStr> stragglers;
    // A nonzero count fails the test without stopping it, so the diagnostics are still taken and
    // the classes registered again.
    EXPECT_EQ(StandIn::ResetHost(&stragglers), 0) << "the old scene left objects nothing owned";
    StandIn::TakeDiagnostics();
    RegisterClasses();
}

void SceneFileTest::Load(const std::string& text) {
    SceneFileError error;
    EXPECT_TRUE(ReadSceneText(text, error)) << error.Text();
}

std::string SceneFileTest::RoundTrip() {
    const std::string first = Save();
    FreshHost();
    Load(first);
    const std::string second = Save();
    EXPECT_EQ(first, second) << "the scene read back writes other bytes";
    return second;
}

std::string SceneFileTest::OutputPath(const char* name) {
#if defined(_WIN32)
    // Wine shows the Linux file system as drive Z:.
    return std::string("Z:") + VRN3_TEST_OUTPUT_DIR + "/" + name;
#else
    return std::string(VRN3_TEST_OUTPUT_DIR) + "/" + name;
#endif
}
