// Entry of the uniaxial calculation: the checks and corrections of a case with their listing
// lines, the notional size, the given reinforcement and the messages of the core's codes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "stbnch/calc/tests/calc15_fall.h"
#include "stbnch/calc/calc15_nachweise.h"
#include "juvlib/juv_notbuilt.h"
#include "material/stbmat_gesetze.h"
#include "stbnch/testing/stbnch_testhilfen.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

class Eingang : public RechteckFall {
protected:
    // Rectangle 30 × 50 cm, axis distances 5 cm, old codes, design mode, the laws completed as
    // the driver's set-up completes them (the entry refuses a set without them).
    void SetUp() override
    {
        RechteckFall::SetUp();
        ASSERT_EQ(0, Calc_Materialgesetze(&r_->Materialien, 0));
        Kraefte(1);
        listing_.reset(std::tmpfile());
    }
    // n force records with N -100 kN and M 50 kNm.
    void Kraefte(int n)
    {
        ASSERT_EQ(-1, Alloc_Calc15_Schnittgroessen(&r_->Schnittgroessen.Kraefte, n));
        ASSERT_EQ(-1, Alloc_Calc15_Ergebnisse(&r_->Ergebnisse, n));
        r_->Schnittgroessen.Anzahl = n;
        for (int i = 0; i < n; ++i) {
            r_->Schnittgroessen.Kraefte[i].w[0] = 1.0;
            r_->Schnittgroessen.Kraefte[i].w[1] = -100.0;
            r_->Schnittgroessen.Kraefte[i].w[2] = 50.0;
        }
    }
    std::string Listing() { return All_Of(listing_.get()); }
    // The core ran: it gave the first record its load factor.
    bool Kern_Lief() const { return r_->Ergebnisse && r_->Ergebnisse[0].lastfaktor != 0.0; }
    File listing_;
};

TEST_F(Eingang, NotionalSizeOfTheSectionsExposedToDrying)
{
    BetonKlasse& b = r_->Materialien.Beton[0];
    // 30 × 50: Ac 1500 cm², u = 2 (50 + 30) = 160 cm, h0 = 2 Ac / u = 18.75 cm.
    EXPECT_DOUBLE_EQ(18.75, Calc_Wirksame_Dicke_15(r_.get()));
    EXPECT_DOUBLE_EQ(1500.0, b.Flaeche);
    EXPECT_DOUBLE_EQ(160.0, b.Umfang);
    // A ring R 30, ri 20 cm dries on its outer surface: u = 2π · 30, h0 = (R² - ri²) / R.
    r_->Querschnittstyp = QT_KREIS;
    r_->Hoehe = 30.0;
    r_->Gurtdicke = 20.0;
    r_->Betonflaeche = 3.141592653589793 * (0.09 - 0.04);
    EXPECT_NEAR(500.0 / 30.0, Calc_Wirksame_Dicke_15(r_.get()), 1e-9);
    // A negative size keeps a given area and perimeter; a positive one stands as given.
    b.Wirksame_Dicke = -1.0;
    b.Flaeche = 1000.0;
    b.Umfang = 100.0;
    EXPECT_DOUBLE_EQ(20.0, Calc_Wirksame_Dicke_15(r_.get()));
    b.Wirksame_Dicke = 12.0;
    EXPECT_DOUBLE_EQ(12.0, Calc_Wirksame_Dicke_15(r_.get()));
}

TEST_F(Eingang, CodesOfTheCore)
{
    struct Fall {
        int code, result;
        const char* text;
    } faelle[] = {
        {0, 0, ""},
        {10, -1, " Programmabbruch durch den Anwender !\n"},
        {1, 1, " Allgemeiner Fehler !\n !!! Programmabbruch !!!\n"},
        {4, 1, " Fehler beim Dehnungszustand !\n !!! Programmabbruch !!!\n"},
        {6, 1, " Fehler bei der Bemessung !\n !!! Programmabbruch !!!\n"},
        // codes the core passes on from the proof routines, or any other: failures
        {7, 1, " Allgemeiner Fehler !\n !!! Programmabbruch !!!\n"},
        {9, 1, " Allgemeiner Fehler !\n !!! Programmabbruch !!!\n"},
        {12, 1, " Allgemeiner Fehler !\n !!! Programmabbruch !!!\n"},
        {-2, 1, " Allgemeiner Fehler !\n !!! Programmabbruch !!!\n"},
    };
    for (const Fall& f : faelle) {
        File fp(std::tmpfile());
        EXPECT_EQ(f.result, Map_Kern_Ergebnis_15(f.code, fp.get())) << f.code;
        EXPECT_EQ(f.text, All_Of(fp.get())) << f.code;
        EXPECT_EQ(f.result, Map_Kern_Ergebnis_15(f.code, nullptr));
    }
}

TEST_F(Eingang, DesignWithoutLayersEndsBeforeTheCore)
{
    Kraefte(4);
    r_->Schnittgroessen.Kraefte[1].w[8] = 2.0;  // a torsion moment only: not empty
    for (int i : {2, 3}) r_->Schnittgroessen.Kraefte[i] = Calc15Kraft{{1.5, 0, 0, 3, 0, 0, 2}};
    r_->Achsabstand_Oben = r_->Achsabstand_Unten = 0.0;
    EXPECT_EQ(1, Calc_15_Nachweise(r_.get(), listing_.get()));
    EXPECT_EQ(" Bemessung: Eingabeparameter überprüfen !\n", Listing());
    EXPECT_EQ(2, r_->Schnittgroessen.Anzahl);  // the two empty records at the end dropped
    EXPECT_FALSE(Kern_Lief());
}

// What no calculation can take ends the case before the core with the entry's failure code 1
// and a line; before, a width of 0 designed 5.75 cm², a height of 0 23 cm², a height of -50
// 3.83 cm², a flange thicker than the T-beam's height gave an inverted strip, and NaN or
// infinite forces, axis distances or an unknown calculation kind ran as well. An empty steel law
// (fyd = Es = εuk = 0: a set the law set-up never completed) is refused too.
TEST_F(Eingang, ImpossibleOrNonFiniteInputIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* name;
        std::function<void(Calc15Record*)> setzen;
        const char* text;
    } faelle[] = {
        {"width 0", [](Calc15Record* r) { r->Breite = 0.0; }, kZeile_Masse},
        {"height 0", [](Calc15Record* r) { r->Hoehe = 0.0; }, kZeile_Masse},
        {"height -50", [](Calc15Record* r) { r->Hoehe = -50.0; }, kZeile_Masse},
        {"height NaN", [nan](Calc15Record* r) { r->Hoehe = nan; }, kZeile_Masse},
        {"T flange 60 of 50", [](Calc15Record* r) { r->Querschnittstyp = QT_PLATTENBALKEN, r->Gurtdicke = 60.0, r->Gurtbreite = 100.0; }, kZeile_Masse},
        {"T without flange width", [](Calc15Record* r) { r->Querschnittstyp = QT_PLATTENBALKEN, r->Gurtdicke = 15.0; }, kZeile_Masse},
        {"I flanges 30 + 20 of 50", [](Calc15Record* r) { r->Querschnittstyp = QT_I, r->Gurtdicke = 30.0, r->Untergurtdicke = 20.0, r->Gurtbreite = r->Untergurtbreite = 60.0; }, kZeile_Masse},
        {"shape 4", [](Calc15Record* r) { r->Querschnittstyp = 4; }, kZeile_Masse},
        {"ring inner radius 50 of 50", [](Calc15Record* r) { r->Querschnittstyp = QT_KREIS, r->Gurtdicke = 50.0; }, kZeile_Masse},
        {"axis distance -1", [](Calc15Record* r) { r->Achsabstand_Oben = -1.0; }, kZeile_Achsen},
        {"axis distance inf", [inf](Calc15Record* r) { r->Achsabstand_Unten = inf; }, kZeile_Achsen},
        {"layers 30 + 25 of 50", [](Calc15Record* r) { r->Achsabstand_Oben = 30.0, r->Achsabstand_Unten = 25.0; }, kZeile_Bezug},
        {"circle layer beyond the centre", [](Calc15Record* r) { r->Querschnittstyp = QT_KREIS, r->Achsabstand_Unten = 50.0; }, kZeile_Bezug},
        {"N NaN", [nan](Calc15Record* r) { r->Schnittgroessen.Kraefte[0].w[1] = nan; }, kZeile_Kraefte},
        {"M inf", [inf](Calc15Record* r) { r->Schnittgroessen.Kraefte[0].w[2] = -inf; }, kZeile_Kraefte},
        {"V NaN", [nan](Calc15Record* r) { r->Schnittgroessen.Kraefte[0].w[7] = nan; }, kZeile_Kraefte},
        {"crack set N NaN", [nan](Calc15Record* r) {
             r->Rissnachweis = 1;
             Alloc_Calc15_Schnittgroessen(&r->Lastsatz_Riss.Kraefte, 1);
             r->Lastsatz_Riss.Anzahl = 1;
             r->Lastsatz_Riss.Kraefte[0].w[1] = nan;
         }, kZeile_Kraefte},
        {"strain NaN", [nan](Calc15Record* r) { r->Berechnungsart = BA_SCHNITTGROESSEN, r->Dehnung_Vorgabe_2 = nan; }, kZeile_Kraefte},
        {"kind 5", [](Calc15Record* r) { r->Berechnungsart = 5; }, kZeile_Art},
        {"kind -1", [](Calc15Record* r) { r->Berechnungsart = -1; }, kZeile_Art},
        {"empty steel law", [](Calc15Record* r) { Empty_Test_Stahlgesetze(&r->Materialien); }, kZeile_Material},
    };
    for (const Fall& f : faelle) {
        TearDown();
        SetUp();
        f.setzen(r_.get());
        EXPECT_EQ(1, Calc_15_Nachweise(r_.get(), listing_.get())) << f.name;
        EXPECT_EQ(std::string(f.text), Listing()) << f.name;
        EXPECT_FALSE(Kern_Lief()) << f.name;
    }
    // The rectangle of the fixture itself runs.
    TearDown();
    SetUp();
    EXPECT_EQ(0, Calc_15_Nachweise(r_.get(), listing_.get())) << Listing();
    EXPECT_TRUE(Kern_Lief());
}

TEST_F(Eingang, OldCodeCrackWidthFromTheClassRow)
{
    r_->Rissnachweis = 1;
    r_->Riss_Verfahren = 1;
    r_->Riss_Klasse = 2;
    r_->Rissbreite_Vorgabe = 0.3;
    Calc_15_Nachweise(r_.get(), listing_.get());
    EXPECT_EQ(0.25, r_->Rissbreite);
    EXPECT_EQ(0.25, r_->Rissbreite_Vorgabe);
    EXPECT_TRUE(Kern_Lief());  // the checks passed

    // Row -1 keeps the given width and ends the case before the core.
    Reset_Not_Yet_Built_Reports();
    r_->Riss_Klasse = -1;
    r_->Rissbreite_Vorgabe = 0.3;
    EXPECT_EQ(1, Calc_15_Nachweise(r_.get(), nullptr));
    EXPECT_EQ(0.3, r_->Rissbreite);
    EXPECT_FALSE(Kern_Lief());
}

TEST_F(Eingang, ElementsAndTheirTransformation)
{
    r_->Querschnittstyp = QT_SCHALE;
    r_->Breite = 100.0;
    r_->Achsabstand_Oben_2 = r_->Achsabstand_Unten_2 = 6.0;
    r_->Netzoeffnungswinkel = 90.0;
    ASSERT_EQ(-1, Alloc_Calc15_Elementkraefte(&r_->Schnittgroessen.Elementkraefte, 1));
    r_->Schnittgroessen.Anzahl_Elemente = 1;
    r_->Schnittgroessen.Elementkraefte[0].w[8] = 3.0;  // transverse shear only
    Calc_15_Nachweise(r_.get(), listing_.get());
    EXPECT_EQ(2, r_->Transformationsverfahren);
    EXPECT_EQ(0u, Listing().find(" Transformation der Schnittgrößen nur nach 'Thürlimann' möglich !\n"));
    EXPECT_EQ(8, r_->Schnittgroessen.Anzahl);  // eight records of the element

    // A membrane on method 1: a skew opening angle becomes 90° with one line; a net through two
    // points of direction 2 ends the case at once.
    r_->Querschnittstyp = QT_SCHEIBE;
    r_->Transformationsverfahren = 1;
    r_->Netzoeffnungswinkel = 75.0;
    listing_.reset(std::tmpfile());
    Calc_15_Nachweise(r_.get(), listing_.get());
    EXPECT_EQ(90.0, r_->Netzoeffnungswinkel);
    EXPECT_EQ(0u, Listing().find(" Transformationsverfahren gilt nur für ein orthogonales "
                                 "Bewehrungsnetz !\n"));
    Reset_Not_Yet_Built_Reports();
    r_->Netzgeometrie = 2;
    listing_.reset(std::tmpfile());
    EXPECT_EQ(1, Calc_15_Nachweise(r_.get(), listing_.get()));
    EXPECT_EQ(" Transformationsverfahren gilt nur für ein orthogonales Bewehrungsnetz !\n",
              Listing());
    EXPECT_FALSE(Kern_Lief());
}

TEST_F(Eingang, CircularSectionsInDesignMode)
{
    r_->Querschnittstyp = QT_KREIS;
    r_->Hoehe = 30.0;
    r_->Bemessungsmodus = 2;
    Calc_15_Nachweise(r_.get(), listing_.get());
    EXPECT_EQ(0, r_->Bemessungsmodus);  // a solid circle: reset and run
    EXPECT_EQ(0u, Listing().find(" Kreis-Querschnitt: Bemessungsmodus überprüfen !\n"));

    r_->Gurtdicke = 20.0;
    r_->Bemessungsmodus = 2;
    r_->Achsabstand_Oben = r_->Achsabstand_Unten = 0.0;
    listing_.reset(std::tmpfile());
    EXPECT_EQ(1, Calc_15_Nachweise(r_.get(), listing_.get()));
    EXPECT_EQ(0u, Listing().find(" Kreisring-Querschnitt: Achsabstände für zweilagigen\n"
                                 " Berechnungsmodus überprüfen !\n"));
}

TEST_F(Eingang, PartialFactorCodesClampHumidityAndSwitchOffWhatTheyCannotRun)
{
    MaterialSet& m = r_->Materialien;
    m.Normfamilie = 1;
    m.Normkennung_Oenorm = 1;
    m.Beton[0].Kriechen_Ein = 1;
    m.Beton[0].Luftfeuchte = 35.0;
    r_->Ermuedungsnachweis = 1;
    r_->Spannungsnachweis = 1;
    Calc_15_Nachweise(r_.get(), listing_.get());
    EXPECT_EQ(40.0, m.Beton[0].Luftfeuchte);
    EXPECT_DOUBLE_EQ(160.0, m.Beton[0].Umfang);
    EXPECT_EQ(0, r_->Ermuedungsnachweis);
    EXPECT_EQ(0, r_->Spannungsnachweis);
    EXPECT_EQ(0u, Listing().find(" Önorm B 4700: Ermüdungsnachweis nicht implentiert !\n"
                                 " Önorm B 4700: Spannungsnachweis nicht erforderlich !\n"));
    m.Beton[0].Luftfeuchte = 120.0;
    Calc_15_Nachweise(r_.get(), nullptr);
    EXPECT_EQ(100.0, m.Beton[0].Luftfeuchte);
}

TEST_F(Eingang, GivenReinforcementBecomesLayerAreas)
{
    r_->Berechnungsart = BA_NACHWEIS;
    r_->Bewehrung_Vorgabeart = 2;  // bars: 3 Ø 20 top, 4 Ø 25 bottom
    r_->Stabdurchmesser_Index[0] = 8;
    r_->Stabdurchmesser_Index[1] = 9;
    r_->Bewehrung_Vorgabe[0] = 3.0;
    r_->Bewehrung_Vorgabe[1] = 4.0;
    r_->Buegel_Vorgabeart = 1;  // Ø 10 every 20 cm, two legs
    r_->Buegeldurchmesser_Index = 4;
    r_->Buegel_Vorgabe = 20.0;
    Calc_15_Nachweise(r_.get(), nullptr);
    // 4 · π/4 · 25² mm² = 1963.5 mm² = 19.635 cm² bottom; 3 · π/4 · 20² = 9.4248 cm² top.
    EXPECT_NEAR(19.635e-4, r_->Bewehrung_Lage[0], 1e-8);
    EXPECT_NEAR(9.4248e-4, r_->Bewehrung_Lage[1], 1e-8);
    EXPECT_NEAR(2.0 * 78.5398 / 20.0, r_->Buegelbewehrung, 1e-9);
    EXPECT_EQ(0, Unbewehrt);
}

TEST_F(Eingang, StrainStateModeKeepsThePreviousResults)
{
    r_->Berechnungsart = BA_SCHNITTGROESSEN;
    r_->Ergebnisse[0].As1 = r_->Ergebnisse[0].As1_min = 7.0;
    r_->As_Summe = 3.0;
    r_->Bewehrung_Vorgabe[0] = r_->Bewehrung_Vorgabe[1] = 10.0;
    // -3.5 ‰ at the top edge, 5 ‰ at the bottom layer (45 cm): linear over the 50 cm.
    r_->Dehnung_1_Am_Rand = 1;
    r_->Dehnung_Vorgabe_1 = -3.5;
    r_->Dehnung_Vorgabe_2 = 5.0;
    Calc_15_Nachweise(r_.get(), nullptr);
    EXPECT_EQ(7.0, r_->Ergebnisse[0].As1);
    EXPECT_EQ(3.0, r_->As_Summe);
    EXPECT_DOUBLE_EQ(-3.5, r_->Dehnung_Oben);
    EXPECT_DOUBLE_EQ(-3.5 + 8.5 * 5.0 / 45.0, r_->Dehnung_Lage_Oben);
    EXPECT_DOUBLE_EQ(5.0, r_->Dehnung_Lage_Unten);
    EXPECT_DOUBLE_EQ(-3.5 + 8.5 * 50.0 / 45.0, r_->Dehnung_Unten);
    EXPECT_EQ(90.0, r_->Dehnungszustand_Winkel);
    EXPECT_EQ(-3.5, r_->Dehnungszustand_Rand);
    EXPECT_EQ(5.0, r_->Dehnungszustand_Stahl);
    // Any other mode resets the results first, with or without a listing.
    r_->Berechnungsart = BA_NACHWEIS;
    // (the check itself writes As1, not the minimum)
    Calc_15_Nachweise(r_.get(), nullptr);
    EXPECT_EQ(0.0, r_->Ergebnisse[0].As1_min);
    EXPECT_EQ(-1.0, r_->Ergebnisse[0].schub_3[14]);
    EXPECT_EQ(-1, r_->Riss_Massgebend[3]);
}

}  // namespace
