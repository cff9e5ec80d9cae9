// The faces of the listing's pages and the glyphs of their text, shared by the PDF file and the
// PNG pictures: both draw the same glyphs at the same places.
#ifndef ZGRFT_FONTS_H
#define ZGRFT_FONTS_H

#include "platform/zelkgrft/zgrft_pages.h"

#include <string>
#include <vector>

// The four faces: mono, mono bold, sans, sans bold (DejaVu, from the system's font folder).
const int ZG_FACES = 4;

// A glyph as drawn: its face and size, its index in its face, the character it stands for, its
// origin in the text operation's frame (centimetres from the operation's point, x along the
// baseline, y downwards) and its advance; `ink` false for a glyph that draws nothing (a blank).
struct ZgPlacedGlyph {
    int face = 0;
    double size = 0;
    unsigned long index = 0;
    unsigned cp = 0;
    double x = 0, y = 0, advance = 0;
    bool ink = true;
};

// A text operation in drawing order: runs of glyphs of one face and size (glyphs[first, first +
// count)), and the underlines of its pieces (a line of `width` from (x, y) to (x2, y) drawn after
// the piece's glyphs).
struct ZgTextItem {
    bool underline = false;
    size_t first = 0, count = 0;
    double x = 0, x2 = 0, y = 0, width = 0;
};
struct ZgText {
    std::vector<ZgPlacedGlyph> glyphs;
    std::vector<ZgTextItem> items;
};
void Zg_Text_Items(const ZgOp& op, ZgText* text);

// A face's file as FreeType holds it (an FT_Face), null when the file is missing (its text is
// then drawn by cairo's own substitute and shaped with it).
void* Zg_Face_File(int face);
// The cairo font face of a face (a cairo_font_face_t).
void* Zg_Cairo_Face(int face);

// The face's TrueType font with the outlines of the glyphs `used` (and of those they are built
// of), every other glyph empty, its glyph numbers the face's; empty when the face has no file.
std::string Zg_Subset_Font(int face, const std::vector<unsigned long>& used);

// Whether every number of an operation can be drawn (a damaged listing may give others):
// finite and within 1 km.
bool Zg_Drawable(const ZgOp& op);

#endif
