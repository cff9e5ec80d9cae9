// Minimum reinforcement for crack control (codes 351-355, 551) per place of the section, and the
// reinforcement and bonded tendons of one place within a depth that the crack proofs share.
#include "bridge/proofs/brnach_mindestbewehrung.h"

#include <cmath>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/proof_section/br_teilflaeche.h"
#include "bridge/materials/bridge_grades.h"
#include "bridge/proofs/brnach_ermuedung.h"
#include "bridge/proofs/brnach_robustheit.h"
#include "bridge/proofs/brnach_schub.h"
#include "bridge/proofs/brnach_zeile.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proof_section/inpdaten.h"
#include "itools/tool_strings.h"
#include "nad/nad_registry.h"
#include "record/laufzustand.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const double kTol = 1e-5;

bool Null(double v) { return std::fabs(v) < kTol; }

enum { kTypen = 5 };
const int kOrte[kTypen] = {2, 4, 6, 8, 2};
const char* const kNamen[kTypen][BR_ORTE_MAX] = {
    {"Oben             ", "Unten            "},
    {"Steg         oben", "Steg        unten", "Gurt links   oben", "Gurt rechts  oben"},
    {"Steg         oben", "Steg        unten", "Gurt links   oben", "Gurt rechts  oben",
     "Gurt links  unten", "Gurt rechts unten"},
    {"Kragarm links    ", "Platte links oben", "Platte li. unten ", "Platte re. oben  ",
     "Kragarm rechts   ", "Platte re. unten ", "Steg links       ", "Steg rechts      "},
    {"Umfang           ", "Umfang           "}};

// How the layers of a place count: from the place's edge, from the opposite face, or whole.
enum { VON_RAND = 0, GEGENSEITE = 1, GANZ = 2 };
struct Lagenliste {
    int art;
    int lagen[5];  // -1 ends the list
};
// The web places take the web's side layers (T-beam 6 and 8, I-section 5 and 13) with the layers
// of its face; a flange place its own edges only.
const Lagenliste kPlattenbalken[4] = {
    {VON_RAND, {1, 12, 6, 8, -1}}, {GEGENSEITE, {7, 13, 6, 8, -1}},
    {VON_RAND, {0, 9, 10, 11, -1}}, {VON_RAND, {2, 3, 4, 5, -1}}};
const Lagenliste kDoppelT[6] = {
    {VON_RAND, {1, 16, 5, 13, -1}}, {GEGENSEITE, {9, 17, 5, 13, -1}},
    {VON_RAND, {0, 14, 15, -1}},     {VON_RAND, {2, 3, 4, -1}},
    {GEGENSEITE, {10, 11, 12, -1}},  {GEGENSEITE, {6, 7, 8, -1}}};
// Box girder: the right places mirror the left ones (outer edge i <-> 19 - i, inner i <-> 55 - i).
const Lagenliste kHohlkasten[8] = {
    {VON_RAND, {13, 14, 15, 16, 17}}, {VON_RAND, {18, 19, 21, 22, -1}},
    {GEGENSEITE, {27, 10, 11, -1}},   {VON_RAND, {0, 1, 34, 33, -1}},
    {VON_RAND, {2, 3, 4, 5, 6}},      {GEGENSEITE, {8, 9, 28, -1}},
    {GANZ, {26, 25, 24, 12, -1}},     {GANZ, {7, 29, 30, 31, -1}}};

int Lagenzahl(const NachweisQuerschnitt& nq) { return nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2]; }

// Sums over the layers and tendons within a depth.
struct Summen {
    double A = 0.0, M = 0.0, phi = 0.0, phi2 = 0.0;
    double Ap = 0.0, Mp = 0.0, xi1 = 0.0, xi = 0.0;
};

// Depths of the top and the bottom face in the coordinates of layer value set v.
struct Rahmen {
    double oben, unten;
};
Rahmen Tiefenrahmen(const NachweisQuerschnitt& nq, int v)
{
    const NachweisWertesatz& w = nq.werte[v];
    if (w.typ == QUERSCHNITT_KREISRING || nq.umriss[v].anzahl < 3) return {0.0, w.hoehe};
    const UmrissRahmen r = Calc_Umriss_Rahmen(nq.umriss[v]);
    return {r.z_min, r.z_max};
}

// The part of a layer within depth x (a layer partly inside with the share of its length).
void Add_Lage_Tiefe(const NachweisBewehrungslage& l, int v, Rahmen r, double x, int art, Summen* s)
{
    const double a = l.flaeche[v];
    if (!(a > 0.001)) return;
    const double t1 = art == GEGENSEITE ? r.unten - l.z1[v] : l.z1[v] - r.oben;
    const double t2 = art == GEGENSEITE ? r.unten - l.z2[v] : l.z2[v] - r.oben;
    double teil = 1.0, mitte = (t1 + t2) / 2.0;
    if (art != GANZ && !Anteil_in_Tiefe(t1, t2, x, &teil, &mitte)) return;
    s->A += teil * a;
    s->M += teil * a * mitte;
    const double phi = Stab_Durchmesser(l.durchmesser);
    s->phi += phi;
    s->phi2 += phi * phi;
}

// The bar rings of a ring section within depth x.
void Add_Kreisring_Bewehrung(const NachweisQuerschnitt& nq, int v, double x, Summen* s)
{
    BewehrungsRing ringe[2];
    const int n = Kreisring_Bewehrungsringe(nq, v, ringe);
    for (int k = 0; k < n; ++k) {
        double anteil = 0.0, tiefe = 0.0;
        if (!Ringbogen_in_Tiefe(nq.werte[v].hoehe / 2.0, ringe[k].radius, x, &anteil, &tiefe)) continue;
        s->A += anteil * ringe[k].flaeche;
        s->M += anteil * ringe[k].flaeche * tiefe;
        const double phi = Stab_Durchmesser(nq.lagen[ringe[k].lage].durchmesser);
        s->phi += phi;
        s->phi2 += phi * phi;
    }
}

// A bonded tendon area at a depth with its bond terms (phi_p in place of phi_s without bars).
void Add_Spannglied(double A, double tiefe, double xi, double phi_p, double phi_s, Summen* s)
{
    s->Ap += A;
    s->Mp += A * tiefe;
    if (!(phi_p > kTol)) return;
    const double f = xi * (phi_s > kTol ? phi_s : phi_p) / phi_p;
    s->xi1 += std::sqrt(f) * A;
    s->xi += f * A;
}

// Bonded tendons within depth x of the top (ort 0) or bottom face; a ring of applications 53
// and 67 takes every tendon layer as its ring, as the section values do.
void Add_Spannglieder(const InpDatensatz* inp, int ort, int v, Rahmen r, double x, double phi_s,
                      double e_s, int modus, Summen* s)
{
    const Spannstahltabelle& sp = inp->spannstahl;
    if (!sp.lagen || !sp.typen) return;
    const NachweisWertesatz& w = inp->querschnitt.werte[v];
    const int app = w.typ == QUERSCHNITT_KREISRING ? Get_Lauf_Anwendungsnummer() : 0;
    const bool ringe = app == 53 || app == 67;
    for (int k = 0; k < sp.anzahl && k < sp.allokiert; ++k) {
        const Spannstahltyp& t = sp.typen[k];
        const Spannstahllage& l = sp.lagen[k];
        const int verbund = t.flags[5];
        if ((verbund != 1 && verbund != 2) || !(l.d7 > 0.0) || !(t.flaeche > 0.0)) continue;
        const double A = l.d7 * t.flaeche;
        const double xi = Verbundbeiwert(verbund, t.flags[6]);
        const double phi_p = Spannglied_Durchmesser(t);
        if (ringe) {
            double anteil = 0.0, tiefe = 0.0;
            if (Ringbogen_in_Tiefe(w.hoehe / 2.0, w.hoehe / 2.0 - Ring_Randabstand(l), x, &anteil, &tiefe))
                Add_Spannglied(anteil * A, tiefe, xi, phi_p, phi_s, s);
            continue;
        }
        const double abstand = ort == 0 ? l.d2 - r.oben : r.unten - l.d2;
        if (!(abstand < x)) continue;
        if (modus == 1 && std::fabs(abstand - e_s) > 30.0) continue;
        Add_Spannglied(A, abstand, xi, phi_p, phi_s, s);
    }
}

double Quotient(double a, double b) { return Null(b) ? 0.0 : a / b; }

// Linear stress between f_ct,eff at the edge and sigma_N at the centroid, `weg` from the edge of
// a face at `abstand` from the centroid.
double Randlinear(double f, double sigma_N, double abstand, double weg)
{
    return Null(abstand) ? f : f + (sigma_N - f) / abstand * weg;
}

// k_c of a flange (EN 1992-1-1 (7.3)): 0.9 F_cr / (A_ct f_ct,eff), F_cr = sigma_c A_ct with the
// stress at the flange's centroid just before cracking (at most f_ct,eff), not below 0.5.
double Gurtbeiwert(double sigma_c, double f)
{
    if (!(f > kTol)) return 0.5;
    return Br_Max(0.5, 0.9 * Br_Min(Br_Max(sigma_c, 0.0), f) / f);
}

// The section has no such place: a flange, slab or cantilever without area, a web without area.
bool Ort_Fehlt(const NachweisQuerschnitt& nq, int typ, int ort)
{
    const NachweisWertesatz& w = nq.werte[2];
    if ((typ == QUERSCHNITT_PLATTENBALKEN || typ == QUERSCHNITT_DOPPELT) && ort >= 2)
        return Null(w.teilFlaeche[ort - 2]);
    if (typ == QUERSCHNITT_HOHLKASTEN)
        return ort >= 6 ? Null(nq.stege.steg[ort - 6][STEG_FLAECHE]) : Null(w.teilFlaeche[ort]);
    return false;
}

}  // namespace

int Rissorte_Anzahl(int typ) { return typ >= 0 && typ < kTypen ? kOrte[typ] : 0; }

// The requirement classes of DIN FB 102 and the German annex to EN 1992-1-1 tell the causes apart.
double Mindestbewehrung_Dickenbeiwert(bool empfohlen, int zwang, double h)
{
    if (empfohlen) return h <= 30.0 ? 1.0 : h >= 80.0 ? 0.65 : 1.0 + (30.0 - h) * 0.007;
    if (zwang == ZWANG_VON_AUSSEN) return 1.0;
    return h <= 30.0 ? 0.8 : h >= 80.0 ? 0.5 : 0.8 + (30.0 - h) * 0.006;
}

const char* Rissort_Name(int typ, int ort)
{
    return ort >= 0 && ort < Rissorte_Anzahl(typ) ? kNamen[typ][ort] : nullptr;
}

bool Rissort_Oben(int typ, int ort)
{
    if (typ == QUERSCHNITT_HOHLKASTEN) return ort == 0 || ort == 1 || ort == 3 || ort == 4;
    return ort == 0 || ort == 2 || ort == 3;
}

int Sum_Bewehrung_Rissbereich(InpDatensatz* inp, int ort, double tiefe, RissbereichBewehrung* out,
                              int satz, int spannglieder)
{
    *out = RissbereichBewehrung{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (satz < 0 || satz >= NW_VARIANTEN) return 1;
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const int typ = nq.werte[satz].typ;
    if ((typ == QUERSCHNITT_PLATTENBALKEN || typ == QUERSCHNITT_DOPPELT) && ort >= 6) ort -= 4;
    const Rahmen r = Tiefenrahmen(nq, satz);
    const int n = nq.lagen ? Lagenzahl(nq) : 0;
    Summen s;
    if (typ == QUERSCHNITT_KREISRING) {
        if (n > 0) Add_Kreisring_Bewehrung(nq, satz, tiefe, &s);
    } else if (typ == QUERSCHNITT_RECHTECK) {
        for (int i = 0; i < n && (ort == 0 || ort == 1); ++i)
            Add_Lage_Tiefe(nq.lagen[i], satz, r, tiefe, ort == 0 ? VON_RAND : GEGENSEITE, &s);
    } else {
        const Lagenliste* liste = nullptr;
        if (typ == QUERSCHNITT_PLATTENBALKEN && ort >= 0 && ort < 4) liste = &kPlattenbalken[ort];
        if (typ == QUERSCHNITT_DOPPELT && ort >= 0 && ort < 6) liste = &kDoppelT[ort];
        if (typ == QUERSCHNITT_HOHLKASTEN && ort >= 0 && ort < 8) liste = &kHohlkasten[ort];
        for (int k = 0; liste && k < 5 && liste->lagen[k] >= 0; ++k)
            if (liste->lagen[k] < n) Add_Lage_Tiefe(nq.lagen[liste->lagen[k]], satz, r, tiefe, liste->art, &s);
    }
    out->phi_s = Quotient(s.phi2, s.phi);
    out->A_s = s.A;
    out->e_s = Quotient(s.M, s.A);
    // Tendons count for the top and bottom places of the solid shapes; a box girder's places are
    // slab parts beside its webs, through which the tendons run.
    if ((ort == 0 || ort == 1) && typ != QUERSCHNITT_HOHLKASTEN)
        Add_Spannglieder(inp, ort, satz, r, tiefe, out->phi_s, out->e_s, spannglieder, &s);
    out->A_p = s.Ap;
    out->e_p = Quotient(s.Mp, s.Ap);
    out->xi1_A_p = s.xi1;
    out->xi_A_p = s.xi;
    return 1;
}

double Calc_f_ct_eff(const InpDatensatz* inp, double k_zt)
{
    return k_zt * 0.001 * Calc_f_ctm(inp->querschnitt.material.beton.f_ck, 2200.0);
}

double Zul_Stahlspannung_Durchmesser(double phi_s, bool breit)
{
    static const double sigma[8] = {160, 200, 240, 280, 320, 360, 400, 450};
    static const double phi[2][8] = {{28, 18, 13, 9, 7, 6, 5, 4}, {42, 28, 19, 14, 11, 8, 7, 5}};
    const double* d = phi[breit ? 1 : 0];
    if (phi_s > d[0]) return sigma[0];
    if (phi_s <= d[7]) return sigma[7];
    int j = 0;
    while (j < 6 && phi_s <= d[j + 1]) ++j;
    return Interpolate_Linear(phi_s, d[j], sigma[j], d[j + 1], sigma[j + 1]);
}

int Calc_Nachweis_Mindestbewehrung(InpDatensatz* inp, int klasse, const Abschnitt* row, double N,
                                   double k_zt, double k_c, const double* sigma,
                                   MindestbewehrungsErgebnis* erg, int criterion, int minmax,
                                   int element)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    const int typ = nq.werte[0].typ;
    // Without a load bit the edges count as unstressed (pure restraint) and every place is proved.
    const bool last = Test_Bit(nq.zwangBits, 1) || Test_Bit(nq.zwangBits, 2);
    const double oben = last ? Br_Max(sigma[0], sigma[1]) : 0.0;
    const double unten = last ? Br_Max(sigma[2], sigma[3]) : 0.0;

    MindestbewehrungsZeile& z = Append_Rissort_Zeile(erg, typ, row, criterion, minmax, element,
                                                     "Rissnachweis 001 %d", "Rissnachweis 002 %d",
                                                     "Calc_Nachweis_Mindestbewehrung");
    const int orte = erg->places;
    const double f = Calc_f_ct_eff(inp, k_zt);
    erg->k_zt = k_zt;
    erg->f_ct_eff = f;
    // The member options hold no cause of the restraint: that in the member itself.
    erg->zwang = ZWANG_IM_BAUTEIL;
    for (int k = 0; k < 4; ++k) erg->sigma_ecke[k] = sigma[k];

    for (int i = 0; i < orte; ++i) z.orte[i].sigma_rand = Rissort_Oben(typ, i) ? oben : unten;
    const NachweisUmriss& u = nq.umriss[0];
    if (typ == QUERSCHNITT_HOHLKASTEN && u.anzahl > 16) {
        // The webs from the plane of the first three corner stresses, whatever the load bits.
        auto ebene = [&](int p) { return Calc_Ebenen_Spannung(16, 4, 9, u.y, u.z, sigma, u.y[p], u.z[p]); };
        z.orte[6].sigma_rand = (ebene(12) + ebene(13)) / 2.0;
        z.orte[7].sigma_rand = (ebene(7) + ebene(8)) / 2.0;
    }

    const NachweisWertesatz& w = nq.werte[2];
    const double h = w.hoehe, z_s = NW_Zs(w, 1);
    const double sigma_N = Quotient(N, NW_A(w, 1) * 1000.0);
    const double E_s = nq.material.stahl.E_s;
    const bool breit = klasse >= 5;
    // The Eurocode's k after the German annex (the classes of DIN FB 102 keep theirs).
    const NadEC2Parameter* nad = klasse < 1 ? Get_NAD_EC2() : nullptr;
    const bool annex = nad && nad->Basis != 0;
    for (int i = 0; i < orte; ++i) {
        Bewehrungsort& o = z.orte[i];
        // A place whose edge stress is no number is proved, so that it fails.
        if ((last && o.sigma_rand <= -1.0) || Ort_Fehlt(nq, typ, i)) continue;
        const bool kasten = typ == QUERSCHNITT_HOHLKASTEN;
        const bool steg = kasten && i >= 6;
        const bool oberseite = Rissort_Oben(typ, i);
        // Height h_i and width b_i of the part.
        double h_i = 0.0, b_i = 0.0;
        const bool gurt = !steg && (kasten || i >= 2);
        if (steg) {
            // A box web, its whole height in tension: the mean stress of N on it.
            h_i = nq.stege.steg[i - 6][STEG_HOEHE];
            b_i = nq.stege.steg[i - 6][STEG_BREITE];
            o.sigma_c = sigma_N;
        } else if (gurt) {
            // A flange, slab or cantilever part; its centroid measured from the top face.
            const int teil = kasten ? i : i - 2;
            h_i = w.teilDicke[teil];
            b_i = w.teilBreite[teil];
            const double d_i = w.teilZs[teil];
            o.sigma_c = oberseite ? Randlinear(f, sigma_N, z_s, d_i) : Randlinear(f, sigma_N, h - z_s, h - d_i);
        } else {
            // The web (a ring: its whole height).
            h_i = typ == QUERSCHNITT_KREISRING ? h : nq.stege.steg[0][STEG_HOEHE];
            b_i = typ == QUERSCHNITT_KREISRING ? h : nq.stege.steg[0][STEG_BREITE];
            o.sigma_c = i == 0 ? Randlinear(f, sigma_N, z_s, h_i / 2.0) : Randlinear(f, sigma_N, h_i - z_s, h_i / 2.0);
        }
        // Under the German annex h is the smaller of the part's height and width.
        const double h_k = annex && b_i > kTol ? Br_Min(h_i, b_i) : h_i;
        o.k = Mindestbewehrung_Dickenbeiwert(klasse < 1 && !annex, erg->zwang, h_k);
        if (gurt) {
            o.k1 = 0.0;  // not used by the flange rule
            o.k_c = Gurtbeiwert(o.sigma_c, f);
        } else {
            o.k1 = o.sigma_c > 0.0 ? 2.0 / 3.0 : h_i > kTol ? 1.5 * h_i / Br_Min(h_i, 100.0) : 1.5;
            // 0 <= k_c <= 1: a compression beyond k1 f_ct,eff leaves no tension to crack.
            o.k_c = Br_Max(0.0, Br_Min(1.0, 0.4 * (1.0 + Quotient(o.sigma_c, o.k1 * f))));
        }
        if (k_c >= 0.0 && k_c <= 1.0) o.k_c = k_c;

        // Depth of the tension zone; the whole height when no compression zone is left.
        if (steg)
            o.h_ct = h_i;
        else if (f - sigma_N <= kTol)
            o.h_ct = h;
        else
            o.h_ct = Br_Min(h, Br_Max(0.0, (oberseite ? z_s : h - z_s) * f / (f - sigma_N)));

        // A depth that is no number leaves the place undecided: it fails.
        if (std::isnan(o.h_ct)) {
            o.eta = o.A_s_min = o.dA_s = o.h_ct;
            continue;
        }
        RissbereichBewehrung b;
        Sum_Bewehrung_Rissbereich(inp, i, o.h_ct, &b, 2, 1);
        o.A_ct = Calc_Part_Area_at_Depth(inp, i, o.h_ct, 2);
        if (std::isnan(o.A_ct)) o.eta = o.A_s_min = o.dA_s = o.A_ct;
        if (!(o.A_ct > 0.0)) continue;
        o.A_p = b.A_p;
        o.A_s_vorh = b.A_s;
        o.xi1 = Quotient(b.xi1_A_p, b.A_p);

        const double radikand = (breit ? 0.0018 : 0.0012) * E_s * f / (b.phi_s > 0.01 ? b.phi_s : 1.0);
        o.sigma_s = b.phi_s <= 0.01 || radikand < 1e-10 ? Zul_Stahlspannung_Durchmesser(b.phi_s, breit)
                                                         : std::sqrt(radikand);
        o.A_s_min = Br_Max(0.0, f * o.k_c * o.A_ct * o.k / o.sigma_s - b.xi1_A_p);
        o.eta = Null(o.A_s_vorh) ? 2.0 : Br_Max(0.0, o.A_s_min / o.A_s_vorh);
        o.dA_s = Br_Max(0.0, o.A_s_min - o.A_s_vorh);
    }

    Summarize_Rissorte(erg, &Bewehrungsort::dA_s, erg->max_dA_s);
    return 0;
}
