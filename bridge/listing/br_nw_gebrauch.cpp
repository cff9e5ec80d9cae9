// Proof listings of the serviceability proofs: decompression, the crack proofs, the edge stresses
// of the rare combination, the permissible concrete and steel stresses and the tendon stresses.
#include "bridge/listing/br_nwlisten.h"

#include <cmath>

#include "bridge/listing/br_eingabe.h"
#include "bridge/proofs/br_verdikte.h"
#include "bridge/proofs/brnach_dekompression.h"
#include "nad/nad_registry.h"
#include "itools/tool_strings.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "nachweise/proof_editor/nchw_codes.h"

namespace {

// Indexed by an edge number from 0 to 3, going round the section from the top. Raender reads its
// bit mask in the same order, so bit k stands for kRand[k] and the entries must not be reordered
// on their own.
const char* const kRand[4] = {"oben", "Steg rechts", "unten", "Steg links"};

// A missing summary or an edge number outside 0 to 3 falls back to the top edge, so the result can
// always be printed.
const char* Rand_Name(const Spanngliedzusammenfassung* sp)
{
    return sp && sp->rand >= 0 && sp->rand <= 3 ? kRand[sp->rand] : kRand[0];
}

// The edge nearest to the tendons, or the edges equally near with the rule that decides.
void Raender(FILE* fp, const Spanngliedzusammenfassung* sp)
{
    // The mask keeps the four bits that have a name in kRand; without a summary it is 0, which
    // takes the single-edge branch below.
    const int bits = sp ? sp->raender & 15 : 0;
    // bits & (bits - 1) clears the lowest set bit, so the result is 0 when no bit or one bit is
    // set. With 4 (unten) it is 4 & 3 = 0; with 5 (oben and unten) it is 5 & 4 = 4, and the list
    // of equally near edges follows. The single-edge sentence takes its name from sp->rand, not
    // from the mask.
    if ((bits & (bits - 1)) == 0) {
        Print_To_Stream(fp, " %s╬u Rand  %s ╬r liegt dem Spannstahl am nächsten╬r\n", BR_FOLGERUNG,
                        Rand_Name(sp));
        return;
    }
    Print_To_Stream(fp, " %s╬u Ränder ", BR_FOLGERUNG);
    // The separator is a blank before the first name and a comma after that, so a mask of 5 prints
    // "oben, unten".
    const char* trenner = " ";
    for (int k = 0; k < 4; ++k)
        if (bits >> k & 1) {
            Print_To_Stream(fp, "%s%s", trenner, kRand[k]);
            trenner = ", ";
        }
    Print_To_Stream(fp, " ╬r liegen dem Spannstahl gleich nahe: die größere Spannung ist maßgebend╬r\n");
}

// An index outside the record becomes row 0. That row exists only if count is at least 1, so
// callers reject an empty record first.
int Gueltig(int index, int count) { return index >= 0 && index < count ? index : 0; }

// Closes the running text block and opens a table with the given head numbers. The head lines
// written afterwards have to match these numbers: in the decompression proof " 0 1 1" is followed
// by two text lines and " 0 1 0" by one.
void Kopf(FILE* fp, const char* kopf)
{
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, "%s", kopf);
}

// " Schwerpunkt Spannstahl: " with y_s and z_s.
void Schwerpunkt(FILE* fp, const Spanngliedzusammenfassung* sp)
{
    // Leaves the line open so that the caller can append the edge sentence; without a summary both
    // coordinates print as 0.0.
    Print_To_Stream(fp, " Schwerpunkt Spannstahl: ");
    Print_To_Stream(fp, " y╬\\s╬r = %.1lf cm, ", sp ? sp->y_s : 0.0);
    Print_To_Stream(fp, " z╬\\s╬r = %.1lf cm ", sp ? sp->z_s : 0.0);
}

// The header of the four corner stresses and a fifth column sigma_<last>.
void Eck_Kopf(FILE* fp, const char* letzte)
{
    // The symbol is needed five times, once for each corner and once for the last column, whose
    // subscript is the caller's "max" or "min".
    const char* s = BR_SIGMA;
    Print_To_Stream(fp, " 1 1 -1 -1 2\n 8.0 39.5\n");
    Print_To_Stream(fp, "  ╬bTyp        %s╬\\1 ╬r     %s╬\\2 ╬r     %s╬\\3 ╬r     %s╬\\4 ╬r     %s╬\\%s╬r\n",
                    s, s, s, s, s, letzte);
    Print_To_Stream(fp, "           MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r     MN/m╬/2╬r\n");
}

// The edge of the record's row i, the top one when it is none.
int Rand_Der_Zeile(const DekompressionsErgebnis* e, int i)
{
    // The index i is used unchecked, so it must already have gone through Gueltig; only the edge
    // number read from the row is checked here.
    const int r = e->rows[i].rand;
    return r >= 0 && r <= 3 ? r : 0;
}

}  // namespace

// ---- Decompression ---------------------------------------------------------------------------

void Print_Nachweis_Dekompression(FILE* fp, int level, DekompressionsErgebnis* e,
                                  const ElementQuerschnitt*, const Spanngliedzusammenfassung* sp, BrVerdiktFolge* f)
{
    // Without rows there is nothing to index, so the error text replaces the whole block and no
    // verdict is taken from the sequence.
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    const int g = Gueltig(e->governing, e->count);
    // Marks the governing row in the caller's record as listed, which is why the record is passed
    // without const.
    e->rows[g].gelistet = 1;
    // The limit line and the verdict follow the check the record made: a decompression
    // situation of the Eurocode proofs lists the edge against 0, not a construction stage.
    const int regel = Dekompression_Regel(e);
    // True for both rules that check a tensile limit instead of decompression; it selects the
    // verdict wording at the end of the block.
    const bool bau = regel == DEKOMPRESSION_ZUG || regel == DEKOMPRESSION_SORTE;
    // The same text serves as the key under which the verdict is fetched and as the name of the
    // proof in the printed line.
    const char* was = Dekompression_Pruefung(e);
    const double zul = e->sigma_zul;
    const char* s = BR_SIGMA;
    const int g_rand = Rand_Der_Zeile(e, g);
    if (regel == DEKOMPRESSION_ZUG) {
        // The construction stage checks the edge in tension, whichever it is.
        Kopf(fp, " 0 1 1\n");
        // The limit takes the tensile strength at the concrete's age at prestressing, which the
        // line names as the compression limit of the construction stage does.
        char fest[200] = "f╬\\ctk;005╬r╬b";
        // With no age in the record the plain symbol stays and the formula text below stays empty,
        // so the same format string works for both cases.
        if (e->alter > 0.0)
            crt_snprintf(fest, sizeof fest, "f╬\\ctk;005╬r╬b(t = %.1lf d)", e->alter);
        char formel[120] = "";
        if (e->alter > 0.0)
            crt_snprintf(formel, sizeof formel, ",  f╬\\ctk;005╬r(t) = ╗╬\\cc╬r(t) x f╬\\ctk;005╬r (EC2 3.1.2 (9))");
        // Both wordings state the same limit, strength and formula; the flag only decides whether
        // the proof is called decompression or concrete tensile stress.
        if (e->bauzustand == 1)
            Print_To_Stream(fp, " ╬bNachweis der Dekompression im Bauzustand gem. 4.4.2.1 107(P) mit ╬\\zul ╬r╬b%s╬\\c╬r╬b = 0,85 ╬/.╬r╬b %s = %.2lf MN/m╬/2╬r%s\n",
                            s, fest, zul, formel);
        else
            Print_To_Stream(fp, " ╬bNachweis der Betonzugspannungen im Bauzustand mit ╬\\zul ╬r╬b%s╬\\c╬r╬b = 0,85 ╬/.╬r╬b %s = %.2lf MN/m╬/2╬r%s\n",
                            s, fest, zul, formel);
        Print_To_Stream(fp, " %s geprüft wird der Rand mit der größten Zugspannung (alle Ränder), maßgebend: Rand %s\n",
                        BR_FOLGERUNG, kRand[g_rand]);
    } else if (regel == DEKOMPRESSION_SORTE) {
        Kopf(fp, " 0 1 0\n");
        Print_To_Stream(fp, " ╬bNachweis der Betonzugspannungen mit ╬\\zul ╬r╬b%s╬\\c╬r╬b = %.2lf MN/m╬/2╬r\n", s, zul);
    } else {
        // The general case has two head lines: the title, and one line made up of the tendon
        // centroid and the nearest edge or edges.
        Kopf(fp, " 0 2 0\n");
        Print_To_Stream(fp, " ╬bNachweis der Dekompression╬r\n");
        Schwerpunkt(fp, sp);
        Raender(fp, sp);
    }
    Print_To_Stream(fp, " 1 1 -1 -1 2\n 8.0 39.5\n");
    Print_To_Stream(fp, "  ╬bTyp        %s╬\\1 ╬r     %s╬\\2 ╬r     %s╬\\3 ╬r     %s╬\\4 ╬r    %s╬\\c,max╬r\n",
                    s, s, s, s, s);
    Print_To_Stream(fp, "           MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r    MN/m╬/2╬r\n");
    const DekompressionsZeile* rows = e->rows;
    // The helper receives three callbacks that all take the row's index in the record: its source
    // row, the value it is ranked by, and the printing itself. Each row has one mark at the same
    // index, and that mark chooses between the plain and the bold line. The stress is not compared
    // with the limit again here, so the rows cannot disagree with the marks.
    Br_Zeilen_Nach_Level(
        fp, level, e->count, g, [&](int i) { return rows[i].source_row; },
        [&](int i) { return rows[i].eta; },
        [&](int i) {
            const DekompressionsZeile& r = rows[i];
            const double* c = r.sigma_ein;
            if (Br_Marke(f, (size_t)i).erfuellt)
                Print_To_Stream(fp, " %s%+8.2lf%+8.2lf%+8.2lf%+8.2lf%+8.2lf %s %.2lf\n", r.label, c[0],
                                c[1], c[2], c[3], r.sigma_max, BR_KLEINER_GLEICH, zul);
            else
                Print_To_Stream(fp, " %s%+8.2lf%+8.2lf%+8.2lf%+8.2lf╬b%+8.2lf > %.2lf╬r\n", r.label,
                                c[0], c[1], c[2], c[3], r.sigma_max, zul);
        });
    Print_Nachweis_Urteil_Kopf(fp);
    if (bau) {
        // The construction stage names the edge it checked.
        char wo[40] = "";
        // Only the tension rule names an edge; for the other rule the text stays empty and the
        // line closes up.
        if (regel == DEKOMPRESSION_ZUG) crt_snprintf(wo, sizeof wo, " am Rand %s", kRand[g_rand]);
        // Verdicts are taken from the sequence one after another, so this call must stay in the
        // same order as the code that filled it.
        const BrVerdikt& u = Br_Naechster_Verdikt(f, was);
        const double wert = u.wert;
        if (u.erfuellt)
            Print_To_Stream(fp, " ╬b%s╬\\c,max╬r╬b = %.2lf MN/m╬/2╬r╬b%s %s %.2lf MN/m╬/2╬r╬b  %s  %s erfüllt\n",
                            s, wert, wo, BR_KLEINER_GLEICH, zul, BR_FOLGERUNG, was);
        else
            Print_To_Stream(fp, " ╬b%s╬\\c,max╬r╬b = %.2lf MN/m╬/2╬r╬b%s %s %.2lf MN/m╬/2╬r╬b  %s  %s nicht erfüllt\n",
                            s, wert, wo, ">", zul, BR_FOLGERUNG, was);
    } else {
        // Decompression is judged against zero, so the line prints a fixed 0 where the
        // construction stage prints its limit.
        const BrVerdikt& u = Br_Naechster_Verdikt(f, "Dekompression");
        const double wert = u.wert;
        const bool erfuellt = u.erfuellt;
        if (erfuellt)
            Print_To_Stream(fp, " ╬b%s╬\\c,max╬r╬b = %.2lf MN/m╬/2╬r╬b %s 0 MN/m╬/2╬r╬b  %s  Nachweis der Dekompression erfüllt\n",
                            s, wert, BR_KLEINER_GLEICH, BR_FOLGERUNG);
        else
            Print_To_Stream(fp, " ╬b%s╬\\c,max╬r╬b = %.2lf MN/m╬/2╬r╬b %s 0 MN/m╬/2╬r╬b  %s  Nachweis der Dekompression nicht erfüllt\n",
                            s, wert, ">", BR_FOLGERUNG);
        // The utilisation of the edge is a measure, not a ratio: the line says which. A verdict
        // that passes as printed gives at most 1.
        const double mass = Dekompression_Ausnutzung(wert);
        // By the rule the line prints, an edge at -2.00 MN/m² gives 1.2^-2 = 0.694 and one at
        // +0.50 gives 1.500. An edge at +0.004 prints as 0.00 but would give 1.004; if the verdict
        // passes it, the value is capped at 1.000 so that a fulfilled proof does not show a
        // utilisation above 1.
        Print_To_Stream(fp, " Ausnutzung U = %.3lf: 1,2 hoch %s╬\\c,max╬r bei Druck am Rand, %s╬\\c,max╬r + 1 bei Zug (%s╬\\c,max╬r in MN/m╬/2╬r)\n",
                        erfuellt && mass > 1.0 ? 1.0 : mass, s, s, s);
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

// ---- Crack proof after DIN 4227 ----------------------------------------------------------------

void Print_Nachweis_Mindestbewehrung_4227(FILE* fp, int level, RissnachweisErgebnis4227* e, BrVerdiktFolge* f)
{
    // The same guard as in the decompression proof: the rows are indexed right after it.
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    const int g = Gueltig(e->governing, e->count);
    e->rows[g].gelistet = 1;
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    // Space is reserved between the end of the text and the start of the table, so the two markers
    // are written here one by one instead of through Kopf.
    ZAV_reserveSpaceCM(fp, 2.775);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 1 1\n");
    Print_To_Stream(fp, " Rissnachweis\n");
    Print_To_Stream(fp, " %s╬\\bz╬r = %.2lf MN/m╬/2╬r\n", BR_BETA, e->f_ct);
    Print_To_Stream(fp, " 1 1 -1 -1 6\n 17.5 17.8 24.5 51.5 63.5 83.5\n");
    Print_To_Stream(fp, " Ort                %s╬\\slt╬r    h╬\\zug╬r    A╬\\bz╬r    %s╬\\c╬r    k╬\\1╬r    k╬\\c╬r    k     %s╬\\s╬r     %s╬\\1╬r    A╬\\p╬r      ╬\\erf╬rA╬\\s╬r    ╬\\vorh╬rA╬\\s╬r\n",
                    BR_SIGMA, BR_SIGMA, BR_SIGMA, BR_XI);
    Print_To_Stream(fp, "                    MN/m╬/2╬r   cm      cm╬/2╬r  MN/m╬/2╬r   -     -     -    MN/m╬/2╬r   -     cm╬/2╬r      cm╬/2╬r       cm╬/2╬r\n");
    // Limits the zone count to 0 to 6 before it is used as a loop bound on rows[i].orte: 8 becomes
    // 6 and -1 becomes 0. With 0 the verdict part below takes its own path.
    const int orte = e->zones < 0 ? 0 : e->zones < 6 ? e->zones : 6;
    const RissnachweisZeile4227* rows = e->rows;
    // Riss4227_Marke(i) gives the first mark of row i; the zones of the row count on from there.
    Br_Zeilen_Nach_Level(
        fp, level, e->count, g, [&](int i) { return rows[i].source_row; },
        [&](int i) { return rows[i].wert; },
        [&](int i) { Print_Mindestbewehrung_4227_Rows(fp, rows[i].orte, orte, f, Riss4227_Marke(i)); });
    Print_Nachweis_Urteil_Kopf(fp);
    // The verdicts of the zones in tension, row by row; without zones the record's one.
    bool erfuellt = true;
    // A record without zones has a single verdict, which has to be fetched here because the loop
    // below then does nothing.
    if (orte == 0) erfuellt = Br_Naechster_Verdikt(f, kMindestbewehrung).erfuellt;
    // Each zone owns two marks, so zone 2 of row i starts at Riss4227_Marke(i) + 4. A zone whose
    // first mark is fulfilled has no verdict in the sequence and is skipped. The fetch stands to
    // the left of && so that it still runs after a failure; the other way round, short-circuiting
    // would leave verdicts unread. The loop covers all rows, whatever the listing level printed.
    for (int i = 0; i < e->count; ++i)
        for (int k = 0; k < orte; ++k)
            if (!Br_Marke(f, Riss4227_Marke(i) + 2 * (size_t)k).erfuellt)
                erfuellt = Br_Naechster_Verdikt(f, kMindestbewehrung).erfuellt && erfuellt;
    // One sentence stands for the whole block: a single failed zone turns it to "nicht erfüllt".
    if (erfuellt)
        Print_To_Stream(fp, "  ╬b Nachweis der Mindestbewehrung zur Rissbreitenbeschränkung erfüllt ╬r\n");
    else
        Print_To_Stream(fp, "  ╬b Nachweis der Mindestbewehrung zur Rissbreitenbeschränkung nicht erfüllt! ╬r\n");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

// ---- Crack width -------------------------------------------------------------------------------

void Print_Nachweis_Rissbreite(FILE* fp, int level, RissbreitenErgebnis* e, BrVerdiktFolge* f)
{
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    // Limits the places to the range 0 to BR_ORTE_MAX, which is also the fixed distance between
    // the marks of two rows further down.
    const int orte = e->places < 0 ? 0 : e->places < BR_ORTE_MAX ? e->places : BR_ORTE_MAX;
    const RissbreitenZeile* rows = e->rows;
    // A row beyond the load capacity (its first place's utilisation negative) governs.
    auto traglast = [&](int i) { return orte > 0 && rows[i].orte[0].eta < 0.0; };
    // Starts from the record's governing row and lets a row beyond the load capacity override it.
    // The loop runs backwards, so the last assignment is the one with the lowest index: with such
    // rows at 2 and 5, g ends as 2.
    int g = Gueltig(e->governing, e->count);
    for (int i = e->count - 1; i >= 0; --i)
        if (traglast(i)) g = i;
    e->rows[g].gelistet = 1;
    // The basis of cracking: the corner stresses of the uncracked section under the rare
    // combination, as the element's edge-stress proof stored them (two more head lines).
    const bool basis = e->zustand == 1 || e->zustand == 2;
    // The last head number announces the two extra lines written under the same condition below;
    // both places must change together.
    Kopf(fp, basis ? " 0 1 2\n" : " 0 1 0\n");
    Print_To_Stream(fp, " Berechnung der Rissbreite");
    Print_To_Stream(fp, " mit k╬\\z,t╬r = %.2lf %s f╬\\ct,eff╬r = %.2lf\n", e->k_zt, BR_FOLGERUNG,
                    e->f_ct_eff);
    // Any other value of zustand means the record has no cracking basis to show, so both lines are
    // left out.
    if (basis) {
        Print_To_Stream(fp, " Rissbildung nach den Eckspannungen des ungerissenen Querschnitts (Zustand I):\n");
        Print_Zustand_Row(fp, NWCODE_FB_RANDSPANNUNGEN, e->f_ctm, e->sigma_max, Br_Zustand_I(f));
    }
    Print_To_Stream(fp, " 1 1 -1 -1 5\n 8.0 26.5 50.5 68.5 87.5\n");
    Print_To_Stream(fp, "  Typ     Ort                   h╬\\w╬r      %s╬\\s╬r      %s╬\\s╬r    ╬\\eff╬r %s    %s ╬\\tot╬r    %s╬\\sm╬r-%s╬\\cm╬r   s╬\\r,max╬r     w╬\\k╬r     ╬\\zul╬rw╬\\k╬r\n",
                    BR_DURCHMESSER, BR_SIGMA, BR_RHO, BR_RHO, BR_EPSILON, BR_EPSILON);
    Print_To_Stream(fp, "                                cm      mm    MN/m╬/2╬r     %%        %%         %s        mm       mm      mm\n",
                    BR_PROMILLE);
    // A row beyond the load capacity has a negative utilisation and would rank last; HUGE_VAL puts
    // it on top, in line with the choice of g above.
    Br_Zeilen_Nach_Level(
        fp, level, e->count, g, [&](int i) { return rows[i].source_row; },
        [&](int i) { return traglast(i) ? HUGE_VAL : rows[i].eta_max; },
        [&](int i) {
            // The marks of row i start at i * BR_ORTE_MAX, not at i * orte, so their position does
            // not depend on how many places the record uses.
            Print_Rissbreite_Rows(fp, rows[i].orte, orte, e->w_zul, rows[i].label, f, (size_t)i * BR_ORTE_MAX,
                                  rows[i].zustand_I);
        });
    Print_Nachweis_Urteil_Kopf(fp);
    // The block passes when every verdict it is handed passes: beyond the load capacity never.
    bool erfuellt = true;
    while (const BrVerdikt* u = Br_Naechster_Verdikt_Falls(f, "Beschränkung der Rissbreite")) erfuellt = u->erfuellt && erfuellt;
    if (erfuellt)
        Print_To_Stream(fp, "  ╬b Nachweis der Beschränkung der Rissbreite erfüllt ╬r\n");
    else
        Print_To_Stream(fp, "  ╬b Nachweis der Beschränkung der Rissbreite nicht erfüllt! ╬r\n");
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

// ---- Edge stresses of the rare combination -----------------------------------------------------

void Print_Nachweis_Randspannungen_Selten(FILE* fp, int level, RandspannungsErgebnis* e,
                                          const ElementQuerschnitt*,
                                          const Spanngliedzusammenfassung* sp, BrVerdiktFolge* f)
{
    // Returns before any head line is written, so the error text does not end up inside an open
    // table.
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    // Used both as a switch and as a number: 0 gives the head " 0 1 1" with the state row alone, 1
    // gives " 0 1 2" with the tendon line before it.
    const int spannglieder = e->kontext;
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 1 %d\n", spannglieder + 1);
    Print_To_Stream(fp, " Betonrandspannungen seltene Einwirkungskombination\n");
    if (spannglieder) {
        Schwerpunkt(fp, sp);
        Print_To_Stream(fp, " %s Rand %s liegt dem Spannstahl am nächsten\n, ", BR_FOLGERUNG,
                        Rand_Name(sp));
    }
    // Puts the tensile strength and the largest edge stress next to the state that the verdict
    // sequence holds, so the listing repeats that decision and does not make its own.
    Print_Zustand_Row(fp, NWCODE_FB_RANDSPANNUNGEN, e->f_ctm, e->sigma_max, Br_Zustand_I(f));
    Eck_Kopf(fp, "max");
    const RandspannungsZeile* rows = e->rows;
    const double f_ctm = e->f_ctm;
    Br_Zeilen_Nach_Level(
        fp, level, e->count, e->governing, [&](int i) { return rows[i].source_row; },
        [&](int i) { return rows[i].sigma_max; },
        [&](int i) {
            // The sign between stress and strength comes from the row's mark, one mark per row,
            // and is not worked out from the two printed numbers.
            const RandspannungsZeile& r = rows[i];
            Print_To_Stream(fp, " %s%8.2lf%8.2lf%8.2lf%8.2lf%8.2lf %s %.1lf\n", r.label, r.sigma[0],
                            r.sigma[1], r.sigma[2], r.sigma[3], r.sigma_max,
                            Br_Marke(f, (size_t)i).zeichen, f_ctm);
        });
    // The block closes without a verdict sentence; the comparison with f_ctm shows only in the
    // state row and in the sign of each line.
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

// ---- Permissible stresses ----------------------------------------------------------------------

namespace {

// A row's concrete utilisation as it governs: one beyond the load capacity (below -0.1) above
// every other.
double Zul_Rang(const SpannungsnachweisZeile2& r) { return r.eta_c < -0.1 ? HUGE_VAL : r.eta_c; }

// The governing row (first of the largest utilisation from -1, the first row beyond the load
// capacity where there is one).
int Zul_Massgebend(const SpannungsberechnungErgebnis* e)
{
    // Works on the rank, not on the raw utilisation. For 0.7, -1 and 0.9 the ranks are 0.7,
    // HUGE_VAL and 0.9, so row 1 governs. Starting from -1 lets a slightly negative utilisation
    // such as -0.05 still win if nothing larger exists. If no row exceeds the start value, row 0
    // is returned, so the record must not be empty.
    int g = 0;
    double max = -1.0;
    for (int i = 0; i < e->count; ++i) {
        const double eta = Zul_Rang(e->rows[i]);
        if (Br_Groesser(eta, max)) {
            max = eta;
            g = i;
        }
    }
    return g;
}

// Limit sentence, table, rows and verdicts; zustand writes the state row (r given).
void Zul_Spannungen(FILE* fp, int code, double t, int level, SpannungsberechnungErgebnis* e,
                    const RandspannungsErgebnis* r, bool zustand, BrVerdiktFolge* f)
{
    // Has to come before Zul_Massgebend, which reads the rows without checking the pointer.
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    // The governing row is worked out from the concrete utilisations here; the steel utilisation
    // has no part in it.
    const int g = Zul_Massgebend(e);
    e->rows[g].gelistet = 1;
    // The annex factors are only printed in the Eurocode sentences. The limits beside them come
    // ready from the record and are not multiplied out here.
    const NadEC2Parameter* nad = Get_NAD_EC2();
    const double l_c = e->sigma_c_zul, l_s = e->sigma_s_zul;
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 1 %d\n", zustand ? 1 : 0);
    // Chooses the sentence that states the limit. Several codes print it only for one value of
    // zustand: the FB codes when the state row is requested, the Eurocode construction stage when
    // it is not. The rare and quasi-permanent Eurocode codes print it in both cases.
    switch (code) {
    case NWCODE_FB_SPANNUNGEN_BAU:
        if (zustand)
            Print_To_Stream(fp, " Betondruckspannung im Bauzustand mit 0,6 x f╬\\ck╬r(t = %.1lf d)╬r = %.1lf MN/m╬/2╬r,  f╬\\ck╬r(t) = f╬\\cm╬r(t) - 8 MN/m╬/2╬r (EC2 3.1.2 (5))\n",
                        t, l_c);
        break;
    case NWCODE_EC_SPANNUNGEN_BAU:
        if (!zustand)
            Print_To_Stream(fp, " Betondruckspannung im Bauzustand in Zustand II mit %.2lf x f╬\\c╬r(t = %.1lf d)╬r = %.1lf MN/m╬/2╬r\n",
                            nad->K1_Spannung, t, l_c);
        break;
    case NWCODE_FB_SPANNUNGEN_SELTEN:
        if (zustand)
            Print_To_Stream(fp, " Betondruck- u. Betonstahlspannungen mit 0,6 x f╬\\ck╬r = %.1lf MN/m╬/2╬r,  ╬b0,8 x f╬\\yk╬r = %.1lf MN/m╬/2╬r\n",
                        l_c, l_s);
        break;
    case NWCODE_FB_SPANNUNGEN_QUASI:
        if (zustand)
            Print_To_Stream(fp, " Betondruckspg. (K+S wesentl.) mit 0,45 x f╬\\ck╬r = %.1lf MN/m╬/2╬r\n", l_c);
        break;
    case NWCODE_EC_SPANNUNGEN_SELTEN:
        Print_To_Stream(fp, " Betondruck- u. Betonstahlspannungen in Zustand II mit %.2lf x f╬\\ck╬r = %.1lf MN/m╬/2╬r,  ╬b%.2lf x f╬\\yk╬r = %.1lf MN/m╬/2╬r\n",
                        nad->K1_Spannung, l_c, nad->K3_Spannung, l_s);
        break;
    case NWCODE_EC_SPANNUNGEN_QUASI:
        Print_To_Stream(fp, " Betondruckspg. (K+S linear) in Zustand II mit %.2lf x f╬\\ck╬r = %.1lf MN/m╬/2╬r\n",
                        nad->K2_Spannung, l_c);
        break;
    default:
        break;
    }
    // The state row needs the edge-stress record, which is optional; the call for cracked sections
    // passes a null pointer.
    if (zustand && r) Print_Zustand_Row(fp, code, r->f_ctm, r->sigma_max, Br_Zustand_I(f), r->alter);
    // Reinforcement is checked for the rare combination only: with the Eurocode code in either
    // mode, with the FB code only when zustand is set. The flag decides both the table head and
    // whether a steel verdict is looked for, so the two stay in step.
    const bool stahl =
        code == NWCODE_EC_SPANNUNGEN_SELTEN || (zustand && code == NWCODE_FB_SPANNUNGEN_SELTEN);
    const char* s = BR_SIGMA;
    if (stahl) {
        Print_To_Stream(fp, " 1 1 -1 -1 4\n 8.0 39.5 55.5 76.5\n");
        Print_To_Stream(fp, "  ╬bTyp       %s╬\\c1 ╬r    %s╬\\c2 ╬r    %s╬\\c3 ╬r    %s╬\\c4 ╬r     %s╬\\c,min ╬r           ╬\\min╬r%s╬\\s╬r      Pos      ╬\\max╬r%s╬\\s╬r     Pos\n",
                        s, s, s, s, s, s, s);
        Print_To_Stream(fp, "           MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r      MN/m╬/2╬r            MN/m╬/2╬r       -       MN/m╬/2╬r      -   \n");
    } else {
        // Without steel columns the common five-column head is enough; its last column is the
        // minimum, except for the edge-stress code without the state row.
        Eck_Kopf(fp, !zustand && code == NWCODE_FB_RANDSPANNUNGEN ? "max" : "min");
    }
    const SpannungsnachweisZeile2* rows = e->rows;
    // Each row owns three marks, so row 2 starts at mark 6. Ranking by Zul_Rang keeps the order
    // consistent with the governing row found above.
    Br_Zeilen_Nach_Level(
        fp, level, e->count, g, [&](int i) { return rows[i].source_row; },
        [&](int i) { return Zul_Rang(rows[i]); },
        [&](int i) { Print_Eckspannungen_Grenzwert_Row(fp, code, &rows[i], l_c, l_s, f, 3 * (size_t)i); });
    Print_Nachweis_Urteil_Kopf(fp);
    // This verdict is looked for first. If it is present the load capacity is exceeded, and the
    // one sentence replaces both the concrete and the steel verdict.
    if (Br_Naechster_Verdikt_Falls(f, "zulässige Spannungen")) {
        Print_To_Stream(fp, "  ╬bTraglast überschritten, Nachweis der zulässigen Spannungen nicht erfüllt! ╬r\n");
    } else {
        // Compression is negative while the limit is stored as a positive amount, so the line
        // prints -l_c. With a limit of 18.0 a stress of -15.20 is listed as greater than or equal
        // to -18.0 and passes.
        const BrVerdikt& c = Br_Naechster_Verdikt(f, "zulässige Betondruckspannungen");
        const double v_c = c.wert;
        if (c.erfuellt)
            Print_To_Stream(fp, "  ╬b%s╬\\c,min╬r╬b  = %.2lf MN/m╬/2╬r╬b %s f╬\\c╬r╬b  = %.1lf MN/m╬/2╬r╬b  %s  ╬u Nachweis der zulässigen Betondruckspannungen erfüllt ╬r\n",
                            s, v_c, BR_GROESSER_GLEICH, -l_c, BR_FOLGERUNG);
        else
            Print_To_Stream(fp, "  ╬b%s╬\\c,min╬r╬b  = %.2lf MN/m╬/2╬r╬b %s f╬\\c╬r╬b  = %.1lf MN/m╬/2╬r╬b  %s  ╬u Nachweis der zulässigen Betondruckspannungen nicht erfüllt! ╬r\n",
                            s, v_c, "<", -l_c, BR_FOLGERUNG);
        if (stahl) {
            // A reinforcement check no row entered has no verdict.
            const BrVerdikt* u = Br_Naechster_Verdikt_Falls(f, "zulässige Betonstahlspannungen");
            // The value is read only if a verdict exists; the 0.0 is a placeholder, because the
            // branch without a verdict prints its own text and no number.
            const double v_s = u ? u->wert : 0.0;
            if (!u)
                Print_Urteil_Ohne_Werte(fp, "|" BR_SIGMA "╬\\s,max╬r╬b|", "Nachweis der zulässigen Betonstahlspannungen");
            else if (u->erfuellt)
                Print_To_Stream(fp, " |╬b%s╬\\s,max╬r╬b| = %.2lf MN/m╬/2╬r╬b %s f╬\\yk╬r╬b = %.1lf MN/m╬/2╬r╬b  %s  ╬u Nachweis der zulässigen Betonstahlspannungen erfüllt ╬r\n",
                                s, v_s, BR_KLEINER_GLEICH, l_s, BR_FOLGERUNG);
            else
                Print_To_Stream(fp, " |╬b%s╬\\s,max╬r╬b| = %.2lf MN/m╬/2╬r╬b %s f╬\\yk╬r╬b = %.1lf MN/m╬/2╬r╬b  %s  ╬u Nachweis der zulässigen Betonstahlspannungen nicht erfüllt! ╬r\n",
                                s, v_s, ">", l_s, BR_FOLGERUNG);
        }
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

}  // namespace

// Variant with the state row: r supplies the strength, the largest edge stress and the age for it.
// If r is null the row is left out.
void Print_Nachweis_Zul_Spannungen(FILE* fp, int code, double t, int level,
                                   SpannungsberechnungErgebnis* e, const RandspannungsErgebnis* r,
                                   const ElementQuerschnitt*, const Spanngliedzusammenfassung*, BrVerdiktFolge* f)
{
    Zul_Spannungen(fp, code, t, level, e, r, true, f);
}

// Variant for the cracked section: no edge-stress record and no state row, which also changes the
// limit sentences and the steel columns chosen in Zul_Spannungen.
void Print_Nachweis_Zul_Spannungen_ZustandII(FILE* fp, int code, double t, int level,
                                             SpannungsberechnungErgebnis* e,
                                             const ElementQuerschnitt*,
                                             const Spanngliedzusammenfassung*, BrVerdiktFolge* f)
{
    Zul_Spannungen(fp, code, t, level, e, nullptr, false, f);
}

// ---- Tendon stresses ---------------------------------------------------------------------------

namespace {

// Guards the arrays that are indexed by layer; the layer number counts from 0.
bool Lage_Gueltig(int lage) { return lage >= 0 && lage < BR_SPANNLAGEN_MAX; }

// A row the calculation marks beyond the load capacity (its tendon utilisation -1; a tendon in
// compression has a small negative one and is listed with its stresses).
bool Spannstahl_Traglast(const SpannungsnachweisZeile2& r) { return r.eta_p < -0.5; }

// One layer line of a row, or the load-capacity line; an invalid layer prints zeros.
void Spannstahl_Zeile(FILE* fp, const SpannungsberechnungErgebnis* e,
                      const SpannungsnachweisZeile2& r, int zeile, int lage, const BrVerdiktFolge* f)
{
    // Such a row has no stresses worth printing, so only its label and the message appear.
    if (Spannstahl_Traglast(r)) {
        Print_To_Stream(fp, " %s   Traglast überschritten!\n", r.label);
        return;
    }
    const bool ok = Lage_Gueltig(lage);
    const double p0 = ok ? e->sigma_p0[lage] : 0.0;
    const double p = ok ? r.sigma_p[lage] : 0.0;
    const double zul = ok ? e->sigma_p_zul[lage] : 0.0;
    // Layers print from 1 while the arrays count from 0. The third figure is the change from the
    // initial stress: with p0 = 1000.0 and p = 1080.0 it prints 80.0. zeile must be the row's
    // index in the record, since the mark is found from row and layer.
    Print_To_Stream(fp, " %s%5d %8.1lf%8.1lf%8.1f %s %.1lf\n", r.label, lage + 1, p0, p - p0, p,
                    Br_Marke(f, Spannstahl_Marke(zeile, lage)).zeichen, zul);
}

// Shared body of both tendon listings. It picks the governing row itself, prints lines according
// to the level and then takes a single verdict from the sequence for all rows and layers.
void Spannstahlspannungen(FILE* fp, int level, SpannungsberechnungErgebnis* e,
                          const RandspannungsErgebnis* r, const Spanngliedzusammenfassung* sp,
                          bool zustand, BrVerdiktFolge* f)
{
    if (!e || e->count < 1 || !e->rows) {
        Print_Nachweis_Fehler(fp);
        return;
    }
    // Once a row beyond the load capacity is found, the normal rows stop competing. For
    // utilisations 0.8, -1 and 0.95, g goes from 0 to 1 and stays there although the last row has
    // the larger value.
    int g = 0;
    double max = -1.0;
    bool traglast = false;  // the listing's governing row: the first beyond the load capacity
    for (int i = 0; i < e->count; ++i) {
        // The first row beyond the load capacity governs.
        if (Spannstahl_Traglast(e->rows[i])) {
            if (!traglast) g = i;
            traglast = true;
        } else if (!traglast && Br_Groesser(e->rows[i].eta_p, max)) {
            max = e->rows[i].eta_p;
            g = i;
        }
    }
    SpannungsnachweisZeile2* rows = e->rows;
    rows[g].gelistet = 1;
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, zustand ? " 0 1 1\n" : " 0 1 0\n");
    Print_To_Stream(fp, " Nachweis der zulässigen Spannstahlspannungen\n");
    // Both conditions are needed, because r may be null even when the caller asks for the state
    // row.
    if (zustand && r) Print_Zustand_Row(fp, NWCODE_FB_SPANNSTAHL, r->f_ctm, r->sigma_max, Br_Zustand_I(f));
    const char* s = BR_SIGMA;
    Print_To_Stream(fp, " 1 1 -1 -1 3\n 8.0 14.0 30.0\n");
    Print_To_Stream(fp, "  ╬bTyp     Lage    %s╬\\po╬r╬b     %s%s╬\\p╬r╬b        %s╬\\p╬r╬b\n", s,
                    BR_DELTA, s, s);
    Print_To_Stream(fp, " ╬r           -    MN/m╬/2╬r   MN/m╬/2╬r╬r      MN/m╬/2╬r\n");
    // Without a summary the layer count is 0 and levels 1 and 2 print no rows; level 3 still
    // prints the governing one.
    const int lagen = sp ? sp->anzahl : 0;
    // Carries the last printed group from one Br_Gruppen_Kopf call to the next, so one variable
    // has to serve the whole listing.
    const void* last = nullptr;
    // Level 3 prints only the governing row, level 2 one line per row with the layer stored in
    // lage_p_max, level 1 a line for each layer. Other levels print the table head without rows.
    // The loop is written out here because level 1 needs several lines for one row.
    if (level == 3) {
        Br_Gruppen_Kopf(fp, rows[g].source_row, &last);
        Spannstahl_Zeile(fp, e, rows[g], g, rows[g].lage_p_max, f);
    } else if ((level == 1 || level == 2) && lagen > 0) {
        for (int i = 0; i < e->count; ++i) {
            // Rows whose source holds no result are passed over at levels 1 and 2.
            if (!Br_Hat_Ergebnis(rows[i].source_row)) continue;
            if (level == 2) {
                Br_Gruppen_Kopf(fp, rows[i].source_row, &last);
                Spannstahl_Zeile(fp, e, rows[i], i, rows[i].lage_p_max, f);
                continue;
            }
            // Bounded by the summary's layer count and also by BR_SPANNLAGEN_MAX, the limit
            // Lage_Gueltig applies to the layer arrays.
            for (int k = 0; k < lagen && k < BR_SPANNLAGEN_MAX; ++k) {
                Br_Gruppen_Kopf(fp, rows[i].source_row, &last);
                Spannstahl_Zeile(fp, e, rows[i], i, k, f);
            }
        }
    }
    Print_Nachweis_Urteil_Kopf(fp);
    // A row beyond the load capacity fails the proof, whatever the others give.
    const BrVerdikt& u = Br_Naechster_Verdikt(f, "zulässige Spannstahlspannungen");
    // No ratio exists in this case, so no stress or limit is printed. The early return has to
    // write the closing marker itself.
    if (u.ohne_quote) {
        Print_To_Stream(fp, "  ╬bTraglast überschritten, Nachweis der zulässigen Spannstahlspannungen nicht erfüllt! ╬r\n");
        Print_To_Stream(fp, "#END_OF_TEXT\n");
        return;
    }
    // Stress, sign and limit all come from the verdict. The permissible stress is stored per
    // layer, so the limit shown has to be the one belonging to the verdict's own value.
    if (u.erfuellt)
        Print_To_Stream(fp, " ╬b%s╬\\p,max╬r╬b = %.2lf MN/m╬/2╬r╬b %s f╬\\pk╬r╬b = %.1lf MN/m╬/2╬r╬b  %s  ╬u Nachweis der zulässigen Spannstahlspannungen erfüllt ╬r\n",
                        s, u.wert, Br_Zeichen(u), u.grenze, BR_FOLGERUNG);
    else
        Print_To_Stream(fp, " ╬b%s╬\\p,max╬r╬b = %.2lf MN/m╬/2╬r╬b %s f╬\\pk╬r╬b = %.1lf MN/m╬/2╬r╬b  %s  ╬u Nachweis der zulässigen Spannstahlspannungen nicht erfüllt!╬r\n",
                        s, u.wert, Br_Zeichen(u), u.grenze, BR_FOLGERUNG);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
}

}  // namespace

// Listing with the state row, for which r supplies the strength and the largest edge stress.
void Print_Nachweis_Spannstahlspannungen(FILE* fp, int level, SpannungsberechnungErgebnis* e,
                                         const RandspannungsErgebnis* r,
                                         const Spanngliedzusammenfassung* sp, BrVerdiktFolge* f)
{
    Spannstahlspannungen(fp, level, e, r, sp, true, f);
}

// The same listing without the state row and therefore without an edge-stress record.
void Print_Nachweis_Spannstahlspannungen_Alt(FILE* fp, int level, SpannungsberechnungErgebnis* e,
                                             const Spanngliedzusammenfassung* sp, BrVerdiktFolge* f)
{
    Spannstahlspannungen(fp, level, e, nullptr, sp, false, f);
}
