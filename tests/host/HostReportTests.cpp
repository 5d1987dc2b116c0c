// The host program's texts: the report of a conversion as a table and as
// JSON, its text tables, and which files of the plug-in folder are modules.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ConvertReport.h"
#include "PluginFolder.h"
#include "TextTable.h"

namespace {

// Builds a report of two targets: one converted, with counts and two places, and one that carries
// only a skip reason. Callers change nothing but dryRun, so the table and JSON tests can compare a
// real run with a dry run over the same data.
Vrn3ConvertReport TwoTargets(bool dryRun) {
    Vrn3ConvertReport report;
    report.dryRun = dryRun;
    Vrn3TargetReport done;
    done.name = "Red Plastic";
    done.className = "Standard";
    done.outcome = Vrn3TargetReport::CONVERTED;
    done.newClass = "Varnel 3 Material";
    done.zones = 3;
    done.strokes = 1;
    done.maps = 2;
    done.reflectionMaps = 1;
    done.places = {"editor slot 0", "node Teapot"};
    Vrn3TargetReport skipped;
    skipped.name = "Gone";
    skipped.className = "Standard";
    skipped.skipReason = "not in use";
    report.targets = {done, skipped};
    return report;
}

TEST(HostTextTable, ColumnsAsWideAsTheirWidestCellWithARuleUnderTheHeading) {
    // Each column is as wide as its widest cell, with two spaces between columns, and the last
    // column gets no padding. Here "ccc" makes column 0 three wide, so "A" is followed by four
    // spaces before "Bb", and the rule is 3 + 2 + 2 = 7 dashes.
    EXPECT_EQ(FormatTable({{"A", "Bb"}, {"ccc", "d"}}, true),
              "A    Bb\n"
              "-------\n"
              "ccc  d\n");
    // With false there is no rule under the first row, and the third argument puts that many
    // spaces in front of every line.
    EXPECT_EQ(FormatTable({{"x", "1"}, {"yy", "22"}}, false, 2),
              "  x   1\n"
              "  yy  22\n");
}

TEST(HostConvertReport, TableRowsAndCount) {
    const std::string table = ReportTable(TwoTargets(false));
    // The outcome column is 19 wide because the skipped row's "skipped: not in use" sits in it. So
    // "converted" (9 characters) is followed by 10 spaces of padding and 2 of separation.
    EXPECT_NE(table.find("Red Plastic  Standard  converted            Varnel 3 Material  3      1"),
              std::string::npos)
        << table;
    // The places of a target are joined with "; " in a single cell.
    EXPECT_NE(table.find("editor slot 0; node Teapot"), std::string::npos) << table;
    EXPECT_NE(table.find("skipped: not in use"), std::string::npos) << table;
    // Only the converted target counts toward the first number; the second is the number of
    // targets, skipped ones included.
    EXPECT_NE(table.find("1 of 2 materials converted\n"), std::string::npos) << table;

    const std::string dry = ReportTable(TwoTargets(true));
    // A dry run shows the same target's outcome as "would convert" instead of "converted".
    EXPECT_NE(dry.find("would convert"), std::string::npos) << dry;
    EXPECT_NE(dry.find("1 of 2 materials would be converted (dry run: nothing changed)"),
              std::string::npos)
        << dry;
}

TEST(HostConvertReport, JsonHoldsEveryField) {
    // The report is built as a dry run, yet the JSON still names the outcome "converted".
    // cancelled is never set by TwoTargets, so the value read here is the report's default.
    auto doc = nlohmann::json::parse(ReportJson(TwoTargets(true)));
    EXPECT_EQ(doc["dryRun"], true);
    EXPECT_EQ(doc["cancelled"], false);
    ASSERT_EQ(doc["targets"].size(), 2u);
    const auto& done = doc["targets"][0];
    EXPECT_EQ(done["name"], "Red Plastic");
    EXPECT_EQ(done["outcome"], "converted");
    EXPECT_EQ(done["newClass"], "Varnel 3 Material");
    EXPECT_EQ(done["zones"], 3);
    EXPECT_EQ(done["strokes"], 1);
    EXPECT_EQ(done["maps"], 2);
    EXPECT_EQ(done["reflectionMaps"], 1);
    EXPECT_EQ(done["places"], nlohmann::json({"editor slot 0", "node Teapot"}));
    // The second target has only skipReason set, and its outcome still comes out as "skipped".
    EXPECT_EQ(doc["targets"][1]["outcome"], "skipped");
    EXPECT_EQ(doc["targets"][1]["skipReason"], "not in use");
}

TEST(HostConvertReport, NamesThatAreNotUtf8StillMakeJson) {
    // Host strings are single-byte texts of the user's code page.
    Vrn3ConvertReport report = TwoTargets(false);
    // \xe9 on its own is not valid UTF-8; ReportJson must still return text, and the expected name
    // shows that lone byte coming back as a three-byte UTF-8 sequence rather than making the dump
    // throw.
    report.targets[0].name = "Caf\xe9";
    std::string json;
    ASSERT_NO_THROW(json = ReportJson(report));
    EXPECT_EQ(nlohmann::json::parse(json)["targets"][0]["name"], "Caf\xef\xbf\xbd");
}

TEST(HostLineReport, TableAndJson) {
    Vrn3LineReport report;
    // Each effect is old name, new name, number of line sets and whether the old effect was
    // deleted. The second has no new name and kept its old effect.
    report.effects = {{"Outlines", "Outlines_VRN3", 2, true}, {"Broken", "", 0, false}};
    const std::string table = ReportTable(report);
    EXPECT_NE(table.find("Outlines     Outlines_VRN3    2          deleted"), std::string::npos)
        << table;
    // An empty new name is shown as "(not converted)" and does not count toward the total below.
    EXPECT_NE(table.find("(not converted)"), std::string::npos) << table;
    EXPECT_NE(table.find("1 of 2 line effects converted"), std::string::npos) << table;
    auto doc = nlohmann::json::parse(ReportJson(report));
    ASSERT_EQ(doc["effects"].size(), 2u);
    EXPECT_EQ(doc["effects"][0]["newName"], "Outlines_VRN3");
    EXPECT_EQ(doc["effects"][0]["lineSets"], 2);
    EXPECT_EQ(doc["effects"][0]["oldDeleted"], true);
    // The empty new name is written as "" rather than being left out of the JSON.
    EXPECT_EQ(doc["effects"][1]["newName"], "");
}

TEST(HostPluginFolder, ModulesByExtension) {
    struct Row {
        const char* name;
        bool module;
    } rows[] = {
        {"Varnel3_Converter.dlu", true},
        {"Varnel3.dlt", true},
        {"SHAPES.DLO", true},
        {"bend.dlm", true},
        {"glow.dle", true},
        {"libmaxsdk.dll", false},
        {"notes.txt", false},
        {".dlu", false},
        {"Varnel3.dlt.bak", false},
    };
    // The extension is matched without regard to case (SHAPES.DLO), .dll files are not modules,
    // and a bare extension with nothing before it is refused. Only the last extension counts, so a
    // .bak copy is not a module.
    for (const Row& row : rows) EXPECT_EQ(IsPluginModuleName(row.name), row.module) << row.name;
}

}  // namespace
