// The grade fields and free-definition dialogs; they edit the grade records
// and reset them through the standard grades the materials library registers.
#include <cstring>

#include "itools/grade_records.h"
#include "itools/tool_widget_state.h"
#include "itools/ui_dialogs.h"
#include "itools/ui_fields.h"
#include "itools/ui_grades.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

const int kAlways = 1;
// Chooses how a free grade appears in the sections: non-zero gives a link to the definition
// dialog, 0 puts the parameter fields straight into the page. It is shared by concrete and steel
// and stays set until changed, so set it before filling the page.
int g_define_link = 0;
// Carries a click on the link over to the next fill of the section, which clears it and opens the
// dialog.
int g_concrete_link = 0;
int g_steel_link = 0;

// Grade being edited while its dialog runs. The page fill callbacks receive just an area and a
// list number, so the record reaches them through this pointer; null makes them add nothing.
BetonSorte* g_concrete = nullptr;
BetonstahlSorte* g_steel = nullptr;

// Draws in black with the font flag added, then restores font and colour so that the fields added
// next keep the caller's settings.
int Label(int x, int y, const char* text)
{
    const unsigned int font = Get_Current_View_Font();
    const int colour = Get_Current_View_Color();
    Set_Current_View_Font(font | 0x20000);
    Set_Current_View_Color(BLACK_CI);
    int w = Add_Text(x, y, text, &kAlways);
    Set_Current_View_Font(font);
    Set_Current_View_Color(colour);
    return w;
}

// Number field at x + 75 on the line y with its unit 3 pixels behind it.
int Field_With_Unit(int x, int y, double* value, double factor, int c, int d, const char* unit,
                    const int* enable)
{
    int w = Add_Number_Field(x + 75, y, value, factor, c, d, enable);
    // A null unit adds no text, but the 3 pixel gap still counts: a field 70 wide gives 75 + 70 +
    // 3 = 148.
    int u = unit ? Add_Text(x + 75 + w + 3, y, unit, &kAlways) : 0;
    return 75 + w + 3 + u;
}

int Blue(void) { return Nearest_Color_Index(0, 0, 255); }

// Returns the fixed line height of 23, not the text width, because callers add the result to their
// used height.
int Link(int x, int y, const char* text, int* clicked)
{
    const int colour = Get_Current_View_Color();
    Set_Current_View_Color(Blue());
    Add_Clickable_Text(x, y, text, clicked, 1, &kAlways);
    (void)colour;
    Set_Current_View_Color(BLACK_CI);
    return 23;
}

void Fill_Concrete(int area, int list)
{
    (void)list;
    Fill_Concrete_Parameter_Page(area);
}

void Fill_Steel(int area, int list)
{
    (void)list;
    Fill_Steel_Parameter_Page(area);
}

}  // namespace

// Null entries are allowed: each use tests its pointer first and otherwise leaves the grade values
// as they are.
GradeSortenDienste GradeSorten = {nullptr, nullptr, nullptr};

void Set_Grade_Define_Link(int flag) { g_define_link = flag; }

// Corrects the caller's index in place before showing the list, so code reading the index
// afterwards gets the entry on display.
int Add_Grade_List_Field(int x, int y, GradeList* list, int* index, const int* enable)
{
    if (!list || !index) return 0;
    // An index past the end moves to the last entry, then upwards past separators: with separators
    // at 4 and 5, index 5 becomes 3. The walk stops at 0. An empty list leaves -1, and the list
    // field then adds nothing.
    if (*index >= list->count) *index = list->count - 1;
    while (*index > 0 && (list->flags[*index] & GRADE_SEPARATOR)) (*index)--;
    return Add_List_Field(x, y, list->texts, list->colours, list->entry_length, list->count, index,
                          enable);
}

int Add_Concrete_Grade_Field(int, int x, int y, int, GradeList* list, int* index)
{
    Label(x, y, "Betongüte");
    Add_Grade_List_Field(x + 75, y, list, index, &kAlways);
    return 0;
}

int Add_Steel_Grade_Field(int, int x, int y, int, GradeList* list, int* index)
{
    Label(x, y, "Stahlgüte");
    Add_Grade_List_Field(x + 75, y, list, index, &kAlways);
    return 0;
}

int Add_Concrete_Grade_Section(int area, int x, int y, BetonSorte* grade, GradeList* list,
                               int* index)
{
    Label(x, y, "Betongüte");
    return Add_Concrete_Grade_Body(area, x + 75, y, grade, list, index);
}

// The x given is the field column; labels go 75 to its left. Returns the height used below the
// list line, 0 when nothing follows it.
int Add_Concrete_Grade_Body(int area, int x, int y, BetonSorte* grade, GradeList* list,
                            int* index)
{
    if (!grade || !list || !index) return 0;
    if (g_concrete_link) {
        // Cleared before the dialog runs, so one click opens it once even if this section is
        // filled again meanwhile.
        g_concrete_link = 0;
        Edit_Free_Concrete(grade);
    }
    // Must come before the entry is read, since it may change the index.
    Add_Grade_List_Field(x, y, list, index, &kAlways);
    int value = -1, flags = 0;
    Get_Grade_Entry(list, *index, &value, &flags);
    int result = 0;
    // The free grade is tested first because its parameter sheet already has a density row; the
    // lightweight branch would add a second one.
    if (value == 20) {
        if (g_define_link)
            result = Link(x - 75, y + 23, "-> Betonparameter definieren", &g_concrete_link);
        else
            result = Add_Concrete_Parameter_Fields(area, x - 75, y - 34, grade);
    } else if (flags & GRADE_LIGHTWEIGHT) {
        Add_Text(x - 75, y + 23, "Rohdichte", &kAlways);
        int w = Add_Density_Field(x, y + 23, &grade->density, &kAlways);
        Add_Text(x + w + 3, y + 23, "kg/m·", &kAlways);
        result = 23;
    }
    // Goes below whatever was added above: after a density row, result is 23, so this line lies at
    // y + 46 and 46 is returned.
    if (list->alpha_line) {
        const int yy = y + result + 23;
        Add_Symbol_Text(x - 75, yy, "\xBA", "c", &kAlways);
        Add_Number_Field(x, yy, &grade->alpha, 1.0, 8, 3, &kAlways);
        result += 23;
    }
    return result;
}

int Add_Steel_Grade_Section(int area, int x, int y, BetonstahlSorte* grade, GradeList* list,
                            int* index)
{
    if (!grade || !list || !index) return 0;
    if (g_steel_link) {
        g_steel_link = 0;
        Edit_Free_Steel(grade);
    }
    Label(x, y, "Stahlgüte");
    Add_Grade_List_Field(x + 75, y, list, index, &kAlways);
    int value = -1;
    Get_Grade_Entry(list, *index, &value, nullptr);
    if (value != 5) return 0;
    if (g_define_link) return Link(x, y + 23, "-> Stahlparameter definieren", &g_steel_link);
    return Add_Steel_Parameter_Fields(area, x, y, grade);
}

// Offsets are relative to a sheet origin above the first row. The grade section passes y - 34, so
// the density row at + 57 lands at y + 23, one line below the list.
int Add_Concrete_Parameter_Fields(int area, int x, int y, BetonSorte* g)
{
    if (!g) return 0;
    Add_View_Bitmap(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192,
                    Nearest_Color_Index(239, 253, 238));
    Add_Text(x, y + 57, "Rohdichte", &kAlways);
    int w = Add_Density_Field(x + 75, y + 57, &g->density, &kAlways);
    Add_Text(x + 75 + w + 3, y + 57, "kg/m·", &kAlways);
    Add_Symbol_Text(x, y + 80, "\xBA", "c", &kAlways);
    Field_With_Unit(x, y + 80, &g->alpha, 1.0, 8, 3, nullptr, &kAlways);
    Add_Symbol_Text(x, y + 103, "f", "ck", &kAlways);
    Field_With_Unit(x, y + 103, &g->f_ck, 0.001, 8, 2, "MN/m²", &kAlways);
    Add_Symbol_Text(x, y + 126, "\xBE", "c2", &kAlways);
    // The strain is stored negative and scaled by -1000, so -0.002 shows as 2.000. These two
    // overlapping dashes supply the sign, and the value typed stays positive.
    Add_Text(x + 65, y + 126, "-", &kAlways);
    Add_Text(x + 68, y + 126, "-", &kAlways);
    Field_With_Unit(x, y + 126, &g->eps_c2, -1000.0, 8, 3, "\x89", &kAlways);
    Add_Symbol_Text(x, y + 149, "\xBE", "c2u", &kAlways);
    Add_Text(x + 65, y + 149, "-", &kAlways);
    Add_Text(x + 68, y + 149, "-", &kAlways);
    Field_With_Unit(x, y + 149, &g->eps_c2u, -1000.0, 8, 3, "\x89", &kAlways);
    Add_Symbol_Text(x, y + 172, "n", "c", &kAlways);
    Field_With_Unit(x, y + 172, &g->n, 1.0, 8, 2, nullptr, &kAlways);
    Add_Symbol_Text(x, y + 207, "E", "cm", &kAlways);
    // Static so that its address outlives this call, as with kAlways. The value -1 locks the field
    // without greying it.
    static int locked = -1;
    const int* e_enable = g->e_automatic ? &locked : &kAlways;
    // f_ck is shown in MN/m² while its field is registered; E_cm likewise.
    int used = Field_With_Unit(x, y + 207, &g->E_cm, 0.001, 8, 1, "MN/m²", e_enable);
    // Runs after both fields are added, when both doubles hold shown units. A stored f_ck of 25000
    // reads 25 here, so times 1000 restores it for the call, and the result is scaled by 0.001 to
    // match the E_cm field. Moved ahead of the fields, both conversions would be wrong.
    if (g->e_automatic && GradeSorten.e_modul)
        g->E_cm = GradeSorten.e_modul(g->f_ck * 1000.0) * 0.001;
    Add_Check_Box(x + used + 15, y + 207, "E-Modul automatisch ermitteln", &g->e_automatic,
                  &kAlways);
    return 183;
}

int Add_Steel_Parameter_Fields(int area, int x, int y, BetonstahlSorte* g)
{
    if (!g) return 0;
    Add_View_Bitmap(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141,
                    Nearest_Color_Index(239, 253, 238));
    Add_Symbol_Text(x, y + 23, "f", "yk", &kAlways);
    Field_With_Unit(x, y + 23, &g->f_yk, 0.001, 8, 2, "MN/m²", &kAlways);
    Add_Symbol_Text(x, y + 46, "f", "tk", &kAlways);
    Field_With_Unit(x, y + 46, &g->f_tk, 0.001, 8, 2, "MN/m²", &kAlways);
    Add_Symbol_Text(x, y + 69, "\xBE", "su", &kAlways);
    // Stored positive, unlike the concrete strains, so 0.025 shows as 25.000 and needs no dashes.
    Field_With_Unit(x, y + 69, &g->eps_su, 1000.0, 8, 3, "\x89", &kAlways);
    Add_Symbol_Text(x, y + 92, "E", "s", &kAlways);
    Field_With_Unit(x, y + 92, &g->E_s, 0.001, 8, 1, "MN/m²", &kAlways);
    return 107;
}

void Fill_Concrete_Parameter_Page(int area)
{
    if (!g_concrete) return;
    Set_Current_View_Area(area);
    Add_Concrete_Parameter_Fields(area, 20, 0, g_concrete);
}

void Fill_Steel_Parameter_Page(int area)
{
    if (!g_steel) return;
    Set_Current_View_Area(area);
    // From this origin the picture ends at (456, 156), within the 470 by 170 set for the dialog;
    // keep them in step.
    Add_Steel_Parameter_Fields(area, 20, 15, g_steel);
}

// The fields write straight into the caller's record while the dialog runs, so cancelling depends
// on the copy in work. Returns 1 when accepted, 0 when cancelled or grade is null.
int Edit_Free_Concrete(BetonSorte* grade)
{
    static bool init = false;
    static RegisterDialog dialog;
    static RegisterPage page;
    static BetonSorte work;
    if (!grade) return 0;
    // The dialog and page are static and set up on the first call; later calls reuse them.
    if (!init) {
        init = true;
        Init_Register_Dialog(&dialog);
        Init_Register_Pages(1, &page);
        std::strcpy(dialog.title, "Freie Definition des Betons");
        dialog.height = 220;
        dialog.width = 440;
        std::strcpy(page.caption, "Betonparameter");
        page.fill = Fill_Concrete;
    }
    if (GradeSorten.beton) GradeSorten.beton(grade, 3, 0, 2200.0);
    // Copied after the service call, so cancelling returns to the values that call left.
    work = *grade;
    BetonSorte* previous = g_concrete;
    g_concrete = grade;
    int r = Run_Page_Dialog(&dialog, &page);
    g_concrete = previous;
    if (!r) *grade = work;
    return r ? 1 : 0;
}

int Edit_Free_Steel(BetonstahlSorte* grade)
{
    static bool init = false;
    static RegisterDialog dialog;
    static RegisterPage page;
    static BetonstahlSorte work;
    if (!grade) return 0;
    if (!init) {
        init = true;
        Init_Register_Dialog(&dialog);
        Init_Register_Pages(1, &page);
        std::strcpy(dialog.title, "Freie Definition des Stahls");
        dialog.height = 170;
        dialog.width = 470;
        std::strcpy(page.caption, "Stahlparameter");
        page.fill = Fill_Steel;
    }
    if (GradeSorten.betonstahl) GradeSorten.betonstahl(grade, 0);
    // Same order as for concrete: the copy holds the state after the service call, and a zero
    // dialog result brings it back.
    work = *grade;
    BetonstahlSorte* previous = g_steel;
    g_steel = grade;
    int r = Run_Page_Dialog(&dialog, &page);
    g_steel = previous;
    if (!r) *grade = work;
    return r ? 1 : 0;
}
