// The action tree as "EINWIRK-2003" section of the editors' system file.
#include "zelknchw.h"

#include <cstring>
#include <string>
#include <vector>

#include "dz_zelknchw_notbuilt.h"
#include "juv_heap.h"
#include "loadnchw.h"
#include "msvcrt.h"
#include "txt_blocks.h"
#include "txt_readers.h"

namespace {

const char kKeyword[] = "EINWIRK-2003";
// The writer only produces this version, while Parse accepts 3 to 7; a change to the line layout
// needs a new number and a matching branch there.
const int kVersion = 7;
// The bit sits in header.type, far above the type values this section uses (0, 1, 30 to 55, 1000),
// so it can be set and tested without disturbing them.
const int32_t kStale = 0x10000000;  // header mark of records not yet named by the section
const int kNameMax = 99;

// ---- Imperfection numbers ----------------------------------------------------------------

bool Is_Imperfection(const Lastfall* lf)
{
    // The comparison is strict: with an offset of 50000, id 50000 is still an ordinary load case
    // and 50001 is the first imperfection.
    return lf && lf->header.id > IMPERFEKTION_ID_OFFSET;
}
int32_t Imperfection_By_Id(const Lastfall* lf)
{
    return Is_Imperfection(lf) ? lf->header.id - IMPERFEKTION_ID_OFFSET : -1;
}
// The id decides whether the case qualifies, but the value comes from the number. An imperfection
// without a number therefore gives a negative result, which Write_Tree counts as open and fills
// in.
int32_t Imperfection_By_Number(const Lastfall* lf)
{
    return Is_Imperfection(lf) ? lf->header.number - IMPERFEKTION_ID_OFFSET : -1;
}

bool Is_Imperfection_Action(const Einwirkung* a)
{
    return a && (a->flags & EINWIRKUNG_IMPERFEKTION);
}

// ---- Writing -----------------------------------------------------------------------------

void Put_Name(FILE* fp, const char* name)
{
    // A null or empty name goes out as a single blank, so the name field of a line is never left
    // out.
    Write_Quoted_String(fp, name && *name ? name : " ");
    std::fputc('\n', fp);
}

// Ends a list in the section. Terminator demands exactly this value at the same place, so every
// list written needs one, even an empty list.
void Put_Terminator(FILE* fp)
{
    std::fputs(" -1\n", fp);
}

// Every type other than 30 and 1000 becomes 0, which Place_Folders turns into type 1.
int Folder_Kind(const Lastfallgruppe* g)
{
    return g->header.type == 30 ? 1 : g->header.type == 1000 ? 2 : 0;
}

// Types 30 to 55 share kind 2 and are told apart by the sub number type - 29, so type 42 is
// written as kind 2, sub 13, and Place_Cases adds the 29 again. Type 0 becomes 999; the rest
// become 1 and are read as type 1.
int Case_Kind(int32_t type)
{
    return type >= 30 && type <= 55 ? 2 : type == 0 ? 999 : 1;
}

// The imperfection line and its point lines.
void Put_Imperfection(FILE* fp, Lastfall* lf)
{
    const int32_t u = Imperfection_By_Number(lf), v = Imperfection_By_Id(lf);
    const char* name = lf->header.name;
    // Three shapes are possible: kind 2 with parameters writes its points, kind 2 without them
    // writes the defaults of Init_Imperfektion_Parameter_N and no points, and anything else is
    // written as kind 1 with zeros, which the reader stores without parameters.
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
        // Checked again because the resize can fail; the two start positions are only stored when
        // the elements exist.
        if (p->n_int >= 5) {
            p->ints[3] = 5;
            p->ints[4] = 2;
        }
        crt_fprintf(fp, " %d %d 2 %d %d %d %f %f ", u, v, n, Get_JUVParamVector_Int(p, 1),
                    Get_JUVParamVector_Int(p, 2), Get_JUVParamVector_Real(p, 0),
                    Get_JUVParamVector_Real(p, 1));
        Put_Name(fp, name);
        // Exactly n lines must follow, since Parse reads as many as the count in the line above
        // says. Point i sits at integer 5 + i and real 2 + i, so for n = 2 these are integers 5
        // and 6 and reals 2 and 3.
        for (int32_t i = 0; i < n; ++i)
            crt_fprintf(fp, " %d %f\n", Get_JUVParamVector_Int(p, 5 + i),
                        Get_JUVParamVector_Real(p, 2 + i));
    } else if (lf->paramKind == 2) {
        crt_fprintf(fp, " %d %d 2 0 1 1 %f %f ", u, v, 0.1, 2.5);
        Put_Name(fp, name);
    } else {
        crt_fprintf(fp, " %d %d %d 0 0 0 0.0 0.0 ", u, v, 1);
        Put_Name(fp, name);
    }
}

// An object without text writes nothing, yet its index is used up because the caller has already
// advanced its counter. That keeps the indices in step with the counting in Note_Target.
void Put_Note(FILE* fp, int kind, int index, const char* text)
{
    if (!text)
        return;
    crt_fprintf(fp, " %d %d ", kind, index);
    Write_Text_Block(fp, text);
}

// Works in two passes: the first counts the records and finds the highest numbers, because the
// count line comes first in the section; the second writes the lists in the order Parse expects.
// The second pass also changes the tree, since records without a number receive one for good.
void Write_Tree(FILE* fp, Einwirkungsbaum* tree)
{
    const int n_actions = Count_Einwirkungen(tree);
    // An empty tree still needs the terminators of the action, folder and case lists; the one for
    // the imperfections comes from the caller, as in the normal path.
    if (n_actions == 0) {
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
        // The imperfection action itself gets no action line and is not counted; only its load
        // cases appear, in their own list. The reader builds or finds the action again from its
        // flag.
        if (Is_Imperfection_Action(a)) {
            for (int k = 0, n = Count_Lastfaelle(a); k < n; ++k) {
                Lastfall* lf = Get_Lastfall(a, k);
                if (!lf)
                    continue;
                ++n_imp;
                const int32_t u = Imperfection_By_Number(lf);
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
    // The second, fourth and sixth values are the highest numbers as they will be after the gaps
    // are filled. Action numbers 3, 0, 5, 0 give a maximum of 5 and two open ones, so 7 is written
    // and the open actions become 6 and 7 below. Parse uses only the record counts; the type at
    // the end is restored by the reader.
    crt_fprintf(fp, " %d %d %d %d %d %d %d %d\n", n_normal, max_action + open_action, n_cases,
                max_case + open_case, n_imp, max_imp + open_imp, n_folders,
                NachweisModulParameter.einwirkTyp);

    // Actions, with their gaps filled in.
    for (int i = 0; i < n_actions; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a || Is_Imperfection_Action(a))
            continue;
        if (a->header.number <= 0)
            a->header.number = ++max_action;
        // The kind is derived from the type in the way Place_Actions reverses it: kind 1 gives
        // type 0, any other kind type 1.
        if (a->kind <= 0)
            a->kind = a->header.type != 0 ? 2 : 1;
        if (a->attribute <= 0)
            a->attribute = 1;
        // Of the code bits only the lowest four and bit 24 are written, and the reader rebuilds
        // the field from just these. The closing 2 is read and ignored.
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
            // The line holds no number of its own; the reader numbers folders by their order in
            // the list. A parent of 0 means the folder lies directly under the action.
            crt_fprintf(fp, " %d %d 0 0 %d %d 2 ", Folder_Kind(g), g->attribute,
                        g->parent ? g->parent->header.number : 0, position);
            Put_Name(fp, g->header.name);
        }
        // Counts only the actions that got a line, so it equals the index of the action line. For
        // a normal, an imperfection and another normal action the positions are 0 and 1. The load
        // case list below has to count in the same way.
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
            if (lf->header.number <= 0)
                lf->header.number = ++max_case;
            const int32_t type = lf->header.type;
            // The sub number carries information only for types 30 to 55; other types write a 1
            // that the reader ignores.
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
                // The stored number includes the offset while the line holds it without, so the
                // offset is added here and taken off again in Put_Imperfection.
                if (Imperfection_By_Number(lf) <= 0)
                    lf->header.number = ++max_imp + IMPERFEKTION_ID_OFFSET;
                Put_Imperfection(fp, lf);
            }
        }
    }
}

void Write_Notes(FILE* fp, Einwirkungsbaum* tree)
{
    // Each kind of object has a running index over the whole tree, not one per action. If only the
    // third folder has a text, its note line starts with kind 2 and index 2.
    int actions = 0, groups = 0, cases = 0, imperfections = 0;
    for (int i = 0, n = Count_Einwirkungen(tree); i < n; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a)
            continue;
        Put_Note(fp, 1, actions++, a->header.text);
        // Cases of the imperfection action are counted as kind 4, so they do not shift the indices
        // of ordinary load cases, and its folders get no notes.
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
    // flag16 stands for bit 0x10000 of the action's flags, code for the low four code bits and
    // codeFlag for bit 24. Fields that an older version lacks stay 0.
    int32_t number, id, kind, attribute, flag16, code, codeFlag;
    std::string name;
};
struct FolderLine {
    // The folder's number is its place in the list, counted from 1; parent refers to such a number
    // and position to an action line counted from 0.
    int32_t kind, attribute, parent, position;
    std::string name;
};
struct CaseLine {
    // sub matters only for kind 2, position is the index of the action line, and a folder of 0
    // means none.
    int32_t number, id, kind, sub, position, folder;
    std::string name;
};
struct ImperfectionLine {
    // u and v are the number and the id without the offset. For kind 2 the two point vectors hold
    // exactly n entries each, which Place_Imperfections relies on when it indexes them; for other
    // kinds they are empty.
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
// Holds the parsed section so that the tree is touched only after the whole text has been read. It
// owns the note texts until Apply_Notes hands them over, so it must not be copied: two copies
// would free the same texts.
struct Section {
    int version = 0;
    int32_t counts[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<ActionLine> actions;
    std::vector<FolderLine> folders;
    std::vector<CaseLine> cases;
    std::vector<ImperfectionLine> imperfections;
    std::vector<NoteLine> notes;
    ~Section()
    {
        for (NoteLine& n : notes)
            free(n.text);
    }
};

// Stops at the first value that is missing or not an integer, so callers must not use the array
// after false.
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
    // Cuts the name to 99 characters; for a shorter one the write lands behind its end and changes
    // nothing.
    buf[kNameMax] = '\0';
    Trim_String(buf, 2);
    *name = buf;
    return true;
}

bool Terminator(FILE* fp)
{
    int32_t v = 0;
    return Ints(fp, &v, 1) && v == -1;
}

// Reads strictly in the writer's order, with the counts deciding how many lines each list has and
// a terminator checked after each. A count that disagrees with its lines therefore fails here,
// before the tree is changed.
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
        // Each version step up to 6 adds one integer before a closing one that is not evaluated.
        // Version 3 has four used values plus the closing one, versions 6 and 7 have seven plus
        // one; reading too few would leave a number in front of the name.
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
        // The braces build a complete new line, with a copy of the name, before the assignment
        // replaces c, so the name just read survives.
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
        // Only kind 2 has point lines; a count given with another kind is kept but no lines are
        // read for it.
        if (m.kind == 2) {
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

    // Only version 7 has the two trailing lists: indexed names, which are read to get past them
    // and then dropped, and the notes.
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
            // The text can be null; Apply_Notes then leaves the object's text as it is.
            note.text = Read_Text_Block(fp);
            s->notes.push_back(note);
        }
    }
    return true;
}

// ---- Reading: the lines into the tree ----------------------------------------------------

void Mark_Stale(Einwirkungsbaum* tree)
{
    for (int i = 0, n = Count_Einwirkungen(tree); i < n; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a)
            continue;
        // The mark disappears when Set_Obj_ParamHeader writes the type from a section line, and
        // new objects never carry it. What still has it at the end was not named by the section
        // and is removed by Sweep.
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
    for (int i = 0, n = Count_Einwirkungen(tree); i < n; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a)
            continue;
        // The links are cleared before the folders are freed below, while the mark in the folder
        // can still be read.
        for (int k = 0, m = Count_Lastfaelle(a); k < m; ++k) {
            Lastfall* lf = Get_Lastfall(a, k);
            if (lf && lf->group && Is_Stale(lf->group->header))
                lf->group = nullptr;
        }
        // Runs backwards because each removal moves the later entries down. Empty slots are
        // removed as well.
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
        // The search starts at i, so actions already placed by earlier lines are neither moved nor
        // reused when a number occurs twice.
        const int found = Find_Action_From(tree, i, l.number);
        Einwirkung* a = nullptr;
        if (found >= 0) {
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
        // A reused action may have been the imperfection action before; without clearing its flag,
        // Place_Imperfections would pick it up and turn it into one again.
        a->flags &= ~static_cast<uint32_t>(EINWIRKUNG_IMPERFEKTION | 0x10000);
        if (l.flag16)
            a->flags |= 0x10000;
        // Assigned as a whole, so any other code bits of a reused action are lost.
        a->codeBits = static_cast<uint32_t>(l.code & 0xF) | (l.codeFlag ? 0x1000000u : 0u);
    }
}

// Creates all folders first and links the parents in a second loop, since a parent may stand later
// in the list than its child. Returns false as soon as a folder cannot be made or attached.
bool Place_Folders(Einwirkungsbaum* tree, const Section& s)
{
    for (size_t j = 0; j < s.folders.size(); ++j) {
        const FolderLine& f = s.folders[j];
        const int32_t type = f.kind == 2 ? 1000 : f.kind == 999 ? 0 : f.kind == 1 ? 30 : 1;
        // Numbered through the whole section rather than per action, because parent and folder
        // references are looked up by this number.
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
bool Place_Case(Einwirkung* action, int at, Lastfall* lf)
{
    // A case already in this action only changes places with the one at `at`; it must not be
    // inserted a second time.
    const int index = Find_Lastfall_Index(action, lf);
    if (index >= 0)
        return index == at || Swap_Lastfaelle(action, index, at);
    Einwirkung* former = lf->owner;
    const int former_index = Find_Lastfall_Index(former, lf);
    if (former_index >= 0)
        Remove_Lastfall(former, former_index);
    // If the insertion fails, the case goes back to its old position with its owner unchanged. A
    // newly made case has no former place and stays with the caller, which frees it.
    if (!Insert_Lastfall(action, at, lf)) {
        if (former_index >= 0)
            Insert_Lastfall(former, former_index, lf);
        return false;
    }
    lf->owner = action;
    return true;
}

void Place_Cases(Einwirkungsbaum* tree, const Section& s)
{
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
        // The insert position restarts at 0 whenever the action changes, so the lines of one
        // action must stand together, as the writer puts them.
        if (c.position != position) {
            position = c.position;
            action = Get_Einwirkung(tree, position);
            at = 0;
        }
        if (!action)
            continue;
        // Searched in the whole tree, so a case that moved to another action keeps its object and
        // the references to it.
        Lastfall* lf = Find_Lastfall_ByNr(tree, c.number);
        const bool made = lf == nullptr;
        if (lf) {
            lf->group = nullptr;
            Set_Obj_ParamHeader(type, c.id, c.number, c.name.c_str(), lf);
        } else {
            lf = Make_Lastfall(type, c.id, c.number, c.name.c_str(), 0, nullptr, nullptr, nullptr);
            if (!lf)
                continue;
        }
        // Only a case made here is freed on failure; an existing one still belongs to the tree.
        if (!Place_Case(action, at, lf)) {
            if (made)
                Free_Lastfall(lf);
            continue;
        }
        ++at;
        // Looked up in the case's own action, so the folders must have been placed before the
        // cases.
        if (c.folder > 0)
            lf->group = Find_Lastfallgruppe_ByNr(action, c.folder);
    }
}

bool Place_Imperfections(Einwirkungsbaum* tree, const Section& s)
{
    // With no lines nothing is touched: an old imperfection action keeps its mark and is swept
    // together with its cases.
    if (s.imperfections.empty())
        return true;
    Einwirkung* imp = nullptr;
    for (int i = 0, n = Count_Einwirkungen(tree); i < n && !imp; ++i)
        if (Is_Imperfection_Action(Get_Einwirkung(tree, i)))
            imp = Get_Einwirkung(tree, i);
    if (imp) {
        Set_Obj_ParamHeader(1, IMPERFEKTIONEN_ID, IMPERFEKTIONEN_ID, "Imperfektionen", imp);
        imp->kind = 0;
        imp->attribute = 0;
        imp->codeBits = 0;
    } else {
        // Appended behind the other actions, so the positions used by the section's lines do not
        // shift.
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
        const int32_t number = m.u + IMPERFEKTION_ID_OFFSET, id = m.v + IMPERFEKTION_ID_OFFSET;
        JUVParamVector vector;
        Init_JUVParamVector(&vector);
        // Other kinds leave the vector in its initial state, and the case is stored with parameter
        // kind 0 and no vector.
        if (m.kind == 2) {
            if (!Init_Imperfektion_Parameter_N(&vector, m.n))
                return false;
            vector.ints[1] = m.a1;
            vector.ints[2] = m.a2;
            vector.reals[0] = m.r1;
            vector.reals[1] = m.r2;
            for (int32_t p = 0; p < m.n; ++p) {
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
        // Released on both outcomes, ahead of the error exit below.
        Free_JUVParamVector(&vector);
        if (!stored) {
            if (made)
                Free_Lastfall(lf);
            return false;
        }
        if (!Place_Case(imp, at, lf)) {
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
    for (int i = 0, n = Count_Einwirkungen(tree); i < n; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        if (!a)
            continue;
        // Load cases go first, then folders, then actions, so that no action is freed while it
        // still holds swept records. References in the proof list are deleted before each object
        // is freed, as they would otherwise point to released memory.
        for (int k = Count_Lastfaelle(a) - 1; k >= 0; --k) {
            Lastfall* lf = Get_Lastfall(a, k);
            if (lf && !Is_Stale(lf->header))
                continue;
            Remove_Lastfall(a, k);
            if (lf) {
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
    if (kind == 1) {
        Einwirkung* a = Get_Einwirkung(tree, index);
        return a ? &a->header : nullptr;
    }
    int32_t seen = 0;
    for (int i = 0, n = Count_Einwirkungen(tree); i < n; ++i) {
        Einwirkung* a = Get_Einwirkung(tree, i);
        // Kind 4 looks only at imperfection actions and the other kinds only at normal ones,
        // matching the separate counters in Write_Notes.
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
            Set_JUVParamHeader_Text(note.text, h);
            // The header has taken over the text; clearing the pointer keeps the destructor of
            // Section from freeing it.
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

// Sets up the layout that Put_Imperfection writes: count, two values, the start positions 5 and 2,
// then the points. For n = 3 there are 8 integers and 5 reals, with the points at integers 5 to 7
// and reals 2 to 4. A negative n counts as 0; returns 0 for a null vector or a failed resize.
int Init_Imperfektion_Parameter_N(JUVParamVector* vector, int n)
{
    if (!vector)
        return 0;
    if (n < 0)
        n = 0;
    if (!Resize_JUVParamVector(vector, n + 5, n + 2, 0))
        return 0;
    // Has to come before the defaults are stored, or it would wipe them.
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
    // The 2 marks parameters in the point layout; Put_Imperfection writes points only for this
    // kind.
    return Set_Lastfall_Params(load_case, 2, vector);
}

// ---- Section ---------------------------------------------------------------------------------

int Write_Einwirkungsbaum_2003(FILE* fp)
{
    if (!fp)
        return 0;
    crt_fprintf(fp, "\n%s %d\n", kKeyword, kVersion);
    Write_Tree(fp, AktuellerEinwirkungsbaum);
    // Closes the imperfection list, which Write_Tree leaves open in both of its paths.
    Put_Terminator(fp);
    for (int i = 0; i < 10; ++i)
        crt_fprintf(fp, " %d \xAE\xAF\n", i);
    Put_Terminator(fp);
    Write_Notes(fp, AktuellerEinwirkungsbaum);
    Put_Terminator(fp);
    // Write errors are not checked on the way but collected by the stream, so one test at the end
    // covers them all.
    return std::ferror(fp) ? 0 : 1;
}

int Read_Einwirkungsbaum_2003(FILE* fp)
{
    if (!fp)
        return 0;
    Section section;
    // A section that cannot be parsed returns here with the tree unchanged. Failures further down
    // also return 0, but by then the tree has been altered.
    if (!Parse(fp, &section))
        return 0;
    if (!AktuellerEinwirkungsbaum && !(AktuellerEinwirkungsbaum = Create_Einwirkungsbaum()))
        return 0;
    Einwirkungsbaum* tree = AktuellerEinwirkungsbaum;
    NachweisModulParameter.einwirkTyp = section.counts[7];
    Mark_Stale(tree);
    Place_Actions(tree, section);
    // Must run before the new folders are placed: those are numbered from 1 again, and a lookup by
    // number could otherwise find an old folder.
    Drop_Old_Folders(tree);
    bool ok = Place_Folders(tree, section);
    if (ok) {
        Place_Cases(tree, section);
        ok = Place_Imperfections(tree, section);
    }
    // Runs after a failed step too, so no record keeps the mark in its type; records the section
    // had not reached by then are removed.
    Sweep(tree);
    // The notes count objects by position, so they can only be matched once the unnamed records
    // are gone.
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
