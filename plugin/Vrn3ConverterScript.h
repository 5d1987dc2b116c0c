// The converters' scripting interface over a binding of the material
// converter's state. The module binds it to its one converter and panel; a
// test or a batch run may bind it to a plain state of its own.
#pragma once

#include <string>
#include <vector>

#include "ConvertMtlListCore.h"
#include "ConvertOptions.h"
#include "IVrn3Converter.h"
#include "MtlConvData.h"
#include "ReferenceHolder.h"

// Where the material converter's state lives, and who must hear of a change.
class Vrn3ConverterBinding {
public:
    enum Text {
        TEXT_UNDO_CONVERT,      // name of the undo step
        TEXT_NOT_LOADED,        // Varnel 3 is missing
        TEXT_SELECT_REFERENCE,  // zones from a reference material, none chosen
    };

    virtual ~Vrn3ConverterBinding() = default;

    virtual bool Varnel3Available() = 0;
    virtual std::string GetText(Text which) = 0;

    virtual MtlConvList& Targets() = 0;
    // After every change of the list: by the interface, by a conversion, and
    // when undo or redo of a conversion gives the list back or takes it away
    // (so the binding must outlive the undo steps of its conversions).
    virtual void ListChanged() {}

    // The option word: every bit of optionBits.
    virtual ConvertOptionFlags GetOptionWord() = 0;
    virtual void SetOptionWord(ConvertOptionFlags word) = 0;
    virtual bool GetUseReference() = 0;
    virtual void SetUseReference(bool on) = 0;
    virtual Mtl* GetReference() = 0;
    // m is a Varnel 3 material or null.
    virtual void SetReference(Mtl* m) = 0;
};

// A state of its own: the panel's defaults, English texts, Varnel 3 available
// whenever the host can make it.
class PlainConverterBinding : public Vrn3ConverterBinding {
public:
    PlainConverterBinding();
    ~PlainConverterBinding() override;

    bool Varnel3Available() override;
    std::string GetText(Text which) override;
    MtlConvList& Targets() override { return targets; }
    void ListChanged() override { ++listChanges; }
    ConvertOptionFlags GetOptionWord() override { return optionWord; }
    void SetOptionWord(ConvertOptionFlags word) override { optionWord = word; }
    bool GetUseReference() override { return useReference; }
    void SetUseReference(bool on) override { useReference = on; }
    Mtl* GetReference() override;
    void SetReference(Mtl* m) override;

    MtlConvList targets;
    ConvertOptionFlags optionWord;
    bool useReference = false;
    ReferenceHolder reference;
    int listChanges = 0;
};

// The panel's default option word.
const ConvertOptionFlags DEFAULT_OPTION_WORD = 0x10108C01;

// Every named option: the name a script uses and its bit.
struct OptionName {
    const char* name;
    ConvertOptionFlags bit;
};
const int NUM_OPTION_NAMES = 9;
extern const OptionName optionNames[NUM_OPTION_NAMES];

// The bits of all named options.
ConvertOptionFlags NamedOptionBits();

class Vrn3ConverterScript : public IVrn3Converter {
public:
    Vrn3ConverterScript(Vrn3ConverterBinding& binding, Interface_ID id = VRN3_CONVERTER_INTERFACE);

    FPStatus Invoke(::FunctionID fid, FPValue& result, FPParams* p = nullptr) override;
    using FPInterface::Invoke;

    bool IsVarnel3Available() override;
    std::vector<Mtl*> GetTargets() override;
    int SetTargets(const std::vector<Mtl*>& mtls) override;
    bool AddTarget(Mtl* m) override;
    void ClearTargets() override;
    bool GetOption(const char* name, bool* on) override;
    bool SetOption(const char* name, bool on) override;
    DWORD GetOptionWord() override;
    void SetOptionWord(DWORD word) override;
    bool GetUseReference() override;
    void SetUseReference(bool on) override;
    Mtl* GetReference() override;
    bool SetReference(Mtl* m) override;
    bool Convert(Vrn3ConvertReport& report, std::string& error,
                 Vrn3ScriptProgress* progress = nullptr) override;
    bool DryRun(Vrn3ConvertReport& report, std::string& error) override;
    bool ConvertLines(bool deleteOld, const char* suffix, Vrn3LineReport& report,
                      std::string& error) override;

private:
    // Whether m may join the list: a convertible material not listed yet.
    bool Accepts(Mtl* m);

    Vrn3ConverterBinding& binding;
};

// One line of a report for a script: "Red (Standard): converted to Varnel 3
// Material, 3 zones, 2 strokes, 1 maps, in editor slot 0, node Box01" or
// "Red (Standard): skipped, not in use".
std::string DescribeTargetReport(const Vrn3TargetReport& t);
