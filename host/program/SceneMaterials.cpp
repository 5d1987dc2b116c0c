/*
 * Walks the scene for materials: node materials depth-first, then the 24 editor slots, then
 * sub-materials, recording each material once with every place it was met. It also finds materials
 * by name and builds the class names shown in listings.
 */
#include "SceneMaterials.h"

#include <map>

#include "SceneFormat.h"
#include "Vrn2Mtl.h"
#include "Vrn3Mtl.h"

namespace {

// index maps a material to its position in result, so a material met again only gains a place.
class Collector {
public:
    std::vector<SceneMaterial> result;

    void Add(Mtl* m, const std::string& place, bool insideVarnel) {
        if (!m) return;
        auto it = index.find(m);
        if (it == index.end()) {
            it = index.emplace(m, result.size()).first;
            // A new entry starts with insideVarnel true and each place ANDs into it, so one place
            // outside a Varnel material makes it false for good.
            result.push_back(SceneMaterial{m, {}, true});
        }
        SceneMaterial& entry = result[it->second];
        entry.places.push_back(place);
        entry.insideVarnel = entry.insideVarnel && insideVarnel;
    }

    void Nodes(INode* node) {
        for (int i = 0; i < node->NumberOfChildren(); ++i) {
            INode* child = node->GetChildNode(i);
            // The root itself is never listed; each child is added before its own subtree.
            Add(child->GetMtl(), std::string("node ") + child->GetName(), false);
            Nodes(child);
        }
    }

    // Entries added meanwhile are walked too.
    void SubMaterials() {
        // Indexing by number lets Add append while the loop runs, so the sub-materials of appended
        // materials are walked too.
        for (size_t i = 0; i < result.size(); ++i) {
            Mtl* parent = result[i].mtl;
            bool varnel =
                parent->ClassID() == Vrn2Mtl::CLASS_ID || parent->ClassID() == Vrn3Mtl::CLASS_ID;
            // Being inside carries down: a sub-material of a material met only inside Varnel
            // counts as inside too.
            bool inside = varnel || result[i].insideVarnel;
            std::string parentName = parent->GetName().data();
            for (int j = 0; j < parent->NumSubMtls(); ++j)
                Add(parent->GetSubMtl(j), "sub-material " + std::to_string(j) + " of " + parentName,
                    inside);
        }
    }

private:
    std::map<Mtl*, size_t> index;
};

}  // namespace

std::vector<SceneMaterial> CollectSceneMaterials() {
    Interface* ip = GetCOREInterface();
    Collector c;
    c.Nodes(ip->GetRootNode());
    for (int slot = 0; slot < 24; ++slot) {
        MtlBase* m = ip->GetMtlSlot(slot);
        // Slots can hold other material-editor objects; only materials are taken.
        if (m && m->SuperClassID() == MATERIAL_CLASS_ID)
            c.Add(static_cast<Mtl*>(m), "editor slot " + std::to_string(slot), false);
    }
    c.SubMaterials();
    return c.result;
}

std::vector<Mtl*> FindMaterialsByName(const std::vector<SceneMaterial>& all,
                                      const std::string& name) {
    std::vector<Mtl*> found;
    for (const SceneMaterial& m : all)
        if (name == m.mtl->GetName().data()) found.push_back(m.mtl);
    return found;
}

std::string ClassNameOf(ReferenceTarget* t) {
    // Tries the registered class name first, then the host's own class table, then the object's
    // own name.
    if (ClassDesc* cd = SceneFormat::FindClassDesc(t->SuperClassID(), t->ClassID()))
        return cd->ClassName();
    if (const SceneFormat::HostClass* hc =
            SceneFormat::FindHostClass(t->SuperClassID(), t->ClassID()))
        return hc->name;
    CStr s;
    t->GetClassName(s);
    return s.data();
}

std::string MaterialClassText(Mtl* m) {
    std::string cls = ClassNameOf(m);
    if (auto* std2 = dynamic_cast<StdMat2*>(m))
        if (Shader* shader = std2->GetShader()) cls += " (" + ClassNameOf(shader) + ")";
    return cls;
}

std::string PlacesText(const SceneMaterial& m) {
    std::string s;
    for (const std::string& p : m.places) s += (s.empty() ? "" : ", ") + p;
    return s;
}
