/*
 * Holds the line converter's utility panel and the options it remembers while the module stays
 * loaded. BeginEditParams shows either the converter page or a not-loaded page, depending on
 * IsVarnel3Available. The dialog procedure sets the checks and the suffix edit from
 * lineConverterChecks and lineSuffix, and the Convert button turns the panel's state into
 * LineCommandSettings for ConvertLineEffects. EndEditParams writes the page's state back into
 * those globals before deleting the page, so the next opening shows the same choices.
 */
#include "LineConverterPanel.h"

#include "CoreInterface.h"
#include "CustCont.h"
#include "LineCommand.h"
#include "PanelHelpers.h"
#include "resource.h"

Vrn3LineConverter theLineConverter;

// Starting states: delete converted effects on, add suffix off.
LineConverterCheck lineConverterChecks[NUM_LINE_CONVERTER_CHECKS] = {
    {IDC_CHK_DELETE_VRN2_LINES, 1},
    {IDC_CHK_ADD_SUFFIX, 0},
};

// Used only while the Add Suffix box is ticked.
CStr lineSuffix("_VRN3");

namespace {

// The text of the panel's suffix edit, at most MAX_LINE_SUFFIX bytes; false
// when the panel has no such edit.
bool ReadSuffixEdit(HWND panel, CStr& text) {
    ICustEdit* edit = GetICustEdit(GetDlgItem(panel, IDC_SUFFIX_EDIT));
    if (!edit) return false;
    char buf[MAX_LINE_SUFFIX + 1] = {};
    edit->GetText(buf, sizeof buf);
    ReleaseICustEdit(edit);
    // Cuts the text at the length CharBoundaryLength returns for MAX_LINE_SUFFIX bytes in the ANSI
    // code page, within the zeroed buffer that has one byte to spare.
    buf[CharBoundaryLength(buf, MAX_LINE_SUFFIX, CP_ACP)] = '\0';
    text = buf;
    return true;
}

}  // namespace

void Vrn3LineConverter::BeginEditParams(Interface* ip, IUtil* iu) {
    this->ip = ip;
    this->iu = iu;
    // messagePanel records which page is shown; EndEditParams reads check states only from the
    // converter page.
    if (IsVarnel3Available()) {
        hPanel =
            ip->AddRollupPage(hInstance, MAKEINTRESOURCEA(IDD_LINE_CONVERTER), LineConverterDlgProc,
                              LoadResText(IDS_LINE_CONVERTER), 0, 0, ROLLUP_CAT_STANDARD);
        messagePanel = 0;
    } else {
        hPanel = AddNotLoadedPage(ip, LoadResText(IDS_LINE_CONVERTER));
        messagePanel = 1;
    }
}

void Vrn3LineConverter::EndEditParams(Interface* ip, IUtil* iu) {
    (void)iu;
    // Without a page (the host could not make it) there is nothing to read:
    // the saved states stay as they were instead of all becoming off.
    if (messagePanel == 0 && hPanel) {
        for (LineConverterCheck& c : lineConverterChecks)
            c.state = IsDlgButtonChecked(hPanel, c.controlId) == BST_CHECKED ? 1 : 0;
    }
    // Saved whether or not a suffix is asked for.
    CStr text;
    if (ReadSuffixEdit(hPanel, text)) lineSuffix = text;
    this->iu = nullptr;
    this->ip = nullptr;
    // The page is removed through the ip passed in, since this->ip has just been cleared.
    if (hPanel) ip->DeleteRollupPage(hPanel);
    hPanel = nullptr;
}

INT_PTR CALLBACK LineConverterDlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (msg) {
        case WM_INITDIALOG:
            InitLineConverterPanel(hWnd);
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_LINE_CONVERT:
                    ConvertLines(hWnd);
                    return TRUE;
                case IDC_CHK_ADD_SUFFIX:
                    // Toggling the box only enables or disables the edit, without reloading it, so
                    // typed text survives.
                    UpdateSuffixEdit(hWnd, 0);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

void InitLineConverterPanel(HWND panel) {
    SetDlgItemTextA(panel, IDC_VERSION, FormatVersionLabel());
    for (const LineConverterCheck& c : lineConverterChecks)
        CheckDlgButton(panel, c.controlId, c.state ? BST_CHECKED : BST_UNCHECKED);
    // Reload puts the saved suffix into the edit when the page opens.
    UpdateSuffixEdit(panel, 1);
}

void UpdateSuffixEdit(HWND panel, int reload) {
    ICustEdit* edit = GetICustEdit(GetDlgItem(panel, IDC_SUFFIX_EDIT));
    if (!edit) return;
    if (reload) edit->SetText(lineSuffix);
    edit->Enable(IsDlgButtonChecked(panel, IDC_CHK_ADD_SUFFIX) == BST_CHECKED);
    ReleaseICustEdit(edit);
}

void ConvertLines(HWND panel) {
    // A cancel in the confirmation leaves the scene untouched.
    if (ConfirmConvert(panel) == IDCANCEL) return;

    CStr suffix;
    // When the box is unticked, suffix stays empty, and ConvertLineEffects treats empty like null,
    // so names change their digit instead; the CStr outlives the call that reads it.
    if (IsDlgButtonChecked(panel, IDC_CHK_ADD_SUFFIX) == BST_CHECKED) ReadSuffixEdit(panel, suffix);

    LineCommandSettings settings;
    settings.deleteConverted = IsDlgButtonChecked(panel, IDC_CHK_DELETE_VRN2_LINES) == BST_CHECKED;
    settings.suffix = suffix;
    settings.undoName = LoadResText(IDS_UNDO_CONVERT);
    ConvertLineEffects(settings);
}
