#include "FunctionPublishing.h"

#include <algorithm>
#include <cstdarg>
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
    if (GetCOREInterface(id))
        StandIn::Report("FPStaticInterface: an interface of ID (0x%lx, 0x%lx) is published already",
                        static_cast<unsigned long>(id.PartA()), static_cast<unsigned long>(id.PartB()));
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
        v.type = va_arg(args, int);
        switch (v.type) {
            case TYPE_INT:
            case TYPE_BOOL:
                v.i = va_arg(args, int);
                break;
            case TYPE_FLOAT:
                v.f = static_cast<float>(va_arg(args, double));
                break;
            case TYPE_REFTARG:
            case TYPE_MTL:
            case TYPE_TEXMAP:
            case TYPE_INODE:
                v.r = va_arg(args, ReferenceTarget*);
                break;
            case TYPE_REFTARG_TAB_BR:
                v.r_tab = va_arg(args, Tab<ReferenceTarget*>*);
                break;
            default:
                StandIn::Report("FPParams: parameter type %d is not supported", v.type);
                v.ptr = va_arg(args, void*);
                v.type = -1;
                break;
        }
        params.Append(1, &v);
    }
    va_end(args);
}

FPParams::~FPParams() {
    for (int k = 0; k < params.Count(); ++k) {
        if (params[k].type == TYPE_REFTARG_TAB_BR) {
            delete params[k].r_tab;
            params[k].r_tab = nullptr;
        }
    }
}

void FPParams::Detach() {
    for (int k = 0; k < params.Count(); ++k)
        if (params[k].type == TYPE_REFTARG_TAB_BR) params[k].r_tab = nullptr;
}
