// Screen of the window library: an indexed framebuffer of NPIXEL_X x NPIXEL_Y
// pixels with a 256-entry palette, the px drawing operations, bitmap files,
// saved screen rectangles and the raster fonts.
//
// Coordinates are screen pixels, (0, 0) top left, y downwards; rectangles are
// inclusive of both corners and may be given in any corner order. Drawing is
// clipped to the viewport (pxView), which is clipped to the screen.
//
// Font metric table (fixed; glyph shapes do not change it). Every font is
// fixed-width: a character is `width` pixels wide followed by `space` pixels
// of spacing, so n > 0 characters measure n * (width + space) - space pixels
// (pxQTxX), 0 for n = 0. `height` is the cell height, `ascent` the pixels
// above the baseline. The normal font's 5 pixels a character are what the
// sheets' layouts assume (blank-padded headings over fields 16 characters
// apart at 80 pixels, the 51 characters of the import sheet's column line in
// its 307 pixels); the other fonts are in proportion to their height, as the
// layouts that use them leave room for: the medium and large fonts one pixel a
// character wider (the 35 characters of a line of the annex warning in its 229
// pixels, the annex name after "aktuell:" in the 133 pixels left of the global
// options), the small font one pixel narrower (the subscript "eff, i" between
// "b" and "vorgeben" of the effective-width page).
//
//   font code     use                 height  ascent  width  space
//   0             system font           13      10      5      3
//   0x1000        normal                13      10      4      1
//   0x1001        medium                14      11      5      1
//   0x1002        small                 11       8      3      1
//   0x1003        large                 16      12      5      1
//   any other     as 0x1000
//
// Style bits: 0x10000 bold (width + 1, glyphs drawn twice one pixel apart);
// 0x20000 and 0x40000 leave metrics and glyphs unchanged. Bits outside
// 0xFFFF and the style bits are ignored. Glyphs come from DejaVuSans (FreeType),
// or simple box glyphs when the font file is missing; texts are code page 850,
// shown as the host's fonts show them (Font_Glyph_Codepoint of cp850.h: the
// program's symbol bytes as Greek letters and signs).
#ifndef ZW_SCREEN_H
#define ZW_SCREEN_H

#include <cstdint>

// ---- Screen and palette ------------------------------------------------------
// Screen size: ZW_SCREEN="WxH" (64..8192 each), default 792x545; another
// value is refused with a line on standard error and the default is used.
extern int NPIXEL_X, NPIXEL_Y;

// Colour indices of the host look. Defaults (also the palette entries):
// BLACK 0, WHITE 1, DGREY/MGREY 2, GREEN 4, MENUE_LIN 6, BLUE 7,
// LGREY/EDIT_BG 9, RED 10, MENUE_SHAD 11, YELLOW 12, MENUE 13, BUTTON 14,
// MENUE_SUN 15.
extern int BLACK_CI, WHITE_CI, DGREY_CI, MGREY_CI, LGREY_CI, EDIT_BG_CI, GREEN_CI, BLUE_CI,
    RED_CI, YELLOW_CI, BUTTON_CI, MENUE_CI, MENUE_SHAD_CI, MENUE_SUN_CI, MENUE_LIN_CI;

// Allocates and clears the screen (size from ZW_SCREEN), resets palette,
// viewport, colours and fonts. 0 = ok. Drawing works without it too.
int Init_Grafik_Mode(void);
void Exit_Grafik_Mode(void);

// Palette: entries 0..15 the host look above, 16..231 a 6x6x6 colour cube
// (levels 0, 51, ..., 255), 232..255 greys 8 + 10 k. pxSCR values are cut to
// 0..255; pxQCR returns them exactly. Indices outside 0..255 are ignored
// (pxQCR then gives 0, 0, 0).
void pxSCR(int index, int r, int g, int b);
void pxQCR(int index, int* r, int* g, int* b);
// Index of the palette entry nearest to (r, g, b) (least squared distance,
// the lowest index on ties).
int Nearest_Color_Index(int r, int g, int b);
// The same index, by its other name.
int Nearest_RGB_Color(int r, int g, int b);
// Host colours: a code >= 0 is returned unchanged; -1 MENUE_CI, -2 MENUE_SUN_CI,
// -3 MENUE_LIN_CI, -4 BUTTON_CI, -5 WHITE_CI, -6 DGREY_CI (inactive text),
// -7 BLACK_CI, -8 BLACK_CI (normal text), -9 BLUE_CI (highlighted text),
// -10 LGREY_CI, -15 MENUE_SHAD_CI; other negative codes BLACK_CI.
int GetJUVColor(int code);

// ---- Drawing state -------------------------------------------------------------
void pxFgc(int ci);
int pxQFgc(void);
void pxBgc(int ci);
int pxQBgc(void);
void pxCls(void);  // fills the viewport with the background colour
// Raster operation: 0 copy, 3 exclusive-or of the colour index; others copy.
void pxSBop(int mode);
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int* x1, int* y1, int* x2, int* y2);
// Off-screen buffering: the state (0 off, nonzero on) is kept and the previous
// one returned; drawing always reaches the screen at once.
int pxBuff(int on);
void pxFlsh(void);

// ---- Primitives ------------------------------------------------------------------
void pxDot(int x, int y);
void pxRect(int x1, int y1, int x2, int y2);  // filled, current colour
void pxLine(int x1, int y1, int x2, int y2);  // current colour and line style
// Line styles: pxSLn(0) solid; 1 dotted (0xAAAAAAAA), 2 dashed (0xF0F0F0F0),
// 3 dash-dot (0xFF18FF18), other values solid. pxSULn sets a 32-bit pattern,
// bit 31 first, one bit per pixel along the line.
void pxSLn(int style);
void pxSULn(uint32_t pattern);
// Filled polygon of n points (even-odd rule).
void pxFill(int n, const int* xs, const int* ys);
// One-bit picture into (x1, y1)-(x2, y2) in the current colour: set bits are
// drawn, clear bits leave the screen. Rows are 16-bit words, bit 15 leftmost
// (the hexadecimal rows "FFF8 8008 ..." as written).
void pxMask(int x1, int y1, int x2, int y2, const unsigned short* rows);
// The same with bytes_per_row bytes a row. The element type of the rows
// decides the bit order: bytes (void, char): the first byte leftmost, bit 7
// the leftmost pixel; 16-bit words: bytes_per_row / 2 words a row, bit 15
// leftmost; 32-bit words: bytes_per_row / 4 words a row, bit 31 leftmost.
void pxMask(int x1, int y1, int x2, int y2, const void* bits, int bytes_per_row);
void pxMask(int x1, int y1, int x2, int y2, const unsigned short* rows, int bytes_per_row);
void pxMask(int x1, int y1, int x2, int y2, const uint32_t* rows, int bytes_per_row);

// ---- Text ------------------------------------------------------------------------
// Text in the current font and colour. pxText: the first n characters
// (n < 0: the whole text) from x on the baseline y.
void pxText(int x, int y, const char* text, int n);
// Text at an anchor. flags % 1000 gives the alignment as decimal digits:
// hundreds 2 centred on x, 3 ending at x, else starting at x; tens 1 centred
// on y, 2 top at y, 3 bottom at y, else baseline at y (so 0 = baseline text,
// 210 = centred on the point). flags & 0x700 rotates: 0x100 90 degrees
// (reading upwards), 0x200 180, 0x400 270 degrees (downwards), about the
// anchor; rotated text is not aligned.
void pxBTxt(int x, int y, const char* text, int flags);
// The same for the first n characters (n < 0: the whole text).
void pxBTxt(int x, int y, const char* text, int n, int flags);
// Text in the box (x1, y1)-(x2, y2), aligned by flags within the box (the
// digits as above relative to the box: hundreds 1/0 left, 2 centre, 3 right;
// tens 1/0 middle, 2 top, 3 bottom), clipped to the box.
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int flags);
// Extent of the first n characters in the current font (n < 0: whole text):
// left = 0, right = the width from the metric table.
void pxQTxX(const char* text, int n, int* left, int* right);
// The same as a box around the reference point (x, y): box[0] = x,
// box[1] = y - ascent, box[2] = x + width, box[3] = y + height - ascent.
void pxQTxX(const char* text, int n, int x, int y, int box[4]);

// ---- Fonts -----------------------------------------------------------------------
extern int RFONT_HEIGHT, RFONT_WIDTH, RFONT_SPACE;  // metrics of the current font
// Current font 0x1000, empty font stack.
void Init_RFont(void);
// Makes `fontcode` current and remembers the previous one (stack of 64).
void Pop_RFont(int fontcode);
// Returns to the font before the last Pop_RFont (nothing when none).
void Push_RFont(void);
// Makes a font current without touching the stack.
void pxSFnt(int fontcode);
int Query_RFont(void);  // the current font code

// ---- Bitmaps -----------------------------------------------------------------------
// Windows bitmaps (.BMP, uncompressed 1, 4, 8 or 24 bits). A relative name is
// looked up in the private data path first (CurOb_Privat_Datapath), then as
// given; '\\' counts as '/'; each name component is matched ignoring case
// when the exact name is missing. Pixels are drawn unscaled from the top-left
// corner of the target rectangle, clipped to it; pixels of the transparent
// colour (r, g, b) are skipped (r < 0: none). Colours go to the nearest
// palette entry. mode and a are accepted and ignored. 1 drawn, 0 when the
// file is missing or unreadable.
int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int a,
                         int r, int g, int b);
// The source rectangle (sx1, sy1)-(sx2, sy2) of the bitmap (sx2 or sy2 < 0: to
// the picture's edge) into (x1, y1)-(x2, y2).
int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1,
                                int y1, int x2, int y2, int mode, int a, int r, int g, int b);
// Vector pictures (.RPC) are not supported: logged, nothing drawn, returns 0.
int Draw_RPC_File(const char* file, int x, int y);
// Full path of a picture file found as pxDrawTransparentDIB looks for it, or
// an empty string.
const char* ZW_Find_Data_File(const char* file);

// ---- Saved screen rectangles ------------------------------------------------------
// Keeps the pixels of the rectangle; returns a handle > 0 (0 when empty).
int Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
// Puts the pixels back and frees the handle; unknown handles are ignored.
void Restore_Screen_Rectangle(int handle);

// ---- Thick lines, fill patterns, caller-held rectangles -------------------------------
// Line of `width` pixels as the filled band around the segment (solid, in the
// current colour); width 1 or less: pxLine; a zero-length line: a square of
// the width.
void pxTkLn(int x1, int y1, int x2, int y2, int width);
// User fill pattern: 16 rows (the low 16 bits of each int, bit 15 the
// leftmost column), aligned to the screen (row y & 15, column x & 15); also
// makes it the fill attribute. pxSFA(0) makes pxFill solid again, any other
// attribute selects the user pattern. A patterned pxFill sets only the
// pattern's pixels inside the polygon and draws no outline.
void pxSUFA(const int* rows);
void pxSFA(int attribute);
// Screen rectangle in a buffer of the caller: pxQSvR gives the bytes it needs
// (one a pixel), pxSvRc copies the pixels into it (0 outside the screen),
// pxStRc puts them back.
int pxQSvR(int x1, int y1, int x2, int y2);
void pxSvRc(int x1, int y1, int x2, int y2, void* buffer);
void pxStRc(int x1, int y1, int x2, int y2, const void* buffer);

// ---- Scalable text state (zw_text_state.cpp) ----------------------------------------------
// Expansion, spacing, character height (pixels) and orientation (radians) of
// the texts of pxGBTt. The raster fonts cannot be scaled: a character height
// of 12 or more selects font 0x1000, a smaller one 0x1002; expansion and
// spacing are kept only. Start: 1, 0, 12, 0.
void pxExpF(double expansion);
void pxSpac(double spacing);
void pxChH(double height);
void pxOrnt(double radians);
// Width and height of the text at the current character height.
void pxQGTX(const char* text, double* width, double* height);
// Text about the centre of the box (x1, y1)-(x2, y2), anchored by code (as
// pxBTxt), turned to the quarter turn nearest to the orientation.
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int code);

// ---- Older window layer extension (zw_zelk_ext.cpp) -------------------------------
// Colours of the next vector picture (Draw_RPC_File); vector pictures are not
// supported here, so only logged.
void Set_RPC_Color(int c1, int c2, int c3, int c4, int c5, int c6, int c7);
// The host's screen store: one rectangle of pixels. Copy keeps the pixels of
// (x1, y1)-(x2, y2) (any corner order), replacing what was stored; Paste puts
// the stored pixels back with their top-left corner at the rectangle's
// top-left corner, cut to the smaller of the two sizes. 0 on success; Paste
// with an empty store gives 1.
int Copy_Screen_Rectangle(int x1, int y1, int x2, int y2);
int Paste_Screen_Rectangle(int x1, int y1, int x2, int y2);
// ---- end of older window layer extension ------------------------------------------

#endif
