/*
 * Turns the scene into deterministic text and compares two such texts. A Snapshot first writes
 * header lines listing, by serial, the time, the root node, the editor slots, the effects and the
 * extra roots. It then walks everything reachable from those, describing each object once: its
 * class, its references, and the values its kind keeps. The walk's order depends only on the
 * scene's structure, so an unchanged scene gives the same text every time.
 * DescribeSnapshotDifference splits two texts into lines and reports the first line that differs,
 * with context from both.
 */
#include "SceneSnapshot.h"

#include <cstdio>
#include <sstream>
#include <unordered_set>

#include "CoreInterface.h"
#include "KeyControl.h"
#include "KeyframeControl.h"
#include "StdMat.h"

namespace {

// A null reference prints as "-", so empty reference slots keep their place in a line and a slot
// that becomes filled changes the text.
std::string Id(ReferenceMaker* m) {
    return m ? "#" + std::to_string(m->HostSerial()) : std::string("-");
}

std::string Num(float f) {
    // Exact: the hexadecimal form keeps every bit of the value.
    char buf[40];
    // For example, 1.0f prints as "0x1p+0"; unlike decimal output, no rounding can hide a change
    // in the lowest bit.
    std::snprintf(buf, sizeof buf, "%a", static_cast<double>(f));
    return buf;
}

std::string Num(const Point3& p) { return "(" + Num(p.x) + " " + Num(p.y) + " " + Num(p.z) + ")"; }

class Snapshot {
public:
    std::string Take(const std::vector<ReferenceMaker*>& extraRoots) {
        Interface* ip = GetCOREInterface();
        out << "time " << ip->GetTime() << "\n";
        out << "root " << Id(ip->GetRootNode()) << "\n";
        out << "slots";
        for (int i = 0; i < NUM_MTL_SLOTS; ++i) out << " " << Id(ip->GetMtlSlot(i));
        out << "\neffects";
        for (int i = 0; i < ip->NumEffects(); ++i) out << " " << Id(ip->GetEffect(i));
        out << "\nextra";
        for (ReferenceMaker* m : extraRoots) out << " " << Id(m);
        out << "\n";

        Visit(ip->GetRootNode());
        for (int i = 0; i < NUM_MTL_SLOTS; ++i) Visit(ip->GetMtlSlot(i));
        for (int i = 0; i < ip->NumEffects(); ++i) Visit(ip->GetEffect(i));
        for (ReferenceMaker* m : extraRoots) Visit(m);
        // Depth first without recursion: chains of maps may be long.
        while (!todo.empty()) {
            ReferenceMaker* m = todo.back();
            todo.pop_back();
            Describe(m);
        }
        return out.str();
    }

private:
    void Visit(ReferenceMaker* m) {
        // The seen check describes shared objects only once and ends the walk on references that
        // loop back.
        if (m && seen.insert(m).second) todo.push_back(m);
    }

    void Describe(ReferenceMaker* m) {
        CStr cls;
        m->GetClassName(cls);
        Class_ID cid = m->ClassID();
        out << Id(m) << " " << cls.data() << " super " << m->SuperClassID() << " class "
            << cid.PartA() << "," << cid.PartB() << "\n";

        const int n = m->NumRefs();
        out << "  refs";
        for (int i = 0; i < n; ++i) out << " " << Id(m->GetReference(i));
        out << "\n";

        SClass_ID sc = m->SuperClassID();
        // These kind checks are independent ifs, while the key check below applies to any object
        // that exposes keys, whatever its kind.
        if (sc == MATERIAL_CLASS_ID || sc == TEXMAP_CLASS_ID)
            DescribeMtlBase(static_cast<MtlBase*>(m));
        if (sc == BASENODE_CLASS_ID) DescribeNode(static_cast<INode*>(m));
        if (sc == RENDER_EFFECT_CLASS_ID) {
            auto* e = static_cast<Effect*>(m);
            out << "  effect \"" << e->GetName().data() << "\" disabled "
                << e->TestAFlag(A_DISABLED) << "\n";
        }
        if (sc == PARAMETER_BLOCK2_CLASS_ID) DescribeBlock(static_cast<IParamBlock2*>(m));
        if (IKeyControl* keys = GetKeyControlInterface(m)) DescribeKeys(m, keys);

        // Children after the parent, in reference order.
        for (int i = n - 1; i >= 0; --i) Visit(m->GetReference(i));
        if (sc == BASENODE_CLASS_ID) {
            INode* node = static_cast<INode*>(m);
            // Child nodes are pushed after the references, so they are popped, and described,
            // before the node's references.
            for (int i = node->NumberOfChildren() - 1; i >= 0; --i) Visit(node->GetChildNode(i));
        }
    }

    void DescribeMtlBase(MtlBase* m) {
        out << "  name \"" << m->GetName().data() << "\" flags " << m->MtlFlags() << "\n";
        if (m->SuperClassID() != MATERIAL_CLASS_ID) return;
        Mtl* mtl = static_cast<Mtl*>(m);
        out << "  active map " << Id(mtl->GetActiveTexmap()) << "\n";
        if (auto* s = dynamic_cast<StdMat2*>(mtl)) {
            // The flags are streamed back to back with no separators; each one still changes the
            // line when it changes.
            out << "  std " << s->GetSoften() << s->GetFaceMap() << s->GetTwoSided() << s->GetWire()
                << s->GetWireUnits() << s->GetFalloffOut() << s->IsFaceted()
                << s->GetSelfIllumColorOn() << " type " << s->GetTransparencyType() << " "
                << Num(s->GetOpacity(0)) << " " << Num(s->GetOpacFalloff(0)) << " "
                << Num(s->GetWireSize(0)) << " " << Num(s->GetIOR(0)) << " "
                << Num(s->GetSelfIllum(0)) << " " << Num(s->GetSelfIllumColor(0)) << "\n";
            out << "  channels";
            for (int ch = 0; ch < s->NumSubTexmaps(); ++ch)
                out << " " << s->MapEnabled(ch) << ":" << Num(s->GetTexmapAmt(ch, 0));
            out << "\n";
        }
    }

    void DescribeNode(INode* node) {
        out << "  node \"" << node->GetName() << "\" parent " << Id(node->GetParentNode())
            << " children";
        for (int i = 0; i < node->NumberOfChildren(); ++i) out << " " << Id(node->GetChildNode(i));
        out << "\n";
    }

    void DescribeBlock(IParamBlock2* pb) {
        out << "  block " << pb->ID() << " owner " << Id(pb->GetOwner()) << "\n";
        for (int i = 0; i < pb->NumParams(); ++i) {
            ParamID id = pb->IndextoID(i);
            ParamType2 type = pb->GetParameterType(id);
            // A table prints every entry it has, so a changed length changes this line; other
            // parameters print one value.
            const int count = IsTabType(type) ? pb->Count(id) : 1;
            out << "  p" << id << " type " << type << " count " << count << ":";
            for (int e = 0; e < count; ++e) {
                out << " " << Value(pb, id, BaseType(type), e);
                // An entry driven by a controller is marked with "@" and that controller's serial
                // after its value.
                if (Control* c = pb->GetController(id, e)) out << "@" << Id(c);
            }
            out << "\n";
        }
    }

    // Each value is read at time 0 and formatted by its base type; types not listed print "?", so
    // changes to them are not seen.
    static std::string Value(IParamBlock2* pb, ParamID id, ParamType2 base, int e) {
        Interval valid = FOREVER;
        switch (base) {
            case TYPE_FLOAT:
            case TYPE_ANGLE:
            case TYPE_PCNT_FRAC:
            case TYPE_WORLD:
            case TYPE_COLOR_CHANNEL: {
                float v = 0.0f;
                pb->GetValue(id, 0, v, valid, e);
                return Num(v);
            }
            case TYPE_INT:
            case TYPE_BOOL:
            case TYPE_TIMEVALUE:
            case TYPE_RADIOBTN_INDEX:
            case TYPE_INDEX: {
                int v = 0;
                pb->GetValue(id, 0, v, valid, e);
                return std::to_string(v);
            }
            case TYPE_RGBA:
            case TYPE_HSV:
            case TYPE_POINT3: {
                Point3 v;
                pb->GetValue(id, 0, v, valid, e);
                return Num(v);
            }
            case TYPE_STRING:
            case TYPE_FILENAME: {
                const char* v = nullptr;
                pb->GetValue(id, 0, v, valid, e);
                // A null string and an empty one both print as "".
                return "\"" + std::string(v ? v : "") + "\"";
            }
            case TYPE_MTL:
            case TYPE_TEXMAP:
            case TYPE_INODE:
            case TYPE_REFTARG: {
                ReferenceTarget* v = nullptr;
                pb->GetValue(id, 0, v, valid, e);
                return Id(v);
            }
            default:
                return "?";
        }
    }

    // For float and Point3 keyframe controllers, each key time prints with its value, followed by
    // the value at time 0; for any other key control, only the times print.
    void DescribeKeys(ReferenceMaker* m, IKeyControl* keys) {
        out << "  keys";
        auto* f = dynamic_cast<KeyframeFloatControl*>(m);
        auto* p = dynamic_cast<KeyframePoint3Control*>(m);
        for (int k = 0; k < keys->GetNumKeys(); ++k) {
            TimeValue t = keys->GetKeyTime(k);
            out << " " << t;
            float fv = 0.0f;
            Point3 pv;
            if (f && f->KeyValue(t, fv)) out << "=" << Num(fv);
            if (p && p->KeyValue(t, pv)) out << "=" << Num(pv);
        }
        Interval valid = FOREVER;
        if (f) {
            float v = 0.0f;
            f->GetValue(0, &v, valid);
            out << " at 0 " << Num(v);
        } else if (p) {
            Point3 v;
            p->GetValue(0, &v, valid);
            out << " at 0 " << Num(v);
        }
        out << "\n";
    }

    std::ostringstream out;
    std::unordered_set<ReferenceMaker*> seen;
    std::vector<ReferenceMaker*> todo;
};

// getline drops the final newline, so a text ending in "\n" gives no empty last line.
std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> lines;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::string TakeSceneSnapshot(const std::vector<ReferenceMaker*>& extraRoots) {
    return Snapshot().Take(extraRoots);
}

std::string DescribeSnapshotDifference(const std::string& a, const std::string& b) {
    // Equal texts return at once, skipping the split into lines.
    if (a == b) return std::string();
    std::vector<std::string> la = Lines(a), lb = Lines(b);
    size_t i = 0;
    while (i < la.size() && i < lb.size() && la[i] == lb[i]) ++i;
    std::ostringstream out;
    out << "snapshots differ at line " << i + 1 << "\n";
    const size_t from = i >= 3 ? i - 3 : 0;
    for (const auto* side : {&la, &lb}) {
        out << (side == &la ? "expected:\n" : "actual:\n");
        for (size_t k = from; k < side->size() && k < i + 4; ++k)
            out << (k == i ? "> " : "  ") << (*side)[k] << "\n";
    }
    return out.str();
}
