// Code page 850 and UTF-8: the byte table, the symbol glyphs of the host's fonts, text and path
// conversion both ways and the UTF-8 check.
#include "platform/msvcrt/cp850.h"

#include <cstring>

namespace {

const unsigned short kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Symbol glyphs of the host's fonts: the bytes the program writes for Greek
// letters, relation and other signs.
const struct {
    unsigned char byte;
    unsigned short codepoint;
} kSymbols[] = {
    {0x06, 0x2713},  // check mark of the status lines
    {0x1E, 0x25B2}, {0x1F, 0x25BC},  // page arrows
    {0x88, 0x21D2},  // conclusion
    {0x89, 0x2030},  // per mille
    {0x8C, 0x2300},  // diameter
    {0xA3, 0x0394},  // Delta
    {0xB0, 0x03B8},  // theta
    {0xB2, 0x03A3},  // Sigma
    {0xB8, 0x03C8},  // psi
    {0xBA, 0x03B1},  // alpha
    {0xBB, 0x03B2},  // beta
    {0xBC, 0x03C7},  // chi
    {0xBE, 0x03B5},  // epsilon
    {0xC0, 0x03B3},  // gamma
    {0xC1, 0x03B7},  // eta
    {0xC5, 0x03BB},  // lambda
    {0xC6, 0x03BC},  // mu
    {0xC7, 0x03BD},  // nu
    {0xCA, 0x03B8},  // theta
    {0xCB, 0x03C1},  // rho
    {0xCC, 0x03C3},  // sigma
    {0xD1, 0x03BE},  // xi
    {0xD3, 0x03B6},  // zeta
    {0xD6, 0x03C4},  // tau
    {0xDA, 0x03C6},  // phi
    {0xE0, 0x03B1},  // alpha
    {0xE5, 0x03C3},  // sigma
    {0xEC, 0x221E},  // infinity
    {0xF2, 0x2265},  // greater or equal
    {0xF3, 0x2264},  // less or equal
    {0xF7, 0x2248},  // approximately
    {0xFA, 0x00B3},  // superscript three
};

void Append_Utf8(std::string* out, unsigned cp) {
    if (cp < 0x80) {
        *out += (char)cp;
    } else if (cp < 0x800) {
        *out += (char)(0xC0 | (cp >> 6));
        *out += (char)(0x80 | (cp & 0x3F));
    } else {
        *out += (char)(0xE0 | (cp >> 12));
        *out += (char)(0x80 | ((cp >> 6) & 0x3F));
        *out += (char)(0x80 | (cp & 0x3F));
    }
}

}  // namespace

unsigned Font_Glyph_Codepoint(unsigned char byte) {
    // Each byte's code point, taken once from the two tables.
    static const struct Table {
        unsigned short cp[256];
        Table() {
            for (int b = 0; b < 256; ++b) cp[b] = (unsigned short)Cp850_To_Unicode((unsigned char)b);
            for (const auto& s : kSymbols) cp[s.byte] = s.codepoint;
        }
    } table;
    return table.cp[byte];
}

std::string Font_Text_To_Utf8(const char* text) {
    std::string out;
    out.reserve(text ? std::strlen(text) + 8 : 0);
    for (const unsigned char* p = (const unsigned char*)(text ? text : ""); *p; ++p)
        Append_Utf8(&out, Font_Glyph_Codepoint(*p));
    return out;
}

unsigned Cp850_To_Unicode(unsigned char byte) {
    return byte < 0x80 ? byte : kHigh[byte - 0x80];
}

unsigned char Unicode_To_Cp850(unsigned codepoint) {
    if (codepoint < 0x80) return (unsigned char)codepoint;
    for (int i = 0; i < 128; ++i)
        if (kHigh[i] == codepoint) return (unsigned char)(0x80 + i);
    return '?';
}

std::string Cp850_To_Utf8(const char* text) {
    std::string out;
    if (!text) return out;
    for (const unsigned char* p = (const unsigned char*)text; *p; ++p)
        Append_Utf8(&out, Cp850_To_Unicode(*p));
    return out;
}

std::string Utf8_To_Cp850(const char* text) {
    std::string out;
    if (!text) return out;
    const unsigned char* p = (const unsigned char*)text;
    while (*p) {
        unsigned cp;
        int extra;
        if (*p < 0x80) { cp = *p; extra = 0; }
        else if ((*p & 0xE0) == 0xC0) { cp = *p & 0x1F; extra = 1; }
        else if ((*p & 0xF0) == 0xE0) { cp = *p & 0x0F; extra = 2; }
        else if ((*p & 0xF8) == 0xF0) { cp = *p & 0x07; extra = 3; }
        else { out += '?'; ++p; continue; }
        ++p;
        for (int i = 0; i < extra; ++i) {
            if ((*p & 0xC0) != 0x80) { cp = '?'; break; }
            cp = (cp << 6) | (*p & 0x3F);
            ++p;
        }
        out += (char)Unicode_To_Cp850(cp);
    }
    return out;
}

bool Is_Valid_Utf8(const char* text) {
    if (!text) return true;
    const unsigned char* p = (const unsigned char*)text;
    while (*p) {
        int n = *p < 0x80 ? 0 : (*p >= 0xC2 && *p <= 0xDF) ? 1 : (*p >= 0xE0 && *p <= 0xEF) ? 2
                : (*p >= 0xF0 && *p <= 0xF4) ? 3 : -1;
        if (n < 0) return false;
        for (int k = 1; k <= n; ++k)
            if ((p[k] & 0xC0) != 0x80) return false;
        p += n + 1;
    }
    return true;
}

std::string Cp850_Path_To_Utf8(const char* path) {
    std::string out;
    if (!path) return out;
    std::string part;
    auto flush = [&]() {
        out += Is_Valid_Utf8(part.c_str()) ? part : Cp850_To_Utf8(part.c_str());
        part.clear();
    };
    for (const char* p = path; *p; ++p) {
        if (*p == '/' || *p == '\\') {
            flush();
            out += *p;
        } else {
            part += *p;
        }
    }
    flush();
    return out;
}

std::string Utf8_Name_To_Cp850(const char* name) {
    if (!name) return std::string();
    if (!Is_Valid_Utf8(name)) return name;
    std::string cp = Utf8_To_Cp850(name);
    // '?' stands for a character without a code-page-850 byte: keep the name.
    size_t asked = 0;
    for (const char* p = name; *p; ++p) asked += *p == '?';
    size_t got = 0;
    for (char c : cp) got += c == '?';
    return got == asked ? cp : std::string(name);
}
