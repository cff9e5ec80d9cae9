// Damaged copies of a file for the readers' bad-input tests: every prefix (cut behind each line
// and inside it), every single-line deletion, and a handful of over-long lines, huge counts and
// non-numbers put in place of lines of the file; prefixes and bad words of a binary file. For
// tests only.
#ifndef JUV_DAMAGE_TEST_H
#define JUV_DAMAGE_TEST_H

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// The bytes of a file, empty when it does not open.
inline std::string JUV_Read_File(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

struct JUVDamagedCopy {
    std::string what;  // how the copy was made, for the failure message
    std::string text;
};

// Start offsets of the lines of a text (a last line without its end counts).
inline std::vector<size_t> JUV_Line_Starts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size();) {
        starts.push_back(at);
        const size_t end = text.find('\n', at);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return starts;
}

// The prefixes that end behind a line, in the middle of a line and one byte into it, for every
// stride-th line (a large file is cut at a stride to bound the test's time).
inline std::vector<JUVDamagedCopy> JUV_Prefixes(const std::string& text, size_t stride = 1) {
    std::vector<JUVDamagedCopy> out;
    const std::vector<size_t> starts = JUV_Line_Starts(text);
    for (size_t i = 0; i < starts.size(); ++i) {
        if (stride > 1 && i % stride != 0 && i + 1 != starts.size()) continue;
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        const size_t cuts[3] = {starts[i] + 1, starts[i] + (end - starts[i]) / 2, end};
        size_t last = starts[i];
        for (size_t cut : cuts) {
            if (cut <= last || cut > end) continue;
            out.push_back({"prefix of " + std::to_string(cut) + " bytes (line " +
                               std::to_string(i + 1) + ")",
                           text.substr(0, cut)});
            last = cut;
        }
    }
    return out;
}

// The text without line i, for every line.
inline std::vector<JUVDamagedCopy> JUV_Line_Deletions(const std::string& text) {
    std::vector<JUVDamagedCopy> out;
    const std::vector<size_t> starts = JUV_Line_Starts(text);
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        out.push_back({"without line " + std::to_string(i + 1),
                       text.substr(0, starts[i]) + text.substr(end)});
    }
    return out;
}

// Line i replaced by the given text.
inline std::string JUV_Replace_Line(const std::string& text, size_t i, const std::string& line) {
    const std::vector<size_t> starts = JUV_Line_Starts(text);
    if (i >= starts.size()) return text;
    const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
    const bool eol = end > starts[i] && text[end - 1] == '\n';
    return text.substr(0, starts[i]) + line + (eol ? "\n" : "") + text.substr(end);
}

// Lines of every stride-th line (and the first five) each replaced by an over-long line, by
// lines whose numbers became huge counts, and by a non-number; further, every number of a
// line multiplied into something no count can hold.
inline std::vector<JUVDamagedCopy> JUV_Bad_Values(const std::string& text, size_t stride = 7) {
    std::vector<JUVDamagedCopy> out;
    const std::vector<size_t> starts = JUV_Line_Starts(text);
    const char* const ersatz[] = {"2147483647 2147483647 2147483647", "-2147483648 -1 -1000000",
                                  "99999999999999999999999 1e308 -1e308", "x y z", "nan inf"};
    for (size_t i = 0; i < starts.size(); ++i) {
        if (i >= 5 && i % stride != 0) continue;
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        std::string line = text.substr(starts[i], end - starts[i]);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        const std::string at = " in line " + std::to_string(i + 1);
        out.push_back({"over-long line" + at, JUV_Replace_Line(text, i, line + std::string(5000, '7'))});
        for (const char* e : ersatz) out.push_back({std::string(e) + at, JUV_Replace_Line(text, i, e)});
        // Every number of the line made huge, the rest of the line kept.
        std::string huge;
        for (size_t k = 0; k < line.size(); ++k) {
            huge += line[k];
            const bool digit = std::isdigit(static_cast<unsigned char>(line[k])) != 0;
            const bool next = k + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[k + 1]));
            if (digit && !next) huge += "0000000000";
        }
        out.push_back({"huge numbers" + at, JUV_Replace_Line(text, i, huge)});
    }
    return out;
}

// All damaged copies: prefixes (at prefix_stride lines), deletions and bad values.
inline std::vector<JUVDamagedCopy> JUV_Damaged_Copies(const std::string& text, size_t stride = 7,
                                                      size_t prefix_stride = 1) {
    std::vector<JUVDamagedCopy> out = JUV_Prefixes(text, prefix_stride);
    for (JUVDamagedCopy& c : JUV_Line_Deletions(text)) out.push_back(std::move(c));
    for (JUVDamagedCopy& c : JUV_Bad_Values(text, stride)) out.push_back(std::move(c));
    return out;
}

// Damaged copies of a binary file: prefixes cut every stride bytes (and one byte short of the
// whole), and at every stride-th 4-byte word the largest and smallest counts, -1 and the high
// half of a NaN put in place of its bytes (little-endian).
inline std::vector<JUVDamagedCopy> JUV_Binary_Damaged_Copies(const std::string& bytes,
                                                             size_t stride = 16) {
    std::vector<JUVDamagedCopy> out;
    if (stride == 0) stride = 1;
    for (size_t cut = 0; cut < bytes.size(); cut += stride)
        out.push_back({"first " + std::to_string(cut) + " bytes", bytes.substr(0, cut)});
    if (!bytes.empty())
        out.push_back({"one byte short", bytes.substr(0, bytes.size() - 1)});
    const unsigned long words[] = {0x7FFFFFFFul, 0x80000000ul, 0xFFFFFFFFul, 0x7FF80000ul};
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4 * stride)
        for (unsigned long w : words) {
            std::string t = bytes;
            for (int k = 0; k < 4; ++k) t[at + k] = static_cast<char>((w >> (8 * k)) & 0xFF);
            out.push_back({"word " + std::to_string(w) + " at byte " + std::to_string(at), t});
        }
    return out;
}

#endif
