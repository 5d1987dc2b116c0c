#include "ClassDescs.h"

#include "LineConverterPanel.h"
#include "Notify.h"
#include "PanelHelpers.h"
#include "Vrn3MtlConverter.h"
#include "resource.h"

namespace {

CDescVrn3MtlConverter mtlConverterDesc;
CDescVrn3LineConverter lineConverterDesc;

}  // namespace

std::vector<ClassDesc*> classList;

// The utilities' Create hands out the module's one object: the host never
// deletes it (DeleteThis does nothing), so every opening finds the same state.
void* CDescVrn3MtlConverter::Create(BOOL loading) {
    (void)loading;
    return &theMtlConverter;
}

const char* CDescVrn3MtlConverter::ClassName() { return LoadResText(IDS_MTL_CONVERTER); }

HINSTANCE CDescVrn3MtlConverter::HInstance() { return hInstance; }

void* CDescVrn3LineConverter::Create(BOOL loading) {
    (void)loading;
    return &theLineConverter;
}

const char* CDescVrn3LineConverter::ClassName() { return LoadResText(IDS_LINE_CONVERTER); }

HINSTANCE CDescVrn3LineConverter::HInstance() { return hInstance; }

void InitClassList() {
    if (!classList.empty()) return;
    classList.push_back(&mtlConverterDesc);
    classList.push_back(&lineConverterDesc);
    for (int code : {NOTIFY_SYSTEM_PRE_RESET, NOTIFY_FILE_PRE_OPEN, NOTIFY_SYSTEM_PRE_NEW})
        RegisterNotification(ResetNotifyProc, nullptr, code);
}
