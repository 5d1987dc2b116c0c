/*
 * Builds a benchmark scene in the current host. It makes 2,000 multi-materials whose eight slots
 * hold six Standard sub-materials of their own plus the first own sub-material of each of the next
 * two multi-materials. Two nodes show each multi-material, 6,000 more nodes each show a Standard
 * material of their own, and the editor slots are filled from all three lists.
 */
#include "BigMtlScene.h"

#include <string>
#include <vector>

#include "MaxSdk.h"
#include "MultiMtl.h"
#include "StdMtl.h"

namespace {

const int MULTIS = 2000;
const int OWN_SUBS = 6;
const int SHARED_SUBS = 2;
const int NODES_PER_MULTI = 2;
const int LONE_NODES = 6000;

template <class T>
T* Make(const std::string& name) {
    Animatable* a = GetCOREInterface()->CreateInstance(MATERIAL_CLASS_ID, T::CLASS_ID);
    T* m = static_cast<T*>(static_cast<Mtl*>(a));
    m->SetName(name.c_str());
    return m;
}

// Names that do not come in creation order, so that sorting has work to do.
std::string Name(const char* kind, int i) {
    // Scrambles the index: Name("Sub", 13) gives "Sub #2944", since 13 * 7919 = 102947 and 102947
    // % 100003 = 2944.
    return std::string(kind) + " #" + std::to_string((i * 7919) % 100003);
}

}  // namespace

BigMtlScene BuildBigMtlScene() {
    Interface* ip = GetCOREInterface();
    std::vector<MultiMtl*> multis;
    std::vector<StdMtl*> subs;
    for (int m = 0; m < MULTIS; ++m) {
        MultiMtl* multi = Make<MultiMtl>(Name("Multi", m));
        // Slots 0 to 5 are filled just below; slots 6 and 7 wait for the sharing pass, because it
        // reaches forward to multi-materials not yet created, wrapping so that multi 1999 takes
        // subs[0] and subs[6].
        multi->SetNumSubMtls(OWN_SUBS + SHARED_SUBS);
        for (int s = 0; s < OWN_SUBS; ++s) {
            subs.push_back(Make<StdMtl>(Name("Sub", m * OWN_SUBS + s)));
            multi->SetSubMtl(s, subs.back());
        }
        multis.push_back(multi);
    }
    // Each multi-material also holds the first sub-material of the next two.
    for (int m = 0; m < MULTIS; ++m)
        for (int k = 0; k < SHARED_SUBS; ++k)
            multis[m]->SetSubMtl(OWN_SUBS + k, subs[((m + 1 + k) % MULTIS) * OWN_SUBS]);

    int nodes = 0;
    for (int m = 0; m < MULTIS; ++m)
        for (int n = 0; n < NODES_PER_MULTI; ++n, ++nodes)
            ip->CreateObjectNode(nullptr)->SetMtl(multis[m]);
    std::vector<StdMtl*> lone;
    for (int i = 0; i < LONE_NODES; ++i, ++nodes) {
        lone.push_back(Make<StdMtl>(Name("Lone", i)));
        ip->CreateObjectNode(nullptr)->SetMtl(lone.back());
    }
    // Cycles through the three lists by slot; for example slot 22 (22 % 3 == 1) takes subs[2222].
    for (int slot = 0; slot < NUM_MTL_SLOTS; ++slot) {
        Mtl* m = slot % 3 == 0   ? static_cast<Mtl*>(multis[slot * 50])
                 : slot % 3 == 1 ? static_cast<Mtl*>(subs[slot * 101])
                                 : static_cast<Mtl*>(lone[slot * 211]);
        ip->PutMtlToMtlEditor(m, slot);
    }
    // Each multi-material counts once with its six own sub-materials, and shared ones are not
    // counted again: 2000 * 7 + 6000 = 20000.
    int materials = MULTIS * (1 + OWN_SUBS) + LONE_NODES;
    return {nodes, materials, MULTIS, SHARED_SUBS};
}
