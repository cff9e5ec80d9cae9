// The laid-out listing's pages as PNG pictures of single pages, drawn with cairo in
// centimetres with the glyphs of zav_fonts.cpp (the PDF file draws the same: zav_pdf.cpp).
#include "platform/zelkgrft/zgrft_fonts.h"
#include "platform/zelkgrft/zgrft_pages.h"

#include "platform/zelkwin/zw_png.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

void set_colour(cairo_t* cr, const ZgColour& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void draw_text(cairo_t* cr, const ZgOp& op, ZgText* text, std::vector<cairo_glyph_t>* run) {
    Zg_Text_Items(op, text);
    cairo_save(cr);
    cairo_translate(cr, op.x, op.y);
    if (op.angle != 0) cairo_rotate(cr, -op.angle * kPi / 180.0);
    set_colour(cr, op.colour);
    for (const ZgTextItem& it : text->items) {
        if (it.underline) {
            cairo_set_line_width(cr, it.width);
            cairo_move_to(cr, it.x, it.y);
            cairo_line_to(cr, it.x2, it.y);
            cairo_stroke(cr);
            continue;
        }
        // Blanks draw nothing: they stay out.
        run->clear();
        for (size_t i = it.first; i < it.first + it.count; ++i) {
            const ZgPlacedGlyph& g = text->glyphs[i];
            if (g.ink) run->push_back(cairo_glyph_t{g.index, g.x, g.y});
        }
        if (run->empty()) continue;
        const ZgPlacedGlyph& first = text->glyphs[it.first];
        cairo_set_font_face(cr, (cairo_font_face_t*)Zg_Cairo_Face(first.face));
        cairo_set_font_size(cr, first.size);
        cairo_show_glyphs(cr, run->data(), (int)run->size());
    }
    cairo_restore(cr);
}

void draw_path(cairo_t* cr, const ZgOp& op) {
    if (op.pts.size() < 4) return;
    cairo_new_path(cr);
    cairo_move_to(cr, op.pts[0], op.pts[1]);
    for (size_t i = 2; i + 1 < op.pts.size(); i += 2) cairo_line_to(cr, op.pts[i], op.pts[i + 1]);
    if (op.closed) cairo_close_path(cr);
    if (op.fill) {
        set_colour(cr, op.fill_colour);
        if (op.stroke) cairo_fill_preserve(cr);
        else cairo_fill(cr);
    }
    if (op.stroke) {
        set_colour(cr, op.colour);
        cairo_set_line_width(cr, op.width > 0 ? op.width : 0.005);
        cairo_set_dash(cr, op.dash.empty() ? nullptr : op.dash.data(), (int)op.dash.size(), 0);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

void draw_page(cairo_t* cr, const ZgPage& page) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
    ZgText text;
    std::vector<cairo_glyph_t> run;
    for (const ZgOp& op : page.ops) {
        if (!Zg_Drawable(op)) continue;
        if (op.kind == ZgOp::PATH) draw_path(cr, op);
        else if (op.kind == ZgOp::TEXT) draw_text(cr, op, &text, &run);
    }
}

// The surface Zg_Write_Png draws its pages on, kept for the next page of the same size.
cairo_surface_t* g_seiten_flaeche = nullptr;

}  // namespace

void Zg_Release_Png(void) {
    if (g_seiten_flaeche) cairo_surface_destroy(g_seiten_flaeche);
    g_seiten_flaeche = nullptr;
    ZW_Png_Release();
}

bool Zg_Write_Png(const ZgDocument& doc, int n, double dpi, const std::string& path) {
    if (n < 0 || n >= (int)doc.pages.size() || dpi <= 0) return false;
    const ZgPageGeometry& g = Zg_Page_Geometry();
    const double k = dpi / 2.54;
    // One surface for the pages of a size: each page paints it white first, as a new one is.
    cairo_surface_t*& surface = g_seiten_flaeche;
    const int w = (int)std::lround(g.width * k), h = (int)std::lround(g.height * k);
    if (surface && (cairo_image_surface_get_width(surface) != w ||
                    cairo_image_surface_get_height(surface) != h)) {
        cairo_surface_destroy(surface);
        surface = nullptr;
    }
    if (!surface) surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, k, k);
    draw_page(cr, doc.pages[n]);
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::vector<unsigned char> png;
    ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
         ZW_Png_Rgb32(cairo_image_surface_get_width(surface),
                      cairo_image_surface_get_height(surface),
                      cairo_image_surface_get_data(surface),
                      cairo_image_surface_get_stride(surface), &png) &&
         ZW_Png_Save(path.c_str(), png);
    return ok;
}
