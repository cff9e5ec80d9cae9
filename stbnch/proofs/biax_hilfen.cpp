// What the biaxial proofs share (see biax_hilfen.h).
#include "stbnch/proofs/biax_hilfen.h"

#include <cmath>

#include "material/ctools.h"
#include "profiles/pluven_anfragen.h"
#include "dozuriro/section_model/xpluven.h"

// The first triple sits in w[1] to w[3] and the second in w[5] to w[7]. The factor is applied
// after the addition, so it scales both: N = -100 with an addition of -20 and faktor 0.5 gives
// -60. The index c is not checked here, so callers keep it below the list's count.
void Biax_Kraefte(const Calc21Record* r, const Calc21Feld* l, int c, bool bemessung,
                  double faktor, double* N, double* My, double* Mz)
{
    const double* w = Get_Calc21_Schnittgroessen(l)[c].w;
    *N = w[1], *My = w[2], *Mz = w[3];
    if (bemessung && r->Berechnungsart == 4 && w[4] > 0.001) *N += w[5], *My += w[6], *Mz += w[7];
    *N *= faktor, *My *= faktor, *Mz *= faktor;
}

bool Biax_Ohne_Kraefte(double N, double My, double Mz)
{
    return std::fabs(N) < 0.001 && std::fabs(My) < 0.001 && std::fabs(Mz) < 0.001;
}

bool Biax_Null_Antwort(const PluvenRequestErgebnis* a)
{
    return std::fabs(a->werte[3]) < BIAX_EPS && std::fabs(a->werte[4]) < BIAX_EPS && std::fabs(a->werte[5]) < BIAX_EPS;
}

PluvenQuerschnittsgruppe* Biax_Modellgruppe(const BiaxAufruf& b, int index)
{
    if (index < 0) return nullptr;
    if (b.r->Querschnittstyp == Q21_POLYGON && b.r->Polygonmodell) return Pluven_Get_Querschnittsgruppe(b.r->Polygonmodell, index);
    return b.gruppen ? b.gruppen[index] : nullptr;
}

namespace {

// Reinforcement groups are numbered with the point groups first and the line groups after them.
// With the point groups starting at record index 3 and the line groups at 7, i = 0 to 3 are point
// groups and i = 4 is the first line group.
bool Ist_Punktgruppe(const BiaxAufruf& b, int i) { return i < b.r->Gruppe_Linienstahl - b.r->Gruppe_Punktstahl; }

}  // namespace

int Biax_Staebe(const BiaxAufruf& b, int i)
{
    const PluvenQuerschnittsgruppe* g = Biax_Modellgruppe(b, b.r->Gruppe_Punktstahl + i);
    return Ist_Punktgruppe(b, i) ? Pluven_Count_Querschnittspunkte(g) : Pluven_Count_Querschnittslinien(g);
}

int Biax_Punkte(const BiaxAufruf& b, int i) { return Ist_Punktgruppe(b, i) ? Biax_Staebe(b, i) : 2 * Biax_Staebe(b, i); }

// The answer lists the main group's edges first, then those of the further groups, so the returned
// count is also the index of the first steel point.
int Biax_Betonpunkte(const BiaxAufruf& b, int* haupt)
{
    const int kb = Pluven_Count_Querschnittsflaeche_Kanten(Biax_Modellgruppe(b, b.r->Gruppe_Beton));
    if (haupt) *haupt = kb;
    int k = kb;
    if (b.r->Querschnittstyp == Q21_POLYGON)
        for (int j = 0; j < b.weitere; ++j)
            k += Pluven_Count_Querschnittsflaeche_Kanten(Biax_Modellgruppe(b, b.r->Gruppe_Betonteile + j));
    return k;
}

void Biax_Betongewichte(const BiaxAufruf& b)
{
    const PluvenGruppenHook standard = {0, 0, 1.0};
    Pluven_Swap_Querschnittsgruppe_Hook(b.gruppen[b.r->Gruppe_Beton], &standard);
    for (int j = 0; j < b.weitere; ++j) Pluven_Swap_Querschnittsgruppe_Hook(b.gruppen[b.r->Gruppe_Betonteile + j], &standard);
    if (b.extra) Pluven_Swap_Querschnittsgruppe_Hook(b.gruppen[b.r->Gruppe_Zusatzbeton], &standard);
}

void Biax_Gewichte(const BiaxAufruf& b, const double* A, bool zustand_I)
{
    const Calc21Record* r = b.r;
    double f = 1.0;
    bool aus = false;
    if (zustand_I) {
        const double es = r->Materialien.Anzahl_Stahl > 0 ? r->Materialien.Stahl[0].Es : 0.0;
        // With Ecm = 33000 and Es = 200000, n is 0.165, so option 2 weights the steel by 0.835 and
        // option 1 by -0.165. With other options no steel counts. A zero Es gives n = 0 instead of
        // a division by zero.
        const double n = es != 0.0 ? r->Materialien.Beton[0].Ecm / es : 0.0;
        if (r->Spannung_Optionen[SPANNUNG21_ZUSTAND_I_QUERSCHNITT] == 2) f = 1.0 - n;
        else if (r->Spannung_Optionen[SPANNUNG21_ZUSTAND_I_QUERSCHNITT] == 1) f = -n;
        else aus = true;
    }
    const int verdraengt = Get_Calc21_Verdraengt(r, r->Gruppen_Anzahl);
    for (int i = 0; i < r->Gruppen_Anzahl; ++i) {
        // The hook starts at weight zero and is set even for empty groups, because a weight left
        // from an earlier pass would otherwise stay in the model.
        PluvenGruppenHook h = {0, 0, 0.0};
        const int m = Biax_Staebe(b, i);
        if (A[i] >= BIAX_EPS && m > 0 && !aus) {
            h.referenz = r->Berechnungsart == 0 ? (r->Gruppen[i].Klasse != 0) : 1;
            h.faktor = A[i] / m * f;
        }
        Pluven_Swap_Querschnittsgruppe_Hook(b.gruppen[r->Gruppe_Punktstahl + i], &h);
        // The displaced-concrete groups run parallel to the steel groups and get the same hook, so
        // both follow one area. A negative start index means there are none.
        if (verdraengt >= 0 && b.gruppen[verdraengt + i])
            Pluven_Swap_Querschnittsgruppe_Hook(b.gruppen[verdraengt + i], &h);
    }
}

namespace {

// Request 2 on the query record; false when the model reports failure.
bool Frage(const BiaxAufruf& b) { return Pluven_Query_Current_Querschnitt(2, b.anfrage, b.antwort) != 0; }

}  // namespace

// Tries three remedies in order and stops at the first that yields a non-zero answer. After a
// failed area change both the areas and the model weights are put back, so the next step starts
// from the caller's reinforcement.
int Biax_Rettung(const BiaxAufruf& b, double* A, bool ohne_traglast)
{
    const int n = b.r->Gruppen_Anzahl;
    double vorher[CALC21_MAX_GRUPPEN];
    double S = 0.0;
    for (int i = 0; i < n; ++i) vorher[i] = A[i], S += A[i];

    // 1. The reinforcement factor that carries the forces.
    if (!ohne_traglast && S >= 0.001) {
        double* q = b.anfrage;
        q[3] = 1.0, q[4] = 0.0, q[5] = 100.0;
        if (!Pluven_Query_Current_Querschnitt(4, q, b.antwort)) return 6;
        // Both factors are copied out first because the next query writes into the same answer
        // record.
        const double lastfaktor = b.antwort->werte[6], faktor = b.antwort->werte[18];
        if (lastfaktor > BIAX_EPS) {
            for (int i = 0; i < n; ++i) A[i] *= faktor;
            Biax_Gewichte(b, A, false);
            if (!Frage(b)) return 6;
            if (!Biax_Null_Antwort(b.antwort)) return 0;
            for (int i = 0; i < n; ++i) A[i] = vorher[i];
            Biax_Gewichte(b, A, false);
        }
    }
    // 2. Groups without area get the smallest step.
    if (n > 0) {
        bool geaendert = false;
        for (int i = 0; i < n; ++i)
            if (A[i] < 0.001) A[i] = BIAX_DELTA, geaendert = true;
        if (geaendert) {
            Biax_Gewichte(b, A, false);
            if (!Frage(b)) return 6;
            if (!Biax_Null_Antwort(b.antwort)) return 0;
            for (int i = 0; i < n; ++i) A[i] = vorher[i];
            Biax_Gewichte(b, A, false);
        }
    }
    // 3. Nudged forces.
    double* q = b.anfrage;
    // A single moment gets 1 % of itself about the other axis, so My = 200 adds Mz = 2. With both
    // present only N is rounded to steps of 0.1, and with neither My becomes 0.01. The changed
    // forces stay in the query record.
    const bool my = std::fabs(q[1]) >= 0.001, mz = std::fabs(q[2]) >= 0.001;
    if (my && mz) q[0] = Round_To_Step(q[0], 0.1);
    else if (my) q[2] = 0.01 * q[1];
    else if (mz) q[1] = 0.01 * q[2];
    else q[1] = 0.01;
    if (!Frage(b)) return 6;
    return Biax_Null_Antwort(b.antwort) ? -1 : 0;
}

namespace {

// Guarantees growth by one area step or by 0.1 %, whichever is larger: A = 5 gives 1.02, A = 200
// gives 1.001. Callers sort out areas below 0.001 first, which keeps the division finite.
double Mindestfaktor(double A) { return BIAX_DELTA / A < 0.0009999999999998899 ? 1.001 : 1.0 + BIAX_DELTA / A; }

}  // namespace

// Grows with the square root of the ratio, which limits overshoot. For A = 5 and r = 1.44 the
// first pass takes 1.1 and gives 5.5, a later one takes 1.2 and gives 6.0. Above A_min the factor
// is capped at 1.5.
double Biax_Wachstum_Stahl(double A, double r, int p, double A_min)
{
    if (A < 0.001) return BIAX_DELTA;
    const double f0 = Mindestfaktor(A), w = std::sqrt(r);
    double f;
    if (f0 > w) f = f0;
    else if (p == 0 && r > 1.2100000000000002) f = 1.1;
    else if (A > A_min && r > 2.25) f = 1.5;
    else f = w;
    return f * A;
}

// Uses the ratio itself where the steel rule takes its root: A = 5 and r = 1.3 give 6.5 after the
// first pass. Above A_min the factor stops at 1.5, while smaller areas may grow by the full ratio.
double Biax_Wachstum_Beton(double A, double r, int p, double A_min)
{
    if (A < 0.001) return BIAX_DELTA;
    const double f0 = Mindestfaktor(A);
    double f;
    if (p == 0 && r > 1.1) f = f0 <= r ? 1.1 : f0;
    else if (f0 <= r) f = (A <= A_min || r <= 1.5) ? r : 1.5;
    else f = f0;
    return f * A;
}
