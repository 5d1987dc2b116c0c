/*
 * Holds targets through its own reference table, and changes slots only with the undo hold
 * suspended.
 */
#include "ReferenceHolder.h"

#include "Hold.h"

ReferenceHolder::~ReferenceHolder() { ReleaseAll(); }

void ReferenceHolder::Keep(ReferenceTarget* t) {
    ReferenceTarget* none = nullptr;
    // The empty slot must exist first, because SetReference ignores an index past the table's end.
    refs.Append(1, &none);
    SuspendAll suspend(TRUE);
    ReplaceReference(refs.Count() - 1, t, TRUE);
}

void ReferenceHolder::ReleaseAll() {
    SuspendAll suspend(TRUE);
    for (int i = 0; i < refs.Count(); ++i) ReplaceReference(i, nullptr, TRUE);
    refs.SetCount(0);
}

void SetSingleRef(ReferenceHolder& holder, ReferenceTarget* t) {
    holder.ReleaseAll();
    holder.Keep(t);
}
