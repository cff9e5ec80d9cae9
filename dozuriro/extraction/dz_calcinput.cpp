// The calculation input reader, the diagnostic table, the value-source adapters and the result
// records of the engine.
#include "dozuriro/extraction/dz_calcinput.h"

#include <cerrno>
#include <cstdint>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "juvlib/juv_filedlg.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_param.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Every record reader declares its name buffer with this size, and Read_Name hands the same value
// to the delimited read as its limit, so the two must change together.
enum { kNameSize = 100 };

// Section line that Read_Nachweise_Section looks for when its caller passes no keyword.
const char kDefaultKeyword[] = "#NACHWEISE";

// Name in apostrophes, trailing white space removed.
void Read_Name(FILE* fp, char* name)
{
    Read_Delimited_String(fp, name, kNameSize, '\'', '\'');
    Trim_String(name, 2);
}

// The first number of the rest of the line (0 when missing); the line is consumed.
int32_t Read_Rest_Int(FILE* fp)
{
    int value = 0;
    Read_Int_Line(fp, &value, 1);
    return value;
}

// ---- Action tree -----------------------------------------------------------------------------

bool Read_Count(FILE* fp, int* count)
{
    // The leading blank skips white space and line breaks, so the count may stand on a later line.
    // Whatever follows it on its line is dropped.
    if (fscanf(fp, " %d", count) != 1)
        return false;
    Skip_Line(fp);
    return true;
}

// Adds one action per line. A missing section counts as success and leaves the tree as it is. This
// has to run before the groups and load cases are read, because both look up their action by the
// id stored here.
bool Read_Einwirkungen(FILE* fp, Einwirkungsbaum* tree)
{
    if (!Seek_Keyword_Line(fp, "EINWIRK", 1))
        return true;
    int n = 0;
    if (!Read_Count(fp, &n)) {
        PrintMessage("Lesefehler: Anzahl Einwirkungen.");
        return false;
    }
    for (int i = 1; i <= n; ++i) {
        int id = 0, t = 0, x = 0, y = 0;
        char name[kNameSize];
        // The third and fourth numbers are not used afterwards, but they must be present or the
        // line counts as a read error.
        if (fscanf(fp, " %d %d %d %d", &id, &t, &x, &y) != 4) {
            PrintMessage("Lesefehler: %d. Einwirkung.", i);
            return false;
        }
        Read_Name(fp, name);
        Skip_Line(fp);
        // Any nonzero t is reduced to the pair 1 and 2, and zero gives 0 and 1; t = 5 is thus
        // stored like t = 1. The loop index becomes the running number of the action.
        if (!Add_Einwirkung(tree, t ? 1 : 0, t ? 2 : 1, 1, id, i, name, 0, nullptr)) {
            PrintMessage("Interner Fehler: %d. Einwirkung.", i);
            return false;
        }
    }
    return true;
}

// Groups of "LOADBOXES"; *count is the section's count (0 without the section).
bool Read_Lastfallgruppen(FILE* fp, Einwirkungsbaum* tree, int* count)
{
    *count = 0;
    // Without the section the count stays 0, which later tells the load-case reader that its lines
    // carry no group column.
    if (!Seek_Keyword_Line(fp, "LOADBOXES", 1))
        return true;
    int m = 0;
    if (!Read_Count(fp, &m)) {
        PrintMessage("Lesefehler: Anzahl Lastfallgruppen.");
        return false;
    }
    *count = m;
    // Parent numbers are only collected here and resolved after the loop, since a group may name a
    // parent that stands further down in the file.
    std::vector<int32_t> parents;
    if (m > 0) {
        // The parent table holds one int per group; the count is checked before anything grows.
        if (static_cast<uint64_t>(m) * sizeof(int32_t) > NW_ERGEBNIS_MAX_BYTES) {
            PrintMessage("Lesefehler: Speicher Lastfallgruppen.");
            return false;
        }
        // The reservation is capped at 4096 entries, so a damaged count takes no large memory up
        // front. The vector grows further only as lines are really read.
        parents.reserve(m < 4096 ? static_cast<size_t>(m) : 4096u);
    }
    for (int i = 1; i <= m; ++i) {
        int k = 0, a = 0, owner = 0, parent = 0;
        char name[kNameSize];
        if (fscanf(fp, " %d %d %d %d", &k, &a, &owner, &parent) != 4) {
            PrintMessage("Lesefehler: %d. Lastfallgruppe.", i);
            return false;
        }
        Read_Name(fp, name);
        Skip_Line(fp);
        Einwirkung* action = Find_Einwirkung_ById(tree, owner);
        if (!action) {
            PrintMessage("Fehler: %d. Lastfallgruppe: Einwirkung %d existiert nicht.", i, owner);
            return false;
        }
        // File kind 1 becomes type 30, kind 2 becomes 1000, and every other value becomes 1.
        const int32_t type = k == 1 ? 30 : k == 2 ? 1000 : 1;
        // The running index i has to end up as the group's number, because
        // Link_Lastfallgruppe_Parent uses that number to find the group's entry in the parent
        // table.
        if (!Add_Lastfallgruppe(action, type, a, i, i, name, 0, nullptr, nullptr)) {
            PrintMessage("Interner Fehler: %d. Lastfallgruppe.", i);
            return false;
        }
        parents.push_back(parent);
    }
    // The record only borrows the vector's storage, so it must not be kept beyond the visit below.
    LastfallgruppenEltern links = {static_cast<int32_t>(parents.size()), parents.data()};
    Visit_Lastfallgruppen(tree, Link_Lastfallgruppe_Parent, &links);
    return true;
}

// The lines of one load-case section; number is the running load-case number.
bool Read_Lastfall_Zeilen(FILE* fp, Einwirkungsbaum* tree, int count, bool with_groups,
                          int32_t* number, int* lines_read)
{
    // Count, line numbers in messages and loop index are local to this section, while *number and
    // *lines_read continue from the section before.
    for (int i = 1; i <= count; ++i) {
        int id = 0, t = 0, action_id = 0, flag = 0, g = 0;
        char name[kNameSize];
        // The type becomes t + 29: a type beyond that range is damage.
        if (fscanf(fp, " %d %d %d %d", &id, &t, &action_id, &flag) != 4 || t > INT32_MAX - 29) {
            PrintMessage("Lesefehler: %d. Lastfall.", i);
            return false;
        }
        Read_Name(fp, name);
        // The group number stands behind the name and exists only if the group section held at
        // least one group. Reading it without that section would take a number from the next line.
        if (with_groups && fscanf(fp, " %d", &g) != 1) {
            PrintMessage("Lesefehler: %d. Lastfall: Lastfallgruppe.", i);
            return false;
        }
        Skip_Line(fp);
        // Lines that are skipped below count as well, so the caller can name the next line in its
        // message.
        ++*lines_read;
        // A negative action id drops the line without using up a number, while 0 uses up a number
        // but stores nothing. Action ids 3, -1, 0, 3 therefore give the stored load cases the
        // numbers 1 and 3.
        if (action_id < 0)
            continue;
        ++*number;
        if (action_id == 0)
            continue;
        Einwirkung* action = Find_Einwirkung_ById(tree, action_id);
        if (!action) {
            PrintMessage("Fehler: %d. Lastfall: Einwirkung %d existiert nicht.", i, action_id);
            return false;
        }
        // The group is searched through the action of this line, and the group pointer stays null
        // when the line names group 0.
        Lastfallgruppe* group = nullptr;
        if (with_groups && g != 0) {
            group = Find_Lastfallgruppe_ByNr(action, g);
            if (!group) {
                PrintMessage("Fehler: %d. Lastfall: %d. Lastfallgruppe in Einwirkung %d existiert "
                             "nicht.",
                             i, g, action_id);
                return false;
            }
        }
        // Type 0 becomes 1 and other types move up by 29, so 1 becomes 30 and 3 becomes 32. The
        // range check at the top of the loop keeps this sum from overflowing.
        if (!Add_Lastfall(action, t ? t + 29 : 1, id, *number, name, 0, nullptr, group)) {
            PrintMessage("Interner Fehler: %d. Lastfall.", i);
            return false;
        }
    }
    return true;
}

// Reads the main section and then the optional additional one with the same line reader. Passing
// the same number and line counters to both calls makes the numbering run on. Without the main
// section the additional one is not looked for.
bool Read_Lastfaelle(FILE* fp, Einwirkungsbaum* tree, bool with_groups)
{
    if (!Seek_Keyword_Line(fp, "LOADCASES", 1))
        return true;
    int count = 0;
    if (!Read_Count(fp, &count)) {
        PrintMessage("Lesefehler: Anzahl Lastfälle.");
        return false;
    }
    int32_t number = 0;
    int lines = 0;
    if (!Read_Lastfall_Zeilen(fp, tree, count, with_groups, &number, &lines))
        return false;
    if (!Seek_Keyword_Line(fp, "ADDLOADS", 1))
        return true;
    if (!Read_Count(fp, &count)) {
        // The message names the line after the last one read, as the fault lies in the count that
        // precedes it.
        PrintMessage("Lesefehler: %d. Lastfall: %s.", lines + 1, "ADDLOADS");
        return false;
    }
    return Read_Lastfall_Zeilen(fp, tree, count, with_groups, &number, &lines);
}

// ---- Proofs ----------------------------------------------------------------------------------

// Counters of one reader call.
struct Zaehler {
    int32_t proofs = 0;
    int32_t extremizations = 0;
    // Sub-extremizations count from 1000001 upwards, which keeps their numbers apart from those of
    // the extremizations, which start at 1.
    int32_t subs = 1000000;
    int32_t collectives = 0;
    // Second number range for load collectives; Read_Nachweis_Block decides for each proof which
    // of the two ranges is used.
    int32_t collectives2 = 1000000;
};

// The run record whose description the next proof data record takes.
NachweisGruppenLauf* g_next_run = nullptr;

// Create_NachweisDaten passes this callback only a number, so the run record reaches it through
// g_next_run. The address returned is that of a member of the run record, which lets
// Get_Nachweis_Lauf get back to the whole record.
NachweisDatenBeschreibung* Next_Description(int32_t)
{
    return g_next_run ? &g_next_run->fenster : nullptr;
}

// Translates the file flags into attribute bits plus one entry kind. Any bit other than 0x10,
// 0x100 and 0x200 selects actions as entries, otherwise they are load cases. 0x110 gives both
// attributes with load cases, and 0x101 gives the exceptional attribute with actions.
int32_t Extremierung_Typ(int32_t flags)
{
    int32_t type = 0;
    if (flags & 0x10)
        type |= EXTREMIERUNG_LEITEND_ALLEIN;
    if (flags & 0x100)
        type |= NW_AUSSERGEWOEHNLICH;
    if (flags & 0x200)
        type |= NW_ERDBEBEN;
    return type | ((flags & ~0x310) ? NW_EINTRAG_EINWIRKUNG : NW_EINTRAG_LASTFALL);
}

// Works like Extremierung_Typ, but 0x10 is no attribute here and counts as one of the remaining
// bits. Flags of 0x10 alone therefore select actions for a collective and load cases for an
// extremization.
int32_t Kollektiv_Typ(int32_t flags)
{
    int32_t type = 0;
    if (flags & 0x100)
        type |= NW_AUSSERGEWOEHNLICH;
    if (flags & 0x200)
        type |= NW_ERDBEBEN;
    return type | ((flags & ~0x300) ? NW_EINTRAG_EINWIRKUNG : NW_EINTRAG_LASTFALL);
}

// A parameter vector copied into target; the rest of its last line skipped.
bool Read_Vector_Into(FILE* fp, JUVParamVector* target)
{
    // Reading goes into a temporary vector, so a failed read leaves the target untouched. The
    // temporary is released on success and on failure.
    JUVParamVector vector;
    Init_Obj_ParamVector(&vector);
    const bool ok = Read_Obj_ParamVector(fp, 10, 10, 0, &vector) &&
                    Copy_Obj_ParamVector(target, &vector);
    Free_Obj_ParamVector(&vector);
    if (ok)
        Skip_Line(fp);
    return ok;
}

// Reads the entry lines of an extremization or a sub-extremization. p, x, k and s serve the
// messages only: s is null for an extremization and otherwise points to the id of the
// sub-extremization.
bool Read_Extremierung_Eintraege(FILE* fp, Einwirkungsbaum* tree, Extremierung* e, int count,
                                 int32_t p, int32_t x, int32_t k, const int32_t* s)
{
    // The low 16 bits hold the entry kind that Extremierung_Typ put in; the mask removes attribute
    // bits above them.
    const int32_t kind = e->header.type & 0xFFFF;
    for (int line = 1; line <= count; ++line) {
        int id = 0;
        double f[4] = {0.0, 0.0, 0.0, 0.0};
        if (!Read_Number_Line(fp, &id, f, 4)) {
            if (s)
                PrintMessage("Lesefehler: Nachweis %d: Extremierung %d, Unterextremierung %d.", p,
                             x, *s);
            else
                PrintMessage("Lesefehler: Nachweis %d: %d. Extremierung.", p, k);
            return false;
        }
        const double f1 = f[0], f2 = f[1], f3 = f[2], f4 = f[3];
        void* target = nullptr;
        if (kind == NW_EINTRAG_EINWIRKUNG) {
            target = Find_Einwirkung_ById(tree, id);
            if (!target) {
                if (s)
                    PrintMessage("Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d: "
                                 "Einwirkung %d existiert nicht.",
                                 p, x, *s, id);
                else
                    PrintMessage("Fehler: Nachweis %d: Extremierung %d: Einwirkung %d existiert "
                                 "nicht.",
                                 p, x, id);
                return false;
            }
        } else if (kind == NW_EINTRAG_LASTFALL) {
            target = Find_Lastfall_ById(tree, id);
            if (!target) {
                if (s)
                    PrintMessage("Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d: "
                                 "Lastfall %d existiert nicht.",
                                 p, x, *s, id);
                else
                    PrintMessage("Fehler: Nachweis %d: Extremierung %d: Lastfall %d existiert "
                                 "nicht.",
                                 p, x, id);
                return false;
            }
        }
        // The four numbers are passed in reverse file order: a line "7 1 2 3 4" calls this with 4,
        // 3, 2, 1 for object 7. A kind that is neither action nor load case leaves target null and
        // ends here as an internal error.
        if (!target || !Add_Extremierung_Eintrag(e, kind, target, f4, f3, f2, f1)) {
            if (s)
                PrintMessage("Interner Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d: "
                             "%d. Zeile",
                             p, x, *s, line);
            else
                PrintMessage("Interner Fehler: Nachweis %d: Extremierung %d: %d. Zeile", p, x,
                             line);
            return false;
        }
    }
    return true;
}

// Reads a count line and then that many sub-extremizations, each with a head line, an optional
// parameter vector and its entry lines. This order mirrors the file, so none of the steps may be
// moved.
bool Read_Unterextremierungen(FILE* fp, Einwirkungsbaum* tree, Nachweis* proof, Extremierung* e,
                              Zaehler* z)
{
    const int32_t p = proof->header.id;
    const int32_t x = e->header.id;
    int count = 0;
    if (!Read_Count(fp, &count)) {
        PrintMessage("Lesefehler: Nachweis %d: Extremierung %d.", p, x);
        return false;
    }
    for (int j = 1; j <= count; ++j) {
        int s = 0, flags = 0, entries = 0;
        char name[kNameSize];
        if (fscanf(fp, " %d %d %d", &s, &flags, &entries) != 3) {
            PrintMessage("Lesefehler: Nachweis %d: Extremierung %d, %d. Unterextremierung.", p, x,
                         j);
            return false;
        }
        Read_Name(fp, name);
        const int32_t follow = Read_Rest_Int(fp);
        Extremierung* sub = Create_Extremierung(Extremierung_Typ(flags), s, ++z->subs, name);
        // Create_Extremierung is not given the proof, unlike Create_Extremierung_In, so the owner
        // has to be set by hand.
        if (sub)
            sub->owner = proof;
        if (!sub || !Add_Sub_Extremierung(e, sub)) {
            PrintMessage("Interner Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d.", p,
                         x, s);
            return false;
        }
        // Only bit 1 is looked at here, so sub-extremizations cannot nest any deeper.
        if ((follow & 1) && !Read_Vector_Into(fp, &sub->params))
            return false;
        const int32_t sid = s;
        // The non-null last argument makes the entry reader word its messages for a
        // sub-extremization.
        if (!Read_Extremierung_Eintraege(fp, tree, sub, entries, p, x, j, &sid))
            return false;
    }
    return true;
}

// Reads the extremizations of a proof. The last number of the head line says what follows it: bit
// 1 a parameter vector, bit 2 a block of sub-extremizations. The entries of the extremization
// itself come last.
bool Read_Extremierungen(FILE* fp, Einwirkungsbaum* tree, Nachweis* proof, int count, Zaehler* z)
{
    const int32_t p = proof->header.id;
    for (int k = 1; k <= count; ++k) {
        int x = 0, flags = 0, entries = 0;
        char name[kNameSize];
        if (fscanf(fp, " %d %d %d", &x, &flags, &entries) != 3) {
            PrintMessage("Lesefehler: Nachweis %d: %d. Extremierung.", p, k);
            return false;
        }
        Read_Name(fp, name);
        const int32_t follow = Read_Rest_Int(fp);
        // The object belongs to the proof from here on, so the error exits below need not free it.
        Extremierung* e =
            Create_Extremierung_In(proof, Extremierung_Typ(flags), x, ++z->extremizations, name);
        if (!e) {
            PrintMessage("Interner Fehler: Nachweis %d: %d. Extremierung.", p, k);
            return false;
        }
        if ((follow & 1) && !Read_Vector_Into(fp, &e->params))
            return false;
        if ((follow & 2) && !Read_Unterextremierungen(fp, tree, proof, e, z))
            return false;
        // Any nonzero value means that one more line is consumed before the entries, in addition
        // to what the block readers took. With 3 the order is vector, sub-extremizations, this
        // line, entries. The sub-extremization reader has no such step.
        if (follow)
            Skip_Line(fp);
        if (!Read_Extremierung_Eintraege(fp, tree, e, entries, p, x, k, nullptr))
            return false;
    }
    return true;
}

// Tells whether a run can supply results for collectives itself; a null run or missing source
// table gives false.
bool Has_Collective_Source(const NachweisGruppenLauf* run)
{
    return run && run->quellen && run->quellen->kollektive;
}

// Reads the load collectives in the same layout as the extremizations, but without a nested block
// and with two factors per entry. The caller chooses the counter, and it advances by one per
// collective.
bool Read_Lastkollektive(FILE* fp, Einwirkungsbaum* tree, Nachweis* proof, int count,
                         int32_t* counter)
{
    const int32_t p = proof->header.id;
    for (int k = 1; k <= count; ++k) {
        int x = 0, flags = 0, entries = 0;
        char name[kNameSize];
        if (fscanf(fp, " %d %d %d", &x, &flags, &entries) != 3) {
            PrintMessage("Lesefehler: Nachweis %d: %d. Lastkollektiv.", p, k);
            return false;
        }
        Read_Name(fp, name);
        const int32_t follow = Read_Rest_Int(fp);
        Lastkollektiv* c = Create_Lastkollektiv_In(proof, Kollektiv_Typ(flags), x, ++*counter, name);
        if (!c) {
            PrintMessage("Interner Fehler: Nachweis %d: Lastkollektiv %d.", p, x);
            return false;
        }
        if ((follow & 1) && !Read_Vector_Into(fp, &c->params))
            return false;
        // As with extremizations, a nonzero value stands for one further line before the entries.
        if (follow)
            Skip_Line(fp);
        const int32_t kind = c->header.type & 0xFFFF;
        for (int line = 1; line <= entries; ++line) {
            int id = 0;
            double first = 0.0, second = 0.0;
            if (fscanf(fp, " %d %lf %lf", &id, &first, &second) != 3) {
                PrintMessage("Lesefehler: Nachweis %d: Lastkollektiv %d.", p, x);
                return false;
            }
            // The line is finished before the id is examined, so the skip for negative ids further
            // down leaves the file at the start of the next entry.
            Skip_Line(fp);
            void* target = nullptr;
            if (kind == NW_EINTRAG_EINWIRKUNG) {
                target = Find_Einwirkung_ById(tree, id);
                if (!target) {
                    PrintMessage("Fehler: Nachweis %d: Lastkollektiv %d: Einwirkung %d existiert "
                                 "nicht.",
                                 p, x, id);
                    return false;
                }
            } else {
                // The skip applies to load-case entries only. A negative id in an action entry is
                // looked up like any other and is an error if not found.
                if (id < 0)
                    continue;  // imperfections are not computed with a collective
                target = Find_Lastfall_ById(tree, id);
                if (!target) {
                    PrintMessage("Fehler: Nachweis %d: Lastkollektiv %d: Lastfall %d existiert "
                                 "nicht.",
                                 p, x, id);
                    return false;
                }
            }
            // The two factors are passed in reverse file order, the second one first.
            if (!Add_Lastkollektiv_Eintrag(c, kind, target, second, first)) {
                PrintMessage("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", p, x,
                             line);
                return false;
            }
        }
    }
    return true;
}

// Creates each group through its type code and lets the group's own read function consume the data
// behind the head line. The group must be appended before that call, so that a failed read leaves
// it in the proof, where it is released with the list.
bool Read_Gruppen(FILE* fp, Einwirkungsbaum* tree, Nachweis* proof, int count, int32_t* counter)
{
    const int32_t p = proof->header.id;
    for (int k = 1; k <= count; ++k) {
        int gid = 0, ignored = 0, code = 0;
        char name[kNameSize];
        if (fscanf(fp, " %d %d %d", &gid, &ignored, &code) != 3) {
            PrintMessage("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", p, k);
            return false;
        }
        Read_Name(fp, name);
        Skip_Line(fp);
        // The group takes the next free number without advancing the counter, which later moves by
        // the number of collectives in the group. With the counter at 4 and three collectives, the
        // group gets 5 and the counter ends at 7.
        LastkollektivGruppe* group =
            Create_LastkollektivGruppe(0, gid, *counter + 1, name, code, nullptr);
        // The operations table keeps the function under a general pointer type. It has to be cast
        // to the signature used in the call below, so the slot must really hold a function of that
        // form.
        GruppeDataReadFct read =
            group && group->ops ? reinterpret_cast<GruppeDataReadFct>(
                                      reinterpret_cast<ObjDataFct>(group->ops->read))
                                : nullptr;
        if (!read || !Append_LastkollektivGruppe(proof, group)) {
            // The group has no owner yet at this point, so it is released here and not through the
            // proof.
            Free_LastkollektivGruppe(group);
            PrintMessage("Interner Fehler: Nachweis %d: Lastkollektivgruppe %d.", p, gid);
            return false;
        }
        group->owner = proof;
        // Data that the group received on creation is released first, since the next assignment
        // overwrites the only pointer to it used here.
        if (group->userData && group->ops->free)
            group->ops->free(group->userData, group->ops);
        // A null result means that reading failed. It is stored all the same, so no pointer to the
        // data freed above remains.
        group->userData = read(fp, group, tree);
        if (!group->userData)
            return false;
        *counter += Count_Gruppe_Lastkollektive(group);
    }
    return true;
}

// A missing or empty list of kinds means no filter, so every kind is accepted.
bool Kind_Wanted(int32_t kind, const int32_t* kinds, int n_kinds)
{
    if (!kinds || n_kinds <= 0)
        return true;
    for (int i = 0; i < n_kinds; ++i)
        if (kinds[i] == kind)
            return true;
    return false;
}

// Marks the listed members in the proof data by setting bit 1 of their additional integer. Lines
// of an unwanted kind, or for a proof without usable run data, are read and ignored.
bool Read_Nachweisobjekte(FILE* fp, Nachweis* proof, NachweisDaten* nd, int count,
                          const int32_t* kinds, int n_kinds)
{
    const int32_t p = proof->header.id;
    NachweisGruppenLauf* run = Get_Nachweis_Lauf(nd);
    for (int k = 1; k <= count; ++k) {
        int member = 0;
        if (fscanf(fp, " %d", &member) != 1) {
            PrintMessage("Lesefehler: Nachweis %d: %d. Nachweisobjekt.", p, k);
            return false;
        }
        const int32_t kind = Read_Rest_Int(fp);
        // This test comes after both numbers were read, so skipped lines are still consumed and
        // the file stays in step. A member unknown to the run is therefore an error only if its
        // kind is wanted.
        if (!run || !nd->zusatzInts || run->fenster.staebe <= 0 ||
            !Kind_Wanted(kind, kinds, n_kinds))
            continue;
        // The binary search relies on the run's member numbers being in ascending order.
        const int index = Find_Sorted_Int_Index(member, run->stabNummern, run->fenster.staebe);
        if (index < 0) {
            PrintMessage("Lesefehler: Nachweis %d: Nachweisobjekt %d existiert nicht.", p, member);
            return false;
        }
        // The bit is or'ed in, so other bits of the entry survive and a member listed twice does
        // no harm.
        nd->zusatzInts[index] |= 1;
    }
    return true;
}

// One proof block after its id; false on a fault (message shown where there is one).
bool Read_Nachweis_Block(FILE* fp, Einwirkungsbaum* tree, Nachweisliste* list, int32_t p,
                         NachweisLaufFct lookup, const int32_t* kinds, int n_kinds, int flags,
                         Zaehler* z)
{
    int code = 0, n_ext = 0, n_coll = 0, n_members = 0;
    char name[kNameSize];
    if (fscanf(fp, " %d %d %d %d", &code, &n_ext, &n_coll, &n_members) != 4) {
        PrintMessage("Lesefehler: Nachweis %d.", p);
        return false;
    }
    Read_Name(fp, name);
    const int32_t n_groups = Read_Rest_Int(fp);

    // Without a lookup function there is no run. The proof is then still read, but its member
    // lines select nothing.
    NachweisGruppenLauf* run = lookup ? lookup(code) : nullptr;
    // The variable is set only around the next call, during which Next_Description reads it.
    // Clearing it afterwards keeps this run from being taken for a later record.
    g_next_run = run;
    NachweisDaten* nd = Create_NachweisDaten(code, 10, 10, Next_Description);
    g_next_run = nullptr;
    // The type records which parts are announced: 1 for extremizations, 2 for collectives, 4 for
    // groups. Two extremizations and one group give 5.
    const int32_t type = (n_ext > 0 ? 1 : 0) | (n_coll > 0 ? 2 : 0) | (n_groups > 0 ? 4 : 0);
    Nachweis* proof = nd ? Create_Nachweis(type, p, ++z->proofs, name, code, nd) : nullptr;
    // If creation or appending fails, the data record is detached from the proof first. It is then
    // released by exactly one call, the explicit one below.
    if (!proof || !Append_Nachweis(list, proof)) {
        if (proof)
            proof->userData = nullptr;
        Free_Nachweis(proof);
        Free_NachweisDaten(nd);
        PrintMessage("Interner Fehler: Nachweis %d.", p);
        return false;
    }

    double reals[10];
    int ints[10];
    // Ten reals and then ten integers are required. They go through local arrays, so the record is
    // filled only once both lines have been read.
    if (!Read_Double_Line(fp, reals, 10) || !Read_Int_Line(fp, ints, 10)) {
        PrintMessage("Lesefehler: Nachweis %d: Nachweisparameter.", p);
        return false;
    }
    for (int i = 0; i < 10; ++i) {
        nd->reals[i] = reals[i];
        nd->ints[i] = ints[i];
    }

    // Collectives of runs with their own collective source are numbered from 1, all others from
    // 1000001. Single collectives and groups of the proof share the chosen counter, so their
    // numbers form one series.
    int32_t* counter = Has_Collective_Source(run) ? &z->collectives : &z->collectives2;
    // The calls follow the order of the blocks in the file, and the first failure ends the proof.
    if (!Read_Extremierungen(fp, tree, proof, n_ext, z) ||
        !Read_Lastkollektive(fp, tree, proof, n_coll, counter) ||
        !Read_Gruppen(fp, tree, proof, n_groups, counter) ||
        !Read_Nachweisobjekte(fp, proof, nd, n_members, kinds, n_kinds))
        return false;
    // Runs after the member lines and adds to them, so with this flag every member is marked
    // whatever the file listed.
    if (flags & NW_LESEN_ALLE_OBJEKTE)
        Select_All_Nachweisobjekte(nd);
    return true;
}

} // namespace

// A description that is set must be the one inside a run record, because the cast cannot check
// this. Missing data or a missing description gives null, which callers take as "no run".
NachweisGruppenLauf* Get_Nachweis_Lauf(const NachweisDaten* data)
{
    // The description is the leading member of the run record.
    return data && data->beschreibung
               ? reinterpret_cast<NachweisGruppenLauf*>(data->beschreibung)
               : nullptr;
}

// Replaces *tree, so the caller must pass in null or a valid tree. The old tree is freed before
// anything is read, and after a failure *tree is null.
int Read_Einwirkungsbaum_Input(FILE* fp, Einwirkungsbaum** tree)
{
    if (!tree)
        return 0;
    Free_Einwirkungsbaum(*tree);
    *tree = nullptr;
    if (!fp)
        return 0;
    Einwirkungsbaum* made = Create_Einwirkungsbaum();
    if (!made) {
        PrintMessage("Fehler beim Erzeugen der Einwirkungsgruppe");
        return 0;
    }
    int groups = 0;
    // The order is fixed: groups and load cases need the actions, and the number of groups decides
    // whether load-case lines have a group column.
    if (!Read_Einwirkungen(fp, made) || !Read_Lastfallgruppen(fp, made, &groups) ||
        !Read_Lastfaelle(fp, made, groups >= 1)) {
        Free_Einwirkungsbaum(made);
        return 0;
    }
    *tree = made;
    return 1;
}

// Reads proof blocks until an id of 0. A missing section is a success that yields an empty list,
// or the unchanged list when appending. A section that ends without the closing 0 is a failure.
int Read_Nachweise_Section(FILE* fp, Einwirkungsbaum* tree, Nachweisliste** list_io,
                           NachweisLaufFct lookup, const char* keyword, const int32_t* kinds,
                           int n_kinds, int flags)
{
    if (!list_io || !fp)
        return 0;
    if (!tree) {
        PrintMessage("Unzulässige Einwirkungsgruppe");
        return 0;
    }
    // Appending needs an existing list; with the flag set but a null list, a new one is made as
    // usual.
    const bool keep = (flags & NW_LESEN_ANHAENGEN) && *list_io;
    Nachweisliste* list = keep ? *list_io : nullptr;
    if (!keep) {
        // The data records are reached through the proofs, so they must be freed while the list
        // still exists.
        Free_Nachweis_Daten_All(*list_io);
        Free_Nachweisliste(*list_io);
        *list_io = nullptr;
        list = Create_Nachweisliste();
        if (!list) {
            PrintMessage("Fehler beim Erzeugen der Nachweisgruppe");
            return 0;
        }
    }
    bool ok = true;
    if (Seek_Keyword_Line(fp, keyword ? keyword : kDefaultKeyword, 1)) {
        // The counters start afresh with every call, also when proofs are appended to a list that
        // already holds some.
        Zaehler z;
        for (;;) {
            int p = 0;
            if (fscanf(fp, " %d", &p) != 1) {
                ok = false;  // the section ended before its closing 0
                break;
            }
            if (p == 0) {
                Skip_Line(fp);
                break;
            }
            if (!Read_Nachweis_Block(fp, tree, list, p, lookup, kinds, n_kinds, flags, &z)) {
                ok = false;
                break;
            }
        }
    }
    if (!ok) {
        // A list made here is discarded on failure. When appending, the list belongs to the caller
        // and stays, together with the proofs already added.
        if (!keep) {
            Free_Nachweis_Daten_All(list);
            Free_Nachweisliste(list);
        }
        return 0;
    }
    *list_io = list;
    return 1;
}

// Shorthand for a filter with a single member kind. The address of the parameter is good enough
// because the list of kinds is used only during the call.
int Read_Nachweise_Input(FILE* fp, Einwirkungsbaum* tree, Nachweisliste** list,
                         NachweisLaufFct lookup, const char* keyword, int32_t kind, int flags)
{
    return Read_Nachweise_Section(fp, tree, list, lookup, keyword, &kind, 1, flags);
}

// Reads the tree and then the proofs with the default keyword and no kind filter. The outputs are
// written only if both succeed. Their former contents are overwritten without being freed, so the
// caller must release them beforehand.
int Read_Nachweis_Eingabe(FILE* fp, Einwirkungsbaum** tree_out, Nachweisliste** list_out,
                          NachweisLaufFct lookup)
{
    if (!tree_out || !list_out)
        return 0;
    Einwirkungsbaum* tree = nullptr;
    Nachweisliste* list = nullptr;
    if (!Read_Einwirkungsbaum_Input(fp, &tree))
        return 0;
    if (!Read_Nachweise_Section(fp, tree, &list, lookup, nullptr, nullptr, 0, 0)) {
        Free_Einwirkungsbaum(tree);
        return 0;
    }
    *tree_out = tree;
    *list_out = list;
    return 1;
}

// Releases the data records but leaves the proofs in the list. Setting each pointer to null makes
// a second call harmless. Each userData must be a NachweisDaten record.
void Free_Nachweis_Daten_All(Nachweisliste* list)
{
    for (int i = 0, n = Count_Nachweisliste(list); i < n; ++i) {
        Nachweis* proof = Get_Nachweis(list, i);
        if (!proof)
            continue;
        Free_NachweisDaten(static_cast<NachweisDaten*>(proof->userData));
        proof->userData = nullptr;
    }
}

// Sets the same bit as Read_Nachweisobjekte for every member of the run. It returns 0 without a
// run or integer array, and the array must hold at least one entry per member.
int Select_All_Nachweisobjekte(NachweisDaten* data)
{
    const NachweisGruppenLauf* run = Get_Nachweis_Lauf(data);
    if (!run || !data->zusatzInts)
        return 0;
    for (int32_t i = 0; i < run->fenster.staebe; ++i)
        data->zusatzInts[i] |= 1;
    return 1;
}

// Binary search in ascending values; returns the index, or -1 for a missing key, a null array or a
// count of 0. For 7 in {2, 5, 7, 9} the middle is first index 1 with 5, then index 2, the result.
// With duplicates any of the matching positions may be returned.
int Find_Sorted_Int_Index(int32_t key, const int32_t* array, int count)
{
    if (!array)
        return -1;
    int low = 0, high = count - 1;
    while (low <= high) {
        // Written this way the middle cannot overflow, which low + high could do.
        const int mid = low + (high - low) / 2;
        if (array[mid] == key)
            return mid;
        if (array[mid] < key)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return -1;
}

// Visitor for the second pass over the groups. The group's number, counted from 1, selects the
// entry number - 1 of the table. It returns 1 in every case, so groups outside the table are
// passed over without an error.
int Link_Lastfallgruppe_Parent(Lastfallgruppe* group, int*, void* user)
{
    const LastfallgruppenEltern* links = static_cast<const LastfallgruppenEltern*>(user);
    if (!group || !links || !links->eltern)
        return 1;
    const int32_t number = group->header.number;
    if (number < 1 || number > links->anzahl)
        return 1;
    const int32_t parent = links->eltern[number - 1];
    // A parent number of 0 means none and leaves the field alone. Others are searched under the
    // group's own owner, so a parent is looked for in the same action.
    if (parent != 0)
        group->parent = Find_Lastfallgruppe_ByNr(group->owner, parent);
    return 1;
}

// ---- Diagnostic table ------------------------------------------------------------------------

namespace {

const char kTableName[] = "ZELKNWER.TMP";
// Logging is off until the first reset switches it on. The first message moves the state from AN
// to OFFEN, showing the table moves it back to AN, and a write fault moves it to GESTOERT.
int g_table_state = EXTRFEHLER_AUS;
FILE* g_table = nullptr;
bool g_table_written = false;  // the file was made since the last reset

// Reports the fault, gives up the table and blocks further messages until the next reset.
void Table_Failed(void)
{
    // The message comes first because closing the file could change errno.
    PrintMessage("Fehler beim Schreiben der Fehlermeldung !!!\n%s", strerror(errno));
    if (g_table)
        fclose(g_table);
    g_table = nullptr;
    g_table_state = EXTRFEHLER_GESTOERT;
}

} // namespace

// Writes one table row in printf style. The file is made only with the first message, so a run
// without messages leaves none behind. Returns 1 only if the row was written, and 0 also while
// logging is off or disturbed.
int Log_Extraktionsfehler(const char* format, ...)
{
    if (g_table_state != EXTRFEHLER_AN && g_table_state != EXTRFEHLER_OFFEN)
        return 0;
    if (g_table_state == EXTRFEHLER_AN) {
        g_table = Open_Prefixed_File(kTableName, "w");
        if (!g_table) {
            Table_Failed();
            return 0;
        }
        // Noted as soon as the file exists, so that a reset removes it even if writing the head
        // fails.
        g_table_written = true;
        g_table_state = EXTRFEHLER_OFFEN;
        if (crt_fprintf(g_table, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n") < 0) {
            Table_Failed();
            return 0;
        }
    }
    va_list args;
    va_start(args, format);
    // The parts are chained, so the first failed write stops the row. va_end is still reached on
    // this path.
    const bool ok = crt_fprintf(g_table, " ") >= 0 && crt_vfprintf(g_table, format, args) >= 0 &&
                    crt_fprintf(g_table, "\n") >= 0;
    va_end(args);
    if (!ok || ferror(g_table)) {
        Table_Failed();
        return 0;
    }
    return 1;
}

// Tests the same two states that Log_Extraktionsfehler accepts, so a caller can learn beforehand
// whether a message would be taken.
int Is_Extraktionsfehler_Aktiv(void)
{
    return g_table_state == EXTRFEHLER_AN || g_table_state == EXTRFEHLER_OFFEN;
}

// Starts a new round of messages from any state, including the disturbed one. The file is closed
// before it is removed, as Windows normally refuses to delete an open file.
void Reset_Extraktionsfehler(void)
{
    if (g_table)
        fclose(g_table);
    g_table = nullptr;
    if (g_table_written)
        Remove_Prefixed_File(kTableName);
    g_table_written = false;
    g_table_state = EXTRFEHLER_AN;
}

// Finishes the table and displays it; returns 0 if no message opened one. g_table_written stays
// set, so a later reset still removes the file.
int Show_Extraktionsfehler(void)
{
    if (!g_table)
        return 0;
    crt_fprintf(g_table, "#END_OF_TEXT\n");
    fclose(g_table);
    g_table = nullptr;
    // The next message opens the file again with "w" and so begins an empty table.
    g_table_state = EXTRFEHLER_AN;
    char path[JUV_PATH_MAX];
    if (!Build_Prefixed_Name(path, kTableName, sizeof path))
        return 0;
    return Show_ZAV_Table_File(path, "Fehlermeldungen und Warnungen");
}

// ---- Value-source adapters -------------------------------------------------------------------

namespace {

// Shared body of the matrix adapters. The slot is a pointer to member that picks the source
// function, and user must point to an ErgebnisQuellen. A missing object, table or function gives 0
// and leaves *out untouched.
template <typename Object>
int Call_Matrix_Source(Object* object, void* user, ErgebnisMatrix* out,
                       ErgebnisQuelleFct ErgebnisQuellen::*slot)
{
    const ErgebnisQuellen* sources = static_cast<const ErgebnisQuellen*>(user);
    if (!object || !sources || !(sources->*slot))
        return 0;
    return (sources->*slot)(object->header.id, object->header.number, sources->benutzer, out);
}

// Like Call_Matrix_Source, but user must point to an ErgebnisQuellenPunkt, which pairs the source
// table with the point handed on to the function.
template <typename Object>
int Call_Point_Source(Object* object, void* user, ErgebnisMatrix* out,
                      ErgebnisPunktQuelleFct ErgebnisQuellen::*slot)
{
    const ErgebnisQuellenPunkt* pair = static_cast<const ErgebnisQuellenPunkt*>(user);
    if (!object || !pair || !pair->quellen || !(pair->quellen->*slot))
        return 0;
    return (pair->quellen->*slot)(object->header.id, object->header.number, pair->punkt,
                                  pair->quellen->benutzer, out);
}

} // namespace

// The first three adapters expect an ErgebnisQuellen behind user. As it is passed as void*, the
// compiler does not notice a mix-up with the record the point adapters need.
int Call_ErgebnisQuelle_1(Lastfall* load_case, void* user, ErgebnisMatrix* out)
{
    return Call_Matrix_Source(load_case, user, out, &ErgebnisQuellen::lastfaelle);
}

int Call_ErgebnisQuelle_2(Lastkollektiv* collective, void* user, ErgebnisMatrix* out)
{
    return Call_Matrix_Source(collective, user, out, &ErgebnisQuellen::kollektive);
}

int Call_ErgebnisQuelle_3(Einwirkung* action, void* user, ErgebnisMatrix* out)
{
    return Call_Matrix_Source(action, user, out, &ErgebnisQuellen::einwirkungen);
}

// From here on the adapters expect an ErgebnisQuellenPunkt behind user and call the point variants
// of the sources.
int Call_ErgebnisQuelle_4(Lastfall* load_case, void* user, ErgebnisMatrix* out)
{
    return Call_Point_Source(load_case, user, out, &ErgebnisQuellen::lastfallPunkt);
}

int Call_ErgebnisQuelle_5(Lastkollektiv* collective, void* user, ErgebnisMatrix* out)
{
    return Call_Point_Source(collective, user, out, &ErgebnisQuellen::kollektivPunkt);
}

int Call_ErgebnisQuelle_6(Einwirkung* action, void* user, ErgebnisMatrix* out)
{
    return Call_Point_Source(action, user, out, &ErgebnisQuellen::einwirkungPunkt);
}

int Copy_Detail_Block(FILE* source, FILE* target, int id, int group, int kind)
{
    return Copy_Message_Block(source, target, id, group, kind);
}

// ---- Result records --------------------------------------------------------------------------

int ExtremHerkunftAktiv = 0;

namespace {

// Dimensions of a record: rows, values per state, proof values per state.
struct Masse {
    int64_t r = 0;
    int64_t n = 0;
    int64_t d = 0;
};

// A negative index takes the dimensions from the whole run, others from that partial run, for
// which d stays 0. Whatever is missing counts as 0, so an index past the last part gives an empty
// record and not an error.
Masse Masse_Of(const Nachweis* proof, int index)
{
    Masse m;
    const NachweisGruppenLauf* run =
        Get_Nachweis_Lauf(proof ? static_cast<const NachweisDaten*>(proof->userData) : nullptr);
    if (!run)
        return m;
    if (index < 0) {
        m.r = run->fenster.punkte;
        m.n = run->quellen ? run->quellen->werteJeZeile : 0;
        m.d = run->gruppe ? run->gruppe->anzahl : 0;
    } else if (index < run->teilAnzahl && run->teile && run->teile[index]) {
        const NachweisTeilLauf* part = run->teile[index];
        m.r = part->punkte;
        m.n = part->quellen ? part->quellen->werteJeZeile : 0;
    }
    // Negative values are raised to 0, because the size calculations below rely on nonnegative
    // dimensions.
    if (m.r < 0) m.r = 0;
    if (m.n < 0) m.n = 0;
    if (m.d < 0) m.d = 0;
    return m;
}

// Bytes of r rows of S doubles and a flag int; computed in floating point first so that no
// product can overflow before the limit is checked.
bool Fits(double stride, double rows)
{
    // Each row needs 8 bytes per double and 4 for its flag: 100 rows of 10 doubles make 8400
    // bytes.
    return (8.0 * stride + 4.0) * rows <= static_cast<double>(NW_ERGEBNIS_MAX_BYTES);
}

// One zeroed block: r x S doubles (at least one) and r row flags behind them.
double* Alloc_Block(int64_t rows, int64_t stride, int32_t** flags)
{
    // With 3 rows of 4 doubles the flags begin at byte 96 and the block has 108 bytes. Putting the
    // doubles first keeps them aligned. The flags lie in the same block and must not be freed
    // separately. Callers check the size with Fits beforehand.
    const int64_t doubles = rows * stride > 0 ? rows * stride : 1;
    char* block = static_cast<char*>(
        JUV_CALLOC(static_cast<size_t>(8 * doubles + 4 * rows), 1));
    if (!block)
        return nullptr;
    *flags = reinterpret_cast<int32_t*>(block + 8 * doubles);
    return reinterpret_cast<double*>(block);
}

// Describes a part of a block without owning it. The stride is that of the whole row, so several
// matrices can lie side by side in the same rows.
ErgebnisMatrix Matrix(double* values, int64_t rows, int64_t columns, int64_t stride,
                      int64_t max_offset)
{
    return ErgebnisMatrix{values, static_cast<int32_t>(rows), static_cast<int32_t>(columns),
                          static_cast<int32_t>(stride), 0, static_cast<int32_t>(max_offset)};
}

// Grids made only while provenance is recorded; false when one is needed but not made.
bool Make_Grid(ExtrInfoGrid** grid, int64_t rows, int64_t extreme, int64_t plain)
{
    *grid = nullptr;
    // With recording off the grid stays null and the call still succeeds, so a null grid alone is
    // no sign of failure.
    if (!ExtremHerkunftAktiv)
        return true;
    *grid = Create_ExtrInfo(static_cast<int32_t>(rows), static_cast<int32_t>(extreme),
                            static_cast<int32_t>(plain));
    return *grid != nullptr;
}

// Zeroing makes all pointers null, so the error paths can look at members that were not filled
// yet. It suits plain records only, as no constructor is run.
template <typename Record>
Record* New_Record(void)
{
    Record* record = static_cast<Record*>(JUV_MALLOC(sizeof(Record)));
    if (record)
        memset(record, 0, sizeof *record);
    return record;
}

} // namespace

// Each row holds n state values followed by d proof values. With n = 6 and d = 2 the stride is 8
// and the proof values start at offset 6. Without a run the dimensions are 0 and an empty record
// results.
LastkollektivErgebnis* Create_Lastkollektiv_Result(const Nachweis* proof, int index)
{
    const Masse m = Masse_Of(proof, index);
    const double stride = static_cast<double>(m.n) + static_cast<double>(m.d);
    // The limit is checked in floating point before the integer products are formed, which could
    // otherwise overflow.
    if (!Fits(stride, static_cast<double>(m.r)))
        return nullptr;
    const int64_t s = m.n + m.d;
    LastkollektivErgebnis* result = New_Record<LastkollektivErgebnis>();
    if (!result)
        return nullptr;
    double* block = Alloc_Block(m.r, s, &result->zeilenFlags);
    if (!block || !Make_Grid(&result->herkunft, m.r, 0, 1)) {
        JUV_FREE(block);
        JUV_FREE(result);
        return nullptr;
    }
    result->zustand = Matrix(block, m.r, m.n, s, 0);
    result->nachweiswerte = Matrix(block + m.n, m.r, m.d, s, 0);
    return result;
}

// Each row holds 2n states of n values, their 2n sets of d proof values, and 2d sets of d proof
// values. With n = 3 and d = 2 these take 18, 12 and 8 doubles, so they start at 0, 18 and 30 and
// the stride is 38.
ExtremierungErgebnis* Create_Extremierung_Result(const Nachweis* proof, int index)
{
    const Masse m = Masse_Of(proof, index);
    const double n = static_cast<double>(m.n), d = static_cast<double>(m.d);
    if (!Fits(2 * n * n + 2 * n * d + 2 * d * d, static_cast<double>(m.r)))
        return nullptr;
    const int64_t s = 2 * m.n * m.n + 2 * m.n * m.d + 2 * m.d * m.d;
    ExtremierungErgebnis* result = New_Record<ExtremierungErgebnis>();
    if (!result)
        return nullptr;
    double* block = Alloc_Block(m.r, s, &result->zeilenFlags);
    // The checks stop at the first failure. The zeroed record guarantees that the first grid is
    // null if it was never made, so the clean-up can treat all cases alike.
    if (!block || !Make_Grid(&result->herkunftZustaende, m.r, m.n, 0) ||
        !Make_Grid(&result->herkunftNachweis, m.r, m.d, 0)) {
        Free_ExtrInfo(result->herkunftZustaende);
        JUV_FREE(block);
        JUV_FREE(result);
        return nullptr;
    }
    // The last argument is the distance to the second half of the 2 * n * n block, 9 doubles for n
    // = 3.
    result->zustaende = Matrix(block, m.r, m.n, s, m.n * m.n);
    result->extremNachweiswerte = Matrix(block + 2 * m.n * m.n, m.r, m.d, s, 0);
    result->nachweiswerte =
        Matrix(block + 2 * m.n * m.n + 2 * m.n * m.d, m.r, m.d, s, m.d * m.d);
    return result;
}

// Like the extremization result but without the middle part. With n = 3 and d = 2 the parts start
// at 0 and 18 and the stride is 26.
NachweisErgebnis* Create_Nachweis_Result(const Nachweis* proof, int index)
{
    const Masse m = Masse_Of(proof, index);
    const double n = static_cast<double>(m.n), d = static_cast<double>(m.d);
    if (!Fits(2 * n * n + 2 * d * d, static_cast<double>(m.r)))
        return nullptr;
    const int64_t s = 2 * m.n * m.n + 2 * m.d * m.d;
    NachweisErgebnis* result = New_Record<NachweisErgebnis>();
    if (!result)
        return nullptr;
    double* block = Alloc_Block(m.r, s, &result->zeilenFlags);
    if (!block || !Make_Grid(&result->herkunftZustaende, m.r, m.n, 0) ||
        !Make_Grid(&result->herkunftNachweis, m.r, m.d, 0)) {
        Free_ExtrInfo(result->herkunftZustaende);
        JUV_FREE(block);
        JUV_FREE(result);
        return nullptr;
    }
    result->zustaende = Matrix(block, m.r, m.n, s, m.n * m.n);
    result->nachweiswerte = Matrix(block + 2 * m.n * m.n, m.r, m.d, s, m.d * m.d);
    return result;
}

// Each row holds k states, 2n extreme states, k sets of proof values and 2d extreme sets. With n =
// 3, d = 2 and k = 6 they start at 0, 18, 36 and 48, with a stride of 56. Size and memory faults
// are also written to the diagnostic table.
LastkollektivGruppeErgebnis* Create_LastkollektivGruppe_Result(LastkollektivGruppe* group,
                                                               int index)
{
    const Nachweis* proof = group ? group->owner : nullptr;
    // Unlike the other creators, this one refuses a proof without a run and does not return an
    // empty record.
    if (!proof || !Get_Nachweis_Lauf(static_cast<const NachweisDaten*>(proof->userData)))
        return nullptr;
    const Masse m = Masse_Of(proof, index);
    const int32_t flags = Get_Gruppe_Flags(group);
    // With flag bit 1 set there is one state per collective in the group, otherwise two for each
    // of the n values.
    const int64_t k = (flags & 1) ? Count_Gruppe_Lastkollektive(group) : 2 * m.n;
    const double n = static_cast<double>(m.n), d = static_cast<double>(m.d);
    const double kd = static_cast<double>(k);
    const double stride = kd * n + 2 * n * n + kd * d + 2 * d * d;
    const double rows = static_cast<double>(m.r);
    if (!Fits(stride, rows)) {
        // The size is printed as a floating-point number because after a failed limit check it
        // need not fit an int.
        Log_Extraktionsfehler("Create_LastkollektivGruppe_Result: Nachweis %d, "
                              "LastkollektivGruppe %d: JUVMalloc: n_pnt = %d, n = %.0f",
                              proof->header.id, group->header.id, static_cast<int>(m.r),
                              stride * rows);
        Log_Extraktionsfehler("Create_LastkollektivGruppe_Result: n_lk = %d, n_lf = %d, n_nw = %d",
                              static_cast<int>(k), static_cast<int>(m.n), static_cast<int>(m.d));
        return nullptr;
    }
    const int64_t s = k * m.n + 2 * m.n * m.n + k * m.d + 2 * m.d * m.d;
    LastkollektivGruppeErgebnis* result = New_Record<LastkollektivGruppeErgebnis>();
    if (!result)
        return nullptr;
    double* block = Alloc_Block(m.r, s, &result->zeilenFlags);
    if (!block) {
        Log_Extraktionsfehler("Create_LastkollektivGruppe_Result: Nachweis %d, "
                              "LastkollektivGruppe %d: JUVMalloc: n_pnt = %d, n = %d",
                              proof->header.id, group->header.id, static_cast<int>(m.r),
                              static_cast<int>(m.r * s));
        Log_Extraktionsfehler("Create_LastkollektivGruppe_Result: n_lk = %d, n_lf = %d, n_nw = %d",
                              static_cast<int>(k), static_cast<int>(m.n), static_cast<int>(m.d));
        JUV_FREE(result);
        return nullptr;
    }
    if (!Make_Grid(&result->herkunftZustaende, m.r, m.n, 0) ||
        !Make_Grid(&result->herkunftNachweis, m.r, m.d, 0)) {
        Free_ExtrInfo(result->herkunftZustaende);
        JUV_FREE(block);
        JUV_FREE(result);
        return nullptr;
    }
    result->flags = flags;
    result->kollektive = static_cast<int32_t>(k);
    // The offset advances by the width of each part, so the order of these assignments defines the
    // layout of a row. The widths must add up to the stride s.
    int64_t at = 0;
    result->kollektivZustaende = Matrix(block, m.r, m.n, s, 0);
    at += k * m.n;
    result->zustaende = Matrix(block + at, m.r, m.n, s, m.n * m.n);
    at += 2 * m.n * m.n;
    result->kollektivNachweiswerte = Matrix(block + at, m.r, m.d, s, 0);
    at += k * m.d;
    result->nachweiswerte = Matrix(block + at, m.r, m.d, s, m.d * m.d);
    return result;
}

// Takes its dimensions directly and not from a proof; negative ones count as 0. The rows are
// packed, so the row distance equals the width.
NachweisGruppenErgebnis* Create_NachweisGruppe_Result(int32_t rows, int32_t width)
{
    const int64_t r = rows > 0 ? rows : 0;
    const int64_t w = width > 0 ? width : 0;
    if (!Fits(static_cast<double>(w), static_cast<double>(r)))
        return nullptr;
    NachweisGruppenErgebnis* result = New_Record<NachweisGruppenErgebnis>();
    if (!result)
        return nullptr;
    double* block = Alloc_Block(r, w, &result->zeilenFlags);
    if (!block || !Make_Grid(&result->herkunft, r, 0, w)) {
        JUV_FREE(block);
        JUV_FREE(result);
        return nullptr;
    }
    result->werte = block;
    result->zeilen = static_cast<int32_t>(r);
    result->breite = static_cast<int32_t>(w);
    result->zeilenabstand = static_cast<int32_t>(w);
    return result;
}

// The state matrix starts at the beginning of the shared block, so freeing its values also
// releases the proof values and the row flags.
int Free_Lastkollektiv_Result(LastkollektivErgebnis* result)
{
    if (!result)
        return 0;
    JUV_FREE(result->zustand.werte);
    Free_ExtrInfo(result->herkunft);
    JUV_FREE(result);
    return 1;
}

int Free_Extremierung_Result(ExtremierungErgebnis* result)
{
    if (!result)
        return 0;
    // This matrix is the first in the block, so its pointer is the one that was allocated. The two
    // other matrices and the flags point into the same memory.
    JUV_FREE(result->zustaende.werte);
    Free_ExtrInfo(result->herkunftZustaende);
    Free_ExtrInfo(result->herkunftNachweis);
    JUV_FREE(result);
    return 1;
}

int Free_Nachweis_Result(NachweisErgebnis* result)
{
    if (!result)
        return 0;
    // Freed through the matrix at offset 0; nachweiswerte points into the middle of the block and
    // must not be passed to the heap.
    JUV_FREE(result->zustaende.werte);
    Free_ExtrInfo(result->herkunftZustaende);
    Free_ExtrInfo(result->herkunftNachweis);
    JUV_FREE(result);
    return 1;
}

int Free_LastkollektivGruppe_Result(LastkollektivGruppeErgebnis* result)
{
    if (!result)
        return 0;
    // In this record the collective states come first, so their pointer and not that of zustaende
    // releases the block.
    JUV_FREE(result->kollektivZustaende.werte);
    Free_ExtrInfo(result->herkunftZustaende);
    Free_ExtrInfo(result->herkunftNachweis);
    JUV_FREE(result);
    return 1;
}

int Free_NachweisGruppe_Result(NachweisGruppenErgebnis* result)
{
    if (!result)
        return 0;
    // The row flags lie behind the values in the same block and go with them.
    JUV_FREE(result->werte);
    Free_ExtrInfo(result->herkunft);
    JUV_FREE(result);
    return 1;
}

// ---- Number lists and selections -------------------------------------------------------------

int Init_Nummernliste(int32_t n, Nummernliste* list)
{
    if (!list)
        return 0;
    // Old contents are cleared without being freed, so a list in use must go through
    // Free_Nummernliste first. For n of 0 or less the cleared list is the valid result.
    memset(list, 0, sizeof *list);
    if (n <= 0)
        return 1;
    if (static_cast<uint64_t>(n) * sizeof(int32_t) > NW_ERGEBNIS_MAX_BYTES)
        return 0;
    list->nummern = static_cast<int32_t*>(JUV_MALLOC(sizeof(int32_t) * static_cast<size_t>(n)));
    if (!list->nummern)
        return 0;
    // The count is set only after the allocation succeeded, so a failed call leaves an empty list.
    // The numbers run from 1, for n = 3 they are 1, 2, 3.
    list->anzahl = n;
    for (int32_t i = 0; i < n; ++i)
        list->nummern[i] = i + 1;
    return 1;
}

void Free_Nummernliste(Nummernliste* list)
{
    if (!list)
        return;
    JUV_FREE(list->nummern);
    // Clearing the record lets it be freed again or reused without a stale pointer.
    memset(list, 0, sizeof *list);
}

// Prepares m flags, all 0, and n pairs of number and index: n = 3 gives numbers 1, 2, 3 and
// indices 0, 1, 2. Negative sizes count as 0. Old contents are overwritten without being freed.
int Init_Auswahl(int32_t m, int32_t n, Auswahl* selection)
{
    if (!selection)
        return 0;
    memset(selection, 0, sizeof *selection);
    const uint64_t mm = m > 0 ? static_cast<uint64_t>(m) : 0;
    const uint64_t nn = n > 0 ? static_cast<uint64_t>(n) : 0;
    // The factor 8 covers two integer arrays of n entries, the factor 4 the single flag array.
    if (4 * mm > NW_ERGEBNIS_MAX_BYTES || 8 * nn > NW_ERGEBNIS_MAX_BYTES)
        return 0;
    if (mm > 0 && !(selection->flags = static_cast<int32_t*>(JUV_CALLOC(mm, sizeof(int32_t)))))
        return 0;
    if (nn > 0) {
        selection->nummern = static_cast<int32_t*>(JUV_MALLOC(nn * sizeof(int32_t)));
        selection->indizes = static_cast<int32_t*>(JUV_MALLOC(nn * sizeof(int32_t)));
        if (!selection->nummern || !selection->indizes) {
            // Releases the flags and whichever of the two arrays was obtained, and leaves an empty
            // selection.
            Free_Auswahl(selection);
            return 0;
        }
    }
    // The sizes are entered last, so they are nonzero only when their arrays exist.
    selection->m = static_cast<int32_t>(mm);
    selection->n = static_cast<int32_t>(nn);
    for (int32_t i = 0; i < selection->n; ++i) {
        selection->nummern[i] = i + 1;
        selection->indizes[i] = i;
    }
    return 1;
}

void Free_Auswahl(Auswahl* selection)
{
    if (!selection)
        return;
    JUV_FREE(selection->flags);
    JUV_FREE(selection->nummern);
    JUV_FREE(selection->indizes);
    memset(selection, 0, sizeof *selection);
}

// Calls the source and narrows its matrix to a single row. No values are copied: the result points
// into the matrix the source delivered and is usable only as long as that memory is.
int Get_Quelle_Zeile_Matrix(ErgebnisQuelleFct hook, void* user, int32_t number, int32_t row,
                            int32_t argument, ErgebnisMatrix* out)
{
    if (!out)
        return 0;
    ErgebnisMatrix m = {};
    // A missing or failing source, a matrix without values and a row outside it all give 0 and an
    // empty *out, so no old contents remain there.
    if (!hook || !hook(number, argument, user, &m) || !m.werte || row < 0 || row >= m.zeilen) {
        *out = ErgebnisMatrix{};
        return 0;
    }
    // Row 2 with a row distance of 8 moves the pointer by 16 doubles. The product is formed in 64
    // bits so that it cannot overflow an int.
    m.werte += static_cast<int64_t>(row) * m.zeilenabstand;
    m.zeilen = 1;
    *out = m;
    return 1;
}

// Same row lookup, reduced to the pointer, the sizes and the row distance; the other fields of the
// matrix are dropped.
int Get_Quelle_Zeile(ErgebnisQuelleFct hook, void* user, int32_t number, int32_t row,
                     int32_t argument, ErgebnisAnsicht* out)
{
    if (!out)
        return 0;
    ErgebnisMatrix m;
    // m needs no initial value, because the call fills it on failure too. The copy below then
    // passes on an empty view along with the 0.
    const int ok = Get_Quelle_Zeile_Matrix(hook, user, number, row, argument, &m);
    *out = ErgebnisAnsicht{m.werte, m.zeilen, m.spalten, m.zeilenabstand};
    return ok;
}
