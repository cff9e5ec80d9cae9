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

// What the host's sheet font and the listing's symbol font show for a byte:
// Greek letters and signs for the bytes the program uses as symbols (0xC0 γ,
// 0xBA and 0xE0 α, 0xB0 and 0xCA θ, 0xCC and 0xE5 σ, 0xF2 ≥, 0x88 ⇒, the
// arrows 0x1E ▲ and 0x1F ▼, ...), the code-page-850 character otherwise.
unsigned Font_Glyph_Codepoint(unsigned char byte);
// A text as those fonts show it, in UTF-8 (screenshots, message boxes on
// standard error, the viewer's text rendering).
std::string Font_Text_To_Utf8(const char* text);

// True when text is well-formed UTF-8 (plain ASCII included).
bool Is_Valid_Utf8(const char* text);

// File names at the file-system boundary. The system's names are code page 850
// (typed or chosen by the engineer, written in the program); paths from the
// environment and the current directory are UTF-8 and may be joined with
// them. A path goes to the file system with each component ('/' or '\\'
// separated) that is not UTF-8 converted from code page 850; UTF-8 components
// stay, so applying it twice changes nothing.
std::string Cp850_Path_To_Utf8(const char* path);
// A name from the file system for the system: its code-page-850 form when
// every character has one, else the bytes as they are (which open again).
std::string Utf8_Name_To_Cp850(const char* name);

#endif
