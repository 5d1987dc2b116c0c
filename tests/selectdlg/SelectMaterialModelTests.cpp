// The selection dialog's item model: gathering from the scene and the
// material editor, the display filter, the lookups and the two sort orders.
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "AnsiText.h"
#include "HostTest.h"
#include "MultiMtl.h"
#include "SceneBuilder.h"
#include "SelectMaterialModel.h"
#include "StdMtl.h"

namespace {

typedef SelectMaterialModel Model;

// A callback whose answers a test sets per material; it notes what it was asked.
class TestCallback : public SelectMaterialDialogCallback {
public:
    // Each Accept hook ignores its context (parent, index, slot, node) and goes to Decide. A test
    // therefore sets one answer per material, whichever way it was reached.
    int AcceptSubMtl(Mtl* parent, Mtl* sub, int index) override {
        (void)parent;
        (void)index;
        return Decide(sub);
    }
    int AcceptMtlEditorMtl(Mtl* mtl, int slot) override {
        (void)slot;
        return Decide(mtl);
    }
    int AcceptNodeMtl(INode* node, Mtl* mtl) override {
        (void)node;
        return Decide(mtl);
    }
    int IsItemShown(Mtl* parent, Mtl* mtl, BitArray& flags) override {
        // Without a shown function, every occurrence the model asks about is shown.
        return shown ? shown(parent, mtl, flags) : 1;
    }

    // Per-material answers; a material with no entry is accepted (SELECT_ACCEPT).
    std::map<Mtl*, int> decisions;
    // Every material Decide was called for, in call order and with repeats kept, so a test can
    // count the questions.
    std::vector<Mtl*> asked;
    std::function<int(Mtl*, Mtl*, BitArray&)> shown;

private:
    // Records the question first, so asked counts materials whose answer came from the default
    // too.
    int Decide(Mtl* m) {
        asked.push_back(m);
        auto d = decisions.find(m);
        return d == decisions.end() ? SELECT_ACCEPT : d->second;
    }
};

// Walks the model the way the dialog's tests read list boxes: one line per
// occurrence in tree order, and one per record in table order.
class ModelView : public Model {
public:
    using Model::displayFlags;
    using Model::FindItem;
    using Model::flatList;
    using Model::Model;
    using Model::sortByType;

    // "<dots for depth> name [S][E]" with S / E for the source bits and "-"
    // for a disabled material.
    std::vector<std::string> Tree() {
        std::vector<std::string> lines;
        // root->Next() walks the tree in pre-order and skips the root itself. A top-level
        // occurrence has Depth 1, so it gets no dots and a sub-material gets one per level below
        // that.
        for (Item* n = root->Next(); n; n = n->Next()) {
            SubtreeItemData* d = n->data;
            std::string line(static_cast<size_t>(n->Depth() - 1), '.');
            line += d->GetMtl()->GetName().data();
            // The source bits come from the occurrence (d->flags), but "-" reads the record
            // through d->owner. All occurrences of one material therefore show the same enabled
            // state.
            if (d->flags[ITEM_IN_SCENE]) line += " S";
            if (d->flags[ITEM_IN_MTL_EDITOR]) line += " E";
            if (!d->owner->flags[ITEM_ENABLED]) line += " -";
            lines.push_back(line);
        }
        return lines;
    }
    std::vector<std::string> Records() {
        std::vector<std::string> names;
        // One name per record in the items array, so a material met in several places is listed
        // once.
        for (int i = 0; i < items.Count(); ++i) names.push_back(items[i]->mtl->GetName().data());
        return names;
    }
    std::vector<std::string> VisibleTree() {
        std::vector<std::string> lines;
        // Only occurrences with ITEM_VISIBLE set are listed; the tests call UpdateVisibility
        // before reading this.
        for (Item* n = root->Next(); n; n = n->Next())
            if (n->data->flags[ITEM_VISIBLE])
                lines.push_back(std::string(static_cast<size_t>(n->Depth() - 1), '.') +
                                n->data->GetMtl()->GetName().data());
        return lines;
    }
    int Occurrences(Mtl* m) {
        int count = 0;
        // Counts tree entries holding m, one per place the material was gathered.
        for (Item* n = root->Next(); n; n = n->Next()) count += n->data->GetMtl() == m ? 1 : 0;
        return count;
    }
};

typedef std::vector<std::string> Lines;

class SelectMaterialModelTest : public HostTest {
protected:
    void TearDown() override {
        // Tests switch the ANSI code page to 932 or 1252. Setting it back to 0 here keeps a value
        // from one test out of the next.
        SetAnsiCodePage(0);
        HostTest::TearDown();
    }
    // A material given to a node of its own, so that the scene owns it.
    template <class T>
    static T* OnNode(T* m) {
        // Scene::Node gives the material a node of its own, which makes it part of the scene's
        // materials.
        Scene::Node(m);
        return m;
    }

    // One callback per test. Until a test sets decisions or shown, it accepts and shows
    // everything.
    TestCallback cb;
};

TEST_F(SelectMaterialModelTest, AMaterialOnManyNodesIsOneOccurrence) {
    StdMtl* a = Scene::Standard("a");
    for (int i = 0; i < 3; ++i) Scene::Node(a);
    ModelView model(&cb);
    model.AddSceneMaterials();
    EXPECT_EQ(model.Tree(), Lines({"a S"}));
    // The three nodes share one material: the first node adds the occurrence and asks, and the
    // other two find it already there.
    EXPECT_EQ(cb.asked.size(), 1u) << "the nodes after the first ask nothing";
}

TEST_F(SelectMaterialModelTest, NodeAndSlotBitsSpreadToTheWholeSubtree) {
    MultiMtl* multi = Scene::Multi(2, "multi");
    MultiMtl* inner = Scene::Multi(1, "inner");
    inner->SetSubMtl(0, Scene::Standard("leaf"));
    multi->SetSubMtl(0, inner);
    multi->SetSubMtl(1, Scene::Standard("side"));
    Scene::Node(multi);
    // The node gives the scene bit and the slot gives the editor bit. After both gathering passes,
    // each level of multi's subtree carries both.
    Scene::Slot(0, multi);
    ModelView model(&cb);
    model.AddSceneMaterials();
    model.AddMtlEditorMaterials();
    // Children are prepended: the last sub-material gathered comes first.
    EXPECT_EQ(model.Tree(), Lines({"multi S E", ".side S E", ".inner S E", "..leaf S E"}));
}

TEST_F(SelectMaterialModelTest, SubMaterialPlacesAndRecords) {
    // The same sub-material twice in one multi is one child; under two parents
    // it is two occurrences of one record; on a node too, it is a third.
    StdMtl* shared = Scene::Standard("shared");
    MultiMtl* one = Scene::Multi(3, "one");
    one->SetSubMtl(0, shared);
    one->SetSubMtl(2, shared);
    MultiMtl* two = Scene::Multi(1, "two");
    two->SetSubMtl(0, shared);
    Scene::Node(one);
    Scene::Node(two);
    Scene::Node(shared);
    ModelView model(&cb);
    model.AddSceneMaterials();
    // Nodes are walked one, two, shared, and each new top-level occurrence goes in front, so the
    // tree reads shared, two, one. shared set at indices 0 and 2 of one still makes a single
    // child.
    EXPECT_EQ(model.Tree(), Lines({"shared S", "two S", ".shared S", "one S", ".shared S"}));
    // Records follow first gathering: one, then its sub-material shared, then two.
    EXPECT_EQ(model.Records(), Lines({"one", "shared", "two"}));
    // The three occurrences are under one, under two, and on shared's own node.
    EXPECT_EQ(model.Occurrences(shared), 3);
}

TEST_F(SelectMaterialModelTest, SlotScanPassesMapsAndEndsAtAnEmptySlot) {
    Scene::Slot(0, Scene::Standard("first"));
    Scene::Slot(1, Scene::Map("map"));
    Scene::Slot(2, Scene::Standard("third"));
    Scene::Slot(4, Scene::Standard("after the gap"));
    ModelView model(&cb);
    model.AddMtlEditorMaterials();
    // Slot 1 holds a map, which is passed over. Slot 3 is empty, so the scan stops there and slot
    // 4 is never read. Newest first, the tree is third, then first.
    EXPECT_EQ(model.Tree(), Lines({"third E", "first E"}));
}

TEST_F(SelectMaterialModelTest, SkipAndHide) {
    MultiMtl* skipped = Scene::Multi(1, "skipped");
    skipped->SetSubMtl(0, Scene::Standard("under skipped"));
    MultiMtl* hidden = Scene::Multi(1, "hidden");
    hidden->SetSubMtl(0, Scene::Standard("under hidden"));
    cb.decisions[skipped] = SELECT_SKIP;
    cb.decisions[hidden] = SELECT_HIDE;
    Scene::Node(skipped);
    Scene::Node(hidden);
    ModelView model(&cb);
    model.AddSceneMaterials();
    // SELECT_SKIP leaves out the material and its sub-materials. SELECT_HIDE keeps the material as
    // disabled ("-") and still gathers its sub-materials, which stay enabled.
    EXPECT_EQ(model.Tree(), Lines({"hidden S -", ".under hidden S"}));
    EXPECT_FALSE(model.HasMaterial(skipped));

    model.UpdateVisibility();
    EXPECT_EQ(model.VisibleTree(), Lines({".under hidden"}))
        << "a hidden parent's sub-materials are shown, indented as before";
}

TEST_F(SelectMaterialModelTest, TheLatestOccurrenceDecidesEnabled) {
    // Hidden at top level, accepted as a sub-material gathered later: the
    // record is enabled, and both occurrences are shown.
    StdMtl* m = Scene::Standard("m");
    MultiMtl* multi = Scene::Multi(1, "multi");
    multi->SetSubMtl(0, m);
    cb.decisions[m] = SELECT_HIDE;
    Scene::Node(m);
    ModelView model(&cb);
    model.AddSceneMaterials();
    // The answer changes between two gathering passes. The second pass meets m again as multi's
    // sub-material and accepts it, and that later answer enables m's record.
    cb.decisions[m] = SELECT_ACCEPT;
    Scene::Node(multi);
    model.AddSceneMaterials();
    model.UpdateVisibility();
    EXPECT_EQ(model.VisibleTree(), Lines({"multi", ".m", "m"}));
}

TEST_F(SelectMaterialModelTest, ADisabledOccurrenceIsNeverVisible) {
    StdMtl* off = Scene::Standard("off");
    cb.decisions[off] = SELECT_HIDE;
    Scene::Node(off);
    Scene::Node(Scene::Standard("on"));
    int asked = 0;
    // Returns 1 on the first call, a nonzero answer that shows the item. asked then counts the
    // calls.
    cb.shown = [&](Mtl*, Mtl*, BitArray&) { return ++asked; };
    ModelView model(&cb);
    model.AddSceneMaterials();
    model.UpdateVisibility();
    EXPECT_EQ(model.VisibleTree(), Lines({"on"}));
    EXPECT_EQ(asked, 1) << "the callback is not asked about a disabled material";
}

TEST_F(SelectMaterialModelTest, VisibilityAsksWithTheParentAndTheDisplayFlags) {
    MultiMtl* multi = Scene::Multi(1, "multi");
    StdMtl* sub = Scene::Standard("sub");
    multi->SetSubMtl(0, sub);
    Scene::Node(multi);
    ModelView model(&cb);
    model.AddSceneMaterials();
    // Only bit 2 is set, and the callback checks that this exact set reaches it.
    model.displayFlags.ClearAll();
    model.displayFlags.Set(2);
    std::vector<std::pair<Mtl*, Mtl*>> asked;
    cb.shown = [&](Mtl* parent, Mtl* m, BitArray& flags) {
        asked.push_back({parent, m});
        EXPECT_TRUE(flags[2] && !flags[0]);
        // Inside the pass the lookup answers for the occurrence in hand.
        EXPECT_TRUE(model.IsInScene(parent, m));
        // The top-level multi is refused and its sub-material accepted. The child is still shown
        // at its indent while the parent is hidden.
        return parent ? 1 : 0;
    };
    model.UpdateVisibility();
    // The parent comes before its child, and the child is asked with the parent it sits under.
    EXPECT_EQ(asked, (std::vector<std::pair<Mtl*, Mtl*>>{{nullptr, multi}, {multi, sub}}));
    EXPECT_EQ(model.VisibleTree(), Lines({".sub"}));
}

TEST_F(SelectMaterialModelTest, LookupsByParentAndMaterial) {
    MultiMtl* multi = Scene::Multi(1, "multi");
    StdMtl* sub = Scene::Standard("sub");
    multi->SetSubMtl(0, sub);
    Scene::Node(multi);
    Scene::Slot(0, sub);
    ModelView model(&cb);
    model.AddSceneMaterials();
    model.AddMtlEditorMaterials();
    // clang-format off
    struct Row { const char* name; Mtl* parent; Mtl* mtl; bool scene; bool editor; } rows[] = {
        {"sub under multi",                       multi,   sub,   true,  false},
        {"no such place",                         sub,     multi, false, false},
        // Top-level occurrences are found only for the one being evaluated.
        {"sub at top level, outside a pass",      nullptr, sub,   false, false},
        {"multi at top level, outside a pass",    nullptr, multi, false, false},
    };
    // clang-format on
    for (const Row& r : rows) {
        EXPECT_EQ(model.IsInScene(r.parent, r.mtl), r.scene) << r.name;
        EXPECT_EQ(model.IsInMtlEditor(r.parent, r.mtl), r.editor) << r.name;
    }
    std::vector<std::string> topLevel;
    // Only during UpdateVisibility do top-level lookups answer. sub comes from its slot (E) and
    // multi from its node (S).
    cb.shown = [&](Mtl* parent, Mtl* m, BitArray&) {
        if (!parent)
            topLevel.push_back(std::string(m->GetName().data()) +
                               (model.IsInScene(nullptr, m) ? " S" : "") +
                               (model.IsInMtlEditor(nullptr, m) ? " E" : ""));
        return 1;
    };
    model.UpdateVisibility();
    // Editor materials were gathered after the scene ones and sit in front of them, so sub is
    // asked about first.
    EXPECT_EQ(topLevel, Lines({"sub E", "multi S"}));
}

TEST_F(SelectMaterialModelTest, AddMaterialIsAnEnabledTopLevelOccurrenceFromNowhere) {
    MultiMtl* multi = OnNode(Scene::Multi(1, "loose"));
    multi->SetSubMtl(0, Scene::Standard("sub"));
    ModelView model(&cb);
    EXPECT_FALSE(model.HasMaterial(multi));
    // AddMaterial asks the callback nothing and sets no source bit. It adds only the material
    // itself: the tree shows "loose" without its sub-material.
    model.AddMaterial(multi);
    EXPECT_TRUE(model.HasMaterial(multi));
    EXPECT_EQ(model.Tree(), Lines({"loose"}));
    EXPECT_TRUE(cb.asked.empty());
}

TEST_F(SelectMaterialModelTest, NestedNodesAreWalkedParentsFirst) {
    INode* top = Scene::Node(Scene::Standard("top"));
    INode* child = Scene::Node(Scene::Standard("child"), top);
    Scene::Node(Scene::Standard("grandchild"), child);
    Scene::Node(Scene::Standard("second"));
    ModelView model(&cb);
    model.AddSceneMaterials();
    // Records follow the node walk, with each node before its children and the nested nodes before
    // the next top-level node.
    EXPECT_EQ(model.Records(), Lines({"top", "child", "grandchild", "second"}));
}

// Sorting.

std::vector<std::string> SortedNames(std::vector<Mtl*> mtls, int byType) {
    // Each call uses a fresh callback and model, and adds the materials with AddMaterial. flatList
    // = 1 makes SortItems order the record table, which Records reads.
    TestCallback cb;
    ModelView model(&cb);
    for (Mtl* m : mtls) model.AddMaterial(m);
    model.sortByType = byType;
    model.flatList = 1;
    model.SortItems();
    return model.Records();
}

TEST_F(SelectMaterialModelTest, AlphabeticalIsByteOrderCaseSensitive) {
    std::vector<Mtl*> mtls = {
        OnNode(Scene::Standard("apple")), OnNode(Scene::Standard("Material #2")),
        OnNode(Scene::Standard("Zinc")), OnNode(Scene::Standard("Material #10")),
        OnNode(Scene::Standard("Mat"))};
    // Comparison is by byte value. Capitals come before lower case, so "Zinc" precedes "apple".
    // "#10" precedes "#2" because '1' < '2', and "Mat" precedes "Material" as its prefix.
    EXPECT_EQ(SortedNames(mtls, 0), Lines({"Mat", "Material #10", "Material #2", "Zinc", "apple"}));
}

TEST_F(SelectMaterialModelTest, ByTypeGroupsClassesThenNames) {
    std::vector<Mtl*> mtls = {OnNode(Scene::Standard("b")), OnNode(Scene::Multi(0, "a")),
                              OnNode(Scene::Vrn2("c")), OnNode(Scene::Standard("a")),
                              OnNode(Scene::Multi(0, "c"))};
    // Classes "Multi/Sub-Object" < "Standard" < "Varnel 2 Material".
    EXPECT_EQ(SortedNames(mtls, 1), Lines({"a", "c", "a", "b", "c"}));
    // By name, the two "a" and the two "c" still differ in full name, which puts the Multi ones
    // before the Standard ones.
    EXPECT_EQ(SortedNames(mtls, 0), Lines({"a", "a", "b", "c", "c"}));
}

TEST_F(SelectMaterialModelTest, ComparisonsTakePointersToRecords) {
    Model::ListItemData zinc(OnNode(Scene::Standard("Zinc")));
    Model::ListItemData apple(OnNode(Scene::Standard("apple")));
    Model::ListItemData multi(OnNode(Scene::Multi(0, "apple")));
    Model::ListItemData* z = &zinc;
    Model::ListItemData* a = &apple;
    Model::ListItemData* m = &multi;
    // The comparators take the address of each record pointer, as for an array of ListItemData
    // pointers.
    EXPECT_LT(Model::CompareByName(&z, &a), 0);
    EXPECT_GT(Model::CompareByName(&a, &z), 0);
    EXPECT_EQ(Model::CompareByName(&z, &z), 0);
    EXPECT_LT(Model::CompareByType(&m, &z), 0) << "Multi/Sub-Object before Standard";
    EXPECT_LT(Model::CompareByName(&m, &a), 0) << "same name: the full name tells the class";
}

TEST_F(SelectMaterialModelTest, AnsiTextComparison) {
    // "\x82\xA0" is one Japanese character in code page 932 and two Western
    // ones in 1252; "\xB1" is a single byte in both.
    // clang-format off
    struct Row { unsigned cp; const char* a; const char* b; int sign; } rows[] = {
        {1252, "Zinc",         "apple",       -1},
        {1252, "Material #10", "Material #2", -1},
        {1252, "abc",          "abcd",        -1},
        {1252, "",             "a",           -1},
        {1252, "same",         "same",         0},
        {1252, "\xE9",         "z",            1},
        {1252, "\x82\xA0",     "\xB1",        -1},
        {932,  "\x82\xA0",     "\xB1",         1},
        {932,  "\x82\xA0",     "\x82\xA1",    -1},
        {932,  "a\x82\xA0",    "a\x82\xA0",    0},
        {932,  "\x82",         "\x82\xA0",    -1},
    };
    // clang-format on
    for (const Row& r : rows) {
        SetAnsiCodePage(r.cp);
        int c = CompareAnsiText(r.a, r.b);
        // (c > 0) − (c < 0) reduces any magnitude to −1, 0 or 1, so only the direction is
        // compared.
        EXPECT_EQ((c > 0) - (c < 0), r.sign) << r.cp << ": \"" << r.a << "\" vs \"" << r.b << "\"";
        int back = CompareAnsiText(r.b, r.a);
        // Swapping the arguments must flip the sign, and an equal pair must stay 0.
        EXPECT_EQ((back > 0) - (back < 0), -r.sign) << r.cp << ": reversed";
        // Comparing AnsiSortKey strings with std::string::compare must order each pair as
        // CompareAnsiText does.
        int keys = AnsiSortKey(r.a).compare(AnsiSortKey(r.b));
        EXPECT_EQ((keys > 0) - (keys < 0), r.sign) << r.cp << ": sort keys";
    }
}

TEST_F(SelectMaterialModelTest, ADoubleByteNameSortsAsOneCharacter) {
    std::vector<Mtl*> mtls = {OnNode(Scene::Standard("\x82\xA0")), OnNode(Scene::Standard("\xB1"))};
    SetAnsiCodePage(932);
    // The same two names sort in opposite orders under 932 and 1252, matching the comparison
    // table's rows for this pair.
    EXPECT_EQ(SortedNames(mtls, 0), Lines({"\xB1", "\x82\xA0"}));
    SetAnsiCodePage(1252);
    EXPECT_EQ(SortedNames(mtls, 0), Lines({"\x82\xA0", "\xB1"}));
}

// The exchange sort the subtree display has always used: whenever the keys
// differ, the tree sort must give its order.
std::vector<std::string> ExchangeSorted(std::vector<std::string> v) {
    // For each position i, any later element that compares greater-than is swapped in. v[i] ends
    // as the least of the rest, which gives a quadratic sort driven only by CompareAnsiText.
    for (size_t i = 0; i + 1 < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (CompareAnsiText(v[i].c_str(), v[j].c_str()) > 0) std::swap(v[i], v[j]);
    return v;
}

TEST_F(SelectMaterialModelTest, SubtreeSortOrdersEveryLevelLikeTheExchangeSort) {
    // A fixed seed gives the same names on every run.
    std::mt19937 random(7);
    MultiMtl* multi = Scene::Multi(40, "multi");
    std::vector<std::string> subNames, topNames = {"multi"};
    for (int i = 0; i < 40; ++i) {
        // The "_i" suffix makes each sub-material name unique, so the expected order is fully
        // determined.
        std::string name = "m" + std::to_string(random() % 100000) + "_" + std::to_string(i);
        subNames.push_back(name);
        multi->SetSubMtl(i, Scene::Standard(name.c_str()));
    }
    Scene::Node(multi);
    for (int i = 0; i < 30; ++i) {
        // 50 values from 'A' reach past 'Z' into punctuation and lower case, so byte order among
        // mixed characters is exercised.
        std::string name =
            std::string(1, static_cast<char>('A' + random() % 50)) + std::to_string(i);
        topNames.push_back(name);
        Scene::Node(Scene::Standard(name.c_str()));
    }
    ModelView model(&cb);
    model.AddSceneMaterials();
    // flatList = 0 makes SortItems sort the tree, each level among its own siblings.
    model.flatList = 0;
    model.SortItems();

    // The expected order is built from full names, "name  ( class )", since that is what the tree
    // sort compares.
    auto fullNames = [](const std::vector<std::string>& names) {
        std::vector<std::string> full;
        for (const std::string& n : names)
            full.push_back(n + (n == "multi" ? "  ( Multi/Sub-Object )" : "  ( Standard )"));
        return full;
    };
    std::vector<std::string> expected;
    for (const std::string& top : ExchangeSorted(fullNames(topNames))) {
        expected.push_back(top);
        // multi's children follow it directly, sorted among themselves and one dot deeper.
        if (top.rfind("multi  (", 0) == 0)
            for (const std::string& sub : ExchangeSorted(fullNames(subNames)))
                expected.push_back("." + sub);
    }
    std::vector<std::string> got;
    for (Model::Item* n = model.Root()->Next(); n; n = n->Next())
        got.push_back(std::string(static_cast<size_t>(n->Depth() - 1), '.') +
                      n->data->GetMtl()->GetFullName().data());
    EXPECT_EQ(got, expected);
}

TEST_F(SelectMaterialModelTest, EqualKeysKeepTheirEarlierOrder) {
    // Three materials of one name: after a sort they stay in gathering order
    // (the tree holds them newest first).
    std::vector<Mtl*> same = {OnNode(Scene::Standard("same")), OnNode(Scene::Standard("same")),
                              OnNode(Scene::Standard("same"))};
    ModelView model(&cb);
    for (Mtl* m : same) model.AddMaterial(m);
    // "a" is added last, so it is first in the newest-first tree. It also sorts before "same".
    model.AddMaterial(OnNode(Scene::Standard("a")));
    model.flatList = 0;
    model.SortItems();
    std::vector<Mtl*> got;
    for (Model::Item* n = model.Root()->Next(); n; n = n->Next()) got.push_back(n->data->GetMtl());
    // After the tree sort, the equal "same" entries keep their newest-first tree order.
    EXPECT_EQ(got, (std::vector<Mtl*>{got[0], same[2], same[1], same[0]}));
    // The table holds the gathering order same0, same1, same2, a. Sorted flat, it becomes a,
    // same0, same1, same2, so index 1 is same[0] and index 3 is same[2].
    model.flatList = 1;
    model.SortItems();
    EXPECT_EQ(model.Items()[1]->mtl, same[0]);
    EXPECT_EQ(model.Items()[3]->mtl, same[2]);
}

// The tree itself.

typedef SubtreeItem<int> Node;

std::vector<int> PreOrder(Node& root) {
    std::vector<int> seen;
    // Collects data in Next() order, starting after the root.
    for (Node* n = root.Next(); n; n = n->Next()) seen.push_back(n->data);
    return seen;
}

TEST(SubtreeItemTest, LinkingWalkingAndDepth) {
    Node root;
    Node* a = root.AddChild(new Node(1));
    Node* b = root.AddChild(new Node(2));
    Node* c = a->AddChild(new Node(3));
    Node* d = c->AddChild(new Node(4));
    b->InsertAfter(new Node(5));
    // AddChild puts the new child first, so 2 precedes 1. InsertAfter places 5 right after 2, and
    // 1's subtree 3, 4 follows.
    EXPECT_EQ(PreOrder(root), (std::vector<int>{2, 5, 1, 3, 4}));
    // NumChildren counts direct children only: 2, 5 and 1.
    EXPECT_EQ(root.NumChildren(), 3);
    EXPECT_EQ(root.Depth(), 0);
    EXPECT_EQ(b->Depth(), 1);
    EXPECT_EQ(d->Depth(), 3);
    EXPECT_EQ(d->Next(), nullptr);
    // c's subtree is the last part of the tree, so nothing lies outside it further on.
    EXPECT_EQ(c->NextOutside(), nullptr);

    // Unlink detaches b and returns it for delete. 5 then becomes the first child, and its prev
    // must be cleared.
    delete b->Unlink();
    EXPECT_EQ(PreOrder(root), (std::vector<int>{5, 1, 3, 4}));
    Node* five = root.firstChild;
    EXPECT_EQ(five->prev, nullptr);
    delete five->Unlink();
    EXPECT_EQ(root.firstChild, a);
    EXPECT_EQ(a->prev, nullptr);

    // DeleteChildren frees what is left and empties the root.
    root.DeleteChildren();
    EXPECT_EQ(root.firstChild, nullptr);
}

TEST(SubtreeItemTest, SortReordersEveryLevel) {
    Node root;
    Node* top[3];
    for (int i = 0; i < 3; ++i) top[i] = root.AddChild(new Node(10 * (i + 1)));
    // Added 3, 1, 2, so 10's children start as 12, 11, 13.
    for (int k : {3, 1, 2}) top[0]->AddChild(new Node(10 + k));
    // The comparator x − y sorts ascending, both among 10, 20, 30 and among 10's children.
    root.Sort([](int x, int y) { return x - y; });
    EXPECT_EQ(PreOrder(root), (std::vector<int>{10, 11, 12, 13, 20, 30}));
    // The sort must leave each node's next->prev pointing back at it.
    for (Node* n = root.Next(); n; n = n->Next()) {
        if (n->next) {
            EXPECT_EQ(n->next->prev, n);
        }
    }
    root.DeleteChildren();
}

}  // namespace
