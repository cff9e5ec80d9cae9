// Proof listings of the fatigue proofs (stage 1 and stage 2) and of the robustness
// reinforcement.
#include "bridge/listing/br_nwlisten.h"

#include <cmath>

#include "bridge/listing/br_eckspannungen.h"
#include "bridge/listing/br_eingabe.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proofs/cal_spannung_ii.h"
#include "bridge/proof_section/inpdaten.h"
#include "bridge/proofs/brnach_ermuedung.h"
#include "bridge/proofs/brnach_robustheit.h"
#include "bridge/proofs/br_verdikte.h"
#include "itools/tool_strings.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

// The corners run clockwise from the upper left. Both tables pad their texts to twelve characters,
// which keeps the columns behind them aligned.
const char* const kEcke[4] = {"oben  links ", "oben  rechts", "unten rechts", "unten links "};
const char* const kRingpunkt[4] = {"oben        ", "rechts      ", "unten       ", "links       "};


// A null array or a negative index reads as 0.0. The upper end is not known here, so the index has
// to lie within the array.
double Wert(const double* a, int i) { return a && i >= 0 ? a[i] : 0.0; }

// An index outside the layer arrays falls back to layer 0.
int Lage(int i) { return i >= 0 && i < BR_SPANNLAGEN_MAX ? i : 0; }

// The stage-1 values of corner c: the eight printed values of the record and the marks of its
// four comparisons.
struct Stufe1 {
    // In print order: four values of the corner's concrete, then the same four of the struts (two
    // stresses, the ratio and its bound). rel pairs two comparisons with each half.
    double v[8];
    BrUrteil rel[4];
};

Stufe1 Stufe1_Werte(const ErmuedungsErgebnis* e, int c, const BrVerdiktFolge* u)
{
    Stufe1 s{};
    // The concrete stresses change sign, so that compression prints as positive. This also swaps
    // their roles: c_max = -2 and c_min = -12 become a least compression of 2.00 and a greatest of
    // 12.00. The strut values keep their sign and are the same for each corner.
    const double v[8] = {-e->c_max[c], -e->c_min[c], e->c_quote[c], e->c_schranke[c],
                         e->min_sigma_cV, e->max_sigma_cV, e->v_quote, e->v_schranke};
    for (int k = 0; k < 8; ++k) s.v[k] = v[k];
    // Each corner owns two marks in a row, so corner 3 reads marks 6 and 7. The struts have one
    // pair for the whole record, starting at ERMUEDUNG_MARKE_STREBEN.
    s.rel[0] = Br_Marke(u, (size_t)(2 * c));
    s.rel[1] = Br_Marke(u, (size_t)(2 * c + 1));
    s.rel[2] = Br_Marke(u, ERMUEDUNG_MARKE_STREBEN);
    s.rel[3] = Br_Marke(u, ERMUEDUNG_MARKE_STREBEN + 1);
    return s;
}

// The struts count only where they were proved.
bool Ueberschritten(const Stufe1& s, const ErmuedungsErgebnis* e)
{
    // Looks at the first comparison of each half, ratio against bound. The second, against 0.9,
    // appears as a sign in the line but does not turn it into an excess.
    return !s.rel[0].erfuellt || (!e->steg_fehler && !s.rel[2].erfuellt);
}

// The concrete and the strut columns of a stage-1 line (rot: the line shows an excess); the struts
// of a record whose web was too narrow are not proved.
void Stufe1_Spalten(FILE* fp, const ErmuedungsErgebnis* e, const Stufe1& w, bool rot)
{
    // The excess form opens a mark in front of the ratio and does not close it. The caller must
    // end the line with ╬r, after whatever columns it adds.
    Print_To_Stream(fp, rot ? "%8.2lf%8.2lf╬u%8.2lf   %s%8.2lf %s 0,9  " : "%8.2lf%8.2lf%8.2lf   %s%8.2lf %s 0,9  ",
                    w.v[0], w.v[1], w.v[2], w.rel[0].zeichen, w.v[3], w.rel[1].zeichen);
    if (e->steg_fehler) {
        // Padded to a fixed width, so that the steel columns behind it keep their place.
        Print_To_Stream(fp, "%-42s", "   nicht geführt");
        return;
    }
    Print_To_Stream(fp, rot ? "%8.2lf%8.2lf╬u%9.2lf   %s%8.2lf %s 0,9" : "%8.2lf%8.2lf%9.2lf   %s%8.2lf %s 0,9",
                    w.v[4], w.v[5], w.v[6], w.rel[2].zeichen, w.v[7], w.rel[3].zeichen);
}

// The stress a bond factor raised, as it was before.
double Ohne_Verbund(double s, double eta) { return eta > 0.0 ? s / eta : s; }

// Common beginning: the error block or the state-II failure; true when the listing goes on.
bool Ermuedung_Anfang(FILE* fp, const ErmuedungsErgebnis* e, BrVerdiktFolge* u)
{
    // Tested ahead of the check for missing rows, so a record without fatigue load gets this
    // explanation even if it has no rows, and not the general error block.
    if (e && e->nicht_gefuehrt == ERMUEDUNG_NICHT_GEFUEHRT_OHNE_LAST) {
        Print_Nachweis_Urteil_Kopf(fp);
        Print_To_Stream(fp, " ╬bNachweis nicht geführt: keine Ermüdungslast vorhanden, die Lastfälle des "
                            "Ermüdungslastmodells haben hier keine Schnittgrößen╬r\n");
        Print_To_Stream(fp, "#END_OF_TEXT\n");
        return false;
    }
    // Past this point the record exists and has at least one row. Both stage listings rely on this
    // when they read rows[0] without a further test.
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return false;
    }
    if (e->nicht_gefuehrt == ERMUEDUNG_NICHT_GEFUEHRT_SPANNLAGEN) {
        Print_Nachweis_Urteil_Kopf(fp);
        Print_To_Stream(fp, " ╬bNachweis nicht geführt: mehr als %d Spannstahllagen╬r\n", (int)BR_SPANNLAGEN_MAX);
        Print_To_Stream(fp, "#END_OF_TEXT\n");
        return false;
    }
    if (e->state == 2 && e->state2_failed == 128) {
        const void* last = nullptr;
        Br_Gruppen_Kopf(fp, e->rows[0].source_row, &last);
        Print_Nachweis_Urteil_Kopf(fp);
        // The line below reports the failure in any case, so the returned verdict is not looked
        // at. The request still takes it from the sequence.
        Br_Naechster_Verdikt(u, "Ermüdung");
        Print_To_Stream(fp, " ╬b Querschnitt in Zustand II, äußere Last nicht aufnehmbar! Nachweis nicht erfüllt!╬r\n");
        Print_To_Stream(fp, "#END_OF_TEXT\n");
        return false;
    }
    return true;
}

// Takes up to two verdicts from f, first compression and then shear, so it has to run before the
// steel verdicts, which the listings request after it.
void Beton_Urteile(FILE* fp, const ErmuedungsErgebnis* e, BrVerdiktFolge* f)
{
    const BrVerdikt& c = Br_Naechster_Verdikt(f, "Betonermüdung unter Druckbeanspruchung");
    const double u = c.wert;
    if (c.erfuellt)
        Print_To_Stream(fp, " ╬bu ╬\\c ,max╬r╬b = %.2lf %s 1.0  %s  ╬u Nachweis der Betonermüdung unter Druckbeanspruchung erfüllt ╬r\n",
                        u, BR_KLEINER_GLEICH, BR_FOLGERUNG);
    else
        Print_To_Stream(fp, " ╬bu ╬\\c ,max╬r╬b = %.2lf %s 1.0  %s  ╬u Nachweis der Betonermüdung unter Druckbeanspruchung nicht erfüllt!╬r\n",
                        u, ">", BR_FOLGERUNG);
    // A web that was too narrow gives a reason text here. The struts were then not proved, and the
    // function leaves without requesting a verdict for them.
    if (const char* grund = Ermuedung_Steg_Grund(e->steg_fehler)) {
        Print_To_Stream(fp, " ╬bu ╬\\cV,max╬r╬b: %s  %s  Nachweis der Betonermüdung unter Querkraftbeanspruchung nicht geführt╬r\n",
                        grund, BR_FOLGERUNG);
        return;
    }
    const BrVerdikt& s = Br_Naechster_Verdikt(f, "Betonermüdung unter Querkraftbeanspruchung");
    const double v = s.wert;
    if (s.erfuellt)
        Print_To_Stream(fp, " ╬bu ╬\\cV,max╬r╬b = %.2lf %s 1.0  %s  ╬u Nachweis der Betonermüdung unter Querkraftbeanspruchung erfüllt ╬r\n",
                        v, BR_KLEINER_GLEICH, BR_FOLGERUNG);
    else
        Print_To_Stream(fp, " ╬bu ╬\\cV,max╬r╬b = %.2lf %s 1.0  %s  ╬u Nachweis der Betonermüdung unter Querkraftbeanspruchung nicht erfüllt!╬r\n",
                        v, ">", BR_FOLGERUNG);
}

void Stahl_Urteil(FILE* fp, const ErmuedungsErgebnis* e, BrVerdiktFolge* f)
{
    const char* d = BR_DELTA;
    const char* s = BR_SIGMA;
    // Without a permissible range, zero or NaN included, the proof was not carried out, and no
    // verdict is requested for it.
    if (!(e->delta_sigma_s_allowed > 0.0)) {
        Print_To_Stream(fp, " ╬b%s %s╬\\s,max╬r╬b: keine zulässige Schwingbreite des Betonstahls  %s  Nachweis der Betonstahlermüdung nicht geführt╬r\n",
                        d, s, BR_FOLGERUNG);
        return;
    }
    const BrVerdikt& u = Br_Naechster_Verdikt(f, "Betonstahlermüdung");
    if (u.erfuellt)
        Print_To_Stream(fp, " ╬b%s %s╬\\s,max╬r╬b = %.2lf MN/m╬/2╬r╬b %s zul %s %s╬\\s╬r╬b = %.0lf MN/m╬/2╬r╬b  %s  ╬u Nachweis der Betonstahlermüdung erfüllt ╬r\n",
                        d, s, u.wert, Br_Zeichen(u), d, s, u.grenze, BR_FOLGERUNG);
    else
        Print_To_Stream(fp, " ╬b%s %s╬\\s,max╬r╬b = %.2lf MN/m╬/2╬r╬b %s zul %s %s╬\\s╬r╬b = %.0lf MN/m╬/2╬r╬b  %s  ╬u Nachweis der Betonstahlermüdung nicht erfüllt! ╬r\n",
                        d, s, u.wert, Br_Zeichen(u), d, s, u.grenze, BR_FOLGERUNG);
}

// Works like Stahl_Urteil, but with the permissible range of the governing layer, since each
// tendon layer has its own.
void Spannstahl_Urteil(FILE* fp, const ErmuedungsErgebnis* e, BrVerdiktFolge* f)
{
    const int t = Lage(e->governing_tendon);
    const char* d = BR_DELTA;
    const char* s = BR_SIGMA;
    if (!(e->delta_sigma_p_allowed[t] > 0.0)) {
        Print_To_Stream(fp, " ╬b%s %s╬\\p,max╬r╬b: keine zulässige Schwingbreite des Spannstahls  %s  Nachweis der Spannstahlermüdung nicht geführt╬r\n",
                        d, s, BR_FOLGERUNG);
        return;
    }
    const BrVerdikt& u = Br_Naechster_Verdikt(f, "Spannstahlermüdung");
    if (u.erfuellt)
        Print_To_Stream(fp, " ╬b%s %s╬\\p,max╬r╬b = %.2lf MN/m╬/2╬r╬b %s zul %s %s╬\\p╬r╬b = %.0lf MN/m╬/2╬r╬b  %s  ╬u Nachweis der Spannstahlermüdung erfüllt ╬r\n",
                        d, s, u.wert, Br_Zeichen(u), d, s, u.grenze, BR_FOLGERUNG);
    else
        Print_To_Stream(fp, " ╬b%s %s╬\\p,max╬r╬b = %.2lf MN/m╬/2╬r╬b %s zul %s %s╬\\p╬r╬b = %.0lf MN/m╬/2╬r╬b  %s  ╬u Nachweis der Spannstahlermüdung nicht erfüllt! ╬r\n",
                        d, s, u.wert, Br_Zeichen(u), d, s, u.grenze, BR_FOLGERUNG);
}

// Number of layers to walk: 0 without a summary, and at most the size of the per-layer arrays in
// the result.
int Spannlagen(const Spanngliedzusammenfassung* sp)
{
    if (!sp || sp->anzahl < 1) return 0;
    return sp->anzahl < BR_SPANNLAGEN_MAX ? sp->anzahl : BR_SPANNLAGEN_MAX;
}

// A layer is listed when it has tendons and its type an area.
bool Lage_Gelistet(const Spanngliedzusammenfassung* sp, int j)
{
    return sp->lagen && sp->typen && sp->lagen[j].d7 > 0.0 && sp->typen[j].flaeche > 0.0;
}

// A ring's reinforcement rings: one row per ring with area, its layer number, at its node of the
// largest range (the node's values in the first column group, then its number).
void Ring_Stahl_Zeilen(FILE* fp, const ErmuedungsErgebnis* e, const BewehrungsSatz* b, const BrVerdiktFolge* f)
{
    const double l = e->delta_sigma_s_allowed;
    // The node values of the two rings alternate in the arrays, so ring j owns the indices j, j +
    // 2, j + 4 and so on.
    for (int j = 0; j < e->ringe && j < 2; ++j) {
        if (!(b->lagen[j].flaeche[0] > 0.0)) continue;
        int k = j;
        // Starts from the ring's first node and keeps the earlier one on a tie. For the second
        // ring (j = 1) with its largest range at index 5, the line shows node 5 / 2 + 1 = 3.
        for (int p = j + 2; p < 2 * BR_RING_KNOTEN; p += 2)
            if (Br_Groesser(e->s_range[p], e->s_range[k])) k = p;
        // The mark belongs to the chosen node, not to the ring, so the sign matches the range that
        // is printed.
        const BrUrteil u = Br_Marke(f, Ermuedung_Marke_Stahl(k));
        // The stresses are shown without the bond factor, which has its own column in front: 150
        // with a factor of 1.2 prints as 1.20 and 125.00. A factor of zero or less leaves the
        // stress as it is.
        Print_To_Stream(fp,
                        u.erfuellt ? "  %3d %6.2lf%8.2lf %5.2lf%8.2lf%8.2lf %s %3.0lf   Knoten %d\n"
                                   : "  %3d %6.2lf%8.2lf %5.2lf%8.2lf%8.2lf %s %3.0lf   Knoten %d╬r\n",
                        j + 1, e->s_bond_min[k], Ohne_Verbund(e->s_min[k], e->s_bond_min[k]), e->s_bond_max[k],
                        Ohne_Verbund(e->s_max[k], e->s_bond_max[k]), e->s_range[k], u.zeichen, l, k / 2 + 1);
    }
}

// Prints the reinforcement ranges and their verdict, then the tendon ranges and theirs if there
// are layers. The last table stays open, and the caller ends it with #END_OF_TEXT.
void Stahlteile(FILE* fp, const ErmuedungsErgebnis* e, const BewehrungsSatz* b,
                const Spanngliedzusammenfassung* sp, BrVerdiktFolge* f)
{
    const char* s = BR_SIGMA;
    const char* d = BR_DELTA;
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 1 1 -1 -1 4\n 5.5 34.5 47.5 76.5\n");
    Print_To_Stream(fp, "   Pos   ┴╬\\a╬r   ╬\\min╬r%s╬\\sa╬r   ┴╬\\a╬r   ╬\\max╬r%s╬\\sa╬r    ╬\\%s╬r%s╬\\sa╬r         ┴╬\\e╬r   ╬\\min╬r%s╬\\se╬r   ┴╬\\e╬r   ╬\\max╬r%s╬\\se╬r    ╬\\%s╬r%s╬\\se╬r\n",
                    s, s, d, s, s, s, d, s);
    Print_To_Stream(fp, "         -    MN/m╬/2╬r    -    MN/m╬/2╬r     MN/m╬/2╬r       -    MN/m╬/2╬r     -    MN/m╬/2╬r     MN/m╬/2╬r\n");
    if (!(e->delta_sigma_s_allowed > 0.0))
        ;  // no permissible range: no rows to compare
    else if (b && b->lagen && e->s_range && e->s_min && e->s_max && e->s_bond_min && e->s_bond_max && e->ringe > 0)
        Ring_Stahl_Zeilen(fp, e, b, f);
    else if (b && b->lagen && e->s_range && e->s_min && e->s_max && e->s_bond_min && e->s_bond_max)
        Print_Ermuedung_Stahl_Rows(fp, e->s_range, e->s_min, e->delta_sigma_s_allowed, e->s_max,
                                   e->s_bond_min, e->s_bond_max, b->anzahl[0], b->anzahl[1],
                                   b->anzahl[2], b->lagen, f, Ermuedung_Marke_Stahl(0));
    Print_Nachweis_Urteil_Kopf(fp);
    // Comes after the rows but does not depend on them; it states by itself when no permissible
    // range exists.
    Stahl_Urteil(fp, e, f);
    const int lagen = Spannlagen(sp);
    // The table of the reinforcement has to be ended before the one for the tendons begins.
    // Without layers it stays open for the caller.
    if (lagen > 0) {
        Print_To_Stream(fp, "#END_OF_TEXT\n");
        Print_To_Stream(fp, "#SHOWTABLE\n");
        Print_To_Stream(fp, " 0 0 0\n");
        Print_To_Stream(fp, " 1 1 -1 -1 2\n 7.0 38.0\n");
        Print_To_Stream(fp, "   Lage        ╬\\%s╬r%s╬\\p╬r \n", d, s);
        Print_To_Stream(fp, "              MN/m╬/2╬r\n");
        for (int j = 0; j < lagen; ++j) {
            // Layers left out keep their number, so layers 1 and 3 may follow each other in the
            // list.
            if (!Lage_Gelistet(sp, j)) continue;
            const double zul = e->delta_sigma_p_allowed[j];
            // A layer without a permissible range shows its stress range but no comparison, and
            // its mark is not read.
            if (!(zul > 0.0))
                Print_To_Stream(fp, "  %3d %9.2lf   ohne zulässige Schwingbreite: nicht geführt\n", j + 1, e->p_range[j]);
            else
                Print_To_Stream(fp, "  %3d %9.2lf %s%7.0lf\n", j + 1, e->p_range[j],
                                Br_Marke(f, Ermuedung_Marke_Spannstahl(e, j)).zeichen, zul);
        }
        Print_Nachweis_Urteil_Kopf(fp);
        Spannstahl_Urteil(fp, e, f);
    }
}

}  // namespace

void Print_Nachweis_Ermuedung_Nicht_Erforderlich(FILE* fp, bool eurocode, const char* einzug)
{
    // A null einzug prints as no indent. The text cites the clause of the code that applies.
    Print_To_Stream(fp, " %s╬bNachweis nicht erforderlich: %s braucht eine Geh- und Radwegbrücke keinen "
                        "Nachweis gegen Ermüdung (ausgenommen sehr windempfindliche Bauteile)╬r\n",
                    einzug ? einzug : "", eurocode ? "nach EC2-2, 6.8.1 (102) a)" : "nach Fb102, 4.3.7.1 (102) a)");
}

void Print_Nachweis_Ermuedung_1(FILE* fp, int level, ErmuedungsErgebnis* e,
                                const RandspannungsErgebnis* r, const BewehrungsSatz* b,
                                const Spanngliedzusammenfassung* sp, int typ, BrVerdiktFolge* f)
{
    // Has to come first: it settles the cases in which the record cannot be read, and each of them
    // has printed its own message.
    if (!Ermuedung_Anfang(fp, e, f)) return;
    if (level >= 4) {
        Print_To_Stream(fp, "#END_OF_TEXT\n");
        return;
    }
    const char* s = BR_SIGMA;
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 1 1\n");
    Print_To_Stream(fp, " Ermüdungsnachweis Stufe 1 mit %s╬\\c╬r = %.2lf", BR_ALPHA, e->nu);
    Print_To_Stream(fp, " und ╗╬\\cc╬r (%.0lf) = %.2lf╬r %s f╬\\cd,fat╬r = %.2lf MN/m╬/2╬r\n", e->t0,
                    e->beta_cc, BR_FOLGERUNG, e->f_cd_fat);
    Print_Zustand_Null_Row(fp, r ? r->sigma_max : 0.0, Br_Zustand_I(f));
    const void* last = nullptr;
    // Guards the index into the corner arrays; a value outside 0 to 3 shows corner 0.
    const int ecke = e->governing_corner >= 0 && e->governing_corner < 4 ? e->governing_corner : 0;
    // Level 3 condenses the proof into one line with the governing corner, reinforcement point and
    // tendon layer. The other levels below 4 go on to the table of all four corners and the
    // separate steel tables.
    if (level == 3) {
        Print_To_Stream(fp, " 1 1 -1 -1 2\n 43.0 88.0\n");
        Print_To_Stream(fp, "  ╬b%s╬\\c,min╬r  %s╬\\c,max╬r  ╬_%s╬\\c,max╬r   ╬\\0,5+╬_0,45╬r╬_%s╬\\c,min╬r     ╬b%s╬\\cV,min╬r  %s╬\\cV,max╬r  ╬_%s╬\\cV,max╬r  ╬\\0,5+╬_0,45╬r╬_%s╬\\cV,min╬r     ┴ ╬\\%s╬r%s╬\\s╬r         ╬\\%s╬r%s╬\\p╬r\n",
                        s, s, s, s, s, s, s, s, BR_DELTA, s, BR_DELTA, s);
        Print_To_Stream(fp, "  ╬r MN/m╬/2╬r    MN/m╬/2╬r   ╬bf╬\\cd╬r             ╬bf╬\\cd╬r       ╬r MN/m╬/2╬r    MN/m╬/2╬r    ╬b%s╬\\c╬r ╬bf╬\\cd╬r         ╬b%s╬\\c╬r ╬bf╬\\cd╬r       MN/m╬/2╬r        MN/m╬/2╬r\n",
                        BR_ALPHA, BR_ALPHA);
        Br_Gruppen_Kopf(fp, e->rows[0].source_row, &last);
        const Stufe1 w = Stufe1_Werte(e, ecke, f);
        // A missing range array or a negative governing point prints as 0.00.
        const double ds = Wert(e->s_range, e->governing_point);
        // Relation 5 compares the range with the permissible range it prints.
        const BrUrteil rel5 = Br_Marke(f, Ermuedung_Marke_Stahl(e->governing_point));
        const double dp = e->p_range[Lage(e->governing_tendon)];
        // The line shows an excess if the concrete, the proved struts or the reinforcement fail.
        // The tendon range stands in the line without a comparison and does not count here; its
        // result follows in the verdict lines.
        const bool rot = Ueberschritten(w, e) || !rel5.erfuellt;
        Stufe1_Spalten(fp, e, w, rot);
        // Closes the mark that Stufe1_Spalten opened, using the same rot value, so that opening
        // and closing stay paired.
        Print_To_Stream(fp, rot ? "%9.2lf %s %.0lf%10.2lf  ╬r\n" : "%9.2lf %s %.0lf%10.2lf\n", ds, rel5.zeichen,
                        e->delta_sigma_s_allowed, dp);
        Print_Nachweis_Urteil_Kopf(fp);
        // The verdicts are taken from f in the order concrete, struts, reinforcement, tendons.
        // Moving one of these calls changes the order of the requests.
        Beton_Urteile(fp, e, f);
        Stahl_Urteil(fp, e, f);
        if (Spannlagen(sp) > 0) Spannstahl_Urteil(fp, e, f);
        Print_To_Stream(fp, "#END_OF_TEXT\n");
        return;
    }
    Print_To_Stream(fp, " 1 1 -1 -1 1\n 60.0\n");
    Print_To_Stream(fp, "   Ecke            ╬b%s╬\\c,min╬r  %s╬\\c,max╬r  ╬_%s╬\\c,max╬r   ╬\\0,5+╬_0,45╬r╬_%s╬\\c,min╬r     ╬b%s╬\\cV,min╬r  %s╬\\cV,max╬r  ╬_%s╬\\cV,max╬r  ╬\\0,5+╬_0,45╬r╬_%s╬\\cV,min╬r\n",
                    s, s, s, s, s, s, s, s);
    Print_To_Stream(fp, "                  ╬r MN/m╬/2╬r    MN/m╬/2╬r   ╬bf╬\\cd╬r             ╬bf╬\\cd╬r       ╬r MN/m╬/2╬r    MN/m╬/2╬r    ╬b%s╬\\c╬r ╬bf╬\\cd╬r         ╬b%s╬\\c╬r ╬bf╬\\cd╬r\n",
                    BR_ALPHA, BR_ALPHA);
    Br_Gruppen_Kopf(fp, e->rows[0].source_row, &last);
    // A ring has no corners, so its four values are named after the points at the top, right,
    // bottom and left.
    const char* const* namen = typ == QUERSCHNITT_KREISRING ? kRingpunkt : kEcke;
    for (int c = 0; c < 4; ++c) {
        // The corner's own values change with c, while the strut half is the same in all four
        // lines.
        const Stufe1 w = Stufe1_Werte(e, c, f);
        const bool rot = Ueberschritten(w, e);
        Print_To_Stream(fp, "  %s  ", namen[c]);
        Stufe1_Spalten(fp, e, w, rot);
        // Ends the mark opened in the middle of the line, or just the line if there was no excess.
        Print_To_Stream(fp, rot ? "╬r\n" : "\n");
    }
    Print_Nachweis_Urteil_Kopf(fp);
    Beton_Urteile(fp, e, f);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    ZAV_setYPositionCM(fp, 4, 0.0);
    // Comes after the concrete verdicts, because it continues with the steel verdicts from the
    // same sequence.
    Stahlteile(fp, e, b, sp, f);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

void Print_Nachweis_Ermuedung_2(FILE* fp, int level, ErmuedungsErgebnis* e,
                                const RandspannungsErgebnis* r, const BewehrungsSatz* b,
                                const Spanngliedzusammenfassung* sp, int, BrVerdiktFolge* f)
{
    // As in stage 1, ends the listing early for a record that cannot be shown; the rest may then
    // read e freely.
    if (!Ermuedung_Anfang(fp, e, f)) return;
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_To_Stream(fp, "#SHOWTABLE\n");
    // The table's last count is its lines after the heading: the state, and the basic
    // combination when the rows share one.
    Print_To_Stream(fp, " 0 1 %d\n", e->grundkombination[0] ? 2 : 1);
    Print_To_Stream(fp, " Ermüdungsnachweis Stufe 2 mit %s╬\\s Betonstahl╬r = %.3lf und %s╬\\s Spannstahl╬r = %.3lf\n",
                    BR_LAMBDA, e->lambda_s, BR_LAMBDA, e->lambda_p);
    Print_Zustand_Null_Row(fp, r ? r->sigma_max : 0.0, Br_Zustand_I(f));
    // Printed under the same condition that set the line count to 2 in the heading. The two have
    // to stay in step, or the table would announce a line that does not come.
    if (e->grundkombination[0])
        Print_To_Stream(fp, "  Grundkombination der nichtzyklischen Einwirkungen in allen Zeilen: %s\n",
                        e->grundkombination);
    Print_To_Stream(fp, " 0 0 -1 -1\n");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    // The heading block is complete and ended by now, so a level of 4 or more keeps the factors
    // and the state but omits the steel tables and their verdicts.
    if (level >= 4) return;
    ZAV_setYPositionCM(fp, 4, -0.5);
    Stahlteile(fp, e, b, sp, f);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

// ---- Robustness reinforcement ------------------------------------------------------------------

namespace {

// The marks of edge j of row i: no tension at the edge's midpoint, the required area at most the
// provided one.
BrUrteil Ohne_Zug(const BrVerdiktFolge* f, int i, int j) { return Br_Marke(f, (size_t)(8 * i + 2 * j)); }
// Each row has eight marks, two for each of its four edges. For row 2 and edge 3 the tension mark
// is 8 * 2 + 2 * 3 = 22, and the area mark is 23.
BrUrteil Flaeche_Reicht(const BrVerdiktFolge* f, int i, int j) { return Br_Marke(f, (size_t)(8 * i + 2 * j + 1)); }
// The edge passes as its line shows it.
bool Rand_Erfuellt(const BrVerdiktFolge* f, int i, int j) { return Ohne_Zug(f, i, j).erfuellt || Flaeche_Reicht(f, i, j).erfuellt; }

// With auswahl 0 the right (1) and left (3) edges are left out, which leaves top and bottom.
// Table, load capacity test and verdict loop all ask here, so that they agree on the edges.
bool Rand_Gelistet(int auswahl, int j) { return auswahl != 0 || (j != 1 && j != 3); }

// A listed edge of the row beyond the load capacity.
bool Traglast(const RobustheitsZeile& r, int auswahl)
{
    for (int j = 0; j < 4; ++j)
        if (Rand_Gelistet(auswahl, j) && Robustheit_Traglast(r, j)) return true;
    return false;
}

}  // namespace

// Works in two passes over the rows. The first prints the edges from their marks, the second takes
// the verdicts from f and picks the edge for the closing line. Both must skip the same rows and
// edges, or the verdicts would no longer belong to the lines above them.
void Print_Nachweis_Robustheit(FILE* fp, int, int auswahl, RobustheitsErgebnis* e, BrVerdiktFolge* f)
{
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    static const char* const kRand[4] = {"oben   ", "rechts ", "unten  ", "links  "};
    const char* s = BR_SIGMA;
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 1 1\n");
    Print_To_Stream(fp, " Nachweis der Robustheitsbewehrung\n");
    Print_To_Stream(fp, " %s╬\\nH,P'╬r = Spannung am Mittelpunkt des Randes unter nicht häufiger Einwirkungskombination und P'\n",
                    s);
    Print_To_Stream(fp, " 1 1 -1 -1 5\n 8.0 15.5 30.5 45.5 70.0\n");
    Print_To_Stream(fp, " ╬b  Typ    Rand       %s╬\\i╬r   %s╬\\i+1╬r   %s╬\\nH,P'╬r  ╬\\zul╬r%s    z╬\\s╬r    f╬\\ctk0,05╬r  M╬\\r,ep╬r    ╬\\erf╬rA╬\\s╬r    ╬\\vorh╬rA╬\\s╬r\n",
                    s, s, s, s);
    Print_To_Stream(fp, "                   MN/m╬/2╬r  MN/m╬/2╬r  MN/m╬/2╬r   MN/m╬/2╬r   cm     MN/m╬/2╬r     MNm      cm╬/2╬r       cm╬/2╬r\n");
    const void* last = nullptr;
    for (int i = 0; i < e->count; ++i) {
        const RobustheitsZeile& r = e->rows[i];
        if (!Br_Hat_Ergebnis(r.source_row)) continue;
        Br_Gruppen_Kopf(fp, r.source_row, &last);
        for (int j = 0; j < 4; ++j) {
            if (!Rand_Gelistet(auswahl, j)) continue;
            // An edge runs from its own corner to the next one, and the remainder closes the
            // circle: edge 3 ends at corner 0.
            const double a = r.sigma[j], b = r.sigma[(j + 1) % 4], n = r.sigma_nHP[j];
            // The order of the cases matters. An edge without tension needs no steel and passes
            // first, then an exceeded load capacity is reported, and the areas are compared for
            // the edges that remain.
            if (Ohne_Zug(f, i, j).erfuellt)
                Print_To_Stream(fp, " %s  %s%7.2lf%7.2lf%7.2lf ¾  0.0    %s Nachweis erfüllt╬r\n", r.label,
                                kRand[j], a, b, n, BR_FOLGERUNG);
            else if (Robustheit_Traglast(r, j))
                Print_To_Stream(fp, " %s  %s%7.2lf%7.2lf%7.2lf > %5.1lf  %s Traglast überschritten!╬r\n",
                                r.label, kRand[j], a, b, n, ROBUSTHEIT_SPANNUNG_MAX, BR_FOLGERUNG);
            else if (Rand_Erfuellt(f, i, j))
                Print_To_Stream(fp, " %s  %s%7.2lf%7.2lf%7.2lf >  0.0 %7.1lf%7.2lf%10.3lf%9.2lf %s%8.2lf╬r\n",
                                r.label, kRand[j], a, b, n, r.z_s[j], r.f_ctk005, r.M_rep[j],
                                r.A_s_erf[j], BR_KLEINER_GLEICH, r.A_s_vorh[j]);
            else
                Print_To_Stream(fp, " %s  %s%7.2lf%7.2lf%7.2lf >  0.0 %7.1lf%7.2lf%10.3lf ╬u%8.2lf >%8.2lf╬r\n",
                                r.label, kRand[j], a, b, n, r.z_s[j], r.f_ctk005, r.M_rep[j],
                                r.A_s_erf[j], r.A_s_vorh[j]);
        }
    }
    Print_Nachweis_Urteil_Kopf(fp);
    // The verdicts of the listed edges in turn; the failing line shows the governing edge when
    // its verdict fails, else the first failing one. Without listed rows the record's one verdict.
    int fehler_zeile = -1, fehler_rand = 0;
    bool gelistet = false, massgebend_fehlt = false, reicht = true;
    // Indices outside the rows or edges fall back to 0, as rows[g] is read in the next line and
    // may be shown at the end.
    const int g = e->governing >= 0 && e->governing < e->count ? e->governing : 0;
    const int gr = e->rows[g].rand_eta >= 0 && e->rows[g].rand_eta < 4 ? e->rows[g].rand_eta : 0;
    const char* const pruefung = "Robustheitsbewehrung";
    bool traglast = false;
    for (int i = 0; i < e->count; ++i) {
        const RobustheitsZeile& r = e->rows[i];
        if (!Br_Hat_Ergebnis(r.source_row)) continue;
        // Records that at least one row has a result; otherwise the sequence holds one verdict for
        // the whole record, which is taken after the loop.
        gelistet = true;
        // A row beyond the load capacity fails the proof; its reinforcement is not judged.
        if (Traglast(r, auswahl)) {
            traglast = true;
            // Takes one verdict for the whole row, however many of its edges are affected, and
            // then skips its edges.
            Br_Naechster_Verdikt(f, pruefung);
            continue;
        }
        for (int j = 0; j < 4; ++j) {
            if (!Rand_Gelistet(auswahl, j)) continue;
            // An edge with tension at its midpoint has its reinforcement judged.
            if (Ohne_Zug(f, i, j).erfuellt || Br_Naechster_Verdikt(f, pruefung).erfuellt) continue;
            // Reached for an edge that has tension and whose verdict failed. For an edge without
            // tension the || has already stopped before a verdict was requested.
            if (i == g && j == gr) massgebend_fehlt = true;
            if (fehler_zeile < 0) fehler_zeile = i, fehler_rand = j;
        }
    }
    // The governing edge replaces the first failing one if it failed itself. With failures at row
    // 0 edge 2 and at the governing row 3 edge 0, the closing line shows row 3 edge 0.
    if (massgebend_fehlt) fehler_zeile = g, fehler_rand = gr;
    if (!gelistet) reicht = Br_Naechster_Verdikt(f, pruefung).erfuellt;
    // An exceeded load capacity comes before the comparison of areas, even if some other edge fell
    // short as well.
    if (traglast) {
        Print_To_Stream(fp, "  ╬bTraglast überschritten, Nachweis der Robustheitsbewehrung nicht erfüllt! ╬r\n");
    } else if (gelistet ? fehler_zeile < 0 : reicht) {
        Print_To_Stream(fp, "  ╬b Nachweis der Robustheitsbewehrung erfüllt ╬r\n");
    } else {
        // The failing edge's area falls short; without listed rows the governing edge's mark says.
        const RobustheitsZeile& r = e->rows[fehler_zeile >= 0 ? fehler_zeile : g];
        const int j = fehler_zeile >= 0 ? fehler_rand : gr;
        // Chooses the sign between the two areas. A failed listed edge has too little steel and
        // gets the less-than sign. Without listed rows the area mark of the governing edge
        // decides, because the record's verdict may fail while that area is sufficient.
        if (fehler_zeile >= 0) reicht = false;
        else reicht = Flaeche_Reicht(f, g, j).erfuellt;
        Print_To_Stream(fp, " ╬b╬\\vorh╬r╬b A╬\\s╬r╬b = %.2lf cm╬/2╬r╬b %s erf╬r╬b A╬\\s╬r╬b = %.2lf cm╬/2╬r╬b  %s  ╬u Nachweis der Robustheitsbewehrung nicht erfüllt! ╬r\n",
                        r.A_s_vorh[j], reicht ? BR_GROESSER_GLEICH : "<",
                        r.A_s_erf[j], BR_FOLGERUNG);
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}
