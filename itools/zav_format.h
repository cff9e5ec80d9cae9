// The listing file format: block keywords, the markup escape inside text lines,
// the numbered drawing codes of graphics blocks and the text anchors of codes 9 and 10.
// Every writer of listing text takes its spellings and values from here.
#ifndef ZAV_FORMAT_H
#define ZAV_FORMAT_H

// ---- Block keywords (each stands alone on its line) -------------------------
constexpr const char* ZAV_KW_SHOWTABLE = "#SHOWTABLE";       // text or table block
constexpr const char* ZAV_KW_SHOWGRAFIC = "#SHOWGRAFIC";     // graphics block
constexpr const char* ZAV_KW_STRIPEGRAFIC = "#STRIPEGRAFIC"; // strip graphics block
constexpr const char* ZAV_KW_SHOWXYPLOT = "#SHOWXYPLOT";     // x-y diagram block
constexpr const char* ZAV_KW_SHOWPARA = "#SHOWPARA";         // chain of paragraphs
constexpr const char* ZAV_KW_SHOWTEXT = "#SHOWTEXT";         // free text lines
constexpr const char* ZAV_KW_END_OF_TEXT = "#END_OF_TEXT";   // ends a text
constexpr const char* ZAV_KW_CONTENTS = "#CONTENTS";         // one table-of-contents entry
constexpr const char* ZAV_KW_NEWPAGE = "#NEWPAGE";           // next block on a new page
constexpr const char* ZAV_KW_INCLUDE = "#INCLUDE";           // " %s": listing file included here
constexpr const char* ZAV_KW_SETFLAGS = "#SETFLAGS";         // one line: flag value
constexpr const char* ZAV_KW_SETYPOS = "#SETYPOS";           // one line: mode, step in cm
constexpr const char* ZAV_KW_SETMARGINS = "#SETMARGINS";     // one line: mode, left, right in cm

// Short forms of a table block's format line: body lines up to "#END_OF_TEXT",
// and no body (short form).
constexpr const char* ZAV_TABLE_FORMAT_BODY = " 0 0 -1 -1\n";
constexpr const char* ZAV_TABLE_FORMAT_SHORT = " 0 0 0 0\n";

// Strip graphics block: the line that ends a strip, the kind of its head.
constexpr const char* ZAV_STRIPE_END = "0";
constexpr int ZAV_KIND_GRAFIC = -1;  // kind line of a graphics block and of pictures
constexpr int ZAV_KIND_STRIPE = -2;  // kind line of a strip graphics block

// Text operands of drawing codes stand between these (« and »).
constexpr unsigned char ZAV_QUOTE_OPEN = 0xAE;
constexpr unsigned char ZAV_QUOTE_CLOSE = 0xAF;

// ---- Markup inside text lines: ZAV_ESC followed by one code byte ------------
constexpr unsigned char ZAV_ESC = 0xCE;
constexpr const char* ZAV_ESC_STR = "\xCE";

// Style codes stay in force until ZAV_MU_RESET; the others act at their place.
constexpr char ZAV_MU_BOLD = 'b';
constexpr char ZAV_MU_RESET = 'r';        // back to normal text, ends every other markup
constexpr char ZAV_MU_INDEX = '\\';       // index (subscript) text
constexpr char ZAV_MU_RAISED = '/';       // raised (superscript) text
constexpr char ZAV_MU_UNDERLINE = 'u';    // underlined; extreme values in tables
constexpr char ZAV_MU_HEADING = 'H';      // heading style ("\xCEH%s\xCEr")
constexpr char ZAV_MU_TITLE = '_';        // style of table titles, unit lines, value groups
constexpr char ZAV_MU_HEADING_INDEX = 'T';// index text after a symbol in heading style
constexpr char ZAV_MU_REMARK = 'S';       // before remarks and table references
constexpr char ZAV_MU_STYLE_S = 's';      // text style re-opened after a replaced glyph
constexpr char ZAV_MU_PARA_HEADING = '@'; // begins every heading line written as a paragraph
constexpr char ZAV_MU_TAB = 't';          // text after it begins at the next tab stop
constexpr char ZAV_MU_CELL_BEGIN = '{';   // inline cell graphics: ESC '{' ESC kind params '}'
constexpr char ZAV_MU_CELL_END = '}';

// Kinds of inline cell graphics and the mark added to a fill pattern code.
constexpr char ZAV_CELL_LINE = 'L';   // 0 x1 y1 x2 y2 (fractions; -1 -1: rule across the cell)
constexpr char ZAV_CELL_RECT = 'R';   // pattern x1 y1 x2 y2 (-1 -1 -1 -1: the whole cell)
constexpr int ZAV_CELL_MARKED = 0xF00;

// Single bytes that are glyphs of the listing font.
constexpr unsigned char ZAV_GLYPH_LE = 0xF3;        // less or equal
constexpr unsigned char ZAV_GLYPH_GE = 0xF2;        // greater or equal
constexpr unsigned char ZAV_GLYPH_INFINITY = 0xEC;
constexpr unsigned char ZAV_GLYPH_APPROX = 0xF7;
constexpr unsigned char ZAV_GLYPH_DIAMETER = 0x8C;
constexpr unsigned char ZAV_GLYPH_ARROW = 0x88;
constexpr unsigned char ZAV_GLYPH_SUM_ROW = 0xB2;   // in sum rows of tables

// ---- Drawing codes of a graphics block ---------------------------------------
enum ZavGrafikCode {
    ZAV_GC_LINE = 1,                 // " 1  %lf %lf %lf %lf"  line (x1, y1)-(x2, y2)
    ZAV_GC_TEXT = 2,                 // " 2 %lf %lf «%s»"      horizontal text
    ZAV_GC_TEXT_ANGLED = 3,          // " 3 %lf %lf «%s»"      text at the angle of code 14
    ZAV_GC_PEN = 4,                  // " 4 %d"                pen number
    ZAV_GC_LINE_WIDTH = 6,           // " 6 %lf"               line width in cm
    ZAV_GC_TEXT_SIZE = 7,            // " 7 %d"                text size code
    ZAV_GC_FONT = 8,                 // " 8 %d"                font number
    ZAV_GC_TEXT_ANCHOR = 9,          // " 9 %lf %lf %lf %lf %d «%s»"  horizontal, anchored
    ZAV_GC_TEXT_ANCHOR_ANGLED = 10,  // " 10 %lf %lf %lf %lf %d «%s»" anchored, code-14 angle
    ZAV_GC_TEXT_HEIGHT = 13,         // " 13 %lf"              text height in cm
    ZAV_GC_TEXT_ANGLE = 14,          // " 14 %lf 0"            text angle in degrees
    ZAV_GC_FIGURE_PARAM = 16,        // " 16 %lf"              parameter of arrows and scales
    ZAV_GC_FILL_POLYGON = 18,        // " 18 %d" then n points " %lf %lf" on the same line
    ZAV_GC_FIVE_REALS = 19,          // " 19 %.1f %.1f %.1f %.1f %.1f"
    ZAV_GC_FILL_PATTERN = 20,        // " 20  %d"              fill pattern 0..64
    ZAV_GC_AREA_SWITCH = 21,         // " 21 1", " 21 0"
    ZAV_GC_INT_PAIR = 23,            // " 23 %d %d"
    ZAV_GC_FILL_BOX = 24,            // " 24  %lf %lf %lf %lf" filled box between two corners
    ZAV_GC_PICTURE = 27,             // " 27 0 %.1lf " then a file name (%FONT%...)
    ZAV_GC_GROUP_BEGIN = 30,         // " 30"
    ZAV_GC_GROUP_END = 31,           // " 31"
    ZAV_GC_SYMBOL = 34,              // " 34 %f %f Global_Node_Mask"
    ZAV_GC_DASH = 38,                // " 38 %d %s %d"         dash pattern
    ZAV_GC_VALUE_TRIANGLE = 45,      // " 45 " 3 x "%.2lf %.2lf %.0lf " then "%.0lf"
    ZAV_GC_COLOUR = 50,              // "50 %d %d %d"
    ZAV_GC_COLOUR2 = 51,             // "51 %d %d %d"
    ZAV_GC_COLOUR_GROUP_BEGIN = 52,  // " 52" after " 30" in colour mode
    ZAV_GC_COLOUR_GROUP_END = 53,    // " 53" after " 31" in colour mode
    ZAV_GC_ALT_MONO = 59,            // "59" opens the monochrome variant
    ZAV_GC_ALT_END = 60,             // "60" ends the pair
    ZAV_GC_ALT_COLOUR = 61,          // "61" opens the colour variant
    ZAV_GC_FILL_COLOUR = 62,         // "62 %d"
    ZAV_GC_END = -1                  // " -1" ends the block
};

// ---- Text anchors of codes 9 and 10 --------------------------------------------
constexpr int ZAV_ANCHOR_BASE = 0xC0;
constexpr int ZAV_ANCHOR_H_08 = 0x08;      // horizontal bit of selector h = 0
constexpr int ZAV_ANCHOR_H_CENTRE = 0x10;  // selector h = 4
constexpr int ZAV_ANCHOR_H_20 = 0x20;      // any other h
constexpr int ZAV_ANCHOR_V_04 = 0x04;      // vertical bit of selector v = 1
constexpr int ZAV_ANCHOR_V_CENTRE = 0x02;  // selector v = 4
constexpr int ZAV_ANCHOR_V_01 = 0x01;      // any other v
constexpr int ZAV_ANCHOR_TURNED = 0x100;   // text turned by 90 degrees
constexpr int ZAV_ANCHOR_CENTRED = 210;    // centred on its point both ways
constexpr int ZAV_ANCHOR_CENTRED_TURNED = 466;

// Anchor value from the alignment selectors h and v (not turned).
int Zav_Text_Anchor(int h, int v);

#endif
