// The class directory, the core interface's scene and material editor.
#include <string>
#include <vector>

#include "HostTest.h"
#include "MultiMtl.h"
#include "OutsideClassDesc.h"
#include "OutsideClasses.h"
#include "SceneBuilder.h"
#include "StdMtl.h"

namespace {

// Only the host's own materials are registered. The Varnel 3 classes stay unknown until a test
// registers them.
class ClassDirectoryTest : public HostTest {
protected:
    void RegisterClasses() override { RegisterHostMaterials(); }
};

// CreateInstance needs both the super class and the class ID to match a registered descriptor.
// Either one alone gives null.
TEST_F(ClassDirectoryTest, CreatesRegisteredClassesOnlyAndByBothIds) {
    Animatable* made = ip->CreateInstance(MATERIAL_CLASS_ID, Class_ID(2, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ClassID(), Class_ID(2, 0));
    // The caller owns the object it was given and must delete it.
    made->DeleteThis();

    // The Varnel 3 plug-in is not loaded in this host.
    EXPECT_EQ(ip->CreateInstance(MATERIAL_CLASS_ID, Class_ID(0x20101757, 0x081454de)), nullptr);
    // Right class ID, wrong super class.
    EXPECT_EQ(ip->CreateInstance(TEXMAP_CLASS_ID, Class_ID(2, 0)), nullptr);
}

TEST_F(ClassDirectoryTest, ADescriptorThatMakesAnotherClassIsCaught) {
    // The descriptor is registered under one class ID, but the object it creates is a StdMtl. That
    // object does not report the requested ID.
    OutsideClassDesc<StdMtl> liar("Liar", MATERIAL_CLASS_ID, Class_ID(0x1234, 0x5678));
    StandIn::RegisterClassDesc(&liar);
    // The directory compares the made object's ClassID with the one asked for, refuses the
    // mismatch and reports it.
    EXPECT_EQ(ip->CreateInstance(MATERIAL_CLASS_ID, Class_ID(0x1234, 0x5678)), nullptr);
    EXPECT_TRUE(TookDiagnostic("made an object of another class"));
    // The descriptor lives on the stack, so it is unregistered before it goes out of scope.
    StandIn::UnregisterClassDesc(&liar);
}

TEST_F(ClassDirectoryTest, AModuleRegistersEveryClassItsEntryPointsList) {
    // The Varnel 3 stand-ins register as one module: after it every class
    // listed by its entry points can be made, and nothing else was added.
    const int before = StandIn::NumClassDescs();
    // The module adds ten descriptors. The rows below try only three of them, one per super class.
    RegisterVarnel3Classes();
    EXPECT_EQ(StandIn::NumClassDescs(), before + 10);
    struct Row {
        SClass_ID superClass;
        Class_ID id;
    } rows[] = {
        {MATERIAL_CLASS_ID, Class_ID(0x20101757, 0x081454de)},       // material
        {REF_TARGET_CLASS_ID, Class_ID(0x20101757, 0x08140210)},     // zone
        {RENDER_EFFECT_CLASS_ID, Class_ID(0x20101757, 0x0814032e)},  // line effect
    };
    // Each class must be creatable under its own super class. The part numbers of the ID are
    // printed when creation fails.
    for (const Row& row : rows) {
        Animatable* made = ip->CreateInstance(row.superClass, row.id);
        ASSERT_NE(made, nullptr) << row.id.PartA() << "," << row.id.PartB();
        made->DeleteThis();
    }

    // A module loaded twice adds nothing: the host sees the same descriptors.
    RegisterVarnel3Classes();
    // The second registration found the same descriptors, so the count is unchanged.
    EXPECT_EQ(StandIn::NumClassDescs(), before + 10);
}

TEST_F(ClassDirectoryTest, TimeIsTheHostsUntilSet) {
    // A fresh fixture starts at time 0. SetTime is read back unchanged by GetTime.
    EXPECT_EQ(ip->GetTime(), 0);
    ip->SetTime(4800);
    EXPECT_EQ(ip->GetTime(), 4800);
}

// Scene::Node with no parent attaches the node under the root. Given a parent, it attaches the
// node under that parent.
TEST_F(ClassDirectoryTest, SceneIsATreeUnderTheRootNode) {
    INode* root = ip->GetRootNode();
    INode* a = Scene::Node(Scene::Standard("a"));
    INode* child = Scene::Node(nullptr, a);
    EXPECT_EQ(root->NumberOfChildren(), 1);
    EXPECT_EQ(root->GetChildNode(0), a);
    EXPECT_EQ(a->GetChildNode(0), child);
    EXPECT_EQ(child->GetParentNode(), a);

    // A node cannot become its own child. The tree is unchanged, so the root's count of 2 below is
    // a plus the moved child.
    a->AttachChild(a);
    // AttachChild moves a node. child leaves a, which is left with no children, and joins the
    // root.
    root->AttachChild(child);
    EXPECT_EQ(root->NumberOfChildren(), 2);
    EXPECT_EQ(a->NumberOfChildren(), 0);
    // Attaching the root below one of its own descendants would make a cycle. It is refused and
    // reported.
    child->AttachChild(root);
    EXPECT_TRUE(TookDiagnostic("own descendant"));
}

TEST_F(ClassDirectoryTest, EditorSlotsReferenceTheirMaterials) {
    Mtl* m = Scene::Standard("m");
    EXPECT_EQ(ip->GetMtlSlot(3), nullptr);
    Scene::Slot(3, m);
    EXPECT_EQ(ip->GetMtlSlot(3), m);
    // Putting m in a slot adds a dependent that is neither a material nor a node: the editor's own
    // reference maker.
    DependentIterator it(m);
    ReferenceMaker* editor = it.Next();
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor->SuperClassID(), MATERIAL_CLASS_ID);
    EXPECT_NE(editor->SuperClassID(), BASENODE_CLASS_ID);

    // Replacing it in the slot lets it go.
    Scene::Slot(3, Scene::Standard("other"));
    // The slot held the only reference to m, so replacing it deleted m.
    EXPECT_FALSE(StandIn::IsLive(m));
    // Slot 24 is out of range. It reads null and is reported.
    EXPECT_EQ(ip->GetMtlSlot(24), nullptr);
    EXPECT_TRUE(TookDiagnostic("no such slot"));
}

// Four targets are live: the node, its material, the editor's material and the unowned one. Reset
// deletes them all and returns 1, the count of roots nothing owned.
TEST_F(ClassDirectoryTest, ResetDeletesTheSceneAndCountsStragglers) {
    Scene::Node(Scene::Standard("in scene"));
    Scene::Slot(0, Scene::Standard("in editor"));
    Scene::Standard("owned by nothing");
    EXPECT_EQ(StandIn::LiveTargetCount(), 4);
    EXPECT_EQ(StandIn::ResetHost(), 1);
    EXPECT_EQ(StandIn::LiveTargetCount(), 0);
}

// A plain maker outside the host's view, like a plug-in's own holder.
class PlainHolder : public ReferenceMaker {
public:
    // The maker has one reference slot. The host sees it only through the reference calls, not as
    // a node or a slot, so its target counts as unowned at reset.
    int NumRefs() override { return 1; }
    RefTargetHandle GetReference(int i) override { return i == 0 ? held : nullptr; }
    void SetReference(int i, RefTargetHandle t) override {
        if (i == 0) held = t;
    }
    RefTargetHandle held = nullptr;
};

TEST_F(ClassDirectoryTest, ResetCountsAndNamesOnlyTheRootsOfWhatNothingOwned) {
    // Each case leaves exactly one unowned root beside a scene node. Reset must count and name
    // only that root, not the sub-objects it holds.
    struct Case {
        const char* what;
        Mtl* (*leave)(PlainHolder&);
        const char* named;
    } cases[] = {
        {"a material with sub-materials and blocks",
         [](PlainHolder&) -> Mtl* {
             // The two sub-materials are owned by the multi, so they are neither counted nor named
             // apart from it.
             MultiMtl* m = Scene::Multi(2, "lost multi");
             m->SetSubMtl(0, Scene::Standard("sub 0"));
             m->SetSubMtl(1, Scene::Standard("sub 1"));
             return m;
         },
         "\"lost multi\""},
        {"a material only a plug-in's own holder references",
         [](PlainHolder& h) -> Mtl* {
             Mtl* m = Scene::Standard("held aside");
             // ReplaceReference goes through the reference system. That lets the reset clear
             // holder.held when it deletes the material.
             h.ReplaceReference(0, m);
             return m;
         },
         "\"held aside\""},
    };
    for (const Case& c : cases) {
        PlainHolder holder;
        Mtl* left = c.leave(holder);
        Scene::Node(Scene::Standard("in scene"));
        std::vector<CStr> named;
        EXPECT_EQ(StandIn::ResetHost(&named), 1) << c.what;
        ASSERT_EQ(named.size(), 1u) << c.what;
        // The lost root's name must appear in quotes inside the reported text.
        EXPECT_NE(std::string(named[0].data()).find(c.named), std::string::npos) << named[0].data();
        EXPECT_FALSE(StandIn::IsLive(left)) << c.what;
        EXPECT_EQ(holder.held, nullptr) << c.what;
        EXPECT_EQ(StandIn::LiveTargetCount(), 0) << c.what;
        // Register the classes again after each reset so that the next case can create materials.
        RegisterClasses();
    }
}

}  // namespace
