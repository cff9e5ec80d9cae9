// Listings of collectives and timber rules: the matrix table and its two layouts, the line-by-line
// table, the overview window, the k_mod groups and the timber deflection and creep tables.
#include <cstdio>
#include <string>
#include <vector>

#include "nachweise/proof_editor/holz_liste.h"
#include "nachweise/proof_editor/lkom_uebersicht.h"
#include "nad/nad_ec5.h"
#include "nad/nad_registry.h"
#include "nachweise/proof_editor/tests/proof_fixture.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// What a writer puts into a file.
std::string Written(void (*write)(FILE*, void*), void* data)
{
    FILE* fp = std::tmpfile();
    write(fp, data);
    std::rewind(fp);
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) out.append(buf, n);
    std::fclose(fp);
    return out;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') out.push_back(text.substr(start, i - start)), start = i + 1;
    return out;
}

class Listen : public ProofTest {
protected:
    void SetUp() override
    {
        ProofTest::SetUp();
        Types(Type("31 1 1 1 3 1 7 0 3 1 1") + Type("121 1 1 1 3 1 7 0 3 1 1") +
              Type("5 1 1 1 3 1 7 0 3 1 1") + Type("6 1 1 1 3 1 7 0 3 1 2") +
              Type("122 1 1 1 3 1 7 0 3 1 1") + Type("123 1 1 1 3 1 7 0 3 1 1") +
              Type("222 1 1 1 3 1 7 0 3 1 1"));
    }
    // n load cases 1..n of one variable action (plus G, accidental and seismic actions).
    void Cases(int n)
    {
        Free_Einwirkungen();
        g = Action(1, 1, 1, "G");
        q = Action(2, 2, 1, "Q");
        a = Action(3, 6, 1, "Anprall");
        e = Action(4, 7, 1, "Beben");
        for (int i = 1; i <= n; ++i) Case(i, "LF", i == 2 ? a : i == 3 ? e : q);
        Publish_Einwirkungen(0);
    }
    static std::string Table(const NachweisKnoten* p)
    {
        return Written([](FILE* fp, void* d) { Print_Lkom_Tabelle(static_cast<NachweisKnoten*>(d), nullptr, fp); },
                       const_cast<NachweisKnoten*>(p));
    }
    EinwirkungsKnoten *g = nullptr, *q = nullptr, *a = nullptr, *e = nullptr;
};

TEST_F(Listen, ColumnLayoutWithDesignSituations)
{
    Cases(3);  // load case 2 accidental, 3 seismic
    NachweisKnoten* p = Proof(7, 31);
    Collective(p, 1, {{1, 1, 1.0, 1.35, 1.35}, {3, 1, 1.0, 1.0, 1.0}});
    Collective(p, 2, {{1, 1, 1.0, 1.0, 1.0}, {2, 1, 1.0, 1.0, 1.0}, {3, 1, 1.0, 1.0, 1.0}});
    const std::vector<std::string> lines = Lines(Table(p));
    const std::vector<std::string> expected = {
        "#SHOWTABLE", "0 1 2",
        " \xCEHLastkollektive zum Nachweis 7\xCEr",
        " Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen",
        " BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, E=Erdbeben",
        "1 0 -1 -1 2",
        "6.0 21.7",  // 5 · 3 + 6.7
        "  LK     1    2    3    BS",
        // collective 1: no row for load case 2 (five blanks), seismic load case 3: "E "
        "    1   1.35      1.00  E ",
        // collective 2: accidental and seismic: "A "
        "    2   1.00 1.00 1.00  A ",
        "#END_OF_TEXT", ""};
    EXPECT_EQ(expected, lines);
}

TEST_F(Listen, LayoutSwitchesByTypeAndColumnCount)
{
    struct Fall {
        int typ, columns;
        const char* frame;
    } const cases[] = {
        {31, 24, "1 0 -1 -1 2 0 0 0 0 0 0 0 2"}, {31, 25, "1 0 -1 -1 3"},
        {121, 22, "1 0 -1 -1 2 0 0 0 0 0 0 0 2"}, {121, 23, "1 0 -1 -1 3"},
        {5, 25, "1 0 -1 -1 2 0 0 0 0 0 0 0 2"}, {5, 26, "1 0 -1 -1 3"},
        {5, 17, "1 0 -1 -1 2"},
    };
    for (const Fall& c : cases) {
        SCOPED_TRACE(std::to_string(c.typ) + " with " + std::to_string(c.columns));
        Free_Nachweise();
        Cases(c.columns);
        NachweisKnoten* p = Proof(1, c.typ);
        Collective(p, 1, {{1, 1, 1, 1, 1}});
        const std::vector<std::string> lines = Lines(Table(p));
        const size_t heads = c.typ == 5 ? 4 : 5;
        ASSERT_GT(lines.size(), heads);
        EXPECT_EQ(c.frame, lines[heads]);
    }
}

TEST_F(Listen, RowLayoutOfTimberCollectives)
{
    Cases(23);
    AllgemeineNachweiseinstellungen.kmod[0] = 0.6;
    AllgemeineNachweiseinstellungen.kmod[3] = 0.9;
    g->kled = 0;  // permanent: 0.6
    q->kled = 3;  // short: 0.9
    Publish_Einwirkungen(0);
    NachweisKnoten* p = Proof(4, 121);
    Collective(p, 2, {{1, 1, 1, 1.35, 1.35}, {4, 1, 1, 1.5, 1.5}, {99, 1, 1, 1, 1}});
    const std::vector<std::string> lines = Lines(Table(p));
    const std::vector<std::string> tail(lines.begin() + 5, lines.end());
    const std::vector<std::string> expected = {
        "1 0 -1 -1 3", "0.0 4.0 10.0", "  LF  Fakt.",
        " \xCE{\xCER0xf00} \xCE" "bLK 2: (SV)\xCEr",
        " \xCE{\xCER0xf00} kmod=0.90\xCEr",  // the larger k_mod; load case 99 is skipped
        "   1  1.35", "   4  1.50", "  99  1.00", "#END_OF_TEXT", ""};
    EXPECT_EQ(expected, tail);
    // Without collectives the row layout ends after its head.
    Free_Nachweise();
    const std::vector<std::string> empty = Lines(Table(Proof(4, 121)));
    ASSERT_EQ(10u, empty.size());
    EXPECT_EQ("#END_OF_TEXT", empty[8]);
}

TEST_F(Listen, ImperfectionColumnsMatchTheNegatedNumber)
{
    Cases(1);
    ImperfektionsKnoten* m = Create_ImperfektionsKnoten();
    m->id = m->nummer = 2;
    Publish_Einwirkungen(0);
    NachweisKnoten* p = Proof(1, 6);  // nonlinear
    Collective(p, 1, {{1, 1, 1, 1, 1}, {-2, 0, 1, 1, 1}});
    const std::vector<std::string> lines = Lines(Table(p));
    // One load case and one imperfection column "  -2", separated by a blank.
    EXPECT_EQ("  LK     1    -2 ", lines[6]);
    EXPECT_EQ("    1   1.00  1.00", lines[7]);
    // The line-by-line table of the shown collective's proof; a missing cell is "  -  ".
    Collective(p, 2, {{-2, 0, 1, 0.5, 0.5}});
    GezeigtesLastkollektiv = p->lastkollektivErstes;
    const std::vector<std::string> plain = Lines(Written([](FILE* fp, void*) { Print_Lkom_Zeilenweise(fp); }, nullptr));
    GezeigtesLastkollektiv = nullptr;
    const std::vector<std::string> expected = {
        "#SHOWTABLE", "0 1 0", " generierte Lastkollektive (zeilenweise)", "2 0 -1 -1 2",
        "6.0 30.000000",
        " Last-  Faktoren der Lastfälle  Imperfekt.",
        // b = 24 for fewer than 5 load cases: 24 - 5 blanks after the load-case columns
        " koll.    1" + std::string(19, ' ') + "    2",
        "    1   1.00" + std::string(19, ' ') + " 1.00",
        "    2    -  " + std::string(19, ' ') + " 0.50",
        "#END_OF_TEXT", ""};
    EXPECT_EQ(expected, plain);
}

std::vector<ScrollViewItem> g_items;

void Collect(void)
{
    g_items.clear();
    for (int i = 0; i < VIEW_AREA_COUNT; ++i) {
        const ScrollViewArea* a = View_Area_Record(i);
        for (const ScrollViewItem* it = a ? a->first : nullptr; it; it = it->next) g_items.push_back(*it);
    }
}

// Width of the last sheet defined, from the call log "x1,y1,x2,y2,...".
int Sheet_Width()
{
    const std::string call = ZW_Last_Call("Define_Prop_Sheet");
    int x1 = 0, y1 = 0, x2 = 0;
    std::sscanf(call.c_str() + call.find('(') + 1, "%d,%d,%d", &x1, &y1, &x2);
    return x2 - x1 + 1;
}

TEST_F(Listen, OverviewWindowWidthAndTitle)
{
    for (int n : {8, 9}) {
        Free_Nachweise();
        Cases(n);
        NachweisKnoten* p = Proof(3, 5, "Biegung");
        Collective(p, 1, {{1, 1, 1, 1, 1}});
        GezeigtesLastkollektiv = p->lastkollektivErstes;
        Define_Call_Allways_Function(Collect);
        Activate_Call_Allways_Function(1);
        ZW_Push_Event("wait");
        Show_Lkom_Uebersicht();
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        GezeigtesLastkollektiv = nullptr;
        // 8 load cases: 35 · 8 + 150 = 430 ≤ 449 gives 550; 9: 35 · 9 + 150 = 465.
        EXPECT_EQ(n == 8 ? 550 : 465, Sheet_Width());
        EXPECT_NE(std::string::npos,
                  ZW_Last_Call("Define_Prop_Sheet").find(u8"Übersicht über alle Lastkollektive zum Nachweis: Biegung"));
        EXPECT_EQ(0, ZW_Sheet_Depth());
        // The collective lacks load cases 2..n: one light-grey dash 15 pixels long each.
        int dashes = 0;
        for (const ScrollViewItem& it : g_items)
            if (it.kind == VIEW_LINE && it.y == 55 && it.y2 == 55 && it.x2 - it.x == 15) ++dashes;
        EXPECT_EQ(n - 1, dashes);
    }
    // Nothing without a shown collective.
    ZW_Clear_Call_Log();
    Show_Lkom_Uebersicht();
    EXPECT_EQ("", ZW_Last_Call("Define_Prop_Sheet"));
}

// ---- Timber rules -------------------------------------------------------------------------------

class Holz : public Listen {
protected:
    void SetUp() override
    {
        Listen::SetUp();
        AllgemeineNachweiseinstellungen.kmod[0] = 0.6;
        AllgemeineNachweiseinstellungen.kmod[2] = 0.8;
        AllgemeineNachweiseinstellungen.kdef = 0.6;
        g = Action(1, 1, 1, "G");
        g->kled = 0;
        q = Action(2, 2, 1, "Q");  // category 0: ψ2 0.3
        q->kled = 2;
        EinwirkungsKnoten* s = Action(3, 2, 2, "S");
        s->kled = 2;
        Publish_Einwirkungen(0);
    }
    static std::string Out(void (*write)(FILE*, void*), ExtremierungsKnoten* e) { return Written(write, e); }
};

TEST_F(Holz, KmodGroupsListTheirRowsAndTheSmallerOnes)
{
    // Rows of k_mod 0.8, 0.6, 0.8 (actions on basis 0).
    ExtremierungsKnoten* e = Rule(Proof(1, 121), 5, 0, {{2, 1, 0.7, 1.5, 0}, {1, 1, 1, 1.35, 1}, {3, 1, 0.5, 1.5, 0}});
    const std::string out = Out([](FILE* fp, void* d) { Print_Kmod_Gruppen_DIN1052(fp, static_cast<ExtremierungsKnoten*>(d)); }, e);
    const std::string expected = std::string(" \xCE{\xCER0xf00} \xCE") + "bGruppe 1: kmod = 0.60\xCEr\n" +
                                 "   1    1.00  1.00   1.35  1.00\n" +
                                 " \xCE{\xCER0xf00} \xCE" + "bGruppe 2: kmod = 0.80\xCEr\n" +
                                 "   2    1.00  0.70   1.50  0.00\n" +
                                 "   1    1.00  1.00   1.35  1.00\n" +
                                 "   3    1.00  0.50   1.50  0.00\n" + "#END_OF_TEXT\n\n";
    EXPECT_EQ(expected, out);
    // Equal k_mod: one group with every row.
    ExtremierungsKnoten* same = Rule(Proof(2, 121), 6, 0, {{2, 1, 1, 1, 1}, {3, 1, 1, 1, 1}});
    const std::string one = Out([](FILE* fp, void* d) { Print_Kmod_Gruppen_DIN1052(fp, static_cast<ExtremierungsKnoten*>(d)); }, same);
    const std::vector<std::string> expected_one = {std::string(" \xCE{\xCER0xf00} \xCE") + "bGruppe 1: kmod = 0.80\xCEr",
                                                   "   2    1.00  1.00   1.00  1.00",
                                                   "   3    1.00  1.00   1.00  1.00", "#END_OF_TEXT", ""};
    EXPECT_EQ(expected_one, Lines(one));
}

TEST_F(Holz, DeflectionTablesOfDin1052)
{
    ExtremierungsKnoten* e = Rule(Proof(9, 122), 1, 0, {{1, 1, 1, 1.0, 1.0}, {2, 1, 0.7, 1.0, 0}});
    const std::vector<std::string> lines =
        Lines(Out([](FILE* fp, void* d) { Print_Holz_Durchbiegung_DIN1052(fp, static_cast<ExtremierungsKnoten*>(d), 9); }, e));
    // Table A: the permanent row shows zeros; table B: k_def 0.6, ψ2 of Q 0.3 gives c = 0.18.
    ASSERT_EQ(26u, lines.size());
    EXPECT_EQ(" \xCEH1: Regel\xCEr", lines[2]);
    EXPECT_EQ("   1    0.00  0.00   0.00  0.00", lines[9]);
    EXPECT_EQ("   2    1.00  0.70   1.00  0.00", lines[10]);
    EXPECT_EQ(" Erläuterung: Die zeitabhängigen Verformungen (Kriecheinfluss) in w\xCETfin\xCEr werden mit dem "
              "Verformungsbeiwert k\xCETdef\xCEr = 0.60 berücksichtigt.", lines[16]);
    EXPECT_EQ("6.0 18.5 31.5", lines[20]);
    // permanent: ψ2 1.0 · k_def = 0.60 and the dash; Q: 1.00 + 0.18, 0.70 + 0.18, ψ2 0.30.
    EXPECT_EQ("   1    0.60  0.60   1.00  1.00    -", lines[22]);
    EXPECT_EQ("   2    1.18  0.88   1.00  0.00   0.30", lines[23]);
}

TEST_F(Holz, CreepAndEurocodeDeflectionParts)
{
    ExtremierungsKnoten* e = Rule(Proof(9, 123), 2, 0, {{2, 1, 0.7, 1.5, 0.5}});
    const std::vector<std::string> creep =
        Lines(Out([](FILE* fp, void* d) { Print_Holz_Kriech_DIN1052(fp, static_cast<ExtremierungsKnoten*>(d), 9); }, e));
    // (1 + 0.6) · 1.5 = 2.40, (1 + 0.6) · 0.5 = 0.80
    ASSERT_GE(creep.size(), 11u);
    EXPECT_EQ("   2    1.00  0.70   2.40  0.80", creep[10]);

    NachweisKnoten* p = Proof(3, 222);
    ExtremierungsKnoten* r = Rule(p, 4, 0, {{1, 1, 1, 1.0, 1.0}, {2, 1, 0.7, 1.5, 0}});
    NadEC5Parameter* ec5 = Get_NAD_EC5();
    const NadEC5Parameter saved = *ec5;
    ec5->Wnetfin_Kombination = 2;  // quasi-permanent
    ec5->Kdef[0] = 0.6;
    AllgemeineNachweiseinstellungen.nutzungsklasse = 0;
    struct Call { ExtremierungsKnoten* r; const int32_t* o; } call = {r, p->optionen};
    auto write = [](FILE* fp, void* d) {
        const Call* c = static_cast<Call*>(d);
        Print_Holz_Durchbiegung_EC5(fp, c->r, 3, c->o);
    };
    EXPECT_EQ("", Written(write, &call)) << "no part switched on";
    p->optionen[3] = 1;  // only the fourth option value: part C
    const std::vector<std::string> lines = Lines(Written(write, &call));
    *ec5 = saved;
    ASSERT_EQ(12u, lines.size());
    EXPECT_EQ(" \xCEH4: Regel\xCEr (erste Teilkombination)", lines[2]);
    EXPECT_EQ("1 0 -1 -1 2", lines[5]);
    // Q: ψ2 0.3 both, γ (1 + 0.6) · 1.5 = 2.40, 0.
    EXPECT_EQ("   2    0.30  0.30   2.40  0.00", lines[9]);
}

TEST_F(Holz, LargestKmodOfACollective)
{
    Case(1, "G", g);
    Case(2, "Q", q);
    Publish_Einwirkungen(0);
    const LastkollektivZeile rows[] = {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {77, 1, 1, 1, 1}};
    EXPECT_DOUBLE_EQ(0.8, Max_Kmod_DIN1052(3, rows));
    EXPECT_DOUBLE_EQ(0.6, Max_Kmod_DIN1052(1, rows));
    EXPECT_DOUBLE_EQ(0.0, Max_Kmod_DIN1052(1, rows + 2)) << "a missing load case is skipped";
    // Eurocode 5, service class 1: medium-term 0.8.
    AllgemeineNachweiseinstellungen.nutzungsklasse = 0;
    EXPECT_DOUBLE_EQ(0.8, Max_Kmod_EC5(3, rows));
}

}  // namespace
