// The faces of the listing's pages (the DejaVu faces of the screen, through FreeType and cairo)
// and the glyphs of a text operation: each character's face, glyph and advance looked up once
// per process, the glyphs placed along the baseline as the page draws them.
#include "platform/zelkgrft/zgrft_fonts.h"
#include "platform/zelkgrft/zg_test.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

ZgDrawCounts g_counts;

const char* const kFontDir = "/usr/share/fonts/truetype/dejavu/";

struct Faces {
    FT_Library lib = nullptr;
    FT_Face ft[ZG_FACES] = {nullptr, nullptr, nullptr, nullptr};
    cairo_font_face_t* face[ZG_FACES] = {nullptr, nullptr, nullptr, nullptr};
    // Scaled to an em of 1, unhinted: the glyphs' advances in em.
    cairo_scaled_font_t* unit[ZG_FACES] = {nullptr, nullptr, nullptr, nullptr};
};

Faces& faces() {
    static Faces f;
    static bool loaded = false;
    if (loaded) return f;
    loaded = true;
    static const char* const names[ZG_FACES] = {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                                                "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    if (FT_Init_FreeType(&f.lib) != 0) f.lib = nullptr;
    for (int i = 0; i < ZG_FACES; ++i) {
        const std::string path = std::string(kFontDir) + names[i];
        if (f.lib && FT_New_Face(f.lib, path.c_str(), 0, &f.ft[i]) == 0) {
            f.face[i] = cairo_ft_font_face_create_for_ft_face(f.ft[i], 0);
        } else {
            f.ft[i] = nullptr;
            std::fprintf(stderr, "Druckliste: Schrift %s fehlt (Debian-Paket fonts-dejavu-core)\n",
                         path.c_str());
            f.face[i] = cairo_toy_font_face_create(i < 2 ? "monospace" : "sans-serif",
                                                   CAIRO_FONT_SLANT_NORMAL,
                                                   i % 2 ? CAIRO_FONT_WEIGHT_BOLD
                                                         : CAIRO_FONT_WEIGHT_NORMAL);
        }
        cairo_matrix_t m, ctm;
        cairo_matrix_init_identity(&ctm);
        cairo_matrix_init_scale(&m, 1.0, 1.0);
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        f.unit[i] = cairo_scaled_font_create(f.face[i], &m, &ctm, fo);
        cairo_font_options_destroy(fo);
    }
    return f;
}

// Next code point of UTF-8 text at *i.
unsigned next_codepoint(const std::string& s, size_t* i) {
    unsigned char c = (unsigned char)s[(*i)++];
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    unsigned cp = more == 3 ? c & 0x07 : more == 2 ? c & 0x0F : more == 1 ? c & 0x1F : c;
    while (more-- > 0 && *i < s.size()) cp = (cp << 6) | ((unsigned char)s[(*i)++] & 0x3F);
    return cp;
}

// The glyph of a code point in a substitute face (the DejaVu file missing).
unsigned long toy_glyph(int face, unsigned cp) {
    std::string utf8;
    if (cp < 0x80) {
        utf8 += (char)cp;
    } else if (cp < 0x800) {
        utf8 += (char)(0xC0 | (cp >> 6));
        utf8 += (char)(0x80 | (cp & 0x3F));
    } else {
        utf8 += (char)(0xE0 | (cp >> 12));
        utf8 += (char)(0x80 | ((cp >> 6) & 0x3F));
        utf8 += (char)(0x80 | (cp & 0x3F));
    }
    cairo_glyph_t* glyphs = nullptr;
    int n = 0;
    unsigned long index = 0;
    if (cairo_scaled_font_text_to_glyphs(faces().unit[face], 0, 0, utf8.c_str(), -1, &glyphs, &n,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        n > 0)
        index = glyphs[0].index;
    cairo_glyph_free(glyphs);
    return index;
}

// What a character of a wanted face is drawn with: the wanted face, else the other family
// when only it has the glyph; the glyph and its advance in em (the faces are drawn unhinted,
// so it scales with the size).
struct GlyphOf {
    bool known = false;
    int face = 0;
    unsigned long index = 0;
    double advance = 0;
    bool ink = true;
};

GlyphOf look_up(unsigned cp, int wanted) {
    ++g_counts.characters_looked_up;
    Faces& f = faces();
    GlyphOf g;
    g.known = true;
    g.face = wanted;
    if (f.ft[wanted] && FT_Get_Char_Index(f.ft[wanted], cp) == 0) {
        const int other = wanted ^ 2;
        if (f.ft[other] && FT_Get_Char_Index(f.ft[other], cp) != 0) g.face = other;
    }
    g.index = f.ft[g.face] ? FT_Get_Char_Index(f.ft[g.face], cp) : toy_glyph(g.face, cp);
    cairo_glyph_t cg = {g.index, 0, 0};
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(f.unit[g.face], &cg, 1, &ext);
    g.advance = ext.x_advance;
    g.ink = ext.width > 0 || ext.height > 0;
    return g;
}

// The lookups of the process, in blocks of 256 code points per wanted face.
const GlyphOf& glyph_of(unsigned cp, int wanted) {
    using Block = GlyphOf[256];
    static std::unique_ptr<Block> blocks[ZG_FACES][256];
    static GlyphOf beyond;
    if (cp > 0xFFFF) {
        beyond = look_up(cp, wanted);
        return beyond;
    }
    std::unique_ptr<Block>& b = blocks[wanted][cp >> 8];
    if (!b) b.reset(new Block[1]);
    GlyphOf& g = (*b)[cp & 0xFF];
    if (!g.known) g = look_up(cp, wanted);
    return g;
}

bool sane(double d) { return std::isfinite(d) && std::fabs(d) < 1e5; }

}  // namespace

ZgDrawCounts ZG_Draw_Counts(void) { return g_counts; }

void* Zg_Face_File(int face) { return faces().ft[face]; }

void* Zg_Cairo_Face(int face) { return faces().face[face]; }

bool Zg_Drawable(const ZgOp& op) {
    for (double d : op.pts)
        if (!sane(d)) return false;
    for (double d : op.dash)
        if (!sane(d)) return false;
    return sane(op.x) && sane(op.y) && sane(op.size) && sane(op.angle) && sane(op.cell) &&
           sane(op.width);
}

void Zg_Text_Items(const ZgOp& op, ZgText* text) {
    ++g_counts.texts_placed;
    std::vector<ZgPlacedGlyph>& glyphs = text->glyphs;
    std::vector<ZgTextItem>& items = text->items;
    glyphs.clear();
    items.clear();
    // The spans' glyphs in their sizes, each span's shift kept in y for now; a piece for each
    // span (its glyphs, its underline) in `items`.
    for (const ZgSpan& s : op.spans) {
        double size = op.size, shift = 0;
        if (s.style & (ZG_SUB | ZG_SUPER)) {
            size *= 0.7;
            shift = (s.style & ZG_SUB) ? 0.2 * op.size : -0.38 * op.size;
        }
        if (s.style & ZG_SMALL) size *= 0.8;
        const int wanted = (op.font == ZG_FONT_MONO ? 0 : 2) + ((s.style & ZG_BOLD) ? 1 : 0);
        ZgTextItem piece;
        piece.underline = (s.style & ZG_UNDERLINE) != 0;
        piece.first = glyphs.size();
        for (size_t i = 0; i < s.text.size();) {
            ZgPlacedGlyph pg;
            pg.cp = next_codepoint(s.text, &i);
            const GlyphOf& g = glyph_of(pg.cp, wanted);
            pg.face = g.face;
            pg.size = size;
            pg.index = g.index;
            pg.y = shift;
            pg.advance = g.advance * size;
            pg.ink = g.ink;
            glyphs.push_back(pg);
        }
        piece.count = glyphs.size() - piece.first;
        items.push_back(piece);
    }
    // Along the baseline: a character cell each, or each glyph's advance; the text begins at
    // the point, is centred on it or ends at it; its baseline is at the point or the point is
    // at its middle, top or bottom (the cap height).
    double width = 0;
    for (const ZgPlacedGlyph& g : glyphs) width += op.cell > 0 ? op.cell : g.advance;
    double x = op.halign == 1 ? -width / 2 : op.halign == 2 ? -width : 0;
    const double kCapHeight = 0.729;  // of the DejaVu faces, in em
    const double cap = kCapHeight * op.size;
    const double base = op.valign == 1 ? cap / 2 : op.valign == 2 ? cap : 0;
    const size_t pieces = items.size();
    for (size_t p = 0; p < pieces; ++p) {
        const ZgTextItem piece = items[p];
        const double start = x;
        const size_t end = piece.first + piece.count;
        for (size_t i = piece.first; i < end;) {
            ZgTextItem run;
            run.first = i;
            for (; i < end && glyphs[i].face == glyphs[run.first].face; ++i) {
                ZgPlacedGlyph& g = glyphs[i];
                const double step = op.cell > 0 ? op.cell : g.advance;
                g.x = x + (step - g.advance) / 2;
                g.y += base;
                x += step;
            }
            run.count = i - run.first;
            items.push_back(run);
        }
        if (piece.underline && x > start) {
            ZgTextItem line;
            line.underline = true;
            line.x = start;
            line.x2 = x;
            line.y = base + 0.14 * op.size;
            line.width = 0.06 * op.size;
            items.push_back(line);
        }
    }
    items.erase(items.begin(), items.begin() + (std::ptrdiff_t)pieces);
}
