// The selection dialog's model on a production-sized scene: gathering the
// scene and the editor, the display filter and both sort orders.
#include <benchmark/benchmark.h>

#include "BigMtlScene.h"
#include "MaxSdk.h"
#include "OutsideClasses.h"
#include "SelectMaterialModel.h"
#include "StandIn.h"

namespace {

// Offers the Standard materials, shows the occurrences reached from the scene:
// the work the converter's Add dialog gives the model.
class SceneCallback : public SelectMaterialDialogCallback {
public:
    int AcceptSubMtl(Mtl* parent, Mtl* sub, int index) override {
        (void)parent;
        (void)index;
        return Accept(sub);
    }
    int AcceptMtlEditorMtl(Mtl* mtl, int slot) override {
        (void)slot;
        return Accept(mtl);
    }
    int AcceptNodeMtl(INode* node, Mtl* mtl) override {
        (void)node;
        return Accept(mtl);
    }
    int IsItemShown(Mtl* parent, Mtl* mtl, BitArray& flags) override {
        return (flags[0] && model->IsInScene(parent, mtl)) ||
               (flags[1] && model->IsInMtlEditor(parent, mtl));
    }
    SelectMaterialModel* model = nullptr;

private:
    static int Accept(Mtl* m) {
        return m->ClassID() == Class_ID(2, 0) ? SELECT_ACCEPT : SELECT_HIDE;
    }
};

class Model : public SelectMaterialModel {
public:
    using SelectMaterialModel::SelectMaterialModel;
    void Show(int flat, int byType) {
        flatList = flat;
        sortByType = byType;
        displayFlags.SetAll();
    }
};

// range(0): 1 for the flat list, 0 for the subtree display.
void BM_OpenSelectDialogModel(benchmark::State& state) {
    StandIn::ResetHost();
    RegisterHostMaterials();
    BigMtlScene scene = BuildBigMtlScene();
    for (auto _ : state) {
        SceneCallback cb;
        Model model(&cb);
        cb.model = &model;
        model.AddSceneMaterials();
        model.AddMtlEditorMaterials();
        model.Show(static_cast<int>(state.range(0)), 0);
        model.UpdateVisibility();
        model.SortItems();
        benchmark::DoNotOptimize(model.Items().Count());
    }
    state.counters["materials"] = scene.materials;
    state.counters["nodes"] = scene.nodes;
    StandIn::ResetHost();
}
BENCHMARK(BM_OpenSelectDialogModel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Switching between the orders and modes with the dialog open.
void BM_ResortSelectDialogModel(benchmark::State& state) {
    StandIn::ResetHost();
    RegisterHostMaterials();
    BuildBigMtlScene();
    SceneCallback cb;
    Model model(&cb);
    cb.model = &model;
    model.AddSceneMaterials();
    model.AddMtlEditorMaterials();
    int round = 0;
    for (auto _ : state) {
        model.Show(round & 1, (round >> 1) & 1);
        model.UpdateVisibility();
        model.SortItems();
        ++round;
    }
}
BENCHMARK(BM_ResortSelectDialogModel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
