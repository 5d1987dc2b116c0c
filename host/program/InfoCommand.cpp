// "info": what a scene holds, as the host sees it once its plug-ins are loaded.
#include <cstdio>
#include <map>
#include <set>

#include "Commands.h"
#include "SceneMaterials.h"
#include "TextTable.h"

namespace {

// Every object the scene holds, by class: through the references of the
// nodes, the editor slots and the render effects.
std::map<std::string, int> CountClasses() {
    Interface* ip = GetCOREInterface();
    std::vector<ReferenceMaker*> todo;
    std::vector<INode*> nodes{ip->GetRootNode()};
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (int c = 0; c < nodes[i]->NumberOfChildren(); ++c)
            nodes.push_back(nodes[i]->GetChildNode(c));
        if (i > 0) todo.push_back(nodes[i]);
    }
    for (int slot = 0; slot < 24; ++slot)
        if (MtlBase* m = ip->GetMtlSlot(slot)) todo.push_back(m);
    for (int i = 0; i < ip->NumEffects(); ++i)
        if (Effect* e = ip->GetEffect(i)) todo.push_back(e);

    std::set<ReferenceMaker*> seen;
    std::map<std::string, int> counts;
    while (!todo.empty()) {
        ReferenceMaker* m = todo.back();
        todo.pop_back();
        if (!seen.insert(m).second) continue;
        auto* t = dynamic_cast<ReferenceTarget*>(m);
        // Nodes and the objects' own parameter blocks are not classes of a module.
        if (t && t->SuperClassID() != BASENODE_CLASS_ID &&
            t->SuperClassID() != PARAMETER_BLOCK2_CLASS_ID)
            ++counts[ClassNameOf(t)];
        for (int r = 0; r < m->NumRefs(); ++r)
            if (ReferenceTarget* target = m->GetReference(r)) todo.push_back(target);
    }
    return counts;
}

}  // namespace

int RunInfo(const std::string& scene) {
    if (!ReadScene(scene)) return EXIT_FAILED;
    std::vector<SceneMaterial> materials = CollectSceneMaterials();
    TextRows rows;
    for (const SceneMaterial& m : materials)
        rows.push_back({m.mtl->GetName().data(), MaterialClassText(m.mtl), PlacesText(m)});
    std::printf("Materials (%d):\n%s", static_cast<int>(materials.size()),
                FormatTable(rows, false, 2).c_str());

    std::map<std::string, int> classes = CountClasses();
    rows.clear();
    for (const auto& c : classes) rows.push_back({c.first, std::to_string(c.second)});
    std::printf("Classes (%d):\n%s", static_cast<int>(classes.size()),
                FormatTable(rows, false, 2).c_str());

    Interface* ip = GetCOREInterface();
    rows.clear();
    for (int i = 0; i < ip->NumEffects(); ++i) {
        Effect* e = ip->GetEffect(i);
        rows.push_back(
            {e->GetName().data(), ClassNameOf(e), e->Active(ip->GetTime()) ? "on" : "off"});
    }
    std::printf("Render effects (%d):\n%s", ip->NumEffects(), FormatTable(rows, false, 2).c_str());
    return FinishAndWrite(std::string());
}
