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
};

// Does nothing for an empty list.
void ConvertMtlListCore(MtlConvList* list, const ConvertMtlListSettings& settings,
                        ConvertProgress& progress);

// Empties list, undoably while the hold is recording; listChanged (which may
// be empty) is called after each change of the list.
void ClearMtlList(MtlConvList* list, std::function<void()> listChanged);
