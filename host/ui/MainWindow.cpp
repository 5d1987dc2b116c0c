/*
 * Implements the host's top-level window. Its procedure finds the MainWindow object through
 * GWLP_USERDATA, and on WM_CREATE it builds the Utilities panel, the material editor and the
 * scene's material list. Layout puts the panel in a left column with the editor above the list on
 * the right. Refresh brings the views, the Undo and Redo texts and the title up to date; file
 * commands, undo, editor changes and the host's complete-redraw callback all reach it. On
 * WM_DESTROY the window unhooks itself from StandIn.
 */
#include "MainWindow.h"

#include <commctrl.h>

#include "FileDialogs.h"
#include "HostMenu.h"
#include "HostResource.h"
#include "MaxSdk.h"
#include "StandIn.h"
#include "UiText.h"

namespace {

const char* const MAIN_CLASS = "Vrn3HostProgramMain";

bool RegisterMainClass(HINSTANCE hInst, WNDPROC proc) {
    WNDCLASSEXA wc = {};
    // The class is registered once per process; later calls find it and skip registration,
    // including the common-controls setup.
    if (GetClassInfoExA(hInst, MAIN_CLASS, &wc)) return true;
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = hInst;
    wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszMenuName = MAKEINTRESOURCEA(IDR_HOST_MENU);
    wc.lpszClassName = MAIN_CLASS;
    return RegisterClassExA(&wc) != 0;
}

// The innermost dialog (a panel of the window, or a plug-in's page in the
// Utilities panel) that holds w, within the main window; null for none.
HWND PanelOf(HWND w, HWND main) {
    for (; w && w != main; w = GetParent(w)) {
        char cls[16] = {};
        GetClassNameA(w, cls, sizeof cls);
        // "#32770" is the dialog window class. A dialog that is not a child of the main window
        // gives null, so PreTranslate applies no dialog keys for it.
        if (lstrcmpA(cls, "#32770") == 0) return IsChild(main, w) ? w : nullptr;
    }
    return nullptr;
}

std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    // For example, "C:\scenes\a.json" gives "a.json"; a path with no slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

MainWindow::~MainWindow() {
    // hWnd is cleared at WM_NCDESTROY, so only a window that is still alive is destroyed here.
    if (hWnd && IsWindow(hWnd)) DestroyWindow(hWnd);
}

bool MainWindow::Create() {
    HINSTANCE hInst = GetModuleHandleA(nullptr);
    if (!RegisterMainClass(hInst, WndProc)) return false;
    accel = LoadAcceleratorsA(hInst, MAKEINTRESOURCEA(IDR_HOST_ACCEL));
    // this travels as lpCreateParams to WndProc. WM_CREATE runs MakeChildren inside this call, and
    // a -1 from it destroys the window and resets hWnd, so hWnd tells whether creation succeeded.
    CreateWindowExA(0, MAIN_CLASS, UiText(IDS_APP_TITLE).c_str(),
                    WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, 1024, 768,
                    nullptr, nullptr, hInst, this);
    return hWnd != nullptr;
}

bool MainWindow::MakeChildren() {
    // The Utilities panel comes first because StandIn needs its window before plug-in pages can be
    // placed.
    if (!utilities.Create(hWnd)) return false;
    // From here on plug-ins see this window as the host's, and their rollup
    // pages go into the Utilities panel.
    StandIn::SetMainWindow(hWnd, utilities.Window());
    StandIn::SetCompleteRedrawHandler(OnCompleteRedraw, this);
    if (!editor.Create(hWnd) || !materials.Create(hWnd)) return false;
    editor.onChanged = [this](bool undoable) {
        if (!undoable) document.NoteEditOutsideUndo();
        Refresh();
    };
    utilities.Fill();
    // onPagesChanged is set only after Fill, so filling runs no Layout; the explicit Layout call
    // that follows lays out the children once.
    utilities.onPagesChanged = [this] { Layout(); };
    Layout();
    Refresh();
    return true;
}

bool MainWindow::PreTranslate(MSG& msg) {
    if (!hWnd) return false;
    // Shortcut keys are tried before dialog navigation, so they still work while the focus is
    // inside a panel.
    if (accel && TranslateAcceleratorA(hWnd, accel, &msg)) return true;
    HWND panel = PanelOf(msg.hwnd, hWnd);
    return panel && IsDialogMessageA(panel, &msg);
}

void MainWindow::OnCompleteRedraw(void* self) { static_cast<MainWindow*>(self)->Refresh(); }

void MainWindow::Layout() {
    RECT client = {};
    GetClientRect(hWnd, &client);
    // Only right is used: the panel's width.
    RECT panel = {0, 0, utilities.Width(), 0};
    MoveWindow(utilities.Window(), 0, 0, panel.right, client.bottom, TRUE);
    SIZE editorSize = editor.Extent();
    int right = client.right - panel.right;
    // The editor gets its own height and the list takes the rest. For example, with a 1000 x 700
    // client area, a 200-pixel panel and an editor 300 high, the list sits at y 300 and is 800 x
    // 400.
    MoveWindow(editor.Window(), panel.right, 0, right, editorSize.cy, TRUE);
    MoveWindow(materials.Window(), panel.right, editorSize.cy, right, client.bottom - editorSize.cy,
               TRUE);
}

void MainWindow::Refresh() {
    editor.Refresh();
    materials.Refresh();
    UpdateUndoItems(GetMenu(hWnd));
    std::string name = document.Path().empty() ? UiText(IDS_UNTITLED) : FileNameOf(document.Path());
    // The title looks like "a.json* - " followed by the app title, and the asterisk appears while
    // the scene is modified.
    std::string title = name + (document.Modified() ? "*" : "") + " - " + UiText(IDS_APP_TITLE);
    SetWindowTextA(hWnd, title.c_str());
}

bool MainWindow::FileDone(bool ok, int failedText, const std::string& path,
                          const std::string& error) {
    if (!ok)
        MessageBoxA(hWnd, UiText(failedText, {path, error}).c_str(), UiText(IDS_APP_TITLE).c_str(),
                    MB_OK | MB_ICONWARNING);
    Refresh();
    return ok;
}

bool MainWindow::OpenScene(const std::string& path) {
    std::string error;
    bool ok = document.Open(path, error);
    return FileDone(ok, IDS_OPEN_FAILED, path, error);
}

bool MainWindow::SaveScene(const std::string& path) {
    std::string error;
    bool ok = document.Save(path, error);
    return FileDone(ok, IDS_SAVE_FAILED, path, error);
}

bool MainWindow::ConfirmDiscard() {
    if (!document.Modified()) return true;
    std::string name = document.Path().empty() ? UiText(IDS_UNTITLED) : FileNameOf(document.Path());
    int answer = MessageBoxA(hWnd, UiText(IDS_SAVE_CHANGES, {name}).c_str(),
                             UiText(IDS_APP_TITLE).c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
    // No discards the changes. Cancel, or closing the box, keeps the scene.
    if (answer == IDNO) return true;
    if (answer != IDYES) return false;
    Save();
    // Save can turn into Save As, which the user may cancel, or the write can fail, so Modified
    // decides whether the scene may go.
    return !document.Modified();
}

void MainWindow::Open() {
    if (!ConfirmDiscard()) return;
    std::string path;
    if (AskSceneToOpen(hWnd, path)) OpenScene(path);
}

void MainWindow::Save() {
    if (document.Path().empty())
        SaveAs();
    else
        SaveScene(document.Path());
}

void MainWindow::SaveAs() {
    // Save As starts the dialog at the scene's current file.
    std::string path = document.Path();
    if (AskSceneToSave(hWnd, path)) SaveScene(path);
}

void MainWindow::Undo(bool redo) {
    // The views refresh only when a step was actually undone or redone.
    if (redo ? theHold.Redo() : theHold.Undo()) Refresh();
}

void MainWindow::Command(int id) {
    switch (id) {
        case IDM_FILE_OPEN:
            Open();
            break;
        case IDM_FILE_SAVE:
            Save();
            break;
        case IDM_FILE_SAVE_AS:
            SaveAs();
            break;
        case IDM_FILE_EXIT:
            // Exit goes through WM_CLOSE so that unsaved changes are asked about.
            SendMessageA(hWnd, WM_CLOSE, 0, 0);
            break;
        case IDM_EDIT_UNDO:
            Undo(false);
            break;
        case IDM_EDIT_REDO:
            Undo(true);
            break;
        default:
            break;
    }
}

LRESULT MainWindow::Message(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            // Returning -1 makes CreateWindowExA fail and destroys the window.
            return MakeChildren() ? 0 : -1;
        case WM_SIZE:
            // WM_SIZE can arrive during creation before the children exist, and the editor's
            // window is null until then.
            if (editor.Window()) Layout();
            return 0;
        case WM_INITMENUPOPUP:
            // The texts are rebuilt each time a menu opens, so they name the current steps.
            UpdateUndoItems(GetMenu(hWnd));
            return 0;
        case WM_COMMAND:
            // Only menu and accelerator commands, which have lParam 0, are handled here.
            if (lParam == 0) Command(LOWORD(wParam));
            return 0;
        case WM_CLOSE:
            if (ConfirmDiscard()) DestroyWindow(hWnd);
            return 0;
        case WM_DESTROY:
            // The callbacks are cleared before the utility closes, so closing its pages cannot lay
            // out or refresh a window that is going away.
            utilities.onPagesChanged = nullptr;
            utilities.CloseUtility();
            StandIn::SetCompleteRedrawHandler(nullptr, nullptr);
            StandIn::SetMainWindow(nullptr, nullptr);
            if (quitWhenClosed) PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(hWnd, msg, wParam, lParam);
    }
}

LRESULT CALLBACK MainWindow::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE is the first message that carries CREATESTRUCT; messages before it find no
    // object and go to DefWindowProcA.
    if (msg == WM_NCCREATE) {
        auto* self =
            static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->hWnd = hWnd;
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (!self) return DefWindowProcA(hWnd, msg, wParam, lParam);
    LRESULT result = self->Message(msg, wParam, lParam);
    // After WM_NCDESTROY the handle is dead, so the link is cut both ways and the destructor does
    // not destroy the window again.
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
        self->hWnd = nullptr;
    }
    return result;
}
