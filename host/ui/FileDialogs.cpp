/*
 * Wraps the ANSI Open and Save common dialogs for scene files, using the filter from the string
 * table and "json" as the default extension.
 */
#include "FileDialogs.h"

#include <commdlg.h>

#include <vector>

#include "HostResource.h"
#include "UiText.h"

namespace {

// The filter's pairs are separated by '|' in the string table, by '\0' here.
std::string Filter() {
    std::string filter = UiText(IDS_FILE_FILTER);
    for (char& c : filter)
        if (c == '|') c = '\0';
    return filter;
}

bool Ask(HWND owner, std::string& path, bool save) {
    std::vector<char> file(MAX_PATH * 4, '\0');
    // The path is copied into the zero-filled buffer only when room is left for the terminator;
    // otherwise the dialog starts with no file name.
    if (path.size() < file.size()) path.copy(file.data(), path.size());
    std::string filter = Filter();
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrDefExt = "json";
    // OFN_NOCHANGEDIR keeps the process's current directory. Saving asks before overwriting a
    // file, and opening requires the file to exist.
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    if (!(save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn))) return false;
    path = file.data();
    return true;
}

}  // namespace

bool AskSceneToOpen(HWND owner, std::string& path) {
    // Clearing the path makes the Open dialog start without a file name, unlike Save As, which
    // starts at the scene's path.
    path.clear();
    return Ask(owner, path, false);
}

bool AskSceneToSave(HWND owner, std::string& path) { return Ask(owner, path, true); }
