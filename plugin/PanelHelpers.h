// Services shared by both utility panels: string-table texts, the version
// label, the confirm dialog and the page shown when Varnel 3 is not loaded.
#pragma once

#include <windows.h>

#include "CStr.h"
#include "ConvertMaterial.h"

class Interface;

// The module holding the dialog templates and the string table.
extern HINSTANCE hInstance;

// Text id of the string table, or null when it cannot be loaded. Every call
// overwrites the one shared 256-byte buffer: a caller that needs two texts at
// once copies the first before loading the second. The Japanese edition's texts
// come in code page 932, the others in the system's ANSI code page; a text
// longer than 255 bytes is cut between two characters.
const char* LoadResText(int id);

// The length in bytes of the longest start of text that is at most maxBytes
// long and does not end inside a double-byte character of codePage.
int CharBoundaryLength(const char* text, int maxBytes, UINT codePage);

// "Version <major>.<minor>[<revision>][ Beta<beta>]" for this release.
CStr FormatVersionLabel();

// Asks "Proceed with convert?": IDOK, IDCANCEL, or -1 when the dialog cannot be
// shown (callers stop only on IDCANCEL).
INT_PTR ConfirmConvert(HWND parent);
INT_PTR CALLBACK ConfirmDlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// A warning box over parent with text textId under the material converter's
// caption.
void ShowMtlConverterWarning(HWND parent, int textId);

// Adds the page that says "Varnel 3 is not loaded." in place of a panel.
HWND AddNotLoadedPage(Interface* ip, const char* title);
INT_PTR CALLBACK NotLoadedDlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
