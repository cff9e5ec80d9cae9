// Entry of the biaxial calculation: the refusals and messages of the input check, the drying
// perimeter and the creep call, the messages of the core's codes, and a whole design of a
// rectangle under biaxial bending checked by an own fibre integration of its bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "stbnch/calc/biegebemessung.h"
#include "stbnch/section/calc21_modell.h"
#include "stbnch/calc/calc21_nachweise.h"
#include "stbnch/calc/tests/fasern21.h"
#include "juvlib/juv_notbuilt.h"
#include "material/kriechen.h"
#include "stbnch/calc/tests/rechteck21.h"
#include "material/stbmat_gesetze.h"
#include "material/stbmat.h"
#include "stbnch/testing/stbnch_testhilfen.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

class Eingang21 : public testing::Test {
protected:
    void SetUp() override
    {
        r_ = std::make_unique<Calc21Record>();
        ASSERT_TRUE(Setup_Rechteck_21(r_.get()));
        ASSERT_EQ(-1, Alloc_Calc21_Schnittgroessen(&r_->Schnittgroessen, 1));
        ASSERT_EQ(-1, Alloc_Calc21_Ergebnisse(&r_->Ergebnisse, 1));
        listing_.reset(std::tmpfile());
        Reset_Not_Yet_Built_Reports();
    }
    void TearDown() override
    {
        Reset_Not_Yet_Built_Reports();
        for (Calc21Feld* f : {&r_->Schnittgroessen, &r_->Ermuedung_Schnittgroessen, &r_->Spannung_Schnittgroessen})
            Free_Calc21_Schnittgroessen(f);
        Free_Calc21_Ergebnisse(&r_->Ergebnisse);
        Pluven_Release_Querschnitt(r_->Polygonmodell);
        Free_Material_Set(&r_->Materialien);
    }
    std::string Listing() { return All_Of(listing_.get()); }
    std::unique_ptr<Calc21Record> r_;
    File listing_;
};

}  // namespace

TEST_F(Eingang21, NoSteelEntryGivesOnlyTheMaterialMessage)
{
    r_->Materialien.Anzahl_Stahl = 0;
    r_->Ermuedungsnachweis = 1;  // would give a message of its own
    EXPECT_EQ(1, Check_Calc21_Eingaben(r_.get(), listing_.get()));
    EXPECT_EQ(" Fehler bei der Materialzuordnung !\n", Listing());
    r_->Materialien.Anzahl_Stahl = 64;
}

// The general fire design takes at least the concrete's density for the temperature field (a
// lightweight concrete of 1800 kg/m³); the table switch Brand_Wert stays as given.
TEST_F(Eingang21, FireDesignTakesAtLeastTheConcreteDensity)
{
    r_->Brandbemessung = 1;
    r_->Brand_Verfahren = -1;
    r_->Materialien.Beton[0].Rohdichte = 1800.0;
    for (double gegeben : {0.0, 2300.0}) {
        r_->Brand_Rohdichte = gegeben;
        r_->Brand_Wert = 0.0;
        Check_Calc21_Eingaben(r_.get(), listing_.get());
        EXPECT_EQ(std::max(gegeben, 1800.0), r_->Brand_Rohdichte);
        EXPECT_EQ(0.0, r_->Brand_Wert);
    }
}

TEST_F(Eingang21, FatigueWithOneForceRecordAndServiceabilityWithoutProof)
{
    r_->Ermuedungsnachweis = 1;
    r_->Schwingbreite_1 = 175.0;
    ASSERT_EQ(-1, Alloc_Calc21_Schnittgroessen(&r_->Ermuedung_Schnittgroessen, 1));
    EXPECT_EQ(1, Check_Calc21_Eingaben(r_.get(), listing_.get()));
    EXPECT_EQ(" Schwingnachweis: Anzahl Lastf\x84lle \xF2 2 !\n", Listing());
    EXPECT_EQ(4, r_->Materialien.Anzahl_Stahl);  // one steel entry per group

    listing_.reset(std::tmpfile());
    r_->Ermuedungsnachweis = 0;
    r_->Berechnungsart = B21_GEBRAUCH;
    EXPECT_EQ(1, Check_Calc21_Eingaben(r_.get(), listing_.get()));
    EXPECT_EQ(" Kein Nachweis im Gebrauchszustand definiert !\n", Listing());
}

// What no calculation can take is refused with code 1 ("input rejected") and a line before the
// section model is built; before, a NaN or infinite force or an unknown calculation kind
// returned 0 with flag 0x10 (no solution) as if the case had been calculated, a NaN group count
// of a polygon was cast to a whole number, and an empty steel law ran the model.
TEST_F(Eingang21, ImpossibleOrNonFiniteInputIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* name;
        std::function<void(Calc21Record*)> setzen;
        const char* text;
    } faelle[] = {
        {"N NaN", [nan](Calc21Record* r) { Get_Calc21_Schnittgroessen(&r->Schnittgroessen)[0].w[1] = nan; }, kZeile_Kraefte},
        {"My inf", [inf](Calc21Record* r) { Get_Calc21_Schnittgroessen(&r->Schnittgroessen)[0].w[2] = inf; }, kZeile_Kraefte},
        {"Vz -inf", [inf](Calc21Record* r) { Get_Calc21_Schnittgroessen(&r->Schnittgroessen)[0].w[10] = -inf; }, kZeile_Kraefte},
        {"kind 5", [](Calc21Record* r) { r->Berechnungsart = 5; }, kZeile_Art},
        {"kind -1", [](Calc21Record* r) { r->Berechnungsart = -1; }, kZeile_Art},
        {"shape 4", [](Calc21Record* r) { r->Querschnittstyp = 4; }, kZeile_Masse},
        {"width 0", [](Calc21Record* r) { r->Breite = 0.0; }, kZeile_Masse},
        {"height -50", [](Calc21Record* r) { r->Hoehe = -50.0; }, kZeile_Masse},
        {"T flange 60 of 50", [](Calc21Record* r) { r->Querschnittstyp = Q21_PLATTENBALKEN, r->Flanschdicke_Oben = 60.0, r->Flanschbreite_Oben = 100.0; }, kZeile_Masse},
        {"polygon groups NaN", [nan](Calc21Record* r) { r->Querschnittstyp = Q21_POLYGON, r->Flanschdicke_Oben = nan; }, kZeile_Masse},
        {"bar y NaN", [nan](Calc21Record* r) { r->Bewehrungsanordnung = 3, r->Stab_Anzahl = 1, r->Staebe[0] = {1, nan, 0.0, 2.0}; }, kZeile_Masse},
        {"axis distance -1", [](Calc21Record* r) { r->Achsabstand_YP = -1.0; }, kZeile_Achsen},
        {"layers 30 + 25 of 50", [](Calc21Record* r) { r->Achsabstand_Oben = 30.0, r->Achsabstand_Unten = 25.0; }, kZeile_Bezug},
        {"side layers 15 + 15 of 30", [](Calc21Record* r) { r->Achsabstand_YP = r->Achsabstand_YM = 15.0; }, kZeile_Bezug},
        {"empty steel law", [](Calc21Record* r) { Empty_Test_Stahlgesetze(&r->Materialien); }, kZeile_Material},
    };
    for (const Fall& f : faelle) {
        TearDown();
        SetUp();
        Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r_->Schnittgroessen);
        k[0].w[0] = 1.0, k[0].w[2] = 150.0, k[0].w[3] = 80.0;
        f.setzen(r_.get());
        EXPECT_EQ(1, Calc_21_Nachweise(r_.get(), listing_.get(), 0)) << f.name;
        EXPECT_EQ(std::string(f.text), Listing()) << f.name;
        EXPECT_EQ(0u, r_->Ergebnisse[0].flags) << f.name;
    }
}

// Single bars of group 65, or a polygon whose slots go beyond 135, are refused; 64 groups and
// 135 slots are taken.
TEST_F(Eingang21, GroupNumbersBeyondTheSlotsAreRefused)
{
    const char abbruch[] = " Abbruch: Bewehrungsgruppen \x81" "berpr\x81" "fen !\n";
    struct Fall {
        int typ, wert;
        bool abgewiesen;
    } faelle[] = {{Q21_RECHTECK, 65, true}, {Q21_RECHTECK, 64, false}, {Q21_POLYGON, 136, true},
                  {Q21_POLYGON, 135, false}};
    for (const Fall& f : faelle) {
        listing_.reset(std::tmpfile());
        r_->Querschnittstyp = f.typ;
        if (f.typ == Q21_RECHTECK) {
            r_->Bewehrungsanordnung = 3;
            r_->Stab_Anzahl = 2;
            r_->Staebe[0] = {1, 0.0, 0.0, 2.0};
            r_->Staebe[1] = {f.wert, 0.0, 0.0, 2.0};
        } else {
            // 1 part group, 30 point groups, the rest line groups, one concrete group after them:
            // slots 0 .. Gruppe_Ende - 1.
            r_->Hoehe = 1, r_->Flanschdicke_Oben = 30, r_->Breite = 1;
            r_->Flanschdicke_Unten = f.wert - 1 - 1 - 30 - 1;
        }
        Check_Calc21_Eingaben(r_.get(), listing_.get());
        EXPECT_EQ(f.abgewiesen, Listing().find(abbruch) != std::string::npos) << f.typ << " " << f.wert;
        if (!f.abgewiesen && f.typ == Q21_POLYGON) {
            EXPECT_EQ(135, r_->Gruppe_Ende);
        }
        Create_Material_Set(&r_->Materialien, 1, 64);
        r_->Materialien.Normfamilie = 1;
    }
}

// 30 x 50 cm: Ac 1500 cm², u = 160 cm, h0 = 18.75 cm; a polygon model of the same rectangle has
// the same perimeter from its outline (the rule u = 0.1333 Ac would give 200 cm and 15 cm).
// The creep call takes humidity, cement class, h0 (mm), age at loading, age considered, fcm.
TEST_F(Eingang21, DryingPerimeterAndTheCreepCall)
{
    BetonKlasse& b = r_->Materialien.Beton[0];
    b.Kriechen_Ein = 1;
    b.Kriechbeiwert = 1.0;
    b.Luftfeuchte = 70.0;
    b.Zementklasse = 2;
    b.Belastungsalter = 28.0;
    EXPECT_DOUBLE_EQ(160.0, Calc21_Umfang(r_.get()));
    ASSERT_EQ(0, Check_Calc21_Eingaben(r_.get(), listing_.get()));
    EXPECT_DOUBLE_EQ(1500.0, b.Flaeche);
    EXPECT_DOUBLE_EQ(160.0, b.Umfang);
    Set_Kriech_Normtyp(1);
    const double phi = Calc_Kriechzahl(70.0, 2, 187.5, 28.0, 25550.0, b.Fcm);
    EXPECT_GT(phi, 1.0);
    EXPECT_DOUBLE_EQ(phi, b.Kriechzahl);

    const double ys[4] = {-0.15, 0.15, 0.15, -0.15}, zs[4] = {0, 0, 0.5, 0.5};
    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(1, 0);
    PluvenSpannungsdehnungslinie* l =
        Pluven_Clone_Spannungsdehnungslinie(Pluven_Find_Predefined_Spannungsdehnungslinie("B35"));
    Pluven_Add_Spannungsdehnungslinie(q, l);
    PluvenQuerschnittsgruppe* g = Pluven_Create_Querschnittsflaeche(1, l);
    Pluven_Add_Querschnittsgruppe(q, g);
    PluvenQuerschnittsknoten* k[4];
    for (int i = 0; i < 4; ++i) {
        k[i] = Pluven_Create_Querschnittsknoten(i + 1, ys[i], zs[i]);
        Pluven_Add_Querschnittsknoten(q, k[i]);
    }
    for (int i = 0; i < 4; ++i) {
        PluvenQuerschnittskante* e = Pluven_Create_Querschnittskante(10 + i, k[i], k[(i + 1) % 4], 0.0);
        Pluven_Add_Querschnittskante(q, e);
        Pluven_Add_Querschnittsflaeche_Kante(g, e);
    }
    r_->Querschnittstyp = Q21_POLYGON;
    r_->Polygonmodell = q;
    EXPECT_NEAR(160.0, Calc21_Umfang(r_.get()), 1e-9);
}

TEST_F(Eingang21, CodesOfTheCore)
{
    struct Fall {
        int code, result;
        const char* text;
    } faelle[] = {
        {0, 0, ""},
        {10, -1, " Programmabbruch durch den Anwender !\n"},
        {3, 1, " Fehler beim Sicherheitsnachweis !\n !!! Programmabbruch !!!\n"},
        {5, 1, " Fehler bei der Berechnung der Spannungsresultierenden !\n !!! Programmabbruch !!!\n"},
        {8, 0, ""},
        {12, 0, ""},
        {-2, 0, ""},
    };
    for (const Fall& f : faelle) {
        listing_.reset(std::tmpfile());
        EXPECT_EQ(f.result, Map_Kern_Ergebnis_21(f.code, listing_.get())) << f.code;
        EXPECT_EQ(f.text, Listing()) << f.code;
    }
}

// C30/37 and B500B on 30 x 50 cm under My = 150 kNm, Mz = 80 kNm, N = 0: the four designed corner
// groups carry the moments by an own fibre integration with the laws of the material set
// (load factor 1.0 within 0.5 %).
TEST_F(Eingang21, BiaxialDesignOfARectangleCarriesItsForces)
{
    Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r_->Schnittgroessen);
    k[0].w[0] = 1.0, k[0].w[2] = 150.0, k[0].w[3] = 80.0;
    ASSERT_EQ(0, Calc_21_Nachweise(r_.get(), listing_.get(), 0)) << Listing();
    EXPECT_EQ("", Listing());
    const Calc21Ergebnis& e = r_->Ergebnisse[0];
    EXPECT_EQ(0u, e.flags & (E21_KEINE_LOESUNG | E21_HOECHST));
    const BetonKlasse& b = r_->Materialien.Beton[0];
    const MaterialKlasse& s = r_->Materialien.Stahl[0];
    const Gesetze21 g = {b.Fcd * 1000.0, b.Eps_c, b.Eps_cu, 2.0, s.Fyd * 1000.0, s.Fyd * 1000.0 / s.Es,
                         s.Ftd * 1000.0, s.Eps_uk};
    EXPECT_NEAR(0.85 * 30.0 / 1.5, b.Fcd, 1e-9);  // alpha_cc fck / gamma_c, MN/m²
    const Fasern21 fa = {g, {{0.10, 0.45, e.As[0] * 1e-4}, {-0.10, 0.45, e.As[1] * 1e-4},
                             {-0.10, 0.05, e.As[2] * 1e-4}, {0.10, 0.05, e.As[3] * 1e-4}}};
    EXPECT_NEAR(1.0, fa.Lastfaktor(150.0, 80.0), 0.005);
    EXPECT_EQ(nullptr, r_->Polygonmodell);  // the parametric model lives for the call only
}

// Check of given reinforcement (kind 1): the section's smallest capacity factor goes to the summary
// value, below 1 as it is. 0.5 cm² per corner under My = 150 kNm: both layers yield (the top one
// in tension too, x about 2 cm), each 1 cm² x 434.8 MN/m² = 43.5 kN, at 0.44 m and 0.04 m from the
// concrete resultant 1 cm below the top: M = 43.5 x 0.48 = 20.9 kNm, a factor of 0.139 (hand),
// against the own fibre integration with the laws of the set; 10 cm² per corner carry more than
// 150 kNm; with no forces the start value 1000000 stays.
TEST_F(Eingang21, CheckOfGivenReinforcementGivesTheSmallestCapacityFactor)
{
    struct Fall {
        double flaeche, My;  // cm² per corner, kNm
        double soll;            // -1: the fibre integration
    } faelle[] = {{0.5, 150, -1}, {10.0, 150, -1}, {0.5, 0, 1000000.0}};
    for (const Fall& f : faelle) {
        TearDown();  // each case on a fresh fixture
        SetUp();
        r_->Berechnungsart = B21_NACHWEIS;
        for (int i = 0; i < 4; ++i) r_->Gruppen[i].As_min = f.flaeche;
        Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r_->Schnittgroessen);
        k[0].w[0] = 1.0, k[0].w[2] = f.My;
        ASSERT_EQ(0, Calc_21_Nachweise(r_.get(), listing_.get(), 0)) << f.flaeche << " " << Listing();
        const double t = r_->Summenwerte[SUMME21_TRAGFAEHIGKEIT];
        if (f.soll >= 0.0) {
            EXPECT_EQ(f.soll, t) << f.flaeche << " " << f.My;
        } else {
            const BetonKlasse& b = r_->Materialien.Beton[0];
            const MaterialKlasse& s = r_->Materialien.Stahl[0];
            const Gesetze21 g = {b.Fcd * 1000.0, b.Eps_c,  b.Eps_cu, 2.0, s.Fyd * 1000.0, s.Fyd * 1000.0 / s.Es,
                                 s.Ftd * 1000.0, s.Eps_uk};
            const double A = f.flaeche * 1e-4;
            const Fasern21 fa = {g, {{0.10, 0.45, A}, {-0.10, 0.45, A}, {-0.10, 0.05, A}, {0.10, 0.05, A}}};
            const double soll = fa.Lastfaktor(f.My, 0.0);
            EXPECT_NEAR(soll, t, 0.01 * soll) << f.flaeche;
            EXPECT_EQ(f.flaeche < 1.0, t < 1.0) << f.flaeche;
            if (f.flaeche < 1.0) {
                EXPECT_NEAR(20.9 / 150.0, t, 0.005);
            }
        }
    }
}

// Centric compression of the 30 x 50 cm rectangle with 4 x 5 cm² at the corners, N = -3000 kN:
// N_R = Ac fcd + As σs(ε) with the concrete at fcd (the parabola's peak) and the steel at the
// peak strain ε of the law. DIN 1045-1 takes ε = -2.2 ‰ for a centric record: σs = fyd (+ the
// hardening from 2.174 to 2.2 ‰); the Eurocode limits the mean strain of a concentric section to
// εc2 = -2.0 ‰ (EN 1992-1-1 6.1(5)), σs = 200000 x 0.002 = 400 MN/m², and its annex block has no
// switch that allows more; the biaxial core took -2.2 ‰ under both (2 % more capacity here).
TEST_F(Eingang21, CentricCompressionTakesTheRaisedStrainUnderDin1045Only)
{
    for (int ec2 : {0, 1}) {
        TearDown();
        SetUp();
        MaterialSet& m = r_->Materialien;
        m.Normkennung_EC2 = ec2;
        r_->Berechnungsart = B21_NACHWEIS;
        for (int i = 0; i < 4; ++i) r_->Gruppen[i].As_min = 5.0;
        Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r_->Schnittgroessen);
        k[0].w[0] = 1.0, k[0].w[1] = -3000.0;
        ASSERT_EQ(0, Calc_21_Nachweise(r_.get(), listing_.get(), 0)) << ec2 << Listing();
        const BetonKlasse& b = m.Beton[0];
        const MaterialKlasse& s = m.Stahl[0];
        const double eps = ec2 ? 0.002 : 0.0022, ey = s.Fyd / s.Es;
        const double sigma = eps <= ey ? s.Es * eps : s.Fyd + (s.Ftd - s.Fyd) * (eps - ey) / (s.Eps_uk * 0.001 - ey);
        const double NR = (0.15 * b.Fcd + 20e-4 * sigma) * 1000.0;  // kN
        EXPECT_NEAR(NR / 3000.0, r_->Summenwerte[SUMME21_TRAGFAEHIGKEIT], 0.001) << ec2;
    }
}

// Fire tables: the utilisation of each record is E_fi / R_d with the designed areas (here none
// are needed), E_fi the load level times the allowed utilisation of the tables times the forces.
// Centric N = -1000 kN on the 30 x 50 cm rectangle: R_d = Ac fcd = 0.15 m² x 17 MN/m² = 2550 kN
// (the unit areas of the model, 4 x 1 cm² at 400 MN/m², would add 160 kN). Table 57 allows 0.7;
// tables 31 and 521 allow 0.7, or 1.0 with the fire value Brand_Wert given; a missing load level
// becomes 0.7. The column check without a table member takes neither (U = E / R_d); no forces
// give 0.
TEST_F(Eingang21, FireTableUtilisationOfTheDesignedSection)
{
    const double U = 1000.0 / 2550.0;
    struct Fall {
        double N;  // kN
        int bauteil, tabelle;
        double niveau, wert, soll;
    } faelle[] = {
        {-1000, 1, 57, 1.0, 0.0, 0.7 * U},     {-1000, 1, 57, 1.0, 1.0, 0.7 * U},
        {-1000, 1, 31, 1.0, 0.0, 0.7 * U},     {-1000, 1, 31, 1.0, 1.0, U},
        {-1000, 1, 521, 1.0, 0.0, 0.7 * U},    {-1000, 1, 521, 1.0, 1.0, U},
        {-1000, 1, 521, 0.0, 0.0, 0.7 * 0.7 * U}, {-1000, 1, 521, 0.0, 1.0, 0.7 * U},
        {-1000, 0, 0, 0.0, 0.0, U},            {0, 1, 57, 1.0, 0.0, 0.0},
    };
    for (const Fall& f : faelle) {
        TearDown();  // each case on a fresh fixture
        SetUp();
        r_->Brand_Tabellen = 1;
        r_->Brand_Bauteil = f.bauteil;
        r_->Brand_Lastniveau = f.niveau;
        r_->Brand_Wert = f.wert;
        r_->Brand_Tabelle = f.tabelle;
        r_->Brand_Klasse = 2;
        r_->Brand_Knicklaenge = 3.0;
        Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r_->Schnittgroessen);
        k[0].w[0] = 1.0, k[0].w[1] = f.N;
        EXPECT_EQ(0, Calc_21_Nachweise(r_.get(), listing_.get(), 0)) << f.tabelle << Listing();
        EXPECT_NEAR(f.soll, r_->Ergebnisse[0].brand_ausnutzung, 0.002)
            << f.N << " " << f.tabelle << " " << f.niveau << " " << f.wert;
    }
}

// Uniaxial input: My = 150 kNm alone with the top groups fixed at 0 gives the bottom area of the
// uniaxial bending design of the same section and materials within 1 %; by hand (parabola-
// rectangle block, mu = 0.150 / (0.3 x 0.45² x 17) = 0.1452, xi = 0.195, steel strain 14.4
// per mille on the hardening branch) about 8.0 cm².
TEST_F(Eingang21, UniaxialInputGivesTheUniaxialArea)
{
    for (int i = 2; i < 4; ++i) r_->Gruppen[i].Klasse = 0, r_->Gruppen[i].As_max = 0.0;
    Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r_->Schnittgroessen);
    k[0].w[0] = 1.0, k[0].w[2] = 150.0;
    ASSERT_EQ(0, Calc_21_Nachweise(r_.get(), listing_.get(), 0)) << Listing();
    const Calc21Ergebnis& e = r_->Ergebnisse[0];
    const double biaxial = e.As[0] + e.As[1];
    EXPECT_EQ(0.0, e.As[2] + e.As[3]);
    QuerschnittKontext q;
    Init_QuerschnittKontext(&q);
    ASSERT_EQ(1, Setup_QuerschnittKontext(&q, 0, 50, 30, 0, 0, 0, 0, 5, 5, 25, &r_->Materialien));
    BemessungsErgebnis u = {};
    ASSERT_EQ(BIEGUNG_OK, Calc_Biegebemessung(&q, 0.0, 150.0, 1.0, 0, &u));
    EXPECT_NEAR(u.flaeche2 * 1e4, biaxial, 0.01 * biaxial);
    EXPECT_NEAR(8.0, biaxial, 0.15);
}

// A strain-state request computes with the set's design factors switched in; the switch ends with
// the calculation, so the serviceability factors of a later proof can be switched in again and
// the set keeps its design strength.
TEST_F(Eingang21, StrainStateRequestPutsTheFactorsBack)
{
    Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r_->Schnittgroessen);
    k[0].w[0] = 1.0, k[0].w[2] = 80.0;
    for (int i = 0; i < 4; ++i) r_->Gruppen[i].As_min = 4.0;
    r_->Berechnungsart = B21_DEHNUNG;
    Calc_21_Nachweise(r_.get(), listing_.get(), 0);
    MaterialSet& m = r_->Materialien;
    EXPECT_NEAR(0.85 * 30.0 / 1.5, m.Beton[0].Fcd, 1e-9);  // MN/m²
    ASSERT_NE(0, Switch_Material_Safety_Factors(&m, 1.0, 1.0, 1));
    EXPECT_NEAR(30.0, m.Beton[0].Fcd, 1e-9);  // fck with alpha_cc = gamma_c = 1
    EXPECT_NE(0, Restore_Material_Safety_Factors(&m));
}

// A design in which every group is fixed (start area = As,max = 5 cm² per corner) cannot change
// anything: the fixed areas' capacity decides. Bottom pair 10 cm² at d = 45 cm, B500 f_yd =
// 434.8 MN/m², C30/37 f_cd = 17 MN/m²: x ≈ 0.8 · 10e-4 · 434.8 / (0.3 · 17 · 0.81) ≈ 8.4 cm
// (top steel neglected), M_Rd ≈ 434.8 kN · (0.45 − 0.416 · 0.084) ≈ 180 kNm. My 100 kNm is carried
// with the areas as they stand; My 250 kNm is not (no solution), and neither is a failure of the
// calculation.
TEST_F(Eingang21, DesignWithEveryGroupFixedChecksTheFixedAreas)
{
    struct Fall {
        double My;
        bool traegt;
    } faelle[] = {{100.0, true}, {250.0, false}};
    for (const Fall& f : faelle) {
        for (int i = 0; i < 4; ++i) r_->Gruppen[i].As_min = r_->Gruppen[i].As_max = 5.0;
        Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r_->Schnittgroessen);
        k[0].w[0] = 1.0, k[0].w[2] = f.My, k[0].w[3] = 0.0;
        r_->Berechnungsart = B21_BEMESSUNG;
        ASSERT_EQ(0, Calc_21_Nachweise(r_.get(), listing_.get(), 0)) << f.My << Listing();
        const Calc21Ergebnis& e = r_->Ergebnisse[0];
        EXPECT_EQ(f.traegt, (e.flags & E21_KEINE_LOESUNG) == 0) << f.My;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(5.0, e.As[i], 1e-9) << f.My << " " << i;
        if (f.traegt) {
            EXPECT_GT(e.z, 30.0) << f.My;  // lever arm of the stored plane, cm
        }
    }
}
