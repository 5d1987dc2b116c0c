/*
 * Keeps a registry of static function-publishing interfaces and builds and frees the type-tagged
 * parameter lists passed to them. Each interface joins the registry when constructed and leaves
 * when destroyed, and GetCOREInterface returns the first one with a given ID. FPParams copies
 * strings and takes tables by pointer, and FPValue::Free releases what a value owns.
 */
#include "FunctionPublishing.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "StandIn.h"

namespace {

// The static interfaces published now, in order of publication. Kept apart
// from the scene: a reset of the host leaves the loaded modules' interfaces.
std::vector<FPStaticInterface*>& Published() {
    static auto* published = new std::vector<FPStaticInterface*>;
    return *published;
}

}  // namespace

FPStaticInterface::FPStaticInterface(Interface_ID id) : id(id) {
    // A duplicate ID is reported but still published; lookups keep returning the earlier
    // interface, because the search takes the first match in publication order.
    if (GetCOREInterface(id))
        StandIn::Report("FPStaticInterface: an interface of ID (0x%lx, 0x%lx) is published already",
                        static_cast<unsigned long>(id.PartA()),
                        static_cast<unsigned long>(id.PartB()));
    Published().push_back(this);
}

FPStaticInterface::~FPStaticInterface() {
    auto& published = Published();
    published.erase(std::remove(published.begin(), published.end(), this), published.end());
}

FPInterface* GetCOREInterface(Interface_ID id) {
    for (FPStaticInterface* fpi : Published())
        if (fpi->GetID() == id) return fpi;
    return nullptr;
}

FPParams::FPParams(int count, ...) {
    va_list args;
    va_start(args, count);
    for (int k = 0; k < count; ++k) {
        FPValue v;
        // Arguments come in pairs, a type code and then a value of that type; count is the number
        // of pairs.
        v.type = va_arg(args, int);
        switch (v.type) {
            case TYPE_INT:
            case TYPE_BOOL:
                v.i = va_arg(args, int);
                break;
            case TYPE_FLOAT:
                // A float passed through the ellipsis is promoted to double, so it is read as
                // double and narrowed.
                v.f = static_cast<float>(va_arg(args, double));
                break;
            case TYPE_REFTARG:
            case TYPE_MTL:
            case TYPE_TEXMAP:
            case TYPE_INODE:
                v.r = va_arg(args, ReferenceTarget*);
                break;
            case TYPE_STRING:
                // The string is copied, so the caller's buffer need not outlive the params; the
                // destructor frees the copy.
                v.s = FPNewString(va_arg(args, const char*));
                break;
            case TYPE_REFTARG_TAB_BR:
                // Tables are taken by pointer, not copied, and the destructor deletes them unless
                // Detach has cleared them first.
                v.r_tab = va_arg(args, Tab<ReferenceTarget*>*);
                break;
            case TYPE_MTL_TAB:
                v.mtl_tab = va_arg(args, Tab<Mtl*>*);
                break;
            case TYPE_STRING_TAB:
                v.s_tab = va_arg(args, Tab<const char*>*);
                break;
            default:
                StandIn::Report("FPParams: parameter type %d is not supported", v.type);
                // An unsupported value is still read as a pointer so that the pairs after it stay
                // in step, and its type becomes -1, which Free leaves alone.
                v.ptr = va_arg(args, void*);
                v.type = -1;
                break;
        }
        params.Append(1, &v);
    }
    va_end(args);
}

FPParams::~FPParams() {
    for (int k = 0; k < params.Count(); ++k) params[k].Free();
}

void FPParams::Detach() {
    for (int k = 0; k < params.Count(); ++k) {
        ParamType2 t = params[k].type;
        if (t == TYPE_REFTARG_TAB_BR || t == TYPE_MTL_TAB || t == TYPE_STRING_TAB)
            params[k].ptr = nullptr;
    }
}

char* FPNewString(const char* text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text) + 1;
    char* copy = new char[n];
    std::memcpy(copy, text, n);
    return copy;
}

void FPFreeString(const char* text) { delete[] text; }

Tab<Mtl*>* FPNewMtlTab() { return new Tab<Mtl*>; }

Tab<const char*>* FPNewStringTab() { return new Tab<const char*>; }

void FPValue::Free() {
    switch (type) {
        case TYPE_STRING:
            FPFreeString(s);
            break;
        case TYPE_STRING_TAB:
            if (s_tab)
                for (int k = 0; k < s_tab->Count(); ++k) FPFreeString((*s_tab)[k]);
            delete s_tab;
            break;
        case TYPE_MTL_TAB:
            delete mtl_tab;
            break;
        case TYPE_REFTARG_TAB_BR:
            delete r_tab;
            break;
        default:
            return;
    }
    LoadInt(0);
}

bool FPParamsMatch(const FPParams* p, const char* function,
                   std::initializer_list<ParamType2> types) {
    // A null p counts as zero parameters, so it matches only an empty type list.
    const int given = p ? p->params.Count() : 0;
    if (given != static_cast<int>(types.size())) {
        StandIn::Report("%s: %d parameters given, %d expected", function, given,
                        static_cast<int>(types.size()));
        return false;
    }
    int k = 0;
    for (ParamType2 t : types) {
        // Types are checked in order, and the first wrong one is reported with a 1-based position:
        // k = 0 is reported as parameter 1.
        if (p->params[k].type != t) {
            StandIn::Report("%s: parameter %d is of type %d, %d expected", function, k + 1,
                            p->params[k].type, t);
            return false;
        }
        ++k;
    }
    return true;
}
