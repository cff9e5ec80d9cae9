// Listing tables: reading a "#SHOWTABLE" block, its text form, the table sheet
// and the table colours.
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkgrft/zgrft_internal.h"

#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_stdio.h"

#include <cmath>
#include <cstdlib>
#include <new>

bool Zg_Next_Line(ZgLineReader* r, std::string* line) {
    line->clear();
    if (r->lines) {
        if (r->pos >= r->lines->size()) return false;
        *line = (*r->lines)[r->pos++];
        return true;
    }
    if (!r->f) return false;
    char buf[512];
    bool any = false;
    for (;;) {
        char* got = (JUV_STDIO_FCT && JUV_STDIO_FCT->fgets) ? JUV_STDIO_FCT->fgets(buf, sizeof buf, r->f)
                                                            : std::fgets(buf, sizeof buf, r->f);
        if (!got) break;
        any = true;
        *line += buf;
        if (!line->empty() && line->back() == '\n') break;
    }
    if (!any) return false;
    if (!line->empty() && line->back() == '\n') line->pop_back();
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return true;
}

void Zg_Unread_Line(ZgLineReader* r) {
    if (r->lines && r->pos > 0) --r->pos;
}

std::string Zg_Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

std::vector<long> Zg_Parse_Ints(const std::string& line) {
    std::vector<long> v;
    const char* p = line.c_str();
    for (;;) {
        char* end = nullptr;
        long x = std::strtol(p, &end, 10);
        if (end == p) break;
        // "1.5" is not an integer item.
        if (*end && *end != ' ' && *end != '\t') break;
        v.push_back(x);
        p = end;
    }
    return v;
}

std::vector<double> Zg_Parse_Reals(const std::string& line) {
    std::vector<double> v;
    const char* p = line.c_str();
    for (;;) {
        char* end = nullptr;
        double x = std::strtod(p, &end);
        if (end == p) break;
        v.push_back(x);
        p = end;
    }
    return v;
}

bool Zg_Parse_Table(ZgLineReader* r, ZAVTable* t) {
    std::string line;
    // Empty lines, then the keyword or directly the count line.
    do {
        if (!Zg_Next_Line(r, &line)) return false;
    } while (Zg_Trim(line).empty());
    if (Zg_Trim(line) == "#SHOWTABLE" && !Zg_Next_Line(r, &line)) return false;

    std::vector<long> counts = Zg_Parse_Ints(line);
    if (counts.size() < 3 || counts[0] < 0 || counts[1] < 0 || counts[2] < 0) return false;
    long long total = 0;
    for (int i = 0; i < 3; ++i) {
        t->counts[i] = (int)counts[i];
        total += counts[i];
    }
    for (long long i = 0; i < total; ++i) {
        if (!Zg_Next_Line(r, &line)) return false;
        if (!line.empty() && line[0] == '#') {  // a keyword: the block is short of lines
            Zg_Unread_Line(r);
            return false;
        }
        t->preface.push_back(line);
    }

    if (!Zg_Next_Line(r, &line)) return false;
    std::vector<long> fmt = Zg_Parse_Ints(line);
    if (fmt.size() < 4) {
        if (!line.empty() && line[0] == '#') Zg_Unread_Line(r);
        return false;
    }
    for (int i = 0; i < 4; ++i) t->format[i] = (int)fmt[i];
    long ncol = fmt.size() > 4 ? fmt[4] : 0;
    for (size_t i = 5; i < fmt.size(); ++i) t->formatExtra.push_back((int)fmt[i]);
    t->shortForm = (fmt[2] == 0 && fmt[3] == 0) ? 1 : 0;
    if (ncol < 0) return false;
    if (ncol > 0) {
        if (!Zg_Next_Line(r, &line)) return false;
        std::vector<double> pos = Zg_Parse_Reals(line);
        if ((long)pos.size() < ncol) {
            if (!line.empty() && line[0] == '#') Zg_Unread_Line(r);
            return false;
        }
        t->columns.assign(pos.begin(), pos.begin() + ncol);
    }
    if (t->shortForm) return true;

    while (Zg_Next_Line(r, &line)) {
        if (!line.empty() && line[0] == '#') {
            if (Zg_Trim(line) == "#END_OF_TEXT") return true;
            Zg_Unread_Line(r);  // next block began: this one lost its end
            return false;
        }
        t->body.push_back(line);
    }
    return false;
}

namespace {

std::string right_trim(const std::string& s) {
    size_t end = s.find_last_not_of(" \t");
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// A body line cut at the column boundaries (printed positions) and put back
// together with every cell starting at its boundary.
std::string aligned_line(const std::string& raw, const std::vector<double>& columns) {
    std::string s = Zg_Plain_Line(raw);
    if (columns.empty()) return s;
    std::vector<size_t> cuts;
    size_t last = 0;
    for (double c : columns) {
        double fl = std::floor(c);
        // Boundaries from the file: negative, huge or not a number are clamped.
        size_t cut = !(fl > 0) ? 0 : fl > 100000 ? 100000 : (size_t)fl;
        if (cut < last) cut = last;
        cuts.push_back(cut);
        last = cut;
    }
    std::string out;
    size_t begin = 0;
    for (size_t i = 0; i <= cuts.size(); ++i) {
        size_t end = i < cuts.size() ? cuts[i] : s.size();
        if (begin >= s.size()) break;
        if (end > s.size()) end = s.size();
        std::string cell = right_trim(s.substr(begin, end - begin));
        if (out.size() < begin) out.append(begin - out.size(), ' ');
        out += cell;
        begin = end;
    }
    return right_trim(out);
}

}  // namespace

std::string Zg_Plain_Line(const std::string& raw) {
    std::string s = raw;
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    s = Zg_Strip_Markup(s);
    size_t end = s.find_last_not_of(" \t");
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::vector<std::string> Zg_Table_Lines(const ZAVTable* t) {
    std::vector<std::string> out;
    if (!t) return out;
    for (const std::string& l : t->preface) out.push_back(Zg_Plain_Line(l));
    for (const std::string& l : t->body) out.push_back(aligned_line(l, t->columns));
    return out;
}

ZAVTable* readZAVTableFromFILE(FILE* f) {
    ZW_Log_Call("readZAVTableFromFILE", "%s", f ? "stream" : "null");
    if (!f) return nullptr;
    ZAVTable* t = new (std::nothrow) ZAVTable();
    if (!t) return nullptr;
    ZgLineReader r = {f, nullptr, 0};
    if (!Zg_Parse_Table(&r, t)) {
        delete t;
        return nullptr;
    }
    return t;
}

void deleteZAVTable(ZAVTable* table) {
    ZW_Log_Call("deleteZAVTable", "%s", table ? "table" : "null");
    delete table;
}
