// The section model of a parametric biaxial section and the design classes of its reinforcement
// groups.
#include "stbnch/section/calc21_modell.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Punkt = std::pair<double, double>;  // (y, z) in m
using Punkte = std::vector<Punkt>;

// Every steel group is built from this unit area: a point entry carries it whole, and a line entry
// carries it spread over its length.
const double EINHEIT = 0.0001;  // 1 cm² in m²

// Nodes and edges draw their ids from the one running counter, while groups bring their own. Each
// helper adds the new object to q at once. If the add fails, the object belongs to nobody and is
// freed here; after a successful add the section holds it, so callers just return null and leave
// the cleanup to the release of q.
struct Bau {
    PluvenQuerschnitt* q;
    int32_t id;

    PluvenQuerschnittsknoten* Knoten(const Punkt& p)
    {
        PluvenQuerschnittsknoten* k = Pluven_Create_Querschnittsknoten(id++, p.first, p.second);
        if (k && !Pluven_Add_Querschnittsknoten(q, k)) {
            Pluven_Free_Querschnittsknoten(k);
            return nullptr;
        }
        return k;
    }
    PluvenQuerschnittskante* Kante(PluvenQuerschnittsknoten* a, PluvenQuerschnittsknoten* b)
    {
        // A null node from a failed Knoten call passes through as a null edge, so callers can nest
        // the calls and test only the result.
        PluvenQuerschnittskante* e = a && b ? Pluven_Create_Querschnittskante(id++, a, b, 0.0) : nullptr;
        if (e && !Pluven_Add_Querschnittskante(q, e)) {
            Pluven_Free_Querschnittskante(e);
            return nullptr;
        }
        return e;
    }
    PluvenQuerschnittsgruppe* Gruppe(PluvenQuerschnittsgruppe* g)
    {
        if (g && !Pluven_Add_Querschnittsgruppe(q, g)) {
            Pluven_Free_Querschnittsgruppe(g);
            return nullptr;
        }
        return g;
    }
};

// Creates all nodes before the first edge. A rectangle that starts at id 1 therefore gets nodes 1
// to 4 and edges 5 to 8.
PluvenQuerschnittsgruppe* Umriss(Bau& b, int32_t id, PluvenSpannungsdehnungslinie* l, const Punkte& p)
{
    PluvenQuerschnittsgruppe* g = b.Gruppe(Pluven_Create_Querschnittsflaeche(id, l));
    if (!g) return nullptr;
    std::vector<PluvenQuerschnittsknoten*> k;
    for (const Punkt& x : p) {
        k.push_back(b.Knoten(x));
        if (!k.back()) return nullptr;
    }
    for (size_t i = 0; i < k.size(); ++i) {
        // The modulo closes the outline: with four points the last edge runs from point 3 back to
        // point 0.
        PluvenQuerschnittskante* e = b.Kante(k[i], k[(i + 1) % k.size()]);
        if (!e || !Pluven_Add_Querschnittsflaeche_Kante(g, e)) return nullptr;
    }
    return g;
}

// An empty point list is no failure; it gives a group without entries, as for a bar group number
// that no bar uses.
PluvenQuerschnittsgruppe* Punktgruppe(Bau& b, int32_t id, PluvenSpannungsdehnungslinie* l, const Punkte& p)
{
    PluvenQuerschnittsgruppe* g = b.Gruppe(Pluven_Create_Querschnittspunktgruppe(id, l));
    if (!g) return nullptr;
    for (const Punkt& x : p) {
        PluvenQuerschnittsknoten* k = b.Knoten(x);
        if (!k || !Pluven_Add_Querschnittspunkt(g, k, EINHEIT)) return nullptr;
    }
    return g;
}

PluvenQuerschnittsgruppe* Liniengruppe(Bau& b, int32_t id, PluvenSpannungsdehnungslinie* l, const Punkt& a,
                                       const Punkt& e)
{
    PluvenQuerschnittsgruppe* g = b.Gruppe(Pluven_Create_Querschnittsliniengruppe(id, l));
    PluvenQuerschnittskante* k = g ? b.Kante(b.Knoten(a), b.Knoten(e)) : nullptr;
    const double laenge = std::hypot(e.first - a.first, e.second - a.second);
    // The entry takes an area per metre, so the unit area is divided by the length: 0.0001 / 0.25
    // m = 0.0004 m²/m. The length test stands before the division, and coinciding end points make
    // the group fail.
    if (!k || laenge <= 0.0 || !Pluven_Add_Querschnittslinie(g, k, EINHEIT / laenge)) return nullptr;
    return g;
}

// z1 is the underside of the upper flange and z2 the top of the lower one, both measured from the
// upper edge. Users halve the widths, because y = 0 is the middle of the section.
struct Masse {
    double h, b, z1, z2, B0, Bh, a0, ah, ap, am;  // m, widths whole
};

Masse Masse_Von(const Calc21Record* r)
{
    Masse m;
    m.h = r->Hoehe * 0.01;
    m.b = r->Breite * 0.01;
    m.z1 = r->Flanschdicke_Oben * 0.01;
    m.z2 = (r->Hoehe - r->Flanschdicke_Unten) * 0.01;
    m.B0 = r->Flanschbreite_Oben * 0.01;
    m.Bh = r->Flanschbreite_Unten * 0.01;
    m.a0 = r->Achsabstand_Oben * 0.01;
    m.ah = r->Achsabstand_Unten * 0.01;
    m.ap = r->Achsabstand_YP * 0.01;
    m.am = r->Achsabstand_YM * 0.01;
    return m;
}

// All outlines start at the lower edge on the +y side and run in the same sense, along the lower
// edge towards -y first. Types other than rectangle and T-section take the 12 points of the
// I-section, so the caller has to restrict the type beforehand.
Punkte Umrisspunkte(int typ, const Masse& m)
{
    const double b = m.b / 2, B0 = m.B0 / 2, Bh = m.Bh / 2, h = m.h, z1 = m.z1, z2 = m.z2;
    switch (typ) {
    case Q21_RECHTECK: return {{b, h}, {-b, h}, {-b, 0}, {b, 0}};
    case Q21_PLATTENBALKEN: return {{b, h}, {-b, h}, {-b, z1}, {-B0, z1}, {-B0, 0}, {B0, 0}, {B0, z1}, {b, z1}};
    default:
        return {{Bh, h},  {-Bh, h}, {-Bh, z2}, {-b, z2}, {-b, z1}, {-B0, z1},
                {-B0, 0}, {B0, 0},  {B0, z1},  {b, z1},  {b, z2},  {Bh, z2}};
    }
}

// The four corner points E1 .. E4 of the web.
Punkte Ecken(const Masse& m)
{
    const double b = m.b / 2;
    // The order is lower +y, lower -y, upper -y, upper +y. Line groups and the class ranking both
    // rely on it. With b = 0.30, ap = 0.04, h = 0.50 and ah = 0.05, E1 lies at (0.11, 0.45).
    return {{b - m.ap, m.h - m.ah}, {m.am - b, m.h - m.ah}, {m.am - b, m.a0}, {b - m.ap, m.a0}};
}

// Points of the four groups of a T- or I-section with arrangement 0.
std::vector<Punkte> Flanschgruppen(int typ, const Masse& m)
{
    // Group 1 lies at the lower edge and group 2 at the upper edge for both types, which the
    // ranking by My needs. The point counts per group must agree with Get_Calc21_Gruppenpunkte.
    const double b = m.b / 2, B0 = m.B0 / 2, Bh = m.Bh / 2, ap = m.ap, h = m.h, a0 = m.a0, ah = m.ah;
    const double z1 = m.z1, z2 = m.z2;
    if (typ == Q21_PLATTENBALKEN)
        return {{{b - ap, h - ah}, {ap - b, h - ah}},
                {{ap - B0, a0}, {B0 - ap, a0}},
                {{B0 - ap, z1 - a0}, {ap - B0, z1 - a0}},
                {{ap - b, a0}, {b - ap, a0}}};
    // Group 3 follows the inner faces of both flanges and group 4 the four corners of the web,
    // hence four points each.
    return {{{Bh - ap, h - ah}, {ap - Bh, h - ah}},
            {{B0 - ap, a0}, {ap - B0, a0}},
            {{B0 - ap, z1 - a0}, {ap - B0, z1 - a0}, {Bh - ap, z2 + ah}, {ap - Bh, z2 + ah}},
            {{b - ap, a0}, {ap - b, a0}, {ap - b, h - ah}, {b - ap, h - ah}}};
}

// Steel group k (from 0) gets id k + 2 and slot k + 1, because the concrete holds id 1 and slot 0.
int Stahlgruppen(Bau& bau, const Calc21Record* r, const Masse& m, PluvenSpannungsdehnungslinie* const* stahl,
                 int n, PluvenQuerschnittsgruppe** slots)
{
    const int typ = r->Querschnittstyp, anordnung = r->Bewehrungsanordnung;
    for (int k = 0; k < n; ++k) {
        const int32_t id = k + 2;
        PluvenQuerschnittsgruppe* g = nullptr;
        if (typ == Q21_RECHTECK && anordnung == 3) {
            // Bar heights count from mid-height and the model from the upper edge, so half the
            // height is added: Hoehe 50 and z = 20 give 45 cm, that is 0.45 m. Each bar enters
            // with the same unit area, whatever its diameter.
            Punkte p;
            for (int i = 0; i < r->Stab_Anzahl && i < CALC21_MAX_STAEBE; ++i)
                if (r->Staebe[i].Gruppe == k + 1)
                    p.emplace_back(r->Staebe[i].y * 0.01, (r->Staebe[i].z + r->Hoehe / 2) * 0.01);
            g = Punktgruppe(bau, id, stahl[k], p);
        } else if (k >= 4) {
            // Only single bars may form more than four groups; the other arrangements have four
            // sets of points, so a fifth steel line makes the whole model fail.
            return 0;
        } else if (typ == Q21_RECHTECK && anordnung == 2) {
            // Line k joins corner k to the next one: lower edge, -y side, upper edge, +y side, the
            // last returning to E1. Each line creates its own end nodes, so neighbouring lines do
            // not share a corner node.
            const Punkte e = Ecken(m);
            g = Liniengruppe(bau, id, stahl[k], e[k], e[(k + 1) % 4]);
        } else if (typ != Q21_RECHTECK && anordnung == 0) {
            g = Punktgruppe(bau, id, stahl[k], Flanschgruppen(typ, m)[k]);
        } else {
            // One point per corner covers every remaining case, including those that
            // Is_Calc21_Eckbewehrung reports.
            g = Punktgruppe(bau, id, stahl[k], {Ecken(m)[k]});
        }
        if (!g) return 0;
        slots[k + 1] = g;
    }
    return 1;
}

// sigma(y, z) in the state I.
struct Zustand1 {
    double N, My, Mz, A, Iy, Iz, ys, zs;
    double operator()(const PluvenQuerschnittsknoten* k) const
    {
        // Positive N is tension. A positive My adds tension towards larger z, the lower edge, and
        // a positive Mz towards -y. A, Iy and Iz must not be zero, and ys and zs are in m like the
        // node coordinates.
        return (k->z - zs) * My / Iy - (k->y - ys) * Mz / Iz + N / A;
    }
};

// Mean stress of point group i and line group i; 0 when neither exists.
double Gruppenwert(PluvenQuerschnittsgruppe* const* slots, int punkt, int linie, const Zustand1& s)
{
    // An index outside the slots counts as a missing group, so the caller may pass a start index
    // for a kind of group that does not exist.
    const PluvenQuerschnittsgruppe* p = punkt >= 0 && punkt < CALC21_MAX_SLOTS ? slots[punkt] : nullptr;
    const PluvenQuerschnittsgruppe* l = linie >= 0 && linie < CALC21_MAX_SLOTS ? slots[linie] : nullptr;
    double wp = 0.0, wl = 0.0;
    bool hat_p = false, hat_l = false;
    if (p && p->art == PLUVEN_PUNKTE) {
        const int n = Pluven_Count_Querschnittspunkte(p);
        for (int j = 0; j < n; ++j) {
            const PluvenPunktEintrag* e = Pluven_Get_Querschnittspunkt(p, j);
            if (e && e->knoten) wp += s(e->knoten);
        }
        if (n > 0) wp /= n;
        hat_p = true;
    }
    if (l && l->art == PLUVEN_LINIEN) {
        const int n = Pluven_Count_Querschnittslinien(l);
        for (int j = 0; j < n; j += 2) {
            const PluvenLinienEintrag* e = Pluven_Get_Querschnittslinie(l, j);
            if (e && e->kante && e->kante->anfang && e->kante->ende)
                wl += s(e->kante->anfang) + s(e->kante->ende);
        }
        if (n > 0) wl /= n;
        hat_l = true;
    }
    // A group present both as points and as lines gets the plain average of the two values,
    // without weighting by the number of entries.
    if (hat_p && hat_l) return (wp + wl) / 2.0;
    return hat_p ? wp : wl;
}

// Group numbers start at 1. A class of 0 marks a group that is not designed and must stay 0;
// numbers beyond anzahl are ignored, so the fixed four-group patterns also work with fewer groups.
void Setze(int32_t* klassen, int anzahl, int gruppe, int32_t klasse)
{
    if (gruppe >= 1 && gruppe <= anzahl && klassen[gruppe - 1] > 0) klassen[gruppe - 1] = klasse;
}

void Alle_Eins(int32_t* klassen, int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        if (klassen[i] > 0) klassen[i] = 1;
}

}  // namespace

// The section is created before the input is checked, so that the lines have an owner even when
// the record is invalid. The slots may be used only if a section is returned; after a failure some
// may already point into the released one.
PluvenQuerschnitt* Create_Calc21_Querschnittsmodell(const Calc21Record* r, PluvenSpannungsdehnungslinie* beton,
                                                    PluvenSpannungsdehnungslinie* const* stahl, int anzahl_stahl,
                                                    PluvenQuerschnittsgruppe** slots)
{
    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(1, 0);
    // The null tests come before the record is read. Slot 0 belongs to the concrete, which leaves
    // at most 134 steel groups.
    bool ok = q && r && slots && beton && r->Querschnittstyp >= Q21_RECHTECK && r->Querschnittstyp <= Q21_I &&
              anzahl_stahl > 0 && anzahl_stahl < CALC21_MAX_SLOTS;
    // The model takes the lines first, so that it releases them with itself.
    auto nimm = [&](PluvenSpannungsdehnungslinie* l) {
        // A failure sets ok but does not stop the handover: each further line is still added or
        // freed, so the caller never has to free one. The same line must not be passed twice.
        if (!l) {
            ok = false;
        } else if (!q || !Pluven_Add_Spannungsdehnungslinie(q, l)) {
            Pluven_Free_Spannungsdehnungslinie(l);
            ok = false;
        }
    };
    nimm(beton);
    for (int k = 0; stahl && k < anzahl_stahl; ++k) nimm(stahl[k]);
    if (!stahl) ok = false;
    if (ok) {
        const Masse m = Masse_Von(r);
        Bau bau = {q, 1};
        // The concrete goes first, so its nodes and edges take the lowest ids; the steel groups
        // continue the same counter.
        slots[0] = Umriss(bau, 1, beton, Umrisspunkte(r->Querschnittstyp, m));
        ok = slots[0] && Stahlgruppen(bau, r, m, stahl, anzahl_stahl, slots);
    }
    if (!ok) {
        Pluven_Release_Querschnitt(q);
        return nullptr;
    }
    return q;
}

// Mirrors the number of points per group in Flanschgruppen; a change there must be repeated here.
int Get_Calc21_Gruppenpunkte(const Calc21Record* r, int gruppe)
{
    if (r->Bewehrungsanordnung != 0) return 1;
    if (r->Querschnittstyp == Q21_PLATTENBALKEN) return 2;
    if (r->Querschnittstyp == Q21_I) return gruppe <= 2 ? 2 : 4;
    return 1;
}

int Classify_Bewehrungsgruppen(int typ, int anordnung, PluvenQuerschnittsgruppe* const* slots, int erster_punkt,
                               int erster_linie, double N, double My, double Mz, int* modus, int anzahl,
                               int32_t* klassen, double A, double Iy, double Iz, double ys, double zs,
                               double* max_spannung)
{
    auto hoechste = [&]() {
        int32_t k = 0;
        for (int i = 0; i < anzahl; ++i) k = std::max(k, klassen[i]);
        return static_cast<int>(k);
    };
    // Without a usable mode the classes stay as they are, and the highest one present is still
    // reported.
    if (!modus || !klassen || anzahl < 0 || *modus < 0) return klassen && anzahl > 0 ? hoechste() : 0;
    // This must precede the limit below, which would turn the mode into 0 and overwrite the
    // classes of the polygon with 1.
    if (typ == Q21_POLYGON && *modus > 3) return hoechste();
    const int grenze = typ == Q21_PLATTENBALKEN || typ == Q21_I ? 1 : 3;
    if (*modus > grenze) *modus = 0;
    switch (*modus) {
    case 0: Alle_Eins(klassen, anzahl); break;
    case 2: {
        // A positive Mz pulls on the -y side, where the corner groups 2 and 3 lie, so they get
        // class 1. 3 - a gives the other side the other class of 1 and 2.
        const int32_t a = Mz >= 0.0 ? 1 : 2, b = 3 - a;
        Setze(klassen, anzahl, 2, a), Setze(klassen, anzahl, 3, a);
        Setze(klassen, anzahl, 1, b), Setze(klassen, anzahl, 4, b);
        break;
    }
    case 1: {
        const int32_t a = My >= 0.0 ? 1 : 2, b = 3 - a;
        // With flange groups only group 1 (lower edge) and group 2 (upper edge) swap with the sign
        // of My; the inner groups 3 and 4 follow as class 3.
        if ((typ == Q21_PLATTENBALKEN || typ == Q21_I) && anordnung == 0) {
            Setze(klassen, anzahl, 1, a), Setze(klassen, anzahl, 2, b);
            Setze(klassen, anzahl, 3, 3), Setze(klassen, anzahl, 4, 3);
        } else {
            Setze(klassen, anzahl, 1, a), Setze(klassen, anzahl, 2, a);
            Setze(klassen, anzahl, 3, b), Setze(klassen, anzahl, 4, b);
        }
        break;
    }
    case 3: {
        // Without groups or slots no stress can be formed; unlike the low-stress case below, the
        // classes are left untouched.
        if (anzahl == 0 || !slots) {
            if (max_spannung) *max_spannung = 0.0;
            *modus = 0;
            break;
        }
        const Zustand1 s = {N, My, Mz, A, Iy, Iz, ys, zs};
        std::vector<double> w(anzahl);
        double groesste = 0.0, H = 0.0;
        for (int i = 0; i < anzahl; ++i) {
            w[i] = Gruppenwert(slots, erster_punkt + i, erster_linie + i, s);
            // Starts from 0, so a section under compression throughout reports 0. H takes the
            // absolute values and so also sees compression.
            groesste = std::max(groesste, w[i]);
            H = std::max(H, std::fabs(w[i]));
        }
        if (max_spannung) *max_spannung = groesste;
        // The factor turns kN/m² into MN/m². If no group reaches 0.5 MN/m², as with H = 400, a
        // ranking would say little, so all designed groups share class 1 and the caller sees mode
        // 0.
        if (H * 0.001 < 0.5) {
            *modus = 0;
            Alle_Eins(klassen, anzahl);
            break;
        }
        // The class is anzahl less the number of other groups whose stress is not higher. Stresses
        // 200, 50, 50, -100 give the classes 1, 2, 2, 4: equal stresses share the better class and
        // the next number is skipped. Groups that are not designed keep 0 but still count in the
        // comparison.
        for (int i = 0; i < anzahl; ++i) {
            if (klassen[i] <= 0) continue;
            int kleiner = 0;
            for (int j = 0; j < anzahl; ++j)
                if (j != i && w[i] >= w[j]) ++kleiner;
            klassen[i] = anzahl - kleiner;
        }
        break;
    }
    default: break;
    }
    return hoechste();
}
