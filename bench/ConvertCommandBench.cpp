// The convert command end to end on generated scenes: conversion alone, the
// whole command (conversion and replacement), and undoing and redoing it,
// each size a benchmark of its own so that ratios come out of one run.
//
// Scenes:
// - Standard/N: N Standard materials, one node each; the first twelve also in
//   editor slots, every fourth also a sub-material of a multi-material on a
//   node of its own. All N are targets.
// - Vrn2/N: the same with Varnel 2 materials whose strokes come from a pool
//   of 16 shared strokes.
// - SharedMtl/N: one Standard material on N nodes.
// - MultiTargets/K: one multi-material on a node, its K sub-materials all
//   Standard materials and all targets.
//
// The command, undo and redo benchmarks of one scene run in that order and
// pass the scene on; a benchmark that finds another scene builds its own
// (outside the timing). "peak_bytes_per_target" is the heap peak of the timed
// part above what was in use before it, per target.
#include <benchmark/benchmark.h>

#include <vector>

#include "ConversionRegistry.h"
#include "ConvertMaterial.h"
#include "ConvertMtlListCore.h"
#include "MaxSdk.h"
#include "MultiMtl.h"
#include "OutsideClasses.h"
#include "PeakMemory.h"
#include "StandIn.h"
#include "StdMtl.h"
#include "Vrn2Mtl.h"
#include "Vrn2Stroke.h"

namespace {

enum class Shape { Standard, Vrn2, SharedMtl, MultiTargets };
enum class Phase { Built, Converted, Undone, Redone };

const ConvertOptionFlags DEFAULT_FLAGS = 0x10108C01;

template <class T>
T* Create(SClass_ID super) {
    Animatable* a = GetCOREInterface()->CreateInstance(super, T::CLASS_ID);
    return static_cast<T*>(static_cast<ReferenceTarget*>(a));
}

INode* NodeOf(Mtl* m) {
    INode* node = GetCOREInterface()->CreateObjectNode(nullptr);
    node->SetMtl(m);
    return node;
}

// The scene that the benchmarks pass on, and where it stands.
struct Bench {
    Shape shape = Shape::Standard;
    int size = -1;
    Phase phase = Phase::Built;
    MtlConvList list;
    std::vector<Mtl*> targets;
};
Bench bench;

Mtl* MakeTarget(Shape shape, int i, const std::vector<Vrn2Stroke*>& pool) {
    if (shape != Shape::Vrn2) {
        StdMtl* m = Create<StdMtl>(MATERIAL_CLASS_ID);
        m->SetName("Standard");
        return m;
    }
    Vrn2Mtl* m = Create<Vrn2Mtl>(MATERIAL_CLASS_ID);
    m->SetName("Varnel 2");
    for (int z = 0; z < Vrn2Mtl::NUM_ZONES; ++z)
        m->ReplaceReference(Vrn2Mtl::StrokeRef(z, 0),
                            pool[static_cast<size_t>((i + z * 5) % pool.size())]);
    return m;
}

void Build(Shape shape, int size) {
    bench.list.clear();
    bench.targets.clear();
    StandIn::ResetHost();
    RegisterHostMaterials();
    RegisterShaders();
    RegisterVarnel3Classes();
    RegisterVarnel2Classes();
    std::vector<Vrn2Stroke*> pool;
    if (shape == Shape::Vrn2)
        for (int i = 0; i < 16; ++i) pool.push_back(Create<Vrn2Stroke>(TEXMAP_CLASS_ID));

    Interface* ip = GetCOREInterface();
    switch (shape) {
        case Shape::Standard:
        case Shape::Vrn2:
            for (int i = 0; i < size; ++i) {
                Mtl* m = MakeTarget(shape, i, pool);
                NodeOf(m);
                if (i < 12) ip->PutMtlToMtlEditor(m, i);
                if (i % 4 == 0) {
                    MultiMtl* multi = Create<MultiMtl>(MATERIAL_CLASS_ID);
                    multi->SetSubMtl(1, m);
                    NodeOf(multi);
                }
                bench.targets.push_back(m);
            }
            break;
        case Shape::SharedMtl: {
            Mtl* m = MakeTarget(shape, 0, pool);
            for (int i = 0; i < size; ++i) NodeOf(m);
            bench.targets.push_back(m);
            break;
        }
        case Shape::MultiTargets: {
            MultiMtl* multi = Create<MultiMtl>(MATERIAL_CLASS_ID);
            multi->SetNumSubMtls(size);
            for (int i = 0; i < size; ++i) {
                Mtl* m = MakeTarget(shape, i, pool);
                multi->SetSubMtl(i, m);
                bench.targets.push_back(m);
            }
            NodeOf(multi);
            break;
        }
    }
    for (Mtl* m : bench.targets) bench.list.push_back(MtlConvData(m));
    bench.shape = shape;
    bench.size = size;
    bench.phase = Phase::Built;
}

void Command() {
    ConvertMtlListSettings settings;
    settings.flags = DEFAULT_FLAGS;
    settings.undoName = "Varnel 3 Convert";
    HostProgressBar progress("Varnel 3 Material Converter");
    ConvertMtlListCore(&bench.list, settings, progress);
    bench.phase = Phase::Converted;
}

void Undo() {
    theHold.Undo();
    bench.phase = Phase::Undone;
}

void Redo() {
    theHold.Redo();
    bench.phase = Phase::Redone;
}

void Finish(benchmark::State& state, int targets) {
    state.counters["peak_bytes_per_target"] =
        static_cast<double>(PeakMemory::PeakSinceReset()) / targets;
    state.SetItemsProcessed(state.iterations() * targets);
}

// The dispatch alone, as the command calls it, for every target.
void BM_Convert(benchmark::State& state, Shape shape) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Build(shape, size);
        ConversionRegistry registry;
        PeakMemory::Reset();
        state.ResumeTiming();
        SuspendAll suspend(TRUE);
        for (Mtl* m : bench.targets)
            benchmark::DoNotOptimize(ConvertMaterial(m, DEFAULT_FLAGS, nullptr, &registry));
    }
    Finish(state, static_cast<int>(bench.targets.size()));
    // What the dispatch made is not in the scene: the next scene starts afresh.
    bench.size = -1;
}

void BM_Command(benchmark::State& state, Shape shape) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Build(shape, size);
        PeakMemory::Reset();
        state.ResumeTiming();
        Command();
    }
    Finish(state, static_cast<int>(bench.targets.size()));
}

void BM_Undo(benchmark::State& state, Shape shape) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bool ready = bench.shape == shape && bench.size == size &&
                     (bench.phase == Phase::Converted || bench.phase == Phase::Redone);
        if (!ready) {
            Build(shape, size);
            Command();
        }
        PeakMemory::Reset();
        state.ResumeTiming();
        Undo();
    }
    Finish(state, static_cast<int>(bench.targets.size()));
}

void BM_Redo(benchmark::State& state, Shape shape) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bool ready = bench.shape == shape && bench.size == size && bench.phase == Phase::Undone;
        if (!ready) {
            Build(shape, size);
            Command();
            Undo();
        }
        PeakMemory::Reset();
        state.ResumeTiming();
        Redo();
    }
    Finish(state, static_cast<int>(bench.targets.size()));
}

void Sizes(benchmark::internal::Benchmark* b, std::vector<int64_t> sizes) {
    for (int64_t n : sizes) b->Arg(n);
    b->Iterations(1)->Unit(benchmark::kMillisecond);
}

void Register(const char* name, Shape shape, std::vector<int64_t> sizes, bool convertAlone) {
    std::string base(name);
    // One size after the other, command before its undo and redo.
    for (int64_t n : sizes) {
        if (convertAlone)
            Sizes(benchmark::RegisterBenchmark((base + "Convert").c_str(), BM_Convert, shape), {n});
        Sizes(benchmark::RegisterBenchmark((base + "Command").c_str(), BM_Command, shape), {n});
        Sizes(benchmark::RegisterBenchmark((base + "Undo").c_str(), BM_Undo, shape), {n});
        Sizes(benchmark::RegisterBenchmark((base + "Redo").c_str(), BM_Redo, shape), {n});
    }
}

}  // namespace

int main(int argc, char** argv) {
    Register("Standard", Shape::Standard, {2000, 20000, 200000}, true);
    Register("Vrn2", Shape::Vrn2, {2000, 20000, 200000}, true);
    Register("SharedMtl", Shape::SharedMtl, {2000, 20000}, false);
    Register("MultiTargets", Shape::MultiTargets, {200, 2000}, false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StandIn::ResetHost();
    return 0;
}
