// The drawing codes of a graphics block as page operations: lines, filled polygons, boxes,
// arc segments and value triangles, texts with their anchors and angles, pictures and named
// symbols, with the state codes (line width, dash pattern, fill pattern, text size and angle,
// colours, groups) applied in order.
//
// Fill patterns are shades of grey, from white (0) to black (64). Text heights are the height of
// the capitals; the size code n of code 7 is a height of 0.05 n cm (4: the body text's). Pictures of the host's files are not at hand: their place is framed. Of a colour
// pair (61 ... 59 ... 60) the colour part is drawn.
#include "platform/zelkgrft/zgrft_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const double kPi = 3.14159265358979323846;
const double kCapHeight = 0.729;  // of DejaVu Sans, in em
const double kDefaultWidth = 0.02;
const double kDefaultText = 0.25;
const double kSymbol = 0.25;     // named symbols, cm on the page
const double kPicture = 0.35;    // a picture that is not the whole figure, cm on the page
// Bounds of the state values a block may set (paper cm).
const double kWidest = 1.0, kTallest = 5.0, kShortestDash = 0.005;

struct State {
    double width = kDefaultWidth;
    std::vector<double> dash;
    int pattern = 64;
    double text = kDefaultText;  // capital height, paper cm
    double angle = 0;            // degrees
    ZgColour colour;
};

struct Figure {
    const ZgFigureFrame& fr;
    double dx, dy;  // +1, or -1 on an axis the window reverses
    double vmin = 0, vmax = 0;  // values of the value triangles
    State st;
    std::vector<State> groups;
    std::vector<ZgOp>* ops;

    explicit Figure(const ZgFigureFrame& f, std::vector<ZgOp>* o)
        : fr(f), dx(f.window[1] >= f.window[0] ? 1 : -1), dy(f.window[3] >= f.window[2] ? 1 : -1),
          ops(o) {}

    double px(double x) const { return fr.left + fr.scale * (x - fr.window[0]) * dx; }
    double py(double y) const { return fr.top + fr.scale * (fr.window[3] - y) * dy; }

    ZgOp path() const {
        ZgOp op;
        op.width = st.width * fr.text_scale;
        for (double d : st.dash) op.dash.push_back(d * fr.text_scale);
        op.colour = st.colour;
        return op;
    }
    void line(double x1, double y1, double x2, double y2) {
        ZgOp op = path();
        op.pts = {px(x1), py(y1), px(x2), py(y2)};
        ops->push_back(op);
    }
    // A filled area of paper points (x, y pairs); outlined as well when `outline`.
    void area(const std::vector<double>& xy, int pattern, bool outline) {
        if (xy.size() < 6) return;
        ZgOp op = path();
        for (size_t i = 0; i + 1 < xy.size(); i += 2) {
            op.pts.push_back(px(xy[i]));
            op.pts.push_back(py(xy[i + 1]));
        }
        op.closed = true;
        op.fill = true;
        op.stroke = outline;
        const double grey = pattern <= 0 ? 1.0 : 1.0 - std::min(pattern, 64) / 64.0;
        op.fill_colour = {grey, grey, grey};
        ops->push_back(op);
    }
    void text(double x, double y, const std::string& cp850, int halign, int valign, double angle) {
        ZgOp op;
        op.kind = ZgOp::TEXT;
        op.font = ZG_FONT_SANS;
        op.x = px(x);
        op.y = py(y);
        op.size = st.text / kCapHeight * fr.text_scale;
        op.angle = angle;
        op.halign = halign;
        op.valign = valign;
        op.colour = st.colour;
        op.spans = Zg_Line_Spans(cp850, nullptr);
        for (ZgSpan& s : op.spans)
            if (s.text == "\t") s.text = " ";
        if (!op.spans.empty()) ops->push_back(op);
    }
};

// Numbers of a code line after the code, up to its text operand.
std::vector<double> operands(const std::string& line) {
    std::string head = line.substr(0, line.find((char)0xAE));
    std::vector<double> v = Zg_Parse_Reals(head);
    if (!v.empty()) v.erase(v.begin());
    return v;
}

// The anchor of codes 9 and 10: the bits 0x08, 0x10, 0x20 place the text below, on and above
// the point, the bits 0x01, 0x02, 0x04 let it begin at, centre on and end at the point; 0x100
// turns it by 90 degrees.
void anchor_of(int anchor, int* halign, int* valign, double* turn) {
    *valign = (anchor & 0x08) ? 2 : (anchor & 0x20) ? 0 : 1;
    *halign = (anchor & 0x01) ? 0 : (anchor & 0x04) ? 2 : 1;
    *turn = (anchor & 0x100) ? 90.0 : 0.0;
}

// Code 19: the segment from (x1, y1) to (x2, y2) closed by an arc whose height over the chord
// is h (positive: to the left of the direction of the chord).
std::vector<double> arc_segment(double x1, double y1, double x2, double y2, double h) {
    std::vector<double> pts = {x1, y1};
    const double cx = x2 - x1, cy = y2 - y1, c = std::hypot(cx, cy);
    if (c <= 0 || h == 0) {
        pts.insert(pts.end(), {x2, y2});
        return pts;
    }
    const double ux = cx / c, uy = cy / c, nx = -uy, ny = ux;
    const double r = (c * c / 4 + h * h) / (2 * std::fabs(h));
    const double sg = h > 0 ? 1.0 : -1.0;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double ox = mx - nx * sg * (r - std::fabs(h)), oy = my - ny * sg * (r - std::fabs(h));
    double a1 = std::atan2(y2 - oy, x2 - ox), a0 = std::atan2(y1 - oy, x1 - ox);
    const double apex = std::atan2(my + ny * h - oy, mx + nx * h - ox);
    // Walk from a1 back to a0 through the apex.
    double sweep = a0 - a1;
    auto norm = [](double a) {
        while (a < 0) a += 2 * kPi;
        while (a >= 2 * kPi) a -= 2 * kPi;
        return a;
    };
    double through = norm(apex - a1);
    sweep = norm(sweep);
    if (through > sweep) sweep -= 2 * kPi;
    const int n = 24;
    pts.insert(pts.end(), {x2, y2});
    for (int i = 1; i < n; ++i) {
        const double a = a1 + sweep * i / n;
        pts.push_back(ox + r * std::cos(a));
        pts.push_back(oy + r * std::sin(a));
    }
    return pts;
}

void symbol(Figure& f, double x, double y, const std::string& line) {
    const double s = kSymbol / f.fr.scale / 2;  // half the size in paper units
    ZgOp op = f.path();
    op.width = 0.015;
    if (line.find("Global_Node_Mask") != std::string::npos) {
        std::vector<double> c;
        for (int i = 0; i < 16; ++i) {
            c.push_back(x + 0.6 * s * std::cos(i * kPi / 8));
            c.push_back(y + 0.6 * s * std::sin(i * kPi / 8));
        }
        f.area(c, 64, false);
        return;
    }
    f.area({x - s, y - s, x + s, y - s, x + s, y + s, x - s, y + s}, 0, true);
    if (line.find("Okay_Box") != std::string::npos) {
        op.pts = {f.px(x - 0.6 * s), f.py(y), f.px(x - 0.1 * s), f.py(y - 0.6 * s),
                  f.px(x + 0.7 * s), f.py(y + 0.7 * s)};
        op.width = 0.03;
        f.ops->push_back(op);
    }
}

void picture(Figure& f, double x, double y) {
    const double* w = f.fr.window;
    const double left = std::min(w[0], w[1]), right = std::max(w[0], w[1]);
    double x2, y2;
    // A picture at the window's upper-left corner fills the window.
    if (std::fabs(x - w[0]) < 1e-6 && std::fabs(y - w[3]) < 1e-6) {
        x2 = w[0] == left ? right : left;
        y2 = w[2];
    } else {
        const double d = kPicture / f.fr.scale;
        x2 = x + d * f.dx;
        y2 = y - d * f.dy;
    }
    ZgOp op = f.path();
    op.pts = {f.px(x), f.py(y), f.px(x2), f.py(y), f.px(x2), f.py(y2), f.px(x), f.py(y2)};
    op.closed = true;
    op.width = 0.01;
    op.colour = {0.6, 0.6, 0.6};
    f.ops->push_back(op);
}

void draw_code(Figure& f, const std::vector<std::string>& codes, size_t* i) {
    const std::string& line = codes[*i];
    std::vector<long> c = Zg_Parse_Ints(line);
    std::vector<double> v = operands(line);
    if (c.empty()) return;
    State& st = f.st;
    switch (c[0]) {
    case 1:
        if (v.size() >= 4) f.line(v[0], v[1], v[2], v[3]);
        break;
    case 2:
    case 3:
        if (v.size() >= 2)
            f.text(v[0], v[1], Zg_Code_Text(line), 0, 0, c[0] == 3 ? st.angle : 0.0);
        break;
    case 9:
    case 10:
        if (v.size() >= 5) {
            int ha, va;
            double turn;
            anchor_of((int)v[4], &ha, &va, &turn);
            f.text(v[0], v[1], Zg_Code_Text(line), ha, va, (c[0] == 10 ? st.angle : 0.0) + turn);
        }
        break;
    case 6:
        if (!v.empty() && v[0] >= 0) st.width = std::min(v[0], kWidest);
        break;
    case 7:
        if (!v.empty() && v[0] > 0) st.text = std::min(0.05 * v[0], kTallest);
        break;
    case 13:
        if (!v.empty() && v[0] > 0) st.text = std::min(v[0], kTallest);
        break;
    case 14:
        if (!v.empty() && std::isfinite(v[0])) st.angle = std::fmod(v[0], 360.0);
        break;
    case 18: {
        // The points may continue on the following lines.
        const long n = v.empty() ? 0 : (long)v[0];
        std::vector<double> xy(v.begin() + (v.empty() ? 0 : 1), v.end());
        while (n > 0 && (long)xy.size() < 2 * n && *i + 1 < codes.size()) {
            std::vector<double> more = Zg_Parse_Reals(codes[*i + 1]);
            if (more.empty()) break;
            xy.insert(xy.end(), more.begin(), more.end());
            ++*i;
        }
        if (n > 0 && (long)xy.size() >= 2 * n) {
            xy.resize(2 * n);
            f.area(xy, st.pattern, false);
        }
        break;
    }
    case 19:
        if (v.size() >= 5) f.area(arc_segment(v[0], v[1], v[2], v[3], v[4]), st.pattern, true);
        break;
    case 20:
        if (!v.empty()) st.pattern = (int)v[0];
        break;
    case 24:
        if (v.size() >= 4) f.area({v[0], v[1], v[2], v[1], v[2], v[3], v[0], v[3]}, st.pattern, false);
        break;
    case 27:
        if (v.size() >= 2) picture(f, v[0], v[1]);
        break;
    case 30:
        f.groups.push_back(st);
        break;
    case 31:
        if (!f.groups.empty()) {
            st = f.groups.back();
            f.groups.pop_back();
        }
        break;
    case 34:
        if (v.size() >= 2) symbol(f, v[0], v[1], line);
        break;
    case 38: {
        st.dash.clear();
        const long n = v.empty() ? 0 : (long)v[0];
        for (long k = 1; k <= n && k < (long)v.size(); ++k)
            if (v[k] > 0) st.dash.push_back(std::max(std::min(v[k], kTallest), kShortestDash));
        break;
    }
    case 45:
        if (v.size() >= 9) {
            const double m = (v[2] + v[5] + v[8]) / 3;
            const double t = f.vmax > f.vmin ? (m - f.vmin) / (f.vmax - f.vmin) : 0.5;
            f.area({v[0], v[1], v[3], v[4], v[6], v[7]}, (int)std::lround(8 + 40 * t), false);
        }
        break;
    case 50:
        if (v.size() >= 3) st.colour = {v[0] / 255.0, v[1] / 255.0, v[2] / 255.0};
        break;
    case 59:
        // The monochrome part of a colour pair: left out up to its end.
        while (*i + 1 < codes.size()) {
            ++*i;
            std::vector<long> e = Zg_Parse_Ints(codes[*i]);
            if (!e.empty() && e[0] == 60) break;
        }
        break;
    default:  // 4 pen, 8 font, 16, 21, 23 parameters, 51 to 62 colour parts: nothing to draw
        break;
    }
}

}  // namespace

void Zg_Figure_Ops(const std::vector<std::string>& codes, const ZgFigureFrame& frame,
                   std::vector<ZgOp>* ops) {
    Figure f(frame, ops);
    bool any = false;
    for (const std::string& line : codes) {
        std::vector<long> c = Zg_Parse_Ints(line);
        std::vector<double> v = operands(line);
        if (c.empty() || c[0] != 45 || v.size() < 9) continue;
        for (int k = 2; k <= 8; k += 3) {
            f.vmin = any ? std::min(f.vmin, v[k]) : v[k];
            f.vmax = any ? std::max(f.vmax, v[k]) : v[k];
            any = true;
        }
    }
    for (size_t i = 0; i < codes.size(); ++i) draw_code(f, codes, &i);
}
