// Stresses of an element in the cracked state: concrete at the stress corners, reinforcing steel
// at the layers and the tendon layers, on the element's cached section of build mode 2. Each
// section is evaluated with its own lines (found by their ids), never with lines of a section
// built later or since released.
#include "bridge/proofs/cal_spannung_ii.h"

#include <algorithm>
#include <cmath>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proofs/brnach01.h"
#include "bridge/proof_section/inpdaten.h"
#include "record/laufzustand.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const double kTol = 1e-5;
const int kRingKnoten = BR_RING_KNOTEN;

bool Null(double x) { return std::fabs(x) < kTol; }

struct Zustand {
    PluvenQuerschnitt* q;
    PluvenDehnungszustand s;
    double y0, z0;  // reference point, cm
};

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
    // Forces that are no finite numbers have no strain state.
    if (!std::isfinite(N) || !std::isfinite(My) || !std::isfinite(Mz) || !std::isfinite(winkel)) return 3;
    NachweisQuerschnitt& nq = inp->querschnitt;
    PluvenQuerschnitt*& slot = nq.modelle[3 + slot_v];
    if (!slot) slot = Build_Pluven_Querschnitt_Element(inp, slot_v, kombination, BR_MODELL_VERSCHOBEN);
    if (!slot) return 3;
    double my, mz;
    Drehe_Momente(winkel, My, Mz, &my, &mz);
    const double y0 = NW_Ys(nq.werte[0], 1), z0 = NW_Zs(nq.werte[0], 1);
    my += 0.01 * N * (NW_Zs(nq.werte[v], 1) - z0);
    mz -= 0.01 * N * (NW_Ys(nq.werte[v], 1) - y0);
    const PluvenResultanten T = {N, my, mz, 0.0};
    const PluvenIterationsVorgabe vorgabe = {0.00001, 100, 0};
    PluvenGleichgewichtsErgebnis e = {};
    if (!Pluven_Solve_Gleichgewicht_Alternativ(slot, &T, 1.0, &vorgabe, &e, 0)) return 3;
    PluvenAusnutzung a = {};
    if (!Pluven_Calc_Grenzdehnungsausnutzung(slot, &e.v, &a) || !(a.massgebend <= 1.0)) return 3;
    *out = {slot, {e.v.alpha, e.v.eps0, e.v.kappa}, y0, z0};
    return 0;
}

void Betonspannungen(const InpDatensatz* inp, int v, const Zustand& z, double beton[4])
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const NachweisUmriss& u = nq.umriss[v];
    static const int ecken[4][4] = {{0, 1, 2, 3}, {0, 1, 5, 6}, {0, 1, 6, 7}, {16, 4, 9, 11}};
    const int typ = nq.werte[v].typ;
    if (typ == QUERSCHNITT_KREISRING) {
        const double D = nq.werte[0].hoehe;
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

// The 32 nodes (cm) of a ring of radius r around the centre of the circular ring (outer radius
// r_a at (r_a, r_a)); false when there is no such ring.
bool Ringknoten(double r_a, double r, double y[kRingKnoten], double z[kRingKnoten])
{
    return Create_Circle_Polygon(kRingKnoten, 2.0 * r, r_a, r_a, y, z) != 0;
}

bool Ist_Ring(const InpDatensatz* inp) { return inp->querschnitt.werte[0].typ == QUERSCHNITT_KREISRING; }

// Stresses at the nodes of reinforcement ring j (0 the outer ring, cover c below the outer edge;
// 1 the inner ring of a ring with a hole, c above the inner edge), as the cracked section places
// them; false when the ring has no such layer with area.
bool Ringlage(const InpDatensatz* inp, const Zustand& z, int j, double out[kRingKnoten])
{
    const NachweisQuerschnitt& nq = inp->querschnitt;
    const double r_a = nq.werte[0].hoehe / 2.0, r_i = nq.werte[0].innenDurchmesser / 2.0;
    const int ringe = std::min(nq.anzLagen[0], r_i < 1.0 ? 1 : 2);
    if (j >= ringe || !nq.lagen || !(nq.lagen[j].flaeche[0] > 0.0)) return false;
    const double r = j == 0 ? r_a - nq.lagen[0].randabstand : r_i + nq.lagen[1].randabstand;
    double y[kRingKnoten], zz[kRingKnoten];
    if (r_a < 10.0 || r < 1.0 || !Ringknoten(r_a, r, y, zz)) return false;
    for (int i = 0; i < kRingKnoten; ++i) out[i] = Spannung(z, BR_LINIE_BETONSTAHL, y[i], zz[i]);
    return true;
}

// Tendon layers: the stress at the layer's point, or for a ring of applications 53 and 67 over
// the 32 nodes of its tendon ring, the largest (block false) or all 32 (block true, 32 entries
// per layer); 0 without steel.
void Spannstahl(const InpDatensatz* inp, const Zustand& z, double* out, bool block = false)
{
    const Spannstahltabelle& sp = inp->spannstahl;
    const bool verteilt = Spannstahl_Knoten_Je_Lage(inp) > 1;
    const double r_a = inp->querschnitt.werte[0].hoehe / 2.0;
    for (int k = 0; k < sp.anzahl; ++k) {
        const Spannstahllage& l = sp.lagen[k];
        const bool stahl = l.d7 * sp.typen[k].flaeche > 0.0;
        if (!verteilt) {
            out[k] = stahl ? Spannung(z, BR_LINIE_SPANNSTAHL + k, l.d1, l.d2) : 0.0;
            continue;
        }
        double* o = block ? out + kRingKnoten * k : out + k;
        for (int i = 0; i < (block ? kRingKnoten : 1); ++i) o[i] = 0.0;
        double y[kRingKnoten], zz[kRingKnoten];
        if (!stahl || !Ringknoten(r_a, r_a - Ring_Randabstand(l), y, zz)) continue;
        double m = -1e21;
        for (int i = 0; i < kRingKnoten; ++i) {
            const double s = Spannung(z, BR_LINIE_SPANNSTAHL + k, y[i], zz[i]);
            if (block) o[i] = s;
            m = Br_Max(m, s);
        }
        if (!block) *o = m;
    }
}

int Lagenzahl(const NachweisQuerschnitt& nq) { return nq.anzLagen[0] + nq.anzLagen[1] + nq.anzLagen[2]; }

}  // namespace

int Spannstahl_Knoten_Je_Lage(const InpDatensatz* inp)
{
    const int app = Ist_Ring(inp) ? Get_Lauf_Anwendungsnummer() : 0;
    return app == 53 || app == 67 ? kRingKnoten : 1;
}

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
    double ring[kRingKnoten];
    bool lage = false;  // a reinforcement point entered the extremes
    if (Ist_Ring(inp)) {
        // Both reinforcement rings; the extremes name the ring's layer, not its node.
        for (int j = 0; j < 2; ++j) {
            if (!Ringlage(inp, z, j, ring)) continue;
            for (int i = 0; i < kRingKnoten; ++i) {
                lage = true;
                if (Br_Kleiner(ring[i], *stahl_min)) *stahl_min = ring[i], *lage_min = j;
                if (Br_Groesser(ring[i], *stahl_max)) *stahl_max = ring[i], *lage_max = j;
            }
        }
    } else {
        for (int i = 0; i < Lagenzahl(nq); ++i) {
            const NachweisBewehrungslage& l = nq.lagen[i];
            if (l.flaeche[2] <= 0.0) continue;
            for (int e = 0; e < 2; ++e) {
                const double s = Spannung(z, BR_LINIE_BETONSTAHL, e ? l.y2[2] : l.y1[2], e ? l.z2[2] : l.z1[2]);
                lage = true;
                if (Br_Kleiner(s, *stahl_min)) *stahl_min = s, *lage_min = i;
                if (Br_Groesser(s, *stahl_max)) *stahl_max = s, *lage_max = i;
            }
        }
    }
    if (!lage) {
        *stahl_min = *stahl_max = 0.0;
        *lage_min = *lage_max = -1;
    }
    Spannstahl(inp, z, spannstahl);
    return 0;
}

int Calc_Spannungen_Zustand_II_Lagen(InpDatensatz* inp, double N, double My, double Mz, double winkel,
                                     double beton[4], double* lagen, double* spannstahl)
{
    if (Null(N) && Null(My) && Null(Mz)) return 0;
    Zustand z;
    if (Loese_Zustand(inp, 2, 2, 0, N, My, Mz, winkel, &z) != 0) return 3;
    Betonspannungen(inp, 2, z, beton);
    const NachweisQuerschnitt& nq = inp->querschnitt;
    double ring[kRingKnoten];
    if (Ist_Ring(inp)) {
        for (int j = 0; j < 2; ++j)
            if (Ringlage(inp, z, j, ring))
                for (int i = 0; i < kRingKnoten; ++i) lagen[2 * i + j] = ring[i];
    } else {
        for (int i = 0; i < Lagenzahl(nq); ++i) {
            const NachweisBewehrungslage& l = nq.lagen[i];
            if (l.flaeche[2] <= 0.0) continue;
            lagen[2 * i] = Spannung(z, BR_LINIE_BETONSTAHL, l.y1[2], l.z1[2]);
            lagen[2 * i + 1] = Spannung(z, BR_LINIE_BETONSTAHL, l.y2[2], l.z2[2]);
        }
    }
    Spannstahl(inp, z, spannstahl, true);
    return 0;
}

int Calc_Stahlspannungen_Zustand_II_Riss(InpDatensatz* inp, double N, double My, double Mz, double winkel,
                                         int v, int, double haupt[2], double* zonen)
{
    if (Null(N) && Null(My) && Null(Mz)) return 0;
    const NachweisQuerschnitt& nq = inp->querschnitt;
    if (Ist_Ring(inp) && (nq.anzLagen[0] < 1 || !(nq.lagen[0].flaeche[0] > 0.0))) return 0;
    Zustand z;
    if (Loese_Zustand(inp, v, v, 0, N, My, Mz, winkel, &z) != 0) return 3;
    if (Ist_Ring(inp)) {
        double ring[kRingKnoten];
        // The outer ring is the main reinforcement of both places at the outer face.
        if (Ringlage(inp, z, 0, ring))
            for (double s : ring) haupt[0] = Br_Max(haupt[0], s);
        haupt[1] = haupt[0];
        return 0;
    }
    // Main layers, then the layers of the crack zones 1, 2, ... by section type.
    static const int haupt_lagen[4][2] = {{0, 2}, {1, 7}, {1, 9}, {12, 7}};
    static const int zonen_lagen[4][6] = {{0}, {0, 2}, {0, 2, 10, 8}, {16, 19, 10, 0, 3, 9}};
    static const int zonen_anzahl[4] = {0, 2, 4, 6};
    const int typ = nq.werte[v].typ;
    if (typ < 0 || typ > 3) return 0;
    auto mittel = [&](int i) {
        if (i >= Lagenzahl(nq)) return 0.0;
        const NachweisBewehrungslage& l = nq.lagen[i];
        return (Spannung(z, BR_LINIE_BETONSTAHL, l.y1[v], l.z1[v]) +
                Spannung(z, BR_LINIE_BETONSTAHL, l.y2[v], l.z2[v])) / 2.0;
    };
    // The zone count and size values are the variant's flange places and their part areas.
    const NachweisWertesatz& w = nq.werte[v];
    const int zonen_n = std::min(w.anzKragarme, zonen_anzahl[typ]);
    for (int k = 0; k < zonen_n; ++k) {
        const int i = zonen_lagen[typ][k];
        const bool da = w.teilFlaeche[k] > 0.0 && i < Lagenzahl(nq) && nq.lagen[i].flaeche[v] > 0.0;
        zonen[k] = da ? mittel(i) : 0.0;
    }
    haupt[0] = mittel(haupt_lagen[typ][0]);
    haupt[1] = mittel(haupt_lagen[typ][1]);
    return 0;
}
