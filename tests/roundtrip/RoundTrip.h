// One randomized undo round trip: a random scene, one of the two convert
// commands run on it with random settings, then undo, redo and undo again,
// the scene compared with itself at each step. Everything follows from the
// seed, so a failing seed replays exactly.
#pragma once

#include <cstdint>
#include <string>

struct RoundTripResult {
    // Empty when every check held; else what failed first, with the seed.
    std::string failure;
    // Which command ran ("material" or "line"), and whether it made an undo step.
    std::string command;
    bool madeStep = false;
};

// Resets the stand-in host, registers the outside classes, and leaves the
// host reset again at the end (whatever happened).
RoundTripResult RunRoundTrip(uint32_t seed);
