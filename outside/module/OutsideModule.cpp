// Entry points of an outside plug-in's module: the classes of one plug-in
// (VRN3_OUTSIDE_PLUGIN names it) for a host of the build's generation. Every
// such module is this file and the outside library; only the table differs.
#include <windows.h>

#include "OutsideClasses.h"
#include "StandIn.h"

#ifndef VRN3_OUTSIDE_PLUGIN
#error "VRN3_OUTSIDE_PLUGIN must name the plug-in of the module (Varnel3, Varnel2, ...)"
#endif

namespace {

OutsideClassTable Classes() { return OutsidePluginClasses(OutsidePlugin::VRN3_OUTSIDE_PLUGIN); }

}  // namespace

extern "C" {

const char* LibDescription() { return Classes().description; }

int LibNumberClasses() { return Classes().count; }

ClassDesc* LibClassDesc(int i) {
    OutsideClassTable t = Classes();
    return i >= 0 && i < t.count ? t.classes[i] : nullptr;
}

ULONG LibVersion() { return StandIn::LibVersionOfGeneration(VRN3_SDK_GENERATION); }

int LibInitialize() { return TRUE; }

}  // extern "C"
