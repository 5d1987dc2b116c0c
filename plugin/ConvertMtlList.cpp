// The "Convert to Varnel 3" button: reads the panel, asks, and hands the
// target list to the portable command.
#include "ConvertMtlListCore.h"
#include "PanelHelpers.h"
#include "Vrn3MtlConverter.h"
#include "resource.h"

namespace {

// The list box of whichever panel is open when the list changes (undo may
// come long after the panel that converted was closed).
void RefreshOpenPanel() { theMtlConverter.RefreshList(theMtlConverter.hPanel); }

}  // namespace

ConvertOptionFlags ReadOptionFlags(HWND panel) {
    ConvertOptionFlags flags = 0;
    // Only the check state counts: a greyed control still gives its bit.
    for (const OptionBit& o : optionBits)
        if (IsDlgButtonChecked(panel, o.controlId) == BST_CHECKED) flags |= o.bit;
    return flags;
}

void ClearMtlList(MtlConvList* list) { ClearMtlList(list, RefreshOpenPanel); }

void Vrn3MtlConverter::ConvertMtlList(HWND panel) {
    // Materials deleted since the list box was last filled leave the list
    // first: the box, the question and the undo record's copy of the list then
    // name the same materials, and a list left with none asks nothing.
    const size_t listed = targetList.size();
    DropDeletedMtls(targetList);
    if (targetList.size() != listed) RefreshList(panel);
    if (targetList.empty()) return;

    ConvertMtlListSettings settings;
    settings.flags = ReadOptionFlags(panel);

    if (IsDlgButtonChecked(panel, IDC_RADIO_REFER) == BST_CHECKED) {
        ReferenceTarget* held = refHolder.GetReference(0);
        if (held && held->SuperClassID() == MATERIAL_CLASS_ID)
            settings.reference = static_cast<Mtl*>(static_cast<MtlBase*>(held));
        if (!settings.reference) {
            ShowMtlConverterWarning(panel, IDS_SELECT_REFERENCE_MTL);
            return;
        }
    }

    if (ConfirmConvert(panel) == IDCANCEL) return;

    // Both texts come through the one buffer: each is copied.
    CStr title(LoadResText(IDS_MTL_CONVERTER));
    CStr undoName(LoadResText(IDS_UNDO_CONVERT));
    settings.undoName = undoName;
    settings.listChanged = RefreshOpenPanel;
    HostProgressBar progress(title);
    ConvertMtlListCore(&targetList, settings, progress);
}
