// The shear and serviceability stages of the biaxial core (see calc21_gebrauch.h).
#include "stbnch/calc/calc21_gebrauch.h"

#include <algorithm>
#include <cmath>

#include "stbnch/proofs/biax_ermuedung.h"
#include "stbnch/proofs/biax_hilfen.h"
#include "stbnch/proofs/biax_riss.h"
#include "stbnch/proofs/biax_spannung.h"
#include "stbnch/calc/calc21_kern.h"
#include "stbnch/section/calc21_modell.h"
#include "material/pluven_material.h"
#include "stbnch/proofs/schub.h"
#include "material/stbmat.h"
#include "stbnch/proofs/testquerschnitt.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

const Calc21Nachweiskette kSchritte = {Calc_Rissnachweis_21, Calc_Ermuedungsnachweis_21, Calc_Spannungsnachweis_21,
                                       Calc_Spannungen_Schnittgroessen_21};

FILE* g_plot = nullptr;
Calc21_Linienplot g_plot_fct = nullptr;

// Query record and answer handed to the proofs.
double g_anfrage[6];
PluvenRequestErgebnis g_antwort;

// The call's view of the record: the model's slots, the chain and the group layout the proofs read.
struct Lauf {
    Calc21Record* r;
    PluvenQuerschnitt* q;
    PluvenQuerschnittsgruppe** slots;
    const Calc21Nachweiskette* k;
    int n;        // reinforcement groups
    int weitere;  // further concrete groups
    int extra;    // 1: a concrete group follows the steel groups
};

Lauf Beginnen(Calc21Record* r, PluvenQuerschnitt* q, PluvenQuerschnittsgruppe** slots, const Calc21Nachweiskette* k)
{
    return Lauf{r,
                q,
                slots,
                k ? k : &kSchritte,
                std::clamp(static_cast<int>(r->Gruppen_Anzahl), 0, static_cast<int>(CALC21_MAX_GRUPPEN)),
                std::max(0, r->Gruppe_Punktstahl - r->Gruppe_Betonteile),
                std::max(0, r->Gruppe_Ende - r->Gruppe_Zusatzbeton)};
}

PluvenQuerschnittsgruppe* Slot(const Lauf& l, int s)
{
    return l.slots && s >= 0 && s < CALC21_MAX_SLOTS ? l.slots[s] : nullptr;
}

double Positiv(double a) { return a > 0.0 ? a : 0.0; }

// ---- shear and torsion ------------------------------------------------------------------------

// The section of the shear design: a rectangle b x h, or a box with its walls (webs, upper and
// lower slab); cm. The axis distances of the upper and lower side (ao, au) and of the sides +y and
// -y (ap, am).
struct Schubquerschnitt {
    int form;
    double b, h, ao, au, ap, am;
    double wand[4];
    double Iy, zs;  // second moment about the centroid axis across the shear (cm⁴), depth of the centroid
};

// The second moment and the centroid of the rectangle or of the box.
void Traegheit(Schubquerschnitt& s)
{
    s.Iy = s.b * s.h * s.h * s.h / 12.0;
    s.zs = s.h / 2.0;
    const bool waende = s.wand[0] > 0.001 || s.wand[1] > 0.001 || s.wand[2] > 0.001 || s.wand[3] > 0.001;
    s.form = waende ? 4 : 0;
    const double bi = s.b - s.wand[0] - s.wand[1], hi = s.h - s.wand[2] - s.wand[3];
    if (waende && bi > 0.0 && hi > 0.0) {
        // The hollow of the box taken out of the full rectangle.
        const double A = s.b * s.h, Ai = bi * hi, zi = s.wand[2] + hi / 2.0;
        s.zs = (A * s.h / 2.0 - Ai * zi) / (A - Ai);
        s.Iy = s.b * s.h * s.h * s.h / 12.0 + A * (s.h / 2.0 - s.zs) * (s.h / 2.0 - s.zs) -
               (bi * hi * hi * hi / 12.0 + Ai * (zi - s.zs) * (zi - s.zs));
    }
}

// The section for a shear force across y: width and height exchanged, the sides +y and -y as
// its upper and lower side, the slabs of a box as its webs.
Schubquerschnitt Quer(const Schubquerschnitt& s)
{
    Schubquerschnitt q = s;
    q.b = s.h, q.h = s.b;
    q.ao = s.ap, q.au = s.am, q.ap = s.ao, q.am = s.au;
    q.wand[0] = s.wand[2], q.wand[1] = s.wand[3], q.wand[2] = s.wand[0], q.wand[3] = s.wand[1];
    Traegheit(q);
    return q;
}

// Parametric shapes: h and the width (T-section: the narrower of web and flange). Polygons: the
// shear width and height (both from the outline of the model when one is missing, without the
// walls) and the shear axis distances (all four the covers of the model when one is missing).
Schubquerschnitt Schub_Querschnitt(Calc21Record* r, PluvenQuerschnitt* q)
{
    Schubquerschnitt s{};
    if (r->Querschnittstyp == Q21_POLYGON) {
        if (r->Schub_Breite < 0.001 || r->Schub_Hoehe < 0.001) {
            PluvenExtents e{};
            if (Pluven_Calc_Querschnitt_Extents(q, &e, 0)) {
                r->Schub_Breite = 100.0 * (e.y_max - e.y_min);
                r->Schub_Hoehe = 100.0 * (e.z_max - e.z_min);
            }
            for (double& t : r->Schub_Hohlwerte) t = 0.0;
        }
        double* a = r->Schub_Achsabstaende;
        if (a[0] < 0.001 || a[1] < 0.001 || a[2] < 0.001 || a[3] < 0.001) {
            a[0] = r->Achsabstand_Oben, a[1] = r->Achsabstand_Unten;
            a[2] = r->Achsabstand_YP, a[3] = r->Achsabstand_YM;
        }
        s.b = r->Schub_Breite, s.h = r->Schub_Hoehe, s.ao = a[0], s.au = a[1], s.ap = a[2], s.am = a[3];
        for (int i = 0; i < 4; ++i) s.wand[i] = r->Schub_Hohlwerte[i];
    } else {
        s.h = r->Hoehe;
        s.b = r->Querschnittstyp == Q21_PLATTENBALKEN ? std::min(r->Breite, r->Flanschbreite_Oben) : r->Breite;
        s.ao = r->Achsabstand_Oben, s.au = r->Achsabstand_Unten;
        s.ap = r->Achsabstand_YP, s.am = r->Achsabstand_YM;
    }
    Traegheit(s);
    return s;
}

// Steel stress of every group (kN/m²) and the smallest concrete stress under the forces with the
// areas A (cm², not changed); false when the stresses cannot be had.
bool Spannungen(const Lauf& l, double N, double My, double Mz, const double* A, double* sigma_s, double* sigma_c)
{
    double B[CALC21_MAX_GRUPPEN];
    std::copy(A, A + l.n, B);
    return l.k->spannungen(N, My, Mz, B, l.r, l.weitere, l.extra, l.slots, g_anfrage, &g_antwort, sigma_c,
                           sigma_s) == 0;
}

// The longitudinal steel of the record's forces: the areas in tension and in compression and the
// largest steel stress (kN/m²). A polygon under torsion is judged on its test rectangle with four
// corner bars sharing the designed area.
struct Gurt {
    double zug = 0.0, druck = 0.0, sigma_max = 0.0;
    bool ok = false;
};

Gurt Zuggurt(const Lauf& l, const Calc21Schnittgroesse& k, const Calc21Ergebnis& e)
{
    Gurt g;
    const double N = k.w[1], My = k.w[2], Mz = k.w[3];
    double sigma[CALC21_MAX_GRUPPEN] = {}, sc = 0.0, eck[4];
    const double* A = e.As;
    int n = l.n;
    if (l.r->Querschnittstyp == Q21_POLYGON && std::fabs(k.w[11]) > 0.001) {
        double summe = 0.0, beton[4];
        for (int i = 0; i < l.n; ++i) summe += e.As[i];
        std::fill(eck, eck + 4, summe / 4.0);
        A = eck, n = 4;
        g.ok = Create_Pluven_Test_Querschnitt(N, My, Mz, eck, l.r, l.q, l.r->Schnittgroessen.Art, "", 4, beton,
                                              sigma) != 0;
    } else {
        g.ok = Spannungen(l, N, My, Mz, e.As, sigma, &sc);
    }
    for (int i = 0; g.ok && i < n; ++i) {
        if (sigma[i] > 0.0) g.zug += A[i];
        else if (sigma[i] < 0.0) g.druck += A[i];
        g.sigma_max = i == 0 ? sigma[i] : std::max(g.sigma_max, sigma[i]);
    }
    return g;
}

// Findings of the shear design and the status flags they give.
const struct {
    int32_t bit;
    uint32_t flag;
} kBefunde[] = {{SCHUB_MINDESTBUEGEL, E21_SCHUB_MINDEST},   {SCHUB_ZUGGLIED, E21_SCHUB_ZUG},
                {SCHUB_STREBE, E21_SCHUB_STREBE},           {SCHUB_TORSION_FEHLER, E21_SCHUB_TORSION},
                {SCHUB_INTERAKTION, E21_SCHUB_INTERAKTION}, {SCHUB_UNGERISSEN_TEIL, E21_SCHUB_REDUZIERT},
                {SCHUB_TORSION_UNGERISSEN, E21_SCHUB_UNGERISSEN}, {SCHUB_VMIN, E21_SCHUB_VMIN}};

void Schub_Ergebnis(const SchubbemessungRecord& s, int32_t bits, bool neu, Calc21Ergebnis* e)
{
    e->flags |= E21_SCHUB;
    for (const auto& b : kBefunde)
        if (bits & b.bit) e->flags |= b.flag;
    for (int y = 0; y < 2; ++y) {
        e->schub[SCHUB21_VRDCT_Y + y] = s.VRd_ct[0];
        e->schub[SCHUB21_THETA_Y + y] = s.theta;
        e->schub[SCHUB21_VRDMAX_Y + y] = s.VRd_max;
        e->schub[SCHUB21_VEDTV_Y + y] = s.VEd_TV[0];
        e->worte[SCHUB21_BEREICH_Y + y] = s.bereich[0];
        e->werte[SCHUB21_HEBEL_Y + 2 * y] = s.z;
        e->werte[SCHUB21_DRUCKZONE_Y + 2 * y] = s.xi * s.d;
        e->werte[SCHUB21_INTERAKTION_Y + y] = s.interaktion[0];
    }
    e->schub[SCHUB21_BUEGEL] = s.asw[0];
    e->werte[SCHUB21_TORSION] = neu ? s.TRd_max : s.VEd_TV[0];
    e->werte[SCHUB21_BUEGEL_T] = s.asw_T[0];
    e->werte[SCHUB21_LAENGS_T] = s.Asl_T[0];
}

// The shear design of one force record. Without a bending result the section follows the
// direction of the shear: turned when Vy is the larger component.
void Schub_Satz(const Lauf& l, const Schubquerschnitt& vertikal, bool unbewehrt, const Calc21Schnittgroesse& k,
                Calc21Ergebnis* e)
{
    Calc21Record* r = l.r;
    MaterialSet& m = r->Materialien;
    const bool neu = m.Normfamilie != 0, oenorm = neu && m.Normkennung_Oenorm;
    const double N = k.w[1], Vy = k.w[9], Vz = k.w[10], T = k.w[11];
    const bool biegung = !Biax_Ohne_Kraefte(N, k.w[2], k.w[3]) && e->z > 0.001 && e->d > 0.001;
    const bool quer = !biegung && std::fabs(Vy) > std::fabs(Vz);
    const Schubquerschnitt q = quer ? Quer(vertikal) : vertikal;
    // The moment about the axis across the shear, the shear of its direction and the other one.
    const double M = quer ? k.w[3] : k.w[2], V_richtung = quer ? Vy : Vz, V_andere = quer ? Vz : Vy;
    SchubbemessungRecord s;
    Init_Schubbemessung_Record(&s);
    s.form = q.form;
    s.bw = q.b, s.h = q.h;
    if (q.form == 4) {
        s.b_oben = q.b;
        for (int i = 0; i < 4; ++i) s.wand[i] = q.wand[i];
    }
    s.rand_oben = q.ao, s.rand_unten = q.au;
    s.d_2 = r->Betonflaeche * 1e4;
    s.d_3 = q.Iy;
    s.z_bezug = q.zs;

    // Lever arm of the bending result, when the record has bending forces and one; the settings'
    // rule takes 0.9 d instead, not for compression members and small-eccentricity tension. The
    // design bounds either by the cover rule of DIN 1045-1 10.3.4(2).
    s.d = biegung ? e->d : q.h - (M >= 0.0 ? q.au : q.ao);
    s.xi = biegung ? e->x / e->d : 0.0;
    const bool regel = r->Schub_Optionen[SCHUB21_HEBELREGEL] >= 1 && biegung &&
                       !(e->flags & (E21_DRUCKGLIED | E21_KLEINE_AUSMITTE_ZUG));
    s.zeta = regel || !biegung ? 0.0 : e->z / e->d;
    s.c_vl = r->Schub_Wert > 0.001 ? r->Schub_Wert : (regel ? 3.0 : 0.0);

    s.N = N, s.M = M, s.TEd = T;
    const double V = std::hypot(Vy, Vz);
    const bool mark = neu && r->Schub_Schalter && q.form == 0;  // width of biaxial shear
    s.VEd = mark ? V_richtung : V;
    s.VEd_2 = mark ? V_andere : 0.0;
    s.VEd_red = V;
    s.anteil_oben = r->Schub_Werte[1], s.anteil_unten = r->Schub_Werte[2];
    s.asw_vorh = r->Buegel_Bestand;
    s.material = &m;
    s.buegelstahl = r->Buegel_Stahlklasse;
    s.mindestbuegel = unbewehrt ? 0 : r->Schub_Optionen[0];
    s.mindest_vrdct = unbewehrt ? 0 : r->Schub_Optionen[6];
    s.zustand_I = unbewehrt ? 1 : 0;
    s.theta_vereinfacht = r->Schub_Optionen[7];
    s.fuge = 0;
    if (neu) {
        s.bauteilart = r->Schub_Verfahren > 0 ? 2 : r->Schub_Verfahren;
        s.bewehrungsmodus = unbewehrt ? -1 : 0;
        s.hoehe_d = 1;
        s.theta_vorgabe = r->Schub_Winkel;
        const bool gegeben = r->Schub_Werte[SCHUB21_ASL] > 0.001;
        if (gegeben) s.Asl = r->Schub_Werte[SCHUB21_ASL];
        if (!gegeben || oenorm) {
            const Gurt g = Zuggurt(l, k, *e);
            if (!gegeben && g.zug >= 0.005) {
                s.Asl = g.zug;
                e->flags |= E21_ZUGGURT;
            }
            if (oenorm && g.ok) {
                s.As2 = g.druck;
                s.strebe_bereich = g.sigma_max * 0.001;
            }
        }
    } else {
        // The design by shear stresses reads the global safety factor of the case here.
        s.bauteilart = r->Schub_Verfahren;
        s.bewehrungsmodus = unbewehrt ? -1 : r->Schub_Optionen[3];
        s.hoehe_d = r->Schub_Optionen[5];
        s.theta_vorgabe = r->Schub_Optionen[1];
        s.Asl = k.w[8];
    }
    const int32_t bits = Calc_Schubbemessung(neu ? 1 : 0, &s);
    Schub_Ergebnis(s, bits, neu, e);
    if (bits & SCHUB_FEHLER) r->schub_status = -1.0;
    r->a_sw_schub = std::max(r->a_sw_schub, s.asw[0]);
}

// ---- serviceability chain ---------------------------------------------------------------------

// The extras (cm²) of group i that the proofs before column `spalte` added, of the proofs that ran.
double Vorher(const Calc21Record* r, int i, int spalte)
{
    double s = 0.0;
    if (spalte > GRUPPE21_RISS && r->Rissnachweis) s += Positiv(r->Gruppenwerte[i][GRUPPE21_RISS]);
    if (spalte > GRUPPE21_ERMUEDUNG && r->Ermuedungsnachweis) s += Positiv(r->Gruppenwerte[i][GRUPPE21_ERMUEDUNG]);
    return s;
}

// The areas handed to the proof of column `spalte`: design area and the extras before it.
void Eingang(const Lauf& l, int spalte, double* A)
{
    for (int i = 0; i < l.n; ++i) A[i] = l.r->Gruppenwerte[i][GRUPPE21_BEMESSUNG] + Vorher(l.r, i, spalte);
}

void Summe(const Lauf& l)
{
    double s = 0.0;
    for (int i = 0; i < l.n; ++i) {
        const double* g = l.r->Gruppenwerte[i];
        s += g[GRUPPE21_BEMESSUNG] + Positiv(g[GRUPPE21_RISS]) + Positiv(g[GRUPPE21_ERMUEDUNG]) +
             Positiv(g[GRUPPE21_SPANNUNG]);
    }
    l.r->Summenwerte[SUMME21_GESAMT] = s;
}

// The proof's answer A into its column: the extra over the design area and the extras before it;
// a negative first area (or a mark the proof wrote itself) stays as the first group's mark.
void Zuwachs(const Lauf& l, int spalte, const double* A)
{
    Calc21Record* r = l.r;
    if (l.n > 0 && r->Gruppenwerte[0][spalte] < 0.0) return;
    if (l.n > 0 && A[0] < 0.0) {
        r->Gruppenwerte[0][spalte] = A[0];
        return;
    }
    for (int i = 0; i < l.n; ++i)
        r->Gruppenwerte[i][spalte] = Positiv(A[i] - r->Gruppenwerte[i][GRUPPE21_BEMESSUNG] - Vorher(r, i, spalte));
    Summe(l);
}

int Rissnachweis(const Lauf& l)
{
    Calc21Record* r = l.r;
    double A[CALC21_MAX_GRUPPEN], zwang[CALC21_MAX_GRUPPEN] = {}, last[CALC21_MAX_GRUPPEN] = {};
    Eingang(l, GRUPPE21_RISS, A);
    const int code = l.k->riss(r, &r->Riss_Schnittgroessen, l.weitere, l.extra, l.slots, A, zwang, last, g_anfrage,
                               &g_antwort);
    if (code > 0) return code;
    for (int i = 0; i < l.n; ++i) {
        r->Gruppenwerte[i][GRUPPE21_ZWANG] = zwang[i];
        r->Gruppenwerte[i][GRUPPE21_RISS_LAST] = last[i];
    }
    Zuwachs(l, GRUPPE21_RISS, A);
    return 0;
}

int Ermuedungsnachweis(const Lauf& l)
{
    Calc21Record* r = l.r;
    double A[CALC21_MAX_GRUPPEN];
    Eingang(l, GRUPPE21_ERMUEDUNG, A);
    const int code = l.k->ermuedung(r, &r->Ermuedung_Schnittgroessen, l.weitere, l.extra, l.slots, A, g_anfrage,
                                    &g_antwort);
    if (code > 0) return code;
    Zuwachs(l, GRUPPE21_ERMUEDUNG, A);
    return 0;
}

// The stresses of the stress proof's records under the areas A: per group the largest and the
// smallest steel stress, the smallest concrete stress; true when a limit is exceeded.
bool Nachrechnen(const Lauf& l, const double* A)
{
    Calc21Record* r = l.r;
    for (int i = 0; i < l.n; ++i) r->Gruppenergebnisse[i].sigma_s_max = r->Gruppenergebnisse[i].sigma_s_min = 0.0;
    r->sigma_c_min = 0.0;
    const Calc21Feld* liste = r->Spannungsnachweis == 2 ? &r->Spannung_Schnittgroessen : &r->Schnittgroessen;
    if (!liste->Daten) return false;
    double smax[CALC21_MAX_GRUPPEN], smin[CALC21_MAX_GRUPPEN], sc = BIAX_MAX;
    std::fill(smax, smax + l.n, -BIAX_MAX);
    std::fill(smin, smin + l.n, BIAX_MAX);
    bool gerechnet = false;
    for (int c = 0; c < liste->Anzahl; ++c) {
        double N, My, Mz, sigma[CALC21_MAX_GRUPPEN] = {}, sigma_c = 0.0;
        Biax_Kraefte(r, liste, c, true, 1.0, &N, &My, &Mz);
        if (Biax_Ohne_Kraefte(N, My, Mz)) continue;
        if (!Spannungen(l, N, My, Mz, A, sigma, &sigma_c)) return false;
        for (int i = 0; i < l.n; ++i) smax[i] = std::max(smax[i], sigma[i]), smin[i] = std::min(smin[i], sigma[i]);
        sc = std::min(sc, sigma_c);
        gerechnet = true;
    }
    if (!gerechnet) return false;
    const double zs = r->Spannung_Stahl_Grenze * BIAX_GRENZE, zc = r->Spannung_Beton_Grenze * BIAX_GRENZE;
    bool ueber = r->Spannung_Beton_Grenze > 0.001 && -0.001 * sc > zc;
    for (int i = 0; i < l.n; ++i) {
        r->Gruppenergebnisse[i].sigma_s_max = smax[i];
        r->Gruppenergebnisse[i].sigma_s_min = smin[i];
        if (r->Spannung_Stahl_Grenze > 0.001 && (0.001 * smax[i] > zs || 0.001 * smin[i] < -zs)) ueber = true;
    }
    r->sigma_c_min = sc;
    return ueber;
}

int Spannungsnachweis(const Lauf& l)
{
    Calc21Record* r = l.r;
    double A[CALC21_MAX_GRUPPEN];
    Eingang(l, GRUPPE21_SPANNUNG, A);
    for (int wiederholung = 0;; ++wiederholung) {
        const int code = l.k->spannung(r, &r->Spannung_Schnittgroessen, l.weitere, l.extra, l.slots, A, g_anfrage,
                                       &g_antwort);
        if (code > 0) return code;
        if (l.n > 0 && A[0] < 0.0) break;
        // A limit still exceeded by the stresses of the answer: again from the areas found, at
        // most ten times.
        if (!Nachrechnen(l, A) || wiederholung >= 10) break;
    }
    Zuwachs(l, GRUPPE21_SPANNUNG, A);
    return 0;
}

// The laws of the main concrete group and of the first steel group into the plot file, which is
// closed afterwards.
void Plotten(const Lauf& l)
{
    if (!g_plot) return;
    const PluvenQuerschnittsgruppe* b = Slot(l, l.r->Gruppe_Beton);
    const PluvenQuerschnittsgruppe* s = Slot(l, l.r->Gruppe_Punktstahl);
    if (g_plot_fct && b && b->linie && s && s->linie) {
        Plot_Calc21_Linie(b->linie, "Beton");
        ZAV_setYPositionCM(g_plot, 1, -0.5);
        Plot_Calc21_Linie(s->linie, "Stahl");
    }
    Close_Calc21_Plotdatei();
}

// The laws of the model's groups with the serviceability factors (an) or back.
bool Gesetze(const Lauf& l, bool an)
{
    Calc21Record* r = l.r;
    if (!l.slots) return false;
    const int stahl = std::max(0, r->Gruppe_Zusatzbeton - r->Gruppe_Punktstahl);
    const int verdraengt = Get_Calc21_Verdraengt(r, stahl);
    if (an)
        return Set_Pluven_Factored_Materials(&r->Materialien, l.slots, r->Gruppe_Beton, r->Gruppe_Betonteile,
                                             l.weitere, r->Gruppe_Punktstahl, stahl, r->Gruppe_Zusatzbeton, l.extra,
                                             verdraengt, 0, 0) != 0;
    return Reset_Pluven_Factored_Materials(&r->Materialien, l.slots, r->Gruppe_Beton, r->Gruppe_Betonteile, l.weitere,
                                           r->Gruppe_Punktstahl, stahl, r->Gruppe_Zusatzbeton, l.extra,
                                           verdraengt) != 0;
}

}  // namespace

void Open_Calc21_Plotdatei(FILE* stream, Calc21_Linienplot writer)
{
    g_plot = stream;
    g_plot_fct = writer;
}

FILE* Get_Calc21_Plotdatei(void) { return g_plot; }

void Plot_Calc21_Linie(const PluvenSpannungsdehnungslinie* l, const char* name)
{
    if (g_plot && g_plot_fct) g_plot_fct(g_plot, 16.0, 3.0, 0.5, l, name, -50.0, 50.0);
}

void Close_Calc21_Plotdatei(void)
{
    if (g_plot) std::fclose(g_plot);
    g_plot = nullptr;
    g_plot_fct = nullptr;
}

void Calc_Schubstufe_21(Calc21Record* r, PluvenQuerschnitt* q, PluvenQuerschnittsgruppe** slots,
                        const Calc21Nachweiskette* kette)
{
    if (!r || r->Berechnungsart != B21_BEMESSUNG || !r->Schubbemessung || !r->Ergebnisse) return;
    const Calc21Schnittgroesse* kraefte = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
    if (!kraefte) return;
    const Lauf l = Beginnen(r, q, slots, kette);
    const Schubquerschnitt sq = Schub_Querschnitt(r, q);
    const bool unbewehrt = Is_Calc21_Unbewehrt(r);
    for (int j = 0; j < r->Schnittgroessen.Anzahl; ++j) {
        const Calc21Schnittgroesse& k = kraefte[j];
        Calc21Ergebnis* e = &r->Ergebnisse[j];
        if ((e->flags & E21_KEINE_LOESUNG) || (k.w[9] == 0.0 && k.w[10] == 0.0 && k.w[11] == 0.0)) continue;
        Schub_Satz(l, sq, unbewehrt, k, e);
    }
    Reset_Calc21_Haken(r, slots);
}

int Calc_Gebrauchsnachweise_21(Calc21Record* r, PluvenQuerschnittsgruppe** slots, const Calc21Nachweiskette* kette)
{
    if (!r || (r->Berechnungsart != B21_BEMESSUNG && r->Berechnungsart != B21_GEBRAUCH)) return 0;
    if (!r->Rissnachweis && !r->Ermuedungsnachweis && !r->Spannungsnachweis) return 0;
    const Lauf l = Beginnen(r, nullptr, slots, kette);
    // Serviceability alone: the given areas are the design areas.
    if (r->Berechnungsart == B21_GEBRAUCH)
        for (int i = 0; i < l.n; ++i) r->Gruppenwerte[i][GRUPPE21_BEMESSUNG] = std::max(r->Gruppen[i].As_min, 0.0);
    Summe(l);
    if (r->schub_status > -0.1) r->a_sw_schub = std::max(r->a_sw_schub, r->Buegel_Bestand);

    const bool neu = r->Materialien.Normfamilie != 0;
    const bool umgeschaltet = neu && Gesetze(l, true);
    if (neu) Plotten(l);
    int code = 0;
    if (r->Rissnachweis) code = Rissnachweis(l);
    if (code == 0 && r->Ermuedungsnachweis) code = Ermuedungsnachweis(l);
    if (code == 0 && r->Spannungsnachweis) code = Spannungsnachweis(l);
    // Also after a failed proof: a set left switched would refuse every later switch.
    if (umgeschaltet) Gesetze(l, false);
    Reset_Calc21_Haken(r, slots);
    return code;
}

int Calc_Kern_21_Gebrauch(Calc21Record* r, PluvenQuerschnitt* q, PluvenQuerschnittsgruppe** slots, FILE*)
{
    Calc_Schubstufe_21(r, q, slots, nullptr);
    return Calc_Gebrauchsnachweise_21(r, slots, nullptr);
}
