// TrueType fonts for the PDF file: a face's font with the outlines of the glyphs a document
// uses (and of the glyphs their composite glyphs are built of), every other glyph empty. Glyph
// numbers stay those of the face, so the PDF names each glyph by its number in the face.
#include "platform/zelkgrft/zgrft_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

uint32_t Tag(const char* t) {
    return (uint32_t)(unsigned char)t[0] << 24 | (uint32_t)(unsigned char)t[1] << 16 |
           (uint32_t)(unsigned char)t[2] << 8 | (uint32_t)(unsigned char)t[3];
}

// A table of the face's file; empty when it has none.
std::string Table(FT_Face face, const char* tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, Tag(tag), 0, nullptr, &length) != 0 || length == 0) return {};
    std::string t(length, '\0');
    if (FT_Load_Sfnt_Table(face, Tag(tag), 0, (FT_Byte*)&t[0], &length) != 0) return {};
    return t;
}

unsigned U16(const std::string& s, size_t at) {
    return at + 2 <= s.size() ? (unsigned)(unsigned char)s[at] << 8 | (unsigned char)s[at + 1] : 0;
}

uint32_t U32(const std::string& s, size_t at) {
    return (uint32_t)U16(s, at) << 16 | U16(s, at + 2);
}

void Put16(std::string* s, unsigned v) {
    s->push_back((char)(v >> 8));
    s->push_back((char)v);
}

void Put32(std::string* s, uint32_t v) {
    Put16(s, v >> 16);
    Put16(s, v & 0xFFFF);
}

void Set32(std::string* s, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) (*s)[at + k] = (char)(v >> (24 - 8 * k));
}

uint32_t Checksum(const std::string& s) {
    uint32_t sum = 0;
    for (size_t i = 0; i < s.size(); i += 4) {
        uint32_t w = 0;
        for (size_t k = 0; k < 4; ++k) w = w << 8 | (i + k < s.size() ? (unsigned char)s[i + k] : 0);
        sum += w;
    }
    return sum;
}

// The glyphs a composite glyph is built of.
void Components(const std::string& glyph, std::vector<unsigned long>* out) {
    if (glyph.size() < 10 || (int16_t)U16(glyph, 0) >= 0) return;
    size_t at = 10;
    for (;;) {
        if (at + 4 > glyph.size()) return;
        const unsigned flags = U16(glyph, at);
        out->push_back(U16(glyph, at + 2));
        at += 4 + ((flags & 0x1) ? 4 : 2);  // arguments as words or as bytes
        if (flags & 0x8) at += 2;            // one scale
        else if (flags & 0x40) at += 4;      // x and y scales
        else if (flags & 0x80) at += 8;      // a two by two matrix
        if (!(flags & 0x20)) return;         // no more components
    }
}

}  // namespace

std::string Zg_Subset_Font(int face_index, const std::vector<unsigned long>& used) {
    FT_Face face = (FT_Face)Zg_Face_File(face_index);
    if (!face) return {};
    std::string head = Table(face, "head"), hhea = Table(face, "hhea"), maxp = Table(face, "maxp");
    const std::string loca = Table(face, "loca"), glyf = Table(face, "glyf"), hmtx = Table(face, "hmtx");
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || loca.empty() || glyf.empty())
        return {};
    const unsigned glyphs = U16(maxp, 4), metrics = U16(hhea, 34);
    const bool long_loca = U16(head, 50) != 0;
    auto where = [&](unsigned g) -> size_t {
        return long_loca ? U32(loca, 4 * (size_t)g) : 2 * (size_t)U16(loca, 2 * (size_t)g);
    };
    auto outline = [&](unsigned g) -> std::string {
        if (g >= glyphs) return {};
        const size_t a = where(g), b = where(g + 1);
        return a < b && b <= glyf.size() ? glyf.substr(a, b - a) : std::string();
    };
    // The glyphs kept: .notdef, the used ones and their components, to any depth.
    std::vector<char> keep(glyphs, 0);
    std::vector<unsigned long> todo(used);
    todo.push_back(0);
    while (!todo.empty()) {
        const unsigned long g = todo.back();
        todo.pop_back();
        if (g >= glyphs || keep[g]) continue;
        keep[g] = 1;
        Components(outline((unsigned)g), &todo);
    }
    // Outlines of the kept glyphs, long offsets; advances and side bearings of the kept glyphs.
    std::string new_glyf, new_loca, new_hmtx;
    for (unsigned g = 0; g <= glyphs; ++g) {
        Put32(&new_loca, (uint32_t)new_glyf.size());
        if (g == glyphs) break;
        if (keep[g]) {
            new_glyf += outline(g);
            while (new_glyf.size() % 4) new_glyf.push_back('\0');
        }
        if (g < metrics) {
            Put16(&new_hmtx, keep[g] ? U16(hmtx, 4 * (size_t)g) : 0);
            Put16(&new_hmtx, keep[g] ? U16(hmtx, 4 * (size_t)g + 2) : 0);
        } else {
            Put16(&new_hmtx, keep[g] ? U16(hmtx, 4 * (size_t)metrics + 2 * (size_t)(g - metrics)) : 0);
        }
    }
    head[50] = 0, head[51] = 1;  // long offsets
    Set32(&head, 8, 0);          // the whole font's check, set below
    struct Entry {
        const char* tag;
        std::string data;
    };
    std::vector<Entry> tables = {{"cvt ", Table(face, "cvt ")}, {"fpgm", Table(face, "fpgm")},
                                 {"glyf", new_glyf},           {"head", head},
                                 {"hhea", hhea},               {"hmtx", new_hmtx},
                                 {"loca", new_loca},           {"maxp", maxp},
                                 {"prep", Table(face, "prep")}};
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [](const Entry& e) { return e.data.empty(); }),
                 tables.end());
    // The table directory (tags in order), then the tables, each on four bytes.
    std::string font;
    const unsigned n = (unsigned)tables.size();
    unsigned power = 1, log2 = 0;
    while (power * 2 <= n) power *= 2, ++log2;
    Put32(&font, 0x00010000);
    Put16(&font, n);
    Put16(&font, power * 16);
    Put16(&font, log2);
    Put16(&font, n * 16 - power * 16);
    size_t offset = 12 + 16 * (size_t)n, head_at = 0;
    for (const Entry& e : tables) {
        Put32(&font, Tag(e.tag));
        Put32(&font, Checksum(e.data));
        Put32(&font, (uint32_t)offset);
        Put32(&font, (uint32_t)e.data.size());
        if (std::strcmp(e.tag, "head") == 0) head_at = offset;
        offset += (e.data.size() + 3) / 4 * 4;
    }
    for (const Entry& e : tables) {
        font += e.data;
        while (font.size() % 4) font.push_back('\0');
    }
    Set32(&font, head_at + 8, 0xB1B0AFBAu - Checksum(font));
    return font;
}
