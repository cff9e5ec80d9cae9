// The detailed model of the thin-walled section: result buffer of parts, line results and
// shear items on the wall outlines, its line values and its section values.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "dozuriro/thin_walled/dwqb_intern.h"
#include "juvlib/juv_heap.h"

namespace {

// Runs the detailed model from wall lines to section values. Calc_Detailmodell builds the
// outlines, lays out the result tree with its chains of shear items, fills the line values, adds
// shear and warping results, and finally writes the value record and the export block. The tree
// lives in buffers held by g and is reached through Dwqb_Wurzel; each step reads what the earlier
// ones stored, so their order is fixed. Export_Detail_Tabellen and the getters at the end read
// these results afterwards.
const char kSource[] = "dwqb_detail.cpp";

// The two buffers are kept between calculations and only grow. The tree consists of pointers into
// them, so each calculation has to lay it out anew. The flag berechnet stays false until the value
// record is filled and gates the getters.
struct Puffer {
    void* block = nullptr;
    size_t groesse = 0;
    DwqbItem* items = nullptr;
    size_t itemGroesse = 0;
    double summen[DWQB_TEILWERTE] = {};  // section totals of the last calculation
    DwqbQuerschnittswerte werte = {};
    bool berechnet = false;
} g;

bool Grow(void** p, size_t* have, size_t need)
{
    if (need <= *have && *p) return true;
    // On failure pointer and size keep their old values. Old contents do not matter to the caller,
    // which clears the buffers after both have grown.
    void* grown = JUVRealloc(kSource, __LINE__, "_Init_Result_Buffer", *p, need);
    if (!grown) return false;
    *p = grown;
    *have = need;
    return true;
}

// The cells on the two sides of a line: representative and side bits, null when no cell.
struct Seitenzelle {
    DwqbLinie* linie;
    uint32_t seite;
};
// Fills out from the front, so the index does not tell the side: a line with a cell only on its
// right has it in out[0]. The return value is 0, 1 or 2.
int Line_Cells(const DwqbLinie* l, Seitenzelle out[2])
{
    int n = 0;
    if ((l->left_flags & WE_CELL) && l->left_outline)
        out[n++] = {l->left_outline, l->left_flags & WE_HERKUNFT};
    if ((l->right_flags & WE_CELL) && l->right_outline)
        out[n++] = {l->right_outline, l->right_flags & WE_HERKUNFT};
    return n;
}

// The representative line alone is not enough, because one line can border a different cell on
// each side.
bool Same_Cell(const Seitenzelle& a, const Seitenzelle& b)
{
    return a.linie == b.linie && a.seite == b.seite;
}

// Priority of a candidate line in a part without free ends (smaller first).
long Priority(const DwqbLinie* l, DwqbErgebnisKopf** lines, int count)
{
    Seitenzelle own[2];
    const int n = Line_Cells(l, own);
    // Lines without a cell get a value above the usual range of the others, so they start a chain
    // only when nothing better is left.
    if (n == 0) return 10000001;
    long base = n;
    Seitenzelle seen[2 * DWQB_ZELLEN_MAX];
    int n_seen = 0;
    for (int i = 0; i < count; ++i) {
        const DwqbLinie* o = reinterpret_cast<DwqbLinienErgebnis*>(lines[i])->linie;
        Seitenzelle c[2];
        // Only a wall with a cell on both sides can lead from an own cell to a neighbouring one.
        if (Line_Cells(o, c) != 2) continue;
        for (int k = 0; k < 2; ++k) {
            const Seitenzelle& mine = c[k];
            const Seitenzelle& other = c[1 - k];
            bool joins = false;
            for (int j = 0; j < n; ++j) joins = joins || Same_Cell(own[j], mine);
            bool is_own = false;
            for (int j = 0; j < n; ++j) is_own = is_own || Same_Cell(own[j], other);
            bool counted = false;
            for (int j = 0; j < n_seen; ++j) counted = counted || Same_Cell(seen[j], other);
            // Counts each neighbouring cell once, however many walls lead to it, and never an own
            // cell.
            if (joins && !is_own && !counted && n_seen < 2 * DWQB_ZELLEN_MAX) {
                seen[n_seen++] = other;
                ++base;
            }
        }
    }
    // One own cell with two neighbouring cells gives a base of 3 and so 31. If a placed line
    // already touches the own cell, this becomes 1000031, which puts lines in untouched cells
    // first.
    long p = base * 10 + 1;
    for (int j = 0; j < n; ++j) {
        bool touched = false;
        for (int i = 0; i < count && !touched; ++i) {
            const DwqbLinienErgebnis* r = reinterpret_cast<DwqbLinienErgebnis*>(lines[i]);
            if (!r->item) continue;
            Seitenzelle c[2];
            const int m = Line_Cells(r->linie, c);
            for (int k = 0; k < m; ++k) touched = touched || c[k].linie == own[j].linie;
        }
        if (touched) p += 1000000;
    }
    return p;
}

// Chains of items of one part. false when a line cannot be placed.
bool Build_Items(DwqbErgebnisGruppe* part, DwqbItem* items)
{
    // The node's index counts the line ends not yet placed there and is used up while chains are
    // built. A chain starts at a node with one open end and runs on while its far node has exactly
    // one line left. In a T of three free walls the first wall lowers the node from 3 to 2 and
    // stops; the second lowers it to 1 and continues into the third.
    DwqbErgebnisKopf** lines = part->kinder;
    const int count = part->kopf.anzahl;
    int built = 0;
    auto result = [&](int i) { return reinterpret_cast<DwqbLinienErgebnis*>(lines[i]); };
    for (;;) {
        int start = -1;
        DwqbKnoten* from = nullptr;
        for (int i = 0; i < count && start < 0; ++i) {
            const DwqbLinienErgebnis* r = result(i);
            if (r->item) continue;
            // An index of 1 means this line is the last one open at the node, either at a free end
            // or after the other walls there have been placed.
            if (r->linie->anfang->index == 1) from = r->linie->anfang;
            else if (r->linie->ende->index == 1) from = r->linie->ende;
            if (from) start = i;
        }
        uint32_t flag = DWQB_ITEM_KETTE;
        // No open end is left, so the remaining lines form closed loops. The line with the
        // smallest priority is cut open, and on a tie the node with fewer open ends wins.
        if (start < 0) {
            long best = 0;
            int best_ends = 0;
            for (int i = 0; i < count; ++i) {
                const DwqbLinienErgebnis* r = result(i);
                if (r->item) continue;
                const long p = Priority(r->linie, lines, count);
                for (DwqbKnoten* k : {r->linie->anfang, r->linie->ende}) {
                    if (k->index <= 0) continue;
                    if (start < 0 || p < best || (p == best && k->index < best_ends)) {
                        start = i;
                        from = k;
                        best = p;
                        best_ends = k->index;
                    }
                }
            }
            // No start node was found: either every line has its item and the work is done, or a
            // line is left over and the part fails.
            if (start < 0) {
                for (int i = 0; i < count; ++i) {
                    if (result(i)->item) continue;
                    std::printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                                result(i)->linie->id);
                    return false;
                }
                break;  // every line placed
            }
            // More than one open line at the start node means that a closed loop is cut here,
            // which the extra flag records.
            if (from->index > 1) flag = DWQB_ITEM_KETTE | DWQB_ITEM_ZELLE;
        }
        DwqbLinienErgebnis* r = result(start);
        DwqbItem* last = nullptr;
        while (r) {
            // The part's share of the item array holds one item per line, so a further item would
            // run into the next part.
            if (built >= count) {
                std::printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                            r->linie->id);
                return false;
            }
            DwqbLinie* l = r->linie;
            DwqbItem* item = &items[built++];
            item->linie = l;
            item->flags = flag | (from == l->anfang ? DWQB_ITEM_VORWAERTS : DWQB_ITEM_RUECKWAERTS);
            // Both nodes are lowered before the far node is tested, so its index then counts only
            // the lines still to be placed.
            --l->anfang->index;
            --l->ende->index;
            r->item = item;
            last = item;
            // The chain flags belong to the first item alone; the following ones carry just their
            // direction.
            flag = 0;
            DwqbKnoten* far = from == l->anfang ? l->ende : l->anfang;
            r = nullptr;
            // With none left the chain ends here; with two or more the node has to wait for the
            // other chains to arrive.
            if (far->index != 1) break;
            for (int i = 0; i < count && !r; ++i)
                if (!result(i)->item && (result(i)->linie->anfang == far || result(i)->linie->ende == far))
                    r = result(i);
            from = far;
        }
        if (last) last->flags |= DWQB_ITEM_LETZTES;
    }
    part->kopf.itemAnzahl = built;
    return true;
}

// The tree: root, all-lines group, parts, line results, child arrays; items per part.
void Build_Result_Buffer(void)
{
    // Cleared before the buffers can move, so an early return leaves no tree instead of a pointer
    // into an old block.
    Dwqb_Wurzel = nullptr;
    int P = 0, N = 0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        ++N;
        // A part is represented by the line that names itself as its part, so counting these lines
        // counts the parts.
        if (l->part == l) ++P;
        l->ergebnis = nullptr;
    }
    // One block holds groups, line results and child pointers in this order. One part with four
    // lines needs 3 groups (root, all lines, part), 4 results and 5 pointers (1 part, 4 lines).
    const size_t groups = sizeof(DwqbErgebnisGruppe) * (2 + P);
    const size_t results = sizeof(DwqbLinienErgebnis) * N;
    const size_t pointers = sizeof(DwqbErgebnisKopf*) * (P + N);
    if (!Grow(&g.block, &g.groesse, groups + results + pointers) ||
        !Grow(reinterpret_cast<void**>(&g.items), &g.itemGroesse, sizeof(DwqbItem) * std::max(N, 1)))
        return;
    // The zeros matter beyond the counters: warping sums and St. Venant totals are added onto the
    // group values, and a null item marks a line as not yet placed.
    std::memset(g.block, 0, groups + results + pointers);
    std::memset(g.items, 0, sizeof(DwqbItem) * std::max(N, 1));
    char* base = static_cast<char*>(g.block);
    DwqbErgebnisGruppe* root = reinterpret_cast<DwqbErgebnisGruppe*>(base);
    DwqbErgebnisGruppe* all = root + 1;
    DwqbErgebnisGruppe* parts = root + 2;
    DwqbLinienErgebnis* res = reinterpret_cast<DwqbLinienErgebnis*>(base + groups);
    DwqbErgebnisKopf** root_children = reinterpret_cast<DwqbErgebnisKopf**>(base + groups + results);
    // One array of line pointers serves twice: the all-lines group sees all of it and each part a
    // consecutive slice.
    DwqbErgebnisKopf** all_children = root_children + P;
    root->kopf.art = all->kopf.art = DWQB_GRUPPE;
    root->kinder = root_children;
    all->kinder = all_children;
    root->items = g.items;
    Dwqb_Wurzel = root;

    int n_parts = 0, n_lines = 0, n_items = 0;
    bool stopped = false;
    for (DwqbLinie* head = Get_DWQB_Linien(); head && !stopped; head = head->next) {
        if (head->part != head) continue;
        if (n_parts >= P) break;
        DwqbErgebnisGruppe* part = &parts[n_parts];
        part->kopf.art = DWQB_GRUPPE;
        part->kinder = all_children + n_lines;
        part->items = g.items + n_items;
        root_children[n_parts++] = &part->kopf;
        // The full list is scanned for each part because lines of one part need not stand together
        // in it, while their results have to.
        for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
            if (l->part != head) continue;
            if (n_lines >= N) break;
            DwqbLinienErgebnis* r = &res[n_lines];
            r->kopf.art = l->art == 1 ? DWQB_ERGEBNIS_OHNE_UMRISS : DWQB_ERGEBNIS_LINIE;
            r->kopf.anzahl = 1;
            r->linie = l;
            l->ergebnis = r;
            all_children[n_lines++] = &r->kopf;
            ++part->kopf.anzahl;
        }
        // A line that cannot be placed ends the layout. The parts built so far stay in the tree,
        // and the check below reports the difference in counts.
        stopped = !Build_Items(part, part->items);
        n_items += part->kopf.itemAnzahl;
    }
    root->kopf.anzahl = n_parts;
    root->kopf.itemAnzahl = n_items;
    all->kopf.anzahl = n_lines;
    if (n_parts != P || n_lines != N || n_items != N)
        std::printf("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d Schub-Linien)\n",
                    n_parts, n_lines, n_items, P, N, N);
}

// Gauss over the centre line: the ten moments of y^p z^q t ds.
void Centre_Line_Moments(const DwqbLinie* l, double* m)
{
    // Exponents of y and z for each moment, from the area (0, 0) to the third moments. std::pow(0,
    // 0) is 1, so the area is right for points on an axis too.
    static const int kOrder[DWQB_MOMENTE][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1},
                                                 {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
    // Five Gauss stations integrate polynomials up to degree 9 exactly. On a straight wall with
    // linear thickness the integrand reaches degree 4 at most.
    static const double x[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                0.5384693101056831, 0.9061798459386640};
    static const double w[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                0.4786286704993665, 0.2369268850561891};
    const DwqbLinienGeometrie& f = l->form;
    const int n = std::min(std::max(f.segmente, 1), 4);
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 5; ++k) {
            // Maps the station into sub-interval i of n: for n = 2, i = 1 and x = 0 this is s =
            // 0.5.
            const double s = -1.0 + (2.0 * i + 1.0 + x[k]) / n;
            double y, z;
            Calc_Linien_Mittelpunkt(&f, s, &y, &z);
            const double t = 2.0 * (f.halbe_dicke + f.halbe_dicke_steigung * s);
            // The weights sum to 2, and dividing by n and 2 makes the shares add up to the length:
            // 100 long and 10 thick gives an area of 1000 for any n.
            const double dA = w[k] / n * f.laenge / 2.0 * t;
            for (int o = 0; o < DWQB_MOMENTE; ++o)
                m[o] += std::pow(y, kOrder[o][0]) * std::pow(z, kOrder[o][1]) * dA;
        }
    }
}

// St. Venant share of the fillets on the line's own halves: a fillet filling a corner of less
// than 180 degrees between walls t_a <= t_b adds c (t_a / t_b) D^4, D the diameter of the
// circle inscribed at the junction; each of its two halves takes half. At a corner of two
// walls c = 0.07 and D is that of the L; at a node of three or more walls c = 0.075 and D is
// that of the T (whose two fillets share its term 0.15 (t_a / t_b) D^4). Fillets on the
// convex side of a corner and at free ends add nothing.
double Ausrundung_Torsion(DwqbLinie* l)
{
    struct Haelfte {
        int stueck;
        bool anfang, ccw;
        double e;
    };
    // Pieces 1 and 3 are the corners of the right face at start and end, 8 and 6 those of the left
    // face; ccw picks the neighbour that meets the line on that face.
    static const Haelfte kHaelften[4] = {
        {1, true, false, -1.0}, {3, false, true, -1.0}, {6, false, false, 1.0}, {8, true, true, 1.0}};
    double sum = 0.0;
    for (const Haelfte& h : kHaelften) {
        const DwqbUmrissStueck& piece = l->umriss[h.stueck];
        if (!Dwqb_Stueck_Gueltig(&piece) || !(piece.flags & DWQB_STUECK_BOGEN)) continue;
        DwqbKnoten* k = h.anfang ? l->anfang : l->ende;
        DwqbLinie* n = k ? Dwqb_Nachbar_Linie(l, k, h.ccw) : nullptr;
        if (!n || (n->anfang != k && n->ende != k)) continue;
        // Concave corner: the neighbour leaves the node on the fillet's side of the line.
        const double sl = h.anfang ? -1.0 : 1.0, sn = n->anfang == k ? -1.0 : 1.0;
        double cy, cz, fy, fz, ny, nz;
        Calc_Linien_Punkt(&l->form, sl, 0.0, &cy, &cz);
        Calc_Linien_Punkt(&l->form, sl, h.e, &fy, &fz);
        Calc_Linien_Tangente(&n->form, sn, 0.0, &ny, &nz);
        // The neighbour's tangent runs along its own direction, so -sn turns it to point away from
        // the node whether the neighbour starts or ends there.
        const double side = ((fy - cy) * ny + (fz - cz) * nz) * -sn;
        const double norm = std::hypot(fy - cy, fz - cz) * std::hypot(ny, nz);
        // Written as a negated comparison so that NaN is skipped as well. A neighbour going
        // straight on gives about zero and has no concave corner.
        if (!(side > 1e-9 * norm)) continue;
        DwqbLinienGeometrie arc;
        // The geometry is built only to get the radius from the end points and the rise of the
        // arc.
        Init_Linien_Geometrie(&arc, piece.y_a, piece.z_a, piece.y_b, piece.z_b, piece.stich, 0.0, 0.0,
                              0.001);
        const double r = std::fabs(arc.radius);
        const double t1 = Dwqb_Linie_Dicke(l, sl), t2 = Dwqb_Linie_Dicke(n, sn);
        const double ta = std::min(t1, t2), tb = std::max(t1, t2);
        if (!(r > 0.0) || !(ta > 0.0)) continue;
        double c, D;
        if (k->linienEnden == 2) {
            c = 0.07;
            // For r = ta = tb = 10 this gives D = 2 (50 - sqrt(1800)), about 15.15, and a share of
            // about 1842 for this half.
            D = 2.0 * ((3.0 * r + ta + tb) - std::sqrt(2.0 * (2.0 * r + ta) * (2.0 * r + tb)));
        } else {
            c = 0.075;
            // For r = ta = tb = 10 this gives D = (400 + 125) / 30 = 17.5.
            D = ((tb + r) * (tb + r) + ta * (r + ta / 4.0)) / (2.0 * r + tb);
        }
        sum += 0.5 * c * (ta / tb) * D * D * D * D;
    }
    return sum;
}

void Calc_Linien_Ergebniswerte_Intern(void)
{
    DwqbErgebnisGruppe* root = Dwqb_Wurzel;
    if (!root) return;
    for (int p = 0; p < root->kopf.anzahl; ++p) {
        DwqbErgebnisGruppe* part = reinterpret_cast<DwqbErgebnisGruppe*>(root->kinder[p]);
        for (int i = 0; i < part->kopf.anzahl; ++i) {
            DwqbLinienErgebnis* r = reinterpret_cast<DwqbLinienErgebnis*>(part->kinder[i]);
            DwqbLinie* l = r->linie;
            if (!l) continue;
            std::memset(r->werte, 0, sizeof r->werte);
            // The gesetzt flag is shared by arcs and straight pieces, so all pieces of a line go
            // into one running record.
            DwqbMomentKontext c = {r->werte, 0};
            for (DwqbUmrissStueck& piece : l->umriss) {
                if (!Dwqb_Stueck_Gueltig(&piece)) continue;
                if (piece.flags & DWQB_STUECK_BOGEN)
                    For_Umriss_Segmente(&piece, -1, Segment_Momente_Callback, &c);
                else
                    Add_Segment_Momente(r->werte, &c.gesetzt, piece.y_a, piece.z_a, piece.y_b, piece.z_b);
                // The moments above are collected for both kinds of line, the perimeter only for
                // lines with an outline.
                if (r->kopf.art != DWQB_ERGEBNIS_LINIE) continue;
                const int type = static_cast<int>(piece.flags & DWQB_STUECK_INDEX);
                const bool right = type <= 3 || type == 9;
                // Pieces 0 and 9 close the wall at its start, 4 and 5 at its end. Where other
                // lines join the node they lie inside the material and are no perimeter; at a free
                // end they count.
                if ((type == 0 || type == 9) && l->anfang->linienEnden > 1) continue;
                if ((type == 4 || type == 5) && l->ende->linienEnden > 1) continue;
                const uint32_t side = right ? l->right_flags : l->left_flags;
                const DwqbLinie* rep = right ? l->right_outline : l->left_outline;
                // A piece counts as cell perimeter only if its side is flagged as a cell and has a
                // representative; otherwise it is outer perimeter.
                r->werte[(side & WE_CELL) && rep ? DWQB_E_LAENGE_ZELLE : DWQB_E_LAENGE_AUSSEN] +=
                    Calc_Umriss_Laenge(&piece);
            }
            r->werte[DWQB_E_TMIN] = std::min(l->t1, l->t2);
            r->werte[DWQB_E_TMAX] = std::max(l->t1, l->t2);
            Centre_Line_Moments(l, r->werte + DWQB_E_MITTE);
            const double tm = l->t, dt = l->t2 - l->t1;
            // Exact integral of t^3 / 3 for linear thickness, with l->t as the mean. t1 = 8 and t2
            // = 12 give 10 (100 + 4) = 1040 per length / 3, against 1000 for a constant 10.
            r->werte[DWQB_E_ST_VENANT] = l->form.laenge / 3.0 * tm * (tm * tm + dt * dt / 4.0) +
                                         Ausrundung_Torsion(l);
        }
    }
    // Has to follow the line loop, as it reads the finished line values; the St. Venant constants
    // are carried up separately below.
    Sum_Gruppen_Werte(root);
    for (int p = 0; p < root->kopf.anzahl; ++p) {
        DwqbErgebnisGruppe* part = reinterpret_cast<DwqbErgebnisGruppe*>(root->kinder[p]);
        for (int i = 0; i < part->kopf.anzahl; ++i) {
            const DwqbLinienErgebnis* r = reinterpret_cast<DwqbLinienErgebnis*>(part->kinder[i]);
            part->werte[DWQB_E_ST_VENANT] += r->werte[DWQB_E_ST_VENANT];
        }
        root->werte[DWQB_E_ST_VENANT] += part->werte[DWQB_E_ST_VENANT];
    }
    Calc_Teil_Querschnittswerte(root->werte, g.summen);
}

double Abs_Ratio(double a, double b)
{
    return b != 0.0 ? std::fabs(a / b) : 0.0;
}

// An area within the tolerance counts as none and gives 0, which also avoids the division.
double Radius(double I, double A)
{
    return std::fabs(A) <= Dwqb_Toleranzen().flaeche ? 0.0 : std::sqrt(std::fabs(I / A));
}

// A zero shear term returns the full area rather than dividing by zero.
double Shear_Area(double A, double term)
{
    return term != 0.0 ? A / term : A;
}

// Outline extents of the whole section in the principal axes from the centroid: xi min, max,
// zeta min, max.
void Principal_Extents(double y0, double z0, double alpha, double out[4])
{
    double x[8] = {};
    DwqbAusdehnungKontext c = {};
    c.ziel = x;
    c.y0 = y0;
    c.z0 = z0;
    const double cw = std::cos(alpha), sw = std::sin(alpha);
    // u is the first principal axis and v the second, a quarter turn ahead. The y and z extents
    // that the context also collects are not copied out.
    c.u[0] = cw;
    c.u[1] = sw;
    c.v[0] = -sw;
    c.v[1] = cw;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        if (!l->ergebnis || l->ergebnis->kopf.art != DWQB_ERGEBNIS_LINIE) continue;
        for (DwqbUmrissStueck& piece : l->umriss) {
            if (!Dwqb_Stueck_Gueltig(&piece)) continue;
            if (piece.flags & DWQB_STUECK_BOGEN)
                For_Umriss_Segmente(&piece, -1, Segment_Ausdehnung_Callback, &c);
            else
                Add_Segment_Ausdehnung(&c, piece.y_a, piece.z_a, piece.y_b, piece.z_b);
        }
    }
    for (int k = 0; k < 4; ++k) out[k] = x[k];
}

// The value record from the totals, the root and the shear-centre record.
void Fill_Querschnittswerte(DwqbQuerschnittswerte& v)
{
    const DwqbErgebnisGruppe* root = Dwqb_Wurzel;
    const double* s = g.summen;
    const double* e = root->werte;
    std::memset(&v, 0, sizeof v);
    // Slots are addressed by number, and later ones read earlier ones: 44 feeds 62 and 82, 58 and
    // 59 feed 83 and 84, 78 feeds 80. Keep the order when adding a value.
    auto slot = [&v](int k) -> double& { return Dwqb_Slot(v, k); };
    v.teile = root->kopf.anzahl;
    v.zellen = root->kopf.zellenAnzahl;
    const double A = s[0], yS = s[1], zS = s[2], alpha = s[11], I1 = s[12], I2 = s[13];
    const double cw = std::cos(alpha), sw = std::sin(alpha);
    for (int k = 0; k < 4; ++k) slot(1 + k) = e[DWQB_E_YMIN + k];
    for (int k = 0; k < 4; ++k) slot(5 + k) = s[16 + k];
    double p[4];
    // The extents from the centroid are needed again below as the edge distances of the section
    // moduli.
    Principal_Extents(yS, zS, alpha, p);
    for (int k = 0; k < 4; ++k) slot(9 + k) = p[k];
    slot(13) = e[DWQB_E_YMAX] - e[DWQB_E_YMIN];
    slot(14) = e[DWQB_E_ZMAX] - e[DWQB_E_ZMIN];
    slot(15) = p[1] - p[0];
    slot(16) = p[3] - p[2];
    slot(17) = e[DWQB_E_TMIN];
    slot(18) = e[DWQB_E_TMAX];
    slot(19) = e[DWQB_E_LAENGE_AUSSEN];
    slot(20) = e[DWQB_E_LAENGE_ZELLE];
    slot(21) = slot(19) + slot(20);
    slot(22) = A;
    slot(23) = yS;
    slot(24) = zS;
    slot(25) = alpha;
    for (int k = 0; k < 3; ++k) slot(26 + k) = s[5 + k];
    for (int k = 0; k < 3; ++k) slot(29 + k) = s[8 + k];
    for (int k = 0; k < 3; ++k) slot(32 + k) = Radius(s[8 + k], A);
    for (int k = 0; k < 4; ++k) slot(35 + k) = std::fabs(s[22 + k]);
    slot(39) = std::min(slot(35), slot(36));
    slot(40) = std::min(slot(37), slot(38));
    slot(41) = I1;
    slot(42) = I2;
    slot(43) = I1 + I2;
    const DwqbTorsionsKontext* m = Dwqb_Schubmittelpunkt();
    // Without a shear-centre record the centroid stands in, so both offsets become zero.
    const double yM = m ? m->a : yS, zM = m ? m->b : zS;
    const double dy = yM - yS, dz = zM - zS;
    // Parallel axis theorem about the shear centre: I1 + I2 = 500, A = 20 and offsets 3 and 4 give
    // 500 + 20 * 25 = 1000.
    slot(44) = I1 + I2 + A * (dy * dy + dz * dz);
    slot(45) = Radius(I1, A);
    slot(46) = Radius(I2, A);
    slot(47) = Radius(I1 + I2, A);
    slot(48) = Abs_Ratio(I1, p[3]);
    slot(49) = Abs_Ratio(I1, p[2]);
    slot(50) = Abs_Ratio(I2, p[1]);
    slot(51) = Abs_Ratio(I2, p[0]);
    slot(52) = std::min(slot(48), slot(49));
    slot(53) = std::min(slot(50), slot(51));
    slot(54) = yM;
    slot(55) = zM;
    slot(56) = dy;
    slot(57) = dz;
    slot(58) = cw * dy + sw * dz;
    slot(59) = cw * dz - sw * dy;
    // Without the record these slots keep the zeros from the memset.
    if (m) {
        const double* cl = e + DWQB_E_MITTE;
        const double* om = e + DWQB_E_WOELB;
        const double Acl = cl[0];
        slot(60) = m->CM_2;
        slot(61) = m->CM;
        slot(62) = slot(44) != 0.0 ? std::sqrt(std::fabs(m->CM / slot(44))) : 0.0;
        if (Acl != 0.0) {
            // Moves the products of warping and coordinate to the centroid of the centre line,
            // using that line's own area and not the outline area.
            slot(63) = om[2] - cl[2] / Acl * om[0];
            slot(64) = om[1] - cl[1] / Acl * om[0];
        }
        slot(65) = m->omegaMin;
        slot(66) = m->omegaMax;
        slot(67) = Abs_Ratio(m->CM, slot(65));
        slot(68) = Abs_Ratio(m->CM, slot(66));
        slot(69) = std::min(slot(67), slot(68));
        slot(85) = m->wagner;
    }
    slot(70) = e[DWQB_E_ST_VENANT] + e[DWQB_E_BREDT];
    slot(71) = e[DWQB_E_ST_VENANT];
    slot(72) = e[DWQB_E_BREDT];
    const double ky = e[DWQB_E_SCHUBVERFORMUNG], kyz = e[DWQB_E_SCHUBVERFORMUNG + 1];
    const double kz = e[DWQB_E_SCHUBVERFORMUNG + 2];
    slot(73) = ky;
    slot(74) = kz;
    slot(75) = kyz;
    slot(76) = Shear_Area(A, ky);
    slot(77) = Shear_Area(A, kz);
    // Turns the shear terms into the principal axes. The sum of both stays ky + kz, and at 90
    // degrees the two simply change places.
    slot(78) = cw * cw * ky + 2.0 * cw * sw * kyz + sw * sw * kz;
    slot(79) = sw * sw * ky - 2.0 * cw * sw * kyz + cw * cw * kz;
    slot(80) = Shear_Area(A, slot(78));
    slot(81) = Shear_Area(A, slot(79));
    slot(82) = A != 0.0 ? std::sqrt(std::fabs(slot(44) / A)) : 0.0;
    slot(83) = s[14] - 2.0 * slot(59);
    slot(84) = s[15] - 2.0 * slot(58);
}

// The section values of the detailed model into the value record and the block.
void Calc_DWQB_Querschnittswerte_Intern(void)
{
    // Geometry and a zero cell count are written even without a tree, so the early return leaves
    // no count from a former section.
    Export_DWQB_Geometrie();
    Dwqb_Export.zellenAnzahl = 0;
    if (!Dwqb_Wurzel) return;
    DwqbQuerschnittswerte& v = g.werte;
    Fill_Querschnittswerte(v);
    g.berechnet = true;
    auto slot = [&v](int k) { return Dwqb_Slot(v, k); };
    const double* e = Dwqb_Wurzel->werte;
    double* w = Dwqb_Export.werte;
    const double* given = Dwqb_Vorgaben;
    const uint32_t opt = Dwqb_Rechnung.optionen;
    // Block value and record slot.
    static const int kHauptwerte[][2] = {
        {DWQB_A, 22},   {DWQB_YS, 23},  {DWQB_ZS, 24},   {DWQB_IY0, 26}, {DWQB_IZ0, 27},
        {DWQB_IYZ0, 28}, {DWQB_IY, 29}, {DWQB_IZ, 30},   {DWQB_IYZ, 31}, {DWQB_ALPHA, 25},
        {DWQB_I1, 41},  {DWQB_I2, 42},  {DWQB_W1P, 48},  {DWQB_W1N, 49}, {DWQB_W2P, 50},
        {DWQB_W2N, 51}};
    static const int kSchubmittelpunkt[][2] = {{DWQB_YM, 54},      {DWQB_ZM, 55},
                                               {DWQB_IOMEGA_Z, 63}, {DWQB_IOMEGA_Y, 64},
                                               {DWQB_CM_S, 60},    {DWQB_ROMEGA, 85}};
    // With this option the block entries are left as they stand, although the record in g keeps
    // the calculated values.
    if (!(opt & DWQB_OPT_HAUPTWERTE)) {
        for (const auto& m : kHauptwerte) w[m[0]] = slot(m[1]);
        w[DWQB_SY] = g.summen[3];
        w[DWQB_SZ] = g.summen[4];
    }
    // Formed from the block and not from the record, so it also fits principal values that were
    // left in place above.
    w[DWQB_IP] = w[DWQB_I1] + w[DWQB_I2];
    w[DWQB_IP2] = std::fabs(w[DWQB_A]) > Dwqb_Toleranzen().flaeche ? w[DWQB_IP] / w[DWQB_A] : 0.0;
    w[DWQB_R1] = g.summen[14];
    w[DWQB_R2] = g.summen[15];
    if (!((opt & DWQB_OPT_TORSION) && given[DWQB_IT] > 0.0)) w[DWQB_IT] = slot(70);
    for (const auto& m : kSchubmittelpunkt)
        w[m[0]] = (opt & DWQB_OPT_SCHUBMITTELPUNKT) ? given[m[0]] : slot(m[1]);
    w[DWQB_CM] = slot(61);
    if ((opt & DWQB_OPT_WOELB) && given[DWQB_CM] > 0.0) {
        // Shifts the second constant by the same amount as the first, which keeps their
        // difference: calculated 900 and 1000 with 950 given become 950 and 1050.
        if (!(opt & DWQB_OPT_SCHUBMITTELPUNKT)) w[DWQB_CM_S] += given[DWQB_CM] - slot(61);
        w[DWQB_CM] = given[DWQB_CM];
    }
    w[DWQB_SCHUB_Y] = slot(73);
    w[DWQB_SCHUB_Z] = slot(74);
    w[DWQB_OMEGA_MIN] = slot(65);
    w[DWQB_OMEGA_MAX] = slot(66);
    w[DWQB_Y_MIN] = e[DWQB_E_YMIN];
    w[DWQB_Y_MAX] = e[DWQB_E_YMAX];
    w[DWQB_Z_MIN] = e[DWQB_E_ZMIN];
    w[DWQB_Z_MAX] = e[DWQB_E_ZMAX];
    w[DWQB_T_MAX] = e[DWQB_E_TMAX];
    // Extremes of the lines, negated and swapped to the centre-line model's sign.
    double lo[3][5], hi[3][5];
    Get_Linien_Extremwerte(0, 11, 0, 0.0, lo[0], hi[0]);
    Get_Linien_Extremwerte(0, 11, 1, 0.0, lo[1], hi[1]);
    w[DWQB_ZELLE_MIN] = lo[0][2];
    w[DWQB_ZELLE_MAX] = hi[0][2];
    for (int k = 0; k < 2; ++k) {
        // The negation turns the largest value into the smallest: extremes of 5 and -3 give a
        // minimum of -5 and a maximum of 3.
        w[k ? DWQB_TAU_MIN : DWQB_Q_MIN] = -std::max(hi[k][0], hi[k][1]);
        w[k ? DWQB_TAU_MAX : DWQB_Q_MAX] = -std::min(lo[k][0], lo[k][1]);
    }
    Dwqb_Export.zellenAnzahl = Dwqb_Wurzel->kopf.zellenAnzahl;
    if ((opt & DWQB_OPT_PLASTISCH) && given[DWQB_WPL_1] != 0.0 && given[DWQB_WPL_2] != 0.0) {
        for (int i : {DWQB_YPL, DWQB_ZPL, DWQB_WPL_1, DWQB_WPL_2}) w[i] = given[i];
    } else {
        // Uses area and centroid from the block, so it has to come after they are set. Given
        // plastic values replace it only if both moduli are nonzero.
        Calc_Plastische_Achsen(w[DWQB_A], w[DWQB_YS], w[DWQB_ZS]);
    }
}

} // namespace

bool Dwqb_Detail_Gewaehlt(void)
{
    return DwqbSteuerung[0] != 0 || (Dwqb_Export.optionen & DWQB_OPT_DETAIL) != 0;
}

int Calc_Detailmodell(void)
{
    // Closes the getters while the results are being rebuilt; only a filled value record opens
    // them again.
    g.berechnet = false;
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    // Build_Items counts these indices down, so they have to be reset to the number of line ends
    // before every layout.
    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) k->index = k->linienEnden;
    Build_Result_Buffer();
    Calc_Linien_Ergebniswerte_Intern();
    Calc_Schubfluss_Ergebnis();
    Calc_Woelb_Ergebnis();
    Calc_DWQB_Querschnittswerte_Intern();
    // The second run is made only when the first returns 2 and the section consists of a single
    // part.
    if (Calc_Wandketten(1, 0) == 2 && Dwqb_Wurzel && Dwqb_Wurzel->kopf.anzahl == 1)
        Calc_Wandketten(1, 1);
    return 0;
}

// Face point of a line at s on the outline piece that covers s along that face (e > 0 left:
// start corner, face, end corner in the order 8, 7, 6; else right: 1, 2, 3); with none covering
// it the face piece itself at the nearest end, and the line's own face point without outline.
void Export_Flaechenpunkt(const DwqbLinie* l, double s, double e, double* y, double* z)
{
    static const int kStuecke[2][3] = {{1, 2, 3}, {8, 7, 6}};
    const int* order = kStuecke[e > 0.0 ? 1 : 0];
    const DwqbUmrissStueck* piece = nullptr;
    for (int i = 0; i < 3 && !piece; ++i) {
        const DwqbUmrissStueck* p = &l->umriss[order[i]];
        // The left pieces may run against the line, so s_a can be greater than s_b and both limits
        // are sorted first.
        if (Dwqb_Stueck_Gueltig(p) && s >= std::min(p->s_a, p->s_b) && s <= std::max(p->s_a, p->s_b))
            piece = p;
    }
    if (!piece && Dwqb_Stueck_Gueltig(&l->umriss[order[1]])) piece = &l->umriss[order[1]];
    if (!piece) {
        Calc_Linien_Punkt(&l->form, s, e, y, z);
        return;
    }
    const double d = piece->s_b - piece->s_a;
    // Converts s of the line into the piece's own parameter from -1 to 1: on a piece from -0.9 to
    // 0.9, s = 0.45 gives 0.5. A piece without extent in s uses its middle.
    const double u = d != 0.0 ? (2.0 * s - piece->s_a - piece->s_b) / d : 0.0;
    Calc_DWQB_Linie_Punkt(std::min(1.0, std::max(-1.0, u)), piece, y, z);
}

// The part group that holds a line result.
DwqbErgebnisGruppe* Teil_Der_Linie(const DwqbLinienErgebnis* r)
{
    // Searches all parts, as a line result holds no link to its group. A null result or a missing
    // tree gives null.
    for (int p = 0; Dwqb_Wurzel && r && p < Dwqb_Wurzel->kopf.anzahl; ++p) {
        DwqbErgebnisGruppe* part = reinterpret_cast<DwqbErgebnisGruppe*>(Dwqb_Wurzel->kinder[p]);
        for (int i = 0; i < part->kopf.anzahl; ++i)
            if (Dwqb_Teil_Linie(part, i) == r) return part;
    }
    return nullptr;
}

void Widen_Extents(double* w, double y, double z)
{
    w[DWQB_E_YMIN] = std::min(w[DWQB_E_YMIN], y);
    w[DWQB_E_YMAX] = std::max(w[DWQB_E_YMAX], y);
    w[DWQB_E_ZMIN] = std::min(w[DWQB_E_ZMIN], z);
    w[DWQB_E_ZMAX] = std::max(w[DWQB_E_ZMAX], z);
}

int Export_Detail_Tabellen(void)
{
    DwqbExportFelder& x = Dwqb_Export;
    const uint32_t opt = Dwqb_Rechnung.optionen;
    // A given positive constant wins over the block value, the same rule as in
    // Calc_DWQB_Punktwerte, so tables and point queries agree.
    const double IT = (opt & DWQB_OPT_TORSION) && Dwqb_Vorgaben[DWQB_IT] > 0.0 ? Dwqb_Vorgaben[DWQB_IT]
                                                                               : x.werte[DWQB_IT];
    const DwqbTorsionsKontext* m = Dwqb_Schubmittelpunkt();
    double CM = m ? m->CM : 0.0;
    if ((opt & DWQB_OPT_WOELB) && Dwqb_Vorgaben[DWQB_CM] > 0.0) CM = Dwqb_Vorgaben[DWQB_CM];
    // A zero constant gives zero factors instead of a division by zero.
    const double inv_IT = IT != 0.0 ? 1.0 / IT : 0.0;
    const double inv_CM = CM != 0.0 ? 1.0 / CM : 0.0;
    for (int i = 0; i < x.linienAnzahl; ++i) {
        const DwqbLinie* l = Find_DWQB_Linie(x.linienId[i]);
        // An unknown line stops the export with code 10; the rows of the lines before it are
        // already written.
        if (!l) return 10;
        const DwqbLinienErgebnis* r = l->ergebnis;
        x.bredt[i] = r ? r->linienWerte[DWQB_L_TORSION] : 0.0;
        DwqbErgebnisGruppe* part =
            r && r->kopf.art != DWQB_ERGEBNIS_OHNE_UMRISS ? Teil_Der_Linie(r) : nullptr;
        for (int k = 0; k < DWQB_PUNKTE; ++k) {
            // k = 0 is the start of the line, k = 5 its middle.
            const double s = 0.2 * k - 1.0;
            double y[3], z[3];
            // The centre line meets the outline only at the nodes, where its point is the node.
            Calc_DWQB_Linie_Mittelpunkt(l, s, &y[0], &z[0]);
            Export_Flaechenpunkt(l, s, 1.0, &y[1], &z[1]);
            Export_Flaechenpunkt(l, s, -1.0, &y[2], &z[2]);
            // Changes the part's extents in the tree, so that they include every exported point.
            // The root's extents are not touched, and a repeated export changes nothing more.
            if (part)
                for (int p = 0; p < 3; ++p) Widen_Extents(part->werte, y[p], z[p]);
            double q[5], tau[5], tor[5];
            // Flows refer to the y and z axes (mode 0), while the stress factors of the next call
            // refer to the principal axes (mode 1).
            Calc_Linie_Schubfluss(l, s, 0, 0.0, 0, q);
            Calc_Linie_Schubfluss(l, s, 1, 0.0, 1, tau);
            Calc_Linie_Torsion(l, s, 2, 0, 0.0, 0.0, tor);
            // Recovers the thickness from the inverse in q[4]; a wall of zero thickness stays at
            // 0.
            const double t = q[4] != 0.0 ? 1.0 / q[4] : 0.0;
            x.qy[i][k] = -q[0];
            x.qz[i][k] = -q[1];
            x.qw[i][k] = -tor[3];
            if (k == 0) x.omegaAnfang[i] = tor[0];
            if (k == DWQB_PUNKTE - 1) x.omegaEnde[i] = tor[0];
            // Order is centre line, left face, right face, matching y and z above. The open
            // torsion part vanishes in the middle and has opposite signs on the faces.
            const double face_term[3] = {0.0, -t * inv_IT, t * inv_IT};
            for (int p = 0; p < 3; ++p) {
                x.y[i][k][p] = y[p];
                x.z[i][k][p] = z[p];
                x.faktorN[i][k][p] = x.faktorM1[i][k][p] = x.faktorM2[i][k][p] = 0.0;
                x.dicke[i][k][p] = q[4];
                x.omega[i][k][p] = tor[0];
                x.faktorB[i][k][p] = tor[0] * inv_CM;
                x.faktorV1[i][k][p] = -tau[0];
                x.faktorV2[i][k][p] = -tau[1];
                x.faktorT[i][k][p] = tau[2] + face_term[p];
                x.faktorTw[i][k][p] = -tor[3] * q[4];
            }
        }
    }
    return 0;
}

// Points at the totals kept in g, which the next calculation overwrites; null as long as there is
// no finished result.
const double* Dwqb_Detail_Summen(void)
{
    return g.berechnet && Dwqb_Wurzel ? g.summen : nullptr;
}

int Get_DWQB_Querschnittswerte(DwqbQuerschnittswerte* out)
{
    if (!out) return 0;
    // Cleared before the test, so a caller that ignores the return value reads zeros and not old
    // data.
    std::memset(out, 0, sizeof *out);
    if (!g.berechnet || !Dwqb_Wurzel) return 0;
    *out = g.werte;
    return 1;
}
