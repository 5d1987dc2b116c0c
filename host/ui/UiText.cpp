/*
 * Reads texts from the executable's string table and fills their "%s" placeholders in order.
 */
#include "UiText.h"

#include <windows.h>

std::string UiText(int id) {
    // Every text of the table is far shorter.
    char text[1024] = {};
    int n = LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), text, sizeof text);
    // LoadStringA answers the count of characters copied, or 0 when the id has no entry, so a
    // missing entry gives an empty string.
    return n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
}

std::string UiText(int id, std::initializer_list<std::string> args) {
    std::string text = UiText(id);
    size_t at = 0;
    for (const std::string& a : args) {
        // The search resumes after the inserted text, so a "%s" inside an argument is never
        // replaced; extra arguments are ignored and unmatched placeholders stay.
        at = text.find("%s", at);
        if (at == std::string::npos) break;
        text.replace(at, 2, a);
        at += a.size();
    }
    return text;
}
