#include "MtlListButtons.h"

#include "MtlConvertDlgCB.h"

namespace {

enum class ListButton { Add, Delete };

void RunListDialog(ListButton button, MtlConvList& targetList,
                   const std::function<void()>& refreshList) {
    MtlConvertSelMtlDlgCB& cb = button == ListButton::Add
                                    ? static_cast<MtlConvertSelMtlDlgCB&>(TheAddMtlDlgCB())
                                    : TheDelMtlDlgCB();
    SelectMaterialDialog dialog(&cb);
    cb.Attach(&dialog, &targetList);
    dialog.AddSceneMaterials();
    dialog.AddMtlEditorMaterials();
    if (button == ListButton::Delete) {
        // Targets used neither in the scene nor in the editor are offered too,
        // as top-level rows reached from nowhere.
        for (const MtlConvData& d : targetList) {
            MtlBase* m = d.LiveMtl();
            if (!m || m->SuperClassID() != MATERIAL_CLASS_ID) continue;
            Mtl* mtl = static_cast<Mtl*>(m);
            if (!dialog.HasMaterial(mtl)) dialog.AddMaterial(mtl);
        }
    }
    INT_PTR result = dialog.DoModal();
    // The dialog is gone once this returns: the callback keeps no pointer to it.
    cb.Detach();
    if (result == IDOK && refreshList) refreshList();
}

}  // namespace

void AddTargetMtls(MtlConvList& targetList, const std::function<void()>& refreshList) {
    RunListDialog(ListButton::Add, targetList, refreshList);
}

void DeleteTargetMtls(MtlConvList& targetList, const std::function<void()>& refreshList) {
    RunListDialog(ListButton::Delete, targetList, refreshList);
}
