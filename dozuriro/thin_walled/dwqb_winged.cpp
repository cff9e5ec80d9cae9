// Winged-edge structure of the wall graph: line order at the nodes, connected parts, outlines
// classified as cells or outside, and the exact area moments of straight segments.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "dozuriro/thin_walled/dwqb_intern.h"
#include "platform/msvcrt/msvcrt.h"

// Turns the wall lines into a planar graph and finds its closed cells, and supplies the area
// moments of straight segments. _Winged_Edge_Structure sorts the lines round each node, marks
// connected parts and starts _Winged_Edge_Outline on each side of a line not yet walked. A walk
// follows the stored neighbours, marks the sides it passes and classifies the loop on its start
// line; the class is then copied to the other sides. Sorting passes the current node through this
// global, so the code is not reentrant.
DwqbKnoten* Dwqb_Winkel_Knoten = nullptr;

namespace {

const double kPi = 3.14159265358979323846;
// Limit for the lines collected at one node; further ones get no neighbour links there.
const int kLinienJeKnoten = 100;

bool Touches(const DwqbLinie* l, const DwqbKnoten* k)
{
    return l->anfang == k || l->ende == k;
}

struct Flaeche {
    double summe;
};

// The return value 1 asks for the next chord.
int Flaeche_Callback(double y1, double z1, double y2, double z2, double, double, void* user)
{
    static_cast<Flaeche*>(user)->summe += Calc_Segment_Moment(0, 0, y1, z1, y2, z2);
    return 1;
}

// Signed area moment (0, 0) of a line's centre-line chords from start to end.
double Line_Area(const DwqbLinie* l)
{
    Flaeche f = {0.0};
    For_Linien_Segmente(&l->form, -1, Flaeche_Callback, &f);
    return f.summe;
}

// Reports the failure and nothing more: sides marked so far keep their marks, and the start line
// receives no class from the abandoned walk.
void Outline_Failed(const DwqbLinie* start)
{
    crt_printf("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
}

} // namespace

// Direction in which the line leaves node k, in 0..2 pi. A curved line leaves along its tangent: a
// chord at 90 degrees with a half angle of 30 leaves its start at 120 and its end at 90 + 180 - 30
// = 240.
double Linien_Winkel(const DwqbLinie* l, const DwqbKnoten* k)
{
    double a = l->ende == k && l->anfang != k
                   ? l->form.sehnenwinkel + kPi - l->form.halber_winkel
                   : l->form.sehnenwinkel + l->form.halber_winkel;
    a = std::fmod(a, 2.0 * kPi);
    if (a < 0.0) a += 2.0 * kPi;
    // Adding 2 pi to a tiny negative angle can round up to 2 pi itself, which would sort last
    // instead of first.
    if (a >= 2.0 * kPi) a = 0.0;
    return a;
}

// Takes pointers to line pointers, as qsort does, and depends on Dwqb_Winkel_Knoten being set
// beforehand.
int Compare_Linien_Winkel(const void* a, const void* b)
{
    const double wa = Linien_Winkel(*static_cast<DwqbLinie* const*>(a), Dwqb_Winkel_Knoten);
    const double wb = Linien_Winkel(*static_cast<DwqbLinie* const*>(b), Dwqb_Winkel_Knoten);
    return wa < wb ? -1 : (wa > wb ? 1 : 0);
}

// Integral of y^m z^n over the triangle formed by the origin and the segment, signed by its sense
// of rotation. Summed round a closed polygon this gives the polygon's moment. Exponents outside
// 0..3 give 0.
double Calc_Segment_Moment(int m, int n, double y1, double z1, double y2, double z2)
{
    static const int kBinom[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};
    if (m < 0 || n < 0 || m > 3 || n > 3) return 0.0;
    const double ym = (y1 + y2) / 2.0, zm = (z1 + z2) / 2.0;
    const double dy = (y2 - y1) / 2.0, dz = (z2 - z1) / 2.0;
    double mean = 0.0;
    for (int i = 0; i <= m; ++i) {
        for (int j = 0; j <= n; ++j) {
            const int k = i + j;
            // Odd powers of the segment parameter cancel over -1..1; even ones have the mean 1 /
            // (k + 1).
            if (k % 2 != 0) continue;
            mean += kBinom[m][i] * kBinom[n][j] * std::pow(ym, m - i) * std::pow(dy, i) *
                    std::pow(zm, n - j) * std::pow(dz, j) / (k + 1);
        }
    }
    // The factor before the division equals y1 * z2 - y2 * z1. From (4, 0) to (4, 3) it is 12, so
    // the area is 12 / 2 = 6 and the first moment in y is 12 / 3 * 4 = 16.
    return 2.0 * (dz * ym - dy * zm) / (m + n + 2) * mean;
}

// w holds DWQB_MOMENTE sums followed by y_min, y_max, z_min and z_max. Without init_flag the
// caller must have set the extents already.
void Add_Segment_Momente(double* w, int32_t* init_flag, double y1, double z1, double y2, double z2)
{
    static const int kOrder[DWQB_MOMENTE][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1},
                                                 {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
    if (!w) return;
    for (int i = 0; i < DWQB_MOMENTE; ++i)
        w[i] += Calc_Segment_Moment(kOrder[i][0], kOrder[i][1], y1, z1, y2, z2);
    double* e = w + DWQB_MOMENTE;
    // The first point seeds the extents; zeros left in place would wrongly include the origin.
    if (init_flag && !*init_flag) {
        e[0] = e[1] = y1;
        e[2] = e[3] = z1;
        *init_flag = 1;
    }
    for (double y : {y1, y2}) {
        e[0] = std::min(e[0], y);
        e[1] = std::max(e[1], y);
    }
    for (double z : {z1, z2}) {
        e[2] = std::min(e[2], z);
        e[3] = std::max(e[3], z);
    }
}

int Segment_Momente_Callback(double y1, double z1, double y2, double z2, double, double,
                             void* context)
{
    DwqbMomentKontext* c = static_cast<DwqbMomentKontext*>(context);
    if (c) Add_Segment_Momente(c->momente, &c->gesetzt, y1, z1, y2, z2);
    return 1;
}

// Adds area and first moments of one chord to werte[4] to werte[6] and checks that the chords join
// up.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, void* context)
{
    DwqbSchubKonstanten* c = static_cast<DwqbSchubKonstanten*>(context);
    if (!c) return 1;
    c->werte[4] += Calc_Segment_Moment(0, 0, y1, z1, y2, z2);
    c->werte[5] += Calc_Segment_Moment(1, 0, y1, z1, y2, z2);
    c->werte[6] += Calc_Segment_Moment(0, 1, y1, z1, y2, z2);
    // The first chord has no predecessor to compare with. A gap is reported, but the sums carry
    // on.
    if (c->segment > 0) {
        const double jump = std::fabs(y1 - c->y) + std::fabs(z1 - c->z);
        if (jump > 1e-6)
            crt_printf("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n"
                       "    vor (%.2f: %.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                       c->linie, c->werte[0], jump, s1, y1, z1, s2, y2, z2);
    }
    c->segment++;
    c->y = y2;
    c->z = z2;
    c->s = s2;
    return 1;
}

// Walks one outline from the given side of the start line until it returns to the same side, then
// classifies it as cell or outside.
void _Winged_Edge_Outline(DwqbLinie* start, uint32_t flags)
{
    if (!start) return;
    DwqbLinie* l = start;
    uint32_t f = flags;
    double area = 0.0;
    int balance = 0;
    // Each side is marked once; a walk longer than all sides cannot close.
    for (;;) {
        bool left;
        if (f & WE_LEFT) {
            if (l->left_outline) return Outline_Failed(start);
            l->left_flags = f;
            l->left_outline = start;
            // A second pass along the other side of the same line cancels the first, so an outline
            // made up solely of open branches ends at 0. The origin bits are compared too, because
            // outlines begun on the left and on the right of one line share the same start
            // pointer.
            balance += l->right_outline == start && (l->right_flags & WE_HERKUNFT) == (f & WE_HERKUNFT)
                           ? -1 : 1;
            left = true;
        } else if (f & WE_RIGHT) {
            if (l->right_outline) return Outline_Failed(start);
            l->right_flags = f;
            l->right_outline = start;
            balance += l->left_outline == start && (l->left_flags & WE_HERKUNFT) == (f & WE_HERKUNFT)
                           ? -1 : 1;
            left = false;
        } else {
            return Outline_Failed(start);
        }
        const double a = Line_Area(l);
        // Right sides are walked from end to start, which reverses the sign of the line's area.
        area += left ? a : -a;
        // _Next_Winged_Outline_Line: the clockwise neighbour at the arrival node.
        const DwqbKnoten* arrival = left ? l->ende : l->anfang;
        DwqbLinie* next = left ? l->end_prev : l->start_prev;
        const uint32_t keep = f & ~0xFu;
        // No neighbour means a free end: the walk turns round and returns along the other side of
        // the same line.
        if (!next) {
            f = keep | (left ? (WE_RIGHT | WE_BACKWARD) : (WE_LEFT | WE_FORWARD));
        } else if (next->anfang == arrival) {
            l = next;
            f = keep | WE_LEFT | WE_FORWARD;
        } else if (next->ende == arrival) {
            l = next;
            f = keep | WE_RIGHT | WE_BACKWARD;
        } else {
            crt_printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", l->id, f);
            return Outline_Failed(start);
        }
        // Reaching the start line on its other side is not the end; the flags must match as well.
        if (l == start && f == flags) break;
    }
    uint32_t& word = (flags & WE_LEFT) ? start->left_flags : start->right_flags;
    // A negative area means the loop was walked round the outside of its part. The class is set on
    // the start side alone; _Winged_Edge_Structure passes it on.
    word |= balance == 0 || area < 0.0 ? WE_OUTSIDE : WE_CELL;
}

void _Winged_Edge_Structure(void)
{
    int n_lines = 0, n_nodes = 0, n_parts = 0, n_cells = 0;
    // Clears earlier links and marks, since a side that still had an outline would be skipped or
    // make a walk fail.
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        l->left_flags = l->right_flags = 0;
        l->start_next = l->start_prev = l->end_prev = l->end_next = nullptr;
        l->left_outline = l->right_outline = l->part = nullptr;
        n_lines++;
    }

    std::vector<DwqbLinie*> at;
    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next) {
        n_nodes++;
        // At a free end the links stay null, which the outline walk takes as the signal to turn
        // round.
        if (k->linienEnden <= 1 || n_lines == 0) continue;
        at.clear();
        for (DwqbLinie* l = Get_DWQB_Linien(); l && static_cast<int>(at.size()) < kLinienJeKnoten;
             l = l->next)
            if (Touches(l, k)) at.push_back(l);
        if (at.size() <= 1) continue;
        // Equal directions keep the line-list order, so no result depends on the sort.
        Dwqb_Winkel_Knoten = k;
        std::stable_sort(at.begin(), at.end(), [](DwqbLinie* a, DwqbLinie* b) {
            return Compare_Linien_Winkel(&a, &b) < 0;
        });
        Dwqb_Winkel_Knoten = nullptr;
        const size_t n = at.size();
        for (size_t i = 0; i < n; ++i) {
            DwqbLinie* l = at[i];
            // Neighbours are cyclic: with three lines, the first has the third before it and the
            // second after it.
            DwqbLinie* p = at[(i + n - 1) % n];
            DwqbLinie* s = at[(i + 1) % n];
            if (l->anfang == k) {
                l->start_prev = p;
                l->start_next = s;
            } else if (l->ende == k) {
                l->end_prev = p;
                l->end_next = s;
            } else {
                crt_printf("Fehler in _Winged_Edge_Structure: node %d, line %d\n", k->id, l->id);
            }
        }
    }

    // The first line not yet assigned represents its part; the lines that share its nodes join at
    // once.
    for (DwqbLinie* head = Get_DWQB_Linien(); head; head = head->next) {
        if (head->part) continue;
        n_parts++;
        head->part = head;
        for (const DwqbKnoten* k : {head->anfang, head->ende})
            for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next)
                if (!l->part && k && Touches(l, k)) l->part = head;
        // Repeats until a pass adds nothing, because a line may touch the part only through one
        // that comes later in the list.
        for (bool marked = true; marked;) {
            marked = false;
            for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
                if (l->part) continue;
                for (DwqbLinie* m = Get_DWQB_Linien(); m; m = m->next) {
                    if (m->part != head) continue;
                    if ((l->anfang && Touches(m, l->anfang)) || (l->ende && Touches(m, l->ende))) {
                        l->part = head;
                        marked = true;
                        break;
                    }
                }
            }
        }
    }

    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        // A side reached by an earlier walk already has its outline, so each loop is started and
        // counted once.
        if (!l->left_outline) {
            _Winged_Edge_Outline(l, WE_START_LINKS);
            if (l->left_flags & WE_CELL) n_cells++;
        }
        if (!l->right_outline) {
            _Winged_Edge_Outline(l, WE_START_RECHTS);
            if (l->right_flags & WE_CELL) n_cells++;
        }
    }

    const uint32_t kClass = WE_CELL | WE_OUTSIDE;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        if (!l->right_outline) {
            crt_printf("_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n", l->id);
        } else {
            const DwqbLinie* r = l->right_outline;
            // WE_FROM_LEFT tells on which side of the start line the walk began, and so which of
            // its two words holds the class.
            const uint32_t w = (l->right_flags & WE_FROM_LEFT) ? r->left_flags : r->right_flags;
            l->right_flags |= w & kClass;
        }
        if (!l->left_outline) {
            crt_printf("_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n", l->id);
        } else {
            const DwqbLinie* r = l->left_outline;
            const uint32_t w = (l->left_flags & WE_FROM_LEFT) ? r->left_flags : r->right_flags;
            l->left_flags |= w & kClass;
        }
    }

    // Euler's relation for planar graphs: a square box has 4 + 1 - 4 - 1 = 0, with a diagonal 4 +
    // 2 - 5 - 1 = 0. A node without lines also upsets the balance; the result is reported, not
    // corrected.
    const int sum = n_nodes + n_cells - n_lines - n_parts;
    if (sum != 0)
        crt_printf("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = "
                   "%d + %d - %d - %d = %d != 0\n",
                   n_nodes, n_cells, n_lines, n_parts, sum);
}
