// Biaxial stress proof (see biax_spannung.h).
#include "stbnch/proofs/biax_spannung.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "stbnch/proofs/biax_hilfen.h"
#include "profiles/pluven_anfragen.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

// Work state of one call (64 groups).
double g_A[CALC21_MAX_GRUPPEN];
// Extremes over the combinations of one pass. They restart at the opposite ends of the range,
// -BIAX_MAX and BIAX_MAX, so the first evaluated stress replaces them. Being file-wide state, they
// allow one proof at a time.
double g_smax[CALC21_MAX_GRUPPEN], g_smin[CALC21_MAX_GRUPPEN];
// Index of the combination that gave the largest stress of each group, -1 while none has.
int g_imax[CALC21_MAX_GRUPPEN];
double g_sc;
int g_ic;

// Laws replaced by the linear law of state I, to be written back.
struct Getauscht {
    PluvenQuerschnittsgruppe* g;
    PluvenLinienParameter alt;
};
// Room for one entry each for the concrete and the additional concrete; the remaining 192 are
// shared by the further concrete parts and the displaced areas.
Getauscht g_getauscht[3 * CALC21_MAX_GRUPPEN + 2];
int g_anzahl_getauscht;

void Linear_Einsetzen(PluvenQuerschnittsgruppe* g, const PluvenLinienParameter& p)
{
    // A skipped group is not recorded either, so the restoring loop meets only groups whose law
    // was really swapped.
    if (!g || !g->linie) return;
    g_getauscht[g_anzahl_getauscht].g = g;
    g_getauscht[g_anzahl_getauscht++].alt = Pluven_Swap_Gruppe_Linienparameter(g, &p);
}

// Starts from a copy of the concrete's own law, so parameters not set here keep their values, and
// gives the same linear law to all concrete groups, the displaced areas included.
void Zustand_I(const BiaxAufruf& b, const PluvenLinienParameter& beton)
{
    const Calc21Record* r = b.r;
    const BetonKlasse& c = r->Materialien.Beton[0];
    PluvenLinienParameter p = beton;
    // Hooke's law up to the limit strain, equal for compression and tension: Eps_cu = -0.0035 and
    // Ecm = 33000 give 115.5 for both.
    p.betaD = p.betaZ = -c.Eps_cu * c.Ecm;
    p.epsD = c.Eps_cu;
    // The tension limit mirrors the compression limit, less 1e-6 unless the analysis type is 2:
    // -0.0035 becomes 0.003499.
    p.epsZ = -c.Eps_cu - (Bemessung_Analyseart != 2 ? 1e-6 : 0.0);
    p.epsu = c.Eps_cu;
    p.epsV = 0.0;
    p.exponent = 1.0;
    p.steigung = 0.0;
    Linear_Einsetzen(b.gruppen[r->Gruppe_Beton], p);
    for (int j = 0; j < b.weitere; ++j) Linear_Einsetzen(b.gruppen[r->Gruppe_Betonteile + j], p);
    if (b.extra) Linear_Einsetzen(b.gruppen[r->Gruppe_Zusatzbeton], p);
    // A negative index means there are no displaced areas to switch; otherwise they lie in a row,
    // one per steel group.
    const int verdraengt = Get_Calc21_Verdraengt(r, r->Gruppen_Anzahl);
    if (verdraengt >= 0)
        for (int i = 0; i < r->Gruppen_Anzahl; ++i) Linear_Einsetzen(b.gruppen[verdraengt + i], p);
}

void Zustand_I_Zurueck()
{
    // Undone last to first, so a group swapped twice ends with the law it had before the first
    // swap.
    while (g_anzahl_getauscht > 0) {
        const Getauscht& t = g_getauscht[--g_anzahl_getauscht];
        Pluven_Swap_Gruppe_Linienparameter(t.g, &t.alt);
    }
}

// Stresses of one answer into the extremes (combination c).
void Auswerten(const BiaxAufruf& b, int c)
{
    const Calc21Record* r = b.r;
    if (r->Querschnittstyp < Q21_RECHTECK || r->Querschnittstyp > Q21_POLYGON) return;
    // The stresses begin at index 22 of the answer, concrete points first and steel points after
    // them.
    const double* s = b.antwort->werte + 22;
    int kb = 0;
    const int start = Biax_Betonpunkte(b, &kb);
    for (int k = 0; k < kb; ++k)
        if (s[k] < g_sc) g_sc = s[k], g_ic = c;
    // k runs on across the groups below, so the order of the groups must match the order of the
    // steel points in the answer.
    int k = r->Querschnittstyp == Q21_POLYGON ? start : kb;
    for (int i = 0; i < r->Gruppen_Anzahl; ++i)
        for (int j = Biax_Punkte(b, i); j > 0 && k < 256; --j, ++k) {
            // The strict comparison keeps the first of several combinations with equal stress as
            // the governing one.
            if (s[k] > g_smax[i]) g_smax[i] = s[k], g_imax[i] = c;
            if (s[k] < g_smin[i]) g_smin[i] = s[k];
        }
}

double Stahl_ftd(const Calc21Record* r, int i)
{
    const MaterialSet& m = r->Materialien;
    // Groups beyond the last steel share it: with two steels, group 5 uses Stahl[1]. Without any
    // steel the result is 0, which also clamps the group's stresses to 0.
    return m.Anzahl_Stahl > 0 ? m.Stahl[std::min(i, m.Anzahl_Stahl - 1)].Ftd : 0.0;
}

// Limits a raised area to A_s_max.
void Begrenzen(const Calc21Record* r, int i)
{
    if (g_A[i] > r->Gruppen[i].As_max) g_A[i] = r->Gruppen[i].As_max;
}

// The passes; the result code of the step (0, 4, 6) with a failure code in g_A[0].
int Durchlaeufe(const BiaxAufruf& b, const Calc21Feld* l, bool bemessung, bool zustand_I)
{
    Calc21Record* r = b.r;
    const int n = r->Gruppen_Anzahl;
    // With areas in cm² and the concrete area in m², this is 0.1 % of the concrete: 0.12 gives
    // 1.2. The limit on the sum below is the full concrete area, here 1200.
    const double A_min = 10.0 * r->Betonflaeche;
    const double inf = std::numeric_limits<double>::infinity();
    const double zc = std::fabs(r->Spannung_Beton_Grenze), zs = std::fabs(r->Spannung_Stahl_Grenze);
    // The factor 1000 brings the limits to the unit of the stresses. A steel limit of 400 gives qs
    // = 2.5e-6, so a stress of 440000 yields a utilisation of 1.1. A switched-off check has limit
    // 0, which skips the branches using its infinite factor.
    const double sc_lim = r->Spannung_Optionen[SPANNUNG21_BETON] ? -1000.0 * zc : 0.0;
    const double qc = r->Spannung_Optionen[SPANNUNG21_BETON] ? -0.001 / zc : inf;
    const double ss_lim = r->Spannung_Optionen[SPANNUNG21_STAHL] ? 1000.0 * zs : 0.0;
    const double qs = r->Spannung_Optionen[SPANNUNG21_STAHL] ? 0.001 / zs : inf;

    for (int p = 0; p < 1000; ++p) {
        double S = 0.0;
        for (int i = 0; i < n; ++i) S += g_A[i];
        if (S > 10000.0 * r->Betonflaeche) return g_A[0] = -2, 0;
        for (int i = 0; i < n; ++i) g_smax[i] = -BIAX_MAX, g_smin[i] = BIAX_MAX, g_imax[i] = -1;
        g_sc = BIAX_MAX, g_ic = -1;
        // Repeated in each pass because the areas may have grown in the one before.
        Biax_Gewichte(b, g_A, zustand_I);

        bool ausgewertet = false;
        for (int c = 0; c < l->Anzahl; ++c) {
            double* q = b.anfrage;
            Biax_Kraefte(r, l, c, bemessung, 1.0, &q[0], &q[1], &q[2]);
            // A combination without forces is not queried but counts as stress 0, so the maximum
            // cannot stay below zero nor the minima above it.
            if (Biax_Ohne_Kraefte(q[0], q[1], q[2])) {
                for (int i = 0; i < n; ++i) {
                    if (g_smax[i] < 0.0) g_smax[i] = 0.0;
                    if (g_smin[i] > 0.0) g_smin[i] = 0.0;
                }
                if (g_sc > 0.0) g_sc = 0.0;
                continue;
            }
            ausgewertet = true;
            if (!Pluven_Query_Current_Querschnitt(2, q, b.antwort)) return 4;
            // A null answer is retried through the rescue step, whose result is then evaluated
            // like a normal one. Code 6 is passed on as a failed query, a negative one becomes
            // failure code -1.
            if (Biax_Null_Antwort(b.antwort) && r->Spannung_Option != 0) {
                const int k = Biax_Rettung(b, g_A, r->Spannungsnachweis == 3);
                if (k == 6) return 6;
                if (k < 0) return g_A[0] = -1, 0;
            }
            Auswerten(b, c);
        }
        // Only force-free combinations: the results stay at the zeros set by the caller and the
        // areas are unchanged.
        if (!ausgewertet) return 0;

        for (int i = 0; i < n; ++i) {
            // Limits the stresses to the design strength and also pulls back start values that no
            // point replaced. Ftd = 435 gives the range -435000 to 435000.
            const double lim = 1000.0 * Stahl_ftd(r, i);
            g_smax[i] = std::max(-lim, std::min(lim, g_smax[i]));
            g_smin[i] = std::max(-lim, std::min(lim, g_smin[i]));
            Calc21Gruppenergebnis& e = r->Gruppenergebnisse[i];
            if (g_A[i] > 0.001) {
                // The first pass still has the areas as entered, so its stresses are kept
                // separately from those of the last pass.
                if (p == 0) e.sigma_s_max_eingang = g_smax[i], e.sigma_s_min_eingang = g_smin[i];
                e.sigma_s_max = g_smax[i];
                e.sigma_s_min = g_smin[i];
            }
            // Done after storing, so the record keeps the compressive value while the utilisation
            // below cannot become negative.
            if (g_smax[i] < 0.0) g_smax[i] = 0.0;
        }
        if (p == 0) r->sigma_c_min_eingang = g_sc;
        r->sigma_c_min = g_sc;
        // Pure stress calculation: one pass, no comparison with limits and no growth.
        if (r->Spannungsnachweis == 3 || r->Spannung_Option == 0) return 0;

        bool geaendert = false;
        if (ss_lim > 0.001) {
            if (n == 0) return g_A[0] = -4, 0;
            for (int i = 0; i < n; ++i) {
                const double q = qs * g_smax[i];
                if (q > 1.0 && zustand_I) return g_A[0] = -6, 0;
                Calc21Gruppenergebnis& e = r->Gruppenergebnisse[i];
                // A group at its maximum fails only while over the limit; one that reaches the
                // maximum by this raise is judged in the next pass.
                if (g_A[i] < r->Gruppen[i].As_max) {
                    if (q > BIAX_GRENZE) {
                        g_A[i] = Biax_Wachstum_Stahl(g_A[i], q, p, A_min);
                        Begrenzen(r, i);
                        e.massgebend_spannung = g_imax[i];
                        geaendert = true;
                    }
                } else {
                    e.massgebend_spannung = g_imax[i];
                    if (q > 1.0) return g_A[0] = -4, 0;
                    g_A[i] = r->Gruppen[i].As_max;
                }
            }
        }
        // The concrete is judged only when no steel group was raised in this pass, because a raise
        // makes the present concrete stress out of date.
        if (!geaendert) {
            if (sc_lim > -0.001) return 0;
            const double q = qc * g_sc;
            if (q > 1.0 && zustand_I) return g_A[0] = -6, 0;
            if (q <= BIAX_GRENZE) return 0;
            double s = BIAX_MAX;
            for (int i = 0; i < n; ++i) s = std::min(s, g_smin[i]);
            // All groups are raised if none is in compression or the driver option is below 1;
            // otherwise only those whose smallest stress is below 0.001.
            const bool alle = s > 0.001 || r->Treiber_Option < 1;
            bool erhoeht = false;
            for (int i = 0; i < n; ++i) {
                if (!alle && !(g_smin[i] < 0.001)) continue;
                const double vorher = g_A[i];
                g_A[i] = Biax_Wachstum_Beton(g_A[i], q, p, A_min);
                Begrenzen(r, i);
                // A group already at its maximum is cut back to its old value and does not count
                // as raised.
                erhoeht = erhoeht || g_A[i] != vorher;
                r->Gruppenergebnisse[i].massgebend_spannung = g_ic;
            }
            // The concrete still over its limit and no group left to raise.
            if (!erhoeht) return g_A[0] = -4, 0;
        }
        // Option 2 ends after a single raise, without computing the stresses for the new areas.
        if (r->Spannung_Option == 2) return 0;
    }
    return g_A[0] = -2, 0;
}

}  // namespace

int Calc_Spannungsnachweis_21(Calc21Record* r, Calc21Feld* liste, int weitere, int extra,
                              PluvenQuerschnittsgruppe** gruppen, double* flaechen, double* anfrage,
                              PluvenRequestErgebnis* antwort)
{
    if (!r || !gruppen || !flaechen || !anfrage || !antwort || r->Gruppen_Anzahl > CALC21_MAX_GRUPPEN) return 1;
    const BiaxAufruf b = {r, gruppen, weitere, extra, anfrage, antwort};
    const int n = r->Gruppen_Anzahl;
    // Read before any law is swapped, since it is the base of the linear law.
    const PluvenLinienParameter beton = Pluven_Get_Gruppe_Linienparameter(gruppen[r->Gruppe_Beton]);
    for (int i = 0; i < n; ++i) {
        Calc21Gruppenergebnis& e = r->Gruppenergebnisse[i];
        e.sigma_s_max_eingang = e.sigma_s_max = e.sigma_s_min_eingang = e.sigma_s_min = 0.0;
        const double amax = r->Gruppen[i].As_max;
        // Areas within 0.001 of the maximum or above it are set to it, so the passes treat the
        // group as exhausted: for a maximum of 20, 19.9995 becomes 20.
        g_A[i] = flaechen[i] > amax - 0.001 ? amax : flaechen[i];
    }
    r->sigma_c_min = r->sigma_c_min_eingang = 0.0;

    const Calc21Feld* l = nullptr;
    bool bemessung = false;
    // Kinds 2 and 3 use the list passed in; kind 1 uses the record's own forces and marks them as
    // design forces.
    if (r->Spannungsnachweis == 2 || r->Spannungsnachweis == 3) l = liste;
    else if (r->Spannungsnachweis == 1) l = &r->Schnittgroessen, bemessung = true;
    if (!l || l->Anzahl < 1 || !l->Daten) return 0;

    const bool zustand_I = r->Spannung_Optionen[SPANNUNG21_ZUSTAND_I] == 1;
    g_anzahl_getauscht = 0;
    if (zustand_I) Zustand_I(b, beton);
    Biax_Betongewichte(b);
    const int ergebnis = Durchlaeufe(b, l, bemessung, zustand_I);
    // Must follow the passes whatever their result, or the section would keep the linear laws.
    Zustand_I_Zurueck();
    // Also copied on failure, so the first area then carries the negative code tested below.
    for (int i = 0; i < n; ++i) flaechen[i] = g_A[i];
    if (ergebnis != 0) return ergebnis;
    return n > 0 && g_A[0] < -0.1 ? 1 : 0;
}

// Borrows the record for one set of forces: saves what it changes, runs the proof as kind 3 and
// puts everything back on success and failure alike. The record's stress force table must already
// have storage, because its first entry is overwritten.
int Calc_Spannungen_Schnittgroessen_21(double N, double My, double Mz, double* flaechen, Calc21Record* r,
                                       int weitere, int extra, PluvenQuerschnittsgruppe** gruppen,
                                       double* anfrage, PluvenRequestErgebnis* antwort, double* sigma_c,
                                       double* sigma_s)
{
    if (!r || !flaechen || r->Gruppen_Anzahl > CALC21_MAX_GRUPPEN || !r->Spannung_Schnittgroessen.Daten) return 1;
    const int n = r->Gruppen_Anzahl;
    // What is changed for the single run, to be put back.
    const double zs = r->Spannung_Stahl_Grenze, zc = r->Spannung_Beton_Grenze;
    const int32_t art = r->Spannungsnachweis, anzahl = r->Spannung_Schnittgroessen.Anzahl;
    double* w = Get_Calc21_Schnittgroessen(&r->Spannung_Schnittgroessen)[0].w;
    const double f[3] = {w[1], w[2], w[3]};
    const double sc = r->sigma_c_min, sc0 = r->sigma_c_min_eingang;
    static Calc21Gruppenergebnis gespeichert[CALC21_MAX_GRUPPEN];
    for (int i = 0; i < n; ++i) gespeichert[i] = r->Gruppenergebnisse[i];

    r->Spannungsnachweis = 3;
    r->Spannung_Stahl_Grenze = r->Spannung_Beton_Grenze = 3.4028234663852886e35;
    w[1] = N, w[2] = My, w[3] = Mz;
    r->Spannung_Schnittgroessen.Anzahl = 1;
    double arbeit[CALC21_MAX_GRUPPEN];
    // Works on a copy so that a failure code never reaches the caller's areas.
    for (int i = 0; i < n; ++i) arbeit[i] = flaechen[i];

    const int e = Calc_Spannungsnachweis_21(r, &r->Spannung_Schnittgroessen, weitere, extra, gruppen, arbeit, anfrage, antwort);
    if (e == 0) {
        *sigma_c = r->sigma_c_min;
        // Has to be read before the saved group results are written back below.
        for (int i = 0; i < n; ++i) sigma_s[i] = r->Gruppenergebnisse[i].sigma_s_max, flaechen[i] = arbeit[i];
    } else {
        *sigma_c = 0.0;
        for (int i = 0; i < n; ++i) sigma_s[i] = 0.0;
    }

    r->Spannung_Stahl_Grenze = zs, r->Spannung_Beton_Grenze = zc;
    r->Spannungsnachweis = art;
    w[1] = f[0], w[2] = f[1], w[3] = f[2];
    r->Spannung_Schnittgroessen.Anzahl = anzahl;
    r->sigma_c_min = sc, r->sigma_c_min_eingang = sc0;
    for (int i = 0; i < n; ++i) r->Gruppenergebnisse[i] = gespeichert[i];
    // The query codes 4 and 6 are reported as a plain 1 here.
    return e == 0 ? 0 : 1;
}
