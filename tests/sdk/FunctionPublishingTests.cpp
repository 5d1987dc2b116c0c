// Function-publishing parameters own the tables they are handed.
#include "HostTest.h"

namespace {

class FunctionPublishingTest : public HostTest {};

// The interface is published under its ID for as long as the object exists. Function 0 echoes its
// single string parameter back as the result.
class EchoInterface : public FPStaticInterface {
public:
    explicit EchoInterface(Interface_ID id) : FPStaticInterface(id) {}
    FPStatus Invoke(FunctionID fid, FPValue& result, FPParams* p) override {
        // Any other function ID is refused before the parameters are looked at.
        if (fid != 0) return FPS_NO_SUCH_FUNCTION;
        // A parameter list that does not match is reported by FPParamsMatch under the name "echo",
        // and the call fails.
        if (!FPParamsMatch(p, "echo", {TYPE_STRING})) return FPS_FAIL;
        // The result then holds text, which the caller gives back with Free.
        result.LoadText(p->params[0].s);
        return FPS_OK;
    }
};

// GetCOREInterface finds a static interface only between its construction and its destruction.
TEST_F(FunctionPublishingTest, StaticInterfaceIsFoundWhileItExists) {
    const Interface_ID id(0x123, 0x456);
    EXPECT_EQ(GetCOREInterface(id), nullptr);
    {
        EchoInterface echo(id);
        FPInterface* found = GetCOREInterface(id);
        ASSERT_EQ(found, &echo);
        FPParams p(1, TYPE_STRING, "hello");
        FPValue result;
        ASSERT_EQ(found->Invoke(0, result, &p), FPS_OK);
        EXPECT_STREQ(result.s, "hello");
        // Free gives back the text the result took. Without it the native build's sanitizers would
        // report a leak, as the later tests note.
        result.Free();
        EXPECT_EQ(found->Invoke(1, result, &p), FPS_NO_SUCH_FUNCTION);

        // A second object with an ID that is already published is reported.
        EchoInterface twin(id);
        EXPECT_TRUE(TookDiagnostic("is published already"));
    }
    // Once both objects are gone, nothing is published under the ID.
    EXPECT_EQ(GetCOREInterface(id), nullptr);
}

TEST_F(FunctionPublishingTest, ParametersAreReadAsTheyWereGiven) {
    // The table is on the heap because the parameter object takes it over and frees it.
    Tab<ReferenceTarget*>* table = new Tab<ReferenceTarget*>;
    // The count comes first, then one type and value per parameter. The 0.5 passed as a double is
    // read back as a float.
    FPParams p(3, TYPE_INT, 7, TYPE_FLOAT, 0.5, TYPE_REFTARG_TAB_BR, table);
    ASSERT_EQ(p.params.Count(), 3);
    EXPECT_EQ(p.params[0].type, TYPE_INT);
    EXPECT_EQ(p.params[0].i, 7);
    EXPECT_FLOAT_EQ(p.params[1].f, 0.5f);
    EXPECT_EQ(p.params[2].type, TYPE_REFTARG_TAB_BR);
    EXPECT_EQ(p.params[2].r_tab, table);
    // Not detached: the parameter object frees the table (the sanitizers of the
    // native build would report a leak otherwise).
}

// Detach nulls the parameter's table pointers, so the destructor frees nothing the caller owns.
// Here the table is on the stack.
TEST_F(FunctionPublishingTest, DetachLeavesTheTableToTheCaller) {
    Tab<ReferenceTarget*> table;
    ReferenceTarget* none = nullptr;
    // One null entry gives the table a count of 1, which shows afterwards that it was left intact.
    table.Append(1, &none);
    {
        FPParams p(1, TYPE_REFTARG_TAB_BR, &table);
        // Detach must come before p is destroyed, or the destructor would free a table it does not
        // own.
        p.Detach();
        EXPECT_EQ(p.params[0].r_tab, nullptr);
    }
    // Still the caller's, intact.
    EXPECT_EQ(table.Count(), 1);
}

// An unsupported type is reported, and its slot is marked with type -1 rather than read.
TEST_F(FunctionPublishingTest, UnsupportedParameterTypeIsReported) {
    FPParams p(1, TYPE_POINT3, nullptr);
    EXPECT_TRUE(TookDiagnostic("not supported"));
    EXPECT_EQ(p.params[0].type, -1);
}

TEST_F(FunctionPublishingTest, TextsAreCopiedAndTablesTakenOver) {
    // A writable buffer, so that changing it afterwards shows the parameter kept its own copy.
    char text[] = "highlightAdd";
    auto* mtls = new Tab<Mtl*>;
    auto* texts = new Tab<const char*>;
    // FPNewString allocates the text so that the parameter object can free it along with the table
    // that holds it.
    const char* owned = FPNewString("line");
    texts->Append(1, &owned);
    FPParams p(4, TYPE_STRING, text, TYPE_BOOL, 1, TYPE_MTL_TAB, mtls, TYPE_STRING_TAB, texts);
    ASSERT_EQ(p.params.Count(), 4);
    EXPECT_NE(p.params[0].s, text) << "a copy";
    text[0] = 'H';
    EXPECT_STREQ(p.params[0].s, "highlightAdd");
    EXPECT_EQ(p.params[1].type, TYPE_BOOL);
    EXPECT_EQ(p.params[1].i, 1);
    EXPECT_EQ(p.params[2].mtl_tab, mtls);
    EXPECT_EQ(p.params[3].s_tab, texts);
    // Destroying p frees the copy, both tables and the table's text (the
    // sanitizers of the native build would report a leak otherwise).
}

// Detach gives the tables back to the caller but keeps the string copy, which p still frees.
TEST_F(FunctionPublishingTest, DetachKeepsTheTextsCopy) {
    Tab<Mtl*> mtls;
    {
        FPParams p(2, TYPE_STRING, "name", TYPE_MTL_TAB, &mtls);
        p.Detach();
        EXPECT_EQ(p.params[1].mtl_tab, nullptr);
        EXPECT_STREQ(p.params[0].s, "name");
    }
    EXPECT_EQ(mtls.Count(), 0);
}

// Free gives back what the result owns and then marks it as an int with a null pointer, so a
// second Free does nothing. A null text or a null table leaves nothing to give back.
TEST_F(FunctionPublishingTest, FreeGivesBackWhatAResultOwns) {
    struct Row {
        const char* what;
        void (*load)(FPValue&);
    } rows[] = {
        {"text", [](FPValue& v) { v.LoadText("result"); }},
        {"null text", [](FPValue& v) { v.LoadText(nullptr); }},
        {"materials", [](FPValue& v) { v.LoadMtlTab(new Tab<Mtl*>); }},
        {"texts",
         [](FPValue& v) {
             auto* t = new Tab<const char*>;
             const char* a = FPNewString("a");
             t->Append(1, &a);
             v.LoadStringTab(t);
         }},
        {"no table", [](FPValue& v) { v.LoadStringTab(nullptr); }},
    };
    for (const Row& row : rows) {
        FPValue v;
        row.load(v);
        v.Free();
        EXPECT_EQ(v.type, TYPE_INT) << row.what;
        EXPECT_EQ(v.ptr, nullptr) << row.what;
        v.Free();  // nothing left to free
    }
    // A bool owns nothing, so Free leaves both its type and its value as they were.
    FPValue b;
    b.LoadBool(true);
    b.Free();
    EXPECT_EQ(b.type, TYPE_BOOL) << "plain values are left alone";
    EXPECT_EQ(b.i, 1);
}

TEST_F(FunctionPublishingTest, ParameterTypesAreCheckedByNumberAndType) {
    // FPParamsMatch checks the count first and then each type in turn. A null parameter list
    // counts as zero parameters.
    FPParams two(2, TYPE_STRING, "x", TYPE_BOOL, 0);
    struct Row {
        const char* what;
        const FPParams* p;
        std::initializer_list<ParamType2> types;
        const char* diagnostic;  // null: a match
    } rows[] = {
        {"match", &two, {TYPE_STRING, TYPE_BOOL}, nullptr},
        {"none for none", nullptr, {}, nullptr},
        {"missing", nullptr, {TYPE_MTL}, "f: 0 parameters given, 1 expected"},
        {"too many", &two, {TYPE_STRING}, "f: 2 parameters given, 1 expected"},
        {"wrong type", &two, {TYPE_STRING, TYPE_INT}, "f: parameter 2 is of type 4, 1 expected"},
    };
    // A mismatch returns false and reports the function name. A wrong type is reported with its
    // 1-based position, then the given type number, then the expected one.
    for (const Row& row : rows) {
        EXPECT_EQ(FPParamsMatch(row.p, "f", row.types), row.diagnostic == nullptr) << row.what;
        if (row.diagnostic) {
            EXPECT_TRUE(TookDiagnostic(row.diagnostic)) << row.what;
        }
    }
}

}  // namespace
