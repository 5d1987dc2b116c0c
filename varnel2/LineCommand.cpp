#include "LineCommand.h"

#include <unordered_set>
#include <vector>

#include "Animate.h"
#include "ConversionRegistry.h"
#include "CoreInterface.h"
#include "Hold.h"
#include "LineEffectConversion.h"

void ConvertLineEffects(const LineCommandSettings& settings) {
    ConversionRegistry registry;
    std::vector<Effect*> converted;
    std::unordered_set<Effect*> added;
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
        // An effect listed twice converts once (the registry answers the same
        // new effect): it is added to the scene once, not rendered twice.
        if (r && added.insert(r).second) converted.push_back(r);
    }

    theHold.Begin();
    for (Effect* r : converted) ip->AddEffect(r);
    if (settings.deleteConverted) {
        for (int i = ip->NumEffects() - 1; i >= 0; --i)
            if (registry.FindConverted(ip->GetEffect(i))) ip->DeleteEffect(i);
    }
    theHold.Accept(settings.undoName);
}
