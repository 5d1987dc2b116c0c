/*
 * Gathers materials from the scene's node hierarchy and the material editor's slots into two
 * linked structures: a table with one record per distinct material, and a tree of occurrences
 * whose nodes point at those records. AddSceneMaterials and AddMtlEditorMaterials both go through
 * AddTopLevel. AddTopLevel either marks the top-level occurrence a material already has with its
 * source bit, or asks the callback and builds the subtree with AddMaterialTree. recordOf and
 * topLevelOf index the same records and nodes that items and root own. UpdateVisibility sets
 * current and currentParent so FindItem can answer the callback about the occurrence being judged.
 * SortItems reorders either the table or the children of every tree node.
 */
#include "SelectMaterialModel.h"

#include <initializer_list>
#include <vector>

#include "AnsiText.h"

namespace {

typedef SelectMaterialModel Model;

// Builds a flag set of NUM_ITEM_FLAGS bits with exactly the listed indices set; e.g.
// Bits({ITEM_ENABLED, ITEM_IN_SCENE}) has bits 0 and 3 on.
BitArray Bits(std::initializer_list<int> set) {
    BitArray b(Model::NUM_ITEM_FLAGS);
    for (int i : set) b.Set(i);
    return b;
}

// The bits each kind of record keeps.
const BitArray& OccurrenceBits() {
    // Built once, on the first call, and shared by every later call.
    static const BitArray bits =
        Bits({Model::ITEM_VISIBLE, Model::ITEM_IN_SCENE, Model::ITEM_IN_MTL_EDITOR});
    return bits;
}
const BitArray& SourceBits() {
    static const BitArray bits = Bits({Model::ITEM_IN_SCENE, Model::ITEM_IN_MTL_EDITOR});
    return bits;
}

// True when every bit of bits is also set in flags, so a bits with nothing set is always
// contained.
bool Contains(const BitArray& flags, const BitArray& bits) { return (flags & bits) == bits; }

// With byType nonzero, class names decide and full names only break ties; the result is negative,
// zero or positive as std::string::compare gives it. Both records' texts must already be filled by
// TakeSortTexts.
int CompareRecords(const Model::ListItemData* a, const Model::ListItemData* b, int byType) {
    if (byType) {
        int c = a->className.compare(b->className);
        if (c != 0) return c;
    }
    return a->fullName.compare(b->fullName);
}

// Rewrites both sort texts from the record's current material; GetClassName fills cls through its
// reference argument.
void TakeSortTexts(Model::ListItemData* r) {
    r->fullName = AnsiSortKey(r->mtl->GetFullName());
    CStr cls;
    r->mtl->GetClassName(cls);
    r->className = AnsiSortKey(cls);
}

// a and b point at elements of an array of record pointers, so one dereference gives each record.
// The texts are retaken here on every call, so this order holds even without a prior SortItems.
int CompareRecordPointers(const void* a, const void* b, int byType) {
    Model::ListItemData* x = *static_cast<Model::ListItemData* const*>(a);
    Model::ListItemData* y = *static_cast<Model::ListItemData* const*>(b);
    TakeSortTexts(x);
    TakeSortTexts(y);
    return CompareRecords(x, y, byType);
}

}  // namespace

// A record with no occurrences has an empty chain and counts as not visible.
bool Model::ListItemData::IsVisible() const {
    for (const SubtreeItemData* o = firstOccurrence; o; o = o->nextOccurrence)
        if (o->flags[ITEM_VISIBLE]) return true;
    return false;
}

// Appending at the tail keeps the owner's chain in creation order, which IsVisible walks.
Model::SubtreeItemData::SubtreeItemData(ListItemData* o, const BitArray& f)
    : flags(NUM_ITEM_FLAGS), owner(o) {
    if (owner->lastOccurrence)
        owner->lastOccurrence->nextOccurrence = this;
    else
        owner->firstOccurrence = this;
    owner->lastOccurrence = this;
    // Only the visible and source bits are kept per occurrence. Every shown caller passes flags
    // without ITEM_VISIBLE or ITEM_SELECTED, so a new occurrence starts hidden until
    // UpdateVisibility runs.
    flags = f & OccurrenceBits();
    // The latest occurrence overwrites the record's enabled bit: a material first hidden under one
    // parent and later accepted under another ends enabled, and the reverse ends disabled.
    owner->flags.Set(ITEM_ENABLED, f[ITEM_ENABLED]);
    owner->flags.Set(ITEM_SELECTED, f[ITEM_SELECTED]);
}

// root is a sentinel whose data is a default (null) pointer; UpdateVisibility and FindItem test
// for root before reading a parent's data.
Model::SelectMaterialModel(SelectMaterialDialogCallback* cb)
    : displayFlags(NUM_DISPLAY_CHECKS), callback(cb), ip(GetCOREInterface()), root(new Item) {}

Model::~SelectMaterialModel() {
    // Starting at root->Next() skips the sentinel's null data. The tree does not own its data, so
    // each occurrence is freed here before the nodes go. The records are freed last, through
    // items.
    for (Item* n = root->Next(); n; n = n->Next()) delete n->data;
    root->DeleteChildren();
    delete root;
    for (int i = 0; i < items.Count(); ++i) delete items[i];
}

Model::Item* Model::AddItem(Item* parent, Mtl* m, const BitArray& flags) {
    // operator[] inserts a null entry for an unseen material, which the reference then fills, so
    // each material gets exactly one record.
    ListItemData*& record = recordOf[m];
    if (!record) {
        record = new ListItemData(m);
        items.Append(1, &record);
    }
    // Every call makes a new occurrence, even for a material that already has a record.
    Item* node = parent->AddChild(new Item(new SubtreeItemData(record, flags)));
    // Children are prepended, so the latest is the first one a walk of the
    // root's children would meet.
    if (parent == root) topLevelOf[m] = node;
    return node;
}

// A null m adds nothing and answers null.
Model::Item* Model::AddMaterialTree(Item* parent, Mtl* m, BitArray& flags) {
    if (!m) return nullptr;
    Item* node = AddItem(parent, m, flags);
    // The children of the new node, by material: a sub-material in two slots
    // is one occurrence.
    std::unordered_map<Mtl*, Item*> children;
    int n = m->NumSubMtls();
    for (int i = 0; i < n; ++i) {
        Mtl* sub = m->GetSubMtl(i);
        // Empty slots are passed over before the callback is asked.
        if (!sub) continue;
        auto found = children.find(sub);
        if (found != children.end()) {
            // A sub-material repeated in another slot gets no second occurrence and no callback;
            // only its source bits are ORed into the subtree made for the first slot.
            MarkExisting(found->second, flags, SourceBits());
            continue;
        }
        // Asked once per distinct sub-material of this parent, with the index of the first slot
        // that holds it.
        int decision = callback->AcceptSubMtl(m, sub, i);
        if (decision == SELECT_SKIP) continue;
        // Any answer but accept clears the enabled bit. This write stays in the shared flags, so
        // each sibling rewrites it before its own subtree is added.
        flags.Set(ITEM_ENABLED, decision == SELECT_ACCEPT);
        children[sub] = AddMaterialTree(node, sub, flags);
    }
    return node;
}

void Model::MarkExisting(Item* node, const BitArray& flags, const BitArray& mask) {
    // OccurrenceBits strips the enabled and selected bits, so only source and visibility bits can
    // land here; e.g. flags {ENABLED, IN_SCENE} with mask {IN_SCENE} gives add = {IN_SCENE}.
    BitArray add = flags & mask & OccurrenceBits();
    // An occurrence's source bits are always among those of every occurrence
    // below it (they are handed down when the subtree is made, and marking
    // reaches the whole subtree), so a node that has them already needs no walk.
    if (!add[ITEM_VISIBLE] && Contains(node->data->flags, add)) return;
    // A null end means the subtree runs to the end of the tree, and the walk stops when Next()
    // answers null.
    Item* end = node->NextOutside();
    // Bits are only ever added here, never cleared.
    for (Item* n = node; n != end; n = n->Next()) n->data->flags = n->data->flags | add;
}

void Model::AddSceneMaterials() {
    // Depth first, a node before its children, children in index order; a
    // stack instead of recursion, as scene hierarchies can be deep.
    std::vector<INode*> stack;
    // Without a root node nothing is gathered.
    if (INode* top = ip->GetRootNode()) stack.push_back(top);
    while (!stack.empty()) {
        INode* node = stack.back();
        stack.pop_back();
        // Children are pushed last-first, so child 0 is popped first.
        for (int i = node->NumberOfChildren() - 1; i >= 0; --i)
            if (INode* child = node->GetChildNode(i)) stack.push_back(child);
        // The lambda runs only if AddTopLevel finds no top-level occurrence for m, so the callback
        // is not asked again for a material shared by many nodes.
        if (Mtl* m = node->GetMtl())
            AddTopLevel(m, ITEM_IN_SCENE, [&] { return callback->AcceptNodeMtl(node, m); });
    }
}

void Model::AddMtlEditorMaterials() {
    for (int slot = 0; slot < NUM_MTL_SLOTS; ++slot) {
        MtlBase* content = ip->GetMtlSlot(slot);
        // The editor's slots are filled from the first: an empty one ends them.
        if (!content) break;
        // Slot contents that are not materials are passed over without ending the walk.
        if (content->SuperClassID() != MATERIAL_CLASS_ID) continue;
        Mtl* m = static_cast<Mtl*>(content);
        // The lambda captures slot by reference; AddTopLevel calls it before it returns, while
        // slot still holds this value.
        AddTopLevel(m, ITEM_IN_MTL_EDITOR, [&] { return callback->AcceptMtlEditorMtl(m, slot); });
    }
}

void Model::AddTopLevel(Mtl* m, int source, const std::function<int()>& accept) {
    BitArray flags = Bits({ITEM_ENABLED, source});
    auto existing = topLevelOf.find(m);
    if (existing != topLevelOf.end()) {
        // A material gathered from the scene and met again in an editor slot gets the second
        // source bit on its whole subtree, without the callback being asked.
        MarkExisting(existing->second, flags, Bits({source}));
        return;
    }
    int decision = accept();
    // A skipped material gets no record, so HasMaterial stays false for it.
    if (decision == SELECT_SKIP) return;
    // A hide answer still gathers the material and its sub-materials, but its record starts
    // disabled.
    flags.Set(ITEM_ENABLED, decision == SELECT_ACCEPT);
    AddMaterialTree(root, m, flags);
}

// True for every gathered material, sub-materials included.
bool Model::HasMaterial(Mtl* m) const { return recordOf.count(m) != 0; }

// A second call for the same m adds another top-level occurrence, which then becomes the one
// topLevelOf holds.
void Model::AddMaterial(Mtl* m) { AddItem(root, m, Bits({ITEM_ENABLED})); }

void Model::UpdateVisibility() {
    for (Item* n = root->Next(); n; n = n->Next()) {
        // While the callback judges this occurrence it may call IsInScene or IsInMtlEditor.
        // current lets FindItem answer for this exact node, including top-level nodes that the
        // search below cannot reach.
        current = n;
        currentParent = n->parent;
        SubtreeItemData* d = n->data;
        bool visible = false;
        // Occurrences of a disabled record are hidden without asking the callback.
        if (d->owner->flags[ITEM_ENABLED]) {
            // Top-level occurrences pass a null parent material.
            Mtl* parentMtl = n->parent == root ? nullptr : n->parent->data->GetMtl();
            visible = callback->IsItemShown(parentMtl, d->GetMtl(), displayFlags) != 0;
        }
        d->flags.Set(ITEM_VISIBLE, visible);
    }
    // Cleared so that later questions go through the search.
    current = nullptr;
    currentParent = nullptr;
}

// Outside UpdateVisibility, a question with a null parent answers null. Otherwise the answer is
// the first child in pre-order, under any node of the parent material, that holds mtl.
Model::Item* Model::FindItem(Mtl* parent, Mtl* mtl) {
    // While the visibility is worked out, the question is about the
    // occurrence in hand.
    if (current && currentParent && current->data->GetMtl() == mtl) {
        // At top level only a null parent matches; below it, the parent's material must match.
        if (currentParent == root ? parent == nullptr : currentParent->data->GetMtl() == parent)
            return current;
    }
    if (!parent) return nullptr;
    for (Item* n = root->Next(); n; n = n->Next()) {
        if (n->data->GetMtl() != parent) continue;
        for (Item* c = n->firstChild; c; c = c->next)
            if (c->data->GetMtl() == mtl) return c;
    }
    return nullptr;
}

bool Model::IsInScene(Mtl* parent, Mtl* mtl) {
    Item* n = FindItem(parent, mtl);
    return n && n->data->flags[ITEM_IN_SCENE];
}

bool Model::IsInMtlEditor(Mtl* parent, Mtl* mtl) {
    Item* n = FindItem(parent, mtl);
    return n && n->data->flags[ITEM_IN_MTL_EDITOR];
}

// 0 orders by full name only; 1 orders by class name, then by full name.
int Model::CompareByName(const void* a, const void* b) { return CompareRecordPointers(a, b, 0); }

int Model::CompareByType(const void* a, const void* b) { return CompareRecordPointers(a, b, 1); }

void Model::SortItems() {
    // The texts are taken once per record rather than once per comparison.
    for (int i = 0; i < items.Count(); ++i) TakeSortTexts(items[i]);
    int byType = sortByType;
    if (flatList) {
        // Tab::Sort takes a less-than predicate here, hence the comparison with 0.
        items.Sort([byType](const ListItemData* a, const ListItemData* b) {
            return CompareRecords(a, b, byType) < 0;
        });
    } else {
        // The tree sort takes the three-way result and compares the owning records. Occurrences of
        // the same material therefore compare equal and keep their order.
        root->Sort([byType](const SubtreeItemData* a, const SubtreeItemData* b) {
            return CompareRecords(a->owner, b->owner, byType);
        });
    }
}
