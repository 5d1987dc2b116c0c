/*
 * Runs the interactive host. It opens the optional scene, shows the main window and pumps messages
 * until the window is destroyed, then turns any plug-in misuse the host recorded into the exit
 * code.
 */
#include "HostUi.h"

#include "Commands.h"
#include "MainWindow.h"
#include "StandIn.h"

int RunUi(const std::string& scene) {
    MainWindow window;
    std::string error;
    // The scene is read before the window exists, so the window's first Refresh already shows its
    // contents and file name.
    if (!scene.empty() && !window.document.Open(scene, error)) return Fail(scene + ": " + error);
    if (!window.Create()) return Fail("the main window could not be made");
    window.QuitWhenClosed();
    ShowWindow(window.Window(), SW_SHOWDEFAULT);
    UpdateWindow(window.Window());

    MSG msg;
    // GetMessageA returns 0 for the WM_QUIT that WM_DESTROY posts and -1 on error; both end the
    // loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (window.PreTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // What the host saw plug-ins do wrong while the window was open.
    std::vector<CStr> misuses = StandIn::TakeDiagnostics();
    for (const CStr& m : misuses) Fail(std::string("host diagnostic: ") + m.data());
    return misuses.empty() ? EXIT_OK : EXIT_HOST_DIAGNOSTIC;
}
