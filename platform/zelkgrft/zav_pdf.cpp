// The laid-out listing as a PDF file of its own: one PDF page a listing page, drawn as the PNG
// pictures draw it (the glyphs of zav_fonts.cpp, the same paths, widths, dashes and colours,
// round joins), the faces embedded as TrueType fonts of the glyphs used (zav_subset.cpp) with
// their characters for text search and copy, the outline from the bookmarks and contents
// entries, the title in the document's information. A face whose file is missing goes as the
// standard font of its kind, its glyphs placed one by one.
#include "platform/zelkgrft/zgrft_fonts.h"
#include "platform/zelkgrft/zgrft_pages.h"

#include "platform/msvcrt/msvcrt.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;
const double kPt = 72.0 / 2.54;  // points per centimetre

// A number of the file: at most `decimals` decimals, without trailing zeros.
void Num(std::string* out, double v, int decimals = 4) {
    if (v == 0) {
        out->append("0 ");
        return;
    }
    char buf[64];
    crt_snprintf(buf, sizeof buf, "%.*f", decimals, v);
    size_t n = std::strlen(buf);
    if (std::strchr(buf, '.')) {
        while (n > 0 && buf[n - 1] == '0') --n;
        if (n > 0 && buf[n - 1] == '.') --n;
    }
    buf[n] = '\0';
    out->append(std::strcmp(buf, "-0") == 0 ? "0" : buf);
    out->push_back(' ');
}

void Hex4(std::string* out, unsigned v) {
    static const char kHex[] = "0123456789abcdef";
    for (int k = 12; k >= 0; k -= 4) out->push_back(kHex[(v >> k) & 0xF]);
}

// A character as UTF-16 in hex.
void Utf16(std::string* out, unsigned cp) {
    if (cp > 0xFFFF) {
        cp -= 0x10000;
        Hex4(out, 0xD800 + (cp >> 10));
        Hex4(out, 0xDC00 + (cp & 0x3FF));
    } else {
        Hex4(out, cp);
    }
}

// A text string as UTF-16 with its byte order mark, in hex.
std::string Text_String(const std::string& utf8) {
    std::string out = "<feff";
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = (unsigned char)utf8[i++];
        int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        unsigned cp = more == 3 ? c & 0x07 : more == 2 ? c & 0x0F : more == 1 ? c & 0x1F : c;
        while (more-- > 0 && i < utf8.size()) cp = (cp << 6) | ((unsigned char)utf8[i++] & 0x3F);
        Utf16(&out, cp);
    }
    return out + ">";
}

// What the pages use of a face: per glyph its character and its width in thousandths of an
// em as the file states it.
struct FaceUse {
    bool used = false;
    std::vector<unsigned> cp;
    std::vector<double> width;  // < 0: not used
};

// The drawing state of a page's content, as the PDF reader holds it, and the dash that cairo's
// pages carried from one stroke to the next (underlines take the last path's).
struct Content {
    std::string s;
    ZgColour fill, stroke;
    double width = 1;
    std::vector<double> dash;
    int font = -1;
    bool in_text = false;
};

bool Same(const ZgColour& a, const ZgColour& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

struct Writer {
    const ZgPageGeometry& g = Zg_Page_Geometry();
    FaceUse faces[ZG_FACES];
    std::vector<double> dash;  // the dash in force
    ZgText text;
    double size_pt = 0;
    std::string size_text;

    double X(double x) const { return x * kPt; }
    double Y(double y) const { return (g.height - y) * kPt; }

    void Fill_Colour(Content& c, const ZgColour& col) {
        if (Same(c.fill, col)) return;
        c.fill = col;
        Num(&c.s, col.r), Num(&c.s, col.g), Num(&c.s, col.b);
        c.s += "rg\n";
    }
    void Stroke_Style(Content& c, const ZgColour& col, double width) {
        if (!Same(c.stroke, col)) {
            c.stroke = col;
            Num(&c.s, col.r), Num(&c.s, col.g), Num(&c.s, col.b);
            c.s += "RG\n";
        }
        if (c.width != width) {
            c.width = width;
            Num(&c.s, width);
            c.s += "w\n";
        }
        if (c.dash != dash) {
            c.dash = dash;
            c.s += '[';
            for (double d : dash) Num(&c.s, d);
            c.s += "] 0 d\n";
        }
    }
    void End_Text(Content& c) {
        if (c.in_text) c.s += "ET\n";
        c.in_text = false;
    }

    void Path(Content& c, const ZgOp& op) {
        if (op.pts.size() < 4 || !(op.fill || op.stroke)) return;
        End_Text(c);
        if (op.fill) Fill_Colour(c, op.fill_colour);
        if (op.stroke) {
            dash.clear();
            for (double d : op.dash) dash.push_back(d * kPt);
            Stroke_Style(c, op.colour, (op.width > 0 ? op.width : 0.005) * kPt);
        }
        for (size_t i = 0; i + 1 < op.pts.size(); i += 2) {
            Num(&c.s, X(op.pts[i])), Num(&c.s, Y(op.pts[i + 1]));
            c.s += i == 0 ? "m\n" : "l\n";
        }
        if (op.closed) c.s += "h\n";
        c.s += op.fill && op.stroke ? "B\n" : op.fill ? "f\n" : "S\n";
    }

    // The width a face's file gives a glyph, kept as the file states it.
    double Width(int face, const ZgPlacedGlyph& pg, double size) {
        FaceUse& u = faces[face];
        if (u.width.size() <= pg.index) {
            u.width.resize(pg.index + 1, -1);
            u.cp.resize(pg.index + 1, 0);
        }
        if (u.width[pg.index] < 0) {
            u.width[pg.index] = std::round(pg.advance / size * 1e7) / 1e4;
            u.cp[pg.index] = pg.cp;
        }
        u.used = true;
        return u.width[pg.index];
    }

    void Text(Content& c, const ZgOp& op) {
        Zg_Text_Items(op, &text);
        if (text.items.empty()) return;
        const double a = op.angle * kPi / 180.0;
        const double co = op.angle != 0 ? std::cos(a) : 1, si = op.angle != 0 ? std::sin(a) : 0;
        auto px = [&](double lx, double ly) { return X(op.x + lx * co + ly * si); };
        auto py = [&](double lx, double ly) { return Y(op.y - lx * si + ly * co); };
        for (const ZgTextItem& it : text.items) {
            if (it.underline) {
                End_Text(c);
                Stroke_Style(c, op.colour, it.width * kPt);
                Num(&c.s, px(it.x, it.y)), Num(&c.s, py(it.x, it.y));
                c.s += "m ";
                Num(&c.s, px(it.x2, it.y)), Num(&c.s, py(it.x2, it.y));
                c.s += "l S\n";
                continue;
            }
            if (it.count == 0) continue;
            const ZgPlacedGlyph* glyphs = &text.glyphs[it.first];
            const int face = glyphs[0].face;
            const double size = glyphs[0].size;
            Fill_Colour(c, op.colour);
            if (!c.in_text) c.s += "BT\n";
            c.in_text = true;
            if (c.font != face) {
                c.font = face;
                c.s += "/F";
                c.s += (char)('0' + face);
                c.s += " 1 Tf\n";
            }
            const double s = size * kPt;
            const bool embedded = Zg_Face_File(face) != nullptr;
            // A face without its file: each glyph at its place (the standard font's widths
            // are not the substitute's).
            for (size_t k = 0; k < it.count; k = embedded ? it.count : k + 1) {
                const ZgPlacedGlyph& first = glyphs[k];
                if (si == 0) {
                    // The size's text as the run before gave it, most often.
                    if (s != size_pt) {
                        size_pt = s;
                        size_text.clear();
                        Num(&size_text, s);
                    }
                    c.s += size_text + "0 0 " + size_text;
                } else {
                    Num(&c.s, s * co), Num(&c.s, s * si), Num(&c.s, -s * si), Num(&c.s, s * co);
                }
                Num(&c.s, px(first.x, first.y)), Num(&c.s, py(first.x, first.y));
                c.s += "Tm\n";
                if (!embedded) {
                    const unsigned cp = first.cp;
                    const unsigned char b = cp >= 0x20 && cp < 0x7F ? (unsigned char)cp
                                            : cp >= 0xA0 && cp <= 0xFF ? (unsigned char)cp
                                                                         : '?';
                    const char esc[] = {'(', '\\', (char)('0' + (b >> 6)), (char)('0' + (b >> 3 & 7)),
                                        (char)('0' + (b & 7)), ')', '\0'};
                    c.s += esc;
                    c.s += "Tj\n";
                    faces[face].used = true;
                    continue;
                }
                // The glyphs' places along the baseline from the widths the file states, each
                // departure from them in thousandths of the size.
                c.s += "[<";
                for (size_t j = 0; j < it.count; ++j) {
                    const ZgPlacedGlyph& pg = glyphs[j];
                    const double w = Width(face, pg, size);
                    Hex4(&c.s, (unsigned)pg.index);
                    if (j + 1 == it.count) break;
                    const double gap = w - (glyphs[j + 1].x - pg.x) / size * 1000;
                    if (std::fabs(gap) >= 1e-3) {
                        c.s += "> ";
                        Num(&c.s, gap, 3);
                        c.s += '<';
                    }
                }
                c.s += ">]TJ\n";
            }
        }
        End_Text(c);
    }

    std::string Page(const ZgPage& page) {
        Content c;
        c.s = "1 j\n";  // round joins
        for (const ZgOp& op : page.ops) {
            if (!Zg_Drawable(op)) continue;
            if (op.kind == ZgOp::PATH) Path(c, op);
            else if (op.kind == ZgOp::TEXT) Text(c, op);
        }
        return c.s;
    }
};

std::string Deflated(const std::string& s) {
    uLongf n = compressBound((uLong)s.size());
    std::string out(n, '\0');
    if (compress2((Bytef*)&out[0], &n, (const Bytef*)s.data(), (uLong)s.size(), Z_BEST_SPEED) != Z_OK)
        return {};
    out.resize(n);
    return out;
}

// The file's objects by number (from 1), each its text after "N 0 obj".
struct Objects {
    std::vector<std::string> body;
    int Add(const std::string& b = std::string()) {
        body.push_back(b);
        return (int)body.size();
    }
    std::string& operator[](int n) { return body[(size_t)n - 1]; }
};

std::string Ref(int n) {
    char buf[24];
    crt_snprintf(buf, sizeof buf, "%d 0 R", n);
    return buf;
}

std::string Stream(const std::string& dict, const std::string& data) {
    const std::string z = Deflated(data);
    char len[32];
    crt_snprintf(len, sizeof len, "%lu", (unsigned long)z.size());
    return "<< " + dict + "/Length " + len + " /Filter /FlateDecode >>\nstream\n" + z + "\nendstream";
}

// The objects of a face: the composite font, its glyph font, its descriptor, its file and its
// characters; the standard font of its kind when its file is missing. Returns the font's number.
int Face_Objects(Objects& o, int face, const FaceUse& u) {
    static const char* const kStandard[ZG_FACES] = {"Courier", "Courier-Bold", "Helvetica",
                                                    "Helvetica-Bold"};
    FT_Face ft = (FT_Face)Zg_Face_File(face);
    if (!ft)
        return o.Add(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + kStandard[face] +
                     " /Encoding /WinAnsiEncoding >>");
    std::vector<unsigned long> used;
    for (size_t gl = 0; gl < u.width.size(); ++gl)
        if (u.width[gl] >= 0) used.push_back(gl);
    // The subset's tag: six capitals from the glyphs it holds.
    unsigned long h = 5381 + (unsigned long)face;
    for (unsigned long gl : used) h = h * 33 + gl;
    std::string name;
    for (int k = 0; k < 6; ++k, h /= 26) name += (char)('A' + h % 26);
    const char* ps = FT_Get_Postscript_Name(ft);
    name += "+";
    name += ps ? ps : "DejaVu";
    const double em = 1000.0 / (ft->units_per_EM ? ft->units_per_EM : 1000);
    const int font = o.Add(), cid = o.Add(), descriptor = o.Add(), file = o.Add(), chars = o.Add();
    o[font] = "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
              " /Encoding /Identity-H /DescendantFonts [" + Ref(cid) + "] /ToUnicode " +
              Ref(chars) + " >>";
    std::string w = "[";
    for (size_t i = 0; i < used.size(); ++i) {
        if (i == 0 || used[i] != used[i - 1] + 1) {
            if (i > 0) w += "] ";
            Num(&w, (double)used[i]);
            w += '[';
        }
        Num(&w, u.width[used[i]]);
    }
    w += used.empty() ? "]" : "]]";
    o[cid] = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
             " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
             " /FontDescriptor " + Ref(descriptor) + " /CIDToGIDMap /Identity /W " + w + " >>";
    // The face's box, ascent and descent in thousandths of an em, cut to whole ones.
    std::string d = "<< /Type /FontDescriptor /FontName /" + name + " /Flags 32 /FontBBox [";
    Num(&d, std::trunc(ft->bbox.xMin * em)), Num(&d, std::trunc(ft->bbox.yMin * em));
    Num(&d, std::trunc(ft->bbox.xMax * em)), Num(&d, std::trunc(ft->bbox.yMax * em));
    d += "] /ItalicAngle 0 /Ascent ";
    Num(&d, std::trunc(ft->ascender * em));
    d += "/Descent ";
    Num(&d, std::trunc(ft->descender * em));
    d += "/CapHeight ";
    Num(&d, std::trunc(ft->bbox.yMax * em));
    d += "/StemV 80 /FontFile2 " + Ref(file) + " >>";
    o[descriptor] = d;
    const std::string subset = Zg_Subset_Font(face, used);
    char length1[32];
    crt_snprintf(length1, sizeof length1, "/Length1 %lu ", (unsigned long)subset.size());
    o[file] = Stream(length1, subset);
    std::string cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <ffff>\nendcodespacerange\n";
    for (size_t i = 0; i < used.size(); i += 100) {
        const size_t n = std::min(used.size() - i, (size_t)100);
        char head[32];
        crt_snprintf(head, sizeof head, "%lu beginbfchar\n", (unsigned long)n);
        cmap += head;
        for (size_t k = i; k < i + n; ++k) {
            cmap += '<';
            Hex4(&cmap, (unsigned)used[k]);
            cmap += "> ";
            cmap += '<';
            Utf16(&cmap, u.cp[used[k]]);
            cmap += '>';
            cmap += '\n';
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    o[chars] = Stream("", cmap);
    return font;
}

}  // namespace

bool Zg_Write_Pdf(const ZgDocument& doc, const std::string& path) {
    Writer wr;
    std::vector<std::string> contents;
    for (const ZgPage& page : doc.pages) contents.push_back(wr.Page(page));
    Objects o;
    const int catalog = o.Add(), info = o.Add(), pages = o.Add(), resources = o.Add();
    std::string fonts = "<< /Font << ";
    for (int f = 0; f < ZG_FACES; ++f) {
        if (!wr.faces[f].used) continue;
        fonts += "/F";
        fonts += (char)('0' + f);
        fonts += " " + Ref(Face_Objects(o, f, wr.faces[f])) + " ";
    }
    o[resources] = fonts + ">> >>";
    const ZgPageGeometry& g = Zg_Page_Geometry();
    std::string box = "[0 0 ";
    Num(&box, g.width * kPt, 6), Num(&box, g.height * kPt, 6);
    box += "]";
    std::vector<int> page_objects;
    std::string kids;
    for (const std::string& c : contents) {
        const int page = o.Add(), content = o.Add(Stream("", c));
        o[page] = "<< /Type /Page /Parent " + Ref(pages) + " /MediaBox " + box + " /Resources " +
                  Ref(resources) + " /Contents " + Ref(content) + " >>";
        page_objects.push_back(page);
        kids += Ref(page) + " ";
    }
    char count[32];
    crt_snprintf(count, sizeof count, "%lu", (unsigned long)page_objects.size());
    o[pages] = "<< /Type /Pages /Kids [" + kids + "] /Count " + count + " >>";
    // The outline: every entry at the top, in page order, pointing at its place (to a tenth of
    // a point).
    std::vector<int> entries;
    for (size_t i = 0; i < doc.pages.size(); ++i)
        for (const ZgOp& op : doc.pages[i].ops) {
            if (op.kind != ZgOp::OUTLINE || op.spans.empty()) continue;
            std::string e = "/Title " + Text_String(op.spans[0].text) + " /Dest [" +
                            Ref(page_objects[i]) + " /XYZ ";
            Num(&e, std::round(op.x * kPt * 10) / 10);
            Num(&e, g.height * kPt - std::round(op.y * kPt * 10) / 10, 6);
            e += "0]";
            entries.push_back(o.Add(e));
        }
    std::string cat = "<< /Type /Catalog /Pages " + Ref(pages);
    if (!entries.empty()) {
        const int outlines = o.Add();
        for (size_t i = 0; i < entries.size(); ++i) {
            std::string& e = o[entries[i]];
            e = "<< " + e + " /Parent " + Ref(outlines);
            if (i > 0) e += " /Prev " + Ref(entries[i - 1]);
            if (i + 1 < entries.size()) e += " /Next " + Ref(entries[i + 1]);
            e += " >>";
        }
        crt_snprintf(count, sizeof count, "%lu", (unsigned long)entries.size());
        o[outlines] = "<< /Type /Outlines /First " + Ref(entries.front()) + " /Last " +
                      Ref(entries.back()) + " /Count " + count + " >>";
        cat += " /Outlines " + Ref(outlines);
    }
    o[catalog] = cat + " >>";
    o[info] = doc.title.empty() ? "<< >>" : "<< /Title " + Text_String(doc.title) + " >>";
    // The file: header, objects, cross-reference table, trailer.
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    std::string file = "%PDF-1.5\n%\xB5\xED\xAE\xFB\n";
    std::vector<size_t> offsets;
    for (size_t n = 1; n <= o.body.size(); ++n) {
        offsets.push_back(file.size());
        char head[32];
        crt_snprintf(head, sizeof head, "%lu 0 obj\n", (unsigned long)n);
        file += head;
        file += o.body[n - 1];
        file += "\nendobj\n";
    }
    const size_t xref = file.size();
    char line[64];
    crt_snprintf(line, sizeof line, "xref\n0 %lu\n0000000000 65535 f \n", (unsigned long)o.body.size() + 1);
    file += line;
    for (size_t at : offsets) {
        crt_snprintf(line, sizeof line, "%010lu 00000 n \n", (unsigned long)at);
        file += line;
    }
    crt_snprintf(line, sizeof line, "trailer\n<< /Size %lu /Root %d 0 R /Info %d 0 R >>\nstartxref\n%lu\n%%%%EOF\n",
                 (unsigned long)o.body.size() + 1, catalog, info, (unsigned long)xref);
    file += line;
    bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    if (std::fclose(out) != 0) ok = false;
    return ok;
}
