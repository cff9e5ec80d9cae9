// Reading and writing the proof sections "NACHWEISE-2003" (and older versions), "NACHWEISE-ARGS"
// and "NACHWEISE-STATE" of the system file, and the mapping of a proof's option values.
#include "nachweise/proof_editor/nchw_io.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "nachweise/proof_editor/lkom.h"
#include "juvlib/juv_files.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec0.h"
#include "nachweise/actions/nchw_hooks.h"
#include "nachweise/actions/nchw_names.h"
#include "nachweise/proof_editor/nchw_records.h"
#include "nachweise/actions/nchw_settings.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "nachweise/proof_editor/nchw_werte.h"
#include "itools/txt_blocks.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"

// Serialises the proof lists and the editor's state as whitespace-separated text under keyword
// lines, and reads them back. The writers and readers mirror each other value by value, so a
// change of order or number on one side needs the same on the other, and for proofs a new version
// number. Reading a proof section goes from Read_NACHWEISE_2003 through Read_Proof to the readers
// for objects, options, rules, collectives and generation rules, which share a Reader holding the
// file, the version and the stop flag. Proofs of unknown type are read to their end, then dropped
// and reported. The last two functions translate between option order and position order.
const NachweisArgs NachweisArgsStandard = {0, -1, -1, -1, -1, {-1, -1, -1, -1}, nullptr};
// What Write_NACHWEISE_ARGS falls back on when it is called without arguments. It is a plain
// pointer, so whoever sets it has to keep the target alive.
const NachweisArgs* AktuelleNachweisArgs = &NachweisArgsStandard;
// This switch and the variables below are part of the editor state: Get_Nachweise_State collects
// them and Set_Nachweise_State puts them back.
int32_t NachweisAnmerkungenAnbieten = 1;
int32_t NachweisGenerierungFuerNeue = 0;
char NachweisHilfe[50] = "XNCHW_GLOBAL";
int32_t LastkollektivGrenze = -1;
char NachweisProgrammname[50] = "";

namespace {

const char kKeyword[] = "NACHWEISE-2003";
const char kKeyword2001[] = "NACHWEISE-2001";
const char kKeywordArgs[] = "NACHWEISE-ARGS";
const char kKeywordState[] = "NACHWEISE-STATE";
// Version written to new files. The readers branch on it: generation rules from 2 on, their
// factors from 3, an eleventh header value from 4 and the proof's note from 5. A new field needs a
// higher number and a test in the reader, or older files get out of step.
const int kVersion = 5;

// ---- Writing ----------------------------------------------------------------------------------

void Write_Name(FILE* fp, const char* name)
{
    // The bytes AE and AF enclose the name, so that names with blanks can be read back whole. A
    // null name becomes an empty pair, which keeps the field in its place.
    crt_fprintf(fp, "\xAE%s\xAF\n", name ? name : "");
}

// Writes an object selection, whose element 0 holds the count and whose numbers follow from index
// 1. No selection and a count below 1 are both written as 0. A line break comes after every 30
// numbers, for 65 objects before the 31st and the 61st; the reader skips white space, so the
// breaks carry no meaning.
void Write_Objects(FILE* fp, const ObjektAuswahl* objects)
{
    if (!objects) {
        crt_fprintf(fp, "     0\n");
        return;
    }
    const int32_t n = objects[0] > 0 ? objects[0] : 0;
    crt_fprintf(fp, "%6d", n);
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0 && i % 30 == 0) crt_fprintf(fp, "\n      ");
        crt_fprintf(fp, " %d", objects[i + 1]);
    }
    crt_fprintf(fp, "\n");
}

// Writes one proof in the exact order Read_Proof expects: head, name, object slots, options,
// rules, collectives, generation rules, note.
void Write_Proof(FILE* fp, const NachweisKnoten* p)
{
    // The three counts are taken from the proof's fields while the loops below follow the lists.
    // The reader uses the counts as loop limits, so they have to agree with the lists.
    crt_fprintf(fp, " %d %d %d %d %d %d %d %d %d ", p->nummer, Get_Nachweis_Typnummer(p), p->flags,
                p->extremierungAnzahl, p->lastkollektivAnzahl, p->generierungAnzahl,
                p->objektmodus[0], p->objektmodus[1], p->objektmodus[2]);
    Write_Name(fp, p->name);
    for (const ObjektAuswahl* objects : p->objekte) Write_Objects(fp, objects);
    // A proof without a type is written with 0 options. The limit keeps the loop inside the
    // optionen array.
    int options = p->typ ? p->typ->optionsanzahl : 0;
    if (options > NACHWEIS_OPTIONEN) options = NACHWEIS_OPTIONEN;
    crt_fprintf(fp, "%6d", options);
    for (int i = 0; i < options; ++i) crt_fprintf(fp, " %d", p->optionen[i]);
    crt_fprintf(fp, "\n");
    for (const ExtremierungsKnoten* e = p->extremierungErste; e; e = e->nachfolger) {
        // A missing table counts as 0 rows whatever zeilenAnzahl says, so the file doesn't
        // announce rows that don't follow.
        const int32_t rows = e->zeilen ? e->zeilenAnzahl : 0;
        crt_fprintf(fp, "     %d %d %d %d %d %d %d %d %d %d %d %d %d ", e->nummer, rows,
                    e->faktormodus, e->regel[0], e->regel[1], e->basis[0], e->basis[1],
                    e->klasse[0], e->klasse[1], e->kombination[0], e->kombination[1],
                    e->teilfaktorwahl[0], e->teilfaktorwahl[1]);
        Write_Name(fp, e->name);
        for (int32_t i = 0; i < rows; ++i) {
            const LastfallFaktorZeile& r = e->zeilen[i];
            crt_fprintf(fp, "          %d %f %f %f %f\n", r.id, r.psiDom, r.psiSub, r.gammaSup,
                        r.gammaInf);
        }
    }
    for (const LastkollektivKnoten* k = p->lastkollektivErstes; k; k = k->nachfolger) {
        const int32_t rows = k->zeilen ? k->zeilenAnzahl : 0;
        crt_fprintf(fp, "     %d %d %d %d %d %d %d %d %d %d %d %d ", k->nummer, rows, k->regel[0],
                    k->regel[1], k->hauptkombination[0], k->hauptkombination[1], k->klasse[0],
                    k->klasse[1], k->kombination[0], k->kombination[1], k->teilfaktorwahl[0],
                    k->teilfaktorwahl[1]);
        Write_Name(fp, k->name);
        for (int32_t i = 0; i < rows; ++i) {
            const LastkollektivZeile& r = k->zeilen[i];
            // The product faktor isn't written; Read_Collective forms it again from psi and gamma.
            crt_fprintf(fp, "          %d %d %f %f\n", r.id, r.wert2, r.psi, r.gamma);
        }
    }
    for (const GenerierungsvorschriftKnoten* g = p->generierungErste; g; g = g->nachfolger) {
        const int32_t rows = g->zeilen ? g->zeilenAnzahl : 0;
        const int32_t* s = g->einstellungen;
        // s[5] stands behind s[6] and s[7] because a line below version 4 has only ten values and
        // ends with s[7]. Read_Generation undoes this order.
        crt_fprintf(fp, "     %d %d %d %d %d %d %d %d %d %d %d ", g->nummer, g->kollektivAnzahl,
                    rows, s[0], s[1], s[2], s[3], s[4], s[6], s[7], s[5]);
        Write_Name(fp, g->name);
        for (int32_t i = 0; i < rows; ++i) {
            const GenerierungsZeile& r = g->zeilen[i];
            crt_fprintf(fp, "          %d %d %d %d\n", r.art, r.nummer, r.wert, r.gruppierung);
        }
        Write_Lkom_Faktoren(fp, g);
    }
    Write_Text_Block(fp, p->anmerkung);
}

// Writes the general settings after the last proof, one labelled line per group. The labels let
// the reader recognise a missing line. The factors are rounded to two decimals and the span
// divisors to whole numbers, so 300.4 comes back as 300.
void Write_Settings(FILE* fp)
{
    const AllgemeineNachweiseinstellungenSatz& s = AllgemeineNachweiseinstellungen;
    const double* f = s.din1045Faktoren;
    crt_fprintf(fp, "Snow: %d\n", s.UeberNN1000m);
    crt_fprintf(fp, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", s.din18800Prinzip,
                s.gammaGWahl, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
    crt_fprintf(fp, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", s.nutzungsklasse, s.gammaMStandard,
                s.kmodStandard, s.holzWert4, s.gammaM[0], s.gammaM[1], s.gammaM[2], s.kdef);
    for (double k : s.kmod) crt_fprintf(fp, " %.2f", k);
    crt_fprintf(fp, "\n");
    crt_fprintf(fp, "more: %d", s.grenzwerteStandard);
    for (double d : s.spannweitenTeiler) crt_fprintf(fp, " %.0f", d);
    crt_fprintf(fp, "\n");
    // The trailing 0 is a place filler that Read_Settings reads and discards.
    crt_fprintf(fp, "rest: %d 0\n", s.AutomatischeExtremierungen);
}

// ---- Reading ----------------------------------------------------------------------------------

struct Reader {
    // Version 0 means that no proof section has been recognised yet.
    explicit Reader(FILE* f, int v = 0) : fp(f), version(v) {}
    FILE* fp;
    int version;
    bool stop = false;  // a value could not be read: the rest of the section is left
    std::vector<std::pair<int32_t, int32_t>> unknown;  // proof and type number of dropped proofs
};

// On failure the target keeps its value, so presets survive a missing number. The local x also
// keeps fscanf's int apart from the int32_t target.
bool Int(Reader& r, int32_t* v)
{
    int x = 0;
    if (std::fscanf(r.fp, "%d", &x) != 1) return false;
    *v = x;
    return true;
}

// Stops at the first number it can't read; the ones before it are already stored. Callers
// therefore read into local arrays and use them only after success.
bool Ints(Reader& r, int32_t* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!Int(r, &v[i])) return false;
    return true;
}

bool Real(Reader& r, double* v) { return std::fscanf(r.fp, "%lf", v) == 1; }

bool Reals(Reader& r, double* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!Real(r, &v[i])) return false;
    return true;
}

// A negative result means that no name was found. The buffer's size isn't passed on; the callers
// here use 256 bytes.
bool Name(Reader& r, char* buf) { return Read_Guillemet_String(r.fp, buf) >= 0; }

// Returns false so that a reader can note the failure and leave in one statement. The flag tells
// the section reader that the position in the file is lost and the settings can't be read.
bool Stop(Reader& r)
{
    r.stop = true;
    return false;
}

// A negative word takes the proof type's value.
void Type_Value(int32_t* word, int32_t value)
{
    // Negative words thus follow the proof type, while 0 and above are the file's own choice and
    // stay.
    if (*word < 0) *word = value;
}

// The word pairs of a rule or collective: combination rule, proof class, combination kind.
void Type_Values(const NachweisTyp* t, int32_t* regel, int32_t* klasse, int32_t* kombination)
{
    // Without a type the words stay as read; such a proof is removed later by Drop_Untyped. Entry
    // 0 of the rule and kind pairs takes the type's plural field and entry 1 the singular one,
    // while both class entries share one field.
    if (!t) return;
    Type_Value(&regel[0], t->kombinationsregeln);
    Type_Value(&regel[1], t->kombinationsregel);
    Type_Value(&klasse[0], t->nachweisklassen);
    Type_Value(&klasse[1], t->nachweisklassen);
    Type_Value(&kombination[0], t->kombinationsarten);
    Type_Value(&kombination[1], t->kombinationsart);
}

bool Read_Objects(Reader& r, NachweisKnoten* p, int slot)
{
    // The count is checked against the file before memory is requested: 1000 objects need at least
    // 2000 characters. The upper limit is one below INT32_MAX because the array has an extra
    // element for the count.
    int32_t n = 0;
    // Each object is a number and its blank.
    if (!Int(r, &n) || !Count_Fits_File(r.fp, n, 2, INT32_MAX - 1)) return Stop(r);
    // An empty selection stays a null pointer, the form that Write_Objects also writes as 0.
    if (n == 0) return true;
    ObjektAuswahl* objects =
        static_cast<ObjektAuswahl*>(std::calloc(static_cast<size_t>(n) + 1, sizeof(ObjektAuswahl)));
    if (!objects) return Stop(r);
    objects[0] = n;
    for (int32_t i = 0; i < n; ++i)
        if (!Int(r, &objects[i + 1])) {
            std::free(objects);
            return Stop(r);
        }
    // The proof takes over the array only once it is complete; until then a failure frees it here.
    p->objekte[slot] = objects;
    return true;
}

// Reads as many values as the file announces but keeps only those that fit; the surplus must still
// be consumed, or the next reader would start in the middle. Options the file doesn't mention keep
// the type's presets: with 3 values in the file and 5 options in the type, options 3 and 4 stay at
// their preset.
bool Read_Options(Reader& r, NachweisKnoten* p)
{
    int32_t n = 0;
    if (!Int(r, &n)) return Stop(r);
    for (int32_t i = 0; i < n; ++i) {
        int32_t v = 0;
        if (!Int(r, &v)) return Stop(r);
        if (i < NACHWEIS_OPTIONEN) p->optionen[i] = v;
    }
    return true;
}

// false when the reading must end.
bool Read_Rule(Reader& r, NachweisKnoten* p, bool* skip)
{
    // An unreadable head sets skip and returns true: no node is added, and the caller goes on with
    // the next kind of object. Failures after the head return false through Stop and end the whole
    // section. The 13 values match the line written by Write_Proof.
    int32_t v[13];
    char name[256];
    if (!Ints(r, v, 13) || !Name(r, name)) {
        *skip = true;
        return true;
    }
    ExtremierungsKnoten* e = Append_ExtremierungsKnoten(p);
    if (!e) return Stop(r);
    e->nummer = v[0];
    // v[1] is passed over here, as it is the row count and is stored only after the rows have been
    // read.
    e->faktormodus = v[2];
    e->regel[0] = v[3], e->regel[1] = v[4];
    e->basis[0] = v[5], e->basis[1] = v[6];
    e->klasse[0] = v[7], e->klasse[1] = v[8];
    e->kombination[0] = v[9], e->kombination[1] = v[10];
    e->teilfaktorwahl[0] = v[11], e->teilfaktorwahl[1] = v[12];
    Set_Stored_Name(e->name, KIND_NAME_LAENGE, name);
    // Replaces negative words by the type's values, so it must come after the words have been
    // taken from the file.
    Type_Values(p->typ, e->regel, e->klasse, e->kombination);
    e->automatikart = 0;
    e->baumelement = nullptr;
    // A row is five numbers with their blanks.
    if (!Count_Fits_File(r.fp, v[1], 5 * 2, INT32_MAX)) return Stop(r);
    if (v[1] == 0) return true;
    e->zeilen = static_cast<LastfallFaktorZeile*>(
        std::calloc(static_cast<size_t>(v[1]), sizeof(LastfallFaktorZeile)));
    if (!e->zeilen) return Stop(r);
    for (int32_t i = 0; i < v[1]; ++i) {
        LastfallFaktorZeile& z = e->zeilen[i];
        if (!Int(r, &z.id) || !Real(r, &z.psiDom) || !Real(r, &z.psiSub) ||
            !Real(r, &z.gammaSup) || !Real(r, &z.gammaInf)) {
            // The node is already in the proof's list, so the partly read table is freed and its
            // pointer cleared; the node stays without rows.
            std::free(e->zeilen);
            e->zeilen = nullptr;
            return Stop(r);
        }
    }
    e->zeilenAnzahl = v[1];
    return true;
}

bool Read_Collective(Reader& r, NachweisKnoten* p, bool* skip)
{
    // One value fewer than a rule: a collective has no factor mode, and its second pair is
    // hauptkombination instead of basis. Heads that can't be read and failures in the rows are
    // treated as in Read_Rule.
    int32_t v[12];
    char name[256];
    if (!Ints(r, v, 12) || !Name(r, name)) {
        *skip = true;
        return true;
    }
    LastkollektivKnoten* k = Append_LastkollektivKnoten(p);
    if (!k) return Stop(r);
    k->nummer = v[0];
    k->regel[0] = v[2], k->regel[1] = v[3];
    k->hauptkombination[0] = v[4], k->hauptkombination[1] = v[5];
    k->klasse[0] = v[6], k->klasse[1] = v[7];
    k->kombination[0] = v[8], k->kombination[1] = v[9];
    k->teilfaktorwahl[0] = v[10], k->teilfaktorwahl[1] = v[11];
    Set_Stored_Name(k->name, KIND_NAME_LAENGE, name);
    Type_Values(p->typ, k->regel, k->klasse, k->kombination);
    // A row is four numbers with their blanks.
    if (!Count_Fits_File(r.fp, v[1], 4 * 2, INT32_MAX)) return Stop(r);
    if (v[1] == 0) return true;
    k->zeilen = static_cast<LastkollektivZeile*>(
        std::calloc(static_cast<size_t>(v[1]), sizeof(LastkollektivZeile)));
    if (!k->zeilen) return Stop(r);
    for (int32_t i = 0; i < v[1]; ++i) {
        LastkollektivZeile& z = k->zeilen[i];
        if (!Int(r, &z.id) || !Int(r, &z.wert2) || !Real(r, &z.psi) || !Real(r, &z.gamma)) {
            std::free(k->zeilen);
            k->zeilen = nullptr;
            return Stop(r);
        }
        // The product isn't in the file and has to be rebuilt for each row: psi 0.8 and gamma 1.5
        // give 1.2.
        z.faktor = z.psi * z.gamma;
    }
    k->zeilenAnzahl = v[1];
    return true;
}

bool Read_Generation(Reader& r, NachweisKnoten* p, bool* skip)
{
    // The zeros matter: below version 4 only ten values are read, v[10] stays 0 and so s[5]
    // becomes 0.
    int32_t v[11] = {};
    char name[256];
    if (!Ints(r, v, r.version >= 4 ? 11 : 10) || !Name(r, name)) {
        *skip = true;
        return true;
    }
    GenerierungsvorschriftKnoten* g = Append_GenerierungsvorschriftKnoten(p);
    if (!g) return Stop(r);
    g->nummer = v[0];
    g->kollektivAnzahl = v[1];
    int32_t* s = g->einstellungen;
    // The file order is s[0] to s[4], s[6], s[7] and then s[5]; the assignments put the values
    // back in their places.
    s[0] = v[3], s[1] = v[4], s[2] = v[5], s[3] = v[6], s[4] = v[7], s[6] = v[8], s[7] = v[9];
    s[5] = v[10];
    Set_Stored_Name(g->name, KIND_NAME_LAENGE, name);
    // A row is four numbers with their blanks.
    if (!Count_Fits_File(r.fp, v[2], 4 * 2, INT32_MAX)) return Stop(r);
    if (v[2] > 0) {
        g->zeilen = static_cast<GenerierungsZeile*>(
            std::calloc(static_cast<size_t>(v[2]), sizeof(GenerierungsZeile)));
        if (!g->zeilen) return Stop(r);
        for (int32_t i = 0; i < v[2]; ++i) {
            GenerierungsZeile& z = g->zeilen[i];
            if (!Int(r, &z.art) || !Int(r, &z.nummer) || !Int(r, &z.wert) || !Int(r, &z.gruppierung)) {
                std::free(g->zeilen);
                g->zeilen = nullptr;
                return Stop(r);
            }
        }
        g->zeilenAnzahl = v[2];
    }
    // The factors follow the rows only from version 3 on. Asking for them in an older file would
    // consume the start of the next object.
    if (r.version >= 3 && !Read_Lkom_Faktoren(r.fp, g)) return Stop(r);
    return true;
}

// One proof; false when the reading ends (the settings are then skipped as well when r.stop).
bool Read_Proof(Reader& r)
{
    // Version 1 heads have eight numbers, later ones nine. The array is cleared so that a value
    // not read counts as 0.
    int32_t v[9] = {};
    const int n_head = r.version <= 1 ? 8 : 9;
    if (!Ints(r, v, n_head)) return Stop(r);
    char name[256];
    // A missing name ends the proofs but not the section: stop stays unset, so the caller still
    // tries the settings.
    if (!Name(r, name)) return false;  // on to the settings lines
    // Moves the three object modes up by one to make room for the missing count of generation
    // rules. A head of 7 12 1 2 3 0 1 0 becomes 7 12 1 2 3 0 0 1 0. The moves run from the back,
    // so no value is overwritten before it has been copied.
    if (n_head == 8) v[8] = v[7], v[7] = v[6], v[6] = v[5], v[5] = 0;  // no generation rules
    // The node exists before its contents are read, so a proof broken off later keeps what was
    // read up to then.
    NachweisKnoten* p = Create_NachweisKnoten();
    if (!p) return Stop(r);
    p->nummer = v[0];
    p->typ = Find_Nachweis_Typ(v[1]);
    p->flags = v[2];
    for (int s = 0; s < NACHWEIS_OBJEKTSLOTS; ++s) p->objektmodus[s] = v[6 + s];
    Set_Stored_Name(p->name, NACHWEIS_NAME_LAENGE, name);
    p->baumzustand = 2;
    // The presets have to be set before Read_Options, which overwrites only what the file
    // contains. A proof of unknown type is noted but still read to its end, because the next proof
    // can be found only behind it.
    if (p->typ)
        for (int i = 0; i < NACHWEIS_OPTIONEN; ++i) p->optionen[i] = p->typ->optionen[i].vorgabe;
    else
        r.unknown.push_back({v[0], v[1]});
    for (int s = 0; s < NACHWEIS_OBJEKTSLOTS; ++s)
        if (!Read_Objects(r, p, s)) return false;
    if (!Read_Options(r, p)) return false;
    // skip ends just one kind of object. It is reset before the next loop, so an unreadable rule
    // doesn't suppress the collectives.
    bool skip = false;
    for (int32_t i = 0; i < v[3] && !skip; ++i)
        if (!Read_Rule(r, p, &skip)) return false;
    skip = false;
    for (int32_t i = 0; i < v[4] && !skip; ++i)
        if (!Read_Collective(r, p, &skip)) return false;
    skip = false;
    for (int32_t i = 0; r.version >= 2 && i < v[5] && !skip; ++i)
        if (!Read_Generation(r, p, &skip)) return false;
    if (r.version >= 5) {
        char* note = nullptr;
        if (!Read_Text_Block_Checked(r.fp, &note)) return Stop(r);
        p->anmerkung = note;
    }
    return true;
}

// Labels of the settings lines: a word read that is not the label asked for stays for the next.
struct Labels {
    FILE* fp;
    char pending[32] = "";
    // Fetches a word only when none is waiting. If the file starts with "Para:", the request for
    // "Snow:" fails and leaves the word pending, and the following request for "Para:" matches
    // without reading. The labels have to be asked for in the order in which they are written.
    bool Next(const char* label)
    {
        if (!pending[0] && std::fscanf(fp, "%31s", pending) != 1) return false;
        if (std::strcmp(pending, label) != 0) return false;
        // The word is used up, so the next call reads a new one.
        pending[0] = '\0';
        return true;
    }
};

void Read_Settings(Reader& r)
{
    AllgemeineNachweiseinstellungenSatz& s = AllgemeineNachweiseinstellungen;
    Labels l{r.fp};
    int32_t snow = 0;
    // A missing line, an unreadable number and a value below 1 all give 0, so nothing is left over
    // from an earlier system.
    s.UeberNN1000m = l.Next("Snow:") && Int(r, &snow) && snow > 0 ? snow : 0;
    if (l.Next("Para:")) {
        int32_t v[2];
        double f[8];
        // The first six factors are required. If they can't be read, the present settings of this
        // group stay as they are.
        if (Ints(r, v, 2) && Reals(r, f, 6)) {
            s.din18800Prinzip = v[0];
            s.gammaGWahl = v[1];
            // A line with only six factors is accepted, and the last two then get 1.5 and 1.15.
            // The failed read stops before the next label, which remains for Next.
            if (!Reals(r, f + 6, 2)) f[6] = 1.5, f[7] = 1.15;
            for (int i = 0; i < 8; ++i) s.din1045Faktoren[i] = f[i];
        }
    }
    if (l.Next("Holz:")) {
        int32_t v[4];
        double f[4], k[5];
        if (Ints(r, v, 4)) {
            // The four integers are taken over at once. The nine real values follow only as a
            // complete set, so a short line changes the choices but not the factors.
            s.nutzungsklasse = v[0], s.gammaMStandard = v[1], s.kmodStandard = v[2];
            s.holzWert4 = v[3];
            if (Reals(r, f, 4) && Reals(r, k, 5)) {
                s.gammaM[0] = f[0], s.gammaM[1] = f[1], s.gammaM[2] = f[2], s.kdef = f[3];
                for (int i = 0; i < 5; ++i) s.kmod[i] = k[i];
            }
        }
    }
    if (l.Next("more:")) {
        int32_t v = 0;
        double f[6];
        if (Int(r, &v)) {
            s.grenzwerteStandard = v;
            // The six divisors are replaced together or not at all.
            if (Reals(r, f, 6))
                for (int i = 0; i < 6; ++i) s.spannweitenTeiler[i] = f[i];
        }
    }
    int32_t rest = 0, zero = 0;
    s.AutomatischeExtremierungen = l.Next("rest:") && Int(r, &rest) ? rest : 0;
    // Consumes the filler at the end of the line; its result isn't needed.
    Int(r, &zero);
}

// Shows a single warning for the dropped proofs, with ten lines at most: for 12 unknown proofs it
// lists ten and adds "...". It works from the numbers kept in the Reader, so it can run after the
// nodes are gone.
void Report_Unknown(const Reader& r)
{
    if (r.unknown.empty()) return;
    Init_Message();
    Set_Message_Title("Warnung");
    char line[96];
    const size_t shown = r.unknown.size() < 10 ? r.unknown.size() : 10;
    for (size_t i = 0; i < shown; ++i) {
        crt_snprintf(line, sizeof line, "Nachweis %d: Nachweistyp %d ist unbekannt.",
                     r.unknown[i].first, r.unknown[i].second);
        Fill_Message(line);
    }
    if (shown < r.unknown.size()) Fill_Message("...");
    Fill_Message(r.unknown.size() > 1 ? "Diese Nachweise werden nicht übernommen."
                                      : "Der Nachweis wird nicht übernommen.");
    Draw_Message();
}

// Removes every proof without a type with all it holds.
void Drop_Untyped(void)
{
    for (NachweisKnoten* p = NachweisKnotenListe.erster; p;) {
        // The successor is fetched first, because the node may be freed in the next statement.
        NachweisKnoten* next = p->nachfolger;
        if (!p->typ) Free_NachweisKnoten(p);
        p = next;
    }
}

// Copies at most max characters, and no more than the field holds beside the final zero. With size
// 50, max 49 and a text of 60 characters, 49 are copied and field[49] ends the string. A null text
// gives an empty field.
void Copy_Cut(char* field, size_t size, const char* text, size_t max)
{
    size_t n = text ? std::strlen(text) : 0;
    if (n > max) n = max;
    if (n >= size) n = size - 1;
    if (n) std::memcpy(field, text, n);
    field[n] = '\0';
}

}  // namespace

int Write_NACHWEISE_2003(FILE* fp)
{
    if (!fp) return 0;
    // Applied before the first line is written, so the proofs go to the file with the factors in
    // their current state.
    Apply_NAD_Lastfaktoren();
    crt_fprintf(fp, "\n%s %d\n%d\n", kKeyword, Count_Nachweise(), kVersion);
    for (const NachweisKnoten* p = NachweisKnotenListe.erster; p; p = p->nachfolger)
        Write_Proof(fp, p);
    Write_Settings(fp);
    // The single writes aren't checked; the stream's error flag keeps a failure of any of them
    // until here.
    return std::ferror(fp) ? 0 : 1;
}

int Read_NACHWEISE_2003(FILE* fp)
{
    // The types are needed to assign the proofs while reading. If the definitions can't be loaded,
    // the present proofs stay untouched and the result is 0.
    if (!Nachweis_Def_Geladen() && !Read_Nachweis_Def()) return 0;
    Free_Nachweise();
    // Without a file the result is an empty list, which counts as success.
    if (!fp) return 1;
    Reader r(fp);
    int count = 0;
    if (Find_Keyword_Line(kKeyword, fp, &count)) {
        // The version stands on the line after the keyword. If it can't be read it is set to 0,
        // which leads to the hook below.
        if (std::fscanf(fp, "%d", &r.version) != 1) r.version = 0;
    } else if (Find_Keyword_Line(kKeyword2001, fp, &count)) {
        // The 2001 section carries no version line, so its version is fixed here.
        r.version = 1;
    }
    if (r.version > kVersion) {
        Init_Message();
        Set_Message_Title("Warnung");
        Fill_Message("Die das System beschreibende Datei wurde mit");
        Fill_Message("einer jüngeren Version des Eingabemoduls erzeugt.");
        Fill_Message("Der Versuch, die Struktur der definierten");
        Fill_Message("Nachweise einzulesen, kann hierbei fehlschlagen!");
        Draw_Message();
        // A newer file is read by the rules of the newest known version, after the warning.
        r.version = kVersion;
    }
    // No usable section was found, so the hook gets the file. The proof list is already empty at
    // this point.
    if (r.version <= 0) {
        Read_Nachweise_Hook(fp);
        return 1;
    }
    bool settings = true;
    for (int i = 0; i < count; ++i)
        if (!Read_Proof(r)) {
            // A missing proof name leaves the settings readable, a stop doesn't. In both cases the
            // remaining proofs are given up, while those already read are kept.
            settings = !r.stop;
            break;
        }
    if (settings) Read_Settings(r);
    // Dropping waits until reading is finished, since the list has to stay complete while the
    // section is read. The result is 1 even when the section was read only in part.
    Drop_Untyped();
    Report_Unknown(r);
    return 1;
}

int Write_NACHWEISE_ARGS(FILE* fp, const NachweisArgs* args)
{
    if (!fp) return 0;
    // Without arguments the current ones are used, and the standard ones if that pointer is null
    // too.
    if (!args) args = AktuelleNachweisArgs ? AktuelleNachweisArgs : &NachweisArgsStandard;
    // Nine numbers follow the keyword line: the mode, the four selected numbers and the four
    // values. The reader expects exactly these.
    crt_fprintf(fp, "\n%s %d\n", kKeywordArgs, 0);
    crt_fprintf(fp, "%d\n", args->modus);
    crt_fprintf(fp, "%d %d %d %d\n", args->nachweis, args->extremierung, args->lastkollektiv,
                args->gruppe);
    crt_fprintf(fp, "%d %d %d %d\n", args->werte[0], args->werte[1], args->werte[2], args->werte[3]);
    return std::ferror(fp) ? 0 : 1;
}

// Returns a new block that the caller releases with Free_NachweisArgs. It is null when the keyword
// is missing or any of the nine numbers can't be read, so a partly filled record isn't handed out.
NachweisArgs* Read_NACHWEISE_ARGS(FILE* fp)
{
    if (!fp || !Find_Keyword_Line(kKeywordArgs, fp, nullptr)) return nullptr;
    Reader r(fp);
    int32_t v[9];
    if (!Ints(r, v, 9)) return nullptr;
    NachweisArgs* a = static_cast<NachweisArgs*>(std::malloc(sizeof(NachweisArgs)));
    if (!a) return nullptr;
    *a = NachweisArgsStandard;
    // The block starts as a copy of the standard arguments, so members not in the file have
    // defined values too.
    a->modus = v[0];
    a->nachweis = v[1], a->extremierung = v[2], a->lastkollektiv = v[3], a->gruppe = v[4];
    for (int i = 0; i < 4; ++i) a->werte[i] = v[5 + i];
    return a;
}

// Counterpart of the malloc in Read_NACHWEISE_ARGS; null is allowed, as with free.
void Free_NachweisArgs(NachweisArgs* args) { std::free(args); }

// Collects the editor's scattered settings in one record. The strings are copied into it, so the
// record stays valid when the settings change later. The order inside lkomGrenzen and lkomVorgaben
// is that of the Get calls, and Set_Nachweise_State relies on it.
int Get_Nachweise_State(NachweisState* state)
{
    if (!state) return 0;
    *state = NachweisState{};
    state->editorOptionen = NachweisEditorOptionen;
    Get_Lkom_Limits(&state->lkomGrenzen[0], &state->lkomGrenzen[1], &state->lkomGrenzen[2],
                    &state->lkomGrenzen[3]);
    state->anmerkungen = NachweisAnmerkungenAnbieten;
    int32_t* d = state->lkomVorgaben;
    Get_Lkom_Defaults(&d[0], &d[1], &d[2], &d[3], &d[4]);
    state->generierungNeu = NachweisGenerierungFuerNeue;
    Copy_Cut(state->definitionsdatei, sizeof state->definitionsdatei, Get_Nachweis_Def_Name(),
             NACHWEIS_DATEINAME_LAENGE);
    Copy_Cut(state->faktordatei, sizeof state->faktordatei, Get_Nachweis_Val_Name(),
             NACHWEIS_DATEINAME_LAENGE);
    state->extremierungenSchreiben = ExtremierungenSchreiben;
    Copy_Cut(state->hilfe, sizeof state->hilfe, NachweisHilfe, 49);
    state->lastkollektivGrenze = LastkollektivGrenze;
    Copy_Cut(state->programm, sizeof state->programm, NachweisProgrammname, 49);
    return 1;
}

int Set_Nachweise_State(const NachweisState* state)
{
    if (!state) return 0;
    NachweisEditorOptionen = state->editorOptionen;
    const int32_t* g = state->lkomGrenzen;
    // Get returns (fourth, stop, second, first); Set takes (a, b, c, d) as the fourth, the stop
    // limit, the second and the first.
    Set_Lkom_Limits(g[0], g[1], g[2], g[3]);
    NachweisAnmerkungenAnbieten = state->anmerkungen;
    const int32_t* d = state->lkomVorgaben;
    Set_Lkom_Defaults(d[0], d[1], d[2], d[3], d[4]);
    NachweisGenerierungFuerNeue = state->generierungNeu;
    // The record's names go through a local buffer of the permitted length. An empty name is
    // passed on as null, not as an empty string.
    char name[NACHWEIS_DATEINAME_LAENGE + 1];
    Copy_Cut(name, sizeof name, state->definitionsdatei, NACHWEIS_DATEINAME_LAENGE);
    Set_Nachweis_Def_Name(name[0] ? name : nullptr);
    Copy_Cut(name, sizeof name, state->faktordatei, NACHWEIS_DATEINAME_LAENGE);
    Set_Nachweis_Val_Name(name[0] ? name : nullptr);
    ExtremierungenSchreiben = state->extremierungenSchreiben;
    Copy_Cut(NachweisHilfe, sizeof NachweisHilfe, state->hilfe, 49);
    LastkollektivGrenze = state->lastkollektivGrenze;
    Copy_Cut(NachweisProgrammname, sizeof NachweisProgrammname, state->programm, 43);
    return 1;
}

// Writes the given record and not the live settings, so Get_Nachweise_State has to be called first
// when these are wanted.
int Write_NACHWEISE_STATE(FILE* fp, const NachweisState* state)
{
    if (!fp || !state) return 0;
    const int32_t* g = state->lkomGrenzen;
    const int32_t* d = state->lkomVorgaben;
    crt_fprintf(fp, "\n%s %d\n", kKeywordState, 0);
    crt_fprintf(fp, "%d\n", state->editorOptionen);
    crt_fprintf(fp, "%d %d %d %d\n", g[0], g[1], g[2], g[3]);
    crt_fprintf(fp, "%d\n", state->anmerkungen);
    crt_fprintf(fp, "%d %d %d %d %d\n", d[0], d[1], d[2], d[3], d[4]);
    crt_fprintf(fp, "%d\n", state->generierungNeu);
    Write_Name(fp, state->definitionsdatei);
    Write_Name(fp, state->faktordatei);
    crt_fprintf(fp, "%d\n", state->extremierungenSchreiben);
    Write_Name(fp, state->hilfe);
    crt_fprintf(fp, "%d\n", state->lastkollektivGrenze);
    Write_Name(fp, state->programm);
    return std::ferror(fp) ? 0 : 1;
}

// Reads the section into a record without touching the live settings; these change only through
// Set_Nachweise_State.
int Read_NACHWEISE_STATE(FILE* fp, NachweisState* state)
{
    if (!fp || !state || !Find_Keyword_Line(kKeywordState, fp, nullptr)) return 0;
    Reader r(fp);
    // The values are gathered here, and the caller's record is overwritten only when the last one
    // has been read. On failure it keeps its contents.
    NachweisState s = {};
    char buf[256];
    // Reads a name through the shared buffer and cuts it to the field, so a name longer than the
    // field does no harm to its neighbours.
    auto name = [&](char* field, size_t size) {
        if (!Name(r, buf)) return false;
        Copy_Cut(field, size, buf, size - 1);
        return true;
    };
    // The || chain runs from left to right and stops at the first failure, so the order of the
    // terms is the order in the file and has to match Write_NACHWEISE_STATE.
    if (!Int(r, &s.editorOptionen) || !Ints(r, s.lkomGrenzen, 4) || !Int(r, &s.anmerkungen) ||
        !Ints(r, s.lkomVorgaben, 5) || !Int(r, &s.generierungNeu) ||
        !name(s.definitionsdatei, sizeof s.definitionsdatei) ||
        !name(s.faktordatei, sizeof s.faktordatei) || !Int(r, &s.extremierungenSchreiben) ||
        !name(s.hilfe, sizeof s.hilfe) || !Int(r, &s.lastkollektivGrenze) ||
        !name(s.programm, sizeof s.programm))
        return 0;
    *state = s;
    return 1;
}

// Rearranges values from option order into position order, for switches and choices only. With
// three switches at positions 2, 0 and 1 and the values 7, 8 and 9, out becomes 9, 7; the option
// at position 0 is left out. The result is the highest index filled, 1 here, and it is 0 as well
// when nothing was filled.
int Map_Nachweis_Objekte_In(int32_t typnummer, const int32_t* values, int32_t n_values,
                            int32_t* out, int32_t n_out)
{
    if (!Nachweis_Def_Geladen()) Read_Nachweis_Def();
    // Cleared before the type is looked up, so the caller gets zeros even for an unknown type.
    for (int32_t i = 0; out && i < n_out; ++i) out[i] = 0;
    const NachweisTyp* t = Find_Nachweis_Typ(typnummer);
    if (!t || !values || !out) return 0;
    // j indexes both the values and the type's options, so it has to stay within the shorter of
    // the two.
    int32_t n = n_values < t->optionsanzahl ? n_values : t->optionsanzahl;
    if (n > NACHWEIS_OPTIONEN_MAX) n = NACHWEIS_OPTIONEN_MAX;
    int last = 0;
    for (int32_t p = 1; p <= n_out; ++p)
        for (int32_t j = 0; j < n; ++j) {
            const NachweisOption& o = t->optionen[j];
            if (o.position != p || (o.art != OPTION_SCHALTER && o.art != OPTION_AUSWAHL)) continue;
            out[p - 1] = values[j];
            last = p - 1;
            // The first option with this position wins; later ones with the same position are
            // ignored.
            break;
        }
    return last;
}

// The reverse way, from position order into option order. With the positions 2, 0 and 1 and the
// values 9, 7, out becomes 7, 0, 9. The result is the number of options covered, 3 here, limited
// by n_out. Unlike its counterpart it doesn't load the definitions, so these must be present
// already.
int Map_Nachweis_Objekte_Out(int32_t typnummer, const int32_t* values, int32_t n_values,
                             int32_t* out, int32_t n_out)
{
    for (int32_t i = 0; out && i < n_out; ++i) out[i] = 0;
    const NachweisTyp* t = Find_Nachweis_Typ(typnummer);
    if (!t || !out) return 0;
    int32_t n = t->optionsanzahl < n_out ? t->optionsanzahl : n_out;
    if (n > NACHWEIS_OPTIONEN_MAX) n = NACHWEIS_OPTIONEN_MAX;
    // Without values the loop is skipped: out stays zero, but the number of options is still
    // returned.
    for (int32_t p = 1; values && p <= n_values; ++p)
        for (int32_t j = 0; j < n; ++j) {
            const NachweisOption& o = t->optionen[j];
            if (o.position != p || (o.art != OPTION_SCHALTER && o.art != OPTION_AUSWAHL)) continue;
            out[j] = values[p - 1];
            break;
        }
    return n;
}
