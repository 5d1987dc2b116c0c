// The converters' functions for scripts and batch runs: a static interface of
// the Varnel3_Converter module, published while the module is loaded.
//
//     auto* conv = static_cast<IVrn3Converter*>(GetCOREInterface(VRN3_CONVERTER_INTERFACE));
//
// It works on the material converter's own state (the target list, the
// options and the reference material that its panel shows) and reaches the
// same conversion as the panel's buttons. Every function is also reachable by
// number through Invoke (the IVrn3Converter::FunctionID values), the way a
// script calls it. A C++ caller uses the virtual functions.
#pragma once

#include <string>
#include <vector>

#include "FunctionPublishing.h"
#include "Materials.h"

#define VRN3_CONVERTER_INTERFACE Interface_ID(0x3c5e0b71, 0x1f6a4d92)

// How a long call reports progress and learns that the user wants it to stop.
class Vrn3ScriptProgress {
public:
    virtual ~Vrn3ScriptProgress() = default;
    // percent of the entries reached (0..100).
    virtual void Update(int percent) { (void)percent; }
    virtual bool Cancelled() { return false; }
};

// What the material conversion did, or would do (a dry run), with one entry
// of the target list.
struct Vrn3TargetReport {
    enum Outcome {
        CONVERTED,  // converted (a dry run: would be converted)
        SKIPPED,    // left as it is; skipReason says why
    };
    // The material as the list names it.
    std::string name;
    std::string className;
    Outcome outcome = SKIPPED;
    // Converted: the new material's class name, and what it holds.
    std::string newClass;
    // zones: of the new material; strokes: over all its zones; maps: its own
    // map slots that hold a map.
    int zones = 0;
    int strokes = 0;
    int maps = 0;
    // Map slots below the new material whose Varnel 2 reflection/refraction
    // maps are replaced by Varnel 3 ones ("convertReflectionMaps"). A dry run
    // counts them without converting anything: the most there can be, exact
    // unless targets share maps (a shared slot is changed once, and a later
    // target may be converted from maps that an earlier one changed).
    int reflectionMaps = 0;
    // Converted: every place where the new material takes the old one's,
    // readable ("editor slot 3", "node Teapot", "Multi 1, sub-material 2",
    // "parameter block of ..."), in the order in which they are replaced.
    // Editor slots and sub-materials are numbered from 0, as the host does.
    std::vector<std::string> places;
    // Skipped: "not in use", "not a convertible class", "deleted",
    // "no reference material"; after a conversion also "cancelled" (not
    // reached) and "no Varnel 3 material could be made".
    std::string skipReason;
};

struct Vrn3ConvertReport {
    bool dryRun = false;
    // Ended by the progress's Cancelled (what was done before stays done).
    bool cancelled = false;
    std::vector<Vrn3TargetReport> targets;
};

// One Varnel 2 line effect and what became of it.
struct Vrn3LineEffectReport {
    std::string oldName;
    // Empty when the effect could not be converted.
    std::string newName;
    int lineSets = 0;
    bool oldDeleted = false;
};

struct Vrn3LineReport {
    std::vector<Vrn3LineEffectReport> effects;
};

class IVrn3Converter : public FPStaticInterface {
public:
    // Function numbers for Invoke; parameters and result as the virtual
    // function of the same name.
    enum FunctionID {
        fn_isVarnel3Available,  // -> TYPE_BOOL
        fn_getTargets,          // -> TYPE_MTL_TAB
        fn_setTargets,          // TYPE_MTL_TAB -> TYPE_INT (entries kept)
        fn_addTarget,           // TYPE_MTL -> TYPE_BOOL
        fn_clearTargets,        // -> nothing
        fn_getOption,           // TYPE_STRING name -> TYPE_BOOL
        fn_setOption,           // TYPE_STRING name, TYPE_BOOL on -> TYPE_BOOL (name known)
        fn_getOptionWord,       // -> TYPE_INT
        fn_setOptionWord,       // TYPE_INT -> nothing
        fn_getUseReference,     // -> TYPE_BOOL
        fn_setUseReference,     // TYPE_BOOL -> nothing
        fn_getReference,        // -> TYPE_MTL
        fn_setReference,        // TYPE_MTL -> TYPE_BOOL (accepted)
        fn_convert,             // -> TYPE_INT (materials converted), -1 when refused
        fn_dryRun,              // -> TYPE_STRING_TAB (one readable line per target;
                                //    when refused, the sentence instead)
        fn_convertLines,        // TYPE_BOOL deleteOld, TYPE_STRING suffix -> TYPE_INT (effects
                                //    made), -1 when refused
    };
    // A call with parameters of other types or number answers FPS_FAIL; an
    // unknown number FPS_NO_SUCH_FUNCTION. Tables and texts of results are
    // the caller's (FPValue::Free).

    explicit IVrn3Converter(Interface_ID id) : FPStaticInterface(id) {}

    // Whether the Varnel 3 plug-in is loaded (without it nothing converts).
    virtual bool IsVarnel3Available() = 0;

    // The target list. Materials that are not convertible, or are listed
    // already, are not added; the panel's list box follows.
    virtual std::vector<Mtl*> GetTargets() = 0;
    virtual int SetTargets(const std::vector<Mtl*>& mtls) = 0;
    virtual bool AddTarget(Mtl* m) = 0;
    virtual void ClearTargets() = 0;

    // The nine options by name: "autoMultiply", "highlightAdd",
    // "referStrokes", "referCopy", "skipInvalidZones", "skipDisabledStrokes",
    // "finalToonSpecularZone", "illustrateHighlightZone",
    // "convertReflectionMaps". False for a name that is none of them.
    virtual bool GetOption(const char* name, bool* on) = 0;
    virtual bool SetOption(const char* name, bool on) = 0;
    // All of them as the option word (bits not named above are ignored).
    virtual DWORD GetOptionWord() = 0;
    virtual void SetOptionWord(DWORD word) = 0;

    // Zones from a reference material (true) or automatic zones (false).
    virtual bool GetUseReference() = 0;
    virtual void SetUseReference(bool on) = 0;
    virtual Mtl* GetReference() = 0;
    // Only a Varnel 3 material (or null, for none) is accepted.
    virtual bool SetReference(Mtl* m) = 0;

    // Converts the target list as the panel's button does, without asking:
    // one undo step "Varnel 3 Convert", the list emptied. False, with error
    // set to a sentence for the user, when nothing could be started (Varnel 3
    // not loaded, refer mode without a reference material); report then holds
    // nothing.
    virtual bool Convert(Vrn3ConvertReport& report, std::string& error,
                         Vrn3ScriptProgress* progress = nullptr) = 0;
    // What Convert would do now, changing nothing: no object made or changed,
    // no undo step, the list left as it is.
    virtual bool DryRun(Vrn3ConvertReport& report, std::string& error) = 0;

    // Converts the scene's Varnel 2 line effects as the line converter's
    // button does: one undo step; the old effects deleted when deleteOld; the
    // suffix (null or empty for none) added to the new effects' names.
    virtual bool ConvertLines(bool deleteOld, const char* suffix, Vrn3LineReport& report,
                              std::string& error) = 0;
};
