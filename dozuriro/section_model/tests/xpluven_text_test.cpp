// Text form of a PLUVEN section.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "dozuriro/section_model/xpluven.h"

namespace {

struct Text {
    FILE* fp = std::tmpfile();
    ~Text() { std::fclose(fp); }
    void Put(const std::string& s)
    {
        std::fputs(s.c_str(), fp);
        std::rewind(fp);
    }
    std::string Get()
    {
        std::fflush(fp);
        std::rewind(fp);
        std::string s;
        for (int c; (c = std::fgetc(fp)) != EOF;) s += static_cast<char>(c);
        std::rewind(fp);
        return s;
    }
};

// Three nodes, three edges (one arc), an own line and a line linked to a predefined one, and a
// group of each kind.
PluvenQuerschnitt* Beispiel()
{
    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(7, 0);
    PluvenQuerschnittsknoten* k[3] = {Pluven_Create_Querschnittsknoten(11, 0.1234567, 0.0),
                                      Pluven_Create_Querschnittsknoten(12, 1.0, 0.0),
                                      Pluven_Create_Querschnittsknoten(13, 0.5, 2.0)};
    for (auto* x : k) Pluven_Add_Querschnittsknoten(q, x);
    PluvenQuerschnittskante* e[3] = {Pluven_Create_Querschnittskante(21, k[0], k[1], 0.0),
                                     Pluven_Create_Querschnittskante(22, k[1], k[2], 0.25),
                                     Pluven_Create_Querschnittskante(23, k[2], k[0], 0.0)};
    for (auto* x : e) Pluven_Add_Querschnittskante(q, x);
    PluvenLinienParameter par = {-20000.0, 1500.0, -2.0, 0.1, 3.5, 0.0, 2.0, 0.0, 0.0, 0.0};
    PluvenSpannungsdehnungslinie* eigen = Pluven_Create_Spannungsdehnungslinie(31, PLUVEN_BETON, "Eigen", &par);
    Pluven_Add_Spannungsdehnungslinie(q, eigen);
    const PluvenSpannungsdehnungslinie* b25 = Pluven_Find_Predefined_Spannungsdehnungslinie("B25");
    PluvenLinienParameter anders = b25->par;
    anders.betaD = 1.0;  // a stored extern line comes back with the predefined values
    PluvenSpannungsdehnungslinie* ext = Pluven_Create_Spannungsdehnungslinie(32, b25->typ, "B25", &anders);
    Pluven_Link_Spannungsdehnungslinie(ext, eigen, 0.5);
    Pluven_Add_Spannungsdehnungslinie(q, ext);
    PluvenQuerschnittsgruppe* g0 = Pluven_Create_Querschnittspunktgruppe(41, eigen);
    Pluven_Add_Querschnittspunkt(g0, k[2], 2.5);
    PluvenQuerschnittsgruppe* g1 = Pluven_Create_Querschnittsflaeche(42, ext);
    for (auto* x : e) Pluven_Add_Querschnittsflaeche_Kante(g1, x);
    PluvenQuerschnittsgruppe* g2 = Pluven_Create_Querschnittskreis(43, eigen, k[1], 0.3);
    PluvenQuerschnittsgruppe* g3 = Pluven_Create_Querschnittsliniengruppe(44, eigen);
    Pluven_Add_Querschnittslinie(g3, e[1], 0.02);
    for (auto* g : {g0, g1, g2, g3}) Pluven_Add_Querschnittsgruppe(q, g);
    return q;
}

TEST(PluvenText, SectionRoundTrip)
{
    PluvenQuerschnitt* q = Beispiel();
    Text t;
    ASSERT_EQ(1, Pluven_Write_Querschnitt(t.fp, q));
    const std::string text = t.Get();
    // Own line: type, name in guillemets (0xAE, 0xAF), ten parameters; extern: link only.
    EXPECT_NE(std::string::npos, text.find("M 31 7\n1 \xAE" "Eigen\xAF\n -20000 1500 -2 0.1 3.5 0 2 0 0 0\n"))
        << text;
    EXPECT_NE(std::string::npos, text.find("N 11 1\n0.123457 0\n")) << text;
    PluvenQuerschnitt* r = Pluven_Read_Querschnitt(t.fp);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(7, r->kopf.id);
    ASSERT_EQ(3, Pluven_Count_Querschnittsknoten(r));
    ASSERT_EQ(3, Pluven_Count_Querschnittskanten(r));
    ASSERT_EQ(2, Pluven_Count_Spannungsdehnungslinien(r));
    ASSERT_EQ(4, Pluven_Count_Querschnittsgruppen(r));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Pluven_Get_Querschnittsknoten(q, i)->kopf.id, Pluven_Get_Querschnittsknoten(r, i)->kopf.id);
        EXPECT_EQ(Pluven_Get_Querschnittsknoten(q, i)->kopf.nummer,
                  Pluven_Get_Querschnittsknoten(r, i)->kopf.nummer);
    }
    EXPECT_EQ(0.123457, Pluven_Get_Querschnittsknoten(r, 0)->y);  // six significant digits
    const PluvenQuerschnittskante* bogen = Pluven_Get_Querschnittskante(r, 1);
    EXPECT_EQ(0.25, bogen->stich);
    EXPECT_EQ(1, bogen->bogen);
    EXPECT_EQ(12, bogen->anfang->kopf.id);
    const PluvenSpannungsdehnungslinie* ext = Pluven_Get_Spannungsdehnungslinie(r, 1);
    EXPECT_EQ(17500.0, std::fabs(ext->par.betaD));  // B25: 17.5 MN/m2 from the table
    ASSERT_NE(nullptr, ext->link);
    EXPECT_EQ(31, ext->link->kopf.id);
    EXPECT_EQ(0.5, ext->link_faktor);
    const PluvenQuerschnittsgruppe* kreis = Pluven_Get_Querschnittsgruppe(r, 2);
    EXPECT_EQ(PLUVEN_KREIS, kreis->art);
    EXPECT_EQ(0.3, kreis->radius);
    EXPECT_EQ(12, kreis->mitte->kopf.id);
    EXPECT_EQ(3, Pluven_Count_Querschnittsflaeche_Kanten(Pluven_Get_Querschnittsgruppe(r, 1)));
    EXPECT_EQ(0.02, Pluven_Get_Querschnittslinie(Pluven_Get_Querschnittsgruppe(r, 3), 0)->dicke);
    EXPECT_EQ(2.5, Pluven_Get_Querschnittspunkt(Pluven_Get_Querschnittsgruppe(r, 0), 0)->flaeche);
    Pluven_Release_Querschnitt(r);
    Pluven_Release_Querschnitt(q);
}

TEST(PluvenText, BrokenTextsFail)
{
    const char* const texte[] = {
        "Q 1 1\n1\nN 1 1\n0 0\n0\n1\nMX 2 2\n1 \xAEX\xAF\n 0 0 0 0 0 0 0 0 0 0\n0\n",  // "MX"
        "Q 1 1\n1\nN 1 1\n0 0\n1\nE 2 2\n0 1 5 0\n0\n0\n",   // edge to the missing node 5
        "Q 1 1\n0\n0\n1\nM 2 2\n32768 \xAE" "B99\xAF\n0\n",  // extern line of no known name
        "Q 1 1\n0\n0\n1\nM 2 2\n1 \xAEX\xAF\n 1 2 3\n",     // parameters cut short
        "N 1 1\n0 0\n",                                       // no section head
    };
    for (const char* s : texte) {
        Text t;
        t.Put(s);
        EXPECT_EQ(nullptr, Pluven_Read_Querschnitt(t.fp)) << s;
    }
    // A name longer than 111 characters is refused.
    Text t;
    t.Put("M 2 2\n1 \xAE" + std::string(112, 'a') + "\xAF\n 0 0 0 0 0 0 0 0 0 0\n");
    EXPECT_EQ(nullptr, Pluven_Read_Spannungsdehnungslinie(t.fp, nullptr));
}

TEST(PluvenText, DumpShowsIdsOfTheEdgeNodes)
{
    PluvenQuerschnitt* q = Beispiel();
    Text t;
    Pluven_Dump_Querschnittskante(t.fp, Pluven_Get_Querschnittskante(q, 1));
    // Number 5 (three nodes, then the edges in adding order), referenced by
    // the area and the line group; the dump names the node ids, the text their numbers.
    EXPECT_EQ(" Querschnittskante 22 (5, R2)\n     type = 1, anf = 12, end = 13, stich = 0.25\n",
              t.Get());
    Pluven_Release_Querschnitt(q);
}

}  // namespace
