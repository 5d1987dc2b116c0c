// Registration of the stand-ins of outside plug-ins with the host. Each group
// registers like one module would, so a test chooses which plug-ins its host
// has (for example a host without the Varnel 3 plug-in).
#pragma once

class ClassDesc;

// The host's own Standard and multi/sub-object materials.
void RegisterHostMaterials();
// The Varnel 3 plug-in: material, zone, stroke and the material's settings object.
void RegisterVarnel3Classes();
// A Varnel 3 plug-in that offers its material but no line effect: only the
// material's class.
void RegisterVarnel3MtlOnly();
// The Varnel 2 plug-in.
void RegisterVarnel2Classes();
// The host's shaders: Blinn, anisotropic and Phong.
void RegisterShaders();
// The finalToon and Illustrate! shader plug-ins.
void RegisterToonShaders();
void RegisterFinalToonClasses();
void RegisterIllustrateClasses();
// The standard-compatible material's plug-in: the material and its own shader.
void RegisterStdCompatibleClasses();
// Every one of the above: the host with all its plug-ins, as a user's is.
void RegisterAllOutsideClasses();

// The classes of one outside plug-in as its module lists them: the same
// descriptors that the registrations above give the host, so that a plug-in
// module built from these sources is that plug-in.
struct OutsideClassTable {
    const char* description;
    ClassDesc* const* classes;
    int count;
};
enum class OutsidePlugin { Varnel3, Varnel2, FinalToon, Illustrate, StdCompatible };
OutsideClassTable OutsidePluginClasses(OutsidePlugin plugin);
