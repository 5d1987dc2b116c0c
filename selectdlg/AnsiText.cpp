#include "AnsiText.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

unsigned codePageInUse = 0;

// The lead bytes of the code page in use, asked once per byte value.
struct LeadBytes {
    bool known = false;
    bool any = false;
    bool lead[256] = {};
};
LeadBytes leadBytes;

bool AskLeadByte(unsigned char b) {
#if defined(_WIN32)
    return IsDBCSLeadByteEx(codePageInUse ? codePageInUse : CP_ACP, b) != 0;
#else
    // Shift-JIS: the two ranges of lead bytes.
    return codePageInUse == 932 && ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC));
#endif
}

const LeadBytes& KnownLeadBytes() {
    if (!leadBytes.known) {
        leadBytes.any = false;
        for (int i = 0; i < 256; ++i) {
            leadBytes.lead[i] = AskLeadByte(static_cast<unsigned char>(i));
            leadBytes.any = leadBytes.any || leadBytes.lead[i];
        }
        leadBytes.known = true;
    }
    return leadBytes;
}

// The next character of s, with s moved past it; 0 at the end of the text.
// A lead byte at the very end stands alone, so nothing past the text is read.
unsigned NextChar(const unsigned char*& s) {
    unsigned c = *s;
    if (c == 0) return 0;
    ++s;
    if (AnsiLeadByte(static_cast<unsigned char>(c)) && *s != 0) c = (c << 8) | *s++;
    return c;
}

const unsigned char* Bytes(const char* s) {
    return reinterpret_cast<const unsigned char*>(s ? s : "");
}

}  // namespace

void SetAnsiCodePage(unsigned codePage) {
    codePageInUse = codePage;
    leadBytes.known = false;
}

unsigned GetAnsiCodePage() { return codePageInUse; }

bool AnsiLeadByte(unsigned char b) { return KnownLeadBytes().lead[b]; }

int CompareAnsiText(const char* a, const char* b) {
    const unsigned char* p = Bytes(a);
    const unsigned char* q = Bytes(b);
    for (;;) {
        unsigned x = NextChar(p);
        unsigned y = NextChar(q);
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
}

std::string AnsiSortKey(const char* s) {
    // Without lead bytes every character is one byte, and the text already
    // compares byte by byte.
    if (!KnownLeadBytes().any) return std::string(s ? s : "");
    std::string key;
    const unsigned char* p = Bytes(s);
    while (unsigned c = NextChar(p)) {
        key.push_back(static_cast<char>(c >> 8));
        key.push_back(static_cast<char>(c & 0xFF));
    }
    return key;
}
