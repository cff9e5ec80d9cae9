// Concrete and reinforcing-steel grade lists of the grade pickers: old, normal and lightweight
// grades, separators and the free entry, and the lookup of entries.
#include "itools/ui_grades.h"

#include <cstring>

#include "juvlib/juv_heap.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Builds the entry lists behind the grade pickers as heap-allocated GradeList records whose texts,
// colours, flags and values run in parallel, one index per entry in display order. The create
// functions get an empty list from New_List and append with Add_Entry, which does not check the
// capacity, so the capacity they ask for has to cover the longest list they can build. The caller
// owns the result and gives it back to Free_Grade_List. Find_Grade_Entry goes from a grade value
// to an index, Get_Grade_Entry from an index back to value and flags.
const char* const kOld[] = {"B15", "B25", "B35", "B45", "B55"};
const char* const kNormal[] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
                               "C35/45", "C40/50", "C45/55", "C50/60", "C55/67",
                               "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
const char* const kLight[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                              "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};

GradeList* New_List(int kind, int capacity, int entry_length)
{
    // The zeroed record gives count 0, where Add_Entry starts, and null array pointers, which
    // Free_Grade_List skips if an allocation below fails.
    GradeList* l = static_cast<GradeList*>(JUV_CALLOC(1, sizeof(GradeList)));
    if (!l) return nullptr;
    l->kind = kind;
    l->entry_length = entry_length;
    l->texts = static_cast<char*>(JUV_CALLOC(capacity > 0 ? capacity : 1, entry_length));
    l->colours = static_cast<int*>(JUV_CALLOC(capacity > 0 ? capacity : 1, sizeof(int)));
    l->flags = static_cast<int*>(JUV_CALLOC(capacity > 0 ? capacity : 1, sizeof(int)));
    l->values = static_cast<int*>(JUV_CALLOC(capacity > 0 ? capacity : 1, sizeof(int)));
    if (!l->texts || !l->colours || !l->flags || !l->values) {
        Free_Grade_List(l);
        return nullptr;
    }
    return l;
}

void Add_Entry(GradeList* l, const char* text, int value, int colour, int flags)
{
    char* dst = l->texts + l->count * l->entry_length;
    // strncpy adds no terminator when the text fills the space, so the last byte is set by hand.
    // "C100/115" uses all 8 characters of a 9-byte concrete entry.
    std::strncpy(dst, text, l->entry_length - 1);
    dst[l->entry_length - 1] = '\0';
    l->values[l->count] = value;
    l->colours[l->count] = colour;
    l->flags[l->count] = flags;
    l->count++;
}

int Green(void) { return Nearest_Color_Index(0, 164, 0); }
int Orange(void) { return Nearest_Color_Index(234, 164, 0); }
int Blue(void) { return Nearest_Color_Index(0, 0, 255); }

}  // namespace

GradeList* Create_Concrete_Grade_List(int full, int options)
{
    // 35 is the full list with all options: 5 old, 15 normal, 11 lightweight and 1 free entry plus
    // 3 separators. A new grade or separator needs a higher number here.
    GradeList* l = New_List(full, full ? 35 : 5, GRADE_CONCRETE_TEXT);
    if (!l) return nullptr;
    l->alpha_line = (options & GRADE_WITH_ALPHA) ? 1 : 0;
    if (options & GRADE_WITH_OLD) {
        for (int i = 0; i < 5; i++) Add_Entry(l, kOld[i], i, Green(), GRADE_OLD_CONCRETE);
        if (full) Add_Entry(l, "-------", -1, Orange(), GRADE_SEPARATOR);
    }
    if (!full) return l;
    // Values continue after the old grades 0 to 4 even when those are left out: C12/15 is 5,
    // C100/115 is 19.
    for (int i = 0; i < 15; i++) Add_Entry(l, kNormal[i], 5 + i, BLACK_CI, 0);
    if (options & GRADE_WITH_LIGHTWEIGHT) {
        Add_Entry(l, "-------", -1, Orange(), GRADE_SEPARATOR);
        const int brown = Nearest_Color_Index(155, 126, 66);
        // Lightweight grades reuse the values from 5 on, so LC12/13 and C12/15 are both 5 and only
        // the flag tells them apart. A search for 5 needs the GRADE_LIGHTWEIGHT mask to reach
        // LC12/13; with mask 0 it stops at C12/15.
        for (int i = 0; i < 11; i++) Add_Entry(l, kLight[i], 5 + i, brown, GRADE_LIGHTWEIGHT);
    }
    if (options & GRADE_WITH_FREE) {
        Add_Entry(l, "-------", -1, Orange(), GRADE_SEPARATOR);
        Add_Entry(l, "frei", 20, Blue(), GRADE_FREE_CONCRETE);
    }
    return l;
}

GradeList* Create_Steel_Grade_List(int kind)
{
    GradeList* l = New_List(kind, 8, GRADE_STEEL_TEXT);
    if (!l) return nullptr;
    Add_Entry(l, "BSt 220/340", 0, Green(), GRADE_OLD_STEEL);
    Add_Entry(l, "BSt 420 S", 1, Green(), GRADE_OLD_STEEL);
    Add_Entry(l, "BSt 500 S", 2, Green(), GRADE_OLD_STEEL);
    if (kind == 0) return l;
    Add_Entry(l, "-------", -1, Orange(), GRADE_SEPARATOR);
    // Both kinds share the values 3 and 4; only the wording differs.
    Add_Entry(l, kind == 2 ? "B500A" : "BSt 500 (A)", 3, BLACK_CI, 0);
    Add_Entry(l, kind == 2 ? "B500B" : "BSt 500 (B)", 4, BLACK_CI, 0);
    Add_Entry(l, "-------", -1, Orange(), GRADE_SEPARATOR);
    Add_Entry(l, "frei", 5, Blue(), GRADE_FREE_STEEL);
    return l;
}

void Free_Grade_List(GradeList* list)
{
    if (!list) return;
    if (list->texts) JUV_FREE(list->texts);
    if (list->colours) JUV_FREE(list->colours);
    if (list->flags) JUV_FREE(list->flags);
    if (list->values) JUV_FREE(list->values);
    JUV_FREE(list);
}

int Find_Grade_Entry(const GradeList* list, int value, int mask)
{
    if (!list) return 0;
    for (int i = 0; i < list->count; i++)
        if (list->values[i] == value && (mask == 0 || (list->flags[i] & mask))) return i;
    return 0;
}

void Get_Grade_Entry(const GradeList* list, int index, int* value, int* flags)
{
    // The outputs are preset so that each early return below leaves -1 and 0.
    if (value) *value = -1;
    if (flags) *flags = 0;
    if (!list || index < 0 || index >= list->count) return;
    while (index > 0 && (list->flags[index] & GRADE_SEPARATOR)) index--;
    // Still a separator here means that the walk back reached index 0 without finding a grade.
    if (list->flags[index] & GRADE_SEPARATOR) return;
    if (value) *value = list->values[index];
    if (flags) *flags = list->flags[index];
}

const char* Grade_Entry_Text(const GradeList* list, int i)
{
    if (!list || i < 0 || i >= list->count) return nullptr;
    // The pointer leads into the list's own text block and ends with Free_Grade_List.
    return list->texts + i * list->entry_length;
}
