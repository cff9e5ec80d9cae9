// Listing tables of the result engine, the state test, the hook reset and the point mapping
// tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_tables.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// A tree with two actions (A 1 "Eigengewicht", B 2 unnamed), load cases 11, 12 of A, 21, 22 of
// B, and imperfection 3 (id 50003); ids of a result file in the order the test gives.
class Tabellen : public ::testing::Test {
protected:
    Einwirkungsbaum* tree = nullptr;
    std::vector<int32_t> ids;
    XtrErgebnisDatei list = {};
    void SetUp() override
    {
        tree = Create_Einwirkungsbaum();
        Einwirkung* a = Add_Einwirkung(tree, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Einwirkung* b = Add_Einwirkung(tree, 1, 2, 1, 2, 2, "", 0, nullptr);
        Einwirkung* imp = Add_Einwirkung(tree, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0,
                                         nullptr);
        Add_Lastfall(a, 1, 11, 11, "LF 11", 0, nullptr, nullptr);
        Add_Lastfall(a, 1, 12, 12, "LF 12", 0, nullptr, nullptr);
        Add_Lastfall(b, 1, 21, 21, "LF 21", 0, nullptr, nullptr);
        Add_Lastfall(b, 1, 22, 22, "LF 22", 0, nullptr, nullptr);
        Add_Lastfall(imp, 1, 50003, 50003, "Schiefstellung", 0, nullptr, nullptr);
        // The table functions take no tree argument and find the actions through this global.
        // TearDown clears it before freeing the tree, so it does not point to freed memory.
        AktuellerEinwirkungsbaum = tree;
    }
    void TearDown() override
    {
        AktuellerEinwirkungsbaum = nullptr;
        Free_Einwirkungsbaum(tree);
    }
    void Ids(std::vector<int32_t> v)
    {
        ids = std::move(v);
        list.fallNummern = ids.data();
        list.faelle = static_cast<int32_t>(ids.size());
    }
};

std::vector<std::string> g_rows;
int g_row_limit = 100;
std::vector<int> g_positions;

int Kopf(FILE* fp, void*) { return std::fputs("KOPF\n", fp) >= 0; }
// Writes nothing and reports failure, which must stop the table before it adds text of its own.
int Kein_Kopf(FILE*, void*) { return 0; }
int Zeile(FILE* fp, void*, int32_t id, const char* name, double* values)
{
    crt_fprintf(fp, "%d %s %g\n", id, name, values[0]);
    g_rows.push_back(name);
    // The row is written before the limit is checked, so the row that reaches the limit is still
    // printed.
    return static_cast<int>(g_rows.size()) < g_row_limit ? 1 : 0;
}
// Values for every case but 22; value = id + point.
int Werte(int32_t id, int position, int point, int, double** values)
{
    // Static because the caller reads the value through the pointer after the return; the next
    // call overwrites it.
    static double v[1];
    g_positions.push_back(position);
    if (id == 22) return 0;
    v[0] = id + point;
    *values = v;
    return 1;
}

// The literals are split after \xCE because a hex escape takes in the hex digits that follow, and
// b is one.
const char* kEw = " \xCE{\xCE" "R0xf00} \xCE" "b";

std::string Heading(const char* text) { return std::string(kEw) + text + "\xCE" "r\n"; }

TEST_F(Tabellen, LoadCasesGroupedByActionInOrderOfFirstAppearance)
{
    Ids({21, 11, 50003, 22, 12, 99});
    File fp(std::tmpfile());
    g_rows.clear();
    g_row_limit = 100;
    g_positions.clear();
    ASSERT_EQ(1, Print_Lastfallergebnisse_Tabelle(fp.get(), 5, &list, Kopf, Zeile, Werte, nullptr));
    // 21 comes first, so action 2 leads; 22 belongs to it but has no values and gives no row. At
    // point 5 the value of 21 is 21 + 5 = 26. Imperfection 50003 is printed as 3 while its value
    // is still 50003 + 5 = 50008, and the unknown 99 goes under a placeholder heading without a
    // name.
    const std::string expected = "KOPF\n" + Heading("Einwirkung 2") + "21 LF 21 26\n" +
                                 Heading("Einwirkung 1: Eigengewicht") + "11 LF 11 16\n" +
                                 "12 LF 12 17\n" + Heading("Imperfektionen") +
                                 "3 Schiefstellung 50008\n" + Heading("Einwirkung ?????") +
                                 "99  104\n#END_OF_TEXT\n";
    EXPECT_EQ(expected, All_Of(fp.get()));
    // Positions are places in the id list counted from 1, in visiting order: 21 and 22 stand at 1
    // and 4, 11 and 12 at 2 and 5. The value function is asked for 22 too, before it refuses.
    EXPECT_EQ((std::vector<int>{1, 4, 2, 5, 3, 6}), g_positions);

    // A zero from the row writer ends the table.
    File fp2(std::tmpfile());
    g_rows.clear();
    // Rows 21 and 11 fill the limit, so 12 is left out, yet the closing line is still written. 22
    // does not count because it never reaches the row writer.
    g_row_limit = 2;
    ASSERT_EQ(1, Print_Lastfallergebnisse_Tabelle(fp2.get(), 5, &list, Kopf, Zeile, Werte, nullptr));
    EXPECT_EQ("KOPF\n" + Heading("Einwirkung 2") + "21 LF 21 26\n" +
                  Heading("Einwirkung 1: Eigengewicht") + "11 LF 11 16\n#END_OF_TEXT\n",
              All_Of(fp2.get()));

    // Missing inputs write nothing.
    File fp3(std::tmpfile());
    // A refusing header, a null list and a null row writer each return 0, and the file shared by
    // the three calls must stay empty.
    EXPECT_EQ(0, Print_Lastfallergebnisse_Tabelle(fp3.get(), 5, &list, Kein_Kopf, Zeile, Werte,
                                                  nullptr));
    EXPECT_EQ(0, Print_Lastfallergebnisse_Tabelle(fp3.get(), 5, nullptr, Kopf, Zeile, Werte,
                                                  nullptr));
    EXPECT_EQ(0, Print_Lastfallergebnisse_Tabelle(fp3.get(), 5, &list, Kopf, nullptr, Werte,
                                                  nullptr));
    EXPECT_EQ("", All_Of(fp3.get()));
}

std::vector<int32_t> g_visited;
// Notes a null load case as -1 and returns 0 on the third visit, which ends the walk.
int Besuch(void*, void*, int, Lastfall* lf, double*)
{
    g_visited.push_back(lf ? lf->header.id : -1);
    return g_visited.size() < 3;
}

TEST_F(Tabellen, WalkVisitsTheSameOrderAndStopsOnZero)
{
    Ids({21, 11, 22, 12, 50003});
    int a = 0;
    g_visited.clear();
    EXPECT_EQ(1, Walk_Lastfaelle_Nach_Einwirkung(&a, 0, &list, Besuch, Werte, nullptr));
    // 22 has no values and is skipped, and after 12 the visitor stops the walk, so 50003 is not
    // reached. The walk still returns 1.
    EXPECT_EQ((std::vector<int32_t>{21, 11, 12}), g_visited);
    EXPECT_EQ(0, Walk_Lastfaelle_Nach_Einwirkung(nullptr, 0, &list, Besuch, Werte, nullptr));
    EXPECT_EQ(0, Walk_Lastfaelle_Nach_Einwirkung(&a, 0, &list, nullptr, Werte, nullptr));
}

// ---- Factorization -----------------------------------------------------------------------------

class Faktorisierung : public ::testing::Test {
protected:
    Einwirkungsbaum* tree = nullptr;
    Lastfall* lf7 = nullptr;
    ExtrInfoGrid* grid = nullptr;
    double minimum[4] = {-1.5, 0, 0, 0};
    // For maximum cell 1 the value is taken from index 1 x abstand = 2. The 2.25 here and the 3.0
    // in plain would show up in the output if a wrong place were read.
    double maximum[4] = {2.25, 0, 0.0, 0};
    double plain[2] = {0.0, 3.0};
    FaktorisierungsZeile zeilen[3] = {{FAKT_MINIMUM, 0}, {FAKT_MAXIMUM, 1}, {FAKT_WERT, 0}};
    const char* formate[3] = {"%.2f", "%.3f", "%.1f"};
    FaktorisierungsTabelle t = {};
    void SetUp() override
    {
        tree = Create_Einwirkungsbaum();
        Einwirkung* a = Add_Einwirkung(tree, 0, 1, 1, 1, 1, "G", 0, nullptr);
        lf7 = Add_Lastfall(a, 1, 7, 7, "LF 7", 0, nullptr, nullptr);
        grid = Create_ExtrInfo(2, 2, 1);
        const ExtrInfoEntry e = {EXTRINFO_LASTFALL_TERM, 1.35f, 1.0f, lf7, -1};
        // Row 1: minimum cell 0, maximum cell 1 (value at maxWerte[2]), plain cell 0.
        Append_ExtrInfo_Entry(&e, Get_ExtrInfo_Cell(grid, 1, 0, EXTRINFO_MIN));
        Append_ExtrInfo_Entry(&e, Get_ExtrInfo_Cell(grid, 1, 1, EXTRINFO_MAX));
        Append_ExtrInfo_Entry(&e, Get_ExtrInfo_PlainCell(grid, 1, 0));
        t.minWerte = minimum;
        t.maxWerte = maximum;
        t.abstand = 2;
        t.werte = plain;
        t.herkunft = grid;
        t.zeilen = zeilen;
        // The table holds pointers to the fixture's arrays, so a test that changes formate[2]
        // changes the table too.
        t.formate = formate;
        t.zeilenAnzahl = 3;
    }
    void TearDown() override
    {
        Free_ExtrInfo(grid);
        Free_Einwirkungsbaum(tree);
    }
    std::string Print(int row = 1)
    {
        File fp(std::tmpfile());
        EXPECT_EQ(1, Print_Faktorisierung_Tabelle(fp.get(), row, &t));
        return All_Of(fp.get());
    }
};

TEST_F(Faktorisierung, ValuesAndLabelsAlignedInTheValueColumn)
{
    // maxWerte[1 x 2] = 0: with bit 2 the zero line has no label.
    t.flags = FAKT_NULL_OHNE_LABEL;
    // The values are padded on the right to the widest one, 5 characters, so 0.0 gets two blanks.
    // Both zero lines lack a label although their cells hold the same term as the first.
    EXPECT_EQ("\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 0 1\n \xCE" "b\xCE" "_Faktorisierung der "
              "Nachweisergebnisse\xCE" "r\n"
              " -1.50   1.35*Lf7\n"
              " 0.000\n"
              " 0.0  \n"
              "#END_OF_TEXT\n",
              Print());
    // Without the zero flag the 0.000 line gets its label. The missing format drops the third
    // line, and FAKT_NUR_ZEILEN leaves out the table head and the closing line.
    t.flags = FAKT_NUR_ZEILEN | FAKT_EINZUG;
    t.einzug = 2;
    formate[2] = nullptr;
    EXPECT_EQ("  -1.50   1.35*Lf7\n  0.000   1.35*Lf7\n", Print());
}

TEST_F(Faktorisierung, TableWidthFromValueWidthAndMinimum)
{
    // The width is wertBreite + 30 but at least minBreite. The last number of the head line turns
    // from 1 to 2 at a width of 107: 76 + 30 = 106 still gives 1, 77 + 30 = 107 gives 2.
    struct Fall {
        int wertBreite;
        int minBreite;
        const char* kopf;
    } faelle[] = {
        {12, 50, "1 0 -1 -1 0 1\n"},   // 50 wide
        {12, 30, "1 0 -1 -1 0 1\n"},   // 42 wide
        {12, 107, "1 0 -1 -1 0 2\n"},
        {77, 0, "1 0 -1 -1 0 2\n"},    // 107 wide
        {76, 0, "1 0 -1 -1 0 1\n"},
    };
    for (const Fall& f : faelle) {
        t.wertBreite = f.wertBreite;
        t.minBreite = f.minBreite;
        EXPECT_NE(std::string::npos, Print().find(f.kopf)) << f.wertBreite << " " << f.minBreite;
    }
    // The label wraps at w - indent - m - 3 with the continuation prefix: a table 12 + 30 wide
    // leaves 26 characters for "1.35*Lf7+1.5*Lf7+2.5*Lf7+3.5*Lf7".
    const ExtrInfoEntry e2 = {EXTRINFO_LASTFALL_TERM, 1.5f, 1.0f, lf7, -1};
    const ExtrInfoEntry e3 = {EXTRINFO_LASTFALL_TERM, 2.5f, 1.0f, lf7, -1};
    // Three more terms go into the cell that already holds 1.35*Lf7; the joined label is 32
    // characters long and no longer fits into 26.
    ExtrInfoCell* c = Get_ExtrInfo_Cell(grid, 1, 0, EXTRINFO_MIN);
    Append_ExtrInfo_Entry(&e2, c);
    Append_ExtrInfo_Entry(&e3, c);
    const ExtrInfoEntry e4 = {EXTRINFO_LASTFALL_TERM, 3.5f, 1.0f, lf7, -1};
    Append_ExtrInfo_Entry(&e4, c);
    t.wertBreite = 12;
    t.minBreite = 0;
    t.flags = FAKT_NUR_ZEILEN;
    const std::string s = Print();
    const std::string first = s.substr(0, s.find('\n'));
    EXPECT_EQ(0u, first.find(" -1.50          "));
    // Continuation lines start below the label: 1 blank of indent, 12 for the value column and 3
    // between make 16, which leaves 42 - 16 = 26 for the label.
    EXPECT_NE(std::string::npos, s.find("\n" + std::string(16, ' ') + "...")) << s;
}

TEST_F(Faktorisierung, MissingInputsWriteNothing)
{
    File fp(std::tmpfile());
    FaktorisierungsTabelle kein_grid = t;
    kein_grid.herkunft = nullptr;
    FaktorisierungsTabelle keine_zeilen = t;
    keine_zeilen.zeilenAnzahl = 0;
    FaktorisierungsTabelle keine_formate = t;
    keine_formate.formate = nullptr;
    // Each copy lacks just one input, so a wrong result points to that input alone.
    for (const FaktorisierungsTabelle* x : {&kein_grid, &keine_zeilen, &keine_formate})
        EXPECT_EQ(0, Print_Faktorisierung_Tabelle(fp.get(), 1, x));
    EXPECT_EQ(0, Print_Faktorisierung_Tabelle(fp.get(), 1, nullptr));
    EXPECT_EQ(0, Print_Faktorisierung_Tabelle(nullptr, 1, &t));
    EXPECT_EQ("", All_Of(fp.get()));
}

// ---- Small services ----------------------------------------------------------------------------

int Hook_Punkt(int) { return 1; }
int Hook_Laufblock(int, int, const double*, ExtrInfoGrid*) { return 1; }

TEST(ExtraktionsHooks, ResetKeepsOnlyTheRunBlockSlots)
{
    // XtrHooks is treated as 48 pointer slots in a row and copied with memcpy. The indices 16 and
    // 33 below depend on the order of its members: inserting or moving a hook ahead of them shifts
    // these numbers.
    void* slots[48];
    for (int i = 0; i < 48; ++i) slots[i] = reinterpret_cast<void*>(&Hook_Punkt);
    std::memcpy(&XtrHooks, slots, sizeof slots);
    XtrHooks.schnittExportLaufblock = Hook_Laufblock;
    XtrHooks.schnittDetailLaufblock = Hook_Laufblock;
    Reset_Extraktions_Hooks();
    std::memcpy(slots, &XtrHooks, sizeof slots);
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(i == 16 || i == 33, slots[i] != nullptr) << i;
    XtrHooks = {};
}

// ---- Point mapping registry --------------------------------------------------------------------

struct Aufruf {
    int mode, target;
    std::vector<float> coords;
    std::vector<int32_t> ints;
    int32_t value;
    void* user;
};
std::vector<Aufruf> g_calls;

// Records its arguments. It reads 5 integers in mode 0 and 3 in the other modes, so the caller
// must pass at least that many. The return value 7 differs from the 0 and 1 used for failure and
// success, so a 7 shows that the callback ran.
int Abbildung(int mode, int target, const float* c, const int32_t* ints, int32_t value,
              void* user)
{
    Aufruf a{mode, target, {}, {}, value, user};
    if (c) a.coords.assign(c, c + 2);
    a.ints.assign(ints, ints + (mode == 0 ? 5 : 3));
    g_calls.push_back(a);
    return 7;
}

TEST(Punktabbildungen, ElementsMapPointsAndCallbacksGetThem)
{
    int user = 0;
    const PunktabbildungVorgabe v[2] = {{10, 2, 0, 0, Abbildung, &user},
                                        {20, 1, 0, 0, nullptr, nullptr}};
    EXPECT_EQ(0, Init_Punktabbildungen(2, nullptr));
    ASSERT_EQ(1, Init_Punktabbildungen(2, v));
    ASSERT_NE(nullptr, Find_Punktabbildung(20));
    EXPECT_EQ(nullptr, Find_Punktabbildung(30));
    g_calls.clear();

    EXPECT_EQ(7, Call_Punktabbildung(10, 1, 2, 3, 4, 5));
    // Entry 20 was registered without a callback, so the call returns 0 and adds nothing to
    // g_calls.
    EXPECT_EQ(0, Call_Punktabbildung(20, 1, 2, 3, 4, 5));

    const float off[2] = {1.0f, -2.0f}, scale[2] = {2.0f, 0.5f}, in[2] = {3.0f, 4.0f};
    ASSERT_EQ(1, Set_Abbildung_Element(10, 600, 4, off, scale, 9));
    EXPECT_EQ(1100, Find_Punktabbildung(10)->elementKapazitaet);
    int32_t target = 0, value = 0;
    float out[2] = {};
    ASSERT_EQ(1, Map_Abbildung_Punkt(10, 600, in, &target, out, &value));
    EXPECT_EQ(4, target);
    // Each coordinate is off + scale x in: 1 + 2 x 3 = 7 and -2 + 0.5 x 4 = 0.
    EXPECT_EQ(7.0f, out[0]);
    EXPECT_EQ(0.0f, out[1]);
    EXPECT_EQ(9, value);
    // A free element (grown, never set) and one outside the table do not map.
    EXPECT_EQ(0, Map_Abbildung_Punkt(10, 599, in, &target, out, &value));
    EXPECT_EQ(0, Map_Abbildung_Punkt(10, 5000, in, &target, out, &value));

    EXPECT_EQ(7, Map_Abbildung_Punkt_Call(10, 600, in, 1, 2, 3));
    ASSERT_EQ(1, Add_Abbildung_Punkt(10, 600, 3, in, 5));
    // Element 599 is free, so the point is stored without a mapping: the call succeeds and reading
    // point 4 gives target -1. Point 5 was not added, so reading it returns 0.
    ASSERT_EQ(1, Add_Abbildung_Punkt(10, 599, 4, in, 6));
    EXPECT_EQ(1003, Find_Punktabbildung(10)->punktKapazitaet);
    ASSERT_EQ(1, Get_Abbildung_Punkt(10, 3, &target, out, &value));
    EXPECT_EQ(4, target);
    EXPECT_EQ(7.0f, out[0]);
    EXPECT_EQ(5, value);
    ASSERT_EQ(1, Get_Abbildung_Punkt(10, 4, &target, out, &value));
    EXPECT_EQ(-1, target);
    EXPECT_EQ(0, Get_Abbildung_Punkt(10, 5, &target, out, &value));

    EXPECT_EQ(7, Call_Abbildung_Punkt(10, 3, 4, 5, 6));
    // The result is dropped: the lookup makes entry 10 the current one, which the next call uses
    // instead of an id.
    Find_Punktabbildung(10);
    EXPECT_EQ(7, Call_Abbildung_Punkt_Aktuell(3, 7, 8, 9));
    // Entry 10 was called once in mode 0, once with a mapped point and twice with a stored point.
    // The value is 9 where it comes from the element and 5 where it comes from the stored point.
    ASSERT_EQ(4u, g_calls.size());
    EXPECT_EQ(0, g_calls[0].mode);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5}), g_calls[0].ints);
    EXPECT_EQ(&user, g_calls[0].user);
    EXPECT_EQ(1, g_calls[1].mode);
    EXPECT_EQ(4, g_calls[1].target);
    EXPECT_EQ(7.0f, g_calls[1].coords[0]);
    EXPECT_EQ(0.0f, g_calls[1].coords[1]);
    EXPECT_EQ(9, g_calls[1].value);
    EXPECT_EQ(2, g_calls[2].mode);
    EXPECT_EQ(5, g_calls[2].value);
    EXPECT_EQ((std::vector<int32_t>{7, 8, 9}), g_calls[3].ints);

    Free_Punktabbildungen();
    EXPECT_EQ(nullptr, Find_Punktabbildung(10));
    // Freeing also drops the current entry, so the call without an id returns 0 instead of
    // reaching the old callback.
    EXPECT_EQ(0, Call_Abbildung_Punkt_Aktuell(3, 7, 8, 9));
}

} // namespace

namespace {

// A first argument of 1 decides alone, even without a proof. With 0 the extremizations of the
// proof count: none or one gives 0, two give 1.
TEST(Zustaende, MoreThanOneObjectMeansSeveralStates)
{
    EXPECT_EQ(1, Nachweis_Hat_Mehrere_Zustaende(1, 0, nullptr));
    EXPECT_EQ(0, Nachweis_Hat_Mehrere_Zustaende(0, 0, nullptr));
    Nachweis* proof = Create_Nachweis(0, 1, 1, "N", 0, nullptr);
    ASSERT_NE(nullptr, proof);
    EXPECT_EQ(0, Nachweis_Hat_Mehrere_Zustaende(0, 0, proof));
    ASSERT_NE(nullptr, Create_Extremierung_In(proof, 0, 1, 1, "E1"));
    EXPECT_EQ(0, Nachweis_Hat_Mehrere_Zustaende2(0, 0, proof));
    ASSERT_NE(nullptr, Create_Extremierung_In(proof, 0, 2, 2, "E2"));
    EXPECT_EQ(1, Nachweis_Hat_Mehrere_Zustaende(0, 0, proof));
    EXPECT_EQ(1, Nachweis_Hat_Mehrere_Zustaende2(0, 0, proof));
    // The proof was created outside a list, so the test has to free it itself.
    Free_Nachweis(proof);
}

} // namespace
