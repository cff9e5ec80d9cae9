// Component material record: defaults per code family, text form, grade replacement, partial
// factors and listing blocks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "itools/tests/zav_capture.h"
#include "bridge/materials/bauteil_material.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"
#include "itools/tool_datafile.h"
#include "itools/tool_message.h"

namespace {

// Reads `text` as a data file of version 1 with the family's reader.
int Read_Text(const std::string& text, int norm, BauteilMaterial* m) {
    FILE* fp = std::tmpfile();
    std::fputs(("1.0\n" + text).c_str(), fp);  // the data version of the file
    std::rewind(fp);
    EXPECT_EQ(Open_Data_Version(fp, 1.0), 0);
    const int rc = Read_BauteilMaterial(m, norm);
    std::fclose(fp);
    return rc;
}

std::string Written(const BauteilMaterial& m, int newer) {
    FILE* fp = std::tmpfile();
    EXPECT_EQ(Write_Data_Version(fp, 1.0), 0);
    EXPECT_EQ(Write_BauteilMaterial(&m, newer), 0);
    std::string s;
    std::rewind(fp);
    for (int c; (c = std::fgetc(fp)) != EOF;) s += static_cast<char>(c);
    std::fclose(fp);
    return s;
}

TEST(BauteilMaterial, DefaultsPerCodeFamily) {
    BauteilMaterial m;
    std::memset(&m, 0x55, sizeof m);
    ASSERT_EQ(Init_BauteilMaterial(&m, 0), 0);
    EXPECT_EQ(m.betonCode, 1);
    EXPECT_EQ(m.biegeStahlCode, 2);
    EXPECT_EQ(m.schubStahlCode, 2);
    EXPECT_STREQ(m.betonAlt.name, "B25");
    EXPECT_STREQ(m.schubStahlAlt.name, "BSt 500 S");
    EXPECT_EQ(m.beton.f_ck, 25000.0);  // C25/30, kN/m²
    EXPECT_EQ(m.beton.density, 2200.0);
    EXPECT_STREQ(m.biegeStahl.name, "B500A");
    for (int r : m.reserve) EXPECT_EQ(r, 0);

    ASSERT_EQ(Init_BauteilMaterial(&m, 1), 0);
    EXPECT_EQ(m.betonCode, 8);
    EXPECT_EQ(m.biegeStahlCode, 3);
    EXPECT_STREQ(m.betonAlt.name, "B55");         // code 8 clamped to 4
    EXPECT_STREQ(m.biegeStahlAlt.name, "BSt 500 S");  // code 3 clamped to 2
    EXPECT_STREQ(m.schubStahl.name, "BSt 500 (A)");
    EXPECT_EQ(m.biegeStahl.f_yk, 500000.0);

    ASSERT_EQ(Init_BauteilMaterial(&m, 3), 0);
    EXPECT_STREQ(m.schubStahl.name, "B500A");
}

TEST(BauteilMaterial, TableConcreteTakesTheModulusOfTheFamily) {
    // E_cm in MN/m² of C25/30 (f_cm 33): EN 1992-1-1 Table 3.1 22000 (3.3)^0.3 = 31475.8 (31 GPa),
    // DIN 1045-1 (0.8 + 33 / 440) 9500 33^(1/3) = 26662.6; of C30/37 (f_cm 38) 32836.6 and 28309.4.
    BauteilMaterial m;
    ASSERT_EQ(Init_BauteilMaterial(&m, 3), 0);
    EXPECT_NEAR(m.beton.E_cm / 1000.0, 31475.81, 0.01);
    ASSERT_EQ(Init_BauteilMaterial(&m, 1), 0);
    EXPECT_NEAR(m.beton.E_cm / 1000.0, 26662.63, 0.01);
    ASSERT_EQ(Read_Text("1.0 9 0 2200.0 0\n3 0\n3 0\n", 3, &m), 0);
    EXPECT_STREQ(m.beton.name, "C30/37");
    EXPECT_NEAR(m.beton.E_cm / 1000.0, 32836.57, 0.01);
    ASSERT_EQ(Read_Text("1.0 9 0 2200.0 0\n3 0\n3 0\n", 1, &m), 0);
    EXPECT_NEAR(m.beton.E_cm / 1000.0, 28309.36, 0.01);
}

TEST(BauteilMaterial, OlderFamilyClampsTheCodes) {
    BauteilMaterial m;
    Init_BauteilMaterial(&m, 0);
    ASSERT_EQ(Read_Text("1.0 7\n4\n4\n", 0, &m), 0);
    EXPECT_EQ(m.betonCode, 4);
    EXPECT_EQ(m.biegeStahlCode, 2);
    EXPECT_EQ(m.schubStahlCode, 2);
    EXPECT_STREQ(m.betonAlt.name, "B55");
    EXPECT_EQ(m.betonAlt.nennfestigkeit, 55000.0);
    EXPECT_NE(std::string(m.beton.name).find("B55"), std::string::npos);  // converted record
    EXPECT_STREQ(m.biegeStahlAlt.name, "BSt 500 S");
    // A short file fails and keeps what was read.
    EXPECT_EQ(Read_Text("1.0 0\n1\n", 0, &m), 1);
    EXPECT_STREQ(m.betonAlt.name, "B15");
    EXPECT_STREQ(m.biegeStahlAlt.name, "BSt 420 S");
}

TEST(BauteilMaterial, NewerFamilyReadsFreeGradesAndLightweightConcrete) {
    BauteilMaterial m;
    Init_BauteilMaterial(&m, 1);
    std::strcpy(m.beton.name, "Frei");
    m.beton.f_ck = 42000.0;
    m.betonCode = BAUTEIL_BETON_FREI;
    std::strcpy(m.schubStahl.name, "Sonderstahl");
    m.schubStahl.f_yk = 555000.0;
    m.schubStahlCode = BAUTEIL_STAHL_FREI;
    m.biegeStahlCode = 4;
    const std::string text = Written(m, 1);
    EXPECT_NE(text.find(" 999 "), std::string::npos);

    BauteilMaterial r;
    Init_BauteilMaterial(&r, 1);
    FILE* fp = std::tmpfile();
    std::fputs(text.c_str(), fp);
    std::rewind(fp);
    ASSERT_EQ(Open_Data_Version(fp, 1.0), 0);
    ASSERT_EQ(Read_BauteilMaterial(&r, 1), 0);
    std::fclose(fp);
    EXPECT_EQ(r.betonCode, 20);
    EXPECT_STREQ(r.beton.name, "Frei");
    EXPECT_EQ(r.beton.f_ck, 42000.0);
    EXPECT_EQ(r.biegeStahlCode, 4);
    EXPECT_STREQ(r.biegeStahl.name, "BSt 500 (B)");
    EXPECT_EQ(r.schubStahlCode, 5);
    EXPECT_STREQ(r.schubStahl.name, "Sonderstahl");
    EXPECT_EQ(r.schubStahl.f_yk, 555000.0);

    // Code 25 (row 20, beyond the table): name and values stay, flag and density are taken.
    BauteilMaterial l;
    Init_BauteilMaterial(&l, 3);
    ASSERT_EQ(Read_Text("1.0 25 1 1800.0 0\n3 0\n0 0\n", 3, &l), 0);
    EXPECT_EQ(l.betonCode, 25);
    EXPECT_EQ(l.beton.f_ck, 25000.0);
    EXPECT_EQ(l.beton.lightweight, 1);
    EXPECT_EQ(l.beton.density, 1800.0);
    EXPECT_STREQ(l.biegeStahl.name, "B500A");  // Eurocode: code 3
    EXPECT_NE(std::string(l.schubStahl.name).find("BSt 220/340"), std::string::npos);
}

TEST(BauteilMaterial, OlderFamilyWritesTheCodesAlone) {
    BauteilMaterial m;
    Init_BauteilMaterial(&m, 0);
    m.betonCode = BAUTEIL_BETON_FREI;
    EXPECT_EQ(Written(m, 0), " 1.000000  # Datenversionsnummer\n 1.000000e+00  999 \n 2 \n 2 \n");
}

std::string Collected_Notes() {
    const MessageSlot& s = MessageState.slots[MessageState.current];
    std::string out;
    for (int i = 0; i < s.count; ++i) out += s.lines + static_cast<size_t>(i) * MESSAGE_LINE_SIZE;
    return out;
}

TEST(BauteilMaterial, ReplacedGradesAndTheirNotes) {
    // Codes 5-11 by the table, higher codes B25, older codes unchanged.
    const int beton[][2] = {{0, 0}, {4, 4}, {5, 0}, {6, 0}, {7, 1}, {8, 1}, {9, 2},
                            {10, 3}, {11, 3}, {12, 1}, {19, 1}, {20, 1}};
    for (const auto& c : beton) EXPECT_EQ(Map_Beton_Code_Alt(c[0], nullptr), c[1]) << c[0];
    const int stahl[][2] = {{0, 0}, {2, 2}, {3, 2}, {5, 2}};
    for (const auto& c : stahl) EXPECT_EQ(Map_Betonstahl_Code_Alt(c[0], nullptr), c[1]) << c[0];

    const int mode = MessageState.mode;
    const int slot = Open_Message_Collection();
    ASSERT_GE(slot, 0);
    Select_Message_Collection(slot);
    Set_Message_Mode(MESSAGE_MODE_COLLECT);
    Map_Beton_Code_Alt(12, "Platte");
    Map_Betonstahl_Code_Alt(4, "Steg");
    Map_Beton_Code_Alt(3, "ohne");
    const std::string notes = Collected_Notes();
    Set_Message_Mode(mode);
    Close_Message_Collection(slot);
    EXPECT_NE(notes.find("Betongüte C45/55 (Platte) wird in B25 geändert"), std::string::npos)
        << notes;
    EXPECT_NE(notes.find("Stahlgüte BSt 500 (B) (Steg) wird in BSt 500 S geändert"),
              std::string::npos);
    EXPECT_EQ(notes.find("ohne"), std::string::npos);
}

TEST(BauteilMaterial, PartialFactorsPerFamily) {
    Materialsicherheitsbeiwerte b;
    Get_Materialsicherheitsbeiwerte(0, 0, &b);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b.gamma_c[i] + b.gamma_s[i], 2.0);
    Get_Materialsicherheitsbeiwerte(1, 0, &b);
    const double c[5] = {1.5, 1.3, 1.5, 1.5, 1.0}, s[5] = {1.15, 1.0, 1.15, 1.15, 1.0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(b.gamma_c[i], c[i]);
        EXPECT_EQ(b.gamma_s[i], s[i]);
    }
    // Eurocode: the annex "Deutschland" stores persistent, fatigue, earthquake, accidental;
    // the situations are persistent, accidental, earthquake, fatigue, fire (1.0).
    Get_Materialsicherheitsbeiwerte(2, 0, &b);
    Activate_NAD_Checked("Deutschland");
    const NadEC2Parameter* ec2 = Get_NAD_EC2();
    ASSERT_NE(ec2, nullptr);
    const int situation[4] = {0, 3, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.gamma_c[situation[i]], ec2->Gamma_c[i]) << i;
        EXPECT_EQ(b.gamma_s[situation[i]], ec2->Gamma_s[i]) << i;
    }
    EXPECT_EQ(b.gamma_c[0], 1.5);   // persistent, the same in every annex
    EXPECT_EQ(b.gamma_s[3], 1.15);  // fatigue
    EXPECT_EQ(b.gamma_c[4], 1.0);

    EXPECT_STREQ(Get_Bemessungssituation_Name(1), "außergewöhnlich");
    EXPECT_STREQ(Get_Bemessungssituation_Kurzname(3), "Ermüd.");
    EXPECT_STREQ(Get_Bemessungssituation_Name(5), "???");
}

TEST(BauteilMaterial, FactorTextFormKeepsFourSituations) {
    Materialsicherheitsbeiwerte b;
    Get_Materialsicherheitsbeiwerte(1, 0, &b);
    b.gamma_c[2] = 1.45;
    b.gamma_s[4] = 3.0;  // fire: not stored
    FILE* fp = std::tmpfile();
    ASSERT_EQ(Write_Data_Version(fp, 1.0), 0);
    ASSERT_EQ(Write_Materialsicherheitsbeiwerte(&b), 0);
    std::rewind(fp);
    ASSERT_EQ(Open_Data_Version(fp, 1.0), 0);
    Materialsicherheitsbeiwerte r;
    Get_Materialsicherheitsbeiwerte(0, 0, &r);
    ASSERT_EQ(Read_Materialsicherheitsbeiwerte(&r), 0);
    std::fclose(fp);
    EXPECT_EQ(r.gamma_c[2], 1.45);
    EXPECT_EQ(r.gamma_s[1], 1.0);
    EXPECT_EQ(r.gamma_s[4], 1.0);
}

class MaterialListe : public testing::Test {
protected:
    void SetUp() override { JUVSetStdioFctPtr(crt_stdio_table()); }
    ZavCapture out;
};

BetonSorte C30() {
    BetonSorte b{};
    std::strcpy(b.name, "C30/37");
    b.f_ck = 30000.0;  // kN/m²
    b.alpha = 0.85;
    b.eps_c2 = 0.002;
    b.eps_c2u = 0.0035;
    b.n = 2.0;
    b.density = 2400.0;
    b.E_cm = 28300000.0;  // kN/m²
    return b;
}

TEST_F(MaterialListe, ConcreteBlock) {
    const BetonSorte b = C30();
    Print_BetonSorte(out.f, &b);
    EXPECT_EQ(out.Text(),
              "#SHOWTABLE\n0 1 7\n"
              " Betonfestigkeitsklasse \xCE" "bC30/37\n"
              "  charakteristische Zylinderdruckfestigkeit f\xCE\\ck\xCEr = 30.0 MN/m\xCE/2\xCEr\n"
              "  Abminderungswert zur Berücksichtigung der Langzeitwirkung \xBA = 0.850\n"
              "  Dehnung bei Erreichen der Festigkeitsgrenze \xBE\xCE\\c2\xCEr = 2.00 \x89\n"
              "  maximale Dehnung \xBE\xCE\\c2u\xCEr = 3.50 \x89\n"
              "  Exponent in Gl.65 (Parabelabschn. des Parabel-Rechteck Diagr.) n = 2.00\n"
              "  Dichte \xCB\xCE\\c\xCEr = 2400 kg/m\xCE/3\xCEr\n"
              "  mittlerer Elastizitätsmodul E\xCE\\cm\xCEr = 28300.0 MN/m\xCE/2\xCEr\n"
              "0 0 -1 -1\n#END_OF_TEXT\n#SETYPOS\n1 -0.8\n");
}

TEST_F(MaterialListe, NewerFamilyWithNamedGradesGivesTheNameTable) {
    BauteilMaterial m;
    Init_BauteilMaterial(&m, 1);
    m.betonCode = 9;  // C30/37
    m.beton = C30();
    Print_BauteilMaterial(out.f, &m, 1, "");
    EXPECT_EQ(out.Text(), "#SHOWTABLE\n0 2 0\n"
                          " Betonfestigkeitsklasse \xCE" "bC30/37\xCEr\n"
                          " Betonstahlsorte \xCE" "bBSt 500 (A)\n"
                          "0 0 -1 -1\n#END_OF_TEXT\n");
}

TEST_F(MaterialListe, FreeConcreteGivesTheFullBlocksAndTitle) {
    BauteilMaterial m;
    Init_BauteilMaterial(&m, 1);
    m.betonCode = BAUTEIL_BETON_FREI;
    m.schubStahlCode = 4;
    Init_Betonstahl_BSt500_Grade(&m.schubStahl, 1);
    Print_BauteilMaterial(out.f, &m, 1, "Baustoffe");
    const std::string t = out.Text();
    EXPECT_EQ(t.rfind("#SHOWTABLE\n0 1 0\n \xCE_Baustoffe:\n0 0 -1 -1\n#END_OF_TEXT\n", 0), 0u);
    EXPECT_NE(t.find("#SHOWTABLE\n0 1 7\n"), std::string::npos);
    EXPECT_NE(t.find(" Betonstahlsorte (Biegebewehrung) \xCE" "bBSt 500 (A)\n"), std::string::npos);
    EXPECT_NE(t.find(" Betonstahlsorte (Schubbewehrung) \xCE" "bBSt 500 (B)\n"), std::string::npos);

    // The older family: names only, two steels of different codes.
    ZavCapture alt;
    Init_BauteilMaterial(&m, 0);
    m.schubStahlCode = 1;
    Init_Betonstahl_BSt_Grade(&m.schubStahlAlt, 1);
    Print_BauteilMaterial(alt.f, &m, 0, nullptr);
    EXPECT_EQ(alt.Text(), "#SHOWTABLE\n0 3 0\n"
                          " Betonfestigkeitsklasse \xCE" "bB25\xCEr\n"
                          " Betonstahlsorte (Biegebewehrung) \xCE" "bBSt 500 S\n"
                          " Betonstahlsorte (Schubbewehrung) \xCE" "bBSt 420 S\n"
                          "0 0 -1 -1\n#END_OF_TEXT\n");
}

TEST_F(MaterialListe, ShortFormWithLightweightDensity) {
    BetonSorte b = C30();
    std::strcpy(b.name, "LC30/33");
    b.lightweight = 1;
    b.density = 1800.0;
    BetonstahlSorte s{};
    std::strcpy(s.name, "B500B");
    Print_Material_Kurz_Mit_Beiwerten(out.f, &b, &s, 1.5, 1.15);
    EXPECT_EQ(out.Text(), "#SHOWTABLE\n0 3 0\n"
                          " Betonfestigkeitsklasse \xCE" "bLC30/33\xCEr mit \xCB\xCE\\c\xCEr = 1800 "
                          "kg/m\xCE/3\xCEr\n"
                          " Betonstahlsorte \xCE" "bB500B\n"
                          " Materialsicherheitsbeiwerte \xC0\xCE\\c\xCEr = 1.50, \xC0\xCE\\s\xCEr = 1.15\n"
                          "0 0 -1 -1\n#END_OF_TEXT\n");
}

TEST_F(MaterialListe, ChangedFactorIsTheOnlyMarkedCell) {
    Materialsicherheitsbeiwerte b;
    Get_Materialsicherheitsbeiwerte(1, 0, &b);
    b.gamma_c[0] = 1.4;
    b.gamma_s[1] = 1.004;  // rounds to the reference at two decimals
    Print_Materialsicherheitsbeiwerte(out.f, 1, &b, 1, 0, nullptr);
    const std::string t = out.Text();
    EXPECT_NE(t.find("Materialsicherheitsbeiwerte"), std::string::npos);
    const size_t table = t.find("#SHOWTABLE");
    ASSERT_NE(table, std::string::npos);
    size_t table_marks = 0;
    for (size_t p = t.find("\xCE" "b", table); p != std::string::npos;
         p = t.find("\xCE" "b", p + 1))
        ++table_marks;
    EXPECT_EQ(table_marks, 1u) << t;
    EXPECT_NE(t.find("\xCE" "b  1.40"), std::string::npos) << t;
    EXPECT_NE(t.find("außergewöhnlich"), std::string::npos);

    // Only the situations whose flag is set.
    ZavCapture one;
    const int flags[5] = {0, 0, 0, 1, 0};
    Print_Materialsicherheitsbeiwerte(one.f, 1, &b, 1, 0, flags);
    EXPECT_EQ(one.Text().find("ständig"), std::string::npos);
    EXPECT_NE(one.Text().find("Ermüdung"), std::string::npos);
}

}  // namespace
