/*
 * Clears a material conversion list as one undo record: the record keeps a copy of the list,
 * empties the live list in Apply, puts the copy back in Undo, and calls the change callback in
 * both.
 */
#include "ConvertMtlListCore.h"
#include "UndoRecord.h"

void ClearMtlList(MtlConvList* list, std::function<void()> listChanged) {
    class ClearMtlListRestore : public UndoRecord {
    public:
        MtlConvList savedList;
        MtlConvList* liveList = nullptr;
        std::function<void()> listChanged;

        CStr Description() override { return CStr("MtlConveterRestore"); }

    protected:
        // Assigns the whole saved copy, so entries return in their former order.
        void Undo() override {
            *liveList = savedList;
            if (listChanged) listChanged();
        }
        void Apply() override {
            liveList->clear();
            if (listChanged) listChanged();
        }
    };

    PutUndoRecord(new ClearMtlListRestore, [&](ClearMtlListRestore& r) {
        r.liveList = list;
        r.savedList = *list;
        r.listChanged = std::move(listChanged);
    });
}
