/*
 * Keeps an undo history of steps, each a list of restore records gathered between Begin and the
 * matching Accept. Begin pushes a mark giving where its records start in pending, so Cancel rolls
 * back only the records put since that Begin. Nested holds join the one around them: only the
 * outermost Accept turns pending into a named step, calls EndHold on each record and deletes every
 * redo step. Undo restores a step's records newest first and moves the step to the redo stack, and
 * Redo replays it oldest first and moves it back. Put drops records while no hold is open, while
 * suspended or while restoring, so a restore never records itself.
 */
#include "Hold.h"

#include "StandIn.h"

using StandIn::Report;

Hold theHold;

static MacroRecorder theMacroRecorder;
// SuspendAll disables and enables the recorder through this pointer.
MacroRecorder* macroRecorder = &theMacroRecorder;

Hold::~Hold() {
    // Records left at process exit are not run; the host state they would
    // touch may already be gone.
}

void Hold::DeleteRecords(std::vector<RestoreObj*>& records) {
    // Newest first, like the host drops an undo step.
    std::vector<RestoreObj*> doomed;
    // Swapping first leaves the caller's vector empty before any record's destructor runs.
    doomed.swap(records);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) delete *it;
}

void Hold::Begin() {
    // The mark is the size of pending at this Begin. For example, an outer hold puts 3 records and
    // an inner Begin marks 3; if the inner hold then puts 2 and cancels, only indices 3 and 4 are
    // restored and removed.
    marks.push_back(pending.size());
    ++level;
}

// Records put by Restore or Redo calls fail this test through restoring and are dropped.
int Hold::Holding() const { return level > 0 && suspended == 0 && restoring == 0; }

void Hold::Put(RestoreObj* rob) {
    if (!rob) return;
    // Put takes ownership in every case: a dropped record is deleted here.
    if (!Holding()) {
        Report("theHold.Put(%s) while not holding: record dropped", rob->Description().data());
        delete rob;
        return;
    }
    pending.push_back(rob);
}

void Hold::Accept(const char* name) {
    if (level == 0) {
        Report("theHold.Accept(\"%s\") without Begin", name ? name : "");
        return;
    }
    --level;
    marks.pop_back();
    if (level > 0) return;  // a nested hold joins the one around it
    // An outermost Accept with no records makes no step and leaves the redo history as it was.
    if (pending.empty()) return;
    for (RestoreObj* r : pending) r->EndHold();
    for (Step& s : redoSteps) DeleteRecords(s.records);
    redoSteps.clear();
    Step step;
    step.name = name ? name : "";
    // lastMark is not cleared by Reset, so marks count up from 1 for the whole process and 0 never
    // names a step.
    step.mark = ++lastMark;
    step.records.swap(pending);
    undoSteps.push_back(std::move(step));
}

void Hold::Cancel() {
    if (level == 0) {
        Report("theHold.Cancel() without Begin");
        return;
    }
    // marks is non-empty here because each Begin pushed one mark along with raising level.
    size_t from = marks.back();
    marks.pop_back();
    --level;
    std::vector<RestoreObj*> undone(pending.begin() + static_cast<long>(from), pending.end());
    pending.resize(from);
    // While restoring is raised, Holding is false, so anything the records put is dropped.
    ++restoring;
    for (auto it = undone.rbegin(); it != undone.rend(); ++it) (*it)->Restore(FALSE);
    --restoring;
    DeleteRecords(undone);
}

void Hold::Resume() {
    if (suspended == 0) {
        Report("theHold.Resume() without Suspend");
        return;
    }
    --suspended;
}

BOOL Hold::Undo() {
    // Also reached when a record's Restore or Redo calls Undo.
    if (level > 0 || restoring) {
        Report("Undo while a hold is open");
        return FALSE;
    }
    if (undoSteps.empty()) return FALSE;
    Step step = std::move(undoSteps.back());
    undoSteps.pop_back();
    ++restoring;
    // Newest first, so each change is taken back before the earlier ones it was made on top of.
    for (auto it = step.records.rbegin(); it != step.records.rend(); ++it) (*it)->Restore(TRUE);
    --restoring;
    redoSteps.push_back(std::move(step));
    return TRUE;
}

BOOL Hold::Redo() {
    if (level > 0 || restoring) {
        Report("Redo while a hold is open");
        return FALSE;
    }
    if (redoSteps.empty()) return FALSE;
    Step step = std::move(redoSteps.back());
    redoSteps.pop_back();
    ++restoring;
    for (RestoreObj* r : step.records) r->Redo();
    --restoring;
    undoSteps.push_back(std::move(step));
    return TRUE;
}

CStr Hold::UndoStepName(int fromNewest) const {
    // fromNewest 0 names the newest step. With 3 steps, fromNewest 2 gives index 0, the oldest; a
    // negative or too large value gives an empty name.
    int i = NumUndoSteps() - 1 - fromNewest;
    return i >= 0 && i < NumUndoSteps() ? undoSteps[static_cast<size_t>(i)].name : CStr();
}

CStr Hold::RedoStepName(int fromNewest) const {
    int i = NumRedoSteps() - 1 - fromNewest;
    return i >= 0 && i < NumRedoSteps() ? redoSteps[static_cast<size_t>(i)].name : CStr();
}

// Compared across two reads, this tells whether the history's current step changed; an Undo
// followed by a Redo gives the same mark again.
unsigned long long Hold::HistoryMark() const {
    return undoSteps.empty() ? 0 : undoSteps.back().mark;
}

int Hold::UndoStepSize(int fromNewest) const {
    int i = NumUndoSteps() - 1 - fromNewest;
    return i >= 0 && i < NumUndoSteps()
               ? static_cast<int>(undoSteps[static_cast<size_t>(i)].records.size())
               : 0;
}

std::vector<CStr> Hold::UndoStepDescriptions(int fromNewest) const {
    std::vector<CStr> out;
    int i = NumUndoSteps() - 1 - fromNewest;
    if (i < 0 || i >= NumUndoSteps()) return out;
    for (RestoreObj* r : undoSteps[static_cast<size_t>(i)].records) out.push_back(r->Description());
    return out;
}

void Hold::Reset() {
    DeleteRecords(pending);
    marks.clear();
    level = 0;
    suspended = 0;
    restoring = 0;
    for (Step& s : redoSteps) DeleteRecords(s.records);
    redoSteps.clear();
    // Newest step first.
    while (!undoSteps.empty()) {
        DeleteRecords(undoSteps.back().records);
        undoSteps.pop_back();
    }
}

SuspendAll::SuspendAll(BOOL holdSuspend, BOOL macroRecorderSuspend)
    : hold(holdSuspend), macro(macroRecorderSuspend) {
    Suspend();
}

SuspendAll::~SuspendAll() { Resume(); }

void SuspendAll::Suspend() {
    // The active flag keeps Suspend and Resume from counting twice, so the destructor's Resume
    // does nothing after an explicit Resume.
    if (active) return;
    if (hold) theHold.Suspend();
    if (macro) macroRecorder->Disable();
    active = true;
}

void SuspendAll::Resume() {
    if (!active) return;
    if (hold) theHold.Resume();
    if (macro) macroRecorder->Enable();
    active = false;
}
