// Proof-type callbacks and the proof parameter table.
#include "zelknwfc.h"

#include <cmath>
#include <cstring>

#include "juv_heap.h"
#include "loadnchw.h"
#include "msvcrt.h"
#include "zelkgpfc.h"

namespace {

const char kSource[] = "zelknwfc.cpp";

// Stands for a row that was never filled; werte[1] is -1, which the pair functions read as no run
// of pairs. New rows are filled with it, and Get_Nwfc_Zeile hands it out for rows that do not
// exist.
const NwfcZeile kDefaultRow = {{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0}};
const NwfcEintrag kDefaultPair = {-1, 1};

// Proof types of this module have no type description (no extra ints).
NachweisDatenBeschreibung* No_Description(int32_t)
{
    return nullptr;
}

// How the module makes and reads proof data: the description lookup, and 1 when the text form
// continues with the table.
struct NwfcForm {
    NachweisBeschreibungFct lookup;
    int32_t with_table;
};
const NwfcForm kForm = {No_Description, 1};

// Grows an array of `count` elements of `size` bytes to `wanted`; the new ones are `fill`.
// The array, or null with the old one untouched.
void* Grow_Array(void* array, int32_t count, int wanted, size_t size, const void* fill)
{
    char* grown = static_cast<char*>(
        JUVRealloc(kSource, __LINE__, "Grow_Array", array, size * static_cast<size_t>(wanted)));
    if (!grown) return nullptr;
    // The old elements stay as they are. The element type is unknown here, so it has to be one
    // that memcpy may copy.
    for (int i = count; i < wanted; ++i) std::memcpy(grown + size * i, fill, size);
    return grown;
}

// Never shrinks. An n of 0 or below succeeds without allocating; a failure gives 0 and leaves the
// table unchanged. zeilenBenutzt is left to the caller.
int Rows_Allocated(NwfcTabelle* table, int n)
{
    if (n <= table->zeilenAngelegt) return 1;
    void* rows = Grow_Array(table->zeilen, table->zeilenAngelegt, n, sizeof(NwfcZeile),
                            &kDefaultRow);
    if (!rows) return 0;
    table->zeilen = static_cast<NwfcZeile*>(rows);
    table->zeilenAngelegt = n;
    return 1;
}

int Pairs_Allocated(NwfcTabelle* table, int n)
{
    if (n <= table->eintraegeAngelegt) return 1;
    void* pairs = Grow_Array(table->eintraege, table->eintraegeAngelegt, n, sizeof(NwfcEintrag),
                             &kDefaultPair);
    if (!pairs) return 0;
    table->eintraege = static_cast<NwfcEintrag*>(pairs);
    table->eintraegeAngelegt = n;
    return 1;
}

// n + extra without passing INT32_MAX; -1 when it would.
int Sum(int32_t n, int extra)
{
    // Compares before adding, as the sum itself could overflow. With extra 10, n 2147483637 still
    // gives 2147483647, and n 2147483638 gives -1. extra must not be negative, or the subtraction
    // overflows.
    return n > INT32_MAX - extra ? -1 : n + extra;
}

// ---- Handler table -------------------------------------------------------------------------

int32_t Proof_Code(void* object)
{
    return object ? static_cast<Nachweis*>(object)->typeCode : 0;
}

// The result can be non-null with benutzer null, when only the table could not be allocated.
// Nwfc_Read then tries again and Nwfc_Write writes an empty table.
NachweisDaten* Make_Data(int32_t code)
{
    NachweisDaten* data = Create_NachweisDaten(code, NWFC_REALS, NWFC_INTS, kForm.lookup);
    if (data) data->benutzer = Create_Nwfc_Tabelle();
    return data;
}

void* Nwfc_Create(void* proof)
{
    return Make_Data(Proof_Code(proof));
}

void Nwfc_Free(void* user_data, const ObjDataOps*)
{
    NachweisDaten* data = static_cast<NachweisDaten*>(user_data);
    if (!data) return;
    // The table goes first, while data still leads to it. Clearing benutzer afterwards keeps
    // Free_NachweisDaten from finding a pointer to freed memory.
    Free_Nwfc_Tabelle(Get_NachweisDaten_Tabelle(data));
    data->benutzer = nullptr;
    Free_NachweisDaten(data);
}

// Reads count values with " %d" (" %lf"), storing the first `room`. The number read; below
// count when the text ended.
int Read_Ints(FILE* fp, int32_t* values, int room, int count)
{
    // Values past `room` are still taken from the text, so the next read starts in the right
    // place: count 14 with room 12 consumes 14 and stores 12. A negative count reads nothing and
    // is returned as it is, so the caller's comparison with count holds.
    for (int i = 0; i < count; ++i) {
        int v;
        if (std::fscanf(fp, " %d", &v) != 1) return i;
        if (i < room) values[i] = v;
    }
    return count;
}

int Read_Reals(FILE* fp, double* values, int room, int count)
{
    for (int i = 0; i < count; ++i) {
        double v;
        if (std::fscanf(fp, " %lf", &v) != 1) return i;
        if (i < room) values[i] = v;
    }
    return count;
}

// " %d%d" count and columns, negative as 0; false when the text ended.
bool Read_Count(FILE* fp, int* count, int* columns)
{
    if (std::fscanf(fp, " %d%d", count, columns) != 2) return false;
    if (*count < 0) *count = 0;
    if (*columns < 0) *columns = 0;
    return true;
}

// A row or pair counts as read once any of its values was read.
void Read_Table(FILE* fp, NwfcTabelle* table)
{
    int rows, columns;
    if (!Read_Count(fp, &rows, &columns)) return;
    Rows_Allocated(table, rows);  // without memory the rows are read and dropped
    for (int r = 0; r < rows; ++r) {
        bool kept = r < table->zeilenAngelegt;
        int32_t scratch[NWFC_ZEILE_WERTE];
        int read = Read_Ints(fp, kept ? table->zeilen[r].werte : scratch, NWFC_ZEILE_WERTE,
                             columns);
        // With columns 0 a row counts as used and keeps its defaults. If the text ends after 5 of
        // 12 values, the row still counts and the other 7 stay at the defaults.
        if (kept && (read > 0 || columns == 0)) table->zeilenBenutzt = r + 1;
        if (read < columns) return;
    }

    int pairs;
    if (!Read_Count(fp, &pairs, &columns)) return;
    Pairs_Allocated(table, pairs);
    for (int p = 0; p < pairs; ++p) {
        bool kept = p < table->eintraegeAngelegt;
        // Both members are written back below, so they start from what the pair holds. A single
        // column with the value 7 gives nummer 7 and, in a fresh pair, wert 1.
        int32_t values[NWFC_EINTRAG_WERTE] = {kDefaultPair.nummer, kDefaultPair.wert};
        if (kept) {
            values[0] = table->eintraege[p].nummer;
            values[1] = table->eintraege[p].wert;
        }
        int read = Read_Ints(fp, values, NWFC_EINTRAG_WERTE, columns);
        if (kept && (read > 0 || columns == 0)) {
            table->eintraege[p].nummer = values[0];
            table->eintraege[p].wert = values[1];
            table->eintraegeBenutzt = p + 1;
        }
        if (read < columns) return;
    }
}

// Builds new data from text in the order Nwfc_Write uses: ints, reals, rows, pairs. Text that
// breaks off is no failure: what was read stays. Null comes back only when the data cannot be
// allocated, and the proof then keeps its old data.
void* Nwfc_Read(FILE* fp, void* object)
{
    Nachweis* proof = static_cast<Nachweis*>(object);
    NachweisDaten* data = Make_Data(Proof_Code(object));
    if (!data) return nullptr;
    int count;
    if (fp && std::fscanf(fp, " %d", &count) == 1 &&
        Read_Ints(fp, data->ints, data->nInts, count) == count &&
        std::fscanf(fp, " %d", &count) == 1 &&
        Read_Reals(fp, data->reals, data->nReals, count) == count) {
        if (!data->benutzer) data->benutzer = Create_Nwfc_Tabelle();
        NwfcTabelle* table = Get_NachweisDaten_Tabelle(data);
        if (kForm.with_table && table) Read_Table(fp, table);
    }
    if (proof) {
        // The old data is released through the proof's own ops, which need not be the ones of this
        // module. The proof then holds the same block that is returned.
        if (proof->userData && proof->userData != data && proof->ops && proof->ops->free)
            proof->ops->free(proof->userData, proof->ops);
        proof->userData = data;
    }
    return data;
}

int Nwfc_Write(FILE* fp, void* user_data, const ObjDataOps*)
{
    if (!fp) return 0;
    const NachweisDaten* data = static_cast<const NachweisDaten*>(user_data);
    // The empty form still has every count Nwfc_Read asks for: ints, reals, then rows and pairs
    // with their columns.
    if (!data) return crt_fprintf(fp, "0\n0\n0 0\n0 0\n") < 0 ? 0 : 1;

    if (crt_fprintf(fp, "%d", data->nInts) < 0) return 0;
    for (int i = 0; i < data->nInts; ++i)
        if (crt_fprintf(fp, " %d", data->ints[i]) < 0) return 0;
    if (crt_fprintf(fp, "\n%d", data->nReals) < 0) return 0;
    for (int i = 0; i < data->nReals; ++i)
        if (crt_fprintf(fp, " %lf", data->reals[i]) < 0) return 0;
    if (crt_fprintf(fp, "\n") < 0) return 0;

    const NwfcTabelle* table = Get_NachweisDaten_Tabelle(data);
    if (!table) return crt_fprintf(fp, "0 0\n0 0\n") < 0 ? 0 : 1;
    if (crt_fprintf(fp, "%d %d", table->zeilenBenutzt, NWFC_ZEILE_WERTE) < 0) return 0;
    for (int r = 0; r < table->zeilenBenutzt; ++r)
        for (int c = 0; c < NWFC_ZEILE_WERTE; ++c)
            if (crt_fprintf(fp, c == 0 ? "\n%d" : " %d", table->zeilen[r].werte[c]) < 0)
                return 0;
    if (crt_fprintf(fp, "\n%d %d", table->eintraegeBenutzt, NWFC_EINTRAG_WERTE) < 0) return 0;
    if (!(table->eintraegeBenutzt & 0x40000000))
        for (int p = 0; p < table->eintraegeBenutzt; ++p)
            if (crt_fprintf(fp, "\n%d %d", table->eintraege[p].nummer,
                            table->eintraege[p].wert) < 0)
                return 0;
    return crt_fprintf(fp, "\n") < 0 ? 0 : 1;
}

// User data runs through these functions: Nwfc_Create or Nwfc_Read makes it, Nwfc_Write turns it
// into text, Nwfc_Free releases it with its table. Get_Nwfc_Ops hands out the address of this one
// object, so a change here reaches everyone holding it.
ObjDataOps g_nwfc_ops = {0, Nwfc_Create, Nwfc_Free, Nwfc_Read, Nwfc_Write, {}};

} // namespace

int32_t ProfilCacheSchluessel = PROFIL_CACHE_UNGUELTIG;

ObjDataOps* Get_Nwfc_Ops(void)
{
    return &g_nwfc_ops;
}

NwfcTabelle* Get_NachweisDaten_Tabelle(const NachweisDaten* data)
{
    return data ? static_cast<NwfcTabelle*>(data->benutzer) : nullptr;
}

// The zeroed table is a valid empty one, with no arrays and counts of 0, from which the first
// reservation grows. Null when memory is short.
NwfcTabelle* Create_Nwfc_Tabelle(void)
{
    return static_cast<NwfcTabelle*>(
        JUVCalloc(kSource, __LINE__, "Create_Nwfc_Tabelle", 1, sizeof(NwfcTabelle)));
}

int Free_Nwfc_Tabelle(NwfcTabelle* table)
{
    if (!table) return 0;
    JUVFree(kSource, __LINE__, "Free_Nwfc_Tabelle", table->zeilen);
    JUVFree(kSource, __LINE__, "Free_Nwfc_Tabelle", table->eintraege);
    JUVFree(kSource, __LINE__, "Free_Nwfc_Tabelle", table);
    return 0;
}

int Reserve_Nwfc_Zeilen(NwfcTabelle* table, int n)
{
    return table ? Rows_Allocated(table, n) : 0;
}

int Reserve_Nwfc_Eintraege(NwfcTabelle* table, int n)
{
    return table ? Pairs_Allocated(table, n) : 0;
}

// Returns the row for writing. A missing row makes the table grow to index + 10 rows: index 0
// gives 10, index 10 then gives 20. The pointer holds until the rows grow again.
NwfcZeile* Get_Nwfc_Zeile_Grow(NwfcTabelle* table, int index)
{
    if (!table || index < 0) return nullptr;
    if (index >= table->zeilenAngelegt) {
        int wanted = Sum(index, 10);
        if (wanted < 0 || !Rows_Allocated(table, wanted)) return nullptr;
    }
    // The row asked for becomes the last one in use, also downwards: index 2 after index 5 leaves
    // 3 rows in use.
    table->zeilenBenutzt = index + 1;
    return &table->zeilen[index];
}

// Returns the first pair of the row's run, or null on failure. werte[1] of the row holds where the
// run starts; a row without a run gets one behind the used pairs. The pointer holds until the
// pairs grow again.
NwfcEintrag* Get_Nwfc_Zeile_Eintrag_Grow(NwfcTabelle* table, int index, int n)
{
    if (!table || index < 0) return nullptr;
    if (n < 0) n = 0;
    if (index >= table->zeilenAngelegt) {
        int wanted = Sum(index, 10);
        if (wanted < 0 || !Rows_Allocated(table, wanted)) return nullptr;
    }
    int32_t start = table->zeilen[index].werte[1];
    bool has_run = start >= 0 && start < table->eintraegeBenutzt;
    if (has_run) {
        // The run stays; the allocation must hold what the caller may write into it.
        int end = Sum(start, n);
        if (end < 0 || !Pairs_Allocated(table, end)) return nullptr;
    } else {
        // With 5 pairs used and allocated and n 3, the run goes from 5 to 8, room is made for 28
        // pairs, werte[1] becomes 5 and eintraegeBenutzt 8.
        start = table->eintraegeBenutzt;
        int end = Sum(start, n);
        if (end < 0) return nullptr;
        if (end > table->eintraegeAngelegt) {
            int wanted = Sum(end, 20);
            if (wanted < 0 || !Pairs_Allocated(table, wanted)) return nullptr;
        }
        // Set only after the allocation has succeeded, so a failure leaves no row pointing at
        // pairs that do not exist.
        table->zeilen[index].werte[1] = start;
        table->eintraegeBenutzt = end;
    }
    table->zeilenBenutzt = index + 1;
    return &table->eintraege[start];
}

// Never null: a missing table or an index outside the used rows gives the shared default row, so
// callers can read werte unchecked.
const NwfcZeile* Get_Nwfc_Zeile(const NwfcTabelle* table, int index)
{
    if (!table || index < 0 || index >= table->zeilenBenutzt) return &kDefaultRow;
    return &table->zeilen[index];
}

const NwfcEintrag* Get_Nwfc_Zeile_Eintrag(const NwfcTabelle* table, int index)
{
    // A null table yields the default row, whose start of -1 ends the function before the table is
    // touched.
    int32_t start = Get_Nwfc_Zeile(table, index)->werte[1];
    if (start < 0 || start >= table->eintraegeBenutzt) return nullptr;
    return &table->eintraege[start];
}

void Invalidate_Profil_Cache(void)
{
    ProfilCacheSchluessel = PROFIL_CACHE_UNGUELTIG;
}

ObjDataOps* Get_Gruppen_Typ_Ops(int32_t code)
{
    return Get_LastkollektivGruppe_TypeOps(code);
}

// ---- Profile section values --------------------------------------------------------------------

ProfilErgebnisSpeicher ProfilErgebnis = {};

int Reset_Profil_Ergebnisse(void)
{
    std::memset(&ProfilErgebnis, 0, sizeof ProfilErgebnis);
    for (ProfilSpannungspunkt& p : ProfilErgebnis.punkte)
        p.linienArt = PROFIL_KEINE_LINIE;
    // Together with sinHaupt 0 this makes Turn leave the forces as they are; a cosine of 0 would
    // wipe them out.
    ProfilErgebnis.cosHaupt = 1.0;
    return 0;
}

// Returns how many values the shape uses; unknown codes give 4 and an empty name. out needs 8
// floats, the unused ones set to 0, and name needs 16 bytes, as the longest text has 15
// characters.
int Map_Profil_Form(int32_t code, float* out, const float* values, char* name)
{
    int n = 4;
    const char* shape = nullptr;
    switch (code) {
    case 1:
    case 14: shape = "I-Querschnitt  "; break;
    case 2: shape = "T-Querschnitt  "; break;
    case 3: shape = "U-Querschnitt  "; break;
    case 4: shape = "M-Querschnitt  "; break;
    case 5: shape = "L-Querschnitt  "; break;
    case 6: shape = "Z-Querschnitt  "; break;
    case 7: shape = "R-Querschnitt  "; break;
    case 13: shape = "Q22"; n = 6; break;
    case 8: shape = "Q31"; n = 8; break;
    case 9: shape = "Q23"; n = 8; break;
    case 10: shape = "Q24"; n = 8; break;
    default: break;
    }
    if (out) {
        for (int i = 0; i < 8; ++i)
            out[i] = values && i < n ? values[i] : 0.0f;
        // Replaces what the loop copied: values[1] 100 and values[2] 10 give 190.
        if (code == 6 && values)
            out[1] = 2.0f * values[1] - values[2];
    }
    if (name)
        std::strcpy(name, shape ? shape : "");
    return n;
}

int Get_Profil_Spannungspunkt(int row, double* factor, double* w1, double* w2)
{
    double f = 1.0, v[2] = {0.0, 0.0};
    int kind = PROFIL_KEINE_LINIE;
    if (row >= 0 && row < ProfilErgebnis.anzahl[2] && row < PROFIL_PUNKTE_MAX) {
        const ProfilSpannungspunkt& p = ProfilErgebnis.punkte[row];
        kind = p.linienArt;
        if (p.faktor > 1.0)
            f = p.faktor;
        for (int k = 0; k < 2; ++k) {
            const double t = p.verhaeltnis[k];
            // Linear between the wall's two ends, times 10: from 2 to 6 at ratio 0.25 gives 10 *
            // (1.5 + 1.5) = 30.
            v[k] = 10.0 * ((1.0 - t) * p.wandAnfang[k] + t * p.wandEnde[k]);
        }
    }
    if (factor)
        *factor = f;
    if (w1)
        *w1 = v[0];
    if (w2)
        *w2 = v[1];
    return kind;
}

namespace {

// Gives the components in axes turned by the angle with cosine c and sine s: at 90 degrees (1, 0)
// becomes (0, -1).
void Turn(double c, double s, double* y, double* z)
{
    const double a = *y, b = *z;
    *y = c * a + s * b;
    *z = -s * a + c * b;
}

// Positions in the force arrays. Calc_Profil_Spannungen fills its array from its arguments in this
// order, so the two have to agree.
enum { SG_N, SG_VY, SG_VZ, SG_T, SG_MY, SG_MZ, SG_TW, SG_B };

void Turn_Forces(double angle, double* f)
{
    const double c = std::cos(angle), s = std::sin(angle);
    Turn(c, s, &f[SG_VY], &f[SG_VZ]);
    Turn(c, s, &f[SG_MY], &f[SG_MZ]);
}

// Forces acting at point a, taken about point b.
void Move_Forces(const double a[2], const double b[2], double* f)
{
    // Lever arm from b to a. With a (2, 0), b (0, 0), SG_N 5 and SG_VZ 3, SG_T grows by 6 and
    // SG_MZ falls by 10. The forces themselves stay, so moving back cancels it.
    const double ry = a[0] - b[0], rz = a[1] - b[1];
    f[SG_T] += ry * f[SG_VZ] - rz * f[SG_VY];
    f[SG_MY] += rz * f[SG_N];
    f[SG_MZ] -= ry * f[SG_N];
}

void Copy_Forces(const double* in, double* out)
{
    for (int i = 0; i < PROFIL_SCHNITTGROESSEN; ++i)
        out[i] = in[i];
}

// The internal forces as the section kind of the store takes them.
void Resolve_Forces(double* f)
{
    const ProfilErgebnisSpeicher& e = ProfilErgebnis;
    // Kinds 1 and 3 take the forces as given, 2 and 4 in the turned axes of the store, 5 to 7 with
    // resultants. Any other kind, such as the 0 left by Reset_Profil_Ergebnisse, sets the forces
    // to 0.
    switch (e.art) {
    case 1:
    case 3: return;
    case 2:
    case 4:
        Turn(e.cosHaupt, e.sinHaupt, &f[SG_VY], &f[SG_VZ]);
        Turn(e.cosHaupt, e.sinHaupt, &f[SG_MY], &f[SG_MZ]);
        if (e.art == 4 && std::fabs(e.kontrollwert) > 0.001 && e.korrektur[1] != 0.0) {
            const double q = e.korrektur[0] / e.korrektur[1];
            // Each moment is corrected with the old value of the other: q 0.5 and moments 10 and 4
            // give 8 and -1.
            const double my = f[SG_MY], mz = f[SG_MZ];
            f[SG_MY] = my - q * mz;
            f[SG_MZ] = mz - q * my;
        }
        return;
    case 5:
    case 6:
    case 7:
        // Only the moments are turned; the shear forces become a resultant next, whose length a
        // turn does not change.
        if (e.art == 6)
            Turn(e.cosHaupt, e.sinHaupt, &f[SG_MY], &f[SG_MZ]);
        // Resultants take the first slot of their pair.
        f[SG_VY] = std::hypot(f[SG_VY], f[SG_VZ]);
        f[SG_VZ] = 0.0;
        f[SG_T] = std::fabs(f[SG_T]);
        if (e.art == 7) {
            f[SG_MY] = std::hypot(f[SG_MY], f[SG_MZ]);
            f[SG_MZ] = 0.0;
        }
        return;
    default:
        for (int i = 0; i < PROFIL_SCHNITTGROESSEN; ++i)
            f[i] = 0.0;
        return;
    }
}

} // namespace

// Puts the extremes and the numbers of their points into ProfilErgebnis. The points, their count
// and the section kind have to be in the store beforehand.
int Calc_Profil_Spannungen(double n, double vy, double vz, double t, double my, double mz,
                           double t_omega, double bimoment)
{
    ProfilErgebnisSpeicher& e = ProfilErgebnis;
    // Cleared before the early return, so a section without points does not keep the results of
    // the last call.
    e.sigmaMax = e.sigmaMin = e.tauExtrem = e.vergleichMax = 0.0;
    e.sigmaMaxPunkt = e.sigmaMinPunkt = e.tauExtremPunkt = e.vergleichMaxPunkt = 0;
    const int count = e.anzahl[2] < PROFIL_PUNKTE_MAX ? e.anzahl[2] : PROFIL_PUNKTE_MAX;
    if (count <= 0)
        return 0;
    double f[PROFIL_SCHNITTGROESSEN] = {n, vy, vz, t, my, mz, t_omega, bimoment};
    Resolve_Forces(f);
    for (int i = 0; i < count; ++i) {
        const ProfilSpannungspunkt& p = e.punkte[i];
        const double sigma = p.sigma[0] * f[SG_N] + p.sigma[1] * f[SG_MY] + p.sigma[2] * f[SG_MZ] +
                             p.sigma[3] * f[SG_B];
        const double tau = p.tau[0] * f[SG_VY] + p.tau[1] * f[SG_VZ] +
                           p.tau[2] * std::fabs(f[SG_T]) + p.tau[3] * f[SG_TW];
        // Equivalent stress at this one point: sigma 1 and tau 4 give sqrt(1 + 48) = 7. The
        // extremes cannot replace it, as they may belong to different points.
        const double v = std::sqrt(sigma * sigma + 3.0 * tau * tau);
        // The first point sets every extreme, since a start from 0 would hide purely negative
        // stresses: -5 and then -3 give the maximum -3 at point 1. Equal values keep the earlier
        // point.
        if (i == 0 || sigma > e.sigmaMax) {
            e.sigmaMax = sigma;
            e.sigmaMaxPunkt = i;
        }
        if (i == 0 || sigma < e.sigmaMin) {
            e.sigmaMin = sigma;
            e.sigmaMinPunkt = i;
        }
        // Compared by magnitude but stored with its sign: 4 and then -6 leaves -6.
        if (i == 0 || std::fabs(tau) > std::fabs(e.tauExtrem)) {
            e.tauExtrem = tau;
            e.tauExtremPunkt = i;
        }
        if (i == 0 || v > e.vergleichMax) {
            e.vergleichMax = v;
            e.vergleichMaxPunkt = i;
        }
    }
    return 0;
}

int Calc_Profil_Spannungen_Ohne_Woelbtorsion(double n, double vy, double vz, double t, double my,
                                             double mz, double bimoment)
{
    // Only the tau[3] part drops out; the bimoment still acts through sigma[3].
    return Calc_Profil_Spannungen(n, vy, vz, t, my, mz, 0.0, bimoment);
}

// Moves from ref to p1 first and turns afterwards, so both points are given in the unturned axes.
// The work is done on a local copy, so in and out may be the same array.
int Transform_Schnittgroessen(const double ref[2], double angle, const double p1[2],
                              const double*, const double in[PROFIL_SCHNITTGROESSEN],
                              double out[PROFIL_SCHNITTGROESSEN])
{
    double f[PROFIL_SCHNITTGROESSEN];
    Copy_Forces(in, f);
    Move_Forces(ref, p1, f);
    Turn_Forces(angle, f);
    Copy_Forces(f, out);
    return 0;
}

// Undoes Transform_Schnittgroessen for the same ref, angle and p1. The steps run backwards,
// because the lever arm applies in the unturned axes.
int Transform_Schnittgroessen_Zurueck(const double ref[2], double angle, const double p1[2],
                                      const double*, const double in[PROFIL_SCHNITTGROESSEN],
                                      double out[PROFIL_SCHNITTGROESSEN])
{
    double f[PROFIL_SCHNITTGROESSEN];
    Copy_Forces(in, f);
    Turn_Forces(-angle, f);
    Move_Forces(p1, ref, f);
    Copy_Forces(f, out);
    return 0;
}

// The turn comes first here, so p1 and p2 are points in the turned axes.
int Transform_Schnittgroessen_Punkte(const double*, double angle, const double p1[2],
                                     const double p2[2], const double in[PROFIL_SCHNITTGROESSEN],
                                     double out[PROFIL_SCHNITTGROESSEN])
{
    double f[PROFIL_SCHNITTGROESSEN];
    Copy_Forces(in, f);
    Turn_Forces(angle, f);
    Move_Forces(p1, p2, f);
    Copy_Forces(f, out);
    return 0;
}
