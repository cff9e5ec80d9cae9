// Material lines of the nonlinear section model for a material set (see pluven_material.h).
#include "material/pluven_material.h"

#include <cmath>
#include <vector>

#include "profiles/pluven_anfragen.h"
#include "material/stbmat.h"
#include "material/stbmat_gesetze.h"

namespace {

// The position is the class index: 0 to 4 are the B classes, 5 to 19 the C classes. The texts
// serve as search keys for the predefined lines, and Create_Pluven_Beton_Linie relies on the split
// after 4.
const char* const BETON_NAMEN[20] = {"B15",    "B25",    "B35",    "B45",    "B55",     "C12/15",  "C16/20",
                                     "C20/25", "C25/30", "C30/37", "C35/45", "C40/50",  "C45/55",  "C50/60",
                                     "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
// Also search keys, with the steel grade 0 to 4 as the position.
const char* const STAHL_NAMEN[5] = {"BSt 220/340", "BSt 420 S", "BSt 500 S", "BSt 500 SA", "BSt 500 SB"};

// Replaces the top byte of typ and keeps the lower 24 bits, which hold the kind of line:
// 0x01000002 with marker 3 becomes 0x03000002. Marker 0 empties the byte, -1 sets it to 255.
void Set_Marker(PluvenSpannungsdehnungslinie* l, int marker)
{
    l->typ = (l->typ & 0x00FFFFFFu) | (static_cast<uint32_t>(marker & 0xFF) << 24);
}

// Kinds 0 and 1 both count as concrete. A null line is neither concrete nor steel, so groups
// without a line drop out of the loops below.
bool Ist_Beton(const PluvenSpannungsdehnungslinie* l) { return l && (l->typ & PLUVEN_ART_MASKE) <= 1; }
bool Ist_Stahl(const PluvenSpannungsdehnungslinie* l) { return l && (l->typ & PLUVEN_ART_MASKE) == PLUVEN_STAHL; }

bool Hat_Eintraege(const PluvenQuerschnittsgruppe* g)
{
    return Pluven_Count_Querschnittspunkte(g) > 0 || Pluven_Count_Querschnittslinien(g) > 0;
}

// Steel design law: fyd on both sides, the hardening slope up to ftd at εuk.
void Stahl_Bemessungsgesetz(PluvenLinienParameter& p, double fyd, double ftd, double eps_uk, double es)
{
    // Strengths come in MN/m² and are stored in kN/m². Divided by es in MN/m², the same factor
    // 1000 gives the yield strain directly in per mille: 435 and 200000 give 2.175.
    const double fy = fyd * 1000.0;
    const double ey = es != 0.0 ? fy / es : 0.0;
    p.betaD = p.betaZ = fy;
    p.epsD = -ey;
    p.epsZ = ey;
    p.epsu = eps_uk;
    p.exponent = 1.0;
    // The slope is the strength gain over the strain left after yielding. With fyd 435, ftd 455
    // and εuk 25 it is 20000 / 22.825, about 876. If no strain is left, the branch stays level
    // instead of dividing by zero.
    const double d = eps_uk - ey;
    p.steigung = d != 0.0 ? (ftd - fyd) * 1000.0 / d : 0.0;
}

// Writes the compression side, the prestrain and its plane. The tension values and the slope stay
// as they were, so a caller that must not have them clears them itself.
void Beton_Gesetz(PluvenLinienParameter& p, const BetonKlasse& b)
{
    p.betaD = b.Fcd * 1000.0;
    p.epsD = b.Eps_c;
    p.epsu = b.Eps_cu;
    p.epsV = b.Eps_V;
    p.exponent = b.Exponent;
    p.vd_kappa = b.P9;
    p.vd_alpha = b.P10;
}

// The first eight parameters of `quelle` into the group's line; the prestrain plane stays.
void Gruppe_Uebernehmen(PluvenQuerschnittsgruppe* g, const PluvenLinienParameter& quelle)
{
    if (!g || !g->linie) return;
    PluvenLinienParameter p = Pluven_Get_Gruppe_Linienparameter(g);
    // The assignment below replaces the whole structure, so these two values of the group are
    // saved first and put back afterwards.
    const double k = p.vd_kappa, a = p.vd_alpha;
    p = quelle;
    p.vd_kappa = k;
    p.vd_alpha = a;
    Pluven_Swap_Gruppe_Linienparameter(g, &p);
}

// A negative slot number stands for no group; the writers skip the null that results.
PluvenQuerschnittsgruppe* Slot(PluvenQuerschnittsgruppe** slots, int i) { return i >= 0 ? slots[i] : nullptr; }

// Writes straight into the group's line, including the prestrain plane that Gruppe_Uebernehmen
// would keep.
void Beton_In_Slot(PluvenQuerschnittsgruppe* g, const BetonKlasse& b, int marker)
{
    if (!g || !g->linie) return;
    Beton_Gesetz(g->linie->par, b);
    Set_Marker(g->linie, marker);
}

// Writes the set's laws into every slot group; markers -1 clear the marker bytes.
void Gesetze_Schreiben(const MaterialSet* set, PluvenQuerschnittsgruppe** slots, int beton_slot,
                       int erster_beton_slot, int anzahl_beton, int erster_stahl_slot, int anzahl_stahl,
                       int extra_slot, int extra, int erster_verdraengt_slot, int beton_marker,
                       int stahl_marker)
{
    // Set_Pluven_Factored_Materials and Reset_Pluven_Factored_Materials both come here, so both
    // write the same groups and differ only in the set's values and the markers. Concrete entry 0
    // serves all concrete slots and must exist.
    const BetonKlasse& b = set->Beton[0];
    Beton_In_Slot(Slot(slots, beton_slot), b, beton_marker);
    for (int i = 0; i < anzahl_beton; ++i) Beton_In_Slot(Slot(slots, erster_beton_slot + i), b, beton_marker);
    if (extra > 0) Beton_In_Slot(Slot(slots, extra_slot), b, beton_marker);
    // There is one slot of displaced concrete for each steel slot, hence the steel count. The
    // start is tested before the loop, because -1 + 1 would already name slot 0.
    if (erster_verdraengt_slot >= 0)
        for (int i = 0; i < anzahl_stahl; ++i)
            Beton_In_Slot(Slot(slots, erster_verdraengt_slot + i), b, beton_marker);
    // Bounded by the slots and by the set: steel slots beyond the set's entries keep their law.
    for (int i = 0; i < anzahl_stahl && i < set->Anzahl_Stahl; ++i) {
        PluvenQuerschnittsgruppe* g = Slot(slots, erster_stahl_slot + i);
        if (!g || !g->linie) continue;
        const MaterialKlasse& s = set->Stahl[i];
        Stahl_Bemessungsgesetz(g->linie->par, s.Fyd, s.Ftd, s.Eps_uk, s.Es);
        // Only free steel brings a prestrain of its own; for the other grades it is reset to zero.
        g->linie->par.epsV = s.Klassenindex == STAHL_FREI ? s.Eps_V : 0.0;
        Set_Marker(g->linie, stahl_marker);
    }
}

// One above the highest id in use: 3 and 7 give 8, a section without groups gives 1. It must be
// asked anew for each group, after the previous one has been added.
int Naechste_Gruppen_Id(const PluvenQuerschnitt* q)
{
    int32_t id = 0;
    for (int i = 0; i < Pluven_Count_Querschnittsgruppen(q); ++i) {
        const int32_t k = Pluven_Get_Element_Id(Pluven_Get_Querschnittsgruppe(q, i));
        if (k > id) id = k;
    }
    return id + 1;
}

// The line of the first group with a concrete line, or null.
PluvenSpannungsdehnungslinie* Erste_Betonlinie(const PluvenQuerschnitt* q)
{
    for (int i = 0; i < Pluven_Count_Querschnittsgruppen(q); ++i) {
        PluvenQuerschnittsgruppe* g = Pluven_Get_Querschnittsgruppe(q, i);
        if (Ist_Beton(g->linie)) return g->linie;
    }
    return nullptr;
}

}  // namespace

// Works on a clone, so the predefined line stays unchanged for other users. The caller owns the
// result and releases it with Pluven_Free_Spannungsdehnungslinie. Null means that no line could be
// made.
PluvenSpannungsdehnungslinie* Create_Pluven_Beton_Linie(int newer, int klasse, double fcd, double eps_c,
                                                        double eps_cu, double eps_v, double n, double p9,
                                                        double p10, int marker)
{
    const bool katalog = klasse >= 0 && klasse < 20;
    PluvenSpannungsdehnungslinie* l =
        Pluven_Clone_Spannungsdehnungslinie(Pluven_Find_Predefined_Spannungsdehnungslinie(katalog ? BETON_NAMEN[klasse] : "B35"));
    if (!l) return nullptr;
    PluvenLinienParameter& p = l->par;
    if (katalog) {
        // Classes 0 to 4 under the older code keep the predefined line as it is. Other catalogue
        // classes take strength and strains from the arguments, but the exponent and the remaining
        // values from the predefined line.
        if (newer || klasse > 4) {
            p.betaD = fcd * 1000.0;
            p.epsD = eps_c;
            p.epsu = eps_cu;
        }
    } else {
        // For a class outside 0 to 19 the B35 line is only a carrier: its law is replaced, and
        // tension and slope are set to zero so that nothing of B35 shows through.
        p.betaD = fcd * 1000.0;
        p.epsD = eps_c;
        p.epsu = eps_cu;
        p.epsV = eps_v;
        p.exponent = n;
        p.vd_kappa = p9;
        p.vd_alpha = p10;
        p.betaZ = p.epsZ = p.steigung = 0.0;
    }
    Set_Marker(l, marker);
    return l;
}

PluvenSpannungsdehnungslinie* Create_Pluven_Stahl_Linie(int newer, int sorte, double fyd, double ftd,
                                                        double eps_uk, double eps_v, double es, int marker)
{
    // Grades without a line of their own (GFK bars, lattice girders, B550A ... B600B, user steels)
    // take "BSt 500 S" with their design law.
    const bool eigene = sorte >= 0 && sorte <= 4;
    PluvenSpannungsdehnungslinie* l =
        Pluven_Clone_Spannungsdehnungslinie(Pluven_Find_Predefined_Spannungsdehnungslinie(eigene ? STAHL_NAMEN[sorte] : "BSt 500 S"));
    if (!l) return nullptr;
    // Stahl_Bemessungsgesetz does not touch the prestrain, so it is set separately here. Grades
    // with a line of their own keep the prestrain of that line.
    if (!eigene) {
        Stahl_Bemessungsgesetz(l->par, fyd, ftd, eps_uk, es);
        l->par.epsV = eps_v;
    } else if (sorte >= 3 || newer) {
        Stahl_Bemessungsgesetz(l->par, fyd, ftd, eps_uk, es);
    }
    Set_Marker(l, marker);
    return l;
}

// Builds temporary lines from the set, copies their values into the section's groups and records
// these groups in slots. Returns 0 on success and 1 on failure, the reverse of the two functions
// for factored materials; a null section or null slots also gives 1.
int Create_Pluven_Material_Linien(PluvenQuerschnittsgruppe** slots, PluvenQuerschnitt* q, const MaterialSet* set,
                                  int erster_slot, int erste_betongruppe, int anzahl_beton,
                                  int erste_stahlgruppe, int anzahl_stahl, int extra_gruppe, int extra,
                                  int* anzahl)
{
    // Exactly one concrete is accepted, and no more steels than the fixed array below can hold.
    if (!set || set->Anzahl_Beton != 1 || set->Anzahl_Stahl > PLUVEN_MAX_STAHL || !set->Beton) return 1;
    const BetonKlasse& b = set->Beton[0];
    PluvenSpannungsdehnungslinie* beton = Create_Pluven_Beton_Linie(
        set->Normfamilie, b.Klassenindex, b.Fcd, b.Eps_c, b.Eps_cu, b.Eps_V, b.Exponent, b.P9, b.P10, 0);
    if (!beton) return 1;
    PluvenSpannungsdehnungslinie* stahl[PLUVEN_MAX_STAHL] = {};
    const int ns = set->Anzahl_Stahl > 0 ? set->Anzahl_Stahl : 0;
    int fehler = 0;
    for (int i = 0; i < ns; ++i) {
        const MaterialKlasse& s = set->Stahl[i];
        stahl[i] = Create_Pluven_Stahl_Linie(set->Normfamilie, s.Klassenindex, s.Fyd, s.Ftd, s.Eps_uk, s.Eps_V,
                                             s.Es, 0);
        // The failure is only noted, so that the lines already made still reach the release at the
        // end.
        if (!stahl[i]) fehler = 1;
    }
    if (!fehler && q && slots) {
        // Slots are filled without gaps: group 0, the concrete groups, the steel groups, then the
        // extra group. From slot 2 with one concrete group, two steel groups and the extra one,
        // slots 2 to 6 are used and the count is 5.
        int k = erster_slot;
        slots[k] = Pluven_Get_Querschnittsgruppe(q, 0);
        Gruppe_Uebernehmen(slots[k++], beton->par);
        for (int i = 0; i < anzahl_beton; ++i) {
            slots[k] = Pluven_Get_Querschnittsgruppe(q, erste_betongruppe + i);
            Gruppe_Uebernehmen(slots[k++], beton->par);
        }
        for (int i = 0; i < anzahl_stahl; ++i) {
            slots[k] = Pluven_Get_Querschnittsgruppe(q, erste_stahlgruppe + i);
            // A steel group without an entry in the set keeps its law but still takes its slot, so
            // later slots do not move.
            if (i < ns) Gruppe_Uebernehmen(slots[k], stahl[i]->par);
            ++k;
        }
        if (extra > 0) {
            slots[k] = Pluven_Get_Querschnittsgruppe(q, extra_gruppe);
            Gruppe_Uebernehmen(slots[k++], beton->par);
        }
        if (anzahl) *anzahl = k - erster_slot;
    }
    // The groups received copies of the values, so the temporary lines can be released on success
    // and on failure alike.
    Pluven_Free_Spannungsdehnungslinie(beton);
    for (int i = 0; i < ns; ++i) Pluven_Free_Spannungsdehnungslinie(stahl[i]);
    return fehler || !q || !slots ? 1 : 0;
}

// Gives each steel group with entries a twin on the concrete line with negative areas, which takes
// off the concrete where the steel lies. Returns the section's group count, or 0 without a section
// or when a twin cannot be created.
int Add_Pluven_Verdraengter_Beton(PluvenQuerschnittsgruppe** slots, PluvenQuerschnitt* q, int erster_slot)
{
    if (!q) return 0;
    // Counted before the loop, which therefore ends at the old groups while the section grows.
    const int n = Pluven_Count_Querschnittsgruppen(q);
    PluvenSpannungsdehnungslinie* beton = Erste_Betonlinie(q);
    if (!beton) return n;
    const PluvenGruppenHook standard = {0, 0, 1.0};
    int slot = erster_slot;
    for (int i = 0; i < n; ++i) {
        PluvenQuerschnittsgruppe* g = Pluven_Get_Querschnittsgruppe(q, i);
        if (!Ist_Stahl(g->linie)) continue;
        const int np = Pluven_Count_Querschnittspunkte(g), nl = Pluven_Count_Querschnittslinien(g);
        // Groups without entries get no twin and no slot, so the slots follow the filled steel
        // groups only.
        if (np <= 0 && nl <= 0) continue;
        // Points take precedence: if a group has any, its lines are ignored here and in the line
        // loop below.
        PluvenQuerschnittsgruppe* neu = np > 0 ? Pluven_Create_Querschnittspunktgruppe(Naechste_Gruppen_Id(q), beton)
                                               : Pluven_Create_Querschnittsliniengruppe(Naechste_Gruppen_Id(q), beton);
        if (!neu) return 0;
        for (int k = 0; k < np; ++k) {
            const PluvenPunktEintrag* e = Pluven_Get_Querschnittspunkt(g, k);
            // Same node, opposite sign: a bar area of 5 is entered as -5.
            Pluven_Add_Querschnittspunkt(neu, e->knoten, -e->flaeche);
        }
        for (int k = 0; np <= 0 && k < nl; ++k) {
            const PluvenLinienEintrag* e = Pluven_Get_Querschnittslinie(g, k);
            Pluven_Add_Querschnittslinie(neu, e->kante, -e->dicke);
        }
        Pluven_Swap_Querschnittsgruppe_Hook(neu, &standard);
        Pluven_Add_Querschnittsgruppe(q, neu);
        if (slots) slots[slot++] = neu;
    }
    return Pluven_Count_Querschnittsgruppen(q);
}

// Undoes Add_Pluven_Verdraengter_Beton, starting from the group in slots[erster_slot] and looking
// at no more than anzahl groups from there. Other groups in that range stay unless they are
// concrete with entries.
PluvenQuerschnittsgruppe** Remove_Pluven_Verdraengter_Beton(PluvenQuerschnittsgruppe** slots,
                                                            PluvenQuerschnitt* q, int anzahl, int erster_slot)
{
    if (!slots || !q) return slots;
    const int start = Pluven_Find_Querschnittsgruppe_Index(q, slots[erster_slot]);
    if (start >= 0) {
        // The groups as they stood before: collect first, then remove.
        std::vector<PluvenQuerschnittsgruppe*> weg;
        for (int i = start; i < start + anzahl && i < Pluven_Count_Querschnittsgruppen(q); ++i) {
            PluvenQuerschnittsgruppe* g = Pluven_Get_Querschnittsgruppe(q, i);
            if (Ist_Beton(g->linie) && Hat_Eintraege(g)) weg.push_back(g);
        }
        for (PluvenQuerschnittsgruppe* g : weg) {
            // Each removal shifts the positions behind it, so the index is looked up again for
            // each group. The group taken out of the section is then released.
            const int i = Pluven_Find_Querschnittsgruppe_Index(q, g);
            if (i >= 0) Pluven_Free_Querschnittsgruppe(Pluven_Remove_Querschnittsgruppe(q, i));
        }
    }
    slots[erster_slot] = nullptr;
    return slots;
}

// Works on the lines instead of adding groups: each filled steel group's line is tied to the first
// concrete line with factor -1. The result is the number of all groups, not of links, and is the
// same if no concrete exists.
int Link_Pluven_Stahl_Beton(PluvenQuerschnitt* q)
{
    if (!q) return 0;
    const int n = Pluven_Count_Querschnittsgruppen(q);
    PluvenSpannungsdehnungslinie* beton = Erste_Betonlinie(q);
    for (int i = 0; i < n && beton; ++i) {
        PluvenQuerschnittsgruppe* g = Pluven_Get_Querschnittsgruppe(q, i);
        if (Ist_Stahl(g->linie) && Hat_Eintraege(g)) Pluven_Link_Spannungsdehnungslinie(g->linie, beton, -1.0);
    }
    return n;
}

// Clears the link for every steel group, also for empty ones that Link_Pluven_Stahl_Beton passed
// over.
int Unlink_Pluven_Stahl(PluvenQuerschnitt* q)
{
    if (!q) return 0;
    const int n = Pluven_Count_Querschnittsgruppen(q);
    for (int i = 0; i < n; ++i) {
        PluvenQuerschnittsgruppe* g = Pluven_Get_Querschnittsgruppe(q, i);
        if (Ist_Stahl(g->linie)) Pluven_Link_Spannungsdehnungslinie(g->linie, nullptr, -1.0);
    }
    return n;
}

// Sets the set's safety factors to 1.0 and writes the resulting laws into the groups. The set
// stays switched until Reset_Pluven_Factored_Materials is called, so the two belong together with
// the same slots.
int Set_Pluven_Factored_Materials(MaterialSet* set, PluvenQuerschnittsgruppe** slots, int beton_slot,
                                  int erster_beton_slot, int anzahl_beton, int erster_stahl_slot,
                                  int anzahl_stahl, int extra_slot, int extra, int erster_verdraengt_slot,
                                  int beton_marker, int stahl_marker)
{
    // The switch stands last in the condition, so the set is not altered when an argument is null.
    if (!set || !slots || !Switch_Material_Safety_Factors(set, 1.0, 1.0, 1)) return 0;
    Gesetze_Schreiben(set, slots, beton_slot, erster_beton_slot, anzahl_beton, erster_stahl_slot, anzahl_stahl,
                      extra_slot, extra, erster_verdraengt_slot, beton_marker, stahl_marker);
    return 1;
}

int Reset_Pluven_Factored_Materials(MaterialSet* set, PluvenQuerschnittsgruppe** slots, int beton_slot,
                                    int erster_beton_slot, int anzahl_beton, int erster_stahl_slot,
                                    int anzahl_stahl, int extra_slot, int extra, int erster_verdraengt_slot)
{
    // The factors must be restored before the laws are written, as these are read from the set's
    // design values.
    if (!set || !slots || !Restore_Material_Safety_Factors(set)) return 0;
    // Zero markers empty the marker bytes that the factored state had set.
    Gesetze_Schreiben(set, slots, beton_slot, erster_beton_slot, anzahl_beton, erster_stahl_slot, anzahl_stahl,
                      extra_slot, extra, erster_verdraengt_slot, 0, 0);
    return 1;
}

void Assign_Pluven_Part_Materials(const MaterialSet* set, PluvenQuerschnitt* q, int beton_marker, int modus)
{
    if (!set || !q || set->Anzahl_Beton < 1) return;
    // Counts steel groups, not all groups: in the order concrete, steel, steel the last group
    // takes steel entry 1. Steel groups beyond the set's entries keep their law.
    int s = 0;
    for (int i = 0; i < Pluven_Count_Querschnittsgruppen(q); ++i) {
        PluvenSpannungsdehnungslinie* l = Pluven_Get_Querschnittsgruppe(q, i)->linie;
        if (Ist_Beton(l)) {
            Beton_Gesetz(l->par, set->Beton[0]);
            // Beton_Gesetz leaves the tension side alone, so it is cleared here.
            l->par.betaZ = l->par.epsZ = 0.0;
            Set_Marker(l, beton_marker);
        } else if (Ist_Stahl(l) && s < set->Anzahl_Stahl) {
            const MaterialKlasse& m = set->Stahl[s++];
            PluvenLinienParameter& p = l->par;
            p.epsu = m.Eps_uk;
            p.epsV = m.Eps_V;
            // In this mode the fields carry other quantities: exponent holds Reserve times 1000
            // and steigung the modulus Es, so they must not be read as exponent and hardening
            // slope.
            if (modus == 5) {
                p.betaD = m.Fyk * 1000.0;
                p.betaZ = m.Fy * 1000.0;
                p.epsD = 20.0;
                p.epsZ = m.Eps_s_lim;
                p.exponent = m.Reserve * 1000.0;
                p.steigung = m.Es;
            } else {
                // Characteristic law with a level branch after yielding: fyk 500 and Es 200000
                // give a yield strain of 2.5 per mille on both sides.
                const double e = m.Es != 0.0 ? m.Fyk * 1000.0 / m.Es : 0.0;
                p.betaD = p.betaZ = m.Fyk * 1000.0;
                p.epsD = -e;
                p.epsZ = e;
                p.exponent = 1.0;
                p.steigung = 0.0;
            }
            Set_Marker(l, modus);
        }
    }
}

// Expects one total area per steel group, in the order of the groups in the section. Null gives
// each steel group the factor 1 back.
int Set_Pluven_Bewehrungsflaechen(const double* flaechen, PluvenQuerschnitt* q)
{
    if (!q) return 0;
    const int n = Pluven_Count_Querschnittsgruppen(q);
    int s = 0;
    for (int i = 0; i < n; ++i) {
        PluvenQuerschnittsgruppe* g = Pluven_Get_Querschnittsgruppe(q, i);
        if (!Ist_Stahl(g->linie)) continue;
        const int np = Pluven_Count_Querschnittspunkte(g), nl = Pluven_Count_Querschnittslinien(g);
        const int k = np > 0 ? np : nl;
        // Without areas the groups keep their own; an area below 1e-4 is none: the group's unit
        // entries must not count as steel.
        PluvenGruppenHook h = {0, 0, 1.0};
        if (flaechen) {
            const double a = flaechen[s];
            // The total is shared equally among the entries: 12 over four points gives 3 for each.
            // The test on k also prevents a division by zero for an empty group.
            h = a >= 0.0001 && k > 0 ? PluvenGruppenHook{1, 0, a / k} : PluvenGruppenHook{0, 0, 0.0};
        }
        // Advances for empty steel groups too, so the array needs a value for them as well.
        ++s;
        Pluven_Swap_Querschnittsgruppe_Hook(g, &h);
    }
    return n;
}

// Puts the areas on the section, runs the query and, on success, scales the caller's areas in
// place. Status 0 is success, 5 a request without load, 6 null arguments or a failed query, 3 and
// 7 a value a[6] that is too small.
int Calc_Pluven_Tragsicherheit(double* flaechen, PluvenQuerschnitt* q, double* anfrage,
                               PluvenRequestErgebnis* antwort)
{
    if (!anfrage || !antwort) return 6;
    double* a = antwort->werte;
    // If the first three request values are all practically zero, the query is skipped; the
    // section and the areas remain untouched.
    if (std::fabs(anfrage[0]) < 0.001 && std::fabs(anfrage[1]) < 0.001 && std::fabs(anfrage[2]) < 0.001) {
        a[8] = a[15] = a[16] = a[17] = 0.0;
        return 5;
    }
    Set_Pluven_Bewehrungsflaechen(flaechen, q);
    // The caller's two values are replaced by 0 and 100 for the query and put back at the end,
    // whatever the status.
    const double lo = anfrage[4], hi = anfrage[5];
    anfrage[4] = 0.0;
    anfrage[5] = 100.0;
    int status;
    if (!Pluven_Query_Current_Querschnitt(4, anfrage, antwort)) {
        status = 6;
    } else if (a[6] < 1e-8) {
        // The order matters: a value below 1e-8 would also pass the next test and be reported as
        // 7.
        status = 3;
    } else if (a[6] < 0.995) {
        status = 7;
    } else {
        // Counts steel groups just as Set_Pluven_Bewehrungsflaechen does, so each area meets its
        // own group. The scaled areas are not put on the section here; that takes another call of
        // that function.
        int s = 0;
        for (int i = 0; q && i < Pluven_Count_Querschnittsgruppen(q); ++i)
            if (Ist_Stahl(Pluven_Get_Querschnittsgruppe(q, i)->linie) && flaechen) flaechen[s++] *= a[18];
        status = 0;
    }
    anfrage[4] = lo;
    anfrage[5] = hi;
    return status;
}
