// Corner-stress tables of load cases and load combinations.
#include <cstring>

#include "bridge/listing/br_eckspannungen.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "dozuriro/model/loadnchw.h"
#include "record/detailtabellen.h"

namespace {

struct Kombinationen {
    Extremierung ex{};
    Lastkollektiv lk{};
    AbschnittZustand an = {1, 0};
    double werte[16] = {};
    std::vector<Abschnitt> eintraege;
    AbschnittsListe liste{};
    char name[8] = "Feld";
    Kombinationen()
    {
        // Numbers as the engineer sees them; the ids (the editor's keys) differ from them.
        ex.header.number = 4, ex.header.id = 1, ex.header.name = name;
        lk.header.number = 7, lk.header.id = 1;
        for (int k = 0; k < 4; ++k) werte[12 + k] = -1.5 * (k + 1);
    }
    void Dazu(int code, int maximum, void* objekt)
    {
        Abschnitt a{};
        a.leitgroesse = code, a.zustand = &an, a.werte = werte, a.objekt = objekt, a.maximum = maximum;
        eintraege.push_back(a);
        liste.anzahl = static_cast<int32_t>(eintraege.size());
        liste.eintraege = eintraege.data();
    }
};

class EckspannungenTest : public ListingTest {
protected:
    void SetUp() override
    {
        ListingTest::SetUp();
        saved = ElementTabellenLayout;
        ElementTabellenLayout = {};
        ElementTabellenLayout.punkt = 3;
        ElementTabellenLayout.flags = TABELLE_KRAEFTE;
        ElementTabellenLayout.flagWort = TABELLE_ZUSATZ;
    }
    void TearDown() override
    {
        ElementTabellenLayout = saved;
        ListingTest::TearDown();
    }
    DetailTabellenLayout saved{};
    int hook = 0;
};

}  // namespace

TEST_F(EckspannungenTest, OnlyCornerCodesAndCollectivesAreListed)
{
    Kombinationen k;
    for (int code = 0; code < 12; ++code) k.Dazu(code, 1, &k.ex);
    EXPECT_EQ(Print_Betoneckspannungen_Lastkombinationen(out.f, &hook, 3, &k.liste), 1);
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(Print_Betoneckspannungen_Lastkombinationen(out.f, nullptr, 3, &k.liste), 0);
}

TEST_F(EckspannungenTest, CombinationTableFramesTheExtremizedCorner)
{
    Kombinationen k;
    k.Dazu(14, 1, &k.ex);
    k.Dazu(12, 0, &k.ex);  // same extremization: no second sub-heading
    k.Dazu(-1, 0, &k.lk);
    Print_Betoneckspannungen_Lastkombinationen(out.f, &hook, 3, &k.liste);
    // sigma 3 (k = 2): 8 · 2 + 8.7 = 24.7 to 8 · 2 + 16.3 = 32.3.
    EXPECT_EQ(out.Text(),
              "\n#SHOWTABLE\n0 1 0\n ╬b╬_Betoneckspannungen der Lastkombinationen╬r"
              "\n1 1 -1 -1 1 0 0 0 0 0 0 0 1\n 8.00"
              "\n   ╬bTyp╬r        Õ╬\\1╬r      Õ╬\\2╬r      Õ╬\\3╬r      Õ╬\\4╬r "
              "\n            MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r\n"
              " ╬{╬R0xf00} ╬bExtremierung 4: Feld╬r\n"
              "  ╬{U24.7 32.3}max Õ╬\\3╬r    -1.50   -3.00   -4.50   -6.00\n"
              "  ╬{U8.7 16.3}min Õ╬\\1╬r    -1.50   -3.00   -4.50   -6.00\n"
              " ╬{╬R0xf00} ╬bLastkollektiv 7╬r\n"
              "   ----     -1.50   -3.00   -4.50   -6.00\n"
              "#END_OF_TEXT\n");
}

TEST_F(EckspannungenTest, LoadCaseTableFollowsTheLayoutFlags)
{
    DetailTabellenLayout l = ElementTabellenLayout;
    l.flags = 0;
    EXPECT_EQ(Print_Lastfall_Eckspannungen_Kopf(out.f, &l), 1);
    double v[16] = {};
    v[12] = 1.0, v[13] = 2.0, v[14] = -3.0, v[15] = 0.25;
    EXPECT_EQ(Print_Lastfall_Eckspannungen_Zeile(out.f, &l, 12, "G1", v), 1);
    EXPECT_EQ(out.Text(), "\n#SHOWTABLE\n1 0 0\n Betoneckspannungen der Lastfälle"
                          "\n1 1 -1 -1 1 0 0 0 0 0 0 0 1\n 5.00"
                          "\n   Nr      Õ╬\\1╬r      Õ╬\\2╬r      Õ╬\\3╬r      Õ╬\\4╬r "
                          "\n         MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r\n");
    l.flags = TABELLE_HERKUNFT;
    ZavCapture o;
    Print_Lastfall_Eckspannungen_Kopf(o.f, &l);
    Print_Lastfall_Eckspannungen_Zeile(o.f, &l, 12, "G1", v);
    EXPECT_NE(o.Text().find("0 1 0\n ╬bBetoneckspannungen der Lastfälle╬r\n1 1 -1 -1 2 0 0 0 0 0 0 0 1\n 5.00 38.00"),
              std::string::npos);
    EXPECT_NE(o.Text().find("  Bezeichnung\n"), std::string::npos);
    EXPECT_NE(o.Text().find("   12     1.00    2.00   -3.00    0.25  G1\n"), std::string::npos);
    l.flagWort = 0;
    ZavCapture o2;
    EXPECT_EQ(Print_Lastfall_Eckspannungen_Kopf(o2.f, &l), 1);
    EXPECT_EQ(o2.Text(), "");
    EXPECT_EQ(Print_Lastfall_Eckspannungen_Kopf(o2.f, nullptr), 0);
}

TEST_F(EckspannungenTest, GroupHeadingOnlyWhenTheGroupChanges)
{
    Kombinationen k;
    k.Dazu(12, 1, &k.ex);
    const void* letzte = nullptr;
    EXPECT_EQ(Print_Kombinationsgruppe_Kopf(out.f, &k.eintraege[0], &letzte), 2);
    EXPECT_EQ(Print_Kombinationsgruppe_Kopf(out.f, &k.eintraege[0], &letzte), 1);
    EXPECT_EQ(out.Text(), " ╬{╬R0xf00} ╬bExtremierung 4: Feld╬r\n");
    EXPECT_EQ(Check_Kombinationsgruppe_Wechsel(nullptr, &letzte), 0);
}
