// The line converter's command, apart from its panel: every Varnel 2 line
// render effect of the scene gets a Varnel 3 counterpart after the existing
// effects, and the converted ones may go, as one undo step.
#pragma once

struct LineCommandSettings {
    // Delete the Varnel 2 effects that were converted.
    bool deleteConverted = true;
    // Appended to the names of the new effects; null or empty for none.
    const char* suffix = nullptr;
    // Name of the undo step.
    const char* undoName = "";
};

void ConvertLineEffects(const LineCommandSettings& settings);
