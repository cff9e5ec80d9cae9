// Tabular fire resistance check of the uniaxial driver: the results of a section with and
// without a print file, and the print file holding exactly the governing block.
#include <gtest/gtest.h>

#include <string>

#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_dateien.h"
#include "record/detailtabellen.h"
#include "juvlib/juv_files.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

class FireCheck : public testing::Test {
protected:
    void SetUp() override
    {
        Set_File_Prefix((dir.path + "/F").c_str());
        Remove_Bem_Zav();
        Bem_Zav_Klasse = Bem_Zav_Ausnutzung = 0.0;  // no governing block yet
        fall.form = 1;  // rectangle 40 × 40, axis distances 5 cm
        fall.kind = 0;
        fall.point = 0;
        r = {};
        r.Hoehe = r.Breite = 40.0;
        r.Achsabstand_Oben = r.Achsabstand_Unten = 5.0;
        r.Betonflaeche = 0.16;
        r.Feuerwiderstand_Nachweis = r.Feuerwiderstand_Verfahren = 1;
        r.Feuerwiderstand_Tabelle = 31;
        r.Feuerwiderstand_Klasse = 1;
        r.Brand_Ausnutzung = 0.7;
        r.Ergebnisse = erg;
        for (Calc15Ergebnis& e : erg) e = {}, e.As1 = e.As2 = 8.0;
        abschnitt.nachweisWerte = werte;
    }
    void TearDown() override
    {
        Remove_Bem_Zav();
        Set_File_Prefix("");
    }
    // Section k with utilisation U through the check; its slots 13, 30, 32.
    void Check(int k, double U, uint32_t flags2)
    {
        erg[k].brand_ausnutzung = U;
        erg[k].flags2 = flags2;
        for (double& w : werte) w = 0.0;
        Check_Feuerwiderstand_15(&fall, &r, k, &abschnitt);
    }
    TempDir dir;
    Bemessung15Fall fall = {};
    Calc15Record r;
    Calc15Ergebnis erg[2];
    double werte[36] = {};
    Abschnitt abschnitt = {};
};

TEST_F(FireCheck, ExceededUtilisationWithoutPrintFile)
{
    // U 1.1 gives the load level μfi = η_fi · U = 0.7 · 1.1 = 0.77 above the allowed 0.7: failed,
    // class -1, slot 32 = slot 13 = U.
    Check(0, 1.1, 0);
    EXPECT_EQ(1.1, werte[13]);
    EXPECT_EQ(-1.0, werte[30]);
    EXPECT_EQ(1.1, werte[32]);
    EXPECT_EQ(0.0, Bem_Zav_Ausnutzung);
}

TEST_F(FireCheck, PrintFileHoldsOnlyTheGoverningBlock)
{
    ASSERT_GT(Open_Bem_Zav(7, "Stütze"), 0);
    // A long block (with the reinforcement line) and then a more governing, shorter one.
    Check(0, 0.8, 0x1u);
    EXPECT_EQ(0.8, Bem_Zav_Ausnutzung);
    EXPECT_EQ(-1.0, Bem_Zav_Klasse);
    Check(1, 0.9, 0);
    EXPECT_EQ(0.9, Bem_Zav_Ausnutzung);
    Close_Bem_Zav();
    const std::string text = All_Of(std::fopen(Get_Bem_Zav_Name(7, 0), "rb"));
    const size_t kopf = text.find("Abschnitt");
    ASSERT_NE(std::string::npos, kopf) << text;
    EXPECT_EQ(std::string::npos, text.find("Abschnitt", kopf + 1)) << text;
    EXPECT_EQ(std::string::npos, text.find("erforderlich")) << text;
    // Reinforcement 8 + 8 cm²; μfi = η_fi · U = 0.7 · 0.9 = 0.63 of the second section only (the
    // first one's 0.7 · 0.8 = 0.56 is gone).
    EXPECT_NE(std::string::npos,
              text.find("   Bewehrung: A\xCE\\s,fi,o\xCEr = 8.00 cm\xFD,  A\xCE\\s,fi,u\xCEr = 8.00 cm\xFD\n"))
        << text;
    EXPECT_NE(std::string::npos, text.find("vorh \xBA\xCE\\1\xCEr = 0.63")) << text;
    EXPECT_EQ(std::string::npos, text.find("= 0.56")) << text;
    // Nothing of the first block after the second one's last line.
    const std::string schluss = "Feuerwiderstand nicht gewährleistet !\n#END_OF_TEXT\n";
    ASSERT_GE(text.size(), schluss.size());
    EXPECT_EQ(schluss, text.substr(text.size() - schluss.size())) << text;
}

}  // namespace
