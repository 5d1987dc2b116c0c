// The line converter's command on E Varnel 2 line effects (one line set
// each), with the converted effects deleted: the command, undo and redo, each
// size a benchmark of its own. "peak_bytes_per_effect" is the heap peak of
// the timed part above what was in use before it, per effect.
#include <benchmark/benchmark.h>

#include "LineCommand.h"
#include "MaxSdk.h"
#include "OutsideClasses.h"
#include "PeakMemory.h"
#include "StandIn.h"
#include "Vrn2LineEffect.h"

namespace {

template <class T>
T* Create() {
    Animatable* a = GetCOREInterface()->CreateInstance(RENDER_EFFECT_CLASS_ID, T::CLASS_ID);
    return static_cast<T*>(static_cast<ReferenceTarget*>(a));
}

void Build(int effects) {
    StandIn::ResetHost();
    RegisterHostMaterials();
    RegisterVarnel3Classes();
    RegisterVarnel2Classes();
    Interface* ip = GetCOREInterface();
    for (int i = 0; i < effects; ++i) {
        Vrn2LineEffect* e = Create<Vrn2LineEffect>();
        e->SetName("Varnel 2 Line");
        e->AddLineSet(Create<Vrn2LineSet>());
        ip->AddEffect(e);
    }
}

void Command() {
    LineCommandSettings settings;
    settings.deleteConverted = true;
    settings.undoName = "Varnel 3 Convert";
    ConvertLineEffects(settings);
}

enum class Step { Command, Undo, Redo };

void BM_Line(benchmark::State& state, Step step) {
    const int effects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Build(effects);
        if (step != Step::Command) Command();
        if (step == Step::Redo) theHold.Undo();
        PeakMemory::Reset();
        state.ResumeTiming();
        switch (step) {
            case Step::Command:
                Command();
                break;
            case Step::Undo:
                theHold.Undo();
                break;
            case Step::Redo:
                theHold.Redo();
                break;
        }
    }
    state.counters["peak_bytes_per_effect"] =
        static_cast<double>(PeakMemory::PeakSinceReset()) / effects;
    state.SetItemsProcessed(state.iterations() * effects);
}

void Register(const char* name, Step step) {
    benchmark::RegisterBenchmark(name, BM_Line, step)
        ->Arg(200)
        ->Arg(2000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    Register("LineCommand", Step::Command);
    Register("LineUndo", Step::Undo);
    Register("LineRedo", Step::Redo);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StandIn::ResetHost();
    return 0;
}
