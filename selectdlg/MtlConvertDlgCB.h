// The material converter's two selection dialogs: Add offers the convertible
// materials that are not targets yet, Delete offers the targets. Both remember
// their display flags, sort order and display mode from one opening to the
// next, and share where the window was last closed.
#pragma once

#include <unordered_set>

#include "MtlConvData.h"
#include "SelectMaterialDialog.h"

class MtlConvertSelMtlDlgCB : public SelectMaterialDialogCallback {
public:
    MtlConvertSelMtlDlgCB();
    ~MtlConvertSelMtlDlgCB() override = default;

    int GetFlatList() override { return flatList; }
    int GetSortByType() override { return sortByType; }
    BitArray GetDisplayFlags() override { return displayFlags; }
    const RECT* GetSavedRect() override;
    int AcceptSubMtl(Mtl* parent, Mtl* sub, int index) override;
    int AcceptMtlEditorMtl(Mtl* mtl, int slot) override;
    int AcceptNodeMtl(INode* node, Mtl* mtl) override;
    int GetNumDisplayChecks() override { return 2; }
    // 0 "Scene", 1 "Material Editor".
    const char* GetDisplayCheckText(int i) override;
    int IsItemShown(Mtl* parent, Mtl* mtl, BitArray& flags) override;
    void OnDialogClosed() override;
    // Convertible classes are accepted, every other material hidden.
    virtual int AcceptMtl(Mtl* mtl);

    // Points the callback at the dialog about to run and the list it edits.
    void Attach(SelectMaterialDialog* dlg, MtlConvList* list);
    void Detach();

    SelectMaterialDialog* dialog = nullptr;
    MtlConvList* targetList = nullptr;
    BitArray displayFlags;
    int sortByType = 0;
    int flatList = 1;

protected:
    // Whether m is one of the targets (a live material of the list).
    bool IsTarget(Mtl* m) const { return targets.count(m) != 0; }

private:
    // The targets' materials as they were when the dialog was attached: the
    // materials met while gathering are looked up here, not in the list.
    std::unordered_set<MtlBase*> targets;
};

class MtlConvertAddMtlDlgCB : public MtlConvertSelMtlDlgCB {
public:
    const char* GetTitle() override;
    // Appends the chosen materials to the target list, in the order received.
    void SetResult(Tab<Mtl*>& mtls) override;
    // Targets already listed are hidden.
    int AcceptMtl(Mtl* mtl) override;
};

class MtlConvertDelMtlDlgCB : public MtlConvertSelMtlDlgCB {
public:
    const char* GetTitle() override;
    // Shows, with both display flags clear, the targets used nowhere.
    int IsItemShown(Mtl* parent, Mtl* mtl, BitArray& flags) override;
    // Takes the first entry of each chosen material out of the target list.
    void SetResult(Tab<Mtl*>& mtls) override;
    // Materials that are not targets are hidden.
    int AcceptMtl(Mtl* mtl) override;
};

// The one Add and the one Delete callback of the module, made on first use and
// kept (with what they remember) until the module is unloaded.
MtlConvertAddMtlDlgCB& TheAddMtlDlgCB();
MtlConvertDelMtlDlgCB& TheDelMtlDlgCB();
// Deletes both and forgets the shared window rectangle, as if the module had
// just been loaded: each test starts from there.
void ReleaseMtlDlgCBs();
