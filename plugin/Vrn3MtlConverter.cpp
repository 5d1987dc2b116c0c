/*
 * Runs the material converter utility's panel over state held in the single global
 * theMtlConverter. BeginEditParams opens the rollup, or a not-loaded page without Varnel 3;
 * WM_INITDIALOG then calls InitPanel, which restores saved checks and fills the list. PanelDlgProc
 * is static and forwards every command to the global. EndEditParams saves the checks into
 * optionStates before the page is removed. The target list and reference survive closing the
 * panel, and ResetNotifyProc clears them when the scene goes.
 */
#include "Vrn3MtlConverter.h"

#include "MtlConvUtilDADMgr.h"
#include "MtlListButtons.h"
#include "PanelHelpers.h"
#include "resource.h"

Vrn3MtlConverter theMtlConverter;

// Set by InitPanel and released and nulled on WM_DESTROY; every use checks for null first.
ICustButton* refButton = nullptr;

// The checks a freshly opened panel shows. EndEditParams writes the panel's states back here, so
// later openings start from the last choice; radio buttons are stored like check boxes.
OptionState optionStates[NUM_OPTION_STATES] = {
    {IDC_CHK_SKIP_INVALID_ZONES, 1},
    {IDC_CHK_SKIP_DISABLED_STROKES, 1},
    {IDC_CHK_HIGHLIGHT_ADD, 0},
    {IDC_RADIO_AUTO, 1},
    {IDC_CHK_AUTO_MULTIPLY, 1},
    {IDC_RADIO_REFER, 0},
    {IDC_CHK_REFER_STROKES, 0},
    {IDC_RADIO_INSTANCE, 1},
    {IDC_RADIO_COPY, 0},
    {IDC_CHK_FT_SPECULAR_ZONE, 1},
    {IDC_CHK_IL_HIGHLIGHT_ZONE, 1},
    {IDC_CHK_CONVERT_REFLECTION_MAPS, 1},
};

void Vrn3MtlConverter::BeginEditParams(Interface* ip, IUtil* iu) {
    this->ip = ip;
    this->iu = iu;
    // notLoaded records which page was added, so that EndEditParams reads checks only from the
    // real panel.
    if (IsVarnel3Available()) {
        hPanel = ip->AddRollupPage(hInstance, MAKEINTRESOURCEA(IDD_MTL_CONVERTER), PanelDlgProc,
                                   LoadResText(IDS_MTL_CONVERTER), 0, 0, ROLLUP_CAT_STANDARD);
        notLoaded = 0;
    } else {
        hPanel = AddNotLoadedPage(ip, LoadResText(IDS_MTL_CONVERTER));
        notLoaded = 1;
    }
}

void Vrn3MtlConverter::EndEditParams(Interface* ip, IUtil* iu) {
    (void)iu;
    // Without a page (the host could not make it) there is nothing to read:
    // the saved states stay as they were instead of all becoming off.
    if (notLoaded == 0 && hPanel) {
        // Read before DeleteRollupPage below, since the controls go with the page.
        for (OptionState& o : optionStates)
            o.state = IsDlgButtonChecked(hPanel, o.controlId) == BST_CHECKED ? 1 : 0;
    }
    this->iu = nullptr;
    this->ip = nullptr;
    if (hPanel) ip->DeleteRollupPage(hPanel);
    hPanel = nullptr;
}

void Vrn3MtlConverter::InitPanel(HWND panel) {
    SetDlgItemTextA(panel, IDC_VERSION, FormatVersionLabel());
    refButton = GetICustButton(GetDlgItem(panel, IDC_REF_BUTTON));
    if (refButton) refButton->SetDADMgr(&mtlConvDADMgr);
    mtlConvDADMgr.owner = this;
    // Checks are set before UpdateControls so the enabled states follow the restored modes.
    for (const OptionState& o : optionStates)
        SendDlgItemMessageA(panel, o.controlId, BM_SETCHECK, o.state ? BST_CHECKED : BST_UNCHECKED,
                            0);
    RefreshList(panel);
    UpdateControls(panel);
}

INT_PTR CALLBACK Vrn3MtlConverter::PanelDlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (msg) {
        case WM_INITDIALOG:
            theMtlConverter.InitPanel(hWnd);
            return TRUE;
        case WM_DESTROY:
            if (refButton) ReleaseICustButton(refButton);
            refButton = nullptr;
            return FALSE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_RADIO_AUTO:
                case IDC_RADIO_REFER:
                // The strokes box is handled with the mode radios because it gates the instance
                // and copy radios in UpdateControls.
                case IDC_CHK_REFER_STROKES:
                    theMtlConverter.UpdateControls(hWnd);
                    return TRUE;
                case IDC_REF_BUTTON:
                    theMtlConverter.PickReferenceMtl(hWnd);
                    return TRUE;
                case IDC_ADD:
                    // The callback redraws the list box after the helper has changed the list.
                    AddTargetMtls(theMtlConverter.targetList,
                                  [hWnd] { theMtlConverter.RefreshList(hWnd); });
                    return TRUE;
                case IDC_DELETE:
                    DeleteTargetMtls(theMtlConverter.targetList,
                                     [hWnd] { theMtlConverter.RefreshList(hWnd); });
                    return TRUE;
                case IDC_CONVERT:
                    theMtlConverter.ConvertMtlList(hWnd);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

void Vrn3MtlConverter::PickReferenceMtl(HWND panel) {
    BOOL newMat = FALSE;
    BOOL cancel = FALSE;
    MtlBase* m =
        ip->DoMaterialBrowseDlg(panel, BROWSE_MATSONLY | BROWSE_INSTANCEONLY, newMat, cancel);
    // Cancel leaves the reference alone; any other choice that IsVarnel3Mtl rejects shows the
    // warning and also leaves it alone.
    if (cancel) return;
    if (IsVarnel3Mtl(m)) {
        SetReferenceMtl(static_cast<Mtl*>(m));
        return;
    }
    ShowMtlConverterWarning(panel, IDS_SELECT_VRN3_MTL);
}

void Vrn3MtlConverter::RefreshList(HWND panel) {
    // Does nothing without a panel or a list control in it.
    if (!panel || !GetDlgItem(panel, IDC_TARGET_LIST)) return;
    // Entries with deleted materials go before the box is rebuilt, so box and list have the same
    // length and order.
    DropDeletedMtls(targetList);
    SendDlgItemMessageA(panel, IDC_TARGET_LIST, LB_RESETCONTENT, 0, 0);
    for (const MtlConvData& d : targetList)
        SendDlgItemMessageA(panel, IDC_TARGET_LIST, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(d.fullName.data()));
    BOOL any = targetList.empty() ? FALSE : TRUE;
    EnableWindow(GetDlgItem(panel, IDC_CONVERT), any);
    EnableWindow(GetDlgItem(panel, IDC_DELETE), any);
}

void Vrn3MtlConverter::UpdateControls(HWND panel) {
    bool automatic = IsDlgButtonChecked(panel, IDC_RADIO_AUTO) == BST_CHECKED;
    bool strokes = IsDlgButtonChecked(panel, IDC_CHK_REFER_STROKES) == BST_CHECKED;
    EnableWindow(GetDlgItem(panel, IDC_CHK_AUTO_MULTIPLY), automatic);
    EnableWindow(GetDlgItem(panel, IDC_CHK_REFER_STROKES), !automatic);
    // Instance or copy matters only when zones come from a reference together with its strokes, so
    // both conditions are needed.
    EnableWindow(GetDlgItem(panel, IDC_RADIO_INSTANCE), !automatic && strokes);
    EnableWindow(GetDlgItem(panel, IDC_RADIO_COPY), !automatic && strokes);
    if (!refButton) return;
    refButton->Enable(!automatic);
    ReferenceTarget* ref = refHolder.GetReference(0);
    refButton->SetText(ref ? static_cast<MtlBase*>(ref)->GetName().data() : "None");
}

void Vrn3MtlConverter::SetReferenceMtl(Mtl* m) {
    SetSingleRef(refHolder, m);
    // The reference is kept while the panel is closed; the controls are updated only when it is
    // open.
    if (hPanel) UpdateControls(hPanel);
}

void ResetNotifyProc(void* param, NotifyInfo* info) {
    (void)param;
    (void)info;
    // List and reference are both cleared so that no entry points into the scene being replaced.
    theMtlConverter.targetList.clear();
    if (theMtlConverter.hPanel) theMtlConverter.RefreshList(theMtlConverter.hPanel);
    theMtlConverter.SetReferenceMtl(nullptr);
}
