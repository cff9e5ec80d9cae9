// Reading a listing file block by block: tables, graphics, strip graphics, x-y diagrams,
// paragraphs, free texts, contents entries, page breaks and layout records, with the files of
// "#INCLUDE" read in their place. A block that ends early keeps what was read of it.
#include "platform/zelkgrft/zgrft_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int kMaxIncludeDepth = 8;

// Next line of a block; false at the end of the file and at a keyword line, which stays for
// the caller.
bool block_line(ZgLineReader* r, std::string* line) {
    if (!Zg_Next_Line(r, line)) return false;
    if (!line->empty() && (*line)[0] == '#') {
        Zg_Unread_Line(r);
        return false;
    }
    return true;
}

bool skip_lines(ZgLineReader* r, long n) {
    std::string line;
    for (long i = 0; i < n; ++i)
        if (!block_line(r, &line)) return false;
    return true;
}

// A count line of three integers and the lines it announces, appended to `lines`; the counts
// go to `counts` when given.
bool read_counted_lines(ZgLineReader* r, std::vector<std::string>* lines,
                        int* counts = nullptr) {
    std::string line;
    if (!block_line(r, &line)) return false;
    std::vector<long> c = Zg_Parse_Ints(line);
    if (c.size() < 3 || c[0] < 0 || c[1] < 0 || c[2] < 0) return false;
    if (counts)
        for (int i = 0; i < 3; ++i) counts[i] = (int)std::min<long>(c[i], 1L << 30);
    long long n = (long long)c[0] + c[1] + c[2];
    for (long long i = 0; i < n; ++i) {
        if (!block_line(r, &line)) return false;
        lines->push_back(line);
    }
    return true;
}

// Head of a graphics block after its keyword: two count lines with captions, the kind line,
// the optional four reals, the window, the extra value of kind 3.
bool read_grafic_head(ZgLineReader* r, ZgFigureHead* h) {
    std::string line;
    if (!read_counted_lines(r, &h->captions[0], h->counts[0]) ||
        !read_counted_lines(r, &h->captions[1], h->counts[1]))
        return false;
    if (!block_line(r, &line)) return false;
    std::vector<long> k = Zg_Parse_Ints(line);
    if (k.empty()) return false;
    long flags = 0;
    h->kind = (int)k[0];
    if (k[0] == -999 && k.size() >= 3) {
        flags = k[1];
        h->kind = (int)k[2];
    }
    if ((flags & 0x10000) && !block_line(r, &line)) return false;
    if (!block_line(r, &line)) return false;  // window
    std::vector<double> w = Zg_Parse_Reals(line);
    for (size_t i = 0; i < 4 && i < w.size(); ++i) h->window[i] = w[i];
    if (h->kind == 3 && !block_line(r, &line)) return false;
    h->complete = w.size() >= 4;
    return true;
}

void read_grafic(ZgLineReader* r, ZgBlock* b) {
    if (!read_grafic_head(r, &b->head)) return;
    std::string line;
    while (block_line(r, &line)) {
        std::vector<long> v = Zg_Parse_Ints(line);
        if (!v.empty() && v[0] == -1) break;
        b->codes.push_back(line);
    }
}

// The strips after the head: code lines up to a line "0"; each further strip begins with a
// head line of two numbers.
void read_strips(ZgLineReader* r, ZgBlock* b) {
    std::string line;
    for (bool first = true;; first = false) {
        ZgStrip strip;
        if (!first) {
            do {
                if (!block_line(r, &line)) return;
            } while (Zg_Trim(line).empty());
            if (Zg_Parse_Ints(line).size() < 2) {  // not a strip head: the block ended
                Zg_Unread_Line(r);
                return;
            }
            strip.head = Zg_Parse_Reals(line);
        }
        b->strips.push_back(strip);
        for (;;) {
            if (!block_line(r, &line)) return;
            if (Zg_Trim(line) == "0") break;
            b->strips.back().codes.push_back(line);
        }
    }
}

// The value after "-1" of an interval line ("-1 x"), else the first number.
double interval_x(const std::string& line) {
    std::vector<double> v = Zg_Parse_Reals(line);
    if (v.size() >= 2 && v[0] == -1) return v[1];
    return v.empty() ? 0.0 : v[0];
}

// An x-y diagram after its keyword.
void read_xyplot(ZgLineReader* r, ZgXyPlot* p) {
    std::string line;
    if (!read_counted_lines(r, &p->title) || !skip_lines(r, 1) || !block_line(r, &line)) return;
    std::vector<double> range = Zg_Parse_Reals(line);
    long n = range.empty() || range[0] < 0 ? 0 : (long)range[0];  // -1: no range, no intervals
    if (range.size() >= 3) {
        p->x0 = range[1];
        p->x1 = range[2];
    }
    for (long i = 0; i < n; ++i) {
        if (!block_line(r, &line)) return;
        p->xs.push_back(interval_x(line));
    }
    if (!skip_lines(r, 1) || !read_counted_lines(r, &p->axis) || !block_line(r, &line)) return;
    std::vector<double> v = Zg_Parse_Reals(line);
    long series = v.size() >= 2 && v[1] > 0 ? (long)v[1] : 0;
    if (v.size() >= 4) {
        p->ymin = v[2];
        p->ymax = v[3];
    }
    for (long s = 0; s < series; ++s) {
        p->series.push_back(ZgXySeries());
        ZgXySeries& ser = p->series.back();
        if (!read_counted_lines(r, &ser.legend) || !skip_lines(r, 1)) return;
        for (long i = 0; i < n; ++i) {
            if (!block_line(r, &line)) return;
            std::vector<double> y = Zg_Parse_Reals(line);
            ser.y0.push_back(y.size() > 0 ? y[0] : 0.0);
            ser.y1.push_back(y.size() > 1 ? y[1] : 0.0);
        }
    }
}

std::vector<long> parse_words(const std::string& line) {
    std::vector<long> v;
    const char* p = line.c_str();
    for (;;) {
        char* end = nullptr;
        long x = std::strtol(p, &end, 0);
        if (end == p) break;
        v.push_back(x);
        p = end;
    }
    return v;
}

// A length line "unit value" in centimetres (unit 2 is the centimetre, the only unit the
// writers use).
double length_of(const std::string& line) {
    std::vector<double> v = Zg_Parse_Reals(line);
    return v.size() >= 2 ? v[1] : 0.0;
}

// Skips lines up to and with the line "-1" that ends a paragraph format.
bool skip_to_minus_one(ZgLineReader* r) {
    std::string line;
    while (block_line(r, &line))
        if (Zg_Trim(line) == "-1") return true;
    return false;
}

// One paragraph format (after its keyword or continuation word), up to its "-1".
bool read_para_format(ZgLineReader* r, ZgParagraph* p) {
    std::string line;
    if (!block_line(r, &line)) return false;
    std::vector<long> w = parse_words(line);
    if (w.empty()) return false;
    long flags = w[0];
    if (flags & 0x3) return skip_to_minus_one(r);  // hook lines of unknown form
    if (!block_line(r, &line)) return false;       // text style
    if (flags & 0x10) {
        if (!block_line(r, &line)) return false;
        p->space += length_of(line);
    }
    if ((flags & 0x20) && !block_line(r, &line)) return false;
    if (flags & 0x40) {
        if (!block_line(r, &line)) return false;
        std::vector<long> t = parse_words(line);
        p->tab_repeat = t.size() == 1 && t[0] == 2;
        long stops = p->tab_repeat ? 1 : (t.size() >= 2 && t[1] > 0 ? t[1] : 0);
        for (long i = 0; i < stops; ++i) {
            if (!block_line(r, &line)) return false;
            p->tabs.push_back(length_of(line));
        }
    }
    if ((flags & 0x400) && !block_line(r, &line)) return false;
    if ((flags & 0x800) && !block_line(r, &line)) return false;
    if ((flags & 0x200) && !block_line(r, &line)) return false;
    return skip_to_minus_one(r);
}

void read_para(ZgLineReader* r, ZgBlock* b) {
    std::string line;
    double space = 0;  // announced by the continuation word before the next paragraph
    for (;;) {
        ZgParagraph p;
        p.space = space;
        if (!read_para_format(r, &p)) return;
        b->paras.push_back(p);
        for (;;) {
            if (!Zg_Next_Line(r, &line)) return;
            if (!line.empty() && line[0] == '#') {
                if (Zg_Trim(line) == "#END_OF_TEXT") break;
                Zg_Unread_Line(r);
                return;
            }
            b->paras.back().lines.push_back(line);
        }
        if (!block_line(r, &line)) return;
        std::vector<long> w = parse_words(line);
        long word = w.empty() ? 0 : w[0];
        space = 0;
        if (word & 0x1000) {
            if (!block_line(r, &line)) return;
            space = length_of(line);
        }
        if (!(word & 0x4)) {
            if (block_line(r, &line) && Zg_Trim(line) != "-1") Zg_Unread_Line(r);
            return;
        }
    }
}

void read_text_block(ZgLineReader* r, ZgBlock* b) {
    std::string line;
    while (Zg_Next_Line(r, &line)) {
        if (!line.empty() && line[0] == '#') {
            if (Zg_Trim(line) != "#END_OF_TEXT") Zg_Unread_Line(r);
            return;
        }
        b->lines.push_back(line);
    }
}

bool all_numbers(const std::string& line) {
    const char* p = line.c_str();
    for (;;) {
        while (*p == ' ' || *p == '\t') ++p;
        if (!*p) return true;
        char* end = nullptr;
        std::strtod(p, &end);
        if (end == p) return false;
        p = end;
    }
}

bool read_lines(const char* path, std::vector<std::string>* lines) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::string line;
    // Read directly, not through the stdio table: this file is the viewer's own.
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) {
        line += buf;
        if (line.back() != '\n') continue;
        line.pop_back();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines->push_back(line);
        line.clear();
    }
    if (!line.empty()) {
        if (line.back() == '\r') line.pop_back();
        lines->push_back(line);
    }
    std::fclose(f);
    return true;
}

std::string dir_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool read_file(const std::string& path, int depth, std::vector<ZgBlock>* out);

void read_include(const std::string& listing, const std::string& raw, int depth,
                  std::vector<ZgBlock>* out) {
    std::string name = Zg_Trim(raw);
    for (char& c : name)
        if (c == '\\') c = '/';
    if (name.empty()) return;
    if (depth < kMaxIncludeDepth) {
        if (read_file(name, depth + 1, out)) return;
        if (name[0] != '/' && !dir_of(listing).empty() &&
            read_file(dir_of(listing) + name, depth + 1, out))
            return;
    }
    ZgBlock b;
    b.kind = ZG_BLOCK_MISSING;
    b.lines.push_back(name);
    out->push_back(b);
}

// Keywords of layout records and the number of their argument lines.
int layout_record_lines(const std::string& kw) {
    static const char* const one[] = {"#SETFLAGS",       "#SETLAYOUT",  "#SETMARGINS",
                                      "#SETMARGINSCHAR", "#POPMARGINS", "#SETYPOS",
                                      "#RESERVESPACE",   "#STOREYPOS",  "#RESTOREYPOS",
                                      "#BOOKMARK"};
    for (const char* k : one)
        if (kw == k) return 1;
    if (kw == "#PUSHMARGINS" || kw == "#RESETMAXMARGIN") return 0;
    return -1;
}

void read_blocks(const std::string& path, const std::vector<std::string>& lines, int depth,
                 std::vector<ZgBlock>* out) {
    ZgLineReader r = {nullptr, &lines, 0};
    std::string line;
    while (Zg_Next_Line(&r, &line)) {
        std::string t = Zg_Trim(line);
        if (t.empty()) continue;
        ZgBlock b;
        if (line[0] != '#') {
            // Text outside a block: shown unless it is a stray number line.
            if (all_numbers(line)) continue;
            b.kind = ZG_BLOCK_TEXT;
            b.lines.push_back(line);
        } else if (t == "#SHOWTABLE") {
            Zg_Unread_Line(&r);
            b.kind = ZG_BLOCK_TABLE;
            Zg_Parse_Table(&r, &b.table);
        } else if (t == "#SHOWGRAFIC") {
            b.kind = ZG_BLOCK_GRAFIC;
            read_grafic(&r, &b);
        } else if (t == "#STRIPEGRAFIC") {
            b.kind = ZG_BLOCK_STRIPE;
            if (read_grafic_head(&r, &b.head)) read_strips(&r, &b);
        } else if (t == "#SHOWXYPLOT") {
            b.kind = ZG_BLOCK_XYPLOT;
            read_xyplot(&r, &b.plot);
        } else if (t == "#SHOWPARA") {
            b.kind = ZG_BLOCK_PARA;
            read_para(&r, &b);
        } else if (t == "#SHOWTEXT") {
            b.kind = ZG_BLOCK_SHOWTEXT;
            read_text_block(&r, &b);
        } else if (t == "#CONTENTS") {
            b.kind = ZG_BLOCK_CONTENTS;
            if (!block_line(&r, &line)) continue;
            b.lines.push_back(line);
        } else if (t == "#NEWPAGE") {
            b.kind = ZG_BLOCK_NEWPAGE;
        } else if (t == "#INCLUDE") {
            if (block_line(&r, &line)) read_include(path, line, depth, out);
            continue;
        } else {
            b.kind = ZG_BLOCK_RECORD;
            b.keyword = t;
            int n = layout_record_lines(t);
            for (int i = 0; i < n; ++i) {
                if (!block_line(&r, &line)) break;
                b.lines.push_back(line);
            }
        }
        out->push_back(b);
    }
}

bool read_file(const std::string& path, int depth, std::vector<ZgBlock>* out) {
    std::vector<std::string> lines;
    if (!read_lines(path.c_str(), &lines)) return false;
    read_blocks(path, lines, depth, out);
    return true;
}

}  // namespace

bool Zg_Read_Listing(const std::string& path, std::vector<ZgBlock>* blocks) {
    return read_file(path, 0, blocks);
}

std::string Zg_Code_Text(const std::string& line) {
    size_t a = line.find((char)0xAE);
    if (a == std::string::npos) return std::string();
    size_t b = line.find((char)0xAF, a + 1);
    return line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}
