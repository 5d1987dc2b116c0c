/*
 * Stores the values of one parameter block laid out by a ParamBlockDesc2. Each parameter keeps a
 * vector of entries: one entry, or a table's count of them. Each entry carries a float, int,
 * point, string, object and controller. Typed SetValue/GetValue calls pass through Locate into
 * SetPlain/GetPlain or SetRef/GetRef, and an entry with a controller is read and written through
 * that controller. Objects and controllers are exposed as reference slots, numbered across
 * parameters in order, and reached through the reference layer's SetSlot/ReplaceReference. Changes
 * made while holding leave undo records: ParamValueRestore for single plain values, and
 * ParamTablesRestore, via ChangeEntries, for whole tables from SetCount and ResetAll.
 */
#include "ParamBlock2.h"

#include <climits>
#include <cmath>

#include "Animate.h"
#include "Control.h"
#include "Hold.h"
#include "HostState.h"
#include "KeyframeControl.h"
#include "Materials.h"
#include "Node.h"
#include "StandIn.h"

using StandIn::Report;

// Maps the base type to the storage category, that is, the entry field that holds it; any type not
// listed falls to CAT_NONE, which gets no reference slots.
ParamCategory ParamCategoryOf(ParamType2 type) {
    switch (BaseType(type)) {
        case TYPE_FLOAT:
        case TYPE_ANGLE:
        case TYPE_PCNT_FRAC:
        case TYPE_WORLD:
        case TYPE_COLOR_CHANNEL:
            return CAT_FLOAT;
        case TYPE_INT:
        case TYPE_BOOL:
        case TYPE_TIMEVALUE:
        case TYPE_RADIOBTN_INDEX:
        case TYPE_INDEX:
            return CAT_INT;
        case TYPE_RGBA:
        case TYPE_POINT3:
        case TYPE_HSV:
            return CAT_POINT;
        case TYPE_STRING:
        case TYPE_FILENAME:
            return CAT_STRING;
        case TYPE_MTL:
        case TYPE_TEXMAP:
        case TYPE_INODE:
        case TYPE_REFTARG:
            return CAT_REF;
        default:
            return CAT_NONE;
    }
}

// A controller is allowed only when the definition is flagged P_ANIMATABLE and its category is
// float, int or point; string and object parameters never animate, whatever their flags.
bool IsAnimatableParam(const ParamDef& d) {
    ParamCategory c = ParamCategoryOf(d.type);
    return (d.flags & P_ANIMATABLE) && (c == CAT_FLOAT || c == CAT_INT || c == CAT_POINT);
}

namespace {

// Whether t may be stored in a parameter of the given type.
bool Fits(ParamType2 type, ReferenceTarget* t) {
    // Null fits every type, so clearing an object slot never fails this check; TYPE_REFTARG and
    // other types accept any object.
    if (!t) return true;
    switch (BaseType(type)) {
        case TYPE_MTL:
            return t->SuperClassID() == MATERIAL_CLASS_ID;
        case TYPE_TEXMAP:
            return t->SuperClassID() == TEXMAP_CLASS_ID;
        case TYPE_INODE:
            return t->SuperClassID() == BASENODE_CLASS_ID;
        default:
            return true;
    }
}

// Whether c can animate a parameter of the given type.
bool ControllerFits(ParamType2 type, ReferenceTarget* c) {
    // Null always fits. Point parameters need a Point3-class controller, and every other category,
    // ints included, needs a float controller, whose value GetPlain rounds through ToInt.
    if (!c) return true;
    return ParamCategoryOf(type) == CAT_POINT ? c->SuperClassID() == CTRL_POINT3_CLASS_ID
                                              : c->SuperClassID() == CTRL_FLOAT_CLASS_ID;
}

// Int parameters animated by float controllers take the nearest integer;
// values beyond the int range saturate rather than overflow.
int ToInt(float f) {
    // NaN reads as 0. Adding 0.5 and flooring rounds halves upward: 2.5 gives 3 and -2.5 gives -2,
    // while 3e9 saturates to INT_MAX.
    if (std::isnan(f)) return 0;
    double r = std::floor(static_cast<double>(f) + 0.5);
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

// Names a Kind in Locate's reports; any value outside 0..4 prints "?".
const char* KindName(int kind) {
    static const char* names[] = {"float", "int", "colour/point3", "string", "object"};
    return kind >= 0 && kind < 5 ? names[kind] : "?";
}

}  // namespace

// ------------------------------------------------------------- descriptors

ParamDef Param(ParamID id, const char* name, ParamType2 type, int flags) {
    // Only id, name, type and flags are set; defaults and tabCount keep the values ParamDef starts
    // with.
    ParamDef d;
    d.id = id;
    d.name = name;
    d.type = type;
    d.flags = flags;
    return d;
}

ParamBlockDesc2::ParamBlockDesc2(BlockID id, const char* name, std::vector<ParamDef> params)
    : ID(id), int_name(name), paramdefs(std::move(params)) {}

// Linear search over the definitions, repeated on every access by id; with duplicate ids the first
// match wins, and -1 means the id is unknown.
int ParamBlockDesc2::IDtoIndex(ParamID id) const {
    for (size_t i = 0; i < paramdefs.size(); ++i)
        if (paramdefs[i].id == id) return static_cast<int>(i);
    return -1;
}

const ParamDef* ParamBlockDesc2::GetParamDef(ParamID id) const {
    int i = IDtoIndex(id);
    // The pointer points into paramdefs, so it stays valid only while that vector is not changed.
    return i < 0 ? nullptr : &paramdefs[static_cast<size_t>(i)];
}

// ------------------------------------------------------------ undo record

// A plain value written while holding. Pins the block.
class ParamValueRestore : public RestoreObj {
public:
    // Pinning the block keeps it in existence while this record can still be undone or redone;
    // both entries are copies taken at the time of the write.
    ParamValueRestore(IParamBlock2* b, int p, int e, const IParamBlock2::Entry& before,
                      const IParamBlock2::Entry& after)
        : pb(b), param(p), entry(e), oldValue(before), newValue(after) {
        pins.Pin(pb);
    }
    void Restore(int) override { Apply(oldValue); }
    void Redo() override { Apply(newValue); }
    CStr Description() override { return CStr("Parameter change"); }

private:
    // Only the plain value fields are put back, because objects and controllers change through
    // reference slots and their own records.
    void Apply(const IParamBlock2::Entry& v) {
        // Does nothing once the block is deleted, or when the table has since shrunk below the
        // recorded entry index.
        if (pb->IsDeleted()) return;
        auto& entries = pb->params[static_cast<size_t>(param)].entries;
        if (entry >= static_cast<int>(entries.size())) return;
        IParamBlock2::Entry& e = entries[static_cast<size_t>(entry)];
        e.f = v.f;
        e.i = v.i;
        e.p = v.p;
        e.s = v.s;
    }

    // The block is held by address; the pin is what keeps that address valid.
    IParamBlock2* pb;
    // The parameter's position in params, which is not its ParamID.
    int param;
    int entry;
    IParamBlock2::Entry oldValue;
    IParamBlock2::Entry newValue;
    StandIn::HoldPins pins;
};

// Entries of parameters changed as a whole while holding (a table's new
// length, a reset): the entries before and after, with every object and
// controller in either pinned, so that what drops out comes back on undo.
class ParamTablesRestore : public RestoreObj {
public:
    // Every object and controller on either side is pinned, so a target that ApplyEntries releases
    // cannot auto-delete before the record itself goes.
    ParamTablesRestore(IParamBlock2* b, std::vector<IParamBlock2::EntriesChange> c)
        : pb(b), changes(std::move(c)) {
        pins.Pin(pb);
        for (const auto& change : changes) {
            for (const auto& e : change.before) pins.Pin(e.r), pins.Pin(e.ctrl);
            for (const auto& e : change.after) pins.Pin(e.r), pins.Pin(e.ctrl);
        }
    }
    // Undo applies the changes in reverse order and redo applies them forward, so the two
    // directions mirror each other even if changes overlap.
    void Restore(int) override {
        if (pb->IsDeleted()) return;
        for (auto it = changes.rbegin(); it != changes.rend(); ++it)
            pb->ApplyEntries(it->param, it->before);
    }
    void Redo() override {
        if (pb->IsDeleted()) return;
        for (const auto& change : changes) pb->ApplyEntries(change.param, change.after);
    }
    CStr Description() override { return CStr("Parameter tables"); }

private:
    IParamBlock2* pb;
    std::vector<IParamBlock2::EntriesChange> changes;
    StandIn::HoldPins pins;
};

// ------------------------------------------------------------------ block

IParamBlock2* CreateParameterBlock2(ParamBlockDesc2* pdesc, ReferenceMaker* owner) {
    // A missing descriptor is reported and yields null instead of a block.
    if (!pdesc) {
        Report("CreateParameterBlock2 without a descriptor");
        return nullptr;
    }
    return new IParamBlock2(pdesc, owner);
}

IParamBlock2::IParamBlock2(ParamBlockDesc2* pdesc, ReferenceMaker* o)
    : desc(pdesc), owner(o), ownerSerial(o ? o->HostSerial() : 0) {
    params.resize(static_cast<size_t>(desc->Count()));
    for (int i = 0; i < desc->Count(); ++i) {
        const ParamDef& d = desc->ParamDefAt(i);
        // Every parameter starts with InitialCount copies of its default entry, with no object and
        // no controller.
        params[static_cast<size_t>(i)].entries.assign(InitialCount(d), DefaultEntry(d));
    }
}

IParamBlock2::~IParamBlock2() = default;

ReferenceMaker* IParamBlock2::GetOwner() const {
    // Null once the recorded owner is no longer live with the serial taken in SetOwner.
    return StandIn::IsLive(owner, ownerSerial) ? owner : nullptr;
}

void IParamBlock2::SetOwner(ReferenceMaker* m) {
    owner = m;
    ownerSerial = m ? m->HostSerial() : 0;
}

IParamBlock2::Entry IParamBlock2::DefaultEntry(const ParamDef& d) {
    // Copies the definition's default for each storage field; r and ctrl keep Entry's own initial
    // values, so resets and grown tables start unreferenced.
    Entry def;
    def.f = d.defFloat;
    def.i = d.defInt;
    def.p = d.defPoint;
    def.s = d.defString;
    return def;
}

size_t IParamBlock2::InitialCount(const ParamDef& d) {
    // Tables start at tabCount, clamped so that -3 gives 0 entries; a non-table parameter always
    // has exactly one entry.
    return IsTabType(d.type) ? static_cast<size_t>(std::max(0, d.tabCount)) : 1;
}

ParamID IParamBlock2::IndextoID(int i) const {
    // Any out-of-range index maps to ParamID -1.
    return i >= 0 && i < desc->Count() ? desc->ParamDefAt(i).id : static_cast<ParamID>(-1);
}

ParamType2 IParamBlock2::GetParameterType(ParamID id) const {
    const ParamDef* d = desc->GetParamDef(id);
    return d ? d->type : -1;
}

bool IParamBlock2::Locate(const char* op, ParamID id, int tabIndex, Kind kind, int& param) {
    // The checks run in order: the id must be known, its category must equal kind, a non-table
    // must be read at index 0, and the index must lie in [0, count). A table of 3 entries read at
    // index 3 fails the last check. Each failure is reported, and param is valid only when the
    // result is true.
    param = desc->IDtoIndex(id);
    if (param < 0) {
        Report("%s: block %d has no parameter %d", op, ID(), id);
        return false;
    }
    const ParamDef& d = desc->ParamDefAt(param);
    if (static_cast<int>(ParamCategoryOf(d.type)) != static_cast<int>(kind)) {
        Report("%s: parameter %d of block %d has type %d, not a %s", op, id, ID(), d.type,
               KindName(kind));
        return false;
    }
    int count = static_cast<int>(params[static_cast<size_t>(param)].entries.size());
    if (!IsTabType(d.type) && tabIndex != 0) {
        Report("%s: parameter %d of block %d is not a table (index %d)", op, id, ID(), tabIndex);
        return false;
    }
    if (tabIndex < 0 || tabIndex >= count) {
        Report("%s: index %d out of range for parameter %d of block %d (count %d)", op, tabIndex,
               id, ID(), count);
        return false;
    }
    return true;
}

int IParamBlock2::Count(ParamID id) const {
    // An unknown id or a non-table parameter gives 0, with a report.
    int i = desc->IDtoIndex(id);
    if (i < 0 || !IsTabType(desc->ParamDefAt(i).type)) {
        Report("Count: parameter %d of block %d is not a table", id, ID());
        return 0;
    }
    return static_cast<int>(params[static_cast<size_t>(i)].entries.size());
}

int IParamBlock2::SetCount(ParamID id, int n) {
    // Returns the resulting count. A negative n is refused and the current size is returned, and
    // an unchanged size returns early without putting any undo record.
    int p = desc->IDtoIndex(id);
    if (p < 0 || !IsTabType(desc->ParamDefAt(p).type)) {
        Report("SetCount: parameter %d of block %d is not a table", id, ID());
        return 0;
    }
    auto& entries = params[static_cast<size_t>(p)].entries;
    if (n < 0) {
        Report("SetCount(%d): negative count for parameter %d of block %d", n, id, ID());
        return static_cast<int>(entries.size());
    }
    if (n == static_cast<int>(entries.size())) return n;
    // Both sides start as copies of the current entries. Growing appends defaults, so going from 2
    // to 5 adds 3 default entries; shrinking only cuts after, and ApplyEntries releases the
    // references of the cut entries.
    EntriesChange change{p, entries, entries};
    change.after.resize(static_cast<size_t>(n), DefaultEntry(desc->ParamDefAt(p)));
    ChangeEntries({change});
    return n;
}

void IParamBlock2::ChangeEntries(std::vector<EntriesChange> changes) {
    // An empty list puts no record.
    if (changes.empty()) return;
    // The record is put (pinning what drops out) before anything changes.
    if (theHold.Holding()) theHold.Put(new ParamTablesRestore(this, changes));
    // The record holds copies of the vectors, so applying the changes afterwards leaves it
    // unaffected.
    for (const EntriesChange& c : changes) ApplyEntries(c.param, c.after);
}

void IParamBlock2::ApplyEntries(int param, const std::vector<Entry>& want) {
    // Makes the parameter's entries equal want. Plain fields are copied, and each object or
    // controller that differs is set through SetSlot without recording, since the caller's
    // ParamTablesRestore covers the change.
    auto& entries = params[static_cast<size_t>(param)].entries;
    std::vector<ReferenceTarget*> dropped;
    // Slots that already hold t are skipped. The old target is released with delOld FALSE and kept
    // in dropped, so nothing is deleted while slots are still being rearranged.
    auto setRef = [&](int e, bool controller, ReferenceTarget* t) {
        Entry& have = entries[static_cast<size_t>(e)];
        ReferenceTarget* old = controller ? static_cast<ReferenceTarget*>(have.ctrl) : have.r;
        if (old == t) return;
        if (SetSlot(RefIndexOf(param, e, controller), t, FALSE, false) == REF_SUCCEED && old)
            dropped.push_back(old);
    };
    // Entries cut off let go while their slots still exist, last first.
    for (int e = static_cast<int>(entries.size()) - 1; e >= static_cast<int>(want.size()); --e) {
        // Cutting before the resize keeps GetReference able to reach these entries; after the
        // resize their slot numbers would no longer exist.
        setRef(e, true, nullptr);
        setRef(e, false, nullptr);
    }
    // From here on, the slot numbers of every later parameter shift by the change in size times
    // SlotsPerEntry.
    entries.resize(want.size());
    for (size_t e = 0; e < want.size(); ++e) {
        Entry& have = entries[e];
        have.f = want[e].f;
        have.i = want[e].i;
        have.p = want[e].p;
        have.s = want[e].s;
        setRef(static_cast<int>(e), false, want[e].r);
        setRef(static_cast<int>(e), true, want[e].ctrl);
    }
    // Auto-deletion is offered only after every slot is set, so a target that moved to another
    // entry is still referenced and survives. The IsLive check covers a target dropped twice that
    // was already deleted the first time.
    for (ReferenceTarget* t : dropped)
        if (StandIn::IsLive(t)) t->MaybeAutoDelete();
}

// ---------------------------------------------------------- plain values

void IParamBlock2::AnimateForKey(int param, ParamID id, int tabIndex) {
    // Nothing happens for a parameter that cannot animate, or for an entry that already has a
    // controller.
    const ParamDef& d = desc->ParamDefAt(param);
    if (!IsAnimatableParam(d) ||
        params[static_cast<size_t>(param)].entries[static_cast<size_t>(tabIndex)].ctrl)
        return;
    // As in animate mode: a controller that keeps the value of frame 0, so
    // that the value written next becomes a key of its own.
    Control* c = ParamCategoryOf(d.type) != CAT_POINT ? NewDefaultFloatController()
                 : BaseType(d.type) == TYPE_RGBA
                     ? static_cast<Control*>(NewDefaultColorController())
                     : NewDefaultPoint3Controller();
    // SetController with preserveFrame0Value TRUE writes the current plain value at time 0. A
    // controller that is refused is deleted here, since nothing else references it.
    if (!SetController(id, tabIndex, c, TRUE)) c->DeleteThis();
}

BOOL IParamBlock2::SetPlain(const char* op, ParamID id, TimeValue t, int tabIndex, Kind kind,
                            const Entry& value) {
    int p;
    // Every typed setter ends here; kind picks the entry field that is written.
    if (!Locate(op, id, tabIndex, kind, p)) return FALSE;
    // In animate mode at t=5, a controller is created first, so the value becomes a key at 5 while
    // frame 0 keeps the old value. At t=0 a parameter without a controller is written as a plain
    // value.
    if (Animating() && t != 0) AnimateForKey(p, id, tabIndex);
    Entry& e = params[static_cast<size_t>(p)].entries[static_cast<size_t>(tabIndex)];
    // Ints reach a float controller as floats. No ParamValueRestore is put on this path, and the
    // plain fields stay untouched, so they still hold the last unanimated value.
    if (e.ctrl) {
        // An animated parameter is written through its controller.
        if (kind == KIND_POINT) {
            Point3 v = value.p;
            e.ctrl->SetValue(t, &v);
        } else {
            float v = kind == KIND_INT ? static_cast<float>(value.i) : value.f;
            e.ctrl->SetValue(t, &v);
        }
        return TRUE;
    }
    // Only the field of the given kind changes. The record is put after the write, when holding,
    // with before and the updated entry as its two sides.
    Entry before = e;
    switch (kind) {
        case KIND_FLOAT:
            e.f = value.f;
            break;
        case KIND_INT:
            e.i = value.i;
            break;
        case KIND_POINT:
            e.p = value.p;
            break;
        case KIND_STRING:
            e.s = value.s;
            break;
        default:
            break;
    }
    if (theHold.Holding()) theHold.Put(new ParamValueRestore(this, p, tabIndex, before, e));
    return TRUE;
}

BOOL IParamBlock2::GetPlain(const char* op, ParamID id, TimeValue t, int tabIndex, Kind kind,
                            Entry& out, Interval& ivalid) {
    int p;
    // The whole entry is copied first, so fields that the controller does not drive keep their
    // stored values.
    if (!Locate(op, id, tabIndex, kind, p)) return FALSE;
    const Entry& e = params[static_cast<size_t>(p)].entries[static_cast<size_t>(tabIndex)];
    out = e;
    // Only a controller narrows ivalid; a plain value leaves the caller's interval as it was. A
    // float controller feeds both f and i, so an int parameter whose controller gives 2.6 reads 3.
    if (e.ctrl) {
        if (kind == KIND_POINT) {
            e.ctrl->GetValue(t, &out.p, ivalid);
        } else {
            float f = 0.0f;
            e.ctrl->GetValue(t, &f, ivalid);
            out.f = f;
            out.i = ToInt(f);
        }
    }
    return TRUE;
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue t, float v, int tabIndex) {
    Entry e;
    e.f = v;
    return SetPlain("SetValue(float)", id, t, tabIndex, KIND_FLOAT, e);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue t, int v, int tabIndex) {
    Entry e;
    e.i = v;
    return SetPlain("SetValue(int)", id, t, tabIndex, KIND_INT, e);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue t, const Color& v, int tabIndex) {
    Entry e;
    e.p = v;
    return SetPlain("SetValue(Color)", id, t, tabIndex, KIND_POINT, e);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue t, const Point3& v, int tabIndex) {
    Entry e;
    e.p = v;
    return SetPlain("SetValue(Point3)", id, t, tabIndex, KIND_POINT, e);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue t, const char* v, int tabIndex) {
    Entry e;
    e.s = v;
    return SetPlain("SetValue(string)", id, t, tabIndex, KIND_STRING, e);
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue t, float& v, Interval& ivalid, int tabIndex) {
    Entry e;
    if (!GetPlain("GetValue(float)", id, t, tabIndex, KIND_FLOAT, e, ivalid)) return FALSE;
    v = e.f;
    return TRUE;
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue t, int& v, Interval& ivalid, int tabIndex) {
    Entry e;
    if (!GetPlain("GetValue(int)", id, t, tabIndex, KIND_INT, e, ivalid)) return FALSE;
    v = e.i;
    return TRUE;
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue t, Color& v, Interval& ivalid, int tabIndex) {
    Entry e;
    if (!GetPlain("GetValue(Color)", id, t, tabIndex, KIND_POINT, e, ivalid)) return FALSE;
    // Colours are stored in the entry's Point3 field and converted back on read.
    v = Color(e.p);
    return TRUE;
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue t, Point3& v, Interval& ivalid, int tabIndex) {
    Entry e;
    if (!GetPlain("GetValue(Point3)", id, t, tabIndex, KIND_POINT, e, ivalid)) return FALSE;
    v = e.p;
    return TRUE;
}

// Strings never animate, so t and ivalid are ignored.
BOOL IParamBlock2::GetValue(ParamID id, TimeValue t, const char*& v, Interval& ivalid,
                            int tabIndex) {
    int p;
    (void)t;
    (void)ivalid;
    if (!Locate("GetValue(string)", id, tabIndex, KIND_STRING, p)) return FALSE;
    // Returns a pointer into the entry's own string, not a copy.
    v = params[static_cast<size_t>(p)].entries[static_cast<size_t>(tabIndex)].s.data();
    return TRUE;
}

// These convenience getters return their initial value (0 here) when Locate refuses the parameter;
// the failure is visible only through its report.
float IParamBlock2::GetFloat(ParamID id, TimeValue t, int tabIndex) {
    float v = 0.0f;
    Interval iv = FOREVER;
    GetValue(id, t, v, iv, tabIndex);
    return v;
}

int IParamBlock2::GetInt(ParamID id, TimeValue t, int tabIndex) {
    int v = 0;
    Interval iv = FOREVER;
    GetValue(id, t, v, iv, tabIndex);
    return v;
}

Color IParamBlock2::GetColor(ParamID id, TimeValue t, int tabIndex) {
    Color v;
    Interval iv = FOREVER;
    GetValue(id, t, v, iv, tabIndex);
    return v;
}

Point3 IParamBlock2::GetPoint3(ParamID id, TimeValue t, int tabIndex) {
    Point3 v;
    Interval iv = FOREVER;
    GetValue(id, t, v, iv, tabIndex);
    return v;
}

const char* IParamBlock2::GetStr(ParamID id, TimeValue t, int tabIndex) {
    const char* v = nullptr;
    Interval iv = FOREVER;
    GetValue(id, t, v, iv, tabIndex);
    return v;
}

// ------------------------------------------------------ object parameters

BOOL IParamBlock2::SetRef(const char* op, ParamID id, ReferenceTarget* v, int tabIndex) {
    // Objects are placed through ReplaceReference, which records an undo step when holding and
    // refuses deleted targets and loops, rather than by writing r directly.
    int p;
    if (!Locate(op, id, tabIndex, KIND_REF, p)) return FALSE;
    const ParamDef& d = desc->ParamDefAt(p);
    if (!Fits(d.type, v)) {
        Report("%s: %s does not fit parameter %d (type %d) of block %d", op, Describe(v).data(), id,
               d.type, ID());
        return FALSE;
    }
    // The object slot is the entry's first slot, so controller is false.
    return ReplaceReference(RefIndexOf(p, tabIndex, false), v) == REF_SUCCEED;
}

BOOL IParamBlock2::GetRef(const char* op, ParamID id, ReferenceTarget*& v, int tabIndex) {
    int p;
    if (!Locate(op, id, tabIndex, KIND_REF, p)) return FALSE;
    // Returns the stored object whatever its class; the typed getters below filter it.
    v = params[static_cast<size_t>(p)].entries[static_cast<size_t>(tabIndex)].r;
    return TRUE;
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue t, Mtl* v, int tabIndex) {
    (void)t;
    return SetRef("SetValue(Mtl)", id, v, tabIndex);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue t, Texmap* v, int tabIndex) {
    (void)t;
    return SetRef("SetValue(Texmap)", id, v, tabIndex);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue t, INode* v, int tabIndex) {
    (void)t;
    return SetRef("SetValue(INode)", id, v, tabIndex);
}

BOOL IParamBlock2::SetValue(ParamID id, TimeValue t, ReferenceTarget* v, int tabIndex) {
    (void)t;
    return SetRef("SetValue(ReferenceTarget)", id, v, tabIndex);
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue t, Mtl*& v, Interval& ivalid, int tabIndex) {
    (void)t;
    (void)ivalid;
    ReferenceTarget* r = nullptr;
    if (!GetRef("GetValue(Mtl)", id, r, tabIndex)) return FALSE;
    // An object of another superclass, such as a texmap in a TYPE_REFTARG parameter read as Mtl,
    // gives null while the call still returns TRUE.
    v = r && r->SuperClassID() == MATERIAL_CLASS_ID ? static_cast<Mtl*>(r) : nullptr;
    return TRUE;
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue t, Texmap*& v, Interval& ivalid, int tabIndex) {
    (void)t;
    (void)ivalid;
    ReferenceTarget* r = nullptr;
    if (!GetRef("GetValue(Texmap)", id, r, tabIndex)) return FALSE;
    v = r && r->SuperClassID() == TEXMAP_CLASS_ID ? static_cast<Texmap*>(r) : nullptr;
    return TRUE;
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue t, INode*& v, Interval& ivalid, int tabIndex) {
    (void)t;
    (void)ivalid;
    ReferenceTarget* r = nullptr;
    if (!GetRef("GetValue(INode)", id, r, tabIndex)) return FALSE;
    v = r && r->SuperClassID() == BASENODE_CLASS_ID ? static_cast<INode*>(r) : nullptr;
    return TRUE;
}

BOOL IParamBlock2::GetValue(ParamID id, TimeValue t, ReferenceTarget*& v, Interval& ivalid,
                            int tabIndex) {
    (void)t;
    (void)ivalid;
    return GetRef("GetValue(ReferenceTarget)", id, v, tabIndex);
}

Mtl* IParamBlock2::GetMtl(ParamID id, TimeValue t, int tabIndex) {
    Mtl* v = nullptr;
    Interval iv = FOREVER;
    GetValue(id, t, v, iv, tabIndex);
    return v;
}

Texmap* IParamBlock2::GetTexmap(ParamID id, TimeValue t, int tabIndex) {
    Texmap* v = nullptr;
    Interval iv = FOREVER;
    GetValue(id, t, v, iv, tabIndex);
    return v;
}

INode* IParamBlock2::GetINode(ParamID id, TimeValue t, int tabIndex) {
    INode* v = nullptr;
    Interval iv = FOREVER;
    GetValue(id, t, v, iv, tabIndex);
    return v;
}

ReferenceTarget* IParamBlock2::GetReferenceTarget(ParamID id, TimeValue t, int tabIndex) {
    ReferenceTarget* v = nullptr;
    Interval iv = FOREVER;
    GetValue(id, t, v, iv, tabIndex);
    return v;
}

// ------------------------------------------------------------ controllers

Control* IParamBlock2::GetController(ParamID id, int tabIndex) {
    // An unknown id is reported, but an out-of-range index quietly gives null; a parameter that
    // cannot animate always has a null ctrl.
    int p = desc->IDtoIndex(id);
    if (p < 0) {
        Report("GetController: block %d has no parameter %d", ID(), id);
        return nullptr;
    }
    const auto& entries = params[static_cast<size_t>(p)].entries;
    if (tabIndex < 0 || tabIndex >= static_cast<int>(entries.size())) return nullptr;
    return entries[static_cast<size_t>(tabIndex)].ctrl;
}

BOOL IParamBlock2::SetController(ParamID id, int tabIndex, Control* c, BOOL preserveFrame0Value) {
    // Passing null for c removes the controller; reads then fall back to the entry's plain value.
    int p = desc->IDtoIndex(id);
    if (p < 0) {
        Report("SetController: block %d has no parameter %d", ID(), id);
        return FALSE;
    }
    const ParamDef& d = desc->ParamDefAt(p);
    auto& entries = params[static_cast<size_t>(p)].entries;
    if (!IsAnimatableParam(d) || tabIndex < 0 || tabIndex >= static_cast<int>(entries.size())) {
        Report("SetController: parameter %d[%d] of block %d cannot be animated", id, tabIndex,
               ID());
        return FALSE;
    }
    if (!ControllerFits(d.type, c)) {
        Report("SetController: %s cannot animate parameter %d of block %d", Describe(c).data(), id,
               ID());
        return FALSE;
    }
    // The plain value is taken as a copy, so the controller written at frame 0 starts from what
    // the parameter showed before it was animated.
    Entry plain = entries[static_cast<size_t>(tabIndex)];
    if (ReplaceReference(RefIndexOf(p, tabIndex, true), c) != REF_SUCCEED) return FALSE;
    if (c && preserveFrame0Value) {
        if (ParamCategoryOf(d.type) == CAT_POINT) {
            Point3 v = plain.p;
            c->SetValue(0, &v);
        } else {
            float v = ParamCategoryOf(d.type) == CAT_INT ? static_cast<float>(plain.i) : plain.f;
            c->SetValue(0, &v);
        }
    }
    return TRUE;
}

// ------------------------------------------------------------- references

// Reference slots per entry of a parameter: its object, then its controller.
static int SlotsPerEntry(const ParamDef& d) {
    // With the categories shown, an entry has one slot when it is an object or animatable and none
    // otherwise, since an object parameter is never animatable.
    return (ParamCategoryOf(d.type) == CAT_REF ? 1 : 0) + (IsAnimatableParam(d) ? 1 : 0);
}

int IParamBlock2::FirstRefOf(int param) {
    // Adds entries times slots per entry over all earlier parameters. With an animatable float (1
    // entry), an Mtl table of 3 entries and a string, FirstRefOf(2) is 4, and NumRefs is also 4.
    int k = 0;
    for (int p = 0; p < param; ++p)
        k += static_cast<int>(params[static_cast<size_t>(p)].entries.size()) *
             SlotsPerEntry(desc->ParamDefAt(p));
    return k;
}

bool IParamBlock2::SlotOf(int refIndex, Slot& slot) {
    // The inverse of RefIndexOf, found by a linear walk that skips parameters without slots. In
    // the example above, index 2 gives parameter 1 and entry 1.
    if (refIndex < 0) return false;
    int k = 0;
    for (int p = 0; p < desc->Count(); ++p) {
        const ParamDef& d = desc->ParamDefAt(p);
        int perEntry = SlotsPerEntry(d);
        if (perEntry == 0) continue;
        int n = static_cast<int>(params[static_cast<size_t>(p)].entries.size());
        if (refIndex < k + n * perEntry) {
            int offset = refIndex - k;
            slot.param = p;
            slot.entry = offset / perEntry;
            slot.controller = ParamCategoryOf(d.type) != CAT_REF || (offset % perEntry) == 1;
            return true;
        }
        k += n * perEntry;
    }
    return false;
}

int IParamBlock2::RefIndexOf(int param, int entry, bool controller) {
    // The entry number is not checked here; callers pass entries that exist.
    if (param < 0 || param >= desc->Count()) return -1;
    const ParamDef& d = desc->ParamDefAt(param);
    bool value = ParamCategoryOf(d.type) == CAT_REF;
    return FirstRefOf(param) + entry * SlotsPerEntry(d) + (controller && value ? 1 : 0);
}

int IParamBlock2::NumRefs() { return FirstRefOf(desc->Count()); }

RefTargetHandle IParamBlock2::GetReference(int i) {
    Slot s;
    // An index outside every parameter's slots reads as null.
    if (!SlotOf(i, s)) return nullptr;
    Entry& e = params[static_cast<size_t>(s.param)].entries[static_cast<size_t>(s.entry)];
    return s.controller ? static_cast<ReferenceTarget*>(e.ctrl) : e.r;
}

void IParamBlock2::SetReference(int i, RefTargetHandle rtarg) {
    Slot s;
    // A target of the wrong class is ignored without a report. SetSlot then sees GetReference
    // differ from what it asked for, reports it, and puts the old target back.
    if (!SlotOf(i, s)) return;
    const ParamDef& d = desc->ParamDefAt(s.param);
    Entry& e = params[static_cast<size_t>(s.param)].entries[static_cast<size_t>(s.entry)];
    if (s.controller) {
        if (ControllerFits(d.type, rtarg)) e.ctrl = static_cast<Control*>(rtarg);
    } else if (Fits(d.type, rtarg)) {
        e.r = rtarg;
    }
}

ReferenceMaker::SlotKey IParamBlock2::KeyOfSlot(int which) {
    Slot s;
    // Packs the parameter into the high 32 bits, the entry shifted left by one, and the controller
    // flag into bit 0. Parameter 2, entry 3, controller gives (2<<32)|7. Unlike a slot index, the
    // key does not change when an earlier table is resized.
    if (!SlotOf(which, s)) return -1;
    return (static_cast<SlotKey>(s.param) << 32) | (static_cast<SlotKey>(s.entry) << 1) |
           (s.controller ? 1 : 0);
}

int IParamBlock2::SlotOfKey(SlotKey key) {
    // Gives -1 when the parameter or entry no longer exists, for instance after a table shrank, so
    // a recorded change can notice that its slot is gone.
    if (key < 0) return -1;
    int param = static_cast<int>(key >> 32);
    int entry = static_cast<int>((key & 0xffffffffLL) >> 1);
    if (param >= desc->Count() ||
        entry >= static_cast<int>(params[static_cast<size_t>(param)].entries.size()))
        return -1;
    return RefIndexOf(param, entry, (key & 1) != 0);
}

// ----------------------------------------------------------------- reset

void IParamBlock2::ResetAll(BOOL updateUI, BOOL callSetHandlers) {
    (void)updateUI;
    (void)callSetHandlers;
    // ResetAll ignores updateUI and callSetHandlers. It returns each parameter to its initial
    // count of default entries, which removes objects and controllers. Only parameters that differ
    // in any field, references included, go into the single ChangeEntries call, so an
    // already-default block puts no record.
    auto same = [](const std::vector<Entry>& a, const std::vector<Entry>& b) {
        if (a.size() != b.size()) return false;
        for (size_t e = 0; e < a.size(); ++e)
            if (a[e].f != b[e].f || a[e].i != b[e].i || !(a[e].p == b[e].p) ||
                !(a[e].s == b[e].s) || a[e].r != b[e].r || a[e].ctrl != b[e].ctrl)
                return false;
        return true;
    };
    std::vector<EntriesChange> changes;
    for (int p = 0; p < desc->Count(); ++p) {
        const ParamDef& d = desc->ParamDefAt(p);
        const auto& entries = params[static_cast<size_t>(p)].entries;
        std::vector<Entry> want(InitialCount(d), DefaultEntry(d));
        if (!same(entries, want)) changes.push_back({p, entries, want});
    }
    ChangeEntries(std::move(changes));
}

// ------------------------------------------------------------------ clone

RefTargetHandle IParamBlock2::Clone(RemapDir& remap) {
    // The copy starts with no owner. It is registered with remap before any reference is cloned,
    // so a target that refers back to this block maps to the copy and does not clone it again.
    IParamBlock2* copy = new IParamBlock2(desc, nullptr);
    remap.AddEntry(this, copy);
    for (int p = 0; p < desc->Count(); ++p) {
        const auto& from = params[static_cast<size_t>(p)].entries;
        auto& to = copy->params[static_cast<size_t>(p)].entries;
        // Only plain fields are copied here; objects and controllers are added below through
        // reference slots, so the copy registers as their dependent.
        to.assign(from.size(), Entry());
        for (size_t e = 0; e < from.size(); ++e) {
            to[e].f = from[e].f;
            to[e].i = from[e].i;
            to[e].p = from[e].p;
            to[e].s = from[e].s;
        }
    }
    // Controllers and owned objects are copied; nodes are shared, never cloned.
    for (int i = 0; i < NumRefs(); ++i) {
        ReferenceTarget* r = GetReference(i);
        if (!r) continue;
        ReferenceTarget* c = r->SuperClassID() == BASENODE_CLASS_ID ? r : remap.CloneRef(r);
        // When a clone fails, the report is made and the copy's slot stays empty.
        if (!c) {
            Report("Clone of block %d: %s could not be cloned", ID(), Describe(r).data());
            continue;
        }
        // The slot numbers match because the copy's tables have the same sizes as this block's.
        copy->ReplaceReference(i, c);
    }
    return copy;
}
