// The action tree as "EINWIRK-2003" section of the editors' system file.
#include "dozuriro/model/zelknchw.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "dozuriro/thin_walled/imperfektion.h"
#include "dozuriro/model/zelknchw_edit.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/proof_editor/nchw_io.h"
#include "dozuriro/model/nchwdata.h"
#include "dozuriro/model/nwgnzelk.h"
#include "itools/tool_message.h"
#include "itools/txt_blocks.h"
#include "juvlib/txt_readers.h"
#include "dozuriro/model/zelknwfc.h"

namespace {

// Writes and reads two text sections: the tree of actions, folders, load cases and imperfections,
// and the list of proofs. The tree reader first parses its section into plain lines, so text that
// does not parse leaves the tree untouched; it then marks the existing objects stale, places the
// lines and sweeps away what stayed stale. The proof reader builds a new list and installs it only
// on success. Proof entries name actions and load cases by id, so the tree must be in place before
// the proofs are read.
const char kKeyword[] = "EINWIRK-2003";
const int kVersion = 7;
const int32_t kStale = 0x10000000;  // header mark of records not yet named by the section
const int kNameMax = 99;

// ---- Imperfection numbers ----------------------------------------------------------------


bool Is_Imperfection_Action(const Einwirkung* a)
{
    return a && (a->flags & EINWIRKUNG_IMPERFEKTION);
}

// ---- Writing -----------------------------------------------------------------------------

void Put_Name(FILE* fp, const char* name)
{
    // A null or empty name becomes a single blank between the quotes, so the line still has its
    // name field.
    Write_Quoted_String(fp, name && *name ? name : " ");
    std::fputc('\n', fp);
}

// Ends a block of lines. Terminator() demands exactly this -1 when reading, so a block whose line
// count differs from the count in the section head is noticed there.
void Put_Terminator(FILE* fp)
{
    std::fputs(" -1\n", fp);
}

// Place_Folders maps back: 1 to type 30, 2 to type 1000. All other types are written as 0, which
// it reads as type 1.
int Folder_Kind(const Lastfallgruppe* g)
{
    return g->header.type == 30 ? 1 : g->header.type == 1000 ? 2 : 0;
}

// Types 30 to 55 share kind 2 and are told apart by a further column holding type - 29. Type 42 is
// written as kind 2 with 13, and Place_Cases restores 13 + 29 = 42.
int Case_Kind(int32_t type)
{
    return type >= 30 && type <= 55 ? 2 : type == 0 ? 999 : 1;
}

// The imperfection line and its point lines.
void Put_Imperfection(FILE* fp, Lastfall* lf)
{
    const int32_t u = Get_Imperfektion_Nummer_B(lf), v = Get_Imperfektion_Nummer(lf);
    const char* name = lf->header.name;
    // Parameter kind 2 with a vector writes its values and one line per point, kind 2 without a
    // vector writes the defaults and no points, and anything else is written as kind 1 with zeros.
    if (lf->paramKind == 2 && lf->params) {
        JUVParamVector* p = lf->params;
        int32_t n = Get_JUVParamVector_Int(p, 0);
        if (n < 0)
            n = 0;
        // The start positions of the points; a vector shorter than its point count reads as
        // zeros beyond its end.
        if (p->n_int < 5 || p->n_real < 2)
            Resize_JUVParamVector(p, p->n_int < 5 ? 5 : p->n_int, p->n_real < 2 ? 2 : p->n_real,
                                  p->n_text);
        // Tested again because the resize may have failed. The two positions are stored in the
        // load case's own vector, so writing alters it. With 3 points, ints 5 to 7 and reals 2 to
        // 4 are written below.
        if (p->n_int >= 5) {
            p->ints[3] = 5;
            p->ints[4] = 2;
        }
        crt_fprintf(fp, " %d %d 2 %d %d %d %f %f ", u, v, n, Get_JUVParamVector_Int(p, 1),
                    Get_JUVParamVector_Int(p, 2), Get_JUVParamVector_Real(p, 0),
                    Get_JUVParamVector_Real(p, 1));
        Put_Name(fp, name);
        for (int32_t i = 0; i < n; ++i)
            crt_fprintf(fp, " %d %f\n", Get_JUVParamVector_Int(p, 5 + i),
                        Get_JUVParamVector_Real(p, 2 + i));
    } else if (lf->paramKind == 2) {
        // The same defaults that Init_Imperfektion_Parameter_N sets for no points: 0, 1, 1, 0.1
        // and 2.5.
        crt_fprintf(fp, " %d %d 2 0 1 1 %f %f ", u, v, 0.1, 2.5);
        Put_Name(fp, name);
    } else {
        crt_fprintf(fp, " %d %d %d 0 0 0 0.0 0.0 ", u, v, 1);
        Put_Name(fp, name);
    }
}

// Writes nothing for a null text. The index in the line is therefore needed to find the object
// again, since objects without a note leave gaps.
void Put_Note(FILE* fp, int kind, int index, const char* text)
{
    if (!text)
        return;
    crt_fprintf(fp, " %d %d ", kind, index);
    Write_Text_Block(fp, text);
}

// Works in two passes because the head line comes first and needs the counts and highest numbers.
// Objects without a positive number are counted as open and numbered only when their line is
// written. Load cases numbered 3, 0, 7, 0 give a highest number of 7 and two open ones: the head
// says 9, and the open ones become 8 and 9.
void Write_Tree(FILE* fp, Einwirkungsbaum* tree)
{
    const int n_actions = Count_Einwirkungen(tree);
    if (n_actions == 0) {
        // An empty tree still needs its block ends. These three close actions, folders and load
        // cases; the caller adds the one for the imperfections.
        crt_fprintf(fp, " 0 0 0 0 0 0 0 %d\n", NachweisModulParameter.einwirkTyp);
        Put_Terminator(fp);
        Put_Terminator(fp);
        Put_Terminator(fp);
        return;
    }
    // Counting.
    int n_normal = 0, max_action = 0, open_action = 0;
    int n_cases = 0, max_case = 0, open_case = 0;
    int n_imp = 0, max_imp = 0, open_imp = 0, n_folders = 0;
    for (int i = 0; i < n_actions; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a)
            continue;
        // An imperfection action gets no action line. Only its load cases are counted, and
        // Place_Imperfections finds or makes the action again when reading.
        if (Is_Imperfection_Action(a)) {
            for (int k = 0, n = Count_Lastfaelle(a); k < n; ++k) {
                Lastfall* lf = Get_Lastfall(a, k);
                if (!lf)
                    continue;
                ++n_imp;
                const int32_t u = Get_Imperfektion_Nummer_B(lf);
                if (u > 0) {
                    if (u > max_imp)
                        max_imp = u;
                } else {
                    ++open_imp;
                }
            }
            continue;
        }
        ++n_normal;
        if (a->header.number > 0) {
            if (a->header.number > max_action)
                max_action = a->header.number;
        } else {
            ++open_action;
        }
        n_folders += Count_Lastfallgruppen(a);
        for (int k = 0, n = Count_Lastfaelle(a); k < n; ++k) {
            Lastfall* lf = Get_Lastfall(a, k);
            if (!lf)
                continue;
            ++n_cases;
            if (lf->header.number > 0) {
                if (lf->header.number > max_case)
                    max_case = lf->header.number;
            } else {
                ++open_case;
            }
        }
    }
    crt_fprintf(fp, " %d %d %d %d %d %d %d %d\n", n_normal, max_action + open_action, n_cases,
                max_case + open_case, n_imp, max_imp + open_imp, n_folders,
                NachweisModulParameter.einwirkTyp);

    // Actions, with their gaps filled in.
    for (int i = 0; i < n_actions; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a || Is_Imperfection_Action(a))
            continue;
        // Missing values are filled in the tree itself, not just in the text, so a second write
        // gives the same numbers. The kind chosen below agrees with Place_Actions, which turns
        // kind 1 into type 0 and any other kind into type 1.
        if (a->header.number <= 0)
            a->header.number = ++max_action;
        if (a->kind <= 0)
            a->kind = a->header.type != 0 ? 2 : 1;
        if (a->attribute <= 0)
            a->attribute = 1;
        // The flag 0x10000 and the bit 0x1000000 go out as 0 or 1 and the low four code bits as a
        // number; Place_Actions puts them back together from these columns.
        crt_fprintf(fp, " %d %d %d %d %d %d %d %d ", a->header.number, a->header.id, a->kind,
                    a->attribute, (a->flags & 0x10000) ? 1 : 0, a->codeBits & 0xF,
                    (a->codeBits & 0x1000000) ? 1 : 0, 2);
        Put_Name(fp, a->header.name);
    }
    Put_Terminator(fp);

    // Folders.
    int position = 0;
    for (int i = 0; i < n_actions; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a || Is_Imperfection_Action(a))
            continue;
        for (int k = 0, n = Count_Lastfallgruppen(a); k < n; ++k) {
            Lastfallgruppe* g = Get_Lastfallgruppe(a, k);
            if (!g)
                continue;
            crt_fprintf(fp, " %d %d 0 0 %d %d 2 ", Folder_Kind(g), g->attribute,
                        g->parent ? g->parent->header.number : 0, position);
            Put_Name(fp, g->header.name);
        }
        // Counts the action lines written, not the slots of the tree. Reading places action line i
        // at tree index i, so this position finds the action there even if an imperfection action
        // stood before it.
        ++position;
    }
    Put_Terminator(fp);

    // Load cases.
    position = 0;
    for (int i = 0; i < n_actions; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a || Is_Imperfection_Action(a))
            continue;
        for (int k = 0, n = Count_Lastfaelle(a); k < n; ++k) {
            Lastfall* lf = Get_Lastfall(a, k);
            if (!lf)
                continue;
            // The new number must be set before the line is printed. max_case still holds the
            // highest number of the counting pass, so the numbers given here are unused ones.
            if (lf->header.number <= 0)
                lf->header.number = ++max_case;
            const int32_t type = lf->header.type;
            crt_fprintf(fp, " %d %d %d %d %d %d ", lf->header.number, lf->header.id,
                        Case_Kind(type), type >= 30 && type <= 55 ? type - 29 : 1, position,
                        lf->group ? lf->group->header.number : 0);
            Put_Name(fp, lf->header.name);
        }
        ++position;
    }
    Put_Terminator(fp);

    // Imperfections.
    if (n_imp > 0) {
        for (int i = 0; i < n_actions; ++i) {
            Einwirkung* a = Get_Einwirkung(tree, i);
            if (!Is_Imperfection_Action(a))
                continue;
            for (int k = 0, n = Count_Lastfaelle(a); k < n; ++k) {
                Lastfall* lf = Get_Lastfall(a, k);
                if (!lf)
                    continue;
                // Sets the header number first because Put_Imperfection derives its first column
                // from it. The block's terminator is written by the caller.
                if (Get_Imperfektion_Nummer_B(lf) <= 0)
                    lf->header.number = Get_Imperfektion_Id_B(++max_imp);
                Put_Imperfection(fp, lf);
            }
        }
    }
}

// Numbers the notes by position within their kind: 1 action, 2 folder, 3 load case, 4
// imperfection. The running counters must follow the same walk as Note_Target, which resolves
// them. They advance for objects without a text too: if only the third load case has a note, the
// single line starts with 3 2.
void Write_Notes(FILE* fp, Einwirkungsbaum* tree)
{
    int actions = 0, groups = 0, cases = 0, imperfections = 0;
    for (int i = 0, n = Count_Einwirkungen(tree); i < n; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a)
            continue;
        Put_Note(fp, 1, actions++, a->header.text);
        if (Is_Imperfection_Action(a)) {
            for (int k = 0, m = Count_Lastfaelle(a); k < m; ++k)
                if (Lastfall* lf = Get_Lastfall(a, k))
                    Put_Note(fp, 4, imperfections++, lf->header.text);
            continue;
        }
        for (int k = 0, m = Count_Lastfallgruppen(a); k < m; ++k)
            if (Lastfallgruppe* g = Get_Lastfallgruppe(a, k))
                Put_Note(fp, 2, groups++, g->header.text);
        for (int k = 0, m = Count_Lastfaelle(a); k < m; ++k)
            if (Lastfall* lf = Get_Lastfall(a, k))
                Put_Note(fp, 3, cases++, lf->header.text);
    }
}

// ---- Reading: the section into plain lines -----------------------------------------------

struct ActionLine {
    // Columns that an older section version lacks stay 0: flag16 is taken from version 4 on, code
    // from 5 and codeFlag from 6.
    int32_t number, id, kind, attribute, flag16, code, codeFlag;
    std::string name;
};
// parent is the running number of another folder line, counted from 1 with 0 for none; position is
// the index of an action line, counted from 0.
struct FolderLine {
    int32_t kind, attribute, parent, position;
    std::string name;
};
// position works as for folders, and folder is a running folder number, 0 for none. sub matters
// for kind 2 alone, where it gives the type.
struct CaseLine {
    int32_t number, id, kind, sub, position, folder;
    std::string name;
};
// The two point vectors hold n values each for kind 2 and stay empty for other kinds, whatever n
// says. Check the kind before using n as an index bound.
struct ImperfectionLine {
    int32_t u, v, kind, n, a1, a2;
    double r1, r2;
    std::string name;
    std::vector<int32_t> point_ints;
    std::vector<double> point_reals;
};
struct NoteLine {
    int32_t kind, index;
    char* text;  // malloc, or null
};
struct Section {
    int version = 0;
    int32_t counts[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<ActionLine> actions;
    std::vector<FolderLine> folders;
    std::vector<CaseLine> cases;
    std::vector<ImperfectionLine> imperfections;
    std::vector<NoteLine> notes;
    // The section owns the note texts until Apply_Notes hands them over and sets the pointers to
    // null. A copied Section would free the same texts twice, so pass it by reference or pointer.
    ~Section()
    {
        for (NoteLine& n : notes)
            free(n.text);
    }
};

// Fails at the end of the text or at something that is no number. Values read before that point
// are already stored in the array.
bool Ints(FILE* fp, int32_t* values, int n)
{
    for (int i = 0; i < n; ++i) {
        int v;
        if (std::fscanf(fp, " %d", &v) != 1)
            return false;
        values[i] = v;
    }
    return true;
}

bool Name(FILE* fp, std::string* name)
{
    char buf[256];
    if (Read_Guillemet_String(fp, buf) < 0)
        return false;
    // Cuts the name to 99 characters. For a shorter one this writes behind its end and changes
    // nothing.
    buf[kNameMax] = '\0';
    Trim_String(buf, 2);
    *name = buf;
    return true;
}

// Reads one number and accepts -1 alone. Anything else means the lines and the counts do not
// agree.
bool Terminator(FILE* fp)
{
    int32_t v = 0;
    return Ints(fp, &v, 1) && v == -1;
}

// Fills the section without touching the tree. Of the eight head values it uses the four line
// counts; the highest numbers at index 1, 3 and 5 are ignored, and index 7 is left for the caller.
// On failure the section may be partly filled, and its destructor releases the notes read so far.
bool Parse(FILE* fp, Section* s)
{
    int version = -1;
    if (!Find_Keyword_Line(kKeyword, fp, &version) || version < 3 || version > 7)
        return false;
    s->version = version;
    if (!Ints(fp, s->counts, 8))
        return false;
    const int32_t n_actions = s->counts[0], n_cases = s->counts[2], n_imp = s->counts[4],
                  n_folders = s->counts[6];

    for (int32_t i = 0; i < n_actions; ++i) {
        ActionLine a = {0, 0, 0, 0, 0, 0, 0, {}};
        int32_t v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        // The line has 5 numbers in version 3, 6 in version 4, 7 in version 5 and 8 after that.
        // The last number is read and dropped in each version, so version 4 uses v[4] but not
        // v[5].
        const int n = version == 3 ? 5 : version == 4 ? 6 : version == 5 ? 7 : 8;
        if (!Ints(fp, v, n) || !Name(fp, &a.name))
            return false;
        a.number = v[0];
        a.id = v[1];
        a.kind = v[2];
        a.attribute = v[3];
        if (version >= 4)
            a.flag16 = v[4];
        if (version >= 5)
            a.code = v[5];
        if (version >= 6)
            a.codeFlag = v[6];
        s->actions.push_back(a);
    }
    if (!Terminator(fp))
        return false;

    // The third, fourth and seventh numbers of a folder line are read to keep the place in the
    // text and are not used.
    for (int32_t j = 0; j < n_folders; ++j) {
        int32_t v[7];
        FolderLine f = {0, 0, 0, 0, {}};
        if (!Ints(fp, v, 7) || !Name(fp, &f.name))
            return false;
        f.kind = v[0];
        f.attribute = v[1];
        f.parent = v[4];
        f.position = v[5];
        // A folder of an action the section does not hold cannot be placed.
        if (f.position < 0 || f.position >= n_actions)
            return false;
        s->folders.push_back(f);
    }
    if (!Terminator(fp))
        return false;

    for (int32_t k = 0; k < n_cases; ++k) {
        int32_t v[6];
        CaseLine c = {0, 0, 0, 0, 0, 0, {}};
        if (!Ints(fp, v, 6) || !Name(fp, &c.name))
            return false;
        c = {v[0], v[1], v[2], v[3], v[4], v[5], c.name};
        s->cases.push_back(c);
    }
    if (!Terminator(fp))
        return false;

    for (int32_t k = 0; k < n_imp; ++k) {
        int32_t v[6];
        double r[2];
        ImperfectionLine m;
        if (!Ints(fp, v, 6) || std::fscanf(fp, " %lf %lf", &r[0], &r[1]) != 2 ||
            !Name(fp, &m.name))
            return false;
        m.u = v[0];
        m.v = v[1];
        m.kind = v[2];
        m.n = v[3] < 0 ? 0 : v[3];
        m.a1 = v[4];
        m.a2 = v[5];
        m.r1 = r[0];
        m.r2 = r[1];
        if (m.kind == 2) {
            // The vectors grow with the lines really found. A huge point count in a short text
            // therefore ends in a failed read and not in a huge allocation.
            for (int32_t p = 0; p < m.n; ++p) {
                int pi;
                double pr;
                if (std::fscanf(fp, " %d%lf", &pi, &pr) != 2)
                    return false;
                m.point_ints.push_back(pi);
                m.point_reals.push_back(pr);
            }
        }
        s->imperfections.push_back(m);
    }
    // The imperfection list ends with its terminator also when it is empty.
    if (!Terminator(fp))
        return false;

    // Version 7 adds two blocks without counts. The first holds an index and a name per line, up
    // to -1, and is dropped; the second holds the notes and ends at a negative kind.
    if (version == 7) {
        for (;;) {
            int32_t index = 0;
            std::string text;
            if (!Ints(fp, &index, 1))
                return false;
            if (index == -1)
                break;
            if (!Name(fp, &text))
                return false;
        }
        for (;;) {
            int32_t kind = 0;
            if (!Ints(fp, &kind, 1))
                return false;
            if (kind < 0)
                break;
            NoteLine note = {kind, 0, nullptr};
            if (!Ints(fp, &note.index, 1))
                return false;
            note.text = Read_Text_Block(fp);
            s->notes.push_back(note);
        }
    }
    return true;
}

// ---- Reading: load-case numbers ------------------------------------------------------------

// The number of a case line, either of its two columns.
typedef int32_t CaseLine::*CaseNumber;

// A load case numbered 0 (or below) or a second time in the column gets the next number above
// the column's highest; the renumbered cases are appended to `changed`.
// A number beyond the load-case range leaves the line out of the read (kind 0).
void Renumber_Column(Section* s, CaseNumber column, bool zero_too, std::string* changed)
{
    // Numbers from IMPERFEKTION_ID_OFFSET upwards are left out, or one of them would push the new
    // numbers out of the load-case range. Ids 4, 4, 0, 7 give a highest of 7: the first 4 stays,
    // the second becomes 8, the 0 becomes 9, and 7 stays.
    int32_t highest = 0;
    for (const CaseLine& c : s->cases)
        if (c.*column > highest && c.*column < IMPERFEKTION_ID_OFFSET)
            highest = c.*column;
    std::vector<int32_t> seen;
    for (CaseLine& c : s->cases) {
        const int32_t n = c.*column;
        const bool twice = std::find(seen.begin(), seen.end(), n) != seen.end();
        // Without zero_too a number of 0 or below is kept at its first occurrence and replaced
        // only when it is repeated: 0, 0, 5 becomes 0, 6, 5.
        if (!twice && (n > 0 || !zero_too)) {
            seen.push_back(n);
            continue;
        }
        char line[160];
        if (highest + 1 >= IMPERFEKTION_ID_OFFSET) {
            // No number is left below the limit. Kind 0 is one that Place_Cases does not know, so
            // it passes over the line.
            c.kind = 0;
            crt_snprintf(line, sizeof line, "LF %d «%s» entfällt", c.id, c.name.c_str());
        } else {
            c.*column = ++highest;
            seen.push_back(highest);
            if (column == &CaseLine::id)
                crt_snprintf(line, sizeof line, "LF %d «%s» wird LF %d", n, c.name.c_str(),
                             highest);
            else
                crt_snprintf(line, sizeof line, "LF %d «%s» (Satz %d wird %d)", c.id,
                             c.name.c_str(), n, highest);
        }
        *changed += changed->empty() ? "" : ", ";
        *changed += line;
    }
}

// Renumbers the load cases that are numbered 0 or twice, with one warning naming them: their
// shown number (the second column) goes into the calculation input, where each must be unique
// and positive; a repeated first column would make the later line take over the earlier case.
void Renumber_Cases(Section* s)
{
    std::string changed;
    // The id column goes first because the messages of the second pass name a case by its id,
    // which by then is the final one.
    Renumber_Column(s, &CaseLine::id, true, &changed);
    Renumber_Column(s, &CaseLine::number, false, &changed);
    if (changed.empty())
        return;
    // Limits the list of changes to 300 characters for the warning; the renumbering itself is
    // complete.
    if (changed.size() > 300)
        changed = changed.substr(0, 300) + " ...";
    Output_Warning(-1, "Lastfälle mit Nummer 0 oder doppelter Nummer neu nummeriert: %s",
                   changed.c_str());
}

// ---- Reading: the lines into the tree ----------------------------------------------------

void Mark_Stale(Einwirkungsbaum* tree)
{
    for (int i = 0, n = Count_Einwirkungen(tree); i < n; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a)
            continue;
        // The mark is added to the type bits, so until Sweep has run a header type must not be
        // compared with plain type values. Placing a line sets the header anew with an unmarked
        // type; whatever still has the mark afterwards was not named.
        a->header.type |= kStale;
        for (int k = 0, m = Count_Lastfaelle(a); k < m; ++k)
            if (Lastfall* lf = Get_Lastfall(a, k))
                lf->header.type |= kStale;
        for (int k = 0, m = Count_Lastfallgruppen(a); k < m; ++k)
            if (Lastfallgruppe* g = Get_Lastfallgruppe(a, k))
                g->header.type |= kStale;
    }
}

bool Is_Stale(const JUVParamHeader& h)
{
    return (h.type & kStale) != 0;
}

// Removes the folders that existed before the read; no load case keeps a link to one.
void Drop_Old_Folders(Einwirkungsbaum* tree)
{
    // The load cases let go of their folders first, because the test reads the folder's header and
    // the folder is freed in the loop below.
    for (int i = 0, n = Count_Einwirkungen(tree); i < n; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a)
            continue;
        for (int k = 0, m = Count_Lastfaelle(a); k < m; ++k) {
            Lastfall* lf = Get_Lastfall(a, k);
            if (lf && lf->group && Is_Stale(lf->group->header))
                lf->group = nullptr;
        }
        // Runs backwards so that a removal does not shift the indexes still to be visited. Empty
        // slots are removed as well.
        for (int k = Count_Lastfallgruppen(a) - 1; k >= 0; --k) {
            Lastfallgruppe* g = Get_Lastfallgruppe(a, k);
            if (g && !Is_Stale(g->header))
                continue;
            Remove_Lastfallgruppe(a, k);
            Free_Lastfallgruppe(g);
        }
    }
}

// First action at or after position `from` with the number.
int Find_Action_From(Einwirkungsbaum* tree, int from, int32_t number)
{
    // Starting at from keeps the search away from the actions that earlier lines have already put
    // in place.
    for (int i = from, n = Count_Einwirkungen(tree); i < n; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (a && a->header.number == number)
            return i;
    }
    return -1;
}

void Place_Actions(Einwirkungsbaum* tree, const Section& s)
{
    for (size_t line = 0; line < s.actions.size(); ++line) {
        const ActionLine& l = s.actions[line];
        const int i = static_cast<int>(line);
        const int32_t type = l.kind != 1 ? 1 : 0;
        const int found = Find_Action_From(tree, i, l.number);
        Einwirkung* a = nullptr;
        if (found >= 0) {
            // The existing object is reused and only swapped, so proof entries that point to it
            // remain valid.
            a = Get_Einwirkung(tree, found);
            Set_Obj_ParamHeader(type, l.id, l.number, l.name.c_str(), a);
            a->kind = l.kind;
            a->attribute = l.attribute;
            if (found != i)
                Swap_Einwirkungen(tree, found, i);
        } else {
            a = Make_Einwirkung(type, l.kind, l.attribute, l.id, l.number, l.name.c_str(), 0,
                                nullptr);
            if (!a)
                continue;
            if (!Insert_Einwirkung(tree, i, a)) {
                Free_Einwirkung(a);
                continue;
            }
        }
        // The action found by number may have been the imperfection action before; without
        // clearing the flag, Place_Imperfections would take it for that again.
        a->flags &= ~static_cast<uint32_t>(EINWIRKUNG_IMPERFEKTION | 0x10000);
        if (l.flag16)
            a->flags |= 0x10000;
        a->codeBits = static_cast<uint32_t>(l.code & 0xF) | (l.codeFlag ? 0x1000000u : 0u);
    }
}

// Makes all folders new, with their running line number, counted from 1 over the whole section, as
// both id and number. Load-case lines refer to that number. Returns false when an action is
// missing or a folder cannot be made or appended; the caller then skips load cases and
// imperfections.
bool Place_Folders(Einwirkungsbaum* tree, const Section& s)
{
    for (size_t j = 0; j < s.folders.size(); ++j) {
        const FolderLine& f = s.folders[j];
        const int32_t type = f.kind == 2 ? 1000 : f.kind == 999 ? 0 : f.kind == 1 ? 30 : 1;
        const int32_t number = static_cast<int32_t>(j) + 1;
        Einwirkung* a = Get_Einwirkung(tree, f.position);
        Lastfallgruppe* g = a ? Make_Lastfallgruppe(type, f.attribute, number, number,
                                                    f.name.c_str(), 0, nullptr, a, nullptr)
                              : nullptr;
        if (!g)
            return false;
        if (!Append_Lastfallgruppe(a, g)) {
            Free_Lastfallgruppe(g);
            return false;
        }
        g->owner = a;
    }
    // Parents are linked in a second pass because a folder may name one that comes later in the
    // section. The search stays within the same action.
    for (size_t j = 0; j < s.folders.size(); ++j) {
        const FolderLine& f = s.folders[j];
        if (f.parent <= 0)
            continue;
        Einwirkung* a = Get_Einwirkung(tree, f.position);
        Lastfallgruppe* g = Find_Lastfallgruppe_ByNr(a, static_cast<int32_t>(j) + 1);
        if (g)
            g->parent = Find_Lastfallgruppe_ByNr(a, f.parent);
    }
    return true;
}

// Puts the load case at position `at` of the action; false (nothing changed) when it cannot.
// A load case just made lies in no list yet.
bool Place_Case(Einwirkung* action, int at, Lastfall* lf, bool made)
{
    if (!made && Get_Lastfall(action, at) == lf)
        return true;
    const int index = made ? -1 : Find_Lastfall_Index(action, lf);
    // Within one action the two load cases trade places, so nothing else moves and the slots
    // already filled before at stay as they are.
    if (index >= 0)
        return index == at || Swap_Lastfaelle(action, index, at);
    Einwirkung* former = lf->owner;
    const int former_index = made ? -1 : Find_Lastfall_Index(former, lf);
    // Taken out of the former action before it is inserted, so that the load case is not in two
    // lists at once.
    if (former_index >= 0)
        Remove_Lastfall(former, former_index);
    if (!Insert_Lastfall(action, at, lf)) {
        // Puts the load case back where it was, which is what makes a false result mean that
        // nothing changed.
        if (former_index >= 0)
            Insert_Lastfall(former, former_index, lf);
        return false;
    }
    lf->owner = action;
    return true;
}

// Reuses the load case with the line's number or makes a new one, then puts it into the next slot
// of its action. Reused objects keep their address, so proof entries pointing to them stay valid.
// Needs the actions and folders of the section in place.
void Place_Cases(Einwirkungsbaum* tree, const Section& s)
{
    // The tree's load cases by number, taken once; while each number is held once the map
    // answers as the walk does (the first of the number in tree order), else the walk answers.
    std::unordered_map<int32_t, Lastfall*> by_number;
    // A number that occurs twice makes emplace report false, which ends both loops and switches
    // find to the tree walk for the whole read.
    bool unique = true;
    for (int i = 0, n = Count_Einwirkungen(tree); i < n && unique; ++i) {
        const Einwirkung* a = Get_Einwirkung(tree, i);
        for (int k = 0, m = Count_Lastfaelle(a); k < m && unique; ++k)
            if (Lastfall* lf = Get_Lastfall(a, k))
                unique = by_number.emplace(lf->header.number, lf).second;
    }
    auto find = [&](int32_t number) -> Lastfall* {
        if (!unique)
            return Find_Lastfall_ByNr(tree, number);
        const auto it = by_number.find(number);
        return it != by_number.end() ? it->second : nullptr;
    };
    Einwirkung* action = nullptr;
    int32_t position = -1;
    int at = 0;
    for (const CaseLine& c : s.cases) {
        int32_t type;
        if (c.kind == 2)
            type = c.sub + 29;
        else if (c.kind == 999)
            type = 0;
        else if (c.kind == 1)
            type = 1;
        else
            continue;
        // A new position selects another action and restarts at slot 0. This relies on the lines
        // of one action standing together, as Write_Tree puts them.
        if (c.position != position) {
            position = c.position;
            action = Get_Einwirkung(tree, position);
            at = 0;
        }
        if (!action)
            continue;
        Lastfall* lf = find(c.number);
        const bool made = lf == nullptr;
        if (lf) {
            lf->group = nullptr;
            Set_Obj_ParamHeader(type, c.id, c.number, c.name.c_str(), lf);
        } else {
            lf = Make_Lastfall(type, c.id, c.number, c.name.c_str(), 0, nullptr, nullptr, nullptr);
            if (!lf)
                continue;
        }
        // A load case just made belongs to nobody yet and is freed here. One that existed before
        // remains in its old list, and the slot is left for the next line.
        if (!Place_Case(action, at, lf, made)) {
            if (made)
                Free_Lastfall(lf);
            continue;
        }
        // Keeps the map in step with the tree. Reused load cases need no update, since they keep
        // the number under which they were found.
        if (made && unique)
            by_number.emplace(c.number, lf);
        ++at;
        if (c.folder > 0)
            lf->group = Find_Lastfallgruppe_ByNr(action, c.folder);
    }
}

// Collects the imperfections under a single action that carries the imperfection flag, making it
// if the tree has none. Without imperfection lines it returns at once, so an old imperfection
// action stays stale and is swept. A false result means that parameters or a load case could not
// be made or stored.
bool Place_Imperfections(Einwirkungsbaum* tree, const Section& s)
{
    if (s.imperfections.empty())
        return true;
    Einwirkung* imp = nullptr;
    for (int i = 0, n = Count_Einwirkungen(tree); i < n && !imp; ++i)
        if (Is_Imperfection_Action(Get_Einwirkung(tree, i)))
            imp = Get_Einwirkung(tree, i);
    // Setting the header here also takes the stale mark off the reused action; otherwise Sweep
    // would remove it with the new imperfections in it.
    if (imp) {
        Set_Obj_ParamHeader(1, IMPERFEKTIONEN_ID, IMPERFEKTIONEN_ID, "Imperfektionen", imp);
        imp->kind = 0;
        imp->attribute = 0;
        imp->codeBits = 0;
    } else {
        imp = Make_Einwirkung(1, 0, 0, IMPERFEKTIONEN_ID, IMPERFEKTIONEN_ID, "Imperfektionen", 0,
                              nullptr);
        if (imp && !Append_Einwirkung(tree, imp)) {
            Free_Einwirkung(imp);
            imp = nullptr;
        }
        if (imp)
            imp->codeBits = 0;
    }
    if (!imp)
        return true;  // the lines are dropped
    imp->flags |= EINWIRKUNG_IMPERFEKTION;

    int at = 0;
    for (const ImperfectionLine& m : s.imperfections) {
        const int32_t number = Get_Imperfektion_Id_B(m.u), id = Get_Imperfektion_Id(m.v);
        JUVParamVector vector;
        Init_JUVParamVector(&vector);
        if (m.kind == 2) {
            if (!Init_Imperfektion_Parameter_N(&vector, m.n))
                return false;
            vector.ints[1] = m.a1;
            vector.ints[2] = m.a2;
            vector.reals[0] = m.r1;
            vector.reals[1] = m.r2;
            for (int32_t p = 0; p < m.n; ++p) {
                // Points start at index 5 of the ints and index 2 of the reals, the layout that
                // Init_Imperfektion_Parameter_N has just sized for m.n points.
                vector.ints[5 + p] = m.point_ints[p];
                vector.reals[2 + p] = m.point_reals[p];
            }
        }
        Lastfall* lf = Find_Lastfall_ByNr(tree, number);
        const bool made = lf == nullptr;
        if (lf) {
            Set_Obj_ParamHeader(1, id, number, m.name.c_str(), lf);
            lf->group = nullptr;
        } else {
            lf = Make_Lastfall(1, id, number, m.name.c_str(), 0, nullptr, nullptr, nullptr);
        }
        const bool stored =
            lf && Set_Lastfall_Params(lf, m.kind == 2 ? 2 : 0, m.kind == 2 ? &vector : nullptr);
        Free_JUVParamVector(&vector);
        if (!stored) {
            if (made)
                Free_Lastfall(lf);
            return false;
        }
        if (!Place_Case(imp, at, lf, made)) {
            if (made)
                Free_Lastfall(lf);
            continue;
        }
        ++at;
    }
    return true;
}

// Removes what the section did not name, with the proof list's references to it.
void Sweep(Einwirkungsbaum* tree)
{
    // Load cases go first, then folders, then actions, so that an action is freed after its stale
    // members have been dealt with. The loops that remove run backwards to keep the remaining
    // indexes valid.
    for (int i = 0, n = Count_Einwirkungen(tree); i < n; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a)
            continue;
        for (int k = Count_Lastfaelle(a) - 1; k >= 0; --k) {
            Lastfall* lf = Get_Lastfall(a, k);
            if (lf && !Is_Stale(lf->header))
                continue;
            Remove_Lastfall(a, k);
            if (lf) {
                // Proof entries hold plain pointers to their targets, so they have to go before
                // the load case is freed.
                Delete_Nachweisliste_Target_Refs(AktuelleNachweisliste, lf);
                Free_Lastfall(lf);
            }
        }
    }
    Drop_Old_Folders(tree);
    for (int i = Count_Einwirkungen(tree) - 1; i >= 0; --i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (a && !Is_Stale(a->header))
            continue;
        Remove_Einwirkung(tree, i);
        if (a) {
            Delete_Nachweisliste_Target_Refs(AktuelleNachweisliste, a);
            Free_Einwirkung(a);
        }
    }
}

// The index-th object of a note's kind.
JUVParamHeader* Note_Target(Einwirkungsbaum* tree, int32_t kind, int32_t index)
{
    // Inverse of the numbering in Write_Notes. For kind 1 the index is the place in the tree; for
    // the others it counts through the matching actions, kind 4 in imperfection actions and kinds
    // 2 and 3 in the rest. With 2 and 3 load cases in two actions, kind 3 index 3 is the second
    // case of the second action. An index past the end gives null.
    if (kind == 1) {
        Einwirkung* a = Get_Einwirkung(tree, index);
        return a ? &a->header : nullptr;
    }
    int32_t seen = 0;
    for (int i = 0, n = Count_Einwirkungen(tree); i < n; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a || Is_Imperfection_Action(a) != (kind == 4))
            continue;
        if (kind == 2) {
            for (int k = 0, m = Count_Lastfallgruppen(a); k < m; ++k)
                if (seen++ == index)
                    return &Get_Lastfallgruppe(a, k)->header;
        } else if (kind == 3 || kind == 4) {
            for (int k = 0, m = Count_Lastfaelle(a); k < m; ++k)
                if (seen++ == index)
                    return &Get_Lastfall(a, k)->header;
        }
    }
    return nullptr;
}

void Apply_Notes(Einwirkungsbaum* tree, Section* s)
{
    for (NoteLine& note : s->notes) {
        JUVParamHeader* h = Note_Target(tree, note.kind, note.index);
        if (h && note.text) {
            // The text now belongs to the header. Setting the pointer to null keeps the section's
            // destructor from freeing it; notes without a target stay with the section and are
            // freed there.
            Set_JUVParamHeader_Text(note.text, h);
            note.text = nullptr;
        }
    }
}

} // namespace

// ---- Constructors and imperfection parameters ------------------------------------------------

Einwirkung* Make_Einwirkung(int32_t type, int32_t kind, int32_t attribute, int32_t id,
                            int32_t number, const char* name, int32_t code, void* user_data)
{
    return Create_Einwirkung(type, kind, attribute, id, number, name, code, user_data);
}

Lastfallgruppe* Make_Lastfallgruppe(int32_t type, int32_t attribute, int32_t id, int32_t number,
                                    const char* name, int32_t code, void* user_data,
                                    Einwirkung* owner, Lastfallgruppe* parent)
{
    return Create_Lastfallgruppe(type, attribute, id, number, name, code, user_data, owner,
                                 parent);
}

Lastfall* Make_Lastfall(int32_t type, int32_t id, int32_t number, const char* name, int32_t code,
                        void* user_data, Einwirkung* owner, Lastfallgruppe* group)
{
    return Create_Lastfall(type, id, number, name, code, user_data, owner, group);
}

int Init_Imperfektion_Parameter(JUVParamVector* vector)
{
    return Init_Imperfektion_Parameter_N(vector, 0);
}

// Sizes the vector for n points and sets the defaults. Five ints and two reals come before the
// point values, so n = 3 needs 8 ints and 5 reals. ints[3] and ints[4] store where the points
// begin, 5 and 2. A negative n counts as 0, and the result is 0 for a null vector or a failed
// resize.
int Init_Imperfektion_Parameter_N(JUVParamVector* vector, int n)
{
    if (!vector)
        return 0;
    if (n < 0)
        n = 0;
    if (!Resize_JUVParamVector(vector, n + 5, n + 2, 0))
        return 0;
    Clear_JUVParamVector(vector);
    const int32_t ints[5] = {n, 1, 1, 5, 2};
    std::memcpy(vector->ints, ints, sizeof ints);
    vector->reals[0] = 0.1;
    vector->reals[1] = 2.5;
    return 1;
}

void Free_Imperfektion_Parameter(JUVParamVector* vector)
{
    Free_JUVParamVector(vector);
}

int Set_Imperfektion_Parameter(Lastfall* load_case, const JUVParamVector* vector)
{
    return Set_Lastfall_Params(load_case, 2, vector);
}

// ---- Section ---------------------------------------------------------------------------------

int Write_Einwirkungsbaum_2003(FILE* fp)
{
    // The order here is fixed by Parse: head and blocks of the tree, the end of the imperfection
    // list, the block of ten empty names, then the notes up to a final -1. Write errors are not
    // checked one by one; the stream's error flag at the end tells about all of them.
    if (!fp)
        return 0;
    crt_fprintf(fp, "\n%s %d\n", kKeyword, kVersion);
    Write_Tree(fp, AktuellerEinwirkungsbaum);
    Put_Terminator(fp);
    for (int i = 0; i < 10; ++i)
        crt_fprintf(fp, " %d \xAE\xAF\n", i);
    Put_Terminator(fp);
    Write_Notes(fp, AktuellerEinwirkungsbaum);
    Put_Terminator(fp);
    return std::ferror(fp) ? 0 : 1;
}

int Read_Einwirkungsbaum_2003(FILE* fp)
{
    if (!fp)
        return 0;
    Section section;
    if (!Parse(fp, &section))
        return 0;
    // Must come before the lines reach the tree, since Place_Cases looks up load cases by number
    // and a repeated number would make two lines claim the same object.
    Renumber_Cases(&section);
    if (!AktuellerEinwirkungsbaum && !(AktuellerEinwirkungsbaum = Create_Einwirkungsbaum()))
        return 0;
    Einwirkungsbaum* tree = AktuellerEinwirkungsbaum;
    NachweisModulParameter.einwirkTyp = section.counts[7];
    Mark_Stale(tree);
    Place_Actions(tree, section);
    // Old folders have to be gone before the new ones are numbered from 1, or a search by number
    // could find an old folder. Folders in turn come before load cases, which link to them.
    Drop_Old_Folders(tree);
    bool ok = Place_Folders(tree, section);
    if (ok) {
        Place_Cases(tree, section);
        ok = Place_Imperfections(tree, section);
    }
    // Runs after a failed step too, because the marks in the header types must not outlive the
    // read. Load cases that were not placed by then are removed with the rest, so a result of 0
    // from here on does not mean an unchanged tree.
    Sweep(tree);
    // Notes are found by position, so they are applied after the stale objects have gone and no
    // longer count.
    if (ok)
        Apply_Notes(tree, &section);
    Prune_Einwirkungsbaum(tree, 0);
    return ok ? 1 : 0;
}

int Put_Einwirkungsbaum_2003(FILE* fp)
{
    return fp ? Write_Einwirkungsbaum_2003(fp) : 0;
}

int Get_Einwirkungsbaum_2003(FILE* fp)
{
    return fp ? Read_Einwirkungsbaum_2003(fp) : 0;
}

// ---- "NACHWEISE-2003" ------------------------------------------------------------------------

namespace {

const char kProofKeyword[] = "NACHWEISE-2003";
const int kProofVersion = 5;
const int32_t kSharedStart = 1000000;  // first number of collectives and generated groups
const int32_t kSnowBit = 4;            // bit of NachweisModulParameter.schalter
const int kReserveMax = 4096;          // rows reserved ahead; more grow on demand

// The proof data record when the proof carries the module's one.
NachweisDaten* Proof_Data(const Nachweis* proof)
{
    // The comparison of the handler table is what makes the cast valid: a proof with other
    // handlers may keep a different record in userData. The callers accept the null given in that
    // case.
    return proof && proof->ops == Get_Nwfc_Ops() ? static_cast<NachweisDaten*>(proof->userData)
                                                 : nullptr;
}

NwfcTabelle* Proof_Table(const Nachweis* proof)
{
    return Get_NachweisDaten_Tabelle(Proof_Data(proof));
}

// The global proof parameters of a list, or null.
NachweislistenParameter* List_Parameters(const Nachweisliste* list)
{
    return list && list->ops && list->ops->code == LKOM_TYP_CODE
               ? static_cast<NachweislistenParameter*>(list->userData)
               : nullptr;
}

// The generation rule of a group of type 100, or null.
LkomVorschrift* Group_Rule(const LastkollektivGruppe* group)
{
    return group && group->typeCode == LKOM_TYP_CODE
               ? static_cast<LkomVorschrift*>(group->userData)
               : nullptr;
}

// ---- Writing ---------------------------------------------------------------------------------

void Put_Proof_Name(FILE* fp, const char* name)
{
    std::fputc(' ', fp);
    Put_Name(fp, name);
}

// Number of an entry target: action or load-case id, minus the number of an imperfection.
int32_t Target_Number(int32_t kind, const void* target)
{
    // Find_Target reverses this. Imperfection 3 is written as -3 to keep it apart from load case
    // 3, and 0 stands for no target.
    if (!target)
        return 0;
    if (kind == NW_EINTRAG_EINWIRKUNG)
        return static_cast<const Einwirkung*>(target)->header.id;
    const Lastfall* lf = static_cast<const Lastfall*>(target);
    return Is_Imperfektion(lf) ? -Get_Imperfektion_Nummer(lf) : lf->header.id;
}

// The table row of slot `index` when it belongs to the object `id`.
const NwfcZeile* Matching_Row(const NwfcTabelle* table, int index, int32_t id)
{
    // Rows are assigned by slot: the extremizations first, the collectives behind them. If objects
    // were added or removed since the table was filled, the slot may hold a row of another object;
    // the id in werte[0] shows this, and the writer then falls back to its defaults.
    if (!table || index < 0 || index >= table->zeilenBenutzt)
        return nullptr;
    const NwfcZeile* row = Get_Nwfc_Zeile(table, index);
    return row->werte[0] == id ? row : nullptr;
}

// Empty slots are left out because the writers skip them too; the count in the text has to equal
// the records that follow.
int Count_Records(const JUVPtrArray* list)
{
    int n = 0;
    for (int i = 0, m = Count_ObjList(list); i < m; ++i)
        if (Get_ObjList_Item(list, i))
            ++n;
    return n;
}

// Groups without a generation rule are neither counted nor written, so they do not survive a write
// and a read.
int Count_Generated_Groups(const Nachweis* proof)
{
    int n = 0;
    for (int i = 0, m = Count_LastkollektivGruppen(proof); i < m; ++i)
        if (Group_Rule(Get_LastkollektivGruppe(proof, i)))
            ++n;
    return n;
}

void Write_Object_Slots(FILE* fp, const Nachweis* proof)
{
    int32_t ids[NW_2003_OBJEKTE_MAX];
    int n = 0;
    if (const NachweisDaten* data = Proof_Data(proof))
        n = Map_Nachweis_Objekte_Out(proof->typeCode, data->ints, data->nInts, ids,
                                     NW_2003_OBJEKTE_MAX);
    // The mapping's result is brought into the range 0 to NW_2003_OBJEKTE_MAX before it is used as
    // a bound for ids.
    if (n < 0)
        n = 0;
    if (n > NW_2003_OBJEKTE_MAX)
        n = NW_2003_OBJEKTE_MAX;
    crt_fprintf(fp, "%d\n", n);
    for (int i = 0; i < n; ++i)
        crt_fprintf(fp, "%d\n", ids[i]);
}

// The ten values behind the head columns come from the table row if there is one. Otherwise they
// are defaults built from the type bits: a first value of 4 stands for EXTREMIERUNG_LEITEND_ALLEIN
// and a third value of 1 for load-case entries, the two that Read_Extremization evaluates.
void Write_Extremization(FILE* fp, const Extremierung* e, const NwfcZeile* row)
{
    const int32_t type = e->header.type;
    int32_t v[10] = {(type & EXTREMIERUNG_LEITEND_ALLEIN) ? 4 : -1, -1,
                     (type & NW_EINTRAG_LASTFALL) ? 1 : 0, 0, -1, -1, -1, -1, 0, 0};
    if (row)
        std::memcpy(v, row->werte + 2, sizeof v);
    crt_fprintf(fp, " %d %d %d", e->header.id, Count_Extremierung_Eintraege(e),
                (type & 0x20000) ? 1 : 2);
    for (int32_t x : v)
        crt_fprintf(fp, " %d", x);
    Put_Proof_Name(fp, e->header.name);
    for (int k = 0, n = Count_Extremierung_Eintraege(e); k < n; ++k) {
        const ExtremierungsEintrag* en = Get_Extremierung_Eintrag(e, k);
        if (!en || !en->target) {
            // Keeps the number of entry lines equal to the count already written in the head.
            std::fputs(" 0 0 0 0 0\n", fp);
            continue;
        }
        crt_fprintf(fp, " %d %f %f %f %f\n", Target_Number(en->kind, en->target), en->factor4,
                    en->factor3, en->factor2, en->factor1);
    }
}

void Write_Collective(FILE* fp, const Lastkollektiv* c, const NwfcTabelle* table,
                      const NwfcZeile* row, int row_index)
{
    int32_t v[10] = {-1, -1, 0, 0, -1, -1, -1, -1, 0, 0};
    int32_t start = -1;
    if (row) {
        std::memcpy(v, row->werte + 2, sizeof v);
        // Turns the run's address back into an index, because the pairs below are checked against
        // the used count of the whole array.
        if (const NwfcEintrag* run = Get_Nwfc_Zeile_Eintrag(table, row_index))
            start = static_cast<int32_t>(run - table->eintraege);
    }
    const int n = Count_Lastkollektiv_Eintraege(c);
    crt_fprintf(fp, " %d %d", c->header.id, n);
    for (int32_t x : v)
        crt_fprintf(fp, " %d", x);
    Put_Proof_Name(fp, c->header.name);
    for (int k = 0; k < n; ++k) {
        const LastkollektivEintrag* en = Get_Lastkollektiv_Eintrag(c, k);
        if (!en || !en->target) {
            std::fputs(" 0 0 0 0\n", fp);
            continue;
        }
        const int32_t number = Target_Number(en->kind, en->target);
        // An entry takes its value from the pair at start + k, but only if that pair names the
        // same target number. With a start of 3, entry 2 looks at pair 5. Entries changed since
        // the table was filled no longer match and get 1.
        int32_t value = 1;
        if (start >= 0 && start + k < table->eintraegeBenutzt &&
            table->eintraege[start + k].nummer == number)
            value = table->eintraege[start + k].wert;
        crt_fprintf(fp, " %d %d %f %f\n", number, value, en->factor2, en->factor1);
    }
}

void Write_Generated_Group(FILE* fp, const LastkollektivGruppe* g, const LkomVorschrift* r)
{
    const int32_t rows = r->regelZeilen > 0 && r->regeln ? r->regelZeilen : 0;
    crt_fprintf(fp, " %d %d %d %d %d %d", g->header.id, r->anzahlGeneriert, rows, r->optionA,
                r->optionB, r->optionC);
    for (int32_t x : r->schalter)
        crt_fprintf(fp, " %d", x);
    Put_Proof_Name(fp, g->header.name);
    for (int32_t i = 0; i < rows; ++i)
        crt_fprintf(fp, "%d %d %d %d\n", r->regeln[4 * i], r->regeln[4 * i + 1],
                    r->regeln[4 * i + 2], r->regeln[4 * i + 3]);
    // Negative counts are treated as 0, and without a factor array all three are written as 0, so
    // the head line cannot promise more lines than follow. The third count stands at the end of
    // the line: 2, 1 and 3 are written in columns one, two and five, with six factor lines after
    // them.
    const int32_t m1 = r->m1 > 0 ? r->m1 : 0, m2 = r->m2 > 0 ? r->m2 : 0,
                  m3 = r->m3 > 0 ? r->m3 : 0;
    const int32_t points = r->faktoren ? m1 + m2 + m3 : 0;
    crt_fprintf(fp, "%d %d %d %d %d\n", r->faktoren ? m1 : 0, r->faktoren ? m2 : 0, r->wert1,
                r->wert2, r->faktoren ? m3 : 0);
    for (int32_t i = 0; i < points; ++i) {
        const LkomFaktorZeile& z = r->faktoren[i];
        crt_fprintf(fp, "%d %d %.4f %.4f %.4f %.4f\n", z.wert1, z.wert2, z.faktoren[0],
                    z.faktoren[1], z.faktoren[2], z.faktoren[3]);
    }
}

// Writes the head, the object ids, then extremizations, collectives, generated groups and the
// text, in the order Read_Proof expects.
void Write_Proof(FILE* fp, const Nachweis* p)
{
    const NwfcTabelle* table = Proof_Table(p);
    const int n_slots_e = Count_Extremierungen(p);
    crt_fprintf(fp, " %d %d %d %d %d %d 0 0 0", p->header.id, p->typeCode,
                (p->header.type & NACHWEIS_AUS) ? 0 : 1, Count_Records(p->extremizations),
                Count_Records(p->collectives), Count_Generated_Groups(p));
    Put_Proof_Name(fp, p->header.name);
    // Three empty lists; Read_Object_Slots skips three counted lists before it comes to the object
    // ids.
    std::fputs(" 0 0 0\n", fp);
    Write_Object_Slots(fp, p);
    for (int j = 0; j < n_slots_e; ++j)
        if (const Extremierung* e = Get_Extremierung(p, j))
            Write_Extremization(fp, e, Matching_Row(table, j, e->header.id));
    for (int j = 0, n = Count_Lastkollektive(p); j < n; ++j)
        if (const Lastkollektiv* c = Get_Lastkollektiv(p, j)) {
            // Collective rows start behind all extremization slots, empty ones included, so the
            // offset is the slot count and not the number of records written.
            const int row = n_slots_e + j;
            Write_Collective(fp, c, table, Matching_Row(table, row, c->header.id), row);
        }
    for (int j = 0, n = Count_LastkollektivGruppen(p); j < n; ++j) {
        const LastkollektivGruppe* g = Get_LastkollektivGruppe(p, j);
        if (const LkomVorschrift* r = Group_Rule(g))
            Write_Generated_Group(fp, g, r);
    }
    Write_Text_Block(fp, p->header.text);
}

// Without a parameter record there is just the snow line, taken from the module's switch. With
// one, values are rounded to the printed decimals, and the last group is printed without any.
void Write_Global_Part(FILE* fp, const NachweislistenParameter* gp)
{
    if (!gp) {
        crt_fprintf(fp, "Snow: %d\n", (NachweisModulParameter.schalter & kSnowBit) ? 1 : 0);
        return;
    }
    const double* r = gp->paraWerte;
    crt_fprintf(fp, "Snow: %d\n", gp->schnee);
    // Values 6 and 7 stand before 4 and 5 in the text; Read_Global_Part reads them in that same
    // order, so both places must change together.
    crt_fprintf(fp, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", gp->para[0],
                gp->para[1], r[0], r[1], r[2], r[3], r[6], r[7], r[4], r[5]);
    crt_fprintf(fp, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", gp->holz[0], gp->holz[1],
                gp->holz[2], gp->holz[3], gp->holzWerte[0], gp->holzWerte[1], gp->holzWerte[2],
                gp->holzWerte[3]);
    for (double x : gp->holzWeitere)
        crt_fprintf(fp, " %.2f", x);
    std::fputc('\n', fp);
    crt_fprintf(fp, "more: %d", gp->mehr);
    for (double x : gp->mehrWerte)
        crt_fprintf(fp, " %.0f", x);
    std::fputc('\n', fp);
}

// ---- Reading ---------------------------------------------------------------------------------

struct ProofReader {
    FILE* fp;
    int version;
    Einwirkungsbaum* tree;
    // Both counters run on across all proofs of the section. The shared one serves collectives and
    // generated groups together and starts at kSharedStart, so the first collective of a section
    // that has no group before it becomes 1000001.
    int32_t extremizations;  // running numbers
    int32_t shared;
};

bool Reals(FILE* fp, double* values, int n)
{
    for (int i = 0; i < n; ++i)
        if (std::fscanf(fp, " %lf", &values[i]) != 1)
            return false;
    return true;
}

// Refuses a negative count, so that the loops using it need no check of their own.
bool Count(FILE* fp, int32_t* n)
{
    return Ints(fp, n, 1) && *n >= 0;
}

// An entry's target: the action (kind 1) or load case with that id; -k names the imperfection k.
void* Find_Target(Einwirkungsbaum* tree, int32_t kind, int32_t number)
{
    if (number == 0)
        return nullptr;
    if (kind == NW_EINTRAG_EINWIRKUNG)
        return Find_Einwirkung_ById(tree, number);
    if (number < 0) {
        // Keeps the addition below within 32 bits: the smallest number let through gives exactly
        // INT32_MAX after negation and offset.
        if (number < -(INT32_MAX - IMPERFEKTION_ID_OFFSET))
            return nullptr;
        number = -number + IMPERFEKTION_ID_OFFSET;
    }
    return Find_Lastfall_ById(tree, number);
}

// Design-situation bits that the target's action gives.
int32_t Situation_Bits(int32_t kind, void* target)
{
    // The target must not be null, since a load case is asked for its owner; both callers check it
    // beforehand. Action kinds 6 and 7 set a bit, other kinds and load cases without an owner give
    // 0.
    const Einwirkung* a = kind == NW_EINTRAG_EINWIRKUNG ? static_cast<Einwirkung*>(target)
                                                        : static_cast<Lastfall*>(target)->owner;
    if (!a)
        return 0;
    return a->kind == 6 ? NW_AUSSERGEWOEHNLICH : a->kind == 7 ? NW_ERDBEBEN : 0;
}

bool Read_Object_Slots(ProofReader* r, Nachweis* proof)
{
    for (int list = 0; list < 3; ++list) {
        int32_t n = 0, id = 0;
        if (!Count(r->fp, &n))
            return false;
        for (int32_t i = 0; i < n; ++i)
            if (!Ints(r->fp, &id, 1))
                return false;
    }
    int32_t n = 0;
    if (!Count(r->fp, &n))
        return false;
    int32_t ids[NW_2003_OBJEKTE_MAX];
    for (int32_t i = 0; i < n; ++i) {
        int32_t id = 0;
        if (!Ints(r->fp, &id, 1))
            return false;
        // Surplus ids are read but not stored, so the text position stays right for the
        // extremization lines that follow.
        if (i < NW_2003_OBJEKTE_MAX)
            ids[i] = id;
    }
    if (n > NW_2003_OBJEKTE_MAX) {
        Output_Warning(-1, "Nachweis %d: %d Objekte, nur die ersten %d werden übernommen",
                       proof->header.id, n, NW_2003_OBJEKTE_MAX);
        n = NW_2003_OBJEKTE_MAX;
    }
    if (NachweisDaten* data = Proof_Data(proof))
        Map_Nachweis_Objekte_In(proof->typeCode, ids, n, data->ints, data->nInts);
    return true;
}

// Reads the head line into the table row and the object, then its entries. Columns: id, entry
// count, the 0x20000 switch, then ten values kept unchanged in the row so that writing gives them
// back. The kind of target applies to all entries of the extremization. An entry whose target is
// not in the tree fails the read.
bool Read_Extremization(ProofReader* r, Nachweis* proof, NwfcTabelle* table, int slot)
{
    int32_t v[13];
    std::string name;
    if (!Ints(r->fp, v, 13) || !Name(r->fp, &name) || v[1] < 0)
        return false;
    if (table) {
        NwfcZeile* row = Get_Nwfc_Zeile_Grow(table, slot);
        if (!row)
            return false;
        row->werte[0] = v[0];
        // Extremizations have no run of pairs, and -1 says so.
        row->werte[1] = -1;
        std::memcpy(row->werte + 2, v + 3, 10 * sizeof(int32_t));
    }
    const int32_t kind = v[5] == 1 ? NW_EINTRAG_LASTFALL : NW_EINTRAG_EINWIRKUNG;
    int32_t type = kind;
    if (v[2] == 1)
        type |= 0x20000;
    if (v[3] == 4)
        type |= EXTREMIERUNG_LEITEND_ALLEIN;
    Extremierung* e = Create_Extremierung(type, v[0], ++r->extremizations, name.c_str());
    if (!e)
        return false;
    // Up to here the object belongs to this function and is freed on failure. Once appended it
    // belongs to the proof, so the later returns need no cleanup.
    if (!Append_Extremierung(proof, e)) {
        Free_Extremierung(e);
        return false;
    }
    e->owner = proof;
    for (int32_t k = 0; k < v[1]; ++k) {
        int32_t number = 0;
        double f[4];
        if (!Ints(r->fp, &number, 1) || !Reals(r->fp, f, 4))
            return false;
        void* target = Find_Target(r->tree, kind, number);
        // The text gives factor4 first and factor1 last, as Write_Extremization prints them, hence
        // the reversed order of the arguments.
        if (!target || !Add_Extremierung_Eintrag(e, kind, target, f[3], f[2], f[1], f[0]))
            return false;
        e->header.type |= Situation_Bits(kind, target);
    }
    return true;
}

// Like Read_Extremization, but without the switch column, so the ten row values start at v + 2.
// Each entry has a value of its own besides the factors, kept as a pair of target number and value
// in the table and not in the collective.
bool Read_Collective(ProofReader* r, Nachweis* proof, NwfcTabelle* table, int slot)
{
    int32_t v[12];
    std::string name;
    if (!Ints(r->fp, v, 12) || !Name(r->fp, &name) || v[1] < 0)
        return false;
    struct Entry {
        int32_t number, value;
        double f1, f2;
        void* target;
    };
    // The entries first, so that the pair slice matches what the text really holds.
    std::vector<Entry> entries;
    for (int32_t k = 0; k < v[1]; ++k) {
        Entry en = {0, 0, 0, 0, nullptr};
        if (!Ints(r->fp, &en.number, 1) || !Ints(r->fp, &en.value, 1) ||
            std::fscanf(r->fp, " %lf %lf", &en.f2, &en.f1) != 2)
            return false;
        en.target = Find_Target(r->tree, NW_EINTRAG_LASTFALL, en.number);
        if (!en.target)
            return false;
        entries.push_back(en);
    }
    if (table) {
        NwfcZeile* row = Get_Nwfc_Zeile_Grow(table, slot);
        if (!row)
            return false;
        row->werte[0] = v[0];
        row->werte[1] = -1;
        std::memcpy(row->werte + 2, v + 2, 10 * sizeof(int32_t));
        const int n = static_cast<int>(entries.size());
        // A row with a valid run start keeps that run. The -1 set above makes this call append a
        // new run of n pairs and store its start in the row.
        NwfcEintrag* pairs = Get_Nwfc_Zeile_Eintrag_Grow(table, slot, n);
        if (!pairs)
            return false;
        for (int k = 0; k < n; ++k)
            pairs[k] = NwfcEintrag{entries[k].number, entries[k].value};
    }
    Lastkollektiv* c = Create_Lastkollektiv(2, v[0], ++r->shared, name.c_str());
    if (!c)
        return false;
    if (!Append_Lastkollektiv(proof, c)) {
        Free_Lastkollektiv(c);
        return false;
    }
    c->owner = proof;
    for (const Entry& en : entries) {
        if (!Add_Lastkollektiv_Eintrag(c, NW_EINTRAG_LASTFALL, en.target, en.f1, en.f2))
            return false;
        c->header.type |= Situation_Bits(NW_EINTRAG_LASTFALL, en.target);
    }
    return true;
}

// Reads all rule and factor lines into vectors before the rule is made, so counts that the text
// does not back up end the read before anything is sized by them. Sections before version 4 have
// one number less in the head line; v[10] then stays 0.
bool Read_Generated_Group(ProofReader* r, Nachweis* proof)
{
    int32_t v[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::string name;
    if (!Ints(r->fp, v, r->version >= 4 ? 11 : 10) || !Name(r->fp, &name) || v[2] < 0)
        return false;
    const int32_t rows = v[2];
    std::vector<int32_t> rules;
    for (int32_t i = 0; i < rows; ++i) {
        int32_t q[4];
        if (!Ints(r->fp, q, 4))
            return false;
        rules.insert(rules.end(), q, q + 4);
    }
    int32_t w[5];
    if (!Ints(r->fp, w, 5))
        return false;
    int32_t m[3] = {w[0], w[1], w[4]};
    for (int32_t& x : m)
        if (x < 0)
            x = 0;
    // Checks the sum in two steps without computing a value that could overflow; both the loop
    // bound below and the array size depend on it.
    if (m[0] > INT32_MAX - m[1] || m[0] + m[1] > INT32_MAX - m[2])
        return false;
    std::vector<LkomFaktorZeile> points;
    for (int32_t i = 0, n = m[0] + m[1] + m[2]; i < n; ++i) {
        LkomFaktorZeile z;
        if (!Ints(r->fp, &z.wert1, 1) || !Ints(r->fp, &z.wert2, 1) ||
            std::fscanf(r->fp, " %f %f %f %f", &z.faktoren[0], &z.faktoren[1], &z.faktoren[2],
                        &z.faktoren[3]) != 4)
            return false;
        points.push_back(z);
    }

    LkomVorschrift* rule = Make_LkomVorschrift(rows, 0, 0, 0);
    if (!rule)
        return false;
    rule->typCode = LKOM_TYP_CODE;
    rule->version = LKOM_VERSION;
    rule->zustand = 0;
    rule->anzahlGeneriert = v[1];
    rule->optionA = v[3];
    rule->optionB = v[4];
    rule->optionC = v[5];
    for (int i = 0; i < LKOM_SCHALTER; ++i)
        rule->schalter[i] = v[6 + i];
    if (rows > 0)
        std::memcpy(rule->regeln, rules.data(), rules.size() * sizeof(int32_t));
    if (!Resize_LkomVorschrift(rule, rows, m[0], m[1], m[2])) {
        Free_LkomVorschrift_Direct(rule);
        return false;
    }
    rule->wert1 = w[2];
    rule->wert2 = w[3];
    if (!points.empty())
        std::memcpy(rule->faktoren, points.data(), points.size() * sizeof(LkomFaktorZeile));

    // If the group cannot be made, the rule still has to be freed directly; after that it belongs
    // to the group and is released with it.
    LastkollektivGruppe* g =
        Create_LastkollektivGruppe(0, v[0], r->shared + 1, name.c_str(), LKOM_TYP_CODE, rule);
    if (!g) {
        Free_LkomVorschrift_Direct(rule);
        return false;
    }
    if (!Append_LastkollektivGruppe(proof, g)) {
        Free_LastkollektivGruppe(g);
        return false;
    }
    g->owner = proof;
    // Reserves numbers for the collectives of the group. At 1000003 the group gets 1000004; with 5
    // collectives the counter moves to 1000008, and the next collective becomes 1000009.
    r->shared += Count_Gruppe_Lastkollektive(g);
    return true;
}

// Makes a proof from its head line and appends it to the list at once, so that whatever fails
// later is released together with the list. The number is the proof's running place in the
// section, counted from 1, while the id comes from the text.
bool Read_Proof(ProofReader* r, Nachweisliste* list, int32_t number)
{
    int32_t v[9];
    std::string name;
    if (!Ints(r->fp, v, 9) || !Name(r->fp, &name))
        return false;
    const int32_t n_e = v[3], n_k = v[4], n_g = v[5];
    // The sum of extremizations and collectives is the row count of the table, so it must fit into
    // 32 bits. Generated groups take no rows.
    if (n_e < 0 || n_k < 0 || n_g < 0 || n_e > INT32_MAX - n_k)
        return false;
    int32_t type = 0;
    if (n_e > 0)
        type |= 1;
    if (n_k > 0)
        type |= 2;
    if (n_g > 0)
        type |= 4;
    if (v[2] == 0)
        type |= NACHWEIS_AUS;
    Nachweis* proof = Create_Nachweis(type, v[0], number, name.c_str(), v[1], nullptr);
    if (!proof)
        return false;
    if (!Append_Nachweis(list, proof)) {
        Free_Nachweis(proof);
        return false;
    }
    if (!Read_Object_Slots(r, proof))
        return false;
    NwfcTabelle* table = Proof_Table(proof);
    if (table) {
        const int32_t rows = n_e + n_k;
        // The cap keeps an absurd count in the text from causing a large allocation. The result
        // can be ignored because Get_Nwfc_Zeile_Grow enlarges the table as rows arrive.
        Reserve_Nwfc_Zeilen(table, rows < kReserveMax ? rows : kReserveMax);
    }
    for (int32_t e = 0; e < n_e; ++e)
        if (!Read_Extremization(r, proof, table, e))
            return false;
    // The same slot order as in Write_Proof: collectives follow the extremizations. Without it the
    // ids in the rows would not match when writing.
    for (int32_t c = 0; c < n_k; ++c)
        if (!Read_Collective(r, proof, table, n_e + c))
            return false;
    for (int32_t g = 0; g < n_g; ++g)
        if (!Read_Generated_Group(r, proof))
            return false;
    if (r->version >= 5)
        if (char* note = Read_Text_Block(r->fp))
            Set_JUVParamHeader_Text(note, &proof->header);
    return true;
}

// The "Snow:" line and, for a list with global proof parameters, the lines after it.
void Read_Global_Part(ProofReader* r, Nachweisliste* list)
{
    // Returns nothing because this part cannot fail the read: without a readable snow line
    // everything stays as it is. It runs after all proofs have been read, so a section that fails
    // earlier does not change the module's snow switch.
    char label[16];
    int32_t snow = 0;
    if (std::fscanf(r->fp, " %15s", label) != 1 || std::strcmp(label, "Snow:") != 0 ||
        !Ints(r->fp, &snow, 1))
        return;
    if (snow)
        NachweisModulParameter.schalter |= kSnowBit;
    else
        NachweisModulParameter.schalter &= ~kSnowBit;
    NachweislistenParameter* gp = List_Parameters(list);
    if (!gp)
        return;
    // Reads into a copy. If a label or value is missing, the half-filled copy is dropped and the
    // standard parameters are used, with the snow value from the text still applied.
    NachweislistenParameter p = *gp;
    double* q = p.paraWerte;
    auto labelled = [&](const char* word) {
        return std::fscanf(r->fp, " %15s", label) == 1 && std::strcmp(label, word) == 0;
    };
    bool ok = labelled("Para:") && Ints(r->fp, p.para, 2) && Reals(r->fp, q, 4) &&
              Reals(r->fp, q + 6, 2) && Reals(r->fp, q + 4, 2);
    // These lines are read from version 4 on. For version 3 their fields keep the values the
    // list's record already had.
    if (ok && r->version >= 4)
        ok = labelled("Holz:") && Ints(r->fp, p.holz, 4) && Reals(r->fp, p.holzWerte, 4) &&
             Reals(r->fp, p.holzWeitere, 5) && labelled("more:") && Ints(r->fp, &p.mehr, 1) &&
             Reals(r->fp, p.mehrWerte, 6);
    *gp = ok ? p : NachweislistenParameterStandard;
    gp->schnee = snow;
}

// In this section the number beside the keyword is the count of proofs, and the version, 3 to 5,
// stands on the next line. The first proof that cannot be read ends the whole read.
bool Read_Proofs(FILE* fp, Nachweisliste* list)
{
    int count = -1;
    ProofReader r = {fp, 0, AktuellerEinwirkungsbaum, 0, kSharedStart};
    if (!Find_Keyword_Line(kProofKeyword, fp, &count) || count < 0 ||
        std::fscanf(fp, " %d", &r.version) != 1 || r.version < 3 || r.version > kProofVersion)
        return false;
    for (int32_t p = 1; p <= count; ++p)
        if (!Read_Proof(&r, list, p))
            return false;
    Read_Global_Part(&r, list);
    return true;
}

} // namespace

int Write_Nachweisliste_2003(FILE* fp)
{
    if (!fp)
        return 0;
    const Nachweisliste* list = AktuelleNachweisliste;
    crt_fprintf(fp, "\n%s %d\n%d\n", kProofKeyword, Count_Records(list ? list->proofs : nullptr),
                kProofVersion);
    for (int i = 0, n = Count_Nachweisliste(list); i < n; ++i)
        if (const Nachweis* p = Get_Nachweis(list, i))
            Write_Proof(fp, p);
    Write_Global_Part(fp, List_Parameters(list));
    return std::ferror(fp) ? 0 : 1;
}

// Reads into a new list and exchanges it for the current one only if all proofs could be read;
// otherwise the old list is put back unchanged.
int Read_Nachweisliste_2003(FILE* fp)
{
    if (!fp)
        return 0;
    Nachweisliste* old_list = AktuelleNachweisliste;
    Nachweisliste* list = Create_Nachweisliste();
    if (!list)
        return 0;
    // The proof data handlers act on the list being read.
    AktuelleNachweisliste = list;
    // Every entry names its load case by id: one index of the tree serves all of them.
    Einwirkungsbaum* tree = AktuellerEinwirkungsbaum;
    // An index that already exists belongs to a caller and is left alone; only one set here is
    // dropped again, on success and failure alike.
    const bool own_index = tree && !Has_Lastfall_Index(tree);
    if (own_index)
        Set_Lastfall_Index(tree);
    const bool ok = Read_Proofs(fp, list);
    if (own_index)
        Drop_Lastfall_Index();
    AktuelleNachweisliste = ok ? list : old_list;
    // Exactly one of the two lists is freed: the old one after success, the new one after failure.
    // Pointers into the old list are invalid once this returns 1.
    Free_Nachweisliste(ok ? old_list : list);
    return ok ? 1 : 0;
}

int Put_Nachweisliste_2003(FILE* fp)
{
    return fp ? Write_Nachweisliste_2003(fp) : 0;
}
