// Generated load-collective groups and proof-list parameters.
#include "dozuriro/model/nwgnzelk.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/proof_editor/lkom_gruppen.h"
#include "nachweise/actions/einwirk_io.h"
#include "nachweise/actions/einwirk_publish.h"
#include "nachweise/proof_editor/nchw_auto.h"
#include "nachweise/proof_editor/nchw_io.h"
#include "dozuriro/model/nwgncalc_lists.h"
#include "dozuriro/model/zelkgpfc.h"
#include "dozuriro/model/zelknchw.h"

// Creates the load collectives of groups that hold a generation rule instead of a list, and stores
// such rules and the proof-list parameters as text. Generation runs on demand: the first count or
// get hands the current action tree and proof list to the editors through a work file, lets the
// generator write collectives into that same file, and reads them back into the rule.
// LKOM_GENERIERT in the rule records that this is done. The steps share one file name and the
// current trees, so they have to run one after another, with the trees handed over before the
// generator is called.
const char LkomArbeitsDatei[] = "LGRP.TMP";

// Used as the start value of every new parameter record and written in place of a null one. The
// second group of reals stands in record order, not in the order of the text form. Reading a
// version 1 text leaves the values from the second integer group on as they are here.
const NachweislistenParameter NachweislistenParameterStandard = {
    0,
    {4, 1},
    {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
    {0, 1, 1, 1},
    {1.3, 1.3, 1.0, 0.6},
    {0.6, 0.7, 0.8, 0.9, 1.1},
    1,
    {300, 150, 200, 100, 200, 100},
};

namespace {

// Counts come from files and callers unchecked; a negative one is treated as an empty array
// throughout.
int32_t Not_Negative(int32_t n)
{
    return n > 0 ? n : 0;
}

// Sum of the three section sizes, or -1 when it does not fit an int32.
int32_t Section_Sum(int32_t m1, int32_t m2, int32_t m3)
{
    // Added in 64 bits, so the sum itself cannot overflow: 2147483647 + 1 + 0 is seen as too large
    // and gives -1, while -5, 2 and 3 give 5.
    const int64_t sum = int64_t(Not_Negative(m1)) + Not_Negative(m2) + Not_Negative(m3);
    return sum > INT32_MAX ? -1 : int32_t(sum);
}

// Zeroed block of n records of size bytes; null for n = 0 (not a failure) or no memory.
void* Zeroed(int32_t n, size_t size, bool* failed)
{
    if (n <= 0)
        return nullptr;
    void* block = JUV_CALLOC(size_t(n), size);
    // The flag is only ever set, never cleared, so a caller can make several calls and test it
    // once at the end.
    if (!block)
        *failed = true;
    return block;
}

// The pointers are reset as well, but the sizes are kept; readers of the arrays therefore test the
// pointer before they trust a size.
void Free_Rule_Arrays(LkomVorschrift* rule)
{
    JUV_FREE(rule->regeln);
    rule->regeln = nullptr;
    JUV_FREE(rule->faktoren);
    rule->faktoren = nullptr;
    Free_LastkollektivListe(rule->generiert);
    rule->generiert = nullptr;
}

// The rule of a group whose handler table is the type-100 table and whose user data is a rule
// of the table's type code.
LkomVorschrift* Handled_Rule(LastkollektivGruppe* group, const ObjDataOps* ops)
{
    if (!group || !ops)
        return nullptr;
    // The type code in the record is compared before the rule is used, because the user data
    // pointer itself carries no type.
    LkomVorschrift* rule = static_cast<LkomVorschrift*>(group->userData);
    return rule && rule->typCode == ops->code ? rule : nullptr;
}

// Position of a proof among the proofs the proof-list section writes (the non-null ones), and
// of a group among the generated groups of its proof; -1 when absent.
int Written_Proof_Index(const Nachweisliste* list, const Nachweis* proof)
{
    // The generator takes positions in the written text, not in the list: with the proofs A, null,
    // B the index of B is 1. A null proof has to be ruled out by the caller, since an empty slot
    // would match it.
    for (int i = 0, k = 0, n = Count_Nachweisliste(list); i < n; ++i) {
        const Nachweis* p = Get_Nachweis(list, i);
        if (p == proof)
            return k;
        if (p)
            ++k;
    }
    return -1;
}

// Only groups with a rule are counted: in a proof with a list group followed by rule groups A and
// B, the index of B is 1. The argument should itself be such a group.
int Written_Group_Index(const Nachweis* proof, const LastkollektivGruppe* group)
{
    for (int i = 0, k = 0, n = Count_LastkollektivGruppen(proof); i < n; ++i) {
        const LastkollektivGruppe* g = Get_LastkollektivGruppe(proof, i);
        if (g == group)
            return k;
        if (Get_LkomVorschrift(g))
            ++k;
    }
    return -1;
}

// The work file named with the file-name prefix; false when the name does not fit.
bool Work_File_Name(char* buf)
{
    // The buffer has to hold JUV_PATH_MAX + 1 characters, the size passed on here.
    return Build_Prefixed_Name(buf, LkomArbeitsDatei, JUV_PATH_MAX + 1) != nullptr;
}

bool Close_Clean(FILE* fp)
{
    // The error state has to be read before the stream is closed. The result of fclose counts too,
    // since buffered output may fail only when it is flushed there; calling it first in the
    // condition closes the file in either case.
    const bool ok = !std::ferror(fp);
    return std::fclose(fp) == 0 && ok;
}

// Lets the generator write the collectives of the rule at (proof, group) and reads them back
// into the rule. False on a file or read failure.
bool Generate_One(const char* path, int proof_index, int group_index, LastkollektivGruppe* group,
                  LkomVorschrift* rule)
{
    // The old collectives go first, so a failure further down leaves the rule with an empty result
    // and not with a stale one.
    Free_LastkollektivListe(rule->generiert);
    rule->generiert = nullptr;
    rule->anzahlGeneriert = 0;
    FILE* fp = std::fopen(path, "w");
    if (!fp)
        return false;
    const int n = Write_Lkom_Generierungsvorschrift(proof_index, group_index, fp);
    // The file is closed before it is read back, so that everything the generator wrote has left
    // the buffer.
    if (!Close_Clean(fp))
        return false;
    // A rule that yields nothing is a success: no list is made, the count stays 0 and the flag
    // below still marks the work as done.
    if (n > 0) {
        fp = std::fopen(path, "r");
        if (!fp)
            return false;
        // The group supplies the first number, the owner and the group link of the collectives;
        // the current action tree resolves their targets.
        rule->generiert = Read_LastkollektivListe(fp, group, AktuellerEinwirkungsbaum);
        std::fclose(fp);
        if (!rule->generiert)
            return false;
        // The count is taken from the list that was read, not from the generator's answer, so it
        // agrees with what get can deliver.
        rule->anzahlGeneriert = Count_LastkollektivListe(rule->generiert);
    }
    // Set only after a complete run; without the flag the next count or get tries again.
    rule->zustand |= LKOM_GENERIERT;
    return true;
}

// Hands the current trees to the editors through the work file. False on a file error.
bool Hand_Trees_To_Editors(const char* path)
{
    // Two rounds over the same path, first the actions and then the proofs. An early exit may
    // leave the file behind; the caller removes it.
    FILE* fp = std::fopen(path, "w+");
    if (!fp)
        return false;
    Put_Einwirkungsbaum_2003(fp);
    // A stream opened for update needs a repositioning call between writing and reading; this one
    // also returns to the start of the text.
    std::rewind(fp);
    Read_EINWIRK_2003(fp);
    if (std::ferror(fp)) {
        std::fclose(fp);
        return false;
    }
    Publish_Einwirkungen(0);
    std::fclose(fp);
    std::remove(path);
    fp = std::fopen(path, "w+");
    if (!fp)
        return false;
    Put_Nachweisliste_2003(fp);
    std::rewind(fp);
    Read_NACHWEISE_2003(fp);
    if (std::ferror(fp)) {
        std::fclose(fp);
        return false;
    }
    std::fclose(fp);
    Refresh_Nachweise();
    return true;
}

// Fills the remaining rule groups of all proofs after the trees were handed over once, which saves
// repeating that step for each group. It stops at the first failure; groups finished before that
// keep their collectives.
bool Generate_Others(const char* path, const LastkollektivGruppe* done)
{
    const ObjDataOps* ops = Get_LastkollektivGruppe_TypeOps(LKOM_TYP_CODE);
    const Nachweisliste* list = AktuelleNachweisliste;
    for (int i = 0, n = Count_Nachweisliste(list); i < n; ++i) {
        Nachweis* p = Get_Nachweis(list, i);
        if (!p)
            continue;
        const int proof_index = Written_Proof_Index(list, p);
        for (int j = 0, m = Count_LastkollektivGruppen(p); j < m; ++j) {
            LastkollektivGruppe* g = Get_LastkollektivGruppe(p, j);
            // Only groups served by the registered table of this type take part, and the group
            // just generated is left out.
            if (!g || g == done || g->ops != ops)
                continue;
            LkomVorschrift* r = Handled_Rule(g, ops);
            // Collectives that exist already are kept, so pointers handed out for them stay valid.
            if (!r || (r->zustand & LKOM_GENERIERT))
                continue;
            if (!Generate_One(path, proof_index, Written_Group_Index(p, g), g, r))
                return false;
        }
    }
    return true;
}

// Line breaks count as plain white space. On a failure the values before the bad one are already
// stored, so callers scan into data they can throw away.
bool Scan_Ints(FILE* fp, int32_t* values, int n)
{
    for (int i = 0; i < n; ++i)
        if (std::fscanf(fp, " %d", &values[i]) != 1)
            return false;
    return true;
}

// Like Scan_Ints, but the targets are doubles, hence the %lf.
bool Scan_Reals(FILE* fp, double* values, int n)
{
    for (int i = 0; i < n; ++i)
        if (std::fscanf(fp, " %lf", &values[i]) != 1)
            return false;
    return true;
}

// Parameter reals in their written order: record positions 1, 2, 3, 4, 7, 8, 5, 6.
const int kParaOrder[8] = {0, 1, 2, 3, 6, 7, 4, 5};

// The record has to hold the defaults on entry, since a version 1 text ends early and fills only
// part of it.
bool Read_Parameters(FILE* fp, NachweislistenParameter* p)
{
    int32_t version = 0;
    if (!Scan_Ints(fp, &version, 1) || (version != 1 && version != 2))
        return false;
    if (!Scan_Ints(fp, &p->schnee, 1) || !Scan_Ints(fp, p->para, 2))
        return false;
    // The order decides the target: the fifth real in the text goes to paraWerte[6], the seventh
    // to paraWerte[4].
    for (int i : kParaOrder)
        if (!Scan_Reals(fp, &p->paraWerte[i], 1))
            return false;
    if (version == 1)
        return true;
    return Scan_Ints(fp, p->holz, 4) && Scan_Reals(fp, p->holzWerte, 4) &&
           Scan_Reals(fp, p->holzWeitere, 5) && Scan_Ints(fp, &p->mehr, 1) &&
           Scan_Reals(fp, p->mehrWerte, 6);
}

} // namespace

// ---- Rule records ------------------------------------------------------------------------------

LkomVorschrift* Make_LkomVorschrift(int32_t rows, int32_t m1, int32_t m2, int32_t m3)
{
    // Checked before anything is allocated, so an impossible size costs nothing.
    const int32_t points = Section_Sum(m1, m2, m3);
    if (points < 0)
        return nullptr;
    LkomVorschrift* rule = static_cast<LkomVorschrift*>(JUV_MALLOC(sizeof(LkomVorschrift)));
    if (!rule)
        return nullptr;
    // The zeroes matter for the error exit below: array pointers not yet set have to be null when
    // the record is freed.
    std::memset(rule, 0, sizeof *rule);
    rule->typCode = LKOM_TYP_CODE;
    rule->version = LKOM_VERSION;
    rule->optionA = rule->optionB = rule->optionC = -1;
    rule->schalter[3] = 1;
    rule->wert1 = rule->wert2 = 1;
    bool failed = false;
    rule->regelZeilen = Not_Negative(rows);
    // A row is four consecutive integers in one flat array, so row i starts at regeln[4 * i].
    rule->regeln = static_cast<int32_t*>(Zeroed(rule->regelZeilen, 4 * sizeof(int32_t), &failed));
    rule->m1 = Not_Negative(m1);
    rule->m2 = Not_Negative(m2);
    rule->m3 = Not_Negative(m3);
    // The three sections lie one behind the other in a single block; their sizes are the only mark
    // of where one ends.
    rule->faktoren = static_cast<LkomFaktorZeile*>(Zeroed(points, sizeof(LkomFaktorZeile), &failed));
    // One test covers both arrays. A size of 0 leaves a null pointer without counting as a
    // failure.
    if (failed) {
        Free_LkomVorschrift_Direct(rule);
        return nullptr;
    }
    return rule;
}

// The create slot gives a rule without rows and points; Resize_LkomVorschrift can enlarge it
// later.
void* Create_LkomVorschrift(void* group)
{
    return group ? Make_LkomVorschrift(0, 0, 0, 0) : nullptr;
}

int Resize_LkomVorschrift(LkomVorschrift* rule, int32_t rows, int32_t m1, int32_t m2, int32_t m3)
{
    // Both new arrays are complete before the old ones are freed, so a return of 0 leaves the rule
    // unchanged. Rows and points that are kept hold their values, added ones are zero.
    if (!rule)
        return 0;
    const int32_t points = Section_Sum(m1, m2, m3);
    if (points < 0)
        return 0;
    rows = Not_Negative(rows);
    const int32_t m_new[3] = {Not_Negative(m1), Not_Negative(m2), Not_Negative(m3)};
    // Without a points array the stored sizes mean nothing, so they count as 0 and nothing is
    // copied.
    const int32_t m_old[3] = {rule->faktoren ? Not_Negative(rule->m1) : 0,
                              rule->faktoren ? Not_Negative(rule->m2) : 0,
                              rule->faktoren ? Not_Negative(rule->m3) : 0};
    bool failed = false;
    int32_t* new_rows = static_cast<int32_t*>(Zeroed(rows, 4 * sizeof(int32_t), &failed));
    LkomFaktorZeile* new_points =
        static_cast<LkomFaktorZeile*>(Zeroed(points, sizeof(LkomFaktorZeile), &failed));
    if (failed) {
        JUV_FREE(new_rows);
        JUV_FREE(new_points);
        return 0;
    }
    const int32_t old_rows = rule->regeln ? Not_Negative(rule->regelZeilen) : 0;
    const int32_t keep_rows = old_rows < rows ? old_rows : rows;
    if (keep_rows > 0)
        std::memcpy(new_rows, rule->regeln, size_t(keep_rows) * 4 * sizeof(int32_t));
    // Each section is copied to its own new start. From sizes 2, 1, 0 to 3, 1, 0 the single point
    // of the second section moves from index 2 to index 3, and index 2 stays zero. The offsets
    // have to advance before s does, as they use the section just handled.
    for (int s = 0, from = 0, to = 0; s < 3; from += m_old[s], to += m_new[s], ++s) {
        const int32_t keep = m_old[s] < m_new[s] ? m_old[s] : m_new[s];
        if (keep > 0)
            std::memcpy(new_points + to, rule->faktoren + from, size_t(keep) * sizeof *new_points);
    }
    JUV_FREE(rule->regeln);
    JUV_FREE(rule->faktoren);
    rule->regeln = new_rows;
    rule->regelZeilen = rows;
    rule->faktoren = new_points;
    rule->m1 = m_new[0];
    rule->m2 = m_new[1];
    rule->m3 = m_new[2];
    return 1;
}

// The free slot releases the arrays only when the table's code matches the record's; otherwise
// just the record goes.
void Free_LkomVorschrift(void* data, const ObjDataOps* ops)
{
    LkomVorschrift* rule = static_cast<LkomVorschrift*>(data);
    if (!rule)
        return;
    if (ops && ops->code == rule->typCode)
        Free_Rule_Arrays(rule);
    JUV_FREE(rule);
}

// For a rule that no group has taken over yet, where there is no handler table to go by.
void Free_LkomVorschrift_Direct(LkomVorschrift* rule)
{
    if (!rule)
        return;
    Free_Rule_Arrays(rule);
    JUV_FREE(rule);
}

void* Read_LkomVorschrift(FILE* fp, LastkollektivGruppe*, Einwirkungsbaum*)
{
    if (!fp)
        return nullptr;
    int32_t head[LKOM_SCHALTER + 6] = {};
    // The first ten numbers are common to all accepted versions; the current one has an eleventh,
    // the last switch. The array starts at zero, so for an older text that switch becomes 0.
    if (!Scan_Ints(fp, head, 10) || head[0] > LKOM_VERSION)
        return nullptr;
    const int32_t version = head[0];
    if (version == LKOM_VERSION && !Scan_Ints(fp, &head[10], 1))
        return nullptr;
    // Rows are gathered first, so that a count the file does not back allocates nothing.
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < head[2]; ++i) {
        int32_t row[4];
        if (!Scan_Ints(fp, row, 4))
            return nullptr;
        // Rows are stored flat, hence the division by 4 when the rule is made: 12 integers are 3
        // rows.
        rows.insert(rows.end(), row, row + 4);
    }
    int32_t sizes[3] = {0, 0, 0};
    // These stand for texts of version 1, which have no such values and no points.
    int32_t values[2] = {1, 1};
    std::vector<LkomFaktorZeile> points;
    if (version > 1) {
        int32_t line[4];
        // The third section size follows the two values at the end of the line and is present from
        // version 3 on; before that the section stays empty.
        if (!Scan_Ints(fp, line, 4) || (version >= 3 && !Scan_Ints(fp, &sizes[2], 1)))
            return nullptr;
        sizes[0] = line[0];
        sizes[1] = line[1];
        values[0] = line[2];
        values[1] = line[3];
        const int32_t n = Section_Sum(sizes[0], sizes[1], sizes[2]);
        if (n < 0)
            return nullptr;
        for (int32_t i = 0; i < n; ++i) {
            LkomFaktorZeile z;
            if (!Scan_Ints(fp, &z.wert1, 1) || !Scan_Ints(fp, &z.wert2, 1) ||
                std::fscanf(fp, " %f %f %f %f", &z.faktoren[0], &z.faktoren[1], &z.faktoren[2],
                            &z.faktoren[3]) != 4)
                return nullptr;
            points.push_back(z);
        }
    }
    // The counts passed on are those of the records really read, so the copies below fit the
    // arrays exactly.
    LkomVorschrift* rule =
        Make_LkomVorschrift(int32_t(rows.size() / 4), sizes[0], sizes[1], sizes[2]);
    if (!rule)
        return nullptr;
    // The stored number is provisional: the new rule does not carry LKOM_GENERIERT, so the first
    // count generates and replaces it.
    rule->anzahlGeneriert = head[1];
    rule->optionA = head[3];
    rule->optionB = head[4];
    rule->optionC = head[5];
    for (int i = 0; i < LKOM_SCHALTER; ++i)
        rule->schalter[i] = head[6 + i];
    rule->wert1 = values[0];
    rule->wert2 = values[1];
    if (!rows.empty())
        std::memcpy(rule->regeln, rows.data(), rows.size() * sizeof(int32_t));
    if (!points.empty())
        std::memcpy(rule->faktoren, points.data(), points.size() * sizeof(LkomFaktorZeile));
    return rule;
}

int Write_LkomVorschrift(FILE* fp, LastkollektivGruppe*, void* data, const ObjDataOps* ops)
{
    const LkomVorschrift* r = static_cast<const LkomVorschrift*>(data);
    // The record has to belong to the table in use; nothing is written otherwise.
    if (!fp || !r || !ops || r->typCode != ops->code)
        return 0;
    // The count drops to 0 when the array is missing, so the head always agrees with the number of
    // row lines that follow.
    const int32_t rows = r->regeln ? Not_Negative(r->regelZeilen) : 0;
    crt_fprintf(fp, "%d %d %d %d %d %d %d %d %d %d %d\n", LKOM_VERSION, r->anzahlGeneriert, rows,
                r->optionA, r->optionB, r->optionC, r->schalter[0], r->schalter[1],
                r->schalter[2], r->schalter[3], r->schalter[4]);
    for (int32_t i = 0; i < rows; ++i)
        crt_fprintf(fp, "%d %d %d %d\n", r->regeln[4 * i], r->regeln[4 * i + 1],
                    r->regeln[4 * i + 2], r->regeln[4 * i + 3]);
    // All three sizes are written as 0 when there is no array or the sum does not fit. This also
    // keeps the sum in the loop below within int32.
    const bool with_points = r->faktoren != nullptr && Section_Sum(r->m1, r->m2, r->m3) >= 0;
    const int32_t m1 = with_points ? Not_Negative(r->m1) : 0;
    const int32_t m2 = with_points ? Not_Negative(r->m2) : 0;
    const int32_t m3 = with_points ? Not_Negative(r->m3) : 0;
    // The size of the third section comes last, after the two values, as the reader expects it.
    crt_fprintf(fp, "%d %d %d %d %d\n", m1, m2, r->wert1, r->wert2, m3);
    for (int32_t i = 0, n = m1 + m2 + m3; i < n; ++i) {
        const LkomFaktorZeile& z = r->faktoren[i];
        // Factors keep four decimals: 1.23456 is read back as 1.2346.
        crt_fprintf(fp, "%d %d %.4f %.4f %.4f %.4f\n", z.wert1, z.wert2, z.faktoren[0],
                    z.faktoren[1], z.faktoren[2], z.faktoren[3]);
    }
    return std::ferror(fp) ? 0 : 1;
}

// ---- Type-specific slots -------------------------------------------------------------------------

int Drop_LkomGruppe_Referenzen(LastkollektivGruppe*, void*, const ObjDataOps*)
{
    return 0;
}

int Count_LkomGruppe_Lastkollektive(LastkollektivGruppe* group, const ObjDataOps* ops)
{
    LkomVorschrift* rule = Handled_Rule(group, ops);
    if (!rule)
        return 0;
    // The first request generates this group and, with all = 1, the others still open. After a
    // failure the count is 0, because generation resets it at the start.
    if (!(rule->zustand & LKOM_GENERIERT))
        Generate_Gruppe_Lastkollektive(group, rule, 1);
    return rule->anzahlGeneriert;
}

Lastkollektiv* Get_LkomGruppe_Lastkollektiv(LastkollektivGruppe* group, int index,
                                            const ObjDataOps* ops)
{
    LkomVorschrift* rule = Handled_Rule(group, ops);
    if (!rule)
        return nullptr;
    if (!(rule->zustand & LKOM_GENERIERT))
        Generate_Gruppe_Lastkollektive(group, rule, 1);
    // The collective stays the property of the rule and is freed when the group is generated
    // again. A failed run leaves no list, which gives null for every index.
    return Get_LastkollektivListe_Item(rule->generiert, index);
}

int Get_LkomGruppe_Flags(LastkollektivGruppe*, const ObjDataOps*)
{
    return LKOM_GRUPPEN_FLAGS;
}

int Generate_Gruppe_Lastkollektive(LastkollektivGruppe* group, LkomVorschrift* rule, int all)
{
    if (!group || !rule)
        return 0;
    // The previous result is dropped even if the checks below then refuse the group.
    Free_LastkollektivListe(rule->generiert);
    rule->generiert = nullptr;
    rule->anzahlGeneriert = 0;
    Nachweis* proof = group->owner;
    // Both positions are needed by the generator. A group missing from its proof, or a proof
    // missing from the current list, ends here before any file is touched.
    const int group_index = Written_Group_Index(proof, group);
    const int proof_index = proof ? Written_Proof_Index(AktuelleNachweisliste, proof) : -1;
    if (group_index < 0 || proof_index < 0)
        return 0;
    char path[JUV_PATH_MAX + 1];
    if (!Work_File_Name(path))
        return 0;
    // The order is binding: the positions refer to the lists as just handed to the editors. Each
    // step runs only if the one before succeeded, and the other groups follow only for all = 1.
    bool ok = Hand_Trees_To_Editors(path) &&
              Generate_One(path, proof_index, group_index, group, rule) &&
              (all != 1 || Generate_Others(path, group));
    // Removed after success and failure alike, which also clears up after early exits in the steps
    // above.
    std::remove(path);
    return ok ? 1 : 0;
}

// ---- Groups ------------------------------------------------------------------------------------

LkomVorschrift* Get_LkomVorschrift(const LastkollektivGruppe* group)
{
    // The test uses the type code of the group, while Handled_Rule uses that of the record. The
    // pointer returned still belongs to the group.
    return group && group->typeCode == LKOM_TYP_CODE
               ? static_cast<LkomVorschrift*>(group->userData)
               : nullptr;
}

LastkollektivGruppe* Create_LkomGruppe(int32_t type, int32_t id, int32_t number, const char* name,
                                       const LkomEditorRegel* editor_rule)
{
    static const LkomEditorRegel kDefault = {1, 1, 1, 0};
    const LkomEditorRegel& e = editor_rule ? *editor_rule : kDefault;
    LkomVorschrift* rule = Make_LkomVorschrift(0, 0, 0, 0);
    if (!rule)
        return nullptr;
    rule->optionA = 0;
    // The lowest set bit of the six wins: 12 (bits 2 and 3) gives 2. With none set the option
    // stays 0.
    for (int bit = 0; bit < 6; ++bit)
        if (e.auswahlA & (1 << bit)) {
            rule->optionA = bit;
            break;
        }
    // Bit 0 takes precedence over bit 1: 2 gives 1, while 0, 1 and 3 give 0.
    rule->optionB = (e.auswahlB & 1) ? 0 : (e.auswahlB >> 1) & 1;
    const int32_t c = e.auswahlC;
    // The lowest of three bits wins, and 1 is the fallback: 6 gives 1, 4 gives 2, 0 and 8 both
    // give 1.
    rule->optionC = c == 0 ? 1 : (c & 1) ? 0 : (c & 2) ? 1 : (c & 4) ? 2 : 1;
    const int32_t f = e.flags;
    // The switches do not follow the bit order: bit 3 goes to switch 2, while bits 2 and 4 go
    // inverted to switches 3 and 4. Flags 0 therefore give 0, 0, 0, 1, 1.
    rule->schalter[0] = f & 1;
    rule->schalter[1] = (f >> 1) & 1;
    rule->schalter[2] = (f >> 3) & 1;
    rule->schalter[3] = (f & 4) ? 0 : 1;
    rule->schalter[4] = (f & 16) ? 0 : 1;
    LastkollektivGruppe* group =
        Create_LastkollektivGruppe(type, id, number, name, LKOM_TYP_CODE, rule);
    // Without a group nobody has taken over the rule, so it is freed here.
    if (!group)
        Free_LkomVorschrift_Direct(rule);
    return group;
}

LastkollektivGruppe* Create_LkomGruppe_In(Nachweis* proof, int32_t type, int32_t id,
                                          int32_t number, const char* name,
                                          const LkomEditorRegel* editor_rule)
{
    if (!proof)
        return nullptr;
    LastkollektivGruppe* group = Create_LkomGruppe(type, id, number, name, editor_rule);
    // If the proof does not take the group, the group is still ours to free.
    if (group && !Append_LastkollektivGruppe(proof, group)) {
        Free_LastkollektivGruppe(group);
        return nullptr;
    }
    // Generation finds the proof through this link; without it the group would have no position
    // and yield no collectives.
    if (group)
        group->owner = proof;
    return group;
}

// ---- Proof-list parameters ---------------------------------------------------------------------

void* Create_NachweislistenParameter(void*)
{
    NachweislistenParameter* p =
        static_cast<NachweislistenParameter*>(JUV_MALLOC(sizeof(NachweislistenParameter)));
    // Copies the whole record, so later changes do not reach the shared defaults.
    if (p)
        *p = NachweislistenParameterStandard;
    return p;
}

void Free_NachweislistenParameter(void* params, const ObjDataOps*)
{
    JUV_FREE(params);
}

void* Read_NachweislistenParameter(FILE* fp, void* list)
{
    if (!fp)
        return nullptr;
    // Starting from the defaults gives the fields that an older text does not contain a defined
    // value.
    NachweislistenParameter* p = static_cast<NachweislistenParameter*>(
        Create_NachweislistenParameter(list));
    // A record filled only in part is discarded rather than returned.
    if (p && !Read_Parameters(fp, p)) {
        JUV_FREE(p);
        return nullptr;
    }
    return p;
}

int Write_NachweislistenParameter(FILE* fp, void* params, const ObjDataOps*)
{
    if (!fp)
        return 0;
    // A null record is written as the defaults, so the section is complete in either case.
    const NachweislistenParameter& p =
        params ? *static_cast<const NachweislistenParameter*>(params)
               : NachweislistenParameterStandard;
    const double* r = p.paraWerte;
    // The leading 2 is the version, which tells Read_Parameters to expect the fields after the
    // first ten numbers as well.
    crt_fprintf(fp, " %d\n %d\n", 2, p.schnee);
    // The reals go out as 0 to 3, 6, 7, 4, 5, the order of kParaOrder; a change to one has to be
    // made in the other.
    crt_fprintf(fp, " %d %d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.2f\n", p.para[0], p.para[1],
                r[0], r[1], r[2], r[3], r[6], r[7], r[4], r[5]);
    crt_fprintf(fp, " %d %d %d %d %.3f %.3f %.3f %.3f", p.holz[0], p.holz[1], p.holz[2],
                p.holz[3], p.holzWerte[0], p.holzWerte[1], p.holzWerte[2], p.holzWerte[3]);
    for (double v : p.holzWeitere)
        crt_fprintf(fp, " %.3f", v);
    crt_fprintf(fp, "\n %d", p.mehr);
    for (double v : p.mehrWerte)
        crt_fprintf(fp, " %.3f", v);
    crt_fprintf(fp, "\n");
    return std::ferror(fp) ? 0 : 1;
}
