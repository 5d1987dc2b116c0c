/*
 * Predicts what the convert command would do with each entry. It runs the same checks and a real
 * conversion into scratch materials while undo and animation are suspended, and the replacer only
 * names places. The made materials are discarded at the end, together with what only they hold.
 */
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Animate.h"
#include "ConversionRegistry.h"
#include "ConvertMaterial.h"
#include "ConvertMtlListCore.h"
#include "DiscardConverted.h"
#include "Hold.h"
#include "MtlListResult.h"
#include "MtlReplacer.h"
#include "ReflectionMapConversion.h"

void PredictMtlListConversion(const MtlConvList& list, const ConvertMtlListSettings& settings,
                              bool referenceMissing, MtlListResult& result) {
    // Cleared first, so a result from an earlier prediction keeps nothing; an empty list leaves it
    // empty.
    result = MtlListResult();
    if (list.empty()) return;

    UsedMtls inUse;
    MtlReplacer replacer(inUse);
    // Animate mode is suspended so that the scratch conversion sets values rather than keys.
    AnimateSuspend plainValues;
    // Nothing of the prediction may reach the undo stack, and the reflection
    // map pass, which changes maps that the scene holds, is left out.
    SuspendAll suspend(TRUE);
    // Only ConvertMaterial loses the reflection bit; the unmasked settings.flags still decides
    // below whether the slots are counted.
    const ConvertOptionFlags flags = settings.flags & ~CONV_V2_REFLECTION_MAPS;

    ConversionRegistry registry;
    RefTargetTab scratch;
    std::unordered_set<MtlBase*> predicted;
    // Shared across entries, so a slot reached from two targets is counted once.
    std::set<std::pair<MtlBase*, int>> reflectionSlots;
    for (const MtlConvData& entry : list) {
        MtlListEntryResult r = EntryResultOf(entry);
        MtlBase* target = entry.LiveMtl();
        r.reason = SkipBeforeConverting(target, inUse);
        // A material listed again keeps no place for its second entry.
        if (r.reason == MtlListEntryResult::SKIP_NONE && predicted.count(target))
            r.reason = MtlListEntryResult::SKIP_NOT_IN_USE;
        // Checked after the other reasons, so a deleted or unused entry reports that instead.
        if (r.reason == MtlListEntryResult::SKIP_NONE && referenceMissing)
            r.reason = MtlListEntryResult::SKIP_NO_REFERENCE;
        if (r.reason != MtlListEntryResult::SKIP_NONE) {
            result.entries.push_back(r);
            continue;
        }
        Mtl* mtl = static_cast<Mtl*>(target);
        std::vector<std::string> places = replacer.Places(mtl);
        // A material held only where Visit skips, such as inside a Varnel 3 material, has no
        // places and counts as not in use.
        if (places.empty()) {
            r.reason = MtlListEntryResult::SKIP_NOT_IN_USE;
            result.entries.push_back(r);
            continue;
        }
        // Inserted before the conversion, so a second entry of this material is marked not in use
        // even when making fails.
        predicted.insert(target);

        Mtl* newMtl = ConvertMaterial(mtl, flags, settings.reference, &registry);
        if (!newMtl) {
            r.reason = MtlListEntryResult::SKIP_NOT_MADE;
            result.entries.push_back(r);
            continue;
        }
        ReferenceTarget* made = newMtl;
        // Kept so that DiscardConverted deletes every made material.
        scratch.Append(1, &made);
        CountNewMtl(newMtl, r);
        if (settings.flags & CONV_V2_REFLECTION_MAPS)
            r.reflectionMaps = CountVrn2ReflectionMaps(newMtl, reflectionSlots);
        r.places = std::move(places);
        result.entries.push_back(r);
    }
    // The scratch materials, and what only they hold, go again.
    DiscardConverted(scratch, &registry);
}
