// Code page 850, the system's text encoding, and UTF-8 for the outside world
// (standard error, screenshots' glyph lookup, the viewer's text rendering).
#ifndef CP850_H
#define CP850_H

#include <string>

// Unicode code point of one code-page-850 byte.
unsigned Cp850_To_Unicode(unsigned char byte);
// Code-page-850 byte for a code point; '?' when it has none.
unsigned char Unicode_To_Cp850(unsigned codepoint);

std::string Cp850_To_Utf8(const char* text);
std::string Utf8_To_Cp850(const char* text);

#endif
