// printf family with the original run-time's number text: the floating-point
// conversions are rounded from the exact decimal expansion of the value with
// ties away from zero. Every other conversion goes to the C library one by one.
#include "platform/msvcrt/msvcrt.h"
#include "platform/msvcrt/crt_internal.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <sys/types.h>

namespace {

struct Spec {
    bool minus = false, plus = false, space = false, hash = false, zero = false;
    int width = -1;      // -1: none
    int precision = -1;  // -1: none
    char length[3] = {0, 0, 0};
    char conv = 0;
};

// Decimal digits of a non-negative value: value = 0.d0 d1 d2 ... * 10^(point),
// i.e. `point` digits stand before the decimal point. Zero: digits empty.
struct Decimal {
    std::string digits;
    int point = 0;
};

// Exact decimal expansion of |v| (finite, non-NaN).
Decimal Exact_Decimal(long double v) {
    Decimal d;
    v = fabsl(v);
    if (v == 0.0L) return d;
    int e = 0;
    long double f = frexpl(v, &e);  // v = f * 2^e, 0.5 <= f < 1
    uint64_t m = (uint64_t)ldexpl(f, 64);
    int k2 = e - 64;
    while (m != 0 && (m & 1u) == 0) {
        m >>= 1;
        ++k2;
    }
    int prec = k2 < 0 ? -k2 : 0;  // a binary fraction of 2^-n has n decimals
    std::string intpart, frac;
    if (k2 < 0 && prec <= 124) {
        // m / 2^prec in integer arithmetic: the integer part, then each decimal of the
        // fraction from ten times the remainder (below 2^(prec + 4), within 128 bits).
        const unsigned __int128 mask = ((unsigned __int128)1 << prec) - 1;
        unsigned __int128 rest = (unsigned __int128)m & mask;
        intpart = std::to_string(prec >= 64 ? (uint64_t)0 : m >> prec);
        frac.resize((size_t)prec);
        for (int k = 0; k < prec; ++k) {
            rest *= 10;
            frac[(size_t)k] = (char)('0' + (int)(rest >> prec));
            rest &= mask;
        }
    } else if (k2 >= 0 && e <= 64) {
        // An integer below 2^64: the digits of its 64-bit value.
        intpart = std::to_string((uint64_t)v);
    } else {
        int n = snprintf(nullptr, 0, "%.*Lf", prec, v);
        std::string s((size_t)n + 1, '\0');
        snprintf(&s[0], s.size(), "%.*Lf", prec, v);
        s.resize((size_t)n);
        size_t dot = s.find('.');
        intpart = dot == std::string::npos ? s : s.substr(0, dot);
        frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    }
    std::string all = intpart + frac;
    int point = (int)intpart.size();
    size_t lead = all.find_first_not_of('0');
    if (lead == std::string::npos) return d;
    all.erase(0, lead);
    point -= (int)lead;
    size_t last = all.find_last_not_of('0');
    all.erase(last + 1);
    d.digits = all;
    d.point = point;
    return d;
}

// Keeps the digits whose place value is at least 10^(point - n) (n digits
// counted from the first significant one, n may be <= 0), rounding the
// magnitude half up, which is an exact tie away from zero.
Decimal Round_Digits(const Decimal& in, int n) {
    Decimal out;
    if (in.digits.empty()) return out;
    if (n < 0) return out;
    if ((size_t)n >= in.digits.size()) return in;
    bool up = in.digits[(size_t)n] >= '5';
    out.digits = in.digits.substr(0, (size_t)n);
    out.point = in.point;
    if (up) {
        int i = n - 1;
        while (i >= 0 && out.digits[(size_t)i] == '9') {
            out.digits[(size_t)i] = '0';
            --i;
        }
        if (i < 0) {
            out.digits.insert(out.digits.begin(), '1');
            out.point += 1;
        } else {
            out.digits[(size_t)i] += 1;
        }
    }
    size_t last = out.digits.find_last_not_of('0');
    if (last == std::string::npos) {
        out.digits.clear();
        out.point = 0;
    } else {
        out.digits.erase(last + 1);
    }
    return out;
}

char Digit_At(const Decimal& d, int i) {  // i-th digit counted from the first
    return (i >= 0 && (size_t)i < d.digits.size()) ? d.digits[(size_t)i] : '0';
}

// Fixed notation of a rounded value with `prec` decimals.
std::string Layout_F(const Decimal& d, int prec, bool hash) {
    std::string s;
    if (d.digits.empty() || d.point <= 0) {
        s = "0";
    } else {
        for (int i = 0; i < d.point; ++i) s += Digit_At(d, i);
    }
    if (prec > 0 || hash) s += '.';
    for (int k = 0; k < prec; ++k) s += Digit_At(d, d.point + k);
    return s;
}

// Exponent notation: one digit, `prec` decimals, exponent of at least two digits.
std::string Layout_E(const Decimal& d, int prec, bool hash, bool upper) {
    std::string s;
    int exp10 = d.digits.empty() ? 0 : d.point - 1;
    s += Digit_At(d, 0);
    if (prec > 0 || hash) s += '.';
    for (int k = 1; k <= prec; ++k) s += Digit_At(d, k);
    s += upper ? 'E' : 'e';
    s += exp10 < 0 ? '-' : '+';
    int a = exp10 < 0 ? -exp10 : exp10;
    char buf[16];
    snprintf(buf, sizeof buf, "%02d", a);
    s += buf;
    return s;
}

// Removes trailing zeros of the fraction and a bare decimal point (%g).
void Strip_Zeros(std::string& s) {
    size_t epos = s.find_first_of("eE");
    std::string mant = epos == std::string::npos ? s : s.substr(0, epos);
    std::string tail = epos == std::string::npos ? std::string() : s.substr(epos);
    if (mant.find('.') != std::string::npos) {
        size_t last = mant.find_last_not_of('0');
        mant.erase(last + 1);
        if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    s = mant + tail;
}

void Pad(std::string& out, const Spec& sp, const std::string& sign, const std::string& body,
         bool zero_pad) {
    int len = (int)(sign.size() + body.size());
    int fill = sp.width > len ? sp.width - len : 0;
    if (sp.minus) {
        out += sign;
        out += body;
        out.append((size_t)fill, ' ');
    } else if (zero_pad) {
        out += sign;
        out.append((size_t)fill, '0');
        out += body;
    } else {
        out.append((size_t)fill, ' ');
        out += sign;
        out += body;
    }
}

// Rebuilds the conversion for the C library (width and precision resolved).
std::string Spec_Text(const Spec& sp) {
    std::string f = "%";
    if (sp.minus) f += '-';
    if (sp.plus) f += '+';
    if (sp.space) f += ' ';
    if (sp.hash) f += '#';
    if (sp.zero) f += '0';
    if (sp.width >= 0) f += std::to_string(sp.width);
    if (sp.precision >= 0) f += "." + std::to_string(sp.precision);
    f += sp.length;
    f += sp.conv;
    return f;
}

// The conversion by the C library: one call into a local buffer, a second only for a text too
// long for it.
template <typename T>
void Append_C(std::string& out, const Spec& sp, T value) {
    const std::string f = Spec_Text(sp);
    char kurz[64];
    const int n = snprintf(kurz, sizeof kurz, f.c_str(), value);
    if (n <= 0) return;
    if ((size_t)n < sizeof kurz) {
        out.append(kurz, (size_t)n);
        return;
    }
    size_t at = out.size();
    out.resize(at + (size_t)n + 1);
    snprintf(&out[at], (size_t)n + 1, f.c_str(), value);
    out.resize(at + (size_t)n);
}

// Every %f goes through the exact expansion while set (tests compare the two paths).
bool g_exact_only = false;

// The decimal digits of u, written backwards so that they end before end; where they start.
char* Digits_Before(char* end, uint64_t u) {
    do {
        *--end = (char)('0' + u % 10);
        u /= 10;
    } while (u != 0);
    return end;
}

// Fixed notation of |v| with `prec` decimals where the rounded value times 10^prec fits 64 bits:
// v = m x 2^k exactly (64-bit m), m x 10^prec is formed in 128 bits and shifted by -k, the
// remainder rounding half up, which is an exact tie away from zero as with the expansion. False
// for every other value (the caller takes the exact expansion).
bool Layout_F_Fast(long double v, int prec, bool hash, std::string& body) {
    static const uint64_t kPow10[20] = {1ull,
                                        10ull,
                                        100ull,
                                        1000ull,
                                        10000ull,
                                        100000ull,
                                        1000000ull,
                                        10000000ull,
                                        100000000ull,
                                        1000000000ull,
                                        10000000000ull,
                                        100000000000ull,
                                        1000000000000ull,
                                        10000000000000ull,
                                        100000000000000ull,
                                        1000000000000000ull,
                                        10000000000000000ull,
                                        100000000000000000ull,
                                        1000000000000000000ull,
                                        10000000000000000000ull};
    if (g_exact_only || prec < 0 || prec > 19) return false;
    v = fabsl(v);
    uint64_t q = 0;
    if (v != 0.0L) {
        int e = 0;
        const long double f = frexpl(v, &e);  // v = f * 2^e, 0.5 <= f < 1
        const uint64_t m = (uint64_t)ldexpl(f, 64);
        const int shift = 64 - e;             // v = m / 2^shift
        if (shift < 1 || shift > 127) return false;
        const unsigned __int128 n = (unsigned __int128)m * kPow10[prec];
        unsigned __int128 r = n >> shift;
        const unsigned __int128 rest = n & (((unsigned __int128)1 << shift) - 1);
        if (rest >= (unsigned __int128)1 << (shift - 1)) ++r;
        if (r >> 64) return false;
        q = (uint64_t)r;
    }
    char buf[48];
    char* end = buf + sizeof buf;
    char* at = end;
    uint64_t frac = q % kPow10[prec];
    uint64_t whole = q / kPow10[prec];
    for (int k = 0; k < prec; ++k) {
        *--at = (char)('0' + frac % 10);
        frac /= 10;
    }
    if (prec > 0 || hash) *--at = '.';
    at = Digits_Before(at, whole);
    body.assign(at, (size_t)(end - at));
    return true;
}

void Append_Float(std::string& out, const Spec& sp, long double v) {
    if (std::isnan(v) || std::isinf(v)) {
        Append_C(out, sp, v);  // the conversion carries the L modifier here
        return;
    }
    std::string sign;
    if (std::signbit(v)) sign = "-";
    else if (sp.plus) sign = "+";
    else if (sp.space) sign = " ";
    int prec = sp.precision < 0 ? 6 : sp.precision;
    bool upper = sp.conv == 'E' || sp.conv == 'G';
    std::string body;
    if ((sp.conv == 'f' || sp.conv == 'F') && Layout_F_Fast(v, prec, sp.hash, body)) {
        Pad(out, sp, sign, body, sp.zero && !sp.minus);
        return;
    }
    Decimal exact = Exact_Decimal(v);
    switch (sp.conv) {
    case 'f':
    case 'F': {
        Decimal r = Round_Digits(exact, exact.point + prec);
        body = Layout_F(r, prec, sp.hash);
        break;
    }
    case 'e':
    case 'E': {
        Decimal r = Round_Digits(exact, prec + 1);
        body = Layout_E(r, prec, sp.hash, upper);
        break;
    }
    default: {  // g G
        int p = prec == 0 ? 1 : prec;
        Decimal r = Round_Digits(exact, p);
        int x = r.digits.empty() ? 0 : r.point - 1;
        if (p > x && x >= -4) body = Layout_F(r, p - 1 - x, sp.hash);
        else body = Layout_E(r, p - 1, sp.hash, upper);
        if (!sp.hash) Strip_Zeros(body);
        break;
    }
    }
    Pad(out, sp, sign, body, sp.zero && !sp.minus);
}

bool Has(const char* len, const char* what) { return std::strcmp(len, what) == 0; }

// The decimal digits at *p (at least one) as a width or precision, *p moved past them: the
// value strtol gives them (saturated at LONG_MAX), taken to int as before.
int Read_Count(const char** p) {
    long v = 0;
    bool over = false;
    while (**p >= '0' && **p <= '9') {
        const int d = **p - '0';
        if (over || v > (LONG_MAX - d) / 10) over = true;
        else v = v * 10 + d;
        ++*p;
    }
    return (int)(over ? LONG_MAX : v);
}

// %d and %i of an int with at most the flags '-' and '0' and a width: the digits by hand, the
// text the C library's. False for any other conversion.
bool Append_Int_Fast(std::string& out, const Spec& sp, int value) {
    if (sp.plus || sp.space || sp.hash || sp.precision >= 0 || sp.length[0]) return false;
    char buf[16];
    char* end = buf + sizeof buf;
    const char* at = Digits_Before(end, value < 0 ? 0u - (unsigned)value : (unsigned)value);
    const int digits = (int)(end - at);
    const int len = digits + (value < 0 ? 1 : 0);
    const size_t fill = sp.width > len ? (size_t)(sp.width - len) : 0;
    if (!sp.minus && !sp.zero) out.append(fill, ' ');
    if (value < 0) out += '-';
    if (sp.zero && !sp.minus) out.append(fill, '0');
    out.append(at, (size_t)digits);
    if (sp.minus) out.append(fill, ' ');
    return true;
}

// Appends a piece of a listing line under the column rule (CrtColumnLine in msvcrt.h): a number
// right after a number gets a blank in front unless its text begins with one, and an owed blank
// is given back at the next blank that follows a blank. Markup (0xCE and its code, an inline cell
// graphic up to its '}') is copied and prints nothing; the tab code separates like a blank.
void Column_Piece(std::string& out, const char* text, size_t n, bool number, CrtColumnLine* line) {
    if (number && n > 0 && text[0] != ' ' && line->after_number) {
        out += ' ';
        line->owed += 1;
        line->after_blank = 1;
    }
    bool ends_printed = false;  // this piece's last printed character is not a blank
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (line->markup == 1) {
            out += c;
            line->markup = c == '{' ? 2 : 0;
            if (c == 't') {
                line->after_number = 0;
                line->after_blank = 0;
                ends_printed = false;
            }
            continue;
        }
        if (line->markup == 2 && c != '\n') {
            out += c;
            if (c == '}') line->markup = 0;
            continue;
        }
        line->markup = 0;
        if ((unsigned char)c == 0xCE) {
            out += c;
            line->markup = 1;
            continue;
        }
        if (c == '\n') {
            out += c;
            *line = CrtColumnLine();
            ends_printed = false;
            continue;
        }
        if (c == ' ') {
            ends_printed = false;
            line->after_number = 0;
            if (line->owed > 0 && line->after_blank) {
                line->owed -= 1;
                continue;
            }
            out += c;
            line->after_blank = 1;
            continue;
        }
        out += c;
        line->after_blank = 0;
        line->after_number = 0;
        ends_printed = true;
    }
    if (number && ends_printed) line->after_number = 1;
}

bool Is_Number_Conversion(char conv) { return conv && std::strchr("diufFeEgG", conv) != nullptr; }

// Formats into a string; returns its length. With `line` the pieces go through the column rule.
int Format(std::string& out, const char* fmt, va_list ap, CrtColumnLine* line = nullptr) {
    const char* p = fmt;
    std::string piece;
    while (*p) {
        if (*p != '%') {
            const char* q = std::strchr(p, '%');
            if (!q) q = p + std::strlen(p);
            if (line) Column_Piece(out, p, (size_t)(q - p), false, line);
            else out.append(p, (size_t)(q - p));
            p = q;
            continue;
        }
        const char* start = p++;
        const size_t at = out.size();
        Spec sp;
        for (;; ++p) {
            if (*p == '-') sp.minus = true;
            else if (*p == '+') sp.plus = true;
            else if (*p == ' ') sp.space = true;
            else if (*p == '#') sp.hash = true;
            else if (*p == '0') sp.zero = true;
            else break;
        }
        if (*p == '*') {
            int w = va_arg(ap, int);
            if (w < 0) {
                sp.minus = true;
                w = -w;
            }
            sp.width = w;
            ++p;
        } else if (*p >= '0' && *p <= '9') {
            sp.width = Read_Count(&p);
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                int pr = va_arg(ap, int);
                sp.precision = pr < 0 ? -1 : pr;
                ++p;
            } else if (*p >= '0' && *p <= '9') {
                sp.precision = Read_Count(&p);
                if (sp.precision < 0) sp.precision = 0;
            } else {
                sp.precision = (int)strtol(p, const_cast<char**>(&p), 10);
                if (sp.precision < 0) sp.precision = 0;
            }
        }
        if ((p[0] == 'h' && p[1] == 'h') || (p[0] == 'l' && p[1] == 'l')) {
            sp.length[0] = p[0];
            sp.length[1] = p[1];
            p += 2;
        } else if (*p == 'h' || *p == 'l' || *p == 'L' || *p == 'z' || *p == 'j' ||
                   *p == 't') {
            sp.length[0] = *p++;
        }
        sp.conv = *p;
        if (!*p) {  // a directive cut off by the end: kept as text
            out += start;
            break;
        }
        ++p;
        const char* L = sp.length;
        switch (sp.conv) {
        case '%':
            out += '%';
            break;
        case 'd':
        case 'i':
            if (Has(L, "ll")) Append_C(out, sp, va_arg(ap, long long));
            else if (Has(L, "l")) Append_C(out, sp, va_arg(ap, long));
            else if (Has(L, "j")) Append_C(out, sp, va_arg(ap, intmax_t));
            else if (Has(L, "z")) Append_C(out, sp, va_arg(ap, ssize_t));
            else if (Has(L, "t")) Append_C(out, sp, va_arg(ap, ptrdiff_t));
            else {
                const int value = va_arg(ap, int);
                if (!Append_Int_Fast(out, sp, value))
                    Append_C(out, sp, value);  // hh and h convert inside
            }
            break;
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            if (Has(L, "ll")) Append_C(out, sp, va_arg(ap, unsigned long long));
            else if (Has(L, "l")) Append_C(out, sp, va_arg(ap, unsigned long));
            else if (Has(L, "j")) Append_C(out, sp, va_arg(ap, uintmax_t));
            else if (Has(L, "z")) Append_C(out, sp, va_arg(ap, size_t));
            else if (Has(L, "t")) Append_C(out, sp, va_arg(ap, ptrdiff_t));
            else Append_C(out, sp, va_arg(ap, unsigned));
            break;
        case 'c':
            if (Has(L, "l")) Append_C(out, sp, va_arg(ap, wint_t));
            else Append_C(out, sp, va_arg(ap, int));
            break;
        case 's':
            if (Has(L, "l")) {
                const wchar_t* ws = va_arg(ap, const wchar_t*);
                Append_C(out, sp, ws ? ws : L"(null)");
            } else {
                const char* s = va_arg(ap, const char*);
                Append_C(out, sp, s ? s : "(null)");
            }
            break;
        case 'p': {
            // The original prints a pointer as upper-case hex digits, zero-filled, without "0x".
            char digits[2 * sizeof(void*) + 1];
            snprintf(digits, sizeof digits, "%0*llX", (int)(2 * sizeof(void*)),
                     (unsigned long long)(uintptr_t)va_arg(ap, void*));
            Spec text = sp;
            text.conv = 's';
            text.length[0] = 0;
            text.precision = -1;
            Append_C(out, text, (const char*)digits);
            break;
        }
        case 'n': {
            int count = (int)out.size();
            if (Has(L, "hh")) *va_arg(ap, signed char*) = (signed char)count;
            else if (Has(L, "h")) *va_arg(ap, short*) = (short)count;
            else if (Has(L, "l")) *va_arg(ap, long*) = count;
            else if (Has(L, "ll")) *va_arg(ap, long long*) = count;
            else if (Has(L, "j")) *va_arg(ap, intmax_t*) = count;
            else if (Has(L, "z")) *va_arg(ap, size_t*) = (size_t)count;
            else if (Has(L, "t")) *va_arg(ap, ptrdiff_t*) = count;
            else *va_arg(ap, int*) = count;
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A': {
            long double v = Has(L, "L") ? va_arg(ap, long double) : (long double)va_arg(ap, double);
            Spec ls = sp;
            ls.length[0] = 'L';
            ls.length[1] = 0;
            if (sp.conv == 'a' || sp.conv == 'A') {
                if (Has(L, "L")) Append_C(out, ls, v);
                else {
                    Spec ds = sp;
                    ds.length[0] = 0;
                    Append_C(out, ds, (double)v);
                }
            } else {
                Append_Float(out, ls, v);
            }
            break;
        }
        default:  // unknown conversion: kept as text
            out.append(start, (size_t)(p - start));
            break;
        }
        if (line && sp.conv != 'n') {
            piece.assign(out, at, std::string::npos);
            out.resize(at);
            Column_Piece(out, piece.data(), piece.size(), Is_Number_Conversion(sp.conv), line);
        }
    }
    return (int)out.size();
}

}  // namespace

void Crt_Printf_Exact_Only(bool on) { g_exact_only = on; }

int crt_vsnprintf(char* buf, size_t size, const char* fmt, va_list ap) {
    std::string out;
    va_list aq;
    va_copy(aq, ap);
    int n = Format(out, fmt, aq);
    va_end(aq);
    if (n < 0) return -1;
    if (buf && size > 0) {
        size_t k = out.size() < size - 1 ? out.size() : size - 1;
        std::memcpy(buf, out.data(), k);
        buf[k] = '\0';
    }
    return n;
}

int crt_vsprintf(char* buf, const char* fmt, va_list ap) {
    std::string out;
    va_list aq;
    va_copy(aq, ap);
    int n = Format(out, fmt, aq);
    va_end(aq);
    if (n < 0) return -1;
    std::memcpy(buf, out.c_str(), out.size() + 1);
    return n;
}

int crt_vfprintf(FILE* f, const char* fmt, va_list ap) {
    std::string out;
    va_list aq;
    va_copy(aq, ap);
    int n = Format(out, fmt, aq);
    va_end(aq);
    if (n < 0 || !f) return -1;
    if (!out.empty() && fwrite(out.data(), 1, out.size(), f) != out.size()) return -1;
    return n;
}

int crt_printf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = crt_vfprintf(stdout, fmt, ap);
    va_end(ap);
    return n;
}

int crt_fprintf(FILE* f, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = crt_vfprintf(f, fmt, ap);
    va_end(ap);
    return n;
}

int crt_sprintf(char* buf, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = crt_vsprintf(buf, fmt, ap);
    va_end(ap);
    return n;
}

int crt_snprintf(char* buf, size_t size, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = crt_vsnprintf(buf, size, fmt, ap);
    va_end(ap);
    return n;
}

int crt_vsnprintf_columns(char* buf, size_t size, CrtColumnLine* line, const char* fmt,
                          va_list ap) {
    CrtColumnLine fresh;
    std::string out;
    va_list aq;
    va_copy(aq, ap);
    int n = Format(out, fmt, aq, line ? line : &fresh);
    va_end(aq);
    if (n < 0) return -1;
    if (buf && size > 0) {
        size_t k = out.size() < size - 1 ? out.size() : size - 1;
        std::memcpy(buf, out.data(), k);
        buf[k] = '\0';
    }
    return n;
}

int crt_snprintf_columns(char* buf, size_t size, CrtColumnLine* line, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = crt_vsnprintf_columns(buf, size, line, fmt, ap);
    va_end(ap);
    return n;
}

namespace {

// The lines of the streams written last under the column rule: where each call ended, so that
// the next call into the same stream at that position goes on with its line.
struct ColumnStream {
    FILE* f = nullptr;
    long end = -1;
    CrtColumnLine line;
};
ColumnStream g_column_streams[8];
int g_column_next = 0;

}  // namespace

int crt_vfprintf_columns(FILE* f, const char* fmt, va_list ap) {
    if (!f) return -1;
    const long begin = ftell(f);
    ColumnStream* s = nullptr;
    for (ColumnStream& c : g_column_streams)
        if (c.f == f) s = &c;
    if (!s) {
        s = &g_column_streams[g_column_next];
        g_column_next = (g_column_next + 1) % (int)(sizeof g_column_streams / sizeof g_column_streams[0]);
        s->f = f;
        s->end = -1;
    }
    if (begin < 0 || begin != s->end) s->line = CrtColumnLine();
    std::string out;
    va_list aq;
    va_copy(aq, ap);
    int n = Format(out, fmt, aq, &s->line);
    va_end(aq);
    if (n < 0) return -1;
    if (!out.empty() && fwrite(out.data(), 1, out.size(), f) != out.size()) {
        s->end = -1;
        return -1;
    }
    s->end = begin < 0 ? -1 : ftell(f);
    return n;
}

int crt_fprintf_columns(FILE* f, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = crt_vfprintf_columns(f, fmt, ap);
    va_end(ap);
    return n;
}

bool crt_number_format_ok(const char* fmt) {
    if (!fmt) return false;
    int conversions = 0;
    for (const char* p = fmt; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        ++p;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (std::isdigit((unsigned char)*p)) ++p;
        if (*p == '.') {
            ++p;
            while (std::isdigit((unsigned char)*p)) ++p;
        }
        if (*p == 'l' || *p == 'L') ++p;
        if (!*p || !std::strchr("fFeEgG", *p)) return false;
        ++conversions;
    }
    return conversions == 1;
}
