// The module's scripting interface, published while the module is loaded and
// bound to the material converter: its target list and reference material,
// and its options where the user sees them (the check boxes while the panel is
// open, the saved states otherwise), so that the panel always shows what a
// script set.
#include "PanelHelpers.h"
#include "Vrn3ConverterScript.h"
#include "Vrn3MtlConverter.h"
#include "resource.h"

namespace {

// The control that is cleared when control id is checked: the other radio of
// its pair, or 0 for a check box.
int RadioPartner(int id) {
    switch (id) {
        case IDC_RADIO_AUTO:
            return IDC_RADIO_REFER;
        case IDC_RADIO_REFER:
            return IDC_RADIO_AUTO;
        case IDC_RADIO_COPY:
            return IDC_RADIO_INSTANCE;
        case IDC_RADIO_INSTANCE:
            return IDC_RADIO_COPY;
        default:
            return 0;
    }
}

class ModuleConverterBinding : public Vrn3ConverterBinding {
public:
    bool Varnel3Available() override { return IsVarnel3Available(); }

    std::string GetText(Text which) override {
        const char* text = nullptr;
        switch (which) {
            case TEXT_UNDO_CONVERT:
                text = LoadResText(IDS_UNDO_CONVERT);
                break;
            case TEXT_NOT_LOADED:
                text = LoadResText(IDS_NOT_LOADED);
                break;
            case TEXT_SELECT_REFERENCE:
                text = LoadResText(IDS_SELECT_REFERENCE_MTL);
                break;
        }
        return text ? text : "";
    }

    MtlConvList& Targets() override { return theMtlConverter.targetList; }
    // The list box of whichever panel is open now (undo may come long after
    // the panel that was open at the conversion was closed).
    void ListChanged() override { theMtlConverter.RefreshList(theMtlConverter.hPanel); }

    ConvertOptionFlags GetOptionWord() override {
        if (HWND panel = OpenPanel()) return ReadOptionFlags(panel);
        ConvertOptionFlags word = 0;
        for (const OptionBit& o : optionBits)
            if (SavedState(o.controlId)) word |= o.bit;
        return word;
    }

    void SetOptionWord(ConvertOptionFlags word) override {
        for (const OptionBit& o : optionBits) SetState(o.controlId, (word & o.bit) != 0);
    }

    bool GetUseReference() override {
        if (HWND panel = OpenPanel())
            return IsDlgButtonChecked(panel, IDC_RADIO_REFER) == BST_CHECKED;
        return SavedState(IDC_RADIO_REFER);
    }

    void SetUseReference(bool on) override { SetState(IDC_RADIO_REFER, on); }

    Mtl* GetReference() override {
        ReferenceTarget* held = theMtlConverter.refHolder.GetReference(0);
        return IsVarnel3Mtl(held) ? static_cast<Mtl*>(static_cast<MtlBase*>(held)) : nullptr;
    }

    // The reference button of an open panel follows.
    void SetReference(Mtl* m) override { theMtlConverter.SetReferenceMtl(m); }

private:
    // The converter's panel while it is open (not the "not loaded" page).
    static HWND OpenPanel() {
        return theMtlConverter.hPanel && theMtlConverter.notLoaded == 0 ? theMtlConverter.hPanel
                                                                        : nullptr;
    }

    static OptionState* Saved(int id) {
        for (OptionState& o : optionStates)
            if (o.controlId == id) return &o;
        return nullptr;
    }

    static bool SavedState(int id) {
        const OptionState* o = Saved(id);
        return o && o->state != 0;
    }

    // Checks or clears control id, and sets its radio partner the other way.
    // On an open panel the enabling rules follow; otherwise the saved states
    // change, which the panel shows when it opens.
    static void SetState(int id, bool on) {
        const int partner = RadioPartner(id);
        if (HWND panel = OpenPanel()) {
            CheckDlgButton(panel, id, on ? BST_CHECKED : BST_UNCHECKED);
            if (partner) CheckDlgButton(panel, partner, on ? BST_UNCHECKED : BST_CHECKED);
            theMtlConverter.UpdateControls(panel);
            return;
        }
        if (OptionState* o = Saved(id)) o->state = on ? 1 : 0;
        if (OptionState* o = partner ? Saved(partner) : nullptr) o->state = on ? 0 : 1;
    }
};

ModuleConverterBinding moduleBinding;

}  // namespace

// Exists from the module's load to its unload: published to the host for
// exactly that time.
Vrn3ConverterScript theConverterInterface(moduleBinding);
