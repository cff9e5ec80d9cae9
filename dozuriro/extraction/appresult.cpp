// Partial safety factors, result records and object classes.
#include "dozuriro/extraction/appresult.h"

#include <cstdio>
#include <cstring>

#include <string>

#include "dozuriro/thin_walled/imperfektion.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// Three loosely coupled services sit here: a lazily read table of safety factor pairs, the records
// that hold results, and the text labels of model objects. The factors live in process-wide state
// that is filled on first request and kept until a reset. A record is one struct plus one zeroed
// block; creating it hangs it into the global doubly linked list, and from there it can be viewed,
// walked, filtered, spliced into other lists or freed. The list that holds a record owns it.
// Labels are built as strings from type code and object and cut to the caller's buffer at the very
// end.
const double VORGABE_PAARE[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};

// Working copy of the pairs, concrete at even and steel at odd indices. A short or absent file
// overwrites only part of it or nothing, so it has to hold the defaults before each read.
double Paare[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
// Records that a read was attempted, not that it succeeded: with the file absent, later calls use
// the defaults and do not try to open it again until the reset.
bool Gelesen = false;

void Read_BOP(void)
{
    FILE* fp = Open_Prefixed_File("_BOP.EIN", "r");
    if (!fp) return;
    int version;
    if (std::fscanf(fp, " V%d", &version) == 1) {
        // Version 1 files supply three pairs, so the fourth keeps its default 1.5/1.15; versions
        // from 2 on supply four.
        int pairs = version > 1 ? 4 : 3;
        for (int k = 0; k < pairs; ++k) {
            double concrete, steel;
            // Both numbers must parse before either is stored. A file that ends after the concrete
            // value of the third pair leaves pairs 1 and 2 from the file and pairs 3 and 4 at
            // their defaults.
            if (std::fscanf(fp, " %lf%lf", &concrete, &steel) != 2) break;
            Paare[2 * k] = concrete;
            Paare[2 * k + 1] = steel;
        }
    }
    std::fclose(fp);
}

// Writes all ten entries of out in every branch, so the caller needs no initialisation but must
// provide room for TEILSICHERHEITEN doubles. Above type 30 the pairs move up by two places: pair 1
// lands in out[2] and out[3], pair 4 in out[8] and out[9].
void Fill(int proof_type, const double* pairs, double* out)
{
    if (proof_type > 30) {
        out[0] = out[1] = 1.0;
        for (int k = 0; k < 8; ++k) out[2 + k] = pairs[k];
    } else {
        for (int k = 0; k < TEILSICHERHEITEN; ++k) out[k] = 1.0;
        if (proof_type == 1 || proof_type == 9) {
            out[0] = 0.0;
            out[1] = 1.75;
        }
    }
}

// Owner of every newly created record. Save_Ergebnisliste and Restore_Ergebnisliste swap its
// contents, so the functions working on it see only the list installed at the moment.
Ergebnisliste Global = {nullptr, nullptr};
// Advances only after both allocations of a record have succeeded and is not set back when records
// are freed, so a number does not come round again while other records are deleted.
int32_t LaufendeNummer = 0;

int Clamp0(int n) { return n < 0 ? 0 : n; }

// Compares addresses only and does not dereference the candidate, so a pointer that is not in the
// list can be tested. The cost is a linear scan for each check.
bool Contains(const Ergebnisliste* list, const Ergebnissatz* record)
{
    for (Ergebnissatz* r = list->kopf; r; r = r->naechster)
        if (r == record) return true;
    return false;
}

// The record must really be in this list, which is not checked here: for a record without
// neighbours the head and tail of the given list are overwritten. Both links of the record are
// cleared so that Append can take it into another list.
void Unlink(Ergebnisliste* list, Ergebnissatz* r)
{
    if (r->vorher) r->vorher->naechster = r->naechster;
    else list->kopf = r->naechster;
    if (r->naechster) r->naechster->vorher = r->vorher;
    else list->ende = r->vorher;
    r->vorher = r->naechster = nullptr;
}

void Append(Ergebnisliste* list, Ergebnissatz* r)
{
    r->naechster = nullptr;
    r->vorher = list->ende;
    if (list->ende) list->ende->naechster = r;
    else list->kopf = r;
    list->ende = r;
}

// Frees the block with all arrays and then the struct, without touching neighbours. Callers unlink
// the record first or, as Free_Ergebnisliste does, discard the whole chain.
void Release(Ergebnissatz* r)
{
    if (r->block) JUV_FREE(r->block);
    JUV_FREE(r);
}

int Walk(Ergebnisliste* list, ErgebnissatzFct visitor, void* user)
{
    int result = 1;
    Ergebnissatz* r = list->kopf;
    while (r) {
        // The successor is fetched before the visitor runs because the current record may be freed
        // below. A visitor must therefore not free the following record itself.
        Ergebnissatz* next = r->naechster;
        result = visitor(r, user);
        if (result == 0) return 0;
        if (result < 0) {
            Unlink(list, r);
            Release(r);
            // The sign only asks for deletion; the magnitude survives as the walk's result. If the
            // last visitor call returns -3, its record is freed and the walk returns 3.
            result = -result;
        }
        r = next;
    }
    return result;
}

void Zero_View(ErgebnisMatrix* out)
{
    if (out) std::memset(out, 0, sizeof *out);
}

// Produces a view that points into the record's block without copying, so it is valid only as long
// as the record lives. The row is checked only for a single-row view; the whole-collective form
// ignores it.
int View(const Ergebnissatz* r, int collective, int row, bool single, bool extreme,
         ErgebnisMatrix* out)
{
    // Cleared before the checks so that a refused request leaves an empty view, and so that the
    // plain form ends up with both plane offsets at 0.
    Zero_View(out);
    if (!r || !out || collective < 0 || collective >= r->kollektive) return 0;
    if (single && (row < 0 || row >= r->zeilen)) return 0;
    double* base = r->kollektivDaten + static_cast<size_t>(collective) * r->kollektivAbstand;
    // With 3 rows of 6 values the collective stride is 18, so row 2 of collective 1 starts at 18 +
    // 2 x 6 = double 30 of the collective data.
    out->werte = single ? base + static_cast<size_t>(row) * r->kollektivWerte : base;
    out->zeilen = single ? 1 : r->zeilen;
    out->zeilenabstand = r->kollektivWerte;
    if (extreme) {
        // The row stride stays the full value count while the columns halve: 6 values give 3
        // columns, minimum at offset 0 and maximum at offset 3. An odd count rounds down, so with
        // 7 the last value belongs to neither plane.
        out->spalten = r->kollektivWerte / 2;
        out->minOffset = 0;
        out->maxOffset = r->kollektivWerte / 2;
    } else {
        out->spalten = r->kollektivWerte;
    }
    return 1;
}

// Moves the source's chain between before and after (either may be null) of the target.
void Insert_Chain(Ergebnisliste* target, Ergebnisliste* source, Ergebnissatz* before,
                  Ergebnissatz* after)
{
    // An empty source has no head or tail to link, so the target must stay untouched.
    if (!source->kopf) return;
    source->kopf->vorher = before;
    source->ende->naechster = after;
    if (before) before->naechster = source->kopf;
    else target->kopf = source->kopf;
    if (after) after->vorher = source->ende;
    else target->ende = source->ende;
    // The source gives up its records here; otherwise two lists would own the same chain and both
    // would free it.
    source->kopf = source->ende = nullptr;
}

} // namespace

int Get_Teilsicherheitsbeiwerte(int proof_type, double* out)
{
    // Taken before the read so that the call which performs it reports 0 and later ones report 1.
    int result = Gelesen ? 1 : 0;
    if (!Gelesen) {
        Read_BOP();
        Gelesen = true;
    }
    if (out) Fill(proof_type, Paare, out);
    return result;
}

void Reset_Teilsicherheitsbeiwerte(void)
{
    // The defaults have to come back before the next read, because a missing or three-pair file
    // would otherwise leave factors of the previous file in place.
    std::memcpy(Paare, VORGABE_PAARE, sizeof Paare);
    Gelesen = false;
}

// Works on a local copy of the defaults and neither reads nor changes the process-wide pairs, so
// it is independent of the file and its reset. A block, when given, must hold at least ten
// doubles.
int Get_Teilsicherheitsbeiwerte_Aus_Satz(const void* const* record, int proof_type, double* out)
{
    if (!out) return 0;
    double pairs[8];
    std::memcpy(pairs, VORGABE_PAARE, sizeof pairs);
    const double* block = record ? static_cast<const double*>(record[8]) : nullptr;
    if (block) {
        // Traced for proof types above 30: block[6] and block[7] become pair 4 and end in out[8]
        // and out[9], while block[8] and block[9] become pair 3 and end in out[6] and out[7].
        static const int order[4] = {0, 1, 3, 2};  // the block holds pairs 1, 2, 4, 3
        for (int k = 0; k < 4; ++k) {
            pairs[2 * order[k]] = block[2 + 2 * k];
            pairs[2 * order[k] + 1] = block[3 + 2 * k];
        }
    }
    Fill(proof_type, pairs, out);
    return 1;
}

// Sizes one block for all arrays, then places the pointers into it. For 3 rows, 1 flag word, 4
// plain values, 6 collective values and 2 collectives that is 24 + 36 doubles and 6 + 6 + 2
// integers, or 536 bytes. Only a fully built record enters the global list.
Ergebnissatz* Create_Ergebnissatz(int art, int wert, int rows, int flags_per_row,
                                  int plain_values, int collective_values, int collectives)
{
    rows = Clamp0(rows);
    flags_per_row = Clamp0(flags_per_row);
    plain_values = Clamp0(plain_values);
    collective_values = Clamp0(collective_values);
    collectives = Clamp0(collectives);
    size_t n_flags = static_cast<size_t>(collectives) * rows * flags_per_row;
    size_t n_plain = static_cast<size_t>(rows) * plain_values * 2;
    size_t n_coll = static_cast<size_t>(collectives) * rows * collective_values;
    size_t n_ints = n_flags + 3 * static_cast<size_t>(collectives) +
                    static_cast<size_t>(collectives) * flags_per_row;
    size_t bytes = (n_plain + n_coll) * sizeof(double) + n_ints * sizeof(int32_t);

    Ergebnissatz* r = static_cast<Ergebnissatz*>(JUV_CALLOC(1, sizeof(Ergebnissatz)));
    if (!r) return nullptr;
    // With all counts zero there is nothing to allocate; the null block is then legitimate and
    // must not be taken for a failed allocation.
    r->block = bytes ? JUV_CALLOC(1, bytes) : nullptr;
    if (bytes && !r->block) {
        JUV_FREE(r);
        return nullptr;
    }
    // Doubles come first and the 32-bit words behind them, which keeps both kinds aligned without
    // padding. A change in this order must match the size computed above.
    double* d = static_cast<double*>(r->block);
    r->werte = d;
    r->kollektivDaten = d + n_plain;
    int32_t* i = reinterpret_cast<int32_t*>(d + n_plain + n_coll);
    r->flags = i;
    r->kollektivNummern = i + n_flags;
    r->kollektivA = r->kollektivNummern + collectives;
    r->kollektivB = r->kollektivA + collectives;
    r->kombiFlags = r->kollektivB + collectives;
    for (int k = 0; k < collectives; ++k) r->kollektivNummern[k] = k + 1;
    r->nummer = ++LaufendeNummer;
    r->art = art;
    r->wert = wert;
    r->flagAnzahl = flags_per_row;
    r->werteAnzahl = plain_values;
    r->kollektivWerte = collective_values;
    r->kollektive = collectives;
    r->zeilen = rows;
    r->kollektivAbstand = collective_values * rows;
    Append(&Global, r);
    return r;
}

void Free_Ergebnissatz(Ergebnissatz* record)
{
    // A record that was moved to a saved, filtered or spliced list is not found here and stays
    // alive; Remove_Ergebnissatz with that list frees it.
    if (!record || !Contains(&Global, record)) return;
    Unlink(&Global, record);
    Release(record);
}

void Free_Alle_Ergebnissaetze(void) { Free_Ergebnisliste(&Global); }

int Count_Ergebnissaetze(void)
{
    int n = 0;
    for (Ergebnissatz* r = Global.kopf; r; r = r->naechster) ++n;
    return n;
}

int Count_Ergebnis_Kollektive(void)
{
    int n = 0;
    for (Ergebnissatz* r = Global.kopf; r; r = r->naechster) n += r->kollektive;
    return n;
}

int For_Each_Ergebnissatz(ErgebnissatzFct visitor, void* user)
{
    return visitor ? Walk(&Global, visitor, user) : 0;
}

// ORs into what is already there without clearing it, so a second call is harmless, but a bit
// later removed from a row stays set in the combined word. With 2 words and 3 rows, collective 1,
// row 2, word 1 is read from flags[(3 + 2) x 2 + 1] = flags[11] and goes to kombiFlags[3].
void Combine_Ergebnissatz_Flags(Ergebnissatz* record)
{
    if (!record) return;
    int f = record->flagAnzahl;
    for (int k = 0; k < record->kollektive; ++k)
        for (int row = 0; row < record->zeilen; ++row)
            for (int w = 0; w < f; ++w)
                record->kombiFlags[k * f + w] |=
                    record->flags[(static_cast<size_t>(k) * record->zeilen + row) * f + w];
}

int Get_Ergebnissatz_Kollektiv(const Ergebnissatz* record, int collective, ErgebnisMatrix* out)
{
    return View(record, collective, 0, false, false, out);
}

int Get_Ergebnissatz_Kollektiv_Extrem(const Ergebnissatz* record, int collective,
                                      ErgebnisMatrix* out)
{
    return View(record, collective, 0, false, true, out);
}

int Get_Ergebnissatz_Zeile(const Ergebnissatz* record, int collective, int row,
                           ErgebnisMatrix* out)
{
    return View(record, collective, row, true, false, out);
}

int Get_Ergebnissatz_Zeile_Extrem(const Ergebnissatz* record, int collective, int row,
                                  ErgebnisMatrix* out)
{
    return View(record, collective, row, true, true, out);
}

// Ownership passes to the caller and new records collect in a fresh global list. With a null out
// nothing moves, since the records would have no owner.
void Save_Ergebnisliste(Ergebnisliste* out)
{
    if (!out) return;
    *out = Global;
    Global = {nullptr, nullptr};
}

void Restore_Ergebnisliste(const Ergebnisliste* list)
{
    // Records created since the save are freed here, so any that should survive must be moved out
    // before.
    Free_Ergebnisliste(&Global);
    // Only head and tail are copied; the caller's struct still names the same records and must not
    // be freed as well.
    if (list) Global = *list;
}

int Remove_Ergebnissatz(Ergebnisliste* list, Ergebnissatz* record)
{
    if (!list || !record || !Contains(list, record)) return 0;
    Unlink(list, record);
    Release(record);
    return 1;
}

void Free_Ergebnisliste(Ergebnisliste* list)
{
    if (!list) return;
    Ergebnissatz* r = list->kopf;
    while (r) {
        Ergebnissatz* next = r->naechster;
        Release(r);
        r = next;
    }
    list->kopf = list->ende = nullptr;
}

int Splice_Ergebnisliste_Nach(Ergebnisliste* target, Ergebnisliste* source,
                              Ergebnissatz* record)
{
    if (!target || !source) return 0;
    if (record && !Contains(target, record)) return 0;
    // A null record means the tail, and with an empty target this is null too. Insert_Chain then
    // gets no neighbours on either side and makes the chain the whole list.
    Ergebnissatz* before = record ? record : target->ende;
    Insert_Chain(target, source, before, before ? before->naechster : nullptr);
    return 1;
}

int Splice_Ergebnisliste_Vor(Ergebnisliste* target, Ergebnisliste* source,
                             Ergebnissatz* record)
{
    if (!target || !source) return 0;
    if (record && !Contains(target, record)) return 0;
    Ergebnissatz* after = record ? record : target->kopf;
    Insert_Chain(target, source, after ? after->vorher : nullptr, after);
    return 1;
}

int For_Each_In_Ergebnisliste(Ergebnisliste* list, ErgebnissatzFct visitor, void* user)
{
    return list && visitor ? Walk(list, visitor, user) : 0;
}

// Unlike in a walk, 0 does not stop the pass but leaves the record where it is. Selected records
// keep their relative order, and the caller becomes owner of the returned list and has to free or
// splice it.
Ergebnisliste Filter_Ergebnisliste(Ergebnisliste* list, ErgebnissatzFct selector, void* user)
{
    Ergebnisliste picked = {nullptr, nullptr};
    if (!list || !selector) return picked;
    Ergebnissatz* r = list->kopf;
    while (r) {
        Ergebnissatz* next = r->naechster;
        int s = selector(r, user);
        if (s > 0) {
            Unlink(list, r);
            Append(&picked, r);
        } else if (s < 0) {
            Unlink(list, r);
            Release(r);
        }
        r = next;
    }
    return picked;
}

// The hundreds are dropped first: 212 becomes 12 and gives 11. Codes between the ranges, such as
// 18 or 19, come back as they are.
int Get_Objekt_Klasse(int type_code)
{
    int c = type_code % 100;
    if (c >= 6 && c <= 9) return 7;
    if (c >= 10 && c <= 13) return 11;
    if (c >= 14 && c <= 17) return 15;
    if (c >= 20 && c <= 23) return 21;
    return c;
}

// ---- Object labels -----------------------------------------------------------------------------

namespace {

std::string Zahl(const char* format, int32_t value)
{
    char text[32];
    crt_snprintf(text, sizeof text, format, value);
    return text;
}

// Leading blanks and tabs go, trailing ones together with line ends; a name of blanks only
// collapses to an empty text, which Name_Anhaengen treats like a null name.
std::string Getrimmt(const char* name)
{
    if (!name) return std::string();
    const char* begin = name;
    while (*begin == ' ' || *begin == '\t') ++begin;
    const char* end = begin + std::strlen(begin);
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\n' ||
                           end[-1] == '\r'))
        --end;
    return std::string(begin, end);
}

// Appends the trimmed name behind ": " (or alone on an empty text); an empty name takes a
// trailing separator away.
void Name_Anhaengen(std::string* text, const char* name)
{
    const std::string n = Getrimmt(name);
    if (n.empty()) {
        // Undoes a separator written in advance: "Einwirkung 2: " with an empty name becomes
        // "Einwirkung 2". The length test must come first, because size() - 2 would wrap around on
        // a shorter text.
        if (text->size() >= 2 && text->compare(text->size() - 2, 2, ": ") == 0)
            text->erase(text->size() - 2);
        return;
    }
    if (!text->empty() && (text->size() < 2 || text->compare(text->size() - 2, 2, ": ") != 0))
        *text += ": ";
    *text += n;
}

// Number and name of an object by the label bits.
void Objekt_Text(std::string* text, int flags, const char* format, const JUVParamHeader& h)
{
    if (flags & LABEL_NUMMERN) *text += Zahl(format, h.id);
    if (flags & LABEL_NAMEN) Name_Anhaengen(text, h.name);
}

bool Ist_Imperfektion(const Einwirkung* action)
{
    return action && (action->flags & EINWIRKUNG_IMPERFEKTION);
}

const Extremierung* Oberste(const Extremierung* ex)
{
    while (ex && ex->parent) ex = ex->parent;
    return ex;
}

// Finds the proof whose number and name precede the object part. A nested extremization is
// resolved through its topmost parent, a collective through its own owner and, failing that, its
// group's. Load cases, actions and the overall summary yield null and so get no proof part.
const Nachweis* Eigentuemer(int code, const void* object)
{
    if (!object) return nullptr;
    if (code >= 6 && code <= 9) return Oberste(static_cast<const Extremierung*>(object))->owner;
    if (code >= 10 && code <= 13) {
        const Lastkollektiv* lk = static_cast<const Lastkollektiv*>(object);
        return lk->owner ? lk->owner : (lk->group ? lk->group->owner : nullptr);
    }
    if (code >= 14 && code <= 17) return static_cast<const Nachweis*>(object);
    if (code >= 20 && code <= 23) return static_cast<const LastkollektivGruppe*>(object)->owner;
    return nullptr;
}

// The object part; false for a type code without label.
bool Objekt_Teil(std::string* text, int flags, int code, const void* object)
{
    // Handled ahead of the null check because this summary stands for no single object and is
    // valid without one.
    if (code == 5) {
        if (flags & LABEL_NAMEN) *text = "Zusammenfassung aller Nachweise";
        return true;
    }
    if (!object) return false;
    if (code == 2) {
        const Lastfall* lf = static_cast<const Lastfall*>(object);
        const Einwirkung* action = lf->owner;
        // A load case without an action counts as an ordinary one and is labelled with action
        // number 0. With number and name bits the result reads like "Einwirkung 2: Lastfall 7:
        // Wind", with the name bit alone "Einwirkung 2: Wind".
        if (Ist_Imperfektion(action)) {
            if (flags & LABEL_NUMMERN)
                *text += Zahl("Imperfektion %d", Get_Imperfektion_Nummer(lf));
        } else if (flags & (LABEL_NUMMERN | LABEL_NAMEN)) {
            *text += Zahl("Einwirkung %d: ", action ? action->header.number : 0);
            if (flags & LABEL_NUMMERN) *text += Zahl("Lastfall %d", lf->header.number);
        }
        if (flags & LABEL_NAMEN) Name_Anhaengen(text, lf->header.name);
        return true;
    }
    if (code >= 6 && code <= 9) {
        const Extremierung* ex = static_cast<const Extremierung*>(object);
        if (flags & LABEL_NUMMERN) {
            if (ex->parent) {
                char path[256];
                *text += "Extremierung ";
                *text += Format_Extremierung_Path(path, sizeof path, ex);
            } else {
                *text += Zahl("Extremierung %d", ex->header.id);
            }
        }
        if (flags & LABEL_NAMEN) Name_Anhaengen(text, ex->header.name);
        return true;
    }
    if (code >= 10 && code <= 13) {
        Objekt_Text(text, flags, "Lastkollektiv %d",
                    static_cast<const Lastkollektiv*>(object)->header);
        return true;
    }
    if (code >= 14 && code <= 17) {
        if (flags & LABEL_NAMEN) *text = "Zusammenfassung";
        return true;
    }
    if (code >= 20 && code <= 23) {
        Objekt_Text(text, flags, "Lastkollektiv-Generierung %d",
                    static_cast<const LastkollektivGruppe*>(object)->header);
        return true;
    }
    if (code == 60) {
        const Einwirkung* action = static_cast<const Einwirkung*>(object);
        if (Ist_Imperfektion(action)) {
            // The fixed plural replaces number and name, so the action's own name does not appear
            // even when names are requested.
            if (flags & (LABEL_NUMMERN | LABEL_NAMEN)) *text = "Imperfektionen";
            return true;
        }
        if (flags & LABEL_NUMMERN) *text += Zahl("Einwirkung %d", action->header.number);
        if (flags & LABEL_NAMEN) Name_Anhaengen(text, action->header.name);
        return true;
    }
    return false;
}

// Cuts by bytes and always terminates: "Zusammenfassung" with size 5 is stored as "Zusa". Size 1
// leaves room for the terminator only and returns 0 like an empty text.
int Ausgeben(char* buffer, int size, const std::string& text)
{
    if (!buffer || size <= 0) return 0;
    const size_t n = text.size() < static_cast<size_t>(size - 1) ? text.size()
                                                                 : static_cast<size_t>(size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n > 0 ? 1 : 0;
}

} // namespace

int Format_Objekt_Label(char* buffer, int size, int flags, int type_code, const void* object)
{
    // Emptied before anything can fail, so the caller finds a terminated string even when 0 is
    // returned.
    if (buffer && size > 0) buffer[0] = '\0';
    const int code = type_code % 100;
    std::string part;
    if (!Objekt_Teil(&part, flags, code, object)) return 0;
    std::string text;
    if (const Nachweis* proof = Eigentuemer(code, object)) {
        if (flags & LABEL_NACHWEIS) text = Zahl("Nachweis %d", proof->header.id);
        if (flags & LABEL_NACHWEIS_NAME) Name_Anhaengen(&text, proof->header.name);
    }
    // The separator needs text on both sides. Proof 3 and extremization 5 with both number bits
    // give "Nachweis 3: Extremierung 5"; without object bits only "Nachweis 3" remains.
    if (!text.empty() && !part.empty()) text += ": ";
    text += part;
    return Ausgeben(buffer, size, text);
}

int Format_Objekt_Kurzlabel(char* buffer, int size, int type_code, const void* object)
{
    if (buffer && size > 0) buffer[0] = '\0';
    const int code = type_code % 100;
    std::string text;
    if (code == 5) {
        text = "Zusammenfassung";
    } else if (!object) {
        return 0;
    } else if (code == 2) {
        const Lastfall* lf = static_cast<const Lastfall*>(object);
        if (Ist_Imperfektion(lf->owner))
            text = Zahl("I%d", Get_Imperfektion_Nummer(lf));
        else
            text = Zahl("E%d/", lf->owner ? lf->owner->header.number : 0) +
                   Zahl("L%d", lf->header.number);
    } else if (code == 60) {
        const Einwirkung* action = static_cast<const Einwirkung*>(object);
        text = Ist_Imperfektion(action) ? std::string("Imperf.")
                                        : Zahl("Einw. %d", action->header.number);
    } else if (code >= 14 && code <= 17) {
        text = Zahl("Nachw. %d", static_cast<const Nachweis*>(object)->header.id);
    } else if ((code >= 6 && code <= 13) || (code >= 20 && code <= 23)) {
        // The prefix is left out when no owning proof is found. A grouped collective then carries
        // its group as well, for example "NW3/LG2/LK8".
        if (const Nachweis* proof = Eigentuemer(code, object))
            text = Zahl("NW%d/", proof->header.id);
        // The enclosing condition admits only 6..13 and 20..23, so these upper bounds are enough
        // to tell the three object types apart; widening it would send new codes into a wrong
        // cast.
        if (code <= 9) {
            text += Zahl("EX%d", static_cast<const Extremierung*>(object)->header.id);
        } else if (code <= 13) {
            const Lastkollektiv* lk = static_cast<const Lastkollektiv*>(object);
            if (lk->group) text += Zahl("LG%d/", lk->group->header.id);
            text += Zahl("LK%d", lk->header.id);
        } else {
            text += Zahl("LG%d", static_cast<const LastkollektivGruppe*>(object)->header.id);
        }
    } else {
        return 0;
    }
    return Ausgeben(buffer, size, text);
}
