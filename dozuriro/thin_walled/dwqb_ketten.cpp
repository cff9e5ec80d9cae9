// Wall element chains: collinear lines through nodes where only they meet form one plate
// element with one length, mean thickness and end conditions.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "dozuriro/thin_walled/dwqb_intern.h"

namespace {

// Groups the wall lines into chains and writes each chain's data back into its member lines.
// Calc_Wandketten takes the next line without a group, lets Find_Kollineare_Linie carry both of
// its ends outwards node by node, and then works out length, mean thickness and end code for the
// whole run. With reduce set, Setback shortens the chain where its outermost lines enter a joint.
// The field gruppe is the visited mark, so it is cleared before the search. Get_Item_Position
// stands apart: it reports where a line comes in a walk over items.
const double kPi = 3.14159265358979323846;

// Angle of the line regardless of which end comes first: adding pi to values of 0 or below folds
// opposite directions together. dy = 1, dz = 1 gives pi/4; reversed it gives -3pi/4 + pi = pi/4.
double Direction(const DwqbLinie* l)
{
    double a = std::atan2(l->ende->y - l->anfang->y, l->ende->z - l->anfang->z);
    if (a <= 0.0) a += kPi;
    return a;
}

DwqbKnoten* Far_Node(const DwqbLinie* l, const DwqbKnoten* k)
{
    return l->anfang == k ? l->ende : l->anfang;
}

// Fraction of the end line that lies inside the joint at node k, from its face pieces.
double Setback(const DwqbLinie* l, const DwqbKnoten* k, int face_choice)
{
    double f[2];
    int n = 0;
    for (int index : {2, 7}) {
        const DwqbUmrissStueck& p = l->umriss[index];
        if (!(p.flags & DWQB_STUECK_BERECHNET)) continue;
        // The piece's parameter at that end, whichever way the piece runs.
        f[n++] = l->anfang == k ? (1.0 + std::fmin(p.s_a, p.s_b)) / 2.0
                                : (1.0 - std::fmax(p.s_a, p.s_b)) / 2.0;
    }
    if (n == 0) return 0.0;
    // A single piece decides alone, and the second decides when the first is not positive.
    // Otherwise face_choice 0 takes the larger fraction, another value the smaller.
    if (n == 1 || f[0] <= 0.0) return f[n - 1];
    return face_choice == 0 ? std::fmax(f[0], f[1]) : std::fmin(f[0], f[1]);
}

struct Ende {
    DwqbKnoten* knoten;
    DwqbLinie* linie;  // outermost line
};

} // namespace

// Takes the first match in list order, or null. Lines between n1 and n2 are passed over, so a
// second line beside current does not count as its continuation.
DwqbLinie* Find_Kollineare_Linie(const DwqbKnoten* k, const DwqbKnoten* n1, const DwqbKnoten* n2,
                                 const DwqbLinie* current)
{
    if (!k || !current || !current->anfang || !current->ende) return nullptr;
    const double a = Direction(current);
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        if (l == current || !l->anfang || !l->ende) continue;
        if (l->anfang != k && l->ende != k) continue;
        if ((l->anfang == n1 && l->ende == n2) || (l->anfang == n2 && l->ende == n1)) continue;
        // Directions near 0 and near pi are neighbours, hence the second test: 0.02 and 3.12
        // differ by 3.10, which is within 0.1 of pi.
        const double d = std::fabs(Direction(l) - a);
        if (d < 0.1 || std::fabs(d - kPi) < 0.1) return l;
    }
    return nullptr;
}

int Calc_Wandketten(int reduce, int face_choice)
{
    std::vector<DwqbLinie*> lines;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next) {
        l->gruppe = 0;
        lines.push_back(l);
    }
    auto position = [&lines](const DwqbLinie* l) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == l) return static_cast<int32_t>(i);
        return static_cast<int32_t>(-1);
    };

    int32_t number = 1;
    int chains = 0;
    for (DwqbLinie* l : lines) {
        if (l->gruppe) continue;
        if (reduce && l->art == 1) {
            l->randbedingung = -2;
            l->gruppe = 1;
            continue;
        }
        l->gruppe = number;
        std::vector<DwqbLinie*> members(1, l);
        double length = l->form.laenge, sum_lt = l->form.laenge * l->t;
        Ende ends[2] = {{l->anfang, l}, {l->ende, l}};
        for (Ende& e : ends) {
            DwqbLinie* cur = l;
            while (e.knoten && e.knoten->linienEnden == 2) {
                DwqbLinie* n = Find_Kollineare_Linie(e.knoten, cur->anfang, cur->ende, cur);
                // Stopping at a line that already has a group also ends the walk round a closed
                // ring.
                if (!n || n->gruppe) break;
                n->gruppe = number;
                members.push_back(n);
                length += n->form.laenge;
                sum_lt += n->form.laenge * n->t;
                e.knoten = Far_Node(n, e.knoten);
                e.linie = cur = n;
            }
        }
        const bool supported[2] = {ends[0].knoten && ends[0].knoten->linienEnden >= 2,
                                   ends[1].knoten && ends[1].knoten->linienEnden >= 2};
        const int32_t code = (supported[0] ? 1 : 0) + (supported[1] ? 2 : 0);

        double setback[2] = {0.0, 0.0};
        const double full = length;
        if (reduce && full > 0.0) {
            for (int i = 0; i < 2; ++i) {
                if (!supported[i]) continue;
                const DwqbLinie* e = ends[i].linie;
                const double f = Setback(e, ends[i].knoten, face_choice);
                if (!(f > 0.0)) continue;
                const double dl = f * e->form.laenge;
                const bool at_start = e->anfang == ends[i].knoten;
                const double t_near = at_start ? e->t1 : e->t2, t_far = at_start ? e->t2 : e->t1;
                setback[i] = dl / full;
                length -= dl;
                // The removed piece runs from the joint (t_near) a fraction f into the line.
                sum_lt -= dl * ((2.0 - f) * t_near + f * t_far) / 2.0;
            }
        }
        double t_mean = length > 0.0 ? sum_lt / length : 0.0;
        if (t_mean < 1e-6) t_mean = 1e-6;

        int32_t sign = 1;
        // Running over lines instead of members makes the alternating sign follow list order: code
        // 3 gives 3, -3, 3.
        for (DwqbLinie* m : lines) {
            if (std::find(members.begin(), members.end(), m) == members.end()) continue;
            m->richtungAnfang = ends[0].linie->ende == ends[0].knoten ? 1 : 0;
            m->richtungEnde = ends[1].linie->ende == ends[1].knoten ? 1 : 0;
            m->indexAnfang = position(ends[0].linie);
            m->indexEnde = position(ends[1].linie);
            m->randbedingung = sign * code;
            m->gruppenLaenge = length > 0.0 ? length : 0.0;
            m->gruppenDicke = t_mean;
            m->abzugAnfang = setback[0];
            m->abzugEnde = setback[1];
            sign = -sign;
        }
        number++;
        chains++;
    }
    return chains;
}

// Counts calls until the wanted line comes, then packs its flags into the count and returns 0. A
// third item with the chain and backward flags gives -(3 + 1000) = -1003. Another call with the
// same context would count on from that packed value.
int Get_Item_Position(DwqbItem* item, void* context)
{
    DwqbItemPosition* c = static_cast<DwqbItemPosition*>(context);
    if (!item || !c) return 0;
    c->zaehler++;
    if (item->linie != c->linie) return 1;
    c->richtung = (item->flags & DWQB_ITEM_RUECKWAERTS) ? -1 : 1;
    if (item->flags & DWQB_ITEM_KETTE) c->zaehler += 1000;
    if (item->flags & DWQB_ITEM_LETZTES) c->zaehler += 2000;
    if (item->flags & DWQB_ITEM_ZELLE) c->zaehler += 10000;
    if (item->flags & DWQB_ITEM_RUECKWAERTS) c->zaehler = -c->zaehler;
    return 0;
}
