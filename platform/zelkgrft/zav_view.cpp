// The listing viewer: renders a listing file as plain UTF-8 text.
//
// Text of headings, paragraphs, free texts and contents entries becomes text
// lines; tables are laid out by their column boundaries; graphics blocks become
// one line "[Grafik: ...]" with their captions and texts; "#NEWPAGE" becomes a
// line holding a form feed; layout records are skipped. Markup is dropped.
#include <unistd.h>
#include "zelkgrft.h"
#include "zgrft_internal.h"

#include "cp850.h"
#include "zw_log.h"
#include "zw_queue.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int kMaxIncludeDepth = 8;

// Next line of a block; false at the end of the file and at a keyword line,
// which stays for the caller.
bool block_line(ZgLineReader* r, std::string* line) {
    if (!Zg_Next_Line(r, line)) return false;
    if (!line->empty() && (*line)[0] == '#') {
        Zg_Unread_Line(r);
        return false;
    }
    return true;
}

// A count line of three integers and the lines it announces; their texts
// (when not empty) go to `texts`.
bool read_counted_lines(ZgLineReader* r, std::vector<std::string>* texts) {
    std::string line;
    if (!block_line(r, &line)) return false;
    std::vector<long> c = Zg_Parse_Ints(line);
    if (c.size() < 3 || c[0] < 0 || c[1] < 0 || c[2] < 0) return false;
    long long n = (long long)c[0] + c[1] + c[2];
    for (long long i = 0; i < n; ++i) {
        if (!block_line(r, &line)) return false;
        std::string t = Zg_Trim(Zg_Plain_Line(line));
        if (!t.empty()) texts->push_back(t);
    }
    return true;
}

// The text operand «...» of a drawing-code line.
std::string quoted_text(const std::string& line) {
    size_t a = line.find((char)0xAE);
    if (a == std::string::npos) return std::string();
    size_t b = line.find((char)0xAF, a + 1);
    std::string t = line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    return Zg_Trim(Zg_Strip_Markup(t));
}

// A drawing-code line: collects the texts of codes 2, 3, 9 and 10.
void collect_code_text(const std::string& line, std::vector<std::string>* texts) {
    std::vector<long> v = Zg_Parse_Ints(line);
    if (v.empty()) return;
    if (v[0] == 2 || v[0] == 3 || v[0] == 9 || v[0] == 10) {
        std::string t = quoted_text(line);
        if (!t.empty()) texts->push_back(t);
    }
}

std::string grafic_line(const std::vector<std::string>& texts) {
    if (texts.empty()) return "[Grafik]";
    std::string s = "[Grafik: ";
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i) s += ", ";
        s += texts[i];
    }
    return s + "]";
}

bool is_skip_line(const std::string& line) { return Zg_Trim(line).empty(); }

// Head of a graphics block after its keyword: two count lines with captions,
// the kind line, the optional four reals, the window, the extra value of kind 3.
bool read_grafic_head(ZgLineReader* r, std::vector<std::string>* texts, int* kind) {
    std::string line;
    if (!read_counted_lines(r, texts) || !read_counted_lines(r, texts)) return false;
    if (!block_line(r, &line)) return false;
    std::vector<long> k = Zg_Parse_Ints(line);
    if (k.empty()) return false;
    long flags = 0;
    *kind = (int)k[0];
    if (k[0] == -999 && k.size() >= 3) {
        flags = k[1];
        *kind = (int)k[2];
    }
    if ((flags & 0x10000) && !block_line(r, &line)) return false;
    if (!block_line(r, &line)) return false;  // window
    if (*kind == 3 && !block_line(r, &line)) return false;
    return true;
}

void render_grafic(ZgLineReader* r, std::vector<std::string>* out) {
    std::vector<std::string> texts;
    int kind = 0;
    if (read_grafic_head(r, &texts, &kind)) {
        std::string line;
        while (block_line(r, &line)) {
            std::vector<long> v = Zg_Parse_Ints(line);
            if (!v.empty() && v[0] == -1) break;
            collect_code_text(line, &texts);
        }
    }
    out->push_back(grafic_line(texts));
}

// The strips after the head: code lines up to a line "0"; each further strip
// begins with a head line of two integers.
void read_strips(ZgLineReader* r, std::vector<std::string>* texts) {
    std::string line;
    for (bool first = true;; first = false) {
        if (!first) {
            do {
                if (!block_line(r, &line)) return;
            } while (is_skip_line(line));
            if (Zg_Parse_Ints(line).size() < 2) {  // not a strip head: the block ended
                Zg_Unread_Line(r);
                return;
            }
        }
        for (;;) {
            if (!block_line(r, &line)) return;
            if (Zg_Trim(line) == "0") break;
            collect_code_text(line, texts);
        }
    }
}

void render_stripe(ZgLineReader* r, std::vector<std::string>* out) {
    std::vector<std::string> texts;
    int kind = 0;
    if (read_grafic_head(r, &texts, &kind)) read_strips(r, &texts);
    out->push_back(grafic_line(texts));
}

bool skip_lines(ZgLineReader* r, long n) {
    std::string line;
    for (long i = 0; i < n; ++i)
        if (!block_line(r, &line)) return false;
    return true;
}

// An x-y diagram after its keyword; its title, axis and legend texts go to `texts`.
bool read_xyplot(ZgLineReader* r, std::vector<std::string>* texts) {
    std::string line;
    if (!read_counted_lines(r, texts) || !skip_lines(r, 1) || !block_line(r, &line)) return false;
    std::vector<long> v = Zg_Parse_Ints(line);
    long n = v.empty() || v[0] < 0 ? 0 : v[0];  // -1: no range, no intervals
    if (!skip_lines(r, n + 1) || !read_counted_lines(r, texts) || !block_line(r, &line))
        return false;
    v = Zg_Parse_Ints(line);
    long series = v.size() >= 2 && v[1] > 0 ? v[1] : 0;
    for (long s = 0; s < series; ++s)
        if (!read_counted_lines(r, texts) || !skip_lines(r, n + 1)) return false;
    return true;
}

void render_xyplot(ZgLineReader* r, std::vector<std::string>* out) {
    std::vector<std::string> texts;
    read_xyplot(r, &texts);
    out->push_back(grafic_line(texts));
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

// Skips lines up to and with the line "-1" that ends a paragraph format.
bool skip_to_minus_one(ZgLineReader* r) {
    std::string line;
    while (block_line(r, &line))
        if (Zg_Trim(line) == "-1") return true;
    return false;
}

// One paragraph format (after its keyword or continuation word), up to its "-1".
bool skip_para_format(ZgLineReader* r) {
    std::string line;
    if (!block_line(r, &line)) return false;
    std::vector<long> w = parse_words(line);
    if (w.empty()) return false;
    long flags = w[0];
    if (flags & 0x3) return skip_to_minus_one(r);  // hook lines of unknown form
    if (!block_line(r, &line)) return false;       // text style
    if ((flags & 0x10) && !block_line(r, &line)) return false;
    if ((flags & 0x20) && !block_line(r, &line)) return false;
    if (flags & 0x40) {
        if (!block_line(r, &line)) return false;
        std::vector<long> t = parse_words(line);
        long stops = t.size() == 1 && t[0] == 2 ? 1 : (t.size() >= 2 && t[1] > 0 ? t[1] : 0);
        for (long i = 0; i < stops; ++i)
            if (!block_line(r, &line)) return false;
    }
    if ((flags & 0x400) && !block_line(r, &line)) return false;
    if ((flags & 0x800) && !block_line(r, &line)) return false;
    if ((flags & 0x200) && !block_line(r, &line)) return false;
    return skip_to_minus_one(r);
}

void render_para(ZgLineReader* r, std::vector<std::string>* out) {
    std::string line;
    for (;;) {
        if (!skip_para_format(r)) return;
        for (;;) {
            if (!Zg_Next_Line(r, &line)) return;
            if (!line.empty() && line[0] == '#') {
                if (Zg_Trim(line) == "#END_OF_TEXT") break;
                Zg_Unread_Line(r);
                return;
            }
            out->push_back(Zg_Plain_Line(line));
        }
        if (!block_line(r, &line)) return;
        std::vector<long> w = parse_words(line);
        long word = w.empty() ? 0 : w[0];
        if ((word & 0x1000) && !block_line(r, &line)) return;
        if (!(word & 0x4)) {
            if (block_line(r, &line) && Zg_Trim(line) != "-1") Zg_Unread_Line(r);
            return;
        }
    }
}

void render_text_block(ZgLineReader* r, std::vector<std::string>* out) {
    std::string line;
    while (Zg_Next_Line(r, &line)) {
        if (!line.empty() && line[0] == '#') {
            if (Zg_Trim(line) != "#END_OF_TEXT") Zg_Unread_Line(r);
            return;
        }
        out->push_back(Zg_Plain_Line(line));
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

bool render_file(const std::string& path, int depth, std::vector<std::string>* out);

void render_include(const std::string& listing, const std::string& raw, int depth,
                    std::vector<std::string>* out) {
    std::string name = Zg_Trim(raw);
    for (char& c : name)
        if (c == '\\') c = '/';
    if (name.empty()) return;
    if (depth < kMaxIncludeDepth) {
        if (render_file(name, depth + 1, out)) return;
        if (name[0] != '/' && !dir_of(listing).empty() &&
            render_file(dir_of(listing) + name, depth + 1, out))
            return;
    }
    out->push_back("[Datei nicht lesbar: " + name + "]");
}

// Keywords of layout records and the number of their argument lines.
int layout_record_lines(const std::string& kw) {
    static const char* const one[] = {"#SETFLAGS",    "#SETLAYOUT",   "#SETMARGINS",
                                      "#SETMARGINSCHAR", "#POPMARGINS", "#SETYPOS",
                                      "#RESERVESPACE", "#STOREYPOS",  "#RESTOREYPOS",
                                      "#BOOKMARK"};
    for (const char* k : one)
        if (kw == k) return 1;
    if (kw == "#PUSHMARGINS" || kw == "#RESETMAXMARGIN") return 0;
    return -1;
}

void render_lines(const std::string& path, const std::vector<std::string>& lines, int depth,
                  std::vector<std::string>* out) {
    ZgLineReader r = {nullptr, &lines, 0};
    std::string line;
    while (Zg_Next_Line(&r, &line)) {
        std::string t = Zg_Trim(line);
        if (t.empty()) continue;
        if (line[0] != '#') {
            // Text outside a block: shown unless it is a stray number line.
            if (!all_numbers(line)) out->push_back(Zg_Plain_Line(line));
            continue;
        }
        if (t == "#SHOWTABLE") {
            Zg_Unread_Line(&r);
            ZAVTable table = ZAVTable();
            Zg_Parse_Table(&r, &table);
            std::vector<std::string> tl = Zg_Table_Lines(&table);
            out->insert(out->end(), tl.begin(), tl.end());
        } else if (t == "#SHOWGRAFIC") {
            render_grafic(&r, out);
        } else if (t == "#STRIPEGRAFIC") {
            render_stripe(&r, out);
        } else if (t == "#SHOWXYPLOT") {
            render_xyplot(&r, out);
        } else if (t == "#SHOWPARA") {
            render_para(&r, out);
        } else if (t == "#SHOWTEXT") {
            render_text_block(&r, out);
        } else if (t == "#CONTENTS") {
            if (block_line(&r, &line)) out->push_back(Zg_Plain_Line(line));
        } else if (t == "#NEWPAGE") {
            out->push_back("\f");
        } else if (t == "#INCLUDE") {
            if (block_line(&r, &line)) render_include(path, line, depth, out);
        } else {
            int n = layout_record_lines(t);
            for (int i = 0; i < n; ++i)
                if (!block_line(&r, &line)) break;
        }
    }
}

bool render_file(const std::string& path, int depth, std::vector<std::string>* out) {
    std::vector<std::string> lines;
    if (!read_lines(path.c_str(), &lines)) return false;
    render_lines(path, lines, depth, out);
    return true;
}

// The listing is the file as named, or the prefix followed by the name when only that exists
// (callers pass either the prefixed name or the component id and the bare name).
int show(const char* name, const char* prefix, const char* file, const char* suffix) {
    ZW_Log_Call(name, "%s, %s", ZW_Log_Text(prefix).c_str(), ZW_Log_Text(file).c_str());
    std::string chosen;
    if (file) {
        chosen = file;
        std::string joined = std::string(prefix ? prefix : "") + file;
        if (access(Cp850_Path_To_Utf8(chosen.c_str()).c_str(), F_OK) != 0 &&
            access(Cp850_Path_To_Utf8(joined.c_str()).c_str(), F_OK) == 0)
            chosen = joined;
    }
    const char* path = file ? chosen.c_str() : nullptr;
    std::string text;
    if (!path || !Zg_Render_Listing(path, &text)) {
        std::fprintf(stderr, "%s: %s nicht lesbar\n", name,
                     path ? Cp850_Path_To_Utf8(path).c_str() : "(null)");
        return 1;
    }
    std::string target = std::string(path) + suffix;
    FILE* f = std::fopen(target.c_str(), "wb");
    if (!f) return 2;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0) ok = false;
    if (!ok) return 2;
    ZW_Shot_Text("listing", text);
    std::fputs(Cp850_Path_To_Utf8(target.c_str()).c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return 0;
}

}  // namespace

std::string Zg_Listing_To_Utf8(const std::string& text) {
    return Font_Text_To_Utf8(text.c_str());
}

bool Zg_Render_Listing(const char* path, std::string* out) {
    std::vector<std::string> lines;
    if (!render_file(path, 0, &lines)) return false;
    out->clear();
    for (const std::string& l : lines) {
        *out += Zg_Listing_To_Utf8(l);
        *out += '\n';
    }
    return true;
}

int Quick_ZAV_View(const char* prefix, const char* path) {
    return show("Quick_ZAV_View", prefix, path, ".txt");
}

int Quick_ZAV_Print(const char* prefix, const char* path) {
    return show("Quick_ZAV_Print", prefix, path, ".print.txt");
}
