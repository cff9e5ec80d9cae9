// Reads sources for the checks of the tree. Includes: lines joined at a backslash before the
// newline, comments replaced by a space (string, character and raw string literals kept as they
// are), then each line that starts with "#" and "include". printf calls: the text without
// comments, each call of the family with its arguments split at the commas outside parentheses
// and literals, the format's literals read for conversions.
#include "shell/tests/source_reader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>

namespace {

struct Zeile {
    std::string text;
    int line;
};

// Whether the R at `at` opens a raw string literal: no name runs into it other than the
// encoding prefixes u8, u, U and L.
bool Raw_Prefix(const std::string& text, size_t at) {
    size_t b = at;
    while (b > 0 && (std::isalnum(static_cast<unsigned char>(text[b - 1])) || text[b - 1] == '_')) --b;
    const std::string prefix = text.substr(b, at - b);
    return prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L";
}

// The logical lines of a text without comments, each with the line it starts on.
std::vector<Zeile> Lines_Without_Comments(const std::string& text) {
    std::vector<Zeile> lines;
    Zeile cur{"", 1};
    int line = 1;
    bool block = false;
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        if (c == '\\' && i + 1 < n && (text[i + 1] == '\n' || text.compare(i + 1, 2, "\r\n") == 0)) {
            i += text[i + 1] == '\n' ? 2 : 3;
            ++line;
            continue;
        }
        if (c == '\n') {
            if (!block) {
                lines.push_back(cur);
                cur = {"", line + 1};
            }
            ++line;
            ++i;
            continue;
        }
        if (block) {
            if (text.compare(i, 2, "*/") == 0) {
                block = false;
                cur.text += ' ';
                i += 2;
            } else {
                ++i;
            }
            continue;
        }
        if (text.compare(i, 2, "//") == 0) {
            while (i < n && text[i] != '\n') {
                if (text[i] == '\\' && i + 1 < n && text[i + 1] == '\n') ++line, ++i;
                ++i;
            }
            continue;
        }
        if (text.compare(i, 2, "/*") == 0) {
            // A comment that spans lines joins them, as the preprocessor sees one line.
            block = true;
            i += 2;
            continue;
        }
        if (c == 'R' && i + 1 < n && text[i + 1] == '"' && Raw_Prefix(text, i)) {
            const size_t open = text.find('(', i + 2);
            if (open != std::string::npos) {
                const std::string end = ")" + text.substr(i + 2, open - i - 2) + "\"";
                const size_t close = text.find(end, open);
                const size_t stop = close == std::string::npos ? n : close + end.size();
                for (size_t k = i; k < stop; ++k)
                    if (text[k] == '\n') ++line;
                cur.text += ' ';
                i = stop;
                continue;
            }
        }
        if (c == '"' || c == '\'') {
            size_t k = i + 1;
            while (k < n && text[k] != c && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            k = std::min(k + 1, n);
            cur.text.append(text, i, k - i);
            i = k;
            continue;
        }
        cur.text += c;
        ++i;
    }
    if (!cur.text.empty()) lines.push_back(cur);
    return lines;
}

size_t Skip_Blanks(const std::string& s, size_t p) {
    while (p < s.size() && (s[p] == ' ' || s[p] == '\t' || s[p] == '\r' || s[p] == '\f' || s[p] == '\v'))
        ++p;
    return p;
}

}  // namespace

std::vector<IncludeZeile> Includes_In(const std::string& text) {
    std::vector<IncludeZeile> out;
    for (const Zeile& z : Lines_Without_Comments(text)) {
        const std::string& s = z.text;
        size_t p = Skip_Blanks(s, 0);
        if (p >= s.size() || s[p] != '#') continue;
        p = Skip_Blanks(s, p + 1);
        if (s.compare(p, 7, "include") != 0) continue;
        p = Skip_Blanks(s, p + 7);
        if (p >= s.size() || (s[p] != '"' && s[p] != '<')) continue;  // a macro, include_next
        const bool angle = s[p] == '<';
        const size_t end = s.find(angle ? '>' : '"', p + 1);
        if (end == std::string::npos) continue;
        out.push_back({s.substr(p + 1, end - p - 1), angle, z.line});
    }
    return out;
}

std::vector<IncludeZeile> Includes_Of_File(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Includes_In(text);
}

std::string Without_Comments(const std::string& text) {
    std::string out = text;
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        size_t end = i + 1;
        if (text.compare(i, 2, "//") == 0) {
            end = i;
            while (end < n && !(text[end] == '\n' && text[end - 1] != '\\')) ++end;
        } else if (text.compare(i, 2, "/*") == 0) {
            end = text.find("*/", i + 2);
            end = end == std::string::npos ? n : end + 2;
        } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' && Raw_Prefix(text, i) &&
                   text.find('(', i + 2) != std::string::npos) {
            const size_t open = text.find('(', i + 2);
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            end = text.find(close, open);
            i = end == std::string::npos ? n : end + close.size();
            continue;
        } else if (c == '"' || c == '\'') {
            size_t k = i + 1;
            while (k < n && text[k] != c && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            i = std::min(k + 1, n);
            continue;
        } else {
            ++i;
            continue;
        }
        for (size_t k = i; k < end; ++k)
            if (out[k] != '\n') out[k] = ' ';
        i = end;
    }
    return out;
}

namespace {

bool Is_Name_Char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The arguments of the call whose '(' stands at `open`, split at the commas outside parentheses,
// brackets, braces and literals.
std::vector<std::string> Call_Arguments(const std::string& s, size_t open) {
    std::vector<std::string> args(1);
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            size_t k = i + 1;
            while (k < s.size() && s[k] != c && s[k] != '\n') k += s[k] == '\\' ? 2 : 1;
            args.back().append(s, i, k + 1 - i);
            i = k;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            if (depth++ == 0) continue;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) break;
        } else if (c == ',' && depth == 1) {
            args.emplace_back();
            continue;
        }
        args.back() += c;
    }
    return args;
}

// The contents of the string literals of an argument, one after the other (names between them,
// macros such as PRId64, are left out).
std::string Literal_Text(const std::string& arg) {
    std::string out;
    for (size_t i = 0; i < arg.size(); ++i) {
        if (arg[i] == '\'') {
            while (++i < arg.size() && arg[i] != '\'') i += arg[i] == '\\';
            continue;
        }
        if (arg[i] != '"') continue;
        while (++i < arg.size() && arg[i] != '"') {
            if (arg[i] == '\\' && i + 1 < arg.size()) out += arg[i++];
            out += arg[i];
        }
    }
    return out;
}

// The floating-point conversions of a format, as written ("%-10.3f").
std::vector<std::string> Float_Conversions(const std::string& f) {
    std::vector<std::string> out;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        size_t k = i + 1;
        while (k < f.size() && std::string("-+ #0'").find(f[k]) != std::string::npos) ++k;
        while (k < f.size() && (std::isdigit(static_cast<unsigned char>(f[k])) || f[k] == '*')) ++k;
        if (k < f.size() && f[k] == '.') {
            ++k;
            while (k < f.size() && (std::isdigit(static_cast<unsigned char>(f[k])) || f[k] == '*')) ++k;
        }
        while (k < f.size() && std::string("hlLqjzt").find(f[k]) != std::string::npos) ++k;
        if (k < f.size() && std::string("fFeEgGaA").find(f[k]) != std::string::npos)
            out.push_back(f.substr(i, k + 1 - i));
        i = k < f.size() ? k : f.size();  // "%%" and every other conversion end here
    }
    return out;
}

}  // namespace

std::vector<std::string> Float_Printf_Calls(const std::string& name, const std::string& text) {
    // The family with the position of the format among the arguments.
    static const std::map<std::string, size_t> kFamily = {
        {"printf", 0},   {"vprintf", 0},  {"fprintf", 1},  {"vfprintf", 1},  {"sprintf", 1},
        {"vsprintf", 1}, {"dprintf", 1},  {"vdprintf", 1}, {"asprintf", 1},  {"vasprintf", 1},
        {"snprintf", 2}, {"vsnprintf", 2}};
    const std::string s = Without_Comments(text);
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '"' || c == '\'') {  // literals are no calls
            size_t k = i + 1;
            while (k < s.size() && s[k] != c && s[k] != '\n') k += s[k] == '\\' ? 2 : 1;
            i = k + 1;
            continue;
        }
        if (!Is_Name_Char(c) || (i > 0 && Is_Name_Char(s[i - 1]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < s.size() && Is_Name_Char(s[end])) ++end;
        const std::string word = s.substr(i, end - i);
        const size_t start = i;
        i = end;
        const auto fam = kFamily.find(word);
        if (fam == kFamily.end()) continue;
        size_t open = end;
        while (open < s.size() && std::isspace(static_cast<unsigned char>(s[open]))) ++open;
        if (open >= s.size() || s[open] != '(') continue;
        // What stands before the name: nothing of a member access, and a qualification by std
        // or by the global namespace only.
        size_t b = start;
        while (b > 0 && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
        std::string call = word;
        if (b >= 2 && s.compare(b - 2, 2, "::") == 0) {
            size_t q = b - 2;
            while (q > 0 && std::isspace(static_cast<unsigned char>(s[q - 1]))) --q;
            size_t qb = q;
            while (qb > 0 && Is_Name_Char(s[qb - 1])) --qb;
            const std::string ns = s.substr(qb, q - qb);
            if (!ns.empty() && ns != "std") continue;
            call = ns + "::" + word;
        } else if (b >= 1 && (s[b - 1] == '.' || (b >= 2 && s.compare(b - 2, 2, "->") == 0))) {
            continue;
        }
        const std::vector<std::string> args = Call_Arguments(s, open);
        if (fam->second >= args.size()) continue;
        const std::vector<std::string> conv = Float_Conversions(Literal_Text(args[fam->second]));
        if (conv.empty()) continue;
        std::string hit = name + ":" + std::to_string(1 + std::count(s.begin(), s.begin() + start, '\n')) + ": " + call;
        for (const std::string& v : conv) hit += " " + v;
        out.push_back(hit);
    }
    return out;
}
