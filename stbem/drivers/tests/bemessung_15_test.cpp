// Uniaxial design driver: set-up checks, force records of the design-situation passes, the
// write-back and listing of bending results. The calculation entry is replaced by a scripted one
// that records its force records and returns prepared results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_15_anfrage.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "record/detailtabellen.h"
#include "dozuriro/extraction/dz_detail.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_notbuilt.h"
#include "dozuriro/model/loadnchw.h"
#include "stbem/drivers/tests/driver_fixtures.h"
#include "stbem/drivers/tests/parameter_hook.h"
#include "platform/msvcrt/zw_test_files.h"
#include "platform/msvcrt/msvcrt.h"

#define MK "\xCE"

namespace {

int32_t* const Ints = TestParameter::Ints();
float* const Reals = TestParameter::Reals();
int (*const Parameter_Hook)(int, int32_t**, float**, NachweisParameterAnhang**) = TestParameter::Hook;

// One call of the calculation entry as the driver made it.
struct Aufruf {
    std::vector<Calc15Kraft> kraefte;
    double gamma_c;
    int32_t schub;
};
std::vector<Aufruf> Aufrufe;
// Fills the results of a call (all records succeed with zero areas unless set).
std::function<void(Calc15Record*)> Ergebnis;
int Rueckgabe = 0;

int Rechnung(Calc15Record* r, FILE*)
{
    Aufruf a;
    a.kraefte.assign(r->Schnittgroessen.Kraefte, r->Schnittgroessen.Kraefte + r->Schnittgroessen.Anzahl);
    a.gamma_c = r->Materialien.Gamma_C;
    a.schub = r->Schubnachweis;
    Aufrufe.push_back(a);
    if (Ergebnis) Ergebnis(r);
    return Rueckgabe;
}

class Driver : public testing::Test {
protected:
    void SetUp() override
    {
        hooks_ = XtrHooks;
        XtrHooks.nachweisParameter = Parameter_Hook;
        std::memset(Ints, 0, sizeof(int32_t) * NW_PARAMETER_INTS);
        std::memset(Reals, 0, sizeof(float) * 1024);
        Ints[0] = 3;
        Rechteck(30, 50, 5, 5);
        Reals[16] = 1;  // design switch
        Reals[24] = 1;  // arrangement: top and bottom
        Reals[35] = 8;  // concrete class (30-family numbering)
        Reals[36] = 1;
        Bemessung15_Rechnung = Rechnung;
        Aufrufe.clear();
        Ergebnis = nullptr;
        Rueckgabe = 0;
        Hinweis_Einstellungen_Gezeigt = 1;
        Brand_Einstellungen = {};
        listing_ = std::tmpfile();
        Reset_Not_Yet_Built_Reports();
        testing::internal::CaptureStderr();
    }
    void TearDown() override
    {
        testing::internal::GetCapturedStderr();
        std::fclose(listing_);
        XtrHooks = hooks_;
        Bemessung15_Rechnung = Calc_15_Nachweise_Default();
        Ergebnis_Layout_Version = 0;
        Hinweis_Einstellungen_Gezeigt = 0;
        Brand_Einstellungen = {};
        Reset_Not_Yet_Built_Reports();
    }
    static Calc15RechnungFct Calc_15_Nachweise_Default();
    static void Rechteck(float b, float h, float a_o, float a_u)
    {
        Ints[5] = 1;
        Reals[0] = b, Reals[1] = h, Reals[41] = a_o, Reals[42] = a_u;
    }
    int Run(uint32_t code, Element& e, std::initializer_list<int32_t> o = {}, int mode = 0)
    {
        int32_t opt[7] = {};
        int k = 0;
        for (int32_t v : o) opt[k++] = v;
        std::memcpy(optionen_, opt, sizeof opt);
        fall_ = {code, faktoren_, optionen_};
        return Calc_Bemessung_15(&fall_, 0, e.List(), mode, listing_);
    }
    std::string Listing() { return All_Of(listing_); }
    double faktoren_[10] = {1.0, 1.75, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.4, 1.1};
    int32_t optionen_[7] = {};
    Bemessungsfall fall_ = {};
    FILE* listing_ = nullptr;
    ExtraktionsHooks hooks_;
};

}  // namespace

#include "stbnch/calc/calc15_nachweise.h"

namespace {

Calc15RechnungFct Driver::Calc_15_Nachweise_Default() { return Calc_15_Nachweise; }

TEST_F(Driver, PlausibilityOfTheAxisDistances)
{
    // Old code 1: a_o + a_u = 6 cm is more than h - 0.001 for h = 6 cm.
    Rechteck(30, 6, 3, 3);
    Element e;
    e.Add({-100, 0, 0, 0, 10, 0});
    EXPECT_EQ(2, Run(1, e));
    EXPECT_EQ(" Abbruch: Achsabstände in Bezug auf die Querschnittsabmessungen überprüfen !\n",
              Listing());
    EXPECT_EQ(0x18000081u, e.Flags(0));
    EXPECT_TRUE(Aufrufe.empty());
    // h = 6.01 cm is accepted and designed.
    Rechteck(30, 6.01f, 3, 3);
    Element f;
    f.Add({-100, 0, 0, 0, 10, 0});
    EXPECT_EQ(0, Run(1, f));
    ASSERT_EQ(1u, Aufrufe.size());
    // Old codes: the load factor and the global safety factor of the case.
    const Calc15Kraft& k = Aufrufe[0].kraefte.at(0);
    EXPECT_EQ(1.0, k.w[0]);
    EXPECT_EQ(-100.0, k.w[1]);
    EXPECT_EQ(10.0, k.w[2]);
    EXPECT_EQ(1.75, k.w[6]);
    EXPECT_EQ(0x1u, f.Flags(0) & 0x1u);
}

TEST_F(Driver, OtherGeometryMessages)
{
    struct Fall {
        float b, h, a_o, a_u;
        const char* text;
    } faelle[] = {
        {30, 0, 3, 3, " Abbruch: Querschnittsabmessungen überprüfen !\n"},
        {30, 50, 0, 3, " Abbruch: Achsabstände überprüfen !\n"},
    };
    for (const Fall& f : faelle) {
        Rechteck(f.b, f.h, f.a_o, f.a_u);
        Element e;
        e.Add({-100, 0, 0, 0, 10, 0});
        std::rewind(listing_);
        EXPECT_EQ(2, Run(1, e));
        EXPECT_EQ(f.text, Listing().substr(0, std::strlen(f.text)));
    }
}

TEST_F(Driver, LightweightConcreteDensity)
{
    // The 30-family's class 40 is the user concrete 30: lightweight below a density of 2200.
    Reals[35] = 40;
    Reals[86] = 30, Reals[87] = 0.85f, Reals[88] = -2, Reals[89] = -3.5f, Reals[90] = 2;
    Reals[106] = 30000, Reals[216] = 2.9f;
    struct Fall {
        float p55;
        double dichte;
    } faelle[] = {{1800, 1800.0}, {2400, 2200.0}};
    for (const Fall& f : faelle) {
        Reals[55] = f.p55;
        Element e;
        e.Add({-100, 0, 0, 0, 10, 0});
        Run(31, e);
        EXPECT_EQ(30, Calc15_Daten.Materialien.Beton[0].Klassenindex);
        EXPECT_EQ(f.dichte, Calc15_Daten.Materialien.Beton[0].Rohdichte) << f.p55;
    }
}

TEST_F(Driver, SmallForcesAreNotDesigned)
{
    // Six forces below 0.002 in magnitude: only the bending bit, no calculation.
    Element e;
    e.Add({0.0019, -0.0019, 0.001, 0.0, 0.0015, -0.001});
    EXPECT_EQ(0, Run(31, e));
    EXPECT_EQ(0x1u, e.Flags(0));
    EXPECT_TRUE(Aufrufe.empty());
    // Element kind 6 with the column fire check: the fire bit as well.
    Ints[5] = 4, Ints[7] = 6;
    Reals[0] = 20, Reals[1] = 0, Reals[42] = 5;
    Brand_Einstellungen.Stuetzenpruefung = 1;
    Element f;
    f.Add({0.001, 0, 0, 0, 0, 0});
    EXPECT_EQ(0, Run(31, f));
    EXPECT_EQ(0x4001u, f.Flags(0));
}

TEST_F(Driver, SituationsAreDesignedInTheirOwnPass)
{
    // Persistent N -100, accidental N -200, seismic N -300: one pass each, with the case's
    // partial factors of that situation (γc 1.5, 1.3, 1.4).
    Element e;
    e.Add({-300, 0, 0, 0, 10, 0}, NW_ERDBEBEN);
    e.Add({-200, 0, 0, 0, 10, 0}, NW_AUSSERGEWOEHNLICH);
    e.Add({-100, 0, 0, 0, 10, 0});
    EXPECT_EQ(0, Run(31, e));
    ASSERT_EQ(3u, Aufrufe.size());
    const double n[3] = {-100, -200, -300}, gc[3] = {1.5, 1.3, 1.4};
    for (int s = 0; s < 3; ++s) {
        ASSERT_EQ(1u, Aufrufe[s].kraefte.size()) << s;
        EXPECT_EQ(n[s], Aufrufe[s].kraefte[0].w[1]) << s;
        EXPECT_EQ(1.0, Aufrufe[s].kraefte[0].w[6]) << s;  // new codes: factor 1
        EXPECT_NEAR(gc[s], Aufrufe[s].gamma_c, 1e-12) << s;
        EXPECT_EQ(0, Aufrufe[s].schub);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0x1u, e.Flags(i) & 0x1u);
}

TEST_F(Driver, ZeroShearBecomesSmallWhenShearIsAsked)
{
    Reals[20] = 1;  // shear design of the section
    Element e;
    e.Add({0, 0, 0, 0, 50, 0});
    EXPECT_EQ(0, Run(31, e, {1}));
    ASSERT_FALSE(Aufrufe.empty());
    EXPECT_EQ(0.002, Aufrufe[0].kraefte.at(0).w[7]);
    // Without the shear design the section is designed with V = 0.
    Aufrufe.clear();
    Element f;
    f.Add({0, 0, 0, 0, 50, 0});
    EXPECT_EQ(0, Run(31, f));
    ASSERT_FALSE(Aufrufe.empty());
    EXPECT_EQ(0.0, Aufrufe[0].kraefte.at(0).w[7]);
}

TEST_F(Driver, ModeOneAndNotDesignedKinds)
{
    Element e;
    e.Add({-100, 0, 0, 0, 10, 0});
    EXPECT_EQ(0, Run(31, e, {}, 1));  // beam-like member about axis 2
    Ints[7] = 5;
    EXPECT_EQ(0, Run(31, e));
    Ints[7] = 0;
    Reals[16] = 0;
    EXPECT_EQ(0, Run(31, e));
    EXPECT_TRUE(Aufrufe.empty());
    EXPECT_EQ(0u, e.Flags(0));
    Reals[16] = 1;
    EXPECT_EQ(0, Calc_Bemessung_15(&fall_, 0, nullptr, 0, listing_));
}

TEST_F(Driver, PlateDesignedAboutItsGoverningAxis)
{
    // Rectangle plate b 100, h 20: |Mz|/b = 0.3 is more than a tenth of |My|/h = 1 -> not
    // designed in mode 0; |Mz| = 1 gives 0.01 and it is.
    Ints[7] = 2;
    Reals[0] = 100, Reals[1] = 20, Reals[43] = 3, Reals[44] = 3;
    Reals[24] = 3;
    Element e;
    e.Add({0, 0, 0, 0, 20, 30});
    EXPECT_EQ(0, Run(31, e));
    EXPECT_TRUE(Aufrufe.empty());
    Element f;
    f.Add({0, 0, 0, 0, 20, 1});
    EXPECT_EQ(0, Run(31, f));
    ASSERT_EQ(1u, Aufrufe.size());
    EXPECT_EQ(20.0, Aufrufe[0].kraefte.at(0).w[2]);
}

TEST_F(Driver, OptionMessageOncePerRun)
{
    // o0 = 3 is out of range for the bending design: replaced by 0 (no shear design), and the
    // message is shown once.
    Reals[20] = 1;
    Hinweis_Einstellungen_Gezeigt = 0;
    Element e;
    e.Add({0, 0, 0, 0, 50, 0});
    testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, Run(31, e, {3}));
    ASSERT_EQ(1u, Aufrufe.size());
    EXPECT_EQ(0.0, Aufrufe[0].kraefte.at(0).w[7]);  // no shear design: V stays 0
    Element f;
    f.Add({0, 0, 0, 0, 50, 0});
    EXPECT_EQ(0, Run(31, f, {3}));
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string text = u8"Nachweis Biegebemessung DIN 1045-1\nBitte überprüfen Sie";
    const size_t p = err.find(text);
    EXPECT_NE(std::string::npos, p) << err;
    EXPECT_EQ(std::string::npos, err.find(text, p + 1));
    testing::internal::CaptureStderr();
}

TEST_F(Driver, AnnexNameThatDoesNotFitIsNoAnnex)
{
    // A prefix of 300 characters leaves no room for "_EC2.NAD": the 40-family keeps the case's
    // partial factors (γc 1.45 here) and the annex is off for the run.
    NadEC2Parameter* nad = Bemessung_Nad;
    const int32_t gelesen = Calc15_Daten.EC2_Parameter_Gelesen;
    Calc15_Daten.EC2_Parameter_Gelesen = 0;
    Set_File_Prefix(std::string(300, 'x').c_str());
    faktoren_[2] = 1.45;
    Element e;
    e.Add({-100, 0, 0, 0, 10, 0});
    EXPECT_EQ(0, Run(41, e));
    EXPECT_EQ(nullptr, Bemessung_Nad);
    ASSERT_EQ(1u, Aufrufe.size());
    EXPECT_NEAR(1.45, Aufrufe[0].gamma_c, 1e-12);
    Set_File_Prefix("");
    Bemessung_Nad = nad;
    Calc15_Daten.EC2_Parameter_Gelesen = gelesen;
}

// A column of element kind 6 of the 40-family without the owner's annex (no Brand_Nad) as the
// first case of a run takes the annex of the run: "_EC2.NAD" with the recommended γc 1.5 against the case's 1.0,
// or without the file the case's own 1.5; a later case of element kind 0 the same.
TEST_F(Driver, Kind6WithoutTheOwnersAnnexTakesTheAnnexOfTheRun)
{
    NadEC2Parameter empfohlen;
    Init_NAD_EC2_Standard(&empfohlen);
    NadEC2Parameter* const brand_nad = Brand_Nad;
    Brand_Nad = nullptr;
    Ints[5] = 4;  // a circle of radius 20 cm, element kind 6 takes no other shape
    Reals[0] = 20, Reals[1] = 0, Reals[42] = 5;
    for (const bool datei : {true, false}) {
        Laufanhang lauf(datei ? &empfohlen : nullptr);
        faktoren_[2] = datei ? 1.0 : 1.5;
        for (const int kind : {6, 0}) {
            Ints[7] = kind;
            Aufrufe.clear();
            Element e;
            e.Add({-100, 0, 0, 0, 10, 0});
            EXPECT_EQ(0, Run(41, e)) << datei << " " << kind << Listing();
            ASSERT_FALSE(Aufrufe.empty()) << datei << " " << kind;
            EXPECT_DOUBLE_EQ(1.5, Aufrufe[0].gamma_c) << datei << " " << kind;
        }
    }
    Ints[7] = 0;
    Brand_Nad = brand_nad;
}

TEST(InclinedChords, ShearShare)
{
    // h 60, a_o = a_u = 5 cm, line of N at 30 cm; d = 0.55 m.
    struct Fall {
        double M, N, t1, t2, t3, t4, v;
    } faelle[] = {
        {100, 0, 0, 0.1, 0, 0, -100 / 0.55 * 0.1},
        // N -200 kN: M' = 100 + 200 × 0.25 = 150 kNm, minus N·t4.
        {100, -200, 0, 0.1, 0, 0.05, -150 / 0.55 * 0.1 + 200 * 0.05},
        // M < 0: d = 0.55, M' = -100 + 100 × 0.25 = -75 kNm for N 100 kN, minus N·t1.
        {-100, 100, 0.1, 0, 0, 0.1, 75 / 0.55 * 0.2 - 100 * 0.1},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f.v, Calc_Querkraft_Gurtneigung(60, 5, 5, 30, f.M, f.N, f.t1, f.t2, f.t3, f.t4),
                    1e-9)
            << f.M << " " << f.N;
}

// The detail listing of point 0 goes to a file of its own.
class DriverListing : public Driver {
protected:
    DetailDatei detail_;
    void SetUp() override
    {
        Driver::SetUp();
        detail_.Open();
    }
    void TearDown() override
    {
        detail_.Close();
        Driver::TearDown();
    }
    std::string Detail() { return detail_.Text(); }
};

TEST_F(DriverListing, BendingResultsOfARectangle)
{
    // b 30, h 50: A = 0.15 m². Given bottom 4 cm² (two layers of 2), top 2 cm² (1 and 1).
    // The design asks for As1 = 10 cm² at the bottom and As2 = 2 cm² at the top.
    Reals[48] = 4, Reals[46] = 2;
    Ergebnis = [](Calc15Record* r) {
        Calc15Ergebnis& e = r->Ergebnisse[0];
        e.As1 = 10.0, e.As2 = 2.0;
        e.eps_c_min = -3.5, e.eps_s_max = 4.2, e.eps_c_max = 0.8;
    };
    Element e;
    e.Add({-100, 0, 0, 0, 150, 0});
    EXPECT_EQ(0, Run(31, e));
    // Layers 5, 5, 1, 1; increases 3, 3, 0, 0; ratio 12 / 0.15 × 0.01 = 0.8 %.
    const double slots[][2] = {{21, 5}, {22, 5}, {23, 1}, {24, 1}, {5, 3}, {6, 3}, {7, 0},
                               {8, 0},  {0, 5},  {1, 5},  {2, 1},  {3, 1}, {9, 2}, {11, 1}};
    for (const auto& s : slots) EXPECT_NEAR(s[1], e.R(0, static_cast<int>(s[0])), 1e-12) << s[0];
    EXPECT_NEAR(0.8, e.R(0, 4), 1e-12);
    EXPECT_EQ(0x1u, e.Flags(0));
    const std::string d = Detail();
    const std::string erwartet =
        "   Bemessungsschnittgrößen:  M" MK "\\\xC1" "Ed" MK "r = 150.00 kNm  (V" MK "\\\xD3" "Ed" MK
        "r = 0.00 kN,  T" MK "\\Ed" MK "r = 0.00 kNm)\n"
        "   Materialsicherheitsbeiwerte:  \xC0" MK "\\c" MK "r = 1.50,  \xC0" MK "\\s" MK
        "r = 1.15  (ständige/vorübergehende Bemessungssituation)\n";
    EXPECT_NE(std::string::npos, d.find("  " MK "bBiegebemessung:" MK "r\n")) << d;
    EXPECT_NE(std::string::npos, d.find(erwartet)) << d;
    EXPECT_NE(std::string::npos,
              d.find("   Biegebemessung:  A" MK "\\sbo" MK "r = 2.00 cm" MK "/2" MK "r,  A" MK
                     "\\sbu" MK "r = 10.00 cm" MK "/2" MK "r\n"))
        << d;
    EXPECT_NE(std::string::npos,
              d.find("   Dehnungen:  \xBE" MK "\\c2u" MK "r = -3.50\x89,  \xBE" MK "\\s1u" MK
                     "r = 4.20\x89,  \xBE" MK "\\c1u" MK "r = 0.80\x89\n"))
        << d;
    EXPECT_NE(std::string::npos,
              d.find("   einschl. Grundbewehrung:  A" MK "\\so" MK "r = 2.00 cm" MK "/2" MK
                     "r,  A" MK "\\su" MK "r = 10.00 cm" MK "/2" MK "r,  \xCB" MK "\\s" MK
                     "r = 0.80%\n"))
        << d;
}

TEST_F(DriverListing, MaximumRatioAndFailedRecords)
{
    // Ratio 0.8 % against a maximum 0.0005 above it: flagged; 0.002 above it: not flagged.
    Reals[48] = 4, Reals[46] = 2;
    Ergebnis = [](Calc15Record* r) { r->Ergebnisse[0].As1 = 10.0, r->Ergebnisse[0].As2 = 2.0; };
    struct Fall {
        float grenze;
        uint32_t flags;
    } faelle[] = {{0.8005f, 0x11000081u}, {0.802f, 0x1u}};
    for (const Fall& f : faelle) {
        Reals[105] = f.grenze;
        Element e;
        e.Add({-100, 0, 0, 0, 150, 0});
        Run(31, e);
        EXPECT_EQ(f.flags, e.Flags(0)) << f.grenze;
    }
    // An iteration limit: both failure masks, and the abort line ends the block.
    Reals[105] = 0;
    Ergebnis = [](Calc15Record* r) { r->Ergebnisse[0].flags = 0x800u, r->Ergebnisse[0].As1 = 10.0; };
    Element g;
    g.Add({-100, 0, 0, 0, 150, 0});
    Run(31, g);
    EXPECT_EQ(0x12000081u, g.Flags(0));
    const std::string d = Detail();
    const size_t p = d.rfind("   Abbruch:  Iterationsgrenze erreicht !\n");
    ASSERT_NE(std::string::npos, p) << d;
    EXPECT_EQ(std::string::npos, d.find("Dehnungen", p));
}

TEST_F(DriverListing, ConfinedColumnLines)
{
    // Old code, solid circle r 20 cm (a 5 cm) with spiral confinement asked for (F15 = 2, core
    // diameter 16 cm). The scripted design needs As 10 cm²; confinement values acting 900 or
    // 800 kN, base 700 kN, factor 176400 kN/m²: R = 176400 · 0.0001 · 10 + 700 = 876.4 kN.
    Ints[5] = 4;
    Reals[0] = 20, Reals[1] = 0, Reals[42] = 5;
    Reals[15] = 2, Reals[9] = 16, Reals[11] = 10, Reals[13] = 5, Reals[14] = 3;
    const std::string kopf = "   umschnürtes Druckglied:  ";
    const std::string formel = " [(2.3A" MK "\\b" MK "r-1.4A" MK "\\k" MK "r)\xBB" MK "\\R" MK "r + A" MK "\\s" MK
                               "r\xBB" MK "\\S,2\x89" MK "r]\n";
    struct Fall {
        double wirkend;
        int32_t bleibt;  // the calculation keeps the confinement
        std::string zeilen;
    } faelle[] = {
        {900.0, 1,
         kopf + "A" MK "\\w" MK "r\xBB" MK "\\sw" MK "r = 900.0 kN > 876.4 kN = \xBD" + formel +
             "     \x88  Sicherheit " MK "bnicht" MK "r gewährleistet !\n"},
        {800.0, 1,
         kopf + "A" MK "\\w" MK "r\xBB" MK "\\sw" MK "r = 800.0 kN < 876.4 kN = \xBD" + formel +
             "     \x88  Sicherheit gewährleistet !\n"},
        {800.0, 0, kopf + "Wendelbewehrung kann nicht berücksichtigt werden !\n"},
    };
    for (const Fall& f : faelle) {
        Ergebnis = [&f](Calc15Record* r) {
            r->Ergebnisse[0].As1 = 10.0;
            r->Umschnuerung_Werte[0] = f.wirkend;
            r->Umschnuerung_Werte[1] = 700.0;
            r->Umschnuerung_Werte[2] = 176400.0;
            r->Umschnuert = f.bleibt;
        };
        std::rewind(detail_.datei);
        Element e;
        e.Add({-1500, 0, 0, 0, 10, 0});
        EXPECT_EQ(0, Run(1, e));
        EXPECT_NE(std::string::npos, Detail().find(f.zeilen)) << f.zeilen << "\n" << Detail();
    }
}

// ---- Shear and torsion pass ----------------------------------------------------------------------

// Old codes, the bending result fully compressed (largest steel strain -2 per mille): the shear
// results of the second call are scripted.
void Gedrueckt_Mit_Schub(Calc15Record* r)
{
    Calc15Ergebnis& e = r->Ergebnisse[0];
    if (!r->Schubnachweis) {
        e.eps_c_min = -3.0, e.eps_s_max = -2.0, e.eps_c_max = -1.0;
        return;
    }
    e.schub_1[10] = 0.5;  // τ0
    e.schub_1[0] = 0.5;   // τ
    e.schub_1[1] = 2.5;   // asbQ
    e.schub_2[2] = 0.4;   // τT
    e.schub_1[4] = 1.0, e.schub_1[7] = 2.0;
    e.schub_3[0] = 0.8;   // interaction
}

TEST_F(DriverListing, OldCodesRaiseTheMomentAtAZeroCrossing)
{
    // b 50, h 40: L = 40 cm, so M = 40 × 0.005 × 100 = 20 kNm with the sign of M; a section that
    // is not fully compressed or in tension keeps its moment.
    Rechteck(50, 40, 4, 4);
    Reals[20] = 1;
    struct Fall {
        double M, eps_s, M_schub;
        bool zeile;
    } faelle[] = {{1.0, -2.0, 20.0, true}, {-1.0, -2.0, -20.0, true}, {1.0, 2.0, 1.0, false}};
    for (const Fall& f : faelle) {
        Aufrufe.clear();
        Ergebnis = [&f](Calc15Record* r) {
            Gedrueckt_Mit_Schub(r);
            if (!r->Schubnachweis) r->Ergebnisse[0].eps_s_max = f.eps_s;
        };
        Element e;
        e.Add({-500, 0, 100, 0, f.M, 0});
        std::rewind(detail_.datei);
        EXPECT_EQ(0, Run(1, e, {1}));
        ASSERT_EQ(2u, Aufrufe.size()) << f.M;
        EXPECT_EQ(1, Aufrufe[1].schub);
        const Calc15Kraft& k = Aufrufe[1].kraefte.at(0);
        EXPECT_NEAR(f.M_schub, k.w[2], 1e-12) << f.M;
        EXPECT_EQ(f.zeile ? 1.0 : 0.0, k.w[5]) << f.M;
        char zeile[128];
        crt_snprintf(zeile, sizeof zeile,
                     "   Momentennulldurchgang - Fehlstelle: das Biegemoment wurde vergrößert auf "
                     "%.2f kNm !\n",
                     f.M_schub);
        EXPECT_EQ(f.zeile, Detail().find(zeile) != std::string::npos) << Detail();
        // Bits 0x1 and 0x2; τ 0.5 in slot 19, τ0 in 20, asbQ 2.5 in 16, θ 45° of old codes.
        EXPECT_EQ(0x3u, e.Flags(0));
        EXPECT_EQ(0.5, e.R(0, 19));
        EXPECT_EQ(2.5, e.R(0, 16));
        EXPECT_EQ(45.0, e.R(0, 30));
        EXPECT_EQ(1.0, e.R(0, 17));
        EXPECT_EQ(2.0, e.R(0, 15));
    }
}

TEST_F(DriverListing, OldCodesInteractionFormSwitchesAtThirtyCentimetres)
{
    Reals[20] = 1;
    Ergebnis = Gedrueckt_Mit_Schub;
    const std::string summe = "(\xD6" MK "\\T" MK "r+\xD6" MK "\\0" MK "r)/\xD6" MK "\\02" MK "r = 0.80 < 1.3\n";
    const std::string quotient = "\xD6" MK "\\T" MK "r/\xD6" MK "\\02" MK "r+\xD6" MK "\\0" MK "r/\xD6" MK
                                 "\\03" MK "r = 0.80 < 1.3\n";
    struct Fall {
        float h;
        const std::string* form;
        const std::string* nicht;
    } faelle[] = {{29.9f, &summe, &quotient}, {30.0f, &quotient, &summe}};
    for (const Fall& f : faelle) {
        Rechteck(50, f.h, 4, 4);
        Element e;
        e.Add({-500, 0, 100, 20, 30, 0});
        std::rewind(detail_.datei);
        Run(1, e, {1});
        const std::string d = Detail();
        EXPECT_NE(std::string::npos, d.find("   Bemessung für Querkraft und Torsion:  " + *f.form)) << f.h << d;
        EXPECT_EQ(std::string::npos, d.find(*f.nicht)) << f.h;
    }
}

TEST_F(DriverListing, FailedBendingStopsTheShearPass)
{
    // An iteration limit in bending: bit 0x2 on the section, no second calculation.
    Reals[20] = 1;
    Ergebnis = [](Calc15Record* r) { r->Ergebnisse[0].flags = 0x800u; };
    Element e;
    e.Add({-100, 0, 50, 0, 150, 0});
    Run(31, e, {1});
    EXPECT_EQ(1u, Aufrufe.size());
    EXPECT_EQ(0x2u, e.Flags(0) & 0x2u);
    EXPECT_NE(std::string::npos,
              Detail().find("     Fehler bei der Biegebemessung ... keine Schubbemessung\n"));
}

TEST_F(DriverListing, ShearDesignOfARectangleThroughTheCore)
{
    // The real core, code 31: b 30, h 50, a 5 cm, C20/25 (fcd = 0.85 × 20 / 1.5 = 11.33 MN/m²),
    // links BSt 500 (fywd = 500 / 1.15 = 434.78 MN/m²) at 90°, θ prescribed 45° (cot θ = 1).
    // d = 45 cm; c_v,l = 3 cm: z = min(0.9 d, max(d - c_v,l - 3, d - 2 c_v,l)) = 39 cm.
    // Truss: a_sw = V / (z fywd cot θ) = 0.200 MN / (0.39 m × 434.78 MN/m²) = 11.795 cm²/m;
    // V_Rd,max = b z αc fcd / (cot θ + tan θ) = 0.30 × 0.39 × 0.75 × 11.333 / 2 MN = 497.25 kN.
    Bemessung15_Rechnung = Calc_15_Nachweise;
    Reals[20] = 1;   // shear design of the section
    Reals[37] = 2;   // link steel BSt 500
    Reals[104] = 45;
    Reals[115] = 90;
    Element e;
    e.Add({0, 0, 200, 0, 150, 0});
    EXPECT_EQ(0, Run(31, e, {1}));
    EXPECT_EQ(0x3u, e.Flags(0));
    EXPECT_NEAR(11.795, e.R(0, 16), 0.01);   // cm²/m
    EXPECT_NEAR(497.25, e.R(0, 20), 0.1);    // kN
    EXPECT_EQ(200.0, e.R(0, 29));            // kN
    EXPECT_NEAR(45.0, e.R(0, 30), 1e-6);     // degrees
    EXPECT_EQ(0.0, e.R(0, 15));              // no torsion
    const std::string d = Detail();
    const size_t p = d.find("  " MK "bSchubbemessung:" MK "r\n");
    ASSERT_NE(std::string::npos, p) << d;
    const char* const zeilen[] = {
        "   Bemessungsschnittgrößen:  V" MK "\\\xD3" "Ed" MK "r = 200.00 kN,  T" MK "\\Ed" MK
        "r = 0.00 kNm  (M" MK "\\\xC1" "Ed" MK "r = 150.00 kNm)\n",
        ",  \xCA = 45.0°,  z = 39.0 cm,  V" MK "\\Rdmax" MK "r = 497.20 kN\n",
        "\n                        a" MK "\\sbQ" MK "r = 11.80 cm" MK "/2" MK "r/m  \n",
        "\n    \x88  a" MK "\\sbQ" MK "r = 11.80 cm" MK "/2" MK "r/m,  a" MK "\\sbT" MK "r = 0.00 cm" MK
        "/2" MK "r/m,  A" MK "\\sT" MK "r = 0.00 cm" MK "/2" MK "r,  \xCB" MK "\\s" MK "r = ",
    };
    size_t q = p;
    for (const char* z : zeilen) {
        q = d.find(z, q);
        ASSERT_NE(std::string::npos, q) << z << "\n" << d;
    }
    EXPECT_NE(std::string::npos, d.find("   Querkraftbemessung:  V" MK "\\Rdct" MK "r = ", p)) << d;
}

// ---- Serviceability proofs and the design request ----------------------------------------------

// What the scripted entry saw in a call: mode, the given reinforcement and the first load factor.
struct Gesehen {
    int32_t art;
    double oben, unten, lastfaktor;
};

TEST_F(DriverListing, CrackProofStartsFromTheCheckDesign)
{
    // Rectangle 30 × 50, given 8 cm² at the bottom (4 + 4) and 2 cm² at the top (1 + 1). The
    // preceding bending design (o1) needs 10 cm² at the bottom and 2 cm² at the top.
    Reals[48] = 8, Reals[46] = 2, Reals[21] = 1;
    std::vector<Gesehen> gesehen;
    Ergebnis = [&](Calc15Record* r) {
        gesehen.push_back({r->Berechnungsart, r->Bewehrung_Vorgabe[0], r->Bewehrung_Vorgabe[1],
                           r->Schnittgroessen.Kraefte[0].w[0]});
        if (r->Berechnungsart == BA_BEMESSUNG) {
            r->As_Biegung[0] = 10.0, r->As_Biegung[1] = 2.0;
            r->Ergebnisse[0].As1 = 10.0, r->Ergebnisse[0].As2 = 2.0;
        } else {
            for (double& z : r->As_Zuwachs_Riss) z = 0.0;
            r->Riss_Massgebend[0] = 0;
        }
    };
    Element e;
    e.Add({-100, 0, 0, 0, 150, 0});
    EXPECT_EQ(0, Run(2, e, {0, 1}));
    ASSERT_EQ(2u, gesehen.size());
    EXPECT_EQ(BA_GEBRAUCH, gesehen[1].art);
    // 10 > 4 + 4: each bottom layer 10 / 2 + 0.002 = 5.002 cm²; the top stays 1 + 1.
    EXPECT_NEAR(10.004, gesehen[1].unten, 1e-12);
    EXPECT_NEAR(2.0, gesehen[1].oben, 1e-12);
    // Slots 0..3 the proof's layers, 9..12 the case's, 5..8 the difference.
    const double slots[][2] = {{0, 5.002}, {1, 5.002}, {2, 1}, {3, 1}, {9, 4},
                               {10, 4},    {11, 1},    {12, 1}, {5, 1.002}, {7, 0}};
    for (const auto& s : slots) EXPECT_NEAR(s[1], e.R(0, static_cast<int>(s[0])), 1e-12) << s[0];
    EXPECT_EQ(0x4u, e.Flags(0) & 0x4u);
    const std::string d = Detail();
    EXPECT_NE(std::string::npos,
              d.find("   A" MK "\\s0o" MK "r = 2.00 cm" MK "/2" MK "r,  A" MK "\\s0u" MK
                     "r = 10.00 cm" MK "/2" MK "r (aus Kontrollbemessung !)\n"))
        << d;
    // Element kind 0 prints no normal force.
    EXPECT_NE(std::string::npos,
              d.find("   Nachweisschnittgrößen:  M" MK "\\\xC1" MK "r = 150.00 kNm\n"))
        << d;
}

TEST_F(DriverListing, CrackProofFailureAndIncrease)
{
    // Two collectives: two groups, each with its own calculation and block. The first group's
    // proof answers increases 1 (bottom) and 0.5 (top) cm², the second fails.
    Reals[48] = 8, Reals[46] = 2, Reals[21] = 1;
    int aufruf = 0;
    Ergebnis = [&](Calc15Record* r) {
        r->Riss_Massgebend[0] = 0;
        r->As_Zuwachs_Riss[0] = aufruf == 0 ? 1.0 : -1.0;
        r->As_Zuwachs_Riss[1] = aufruf == 0 ? 0.5 : 0.0;
        ++aufruf;
    };
    Element e;
    e.Add({-100, 0, 0, 0, 150, 0});
    e.Add({-50, 0, 0, 0, 80, 0});
    EXPECT_EQ(1, Run(2, e));
    EXPECT_EQ(2, aufruf);
    // First: bottom 4 + 0.5, top 1 + 0.25 per layer; ratio (9 + 1 + 1.5 - 1) / ... = 11.5 / 0.15 %.
    EXPECT_NEAR(4.5, e.R(0, 0), 1e-12);
    EXPECT_NEAR(1.25, e.R(0, 2), 1e-12);
    EXPECT_NEAR(11.5 / 0.15 * 0.01, e.R(0, 4), 1e-12);
    EXPECT_EQ(0x1c000080u, e.Flags(1) & 0x1c000080u);
    EXPECT_EQ(0u, e.Flags(0) & 0x80u);
    const std::string d = Detail();
    EXPECT_NE(std::string::npos,
              d.find("   \xA3" "A" MK "\\sro" MK "r = 0.50 cm" MK "/2" MK "r,  \xA3" "A" MK "\\sru" MK
                     "r = 1.00 cm" MK "/2" MK "r\n"))
        << d;
    EXPECT_NE(std::string::npos,
              d.find("   A" MK "\\sro" MK "r = 2.50 cm" MK "/2" MK "r,  A" MK "\\sru" MK
                     "r = 9.00 cm" MK "/2" MK "r\n"))
        << d;
    EXPECT_NE(std::string::npos, d.find("Fehler !")) << d;
}

// The design request of the state-II proof kinds, old codes, element kind 3.
class Request : public Driver {
protected:
    void SetUp() override
    {
        Driver::SetUp();
        Ints[7] = 3;
        Bemessung_Anfrage = {};
        Bemessung_Anfrage.kennzahlen = Ints;
        Bemessung_Anfrage.parameter = Reals;
        Bemessung_Anfrage.As_1 = 6.0, Bemessung_Anfrage.As_2 = 2.0;
    }
    void TearDown() override
    {
        Bemessung_Anfrage = {};
        Driver::TearDown();
    }
    int Ask(uint32_t code, double N, double M, std::initializer_list<int32_t> o = {})
    {
        Bemessung_Anfrage.N = N, Bemessung_Anfrage.M = M;
        Element e;
        return Run(code, e, o);
    }
};

TEST_F(Request, AnswersWithoutAndWithTheBendingDesign)
{
    std::vector<Gesehen> gesehen;
    Ergebnis = [&](Calc15Record* r) {
        gesehen.push_back({r->Berechnungsart, r->Bewehrung_Vorgabe[0], r->Bewehrung_Vorgabe[1],
                           r->Schnittgroessen.Kraefte[0].w[0]});
        if (r->Berechnungsart == BA_BEMESSUNG) r->As_Biegung[0] = 9.0, r->As_Biegung[1] = 1.0;
        r->Dehnung_Oben = -1.2, r->Dehnung_Unten = 2.4;
    };
    // Tiny forces: no calculation, the given reinforcement comes back; h 50 cm → 0.5 m.
    EXPECT_EQ(0, Ask(8, 0.001, 0.001));
    EXPECT_TRUE(gesehen.empty());
    EXPECT_EQ(6.0, Bemessung_Anfrage.Ergebnis_As_1);
    EXPECT_EQ(2.0, Bemessung_Anfrage.Ergebnis_As_2);
    EXPECT_NEAR(0.5, Bemessung_Anfrage.Hoehe, 1e-12);
    // Kind 8 with the bending design (o0): designed for 1.05 × 1.0, strains for 1.0; the bottom
    // rises to 9 cm², the top keeps 2 cm².
    EXPECT_EQ(0, Ask(8, -200, 120, {1}));
    ASSERT_EQ(2u, gesehen.size());
    EXPECT_EQ(BA_BEMESSUNG, gesehen[0].art);
    EXPECT_NEAR(1.05, gesehen[0].lastfaktor, 1e-12);
    EXPECT_EQ(BA_DEHNUNG, gesehen[1].art);
    EXPECT_NEAR(1.0, gesehen[1].lastfaktor, 1e-12);
    EXPECT_EQ(9.0, Bemessung_Anfrage.Ergebnis_As_1);
    EXPECT_EQ(2.0, Bemessung_Anfrage.Ergebnis_As_2);
    EXPECT_EQ(-1.2, Bemessung_Anfrage.Dehnung_Oben);
    EXPECT_EQ(2.4, Bemessung_Anfrage.Dehnung_Unten);
    // Without a request record the proof kinds end at once.
    Bemessung_Anfrage.kennzahlen = nullptr;
    gesehen.clear();
    EXPECT_EQ(0, Ask(8, -200, 120, {1}));
    EXPECT_TRUE(gesehen.empty());
}

TEST_F(Request, FailuresGoToStandardErrorNotToStandardOutput)
{
    struct Fall {
        uint32_t code;
        int32_t o0;
        int rueckgabe;       // of the scripted entry
        double t;            // load-bearing ratio of the safety check
        const char* meldung;
    } faelle[] = {
        {8, 1, 1, 0.0, "Z2: Fehler bei der Biegebemessung\n"},
        {7, 0, 0, 0.99, "Z2: Kontrolle: minimale Sicherheit nicht erreicht\n"},
        {7, 0, 0, 0.996, nullptr},
        {8, 0, 1, 0.0, "Z2: Fehler beim Dehnungszustand\n"},
    };
    for (const Fall& f : faelle) {
        Rueckgabe = f.rueckgabe;
        Ergebnis = [&](Calc15Record* r) { r->Ergebnisse[0].faktor = f.t; };
        testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int ergebnis = Ask(f.code, -200, 120, {f.o0});
        const std::string aus = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        EXPECT_EQ("", aus) << f.code;
        if (f.meldung) {
            EXPECT_EQ(1, ergebnis) << f.meldung;
            EXPECT_NE(std::string::npos, err.find(f.meldung)) << err;
            EXPECT_EQ(-1.0, Bemessung_Anfrage.Ergebnis_As_1);
            EXPECT_EQ(-1.0, Bemessung_Anfrage.Ergebnis_As_2);
            EXPECT_EQ(0.0, Bemessung_Anfrage.Hoehe);
        } else {
            EXPECT_EQ(0, ergebnis);
            EXPECT_EQ(std::string::npos, err.find("Z2:")) << err;
        }
    }
}

// ---- The serviceability proofs through the real calculation entry -------------------------------

// Sets parameter n of the 30-family layout in the test record.
void P_Setzen(int n, float v)
{
    if (!TestParameter::Setze(LAYOUT_30, n, v)) ADD_FAILURE() << "no position for parameter " << n;
}

// The number behind the first occurrence of key in text.
double Zahl_Nach(const std::string& text, const std::string& key)
{
    const size_t p = text.find(key);
    if (p == std::string::npos) return -9999.0;
    return std::strtod(text.c_str() + p + key.size(), nullptr);
}

// The real calculation entry on a rectangle b 30, h 50, a 5 cm with 10 cm² at the bottom, none at
// the top: user concrete fck 30 with Ecm 30000 and fctm 2.9 MN/m², user steel fyk 500, ftk 550,
// εuk 25 ‰, Es 200000 MN/m².
void Zustand_Zwei_Fixture()
{
    Bemessung15_Rechnung = Calc_15_Nachweise;
    Reals[48] = 10, Reals[46] = 0;
    Reals[35] = 40;  // user-defined concrete
    P_Setzen(86, 30), P_Setzen(87, 0.85f), P_Setzen(88, -2), P_Setzen(89, -3.5f), P_Setzen(90, 2);
    P_Setzen(106, 30000), P_Setzen(216, 2.9f);
    Reals[36] = 13;  // user-defined steel
    P_Setzen(91, 500), P_Setzen(92, 550), P_Setzen(93, 25), P_Setzen(94, 200000);
}

TEST_F(DriverListing, StressProofOfARectangleInStateTwo)
{
    // Rectangle b 30, h 50, a 5 (d 45 cm), user concrete fck 30 with Ecm 30000 MN/m², steel
    // Es 200000 MN/m² (n = 6.667); 10 cm² at the bottom, none at the top; M 50 kNm.
    // State II, transformed section: ρ = 10 / (30 · 45) = 0.0074074, ρn = 0.049383,
    // ξ = -ρn + √(ρn² + 2ρn) = 0.26874, x = 12.09 cm, z = d - x/3 = 40.97 cm,
    // σs = M / (As z) = 0.050 / (0.001 · 0.4097) = 122.04 MN/m²,
    // σc = -2 M / (b x z) = -6.73 MN/m².
    Zustand_Zwei_Fixture();
    P_Setzen(21, 1), P_Setzen(23, 1);
    P_Setzen(57, 15), P_Setzen(58, 400);  // limits σc 15, σs 400 MN/m²
    Element e;
    e.Add({0, 0, 0, 0, 50, 0});
    // Stress proof: concrete (o0) and steel (o1) checked, the bilinear law with Ecm (o3 = 2).
    EXPECT_EQ(0, Run(34, e, {1, 1, 0, 2}));
    EXPECT_EQ(0x20u, e.Flags(0) & 0x20u);
    EXPECT_NEAR(122.04, e.R(0, 14), 0.3);  // MN/m², larger magnitude of the bottom layer
    EXPECT_NEAR(0.0, e.R(0, 5) + e.R(0, 6), 1e-9);  // no increase: 122 < 400
    const std::string d = Detail();
    // The line of the given reinforcement in the format of the summary block.
    const std::string kopf = "   aus Eingangsbew.:    \xCC" MK "\\s0o" MK "r = ";
    const size_t p = d.find(kopf);
    ASSERT_NE(std::string::npos, p) << d;
    const std::string zeile = d.substr(p, d.find('\n', p) - p + 1);
    const double su = Zahl_Nach(zeile, "\xCC" MK "\\s0u" MK "r = ");
    const double sc = Zahl_Nach(zeile, "\xCC" MK "\\c0" MK "r = ");
    EXPECT_NEAR(122.04, su, 0.3) << zeile;
    EXPECT_NEAR(-6.73, sc, 0.05) << zeile;
    char erwartet[256];
    crt_snprintf(erwartet, sizeof erwartet,
                 "   aus Eingangsbew.:    \xCC" MK "\\s0o" MK "r = %.2f MN/m" MK "/2" MK "r,  \xCC" MK
                 "\\s0u" MK "r = %.2f MN/m" MK "/2" MK "r,  \xCC" MK "\\c0" MK "r = %.2f MN/m" MK "/2" MK
                 "r\n",
                 Zahl_Nach(zeile, "\xCC" MK "\\s0o" MK "r = "), su, sc);
    EXPECT_EQ(erwartet, zeile);
    EXPECT_NE(std::string::npos, d.find("  " MK "bGebrauchsfähigkeitsnachweis:" MK "r\n")) << d;
    EXPECT_NE(std::string::npos,
              d.find("   A" MK "\\s0o" MK "r = 0.00 cm" MK "/2" MK "r,  A" MK "\\s0u" MK
                     "r = 10.00 cm" MK "/2" MK "r\n"))
        << d;
    EXPECT_NE(std::string::npos,
              d.find("   Nachweisschnittgrößen:  M" MK "\\\xC1" "Ed" MK "r = 50.00 kNm\n"))
        << d;
}

// The crack proof by direct calculation of the crack width (DIN 1045-1 family), on the fixture
// above with w_k 0.3 mm and bars of 16 mm, loads of long duration (k_t 0.4), f_ct,eff = f_ctm =
// 2.9 MN/m², no restraint. State II (n = 6.667): x = 12.09 cm, z = 40.97 cm, and under M 100 kNm
// σs = 0.100 / (0.001 · 0.40969) = 244.09 MN/m². Effective tension area
// A_c,eff = b · 2.5 (h - d) = 30 · 12.5 = 375 cm², ρ_eff = 10 / 375 = 0.026667;
// ε_sm - ε_cm = max(σs - k_t f_ct,eff / ρ_eff (1 + α_e ρ_eff), 0.6 σs) / Es
//             = max(244.09 - 0.4 · 108.75 · 1.17778, 146.45) / 200000 = 192.85 / 200000;
// s_r,max = φ / (3.6 ρ_eff) = 16 / 0.096 = 166.67 mm → w = 0.1607 mm; the limiting diameter
// for w_k: φ_lim = w_k · 3.6 ρ_eff · Es / 192.85 = 29.87 mm.
TEST_F(DriverListing, CrackProofByTheCrackWidthThroughTheCore)
{
    Zustand_Zwei_Fixture();
    P_Setzen(21, 1), P_Setzen(59, 0.3f), P_Setzen(60, 16), P_Setzen(62, 16);
    P_Setzen(117, 1);  // steel stress check (with o3)
    Element e;
    e.Add({0, 0, 0, 0, 100, 0});
    // o0 = 4 direct method, o3 normal force and steel stress check, o4 = 2 linear law with Ecm.
    EXPECT_EQ(0, Run(32, e, {4, 0, 0, 1, 2}));
    EXPECT_EQ(0x404u, e.Flags(0));
    const Calc15Nachweiswerte& w = Calc15_Daten.Nachweiswerte;
    EXPECT_NEAR(244.09, w.sigma_s_riss_15[0], 0.05);  // MN/m²
    EXPECT_NEAR(0.1607, w.w_15[0], 0.0005);           // mm
    EXPECT_NEAR(29.87, e.R(0, 18), 0.05);             // mm, bottom
    EXPECT_EQ(16.0, e.R(0, 20));                      // top without stress: the given bars
    EXPECT_EQ(0.0, e.R(0, 5) + e.R(0, 6) + e.R(0, 7) + e.R(0, 8));
    const std::string d = Detail();
    const char* const zeilen[] = {
        "   \xCC" MK "\\ro" MK "r = 0.00 MN/m" MK "/2" MK "r,  \xCC" MK "\\ru" MK "r = 244.09 MN/m" MK
        "/2" MK "r\n",
        "   lim d" MK "\\sro" MK "r = 0.0 mm < 16 mm,  lim d" MK "\\sru" MK "r = 29.9 mm > 16 mm\n",
    };
    for (const char* z : zeilen) EXPECT_NE(std::string::npos, d.find(z)) << z << "\n" << d;
    EXPECT_EQ(std::string::npos, d.find("Fehler !")) << d;
}

TEST_F(DriverListing, CrackProofRaisesTheBottomLayer)
{
    // w_k 0.2 mm under M 150 kNm: with 10 cm² σs = 366.13 MN/m² and φ_lim = 12.19 mm < 16 mm.
    // The same closed form reaches φ_lim = 16 mm at As = 11.47 cm² (σs 321.0 MN/m²); the design
    // steps may overshoot by their last factor.
    Zustand_Zwei_Fixture();
    P_Setzen(21, 1), P_Setzen(59, 0.2f), P_Setzen(60, 16), P_Setzen(62, 16);
    P_Setzen(117, 1);
    Element e;
    e.Add({0, 0, 0, 0, 150, 0});
    EXPECT_EQ(0, Run(32, e, {4, 0, 0, 1, 2}));
    const double As = e.R(0, 0) + e.R(0, 1);  // cm², bottom
    EXPECT_GE(As, 11.47);
    EXPECT_LE(As, 11.47 * 1.05);
    EXPECT_NEAR(As - 10.0, e.R(0, 5) + e.R(0, 6), 1e-9);
    EXPECT_GE(e.R(0, 18), 16.0);
}

// ---- Fatigue of a plate-like circle: one run about each axis --------------------------------

// What a scripted fatigue run answers: increase of layer 1 and 2 (cm²), steel stresses of layer 1
// at the maximum and minimum (kN/m²), concrete utilisation, required links (cm²/m).
struct Schwinglauf {
    double z1, z2, smax, smin, U, a_sw;
};

class Fatigue : public DriverListing {
protected:
    std::vector<Schwinglauf> laeufe_;
    void SetUp() override
    {
        DriverListing::SetUp();
        // Plate-like element kind 2, solid circle r 20 cm, axis distance 5 cm, 10 cm² given
        // (outer).
        Ints[5] = 4, Ints[7] = 2;
        Reals[0] = 20, Reals[1] = 0, Reals[42] = 5, Reals[46] = 10;
        P_Setzen(22, 1);
        Ergebnis = [this](Calc15Record* r) {
            const Schwinglauf& l = laeufe_.at(Aufrufe.size() - 1);
            Calc15Nachweiswerte& w = r->Nachweiswerte;
            r->As_Zuwachs_Ermuedung[0] = l.z1, r->As_Zuwachs_Ermuedung[1] = l.z2;
            w.sigma_fat_max_15[0] = w.sigma_fat_max0_15[0] = l.smax;
            w.sigma_fat_min_15[0] = w.sigma_fat_min0_15[0] = l.smin;
            w.U_c_15[0] = l.U, w.grenze_c_15[0] = 1.0;
            w.sigma_cd_min_15[0] = -4000.0, w.sigma_cd_max_15[0] = -9000.0;
            w.a_sw_fat_15[0] = l.a_sw;
            r->Schwingbreite_Gewaehlt = 175.0;
        };
    }
    // Sections: s0 with forces about both axes, s1 only Mz, s2 only My (kN, kNm).
    static void Drei(Element& e)
    {
        e.Add({-100, 20, 10, 0, 30, 40});
        e.Add({0, 0, 0, 0, 0, 50});
        e.Add({0, 0, 0, 0, 25, 0});
    }
    // Steel (o1), concrete (o2) and link (o4) fatigue of the 30-family.
    int Fatigue_Run(Element& e) { return Run(33, e, {0, 1, 1, 0, 1}); }
};

TEST_F(Fatigue, SecondRunAboutAxisTwoAndTheMerge)
{
    struct Fall {
        Schwinglauf erste, zweite;
        double z, dsigma, U, a_sw;  // merged: cm², MN/m², -, cm²/m
        uint32_t fehler;
    } faelle[] = {
        // The second run needs more everywhere: it stands.
        {{1.0, 0, 200e3, 50e3, 0.5, 2.0}, {2.0, 0, 250e3, 60e3, 0.6, 3.0}, 2.0, 190.0, 0.6, 3.0, 0},
        // The first needs more: its layer, concrete and link values replace the second's.
        {{2.0, 0, 250e3, 60e3, 0.6, 3.0}, {1.0, 0, 200e3, 50e3, 0.5, 2.0}, 2.0, 190.0, 0.6, 3.0, 0},
        // The first's concrete is more utilised: its layer values stand although the second needs
        // more steel; the second's larger links stand.
        {{1.0, 0, 200e3, 50e3, 0.8, 2.0}, {2.0, 0, 250e3, 60e3, 0.5, 3.0}, 1.0, 150.0, 0.8, 3.0, 0},
        // The first failed: its failure replaces the valid second answers.
        {{-1.0, 0, 0, 0, 0.5, -1.0}, {0.5, 0, 250e3, 60e3, 0.5, 3.0}, -1.0, 0.0, 0.5, -1.0,
         0x1a000080u},
    };
    for (const Fall& f : faelle) {
        laeufe_ = {f.erste, f.zweite};
        Aufrufe.clear();
        Element e;
        Drei(e);
        EXPECT_EQ(f.fehler ? 1 : 0, Fatigue_Run(e));
        ASSERT_EQ(2u, Aufrufe.size());
        ASSERT_EQ(2u, Aufrufe[0].kraefte.size());
        ASSERT_EQ(2u, Aufrufe[1].kraefte.size());
        // Run 1: N, My, Vz of s0 and s2; run 2: N, Mz, Vy of s0 and s1.
        const double eins[2][3] = {{-100, 30, 10}, {0, 25, 0}};
        const double zwei[2][3] = {{-100, 40, 20}, {0, 50, 0}};
        for (int k = 0; k < 2; ++k) {
            const double* w1 = Aufrufe[0].kraefte[k].w;
            const double* w2 = Aufrufe[1].kraefte[k].w;
            const double gesehen[2][3] = {{w1[1], w1[2], w1[7]}, {w2[1], w2[2], w2[7]}};
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(eins[k][j], gesehen[0][j]) << k << " " << j;
                EXPECT_EQ(zwei[k][j], gesehen[1][j]) << k << " " << j;
            }
        }
        // Every section of either run carries the merged results.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(0x8u, e.Flags(i) & 0x8u);
            EXPECT_EQ(f.fehler, e.Flags(i) & 0x1a000080u) << i;
            EXPECT_NEAR(f.U, e.R(i, 18), 1e-12) << i;
            EXPECT_NEAR(f.a_sw, e.R(i, 30), 1e-12) << i;
            if (!f.fehler) {
                EXPECT_NEAR(f.z, e.R(i, 5), 1e-12) << i;
                EXPECT_NEAR(10.0 + f.z, e.R(i, 0), 1e-12) << i;
                EXPECT_NEAR(f.dsigma, e.R(i, 14), 1e-9) << i;
            }
        }
    }
}

TEST_F(Fatigue, AFailedFirstRunSkipsTheSecond)
{
    laeufe_ = {{1.0, 0, 200e3, 50e3, 0.5, 2.0}};
    Rueckgabe = 1;
    Element e;
    Drei(e);
    EXPECT_EQ(1, Fatigue_Run(e));
    EXPECT_EQ(1u, Aufrufe.size());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0x1a000088u, e.Flags(i) & 0x1a000088u) << i;
}

TEST_F(Fatigue, ForceLinesOfBothDirectionsAndTheSummary)
{
    laeufe_ = {{1.0, 0, 200e3, 50e3, 0.5, 2.0}, {2.0, 0, 250e3, 60e3, 0.6, 3.0}};
    Element e;
    Drei(e);
    Fatigue_Run(e);
    const std::string d = Detail();
    const std::string blanks(24, ' ');
    // s0 both lines, the second behind 24 blanks; s1 only about axis 2, s2 only about axis 1,
    // each then with the caption.
    const std::string s0 =
        "   Nachweisschnittgrößen:  N" MK "\\Ed" MK "r = -100.00 kN,  M" MK "\\\xC1" "Ed" MK
        "r = 30.00 kNm  (V" MK "\\\xD3" "Ed" MK "r = 10.00 kN)\n   " + blanks +
        "N" MK "\\Ed" MK "r = -100.00 kN,  M" MK "\\\xD3" "Ed" MK "r = 40.00 kNm  (V" MK "\\\xC1" "Ed" MK
        "r = 20.00 kN)\n";
    const std::string s1 = "Lastkollektiv 2:" MK "r \n   Nachweisschnittgrößen:  N" MK "\\Ed" MK
                           "r = 0.00 kN,  M" MK "\\\xD3" "Ed" MK "r = 50.00 kNm  (V" MK "\\\xC1" "Ed" MK
                           "r = 0.00 kN)\n  " MK "b";
    const std::string s2 = "Lastkollektiv 3:" MK "r \n   Nachweisschnittgrößen:  N" MK "\\Ed" MK
                           "r = 0.00 kN,  M" MK "\\\xC1" "Ed" MK "r = 25.00 kNm  (V" MK "\\\xD3" "Ed" MK
                           "r = 0.00 kN)\n  " MK "b";
    for (const std::string* z : {&s0, &s1, &s2})
        EXPECT_NE(std::string::npos, d.find(*z)) << *z << "\n" << d;
    // The summary of the merged results: the case's γ factors, the steel limit 175 / 1.15.
    const char* const zeilen[] = {
        "  " MK "bEinachsiger Tragfähigkeitsnachweis:" MK "r\n",
        "   Materialsicherheitsbeiwerte:  \xC0" MK "\\c,fat" MK "r = 1.50,  \xC0" MK "\\s,fat" MK
        "r = 1.15\n",
        "   A" MK "\\s0a" MK "r = 10.00 cm" MK "/2" MK "r\n",
        "  " MK "bErmüdungsnachweis für Stahl:" MK "r\n",
        "   Materialgrenzwert:  \xA3\xCC" MK "\\s,fat" MK "r = 152.17 MN/m" MK "/2" MK "r\n",
        "  " MK "bMaximale Stahlspannungsdifferenz:" MK "r\n",
        "   aus erf. Bewehrung:  \xA3\xCC" MK "\\a" MK "r = 250.00 - 60.00 = 190.00 > 152.17 MN/m" MK
        "/2" MK "r\n",
        "   \xA3" "A" MK "\\ssa" MK "r = 2.00 cm" MK "/2" MK "r\n",
        "   A" MK "\\ssa" MK "r = 12.00 cm" MK "/2" MK "r\n",
        "   keine Bügelbewehrung vorhanden !\n",
        "   \xCC" MK "\\cd,min,equ" MK "r = -4.00 N/mm" MK "/2" MK "r,  \xCC" MK "\\cd,max,equ" MK
        "r = -9.00 N/mm" MK "/2" MK "r  \x88  U" MK "\\c" MK "r = 0.60 < 1.00\n",
    };
    size_t q = 0;
    for (const char* z : zeilen) {
        q = d.find(z, q);
        ASSERT_NE(std::string::npos, q) << z << "\n" << d;
    }
}

TEST_F(Fatigue, RingListsBothLayers)
{
    // Ring r 20 / 8 cm: outer 10 cm², inner 4 cm² given; increases 2 and 0.5 cm².
    Reals[1] = 8, Reals[41] = 5, Reals[48] = 4;
    laeufe_ = {{2.0, 0.5, 250e3, 60e3, 0.6, 3.0}, {1.0, 0.0, 200e3, 50e3, 0.5, 2.0}};
    Element e;
    Drei(e);
    Fatigue_Run(e);
    EXPECT_NEAR(12.0, e.R(0, 0), 1e-12);
    EXPECT_NEAR(4.5, e.R(0, 1), 1e-12);
    const std::string d = Detail();
    const char* const zeilen[] = {
        "   A" MK "\\s0a" MK "r = 10.00 cm" MK "/2" MK "r,  A" MK "\\s0i" MK "r = 4.00 cm" MK "/2" MK
        "r\n",
        "   \xA3" "A" MK "\\ssa" MK "r = 2.00 cm" MK "/2" MK "r,  \xA3" "A" MK "\\ssi" MK
        "r = 0.50 cm" MK "/2" MK "r\n",
        "   A" MK "\\ssa" MK "r = = 12.00 cm" MK "/2" MK "r,  A" MK "\\ssi" MK "r = 4.50 cm" MK "/2" MK
        "r\n",
    };
    size_t q = 0;
    for (const char* z : zeilen) {
        q = d.find(z, q);
        ASSERT_NE(std::string::npos, q) << z << "\n" << d;
    }
}

}  // namespace
