/*
 * Exposes the material converter to scripts and C++ callers through IVrn3Converter, acting on
 * whatever state a Vrn3ConverterBinding supplies. Each method reads or edits the binding's target
 * list, option word and reference, and calls ListChanged after every change of the list.
 * Conversions go to ConvertMtlListCore, PredictMtlListConversion or ConvertLineEffects, and their
 * results are copied into report structs. Invoke checks parameter types with FPParamsMatch,
 * unpacks FPParams, calls the same virtual methods and packs the answer into an FPValue.
 * PlainConverterBinding keeps its own state in public fields and counts list changes.
 */
#include "Vrn3ConverterScript.h"

#include <cstring>
#include <unordered_set>

#include "ConvertMaterial.h"
#include "LineCommand.h"

// FindOption walks this table in order with an exact, case-sensitive match, so each name must be
// unique, and NUM_OPTION_NAMES must equal the number of entries.
const OptionName optionNames[NUM_OPTION_NAMES] = {
    {"autoMultiply", CONV_AUTO_MULTIPLY},
    {"highlightAdd", CONV_HIGHLIGHT_ADD},
    {"referStrokes", CONV_REFER_STROKES},
    {"referCopy", CONV_REFER_COPY},
    {"skipInvalidZones", CONV_V2_SKIP_INVALID_ZONES},
    {"skipDisabledStrokes", CONV_V2_SKIP_DISABLED_STROKES},
    {"finalToonSpecularZone", CONV_FT_SPECULAR_ZONE},
    {"illustrateHighlightZone", CONV_IL_HIGHLIGHT_ZONE},
    {"convertReflectionMaps", CONV_V2_REFLECTION_MAPS},
};

// ORs together the bit of each entry of optionBits; with an empty table the mask is 0, and every
// masked option word then becomes 0. The option-word getter and setter, Convert and DryRun all use
// this mask.
ConvertOptionFlags NamedOptionBits() {
    ConvertOptionFlags all = 0;
    for (const OptionBit& o : optionBits) all |= o.bit;
    return all;
}

namespace {

// Linear search with strcmp, so "AutoMultiply" does not match "autoMultiply". A null name returns
// nullptr before strcmp sees it, and so does an unknown name; GetOption and SetOption turn either
// case into false.
const OptionName* FindOption(const char* name) {
    if (!name) return nullptr;
    for (const OptionName& o : optionNames)
        if (std::strcmp(o.name, name) == 0) return &o;
    return nullptr;
}

// The script's progress, as the command asks for it.
class ScriptProgress : public ConvertProgress {
public:
    // p may be null, as when Invoke's convert calls Convert without progress. Cancelled is then
    // always false and Update does nothing.
    explicit ScriptProgress(Vrn3ScriptProgress* p) : p(p) {}
    bool Cancelled() override { return p && p->Cancelled(); }
    void Update(int percent) override {
        if (p) p->Update(percent);
    }

private:
    Vrn3ScriptProgress* p;
};

// Resets report first, so entries from an earlier call never survive, then adds one target per
// result entry in the same order. Any outcome other than CONVERTED becomes SKIPPED, and
// SkipReasonText is applied to converted entries as well.
void FillReport(const MtlListResult& result, bool dryRun, Vrn3ConvertReport& report) {
    report = Vrn3ConvertReport();
    report.dryRun = dryRun;
    report.cancelled = result.cancelled;
    for (const MtlListEntryResult& e : result.entries) {
        Vrn3TargetReport t;
        t.name = e.name;
        t.className = e.className;
        t.outcome = e.outcome == MtlListEntryResult::CONVERTED ? Vrn3TargetReport::CONVERTED
                                                               : Vrn3TargetReport::SKIPPED;
        t.newClass = e.newClass;
        t.zones = e.zones;
        t.strokes = e.strokes;
        t.maps = e.maps;
        t.reflectionMaps = e.reflectionMaps;
        t.places = e.places;
        t.skipReason = SkipReasonText(e.reason);
        report.targets.push_back(t);
    }
}

// Casts only after the superclass check; null or a non-material gives nullptr. The cast goes
// through MtlBase because Mtl derives from ReferenceTarget by way of MtlBase.
Mtl* AsMtl(ReferenceTarget* t) {
    return t && t->SuperClassID() == MATERIAL_CLASS_ID ? static_cast<Mtl*>(static_cast<MtlBase*>(t))
                                                       : nullptr;
}

// A table the result owns (FPValue::Free).
Tab<Mtl*>* NewMtlTab(const std::vector<Mtl*>& mtls) {
    // An empty vector yields an empty table; each pointer is appended singly, keeping the vector's
    // order.
    Tab<Mtl*>* tab = FPNewMtlTab();
    for (Mtl* m : mtls) tab->Append(1, &m);
    return tab;
}

}  // namespace

// A new binding starts from the panel's default word, with useReference false and an empty
// reference holder.
PlainConverterBinding::PlainConverterBinding() : optionWord(DEFAULT_OPTION_WORD) {}

PlainConverterBinding::~PlainConverterBinding() = default;

bool PlainConverterBinding::Varnel3Available() { return IsVarnel3Available(); }

// A value outside the three cases leaves the switch and gets an empty string, which callers would
// use as an undo name or error.
std::string PlainConverterBinding::GetText(Text which) {
    switch (which) {
        case TEXT_UNDO_CONVERT:
            return "Varnel 3 Convert";
        case TEXT_NOT_LOADED:
            return "Varnel 3 is not loaded.";
        case TEXT_SELECT_REFERENCE:
            return "Please Select Reference Varnel 3 Material.";
    }
    return std::string();
}

// The reference lives in holder slot 0; AsMtl gives null when the slot is empty or holds a
// non-material.
Mtl* PlainConverterBinding::GetReference() { return AsMtl(reference.GetReference(0)); }

void PlainConverterBinding::SetReference(Mtl* m) { SetSingleRef(reference, m); }

Vrn3ConverterScript::Vrn3ConverterScript(Vrn3ConverterBinding& binding, Interface_ID id)
    : IVrn3Converter(id), binding(binding) {}

bool Vrn3ConverterScript::IsVarnel3Available() { return binding.Varnel3Available(); }

// Entries whose material is gone (LiveMtl null) are left out, so the result can be shorter than
// the list; the list itself is not changed.
std::vector<Mtl*> Vrn3ConverterScript::GetTargets() {
    std::vector<Mtl*> out;
    for (const MtlConvData& d : binding.Targets())
        if (MtlBase* m = d.LiveMtl()) out.push_back(static_cast<Mtl*>(m));
    return out;
}

// Refuses whatever IsConvertibleMtl rejects, then any material an entry already Holds; the scan is
// linear over the list.
bool Vrn3ConverterScript::Accepts(Mtl* m) {
    if (!IsConvertibleMtl(m)) return false;
    for (const MtlConvData& d : binding.Targets())
        if (d.Holds(m)) return false;
    return true;
}

int Vrn3ConverterScript::SetTargets(const std::vector<Mtl*>& mtls) {
    // The new list is made before the old one goes: a material held by
    // nothing but its entry would be deleted with it.
    MtlConvList kept;
    // Duplicates are dropped by first appearance and unconvertible materials skipped, keeping
    // input order: [A, B, A, X] with X unconvertible keeps A and B and returns 2. An empty input
    // empties the list.
    std::unordered_set<Mtl*> seen;
    for (Mtl* m : mtls)
        if (IsConvertibleMtl(m) && seen.insert(m).second) kept.push_back(MtlConvData(m));
    binding.Targets().swap(kept);
    // Called even when the new list equals the old, so the binding hears of every call.
    binding.ListChanged();
    return static_cast<int>(binding.Targets().size());
}

// One-material form of SetTargets' rules: when Accepts refuses, the list is untouched and
// ListChanged is not called.
bool Vrn3ConverterScript::AddTarget(Mtl* m) {
    if (!Accepts(m)) return false;
    binding.Targets().push_back(MtlConvData(m));
    binding.ListChanged();
    return true;
}

void Vrn3ConverterScript::ClearTargets() {
    // Always calls ListChanged, even if the list was already empty.
    binding.Targets().clear();
    binding.ListChanged();
}

// The result says whether the name is known; on may be null to test only the name. For an unknown
// name *on is left as it was, which is why Invoke's getOption presets it.
bool Vrn3ConverterScript::GetOption(const char* name, bool* on) {
    const OptionName* o = FindOption(name);
    if (!o) return false;
    if (on) *on = (binding.GetOptionWord() & o->bit) != 0;
    return true;
}

bool Vrn3ConverterScript::SetOption(const char* name, bool on) {
    const OptionName* o = FindOption(name);
    if (!o) return false;
    // Only the named bit changes; every other bit of the binding's word is kept, including bits
    // outside NamedOptionBits.
    ConvertOptionFlags word = binding.GetOptionWord();
    binding.SetOptionWord(on ? word | o->bit : word & ~o->bit);
    return true;
}

// Bits outside NamedOptionBits are hidden from the caller but stay in the binding.
DWORD Vrn3ConverterScript::GetOptionWord() { return binding.GetOptionWord() & NamedOptionBits(); }

void Vrn3ConverterScript::SetOptionWord(DWORD word) {
    // Replaces the whole word, so bits outside NamedOptionBits are cleared, not kept:
    // setOptionWord(getOptionWord()) drops any such bits the binding held.
    binding.SetOptionWord(static_cast<ConvertOptionFlags>(word) & NamedOptionBits());
}

bool Vrn3ConverterScript::GetUseReference() { return binding.GetUseReference(); }

void Vrn3ConverterScript::SetUseReference(bool on) { binding.SetUseReference(on); }

Mtl* Vrn3ConverterScript::GetReference() { return binding.GetReference(); }

bool Vrn3ConverterScript::SetReference(Mtl* m) {
    // Null clears the reference; a non-null material that IsVarnel3Mtl rejects returns false and
    // leaves the reference as it was.
    if (m && !IsVarnel3Mtl(m)) return false;
    binding.SetReference(m);
    return true;
}

bool Vrn3ConverterScript::Convert(Vrn3ConvertReport& report, std::string& error,
                                  Vrn3ScriptProgress* progress) {
    // Emptied first, so on either refusal the caller gets an empty report and only error is set.
    report = Vrn3ConvertReport();
    if (!binding.Varnel3Available()) {
        error = binding.GetText(Vrn3ConverterBinding::TEXT_NOT_LOADED);
        return false;
    }
    ConvertMtlListSettings settings;
    settings.flags = binding.GetOptionWord() & NamedOptionBits();
    // The reference is looked up only in refer mode; with automatic zones, no reference is
    // assigned and its absence is no error.
    if (binding.GetUseReference()) {
        settings.reference = binding.GetReference();
        if (!settings.reference) {
            error = binding.GetText(Vrn3ConverterBinding::TEXT_SELECT_REFERENCE);
            return false;
        }
    }
    // settings keeps only the pointer from c_str(), so this string must stay alive through the
    // ConvertMtlListCore call below.
    const std::string undoName = binding.GetText(Vrn3ConverterBinding::TEXT_UNDO_CONVERT);
    settings.undoName = undoName.c_str();
    Vrn3ConverterBinding* b = &binding;
    // The lambda holds only a pointer to the binding and is valid only while the binding lives.
    settings.listChanged = [b] { b->ListChanged(); };
    MtlListResult result;
    settings.result = &result;
    ScriptProgress scriptProgress(progress);
    // The core works on the binding's list in place and fills result. A cancel shows up as
    // result.cancelled, while Convert still returns true.
    ConvertMtlListCore(&binding.Targets(), settings, scriptProgress);
    FillReport(result, false, report);
    return true;
}

bool Vrn3ConverterScript::DryRun(Vrn3ConvertReport& report, std::string& error) {
    report = Vrn3ConvertReport();
    // Set before the checks so that a refused dry run is still marked as one; FillReport resets
    // the report and sets the flag again on success.
    report.dryRun = true;
    if (!binding.Varnel3Available()) {
        error = binding.GetText(Vrn3ConverterBinding::TEXT_NOT_LOADED);
        return false;
    }
    ConvertMtlListSettings settings;
    settings.flags = binding.GetOptionWord() & NamedOptionBits();
    // Unlike Convert, a missing reference in refer mode is no refusal: the flag goes to the
    // prediction and DryRun still returns true.
    bool referenceMissing = false;
    if (binding.GetUseReference()) {
        settings.reference = binding.GetReference();
        referenceMissing = settings.reference == nullptr;
    }
    MtlListResult result;
    PredictMtlListConversion(binding.Targets(), settings, referenceMissing, result);
    FillReport(result, true, report);
    return true;
}

bool Vrn3ConverterScript::ConvertLines(bool deleteOld, const char* suffix, Vrn3LineReport& report,
                                       std::string& error) {
    report = Vrn3LineReport();
    if (!binding.Varnel3Available()) {
        error = binding.GetText(Vrn3ConverterBinding::TEXT_NOT_LOADED);
        return false;
    }
    // Only availability and the undo text come from the binding; the target list and options play
    // no part in the line conversion.
    const std::string undoName = binding.GetText(Vrn3ConverterBinding::TEXT_UNDO_CONVERT);
    LineCommandSettings settings;
    settings.deleteConverted = deleteOld;
    // Passed on as given, null included.
    settings.suffix = suffix;
    settings.undoName = undoName.c_str();
    LineCommandResult result;
    settings.result = &result;
    ConvertLineEffects(settings);
    for (const LineEffectResult& e : result.effects) {
        Vrn3LineEffectReport r;
        r.oldName = e.oldName;
        r.newName = e.newName;
        r.lineSets = e.lineSets;
        r.oldDeleted = e.oldDeleted;
        report.effects.push_back(r);
    }
    return true;
}

FPStatus Vrn3ConverterScript::Invoke(::FunctionID fid, FPValue& result, FPParams* p) {
    // Each case checks parameters first and returns FPS_FAIL before touching any state. A refused
    // operation still returns FPS_OK, with -1 or false in result, so a script must read the value.
    switch (fid) {
        case fn_isVarnel3Available:
            if (!FPParamsMatch(p, "isVarnel3Available", {})) return FPS_FAIL;
            result.LoadBool(IsVarnel3Available());
            return FPS_OK;
        case fn_getTargets:
            if (!FPParamsMatch(p, "getTargets", {})) return FPS_FAIL;
            result.LoadMtlTab(NewMtlTab(GetTargets()));
            return FPS_OK;
        case fn_setTargets: {
            if (!FPParamsMatch(p, "setTargets", {TYPE_MTL_TAB})) return FPS_FAIL;
            std::vector<Mtl*> mtls;
            // A null table counts as empty, which clears the target list.
            if (const Tab<Mtl*>* tab = p->params[0].mtl_tab)
                for (int i = 0; i < tab->Count(); ++i) mtls.push_back((*tab)[i]);
            result.LoadInt(SetTargets(mtls));
            return FPS_OK;
        }
        case fn_addTarget:
            if (!FPParamsMatch(p, "addTarget", {TYPE_MTL})) return FPS_FAIL;
            // A non-material argument reaches AddTarget as null through AsMtl.
            result.LoadBool(AddTarget(AsMtl(p->params[0].r)));
            return FPS_OK;
        case fn_clearTargets:
            if (!FPParamsMatch(p, "clearTargets", {})) return FPS_FAIL;
            ClearTargets();
            return FPS_OK;
        case fn_getOption: {
            if (!FPParamsMatch(p, "getOption", {TYPE_STRING})) return FPS_FAIL;
            bool on = false;
            // An unknown name answers false, like an option that is off.
            GetOption(p->params[0].s, &on);
            result.LoadBool(on);
            return FPS_OK;
        }
        case fn_setOption:
            if (!FPParamsMatch(p, "setOption", {TYPE_STRING, TYPE_BOOL})) return FPS_FAIL;
            result.LoadBool(SetOption(p->params[0].s, p->params[1].i != 0));
            return FPS_OK;
        case fn_getOptionWord:
            if (!FPParamsMatch(p, "getOptionWord", {})) return FPS_FAIL;
            result.LoadInt(static_cast<int>(GetOptionWord()));
            return FPS_OK;
        case fn_setOptionWord:
            if (!FPParamsMatch(p, "setOptionWord", {TYPE_INT})) return FPS_FAIL;
            // The int is reinterpreted as a DWORD, so a negative script value sets high bits
            // before SetOptionWord masks them.
            SetOptionWord(static_cast<DWORD>(p->params[0].i));
            return FPS_OK;
        case fn_getUseReference:
            if (!FPParamsMatch(p, "getUseReference", {})) return FPS_FAIL;
            result.LoadBool(GetUseReference());
            return FPS_OK;
        case fn_setUseReference:
            if (!FPParamsMatch(p, "setUseReference", {TYPE_BOOL})) return FPS_FAIL;
            SetUseReference(p->params[0].i != 0);
            return FPS_OK;
        case fn_getReference:
            if (!FPParamsMatch(p, "getReference", {})) return FPS_FAIL;
            result.LoadMtl(GetReference());
            return FPS_OK;
        case fn_setReference:
            if (!FPParamsMatch(p, "setReference", {TYPE_MTL})) return FPS_FAIL;
            // Something other than a material is refused, not taken as none.
            result.LoadBool((!p->params[0].r || AsMtl(p->params[0].r)) &&
                            SetReference(AsMtl(p->params[0].r)));
            return FPS_OK;
        case fn_convert: {
            if (!FPParamsMatch(p, "convert", {})) return FPS_FAIL;
            Vrn3ConvertReport report;
            std::string error;
            // Runs without progress, so a script call cannot be cancelled; the error text is
            // dropped, and -1 alone tells the script that the call was refused.
            if (!Convert(report, error)) {
                result.LoadInt(-1);
                return FPS_OK;
            }
            // Only CONVERTED entries count: with three targets, one skipped as not in use, the
            // result is 2.
            int converted = 0;
            for (const Vrn3TargetReport& t : report.targets)
                if (t.outcome == Vrn3TargetReport::CONVERTED) ++converted;
            result.LoadInt(converted);
            return FPS_OK;
        }
        case fn_dryRun: {
            if (!FPParamsMatch(p, "dryRun", {})) return FPS_FAIL;
            Vrn3ConvertReport report;
            std::string error;
            // Made before DryRun so that a refusal still returns a table; the report then holds no
            // targets, so the error sentence is the only line.
            Tab<const char*>* lines = FPNewStringTab();
            if (!DryRun(report, error)) {
                const char* line = FPNewString(error.c_str());
                lines->Append(1, &line);
            }
            for (const Vrn3TargetReport& t : report.targets) {
                const char* line = FPNewString(DescribeTargetReport(t).c_str());
                lines->Append(1, &line);
            }
            result.LoadStringTab(lines);
            return FPS_OK;
        }
        case fn_convertLines: {
            if (!FPParamsMatch(p, "convertLines", {TYPE_BOOL, TYPE_STRING})) return FPS_FAIL;
            Vrn3LineReport report;
            std::string error;
            if (!ConvertLines(p->params[0].i != 0, p->params[1].s, report, error)) {
                result.LoadInt(-1);
                return FPS_OK;
            }
            // Only effects with a non-empty newName count; failed ones stay in the report but not
            // in the number.
            int made = 0;
            for (const Vrn3LineEffectReport& e : report.effects)
                if (!e.newName.empty()) ++made;
            result.LoadInt(made);
            return FPS_OK;
        }
        default:
            return FPS_NO_SUCH_FUNCTION;
    }
}

std::string DescribeTargetReport(const Vrn3TargetReport& t) {
    // Trace: Red, Standard, converted to Varnel 3 Material with 3 zones, 0 strokes, 1 map, 2
    // reflection maps and places editor slot 0, node Box01 gives "Red (Standard): converted to
    // Varnel 3 Material, 3 zones, 0 strokes, 1 maps, 2 reflection maps converted, in editor slot
    // 0, node Box01".
    std::string line = t.name + " (" + t.className + "): ";
    if (t.outcome == Vrn3TargetReport::SKIPPED) return line + "skipped, " + t.skipReason;
    line += "converted to " + t.newClass + ", " + std::to_string(t.zones) + " zones, " +
            std::to_string(t.strokes) + " strokes, " + std::to_string(t.maps) + " maps";
    if (t.reflectionMaps > 0)
        line += ", " + std::to_string(t.reflectionMaps) + " reflection maps converted";
    // The first place gets ", in " and each later one only ", "; with no places, nothing is added.
    for (size_t i = 0; i < t.places.size(); ++i) line += (i == 0 ? ", in " : ", ") + t.places[i];
    return line;
}
