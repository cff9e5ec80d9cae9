// The verdicts of the bridge proofs' blocks made from their result records before the listing
// writers run: for each block the comparisons its listing prints, with their values, decimals,
// limits, relations, checks and rows, and the marks of its single rows; the writer is handed
// them and prints them, the element run takes its utilisation from them.
#ifndef BR_VERDIKTE_H
#define BR_VERDIKTE_H

#include <cmath>

#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/proofs/br_hauptzug.h"
#include "bridge/proofs/br_urteil.h"

// Fatigue, step 1 (stufe 1: concrete, struts, reinforcing and prestressing steel) or step 2
// (stufe 2: the steels); `spannlagen` the member's tendon layers. The verdicts are made at every
// listing level, also where the listing leaves the block out. A record in state II that cannot
// carry the load fails without a ratio; one with too many tendon layers makes no verdict.
// Its marks: per corner c the ratio against its bound (2 c) and the bound against 0.9 (2 c + 1),
// the same for the struts (ERMUEDUNG_MARKE_STREBEN, + 1), then each steel point's range
// (Ermuedung_Marke_Stahl) and each tendon layer's (Ermuedung_Marke_Spannstahl).
void Br_Verdikte_Ermuedung(const ErmuedungsErgebnis* e, int stufe, int spannlagen, BrVerdikte* v);
enum { ERMUEDUNG_MARKE_STREBEN = 8, ERMUEDUNG_MARKE_STAHL = 10 };
inline size_t Ermuedung_Marke_Stahl(int p) { return (size_t)(ERMUEDUNG_MARKE_STAHL + p); }
inline size_t Ermuedung_Marke_Spannstahl(const ErmuedungsErgebnis* e, int j)
{
    return (size_t)(ERMUEDUNG_MARKE_STAHL + e->punkte + j);
}
// Robustness reinforcement of the rows with a result (auswahl 0: the upper and lower edges only):
// an edge in tension judges required against provided area, a row beyond the load capacity fails
// without a ratio; without such rows the record's utilisation against 1.
// Its marks: per row i and edge j no tension at the edge's midpoint (8 i + 2 j) and the required
// area at most the provided one (8 i + 2 j + 1).
void Br_Verdikte_Robustheit(const RobustheitsErgebnis* e, int auswahl, BrVerdikte* v);

// The state row of a block from its edge-stress record (null: no tensile stress): the largest
// edge stress against f_ctm, or against 0 (gegen_null: the fatigue blocks).
void Br_Verdikte_Zustand(const RandspannungsErgebnis* r, bool gegen_null, BrVerdikte* v);
// The marks of a minimum-reinforcement place (index 2 k of the place k the function counts): its
// edge stress at most -1.0 ("ausreichend"), and its required area at most the provided one.
void Br_Marken_Mindestbewehrung(double sigma_slt, double erf, double vorh, BrVerdikte* v);

// Concrete stresses after DIN 4227 (code, Table 9 column `klasse`, full prestress, section type):
// the compressive checks of the governing rows that are in compression, the three tensile checks.
void Br_Verdikte_Betonspannungen(const SpannungsnachweisErgebnis* e, int code, const Spanngliedzusammenfassung* sp,
                                 int klasse, int volle_vorspannung, int typ, BrVerdikte* v);
// Ultimate bending (fb: after DIN FB 102 / EC2): the utilisation of the governing row against 1;
// a row beyond the load capacity fails without a ratio.
void Br_Verdikte_Biegung(int count, const NachweisZeile* rows, int index, double eta_max, bool fb, BrVerdikte* v);
// The x/d option of the ultimate bending after DIN FB 102 / EC2: the row whose x/d the block
// judges (`index` the record's row of the largest x/d) against `grenze`; null without the option
// (grenze 0) or where the load capacity is exceeded (eta_max -1: no strain state to read).
const NachweisZeile* Br_Zeile_x_d(int count, const NachweisZeile* rows, int index, double grenze, double eta_max);
// Its verdict: x/d against the limit, both with two decimals.
void Br_Verdikte_Biegung_x_d(int count, const NachweisZeile* rows, int index, double grenze, double eta_max,
                             BrVerdikte* v);
extern const char* const kDehnungsverhaeltnis;
// Minimum reinforcement for crack control: every place of every row; without places the
// record's utilisation against 1. Its marks: those of each place, row by row, BR_ORTE_MAX places
// to a row.
void Br_Verdikte_Mindestbewehrung_FB(const MindestbewehrungsErgebnis* e, BrVerdikte* v);
// Decompression (or the concrete tensile stress of a construction stage) of the governing row.
// Its marks: each row's largest stress against the record's limit.
void Br_Verdikte_Dekompression(const DekompressionsErgebnis* e, BrVerdikte* v);
// Minimum reinforcement after DIN 4227 (crack proof): every zone of every row; without zones the
// record's value against 1. Its marks: those of each of a row's six zones (Riss4227_Marke).
void Br_Verdikte_Mindestbewehrung_4227(const RissnachweisErgebnis4227* e, BrVerdikte* v);
inline size_t Riss4227_Marke(int zeile) { return 12 * (size_t)zeile; }
// Crack width: every place of every row against the permissible width; a row beyond the load
// capacity fails without a ratio. Its marks: every place of every row (BR_ORTE_MAX to a row); its
// state row that of the record's basis of cracking.
void Br_Verdikte_Rissbreite(const RissbreitenErgebnis* e, BrVerdikte* v);
// The edge stresses of the rare combination prove nothing of their own: their state row and the
// marks of each row's largest stress against f_ctm.
void Br_Verdikte_Randspannungen(const RandspannungsErgebnis* e, BrVerdikte* v);
// Permissible concrete and reinforcing-steel stresses of the code (zustand: the block with its
// state row); a row beyond the load capacity fails without a ratio.
// Its marks, three to a row: the least concrete stress against -sigma_c,zul, the least and the
// largest steel stress against -+sigma_s,zul.
void Br_Verdikte_Zul_Spannungen(const SpannungsberechnungErgebnis* e, int code, bool zustand, BrVerdikte* v);
// Permissible tendon stress of the governing row and layer; a row beyond the load capacity fails
// without a ratio. Its marks: per row every layer (Spannstahl_Marke) and a layer it does not name.
void Br_Verdikte_Spannstahlspannungen(const SpannungsberechnungErgebnis* e, BrVerdikte* v);
inline size_t Spannstahl_Marke(int zeile, int lage)
{
    const bool gueltig = lage >= 0 && lage < BR_SPANNLAGEN_MAX;
    return (size_t)zeile * (BR_SPANNLAGEN_MAX + 1) + (size_t)(gueltig ? lage : BR_SPANNLAGEN_MAX);
}
// Principal tensile stresses after DIN 4227 in service: the maxima of Q, T and QT against the
// permissible stress. Its marks: every row of each kind (kind k, row i at k count + i).
void Br_Verdikte_Hauptzug_Gebrauch(const SchubErgebnis4227* e, BrVerdikte* v);
// The same in the ultimate state: tensile maxima that are no finite numbers, or stirrups that
// cannot be determined, fail without a ratio; the compressive maxima against their limit. Its
// marks: every row of each tensile kind, then of each compressive kind (as in service, from
// 3 count on), then the three tensile maxima against the limits without shear reinforcement
// (from 6 count on).
void Br_Verdikte_Hauptzug_Bruchzustand(const SchubErgebnis4227* e, BrVerdikte* v);
// Principal tensile stress of shear force plus torsion: the governing web of the governing row
// against f_ctk;0.05 (`stege` the webs of the section). Its marks: every row of each web (web w,
// row i at w count + i).
void Br_Verdikte_Hauptzug_QT(const HauptzugErgebnis* e, int stege, BrVerdikte* v);
// Shear force and torsion per web (`stege` webs; code: the Eurocode codes name their interaction
// equation): the shear force against the strut resistance, the torsion moment against its
// resistance (each where a row entered them; where the largest force fails against the least
// resistance, the row of the largest ratio; each names its row), the interaction against 1 where
// there is one. Its marks: per row and web (of two) the shear force against V_Rd,ct and the
// interaction against 1 (4 i + 2 w, + 1); then, one per force verdict in turn (from 4 count on),
// whether it judges a row of its own.
void Br_Verdikte_Querkraft_Torsion(const SchubnachweisErgebnis* e, int stege, int code, BrVerdikte* v);

// What the verdicts and the listing both read of a record.
// The stress of a tensile check of a DIN 4227 stress row (ETA_M_MAX, ETA_R_MAX, ETA_E_MAX).
double Br_Zugspannung(const SpannungsnachweisZeile& r, int eta);
// The stress of a compressive check of the row (compression negative).
double Br_Druckspannung(const SpannungsnachweisZeile& r, int eta);
// The row that governs the check `eta`, null for none.
const SpannungsnachweisZeile* Br_Spannungszeile(const SpannungsnachweisErgebnis* e, int eta);
// The shear row of the largest ratio of force to resistance (`werte` gives a row's force and
// resistance; a row without either has none, a force without resistance the largest): its index
// (when `zeile` is not null) and values; false when there is none or a row holds a value that is
// no finite number.
template <class Werte>
bool Br_Massgebende_Schubzeile(const SchubnachweisErgebnis* e, Werte werte, int* zeile, double* kraft,
                               double* widerstand)
{
    int m = -1;
    double beste = 0.0, f_m = 0.0, w_m = 0.0;
    for (int i = 0; i < e->count; ++i) {
        double f = 0.0, w = 0.0;
        werte(e->rows[i], &f, &w);
        if (!std::isfinite(f) || !std::isfinite(w)) return false;
        const bool ohne = std::fabs(w) < 0.00001;
        if (ohne && !(f > 0.00001)) continue;
        const double q = ohne ? HUGE_VAL : f / std::fabs(w);
        if (m < 0 || q > beste) m = i, beste = q, f_m = f, w_m = w;
    }
    if (m < 0) return false;
    if (zeile) *zeile = m;
    *kraft = f_m, *widerstand = w_m;
    return true;
}

#endif
