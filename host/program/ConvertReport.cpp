/*
 * Turns the converter's two kinds of report into a fixed-width text table with a summary line, and
 * into indented JSON that is written to standard output or a file. Table and JSON are built
 * separately from the same report. A skipped target shows only its reason; a converted one shows
 * its new class, counts and places.
 */
#include "ConvertReport.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "TextTable.h"

namespace {

using Json = nlohmann::ordered_json;
// Joins with "; ", so {"node A", "editor slot 2"} gives "node A; editor slot 2" and an empty list
// an empty cell.
std::string Join(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : "; ") + p;
    return s;
}

std::string Outcome(const Vrn3ConvertReport& report, const Vrn3TargetReport& t) {
    if (t.outcome == Vrn3TargetReport::CONVERTED)
        return report.dryRun ? "would convert" : "converted";
    return "skipped: " + t.skipReason;
}

}  // namespace

std::string ReportTable(const Vrn3ConvertReport& report) {
    TextRows rows{{"Material", "Class", "Result", "New class", "Zones", "Strokes", "Maps",
                   "Reflection maps", "Replaced in"}};
    int converted = 0;
    for (const Vrn3TargetReport& t : report.targets) {
        bool done = t.outcome == Vrn3TargetReport::CONVERTED;
        converted += done ? 1 : 0;
        // Count columns stay blank for skipped targets so they do not read as zero.
        rows.push_back({t.name, t.className, Outcome(report, t), done ? t.newClass : "",
                        done ? std::to_string(t.zones) : "", done ? std::to_string(t.strokes) : "",
                        done ? std::to_string(t.maps) : "",
                        done ? std::to_string(t.reflectionMaps) : "", Join(t.places)});
    }
    std::string out = FormatTable(rows, true);
    char summary[160];
    // For example "3 of 5 materials converted; cancelled"; snprintf cuts the text at 160 bytes
    // rather than writing past the buffer.
    std::snprintf(summary, sizeof summary, "%d of %d materials %s%s\n", converted,
                  static_cast<int>(report.targets.size()),
                  report.dryRun ? "would be converted (dry run: nothing changed)" : "converted",
                  report.cancelled ? "; cancelled" : "");
    return out + summary;
}

std::string ReportTable(const Vrn3LineReport& report) {
    TextRows rows{{"Line effect", "New effect", "Line sets", "Old effect"}};
    int made = 0;
    for (const Vrn3LineEffectReport& e : report.effects) {
        // An empty newName means not converted: three effects with one empty name give "2 of 3
        // line effects converted".
        made += e.newName.empty() ? 0 : 1;
        rows.push_back({e.oldName, e.newName.empty() ? "(not converted)" : e.newName,
                        std::to_string(e.lineSets), e.oldDeleted ? "deleted" : "kept"});
    }
    return FormatTable(rows, true) + std::to_string(made) + " of " +
           std::to_string(report.effects.size()) + " line effects converted\n";
}

std::string ReportJson(const Vrn3ConvertReport& report) {
    Json targets = Json::array();
    for (const Vrn3TargetReport& t : report.targets) {
        Json j;
        // ordered_json keeps keys in insertion order, so name, class and outcome come first in
        // each target.
        j["name"] = t.name;
        j["class"] = t.className;
        j["outcome"] = t.outcome == Vrn3TargetReport::CONVERTED ? "converted" : "skipped";
        if (t.outcome == Vrn3TargetReport::CONVERTED) {
            j["newClass"] = t.newClass;
            j["zones"] = t.zones;
            j["strokes"] = t.strokes;
            j["maps"] = t.maps;
            j["reflectionMaps"] = t.reflectionMaps;
            j["places"] = t.places;
        } else {
            j["skipReason"] = t.skipReason;
        }
        targets.push_back(j);
    }
    Json doc;
    doc["dryRun"] = report.dryRun;
    doc["cancelled"] = report.cancelled;
    doc["targets"] = targets;
    // Two-space indent; the replace handler puts replacement characters for invalid UTF-8 in names
    // instead of throwing.
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string ReportJson(const Vrn3LineReport& report) {
    Json effects = Json::array();
    for (const Vrn3LineEffectReport& e : report.effects)
        effects.push_back(Json{{"oldName", e.oldName},
                               {"newName", e.newName},
                               {"lineSets", e.lineSets},
                               {"oldDeleted", e.oldDeleted}});
    Json doc;
    doc["effects"] = effects;
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool WriteReport(const std::string& path, const std::string& json) {
    if (path == "-") {
        std::fputs(json.c_str(), stdout);
        return true;
    }
    // Binary mode keeps the "\n" line ends exactly as built.
    std::ofstream file(path, std::ios::binary);
    if (file) file << json;
    // Closing is checked too, since buffered data may fail to reach the file only when flushed at
    // close.
    if (file) file.close();
    if (!file) {
        Fail(path + ": cannot write the report");
        return false;
    }
    return true;
}
