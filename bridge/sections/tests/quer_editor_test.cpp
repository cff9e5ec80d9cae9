// The library sheet's edit values, the outline built from them, the torsion constant of the
// edited geometry, storing a section, the name sheet, the section lists and the sheet itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/sections/br_dat01.h"
#include "bridge/sections/br_quer_edit.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_notbuilt.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_test.h"

namespace {

const double kPi = 3.14159265358979323846;

bool Logged(const char* text)
{
    for (const std::string& line : ZW_Get_Call_Log())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// A working copy of the five default sections (and the library, for the sheet).
struct Editor : ::testing::Test {
    void SetUp() override
    {
        Free_BrueckenQuerschnitte();
        Create_Default_BrueckenQuerschnitte();
        QuerschnittEditorZustand& e = QuerschnittEditor;
        e.mitteGesetzt = 0;
        e.arbeitsAnzahl = BrueckenQuerschnittAnzahl;
        e.arbeitskopie = static_cast<BrueckenQuerschnitt*>(
            JUV_CALLOC(e.arbeitsAnzahl, sizeof(BrueckenQuerschnitt)));
        for (int i = 0; i < e.arbeitsAnzahl; ++i)
            Copy_BrueckenQuerschnitt(&e.arbeitskopie[i], &BrueckenQuerschnitte[i], i);
        e.symmetrisch = 0;
    }
    void TearDown() override
    {
        QuerschnittEditorZustand& e = QuerschnittEditor;
        if (e.arbeitskopie) {
            for (int i = 0; i < e.arbeitsAnzahl; ++i) Free_Querschnitt_Arrays(&e.arbeitskopie[i]);
            JUV_FREE(e.arbeitskopie);
        }
        e.arbeitskopie = nullptr;
        e.arbeitsAnzahl = 0;
        Free_BrueckenQuerschnitte();
        unsetenv("ZW_CUROB_APPNR");
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
    }
    BrueckenQuerschnitt& W(int i) { return QuerschnittEditor.arbeitskopie[i]; }
};

TEST_F(Editor, SpanOfTheEC2CaseWinsAndStoringSetsBoth)
{
    W(1).mitwBreiten1075[0].spannweite = 3000.0;
    W(1).mitwBreitenEC2[0].spannweite = 2500.0;
    Load_Querschnitt_Editwerte(1);
    EXPECT_DOUBLE_EQ(QuerschnittEditor.spannweite, 2500.0);
    Store_Mitwirkend1075_Editwerte(1, 1);
    Store_MitwirkendEC2_Editwerte(1, 1);
    EXPECT_DOUBLE_EQ(+W(1).mitwBreiten1075[0].spannweite, 2500.0);
    EXPECT_DOUBLE_EQ(+W(1).mitwBreitenEC2[0].spannweite, 2500.0);
}

TEST_F(Editor, TorsionConstantShowsInDm4WithItsReduction)
{
    W(0).werte.torsionskonstante = 250000.0;  // cm⁴
    W(0).werte.torsionsAbminderung = 0.5;
    W(0).aktiv = -1;
    Load_Querschnitt_Editwerte(0);
    EXPECT_NEAR(QuerschnittEditor.itDm4, 25.0, 1e-12);    // 250000 x 0.0001 dm⁴
    EXPECT_NEAR(QuerschnittEditor.itCalDm4, 12.5, 1e-12);
    EXPECT_EQ(QuerschnittEditor.aktiv, 0);
    W(0).aktiv = 0;
    Load_Querschnitt_Editwerte(0);
    EXPECT_EQ(QuerschnittEditor.aktiv, 0);
}

TEST_F(Editor, DimensionsOfTheDefaultsRebuildTheirOutlines)
{
    // The default box girder of the outline table, left half mirrored: (y, z) in cm.
    const double kasten[36][2] = {
        {0, 0},      {230, 0},    {293, 0},    {500, 0},    {575, 1},    {575, 21},
        {353, 44},   {293, 91},   {250, 291},  {220, 311},  {0, 311},    {-220, 311},
        {-250, 291}, {-293, 91},  {-353, 44},  {-575, 21},  {-575, 1},   {-500, 0},
        {-293, 0},   {-230, 0},   {0, 0},      {0, 28},     {-100, 28},  {-230, 45},
        {-230, 45},  {-230, 91},  {-200, 251}, {-180, 271}, {0, 271},    {180, 271},
        {200, 251},  {230, 91},   {230, 45},   {230, 45},   {100, 28},   {0, 28}};
    Load_Querschnitt_Editwerte(3);
    double y[36], z[36], h = 0, d = 0;
    Build_Querschnittsumriss(3, -1, y, z, 36, &h, &d);
    for (int i = 0; i < 36; ++i) {
        EXPECT_NEAR(y[i], kasten[i][0], 1e-9) << i;
        EXPECT_NEAR(z[i], kasten[i][1], 1e-9) << i;
    }
    // Rectangle 80 x 120, T-beam and I-section of their default outlines.
    for (int t = 0; t < 3; ++t) {
        Load_Querschnitt_Editwerte(t);
        const BrueckenQuerschnitt& q = W(t);
        std::vector<double> by(q.anzPunkte), bz(q.anzPunkte);
        Build_Querschnittsumriss(t, -1, by.data(), bz.data(), q.anzPunkte, &h, &d);
        for (int i = 0; i < q.anzPunkte; ++i) {
            EXPECT_NEAR(by[i], q.konturY[i], 1e-9) << t << " " << i;
            EXPECT_NEAR(bz[i], q.konturZ[i], 1e-9) << t << " " << i;
        }
    }
    EXPECT_DOUBLE_EQ(Geometrie_Wert(0, 375), 80.0);
    EXPECT_DOUBLE_EQ(Geometrie_Wert(0, 374), 120.0);
    // Loading another type leaves the box girder's values alone.
    Geometrie_Wert(3, 486) = 99.0;
    Load_Querschnitt_Editwerte(1);
    EXPECT_DOUBLE_EQ(Geometrie_Wert(3, 486), 99.0);
}

TEST_F(Editor, SymmetricOptionCopiesTheLeftValuesOntoThePage)
{
    Load_Querschnitt_Editwerte(1);
    Geometrie_Wert(1, 385) = 111.0;
    Geometrie_Wert(1, 380) = 33.0;
    QuerschnittEditor.symmetrisch = 1;
    double y[10], z[10];
    Build_Querschnittsumriss(1, -1, y, z, 10, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(Geometrie_Wert(1, 386), 111.0);
    EXPECT_DOUBLE_EQ(Geometrie_Wert(1, 381), 33.0);
    EXPECT_DOUBLE_EQ(z[2], 33.0);
    QuerschnittEditor.symmetrisch = 0;
}

TEST_F(Editor, TorsionConstantOfTheEditedShapes)
{
    QuerschnittEditor.abminderung = 0.5;
    // Rectangle 80 x 120: I_T = 12 018 641.6 cm⁴ (b h³ (1/3 - 0.21 q (1 - q⁴/12)) form of the
    // rectangle, q = 80/120).
    Load_Querschnitt_Editwerte(0);
    Calc_Torsion_IT_Edit(0);
    EXPECT_NEAR(QuerschnittEditor.itDm4, 1201.86416, 1e-4);
    EXPECT_NEAR(QuerschnittEditor.itCalDm4, 600.93208, 1e-4);
    // Full ring D 80: pi/64 x 80⁴ = 2 010 619.3 cm⁴; with d 40: pi/64 (80⁴ - 40⁴) = 1 884 955.6.
    Geometrie_Wert(4, 370) = 80.0;
    Geometrie_Wert(4, 371) = 0.0;
    Calc_Torsion_IT_Edit(4);
    EXPECT_NEAR(QuerschnittEditor.itDm4, kPi / 64.0 * std::pow(80.0, 4) * 0.0001, 1e-9);
    EXPECT_NEAR(QuerschnittEditor.itDm4, 201.06193, 1e-5);
    Geometrie_Wert(4, 371) = 40.0;
    Calc_Torsion_IT_Edit(4);
    EXPECT_NEAR(QuerschnittEditor.itDm4, 188.49556, 1e-5);
    // A T-beam without the left flange: web 150 + (25 + 25)/2 = 175 wide, 160 high, right flange
    // 250 long and (110 x 30 x 0.5 + 30 x 250) / 250 = 36.6 thick. By the rectangle rules:
    // web a c³ (1 - 0.63 q + 0.052 q⁵) with a 175, c 160; flange a c³ (1 - 0.315 c/a).
    Load_Querschnitt_Editwerte(1);
    Geometrie_Wert(1, 385) = Geometrie_Wert(1, 387) = 0.0;
    Calc_Torsion_IT_Edit(1);
    const double q = 160.0 / 175.0;
    const double steg = 175.0 * std::pow(160.0, 3) * (1 - 0.63 * q + 0.052 * std::pow(q, 5));
    const double flansch = 250.0 * std::pow(36.6, 3) * (1 - 0.315 * 36.6 / 250.0);
    EXPECT_NEAR(QuerschnittEditor.itDm4, (steg + flansch) / 3.0 * 0.0001, 1e-6);
    // Box girder: walls of no length keep the value before.
    QuerschnittEditor.itDm4 = 7.0;
    for (int id = QE_FELD_ERSTES; id <= QE_FELD_LETZTES; ++id) Geometrie_Wert(3, id) = 0.0;
    Calc_Torsion_IT_Edit(3);
    EXPECT_DOUBLE_EQ(QuerschnittEditor.itDm4, 7.0);
    // The default box girder gives a positive Bredt value.
    Load_Querschnitt_Editwerte(3);
    Calc_Torsion_IT_Edit(3);
    EXPECT_GT(QuerschnittEditor.itDm4, 0.0);
}

TEST_F(Editor, StoringWritesTheEditValuesAndRecomputes)
{
    Load_Querschnitt_Editwerte(0);
    W(0).werte.torsionskonstanteManuell = 1;
    Geometrie_Wert(0, 375) = 100.0;
    Geometrie_Wert(0, 374) = 50.0;
    QuerschnittEditor.aktiv = 0;
    Store_Querschnitt_Edit(0);
    const BrueckenQuerschnitt& q = W(0);
    EXPECT_EQ(q.aktiv, 0);
    EXPECT_EQ(+q.werte.torsionskonstanteManuell, 0);
    // The entered I_T is replaced by the section values: 100 x 50 cm rectangle, q = 0.5,
    // a c³ (1 - 0.63 q + 0.052 q⁵) / 3 = 100 x 50³ x 0.686625 / 3 = 2 860 937.5 cm⁴.
    EXPECT_NEAR(+q.werte.torsionskonstante, 2860937.5, 1e-6);
    EXPECT_DOUBLE_EQ(q.konturY[2], 100.0);
    EXPECT_DOUBLE_EQ(q.konturZ[2], 50.0);
    EXPECT_DOUBLE_EQ(+q.werte.flaeche, 0.5);  // 100 x 50 cm = 0.5 m²
    // The layers follow the new outline: the top layer runs 5 cm below the top edge.
    EXPECT_DOUBLE_EQ(+q.bewehrung.bewehrungslagen[0].lageZ1, 5.0);
    EXPECT_DOUBLE_EQ(+q.bewehrung.bewehrungslagen[0].lageY2, 95.0);
}

// ---- Lists ----------------------------------------------------------------------------------------

TEST_F(Editor, ListsShowTheSectionsByState)
{
    QuerschnittEditorZustand& e = QuerschnittEditor;
    Define_Prop_Sheet(0, 0, 300, 300, 1, 1, "T", 640, 1);
    int chosen = 0;
    e.liste = Add_Stringlist_to_PS(0, 0, 10, 16, 10, &chosen);
    // A second rectangle, deactivated, holding the given id 9.
    W(4) = W(0);
    W(4).konturY = W(4).konturZ = nullptr;
    W(4).bewehrung.bewehrungslagen = nullptr;
    Init_BrueckenQuerschnitt_Default(0, &W(4), 9);
    W(4).aktiv = 0;
    std::vector<int> index(e.arbeitsAnzahl + 10, 7);
    int row = -1;
    EXPECT_EQ(Fill_Querschnitt_Liste(0, 9, index.data(), &row), 0);
    std::vector<ZWListEntry> rows = ZW_Stringlist_Entries(e.liste);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].colour, BLACK_CI);
    EXPECT_EQ(rows[1].colour, MGREY_CI);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(index[0], 0);
    EXPECT_EQ(index[1], 4);
    EXPECT_EQ(index[2], -1);
    EXPECT_EQ(e.listenAnzahl, 2);

    // A deleted section of the given id: not in the sheet's list, red in the member list.
    W(4).aktiv = -1;
    Fill_Querschnitt_Liste(0, 9, index.data(), &row);
    EXPECT_EQ(ZW_Stringlist_Entries(e.liste).size(), 1u);
    BrueckenQuerschnitte[0].aktiv = -1;
    BrueckenQuerschnitte[0].id = 9;
    const int member = Add_Stringlist_to_PS(0, 0, 11, 16, 10, &chosen);
    int count = 0;
    int* stab = Fill_Stab_Querschnitt_Liste(0, 9, member, &count, nullptr, &row);
    ASSERT_NE(stab, nullptr);
    rows = ZW_Stringlist_Entries(member);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].colour, RED_CI);
    EXPECT_EQ(row, 0);
    // No section of the type: empty lists, rows 0 and -1.
    Fill_Querschnitt_Liste(7, 0, index.data(), &row);
    EXPECT_EQ(e.listenAnzahl, 0);
    EXPECT_EQ(row, 0);
    stab = Fill_Stab_Querschnitt_Liste(7, 0, member, &count, stab, &row);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(row, -1);
    JUV_FREE(stab);
    Undefine_Prop_Sheet();
}

// ---- Name sheet -------------------------------------------------------------------------------------

TEST_F(Editor, NameSheetPadsCutsAndKeepsOnCancel)
{
    char name[22] = "Voreinstellung RE";
    ZW_Push_Event("button 4");
    EXPECT_EQ(Edit_Querschnitt_Name("NEUER QUERSCHNITT", name), 1);
    EXPECT_STREQ(name, "Voreinstellung RE   ");

    char lang[40] = "Ein Name von mehr als zwanzig";
    ZW_Push_Event("button 4");
    EXPECT_EQ(Edit_Querschnitt_Name("NAME ÄNDERN", lang), 1);
    EXPECT_STREQ(lang, "Ein Name von mehr al");

    char alt[22] = "Alt";
    ZW_Push_Event("button 2");
    EXPECT_EQ(Edit_Querschnitt_Name("NAME DER KOPIE", alt), 0);
    EXPECT_EQ(std::memcmp(alt, "Alt\0", 4), 0);

    // Typed into the field: the sheet lies at the screen centre (250 x 168).
    const int x1 = NPIXEL_X / 2 - 125, y1 = NPIXEL_Y / 2 - 84;
    char neu[22] = "x";
    ZW_Push_Event(("press " + std::to_string(x1 + 45) + " " + std::to_string(y1 + 90)).c_str());
    ZW_Push_Event("value Brücke 1");
    ZW_Push_Event("button 4");
    EXPECT_EQ(Edit_Querschnitt_Name("NEUER QUERSCHNITT", neu), 1);
    EXPECT_STREQ(neu, "Br\x81" "cke 1            ");
}

// ---- Library sheet ------------------------------------------------------------------------------

struct Blatt : Editor {
    void SetUp() override
    {
        Editor::SetUp();
        // The sheet makes its own working copy.
        Editor::TearDown();
        Free_BrueckenQuerschnitte();
        Create_Default_BrueckenQuerschnitte();
        Reset_Not_Yet_Built_Reports();
        QuerschnittEditor.mitteGesetzt = 0;
    }
    static std::vector<std::string> Names()
    {
        std::vector<std::string> n;
        for (int i = 0; i < BrueckenQuerschnittAnzahl; ++i) n.push_back(BrueckenQuerschnitte[i].name);
        return n;
    }
    static void Push(const char* line) { ZW_Push_Event(line); }
};

TEST_F(Blatt, CancelAfterNewCopyAndDeleteLeavesTheLibrary)
{
    setenv("ZW_CUROB_APPNR", "10", 1);
    const std::vector<std::string> vorher = Names();
    for (const char* e : {"button 23", "button 4", "button 215", "button 4", "button 88",
                          "answer yes", "button 1"})
        Push(e);
    EXPECT_EQ(Edit_BrueckenQuerschnitte(0, 0, 0, 3, 8), 0);
    EXPECT_EQ(Names(), vorher);
    EXPECT_EQ(BrueckenQuerschnittAnzahl, 5);
    EXPECT_EQ(BrueckenQuerschnittZaehler, 5);
    EXPECT_EQ(ZW_Sheet_Depth(), 0);
}

TEST_F(Blatt, ConfirmDropsTheDeletedAndKeepsIdsAndOrder)
{
    setenv("ZW_CUROB_APPNR", "10", 1);
    // Two new rectangles (ids 5, 6); each moves the selection down, so the delete takes id 6.
    for (const char* e : {"button 23", "button 4", "button 23", "button 4"}) Push(e);
    Push("button 88");
    Push("answer yes");
    Push("button 3");
    EXPECT_EQ(Edit_BrueckenQuerschnitte(0, 0, 0, 3, 8), 1);
    ASSERT_EQ(BrueckenQuerschnittAnzahl, 6);
    const int ids[6] = {0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(BrueckenQuerschnitte[i].id, ids[i]) << i;
    EXPECT_EQ(BrueckenQuerschnitte[5].typ, 0);
    EXPECT_EQ(BrueckenQuerschnittZaehler, 7);  // one past the last id handed out
}

TEST_F(Blatt, LastSectionOfItsTypeIsNotDeleted)
{
    setenv("ZW_CUROB_APPNR", "10", 1);
    for (const char* e : {"button 88", "key enter", "button 3"}) Push(e);
    EXPECT_EQ(Edit_BrueckenQuerschnitte(3, 3, 3, 3, 8), 1);
    EXPECT_TRUE(Logged("ist der letzte Querschnitt vom Typ"));
    EXPECT_TRUE(Logged("Hohlkasten"));
    EXPECT_TRUE(Logged(u8"Löschvorgang abgebrochen!"));
    EXPECT_EQ(BrueckenQuerschnittAnzahl, 5);
    EXPECT_EQ(BrueckenQuerschnitte[3].aktiv, 1);
}

TEST_F(Blatt, TendonModeRefusesToDeactivateTheMembersSection)
{
    setenv("ZW_CUROB_APPNR", "53", 1);
    const int x1 = NPIXEL_X / 2 - 333, y1 = NPIXEL_Y / 2 - 254;
    static int aktivNachher;
    aktivNachher = -1;
    Push(("press " + std::to_string(x1 + 195) + " " + std::to_string(y1 + 66)).c_str());
    Push("key enter");
    Push("wait");
    Push("button 3");
    Define_Call_Allways_Function([] { aktivNachher = QuerschnittEditor.aktiv; });
    Activate_Call_Allways_Function(1);
    EXPECT_EQ(Edit_BrueckenQuerschnitte(0, 0, 0, 3, 8), 1);
    EXPECT_TRUE(Logged("ist Stab 0 zugeordnet"));
    EXPECT_TRUE(Logged("Querschnitt kann nicht deaktiviert werden!"));
    EXPECT_EQ(aktivNachher, 1);
    EXPECT_EQ(BrueckenQuerschnitte[0].aktiv, 1);
}

TEST_F(Blatt, NarrowRectangleIsMarkedBlocksTheListAndConfirmOpensTheCheck)
{
    setenv("ZW_CUROB_APPNR", "10", 1);
    BrueckenQuerschnitte[0].konturY[1] = BrueckenQuerschnitte[0].konturY[2] = 10.9;
    static int farbe, sperre;
    farbe = sperre = 0;
    for (const char* e : {"wait", "button 3", "wait", "button 1"}) Push(e);
    Define_Call_Allways_Function([] {
        const QuerschnittEditorZustand& e = QuerschnittEditor;
        if (!e.felder[375 - QE_FELD_ERSTES]) return;
        farbe = ZW_Float_Button_Color(e.felder[375 - QE_FELD_ERSTES]);
        sperre = ZW_Item(e.sperren[1]).activity;
    });
    Activate_Call_Allways_Function(1);
    EXPECT_EQ(Edit_BrueckenQuerschnitte(0, 0, 0, 3, 8), 0);
    EXPECT_EQ(farbe, Nearest_Color_Index(250, 171, 171));
    EXPECT_EQ(sperre, 1);
    EXPECT_TRUE(Logged("fung des aktuellen Zustandes"));  // the data check was shown
}

}  // namespace

TEST_F(Blatt, ConfirmKeepsTheExactRingArea)
{
    // Default ring D = 80 cm, no bore: A = pi x 0.4^2 = 0.502655 m2 (its drawn 32-gon has
    // 16 x 0.4^2 x sin(pi/16) x 2 = 0.499431 m2). Loading recomputes the same exact value, so the
    // area no longer changes between saves. The rectangle 80 x 120 cm keeps its outline's 0.96 m2.
    setenv("ZW_CUROB_APPNR", "10", 1);
    Push("button 3");
    EXPECT_EQ(Edit_BrueckenQuerschnitte(0, 0, 0, 3, 8), 1);
    ASSERT_EQ(BrueckenQuerschnittAnzahl, 5);
    for (int i = 0; i < 5; ++i) {
        BrueckenQuerschnitt& q = BrueckenQuerschnitte[i];
        if (q.typ == QUERSCHNITT_KREISRING) {
            EXPECT_NEAR(M_PI * 0.16, q.werte.flaeche, 1e-12);
            EXPECT_NEAR(40.0, q.werte.ys, 1e-12);
            EXPECT_NEAR(40.0, q.werte.zs, 1e-12);
            const double bestaetigt = q.werte.flaeche;
            Calc_Querschnittswerte(&q);
            EXPECT_NEAR(bestaetigt, q.werte.flaeche, 1e-12);
        } else if (q.typ == QUERSCHNITT_RECHTECK) {
            EXPECT_NEAR(0.96, q.werte.flaeche, 1e-12);
        }
    }
}

// ---- The outline of every geometry field changed alone -------------------------------------

namespace {

// The test's own judgement of an outline: rings split where a point repeats the ring's first,
// repeated neighbours dropped; a ring is sound when it has area and no two of its edges meet
// but neighbours at their shared point (a neighbour running back along its edge meets it); the
// cell's edges meet none of the contour's and its first point lies inside the contour.
struct Strecke {
    double y1, z1, y2, z2;
};

bool Treffen(const Strecke& a, const Strecke& b, bool nachbarn)
{
    const double ry = a.y2 - a.y1, rz = a.z2 - a.z1, sy = b.y2 - b.y1, sz = b.z2 - b.z1;
    const double nenner = ry * sz - rz * sy, qy = b.y1 - a.y1, qz = b.z1 - a.z1;
    const double laenge = std::max({std::hypot(ry, rz), std::hypot(sy, sz), 1.0});
    if (std::fabs(nenner) > 1e-9 * laenge * laenge) {
        const double t = (qy * sz - qz * sy) / nenner, u = (qy * rz - qz * ry) / nenner;
        if (nachbarn) return false;  // they meet at their shared point only
        return t >= -1e-9 && t <= 1 + 1e-9 && u >= -1e-9 && u <= 1 + 1e-9;
    }
    if (std::fabs(qy * rz - qz * ry) > 1e-9 * laenge * laenge) return false;  // parallel apart
    // Collinear: the overlap of their parameter ranges along a.
    const double rr = ry * ry + rz * rz;
    const double t0 = (qy * ry + qz * rz) / rr, t1 = ((b.y2 - a.y1) * ry + (b.z2 - a.z1) * rz) / rr;
    const double lo = std::max(0.0, std::min(t0, t1)), hi = std::min(1.0, std::max(t0, t1));
    return nachbarn ? hi - lo > 1e-9 : hi - lo >= -1e-9;
}

bool Umriss_Gesund(const std::vector<double>& y, const std::vector<double>& z)
{
    const int n = (int)y.size();
    std::vector<std::vector<int>> ringe;
    for (int a = 0; a < n;) {
        std::vector<int> r;
        int i = a;
        for (; i < n; ++i) {
            if (i > a + 2 && std::hypot(y[i] - y[a], z[i] - z[a]) < 1e-6) break;
            if (r.empty() || std::hypot(y[i] - y[r.back()], z[i] - z[r.back()]) >= 1e-6) r.push_back(i);
        }
        while (r.size() > 1 && std::hypot(y[r.back()] - y[r[0]], z[r.back()] - z[r[0]]) < 1e-6) r.pop_back();
        ringe.push_back(r);
        a = i + 1;
    }
    std::vector<std::vector<Strecke>> kanten;
    for (const std::vector<int>& r : ringe) {
        if (r.size() < 3) return false;
        double a2 = 0.0;
        std::vector<Strecke> k;
        for (size_t i = 0; i < r.size(); ++i) {
            const int p = r[i], q = r[(i + 1) % r.size()];
            a2 += y[p] * z[q] - y[q] * z[p];
            k.push_back({y[p], z[p], y[q], z[q]});
        }
        if (std::fabs(a2) < 1e-6) return false;
        const size_t m = k.size();
        for (size_t i = 0; i < m; ++i)
            for (size_t j = i + 1; j < m; ++j)
                if (Treffen(k[i], k[j], j == i + 1 || (i == 0 && j == m - 1))) return false;
        kanten.push_back(k);
    }
    for (size_t r = 1; r < kanten.size(); ++r) {
        for (const Strecke& a : kanten[r])
            for (const Strecke& b : kanten[0])
                if (Treffen(a, b, false)) return false;
        // The cell's first point inside the contour: a ray to the right crosses it oddly.
        const double py = kanten[r][0].y1, pz = kanten[r][0].z1 + 1.234e-7;
        int kreuzungen = 0;
        for (const Strecke& b : kanten[0])
            if ((b.z1 > pz) != (b.z2 > pz) && py < b.y1 + (pz - b.z1) * (b.y2 - b.y1) / (b.z2 - b.z1)) ++kreuzungen;
        if (kreuzungen % 2 == 0) return false;
    }
    return true;
}

double Summe(int typ, std::initializer_list<int> ids)
{
    double s = 0.0;
    for (int id : ids) s += Geometrie_Wert(typ, id);
    return s;
}

// Whether the heights the fields give add up: every chain of a side at most the height the
// shape's main chain gives (T-beam and I-section: their right flange; box girder: the outer
// chains left and right against the centre's, the cell's haunches on each side against the
// cell's height 552).
bool Hoehen_Addieren(int typ)
{
    switch (typ) {
    case 1: return Summe(1, {381, 383}) <= Summe(1, {380, 382, 384}) + 1e-9;
    case 2: return Summe(2, {381, 383, 386, 388}) <= Summe(2, {380, 382, 384, 456, 457}) + 1e-9;
    case 3: {
        const double h = Summe(3, {551, 552, 553}), zelle = Summe(3, {552});
        return Summe(3, {545, 546, 547, 548, 550}) <= h + 1e-9 && Summe(3, {558, 560, 561, 562, 563}) <= h + 1e-9 &&
               Summe(3, {554, 555, 556, 557}) <= zelle + 1e-9 && Summe(3, {559, 564, 565, 566}) <= zelle + 1e-9;
    }
    default: return true;
    }
}

}  // namespace

// Every geometry field of every shape changed alone (to 0, half, one and a half, +10 cm and
// -10 cm where it stays positive): the outline it gives is sound (a simple polygon, the cell
// inside, the heights adding up to the section's) exactly when the outline check finds no
// fault; a fault found names a point, an edge or the heights.
TEST_F(Editor, EveryFieldChangedAloneGivesASoundOutlineOrIsNamed)
{
    const std::vector<std::vector<int>> felder = {
        {374, 375},
        {379, 380, 381, 382, 383, 384, 385, 386, 387, 388, 394, 395},
        {379, 380, 381, 382, 383, 384, 386, 388, 394, 395, 456, 457, 458, 459, 460},
        {380, 381, 382, 383, 384, 386, 394, 456, 457, 458, 459, 460, 486, 487, 488, 489, 490, 491, 492, 493,
         494, 495, 496, 497, 545, 546, 547, 548, 550, 551, 552, 553, 554, 555, 556, 557, 558, 559, 560, 561,
         562, 563, 564, 565, 566},
        {370, 371}};
    int gesund = 0, benannt = 0;
    for (int typ = 0; typ < 5; ++typ) {
        const int n = W(typ).anzPunkte;
        for (int id : felder[(size_t)typ]) {
            Load_Querschnitt_Editwerte(typ);
            const double v = Geometrie_Wert(typ, id);
            for (double neu : {0.0, v / 2.0, 1.5 * v, v + 10.0, v - 10.0}) {
                if (neu < 0.0) continue;
                Load_Querschnitt_Editwerte(typ);
                Geometrie_Wert(typ, id) = neu;
                std::vector<double> y((size_t)n), z((size_t)n);
                double h = 0.0, d = 0.0;
                Build_Querschnittsumriss(typ, -1, y.data(), z.data(), n, &h, &d);
                const bool soll = Umriss_Gesund(y, z) && Hoehen_Addieren(typ);
                char text[200] = "";
                const int fehler = Find_Umriss_Fehler(typ, y.data(), z.data(), n, text, sizeof text);
                EXPECT_EQ(soll ? 0 : 1, fehler) << "type " << typ + 31 << " field " << id << " = " << neu << ": " << text;
                if (fehler) {
                    EXPECT_TRUE(std::strstr(text, "Punkt") || std::strstr(text, "Kanten") ||
                                std::strstr(text, "Höhe") || std::strstr(text, "Fläche"))
                        << text;
                }
                (soll ? gesund : benannt) += 1;
            }
        }
    }
    // Both kinds occur (the box's bottom slab 40 -> 30 cm is one that is named).
    EXPECT_GT(gesund, 100);
    EXPECT_GT(benannt, 5);
}

// The box of BR14 started as 35 with its bottom slab 40 -> 30 cm: H = 28 + 243 + 30 = 301 cm,
// while the outer chains stay 20 + 23 + 47 + 200 + 20 = 310 cm: the cantilever tips would stand
// 9 cm above the deck. The check names both chains and the height; the symmetry option copies
// the left web height 548 to the right one, 562.
TEST_F(Editor, BoxHeightsThatDoNotAddUpAreNamedAndSymmetryCopiesTheHeights)
{
    Load_Querschnitt_Editwerte(3);
    Geometrie_Wert(3, 551) = 30.0;
    double y[36], z[36], h = 0, d = 0;
    Build_Querschnittsumriss(3, -1, y, z, 36, &h, &d);
    EXPECT_NEAR(z[4], -9.0, 1e-9);
    char text[200] = "";
    ASSERT_EQ(1, Find_Umriss_Fehler(3, y, z, 36, text, sizeof text));
    EXPECT_STREQ("Höhen links 310.0 cm und rechts 310.0 cm größer als die Höhe 301.0 cm der Mitte", text);
    // The right web 200 -> 210 cm alone: the right chain 20 + 23 + 47 + 210 + 20 = 320 cm exceeds
    // H = 311 cm, the left one (310 cm) does not and is not named.
    Load_Querschnitt_Editwerte(3);
    Geometrie_Wert(3, 562) = 210.0;
    Build_Querschnittsumriss(3, -1, y, z, 36, &h, &d);
    ASSERT_EQ(1, Find_Umriss_Fehler(3, y, z, 36, text, sizeof text));
    EXPECT_STREQ("Höhe rechts 320.0 cm größer als die Höhe 311.0 cm der Mitte", text);
    // The cell 243 -> 160 cm high: its haunches 17 + 0 (554, 555) and 160 + 20 (556, 557) on each
    // side make 197 cm, the cell folds; it is named before the outer chains (310 cm against
    // H = 28 + 160 + 40 = 228 cm) that the lower cell takes along.
    Load_Querschnitt_Editwerte(3);
    Geometrie_Wert(3, 552) = 160.0;
    Build_Querschnittsumriss(3, -1, y, z, 36, &h, &d);
    ASSERT_EQ(1, Find_Umriss_Fehler(3, y, z, 36, text, sizeof text));
    EXPECT_STREQ("Hohlraum faltet sich: Höhen links 197.0 cm und rechts 197.0 cm größer als die Höhe 160.0 cm des Hohlraums",
                 text);
    // At 197 cm the haunches meet (a cell whose webs have no height of their own): no fold.
    Geometrie_Wert(3, 552) = 197.0;
    for (int id : {548, 562}) Geometrie_Wert(3, id) -= 46.0;  // the outer chains lowered with it
    Build_Querschnittsumriss(3, -1, y, z, 36, &h, &d);
    EXPECT_EQ(0, Find_Umriss_Fehler(3, y, z, 36, text, sizeof text)) << text;
    // The web of the default box (point 9, (250, 291)) moved to z = 0: its edges run through
    // the cell and along the deck.
    Load_Querschnitt_Editwerte(3);
    Build_Querschnittsumriss(3, -1, y, z, 36, &h, &d);
    EXPECT_EQ(0, Find_Umriss_Fehler(3, y, z, 36, nullptr, 0));
    z[8] = 0.0;
    EXPECT_EQ(1, Find_Umriss_Fehler(3, y, z, 36, text, sizeof text));
    EXPECT_NE(nullptr, std::strstr(text, "Kanten")) << text;
    // Symmetric: 548 = 190 gives 562 = 190 and the right web top z7 = 311 - 20 - 190 = 101 cm.
    Load_Querschnitt_Editwerte(3);
    Geometrie_Wert(3, 548) = 190.0;
    QuerschnittEditor.symmetrisch = 1;
    Build_Querschnittsumriss(3, -1, y, z, 36, &h, &d);
    QuerschnittEditor.symmetrisch = 0;
    EXPECT_DOUBLE_EQ(190.0, Geometrie_Wert(3, 562));
    EXPECT_NEAR(101.0, z[7], 1e-9);
    EXPECT_NEAR(z[13], z[7], 1e-9);
}
