// Minimum reinforcement of a section part: DIN 4227 Tab. 4, DIN Fachbericht 102, and the bridge
// minimums of the ZTV-K 96 (road and foot bridges) and DS 804, Abs. 354 B/C (railway bridges).
#include "bridge/proof_section/br_zerlegung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bridge/proof_section/br_geometrie.h"

namespace {

const double kTol = BR_GEO_TOL;

// A null text is accepted and skipped. The copy is cut at MINDESTBEWEHRUNG_TEXT bytes including
// the terminator, so a buffer passed in must hold that many.
void Set_Text(char* text, const char* t)
{
    if (text) std::snprintf(text, MINDESTBEWEHRUNG_TEXT, "%s", t);
}

// The DS 804 row of the member thickness: minimum (cm²/m) and bar code at 15 cm spacing.
void DS804_Zeile(double d, double* minimum, int* code)
{
    // The limits belong to the thinner row: 30.0 cm still gives 5.24. Each minimum is the bar area
    // over the spacing, for example code 3 (12 mm, 1.131 cm²) at 0.15 m gives 7.54 cm²/m, so
    // minimum, code and spacing must change together.
    if (d <= 30.0) {
        *minimum = 5.24;
        *code = 2;
    } else if (d <= 50.0) {
        *minimum = 7.54;
        *code = 3;
    } else {
        *minimum = 10.26;
        *code = 4;
    }
}

// DIN 4227 Tab. 4: per cent of the part thickness by grade code.
double Tab4_Faktor(int grade)
{
    static const double kFaktor[5] = {0.0, 0.08, 0.09, 0.10, 0.11};
    // A grade outside 1 to 4 gives factor 0. The amounts after Tab. 4 then vanish and only a
    // bridge minimum can raise them.
    return grade >= 1 && grade <= 4 ? kFaktor[grade] : 0.0;
}

// Takes the y differences along the two web edges; the web has one constant width only if both
// vanish.
bool Senkrecht(double a, double b) { return std::fabs(a) < kTol && std::fabs(b) < kTol; }

double Breite_Bei(int typ, double zs, const NachweisUmriss& u)
{
    double yo[16], zo[16], breite = 0.0;
    Calc_Cut_Width(typ, zs, u.y, u.z, yo, zo, &breite);
    return breite;
}

// Width b and thickness d of the part; false when the part is too thin (return at once).
bool Teilmasse(const NachweisWertesatz& w, const NachweisUmriss& u, int part, double* b,
               double* d)
{
    const double* y = u.y;
    const double* z = u.z;
    *b = *d = 0.0;
    switch (w.typ) {
    case QUERSCHNITT_RECHTECK:
        // Too few outline points return true with b = d = 0, which is not the thin-part case: the
        // caller goes on with a Tab. 4 amount of 0.
        if (u.anzahl < 4) return true;
        *b = y[1] - y[0];
        *d = z[2] - z[1];
        return true;
    case QUERSCHNITT_PLATTENBALKEN:
        if (u.anzahl < 10) return true;
        switch (part) {
        case 0:
            *b = y[4] - y[7];
            *d = z[5];
            return true;
        case 1:
            // With vertical faces the web width is read from the bottom corners. A sloping web has
            // no single width, so it is measured by a cut at the level NW_Zs(w, 1).
            if (y[5] - y[0] < 6.0) return false;
            *b = Senkrecht(y[4] - y[5], y[7] - y[6]) ? y[5] - y[6]
                                                     : Breite_Bei(w.typ, NW_Zs(w, 1), u);
            *d = z[5] - z[0];
            return true;
        case 2:
            // A flange may vary in depth, so its thickness is the mean one, area over overhang:
            // 1200 cm² over 60 cm gives 20 cm. The 6 cm test comes first and also keeps the
            // divisor away from zero. b stays 0 for the flange parts.
            if (y[7] - y[9] < 6.0 || z[7] - z[0] < 6.0) return false;
            *d = w.teilFlaeche[0] / (y[7] - y[9]);
            return true;
        case 3:
            if (y[2] - y[4] < 6.0 || z[4] - z[0] < 6.0) return false;
            *d = w.teilFlaeche[1] / (y[2] - y[4]);
            return true;
        default: return true;
        }
    case QUERSCHNITT_DOPPELT:
        if (u.anzahl < 12) return true;
        switch (part) {
        case 0:
            if (y[6] - y[0] < 6.0) return false;
            *b = Senkrecht(y[3] - y[4], y[10] - y[9]) ? y[3] - y[10]
                                                      : Breite_Bei(w.typ, NW_Zs(w, 1), u);
            *d = z[6] - z[0];
            return true;
        case 1:
            *b = y[4] - y[9];
            *d = z[6] - z[0];
            return true;
        case 2:
            if (y[10] - y[11] < 6.0 || z[10] - z[0] < 6.0) return false;
            *d = w.teilFlaeche[0] / (y[10] - y[11]);
            return true;
        case 3:
            if (y[2] - y[3] < 6.0 || z[3] - z[0] < 6.0) return false;
            *d = w.teilFlaeche[1] / (y[2] - y[3]);
            return true;
        case 4:
            if (y[9] - y[8] < 6.0 || z[7] - z[9] < 6.0) return false;
            *d = w.teilFlaeche[2] / (y[9] - y[8]);
            return true;
        case 5:
            if (y[5] - y[4] < 6.0 || z[6] - z[4] < 6.0) return false;
            *d = w.teilFlaeche[3] / (y[6] - y[4]);
            return true;
        default: return true;
        }
    case QUERSCHNITT_KREISRING:
        if (u.anzahl < 1) return true;
        *b = *d = (y[0] - w.innenDurchmesser / 2.0) * 1.772454;
        return true;
    default: return true;
    }
}

}  // namespace

// Raises an amount that belongs to the width l: it is divided by l, compared per unit of width and
// multiplied back. With kind 0, amount 6 and l = 2, the 3.0 becomes 3.93 and the amount 7.86. An
// amount that already suffices keeps its spacing, bar code and text.
void Apply_Brueckenmindestbewehrung(int bridge_kind, double* amount, double* spacing, double l,
                                    double d, int* bar_code, char* text)
{
    // l must not be zero here; Calc_Part_Mindestbewehrung passes 1.0 or a width it has tested,
    // other callers have the _Geprueft variant.
    double a = *amount / l;
    if (bridge_kind <= 1) {
        // Only amount and text change for road and foot bridges; spacing and bar code stay as the
        // caller preset them.
        if (a < 3.93) {
            a = 3.93;
            Set_Text(text, "ZTV-K 96");
        }
    } else {
        double minimum = 0.0;
        int code = 0;
        DS804_Zeile(d, &minimum, &code);
        // The bars are replaced only when the minimum governs: for d = 40, 6.0 becomes 7.54 with
        // code 3 at 15 cm, while 8.0 is left alone.
        if (a < minimum) {
            a = minimum;
            *spacing = 15.0;
            *bar_code = code;
            Set_Text(text, "DS 804, Abs 354B/C");
        }
    }
    *amount = a * l;
}

void Apply_Brueckenmindestbewehrung_Geprueft(int bridge_kind, double* amount, double* spacing,
                                             double l, double d, int* bar_code, char* text)
{
    if (std::fabs(l) < kTol) return;
    Apply_Brueckenmindestbewehrung(bridge_kind, amount, spacing, l, d, bar_code, text);
}

// Presets spacing and bar code, takes b and d from Teilmasse, forms the Tab. 4 amount and lets the
// rule decide on its multiple and on whether the bridge minimum applies. w and u are copies, so
// the caller's values stay unchanged.
void Calc_Part_Mindestbewehrung(int mode, int bridge_kind, int grade, NachweisWertesatz w,
                                NachweisUmriss u, int rule, int part, char* text,
                                double* spacing, int* bar_code, double* amount)
{
    double menge = 2.51;
    *spacing = 20.0;
    *bar_code = mode == 1 ? 2 : 0;
    double b = 0.0, d = 0.0;
    // A part that is too thin gets the flat 2.51 with the preset bars; text is not written.
    if (!Teilmasse(w, u, part, &b, &d)) {
        *amount = menge;
        return;
    }
    const double f = Tab4_Faktor(grade);
    // The factor is per cent and a metre strip is 100 cm wide, so both hundreds cancel: grade 2
    // with d = 50 gives 0.09 * 50 = 4.5 cm²/m.
    const double base = f * d;
    // Must precede the rule switch, because a governing bridge minimum overwrites this text with
    // its own source.
    Set_Text(text, "DIN 4227, Tab 4");
    // Returns the raised amount but also writes spacing, bar code and text through the captured
    // pointers, so it may be called only where the bridge minimum really applies.
    auto m = [&](double x, double l) {
        Apply_Brueckenmindestbewehrung(bridge_kind, &x, spacing, l, d, bar_code, text);
        return x;
    };
    // Part 0 with the width: the amount over the width, raised per metre of it.
    auto breit = [&](double x) { return std::fabs(b) >= kTol ? m(x, b) : x; };
    const bool p0 = part == 0, p1 = part == 1;
    switch (rule) {
    case 0: menge = p0 ? 0.0 : p1 ? base : m(base, 1.0); break;
    case 1:
        if (p0 || p1) {
            // The width takes the place of the thickness in the amount, while the DS 804 row is
            // still chosen by d.
            menge = m(f * b, 1.0);
        } else {
            menge = m(base, 1.0);
            // Part 10 starts again from the unraised base and chooses the row by b instead of d.
            // With kind 2, base 4.8 and b = 30 the amount becomes 5.24.
            if (part == 10) {
                double x = base;
                Apply_Brueckenmindestbewehrung(bridge_kind, &x, spacing, 1.0, b, bar_code, text);
                menge = x;
            }
        }
        break;
    // breit divides b * d * f by b again, so the minimum is compared with f * d and the result is
    // scaled back to the full width. A zero width skips the division.
    case 2: menge = p0 || p1 ? breit(b * d * f) : m(base, 1.0); break;
    case 3: menge = p0 || p1 ? base : m(base, 1.0); break;
    case 4: menge = p0 ? breit(1.5 * b * f * d) : p1 ? 1.5 * base : m(1.5 * base, 1.0); break;
    case 5: menge = p0 || p1 ? 2.5 * base : m(2.5 * base, 1.0); break;
    case 6: menge = p0 || p1 ? 2.0 * base : m(2.0 * base, 1.0); break;
    // Part 0 uses the smaller side: b = 40, d = 100 and grade 1 give 2 * 40 * 0.08 = 6.4 before
    // the bridge minimum.
    case 7: menge = p0 ? m(2.0 * std::min(b, d) * f, 1.0) : p1 ? 2.0 * base : m(2.0 * base, 1.0); break;
    default: break;
    }
    *amount = menge;
}

// Works without the Tab. 4 factors: the amount is fixed at 3.93 or taken from the DS 804 row, so
// the thickness d matters only for railway bridges. Each early return leaves 2.51 at 20 cm with
// code 2 and does not touch text.
void Calc_Part_Mindestbewehrung_FB(const int32_t* counts, int typ, const double* y, double,
                                   double a0, double a1, double a2, double a3, double inner_d,
                                   const double* z, int part, char* text, double* spacing,
                                   int* bar_code, double* amount)
{
    *amount = 2.51;
    *spacing = 20.0;
    *bar_code = 2;
    double d = 0.0, w = 0.0;
    switch (typ) {
    case QUERSCHNITT_PLATTENBALKEN:
        if (part == 0 || part == 1) {
            // Coordinates are compared directly with 6 cm, without subtracting the first point as
            // Teilmasse does, so the outline has to start at y = 0 and z = 0.
            if (y[5] < 6.0) return;
            d = z[5];
        } else if (part == 2) {
            w = y[7] - y[9];
            if (w < 6.0 || z[7] < 6.0) return;
            d = a0 / w;
        } else if (part == 3) {
            w = y[2] - y[4];
            if (w < 6.0 || z[4] < 6.0) return;
            d = a1 / w;
        }
        break;
    case QUERSCHNITT_RECHTECK: d = z[2]; break;
    case QUERSCHNITT_DOPPELT:
        if (part == 0 || part == 1) {
            if (y[6] < 6.0) return;
            d = z[6];
        } else if (part == 2) {
            w = y[10] - y[11];
            if (w < 6.0 || z[10] < 6.0) return;
            d = a0 / w;
        } else if (part == 3) {
            w = y[2] - y[3];
            if (w < 6.0 || z[3] < 6.0) return;
            d = a1 / w;
        } else if (part == 4) {
            w = y[9] - y[8];
            if (w < 6.0 || z[7] - z[9] < 6.0) return;
            d = a2 / w;
        } else {
            // Takes every part number other than 0 to 4, not just 5.
            w = y[5] - y[4];
            if (w < 6.0 || z[6] - z[4] < 6.0) return;
            d = a3 / (y[6] - y[4]);
        }
        break;
    case QUERSCHNITT_KREISRING: d = (y[0] - inner_d / 2.0) * 1.772454; break;
    default: break;
    }
    Set_Text(text, "DIN FB 102");
    *amount = 3.93;
    // No comparison is needed, since even the smallest row, 5.24, exceeds 3.93. A d left at 0 by
    // an unhandled shape or part selects that smallest row.
    if (counts[4] >= 2) {
        DS804_Zeile(d, amount, bar_code);
        *spacing = 15.0;
        Set_Text(text, "DS 804, Abs 354B/C");
    }
}
