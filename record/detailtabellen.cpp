// Result tables of the member's detail point: the column layout an element's detail record asks
// for, the combination table with its provenance labels, and the per-element tables of the load
// combinations and extremizations. Nothing is written during the creep run.
#include "record/detailtabellen.h"

#include <cstring>

#include "dozuriro/extraction/appextr_lookup.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/appextr_tables.h"
#include "record/laufzustand.h"
#include "dozuriro/extraction/dz_detail.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"
#include "dozuriro/extraction/nwgncalc.h"

// Two separate caches, so that a caller asking for the columns of one point through
// Get_Nachweis_Column_Layout does not disturb the layout the rows in this file are written with.
// Point -1 means that nothing has been built yet.
DetailTabellenLayout ModulTabellenLayout = {-1, 0, 0, 0, 9, 9, 0, 0, Write_Kombination_Kopf,
                                            Write_Kombination_Zeile};
DetailTabellenLayout ElementTabellenLayout = {-1, 0, 0, 0, 9, 9, 0, 0, Write_Kombination_Kopf,
                                              Write_Kombination_Zeile};

// Read by Build_Tabellen_Layout, words 6 to 10 mean: table on, no displacements, forces,
// provenance labels, mode 1.
const Detailpunkt DetailVorgabeSchnitt = {
    {-1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, nullptr};
// Here words 6 to 10 ask for displacements and forces without provenance labels, again in mode 1.
const Detailpunkt DetailVorgabeKnoten = {
    {-1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr};

namespace {

// The visible width must match the number formats in Write_Werte: six columns of 8 make 48 for
// displacements, six of 9 make 54 for forces. The same widths are built into the tab stops and the
// layout columns.
const char* const TitelVerschiebungen =
    "    u\xCE\\l\xCE" "r      u\xCE\\m\xCE" "r      u\xCE\\n\xCE" "r      v\xCE\\l\xCE"
    "r      v\xCE\\m\xCE" "r      v\xCE\\n\xCE" "r  ";
const char* const TitelKraefte =
    "     N        Q\xCE\\\xC1\xCE" "r       Q\xCE\\\xD3\xCE" "r       T        M\xCE\\\xC1\xCE"
    "r       M\xCE\\\xD3\xCE" "r  ";
const char* const EinheitenVerschiebungen = "    mm      mm      mm      \x89       \x89       \x89   ";
const char* const EinheitenKraefte = "     kN       kN       kN       kNm      kNm      kNm ";
// The literal is split before the b because b is a hex digit and would otherwise be read as part
// of the escape. The headings written after this prefix end with the same control byte and an r.
const char* const Trennlinie = " \xCE{\xCE" "R0xf00} \xCE" "b";

// The last heading written into the element tables: its object and point.
const void* LetztesObjekt = nullptr;
int LetzterPunkt = -1;

void Vergiss_Ueberschrift() {
    LetztesObjekt = nullptr;
    LetzterPunkt = -1;
}

// Criteria 0 to 5 belong to the displacement columns and 6 to 11 to the force columns. Anything
// else, including the -1 of a plain state, counts as not shown.
bool Ist_Gezeigt(const DetailTabellenLayout* layout, int c) {
    if (c >= 0 && c <= 5) return (layout->flags & TABELLE_VERSCHIEBUNGEN) != 0;
    if (c >= 6 && c <= 11) return (layout->flags & TABELLE_KRAEFTE) != 0;
    return false;
}

// Layout line and stops of a table head: all but the last stop are written; width class 2 when
// the last stop reaches `breit`.
void Write_Tabstops(FILE* fp, const double* stops, int n, double breit) {
    crt_fprintf(fp, "1 1 -1 -1 %d 0 0 0 0 0 0 0 %d\n", n - 1, stops[n - 1] >= breit ? 2 : 1);
    for (int i = 0; i < n - 1; ++i) crt_fprintf(fp, " %.2f", stops[i]);
}

// The values of a row under the listing's column rule: a value that fills its width stays apart
// from the one before it.
void Write_Werte(FILE* fp, int flags, const double* v) {
    if (flags & TABELLE_VERSCHIEBUNGEN)
        crt_fprintf_columns(fp, "%8.2f%8.2f%8.2f%8.2f%8.2f%8.2f", v[0], v[1], v[2], v[3], v[4], v[5]);
    if (flags & TABELLE_KRAEFTE)
        crt_fprintf_columns(fp, "%9.1f%9.2f%9.2f%9.2f%9.2f%9.2f", v[6], v[7], v[8], v[9], v[10], v[11]);
}

int Detail_Nummer(int point) { return point < 0 ? -1 : Get_Schnitt_DetailNr(point); }

// Common gate of the element tables: the layout of the point when a row may be written, else
// null. The detail block of the point is open afterwards.
const DetailTabellenLayout* Element_Layout(int point, const Nachweis* proof) {
    if (ErsterDurchgang || !NachweisListing) return nullptr;
    const int nr = Detail_Nummer(point);
    if (nr < 0) return nullptr;
    const DetailTabellenLayout* layout = Build_Tabellen_Layout(&ModulTabellenLayout, point);
    if (!layout->flags) return nullptr;
    // Mode 1 writes the rows of every proof, mode 2 only those of proofs with at most one object,
    // and any other mode writes none.
    if (layout->modus == 2) {
        // Proofs with several objects show their combinations in the extremization block only.
        if (Count_Nachweis_Objects(proof, 7) > 1) return nullptr;
    } else if (layout->modus != 1) {
        return nullptr;
    }
    // Opened last, so that a row refused by one of the tests above leaves no block behind.
    if (!Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT)) return nullptr;
    return layout;
}

// Uses ModulTabellenLayout as it stands and does not know the point, so the caller must have built
// the layout for the right point. With filtered set, a hidden criterion suppresses its heading
// too; without it the heading is written before the layout is tested. The result is 1 only when a
// row was written.
int Write_Zeile_Mit_Kopf(int c, int maximum, const double* values, const char* heading,
                         ExtrInfoCell* cell, bool filtered) {
    if (ErsterDurchgang || !NachweisListing) return 0;
    const DetailTabellenLayout* layout = &ModulTabellenLayout;
    if (filtered && !Ist_Gezeigt(layout, c)) return 0;
    if (heading && *heading) crt_fprintf(NachweisListing, "%s%s\xCE" "r\n", Trennlinie, heading);
    if (!layout->flags) return 0;
    return Write_Kombination_Zeile(NachweisListing, layout, c, maximum, values, cell);
}

}  // namespace

// ---- Layouts ---------------------------------------------------------------------------------

DetailTabellenLayout* Build_Tabellen_Layout(DetailTabellenLayout* layout, int point) {
    // A layout already built for the same point is reused. Changes to the detail record take
    // effect only after punkt is set back to -1, as Begin_Detailpunkt_Ergebnisse does. Negative
    // points are rebuilt each time. The result is the caller's own object, whose contents change
    // with the next point.
    if (!layout || (layout->punkt == point && point >= 0)) return layout;
    const Detailpunkt* d = Get_Schnitt_Detailpunkt(point);
    layout->punkt = point;
    layout->flags = 0;
    layout->flagWort = 0;
    layout->startSpalte = 9;
    layout->endSpalte = 9;
    layout->labelBreite = 0;
    layout->folgeLabelBreite = 0;
    layout->kopf = Write_Kombination_Kopf;
    layout->zeile = Write_Kombination_Zeile;
    // Set before the early return, so the mode is known even for a point whose table is switched
    // off.
    layout->modus = d ? d->worte[10] : 0;
    if (!d || !d->worte[6]) return layout;
    if (d->worte[7]) {
        layout->flags |= TABELLE_VERSCHIEBUNGEN;
        layout->endSpalte = 57;
    }
    if (d->worte[8]) {
        layout->flags |= TABELLE_KRAEFTE;
        // Added to what is there: 57 + 54 = 111 after displacements, 9 + 54 = 63 without them.
        layout->endSpalte += 54;
    }
    if (d->worte[9]) {
        layout->flags |= TABELLE_HERKUNFT;
        // The label column always ends at 130, whatever stands before it, so the label takes the
        // room left over: 119 - 48 - 54 = 17 with both value groups, 65 with forces alone and 71
        // with displacements alone. Continuation lines have the full 117.
        layout->endSpalte = 130;
        layout->folgeLabelBreite = 117;
        layout->labelBreite = 119 - (d->worte[7] ? 48 : 0) - (d->worte[8] ? 54 : 0);
    }
    if (d->worte[17]) layout->flagWort = TABELLE_ZUSATZ;
    return layout;
}

DetailTabellenLayout* Get_Nachweis_Column_Layout(int point) {
    return Build_Tabellen_Layout(&ElementTabellenLayout, point);
}

// ---- Load-case table -----------------------------------------------------------------------------

int Write_Lastfallergebnis_Kopf(FILE* fp, void* user) {
    const DetailTabellenLayout* layout = static_cast<const DetailTabellenLayout*>(user);
    if (!fp || !layout) return 0;
    // An empty layout is reported as success with nothing written; 0 is kept for missing
    // arguments.
    if (!layout->flags) return 1;
    double stops[4];
    int n = 0;
    stops[n++] = 5.5;
    if (layout->flags & TABELLE_VERSCHIEBUNGEN) stops[n] = stops[n - 1] + 48, ++n;
    if (layout->flags & TABELLE_KRAEFTE) stops[n] = stops[n - 1] + 54, ++n;
    if (layout->flags & TABELLE_HERKUNFT) stops[n] = stops[n - 1] + 20, ++n;
    // The half-column shifts come after the sums so that they do not carry over into later stops.
    // With all three groups the stops are 5.5, 53.5, 107.5 and 127.5, which become 5.0, 53.5,
    // 108.0 and 127.5; the last one exceeds 107 and gives width class 2.
    stops[0] -= 0.5;
    if (layout->flags & TABELLE_HERKUNFT) stops[n - 2] += 0.5;
    crt_fprintf(fp, "\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n");
    Write_Tabstops(fp, stops, n, 107.0);
    crt_fprintf(fp, "\n   Nr ");
    if (layout->flags & TABELLE_VERSCHIEBUNGEN) crt_fprintf(fp, "%s", TitelVerschiebungen);
    if (layout->flags & TABELLE_KRAEFTE) crt_fprintf(fp, "%s", TitelKraefte);
    if (layout->flags & TABELLE_HERKUNFT) crt_fprintf(fp, "  Bezeichnung");
    crt_fprintf(fp, "\n      ");
    if (layout->flags & TABELLE_VERSCHIEBUNGEN) crt_fprintf(fp, "%s", EinheitenVerschiebungen);
    if (layout->flags & TABELLE_KRAEFTE) crt_fprintf(fp, "%s", EinheitenKraefte);
    crt_fprintf(fp, "\n");
    return 1;
}

int Write_Lastfallergebnis_Zeile(FILE* fp, void* user, int32_t number, const char* name,
                                 double* values) {
    const DetailTabellenLayout* layout = static_cast<const DetailTabellenLayout*>(user);
    if (!fp || !layout || !values) return 0;
    if (!layout->flags) return 1;
    crt_fprintf(fp, " %4d ", number);
    Write_Werte(fp, layout->flags, values);
    // The name appears only under its own heading, which the provenance flag also controls; an
    // empty name leaves the column blank.
    if ((layout->flags & TABELLE_HERKUNFT) && name && *name) crt_fprintf_columns(fp, "  %s", name);
    crt_fprintf(fp, "\n");
    return 1;
}

// ---- Combination table ---------------------------------------------------------------------------

int Write_Kombination_Kopf(FILE* fp, void*, const DetailTabellenLayout* layout) {
    if (ErsterDurchgang || !fp || !layout || !layout->flags) return 0;
    double stops[4];
    int n = 0;
    stops[n++] = layout->startSpalte - 0.5;
    if (layout->flags & TABELLE_VERSCHIEBUNGEN) stops[n] = stops[n - 1] + 48, ++n;
    if (layout->flags & TABELLE_KRAEFTE) stops[n] = stops[n - 1] + 54, ++n;
    if (layout->flags & TABELLE_HERKUNFT) {
        // The last stop is the fixed end column and not a sum. After the increment n - 2 is the
        // stop in front of the label column. With everything shown the stops are 8.0, 56.5, 111.0
        // and 130.
        stops[n++] = layout->endSpalte;
        stops[n - 2] += 0.5;
    }
    stops[0] -= 0.5;
    crt_fprintf(fp, "\n#SHOWTABLE\n0 1 0\n \xCE" "b\xCE" "_Ergebnisse der Lastkombinationen"
                    "\xCE" "r\n");
    Write_Tabstops(fp, stops, n, 106.0);
    crt_fprintf(fp, "\n   \xCE" "bTyp\xCE" "r   ");
    if (layout->flags & TABELLE_VERSCHIEBUNGEN) crt_fprintf(fp, "%s", TitelVerschiebungen);
    if (layout->flags & TABELLE_KRAEFTE) crt_fprintf(fp, "%s", TitelKraefte);
    if (layout->flags & TABELLE_HERKUNFT) crt_fprintf(fp, "  Faktorisierung");
    crt_fprintf(fp, "\n         ");
    if (layout->flags & TABELLE_VERSCHIEBUNGEN) crt_fprintf(fp, "%s", EinheitenVerschiebungen);
    if (layout->flags & TABELLE_KRAEFTE) crt_fprintf(fp, "%s", EinheitenKraefte);
    crt_fprintf(fp, "\n");
    return 1;
}

int Write_Kombination_Zeile(FILE* fp, const DetailTabellenLayout* layout, int c, int maximum,
                            const double* values, ExtrInfoCell* cell) {
    if (ErsterDurchgang || !fp || !layout || !layout->flags || !values) return 0;
    // Criteria 0 to 15 are extreme rows. Those in hidden columns, and 12 to 15, which have no
    // column, write nothing and return 0.
    if (c >= 0 && c < 16) {
        int x = 0;
        int w = 0;
        if (c <= 5 && (layout->flags & TABELLE_VERSCHIEBUNGEN)) {
            x = 8 + 8 * c;
            w = 8;
        } else if (c >= 6 && c <= 11 && (layout->flags & TABELLE_KRAEFTE)) {
            // The force columns start at 56 behind the displacements and at 8 without them.
            // Criterion 7 with both groups gives x = 56 + 9 = 65 and w = 9, so the marker spans
            // 65.7 to 74.3, the column of the extreme value itself.
            x = ((layout->flags & TABELLE_VERSCHIEBUNGEN) ? 56 : 8) + 9 * (c - 6);
            w = 9;
        } else {
            return 0;
        }
        char marke[64];
        crt_snprintf(marke, sizeof marke, "\xCE{U%.1f %.1f}", x + 0.7, x + w + 0.3);
        // Criteria 6 and 9 are N and T, whose names in TitelKraefte carry no control codes, while
        // the other names there hold four such bytes. The field widths of 2 and 6 follow the same
        // split, so the values after the label stay in line. A missing text is printed as blanks.
        const char* label = Get_Kriterium_Text(c, maximum, nullptr);
        crt_fprintf(fp, "  %s%3s %*s ", marke, maximum ? "max" : "min",
                    (c == 6 || c == 9) ? -2 : -6, label ? label : "");
    } else {
        // A plain state (no criterion): negative indexes as well as 16 and above.
        crt_fprintf(fp, "   ----  ");
    }
    Write_Werte(fp, layout->flags, values);
    if ((layout->flags & TABELLE_HERKUNFT) && cell)
        Print_ExtrInfo_Label(fp, cell, 0, "  ", layout->labelBreite,
                             " \xCE{\xCE" "R0 8.5}         ...", layout->folgeLabelBreite, '.',
                             nullptr);
    crt_fprintf(fp, "\n");
    return 1;
}

int Write_Extrem_Zeile(int c, int maximum, const double* values, const char* heading,
                       ExtrInfoCell* cell) {
    return Write_Zeile_Mit_Kopf(c, maximum, values, heading, cell, false);
}

int Write_Extrem_Zeile_Gefiltert(int c, int maximum, const double* values, const char* heading,
                                 ExtrInfoCell* cell) {
    return Write_Zeile_Mit_Kopf(c, maximum, values, heading, cell, true);
}

// ---- Hook-table slots ------------------------------------------------------------------------

int Begin_Detailpunkt_Ergebnisse(int point, NachweisDaten* nd, Nachweis*, void*, int) {
    // Forces a rebuild even when the same point comes again, and a negative point leaves the
    // layout empty so that no rows follow from it.
    ModulTabellenLayout.punkt = -1;
    ModulTabellenLayout.flags = 0;
    Vergiss_Ueberschrift();
    if (point < 0) return 1;
    const DetailTabellenLayout* layout = Build_Tabellen_Layout(&ModulTabellenLayout, point);
    // The first-pass flag is not tested here because Write_Kombination_Kopf checks it itself.
    if (layout->flags && NachweisListing) Write_Kombination_Kopf(NachweisListing, nd, layout);
    return 1;
}

int Write_Detailpunkt_Extremierung(int point, const ErgebnisMatrix* values, Nachweis* proof,
                                   ExtrInfoGrid* provenance) {
    if (ErsterDurchgang || !NachweisListing || !values || !values->werte) return 1;
    const DetailTabellenLayout* layout = Build_Tabellen_Layout(&ModulTabellenLayout, point);
    // One object has nothing to be compared with, so the block needs at least two. This is the
    // block that stands in for the element rows which Element_Layout refuses in mode 2.
    if (!layout->flags || Count_Nachweis_Objects(proof, 7) < 2) return 1;
    const int nr = Detail_Nummer(point);
    if (nr < 0 || !Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT)) return 1;
    const double* minimum = Get_Ergebnis_MinZeile(values, point);
    const double* maximum = Get_Ergebnis_MaxZeile(values, point);
    if (!minimum || !maximum) return 1;
    crt_fprintf(NachweisListing, "%sExtremierung der Lastkombinationen\xCE" "r\n", Trennlinie);
    const int n = values->spalten;
    for (int c = 0; c < n; ++c) {
        if (!Ist_Gezeigt(layout, c)) continue;
        // Each criterion has a whole row of n accompanying values: with 12 columns, criterion 7
        // starts at offset 84. The minimum is written before the maximum.
        Write_Extrem_Zeile(c, 0, minimum + c * n, nullptr,
                           Get_ExtrInfo_Cell(provenance, point, c, EXTRINFO_MIN));
        Write_Extrem_Zeile(c, 1, maximum + c * n, nullptr,
                           Get_ExtrInfo_Cell(provenance, point, c, EXTRINFO_MAX));
    }
    return 1;
}

// ---- Standard group hooks and element tables -------------------------------------------------------

int Write_Element_Extremierung_Hook(NachweisDaten*, int32_t row, int32_t j, int32_t plane,
                                    const double* state, double*, void* object,
                                    ExtrInfoCell* cell) {
    // plane selects the side: 0 is the minimum and anything else the maximum. Without an object
    // there is nothing to write.
    if (object)
        Write_Element_Extremierung(row, j, plane != 0, state, cell,
                                   static_cast<Extremierung*>(object));
    return 0;
}

int32_t Write_Element_Lastkollektiv_Hook(NachweisDaten*, int32_t row, const double* state,
                                         double*, Lastkollektiv* collective, ExtrInfoCell* cell) {
    if (collective) {
        // Progress is reported before the gates in the writer, so it moves on even when the row is
        // not printed.
        Set_Fortschritt_Punkt(row);
        Write_Element_Lastkollektiv(row, state, collective, cell);
    }
    return 0;
}

void Write_Element_Lastkollektiv(int point, const double* values, Lastkollektiv* collective,
                                 ExtrInfoCell* cell) {
    if (!collective || !values) return;
    const DetailTabellenLayout* layout = Element_Layout(point, collective->owner);
    if (!layout) return;
    // The heading is written once for a run of rows with the same object and point. A change of
    // either one, or a call of Begin_Detailpunkt_Ergebnisse, brings it back.
    if (LetztesObjekt != collective || LetzterPunkt != point) {
        crt_fprintf(NachweisListing, "%s%s", Trennlinie, Lastkollektiv_Titel(collective).c_str());
        crt_fprintf(NachweisListing, "\xCE" "r\n");
        LetztesObjekt = collective;
        LetzterPunkt = point;
    }
    // Criterion -1 selects the plain row without a max or min label.
    Write_Kombination_Zeile(NachweisListing, layout, -1, 0, values, cell);
}

void Write_Element_Extremierung(int point, int criterion, int maximum, const double* values,
                                ExtrInfoCell* cell, Extremierung* extremization) {
    if (!extremization || !values) return;
    if (ErsterDurchgang || !NachweisListing || Detail_Nummer(point) < 0) return;
    // Tested before Element_Layout, which opens the detail block: a hidden criterion must neither
    // open a block nor use up the heading.
    if (!Ist_Gezeigt(Build_Tabellen_Layout(&ModulTabellenLayout, point), criterion)) return;
    // Only the permission matters here. The row writer reads ModulTabellenLayout directly, which
    // now holds the layout of this point.
    if (!Element_Layout(point, extremization->owner)) return;
    if (LetztesObjekt == extremization && LetzterPunkt == point) {
        Write_Extrem_Zeile_Gefiltert(criterion, maximum, values, nullptr, cell);
        return;
    }
    char heading[300];
    // An extremization without a name is headed by its number alone.
    if (extremization->header.name && *extremization->header.name)
        crt_snprintf(heading, sizeof heading, "Extremierung %d: %s",
                     extremization->header.number, extremization->header.name);
    else
        crt_snprintf(heading, sizeof heading, "Extremierung %d", extremization->header.number);
    // The criterion is already known to be shown, so the filter lets the heading through, and it
    // is right to remember it afterwards.
    Write_Extrem_Zeile_Gefiltert(criterion, maximum, values, heading, cell);
    LetztesObjekt = extremization;
    LetzterPunkt = point;
}

void Write_Element_Kombination_Results(int point, const AbschnittsListe* list) {
    if (ErsterDurchgang || !NachweisListing || !list || list->anzahl <= 0 || !list->eintraege)
        return;
    const int nr = Detail_Nummer(point);
    if (nr < 0) return;
    if (!Build_Tabellen_Layout(&ModulTabellenLayout, point)->flags) return;
    // Opened once for the point before the loop; the two writers below still apply their own mode
    // test to each entry.
    if (!Begin_NWDP_Block(nr, 0, DETAIL_KIND_SCHNITT)) return;
    for (int i = 0; i < list->anzahl; ++i) {
        const Abschnitt& a = list->eintraege[i];
        // Entries without a state, with an inactive one or without an object are passed over, and
        // the others keep the order of the list.
        if (!a.zustand || !a.zustand->aktiv || !a.objekt) continue;
        // objekt is an untyped pointer and leitgroesse tells its type: -1 means a Lastkollektiv,
        // anything else an Extremierung. Whoever fills the list must keep the two in step, or the
        // cast reads the wrong type.
        if (a.leitgroesse == -1)
            Write_Element_Lastkollektiv(point, a.werte, static_cast<Lastkollektiv*>(a.objekt),
                                        a.herkunft);
        else
            Write_Element_Extremierung(point, a.leitgroesse, a.maximum, a.werte, a.herkunft,
                                       static_cast<Extremierung*>(a.objekt));
    }
}
