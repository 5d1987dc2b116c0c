#include "LineCommand.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Animate.h"
#include "ConversionRegistry.h"
#include "CoreInterface.h"
#include "Hold.h"
#include "LineEffectConversion.h"
#include "OutsideContract.h"
#include "RefSlots.h"

namespace {

// The distinct Varnel 3 line sets that effect references.
int CountLineSets(Effect* effect) {
    std::unordered_set<ReferenceTarget*> sets;
    for (int i = 0; i < effect->NumRefs(); ++i) {
        ReferenceTarget* t = effect->GetReference(i);
        if (t && t->ClassID() == VRN3_LINE_SET_CLASS_ID) sets.insert(t);
    }
    return static_cast<int>(sets.size());
}

}  // namespace

void ConvertLineEffects(const LineCommandSettings& settings) {
    ConversionRegistry registry;
    std::vector<Effect*> converted;
    std::unordered_set<Effect*> added;
    LineCommandResult* result = settings.result;
    if (result) *result = LineCommandResult();
    // Each Varnel 2 effect of the result, by the effect it stands for.
    std::unordered_multimap<Effect*, size_t> reported;
    Interface* ip = GetCOREInterface();
    if (!ip) return;
    const char* suffix = settings.suffix && settings.suffix[0] ? settings.suffix : nullptr;
    // Values are written as plain values, also at another frame with the
    // animate mode on; the mode is the user's again afterwards.
    AnimateSuspend plainValues;

    // Converted before the hold begins: only adding and deleting effects is
    // the undo step.
    for (int i = 0; i < ip->NumEffects(); ++i) {
        Effect* e = ip->GetEffect(i);
        if (!e) continue;
        Effect* r = ConvertVrn2LineEffect(e, &registry, suffix);
        if (result && IsA(e, RENDER_EFFECT_CLASS_ID, VRN2_LINE_EFFECT_CLASS_ID)) {
            LineEffectResult effectResult;
            effectResult.oldName = e->GetName().data();
            if (r) {
                effectResult.newName = r->GetName().data();
                effectResult.lineSets = CountLineSets(r);
            }
            reported.emplace(e, result->effects.size());
            result->effects.push_back(effectResult);
        }
        // An effect listed twice converts once (the registry answers the same
        // new effect): it is added to the scene once, not rendered twice.
        if (r && added.insert(r).second) converted.push_back(r);
    }

    theHold.Begin();
    for (Effect* r : converted) ip->AddEffect(r);
    if (settings.deleteConverted) {
        for (int i = ip->NumEffects() - 1; i >= 0; --i)
            if (registry.FindConverted(ip->GetEffect(i))) {
                Effect* old = ip->GetEffect(i);
                auto range = reported.equal_range(old);
                for (auto it = range.first; it != range.second; ++it)
                    result->effects[it->second].oldDeleted = true;
                ip->DeleteEffect(i);
            }
    }
    theHold.Accept(settings.undoName);
}
