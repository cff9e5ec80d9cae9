// Fire steps of the biaxial design driver with a scripted calculation: the fire settings of a
// case, the class a wall reaches after EN 1992-1-2 Table 5.2a and a column by equation (5.7)
// (hand values), the print file holding the governing section, the column check of element
// kind 6 and the hot-design lines of the detail listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbnch/calc/calc21_brand.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_dateien.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "stbem/drivers/tests/biaxial_fixture.h"
#include "stbnch/calc/calc21_nachweise.h"
#include "stbem/drivers/tests/driver_fixtures.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_notbuilt.h"
#include "nad/nad_ec2.h"
#include "stbem/drivers/tests/parameter_hook.h"
#include "dozuriro/section_model/xpluven.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/msvcrt/msvcrt.h"

#define MK "\xCE"

namespace {

int32_t* const Ints = TestParameter::Ints();
float* const Reals = TestParameter::Reals();

// What the scripted calculation gives every force record j (the last entry for the rest): the
// utilisation in fire, one area for every group (cm²), the status.
struct Vorgabe {
    double U, As;
    uint32_t flags;
};
std::vector<Vorgabe> Vorgaben;
std::function<void(Calc21Record*)> Zusatz;
Calc21Record Gesehen;  // the record as the calculation got it
int Aufrufe = 0;

// Allowed utilisation 0.7 of the tables; fyd 435, fcd 20 N/mm², alpha_cc 1.0.
int Rechnung(Calc21Record* r, FILE*, int)
{
    ++Aufrufe;
    Gesehen = *r;
    r->Brand_Faktor = 0.7;
    std::memset(r->Gruppenwerte, 0, sizeof r->Gruppenwerte);
    MaterialSet& m = r->Materialien;
    m.Stahl[0].Fyd = 435.0, m.Beton[0].Fcd = 20.0, m.Beton[0].Alpha_cc = 1.0;
    for (int j = 0; j < r->Schnittgroessen.Anzahl && !Vorgaben.empty(); ++j) {
        const Vorgabe& v = Vorgaben[std::min<size_t>(j, Vorgaben.size() - 1)];
        Calc21Ergebnis& e = r->Ergebnisse[j];
        e.brand_ausnutzung = v.U;
        e.flags = v.flags;
        for (int g = 0; g < r->Gruppen_Anzahl; ++g) e.As[g] = v.As;
    }
    if (Zusatz) Zusatz(r);
    return 0;
}

// A 40 x 40 cm rectangle of element kind 6, axis distances 5 cm, concrete and steel class set for
// the 30- and the 40-family layouts; fire settings: method 1, required class R 90, l0,fi 3 m,
// member code 8 (more than four bars). Its own print-file directory and detail file.
class Brand21 : public BiaxialFixture {
protected:
    Brand21() : BiaxialFixture(Rechnung) {}
    void SetUp() override
    {
        BiaxialFixture::SetUp();
        Ints[7] = 6;
        Querschnitt(40, 40, 5);
        Reals[35] = Reals[119] = 8;  // concrete class: P(35) of layouts 30 and 40
        Reals[36] = Reals[120] = 2;  // steel class BSt 500
        Brand_Einstellungen.Verfahren = 1;
        Brand_Einstellungen.Klasse = 2;
        Brand_Einstellungen.Knicklaenge = 3.0;
        Brand_Einstellungen.Bauteilcode = 8;
        Vorgaben = {{0.35, 4.0, 0}};
        Zusatz = nullptr;
        Aufrufe = 0;
        // The owner's annex of element kind 6: the recommended values (gamma_c 1.5, gamma_s 1.15).
        Init_NAD_EC2_Standard(&anhang_);
        Externer_Querschnitt.Anhang = &anhang_;
        Set_File_Prefix((dir_.path + "/F").c_str());
        Remove_Bem_Zav();
    }
    void TearDown() override
    {
        Remove_Bem_Zav();
        Set_File_Prefix("");
        Vorgaben.clear();
        Zusatz = nullptr;
        BiaxialFixture::TearDown();
    }
    static void Querschnitt(float b, float h, float a) { Rechteck(b, h, a); }
    // The print file as it stands (the driver flushes every block).
    static std::string Lies()
    {
        FILE* fp = std::fopen(Get_Bem_Zav_Name(7, 0), "rb");
        if (!fp) return "";
        const std::string text = All_Of(fp);
        std::fclose(fp);
        return text;
    }
    TempDir dir_;
    NadEC2Parameter anhang_ = {};
};

// Codes: 81 fire design of the 40-family, 71 fire design of the 30-family, 41 bending design of
// the 40-family, 1 bending design of the old code.
TEST_F(Brand21, TableSettingsOfTheCase)
{
    struct Fall {
        uint32_t code;
        int kind, o0, verfahren, stuetze;
        int tabellen, bauteil, tabelle;
        double lastniveau, knicklaenge;
    } faelle[] = {
        {81, 6, 2, 1, 0, 1, 1, 521, 1.0, 3.0},  // EN 1992-1-2 Table 5.2a
        {81, 6, 3, 1, 0, 1, 1, 57, 1.0, 3.0},   // equation (5.7)
        {71, 6, 2, 1, 0, 1, 1, 31, 1.0, 3.0},   // DIN 4102-22 Table 31
        {81, 6, 2, 0, 0, 0, 1, 521, 1.0, 3.0},  // no fire method
        {81, 4, 2, 1, 0, 0, 1, 521, 1.0, 3.0},  // tables only for element kind 6
        {41, 6, 0, 1, 1, 1, 0, 0, 0.0, 0.0},    // column check word without a fire case
        {1, 6, 0, 1, 1, 0, 0, 0, 0.0, 0.0},     // not under the old code
    };
    for (const Fall& f : faelle) {
        Ints[7] = f.kind;
        Brand_Einstellungen.Verfahren = f.verfahren;
        Brand_Einstellungen.Stuetzenpruefung = f.stuetze;
        Element e;
        e.Add({-100, 0, 0, 0, 50, 20});
        Aufrufe = 0;
        Run(f.code, e, {f.o0});
        ASSERT_GE(Aufrufe, 1) << f.code;
        EXPECT_EQ(f.tabellen, Gesehen.Brand_Tabellen) << f.code << " " << f.o0;
        EXPECT_EQ(f.bauteil, Gesehen.Brand_Bauteil) << f.code << " " << f.o0;
        EXPECT_EQ(f.tabelle, Gesehen.Brand_Tabelle) << f.code << " " << f.o0;
        EXPECT_EQ(f.lastniveau, Gesehen.Brand_Lastniveau) << f.code;
        EXPECT_EQ(f.knicklaenge, Gesehen.Brand_Knicklaenge) << f.code;
        EXPECT_EQ(f.bauteil ? 2 : 0, Gesehen.Brand_Klasse) << f.code;
        EXPECT_EQ(0, Gesehen.Brandbemessung) << f.code;
    }
}

TEST_F(Brand21, HotDesignSettingsOfTheCase)
{
    BrandEinstellungen& b = Brand_Einstellungen;
    b.Zonen = 12, b.Dauer = 90, b.Seiten = 12, b.Feuchte = 3.0, b.Zuschlag = 1, b.Stahlart = 1;
    b.Leitfaehigkeit = 1, b.Betontemperatur = 400.0, b.Stahltemperatur = 550.0, b.Einstellung = 7;
    b.Schaedigungstiefe = 2.5, b.Randstreifen = 1.5, b.Grenztemperatur = 450.0, b.Rohdichte = 2300.0;
    struct Fall {
        int32_t o0, o1, o2, o3;
        int gegeben, option;
        int verfahren, flags, gesetz, hochfest, option_3;
    } faelle[] = {
        {1, 2, 1, 1, 0, 0, 2, BRAND21_HEISS | BRAND21_OHNE_VORDEHNUNG, 1, 1, 0},
        {0, 0, 0, 5, 1, 0, -1, BRAND21_HEISS, 0, 0, 1},
        {0, 1, 0, 0, 0, 1, 1, BRAND21_HEISS | BRAND21_OHNE_VORDEHNUNG, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        b.Temperaturen_Gegeben = f.gegeben, b.Option = f.option;
        Element e;
        e.Add({-100, 0, 0, 0, 50, 20});
        Run(81, e, {f.o0, f.o1, f.o2, f.o3});
        const Calc21Record& r = Gesehen;
        EXPECT_EQ(1, r.Brandbemessung) << f.o0;
        EXPECT_EQ(0, r.Brand_Tabellen);
        EXPECT_EQ(f.verfahren, r.Brand_Verfahren) << f.o0;
        EXPECT_EQ(f.flags, r.Brand_Flags) << f.o0;
        EXPECT_EQ(f.gesetz, r.Brand_Worte[BRAND21_BETONGESETZ]) << f.o0;
        EXPECT_EQ(f.hochfest, r.Brand_Worte[BRAND21_HOCHFEST]) << f.o0;
        EXPECT_EQ(f.option_3, r.Brand_Worte[BRAND21_OPTION_3]) << f.o0;
        EXPECT_EQ(7, r.Brand_Worte[BRAND21_EINSTELLUNG]);
        EXPECT_EQ(1, r.Brand_Worte[BRAND21_ZONENVERFAHREN]);
        EXPECT_EQ(1, r.Brand_Worte[BRAND21_OPTION]);
        EXPECT_EQ(12, r.Brand_Zonen);
        EXPECT_EQ(90, r.Brand_Dauer);
        EXPECT_EQ(12, r.Brand_Seiten);
        EXPECT_EQ(1, r.Brand_Zuschlag);
        EXPECT_EQ(1, r.Brand_Stahlart);
        EXPECT_EQ(1, r.Brand_Leitfaehigkeit_Grenze);
        EXPECT_EQ(3.0, r.Brand_Feuchte);
        EXPECT_EQ(400.0, r.Brand_Temperatur);
        EXPECT_EQ(550.0, r.Brand_Stahltemperatur);
        EXPECT_EQ(450.0, r.Brand_Grenzwert);
        EXPECT_EQ(2300.0, r.Brand_Rohdichte);
        EXPECT_EQ(2.5, r.Brand_Schaedigungstiefe);
        EXPECT_EQ(1.5, r.Brand_Randstreifen);
        EXPECT_EQ(25.0, r.Brand_Waermeuebergang);
        EXPECT_EQ(0.7, r.Brand_Emissivitaet);
        for (int g = 0; g < 4; ++g) EXPECT_EQ(550.0, r.Gruppen[g].Brandwert) << g;
    }
}

// EN 1992-1-2 Table 5.2a at mu_fi = 0.5: the scripted core takes U under 0.7 times the design
// forces (its Brand_Faktor), so U = 0.5 is the load level mu_fi = eta_fi · E_d / R_d = 0.7 ·
// (0.5 / 0.7). R 90 needs b = 300 mm with a = 45 mm, R 120 needs 350 mm. Required class R 90
// unless the row gives another.
TEST_F(Brand21, WallClassFromTable52a)
{
    struct Fall {
        float b, a;          // cm
        double U;
        double klasse, u13;  // slots 30 and 13
        const char* zeilen[3];
        int gefordert = 2;   // required class index
    } faelle[] = {
        // 320 mm / 45 mm: R 90 reached; slot 13 = mu_fi / 0.7.
        {32, 4.5, 0.5, 2.1, 0.5 / 0.7,
         {"   maximale Feuerwiderstandsklasse:  R 90   \xF3  R 90  \n",
          "   " MK "Sn. Tabelle 5.2a: Mindestwanddicke min d = 300 mm,  Mindestachsabstand min u = 45 mm\n",
          "   Ausnutzungsfaktor: vorh \xC6" MK "\\fi" MK "r = 0.50  ¾  zul \xC6" MK "\\fi" MK
          "r = 0.70  \x88  Nachweis erfüllt !\n"}},
        // 180 mm: below every class; the minimums of R 90 are given.
        {18, 4.5, 0.5, -1.1, 0.5,
         {"   " MK "HFehler:" MK "r Wanddicke h = 180 mm zu gering!\n   " MK
          "Sn. Tabelle 5.2a: Mindestwanddicke min d = 300 mm,  Mindestachsabstand min u = 45 mm\n",
          "   Ausnutzungsfaktor: vorh \xC6" MK "\\fi" MK "r = 0.50\n",
          "     \x88  Feuerwiderstand nicht gewährleistet !\n"}},
        // mu_fi 0.75 above the allowed 0.7.
        {32, 4.5, 0.75, -1.1, 0.75,
         {"   Ausnutzungsfaktor: vorh \xC6" MK "\\fi" MK "r = 0.75  >  zul \xC6" MK "\\fi" MK
          "r = 0.70  \x88  " MK "HNachweis nicht erfüllt !\n",
          "     \x88  Feuerwiderstand nicht gewährleistet !\n", "Brandschutz:  "}},
        // R 120 required: 320 mm reaches R 90 only, which failed no check and kept slot 30 at 2.1.
        {32, 4.5, 0.5, -1.1, 0.5,
         {"   maximale Feuerwiderstandsklasse:  R 90   <  R 120 \n   " MK "HFehler:" MK
          "r Wanddicke h = 320 mm zu gering!\n   " MK
          "Sn. Tabelle 5.2a: Mindestwanddicke min d = 350 mm,  Mindestachsabstand min u = 45 mm\n",
          "   Ausnutzungsfaktor: vorh \xC6" MK "\\fi" MK "r = 0.50\n",
          "     \x88  Feuerwiderstand nicht gewährleistet !\n"},
         3},
    };
    for (const Fall& f : faelle) {
        Brand_Einstellungen.Klasse = f.gefordert;
        Querschnitt(f.b, 100, f.a);
        Vorgaben = {{f.U, 4.0, 0}};
        Element e;
        e.Add({-100, 0, 0, 0, 50, 20});
        Neu();
        EXPECT_EQ(0, Run(81, e, {2}));
        EXPECT_EQ(AB_BIEGUNG | 0x4000u, e.Flags(0)) << f.b;
        EXPECT_NEAR(f.klasse, e.R(0, 30), 1e-12) << f.b;
        EXPECT_NEAR(f.U, e.R(0, 32), 1e-12) << f.b;
        EXPECT_NEAR(f.u13, e.R(0, 13), 1e-12) << f.b;
        const std::string text = Detail();
        Enthaelt(text, {f.zeilen[0], f.zeilen[1], f.zeilen[2]});
    }
    // The kind-6 area line of the tables: four groups of 4 cm².
    Enthaelt(Detail(), {"   Brandschutz:  A" MK "\\s,fi,1" MK "r = 4.00 cm" MK "/2" MK "r,  A" MK "\\s,fi,2" MK
                        "r = 4.00 cm" MK "/2" MK "r,  A" MK "\\s,fi,3" MK "r = 4.00 cm" MK "/2" MK "r,  A" MK
                        "\\s,fi,4" MK "r = 4.00 cm" MK "/2" MK "r\n"});
}

// Equation (5.7) of EN 1992-1-2 for 400 x 400 mm, a = 50 mm, l0,fi = 3 m, As = 1600 mm², fyd 435,
// fcd 20 N/mm², alpha_cc 1, more than four bars, mu_fi = 0.5 (U = 0.5 as above): omega = 0.2175,
// R_eta = 83 (1 - 0.5 x 1.2175 / 1.0675) = 35.67, R_a = 32, R_l = 19.2, R_b = 0.09 x 400 = 36,
// R_n = 12; R = 120 (134.87 / 120)^1.8 = 148.1 min: class R 120.
TEST_F(Brand21, ColumnByEquation57)
{
    struct Fall {
        int gefordert;
        double U, klasse;
        const char* zeilen[2];
    } faelle[] = {
        {3, 0.5, 3.1,
         {"   zul. Feuerwiderstandsdauer: zul R = 120 min\n",
          "   vorh. Feuerwiderstandsdauer: vorh R = 148 min  ‗  zul R = 120.00 min  \x88  Nachweis erfüllt !\n"}},
        {4, 0.5, -1.1,
         {"   zul. Feuerwiderstandsdauer: zul R = 180 min\n",
          "   vorh. Feuerwiderstandsdauer: vorh R = 148 min  <  zul R = 180 min  \x88  " MK
          "HNachweis nicht erfüllt !\n"}},
        // A utilisation that is not determinable reaches no class.
        {3, -1.0, -1.1,
         {"   zul. Feuerwiderstandsdauer: zul R = 120 min\n     \x88  Feuerwiderstand nicht gewährleistet !\n",
          "   zul. Feuerwiderstandsdauer: zul R = 120 min\n"}},
    };
    for (const Fall& f : faelle) {
        Brand_Einstellungen.Klasse = f.gefordert;
        Vorgaben = {{f.U, 4.0, 0}};
        Element e;
        e.Add({-100, 0, 0, 0, 50, 20});
        Neu();
        EXPECT_EQ(0, Run(81, e, {3}));
        EXPECT_NEAR(f.klasse, e.R(0, 30), 1e-12) << f.gefordert << " " << f.U;
        const std::string text = Detail();
        Enthaelt(text, {f.zeilen[0], f.zeilen[1]});
        if (f.U < 0) {
            EXPECT_EQ(std::string::npos, text.find("Gl. (5.7)")) << text;
        }
    }
}

// Equation (5.7) as above with R 60 required: mu_fi = U = 4/7 with 16 cm² (R_eta = 28.9) gives
// R = 135 min (R 120); 0.7 with 20 cm² (omega = 0.2719, R_eta = 83 (1 - 0.7 x 1.2719 / 1.1219) =
// 17.13) gives R = 120 (116.33 / 120)^1.8 = 113.5 min (R 90): both reach R 60, the second governs.
// mu_fi = 8/7 lies above the allowed 0.7 and above 1.
TEST_F(Brand21, PrintFileHoldsTheGoverningSection)
{
    Brand_Einstellungen.Klasse = 1;
    ASSERT_GT(Open_Bem_Zav(7, "Stütze"), 0);
    Vorgaben = {{0.4 / 0.7, 4.0, 0}, {0.7, 5.0, 0x2000000u}};
    Element e;
    e.Add({-100, 0, 0, 0, 50, 20});
    e.Add({-200, 0, 0, 0, 50, 20});
    EXPECT_EQ(0, Run(81, e, {3}));
    EXPECT_NEAR(3.1, e.R(0, 30), 1e-12);
    EXPECT_NEAR(2.1, e.R(1, 30), 1e-12);
    EXPECT_NEAR(2.1, Bem_Zav_Klasse, 1e-12);
    EXPECT_EQ(0.7, Bem_Zav_Ausnutzung);
    const std::string erster = Lies();
    // The detail listing of the second section: the raised reinforcement governs.
    Enthaelt(Detail(), {"   Brandschutz maßgebend !\n", "   Bewehrungserhöhung erforderlich !\n"});
    // A section of the next case that misses its class replaces the block.
    Vorgaben = {{0.8 / 0.7, 4.0, 0}};
    Element f;
    f.Add({-100, 0, 0, 0, 50, 20});
    EXPECT_EQ(0, Run(81, f, {3}));
    EXPECT_NEAR(-1.1, f.R(0, 30), 1e-12);
    EXPECT_NEAR(-1.1, Bem_Zav_Klasse, 1e-12);
    EXPECT_EQ(0.8 / 0.7, Bem_Zav_Ausnutzung);
    Close_Bem_Zav();
    const std::string zweiter = Lies();
    struct Datei {
        const std::string& text;
        const char* hat[2];
        const char* schluss;  // the block's last line and what follows it
        const char* nicht;
    } dateien[] = {
        {erster,
         {"   Bewehrung: A" MK "\\s,fi,1" MK "r = 5.00 cm\xFD,  A" MK "\\s,fi,2" MK "r = 5.00 cm\xFD,  A" MK
          "\\s,fi,3" MK "r = 5.00 cm\xFD,  A" MK "\\s,fi,4" MK "r = 5.00 cm\xFD\n",
          "vorh R = 113 min  ‗  zul R = 60.00 min"},
         "   Bewehrungserhöhung erforderlich (s. A" MK "\\s,fi" MK "r) !\n", "vorh R = 135 min"},
        {zweiter,
         {"   Bewehrung: A" MK "\\s,fi,1" MK "r = 4.00 cm\xFD,", "   " MK "HAbschnitt "},
         "   " MK "HFehler:" MK "r \xC6" MK "\\fi" MK "r > 1 !!\n     \x88  Feuerwiderstand nicht gewährleistet !\n"
         "#END_OF_TEXT\n",
         "erforderlich"},
    };
    for (const Datei& d : dateien) {
        Enthaelt(d.text, {d.hat[0], d.hat[1]});
        const std::string schluss = d.schluss;
        ASSERT_GE(d.text.size(), schluss.size());
        EXPECT_EQ(schluss, d.text.substr(d.text.size() - schluss.size())) << d.text;
        EXPECT_EQ(std::string::npos, d.text.find(d.nicht)) << d.text;
        const size_t kopf = d.text.find("Abschnitt");
        ASSERT_NE(std::string::npos, kopf) << d.text;
        EXPECT_EQ(std::string::npos, d.text.find("Abschnitt", kopf + 1)) << d.text;
    }
}

TEST_F(Brand21, TablesOfAKind4ElementGiveNoFireResults)
{
    Ints[7] = 4;
    Element e;
    e.Add({-100, 0, 0, 0, 50, 20});
    EXPECT_EQ(0, Run(81, e, {2}));
    EXPECT_EQ(AB_BIEGUNG, e.Flags(0));
    EXPECT_EQ(0.0, e.R(0, 30));
    EXPECT_EQ(0.0, e.R(0, 13));
    const std::string text = Detail();
    EXPECT_NE(std::string::npos, text.find("Zweiachsige Biegebemessung")) << text;
    for (const char* wort : {"Feuerwiderstand", "Brandschutz", "Ausnutzung"})
        EXPECT_EQ(std::string::npos, text.find(wort)) << wort << "\n" << text;
}

TEST_F(Brand21, UnreinforcedSectionIsNotFireDesigned)
{
    Reals[123] = -1;  // P(38) of the 40-family layout: unreinforced
    Element e;
    e.Add({-100, 0, 0, 0, 50, 20});
    EXPECT_EQ(2, Run(81, e, {2}));
    std::rewind(listing_);
    EXPECT_EQ(" Abbruch: unbewehrter Querschnitt kann nicht brandbemessen werden !\n", All_Of(listing_));
    EXPECT_EQ(0, Aufrufe);
}

// Without a fire case the column-check word of element kind 6 asks for the utilisation only; it
// follows the totals line also when there is none (no given reinforcement).
TEST_F(Brand21, ColumnCheckWordOfKind6)
{
    Brand_Einstellungen.Stuetzenpruefung = 1;
    struct Fall {
        double U;
        const char* zeile;
    } faelle[] = {{0.45, "   Ausnutzung:  U = 0.45  <  1.0\n"}, {0.0, "   Ausnutzung nicht ermittelbar !\n"}};
    for (const Fall& f : faelle) {
        Vorgaben = {{f.U, 4.0, 0}};
        Element e;
        e.Add({-100, 0, 0, 0, 50, 20});
        Neu();
        EXPECT_EQ(0, Run(41, e));
        EXPECT_EQ(0x4001u, e.Flags(0));
        EXPECT_EQ(f.U, e.R(0, 13));
        EXPECT_EQ(0.0, e.R(0, 30));
        const std::string text = Detail();
        EXPECT_NE(std::string::npos, text.find(f.zeile)) << text;
        EXPECT_EQ(std::string::npos, text.find("incl. Grundbewehrung")) << text;
    }
}

// A polygon section of 13 groups by the hot design: reduced section, concrete prestrain
// -0.25 per mille at 0.5 rad = 28.6 degrees with 0.012 1/m, group k with the prestrain -0.1 k
// per mille and the hot area k cm²; the prestrain list breaks after the 6th and the 12th group.
TEST_F(Brand21, HotDesignLinesOfAPolygonSection)
{
    Ints[5] = 5;
    PluvenQuerschnitt* modell = Pluven_Create_Querschnitt(1, 0);
    ASSERT_NE(nullptr, modell);
    Zusatz = [modell](Calc21Record* r) {
        r->Polygonmodell = modell;
        double* w = r->Brand_Ergebnis.werte;
        w[BW21_BREITE] = 26.5, w[BW21_HOEHE] = 36.5;
        w[BW21_OFFSET] = -0.25, w[BW21_RICHTUNG] = 0.5, w[BW21_KRUEMMUNG] = 0.012;
        for (int g = 0; g < r->Gruppen_Anzahl; ++g) {
            r->Gruppenergebnisse[g].brand_stahl[GW21_OFFSET] = -0.1 * (g + 1);
            r->Ergebnisse[0].As_brand[g] = g + 1.0;
        }
    };
    std::string liste = "   Vordehnung der Bewehrung: ";
    std::string flaechen = "   Heißbemessung:  ";
    for (int g = 1; g <= 13; ++g) {
        liste += g == 7 || g == 13 ? "\n   " : (g > 1 ? ", " : "");
        char item[64];
        crt_snprintf(item, sizeof item, " ¥" MK "\\sV%d" MK "r = %.1f00ë", g, 0.1 * g);
        liste += item;
        std::snprintf(item, sizeof item, "%sA" MK "\\s,\xB0%d" MK "r = %d.00 cm" MK "/2" MK "r", g > 1 ? ",  " : "",
                      g, g);
        flaechen += item;
    }
    liste += "\n";
    flaechen += "\n";
    const std::string reduziert = "   reduzierter Querschnitt:  b = 26.50 cm,  h = 36.50 cm\n";
    const std::string beton = "   Vordehnung, Vorkrümmung des Betons:  ¥" MK "\\cV" MK "r = 0.250ë,  ║" MK "\\cV" MK
                              "r = 28.6°,  ı" MK "\\cV" MK "r = 0.012 1/m\n";
    struct Fall {
        int32_t o1;
        int gegeben;
        bool querschnitt, vordehnung;
    } faelle[] = {{0, 0, true, true}, {2, 0, true, false}, {0, 1, false, false}};
    for (const Fall& f : faelle) {
        Externer_Querschnitt.Gruppenzahl = 13;
        Brand_Einstellungen.Temperaturen_Gegeben = f.gegeben;
        Element e;
        e.Add({-100, 0, 0, 0, 50, 20});
        Neu();
        EXPECT_EQ(0, Run(81, e, {0, f.o1}));
        const std::string text = Detail();
        EXPECT_EQ(f.querschnitt, text.find(reduziert) != std::string::npos) << f.o1 << " " << text;
        EXPECT_EQ(f.vordehnung, text.find(beton + liste) != std::string::npos) << f.o1 << " " << text;
        EXPECT_NE(std::string::npos, text.find(flaechen)) << text;
    }
    Externer_Querschnitt = {};
    Pluven_Release_Querschnitt(modell);
}

}  // namespace
