// The single entry point of the material conversion engine.
#pragma once

#include "ConvertOptions.h"
#include "Materials.h"

class ConversionRegistry;

// Whether the conversion takes m as a source: Standard, standard-compatible
// and Varnel 2 materials. Any other material would only become an empty
// Varnel 3 material of its name, so it is offered nowhere. Null is not.
bool IsConvertibleMtl(MtlBase* m);

// Whether t is a Varnel 3 material: the only kind taken as the reference
// material.
bool IsVarnel3Mtl(ReferenceTarget* t);

// Whether the host can create a Varnel 3 material offering the zone-list
// interface: without it nothing converts.
bool IsVarnel3Available();

// Creates a new Varnel 3 material bearing source's name and fills it by the
// converter of source's class; with CONV_V2_REFLECTION_MAPS the Varnel 2
// reflection maps found in the result are converted afterwards. reference is
// the model Varnel 3 material for reference zones, or null for automatic zones.
// Answers null when the host cannot create a Varnel 3 material. The new
// material is referenced by nothing yet: the caller puts it in place.
Mtl* ConvertMaterial(Mtl* source, ConvertOptionFlags flags, Mtl* reference,
                     ConversionRegistry* registry);
