#include "RoundTrip.h"

#include <random>
#include <sstream>
#include <vector>

#include "ConvertMtlListCore.h"
#include "CoreInterface.h"
#include "Hold.h"
#include "LineCommand.h"
#include "RandomScene.h"
#include "ReferenceHolder.h"
#include "SceneBuilder.h"
#include "SceneSnapshot.h"
#include "StandIn.h"

namespace {

// The user stops the run when it asks before entry number stopAt (counted
// from 1); never for 0.
class CancelAfter : public ConvertProgress {
public:
    explicit CancelAfter(int stopAt) : stopAt(stopAt) {}
    bool Cancelled() override { return stopAt > 0 && ++asked >= stopAt; }

private:
    int stopAt;
    int asked = 0;
};

class Trip {
public:
    explicit Trip(uint32_t seed) : seed(seed), rng(seed) {}

    RoundTripResult Run() {
        StandIn::ResetHost();
        StandIn::TakeDiagnostics();
        Scene::RegisterAllClasses();
        scene = BuildRandomScene(rng);
        if (Chance(0.2)) GetCOREInterface()->SetTime(4800);
        Check("building the scene");

        // Now and then the same command again on the same scene (the new
        // step flushes the one that was undone), and the other command after.
        const bool lineFirst = Chance(0.3);
        RunCommand(lineFirst);
        if (Chance(0.3)) RunCommand(lineFirst);
        if (Chance(0.2)) RunCommand(!lineFirst);

        TearDown();
        return result;
    }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    void Fail(const std::string& what) {
        if (!result.failure.empty()) return;
        std::ostringstream s;
        s << "seed " << seed << " (" << result.command << " command): " << what;
        result.failure = s.str();
    }

    // The host's own view: references in step both ways, no misuse reported.
    void Check(const char* when) {
        CStr integrity = StandIn::CheckReferenceIntegrity();
        if (integrity.Length() > 0)
            Fail(std::string("references out of step ") + when + ": " + integrity.data());
        for (const CStr& d : StandIn::TakeDiagnostics())
            Fail(std::string("host diagnostic ") + when + ": " + d.data());
        if (theHold.Holding()) Fail(std::string("a hold left open ") + when);
    }

    std::vector<ReferenceMaker*> ExtraRoots() {
        std::vector<ReferenceMaker*> roots{scene.keeper};
        for (const MtlConvData& e : list) roots.push_back(e.LiveMtl());
        return roots;
    }

    // The scene and the target list, as the user sees them.
    std::string Snapshot() {
        std::string s = TakeSceneSnapshot(ExtraRoots());
        s += "list";
        for (const MtlConvData& e : list)
            s += std::string(" [") + e.fullName.data() + (e.MtlDeleted() ? " deleted]" : "]");
        return s + "\n";
    }

    void Compare(const std::string& expected, const char* when) {
        std::string diff = DescribeSnapshotDifference(expected, Snapshot());
        if (!diff.empty()) Fail(std::string("scene differs ") + when + ":\n" + diff);
    }

    void RunCommand(bool line) {
        if (!result.command.empty()) result.command += " then ";
        if (line)
            RunLineCommand();
        else
            RunMaterialCommand();
    }

    // Runs the command, then undo, redo, undo, comparing the scene each time;
    // now and then redoes once more, so that the next command starts from
    // the converted scene.
    template <class Command>
    void RoundTrip(Command command) {
        const std::string before = Snapshot();
        const std::string sceneBefore = TakeSceneSnapshot({scene.keeper});
        const int steps = theHold.NumUndoSteps();
        command();
        Check("after the command");
        const bool madeStep = theHold.NumUndoSteps() == steps + 1;
        result.madeStep |= madeStep;
        if (!madeStep) {
            if (theHold.NumUndoSteps() != steps) Fail("more than one undo step");
            Compare(before, "after a command that made no undo step");
            return;
        }
        const std::string after = Snapshot();
        result.sceneChanged |= sceneBefore != TakeSceneSnapshot({scene.keeper});
        if (!theHold.Undo()) Fail("undo refused");
        Check("after undo");
        Compare(before, "after undo");
        if (!theHold.Redo()) Fail("redo refused");
        Check("after redo");
        Compare(after, "after redo");
        if (!theHold.Undo()) Fail("second undo refused");
        Check("after the second undo");
        Compare(before, "after the second undo");
        if (Chance(0.3)) {
            if (!theHold.Redo()) Fail("second redo refused");
            Check("after the second redo");
            Compare(after, "after the second redo");
        }
    }

    void RunMaterialCommand() {
        result.command += "material";
        // Targets: any of the scene's materials, used or not, now and then
        // one listed twice. A list that an undo gave back is run as it is.
        if (list.empty()) {
            for (Mtl* m : scene.materials)
                if (StandIn::IsLive(m) && !m->IsDeleted() && Chance(0.5))
                    list.push_back(MtlConvData(m));
            if (!list.empty() && Chance(0.1)) list.push_back(list.front());
            DeleteSomeTargets();
        }

        ConvertMtlListSettings settings;
        settings.flags = Chance(0.5)
                             ? static_cast<ConvertOptionFlags>(rng())
                             : 0x10108C01u ^ (static_cast<ConvertOptionFlags>(rng()) & 0x1010840Fu);
        // The panel's reference is a Varnel 3 material alive in the scene
        // (one of the targets just deleted is not).
        std::vector<Mtl*> references;
        for (Mtl* m : scene.vrn3)
            if (StandIn::IsLive(m) && !m->IsDeleted()) references.push_back(m);
        if (!references.empty() && Chance(0.4))
            settings.reference =
                references[static_cast<size_t>(Int(0, int(references.size()) - 1))];
        settings.undoName = "Varnel 3 Convert";
        int* changes = &listChanges;
        settings.listChanged = [changes] { ++*changes; };
        CancelAfter progress(Chance(0.25) ? Int(1, static_cast<int>(list.size()) + 1) : 0);

        RoundTrip([&] { ConvertMtlListCore(&list, settings, progress); });
    }

    // Targets the user deleted after listing them, as the host deletes: one
    // undo step of its own, before the conversion.
    void DeleteSomeTargets() {
        if (list.empty() || !Chance(0.2)) return;
        theHold.Begin();
        for (int k = Int(1, 2); k > 0; --k) {
            MtlBase* m = list[static_cast<size_t>(Int(0, int(list.size()) - 1))].LiveMtl();
            if (m) m->DeleteThis();
        }
        theHold.Accept("Delete");
        Check("deleting targets");
    }

    void RunLineCommand() {
        result.command += "line";
        LineCommandSettings settings;
        settings.deleteConverted = Chance(0.5);
        const char* suffixes[] = {nullptr, "", " (Varnel 3)"};
        settings.suffix = suffixes[Int(0, 2)];
        settings.undoName = "Varnel 3 Line Convert";
        RoundTrip([&] { ConvertLineEffects(settings); });
    }

    // What the scene and the steps leave behind once they are all deleted
    // was lost by the commands.
    void TearDown() {
        list.clear();
        delete scene.keeper;
        scene.keeper = nullptr;
        Check("at the end");
        std::vector<CStr> stragglers;
        int n = StandIn::ResetHost(&stragglers);
        if (n != 0) {
            std::string listed;
            for (const CStr& d : stragglers) listed += std::string("\n  ") + d.data();
            Fail("objects that nothing owned at the end:" + listed);
        }
        for (const CStr& d : StandIn::TakeDiagnostics())
            Fail(std::string("host diagnostic while resetting: ") + d.data());
    }

    uint32_t seed;
    std::mt19937 rng;
    RandomScene scene;
    MtlConvList list;
    int listChanges = 0;
    RoundTripResult result;
};

}  // namespace

RoundTripResult RunRoundTrip(uint32_t seed) { return Trip(seed).Run(); }
