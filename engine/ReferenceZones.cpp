/*
 * Builds a new material's zone list as a copy of a reference material's zones. CopyReferenceZones
 * creates one fresh zone per reference zone and CopyZoneParams copies the parameters that match;
 * with CONV_REFER_STROKES the strokes follow too. CONV_REFER_COPY chooses between sharing the
 * reference's maps and strokes and giving clones of them. Clones that nothing takes are deleted.
 * The whole list is handed over at once through GiveMtlZones, which also disposes of zones the
 * material does not take.
 */
#include "ReferenceZones.h"

#include <algorithm>

#include "InterfaceCalls.h"
#include "SdkAdapter.h"
#include "Vrn3ParamIDs.h"
#include "ZoneOps.h"

namespace {

// A clone of map, or null for a missing map or a failed clone.
Texmap* CloneMap(Texmap* map) {
    ReferenceTarget* copy = CloneTarget(map);
    // A clone of another super class is not a Texmap, so the cast below would not hold; it is
    // deleted instead.
    if (copy && copy->SuperClassID() != TEXMAP_CLASS_ID) {
        copy->DeleteThis();
        return nullptr;
    }
    return static_cast<Texmap*>(copy);
}

void CopyTexmapTable(IParamBlock2* newBlock, IParamBlock2* refBlock, ParamID id, TimeValue t,
                     ConvertOptionFlags flags) {
    // Only indices that both tables have are copied: with 5 entries in the new table and 3 in the
    // reference, entries 0 to 2 are set and entries 3 and 4 keep their values.
    int n = std::min(newBlock->Count(id), refBlock->Count(id));
    for (int i = 0; i < n; ++i) {
        Texmap* map = refBlock->GetTexmap(id, t, i);
        if (flags & CONV_REFER_COPY) {
            Texmap* copy = CloneMap(map);
            // A copy that the block refuses belongs to nobody.
            if (!newBlock->SetValue(id, t, copy, i) && copy && !copy->HasDependents())
                copy->DeleteThis();
        } else {
            newBlock->SetValue(id, t, map, i);
        }
    }
}

void CopyIntTable(IParamBlock2* newBlock, IParamBlock2* refBlock, ParamID id, TimeValue t) {
    int n = std::min(newBlock->Count(id), refBlock->Count(id));
    for (int i = 0; i < n; ++i) newBlock->SetValue(id, t, refBlock->GetInt(id, t, i), i);
}

// The reference zone's strokes given to the new zone, with their on/off
// entries. Only entries that both tables have are copied: the reference's
// table may be shorter than its stroke list.
void CopyZoneStrokes(ReferenceTarget* newZone, IParamBlock2* newBlock, ReferenceTarget* refZone,
                     IParamBlock2* refBlock, ConvertOptionFlags flags, TimeValue t) {
    RefTargetTab strokes;
    // A negative stroke count becomes an empty list rather than an invalid SetCount.
    strokes.SetCount(std::max(0, GetZoneStrokeCount(refZone)));
    for (int c = 0; c < strokes.Count(); ++c) {
        ReferenceTarget* s = GetZoneStroke(refZone, c);
        strokes[c] = s && (flags & CONV_REFER_COPY) ? CloneTarget(s) : s;
    }
    SetZoneStrokes(newZone, strokes);
    // Copies that the zone did not take belong to nobody.
    if (flags & CONV_REFER_COPY)
        for (int c = 0; c < strokes.Count(); ++c)
            if (strokes[c] && !strokes[c]->HasDependents()) strokes[c]->DeleteThis();
    int n = std::min({strokes.Count(), newBlock->Count(VRN3_ZONE_STROKE_ON),
                      refBlock->Count(VRN3_ZONE_STROKE_ON)});
    for (int i = 0; i < n; ++i)
        newBlock->SetValue(VRN3_ZONE_STROKE_ON, t, refBlock->GetInt(VRN3_ZONE_STROKE_ON, t, i), i);
}

}  // namespace

void CopyZoneParams(IParamBlock2* newBlock, IParamBlock2* refBlock, TimeValue t,
                    ConvertOptionFlags flags) {
    for (int m = 0; m < newBlock->NumParams(); ++m) {
        ParamID id = newBlock->IndextoID(m);
        // Parameters are paired by position: an ID that sits at another index in the reference
        // block is skipped, not looked up.
        if (refBlock->IndextoID(m) != id) continue;
        // The stroke on/off table is left to CopyZoneStrokes, which trims it to the stroke count.
        if (id == VRN3_ZONE_STROKE_ON) continue;
        switch (newBlock->GetParameterType(id)) {
            case TYPE_FLOAT:
                // Single values are read from the reference at time 0 and written into table index
                // 0 at time t.
                newBlock->SetValue(id, t, refBlock->GetFloat(id, 0, 0), 0);
                break;
            case TYPE_INT:
            case TYPE_BOOL:
                newBlock->SetValue(id, t, refBlock->GetInt(id, 0, 0), 0);
                break;
            case TYPE_RGBA:
                newBlock->SetValue(id, t, refBlock->GetColor(id, 0, 0), 0);
                break;
            case TYPE_POINT3:
                newBlock->SetValue(id, t, refBlock->GetPoint3(id, 0, 0), 0);
                break;
            case TYPE_MTL:
                newBlock->SetValue(id, t, refBlock->GetMtl(id, 0, 0), 0);
                break;
            case TYPE_TEXMAP:
                newBlock->SetValue(id, t, refBlock->GetTexmap(id, 0, 0), 0);
                break;
            case TYPE_INT_TAB:
            case TYPE_BOOL_TAB:
                CopyIntTable(newBlock, refBlock, id, t);
                break;
            case TYPE_TEXMAP_TAB:
                CopyTexmapTable(newBlock, refBlock, id, t, flags);
                break;
            // Parameter kinds not listed here keep the new zone's own value.
            default:
                break;
        }
    }
}

void CopyReferenceZones(Mtl* newMtl, Mtl* reference, TimeValue t, ConvertOptionFlags flags) {
    RefTargetTab zones;
    zones.SetCount(std::max(0, GetMtlZoneCount(reference)));
    for (int l = 0; l < zones.Count(); ++l) {
        ReferenceTarget* zone = CreateZone();
        zones[l] = zone;
        IParamBlock2* newBlock = GetZoneParams(zone);
        ReferenceTarget* refZone = GetMtlZone(reference, l);
        IParamBlock2* refBlock = GetZoneParams(refZone);
        // The zone is already in the list, so a missing reference zone or block still leaves a
        // zone at index l with its own defaults, and the two zone counts stay equal.
        if (!refZone || !refBlock || !newBlock) continue;
        CopyZoneParams(newBlock, refBlock, t, flags);
        if (flags & CONV_REFER_STROKES)
            CopyZoneStrokes(zone, newBlock, refZone, refBlock, flags, t);
    }
    GiveMtlZones(newMtl, zones);
}
