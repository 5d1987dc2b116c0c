// The host program's main window: the menu (File, Edit with named Undo and
// Redo), the Utilities panel, the material editor's slots and the list of the
// scene's materials over the host's one scene. Plug-ins see it as the host's
// main window (GetMAXHWnd), and their rollup pages land in its Utilities
// panel. The views follow every change: the window's own commands, undo and
// redo, and a plug-in's command, which ends with a complete redraw.
#pragma once

#include <windows.h>

#include <string>

#include "MtlEditorSlots.h"
#include "SceneDocument.h"
#include "SceneMtlList.h"
#include "UtilitiesPanel.h"

class MainWindow {
public:
    MainWindow() = default;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    ~MainWindow();

    // Makes the window, hidden, over the scene the host has now; false when
    // Windows would not make it.
    bool Create();
    HWND Window() const { return hWnd; }
    // Ends the thread's message loop once the window is gone.
    void QuitWhenClosed() { quitWhenClosed = true; }
    // The message loop's first look at a message: the window's shortcut keys,
    // then Tab, the arrows, Enter and Esc among the controls of the panel or
    // page that has the focus, as in any dialog. True when it was handled
    // and must not be dispatched.
    bool PreTranslate(MSG& msg);

    // The File menu's work once a file is chosen: a file that cannot be read
    // or written gets a message box and leaves the scene as it was.
    bool OpenScene(const std::string& path);
    bool SaveScene(const std::string& path);
    // Unsaved changes: asks whether to save them. True when the scene may go.
    bool ConfirmDiscard();
    // Shows the scene as it is now.
    void Refresh();

    SceneDocument document;
    UtilitiesPanel utilities;
    MtlEditorSlots editor;
    SceneMtlList materials;

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static void OnCompleteRedraw(void* self);
    LRESULT Message(UINT msg, WPARAM wParam, LPARAM lParam);
    bool MakeChildren();
    // Ends a File command: a message box (text failedText with path and
    // error) when it failed, and the views refreshed either way.
    bool FileDone(bool ok, int failedText, const std::string& path, const std::string& error);
    void Command(int id);
    void Layout();
    void Save();
    void SaveAs();
    void Open();
    void Undo(bool redo);

    HWND hWnd = nullptr;
    HACCEL accel = nullptr;
    bool quitWhenClosed = false;
};
