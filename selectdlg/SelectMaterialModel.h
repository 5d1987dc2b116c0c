// The model side of the material selection dialog: the materials gathered
// from the scene and the material editor, as a table of distinct materials
// (records) under a tree of occurrences (one node per place a material was
// met), with the display filter and the two sort orders. Portable; the window
// is SelectMaterialDialog, which derives from this.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "BitArray.h"
#include "CoreInterface.h"
#include "SelectMtlDlgCallback.h"
#include "SubtreeItem.h"
#include "Tab.h"

class SelectMaterialModel {
public:
    // Bits of the records' flags. A material record keeps the enabled and
    // selected bits, an occurrence the others.
    enum {
        ITEM_ENABLED = 0,
        ITEM_VISIBLE = 1,
        ITEM_SELECTED = 2,
        ITEM_IN_SCENE = 3,
        ITEM_IN_MTL_EDITOR = 4,
        NUM_ITEM_FLAGS = 5,
    };

    class SubtreeItemData;

    // Records are deleted through their own type only.
    class ItemDataTmpl {
    public:
        virtual Mtl* GetMtl() = 0;
        virtual void SetMtl(Mtl* m) = 0;

    protected:
        ~ItemDataTmpl() = default;
    };

    // One per distinct material.
    class ListItemData final : public ItemDataTmpl {
    public:
        explicit ListItemData(Mtl* m) : mtl(m), flags(NUM_ITEM_FLAGS) {}
        Mtl* GetMtl() override { return mtl; }
        void SetMtl(Mtl* m) override { mtl = m; }
        // Whether any occurrence of the material passes the display filter.
        bool IsVisible() const;

        Mtl* mtl;
        BitArray flags;
        // This material's occurrences in the order they were made.
        SubtreeItemData* firstOccurrence = nullptr;
        SubtreeItemData* lastOccurrence = nullptr;
        // The texts the sort compares, decoded once per sort (AnsiSortKey).
        std::string fullName;
        std::string className;
    };

    // One per occurrence: a place in the tree where a material was met.
    class SubtreeItemData final : public ItemDataTmpl {
    public:
        // Joins owner's occurrences. The latest occurrence decides whether the
        // material is enabled, and it starts unselected.
        SubtreeItemData(ListItemData* owner, const BitArray& flags);
        Mtl* GetMtl() override { return owner->GetMtl(); }
        void SetMtl(Mtl* m) override { owner->SetMtl(m); }

        BitArray flags;
        ListItemData* owner;
        SubtreeItemData* nextOccurrence = nullptr;
    };

    typedef SubtreeItem<SubtreeItemData*> Item;

    explicit SelectMaterialModel(SelectMaterialDialogCallback* cb);
    virtual ~SelectMaterialModel();
    SelectMaterialModel(const SelectMaterialModel&) = delete;
    SelectMaterialModel& operator=(const SelectMaterialModel&) = delete;

    // Gathering, before the dialog opens.
    void AddSceneMaterials();
    void AddMtlEditorMaterials();
    bool HasMaterial(Mtl* m) const;
    // m as a top-level occurrence that is enabled and reached from nowhere;
    // neither the callback nor m's sub-materials are asked.
    void AddMaterial(Mtl* m);

    // Recomputes which occurrences pass the display flags.
    void UpdateVisibility();
    // The source bits of the occurrence of mtl under parent (null: top level).
    bool IsInScene(Mtl* parent, Mtl* mtl);
    bool IsInMtlEditor(Mtl* parent, Mtl* mtl);

    BitArray GetDisplayFlags() const { return displayFlags; }
    int GetSortByType() const { return sortByType; }
    int GetFlatList() const { return flatList; }

    // The two orders, in the form a general quick sort hands to its
    // comparison: pointers to record pointers.
    static int CompareByName(const void* a, const void* b);
    static int CompareByType(const void* a, const void* b);
    // Sorts by the current order: the material table in the flat list, the
    // children of every tree node otherwise.
    void SortItems();

    const Tab<ListItemData*>& Items() const { return items; }
    Item* Root() const { return root; }

protected:
    Item* AddItem(Item* parent, Mtl* m, const BitArray& flags);
    // Adds m under parent with its sub-materials; flags is shared by the whole
    // walk: its source bits travel down unchanged, its enabled bit is rewritten
    // before each sub-material. Answers m's new node, or null.
    Item* AddMaterialTree(Item* parent, Mtl* m, BitArray& flags);
    // Adds the flags that lie in mask to node's occurrence and to every
    // occurrence below it.
    void MarkExisting(Item* node, const BitArray& flags, const BitArray& mask);
    Item* FindItem(Mtl* parent, Mtl* mtl);

    int flatList = 1;
    int sortByType = 0;
    BitArray displayFlags;
    SelectMaterialDialogCallback* callback;
    Interface* ip;
    Tab<ListItemData*> items;
    Item* current = nullptr;
    Item* currentParent = nullptr;
    Item* root;

private:
    // A material met at a top-level place, a node or an editor slot, reached
    // from source (ITEM_IN_SCENE or ITEM_IN_MTL_EDITOR): the occurrence it has
    // already is marked, else accept decides whether and how it is gathered.
    void AddTopLevel(Mtl* m, int source, const std::function<int()>& accept);

    // The record of each material, and its latest top-level occurrence: big
    // scenes meet the same materials many times.
    std::unordered_map<Mtl*, ListItemData*> recordOf;
    std::unordered_map<Mtl*, Item*> topLevelOf;
};
