/*
 * Builds a random scene from the caller's mt19937: a Generator makes 2 to 24 maps and materials,
 * in random order, each of which can refer only to maps and materials made before it. It then puts
 * some materials on nodes, fills the editor's first slots and adds render effects. Every object
 * passes through Made, which appends it to scene.keeper, so nothing is deleted while later steps
 * may still pick it; KeepWhatNothingHolds then releases what the scene itself holds. Parameter
 * blocks get extreme and negative values, tables of new lengths and keyframed controllers.
 */
#include "RandomScene.h"

#include <climits>
#include <string>

#include "Hold.h"
#include "KeyframeControl.h"
#include "MultiMtl.h"
#include "ReferenceHolder.h"
#include "SceneBuilder.h"
#include "Shaders.h"
#include "StdCompatibleMtl.h"
#include "StdMtl.h"
#include "Vrn2Brush.h"
#include "Vrn2LineEffect.h"
#include "Vrn2Mtl.h"
#include "Vrn2MtlSettings.h"
#include "Vrn2ReflectionMap.h"
#include "Vrn2Stroke.h"
#include "Vrn3LineEffect.h"

namespace {

// Animate draws at most three keys, so key index 0 to 2 always stays within this table.
const TimeValue KEY_TIMES[] = {0, 160, 4800};

class Generator {
public:
    // The keeper exists before the first object is made, since Made appends every object to it.
    explicit Generator(std::mt19937& rng) : rng(rng) { scene.keeper = new ReferenceHolder; }

    // Order matters: nodes, slots and effects pick from the maps and materials made first, and the
    // keeper lets go only after every other holder is in place. The scene is moved out, so one
    // Generator builds one scene.
    RandomScene Build() {
        // Each step makes a map with chance 0.35, otherwise a material; with no map made yet,
        // Pick(maps) gives nullptr.
        const int steps = Int(2, 24);
        for (int i = 0; i < steps; ++i) {
            if (Chance(0.35))
                MakeMap();
            else
                MakeMaterial();
        }
        PlaceOnNodes();
        FillEditorSlots();
        MakeLineEffects();
        KeepWhatNothingHolds();
        return std::move(scene);
    }

private:
    // Draws.
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }
    // Both bounds are included: Int(0, 2) gives 0, 1 or 2.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    template <class T>
    T Pick(const std::vector<T>& v) {
        // Gives nullptr on an empty vector, so T must be a pointer type; with three entries the
        // index is Int(0, 2).
        return v.empty() ? nullptr : v[static_cast<size_t>(Int(0, static_cast<int>(v.size()) - 1))];
    }
    // r below 0.03 gives one of two extreme values, below 0.15 a negative value down to -50,
    // otherwise a value in [0, 150); so r = 0.10 gives a negative value.
    float Float() {
        double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        if (r < 0.03) return Chance(0.5) ? 1e9f : -3e38f;  // beyond any int
        if (r < 0.15) return -std::uniform_real_distribution<float>(0.0f, 50.0f)(rng);
        return std::uniform_real_distribution<float>(0.0f, 150.0f)(rng);
    }
    // Three draws in a hundred give INT_MAX or INT_MIN; the rest lie in -1 to 6, so -1 and indexes
    // past small ranges come up.
    int IntValue() {
        if (Chance(0.03)) return Chance(0.5) ? INT_MAX : INT_MIN;
        return Int(-1, 6);
    }
    Color ColorValue() {
        // One draw in twenty lowers the bound to -2, so channels may come out negative; all three
        // channels share one distribution.
        std::uniform_real_distribution<float> c(Chance(0.05) ? -2.0f : 0.0f, 1.0f);
        return Color(c(rng), c(rng), c(rng));
    }
    // The counter is bumped first and shared by every kind, so the first name is "Standard 1" or
    // similar and no two names repeat.
    std::string Name(const char* what) { return what + std::string(" ") + std::to_string(++named); }

    // Everything made is held by the keeper from the start: a map that an
    // object takes and then lets go of again would otherwise be deleted
    // while the generator still offers it. Once the scene is built the keeper
    // lets go of what the scene holds.
    template <class T>
    T* Made(T* o) {
        // A null object is handed back without adding an empty entry to the keeper.
        if (!o) return o;
        // Keeper bookkeeping runs under SuspendAll, apart from the scene changes that are
        // recorded.
        SuspendAll suspend(TRUE);
        // The new entry's index is the old count: with 4 entries the object goes to index 4,
        // appended empty and then filled through ReplaceReference.
        const int i = scene.keeper->refs.Count();
        ReferenceTarget* none = nullptr;
        scene.keeper->refs.Append(1, &none);
        scene.keeper->ReplaceReference(i, o);
        return o;
    }

    // With chance p an earlier map, which is still nullptr when none exists; otherwise nullptr.
    Texmap* MapOrNull(double p = 0.5) { return Chance(p) ? Pick(maps) : nullptr; }
    // A reflection map 7 times in 10 when one exists, otherwise any map.
    Texmap* ReflectionOrMap() {
        Texmap* r = Pick(reflectionMaps);
        return r && Chance(0.7) ? r : Pick(maps);
    }
    // Only materials already listed can come back: MakeMaterial lists a material after building
    // it, so none picks itself.
    Mtl* EarlierMtl() { return Pick(scene.materials); }

    // Random values for about half the parameters of pb, tables of new
    // lengths, objects made earlier in its object parameters, and
    // controllers with keys on some animatable ones.
    void RandomizeBlock(IParamBlock2* pb) {
        // Objects without this block are skipped.
        if (!pb) return;
        for (int i = 0; i < pb->NumParams(); ++i) {
            const ParamDef& d = pb->GetDesc()->ParamDefAt(i);
            if (!Chance(0.5)) continue;
            const ParamType2 base = BaseType(d.type);
            // 4 times in 10 a table is resized to 0 to 4 elements before filling; a length of 0
            // leaves nothing to set.
            if (IsTabType(d.type) && Chance(0.4)) pb->SetCount(d.id, Int(0, 4));
            const int n = IsTabType(d.type) ? pb->Count(d.id) : 1;
            for (int e = 0; e < n; ++e) SetRandom(pb, d.id, base, e);
            // Only single animatable values get a controller, about 15 in 100 of the chosen ones.
            if (!IsTabType(d.type) && (d.flags & P_ANIMATABLE) && Chance(0.15))
                Animate(pb, d.id, base);
        }
    }

    // Fills element e of parameter id with a value drawn for its base type; every value is set at
    // time 0.
    void SetRandom(IParamBlock2* pb, ParamID id, ParamType2 base, int e) {
        switch (base) {
            case TYPE_FLOAT:
            case TYPE_ANGLE:
            case TYPE_PCNT_FRAC:
            case TYPE_WORLD:
            case TYPE_COLOR_CHANNEL:
                pb->SetValue(id, 0, Float(), e);
                break;
            case TYPE_INT:
            case TYPE_BOOL:
            case TYPE_TIMEVALUE:
            case TYPE_RADIOBTN_INDEX:
            case TYPE_INDEX:
                pb->SetValue(id, 0, IntValue(), e);
                break;
            case TYPE_RGBA:
            case TYPE_HSV:
                pb->SetValue(id, 0, ColorValue(), e);
                break;
            case TYPE_POINT3:
                pb->SetValue(id, 0, Point3(Float(), Float(), Float()), e);
                break;
            case TYPE_STRING:
            case TYPE_FILENAME:
                // Each string takes a new name, so it bumps the shared name counter.
                pb->SetValue(id, 0, Name("text").c_str(), e);
                break;
            case TYPE_TEXMAP:
                pb->SetValue(id, 0, MapOrNull(0.7), e);
                break;
            case TYPE_MTL:
                // 8 times in 10 an earlier material, still nullptr when none exists yet.
                pb->SetValue(id, 0, Chance(0.8) ? EarlierMtl() : nullptr, e);
                break;
            default:
                break;  // nodes and other objects: left empty
        }
    }

    // Attaches a controller with 0 to 3 keys at KEY_TIMES; with 0 keys the controller is attached
    // all the same. Colour, point and HSV values get a point controller whose keys all come from
    // ColorValue; other types below TYPE_MTL in the enum, strings aside, get a float controller;
    // the rest get none.
    void Animate(IParamBlock2* pb, ParamID id, ParamType2 base) {
        const int keys = Int(0, 3);
        if (base == TYPE_RGBA || base == TYPE_POINT3 || base == TYPE_HSV) {
            KeyframePoint3Control* c = Made(base == TYPE_POINT3 ? NewDefaultPoint3Controller()
                                                                : NewDefaultColorController());
            for (int k = 0; k < keys; ++k) c->AddKey(KEY_TIMES[k], ColorValue());
            pb->SetController(id, 0, c, Chance(0.5));
        } else if (base != TYPE_STRING && base < TYPE_MTL) {
            KeyframeFloatControl* c = Made(NewDefaultFloatController());
            for (int k = 0; k < keys; ++k)
                c->AddKey(KEY_TIMES[k], Chance(0.5) ? static_cast<float>(Int(0, 2)) : Float());
            pb->SetController(id, 0, c, Chance(0.5));
        }
    }

    // Every parameter block the object exposes goes through RandomizeBlock.
    void RandomizeBlocks(Animatable* a) {
        for (int i = 0; i < a->NumParamBlocks(); ++i) RandomizeBlock(a->GetParamBlock(i));
    }

    // Maps: plain ones, Varnel 2 reflection maps (their own map may be
    // another reflection map: nested), and maps that carry other maps.
    void MakeMap() {
        // Draws 0 or 1 make a reflection map (half the time), 2 a brush, 3 a plain map.
        switch (Int(0, 3)) {
            case 0:
            case 1: {
                auto* r = Made(
                    Scene::Create<Vrn2ReflectionMap>(TEXMAP_CLASS_ID, Name("Reflection").c_str()));
                RandomizeBlocks(r);
                // The new map is not yet in reflectionMaps, so its own map is another, earlier map
                // and never itself.
                if (Chance(0.4)) r->SetSubTexmap(0, ReflectionOrMap());
                reflectionMaps.push_back(r);
                maps.push_back(r);
                break;
            }
            case 2: {
                // MakeBrush has already passed the brush through Made.
                Texmap* carrier = MakeBrush();
                maps.push_back(carrier);
                break;
            }
            default:
                maps.push_back(Made(Scene::Map(Name("Map").c_str())));
                break;
        }
    }

    // A Varnel 2 brush: its sub-maps may be brush maps, reflection maps or plain maps.
    Texmap* MakeBrush() {
        auto* b = Made(Scene::Create<Vrn2Brush>(TEXMAP_CLASS_ID, Name("Brush").c_str()));
        RandomizeBlocks(b);
        for (int i = 0; i < b->NumSubTexmaps(); ++i) {
            if (!Chance(0.5)) continue;
            // Sub-map 1 is, 6 times in 10, a brush sub-map that carries maps of its own.
            if (i == 1 && Chance(0.6)) {
                auto* sub = Made(Scene::Create<Vrn2BrushSubMap>(TEXMAP_CLASS_ID));
                RandomizeBlocks(sub);
                for (int j = 0; j < sub->NumSubTexmaps(); ++j)
                    if (Chance(0.3)) sub->SetSubTexmap(j, ReflectionOrMap());
                // References from EXTRA_REF to the last one may take plain maps.
                for (int r = Vrn2BrushSubMap::EXTRA_REF; r < sub->NumRefs(); ++r)
                    if (Chance(0.3)) sub->ReplaceReference(r, Pick(maps));
                b->SetSubTexmap(i, sub);
            } else {
                b->SetSubTexmap(i, ReflectionOrMap());
            }
        }
        // Brushes made here are listed in maps only when MakeMap called this; those made for line
        // sets land in brushes alone.
        brushes.push_back(b);
        return b;
    }

    void MakeMaterial() {
        Mtl* m = nullptr;
        // Each of the five shaded Standard kinds, the compatible kind, multi and Vrn3 has 1 chance
        // in 10; Vrn2 has 2 in 10.
        switch (Int(0, 9)) {
            case 0:
                m = MakeStandard(BlinnShader::CLASS_ID);
                break;
            case 1:
                m = MakeStandard(PhongShader::CLASS_ID);
                break;
            case 2:
                m = MakeStandard(AnisoShader::CLASS_ID);
                break;
            case 3:
                m = MakeStandard(FinalToonShader::CLASS_ID);
                break;
            case 4:
                m = MakeStandard(IllustrateShader::CLASS_ID);
                break;
            case 5:
                m = MakeStdCompatible();
                break;
            case 6:
            case 7:
                m = MakeVrn2();
                break;
            case 8:
                m = MakeMulti();
                break;
            default:
                m = MakeVrn3();
                break;
        }
        // A failed creation is left out of the materials that later steps pick from.
        if (m) scene.materials.push_back(m);
    }

    // The values the Standard family keeps itself, and maps in its channels.
    void FillStdMat(StdMat2* m) {
        // The shader's own blocks are randomized along with the material's values.
        if (Shader* s = m->GetShader()) RandomizeBlocks(s);
        if (Chance(0.5)) m->SetSoften(Int(0, 1));
        if (Chance(0.3)) m->SetTwoSided(Int(0, 1));
        if (Chance(0.3)) m->SetWire(Int(0, 1));
        if (Chance(0.3)) m->SetFaceted(Int(0, 1));
        if (Chance(0.3)) m->SetTransparencyType(Int(0, 2));
        if (Chance(0.5)) m->SetOpacity(Float(), 0);
        if (Chance(0.3)) m->SetSelfIllum(Float(), 0);
        if (Chance(0.3)) m->SetSelfIllumColorOn(Int(0, 1));
        if (Chance(0.3)) m->SetSelfIllumColor(ColorValue(), 0);
        if (Chance(0.3)) m->SetIOR(Float(), 0);
        for (int ch = 0; ch < m->NumSubTexmaps(); ++ch) {
            if (Chance(0.3)) m->EnableMap(ch, Int(0, 1));
            if (Chance(0.3)) m->SetTexmapAmt(ch, Float(), 0);
        }
        // Channel maps are set in a second pass, each channel with chance 0.25.
        for (int ch = 0; ch < m->NumSubTexmaps(); ++ch)
            if (Chance(0.25)) m->SetSubTexmap(ch, Pick(maps));
        // The reflection and refraction channels hold reflection maps more often.
        for (long id : {long(ID_RL), long(ID_RR)}) {
            long ch = m->StdIDToChannel(id);
            if (ch >= 0 && Chance(0.4)) m->SetSubTexmap(static_cast<int>(ch), ReflectionOrMap());
        }
    }

    Mtl* MakeStandard(Class_ID shader) {
        StdMtl* m = Made(Scene::Shaded(shader, Name("Standard").c_str()));
        FillStdMat(m);
        return m;
    }

    // 4 times in 10 the shader is switched first, so FillStdMat randomizes the new shader's block.
    Mtl* MakeStdCompatible() {
        StdCompatibleMtl* m = Made(Scene::StdCompatible(Name("Compatible").c_str()));
        if (Chance(0.4))
            m->SwitchShader(Chance(0.5) ? FinalToonShader::CLASS_ID : IllustrateShader::CLASS_ID);
        FillStdMat(m);
        return m;
    }

    Texmap* StrokeForSlot() {
        // Half the time an existing stroke is reused, so strokes end up shared between zones and
        // materials.
        if (!strokes.empty() && Chance(0.5)) return Pick(strokes);
        auto* s = Made(Scene::Create<Vrn2Stroke>(TEXMAP_CLASS_ID, Name("Stroke").c_str()));
        RandomizeBlocks(s);
        if (Chance(0.4)) s->ReplaceReference(Vrn2Stroke::MAP_REF, ReflectionOrMap());
        if (Chance(0.2)) s->ReplaceReference(Vrn2Stroke::ANY_REF, Pick(maps));
        strokes.push_back(s);
        return s;
    }

    Mtl* MakeVrn2() {
        auto* m = Made(Scene::Create<Vrn2Mtl>(MATERIAL_CLASS_ID, Name("Varnel 2").c_str()));
        RandomizeBlocks(m);
        if (Chance(0.3)) m->ReplaceReference(Vrn2Mtl::OUTLINE_MAP_REF, Pick(maps));
        // The first four map references take any map; the fifth prefers reflection maps.
        for (int i = 0; i < 4; ++i)
            if (Chance(0.25)) m->ReplaceReference(Vrn2Mtl::FIRST_MAP_REF + i, Pick(maps));
        if (Chance(0.5)) m->ReplaceReference(Vrn2Mtl::FIRST_MAP_REF + 4, ReflectionOrMap());
        // Each zone may take a zone object map and up to STROKES_PER_ZONE strokes.
        for (int z = 0; z < Vrn2Mtl::NUM_ZONES; ++z) {
            if (Chance(0.2)) m->ReplaceReference(Vrn2Mtl::ZoneObjectRef(z), Pick(maps));
            for (int i = 0; i < Vrn2Mtl::STROKES_PER_ZONE; ++i)
                if (Chance(0.25)) m->ReplaceReference(Vrn2Mtl::StrokeRef(z, i), StrokeForSlot());
        }
        // Settings shared with a material made earlier (its own one goes), or
        // its own ones filled in and offered to later materials.
        if (!settings.empty() && Chance(0.3)) {
            m->ReplaceReference(Vrn2Mtl::SETTINGS_REF, Pick(settings));
        } else if (auto* s = m->GetReference(Vrn2Mtl::SETTINGS_REF)) {
            RandomizeBlocks(s);
            if (ReferenceTarget* nested = s->GetReference(Vrn2MtlSettings::NESTED_REF))
                RandomizeBlocks(nested);
            if (Chance(0.4)) s->ReplaceReference(Vrn2MtlSettings::MAP_REF, ReflectionOrMap());
            settings.push_back(s);
        }
        return m;
    }

    // Sub-materials made earlier, multi-materials among them: nested and shared.
    Mtl* MakeMulti() {
        // 0 to 5 slots; with 0 the multi stays empty.
        MultiMtl* m = Made(Scene::Multi(Int(0, 5), Name("Multi").c_str()));
        for (int i = 0; i < m->NumSubMtls(); ++i)
            if (Chance(0.8)) m->SetSubMtl(i, EarlierMtl());
        return m;
    }

    Mtl* MakeVrn3() {
        // Vrn3 materials are left at their defaults and listed in scene.vrn3 as well.
        Mtl* m = Made(Scene::Vrn3(Name("Varnel 3").c_str()));
        scene.vrn3.push_back(m);
        return m;
    }

    // Nodes show some materials, some nodes under others; some nodes show none.
    void PlaceOnNodes() {
        std::vector<INode*> nodes;
        auto node = [&](Mtl* m) {
            // 3 times in 10 the node goes under an earlier node; with none yet, Pick gives nullptr
            // and the node stays at the top.
            INode* parent = Chance(0.3) ? Pick(nodes) : nullptr;
            INode* n = Scene::Node(m, parent);
            n->SetName(Name("Node").c_str());
            nodes.push_back(n);
        };
        for (Mtl* m : scene.materials) {
            if (!Chance(0.55)) continue;  // the others are used elsewhere, or nowhere
            // A placed material gets 1 to 3 nodes.
            for (int k = Int(1, 3); k > 0; --k) node(m);
        }
        // 0 to 2 nodes with no material.
        for (int k = Int(0, 2); k > 0; --k) node(nullptr);
    }

    // The editor's first slots, filled without a gap as a host fills them:
    // materials of the scene, maps, or fillers of their own.
    void FillEditorSlots() {
        // 8 times in 10, slots 0 to used-1 are filled in a row; otherwise none are.
        const int used = Chance(0.8) ? Int(0, NUM_MTL_SLOTS) : 0;
        for (int i = 0; i < used; ++i) {
            MtlBase* m = nullptr;
            // r below 0.5 gives a listed material, below 0.6 a map; anything else, or an empty
            // pool, gives a new Standard filler that never joins scene.materials.
            double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
            if (r < 0.5)
                m = EarlierMtl();
            else if (r < 0.6)
                m = Pick(maps);
            if (!m) m = Made(Scene::Standard(Name("Filler").c_str()));
            Scene::Slot(i, m);
        }
    }

    ReferenceTarget* LineSetForEffect() {
        // About a third of the time an earlier line set is reused, so effects share line sets; one
        // time in ten nullptr is passed to AddLineSet.
        if (!lineSets.empty() && Chance(0.35)) return Pick(lineSets);
        if (Chance(0.1)) return nullptr;
        auto* ls = Made(Scene::Create<Vrn2LineSet>(RENDER_EFFECT_CLASS_ID));
        RandomizeBlocks(ls);
        // The loop ends before FIRST_BRUSH_B_REF + 6; each reference gets, with chance 0.3, an
        // existing brush (4 times in 10) or a new one.
        for (int r = Vrn2LineSet::FIRST_BRUSH_A_REF; r < Vrn2LineSet::FIRST_BRUSH_B_REF + 6; ++r) {
            if (!Chance(0.3)) continue;
            Texmap* brush = !brushes.empty() && Chance(0.4) ? Pick(brushes) : MakeBrush();
            ls->ReplaceReference(r, brush);
        }
        for (int r = Vrn2LineSet::EXTRA_REF; r < Vrn2LineSet::NUM_REFS; ++r)
            if (Chance(0.3)) ls->ReplaceReference(r, Pick(maps));
        lineSets.push_back(ls);
        return ls;
    }

    // Varnel 2 line effects sharing line sets and brushes, among effects of
    // other kinds; some switched off, one now and then listed twice.
    void MakeLineEffects() {
        Interface* ip = GetCOREInterface();
        const int n = Int(0, 4);
        for (int i = 0; i < n; ++i) {
            Effect* e = nullptr;
            // 70 in 100 are Vrn2 line effects, 15 Vrn3 line effects, 15 plain effects.
            double r = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
            if (r < 0.7) {
                auto* v2 = Made(Scene::Create<Vrn2LineEffect>(RENDER_EFFECT_CLASS_ID));
                RandomizeBlocks(v2);
                for (int k = Int(0, 4); k > 0; --k) v2->AddLineSet(LineSetForEffect());
                e = v2;
            } else if (r < 0.85) {
                e = Made(Scene::Create<Vrn3LineEffect>(RENDER_EFFECT_CLASS_ID));
            } else {
                e = Made(new Effect);
            }
            e->SetName(Name("Effect").c_str());
            if (Chance(0.2)) e->SetAFlag(A_DISABLED);
            ip->AddEffect(e);
            // One time in twenty the same effect is added a second time.
            if (Chance(0.05)) ip->AddEffect(e);
        }
    }

    // A target with more than one entry in its reference list is held by something besides the
    // keeper, which then lets it go; FALSE asks that the old target not be deleted. Objects held
    // only by the keeper, such as maps nothing uses, stay held, e.g. a map used by one material is
    // released while an unused map is kept. Entries are cleared, never removed, so indices stay
    // valid during the loop.
    void KeepWhatNothingHolds() {
        SuspendAll suspend(TRUE);
        ReferenceHolder& keeper = *scene.keeper;
        for (int i = 0; i < keeper.refs.Count(); ++i)
            if (keeper.refs[i] && keeper.refs[i]->GetRefList().Count() > 1)
                keeper.ReplaceReference(i, nullptr, FALSE);
    }

    // Held by reference: every draw advances the caller's generator.
    std::mt19937& rng;
    RandomScene scene;
    int named = 0;
    // Pools that later steps pick from; maps also holds the reflection maps and the brushes made
    // by MakeMap.
    std::vector<Texmap*> maps, reflectionMaps, strokes, brushes;
    std::vector<ReferenceTarget*> settings, lineSets;
};

}  // namespace

// A temporary Generator builds one scene and hands it back.
RandomScene BuildRandomScene(std::mt19937& rng) { return Generator(rng).Build(); }
