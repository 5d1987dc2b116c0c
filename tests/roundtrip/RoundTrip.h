// Randomized undo round trips: a random scene, one of the two convert
// commands run on it with random settings, then undo, redo and undo again,
// the scene compared with itself at each step; sometimes the command again
// and the other one after it. Everything follows from the
// seed, so a failing seed replays exactly.
#pragma once

#include <cstdint>
#include <string>

struct RoundTripResult {
    // Empty when every check held; else what failed first, with the seed.
    std::string failure;
    // Which commands ran, in order ("material", "line", "material then line"...),
    // whether any made an undo step, and whether one of those changed the
    // scene (not only the target list).
    std::string command;
    bool madeStep = false;
    bool sceneChanged = false;
};

// Resets the stand-in host, registers the outside classes, and leaves the
// host reset again at the end (whatever happened).
RoundTripResult RunRoundTrip(uint32_t seed);
