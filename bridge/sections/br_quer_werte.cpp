// The section-value page of the cross-section library sheet: its torsion fields, the creep and
// shrinkage buttons and the web buttons of the box girder; its frames, labels and field
// activity by code family and host application; the torsion check and the recomputation of the
// two torsion section moduli; and the web coordinates sheet of the box girder.
#include <cstring>
#include <initializer_list>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/sections/br_quer_edit.h"
#include "bridge/sections/br_quer_seiten.h"
#include "bridge/sections/br_quer_seiten_intern.h"
#include "juvlib/juv_heap.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Runs the section-value page on one shared state, the global QuerschnittEditor.
// Add_Querschnittswerte_Felder binds the input fields to its members and registers them by id;
// Draw_Querschnittswerte_Seite later finds them by these ids, sets their activity and refreshes
// them, so registration has to come first. Recalc_Torsion_Edit reads a section of the working copy
// and puts the new moduli and wall thicknesses into the same members, where they show after the
// next refresh. Edit_Stegkoordinaten stands apart: it runs its own sheet on local copies and hands
// results back through its pointers.
const int kSchrift = 4096;
const int kKlein = 4098;

// Returns the handle so that the caller can register the button; a null comment leaves it without
// one.
int Text_Button(int x, int y, int id, const char* text, const char* comment)
{
    const int h = Add_Single_Button_to_PS(x, y, 0, id, text, nullptr, 0);
    Change_Action_State_PS(h, 0);
    if (comment) Set_Comment_to_Button_PS(h, comment);
    return h;
}

// Everything is an offset from (x0, y0): (x1, y1) to (x2, y2) is the frame, and (bx2, by2) the
// lower right corner of the title strip, which starts one pixel inside the frame.
void Rahmen(int x0, int y0, int x1, int y1, int x2, int y2, int bx2, int by2)
{
    Draw_Funny_Area_to_PS(4, x0 + x1, y0 + y1, x0 + x2, y0 + y2, 0);
    pxFgc(GetJUVColor(BUTTON_CI));
    pxRect(x0 + x1 + 1, y0 + y1 + 1, x0 + bx2, y0 + by2);
}

void Text(int x0, int y0, int x, int y, const char* s, int font, bool aktiv)
{
    Draw_Funny_Text_to_PS(x0 + x, y0 + y, s, font, aktiv ? 2 : 1);
}

// The labels of one torsion row at the row's y offset dy (0 DIN 4227, 82 EC 2).
void Zeilen_Texte(int x0, int y0, int dy, const char* name, bool aktiv)
{
    Text(x0, y0, 58, 215 + dy, name, kSchrift, aktiv);
    Text(x0, y0, 155, 193 + dy, "t [cm]", kSchrift, aktiv);
    // The blanks in this string leave room for the two small characters drawn next, so the three
    // positions and the string have to be changed together.
    Text(x0, y0, 318, 192 + dy, "W    [cm   ]", kSchrift, aktiv);
    Text(x0, y0, 330, 194 + dy, "T", kKlein, aktiv);
    Text(x0, y0, 367, 187 + dy, "4", kKlein, aktiv);
}

}  // namespace

void Add_Querschnittswerte_Felder(int type, int x0, int y0)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    // The same mask, 16, goes into each registration on this page; a new field needs it too.
    const int seite = 1 << 4;
    struct Wert {
        int id, x, y, breite;
        const char* format;
        double* wert;
    };
    // The fields get addresses inside the global editor state, so input lands there directly and
    // the targets outlive this call. The field width repeats the width in the format, and the ids
    // are those used for checking and drawing.
    const Wert werte[] = {{498, 138, 202, 6, "%6.1f", &e.t1},
                          {515, 290, 201, 12, "%12.1f", &e.wt1},
                          {537, 138, 284, 6, "%6.1f", &e.t2},
                          {543, 290, 283, 12, "%12.1f", &e.wt2},
                          {502, 56, 402, 10, "%10.3f", &e.itDm4},
                          {503, 205, 402, 6, "%6.2f", &e.abminderung},
                          {504, 325, 402, 10, "%10.3f", &e.itCalDm4}};
    for (const Wert& w : werte)
        Register_Seitenfeld(w.id,
                            Add_Float_to_PS(x0 + w.x, y0 + w.y, w.breite, w.format, 0, w.id, w.wert),
                            seite);
    const int anwendung = CurOb_Application_Number();
    int h = Add_Logical_Button_to_PS(x0 + 138, y0 + 227, 514, &e.t1Gesetzt);
    // The switch itself exists in each application; only its caption depends on the host, number
    // 11 here and number 10 for the EC 2 row.
    if (anwendung == 11)
        Add_Aligned_Connected_Text_to_Button_of_PS(h, x0 + 164, y0 + 239, "t vorgeben", 4096,
                                                   BLACK_CI);
    Register_Seitenfeld(514, h, seite);
    h = Add_Logical_Button_to_PS(x0 + 138, y0 + 309, 533, &e.t2Gesetzt);
    if (anwendung == 10)
        Add_Aligned_Connected_Text_to_Button_of_PS(h, x0 + 164, y0 + 321, "t vorgeben", 4096,
                                                   BLACK_CI);
    Register_Seitenfeld(533, h, seite);
    Register_Seitenfeld(625, Text_Button(x0 + 455, y0 + 199, 625, "DIN 4227       ",
                                         "Kriech- und Schwind-\nparameter n. DIN 4227"),
                        seite);
    Register_Seitenfeld(626, Text_Button(x0 + 455, y0 + 285, 626, "EC 2           ",
                                         "Kriech- und Schwind-\nparameter n. EC 2"),
                        seite);
    // The web buttons are created for the box girder alone, the one shape for which drawing adds
    // their frame.
    if (type == QUERSCHNITT_HOHLKASTEN) {
        Register_Seitenfeld(596, Text_Button(x0 + 455, y0 + 381, 596, "Steg links     ",
                                             "Stegkoordinaten\nfestlegen"),
                            seite);
        Register_Seitenfeld(597, Text_Button(x0 + 455, y0 + 415, 597, "Steg rechts    ", nullptr),
                            seite);
    }
}

// Gives each field its own decimal digit, so one number tells which failed: t2 and the reduction
// factor both at 0 give 1010, and 0 means no complaint. The fields are tested independently, so
// one call marks them all. Zero counts as invalid.
int Check_Torsionswerte(void)
{
    const QuerschnittEditorZustand& e = QuerschnittEditor;
    int code = 0;
    if (Mark_Seitenfeld(498, e.t1 <= 0.0)) code += 1;
    if (Mark_Seitenfeld(537, e.t2 <= 0.0)) code += 10;
    if (Mark_Seitenfeld(502, e.itDm4 <= 0.0)) code += 100;
    if (Mark_Seitenfeld(503, e.abminderung <= 0.0)) code += 1000;
    return code;
}

void Draw_Querschnittswerte_Seite(int type, int norm)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    const int x0 = e.ursprungX, y0 = e.ursprungY;
    const int anwendung = CurOb_Application_Number();
    // The host can switch on a row that the code family alone would not: norm 0 gives only DIN
    // 4227, but in application 10 both rows; norm 3 gives only EC 2, but in application 11 both.
    const bool din = norm == 0 || anwendung == 11;
    const bool ec2 = norm != 0 || anwendung == 10;
    // Comes first; the calls below then set the activity of this page's fields one by one.
    Hide_Querschnitt_Seitenfelder(5);
    if (type == QUERSCHNITT_HOHLKASTEN) {
        Rahmen(x0, y0, 441, 349, 607, 458, 605, 371);
        Text(x0, y0, 456, 364, "Stegkoordinaten", kSchrift, true);
        Set_Seitenfeld_Aktiv(596, 1);
    }
    Rahmen(x0, y0, 48, 151, 430, 339, 427, 173);
    Rahmen(x0, y0, 441, 151, 607, 339, 605, 173);
    Rahmen(x0, y0, 48, 349, 431, 458, 429, 371);
    pxFgc(GetJUVColor(BUTTON_CI));
    pxLine(x0 + 49, y0 + 254, x0 + 429, y0 + 254);
    pxLine(x0 + 442, y0 + 254, x0 + 606, y0 + 254);
    Text(x0, y0, 456, 166, "Kriechen und Schwinden", kSchrift, true);
    Text(x0, y0, 63, 166, "Torsionswiderstandsmoment für Bemessung", kSchrift, true);
    Text(x0, y0, 63, 364, "Torsionsträgheitsmoment für Schnittgrößen", kSchrift, true);
    Zeilen_Texte(x0, y0, 0, "DIN 4227", din);
    Zeilen_Texte(x0, y0, 82, "EC 2", ec2);
    Text(x0, y0, 259, 297, "\x88", kSchrift, din);
    Text(x0, y0, 259, 215, "\x88", kSchrift, ec2);
    Text(x0, y0, 79, 392, "I    [dm   ]", kSchrift, true);
    Text(x0, y0, 84, 394, "T", kKlein, true);
    Text(x0, y0, 121, 387, "4", kKlein, true);
    Text(x0, y0, 194, 392, "Abminderung [-]", kSchrift, true);
    Text(x0, y0, 347, 392, "I       [dm   ]", kSchrift, true);
    Text(x0, y0, 352, 394, "T,cal", kKlein, true);
    Text(x0, y0, 403, 387, "4", kKlein, true);
    Text(x0, y0, 175, 416, "x                      =", kSchrift, true);
    // Called for the marks on the fields; the code is not needed here.
    Check_Torsionswerte();
    Set_Seitenfeld_Aktiv(514, din ? 1 : -1);
    // A thickness can be entered only if its row applies and its switch is set. The moduli get -2
    // instead of 1 because they are results, and -1 goes to whatever does not apply.
    Set_Seitenfeld_Aktiv(498, din && e.t1Gesetzt == 1 ? 1 : -1);
    Set_Seitenfeld_Aktiv(515, din ? -2 : -1);
    Set_Seitenfeld_Aktiv(533, ec2 ? 1 : -1);
    Set_Seitenfeld_Aktiv(537, ec2 && e.t2Gesetzt == 1 ? 1 : -1);
    Set_Seitenfeld_Aktiv(543, ec2 ? -2 : -1);
    Set_Seitenfeld_Aktiv(502, -2);
    Set_Seitenfeld_Aktiv(504, -2);
    Set_Seitenfeld_Aktiv(503, 1);
    // Has to precede the refresh loop, or the page would show the old product: 250 dm^4 with a
    // factor of 0.5 gives 125.
    e.itCalDm4 = e.itDm4 * e.abminderung;
    Set_Seitenfeld_Aktiv(597, e.symmetrisch ? -1 : 1);
    // Narrower than ec2: a norm other than 0, 1 and 3 opens the EC 2 row but not this button.
    Set_Seitenfeld_Aktiv(626, norm == 1 || norm == 3 || anwendung == 10 ? 1 : -1);
    Set_Seitenfeld_Aktiv(625, din ? 1 : -1);
    // Runs last so that the fields show the values and activity set above; an id without a handle
    // is skipped.
    for (int id : {498, 515, 537, 543, 502, 503, 504, 514, 533})
        if (const int h = Querschnitt_Feld(id)) Refresh_Button_of_PS(h);
}

// Rebuilds the outline of the section at index and derives both torsion moduli from it. Without a
// working copy, with an index out of range or when memory runs out, the moduli and thicknesses
// stay as they were.
void Recalc_Torsion_Edit(int index, int type)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    if (!e.arbeitskopie || index < 0 || index >= e.arbeitsAnzahl) return;
    const BrueckenQuerschnitt& r = e.arbeitskopie[index];
    // A copy, because the box girder branch passes it on by address; the section in the working
    // copy keeps its values.
    QuerschnittsWerte w = r.werte;
    // 36 is the number of outline points and must match the count passed to the calls below. z is
    // requested only once y exists, and the error codes 100 and 101 tell which of the two failed.
    double* y = static_cast<double*>(JUVCalloc("br_quer_werte", __LINE__, "null", 36, sizeof(double)));
    double* z = y ? static_cast<double*>(JUVCalloc("br_quer_werte", __LINE__, "null", 36, sizeof(double)))
                  : nullptr;
    if (!y) Show_Memory_Error(100);
    else if (!z) Show_Memory_Error(101);
    if (y && z) {
        double hoehe = w.hoehe, innen = w.innenDurchmesser;
        Build_Querschnittsumriss(type, -1, y, z, 36, &hoehe, &innen);
        if (type == QUERSCHNITT_HOHLKASTEN) {
            double ys = 0.0, zs = 0.0, zelle = 0.0;
            Calc_Polygon_Area_Centroid(y + 21, z + 21, 14, &ys, &zs, &zelle);
            // Must run before the torsion call: w goes in by address here, and its stegFlaeche is
            // read there.
            Calc_Hohlkasten_Values(y, z, 36, &w);
            double ak = 0.0, t_min = 0.0;
            const double wt = Calc_Hohlkasten_Torsion(y, z, 36, w.stegFlaeche, &ak, &t_min);
            e.wt1 = e.wt2 = wt;
            // A given thickness yields W = 2 * Ak * t: 20000 cm^2 and 30 cm make 1200000 cm^3.
            // Otherwise the calculated modulus stays and the smallest wall thickness is put into
            // the field.
            if (e.t1Gesetzt) e.wt1 = 2.0 * ak * e.t1;
            else e.t1 = t_min;
            if (e.t2Gesetzt) e.wt2 = 2.0 * ak * e.t2;
            else e.t2 = t_min;
        } else {
            double ak = 0.0, t = 0.0, uk = 0.0, c[4];
            // A given thickness counts half on each of the four sides, so t1 = 20 sets the four
            // distances to 10; without one the section's own edge distances are used. The EC 2
            // pass refills the array from its own switch and distances.
            for (int k = 0; k < 4; ++k) c[k] = e.t1Gesetzt ? 0.5 * e.t1 : w.randabstandDIN[k];
            e.wt1 = Calc_Torsion_Value(0, type, y, z, 36, innen, c, &ak, &t, &uk);
            for (int k = 0; k < 4; ++k) c[k] = e.t2Gesetzt ? 0.5 * e.t2 : w.randabstandEC2[k];
            e.wt2 = Calc_Torsion_Value(1, type, y, z, 36, innen, c, &ak, &t, &uk);
        }
    }
    // Reached after failed requests too, where z or both can be null, so each pointer is tested by
    // itself.
    if (z) JUVFree("br_quer_werte", __LINE__, "null", z);
    if (y) JUVFree("br_quer_werte", __LINE__, "null", y);
}

// ---- Web coordinates sheet -------------------------------------------------------------------------

namespace {

// Centre of the web sheet, kept between calls so that it reopens where it was. Static storage
// starts at zero, so gesetzt 0 means not placed yet.
struct Blattmitte {
    int x, y, gesetzt;
};
Blattmitte StegMitte;

}  // namespace

// Returns 1 after confirmation and 0 after cancel. The caller's four corners and the automatic
// flag are written only on 1; until then the fields work on copies.
int Edit_Stegkoordinaten(int side, const double* y, const double* z, int n, double* corner_y,
                         double* corner_z, int* automatic)
{
    if (!StegMitte.gesetzt) StegMitte = Blattmitte{NPIXEL_X / 2, NPIXEL_Y / 2, 1};
    int x1 = StegMitte.x - 123, y1 = StegMitte.y - 154;
    int x2 = StegMitte.x + 122, y2 = StegMitte.y + 154;
    // The frame may be changed by this check, so the centre is taken again from the corners it
    // leaves.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    StegMitte.x = (x1 + x2) / 2;
    StegMitte.y = (y1 + y2) / 2;
    double ey[4], ez[4];
    for (int i = 0; i < 4; ++i) ey[i] = corner_y[i], ez[i] = corner_z[i];
    int flag = *automatic;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, side == 0 ? "STEG LINKS" : "STEG RECHTS", 640, 1);
    Draw_Funny_Area_to_PS(4, x1 + 9, y1 + 39, x1 + 236, y1 + 224, 0);
    pxFgc(GetJUVColor(BUTTON_CI));
    pxRect(x1 + 10, y1 + 40, x1 + 234, y1 + 61);
    Draw_Funny_Text_to_PS(x1 + 77, y1 + 54, "Stegkoordinaten", kSchrift, 2);
    Draw_Funny_Area_to_PS(4, x1 + 10, y1 + 229, x1 + 234, y1 + 269, 0);
    Draw_Funny_Text_to_PS(x1 + 69, y1 + 245, "Grafische Kontrolle", kSchrift, 2);
    Draw_Funny_Text_to_PS(x1 + 67, y1 + 261, "über Druckvorschau", kSchrift, 2);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 81, "Pkt.       y                 z", kSchrift, 2);
    Draw_Funny_Text_to_PS(x1 + 75, y1 + 98, "cm                    cm", kSchrift, 2);
    int felder[8];
    for (int i = 0; i < 4; ++i) {
        const char nr[2] = {static_cast<char>('1' + i), 0};
        Draw_Funny_Text_to_PS(x1 + 21, y1 + 122 + 21 * i, nr, kSchrift, 2);
        // Ids 1 to 4 are the y values and 5 to 8 the z values of the points labelled 1 to 4; they
        // must stay apart from 10, 12 and 13 used below.
        felder[i] = Add_Float_to_PS(x1 + 40, y1 + 109 + 21 * i, 7, "%7.1f", 0, 1 + i, &ey[i]);
        felder[4 + i] = Add_Float_to_PS(x1 + 137, y1 + 109 + 21 * i, 7, "%7.1f", 0, 5 + i, &ez[i]);
    }
    for (int f : felder) Add_SingleStep_to_Float(f, 0.0, 5.0, 100.0);
    const int abbruch =
        Add_Single_Button_to_PS(x1 + 10, y1 + 280, 0, 10, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(abbruch, "Abbruch");
    Set_Comment_to_Button_PS(Add_Help_to_PS(x1 + 110, y1 + 280, 0, 0, 0, ""), "Hilfe");
    Set_Comment_to_Button_PS(
        Add_Single_Button_to_PS(x1 + 210, y1 + 280, 0, 12, nullptr, SYMBOLIC_OK_RASTER, 0),
        "Bestätigen und\nverlassen");
    const int box = Add_Logical_Button_to_PS(x1 + 77, y1 + 201, 13, &flag);
    Add_Aligned_Connected_Text_to_Button_of_PS(box, x1 + 99, y1 + 213, "Automatisch", kSchrift,
                                               BLACK_CI);
    int dx0 = 0, dy0 = 0;
    Activate_Kleines_Blatt(abbruch, &dx0, &dy0);
    int rc = -1;
    while (rc < 0) {
        // Repeated on each pass, so in automatic mode the computed corners replace whatever the
        // fields held. After switching it off, the last computed corners remain as the start for
        // manual input.
        if (flag == 1) Calc_Steg_Coordinates(side, y, z, n, ey, ez);
        for (int f : felder) {
            Change_Activity_PS(f, flag == 1 ? -2 : 1);
            Refresh_Button_of_PS(f);
        }
        // Codes other than 10 and 12 leave rc at -1, so the loop turns again and applies a changed
        // switch to the fields.
        const int code = Edit_Prop_Sheet();
        if (code == 10) rc = 0;
        if (code == 12) rc = 1;
    }
    // Runs after cancel as well, and receives the remembered centre by address.
    Close_Kleines_Blatt(&StegMitte.x, &StegMitte.y, dx0, dy0);
    if (rc == 1) {
        for (int i = 0; i < 4; ++i) corner_y[i] = ey[i], corner_z[i] = ez[i];
        *automatic = flag;
    }
    return rc;
}
