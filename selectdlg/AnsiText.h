// Comparison of single-byte host texts the way the dialog sorts them: in the
// current ANSI code page, where a lead byte and the byte after it make one
// character.
#pragma once

#include <string>

// The code page whose lead bytes AnsiLeadByte answers for; 0 (the default) is
// the system's current ANSI code page. Tests pin it to 932 (Japanese, with
// lead bytes) or 1252 (Western, without).
void SetAnsiCodePage(unsigned codePage);
unsigned GetAnsiCodePage();

// Whether b starts a two-byte character in that code page. The Windows build
// asks the system; elsewhere only 932 has lead bytes.
bool AnsiLeadByte(unsigned char b);

// Case-sensitive comparison, character by character: a two-byte character is
// one 16-bit number with the lead byte high, characters compare unsigned, and
// the end of a text comes before any character. Negative, zero or positive.
// Null counts as empty.
int CompareAnsiText(const char* a, const char* b);

// A key for s that compares (std::string::compare, bytes unsigned) exactly as
// CompareAnsiText compares the texts: the text itself when the code page has
// no lead bytes, else every character as two bytes, high byte first. Sorting
// many texts decodes each once instead of once per comparison.
std::string AnsiSortKey(const char* s);
