/*
 * Collects the materials in use once and indexes them by address.
 */
#include "MtlReplacer.h"

#include "CollectUsedMtls.h"

UsedMtls::UsedMtls() {
    CollectUsedMtls(lib);
    index.reserve(static_cast<size_t>(lib.Count()));
    for (int i = 0; i < lib.Count(); ++i) index.insert(lib[i]);
}
