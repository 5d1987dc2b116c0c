/*
 * Implements a standard shader base whose parameters live in one parameter block, and six shader
 * classes that differ only by a ShaderKind: class id, name, block descriptor and the parameter ids
 * of the eight standard values. Every getter and setter looks its parameter id up in kind.layout,
 * so one body of code serves blocks with different ids. The constructor creates the block as
 * reference 0, and Clone gives the copy the same kind and a cloned block it owns. CopyStdParams
 * moves values between any two shaders through their getters and setters.
 */
#include "Shaders.h"

#include "CoreInterface.h"

namespace {

ParamBlockDesc2 blinnBlock(0, "blinn", BlinnShader::BLOCK_PARAMS);
ParamBlockDesc2 phongBlock(0, "phong", PhongShader::BLOCK_PARAMS);
ParamBlockDesc2 anisoBlock(0, "anisotropic", AnisoShader::BLOCK_PARAMS);
ParamBlockDesc2 compatibleBlock(0, "compatible", StdCompatibleShader::BLOCK_PARAMS);
ParamBlockDesc2 finalToonBlock(0, "finalToon", FinalToonShader::BLOCK_PARAMS);
ParamBlockDesc2 illustrateBlock(0, "illustrate", IllustrateShader::BLOCK_PARAMS);

// Eight parameter ids, one per standard value, in the member order of StdShaderLayout; the Blinn,
// Phong, anisotropic and compatible kinds share it.
const StdShaderLayout stdLayout = {0, 1, 2, 3, 4, 5, 6, 7};

const ShaderKind blinnKind = {BlinnShader::CLASS_ID, "Blinn", &blinnBlock, stdLayout};
const ShaderKind phongKind = {PhongShader::CLASS_ID, "Phong", &phongBlock, stdLayout};
const ShaderKind anisoKind = {AnisoShader::CLASS_ID, "Anisotropic", &anisoBlock, stdLayout};
const ShaderKind compatibleKind = {StdCompatibleShader::CLASS_ID, "Standard-Compatible Shader",
                                   &compatibleBlock, stdLayout};
// The last three ids are 8, 9 and 10 instead of the 5, 6 and 7 of stdLayout, so three standard
// values use other parameters of this block.
const ShaderKind finalToonKind = {
    FinalToonShader::CLASS_ID, "finalToon", &finalToonBlock, {0, 1, 2, 3, 4, 8, 9, 10}};
// Uses ids 21 to 28, none of which stdLayout uses.
const ShaderKind illustrateKind = {
    IllustrateShader::CLASS_ID, "Illustrate!", &illustrateBlock, {21, 22, 23, 24, 25, 26, 27, 28}};

}  // namespace

StdShader::StdShader(const ShaderKind& k) : kind(k) {
    // The block is created with this shader as its owner and put in slot 0, which SetReference
    // stores in pblock.
    ReplaceReference(0, CreateParameterBlock2(kind.block, this));
}

void StdShader::SetReference(int i, RefTargetHandle rtarg) {
    // Only slot 0 holding null or a parameter block is stored; anything else is ignored and pblock
    // keeps its value.
    if (i == 0 && (!rtarg || rtarg->SuperClassID() == PARAMETER_BLOCK2_CLASS_ID))
        pblock = static_cast<IParamBlock2*>(rtarg);
}

RefTargetHandle StdShader::Clone(RemapDir& remap) {
    StdShader* copy = new StdShader(kind);
    // The copy is entered in the remap before its block is cloned, so a reference back to this
    // shader met during that clone maps to the copy.
    remap.AddEntry(this, copy);
    IParamBlock2* pb = static_cast<IParamBlock2*>(remap.CloneRef(pblock));
    // pb is null when this shader has no block, and the copy then ends up without one.
    if (pb) pb->SetOwner(copy);
    // This replaces the fresh block the copy's constructor made with the cloned one.
    copy->ReplaceReference(0, pb);
    return copy;
}

// Goes through the other shader's getters and this one's setters, so values pass between kinds
// with different layouts; the locks are copied untimed, the colors and levels at the current time.
void StdShader::CopyStdParams(Shader* from) {
    if (!from || !pblock) return;
    TimeValue t = GetCOREInterface()->GetTime();
    SetLockAD(from->GetLockAD());
    SetLockDS(from->GetLockDS());
    SetAmbientClr(from->GetAmbientClr(t), t);
    SetDiffuseClr(from->GetDiffuseClr(t), t);
    SetSpecularClr(from->GetSpecularClr(t), t);
    SetSpecularLevel(from->GetSpecularLevel(t), t);
    SetGlossiness(from->GetGlossiness(t), t);
    SetSoftenLevel(from->GetSoftenLevel(t), t);
}

// A shader that lost its block (a plug-in of another version may have none)
// keeps nothing and answers defaults.
namespace {

template <class T>
void Put(IParamBlock2* pb, ParamID id, TimeValue t, const T& value) {
    // With no block the write is dropped, matching getters that then answer defaults.
    if (pb) pb->SetValue(id, t, value);
}

}  // namespace

// The lock flags are stored as ints 0 or 1 at time 0.
void StdShader::SetLockAD(BOOL lock) { Put(pblock, kind.layout.lockAD, 0, lock ? 1 : 0); }
BOOL StdShader::GetLockAD() { return pblock ? pblock->GetInt(kind.layout.lockAD) : FALSE; }
void StdShader::SetLockDS(BOOL lock) { Put(pblock, kind.layout.lockDS, 0, lock ? 1 : 0); }
BOOL StdShader::GetLockDS() { return pblock ? pblock->GetInt(kind.layout.lockDS) : FALSE; }

void StdShader::SetAmbientClr(Color c, TimeValue t) { Put(pblock, kind.layout.ambient, t, c); }
Color StdShader::GetAmbientClr(TimeValue t) {
    return pblock ? pblock->GetColor(kind.layout.ambient, t) : Color();
}
void StdShader::SetDiffuseClr(Color c, TimeValue t) { Put(pblock, kind.layout.diffuse, t, c); }
Color StdShader::GetDiffuseClr(TimeValue t) {
    return pblock ? pblock->GetColor(kind.layout.diffuse, t) : Color();
}
void StdShader::SetSpecularClr(Color c, TimeValue t) { Put(pblock, kind.layout.specular, t, c); }
Color StdShader::GetSpecularClr(TimeValue t) {
    return pblock ? pblock->GetColor(kind.layout.specular, t) : Color();
}

void StdShader::SetSpecularLevel(float v, TimeValue t) { Put(pblock, kind.layout.level, t, v); }
float StdShader::GetSpecularLevel(TimeValue t) {
    return pblock ? pblock->GetFloat(kind.layout.level, t) : 0.0f;
}
void StdShader::SetGlossiness(float v, TimeValue t) { Put(pblock, kind.layout.glossiness, t, v); }
float StdShader::GetGlossiness(TimeValue t) {
    return pblock ? pblock->GetFloat(kind.layout.glossiness, t) : 0.0f;
}
void StdShader::SetSoftenLevel(float v, TimeValue t) { Put(pblock, kind.layout.soften, t, v); }
float StdShader::GetSoftenLevel(TimeValue t) {
    return pblock ? pblock->GetFloat(kind.layout.soften, t) : 0.0f;
}

// Each constructor only hands its kind to StdShader.
BlinnShader::BlinnShader() : StdShader(blinnKind) {}
PhongShader::PhongShader() : StdShader(phongKind) {}
AnisoShader::AnisoShader() : StdShader(anisoKind) {}
StdCompatibleShader::StdCompatibleShader() : StdShader(compatibleKind) {}
FinalToonShader::FinalToonShader() : StdShader(finalToonKind) {}
IllustrateShader::IllustrateShader() : StdShader(illustrateKind) {}
