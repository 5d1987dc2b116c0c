#include "ConvertProgress.h"

#include "CoreInterface.h"

#if !defined(_WIN32)
#define WINAPI
#endif

namespace {

// The bar runs on the command's own thread: there is no work to hand over.
DWORD WINAPI NoProgressWork(LPVOID arg) {
    (void)arg;
    return 0;
}

}  // namespace

void HostProgressBar::Start() {
    GetCOREInterface()->ProgressStart(title, TRUE, NoProgressWork, nullptr);
}

bool HostProgressBar::Cancelled() { return GetCOREInterface()->GetCancel() != 0; }

void HostProgressBar::Update(int percent) {
    GetCOREInterface()->ProgressUpdate(percent, TRUE, nullptr);
}

void HostProgressBar::End() { GetCOREInterface()->ProgressEnd(); }
