/*
 * Gives the scene reader and writer their shared helpers. It holds a fixed table of the host's own
 * classes, each with a factory, searched by super class and class ID, and it looks up registered
 * class descriptors through StandIn. It provides checked downcasts to the keyframe controllers
 * that compare both IDs before casting. It also spells floats and points as JSON: non-finite
 * floats become strings, and finite ones become the shortest decimal that reads back as the same
 * float.
 */
#include "SceneFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "KeyframeControl.h"
#include "StandIn.h"

namespace SceneFormat {

// Gives "0x" plus at least eight hex digits, so a 32-bit word fills ten characters and the
// terminator, well within the 16-byte buffer.
std::string Hex(ULONG v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(v));
    return text;
}

namespace {

// clang-format off
const HostClass hostClasses[] = {
    {CTRL_FLOAT_CLASS_ID,  KEYFRAME_FLOAT_CLASS_ID,  "Float Keyframe",
     [] { return static_cast<ReferenceTarget*>(NewDefaultFloatController()); }},
    {CTRL_POINT3_CLASS_ID, KEYFRAME_POINT3_CLASS_ID, "Point3 Keyframe",
     [] { return static_cast<ReferenceTarget*>(NewDefaultPoint3Controller()); }},
    {CTRL_POINT3_CLASS_ID, KEYFRAME_COLOR_CLASS_ID,  "Color Keyframe",
     [] { return static_cast<ReferenceTarget*>(NewDefaultColorController()); }},
    {UVGEN_CLASS_ID,       UVGen::CLASS_ID,          "UVGen",
     [] { return static_cast<ReferenceTarget*>(NewDefaultUVGen()); }},
    {REF_MAKER_CLASS_ID,   CurveControl::CLASS_ID,   "CurveControl",
     [] { return static_cast<ReferenceTarget*>(new CurveControl); }},
};
// clang-format on

bool Is(ReferenceTarget* t, SClass_ID superClass, Class_ID id) {
    // A null target matches nothing, so AsFloatKeyframe and AsPoint3Keyframe answer null for null
    // input.
    return t && t->SuperClassID() == superClass && t->ClassID() == id;
}

}  // namespace

const HostClass* FindHostClass(SClass_ID superClass, Class_ID id) {
    // Linear scan of the five-entry table, where the first entry with both IDs equal wins. The
    // Point3 and Color keyframes share CTRL_POINT3_CLASS_ID, so only the class ID tells them
    // apart.
    for (const HostClass& c : hostClasses)
        if (c.superClass == superClass && c.id == id) return &c;
    return nullptr;
}

int NumHostClasses() { return static_cast<int>(std::size(hostClasses)); }

// No bounds check: i must lie in [0, NumHostClasses()), as the reader's loop over NumHostClasses()
// keeps it.
const HostClass& HostClassAt(int i) { return hostClasses[i]; }

ClassDesc* FindClassDesc(SClass_ID superClass, Class_ID id) {
    for (int i = 0; i < StandIn::NumClassDescs(); ++i) {
        ClassDesc* cd = StandIn::ClassDescAt(i);
        // The first registered descriptor with both IDs equal wins, in StandIn's order.
        if (cd->SuperClassID() == superClass && cd->ClassID() == id) return cd;
    }
    return nullptr;
}

KeyframeFloatControl* AsFloatKeyframe(ReferenceTarget* t) {
    return Is(t, CTRL_FLOAT_CLASS_ID, KEYFRAME_FLOAT_CLASS_ID)
               ? static_cast<KeyframeFloatControl*>(t)
               : nullptr;
}

KeyframePoint3Control* AsPoint3Keyframe(ReferenceTarget* t) {
    // Color keyframes pass as well, because both classes are treated as KeyframePoint3Control once
    // their IDs match.
    return Is(t, CTRL_POINT3_CLASS_ID, KEYFRAME_POINT3_CLASS_ID) ||
                   Is(t, CTRL_POINT3_CLASS_ID, KEYFRAME_COLOR_CLASS_ID)
               ? static_cast<KeyframePoint3Control*>(t)
               : nullptr;
}

Json FloatValue(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    // The shortest decimal that reads back as the same float, so that 0.9f
    // is written 0.9 and not as the double nearest to it.
    char text[32];
    // Tries 1 to 9 significant digits, and nine are enough for any finite float to read back
    // exactly. Example: 0.9f is stored as 0.89999997615…; "%.1g" already gives "0.9", strtof turns
    // that back into 0.9f, so 0.9 is returned.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(f));
        // The double parsed from the short text is returned, not f widened, so the JSON writer
        // prints "0.9" rather than 0.8999999761581421.
        if (std::strtof(text, nullptr) == f) return std::strtod(text, nullptr);
    }
    return static_cast<double>(f);
}

Json PointValue(const Point3& p) {
    // Each component goes through FloatValue, so a non-finite coordinate becomes a string inside
    // the three-entry array, which ReadPoint accepts back.
    return Json::array({FloatValue(p.x), FloatValue(p.y), FloatValue(p.z)});
}

}  // namespace SceneFormat
