// The Eurocode 2 editor area, its choice of groups, and the EC2 listing.
#include "nad/nad_ec2_edit.h"

#include <gtest/gtest.h>

#include "nad/nad_ec2_list.h"
#include "nad/tests/nad_page_util.h"

namespace {

struct EC2 : NadPage {
    NadEC2Parameter b;
    void SetUp() override {
        NadPage::SetUp();
        Init_NAD_EC2_Standard(&b);
    }
    // Opens the fire part (its open state lives for the process) and fills the area again.
    void Open_Fire(int editable) {
        Fill_NAD_EC2_Area(area, &b, editable);
        for (const ScrollViewItem* box : Items(VIEW_CHECK_BOX))
            if (!std::strcmp(box->text, "EN 1992-1-2 (Eurocode 2, Brandfall)")) *box->value = 1;
        Fill_NAD_EC2_Area(area, &b, editable);
    }
    std::vector<int> On(void) const {
        std::vector<int> on;
        for (int i = 0; i < NAD_EC2_REGELN; ++i)
            if (NadEC2Regeln[i]) on.push_back(i);
        return on;
    }
};

TEST_F(EC2, RulesFromTheRegistry) {
    Select_NAD_EC2_Rules();  // no registry: every position
    EXPECT_EQ(static_cast<size_t>(NAD_EC2_REGELN), On().size());
    Register(999, "4");  // an entry without masks, an application not in the table
    Select_NAD_EC2_Rules();
    EXPECT_EQ((std::vector<int>{0, 2, 30}), On());
    Register(114, "4");
    Select_NAD_EC2_Rules();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}), On());
    Register(58, "4");
    Select_NAD_EC2_Rules();
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}), On());
    // Masks: EC2 "1" shows row 0; without 30 and 31 the building rows are added.
    Register(53, "-1\n0\n0\n1 0 0 0 0 0 0 0");
    Select_NAD_EC2_Rules();
    EXPECT_EQ((std::vector<int>{0, 30}), On());
}

TEST_F(EC2, AreaShowsTheChosenGroups) {
    Register(999, "4");
    ASSERT_EQ(1, Fill_NAD_EC2_Area(area, &b, 1));
    EXPECT_TRUE(Shows("2.4.2.4"));
    EXPECT_TRUE(Shows("(2)"));
    EXPECT_TRUE(Field(&b.Gamma_c[0]) && Field(&b.Gamma_s_GZG) && Field(&b.Alpha_cc));
    EXPECT_FALSE(Field(&b.Gamma_c[1]));  // no fatigue row without position 1
    EXPECT_FALSE(Field(&b.Alpha_ct));
    EXPECT_FALSE(Shows("EN 1992-1-2 (Eurocode 2, Brandfall)"));
    EXPECT_FALSE(Shows("EN 1992-2 (Eurocode 2, Betonbrücken)"));
    // 114: the bridge part, nothing that needs the building rows.
    Register(114, "4");
    Fill_NAD_EC2_Area(area, &b, 1);
    EXPECT_TRUE(Shows("EN 1992-2 (Eurocode 2, Betonbrücken)"));
    for (const double* v : {&b.Alpha_cc, &b.C_Rd_c, &b.Cot_Theta_min, &b.K1_Ermuedung,
                            &b.Faktor_As_min_Stuetze})
        EXPECT_FALSE(Field(v));
    for (const double* v : {&b.Gamma_c_Bruecke[3], &b.Ny_V, &b.Ny_T, &b.Alpha_ct_Bruecke,
                            &b.Cot_Theta_max_Bruecke, &b.K1_Ermuedung_Bruecke, &b.K5_Spannung})
        EXPECT_TRUE(Field(v));
    // No entry: every group of the three parts (the fire part opens on its check box).
    Free_Application_Registry();
    unsetenv("EXEC");
    Open_Fire(1);
    EXPECT_TRUE(Shows("EN 1992-1-2 (Eurocode 2, Brandfall)"));
    for (const double* v : {&b.C_lRd_c, &b.Ny_l_T, &b.K_p, &b.Fuge_Ny[3], &b.K_Biegeschlankheit[4],
                            &b.Beta_2, &b.Theta_0_Nenner, &b.Delta_c_dev, &b.Gamma_cE, &b.K_m,
                            &b.K_Querschnittsreduktion, &b.Untergrenze_As_min_Stuetze_Bruecke})
        EXPECT_TRUE(Field(v));
    // 3.3.3 in its value form names the limit value; the factor belongs to the function form.
    EXPECT_EQ(1, b.Form_Lambda_c);
    EXPECT_TRUE(Shows("=  Grenzwert"));
    EXPECT_FALSE(Field(&b.Faktor_Lambda_c));
}

TEST_F(EC2, ValueFunctionPairs) {
    b.Form_K2 = 1;
    Fill_NAD_EC2_Area(area, &b, 1);
    const int first = Field(&b.K2_Umlagerung)->y;
    EXPECT_FALSE(Shows("= Funktion von x") && b.Form_K4 == 1 && b.Form_Ny == 1 && b.Form_Ny_1 == 1);
    b.Form_K2 = 2;
    Fill_NAD_EC2_Area(area, &b, 1);
    EXPECT_EQ(first + 18, Field(&b.K2_Umlagerung)->y);  // the field moves to the second line
    EXPECT_TRUE(Shows("= Funktion von x"));
    // The torsion ν follows the switch of 6.2.2(6): its buttons are not clickable.
    const ScrollViewItem* torsion = nullptr;
    for (const ScrollViewItem* r : Items(VIEW_RADIO_BUTTON))
        if (r->value == &b.Form_Ny && *r->enable == 0) torsion = r;
    EXPECT_TRUE(torsion);
}

TEST_F(EC2, GermanBasisAndReadOnlyArea) {
    b.Form_Lambda_lim = b.Form_As_min_Balken = b.Form_Rho_w_min = b.Form_As_vmin_Wand = 1;
    b.Basis = 1;
    b.K_m = 0.7;
    b.K_Querschnittsreduktion = 0.8;
    Open_Fire(1);
    EXPECT_EQ(2, Count("s. NA-DE"));  // λ_lim and k_p
    EXPECT_DOUBLE_EQ(1.0, b.K_m);
    EXPECT_DOUBLE_EQ(1.0, b.K_Querschnittsreduktion);
    EXPECT_EQ(0, *Field(&b.K_m)->enable);
    EXPECT_NE(0, *Field(&b.Beta_1)->enable);
    b.Form_Lambda_lim = b.Form_As_min_Balken = b.Form_Rho_w_min = b.Form_As_vmin_Wand = 2;
    Fill_NAD_EC2_Area(area, &b, 1);
    EXPECT_EQ(5, Count("s. NA-DE"));
    EXPECT_FALSE(Field(&b.Faktor_As_min_Balken));
    b.Basis = 0;
    Fill_NAD_EC2_Area(area, &b, 1);
    EXPECT_EQ(0, Count("s. NA-DE"));
    EXPECT_NE(0, *Field(&b.K_m)->enable);
    EXPECT_FALSE(Shows("(vgl. Tabelle 7.4N)"));
    Fill_NAD_EC2_Area(area, &b, 0);
    EXPECT_TRUE(Shows("für die Anforderungsklasse S4"));
    EXPECT_TRUE(Shows("(vgl. Tabelle 4.4N)"));
    EXPECT_TRUE(Shows("(vgl. Tabelle 7.4N)"));
    for (const ScrollViewItem* f : Items(VIEW_FLOAT_FIELD)) EXPECT_EQ(0, *f->enable);
}

struct EC2Listing : EC2 {
    NadEC2Parameter* a = nullptr;
    void SetUp() override {
        EC2::SetUp();
        Activate_NAD_Checked("EC-Standardparameter");
        a = Get_NAD_EC2();
    }
    static std::string Text(void) { return Listing(Print_NAD_EC2); }
};

TEST_F(EC2Listing, StandardBlock) {
    const std::string t = Text();
    EXPECT_TRUE(Has_Line(t, " Ausgewählte Bemessungsparameter des nationalen Anhangs"));
    EXPECT_TRUE(Has_Line(t, " DIN EN 1992-1-1 (EC 2, Hochbau), NA EC-Standardparameter"));
    EXPECT_TRUE(Has_Line(t, " DIN EN 1992-1-2 (EC 2, Brandfall)"));
    EXPECT_TRUE(Has_Line(t, " DIN EN 1992-2 (EC 2, Betonbrücken)"));
    // β1 and β2 of the recommended values, left-aligned in five characters.
    EXPECT_NE(std::string::npos, t.find(" 9.2.1.2(1)   ╗\xCE\\1\xCEr = 0.15                     Mind"));
    EXPECT_NE(std::string::npos, t.find(" 9.2.1.4(1)   ╗\xCE\\2\xCEr = 0.25                     Ver"));
    EXPECT_TRUE(Has_Line(t, "              └\xCE\\c\xCEr = 1.50   └\xCE\\s\xCEr = 1.15         ständige "
                            "und vorübergehende Bemessungssituation"));
    EXPECT_EQ(0, Print_NAD_EC2(nullptr));
}

TEST_F(EC2Listing, FormsAndBasis) {
    a->Basis = 1;
    a->Form_Lambda_lim = 1;
    a->Lambda_lim = 25.0;
    a->Form_As_min_Balken = 2;
    std::string t = Text();
    EXPECT_NE(std::string::npos, t.find(" 5.8.3.1(1)   ┼\xCE\\lim\xCEr = 25.00                  Grenz"));
    EXPECT_NE(std::string::npos, t.find(" 9.2.1.1(1)   A\xCE\\s,min\xCEr s. NA-DE               Mind"));
    a->Form_Lambda_lim = 2;
    a->Basis = 0;
    a->Faktor_As_min_Balken = 0.26;
    a->Untergrenze_As_min_Stuetze = 0.0;
    a->Form_As_min_Stuetze = 1;
    t = Text();
    EXPECT_NE(std::string::npos, t.find("┼\xCE\\lim\xCEr = 25.00 / n\xCE/1/2\xCEr"));
    EXPECT_TRUE(Has_Line(t, " 9.2.1.1(1)   A\xCE\\s,min\xCEr =  0.26 f\xCE\\ctm\xCEr/f\xCE\\yk\xCEr b\xCE\\t\xCEr d"));
    EXPECT_NE(std::string::npos, t.find("\n                     ‗ 0.0013 b\xCE\\t\xCEr d          Mind"));
    // Without a lower bound the column row is one line.
    EXPECT_NE(std::string::npos, t.find(" 9.5.2(2)     A\xCE\\s,min\xCEr = 0.10                 Mind"));
    a->Basis = 1;
    t = Text();
    EXPECT_NE(std::string::npos, t.find(" 5.8.3.1(1)   ┼\xCE\\lim\xCEr s. NA-DE                 Grenz"));
}

TEST_F(EC2Listing, BridgeApplication) {
    Register(114, "4");
    a->Gamma_c_Bruecke[0] = 1.4;
    const std::string t = Text();
    const std::string teil1 = t.substr(0, t.find("DIN EN 1992-2"));
    EXPECT_NE(std::string::npos, teil1.find("└\xCE\\c\xCEr = 1.40 "));
    EXPECT_EQ(std::string::npos, teil1.find("3.1.6(1)P"));
    EXPECT_EQ(std::string::npos, teil1.find("6.2.2(1)"));
    EXPECT_EQ(std::string::npos, teil1.find("6.2.3(2)"));
    EXPECT_EQ(std::string::npos, teil1.find("6.8.7(1)"));
    EXPECT_EQ(std::string::npos, teil1.find("9.5.2(2)"));
    EXPECT_NE(std::string::npos, teil1.find(" 6.3.2(4)     Ã\xCE\\T\xCEr = 0.600(1 - f"));
    EXPECT_NE(std::string::npos, teil1.find(" 5.10.9(1)P"));
    EXPECT_NE(std::string::npos, t.find(" 6.2.3(103)   Ó\xCE\\cw\xCEr = "));
    EXPECT_EQ(std::string::npos, t.find("DIN EN 1992-1-2"));
}

}  // namespace
