// Editor area of the Eurocode 2 block of an annex: the rows of the clauses of EN 1992-1-1,
// EN 1992-1-2 and EN 1992-2 with their fields and switches, and the groups of the application.
#include "nad/nad_ec2_edit.h"

#include <initializer_list>

#include "nad/nad_app.h"
#include "nad/nad_rows.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

// Builds the editor area for the Eurocode 2 values of an annex. Fill_NAD_EC2_Area first has
// Select_NAD_EC2_Rules set the switches in NadEC2Regeln, from the row masks or the application
// number, then clears the area and works down its parts. A part head decides whether the body
// below it is drawn, and the bodies stack groups of texts, fields and radio buttons, with a
// Flaeche carrying the current y. Fields receive addresses inside the parameter block and of the
// enable flags here, so rules and flags have to be set before the first group is placed.
int32_t NadEC2Regeln[NAD_EC2_REGELN];

namespace {

// Short name for the switches. Select_NAD_EC2_Rules writes them and the layout functions only read
// them. Literal indices up to 32 are used below, so NAD_EC2_REGELN has to be at least 33.
int32_t* const R = NadEC2Regeln;

// One application with the switches it changes: a positive entry sets its switch, a negative one
// clears the switch of the same absolute value. Switch 0 cannot be cleared this way, since it has
// no negative. The initializer_list only refers to its numbers; they last for the whole program
// because the table is initialised in its own braces at namespace scope.
struct Anwendung {
    int nummer;
    std::initializer_list<int> regeln;
};

// Groups of the applications without row masks (besides 0, 2 and 30); -30 clears 30.
const Anwendung ANWENDUNGEN[] = {
    {58, {3, 4, 6, 10, 14, 18, 21, 24}},
    {56, {1, 3, 4, 10, 14, 18, 24, 26}},
    {50, {1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 31}},
    {54, {1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 31}},
    {32, {1, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29}},
    {94, {1, 3, 4, 8, 18, 25, 26}},
    {33, {1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28}},
    {84, {1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28}},
    {220, {1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25}},
    {121, {1, 3, 4, 10, 14, 17, 18, 21, 24}},
    {242, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25}},
    {103, {1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26}},
    {104, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24}},
    {105, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26}},
    {114, {1, 3, 10, 11, 17, 18, 21, 24, 31, -30}},
    {115, {1, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31, -30}},
};

// Open states of the parts, for the process; the enable flag of their check boxes.
int Teil1Offen = 1, BrueckeOffen = 1, BrandOffen = 0, TeilSchalter = 1;
// Fields and switches of the current fill; fields shown but never edited; fields editable only
// with basis 0.
int Editierbar = 1, Nie = 0, NurBasis0 = 1;

// Colours looked up once on first use; -1 means not looked up yet. Zeile fills the bands of the
// outer columns, Kopf the heading of a part, Strich the thin lines under table heads.
int Zeile = -1, Kopf = -1, Strich = -1;
const int HEAD = 0x11000, TEXT = 0x1000, KLEIN = 0x1002;

// The target of a fill and its write position. Functions taking it by const reference draw at a y
// passed to them and leave the position alone; those taking it by plain reference move y down to
// where the next group starts.
struct Flaeche {
    int area;
    int y;
    NadEC2Parameter* b;
};

void Text(const Flaeche& f, int x, int y, const char* text, int style = TEXT) {
    Add_View_Text(f.area, x, y, text, style, BLACK_CI, 0);
}

// Main character in the normal style, subscript in the small one two pixels lower.
void Symbol(const Flaeche& f, int x, int y, const char* main, const char* sub) {
    // Null and empty strings are both skipped, so callers pass "" for a symbol without a
    // subscript. Both parts start at the same x; the leading blanks inside sub are what push it to
    // the right of the main character.
    if (main && *main) Text(f, x, y, main);
    if (sub && *sub) Text(f, x, y + 2, sub, KLEIN);
}

void Field(const Flaeche& f, int x, int y, double* v, const char* format = "%5.2f",
           int* enable = &Editierbar) {
    // The field gets the address of its enable flag, not its value, which is why the flags are
    // variables that live for the whole process. The default Editierbar follows the editable
    // argument of the current fill.
    Add_View_Float_Field(f.area, x, y, v, format, 0, BLACK_CI, enable);
}

void Bild(const Flaeche& f, int y, int height, const char* file) {
    // Pictures fill the explanation column, x 206 to 382, and start 5 pixels above the row, level
    // with the top of a band drawn at the same y.
    Add_View_Bitmap(f.area, file, 206, y - 5, 382, y + height, WHITE_CI);
}

// A group's band from f.y: the clause, the explanation lines 11 pixels apart from the top, and
// room for rows of 18 pixels; returns the y of the first row.
int Group(Flaeche& f, const char* clause, int rows, std::initializer_list<const char*> lines) {
    int height = rows * 18;
    // Null entries count here although the loop below skips them. A group whose last lines are
    // optional therefore keeps its height: the five entries of Cover_Group reserve 55 pixels
    // whether or not two of them are null.
    const int text = static_cast<int>(lines.size()) * 11;
    if (text > height) height = text;
    // The band runs from y - 5 to y + height + 4 and the next group's band starts at y + height +
    // 5, so neighbouring bands stay distinct without overlapping.
    Add_NAD_EC2_Row(f.area, f.y, height + 4, clause, nullptr, nullptr, TEXT);
    int y = f.y;
    for (const char* line : lines) {
        if (!line) continue;
        Text(f, 206, y, line, KLEIN);
        y += 11;
    }
    const int first = f.y;
    // With 2 rows and 4 lines the height is max(36, 44) = 44 and f.y moves by 54. Groups whose
    // contents reach further down than their rows add to f.y afterwards or set it anew from their
    // last row.
    f.y += height + 10;
    return first;
}

// Explanation lines beside a row at y.
void Lines(const Flaeche& f, int y, std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        if (!line) continue;
        Text(f, 206, y, line, KLEIN);
        y += 11;
    }
}

// Radio buttons of a value/function pair on two lines with the symbol over the first.
void Pair(const Flaeche& f, int y, const char* main, const char* sub, int32_t* form,
          int* enable = &Editierbar) {
    // Both buttons write to the same form, 1 for the value and 2 for the function. Their own
    // labels are empty because the symbol is drawn at the same x; its leading blanks leave room
    // for the button.
    Add_View_Radio_Button(f.area, 55, y, "", TEXT, BLACK_CI, 1, form, enable);
    Add_View_Radio_Button(f.area, 55, y + 18, "", TEXT, BLACK_CI, 2, form, enable);
    Symbol(f, 55, y, main, sub);
}

// The value form: the field on the first line, "x" and the note on the second.
void Value_Form(const Flaeche& f, int y, double* v, const char* format, int x = 136,
                bool mit_x = true) {
    Field(f, x, y, v, format);
    if (mit_x) Text(f, 67, y + 18, "   x    ");
    Text(f, 100, y + 18, "(Funktion wird ignoriert)", KLEIN);
}

// The function form: the text on the first line, "mit x =" and the field on the second.
void Function_Form(const Flaeche& f, int y, const char* text, double* v, const char* format,
                   int x = 136) {
    Text(f, 100, y, text, KLEIN);
    Text(f, 67, y + 18, "   mit x =");
    Field(f, x, y + 18, v, format);
}

// The standard pair: value or function form by the switch.
void Standard_Pair(const Flaeche& f, int y, const char* main, const char* sub, int32_t* form,
                   double* v, const char* format, const char* text = "= Funktion von x",
                   int* enable = &Editierbar) {
    Pair(f, y, main, sub, form, enable);
    // Only 2 selects the function form; every other number, including 0, falls back to the value
    // form. The choice is made while the area is being filled, so a changed switch alters the
    // layout only with the next fill. Both forms edit the same number: as the result itself in
    // one, as the x of the function in the other. The enable argument reaches the radio buttons
    // only, and the field keeps Editierbar.
    if (*form == 2)
        Function_Form(f, y, text, v, format);
    else
        Value_Form(f, y, v, format);
}

// 9.2.1.1, 9.2.2 and 9.6.2: with a non-zero basis the function form reads "s. NA-DE".
void Basis_Pair(const Flaeche& f, int y, const char* main, const char* sub, int32_t* form,
                double* v, const char* format) {
    Pair(f, y, main, sub, form);
    // The value form keeps its field for every basis, but the "x" label appears only with basis 0.
    // In the function form a non-zero basis removes the field altogether, so the stored number
    // stays as it is and cannot be edited there.
    if (*form != 2) {
        Field(f, 136, y, v, format);
        if (f.b->Basis == 0) Text(f, 67, y + 18, "   x    ");
        Text(f, 100, y + 18, "(Funktion wird ignoriert)", KLEIN);
    } else if (f.b->Basis != 0) {
        Text(f, 100, y, "(Fkt. wird ignoriert)", KLEIN);
        Symbol(f, 67, y + 18, main, sub);
        Text(f, 136, y + 18, "s. NA-DE");
    } else {
        Function_Form(f, y, "= Funkt. von x", v, format);
    }
}

// ν_min and its like: value form "%5.3f" at 136, function form "%6.4f" at 121 over γc.
void Ny_Min_Pair(const Flaeche& f, int y, const char* sub, int32_t* form, double* v) {
    Pair(f, y, "   Ã     ", sub, form);
    // The one stored number changes its meaning with the switch: in the function form it is the
    // factor still to be divided, as the symbol behind the field shows, in the value form it is
    // the finished value. Switching does not convert it.
    if (*form == 2) {
        Text(f, 100, y, "= Funkt. von x", KLEIN);
        Text(f, 67, y + 18, "   mit x =");
        Field(f, 121, y + 18, v, "%6.4f");
        Symbol(f, 160, y + 18, "/└", "c");
    } else {
        Value_Form(f, y, v, "%5.3f");
    }
}

// C_Rd,c at x 121 over γc.
void Crdc(const Flaeche& f, int y, const char* sub, double* v) {
    Symbol(f, 67, y, "C", sub);
    Field(f, 121, y, v);
    Symbol(f, 160, y, "/└", "c");
}

// Lightweight ν: the value form is x · η1.
void Eta_Pair(const Flaeche& f, int y, const char* sub, int32_t* form, double* v,
              int* enable = &Editierbar) {
    Pair(f, y, "   Ã     ", sub, form, enable);
    // In the value form the factor shown after the field is part of the result, so the stored
    // number is the value before that multiplication. As in Standard_Pair, enable governs the
    // radio buttons but not the fields.
    if (*form == 2) {
        Function_Form(f, y, "= Funktion von x", v, "%5.3f");
    } else {
        Text(f, 67, y, "   x    ");
        Field(f, 121, y, v, "%5.3f");
        Symbol(f, 160, y, " ┴", "1");
        Text(f, 100, y + 18, "(Funktion wird ignoriert)", KLEIN);
    }
}

// 6.2.2(1) and (101) from y: C_Rd,c, the pair of ν_min and k1; the y of the last row.
int Querkraft_Rows(const Flaeche& f, int y, const char* label, double* crdc, int32_t* form,
                   double* ny_min, double* k1) {
    Text(f, 10, y, label);
    Crdc(f, y, "   Rd,c", crdc);
    y += 18;
    Bild(f, y, 36, "NAD\\NAD_Func2a.bmp");
    Ny_Min_Pair(f, y, "min", form, ny_min);
    // A pair takes two lines of 18 pixels; 40 leaves a small gap before the next row. The function
    // thus returns its starting y plus 58 (18 + 40), and callers add their own distance to that.
    y += 40;
    Symbol(f, 67, y, "k", "   1");
    Field(f, 136, y, k1);
    return y;
}

// The limits of the strut inclination of 6.2.3(2) at y and y + 18.
void Cot_Rows(const Flaeche& f, int y, double* cmin, double* cmax) {
    Text(f, 10, y, "(2)");
    Text(f, 67, y, "min  cot ░");
    Field(f, 142, y, cmin);
    Text(f, 206, y, "untere Grenze", KLEIN);
    Text(f, 67, y + 18, "max cot ░");
    Field(f, 142, y + 18, cmax);
    Text(f, 206, y + 18, "obere Grenze", KLEIN);
}

// 9.5.2(2): the pair of A_s,min and its lower bound over A_c.
void Stuetzen_Group(Flaeche& f, int32_t* form, double* faktor, double* untergrenze) {
    // Four rows give 72 pixels. The pair starts 18 below the top and the lower bound 40 below
    // that, at 58, so everything fits and the advance made by Group needs no correction.
    int y = Group(f, "9.5.2", 4, {"Mindestbewehrung für Stützen [cm²]"});
    y += 18;
    Text(f, 10, y, "(2)");
    Bild(f, y, 36, "NAD\\NAD_Func3a.bmp");
    Standard_Pair(f, y, "   A     ", "s,min", form, faktor, "%5.3f");
    y += 40;
    Symbol(f, 67, y, "   min A", "         s,min");
    Field(f, 136, y, untergrenze, "%5.3f");
    Symbol(f, 175, y, "A", "  c");
}

// 2.4.2.4 (and 5.10.9 of the bridge part).
void Gamma_Group(Flaeche& f, double* gc, double* gs, bool bruecke) {
    NadEC2Parameter* b = f.b;
    // Switch 1 widens the table from one design situation to four. For the building part with
    // switch 1 this gives 2 + 4 + 2 = 8 rows, or 144 pixels: the column head sits at 44, the
    // situations at 62 to 116 and the serviceability row at 138.
    const int rows = 2 + (R[1] ? 4 : 1) + (bruecke ? 3 : 2);
    int y = Group(f, bruecke ? "2.4.2.4" : "2.4.2.4", rows,
                  {"Teilsicherheitsbeiwerte für",
                   bruecke ? "Beton und Betonstahl nach Tab. 2.1DE" : "Beton und Betonstahl",
                   "im Grenzzustand der Tragfähigkeit", "Bemessungssituation:"});
    y += 44;
    Text(f, 10, y, "(1)");
    Symbol(f, 76, y, "└", "  c");
    Symbol(f, 136, y, "└", "  s");
    Add_View_Line(f.area, 67, y + 4, 190, y + 4, Strich);
    const char* const names[4] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben",
                                  "außergewöhnlich"};
    // Without switch 1 only element 0 of gc and gs is shown, so the other three situations keep
    // their stored values unseen. With it both arrays must hold four elements, in the order of
    // names.
    for (int s = 0; s < (R[1] ? 4 : 1); ++s) {
        y += 18;
        Field(f, 76, y, &gc[s]);
        Field(f, 136, y, &gs[s]);
        Text(f, 206, y, names[s], KLEIN);
    }
    if (!bruecke) {
        y += 22;
        Text(f, 10, y, "(2)");
        Field(f, 76, y, &b->Gamma_c_GZG);
        Field(f, 136, y, &b->Gamma_s_GZG);
        Lines(f, y, {"im Grenzzustand der", "Gebrauchstauglichkeit"});
        return;
    }
    y += 26;
    Text(f, 10, y, "5.10.9");
    Text(f, 10, y + 18, "(1)P");
    Lines(f, y, {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit",
                 "und der Ermüdung"});
    y += 18;
    Symbol(f, 76, y, "r", "  sup");
    Symbol(f, 136, y, "r", "  inf");
    y += 18;
    Field(f, 76, y, &b->R_sup_sofort);
    Field(f, 136, y, &b->R_inf_sofort);
    Text(f, 206, y + 22, "sofortiger oder ohne Verbund", KLEIN);
    // Switch 1 also adds the second pair of prestress scatter factors, the one for subsequent
    // bond; without it only the pair for immediate or no bond can be edited.
    if (R[1]) {
        y += 18;
        Field(f, 76, y, &b->R_sup_nachtraeglich);
        Field(f, 136, y, &b->R_inf_nachtraeglich);
        Text(f, 206, y + 22, "Nachträglicher Verbund", KLEIN);
    }
    // The prestress rows reach beyond the rows counted above. With switch 1 the last fields stand
    // at 196, while Group has advanced by only 9 * 18 + 10 = 172; the extra 36 moves the next
    // group to 208.
    f.y += 36;
}

// Two α rows: "Abminderungsbeiwert für die" with the strength and an addition.
void Alpha_Group(Flaeche& f, const char* clause, const char* head1, const char* head2,
                 bool erste, const char* label1, const char* sub1, double* v1, bool zweite,
                 const char* label2, const char* sub2, double* v2, const char* zusatz) {
    int y = Group(f, clause, 6, {head1, head2});
    y += 22;
    // If the first value is switched off, y is not moved and the second takes its place at the
    // top. The height stays at six rows in either case. A null zusatz shortens the wording and
    // drops the third line, because Lines skips null entries.
    if (erste) {
        Text(f, 10, y, label1);
        Symbol(f, 67, y, "Ó", sub1);
        Field(f, 136, y, v1);
        Lines(f, y, {"Abminderungsbeiwert für die",
                     zusatz ? "Betondruckfestigkeit bei" : "Betondruckfestigkeit", zusatz});
        y += 36;
    }
    if (zweite) {
        Text(f, 10, y, label2);
        Symbol(f, 67, y, "Ó", sub2);
        Field(f, 136, y, v2);
        Lines(f, y, {"Abminderungsbeiwert für die",
                     zusatz ? "Betonzugfestigkeit bei" : "Betonzugfestigkeit", zusatz});
    }
}

void Single(Flaeche& f, const char* clause, const char* sub_clause, const char* main,
            const char* sub, double* v, std::initializer_list<const char*> lines,
            const char* format = "%5.2f", int* enable = &Editierbar) {
    // The clause and the first explanation line share the top row, and sub-clause, symbol and
    // field stand on the second. Longer explanations only stretch the band: five lines give 55
    // pixels instead of 36.
    int y = Group(f, clause, 2, lines);
    y += 18;
    Text(f, 10, y, sub_clause);
    Symbol(f, 67, y, main, sub);
    Field(f, 136, y, v, format, enable);
}

void Cover_Group(Flaeche& f) {
    NadEC2Parameter* b = f.b;
    // One row per exposure class plus nine for the head and the clauses below the table. The two
    // lines pointing to the code's own table appear only when the values are read-only.
    int y = Group(f, "4.4.1.2", NAD_EC2_EXPOSITIONSKLASSEN + 9,
                  {"Mindestbetondeckung", "Mindestbetondeckung in Abhängig-",
                   "keit von der Expositionsklasse [cm]",
                   Editierbar ? nullptr : "für die Anforderungsklasse S4",
                   Editierbar ? nullptr : "(vgl. Tabelle 4.4N)"});
    y += 18;
    Text(f, 10, y, "(5)");
    Text(f, 59, y, "Exp.");
    Symbol(f, 94, y, "C", " min,dur");
    Symbol(f, 150, y, "úc", "  dur,└");
    for (int i = 0; i < NAD_EC2_EXPOSITIONSKLASSEN; ++i) {
        y += 18;
        Text(f, 59, y, b->Expositionsklasse[i], KLEIN);
        Field(f, 94, y, &b->C_min_dur[i]);
        Field(f, 150, y, &b->Delta_c_dur_gamma[i]);
    }
    // After the loop y is the row of the last class, so this label goes back up beside the table,
    // to the seventh class from the end. It depends on there being at least seven classes; adding
    // or removing classes moves it along with the end of the table.
    Text(f, 10, y - 18 * 6, "(6)");
    Lines(f, y - 18 * 6, {"Mindestbetondeckung: additives", "Sicherheitselement [cm]"});
    y += 26;
    Text(f, 10, y, "(7)");
    Symbol(f, 67, y, "úc", "     dur,st");
    Field(f, 136, y, &b->Delta_c_dur_st);
    Lines(f, y, {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
    y += 26;
    Text(f, 10, y, "(8)");
    Symbol(f, 67, y, "úc", "     dur,add");
    Field(f, 136, y, &b->Delta_c_dur_add);
    Lines(f, y, {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"});
    y += 30;
    Text(f, 10, y, "4.4.1.3");
    Lines(f, y, {"Vorhaltemaß", "Vorhaltemaß für die", "Betondeckung [cm]"});
    y += 18;
    Text(f, 10, y, "(1)P");
    Symbol(f, 67, y, "úc", "     dev");
    Field(f, 136, y, &b->Delta_c_dev);
}

void Umlagerung_Group(Flaeche& f) {
    NadEC2Parameter* b = f.b;
    int y = Group(f, "5.5", 9, {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
    y += 22;
    Text(f, 10, y, "(4)");
    Lines(f, y, {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte",
                 "zur Ermittlung des erlaubten", "Umlagerungsverhältnisses"});
    // Only the factors with a plain value are listed here. Numbers 2 and 4 are missing on purpose,
    // since each has a value and a function form and follows as a pair below the loop.
    const struct {
        const char* sub;
        double* v;
    } k[4] = {{"   1", &b->K1_Umlagerung}, {"   3", &b->K3_Umlagerung},
              {"   5", &b->K5_Umlagerung}, {"   6", &b->K6_Umlagerung}};
    for (const auto& r : k) {
        Symbol(f, 67, y, "k", r.sub);
        Field(f, 136, y, r.v);
        y += 18;
    }
    Bild(f, y, 70, "NAD\\NAD_Func1.bmp");
    Standard_Pair(f, y, "   k", "2", &b->Form_K2, &b->K2_Umlagerung, "%5.2f");
    y += 40;
    Standard_Pair(f, y, "   k", "4", &b->Form_K4, &b->K4_Umlagerung, "%5.2f");
}

void Querkraft_Groups(Flaeche& f) {
    NadEC2Parameter* b = f.b;
    int y = Group(f, "6.2.2", R[NAD_EC2_HOCHBAU] ? 8 : 3,
                  {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung",
                   "Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
    y += 44;
    if (R[NAD_EC2_HOCHBAU])
        y = Querkraft_Rows(f, y, "(1)", &b->C_Rd_c, &b->Form_Ny_min, &b->Ny_min, &b->K1_Querkraft) + 22;
    Text(f, 10, y, "(6)");
    Bild(f, y, 36, "NAD\\NAD_Func2b.bmp");
    Standard_Pair(f, y, "   Ã     ", "", &b->Form_Ny, &b->Ny_V, "%5.3f");
    // Replaces the advance made by Group, because the start of the pair depends on HOCHBAU. With
    // it the pair begins at 44 + 58 + 22 = 124 and the next group at 170; without it the pair
    // begins at 44 and the next group at 90.
    f.y = y + 46;
    if (R[11]) {
        y = Group(f, "6.3.2(4)", 2, {"Festigkeitsabminderungsbeiwert", "für Torsion"});
        Bild(f, y + 22, 36, "NAD\\NAD_Func2b.bmp");
        // Torsion uses the same switch as the shear pair above, Form_Ny, so these buttons are
        // bound to Nie and merely mirror the choice. The number Ny_T is separate and its field
        // remains editable. The lightweight torsion group further down does the same with
        // Form_Ny_l.
        Pair(f, y + 22, "   Ã     ", "", &b->Form_Ny, &Nie);
        if (b->Form_Ny == 2)
            Function_Form(f, y + 22, "= Funktion von x", &b->Ny_T, "%5.3f");
        else
            Value_Form(f, y + 22, &b->Ny_T, "%5.3f");
        f.y += 30;
    }
    if (R[14]) {
        y = Group(f, "11.6.1", 6,
                  {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung",
                   "Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"});
        y += 44;
        Text(f, 10, y, "(1)");
        Crdc(f, y, "   lRd,c", &b->C_lRd_c);
        y += 18;
        Bild(f, y, 36, "NAD\\NAD_Func2c.bmp");
        Ny_Min_Pair(f, y, "l,min", &b->Form_Ny_l_min, &b->Ny_l_min);
        y += 40;
        Symbol(f, 67, y, "k", "   l1");
        Field(f, 136, y, &b->K_l1);
        y += 22;
        Text(f, 10, y, "(2)");
        Lines(f, y, {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"});
        Bild(f, y + 22, 36, "NAD\\NAD_Func2d.bmp");
        Eta_Pair(f, y, "l", &b->Form_Ny_l, &b->Ny_l_V);
        f.y = y + 46;
    }
    if (R[12]) {
        y = Group(f, "", 2, {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"});
        Bild(f, y + 22, 36, "NAD\\NAD_Func2d.bmp");
        Eta_Pair(f, y + 22, "l", &b->Form_Ny_l, &b->Ny_l_T, &Nie);
        f.y += 30;
    }
    if (R[13]) {
        y = Group(f, "12.6.3", 2,
                  {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton",
                   "Beiwert für die Bemessungs-", "spannung"});
        y += 22;
        Text(f, 10, y, "(2)");
        Symbol(f, 67, y, "k", "   p");
        // With a non-zero basis a reference replaces the field, so K_p is neither shown nor
        // changed by the user.
        if (b->Basis != 0)
            Text(f, 121, y, "s. NA-DE");
        else
            Field(f, 121, y, &b->K_p);
    }
    if (R[NAD_EC2_HOCHBAU]) {
        y = Group(f, "6.2.3", 7,
                  {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung",
                   "Grenzen für die Druckstrebenneigung"});
        y += 36;
        Cot_Rows(f, y, &b->Cot_Theta_min, &b->Cot_Theta_max);
        y += 40;
        Text(f, 10, y, "(3)");
        Lines(f, y, {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit",
                     "Beiwert zur Berücksichtigung des", "Spannungszustands im Druckgurt"});
        Symbol(f, 67, y, "Ó", "   cw");
        Field(f, 136, y, &b->Alpha_cw);
        y += 46;
        Lines(f, y, {"Festigkeitsabminderungsbeiwert für", "unter Querkraft gerissenem Beton"});
        Bild(f, y + 22, 36, "NAD\\NAD_Func7a.bmp");
        Standard_Pair(f, y, "   Ã     ", "1", &b->Form_Ny_1, &b->Ny_1, "%5.3f");
        // The last pair starts 122 below the top of the group and the position is set 70 below it,
        // to 192. The seven rows alone would have given 136 and put the next group over the pair.
        f.y = y + 70;
    }
    if (R[14]) {
        y = Group(f, "11.6.2", 3,
                  {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung",
                   "Festigkeitsabminderungsbeiwert für", "unter Querkraft geriss. Leichtbeton"});
        y += 44;
        Text(f, 10, y, "(1)");
        Bild(f, y, 36, "NAD\\NAD_Func7b.bmp");
        Eta_Pair(f, y, "1l", &b->Form_Ny_1l, &b->Ny_1l);
        f.y = y + 46;
    }
    if (R[15]) {
        y = Group(f, "6.2.4", 5,
                  {"Schubkräfte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)"});
        y += 22;
        Text(f, 10, y, "(4)");
        Symbol(f, 67, y, "cot ░", "      fz");
        Field(f, 136, y, &b->Cot_Theta_f_Zuggurt);
        Text(f, 206, y, "Druckstrebenneigung für Zuggurte", KLEIN);
        y += 18;
        Symbol(f, 67, y, "cot ░", "      fd");
        Field(f, 136, y, &b->Cot_Theta_f_Druckgurt);
        Text(f, 206, y, "Druckstrebenneigung für Druckgurte", KLEIN);
        y += 22;
        Text(f, 10, y, "(6)");
        Symbol(f, 67, y, "k", "");
        Field(f, 136, y, &b->K_Anschluss);
        Lines(f, y, {"Beiwert für die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung"});
    }
    if (R[16]) {
        // The joint table needs one row per category plus two for its head. Its three arrays and
        // the names in Fugenart run over the same index, so they must stay in the same order.
        y = Group(f, "6.2.5", NAD_EC2_FUGENARTEN + 2,
                  {"Schubkraftübertragung in Fugen", "Rauhigkeitsbeiwerte c, ã und Ã",
                   "in Abhängigkeit von der", "Oberflächenkategorie"});
        y += 48;
        Text(f, 10, y, "(1)");
        Text(f, 67, y, "c");
        Text(f, 115, y, "ã");
        Text(f, 163, y, "Ã");
        Add_View_Line(f.area, 59, y + 4, 190, y + 4, Strich);
        for (int i = 0; i < NAD_EC2_FUGENARTEN; ++i) {
            y += 18;
            Field(f, 62, y, &b->Fuge_c[i], "%4.2f");
            Field(f, 110, y, &b->Fuge_My[i], "%4.2f");
            Field(f, 158, y, &b->Fuge_Ny[i], "%4.2f");
            Text(f, 206, y, b->Fugenart[i], KLEIN);
        }
    }
}

void Teil1(Flaeche& f) {
    NadEC2Parameter* b = f.b;
    // Without HOCHBAU this part still appears, but drops the values that the bridge part shows in
    // its own version: those of 3.1.6, 6.2.3, 6.8.7, 9.5.2 and the first paragraph of 6.2.2.
    const bool hb = R[NAD_EC2_HOCHBAU] != 0;
    if (R[0]) Gamma_Group(f, b->Gamma_c, b->Gamma_s, false);
    if (hb && (R[2] || R[3]))
        Alpha_Group(f, "3.1.6", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit", R[2],
                    "(1)P", "   cc", &b->Alpha_cc, R[3], "(2)P", "   ct", &b->Alpha_ct, nullptr);
    if (R[4])
        Alpha_Group(f, "11.3.5", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit",
                    true, "(1)", "   lcc", &b->Alpha_lcc, true, "(2)", "   lct", &b->Alpha_lct,
                    "Leichtbeton");
    if (R[5])
        Alpha_Group(f, "12.3.1", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit",
                    true, "(1)", "   cc,pl", &b->Alpha_cc_pl, true, "", "   ct,pl",
                    &b->Alpha_ct_pl, "unbewehrtem Beton");
    if (R[6]) Cover_Group(f);
    // No entry of ANWENDUNGEN sets this switch, so the group appears only through the row masks or
    // through alleZeilen. The field holds the denominator: a stored 200 reads as 1/200.
    if (R[32]) {
        int y = Group(f, "5.2", 2, {"Imperfektionen", "Grundwert der Schiefstellung"});
        y += 22;
        Text(f, 10, y, "(5)");
        Symbol(f, 67, y, "░", "   0");
        Text(f, 120, y, "1/");
        Field(f, 141, y, &b->Theta_0_Nenner, "%5.0f");
    }
    if (R[7]) Umlagerung_Group(f);
    if (R[8]) {
        int y = Group(f, "5.8.3.1", 3, {"Grenzwerte der Schlankheit für", "Einzeldruckglieder"});
        y += 22;
        Text(f, 10, y, "(1)");
        // With a non-zero basis the limit is only a reference, and neither the switch nor the
        // number can be changed. Basis 0 offers the usual pair.
        if (b->Basis != 0) {
            Symbol(f, 67, y, "   ┼", "lim");
            Text(f, 136, y, "s. NA-DE");
        } else {
            Bild(f, y, 36, "NAD\\NAD_Func8.bmp");
            Standard_Pair(f, y, "   ┼", "lim", &b->Form_Lambda_lim, &b->Lambda_lim, "%5.2f");
        }
        f.y += 10;
    }
    if (R[9])
        Single(f, "5.8.6", "(3)", "└", "   cE", &b->Gamma_cE,
               {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)",
                "Sicherheitsbeiwert für den E-Modul", "zur Berechnung von Formänderungen"});
    // Switch 10 stands in front of all shear groups. Switches 11 to 16 are tested inside that
    // function only, so they show nothing while 10 is off.
    if (R[10]) Querkraft_Groups(f);
    if (R[17]) {
        int y = Group(f, hb ? "6.8.4" : "6.8.4", hb ? 6 : 2,
                      {"Nachweis gegen Ermüdung für", "Beton- und Spannstahl",
                       "Sicherheitsbeiwert für die", "Einwirkungen"});
        y += 44;
        Text(f, 10, y, "(1)");
        Symbol(f, 67, y, "└", "   F,fat");
        Field(f, 136, y, &b->Gamma_F_fat);
        if (hb) {
            y += 22;
            Text(f, 10, y, "6.8.7");
            Lines(f, y, {"Nachweis gegen Ermüdung des", "Betons unter Druck- oder",
                         "Querkraftbeanspruchung", "Beiwert zur Ermittlung der",
                         "Bemessungsfestigkeit des Betons"});
            y += 44;
            Text(f, 10, y, "(1)");
            Symbol(f, 67, y, "k", "   1");
            Field(f, 136, y, &b->K1_Ermuedung);
            // The fatigue factor for concrete begins at 66 and its five explanation lines run down
            // to 110, the row of the field. Group has advanced by 118 for six rows, and the extra
            // 30 makes room for the end of this block.
            f.y += 30;
        }
    }
    if (R[18]) {
        int y = Group(f, "7.3.4", 3,
                      {"Berechnung der Rissbreite", "Beiwerte zur Ermittlung des maximalen",
                       "Rissabstands bei abgeschlossenem", "Rissbild"});
        y += 22;
        Text(f, 10, y, "(3)");
        Symbol(f, 67, y, "k", "   3");
        Field(f, 136, y, &b->K3_Riss);
        Symbol(f, 67, y + 18, "k", "   4");
        Field(f, 136, y + 18, &b->K4_Riss, "%5.3f");
        f.y += 10;
    }
    if (R[19]) {
        int y = Group(f, "7.4.2", 6,
                      {"Begrenzung der Verformungen", "ohne direkte Berechnung",
                       "Biegeschlankheit:", "Beiwert zur Berücksichtigung des",
                       "statischen Systems", Editierbar ? nullptr : "(vgl. Tabelle 7.4N)"});
        y += 18;
        Text(f, 10, y, "(2)");
        // The names are matched to K_Biegeschlankheit by position alone, so the order here has to
        // follow the order of the stored values.
        const char* const systeme[NAD_EC2_SYSTEME] = {"Einfeld", "Endfeld", "Mittelfeld",
                                                      "Flachdecke", "Kragträger"};
        for (int i = 0; i < NAD_EC2_SYSTEME; ++i) {
            Symbol(f, 67, y + 18 * i, "K", "  ");
            Text(f, 75, y + 18 * i + 2, systeme[i], KLEIN);
            Field(f, 141, y + 18 * i, &b->K_Biegeschlankheit[i]);
        }
        f.y += 10;
    }
    if (R[20])
        Single(f, "8.2", "(2)", "k", "   1", &b->K1_Stababstand,
               {"Stababstände von Betonstählen", "Beiwert für den lichten Abstand zw.",
                "parellelen Einzelstählen od. Stahllagen"});
    if (R[21]) {
        int y = Group(f, "9.2.1.1", 3, {"Mindestbewehrung für Balken [cm²]"});
        y += 18;
        Text(f, 10, y, "(1)");
        Bild(f, y, 36, "NAD\\NAD_Func5.bmp");
        Basis_Pair(f, y, "   A     ", "s,min", &b->Form_As_min_Balken, &b->Faktor_As_min_Balken,
                   "%5.2f");
        f.y += 10;
    }
    if (R[22])
        Single(f, "9.2.1.2", "(1)", "╗", "   1", &b->Beta_1,
               {"Mindeststützmomente", "an gelenkigen Endauflagern",
                "Anteil des größten Feldmoments", "am Stützmoment"},
               "%5.3f");
    if (R[23])
        Single(f, "9.2.1.4", "(1)", "╗", "   2", &b->Beta_2,
               {"Verankerung der unteren", "Bewehrung an Endauflagern",
                "Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"},
               "%5.3f");
    if (R[24]) {
        int y = Group(f, "9.2.2", 3,
                      {"Querkraftbewehrung", "Mindestbewehrungsgrad der", "Querkraftbewehrung"});
        y += 22;
        Text(f, 10, y, "(5)");
        Bild(f, y, 36, "NAD\\NAD_Func6.bmp");
        Basis_Pair(f, y, "   ╦     ", "w,min", &b->Form_Rho_w_min, &b->Rho_w_min, "%5.3f");
        f.y += 10;
    }
    if (R[25] && hb)
        Stuetzen_Group(f, &b->Form_As_min_Stuetze, &b->Faktor_As_min_Stuetze,
                       &b->Untergrenze_As_min_Stuetze);
    if (R[26]) {
        int y = Group(f, "9.6.2", 3, {"Vertikale Mindestbewehrung", "für Wände [cm²]"});
        y += 22;
        Text(f, 10, y, "(1)");
        Bild(f, y, 36, "NAD\\NAD_Func3b.bmp");
        Basis_Pair(f, y, "   A     ", "s,vmin", &b->Form_As_vmin_Wand, &b->Faktor_As_vmin_Wand,
                   "%5.2f");
        f.y += 10;
    }
}

void Brand(Flaeche& f) {
    NadEC2Parameter* b = f.b;
    int y = Group(f, "3.2.3", 2, {"Betonstahl", "Betonstahl-Klasse"});
    y += 22;
    Text(f, 10, y, "(5)");
    Text(f, 67, y, "Klasse");
    Add_View_Radio_Button(f.area, 132, y, "N", TEXT, BLACK_CI, 0, &b->Betonstahl_Klasse, &Editierbar);
    Add_View_Radio_Button(f.area, 182, y, "X", TEXT, BLACK_CI, 1, &b->Betonstahl_Klasse, &Editierbar);
    y = Group(f, "3.3.3", 3, {"thermische Leitfähigkeit des Betons"});
    y += 18;
    Text(f, 10, y, "(1)");
    Bild(f, y, 36, "NAD\\NAD_Func4.bmp");
    Pair(f, y, "   ┼     ", "c", &b->Form_Lambda_c);
    // Only the function form has a number. The other form stands for the limit curve and shows
    // just a text, so Faktor_Lambda_c keeps its value while it is hidden.
    if (b->Form_Lambda_c == 2)
        Function_Form(f, y, "= Funkt. von x", &b->Faktor_Lambda_c, "%5.3f");
    else
        Text(f, 100, y, "=  Grenzwert", KLEIN);
    f.y += 10;
    y = Group(f, "6.1", 2, {"Hochfester Beton", "Beton-Klasse für hochfesten Beton"});
    y += 22;
    Text(f, 10, y, "(5)");
    Text(f, 67, y, "Klasse");
    for (int k = 1; k <= 3; ++k) {
        const char label[2] = {static_cast<char>('0' + k), '\0'};
        // The classes 1 to 3 stand at x 132, 182 and 232, and the button stores k itself in
        // Hochfest_Klasse.
        Add_View_Radio_Button(f.area, 82 + 50 * k, y, label, TEXT, BLACK_CI, k, &b->Hochfest_Klasse,
                              &Editierbar);
    }
    // This field and the next are bound to NurBasis0 instead of Editierbar: with a non-zero basis
    // they are visible but locked, and Fill_NAD_EC2_Area sets both values to 1.
    if (R[28])
        Single(f, "6.4.2.1", "(3)", "   k     ", "", &b->K_Querschnittsreduktion,
               {"Stützen und Wände", "Beiwert für die Querschnittsreduktion",
                "bei hochfestem Beton"},
               "%5.3f", &NurBasis0);
    if (R[29])
        Single(f, "6.4.2.2", "(2)", "   k     ", "m", &b->K_m,
               {"Balken und Platten", "Beiwert für die Momententragfähigkeit",
                "bei hochfestem Beton"},
               "%5.3f", &NurBasis0);
}

// Where a value also exists in the building part, this part edits a separate member ending in
// _Bruecke, so the two parts never overwrite each other. The switches, in contrast, are shared:
// switch 10 governs shear in both.
void Bruecke(Flaeche& f) {
    NadEC2Parameter* b = f.b;
    if (R[0]) Gamma_Group(f, b->Gamma_c_Bruecke, b->Gamma_s_Bruecke, true);
    if (R[2] || R[3])
        Alpha_Group(f, "3.1.6", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit", R[2],
                    "(101)P", "   cc", &b->Alpha_cc_Bruecke, R[3], "(102)P", "   ct",
                    &b->Alpha_ct_Bruecke, nullptr);
    if (R[10]) {
        int y = Group(f, "6.2.2", 14,
                      {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung",
                       "Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
        y += 44;
        y = Querkraft_Rows(f, y, "(101)", &b->C_Rd_c_Bruecke, &b->Form_Ny_min_Bruecke,
                           &b->Ny_min_Bruecke, &b->K1_Querkraft_Bruecke) + 26;
        Text(f, 10, y, "6.2.3");
        Cot_Rows(f, y + 18, &b->Cot_Theta_min_Bruecke, &b->Cot_Theta_max_Bruecke);
        y += 58;
        Text(f, 10, y, "(103)");
        Symbol(f, 67, y, "Ó", "   cw");
        Field(f, 136, y, &b->Alpha_cw_Bruecke);
        y += 22;
        Standard_Pair(f, y, "   Ã     ", "1", &b->Form_Ny_1_Bruecke, &b->Ny_1_Bruecke, "%5.3f");
        // Measured from the last pair, which starts at 208: the next group begins at 254, slightly
        // above the 262 that fourteen rows would give.
        f.y = y + 46;
    }
    if (R[17])
        Single(f, "6.8.7", "(101)", "k", "   1", &b->K1_Ermuedung_Bruecke,
               {"Nachweis gegen Ermüdung des", "Betons unter Druck- oder",
                "Querkraftbeanspruchung", "Beiwert zur Ermittlung der",
                "Bemessungsfestigkeit des Betons"});
    // Switch 2 serves two groups of this part, the compressive strength factor of 3.1.6 and these
    // stress limits, so turning it off removes both.
    if (R[2]) {
        int y = Group(f, "7.2", 10, {"Begrenzung der Spannungen"});
        y += 18;
        const struct {
            const char *label, *sub;
            double* v;
            const char *l1, *l2;
        } k[5] = {{"(102)", "   1", &b->K1_Spannung, "Faktor für zulässige", "Betondruckspannung"},
                  {"(3)", "   2", &b->K2_Spannung, "Faktor fü Betondruckspannung",
                   "(lineares Kriechen)"},
                  {"(5)", "   3", &b->K3_Spannung, "Faktor fü Stahlspannung", nullptr},
                  {"(5)", "   4", &b->K4_Spannung, "Faktor fü Stahlspannung",
                   "(infolge indirekter Einwirkung)"},
                  {"(5)", "   5", &b->K5_Spannung, "Faktor fü Spannstahlspannung", nullptr}};
        for (const auto& r : k) {
            Text(f, 10, y, r.label);
            Symbol(f, 67, y, "k", r.sub);
            Field(f, 136, y, r.v);
            Lines(f, y, {r.l1, r.l2});
            y += 26;
        }
        f.y = y;
    }
    if (R[25])
        Stuetzen_Group(f, &b->Form_As_min_Stuetze_Bruecke, &b->Faktor_As_min_Stuetze_Bruecke,
                       &b->Untergrenze_As_min_Stuetze_Bruecke);
}

// Heading band and check box of a part 30 pixels below y; with the part open the column head.
int Part_Head(Flaeche& f, const char* title, int* open) {
    const int y = f.y;
    Add_View_Rectangle(f.area, 4, y - 13, 382, y + 6, Kopf);
    Add_View_Check_Box(f.area, 26, y, title, HEAD, BLACK_CI, open, &TeilSchalter);
    // The check box is always operable because TeilSchalter stays 1, so parts can be opened in a
    // read-only area too. A closed part takes 30 pixels and returns 0, which makes the caller skip
    // the body. An open one takes 60 for its column head and returns 1.
    if (!*open) {
        f.y = y + 30;
        return 0;
    }
    Add_NAD_EC2_Row(f.area, y + 16, 8, "", "", "", TEXT);
    Add_NAD_EC2_Row(f.area, y + 30, 12, "Kapitel", "Parameter", "Erläuterung", HEAD);
    Add_View_Line(f.area, 4, y + 36, 382, y + 36, BLACK_CI);
    f.y = y + 60;
    return 1;
}

}  // namespace

// Fills NadEC2Regeln afresh and always returns 1. Row masks take precedence: if they exist,
// neither the application table nor alleZeilen has any influence.
int Select_NAD_EC2_Rules(void) {
    for (int32_t& r : NadEC2Regeln) r = 0;
    if (Has_NAD_Row_Masks()) {
        for (int i = 0; i < NAD_EC2_REGELN; ++i) R[i] = Is_NAD_Row_Enabled(2, i) != 0;
        // If the masks enable neither building nor bridge, building is assumed; otherwise the
        // first part would lack its main groups with no bridge part to stand in for them.
        if (!R[NAD_EC2_HOCHBAU] && !R[NAD_EC2_BRUECKE]) R[NAD_EC2_HOCHBAU] = 1;
        return 1;
    }
    // The defaults come before the table so that an entry can take one back. Application 114, for
    // example, ends with 0, 1, 2, 3, 10, 11, 17, 18, 21, 24 and 31 set and 30 cleared. A number
    // not found in the table keeps just these defaults.
    R[NAD_EC2_HOCHBAU] = R[2] = R[0] = 1;
    R[NAD_EC2_BRUECKE] = 0;
    const int nummer = Get_Application_Number();
    for (const Anwendung& a : ANWENDUNGEN) {
        if (a.nummer != nummer) continue;
        for (int p : a.regeln) {
            if (p < 0)
                R[-p] = 0;
            else
                R[p] = 1;
        }
    }
    // Turns on every switch except the three defaults, which keep what the table left. An
    // application that cleared building therefore stays without it even here, while the bridge and
    // fire parts appear.
    if (AnwendungsRegister.alleZeilen)
        for (int i = 0; i < NAD_EC2_REGELN; ++i)
            if (i != 0 && i != 2 && i != NAD_EC2_HOCHBAU) R[i] = 1;
    return 1;
}

// Draws the bands of the outer columns, leaving x 56 to 200 free for the parameters, and then the
// non-empty texts. Height 0 gives the texts alone, and empty texts give the bands alone. Returns y
// + height. It looks up Zeile itself so that it also works before the first fill.
int Add_NAD_EC2_Row(int area, int y, int height, const char* clause, const char* parameter,
                    const char* explanation, int style) {
    if (Zeile < 0) Zeile = Nearest_RGB_Color(234, 255, 251);
    if (height != 0) {
        Add_View_Rectangle(area, 4, y - 5, 56, y + height, Zeile);
        Add_View_Rectangle(area, 200, y - 5, 382, y + height, Zeile);
    }
    if (clause && *clause) Add_View_Text(area, 10, y, clause, style, BLACK_CI, 0);
    if (parameter && *parameter) Add_View_Text(area, 67, y, parameter, style, BLACK_CI, 0);
    if (explanation && *explanation) Add_View_Text(area, 206, y, explanation, style, BLACK_CI, 0);
    return y + height;
}

int Fill_NAD_EC2_Area(int area, NadEC2Parameter* block, int editable) {
    // An unknown area or a null block ends the call before anything is changed; the old contents
    // of the area remain.
    if (!View_Area_Record(area) || !block) return 0;
    Select_NAD_EC2_Rules();
    // Tests Kopf and not Zeile, because Add_NAD_EC2_Row may already have set Zeile on its own
    // while the other two are still -1.
    if (Kopf < 0) {
        Zeile = Nearest_RGB_Color(234, 255, 251);
        Kopf = Nearest_RGB_Color(205, 254, 244);
        Strich = Nearest_RGB_Color(130, 130, 130);
    }
    // Both flags are shared by the whole process and fields point to them, so filling a second
    // area with a different editable value also changes the state seen by the fields of the first.
    Editierbar = editable != 0;
    NurBasis0 = Editierbar && block->Basis == 0;
    Clear_Scrollable_View_Area(area);
    Flaeche f = {area, 20, block};
    if (Part_Head(f, "EN 1992-1-1 (Eurocode 2, Hochbau)", &Teil1Offen)) Teil1(f);
    if (R[NAD_EC2_BRAND]) {
        f.y += 30;
        if (Part_Head(f, "EN 1992-1-2 (Eurocode 2, Brandfall)", &BrandOffen)) Brand(f);
    }
    if (R[NAD_EC2_BRUECKE]) {
        f.y += 30;
        if (Part_Head(f, "EN 1992-2 (Eurocode 2, Betonbrücken)", &BrueckeOffen)) Bruecke(f);
    }
    // Done on every fill with a non-zero basis, even when the area is read-only or the fire part
    // is closed or switched off. A fill can therefore change the caller's block, and values
    // entered earlier under basis 0 are lost.
    if (block->Basis != 0) {
        block->K_Querschnittsreduktion = 1.0;
        block->K_m = 1.0;
    }
    Update_Scrollable_View_Area(area);
    return 1;
}
