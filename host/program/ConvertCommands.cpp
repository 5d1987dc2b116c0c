// "convert" and "convert-lines": the scene's conversion through the
// converter module's scripting interface, as a script would run it.
#include <io.h>

#include <algorithm>
#include <cstdio>

#include "Commands.h"
#include "ConvertReport.h"
#include "IVrn3Converter.h"
#include "SceneMaterials.h"

namespace {

// Only the text of the unknown-option message, in the order of the --option help; SetOption alone
// decides what a name means.
const char* const OPTION_NAMES[] = {
    "autoMultiply",          "highlightAdd",
    "referStrokes",          "referCopy",
    "skipInvalidZones",      "skipDisabledStrokes",
    "finalToonSpecularZone", "illustrateHighlightZone",
    "convertReflectionMaps",
};

// The converter of the loaded Varnel3_Converter module; null after telling
// why when it cannot convert.
IVrn3Converter* Converter() {
    auto* conv = static_cast<IVrn3Converter*>(GetCOREInterface(VRN3_CONVERTER_INTERFACE));
    if (!conv) {
        Fail("the converter module (Varnel3_Converter.dlu) is not loaded");
        return nullptr;
    }
    if (!conv->IsVarnel3Available()) {
        Fail("Varnel 3 is not loaded.");
        return nullptr;
    }
    return conv;
}

// A bar on standard error, only when a person watches it there.
class TerminalProgress : public Vrn3ScriptProgress {
public:
    // shown is fixed at construction, so with standard error sent to a file or pipe Update prints
    // nothing and the destructor adds no newline.
    TerminalProgress() : shown(_isatty(_fileno(stderr)) != 0) {}
    ~TerminalProgress() override {
        // The bar redraws in place with a carriage return, so once drawn it needs a newline to
        // keep later messages off its line.
        if (shown && started) std::fputs("\n", stderr);
    }
    void Update(int percent) override {
        if (!shown) return;
        started = true;
        // The bar is 30 characters wide: 50 percent gives 15 '#' then 15 spaces, printed as
        // "[###############               ]  50%".
        int filled = percent * 30 / 100;
        std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(filled, '#').c_str(),
                     std::string(30 - filled, ' ').c_str(), percent);
        std::fflush(stderr);
    }

private:
    bool shown;
    bool started = false;
};

bool SetOptions(IVrn3Converter* conv, const std::vector<std::string>& options) {
    for (const std::string& option : options) {
        // Splits at the first '='; with no '=' the value is empty and refused below, so
        // "referCopy" fails while "referCopy=on" sets true.
        size_t eq = option.find('=');
        std::string name = option.substr(0, eq);
        std::string value = eq == std::string::npos ? std::string() : option.substr(eq + 1);
        if (value != "on" && value != "off") {
            Fail("--option " + option + ": give NAME=on or NAME=off");
            return false;
        }
        // Options are applied one by one as read, so those before a failing one are already set on
        // the converter when the command stops.
        if (!conv->SetOption(name.c_str(), value == "on")) {
            std::string known;
            for (const char* n : OPTION_NAMES) known += std::string(known.empty() ? "" : ", ") + n;
            Fail("unknown option \"" + name + "\"; the options are: " + known);
            return false;
        }
    }
    return true;
}

bool SetReference(IVrn3Converter* conv, const std::vector<SceneMaterial>& all,
                  const std::string& name) {
    // The name must match exactly one collected material; none and several are both refused.
    std::vector<Mtl*> found = FindMaterialsByName(all, name);
    if (found.empty()) {
        Fail("--reference: no material named \"" + name + "\" in the scene");
        return false;
    }
    // A false SetReference is reported as the material being of another class than Varnel 3.
    conv->SetUseReference(true);
    if (found.size() > 1 || !conv->SetReference(found[0])) {
        Fail(found.size() > 1 ? "--reference: more than one material is named \"" + name + "\""
                              : "--reference: \"" + name + "\" is a " + ClassNameOf(found[0]) +
                                    ", not a Varnel 3 material");
        return false;
    }
    return true;
}

// The target list: the named materials, and with all every material the
// converter can take (not those inside Varnel materials, which stay there).
bool SetTargets(IVrn3Converter* conv, const std::vector<SceneMaterial>& all,
                const ConvertArgs& args) {
    // Targets are pushed as found, so a material both named and taken by --all, or several sharing
    // one name, all go to SetTargets.
    std::vector<Mtl*> targets;
    for (const std::string& name : args.materials) {
        std::vector<Mtl*> found = FindMaterialsByName(all, name);
        if (found.empty()) {
            Fail("--material: no material named \"" + name + "\" in the scene");
            return false;
        }
        targets.insert(targets.end(), found.begin(), found.end());
    }
    // --all takes only entries whose insideVarnel is false, that is, materials met at least once
    // outside a Varnel 2 or 3 material.
    if (args.all)
        for (const SceneMaterial& m : all)
            if (!m.insideVarnel) targets.push_back(m.mtl);
    conv->SetTargets(targets);
    // A named material the converter did not take is a mistake of the caller.
    std::vector<Mtl*> kept = conv->GetTargets();
    for (const std::string& name : args.materials)
        for (Mtl* m : FindMaterialsByName(all, name))
            if (std::find(kept.begin(), kept.end(), m) == kept.end()) {
                Fail("--material: \"" + name + "\" is a " + ClassNameOf(m) +
                     ", which the converter does not convert");
                return false;
            }
    return true;
}

// Shows the report: the JSON on standard output replaces the table there.
bool ShowReport(const std::string& table, const std::string& json, const std::string& reportPath) {
    // With --report - the JSON takes standard output, so the table is left out to keep that output
    // parseable; an empty path writes no JSON at all.
    if (reportPath != "-") std::fputs(table.c_str(), stdout);
    return reportPath.empty() || WriteReport(reportPath, json);
}

}  // namespace

int RunConvert(const ConvertArgs& args) {
    // With no target selection there is nothing to convert, so this fails before the scene is even
    // read.
    if (args.materials.empty() && !args.all)
        return Fail("convert: name the materials with --material NAME, or give --all");
    if (!ReadScene(args.scene)) return EXIT_FAILED;
    IVrn3Converter* conv = Converter();
    if (!conv) return EXIT_FAILED;
    // Collected once after reading, and shared by the reference and target lookups.
    std::vector<SceneMaterial> all = CollectSceneMaterials();
    if (!SetOptions(conv, args.options)) return EXIT_FAILED;
    if (!args.reference.empty() && !SetReference(conv, all, args.reference)) return EXIT_FAILED;
    if (!SetTargets(conv, all, args)) return EXIT_FAILED;

    Vrn3ConvertReport report;
    std::string error;
    bool ok;
    // Only Convert gets a progress bar; it lives just through the call, so its closing newline
    // comes before any report output.
    if (args.dryRun) {
        ok = conv->DryRun(report, error);
    } else {
        TerminalProgress progress;
        ok = conv->Convert(report, error, &progress);
    }
    if (!ok) return Fail(error);
    if (!ShowReport(ReportTable(report), ReportJson(report), args.report)) return EXIT_FAILED;
    // A dry run changed nothing: its output, when asked for, is the scene as read.
    return FinishAndWrite(args.out);
}

int RunConvertLines(const ConvertLinesArgs& args) {
    if (!ReadScene(args.scene)) return EXIT_FAILED;
    IVrn3Converter* conv = Converter();
    if (!conv) return EXIT_FAILED;
    Vrn3LineReport report;
    std::string error;
    // The first argument is the negation of --keep-old; the suffix is empty after --no-suffix.
    if (!conv->ConvertLines(!args.keepOld, args.suffix.c_str(), report, error)) return Fail(error);
    if (!ShowReport(ReportTable(report), ReportJson(report), args.report)) return EXIT_FAILED;
    return FinishAndWrite(args.out);
}
