// Scene files that are not right: each is refused with a message that names
// the place, and the host keeps the scene it had, with nothing left over.
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "MultiMtl.h"
#include "SceneBuilder.h"
#include "SceneFileTest.h"
#include "StdMtl.h"
#include "Vrn2LineEffect.h"

namespace {

using Json = nlohmann::ordered_json;

// Each test starts from one saved scene. SetUp builds it, keeps its text in scene and a parsed
// copy in doc, and the tests edit doc and hand the text to the reader through Refused or
// ReadSceneText. The helpers find objects in doc by class or by name and give the path-like place
// the reader is expected to report for them. RefusedBy holds the checks every refusal must pass.
class SceneFileErrorTest : public SceneFileTest {
public:
    // Public for the rows that change the file.
    void SetUp() override {
        SceneFileTest::SetUp();
        // The scene the bad files are read over: a node with a Varnel 3
        // material, a multi-material of Standard ones in an editor slot, a
        // Varnel 2 line effect.
        Scene::Node(Scene::Vrn3("Red"))->SetName("Box");
        MultiMtl* multi = Scene::Multi(2, "Multi");
        multi->SetSubMtl(0, Scene::Standard("Sub"));
        Scene::Slot(0, multi);
        ip->AddEffect(Scene::Create<Vrn2LineEffect>(RENDER_EFFECT_CLASS_ID));
        // scene is what every refusal compares Save() against, so it is taken only after the whole
        // scene is built.
        scene = Save();
        // ordered_json keeps keys in the order of the file, so the rows edit the objects and
        // fields as they were saved.
        doc = Json::parse(scene);
        // The count of live objects in the built scene; a refused read must leave exactly this
        // many.
        liveBefore = StandIn::LiveTargetCount();
    }

    // The index of the first object of class name in the file.
    size_t Index(const char* name) {
        // A linear search that returns the first object of that class, so with two of a class only
        // the first can be reached this way.
        for (size_t i = 0; i < doc["objects"].size(); ++i)
            if (doc["objects"][i]["class"] == name) return i;
        ADD_FAILURE() << "no object of class " << name;
        // The test is already marked as failed; 0 is returned only so that callers still get an
        // index. Named falls back to the first object in the same way.
        return 0;
    }
    Json& Obj(const char* name) { return doc["objects"][Index(name)]; }
    // The object of the file with that name.
    Json& Named(const char* name) {
        for (Json& o : doc["objects"])
            if (o.contains("name") && o["name"] == name) return o;
        ADD_FAILURE() << "no object called " << name;
        return doc["objects"][0];
    }
    std::string PlaceOf(const Json& o, const std::string& rest) {
        for (size_t i = 0; i < doc["objects"].size(); ++i)
            if (&doc["objects"][i] == &o) return "/objects/" + std::to_string(i) + rest;
        return "?";
    }
    std::string At(const char* name, const std::string& rest = "") {
        return "/objects/" + std::to_string(Index(name)) + rest;
    }
    // A file of the inputs that fuzzing found, as the program sees it.
    static std::string FindingPath(const char* name) {
#if defined(_WIN32)
        // On Windows the findings directory is put under drive Z:; elsewhere it is used as it
        // stands.
        return std::string("Z:") + VRN3_FINDINGS_DIR + "/" + name;
#else
        return std::string(VRN3_FINDINGS_DIR) + "/" + name;
#endif
    }

    // Reads text and expects a refusal; the scene must be the one it was, and
    // nobody told that it was about to go.
    SceneFileError Refused(const std::string& text) {
        return RefusedBy([&](SceneFileError& error, const std::function<void()>& told) {
            // text is captured by reference; this is safe only because RefusedBy runs the lambda
            // before Refused returns.
            return ReadSceneText(text, error, told);
        });
    }
    // The same with a file.
    SceneFileError RefusedFile(const std::string& path) {
        return RefusedBy([&](SceneFileError& error, const std::function<void()>& told) {
            return ReadSceneFile(path, error, told);
        });
    }
    SceneFileError RefusedBy(
        const std::function<bool(SceneFileError&, const std::function<void()>&)>& read) {
        SceneFileError error;
        int told = 0;
        // The callback only counts its calls; the read itself must return false.
        EXPECT_FALSE(read(error, [&] { ++told; }));
        EXPECT_FALSE(error.message.empty());
        EXPECT_EQ(told, 0) << "told of a replacement that never came";
        // An equal Save() shows that the old scene is untouched, and an equal live count shows
        // that nothing half-built was left alive.
        EXPECT_EQ(Save(), scene) << "the scene changed";
        EXPECT_EQ(StandIn::LiveTargetCount(), liveBefore) << "objects were left behind";
        return error;
    }

    std::string scene;
    Json doc;
    int liveBefore = 0;
};

TEST_F(SceneFileErrorTest, BadValuesAreRefusedAtTheirPlace) {
    struct Row {
        const char* name;
        // change edits t.doc and returns the place where the reader must report the error.
        std::function<std::string(SceneFileErrorTest&)> change;  // answers the place expected
        const char* says;
    };
    const Row rows[] = {
        {"unknown class name",
         [](SceneFileErrorTest& t) {
             // The place is taken before the rename: afterwards no object has class "Standard",
             // and Index would fail.
             const std::string at = t.At("Standard", "/class");
             Json& o = t.Obj("Standard");
             o.erase("classID");
             // Both IDs are removed so that only the class name can identify the class.
             o.erase("superClassID");
             o["class"] = "Marble";
             return at;
         },
         "unknown class \"Marble\""},
        {"unknown class ID",
         [](SceneFileErrorTest& t) {
             // Two well-formed words that no module registers, so the place is the whole classID.
             t.Obj("Standard")["classID"] = {"0x00000001", "0x00000002"};
             return t.At("Standard", "/classID");
         },
         "no module of the host offers it"},
        {"class ID that is not a word",
         [](SceneFileErrorTest& t) {
             // Only the second word is bad, so the place goes down to element 1 of the pair.
             t.Obj("Standard")["classID"] = {"0x1", "two"};
             return t.At("Standard", "/classID/1");
         },
         "32-bit word"},
        {"parameter the class does not have",
         [](SceneFileErrorTest& t) {
             t.Obj("Varnel 3 Material")["blocks"][0]["params"]["glow"] = 1;
             return t.At("Varnel 3 Material", "/blocks/0/params/glow");
         },
         "has no parameter \"glow\""},
        {"block the class does not have",
         [](SceneFileErrorTest& t) {
             t.Obj("Varnel 3 Material")["blocks"][1]["id"] = 9;
             return t.At("Varnel 3 Material", "/blocks/1/id");
         },
         "has no parameter block 9"},
        {"block under another name",
         [](SceneFileErrorTest& t) {
             t.Obj("Varnel 3 Material")["blocks"][0]["name"] = "mane";
             return t.At("Varnel 3 Material", "/blocks/0/name");
         },
         "is called \"main\""},
        {"reference the class does not have",
         [](SceneFileErrorTest& t) {
             // After the push the Standard has 14 references, one more than the class takes, and
             // the place is the whole refs table.
             t.Obj("Standard")["refs"].push_back(nullptr);
             return t.At("Standard", "/refs");
         },
         "references, not 14"},
        {"field the object does not have",
         [](SceneFileErrorTest& t) {
             t.Obj("Standard")["colour"] = "red";
             return t.At("Standard", "/colour");
         },
         "has no field \"colour\""},
        {"name of an object that has none",
         [](SceneFileErrorTest& t) {
             t.Obj("Varnel 3 Zone")["name"] = "zone";
             return t.At("Varnel 3 Zone", "/name");
         },
         "has no name"},
        {"string where a number belongs",
         [](SceneFileErrorTest& t) {
             t.Obj("Varnel 3 Material")["blocks"][0]["params"]["standardMix"] = "half";
             return t.At("Varnel 3 Material", "/blocks/0/params/standardMix");
         },
         "a number belongs here, not a string"},
        {"number where a string belongs",
         [](SceneFileErrorTest& t) {
             t.Obj("Varnel 2 Line")["blocks"][0]["params"]["comment"] = 7;
             return t.At("Varnel 2 Line", "/blocks/0/params/comment");
         },
         "a string belongs here"},
        {"float out of range",
         [](SceneFileErrorTest& t) {
             // 1e39 fits a double but lies above the largest float, about 3.4e38.
             t.Obj("Varnel 3 Material")["blocks"][0]["params"]["standardMix"] = 1e39;
             return t.At("Varnel 3 Material", "/blocks/0/params/standardMix");
         },
         "out of range for a float"},
        {"integer out of range",
         [](SceneFileErrorTest& t) {
             // 4294967296 is 2^32, one past the largest 32-bit unsigned value.
             t.Obj("Varnel 3 Material")["blocks"][0]["params"]["shadingModel"] = 4294967296LL;
             return t.At("Varnel 3 Material", "/blocks/0/params/shadingModel");
         },
         "an integer belongs here"},
        {"table where a scalar belongs",
         [](SceneFileErrorTest& t) {
             t.Obj("Varnel 3 Material")["blocks"][0]["params"]["standardMix"] = {1, 2};
             return t.At("Varnel 3 Material", "/blocks/0/params/standardMix");
         },
         "a table where a scalar belongs"},
        {"table of colours where one colour belongs",
         [](SceneFileErrorTest& t) {
             t.Obj("Varnel 3 Material")["blocks"][0]["params"]["highlightColor"] =
                 Json::array({{1, 1, 1}});
             return t.At("Varnel 3 Material", "/blocks/0/params/highlightColor");
         },
         "a table where a scalar belongs"},
        {"scalar where a table belongs",
         [](SceneFileErrorTest& t) {
             t.Obj("Varnel 3 Material")["blocks"][0]["params"]["curve"] = 3;
             return t.At("Varnel 3 Material", "/blocks/0/params/curve");
         },
         "a table belongs here, not an integer"},
        {"colour of two numbers",
         [](SceneFileErrorTest& t) {
             t.Obj("Varnel 3 Material")["blocks"][0]["params"]["highlightColor"] = {1, 1};
             return t.At("Varnel 3 Material", "/blocks/0/params/highlightColor");
         },
         "three numbers"},
        {"dangling reference",
         [](SceneFileErrorTest& t) {
             // Objects and nodes share one space of ids, as the message's "object or node" shows.
             t.doc["nodes"][0]["material"] = 999;
             return std::string("/nodes/0/material");
         },
         "there is no object or node 999"},
        {"dangling reference in a slot",
         [](SceneFileErrorTest& t) {
             t.Obj("Multi/Sub-Object")["refs"][1] = 998;
             return t.At("Multi/Sub-Object", "/refs/1");
         },
         "there is no object or node 998"},
        {"object referencing itself",
         [](SceneFileErrorTest& t) {
             Json& multi = t.Obj("Multi/Sub-Object");
             // The material's own id in its own slot is the shortest loop.
             multi["refs"][1] = multi["id"];
             return t.At("Multi/Sub-Object", "/refs/1");
         },
         "makes a loop"},
        {"loop through two objects",
         [](SceneFileErrorTest& t) {
             // The multi-material's sub-material 0 is "Sub".
             Json& sub = t.Named("Sub");
             // refs is given as an object keyed by reference number instead of an array. Pointing
             // Sub's slot 12 at the multi-material closes the loop Multi → Sub → Multi.
             sub.erase("refs");
             sub["refs"]["12"] = t.Obj("Multi/Sub-Object")["id"];  // its shader slot
             return t.PlaceOf(sub, "/refs/12");
         },
         "makes a loop"},
        {"material in a map channel",
         [](SceneFileErrorTest& t) {
             Json& sub = t.Named("Sub");
             // Slot 0 of Standard takes a map, and a material does not fit there.
             sub["refs"][0] = t.Obj("Varnel 3 Material")["id"];
             return t.PlaceOf(sub, "/refs/0");
         },
         "does not fit reference 0"},
        {"slot by a number the class does not have",
         [](SceneFileErrorTest& t) {
             Json& sub = t.Named("Sub");
             // The key "99" names a reference number beyond those of Standard, so the place ends
             // in /refs/99.
             sub["refs"] = {{"99", nullptr}};
             return t.PlaceOf(sub, "/refs/99");
         },
         "has no reference \"99\""},
        {"node material that is a map",
         [](SceneFileErrorTest& t) {
             t.doc["nodes"][0]["material"] = t.Obj("Varnel 3 Material Settings")["id"];
             return std::string("/nodes/0/material");
         },
         "is not a material"},
        {"block where the class has none",
         [](SceneFileErrorTest& t) {
             // A string where a reference slot belongs is read as a block, which Standard's
             // reference 0 is not.
             t.Obj("Standard")["refs"][0] = "block";
             return t.At("Standard", "/refs/0");
         },
         "is not a parameter block"},
        {"block replaced by an object",
         [](SceneFileErrorTest& t) {
             // Reference 0 of the Varnel 3 Material holds its parameter block, so null there is
             // refused.
             t.Obj("Varnel 3 Material")["refs"][0] = nullptr;
             return t.At("Varnel 3 Material", "/refs/0");
         },
         "holds a parameter block"},
        {"id given twice",
         [](SceneFileErrorTest& t) {
             // A node's id reused by an object is a duplicate, because ids are shared between
             // objects and nodes.
             t.Obj("Standard")["id"] = t.doc["nodes"][0]["id"];
             return t.At("Standard", "/id");
         },
         "is given twice"},
        {"object without id",
         [](SceneFileErrorTest& t) {
             t.Obj("Standard").erase("id");
             return t.At("Standard", "/id");
         },
         "needs an \"id\""},
        {"controller that cannot animate a colour",
         [](SceneFileErrorTest& t) {
             // Object 900 is a float controller. Here the place ends at /controller because the
             // controller is what does not fit; in the next row the parameter itself is the place,
             // because that parameter takes no controller at all.
             t.doc["objects"].push_back({{"id", 900}, {"class", "Float Keyframe"}, {"value", 1}});
             t.Obj("Varnel 3 Material")["blocks"][0]["params"]["highlightColor"] = {
                 {"controller", 900}};
             return t.At("Varnel 3 Material", "/blocks/0/params/highlightColor/controller");
         },
         "cannot animate it"},
        {"controller on a parameter that is never animated",
         [](SceneFileErrorTest& t) {
             t.doc["objects"].push_back({{"id", 900}, {"class", "Float Keyframe"}, {"value", 1}});
             t.Obj("Varnel 3 Material")["blocks"][0]["params"]["shadingModel"] = {
                 {"controller", 900}};
             return t.At("Varnel 3 Material", "/blocks/0/params/shadingModel");
         },
         "cannot be animated"},
        {"animated value without its controller",
         [](SceneFileErrorTest& t) {
             // An empty object is the animated form without its controller id.
             t.Obj("Varnel 3 Material")["blocks"][0]["params"]["standardMix"] = Json::object();
             return t.At("Varnel 3 Material", "/blocks/0/params/standardMix");
         },
         "{\"controller\": id} belongs here"},
        {"key that is not [time, value]",
         [](SceneFileErrorTest& t) {
             t.doc["objects"].push_back(
                 {{"id", 900}, {"class", "Float Keyframe"}, {"keys", {{0, 1}, {160}}}});
             // The new object was pushed last, so its index is size - 1.
             return "/objects/" + std::to_string(t.doc["objects"].size() - 1) + "/keys/1";
         },
         "a key is [time, value]"},
        {"editor slot holding an effect",
         [](SceneFileErrorTest& t) {
             // Slot 3 is given the id of the line effect, which is neither a material nor a map.
             t.doc["editorSlots"][3] = t.Obj("Varnel 2 Line")["id"];
             return std::string("/editorSlots/3");
         },
         "neither a material nor a map"},
        {"more editor slots than the editor has",
         [](SceneFileErrorTest& t) {
             // The saved file already lists 24 slots, so one more goes past the limit.
             t.doc["editorSlots"].push_back(nullptr);
             return std::string("/editorSlots");
         },
         "at most 24"},
        {"render effect that is a material",
         [](SceneFileErrorTest& t) {
             t.doc["renderEffects"][0] = t.Obj("Varnel 3 Material")["id"];
             return std::string("/renderEffects/0");
         },
         "is not a render effect"},
        {"parent that is not a node before",
         [](SceneFileErrorTest& t) {
             // A node as its own parent has not been listed before itself.
             t.doc["nodes"][0]["parent"] = t.doc["nodes"][0]["id"];
             return std::string("/nodes/0/parent");
         },
         "the parent must be a node listed before it"},
        {"another format",
         [](SceneFileErrorTest& t) {
             t.doc["format"] = "some-other-scene";
             return std::string("/format");
         },
         "not a scene file"},
        {"another version",
         [](SceneFileErrorTest& t) {
             t.doc["version"] = 2;
             return std::string("/version");
         },
         "of version 1 are read, not 2"},
        {"time that is not a number",
         [](SceneFileErrorTest& t) {
             t.doc["time"] = "noon";
             return std::string("/time");
         },
         "an integer belongs here"},
    };
    const Json original = doc;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts again from the unedited file, so edits never add up across rows.
        doc = original;
        const std::string where = row.change(*this);
        SceneFileError error = Refused(doc.dump(1));
        EXPECT_EQ(error.where, where) << error.Text();
        EXPECT_NE(error.message.find(row.says), std::string::npos) << error.Text();
        // Errors found after parsing carry no line, which is 0; only syntax errors have line and
        // column.
        EXPECT_EQ(error.line, 0);
    }
}

// The callback must run exactly once, while the old root child and slot 0 are still in place, and
// the read must succeed.
TEST_F(SceneFileErrorTest, AGoodFileTellsOnceJustBeforeTheOldSceneGoes) {
    INode* root = ip->GetRootNode();
    INode* oldBox = root->GetChildNode(0);
    MtlBase* oldSlot = ip->GetMtlSlot(0);
    int told = 0;
    bool oldSceneThere = false;
    SceneFileError error;
    ASSERT_TRUE(ReadSceneText(scene, error, [&] {
        ++told;
        oldSceneThere = root->NumberOfChildren() == 1 && root->GetChildNode(0) == oldBox &&
                        ip->GetMtlSlot(0) == oldSlot;
    })) << error.Text();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(oldSceneThere);
    // Reading the saved text and saving again gives the same text.
    EXPECT_EQ(Save(), scene);
}

TEST_F(SceneFileErrorTest, SyntaxErrorsGiveLineAndColumn) {
    struct Row {
        const char* text;
        int line, column;
    } rows[] = {
        {"", 1, 1},
        {"{\n  \"format\": \"vrn3host-scene\",\n  \"version\": 1,\n  oops\n}", 4, 3},
        {"{\n\t\"objects\": [1, 2,]\n}", 2, 19},
        {"{\"time\": 1} trailing", 1, 15},
        {"{\"name\": \"unterminated", 1, 23},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        SceneFileError error = Refused(row.text);
        EXPECT_EQ(error.line, row.line) << error.Text();
        EXPECT_EQ(error.column, row.column) << error.Text();
        EXPECT_NE(error.message.find("syntax error"), std::string::npos) << error.Text();
        // For syntax errors Text() begins with "line ".
        EXPECT_EQ(error.Text().rfind("line ", 0), 0u) << error.Text();
    }
}

TEST_F(SceneFileErrorTest, NumbersBeyondEveryTypeAreRefusedWithTheirPlace) {
    struct Row {
        const char* text;
        int line, column;
    } rows[] = {
        {"{\"time\": 1e400}", 1, 14},
        {"{\"objects\": [{\"id\": 1, \"class\": \"Standard\",\n"
         "  \"standard\": {\"opacity\": -1e999}}]}",
         2, 32},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        SceneFileError error = Refused(row.text);
        EXPECT_EQ(error.line, row.line) << error.Text();
        EXPECT_EQ(error.column, row.column) << error.Text();
        EXPECT_NE(error.message.find("number overflow"), std::string::npos) << error.Text();
    }
}

// Inputs that once broke the reader, kept as they were found by fuzzing.
TEST_F(SceneFileErrorTest, FoundInputsAreRefusedCleanly) {
    struct Row {
        const char* file;
        const char* says;
    } rows[] = {
        // A number too large for a double, which the parser reported with
        // an exception that nothing caught.
        {"number-overflow-at-top.bin", "number overflow"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        // The file is read through ReadSceneFile, so the same checks hold as for text.
        SceneFileError error = RefusedFile(FindingPath(row.file));
        EXPECT_NE(error.message.find(row.says), std::string::npos) << error.Text();
    }
}

TEST_F(SceneFileErrorTest, LongTablesOfObjectsAreParsedInOneSweep) {
    // Each object once made the parser look through the whole table around
    // it: as many objects as the reader takes would have hung it.
    std::string text = "{\"format\": \"vrn3host-scene\", \"version\": 1, \"objects\": [";
    // 2^18 = 262144 empty objects; the text is a well-formed scene file.
    for (size_t i = 0; i < (1u << 18); ++i) text += i ? ",{}" : "{}";
    text += "]}";
    SceneFileError error = Refused(text);
    // The first object lacks an id, and being reported there shows that the whole table was parsed
    // and the checks began at object 0.
    EXPECT_EQ(error.where, "/objects/0/id") << error.Text();
}

TEST_F(SceneFileErrorTest, DeepNestingIsRefusedWithoutRecursion) {
    // Refusal shows in the message and not in a crash of the stack.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    SceneFileError error = Refused(deep);
    EXPECT_NE(error.message.find("nested more than"), std::string::npos) << error.Text();
    SceneFileError inObject =
        Refused("{\"objects\": [{\"name\": [[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]}]}");
    EXPECT_NE(inObject.message.find("nested more than"), std::string::npos) << inObject.Text();
}

TEST_F(SceneFileErrorTest, ChainsDeeperThanTheHostDeletesAreRefused) {
    // Multi-materials each holding the next, and nodes each under the one
    // before: one level more than the reader takes.
    Json chain = doc;
    Json nodes = Json::array();
    // Ids 1001 to 1513 each refer to the next one, and the last refers to nothing, making 513
    // levels.
    for (int i = 1; i <= 513; ++i) {
        chain["objects"].push_back(
            {{"id", 1000 + i},
             {"class", "Multi/Sub-Object"},
             {"refs", Json::array({i < 513 ? Json(1001 + i) : Json(nullptr)})}});
        // Node ids are 5001 to 5513; 4999 + i is the id of the node before, and the first node has
        // no parent.
        nodes.push_back({{"id", 5000 + i}, {"parent", i > 1 ? Json(4999 + i) : Json(nullptr)}});
    }
    // The chain hangs from the saved node, so it is part of the scene that is read.
    chain["nodes"][0]["material"] = 1001;
    SceneFileError error = Refused(chain.dump());
    EXPECT_NE(error.message.find("references are nested more than 512 deep"), std::string::npos)
        << error.Text();

    Json tree = doc;
    for (const Json& node : nodes) tree["nodes"].push_back(node);
    error = Refused(tree.dump());
    // Appended node i lands at index i after the one saved node, so the 513th, one level past 512,
    // is at /nodes/513.
    EXPECT_EQ(error.where, "/nodes/513/parent") << error.Text();
    EXPECT_NE(error.message.find("nodes are nested more than 512 deep"), std::string::npos)
        << error.Text();
}

TEST_F(SceneFileErrorTest, TablesLongerThanTheReaderTakesAreRefused) {
    // One entry more than the reader takes, in a table the class has.
    std::string zeros;
    zeros.reserve(2u << 18);
    // i runs from 0 to 2^18 inclusive, giving 262145 zeros, one more than 262144.
    for (size_t i = 0; i <= (1u << 18); ++i) zeros += i ? ",0" : "0";
    const std::string marker = "\"curve\": []";
    std::string text = doc.dump(1);
    // Looks for the empty curve table in its compact form first and then with a space.
    const size_t at = text.find("\"curve\":[]") != std::string::npos ? text.find("\"curve\":[]")
                                                                     : text.find(marker);
    ASSERT_NE(at, std::string::npos);
    // The table was empty, so the first ']' after at closes it, and the whole "[]" is replaced.
    text.replace(at, text.find(']', at) + 1 - at, "\"curve\": [" + zeros + "]");
    SceneFileError error = Refused(text);
    EXPECT_NE(error.message.find("at most 262144 are read"), std::string::npos) << error.Text();
    EXPECT_EQ(error.where, At("Varnel 3 Material", "/blocks/0/params/curve"));
}

TEST_F(SceneFileErrorTest, CutOffFilesAreRefusedCleanly) {
    // The step gives about 150 cut points spread over the file.
    const size_t step = scene.size() / 150 + 1;
    for (size_t n = 0; n < scene.size() - 2; n += step) {
        SCOPED_TRACE(n);
        SceneFileError error = Refused(scene.substr(0, n));
        // Every cut text is a syntax error, so each one carries a line.
        EXPECT_GT(error.line, 0) << error.Text();
    }
}

TEST_F(SceneFileErrorTest, OddValuesAnywhereNeverBreakTheHost) {
    // Every field of every object and node in turn takes values of every
    // kind. Some of them are fine; the rest are refused. Either way the host
    // stays whole and nothing is left behind.
    const Json odd[] = {nullptr, -1, "block", Json::array(), Json::object(), true};
    const Json original = doc;
    int refused = 0;
    for (const char* list : {"objects", "nodes"}) {
        std::set<std::string> classes;
        for (size_t i = 0; i < original[list].size(); ++i) {
            // One object of each class is enough.
            if (original[list][i].contains("class") &&
                !classes.insert(original[list][i]["class"].get<std::string>()).second)
                continue;
            for (auto field = original[list][i].begin(); field != original[list][i].end();
                 ++field) {
                for (const Json& value : odd) {
                    doc = original;
                    doc[list][i][field.key()] = value;
                    SceneFileError error;
                    // Without a callback: these rows may be accepted, and no timing is checked
                    // here.
                    if (!ReadSceneText(doc.dump(), error)) {
                        ++refused;
                        EXPECT_FALSE(error.message.empty());
                        continue;
                    }
                    // An accepted file replaced the scene, so the saved one is loaded back before
                    // the live count is compared.
                    Load(scene);
                    EXPECT_EQ(StandIn::LiveTargetCount(), liveBefore)
                        << list << "/" << i << "/" << field.key() << " = " << value.dump();
                }
            }
        }
    }
    EXPECT_GT(refused, 0);
    // Refused files left the scene alone and accepted ones were followed by a reload, so the scene
    // ends as it was saved.
    EXPECT_EQ(Save(), scene);
}

TEST_F(SceneFileErrorTest, DiagnosticsRaisedBeforeAreKept) {
    StandIn::Report("raised by the test");
    // "[]" is valid JSON but not a scene file; the diagnostic raised before the read must still be
    // there after the refusal.
    Refused("[]");
    EXPECT_TRUE(TookDiagnostic("raised by the test"));
}

TEST_F(SceneFileErrorTest, ObjectsThatNothingUsesAreNotKept) {
    // Id 901 is referenced by nothing, so after the read it must neither be saved nor left alive.
    doc["objects"].push_back({{"id", 901}, {"class", "Standard"}, {"name", "Unused"}});
    SceneFileError error;
    ASSERT_TRUE(ReadSceneText(doc.dump(), error)) << error.Text();
    EXPECT_EQ(Save(), scene);
    EXPECT_EQ(StandIn::LiveTargetCount(), liveBefore);
}

}  // namespace
