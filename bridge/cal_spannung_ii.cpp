// Stresses of an element in the cracked state: concrete at the stress corners, reinforcing steel
// at the layers and the tendon layers, on the element's cached section of build mode 2. Each
// section is evaluated with its own lines (found by their ids), never with lines of a section
// built later or since released.
#include "cal_spannung_ii.h"

#include <cmath>

#include "brnach01.h"
#include "input01.h"

namespace {

const double kTol = 1e-5;

bool Null(double x) { return std::fabs(x) < kTol; }

struct Zustand {
    PluvenQuerschnitt* q;
    PluvenDehnungszustand s;
    double y0, z0;  // reference point, cm
};

// Stress at one point of a solved state: the plane of strains gives the strain at the point, the
// material line turns it into a stress. The coordinates are taken relative to the state's
// reference point and changed from cm to m, so z.y0 and z.z0 must be those the moments were
// referred to.
double Spannung(const Zustand& z, int linie, double y_cm, double z_cm)
{
    const PluvenSpannungsdehnungslinie* l = Pluven_Find_Spannungsdehnungslinie_Id(z.q, linie);
    if (!l) return 0.0;  // an unbonded tendon layer has no line
    double eps = 0.0, sigma = 0.0;
    Pluven_Calc_Punktdehnung(&z.s, (y_cm - z.y0) * 0.01, (z_cm - z.z0) * 0.01, &eps);
    Pluven_Calc_Spannung(l, eps, &sigma);
    return sigma * 0.001;
}

// Steps 2 to 4 of every routine: 0 with the state, else 3.
int Loese_Zustand(InpDatensatz* inp, int slot_v, int v, int kombination, double N, double My, double Mz,
                  double winkel, Zustand* out)
{
    NachweisQuerschnitt& nq = inp->querschnitt;
    // The reference stores a newly built section in the element's record, so later calls with the
    // same slot_v find it there and skip the build.
    PluvenQuerschnitt*& slot = nq.modelle[3 + slot_v];
    if (!slot) slot = Build_Pluven_Querschnitt_Element(inp, slot_v, kombination, BR_MODELL_VERSCHOBEN);
    if (!slot) return 3;
    double my, mz;
    Drehe_Momente(winkel, My, Mz, &my, &mz);
    // The section is solved about the point of values set 0, while the given moments refer to that
    // of set v. N times the offset is added, with 0.01 for cm to m: N = -1000 and 10 cm more in z
    // change my by -100.
    const double y0 = NW_Ys(nq.werte[0], 1), z0 = NW_Zs(nq.werte[0], 1);
    my += 0.01 * N * (NW_Zs(nq.werte[v], 1) - z0);
    mz -= 0.01 * N * (NW_Ys(nq.werte[v], 1) - y0);
    const PluvenResultanten T = {N, my, mz, 0.0};
    const PluvenIterationsVorgabe vorgabe = {0.00001, 100, 0};
    PluvenGleichgewichtsErgebnis e = {};
    // The equilibrium comes first because the strain check needs its result. A state without
    // equilibrium, or one that exceeds its strain limits (utilisation above 1), counts as
    // unsolved.
    if (!Pluven_Solve_Gleichgewicht_Alternativ(slot, &T, 1.0, &vorgabe, &e, 0)) return 3;
    PluvenAusnutzung a = {};
    if (!Pluven_Calc_Grenzdehnungsausnutzung(slot, &e.v, &a) || a.massgebend > 1.0) return 3;
    *out = {slot, {e.v.alpha, e.v.eps0, e.v.kappa}, y0, z0};
    return 0;
}

// Writes just the corners that exist: an unknown section type or an outline with too few points
// leaves the entries of beton as the caller set them.
void Betonspannungen(const InpDatensatz* inp, int v, const Zustand& z, double beton[4])
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisUmriss& u = nq.umriss[v];
    // Outline point numbers of the four stress corners, one row per section type 0 to 3.
    static const int ecken[4][4] = {{0, 1, 2, 3}, {0, 1, 5, 6}, {0, 1, 6, 7}, {16, 4, 9, 11}};
    const int typ = nq.werte[v].typ;
    if (typ == QUERSCHNITT_KREISRING) {
        const double D = nq.werte[0].hoehe;
        // A ring has no corners, so the four outer quarter points of the circle with diameter D
        // are used, starting at z = 0.
        const double py[4] = {D / 2, D, D / 2, 0}, pz[4] = {0, D / 2, D, D / 2};
        for (int i = 0; i < 4; ++i) beton[i] = Spannung(z, BR_LINIE_BETON, py[i], pz[i]);
        return;
    }
    if (typ < 0 || typ > 3) return;
    for (int i = 0; i < 4; ++i) {
        const int p = ecken[typ][i];
        if (p < u.anzahl) beton[i] = Spannung(z, BR_LINIE_BETON, u.y[p], u.z[p]);
    }
}

// Writes one value per tendon layer, so out needs room for sp.anzahl entries. Layer k finds its
// own material line under the id BR_LINIE_SPANNSTAHL + k.
void Spannstahl(const InpDatensatz* inp, const Zustand& z, double* out)
{
    const Spannstahltabelle& sp = inp->spannstahl;
    for (int k = 0; k < sp.anzahl; ++k) {
        const Spannstahllage& l = sp.lagen[k];
        out[k] = l.d7 * sp.typen[k].flaeche > 0.0 ? Spannung(z, BR_LINIE_SPANNSTAHL + k, l.d1, l.d2) : 0.0;
    }
}

// The three groups of layers lie one after another in nq.lagen, so their sum bounds the index over
// all of them.
int Lagenzahl(const NachweisQuerschnitt& nq) { return nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2]; }

}  // namespace

// Returns 0 with results, 1 when all forces are practically zero and 3 when the state can't be
// solved. With 1 only the two steel extremes are set, to 0; with 3 no output is written.
int Calc_Spannungen_Zustand_II(InpDatensatz* inp, double N, double My, double Mz, double winkel,
                               double beton[4], double* stahl_min, double* stahl_max, int* lage_min,
                               int* lage_max, double* spannstahl, int kombination)
{
    if (Null(N) && Null(My) && Null(Mz)) {
        *stahl_min = *stahl_max = 0.0;
        return 1;
    }
    Zustand z;
    if (Loese_Zustand(inp, 2, 2, kombination, N, My, Mz, winkel, &z) != 0) return 3;
    Betonspannungen(inp, 2, z, beton);
    const NachweisQuerschnitt& nq = inp->querschnitt;
    *stahl_min = 1e9;
    *stahl_max = -1e9;
    for (int i = 0; i < Lagenzahl(nq); ++i) {
        const NachweisBewehrungslage& l = nq.lagen[i];
        // Layers without area must not govern. If none has an area, the extremes keep the start
        // values 1e9 and -1e9 and the layer indices are not written.
        if (l.flaeche[2] <= 0.0) continue;
        // Strain varies linearly over the section, so both end points of the layer are looked at.
        for (int e = 0; e < 2; ++e) {
            const double s = Spannung(z, BR_LINIE_BETONSTAHL, e ? l.y2[2] : l.y1[2], e ? l.z2[2] : l.z1[2]);
            // The strict comparison keeps the first layer when several have the same stress.
            if (s < *stahl_min) *stahl_min = s, *lage_min = i;
            if (s > *stahl_max) *stahl_max = s, *lage_max = i;
        }
    }
    Spannstahl(inp, z, spannstahl);
    return 0;
}

// Gives the stresses at both ends of each layer instead of the extremes: layer 3 writes lagen[6]
// and lagen[7]. Layers without area keep the caller's values.
int Calc_Spannungen_Zustand_II_Lagen(InpDatensatz* inp, double N, double My, double Mz, double winkel,
                                     double beton[4], double* lagen, double* spannstahl)
{
    // Zero forces answer 0 here, not 1 as in Calc_Spannungen_Zustand_II, and write nothing; the
    // caller has to preset the arrays.
    if (Null(N) && Null(My) && Null(Mz)) return 0;
    Zustand z;
    if (Loese_Zustand(inp, 2, 2, 0, N, My, Mz, winkel, &z) != 0) return 3;
    Betonspannungen(inp, 2, z, beton);
    const NachweisQuerschnitt& nq = inp->querschnitt;
    for (int i = 0; i < Lagenzahl(nq); ++i) {
        const NachweisBewehrungslage& l = nq.lagen[i];
        if (l.flaeche[2] <= 0.0) continue;
        lagen[2 * i] = Spannung(z, BR_LINIE_BETONSTAHL, l.y1[2], l.z1[2]);
        lagen[2 * i + 1] = Spannung(z, BR_LINIE_BETONSTAHL, l.y2[2], l.z2[2]);
    }
    Spannstahl(inp, z, spannstahl);
    return 0;
}
