// Small operations on objects and their reference slots that every
// conversion uses: telling an object's kind, reading a slot that may not
// exist, and filling a slot with a shared object or a copy.
#pragma once

#include "ParamBlock2.h"

// t as a parameter block, or null when it is none.
IParamBlock2* AsBlock(ReferenceTarget* t);

// Whether t is an object of class cls within super class super.
bool IsA(ReferenceTarget* t, SClass_ID super, const Class_ID& cls);

// Reference r of maker, or null when the maker has no reference r.
ReferenceTarget* RefAt(ReferenceMaker* maker, int r);

// Reference r of maker becomes t itself (shared); a reference the maker does
// not have is left alone.
void SetShared(ReferenceMaker* maker, int r, ReferenceTarget* t);

// Reference r of maker becomes a copy of p. No p, a copy that cannot be made
// or a reference the maker does not have leaves the reference as it is; a
// copy that the maker refuses is let go.
void SetClone(ReferenceMaker* maker, int r, ReferenceTarget* p);
