/*
 * Gives a converted material four automatic zones that split 0 to 100 into equal quarters. They
 * are coloured either as multiply-blended grey steps or as steps of the source's diffuse colour,
 * and both are adjusted by the source's self-illumination.
 */
#include "AutoZones.h"

#include "InterfaceCalls.h"
#include "Vrn3ParamIDs.h"
#include "ZoneOps.h"

namespace {

const int numZones = 4;

// Grey levels (j + 0.5) / (n - 0.5), lifted by a self-illumination amount or
// screened with a self-illumination colour. Not clamped.
Color MultiplyColor(int j, float selfAmount, const Color& selfColor, BOOL selfColorOn) {
    // With four zones the steps are 1/7, 3/7, 5/7 and 1: j = 0 gives 0.5 / 3.5.
    float g = (static_cast<float>(j) + 0.5f) / (static_cast<float>(numZones) - 0.5f);
    // A self-illumination amount of 0.5 lifts j = 0 from 0.143 to 0.5 + 0.143 * 0.5 = 0.571.
    if (!selfColorOn && selfAmount != 0.0f) g = selfAmount + g * (1.0f - selfAmount);
    if (!selfColorOn) return Color(g, g, g);
    return Color(1.0f - (1.0f - selfColor.r) * (1.0f - g), 1.0f - (1.0f - selfColor.g) * (1.0f - g),
                 1.0f - (1.0f - selfColor.b) * (1.0f - g));
}

// A step of the diffuse colour, brightened by the self-illumination, clamped.
Color DiffuseStepColor(int k, const Color& diffuse, float selfAmount, const Color& selfColor,
                       BOOL selfColorOn) {
    float num = static_cast<float>(k) + 0.5f;
    float den = static_cast<float>(numZones) - 0.5f;
    // Diffuse is scaled by (k + 0.5) / 3.5, so the last step is the diffuse itself; k = 0 with red
    // 0.8 gives 0.114.
    Color c(diffuse.r * num / den, diffuse.g * num / den, diffuse.b * num / den);
    // A self-illumination colour is added; otherwise the step is blended toward the full diffuse
    // by the amount, so 0.114 at amount 0.5 becomes 0.457.
    if (selfColorOn)
        c = c + selfColor;
    else
        c = c * (1.0f - selfAmount) + diffuse * selfAmount;
    c.ClampMinMax();
    return c;
}

}  // namespace

void GenerateAutoZones(Mtl* newMtl, StdMat2* source, TimeValue t, ConvertOptionFlags flags,
                       float selfAmount, const Color& selfColor, BOOL selfColorOn) {
    RefTargetTab zones;
    zones.SetCount(numZones);
    for (int i = 0; i < numZones; ++i) {
        ReferenceTarget* zone = CreateZone();
        zones[i] = zone;
        if (IParamBlock2* pb = GetZoneParams(zone)) pb->ResetAll(FALSE, TRUE);
        // Integer percentages: zone i covers i * 25 to (i + 1) * 25.
        SetZoneStart(zone, static_cast<float>(i * 100 / numZones), t);
        SetZoneEnd(zone, static_cast<float>((i + 1) * 100 / numZones), t);
        SetZoneNumber(zone, i, t);
    }

    if (flags & CONV_AUTO_MULTIPLY) {
        if (IParamBlock2* pb = newMtl->GetParamBlock(0))
            pb->SetValue(VRN3_MTL_STANDARD_MIX, t, 0.0f, 0);
        for (int j = 0; j < numZones; ++j) {
            SetZoneColor(zones[j], MultiplyColor(j, selfAmount, selfColor, selfColorOn), t);
            SetZoneBlendMode(zones[j], VRN3_ZONE_BLEND_MULTIPLY, t);
        }
    } else {
        Color diffuse = source->GetDiffuse(t);
        for (int k = 0; k < numZones; ++k)
            SetZoneColor(zones[k], DiffuseStepColor(k, diffuse, selfAmount, selfColor, selfColorOn),
                         t);
    }

    GiveMtlZones(newMtl, zones);
}
