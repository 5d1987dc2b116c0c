// What a run of the convert command did with each entry of the target list,
// or what it would do (a prediction), and the pieces both fill it with.
#pragma once

#include <string>
#include <vector>

#include "Materials.h"
#include "MtlConvData.h"

class UsedMtls;

// What became of one entry of the target list in a run, or what would become
// of it (a prediction).
struct MtlListEntryResult {
    enum Outcome { CONVERTED, SKIPPED };
    enum SkipReason {
        SKIP_NONE,
        SKIP_NOT_IN_USE,       // used nowhere (also: its places taken by an earlier entry)
        SKIP_NOT_CONVERTIBLE,  // a class the conversion does not take
        SKIP_DELETED,          // its material has been deleted
        SKIP_NO_REFERENCE,     // zones from a reference material, but none chosen
        SKIP_NOT_MADE,         // the host made no Varnel 3 material
        SKIP_CANCELLED,        // not reached: the run was cancelled before it
    };

    // The entry's texts, as listed.
    std::string name;
    std::string className;
    Outcome outcome = SKIPPED;
    SkipReason reason = SKIP_NONE;
    // Converted: the new material's class name and what it holds: zones,
    // strokes over all zones, its own maps, and the map slots below it whose
    // Varnel 2 reflection/refraction maps are (or would be) replaced.
    std::string newClass;
    int zones = 0;
    int strokes = 0;
    int maps = 0;
    int reflectionMaps = 0;
    // Converted: where the new material takes the old one's place, in the
    // order of replacement ("editor slot 3", "node Box01", "parameter block
    // of Box01", "Multi, sub-material 2").
    std::vector<std::string> places;
};

struct MtlListResult {
    bool cancelled = false;
    // One per entry of the list, in list order.
    std::vector<MtlListEntryResult> entries;
};

// The words of a skip reason, as a script reads them.
const char* SkipReasonText(MtlListEntryResult::SkipReason reason);

// The entry's texts, nothing done yet.
MtlListEntryResult EntryResultOf(const MtlConvData& entry);

// Marks r converted into newMtl and counts what newMtl holds.
void CountNewMtl(Mtl* newMtl, MtlListEntryResult& r);

// Why the entry of target is left out before anything is made for it (deleted,
// not a convertible class, not in use), or SKIP_NONE.
MtlListEntryResult::SkipReason SkipBeforeConverting(MtlBase* target, const UsedMtls& inUse);
