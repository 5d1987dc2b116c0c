// Writing a scene: every object reachable from the node tree, the editor
// slots and the render effects gets a number, in the order it is first met
// (nodes first, in tree order; then objects breadth first, slot by slot), so
// the same scene always gives the same numbers and the same text.

#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "KeyframeControl.h"
#include "SceneFile.h"
#include "SceneFormat.h"

using namespace SceneFormat;

namespace {

struct WriteFailure {
    SceneFileError error;
};

[[noreturn]] void Fail(const std::string& message) { throw WriteFailure{{"", message, 0, 0}}; }

std::string Describe(ReferenceTarget* t) {
    CStr cls;
    t->GetClassName(cls);
    return std::string(cls.data()) + " (" + Hex(t->ClassID().PartA()) + ", " +
           Hex(t->ClassID().PartB()) + ")";
}

bool IsOwnBlock(ReferenceTarget* owner, ReferenceTarget* t) {
    if (!t || t->SuperClassID() != PARAMETER_BLOCK2_CLASS_ID) return false;
    for (int b = 0; b < owner->NumParamBlocks(); ++b)
        if (owner->GetParamBlock(b) == t) return true;
    return false;
}

class SceneWriter {
public:
    Json Write() {
        Interface* ip = GetCOREInterface();
        CollectNodes(ip->GetRootNode());
        for (INode* node : nodes) {
            Meet(node->GetObjectRef());
            Meet(node->GetMtl());
        }
        for (int s = 0; s < NUM_MTL_SLOTS; ++s) Meet(ip->GetMtlSlot(s));
        for (int e = 0; e < ip->NumEffects(); ++e) Meet(ip->GetEffect(e));
        for (size_t next = 0; next < objects.size(); ++next) MeetReferencesOf(objects[next]);

        Json doc = Json::object();
        doc["format"] = FORMAT_NAME;
        doc["version"] = FORMAT_VERSION;
        doc["time"] = ip->GetTime();
        Json jnodes = Json::array();
        for (INode* node : nodes) jnodes.push_back(NodeJson(node));
        doc["nodes"] = std::move(jnodes);
        Json slots = Json::array();
        for (int s = 0; s < NUM_MTL_SLOTS; ++s) slots.push_back(Ref(ip->GetMtlSlot(s)));
        doc["editorSlots"] = std::move(slots);
        Json effects = Json::array();
        for (int e = 0; e < ip->NumEffects(); ++e) effects.push_back(Ref(ip->GetEffect(e)));
        doc["renderEffects"] = std::move(effects);
        Json jobjects = Json::array();
        for (ReferenceTarget* t : objects) jobjects.push_back(ObjectJson(t));
        doc["objects"] = std::move(jobjects);
        return doc;
    }

private:
    // Nodes of the tree under root, parents before children.
    void CollectNodes(INode* root) {
        std::vector<INode*> todo;
        for (int c = root->NumberOfChildren() - 1; c >= 0; --c)
            todo.push_back(root->GetChildNode(c));
        while (!todo.empty()) {
            INode* node = todo.back();
            todo.pop_back();
            ids[node] = static_cast<int>(ids.size()) + 1;
            nodes.push_back(node);
            for (int c = node->NumberOfChildren() - 1; c >= 0; --c)
                todo.push_back(node->GetChildNode(c));
        }
    }

    void Meet(ReferenceTarget* t) {
        if (!t || ids.count(t)) return;
        if (t->SuperClassID() == BASENODE_CLASS_ID)
            Fail("a node outside the scene tree is referenced");
        if (t->SuperClassID() == PARAMETER_BLOCK2_CLASS_ID)
            Fail("a parameter block of another object is referenced");
        ids[t] = static_cast<int>(ids.size()) + 1;
        objects.push_back(t);
    }

    void MeetReferencesOf(ReferenceTarget* t) {
        for (int i = 0; i < t->NumRefs(); ++i) {
            ReferenceTarget* r = t->GetReference(i);
            if (!IsOwnBlock(t, r)) {
                if (r && r->SuperClassID() == PARAMETER_BLOCK2_CLASS_ID)
                    Fail(Describe(t) + " references a parameter block of another object");
                Meet(r);
                continue;
            }
            for (int k = 0; k < r->NumRefs(); ++k) Meet(r->GetReference(k));
        }
    }

    Json Ref(ReferenceTarget* t) { return t ? Json(ids.at(t)) : Json(nullptr); }

    Json NodeJson(INode* node) {
        Json j = Json::object();
        j["id"] = ids.at(node);
        j["name"] = node->GetName();
        INode* parent = node->GetParentNode();
        j["parent"] = parent && !parent->IsRootNode() ? Ref(parent) : Json(nullptr);
        j["object"] = Ref(node->GetObjectRef());
        j["material"] = Ref(node->GetMtl());
        return j;
    }

    Json ObjectJson(ReferenceTarget* t) {
        Json j = Json::object();
        j["id"] = ids.at(t);
        SClass_ID super = t->SuperClassID();
        if (ClassDesc* cd = FindClassDesc(super, t->ClassID()))
            j["class"] = cd->ClassName();
        else if (const HostClass* hc = FindHostClass(super, t->ClassID()))
            j["class"] = hc->name;
        else
            Fail(Describe(t) + " is of a class that the host does not know");
        j["classID"] = Json::array({Hex(t->ClassID().PartA()), Hex(t->ClassID().PartB())});
        j["superClassID"] = Hex(super);

        if (MtlBase* mb = dynamic_cast<MtlBase*>(t)) {
            j["name"] = mb->GetName().data();
            if (mb->MtlFlags() != 0) j["mtlFlags"] = mb->MtlFlags();
        }
        if (Effect* effect = dynamic_cast<Effect*>(t)) {
            j["name"] = effect->GetName().data();
            j["active"] = !effect->TestAFlag(A_DISABLED);
        }
        if (StdMat2* std = dynamic_cast<StdMat2*>(t)) j["standard"] = StandardJson(std);
        if (t->SuperClassID() == UVGEN_CLASS_ID && t->ClassID() == UVGen::CLASS_ID) {
            UVGen* uv = static_cast<UVGen*>(t);
            j["uvgen"] = {{"uOffset", FloatValue(uv->GetUOffs(0))},
                          {"vOffset", FloatValue(uv->GetVOffs(0))},
                          {"uTiling", FloatValue(uv->GetUScl(0))},
                          {"vTiling", FloatValue(uv->GetVScl(0))}};
        }
        if (super == REF_MAKER_CLASS_ID && t->ClassID() == CurveControl::CLASS_ID) {
            CurveControl* curve = static_cast<CurveControl*>(t);
            Json points = Json::array();
            for (int p = 0; p < curve->GetNumPoints(); ++p)
                points.push_back(PointValue(curve->GetPoint(p)));
            j["curvePoints"] = std::move(points);
        }
        if (KeyframeFloatControl* c = AsFloatKeyframe(t)) ControllerJson(c, j);
        if (KeyframePoint3Control* c = AsPoint3Keyframe(t)) ControllerJson(c, j);

        if (t->NumParamBlocks() > 0) {
            Json blocks = Json::array();
            for (int b = 0; b < t->NumParamBlocks(); ++b)
                if (IParamBlock2* pb = t->GetParamBlock(b)) blocks.push_back(BlockJson(pb));
            j["blocks"] = std::move(blocks);
        }
        if (t->NumRefs() > 0) {
            Json refs = Json::array();
            for (int i = 0; i < t->NumRefs(); ++i) {
                ReferenceTarget* r = t->GetReference(i);
                refs.push_back(IsOwnBlock(t, r) ? Json("block") : Ref(r));
            }
            j["refs"] = std::move(refs);
        }
        return j;
    }

    static Json StandardJson(StdMat2* m) {
        Json j = Json::object();
        j["soften"] = m->GetSoften();
        j["faceMap"] = m->GetFaceMap();
        j["twoSided"] = m->GetTwoSided();
        j["wire"] = m->GetWire();
        j["wireUnits"] = m->GetWireUnits();
        j["falloffOut"] = m->GetFalloffOut();
        j["transparencyType"] = m->GetTransparencyType();
        j["faceted"] = m->IsFaceted();
        j["selfIllumColorOn"] = m->GetSelfIllumColorOn();
        j["selfIllum"] = FloatValue(m->GetSelfIllum(0));
        j["selfIllumColor"] = PointValue(m->GetSelfIllumColor(0));
        j["opacity"] = FloatValue(m->GetOpacity(0));
        j["opacFalloff"] = FloatValue(m->GetOpacFalloff(0));
        j["wireSize"] = FloatValue(m->GetWireSize(0));
        j["ior"] = FloatValue(m->GetIOR(0));
        Json enabled = Json::array(), amounts = Json::array();
        for (int c = 0; c < m->NumSubTexmaps(); ++c) {
            enabled.push_back(m->MapEnabled(c));
            amounts.push_back(FloatValue(m->GetTexmapAmt(c, 0)));
        }
        j["mapEnabled"] = std::move(enabled);
        j["mapAmount"] = std::move(amounts);
        return j;
    }

    static Json Value(float v) { return FloatValue(v); }
    static Json Value(const Point3& v) { return PointValue(v); }

    template <class V>
    static void ControllerJson(KeyframeControl<V>* c, Json& j) {
        if (c->GetNumKeys() == 0) {
            V v = V();
            Interval valid = FOREVER;
            c->GetValue(0, &v, valid);
            j["value"] = Value(v);
            return;
        }
        Json keys = Json::array();
        for (int k = 0; k < c->GetNumKeys(); ++k) {
            TimeValue time = c->GetKeyTime(k);
            V v = V();
            c->KeyValue(time, v);
            keys.push_back(Json::array({time, Value(v)}));
        }
        j["keys"] = std::move(keys);
    }

    Json BlockJson(IParamBlock2* pb) {
        Json params = Json::object();
        ParamBlockDesc2* desc = pb->GetDesc();
        for (int p = 0; p < desc->Count(); ++p) {
            const ParamDef& def = desc->ParamDefAt(p);
            if (ParamCategoryOf(def.type) == CAT_NONE)
                Fail(std::string("parameter ") + def.name.data() + " of block " +
                     desc->int_name.data() + " has a type that scene files do not keep");
            if (!IsTabType(def.type)) {
                params[def.name.data()] = EntryJson(pb, def, 0);
                continue;
            }
            Json table = Json::array();
            for (int e = 0; e < pb->Count(def.id); ++e) table.push_back(EntryJson(pb, def, e));
            params[def.name.data()] = std::move(table);
        }
        Json j = Json::object();
        j["id"] = pb->ID();
        j["name"] = desc->int_name.data();
        j["params"] = std::move(params);
        return j;
    }

    Json EntryJson(IParamBlock2* pb, const ParamDef& def, int e) {
        if (IsAnimatableParam(def))
            if (Control* c = pb->GetController(def.id, e)) return Json{{"controller", Ref(c)}};
        switch (ParamCategoryOf(def.type)) {
            case CAT_FLOAT:
                return FloatValue(pb->GetFloat(def.id, 0, e));
            case CAT_INT:
                return pb->GetInt(def.id, 0, e);
            case CAT_POINT:
                return PointValue(pb->GetPoint3(def.id, 0, e));
            case CAT_STRING:
                return pb->GetStr(def.id, 0, e);
            default:
                return Ref(pb->GetReferenceTarget(def.id, 0, e));
        }
    }

    std::map<ReferenceTarget*, int> ids;
    std::vector<INode*> nodes;
    std::vector<ReferenceTarget*> objects;
};

}  // namespace

bool WriteSceneText(std::string& text, SceneFileError& error) {
    try {
        text = SceneWriter().Write().dump(2) + "\n";
        return true;
    } catch (const WriteFailure& failure) {
        error = failure.error;
    } catch (const Json::exception& e) {
        // Names and strings that are not UTF-8 cannot be written as JSON.
        error = SceneFileError{"", e.what(), 0, 0};
    }
    return false;
}

bool WriteSceneFile(const std::string& path, SceneFileError& error) {
    std::string text;
    if (!WriteSceneText(text, error)) return false;
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            error = SceneFileError{"", "cannot write " + temporary, 0, 0};
            return false;
        }
    }
#if defined(_WIN32)
    // rename does not replace an existing file on Windows.
    if (!MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
#else
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
#endif
        std::remove(temporary.c_str());
        error = SceneFileError{"", "cannot replace " + path, 0, 0};
        return false;
    }
    return true;
}
