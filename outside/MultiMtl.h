// Stand-in of the host's multi/sub-object material: a list of sub-materials.
//
// References:
//   i   sub-material i (may be empty)
#pragma once

#include <vector>

#include "Materials.h"

class MultiMtl : public Mtl {
public:
    static inline const Class_ID CLASS_ID = Class_ID(0x200, 0);
    // Starts with three empty sub-material slots.
    MultiMtl() : subs(3, nullptr) {}

    Class_ID ClassID() override { return MultiMtl::CLASS_ID; }
    void GetClassName(CStr& s) override { s = "Multi/Sub-Object"; }

    // Sub-materials beyond the new number are let go.
    void SetNumSubMtls(int n) {
        if (n < 0) n = 0;
        // Slots past n are released through ReplaceReference from the end down before the vector
        // shrinks, so SetReference still finds those indices in range.
        for (int i = NumSubMtls() - 1; i >= n; --i) ReplaceReference(i, nullptr);
        subs.resize(static_cast<size_t>(n), nullptr);
    }

    int NumSubMtls() override { return static_cast<int>(subs.size()); }
    Mtl* GetSubMtl(int i) override {
        return i >= 0 && i < NumSubMtls() ? subs[static_cast<size_t>(i)] : nullptr;
    }
    void SetSubMtl(int i, Mtl* m) override {
        if (i >= 0 && i < NumSubMtls()) ReplaceReference(i, m);
    }

    int NumRefs() override { return NumSubMtls(); }
    // Loading sizes the slots to the saved count; only a negative count fails.
    BOOL SetNumRefsForLoad(int n) override {
        if (n < 0) return FALSE;
        SetNumSubMtls(n);
        return TRUE;
    }
    RefTargetHandle GetReference(int i) override { return GetSubMtl(i); }
    void SetReference(int i, RefTargetHandle rtarg) override {
        // Only null or a material is stored; any other target, or an index out of range, leaves
        // the slot unchanged.
        if (i >= 0 && i < NumSubMtls() && (!rtarg || rtarg->SuperClassID() == MATERIAL_CLASS_ID))
            subs[static_cast<size_t>(i)] = static_cast<Mtl*>(rtarg);
    }

private:
    std::vector<Mtl*> subs;
};
