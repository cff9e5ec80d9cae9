// Material set: creation, reset, copy and release, and the catalogue look-ups.
#include <gtest/gtest.h>

#include <cstring>

#include "nad/nad_ec2.h"
#include "material/stbmat.h"

namespace {

TEST(MaterialSet, CreateResetsEverythingAndTheAnnexCarriesTheDefaults)
{
    MaterialSet m;
    // A set on the stack must be cleared before its first creation, because creation releases
    // whatever its pointers refer to.
    Clear_Material_Set(&m);
    EXPECT_EQ(nullptr, m.Beton);
    ASSERT_EQ(0, Create_Material_Set(&m, 1, 2));
    m.Normfamilie = 1;
    m.Gamma_C = 1.5;
    m.Beton[0].Fck = 30;
    std::strcpy(m.Stahl[1].Name, " B500B");
    // A second creation frees the first arrays and starts from zero.
    ASSERT_EQ(0, Create_Material_Set(&m, 1, 64));
    EXPECT_EQ(64, m.Anzahl_Stahl);
    EXPECT_EQ(0, m.Normfamilie);
    EXPECT_EQ(0.0, m.Gamma_C);
    EXPECT_EQ(0.0, m.Beton[0].Fck);
    EXPECT_STREQ("", m.Stahl[1].Name);
    ASSERT_NE(nullptr, m.Nad);
    EXPECT_EQ(1.5, m.Nad->Gamma_c[0]);
    EXPECT_EQ(1.3, m.Nad->Gamma_c[3]);  // the defaults of the codes with partial factors
    EXPECT_EQ(0.85, m.Nad->Alpha_cc);
    // Creation reports failure with 1 and success with 0, the reverse of the switch and restore
    // functions of the material laws.
    EXPECT_EQ(1, Create_Material_Set(nullptr, 1, 1));

    m.Gamma_S = 1.15;
    m.Nad->Alpha_cc = 0.7;
    // Resetting clears the values but keeps the array sizes and the annex block. Only a new
    // creation brings back the annex defaults.
    Init_Material_Set(&m);
    EXPECT_EQ(0.0, m.Gamma_S);
    EXPECT_EQ(64, m.Anzahl_Stahl);
    EXPECT_EQ(0.7, m.Nad->Alpha_cc);  // the annex block is kept

    Free_Material_Set(&m);
    EXPECT_EQ(nullptr, m.Stahl);
    // The count outlives the arrays, so a non-zero count does not prove that they exist; the
    // pointer has to be tested.
    EXPECT_EQ(64, m.Anzahl_Stahl);
    Free_Material_Set(&m);  // harmless
    Free_Material_Set(nullptr);
}

TEST(MaterialSet, CopyGivesTheTargetTheSourcesCounts)
{
    MaterialSet a, b;
    Clear_Material_Set(&a);
    Clear_Material_Set(&b);
    ASSERT_EQ(0, Create_Material_Set(&a, 1, 2));
    // The target starts with other counts than the source, so the copy has to resize both arrays
    // and not just overwrite entries.
    ASSERT_EQ(0, Create_Material_Set(&b, 2, 7));
    a.Normfamilie = 1;
    a.Normkennung_EC2 = 1;
    a.Grenz_xd = 0.45;
    a.Beton[0].Klassenindex = 9;
    a.Stahl[1].Fyk = 500;
    std::strcpy(a.Stahl[1].Name, " B500B");
    a.Nad->Gamma_c[0] = 1.4;
    Copy_Material_Set(&a, &b);
    EXPECT_EQ(1, b.Anzahl_Beton);
    EXPECT_EQ(2, b.Anzahl_Stahl);
    // Arrays and annex block are duplicated, not shared. Both sets can therefore be released
    // separately at the end.
    EXPECT_NE(a.Stahl, b.Stahl);
    EXPECT_NE(a.Nad, b.Nad);
    EXPECT_EQ(1, b.Normkennung_EC2);
    EXPECT_EQ(0.45, b.Grenz_xd);
    EXPECT_EQ(9, b.Beton[0].Klassenindex);
    EXPECT_EQ(500, b.Stahl[1].Fyk);
    EXPECT_STREQ(" B500B", b.Stahl[1].Name);
    EXPECT_EQ(1.4, b.Nad->Gamma_c[0]);
    // A set copied onto itself stays as it is.
    Copy_Material_Set(&a, &a);
    EXPECT_EQ(500, a.Stahl[1].Fyk);
    Copy_Material_Set(nullptr, &b);
    MaterialKlasse k = {};
    Copy_Material_Class(&a.Stahl[1], &k);
    EXPECT_STREQ(" B500B", k.Name);
    Copy_Material_Class(nullptr, &k);
    Free_Material_Set(&a);
    Free_Material_Set(&b);
}

TEST(MaterialSet, CatalogueLookUps)
{
    EXPECT_EQ(60000.0, Get_Stahl_Es(5));
    // Grade 13 lies past the last steel grade, and the look-up answers with 0 instead of reading
    // beyond the table.
    EXPECT_EQ(0.0, Get_Stahl_Es(13));
    EXPECT_EQ(210000.0, Get_Stahl_Es(1));
    EXPECT_EQ(420.0, Get_Stahl_Fyk(1));
    EXPECT_EQ(0.0, Get_Stahl_Fyk(13));
    double eps_uk = -1;
    // 1.08 · 500 = 540. The strain limit comes back through the pointer.
    EXPECT_EQ(540.0, Get_Stahl_Ftk(4, 500.0, &eps_uk));
    EXPECT_EQ(50.0, eps_uk);
    EXPECT_EQ(420.0, Get_Stahl_Ftk(1, 420.0, &eps_uk));
    EXPECT_EQ(5.0, eps_uk);
    // Without a catalogue grade the yield strength passed in is returned as the tensile strength.
    EXPECT_EQ(700.0, Get_Stahl_Ftk(13, 700.0, &eps_uk));
    EXPECT_EQ(5.0, eps_uk);  // untouched above grade 12
    ASSERT_NE(nullptr, Get_Beton_Katalog(9));
    EXPECT_STREQ(" C30/37", Get_Beton_Katalog(9)->name);
    EXPECT_EQ(37.0, Get_Beton_Katalog(9)->fck_wuerfel);
    // Indices outside the catalogue give null, so callers must test the pointer before reading a
    // name or strength.
    EXPECT_EQ(nullptr, Get_Beton_Katalog(30));
    EXPECT_STREQ(" Ö-BSt 600", Get_Stahl_Katalog(12)->name);
    EXPECT_EQ(nullptr, Get_Stahl_Katalog(-1));
}

}  // namespace
