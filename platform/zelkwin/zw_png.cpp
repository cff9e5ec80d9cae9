// PNG pictures of the platform layer: an encoder of its own into memory (palette rows, xRGB rows
// as grey bytes when every pixel is grey), and the file write of the encoded bytes.
#include "platform/zelkwin/zw_png.h"

#include <zlib.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// ---- Deflate with the fixed codes ------------------------------------------------------------
// The pictures are drawings: rows that repeat the row above and runs of one colour. The stream
// is one block of the fixed Huffman codes whose matches are those two kinds alone (distance one
// row or one byte), found by comparing eight bytes at a time; no hash chains, no code tables to
// build.

// The buffers kept for the next picture: its filtered rows, its deflated bits.
std::vector<unsigned char> g_zeilen, g_bits;

constexpr size_t MAX_MATCH = 258, MIN_RUN = 3, MIN_ROW = 4, WINDOW = 32768;

unsigned Reverse(unsigned code, int len) {
    unsigned r = 0;
    for (int i = 0; i < len; ++i, code >>= 1) r = (r << 1) | (code & 1u);
    return r;
}

// A code with its extra bits, in stream order, and its length in bits.
struct Code {
    uint32_t bits;
    int len;
};

struct Tables {
    Code literal[256];
    Code length[MAX_MATCH + 1];  // 3 .. 258
    Code end;
};

// Fixed literal/length code of a symbol 0..287.
Code Fixed(int sym) {
    if (sym < 144) return {Reverse(0x30u + (unsigned)sym, 8), 8};
    if (sym < 256) return {Reverse(0x190u + (unsigned)(sym - 144), 9), 9};
    if (sym < 280) return {Reverse((unsigned)(sym - 256), 7), 7};
    return {Reverse(0xC0u + (unsigned)(sym - 280), 8), 8};
}

const Tables& Fixed_Tables(void) {
    static Tables t;
    static bool fertig = false;
    if (fertig) return t;
    for (int b = 0; b < 256; ++b) t.literal[b] = Fixed(b);
    t.end = Fixed(256);
    static const int kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    for (int l = 3; l <= (int)MAX_MATCH; ++l) {
        int s = 28;
        while (kBase[s] > l) --s;
        const Code c = Fixed(257 + s);
        t.length[l] = {c.bits | ((uint32_t)(l - kBase[s]) << c.len), c.len + kExtra[s]};
    }
    fertig = true;
    return t;
}

// The distance code of d (1 .. 32768) with its extra bits.
Code Distance(int d) {
    int s = 0, base = 1, extra = 0;
    for (;; ++s) {
        extra = s < 4 ? 0 : s / 2 - 1;
        if (d < base + (1 << extra)) break;
        base += 1 << extra;
    }
    return {Reverse((unsigned)s, 5) | ((uint32_t)(d - base) << 5), 5 + extra};
}

// Bits into a buffer that holds the worst case (every byte a literal of 9 bits).
struct Bitstrom {
    unsigned char* p;
    uint64_t acc = 0;
    int n = 0;
    // A code of at most 32 bits.
    void Put(Code c) {
        acc |= (uint64_t)c.bits << n;
        n += c.len;
        if (n >= 32) {
            const uint32_t w = (uint32_t)acc;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            std::memcpy(p, &w, 4);
#else
            for (int k = 0; k < 4; ++k) p[k] = (unsigned char)(w >> (8 * k));
#endif
            p += 4;
            acc >>= 32;
            n -= 32;
        }
    }
    void Finish() {
        for (; n > 0; n -= 8, acc >>= 8) *p++ = (unsigned char)acc;
        n = 0;
    }
};

uint64_t Load64(const unsigned char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// How many of the first `max` bytes of a and b agree.
size_t Gleich_Lang(const unsigned char* a, const unsigned char* b, size_t max) {
    size_t k = 0;
#if defined(__SSE2__)
    for (; k + 16 <= max; k += 16) {
        const __m128i x = _mm_loadu_si128((const __m128i*)(a + k));
        const __m128i y = _mm_loadu_si128((const __m128i*)(b + k));
        const unsigned anders = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)) ^ 0xFFFFu;
        if (anders) return k + (size_t)__builtin_ctz(anders);
    }
#endif
    for (; k + 8 <= max; k += 8) {
        const uint64_t x = Load64(a + k) ^ Load64(b + k);
        if (x) return k + (size_t)(__builtin_ctzll(x) >> 3);
    }
    while (k < max && a[k] == b[k]) ++k;
    return k;
}

// How many of the first `max` bytes of a are v.
size_t Lauf_Lang(const unsigned char* a, unsigned char v, size_t max) {
    const uint64_t muster = 0x0101010101010101ull * v;
    size_t k = 0;
#if defined(__SSE2__)
    const __m128i m = _mm_set1_epi8((char)v);
    for (; k + 16 <= max; k += 16) {
        const __m128i x = _mm_loadu_si128((const __m128i*)(a + k));
        const unsigned anders = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(x, m)) ^ 0xFFFFu;
        if (anders) return k + (size_t)__builtin_ctz(anders);
    }
#endif
    for (; k + 8 <= max; k += 8) {
        const uint64_t x = Load64(a + k) ^ muster;
        if (x) return k + (size_t)(__builtin_ctzll(x) >> 3);
    }
    while (k < max && a[k] == v) ++k;
    return k;
}

// Adler-32 of n bytes: per block of at most 5552 bytes (where the sums cannot overflow) the
// byte sum a and the sum b of the running sums, b as n a0 plus the bytes weighted by how many
// running sums they enter; 32 bytes at a time with SSE2.
uint32_t Adler32(const unsigned char* p, size_t n) {
    const uint32_t kMod = 65521;
    uint64_t a = 1, b = 0;
    while (n > 0) {
        const size_t block = n < 5552 ? n : 5552;
        size_t k = 0;
        uint64_t summe = 0, gewichtet = 0;
#if defined(__SSE2__)
        // In 32-byte steps: gewichtet gains 32 times the bytes before the step and (32 - j)
        // times the step's byte j.
        const __m128i null = _mm_setzero_si128();
        const __m128i w1 = _mm_setr_epi16(32, 31, 30, 29, 28, 27, 26, 25);
        const __m128i w2 = _mm_setr_epi16(24, 23, 22, 21, 20, 19, 18, 17);
        const __m128i w3 = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
        const __m128i w4 = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
        __m128i s1 = null, vorher = null, s2a = null, s2b = null;
        for (; k + 32 <= block; k += 32) {
            const __m128i v = _mm_loadu_si128((const __m128i*)(p + k));
            const __m128i u = _mm_loadu_si128((const __m128i*)(p + k + 16));
            vorher = _mm_add_epi32(vorher, s1);
            s1 = _mm_add_epi32(s1, _mm_add_epi32(_mm_sad_epu8(v, null), _mm_sad_epu8(u, null)));
            s2a = _mm_add_epi32(s2a, _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(v, null), w1),
                                                   _mm_madd_epi16(_mm_unpackhi_epi8(v, null), w2)));
            s2b = _mm_add_epi32(s2b, _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(u, null), w3),
                                                   _mm_madd_epi16(_mm_unpackhi_epi8(u, null), w4)));
        }
        const __m128i s2 = _mm_add_epi32(s2a, s2b);
        uint32_t l1[4], l0[4], l2[4];
        _mm_storeu_si128((__m128i*)l1, s1);
        _mm_storeu_si128((__m128i*)l0, vorher);
        _mm_storeu_si128((__m128i*)l2, s2);
        summe = (uint64_t)l1[0] + l1[2];
        gewichtet = 32 * ((uint64_t)l0[0] + l0[2]) + (uint64_t)l2[0] + l2[1] + l2[2] + l2[3];
        gewichtet += (uint64_t)k * a;
#endif
        // The bytes after the last whole step, one at a time.
        uint64_t a_k = a + summe, b_k = b + gewichtet;
        for (; k < block; ++k) {
            a_k += p[k];
            b_k += a_k;
        }
        a = a_k % kMod;
        b = b_k % kMod;
        p += block;
        n -= block;
    }
    return (uint32_t)(b << 16 | a);
}

// Where in data[i, i + 16) a match may begin: bit k set when the four bytes from i + k repeat
// the row above (`up`: the distance of one row, 0 for none) or the three from i + k repeat the
// byte before each. Reads data[i - up, i + 19) and data[i - 1, ...); false for no test here
// (within 19 bytes of `end`).
#if defined(__SSE2__)
unsigned Moegliche_Treffer(const unsigned char* data, size_t i, size_t up, size_t end) {
    if (i + 19 > end) return 0x10000u;
    auto gleich = [&](size_t d) {
        const __m128i a = _mm_loadu_si128((const __m128i*)(data + i));
        const __m128i b = _mm_loadu_si128((const __m128i*)(data + i + 16 - 13));
        const __m128i x = _mm_loadu_si128((const __m128i*)(data + i - d));
        const __m128i y = _mm_loadu_si128((const __m128i*)(data + i + 16 - 13 - d));
        // Bits 0..15 for i .. i + 15, 16..18 for i + 16 .. i + 18.
        return (uint32_t)_mm_movemask_epi8(_mm_cmpeq_epi8(a, x)) |
               ((uint32_t)_mm_movemask_epi8(_mm_cmpeq_epi8(b, y)) >> 13 << 16);
    };
    const uint32_t vor = gleich(1);
    unsigned treffer = vor & vor >> 1 & vor >> 2;
    if (up) {
        const uint32_t oben = gleich(up);
        treffer |= oben & oben >> 1 & oben >> 2 & oben >> 3;
    }
    return treffer & 0xFFFFu;
}
#else
unsigned Moegliche_Treffer(const unsigned char*, size_t, size_t, size_t) { return 0x10000u; }
#endif

// The zlib stream of `data` (rows of `stride` bytes, each with its filter byte) into `out`.
// Row by row: a row that repeats the row above as row matches alone; else at each byte the
// longer of the match with the row above (at least four bytes) and the run of the byte before
// it (at least three), else literals up to where one of them may begin.
void Deflate_Bild(const unsigned char* data, size_t stride, size_t rows,
                  std::vector<unsigned char>* out) {
    const Tables& t = Fixed_Tables();
    const size_t n = stride * rows;
    out->push_back(0x78);  // deflate, 32 KB window
    out->push_back(0x01);
    // One buffer for the pictures of the process: its pages are not touched anew each time.
    // It grows row by row, by what a row can take at worst (9 bits a byte).
    std::vector<unsigned char>& puffer = g_bits;
    const size_t zeile_max = stride / 8 * 9 + 64;
    if (puffer.size() < zeile_max) puffer.resize(zeile_max);
    Bitstrom b{puffer.data()};
    b.Put({3u, 3});  // the last block, fixed codes
    // The codes of a match, its length's with the distance's (at most 13 + 18 bits).
    const bool oben = stride <= WINDOW;
    const Code zeile = oben ? Distance((int)stride) : Code{0, 0};
    const Code eins = Distance(1);
    Code mit_zeile[MAX_MATCH + 1], mit_eins[MAX_MATCH + 1];
    for (size_t l = MIN_RUN; l <= MAX_MATCH; ++l) {
        mit_zeile[l] = {t.length[l].bits | zeile.bits << t.length[l].len, t.length[l].len + zeile.len};
        mit_eins[l] = {t.length[l].bits | eins.bits << t.length[l].len, t.length[l].len + eins.len};
    }
    for (size_t r = 0; r < rows; ++r) {
        const size_t belegt = (size_t)(b.p - puffer.data());
        if (puffer.size() - belegt < zeile_max) {
            puffer.resize(std::max(puffer.size() * 3 / 2, belegt + zeile_max));
            b.p = puffer.data() + belegt;
        }
        const size_t start = r * stride, ende = start + stride;
        const size_t up = oben && r > 0 ? stride : 0;
        if (up && stride >= MIN_ROW && std::memcmp(data + start, data + start - up, stride) == 0) {
            for (size_t rest = stride; rest > 0;) {
                const size_t teil = rest <= MAX_MATCH              ? rest
                                    : rest - MAX_MATCH >= MIN_ROW ? MAX_MATCH
                                                                  : rest - MIN_ROW;
                b.Put(mit_zeile[teil]);
                rest -= teil;
            }
            continue;
        }
        size_t i = start;
        while (i < ende) {
            const size_t max = ende - i < MAX_MATCH ? ende - i : MAX_MATCH;
            size_t lang = 0;
            bool aus_zeile = false;
            if (up && data[i] == data[i - up]) {
                lang = Gleich_Lang(data + i, data + i - up, max);
                aus_zeile = lang >= MIN_ROW;
                if (!aus_zeile) lang = 0;
            }
            if (lang < max && i > 0 && data[i] == data[i - 1]) {
                const size_t lauf = Lauf_Lang(data + i, data[i - 1], max);
                if (lauf >= MIN_RUN && lauf > lang) {
                    lang = lauf;
                    aus_zeile = false;
                }
            }
            if (lang > 0) {
                b.Put(aus_zeile ? mit_zeile[lang] : mit_eins[lang]);
                i += lang;
                continue;
            }
            // Literals: this byte, then up to the next byte where a match may begin.
            b.Put(t.literal[data[i++]]);
            for (;;) {
                const unsigned treffer = i > 0 ? Moegliche_Treffer(data, i, up, ende) : 0x10000u;
                if (treffer == 0) {
                    for (int k = 0; k < 16; ++k) b.Put(t.literal[data[i + k]]);
                    i += 16;
                    continue;
                }
                if (treffer < 0x10000u) {
                    const int k_end = __builtin_ctz(treffer);
                    for (int k = 0; k < k_end; ++k) b.Put(t.literal[data[i + k]]);
                    i += (size_t)k_end;
                }
                break;
            }
        }
    }
    b.Put(t.end);
    b.Finish();
    out->insert(out->end(), puffer.data(), b.p);
    const uint32_t adler = Adler32(data, n);
    for (int k = 3; k >= 0; --k) out->push_back((unsigned char)(adler >> (8 * k)));
}

// ---- PNG chunks ------------------------------------------------------------------------------

void Put32(std::vector<unsigned char>* out, uint32_t v) {
    for (int k = 3; k >= 0; --k) out->push_back((unsigned char)(v >> (8 * k)));
}

// Appends the chunk of `type` whose data stand from `start` to the end of out (its length goes
// before them, its check after).
void Chunk_Ende(std::vector<unsigned char>* out, size_t start) {
    const uint32_t len = (uint32_t)(out->size() - start - 4);
    for (int k = 0; k < 4; ++k) (*out)[start - 4 + k] = (unsigned char)(len >> (24 - 8 * k));
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), out->data() + start, (uInt)(out->size() - start));
    Put32(out, (uint32_t)crc);
}

// Opens a chunk: room for its length, its type; returns where its type stands.
size_t Chunk_Start(std::vector<unsigned char>* out, const char* type) {
    Put32(out, 0);
    const size_t start = out->size();
    out->insert(out->end(), type, type + 4);
    return start;
}

// The rows of a picture as the encoder takes them, in one buffer for every picture of the
// process (at least `bytes` long).
std::vector<unsigned char>& Zeilen_Puffer(size_t bytes) {
    if (g_zeilen.size() < bytes) g_zeilen.resize(bytes);
    return g_zeilen;
}

// The PNG of the filtered rows (`stride` = 1 + the row's bytes, filter byte 0).
bool Schreibe_Png(int width, int height, int colour_type, const unsigned char (*palette)[3],
                  int colours, const std::vector<unsigned char>& rows, size_t stride,
                  std::vector<unsigned char>* out) {
    out->clear();
    out->reserve(stride * (size_t)height / 16 + 1024);
    static const unsigned char kSignatur[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out->insert(out->end(), kSignatur, kSignatur + 8);
    size_t c = Chunk_Start(out, "IHDR");
    Put32(out, (uint32_t)width);
    Put32(out, (uint32_t)height);
    const unsigned char ihdr[5] = {8, (unsigned char)colour_type, 0, 0, 0};
    out->insert(out->end(), ihdr, ihdr + 5);
    Chunk_Ende(out, c);
    if (palette) {
        c = Chunk_Start(out, "PLTE");
        for (int i = 0; i < colours; ++i) out->insert(out->end(), palette[i], palette[i] + 3);
        Chunk_Ende(out, c);
    }
    c = Chunk_Start(out, "IDAT");
    Deflate_Bild(rows.data(), stride, (size_t)height, out);
    Chunk_Ende(out, c);
    c = Chunk_Start(out, "IEND");
    Chunk_Ende(out, c);
    return true;
}

}  // namespace

bool ZW_Png_Indexed(int width, int height, const unsigned char* pixels,
                    const unsigned char (*palette)[3], int colours,
                    std::vector<unsigned char>* out) {
    if (!out || !pixels || !palette || colours < 1 || colours > 256 || width <= 0 || height <= 0)
        return false;
    const size_t stride = (size_t)width + 1;
    std::vector<unsigned char>& rows = Zeilen_Puffer(stride * (size_t)height);
    for (int y = 0; y < height; ++y) {
        rows[(size_t)y * stride] = 0;
        std::memcpy(&rows[(size_t)y * stride + 1], pixels + (size_t)y * width, (size_t)width);
    }
    return Schreibe_Png(width, height, 3, palette, colours, rows, stride, out);
}

bool ZW_Png_Rgb32(int width, int height, const unsigned char* data, int stride,
                  std::vector<unsigned char>* out) {
    if (!out || !data || width <= 0 || height <= 0 || stride < width * 4) return false;
    auto words = [&](int y) { return (const uint32_t*)(data + (size_t)y * stride); };
    // A picture of greys only (a listing's page) goes as one byte per pixel, taken in the same
    // pass that tests it; at the first pixel with colour the picture goes as RGB.
    const size_t grau = (size_t)width + 1;
    std::vector<unsigned char>& rows = Zeilen_Puffer(grau * (size_t)height);
    bool grey = true;
    for (int y = 0; y < height && grey; ++y) {
        const uint32_t* src = words(y);
        unsigned char* d = &rows[(size_t)y * grau];
        // A row that repeats the row above repeats its greys.
        if (y > 0 && std::memcmp(src, words(y - 1), (size_t)width * 4) == 0) {
            std::memcpy(d, d - grau, grau);
            continue;
        }
        d[0] = 0;
        uint32_t differs = 0;
        int x = 0;
#if defined(__SSE2__)
        // Sixteen pixels a step: green against blue and red against green (each word against
        // itself shifted by a byte), blue packed to bytes.
        const __m128i blau = _mm_set1_epi32(0xFF), rot_gruen = _mm_set1_epi32(0xFFFF00);
        __m128i anders = _mm_setzero_si128();
        for (; x + 16 <= width; x += 16) {
            const __m128i* p = (const __m128i*)(src + x);
            const __m128i v0 = _mm_loadu_si128(p), v1 = _mm_loadu_si128(p + 1);
            const __m128i v2 = _mm_loadu_si128(p + 2), v3 = _mm_loadu_si128(p + 3);
            anders = _mm_or_si128(anders, _mm_or_si128(_mm_xor_si128(v0, _mm_slli_epi32(v0, 8)),
                                                       _mm_xor_si128(v1, _mm_slli_epi32(v1, 8))));
            anders = _mm_or_si128(anders, _mm_or_si128(_mm_xor_si128(v2, _mm_slli_epi32(v2, 8)),
                                                       _mm_xor_si128(v3, _mm_slli_epi32(v3, 8))));
            const __m128i w = _mm_packus_epi16(
                _mm_packs_epi32(_mm_and_si128(v0, blau), _mm_and_si128(v1, blau)),
                _mm_packs_epi32(_mm_and_si128(v2, blau), _mm_and_si128(v3, blau)));
            _mm_storeu_si128((__m128i*)(d + 1 + x), w);
        }
        anders = _mm_and_si128(anders, rot_gruen);
        differs = (uint32_t)_mm_movemask_epi8(_mm_cmpeq_epi8(anders, _mm_setzero_si128())) ^ 0xFFFFu;
#endif
        for (; x < width; ++x) {
            const uint32_t v = src[x];
            differs |= (v ^ ((v & 0xFFu) * 0x010101u)) & 0xFFFFFFu;
            d[1 + x] = (unsigned char)v;
        }
        grey = differs == 0;
    }
    if (grey) return Schreibe_Png(width, height, 0, nullptr, 0, rows, grau, out);
    const size_t rgb = (size_t)width * 3 + 1;
    Zeilen_Puffer(rgb * (size_t)height);
    for (int y = 0; y < height; ++y) {
        const uint32_t* src = words(y);
        rows[(size_t)y * rgb] = 0;
        unsigned char* d = &rows[(size_t)y * rgb + 1];
        for (int x = 0; x < width; ++x, d += 3) {
            const uint32_t v = src[x];
            d[0] = (unsigned char)(v >> 16);
            d[1] = (unsigned char)(v >> 8);
            d[2] = (unsigned char)v;
        }
    }
    return Schreibe_Png(width, height, 2, nullptr, 0, rows, rgb, out);
}

void ZW_Png_Release(void) {
    std::vector<unsigned char>().swap(g_zeilen);
    std::vector<unsigned char>().swap(g_bits);
}

bool ZW_Png_Save(const char* path, const std::vector<unsigned char>& bytes) {
    if (!path) return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0) ok = false;
    return ok;
}
