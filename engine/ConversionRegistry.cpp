#include "ConversionRegistry.h"

#include "Materials.h"
#include "ReferenceHolder.h"

ConversionRegistry::ConversionRegistry() : keeper(new ReferenceHolder) {}

ConversionRegistry::~ConversionRegistry() {
    // Maps that nothing else needs go now; an undo record that took one keeps it.
    keeper->ReleaseAll();
}

void ConversionRegistry::NoteSlotChange(MtlBase* owner, int slot, Texmap* before, Texmap* after) {
    if (before) keeper->Keep(before);
    slotChanges.push_back({owner, slot, before, after});
}

ReferenceTarget* ConversionRegistry::FindConverted(ReferenceTarget* source) const {
    auto it = firstBySource.find(source);
    return it == firstBySource.end() ? nullptr : it->second;
}

void ConversionRegistry::AddConverted(ReferenceTarget* source, ReferenceTarget* converted) {
    pairs.emplace_back(source, converted);
    // An existing entry is kept: the first registration answers.
    if (firstBySource.emplace(source, converted).second)
        sourcesByConverted.emplace(converted, source);
}

void ConversionRegistry::Withdraw(ReferenceTarget* converted) {
    auto range = sourcesByConverted.equal_range(converted);
    for (auto it = range.first; it != range.second; ++it) firstBySource.erase(it->second);
    sourcesByConverted.erase(range.first, range.second);
}
