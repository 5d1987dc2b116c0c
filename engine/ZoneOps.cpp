/*
 * Wraps zone creation and single-value writes to a zone's parameter block 0. Each write is skipped
 * for a null zone or a zone without a block. GiveMtlZones pairs handing over a zone list with
 * disposing of what was not taken, so callers are left holding no loose zones.
 */
#include "ZoneOps.h"

#include "CoreInterface.h"
#include "DiscardConverted.h"
#include "OutsideContract.h"
#include "Vrn3ParamIDs.h"

ReferenceTarget* CreateZone() {
    Animatable* a = GetCOREInterface()->CreateInstance(REF_TARGET_CLASS_ID, VRN3_ZONE_CLASS_ID);
    return static_cast<ReferenceTarget*>(a);
}

IParamBlock2* GetZoneParams(ReferenceTarget* zone) {
    return zone ? zone->GetParamBlock(0) : nullptr;
}

namespace {

template <class T>
void SetZoneValue(ReferenceTarget* zone, ParamID id, const T& value, TimeValue t) {
    if (IParamBlock2* pb = GetZoneParams(zone)) pb->SetValue(id, t, value, 0);
}

}  // namespace

void SetZoneStart(ReferenceTarget* zone, float value, TimeValue t) {
    SetZoneValue(zone, VRN3_ZONE_START, value, t);
}

void SetZoneEnd(ReferenceTarget* zone, float value, TimeValue t) {
    SetZoneValue(zone, VRN3_ZONE_END, value, t);
}

void SetZoneColor(ReferenceTarget* zone, const Color& color, TimeValue t) {
    SetZoneValue(zone, VRN3_ZONE_COLOR, color, t);
}

void SetZoneBlendMode(ReferenceTarget* zone, int mode, TimeValue t) {
    SetZoneValue(zone, VRN3_ZONE_BLEND_MODE, mode, t);
}

// Example: k = 3 writes 4, and any k at or above VRN3_ZONE_NUMBER_MAX - 1 writes
// VRN3_ZONE_NUMBER_MAX.
void SetZoneNumber(ReferenceTarget* zone, int k, TimeValue t) {
    // Limited before adding one, so that no k overflows.
    int number = k >= VRN3_ZONE_NUMBER_MAX - 1   ? VRN3_ZONE_NUMBER_MAX
                 : k <= VRN3_ZONE_NUMBER_MIN - 1 ? VRN3_ZONE_NUMBER_MIN
                                                 : k + 1;
    SetZoneValue(zone, VRN3_ZONE_NUMBER, number, t);
}

void GiveMtlZones(Mtl* mtl, RefTargetTab& zones, ConversionRegistry* registry) {
    // The zones are set first and discarded after, so that the discard sees which of them the
    // material took.
    SetMtlZones(mtl, zones);
    DiscardConverted(zones, registry);
}
