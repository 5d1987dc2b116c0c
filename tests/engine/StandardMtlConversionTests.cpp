// Conversion of Standard and standard-compatible materials as a whole: which
// material becomes the base material, what it carries, the highlight and the
// maps, and where the conversion stops early.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "ConversionRegistry.h"
#include "ConvertMaterial.h"
#include "HostTest.h"
#include "InterfaceCalls.h"
#include "KeyframeControl.h"
#include "MultiMtl.h"
#include "OutsideClassDesc.h"
#include "OutsideClasses.h"
#include "OutsideContract.h"
#include "ReferenceZones.h"
#include "SceneBuilder.h"
#include "StandardMtlConversion.h"
#include "StdCompatibleMtl.h"
#include "StdMatAccess.h"
#include "StdMtl.h"
#include "Vrn3Mtl.h"
#include "Vrn3ParamIDs.h"
#include "ZoneOps.h"

namespace {

// The settings that a toon-shaded source hands to its base material.
struct BasicSettings {
    // The fields are in the order SettingsOf reads and Apply writes them, so the brace
    // initialisers in this file line up with it.
    BOOL soften, faceMap, twoSided, wire, wireUnits, falloffOut;
    int transparencyType;
    float opacity, opacFalloff, wireSize, ior;
    BOOL faceted;
    float selfIllum;
    Color selfIllumColor;
    BOOL selfIllumColorOn;

    // Floats are compared exactly: a value must pass through the conversion bit for bit to match.
    bool operator==(const BasicSettings& o) const {
        return soften == o.soften && faceMap == o.faceMap && twoSided == o.twoSided &&
               wire == o.wire && wireUnits == o.wireUnits && falloffOut == o.falloffOut &&
               transparencyType == o.transparencyType && opacity == o.opacity &&
               opacFalloff == o.opacFalloff && wireSize == o.wireSize && ior == o.ior &&
               faceted == o.faceted && selfIllum == o.selfIllum &&
               selfIllumColor == o.selfIllumColor && selfIllumColorOn == o.selfIllumColorOn;
    }
};

// Every animatable value is read at time 0, the time Apply writes it.
BasicSettings SettingsOf(StdMat2* m) {
    return {m->GetSoften(),
            m->GetFaceMap(),
            m->GetTwoSided(),
            m->GetWire(),
            m->GetWireUnits(),
            m->GetFalloffOut(),
            m->GetTransparencyType(),
            m->GetOpacity(0),
            m->GetOpacFalloff(0),
            m->GetWireSize(0),
            m->GetIOR(0),
            m->IsFaceted(),
            m->GetSelfIllum(0),
            m->GetSelfIllumColor(0),
            m->GetSelfIllumColorOn()};
}

// Each animatable setter writes at time 0, so SettingsOf on the same material reads back what was
// written.
void Apply(StdMat2* m, const BasicSettings& s) {
    m->SetSoften(s.soften);
    m->SetFaceMap(s.faceMap);
    m->SetTwoSided(s.twoSided);
    m->SetWire(s.wire);
    m->SetWireUnits(s.wireUnits);
    m->SetFalloffOut(s.falloffOut);
    m->SetTransparencyType(s.transparencyType);
    m->SetOpacity(s.opacity, 0);
    m->SetOpacFalloff(s.opacFalloff, 0);
    m->SetWireSize(s.wireSize, 0);
    m->SetIOR(s.ior, 0);
    m->SetFaceted(s.faceted);
    m->SetSelfIllum(s.selfIllum, 0);
    m->SetSelfIllumColor(s.selfIllumColor, 0);
    m->SetSelfIllumColorOn(s.selfIllumColorOn);
}

// Every BOOL is on and every number is nonzero, so a setting the conversion left at an off or zero
// value would not compare equal.
const BasicSettings unusual = {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, 2,
                               0.4f, 0.3f, 2.5f, 1.8f, TRUE, 0.2f, Color(0.1f, 0.2f, 0.3f),
                               TRUE};

// Every channel of a material: map, enabled state and amount.
struct Channels {
    // Three parallel vectors indexed by channel number.
    std::vector<Texmap*> maps;
    std::vector<BOOL> on;
    std::vector<float> amounts;
    bool operator==(const Channels& o) const {
        return maps == o.maps && on == o.on && amounts == o.amounts;
    }
};

// Covers every channel the material reports, empty ones included, with amounts read at time 0.
Channels ChannelsOf(StdMat2* m) {
    Channels c;
    for (int i = 0; i < m->NumSubTexmaps(); ++i) {
        c.maps.push_back(m->GetSubTexmap(i));
        c.on.push_back(m->MapEnabled(i));
        c.amounts.push_back(m->GetTexmapAmt(i, 0));
    }
    return c;
}

class StandardMtlConversionTest : public HostTest {
protected:
    // Converts with no reference material, recording into the fixture's registry.
    Mtl* Convert(Mtl* source, ConvertOptionFlags flags = 0) {
        return ConvertMaterial(source, flags, nullptr, &registry);
    }
    // A map in channel ch of m.
    Texmap* PutMap(StdMat2* m, int ch, const char* name, BOOL on = TRUE, float amount = 1.0f) {
        // The map is set, switched on or off and given its amount in that channel, so a test can
        // check all three on the converted side.
        Texmap* map = Scene::Map(name);
        m->SetSubTexmap(ch, map);
        m->EnableMap(ch, on);
        m->SetTexmapAmt(ch, amount, 0);
        return map;
    }

    ConversionRegistry registry;
};

TEST_F(StandardMtlConversionTest, OrdinaryShadedSourceIsTheBaseMaterialItself) {
    // Three shaders are tried, the last one given only by its raw class ID; each must keep the
    // source as the base material.
    for (Class_ID shader : {BLINN_SHADER_CLASS_ID, ANISO_SHADER_CLASS_ID, Class_ID(0x37, 0)}) {
        StdMtl* source = Scene::Shaded(shader, "shared");
        ASSERT_EQ(source->GetShader()->ClassID(), shader);
        Texmap* diffuse = PutMap(source, ID_DI, "diffuse");
        // The option flags are passed as a raw value here and in several tests below.
        Mtl* result = Convert(source, 0x10108C01);
        ASSERT_EQ(result->GetSubMtl(0), source);
        // An edit of the base material is an edit of the source.
        static_cast<StdMat2*>(result->GetSubMtl(0))->SetWire(TRUE);
        // Seeing the edit on the source proves the base is the same object, beyond the pointer
        // comparison above.
        EXPECT_TRUE(source->GetWire());
        // The source keeps its diffuse map and its shader through the conversion.
        EXPECT_EQ(source->GetSubTexmap(ID_DI), diffuse);
        EXPECT_EQ(source->GetShader()->ClassID(), shader);
        // The source is not deleted separately: it is the result's base material.
        result->DeleteThis();
    }
}

TEST_F(StandardMtlConversionTest, ToonShadedSourceIsLeftAloneAndItsBlinnCopyCarriesItsSettings) {
    for (Class_ID shader : {FINALTOON_SHADER_CLASS_ID, ILLUSTRATE_SHADER_CLASS_ID}) {
        // Labels each failure with the shader being tried.
        SCOPED_TRACE(shader == FINALTOON_SHADER_CLASS_ID ? "finalToon" : "Illustrate!");
        StdMtl* source = Scene::Shaded(shader, "toon");
        Apply(source, unusual);
        PutMap(source, ID_BU, "bump", TRUE, 0.3f);
        Shader* sourceShader = source->GetShader();
        // The source's shader object and channels are taken before the conversion, to show it
        // leaves them untouched.
        Channels channelsBefore = ChannelsOf(source);

        Mtl* result = Convert(source, 0x10108C01);
        StdMat2* base = static_cast<StdMat2*>(result->GetSubMtl(0));
        ASSERT_NE(base, nullptr);
        // A toon-shaded source is not used as the base; a separate material is.
        ASSERT_NE(base, source);
        EXPECT_EQ(static_cast<Mtl*>(base)->ClassID(), STANDARD_MTL_CLASS_ID);
        ASSERT_NE(base->GetShader(), nullptr);
        // The copy is switched to a Blinn shader whatever toon shader the source had.
        EXPECT_EQ(base->GetShader()->ClassID(), BLINN_SHADER_CLASS_ID);
        EXPECT_TRUE(SettingsOf(base) == unusual);

        // The source keeps the same shader object, not just the same shader class.
        EXPECT_EQ(source->GetShader(), sourceShader);
        EXPECT_EQ(sourceShader->ClassID(), shader);
        EXPECT_TRUE(SettingsOf(source) == unusual);
        EXPECT_TRUE(ChannelsOf(source) == channelsBefore);
        // The result holds no reference to the source, so the source must be deleted by the test
        // itself.
        EXPECT_FALSE(source->HasDependents()) << "nothing of the result refers to the source";
        result->DeleteThis();
        source->DeleteThis();
    }
}

// Block 0 of an anisotropic shader whose anisotropy and orientation have the
// given types, as another host version might declare them.
ParamBlockDesc2* AnisoBlockWith(ParamType2 anisotropy, ParamType2 orientation) {
    // Each call appends a new description that outlives the call, since the returned pointer is
    // handed to CreateParameterBlock2.
    static std::vector<std::unique_ptr<ParamBlockDesc2>> made;
    // Int parameters are declared not animatable; every other type is declared animatable.
    auto animatable = [](ParamType2 type) { return type == TYPE_INT ? 0 : P_ANIMATABLE; };
    // IDs 0 to 9 with fixed types, except 8 and 9, whose types come from the caller.
    made.push_back(std::make_unique<ParamBlockDesc2>(
        0, "anisotropic",
        std::vector<ParamDef>{
            Param(0, "ambient", TYPE_RGBA, P_ANIMATABLE),
            Param(1, "diffuse", TYPE_RGBA, P_ANIMATABLE),
            Param(2, "specular", TYPE_RGBA, P_ANIMATABLE),
            Param(3, "adLock", TYPE_INT),
            Param(4, "dsLock", TYPE_INT),
            Param(5, "specularLevel", TYPE_FLOAT, P_ANIMATABLE),
            Param(6, "glossiness", TYPE_FLOAT, P_ANIMATABLE),
            Param(7, "soften", TYPE_FLOAT, P_ANIMATABLE),
            Param(8, "anisotropy", anisotropy, animatable(anisotropy)),
            Param(9, "orientation", orientation, animatable(orientation)),
        }));
    return made.back().get();
}

TEST_F(StandardMtlConversionTest, HighlightComesFromSpecularAndAnisotropy) {
    struct Row {
        const char* name;
        Class_ID shader;
        ConvertOptionFlags flags;
        float level, glossiness, anisotropy, orientation;
        int size, gloss, blend, aniso, orient;
        // Types of the anisotropic shader's floats 8 and 9.
        ParamType2 anisoType = TYPE_FLOAT, orientType = TYPE_FLOAT;
    } rows[] = {
        {"Blinn", BLINN_SHADER_CLASS_ID, 0, 0.125f, 0.3f, 0, 0, 13, 30, 0, 0, 0},
        {"Blinn, Add", BLINN_SHADER_CLASS_ID, CONV_HIGHLIGHT_ADD, 0.5f, 1.0f, 0, 0, 50, 100, 1, 0,
         0},
        {"anisotropic", ANISO_SHADER_CLASS_ID, 0, 0.0f, 0.004f, 0.25f, 0.805f, 0, 0, 0, 25, 81},
        {"huge values saturate", ANISO_SHADER_CLASS_ID, 0, 1e30f, -1e30f, 1e30f, -1e30f, INT_MAX,
         INT_MIN, 0, INT_MAX, INT_MIN},
        {"percent fraction and angle are floats", ANISO_SHADER_CLASS_ID, 0, 0.0f, 0.1f, 0.5f, 0.3f,
         0, 10, 0, 50, 30, TYPE_PCNT_FRAC, TYPE_ANGLE},
        {"world and colour channel are floats", ANISO_SHADER_CLASS_ID, 0, 0.0f, 0.1f, 0.125f,
         0.994f, 0, 10, 0, 13, 99, TYPE_WORLD, TYPE_COLOR_CHANNEL},
        {"ints are not read as floats", ANISO_SHADER_CLASS_ID, 0, 0.0f, 0.1f, 7.0f, 3.0f, 0, 10, 0,
         0, 0, TYPE_INT, TYPE_INT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StdMtl* source = Scene::Shaded(row.shader, row.name);
        // Only rows that change a type swap in a new block 0, built from AnisoBlockWith; plain
        // float rows keep the shader's own block.
        if (row.anisoType != TYPE_FLOAT || row.orientType != TYPE_FLOAT) {
            Shader* shader = source->GetShader();
            shader->ReplaceReference(
                0, CreateParameterBlock2(AnisoBlockWith(row.anisoType, row.orientType), shader));
        }
        // The specular colour is expected to come through unchanged as the highlight colour in
        // every row.
        source->SetSpecular(Color(0.9f, 0.8f, 0.7f), 0);
        // ShinStr feeds the highlight size and Shininess its gloss, as the rows' expectations pair
        // them.
        source->SetShinStr(row.level, 0);
        source->SetShininess(row.glossiness, 0);
        if (row.shader == ANISO_SHADER_CLASS_ID) {
            IParamBlock2* pb = source->GetShader()->GetParamBlock(0);
            // An int-typed parameter must be written as an int; the values 7 and 3 would give 700
            // and 300 if they were read as floats.
            if (row.anisoType == TYPE_INT) {
                pb->SetValue(8, 0, static_cast<int>(row.anisotropy));
                pb->SetValue(9, 0, static_cast<int>(row.orientation));
            } else {
                pb->SetValue(8, 0, row.anisotropy);
                pb->SetValue(9, 0, row.orientation);
            }
        }
        Mtl* result = Convert(source, row.flags);
        IParamBlock2* pb = result->GetParamBlock(0);
        EXPECT_EQ(pb->GetColor(VRN3_MTL_HIGHLIGHT_COLOR), Color(0.9f, 0.8f, 0.7f));
        EXPECT_EQ(pb->GetInt(VRN3_MTL_HIGHLIGHT_SIZE), row.size);
        EXPECT_EQ(pb->GetInt(VRN3_MTL_HIGHLIGHT_GLOSS), row.gloss);
        // Sharpness is expected to be 98 whatever the inputs.
        EXPECT_EQ(pb->GetInt(VRN3_MTL_HIGHLIGHT_SHARP), 98);
        // Only the row with CONV_HIGHLIGHT_ADD expects a blend of 1.
        EXPECT_EQ(pb->GetInt(VRN3_MTL_HIGHLIGHT_BLEND), row.blend);
        EXPECT_EQ(pb->GetInt(VRN3_MTL_HIGHLIGHT_ANISO), row.aniso);
        EXPECT_EQ(pb->GetInt(VRN3_MTL_HIGHLIGHT_ORIENT), row.orient);
        result->DeleteThis();
    }
}

TEST_F(StandardMtlConversionTest, BumpAndReflectionAreAlwaysTransferred) {
    struct Row {
        const char* name;
        bool bumpMap;
        BOOL bumpOn;
        float bumpAmount;
        int bumpPercent;
        bool reflectionMap;
        BOOL reflectionOn;
        float reflectionAmount;
        int reflectionPercent;
    } rows[] = {
        {"both maps", true, TRUE, 0.3f, 30, true, FALSE, 0.555f, 56},
        {"enabled empty bump channel", false, TRUE, 0.1f, 10, false, FALSE, 1.0f, 100},
        {"disabled maps", true, FALSE, 0.0f, 0, true, FALSE, 2.0f, 200},
        {"reflection on, bump off", true, FALSE, 0.2f, 20, true, TRUE, 0.7f, 70},
    };
    for (const Row& row : rows) {
        StdMtl* source = Scene::Standard(row.name);
        Texmap* bump = row.bumpMap ? Scene::Map("bump") : nullptr;
        Texmap* reflection = row.reflectionMap ? Scene::Map("reflection") : nullptr;
        source->SetSubTexmap(ID_BU, bump);
        source->EnableMap(ID_BU, row.bumpOn);
        source->SetTexmapAmt(ID_BU, row.bumpAmount, 0);
        source->SetSubTexmap(ID_RL, reflection);
        source->EnableMap(ID_RL, row.reflectionOn);
        source->SetTexmapAmt(ID_RL, row.reflectionAmount, 0);
        // The slots are written even when the source's channel is empty.
        Mtl* result = static_cast<Mtl*>(ip->CreateInstance(MATERIAL_CLASS_ID, VRN3_MTL_CLASS_ID));
        result->SetSubTexmap(VRN3_MTL_SLOT_BUMP, Scene::Map("old bump"));
        result->SetSubTexmap(VRN3_MTL_SLOT_REFLECTION, Scene::Map("old reflection"));
        // Called directly with no flags and no reference material; a Standard source is accepted.
        EXPECT_TRUE(ConvertStandardMtl(result, source, 0, nullptr)) << row.name;
        IParamBlock2* pb = result->GetParamBlock(0);
        // A null bump is expected when the source's bump channel is empty, replacing the old map.
        EXPECT_EQ(result->GetSubTexmap(VRN3_MTL_SLOT_BUMP), bump) << row.name;
        EXPECT_EQ(result->GetSubTexmap(VRN3_MTL_SLOT_REFLECTION), reflection) << row.name;
        EXPECT_EQ(pb->GetInt(VRN3_MTL_BUMP_ON), row.bumpOn) << row.name;
        EXPECT_EQ(pb->GetInt(VRN3_MTL_BUMP_AMT), row.bumpPercent) << row.name;
        EXPECT_EQ(pb->GetInt(VRN3_MTL_REFLECTION_ON), row.reflectionOn) << row.name;
        EXPECT_EQ(pb->GetInt(VRN3_MTL_REFLECTION_AMT), row.reflectionPercent) << row.name;
        // The bump map is set on the result and still held by the source.
        EXPECT_EQ(source->GetSubTexmap(ID_BU), bump) << "shared, not moved: " << row.name;
        result->DeleteThis();
    }
}

TEST_F(StandardMtlConversionTest, HighlightMapsComeOnlyFromEnabledChannels) {
    StdMtl* source = Scene::Standard();
    // The specular channel holds a map but is switched off, so no highlight colour map is
    // expected.
    PutMap(source, ID_SP, "specular", FALSE);
    Texmap* level = PutMap(source, ID_SS, "specular level", TRUE);
    Texmap* gloss = PutMap(source, ID_SH, "glossiness", TRUE);
    // Converted with the default flags of 0.
    Mtl* result = Convert(source);
    EXPECT_EQ(result->GetSubTexmap(VRN3_MTL_SLOT_HIGHLIGHT_COLOR), nullptr);
    EXPECT_EQ(result->GetSubTexmap(VRN3_MTL_SLOT_HIGHLIGHT_LEVEL), level);
    EXPECT_EQ(result->GetSubTexmap(VRN3_MTL_SLOT_HIGHLIGHT_GLOSS), gloss);
    result->DeleteThis();
}

TEST_F(StandardMtlConversionTest, CompatibleMaterialPassesItsMapsToTheBaseMaterial) {
    struct Row {
        const char* name;
        float mix;
        // For each standard map ID of the base material: the source's raw
        // channel it ends up with, or -1 for none.
        int from[NTEXMAPS];
    } rows[] = {
        // The source keeps its diffuse map in channel 0 and its ambient map in
        // channel 1; the base material numbers them the other way round.
        {"mix off", 0.0f, {1, 0, -1, -1, -1, 5, 6, 7, 11, 12, 13, -1}},
        // Raw channels 8, 9, 10, 3 and 4 end up in the base material's
        // ambient, diffuse, specular, specular level and glossiness.
        {"mix on", 0.75f, {8, 9, 10, 4, 3, 5, 6, 7, 11, 12, 13, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StdCompatibleMtl* source = Scene::StdCompatible(row.name);
        ASSERT_NE(source->GetShader(), nullptr);
        // Writes the mix value into parameter 16 of the shader's block 0; the rows set it to 0.0
        // and 0.75.
        source->GetShader()->GetParamBlock(0)->SetValue(16, 0, row.mix);
        std::vector<Texmap*> maps;
        for (int ch = 0; ch < source->NumSubTexmaps(); ++ch)
            maps.push_back(PutMap(source, ch, "raw", ch % 2 == 0, 0.01f * ch));
        Channels before = ChannelsOf(source);

        Mtl* result = Convert(source, 0x10108C01);
        StdMat2* base = static_cast<StdMat2*>(result->GetSubMtl(0));
        ASSERT_NE(base, nullptr);
        ASSERT_NE(static_cast<Mtl*>(base), static_cast<Mtl*>(source));
        for (int id = 0; id < NTEXMAPS; ++id) {
            // The base material's channel for each standard map ID, so the check follows the
            // base's own numbering.
            int ch = static_cast<int>(base->StdIDToChannel(id));
            int from = row.from[id];
            EXPECT_EQ(base->GetSubTexmap(ch), from < 0 ? nullptr : maps[from]) << "map ID " << id;
            if (from < 0) continue;
            // The enabled state and the amount travel with the map, so they follow the raw channel
            // it came from.
            EXPECT_EQ(base->MapEnabled(ch), from % 2 == 0) << "map ID " << id;
            EXPECT_EQ(base->GetTexmapAmt(ch, 0), 0.01f * from) << "map ID " << id;
        }
        // Bump and reflection come from the source's own channels; the
        // highlight slots are left alone for this class.
        EXPECT_EQ(result->GetSubTexmap(VRN3_MTL_SLOT_BUMP), maps[11]);
        EXPECT_EQ(result->GetSubTexmap(VRN3_MTL_SLOT_REFLECTION), maps[12]);
        // Raw channel 12 had amount 0.12, which is expected as 12 percent.
        EXPECT_EQ(result->GetParamBlock(0)->GetInt(VRN3_MTL_REFLECTION_AMT), 12);
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(result->GetSubTexmap(slot), nullptr);
        // The source's channels are expected to be exactly as they were before the conversion.
        EXPECT_TRUE(ChannelsOf(source) == before);
        result->DeleteThis();
        // The base is a separate material, so the source is freed by the test.
        source->DeleteThis();
    }
}

TEST_F(StandardMtlConversionTest,
       CompatibleMaterialWithOrdinaryShaderKeepsDefaultZonesAndHighlight) {
    StdCompatibleMtl* source = Scene::StdCompatible();
    // A level of 0.9 and the Add flag below would change size and blend for a Standard source (0.5
    // gave 50 and blend 1). Here size 30, blend 0, a white colour and two zones are expected, so
    // none of it is taken.
    source->SetShinStr(0.9f, 0);
    Mtl* result = Convert(source, 0x10108C01 | CONV_HIGHLIGHT_ADD);
    IParamBlock2* pb = result->GetParamBlock(0);
    EXPECT_EQ(GetMtlZoneCount(result), 2);
    EXPECT_EQ(pb->GetColor(VRN3_MTL_HIGHLIGHT_COLOR), Color(1, 1, 1));
    EXPECT_EQ(pb->GetInt(VRN3_MTL_HIGHLIGHT_SIZE), 30);
    EXPECT_EQ(pb->GetInt(VRN3_MTL_HIGHLIGHT_SHARP), 90);
    EXPECT_EQ(pb->GetInt(VRN3_MTL_HIGHLIGHT_BLEND), 0);
    EXPECT_EQ(pb->GetFloat(VRN3_MTL_STANDARD_MIX), 50.0f);
    result->DeleteThis();
    source->DeleteThis();
}

TEST_F(StandardMtlConversionTest, CompatibleMaterialWithAShaderWithoutMixCountsAsMixOff) {
    StdCompatibleMtl* source = Scene::StdCompatible();
    // Blinn has no mix parameter, so the rows' mix off mapping is expected.
    ASSERT_TRUE(source->SwitchShader(BLINN_SHADER_CLASS_ID));
    // Each map is placed at the source's own channel for its standard ID, not at the ID itself.
    Texmap* diffuse = PutMap(source, static_cast<int>(source->StdIDToChannel(ID_DI)), "diffuse");
    PutMap(source, static_cast<int>(source->StdIDToChannel(ID_SP)), "specular");
    Mtl* result = Convert(source, 0x10108C01);
    StdMat2* base = static_cast<StdMat2*>(result->GetSubMtl(0));
    EXPECT_EQ(base->GetSubTexmap(ID_DI), diffuse);
    // As in the mix off row, the specular ID receives nothing.
    EXPECT_EQ(base->GetSubTexmap(ID_SP), nullptr);
    result->DeleteThis();
    source->DeleteThis();
}

TEST_F(StandardMtlConversionTest, CompatibleMaterialWithToonShaderGetsTonesOnItsOwnBase) {
    StdCompatibleMtl* source = Scene::StdCompatible();
    ASSERT_TRUE(source->SwitchShader(FINALTOON_SHADER_CLASS_ID));
    Apply(source, unusual);
    Mtl* result = Convert(source, 0x10108C01);
    StdMat2* base = static_cast<StdMat2*>(result->GetSubMtl(0));
    ASSERT_NE(base, nullptr);
    EXPECT_NE(static_cast<Mtl*>(base), static_cast<Mtl*>(source));
    EXPECT_TRUE(SettingsOf(base) == unusual);
    // The base shader step sets the tone colours (mix off).
    EXPECT_EQ(base->GetShader()->GetDiffuseClr(0), Color(0.6f, 0.6f, 0.6f));
    EXPECT_EQ(GetMtlZoneCount(result), 3);
    result->DeleteThis();
    source->DeleteThis();
}

TEST_F(StandardMtlConversionTest, ToonShaderWithoutItsBlockLeavesTheDefaultZonesAndGoesOn) {
    for (Class_ID shader : {FINALTOON_SHADER_CLASS_ID, ILLUSTRATE_SHADER_CLASS_ID}) {
        SCOPED_TRACE(shader == FINALTOON_SHADER_CLASS_ID ? "finalToon" : "Illustrate!");
        StdMtl* source = Scene::Shaded(shader, "toon");
        // Drops the toon shader's block 0, so no tone values can be read.
        source->GetShader()->ReplaceReference(0, nullptr);
        ASSERT_EQ(source->GetShader()->GetParamBlock(0), nullptr);
        Apply(source, unusual);
        Texmap* bump = PutMap(source, ID_BU, "bump", TRUE, 0.3f);

        Mtl* result = Convert(source, 0x10108C01);
        // No tones to read: the material keeps the zones and highlight it
        // was made with.
        EXPECT_EQ(GetMtlZoneCount(result), 2);
        EXPECT_EQ(result->GetParamBlock(0)->GetColor(VRN3_MTL_HIGHLIGHT_COLOR), Color(1, 1, 1));
        // The rest of the conversion still runs.
        StdMat2* base = static_cast<StdMat2*>(result->GetSubMtl(0));
        ASSERT_NE(base, nullptr);
        EXPECT_NE(static_cast<Mtl*>(base), static_cast<Mtl*>(source));
        EXPECT_EQ(base->GetShader()->ClassID(), BLINN_SHADER_CLASS_ID);
        EXPECT_TRUE(SettingsOf(base) == unusual);
        EXPECT_EQ(result->GetSubTexmap(VRN3_MTL_SLOT_BUMP), bump);
        // The bump amount of 0.3 arrives as 30 percent, so the bump step ran after the tone step
        // had nothing to do.
        EXPECT_EQ(result->GetParamBlock(0)->GetInt(VRN3_MTL_BUMP_AMT), 30);
        result->DeleteThis();
        source->DeleteThis();
    }
}

// A Varnel 3 material of another make: the class, but not the zone list.
class Vrn3MtlWithoutZoneList : public Vrn3Mtl {
public:
    using Vrn3Mtl::GetInterface;
    // Answers null for the zone list interface only; every other interface comes from the base
    // class.
    BaseInterface* GetInterface(Interface_ID id) override {
        return id == VRN3_ZONE_LIST_INTERFACE_ID ? nullptr : Vrn3Mtl::GetInterface(id);
    }
};

TEST_F(StandardMtlConversionTest, ZonesThatTheMaterialDoesNotTakeAreDeleted) {
    // Zones made and not taken would be left to nobody: the host's reset at
    // the end of the test finds every such object.
    OutsideClassDesc<Vrn3MtlWithoutZoneList> desc{"Varnel 3 Material", MATERIAL_CLASS_ID,
                                                  Vrn3Mtl::CLASS_ID};
    Mtl* reference = Scene::Vrn3("reference");
    Scene::Node(reference);
    // The reference material must have zones for the reference rows to copy any.
    ASSERT_GT(GetMtlZoneCount(reference), 0);
    struct Row {
        const char* name;
        Class_ID shader;
        Mtl* reference;
        ConvertOptionFlags flags;
    } rows[] = {
        {"automatic zones", BLINN_SHADER_CLASS_ID, nullptr, 0x10108C01},
        {"reference zones with copied strokes", BLINN_SHADER_CLASS_ID, reference,
         CONV_REFER_STROKES | CONV_REFER_COPY},
        {"reference zones with shared strokes", BLINN_SHADER_CLASS_ID, reference,
         CONV_REFER_STROKES},
        {"finalToon tones", FINALTOON_SHADER_CLASS_ID, nullptr, 0x10108C01},
        {"Illustrate! tones", ILLUSTRATE_SHADER_CLASS_ID, nullptr, 0x10108C01},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StdMtl* source = Scene::Shaded(row.shader, row.name);
        INode* node = Scene::Node(source);
        // Made through the description, so it is the subclass without a zone list.
        Mtl* made = static_cast<Mtl*>(static_cast<Animatable*>(desc.Create(FALSE)));
        EXPECT_TRUE(ConvertStandardMtl(made, source, row.flags, row.reference));
        // No zones can land on this material in any row; the zones the conversion made must not
        // have been kept anywhere.
        EXPECT_EQ(GetMtlZoneCount(made), 0);
        made->DeleteThis();
        // The source is still on its node after the conversion.
        EXPECT_EQ(node->GetMtl(), source);
    }
}

TEST_F(StandardMtlConversionTest, SourceOfAnotherClassIsRefused) {
    Mtl* result = static_cast<Mtl*>(ip->CreateInstance(MATERIAL_CLASS_ID, VRN3_MTL_CLASS_ID));
    Mtl* multi = Scene::Multi(1);
    Mtl* base = result->GetSubMtl(0);
    // A material that is neither Standard nor standard-compatible is refused. The result keeps its
    // base and its two zones, so nothing was written before the refusal.
    EXPECT_FALSE(ConvertStandardMtl(result, multi, 0, nullptr));
    EXPECT_EQ(result->GetSubMtl(0), base);
    EXPECT_EQ(GetMtlZoneCount(result), 2);
    result->DeleteThis();
    multi->DeleteThis();
}

TEST_F(StandardMtlConversionTest, AtAnotherTimeReferenceValuesComeFromFrameZero) {
    const TimeValue now = 4800;
    // All reads at now differ from those at frame 0 wherever a value is animated.
    ip->SetTime(now);
    // A reference zone whose start moves from 10 to 60, and one stroke switched off.
    Mtl* reference = Scene::Vrn3("reference");
    ReferenceTarget* refZone = CreateZone();
    IParamBlock2* refBlock = GetZoneParams(refZone);
    KeyframeFloatControl* refStart = NewDefaultFloatController();
    refStart->AddKey(0, 10.0f);
    refStart->AddKey(now, 60.0f);
    ASSERT_TRUE(refBlock->SetController(VRN3_ZONE_START, 0, refStart, FALSE));
    // Switches stroke 0 of the reference zone off.
    refBlock->SetValue(VRN3_ZONE_STROKE_ON, now, 0, 0);
    RefTargetTab zones;
    zones.Append(1, &refZone);
    SetMtlZones(reference, zones);
    // A source whose specular colour moves.
    StdMtl* source = Scene::Standard("source");
    KeyframePoint3Control* specular = NewDefaultColorController();
    specular->AddKey(0, Point3(0.1f, 0.1f, 0.1f));
    specular->AddKey(now, Point3(0.8f, 0.6f, 0.4f));
    // Parameter 2 of the source shader's block gets the moving colour.
    ASSERT_TRUE(source->GetShader()->GetParamBlock(0)->SetController(2, 0, specular, FALSE));
    // An animated highlight colour on the new material: a write lands as a
    // key at the time it is made.
    Mtl* result = static_cast<Mtl*>(ip->CreateInstance(MATERIAL_CLASS_ID, VRN3_MTL_CLASS_ID));
    KeyframePoint3Control* highlight = NewDefaultColorController();
    highlight->AddKey(0, Point3(1.0f, 1.0f, 1.0f));
    IParamBlock2* pb = result->GetParamBlock(0);
    ASSERT_TRUE(pb->SetController(VRN3_MTL_HIGHLIGHT_COLOR, 0, highlight, FALSE));

    EXPECT_TRUE(ConvertStandardMtl(result, source, CONV_REFER_STROKES, reference));
    // The highlight is read from the source at the current time and written as a key at now. Frame
    // 0 keeps its white key.
    EXPECT_EQ(pb->GetColor(VRN3_MTL_HIGHLIGHT_COLOR, now), Color(0.8f, 0.6f, 0.4f));
    EXPECT_EQ(pb->GetColor(VRN3_MTL_HIGHLIGHT_COLOR, 0), Color(1.0f, 1.0f, 1.0f));
    ASSERT_EQ(GetMtlZoneCount(result), 1);
    IParamBlock2* zone = GetZoneParams(GetMtlZone(result, 0));
    // The start is copied from the reference's frame 0 value, 10, not from its value of 60 at now.
    EXPECT_EQ(zone->GetFloat(VRN3_ZONE_START, now), 10.0f);
    ASSERT_EQ(zone->Count(VRN3_ZONE_STROKE_ON), 1);
    // The reference's single stroke comes over switched off.
    EXPECT_EQ(zone->GetInt(VRN3_ZONE_STROKE_ON, now, 0), 0);

    // The zone copy alone, into a block whose start is animated: the value of
    // frame 0 is written at the current time.
    ReferenceTarget* target = CreateZone();
    IParamBlock2* targetBlock = GetZoneParams(target);
    KeyframeFloatControl* targetStart = NewDefaultFloatController();
    targetStart->AddKey(0, 0.0f);
    ASSERT_TRUE(targetBlock->SetController(VRN3_ZONE_START, 0, targetStart, FALSE));
    // As the expectations show, the values are read from the reference at frame 0 and written into
    // the target at now.
    CopyZoneParams(targetBlock, refBlock, now, 0);
    EXPECT_EQ(targetBlock->GetFloat(VRN3_ZONE_START, now), 10.0f);
    // Frame 0 of the target keeps its own key.
    EXPECT_EQ(targetBlock->GetFloat(VRN3_ZONE_START, 0), 0.0f);

    target->DeleteThis();
    reference->DeleteThis();
    result->DeleteThis();  // and with it the source, its base material
}

// A Standard material that cannot be copied, as a class whose Clone fails.
class UncloneableStdMtl : public StdMtl {
public:
    // Cloning always fails, so a toon-shaded source cannot be copied.
    RefTargetHandle Clone(RemapDir&) override { return nullptr; }
};

TEST_F(StandardMtlConversionTest, ConversionStopsEarlyWithoutTouchingTheBump) {
    // Every stop comes before the bump and reflection step: the new material's
    // bump slot and parameters keep what they held.
    struct Row {
        // Each row prepares one way for the conversion to stop.
        const char* name;
        // Makes the source and prepares the new material; answers the source.
        Mtl* (*prepare)(Mtl* result);
    } rows[] = {
        {"the copy of a toon-shaded source fails",
         [](Mtl*) -> Mtl* {
             StdMtl* m = new UncloneableStdMtl;
             m->SwitchShader(FINALTOON_SHADER_CLASS_ID);
             return m;
         }},
        {"no sub-material 0",
         [](Mtl* result) -> Mtl* {
             // Removes the base material the conversion would write into.
             result->SetSubMtl(0, nullptr);
             return Scene::StdCompatible();
         }},
        {"base material of another class",
         [](Mtl* result) -> Mtl* {
             result->SetSubMtl(0, Scene::Multi(1));
             return Scene::StdCompatible();
         }},
        {"base material without a shader",
         [](Mtl* result) -> Mtl* {
             // Clears the base material's shader reference.
             result->GetSubMtl(0)->ReplaceReference(StdMtl::SHADER_REF, nullptr);
             return Scene::StdCompatible();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mtl* result = static_cast<Mtl*>(ip->CreateInstance(MATERIAL_CLASS_ID, VRN3_MTL_CLASS_ID));
        Texmap* oldBump = Scene::Map("old bump");
        result->SetSubTexmap(VRN3_MTL_SLOT_BUMP, oldBump);
        Mtl* source = row.prepare(result);
        ASSERT_NE(source, nullptr);
        Mtl* base = result->GetSubMtl(0);
        StdMat2* src = GetStdMat2(source);
        ASSERT_NE(src, nullptr);
        ASSERT_NE(src->GetShader(), nullptr);
        // The bump goes in the source's own channel for the bump ID, which differs between the row
        // classes.
        long bumpCh = src->StdIDToChannel(ID_BU);
        src->SetSubTexmap(static_cast<int>(bumpCh), Scene::Map("bump"));
        src->EnableMap(static_cast<int>(bumpCh), TRUE);
        // A bump that is on, with amount 0.7, would show as 70 percent if the bump step had run.
        src->SetTexmapAmt(static_cast<int>(bumpCh), 0.7f, 0);

        EXPECT_FALSE(ConvertStandardMtl(result, source, 0x10108C01, nullptr));
        IParamBlock2* pb = result->GetParamBlock(0);
        EXPECT_EQ(result->GetSubTexmap(VRN3_MTL_SLOT_BUMP), oldBump);
        // Off and 30 are the values the new material holds before any conversion.
        EXPECT_EQ(pb->GetInt(VRN3_MTL_BUMP_ON), 0);
        EXPECT_EQ(pb->GetInt(VRN3_MTL_BUMP_AMT), 30);
        // The stop leaves the base material that each row's preparation left in place.
        EXPECT_EQ(result->GetSubMtl(0), base);
        EXPECT_EQ(GetMtlZoneCount(result), 2);
        result->DeleteThis();
        // None of these sources is the result's base, so each is freed by the test.
        source->DeleteThis();
    }
}

TEST_F(StandardMtlConversionTest, ConversionUnderASuspendedHoldRecordsNothing) {
    // As the convert command runs it: inside an open hold, with recording suspended.
    Mtl* reference = Scene::Vrn3("reference");
    // Puts the reference material in editor slot 0 for the reference row.
    Scene::Slot(0, reference);
    struct Row {
        const char* name;
        Mtl* source;
        Mtl* reference;
        ConvertOptionFlags flags;
    } rows[] = {
        {"automatic zones", Scene::Standard(), nullptr, 0x10108C01},
        {"reference zones with copied strokes", Scene::Standard(), reference,
         CONV_REFER_STROKES | CONV_REFER_COPY},
        {"finalToon", Scene::Shaded(FINALTOON_SHADER_CLASS_ID), nullptr, 0},
        {"Illustrate!", Scene::Shaded(ILLUSTRATE_SHADER_CLASS_ID), nullptr, 0x10108C01},
        {"standard-compatible", Scene::StdCompatible(), nullptr, 0x10108C01},
    };
    for (const Row& row : rows) {
        // The scene owns the source; the new material may use it as its base.
        Scene::Node(row.source);
        theHold.Begin();
        Mtl* result = nullptr;
        {
            // Recording is suspended only inside this block, and the conversion runs entirely
            // within it.
            SuspendAll suspend(TRUE, TRUE);
            result = ConvertMaterial(row.source, row.flags, row.reference, &registry);
        }
        // Nothing the conversion did may have left a record in the open hold.
        EXPECT_EQ(theHold.PendingRecords(), 0) << row.name;
        // Accepting closes the hold before the next row begins one.
        theHold.Accept("convert");
        ASSERT_NE(result, nullptr) << row.name;
        result->DeleteThis();
    }
}

// A host without the host's own shaders: a Standard material made there has
// no shader, and the Blinn shader cannot be switched in.
class ShaderlessHostTest : public StandardMtlConversionTest {
protected:
    // Registers the material, material-class and toon shader classes, but not the host's own
    // shaders.
    void RegisterClasses() override {
        RegisterHostMaterials();
        RegisterVarnel3Classes();
        RegisterToonShaders();
    }
};

TEST_F(ShaderlessHostTest, SourceWithoutShaderStopsAtOnce) {
    StdMtl* source = Scene::Standard();
    // The test relies on a Standard material made here having no shader.
    ASSERT_EQ(source->GetShader(), nullptr);
    Mtl* result = static_cast<Mtl*>(ip->CreateInstance(MATERIAL_CLASS_ID, VRN3_MTL_CLASS_ID));
    Mtl* base = result->GetSubMtl(0);
    EXPECT_FALSE(ConvertStandardMtl(result, source, 0, nullptr));
    EXPECT_EQ(result->GetSubMtl(0), base);
    // The stop leaves the result's base and its two zones as they were.
    EXPECT_EQ(GetMtlZoneCount(result), 2);
    result->DeleteThis();
    source->DeleteThis();
}

TEST_F(ShaderlessHostTest, BlinnThatCannotBeSwitchedInStopsAndLosesNothing) {
    StdMtl* source = Scene::Shaded(FINALTOON_SHADER_CLASS_ID);
    ASSERT_NE(source->GetShader(), nullptr);
    Mtl* result = static_cast<Mtl*>(ip->CreateInstance(MATERIAL_CLASS_ID, VRN3_MTL_CLASS_ID));
    Mtl* base = result->GetSubMtl(0);
    // Counts live targets before the call, so a copy made and then abandoned would show as a
    // difference.
    int before = StandIn::LiveTargetCount();
    EXPECT_FALSE(ConvertStandardMtl(result, source, 0, nullptr));
    EXPECT_EQ(StandIn::LiveTargetCount(), before) << "the copy that could not be used is gone";
    EXPECT_EQ(result->GetSubMtl(0), base);
    // The source keeps its toon shader; only the discarded copy could have been switched.
    EXPECT_EQ(source->GetShader()->ClassID(), FINALTOON_SHADER_CLASS_ID);
    result->DeleteThis();
    source->DeleteThis();
}

}  // namespace
