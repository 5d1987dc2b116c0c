// The line converter's command, apart from its panel: every Varnel 2 line
// render effect of the scene gets a Varnel 3 counterpart after the existing
// effects, and the converted ones may go, as one undo step.
#pragma once

#include <string>
#include <vector>

// What became of one Varnel 2 line effect of the scene.
struct LineEffectResult {
    std::string oldName;
    // Empty when no new effect could be made from it.
    std::string newName;
    int lineSets = 0;  // of the new effect
    bool oldDeleted = false;
};

struct LineCommandResult {
    // The scene's Varnel 2 line effects, in the order of the effect list.
    std::vector<LineEffectResult> effects;
};

struct LineCommandSettings {
    // Delete the Varnel 2 effects that were converted.
    bool deleteConverted = true;
    // Appended to the names of the new effects; null or empty for none.
    const char* suffix = nullptr;
    // Name of the undo step.
    const char* undoName = "";
    // When set, filled with what became of each Varnel 2 line effect.
    LineCommandResult* result = nullptr;
};

void ConvertLineEffects(const LineCommandSettings& settings);
