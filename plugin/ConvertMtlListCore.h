// The convert command's work, apart from any window: every listed material
// that is in use becomes a new Varnel 3 material that takes its place
// everywhere, as one undo step, and the list is emptied (undoably). The
// material converter's panel reads its controls and calls this; so can a
// script or a batch run.
#pragma once

#include <functional>

#include "ConvertOptions.h"
#include "ConvertProgress.h"
#include "Materials.h"
#include "MtlConvData.h"
#include "MtlListResult.h"

struct ConvertMtlListSettings {
    ConvertOptionFlags flags = 0;
    // Zones and strokes from this Varnel 3 material; none for automatic zones.
    Mtl* reference = nullptr;
    // Name of the undo step.
    const char* undoName = "";
    // Called whenever the list changes: when it is emptied, and when undo and
    // redo give it back or take it away again (so it must stay callable for
    // as long as the undo step lives).
    std::function<void()> listChanged;
    // When set, filled with what became of each entry.
    MtlListResult* result = nullptr;
};

// Does nothing for an empty list. A material of a class that the conversion
// does not take is left alone: it would only be replaced by an empty Varnel 3
// material.
void ConvertMtlListCore(MtlConvList* list, const ConvertMtlListSettings& settings,
                        ConvertProgress& progress);

// What ConvertMtlListCore would do with list now, changing nothing: no object
// of the scene changed, no undo record, the list left as it is. Each entry to
// be converted is converted into a scratch material with the hold suspended,
// counted and deleted again; the pass over Varnel 2 reflection maps (which
// changes maps the scene holds) is not run, its slots are counted instead
// (each slot once; a count the conversion may not reach when targets share
// maps, since a target converted later may start from maps already changed).
// With referenceMissing (zones from a reference material, none chosen) no
// entry would be converted: each one that would be says so.
void PredictMtlListConversion(const MtlConvList& list, const ConvertMtlListSettings& settings,
                              bool referenceMissing, MtlListResult& result);

// Empties list, undoably while the hold is recording; listChanged (which may
// be empty) is called after each change of the list.
void ClearMtlList(MtlConvList* list, std::function<void()> listChanged);
