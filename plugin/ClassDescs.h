// The class descriptors of the module's two utilities, and the module's list
// of them that the entry points hand to the host.
#pragma once

#include <vector>

#include "ClassDesc.h"

// Fixed for good: scenes and the host's settings name the utilities by them.
const Class_ID VRN3_MTL_CONVERTER_CLASS_ID(0x22d45395, 0x18474ec6);
const Class_ID VRN3_LINE_CONVERTER_CLASS_ID(0x67166004, 0x598340dd);

class CDescVrn3MtlConverter : public ClassDesc2 {
public:
    int IsPublic() override { return 1; }
    void* Create(BOOL loading = FALSE) override;
    const char* ClassName() override;
    SClass_ID SuperClassID() override { return UTILITY_CLASS_ID; }
    Class_ID ClassID() override { return VRN3_MTL_CONVERTER_CLASS_ID; }
    const char* Category() override { return ""; }
    const char* InternalName() override { return "Varnel3_Material_Converter"; }
    HINSTANCE HInstance() override;
};

class CDescVrn3LineConverter : public ClassDesc2 {
public:
    int IsPublic() override { return 1; }
    void* Create(BOOL loading = FALSE) override;
    const char* ClassName() override;
    SClass_ID SuperClassID() override { return UTILITY_CLASS_ID; }
    Class_ID ClassID() override { return VRN3_LINE_CONVERTER_CLASS_ID; }
    const char* Category() override { return ""; }
    const char* InternalName() override { return "Varnel3_Line_Converter"; }
    HINSTANCE HInstance() override;
};

// Empty until InitClassList; then the material converter's descriptor, then
// the line converter's.
extern std::vector<ClassDesc*> classList;

// Fills classList and registers for the host notifications that end the
// scene the converter's state belongs to; once per loaded module, whichever
// entry point the host calls first.
void InitClassList();
