// Fire resistance by equation (5.7) of EN 1992-1-2 and by the tables of minimum dimensions.
// Listing texts use the listing font: 0xCE markup, ã μ, ð ω, ┴ η, ║ α, î Ø, ╔ π, ‗ ≥, ¾ ≤.
#include "stbnch/proofs/feuerwiderstand.h"

#include <cmath>
#include <cstring>

#include "material/ctools.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// Finds the fire resistance class of a column, wall or other member by equation (5.7) or by tables
// of minimum dimension and axis distance. A class is an index from 0 to 5 into this array, the
// name lists and the table rows, and -1 means none. Gl57_Terme evaluates the equation:
// Print_Feuerwiderstand_Gl57 lists one evaluation, and Calc_Feuerwiderstand_Gl57 repeats it to
// search for the largest load level μfi. On the table side Get_Brand_Tabellenwerte delivers the
// demands per class, which Find_Feuerwiderstandsklasse and Check_Brand_Mindestwerte compare with
// the member through Klasse_Suchen. All data is constant.
const double kKlassenMinuten[FEUER_KLASSEN] = {30, 60, 90, 120, 180, 240};
const char* const kNamenR[FEUER_KLASSEN] = {" R 30  ", " R 60  ", " R 90  ",
                                            " R 120 ", " R 180 ", " R 240 "};
const char* const kNamenREI[FEUER_KLASSEN] = {"REI 30 ", "REI 60 ", "REI 90 ",
                                              "REI 120", "REI 180", "REI 240"};
// The tables that use these names have five classes, so the last entry is a filler that keeps the
// index range equal.
const char* const kNamenF[FEUER_KLASSEN] = {"F 30-A ", "F 60-A ", "F 90-A ",
                                            "F 120-A", "F 180-A", "---"};
// A hex escape swallows the hex digits after it, so the character right after \xCE in these texts
// must not be 0-9, a-f or A-F.
const char kMal[] = "\xCE/.\xCEr";  // multiplication sign of the listing

// ---- Equation (5.7) ---------------------------------------------------------------------------

enum Gl57Fehler { GL57_OK, GL57_FORM, GL57_EINGABE, GL57_A, GL57_L0, GL57_B, GL57_AS, GL57_MU, GL57_R };

// Lengths are in mm and areas in mm², except the buckling length l0 in m; the members starting
// with R are in minutes. After an error only the terms computed before the failed check are
// filled.
struct Gl57 {
    double a, l0, b1, h1, Ac, bq, As, omega, Reta, Ra, Rl, Rb, Rn, R;
};

// Inputs the equation can take: finite, dimensions and strengths above 0 (h of a rectangle
// only), axis distance, buckling length, reinforcement and μfi not below 0.
bool Gl57_Eingabe_Gueltig(int form, double b, double h, double a, double l0fi, double As,
                          double fyd, double fcd, double alpha_cc, double mufi)
{
    // For a circle b stands in for h, so an unused h that is not finite does not reject the input.
    const double werte[] = {b, a, l0fi, As, fyd, fcd, alpha_cc, mufi, form == 1 ? b : h};
    for (double w : werte)
        if (!std::isfinite(w)) return false;
    return b > 0.0 && (form == 1 || h > 0.0) && fcd > 0.0 && alpha_cc > 0.0 && fyd >= 0.0 &&
           a >= 0.0 && l0fi >= 0.0 && As >= 0.0 && mufi >= 0.0;
}

// Terms of equation (5.7); mu_max is the largest μfi accepted, mu_eins the μfi above which the
// terms take 1.
Gl57Fehler Gl57_Terme(int form, double b, double h, double a, double l0fi, int n, double As,
                      double fyd, double fcd, double alpha_cc, double mufi, double mu_max,
                      double mu_eins, Gl57* t)
{
    // Form 1 is the circle; 0 and negative values take the rectangle branch.
    if (form > 1) return GL57_FORM;
    if (!Gl57_Eingabe_Gueltig(form, b, h, a, l0fi, As, fyd, fcd, alpha_cc, mufi))
        return GL57_EINGABE;
    // Each term is stored before its check, because Print_Fehler prints As and Ac from here. The
    // order of the checks also decides which error is reported when several apply.
    t->a = 10 * a;
    if (t->a < 24.999) return GL57_A;
    // Shorter buckling lengths count as 2 m, which limits the gain from Rl to 28.8 minutes.
    t->l0 = l0fi < 2.0 ? 2.0 : l0fi;
    if (t->l0 > 6.001) return GL57_L0;
    if (form == 1) {
        const double d = 10 * b;
        t->b1 = t->h1 = d;
        t->Ac = 3.14159265358979 * d * d / 4;
        t->bq = d;
    } else {
        // The longer side counts up to 1.5 times the shorter one. For 20 x 50 cm h1 becomes 300
        // and b1 stays 200, so Ac = 60000 mm² and b' = 240 mm. With the sides swapped, b1 is the
        // one cut to 300.
        t->h1 = std::fmin(10 * h, 1.5 * 10 * b);
        t->b1 = std::fmin(10 * b, 1.5 * t->h1);
        t->Ac = t->b1 * t->h1;
        t->bq = 2 * t->Ac / (t->b1 + t->h1);
    }
    if (t->bq < 199.999) return GL57_B;
    t->As = 100 * As;
    if (t->As > 0.04 * t->Ac + 0.001) return GL57_AS;
    if (mufi > mu_max) return GL57_MU;
    // Values between mu_eins and mu_max are accepted as rounding and calculated as exactly 1.
    const double mu = mufi > mu_eins ? 1.0 : mufi;
    // The check above lets As pass by a small tolerance; the minimum takes that excess out of ω
    // again.
    t->omega = fyd * std::fmin(t->As, 0.04 * t->Ac) / (fcd * t->Ac);
    // With μfi = 0.7, ω = 0.5 and alpha_cc = 0.85 this is 83 * (1 - 0.7 * 1.5 / 1.5) = 24.9.
    t->Reta = 83 * (1 - mu * (1 + t->omega) / (0.85 / alpha_cc + t->omega));
    // An axis distance of 40 mm adds 16 minutes, one of 25 mm takes 8 away, and beyond 80 mm
    // nothing more is gained.
    t->Ra = 1.6 * (std::fmin(t->a, 80.0) - 30);
    // Negative above 5 m: a buckling length of 6 m costs 9.6 minutes.
    t->Rl = 9.6 * (5 - t->l0);
    t->Rb = 0.09 * std::fmin(t->bq, 450.0);
    t->Rn = n > 4 ? 12.0 : 0.0;
    const double S = t->Reta + t->Ra + t->Rl + t->Rb + t->Rn;
    // A negative base with the exponent 1.8 would give NaN, so such a sum is kept as it is and
    // then fails the limit below. A sum of 60 gives about 34 minutes, a sum of 120 exactly 120.
    t->R = S > 0 ? 120 * std::pow(S / 120, 1.8) : S;
    if (t->R < 29.9) return GL57_R;
    return GL57_OK;
}

// Counts down from the highest class with 0.1 minutes of tolerance, so 119.95 is already class 3.
// Values below 60 give 0 without a test, which relies on Gl57_Terme having rejected R below 29.9.
int Klasse_Aus_R(double R)
{
    if (R > 239.9) return 5;
    if (R > 179.9) return 4;
    if (R > 119.9) return 3;
    if (R > 89.9) return 2;
    if (R > 59.9) return 1;
    return 0;
}

// R of the search, -1 for an invalid evaluation.
double R_Suche(int form, double b, double h, double a, double l0fi, int n, double As, double fyd,
               double fcd, double alpha_cc, double mufi, double mu_eins)
{
    Gl57 t{};
    // The -1 lies below every target, so the search treats an invalid evaluation like a class that
    // was missed.
    if (Gl57_Terme(form, b, h, a, l0fi, n, As, fyd, fcd, alpha_cc, mufi, 1.011, mu_eins, &t) !=
        GL57_OK)
        return -1.0;
    return t.R;
}

void Print_Fehler(FILE* f, const char* p, Gl57Fehler e, const Gl57& t)
{
    if (!f) return;
    switch (e) {
    case GL57_EINGABE: crt_fprintf(f, "%s\xCEHFehler:\xCEr ungültige Eingabe !!\n", p); break;
    case GL57_A: crt_fprintf(f, "%s\xCEHFehler:\xCEr d\xCE\\1\xCEr < 25 mm !!\n", p); break;
    case GL57_L0:
        crt_fprintf(f, "%s\xCEHFehler:\xCEr l\xCE\\0,fi\xCEr > %.0lf m !!\n", p, 6.0);
        break;
    case GL57_B: crt_fprintf(f, "%s\xCEHFehler:\xCEr b' < 200 mm !!\n", p); break;
    // The steel ratio is the one check whose message shows computed values, which is why t is
    // passed along.
    case GL57_AS:
        crt_fprintf(f,
                    "%s\xCEHFehler:\xCEr A\xCE\\s\xCEr = %.1lf mm² > 0.04%sA\xCE\\c\xCEr = %.1lf "
                    "mm² !!\n",
                    p, t.As, kMal, 0.04 * t.Ac);
        break;
    case GL57_MU: crt_fprintf(f, "%s\xCEHFehler:\xCEr ã\xCE\\fi\xCEr > 1 !!\n", p); break;
    case GL57_R: crt_fprintf(f, "%s\xCEHFehler:\xCEr R < %.0lf min !!\n", p, 30.0); break;
    default: break;
    }
}

void Print_Gl57(FILE* f, const char* p, int form, double b, double h, double mufi, double fyd,
                double fcd, double alpha_cc, int n, const Gl57& t, int klasse)
{
    const char* m = kMal;
    crt_fprintf(f, "%s\xCEHFeuerwiderstandsdauer (EC 2-1-2, 5.3.2(4), Gl. (5.7)):\n", p);
    if (form == 1)
        crt_fprintf(f, "%sKreis: î = %.0lf mm, d\xCE\\1\xCEr = %.0lf mm", p, 10 * b, t.a);
    else
        crt_fprintf(f, "%sRechteck: b = %.0lf mm, h = %.0lf mm, d\xCE\\1\xCEr = %.0lf mm", p,
                    10 * b, 10 * h, t.a);
    crt_fprintf(f, ", l\xCE\\0,fi\xCEr = %.2lf m, A\xCE\\s\xCEr = %.0lf mm², ã\xCE\\fi\xCEr = %.2lf\n",
                t.l0, t.As, mufi);
    // These limits repeat the checks of Gl57_Terme as text, so both places have to change
    // together.
    crt_fprintf(f, "%sVoraussetzungen:", p);
    crt_fprintf(f, " d\xCE\\1\xCEr ‗ 25 mm");
    crt_fprintf(f, ", l\xCE\\0,fi\xCEr ¾ %.0lf m", 6.0);
    crt_fprintf(f, ", b' ‗ 200 mm");
    crt_fprintf(f, ", A\xCE\\s\xCEr ¾ 0.04%sA\xCE\\c\xCEr", m);
    crt_fprintf(f, ", ã\xCE\\fi\xCEr ¾ 1\n");
    if (form == 1)
        crt_fprintf(f, "%sA\xCE\\c\xCEr = ╔%sî²/4 = %.0lf mm², b' = î = %.0lf mm\n", p, m, t.Ac,
                    t.bq);
    else
        crt_fprintf(f,
                    "%sA\xCE\\c\xCEr = b%sh = %.0lf mm², b' = 2%sA\xCE\\c\xCEr/(b+h) = %.0lf mm mit "
                    "h ¾ 1.5%sb, b ¾ 1.5%sh\n",
                    p, m, t.Ac, m, t.bq, m, m);
    crt_fprintf(f, "%sð = (A\xCE\\s\xCEr%sf\xCE\\yd\xCEr)/(A\xCE\\c\xCEr%sf\xCE\\cd\xCEr) = %.3lf ",
                p, m, m, t.omega);
    crt_fprintf(f, "mit f\xCE\\yd\xCEr = %.1lf N/mm², f\xCE\\cd\xCEr = %.2lf N/mm²\n", fyd, fcd);
    crt_fprintf(f, "%sR\xCE\\┴,fi\xCEr = 83%s(1-ã\xCE\\fi\xCEr", p, m);
    crt_fprintf(f, "%s(1+ð)/((0.85/║\xCE\\cc\xCEr)+ð)) = %.2lf", m, t.Reta);
    crt_fprintf(f, ", ║\xCE\\cc\xCEr = %.2lf\n", alpha_cc);
    // Ra carries the cap at 80 mm, while the d1 printed further up does not: 90 mm is listed with
    // 80 minutes.
    crt_fprintf(f, "%sR\xCE\\a\xCEr = 1.6%s(d\xCE\\1\xCEr-30) = %.2lf", p, m, t.Ra);
    crt_fprintf(f, ", R\xCE\\l\xCEr = 9.6%s(5-l\xCE\\0,fi\xCEr) = %.2lf", m, t.Rl);
    crt_fprintf(f, ", R\xCE\\b\xCEr = 0.09%sb' = %.2lf", m, t.Rb);
    crt_fprintf(f, ", R\xCE\\n\xCEr = %.0lf für n %s 4 Stäbe\n", t.Rn, n > 4 ? ">" : "¾");
    crt_fprintf(f,
                "%sFeuerwiderstandsdauer R = 120%s((R\xCE\\┴,fi\xCEr+R\xCE\\a\xCEr+R\xCE\\l\xCEr+R"
                "\xCE\\b\xCEr+R\xCE\\n\xCEr)/120)\xCE/1.8\xCEr = %.0lf min\n",
                p, m, t.R);
    crt_fprintf(f, "%s ê  Feuerwiderstandsklasse %s\n", p, kNamenR[klasse]);
}

// ---- Tables -----------------------------------------------------------------------------------

struct Spalte {
    // One column of a table: the demands for the classes at one load level.
    double mu;
    double dim[FEUER_KLASSEN];
    double axis[FEUER_KLASSEN];
};

// klassen and spalten tell how much of the fixed-size arrays is filled; the rest is zero and must
// not be read as a demand.
struct Tabelle {
    int code;
    int klassen;
    int spalten;
    Spalte s[3];
};

// Columns must be in rising order of μfi, as Spalten_Interpolieren takes the first one that covers
// the value. Code 31 is missing here because Tabelle_Fuer handles it apart.
const Tabelle kTabellen[] = {
    {58, 6, 1, {{0, {60, 80, 100, 120, 150, 175}, {10, 10, 15, 20, 30, 40}}}},
    {59, 6, 1, {{0, {150, 180, 200, 200, 200, 200}, {10, 15, 25, 35, 45, 50}}}},
    {912, 5, 1, {{0, {80, 80, 100, 120, 150}, {10, 15, 25, 30, 40}}}},
    {541, 6, 2,
     {{0.35, {100, 110, 120, 150, 180, 230}, {10, 10, 20, 25, 40, 55}},
      {0.7, {120, 130, 140, 160, 210, 270}, {10, 10, 25, 35, 50, 60}}}},
    {542, 6, 2,
     {{0.35, {120, 120, 140, 160, 200, 250}, {10, 10, 10, 25, 45, 55}},
      {0.7, {120, 140, 170, 220, 270, 350}, {10, 10, 25, 35, 55, 60}}}},
    {521, 6, 3,
     {{0.2, {200, 200, 200, 250, 350, 350}, {25, 25, 31, 40, 45, 61}},
      {0.5, {200, 200, 300, 350, 350, 450}, {25, 36, 45, 45, 63, 75}},
      {0.7, {200, 250, 350, 350, 450, 0}, {32, 46, 53, 57, 70, 0}}}},
    {522, 6, 3,
     {{0.2, {200, 200, 300, 350, 350, 350}, {25, 25, 25, 35, 45, 61}},
      {0.5, {200, 300, 400, 450, 350, 450}, {25, 31, 38, 40, 63, 75}},
      {0.7, {300, 350, 450, 450, 450, 0}, {27, 40, 40, 51, 70, 0}}}},
    {35, 5, 3,
     {{0.1, {80, 90, 100, 120, 150}, {10, 10, 10, 10, 35}},
      {0.5, {100, 110, 120, 150, 180}, {10, 10, 20, 25, 45}},
      {1.0, {120, 130, 140, 160, 210}, {10, 10, 25, 35, 55}}}},
    {36, 5, 3,
     {{0.1, {120, 120, 120, 140, 170}, {10, 10, 10, 10, 35}},
      {0.5, {120, 120, 140, 160, 200}, {10, 10, 20, 25, 45}},
      {1.0, {120, 140, 170, 220, 300}, {10, 10, 25, 35, 55}}}},
};

// Code 31 with the exposure flag.
const Tabelle kTabelle31Flag = {
    31, 5, 3,
    {{0.3, {150, 150, 180, 200, 240}, {0, 0, 0, 40, 50}},
     {0.7, {150, 180, 210, 250, 320}, {0, 0, 0, 40, 50}},
     {1.0, {150, 200, 240, 280, 360}, {0, 0, 0, 40, 50}}}};

// Code 31 without the flag: columns at the lower limit of the second parameter (all groups) and
// at the upper limit per group 0 … 3. Groups 1 and 3 at μfi 0.5 and 0.7 lie between groups 0
// and 2 with the weights their μfi 0.2 row shows (0.192 and 43/51).
const Tabelle kTabelle31Unten = {
    31, 5, 3,
    {{0.2, {120, 120, 150, 180, 240}, {34, 34, 34, 37, 37}},
     {0.5, {120, 160, 200, 260, 350}, {34, 34, 34, 40, 40}},
     {0.7, {120, 190, 250, 320, 440}, {34, 34, 37, 40, 46}}}};
// Indexed by group, with the same μfi columns as kTabelle31Unten, so the two can be combined entry
// by entry.
const Tabelle kTabelle31Oben[4] = {
    {31, 5, 3,
     {{0.2, {120, 120, 157.5, 195, 252.5}, {34, 34, 34.75, 37, 37.75}},
      {0.5, {120, 165, 217.5, 270, 362.5}, {34, 34.75, 34.75, 40, 41.5}},
      {0.7, {120, 205, 267.5, 330, 452.5}, {34, 34.75, 37.75, 41.5, 46}}}},
    {31, 5, 3,
     {{0.2, {120, 120, 161.82, 203.64, 259.7}, {34, 34, 35.18, 37, 38.18}},
      {0.5, {120, 167.88, 227.58, 275.76, 369.7}, {34, 35.18, 35.18, 40, 42.36}},
      {0.7, {120, 213.64, 277.58, 335.76, 459.7}, {34, 35.18, 38.18, 42.36, 46}}}},
    {31, 5, 3,
     {{0.2, {120, 120, 180, 240, 290}, {34, 34, 37, 37, 40}},
      {0.5, {120, 180, 270, 300, 400}, {34, 37, 37, 40, 46}},
      {0.7, {120, 250, 320, 360, 490}, {34, 37, 40, 46, 46}}}},
    {31, 5, 3,
     {{0.2, {120, 120, 176.47, 232.94, 284.12}, {34, 34, 36.65, 37, 39.65}},
      {0.5, {120, 177.65, 261.76, 295.29, 394.12}, {34, 36.65, 36.65, 40, 45.29}},
      {0.7, {120, 242.94, 311.76, 355.29, 484.12}, {34, 36.65, 39.65, 45.29, 46}}}},
};
// Limits of the second parameter per group (code 31 without the flag; the upper limit also for
// the column tables 521 and 522).
const double kParameterUnten[4] = {2, 2, 0, 0};
// Each upper limit lies above its lower one, which keeps the division in Tabelle31_Bei away from
// zero.
const double kParameterOben[4] = {3, 3, 2, 1.5};

const Tabelle* Tabelle_Zum_Code(int code)
{
    for (const Tabelle& t : kTabellen)
        if (t.code == code) return &t;
    return nullptr;
}

// Needs x0 and x1 to differ. It continues the line outside the interval, so limiting x is up to
// the callers.
double Linear(double x0, double y0, double x1, double y1, double x)
{
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// Values of a table at μfi, linear between its columns; false above the last column.
bool Spalten_Interpolieren(const Tabelle& t, double mu, double* dims, double* axes)
{
    const Spalte* s = t.s;
    // Below the first column its values hold unchanged, without extrapolation. A table with a
    // single column ignores μfi altogether.
    if (t.spalten == 1 || mu < s[0].mu + 0.001) {
        for (int k = 0; k < t.klassen; ++k) {
            dims[k] = s[0].dim[k];
            axes[k] = s[0].axis[k];
        }
        return true;
    }
    for (int j = 1; j < t.spalten; ++j) {
        // The tolerance lets a value slightly above a column still use it. For code 521 at μfi
        // 0.35, halfway between 0.2 and 0.5, R 90 needs dimension 250 (from 200 and 300) and axis
        // distance 38 (from 31 and 45).
        if (mu < s[j].mu + 0.001) {
            for (int k = 0; k < t.klassen; ++k) {
                dims[k] = Linear(s[j - 1].mu, s[j - 1].dim[k], s[j].mu, s[j].dim[k], mu);
                axes[k] = Linear(s[j - 1].mu, s[j - 1].axis[k], s[j].mu, s[j].axis[k], mu);
            }
            return true;
        }
    }
    return false;
}

bool Gruppe_Gueltig(int group) { return group >= 0 && group <= 3; }

// The table of code 31 without the flag at the second parameter of the group.
Tabelle Tabelle31_Bei(int group, double second)
{
    // The copy supplies code, counts and μfi columns; dimensions and axis distances are then
    // replaced. The group indexes arrays unchecked, so the caller has to test it first.
    Tabelle t = kTabelle31Unten;
    const Tabelle& oben = kTabelle31Oben[group];
    const double lo = kParameterUnten[group], hi = kParameterOben[group];
    for (int j = 0; j < t.spalten; ++j)
        for (int k = 0; k < t.klassen; ++k) {
            // For group 2 and a second parameter of 1, midway between 0 and 2, R 90 at μfi 0.2
            // gets 165 from 150 and 180.
            t.s[j].dim[k] = Linear(lo, kTabelle31Unten.s[j].dim[k], hi, oben.s[j].dim[k], second);
            t.s[j].axis[k] =
                Linear(lo, kTabelle31Unten.s[j].axis[k], hi, oben.s[j].axis[k], second);
        }
    return t;
}

// The table that holds for the code and the exposure flag; null for an unknown code.
const Tabelle* Tabelle_Fuer(int exposureFlag, int code)
{
    // Without the flag the lower-limit table serves for its counts and μfi columns; the demands
    // come from Tabelle31_Bei.
    if (code == 31) return exposureFlag ? &kTabelle31Flag : &kTabelle31Unten;
    return Tabelle_Zum_Code(code);
}

const char* const* Namen_Fuer(int exposureFlag, int code)
{
    // A code without a name list, such as 912, gives null, and the caller then leaves its "---" in
    // place.
    switch (code) {
    case 58: case 59: case 541: case 542: return kNamenREI;
    case 521: case 522: return kNamenR;
    case 35: case 36: return kNamenF;
    case 31: return exposureFlag ? kNamenF : kNamenR;
    default: return nullptr;
    }
}

// Highest class the dimension reaches, counting up from class 0 to the first it misses, then
// lowered until the axis distance is met; -1 for none. first_tol is the axis tolerance of the first class tried, the
// lowered ones take 0.01.
int Klasse_Suchen(const double* dims, const double* axes, int n, double dim, double axis,
                  double first_tol)
{
    // Counting stops at the first class missed, even if a higher one asks for less. Code 522 at
    // μfi 0.5 needs 400 for R 90 but 350 for R 180, so a dimension of 360 ends at R 60.
    int c = -1;
    while (c + 1 < n && dim >= dims[c + 1] + 0.1) ++c;
    if (c < 0) return -1;
    if (axis >= axes[c] - first_tol) return c;
    // Code 541 at μfi 0.7 with dimension 165 and axis distance 20 starts at class 3, which needs
    // 35, passes class 2, which needs 25, and ends at class 1, which needs 10.
    for (--c; c >= 0; --c)
        if (axis > axes[c] - 0.01) return c;
    return -1;
}

int Klassen_Zum_Code(int exposureFlag, int code)
{
    const Tabelle* t = Tabelle_Fuer(exposureFlag, code);
    return t ? t->klassen : 0;
}

}  // namespace

double Print_Feuerwiderstand_Gl57(int form, double b, double h, double a, double l0fi, int n,
                                  double As, double fyd, double fcd, double alpha_cc, double mufi,
                                  int* klasse, FILE* file, const char* prefix)
{
    char p[FEUER_PREFIX_MAX];
    crt_snprintf(p, sizeof p, "%s", prefix ? prefix : "");
    // Set before the evaluation, so that every failure leaves -1 behind.
    if (klasse) *klasse = -1;
    Gl57 t{};
    // Any form other than 1 becomes the rectangle, so the form error cannot arise on this path.
    const Gl57Fehler e = Gl57_Terme(form == 1 ? 1 : 0, b, h, a, l0fi, n, As, fyd, fcd, alpha_cc,
                                    mufi, 1.001, 1.0, &t);
    if (e != GL57_OK) {
        Print_Fehler(file, p, e, t);
        return -1.0;
    }
    const int k = Klasse_Aus_R(t.R);
    if (klasse) *klasse = k;
    if (file) Print_Gl57(file, p, form, b, h, mufi, fyd, fcd, alpha_cc, n, t, k);
    // The class is granted with a small tolerance, and the result is lifted to match it: R =
    // 119.95 is class 3 and returns 120.
    return std::fmax(t.R, kKlassenMinuten[k]);
}

double Calc_Feuerwiderstand_Gl57(int form, double b, double h, double a, double l0fi, int n,
                                 double As, double fyd, double fcd, double alpha_cc, int klasse)
{
    // Beyond the last class there is no target time, and the fixed value 0.7 is returned without a
    // search.
    if (klasse > 5) return 0.7;
    if (klasse < 0) klasse = 0;
    const double ziel = kKlassenMinuten[klasse] - 0.001;
    auto R = [&](double mu, double eins) {
        return R_Suche(form, b, h, a, l0fi, n, As, fyd, fcd, alpha_cc, mu, eins);
    };
    // Both phases stop at μfi 0: a class that μfi 0 does not reach has no μfi.
    double mu = 0.71;
    int steps = 0;
    // R falls as μfi rises, so the search walks down from 0.70 in steps of 0.01 and stops with mu
    // one step above the first value that reaches the target. The small negative limit lets 0
    // itself be tested despite rounding drift.
    while (mu - 0.01 > -1e-9 && R(mu - 0.01, 1.01) < ziel) {
        mu -= 0.01;
        if (++steps >= 1000) return -1.0;
    }
    for (steps = 0; steps < 1000; ++steps) {
        if (mu - 0.001 < -1e-9) return -1.0;
        // The fine phase repeats this in steps of 0.001 from the last failing value. If the class
        // holds up to μfi 0.5234, the coarse phase leaves mu at 0.53 and the fine one at 0.524, so
        // the result is 0.523.
        if (R(mu - 0.001, 1.001) >= ziel) break;
        mu -= 0.001;
    }
    // Rounding to three decimals removes the drift of the repeated subtractions.
    const double result = std::round((mu - 0.001) * 1000) / 1000;
    return result < 0 ? 0.0 : result;
}

int Get_Brand_Tabellenwerte(int exposureFlag, int code, int group, double mufi, double second,
                            double As, double Ac, int bars, double* dims, double* axes, int count)
{
    const Tabelle* t = Tabelle_Fuer(exposureFlag, code);
    if (!t || !dims || !axes) return 1;
    // Results are built in local arrays, so the caller's arrays stay untouched when an input is
    // rejected.
    double d[FEUER_KLASSEN] = {0}, x[FEUER_KLASSEN] = {0};
    const bool stahl_zu_viel = As > 0.04 * Ac + 0.001;
    if (code == 521 || code == 522) {
        // Steel above 4 % of the concrete area is rejected for the codes 521, 522 and 31 without
        // the flag; the other codes do not look at it.
        if (!Gruppe_Gueltig(group) || second > kParameterOben[group] || stahl_zu_viel) return 1;
        if (!Spalten_Interpolieren(*t, mufi, d, x)) return 1;
        if (code == 521 && bars <= 7) {
            const int ab = mufi < t->s[0].mu + 0.001 ? 4 : 3;  // above R 120, or above R 90
            // Demands of 1000 put these classes out of reach for usual sizes, while the arrays
            // keep their full length for the class search.
            for (int k = ab; k < FEUER_KLASSEN; ++k) d[k] = x[k] = 1000;
        }
    } else if (code == 31 && !exposureFlag) {
        if (!Gruppe_Gueltig(group) || second < kParameterUnten[group] - 0.001 ||
            second > kParameterOben[group] + 0.001 || stahl_zu_viel)
            return 1;
        // The second parameter is worked in first, which leaves a plain table that is then
        // interpolated over μfi.
        const Tabelle t31 = Tabelle31_Bei(group, second);
        if (!Spalten_Interpolieren(t31, mufi, d, x)) return 1;
    } else if (!Spalten_Interpolieren(*t, mufi, d, x)) {
        return 1;
    }
    if (count > FEUER_KLASSEN) count = FEUER_KLASSEN;
    for (int k = 0; k < count; ++k) {
        dims[k] = d[k];
        axes[k] = x[k];
    }
    return 0;
}

int Interpolate_Brand_Tabelle(int exposureFlag, int code, double mufi, int group, double second,
                              double As, double Ac, int bars, double* dims, double* axes,
                              int count)
{
    if (count > FEUER_KLASSEN) count = FEUER_KLASSEN;
    for (int k = 0; k < count; ++k) {
        // Zeroing comes first, so a failure leaves zeros and not old values in the caller's
        // arrays.
        if (dims) dims[k] = 0;
        if (axes) axes[k] = 0;
    }
    // Get_Brand_Tabellenwerte would answer a negative μfi with its first column, so it has to be
    // caught here.
    if (mufi < 0) return 1;
    return Get_Brand_Tabellenwerte(exposureFlag, code, group, mufi, second, As, Ac, bars, dims,
                                   axes, count);
}

int Find_Feuerwiderstandsklasse(int exposureFlag, int code, double mufi, int group, double second,
                                double As, double Ac, int bars, double dim, double axis,
                                double* requiredDim, double* requiredAxis, char* name)
{
    // The buffer needs room for at least 8 characters, since the class names are 7 long plus the
    // terminator.
    if (name) std::strcpy(name, "---");
    if (requiredDim) *requiredDim = 0;
    if (requiredAxis) *requiredAxis = 0;
    // Group 2 is read at the first μfi column and, for code 31 without the flag, at its lower
    // limit 0, whatever the caller passes. Coming before the sign check, this also accepts a
    // negative μfi for that group.
    if (group == 2) mufi = second = 0;
    if (mufi < -0.001) return -1;
    double d[FEUER_KLASSEN] = {0}, x[FEUER_KLASSEN] = {0};
    const int n = Klassen_Zum_Code(exposureFlag, code);
    if (Get_Brand_Tabellenwerte(exposureFlag, code, group, mufi, second, As, Ac, bars, d, x,
                                FEUER_KLASSEN))
        return -1;
    const int c = Klasse_Suchen(d, x, n, dim, axis, 0.001);
    // When no class is reached, the demands of the lowest class are reported, so the caller sees
    // what is lacking.
    const int k = c < 0 ? 0 : c;
    if (requiredDim) *requiredDim = Round_To_Step(d[k], 1);
    if (requiredAxis) *requiredAxis = Round_To_Step(x[k], 1);
    const char* const* namen = Namen_Fuer(exposureFlag, code);
    if (name && namen && c >= 0) std::strcpy(name, namen[c]);
    return c;
}

double Check_Brand_Mindestwerte(int exposureFlag, int code, int group, double second, double As,
                                double Ac, int bars, double dim, double axis, int requiredClass)
{
    // Each code listed here has a table, so the pointer below cannot be null. For the others the
    // load level has no effect and the answer is 0.
    const bool mu_abhaengig = code == 541 || code == 542 || code == 521 || code == 522 ||
                              code == 35 || code == 36 || code == 31;
    if (!mu_abhaengig) return 0.0;
    const Tabelle* t = Tabelle_Fuer(exposureFlag, code);
    const int n = t->klassen;
    double result = -1.0;
    // Two segments cover the three columns, and scanning them samples the demands between the
    // columns as well.
    for (int seg = 0; seg < 2; ++seg) {
        const double start = t->s[seg].mu;
        const double end = seg + 1 < t->spalten ? t->s[seg + 1].mu : start;
        // A segment gets 100 steps, for example 0.003 wide between 0.2 and 0.5.
        double step = (end - start) / 100;
        if (step > 0.01) step = 0.01;
        // A table of two columns has no second segment: what the first found holds.
        if (step < 1e-6) return result;
        for (int i = 0;; ++i) {
            // Multiplying instead of adding up keeps rounding errors from growing, so the end
            // column is still hit within the tolerance below.
            const double mu = start + i * step;
            if (!(mu < end + 1e-8)) break;
            const double m = group == 2 ? 0.0 : mu;
            const double s = group == 2 ? 0.0 : second;
            double d[FEUER_KLASSEN] = {0}, x[FEUER_KLASSEN] = {0};
            // Rejected inputs count as a level that is not reached; if all are rejected, the
            // result stays -1.
            if (Get_Brand_Tabellenwerte(exposureFlag, code, group, m, s, As, Ac, bars, d, x,
                                        FEUER_KLASSEN))
                continue;
            const int c = Klasse_Suchen(d, x, n, dim, axis, 0.01);
            // Keeps the largest level that reaches the required class, without stopping at a level
            // in between that fails.
            if (c >= 0 && c >= requiredClass && mu > result) result = mu;
        }
    }
    return result;
}

double Get_Brand_Eta_fi(void) { return 0.7; }

const char* Get_Feuerwiderstand_Name(int klasse)
{
    // Safe to call with the -1 that the class functions return for no class.
    return klasse >= 0 && klasse < FEUER_KLASSEN ? kNamenR[klasse] : "---";
}
