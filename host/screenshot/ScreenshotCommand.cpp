// vrn3host screenshot: a picture and a layout file of each panel and dialog
// of the converter and of the host's main window, for the documentation.
#include <cstdio>

#include "Commands.h"
#include "PngWriter.h"
#include "ScreenCapture.h"
#include "ShotScenes.h"
#include "WindowLayout.h"

namespace {

// Makes dir and the folders above it that are missing.
bool MakeFolders(const std::string& dir) {
    for (size_t at = dir.find_first_of("\\/", 3); at != std::string::npos;
         at = dir.find_first_of("\\/", at + 1))
        CreateDirectoryA(dir.substr(0, at).c_str(), nullptr);
    CreateDirectoryA(dir.c_str(), nullptr);
    DWORD attributes = GetFileAttributesA(dir.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WriteText(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && written;
}

}  // namespace

int RunScreenshot(const std::string& pluginDir, const ScreenshotArgs& args) {
    if (!MakeFolders(args.out)) return Fail(args.out + ": the folder cannot be made");
    ShotSetup setup;
    setup.pluginDir = pluginDir;
    setup.edition = args.edition;
    setup.only = args.only;
    setup.scene = args.scene;
    std::vector<std::string> failures;
    auto shown = [&](const Shot& shot) {
        WindowLayout layout = ReadLayout(shot.window);
        Picture picture;
        // The separator the folder was given with (Wine takes both).
        const char* separator = args.out.find('/') != std::string::npos ? "/" : "\\";
        std::string base = args.out + separator + shot.name, error;
        if (!Screen::Capture(layout.window, picture)) {
            failures.push_back(shot.name + ": the screen cannot be read (is a display set?)");
            return;
        }
        if (!Png::Write(base + ".png", picture, error)) {
            failures.push_back(error);
            return;
        }
        if (!WriteText(base + ".json",
                       LayoutJson(layout, shot.name, shot.templateId, args.edition))) {
            failures.push_back(base + ".json: cannot be written");
            return;
        }
        std::printf("%s.png  %d x %d\n", base.c_str(), picture.width, picture.height);
    };
    std::string error;
    bool ran = RunShots(setup, shown, error);
    for (const std::string& f : failures) Fail(f);
    if (!ran) return Fail(error);
    return failures.empty() ? EXIT_OK : EXIT_FAILED;
}
