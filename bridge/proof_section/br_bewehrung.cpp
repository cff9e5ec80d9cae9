// Reinforcement layers of the proof cross-section: placement along the layer polygon, spacing and
// area, minimum reinforcement of the parts, clipping of the flange layers to the effective
// widths, and the minimum stirrups of the webs.
#include "bridge/proof_section/br_zerlegung.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/inpdaten.h"
#include "itools/tool_strings.h"

namespace {

const double kPi = 3.14159265358979323846;

// A code outside the diameter table counts as area 0.0 instead of being used as an index, so a
// layer with such a code ends up with zero area or zero spacing further on.
double Stabflaeche(int code)
{
    return code >= 0 && code < BEWEHRUNG_DURCHMESSER ? Stabflaechen[code] : 0.0;
}

// Layers of the three kinds lie one after another in nq.lagen: kind 1 from index 0, kind 2 from
// anzLagen[0], kind 3 behind them. Loops that stop at anzLagen[0] + anzLagen[1] therefore leave
// kind 3 out.
int Lagen(const NachweisQuerschnitt& nq)
{
    return nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2];
}

// One row of a minimum table: the layer, its part, its rules with the tendons low and high, and
// the layers that take over its minimum (-1 ends).
struct Mindestzeile {
    // The two rule columns are read for norm 0 only; the tables for norms 1 and 3 hold 0 there
    // because Mindest_FB takes no rule.
    int lage, teil, regelTief, regelHoch;
    int kopien[4];
};

// Writes the smallest bar, the spacing and the quantity straight into the layer. The text that the
// calculation also fills is dropped when the function returns.
void Mindest_DIN4227(InpDatensatz* inp, NachweisBewehrungslage& l, int rule, int part)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    char text[MINDESTBEWEHRUNG_TEXT + 1] = "";
    Calc_Part_Mindestbewehrung(1, nq.brueckenArt, nq.material.betonSorte, nq.werte[0],
                               nq.umriss[0], rule, part, text, &l.abstandMin, &l.durchmesserMin,
                               &l.mindestMenge);
}

// Counterpart of Mindest_DIN4227 for norms 1 and 3: it passes the outline, part areas and tendon
// depth of variant 0 instead of a rule number, and fills the same three fields of the layer.
void Mindest_FB(InpDatensatz* inp, NachweisBewehrungslage& l, int part)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisWertesatz& w = nq.werte[0];
    char text[MINDESTBEWEHRUNG_TEXT + 1] = "";
    Calc_Part_Mindestbewehrung_FB(nq.anzLagen, w.typ, nq.umriss[0].y, NW_Zs(w, 1),
                                  w.teilFlaeche[0], w.teilFlaeche[1], w.teilFlaeche[2],
                                  w.teilFlaeche[3], w.innenDurchmesser, nq.umriss[0].z, part, text,
                                  &l.abstandMin, &l.durchmesserMin, &l.mindestMenge);
}

// mindestFlaeche is left out on purpose: it depends on the length of each layer, and
// Calc_Nachweis_Part_Values derives it later from the values copied here.
void Kopiere_Mindest(NachweisQuerschnitt& nq, int von, int nach)
{
    NachweisBewehrungslage& a = nq.lagen[von];
    NachweisBewehrungslage& b = nq.lagen[nach];
    b.abstandMin = a.abstandMin;
    b.durchmesserMin = a.durchmesserMin;
    b.mindestMenge = a.mindestMenge;
}

// Minimum of the listed layers by the code family; z_m the depth that sorts the tendons.
void Mindest_Tabelle(InpDatensatz* inp, const Mindestzeile* din, int n_din,
                     const Mindestzeile* fb, int n_fb, double zm)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    const int anzahl = nq.anzLagen[0] + nq.anzLagen[1];
    const double z0 = nq.umriss[0].z[0], zp = inp->spannstahl.zp;
    // The tendons count as high when zp is nearer to z0 than to zm. With z0 = 0 and zm = 1.0, zp =
    // 0.3 gives 0.3 < 0.7 and regelHoch; zp = 0.5 is a tie and takes regelTief.
    const bool hoch = zp - z0 < zm - zp;
    const bool din4227 = inp->norm == 0;
    // Any other norm leaves the minimum values at the zeros that Calc_Nachweis_Part_Values set
    // beforehand.
    if (!din4227 && inp->norm != 1 && inp->norm != 3) return;
    const Mindestzeile* zeilen = din4227 ? din : fb;
    const int n = din4227 ? n_din : n_fb;
    for (int r = 0; r < n; ++r) {
        const Mindestzeile& z = zeilen[r];
        if (z.lage >= anzahl) continue;
        if (din4227)
            Mindest_DIN4227(inp, nq.lagen[z.lage], hoch ? z.regelHoch : z.regelTief, z.teil);
        else
            Mindest_FB(inp, nq.lagen[z.lage], z.teil);
        // The copies must follow the calculation of their source layer in the same row. Entries of
        // -1 and layers beyond kinds 1 and 2 are skipped.
        for (int k : z.kopien)
            if (k >= 0 && k < anzahl) Kopiere_Mindest(nq, z.lage, k);
    }
}

// Layer polygon from outline points (index, or -1 for a point (y of `y_von`, z of `z_von`)).
void Polygon_Aus(const NachweisUmriss& u, const int* py, const int* pz, int n, double* y,
                 double* z)
{
    // y and z have separate index lists, so a layer point can join the y of one corner with the z
    // of another, as (y7, z0) in the T-beam. The indices are used unchecked; the caller has to
    // compare them with the number of outline points first.
    for (int i = 0; i < n; ++i) {
        y[i] = u.y[py[i]];
        z[i] = u.z[pz[i]];
    }
}

// Maps each layer to the polygon edge it lies on: kind-1 layer i to edge i, and the kind-2 layers
// behind them to the edges listed in zusatz.
void Kanten(int* kanten, int n_rand, int n_zusatz, const int* zusatz)
{
    for (int i = 0; i < n_rand; ++i) kanten[i] = i;
    for (int i = 0; i < n_zusatz; ++i) kanten[n_rand + i] = zusatz[i];
}

double Laenge(double y1, double z1, double y2, double z2)
{
    return std::hypot(y2 - y1, z2 - z1);
}

// Mode 1 takes the spacing as given and derives the area; the other modes take the area and derive
// the spacing. Length 2.0, bar area 1.0 and spacing 0.2 give 2.0 * 1.0 / 0.2 = 10, and area 10
// leads back to 0.2. It works on variant 0, so laenge[0] must be set before.
void Flaeche_Oder_Abstand(NachweisBewehrungslage& l, double faktor)
{
    const double a = Stabflaeche(l.durchmesser);
    const double lang = l.laenge[0] * faktor;
    if (l.modus == 1) {
        // A spacing below 0.008 counts as not entered, which also keeps the division away from
        // zero.
        l.flaeche[0] = l.abstand < 0.008 ? 0.0 : lang * a / l.abstand;
    } else if (lang < 0.1) {
        l.flaeche[0] = 0.0;
    } else if (l.flaeche[0] > 0.01) {
        // Reached only with an area above 0.01; a smaller one leaves both area and spacing as they
        // are.
        l.abstand = lang * a / l.flaeche[0];
    }
}

// z of the layer line at y.
double Z_Bei(const NachweisBewehrungslage& l, int v, double y)
{
    const double dy = l.y2[v] - l.y1[v];
    // A vertical line has no single z for a given y, so its first end is used and the division by
    // zero avoided.
    if (std::fabs(dy) < 1e-12) return l.z1[v];
    return l.z1[v] + (y - l.y1[v]) / dy * (l.z2[v] - l.z1[v]);
}

// The clipping rules of the flange layers (see Clip_Lage).
enum Regel {
    AUSSEN_ENDE_LINKS,   // A = 0 when y1 <= yc
    AUSSEN_ENDE_RECHTS,  // A = 0 when yc <= y1
    OBEN_LINKS,          // cut moves y1 to yc + 0.01 (layer runs to the right)
    UNTEN_LINKS,         // cut moves y2 to yc + 0.01 (layer runs to the left)
    OBEN_RECHTS,         // cut moves y2 to yc - 0.01 (layer runs to the right)
    UNTEN_RECHTS,        // cut moves y1 to yc - 0.01 (layer runs to the left)
    VOUTE_LINKS,         // y2 end inside, crossing: y2 = yc + 0.01; A = 0 when yc >= y1
    VOUTE_RECHTS,        // y1 end: y2 <= yc <= y1 -> y1 = yc - 0.01; A = 0 when yc < y2
    RECHTS_STRENG,       // y2 < yc <= y1 -> y1 = yc - 0.01; A = 0 when yc <= y2
    RECHTS_AUF,          // y1 < yc <= y2 -> y2 = yc - 0.01; A = 0 when yc <= y1
    LINKS_UNTEN          // yc < y1 and y2 <= yc -> y2 = yc + 0.01; A = 0 when yc >= y1
};

// One clipping step: the y of outline point `punkt` in the current variant is the limit for layer
// `lage`. zInterpoliert is set where the moved end has to slide along a sloping layer instead of
// keeping its z.
struct Clipzeile {
    int lage, punkt;
    Regel regel;
    bool zInterpoliert;
};

// Cuts layer l of variant v at yc. The remaining area is the share of the uncut area of variant 0,
// so the variant must still hold the full layer ends on entry. OBEN_LINKS with y1 = 0, y2 = 2, yc
// = 0.5 and area 10 gives 10 * 1.5 / 2 = 7.5 and y1 = 0.51. The share is measured to yc itself,
// not to the end moved 0.01 further in.
void Clip_Lage(NachweisBewehrungslage& l, int v, double yc, Regel r, bool z_interp)
{
    double& y1 = l.y1[v];
    double& y2 = l.y2[v];
    double& a = l.flaeche[v];
    const double a0 = l.flaeche[0];
    auto setze_y1 = [&](double y) {
        // z comes first because Z_Bei reads the old y1; once y1 is overwritten the slope of the
        // line would be lost.
        if (z_interp) l.z1[v] = Z_Bei(l, v, y);
        y1 = y;
    };
    auto setze_y2 = [&](double y) {
        if (z_interp) l.z2[v] = Z_Bei(l, v, y);
        y2 = y;
    };
    switch (r) {
    case AUSSEN_ENDE_LINKS:
        if (y1 <= yc) a = 0.0;
        break;
    case AUSSEN_ENDE_RECHTS:
        if (yc <= y1) a = 0.0;
        break;
    case OBEN_LINKS:
        // The second test drops layers that are practically without width or run the opposite way,
        // and so protects the division below. A layer lying wholly to the right of yc meets
        // neither branch and keeps its full area.
        if (y2 <= yc || y2 - y1 <= 0.0001) {
            a = 0.0;
        } else if (y1 <= yc) {
            // The area has to be taken before the end moves, since y1 is a reference into the
            // layer and setze_y1 changes the divisor.
            a = a0 * (y2 - yc) / (y2 - y1);
            setze_y1(yc + 0.01);
        }
        break;
    case UNTEN_LINKS:
        if (y1 <= yc || y1 - y2 <= 0.0001) {
            a = 0.0;
        } else if (y2 <= yc) {
            a = a0 * (y1 - yc) / (y1 - y2);
            setze_y2(yc + 0.01);
        }
        break;
    case OBEN_RECHTS:
        if (yc <= y1 || y2 - y1 <= 0.0001) {
            a = 0.0;
        } else if (yc <= y2) {
            a = a0 * (yc - y1) / (y2 - y1);
            setze_y2(yc - 0.01);
        }
        break;
    case UNTEN_RECHTS:
        if (yc <= y2 || y1 - y2 <= 0.0001) {
            a = 0.0;
        } else if (yc <= y1) {
            a = a0 * (yc - y2) / (y1 - y2);
            setze_y1(yc - 0.01);
        }
        break;
    case VOUTE_LINKS:
    case LINKS_UNTEN:
        // yc < y1 together with y2 <= yc implies y1 > y2, so the divisor is positive. Both rules
        // share this branch.
        if (yc < y1 && y2 <= yc) {
            a = a0 * (y1 - yc) / (y1 - y2);
            setze_y2(yc + 0.01);
        } else if (yc >= y1) {
            a = 0.0;
        }
        break;
    case VOUTE_RECHTS:
        if (y2 <= yc && yc <= y1) {
            a = a0 * (yc - y2) / (y1 - y2);
            setze_y1(yc - 0.01);
        } else if (yc < y2) {
            a = 0.0;
        }
        break;
    case RECHTS_STRENG:
        // With yc equal to y2 this rule just clears the area and leaves the ends alone, whereas
        // VOUTE_RECHTS would still move y1. For y1 = 3, y2 = 1, yc = 2.5 and area 8 the result is
        // 8 * 1.5 / 2 = 6 with y1 = 2.49.
        if (y2 < yc && yc <= y1) {
            a = a0 * (yc - y2) / (y1 - y2);
            setze_y1(yc - 0.01);
        } else if (yc <= y2) {
            a = 0.0;
        }
        break;
    case RECHTS_AUF:
        if (y1 < yc && yc <= y2) {
            a = a0 * (yc - y1) / (y2 - y1);
            setze_y2(yc - 0.01);
        } else if (yc <= y1) {
            a = 0.0;
        }
        break;
    }
}

// Applies the table of the section type to each variant from 1 on; variant 0 keeps the full widths
// and serves as reference for the areas. The layer numbers match the polygons built by
// Calc_TBeam_Bewehrungslagen and Calc_ISection_Bewehrungslagen, so a change of layer order there
// has to be repeated in these tables.
void Clip_Flanschlagen(NachweisQuerschnitt& nq)
{
    static const Clipzeile kT[] = {
        {11, 0, AUSSEN_ENDE_LINKS, false}, {0, 0, OBEN_LINKS, false},
        {10, 0, UNTEN_LINKS, false},       {9, 8, VOUTE_LINKS, true},
        {2, 1, OBEN_RECHTS, false},        {3, 1, AUSSEN_ENDE_RECHTS, false},
        {4, 2, UNTEN_RECHTS, false},       {5, 3, VOUTE_RECHTS, true}};
    static const Clipzeile kI[] = {
        {15, 0, AUSSEN_ENDE_LINKS, false}, {0, 0, OBEN_LINKS, false},
        {14, 11, VOUTE_LINKS, true},       {2, 1, OBEN_RECHTS, false},
        {3, 1, AUSSEN_ENDE_RECHTS, false}, {4, 2, RECHTS_STRENG, true},
        {6, 5, RECHTS_AUF, true},          {7, 5, AUSSEN_ENDE_RECHTS, false},
        {8, 6, RECHTS_STRENG, false},      {10, 7, LINKS_UNTEN, false},
        {11, 7, AUSSEN_ENDE_LINKS, false}, {12, 8, OBEN_LINKS, true}};
    const int typ = nq.werte[0].typ;
    const Clipzeile* zeilen = typ == QUERSCHNITT_PLATTENBALKEN ? kT : kI;
    const int n = typ == QUERSCHNITT_PLATTENBALKEN ? sizeof kT / sizeof kT[0] : sizeof kI / sizeof kI[0];
    const int anzahl = nq.anzLagen[0] + nq.anzLagen[1];
    for (int v = 1; v < NW_VARIANTEN; ++v) {
        const NachweisUmriss& u = nq.umriss[v];
        for (int r = 0; r < n; ++r) {
            const Clipzeile& c = zeilen[r];
            if (c.lage >= anzahl || c.punkt >= u.anzahl) continue;
            Clip_Lage(nq.lagen[c.lage], v, u.y[c.punkt], c.regel, c.zInterpoliert);
        }
    }
}

void Mindest_Rechteck(InpDatensatz* inp)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    if (nq.anzLagen[0] < 4 || nq.umriss[0].anzahl < 4) return;
    const double* z = nq.umriss[0].z;
    if (inp->norm == 0) {
        const double zp = inp->spannstahl.zp;
        // Tendons nearer to z[2], or exactly in the middle, give layer 0 rule 2 and layer 2 rule
        // 4; otherwise the two swap. With z[0] = 0, z[2] = 1.0 and zp = 0.7, 0.3 <= 0.7 holds. The
        // side layers 1 and 3 do not depend on the tendon depth.
        const bool unten = (z[2] - zp) <= (zp - z[0]);
        Mindest_DIN4227(inp, nq.lagen[0], unten ? 2 : 4, 0);
        Mindest_DIN4227(inp, nq.lagen[2], unten ? 4 : 2, 0);
        Mindest_DIN4227(inp, nq.lagen[1], 1, 10);
        Mindest_DIN4227(inp, nq.lagen[3], 1, 10);
    } else if (inp->norm == 1 || inp->norm == 3) {
        for (int i = 0; i < 4; ++i) Mindest_FB(inp, nq.lagen[i], 0);
    }
}

void Mindestbuegel(InpDatensatz* inp)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    // The strengths are stored in kN/m² and the formulas below need N/mm², hence the factor 0.001.
    const double fck = nq.material.beton.f_ck * 0.001, fyk = nq.material.stahl.f_yk * 0.001;
    // The limit is tested on the rounded kN/m² value, so a tiny numerical deviation at 55000 does
    // not pick the other formula. 30000 gives fck = 30 and fctm = 0.30 * 30^(2/3), about 2.90.
    const double fctm = Round_Decimals(nq.material.beton.f_ck, 0) < 55000.0
                            ? 0.30 * std::pow(fck, 2.0 / 3.0)
                            : 2.12 * std::log(1.0 + (fck + 8.0) / 10.0);
    const int stege = std::min(std::max(nq.stege.anzahl, 0), 2);
    double bw = 0.0;
    for (int k = 0; k < stege; ++k) {
        const double* y = nq.stege.steg[k] + STEG_Y;
        // Mean web width from its four corners: y = 0, 0.5, 0.5, 0 gives 0.5. After the loop bw
        // still holds the width of the last web, which the width-to-height ratio below uses.
        bw = std::fabs((y[1] + y[2]) - (y[0] + y[3])) / 2.0;
        nq.mindestBuegel[k] =
            fyk != 0.0 ? 0.16 * fctm / fyk * std::sin(nq.buegelneigungFB) * bw * 100.0 : 0.0;
    }
    // A positive plattenBH takes precedence over the ratio of the section. Without one, a box
    // section or a section of no height returns here with its web minimum unchanged, and other
    // sections use bw / h.
    double r = nq.plattenBH;
    const double h = nq.werte[0].hoehe;
    if (std::fabs(h) < 1e-5 || nq.werte[0].typ == QUERSCHNITT_HOHLKASTEN) {
        if (r <= 0.0) return;
    } else if (r <= 0.0) {
        r = bw / h;
    }
    if (r >= 5.0) {
        nq.mindestBuegel[0] = nq.mindestBuegel[1] = 0.0;
    } else if (r >= 4.0) {
        nq.mindestBuegel[0] = nq.mindestBuegel[1] = ((r - 4.0) * 0.4 + 0.6) * nq.mindestBuegel[0];
    }
}

}  // namespace

void Calc_TBeam_Bewehrungslagen(InpDatensatz* inp, double* y, double* z, int* kanten)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    // Points 1 and 2 of the layer polygon are (y7, z0) and (y4, z0). They split the edge from
    // outline point 0 to 1 into three layers, so ten outline points yield twelve edges.
    static const int kY[12] = {0, 7, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static const int kZ[12] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The first kind-2 layer shares edge 1, the middle piece at z0; the second shares edge 7,
    // which runs from outline point 5 to 6.
    static const int kZusatz[2] = {1, 7};
    Polygon_Aus(nq.umriss[0], kY, kZ, 12, y, z);
    Kanten(kanten, std::min(nq.anzLagen[0], 12), std::min(nq.anzLagen[1], 2), kZusatz);
    static const Mindestzeile kDin[] = {{1, 0, 2, 4, {-1, -1, -1, -1}},
                                        {7, 1, 4, 2, {-1, -1, -1, -1}},
                                        {0, 2, 2, 4, {9, 10, 11, -1}},
                                        {2, 3, 2, 4, {3, 4, 5, -1}},
                                        {6, 1, 1, 1, {8, -1, -1, -1}}};
    static const Mindestzeile kFb[] = {{1, 0, 0, 0, {6, 7, 8, -1}},
                                       {0, 2, 0, 0, {9, 10, 11, -1}},
                                       {2, 3, 0, 0, {3, 4, 5, -1}}};
    Mindest_Tabelle(inp, kDin, 5, kFb, 3, nq.umriss[0].z[3]);
}

void Calc_ISection_Bewehrungslagen(InpDatensatz* inp, double* y, double* z, int* kanten)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    // Two extra points at z0 and two at z6 split both of these flange edges into three, turning
    // twelve outline points into sixteen layers. Edges 1 and 9 are the middle pieces and also
    // carry the kind-2 layers.
    static const int kY[16] = {0, 10, 3, 1, 2, 3, 4, 5, 6, 4, 9, 7, 8, 9, 10, 11};
    static const int kZ[16] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 7, 8, 9, 10, 11};
    static const int kZusatz[2] = {1, 9};
    Polygon_Aus(nq.umriss[0], kY, kZ, 16, y, z);
    Kanten(kanten, std::min(nq.anzLagen[0], 16), std::min(nq.anzLagen[1], 2), kZusatz);
    static const Mindestzeile kDin[] = {{1, 0, 2, 4, {-1, -1, -1, -1}},
                                        {9, 1, 4, 2, {-1, -1, -1, -1}},
                                        {0, 2, 3, 4, {14, 15, -1, -1}},
                                        {2, 3, 3, 4, {3, 4, -1, -1}},
                                        {10, 4, 4, 3, {11, 12, -1, -1}},
                                        {8, 5, 4, 3, {6, 7, -1, -1}},
                                        {5, 1, 1, 1, {13, -1, -1, -1}}};
    static const Mindestzeile kFb[] = {{1, 0, 0, 0, {5, 9, 13, -1}},
                                       {0, 2, 0, 0, {14, 15, -1, -1}},
                                       {2, 3, 0, 0, {3, 4, -1, -1}},
                                       {10, 4, 0, 0, {11, 12, -1, -1}},
                                       {8, 5, 0, 0, {6, 7, -1, -1}}};
    Mindest_Tabelle(inp, kDin, 7, kFb, 5, nq.umriss[0].z[4]);
}

// The box section needs no extra points: its outline is the layer polygon. The minimum values are
// fixed numbers, independent of norm and tendon depth, and go to layers of all three kinds.
void Init_Hohlkasten_Bewehrungslagen(InpDatensatz* inp, double* y, double* z, int* kanten)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisUmriss& u = nq.umriss[0];
    const int n = std::min(u.anzahl, 36);
    for (int i = 0; i < n; ++i) {
        y[i] = u.y[i];
        z[i] = u.z[i];
        kanten[i] = i;
    }
    const int anzahl = Lagen(nq);
    NachweisBewehrungslage* l = nq.lagen;
    // Index 19 is touched below, so at least twenty layers are needed. Layers 1 and 2 take the
    // edge distance of layer 0, layers 17 and 18 that of layer 19; this has to happen before the
    // caller offsets the polygon with these distances.
    if (anzahl > 19) {
        l[1].randabstand = l[2].randabstand = l[0].randabstand;
        l[17].randabstand = l[18].randabstand = l[19].randabstand;
    }
    for (int i = 0; i < anzahl; ++i) {
        l[i].durchmesserMin = 2;
        l[i].abstandMin = 20.0;
        l[i].mindestMenge = 2.51;
    }
}

void Calc_Ring_Bewehrungslagen(InpDatensatz* inp)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    if (Lagen(nq) < 1) return;
    const double d = nq.werte[0].hoehe, di = nq.werte[0].innenDurchmesser;
    NachweisBewehrungslage* l = nq.lagen;
    // Circumference of the circle on which the bars lie: d = 1.2 and edge distance 0.05 give pi *
    // 1.1, about 3.46. The inner layer lies outside the hole, so its distance is added instead.
    l[0].laenge[0] = kPi * (d - 2.0 * l[0].randabstand);
    const int lagen = std::min(Lagen(nq), 2);
    if (lagen > 1) {
        if (di >= 5.0) {
            l[1].laenge[0] = kPi * (di + 2.0 * l[1].randabstand);
        } else {
            // An inner diameter below 5.0 leaves the second layer with neither length nor area.
            l[1].laenge[0] = 0.0;
            l[1].flaeche[0] = 0.0;
        }
    }
    for (int i = 0; i < lagen; ++i) {
        if (inp->norm == 0)
            Mindest_DIN4227(inp, l[i], 4, 0);
        else if (inp->norm == 1 || inp->norm == 3)
            Mindest_FB(inp, l[i], 0);
    }
}

// Uses the lengths stored by an earlier calculation, taken a hundredfold, and changes variant 0
// only; the areas of the other variants stay as they were.
void Update_Bewehrungslagen_Flaechen(InpDatensatz* inp)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    for (int i = 0; i < Lagen(nq); ++i) Flaeche_Oder_Abstand(nq.lagen[i], 100.0);
}

// Runs in a fixed order: reset the minimum values, build the layer polygon and minimum values by
// section type, offset the polygon to the bar lines, derive areas, copy variant 0 to the others,
// clip those to their outlines, and renew their lengths. The steps read each other's results
// through nq.lagen, so they cannot be swapped.
void Calc_Nachweis_Part_Values(InpDatensatz* inp, int)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    const int typ = nq.werte[0].typ;
    const int alle = Lagen(nq);
    const int n1 = nq.anzLagen[0], n2 = nq.anzLagen[1];
    // Without layers nothing is calculated, the minimum stirrups included.
    if (!nq.lagen || alle <= 0) return;
    for (int i = 0; i < (typ == QUERSCHNITT_KREISRING ? 1 : alle); ++i) {
        NachweisBewehrungslage& l = nq.lagen[i];
        l.abstandMin = l.mindestMenge = l.mindestFlaeche = 0.0;
        l.durchmesserMin = 0;
    }
    // Layer polygon (one point per kind-1 layer) and the edge of every kind-1 and kind-2 layer.
    std::vector<double> py(std::max(n1, 36)), pz(std::max(n1, 36));
    // The lower bound of 38 leaves room for 36 boundary edges and two additional ones, whatever
    // counts the section has.
    std::vector<int> kanten(std::max(n1 + n2, 38), 0);
    // Stays true only if outline and layer count fit the index tables of the type. Otherwise the
    // layers keep their present ends, and the areas follow from the laenge[0] they already hold.
    bool platziert = true;
    switch (typ) {
    case QUERSCHNITT_RECHTECK: {
        static const int kZusatz[2] = {0, 2};
        static const int kP[4] = {0, 1, 2, 3};
        if (nq.umriss[0].anzahl < 4 || n1 != 4) {
            platziert = false;
            break;
        }
        Polygon_Aus(nq.umriss[0], kP, kP, 4, py.data(), pz.data());
        Kanten(kanten.data(), n1, std::min(n2, 2), kZusatz);
        Mindest_Rechteck(inp);
        break;
    }
    case QUERSCHNITT_PLATTENBALKEN:
        // The index tables reach outline point 9 and describe exactly twelve layers; fewer points
        // would be read past the outline.
        platziert = nq.umriss[0].anzahl >= 10 && n1 == 12;
        if (platziert) Calc_TBeam_Bewehrungslagen(inp, py.data(), pz.data(), kanten.data());
        break;
    case QUERSCHNITT_DOPPELT:
        platziert = nq.umriss[0].anzahl >= 12 && n1 == 16;
        if (platziert) Calc_ISection_Bewehrungslagen(inp, py.data(), pz.data(), kanten.data());
        break;
    case QUERSCHNITT_HOHLKASTEN:
        platziert = nq.umriss[0].anzahl >= 36 && n1 == 36;
        if (platziert) Init_Hohlkasten_Bewehrungslagen(inp, py.data(), pz.data(), kanten.data());
        break;
    case QUERSCHNITT_KREISRING:
        Calc_Ring_Bewehrungslagen(inp);
        // The ring has its lengths from the circumferences, so the polygon steps do not apply.
        platziert = false;
        break;
    default: platziert = false; break;
    }
    if (platziert) {
        const int zusatz = std::min(n2, static_cast<int>(kanten.size()) - n1);
        std::vector<double> z1(zusatz), z2(zusatz);
        for (int j = 0; j < zusatz; ++j) {
            // The z values of the shared edges are saved before the polygon is offset. Kind-2
            // layers take y from the offset polygon but start from the original z, so that their
            // own randabstand is not added to that of the kind-1 layer on the same edge. The
            // modulo closes the polygon at the last edge.
            const int e = kanten[n1 + j], f = (e + 1) % n1;
            z1[j] = pz[e];
            z2[j] = pz[f];
        }
        std::vector<double> abstand(n1);
        std::vector<int> flags(n1);
        for (int i = 0; i < n1; ++i) abstand[i] = nq.lagen[i].randabstand;
        Offset_Polygon_Per_Edge(py.data(), pz.data(), n1, abstand.data(), flags.data());
        for (int i = 0; i < n1; ++i) {
            NachweisBewehrungslage& l = nq.lagen[i];
            const int j = (i + 1) % n1;
            l.y1[0] = py[i];
            l.z1[0] = pz[i];
            l.y2[0] = py[j];
            l.z2[0] = pz[j];
            l.laenge[0] = Laenge(py[i], pz[i], py[j], pz[j]);
        }
        for (int k = 0; k < zusatz; ++k) {
            NachweisBewehrungslage& l = nq.lagen[n1 + k];
            const int e = kanten[n1 + k], f = (e + 1) % n1;
            double y1 = py[e] + 0.01, y2 = py[f] - 0.01, za = z1[k], zb = z2[k];
            Offset_Segment_Points(&y1, &za, &y2, &zb, l.randabstand);
            l.y1[0] = y1;
            l.z1[0] = za;
            l.y2[0] = y2;
            l.z2[0] = zb;
            l.laenge[0] = Laenge(y1, za, y2, zb);
        }
    }
    for (int i = 0; i < alle; ++i) Flaeche_Oder_Abstand(nq.lagen[i], 1.0);
    for (int i = 0; i < n1 && i < alle; ++i) {
        NachweisBewehrungslage& l = nq.lagen[i];
        // Same relation as for the existing area, but with the minimum bar and spacing: bar area
        // 1.0, length 3 and spacing 0.2 give 15. A spacing still at its reset value 0 yields 0
        // instead of a division by zero.
        l.mindestFlaeche =
            l.abstandMin < 0.008 ? 0.0 : Stabflaeche(l.durchmesserMin) * l.laenge[0] / l.abstandMin;
    }
    // Has to come before the clipping, which shortens these copies. Kind-3 layers are not copied
    // and keep their own ends and areas for each variant.
    for (int i = 0; i < n1 + n2 && i < alle; ++i) {
        NachweisBewehrungslage& l = nq.lagen[i];
        for (int v = 1; v < NW_VARIANTEN; ++v) {
            l.laenge[v] = l.laenge[0];
            l.flaeche[v] = l.flaeche[0];
            l.y1[v] = l.y1[0];
            l.z1[v] = l.z1[0];
            l.y2[v] = l.y2[0];
            l.z2[v] = l.z2[0];
        }
    }
    if (platziert && (typ == QUERSCHNITT_PLATTENBALKEN || typ == QUERSCHNITT_DOPPELT))
        Clip_Flanschlagen(nq);
    for (int i = 0; i < alle; ++i) {
        NachweisBewehrungslage& l = nq.lagen[i];
        // Lengths follow the clipped ends. A layer that merely had its area cleared keeps its ends
        // and thus a length, so the area decides whether it counts.
        for (int v = 1; v < NW_VARIANTEN; ++v)
            l.laenge[v] = Laenge(l.y1[v], l.z1[v], l.y2[v], l.z2[v]);
    }
    Mindestbuegel(inp);
}
