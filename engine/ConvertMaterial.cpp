/*
 * Decides which materials the converter accepts and probes whether Varnel 3 materials can be made.
 * It converts one material by creating a Varnel 3 material, naming it after the source and handing
 * it to the converter for the source's class, then optionally to the reflection-map pass.
 */
#include "ConvertMaterial.h"

#include "CoreInterface.h"
#include "OutsideContract.h"
#include "ReflectionMapConversion.h"
#include "StandardMtlConversion.h"
#include "Vrn2MtlConversion.h"

bool IsConvertibleMtl(MtlBase* m) {
    if (!m || m->SuperClassID() != MATERIAL_CLASS_ID) return false;
    Class_ID cls = m->ClassID();
    return cls == STANDARD_MTL_CLASS_ID || cls == STD_COMPATIBLE_MTL_CLASS_ID ||
           cls == VRN2_MTL_CLASS_ID;
}

bool IsVarnel3Mtl(ReferenceTarget* t) {
    return t && t->SuperClassID() == MATERIAL_CLASS_ID && t->ClassID() == VRN3_MTL_CLASS_ID;
}

bool IsVarnel3Available() {
    Animatable* probe = GetCOREInterface()->CreateInstance(MATERIAL_CLASS_ID, VRN3_MTL_CLASS_ID);
    if (!probe) return false;
    bool available = probe->GetInterface(VRN3_ZONE_LIST_INTERFACE_ID) != nullptr;
    // Only asked; nothing references it.
    probe->DeleteThis();
    return available;
}

Mtl* ConvertMaterial(Mtl* source, ConvertOptionFlags flags, Mtl* reference,
                     ConversionRegistry* registry) {
    Interface* ip = GetCOREInterface();
    Mtl* newMtl = static_cast<Mtl*>(ip->CreateInstance(MATERIAL_CLASS_ID, VRN3_MTL_CLASS_ID));
    if (!newMtl) return nullptr;

    newMtl->SetName(source->GetName());

    // A converter that stops early leaves the material as far as it got; it
    // is used like any other result.
    Class_ID cls = source->ClassID();
    // A class matching neither branch leaves the new material with only its name.
    if (cls == STANDARD_MTL_CLASS_ID || cls == STD_COMPATIBLE_MTL_CLASS_ID) {
        ConvertStandardMtl(newMtl, source, flags, reference);
    } else if (cls == VRN2_MTL_CLASS_ID) {
        ConvertFromVrn2Mtl(newMtl, source, flags, registry);
    }

    // Runs on whatever the class branch produced, Standard sources included, and is given the same
    // registry.
    if (flags & CONV_V2_REFLECTION_MAPS) ConvertVrn2ReflectionMaps(newMtl, registry);
    return newMtl;
}
