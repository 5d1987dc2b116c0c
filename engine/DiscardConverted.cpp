#include "DiscardConverted.h"

#include <vector>

#include "ConversionRegistry.h"
#include "Reference.h"
#include "SdkAdapter.h"

namespace {

bool AllDependentsIn(ReferenceTarget* t, const std::unordered_set<ReferenceMaker*>& doomed) {
    Tab<ReferenceMaker*> deps;
    CollectDependents(t, deps);
    for (int i = 0; i < deps.Count(); ++i)
        if (!doomed.count(deps[i])) return false;
    return true;
}

// The objects of objects that nothing references, each once.
std::vector<ReferenceTarget*> Roots(const RefTargetTab& objects) {
    const std::unordered_set<ReferenceMaker*> none;
    std::unordered_set<ReferenceMaker*> seen;
    std::vector<ReferenceTarget*> roots;
    for (int i = 0; i < objects.Count(); ++i) {
        ReferenceTarget* o = objects[i];
        if (!o || !seen.insert(o).second || !AllDependentsIn(o, none)) continue;
        roots.push_back(o);
    }
    return roots;
}

}  // namespace

std::unordered_set<ReferenceMaker*> CollectDoomed(const RefTargetTab& objects) {
    std::vector<ReferenceTarget*> todo = Roots(objects);
    std::unordered_set<ReferenceMaker*> doomed(todo.begin(), todo.end());
    // Deleting an object lets go of its references; a target goes with it
    // once every maker that references it goes. Each object's targets are
    // looked at after the object joins, so a target shared by several doomed
    // makers is found when the last of them joins.
    while (!todo.empty()) {
        ReferenceTarget* d = todo.back();
        todo.pop_back();
        for (int r = 0; r < d->NumRefs(); ++r) {
            ReferenceTarget* t = d->GetReference(r);
            if (!t || doomed.count(t) || !AllDependentsIn(t, doomed)) continue;
            doomed.insert(t);
            todo.push_back(t);
        }
    }
    return doomed;
}

void DiscardConverted(const RefTargetTab& objects, ConversionRegistry* registry) {
    if (registry)
        for (ReferenceMaker* d : CollectDoomed(objects))
            registry->Withdraw(static_cast<ReferenceTarget*>(d));
    // No root references another (roots have no dependents), so deleting one
    // never deletes another root.
    for (ReferenceTarget* o : Roots(objects)) o->DeleteThis();
}
