// The proof factor store: reading "nachweis.val", choosing the automatic factor rows of a proof,
// comparing rows, and the ψ and k_mod lookups of the timber proofs.
#include "nachweise/proof_editor/nchw_werte.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "nachweise/proof_editor/kombi_bruecke.h"
#include "nachweise/actions/einwirk_publish.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec0.h"
#include "nad/nad_ec1.h"
#include "nad/nad_registry.h"
#include "nachweise/proof_editor/nchw_auto.h"
#include "nachweise/proof_editor/nchw_baum.h"
#include "nachweise/actions/nchw_settings.h"
#include "nachweise/proof_editor/nchw_typ.h"
#include "nachweise/actions/ueberlagerung.h"

// The factor rows of the standards live in one struct that starts with built-in values and can be
// overwritten row by row from the values file or through the hooks given to the national annex
// code. Build_Nachweis_Faktor_Rows picks four of these rows by the proof's rule, type, class and
// combination, hands them to the row builder and then adjusts ψ for some types. The ψ and k_mod
// lookups read single values for one action. Since the rows are used by pointer, a change to the
// store takes effect at the next build or lookup. The initialisers are positional and must follow
// the field order of the struct.
const NachweisWerteSatz NachweisWerteStandard = {
    {1, 1, 1, 1, 1, 0},              // gamma_sup_gebrauch
    {1, 0, 0, 0, 1, 0},              // gamma_inf_gebrauch
    {1, 0, 0, 0, 0, 0},              // gamma_altenorm_inf
    {1, 1, 1, 1, 1, 1},              // gamma_altenorm_sup
    {1, 1, 1, 0.5714, 1, 1},         // NCHW001
    {1, 0.8, 0.8, 1, 1, 0.8},        // NCHW002
    {1, 0, 0, 0, 1, 0},              // DIN1045 inf linear norm
    {1.35, 1.5, 1.35, 1, 1, 0},      // sup linear norm
    {1.35, 1.5, 1.35, 1.5, 1, 0},    // sup nonlin norm
    {1, 0, 1, 0, 1, 1},              // inf linear spec
    {1, 1, 1, 1, 1, 1},              // sup linear spec
    {0.9, 0, 0, 0, 1, 0},            // inf linear nor1
    {1.1, 1.5, 1.35, 1, 1, 0},       // sup linear nor1
    {1.1, 1.5, 1.35, 1.5, 1, 0},     // sup nonlin nor1
    {1, 0, 1, 0, 1, 1},              // inf linear spe1
    {1, 1, 1, 1, 1, 1},              // sup linear spe1
    {0.95, 0, 0, 0, 1, 0},           // inf linear nor2
    {1.05, 1.5, 1.35, 1, 1, 0},      // sup linear nor2
    {1.05, 1.5, 1.35, 1.5, 1, 0},    // sup nonlin nor2
    {1, 0, 0, 0, 1, 1},              // inf linear spe2
    {1, 1, 1, 1, 1, 1},              // sup linear spe2
    {1, 1, 0, 1, 1, 0},              // sup linear mued
    {1, 0, 0, 1, 1, 0},              // inf linear mued
    {1.35, 1.5, 1.35, 1, 1, 0},      // Eurocode sup norm
    {1, 0, 0, 0, 1, 0},              // Eurocode inf norm
    {1, 1, 1, 1, 1, 1},              // Eurocode sup spec
    {1, 0, 1, 0, 1, 1},              // Eurocode inf spec
    {1, 1, 1, 1, 1, 1},              // Eurocode sup seismic
    {1, 0, 1, 0, 1, 1},              // Eurocode inf seismic
    {1, 1, 1, 1, 1, 0},              // Eurocode sup serviceability
    {1, 0, 1, 0, 1, 0},              // Eurocode inf serviceability
    {1, 0, 0, 0, 1, 0},              // DIN18800 inf norm
    {1.35, 1.5, 1.5, 1.5, 1.2, 0},   // DIN18800 sup norm
    {1, 0, 0, 0, 1, 0},              // DIN18800 inf spec
    {1, 1, 1, 1, 1, 1},              // DIN18800 sup spec
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8},
    {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1, 0.7},
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5},
    {0.7, 0.7, 1, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1, 0.8},
    {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1, 0.7},
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1, 0.5},
    {1, 1, 1, 1, 1, 0, 0, 0, 0.5, 1, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8},
    {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1, 0.7},
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5},
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1, 0.5},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9},
};

// The working copy that is read and overwritten; the constant above keeps the built-in values.
NachweisWerteSatz NachweisWerte = NachweisWerteStandard;
// An alias, not a copy: writing this name changes the general proof settings, and the reverse.
int32_t& UeberNN1000m = AllgemeineNachweiseinstellungen.UeberNN1000m;

// Find_Kmod writes a factor and its action together, and only on a hit. After a search that
// returned 0, both variables still hold what they held before.
double SonderlastKmod = 0.0;
const EinwirkungsZeile* SonderlastEinwirkung = nullptr;
double ErdbebenKmod = 0.0;
const EinwirkungsZeile* ErdbebenEinwirkung = nullptr;

namespace {

const char kStandardName[] = "nachweis.val";
char g_val_name[NACHWEIS_DATEINAME_LAENGE + 1] = "nachweis.val";

// Ties a keyword of the file to the byte offset of its row in the store and to the number of
// values expected after it.
struct Schluessel {
    const char* wort;
    size_t offset;
    int anzahl;
};

// The keyword is made from the field name plus a colon, so renaming a field also changes the word
// expected in the file. The first four entries of the table are written out because their keywords
// differ from the field names. The Eurocode rows for serviceability and earthquake have no entry,
// so the file cannot change them.
#define GAMMA(field) {#field ":", offsetof(NachweisWerteSatz, field), NACHWEIS_GAMMA_WERTE}
#define PSI(field) {#field ":", offsetof(NachweisWerteSatz, field), NACHWEIS_PSI_WERTE}

// The 45 keywords of "nachweis.val"; none is a prefix of another.
const Schluessel kSchluessel[] = {
    {"gamma_sup_gebrauch_allways:", offsetof(NachweisWerteSatz, gamma_sup_gebrauch), 6},
    {"gamma_inf_gebrauch_allways:", offsetof(NachweisWerteSatz, gamma_inf_gebrauch), 6},
    {"gamma_altenorm_allways_inf:", offsetof(NachweisWerteSatz, gamma_altenorm_inf), 6},
    {"gamma_altenorm_allways_sup:", offsetof(NachweisWerteSatz, gamma_altenorm_sup), 6},
    GAMMA(gamma_altenorm_NCHW001_sup),
    GAMMA(gamma_altenorm_NCHW002_sup),
    GAMMA(DIN1045_gamma_inf1_linear_norm),
    GAMMA(DIN1045_gamma_sup1_linear_norm),
    GAMMA(DIN1045_gamma_sup1_nonlin_norm),
    GAMMA(DIN1045_gamma_inf1_linear_spec),
    GAMMA(DIN1045_gamma_sup1_linear_spec),
    GAMMA(DIN1045_gamma_inf1_linear_nor1),
    GAMMA(DIN1045_gamma_sup1_linear_nor1),
    GAMMA(DIN1045_gamma_sup1_nonlin_nor1),
    GAMMA(DIN1045_gamma_inf1_linear_spe1),
    GAMMA(DIN1045_gamma_sup1_linear_spe1),
    GAMMA(DIN1045_gamma_inf1_linear_nor2),
    GAMMA(DIN1045_gamma_sup1_linear_nor2),
    GAMMA(DIN1045_gamma_sup1_nonlin_nor2),
    GAMMA(DIN1045_gamma_inf1_linear_spe2),
    GAMMA(DIN1045_gamma_sup1_linear_spe2),
    GAMMA(DIN1045_gamma_sup1_linear_mued),
    GAMMA(DIN1045_gamma_inf1_linear_mued),
    GAMMA(Eurocode_gamma_inf1_norm),
    GAMMA(Eurocode_gamma_sup1_norm),
    GAMMA(Eurocode_gamma_inf1_spec),
    GAMMA(Eurocode_gamma_sup1_spec),
    GAMMA(DIN18800_gamma_inf1_norm),
    GAMMA(DIN18800_gamma_sup1_norm),
    GAMMA(DIN18800_gamma_inf1_spec),
    GAMMA(DIN18800_gamma_sup1_spec),
    PSI(DIN1045_psi_X),
    PSI(DIN1045_psi_0),
    PSI(DIN1045_psi_1),
    PSI(DIN1045_psi_2),
    PSI(DIN1045_psi_0snow),
    PSI(DIN1045_psi_1snow),
    PSI(DIN1045_psi_2snow),
    PSI(DIN1045_psi_mued),
    PSI(Eurocode_psi_X),
    PSI(Eurocode_psi_0),
    PSI(Eurocode_psi_1),
    PSI(Eurocode_psi_2),
    PSI(DIN18800_psi_N),
    PSI(DIN18800_psi_H),
};

#undef GAMMA
#undef PSI

double* Row_Of(const Schluessel& s)
{
    // The offset is applied to the working copy, so what the file says goes straight into the
    // values in use.
    return reinterpret_cast<double*>(reinterpret_cast<char*>(&NachweisWerte) + s.offset);
}

// Line number zeile (from 1; 0 when unknown) only names the line of a refused value.
int Read_Zeile(const char* line, const char* keyword, double* row, int count, int zeile)
{
    const size_t n = std::strlen(keyword);
    // 0 means that the line belongs to another keyword. Once the keyword matches, the result is 1
    // even for a refused row, which ends the caller's search.
    if (!line || std::strncmp(line, keyword, n) != 0) return 0;
    // Values are collected here first and copied after the last one has passed, so a faulty line
    // leaves the whole row as it was. The buffer limits count to NACHWEIS_PSI_WERTE.
    double values[NACHWEIS_PSI_WERTE];
    const char* p = line + n;
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        values[i] = std::strtod(p, &end);
        // No number could be read, for instance because the row is too short: five values after a
        // γ keyword fail at the sixth.
        if (end == p) {
            crt_printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s\n", keyword);
            std::fflush(stdout);
            return 1;
        }
        // strtod also accepts words such as "inf" and "nan" and returns infinity on overflow, so
        // reading a number successfully is not enough.
        if (!std::isfinite(values[i])) {
            crt_printf("Formatfehler in NACHWEIS.VAL, Zeile %d, Steuerwort %s der %d. Wert "
                       "ist keine endliche Zahl\n",
                       zeile, keyword, i + 1);
            std::fflush(stdout);
            return 1;
        }
        p = end;
    }
    for (int i = 0; i < count; ++i) row[i] = values[i];
    return 1;
}

// The next line of the stream whole, without its line end; false at the end of the stream.
bool Read_Whole_Line(FILE* fp, std::string& line)
{
    line.clear();
    char chunk[300];
    // A line longer than the buffer is put together from several pieces: 700 characters take three
    // reads of up to 299. This keeps the line count right and stops the tail of a long line from
    // being matched as a line of its own.
    while (std::fgets(chunk, sizeof chunk, fp)) {
        line += chunk;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            return true;
        }
    }
    // A last line without a line end is still delivered.
    return !line.empty();
}

// The four source rows of an automatic rule: γ unfavourable, γ favourable, ψ leading,
// ψ accompanying.
struct Quellzeilen {
    // The pointers lead into NachweisWerte itself; nothing is copied or owned here.
    const double* sup;
    const double* inf;
    const double* lead;
    const double* acc;
};

const double* Snow(const double* plain, const double* snow)
{
    // Exactly 1 selects the snow rows; any other setting keeps the plain ones. With the built-in
    // values, ψ2 of category 6 is 0 in the plain row and 0.2 in the snow row.
    return UeberNN1000m == 1 ? snow : plain;
}

// Returns false and leaves *q unset when the rule, class or combination has no rows; the caller
// must then not use it. Rules 16 and 32 are handled before this call.
bool Choose_Rows(const NachweisTyp* t, Quellzeilen* q)
{
    const NachweisWerteSatz& w = NachweisWerte;
    const double* psi0 = Snow(w.DIN1045_psi_0, w.DIN1045_psi_0snow);
    const double* psi1 = Snow(w.DIN1045_psi_1, w.DIN1045_psi_1snow);
    const double* psi2 = Snow(w.DIN1045_psi_2, w.DIN1045_psi_2snow);
    const int type = t->typnummer, kind = t->nachweisklasse, comb = t->kombinationsart;
    switch (t->kombinationsregel) {
    case 1:
        if (kind == 1) {
            // The type numbers are tested before gammaGWahl, so the choice of the permanent-load
            // factors has no effect on these special types.
            if (type == 33)
                *q = {w.DIN1045_gamma_sup1_linear_mued, w.DIN1045_gamma_inf1_linear_mued,
                      w.DIN1045_psi_mued, w.DIN1045_psi_mued};
            else if (type == 71 || type == 72 || type == 124)
                *q = {w.DIN1045_gamma_sup1_linear_spec, w.DIN1045_gamma_inf1_linear_spec, psi1,
                      psi2};
            else if (type == 81 || type == 82)
                *q = {w.DIN1045_gamma_sup1_linear_spec, w.DIN1045_gamma_inf1_linear_spec, psi2,
                      psi2};
            else if (AllgemeineNachweiseinstellungen.gammaGWahl == 2)
                *q = {w.DIN1045_gamma_sup1_linear_nor1, w.DIN1045_gamma_inf1_linear_nor1,
                      w.DIN1045_psi_X, psi0};
            else if (AllgemeineNachweiseinstellungen.gammaGWahl == 3)
                *q = {w.DIN1045_gamma_sup1_linear_nor2, w.DIN1045_gamma_inf1_linear_nor2,
                      w.DIN1045_psi_X, psi0};
            else
                *q = {w.DIN1045_gamma_sup1_linear_norm, w.DIN1045_gamma_inf1_linear_norm,
                      w.DIN1045_psi_X, psi0};
            return true;
        }
        if (kind != 2) return false;
        // Example with built-in plain rows, category 0: combination 1 gives ψ 1 leading and 0.7
        // accompanying, 2 gives 0.5 and 0.3, and 4 gives 0.3 for both. Sums of several bits and
        // the value 8 have no rows here.
        if (comb == 1)
            *q = {w.gamma_sup_gebrauch, w.gamma_inf_gebrauch, w.DIN1045_psi_X, psi0};
        else if (comb == 2)
            *q = {w.gamma_sup_gebrauch, w.gamma_inf_gebrauch, psi1, psi2};
        else if (comb == 4)
            *q = {w.gamma_sup_gebrauch, w.gamma_inf_gebrauch, psi2, psi2};
        else
            return false;
        return true;
    case 2:
        // Tested ahead of the class, so this type gets its rows whatever nachweisklasse and
        // kombinationsart say.
        if (type == 43) {
            *q = {w.Eurocode_gamma_sup1_gebrauch, w.Eurocode_gamma_inf1_gebrauch,
                  w.Eurocode_psi_1, w.Eurocode_psi_2};
            return true;
        }
        if (kind == 1) {
            if (type == 81 || type == 82 || type == 224)
                *q = {w.Eurocode_gamma_sup1_spec, w.Eurocode_gamma_inf1_spec, w.Eurocode_psi_1,
                      w.Eurocode_psi_2};
            else
                *q = {w.Eurocode_gamma_sup1_norm, w.Eurocode_gamma_inf1_norm, w.Eurocode_psi_X,
                      w.Eurocode_psi_0};
            return true;
        }
        if (kind != 2) return false;
        if (comb == 1)
            *q = {w.Eurocode_gamma_sup1_gebrauch, w.Eurocode_gamma_inf1_gebrauch,
                  w.Eurocode_psi_X, w.Eurocode_psi_0};
        else if (comb == 2)
            *q = {w.Eurocode_gamma_sup1_gebrauch, w.Eurocode_gamma_inf1_gebrauch,
                  w.Eurocode_psi_1, w.Eurocode_psi_2};
        else if (comb == 4)
            *q = {w.Eurocode_gamma_sup1_gebrauch, w.Eurocode_gamma_inf1_gebrauch,
                  w.Eurocode_psi_2, w.Eurocode_psi_2};
        else
            return false;
        return true;
    // Neither class nor combination is looked at: each proof under this rule gets the same four
    // rows.
    case 4:
        *q = {w.DIN18800_gamma_sup1_norm, w.DIN18800_gamma_inf1_norm, w.DIN18800_psi_N,
              w.DIN18800_psi_H};
        return true;
    // Leading and accompanying actions share one ψ row, so the two roles do not differ here. Types
    // 1 and 2 merely replace the unfavourable γ row.
    case 8:
        *q = {type == 1   ? w.gamma_altenorm_NCHW001_sup
              : type == 2 ? w.gamma_altenorm_NCHW002_sup
                          : w.gamma_altenorm_sup,
              w.gamma_altenorm_inf, w.DIN1045_psi_X, w.DIN1045_psi_X};
        return true;
    default:
        return false;
    }
}

// ψ2 of the action's category from the row, under the rule of the timber lookups.
double Psi2_From(const EinwirkungsZeile* a, const double* row)
{
    // 1.0 means no reduction and is the answer for a missing action, a category outside 0..10 and
    // the type codes without ψ. With the built-in Eurocode ψ2 row, type code 2 in category 1 gives
    // 0.6, while type code 4 gives 1.0 in category 7 and 0 in category 8. The function works with
    // whichever ψ row it is handed, ψ1 included.
    if (!a) return 1.0;
    const int k = a->kombinationskategorie;
    if (k < 0 || k > 10) return 1.0;
    if (a->typcode == 2 || (a->typcode == 4 && k > 7)) return row[k];
    return 1.0;
}

int Find_Kmod(const ExtremierungsKnoten* rule, int typcode, double* kmod,
              const EinwirkungsZeile** row)
{
    // The first row whose action has the type code wins, and the outputs are written only then.
    // The ids are looked up as actions or load cases according to basis[0].
    if (!rule || !rule->zeilen) return 0;
    for (int32_t i = 0; i < rule->zeilenAnzahl; ++i) {
        const EinwirkungsZeile* a = Find_Zeilen_Einwirkung(rule->basis[0], rule->zeilen[i].id);
        if (a && a->typcode == typcode) {
            *kmod = Get_Kmod_Standard(a->kled);
            *row = a;
            return 1;
        }
    }
    return 0;
}

}  // namespace

int Set_Nachweis_Val_Name(const char* name)
{
    // Null restores the standard name. A name of 63 characters just fits with its terminator; a
    // longer one is refused and the old name stays.
    if (!name) name = kStandardName;
    if (std::strlen(name) > NACHWEIS_DATEINAME_LAENGE) return 0;
    std::strcpy(g_val_name, name);
    return 1;
}

const char* Get_Nachweis_Val_Name(void) { return g_val_name; }

int Read_Gamma_Zeile(const char* line, const char* keyword, double* row)
{
    // Line number 0 stands for unknown. A result of 1 says that the keyword matched, not that the
    // row was changed.
    return Read_Zeile(line, keyword, row, NACHWEIS_GAMMA_WERTE, 0);
}

// The row must have room for count values, and count may not exceed NACHWEIS_PSI_WERTE, the size
// of the buffer used in between.
int Read_Psi_Zeile(const char* line, const char* keyword, double* row, int count)
{
    return Read_Zeile(line, keyword, row, count, 0);
}

void Read_Nachweis_Val(void)
{
    FILE* fp = std::fopen(Nachweis_Data_File(g_val_name).c_str(), "r");
    // A missing file is no error: the store keeps its current values without a message.
    if (!fp) return;
    std::string line;
    // Rows not named in the file keep what they held, since nothing is reset first. If a keyword
    // occurs twice, the later valid line wins.
    for (int zeile = 1; Read_Whole_Line(fp, line); ++zeile)
        for (const Schluessel& s : kSchluessel)
            if (Read_Zeile(line.c_str(), s.wort, Row_Of(s), s.anzahl, zeile)) break;
    std::fclose(fp);
}

// Gives null with a count of 0 for a proof without a type, for a type without extreme-value rules
// and for settings without source rows. In the last case rule, basis, kind and combination are
// already filled in; in the first two they stay untouched. Each of the output pointers except
// count is tested before use and may be null.
LastfallFaktorZeile* Build_Nachweis_Faktor_Rows(const NachweisKnoten* proof, int* count,
                                                int* rule, int* basis, int* kind,
                                                int* combination)
{
    if (count) *count = 0;
    const NachweisTyp* t = proof ? proof->typ : nullptr;
    if (!t || !(t->extremierungen & 1)) return nullptr;
    const int regel = t->kombinationsregel;
    // The two bridge rules work on load cases (basis 1), the others on actions (basis 0). The ids
    // in the rows have to be read accordingly, as Find_Zeilen_Einwirkung does.
    const bool bridge = regel == 16 || regel == 32;
    if (rule) *rule = regel;
    if (basis) *basis = bridge ? 1 : 0;
    if (kind) *kind = t->nachweisklasse;
    if (combination) *combination = t->kombinationsart;

    UeberlagerungsTabelleSatz& u = UeberlagerungsTabelle;
    if (bridge) {
        // This changes the shared superposition table: every load case is marked as selected,
        // whatever was marked before.
        for (int32_t i = 0; u.lastfaelle && i < u.lastfallAnzahl; ++i) u.lastfaelle[i].ausgewaehlt = 1;
        return Build_Bruecken_Faktor_Rows(proof, count, 0);
    }
    Quellzeilen q;
    if (!Choose_Rows(t, &q)) return nullptr;
    for (int32_t i = 0; u.einwirkungen && i < u.einwirkungAnzahl; ++i) {
        const int code = u.einwirkungen[i].typcode;
        // Overwrites the selection of every action in the shared table. Type codes 99 and 100, the
        // ones the k_mod searches look for, are left out unless the rule is 8.
        u.einwirkungen[i].ausgewaehlt = regel == 8 || (code != 99 && code != 100);
    }
    const bool fatigue = regel == 2 && t->typnummer == 43;
    int n = 0;
    LastfallFaktorZeile* rows =
        Build_Lastfall_Faktor_Rows(0, q.inf, q.sup, q.lead, q.acc, &n, fatigue ? 1 : 0);
    if (fatigue) {
        for (int i = 0; rows && i < n; ++i) {
            const EinwirkungsZeile* a = Find_Einwirkungs_Zeile(rows[i].id);
            // Fatigue-relevant actions count in full: a leading ψ of 0.5 and an accompanying ψ of
            // 0.3 both become 1. The other actions keep the ψ values from the builder.
            if (a && a->ermuedungsrelevant) rows[i].psiDom = rows[i].psiSub = 1.0;
        }
    } else if (t->typnummer == 81 || t->typnummer == 82 || t->typnummer == 224) {
        // Must come after the rows are built, because it replaces their leading ψ by the
        // accompanying one already stored in them.
        Apply_NAD_Psi_Auswahl(0, rows, n);
    }
    if (count) *count = n;
    return rows;
}

// 0 means equal and 1 different. Order matters, so the same rows in another sequence count as
// different. Factors are compared exactly, without tolerance, so even a rounding difference in a
// recomputed value is reported.
int Compare_Faktor_Rows(const LastfallFaktorZeile* a, int na, const LastfallFaktorZeile* b,
                        int nb)
{
    if (na != nb) return 1;
    for (int i = 0; i < na; ++i)
        if (a[i].id != b[i].id || a[i].psiDom != b[i].psiDom || a[i].psiSub != b[i].psiSub ||
            a[i].gammaSup != b[i].gammaSup || a[i].gammaInf != b[i].gammaInf)
            return 1;
    return 0;
}

void Apply_NAD_Psi_Auswahl(int basis, LastfallFaktorZeile* rows, int count)
{
    if (!rows || count <= 0) return;
    const NadWuslTabellen* ec1 = Get_NAD_EC1();
    for (int i = 0; i < count; ++i) {
        const EinwirkungsZeile* a = Find_Zeilen_Einwirkung(basis, rows[i].id);
        if (!a || (a->typcode != 2 && a->typcode != 4)) continue;
        // Category 7 has an annex choice of its own; all other categories share option1. Choice 2
        // lowers, for example, a leading ψ of 0.5 to the accompanying 0.3; other choices leave the
        // row alone.
        const int32_t choice = a->kombinationskategorie == 7 ? ec1->option2 : ec1->option1;
        if (choice == 2) rows[i].psiDom = rows[i].psiSub;
    }
}

const EinwirkungsZeile* Find_Zeilen_Einwirkung(int basis, int32_t id)
{
    // With basis 0 the id is that of an action. Otherwise it is a load case, and the answer is the
    // action that load case belongs to, or null for an unknown load case.
    if (basis == 0) return Find_Einwirkungs_Zeile(id);
    const LastfallZeile* c = Find_Lastfall_Zeile(id);
    return c ? c->einwirkungZeile : nullptr;
}

double Get_Psi2_DIN1055(const EinwirkungsZeile* action)
{
    return Psi2_From(action, Snow(NachweisWerte.DIN1045_psi_2, NachweisWerte.DIN1045_psi_2snow));
}

double Get_Psi2_Eurocode(const EinwirkungsZeile* action)
{
    // Unlike the DIN 1055 lookup, this one does not consult the altitude setting; a different snow
    // value has to be in the row itself.
    return Psi2_From(action, NachweisWerte.Eurocode_psi_2);
}

double Get_Psi1_Eurocode(const EinwirkungsZeile* action)
{
    return Psi2_From(action, NachweisWerte.Eurocode_psi_1);
}

double Get_Kmod_Standard(int kled)
{
    static const double kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    // Class 0 gives 0.6 and class 4 gives 1.1. An unknown class gives 0.0, which Find_Kmod passes
    // on while still reporting a hit.
    return kled >= 0 && kled <= 4 ? kmod[kled] : 0.0;
}

int Find_Sonderlast_Kmod(const ExtremierungsKnoten* rule)
{
    return Find_Kmod(rule, 99, &SonderlastKmod, &SonderlastEinwirkung);
}

int Find_Erdbeben_Kmod(const ExtremierungsKnoten* rule)
{
    return Find_Kmod(rule, 100, &ErdbebenKmod, &ErdbebenEinwirkung);
}

namespace {

int Ist_Ueber_NN_1000m(void) { return UeberNN1000m; }

// The order of this list is a contract with the row numbers used by the annex code, so rows must
// not be reordered on one side alone. zeile must lie in 0..NAD_EC0_ZEILEN - 1; it is not checked.
// The pointer is writable and leads into the live store.
double* Eurocode_Zeile(int zeile) {
    NachweisWerteSatz& w = NachweisWerte;
    double* const zeilen[NAD_EC0_ZEILEN] = {
        w.Eurocode_gamma_sup1_norm,     w.Eurocode_gamma_inf1_norm,
        w.Eurocode_gamma_sup1_spec,     w.Eurocode_gamma_inf1_spec,
        w.Eurocode_gamma_sup1_erdbeben, w.Eurocode_gamma_inf1_erdbeben,
        w.Eurocode_gamma_sup1_gebrauch, w.Eurocode_gamma_inf1_gebrauch,
        w.Eurocode_psi_0,               w.Eurocode_psi_1,
        w.Eurocode_psi_2,               w.Eurocode_psi_2_erdbeben};
    return zeilen[zeile];
}

// The factors are updated before the sheet is redrawn, so that it does not show the old ones. The
// result is that of the redraw.
int Faktoren_Neu(void) {
    Update_Nachweis_Faktoren();
    return Redraw_Extremierung_Sheet();
}

}  // namespace

// An annex γ row may be shorter than the store's row, but the ψ rows must match exactly. A longer
// row written through Eurocode_Zeile would run into the next field of the store.
static_assert(int(NAD_EC0_GAMMA_WERTE) <= int(NACHWEIS_GAMMA_WERTE) &&
                  int(NAD_EC0_PSI_WERTE) == int(NACHWEIS_PSI_WERTE),
              "the annex rows fit the store's rows");

// Fills the hooks by position, so their order must match the members of NadNachweis. It has to run
// before annex code calls through them.
void Register_Nachweis_Werte_NAD(void) {
    NadNachweis = {Ist_Ueber_NN_1000m, Eurocode_Zeile, Faktoren_Neu, Count_Active_Nachweise_of_Typ};
}
