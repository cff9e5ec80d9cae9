// The page layout of a listing: its blocks placed one below the other on DIN A4 pages, with
// the layout records honoured (zgrft_pages.h gives the rules), text lines split into styled
// pieces by their markup, and the page heads.
#include "platform/zelkgrft/zgrft_pages.h"

#include "platform/msvcrt/cp850.h"
#include "platform/msvcrt/msvcrt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const ZgPageGeometry kGeometry = {
    21.0, 29.7,  // DIN A4 portrait
    2.0,  20.0,  // text edges
    1.9,  28.6,  // body
    1.2,         // head line
    8.0 / 72.0 * 2.54,
    8.0 / 72.0 * 2.54 * 1233.0 / 2048.0,  // the advance of DejaVu Sans Mono
    0.38,
    0.6,
};

const double kHeadingSize = 1.15;   // first caption group of a table and contents entries
const double kSmallest = 0.5;       // wide blocks are set no smaller than this

std::string utf8_of(const std::string& cp850) { return Font_Text_To_Utf8(cp850.c_str()); }

// ---- Styled pieces of a text line -------------------------------------------------------------

void flush_span(std::string* bytes, int style, std::vector<ZgSpan>* out) {
    if (bytes->empty()) return;
    ZgSpan s;
    s.text = utf8_of(*bytes);
    s.style = style;
    out->push_back(s);
    bytes->clear();
}

// A line of a block without its leading blank.
std::string without_lead(const std::string& raw) {
    return !raw.empty() && raw[0] == ' ' ? raw.substr(1) : raw;
}

int printed_length(const std::string& text) {
    int n = 0;
    for (const ZgSpan& s : Zg_Line_Spans(text, nullptr))
        for (unsigned char c : s.text)
            if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// ---- Layout state -------------------------------------------------------------------------------

struct Position {
    int page = 0;
    double y = 0;
    bool set = false;
};

bool below(const Position& a, const Position& b) {
    return a.page > b.page || (a.page == b.page && a.y > b.y);
}

struct Flow {
    ZgDocument* doc;
    const ZgPageGeometry& g = kGeometry;
    Position at;             // the current position
    Position lowest;         // the lowest point reached
    double margin_left = 0, margin_right = 0;
    std::vector<std::pair<double, double>> margins;
    Position stored[10];
    int flags = 0;
    bool drawn = false;      // the current page holds something

    explicit Flow(ZgDocument* d) : doc(d) {
        doc->pages.assign(1, ZgPage());
        at.y = g.top;
        lowest = at;
    }

    ZgPage& page() { return doc->pages[at.page]; }
    double x0() const { return g.left + margin_left; }
    double width() const { return g.right - margin_right - x0(); }

    void moved() {
        if (below(at, lowest)) lowest = at;
    }
    void new_page() {
        ++at.page;
        if (at.page >= (int)doc->pages.size()) doc->pages.push_back(ZgPage());
        at.y = g.top;
        drawn = false;
        moved();
    }
    // Room for h below the position, on a new page when the page has something and lacks it.
    void room(double h) {
        if (at.y + h > g.bottom + 1e-9 && (drawn || at.y > g.top)) new_page();
    }
    void advance(double h) {
        at.y += h;
        drawn = true;
        moved();
    }
    void gap() {
        at.y += g.gap;
        moved();
    }
};

// A text line (code page 850 with markup) at the position, in the character grid of cell
// width `cell`: its pieces, the cell graphics of a table line (columns: the boundaries,
// `table_chars` the width of the table), tab stops in cm (none: every 8 characters).
struct LineStyle {
    double size = 1.0;  // factor of the body text
    int extra = 0;      // style bits added to every piece
    const std::vector<double>* columns = nullptr;
    int table_chars = 0;
    const std::vector<double>* tabs = nullptr;
    bool tab_repeat = false;
};

ZgOp text_op(double x, double baseline, double em, double cell) {
    ZgOp op;
    op.kind = ZgOp::TEXT;
    op.font = ZG_FONT_MONO;
    op.x = x;
    op.y = baseline;
    op.size = em;
    op.cell = cell;
    return op;
}

ZgOp rect_op(double x1, double y1, double x2, double y2) {
    ZgOp op;
    op.pts = {x1, y1, x2, y1, x2, y2, x1, y2};
    op.closed = true;
    return op;
}

ZgOp line_op(double x1, double y1, double x2, double y2, double width) {
    ZgOp op;
    op.pts = {x1, y1, x2, y2};
    op.width = width;
    return op;
}

double pattern_grey(int pattern) {
    if (pattern <= 0) return 1.0;
    return 1.0 - std::min(pattern, 64) / 64.0;
}

// The next tab position (in cells) after column `col`.
double next_tab(double col, double cell, const LineStyle& st) {
    if (st.tabs && !st.tabs->empty()) {
        if (st.tab_repeat) {
            double d = (*st.tabs)[0] / cell;
            if (d > 0) return (std::floor(col / d + 1e-9) + 1) * d;
        } else {
            for (double t : *st.tabs)
                if (t / cell > col + 1e-9) return t / cell;
        }
    }
    if (st.columns)
        for (double c : *st.columns)
            if (c > col + 1e-9) return c;
    return (std::floor(col / 8 + 1e-9) + 1) * 8;
}

// The cell of a table line in which column `col` stands: its first and last column.
void cell_of(double col, const LineStyle& st, double* a, double* b) {
    *a = 0;
    *b = std::max<double>(st.table_chars, col + 1);
    if (!st.columns) return;
    for (double c : *st.columns) {
        if (c <= col + 1e-9) {
            *a = c;
        } else {
            *b = c;
            break;
        }
    }
}

// An inline cell graphic of a table line whose box is (top, top + h) and whose columns start
// at x (cell width cw).
void cell_graphic(const ZgCellGraphic& cg, double x, double top, double h, double cw,
                  const LineStyle& st, std::vector<ZgOp>* ops) {
    std::string code = cg.code;
    if (!code.empty() && (unsigned char)code[0] == 0xCE) code.erase(0, 1);
    if (code.empty()) return;
    const char kind = code[0];
    std::vector<double> v;
    std::vector<long> ints;
    const char* p = code.c_str() + 1;
    char* end = nullptr;
    if (kind == 'R') {  // the pattern code may be hexadecimal
        long pc = std::strtol(p, &end, 0);
        if (end == p) return;
        ints.push_back(pc);
        p = end;
    }
    for (;;) {
        double d = std::strtod(p, &end);
        if (end == p) break;
        v.push_back(d);
        p = end;
    }
    double a, b;
    cell_of(cg.column, st, &a, &b);
    const double ca = x + a * cw, cb = x + b * cw;
    if (kind == 'U' && v.size() >= 2) {
        ZgOp op = rect_op(x + v[0] * cw, top + 0.05 * h, x + v[1] * cw, top + h);
        op.width = 0.012;
        ops->push_back(op);
    } else if (kind == 'R') {
        const int pattern = (int)(ints[0] & 0xFF);
        const bool marked = (ints[0] & 0xF00) != 0;
        double x1 = ca, y1 = top, x2 = cb, y2 = top + h;
        if (v.size() >= 4 && !(v[0] == -1 && v[1] == -1 && v[2] == -1 && v[3] == -1)) {
            x1 = ca + v[0] * (cb - ca), x2 = ca + v[2] * (cb - ca);
            y1 = top + v[1] * h, y2 = top + v[3] * h;
        }
        if (pattern > 0) {
            ZgOp op = rect_op(x1, y1, x2, y2);
            op.fill = true;
            op.stroke = false;
            const double grey = pattern_grey(pattern);
            op.fill_colour = {grey, grey, grey};
            ops->push_back(op);
        }
        // A marked cell is a rule line above the row, across the table.
        if (marked)
            ops->push_back(line_op(x, top + 0.02 * h,
                                   x + std::max<double>(st.table_chars, b) * cw, top + 0.02 * h,
                                   0.01));
    } else if (kind == 'L') {
        double fy1 = 0, fy2 = 0, fx1 = 0, fx2 = 1;
        if (v.size() >= 5) {
            fx1 = v[1], fy1 = v[2], fx2 = v[3], fy2 = v[4];
            if (fx1 == -1 && fy1 == -1) fx1 = 0, fx2 = 1, fy1 = fy2;
        }
        ops->push_back(line_op(ca + fx1 * (cb - ca), top + fy1 * h, ca + fx2 * (cb - ca),
                               top + fy2 * h, 0.012));
    }
}

// One text line at the position; the caller has made room.
void put_line(Flow& f, const std::string& raw, const LineStyle& st, double em, double cw,
              double pitch) {
    std::vector<ZgCellGraphic> cells;
    std::vector<ZgSpan> spans = Zg_Line_Spans(without_lead(raw), &cells);
    const double x = f.x0(), top = f.at.y, baseline = top + 0.72 * pitch;
    std::vector<ZgOp>& ops = f.page().ops;
    for (const ZgCellGraphic& cg : cells) cell_graphic(cg, x, top, pitch, cw, st, &ops);
    double col = 0;
    ZgOp op = text_op(x, baseline, em, cw);
    auto flush = [&]() {
        if (!op.spans.empty()) ops.push_back(op);
        op = text_op(x + col * cw, baseline, em, cw);
    };
    for (ZgSpan s : spans) {
        s.style |= st.extra;
        if (s.text == "\t") {
            flush();
            col = next_tab(col, cw, st);
            op.x = x + col * cw;
            continue;
        }
        op.spans.push_back(s);
        for (unsigned char c : s.text)
            if ((c & 0xC0) != 0x80) col += 1;
    }
    flush();
}

// Lines set together: a table, a free text, a paragraph. Returns whether anything was set.
struct SetLine {
    std::string raw;
    LineStyle style;
    bool title = false;  // sized on its own, not with the block's widest line
};

// The factor by which lines of `chars` printed characters at `size` fit the width.
double fit_of(const Flow& f, int chars) {
    if (chars <= 0 || chars * f.g.cell <= f.width()) return 1.0;
    return std::max(kSmallest, f.width() / (chars * f.g.cell));
}

int chars_of(const SetLine& l) {
    return (int)std::ceil(printed_length(without_lead(l.raw)) * l.style.size);
}

// Lines [head, head_end) are a table's header: a page break inside the rows below it sets
// them again at the top of the new page, and they begin no page without a row after them.
bool set_lines(Flow& f, const std::vector<SetLine>& lines, bool together, size_t head = 0,
               size_t head_end = 0) {
    if (lines.empty()) return false;
    // The widest line decides the size of the whole block (titles each their own).
    int chars = 0;
    for (const SetLine& l : lines)
        if (!l.title) chars = std::max(chars, chars_of(l));
    const double fit = fit_of(f, chars);
    std::vector<double> k;
    double total = 0;
    for (const SetLine& l : lines) {
        k.push_back((l.title ? fit_of(f, chars_of(l)) : fit) * l.style.size);
        total += f.g.line * k.back();
    }
    if (together && total <= f.g.bottom - f.g.top) f.room(total);
    auto set = [&](size_t i) {
        put_line(f, lines[i].raw, lines[i].style, f.g.font * k[i], f.g.cell * k[i], f.g.line * k[i]);
        f.advance(f.g.line * k[i]);
    };
    const bool rows_below = head_end > head && head_end < lines.size();
    double head_height = 0;
    for (size_t i = head; rows_below && i < head_end; ++i) head_height += f.g.line * k[i];
    for (size_t i = 0; i < lines.size(); ++i) {
        if (rows_below && i == head && head_height + f.g.line * k[head_end] <= f.g.bottom - f.g.top)
            f.room(head_height + f.g.line * k[head_end]);
        const int page = f.at.page;
        f.room(f.g.line * k[i]);
        if (rows_below && i >= head_end && f.at.page != page &&
            head_height + f.g.line * k[i] <= f.g.bottom - f.g.top)
            for (size_t h = head; h < head_end; ++h) set(h);
        set(i);
    }
    return true;
}

// The title lines of a block in their three groups: a heading, bold lines, plain lines.
void title_lines(const std::vector<std::string>& raw, const int counts[3],
                 std::vector<SetLine>* lines) {
    size_t k = 0;
    for (int group = 0; group < 3; ++group)
        for (int i = 0; i < counts[group] && k < raw.size(); ++i, ++k) {
            SetLine l;
            l.raw = raw[k];
            l.title = true;
            if (group == 0) l.style.size = kHeadingSize;
            if (group < 2) l.style.extra = ZG_BOLD;
            lines->push_back(l);
        }
}

void set_table(Flow& f, const ZAVTable& t) {
    std::vector<SetLine> lines;
    int table_chars = 0;
    for (const std::string& l : t.body) table_chars = std::max(table_chars, printed_length(without_lead(l)));
    title_lines(t.preface, t.counts, &lines);
    // The writers' format line: p header lines (a group title and the column names) and q unit
    // lines stand first in the body.
    const size_t head = lines.size();
    const size_t head_n = (size_t)std::max(0, t.format[0]) + (size_t)std::max(0, t.format[1]);
    for (const std::string& b : t.body) {
        SetLine l;
        l.raw = b;
        l.style.columns = &t.columns;
        l.style.table_chars = table_chars;
        lines.push_back(l);
    }
    const size_t head_end = head_n < t.body.size() ? head + head_n : head;
    if (set_lines(f, lines, (f.flags & 0x100) != 0, head, head_end)) f.gap();
}

SetLine plain(const std::string& raw, int extra = 0, double size = 1.0) {
    SetLine l;
    l.raw = raw;
    l.style.extra = extra;
    l.style.size = size;
    return l;
}

void outline_entry(Flow& f, const std::string& text_cp850) {
    ZgOp op;
    op.kind = ZgOp::OUTLINE;
    op.x = f.x0();
    op.y = f.at.y;
    ZgSpan s;
    s.text = utf8_of(Zg_Trim(Zg_Strip_Markup(text_cp850)));
    if (s.text.empty()) return;
    op.spans.push_back(s);
    f.page().ops.push_back(op);
}

void set_contents(Flow& f, const std::string& raw) {
    if (f.doc->title.empty()) f.doc->title = utf8_of(Zg_Trim(Zg_Strip_Markup(raw)));
    f.room(f.g.line * kHeadingSize);
    outline_entry(f, raw);
    if (set_lines(f, {plain(raw, ZG_BOLD, kHeadingSize)}, false)) f.gap();
}

void set_para(Flow& f, const ZgBlock& b) {
    bool any = false;
    for (const ZgParagraph& p : b.paras) {
        f.at.y += p.space;
        f.moved();
        std::vector<SetLine> lines;
        for (const std::string& raw : p.lines) {
            // A heading line of the paragraph writer begins with the markup '@'.
            const std::string t = without_lead(raw);
            const bool heading = t.size() >= 2 && (unsigned char)t[0] == 0xCE && t[1] == '@';
            SetLine l = plain(raw, heading ? ZG_BOLD : 0);
            l.style.tabs = &p.tabs;
            l.style.tab_repeat = p.tab_repeat;
            lines.push_back(l);
        }
        any = set_lines(f, lines, false) || any;
    }
    if (any) f.gap();
}

// ---- Figures ------------------------------------------------------------------------------------

// Caption lines above (the first count line) or below (the second) a figure, styled by their
// groups as the title lines of a table.
std::vector<SetLine> caption_lines(const ZgFigureHead& h, int group) {
    std::vector<SetLine> lines;
    title_lines(h.captions[group], h.counts[group], &lines);
    return lines;
}

void set_grafic(Flow& f, const ZgBlock& b) {
    ZgFigurePlace place;
    const double* w = b.head.window;
    const double pw = std::fabs(w[1] - w[0]), ph = std::fabs(w[3] - w[2]);
    std::vector<SetLine> above = caption_lines(b.head, 0), under = caption_lines(b.head, 1);
    if (!b.head.complete || !(pw > 0) || !(ph > 0) || !std::isfinite(pw) || !std::isfinite(ph)) {
        place.page = f.at.page;
        f.doc->figures.push_back(place);
        above.insert(above.end(), under.begin(), under.end());
        if (set_lines(f, above, true)) f.gap();
        return;
    }
    double s = std::min({1.0, f.width() / pw, (f.g.bottom - f.g.top) / ph});
    const double caps = (above.size() + under.size()) * f.g.line;
    f.room(std::min(ph * s + caps, f.g.bottom - f.g.top));
    set_lines(f, above, true);
    f.room(ph * s);
    place.page = f.at.page;
    place.left = f.x0();
    place.top = f.at.y;
    place.scale = s;
    place.width = pw * s;
    place.height = ph * s;
    f.doc->figures.push_back(place);
    ZgFigureFrame frame = {{w[0], w[1], w[2], w[3]}, place.left, place.top, s, s};
    Zg_Figure_Ops(b.codes, frame, &f.page().ops);
    f.advance(ph * s);
    set_lines(f, under, true);
    f.gap();
}

// Strip graphics: the strips one below the other, the window's width across the text width.
void set_stripe(Flow& f, const ZgBlock& b) {
    const double* w = b.head.window;
    const double uw = std::fabs(w[1] - w[0]);
    bool any = set_lines(f, caption_lines(b.head, 0), true);
    if (b.head.complete && uw > 0 && std::isfinite(uw)) {
        const double s = f.width() / uw;
        for (size_t i = 0; i < b.strips.size(); ++i) {
            const ZgStrip& strip = b.strips[i];
            double uh = i == 0 ? std::fabs(w[3] - w[2]) : (strip.head.empty() ? 0 : strip.head[0]);
            uh = std::min(uh, (f.g.bottom - f.g.top) / s);
            if (!(uh > 0)) continue;
            f.room(uh * s);
            ZgFigureFrame frame = {{w[0], w[1], 0, uh}, f.x0(), f.at.y, s, 1.0};
            Zg_Figure_Ops(strip.codes, frame, &f.page().ops);
            f.advance(uh * s);
            any = true;
        }
    }
    if (any) f.gap();
}

// An x-y diagram: a frame of 12 by 6 cm with the series as lines, the value range at the axes
// and the titles and axis captions as text.
void set_xyplot(Flow& f, const ZgBlock& b) {
    const ZgXyPlot& p = b.plot;
    std::vector<SetLine> title;
    for (const std::string& t : p.title) title.push_back(plain(t, ZG_BOLD));
    const double dw = std::min(12.0, f.width() - 1.5), dh = 6.0;
    f.room(title.size() * f.g.line + dh + 1.0);
    set_lines(f, title, true);
    const double x = f.x0() + 1.5, top = f.at.y + 0.2;
    std::vector<ZgOp>& ops = f.page().ops;
    ops.push_back(rect_op(x, top, x + dw, top + dh));
    const double xa = p.x0, xb = p.x1 != p.x0 ? p.x1 : p.x0 + 1;
    const double ya = p.ymin, yb = p.ymax != p.ymin ? p.ymax : p.ymin + 1;
    auto px = [&](double v) { return x + (v - xa) / (xb - xa) * dw; };
    auto py = [&](double v) { return top + dh - (v - ya) / (yb - ya) * dh; };
    auto label = [&](double lx, double ly, int ha, const double v) {
        char buf[32];
        crt_snprintf(buf, sizeof buf, "%g", v);
        ZgOp t = text_op(lx, ly, f.g.font, 0);
        t.font = ZG_FONT_SANS;
        t.halign = ha;
        t.valign = 1;
        t.spans.push_back(ZgSpan{buf, 0});
        ops.push_back(t);
    };
    label(x - 0.15, top + dh, 2, ya);
    label(x - 0.15, top, 2, yb);
    label(x, top + dh + 0.3, 1, xa);
    label(x + dw, top + dh + 0.3, 1, xb);
    for (size_t s = 0; s < p.series.size(); ++s) {
        const ZgXySeries& ser = p.series[s];
        ZgOp op;
        op.width = 0.025;
        if (s > 0) op.dash = {0.15, 0.1};
        for (size_t i = 0; i < p.xs.size() && i < ser.y0.size(); ++i) {
            const double xe = i + 1 < p.xs.size() ? p.xs[i + 1] : p.x1;
            op.pts.insert(op.pts.end(), {px(p.xs[i]), py(ser.y0[i]), px(xe), py(ser.y1[i])});
        }
        if (op.pts.size() >= 4) ops.push_back(op);
    }
    f.advance(dh + 0.8);
    std::vector<SetLine> axis;
    for (const std::string& t : p.axis) axis.push_back(plain(t));
    for (const ZgXySeries& ser : p.series)
        for (const std::string& t : ser.legend) axis.push_back(plain(t));
    set_lines(f, axis, true);
    f.gap();
}

// ---- Layout records -----------------------------------------------------------------------------

std::vector<double> numbers(const ZgBlock& b) {
    return b.lines.empty() ? std::vector<double>() : Zg_Parse_Reals(b.lines[0]);
}

void record(Flow& f, const ZgBlock& b) {
    const std::string& k = b.keyword;
    std::vector<double> v = numbers(b);
    if (k == "#SETFLAGS") {
        if (!v.empty()) f.flags = (int)v[0];
    } else if (k == "#SETMARGINS" || k == "#SETMARGINSCHAR") {
        const double unit = k == "#SETMARGINS" ? 1.0 : f.g.cell;
        if (v.size() >= 3) {
            f.margin_left = std::max(0.0, std::min(v[1] * unit, f.g.right - f.g.left - 1.0));
            f.margin_right = std::max(0.0, std::min(v[2] * unit, f.g.right - f.g.left - 1.0 - f.margin_left));
        }
    } else if (k == "#PUSHMARGINS") {
        f.margins.push_back({f.margin_left, f.margin_right});
    } else if (k == "#POPMARGINS") {
        if (!f.margins.empty()) {
            f.margin_left = f.margins.back().first;
            f.margin_right = f.margins.back().second;
            f.margins.pop_back();
        }
    } else if (k == "#SETYPOS") {
        if (v.size() < 2 || !std::isfinite(v[1])) return;
        if ((int)v[0] == 4) f.at = f.lowest;
        f.at.y = std::max(f.g.top, f.at.y + v[1]);
        if (f.at.y > f.g.bottom) f.new_page();
        f.moved();
    } else if (k == "#RESERVESPACE") {
        if (!v.empty() && std::isfinite(v[0]) && v[0] > 0) f.room(std::min(v[0], f.g.bottom - f.g.top));
    } else if (k == "#STOREYPOS" || k == "#RESTOREYPOS") {
        if (v.empty() || v[0] < 0 || v[0] > 9) return;
        Position& slot = f.stored[(int)v[0]];
        if (k == "#STOREYPOS") {
            slot = f.at;
            slot.set = true;
        } else if (slot.set) {
            f.at = slot;
        }
    } else if (k == "#BOOKMARK") {
        if (b.lines.empty()) return;
        const std::string& l = b.lines[0];
        size_t blank = l.find(' ');
        if (blank != std::string::npos) outline_entry(f, l.substr(blank + 1));
    }
}

void new_page_block(Flow& f) {
    if (f.drawn || f.at.y > f.g.top) f.new_page();
}

// The head of every page: the listing's title, the page number, a rule.
void page_heads(ZgDocument* doc) {
    const ZgPageGeometry& g = kGeometry;
    const int n = (int)doc->pages.size();
    for (int i = 0; i < n; ++i) {
        std::vector<ZgOp>& ops = doc->pages[i].ops;
        ZgOp t = text_op(g.left, g.head, g.font, 0);
        t.font = ZG_FONT_SANS;
        if (!doc->title.empty()) {
            t.spans.push_back(ZgSpan{doc->title, 0});
            ops.push_back(t);
        }
        char buf[48];
        crt_snprintf(buf, sizeof buf, "Seite %d von %d", i + 1, n);
        t.spans.assign(1, ZgSpan{buf, 0});
        t.x = g.right;
        t.halign = 2;
        ops.push_back(t);
        ops.push_back(line_op(g.left, g.head + 0.15, g.right, g.head + 0.15, 0.01));
    }
}

}  // namespace

const ZgPageGeometry& Zg_Page_Geometry(void) { return kGeometry; }

std::vector<ZgSpan> Zg_Line_Spans(const std::string& text, std::vector<ZgCellGraphic>* cells) {
    std::vector<ZgSpan> out;
    std::string bytes;
    int style = 0;
    int col = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = (unsigned char)text[i];
        if (c != 0xCE) {
            bytes += (char)c;
            ++col;
            continue;
        }
        if (i + 1 >= text.size()) break;
        const char code = text[++i];
        int next = style;
        switch (code) {
        case 'b': case 'H': case '@': next |= ZG_BOLD; break;
        case '\\': case 'T': next = (next & ~ZG_SUPER) | ZG_SUB; break;
        case '/': next = (next & ~ZG_SUB) | ZG_SUPER; break;
        case 'u': case '_': next |= ZG_UNDERLINE; break;
        case 'S': next |= ZG_SMALL; break;
        case 'r': next = 0; break;
        case 't':
            flush_span(&bytes, style, &out);
            out.push_back(ZgSpan{"\t", style});
            ++col;
            continue;
        case '{': {
            // Inline cell graphic up to its '}' (a line end stops it).
            size_t end = i + 1;
            while (end < text.size() && text[end] != '}' && text[end] != '\n') ++end;
            if (cells) cells->push_back(ZgCellGraphic{(double)col, text.substr(i + 1, end - i - 1)});
            i = end < text.size() && text[end] == '}' ? end : end - 1;
            continue;
        }
        default: break;
        }
        if (next != style) {
            flush_span(&bytes, style, &out);
            style = next;
        }
    }
    flush_span(&bytes, style, &out);
    // Trailing blanks carry nothing.
    while (!out.empty()) {
        std::string& t = out.back().text;
        size_t e = t.find_last_not_of(' ');
        if (e != std::string::npos) {
            t.erase(e + 1);
            break;
        }
        out.pop_back();
    }
    return out;
}

void Zg_Layout_Blocks(const std::vector<ZgBlock>& blocks, ZgDocument* doc) {
    *doc = ZgDocument();
    Flow f(doc);
    for (const ZgBlock& b : blocks) {
        switch (b.kind) {
        case ZG_BLOCK_TEXT:
            set_lines(f, {plain(b.lines[0])}, false);
            break;
        case ZG_BLOCK_MISSING:
            set_lines(f, {plain(" [Datei nicht lesbar: " + b.lines[0] + "]")}, false);
            break;
        case ZG_BLOCK_TABLE:
            set_table(f, b.table);
            break;
        case ZG_BLOCK_SHOWTEXT: {
            std::vector<SetLine> lines;
            for (const std::string& l : b.lines) lines.push_back(plain(l));
            if (set_lines(f, lines, false)) f.gap();
            break;
        }
        case ZG_BLOCK_CONTENTS:
            set_contents(f, b.lines[0]);
            break;
        case ZG_BLOCK_PARA:
            set_para(f, b);
            break;
        case ZG_BLOCK_GRAFIC:
            set_grafic(f, b);
            break;
        case ZG_BLOCK_STRIPE:
            set_stripe(f, b);
            break;
        case ZG_BLOCK_XYPLOT:
            set_xyplot(f, b);
            break;
        case ZG_BLOCK_NEWPAGE:
            new_page_block(f);
            break;
        case ZG_BLOCK_RECORD:
            record(f, b);
            break;
        }
    }
    // A last page that only the layout records opened stays out.
    while (doc->pages.size() > 1 && doc->pages.back().ops.empty()) doc->pages.pop_back();
    page_heads(doc);
}
