// Function publishing: objects offer interfaces (by Interface_ID) whose
// functions are called by number with typed parameters.
//
// A table handed in a parameter by reference (TYPE_REFTARG_TAB_BR) belongs to
// the parameter object: destroying the FPParams frees it. A caller that passes
// its own table must detach it (Detach) before the FPParams is destroyed.
//
// Texts and tables of texts or materials (TYPE_STRING, TYPE_STRING_TAB,
// TYPE_MTL_TAB) always belong to the value that holds them: a parameter's to
// its FPParams, which copies a text it is handed and takes over a table; a
// result's to the caller of Invoke, who frees it with FPValue::Free. The texts
// of a TYPE_STRING_TAB are the table's own (made with FPNewString).
#pragma once

#include <initializer_list>

#include "ParamBlock2.h"
#include "Tab.h"

typedef int FPStatus;
const FPStatus FPS_FAIL = 0;
const FPStatus FPS_OK = 1;
const FPStatus FPS_NO_SUCH_FUNCTION = -1;

class SDKAPI BaseInterface {
public:
    virtual ~BaseInterface() = default;
    virtual Interface_ID GetID() = 0;
};

class Mtl;

// A copy of text (null stays null) that a value of type TYPE_STRING or an entry
// of a TYPE_STRING_TAB owns; freed with FPFreeString.
SDKAPI char* FPNewString(const char* text);
SDKAPI void FPFreeString(const char* text);
// Empty tables for a value to own: made by the host, as FPValue::Free frees
// them, whichever module fills them.
SDKAPI Tab<Mtl*>* FPNewMtlTab();
SDKAPI Tab<const char*>* FPNewStringTab();

// One typed value. Plain data: copying an FPValue copies the pointer, not a
// table or text; exactly one copy frees what it owns (Free).
struct FPValue {
    ParamType2 type = TYPE_INT;
    union {
        int i;
        float f;
        ReferenceTarget* r;
        Mtl* mtl;
        const char* s;
        Tab<ReferenceTarget*>* r_tab;
        Tab<Mtl*>* mtl_tab;
        Tab<const char*>* s_tab;
        void* ptr;
    };
    FPValue() : ptr(nullptr) {}
    void LoadInt(int v) {
        type = TYPE_INT;
        ptr = nullptr;
        i = v;
    }
    void LoadBool(bool v) {
        type = TYPE_BOOL;
        ptr = nullptr;
        i = v ? 1 : 0;
    }
    void LoadMtl(Mtl* v) {
        type = TYPE_MTL;
        mtl = v;
    }
    // Takes a copy of text.
    void LoadText(const char* text) {
        type = TYPE_STRING;
        s = FPNewString(text);
    }
    // Take over the table (from FPNewMtlTab / FPNewStringTab; null for none).
    void LoadMtlTab(Tab<Mtl*>* v) {
        type = TYPE_MTL_TAB;
        mtl_tab = v;
    }
    void LoadStringTab(Tab<const char*>* v) {
        type = TYPE_STRING_TAB;
        s_tab = v;
    }
    // Frees the text or table that a TYPE_STRING, TYPE_STRING_TAB,
    // TYPE_MTL_TAB or TYPE_REFTARG_TAB_BR value owns and leaves the value
    // empty (TYPE_INT 0); values of other types are left as they are.
    SDKAPI void Free();
    void LoadFloat(float v) {
        type = TYPE_FLOAT;
        ptr = nullptr;
        f = v;
    }
    void LoadRefTarg(ReferenceTarget* v) {
        type = TYPE_REFTARG;
        r = v;
    }
};

class SDKAPI FPParams {
public:
    FPParams() = default;
    // count pairs of (ParamType2 type, value): TYPE_INT and TYPE_BOOL take an
    // int, TYPE_FLOAT a double, TYPE_REFTARG, TYPE_MTL, TYPE_TEXMAP and
    // TYPE_INODE a pointer to the object, TYPE_STRING a const char* that is
    // copied; TYPE_REFTARG_TAB_BR a Tab<ReferenceTarget*>*, TYPE_MTL_TAB a
    // Tab<Mtl*>* and TYPE_STRING_TAB a Tab<const char*>* (of FPNewString
    // texts), all three new'd (the last two best by FPNewMtlTab and
    // FPNewStringTab), whose ownership passes to this object.
    FPParams(int count, ...);
    FPParams(const FPParams&) = delete;
    FPParams& operator=(const FPParams&) = delete;
    // Frees every text and table its parameters still hold.
    ~FPParams();

    // Gives up ownership of every table held (the caller keeps and frees
    // them); texts, being copies, stay this object's.
    void Detach();

    Tab<FPValue> params;
};

// Whether p holds exactly parameters of the given types, in order (no types:
// p may also be null). Otherwise the host is told that function was called
// with the wrong parameters, and the function answers FPS_FAIL.
SDKAPI bool FPParamsMatch(const FPParams* p, const char* function,
                          std::initializer_list<ParamType2> types);

class SDKAPI FPInterface : public BaseInterface {
public:
    virtual FPStatus Invoke(FunctionID fid, FPValue& result, FPParams* p = nullptr) = 0;
    FPStatus Invoke(FunctionID fid, FPParams* p = nullptr) {
        FPValue ignored;
        return Invoke(fid, ignored, p);
    }
};

// A static interface: one object per module that offers functions not tied to
// any scene object (a utility's commands, for scripts and batch runs). It is
// published to the host while it exists (a module's static interface exists
// while the module is loaded) and found with GetCOREInterface(id).
class SDKAPI FPStaticInterface : public FPInterface {
public:
    explicit FPStaticInterface(Interface_ID id);
    FPStaticInterface(const FPStaticInterface&) = delete;
    FPStaticInterface& operator=(const FPStaticInterface&) = delete;
    ~FPStaticInterface() override;

    Interface_ID GetID() override { return id; }

private:
    Interface_ID id;
};

// The published static interface of that ID, or null when no loaded module
// offers one.
SDKAPI FPInterface* GetCOREInterface(Interface_ID id);
