// Parameter blocks: typed values, tables, objects as the block's references,
// controllers, reset, and strictness about types and indices.
#include <climits>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HostTest.h"
#include "SceneBuilder.h"
#include "StdMtl.h"

namespace {

// clang-format off
ParamBlockDesc2 testBlock(7, "test", {
    Default(Param(0, "f", TYPE_FLOAT, P_ANIMATABLE), 1.5f),
    Default(Param(1, "i", TYPE_INT, P_ANIMATABLE), 4),
    Default(Param(2, "c", TYPE_RGBA), Color(0.1f, 0.2f, 0.3f)),
    Default(Param(3, "s", TYPE_STRING), "text"),
    Param(4, "m", TYPE_MTL),
    Param(5, "t", TYPE_TEXMAP),
    Default(TabCount(Param(10, "it", TYPE_INT_TAB), 3), 9),
    TabCount(Param(11, "mt", TYPE_MTL_TAB), 2),
    Default(Param(20, "pf", TYPE_PCNT_FRAC), 0.25f),
    Param(30, "b", TYPE_BOOL),
});
// clang-format on

// A table before single object parameters, so that a change of its length
// moves their reference slots; and a node parameter.
// clang-format off
ParamBlockDesc2 tableFirstBlock(8, "tableFirst", {
    TabCount(Param(0, "maps", TYPE_TEXMAP_TAB), 1),
    Param(1, "map", TYPE_TEXMAP),
    Param(2, "node", TYPE_INODE),
    Default(Param(3, "f", TYPE_FLOAT, P_ANIMATABLE), 0.5f),
});
// clang-format on

// A maker that owns one block through reference 0.
class BlockOwner : public ReferenceTarget {
public:
    // Goes through ReplaceReference rather than assigning pb, so the host records this maker as
    // the block's dependent and fills pb by calling SetReference back. The block is created with
    // this maker as its owner, which GetOwner reports until the owner is deleted.
    explicit BlockOwner(ParamBlockDesc2& desc = testBlock) {
        ReplaceReference(0, CreateParameterBlock2(&desc, this));
    }
    int NumRefs() override { return 1; }
    // Slot 0 and pb are the same pointer. The host reads and writes the reference only through
    // this pair, so pb must not be assigned anywhere else.
    RefTargetHandle GetReference(int i) override { return i == 0 ? pb : nullptr; }
    void SetReference(int i, RefTargetHandle t) override {
        if (i == 0) pb = static_cast<IParamBlock2*>(t);
    }
    int NumParamBlocks() override { return 1; }
    IParamBlock2* GetParamBlock(int i) override { return i == 0 ? pb : nullptr; }
    // Answers the block only when its ID matches the descriptor's: 7 for testBlock, 8 for
    // tableFirstBlock. Any other ID gives null.
    IParamBlock2* GetParamBlockByID(BlockID id) override {
        return pb && pb->ID() == id ? pb : nullptr;
    }
    IParamBlock2* pb = nullptr;
};

// A maker that only references one target, as a plug-in's holder may keep
// another object's block.
class Keeper : public ReferenceMaker {
public:
    int NumRefs() override { return 1; }
    RefTargetHandle GetReference(int i) override { return i == 0 ? kept : nullptr; }
    void SetReference(int i, RefTargetHandle t) override {
        // Stores whatever target the host hands over, with no type check, so any ReferenceTarget
        // can be kept.
        if (i == 0) kept = t;
    }
    RefTargetHandle kept = nullptr;
};

// A float controller that keeps one value per time it was given.
class KeyedFloat : public Control {
public:
    SClass_ID SuperClassID() override { return CTRL_FLOAT_CLASS_ID; }
    void GetValue(TimeValue t, void* val, Interval& valid, int) override {
        (void)valid;
        // upper_bound finds the first key after t, and the key before it is the latest one at or
        // before t. With keys {0: 3, 100: 7}, t = 50 gives 3 and t = 100 gives 7. A time before
        // every key, or an empty map, reads 0. valid is left as the caller passed it.
        auto it = keys.upper_bound(t);
        *static_cast<float*>(val) = it == keys.begin() ? 0.0f : std::prev(it)->second;
    }
    void SetValue(TimeValue t, void* val, int, int) override {
        // Adds a key at exactly t, or overwrites the key already there. Values between keys are
        // never interpolated.
        keys[t] = *static_cast<float*>(val);
    }
    RefTargetHandle Clone(RemapDir& remap) override {
        KeyedFloat* copy = new KeyedFloat;
        copy->keys = keys;
        // Registering the pair lets the remap hand back this same copy wherever else the clone
        // meets the original controller.
        remap.AddEntry(this, copy);
        return copy;
    }
    std::map<TimeValue, float> keys;
};

// Everything a block holds, as text: counts, values, objects, controllers.
std::string Dump(IParamBlock2* b) {
    std::ostringstream out;
    // Walks the parameters in descriptor order and turns each index into its ID. A line reads like
    // "10[3]: 9 9 9", with the ID, the element count and then each element.
    for (int p = 0; p < b->NumParams(); ++p) {
        ParamID id = b->IndextoID(p);
        ParamType2 type = b->GetParameterType(id);
        // Scalars count as one element, so a table and a scalar print in the same form.
        int n = IsTabType(type) ? b->Count(id) : 1;
        out << id << '[' << n << "]:";
        for (int e = 0; e < n; ++e) {
            // BaseType strips the table flag, so table elements use the same accessor as scalars
            // of their type.
            switch (BaseType(type)) {
                case TYPE_FLOAT:
                case TYPE_PCNT_FRAC:
                    out << ' ' << b->GetFloat(id, 0, e);
                    break;
                case TYPE_INT:
                case TYPE_BOOL:
                    out << ' ' << b->GetInt(id, 0, e);
                    break;
                case TYPE_RGBA: {
                    Color c = b->GetColor(id, 0, e);
                    out << ' ' << c.r << ',' << c.g << ',' << c.b;
                    break;
                }
                case TYPE_STRING:
                    out << ' ' << b->GetStr(id, 0, e);
                    break;
                default:
                    // Materials, maps and nodes print as pointer values. Two dumps are equal only
                    // if they hold the very same objects, not just copies of them.
                    out << ' ' << b->GetReferenceTarget(id, 0, e);
                    break;
            }
            // The controller pointer is printed as well, so adding or removing a controller
            // changes the dump even when the value it reads stays the same.
            if (Control* c = b->GetController(id, e)) out << " ctrl " << c;
        }
        out << '\n';
    }
    return out.str();
}

class ParamBlockTest : public HostTest {
protected:
    // Each test gets a fresh owner and block. Every test must end by deleting the owner itself,
    // usually through owner->DeleteThis().
    void SetUp() override {
        HostTest::SetUp();
        owner = new BlockOwner;
        pb = owner->pb;
    }
    BlockOwner* owner = nullptr;
    IParamBlock2* pb = nullptr;
};

TEST_F(ParamBlockTest, BlockIsAReferenceTargetOwnedByItsMaker) {
    EXPECT_EQ(pb->SuperClassID(), PARAMETER_BLOCK2_CLASS_ID);
    EXPECT_EQ(pb->GetOwner(), owner);
    EXPECT_EQ(owner->GetParamBlockByID(7), pb);
    DependentIterator it(pb);
    // The owner is the block's first and only dependent, through its reference 0.
    EXPECT_EQ(it.Next(), owner);
    owner->DeleteThis();
}

TEST_F(ParamBlockTest, BlockThatOutlivesItsOwnerNoLongerNamesIt) {
    Keeper keeper;
    // The keeper's reference keeps the block alive once the owner is deleted.
    keeper.ReplaceReference(0, pb);
    owner->DeleteThis();
    EXPECT_EQ(pb->GetOwner(), nullptr);
    // Still a whole block: values and objects go in and read back.
    EXPECT_TRUE(pb->SetValue(0, 0, 2.5f));
    EXPECT_FLOAT_EQ(pb->GetFloat(0), 2.5f);
    Mtl* m = Scene::Standard("m");
    EXPECT_TRUE(pb->SetValue(4, 0, m));
    EXPECT_EQ(pb->GetMtl(4), m);
    // The owner can be set again by hand, here to a plain maker that holds the block.
    pb->SetOwner(&keeper);
    EXPECT_EQ(pb->GetOwner(), &keeper);
}

TEST_F(ParamBlockTest, DescriptorOrderIdsAndTypes) {
    // testBlock declares ten parameters, so indices run from 0 to 9. Index 6 is the "it" table
    // with ID 10, and index 10 lies past the end. Unknown IDs and indices read as -1 rather than
    // failing.
    EXPECT_EQ(pb->NumParams(), 10);
    EXPECT_EQ(pb->IndextoID(6), 10);
    EXPECT_EQ(pb->IndextoID(10), -1);
    EXPECT_EQ(pb->IDtoIndex(20), 8);
    EXPECT_EQ(pb->IDtoIndex(99), -1);
    EXPECT_EQ(pb->GetParameterType(11), TYPE_MTL_TAB);
    EXPECT_EQ(pb->GetParameterType(20), TYPE_PCNT_FRAC);
    EXPECT_EQ(pb->GetParameterType(99), -1);
    owner->DeleteThis();
}

TEST_F(ParamBlockTest, ValuesReadBackAndDefaultsHold) {
    EXPECT_FLOAT_EQ(pb->GetFloat(0), 1.5f);
    EXPECT_EQ(pb->GetInt(1), 4);
    EXPECT_EQ(pb->GetColor(2), Color(0.1f, 0.2f, 0.3f));
    EXPECT_STREQ(pb->GetStr(3), "text");
    EXPECT_FLOAT_EQ(pb->GetFloat(20), 0.25f);

    EXPECT_TRUE(pb->SetValue(0, 0, 2.5f));
    EXPECT_TRUE(pb->SetValue(1, 0, 8));
    EXPECT_TRUE(pb->SetValue(2, 0, Color(1, 0, 0)));
    EXPECT_TRUE(pb->SetValue(3, 0, "other"));
    // The bool at ID 30 has no default and is written with an int value.
    EXPECT_TRUE(pb->SetValue(30, 0, TRUE));
    EXPECT_FLOAT_EQ(pb->GetFloat(0), 2.5f);
    EXPECT_EQ(pb->GetInt(1), 8);
    EXPECT_EQ(pb->GetColor(2), Color(1, 0, 0));
    EXPECT_STREQ(pb->GetStr(3), "other");
    EXPECT_EQ(pb->GetInt(30), 1);

    // Brings every parameter back to its descriptor default, as the reads that follow show. The
    // colour is not checked again here.
    pb->ResetAll(FALSE, TRUE);
    EXPECT_FLOAT_EQ(pb->GetFloat(0), 1.5f);
    EXPECT_EQ(pb->GetInt(1), 4);
    EXPECT_STREQ(pb->GetStr(3), "text");
    owner->DeleteThis();
}

TEST_F(ParamBlockTest, WrongTypeUnknownIdAndBadIndexAreRefused) {
    struct Case {
        const char* what;
        BOOL (*write)(IParamBlock2*);
        const char* diagnostic;
    } cases[] = {
        {"float into int", [](IParamBlock2* b) { return b->SetValue(1, 0, 2.0f); }, "not a float"},
        {"int into float", [](IParamBlock2* b) { return b->SetValue(0, 0, 2); }, "not a int"},
        {"unknown id", [](IParamBlock2* b) { return b->SetValue(99, 0, 2); }, "no parameter 99"},
        {"scalar with index", [](IParamBlock2* b) { return b->SetValue(1, 0, 2, 1); },
         "not a table"},
        {"table index too big", [](IParamBlock2* b) { return b->SetValue(10, 0, 2, 3); },
         "out of range"},
        {"negative table index", [](IParamBlock2* b) { return b->SetValue(10, 0, 2, -1); },
         "out of range"},
        {"map into material",
         [](IParamBlock2* b) { return b->SetValue(5, 0, (Mtl*)Scene::Standard()); },
         "does not fit"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.write(pb)) << c.what;
        EXPECT_TRUE(TookDiagnostic(c.diagnostic)) << c.what;
    }
    // The refused writes left the int at 4 and table element 2 at 9.
    EXPECT_EQ(pb->GetInt(1), 4);
    EXPECT_EQ(pb->GetInt(10, 0, 2), 9);
    owner->DeleteThis();
    // Nothing references the material built for the refused map write, so it is still alive at
    // teardown. The fixture is told to expect exactly one such target.
    ExpectStragglersAtTeardown(1);  // the material that the map parameter refused
}

TEST_F(ParamBlockTest, TablesGrowWithDefaultsAndShrinkLettingObjectsGo) {
    EXPECT_EQ(pb->Count(10), 3);
    // Element 2 of the "it" table becomes 5. Growing the table from 3 to 5 keeps elements 0 to 2,
    // and the new elements 3 and 4 take the default 9.
    pb->SetValue(10, 0, 5, 2);
    pb->SetCount(10, 5);
    EXPECT_EQ(pb->Count(10), 5);
    EXPECT_EQ(pb->GetInt(10, 0, 2), 5);
    EXPECT_EQ(pb->GetInt(10, 0, 4), 9);

    Mtl* a = Scene::Standard("a");
    Mtl* b = Scene::Standard("b");
    pb->SetValue(11, 0, a, 0);
    pb->SetValue(11, 0, b, 1);
    // This shrink happens outside any hold, and the table was b's only holder, so b is deleted at
    // once. a is deleted later, together with the owner.
    pb->SetCount(11, 1);
    EXPECT_EQ(pb->GetMtl(11, 0, 0), a);
    EXPECT_FALSE(StandIn::IsLive(b));
    owner->DeleteThis();
    EXPECT_FALSE(StandIn::IsLive(a));
}

TEST_F(ParamBlockTest, ObjectsInParametersAreTheBlocksReferences) {
    Mtl* m = Scene::Standard("m");
    pb->SetValue(4, 0, m);
    DependentIterator it(m);
    // Setting the material into the parameter makes the block one of its dependents.
    EXPECT_EQ(it.Next(), pb);
    EXPECT_EQ(pb->GetMtl(4), m);

    // Deleting the object (as the user does, within an undo step) empties
    // the parameter.
    theHold.Begin();
    // Because the deletion happens inside a hold, the block's slot is simply cleared and no
    // diagnostic is expected.
    m->DeleteThis();
    theHold.Accept("Delete");
    EXPECT_EQ(pb->GetMtl(4), nullptr);
    owner->DeleteThis();
}

TEST_F(ParamBlockTest, AnimatedParameterReadsAndWritesThroughItsController) {
    pb->SetValue(0, 0, 3.0f);
    KeyedFloat* c = new KeyedFloat;
    // Passing TRUE carries the present value 3.0 into the controller as a key at frame 0.
    ASSERT_TRUE(pb->SetController(0, 0, c, TRUE));
    EXPECT_EQ(pb->GetController(0), c);
    EXPECT_FLOAT_EQ(c->keys[0], 3.0f);  // the present value kept at frame 0

    // Writing at frame 100 adds a controller key there, so frame 50 still reads the key at 0.
    pb->SetValue(0, 100, 7.0f);
    EXPECT_FLOAT_EQ(pb->GetFloat(0, 50), 3.0f);
    EXPECT_FLOAT_EQ(pb->GetFloat(0, 100), 7.0f);

    // An int parameter animated by a float controller reads the nearest integer.
    KeyedFloat* ci = new KeyedFloat;
    ASSERT_TRUE(pb->SetController(1, 0, ci, FALSE));
    ci->keys[0] = 2.6f;
    // 2.6 rounds to 3, and 1e30 is clamped to INT_MAX rather than overflowing.
    EXPECT_EQ(pb->GetInt(1), 3);
    ci->keys[0] = 1e30f;
    EXPECT_EQ(pb->GetInt(1), INT_MAX);

    // Not animatable: refused, and left to the caller.
    KeyedFloat* refused = new KeyedFloat;
    // ID 3 is a string with no P_ANIMATABLE flag, so the call is refused. The controller gains no
    // dependent, and the caller must delete it.
    EXPECT_FALSE(pb->SetController(3, 0, refused, TRUE));
    EXPECT_TRUE(TookDiagnostic("cannot be animated"));
    EXPECT_FALSE(refused->HasDependents());
    refused->DeleteThis();
    owner->DeleteThis();
    // The block was the controller's only holder, so deleting the owner deletes c too.
    EXPECT_FALSE(StandIn::IsLive(c));
}

TEST_F(ParamBlockTest, ValueChangesWhileHoldingAreUndoable) {
    theHold.Begin();
    pb->SetValue(1, 0, 11);
    pb->SetValue(10, 0, 12, 1);
    theHold.Accept("Edit");
    // Both writes made inside the one hold undo together as one step. Reset then discards the
    // recorded steps before the owner goes.
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(pb->GetInt(1), 4);
    EXPECT_EQ(pb->GetInt(10, 0, 1), 9);
    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(pb->GetInt(1), 11);
    EXPECT_EQ(pb->GetInt(10, 0, 1), 12);
    theHold.Reset();
    owner->DeleteThis();
}

// One way each to take a block away from its defaults. change answers the
// object or controller it put in (null for plain values).
struct ResetRow {
    const char* what;
    ReferenceTarget* (*change)(IParamBlock2*);
    // When true and no hold is open, ResetAll deletes the object. Inside a hold the object stays
    // alive until the step is discarded.
    bool objectGoes;  // nothing but the block holds what the row put in
};

const ResetRow resetRows[] = {
    {"a float",
     [](IParamBlock2* b) -> ReferenceTarget* {
         b->SetValue(0, 0, 2.5f);
         return nullptr;
     },
     false},
    {"an int and a bool",
     [](IParamBlock2* b) -> ReferenceTarget* {
         b->SetValue(1, 0, 8);
         b->SetValue(30, 0, TRUE);
         return nullptr;
     },
     false},
    {"a colour and a string",
     [](IParamBlock2* b) -> ReferenceTarget* {
         b->SetValue(2, 0, Color(1, 0, 0));
         b->SetValue(3, 0, "other");
         return nullptr;
     },
     false},
    {"a table grown",
     [](IParamBlock2* b) -> ReferenceTarget* {
         // Writing the new last element makes the values differ as well as the count.
         b->SetCount(10, 5);
         b->SetValue(10, 0, 1, 4);
         return nullptr;
     },
     false},
    {"a table shrunk",
     [](IParamBlock2* b) -> ReferenceTarget* {
         b->SetCount(10, 1);
         return nullptr;
     },
     false},
    {"an object only the block holds",
     [](IParamBlock2* b) -> ReferenceTarget* {
         Mtl* m = Scene::Standard("only here");
         b->SetValue(4, 0, m);
         return m;
     },
     true},
    {"an object a node holds too",
     [](IParamBlock2* b) -> ReferenceTarget* {
         Mtl* m = Scene::Standard("shown");
         // The node also uses m, so a reset that drops the block's reference leaves m alive.
         Scene::Node(m);
         b->SetValue(4, 0, m);
         return m;
     },
     false},
    {"an object beyond a table's first length",
     [](IParamBlock2* b) -> ReferenceTarget* {
         Mtl* m = Scene::Standard("in table");
         // Table 11 is declared with length 2. Growing it to 4 and filling index 3 means the reset
         // must shorten the table and let m go.
         b->SetCount(11, 4);
         b->SetValue(11, 0, m, 3);
         return m;
     },
     true},
    {"a controller",
     [](IParamBlock2* b) -> ReferenceTarget* {
         KeyedFloat* c = new KeyedFloat;
         // The key at frame 0 is written before the controller is set with FALSE, so the parameter
         // reads 3.0 instead of its default 1.5.
         c->keys[0] = 3.0f;
         b->SetController(0, 0, c, FALSE);
         return c;
     },
     true},
};

TEST_F(ParamBlockTest, ResetAllBringsEveryParameterBackAndUndoesAsOne) {
    const std::string fresh = Dump(pb);
    // Each row runs twice, first outside a hold and then inside one. Every pass ends with the
    // block at its defaults, so the next pass starts from the same fresh dump.
    for (const ResetRow& row : resetRows) {
        for (bool holding : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (holding ? ", holding" : ""));
            ReferenceTarget* put = row.change(pb);
            const std::string changed = Dump(pb);
            // Guards against a row that changes nothing, which would make the comparisons after
            // the reset meaningless.
            ASSERT_NE(changed, fresh);

            if (holding) theHold.Begin();
            pb->ResetAll(FALSE, TRUE);
            if (holding) theHold.Accept("Reset");
            EXPECT_EQ(Dump(pb), fresh);
            // While a step may bring it back, what was let go stays.
            if (put) {
                // Outside a hold, an object that only the block held is gone by now. Inside a hold
                // it stays alive so that undo can put it back.
                EXPECT_EQ(StandIn::IsLive(put), holding || !row.objectGoes);
            }
            if (holding) {
                // The whole reset, however many parameters it touched, is recorded as a single
                // undo entry.
                EXPECT_EQ(theHold.UndoStepSize(0), 1);
                ASSERT_TRUE(theHold.Undo());
                EXPECT_EQ(Dump(pb), changed);
                ASSERT_TRUE(theHold.Redo());
                EXPECT_EQ(Dump(pb), fresh);
                // Once the step is discarded, an object that only the block held is deleted.
                theHold.Reset();
                if (put) {
                    EXPECT_EQ(StandIn::IsLive(put), !row.objectGoes);
                }
            }
            // The check returns empty text while every slot and every dependent list agree.
            EXPECT_STREQ(StandIn::CheckReferenceIntegrity().data(), "");
        }
    }
    owner->DeleteThis();
}

TEST_F(ParamBlockTest, NewTableLengthUndoesWithTheObjectsItCutOff) {
    struct Case {
        const char* what;
        int count;
    } cases[] = {{"shrink to one", 1}, {"shrink to none", 0}, {"grow to five", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mtl* a = Scene::Standard("a");
        Mtl* b = Scene::Standard("b");
        pb->SetValue(11, 0, a, 0);
        pb->SetValue(11, 0, b, 1);
        const std::string before = Dump(pb);

        theHold.Begin();
        pb->SetCount(11, c.count);
        theHold.Accept("Count");
        EXPECT_EQ(pb->Count(11), c.count);
        // Inside a hold, the entries a shrink cuts off stay alive so that undo can restore them.
        EXPECT_TRUE(StandIn::IsLive(a));
        EXPECT_TRUE(StandIn::IsLive(b));

        ASSERT_TRUE(theHold.Undo());
        EXPECT_EQ(Dump(pb), before);
        EXPECT_EQ(pb->GetMtl(11, 0, 1), b);
        EXPECT_STREQ(StandIn::CheckReferenceIntegrity().data(), "");
        ASSERT_TRUE(theHold.Redo());
        EXPECT_EQ(pb->Count(11), c.count);
        EXPECT_STREQ(StandIn::CheckReferenceIntegrity().data(), "");

        // Once the step is gone, what the table cut off goes too.
        theHold.Reset();
        // Discarding the step deletes what the new length cut off. With length 1, a at index 0
        // stays and b goes; with length 5, both stay.
        EXPECT_EQ(StandIn::IsLive(a), c.count > 0);
        EXPECT_EQ(StandIn::IsLive(b), c.count > 1);
        // Brings the block back to its defaults before the next case builds its own a and b.
        pb->ResetAll();
    }
    owner->DeleteThis();
}

TEST_F(ParamBlockTest, RecordedReferenceChangeFindsItsParameterAfterATableBeforeItChangedLength) {
    BlockOwner* other = new BlockOwner(tableFirstBlock);
    IParamBlock2* b = other->pb;
    Texmap* map = Scene::Map("map");
    Texmap* inTable = Scene::Map("in table");
    theHold.Begin();
    // The recorded change is taken while the map's reference sits right after a table of length 1.
    b->SetValue(1, 0, map);
    theHold.Accept("Map");

    // Outside any hold the table before the map grows: every slot after it moves.
    b->SetCount(0, 3);
    b->SetValue(0, 0, inTable, 1);
    ASSERT_TRUE(theHold.Undo());
    EXPECT_EQ(b->GetTexmap(1), nullptr);
    EXPECT_EQ(b->GetTexmap(0, 0, 1), inTable);
    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(b->GetTexmap(1), map);
    EXPECT_EQ(b->GetTexmap(0, 0, 1), inTable);

    // An entry cut off behind the record's back: undo says so and touches no other slot.
    theHold.Begin();
    b->SetValue(0, 0, map, 2);
    theHold.Accept("Map in table");
    // Shrinking to 1 removes index 2, which the recorded step refers to. Undo then reports the
    // entry as gone and leaves the dump unchanged.
    b->SetCount(0, 1);
    const std::string before = Dump(b);
    ASSERT_TRUE(theHold.Undo());
    EXPECT_TRUE(TookDiagnostic("is gone"));
    EXPECT_EQ(Dump(b), before);
    theHold.Reset();
    other->DeleteThis();
    owner->DeleteThis();
}

TEST_F(ParamBlockTest, CloneCopiesValuesAndControllersAndSharesNodes) {
    Mtl* m = Scene::Standard("m");
    pb->SetValue(1, 0, 6);
    pb->SetValue(4, 0, m);
    KeyedFloat* c = new KeyedFloat;
    pb->SetController(0, 0, c, FALSE);
    c->keys[0] = 9.0f;

    // The clone of the block also clones the controller and the material it references, as the
    // checks below show.
    DefaultRemapDir remap(FALSE);
    IParamBlock2* copy = static_cast<IParamBlock2*>(remap.CloneRef(pb));
    ASSERT_NE(copy, nullptr);
    BlockOwner other;
    // The copy is handed to a second owner, so it has a holder and an owner. DeleteAllRefs later
    // lets it go.
    other.ReplaceReference(0, copy);
    copy->SetOwner(&other);
    EXPECT_EQ(copy->GetInt(1), 6);
    EXPECT_NE(copy->GetController(0), nullptr);
    EXPECT_NE(copy->GetController(0), c);
    // The cloned controller carries the key 9.0 at frame 0, so the copy reads 9.0 through its own
    // controller.
    EXPECT_FLOAT_EQ(copy->GetFloat(0), 9.0f);
    EXPECT_NE(copy->GetMtl(4), nullptr);
    EXPECT_NE(copy->GetMtl(4), m);
    other.DeleteAllRefs();
    owner->DeleteThis();

    // A node in a parameter is the same node in the copy; a map beside it is copied.
    BlockOwner* withNode = new BlockOwner(tableFirstBlock);
    INode* node = Scene::Node(nullptr);
    Texmap* map = Scene::Map("map");
    withNode->pb->SetValue(2, 0, node);
    withNode->pb->SetValue(0, 0, map, 0);
    DefaultRemapDir nodeRemap(FALSE);
    IParamBlock2* nodeCopy = static_cast<IParamBlock2*>(nodeRemap.CloneRef(withNode->pb));
    ASSERT_NE(nodeCopy, nullptr);
    BlockOwner otherWithNode(tableFirstBlock);
    otherWithNode.ReplaceReference(0, nodeCopy);
    nodeCopy->SetOwner(&otherWithNode);
    // The node is shared, not cloned, while the map in the table is copied.
    EXPECT_EQ(nodeCopy->GetINode(2), node);
    EXPECT_NE(nodeCopy->GetTexmap(0, 0, 0), nullptr);
    EXPECT_NE(nodeCopy->GetTexmap(0, 0, 0), map);
    std::vector<ReferenceMaker*> users;
    DependentIterator it(node);
    while (ReferenceMaker* u = it.Next()) users.push_back(u);
    // Both blocks now reference the node, in the order they took it.
    EXPECT_EQ(users, (std::vector<ReferenceMaker*>{withNode->pb, nodeCopy}));
    otherWithNode.DeleteAllRefs();
    withNode->DeleteThis();
    // The node survives losing its last dependent, because the scene owns its nodes.
    EXPECT_TRUE(StandIn::IsLive(node));
    EXPECT_FALSE(node->HasDependents());
}

}  // namespace
