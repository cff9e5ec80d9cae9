// Input fields of the widget layer (text, number, integer and list fields, check boxes, radio
// options, picture buttons, framed labels) and the per-level registries of scaled, integer and
// limited fields.
#include "itools/ui_fields.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "itools/draw_helpers.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_message.h"
#include "itools/tool_strings.h"
#include "itools/tool_widget_state.h"
#include "itools/ui_world.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

// Adds input fields, toggles, labels and picture controls to the current view area and tracks the
// values that need conversion while they are edited. Most Add functions return the pixel width
// used, so callers can place items side by side, and many record their rectangle in LastFieldRect.
// Scaled numbers are edited in the caller's own variable, integers through a double kept in a
// registry. The registries are stacks divided by dialog level: Push_Field_Level opens a level,
// adding fields fills it, and Commit_Level_Fields or Pop_Field_Level converts the values back.
FieldRect LastFieldRect = {0, 0, 0, 0, 0};

namespace {

// View items receive the addresses of these two flags through a cast that drops const, so they
// must never be written through.
const int kEditable = 1;
const int kLocked = 0;
int (*Level_Accept)(int level) = nullptr;
int Field_Level = 0;

// A registry: entries of the innermost level are the last ones.
template <typename Entry>
struct Registry {
    Entry entries[FIELD_REGISTRY_MAX];
    int total;
    int per_level[FIELD_LEVEL_MAX + 1];

    // Searches the innermost level only, so a variable already registered by an outer dialog gets
    // an entry of its own here.
    Entry* Find(const void* value)
    {
        for (int i = total - per_level[Field_Level]; i < total; ++i)
            if (entries[i].value == value) return &entries[i];
        return nullptr;
    }
    // Searches from the outermost level inwards; if a variable is registered on several levels,
    // the outermost entry is returned.
    Entry* Find_Any(const void* value)
    {
        for (int i = 0; i < total; ++i)
            if (entries[i].value == value) return &entries[i];
        return nullptr;
    }
    // The returned slot may still hold data of a dropped entry, so the caller must fill in every
    // field. The capacity is shared by all levels; null means it is used up.
    Entry* Add(const char* what)
    {
        if (total >= FIELD_REGISTRY_MAX) {
            Output_Warning(-1, "Zu viele %s in den offenen Dialogen, das Feld wird nicht "
                               "vorgemerkt", what);
            return nullptr;
        }
        ++per_level[Field_Level];
        return &entries[total++];
    }
    Entry* Level_Begin() { return entries + total - per_level[Field_Level]; }
    Entry* Level_End() { return entries + total; }
    void Drop_Level()
    {
        // total has to shrink before the level's own count is cleared, since that count says by
        // how much.
        total -= per_level[Field_Level];
        per_level[Field_Level] = 0;
    }
};

Registry<FactorFieldEntry> Factors;
Registry<IntFieldEntry> Ints;
Registry<LimitFieldEntry> Limits;
double Spare_Int_Edit = 0.0;

// The cast cuts towards zero, so the half is added with the sign of x: 2.5 gives 3 and -2.5 gives
// -3.
int Round_Int(double x) { return static_cast<int>(x >= 0 ? x + 0.5 : x - 0.5); }
int Round_Away(double x) { return static_cast<int>(x >= 0 ? x + 0.5 : x - 0.5); }

// Undoes the display form of the innermost level: a value of 0.25 shown with factor 100 as 25 and
// edited to 30 becomes 0.3, and integers take their rounded edit value.
void Write_Back_Level(void)
{
    for (FactorFieldEntry* e = Factors.Level_Begin(); e != Factors.Level_End(); ++e)
        if (e->value && e->factor != 0) *e->value /= e->factor;
    for (IntFieldEntry* e = Ints.Level_Begin(); e != Ints.Level_End(); ++e)
        if (e->value) *e->value = Round_Int(e->edit);
    // Dropping the entries keeps a second write-back, such as a pop after a commit, from dividing
    // again. Limits stay registered, because their callback still looks them up until the level is
    // popped.
    Factors.Drop_Level();
    Ints.Drop_Level();
}

// A null pointer means editable. Below, 1 is editable, -1 is locked but shown in a readable
// colour, and other values are locked and grey.
int State_Of(const int* enable) { return enable ? *enable : 1; }

int Disabled_Colour(void) { return Nearest_Color_Index(198, 195, 198); }

int Colour_For(int state)
{
    return state == 1 || state == -1 ? ViewWidget.text_color : Disabled_Colour();
}

// The item gets a fixed flag instead of the caller's pointer, so a later change of the caller's
// state shows only once the field is added again.
int* Flag_For(int state) { return const_cast<int*>(state == 1 ? &kEditable : &kLocked); }

// The rectangle reaches from 13 above y to 5 below it. The state member is left to the caller.
void Set_Last_Field(int x, int y, int width)
{
    LastFieldRect.left = x;
    LastFieldRect.top = y - 13;
    LastFieldRect.right = x + width;
    LastFieldRect.bottom = y + 5;
}

bool No_Area(void) { return ViewWidget.current_area < 0; }

// Light backing box of a field shown but locked; the colour for its text.
int Locked_Backing(int x, int y, int width)
{
    int keep = ViewWidget.fill_color;
    ViewWidget.fill_color = Nearest_Color_Index(220, 220, 220);
    Add_World_Box(x, y + 5, x + width - 1, y - 13);
    ViewWidget.fill_color = keep;
    return Change_Color_Lightness(ViewWidget.text_color, 40);
}

// The view item works on the value pointer itself, so the variable must outlive the item.
int Number_Field(int x, int y, double* value, const char* format, int width, const int* enable)
{
    int state = State_Of(enable);
    int colour = Colour_For(state);
    if (state == -1) colour = Locked_Backing(x, y, width);
    Add_View_Float_Field(ViewWidget.current_area, x + 7, y, value, format,
                         static_cast<int>(ViewWidget.current_font & VIEW_FONT_STYLES), colour,
                         Flag_For(state));
    Set_Last_Field(x, y, width);
    LastFieldRect.state = state;
    return width;
}

// Width 8 with 1 decimal gives the format "%8.1f".
std::string Fixed_Format(int c, int d)
{
    char fmt[32];
    crt_snprintf(fmt, sizeof fmt, "%%%d.%df", c, d);
    return fmt;
}

// Drop-down entries of list fields, kept while an item refers to them.
std::vector<std::unique_ptr<std::vector<DropDownEntry>>> List_Entries;

bool Entries_In_Use(const DropDownEntry* e)
{
    for (int i = 0; i < VIEW_AREA_COUNT; ++i)
        for (ScrollViewItem* it = ScrollViewAreas[i].first; it; it = it->next)
            if (it->kind == VIEW_LIST_CHOICE && it->shared.entries == e) return true;
    return false;
}

// Runs when the next list field is added, so arrays of removed items stay allocated until then.
// Arrays still referenced in any view area are kept.
void Prune_List_Entries(void)
{
    std::vector<std::unique_ptr<std::vector<DropDownEntry>>> kept;
    for (auto& e : List_Entries)
        if (Entries_In_Use(e->data())) kept.push_back(std::move(e));
    List_Entries.swap(kept);
}

int Raw_Width(const char* text, unsigned int font)
{
    if (!text) return 0;
    Pop_RFont(static_cast<int>(font & ~static_cast<unsigned int>(VIEW_FONT_STYLES)));
    int w = Get_Markup_Text_Width(text);
    Push_RFont();
    return w;
}

// The label starts 20 pixels after x; without a label only the 13 pixels of the toggle count.
int Toggle_Width(const char* label, unsigned int font)
{
    if (!label || !*label) return 13;
    return Get_Styled_Text_Width(label, font) + 20;
}

void Limit_Notice(const char* name, const char* what, double limit, int d)
{
    // The name is text, not format.
    std::string fmt;
    // Percent signs are doubled, because the finished string is used as a format: "Anteil %"
    // becomes "Anteil %%". name must not be null here.
    for (const char* p = name; *p; ++p) {
        fmt += *p;
        if (*p == '%') fmt += '%';
    }
    char number[16];
    crt_snprintf(number, sizeof number, "%%.%df", d);
    fmt += std::string(" darf den Wert ") + number + " nicht " + what;
    Output_Notice(0, fmt.c_str(), limit);
}

// Adds a toggle without label and lays a 12 by 12 picture over its place. The picture is chosen at
// build time, so it follows a click only when the page is built again.
void Picture_Toggle(int area, double x, double y, int kind, int value, int* target,
                    const char* const pictures[4], int* enable)
{
    int xi = Round_Away(x), yi = Round_Away(y);
    int on = kind == VIEW_RADIO_BUTTON ? (target && *target == value) : (target && *target != 0);
    int enabled = enable ? *enable : 1;
    if (kind == VIEW_RADIO_BUTTON)
        Add_View_Radio_Button(area, xi + 20, yi, "", static_cast<int>(ViewWidget.current_font),
                              WHITE_CI, value, target, enable);
    else
        Add_View_Check_Box(area, xi + 20, yi, "", static_cast<int>(ViewWidget.current_font),
                           WHITE_CI, target, enable);
    // Picture order: 0 on, 1 off, 2 on and disabled, 3 off and disabled. The array and its entries
    // may be null, and then no picture is added.
    const char* pic = pictures ? pictures[on ? (enabled ? 0 : 2) : (enabled ? 1 : 3)] : nullptr;
    if (pic) Add_View_Bitmap(area, pic, xi, yi - 10, xi + 12, yi + 2, -1);
    LastFieldRect.left = xi;
    LastFieldRect.top = yi - 10;
    LastFieldRect.right = xi + 12;
    LastFieldRect.bottom = yi + 2;
    LastFieldRect.state = enabled;
}

}  // namespace

// ---- Levels ------------------------------------------------------------------------------------

int Push_Field_Level(void)
{
    if (Field_Level >= FIELD_LEVEL_MAX) {
        Output_Warning(-1, "Zu viele geschachtelte Dialoge (höchstens %d)", FIELD_LEVEL_MAX);
        return 0;
    }
    ++Field_Level;
    Factors.per_level[Field_Level] = 0;
    Ints.per_level[Field_Level] = 0;
    Limits.per_level[Field_Level] = 0;
    return 1;
}

void Pop_Field_Level(void)
{
    if (Field_Level <= 0) return;
    // Writing back and dropping both use Field_Level, so they have to come before the decrement.
    // Popping writes edited values back however the dialog ended.
    Write_Back_Level();
    Limits.Drop_Level();
    --Field_Level;
}

int Get_Field_Level(void) { return Field_Level; }

void Set_Level_Accept_Fct(int (*fct)(int level)) { Level_Accept = fct; }

// The write-back comes first, so that the accept function sees unscaled and rounded values. level
// is only handed on; the write-back concerns the innermost level. Without an accept function the
// result is 0.
int Commit_Level_Fields(int level)
{
    Write_Back_Level();
    return Level_Accept ? Level_Accept(level) : 0;
}

int Factor_Field_Count(void) { return Factors.total; }
int Int_Field_Count(void) { return Ints.total; }
int Limit_Field_Count(void) { return Limits.total; }

// ---- Text fields -----------------------------------------------------------------------------------

int Add_Text_Field(int x, int y, char* buffer, int n, const int* enable)
{
    (void)n;
    if (No_Area() || !buffer) return 0;
    int state = State_Of(enable);
    // The width follows the current text, and an empty buffer still gets 13 pixels.
    Add_View_Text_Field(ViewWidget.current_area, x + 7, y, buffer, 0, Colour_For(state),
                        Flag_For(state));
    int w = View_Text_Width(buffer, 0);
    w = w == 0 ? 13 : w + 16;
    Set_Last_Field(x, y, w);
    return w;
}

int Add_Padded_Text_Field(int x, int y, char* buffer, int size, int n, const int* enable)
{
    if (No_Area() || !buffer || size < 1) return 0;
    // Limits n to what both the caller's buffer and the work array can hold with a terminator:
    // size 10 and n 20 give 9.
    n = std::max(0, std::min(n, std::min(size - 1, static_cast<int>(TEXT_FIELD_PAD_MAX))));
    char work[TEXT_FIELD_PAD_MAX + 1];
    // Pads with blanks on the right or cuts to n characters, so "ab" with n 4 becomes "ab" and two
    // blanks. The work array is needed because the buffer is source and target at once, and the
    // caller's text really changes.
    crt_snprintf(work, sizeof work, "%-*.*s", n, n, buffer);
    std::memcpy(buffer, work, static_cast<size_t>(n) + 1);
    return Add_Text_Field(x, y, buffer, n, enable);
}

int Add_Text_Field_Width(int x, int y, char* buffer, int size, int length, int n,
                         const int* enable)
{
    if (No_Area() || !buffer) return 0;
    Add_Padded_Text_Field(x, y, buffer, size, std::max(n, length), enable);
    Set_View_Text_Field_Length(ViewWidget.current_area, n);
    int w = 8 * n + 19;
    // Replaces the rectangle set from the text's width by one for n visible characters; n 10 gives
    // 99 pixels.
    Set_Last_Field(x, y, w);
    return w;
}

// ---- Toggles ---------------------------------------------------------------------------------------

int Add_Radio_Option(int x, int y, const char* label, int value, int* shared, int* enable)
{
    if (No_Area()) return 0;
    if (!label) label = "";
    int state = State_Of(enable);
    unsigned int font = ViewWidget.current_font;
    // The chosen option is bold, and the width below is measured with the same font so that
    // following items keep their distance. Unlike the number fields, the item gets the caller's
    // own enable pointer.
    if (shared && *shared == value && state != 0) font |= VIEW_FONT_BOLD;
    Add_View_Radio_Button(ViewWidget.current_area, x + 20, y, label, static_cast<int>(font),
                          ViewWidget.text_color, value, shared, enable);
    int w = Toggle_Width(label, font);
    Set_Last_Field(x, y, w);
    LastFieldRect.state = state;
    return w;
}

int Add_Check_Box(int x, int y, const char* label, int* state, const int* enable)
{
    if (No_Area()) return 0;
    if (!label) label = "";
    int e = State_Of(enable);
    unsigned int font = ViewWidget.current_font;
    if (state && *state && e != 0) font |= VIEW_FONT_BOLD;
    Add_View_Check_Box(ViewWidget.current_area, x + 20, y, label, static_cast<int>(font),
                       Colour_For(e), state, Flag_For(e));
    // In state -1 the box is added with the locked flag, so the label is written once more as
    // ordinary text. Put_Text takes no font argument, hence the temporary change of the current
    // font.
    if (e == -1 && *label) {
        unsigned int keep = ViewWidget.current_font;
        ViewWidget.current_font = font;
        Put_Text(x + 20, y, label, nullptr);
        ViewWidget.current_font = keep;
    }
    int w = Toggle_Width(label, font);
    Set_Last_Field(x, y, w);
    LastFieldRect.state = e;
    return w;
}

// ---- Number fields -------------------------------------------------------------------------------------

int Add_Number_Field(int x, int y, double* value, double factor, int c, int d,
                     const int* enable)
{
    if (No_Area() || !value) return 0;
    // A variable is scaled once per level. When the page is built again, or shows the same
    // variable twice, the entry is found and the value stays in display units: 0.25 with factor
    // 100 becomes 25 and not 2500.
    if (factor != 1.0 && !Factors.Find(value)) {
        if (FactorFieldEntry* e = Factors.Add("Eingabefelder mit Einheitenfaktor")) {
            e->value = value;
            e->factor = factor;
            *value *= factor;
        }
    }
    // Each character counts 8 pixels plus 15 for the border, so 8 characters take 79.
    return Number_Field(x, y, value, Fixed_Format(c, d).c_str(), 8 * c + 15, enable);
}

int Add_Plain_Number_Field(int x, int y, double* value, int c, int d, const int* enable)
{
    return Add_Number_Field(x, y, value, 1.0, c, d, enable);
}

int Add_Colored_Number_Field(int x, int y, double* value, int c, int d, int colour,
                             const int* enable)
{
    // The override matters in states 1 and -1; fields in other states use the grey of disabled
    // text.
    int keep = ViewWidget.text_color;
    ViewWidget.text_color = colour;
    int w = Add_Number_Field(x, y, value, 1.0, c, d, enable);
    ViewWidget.text_color = keep;
    return w;
}

int Add_Symbol_Number_Field(int x, int y, const char* symbol, const char* index, double* value,
                            double factor, int c, int d, const char* unit, const int* enable)
{
    if (No_Area()) return 0;
    int w = 0;
    // w is the running offset: each part starts after the previous ones with 3 pixels between, and
    // the sum is returned.
    if (symbol && *symbol) w = Add_Symbol_Text(x, y, symbol, index, enable) + 3;
    w += Add_Number_Field(x + w, y, value, factor, c, d, enable);
    if (unit && *unit) {
        w += 3;
        w += Add_Text(x + w, y, unit, enable);
    }
    return w;
}

int Add_Labelled_Number_Field(int x, int y, const char* label, double* value, int c, int d,
                              const char* unit, const int* enable)
{
    if (No_Area()) return 0;
    int w = 0;
    if (label && *label) w = Add_Text(x, y, label, enable) + 3;
    w += Add_Number_Field(x + w, y, value, 1.0, c, d, enable);
    if (unit && *unit) {
        w += 3;
        w += Add_Text(x + w, y, unit, enable);
    }
    return w;
}

// The limits are in display units, as the value is compared after scaling. The check runs when the
// field is added, so input is corrected at the next page build, not while typing.
int Add_Limited_Number_Field(int x, int y, double* value, double factor, int c, int d,
                             double minimum, double maximum, const char* name,
                             const int* enable)
{
    int w = Add_Number_Field(x, y, value, factor, c, d, enable);
    if (No_Area() || !value) return w;
    double v = *value;
    if (name) {
        // The excess is rounded to the shown decimals before a notice appears: with maximum 10 and
        // one decimal, 10.04 is cut to 10 silently, while 10.2 also brings the notice. Without a
        // name there is no notice at all.
        if (Round_Decimals(v - maximum, d) > 0)
            Limit_Notice(name, "überschreiten", maximum, d);
        else if (Round_Decimals(v - minimum, d) < 0)
            Limit_Notice(name, "unterschreiten", minimum, d);
    }
    *value = std::min(std::max(v, minimum), maximum);
    return w;
}

int Add_Density_Field(int x, int y, double* value, const int* enable)
{
    if (No_Area() || !value) return 0;
    LimitFieldEntry* e = Limits.Find(value);
    if (!e && (e = Limits.Add("Eingabefelder mit Grenzwerten")) != nullptr) {
        e->value = value;
        e->minimum = 500.0;
        e->maximum = 2200.0;
    }
    Number_Field(x, y, value, Fixed_Format(8, 1).c_str(), 79, enable);
    // The item carries this callback so that an entered value can be clamped: 300 becomes 500 and
    // 3000 becomes 2200.
    Set_View_Item_Callback(ViewWidget.current_area, static_cast<ViewDoubleCallback>(Clamp_Limited_Field));
    return 79;
}

namespace {

// The view field edits a double, so the integer is represented by the edit member of its entry.
// That member survives page rebuilds, and the integer is refreshed from it on each build and at
// write-back.
int Int_Field(int x, int y, int* value, int c, const int* limits, const int* enable)
{
    if (No_Area() || !value) return 0;
    double* edit = &Spare_Int_Edit;
    IntFieldEntry* e = Ints.Find(value);
    if (!e && (e = Ints.Add("ganzzahlige Eingabefelder")) != nullptr) {
        e->value = value;
        e->edit = *value;
    }
    if (e) edit = &e->edit;
    else Spare_Int_Edit = *value;
    // Clamping acts on the edit value before it is copied to the integer, so field and variable
    // agree.
    if (limits) {
        if (*edit < limits[0]) *edit = limits[0];
        if (*edit > limits[1]) *edit = limits[1];
    }
    *value = Round_Int(*edit);
    char fmt[32];
    crt_snprintf(fmt, sizeof fmt, "%%%d.0f", c);
    return Number_Field(x, y, edit, fmt, 8 * c + 15, enable);
}

}  // namespace

int Add_Int_Field(int x, int y, int* value, int c, const int* enable)
{
    return Int_Field(x, y, value, c, nullptr, enable);
}

int Add_Limited_Int_Field(int x, int y, int* value, int c, int minimum, int maximum,
                          const int* enable)
{
    int limits[2] = {minimum, maximum};
    return Int_Field(x, y, value, c, limits, enable);
}

int Add_List_Field(int x, int y, const char* texts, const int* colours, int stride, int count,
                   int* index, const int* enable)
{
    // A stride below 2 leaves no room for a character and its terminator.
    if (No_Area() || !texts || count < 1 || stride < 2) return 0;
    int state = State_Of(enable);
    int colour = Colour_For(state);
    int w = Get_List_Width(texts, stride, count, ViewWidget.current_font);
    if (state == -1) colour = Locked_Backing(x, y, w);
    Prune_List_Entries();
    std::unique_ptr<std::vector<DropDownEntry>> entries(new std::vector<DropDownEntry>(count));
    for (int i = 0; i < count; ++i) {
        (*entries)[i].colour = colours ? colours[i] : colour;
        (*entries)[i].text = texts + static_cast<size_t>(i) * stride;
    }
    ScrollViewArea* a = View_Area_Record(ViewWidget.current_area);
    ScrollViewItem* before = a ? a->last : nullptr;
    Add_View_List_Choice(ViewWidget.current_area, x + 7, y, entries->data(),
                         static_cast<int>(ViewWidget.current_font), w / 8, count, index,
                         Flag_For(state));
    // The array is kept only if an item was really appended; otherwise it is freed on return.
    if (a && a->last != before) List_Entries.push_back(std::move(entries));
    Set_Last_Field(x, y, w);
    LastFieldRect.state = state;
    return w;
}

// ---- Labels ----------------------------------------------------------------------------------------

int Add_Underlined_Text(int x, int y, const char* text, const int* enable)
{
    if (No_Area() || !text) return 0;
    int tw = Get_Styled_Text_Width(text, ViewWidget.current_font);
    // The line extends 2 pixels past the text on both sides, which the returned width includes.
    Add_World_Line(x - 2, y + 3, x + tw + 2, y + 3);
    Put_Text(x, y, text, enable);
    return tw + 4;
}

int Add_Framed_Text(int x, int y, const char* text, const int* enable)
{
    if (No_Area() || !text) return 0;
    int tw = Get_Styled_Text_Width(text, ViewWidget.current_font);
    // The box is added before the text, so that the text lies on top of it.
    Add_World_Box(x - 3, y + 5, x + tw + 3, y - 12);
    Put_Text(x, y, text, enable);
    return tw + 6;
}

int Add_Framed_Shadow_Text(int x, int y, const char* text, const int* enable)
{
    if (No_Area() || !text) return 0;
    int tw = Get_Styled_Text_Width(text, ViewWidget.current_font);
    Add_World_Box(x - 3, y + 5, x + tw + 3, y - 12);
    Put_Shadow_Text(x, y, text, enable);
    return *text ? Raw_Width(text, ViewWidget.current_font) + 11 : 8;
}

// ---- Picture controls ---------------------------------------------------------------------------

void Add_Picture_Button(int area, double x, double y, double w, double h, int vmode, int hmode,
                        const char* picture, const char* disabled_picture, int colour,
                        int* object, int value, int enabled)
{
    // By default x and y are the left and top edge. hmode 1 makes x the right edge and vmode 2
    // makes y the bottom edge, while 4 centres: x 100 and width 25 give 100 - 13 = 87.
    if (hmode == 1) x -= w;
    else if (hmode == 4) x -= Round_Away(w / 2);
    if (vmode == 2) y -= h;
    else if (vmode == 4) y -= Round_Away(h / 2);
    int x1 = Round_Away(x), y1 = Round_Away(y);
    // The size is rounded separately from the position, so a button keeps its pixel size wherever
    // it is placed.
    int x2 = x1 + Round_Away(w), y2 = y1 + Round_Away(h);
    LastFieldRect.left = x1;
    LastFieldRect.top = y1;
    LastFieldRect.right = x2;
    LastFieldRect.bottom = y2;
    LastFieldRect.state = enabled;
    if (enabled) {
        if (picture) Add_View_Bitmap(area, picture, x1, y1, x2, y2, colour);
        Add_View_Button_Area(area, x1, y1, x2, y2, value, object);
        // A disabled button gets no button area, only its picture if there is one; its rectangle
        // is recorded all the same.
        Set_View_Button_Area_State(area, 18);
    } else if (disabled_picture) {
        Add_View_Bitmap(area, disabled_picture, x1, y1, x2, y2, colour);
    }
}

void Add_Radio_Picture(int area, double x, double y, int value, int* shared,
                       const char* const pictures[4], int* enable)
{
    Picture_Toggle(area, x, y, VIEW_RADIO_BUTTON, value, shared, pictures, enable);
}

void Add_Check_Picture(int area, double x, double y, int* state, const char* const pictures[4],
                       int* enable)
{
    Picture_Toggle(area, x, y, VIEW_CHECK_BOX, 0, state, pictures, enable);
}

// ---- Registries -------------------------------------------------------------------------------------

void Clamp_Limited_Field(double* value)
{
    if (LimitFieldEntry* e = Limits.Find(value)) {
        if (*value < e->minimum) *value = e->minimum;
        if (*value > e->maximum) *value = e->maximum;
    }
}

// Both copies must change together, because the next build or write-back overwrites the integer
// with the edit value. Fields of outer dialogs are reached too; for an unregistered variable
// nothing happens.
void Set_Int_Field_Value(int* value, int v)
{
    if (IntFieldEntry* e = Ints.Find_Any(value)) {
        *value = v;
        e->edit = v;
    }
}

// Returns the integer as of the last build or write-back, so a newer edit is not yet included. An
// unregistered variable gives -99999999.
int Get_Int_Field_Value(const int* value)
{
    return Ints.Find_Any(value) ? *value : -99999999;
}
