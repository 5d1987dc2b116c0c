/*
 * Supplies the selection dialog's decisions for the material converter. The shared base accepts
 * convertible materials and hides the rest; the Add callback also hides materials already in the
 * target list, and the Delete callback hides those that are not in it. Attach must run before the
 * dialog gathers materials, because the target set is filled there, and Detach drops the dialog
 * and list once it has returned. OnDialogClosed copies the dialog's settings and window rectangle
 * back into the callback and the shared statics.
 */
#include "MtlConvertDlgCB.h"

#include <map>
#include <memory>
#include <vector>

#include "ConvertMaterial.h"
#include "OutsideContract.h"
#include "PanelHelpers.h"
#include "resource.h"

namespace {

// Where either converter dialog was last closed, in screen pixels.
RECT savedRect = {};
// Stays false until a closed dialog's rectangle has been read, and again after ReleaseMtlDlgCBs;
// GetSavedRect then returns null.
bool savedRectValid = false;

std::unique_ptr<MtlConvertAddMtlDlgCB> addCB;
std::unique_ptr<MtlConvertDelMtlDlgCB> delCB;

enum { DISPLAY_SCENE = 0, DISPLAY_MTL_EDITOR = 1 };

}  // namespace

// Only the Scene flag starts set, so a first opening lists the materials used in the scene.
MtlConvertSelMtlDlgCB::MtlConvertSelMtlDlgCB() : displayFlags(NUM_DISPLAY_CHECKS) {
    displayFlags.Set(DISPLAY_SCENE);
}

const RECT* MtlConvertSelMtlDlgCB::GetSavedRect() { return savedRectValid ? &savedRect : nullptr; }

int MtlConvertSelMtlDlgCB::AcceptSubMtl(Mtl* parent, Mtl* sub, int index) {
    (void)index;
    // A Varnel material's sub-materials are its own parts, converted with it.
    Class_ID cls = parent->ClassID();
    if (cls == VRN2_MTL_CLASS_ID || cls == VRN3_MTL_CLASS_ID) return SELECT_SKIP;
    return AcceptMtl(sub);
}

int MtlConvertSelMtlDlgCB::AcceptMtlEditorMtl(Mtl* mtl, int slot) {
    (void)slot;
    return AcceptMtl(mtl);
}

int MtlConvertSelMtlDlgCB::AcceptNodeMtl(INode* node, Mtl* mtl) {
    (void)node;
    return AcceptMtl(mtl);
}

const char* MtlConvertSelMtlDlgCB::GetDisplayCheckText(int i) {
    if (i == DISPLAY_SCENE) return LoadResText(IDS_SCENE);
    if (i == DISPLAY_MTL_EDITOR) return LoadResText(IDS_MTL_EDITOR);
    return nullptr;
}

int MtlConvertSelMtlDlgCB::IsItemShown(Mtl* parent, Mtl* mtl, BitArray& flags) {
    // A row shows when a ticked flag finds the material in its place; with both flags clear
    // nothing is shown.
    return (flags[DISPLAY_SCENE] && dialog->IsInScene(parent, mtl)) ||
           (flags[DISPLAY_MTL_EDITOR] && dialog->IsInMtlEditor(parent, mtl));
}

void MtlConvertSelMtlDlgCB::OnDialogClosed() {
    displayFlags = dialog->GetDisplayFlags();
    sortByType = dialog->GetSortByType();
    flatList = dialog->GetFlatList();
    if (GetWindowRect(dialog->GetHWnd(), &savedRect)) savedRectValid = true;
}

int MtlConvertSelMtlDlgCB::AcceptMtl(Mtl* mtl) {
    return IsConvertibleMtl(mtl) ? SELECT_ACCEPT : SELECT_HIDE;
}

void MtlConvertSelMtlDlgCB::Attach(SelectMaterialDialog* dlg, MtlConvList* list) {
    dialog = dlg;
    targetList = list;
    // Rebuilt on every Attach; entries whose material is no longer live add nothing.
    targets.clear();
    for (const MtlConvData& d : *list)
        if (MtlBase* m = d.LiveMtl()) targets.insert(m);
}

void MtlConvertSelMtlDlgCB::Detach() {
    dialog = nullptr;
    targetList = nullptr;
    targets.clear();
}

const char* MtlConvertAddMtlDlgCB::GetTitle() { return LoadResText(IDS_ADD_MATERIALS); }

void MtlConvertAddMtlDlgCB::SetResult(Tab<Mtl*>& mtls) {
    for (int i = 0; i < mtls.Count(); ++i) targetList->push_back(MtlConvData(mtls[i]));
}

int MtlConvertAddMtlDlgCB::AcceptMtl(Mtl* mtl) {
    int decision = MtlConvertSelMtlDlgCB::AcceptMtl(mtl);
    return decision == SELECT_ACCEPT && IsTarget(mtl) ? SELECT_HIDE : decision;
}

const char* MtlConvertDelMtlDlgCB::GetTitle() { return LoadResText(IDS_DELETE_MATERIALS); }

int MtlConvertDelMtlDlgCB::IsItemShown(Mtl* parent, Mtl* mtl, BitArray& flags) {
    if (flags[DISPLAY_SCENE] || flags[DISPLAY_MTL_EDITOR])
        return MtlConvertSelMtlDlgCB::IsItemShown(parent, mtl, flags);
    // With both flags clear the Delete dialog shows just the materials found neither in the scene
    // nor in the editor.
    return !dialog->IsInScene(parent, mtl) && !dialog->IsInMtlEditor(parent, mtl);
}

void MtlConvertDelMtlDlgCB::SetResult(Tab<Mtl*>& mtls) {
    // For each chosen material the first entry still holding it goes; the
    // entries of each material are queued in list order, so the list is
    // walked once however many materials are chosen.
    std::map<MtlBase*, std::vector<size_t>> entriesOf;
    for (size_t i = 0; i < targetList->size(); ++i)
        if (MtlBase* m = (*targetList)[i].LiveMtl()) entriesOf[m].push_back(i);
    std::vector<char> erase(targetList->size(), 0);
    std::map<MtlBase*, size_t> used;
    for (int i = 0; i < mtls.Count(); ++i) {
        auto found = entriesOf.find(mtls[i]);
        if (found == entriesOf.end()) continue;
        size_t& next = used[mtls[i]];
        // Example: entries A, B, A and chosen A, A give entriesOf[A] = {0, 2}. The first A marks 0
        // and the second marks 2; a third A would find its queue used up and mark nothing.
        if (next < found->second.size()) erase[found->second[next++]] = 1;
    }
    // Kept entries are moved down in place, in their old order.
    size_t kept = 0;
    for (size_t i = 0; i < targetList->size(); ++i)
        if (!erase[i]) (*targetList)[kept++] = (*targetList)[i];
    targetList->resize(kept);
}

int MtlConvertDelMtlDlgCB::AcceptMtl(Mtl* mtl) {
    int decision = MtlConvertSelMtlDlgCB::AcceptMtl(mtl);
    return decision == SELECT_ACCEPT && !IsTarget(mtl) ? SELECT_HIDE : decision;
}

MtlConvertAddMtlDlgCB& TheAddMtlDlgCB() {
    // Made on the first call and kept, so what the callback remembers lasts between openings.
    if (!addCB) addCB.reset(new MtlConvertAddMtlDlgCB);
    return *addCB;
}

MtlConvertDelMtlDlgCB& TheDelMtlDlgCB() {
    if (!delCB) delCB.reset(new MtlConvertDelMtlDlgCB);
    return *delCB;
}

void ReleaseMtlDlgCBs() {
    addCB.reset();
    delCB.reset();
    savedRectValid = false;
}
