// Corner-stress tables of load cases and load combinations.
#include "bridge/listing/br_eckspannungen.h"

#include "dozuriro/extraction/appextr_tables.h"
#include "dozuriro/model/extrinfo.h"
#include "dozuriro/model/loadnchw.h"
#include "bridge/proofs/qeltnchw.h"
#include "material/bemessung.h"
#include "platform/msvcrt/msvcrt.h"
#include "record/detailtabellen.h"
#include "record/laufzustand.h"
#include "itools/tool_strings.h"

namespace {

// Slots 12 to 15 hold the four corner stresses; the same numbers are the leitgroesse codes of the
// entries led by a corner stress, so code minus kEcke gives the corner index 0 to 3.
const int kEcke = 12;  // first corner stress in a result vector

// Writes the column control line and the n stops, and leaves the stops line open: whatever a
// caller prints next has to start with a line break, as both table heads here do.
void Spalten(FILE* fp, const double* stops, int n, int w)
{
    Print_To_Stream(fp, "\n1 1 -1 -1 %d 0 0 0 0 0 0 0 %d\n", n, w);
    for (int i = 0; i < n; ++i) Print_To_Stream(fp, " %.2f", stops[i]);
}

// The four corner stresses, or in their columns that the section gives none.
void Eckwerte(FILE* fp, const double* v, bool ermittelbar)
{
    // The text is padded to 32 characters, the width of four values of 8, so a name or
    // factorisation printed behind it keeps its column.
    if (!ermittelbar) Print_To_Stream(fp, "%-32s", "   nicht ermittelbar");
    else Print_To_Stream(fp, "%8.2f%8.2f%8.2f%8.2f", v[kEcke], v[kEcke + 1], v[kEcke + 2], v[kEcke + 3]);
}

// The type behind objekt follows from leitgroesse: -1 means a Lastkollektiv, any other code an
// Extremierung. An entry that breaks this pairing would be read through the wrong type.
const JUVParamHeader* Gruppe(const Abschnitt* e)
{
    if (!e->objekt) return nullptr;
    if (e->leitgroesse == -1) return &static_cast<const Lastkollektiv*>(e->objekt)->header;
    return &static_cast<const Extremierung*>(e->objekt)->header;
}

// The group by the number the engineer sees (the one the result tables of the proof name too);
// its id is only the key by which other records refer to it.
void Gruppen_Kopf(FILE* fp, const Abschnitt* e)
{
    if (e->leitgroesse == -1) {
        const std::string title = Lastkollektiv_Titel(static_cast<const Lastkollektiv*>(e->objekt));
        Print_To_Stream(fp, " ╬{╬R0xf00} ╬b%s╬r\n", title.c_str());
        return;
    }
    // Not null here: Print_Kombinationsgruppe_Kopf calls this function on result 2 alone, and that
    // result requires a set objekt.
    const JUVParamHeader* h = Gruppe(e);
    Print_To_Stream(fp, " ╬{╬R0xf00} ╬bExtremierung %d", h->number);
    if (h->name && *h->name) Print_To_Stream(fp, ": %s", h->name);
    Print_To_Stream(fp, "╬r\n");
}

}  // namespace

int Print_Lastfall_Eckspannungen_Kopf(FILE* fp, void* user)
{
    const DetailTabellenLayout* layout = static_cast<const DetailTabellenLayout*>(user);
    if (!fp || !layout) return 0;
    // A table that is switched off counts as success, so 1 is returned with nothing written; 0 is
    // kept for missing pointers.
    if (!(layout->flagWort & TABELLE_ZUSATZ)) return 1;
    const bool herkunft = layout->flags & TABELLE_HERKUNFT;
    // The stops follow the row format: " %4d" ends at character 5, and the number field of 6 plus
    // 4 x 8 for the stresses ends at 38, where the name begins. Without the name column the second
    // stop is not passed on.
    const double stops[2] = {5.0, 38.0};
    Print_To_Stream(fp, "\n#SHOWTABLE\n");
    if (layout->flags)
        Print_To_Stream(fp, "0 1 0\n ╬bBetoneckspannungen der Lastfälle╬r");
    else
        Print_To_Stream(fp, "1 0 0\n Betoneckspannungen der Lastfälle");
    Spalten(fp, stops, herkunft ? 2 : 1, 1);
    Print_To_Stream(fp, "\n   Nr ");
    Print_To_Stream(fp, "     Õ╬\\1╬r      Õ╬\\2╬r      Õ╬\\3╬r      Õ╬\\4╬r ");
    if (herkunft) Print_To_Stream(fp, "  Bezeichnung");
    Print_To_Stream(fp, "\n      ");
    Print_To_Stream(fp, "   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r");
    Print_To_Stream(fp, "\n");
    return 1;
}

int Print_Lastfall_Eckspannungen_Zeile(FILE* fp, void* user, int32_t number, const char* name,
                                       double* values)
{
    const DetailTabellenLayout* layout = static_cast<const DetailTabellenLayout*>(user);
    if (!fp || !layout || !values) return 0;
    if (!layout->flags) return 1;
    Print_To_Stream(fp, " %4d ", number);
    Eckwerte(fp, values, Is_Bruecke_Eckspannungen_Ermittelbar(layout->punkt) != 0);
    if ((layout->flags & TABELLE_HERKUNFT) && name && *name) Print_To_Stream(fp, "  %s", name);
    Print_To_Stream(fp, "\n");
    return 1;
}

int Print_Betoneckspannungen_Lastkombinationen(FILE* fp, void* hook, int element,
                                               const AbschnittsListe* results)
{
    if (!fp || !hook || !results) return 0;
    const DetailTabellenLayout* layout = Get_Nachweis_Column_Layout(element);
    // Nothing to list is no error: a missing layout, a switched-off table and an empty result list
    // all end with 1 and leave the stream untouched.
    if (!layout || !(layout->flagWort & TABELLE_ZUSATZ) || results->anzahl <= 0 ||
        !results->eintraege)
        return 1;
    const bool herkunft = layout->flags & TABELLE_HERKUNFT;
    const double stops[2] = {8.0, 41.0};
    bool kopf = false;
    // Starts as null so that the first entry with a group gets its sub-heading.
    const void* letzte = nullptr;
    const bool ermittelbar = Is_Bruecke_Eckspannungen_Ermittelbar(element) != 0;
    for (int i = 0; i < results->anzahl; ++i) {
        const Abschnitt* e = &results->eintraege[i];
        if (!e->zustand || e->zustand->aktiv == 0) continue;
        // Keeps the load collectives (-1) and the extremes led by a corner stress (12 to 15);
        // entries led by another quantity belong to other tables.
        if (e->leitgroesse != -1 && (e->leitgroesse < kEcke || e->leitgroesse > kEcke + 3)) continue;
        // The head waits for the first entry that passes the filters, so a list without a matching
        // entry leaves no empty table; the end mark after the loop depends on the same flag.
        if (!kopf) {
            Print_To_Stream(fp, "\n#SHOWTABLE\n0 1 0\n ╬b╬_Betoneckspannungen der Lastkombinationen╬r");
            Spalten(fp, stops, herkunft ? 2 : 1, herkunft ? 2 : 1);
            Print_To_Stream(fp, "\n   ╬bTyp╬r   ");
            Print_To_Stream(fp, "     Õ╬\\1╬r      Õ╬\\2╬r      Õ╬\\3╬r      Õ╬\\4╬r ");
            if (herkunft) Print_To_Stream(fp, "  Faktorisierung");
            Print_To_Stream(fp, "\n         ");
            Print_To_Stream(fp, "   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r");
            Print_To_Stream(fp, "\n");
            kopf = true;
        }
        // Comes before the test of werte, so a group is named even if its entry has no values to
        // print.
        Print_Kombinationsgruppe_Kopf(fp, e, &letzte);
        if (!e->werte) continue;
        if (e->leitgroesse == -1) {
            Print_To_Stream(fp, "   ----  ");
        } else {
            // The filter above limits k to 0..3. The markup range then covers the column of the
            // leading stress: k = 0 gives 8.7 to 16.3, k = 2 gives 24.7 to 32.3, matching values
            // of 8 characters that start at character 9.
            const int k = e->leitgroesse - kEcke;
            char box[48];
            crt_sprintf(box, "╬{U%.1f %.1f}", 8.0 * k + 8.7, 8.0 * k + 16.3);
            Print_To_Stream(fp, "  %s%3s %*s ", box, e->maximum ? "max" : "min", -6,
                            SchnittgroessenKuerzel[e->leitgroesse]);
        }
        Eckwerte(fp, e->werte, ermittelbar);
        if (herkunft && e->herkunft)
            Print_ExtrInfo_Label(fp, e->herkunft, 0, "  ", 87, " ╬{╬R0 8.5}         ...", 117, '.',
                                 nullptr);
        Print_To_Stream(fp, "\n");
    }
    if (kopf) Print_To_Stream(fp, "#END_OF_TEXT\n");
    return 1;
}

// Groups are told apart by the address of their object and compared with the previous one alone:
// the sequence A, A, B, A returns 2, 1, 2, 2, so entries of one group must stand together to share
// a heading. A result of 2 also moves *last on, hence a print with the same marker straight after
// this check writes no heading.
int Check_Kombinationsgruppe_Wechsel(const Abschnitt* entry, const void** last)
{
    if (!entry) return 0;
    if (!entry->objekt || entry->objekt == *last) return 1;
    *last = entry->objekt;
    return 2;
}

int Print_Kombinationsgruppe_Kopf(FILE* fp, const Abschnitt* entry, const void** last)
{
    if (!fp || !entry) return 0;
    // An entry without a group returns 1 and leaves *last as it was, so the following entry is
    // still compared with the last real group.
    const int r = Check_Kombinationsgruppe_Wechsel(entry, last);
    if (r == 2) Gruppen_Kopf(fp, entry);
    return r;
}

namespace {

const char* const kAusnutzungFormat[1] = {"U = %.3f"};

// Fills what both utilisation tables share: one row, one format. The value pointers stay null from
// the initialiser, and each caller sets the ones its row kind reads, werte or the pair minWerte
// and maxWerte. The row is held by pointer, so it must outlive the print call.
FaktorisierungsTabelle Ausnutzung_Tabelle(ExtrInfoGrid* grid, const FaktorisierungsZeile* zeile)
{
    FaktorisierungsTabelle t = {};
    t.flags = 0;
    t.labelFlags = 8;
    t.herkunft = grid;
    t.zeilen = zeile;
    t.formate = kAusnutzungFormat;
    t.zeilenAnzahl = 1;
    t.wertBreite = -1;
    t.minBreite = 130;
    t.namen = SchnittgroessenKuerzel;
    return t;
}

// An element without a flags record counts as switched off.
bool Listing_Flag(int element)
{
    const BemessungsFlags* b = Get_Bemessung_Flags(element);
    return b && (b->flags & 0x10000);
}

}  // namespace

int Print_Nachweis_Ausnutzung_Table(FILE* fp, int element, int, double* values, ExtrInfoGrid* grid)
{
    if (!values || !grid || !fp) return 0;
    if (!Listing_Flag(element)) return 1;
    // The row reads the single value at index 8 of the array, so values must reach at least that
    // far.
    static const FaktorisierungsZeile kZeile = {FAKT_WERT, 8};
    FaktorisierungsTabelle t = Ausnutzung_Tabelle(grid, &kZeile);
    t.werte = values;
    return Print_Faktorisierung_Tabelle(fp, element, &t);
}

int Print_Nachweis_Faktorisierung_MinMax(FILE* fp, int element, const int* flag1,
                                         const int* flag2, void*, int row, double* minimum,
                                         double* maximum, ExtrInfoGrid* grid)
{
    if (!fp || !flag1 || !flag2 || !minimum || !maximum || !grid) return 0;
    if (!Listing_Flag(element)) return 1;
    static const FaktorisierungsZeile kZeile = {FAKT_MAXIMUM, 0};
    FaktorisierungsTabelle t = Ausnutzung_Tabelle(grid, &kZeile);
    t.minWerte = minimum;
    t.maxWerte = maximum;
    // The caller's row goes on as abstand for the minimum and maximum arrays, of which the row
    // kind above takes the maximum at index 0.
    t.abstand = row;
    return Print_Faktorisierung_Tabelle(fp, element, &t);
}
