// Shared inside the listing library: line reading, markup removal, table
// parsing and rendering.
#ifndef ZGRFT_INTERNAL_H
#define ZGRFT_INTERNAL_H

#include "platform/zelkgrft/zelkgrft.h"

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

// ---- Blocks of a listing ------------------------------------------------------
// A listing read block by block, as the text and the page renderings both take it.
enum ZgBlockKind {
    ZG_BLOCK_TEXT,      // a text line outside any block (not a stray number line)
    ZG_BLOCK_TABLE,     // "#SHOWTABLE"
    ZG_BLOCK_GRAFIC,    // "#SHOWGRAFIC"
    ZG_BLOCK_STRIPE,    // "#STRIPEGRAFIC"
    ZG_BLOCK_XYPLOT,    // "#SHOWXYPLOT"
    ZG_BLOCK_PARA,      // "#SHOWPARA"
    ZG_BLOCK_SHOWTEXT,  // "#SHOWTEXT"
    ZG_BLOCK_CONTENTS,  // "#CONTENTS" with its entry line
    ZG_BLOCK_NEWPAGE,   // "#NEWPAGE"
    ZG_BLOCK_RECORD,    // a layout record: keyword and argument lines
    ZG_BLOCK_MISSING,   // an "#INCLUDE" whose file cannot be read: lines[0] its name
};

// Head of a graphics block: the lines of its two count lines (caption groups 1-3 and 4-6, as
// read, with the three counts of each), the kind and the window x1, x2, y1, y2 in paper
// centimetres.
struct ZgFigureHead {
    std::vector<std::string> captions[2];
    int counts[2][3] = {{0, 0, 0}, {0, 0, 0}};
    int kind = 0;
    bool complete = false;  // kind and window were read
    double window[4] = {0, 0, 0, 0};
};

// A strip of a strip graphics block: its head numbers (none for the first) and code lines.
struct ZgStrip {
    std::vector<double> head;
    std::vector<std::string> codes;
};

// One paragraph of a "#SHOWPARA" chain: extra space above it (cm), tab stops (cm from the
// margin; a single repeating distance when `tab_repeat`), its text lines as read.
struct ZgParagraph {
    double space = 0;
    std::vector<double> tabs;
    bool tab_repeat = false;
    std::vector<std::string> lines;
};

// An x-y diagram: title and axis caption lines, the x range, the x of each interval and per
// series its legend lines and the y values at the start and the end of each interval.
struct ZgXySeries {
    std::vector<std::string> legend;
    std::vector<double> y0, y1;
};
struct ZgXyPlot {
    std::vector<std::string> title, axis;
    double x0 = 0, x1 = 0, ymin = 0, ymax = 0;
    std::vector<double> xs;
    std::vector<ZgXySeries> series;
};

struct ZgBlock {
    ZgBlockKind kind = ZG_BLOCK_TEXT;
    std::string keyword;             // of a record
    std::vector<std::string> lines;  // text line, contents entry, "#SHOWTEXT" lines, record lines
    ZAVTable table = ZAVTable();
    ZgFigureHead head;               // graphics and strip blocks
    std::vector<std::string> codes;  // drawing-code lines of a graphics block
    std::vector<ZgStrip> strips;
    std::vector<ZgParagraph> paras;
    ZgXyPlot plot;
};

// The blocks of a listing file, "#INCLUDE" files read in their place (beside the listing when
// not found as named; 8 levels at most). False when the file cannot be read.
bool Zg_Read_Listing(const std::string& path, std::vector<ZgBlock>* blocks);

// The text operand of a drawing-code line (between 0xAE and 0xAF), markup kept; empty when
// the line has none.
std::string Zg_Code_Text(const std::string& line);

#endif
