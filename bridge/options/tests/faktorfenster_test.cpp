// The factor windows after DIN FB 101/102 driven by script: colours against the standard values,
// "Standardwerte", the nested scatter, psi0 and psi1 windows and what each button stores.
#include "bridge/options/br_faktorfenster.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/options/br_global.h"
#include "bridge/options/tests/fenster_schritte.h"

namespace {

struct Faktorfenster : ::testing::Test {
    void SetUp() override { Globaleinstellungen = GlobaleinstellungenVorgabe; }
    void TearDown() override {
        End_Schritte();
        Globaleinstellungen = GlobaleinstellungenVorgabe;
    }
};

TEST_F(Faktorfenster, ActionsColourAgainstTheStandardValues)
{
    const int gruen = Nearest_Color_Index(171, 255, 171);
    ASSERT_NE(gruen, -8);
    std::vector<int> farben;  // colour of field 11 after each typed value
    bool alle_normal = false;
    Schritte({
        [&] {
            alle_normal = true;
            for (const ZWItemInfo& i : ZW_Sheet_Items())
                if (i.kind == "float") alle_normal &= ZW_Float_Button_Color(i.handle) == -8;
            Tippen(11, "1.40");
        },
        [&] { farben.push_back(Farbe(11)); Tippen(11, "1.350009"); },  // 0.000009 off
        [&] { farben.push_back(Farbe(11)); Tippen(11, "1.35001"); },   // 0.00001 off
        [&] { farben.push_back(Farbe(11)); Tippen(11, "1.34999"); },
        [&] { farben.push_back(Farbe(11)); Knopf(71); },
        [&] {
            farben.push_back(Farbe(11));
            EXPECT_EQ("1.35", Feld(11).text);
            Tippen(34, "-0.50");  // not limited: a negative factor is stored
        },
        [&] { Knopf(19); },
    });
    EXPECT_EQ(1, Edit_Einwirkungsbeiwerte_FB(BRUECKE_STRASSE));
    EXPECT_TRUE(alle_normal);
    const std::vector<int> erwartet = {gruen, -8, gruen, gruen, -8};
    EXPECT_EQ(erwartet, farben);
    EXPECT_EQ(1.35, +Globaleinstellungen.teilsicherheitsbeiwerte[0][0][0]);
    EXPECT_EQ(-0.5, +Globaleinstellungen.teilsicherheitsbeiwerte[0][0][4]);
    EXPECT_EQ(0, ZW_Sheet_Depth());
}

TEST_F(Faktorfenster, CancelAfterAConfirmedScatterWindowKeepsTheScatterFactors)
{
    std::string titel;
    Schritte({
        [&] { Tippen(11, "1.60"); },
        [&] { Knopf(72); },
        [&] {
            titel = ZW_Sheet_Items()[0].text;
            Tippen(11, "1.20");
        },
        [&] { Tippen(14, "0.85"); },
        [&] { Knopf(19); },
        [&] { Knopf(17); },
    });
    EXPECT_EQ(0, Edit_Einwirkungsbeiwerte_FB(BRUECKE_GEHWEG));
    EXPECT_EQ("STREUUNG DER VORSPANNUNG", titel);
    EXPECT_EQ(1.20, +Globaleinstellungen.rSup[0]);
    EXPECT_EQ(0.85, +Globaleinstellungen.rInf[1]);
    EXPECT_EQ(1.35, +Globaleinstellungen.teilsicherheitsbeiwerte[1][0][0]);
}

TEST_F(Faktorfenster, BothFieldsOfTheAccidentalCellEditOneValue)
{
    // Field 61 ("Andere variable Einw.", A) and 69 ("Außergewöhnliche Einw.") show T[t][1][10].
    for (int id : {61, 69}) {
        Globaleinstellungen = GlobaleinstellungenVorgabe;
        std::string zwilling;
        const int anderes = id == 61 ? 69 : 61;
        Schritte({
            [&] { Tippen(id, "1.10"); },
            [&] {
                zwilling = Feld(anderes).text;
                Knopf(19);
            },
        });
        EXPECT_EQ(1, Edit_Einwirkungsbeiwerte_FB(BRUECKE_EISENBAHN));
        EXPECT_EQ("1.10", zwilling) << id;
        EXPECT_EQ(1.10, +Globaleinstellungen.teilsicherheitsbeiwerte[2][1][10]) << id;
        End_Schritte();
    }
}

TEST_F(Faktorfenster, RailwayTrackFieldsFollowTheLoadedTracks)
{
    Globaleinstellungen.anzahlBelasteterGleise = 2;
    ZWItemInfo lm71, hinterfuellung;
    int farbe = 0;
    std::string nach_gleisen[2];
    Schritte({
        [&] {
            lm71 = Feld(12);
            hinterfuellung = Feld(116);
            farbe = ZW_Float_Button_Color(lm71.handle);
            Knopf(159);
        },
        [&] { Tippen(4, "0.65"); },  // two loaded tracks
        [&] { Knopf(8); },
        [&] {
            nach_gleisen[0] = Feld(12).text;
            nach_gleisen[1] = Feld(116).text;
            Knopf(19);
        },
    });
    EXPECT_EQ(1, Edit_Kombinationsbeiwerte_FB(BRUECKE_EISENBAHN));
    EXPECT_EQ("0.70", lm71.text);
    EXPECT_EQ("0.70", hinterfuellung.text);
    EXPECT_NE(1, lm71.activity);
    EXPECT_NE(1, hinterfuellung.activity);
    EXPECT_EQ(-8, farbe);
    EXPECT_EQ("0.65", nach_gleisen[0]);
    EXPECT_EQ("0.65", nach_gleisen[1]);
    EXPECT_EQ(0.65, +Globaleinstellungen.kombinationsbeiwerte[2][1][0]);
    EXPECT_EQ(0.65, +Globaleinstellungen.kombinationsbeiwerte[2][1][6]);
    EXPECT_EQ(0.65, +Globaleinstellungen.psi1LM71[1]);
    EXPECT_EQ(0.8, +Globaleinstellungen.psi1LM71[0]);
}

TEST_F(Faktorfenster, RailwayOkWithoutEditsStoresTheTrackValue)
{
    Globaleinstellungen.anzahlBelasteterGleise = 2;
    Schritte({[&] { Knopf(19); }});
    EXPECT_EQ(1, Edit_Kombinationsbeiwerte_FB(BRUECKE_EISENBAHN));
    EXPECT_EQ(0.70, +Globaleinstellungen.kombinationsbeiwerte[2][1][0]);
    EXPECT_EQ(0.70, +Globaleinstellungen.kombinationsbeiwerte[2][1][6]);
}

TEST_F(Faktorfenster, FootBridgeShowsFiveRowsAndKeepsTheHiddenCells)
{
    Globaleinstellungen.kombinationsbeiwerte[1][0][5] = 0.33;  // row 5 is not shown
    std::vector<int> ids;
    Schritte({
        [&] {
            for (const ZWItemInfo& i : ZW_Sheet_Items())
                if (i.kind == "float") ids.push_back(i.code);
            Tippen(85, "0.50");
        },
        [&] { Knopf(19); },
    });
    EXPECT_EQ(1, Edit_Kombinationsbeiwerte_FB(BRUECKE_GEHWEG));
    // Rows 0, 1, 2, 11 and 12 (psi0 of row 12 is the button 161).
    const std::vector<int> erwartet = {11, 12, 14, 28, 85, 86, 87, 89, 91, 92, 93, 95,
                                       145, 146, 147, 149, 152, 153, 154};
    EXPECT_EQ(erwartet, ids);
    EXPECT_EQ(0.33, +Globaleinstellungen.kombinationsbeiwerte[1][0][5]);
    EXPECT_EQ(0.50, +Globaleinstellungen.kombinationsbeiwerte[1][0][1]);
}

TEST_F(Faktorfenster, StandardValuesResetTheTracksButNotTemperature)
{
    Globaleinstellungen.kombinationsbeiwerte[0][0][0] = 0.5;
    Globaleinstellungen.psi1LM71[2] = 0.55;
    Globaleinstellungen.psi0TemperaturGebrauch[0] = 0.25;
    int farbe = 0;
    Schritte({
        [&] {
            farbe = Farbe(11);
            Knopf(71);
        },
        [&] {
            EXPECT_EQ(-8, Farbe(11));
            Knopf(19);
        },
    });
    EXPECT_EQ(1, Edit_Kombinationsbeiwerte_FB(BRUECKE_STRASSE));
    EXPECT_EQ(Nearest_Color_Index(171, 255, 171), farbe);
    EXPECT_EQ(0.75, +Globaleinstellungen.kombinationsbeiwerte[0][0][0]);
    EXPECT_EQ(0.6, +Globaleinstellungen.psi1LM71[2]);
    EXPECT_EQ(0.25, +Globaleinstellungen.psi0TemperaturGebrauch[0]);
}

TEST_F(Faktorfenster, TemperatureWindowStoresOnItsOwnOk)
{
    Schritte({
        [&] { Knopf(161); },
        [&] { Tippen(3, "0.60"); },
        [&] { Tippen(4, "0.30"); },
        [&] { Knopf(8); },
        [&] { Knopf(17); },  // the combination window is cancelled
    });
    EXPECT_EQ(0, Edit_Kombinationsbeiwerte_FB(BRUECKE_STRASSE));
    EXPECT_EQ(0.60, +Globaleinstellungen.psi0TemperaturTragfaehigkeit[0]);
    EXPECT_EQ(0.30, +Globaleinstellungen.psi0TemperaturGebrauch[0]);
    EXPECT_EQ(0.8, +Globaleinstellungen.psi0TemperaturTragfaehigkeit[1]);
}

TEST_F(Faktorfenster, CancelledTrackWindowChangesNothing)
{
    Schritte({
        [&] { Knopf(159); },
        [&] { Tippen(3, "0.10"); },
        [&] { Knopf(6); },
        [&] { Knopf(19); },
    });
    EXPECT_EQ(1, Edit_Kombinationsbeiwerte_FB(BRUECKE_EISENBAHN));
    EXPECT_EQ(0.8, +Globaleinstellungen.psi1LM71[0]);
    EXPECT_EQ(0.8, +Globaleinstellungen.kombinationsbeiwerte[2][1][0]);  // one loaded track
}

}  // namespace
