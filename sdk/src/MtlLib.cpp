#include "MtlLib.h"

#include "Hold.h"

int MtlBaseList::FindMtl(MtlBase* m) const {
    if (!m) {
        for (size_t i = 0; i < items.size(); ++i)
            if (!items[i]) return static_cast<int>(i);
        return -1;
    }
    auto it = index.find(m);
    return it == index.end() ? -1 : it->second.first;
}

void MtlBaseList::SetItem(int i, MtlBase* m) {
    MtlBase*& slot = items[static_cast<size_t>(i)];
    if (slot == m) return;
    if (MtlBase* old = slot) {
        auto it = index.find(old);
        slot = m;
        if (--it->second.count == 0) {
            index.erase(it);
        } else if (it->second.first == i) {
            // Only a material listed twice gets here.
            int next = i + 1;
            while (items[static_cast<size_t>(next)] != old) ++next;
            it->second.first = next;
        }
    }
    slot = m;
    if (!m) return;
    auto added = index.emplace(m, Entry{i, 0}).first;
    ++added->second.count;
    if (i < added->second.first) added->second.first = i;
}

void MtlBaseList::Append(MtlBase* m) {
    items.push_back(nullptr);
    SetItem(Count() - 1, m);
}

void MtlBaseList::ClearItems() {
    items.clear();
    index.clear();
}

MtlBaseLib::~MtlBaseLib() {
    // ~ReferenceMaker lets go of the references; the entries are cleared here so
    // that no slot names a target the host no longer counts.
    ClearItems();
}

int MtlBaseLib::AddMtl(MtlBase* m) {
    if (!m) return -1;
    int at = FindMtl(m);
    if (at >= 0) return at;
    Append(nullptr);
    // A collection is a tool of the moment, never part of an undo step.
    theHold.Suspend();
    RefResult r = ReplaceReference(Count() - 1, m, FALSE);
    theHold.Resume();
    if (r != REF_SUCCEED) {
        SetItem(Count() - 1, nullptr);
        items.pop_back();
        return -1;
    }
    return Count() - 1;
}

void MtlBaseLib::Empty() {
    theHold.Suspend();
    for (int i = Count() - 1; i >= 0; --i) ReplaceReference(i, nullptr, FALSE);
    theHold.Resume();
    ClearItems();
}

void MtlBaseLib::SetReference(int i, RefTargetHandle rtarg) {
    if (i < 0 || i >= Count()) return;
    SClass_ID sc = rtarg ? rtarg->SuperClassID() : 0;
    if (!rtarg || sc == MATERIAL_CLASS_ID || sc == TEXMAP_CLASS_ID)
        SetItem(i, static_cast<MtlBase*>(rtarg));
}
