// Profile section values: the result store, the stresses at its stress points, the
// transformation of internal forces and the section values of a profile through the
// thin-walled calculation.
#include "dozuriro/model/profilwerte.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "juvlib/juv_files.h"
#include "juvlib/juv_wortarten.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadnchw.h"
#include "juvlib/juv_param.h"
#include "platform/msvcrt/msvcrt.h"
#include "dozuriro/model/zelkgpfc.h"

// One store shared by the functions below: the section calculation fills it,
// Calc_Profil_Spannungen reads its points and writes the extremes back into it. Its art field
// tells how forces are to be taken, and 0 means that it holds no valid section.
ProfilErgebnisSpeicher ProfilErgebnis = {};

int Reset_Profil_Ergebnisse(void)
{
    // The zeroed record is not yet neutral: the stress points still need the mark for no line, and
    // cosHaupt has to be 1 beside a zero sinHaupt so that turning into the principal axes leaves
    // forces as they are.
    std::memset(&ProfilErgebnis, 0, sizeof ProfilErgebnis);
    for (ProfilSpannungspunkt& p : ProfilErgebnis.punkte)
        p.linienArt = PROFIL_KEINE_LINIE;
    ProfilErgebnis.cosHaupt = 1.0;
    return 0;
}

// Returns how many dimensions the shape takes and copies that many; the rest of the eight outputs
// become 0, as do all eight for null values. An unknown code gives 4 and an empty name.
int Map_Profil_Form(int32_t code, float* out, const float* values, char* name)
{
    int n = 4;
    const char* shape = nullptr;
    switch (code) {
    case 1:
    case 14: shape = "I-Querschnitt  "; break;
    case 2: shape = "T-Querschnitt  "; break;
    case 3: shape = "U-Querschnitt  "; break;
    case 4: shape = "M-Querschnitt  "; break;
    case 5: shape = "L-Querschnitt  "; break;
    case 6: shape = "Z-Querschnitt  "; break;
    case 7: shape = "R-Querschnitt  "; break;
    case 13: shape = "Q22"; n = 6; break;
    case 8: shape = "Q31"; n = 8; break;
    case 9: shape = "Q23"; n = 8; break;
    case 10: shape = "Q24"; n = 8; break;
    default: break;
    }
    if (out) {
        for (int i = 0; i < 8; ++i)
            out[i] = values && i < n ? values[i] : 0.0f;
        // Code 6 comes with the width of one flange, while Build_Family works with the overall
        // width, in which the web counts once: flange 100 and web 10 give 2 * 100 - 10 = 190.
        if (code == 6 && values)
            out[1] = 2.0f * values[1] - values[2];
    }
    if (name)
        std::strcpy(name, shape ? shape : "");
    return n;
}

// A row outside the store's points is no error: it yields factor 1, both values 0 and
// PROFIL_KEINE_LINIE. Each output pointer may be null.
int Get_Profil_Spannungspunkt(int row, double* factor, double* w1, double* w2)
{
    double f = 1.0, v[2] = {0.0, 0.0};
    int kind = PROFIL_KEINE_LINIE;
    if (row >= 0 && row < ProfilErgebnis.anzahl[2] && row < PROFIL_PUNKTE_MAX) {
        const ProfilSpannungspunkt& p = ProfilErgebnis.punkte[row];
        kind = p.linienArt;
        // A stored factor below 1, including the 0 of a cleared point, is reported as 1.
        if (p.faktor > 1.0)
            f = p.faktor;
        for (int k = 0; k < 2; ++k) {
            const double t = p.verhaeltnis[k];
            // Interpolates linearly between the wall's start and end and scales by 10. With a
            // ratio of 0.25, a start of 1 and an end of 2 the result is 10 * (0.75 + 0.5) = 12.5.
            v[k] = 10.0 * ((1.0 - t) * p.wandAnfang[k] + t * p.wandEnde[k]);
        }
    }
    if (factor)
        *factor = f;
    if (w1)
        *w1 = v[0];
    if (w2)
        *w2 = v[1];
    return kind;
}

namespace {

void Turn(double c, double s, double* y, double* z)
{
    // Both components are copied first because the second result still needs the old y. A quarter
    // turn (c = 0, s = 1) takes (1, 0) to (0, -1).
    const double a = *y, b = *z;
    *y = c * a + s * b;
    *z = -s * a + c * b;
}

// Slots of a force array. The order is that of the arguments of Calc_Profil_Spannungen, whose
// initializer relies on it.
enum { SG_N, SG_VY, SG_VZ, SG_T, SG_MY, SG_MZ, SG_TW, SG_B };

// Only the shear pair and the moment pair depend on the axes; normal force, torsion, warping
// torsion and bimoment keep their values.
void Turn_Forces(double angle, double* f)
{
    const double c = std::cos(angle), s = std::sin(angle);
    Turn(c, s, &f[SG_VY], &f[SG_VZ]);
    Turn(c, s, &f[SG_MY], &f[SG_MZ]);
}

// Forces acting at point a, taken about point b.
void Move_Forces(const double a[2], const double b[2], double* f)
{
    // The lever arm must be given in the same axes as the forces, which is why the transformations
    // below differ in whether they turn or move first. With N = 10 and an arm of (2, 0), MZ falls
    // by 20 and T grows by 2 * VZ.
    const double ry = a[0] - b[0], rz = a[1] - b[1];
    f[SG_T] += ry * f[SG_VZ] - rz * f[SG_VY];
    f[SG_MY] += rz * f[SG_N];
    f[SG_MZ] -= ry * f[SG_N];
}

void Copy_Forces(const double* in, double* out)
{
    for (int i = 0; i < PROFIL_SCHNITTGROESSEN; ++i)
        out[i] = in[i];
}

// The internal forces as the section kind of the store takes them.
void Resolve_Forces(double* f)
{
    const ProfilErgebnisSpeicher& e = ProfilErgebnis;
    // The kind decides which force components the stress coefficients are multiplied by. Kinds 1
    // and 3 use them unchanged, 2 and 4 in the principal axes, 5 to 7 with resultants; another
    // kind, such as the 0 of an empty store, zeroes the forces and so the stresses.
    switch (e.art) {
    case 1:
    case 3: return;
    case 2:
    case 4:
        Turn(e.cosHaupt, e.sinHaupt, &f[SG_VY], &f[SG_VZ]);
        Turn(e.cosHaupt, e.sinHaupt, &f[SG_MY], &f[SG_MZ]);
        // Kind 4 also couples the two moments, provided the control value is noticeable and the
        // divisor is not 0. Both old moments are saved so that the second line does not use the
        // corrected first one: q = 0.2 with moments 10 and 5 gives 9 and 3.
        if (e.art == 4 && std::fabs(e.kontrollwert) > 0.001 && e.korrektur[1] != 0.0) {
            const double q = e.korrektur[0] / e.korrektur[1];
            const double my = f[SG_MY], mz = f[SG_MZ];
            f[SG_MY] = my - q * mz;
            f[SG_MZ] = mz - q * my;
        }
        return;
    case 5:
    case 6:
    case 7:
        // Only the moments need turning here, since the length of the shear pair taken next is the
        // same in either set of axes.
        if (e.art == 6)
            Turn(e.cosHaupt, e.sinHaupt, &f[SG_MY], &f[SG_MZ]);
        // Resultants take the first slot of their pair.
        f[SG_VY] = std::hypot(f[SG_VY], f[SG_VZ]);
        // The second slot must be cleared, or the shear already contained in the resultant would
        // count twice. Shears 3 and 4 become 5 and 0.
        f[SG_VZ] = 0.0;
        f[SG_T] = std::fabs(f[SG_T]);
        if (e.art == 7) {
            f[SG_MY] = std::hypot(f[SG_MY], f[SG_MZ]);
            f[SG_MZ] = 0.0;
        }
        return;
    default:
        for (int i = 0; i < PROFIL_SCHNITTGROESSEN; ++i)
            f[i] = 0.0;
        return;
    }
}

} // namespace

// Evaluates the store's stress points for one set of forces and leaves the extremes with their
// point indices in the store. The section must have been calculated before. The result is 0 even
// without points; the extremes are then 0 too.
int Calc_Profil_Spannungen(double n, double vy, double vz, double t, double my, double mz,
                           double t_omega, double bimoment)
{
    ProfilErgebnisSpeicher& e = ProfilErgebnis;
    e.sigmaMax = e.sigmaMin = e.tauExtrem = e.vergleichMax = 0.0;
    e.sigmaMaxPunkt = e.sigmaMinPunkt = e.tauExtremPunkt = e.vergleichMaxPunkt = 0;
    const int count = e.anzahl[2] < PROFIL_PUNKTE_MAX ? e.anzahl[2] : PROFIL_PUNKTE_MAX;
    if (count <= 0)
        return 0;
    double f[PROFIL_SCHNITTGROESSEN] = {n, vy, vz, t, my, mz, t_omega, bimoment};
    Resolve_Forces(f);
    for (int i = 0; i < count; ++i) {
        const ProfilSpannungspunkt& p = e.punkte[i];
        // Each coefficient is the stress at this point per unit of one force, so the contributions
        // simply add up. The torsion share uses the magnitude of T, which makes its sign
        // irrelevant.
        const double sigma = p.sigma[0] * f[SG_N] + p.sigma[1] * f[SG_MY] + p.sigma[2] * f[SG_MZ] +
                             p.sigma[3] * f[SG_B];
        const double tau = p.tau[0] * f[SG_VY] + p.tau[1] * f[SG_VZ] +
                           p.tau[2] * std::fabs(f[SG_T]) + p.tau[3] * f[SG_TW];
        // Equivalent stress after von Mises; sigma = 1 and tau = 1 give 2.
        const double v = std::sqrt(sigma * sigma + 3.0 * tau * tau);
        // The first point seeds every extreme, because starting from 0 would be wrong when all
        // stresses share a sign: for -5 and -2 the maximum is -2, not 0. Strict comparison keeps
        // the first of several equal points.
        if (i == 0 || sigma > e.sigmaMax) {
            e.sigmaMax = sigma;
            e.sigmaMaxPunkt = i;
        }
        if (i == 0 || sigma < e.sigmaMin) {
            e.sigmaMin = sigma;
            e.sigmaMinPunkt = i;
        }
        // Compared by magnitude but stored with its sign, so -8 wins over 5 and is kept as -8.
        if (i == 0 || std::fabs(tau) > std::fabs(e.tauExtrem)) {
            e.tauExtrem = tau;
            e.tauExtremPunkt = i;
        }
        if (i == 0 || v > e.vergleichMax) {
            e.vergleichMax = v;
            e.vergleichMaxPunkt = i;
        }
    }
    return 0;
}

// Passes 0 for the warping torsion moment, while the bimoment still contributes to the normal
// stress.
int Calc_Profil_Spannungen_Ohne_Woelbtorsion(double n, double vy, double vz, double t, double my,
                                             double mz, double bimoment)
{
    return Calc_Profil_Spannungen(n, vy, vz, t, my, mz, 0.0, bimoment);
}

// Moves the forces from ref to p1 first and turns them afterwards, so both points are given in the
// unturned axes. Working on a copy allows in and out to be the same array.
int Transform_Schnittgroessen(const double ref[2], double angle, const double p1[2],
                              const double*, const double in[PROFIL_SCHNITTGROESSEN],
                              double out[PROFIL_SCHNITTGROESSEN])
{
    double f[PROFIL_SCHNITTGROESSEN];
    Copy_Forces(in, f);
    Move_Forces(ref, p1, f);
    Turn_Forces(angle, f);
    Copy_Forces(f, out);
    return 0;
}

// Exact reverse of Transform_Schnittgroessen: the steps run in opposite order, with the negative
// angle and the two points exchanged. Changing one of the two functions means changing the other.
int Transform_Schnittgroessen_Zurueck(const double ref[2], double angle, const double p1[2],
                                      const double*, const double in[PROFIL_SCHNITTGROESSEN],
                                      double out[PROFIL_SCHNITTGROESSEN])
{
    double f[PROFIL_SCHNITTGROESSEN];
    Copy_Forces(in, f);
    Turn_Forces(-angle, f);
    Move_Forces(p1, ref, f);
    Copy_Forces(f, out);
    return 0;
}

// Here the turn comes first, so p1 and p2 are coordinates in the turned axes, unlike the points of
// the two functions above.
int Transform_Schnittgroessen_Punkte(const double*, double angle, const double p1[2],
                                     const double p2[2], const double in[PROFIL_SCHNITTGROESSEN],
                                     double out[PROFIL_SCHNITTGROESSEN])
{
    double f[PROFIL_SCHNITTGROESSEN];
    Copy_Forces(in, f);
    Turn_Forces(angle, f);
    Move_Forces(p1, p2, f);
    Copy_Forces(f, out);
    return 0;
}

// ---- Section values of a profile ---------------------------------------------------------------

ProfilBibliothekDienste ProfilBibliothek = {nullptr, nullptr, nullptr, nullptr};

namespace {

const double kPi = 3.14159265358979323846;

// Wall model under construction: the thin-walled section and the store's node and line tables.
void Model_Node(int32_t id, double y, double z)
{
    Add_DWQB_Knoten(id, y, z);
    ProfilErgebnisSpeicher& e = ProfilErgebnis;
    // The store's table stops growing at its limit, although the node has already gone to the
    // calculation. The count in anzahl[0] follows the table, not the calculation.
    if (e.knotenAnzahl < PROFIL_KNOTEN_MAX) e.knoten[e.knotenAnzahl++] = {id, y, z};
    e.anzahl[0] = e.knotenAnzahl;
}

void Store_Line(int32_t id, int32_t start, int32_t end, double t)
{
    ProfilErgebnisSpeicher& e = ProfilErgebnis;
    if (e.linienAnzahl < PROFIL_LINIEN_MAX) e.linien[e.linienAnzahl++] = {id, start, end, t};
    e.anzahl[1] = e.linienAnzahl;
}

// The store's side of a wall line: its table row and a stress point at each of its ends.
void Store_Line_Points(int32_t id, int32_t start, int32_t end, double t1, double t2)
{
    Store_Line(id, start, end, (t1 + t2) / 2);
    ProfilErgebnisSpeicher& e = ProfilErgebnis;
    // Ratio 0 marks the point at the wall's start and ratio 1 the one at its end, so
    // Get_Profil_Spannungspunkt returns ten times t1 for the first and ten times t2 for the
    // second. The table row of the line gets the mean thickness instead.
    for (int k = 0; k < 2 && e.anzahl[2] < PROFIL_PUNKTE_MAX; ++k) {
        ProfilSpannungspunkt& p = e.punkte[e.anzahl[2]++];
        p = ProfilSpannungspunkt{};
        p.linienArt = 0;
        p.faktor = 1.0;
        p.verhaeltnis[0] = p.verhaeltnis[1] = k;
        p.wandAnfang[0] = p.wandAnfang[1] = t1;
        p.wandEnde[0] = p.wandEnde[1] = t2;
    }
}

// A line of constant thickness with a stress point at each of its ends.
void Model_Line(int32_t id, int32_t start, int32_t end, double t)
{
    Add_DWQB_Linie_Dicke(id, start, end, t);
    Store_Line_Points(id, start, end, t, t);
}

// The wall-centre-line model of a rolled profile as the profile library hands it over: the nodes
// that carry lines and the lines, numbered from 1.
void Model_Profil_Knoten(int32_t index, double y, double z, int32_t linien)
{
    // Nodes without lines are left out, but the numbers of the others are not closed up. They stay
    // index + 1, which is how Model_Profil_Linie refers to them.
    if (linien != 0) Model_Node(index + 1, y, z);
}

void Model_Profil_Linie(int32_t index, int32_t anfang, int32_t ende,
                        const double werte[DWQB_LINIE_WERTE])
{
    // The library counts from 0 and the model from 1, hence the shift of all three indices. The
    // first two values are the thicknesses at the start and the end of the line.
    Add_DWQB_Linie(index + 1, 0, anfang + 1, ende + 1, werte);
    Store_Line_Points(index + 1, anfang + 1, ende + 1, werte[0], werte[1]);
}

const ProfilWandmodellZiel kProfilModell = {Model_Profil_Knoten, Model_Profil_Linie};

// True when the profile library built the model of the named profile.
bool Model_Profil(const char* name)
{
    // Without the library service this is false, and the caller falls back on the shapes of
    // Build_Family.
    return ProfilBibliothek.wandmodell && ProfilBibliothek.wandmodell(name, &kProfilModell) != 0;
}

struct Knoten2 {
    double y, z;
};
// a and b are node numbers counted from 1, that is, the position in the node array plus 1, because
// Model numbers the nodes that way.
struct Linie3 {
    int32_t a, b;
    double t;
};

void Model(const Knoten2* nodes, int n, const Linie3* lines, int m)
{
    for (int i = 0; i < n; ++i) Model_Node(i + 1, nodes[i].y, nodes[i].z);
    for (int i = 0; i < m; ++i) Model_Line(i + 1, lines[i].a, lines[i].b, lines[i].t);
}

// Box girder with cantilevers: top width B, height h, web spacing at the top bw and at the
// bottom bb, thickness of top slab, webs, bottom slab and cantilevers; a node at mid-height of
// each web.
void Box_Girder(double B, double h, double bw, double bb, const double t[4])
{
    // The web's mid-height node lies halfway between the half widths bw / 2 and bb / 2; a spacing
    // of 4 at the top and 2 at the bottom gives 1.5.
    const double ym = (bw + bb) / 4.0;
    const Knoten2 n[10] = {{-B / 2, 0},  {-bw / 2, 0}, {0, 0},       {bw / 2, 0}, {B / 2, 0},
                           {ym, h / 2},  {bb / 2, h},  {0, h},       {-bb / 2, h}, {-ym, h / 2}};
    const Linie3 l[10] = {{1, 2, t[3]}, {2, 3, t[0]}, {3, 4, t[0]}, {4, 5, t[3]}, {4, 6, t[1]},
                          {6, 7, t[1]}, {7, 8, t[2]}, {8, 9, t[2]}, {9, 10, t[1]}, {10, 2, t[1]}};
    Model(n, 10, l, 10);
}

// The wall model of a family from its dimensions; false for a family that is not built.
bool Build_Family(int32_t family, const float* v)
{
    if (!v) return false;
    // These names fit families 1 to 6. The ring uses only h and tw, as diameter and thickness, and
    // the later families read the values anew with their own meaning.
    const double h = v[0], b = v[1], tw = v[2], tf = v[3];
    switch (family) {
    case 1: {  // I: flanges split at the web
        // Distance from mid-height to a flange centre: height 300 and flange 20 give 140.
        const double z = (h - tf) / 2;
        const Knoten2 n[6] = {{-b / 2, -z}, {0, -z}, {b / 2, -z}, {-b / 2, z}, {0, z}, {b / 2, z}};
        const Linie3 l[5] = {{1, 2, tf}, {2, 3, tf}, {4, 5, tf}, {5, 6, tf}, {2, 5, tw}};
        Model(n, 6, l, 5);
        return true;
    }
    case 2: {  // T
        // The web runs from the centre of the flange to the free lower edge, so only half a flange
        // thickness is taken off: height 100 and flange 10 give 95.
        const Knoten2 n[4] = {{-b / 2, 0}, {0, 0}, {b / 2, 0}, {0, h - tf / 2}};
        const Linie3 l[3] = {{1, 2, tf}, {2, 3, tf}, {2, 4, tw}};
        Model(n, 4, l, 3);
        return true;
    }
    case 3: {  // channel, web on the left
        // The flanges start at the web's centre line and end at their free edge, hence only half
        // the web is subtracted from the width, whereas the height loses half a flange at both
        // ends.
        const double w = b - tw / 2, d = h - tf;
        const Knoten2 n[4] = {{w, 0}, {0, 0}, {0, d}, {w, d}};
        const Linie3 l[3] = {{1, 2, tf}, {2, 3, tw}, {3, 4, tf}};
        Model(n, 4, l, 3);
        return true;
    }
    case 4: {  // rectangular hollow: side walls tw, top and bottom tf
        // Both directions lose a full thickness, half at either side. The fourth line returns to
        // node 1 and closes the cell.
        const double w = b - tw, d = h - tf;
        const Knoten2 n[4] = {{0, 0}, {w, 0}, {w, d}, {0, d}};
        const Linie3 l[4] = {{1, 2, tf}, {2, 3, tw}, {3, 4, tf}, {4, 1, tw}};
        Model(n, 4, l, 4);
        return true;
    }
    case 5: {  // angle: vertical leg tw, horizontal leg tf
        const Knoten2 n[3] = {{0, -(h - tf / 2)}, {0, 0}, {b - tw / 2, 0}};
        const Linie3 l[2] = {{1, 2, tw}, {2, 3, tf}};
        Model(n, 3, l, 2);
        return true;
    }
    case 6: {  // Z: overall width b
        const double w = (b - tw) / 2, d = h - tf;
        const Knoten2 n[4] = {{-w, 0}, {0, 0}, {0, d}, {w, d}};
        const Linie3 l[3] = {{1, 2, tf}, {2, 3, tw}, {3, 4, tf}};
        Model(n, 4, l, 3);
        return true;
    }
    case 7: {  // circular ring: diameter, -, thickness
        // The ring becomes a regular polygon of 16 lines whose corners lie on the middle of the
        // wall; diameter 200 and thickness 10 give a radius of 95.
        const double r = (h - tw) / 2;
        Knoten2 n[16];
        Linie3 l[16];
        for (int k = 0; k < 16; ++k) {
            n[k] = {r * std::cos(k * kPi / 8), r * std::sin(k * kPi / 8)};
            // The modulo closes the ring: for k = 15 the line runs from node 16 back to node 1.
            l[k] = {k + 1, (k + 1) % 16 + 1, tw};
        }
        Model(n, 16, l, 16);
        return true;
    }
    case 8:    // single-cell box girder with inclined webs
    case 10: { // the same with vertical webs
        const double t[4] = {v[4], v[5], v[6], v[7]};
        // Family 10 uses the top spacing for the bottom as well, which makes the webs vertical;
        // its v[3] is not read.
        Box_Girder(v[0], v[1], v[2], family == 8 ? v[3] : v[2], t);
        return true;
    }
    case 9: {  // double-T girder with cantilevers and web feet: B, h, bw, foot width, t x 4
        const double B = v[0], d = v[1], bw = v[2], bf = v[3];
        // Each foot is centred under its web and split there. With bw = 4 and a foot width of 1
        // the left foot reaches from -2.5 to -1.5.
        const Knoten2 n[11] = {{-B / 2, 0},       {-bw / 2, 0},      {0, 0},
                               {bw / 2, 0},       {B / 2, 0},        {-bw / 2, d},
                               {bw / 2, d},       {-(bw + bf) / 2, d}, {-(bw - bf) / 2, d},
                               {(bw - bf) / 2, d}, {(bw + bf) / 2, d}};
        const Linie3 l[10] = {{1, 2, v[7]}, {2, 3, v[4]}, {3, 4, v[4]}, {4, 5, v[7]},
                              {2, 6, v[5]}, {4, 7, v[5]}, {6, 8, v[6]}, {6, 9, v[6]},
                              {7, 10, v[6]}, {7, 11, v[6]}};
        Model(n, 11, l, 10);
        return true;
    }
    case 13: {  // I with unequal flanges: h, top and bottom flange thickness, web, two widths
        const double to = v[1], tu = v[2], bo = v[4], bu = v[5];
        // Each flange has its own thickness, so the two centres are not symmetric: height 300 with
        // flanges of 20 and 10 gives -140 and 145.
        const double zo = -(h - to) / 2, zu = (h - tu) / 2;
        const Knoten2 n[6] = {{-bo / 2, zo}, {0, zo}, {bo / 2, zo},
                              {-bu / 2, zu}, {0, zu}, {bu / 2, zu}};
        const Linie3 l[5] = {{1, 2, to}, {2, 3, to}, {4, 5, tu}, {5, 6, tu}, {2, 5, v[3]}};
        Model(n, 6, l, 5);
        return true;
    }
    default: return false;
    }
}

// The name without its leading blanks and sign.
const char* Lookup_Name(const char* name)
{
    while (*name == ' ') ++name;
    // Only one sign is removed, and blanks after it remain. The sign asks for a turned section and
    // is evaluated separately by the caller.
    return *name == '-' ? name + 1 : name;
}

// The family number of a profile name; 0 without the profile library.
int32_t Profil_Typ(const char* name)
{
    return ProfilBibliothek.typ ? ProfilBibliothek.typ(name) : 0;
}

// The section data of a rolled profile; without the profile library the name is unknown.
void Profil_Daten(const char* name, float* values, char* code)
{
    if (ProfilBibliothek.daten)
        ProfilBibliothek.daten(name, values, code);
    else
        std::strcpy(code, "ERR");
}

void Message(FILE* messages, const char* text)
{
    if (messages) crt_fprintf(messages, " %s\n", text);
}

// Reads a line, keeping at most limit characters (the rest of a longer line is dropped) and
// without its line end. false at the end of the stream.
bool Read_Line(FILE* fp, char* buf, int limit)
{
    // buf needs limit + 1 bytes for the terminator. The excess of a long line is still consumed,
    // so the next call starts on the next line; an empty line counts as read.
    int n = 0, c;
    bool any = false;
    while ((c = std::fgetc(fp)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (n < limit) buf[n++] = static_cast<char>(c);
    }
    if (n > 0 && buf[n - 1] == '\r') --n;
    buf[n] = '\0';
    return any;
}

enum { LINE_MAX = 100, EXT_LINE_MAX = 200 };

// Contents of one block before they go to the model, so that a block that fails halfway has added
// no node or line.
struct Block {
    int32_t art, flag;
    int32_t nKnoten, nLinien;
    ProfilKnoten knoten[PROFIL_KNOTEN_MAX];
    ProfilLinie linien[PROFIL_LINIEN_MAX];
    int32_t linienArt[PROFIL_LINIEN_MAX];
    double werte[PROFIL_LINIEN_MAX][DWQB_LINIE_WERTE];
    char titel[PROFIL_TITEL_MAX + 1];
};

bool Has_Node(const Block& b, int32_t id)
{
    for (int i = 0; i < b.nKnoten; ++i)
        if (b.knoten[i].id == id) return true;
    return false;
}

// The block of the profile in a 7J-TIRL section file. false for a missing, malformed or short
// block.
bool Read_Block(FILE* fp, const char* name, FILE* messages, Block* b)
{
    char line[EXT_LINE_MAX + 1];
    if (!fp || !Seek_Keyword_Line(fp, name, 1)) return false;
    if (!Read_Line(fp, line, LINE_MAX)) return false;
    // The flag is optional and defaults to 0. The %i format also accepts hexadecimal and octal
    // notation, so 0x10 is read as 16 and 010 as 8.
    int n = std::sscanf(line, " %i %i", &b->art, &b->flag);
    if (n < 1) return false;
    if (n == 1) b->flag = 0;

    if (!Read_Line(fp, line, LINE_MAX)) return false;
    const char* open = std::strchr(line, '\'');
    if (!open) return false;
    const char* close = std::strchr(open + 1, '\'');
    // Without a closing quote the title runs to the end of the line; a title that is too long is
    // cut, not rejected.
    size_t len = close ? static_cast<size_t>(close - open - 1) : std::strlen(open + 1);
    if (len > PROFIL_TITEL_MAX) len = PROFIL_TITEL_MAX;
    std::memcpy(b->titel, open + 1, len);
    b->titel[len] = '\0';

    if (!Read_Line(fp, line, LINE_MAX) || std::sscanf(line, " %d", &b->nKnoten) != 1 ||
        b->nKnoten < 0)
        return false;
    // The count must be checked before the loop, which writes into arrays of fixed size.
    if (b->nKnoten > PROFIL_KNOTEN_MAX) {
        Message(messages, "Es sind zuviele Knoten im 7J-TIRL-Profil vorhanden.");
        return false;
    }
    for (int i = 0; i < b->nKnoten; ++i) {
        float y, z;
        if (!Read_Line(fp, line, LINE_MAX) ||
            std::sscanf(line, " %d%f%f", &b->knoten[i].id, &y, &z) != 3)
            return false;
        b->knoten[i].y = y;
        b->knoten[i].z = z;
    }

    if (!Read_Line(fp, line, LINE_MAX) || std::sscanf(line, " %d", &b->nLinien) != 1 ||
        b->nLinien < 0)
        return false;
    if (b->nLinien > PROFIL_LINIEN_MAX) {
        Message(messages, "Es sind zuviele Kanten im 7J-TIRL-Profil vorhanden.");
        return false;
    }
    for (int i = 0; i < b->nLinien; ++i) {
        ProfilLinie& l = b->linien[i];
        float t;
        if (!Read_Line(fp, line, LINE_MAX) ||
            std::sscanf(line, " %d%d%d%f", &l.id, &l.anfang, &l.ende, &t) != 4)
            return false;
        // A line may only refer to nodes of this block, which is why the nodes have to be read
        // first.
        if (!Has_Node(*b, l.anfang) || !Has_Node(*b, l.ende)) return false;
        l.dicke = t;
        b->linienArt[i] = 0;
        for (double& w : b->werte[i]) w = 0.0;
        // A constant thickness is entered for both ends; an extension row, where there is one,
        // replaces the whole set of values.
        b->werte[i][0] = b->werte[i][1] = t;
    }

    // The extension is read only if the block announces it and the cross-section program is
    // reported present. Its rows carry no line number: the i-th row belongs to the i-th line.
    if (b->flag >= 1 && ProfilBibliothek.querschnittsprogramm &&
        ProfilBibliothek.querschnittsprogramm()) {
        int count;
        if (!Read_Line(fp, line, LINE_MAX) || std::sscanf(line, " %d", &count) != 1)
            return false;
        if (count > b->nLinien) count = b->nLinien;
        for (int i = 0; i < count; ++i) {
            int32_t k[4];
            double w[DWQB_LINIE_WERTE];
            if (!Read_Line(fp, line, EXT_LINE_MAX) ||
                std::sscanf(line, " %d %d %d %d%lf%lf%lf%lf%lf%lf%lf%lf%lf", &k[0], &k[1], &k[2],
                            &k[3], &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6], &w[7],
                            &w[8]) != 13)
                return false;
            b->linienArt[i] = k[0];
            std::memcpy(b->werte[i], w, sizeof w);
        }
        int bits;
        // Only the bit field is required; values missing at the end of the row stay 0.
        double extra[8] = {};
        if (!Read_Line(fp, line, EXT_LINE_MAX) ||
            std::sscanf(line, " %d%lf%lf%lf%lf%lf%lf%lf%lf", &bits, &extra[0], &extra[1],
                        &extra[2], &extra[3], &extra[4], &extra[5], &extra[6], &extra[7]) < 1)
            return false;
        ProfilErgebnisSpeicher& e = ProfilErgebnis;
        // The bits tell which values count. For example 0x24 takes the control value and the four
        // shear centre values but leaves the torsion value alone. They go straight into the store,
        // so the caller has to reset it before reading the block, not after.
        if (bits & 0x4) e.kontrollwert = extra[0];
        if (bits & 0x8) e.torsion = extra[1];
        if (bits & 0x20)
            for (int i = 0; i < 4; ++i) e.schubmittelpunkt[i] = extra[2 + i];
    }
    return true;
}

// Values given directly: area, moment of inertia and the two section moduli, one stress point
// per modulus.
void Store_Direct(const ProfilParameter& r)
{
    ProfilErgebnisSpeicher& e = ProfilErgebnis;
    e.flaeche = r.werte[0];
    e.traegheit[0] = r.werte[1];
    e.traegheit[1] = r.werte[4];
    e.widerstand[0] = r.werte[2];
    e.widerstand[1] = r.werte[3];
    if (r.bezugGesetzt) {
        e.mitte[0] = r.bezug[0];
        e.mitte[1] = r.bezug[1];
    }
    for (int k = 0; k < 2; ++k) {
        ProfilSpannungspunkt& p = e.punkte[k];
        p = ProfilSpannungspunkt{};
        p.linienArt = PROFIL_KEINE_LINIE;
        p.faktor = 1.0;
        // The coefficients are the reciprocals of area and modulus, with 0 in place of a division
        // by zero. With area 50 and moduli 400 and -400, N = 100 and MY = 800 give 2 + 2 = 4 at
        // the first point and 2 - 2 = 0 at the second.
        p.sigma[0] = e.flaeche != 0.0 ? 1.0 / e.flaeche : 0.0;
        p.sigma[1] = e.widerstand[k] != 0.0 ? 1.0 / e.widerstand[k] : 0.0;
    }
    e.anzahl[2] = 2;
}

void Move_Store_Nodes(const double move[3])
{
    const double c = std::cos(move[2]), s = std::sin(move[2]);
    for (int i = 0; i < ProfilErgebnis.knotenAnzahl; ++i) {
        ProfilKnoten& k = ProfilErgebnis.knoten[i];
        // Shifts first and then turns about the origin. With a move of (1, 0) and a quarter turn
        // the node (1, 0) goes to (2, 0) and ends at (0, 2).
        const double y = k.y + move[0], z = k.z + move[1];
        k.y = y * c - z * s;
        k.z = y * s + z * c;
    }
}

void Replace_By_Formulas(int32_t family, const ProfilParameter& r)
{
    ProfilQuerschnittswerte q;
    if (!r.formelBits || !Calc_Profilform_Querschnittswerte(family, r.werte, r.formelBits, &q))
        return;
    ProfilErgebnisSpeicher& e = ProfilErgebnis;
    // Each group is replaced only if the formulas supplied it, and ersetzt records which ones
    // were: 2 for area, inertia and moduli, 4 for torsion.
    if (q.inhalt & 2) {
        e.flaeche = q.A;
        e.traegheit[0] = q.I_1;
        e.traegheit[1] = q.I_2;
        e.widerstand[0] = q.W_1p;
        e.widerstand[1] = q.W_1n;
        e.widerstand[2] = q.W_2p;
        e.widerstand[3] = q.W_2n;
        e.ersetzt |= 2;
    }
    if (q.inhalt & 4) {
        e.torsion = q.I_T;
        e.ersetzt |= 4;
    }
}

int Early_End(ProfilParameter* request, int status)
{
    Free_DWQB_Parameter(request);
    // Art 0 marks the store as holding no section, so that Resolve_Forces yields zero forces
    // instead of using half-filled values.
    ProfilErgebnis.art = 0;
    return status;
}

} // namespace

// Works on a copy of the request. A negative key means values given directly, 99 a block of the
// section file, and the rest a named profile or a shape with dimensions. Direct values go straight
// to the store; the others become a wall model that is calculated and exported. Store, cache and
// model are shared, so calls must not overlap.
int Calc_Profil_Querschnittswerte(const double* reference, const ProfilParameter* parameter,
                                  const ProfilNameSatz* name, const float* source,
                                  int32_t result_kind, FILE* section, FILE* messages)
{
    static const ProfilParameter kDefault = {};
    ProfilParameter r = kDefault;
    if (!parameter) return Early_End(&r, PROFIL_FEHLER_NAME);
    r.schluessel = parameter->schluessel;
    r.anzahl = parameter->anzahl;
    r.formelBits = parameter->formelBits;
    r.ergebnisArt = result_kind;
    if (name) {
        char trimmed[PROFIL_NAME_MAX + 1];
        Copy_Trimmed_String(name->name, trimmed, sizeof trimmed, 3);
        // The terminator is not copied, as the record starts zeroed. The zero filling matters
        // because names are compared over their full length below.
        std::memcpy(r.name, trimmed, std::strlen(trimmed));
        r.vorzeichen = static_cast<unsigned char>(name->vorzeichen);
    }
    // A reference of three zeros counts as none. The values are a shift in both directions
    // followed by an angle.
    if (reference && (reference[0] != 0.0 || reference[1] != 0.0 || reference[2] != 0.0)) {
        for (int i = 0; i < 3; ++i) r.bezug[i] = reference[i];
        r.bezugGesetzt = 1;
    }
    char lookup[PROFIL_NAME_MAX + 1];
    std::memcpy(lookup, r.name, PROFIL_NAME_MAX);
    // A name of full length leaves no terminator in the record, so the lookup copy has room for
    // one more character.
    lookup[PROFIL_NAME_MAX] = '\0';
    const char* profile = Lookup_Name(lookup);

    int32_t family = 0;
    int32_t kind = r.schluessel;
    if (kind < 0) {
        if (!source) return Early_End(&r, PROFIL_FEHLER_NAME);
        // The factors are the second, fourth and third powers of 100, matching area, inertia and
        // modulus; 0.005 becomes 50. The moduli get fixed signs, positive for the first point and
        // negative for the second.
        r.werte[0] = source[0] * 1e4f;
        r.werte[1] = source[1] * 1e8f;
        r.werte[2] = std::fabs(source[2] * 1e6f);
        r.werte[3] = -std::fabs(source[3] * 1e6f);
    } else if (kind != 99) {
        if (r.anzahl >= 1) {
            family = Profil_Typ(profile);
            char result[80] = "";
            if (family == 11 || family == 12) {
                float data[PROFIL_WERTE_MAX] = {};
                Profil_Daten(profile, data, result);
                r.werte[0] = data[0];
                r.werte[1] = data[1];
                kind = family;
            } else {
                kind = 0;
                const ProfilParameter& c = ProfilCache;
                // Dimensions of the same named profile are taken from the previous request instead
                // of being looked up again. Key 0 is required because only then do the cached
                // values hold profile dimensions.
                if (c.schluessel == 0 && c.anzahl == r.anzahl &&
                    std::memcmp(c.name, r.name, PROFIL_NAME_MAX) == 0) {
                    std::memcpy(r.werte, c.werte, sizeof r.werte);
                } else {
                    Profil_Daten(profile, r.werte, result);
                    if (result[0] == 'E') {
                        Message(messages, "Profil nicht bekannt.");
                        return Early_End(&r, PROFIL_FEHLER_NAME);
                    }
                }
            }
        } else if (kind == 11 || kind == 12) {
            if (!source) return Early_End(&r, PROFIL_FEHLER_NAME);
            r.werte[0] = source[0];
            r.werte[1] = source[1];
        } else {
            char shape[16];
            Map_Profil_Form(kind, r.werte, source, shape);
        }
        if (kind == 11 || kind == 12) {
            double v[17] = {};
            if (Calc_Grundform_Querschnittswerte(kind == 11 ? 1 : 4, r.werte, v, 17) != 0)
                return Early_End(&r, PROFIL_FEHLER_MODELL);
            // The dimensions give way to the results, arranged as Store_Direct expects them: area,
            // first inertia, two moduli, second inertia. Key -1 then sends the request down the
            // path for direct values.
            std::memset(r.werte, 0, sizeof r.werte);
            r.werte[0] = static_cast<float>(v[0]);
            r.werte[1] = static_cast<float>(v[8]);
            r.werte[2] = static_cast<float>(v[2]);
            r.werte[3] = static_cast<float>(v[3]);
            r.werte[4] = static_cast<float>(v[9]);
            kind = -1;
            // Kinds 1 and 2 become 5 and 6, for which Resolve_Forces combines the two shear forces
            // into their resultant.
            if (r.ergebnisArt == 1 || r.ergebnisArt == 2) r.ergebnisArt += 4;
        }
    }
    r.schluessel = kind;

    if (Compare_DWQB_Parameter(&r, &ProfilCache) == 0 && ProfilErgebnis.art != 0)
        return Early_End(&r, 0);
    if (!Copy_DWQB_Parameter(&ProfilCache, &r)) return Early_End(&r, PROFIL_FEHLER_SPEICHER);
    Reset_Profil_Ergebnisse();

    if (kind < 0) {
        Store_Direct(r);
        ProfilErgebnis.art = r.ergebnisArt;
        Free_DWQB_Parameter(&r);
        return 0;
    }

    Init_DWQB();
    int32_t art = r.ergebnisArt;
    if (kind == 99) {
        static Block b;
        // The block is static to keep its large tables off the stack, so it must be cleared on
        // every call.
        b = Block{};
        if (!Read_Block(section, profile, messages, &b)) return Early_End(&r, PROFIL_FEHLER_BLOCK);
        // The kind stated in the file takes the place of the one the caller asked for.
        art = b.art;
        std::memcpy(ProfilErgebnis.titel, b.titel, sizeof b.titel);
        for (int i = 0; i < b.nKnoten; ++i) Model_Node(b.knoten[i].id, b.knoten[i].y, b.knoten[i].z);
        for (int i = 0; i < b.nLinien; ++i) {
            const ProfilLinie& l = b.linien[i];
            Add_DWQB_Linie(l.id, b.linienArt[i], l.anfang, l.ende, b.werte[i]);
            Store_Line(l.id, l.anfang, l.ende, l.dicke);
        }
    } else {
        // A named profile is first built by the library, then from its family and dimensions if
        // the library has no model. A shape without a name comes from its code alone, code 14
        // sharing the shape of code 1.
        bool built = r.anzahl >= 1 && Model_Profil(profile);
        if (!built && r.anzahl >= 1) {
            int32_t known = 0;
            Build_Profil_Wandlinien(r.anzahl, profile, r.werte, &known);
            built = known != 0;
        } else if (!built) {
            built = Build_Family(kind == 14 ? 1 : kind, r.werte);
        }
        if (!built) return Early_End(&r, PROFIL_FEHLER_MODELL);

        double y0, y1, z0, z1;
        Calc_DWQB_Outline_Extents(&y0, &z0, &y1, &z1);
        const bool turned = r.vorzeichen == '-' || lookup[0] == '-';
        // Brings the middle of the outline to the origin: an extent from 0 to 100 gives a shift of
        // -50. A minus sign, from the name record or leading the name, adds a quarter turn.
        const double centre[3] = {-(y0 + y1) / 2, -(z0 + z1) / 2, turned ? kPi / 2 : 0.0};
        Transform_DWQB_Knoten(centre);
        Move_Store_Nodes(centre);
        // Applied after centring, so the reference counts from the middle of the outline.
        // Calculation and store must receive the same moves, or the stored nodes would no longer
        // match the calculated section.
        if (r.bezugGesetzt) {
            Transform_DWQB_Knoten(r.bezug);
            Move_Store_Nodes(r.bezug);
        }
    }

    int status = Run_DWQB_Calculation();
    // Each step runs only if the one before succeeded, and the first status other than 0 is
    // returned.
    if (status == 0) status = Export_DWQB_Querschnittswerte();
    if (status == 0) status = Export_DWQB_Linien_Results();
    if (status != 0) return Early_End(&r, status);
    // Has to follow the export, since the formula values are meant to stand in place of the
    // exported ones.
    if (r.anzahl >= 1 && kind != 99) Replace_By_Formulas(family, r);
    // Set last, so the store counts as filled only after every step has succeeded.
    ProfilErgebnis.art = art;
    Free_DWQB_Parameter(&r);
    return 0;
}

int Calc_Profil_Querschnittswerte_Ohne_Bezug(const ProfilParameter* parameter,
                                             const ProfilNameSatz* name, const float* source,
                                             int32_t result_kind, FILE* section, FILE* messages)
{
    return Calc_Profil_Querschnittswerte(nullptr, parameter, name, source, result_kind, section,
                                         messages);
}

// Adds the walls to the current model and store, so these must be prepared beforehand. The return
// value is 0 in either case; only known tells whether a shape was built. A count of 0, a null name
// or null dimensions give known = 0.
int Build_Profil_Wandlinien(int32_t count, const char* name, const float* dimensions,
                            int32_t* known)
{
    int32_t family = count > 0 && name ? Profil_Typ(Lookup_Name(name)) : 0;
    const bool built = Build_Family(family, dimensions);
    if (known) *known = built ? 1 : 0;
    return 0;
}
