// Reading a scene. The text is parsed whole (bounded in size and depth),
// then read in steps that touch the scene only at the very end:
//   1. every object and node of the file is made, apart from the scene;
//   2. names and values are set, and every reference the file asks for is
//      checked and noted (slots, object parameters, controllers, a node's
//      object and material);
//   3. the references are made, each object's after those of the objects it
//      references, once it is sure that they make no loop;
//   4. the old scene gives way to the new one.
// Any error before step 4 deletes what was made, so the host is as it was.

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "KeyframeControl.h"
#include "SceneFile.h"

#include <functional>
#include "SceneFormat.h"
#include "StandIn.h"

using namespace SceneFormat;

std::string SceneFileError::Text() const {
    std::ostringstream out;
    if (line > 0)
        out << "line " << line << ", column " << column << ": ";
    else if (!where.empty())
        out << where << ": ";
    out << message;
    return out.str();
}

namespace {

// A type of its own, so ReadSceneText can catch the reader's failures apart from nlohmann's
// exceptions.
struct ReadFailure {
    SceneFileError error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& message) {
    // Line and column stay 0, so Text() prefixes the JSON pointer instead.
    throw ReadFailure{{where, message, 0, 0}};
}

// A JSON pointer one step further.
std::string Down(const std::string& where, const std::string& key) {
    // Escapes per JSON Pointer so that a key holding "/" or "~" stays one step. Example: key "a/b"
    // under "/objects/0" gives "/objects/0/a~1b".
    std::string escaped;
    for (char c : key) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return where + "/" + escaped;
}

std::string Down(const std::string& where, size_t index) {
    // Example: Down("/nodes", 2) gives "/nodes/2".
    return where + "/" + std::to_string(index);
}

std::string TypeName(const Json& v) {
    if (v.is_array()) return "a table";
    if (v.is_object()) return "an object";
    if (v.is_string()) return "a string";
    if (v.is_boolean()) return "a boolean";
    // Integers are tested before the general number case because is_number is also true for them.
    if (v.is_number_integer()) return "an integer";
    if (v.is_number()) return "a number";
    return "null";
}

bool GetInteger(const Json& v, long long lo, long long hi, long long& out) {
    // An unsigned value is compared with hi before converting, so one above LLONG_MAX is refused
    // instead of wrapping negative. Example: with hi = INT_MAX, 3000000000 fails; 5 with lo = 1
    // passes.
    if (v.is_number_unsigned()) {
        unsigned long long u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi)) return false;
        out = static_cast<long long>(u);
        return out >= lo;
    }
    if (!v.is_number_integer()) return false;
    out = v.get<long long>();
    return out >= lo && out <= hi;
}

int ReadInt(const Json& v, const std::string& where, const std::string& what) {
    long long n = 0;
    // Booleans read as 1 or 0, so flags such as "twoSided": true are accepted where an integer
    // belongs.
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (!GetInteger(v, INT_MIN, INT_MAX, n))
        Fail(where, what + ": an integer belongs here, not " +
                        (v.is_number_integer() ? "one out of range" : TypeName(v)));
    return static_cast<int>(n);
}

float ReadFloat(const Json& v, const std::string& where, const std::string& what) {
    // Reads back the three strings FloatValue writes for non-finite floats; any other string falls
    // through to the type error.
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s == "inf") return INFINITY;
        if (s == "-inf") return -INFINITY;
        if (s == "nan") return NAN;
    }
    if (!v.is_number()) Fail(where, what + ": a number belongs here, not " + TypeName(v));
    double d = v.get<double>();
    // A finite double beyond float range is refused rather than silently becoming infinity.
    // Example: 1e39 fails, while 3.4e38 passes.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(FLT_MAX))
        Fail(where, what + ": " + v.dump() + " is out of range for a float");
    return static_cast<float>(d);
}

Point3 ReadPoint(const Json& v, const std::string& where, const std::string& what) {
    // Exactly three entries. The message gives the table's size when a table of another length was
    // given.
    if (!v.is_array() || v.size() != 3)
        Fail(where, what + ": a colour or point of three numbers belongs here, not " +
                        (v.is_array() ? "a table of " + std::to_string(v.size()) : TypeName(v)));
    // Each coordinate is reported at its own index, for example ".../value/2".
    return Point3(ReadFloat(v[0], Down(where, 0), what), ReadFloat(v[1], Down(where, 1), what),
                  ReadFloat(v[2], Down(where, 2), what));
}

const std::string& ReadString(const Json& v, const std::string& where, const std::string& what) {
    if (!v.is_string()) Fail(where, what + ": a string belongs here, not " + TypeName(v));
    // The reference points into the parsed document and stays valid only while that document
    // lives.
    return v.get_ref<const std::string&>();
}

const Json& ReadArray(const Json& v, const std::string& where, const std::string& what,
                      size_t max = MAX_ENTRIES) {
    // The size bound is checked before any entry is read. The top-level lists pass MAX_OBJECTS;
    // all others use MAX_ENTRIES.
    if (!v.is_array()) Fail(where, what + ": a table belongs here, not " + TypeName(v));
    if (v.size() > max)
        Fail(where, what + ": " + std::to_string(v.size()) + " entries, at most " +
                        std::to_string(max) + " are read");
    return v;
}

void ReadObject(const Json& v, const std::string& where, const std::string& what,
                std::initializer_list<const char*> known) {
    if (!v.is_object()) Fail(where, what + ": an object belongs here, not " + TypeName(v));
    for (auto it = v.begin(); it != v.end(); ++it) {
        bool ok = false;
        // Each key is matched linearly against the known names, and the first unknown key fails
        // with its own pointer. Known keys that are absent are not an error here.
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) Fail(Down(where, it.key()), what + " has no field \"" + it.key() + "\"");
    }
}

ULONG ReadClassWord(const Json& v, const std::string& where, const std::string& what) {
    long long n = 0;
    // Accepts an integer in [0, 0xffffffff], or a string "0x" followed by one to eight hex digits.
    // Example: "0x0000abcd" has size 10, passes, and stoul reads the eight digits after the
    // prefix.
    if (GetInteger(v, 0, 0xffffffffLL, n)) return static_cast<ULONG>(n);
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // At most ten characters keeps the value within 32 bits, so stoul never sees a number too
        // large for it.
        bool hex = s.size() > 2 && s.size() <= 10 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
        for (size_t i = 2; hex && i < s.size(); ++i)
            hex = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
        if (hex) return static_cast<ULONG>(std::stoul(s.substr(2), nullptr, 16));
    }
    // Fail never returns, so the function needs no return after it.
    Fail(where, what + ": a 32-bit word (\"0x0000abcd\") belongs here, not " + v.dump());
}

// Holds the parsed document and everything made from it during one read. Read runs the steps in
// order; Discard undoes them after a throw. Items are addressed by their position in items, and
// byId maps file ids to those positions.
class SceneReader {
public:
    // Both arguments are kept by reference, so the document and the callback must outlive the
    // reader, as they do in ReadSceneText.
    SceneReader(const Json& d, const std::function<void()>& before)
        : doc(d), beforeReplacing(before) {}

    void Read() {
        ReadObject(
            doc, "", "the scene",
            {"format", "version", "time", "nodes", "editorSlots", "renderEffects", "objects"});
        // "format" and "version" are required and compared with the exact values the writer puts
        // there.
        if (!doc.contains("format") || doc["format"] != FORMAT_NAME)
            Fail("/format",
                 std::string("not a scene file: \"format\" must be \"") + FORMAT_NAME + "\"");
        if (!doc.contains("version") || doc["version"] != FORMAT_VERSION)
            Fail("/version", "scene files of version " + std::to_string(FORMAT_VERSION) +
                                 " are read, not " +
                                 (doc.contains("version") ? doc["version"].dump() : "none"));
        // "time" is optional; without it, time stays 0 for SetTime in Commit.
        if (doc.contains("time")) time = ReadInt(doc["time"], "/time", "the time");
        // All nodes get items before any object, and nodes and objects share byId, so an id is
        // unique across both lists.
        MakeNodes();
        MakeObjects();
        // Filling follows file order but only notes references. No reference is made until
        // ReferencesFirst has fixed an order and refused loops.
        for (Item& item : items) item.node ? FillNode(item) : FillObject(item);
        CheckSceneLists();
        // Each item's noted references are made after those of every item it points to.
        for (size_t i : ReferencesFirst())
            for (const RefOp& op : items[i].ops) Apply(items[i], op);
        // Reached only when every check and every Apply has passed; Commit is the one step that
        // changes the live scene.
        Commit();
    }

    // After a failure: deletes what was made.
    void Discard() {
        // An item is skipped unless StandIn::IsLive confirms its pointer against the serial
        // recorded in Made, and unless it is already deleted. Deleting one item, such as a parent
        // node with its subtree, can take others with it. Items whose Create failed have no made
        // pointer and are skipped too.
        for (Item& item : items)
            if (item.made && StandIn::IsLive(item.made, item.serial) && !item.made->IsDeleted())
                item.made->DeleteThis();
    }

private:
    // A reference that the file asks for, made once every value is checked.
    struct RefOp {
        // Chooses how Apply makes the reference: a reference slot, a parameter value, a
        // parameter's controller, or a node's object or material.
        enum Kind { SLOT, PARAM, CONTROLLER, NODE_OBJECT, NODE_MTL } kind;
        ReferenceMaker* maker;  // the object, or its block for PARAM and CONTROLLER
        // The reference slot for SLOT, the table entry of the parameter for PARAM and CONTROLLER,
        // and 0 for the node kinds.
        int index;              // slot, or table entry
        // Read only for PARAM and CONTROLLER.
        ParamID param;
        int target;  // index into items, -1 for none
        // The JSON pointer that the host's refusal is reported at.
        std::string where;
    };
    struct Item {
        int id = 0;
        bool node = false;
        // Points into the parsed document, which outlives the reader's work.
        const Json* json = nullptr;
        std::string where;
        std::string label;  // "object 7 (Varnel 3 Material)"
        ReferenceTarget* made = nullptr;
        // Recorded at making so that Discard and Commit can ask StandIn::IsLive whether made still
        // names this object.
        ReferenceMaker::Serial serial = 0;
        // Made in file order by Apply once every item is filled.
        std::vector<RefOp> ops;
        int depth = 1;      // of the references from here down
        int treeDepth = 1;  // of a node in the tree
    };

    // ---------------------------------------------------------------- making

    const Json& List(const char* key) {
        // A missing list reads as empty. The static is shared across calls and is never changed.
        static const Json empty = Json::array();
        if (!doc.contains(key)) return empty;
        return ReadArray(doc[key], std::string("/") + key, std::string("\"") + key + "\"",
                         MAX_OBJECTS);
    }

    Item& NewItem(const Json& j, const std::string& where, bool node) {
        // Unknown fields fail before the id is read, with the key list chosen by whether this is a
        // node or an object.
        ReadObject(
            j, where, node ? "a node" : "an object",
            node ? std::initializer_list<const char*>{"id", "name", "parent", "object", "material"}
                 : std::initializer_list<const char*>{
                       "id", "class", "classID", "superClassID", "name", "mtlFlags", "active",
                       "standard", "uvgen", "curvePoints", "value", "keys", "blocks", "refs"});
        long long id = 0;
        // The id must be an integer from 1 to INT_MAX. A missing id, 0, a negative number or a
        // non-integer fails.
        if (!j.contains("id") || !GetInteger(j["id"], 1, INT_MAX, id))
            Fail(Down(where, "id"), "every node and object needs an \"id\" from 1 to 2147483647");
        // The stored index is items.size() before the push, which is the new item's position; a
        // repeated id fails before anything is added.
        if (!byId.emplace(static_cast<int>(id), items.size()).second)
            Fail(Down(where, "id"), "id " + std::to_string(id) + " is given twice");
        // items may reallocate here, so an Item reference from before this call must not be used
        // after it. The reference returned holds only until the next NewItem.
        items.emplace_back();
        Item& item = items.back();
        item.id = static_cast<int>(id);
        item.node = node;
        item.json = &j;
        item.where = where;
        item.label = (node ? "node " : "object ") + std::to_string(id);
        return item;
    }

    void Made(Item& item, ReferenceTarget* t) {
        item.made = t;
        // The serial is taken at once, so Discard can check even an item whose filling later
        // fails.
        item.serial = t->HostSerial();
    }

    void MakeNodes() {
        const Json& nodes = List("nodes");
        for (size_t n = 0; n < nodes.size(); ++n) {
            Item& item = NewItem(nodes[n], Down("/nodes", n), true);
            // The node is made and recorded before its fields are checked, so a failure below
            // leaves it in items for Discard.
            INode* node = new INode;
            Made(item, node);
            const Json& j = *item.json;
            if (j.contains("name"))
                node->SetName(ReadString(j["name"], Down(item.where, "name"), item.label).c_str());
            if (j.contains("parent") && !j["parent"].is_null()) {
                const std::string where = Down(item.where, "parent");
                long long pid = 0;
                // A parent that is not a positive integer maps to end() and fails like an unknown
                // id.
                auto it = GetInteger(j["parent"], 1, INT_MAX, pid)
                              ? byId.find(static_cast<int>(pid))
                              : byId.end();
                // Parents come first, so the tree cannot loop.
                if (it == byId.end() || !items[it->second].node || it->second + 1 == items.size())
                    Fail(where, item.label + ": the parent must be a node listed before it, not " +
                                    j["parent"].dump());
                // A node is deleted with its subtree, one level within the other.
                item.treeDepth = items[it->second].treeDepth + 1;
                if (item.treeDepth > MAX_NESTING)
                    Fail(where, item.label + ": nodes are nested more than " +
                                    std::to_string(MAX_NESTING) + " deep");
                // The check above refuses the node itself, whose index is items.size() - 1, and
                // any later node, whose id is not yet in byId. So the parent is an earlier node
                // that is already made, and only nodes reach this cast. Example: a parent at
                // treeDepth 3 gives this node treeDepth 4.
                static_cast<INode*>(items[it->second].made)->AttachChild(node);
            }
        }
    }

    void MakeObjects() {
        // Objects are made in file order after all nodes; each made object is owned by its item
        // until Commit or Discard.
        const Json& objects = List("objects");
        for (size_t o = 0; o < objects.size(); ++o) {
            Item& item = NewItem(objects[o], Down("/objects", o), false);
            // If Create throws, the item keeps made null and Discard skips it.
            Made(item, Create(item));
        }
    }

    // Resolves the class from "class" and/or "classID", narrowed by "superClassID" if given, and
    // makes one instance. It fails on zero or several candidates.
    ReferenceTarget* Create(Item& item) {
        const Json& j = *item.json;
        // Without "class", name is empty, which matches no class unless "classID" is given.
        std::string name = j.contains("class")
                               ? ReadString(j["class"], Down(item.where, "class"), item.label)
                               : "";
        bool byClassID = j.contains("classID");
        Class_ID id;
        SClass_ID super = 0;
        bool bySuper = j.contains("superClassID");
        if (bySuper)
            super = ReadClassWord(j["superClassID"], Down(item.where, "superClassID"), item.label);
        if (byClassID) {
            const Json& words = j["classID"];
            const std::string where = Down(item.where, "classID");
            if (!words.is_array() || words.size() != 2)
                Fail(where, item.label + ": a class ID is two 32-bit words, not " + words.dump());
            id = Class_ID(ReadClassWord(words[0], Down(where, 0), item.label),
                          ReadClassWord(words[1], Down(where, 1), item.label));
        } else if (name.empty()) {
            Fail(item.where, item.label + " names no class (\"class\" or \"classID\")");
        }
        // Candidates: registered classes, then the host's own.
        std::vector<ClassDesc*> descs;
        std::vector<const HostClass*> own;
        // With a class ID, the name is ignored. Otherwise a name matches a descriptor's display
        // name or internal name, or a host class's name.
        auto fits = [&](SClass_ID s, Class_ID c, const char* n1, const char* n2) {
            if (bySuper && s != super) return false;
            if (byClassID) return c == id;
            return (n1 && name == n1) || (n2 && name == n2);
        };
        for (int i = 0; i < StandIn::NumClassDescs(); ++i) {
            ClassDesc* cd = StandIn::ClassDescAt(i);
            if (fits(cd->SuperClassID(), cd->ClassID(), cd->ClassName(), cd->InternalName()))
                descs.push_back(cd);
        }
        for (int i = 0; i < NumHostClasses(); ++i) {
            const HostClass& hc = HostClassAt(i);
            // Host classes match only by their one name, so n2 is null.
            if (fits(hc.superClass, hc.id, hc.name, nullptr)) own.push_back(&hc);
        }
        std::string cls = "\"" + name + "\"";
        if (byClassID) cls += " (" + Hex(id.PartA()) + ", " + Hex(id.PartB()) + ")";
        // With a class ID, the error points at "classID", else at "class".
        if (descs.size() + own.size() == 0)
            Fail(Down(item.where, byClassID ? "classID" : "class"),
                 item.label + ": unknown class " + cls + ": no module of the host offers it");
        // Two or more matches are refused rather than picking one. A file whose class name is
        // shared must then give both IDs.
        if (descs.size() + own.size() > 1)
            Fail(Down(item.where, byClassID ? "classID" : "class"),
                 item.label + ": class " + cls +
                     " is not unique; give \"classID\" and \"superClassID\"");
        ReferenceTarget* made = nullptr;
        // Only one candidate is left here, so it is either a host class made by its factory or a
        // registered descriptor.
        if (!own.empty()) {
            made = own.front()->make();
            item.label += " (" + std::string(own.front()->name) + ")";
        } else {
            ClassDesc* cd = descs.front();
            item.label += " (" + std::string(cd->ClassName()) + ")";
            // Utilities are refused even though a descriptor matches.
            if (cd->SuperClassID() == UTILITY_CLASS_ID)
                Fail(item.where, item.label + " is a utility, not an object of a scene");
            Animatable* a = GetCOREInterface()->CreateInstance(cd->SuperClassID(), cd->ClassID());
            // Any diagnostic the host raised while making the instance turns into a failure here.
            CheckHost(item.where, item.label + " could not be made");
            // The items need a ReferenceTarget. An Animatable that is not one is deleted here,
            // since no item would own it for Discard.
            made = dynamic_cast<ReferenceTarget*>(a);
            if (!made) {
                if (a) a->DeleteThis();
                Fail(item.where, item.label + ": the class made no object that a scene can hold");
            }
        }
        return made;
    }

    // ---------------------------------------------------------------- values

    void FillNode(Item& item) {
        // Notes the node's object and material without making either reference. The material is
        // checked to be a material at once; a null id gives -1 and clears it.
        const Json& j = *item.json;
        if (j.contains("object"))
            Note(item, RefOp::NODE_OBJECT, item.made, 0, 0, j["object"],
                 Down(item.where, "object"));
        if (j.contains("material")) {
            const std::string where = Down(item.where, "material");
            int target = Note(item, RefOp::NODE_MTL, item.made, 0, 0, j["material"], where);
            if (target >= 0 && items[target].made->SuperClassID() != MATERIAL_CLASS_ID)
                Fail(where, item.label + ": " + items[target].label + " is not a material");
        }
    }

    void FillObject(Item& item) {
        const Json& j = *item.json;
        ReferenceTarget* t = item.made;
        // These casts decide which optional fields the object may carry. A field given for an
        // object that lacks it fails rather than being ignored.
        MtlBase* mb = dynamic_cast<MtlBase*>(t);
        Effect* effect = dynamic_cast<Effect*>(t);
        // Fails if the key is present but does not fit, and answers whether it is present.
        auto only = [&](const char* key, bool fits, const char* what) {
            if (j.contains(key) && !fits)
                Fail(Down(item.where, key), item.label + " has no " + what);
            return j.contains(key);
        };
        // Both MtlBase and Effect take a name; the name goes to whichever cast succeeded.
        if (only("name", mb || effect, "name")) {
            const std::string& name = ReadString(j["name"], Down(item.where, "name"), item.label);
            if (mb) mb->SetName(name.c_str());
            if (effect) effect->SetName(name.c_str());
        }
        if (only("mtlFlags", mb != nullptr, "material flags")) {
            // All flags are cleared first, so the file's word replaces the flags wholly instead of
            // adding bits.
            mb->ClearMtlFlag(~0);
            mb->SetMtlFlag(ReadInt(j["mtlFlags"], Down(item.where, "mtlFlags"), item.label));
        }
        if (only("active", effect != nullptr, "on/off switch")) {
            const std::string where = Down(item.where, "active");
            if (!j["active"].is_boolean()) Fail(where, item.label + ": true or false belongs here");
            // true clears A_DISABLED and false sets it; a non-boolean fails just above.
            if (j["active"].get<bool>())
                effect->ClearAFlag(A_DISABLED);
            else
                effect->SetAFlag(A_DISABLED);
        }
        StdMat2* std = dynamic_cast<StdMat2*>(t);
        if (only("standard", std != nullptr, "standard-material values")) FillStandard(item, std);
        // The UV generator is recognised by both IDs, as in the host class table, before the
        // static_cast below.
        bool uvgen = t->SuperClassID() == UVGEN_CLASS_ID && t->ClassID() == UVGen::CLASS_ID;
        if (only("uvgen", uvgen, "UV generator values")) FillUVGen(item, static_cast<UVGen*>(t));
        bool curve =
            t->SuperClassID() == REF_MAKER_CLASS_ID && t->ClassID() == CurveControl::CLASS_ID;
        if (only("curvePoints", curve, "curve points"))
            FillCurve(item, static_cast<CurveControl*>(t));
        KeyframeFloatControl* fc = AsFloatKeyframe(t);
        KeyframePoint3Control* pc = AsPoint3Keyframe(t);
        // Only checks that value and keys fit; FillController reads them.
        only("value", fc || pc, "controller value");
        only("keys", fc || pc, "controller keys");
        // At most one of fc and pc is non-null, since their super classes differ.
        if (fc) FillController(item, fc);
        if (pc) FillController(item, pc);
        if (j.contains("blocks")) FillBlocks(item);
        if (j.contains("refs")) FillRefs(item);
        // Any diagnostic the host raised while any value above was set fails this object as a
        // whole.
        CheckHost(item.where, item.label + ": a value was refused");
    }

    // Sets the standard-material fields that are given; fields left out keep what the class made.
    void FillStandard(Item& item, StdMat2* m) {
        const std::string where = Down(item.where, "standard");
        const Json& s = (*item.json)["standard"];
        ReadObject(
            s, where, item.label + "'s standard-material values",
            {"soften", "faceMap", "twoSided", "wire", "wireUnits", "falloffOut", "transparencyType",
             "faceted", "selfIllumColorOn", "selfIllum", "selfIllumColor", "opacity", "opacFalloff",
             "wireSize", "ior", "mapEnabled", "mapAmount"});
        // Reads an integer, with booleans as 0 or 1, and passes it to a BOOL setter through the
        // member pointer.
        auto i = [&](const char* key, void (StdMat2::*set)(BOOL)) {
            if (s.contains(key)) (m->*set)(ReadInt(s[key], Down(where, key), item.label));
        };
        i("soften", &StdMat2::SetSoften);
        i("faceMap", &StdMat2::SetFaceMap);
        i("twoSided", &StdMat2::SetTwoSided);
        i("wire", &StdMat2::SetWire);
        i("wireUnits", &StdMat2::SetWireUnits);
        i("falloffOut", &StdMat2::SetFalloffOut);
        i("transparencyType", &StdMat2::SetTransparencyType);
        i("faceted", &StdMat2::SetFaceted);
        i("selfIllumColorOn", &StdMat2::SetSelfIllumColorOn);
        // Float fields are set at time 0.
        SetFloats<StdMat2>(s, where, item.label, m,
                           {{"selfIllum", &StdMat2::SetSelfIllum},
                            {"opacity", &StdMat2::SetOpacity},
                            {"opacFalloff", &StdMat2::SetOpacFalloff},
                            {"wireSize", &StdMat2::SetWireSize},
                            {"ior", &StdMat2::SetIOR}});
        if (s.contains("selfIllumColor"))
            m->SetSelfIllumColor(
                Color(ReadPoint(s["selfIllumColor"], Down(where, "selfIllumColor"), item.label)),
                0);
        // Each map list must have exactly one entry per sub-texmap the material reports, so every
        // index c is a channel of the material.
        const size_t channels = static_cast<size_t>(m->NumSubTexmaps());
        for (const char* key : {"mapEnabled", "mapAmount"}) {
            if (!s.contains(key)) continue;
            const std::string at = Down(where, key);
            const Json& list = ReadArray(s[key], at, item.label);
            if (list.size() != channels)
                Fail(at, item.label + " has " + std::to_string(channels) + " map channels, not " +
                             std::to_string(list.size()));
            for (size_t c = 0; c < channels; ++c) {
                // key[3] tells the lists apart: 'E' in "mapEnabled", 'A' in "mapAmount".
                if (key[3] == 'E')
                    m->EnableMap(static_cast<int>(c), ReadInt(list[c], Down(at, c), item.label));
                else
                    m->SetTexmapAmt(static_cast<int>(c),
                                    ReadFloat(list[c], Down(at, c), item.label), 0);
            }
        }
    }

    // The float fields of s that are given, each through its setter.
    template <class T>
    static void SetFloats(
        const Json& s, const std::string& where, const std::string& label, T* obj,
        std::initializer_list<std::pair<const char*, void (T::*)(float, TimeValue)>> fields) {
        // Only fields present in s are set, each at time 0. Example: {"ior": 1.5} calls
        // SetIOR(1.5f, 0) and leaves the other fields alone.
        for (const auto& field : fields)
            if (s.contains(field.first))
                (obj->*field.second)(ReadFloat(s[field.first], Down(where, field.first), label), 0);
    }

    void FillUVGen(Item& item, UVGen* uv) {
        const std::string where = Down(item.where, "uvgen");
        const Json& s = (*item.json)["uvgen"];
        ReadObject(s, where, item.label + "'s UV generator values",
                   {"uOffset", "vOffset", "uTiling", "vTiling"});
        // File names are mapped to the setters: offsets go to SetUOffs/SetVOffs and tilings go to
        // SetUScl/SetVScl.
        SetFloats<UVGen>(s, where, item.label, uv,
                         {{"uOffset", &UVGen::SetUOffs},
                          {"vOffset", &UVGen::SetVOffs},
                          {"uTiling", &UVGen::SetUScl},
                          {"vTiling", &UVGen::SetVScl}});
    }

    void FillCurve(Item& item, CurveControl* curve) {
        const std::string where = Down(item.where, "curvePoints");
        const Json& points = ReadArray((*item.json)["curvePoints"], where, item.label);
        // The count is set from the table first, so every index p below lies within the curve's
        // points.
        curve->SetNumPoints(static_cast<int>(points.size()));
        for (size_t p = 0; p < points.size(); ++p)
            curve->SetPoint(static_cast<int>(p), ReadPoint(points[p], Down(where, p), item.label));
    }

    // The overloads let FillController read a float or a Point3 by the controller's value type.
    static void ReadValue(const Json& v, const std::string& where, const std::string& what,
                          float& out) {
        out = ReadFloat(v, where, what);
    }
    static void ReadValue(const Json& v, const std::string& where, const std::string& what,
                          Point3& out) {
        out = ReadPoint(v, where, what);
    }

    template <class V>
    void FillController(Item& item, KeyframeControl<V>* c) {
        const Json& j = *item.json;
        if (j.contains("value")) {
            // "value" is set at time 0, before any keys are added.
            V v;
            ReadValue(j["value"], Down(item.where, "value"), item.label, v);
            c->SetValue(0, &v);
        }
        if (!j.contains("keys")) return;
        const std::string where = Down(item.where, "keys");
        const Json& keys = ReadArray(j["keys"], where, item.label);
        for (size_t k = 0; k < keys.size(); ++k) {
            const std::string at = Down(where, k);
            // Each key must be a two-entry table [time, value]. The time is read as an int, so a
            // boolean time reads as 0 or 1.
            if (!keys[k].is_array() || keys[k].size() != 2)
                Fail(at, item.label + ": a key is [time, value], not " + TypeName(keys[k]));
            V v;
            ReadValue(keys[k][1], Down(at, 1), item.label, v);
            // The value is read before the time, so a bad value is reported first.
            c->AddKey(ReadInt(keys[k][0], Down(at, 0), item.label + "'s key time"), v);
        }
    }

    // ------------------------------------------------------ parameter blocks

    void FillBlocks(Item& item) {
        // Each entry names a block by ID and may check its name and set parameters. Blocks left
        // out keep what the class made.
        const std::string where = Down(item.where, "blocks");
        const Json& blocks = ReadArray((*item.json)["blocks"], where, item.label);
        std::set<BlockID> seen;
        for (size_t b = 0; b < blocks.size(); ++b) {
            const std::string at = Down(where, b);
            const Json& jb = blocks[b];
            ReadObject(jb, at, item.label + "'s block", {"id", "name", "params"});
            long long id = 0;
            // Block ids are 16-bit, so anything outside SHRT_MIN..SHRT_MAX fails before the
            // lookup.
            if (!jb.contains("id") || !GetInteger(jb["id"], SHRT_MIN, SHRT_MAX, id))
                Fail(Down(at, "id"), item.label + ": a block needs its \"id\" (a 16-bit number)");
            IParamBlock2* pb = item.made->GetParamBlockByID(static_cast<BlockID>(id));
            if (!pb)
                Fail(Down(at, "id"), item.label + " has no parameter block " + std::to_string(id));
            // Duplicates are found by the block's own ID after lookup, so the same block cannot be
            // given twice.
            if (!seen.insert(pb->ID()).second)
                Fail(Down(at, "id"),
                     item.label + ": block " + std::to_string(id) + " is given twice");
            ParamBlockDesc2* desc = pb->GetDesc();
            const std::string label = item.label + ", block " + desc->int_name.data();
            // "name" is optional; when given, it must equal the block's internal name.
            if (jb.contains("name") &&
                ReadString(jb["name"], Down(at, "name"), label) != desc->int_name.data())
                Fail(Down(at, "name"), item.label + ": block " + std::to_string(id) +
                                           " is called \"" + desc->int_name.data() + "\", not " +
                                           jb["name"].dump());
            // A block may be listed only to check its id and name.
            if (!jb.contains("params")) continue;
            const std::string pwhere = Down(at, "params");
            const Json& params = jb["params"];
            if (!params.is_object())
                Fail(pwhere,
                     label + ": an object of parameters belongs here, not " + TypeName(params));
            for (auto it = params.begin(); it != params.end(); ++it)
                FillParam(item, pb, label, it.key(), it.value(), Down(pwhere, it.key()));
        }
    }

    // Finds the parameter's definition by name with a linear scan, where the first match wins. It
    // then fills one scalar or a whole table.
    void FillParam(Item& item, IParamBlock2* pb, const std::string& label, const std::string& name,
                   const Json& v, const std::string& where) {
        ParamBlockDesc2* desc = pb->GetDesc();
        const ParamDef* def = nullptr;
        for (int p = 0; p < desc->Count() && !def; ++p)
            if (name == desc->ParamDefAt(p).name.data()) def = &desc->ParamDefAt(p);
        if (!def) Fail(where, label + " has no parameter \"" + name + "\"");
        const std::string what = label + ", parameter " + name;
        // Types outside the categories FillEntry handles are refused.
        if (ParamCategoryOf(def->type) == CAT_NONE)
            Fail(where, what + ": scene files keep no values of its type");
        if (!IsTabType(def->type)) {
            // For a scalar point parameter, a three-number table is the value itself, so only a
            // table whose first entry is a table counts as a table. Example: [1,2,3] is a point,
            // while [[1,2,3]] fails as a table.
            bool table = v.is_array() && (ParamCategoryOf(def->type) != CAT_POINT ||
                                          (!v.empty() && v[0].is_array()));
            if (table) Fail(where, what + ": a table where a scalar belongs");
            FillEntry(item, pb, *def, 0, v, where, what);
            return;
        }
        if (!v.is_array()) Fail(where, what + ": a table belongs here, not " + TypeName(v));
        // Bounds the table's size before SetCount allocates entries.
        ReadArray(v, where, what);
        // The table gets exactly the file's length before filling, so entries 0 to size - 1 exist
        // below.
        pb->SetCount(def->id, static_cast<int>(v.size()));
        for (size_t e = 0; e < v.size(); ++e)
            FillEntry(item, pb, *def, static_cast<int>(e), v[e], Down(where, e),
                      what + "[" + std::to_string(e) + "]");
    }

    // An entry is either {"controller": id}, which is noted for later, or a plain value set now.
    // Reference-typed values are noted too.
    void FillEntry(Item& item, IParamBlock2* pb, const ParamDef& def, int e, const Json& v,
                   const std::string& where, const std::string& what) {
        ParamCategory kind = ParamCategoryOf(def.type);
        if (v.is_object()) {
            ReadObject(v, where, what, {"controller"});
            if (!v.contains("controller"))
                Fail(where, what + ": {\"controller\": id} belongs here");
            if (!IsAnimatableParam(def)) Fail(where, what + " cannot be animated");
            const std::string at = Down(where, "controller");
            // The controller is only noted here; Apply sets it once every item is made and
            // ordered.
            int target = Note(item, RefOp::CONTROLLER, pb, e, def.id, v["controller"], at);
            // Point parameters need a Point3 controller; all others need a float controller.
            SClass_ID want = kind == CAT_POINT ? CTRL_POINT3_CLASS_ID : CTRL_FLOAT_CLASS_ID;
            // A null controller gives -1 and fails: the object form must name a controller. A
            // plain value removes one instead.
            if (target < 0 || items[target].made->SuperClassID() != want)
                Fail(at, what + ": " +
                             (target < 0 ? std::string("no controller") : items[target].label) +
                             " cannot animate it");
            return;
        }
        // A plain value first removes any existing controller from the entry, so the value set
        // below is what the entry holds.
        if (IsAnimatableParam(def) && pb->GetController(def.id, e))
            pb->SetController(def.id, e, nullptr, FALSE);
        switch (kind) {
            case CAT_FLOAT:
                pb->SetValue(def.id, 0, ReadFloat(v, where, what), e);
                break;
            case CAT_INT:
                pb->SetValue(def.id, 0, ReadInt(v, where, what), e);
                break;
            case CAT_POINT:
                pb->SetValue(def.id, 0, ReadPoint(v, where, what), e);
                break;
            case CAT_STRING:
                pb->SetValue(def.id, 0, ReadString(v, where, what).c_str(), e);
                break;
            // Reference-typed parameters are noted, and their target is checked against the
            // parameter's base type; null gives -1 and needs no check.
            default: {
                int target = Note(item, RefOp::PARAM, pb, e, def.id, v, where);
                if (target < 0) break;
                const Item& t = items[target];
                SClass_ID sc = t.made->SuperClassID();
                ParamType2 base = BaseType(def.type);
                // Each clause only constrains its own base type, and other reference types accept
                // any target. Example: a TYPE_TEXMAP parameter given a material fails; a
                // TYPE_INODE one needs a node item.
                bool fits = (base != TYPE_MTL || sc == MATERIAL_CLASS_ID) &&
                            (base != TYPE_TEXMAP || sc == TEXMAP_CLASS_ID) &&
                            (base != TYPE_INODE || t.node);
                if (!fits)
                    Fail(where, what + ": " + t.label + " does not fit a parameter of type " +
                                    std::to_string(def.type));
            }
        }
    }

    // ------------------------------------------------------------ references

    // Notes a reference to the object or node id in v (null for none) and
    // answers its item, or -1.
    int Note(Item& item, RefOp::Kind kind, ReferenceMaker* maker, int index, ParamID param,
             const Json& v, const std::string& where) {
        // The op is noted even for null, with target -1, so that Apply clears the slot or
        // parameter.
        int target = -1;
        if (!v.is_null()) {
            long long id = 0;
            if (!GetInteger(v, 1, INT_MAX, id))
                Fail(where, item.label + ": an object id or null belongs here, not " + TypeName(v));
            auto it = byId.find(static_cast<int>(id));
            if (it == byId.end())
                Fail(where, item.label + ": there is no object or node " + std::to_string(id));
            target = static_cast<int>(it->second);
        }
        item.ops.push_back(RefOp{kind, maker, index, param, target, where});
        return target;
    }

    // Either every slot (a table, the writer's way, which may also give a
    // list its length) or some slots by number (the rest keep what the class
    // made them).
    void FillRefs(Item& item) {
        const std::string where = Down(item.where, "refs");
        const Json& refs = (*item.json)["refs"];
        ReferenceTarget* t = item.made;
        if (refs.is_object()) {
            for (auto it = refs.begin(); it != refs.end(); ++it) {
                const std::string at = Down(where, it.key());
                const std::string& key = it.key();
                // At most nine digits fit an int, so stoi cannot overflow. Any other key gets -1
                // and fails the range check.
                bool digits = !key.empty() && key.size() <= 9 &&
                              key.find_first_not_of("0123456789") == std::string::npos;
                int i = digits ? std::stoi(key) : -1;
                if (i < 0 || i >= t->NumRefs())
                    Fail(at, item.label + " has no reference \"" + key + "\" (it has " +
                                 std::to_string(t->NumRefs()) + ")");
                FillRef(item, i, it.value(), at);
            }
            return;
        }
        ReadArray(refs, where, item.label);
        int n = static_cast<int>(refs.size());
        // A differing count must be accepted by SetNumRefsForLoad and then reported by NumRefs.
        // Example: a table of 4 for an object with 3 references passes only if it grows to 4.
        if (n != t->NumRefs() && !(t->SetNumRefsForLoad(n) && t->NumRefs() == n))
            Fail(where, item.label + " has " + std::to_string(t->NumRefs()) + " references, not " +
                            std::to_string(n));
        // The host's diagnostics from changing the count fail the table before any slot is noted.
        CheckHost(where, item.label + ": its number of references cannot change");
        for (int i = 0; i < n; ++i)
            FillRef(item, i, refs[static_cast<size_t>(i)], Down(where, static_cast<size_t>(i)));
    }

    // Slot i of the item; slots that hold the object's own blocks say "block".
    void FillRef(Item& item, int i, const Json& r, const std::string& at) {
        // A slot holding one of the object's own parameter blocks must be written "block" and is
        // left as the class made it. Any other slot must not be "block" and is noted as a
        // reference.
        ReferenceTarget* t = item.made;
        ReferenceTarget* now = t->GetReference(i);
        bool block = false;
        // The loop stops early for an empty slot, so a null slot is never a block.
        for (int b = 0; b < t->NumParamBlocks() && now; ++b)
            block = block || t->GetParamBlock(b) == now;
        bool fileBlock = r.is_string() && r.get_ref<const std::string&>() == "block";
        if (block != fileBlock)
            Fail(at, item.label + ": reference " + std::to_string(i) +
                         (block ? " holds a parameter block (\"block\")"
                                : " is not a parameter block"));
        if (!block) Note(item, RefOp::SLOT, t, i, 0, r, at);
    }

    // Checks the top-level editor slots and render effects and records their items. Commit puts
    // them into the scene.
    void CheckSceneLists() {
        if (doc.contains("editorSlots")) {
            // At most NUM_MTL_SLOTS entries, since each position is one editor slot.
            const Json& slots =
                ReadArray(doc["editorSlots"], "/editorSlots", "the editor slots", NUM_MTL_SLOTS);
            for (size_t s = 0; s < slots.size(); ++s) {
                int target =
                    Target(slots[s], Down("/editorSlots", s), "editor slot " + std::to_string(s));
                // A null slot is kept as -1, so positions still match slot numbers.
                SClass_ID sc = target < 0 ? 0 : items[target].made->SuperClassID();
                if (target >= 0 && sc != MATERIAL_CLASS_ID && sc != TEXMAP_CLASS_ID)
                    Fail(Down("/editorSlots", s),
                         items[target].label + " is neither a material nor a map");
                editorSlots.push_back(target);
            }
        }
        if (doc.contains("renderEffects")) {
            const Json& effects =
                ReadArray(doc["renderEffects"], "/renderEffects", "the render effects");
            for (size_t e = 0; e < effects.size(); ++e) {
                int target = Target(effects[e], Down("/renderEffects", e),
                                    "render effect " + std::to_string(e));
                // Unlike editor slots, a render effect may not be null.
                if (target < 0 || items[target].made->SuperClassID() != RENDER_EFFECT_CLASS_ID)
                    Fail(Down("/renderEffects", e),
                         (target < 0 ? std::string("null") : items[target].label) +
                             " is not a render effect");
                renderEffects.push_back(target);
            }
        }
    }

    // Resolves an id like Note but records no op, since these targets are used only in Commit.
    int Target(const Json& v, const std::string& where, const std::string& what) {
        if (v.is_null()) return -1;
        long long id = 0;
        if (!GetInteger(v, 1, INT_MAX, id))
            Fail(where, what + ": an object id or null belongs here, not " + TypeName(v));
        auto it = byId.find(static_cast<int>(id));
        if (it == byId.end()) Fail(where, what + ": there is no object " + std::to_string(id));
        return static_cast<int>(it->second);
    }

    // Items in an order where every item comes after the items it references,
    // so that no reference is made before its target's own; a loop is an error.
    std::vector<size_t> ReferencesFirst() {
        // Iterative depth-first walk. OPEN marks items on the current path, and DONE marks items
        // already placed in order.
        enum { NEW, OPEN, DONE };
        std::vector<int> state(items.size(), NEW);
        std::vector<size_t> order;
        std::vector<std::pair<size_t, size_t>> stack;  // item, next op
        // Each item not yet reached starts a walk, so every item appears in the order once.
        for (size_t start = 0; start < items.size(); ++start) {
            if (state[start] != NEW) continue;
            stack.emplace_back(start, 0);
            state[start] = OPEN;
            while (!stack.empty()) {
                // i and next are read afresh from stack.back() each turn, because emplace_back
                // below may reallocate the stack.
                auto& [i, next] = stack.back();
                if (next == items[i].ops.size()) {
                    // Every target is DONE here, since an OPEN one would have failed, so its depth
                    // is final. Example: A references B and B references C; then C has depth 1, B
                    // has 2 and A has 3.
                    state[i] = DONE;
                    // Deleting an object deletes what only it holds, one
                    // level within the other: depth is bounded.
                    for (const RefOp& op : items[i].ops)
                        if (op.target >= 0)
                            items[i].depth = std::max(
                                items[i].depth, items[static_cast<size_t>(op.target)].depth + 1);
                    if (items[i].depth > MAX_NESTING)
                        Fail(items[i].where, items[i].label + ": references are nested more than " +
                                                 std::to_string(MAX_NESTING) + " deep");
                    // Post-order: an item is placed after all its targets.
                    order.push_back(i);
                    stack.pop_back();
                    continue;
                }
                const RefOp& op = items[i].ops[next++];
                if (op.target < 0) continue;
                size_t t = static_cast<size_t>(op.target);
                // An OPEN target is on the current path, so this reference closes a loop.
                if (state[t] == OPEN)
                    Fail(op.where,
                         items[i].label + ": the reference to " + items[t].label + " makes a loop");
                // DONE targets are already placed and are not walked again.
                if (state[t] == NEW) {
                    state[t] = OPEN;
                    stack.emplace_back(t, 0);
                }
            }
        }
        return order;
    }

    void Apply(Item& item, const RefOp& op) {
        ReferenceTarget* target =
            op.target < 0 ? nullptr : items[static_cast<size_t>(op.target)].made;
        switch (op.kind) {
            case RefOp::SLOT:
                // Each op is applied through its maker, which for PARAM and CONTROLLER is the
                // parameter block, not the object.
                op.maker->ReplaceReference(op.index, target);
                break;
            case RefOp::PARAM:
                static_cast<IParamBlock2*>(op.maker)->SetValue(op.param, 0, target, op.index);
                break;
            case RefOp::CONTROLLER:
                static_cast<IParamBlock2*>(op.maker)->SetController(
                    op.param, op.index, static_cast<Control*>(target), FALSE);
                break;
            case RefOp::NODE_OBJECT:
                static_cast<INode*>(op.maker)->SetObjectRef(target);
                break;
            case RefOp::NODE_MTL:
                static_cast<INode*>(op.maker)->SetMtl(static_cast<Mtl*>(target));
                break;
        }
        std::string what = item.label + ": ";
        if (target) what += items[static_cast<size_t>(op.target)].label;
        // Checked after every single reference, so the error names the exact slot or parameter the
        // host refused.
        CheckHost(op.where, what + (op.kind == RefOp::SLOT
                                        ? " does not fit reference " + std::to_string(op.index)
                                        : " was refused"));
    }

    // ---------------------------------------------------------------- commit

    void Commit() {
        // Runs once every check has passed, just before the old scene is touched.
        if (beforeReplacing) beforeReplacing();
        Interface* ip = GetCOREInterface();
        INode* root = ip->GetRootNode();
        // Children are deleted from the last, so the index stays valid as the count drops.
        while (root->NumberOfChildren() > 0)
            root->GetChildNode(root->NumberOfChildren() - 1)->DeleteThis();
        // Every editor slot and every effect is cleared before the file's are put in.
        for (int s = 0; s < NUM_MTL_SLOTS; ++s) ip->PutMtlToMtlEditor(nullptr, s);
        while (ip->NumEffects() > 0) ip->DeleteEffect(ip->NumEffects() - 1);

        // Only top-level file nodes go under the root; children were attached to their parents in
        // MakeNodes.
        for (Item& item : items)
            if (item.node && !static_cast<INode*>(item.made)->GetParentNode())
                root->AttachChild(static_cast<INode*>(item.made));
        // Slot s takes the item at position s, and null slots stay empty.
        for (size_t s = 0; s < editorSlots.size(); ++s)
            if (editorSlots[s] >= 0)
                ip->PutMtlToMtlEditor(
                    static_cast<MtlBase*>(items[static_cast<size_t>(editorSlots[s])].made),
                    static_cast<int>(s));
        for (int e : renderEffects)
            ip->AddEffect(static_cast<Effect*>(items[static_cast<size_t>(e)].made));
        // The time from the file, or 0 if none was given.
        ip->SetTime(time, FALSE);

        // Objects of the file that the scene does not use are not kept; one
        // that goes may leave others unused.
        for (bool again = true; again;) {
            // Repeats until a pass deletes nothing, since deleting one unused object may drop the
            // last dependent of another. Nodes are never deleted here.
            again = false;
            for (Item& item : items) {
                if (item.node || !StandIn::IsLive(item.made, item.serial) ||
                    item.made->IsDeleted() || item.made->HasDependents())
                    continue;
                item.made->DeleteThis();
                again = true;
            }
        }
    }

    // The host's diagnostics of a call made for the file are the file's fault.
    // What the host said goes into the message after what the reader knows.
    void CheckHost(const std::string& where, const std::string& message) {
        // All diagnostics are taken and cleared, but the message quotes only the first.
        if (StandIn::DiagnosticCount() == 0) return;
        std::vector<CStr> said = StandIn::TakeDiagnostics();
        Fail(where, message + " (the host: " + said.front().data() + ")");
    }

    // References, both owned by ReadSceneText, which outlives the reader.
    const Json& doc;
    const std::function<void()>& beforeReplacing;
    TimeValue time = 0;
    // Positions in items are the values kept in RefOp::target, byId, editorSlots and
    // renderEffects.
    std::vector<Item> items;
    std::map<int, size_t> byId;
    // editorSlots holds -1 for an empty slot; renderEffects never holds -1.
    std::vector<int> editorSlots, renderEffects;
};

// Builds the document as nlohmann's own parser does, refusing values nested
// deeper than the format has. A parser callback could bound the depth too,
// but after each object or table it scans the whole table around it, which
// makes a long table of objects take quadratic time.
class BoundedDomParser : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    // false keeps the base from throwing, so errors arrive through parse_error.
    explicit BoundedDomParser(Json& result) : Base(result, false) {}

    // The depth is counted before the base builds the value. Going past MAX_DEPTH stops the parse
    // with tooDeep set.
    bool start_object(size_t elements) { return Deeper() && Base::start_object(elements); }
    // The comma operator lowers the depth, then answers what the base answers.
    bool end_object() { return --depth, Base::end_object(); }
    bool start_array(size_t elements) { return Deeper() && Base::start_array(elements); }
    bool end_array() { return --depth, Base::end_array(); }
    // A syntax error, or a number too large for any type (which nlohmann
    // reports as out of range, not as a syntax error).
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& e) {
        // Only the position and the text are kept; Parse turns them into a line and column.
        errorAt = position;
        errorText = e.what();
        return false;
    }

    bool tooDeep = false;
    size_t errorAt = 0;
    std::string errorText;

private:
    bool Deeper() {
        // Example: with MAX_DEPTH 16, the 16th nested object or table is accepted and the 17th
        // stops the parse.
        if (++depth <= MAX_DEPTH) return true;
        tooDeep = true;
        return false;
    }
    int depth = 0;
};

// Parses text, bounded in size and depth; a syntax error carries its line
// and column.
Json Parse(const std::string& text) {
    // The size is checked before parsing, so an oversized text allocates no tree.
    if (text.size() > MAX_TEXT_BYTES)
        Fail("", "the scene is " + std::to_string(text.size()) + " bytes long, at most " +
                     std::to_string(MAX_TEXT_BYTES) + " are read");
    Json doc;
    BoundedDomParser sax(doc);
    if (Json::sax_parse(text, &sax)) return doc;
    // A depth stop also makes sax_parse answer false, but without error text, so it is tested
    // first.
    if (sax.tooDeep) Fail("", "values are nested more than " + std::to_string(MAX_DEPTH) + " deep");
    SceneFileError error;
    // errorAt counts the bytes read, so the offending byte is at errorAt - 1, clamped to the text.
    size_t at = std::min(sax.errorAt > 0 ? sax.errorAt - 1 : 0, text.size());
    error.line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < at; ++i)
        if (text[i] == '\n') ++error.line, lineStart = i + 1;
    error.column = static_cast<int>(at - lineStart) + 1;
    const std::string& what = sax.errorText;
    // Drops the library's prefix, which carries its own position, keeping the message from "syntax
    // error" or "number overflow" on.
    size_t syntax = what.find("syntax error");
    size_t number = what.find("number overflow");
    error.message = syntax != std::string::npos   ? what.substr(syntax)
                    : number != std::string::npos ? what.substr(number)
                                                  : what;
    throw ReadFailure{error};
}

}  // namespace

// Parses and reads the text into the live scene. It answers true on success; on failure it fills
// error and leaves the scene as it was.
bool ReadSceneText(const std::string& text, SceneFileError& error,
                   const std::function<void()>& beforeReplacing) {
    // Diagnostics raised before belong to the caller: they are set aside
    // and given back, so that the reader sees only its own.
    std::vector<CStr> before = StandIn::TakeDiagnostics();
    bool ok = false;
    {
        // The SuspendAll scope covers parsing, reading and discarding, and ends before the
        // caller's diagnostics are reported again.
        SuspendAll suspend(TRUE);
        try {
            // A parse failure reaches the outer catch, where nothing has been made yet, so there
            // is nothing to discard.
            Json doc = Parse(text);
            SceneReader reader(doc, beforeReplacing);
            try {
                reader.Read();
                ok = true;
            } catch (const ReadFailure& failure) {
                error = failure.error;
                // Deletes everything made so far, so the host is as before the call.
                reader.Discard();
            } catch (const Json::exception& e) {
                // Every value is checked before use; this is a last guard.
                error = SceneFileError{"", e.what(), 0, 0};
                // Errors from the JSON library are treated like reader failures: what was made is
                // deleted.
                reader.Discard();
            }
        } catch (const ReadFailure& failure) {
            error = failure.error;
        }
    }
    // The caller's own diagnostics are reported again on success and on failure, after the reader
    // has taken its own.
    for (const CStr& d : before) StandIn::Report("%s", d.data());
    return ok;
}

// Reads the whole file into memory after checking its size, then hands the text to ReadSceneText.
bool ReadSceneFile(const std::string& path, SceneFileError& error,
                   const std::function<void()>& beforeReplacing) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = SceneFileError{"", "cannot open " + path, 0, 0};
        return false;
    }
    // The size comes from seeking to the end and back, before any byte is read.
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // A negative tellg means the size is unknown. The bound is checked before the buffer is
    // allocated.
    if (size < 0 || static_cast<unsigned long long>(size) > MAX_TEXT_BYTES) {
        error = SceneFileError{"", path + " is not a scene file of a size the host reads", 0, 0};
        return false;
    }
    std::string text(static_cast<size_t>(size), '\0');
    // Binary mode keeps the bytes unchanged, so line breaks count as they are in the file for line
    // and column numbers.
    in.read(&text[0], size);
    if (!in) {
        error = SceneFileError{"", "cannot read " + path, 0, 0};
        return false;
    }
    return ReadSceneText(text, error, beforeReplacing);
}
