// The library's calculation-input writer and proof-information reader.
#include "dozuriro/extraction/appcalc_input.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_registry.h"
#include "dozuriro/model/nchwdata.h"
#include "dozuriro/model/nwgnzelk.h"

namespace {

// Default factors of the categories 1 to HOLZ_KATEGORIEN, stored at category - 1.
// Init_Holz_Parameter copies them into the two changeable tables below, so values from an earlier
// call do not linger there.
const double kKategorieStandard[HOLZ_KATEGORIEN] = {0.3, 0.6, 0.8, 0.6, 0.3, 0.0,
                                                     0.0, 0.0, 0.0, 1.0, 0.5};

// The tree pair of the application while the read-back trees are current.
Einwirkungsbaum* g_saved_tree = nullptr;
// The proof list that belongs to g_saved_tree. The two are saved and put back together, because
// list entries point at actions and load cases of their tree.
Nachweisliste* g_saved_list = nullptr;
// True from the swap in Write_Nachweis_Eingabe until Restore_Trees. While it is set, the two
// Aktuelle... globals hold the read-back pair and g_saved_tree and g_saved_list hold the
// application's pair.
bool g_swapped = false;

const char kSchreibFehler[] = "Fehler beim Schreiben der Nachweis-Eingabedatei !!!";
const char kLeseFehler[] = "Fehler beim Lesen der Nachweisinformationen !!!";

// The name as it stands between apostrophes: a blank for an empty name; an apostrophe or a line
// end inside the name would end the field early, so each becomes a blank.
std::string Quoted_Name(const JUVParamHeader& header)
{
    // A null name is treated like an empty one. The blank keeps the field between the apostrophes
    // from being empty.
    std::string name = header.name && header.name[0] ? header.name : " ";
    for (char& c : name)
        if (c == '\'' || c == '\n' || c == '\r')
            c = ' ';
    return name;
}


// The error state of a stream stays set until it is cleared, so one test after a run of prints
// also covers the earlier ones.
bool Stream_Ok(FILE* fp)
{
    return !std::ferror(fp);
}

// ---- Entries ------------------------------------------------------------------------------------

bool Passes(const NachweisEintragFilter* filter, int32_t kind, void* target)
{
    // The filter concerns load cases only: entries that stand for an action pass without being
    // asked, and without a filter everything passes.
    if (kind != NW_EINTRAG_LASTFALL || !filter)
        return true;
    // The callback accepts with zero or a positive result and rejects with a negative one. A
    // filter whose callback is null rejects each load case.
    return filter->pruefen && filter->pruefen(target, filter->benutzer) >= 0;
}

// The kind alone decides the cast, so it must match the object behind the pointer:
// NW_EINTRAG_EINWIRKUNG means an action, any other value is read as a load case.
int32_t Target_Id(int32_t kind, const void* target)
{
    if (kind == NW_EINTRAG_EINWIRKUNG)
        return static_cast<const Einwirkung*>(target)->header.id;
    return static_cast<const Lastfall*>(target)->header.id;
}

// The action an entry stands for; null for a load case without owner.
const Einwirkung* Entry_Action(int32_t kind, void* target)
{
    if (kind == NW_EINTRAG_EINWIRKUNG)
        return static_cast<const Einwirkung*>(target);
    return Get_Lastfall_Einwirkung(static_cast<const Lastfall*>(target));
}

// The kmod value that an action brings into a combination. Find_Holz_kmod, the duration split and
// the collective writer all compare through this function, so they agree on the class of an
// action. The action must not be null.
double Action_Kmod(const Einwirkung* action, const HolzParameter* r)
{
    // This case is tested before the class bits and overrides them. It needs flagA, which
    // Init_Holz_Parameter clears for the codes 121 to 125, so there the class bits decide alone.
    if (r->flagA && action->kind == 2 && action->attribute == 8 && (action->codeBits & (1u << 24)))
        return r->kmod6;
    // The low four bits are the index into kmod. An index of HOLZ_KLASSEN or more gives 0.0, which
    // can never raise a maximum and lies below the limit of any class with a positive kmod.
    const uint32_t cls = action->codeBits & 0xF;
    return cls < HOLZ_KLASSEN ? r->kmod[cls] : 0.0;
}

// Looks up the factor of a category and falls back to 1.0, which leaves kdef unreduced in the
// callers. With the default table, kind 2 and category 1 give table[0] = 0.3; kind 4 and category
// 11 give table[10] = 0.5; kind 4 and category 5 give 1.0, because kind 4 uses the table only from
// category 9 on.
double Category_Factor(const Einwirkung* action, const double* table)
{
    const int32_t cat = action->attribute;
    if (cat >= 1 && cat <= HOLZ_KATEGORIEN &&
        (action->kind == 2 || (action->kind == 4 && cat >= 9)))
        return table[cat - 1];
    return 1.0;
}

// Null counts as not permanent, so a load case without an owning action goes through the branch
// for variable actions in the writers below.
bool Is_Permanent(const Einwirkung* action)
{
    return action && action->kind == 1;
}

// The entries of an extremization that pass the filter; false when one is missing.
bool Collect(const Extremierung* e, const NachweisEintragFilter* filter,
             std::vector<const ExtremierungsEintrag*>* out)
{
    // Keeps the stored order, which becomes the order of the lines in the file. After a false
    // result the output may already hold some entries and must not be used.
    const int n = Count_Extremierung_Eintraege(e);
    for (int i = 0; i < n; ++i) {
        const ExtremierungsEintrag* entry = Get_Extremierung_Eintrag(e, i);
        if (!entry || !entry->target)
            return false;
        // A rejected entry is simply left out. The callers take their entry counts from the
        // collected vector, so the count in the header matches the lines that follow.
        if (Passes(filter, entry->kind, entry->target))
            out->push_back(entry);
    }
    return true;
}

bool Collect(const Lastkollektiv* c, const NachweisEintragFilter* filter,
             std::vector<const LastkollektivEintrag*>* out)
{
    // Same rules as the form for extremizations: a missing entry or target fails the whole
    // collective, a filtered one is only left out.
    const int n = Count_Lastkollektiv_Eintraege(c);
    for (int i = 0; i < n; ++i) {
        const LastkollektivEintrag* entry = Get_Lastkollektiv_Eintrag(c, i);
        if (!entry || !entry->target)
            return false;
        if (Passes(filter, entry->kind, entry->target))
            out->push_back(entry);
    }
    return true;
}

// Translates the type word into the flag number of the file. The low 16 bits are compared as one
// value, the higher ones are tested singly. A type of another entry kind than load cases with
// EXTREMIERUNG_LEITEND_ALLEIN and NW_ERDBEBEN gives 1 + 0x10 + 0x200 = 0x211, printed in decimal
// as 529.
int32_t Extremierung_Flags(int32_t type)
{
    int32_t o = (type & 0xFFFF) != NW_EINTRAG_LASTFALL ? 1 : 0;
    if (type & EXTREMIERUNG_LEITEND_ALLEIN)
        o |= 0x10;
    if (type & NW_AUSSERGEWOEHNLICH)
        o |= 0x100;
    if (type & NW_ERDBEBEN)
        o |= 0x200;
    return o;
}

// The same translation for a collective, which has no counterpart to the 0x10 of an extremization.
int32_t Kollektiv_Flags(int32_t type)
{
    int32_t o = (type & 0xFFFF) != NW_EINTRAG_LASTFALL ? 1 : 0;
    if (type & NW_AUSSERGEWOEHNLICH)
        o |= 0x100;
    if (type & NW_ERDBEBEN)
        o |= 0x200;
    return o;
}

// 1 or 2 for a preset situation, else 0.
int Vorgabe_Of(const Extremierung* e)
{
    // The first preset wins if both tests hold. The result serves as index into situationKmod,
    // faktor1 and faktor2, so it must stay within their four elements.
    return Is_Extremierung_Preset1(e)   ? HOLZ_VORGABE1
           : Is_Extremierung_Preset2(e) ? HOLZ_VORGABE2
                                        : 0;
}

int Vorgabe_Of(const Lastkollektiv* c)
{
    return Is_Lastkollektiv_Preset1(c)   ? HOLZ_VORGABE1
           : Is_Lastkollektiv_Preset2(c) ? HOLZ_VORGABE2
                                         : 0;
}

// For these two codes the situation is HOLZ_FEST whatever the combination itself says; callers ask
// this before they look at the preset.
bool Is_Fest_Code(int32_t code)
{
    return code == 124 || code == 224;
}

void Write_Line4(FILE* fp, int32_t id, double a, double b, double c, double d)
{
    crt_fprintf(fp, "  %d %.4lf %.4lf %.4lf %.4lf /\n", id, a, b, c, d);
}

// The factors go out in falling order, 4, 3, 2, 1. The special lines of the timber codes keep
// these four columns and change only the values in them.
void Write_Plain4(FILE* fp, const ExtremierungsEintrag* x)
{
    Write_Line4(fp, Target_Id(x->kind, x->target), x->factor4, x->factor3, x->factor2, x->factor1);
}

// ---- Extremizations -----------------------------------------------------------------------------

void Write_Plain_Extremierung(FILE* fp, const Extremierung* e, int32_t o,
                              const std::vector<const ExtremierungsEintrag*>& entries)
{
    // The string returned by Quoted_Name lives until the end of the full statement, so its c_str()
    // is valid during the print; it must not be kept in a pointer beyond that.
    crt_fprintf(fp, "%d %d %d %c%s%c /\n", e->header.id, o, static_cast<int>(entries.size()),
                '\'', Quoted_Name(e->header).c_str(), '\'');
    for (const ExtremierungsEintrag* x : entries)
        crt_fprintf(fp, "%d %.4lf %.4lf %.4lf %.4lf /\n", Target_Id(x->kind, x->target),
                    x->factor4, x->factor3, x->factor2, x->factor1);
}

// The start of an extremization that is split into parts. The 2 before the slash sets it apart
// from the plain form, and the next line gives the number of parts. t is the count of the unsplit
// entries, which Write_Timber_Tail writes after the parts.
void Write_Timber_Head(FILE* fp, const Extremierung* e, int32_t o, int t, int count)
{
    crt_fprintf(fp, "%d %d %d %c%s%c 2 /\n", e->header.id, o, t, '\'',
                Quoted_Name(e->header).c_str(), '\'');
    crt_fprintf(fp, "  %d / \n", count);
}

// Closes the parts and repeats the full entry list with its unchanged factors. It must get the
// same vector whose size went into the head, or count and lines disagree.
void Write_Timber_Tail(FILE* fp, const std::vector<const ExtremierungsEintrag*>& entries)
{
    crt_fprintf(fp, "/ #EOF\n");
    for (const ExtremierungsEintrag* x : entries)
        Write_Plain4(fp, x);
}

// Duration split; false when no class answers (the caller writes the plain form).
bool Write_Duration_Split(FILE* fp, int32_t code, const Extremierung* e, int32_t o,
                          const std::vector<const ExtremierungsEintrag*>& entries,
                          const NachweisEintragFilter* filter, const HolzParameter* r)
{
    struct Klasse {
        double kmod, f1, f2;
    };
    // Only classes that occur among the entries are kept. A preset or fixed situation answers for
    // k = 0 alone and so yields exactly one class.
    std::vector<Klasse> classes;
    for (int k = 0; k < r->klassen; ++k) {
        Klasse c = {0.0, 0.0, 0.0};
        if (Find_Holz_kmod(code, e, k, &c.kmod, &c.f1, &c.f2, filter, r) == 1)
            classes.push_back(c);
    }
    // Nothing has been written up to here, so the caller can still switch to the plain form
    // without leaving half a record in the file.
    if (classes.empty())
        return false;
    // In a preset or fixed situation kmod comes from the situation and not from the actions, so
    // the single part takes the entries without comparing their classes.
    const bool all = Is_Fest_Code(code) || Vorgabe_Of(e) != 0;
    Write_Timber_Head(fp, e, o, static_cast<int>(entries.size()), static_cast<int>(classes.size()));
    int j = 0;
    for (const Klasse& c : classes) {
        // Parts are numbered by the classes kept, not by k, so the numbers stay consecutive when a
        // class is skipped.
        ++j;
        std::vector<const ExtremierungsEintrag*> part;
        for (const ExtremierungsEintrag* x : entries) {
            const Einwirkung* action = Entry_Action(x->kind, x->target);
            // Parts are cumulative: a class takes its own actions and those with a smaller kmod.
            // With actions at 0.6 and 0.9, the part for 0.6 holds the first and the part for 0.9
            // holds both. The 0.001 absorbs rounding. An entry without an owning action enters no
            // part but still appears in the tail.
            if (action && (all || Action_Kmod(action, r) <= c.kmod + 0.001))
                part.push_back(x);
        }
        crt_fprintf(fp, "  %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", j, o,
                    static_cast<int>(part.size()), j, c.kmod);
        // The middle value is kmod, with the two factors around it. Write_Lastkollektiv_Eingabe
        // uses the same order for its factor line.
        crt_fprintf(fp, "  0 3 0 %.4lf %.4lf %.4lf \n", c.f1, c.kmod, c.f2);
        for (const ExtremierungsEintrag* x : part)
            Write_Plain4(fp, x);
    }
    Write_Timber_Tail(fp, entries);
    return true;
}

// number counts the parts actually written, part names the fixed kind. If part A of code 222 is
// off, part B gets number 1 and kind 2, and part C number 2 and kind 3.
void Write_Part_Head(FILE* fp, int number, int32_t o, int t, const char* name, int part)
{
    crt_fprintf(fp, "  %d %d %d '%s' 1 /\n", number, o, t, name);
    crt_fprintf(fp, "  1 0 0   %d \n", part);
}

// Writes two parts over the same entries. Both contain a line for each entry, so t holds for both
// heads.
void Write_Code122(FILE* fp, const Extremierung* e, int32_t o,
                   const std::vector<const ExtremierungsEintrag*>& entries, const HolzParameter* r)
{
    const int t = static_cast<int>(entries.size());
    const double kdef = r->kdef;
    Write_Timber_Head(fp, e, o, t, 2);
    crt_fprintf(fp, "  1 %d %d 'Teil A: wQ,inst < wA,req' 1 /\n", o, t);
    crt_fprintf(fp, "  1 0 0   1 \n");
    // Permanent actions get zero factors instead of being left out; dropping the line would make
    // the part shorter than the count t in its head.
    for (const ExtremierungsEintrag* x : entries) {
        if (Is_Permanent(Entry_Action(x->kind, x->target)))
            crt_fprintf(fp, "  %d 0.0 0.0 0.0 0.0 /\n", Target_Id(x->kind, x->target));
        else
            Write_Plain4(fp, x);
    }
    crt_fprintf(fp, "  2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n", o, t);
    crt_fprintf(fp, "  1 0 0   2 \n");
    for (const ExtremierungsEintrag* x : entries) {
        const Einwirkung* action = Entry_Action(x->kind, x->target);
        const int32_t id = Target_Id(x->kind, x->target);
        // For a permanent action only the creep share kdef remains in the first two columns, as
        // the part subtracts the instantaneous share of the permanent load.
        if (Is_Permanent(action)) {
            Write_Line4(fp, id, kdef, kdef, x->factor2, x->factor1);
        } else {
            // Uses the second category table, the one that Init_Holz_Parameter fills for the codes
            // 121 to 125. With kdef 0.6, category factor 0.3 and factor4 = 1.0 the first column
            // becomes 1.0 + 0.3 x 0.6 = 1.18.
            const double c = action ? Category_Factor(action, HolzKategorieFaktoren2) : 1.0;
            Write_Line4(fp, id, x->factor4 + c * kdef, x->factor3 + c * kdef, x->factor2,
                        x->factor1);
        }
    }
    Write_Timber_Tail(fp, entries);
}

// One part in which only the last two columns, factor2 and factor1, are scaled by 1 + kdef. With
// kdef 0.6 a factor of 1.0 becomes 1.6, while factor4 and factor3 stay as they are.
void Write_Code123(FILE* fp, const Extremierung* e, int32_t o,
                   const std::vector<const ExtremierungsEintrag*>& entries, const HolzParameter* r)
{
    const int t = static_cast<int>(entries.size());
    const double k = 1.0 + r->kdef;
    Write_Timber_Head(fp, e, o, t, 1);
    crt_fprintf(fp, "  1 %d %d 'kdef=%.2f' 1 /\n", o, t, r->kdef);
    crt_fprintf(fp, "  1 0 0   1 \n");
    for (const ExtremierungsEintrag* x : entries)
        Write_Line4(fp, Target_Id(x->kind, x->target), x->factor4, x->factor3, k * x->factor2,
                    k * x->factor1);
    Write_Timber_Tail(fp, entries);
}

// Part B of code 222 (and part C when the low half of flag B is 1).
void Write_Wfin_Line(FILE* fp, const ExtremierungsEintrag* x, const HolzParameter* r)
{
    const Einwirkung* action = Entry_Action(x->kind, x->target);
    const int32_t id = Target_Id(x->kind, x->target);
    const double kdef = r->kdef;
    // Permanent actions creep with the full kdef, so both leading columns are 1 + kdef, whatever
    // factor4 and factor3 hold.
    if (Is_Permanent(action)) {
        Write_Line4(fp, id, 1.0 + kdef, 1.0 + kdef, x->factor2, x->factor1);
    } else {
        // The first column starts from 1.0 and not from factor4, the second from factor3. With
        // kdef 0.6, category factor 0.3 and factor3 = 0.7 they become 1.18 and 0.88.
        const double c = action ? Category_Factor(action, HolzKategorieFaktoren1) : 1.0;
        Write_Line4(fp, id, 1.0 + c * kdef, x->factor3 + c * kdef, x->factor2, x->factor1);
    }
}

void Write_Code222(FILE* fp, const Extremierung* e, int32_t o, const NachweisDaten* nd,
                   const std::vector<const ExtremierungsEintrag*>& entries, const HolzParameter* r)
{
    // Parts B and C are the default. If the proof data has at least four integers, the first three
    // switch the parts A, B and C; with fewer they are ignored and the default holds.
    bool on[3] = {false, true, true};
    if (nd->nInts >= 4)
        for (int i = 0; i < 3; ++i)
            on[i] = nd->ints[i] != 0;
    // The head is written before the parts, so their number must be known here. It has to follow
    // the same switches as the three blocks below.
    const int count = (on[0] ? 1 : 0) + (on[1] ? 1 : 0) + (on[2] ? 1 : 0);
    const int t = static_cast<int>(entries.size());
    Write_Timber_Head(fp, e, o, t, count);
    int number = 0;
    if (on[0]) {
        Write_Part_Head(fp, ++number, o, t, "Teil A: winst", 1);
        for (const ExtremierungsEintrag* x : entries)
            Write_Plain4(fp, x);
    }
    if (on[1]) {
        Write_Part_Head(fp, ++number, o, t, "Teil B: wfin", 2);
        for (const ExtremierungsEintrag* x : entries)
            Write_Wfin_Line(fp, x, r);
    }
    if (on[2]) {
        Write_Part_Head(fp, ++number, o, t, "Teil C: wnet,fin", 3);
        const double k = 1.0 + r->kdef;
        for (const ExtremierungsEintrag* x : entries) {
            // Only the low half is compared, so a flag in the high half cannot disturb the choice.
            // With 1 the part repeats the lines of part B.
            if ((r->flagB & 0xFFFF) == 1) {
                Write_Wfin_Line(fp, x, r);
                continue;
            }
            const Einwirkung* action = Entry_Action(x->kind, x->target);
            // Otherwise the category factor itself fills the first two columns and 1 + kdef scales
            // the other two. With factor 0.3, kdef 0.6 and factor2 = factor1 = 1.0 the line reads
            // 0.3 0.3 1.6 1.6. Permanent actions and load cases without owner use 1.0.
            const double c = action && !Is_Permanent(action)
                                 ? Category_Factor(action, HolzKategorieFaktoren1)
                                 : 1.0;
            Write_Line4(fp, Target_Id(x->kind, x->target), c, c, k * x->factor2, k * x->factor1);
        }
    }
    Write_Timber_Tail(fp, entries);
}

// Picks the form of an extremization. Without a timber record, or for a code that the switch does
// not name, the plain form is written. Entries are collected first, so a missing one fails before
// any output.
bool Write_Extremierung(FILE* fp, int32_t code, const Extremierung* e, const NachweisDaten* nd,
                        const NachweisEintragFilter* filter, const HolzParameter* r)
{
    std::vector<const ExtremierungsEintrag*> entries;
    if (!Collect(e, filter, &entries))
        return false;
    const int32_t o = Extremierung_Flags(e->header.type);
    if (r) {
        switch (code) {
        case 121:
        case 124:
        case 221:
        case 224:
            // If no class matches, control leaves the switch and the plain form below is written,
            // so the extremization is still present and the count in the proof line stays right.
            if (Write_Duration_Split(fp, code, e, o, entries, filter, r))
                return true;
            break;
        case 122:
            Write_Code122(fp, e, o, entries, r);
            return true;
        case 123:
            Write_Code123(fp, e, o, entries, r);
            return true;
        case 222:
            Write_Code222(fp, e, o, nd, entries, r);
            return true;
        default:
            break;
        }
    }
    Write_Plain_Extremierung(fp, e, o, entries);
    return true;
}

// ---- Load sections ------------------------------------------------------------------------------

struct Gruppen {
    // The groups in the order in which their lines are written. Other lines refer to a group by
    // its position in this vector, so the order must not change once the LOADBOXES block has
    // begun.
    std::vector<const Lastfallgruppe*> all;

    // Position counted from 1. The result 0 means no group and also covers a null pointer, since
    // the vector holds no null entries.
    int Position(const Lastfallgruppe* group) const
    {
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == group)
                return static_cast<int>(i) + 1;
        return 0;
    }
};

void Write_Lastfall_Zeile(FILE* fp, const Lastfall* lf, const Gruppen& groups)
{
    // Types 30 to 55 are written as 1 to 26, for example 30 as 1 and 55 as 26; other types give 0.
    // A load case without owner gets 0 for both the action number and the flag after it.
    const int32_t type = lf->header.type;
    const Einwirkung* owner = Get_Lastfall_Einwirkung(lf);
    crt_fprintf(fp, "%d %d %d %d %c%s%c %d /\n", lf->header.id,
                type >= 30 && type <= 55 ? type - 29 : 0, owner ? owner->header.id : 0,
                owner && owner->header.type != 0 ? 1 : 0, '\'', Quoted_Name(lf->header).c_str(),
                '\'', groups.Position(lf->group));
}

// Ends the swap: frees the current pair, makes the saved pair current again and removes the
// exchange file. The callers make sure that a swap is active; otherwise the application's own
// trees would be freed here.
void Restore_Trees(const char* file_name)
{
    // The proof data is reached through the list, so it has to go before the list itself.
    Free_Nachweis_Daten_All(AktuelleNachweisliste);
    Free_Nachweisliste(AktuelleNachweisliste);
    Free_Einwirkungsbaum(AktuellerEinwirkungsbaum);
    AktuellerEinwirkungsbaum = g_saved_tree;
    AktuelleNachweisliste = g_saved_list;
    g_saved_tree = nullptr;
    g_saved_list = nullptr;
    g_swapped = false;
    if (file_name)
        std::remove(file_name);
}

// Limits the value to 0 to 2, as it becomes the column index into the kmod and kdef tables of the
// national parameters. For example -1 gives 0 and 5 gives 2.
int32_t Limited_Nutzungsklasse(const Nachweisliste* list)
{
    const int32_t n = Get_Nutzungsklasse(list);
    return n < 0 ? 0 : n > 2 ? 2 : n;
}

// userData has no type of its own. Only the code 100 in the list's operations marks it as a
// NachweislistenParameter, so the cast must stay behind this test.
const NachweislistenParameter* Parameters_Of(const Nachweisliste* list)
{
    if (!list || !list->ops || list->ops->code != 100 || !list->userData)
        return nullptr;
    return static_cast<const NachweislistenParameter*>(list->userData);
}

} // namespace

// Category factors used for code 222, both in extremizations and in the deflection form of
// collectives. The table is shared state: Init_Holz_Parameter rewrites it on each call with a
// record, so it reflects the latest proof code handled.
double HolzKategorieFaktoren1[HOLZ_KATEGORIEN] = {0.3, 0.6, 0.8, 0.6, 0.3, 0.0,
                                                   0.0, 0.0, 0.0, 1.0, 0.5};
// Category factors used for code 122. Init_Holz_Parameter sets them only for the codes 121 to 125;
// other codes leave the table as it was.
double HolzKategorieFaktoren2[HOLZ_KATEGORIEN] = {0.3, 0.6, 0.8, 0.6, 0.3, 0.0,
                                                   0.0, 0.0, 0.0, 1.0, 0.5};

// ---- Timber record ------------------------------------------------------------------------------

int32_t Get_Nutzungsklasse(const Nachweisliste* list)
{
    // The unlimited value, or 0 if the list carries no such parameters. Code that uses it as an
    // index goes through Limited_Nutzungsklasse.
    const NachweislistenParameter* p = Parameters_Of(list);
    return p ? p->holz[0] : 0;
}

// Fills the timber record in stages: general defaults, then a fixed set for the codes 121 to 125,
// or else defaults that the national parameters replace for 221, 222, 224 and 225. It also changes
// the global category tables. Returns 0 only for a null record.
int Init_Holz_Parameter(HolzParameter* r, Nachweisliste* list, int32_t code)
{
    if (!r)
        return 0;
    // Done before any code is examined, so national values from an earlier proof do not carry over
    // into this one.
    for (int i = 0; i < HOLZ_KATEGORIEN; ++i)
        HolzKategorieFaktoren1[i] = kKategorieStandard[i];
    const double kmod[HOLZ_KLASSEN] = {0.6, 0.7, 0.8, 0.9, 1.1};
    const double situation[4] = {1.1, 1.1, 1.1, 1.0};
    const double first[4] = {1.3, 1.0, 1.3, 0.0};
    const double second[4] = {1.3, 1.0, 1.3, 1.0};
    for (int i = 0; i < HOLZ_KLASSEN; ++i)
        r->kmod[i] = kmod[i];
    r->kmod6 = 1.0;
    // The four elements are indexed by situation: HOLZ_NORMAL, the two presets and HOLZ_FEST. The
    // national parameters below replace the factors but not situationKmod.
    for (int i = 0; i < 4; ++i) {
        r->situationKmod[i] = situation[i];
        r->faktor1[i] = first[i];
        r->faktor2[i] = second[i];
    }
    const NachweislistenParameter* params = Parameters_Of(list);
    const bool snow = params && params->schnee;

    if (code >= 121 && code <= 125) {
        for (int i = 0; i < HOLZ_KATEGORIEN; ++i)
            HolzKategorieFaktoren2[i] = kKategorieStandard[i];
        // Index 6 is category 7. The loop above has just restored the default, so the 0.2 does not
        // survive into a later call without the snow flag.
        if (snow)
            HolzKategorieFaktoren2[6] = 0.2;
        r->kdef = 0.6;
        // Five classes leave out the additional one with kmod6, in keeping with flagA = 0, which
        // keeps Action_Kmod from returning kmod6.
        r->klassen = 5;
        r->nutzungsklasse = 0;
        r->flagA = 0;
        r->flagB = 0;
        return 1;
    }

    // These values remain in force for other codes and also when no national parameters are found.
    r->kdef = 1.0;
    r->klassen = 6;
    r->nutzungsklasse = Limited_Nutzungsklasse(list);
    r->flagA = 1;
    r->flagB = 1;
    if (code != 221 && code != 222 && code != 224 && code != 225)
        return 1;

    // The two parameter sets are fetched independently; if one is absent, its values keep the
    // defaults while the other is still applied.
    if (const NadLastfaktoren* ec0 = Get_NAD_EC0()) {
        // Categories 1 to 6 are the building categories 0 to 5, category 7 the snow category
        // below 1000 m (above 1000 m with the snow flag), 8 to 11 the categories 8 to 11.
        for (int cat = 1; cat <= HOLZ_KATEGORIEN; ++cat) {
            int c = cat <= 6 ? cat - 1 : cat;
            if (cat == 7)
                c = snow ? 7 : 6;
            // Reads the element two places after the index found for c. For category 7 with the
            // snow flag c is 7, without it 6, and in both cases the result goes to index 6 of the
            // table.
            HolzKategorieFaktoren1[cat - 1] = ec0->slot[NAD_EC0_Hochbau_Psi(c) + 2];
        }
    }
    if (const NadEC5Parameter* ec5 = Get_NAD_EC5()) {
        const int n = r->nutzungsklasse;
        for (int i = 0; i < HOLZ_KLASSEN; ++i)
            r->kmod[i] = ec5->Kmod[i][n];
        // The mean of the last two classes: 0.9 and 1.1 would give 1.0, the same as the default.
        r->kmod6 = 0.5 * (ec5->Kmod[3][n] + ec5->Kmod[4][n]);
        r->faktor1[HOLZ_NORMAL] = ec5->GammaM_Vollholz;
        r->faktor2[HOLZ_NORMAL] = ec5->GammaM_BSH;
        // Counts through the presets by value, so HOLZ_VORGABE1 and HOLZ_VORGABE2 have to remain
        // neighbours in this order.
        for (int s = HOLZ_VORGABE1; s <= HOLZ_VORGABE2; ++s) {
            r->faktor1[s] = ec5->GammaM_Aussergewoehnlich;
            r->faktor2[s] = ec5->GammaM_Aussergewoehnlich;
        }
        r->faktor1[HOLZ_FEST] = ec5->GammaM_Brand;
        r->faktor2[HOLZ_FEST] = ec5->GammaM_Brand;
        r->kdef = ec5->Kdef[n];
        r->klassen = 6;
        r->flagA = 1;
        r->flagB = ec5->Wnetfin_Kombination;
    }
    return 1;
}

int Call_Holz_Parameter(const NachweisEingabeOptionen* options, HolzParameter* record,
                        Nachweisliste* list, int32_t code)
{
    // A fill callback in the options replaces Init_Holz_Parameter entirely. Such a callback then
    // also decides whether the global category tables are updated.
    const HolzParameterFct fill = options && options->fuellen ? options->fuellen
                                                              : Init_Holz_Parameter;
    const int result = fill(record, list, code);
    // The bit is added after the fill, because filling assigns flagB anew and would erase it. It
    // is added whatever the fill function returned.
    if (record && options && (options->flags & NW_EINGABE_HOLZ_DURCHBIEGUNG))
        record->flagB |= HOLZ_FLAG_B_DURCHBIEGUNG;
    return result;
}

// Answers whether class k occurs in the extremization: 1 with kmod and both factors, or -1. The
// duration split calls it for k = 0 up to klassen - 1 and makes a part from each answer of 1.
int Find_Holz_kmod(int32_t code, const Extremierung* e, int k, double* kmod, double* factor1,
                   double* factor2, const NachweisEintragFilter* filter, const HolzParameter* r)
{
    const int situation = Is_Fest_Code(code) ? HOLZ_FEST : Vorgabe_Of(e);
    if (situation != HOLZ_NORMAL) {
        // Such a situation has one kmod for the whole combination, so only k = 0 answers. For
        // another k the three outputs are left untouched.
        if (k != 0)
            return -1;
        *kmod = r->situationKmod[situation];
        *factor1 = r->faktor1[situation];
        *factor2 = r->faktor2[situation];
        return 1;
    }
    // The index HOLZ_KLASSEN stands for the additional class with kmod6, which the loop of the
    // caller reaches only if klassen is larger than HOLZ_KLASSEN.
    const double class_kmod = k == HOLZ_KLASSEN ? r->kmod6
                              : k >= 0 && k < HOLZ_KLASSEN ? r->kmod[k]
                                                           : 0.0;
    *kmod = class_kmod;
    *factor1 = 0.0;
    *factor2 = 0.0;
    // One matching entry is enough. Missing and filtered entries are skipped here, unlike in
    // Collect, which fails on a missing one.
    const int n = Count_Extremierung_Eintraege(e);
    for (int i = 0; i < n; ++i) {
        const ExtremierungsEintrag* x = Get_Extremierung_Eintrag(e, i);
        if (!x || !x->target || !Passes(filter, x->kind, x->target))
            continue;
        const Einwirkung* action = Entry_Action(x->kind, x->target);
        // The values are compared with a tolerance because kmod6 may be a computed mean. The same
        // 0.001 is used when the duration split assigns entries to a class.
        if (action && std::fabs(Action_Kmod(action, r) - class_kmod) <= 0.001) {
            *factor1 = r->faktor1[HOLZ_NORMAL];
            *factor2 = r->faktor2[HOLZ_NORMAL];
            return 1;
        }
    }
    return -1;
}

// ---- Sections -----------------------------------------------------------------------------------

int Write_Lastmodell_Eingabe(FILE* fp, const Einwirkungsbaum* tree,
                             const ZusatzLastfallQuelle* cases)
{
    // Writes the blocks EINWIRK, LOADBOXES and LOADCASES in this order. A missing object ends the
    // function with 0 and leaves what was already written in the stream.
    if (!fp || !tree)
        return 0;
    const int n = Count_Einwirkungen(tree);
    crt_fprintf(fp, "\n%s\n", "EINWIRK");
    crt_fprintf(fp, "%d /\n", n);
    // Gathered while the actions are written, because the two later blocks refer to groups by
    // position. The list is complete before the first group line, so a parent that comes later in
    // the list is found as well.
    Gruppen groups;
    for (int i = 0; i < n; ++i) {
        const Einwirkung* e = Get_Einwirkung(tree, i);
        if (!e)
            return 0;
        crt_fprintf(fp, "%d %d 0 %d %c%s%c /\n", e->header.id, e->header.type != 0 ? 1 : 0, i + 1,
                    '\'', Quoted_Name(e->header).c_str(), '\'');
        for (int g = 0; g < Count_Lastfallgruppen(e); ++g) {
            const Lastfallgruppe* group = Get_Lastfallgruppe(e, g);
            if (!group)
                return 0;
            groups.all.push_back(group);
        }
    }

    crt_fprintf(fp, "\n%s\n", "LOADBOXES");
    crt_fprintf(fp, "%d /\n", static_cast<int>(groups.all.size()));
    for (const Lastfallgruppe* group : groups.all) {
        // Type 30 is written as 1, type 1000 as 2 and any other as 0. A group without an owner
        // gets the action number 0, one without a listed parent the position 0.
        const int32_t type = group->header.type;
        crt_fprintf(fp, "%d %d %d %d %c%s%c /\n", type == 30 ? 1 : type == 1000 ? 2 : 0,
                    group->attribute, group->owner ? group->owner->header.id : 0,
                    groups.Position(group->parent), '\'', Quoted_Name(group->header).c_str(), '\'');
    }

    crt_fprintf(fp, "\n%s\n", "LOADCASES");
    if (cases) {
        // A caller's own source replaces the load cases of the tree. Its count is written first,
        // so the callback has to deliver a load case for each index below it; a null one fails the
        // section.
        crt_fprintf(fp, "%d /\n", cases->anzahl);
        for (int32_t i = 0; i < cases->anzahl; ++i) {
            const Lastfall* lf = cases->lastfall ? cases->lastfall(i) : nullptr;
            if (!lf)
                return 0;
            Write_Lastfall_Zeile(fp, lf, groups);
        }
    } else {
        // This count and the nested loops below must cover the same load cases, since the lines
        // themselves carry no end mark.
        crt_fprintf(fp, "%d /\n", Count_All_Lastfaelle(tree));
        for (int i = 0; i < n; ++i) {
            // Needs no null test: the first loop has already returned 0 if an action was missing.
            const Einwirkung* e = Get_Einwirkung(tree, i);
            for (int j = 0; j < Count_Lastfaelle(e); ++j) {
                const Lastfall* lf = Get_Lastfall(e, j);
                if (!lf)
                    return 0;
                Write_Lastfall_Zeile(fp, lf, groups);
            }
        }
    }
    return Stream_Ok(fp) ? 1 : 0;
}

// Writes one collective in one of three forms: plain, with a factor line (vector form), or with
// deflection factors for code 222. A null collective gives 0, so callers can pass the result of a
// getter directly.
int Write_Lastkollektiv_Eingabe(FILE* fp, int32_t code, const Lastkollektiv* c,
                                const NachweisEintragFilter* filter, const HolzParameter* r)
{
    if (!fp || !c)
        return 0;
    std::vector<const LastkollektivEintrag*> entries;
    if (!Collect(c, filter, &entries))
        return 0;
    const int32_t o = Kollektiv_Flags(c->header.type);
    const int t = static_cast<int>(entries.size());
    // The codes 125 and 225 have the factor line here although their extremizations are written in
    // the plain form. Code 222 is not in this list, so the two special forms exclude each other.
    const bool vector_form =
        r && (code == 121 || code == 125 || code == 221 || code == 225 || Is_Fest_Code(code));
    const bool deflection = r && code == 222 && (r->flagB & HOLZ_FLAG_B_DURCHBIEGUNG);

    // The 1 before the slash announces the extra line that both special forms write next; the
    // plain form has only the slash.
    crt_fprintf(fp, "%d %d %d %c%s%c %s\n", c->header.id, o, t, '\'',
                Quoted_Name(c->header).c_str(), '\'', vector_form || deflection ? "1 /" : "/");
    if (deflection) {
        crt_fprintf(fp, "  1 0 0   2 \n");
        crt_fprintf(fp, "/ #EOF\n");
        for (const LastkollektivEintrag* x : entries) {
            const Einwirkung* action = Entry_Action(x->kind, x->target);
            // A permanent action gets 1 + kdef. Any other gets factor2 plus its category factor
            // times kdef: with factor2 = 0.5, factor 0.3 and kdef 0.6 that is 0.68. factor1 stays
            // unchanged in the second column.
            double value = 0.0;
            if (Is_Permanent(action))
                value = 1.0 + r->kdef;
            else
                value = x->factor2 +
                        (action ? Category_Factor(action, HolzKategorieFaktoren1) : 1.0) * r->kdef;
            crt_fprintf(fp, "  %d %.4lf %.4lf /\n", Target_Id(x->kind, x->target), value,
                        x->factor1);
        }
        return Stream_Ok(fp) ? 1 : 0;
    }
    if (vector_form) {
        // A fixed code takes precedence over a preset of the collective, as in Find_Holz_kmod.
        const int situation = Is_Fest_Code(code) ? HOLZ_FEST : Vorgabe_Of(c);
        double kmod = 0.0;
        if (situation != HOLZ_NORMAL) {
            kmod = r->situationKmod[situation];
        } else {
            // The largest kmod among the entries governs: actions at 0.6 and 0.9 give 0.9. Entries
            // without an action do not take part, and without any entry the value stays 0.0.
            for (const LastkollektivEintrag* x : entries)
                if (const Einwirkung* action = Entry_Action(x->kind, x->target))
                    kmod = std::fmax(kmod, Action_Kmod(action, r));
        }
        crt_fprintf(fp, "0 3 0 %.4lf %.4lf %.4lf \n", r->faktor1[situation], kmod,
                    r->faktor2[situation]);
        crt_fprintf(fp, "/ #EOF\n");
    }
    // Shared by the plain and the vector form, which differ only in what precedes these lines.
    // factor2 comes before factor1, matching the falling order of the extremizations.
    for (const LastkollektivEintrag* x : entries)
        crt_fprintf(fp, "%d %.4lf %.4lf /\n", Target_Id(x->kind, x->target), x->factor2,
                    x->factor1);
    return Stream_Ok(fp) ? 1 : 0;
}

// Writes the active proofs, each with its head, its numbers, its extremizations, its own
// collectives and then its groups. The counts in the head are taken from the same getters as the
// loops, so an object that cannot be written has to fail the whole section.
int Write_Nachweise_Section(FILE* fp, Nachweisliste* list, const NachweisEintragFilter* filter,
                            const NachweisEingabeOptionen* options)
{
    if (!fp || !list)
        return 0;
    crt_fprintf(fp, "\n%s\n", "#NACHWEISE");
    const int n = Count_Nachweisliste(list);
    for (int i = 0; i < n; ++i) {
        const Nachweis* proof = Get_Nachweis(list, i);
        if (!proof)
            return 0;
        // An inactive proof is left out completely, without its data being examined. For an active
        // one missing data is an error.
        if (!Is_Nachweis_Active(proof))
            continue;
        const NachweisDaten* nd = static_cast<const NachweisDaten*>(Get_Nachweis_Daten(proof));
        if (!nd)
            return 0;
        const int32_t code = nd->code;
        HolzParameter record;
        const HolzParameter* r = nullptr;
        if (options && (options->flags & NW_EINGABE_HOLZ)) {
            // Called for each proof because the record depends on its code. The call may also
            // rewrite the global category tables, so the whole proof must be written before the
            // next call. Without NW_EINGABE_HOLZ r stays null and the plain forms are used.
            Call_Holz_Parameter(options, &record, list, code);
            r = &record;
        }
        crt_fprintf(fp, "%d %d %d %d %d %c%s%c %d /\n", proof->header.id, code,
                    Count_Extremierungen(proof), Count_Lastkollektive(proof), 0, '\'',
                    Quoted_Name(proof->header).c_str(), '\'', Count_LastkollektivGruppen(proof));
        // Both number lines are written even when they are empty, so that a proof without reals or
        // integers keeps the same number of lines.
        for (int k = 0; k < nd->nReals; ++k)
            crt_fprintf(fp, "%.4f ", nd->reals[k]);
        crt_fprintf(fp, " /\n");
        for (int k = 0; k < nd->nInts; ++k)
            crt_fprintf(fp, "%d ", nd->ints[k]);
        crt_fprintf(fp, " /\n");

        for (int k = 0; k < Count_Extremierungen(proof); ++k) {
            const Extremierung* e = Get_Extremierung(proof, k);
            // The stream is tested here because Write_Extremierung reports only missing entries,
            // not write errors.
            if (!e || !Write_Extremierung(fp, code, e, nd, filter, r) || !Stream_Ok(fp))
                return 0;
        }
        for (int k = 0; k < Count_Lastkollektive(proof); ++k)
            if (!Write_Lastkollektiv_Eingabe(fp, code, Get_Lastkollektiv(proof, k), filter, r))
                return 0;
        for (int k = 0; k < Count_LastkollektivGruppen(proof); ++k) {
            LastkollektivGruppe* group = Get_LastkollektivGruppe(proof, k);
            if (!group)
                return 0;
            const int m = Count_Gruppe_Lastkollektive(group);
            // A group has a head line and a separate count line, then its collectives in the same
            // form as the proof's own.
            crt_fprintf(fp, "%d %d %d %c%s%c /\n%d /\n", group->header.id, 1, 0, '\'',
                        Quoted_Name(group->header).c_str(), '\'', m);
            for (int j = 0; j < m; ++j)
                if (!Write_Lastkollektiv_Eingabe(fp, code, Get_Gruppe_Lastkollektiv(group, j),
                                                 filter, r))
                    return 0;
        }
    }
    // No proof count is written in front, as inactive proofs are skipped on the way; a 0 in the
    // place of a proof number marks the end instead.
    crt_fprintf(fp, "0 /\n");
    return Stream_Ok(fp) ? 1 : 0;
}

int Write_Nachweise_Section_Std(FILE* fp, Nachweisliste* list, const NachweisEintragFilter* filter)
{
    // Null options mean no timber record, so the proofs come out in the plain forms.
    return Write_Nachweise_Section(fp, list, filter, nullptr);
}

// ---- File-level operations ----------------------------------------------------------------------

int Restore_Nachweis_Eingabe(const char* file_name)
{
    // Without an active swap nothing is freed and the file is not removed, so a second call in a
    // row has no effect.
    if (!g_swapped)
        return 0;
    Restore_Trees(file_name);
    return 1;
}

int Write_Nachweis_Eingabe(const char* file_name, const NachweisEintragFilter* filter,
                           NachweisEingabeZusatzFct extra, const NachweisEingabeOptionen* options)
{
    // A swap left over from an earlier call is undone first. Otherwise the read-back pair would be
    // saved as the application's pair and the real one would be lost.
    if (g_swapped)
        Restore_Trees(file_name);
    g_saved_tree = AktuellerEinwirkungsbaum;
    g_saved_list = AktuelleNachweisliste;
    // The current pair starts empty for the data to be read back. From here on the sections must
    // be written from the saved pointers, not from the globals.
    AktuellerEinwirkungsbaum = nullptr;
    AktuelleNachweisliste = nullptr;
    g_swapped = true;
    // With a null name the function only swaps the trees; it counts as success and the swap stays
    // active.
    if (!file_name)
        return 1;

    FILE* fp = std::fopen(file_name, "w");
    // The conditions are evaluated from left to right and stop at the first failure, so nothing is
    // written without a stream, and the extra callback runs last, after both sections.
    bool ok = fp && Write_Lastmodell_Eingabe(fp, g_saved_tree, nullptr) &&
              Write_Nachweise_Section(fp, g_saved_list, filter, options) && (!extra || extra(fp));
    // Closing flushes the buffer, so a write error may show only here; success is therefore
    // decided after the close.
    if (fp && std::fclose(fp) != 0)
        ok = false;
    // On success the swap remains. The caller ends it with Restore_Nachweis_Eingabe, which also
    // removes the file.
    if (ok)
        return 1;
    // The trees are back before the message, which does not return.
    Restore_Trees(file_name);
    Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "%s", kSchreibFehler);
    return 0;
}

int Write_Nachweis_Eingabe_Std(const char* file_name, const NachweisEintragFilter* filter,
                               NachweisEingabeZusatzFct extra)
{
    return Write_Nachweis_Eingabe(file_name, filter, extra, nullptr);
}

int Read_Nachweis_Informationen(const char* file_name, NachweisLaufFct lookup, int32_t kind)
{
    // A null name takes the same path as a file that cannot be opened: the error message and 0.
    FILE* fp = file_name ? std::fopen(file_name, "r") : nullptr;
    // Reads against whichever pair is current, so after Write_Nachweis_Eingabe the result goes
    // into the read-back list and not into the application's. The address of kind and the 1 form a
    // list with a single kind.
    if (fp && Read_Nachweise_Section(fp, AktuellerEinwirkungsbaum, &AktuelleNachweisliste, lookup,
                                     nullptr, &kind, 1, NW_LESEN_ALLE_OBJEKTE)) {
        std::fclose(fp);
        return 1;
    }
    // Closed before the message, since an error message does not return and the stream would stay
    // open.
    if (fp)
        std::fclose(fp);
    Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "%s", kLeseFehler);
    return 0;
}
