// The Eurocode 3, 5 and 6 editor pages and listings with their choice of rows.
#include <gtest/gtest.h>

#include "nad/nad_ec3_edit.h"
#include "nad/nad_ec3_list.h"
#include "nad/nad_ec5_edit.h"
#include "nad/nad_ec5_list.h"
#include "nad/nad_ec6_edit.h"
#include "nad/tests/nad_page_util.h"
#include "platform/zelkwin/zw_log.h"

namespace {

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t p = 0; (p = text.find(part, p)) != std::string::npos; p += part.size()) ++n;
    return n;
}

struct Pages : NadPage {
    void SetUp() override {
        NadPage::SetUp();
        Activate_NAD_Checked("EC-Standardparameter");
    }
};

TEST_F(Pages, EC3GroupsByApplication) {
    NadEC3Parameter b;
    Init_NAD_EC3_Standard(&b);
    Edit_NAD_EC3(area, &b, 1);  // no registry: everything
    const NadEC3RegelSatz& r = NadEC3Regeln;
    EXPECT_EQ(9, r.Teilsicherheit + r.Zeile_GammaM2 + r.Schrauben + r.Anschluesse +
                     r.Aussergewoehnlich + r.BDK_f + r.Plattenbeulen + r.Ermuedung + r.Kranbahnen);
    EXPECT_TRUE(Shows("EN 1993-6 (Eurocode 3, Kranbahnen)"));
    EXPECT_TRUE(Field(&b.EC3_8.GammaM3) && Field(&b.EC3_1.GammaM_A[2]));
    EXPECT_FALSE(Field(&b.EC3_8.Eta));  // EN 1993-1-5 starts closed
    Register(34, "4");
    Edit_NAD_EC3(area, &b, 1);
    for (const double* v : {&b.EC3_1.GammaM[0], &b.EC3_1.GammaM[1], &b.EC3_1.GammaM_A[0],
                            &b.EC3_1.GammaM_A[1]})
        EXPECT_TRUE(Field(v));
    for (const double* v : {&b.EC3_1.GammaM[2], &b.EC3_1.GammaM_A[2], &b.EC3_8.GammaM3})
        EXPECT_FALSE(Field(v));
    EXPECT_FALSE(Shows("Knicklinien Biegedrillknicken"));
    Register(150, "4");
    Edit_NAD_EC3(area, &b, 0);
    EXPECT_TRUE(Shows("EN 1993-1-8 (Eurocode 3, Anschlüsse)"));
    EXPECT_TRUE(Shows("Beanspruchbarkeit von Schraube,"));
    EXPECT_FALSE(Shows("ständige und vorüber-"));
    EXPECT_FALSE(Field(&b.EC3_1.GammaM_A[0]));
    EXPECT_EQ(0, *Field(&b.EC3_8.GammaM6ser)->enable);
}

TEST_F(Pages, EC3Listing) {
    Get_NAD_EC3()->EC3_1.GammaM[1] = 1.1;
    std::string t = Listing(Print_NAD_EC3);
    for (const char* title : {" DIN EN 1993-1-1 (EC 3), NA EC-Standardparameter",
                              " DIN EN 1993-1-8 (EC 3, Anschlüsse), NA EC-Standardparameter",
                              " DIN EN 1993-1-5 (EC 3, Plattenbeulen), NA EC-Standardparameter",
                              " DIN EN 1993-1-9 (EC 3, Ermüdung), NA EC-Standardparameter",
                              " DIN EN 1993-6 (EC 3, Kranbahnen), NA EC-Standardparameter"})
        EXPECT_TRUE(Has_Line(t, title)) << title;
    // "%-11.11s = %-5.2lf" and the meaning in 40 columns.
    EXPECT_TRUE(Has_Line(t, std::string(14, ' ') + "└\xCE\\M1\xCEr     = 1.10 " + std::string(15, ' ') +
                                "Stabilitätsversagen" + std::string(21, ' ')));
    EXPECT_TRUE(Has_Line(t, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl"));
    // All groups off: the head, the EN 1993-1-1 title and an empty table.
    Register(53, "-1\n0\n0\n0\n000000000 0 0 0 0 0 0");
    t = Listing(Print_NAD_EC3);
    EXPECT_NE(std::string::npos,
              t.find(" Kapitel      Wert                          Bedeutung\n#END_OF_TEXT\n"));
    EXPECT_EQ(1u, Occurrences(t, " Kapitel "));
    EXPECT_EQ(std::string::npos, t.find("6.1(1)"));
    EXPECT_EQ(0, Print_NAD_EC3(nullptr));
}

TEST_F(Pages, EC5SectionsByApplication) {
    NadEC5Parameter b;
    Init_NAD_EC5_Standard(&b);
    Register(73, "4");
    Edit_NAD_EC5(area, &b, 1);
    EXPECT_TRUE(Shows("EN 1995-1-1 (Eurocode 5, Grundnorm)"));
    EXPECT_FALSE(Shows("Materialsicherheitsbeiwerte"));
    EXPECT_FALSE(Shows("Parameter für alle zelk-Stabwerksprogramme"));
    std::string t = Listing(Print_NAD_EC5);
    EXPECT_TRUE(Has_Line(t, " Ausgewählte Nachweisparameter des nationalen Anhangs"));
    EXPECT_TRUE(Has_Line(t, " Kapitel      Wert                          Bedeutung"));
    EXPECT_EQ(std::string::npos, t.find("Modifikationsbeiwerte\n"));
    Register(220, "4");
    Edit_NAD_EC5(area, &b, 1);
    EXPECT_TRUE(Shows("Materialsicherheitsbeiwerte"));
    EXPECT_TRUE(Shows("Biegedrillknicken: Berechnung der bezogenen Kippschlankheit"));
    EXPECT_FALSE(Shows("EN 1995-1-1 (Eurocode 5, Grundnorm)"));
    EXPECT_FALSE(Shows("Tragfähigkeit: Nachweis der Torsionsspannungen"));
    Register(242, "4");
    Edit_NAD_EC5(area, &b, 1);
    EXPECT_TRUE(Shows("Tragfähigkeit: Nachweis der Torsionsspannungen"));
    EXPECT_FALSE(Shows("EN 1995-1-1 (Eurocode 5, Grundnorm)"));
}

TEST_F(Pages, EC5CrackFactorSwitchAndPictures) {
    NadEC5Parameter b;
    Init_NAD_EC5_Standard(&b);
    b.Basis = 1;
    b.Kcr_Verfahren = 1;
    Edit_NAD_EC5(area, &b, 1);
    EXPECT_NE(0, *Field(&b.Kcr_VollBSH)->enable);
    Set_NAD_EC5_Kcr_Verfahren(1);  // the clause table's box ticked
    EXPECT_EQ(2, b.Kcr_Verfahren);
    Edit_NAD_EC5(area, &b, 1);
    EXPECT_EQ(0, *Field(&b.Kcr_VollBSH)->enable);
    Set_NAD_EC5_Kcr_Verfahren(0);
    EXPECT_EQ(1, b.Kcr_Verfahren);
    // Basis 0: the clause table ends with the two crack factors instead of the switches.
    b.Basis = 0;
    Edit_NAD_EC5(area, &b, 1);
    EXPECT_TRUE(Shows("Andere"));
    EXPECT_FALSE(Shows("Stahl in Verbindungen"));
    ZW_Clear_Call_Log();
    for (int k : {0, 10}) Draw_NAD_EC5_Bild(0, 0, 10, 10, &k);
    Draw_NAD_EC5_Bild(0, 0, 10, 10, nullptr);
    EXPECT_EQ(0, ZW_Count_Calls("pxDrawPartialTransparentDIB"));
    const int k = 9;
    Draw_NAD_EC5_Bild(5, 6, 10, 10, const_cast<int*>(&k));
    EXPECT_EQ(1, ZW_Count_Calls("pxDrawPartialTransparentDIB"));
}

TEST_F(Pages, EC5Listing) {
    NadEC5Parameter* b = Get_NAD_EC5();
    b->Basis = 0;
    std::string t = Listing(Print_NAD_EC5);  // no registry: every group
    EXPECT_EQ(2u, Occurrences(t, " Rissfaktor\n"));
    EXPECT_TRUE(Has_Line(t, " ständig    0.60  0.60  0.50"));
    b->Basis = 1;
    b->Verbindungsmittel_NA = 1;
    b->BDK_NA = 0;
    t = Listing(Print_NAD_EC5);
    EXPECT_EQ(1u, Occurrences(t, " Rissfaktor\n"));
    EXPECT_TRUE(Has_Line(t, " 8.2.4 (1)    vereinfachtes Verf. nach NAD  Verbindungsmittel"));
    EXPECT_TRUE(Has_Line(t, " 6.3.3 (7)    Biegedrillknicken nach EC 5   Biegedrillknicknachweis"));
    EXPECT_EQ(0, Print_NAD_EC5(nullptr));
}

TEST_F(Pages, EC6RowsByApplication) {
    NadEC6Parameter b;
    Init_NAD_EC6_Standard(&b);
    Edit_NAD_EC6(area, &b, 1);
    EXPECT_EQ(4u, Items(VIEW_FLOAT_FIELD).size());
    std::string t = Listing(Print_NAD_EC6);
    EXPECT_EQ(4u, Occurrences(t, "└\xCE\\M\xCEr = "));
    EXPECT_TRUE(Has_Line(t, " DIN EN 1996-1-1 (EC 6)"));  // no annex name in the title
    for (int app : {100, 94}) {
        Register(app, "4");
        Edit_NAD_EC6(area, &b, 1);
        EXPECT_EQ(4u, Items(VIEW_FLOAT_FIELD).size()) << app;
    }
    Register(101, "4");
    Edit_NAD_EC6(area, &b, 1);
    EXPECT_TRUE(Field(&b.GammaM_ST) && Field(&b.GammaM_GZG));
    EXPECT_FALSE(Field(&b.GammaM_A) || Field(&b.GammaM_E));
    EXPECT_EQ(2u, Occurrences(Listing(Print_NAD_EC6), "└\xCE\\M\xCEr = "));
    // No 2.4.3 rows: the title bar and the column head, an empty table.
    Register(53, "-1\n0\n0\n0\n0\n0\n0\n00 0 0 0");
    Edit_NAD_EC6(area, &b, 1);
    EXPECT_TRUE(Items(VIEW_FLOAT_FIELD).empty());
    EXPECT_TRUE(Shows("Erläuterung"));
    EXPECT_NE(std::string::npos, Listing(Print_NAD_EC6).find("Bedeutung\n#END_OF_TEXT\n"));
}

}  // namespace
