// A text picture of everything a scene holds, for comparing a scene with
// itself before and after an undo: the nodes, the editor slots, the render
// effects and every object reached from them (or from extra roots),
// reference by reference, with every parameter value, table, controller key
// and the values that objects keep themselves. Objects are named by the
// serial that the host gives every reference maker, never by address: the
// same object compares equal, an equal copy does not.
#pragma once

#include <string>
#include <vector>

#include "MaxSdk.h"

// extraRoots: objects to include that the scene may not hold (null entries are shown as such).
std::string TakeSceneSnapshot(const std::vector<ReferenceMaker*>& extraRoots = {});

// Empty when a and b are equal; otherwise the first line where they differ,
// with the lines around it from both.
std::string DescribeSnapshotDifference(const std::string& a, const std::string& b);
