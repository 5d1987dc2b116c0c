/*
 * Runs a caller's step on a modal dialog from inside that dialog's own modal loop. WithModalDialog
 * stores a Pending record in a file-scope pointer, hooks window activation on the current thread,
 * starts a timer on a message-only window and then calls open. The hook notes the first dialog
 * that activates and posts to that window. The dialog's loop dispatches the post, and RunnerProc
 * runs the step once.
 */
#include "ModalStep.h"

namespace {

const UINT WM_RUN_STEP = WM_APP + 41;
const UINT_PTR TIMEOUT_TIMER = 1;
const UINT TIMEOUT_MS = 20000;

// The one modal step of this thread: a CBT hook has no user parameter.
struct Pending {
    const std::function<void(HWND)>* step = nullptr;
    HWND runner = nullptr;
    HWND dialog = nullptr;
    bool ran = false;
    bool timedOut = false;
};
Pending* pending = nullptr;

bool IsDialogWindow(HWND hWnd) {
    char cls[16] = {};
    return GetClassNameA(hWnd, cls, sizeof cls) > 0 && lstrcmpA(cls, "#32770") == 0;
}

LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam) {
    // Only the first dialog that activates counts; later activations, such as ones the step
    // causes, pass through untouched.
    if (code == HCBT_ACTIVATE && pending && !pending->dialog) {
        HWND dlg = reinterpret_cast<HWND>(wParam);
        if (IsDialogWindow(dlg)) {
            pending->dialog = dlg;
            // Posting rather than calling lets the activation finish, so the step runs later from
            // the dialog's message loop.
            PostMessageA(pending->runner, WM_RUN_STEP, 0, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK RunnerProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (pending && msg == WM_RUN_STEP && IsWindow(pending->dialog) && !pending->ran) {
        pending->ran = true;
        (*pending->step)(pending->dialog);
        return 0;
    }
    if (pending && msg == WM_TIMER && wParam == TIMEOUT_TIMER) {
        KillTimer(hWnd, TIMEOUT_TIMER);
        // Ending the dialog makes open return; timedOut then makes the result false even when the
        // step ran.
        if (pending->dialog && IsWindow(pending->dialog)) {
            pending->timedOut = true;
            EndDialog(pending->dialog, IDCANCEL);
        }
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

}  // namespace

bool WithModalDialog(const std::function<void()>& open, const std::function<void(HWND)>& step) {
    Pending p;
    p.step = &step;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RunnerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Vrn3ModalStepRunner";
    RegisterClassA(&wc);
    p.runner = CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               wc.hInstance, nullptr);
    HHOOK hook = SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
    SetTimer(p.runner, TIMEOUT_TIMER, TIMEOUT_MS, nullptr);
    // Set only while open runs: the hook and RunnerProc reach the stack-held p through this
    // pointer, which is cleared before p goes out of scope.
    pending = &p;
    open();
    pending = nullptr;
    UnhookWindowsHookEx(hook);
    KillTimer(p.runner, TIMEOUT_TIMER);
    DestroyWindow(p.runner);
    return p.ran && !p.timedOut;
}
