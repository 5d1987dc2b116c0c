/*
 * Fills the per-entry results that both the convert run and its prediction use: the entry's listed
 * texts, the checks made before anything is built, the counts read from a new material, and the
 * words a script reads for each skip reason.
 */
#include "MtlListResult.h"

#include "ConvertMaterial.h"
#include "InterfaceCalls.h"
#include "MtlReplacer.h"

void CountNewMtl(Mtl* newMtl, MtlListEntryResult& r) {
    r.outcome = MtlListEntryResult::CONVERTED;
    // The reason is reset so that an entry marked converted never carries an earlier skip.
    r.reason = MtlListEntryResult::SKIP_NONE;
    CStr cls;
    newMtl->GetClassName(cls);
    r.newClass = cls.data();
    r.zones = GetMtlZoneCount(newMtl);
    // Strokes are summed over every zone: zones holding 2 and 3 strokes give zones 2 and strokes
    // 5.
    r.strokes = 0;
    for (int z = 0; z < r.zones; ++z) r.strokes += GetZoneStrokeCount(GetMtlZone(newMtl, z));
    // Only filled sub-texmap slots count; reflectionMaps is left for the caller to set.
    r.maps = 0;
    for (int i = 0; i < newMtl->NumSubTexmaps(); ++i)
        if (newMtl->GetSubTexmap(i)) ++r.maps;
}

MtlListEntryResult EntryResultOf(const MtlConvData& entry) {
    MtlListEntryResult r;
    r.name = entry.name.data();
    r.className = entry.className.data();
    return r;
}

MtlListEntryResult::SkipReason SkipBeforeConverting(MtlBase* target, const UsedMtls& inUse) {
    // The order matters: a null target is reported deleted before its class or use is asked about.
    if (!target) return MtlListEntryResult::SKIP_DELETED;
    if (!IsConvertibleMtl(target)) return MtlListEntryResult::SKIP_NOT_CONVERTIBLE;
    if (!inUse.Contains(target)) return MtlListEntryResult::SKIP_NOT_IN_USE;
    return MtlListEntryResult::SKIP_NONE;
}

const char* SkipReasonText(MtlListEntryResult::SkipReason reason) {
    switch (reason) {
        case MtlListEntryResult::SKIP_NONE:
            return "";
        case MtlListEntryResult::SKIP_NOT_IN_USE:
            return "not in use";
        case MtlListEntryResult::SKIP_NOT_CONVERTIBLE:
            return "not a convertible class";
        case MtlListEntryResult::SKIP_DELETED:
            return "deleted";
        case MtlListEntryResult::SKIP_NO_REFERENCE:
            return "no reference material";
        case MtlListEntryResult::SKIP_NOT_MADE:
            return "no Varnel 3 material could be made";
        case MtlListEntryResult::SKIP_CANCELLED:
            return "cancelled";
    }
    // Reached only for a value outside the enumeration.
    return "";
}
