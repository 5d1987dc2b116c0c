#include "AnsiText.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

unsigned codePageInUse = 0;

// The next character of s, with s moved past it; 0 at the end of the text.
// A lead byte at the very end stands alone, so nothing past the text is read.
unsigned NextChar(const unsigned char*& s) {
    unsigned c = *s;
    if (c == 0) return 0;
    ++s;
    if (AnsiLeadByte(static_cast<unsigned char>(c)) && *s != 0) c = (c << 8) | *s++;
    return c;
}

}  // namespace

void SetAnsiCodePage(unsigned codePage) { codePageInUse = codePage; }

unsigned GetAnsiCodePage() { return codePageInUse; }

bool AnsiLeadByte(unsigned char b) {
#if defined(_WIN32)
    return IsDBCSLeadByteEx(codePageInUse ? codePageInUse : CP_ACP, b) != 0;
#else
    // Shift-JIS: the two ranges of lead bytes.
    return codePageInUse == 932 && ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC));
#endif
}

int CompareAnsiText(const char* a, const char* b) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a ? a : "");
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (;;) {
        unsigned x = NextChar(p);
        unsigned y = NextChar(q);
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
}
