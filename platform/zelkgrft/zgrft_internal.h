// Shared inside the listing library: line reading, markup removal, table
// parsing and rendering.
#ifndef ZGRFT_INTERNAL_H
#define ZGRFT_INTERNAL_H

#include "zelkgrft.h"

#include <cstdio>
#include <string>
#include <vector>

// Lines from a stream (through the stdio table when one was handed over) or
// from lines already in memory. Line ends (LF, CR LF) are removed.
struct ZgLineReader {
    FILE* f;
    const std::vector<std::string>* lines;
    size_t pos;
};
bool Zg_Next_Line(ZgLineReader* r, std::string* line);
// Steps back over the line last read (in-memory readers only).
void Zg_Unread_Line(ZgLineReader* r);

// The text without markup: 0xCE + code removed, an inline cell graphic
// (0xCE '{' ... '}') removed as a whole, the tab code as one blank.
std::string Zg_Strip_Markup(const std::string& text);
// A text line of a block without its leading blank, without markup and
// without trailing blanks.
std::string Zg_Plain_Line(const std::string& raw);
// Code page 850 to UTF-8, with the listing font's own glyphs (relation signs,
// infinity, approximately, diameter, arrow) as their Unicode characters.
std::string Zg_Listing_To_Utf8(const std::string& text);

// Integers at the start of a line (as many as parse), reals likewise.
std::vector<long> Zg_Parse_Ints(const std::string& line);
std::vector<double> Zg_Parse_Reals(const std::string& line);
std::string Zg_Trim(const std::string& s);

// Parses one table block; the keyword line is optional. Returns true when the
// block is complete; `t` holds what was read either way.
bool Zg_Parse_Table(ZgLineReader* r, ZAVTable* t);
// The table as text lines (code page 850, markup removed, body cells placed
// at their column boundaries).
std::vector<std::string> Zg_Table_Lines(const ZAVTable* t);

// The listing rendered as text (UTF-8, one "\n" after every line); false when
// the file cannot be read.
bool Zg_Render_Listing(const char* path, std::string* out);

#endif
