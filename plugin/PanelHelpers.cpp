#include "PanelHelpers.h"

#include <cstring>
#include <string>

#include "CoreInterface.h"
#include "OutsideContract.h"
#include "WinUtil.h"
#include "resource.h"

namespace {

// Version of this release.
const int VERSION_MAJOR = 0;
const int VERSION_MINOR = 8;
const int VERSION_REVISION = 6;
const int VERSION_BETA = 0;

const int RES_TEXT_SIZE = 256;
char resText[RES_TEXT_SIZE];

// The code page of the texts the module hands to the host. The Japanese
// edition's texts are Shift-JIS texts, what a Japanese host reads, whatever the
// system's ANSI code page; any other edition's are in that ANSI code page, as
// LoadStringA would give them.
UINT ResTextCodePage(int id) {
    // Strings are stored sixteen to a block, block n holding ids 16 (n - 1) on.
    const WORD block = static_cast<WORD>((static_cast<UINT>(id) >> 4) + 1);
    HRSRC japanese =
        FindResourceExW(hInstance, MAKEINTRESOURCEW(6) /* RT_STRING */, MAKEINTRESOURCEW(block),
                        MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN));
    return japanese ? 932 : CP_ACP;
}

}  // namespace

const char* LoadResText(int id) {
    if (!hInstance) return nullptr;
    // Without a buffer size LoadStringW hands out the text inside the resource
    // (not terminated) and its length; it is converted here so that the code
    // page is the edition's, and cut only between characters.
    const wchar_t* text = nullptr;
    int length = LoadStringW(hInstance, static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || !text) return nullptr;
    UINT codePage = ResTextCodePage(id);
    int bytes = WideCharToMultiByte(codePage, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return nullptr;
    std::string converted(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, 0, text, length, &converted[0], bytes, nullptr, nullptr);
    // A longer text is cut to the buffer, never inside a double-byte character.
    int kept = CharBoundaryLength(converted.c_str(), RES_TEXT_SIZE - 1, codePage);
    std::memcpy(resText, converted.data(), static_cast<size_t>(kept));
    resText[kept] = '\0';
    return kept > 0 ? resText : nullptr;
}

int CharBoundaryLength(const char* text, int maxBytes, UINT codePage) {
    int end = 0;
    while (end < maxBytes && text[end]) {
        // A lead byte without its trail byte (the text ends or the limit cuts
        // between them) is left out with it.
        int width = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(text[end])) ? 2 : 1;
        if (width == 2 && (end + 1 >= maxBytes || !text[end + 1])) break;
        end += width;
    }
    return end;
}

CStr FormatVersionLabel() {
    CStr label;
    label.printf("Version %d.%d", VERSION_MAJOR, VERSION_MINOR);
    if (VERSION_REVISION != 0) {
        CStr revision;
        revision.printf("%d", VERSION_REVISION);
        label += revision;
    }
    if (VERSION_BETA != 0) {
        CStr beta;
        beta.printf(" Beta%d", VERSION_BETA);
        label += beta;
    }
    return label;
}

INT_PTR ConfirmConvert(HWND parent) {
    return DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_CONFIRM), parent, ConfirmDlgProc, 0);
}

INT_PTR CALLBACK ConfirmDlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (msg) {
        case WM_INITDIALOG: {
            CenterWindow(hWnd, GetParent(hWnd));
            const char* title = LoadResText(IDS_CONFIRM_TITLE);
            SetWindowTextA(hWnd, title ? title : "");
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(hWnd, static_cast<INT_PTR>(wParam));
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

void ShowMtlConverterWarning(HWND parent, int textId) {
    // The caption is copied first: both texts come through the one buffer.
    CStr caption(LoadResText(IDS_MTL_CONVERTER));
    const char* text = LoadResText(textId);
    MessageBoxA(parent, text ? text : "", caption, MB_ICONWARNING | MB_OK);
}

HWND AddNotLoadedPage(Interface* ip, const char* title) {
    // The title usually comes from the text buffer, which the page's own
    // WM_INITDIALOG reloads while the host is still making the page.
    CStr ownTitle(title);
    return ip->AddRollupPage(hInstance, MAKEINTRESOURCEA(IDD_NOT_LOADED), NotLoadedDlgProc,
                             ownTitle, 0, 0, ROLLUP_CAT_STANDARD);
}

INT_PTR CALLBACK NotLoadedDlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    (void)lParam;
    if (msg != WM_INITDIALOG) return FALSE;
    SetDlgItemTextA(hWnd, IDC_VERSION, FormatVersionLabel());
    const char* message = LoadResText(IDS_NOT_LOADED);
    SetDlgItemTextA(hWnd, IDC_MESSAGE, message ? message : "");
    return TRUE;
}
