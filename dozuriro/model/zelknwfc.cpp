// Proof-type callbacks and the proof parameter table.
#include "dozuriro/model/zelknwfc.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "juvlib/juv_files.h"
#include "juvlib/juv_wortarten.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadnchw.h"
#include "juvlib/juv_param.h"
#include "platform/msvcrt/msvcrt.h"
#include "dozuriro/model/zelkgpfc.h"

namespace {

const char kSource[] = "zelknwfc.cpp";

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
    for (int i = count; i < wanted; ++i) std::memcpy(grown + size * i, fill, size);
    return grown;
}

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
    return n > INT32_MAX - extra ? -1 : n + extra;
}

// ---- Handler table -------------------------------------------------------------------------

int32_t Proof_Code(void* object)
{
    return object ? static_cast<Nachweis*>(object)->typeCode : 0;
}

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
    Free_Nwfc_Tabelle(Get_NachweisDaten_Tabelle(data));
    data->benutzer = nullptr;
    Free_NachweisDaten(data);
}

// Reads count values with " %d" (" %lf"), storing the first `room`. The number read; below
// count when the text ended.
int Read_Ints(FILE* fp, int32_t* values, int room, int count)
{
    for (int i = 0; i < count; ++i) {
        int v;
        if (Scan_Words(fp, " %d", &v) != 1) return i;
        if (i < room) values[i] = v;
    }
    return count;
}

int Read_Reals(FILE* fp, double* values, int room, int count)
{
    for (int i = 0; i < count; ++i) {
        double v;
        if (Scan_Words(fp, " %lf", &v) != 1) return i;
        if (i < room) values[i] = v;
    }
    return count;
}

// The count and its integers, all on one line as the writer puts them (a word missing would
// take the next line's first): the first `room` stored. False when the line holds another
// number of words or one is no integer.
bool Read_Int_Row(FILE* fp, int32_t* values, int room, int* count)
{
    enum { WERTE_MAX = 4096 };
    int c;
    while ((c = std::fgetc(fp)) != EOF && std::isspace(c)) {
    }
    if (c == EOF) return false;
    std::ungetc(c, fp);
    std::vector<int> row(WERTE_MAX + 2);
    const int got = Read_Int_Words_Line(fp, row.data(), 1, WERTE_MAX + 2);
    if (got < 1 || !Check_Wortart(0, row[0], WA_NACHWEIS_GANZE) || row[0] < 0 ||
        row[0] > WERTE_MAX)
        return false;
    if (got != row[0] + 1) {
        Note_Wortfehler(fp, static_cast<int64_t>(ftello(fp)) - 1, "", "ganze Zahl");  // its line end
        return false;
    }
    *count = row[0];
    for (int i = 0; i < *count && i < room; ++i) values[i] = row[(size_t)i + 1];
    return true;
}

// " %d%d" count and columns of their word kinds, negative as 0; false when the text ended,
// when there are items without columns, or when count exceeds max or the values the rest of the
// file can hold.
bool Read_Count(FILE* fp, int* count, int* columns, int max, int count_art, int column_art)
{
    if (Scan_Words(fp, " %d%d", count, columns) != 2 || !Check_Wortart(0, *count, count_art) ||
        !Check_Wortart(1, *columns, column_art))
        return false;
    if (*count < 0) *count = 0;
    if (*columns < 0) *columns = 0;
    if (*count > 0 && *columns == 0) return false;
    return *count <= max && Count_Fits_File(fp, int64_t{*count} * *columns, 2, INT64_MAX);
}

// A row or pair counts as read once any of its values was read. False when the text ended or a
// count was refused.
bool Read_Table(FILE* fp, NwfcTabelle* table)
{
    int rows, columns;
    if (!Read_Count(fp, &rows, &columns, NWFC_ZEILEN_MAX, WA_NACHWEIS_ZEILEN, WA_NACHWEIS_SPALTEN))
        return false;
    Rows_Allocated(table, rows);  // without memory the rows are read and dropped
    for (int r = 0; r < rows; ++r) {
        bool kept = r < table->zeilenAngelegt;
        int32_t scratch[NWFC_ZEILE_WERTE];
        int read = Read_Ints(fp, kept ? table->zeilen[r].werte : scratch, NWFC_ZEILE_WERTE,
                             columns);
        if (kept && read > 0) table->zeilenBenutzt = r + 1;
        if (read < columns) return false;
    }

    int pairs;
    if (!Read_Count(fp, &pairs, &columns, NWFC_EINTRAEGE_MAX, WA_NACHWEIS_PAARE,
                    WA_NACHWEIS_PAARWERTE))
        return false;
    Pairs_Allocated(table, pairs);
    for (int p = 0; p < pairs; ++p) {
        bool kept = p < table->eintraegeAngelegt;
        int32_t values[NWFC_EINTRAG_WERTE] = {kDefaultPair.nummer, kDefaultPair.wert};
        if (kept) {
            values[0] = table->eintraege[p].nummer;
            values[1] = table->eintraege[p].wert;
        }
        int read = Read_Ints(fp, values, NWFC_EINTRAG_WERTE, columns);
        if (kept && read > 0) {
            table->eintraege[p].nummer = values[0];
            table->eintraege[p].wert = values[1];
            table->eintraegeBenutzt = p + 1;
        }
        if (read < columns) return false;
    }
    return true;
}

// The words the writer writes are the ones the word kinds take.
static_assert(Wortarten[WA_NACHWEIS_GANZE].bereiche[0][0] == NWFC_INTS, "");
static_assert(Wortarten[WA_NACHWEIS_REELLE].bereiche[0][0] == NWFC_REALS, "");
static_assert(Wortarten[WA_NACHWEIS_SPALTEN].bereiche[0][0] == NWFC_ZEILE_WERTE, "");
static_assert(Wortarten[WA_NACHWEIS_PAARWERTE].bereiche[0][0] == NWFC_EINTRAG_WERTE, "");
static_assert(Wortarten[WA_NACHWEIS_ZEILEN].bereiche[0][1] == NWFC_ZEILEN_MAX, "");
static_assert(Wortarten[WA_NACHWEIS_PAARE].bereiche[0][1] == NWFC_EINTRAEGE_MAX, "");

void* Nwfc_Read(FILE* fp, void* object)
{
    Nachweis* proof = static_cast<Nachweis*>(object);
    NachweisDaten* data = Make_Data(Proof_Code(object));
    if (!data) return nullptr;
    int count;
    bool ok = fp && Read_Int_Row(fp, data->ints, data->nInts, &count) &&
              Scan_Words(fp, " %d", &count) == 1 && Check_Wortart(0, count, WA_NACHWEIS_REELLE) &&
              Read_Reals(fp, data->reals, data->nReals, count) == count;
    if (ok) {
        if (!data->benutzer) data->benutzer = Create_Nwfc_Tabelle();
        NwfcTabelle* table = Get_NachweisDaten_Tabelle(data);
        if (kForm.with_table && table) ok = Read_Table(fp, table);
    }
    if (!ok) {
        Nwfc_Free(data, nullptr);
        data = nullptr;
    }
    if (proof) {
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

ObjDataOps g_nwfc_ops = {0, Nwfc_Create, Nwfc_Free, Nwfc_Read, Nwfc_Write, {}};

} // namespace

ObjDataOps* Get_Nwfc_Ops(void)
{
    return &g_nwfc_ops;
}

NwfcTabelle* Get_NachweisDaten_Tabelle(const NachweisDaten* data)
{
    return data ? static_cast<NwfcTabelle*>(data->benutzer) : nullptr;
}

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

NwfcZeile* Get_Nwfc_Zeile_Grow(NwfcTabelle* table, int index)
{
    if (!table || index < 0) return nullptr;
    if (index >= table->zeilenAngelegt) {
        int wanted = Sum(index, 10);
        if (wanted < 0 || !Rows_Allocated(table, wanted)) return nullptr;
    }
    table->zeilenBenutzt = index + 1;
    return &table->zeilen[index];
}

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
        start = table->eintraegeBenutzt;
        int end = Sum(start, n);
        if (end < 0) return nullptr;
        if (end > table->eintraegeAngelegt) {
            int wanted = Sum(end, 20);
            if (wanted < 0 || !Pairs_Allocated(table, wanted)) return nullptr;
        }
        table->zeilen[index].werte[1] = start;
        table->eintraegeBenutzt = end;
    }
    table->zeilenBenutzt = index + 1;
    return &table->eintraege[start];
}

const NwfcZeile* Get_Nwfc_Zeile(const NwfcTabelle* table, int index)
{
    if (!table || index < 0 || index >= table->zeilenBenutzt) return &kDefaultRow;
    return &table->zeilen[index];
}

const NwfcEintrag* Get_Nwfc_Zeile_Eintrag(const NwfcTabelle* table, int index)
{
    int32_t start = Get_Nwfc_Zeile(table, index)->werte[1];
    if (start < 0 || start >= table->eintraegeBenutzt) return nullptr;
    return &table->eintraege[start];
}

ObjDataOps* Get_Gruppen_Typ_Ops(int32_t code)
{
    return Get_LastkollektivGruppe_TypeOps(code);
}
