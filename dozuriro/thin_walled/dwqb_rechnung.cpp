// The calculation of the thin-walled section: start checks, then the centre-line model (cells
// of a spanning tree, section values, static moments and unit shear flows at eleven points per
// line, St. Venant and Bredt torsion, shear deformation, shear centre, warping) or the detailed
// model on the wall outlines.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "dozuriro/thin_walled/dwqb_intern.h"
#include "juvlib/juv_heap.h"

// Checks the input and calculates a thin-walled section, with the entry point _Init_Result_Buffer
// at the end. The centre-line path tests that the nodes are connected, builds a tree whose extra
// lines close cells, finds area and inertia, walks static moments inwards as if the cells were
// cut, and then corrects the flows with one unknown per cell. Shear centre and warping ordinates
// follow, and the walk and correction run again for warping. The line field gruppe is a scratch
// mark that each step clears first, and the cells must live until the last correction.
// Dwqb_Vorgaben holds the values given before results overwrite them.
double Dwqb_Vorgaben[DWQB_QUERSCHNITTSWERTE] = {};

namespace {

const char kSource[] = "dwqb_rechnung.cpp";
enum { kSlots = 50, kLetzter = DWQB_PUNKTE - 1 };

// One node of the spanning tree.
struct Baumeintrag {
    DwqbKnoten* knoten;
    int32_t links[kSlots];   // entries the node was reached from, the parent first
    int32_t kinder[kSlots];
    int32_t linkAnzahl, kinderAnzahl, arbeit;
};

// The entry array only grows and is reused by later calculations; anzahl tells how many entries
// are valid now.
struct Baum {
    Baumeintrag* eintraege = nullptr;
    int32_t kapazitaet = 0;
    int32_t anzahl = 0;
} baum;

// Released cell edges wait here and Add_Edge takes them before asking the heap.
DwqbZellenKante* freieKanten = nullptr;
double* zellenBlock = nullptr;  // n x n flexibilities, then four vectors of n
int32_t zellenKapazitaet = 0;

bool Joins(const DwqbLinie* l, const DwqbKnoten* a, const DwqbKnoten* b)
{
    return (l->anfang == a && l->ende == b) || (l->anfang == b && l->ende == a);
}

int Entry_Of(const DwqbKnoten* k)
{
    for (int i = 0; i < baum.anzahl; ++i)
        if (baum.eintraege[i].knoten == k) return i;
    return -1;
}

// Empties the table and recycles its edges. Afterwards anzahl is -1 instead of 0, which Close_Cell
// reads as cell 0 being next.
void Release_Cells(void)
{
    DwqbZellentabelle& z = Dwqb_Zellen;
    for (int i = 0; i < z.anzahl && i < DWQB_ZELLEN_MAX; ++i) {
        while (DwqbZellenKante* e = z.kanten[i]) {
            z.kanten[i] = e->next;
            e->next = freieKanten;
            freieKanten = e;
        }
    }
    for (DwqbZellenKante*& e : z.kanten) e = nullptr;
    z.anzahl = -1;
    z.position = nullptr;
    z.auswahl = -1;
}

// Appends the edge first -> second to the cell; false without memory.
bool Add_Edge(DwqbZellenKante** head, DwqbZellenKante** tail, DwqbKnoten* first,
              DwqbKnoten* second, DwqbLinie* line)
{
    DwqbZellenKante* e = freieKanten;
    if (e) {
        freieKanten = e->next;
    } else {
        e = static_cast<DwqbZellenKante*>(JUVMalloc(kSource, __LINE__, "Add_Edge", sizeof *e));
        if (!e) return false;
    }
    *e = DwqbZellenKante{first, second, line, *tail, nullptr};
    if (*tail)
        (*tail)->next = e;
    else
        *head = e;
    *tail = e;
    return true;
}

// Closes the cell of the line from entry e to entry f; false when the tables overflow.
bool Close_Cell(int e, int f, DwqbLinie* closing)
{
    DwqbZellentabelle& z = Dwqb_Zellen;
    Baumeintrag& F = baum.eintraege[f];
    if (F.linkAnzahl >= kSlots || z.anzahl >= DWQB_ZELLEN_MAX) return false;
    // The cell leaves f through its latest earlier link instead of always through the parent, so a
    // further cell at f borders on the one closed before. This must be read before e is appended.
    const int p = F.linkAnzahl > 0 ? F.links[F.linkAnzahl - 1] : e;
    F.links[F.linkAnzahl++] = e;

    // Parent path of e (e included) and the first node of p's path on it.
    std::vector<int> path_e;
    // Climbs by links[0], the parent, up to the root, which has no links. The length test ends the
    // climb if the links ever formed a loop.
    for (int i = e; i >= 0; i = baum.eintraege[i].linkAnzahl ? baum.eintraege[i].links[0] : -1) {
        path_e.push_back(i);
        if (path_e.size() > static_cast<size_t>(baum.anzahl)) break;
    }
    std::vector<int> path_p;
    int common = -1;
    for (int i = p; i >= 0; i = baum.eintraege[i].linkAnzahl ? baum.eintraege[i].links[0] : -1) {
        path_p.push_back(i);
        if (std::find(path_e.begin(), path_e.end(), i) != path_e.end()) {
            common = i;
            break;
        }
        if (path_p.size() > static_cast<size_t>(baum.anzahl)) break;
    }
    if (common < 0) return true;

    const int cell = z.anzahl < 0 ? 0 : z.anzahl;
    DwqbZellenKante *head = nullptr, *tail = nullptr;
    auto node = [](int i) { return baum.eintraege[i].knoten; };
    // Runs e to f, f to p, up from p to the common node and down again to e. For a square A, B, C,
    // D rooted at A with the line D-C closing, the edges are D-C, C-B, B-A, A-D, all in one sense.
    bool ok = Add_Edge(&head, &tail, node(e), node(f), closing);
    ok = ok && Add_Edge(&head, &tail, node(f), node(p), nullptr);
    for (size_t i = 0; ok && i + 1 < path_p.size(); ++i)
        ok = Add_Edge(&head, &tail, node(path_p[i]), node(path_p[i + 1]), nullptr);
    const size_t stop = std::find(path_e.begin(), path_e.end(), common) - path_e.begin();
    for (size_t i = stop; ok && i > 0; --i)
        ok = Add_Edge(&head, &tail, node(path_e[i]), node(path_e[i - 1]), nullptr);
    z.kanten[cell] = head;
    z.anzahl = cell + 1;
    if (!ok) return true;
    for (DwqbZellenKante* k = head; k; k = k->next) {
        // Only the closing edge has its line so far. With two lines between the same two nodes,
        // the taken test gives the way back the other line.
        if (k->linie) continue;
        // Lines already in this cell are not taken twice (two lines between one pair of nodes).
        for (DwqbLinie* l = Get_DWQB_Linien(); l && !k->linie; l = l->next) {
            if (!Joins(l, k->erster, k->zweiter)) continue;
            bool taken = false;
            for (DwqbZellenKante* o = head; o; o = o->next) taken = taken || o->linie == l;
            if (!taken) k->linie = l;
        }
        if (!k->linie) std::printf("Chaos: keine (Zell)-Linie gefunden!\n");
    }
    return true;
}

// Breadth-first spanning tree from the first node; the cells it closes. false: beyond the
// table limits.
bool Find_Cells(void)
{
    Release_Cells();
    int32_t nodes = 0;
    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) ++nodes;
    if (nodes > baum.kapazitaet) {
        void* grown = JUVRealloc(kSource, __LINE__, "Find_Cells", baum.eintraege,
                                 sizeof(Baumeintrag) * static_cast<size_t>(nodes));
        if (!grown) {
            baum.anzahl = 0;
            // The value -2 reports missing memory. The cell table is already empty here, so later
            // steps find no cells.
            Dwqb_Export.zellenAnzahl = -2;
            return true;
        }
        baum.eintraege = static_cast<Baumeintrag*>(grown);
        baum.kapazitaet = nodes;
    }
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) l->gruppe = 0;
    baum.anzahl = 1;
    std::memset(&baum.eintraege[0], 0, sizeof(Baumeintrag));
    baum.eintraege[0].knoten = Get_DWQB_Knoten();
    // The entry array doubles as the queue: entries appended in the loop extend it, which gives
    // the breadth-first order.
    for (int e = 0; e < baum.anzahl; ++e) {
        DwqbKnoten* k = baum.eintraege[e].knoten;
        for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
            if (l->gruppe || (l->anfang != k && l->ende != k)) continue;
            l->gruppe = 1;
            DwqbKnoten* other = l->anfang == k ? l->ende : l->anfang;
            // A line to a node that already has an entry is not part of the tree and so closes a
            // cell.
            const int f = Entry_Of(other);
            if (f >= 0) {
                if (!Close_Cell(e, f, l)) return false;
                continue;
            }
            // These references stay valid because the array was sized for all nodes before the
            // loop and does not move within it.
            Baumeintrag& E = baum.eintraege[e];
            if (E.kinderAnzahl >= kSlots || baum.anzahl >= nodes) return false;
            Baumeintrag& n = baum.eintraege[baum.anzahl];
            std::memset(&n, 0, sizeof n);
            n.knoten = other;
            n.links[n.linkAnzahl++] = e;
            E.kinder[E.kinderAnzahl++] = baum.anzahl++;
        }
    }
    Dwqb_Export.zellenAnzahl = Dwqb_Zellen.anzahl < 0 ? 0 : Dwqb_Zellen.anzahl;
    if (baum.anzahl < nodes) Dwqb_Export.zellenAnzahl = -1;
    return true;
}

// Simpson over the ten intervals of a line's eleven points, without the step factor.
double Simpson(const double* v)
{
    double s = v[0] + v[kLetzter];
    for (int k = 1; k < kLetzter; ++k) s += (k % 2 ? 4.0 : 2.0) * v[k];
    return s;
}

double Simpson_Squares(const double* v)
{
    double q[DWQB_PUNKTE];
    for (int k = 0; k < DWQB_PUNKTE; ++k) q[k] = v[k] * v[k];
    return Simpson(q);
}

// The walk of the open-section static moments from the free ends inwards, cells cut at their
// last links. warping: one value per node (the warping ordinate) instead of z and y.
void Walk_Static_Moments(bool warping)
{
    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) {
        // The index counts the line ends at the node not walked yet; 1 means that all but one of
        // its lines are done and their sums can be passed on.
        k->index = k->linienEnden;
        k->statMoment[0] = k->statMoment[1] = 0.0;
        k->woelbMoment = 0.0;
    }
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) l->gruppe = 0;
    for (int i = 0; i < baum.anzahl; ++i) baum.eintraege[i].arbeit = baum.eintraege[i].linkAnzahl;

    auto unwalked_joining = [](const DwqbKnoten* a, const DwqbKnoten* b) {
        for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next)
            if (!l->gruppe && Joins(l, a, b)) return true;
        return false;
    };
    // Free ends go first, and only when there is none is a cell cut open at the last link of an
    // entry. Each pass walks a line, clears an index or lowers an arbeit, so the loop comes to an
    // end.
    for (;;) {
        DwqbKnoten* n = nullptr;
        for (DwqbKnoten* k = Get_DWQB_Knoten(); k && !n; k = k->next)
            if (k->index == 1) n = k;
        for (int i = 0; !n && i < baum.anzahl; ++i) {
            Baumeintrag& b = baum.eintraege[i];
            if (b.arbeit <= 1) continue;
            if (!unwalked_joining(b.knoten, baum.eintraege[b.links[b.arbeit - 1]].knoten)) continue;
            --b.arbeit;
            n = b.knoten;
        }
        if (!n) return;
        DwqbLinie* l = Get_DWQB_Linien();
        while (l && (l->gruppe || (l->anfang != n && l->ende != n))) l = l->next;
        if (!l) {
            if (n->index == 1) n->index = 0;  // no line left at the free end
            continue;
        }
        const bool forward = l->anfang == n;
        DwqbKnoten* other = forward ? l->ende : l->anfang;
        l->gruppe = forward ? 1 : -1;
        // Only a node with one line left passes on its collected moment. At a cut the line starts
        // from zero, and the node keeps its sum for its last line. This must be read before the
        // counts are lowered.
        const bool carry = n->index == 1;
        --l->anfang->index;
        --l->ende->index;
        const double tl = l->t * l->laenge;
        for (int k = 0; k < DWQB_PUNKTE; ++k) {
            const double f = k / 10.0;
            // Values are stored along the line's own direction from anfang to ende. Walking
            // backwards fills the points from the last to the first and flips the sign.
            const int at = forward ? k : kLetzter - k;
            const double sign = forward ? 1.0 : -1.0;
            if (warping) {
                const double wn = forward ? l->omegaAnfang : l->omegaEnde;
                const double wo = forward ? l->omegaEnde : l->omegaAnfang;
                const double s0 = carry ? n->woelbMoment : 0.0;
                l->Sw[at] = sign * (s0 + tl * f * (wn + f * (wo - wn) / 2.0));
                if (k == kLetzter) other->woelbMoment += s0 + tl * (wn + (wo - wn) / 2.0);
                continue;
            }
            const double a = n->zRel, b = n->yRel;
            const double da = other->zRel - a, db = other->yRel - b;
            const double s0a = carry ? n->statMoment[0] : 0.0, s0b = carry ? n->statMoment[1] : 0.0;
            // Integral of a linearly varying ordinate. With tl = 10, a = 4 and da = -8, the middle
            // gives 5 * (4 - 2) = 10 and the end 10 * (4 - 4) = 0.
            const double sa = s0a + tl * f * (a + f * da / 2.0);
            const double sb = s0b + tl * f * (b + f * db / 2.0);
            l->Sa[at] = sign * sa;
            l->Sb[at] = sign * sb;
            if (k == kLetzter) {
                other->statMoment[0] += sa;
                other->statMoment[1] += sb;
            }
        }
    }
}

// Grows the cell equation buffer to n cells; null without memory.
double* Cell_Buffer(int n)
{
    if (n > zellenKapazitaet) {
        void* grown = JUVRealloc(kSource, __LINE__, "Cell_Buffer", zellenBlock,
                                 sizeof(double) * static_cast<size_t>(n) * (n + 4));
        if (!grown) return nullptr;
        zellenBlock = static_cast<double*>(grown);
        zellenKapazitaet = n;
    }
    std::memset(zellenBlock, 0, sizeof(double) * static_cast<size_t>(n) * (n + 4));
    return zellenBlock;
}

// Flexibility matrix of the cells: sum of L/t, shared lines +-L/t.
void Assemble_Flexibility(double* m, int n)
{
    DwqbZellentabelle& z = Dwqb_Zellen;
    for (int i = 0; i < n; ++i) {
        for (int j = i; j < n; ++j) {
            z.position = z.kanten[i];
            // The selection -1 lets the cursor visit all lines of cell i, and a cell number only
            // those shared with that cell.
            z.auswahl = i == j ? -1 : j;
            double sum = 0.0;
            int dir = 1;
            while (DwqbLinie* l = Next_Zellen_Linie(&dir)) {
                const double f = l->t > 0.0 ? l->laenge / l->t : 0.0;
                sum += i == j ? f : dir * f;
            }
            m[i * n + j] = m[j * n + i] = sum;
        }
    }
    z.auswahl = -1;
    z.position = nullptr;
}

// The eleven values of a line that a cell step works on.
typedef double* (*Werte)(DwqbLinie* l);
double* Qqz(DwqbLinie* l) { return l->qz; }
double* Qqy(DwqbLinie* l) { return l->qy; }
double* Qqw(DwqbLinie* l) { return l->qw; }

// Sum of term(line, direction) over the lines of cell i.
template <typename F>
double Cell_Sum(int i, F term)
{
    DwqbZellentabelle& z = Dwqb_Zellen;
    z.position = z.kanten[i];
    z.auswahl = -1;
    double sum = 0.0;
    int dir = 1;
    while (DwqbLinie* l = Next_Zellen_Linie(&dir)) sum += term(l, dir);
    return sum;
}

// Sum over the cell's lines of sign x (L/(30 t)) x Simpson of the values.
double Cell_Integral(int i, Werte values)
{
    return Cell_Sum(i, [values](DwqbLinie* l, int dir) {
        return l->t > 0.0 ? dir * l->laenge / (30.0 * l->t) * Simpson(values(l)) : 0.0;
    });
}

// Subtracts sign x the cell's solution from the values at the 11 points of its lines.
void Subtract_Cell_Flow(int i, double x, Werte values)
{
    DwqbZellentabelle& z = Dwqb_Zellen;
    z.position = z.kanten[i];
    z.auswahl = -1;
    int dir = 1;
    while (DwqbLinie* l = Next_Zellen_Linie(&dir))
        for (int k = 0; k < DWQB_PUNKTE; ++k) values(l)[k] -= dir * x;
}

int Cell_Count(void)
{
    return Dwqb_Zellen.anzahl > 0 ? std::min<int>(Dwqb_Zellen.anzahl, DWQB_ZELLEN_MAX) : 0;
}

// Closed-cell correction of the unit shear flows and the Bredt part of the torsion constant.
double Correct_Shear_Flows(void)
{
    const int n = Cell_Count();
    double* m = n ? Cell_Buffer(n) : nullptr;
    if (!m) return 0.0;
    Assemble_Flexibility(m, n);
    double *bz = m + n * n, *by = bz + n, *bt = by + n;
    double omega[DWQB_ZELLEN_MAX];
    for (int i = 0; i < n; ++i) {
        bz[i] = Cell_Integral(i, Qqz);
        by[i] = Cell_Integral(i, Qqy);
        // Sums to twice the signed area of the cell. A square of side 10 gives 200; with t = 1 its
        // flexibility is 40, the flow 200 / 40 = 5 and the part added to the torsion constant 200
        // * 5 = 1000.
        bt[i] = omega[i] = Cell_Sum(i, [](DwqbLinie* l, int dir) {
            return dir * (l->anfang->y * l->ende->z - l->ende->y * l->anfang->z);
        });
    }
    Solve_Zellen_System(m, bz, by, bt, n, 3);
    double closed = 0.0;
    // The flows are changed only after all right sides were formed, as neighbouring cells share
    // lines.
    for (int i = 0; i < n; ++i) {
        Subtract_Cell_Flow(i, bz[i], Qqz);
        Subtract_Cell_Flow(i, by[i], Qqy);
        Dwqb_Zellen.fluss[i] = bt[i];
        closed += omega[i] * bt[i];
    }
    return closed;
}

// Repeats the cell correction with one right side. It needs qw filled and the cells not yet
// released.
void Correct_Warping_Flow(void)
{
    const int n = Cell_Count();
    double* m = n ? Cell_Buffer(n) : nullptr;
    if (!m) return;
    Assemble_Flexibility(m, n);
    double* b = m + n * n;
    for (int i = 0; i < n; ++i)
        b[i] = Cell_Integral(i, Qqw);
    Solve_Zellen_System_1(m, b, n);
    for (int i = 0; i < n; ++i)
        Subtract_Cell_Flow(i, b[i], Qqw);
}

// A coordinate within 1e-10 of the section's size of 0 is 0.
double Tiny_To_Zero(double v)
{
    return std::fabs(v) < 1e-4 * Dwqb_Toleranzen().laenge ? 0.0 : v;
}

// Area, centroid, extents and largest thickness over the centre-line rectangles.
void Calc_Flaechenwerte(void)
{
    DwqbRechenwerte& r = Dwqb_Rechnung;
    double* w = Dwqb_Export.werte;
    double A = 0.0, sy = 0.0, sz = 0.0, t_max = 0.0;
    double e[4] = {0, 0, 0, 0};  // y min, y max, z min, z max
    Calc_Zentrallinien_Ausdehnung(e);
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        l->flaeche = l->t * l->laenge;
        A += l->flaeche;
        sy += l->flaeche * (l->anfang->y + l->ende->y) / 2.0;
        sz += l->flaeche * (l->anfang->z + l->ende->z) / 2.0;
        t_max = std::max(t_max, l->t);
    }
    r.A = A;
    r.yS = A != 0.0 ? sy / A : 0.0;
    r.zS = A != 0.0 ? sz / A : 0.0;
    // With given main values, A and the centroid in the export stay as they are and the static
    // moments follow from them. Dwqb_Rechnung still holds the calculated values, which the later
    // steps use.
    if (!(r.optionen & DWQB_OPT_HAUPTWERTE)) {
        w[DWQB_A] = A;
        w[DWQB_YS] = Tiny_To_Zero(r.yS);
        w[DWQB_ZS] = Tiny_To_Zero(r.zS);
        // A centroid coordinate rounded to 0 takes its static moment with it, so the exported
        // values agree.
        w[DWQB_SY] = w[DWQB_YS] != 0.0 ? sy : 0.0;
        w[DWQB_SZ] = w[DWQB_ZS] != 0.0 ? sz : 0.0;
    } else {
        w[DWQB_SY] = w[DWQB_YS] * w[DWQB_A];
        w[DWQB_SZ] = w[DWQB_ZS] * w[DWQB_A];
    }
    w[DWQB_Y_MIN] = e[0];
    w[DWQB_Y_MAX] = e[1];
    w[DWQB_Z_MIN] = e[2];
    w[DWQB_Z_MAX] = e[3];
    w[DWQB_T_MAX] = t_max;
}

// Shear deformation, shear centre and the extremes of the unit flows.
void Calc_Schubmittelpunkt_Zentrallinie(void)
{
    const DwqbRechenwerte& r = Dwqb_Rechnung;
    double* w = Dwqb_Export.werte;
    if (r.A != 0.0) {
        double sy = 0.0, sz = 0.0;
        for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
            if (!(l->t > 0.0)) continue;
            sy += l->laenge / 30.0 * Simpson_Squares(l->qy) / l->t;
            sz += l->laenge / 30.0 * Simpson_Squares(l->qz) / l->t;
        }
        w[DWQB_SCHUB_Y] = r.A * sy;
        w[DWQB_SCHUB_Z] = r.A * sz;
    }
    // Starting from 0 means that the minimum is never above 0 and the maximum never below it.
    double mz = 0.0, my = 0.0, lo[2] = {0, 0}, hi[2] = {0, 0};  // [0] flows, [1] over t
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        const DwqbKnoten *a = l->anfang, *b = l->ende;
        const double L = l->laenge;
        // Signed lever arm of the line about the centroid. For a centroid at 0, 0 and a line from
        // y = -5 to y = 5 at z = 3, this gives -3 * 10 / 10 = -3. The division needs the non-zero
        // length checked at the start.
        const double d = ((r.zS - a->z) * (b->y - a->y) - (r.yS - a->y) * (b->z - a->z)) / L;
        mz += d * L / 30.0 * Simpson(l->qz);
        my += d * L / 30.0 * Simpson(l->qy);
        const double inv_t = l->t > 0.0 ? 1.0 / l->t : 1.0;
        for (int k = 0; k < DWQB_PUNKTE; ++k) {
            for (double q : {l->qz[k], l->qy[k]}) {
                lo[0] = std::min(lo[0], q);
                hi[0] = std::max(hi[0], q);
                lo[1] = std::min(lo[1], q * inv_t);
                hi[1] = std::max(hi[1], q * inv_t);
            }
        }
    }
    w[DWQB_YM] = Tiny_To_Zero(r.yS - mz);
    w[DWQB_ZM] = Tiny_To_Zero(r.zS + my);
    w[DWQB_Q_MIN] = lo[0];
    w[DWQB_Q_MAX] = hi[0];
    w[DWQB_TAU_MIN] = lo[1];
    w[DWQB_TAU_MAX] = hi[1];
}

// Mode 0. 0, or status 4 when the lines do not connect the nodes or exceed the tables.
int Calc_Zentrallinienmodell(void)
{
    DwqbRechenwerte& r = Dwqb_Rechnung;
    double* w = Dwqb_Export.werte;

    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) k->marke = 0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) l->gruppe = 0;
    Get_DWQB_Knoten()->marke = 1;
    // Spreads from the first node: marke 0 is unseen, 1 waiting, 2 done. Another pass is needed
    // because a newly reached node may stand earlier in the list. A node still at 0 afterwards is
    // not connected.
    for (bool marked = true; marked;) {
        marked = false;
        for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) {
            if (k->marke != 1) continue;
            k->marke = 2;
            for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
                if (l->gruppe || (l->anfang != k && l->ende != k)) continue;
                l->gruppe = 1;
                DwqbKnoten* other = l->anfang == k ? l->ende : l->anfang;
                if (other->marke == 0) {
                    other->marke = 1;
                    marked = true;
                }
            }
        }
    }
    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) {
        if (k->marke != 0) continue;
        Set_DWQB_Status(DWQB_STATUS_TEILE);
        return DWQB_STATUS_TEILE;
    }
    // The tree must exist before the first walk, which cuts cells at its links.
    if (!Find_Cells()) {
        Release_Cells();
        Dwqb_Export.zellenAnzahl = 0;
        Set_DWQB_Status(DWQB_STATUS_TEILE);
        return DWQB_STATUS_TEILE;
    }

    Calc_Flaechenwerte();
    Calc_Traegheitsmomente();

    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) {
        k->yRel = k->y - r.yS;
        k->zRel = k->z - r.zS;
    }
    Walk_Static_Moments(false);
    // A zero determinant leaves the flows at 0. Without a product of inertia the formula reduces
    // to S / I: Sa = 10, Iy = 200, Iz = 50 gives 10 * 50 / 10000 = 0.05.
    const double det = r.Iy * r.Iz - r.Iyz * r.Iyz;
    double it = 0.0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        for (int k = 0; k < DWQB_PUNKTE; ++k) {
            l->qz[k] = det != 0.0 ? (l->Sa[k] * r.Iz - l->Sb[k] * r.Iyz) / det : 0.0;
            l->qy[k] = det != 0.0 ? (l->Sb[k] * r.Iy - l->Sa[k] * r.Iyz) / det : 0.0;
        }
        // Open part of the torsion constant: t = 2 and L = 30 give 8 * 30 / 3 = 80. The cells add
        // theirs afterwards.
        it += l->t * l->t * l->t * l->laenge / 3.0;
    }
    it += Correct_Shear_Flows();
    // A positive given value is kept when the torsion option is set.
    if (!((r.optionen & DWQB_OPT_TORSION) && Dwqb_Vorgaben[DWQB_IT] > 0.0)) w[DWQB_IT] = it;

    Calc_Schubmittelpunkt_Zentrallinie();
    Calc_Woelbordinaten();

    Walk_Static_Moments(true);
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next)
        for (int k = 0; k < DWQB_PUNKTE; ++k) l->qw[k] = r.CM != 0.0 ? l->Sw[k] / r.CM : 0.0;
    Correct_Warping_Flow();
    // The correction above was the last step to use the cells, so their edges can go back to the
    // free list.
    Release_Cells();

    const double* g = Dwqb_Vorgaben;
    // Given plastic values are taken over only when both moments are non-zero; otherwise all four
    // are calculated.
    if ((r.optionen & DWQB_OPT_PLASTISCH) && g[DWQB_WPL_1] != 0.0 && g[DWQB_WPL_2] != 0.0) {
        for (int i : {DWQB_YPL, DWQB_ZPL, DWQB_WPL_1, DWQB_WPL_2}) w[i] = g[i];
    } else {
        Calc_Plastische_Achsen(r.A, r.yS, r.zS);
    }
    // Without reduction, chains keep their full centre-line length. This call also replaces the
    // scratch marks in gruppe with group numbers.
    Calc_Wandketten(0, 0);
    return 0;
}

} // namespace

// The first point sets all four limits, so the box does not wrongly include the origin. The caller
// keeps the flag between calls and starts it as false.
void Widen_Extents(double extents[4], bool* set, double y, double z)
{
    if (!*set) {
        extents[0] = extents[1] = y;
        extents[2] = extents[3] = z;
        *set = true;
    }
    extents[0] = std::min(extents[0], y);
    extents[1] = std::max(extents[1], y);
    extents[2] = std::min(extents[2], z);
    extents[3] = std::max(extents[3], z);
}

// Leaves zeros when no line has both nodes.
void Calc_Zentrallinien_Ausdehnung(double extents[4])
{
    bool set = false;
    for (int i = 0; i < 4; ++i) extents[i] = 0.0;
    auto widen = [&](double y, double z) { Widen_Extents(extents, &set, y, z); };
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        if (!l->anfang || !l->ende) continue;
        if (!set) widen(l->anfang->y, l->anfang->z);
        const double dy = l->ende->y - l->anfang->y, dz = l->ende->z - l->anfang->z;
        const double L = std::sqrt(dy * dy + dz * dz);
        // Half the thickness is laid off at right angles to the line: dy = 6, dz = 8, t = 2 gives
        // L = 10, hy = 0.8 and hz = 0.6. A line without length gets t / 2 both ways.
        const double hy = L > 0.0 ? std::fabs(dz) * l->t / (2.0 * L) : l->t / 2.0;
        const double hz = L > 0.0 ? std::fabs(dy) * l->t / (2.0 * L) : l->t / 2.0;
        for (const DwqbKnoten* k : {l->anfang, l->ende}) {
            widen(k->y - hy, k->z - hz);
            widen(k->y + hy, k->z + hz);
        }
    }
}

// Runs the whole calculation and returns its status, 0 for success in the centre-line model. A
// status already set comes back unchanged before any line is looked at.
int _Init_Result_Buffer(void)
{
    DwqbRechenwerte& r = Dwqb_Rechnung;
    r.optionen = Dwqb_Export.optionen;
    r.eigensteifigkeit = (r.optionen & DWQB_OPT_EIGENSTEIFIGKEIT) || DwqbSteuerung[1] ? 1 : 0;
    const bool detailed = DwqbSteuerung[0] != 0 || (r.optionen & DWQB_OPT_DETAIL);
    // Taken before anything is calculated, because the models write their results into the same
    // export values.
    std::memcpy(Dwqb_Vorgaben, Dwqb_Export.werte, sizeof Dwqb_Vorgaben);
    Dwqb_Wurzel = nullptr;

    if (Get_DWQB_Status() != 0) return Get_DWQB_Status();
    if (!Get_DWQB_Knoten() || !Get_DWQB_Linien()) {
        Set_DWQB_Status(DWQB_STATUS_LEER);
        return DWQB_STATUS_LEER;
    }
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        const double dy = l->ende->y - l->anfang->y, dz = l->ende->z - l->anfang->z;
        // A node coordinate that is no finite number leaves its lines without a length.
        if (dy * dy + dz * dz == 0.0 || !std::isfinite(dy * dy + dz * dz)) {
            Set_DWQB_Status(DWQB_STATUS_LAENGE);
            return DWQB_STATUS_LAENGE;
        }
        // Written as a negated comparison so that a thickness that is not a number is refused as
        // well.
        if (!(l->t > 0.0) || !std::isfinite(l->t)) {
            Set_DWQB_Status(DWQB_STATUS_DICKE);
            return DWQB_STATUS_DICKE;
        }
        // The later steps divide by this stored length and do not test it again.
        l->laenge = std::sqrt(dy * dy + dz * dz);
    }
    if (detailed) return Calc_Detailmodell();
    return Calc_Zentrallinienmodell();
}
