// What the scene reader and writer share: the format's name and limits, how
// class IDs and values are spelled, and the host's own classes that no module
// registers (controllers, UV generators, curve controls).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "KeyframeControl.h"
#include "MaxSdk.h"

namespace SceneFormat {

// Keys keep the order in which they were written, so that an object reads
// "id", "class", "name" first; the writer's order is fixed, so the bytes are too.
using Json = nlohmann::ordered_json;

inline const char* const FORMAT_NAME = "vrn3host-scene";
const int FORMAT_VERSION = 1;

// Bounds on untrusted input: what the reader accepts before it allocates.
const size_t MAX_TEXT_BYTES = 64u << 20;
const int MAX_DEPTH = 16;
const size_t MAX_OBJECTS = 1u << 20;
const size_t MAX_ENTRIES = 1u << 18;  // table entries, references, keys, curve points
// Nodes within nodes, and objects holding objects: the host deletes a subtree
// and what an object alone holds level by level, within one another.
const int MAX_NESTING = 512;

// "0x20101757".
std::string Hex(ULONG v);

// The host's own classes that are made without a class descriptor.
struct HostClass {
    SClass_ID superClass;
    Class_ID id;
    const char* name;
    ReferenceTarget* (*make)();
};
const HostClass* FindHostClass(SClass_ID superClass, Class_ID id);
int NumHostClasses();
const HostClass& HostClassAt(int i);

// The registered descriptor of a class, or null.
ClassDesc* FindClassDesc(SClass_ID superClass, Class_ID id);

// A keyframe controller of the host (by its class), or null.
KeyframeFloatControl* AsFloatKeyframe(ReferenceTarget* t);
KeyframePoint3Control* AsPoint3Keyframe(ReferenceTarget* t);

// Floats that JSON cannot spell as numbers are written as these strings.
Json FloatValue(float f);
Json PointValue(const Point3& p);

}  // namespace SceneFormat
