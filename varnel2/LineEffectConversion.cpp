/*
 * Builds Varnel 3 counterparts of Varnel 2 line render effects, their line sets, brushes and brush
 * sub-maps by copying parameter blocks and cloning or sharing references. Each Convert function
 * first asks the ConversionRegistry for an earlier result and registers its new object right after
 * creating it and before filling it. So a source that is met again, even while its object is still
 * being filled, gets that same object. ConvertVrn2LineEffect drives the chain of effect, line set,
 * brush and sub-map; when a line set fails, DiscardConverted deletes the line sets made for that
 * effect and withdraws them from the registry.
 */
#include "LineEffectConversion.h"

#include <cstring>
#include <string>

#include "ConversionRegistry.h"
#include "CopyParamBlock.h"
#include "CoreInterface.h"
#include "DiscardConverted.h"
#include "InterfaceCalls.h"
#include "OutsideContract.h"
#include "RefSlots.h"
#include "SdkAdapter.h"
#include "Vrn2Contract.h"

namespace {

// Null for anything that is not a texmap, so a registry entry of another kind never gets cast
// wrongly.
Texmap* AsTexmap(ReferenceTarget* t) {
    return t && t->SuperClassID() == TEXMAP_CLASS_ID ? static_cast<Texmap*>(t) : nullptr;
}

// The result is cast without a check; callers test it for null or class.
ReferenceTarget* Create(SClass_ID super, const Class_ID& cls) {
    return static_cast<ReferenceTarget*>(GetCOREInterface()->CreateInstance(super, cls));
}

// After a group's block is copied: an own setting wins over the shared one,
// and the visible-edge switch takes the value of the hidden-edge one.
void SettleGroupBlock(IParamBlock2* pb) {
    if (!pb) return;
    // For example, use-own 2 with setting 1 zeroes the setting, while use-own 0 with setting 1
    // sets use-own to 1.
    if (pb->GetInt(VRN3_GROUP_USE_OWN, 0) != 0)
        pb->SetValue(VRN3_GROUP_SETTING, 0, 0);
    else
        pb->SetValue(VRN3_GROUP_USE_OWN, 0, pb->GetInt(VRN3_GROUP_SETTING, 0));
    pb->SetValue(VRN3_GROUP_VISIBLE, 0, pb->GetInt(VRN3_GROUP_HIDDEN, 0));
}

// The new effect's name: the suffix appended, or else the first "Varnel 2"
// made "Varnel 3".
CStr NewEffectName(const CStr& name, const char* suffix) {
    // Callers pass null for an empty suffix; "Ink" with "_VRN3" becomes "Ink_VRN3".
    if (suffix) return name + CStr(suffix);
    std::string s = name.str_ref();
    static const char from[] = "Varnel 2";
    size_t at = s.find(from);
    // at + 8 − 1 is the position of the '2', so "Varnel 2 Line" becomes "Varnel 3 Line"; only the
    // first match changes, and a name without one, such as "Ink", stays as it is.
    if (at != std::string::npos) s[at + std::strlen(from) - 1] = '3';
    return CStr(s);
}

}  // namespace

// Puts src's slot a into dst's slot b, reusing a clone the registry already holds, so a map shared
// by several sources is cloned once; a failed clone or a clone that is not a texmap leaves dst's
// slot as it was.
void CloneSubTexmap(MtlBase* src, int a, MtlBase* dst, int b, ConversionRegistry* registry) {
    if (!src || !dst || !registry) return;
    Texmap* t = src->GetSubTexmap(a);
    if (!t) return;
    ReferenceTarget* c = registry->FindConverted(t);
    if (!c) {
        c = CloneTarget(t);
        if (!c) return;
        registry->AddConverted(t, c);
    }
    if (Texmap* m = AsTexmap(c)) dst->SetSubTexmap(b, m);
}

Texmap* ConvertVrn2BrushSubMap(Texmap* m, ConversionRegistry* registry) {
    if (!m || !registry) return nullptr;
    if (ReferenceTarget* found = registry->FindConverted(m)) return AsTexmap(found);
    Texmap* n = AsTexmap(Create(TEXMAP_CLASS_ID, VRN3_BRUSH_SUBMAP_CLASS_ID));
    if (!n) return nullptr;
    // Registered before its contents are copied, so any later lookup of m answers n.
    registry->AddConverted(m, n);
    n->SetName(m->GetName());
    for (int i = 0; i < n->NumParamBlocks(); ++i)
        CopyParamBlock(m->GetParamBlock(i), n->GetParamBlock(i), 1, baseParamIDConverter);
    CloneSubTexmap(m, 0, n, 0, registry);
    CloneSubTexmap(m, 1, n, 1, registry);
    for (int k = 0; k < SUBMAP_NUM_EXTRA_REFS; ++k)
        SetClone(n, VRN3_SUBMAP_EXTRA_REF + k, RefAt(m, VRN2_SUBMAP_EXTRA_REF + k));
    return n;
}

Texmap* ConvertVrn2Brush(Texmap* b, ConversionRegistry* registry) {
    if (!b || !registry) return nullptr;
    if (ReferenceTarget* found = registry->FindConverted(b)) return AsTexmap(found);
    Texmap* n = AsTexmap(Create(TEXMAP_CLASS_ID, VRN3_BRUSH_CLASS_ID));
    if (!n) return nullptr;
    registry->AddConverted(b, n);
    n->SetName(b->GetName());
    ParamIDConverterBrush brushIDs;
    CopyParamBlock(b->GetParamBlockByID(BRUSH_BLOCK), n->GetParamBlockByID(BRUSH_BLOCK), 1,
                   brushIDs);
    // Brush slots move: slot 0 goes to slot 1, and slot 2 stays at 2.
    CloneSubTexmap(b, 0, n, 1, registry);
    CloneSubTexmap(b, 2, n, 2, registry);
    Texmap* sub = b->GetSubTexmap(VRN2_BRUSH_SUBMAP_SLOT);
    // The sub-map slot is converted only when it holds a Varnel 2 brush sub-map; otherwise it
    // stays as the new brush was created.
    if (IsA(sub, TEXMAP_CLASS_ID, VRN2_BRUSH_SUBMAP_CLASS_ID))
        n->SetSubTexmap(VRN3_BRUSH_SUBMAP_SLOT, ConvertVrn2BrushSubMap(sub, registry));
    return n;
}

ReferenceTarget* ConvertVrn2LineSet(ReferenceTarget* s, ConversionRegistry* registry) {
    if (!s || !registry) return nullptr;
    if (ReferenceTarget* found = registry->FindConverted(s)) return found;
    ReferenceTarget* n = Create(REF_TARGET_CLASS_ID, VRN3_LINE_SET_CLASS_ID);
    if (!n) return nullptr;
    registry->AddConverted(s, n);

    ParamIDConverterLineset ids;
    CopyParamBlock(s->GetParamBlockByID(LINESET_MAIN_BLOCK),
                   n->GetParamBlockByID(LINESET_MAIN_BLOCK), 1, ids);
    // Group blocks start at different IDs in the two versions and are copied group by group, then
    // settled; detection blocks below keep the same ID on both sides.
    for (int g = 0; g < LINESET_NUM_GROUPS; ++g) {
        IParamBlock2* group =
            n->GetParamBlockByID(static_cast<BlockID>(VRN3_LINESET_FIRST_GROUP_BLOCK + g));
        CopyParamBlock(
            s->GetParamBlockByID(static_cast<BlockID>(VRN2_LINESET_FIRST_GROUP_BLOCK + g)), group,
            1, ids);
        SettleGroupBlock(group);
    }
    for (int g = 0; g < LINESET_NUM_GROUPS; ++g) {
        BlockID id = static_cast<BlockID>(LINESET_FIRST_DETECTION_BLOCK + g);
        CopyParamBlock(s->GetParamBlockByID(id), n->GetParamBlockByID(id), 1, ids);
    }
    for (int k = 0; k < LINESET_NUM_EXTRA_REFS; ++k)
        SetClone(n, VRN3_LINESET_EXTRA_REF + k, RefAt(s, VRN2_LINESET_EXTRA_REF + k));

    for (int g = 0; g < LINESET_NUM_GROUPS; ++g) {
        int base = VRN3_LINESET_BRUSH_BASE[g];
        for (int slot = 0; slot < LINESET_BRUSHES_PER_GROUP; ++slot) {
            ReferenceTarget* b = RefAt(s, VRN2_LINESET_BRUSH_REF[g] + slot);
            // Brushes are shared rather than cloned: the registry gives one new brush per old
            // brush, however many slots or line sets hold it.
            if (IsA(b, TEXMAP_CLASS_ID, VRN2_BRUSH_CLASS_ID))
                SetShared(n, base + VRN3_LINESET_BRUSH_OFFSET[slot],
                          ConvertVrn2Brush(static_cast<Texmap*>(b), registry));
        }
        // Offset 1 has no slot of its own: it shows the brush at offset 2.
        if (base + 2 < n->NumRefs()) SetShared(n, base + 1, n->GetReference(base + 2));
    }
    return n;
}

Effect* ConvertVrn2LineEffect(Effect* e, ConversionRegistry* registry, const char* suffix) {
    // Null for anything but a Varnel 2 line effect; a registry entry of another superclass also
    // gives null.
    if (!IsA(e, RENDER_EFFECT_CLASS_ID, VRN2_LINE_EFFECT_CLASS_ID) || !registry) return nullptr;
    if (ReferenceTarget* found = registry->FindConverted(e))
        return found->SuperClassID() == RENDER_EFFECT_CLASS_ID ? static_cast<Effect*>(found)
                                                               : nullptr;
    Effect* n = static_cast<Effect*>(Create(RENDER_EFFECT_CLASS_ID, VRN3_LINE_EFFECT_CLASS_ID));
    if (!n) return nullptr;
    registry->AddConverted(e, n);
    CopyParamBlock(e->GetParamBlock(LINE_EFFECT_BLOCK_INDEX),
                   n->GetParamBlock(LINE_EFFECT_BLOCK_INDEX), 1, baseParamIDConverter);

    // References from VRN2_LINE_EFFECT_FIRST_LINESET_REF on are line set slots; for example, 5
    // references with the first slot at 3 give 2 slots, and fewer references give 0.
    int count = e->NumRefs() - VRN2_LINE_EFFECT_FIRST_LINESET_REF;
    if (count < 0) count = 0;
    RefTargetTab lineSets;
    lineSets.SetCount(count);
    int converted = 0;
    for (int j = 0; j < count; ++j) {
        ReferenceTarget* r = e->GetReference(VRN2_LINE_EFFECT_FIRST_LINESET_REF + j);
        // The table's new entries are undefined: each one is written, null
        // for a slot without a Varnel 2 line set.
        lineSets[j] = IsA(r, RENDER_EFFECT_CLASS_ID, VRN2_LINE_SET_CLASS_ID)
                          ? ConvertVrn2LineSet(r, registry)
                          : nullptr;
        if (IsA(lineSets[j], REF_TARGET_CLASS_ID, VRN3_LINE_SET_CLASS_ID)) ++converted;
    }
    // The line sets go over all at once or not at all: when one could not be
    // converted, the effect keeps the line sets it was made with.
    if (converted == count)
        SetLineSets(n, lineSets);
    else
        DiscardConverted(lineSets, registry);

    // The new effect is disabled exactly when the old one is inactive at the current time.
    if (e->Active(GetCOREInterface()->GetTime()))
        n->ClearAFlag(A_DISABLED);
    else
        n->SetAFlag(A_DISABLED);
    // The name is set last, after the line sets have been settled.
    n->SetName(NewEffectName(e->GetName(), suffix));
    return n;
}
