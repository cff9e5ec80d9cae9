// Section and design-case description of a result point in the proof listing: the shape and its
// reinforcement positions; the standard, the materials and every option of the case's proof kind
// with the given reinforcement, the crack-proof and fire settings, the state-II line, the
// preceding control design and the final notes.
#include "stbem/drivers/bemessung_beschreibung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_results.h"
#include "material/bemessung.h"
#include "stbem/drivers/bemessung_objekt.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "stbem/drivers/bemessung_texte.h"
#include "record/detailtabellen.h"
#include "dozuriro/extraction/dz_detail.h"
#include "dozuriro/extraction/dz_engine.h"
#include "stbnch/proofs/feuerwiderstand.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_app.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec69.h"
#include "material/stbmat_gesetze.h"

namespace {

// The description's lines are indented by two blanks.
const char* const In2 = "  ";
// Degrees per radian, 180/π. The section block stores inclinations as tangents, so a value goes
// through atan first and then this factor: 1.0 becomes 0.7854 rad and prints as 45.00°.
const double kGrad = 57.29577951308232;
const char* const kLage = "\xDA";     // slope of a reinforcement layer
const char* const kThetaT = "\xB0";   // θ of the strut angle and the fire temperatures

// Each name carries its own leading blank, so callers place it directly after the preceding word
// without a separator. An index outside 0 .. 4 gives an empty text and the row is still printed.
const char* Alter_Beton(int i)
{
    static const char* const t[5] = {" B15", " B25", " B35", " B45", " B55"};
    return i >= 0 && i < 5 ? t[i] : "";
}
// Runs parallel to Alter_Beton: the same index must mean the same class in both tables, for
// example 1 gives " B25" there and 17.5 here. An unknown index prints as 0.0 next to an empty
// name.
double Beta_R(int i)
{
    static const double t[5] = {10.5, 17.5, 23.0, 27.0, 30.0};
    return i >= 0 && i < 5 ? t[i] : 0.0;
}
const char* Alter_Stahl(int i)
{
    static const char* const t[3] = {" BSt 220/340", " BSt 420", " BSt 500"};
    return i >= 0 && i < 3 ? t[i] : "";
}
// Runs parallel to Alter_Stahl, index 1 being " BSt 420" with 420.0 MN/m². A new class has to be
// added to both tables and to both range checks.
double Beta_S(int i)
{
    static const double t[3] = {220.0, 420.0, 500.0};
    return i >= 0 && i < 3 ? t[i] : 0.0;
}

// Step 3: the shape line; false when the description stops after it.
bool Form(FILE* fp, int form, int kind, const float* P)
{
    crt_fprintf(fp, " %s", In2);
    switch (form) {
    case 99: crt_fprintf(fp, "Benutzerdefinierter Querschnitt aus 7J-TIRL\n"); return false;
    case 1: crt_fprintf(fp, "Rechteck:  b = %.1f cm,  h = %.1f cm", P[0], P[1]); break;
    // The word before "zug" follows from comparing the web width P[2] with the plate width P[0]: a
    // web of 30 cm under a plate of 100 cm gives "Unterzug", a web wider than the plate "Überzug".
    case 2:
        crt_fprintf(fp,
                    "Plattenbalken (%szug):  b" MK "\\Steg" MK "r = %.1f cm,  h" MK "\\gesamt" MK
                    "r = %.1f cm,  b" MK "\\Platte" MK "r = %.1f cm,  h" MK "\\Platte" MK "r = %.1f cm",
                    P[2] > P[0] ? "Über" : "Unter", P[2], P[1], P[0], P[3]);
        break;
    // The total height is not stored; it is the sum of the plate P[0], the middle part P[2] and
    // the foot P[4]. Heights of 15, 60 and 20 cm print as 95.0 cm. The shape takes two rows, and
    // the second is left open for the common newline below.
    case 3:
        crt_fprintf(fp,
                    "Doppel-T:  b" MK "\\Steg" MK "r = %.1f cm,  h" MK "\\gesamt" MK
                    "r = %.1f cm,  b" MK "\\Platte" MK "r = %.1f cm,  h" MK "\\Platte" MK "r = %.1f cm\n",
                    P[3], static_cast<double>(P[0]) + P[2] + P[4], P[1], P[0]);
        crt_fprintf(fp, " %s           b" MK "\\Fuß" MK "r = %.1f cm,  h" MK "\\Fuß" MK "r = %.1f cm", In2,
                    P[5], P[4]);
        break;
    case 4:
        // A positive second radius makes the circle a ring; with 0 the inner radius is left out of
        // the text.
        if (P[1] > 0.0f)
            crt_fprintf(fp, "Kreisring:  r" MK "\\außen" MK "r = %.1f cm,   r" MK "\\innen" MK "r = %.1f cm",
                        P[0], P[1]);
        else
            crt_fprintf(fp, "Kreis:  r = %.1f cm", P[0]);
        break;
    case 5: {
        // For this form the dimensions come from the external section and not from P, and they
        // exist in the listing for element kind 6 alone. The caller passes kind 0 in modes 0 and
        // 2, so those modes stop here as well.
        if (kind != 6) return false;
        const ExternerQuerschnitt& x = Externer_Querschnitt;
        crt_fprintf(fp, "Ersatzquerschnitt für den Schubnachweis (Rechteck):  b = %.1f cm,  h = %.1f cm",
                    x.Schub_Breite, x.Schub_Hoehe);
        if (x.Schub_Dicke > 0.0) crt_fprintf(fp, ",  t = %.1f cm", x.Schub_Dicke);
        break;
    }
    default:
        // Negative forms end the description after their name, as form 99 does. An unknown form
        // from 0 upwards prints question marks but goes on, so its reinforcement positions still
        // appear.
        if (form < 0) {
            crt_fprintf(fp, "Allgemeiner Querschnitt\n");
            return false;
        }
        crt_fprintf(fp, "?????");
        break;
    }
    // The shapes that leave the switch by break have an open row, which is closed here once for
    // all of them.
    crt_fprintf(fp, "\n");
    return true;
}

}  // namespace

// Modes 0 and 2 open with a material row in the old class names; mode 0 then ends with its own
// labels for the reinforcement positions, while mode 2 shares the later part with mode 1. The
// maximum ratio belongs to mode 1. Nothing is printed when the stream, the integer block or the
// float block is missing.
void Print_Querschnitt_Beschreibung(int point, int mode)
{
    FILE* fp = NachweisListing;
    int32_t* ints = nullptr;
    float* P = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    Get_Schnitt_Nachweisparameter(point, &ints, &P, &tail);
    if (!fp || !ints || !P) return;
    int kind = ints[7];
    const int form = ints[5];
    if (mode == 0 || mode == 2) {
        crt_fprintf(fp, " %sMaterial:  Stahlbeton%s%s,  %s" MK "\\R" MK "r = %.1f MN/m" MK "/2" MK "r,  %s" MK
                        "\\S" MK "r = %.1f MN/m" MK "/2" MK "r\n",
                    In2, Alter_Beton(ints[1]), Alter_Stahl(ints[2]), kBeta, Beta_R(ints[1]), kBeta,
                    Beta_S(ints[2]));
        // The older modes treat the element as kind 0. This drops the shear substitute section in
        // Form and leads mode 2 to the row with the two distances top and bottom.
        kind = 0;
    }
    if (!Form(fp, form, kind, P)) return;
    const bool kreis = form == 4;
    if (mode == 0) {
        if (kreis) {
            crt_fprintf(fp, " %sAchsabstände:  h" MK "\\sa" MK "r = %.1f cm  (h" MK "\\si" MK "r = %.1f cm)\n", In2,
                        P[7], P[9]);
            return;
        }
        crt_fprintf(fp, " %sAchsabstände:  h" MK "\\so" MK "r = %.1f cm,  h" MK "\\su" MK "r = %.1f cm\n", In2, P[7],
                    P[9]);
        // One inclined layer is enough to print both angles. A stored slope of 0.05 gives
        // atan(0.05) = 0.04996 rad, printed as 2.86°.
        if (P[50] != 0.0f || P[51] != 0.0f)
            crt_fprintf(fp, " %sWinkel der Bewehrungslagen:  %s" MK "\\o" MK "r = %.2f°,  %s" MK "\\u" MK "r = %.2f°\n",
                        In2, kLage, std::atan(P[50]) * kGrad, kLage, std::atan(P[51]) * kGrad);
        // The concrete edge gets its own row when it is inclined and at least one of its slopes
        // differs from the layer on the same side; an edge parallel to the reinforcement would
        // repeat the row above.
        if ((P[52] != 0.0f || P[53] != 0.0f) && (P[52] != P[50] || P[53] != P[51]))
            crt_fprintf(fp, " %sWinkel des Betonrandes:  %s" MK "\\o" MK "r = %.2f°,  %s" MK "\\u" MK "r = %.2f°\n",
                        In2, kTheta, std::atan(P[52]) * kGrad, kTheta, std::atan(P[53]) * kGrad);
        return;
    }
    if (kreis) {
        // For circles float 15 selects what the neighbouring floats mean: with 0, P[9] is the
        // inner distance, with 2 it is the radius of the helix and P[11], P[13] and P[14] hold bar
        // diameter, pitch and length. Other values print no positions.
        switch (static_cast<int>(P[15])) {
        case 0:
            crt_fprintf(fp, " %sAchsabstände:  außen = %.1f cm  (innen = %.1f cm)\n", In2, P[7], P[9]);
            break;
        case 1: crt_fprintf(fp, " %sAchsabstand:  außen = %.1f cm\n", In2, P[7]); break;
        case 2:
            crt_fprintf(fp,
                        " %sWendelbewehrung:  h" MK "\\sa" MK "r = %.1f cm,  r" MK "\\w" MK "r = %.1f cm,  d" MK
                        "\\sw" MK "r = %.0f mm,  s" MK "\\w" MK "r = %.1f cm,  s" MK "\\K" MK "r = %.2f m\n",
                        In2, P[7], P[9], P[11], P[13], P[14]);
            break;
        default: break;
        }
    } else if (kind == 0 || kind == 1 || kind == 3 || kind == 7) {
        crt_fprintf(fp, " %sAchsabstände:  oben = %.1f cm,  unten = %.1f cm\n", In2, P[7], P[9]);
    } else if (kind == 6) {
        // Kind 6 takes its four distances from the external section. The return also skips the
        // maximum ratio at the end.
        const double* a = Externer_Querschnitt.Schub_Achsabstaende;
        crt_fprintf(fp, " %sAchsabstände (ggf. Ersatz):  oben = %.1f cm,  unten = %.1f cm,  links = %.1f cm,  rechts = %.1f cm\n",
                    In2, a[0], a[1], a[2], a[3]);
        return;
    } else if (kind == 2 || kind == 4 || kind == 5) {
        crt_fprintf(fp, " %sAchsabstände:  oben = %.1f cm,  unten = %.1f cm,  links = %.1f cm,  rechts = %.1f cm\n",
                    In2, P[7], P[9], P[11], P[13]);
    }
    // The ratio is stored in percent and counts as given above 0.1; a smaller value leaves the row
    // out.
    if (mode == 1 && P[105] > 0.1f)
        crt_fprintf(fp, " %sMaximaler (rechnerischer) Bewehrungsgrad:  max %s = %.1lf %%\n", In2, kRho,
                    static_cast<double>(P[105]));
}

// Fixes the mode to 1: no old material row, and the maximum ratio at the end.
void Print_Querschnitt_Beschreibung_Hook(int point) { Print_Querschnitt_Beschreibung(point, 1); }

namespace {

// The index is a running number over several class families: 0 .. 4 old classes, 5 .. 19 normal
// concrete, 20 .. 29 the names with Ö. Lightweight names share 5 .. 15 with normal concrete, so
// they are tested first: 9 is " LC30/33" with leicht and " C30/37" without. With leicht, 16 and
// above still fall through to the normal names. Index 30, the freely defined concrete, has no name
// here.
const char* Beton_Name(int i, bool leicht)
{
    static const char* const c[15] = {" C12/15", " C16/20", " C20/25", " C25/30", " C30/37",
                                      " C35/45", " C40/50", " C45/55", " C50/60", " C55/67",
                                      " C60/75", " C70/85", " C80/95", " C90/105", " C100/115"};
    static const char* const lc[11] = {" LC12/13", " LC16/18", " LC20/22", " LC25/28",
                                       " LC30/33", " LC35/38", " LC40/44", " LC45/50",
                                       " LC50/55", " LC55/60", " LC60/66"};
    static const char* const oe[10] = {" Ö-B15", " Ö-B20", " Ö-B25", " Ö-B30", " Ö-C30/37",
                                       " Ö-B40", " Ö-C35/45", " Ö-B50", " Ö-C45/55", " Ö-B60"};
    if (i >= 0 && i < 5) return Alter_Beton(i);
    if (leicht && i >= 5 && i < 16) return lc[i - 5];
    if (i >= 5 && i < 20) return c[i - 5];
    if (i >= 20 && i < 30) return oe[i - 20];
    return "";
}

// Covers the named steels 0 .. 12. Index 13 is the steel with freely given values, which Material
// prints itself, so it yields an empty text here.
const char* Stahl_Name(int i)
{
    static const char* const t[13] = {" BSt 220/340", " BSt 420",   " BSt 500",      " B500A    ",
                                      " B500B    ",   " ComBAR GFK", " Gitterträger", " B550A    ",
                                      " B550B    ",   " B600A    ",  " B600B    ",    " Ö-BSt 550",
                                      " Ö-BSt 600"};
    return i >= 0 && i < 13 ? t[i] : "";
}

// A norm variant from an option word: 0 -> 1, 2 -> 0, 1 stays.
int Variante_Aus(int32_t o) { return o == 0 ? 1 : o == 2 ? 0 : o; }

// The option word that carries the norm choice of a proof kind and element kind (-1: variant 0).
int Normwort(int art, int kind, bool brand)
{
    if (brand) return -1;
    // The position of the norm word shifts with the number of options a proof offers for the
    // element kind. In bending design it is word 6 for kind 2, word 4 for kinds 1, 3 and 7 and
    // word 5 otherwise. Proof codes not listed carry no norm word and get -1, which must not be
    // used as an index.
    switch (art) {
    case 1: return kind == 2 ? 6 : (kind == 1 || kind == 3 || kind == 7) ? 4 : 5;
    case 2: return 5;
    case 3: return kind <= 2 ? 5 : kind == 6 ? 5 : 4;
    default: return -1;
    }
}

// Everything the printers below need for one design case, filled once in
// Print_Bemessungsfall_Beschreibung and passed on as const. It owns nothing: the parameter block,
// the factors and the option words belong to others and must stay valid during the output. The
// meaning of an option word depends on art and often on kind, so an index is valid only together
// with them.
struct Fall {
    FILE* fp;
    int point;
    const float* reals;
    const double* faktoren;  // 10
    const int32_t* o;        // 7 option words
    int layout;
    int art;  // mapped code after the substitutions
    int kind;
    int form;
    int mode;
    // neu separates the current codes from the old ones; f60, f40 and f90 are the family flags
    // from the code mapping. brand is set from the mapped codes 11 and 17, which are then handled
    // as codes 1 and 7.
    bool neu, brand, f60, f40, f90;
    // Parameter n through the layout of the family; float n of the block as stored.
    float P(int n) const { return Get_Param_By_Layout(reals, layout, n); }
    float F(int n) const { return reals[n]; }
    // Both flags lead to the Eurocode wording and to material family 4.
    bool ec2() const { return f40 || f90; }
    bool kreis() const { return form == 4; }
    bool polygon() const { return form == 5; }
};

// Element kinds with a top and a bottom layer; the four-layer kinds are 2, 4 and 5.
bool Zweilagig(int kind) { return kind == 0 || kind == 1 || kind == 3 || kind == 7; }

// The choice of the concrete stress-strain line: 0 design line, 1 line for the internal forces,
// 2 linear.
int Linienwahl(const Fall& f)
{
    // Fire design uses none of the choices, so it counts as the design line whatever the option
    // word holds.
    if (f.brand) return 0;
    switch (f.art) {
    // The choice sits in word 4 for the crack proof, in word 3 for codes 3 and 4 and in word 1 for
    // codes 7 and 8. The other codes, including 5, have no choice and use the design line.
    case 2: return f.o[4];
    case 3:
    case 4: return f.o[3];
    case 7:
    case 8: return f.o[1];
    default: return 0;
    }
}

// Code family number of the material formulas.
int Materialfamilie(const Fall& f) { return !f.neu ? 0 : f.ec2() ? 4 : 1; }

// Prints concrete, then bending steel, then the steel of the shear reinforcement. The stored class
// numbers depend on the code generation and are first converted to the common numbering of
// Beton_Name and Stahl_Name, in which 30 is a concrete and 13 a steel with freely given values.
// The last row is closed here on each path, so the caller starts a new one.
void Material(const Fall& f, int gen)
{
    FILE* fp = f.fp;
    int32_t leicht = 0;
    const int beton = Convert_Material_Class(static_cast<int>(f.P(35)), gen, &leicht);
    if (beton == 30) leicht = f.P(55) < 2200.0f;
    const int stahl = Convert_Stahl_Class(static_cast<int>(f.P(36)), gen);
    crt_fprintf(fp, " %sMaterial:", In2);
    if (beton < 5) {
        crt_fprintf(fp, "%s,", Beton_Name(beton, false));
    } else if (beton < 16 && leicht) {
        crt_fprintf(fp, "%s (Leichtbeton %s" MK "\\c" MK "r = %.0f kg/m" MK "/3" MK "r),", Beton_Name(beton, true),
                    kRho, f.P(55));
    } else if (beton < 30) {
        crt_fprintf(fp, "%s,", Beton_Name(beton, false));
    } else {
        // A concrete without a class name is described by its values: density, strength, the
        // parameters of the stress-strain line, modulus of elasticity and tensile strength, spread
        // over two rows.
        crt_fprintf(fp,
                    "\n %s Beton mit %s" MK "\\c" MK "r = %.0f kg/m" MK "/3" MK "r, f" MK "\\ck" MK
                    "r = %.1f MN/m" MK "/2" MK "r, %s = %.3f, %s" MK "\\c2" MK "r = %.1f%s, %s" MK "\\c2u" MK
                    "r = %.1f%s, n" MK "\\c" MK "r = %.2f,\n %s E" MK "\\cm" MK "r = %.1f MN/m" MK "/2" MK
                    "r, f" MK "\\ctm" MK "r = %.1f MN/m" MK "/2" MK "r",
                    In2, kRho, f.P(55), f.P(86), kWinkel, f.P(87), kEps, f.P(88), kPromille, kEps, f.P(89),
                    kPromille, f.P(90), In2, f.P(106), f.P(216));
        // Mean strength and k factor shape the line for the internal forces, so they are added
        // when that line is chosen. The mean strength is computed first because the k factor takes
        // it as input.
        if (f.art != 1 && Linienwahl(f) == 1) {
            const int familie = Materialfamilie(f);
            const double fck = f.P(86), rho = f.P(55);
            const double fcm = Calc_Fcm(familie, fck, rho);
            crt_fprintf(fp, " (f" MK "\\cm" MK "r = %.1f MN/m" MK "/2" MK "r, k" MK "\\c" MK "r = %.2f)", fcm,
                        Calc_Beton_K_Faktor(familie, 30, fck, rho, fcm, f.P(106)));
        }
    }
    if (stahl < 13) crt_fprintf(fp, ";  ");
    // A bending design counts as unreinforced when parameter 38 is below -0.1; the margin keeps a
    // float 0 on the reinforced side. Beschreibung tests the same limit to replace the bending
    // block, so both places must change together.
    const bool bewehrt = f.art != 1 || f.P(38) >= -0.1f;
    if (!bewehrt) {
        crt_fprintf(fp, " unbewehrt\n");
        return;
    }
    if (stahl == 13)
        crt_fprintf(fp,
                    "\n %s Betonstahl mit f" MK "\\yk" MK "r = %.1f MN/m" MK "/2" MK "r, f" MK "\\tk" MK
                    "r = %.1f MN/m" MK "/2" MK "r, %s" MK "\\su" MK "r = %.1f%s, E" MK "\\s" MK "r = %.1f MN/m" MK
                    "/2" MK "r",
                    In2, f.P(91), f.P(92), kEps, f.P(93), kPromille, f.P(94));
    else
        crt_fprintf(fp, "%s", Stahl_Name(stahl));
    // Shear design was requested, so the steel of parameter 37 is named too. If it equals the
    // bending steel, or is the freely defined steel printed above, one remark covers both. A
    // number outside 0 .. 13 is listed as lattice girder.
    if (f.art == 1 && f.o[0] && !f.brand) {
        const int buegel = Convert_Stahl_Class(static_cast<int>(f.P(37)), gen);
        if (buegel == stahl || buegel == 13)
            crt_fprintf(fp, " (Biegung+Schub)");
        else if (buegel >= 0 && buegel < 13)
            crt_fprintf(fp, " (Biegung),%s (Schub)", Stahl_Name(buegel));
        else
            crt_fprintf(fp, " (Biegung), Gitterträger (Schub)");
    }
    crt_fprintf(fp, "\n");
}

// Letter and text of the reinforcement type of float 24.
void Bewehrungstyp(const Fall& f, char* c, const char** text)
{
    // The defaults '-' and an empty text remain for a type number the element does not know, so
    // both results are defined in every case.
    const int t = static_cast<int>(f.F(24));
    *c = '-';
    *text = "";
    // The same number means different things by element: 1 is 'Z' for circles and two-layer kinds
    // but 'N' for the four-layer kinds; 0 is 'S' in the first group and 'C' in the second.
    if (f.kreis() || Zweilagig(f.kind)) {
        if (t == 1) {
            *c = 'Z';
            *text = f.kreis() ? " (Außenbewehrung)" : " (Zugbewehrung)";
        } else if (t == 0) {
            *c = 'S';
            *text = " (symmetrische Bewehrung)";
        }
        return;
    }
    static const char letters[4] = {'C', 'N', 'M', 'O'};
    static const char* const texts[4] = {" (Bewehrung symmetrisch)", " (Bewehrung einachsig)",
                                         " (Bewehrung einachsig)", " (Bewehrung variabel)"};
    if (t >= 0 && t < 4) {
        *c = letters[t];
        *text = texts[t];
    }
}

// ---- Given reinforcement ------------------------------------------------------------------------

// The record of the bending block: section area, L1 .. L4 (cm²), the given stirrups (cm²/m).
void Biege_Werte(const Fall& f, double v[6])
{
    // Zeroed first so that slots a query leaves alone print as 0.00. The first query fills slots 0
    // .. 4, area and layers; the stirrups come from slot 5 of the basic reinforcement. The layers
    // therefore start at v[1] here, but at v[0] in Nachweis_Werte.
    std::fill(v, v + 6, 0.0);
    Get_Querschnitt_Flaeche(f.point, v, 5);
    double g[6] = {};
    Get_Querschnitt_Grundbewehrung(f.point, g, 6);
    v[5] = g[5];
}

// The record of the other blocks: L1 .. L4, a further area, the stirrups a_sb0; the four values of
// a circle of element kind 3 folded into its two rings.
void Nachweis_Werte(const Fall& f, double v[6])
{
    std::fill(v, v + 6, 0.0);
    Get_Querschnitt_Grundbewehrung(f.point, v, 6);
    // The order matters, since slot 1 is added to the outer ring before it is overwritten with the
    // inner one. Areas 3, 2, 1, 1 become 5 and 2, and slots 2 and 3 are cleared so that nothing
    // counts twice.
    if (f.kind == 3 && f.kreis()) {
        v[0] += v[1];
        v[1] = v[2] + v[3];
        v[2] = v[3] = 0.0;
    }
}

// The layer values of a record are at most four (values beyond are no layers).
int Lagenzahl(int gruppen) { return std::max(0, std::min(gruppen, 4)); }

// Number of the leading values above 0.001, at most n.
int Gegebene(const double* a, int n)
{
    // Counting stops at the first area that is not above 0.001, so a gap hides what follows: 5, 0,
    // 3 gives 1. A limit of 0 gives 0 without reading the array.
    int k = 0;
    while (k < n && a[k] > 0.001) ++k;
    return k;
}

// Takes the outer ring first. Callers pass slots 1 and 2 of a bending record but slots 0 and 1 of
// the other records.
void Ringe(FILE* fp, double aussen, double innen)
{
    crt_fprintf(fp, "A" MK "\\s0a" MK "r = %.2f cm" MK "/2" MK "r  (A" MK "\\s0i" MK "r = %.2f cm" MK "/2" MK "r)",
                aussen, innen);
}

// The top layer comes first in the text, while in mode 1 the records hold the bottom layers first.
// The callers there swap them, for example v[2] + v[3] for the top and v[0] + v[1] for the bottom.
void Lagen(FILE* fp, double oben, double unten)
{
    crt_fprintf(fp, "A" MK "\\s0o" MK "r = %.2f cm" MK "/2" MK "r,  A" MK "\\s0u" MK "r = %.2f cm" MK "/2" MK "r",
                oben, unten);
}

// The areas a[0 .. n-1] numbered from 1, separated by ",  "; with umbruch the line is broken after
// the third when more follow.
void Flaechen(FILE* fp, const double* a, int n, bool umbruch)
{
    for (int i = 0; i < n; ++i) {
        if (i > 0) crt_fprintf(fp, ",  ");
        // The break is tied to index 3 and so occurs at most once: five areas give three on the
        // first row and two on the second, eight areas three and five. The comma is already
        // printed, so the first row ends with it.
        if (umbruch && i == 3) crt_fprintf(fp, "\n %s  ", In2);
        crt_fprintf(fp, "A" MK "\\s0%d" MK "r = %.2f cm" MK "/2" MK "r", i + 1, a[i]);
    }
}

// The areas of the reinforcement groups of the polygon section (cm²).
std::vector<double> Gruppenflaechen()
{
    const ExternerQuerschnitt& x = Externer_Querschnitt;
    std::vector<double> a;
    // Without a group list the result is empty whatever count is stored. The order of the list is
    // kept, because Flaechen numbers the areas by position.
    if (x.Gruppenliste)
        for (int i = 0; i < x.Gruppenzahl; ++i) a.push_back(x.Gruppenliste[i].As_max);
    return a;
}

// ---- Fire settings ------------------------------------------------------------------------------

// The three listing forms of the fire settings.
enum BrandForm { BRAND_KREIS, BRAND_ART6, BRAND_17 };

// Names shorter than the longest are padded to a common width. A class outside 0 .. 4 prints as
// "---".
const char* F_Klasse(int klasse)
{
    static const char* const t[5] = {"F 30-A ", "F 60-A ", "F 90-A ", "F 120-A", "F 180-A"};
    return klasse >= 0 && klasse < 5 ? t[klasse] : "---";
}

// The zone or isotherm method of option word 1, in the wording of the form.
void Brand_Methode(const Fall& f, BrandForm form, int verfahren)
{
    FILE* fp = f.fp;
    const BrandEinstellungen& b = Brand_Einstellungen;
    // For circles the row ends here, because no exposed sides follow. The other forms end with a
    // comma, since Brandeinstellungen continues the row with the sides or closes it.
    if (verfahren == 1) {
        if (form == BRAND_KREIS)
            crt_fprintf(fp, " Isothermenmethode (░" MK "\\crit" MK "r = %.0lf°C)\n", b.Grenztemperatur);
        else
            crt_fprintf(fp, " Isothermenmeth. (░" MK "\\crit" MK "r = %.0lf°C),", b.Grenztemperatur);
        return;
    }
    // Name and ending of the methods 3, 2 and of the plain zone method, by form.
    struct Zonentext {
        // The ending belongs to the text because it decides whether the row stays open for the
        // exposed sides.
        const char* name;
        const char* ende;
    };
    // The first index is the BrandForm, the second the method in the order 3, 2, plain. The rows
    // must stay in the order of the enumeration.
    static const Zonentext t[3][3] = {
        {{" Zonenmethode n. Zilch/Müller/Reitmayer", "\n"}, {" Zonenmethode n. Cyllok/Achenbach", "\n"},
         {" Zonenmethode", "\n"}},
        {{" Zonenmeth. n. Zilch/Müller/Reitmayer", ",\n"}, {" Zonenmeth. n. Cyllok/Achenbach", "\n"},
         {" Zonenmethode", ","}},
        {{" Zonenmethode n. Zilch/Müller/Reitmayer", ","}, {" Zonenmeth. n. Cyllok/Achenbach", ","},
         {" Zonenmethode", ","}},
    };
    // Method 3 takes column 0, method 2 column 1; what is left, such as method 0, is the plain
    // zone method in column 2.
    const int k = verfahren == 3 ? 0 : verfahren == 2 ? 1 : 2;
    crt_fprintf(fp, "%s (%d Zonen)%s", t[form][k].name, b.Zonen, t[form][k].ende);
    // In this form the two named methods end their row, so the indent is set again for the exposed
    // sides that follow.
    if (form == BRAND_ART6 && k < 2) crt_fprintf(fp, "%s", In2);
}

// Aggregate, density and steel kind; with rand the statically ineffective edge.
void Brand_Baustoffe(FILE* fp, bool rand)
{
    const BrandEinstellungen& b = Brand_Einstellungen;
    crt_fprintf(fp, "%s Normalbeton mit %shaltigen Zuschlägen, ╦" MK "\\c" MK "r = %.0lf kg/m·,", In2,
                b.Zuschlag == 0 ? "quarz" : "kalkstein", b.Rohdichte);
    // The ending "er" in the format completes both words, giving "warmgewalzter" or
    // "kaltverformter".
    crt_fprintf(fp, " %ser Bewehrungsstahl", b.Stahlart == 0 ? "warmgewalzt" : "kaltverformt");
    // The edge is printed when the caller asks for it and it exceeds 0.01 cm. With given
    // temperatures the caller prints the edge itself and passes false, so it does not appear
    // twice.
    if (rand && b.Randstreifen > 0.01)
        crt_fprintf(fp, ", statisch unwirksamer Rand a" MK "\\z" MK "r = %.2lf cm", b.Randstreifen);
    crt_fprintf(fp, "\n");
}

// The fire settings of Brand_Einstellungen after the indent; option word 0 is the rule, option
// word 1 the method.
void Brandeinstellungen(const Fall& f, BrandForm form)
{
    FILE* fp = f.fp;
    const BrandEinstellungen& b = Brand_Einstellungen;
    const int regel = f.o[0], verfahren = f.o[1];
    // Rule 3 or method 5 means proof by the equation, which needs just the resistance class and
    // the buckling length; temperatures, duration and materials are skipped. It is tested before
    // the table, so rule 2 together with method 5 is listed as equation.
    if (regel == 3 || verfahren == 5) {
        crt_fprintf(fp, " Gleichung (5.7):  FWK %s, l" MK "\\0,fi" MK "r = %.2lf m\n",
                    Get_Feuerwiderstand_Name(b.Klasse), b.Knicklaenge);
        return;
    }
    // Proof by table, again with class and length alone. The f40 family names the Eurocode table,
    // the others that of DIN 4102-4, with their own class names.
    if (regel == 2 || verfahren == 4) {
        if (f.f40)
            crt_fprintf(fp, " Tabelle 5.2a:  FWK %s, l" MK "\\0,fi" MK "r = %.2lf m\n",
                        Get_Feuerwiderstand_Name(b.Klasse), b.Knicklaenge);
        else
            crt_fprintf(fp, " DIN 4102-4, Tabelle 31:  FWK %s, l" MK "\\col,fi" MK "r = %.2lf m\n",
                        F_Klasse(b.Klasse), b.Knicklaenge);
        return;
    }
    // Without given temperatures the listing shows the data of the thermal calculation: method,
    // exposed sides, duration, moisture and conductivity.
    if (!b.Temperaturen_Gegeben) {
        Brand_Methode(f, form, verfahren);
        // A circle has no sides to list, so the row left open by the method is closed here. In the
        // form BRAND_KREIS the method text has already ended it.
        if (form == BRAND_17 && f.kreis()) {
            crt_fprintf(fp, "\n");
        } else if (form != BRAND_KREIS) {
            // One bit per side: 1 left, 2 right, 4 top, 8 bottom. The value 13 = 1 + 4 + 8 prints
            // " links, oben, unten,".
            std::string seiten;
            static const char* const wort[4] = {" links,", " rechts,", " oben,", " unten,"};
            for (int k = 0; k < 4; ++k)
                if (b.Seiten & (1 << k)) seiten += wort[k];
            crt_fprintf(fp, " Beflammung von%s\n", seiten.c_str());
        }
        crt_fprintf(fp, "%s", In2);
        if (regel == 1) crt_fprintf(fp, " Vornorm,");
        crt_fprintf(fp, " Branddauer %d min,", b.Dauer);
        crt_fprintf(fp, " Betonfeuchte %.1lf%%,", b.Feuchte);
        if (regel != 1) {
            // A missing national annex counts as form 1, where the chosen upper or lower limit is
            // printed. Another form in the f40 family refers to the annex instead. Rule 1, the
            // prestandard, prints neither.
            const NadEC2Parameter* nad = Externer_Querschnitt.Anhang;
            if (f.f40 && (nad ? nad->Form_Lambda_c : 1) != 1)
                crt_fprintf(fp, " Grenze der thermischen Leitfähigkeit s. NAD");
            else
                crt_fprintf(fp, " %s Grenze der thermischen Leitfähigkeit", b.Leitfaehigkeit ? "obere" : "untere");
        }
        crt_fprintf(fp, "\n");
        Brand_Baustoffe(fp, true);
        if (verfahren == 0)
            crt_fprintf(fp, "%s Annahme: Betontemperatur des kältesten Querschnittspunkts (Punkt M)\n", In2);
        else if (verfahren == 1)
            crt_fprintf(fp, "%s Annahme: Betontemperatur über Integration der thermischen Dehnungen\n", In2);
    } else {
        // With given temperatures no thermal calculation is described; the two temperatures and
        // the depth of the damaged edge stand in its place.
        crt_fprintf(fp, " Temperaturen Beton ░" MK "\\c" MK "r = %.0lf°C, Stahl ░" MK "\\s" MK "r = %.0lf°C",
                    b.Betontemperatur, b.Stahltemperatur);
        if (form == BRAND_17)
            crt_fprintf(fp, ", gesch.Rand a" MK "\\z" MK "r = %.2lf cm\n", b.Schaedigungstiefe);
        else
            crt_fprintf(fp, "\n%s statisch unwirksamer Rand a" MK "\\z" MK "r = %.2lf cm\n", In2,
                        b.Schaedigungstiefe);
        Brand_Baustoffe(fp, false);
    }
    // Methods 2 and 3 get no statement on the strength reduction. Brand_Abminderungsregel leaves
    // them out by the same test.
    if (verfahren == 2 || verfahren == 3) return;
    const bool vorverformung = f.o[2] || b.Option;
    // A negative setting means that no procedure is named, 0 the exact one and other values the
    // simplified one. The remark on thermal predeformations follows on the same row, or stands
    // alone when no procedure is named. For element kind 6 the setting was copied from option word
    // 3 before the output began.
    if (b.Einstellung >= 0) {
        crt_fprintf(fp, "%s Festigkeitsabminderung mit dem %s Verfahren", In2,
                    b.Einstellung == 0 ? "genauen ('Heiß')" : "vereinfachten ('Kalt')");
        if (vorverformung) crt_fprintf(fp, ", thermisch bedingte Vorverformungen nicht berücksichtigen");
        crt_fprintf(fp, "\n");
    } else if (vorverformung) {
        crt_fprintf(fp, "%s thermisch bedingte Vorverformungen nicht berücksichtigen\n", In2);
    }
}

// The rule of the strength reduction, after the given reinforcement of the bending design or in
// place of the stress-strain line of the buckling safety.
void Brand_Abminderungsregel(const Fall& f)
{
    if (f.o[1] == 2 || f.o[1] == 3) return;
    // Rule 1 cites the prestandard. Rule 0 cites the fire standard, or with setting 1 the standard
    // for normal temperature of the code family. Other rules print nothing.
    if (f.o[0] == 1) {
        crt_fprintf(f.fp, "%s Festigkeitsabminderung nach DIN ENV 1992-1-2 (Vornorm, 5.97), Anhang A.\n", In2);
    } else if (f.o[0] == 0) {
        const char* regel = "DIN EN 1992-1-2, 3.2.2 (Beton) und 3.2.3 (Bewehrung)";
        if (Brand_Einstellungen.Einstellung == 1)
            regel = f.f40 ? "DIN EN 1992-1-1, 3.1.5 (Beton) und 3.2 (Bewehrung)"
                          : "DIN 1045-1 - 9.1.5 (Beton) und 9.2.3 (Bewehrung)";
        crt_fprintf(f.fp, "%s Festigkeitsabminderung nach %s.\n", In2, regel);
    }
}

// ---- Bending design -----------------------------------------------------------------------------

void Biegekopf(const Fall& f)
{
    FILE* fp = f.fp;
    crt_fprintf(fp, f.kind == 1 ? "Bemessung" : "Biegebemessung");
    if (f.neu) {
        if (f.brand) crt_fprintf(fp, " (Brandschutz)");
    } else if (f.faktoren[0] == 0.0) {
        // A factor of 0 stands for a variable safety factor. This text also appears when the case
        // brings no factors, because the caller then supplies zeros.
        crt_fprintf(fp, " (%s" MK "\\b" MK "r variabel)", kGamma);
    } else {
        crt_fprintf(fp, " (%s" MK "\\b" MK "r = %.2f)", kGamma, f.faktoren[0]);
    }
}

// nach_typ tells whether the reinforcement type precedes on the same row, which decides the
// leading comma. Fire design gets no text. The row is left open; Biege_Grundbewehrung closes it.
void Mindestbewehrung(const Fall& f, bool nach_typ)
{
    FILE* fp = f.fp;
    if (f.brand) return;
    if (!f.neu) {
        // In the old codes float 32 equal to 2 marks a compression member, which brings the 0.8 %
        // minimum; for kind 6 it refers to the statically required concrete area, otherwise to the
        // static one as labelled.
        const bool druck = f.F(32) == 2.0f;
        if (f.kind == 6)
            crt_fprintf(fp, "%s", druck ? " Druckglied (min A" MK "\\s" MK "r=0.8% A" MK "\\s,st.erf." MK "r)"
                                        : " Biegeglied (keine Mindestbew.)");
        else
            crt_fprintf(fp, "%s%s", nach_typ ? "," : "",
                        druck ? " Druckglied (min A" MK "\\s" MK "r=0.8%*A" MK "\\b,stat" MK "r)"
                              : " Biegeglied (keine Mindestbew.)");
        return;
    }
    // The current codes need both the option word and a positive parameter 38. Its value picks the
    // rule: 2 beams, 3 columns, other values both.
    if (!f.o[1] || f.P(38) <= 0.0f) return;
    const int m = static_cast<int>(f.P(38));
    crt_fprintf(fp, "%s%s", nach_typ ? ", Mindestbewehrung" : " Mindestbewehrung",
                m == 2 ? " (für Träger)" : m == 3 ? " (für Stützen)" : " (Träger/Stütze)");
}

// The given reinforcement of the bending design in mode 1, with the fire settings of a bending
// design with fire design before it (circles, other shapes of element kind 6) and the rule of the
// strength reduction after it.
void Biege_Grundbewehrung(const Fall& f, const double* v)
{
    FILE* fp = f.fp;
    // Circles and kind 6 have their own row layout and are the shapes for which the fire settings
    // are printed. The newline ends the heading that Biegekopf and Mindestbewehrung left open.
    if (f.kreis() || f.kind == 6) {
        crt_fprintf(fp, "\n");
        if (f.brand) {
            crt_fprintf(fp, "%s", In2);
            Brandeinstellungen(f, f.kreis() ? BRAND_KREIS : BRAND_ART6);
        }
        crt_fprintf(fp, "%s Grundbewehrung: ", In2);
        if (f.kreis()) {
            // The layers begin at slot 1, because slot 0 of the bending record is the section
            // area.
            Ringe(fp, v[1], v[2]);
            if (!f.neu && f.F(15) != 0.0f) {
                const double d = f.F(11), s = f.F(13);
                // Twice the bar area per metre: 2 · π/4 · d² with d from mm to cm, divided by the
                // pitch from cm to m. For d = 10 mm and s = 8 cm this is 1.5708 · 1 · 1 / 0.08,
                // about 19.6 cm²/m. A pitch of 0 gives 0 instead of a division by zero.
                const double a_sw = s > 0.0 ? 1.5707963267948966 * (0.1 * d) * (0.1 * d) / (0.01 * s) : 0.0;
                crt_fprintf(fp, ",  Wendelbewehrung:  a" MK "\\sw" MK "r = %.2f cm" MK "/2" MK "r/m\n", a_sw);
            } else {
                crt_fprintf(fp, "\n");
            }
        } else {
            if (f.polygon()) {
                // The section may have more groups than the record has layer slots, so the count
                // is limited to four before the slots are read.
                const int n = Lagenzahl(Externer_Querschnitt.Gruppenzahl);
                Flaechen(fp, v + 1, Gegebene(v + 1, n), false);
            } else {
                crt_fprintf(fp, "Rechteck: ");
                // The first area is printed even when it is 0, the other three up to the first
                // empty one: 6, 6, 0, 0 prints two areas, and 0, 0, 0, 0 one.
                Flaechen(fp, v + 1, 1 + Gegebene(v + 2, 3), false);
            }
            crt_fprintf(fp, "\n");
        }
        if (f.brand) Brand_Abminderungsregel(f);
        return;
    }
    crt_fprintf(fp, "\n %sGrundbewehrung: ", In2);
    if (Zweilagig(f.kind)) {
        // Kinds 0 and 1 have two layers on each side, which are summed; kinds 3 and 7 have one
        // value per side. In both cases the bottom comes first in the record.
        if (f.kind == 0 || f.kind == 1)
            Lagen(fp, v[3] + v[4], v[1] + v[2]);
        else
            Lagen(fp, v[2], v[1]);
    } else {
        Flaechen(fp, v + 1, 4, false);
    }
    crt_fprintf(fp, "\n");
}

// Modes 0 and 2: the given layers L[0] .. L[3] as rings, as two layers (mode 0) or as four.
void Grundbewehrung_Alt(const Fall& f, const double* L)
{
    FILE* fp = f.fp;
    // Here the first value is the top layer, unlike the mode 1 records. The caller passes a
    // pointer to the first layer, v + 1 for a bending record and v for the others.
    crt_fprintf(fp, " %sGrundbewehrung: ", In2);
    if (f.kreis())
        Ringe(fp, L[0], L[1]);
    else if (f.mode == 0)
        Lagen(fp, L[0], L[1]);
    else
        Flaechen(fp, L, 4, false);
    crt_fprintf(fp, "\n");
}

// Modes 0 and 2: the old form of the heading's end and of the given reinforcement.
void Biegebemessung_Alt(const Fall& f, const double* v)
{
    FILE* fp = f.fp;
    const char* glied = f.F(17) == 2.0f ? "Druck" : "Biege";
    if (f.mode == 0) {
        // Mode 0 names the shear design inside the heading with its safety factor and steel, so
        // Biegebemessung adds no shear block for it. Mode 2 gets the separate block.
        if (f.o[0])
            crt_fprintf(fp, " und Schubbemessung (%s" MK "\\s" MK "r = %.2f,%s)", kGamma, f.faktoren[1],
                        Alter_Stahl(static_cast<int>(f.F(18))));
        crt_fprintf(fp, ":\n %s%s, %sglied\n", In2, f.F(16) == 1.0f ? "Symmetrische Bewehrung" : "Zugbewehrung",
                    glied);
    } else {
        char c;
        const char* text;
        Bewehrungstyp(f, &c, &text);
        crt_fprintf(fp, "\n %sBewehrungstyp %c%s, %sglied\n", In2, c, text, glied);
    }
    Grundbewehrung_Alt(f, v + 1);
}

// Shear design options of the current codes; stirrups: the given stirrups (cm²/m).
void Schubbemessung(const Fall& f, double stirrups)
{
    FILE* fp = f.fp;
    const int k = f.kind;
    crt_fprintf(fp, " %sSchubbemessung: ", In2);
    if (f.ec2()) {
        // Reads float 124 of the block directly and not through the layout. A minimum is announced
        // when option word 1 is set and this float is 0.
        crt_fprintf(fp, f.o[1] && f.reals[124] == 0.0f ? "mit Mindestbewehrung, " : "ohne Mindestbewehrung, ");
    } else if (f.o[1]) {
        // In the other current codes parameter 20 decides: 1 with and 2 without minimum
        // reinforcement; another value prints nothing.
        const float p20 = f.P(20);
        if (p20 == 1.0f) crt_fprintf(fp, "mit Mindestbewehrung, ");
        else if (p20 == 2.0f) crt_fprintf(fp, "ohne Mindestbewehrung, ");
    } else {
        crt_fprintf(fp, "ohne Mindestbewehrung, ");
    }
    // The 0.1 guards the truncation, so an angle held as 39.99999 still gives 40. The value 0
    // stands for the smallest admissible angle and gets the addition "(minimal)".
    const int theta = static_cast<int>(f.P(104) + 0.1f);
    crt_fprintf(fp, "Druckstrebenwinkel %s = %d°", kThetaT, theta);
    if (theta == 0) crt_fprintf(fp, " (minimal)");
    if (static_cast<int>(f.P(134) + 0.1f) != 0) crt_fprintf(fp, ", vereinfachte Annahme");
    crt_fprintf(fp, "\n  %sInnerer Hebelarm ", In2);
    // Without option word 2 the lever arm is 0.9 d for kinds 2 and 4 and comes from the bending
    // design for the rest. With it the upper limit is printed too, using parameter 209 if it
    // exceeds 0.1 and otherwise the assumed cover.
    if (!f.o[2]) {
        crt_fprintf(fp, k == 2 || k == 4 ? "z = 0.9 d" : "z aus Biegebemessung");
    } else {
        crt_fprintf(fp, "z = 0.9 d ¾ d - 2 c" MK "\\v,D" MK "r, ");
        if (f.P(209) > 0.1f) {
            crt_fprintf(fp, "Annahme: c" MK "\\v,D" MK "r = %.1lf cm", static_cast<double>(f.P(209)));
        } else {
            crt_fprintf(fp, "Annahme: c" MK "\\v,D" MK "r = ");
            if (k != 2 && k != 4) crt_fprintf(fp, "h" MK "\\s,Druckseite" MK "r - 0.5 cm ¾ ");
            crt_fprintf(fp, "3 cm");
        }
        if (f.ec2()) crt_fprintf(fp, " (nur NA-DE)");
    }
    crt_fprintf(fp, "\n");
    // Position of the option word for biaxial shear. The value -1 marks kinds without this option
    // and has to be tested before the access below.
    const int zweiachsig = k == 2 ? 4 : (k == 4 || k == 6) ? 3 : -1;
    if (zweiachsig >= 0 && f.o[zweiachsig])
        crt_fprintf(fp, "  %sBei zweiachsiger Querkraftbeanspruchung: Ansatz von P.Mark\n", In2);
    // Position of the option word for the minimum of V_Rd,ct; for the kinds listed in mode 1 it
    // lies directly before the norm word of bending design in Normwort. The sense is inverted: the
    // sentence appears when the word is 0.
    const int vrdct = k == 2 ? 5 : (k == 0 || k == 4 || k == 6) ? 4 : 3;
    if (!f.o[vrdct])
        crt_fprintf(fp, "  %sDer Mindestwert von V" MK "\\Rdct" MK "r soll eingehalten werden.\n", In2);
    if (f.P(20) == 2.0f) {
        if (f.P(107) != 0.0f)
            crt_fprintf(fp, "  %sZur Vermeidung von Schubbewehrung ist ggf. die Längsbewehrung zu erhöhen.\n", In2);
        // The row with the angle stays open, because the joint text may continue it.
        if (f.P(115) > 1.0f)
            crt_fprintf(fp, "  %sWinkel der Querkraftbewehrung %s" MK "\\q" MK "r = %.1lf°", In2, kWinkel,
                        static_cast<double>(f.P(115)));
    }
    // The joint either continues the angle row after a comma or starts a new one. A surface number
    // outside 0 .. 3 leaves the description empty.
    if (f.P(113) != 0.0f) {
        static const char* const flaeche[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
        const int i = static_cast<int>(f.P(114));
        if (f.P(20) == 2.0f && f.P(115) > 1.0f)
            crt_fprintf(fp, ", ");
        else
            crt_fprintf(fp, "  %s", In2);
        crt_fprintf(fp, "Fuge: Oberflächenbeschaffenheit %s", i >= 0 && i < 4 ? flaeche[i] : "");
        if (f.P(136) != 0.0f) crt_fprintf(fp, ", Zugfuge");
    }
    // Closes the row that the angle, the joint or both have opened. The condition repeats the two
    // tests above and must follow them if they change, otherwise a row stays open or a blank one
    // appears.
    if ((f.P(20) == 2.0f && f.P(115) > 1.0f) || f.P(113) != 0.0f) crt_fprintf(fp, "\n");
    if (stirrups > 0.01)
        crt_fprintf(fp, "  %sGrundbewehrung: a" MK "\\sq0" MK "r = %.2f cm" MK "/2" MK "r/m\n", In2, stirrups);
    crt_fprintf(fp, "  %sBei angehängten Lasten ist die Aufhängebewehrung separat zu ermitteln.\n", In2);
}

// Shear design options of the old codes.
void Schubbemessung_Alt(const Fall& f)
{
    FILE* fp = f.fp;
    crt_fprintf(fp, " %sSchubbemessung (%s" MK "\\s" MK "r = %.2f): ", In2, kGamma, f.faktoren[1]);
    if (f.F(17) == 1.0f) {
        crt_fprintf(fp, "Balken, ");
    } else if (f.F(17) == 2.0f) {
        // Slabs without shear reinforcement up to k1 τ011, with staggered span reinforcement k2 τ011.
        const bool gestaffelt = f.F(28) != 0.0f;
        crt_fprintf(fp, "Platte");
        if (gestaffelt) crt_fprintf(fp, ", gestaffelte Feldbewehrung");
        // The printed subscript of k is 2 with staggered span reinforcement and 1 without. This
        // text ends the row and indents the next one.
        crt_fprintf(fp, ", Schubbewehrung für %s" MK "\\0" MK "r > k" MK "\\%d" MK "r %s" MK "\\011" MK "r\n %s", kTau,
                    gestaffelt ? 2 : 1, kTau, In2);
    }
    // Option word 1 equal to 1 selects the first reference, other values the second.
    crt_fprintf(fp, "ggf. Nachweis der Hauptdrucksp. nach %s\n  %s",
                f.o[1] == 1 ? "E.Grasser, BK'85 (Heft 320, DAfStb)" : "Heft 400, DAfStb", In2);
    crt_fprintf(fp, "Annahme: Biegeglied im Zustand 2, ");
    // Value 1 is full shear cover, 2 full cover in shear range 2; other values are listed as
    // reduced cover.
    const float deckung = f.F(29);
    crt_fprintf(fp, "%s", deckung == 1.0f   ? "volle Schubdeckung"
                          : deckung == 2.0f ? "volle Schubdeckung im Schubbereich 2"
                                            : "verminderte Schubdeckung");
    crt_fprintf(fp, " (z = 7./8. h" MK "\\stat" MK "r)");
    if (f.F(31) == 1.0f) crt_fprintf(fp, ", Fertigteil mit Ortbetonergänzung");
    crt_fprintf(fp, "\n");
}

// The shear block of the family when shear design is requested (option word 0) without fire
// design.
void Schub(const Fall& f, double stirrups)
{
    if (!f.o[0] || f.brand) return;
    if (f.neu)
        Schubbemessung(f, stirrups);
    else
        Schubbemessung_Alt(f);
}

// The record is read once and serves both the bending and the shear block, with the stirrups in
// slot 5. In mode 1 the row is built in steps by heading, type and minimum reinforcement, and ends
// with the given reinforcement; this order must be kept because the parts share one row.
void Biegebemessung(const Fall& f)
{
    FILE* fp = f.fp;
    double v[6];
    Biege_Werte(f, v);
    Biegekopf(f);
    if (f.mode == 0 || f.mode == 2) {
        Biegebemessung_Alt(f, v);
        if (f.mode == 2) Schub(f, v[5]);
        return;
    }
    // Kind 6 has no reinforcement type in the heading. The same flag tells Mindestbewehrung
    // whether to begin with a comma.
    const bool typ = f.kind != 6;
    if (typ) {
        char c;
        const char* text;
        Bewehrungstyp(f, &c, &text);
        crt_fprintf(fp, " Bewehrungstyp %c%s", c, text);
    }
    Mindestbewehrung(f, typ);
    Biege_Grundbewehrung(f, v);
    Schub(f, v[5]);
}

// ---- Serviceability proofs ----------------------------------------------------------------------

// The reinforcement type that opens a serviceability block (mode 1, element kinds other than 6).
void Nachweis_Typ(const Fall& f)
{
    if (f.mode != 1 || f.kind == 6) return;
    char c;
    const char* text;
    Bewehrungstyp(f, &c, &text);
    // Ends with a newline and an indent, so that the proof's own text starts on a fresh row.
    crt_fprintf(f.fp, "Bewehrungstyp %c%s\n %s", c, text, In2);
}

// Whether the fatigue proof covers the shear reinforcement.
bool Schubermuedung(const Fall& f)
{
    // The option word lies at different positions: word 4 for these kinds, for kind 4 word 4 in
    // the Eurocode family and word 5 in the others. The remaining kinds have no fatigue proof of
    // the shear reinforcement.
    if (f.kind == 0 || f.kind == 1 || f.kind == 2 || f.kind == 6) return f.o[4] != 0;
    if (f.kind == 4) return (f.ec2() ? f.o[4] : f.o[5]) != 0;
    return false;
}

// The given reinforcement after a serviceability block (mode 1).
void Nachweis_Grundbewehrung(const Fall& f)
{
    if (f.mode != 1) return;
    FILE* fp = f.fp;
    double v[6];
    // In this record the layers start at slot 0, and slot 5 holds the stirrups that are added for
    // the fatigue proof below.
    Nachweis_Werte(f, v);
    crt_fprintf(fp, " %sGrundbewehrung: ", In2);
    if (f.kreis())
        Ringe(fp, v[0], v[1]);
    else if (Zweilagig(f.kind))
        Lagen(fp, v[2] + v[3], v[0] + v[1]);
    else if (f.polygon())
        Flaechen(fp, v, Gegebene(v, Lagenzahl(Externer_Querschnitt.Gruppenzahl)), false);
    else
        Flaechen(fp, v, 4, false);
    if (f.neu && f.art == 3 && Schubermuedung(f))
        crt_fprintf(fp, ",  a" MK "\\sb0" MK "r = %.2f cm" MK "/2" MK "r/m", v[5]);
    crt_fprintf(fp, "\n");
}

// The concrete stress-strain line of the serviceability and state-II proofs (current codes, mode 1,
// without fire design).
void Spannungsdehnungslinie(const Fall& f)
{
    // The old codes, modes 0 and 2 and fire design have no such row; in the fire case of codes 7
    // and 8 the rule of the strength reduction takes its place.
    if (!f.neu || f.mode != 1 || f.brand) return;
    static const char* const t30[2] = {"nach 9.1.6", "nach 9.1.5"};
    static const char* const t60[2] = {"nach 4.2.1.3.3 b)", "nach 4.2.1.3.3 a)"};
    static const char* const tec[2] = {"nach 3.1.7", "nach 3.1.5"};
    const int wahl = Linienwahl(f);
    // The Eurocode flags are tested first, then f60; what remains is DIN 1045-1. In each table
    // entry 0 is the design line and entry 1 the line for the internal forces.
    const char* const* t = f.ec2() ? tec : f.f60 ? t60 : t30;
    // Choice 2 is the linear line, the same text in each family. A choice other than 1 and 2 falls
    // back to entry 0, so the table is not read out of range.
    const char* text = wahl == 2 ? "linear mit ║ = E" MK "\\s" MK "r/E" MK "\\cm" MK "r" : t[wahl == 1 ? 1 : 0];
    crt_fprintf(f.fp, " %sDie Spannungsdehnungslinie des Betons%s wird %s angenommen.\n", In2,
                f.art == 7 || f.art == 8 ? " zur Schnittgrößenermittlung" : "", text);
}

// Restraint settings of the crack proof (method m).
void Risszwang(const Fall& f, int m)
{
    FILE* fp = f.fp;
    const char* const hinweis = " %sHinweis: keine Ermittlung der Mindestbewehrung infolge Zwang !\n";
    static const char* const art[3] = {"aus Zugzwang", "aus Biegezwang", "ohne Zwang"};
    if (!f.neu) {
        // In the old codes the kind of restraint is float 99: values below 1 give the note that no
        // minimum reinforcement is determined, 1 .. 3 name the restraint, larger values print
        // nothing.
        const int t = static_cast<int>(f.F(99));
        if (t < 1)
            crt_fprintf(fp, hinweis, In2);
        else if (t <= 3)
            crt_fprintf(fp, " %sErstrissbildung %s\n", In2, art[t - 1]);
        return;
    }
    const int t = static_cast<int>(f.P(100));
    // The note also appears when option word 2 is off, even if a restraint is stored; the settings
    // below then have no use.
    if (!f.o[2] || t < 1) {
        crt_fprintf(fp, hinweis, In2);
        return;
    }
    // Tens mark restraint from outside: 1 .. 3 are self-induced, 11 .. 13 external. For example 12
    // gives basis 2 and prints "aus Biegezwang (außerhalb induz.)".
    const int basis = t > 10 ? t - 10 : t;
    // Guards the access to the text table. An unknown number such as 7 skips the row on first
    // cracking, but the rows after it can still appear.
    const bool bekannt = (t >= 1 && t <= 3) || (t >= 11 && t <= 13);
    if (bekannt) {
        // The origin is left out for the Eurocode family and for the case without restraint.
        const char* herkunft = f.ec2() || basis == 3 ? "" : t < 10 ? " (selbst induz.)" : " (außerhalb induz.)";
        crt_fprintf(fp, " %sErstrissbildung %s%s\n", In2, art[basis - 1], herkunft);
    }
    if (f.kind == 6 && Brand_Einstellungen.Rissoption)
        crt_fprintf(fp, " %sMindestzugfestigkeit des Betons berücksichtigen, wenn k" MK "\\zt" MK "r ‗ 1\n", In2);
    if (bekannt && basis != 3 && (f.kind == 3 || f.kind == 7 || f.f60 || f.P(117) != 0.0f))
        crt_fprintf(fp, " %sFür die Begrenzung der Rissbreite gilt k" MK "\\z,t" MK "r = 1.0\n", In2);
    // Hardening and load duration are listed for methods 1 and 4, the two that follow the standard
    // itself.
    if (m == 1 || m == 4) {
        if (f.P(150) != 0.0f)
            crt_fprintf(fp, " %sLangsam erhärtender Beton (Reduktion der Mindestbewehrung)\n", In2);
        crt_fprintf(fp, " %s%sfristige Lasteinwirkung\n", In2, f.P(138) != 0.0f ? "Kurz" : "Lang");
    }
}

// Crack proof settings (mode 1); option word 0 is the method.
void Rissnachweis(const Fall& f)
{
    FILE* fp = f.fp;
    const int m = f.o[0];
    // Methods 2 and 3 come from the literature and print the same text for old and current codes,
    // with crack width and bond taken from the parameters.
    if (m == 2 || m == 3) {
        crt_fprintf(fp, m == 2 ? "Verfahren nach P. Schießl, Heft 400, DAfStb"
                               : "Verfahren nach P. Noakowski, Beton- und Stahlbetonbau 80");
        crt_fprintf(fp, ", Rissbreite %.2f mm, %s Verbundeigenschaften\n", f.P(59),
                    f.P(40) != 0.0f ? "schlechte" : "gute");
    } else if ((m == 1 || m == 4) && !f.neu) {
        crt_fprintf(fp, "Verfahren nach DIN 1045, 17.6");
        // The old codes store the table row counted from 0. Values 0 .. 3 print as rows 1 .. 4
        // with 0.40 mm for the first and 0.25 mm for the others; 4 means 0.20 mm and larger values
        // 0.15 mm by the second table.
        const int r = static_cast<int>(f.F(33));
        if (r < 4)
            crt_fprintf(fp, ", Umweltbedingung nach Tabelle 10, Zeile %d, w" MK "\\cal" MK "r = %s mm", r + 1,
                        r == 0 ? "0.40" : "0.25");
        else
            crt_fprintf(fp, ", Umweltbedingung nach Tabelle 17.6-1, Heft 400, DAfStb, w" MK "\\cal" MK "r = %s mm",
                        r == 4 ? "0.20" : "0.15");
        crt_fprintf(fp, "\n");
    } else if (m == 1 || m == 4) {
        crt_fprintf(fp, "%s", f.ec2()   ? "Verfahren nach EC 2, 7.3"
                              : f.f60 ? "Verfahren nach DIN-Fb 102, 4.4.2"
                                      : "Verfahren nach DIN 1045-1, 11.2");
        crt_fprintf(fp, m == 1 ? " (ohne direkte Berechnung)" : " (direkte Berechnung)");
        // Parameter 39 picks the crack width: a negative value uses the free width of parameter
        // 59, 0 means 0.40 mm, 1 and 2 mean 0.30 mm, 3 means 0.20 mm, 4 means 0.15 mm and larger
        // values 0.10 mm. The exposure row is printed counted from 1, so 2 appears as row 3 with
        // 0.30 mm.
        const int k = static_cast<int>(f.P(39));
        if (k < 0) {
            crt_fprintf(fp, ", Rissbreite %.2f mm", f.P(59));
        } else if (k <= 2) {
            if (f.f60)
                crt_fprintf(fp, ", Anforderungsklassen E nach Tabelle 4.118");
            else
                crt_fprintf(fp, ", Expos.-Kl. nach Tab.19, Zeile %d (Stb)", k + 1);
            crt_fprintf(fp, ", w" MK "\\k" MK "r = %s mm", k == 0 ? "0.40" : "0.30");
        } else if (k == 3) {
            crt_fprintf(fp, ", Anforderungskl. A-D nach Tab.%s, w" MK "\\k" MK "r = 0.20 mm", f.f60 ? "4.118" : "18");
        } else {
            crt_fprintf(fp, ", geringere Rissbreiten: w" MK "\\k" MK "r = %s mm", k == 4 ? "0.15" : "0.10");
        }
        crt_fprintf(fp, "\n");
    }
    // From here on the rows are the same for each method and for both code generations.
    crt_fprintf(fp,
                " %sFaktoren zur Berücksichtigung des Betonalters k" MK "\\z,t" MK "r = %.2f (Zwang), k" MK "\\z,t0" MK
                "r = %.2f (Last)\n",
                In2, f.P(103), f.P(178));
    // The limit diameters are not stored in the order of the layers: layers 1 .. 4 use parameters
    // 62, 63, 61 and 60. With two layers 60 is the top and 62 the bottom; a circle uses 60 alone.
    crt_fprintf(fp, " %sGrenzdurchmesser ", In2);
    if (f.kreis())
        crt_fprintf(fp, "d" MK "\\sra" MK "r = %.0f mm\n", f.P(60));
    else if (Zweilagig(f.kind))
        crt_fprintf(fp, "d" MK "\\sro" MK "r = %.0f mm,  d" MK "\\sru" MK "r = %.0f mm\n", f.P(60), f.P(62));
    else
        crt_fprintf(fp,
                    "d" MK "\\sr1" MK "r = %.0f mm,  d" MK "\\sr2" MK "r = %.0f mm,  d" MK "\\sr3" MK
                    "r = %.0f mm,  d" MK "\\sr4" MK "r = %.0f mm\n",
                    f.P(62), f.P(63), f.P(61), f.P(60));
    Risszwang(f, m);
}

void Schwingnachweis(const Fall& f)
{
    FILE* fp = f.fp;
    if (!f.neu) {
        crt_fprintf(fp, "Schwingbreite %s%s = %.1f MN/m" MK "/2" MK "r\n", kDelta, kSigma, f.F(54));
        return;
    }
    // The two parts are independent options, word 1 for the steel and word 2 for the concrete. The
    // comma appears when both are present, and with neither the row is just closed.
    if (f.o[1])
        crt_fprintf(fp, "Spannungsschwingbreite %s%s" MK "\\Rsk" MK "r = %.1f MN/m" MK "/2" MK "r", kDelta, kSigma,
                    f.P(56));
    if (f.o[2]) {
        if (f.o[1]) crt_fprintf(fp, ", ");
        // A loading age of at most 0.1 days counts as not given and is listed as 28 days.
        // Fractions are cut off.
        const float t0 = f.P(101);
        crt_fprintf(fp, "Zeitpunkt der Erstbelastung des Betons t" MK "\\0" MK "r = %d d",
                    t0 > 0.1f ? static_cast<int>(t0) : 28);
    }
    crt_fprintf(fp, "\n");
    if (Schubermuedung(f))
        crt_fprintf(fp,
                    " %sNachweis der Querkraftbewehrung:  Spannungsschwingbreite %s%s" MK "\\Rsk,V" MK
                    "r = %.1f MN/m" MK "/2" MK "r\n",
                    In2, kDelta, kSigma, f.P(210));
}

void Spannungsnachweis(const Fall& f)
{
    FILE* fp = f.fp;
    // The proof consists of two independent limits, word 0 for the concrete and word 1 for the
    // steel. With both off the listing says that it was not carried out.
    if (!f.o[0] && !f.o[1]) {
        crt_fprintf(fp, "nicht geführt !\n");
        return;
    }
    if (f.o[0]) crt_fprintf(fp, "Betondruckspannung lim %s" MK "\\c" MK "r = %.1f MN/m" MK "/2" MK "r", kSigma, f.P(57));
    if (f.o[0] && f.o[1]) crt_fprintf(fp, ",  ");
    if (f.o[1]) crt_fprintf(fp, "Stahlzugspannung lim %s" MK "\\s" MK "r = %.1f MN/m" MK "/2" MK "r", kSigma, f.P(58));
    crt_fprintf(fp, "\n");
}

// Modes 0 and 2: the older short form of the serviceability proofs.
void Gebrauch_Kurzform(const Fall& f)
{
    FILE* fp = f.fp;
    crt_fprintf(fp, "Rissnachweis");
    switch (f.o[0]) {
    // The block holds these values 0.1 higher than they are printed: a stored 0.30 gives a crack
    // width of 0.20 mm. The stress range below is reduced in the same way.
    case 2: crt_fprintf(fp, " nach Heft 400, DAfStb: Rissbreite %.2f mm", f.F(29) - 0.1); break;
    case 3: crt_fprintf(fp, " nach P.Noakowski: Rissbreite %.2f mm", f.F(30) - 0.1); break;
    case 1:
        // Here the table row is printed as stored, without the added 1 of the mode 1 text.
        crt_fprintf(fp, " nach DIN 1045: Umweltbedingung nach Tabelle 10, Zeile %d", static_cast<int>(f.F(23)));
        break;
    default: break;
    }
    crt_fprintf(fp, "\n");
    crt_fprintf(fp, "Schwingnachweis: Schwingbreite %.0f MN/m" MK "/2" MK "r\n", f.F(31) - 0.1);
    double v[6];
    // The short form prints its own given reinforcement, so Beschreibung does not call
    // Nachweis_Grundbewehrung after it.
    Nachweis_Werte(f, v);
    Grundbewehrung_Alt(f, v);
}

// The state-II line of the buckling and deformation proofs (mode 1); with fire design the group
// areas of the polygon section and the fire settings.
void Zustand_2(const Fall& f)
{
    FILE* fp = f.fp;
    crt_fprintf(fp, "Berechnung nach Zustand 2 mit Grundbewehrung: ");
    const std::vector<double> gruppen = Gruppenflaechen();
    const int g = static_cast<int>(gruppen.size());
    if (f.brand) {
        // At most eight group areas are listed, with dots for the rest: ten groups print eight
        // areas in two rows and then " ...". Without groups the count is 0 and the array is not
        // read.
        Flaechen(fp, gruppen.data(), std::min(g, 8), true);
        if (g > 8) crt_fprintf(fp, " ...");
        crt_fprintf(fp, "\n%s", In2);
        Brandeinstellungen(f, BRAND_17);
        // Stands in place of the stress-strain line, which Spannungsdehnungslinie leaves out in
        // fire design.
        Brand_Abminderungsregel(f);
        return;
    }
    double v[6];
    Nachweis_Werte(f, v);
    if (f.kreis()) {
        Ringe(fp, v[0], v[1]);
    } else if (Zweilagig(f.kind)) {
        Lagen(fp, v[2] + v[3], v[0] + v[1]);
    } else if (f.polygon()) {
        // Without fire design all groups of the polygon are listed, taken from the section itself,
        // since the record has room for four layers.
        Flaechen(fp, gruppen.data(), g, true);
    } else {
        crt_fprintf(fp, "\n %s%s", In2, f.kind == 6 ? "Rechteck: " : "");
        Flaechen(fp, v, 4, false);
    }
    crt_fprintf(fp, "\n");
}

// The control design that precedes the proof: in mode 1 when the proof's control word is set, in
// modes 0 and 2 always for the mapped codes 4, 5, 7 and 8.
void Kontrollbemessung(const Fall& f)
{
    const bool immer = f.mode != 1 && (f.art == 4 || f.art == 5 || f.art == 7 || f.art == 8);
    if (!immer) {
        // Kind 6 and fire design run without a preceding control design, so their option words are
        // not looked at.
        if (f.kind == 6 || f.brand) return;
        // The control word has its own position in each proof: word 1 for code 2, word 0 for 3, 7
        // and 8, word 2 for 4. Other codes return from the switch, so -1 does not reach the access
        // below.
        int wort = -1;
        switch (f.art) {
        case 2: wort = 1; break;
        case 3: wort = 0; break;
        case 4: wort = 2; break;
        case 7: case 8: wort = 0; break;
        default: return;
        }
        if (!f.o[wort]) return;
    }
    char c;
    const char* text;
    Bewehrungstyp(f, &c, &text);
    crt_fprintf(f.fp,
                " %sZur Kontrolle der Grundbewehrung erfolgt vorab eine Bemessung der Nachweis-Schnittgrößen - \n"
                " %sder Startvektor der Bewehrung wird ggf. angepasst (Bemess. mit Bew.-Typ %c, ohne Mindestbew.)\n",
                In2, In2, c);
}

// Puts the description together in listing order: material, proof settings, given reinforcement,
// stress-strain line, control design and closing note. Old codes read the block by its stored
// position, current ones through the layout, so the materials are printed on separate paths. The
// parts pass open rows on to each other, which ties them to this order.
void Beschreibung(const Fall& f, int gen)
{
    FILE* fp = f.fp;
    if (!f.neu) {
        crt_fprintf(fp, " %sMaterial:%s,%s", In2, Alter_Beton(static_cast<int>(f.F(25))),
                    Alter_Stahl(static_cast<int>(f.F(26))));
        if (f.art == 1 && f.o[0] && !f.brand)
            crt_fprintf(fp, " (Biegung),%s (Schub)", Alter_Stahl(static_cast<int>(f.F(27))));
        // The old material row is not closed, so the text of the proof continues it. Material ends
        // its row itself.
        crt_fprintf(fp, " %s", In2);
    } else {
        Material(f, gen);
        // Creep and shrinkage are listed when parameter 148 switches them on, but not for bending
        // design or in fire design.
        if (f.art != 1 && !f.brand && static_cast<int>(f.P(148)) != 0)
            crt_fprintf(fp,
                        " %s Verformungsberechnungen: Kriechbeiwert ┌" MK "\\ý,t0" MK "r = %.3lf, Schwindmaß ¥" MK
                        "\\cs" MK "r = %.3lfë\n",
                        In2, static_cast<double>(f.P(212)), static_cast<double>(f.P(213)));
    }
    crt_fprintf(fp, " %s", In2);
    // For these two codes the older modes use a combined short form with crack, fatigue and given
    // reinforcement, so the common rows further down are passed over.
    if (f.mode != 1 && (f.art == 4 || f.art == 5)) {
        Gebrauch_Kurzform(f);
    } else {
        switch (f.art) {
        case 1:
            // Counterpart of the "unbewehrt" branch in Material, with the same limit of -0.1 for
            // parameter 38.
            if (f.P(38) < -0.1f)
                crt_fprintf(fp, " Nachweis für unbewehrten Beton\n");
            else
                Biegebemessung(f);
            break;
        case 2:
            if (f.mode != 1) {
                crt_fprintf(fp, "\n");
                break;
            }
            Nachweis_Typ(f);
            Rissnachweis(f);
            break;
        case 3:
            Nachweis_Typ(f);
            Schwingnachweis(f);
            break;
        case 4:
            Nachweis_Typ(f);
            Spannungsnachweis(f);
            break;
        case 7:
        case 8:
            if (f.mode == 1)
                Zustand_2(f);
            else
                crt_fprintf(fp, "\n");
            break;
        default: crt_fprintf(fp, "\n"); break;
        }
        // Code 5 has no text of its own in mode 1 and ends the row in the default branch, yet it
        // still gets the given reinforcement and the stress-strain line.
        if (f.art >= 2 && f.art <= 5) Nachweis_Grundbewehrung(f);
        if ((f.art >= 2 && f.art <= 5) || f.art == 7 || f.art == 8) Spannungsdehnungslinie(f);
    }
    Kontrollbemessung(f);
    if (f.art == 2 || f.art == 4)
        crt_fprintf(fp, " %sDer Nachweis wird extremierungsweise geführt; die Teilergebnisse werden anschließend extremiert.\n", In2);
    else if (f.art == 3)
        crt_fprintf(fp, " %sDer Nachweis wird für alle Lastkombinationen zusammen geführt.\n", In2);
}

}  // namespace

// Entry for one design case: reads the parameter block, maps the proof code, fills a Fall and
// hands it to Beschreibung. The three unnamed integers are not used. Nothing is printed when the
// stream, the case, its options or a parameter block is missing.
void Print_Bemessungsfall_Beschreibung(int point, const Bemessungsfall* fall, int, int, int, int mode)
{
    // The norm variant is a shared setting that is changed below for the titles and texts. It is
    // saved first and put back at the end; the early returns lie before the change and need no
    // restoring.
    const int alte_variante = Get_Norm_Variante();
    FILE* fp = NachweisListing;
    int32_t* ints = nullptr;
    float* reals = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    Get_Schnitt_Nachweisparameter(point, &ints, &reals, &tail);
    if (!fp || !fall || !fall->Optionen || !ints || !reals) return;
    const int kind = ints[7];
    const int form = ints[5];
    // In mode 1 kinds 0 .. 7 except 5 are described. Forms 99 and below 0 are left out in each
    // mode, matching the shapes for which the section description stops.
    if (mode == 1 && (kind < 0 || kind > 7 || kind == 5)) return;
    if (form == 99 || form < 0) return;
    // The mapping receives the address of the code and works on this copy, so the caller's case
    // keeps its original code.
    uint32_t code = fall->Nachweiscode;
    int32_t f60 = 0, f40 = 0, f90 = 0;
    const int neu = Map_Nachweis_Code(&code, &f60, &f40, nullptr, &f90);
    // Stands in for missing factors so that the printers can read them without a test. It is
    // static because the Fall keeps a pointer to it.
    static const double keine_faktoren[10] = {};
    Fall f{};
    f.fp = fp;
    f.point = point;
    f.reals = reals;
    f.faktoren = fall->Faktoren ? fall->Faktoren : keine_faktoren;
    // The layout decides where P(n) finds a parameter, so it has to be set before the first text
    // that uses P.
    f.layout = Get_Parameter_Layout(neu, f60, f40, f90);
    f.neu = neu == 1;
    f.f60 = f60 != 0;
    f.f40 = f40 != 0;
    f.f90 = f90 != 0;
    f.kind = kind;
    f.form = form;
    f.mode = mode;
    f.o = fall->Optionen;
    f.art = static_cast<int>(code);
    // Codes 9 and 11 are listed as bending design and 17 as code 7, the last two with the fire
    // flag. This happens before the norm word is chosen, since that choice depends on the final
    // code and the flag.
    if (f.art == 9) f.art = 1;
    if (f.art == 11) f.art = 1, f.brand = true;
    if (f.art == 17) f.art = 7, f.brand = true;
    // For kind 6 the choice between hot and cold procedure comes from option word 3 and is written
    // into the shared fire settings, where the fire texts read it. It has to happen before
    // Beschreibung, and the value stays there after the return.
    if (kind == 6) Brand_Einstellungen.Einstellung = f.o[3];
    if (f.neu && mode == 1 && !f.brand) {
        const int w = Normwort(f.art, kind, f.brand);
        // Proofs without a norm word and the f60 family use variant 0. Otherwise the option word
        // is translated, 0 to variant 1 and 2 to variant 0. The variant is set before the title is
        // fetched and stays in force for the whole description.
        Set_Norm_Variante(w < 0 || f60 ? 0 : Variante_Aus(f.o[w]));
        crt_fprintf(fp, " %s%s\n", In2, Get_Norm_Dokument_Titel(f.layout, 1, 0));
    }
    Beschreibung(f, Get_Klassen_Generation(neu, f60, f40, f90));
    Set_Norm_Variante(alte_variante);
}

void Print_Bemessungsfall_Hook(int point, const Bemessungsfall* fall, int a, int b, int c)
{
    // Fixes the mode to 1; a, b and c are passed through without effect on the text.
    Print_Bemessungsfall_Beschreibung(point, fall, a, b, c, 1);
}

// Lists the prestrains numbered from 1, six to a row. A count of 0 leaves just the heading and its
// newline; a missing stream prints nothing.
void Print_Vordehnung_Bewehrung(FILE* fp, const char* indent, const double* prestrain, int n)
{
    if (!fp) return;
    crt_fprintf(fp, "%sVordehnung der Bewehrung: ", indent);
    for (int i = 0; i < n; ++i) {
        // Starts a new row before the 7th, 13th and following values. The break takes the place of
        // the comma, so a full row ends without one.
        if (i > 0 && i % 6 == 0)
            crt_fprintf(fp, "\n%s", indent);
        else if (i > 0)
            crt_fprintf(fp, ", ");
        // The sign is reversed for the listing: a stored -2.5 prints as 2.500.
        crt_fprintf(fp, " ¥" MK "\\sV%d" MK "r = %.3lfë", i + 1, -prestrain[i]);
    }
    crt_fprintf(fp, "\n");
}
