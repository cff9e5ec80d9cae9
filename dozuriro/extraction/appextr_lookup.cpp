// Point lookups, load-case lookups, record builders and parameter-record packers.
#include "dozuriro/extraction/appextr_lookup.h"

#include <cmath>
#include <cstring>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/model/loadcase.h"
#include "platform/msvcrt/msvcrt.h"

// Answers read-only questions about result points and turns caller arrays into fixed-layout
// records. Each lookup first gathers the shared point tables into one descriptor, for section
// points or nodes, and a helper common to both kinds does the work. Accessors read the window
// tables and reject an index outside the window, while searches scan the tables of the whole
// system, so a search result is not a valid accessor argument as it stands. Listing positions come
// from a point's detail or export number looked up in the order lists of XtrAusgabe. The record
// builders clamp the row count, create the record, copy flags and reals, fill the collective
// columns and combine the flags last.
int32_t XtrVergleichsKoordinaten = 1;

namespace {

// ---- Point tables ------------------------------------------------------------------------------

// One kind of point (section points or nodes) as the lookups see it.
struct PunktArt {
    // Window tables take indexes 0 to fensterAnzahl - 1, whole-system tables 0 to anzahl - 1; the
    // two index ranges must not be mixed.
    const XtrPunktFelder* fenster;
    int32_t fensterAnzahl;
    const XtrPunktFelder* alle;
    int32_t anzahl;
    int32_t koordinaten;
    const int32_t* nummern;  // member (node) table
    int32_t tabAnzahl;
};

// Built afresh for each query: the counts are copied, but the field tables are pointed to inside
// XtrPunkte, so a descriptor kept across a change of the tables would pair old counts with new
// arrays.
PunktArt Schnitte(void)
{
    const XtrPunktTabellen& t = XtrPunkte;
    return {&t.fenster, t.fensterAnzahl, &t.punkte, t.punktAnzahl, t.koordinatenJePunkt,
            t.stabNummern, t.stabAnzahl};
}

PunktArt Knoten(void)
{
    const XtrPunktTabellen& t = XtrPunkte;
    return {&t.knotenFenster, t.knotenFensterAnzahl, &t.knoten, t.knotenAnzahl,
            t.koordinatenJeKnoten, t.knotenNummern, t.knotenTabAnzahl};
}

bool Im_Fenster(const PunktArt& a, int index) { return index >= 0 && index < a.fensterAnzahl; }

// Number of the point through its table entry; false when the entry is out of range.
bool Tabellen_Nummer(const PunktArt& a, const XtrPunktFelder& f, int index, int32_t* number)
{
    // The point stores a row of the number table, not the number itself. The index is not checked
    // here, so callers bound it first, against the window or the whole system according to the
    // table they pass.
    if (!f.stabIndex || !a.nummern) return false;
    const int32_t k = f.stabIndex[index];
    if (k < 0 || k >= a.tabAnzahl) return false;
    *number = a.nummern[k];
    return true;
}

int Nummer_Und_Koordinaten(const PunktArt& a, int index, int32_t* number, float** coordinates)
{
    int32_t n;
    // The window test must come first, because the table lookup reads stabIndex[index] unchecked.
    // Both tests run before any output is written, which keeps the outputs untouched on failure.
    if (!Im_Fenster(a, index) || !Tabellen_Nummer(a, *a.fenster, index, &n)) return 0;
    if (number) *number = n;
    // Coordinates lie point after point, so a point starts at index times the coordinates per
    // point; the product is formed in 64 bits so that it cannot overflow an int. Without a
    // coordinate table the pointer becomes null and the call still returns 1.
    if (coordinates)
        *coordinates = a.fenster->koordinaten
                           ? a.fenster->koordinaten + static_cast<int64_t>(index) * a.koordinaten
                           : nullptr;
    return 1;
}

// The member pointer selects which number column is read, so detail and export numbers of both
// point kinds share one range and null check.
int Feld_Wert(const PunktArt& a, int32_t* XtrPunktFelder::*field, int index)
{
    const int32_t* values = a.fenster->*field;
    return Im_Fenster(a, index) && values ? values[index] : -1;
}

float* Koordinaten(const PunktArt& a, int index)
{
    if (!Im_Fenster(a, index) || !a.fenster->koordinaten) return nullptr;
    return a.fenster->koordinaten + static_cast<int64_t>(index) * a.koordinaten;
}

unsigned char* Block(const PunktArt& a, int index)
{
    if (!Im_Fenster(a, index) || !a.fenster->bloecke) return nullptr;
    // The table holds one pointer per point, so a point inside the window can still give null.
    return a.fenster->bloecke[index];
}

// Running number of the first occurrence of the number in the order list; -1 for none.
int Folge(const ErgebnisReihenfolge& list, int32_t number)
{
    // A point without a number arrives here as -1 and leaves as -1, which lets the callers pass on
    // the accessor's result unchecked.
    if (number < 0 || !list.nummern || !list.laufnummern) return -1;
    for (int32_t k = 0; k < list.anzahl; ++k)
        if (list.nummern[k] == number) return list.laufnummern[k];
    return -1;
}

// Bit values: EINES is DETAIL | EXPORT, so either number is enough.
enum Gesucht { DETAIL = 1, EXPORT = 2, EINES = 3 };

// A missing column counts as no number, and 0 is a valid number. The index must already be in
// range for the given tables.
bool Traegt(const XtrPunktFelder& f, int i, Gesucht wanted)
{
    return ((wanted & DETAIL) && f.detailNr && f.detailNr[i] >= 0) ||
           ((wanted & EXPORT) && f.exportNr && f.exportNr[i] >= 0);
}

// Linear scan over the whole system that keeps the best candidate so far. Points without the
// wanted number, with an invalid table entry or of another member are skipped before any distance
// is formed.
int Naechster_Schnitt(int32_t member, const float* coordinates, Gesucht wanted)
{
    const PunktArt a = Schnitte();
    // Capped at the stored coordinates per point, since a higher setting would read into the next
    // point's values. The caller's array must hold at least this many floats.
    const int compared = XtrVergleichsKoordinaten < a.koordinaten ? XtrVergleichsKoordinaten
                                                                  : a.koordinaten;
    double best = 1e30;
    int found = -1;
    for (int32_t i = 0; i < a.anzahl; ++i) {
        int32_t n;
        if (!Traegt(*a.alle, i, wanted) || !Tabellen_Nummer(a, *a.alle, i, &n) || n != member)
            continue;
        // Stays 0 when the caller or the table has no coordinates, so the first matching point
        // wins.
        double d = 0.0;
        if (coordinates && a.alle->koordinaten) {
            const float* xyz = a.alle->koordinaten + static_cast<int64_t>(i) * a.koordinaten;
            for (int c = 0; c < compared; ++c) {
                const double diff = static_cast<double>(xyz[c]) - coordinates[c];
                // The sum stays squared, as only the order of distances matters.
                d += diff * diff;
            }
        }
        // Strictly less keeps the earlier point on a tie: with points at 2.0 and 4.0 and a target
        // of 3.0 both give 1.0, and the first is returned.
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

int Erster_Knoten(int32_t node, Gesucht wanted)
{
    const PunktArt a = Knoten();
    for (int32_t i = 0; i < a.anzahl; ++i) {
        int32_t n;
        if (Traegt(*a.alle, i, wanted) && Tabellen_Nummer(a, *a.alle, i, &n) && n == node)
            return i;
    }
    return -1;
}

// ---- Record builders ---------------------------------------------------------------------------

double Begrenzt(double v)
{
    // Magnitudes below 1e-30 become exactly 0, so 4e-31 gives 0 and -5e32 gives -1e30. A NaN fails
    // all three comparisons and passes through unchanged.
    if (std::fabs(v) < 1e-30) return 0.0;
    if (v > 1e30) return 1e30;
    if (v < -1e30) return -1e30;
    return v;
}

// Value of a plain column: value `index` of the matrix's row.
bool Flach_Wert(const ErgebnisMatrix* m, int row, int32_t index, double* v)
{
    const double* r = Get_Ergebnis_Zeile(m, row);
    // Only the upper bound is tested here; Spalten_Wert has already turned away negative indexes.
    if (!r || index >= m->spalten) return false;
    *v = r[index];
    return true;
}

// Value of a plane column: entry `column` of block `leading` of the plane.
bool Ebenen_Wert(const ErgebnisMatrix* m, int row, bool maximum, int32_t leading, int32_t column,
                 double* v)
{
    const double* r = maximum ? Get_Ergebnis_MaxZeile(m, row) : Get_Ergebnis_MinZeile(m, row);
    const int32_t n = m ? m->spalten : 0;
    // A plane row is an n by n square stored block after block. Both parts need their own bound:
    // with n = 6, block 2 and column 7 would give offset 19, which is inside the row but belongs
    // to block 3, column 1.
    if (!r || leading >= n || column >= n) return false;
    *v = r[static_cast<int64_t>(leading) * n + column];
    return true;
}

// Decodes one column descriptor and fetches its value. False means an empty column, a kind that
// does not fit the chosen mode, or a place outside the matrix; the caller then leaves the cell
// alone.
bool Spalten_Wert(const ErgebnisSpalte& s, bool extreme, const ErgebnisMatrix* first,
                  const ErgebnisMatrix* second, int row, double* v)
{
    if (s.index < 0) return false;
    if (!extreme) {
        if (s.art == 0) return Flach_Wert(first, row, s.index, v);
        if (s.art == 1) return Flach_Wert(second, row, s.index, v);
        return false;
    }
    int32_t kind, leading, column;
    if (s.art >= 2 && s.art <= 5) {
        kind = s.art - 2;
        // These kinds address the diagonal, the value of a column in its own block: index 3 with n
        // = 6 reads offset 21.
        leading = column = s.index;
    } else if (s.art >= 9 && s.art <= 12) {
        kind = s.art - 9;
        // Two numbers packed in one index, column in the high half and block in the low half:
        // 0x00040002 means column 4 of block 2. The sign was tested above, so the shift brings in
        // no sign bits.
        column = s.index >> 16;
        leading = s.index & 0xffff;
    } else {
        return false;
    }
    // After the offset is removed, 0 and 1 mean minimum and maximum of the first matrix, 2 and 3
    // the same of the second. Kind 4 thus becomes 2, the minimum plane of the second matrix, and
    // kind 12 becomes 3, its maximum plane.
    return Ebenen_Wert(kind < 2 ? first : second, row, (kind & 1) != 0, leading, column, v);
}

// Common body of both builders; extreme decides which descriptor kinds are accepted.
Ergebnissatz* Build(bool extreme, int art, int id, int rows, const int32_t* flags,
                    int flags_per_row, const double* reals, int reals_per_row,
                    const ErgebnisMatrix* first, const ErgebnisMatrix* second,
                    const ErgebnisSpalte* columns, int column_count, const int32_t* words)
{
    // The first matrix alone limits the rows, even when columns draw on the second; without it the
    // record gets no rows. The limit also bounds how much is read from flags and reals.
    const int32_t available = first ? first->zeilen : 0;
    if (rows > available) rows = available;
    // A negative count would turn into a huge size in the copies below.
    if (rows < 0) rows = 0;
    Ergebnissatz* r = Create_Ergebnissatz(art, id, rows, flags_per_row, reals_per_row,
                                          column_count, 1);
    if (!r) return nullptr;
    // The copy length uses the record's own count per row, so the source must hold at least rows
    // times that many entries.
    if (flags && r->flagAnzahl > 0)
        std::memcpy(r->flags, flags, sizeof(int32_t) * static_cast<size_t>(rows) * r->flagAnzahl);
    if (reals && r->werteAnzahl > 0)
        std::memcpy(r->werte, reals, sizeof(double) * static_cast<size_t>(rows) * r->werteAnzahl);
    if (columns)
        for (int row = 0; row < rows; ++row) {
            // With a single collective, consecutive rows lie exactly kollektivWerte values apart.
            double* out = r->kollektivDaten + static_cast<int64_t>(row) * r->kollektivWerte;
            for (int c = 0; c < r->kollektivWerte; ++c) {
                double v;
                if (Spalten_Wert(columns[c], extreme, first, second, row, &v))
                    out[c] = Begrenzt(v);
            }
        }
    // Three words are read, so a non-null array must hold at least three.
    if (words) {
        r->kollektivNummern[0] = words[0];
        r->kollektivA[0] = words[1];
        r->kollektivB[0] = words[2];
    }
    // Runs last, when the copied flags and the values are in place.
    Combine_Ergebnissatz_Flags(r);
    return r;
}

// ---- Packers -----------------------------------------------------------------------------------

template <class T>
void Fill_Area(T* area, int size, const T* source, int count)
{
    // Negative counts and null sources give n = 0, larger counts are cut to the area. Three ints
    // for an area of 100 leave 97 zeroed, so no old content of the target survives.
    int n = source && count > 0 ? (count < size ? count : size) : 0;
    if (n > 0) std::memcpy(area, source, sizeof(T) * static_cast<size_t>(n));
    std::memset(area + n, 0, sizeof(T) * static_cast<size_t>(size - n));
}

// Area sizes are taken from the record type itself, so one body serves both layouts. Surplus input
// is dropped silently and still returns 1: 12 ints for the 10 of NachweisparameterB lose the last
// two.
template <class R>
int Pack(R* target, const int32_t* ints, int int_count, const float* values, int value_count,
         const unsigned char* bytes, int byte_count)
{
    if (!target) return 0;
    Fill_Area(target->ints, static_cast<int>(sizeof target->ints / sizeof(int32_t)), ints,
              int_count);
    Fill_Area(target->werte, static_cast<int>(sizeof target->werte / sizeof(float)), values,
              value_count);
    Fill_Area(target->bytes, static_cast<int>(sizeof target->bytes), bytes, byte_count);
    return 1;
}

} // namespace

// ---- Load cases --------------------------------------------------------------------------------

Lastfall* Find_Lastfall_Global(int32_t id)
{
    return AktuellerEinwirkungsbaum ? Find_Lastfall_ById(AktuellerEinwirkungsbaum, id) : nullptr;
}

const char* Format_Lastfall_Einwirkung(int32_t id)
{
    // One shared buffer: the next call overwrites the text, so two results used in the same print
    // call would show the same id. Copy it if it must last.
    static char text[16];
    const Einwirkung* action = Get_Lastfall_Einwirkung(Find_Lastfall_Global(id));
    if (action)
        crt_snprintf(text, sizeof text, "%3d", action->header.id);
    else
        std::strcpy(text, " --");
    // Both forms are three characters wide for ids up to three digits, which keeps table columns
    // aligned.
    return text;
}

// ---- Window accessors --------------------------------------------------------------------------

int Get_Schnitt_Stab(int index, int32_t* member, float** coordinates)
{
    return Nummer_Und_Koordinaten(Schnitte(), index, member, coordinates);
}

int Get_Knoten_Nummer(int index, int32_t* node, float** coordinates)
{
    return Nummer_Und_Koordinaten(Knoten(), index, node, coordinates);
}

int Get_Schnitt_DetailNr(int index) { return Feld_Wert(Schnitte(), &XtrPunktFelder::detailNr, index); }
int Get_Knoten_DetailNr(int index) { return Feld_Wert(Knoten(), &XtrPunktFelder::detailNr, index); }
int Get_Schnitt_ExportNr(int index) { return Feld_Wert(Schnitte(), &XtrPunktFelder::exportNr, index); }
int Get_Knoten_ExportNr(int index) { return Feld_Wert(Knoten(), &XtrPunktFelder::exportNr, index); }

int Get_Schnitt_DetailFolge(int index)
{
    // Takes two steps, point to number and number to running number, so the order list must have
    // been built before; an empty list gives -1.
    return Folge(XtrAusgabe.schnittDetail, Get_Schnitt_DetailNr(index));
}
int Get_Knoten_DetailFolge(int index)
{
    return Folge(XtrAusgabe.knotenDetail, Get_Knoten_DetailNr(index));
}
int Get_Schnitt_ExportFolge(int index)
{
    return Folge(XtrAusgabe.schnittExport, Get_Schnitt_ExportNr(index));
}
int Get_Knoten_ExportFolge(int index)
{
    return Folge(XtrAusgabe.knotenExport, Get_Knoten_ExportNr(index));
}

float* Get_Schnitt_Koordinaten(int index) { return Koordinaten(Schnitte(), index); }
// Gives the same pointer as Get_Schnitt_Koordinaten. It leads into the table itself, so writing
// through it changes the point.
float* Get_Schnitt_Koordinaten2(int index) { return Koordinaten(Schnitte(), index); }
float* Get_Knoten_Koordinaten(int index) { return Koordinaten(Knoten(), index); }
float* Get_Knoten_Koordinaten2(int index) { return Koordinaten(Knoten(), index); }

unsigned char* Get_Schnitt_Block(int index) { return Block(Schnitte(), index); }
unsigned char* Get_Knoten_Block(int index) { return Block(Knoten(), index); }

// ---- Searches ----------------------------------------------------------------------------------

int Find_Schnitt_Detail(int32_t member, const float* coordinates)
{
    return Naechster_Schnitt(member, coordinates, DETAIL);
}
int Find_Schnitt_Export(int32_t member, const float* coordinates)
{
    return Naechster_Schnitt(member, coordinates, EXPORT);
}
int Find_Schnitt_Punkt(int32_t member, const float* coordinates)
{
    // Compares points with either number in one pass, so the nearest wins whichever kind of number
    // it carries.
    return Naechster_Schnitt(member, coordinates, EINES);
}

// Nodes are matched by number alone, without a distance, so the first match in table order is
// returned.
int Find_Knoten_Detail(int32_t node) { return Erster_Knoten(node, DETAIL); }
int Find_Knoten_Export(int32_t node) { return Erster_Knoten(node, EXPORT); }
int Find_Knoten_Punkt(int32_t node) { return Erster_Knoten(node, EINES); }

// ---- Record builders ---------------------------------------------------------------------------

Ergebnissatz* Build_Ergebnissatz2(int art, int id, int rows, const int32_t* flags,
                                  int flags_per_row, const double* reals, int reals_per_row,
                                  const ErgebnisMatrix* first, const ErgebnisMatrix* second,
                                  const ErgebnisSpalte* columns, int column_count,
                                  const int32_t* words)
{
    // In this mode a descriptor of an extreme kind is no error; its column is just left unfilled.
    return Build(false, art, id, rows, flags, flags_per_row, reals, reals_per_row, first, second,
                 columns, column_count, words);
}

Ergebnissatz* Build_Ergebnissatz4(int art, int id, int rows, const int32_t* flags,
                                  int flags_per_row, const double* reals, int reals_per_row,
                                  const ErgebnisMatrix* first, const ErgebnisMatrix* second,
                                  const ErgebnisSpalte* columns, int column_count,
                                  const int32_t* words)
{
    // The reverse holds here: kinds 0 and 1 are left unfilled, so one record cannot mix plain and
    // extreme columns.
    return Build(true, art, id, rows, flags, flags_per_row, reals, reals_per_row, first, second,
                 columns, column_count, words);
}

// ---- Packers -----------------------------------------------------------------------------------

int Pack_Nachweisparameter_A(NachweisparameterA* target, const int32_t* ints, int int_count,
                             const float* values, int value_count, const unsigned char* bytes,
                             int byte_count)
{
    return Pack(target, ints, int_count, values, value_count, bytes, byte_count);
}

int Pack_Nachweisparameter_B(NachweisparameterB* target, const int32_t* ints, int int_count,
                             const float* values, int value_count, const unsigned char* bytes,
                             int byte_count)
{
    return Pack(target, ints, int_count, values, value_count, bytes, byte_count);
}
