// Shear force and torsion in the ultimate limit state (codes 336-338, 536-538) per web: the web
// widths, the tension reinforcement of a strain state, resistances, stirrups and the torsion box.
#include "bridge/proofs/brnach_schub.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/proof_section/br_zerlegung.h"
#include "bridge/materials/bridge_grades.h"
#include "bridge/proofs/brnach01.h"
#include "bridge/proofs/brnach02.h"
#include "bridge/proofs/brnach_robustheit.h"
#include "bridge/proofs/brnach_zeile.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proofs/brzeilen.h"
#include "bridge/proofs/cal_spannung_ii.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"
#include "dozuriro/model/nchwdata.h"
#include "nachweise/proof_editor/nchw_codes.h"

namespace {

const double kTol = 1e-5;
const double kPi = 3.14159265358979323846;
bool Null(double x) { return std::fabs(x) < kTol; }
double Kubik(double x) { return x > 0.0 ? std::pow(x, 0.3333333) : 0.0; }

double Option(const MaterialTeil2* o, int byte)
{
    double v = 0.0;
    if (o) std::memcpy(&v, o->bytes + byte, sizeof v);
    return v;
}

double Stabflaeche(int code) { return code >= 0 && code < BEWEHRUNG_DURCHMESSER ? Stabflaechen[code] : 0.0; }

int Lagenzahl(const NachweisQuerschnitt& nq) { return nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2]; }

struct Summe {
    double d = 0, d2 = 0, As = 0, Asy = 0, Asz = 0, Ap = 0, Apy = 0, Apz = 0;
    void Stab(int code)
    {
        const double d1 = Stab_Durchmesser(code);
        d += d1, d2 += d1 * d1;
    }
};

// Strain (mm/m) at an outline point (cm) relative to the centroid of the first outline variant.
double Dehnung(const PluvenDehnungszustand* s, const NachweisQuerschnitt& nq, double y, double z)
{
    double eps = 0.0;
    Pluven_Calc_Punktdehnung(s, (y - NW_Ys(nq.werte[0], 1)) * 0.01, (z - NW_Zs(nq.werte[0], 1)) * 0.01, &eps);
    return eps;
}

// The part of a reinforcement line in tension and the end bars whose ends are in tension.
void Add_Bewehrungslage_Zugzone(const PluvenDehnungszustand* s, const NachweisQuerschnitt& nq,
                                const NachweisBewehrungslage& l, int v, Summe* sum)
{
    const double y1 = l.y1[v], z1 = l.z1[v], y2 = l.y2[v], z2 = l.z2[v];
    const double e1 = Dehnung(s, nq, y1, z1), e2 = Dehnung(s, nq, y2, z2);
    double t0 = 0.0, t1 = 0.0;   // tensioned stretch of the line as parameters 0..1
    if (e1 >= 0.0 && e2 >= 0.0) t0 = 0.0, t1 = 1.0;
    else if (e1 >= 0.0) t0 = 0.0, t1 = e1 / (e1 - e2);
    else if (e2 >= 0.0) t0 = e1 / (e1 - e2), t1 = 1.0;
    if (t1 > t0 && l.flaeche[v] > 0.0) {
        const double a = l.flaeche[v] * (t1 - t0), tm = (t0 + t1) / 2.0;
        sum->As += a;
        sum->Asy += a * (y1 + tm * (y2 - y1));
        sum->Asz += a * (z1 + tm * (z2 - z1));
        sum->Stab(l.durchmesser);
    }
    const struct {
        double e, y, z, n;
        int code;
    } enden[2] = {{e1, y1, z1, l.stabAnzahl1[v], l.durchmesserGruppe1}, {e2, y2, z2, l.stabAnzahl2[v], l.durchmesserGruppe2}};
    for (const auto& e : enden) {
        if (e.e < 0.0 || !(e.n > 0.001)) continue;
        const double a = e.n * Stabflaeche(e.code);
        sum->As += a, sum->Asy += a * e.y, sum->Asz += a * e.z;
        sum->Stab(e.code);
    }
}

// The arcs of a ring's bar rings in tension: with the strain eps_c at the centre and its gradient
// g, the tension zone is the part beyond the neutral line at -eps_c / |g| from the centre, that
// is within depth R + eps_c / |g| of the face the gradient points to.
void Add_Kreisring_Zugzone(const PluvenDehnungszustand* s, const NachweisQuerschnitt& nq, int v, Summe* sum)
{
    BewehrungsRing ringe[2];
    const int n = Kreisring_Bewehrungsringe(nq, v, ringe);
    if (n == 0) return;
    const double yc = NW_Ys(nq.werte[0], 1), zc = NW_Zs(nq.werte[0], 1), R = nq.werte[v].hoehe / 2.0;
    const double e = Dehnung(s, nq, yc, zc);
    const double gy = Dehnung(s, nq, yc + 1.0, zc) - e, gz = Dehnung(s, nq, yc, zc + 1.0) - e;
    const double g = std::hypot(gy, gz);
    for (int k = 0; k < n; ++k) {
        const BewehrungsRing& r = ringe[k];
        double anteil = 0.0, tiefe = 0.0;
        if (!(g > 1e-12)) {
            if (e < 0.0) continue;
            anteil = 1.0, tiefe = R;
        } else if (!Ringbogen_in_Tiefe(R, r.radius, R + e / g, &anteil, &tiefe)) {
            continue;
        }
        const double a = anteil * r.flaeche, abstand = R - tiefe;  // centroid from the centre
        sum->As += a;
        sum->Asy += a * (yc + abstand * (g > 1e-12 ? gy / g : 0.0));
        sum->Asz += a * (zc + abstand * (g > 1e-12 ? gz / g : 0.0));
        sum->Stab(nq.lagen[r.lage].durchmesser);
    }
}

// Layers of the tension zone by section type, side and web; null: all layers.
const std::initializer_list<int>* Zugzonenlagen(int typ, int von_unten, int steg)
{
    static const std::initializer_list<int> t0 = {1, 6, 8, 12, 13}, t1 = {6, 7, 8, 12, 13};
    static const std::initializer_list<int> i0 = {1, 5, 13, 16}, i1 = {9, 5, 13, 17};
    // Box girder: web 2 mirrors web 1 (outer edge i <-> 19 - i, inner edge i <-> 55 - i).
    static const std::initializer_list<int> k10 = {18, 24, 25, 13}, k11 = {25, 12, 11};
    static const std::initializer_list<int> k20 = {1, 31, 30, 6}, k21 = {7, 8, 30};
    switch (typ) {
    case QUERSCHNITT_PLATTENBALKEN: return von_unten ? &t1 : &t0;
    case QUERSCHNITT_DOPPELT: return von_unten ? &i1 : &i0;
    case QUERSCHNITT_HOHLKASTEN:
        if (steg == 0) return von_unten ? &k11 : &k10;
        return von_unten ? &k21 : &k20;
    default: return nullptr;
    }
}

// Horizontal distance between the two side lines of a web record at level z.
double Stegbreite_Bei(const double* w, double z)
{
    const double lz[2] = {z, z}, ly[2] = {0.0, 1.0};
    const double ay[2] = {w[STEG_Y + 0], w[STEG_Y + 3]}, az[2] = {w[STEG_Z + 0], w[STEG_Z + 3]};
    const double by[2] = {w[STEG_Y + 1], w[STEG_Y + 2]}, bz[2] = {w[STEG_Z + 1], w[STEG_Z + 2]};
    double ya = 0.0, za = z, yb = 0.0, zb = z;
    if (Intersect_Lines(&ya, &za, ly, lz, ay, az) != 1 || Intersect_Lines(&yb, &zb, ly, lz, by, bz) != 1)
        return std::fabs(w[STEG_Y + 1] - w[STEG_Y + 0]);
    return std::fabs(yb - ya);
}

// cot theta of the strut from the concrete term: 1.75 unless the force exceeds it.
double Cot_Theta_Beton(double V, double V_Rd_c, double sigma_cd, double f_cd)
{
    const double a = std::fabs(V);
    if (Null(V)) return 1.75;
    const double q = V_Rd_c / a;
    if ((q > 0.99999 && q < 1.00001) || a <= V_Rd_c) return 1.75;
    const double c = (1.2 - 1.4 * sigma_cd / f_cd) / (1.0 - q);
    return c < 1.75 ? c : 1.75;
}

// The family's range of cot theta of a strut whose concrete term bounds it by cot_beton
// (Cot_Theta_Beton): DIN FB 102 II-4.3.2.4.4 (3), (4.120), 0.58 up to that bound; EN 1992-1-1
// 6.2.3 (2), (6.7N), with EN 1992-2 6.2.3 (2) the annex's limits for bridges (recommended 1.0 and
// 2.5); under the German annex (DIN EN 1992-1-1/NA (6.7aDE), DIN EN 1992-2/NA 6.2.3 (2): 1.0 and
// 1.75) the concrete term's bound too.
struct CotBereich {
    double min, max;
};
CotBereich Cot_Theta_Bereich(const NadEC2Parameter* nad, double cot_beton)
{
    if (!nad) return {0.58, cot_beton};
    const double hoechstens = nad->Cot_Theta_max_Bruecke;
    return {nad->Cot_Theta_min_Bruecke,
            nad->Basis != 0 && cot_beton < hoechstens ? cot_beton : hoechstens};
}

// cot theta held in the range, the lower limit where the bound lies below it; *gehalten when it
// had to be.
double Im_Bereich(double cot, CotBereich b, bool* gehalten)
{
    const double c = cot > b.max ? b.max : cot;
    const double r = c < b.min ? b.min : c;
    *gehalten = std::fabs(r - cot) > 1e-9;
    return r;
}

// nu_2 = 1.1 - f_ck / 500 <= 1 of the German rules for high-strength concrete (MN/m²): the
// German annex's nu_1 = 0.75 nu_2 and nu = 0.525 nu_2 (DIN EN 1992-1-1/NA, NDP 6.2.3 (3) and
// 6.3.2 (4)), DIN FB 102's f_cd with the high-strength factor gamma_c' = 1 / nu_2 of DIN 1045-1;
// 1 up to C50/60.
double Ny_2(double f_ck) { return 1.0 / Calc_Hochfest_Faktor(1000.0 * f_ck); }

// nu_1 alpha_cw of the web struts (EN 1992-1-1 6.2.3 (3) (6.9)): the annex's nu_1 as a value or
// as the coefficient of (1 - f_ck / 250) (recommended 0.6, (6.6N); German annex 0.75 nu_2) times
// its alpha_cw; DIN FB 102 (4.26) 0.75 (its f_cd carries gamma_c').
double Strebe_Ny_Alpha(const NadEC2Parameter* nad, double f_ck)
{
    if (!nad) return 0.75;
    const double ny = nad->Form_Ny_1_Bruecke != 1 ? nad->Ny_1_Bruecke * (1.0 - f_ck / 250.0)
                      : nad->Basis != 0          ? nad->Ny_1_Bruecke * Ny_2(f_ck)
                                                 : nad->Ny_1_Bruecke;
    return ny * nad->Alpha_cw_Bruecke;
}

// Whether every wall of a box girder's torsion cell (deck, webs, bottom slab) has reinforcement at
// its outer and at its inner face: a layer with area on each face. The layers are the edges of
// the 36-point outline (outer contour 0-20, cell 21-35); web 2 mirrors web 1.
bool Kasten_Beidseitig_Bewehrt(const NachweisQuerschnitt& nq)
{
    static const std::initializer_list<int> kFlaechen[8] = {
        {0, 1, 18, 19}, {21, 22, 33, 34},  // deck: top face over the cell, cell's top
        {7, 8}, {30, 31},                  // right web: outer, inner face
        {11, 12}, {24, 25},                // left web
        {9, 10}, {27, 28},                 // bottom slab: soffit, cell's floor
    };
    if (!nq.lagen || nq.anzLagen[0] < 36) return false;
    for (const auto& flaeche : kFlaechen) {
        bool bewehrt = false;
        for (int k : flaeche) bewehrt = bewehrt || nq.lagen[k].flaeche[0] > 0.0;
        if (!bewehrt) return false;
    }
    return true;
}

// nu of the torsion struts (EN 1992-1-1 6.3.2 (4) (6.30)): the German annex (NDP 6.3.2(4)) 0.525
// nu_2, 0.75 nu_2 for a box girder with reinforcement at both faces of its walls, the recommended
// values the annex's nu (as the coefficient of (1 - f_ck / 250) in the function form, 0.6);
// DIN FB 102 alpha_c,red of (4.40) alike, 0.525 or 0.75 (its f_cd carries gamma_c').
double Torsion_Ny(const NadEC2Parameter* nad, bool kasten, double f_ck)
{
    if (!nad) return kasten ? 0.75 : 0.525;
    if (nad->Basis != 0) return (kasten ? 0.75 : 0.525) * Ny_2(f_ck);
    return nad->Form_Ny == 1 ? nad->Ny_T : nad->Ny_T * (1.0 - f_ck / 250.0);
}

// v_min (MN/m²) with wurzel = sqrt(kappa³ f_ck): DIN FB 102 and an annex on the German basis take
// kappa1 / gamma_c wurzel; an annex on the recommended basis its own v_min for bridges, as the
// coefficient of wurzel / gamma_c (function form) or as the value itself (value form).
double V_Rd_ct_min_Spannung(const NadEC2Parameter* nad, double kappa1, double wurzel, double gc)
{
    if (!nad || nad->Basis != 0) return kappa1 / gc * wurzel;
    return nad->Form_Ny_min_Bruecke == 1 ? nad->Ny_min_Bruecke : wurzel / gc * nad->Ny_min_Bruecke;
}

bool Endlich(std::initializer_list<double> werte)
{
    for (double w : werte)
        if (!std::isfinite(w)) return false;
    return true;
}

// A row that cannot be computed: utilisation -1, and so the record's; its results and the
// record's extremes are no numbers (entered by the row), so that no verdict of the record passes
// and no start value is left to be listed.
int Nicht_Endlich(SchubnachweisErgebnis* erg, SchubnachweisZeile& z)
{
    const double keine = std::nan("");
    z.eta[0] = z.eta[1] = -1.0;
    z.V_red = z.T_Rd_max = z.asw_t = z.asl_t = z.interaction = keine;
    for (int i = 0; i < 2; ++i) {
        z.V_Rd_max[i] = z.V_Rd_ct[i] = z.asw_v[i] = z.asw_total[i] = keine;
        erg->min_vrdmax[i] = erg->min_vrdct[i] = erg->max_ved[i] = erg->max_asw_total[i] = keine;
    }
    erg->min_trdmax = erg->max_t = erg->max_asw_v = erg->max_asw_t = erg->max_asl_t = keine;
    erg->max_interaction = keine;
    erg->max_eta = -1.0;
    erg->leer = 0;
    return SCHUB_NICHT_ENDLICH;
}

// The ducts taken from the two walls of a ring (EN 1992-1-1 6.2.3 (6), DIN FB 102 II-4.3.2.2
// (8)): each tendon ring passes through both walls, 0.5 phi grouted, 1.3 phi unbonded.
double Ring_Hullrohrabzug(const Spannstahltabelle& sp)
{
    double abzug = 0.0;
    for (int k = 0; sp.lagen && sp.typen && k < sp.anzahl; ++k) {
        const Spannstahltyp& t = sp.typen[k];
        const int bond = t.flags[5];
        if (!(sp.lagen[k].d7 > 0.0) || !(t.flaeche > 0.0) || (bond != 2 && bond != 3)) continue;
        abzug += 2.0 * t.hullrohrWerte[3] * (bond == 2 ? 0.5 : 1.3);
    }
    return abzug;
}

// The chord of a circle of diameter D at the depth a below its edge, 2 sqrt(a (D - a)).
double Kreissehne(double D, double a)
{
    return a > 0.0 && a < D ? 2.0 * std::sqrt(a * (D - a)) : 0.0;
}

// The width of a ring (Di 0: a solid circle) at the depth a below its edge: the outer chord
// less the void's.
double Ringbreite(double D, double Di, double a)
{
    return Kreissehne(D, a) - Kreissehne(Di, a - (D - Di) / 2.0);
}

// Effective depth of a ring without a tension zone: the centroid of the half of its outermost
// steel circle (radius rho) that the bending would stretch, R + 2 rho / pi below the top; rho is
// the outer reinforcement ring or a tendon ring, R without steel.
double Ring_Nutzhoehe(const InpDatensatz* inp)
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const double R = nq.werte[0].hoehe / 2.0;
    double rho = 0.0;
    if (nq.lagen && Lagenzahl(nq) > 0 && nq.lagen[0].flaeche[0] > 0.0) rho = R - nq.lagen[0].randabstand;
    const Spannstahltabelle& sp = inp->spannstahl;
    for (int k = 0; sp.lagen && sp.typen && k < sp.anzahl; ++k)
        if (sp.lagen[k].d7 * sp.typen[k].flaeche > 0.0) rho = Br_Max(rho, R - Ring_Randabstand(sp.lagen[k]));
    if (!(rho > 0.0) || rho > R) rho = R;
    return R + 2.0 * rho / kPi;
}

}  // namespace

double Stab_Durchmesser(int code)
{
    static const int d[BEWEHRUNG_DURCHMESSER] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28};
    return code >= 0 && code < BEWEHRUNG_DURCHMESSER ? d[code] : 0.0;
}

const char* Schub_Interaktion_Gleichung(int interaktion)
{
    return interaktion == SCHUB_INTERAKTION_NA   ? "Gleichung NA.6.29.1"
           : interaktion == SCHUB_INTERAKTION_EN ? "Gleichung 6.29"
                                                 : "Gleichung 4.47";
}

double Calc_Kappa_Schub(double d)
{
    if (Null(d) || d < 0.0) return 0.0;
    const double k = 1.0 + std::sqrt(20.0 / d);
    return k < 2.0 ? k : 2.0;
}

double Calc_Kappa1_Schub(double d)
{
    const double mm = 10.0 * d;
    if (mm <= 600.0) return 0.0525;
    if (mm >= 800.0) return 0.0375;
    return 0.0375 + (800.0 - mm) * 7.5e-05;
}

int Calc_Stegbreiten(InpDatensatz* inp, int steg, int von_unten, double x, double d, double z,
                     double* b1, double* b2, double* b3)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisWertesatz& w0 = nq.werte[0];
    const double* w = nq.stege.steg[steg == 1 && nq.stege.anzahl > 1 ? 1 : 0];
    const double z_oben = (w[STEG_Z + 0] + w[STEG_Z + 1]) / 2.0, z_unten = (w[STEG_Z + 2] + w[STEG_Z + 3]) / 2.0;
    const double h = w[STEG_HOEHE] > 0.0 ? w[STEG_HOEHE] : z_unten - z_oben;
    const double r_oben = w[STEG_RAND + 0], r_unten = w[STEG_RAND + 2];

    if (w0.typ == QUERSCHNITT_KREISRING) {
        const double D = w0.hoehe, R = D / 2.0, Di = w0.innenDurchmesser, Ri = Di / 2.0;
        // b3: the two walls where they stand upright (2 t), the solid circle's chord at the
        // tension zone's edge (without one at the centroid).
        *b3 = Ri > 0.0 ? 2.0 * (R - Ri) : Kreissehne(D, Null(x) ? R : x);
        // b2: the smallest width between the chords, d - z and d below the compressed edge. The
        // width grows from the centroid (2 t) to the void's edge and falls beyond it: least at an
        // end of the lever arm or at the centroid. Without a lever arm the centroid's.
        const double a1 = d - z, a2 = d;
        if (d > 0.0 && z > 0.0) {
            *b2 = std::min(Ringbreite(D, Di, a1), Ringbreite(D, Di, a2));
            if (a1 < R && R < a2) *b2 = std::min(*b2, D - Di);
        } else {
            *b2 = D - Di;
        }
        *b1 = *b2 - Ring_Hullrohrabzug(inp->spannstahl);
    } else {
        if (von_unten) x = Br_Min(Br_Max(x, r_unten), h - r_oben);
        else x = Br_Min(Br_Max(x, r_oben), h - r_unten);
        if (w0.typ == QUERSCHNITT_RECHTECK) {
            const UmrissRahmen g = Calc_Umriss_Rahmen(nq.umriss[0]);
            *b2 = *b3 = g.y_max - g.y_min;
        } else {
            double oben = std::fabs(w[STEG_Y + 1] - w[STEG_Y + 0]), unten = std::fabs(w[STEG_Y + 2] - w[STEG_Y + 3]);
            if (oben < 5.0 || std::fabs(oben - unten) > kTol) {
                oben = Stegbreite_Bei(w, z_oben + r_oben);
                unten = Stegbreite_Bei(w, z_unten - r_unten);
            }
            *b2 = oben < unten ? oben : unten;
            const double b = Stegbreite_Bei(w, von_unten ? z_unten - x : z_oben + x);
            const double rand = von_unten ? unten : oben;
            *b3 = b < rand ? b : rand;
        }
        // Ducts within the web (of the outline for a rectangle) reduce its width at their level.
        *b1 = *b2;
        const Spannstahltabelle& sp = inp->spannstahl;
        double y_links = w[STEG_Y + 0] < w[STEG_Y + 3] ? w[STEG_Y + 0] : w[STEG_Y + 3];
        double y_rechts = w[STEG_Y + 1] > w[STEG_Y + 2] ? w[STEG_Y + 1] : w[STEG_Y + 2];
        if (w0.typ == QUERSCHNITT_RECHTECK) {
            const UmrissRahmen g = Calc_Umriss_Rahmen(nq.umriss[0]);
            y_links = g.y_min, y_rechts = g.y_max;
        }
        auto abzug = [&](int k) {
            const Spannstahltyp& t = sp.typen[k];
            const int bond = t.flags[5];
            if (!(sp.lagen[k].d7 > 0.0) || !(t.flaeche > 0.0) || (bond != 2 && bond != 3)) return 0.0;
            if (sp.lagen[k].d1 < y_links || sp.lagen[k].d1 > y_rechts) return 0.0;
            return sp.lagen[k].d7 * t.hullrohrWerte[3] * (bond == 2 ? 0.5 : 1.3);
        };
        for (int k = 0; k < sp.anzahl; ++k) {
            const double ak = abzug(k);
            if (ak <= 0.0) continue;
            const double zk = sp.lagen[k].d2;
            double netto = (w0.typ == QUERSCHNITT_RECHTECK ? *b2 : Stegbreite_Bei(w, zk)) - ak;
            for (int j = 0; j < sp.anzahl; ++j) {
                if (j == k) continue;
                const double aj = abzug(j);
                if (aj > 0.0 && std::fabs(sp.lagen[j].d2 - zk) <= sp.typen[j].hullrohrWerte[3] / 2.0) netto -= aj;
            }
            if (netto < *b1) *b1 = netto;
        }
    }
    if (*b1 < 5.0) return 1;
    if (*b3 < 5.0) return 2;
    if (*b2 < 5.0) return 3;
    return 0;
}

int Sum_Zugbewehrung_Dehnungszustand(const PluvenDehnungszustand* zustand, InpDatensatz* inp,
                                     int von_unten, int steg, ZugzoneBewehrung* out)
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const int typ = nq.werte[0].typ;
    const int v = Get_Outline_Index(typ, 1);
    Summe s;
    const Spannstahltabelle& sp = inp->spannstahl;
    if (typ != QUERSCHNITT_HOHLKASTEN)
        for (int k = 0; k < sp.anzahl; ++k) {
            const Spannstahllage& l = sp.lagen[k];
            const double a = l.d7 * sp.typen[k].flaeche;
            if (sp.typen[k].flags[5] != 1 || !(a > 0.0) || Dehnung(zustand, nq, l.d1, l.d2) < 0.0) continue;
            s.Ap += a, s.Apy += a * l.d1, s.Apz += a * l.d2;
        }
    for (int i = 0; i < nq.anzStabgruppen && nq.stabgruppen; ++i) {
        const NachweisStabgruppe& g = nq.stabgruppen[i];
        const double n = g.anzahl[v];
        if (!(n > 0.001) || Dehnung(zustand, nq, g.y, g.z) < 0.0) continue;
        const double a = n * Stabflaeche(g.durchmesser);
        s.As += a, s.Asy += a * g.y, s.Asz += a * g.z;
        s.Stab(g.durchmesser);
    }
    const int n = Lagenzahl(nq);
    const std::initializer_list<int>* lagen = Zugzonenlagen(typ, von_unten, steg);
    Add_Kreisring_Zugzone(zustand, nq, v, &s);
    if (nq.lagen) {
        if (!lagen) {
            for (int i = Erste_Gerade_Lage(nq); i < n; ++i) Add_Bewehrungslage_Zugzone(zustand, nq, nq.lagen[i], v, &s);
        } else {
            for (int i : *lagen)
                if (i < n) Add_Bewehrungslage_Zugzone(zustand, nq, nq.lagen[i], v, &s);
        }
    }
    out->phi = Null(s.d) ? 0.0 : s.d2 / s.d;
    out->A_s = s.As;
    out->y_s = Null(s.As) ? 0.0 : s.Asy / s.As;
    out->z_s = Null(s.As) ? 0.0 : s.Asz / s.As;
    out->A_p = s.Ap;
    out->y_p = Null(s.Ap) ? 0.0 : s.Apy / s.Ap;
    out->z_p = Null(s.Ap) ? 0.0 : s.Apz / s.Ap;
    return 1;
}

int Calc_Nachweis_Querkraft_Torsion(InpDatensatz* inp, const Abschnitt* row,
                                    SchubnachweisErgebnis* erg, const MaterialTeil2* optionen,
                                    double N, double T, double My, double Mz, double Vy,
                                    double Vz, double winkel, double gamma_c, double gamma_ct,
                                    double gamma_s, int theta_fest, int theta_grenze,
                                    int criterion, int minmax, int situation, int element,
                                    int code)
{
    SchubnachweisZeile& z = Append_Ergebnis_Zeile(&erg->rows, &erg->count, row, criterion, minmax, element,
                                                  "Schubbruch 001 %d", "Schubbruch 002 %d",
                                                  "Calc_Nachweis_Querkraft_Torsion");
    if (erg->count == 1) {
        erg->kind = situation;
        erg->min_vrdmax[0] = erg->min_vrdmax[1] = erg->min_trdmax = 1e9;
        erg->min_vrdct[0] = erg->min_vrdct[1] = 1e9;
        erg->max_ved[0] = erg->max_ved[1] = -1e9;
        erg->leer = SCHUB_LEER_ALLE;
        const NadEC2Parameter* annex = Is_Eurocode_Code(code) ? Get_NAD_EC2() : nullptr;
        erg->interaktion = !annex ? SCHUB_INTERAKTION_FB : annex->Basis == 0 ? SCHUB_INTERAKTION_EN : SCHUB_INTERAKTION_NA;
    }
    z.kind = situation;
    if (!Endlich({N, T, My, Mz, Vy, Vz, winkel, gamma_c, gamma_ct, gamma_s})) return Nicht_Endlich(erg, z);

    NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisWertesatz& w0 = nq.werte[0];
    const int typ = w0.typ;
    const bool kasten = typ == QUERSCHNITT_HOHLKASTEN, ring = typ == QUERSCHNITT_KREISRING;
    const bool ec2 = Is_Eurocode_Code(code);
    const NadEC2Parameter* nad = ec2 ? Get_NAD_EC2() : nullptr;

    // Partial factors.
    double gc, gct, gs;
    if (nad) {
        const int i = situation == 2 ? 3 : situation == 3 ? 2 : situation == 4 ? 1 : 0;
        gc = nad->Gamma_c_Bruecke[i];
        gct = nad->Gamma_c_Bruecke[0];
        gs = nad->Gamma_s_Bruecke[i];
    } else {
        gc = Get_Gamma_c(situation);
        gct = 1.8;
        gs = Get_Gamma_s(situation, NachweisGlobaleinstellungen.werte);
    }
    if (gamma_c != 0.0) gc = gamma_c;
    if (gamma_ct != 0.0) gct = gamma_ct;
    if (gamma_s != 0.0) gs = gamma_s;

    double my, mz, vy, vz;
    Drehe_Momente(winkel, My, Mz, &my, &mz);
    Drehe_Momente(winkel, Vy, Vz, &vy, &vz);
    z.N = N, z.T = T, z.My = my, z.Mz = mz, z.Vy = vy, z.Vz = vz;

    const int stege = kasten ? 2 : 1;
    const double anteil[2] = {kasten ? 0.5 : 1.0, kasten ? 0.5 : 0.0};
    const double faktor_min = kasten && inp->spannstahl.anzahl > 0 ? 1.6 : 1.0;
    for (int i = 0; i < 2; ++i) erg->min_asw[i] = nq.mindestBuegel[i] * faktor_min;
    const double alpha = Option(optionen, 28), theta_opt = Option(optionen, 104);
    const double zd = Option(optionen, 112), nom_c = Option(optionen, 124);
    erg->theta_option = theta_opt;
    erg->theta_fest = theta_fest;
    erg->theta_grenze = theta_grenze;
    erg->alpha_deg = alpha * 180.0 / kPi;
    if (Null(T) && Null(vy) && Null(vz)) {
        for (int i = 0; i < stege; ++i) z.asw_v[i] = z.asw_total[i] = erg->min_asw[i];
        return 0;
    }

    // Tension zone and lever arm of the strain state.
    const double h = w0.hoehe;
    const int v = Get_Outline_Index(typ, 1);
    PluvenQuerschnitt*& slot = nq.modelle[3 + v];
    if (!slot) slot = Build_Pluven_Querschnitt_Element(inp, v, 0, BR_MODELL_VERSCHOBEN);
    PluvenIterationsErgebnis e = {};
    bool zustand = false;
    PluvenDruckZugResultanten dz = {};
    if (slot) {
        const PluvenResultanten ziel = {N, my, mz, 0.0};
        const PluvenIterationsVorgabe vorgabe = {0.0001, 100, 0};
        PluvenExtremwerte ext = {};
        if (Pluven_Solve_Dehnungszustand_Alternativ(slot, &ziel, 1.0, &vorgabe, &e, 0) &&
            Pluven_Calc_Extreme_Dehnungen(slot, &e.v, &ext) && Pluven_Calc_Druck_Zug_Resultanten(slot, &e.v, 1.0, &dz)) {
            zustand = true;
            const double emin = ext.beton_min, emax = ext.beton_max;
            z.x = emin <= 0.0 && emax < 0.0 ? 0.0 : emin > 0.0 && emax >= 0.0 ? h
                  : emax > 0.0 && emin < 0.0 ? h * emax / (emax - emin) : 0.0;
            z.z_res = 100.0 * std::hypot(dz.y_z - dz.y_d, dz.z_z - dz.z_d);
        }
    }
    const PluvenDehnungszustand ebene = {e.v.alpha, e.v.eps0, e.v.kappa};

    double d;
    if (ring) {
        d = zustand && z.x > 0.0 ? std::fabs(dz.z_z) * 100.0 + h / 2.0 : Ring_Nutzhoehe(inp);
    } else {
        const double d0 = cal_d_Schub(inp, my >= 0.0, 0), d1 = cal_d_Schub(inp, my >= 0.0, 1);
        d = d0 > 0.0 && (d1 <= 0.0 || d0 < d1) ? d0 : d1 > 0.0 ? d1 : 0.0;
    }
    erg->d = d;
    const double kappa = Calc_Kappa_Schub(d);
    erg->kappa = kappa;
    double hebel = zd * d;
    if (d - 2.0 * nom_c > 0.0 && d - 2.0 * nom_c < hebel) hebel = d - 2.0 * nom_c;
    z.z = hebel;
    const double V = Calc_Querkraft_Reduziert(my, vz, N, 0.01 * hebel, nq.steigungen[0], nq.steigungen[2]);
    z.V_red = std::hypot(vy, V);

    const double A_c = NW_A(w0, 1);
    const double sigma_cd = Null(A_c) ? 0.0 : N / (A_c * 1000.0);
    const double f_ck = 0.001 * nq.material.beton.f_ck;
    // DIN FB 102 divides by gamma_c' = 1 / nu_2 (high-strength concrete), the Eurocode's struts
    // take nu_2 where the German annex has it.
    const double f_cd = 0.85 * f_ck / gc * (nad ? 1.0 : Ny_2(f_ck));
    // V_Rd,ct after EN 1992-1-1 6.2.2 (1) takes the compression up to 0.2 f_cd.
    const double sigma_ct = ec2 && sigma_cd < -0.2 * f_cd ? -0.2 * f_cd : sigma_cd;
    z.sigma_cd = sigma_ct;
    const double f_ctd = 0.001 * Calc_f_ctk005(nq.material.beton.f_ck, 2200.0) / gct;
    const double f_yd = nq.material.stahl.f_yk * 0.001 / gs;
    const double cot_a = Null(std::fabs(alpha - kPi / 2.0)) ? 0.0 : 1.0 / std::tan(alpha);
    const bool senkrecht = std::fabs(alpha * 180.0 / kPi - 90.0) <= 0.00001 || Null(alpha);
    const UmrissRahmen g = Calc_Umriss_Rahmen(nq.umriss[0]);

    double cot_start = Null(theta_opt) ? 1.75 : 1.0 / std::tan(theta_opt * kPi / 180.0);
    for (int i = 0; i < stege; ++i) {
        const double Vi = anteil[i] * z.V_red;
        const int r = Calc_Stegbreiten(inp, i, my >= 0.0, z.x, d, hebel, &z.b_w1[i], &z.b_w2[i], &z.b_w3[i]);
        if (r != 0) return r;
        const bool ohne_zugzone = ring && z.x <= 0.0;
        if (!ohne_zugzone) {
            ZugzoneBewehrung zb = {};
            if (zustand) Sum_Zugbewehrung_Dehnungszustand(&ebene, inp, my >= 0.0, i, &zb);
            double A = zb.A_s + zb.A_p, d_w = 0.0;
            if (Null(A)) {
                double m = 0.0;
                Sum_Bewehrung_beyond_Depth(inp, my >= 0.0 ? 2 : 0, 0, 10.0, &A, &m);
                if (!Null(A)) d_w = (g.z_max - g.z_min) - m / A;
            } else {
                const double zc = (zb.A_s * zb.z_s + zb.A_p * zb.z_p) / A;
                d_w = my >= 0.0 ? zc - g.z_min : g.z_max - zc;
            }
            if (ring) d_w = d;
            double rho = 0.0;
            if (!Null(d_w) && !Null(z.b_w3[i])) rho = Br_Min(0.02, A / (z.b_w3[i] * d_w));
            else d_w = 0.0;
            z.rho_l[i] = rho;
            const double k1 = nad ? nad->K1_Querkraft_Bruecke : 0.12;
            const double c = (nad ? nad->C_Rd_c_Bruecke : 0.15) / gc;
            // k, rho_l and the area b_w d take the one depth of the tension steel.
            const double k_w = Null(d_w) ? kappa : Calc_Kappa_Schub(d_w);
            const double kappa1 = Calc_Kappa1_Schub(d_w);
            const double wurzel = std::sqrt(k_w * k_w * k_w * f_ck);
            const double v_min = V_Rd_ct_min_Spannung(nad, kappa1, wurzel, gc);
            z.d_w[i] = d_w;
            z.v_min[i] = v_min;
            erg->c_rd_c = c;
            erg->k1 = k1;
            if (!Null(rho)) z.V_Rd_ct[i] = (c * k_w * Kubik(100.0 * rho * f_ck) - k1 * sigma_ct) * 0.1 * z.b_w3[i] * d_w;
            z.V_Rd_ct_min[i] = (v_min - 0.12 * sigma_ct) * 0.1 * z.b_w3[i] * d_w;
            if (z.V_Rd_ct_min[i] > z.V_Rd_ct[i]) z.V_Rd_ct[i] = z.V_Rd_ct_min[i];
        } else {
            // A ring without a tension zone is uncracked (EN 1992-1-1 6.2.2 (2) (6.4), DIN FB 102
            // II-4.3.2.3 (5)): the principal tension of tau = V S / (I b) at the centroid,
            // S = 2/3 (R³ - r³), I = pi/4 (R⁴ - r⁴), b the width there (the walls, the solid
            // circle's diameter) less the ducts, stays within f_ctd up to
            // V_Rd,ct = I b / S sqrt(f_ctd² - sigma_cd f_ctd) (compression negative).
            const double R = h / 2.0, r = w0.innenDurchmesser / 2.0;
            const double S = 2.0 / 3.0 * (R * R * R - r * r * r);
            const double I = kPi / 4.0 * (R * R * R * R - r * r * r * r);
            const double q = f_ctd * f_ctd - sigma_cd * f_ctd;
            const double b = z.b_w3[i] - Ring_Hullrohrabzug(inp->spannstahl);
            z.V_Rd_ct[i] = S > 0.0 && q > 0.0 && b > 0.0 ? 0.1 * I * b / S * std::sqrt(q) : 0.0;
        }
        if (z.V_Rd_ct[i] < std::fabs(Vi)) z.flags[i] |= 1;
        if (0.0022222222222222222 * z.b_w2[i] * z.V_red < std::fabs(T)) z.flags[i] |= 2;
        if (!Null(Vi) && !Null(z.b_w2[i]) && z.V_Rd_ct[i] < std::fabs(Vi) + 450.0 * std::fabs(T) / z.b_w2[i])
            z.flags[i] |= 4;

        z.V_Rd_c[i] = Br_Max(0.0, 2.304 * Kubik(f_ck) * (1.0 + 1.2 * sigma_cd / f_cd) * (0.01 * hebel) * z.b_w1[i]);
        const double cot_beton = Cot_Theta_Beton(Vi, z.V_Rd_c[i], sigma_cd, f_cd);
        const CotBereich bereich = Cot_Theta_Bereich(nad, cot_beton);
        bool gehalten = false;
        double cot;
        if (theta_fest && !Null(theta_opt)) {
            // A fixed angle stays within the family's range; where it is held, the row says so.
            cot = Im_Bereich(1.0 / std::tan(theta_opt * kPi / 180.0), bereich, &gehalten);
            if (gehalten) z.gehalten |= 1 << i;
        } else {
            cot = Im_Bereich(Br_Min(cot_beton, cot_start), {bereich.min, 1e9}, &gehalten);
        }
        cot_start = cot;
        erg->tan_theta = 1.0 / cot;
        z.theta_steg_deg[i] = std::atan(1.0 / cot) * 180.0 / kPi;
        const double tan_t = 1.0 / cot, strebe = 10.0 * Strebe_Ny_Alpha(nad, f_ck);
        z.V_Rd_max[i] = senkrecht ? strebe * f_cd * (0.01 * hebel) * z.b_w1[i] / (cot + tan_t)
                                  : strebe * f_cd * (0.01 * hebel) * z.b_w1[i] * (cot + cot_a) / (1.0 + cot * cot);
        if (z.flags[i] != 0 && !Null(f_yd) && !Null(hebel))
            z.asw_v[i] = senkrecht ? 10.0 * std::fabs(Vi) / (cot * f_yd * 0.01 * hebel)
                                   : 10.0 * std::fabs(Vi) / ((cot + cot_a) * std::sin(alpha) * f_yd * 0.01 * hebel);
    }

    // Torsion box: t_eff, A_k, u_k and the wall lengths of the family's wall model.
    TorsionsWandmodell modell;
    Calc_Torsion_Wandmodell(nq, ec2 ? 2 : 1, &modell);
    const double t_eff = modell.t_eff;
    const double* wand = modell.wand;
    for (int j = 0; j < 4; ++j) erg->wall[j] = wand[j];
    erg->t_eff = t_eff;
    erg->A_k = modell.A_k;
    erg->u_k = modell.u_k;
    const double A_k = modell.A_k, u_k = modell.u_k;
    z.max_V_T = z.max_V_wall = -1e31;
    for (int j = 0; j < 4; ++j) z.V_T[j] = Null(A_k) ? 0.0 : std::fabs(T) * 50.0 * wand[j] / A_k;
    z.V_wall[0] = z.V_T[0];
    z.V_wall[2] = z.V_T[2];
    if (kasten) {
        z.V_wall[1] = z.V_T[1] + anteil[1] * z.V_red;
        z.V_wall[3] = z.V_T[3] + anteil[0] * z.V_red;
    } else {
        const double zusatz = Null(z.b_w2[0]) ? z.V_red : z.V_red * t_eff / z.b_w2[0];
        z.V_wall[1] = z.V_T[1] + zusatz;
        z.V_wall[3] = z.V_T[3] + zusatz;
    }
    for (int j = 1; j < 4; ++j) {
        if (Br_Groesser(z.V_T[j], z.max_V_T)) z.max_V_T = z.V_T[j];
        if (Br_Groesser(z.V_wall[j], z.max_V_wall)) z.max_V_wall = z.V_wall[j];
    }
    const double ny_t = Torsion_Ny(nad, kasten && Kasten_Beidseitig_Bewehrt(nq), f_ck);
    z.V_Rd_c_T = Br_Max(0.0, 2.4 * t_eff * (1.0 + 1.2 * sigma_cd / f_cd) * (0.01 * hebel) * Kubik(f_ck));
    const double cot_opt = Null(theta_opt) ? 1.75 : 1.0 / std::tan(theta_opt * kPi / 180.0);
    const double cot_beton_T = Cot_Theta_Beton(z.max_V_wall, z.V_Rd_c_T, sigma_cd, f_cd);
    const CotBereich bereich_T = Cot_Theta_Bereich(nad, cot_beton_T);
    bool gehalten_T = false;
    double cot_T;
    if (theta_fest) {
        cot_T = Im_Bereich(cot_opt, bereich_T, &gehalten_T);
        if (gehalten_T && !Null(T)) z.gehalten |= 4;
    } else {
        cot_T = Im_Bereich(Br_Min(cot_beton_T, cot_opt), {bereich_T.min, 1e9}, &gehalten_T);
    }
    double tan_T = 1.0 / cot_T, theta_T;
    if (theta_grenze && theta_opt > 39.6) {
        z.gehalten &= ~4;
        cot_T = 1.2;
        tan_T = 0.8333333333333334;
        erg->tan_theta = tan_T;
        theta_T = 0.6947382761967033;
    } else {
        theta_T = std::atan(tan_T);
    }
    // T_Rd,max = 2 nu alpha_cw f_cd A_k t_eff sin theta cos theta (EN 1992-1-1 (6.30); DIN FB 102
    // (4.40) with 1 / (cot + tan)), kNm from cm² and cm.
    const double alpha_cw = nad ? nad->Alpha_cw_Bruecke : 1.0;
    if (nad)
        z.T_Rd_max = 0.002 * std::cos(theta_T) * std::sin(theta_T) * f_cd * ny_t * alpha_cw * t_eff * A_k;
    else
        z.T_Rd_max = 0.002 * A_k * f_cd * t_eff * ny_t / (cot_T + tan_T);
    if (!Null(A_k) && !Null(f_yd)) {
        z.asw_t = std::fabs(T) * 50000.0 / (A_k * f_yd * cot_T);
        z.asl_t = (std::fabs(T) * 500.0 / A_k) * u_k / (f_yd * tan_T);
    }
    for (int i = 0; i < stege; ++i) {
        if (z.asw_v[i] < erg->min_asw[i]) z.asw_v[i] = erg->min_asw[i];
        z.asw_total[i] = z.asw_v[i] + 2.0 * z.asw_t / stege;
    }
    // Interaction per web with the force and resistance of its strut check: a box girder and the
    // recommended values V_Ed,i / V_Rd,max,i + |T| / T_Rd,max, other shapes the squares of both;
    // the row takes the larger web's.
    const bool linear = kasten || erg->interaktion == SCHUB_INTERAKTION_EN;
    double inter_steg[2] = {0.0, 0.0}, inter = 0.0;
    for (int i = 0; i < stege; ++i) {
        const double v = Null(z.V_Rd_max[i]) ? 0.0 : std::fabs(anteil[i] * z.V_red / z.V_Rd_max[i]);
        const double t = Null(z.T_Rd_max) ? 0.0 : std::fabs(T / z.T_Rd_max);
        inter_steg[i] = linear ? v + t : v * v + t * t;
        if (i == 0 || !(inter_steg[i] <= inter)) inter = inter_steg[i];
    }
    z.interaction = inter;
    for (int i = 0; i < stege; ++i) {
        double eta = inter_steg[i];
        if (!Null(z.V_Rd_max[i])) eta = Br_Max(eta, std::fabs(anteil[i] * z.V_red / z.V_Rd_max[i]));
        if (!Null(z.T_Rd_max)) eta = Br_Max(eta, std::fabs(T / z.T_Rd_max));
        z.eta[i] = eta;
    }
    z.theta_deg = theta_T * 180.0 / kPi;
    for (int i = 0; i < stege; ++i)
        if (!Endlich({z.eta[i], z.V_Rd_max[i], z.V_Rd_ct[i], z.asw_v[i], z.asw_total[i]})) return Nicht_Endlich(erg, z);
    if (!Endlich({z.V_red, z.T_Rd_max, z.asw_t, z.asl_t, z.interaction})) return Nicht_Endlich(erg, z);

    // Summary over the rows; a row that could not be computed leaves the record at -1.
    erg->max_eta = 0.0;
    bool bestimmbar = true;
    for (int r = 0; r < erg->count; ++r) {
        const SchubnachweisZeile& q = erg->rows[r];
        if (q.eta[0] < 0.0) bestimmbar = false;
        for (int i = 0; i < stege; ++i) {
            if (!Null(q.V_Rd_max[i])) {
                erg->leer &= ~(SCHUB_LEER_VRDMAX << i);
                if (Br_Kleiner(q.V_Rd_max[i], erg->min_vrdmax[i])) erg->min_vrdmax[i] = q.V_Rd_max[i];
            }
            if (Br_Kleiner(q.V_Rd_ct[i], erg->min_vrdct[i])) erg->min_vrdct[i] = q.V_Rd_ct[i];
            erg->leer &= ~(SCHUB_LEER_VED << i);
            if (Br_Groesser(anteil[i] * q.V_red, erg->max_ved[i])) erg->max_ved[i] = anteil[i] * q.V_red;
            if (Br_Groesser(q.eta[i], erg->max_eta)) erg->max_eta = q.eta[i], erg->governing = r;
            if (Br_Groesser(q.asw_v[i], erg->max_asw_v)) erg->max_asw_v = q.asw_v[i];
            if (Br_Groesser(q.asw_total[i], erg->max_asw_total[i])) erg->max_asw_total[i] = q.asw_total[i];
        }
        if (!Null(q.T_Rd_max)) {
            erg->leer &= ~SCHUB_LEER_TRDMAX;
            if (Br_Kleiner(q.T_Rd_max, erg->min_trdmax)) erg->min_trdmax = q.T_Rd_max;
        }
        erg->leer &= ~SCHUB_LEER_T;
        if (Br_Groesser(std::fabs(q.T), erg->max_t)) erg->max_t = std::fabs(q.T);
        if (Br_Groesser(q.asw_t, erg->max_asw_t)) erg->max_asw_t = q.asw_t;
        if (Br_Groesser(q.asl_t, erg->max_asl_t)) erg->max_asl_t = q.asl_t;
        if (Br_Groesser(q.interaction, erg->max_interaction)) erg->max_interaction = q.interaction;
    }
    if (!bestimmbar) erg->max_eta = -1.0;
    return 0;
}
