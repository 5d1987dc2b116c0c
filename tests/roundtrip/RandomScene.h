// Random scenes for undo round trips: every kind of material and line effect
// the converters read, shared and nested the ways artists share and nest
// them, placed on nodes, in editor slots and in parameter blocks, or nowhere.
// One seed always gives the same scene.
#pragma once

#include <random>
#include <vector>

#include "MaxSdk.h"

class ReferenceHolder;

struct RandomScene {
    // Every material made, in the order made (a material only ever refers
    // to materials made before it, so no loop can arise).
    std::vector<Mtl*> materials;
    // The Varnel 3 materials among them: candidates for the reference material.
    std::vector<Mtl*> vrn3;
    // Keeps alive what the scene does not hold (materials and maps used
    // nowhere, line sets on no effect), so that whatever is left over once
    // the host is reset was left by the conversions.
    ReferenceHolder* keeper = nullptr;
};

// Builds a scene from rng into the stand-in host, which must have the outside
// classes registered. The caller deletes scene.keeper before resetting the host.
RandomScene BuildRandomScene(std::mt19937& rng);
