// vrn3host: the stand-in host program's command line. It loads the plug-in
// modules of its plug-in folder as the host does at start-up, then runs one
// command on a scene file.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "Commands.h"
#include "HostUi.h"
#include "OutsideClasses.h"
#include "PluginFolder.h"
#include "ShotScenes.h"
#include "StandIn.h"

namespace {

std::string VersionText() {
    char text[120];
    std::snprintf(text, sizeof text, "vrn3host 1.0, host generation %d (version word 0x%08lX)",
                  VRN3_SDK_GENERATION,
                  static_cast<unsigned long>(StandIn::LibVersionOfGeneration(VRN3_SDK_GENERATION)));
    return text;
}

// Runs command with the host's own classes and the plug-in folder's modules;
// the scene is let go before the modules that own its classes.
template <class Command>
int WithPlugins(const std::string& pluginDir, Command command) {
    // The host's own material and shader classes are registered before any module loads.
    RegisterHostMaterials();
    RegisterShaders();
    PluginFolder plugins;
    std::vector<std::string> refused;
    std::string error;
    // Only a missing plug-in folder stops the command; each refused module is reported on its own
    // line and the command runs with the rest.
    if (!plugins.Load(pluginDir.empty() ? DefaultPluginFolder() : pluginDir,
                      StandIn::LibVersionOfGeneration(VRN3_SDK_GENERATION), refused, error))
        return Fail(error);
    for (const std::string& r : refused) Fail(r);
    int code = command();
    // ResetHost runs while plugins is still alive, so the PluginFolder destructor unloads the
    // modules at the end of this scope, after the scene objects made from their classes are gone.
    StandIn::ResetHost();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "The stand-in host program: loads the plug-in modules of its plug-in folder "
        "and runs one command on a scene file.",
        "vrn3host");
    app.set_version_flag("--version", VersionText());
    std::string pluginDir;
    // Left empty, WithPlugins uses the folder beside the program.
    app.add_option("--plugins", pluginDir,
                   "The plug-in folder (default: the folder \"plugins\" beside the program)");
    app.require_subcommand(1);

    std::string infoScene;
    CLI::App* info = app.add_subcommand("info",
                                        "Lists a scene's materials (class, where used), "
                                        "classes and render effects");
    info->add_option("SCENE", infoScene, "Scene file")->required();

    std::string saveScene, saveOut;
    CLI::App* save = app.add_subcommand("save", "Reads a scene and writes it in the host's layout");
    save->add_option("SCENE", saveScene, "Scene file")->required();
    save->add_option("-o,--output", saveOut, "Scene file to write")->required();

    // The convert options fill one ConvertArgs, which is passed whole to RunConvert.
    ConvertArgs conv;
    CLI::App* convert = app.add_subcommand(
        "convert", "Converts materials to Varnel 3 through the converter's scripting interface");
    convert->add_option("SCENE", conv.scene, "Scene file")->required();
    CLI::Option* convertOut = convert->add_option("-o,--output", conv.out, "Scene file to write");
    // allow_extra_args(false) makes each --material take one name, so several names need the flag
    // repeated.
    convert->add_option("--material", conv.materials, "A material to convert, by name (repeatable)")
        ->type_name("NAME")
        ->allow_extra_args(false);
    convert->add_flag("--all", conv.all, "Every material that the converter can take");
    convert
        ->add_option("--option", conv.options,
                     "An option on or off: autoMultiply, highlightAdd, referStrokes, referCopy, "
                     "skipInvalidZones, skipDisabledStrokes, finalToonSpecularZone, "
                     "illustrateHighlightZone, convertReflectionMaps (repeatable)")
        ->type_name("NAME=on|off")
        ->allow_extra_args(false);
    convert
        ->add_option("--reference", conv.reference,
                     "Zones from this Varnel 3 material instead of automatic zones")
        ->type_name("NAME");
    CLI::Option* dryRun =
        convert->add_flag("--dry-run", conv.dryRun,
                          "Report what would be converted; change nothing (-o then writes the "
                          "scene as read)");
    convert->add_option("--report", conv.report, "Write the report as JSON to FILE (- for stdout)")
        ->type_name("FILE");

    ConvertLinesArgs lines;
    CLI::App* convertLines = app.add_subcommand(
        "convert-lines", "Converts the Varnel 2 line effects through the scripting interface");
    convertLines->add_option("SCENE", lines.scene, "Scene file")->required();
    convertLines->add_option("-o,--output", lines.out, "Scene file to write")->required();
    convertLines->add_flag("--keep-old", lines.keepOld, "Keep the Varnel 2 line effects");
    CLI::Option* suffix = convertLines->add_option(
        "--suffix", lines.suffix, "Suffix of the new effects' names (default \"_VRN3\")");
    bool noSuffix = false;
    // --no-suffix excludes --suffix at parse time; its effect comes after parsing, by clearing the
    // suffix.
    convertLines->add_flag("--no-suffix", noSuffix, "No suffix")->excludes(suffix);
    convertLines
        ->add_option("--report", lines.report, "Write the report as JSON to FILE (- for stdout)")
        ->type_name("FILE");

    std::string uiScene;
    CLI::App* ui =
        app.add_subcommand("ui",
                           "Opens the host's main window (needs a display): menu, Utilities panel, "
                           "material editor, the scene's materials");
    // Optional: without it RunUi receives an empty string.
    ui->add_option("SCENE", uiScene, "Scene file to open (none: an empty scene)");

    ScreenshotArgs shots;
    CLI::App* screenshot = app.add_subcommand(
        "screenshot",
        "Pictures (PNG) and layouts (JSON) of the converter's panels and dialogs and of the "
        "host's main window");
    screenshot->add_option("--edition", shots.edition, "The converter module's edition")
        ->check(CLI::IsMember({"en", "ja"}));
    screenshot->add_option("--out", shots.out, "Folder of the pictures")->required();
    screenshot->add_option("--scene", shots.scene,
                           "Scene file of the main window's picture (default: the few materials of "
                           "the other pictures)");
    screenshot
        ->add_option("NAME", shots.only,
                     "One picture: material-converter, confirm, select-flat, "
                     "select-subtree, line-converter, not-loaded or main-window (default: all)")
        ->check(CLI::IsMember(ShotNames()));

    try {
        app.parse(argc, argv);
        // CLI11 has no "required unless --dry-run", so the rule is checked here and raised as a
        // RequiredError to get the usual message and exit.
        if (convert->parsed() && !conv.dryRun && conv.out.empty())
            throw CLI::RequiredError(convertOut->get_name() + " (without " + dryRun->get_name() +
                                     ")");
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Parse errors print through app.exit, but the program returns its own usage code.
        app.exit(e);
        return EXIT_USAGE;
    }
    if (noSuffix) lines.suffix.clear();
    // screenshot runs apart from WithPlugins and gets the plug-in folder itself.
    if (screenshot->parsed()) return RunScreenshot(pluginDir, shots);

    // convert-lines is the fall-through: require_subcommand(1) ensures one subcommand was parsed,
    // and screenshot returned above.
    return WithPlugins(pluginDir, [&] {
        if (info->parsed()) return RunInfo(infoScene);
        if (save->parsed()) return RunSave(saveScene, saveOut);
        if (convert->parsed()) return RunConvert(conv);
        if (ui->parsed()) return RunUi(uiScene);
        return RunConvertLines(lines);
    });
}
