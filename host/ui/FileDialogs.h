// The common file dialogs for scene files.
#pragma once

#include <windows.h>

#include <string>

// Asks for a scene file to open; false when the user cancelled.
bool AskSceneToOpen(HWND owner, std::string& path);
// Asks where to save the scene, starting at path; false when the user
// cancelled. Asks before replacing a file.
bool AskSceneToSave(HWND owner, std::string& path);
