// The element proof driver, the proof-group hooks and the listing hooks on one bridge element
// (rectangle 80 x 120 cm of the library defaults).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "dozuriro/extraction/appdump.h"
#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/proofs/qeltnchw_codes.h"
#include "dozuriro/extraction/dz_detail.h"
#include "bridge/element/qeltnchw_element.h"
#include "bridge/proofs/tests/element_lauf.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/nchwdata.h"
#include "record/laufzustand.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"

namespace {

MaterialNachweisOptionen Optionen() { return ElementLauf::Freie_Materialien(); }

TEST(ElementNachweis, BendingRunsOnMomentRowsOnly)
{
    ElementLauf e;
    MaterialNachweisOptionen o = Optionen();
    o.bruchsicherheit = 1;
    Write_Test_Brd1(0, o);
    Proof p(301);
    Rows r;
    r.Row(-1, 0.0, 500.0);         // collective: proved
    r.Row(ZEILE_MY, 0.0, 1000.0);  // M_y extreme: proved
    r.Row(ZEILE_SIGMA1, 0.0, 500.0);  // stress row: not a moment row
    r.Row(ZEILE_QZ, 0.0, 500.0);      // shear force row: not a moment row
    r.Row(-1, 0.0, 500.0, 0);         // inactive
    EXPECT_EQ(0, Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste()));
    for (int i : {0, 1}) {
        EXPECT_EQ(0x41, r.z[i].bits & 0x41) << i;
        EXPECT_GT(r.v[i][0], 0.0) << i;
    }
    // N = 0: the load factor to failure is M_R / M, so the utilisation is linear in M.
    EXPECT_NEAR(2.0 * r.v[0][0], r.v[1][0], 1e-6 * r.v[1][0]);
    for (int i : {2, 3, 4}) {
        EXPECT_EQ(0, r.z[i].bits) << i;
        EXPECT_EQ(99.0, r.v[i][0]) << i;
    }
    EXPECT_EQ(99.0, r.v[0][1]);  // without the design switch no positions are written
}

TEST(ElementNachweis, CalculationBrokenOffWhileLoadingFreesTheWorkRecord)
{
    // The element names a section beyond the library: loading it ends the calculation with
    // message 9902. The driver's work record and the section loaded so far go with it (the leak
    // check of the sanitizer build at the program's end sees them).
    ElementLauf e;
    ElementLauf::reals[20] = ElementLauf::reals[21] = 40.1f;
    Proof p(301);
    Rows r;
    r.Row(-1, 0.0, 500.0);
    Set_Nachweis_Berechnung_Laeuft(1);
    int nummer = 0;
    try {
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
    } catch (const NachweisAbbruch& a) {
        nummer = a.nummer;
    }
    Set_Nachweis_Berechnung_Laeuft(0);
    Close_Nachweis_Message_Log();
    EXPECT_EQ(9902, nummer);
}

TEST(ElementNachweis, SwitchesKindAndPassThrough)
{
    ElementLauf e;
    const struct {
        int code, kind, switch_on;
    } cases[] = {
        {301, 7, 0},   // ultimate bending switched off in the options
        {301, 3, 1},   // no bridge element
        {354, 7, 1},   // passes through
        {351, 7, 1},   // category A is code 351; the options ask for category D (353)
    };
    for (const auto& c : cases) {
        MaterialNachweisOptionen o = Optionen();
        o.bruchsicherheit = c.switch_on;
        o.kategorie = 4;
        o.mindestbewehrung = 1;
        Write_Test_Brd1(0, o);
        Reset_Bruecke_Element_Nachweis();
        ElementLauf::ints[0] = c.kind;
        Proof p(c.code, 1, 1);
        Rows r;
        r.Row(-1, 0.0, 500.0);
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        EXPECT_EQ(0, r.z[0].bits) << c.code << " " << c.kind;
        EXPECT_EQ(99.0, r.v[0][0]) << c.code;
    }
}

TEST(ElementNachweis, MissingStoredStateWarnsTheRow)
{
    ElementLauf e;
    MaterialNachweisOptionen o = Optionen();
    o.kategorie = 4;  // D: crack control under code 353
    o.mindestbewehrung = 1;
    o.randStahlspannungen = 1;
    Write_Test_Brd1(0, o);
    for (int code : {353, 361, 561}) {
        Reset_Bruecke_Element_Nachweis();
        Proof p(code, 1, 0);
        Rows r;
        r.Row(-1, 0.0, 500.0);
        r.Row(ZEILE_N, 0.0, 500.0, 0);
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        EXPECT_EQ(WARNUNG_ZUSTAND, r.z[0].bits) << code;
        EXPECT_EQ(-1.0, r.v[0][0]) << code;
        EXPECT_EQ(0, r.z[1].bits) << code;
    }
}

TEST(ElementNachweis, UnderApplication67TheEurocodeStateIsFound)
{
    // The state counts as found (cracked): with the stress proofs off no row is touched.
    ElementLauf e;
    MaterialNachweisOptionen o = Optionen();
    Write_Test_Brd1(0, o);
    setenv("ZW_CUROB_APPNR", "67", 1);
    Proof p(561);
    Rows r;
    r.Row(-1, 0.0, 500.0);
    Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
    EXPECT_EQ(0, r.z[0].bits);
}

TEST(ElementNachweis, CreepCollectivesAreStoredPerElement)
{
    ElementLauf e;
    ElementLauf::reals[PARAM_WINKEL] = 0.25f;
    Proof p(399);
    Rows r;
    r.Row(-1, -120.0, 340.0);
    r.werte[0][ZEILE_MZ] = 7.0;
    for (int k = 0; k < 4; ++k) r.werte[0][ZEILE_SIGMA1 + k] = -1.0 - k;
    Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
    EXPECT_EQ(0, r.z[0].bits);
    KS_Schnittgroessensatz ks = {};
    ASSERT_EQ(0, Read_Br_Record(3, &ks, (int)sizeof ks, Get_Absolute_Element_Index(0)));
    EXPECT_EQ(340.0, ks.my);
    EXPECT_EQ(7.0, ks.mz);
    EXPECT_EQ(-120.0, ks.n);
    EXPECT_EQ(0.25f, (float)ks.winkel);
    EXPECT_EQ(-4.0, ks.sigma[3]);
}

// Options of the DIN 4227 principal-stress proofs: B 35 (Tab. 9 column 2), BSt 500 S, full
// prestressing, vertical stirrups.
MaterialNachweisOptionen Optionen_4227()
{
    MaterialNachweisOptionen o = Optionen();
    o.hauptspannungGebrauch = o.hauptspannungBruch = 1;
    o.vorspanngrad = 1;
    o.betonsorte4227 = 2;
    o.betonstahl4227 = 2;
    o.buegelneigung4227 = 90.0;
    return o;
}

// A shear-force row with Q_z and the four corner stresses.
void Schubzeile(Rows& r, double qz, double ecke)
{
    r.Row(ZEILE_QZ, 0.0, 0.0);
    r.werte.back()[ZEILE_QZ] = qz;
    for (int k = 0; k < 4; ++k) r.werte.back()[ZEILE_SIGMA1 + k] = ecke;
}

TEST(ElementNachweis, PrincipalStresses4227OnForceRows)
{
    // Rectangle 80 x 120: Q_z = 480 kN gives tau_max = 1.5 Q / (b h) = 0.75 MN/m².
    ElementLauf e;
    ElementLauf::Spannglied(40.0, 100.0);
    Write_Test_Brd1(0, Optionen_4227());
    {
        // Service: permissible 1.2 MN/m², U = 0.75 / 1.2.
        Proof p(316);
        Rows r;
        Schubzeile(r, 480.0, -1.0);
        r.Row(ZEILE_SIGMA1, 0.0, 0.0);  // a stress row is no force row
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        EXPECT_EQ(0x61, r.z[0].bits);
        EXPECT_NEAR(0.625, r.v[0][0], 1e-6);
        EXPECT_NEAR(0.75, r.v[0][1], 1e-6);
        EXPECT_EQ(0.0, r.v[0][2]);
        EXPECT_NEAR(0.75, r.v[0][3], 1e-6);
        EXPECT_EQ(99.0, r.v[0][4]);  // four values
        EXPECT_EQ(0, r.z[1].bits);
    }
    {
        // Ultimate state, zone a (corner stresses -1 below 2.8): tan theta = 0.4, the stirrup
        // design value 0.75 x 1.16 / 0.4 = 2.175 against T1 = 16; required a_sQ = 100000 x 0.75 x
        // 80 x 0.4 / 500000 = 4.8 cm²/m below the web minimum 2 x 80 x 0.09 = 14.4 cm²/m. U is
        // that of the upper limit (DIN 4227-1 12.3, Tab. 9, B 35): 2.175 / 16 of the compression;
        // the principal tensile stress from shear, 0.75 against 1.8 MN/m², only decides that no
        // shear reinforcement is designed.
        Proof p(317);
        Rows r;
        Schubzeile(r, 480.0, -1.0);
        Schubzeile(r, 480.0, 3.0);  // zone b
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        EXPECT_EQ(0x63, r.z[0].bits);
        EXPECT_NEAR(2.175 / 16.0, r.v[0][0], 1e-6);
        EXPECT_NEAR(0.75, r.v[0][1], 1e-6);
        EXPECT_NEAR(2.175, r.v[0][4], 1e-6);
        EXPECT_NEAR(2.175, r.v[0][6], 1e-6);
        EXPECT_EQ(1.0, r.v[0][7]);
        EXPECT_NEAR(14.4, r.v[0][8], 1e-9);
        EXPECT_EQ(0.0, r.v[0][9]);
        EXPECT_EQ(99.0, r.v[0][10]);  // ten values
        EXPECT_EQ(2.0, r.v[1][7]);
    }
}

TEST(ElementNachweis, StirrupsOfTheSummaryAreThoseTheUltimateShearBlockDecides)
{
    // Rectangle 80 x 120, zone a (corner stresses -1), B 35 (T3 = 1.8 MN/m²), BSt 500 S, vertical
    // stirrups. Row A: Q_z = 3000 kN, tau = 1.5 Q / (b h) = 4.6875 MN/m² above T3, so the
    // stirrups are designed: tan theta = 1 - 0.6 x 1.8 / 4.6875 = 0.7696, a_sQ = 100000 x 4.6875
    // x 80 x 0.7696 / 500000 = 57.72 cm²/m, no torsion. Row B: Q_z = 480 kN with T = 300 kNm:
    // a_sQ = 4.8 cm²/m (tan theta = 0.4) and torsion stirrups, a total far below row A's. The
    // block requires the largest total, 57.72 cm²/m of row A (above the web minimum 14.4); the
    // summary takes that row's split, not row A's shear stirrups with row B's torsion ones.
    ElementLauf e;
    ElementLauf::Spannglied(40.0, 100.0);
    Write_Test_Brd1(0, Optionen_4227());
    Detailliste liste;
    Proof p(317);
    Rows r;
    Schubzeile(r, 3000.0, -1.0);
    Schubzeile(r, 480.0, -1.0);
    r.werte[1][ZEILE_T] = 300.0;
    Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
    const std::string text = liste.Text();
    for (int i : {0, 1}) {
        EXPECT_NEAR(57.72, r.v[i][8], 0.005) << i;
        EXPECT_EQ(0.0, r.v[i][9]) << i;
    }
    EXPECT_NE(std::string::npos, text.find("Schubbewehrung nachzuweisen (12.4)")) << text;
    EXPECT_EQ(std::string::npos, text.find("nicht erf")) << text;
    EXPECT_NE(std::string::npos, text.find(" = 57.72  cm")) << text;
    // The summary lines of the accumulated rows.
    double slots[17] = {};
    for (int i : {0, 1}) Update_Bruecke_Ausnutzung(i, p.nd, 0, r.v[i].data(), slots, nullptr, nullptr);
    EXPECT_NEAR(57.72, slots[AUSNUTZUNG_ASBQ], 0.005);
    EXPECT_EQ(0.0, slots[AUSNUTZUNG_ASBT]);
}

TEST(ElementNachweis, PrincipalStresses4227NeedTendonsAndProveTheBoxGirder)
{
    // Without tendons no row is proved; the box girder with a tendon layer is proved in its webs.
    for (int shape : {QUERSCHNITT_RECHTECK, QUERSCHNITT_HOHLKASTEN}) {
        ElementLauf e(shape);
        const bool kasten = shape == QUERSCHNITT_HOHLKASTEN;
        if (kasten) ElementLauf::Spannglied(0.0, 250.0);
        Write_Test_Brd1(0, Optionen_4227());
        for (int code : {316, 317}) {
            Reset_Bruecke_Element_Nachweis();
            Proof p(code);
            Rows r;
            Schubzeile(r, 480.0, -1.0);
            Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
            EXPECT_EQ(kasten ? (code == 316 ? 0x61 : 0x63) : 0, r.z[0].bits) << shape << " " << code;
            if (kasten)
                EXPECT_GT(r.v[0][1], 0.0) << code;
            else
                EXPECT_EQ(99.0, r.v[0][0]) << code;
        }
    }
}

// A tendon layer in the element and the stress proofs (switch tail 72) on.
void Spannglied_Und_Spannungsnachweise()
{
    ElementLauf::Spannglied(40.0, 100.0);
    MaterialNachweisOptionen o = Optionen();
    o.randStahlspannungen = 1;
    Write_Test_Brd1(0, o);
}

// Shear and torsion after DIN FB 102 (336) in the persistent situation: strut inclination 40°,
// z = 0.9 d, vertical stirrups.
MaterialNachweisOptionen Optionen_Schub()
{
    MaterialNachweisOptionen o = Optionen();
    o.querkraftTorsion = o.querkraftSituationen[0] = 1;
    o.druckstrebenneigung = 40.0;
    o.hebelarmFaktor = 0.9;
    o.buegelneigung = 90.0;
    return o;
}

TEST(ElementNachweis, StirrupsOfTheSummaryAreThoseTheShearBlockRequires)
{
    // Code 336 on the rectangle 80 x 120: row A with Q_z = 3000 kN needs shear stirrups and no
    // torsion ones, row B with Q_z = 480 kN and T = 300 kNm torsion stirrups with a smaller
    // total. The block requires the largest total, erf a_sb = a_sbQ + 2 a_sbT of row A; every row
    // hands that row's split to the summary (not row A's shear stirrups with row B's torsion).
    ElementLauf e;
    Write_Test_Brd1(0, Optionen_Schub());
    Detailliste liste;
    Proof p(336);
    Rows r;
    Schubzeile(r, 3000.0, 0.0);
    Schubzeile(r, 480.0, 0.0);
    r.werte[1][ZEILE_T] = 300.0;
    Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
    const std::string text = liste.Text();
    const size_t at = text.find("Bügelbew.");
    ASSERT_NE(std::string::npos, at) << text;
    const double erf = std::strtod(text.c_str() + text.find(" = ", at) + 3, nullptr);
    EXPECT_GT(erf, 0.0);
    for (int i : {0, 1}) {
        EXPECT_EQ(0x43, r.z[i].bits) << i;
        EXPECT_EQ(0.0, r.v[i][4]) << i;
        EXPECT_NEAR(erf, r.v[i][3], 0.005) << i;
    }
}

TEST(ElementNachweis, ShearRowWithANonNumberForceIsWarned)
{
    // Code 336 on the rectangle 80 x 120: a Q_z that is no number fails its row with the shear
    // warning (U -1 through the warning hook, message 6203); the finite row beside it is proved.
    ElementLauf e;
    Write_Test_Brd1(0, Optionen_Schub());
    Reset_Bruecke_Element_Nachweis();
    Proof p(336);
    Rows r;
    Schubzeile(r, std::nan(""), 0.0);
    Schubzeile(r, 480.0, 0.0);
    Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
    EXPECT_EQ(WARNUNG_SCHUB, r.z[0].bits);
    int32_t flags = r.z[0].bits;
    double u = r.v[0][0], zweiter = 0.0;
    Set_Bruecke_Warnwerte(p.nd, 0, &flags, 0, &u, &zweiter);
    EXPECT_EQ(-1.0, u);
    EXPECT_EQ(0, r.z[1].bits & ABSCHNITT_WARNUNG);
    EXPECT_GT(r.v[1][0], 0.0);
    EXPECT_LT(r.v[1][0], 1.0);
}

TEST(ElementNachweis, PrincipalTensileStressUnderShearIsListed)
{
    // Rectangle 80 x 120, Q_z = 480 kN, no normal stress: sigma_1 = tau_max = 1.5 Q / (b h)
    // = 0.75 MN/m² at mid-height against f_ctk;0.05 = 0.7 f_ctm = 0.7 x 2.9 = 2.03 MN/m²
    // (f_ctm = 0.3 x 30^(2/3) = 2.896, to 0.1 as the tables give it).
    ElementLauf e;
    Spannglied_Und_Spannungsnachweise();
    const double fctk = 0.7 * 2.9;

    // The element is a detail point whose tables are on (level 3), so the listing is written.
    Detailliste liste;

    Reset_Bruecke_Element_Nachweis();
    Proof p(380);
    Rows r;
    Schubzeile(r, 480.0, 0.0);
    Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
    EXPECT_EQ(0x61, r.z[0].bits);
    EXPECT_NEAR(0.75, r.v[0][1], 1e-6);
    EXPECT_NEAR(0.75 / fctk, r.v[0][0], 1e-9);

    const std::string text = liste.Text();
    EXPECT_NE(std::string::npos, text.find(" Nachweis der Hauptzugspannungen aus Querkraft + Torsion \n"))
        << text;
    EXPECT_NE(std::string::npos, text.find("Nachweis der Hauptzugspannungen erfüllt")) << text;
}

TEST(ElementNachweis, MissingStoredStateIsNamedInTheListing)
{
    // A serviceability proof that reads the element's stress state, without the proof that
    // determines it: the listing names the missing proof in one line instead of an error block.
    ElementLauf e;
    MaterialNachweisOptionen o = Optionen();
    o.kategorie = 4;
    o.mindestbewehrung = 1;
    o.randStahlspannungen = 1;
    Write_Test_Brd1(0, o);
    const struct {
        int code;
        const char* name;
    } faelle[] = {{353, "Randspannungen, seltene Kombination (DIN FB 102)"},
                  {561, "Randspannungen, charakteristische Komb. (EC 2)"}};
    for (const auto& f : faelle) {
        Detailliste liste;
        Reset_Bruecke_Element_Nachweis();
        Proof p(f.code, 1, 0);
        Rows r;
        r.Row(-1, 0.0, 500.0);
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        const std::string text = liste.Text();
        EXPECT_NE(std::string::npos, text.find(std::string("der Spannungszustand fehlt, der Nachweis \"") +
                                               f.name + "\" ist nicht gew"))
            << f.code << text;
        EXPECT_EQ(std::string::npos, text.find("Fehler, der Nachweis")) << f.code;
    }
}

TEST(ElementNachweis, FailedCrackedStateWritesOnlyTheGroupsValues)
{
    // A moment no cracked section carries: the row is beyond the load capacity, its U
    // BRUECKE_TRAGLAST. The stress group has 6 values (360, 362, 562), the tendon group 5 (364,
    // 564): elements 6 and 7 of the vector are not theirs.
    ElementLauf e;
    Spannglied_Und_Spannungsnachweise();
    RandspannungsErgebnis gerissen = {};
    gerissen.state = gerissen.tension = 2;
    Write_Br350_Record(&gerissen, Get_Absolute_Element_Index(0));
    Write_Br550_Record(&gerissen, Get_Absolute_Element_Index(0));
    const struct {
        int code, markiert;
    } cases[] = {{360, 5}, {362, 5}, {562, 5}, {364, 4}, {564, 4}};
    for (const auto& c : cases) {
        Reset_Bruecke_Element_Nachweis();
        Proof p(c.code);
        Rows r;
        r.Row(ZEILE_MY, 0.0, 1e7);
        r.Row(ZEILE_SIGMA1, 0.0, 0.0);  // pass 0 of 360: above f_ctm, so state 2
        for (int k = 0; k < 4; ++k) r.werte[1][ZEILE_SIGMA1 + k] = 10.0;
        Calc_Bruecke_Element_Nachweis(p.nd, 0, r.Liste());
        EXPECT_EQ(WARNUNG_ZUSTAND_II, r.z[0].bits & WARNUNG_ZUSTAND_II) << c.code;
        EXPECT_EQ(BRUECKE_TRAGLAST, r.v[0][0]) << c.code;
        for (int k = 1; k < c.markiert; ++k) EXPECT_EQ(-1.0, r.v[0][k]) << c.code << " " << k;
        for (int k = c.markiert; k < 8; ++k) EXPECT_EQ(99.0, r.v[0][k]) << c.code << " " << k;
    }
}

TEST(ProofGroups, AccumulationKeepsNegativesAndTheLargerValue)
{
    ElementLauf e;
    Proof bending(331), p398(398);
    double slots[17];
    auto fill = [&](double v) {
        for (double& s : slots) s = v;
    };
    double vec[20] = {};
    // Mode 0 with U = -1 stores -1; mode 1 with U = 0.8 keeps it.
    fill(5.0);
    vec[0] = -1.0;
    EXPECT_EQ(1, Update_Bruecke_Ausnutzung(0, p398.nd, 0, vec, slots, nullptr, nullptr));
    EXPECT_EQ(-1.0, slots[AUSNUTZUNG_U]);
    vec[0] = 0.8;
    Update_Bruecke_Ausnutzung(1, p398.nd, 0, vec, slots, nullptr, nullptr);
    EXPECT_EQ(-1.0, slots[AUSNUTZUNG_U]);
    EXPECT_EQ(5.0, slots[AUSNUTZUNG_AS1]);  // class 0: slot 8 only
    // Mode 1: 0.5 stored, 0.3 new keeps 0.5; 0.7 new replaces it; a negative replaces any.
    const struct {
        double stored, neu, expected;
    } cases[] = {{0.5, 0.3, 0.5}, {0.5, 0.7, 0.7}, {0.5, -1.0, -1.0}, {-1.0, 2.0, -1.0}};
    for (const auto& c : cases) {
        fill(c.stored);
        vec[0] = c.neu;
        Update_Bruecke_Ausnutzung(1, bending.nd, 0, vec, slots, nullptr, nullptr);
        EXPECT_EQ(c.expected, slots[AUSNUTZUNG_U]) << c.stored << " " << c.neu;
    }
    // Bending reinforcement: slots 9 .. 14 from elements 1 .. 6; a box girder uses 15, 16.
    fill(0.0);
    for (int k = 1; k <= 6; ++k) vec[k] = k;
    Update_Bruecke_Ausnutzung(0, bending.nd, 0, vec, slots, nullptr, nullptr);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(k + 1.0, slots[AUSNUTZUNG_AS1 + k]);
    EXPECT_EQ(0.0, slots[AUSNUTZUNG_KASTEN1]);
    ElementLauf::ints[5] = 4;
    fill(0.0);
    Update_Bruecke_Ausnutzung(0, bending.nd, 0, vec, slots, nullptr, nullptr);
    EXPECT_EQ(1.0, slots[AUSNUTZUNG_KASTEN1]);
    EXPECT_EQ(2.0, slots[AUSNUTZUNG_KASTEN2]);
    EXPECT_EQ(0.0, slots[AUSNUTZUNG_AS1]);
}

TEST(ProofGroups, WarnedRowsGiveMinusOneOrBeyondTheLoadCapacity)
{
    int32_t flags = ABSCHNITT_WARNUNG;
    double a = 3.0, b = 4.0;
    EXPECT_EQ(0, Set_Bruecke_Warnwerte(nullptr, 0, &flags, 0, &a, &b));
    EXPECT_EQ(-1.0, a);
    EXPECT_EQ(-1.0, b);
    flags = 0x41;
    a = 3.0;
    Set_Bruecke_Warnwerte(nullptr, 0, &flags, 0, &a, &b);
    EXPECT_EQ(3.0, a);
    EXPECT_EQ(0, Bruecke_Hook_False(nullptr, 0, nullptr, nullptr));
    // Rows beyond the load capacity (the bending failure state, the cracked state) give U above
    // 1; with a warning of another kind beside them (stored state missing, shear) U is not
    // determinable.
    for (int32_t w : {int32_t(WARNUNG_BIEGUNG), int32_t(WARNUNG_ZUSTAND_II), WARNUNG_BIEGUNG | WARNUNG_ZUSTAND_II}) {
        flags = w;
        a = b = 0.5;
        Set_Bruecke_Warnwerte(nullptr, 0, &flags, 0, &a, &b);
        EXPECT_EQ(BRUECKE_TRAGLAST, a) << w;
        EXPECT_EQ(BRUECKE_TRAGLAST, b) << w;
    }
    for (int32_t w : {int32_t(WARNUNG_SCHUB), int32_t(WARNUNG_ZUSTAND), WARNUNG_ZUSTAND_II | WARNUNG_ZUSTAND}) {
        flags = w;
        a = b = 0.5;
        Set_Bruecke_Warnwerte(nullptr, 0, &flags, 0, &a, &b);
        EXPECT_EQ(-1.0, a) << w;
        EXPECT_EQ(-1.0, b) << w;
    }
}

TEST(BridgeHooks, FoldersUnderAProof)
{
    ElementLauf e;
    const struct {
        int attribute, code, expected;
    } cases[] = {// The two temperature folders hold alternatives (T+ or T-, dT+ or dT-) under the
                 // fatigue proofs as well: a row never holds both members.
                 {10, 542, 30}, {9, 542, 30}, {10, 342, 30}, {9, 343, 30}, {10, 543, 30},
                 {10, 541, 30}, {17, 399, 1}, {17, 398, 30},
                 {100000, 543, 1}, {100000, 342, 30}, {11, 342, 30}, {21, 301, 30},
                 {109, 301, 30}, {100003, 301, 30}, {3, 301, 1}, {25, 331, 1}};
    for (const auto& c : cases) {
        Lastfallgruppe* g = e.Ordner(c.attribute);
        Proof data(c.code);  // the proof's data record carries the code
        Nachweis* proof = Create_Nachweis(0, 1, 1, "N", c.code, data.nd);
        EXPECT_EQ(c.expected, Check_Bruecke_Node_Kind(g, proof)) << c.attribute << " " << c.code;
        Free_Nachweis(proof);
    }
    EXPECT_EQ(1, Check_Bruecke_Node_Kind(e.Ordner(10), nullptr));
    EXPECT_EQ(1, Check_Bruecke_Node_Kind(e.Ordner(10, nullptr, 1), nullptr));
}

TEST(BridgeHooks, RuleLinesByteForByte)
{
    ElementLauf e;
    NachweisGlobaleinstellungen.werte = GlobaleinstellungenVorgabe;
    {
        Listing l;
        Proof p(331);
        EXPECT_EQ(1, Print_Bruecke_Nachweis_Regel(0, p.nd));
        // Default partial factors of the persistent situation: gamma_c 1.5, gamma_s 1.15.
        EXPECT_EQ(std::string("   Nach Fb102, 4.3.1, St\x84ndige und vor\x81" "bergehende Situation gem\x84\xE1"
                              " 2.3.2.2 (101)P a), mit \xC0\xCE\\c\xCEr = 1.50 und \xC0\xCE\\s\xCEr = 1.15\n"),
                  l.Text());
    }
    const struct {
        int code, p0;
        const char* text;
    } cases[] = {{371, 2, "   Nach Fb102, 4.4.2.1 (107)P und Tabelle 4.118\n"},
                 {372, 0, "   Nach Fb102, 4.4.2.1 (106)P und Tabelle 4.118\n"},
                 {301, 0, "   Nach DIN 4227, 11\n"},
                 {321, 0, ""},
                 {572, 0, ""}};
    for (const auto& c : cases) {
        Listing l;
        Proof p(c.code, c.p0);
        Print_Bruecke_Nachweis_Regel(0, p.nd);
        EXPECT_EQ(c.text, l.Text()) << c.code;
    }
}

// The damage-equivalent fatigue proof names the factor of its fourth option on the axle loads of
// fatigue load model 3 (EN 1992-2 NN.2.1 (101), DIN FB 102 Anhang 106): 1.40 outside the
// intermediate supports, 1.75 at them, or none chosen.
TEST(BridgeHooks, FatigueLoadModelFactorIsNamed)
{
    ElementLauf e;
    const struct {
        int code, wahl;
        const char* option;
    } cases[] = {
        {343, 1, "   Option: Achslasten des Erm\x81" "dungslastmodells 3 mit dem Faktor 1.40 au\xE1" "erhalb der "
                 "Zwischenst\x81" "tzbereiche (DIN FB 102, Anhang 106)\n"},
        {543, 2, "   Option: Achslasten des Erm\x81" "dungslastmodells 3 mit dem Faktor 1.75 in den Zwischenst\x81"
                 "tzbereichen (EN 1992-2, NN.2.1 (101))\n"},
        {343, 0, "   Option: Achslasten des Erm\x81" "dungslastmodells 3 ohne Faktor, weder 1.40 noch 1.75 gew\x84"
                 "hlt (DIN FB 102, Anhang 106)\n"},
    };
    for (const auto& c : cases) {
        Listing l;
        NachweisDaten* nd = Create_NachweisDaten(c.code, 0, 4, nullptr);
        nd->ints[3] = c.wahl;
        EXPECT_EQ(1, Print_Bruecke_Nachweis_Regel(0, nd));
        const std::string t = l.Text();
        Free_NachweisDaten(nd);
        const size_t zeile = t.find('\n');
        ASSERT_NE(std::string::npos, zeile) << c.code;
        EXPECT_NE(std::string::npos, t.find("Lastmodell 3\n")) << t;
        EXPECT_EQ(c.option, t.substr(zeile + 1)) << c.code;
    }
}

// Foot bridges need no fatigue proof (EN 1992-2 6.8.1 (102) a), DIN FB 102 4.3.7.1 (102) a)): the
// four fatigue codes say so with the clause under their rule line; other bridge types and other
// codes do not.
TEST(BridgeHooks, FatigueOfFootBridgesIsNotRequiredWithItsClause)
{
    ElementLauf e;
    NachweisGlobaleinstellungen.werte = GlobaleinstellungenVorgabe;
    const char* const fb = "Nachweis nicht erforderlich: nach Fb102, 4.3.7.1 (102) a) braucht eine Geh- und Radwegbr\x81" "cke";
    const char* const ec = "Nachweis nicht erforderlich: nach EC2-2, 6.8.1 (102) a) braucht eine Geh- und Radwegbr\x81" "cke";
    const struct {
        int code;
        const char* text;
    } cases[] = {{342, fb}, {343, fb}, {542, ec}, {543, ec}, {331, nullptr}, {551, nullptr}};
    for (int typ : {BRUECKE_STRASSE, BRUECKE_GEHWEG, BRUECKE_EISENBAHN}) {
        NachweisGlobaleinstellungen.werte.brueckenTyp = typ;
        for (const auto& c : cases) {
            Listing l;
            Proof p(c.code);
            Print_Bruecke_Nachweis_Regel(0, p.nd);
            const bool erwartet = c.text && typ == BRUECKE_GEHWEG;
            EXPECT_EQ(erwartet, l.Text().find(c.text ? c.text : "nicht erforderlich") != std::string::npos)
                << c.code << " " << typ << "\n" << l.Text();
        }
    }
    NachweisGlobaleinstellungen.werte = GlobaleinstellungenVorgabe;
}

TEST(BridgeHooks, HeadingsNameTheRulesOfTheAnnex)
{
    // The German annex: DIN EN 1992-2/NA Tables 7.101DE and 7.102DE. The recommended values:
    // EN 1992-2 7.3.1 (105) with Table 7.101N, decompression of a member with bonded tendons
    // under the frequent combination, none for one without prestress; the construction stages
    // keep their heading. The simplified fatigue proof of the concrete: the German annex under the
    // frequent combination, the recommended values under Fatigue Load Model 1 (EN 1991-2 4.6.2:
    // 0.7 of the tandems, 0.3 of the distributed load).
    ElementLauf e;
    NachweisGlobaleinstellungen.werte = GlobaleinstellungenVorgabe;
    NadEC2Parameter* nad = Get_NAD_EC2();
    const int32_t basis = nad->Basis;
    const char* const deutsch = "   Nach EC2, NA Deutschland, Tabellen 7.101DE und 7.102DE\n";
    const char* const dekompression =
        "   Nach EN 1992-2, 7.3.1 (105) und Tabelle 7.101N: Dekompression unter h\x84ufiger Einwirkungskombination\n";
    const char* const ohne =
        "   Nach EN 1992-2, 7.3.1 (105) und Tabelle 7.101N: ohne Vorspannung kein Grenzwert der Betonzugspannung\n";
    const struct {
        int basis, code, p0;
        const char* text;
    } cases[] = {{1, 571, 1, deutsch}, {1, 571, 3, deutsch}, {1, 572, 1, ""},
                 {0, 571, 1, dekompression}, {0, 571, 4, dekompression}, {0, 571, 3, ohne},
                 {0, 571, 2, deutsch}, {0, 572, 1, dekompression}, {0, 572, 2, dekompression},
                 {0, 572, 5, dekompression}, {0, 572, 4, ohne}, {0, 572, 3, ""}, {0, 572, 6, ""},
                 {1, 542, 0, "   Nach EC2, 6.8.7, vereinfachter Nachweis f\x81r Beton in der h\x84ufigen Einwirkungskombination\n"},
                 {0, 542, 0, "   Nach EC2, 6.8.7, vereinfachter Nachweis f\x81r Beton in der Einwirkungskombination gem. EN 1991-2, 4.6.2 (Erm\x81" "dungslastmodell 1)\n"}};
    for (const auto& c : cases) {
        nad->Basis = c.basis;
        Listing l;
        Proof p(c.code, c.p0);
        Print_Bruecke_Nachweis_Regel(0, p.nd);
        EXPECT_EQ(c.text, l.Text()) << c.basis << " " << c.code << " " << c.p0;
    }
    nad->Basis = basis;
}

TEST(BridgeHooks, SummaryLines)
{
    ElementLauf e;
    double v[17];
    for (double& x : v) x = 1.25;
    {
        // A rectangle (section type + 1 = 1) with slot 14 not determinable.
        ElementLauf::ints[5] = 1;
        v[14] = -1.0;
        Listing l;
        EXPECT_EQ(1, Print_Bruecke_Zusammenfassung(0, 0x4, v, nullptr));
        EXPECT_EQ("  Gesamtbewehrung nicht ermittelbar !\n", l.Text());
    }
    {
        v[14] = 1.25;
        Listing l;
        Print_Bruecke_Zusammenfassung(0, 0x4 | 0x2, v, nullptr);
        EXPECT_EQ(std::string("  Zulagebewehrung:  Oben \xA3" "As\xCE\\s1\xCEr = 1.25 cm\xCE/2\xCEr, Unten \xA3"
                              "A\xCE\\s2\xCEr = 1.25 cm\xCE/2\xCEr\n"
                              "  Schubbewehrung:  a\xCE\\sbQ\xCEr = 1.25 cm\xCE/2\xCEr/m,  a\xCE\\sbT\xCEr = 1.25 "
                              "cm\xCE/2\xCEr/m,  A\xCE\\sT\xCEr = 1.25 cm\xCE/2\xCEr\n"),
                  l.Text());
    }
    {
        // Box girder (4) and ring (5): no reinforcement line; the utilisation line. The point's
        // detail record switches its tables on: the text block ends before the utilisation table
        // (which itself needs the detailed-listing word).
        ElementLauf::ints[5] = 4;
        v[AUSNUTZUNG_U] = 0.8125;
        Listing l;
        Print_Bruecke_Zusammenfassung(0, 0x4 | 0x40, v, nullptr);
        EXPECT_EQ("  max. Ausnutzung:  U = 0.813\n#END_OF_TEXT\n", l.Text());
    }
    {
        v[AUSNUTZUNG_U] = -1.0;
        Listing l;
        Print_Bruecke_Zusammenfassung(0, 0x40, v, nullptr);
        EXPECT_EQ("  Ausnutzung nicht ermittelbar !\n#END_OF_TEXT\n", l.Text());
    }
    NachweisListing = nullptr;
    EXPECT_EQ(0, Print_Bruecke_Zusammenfassung(0, 0x40, v, nullptr));
}

// A proof the element could not make (its rows carry the not-made value) is not ignored: the
// accumulation keeps it as not proven, and the element's summary names the proof.
TEST(BridgeHooks, ProofNotMadeCountsAsNotProven)
{
    ElementLauf e;
    Write_Test_Brd1(0, Optionen_4227());
    Reset_Bruecke_Element_Nachweis();
    Reset_Bruecke_Nicht_Gefuehrt();
    Proof p(316);
    std::vector<double> nicht(20, 0.0);
    nicht[0] = BRUECKE_NICHT_GEFUEHRT;
    double slots[17];
    for (double& s : slots) s = 0.4;  // an earlier proof of the element: U = 0.4
    Update_Bruecke_Ausnutzung(1, p.nd, 0, nicht.data(), slots, nullptr, nullptr);
    EXPECT_EQ(BRUECKE_NICHT_GEFUEHRT, slots[AUSNUTZUNG_U]);
    // A later proof with a result does not hide it.
    double spaeter[20] = {0.7};
    Update_Bruecke_Ausnutzung(1, p.nd, 0, spaeter, slots, nullptr, nullptr);
    EXPECT_EQ(BRUECKE_NICHT_GEFUEHRT, slots[AUSNUTZUNG_U]);
    Listing l;
    Print_Bruecke_Zusammenfassung(0, 0x40, slots, nullptr);
    EXPECT_EQ("  Ausnutzung nicht ermittelbar !\n"
              "  Nicht nachgewiesen: Nachweistyp 316, der Nachweis konnte nicht geführt werden\n"
              "#END_OF_TEXT\n",
              l.Text());
    Reset_Bruecke_Nicht_Gefuehrt();
}

TEST(BridgeHooks, AllowedProofCodesOfAMember)
{
    // Code family (0 DIN 4227, 1 DIN FB 102, 3 EC 2), requirement class (1 .. 5 = A .. E),
    // tendons; the verdict and the reason.
    const struct {
        int norm, klasse, spannglieder, code, erlaubt;
        const char* grund;
    } faelle[] = {
        // A DIN FB 102 member of class C: crack widths and decompression of class C only.
        {1, 3, 1, 351, 0, "Anforderungsklasse A des Nachweises, das Bauteil hat Anforderungsklasse C"},
        {1, 3, 1, 352, 0, "Anforderungsklasse B des Nachweises, das Bauteil hat Anforderungsklasse C"},
        {1, 3, 1, 353, 1, ""},
        {1, 3, 1, 355, 0, "Anforderungsklasse E des Nachweises, das Bauteil hat Anforderungsklasse C"},
        {1, 3, 1, 371, 0, "Anforderungsklasse A des Nachweises, das Bauteil hat Anforderungsklasse C"},
        {1, 3, 1, 372, 0, "Anforderungsklasse B des Nachweises, das Bauteil hat Anforderungsklasse C"},
        {1, 3, 1, 373, 1, ""},
        {1, 4, 1, 353, 1, ""},  // class D proves its crack widths as class C
        {1, 3, 1, 336, 1, ""},
        {1, 3, 1, 91, 1, ""},
        {1, 3, 1, 301, 0, "Nachweistyp 301 gehört zu DIN 4227, das Bauteil wird nach DIN FB 102 nachgewiesen"},
        {1, 3, 1, 531, 0, "Nachweistyp 531 gehört zu EC 2, das Bauteil wird nach DIN FB 102 nachgewiesen"},
        {1, 3, 0, 341, 0, "der Nachweis verlangt Spannglieder, das Bauteil hat keine"},
        {1, 3, 0, 373, 0, "der Nachweis verlangt Spannglieder, das Bauteil hat keine"},
        {0, 3, 1, 317, 1, ""},
        {0, 3, 1, 336, 0, "Nachweistyp 336 gehört zu DIN FB 102, das Bauteil wird nach DIN 4227 nachgewiesen"},
        {0, 3, 1, 91, 0, "Nachweistyp 91 gehört zu DIN FB 102, das Bauteil wird nach DIN 4227 nachgewiesen"},
        {3, 3, 1, 91, 1, ""},
        {3, 3, 1, 551, 1, ""},
        {3, 3, 0, 541, 0, "der Nachweis verlangt Spannglieder, das Bauteil hat keine"},
        {3, 3, 0, 536, 1, ""},
        {3, 3, 1, 398, 1, ""},
        {3, 3, 1, 701, 0, "Nachweistyp 701 ist kein Nachweis des Brückenmoduls"},
        {7, 3, 1, 336, 0, "das Bauteil hat keine bekannte Normfamilie (7)"},
    };
    for (const auto& f : faelle) {
        char grund[160] = "x";
        EXPECT_EQ(f.erlaubt, Check_Bruecke_Nachweiscode(f.norm, f.klasse, f.spannglieder, f.code, grund,
                                                        sizeof grund))
            << f.norm << " " << f.code;
        EXPECT_STREQ(f.grund, grund) << f.norm << " " << f.code;
    }
}

TEST(BridgeHooks, ProofCodeTable)
{
    // Every code of a proof group has its entry, with the group's number of values per row; an
    // EC 2 code needs tendons exactly when its DIN FB 102 code (code - 200) does.
    std::map<int, int> werte;
    for (int code = 0; code < 1000; ++code) {
        const BrNachweiscode* e = Find_Br_Nachweiscode(code);
        const int gruppe = Get_Nachweistyp_Class(code);
        if (gruppe > 1) {
            EXPECT_TRUE(e) << code;
        }
        if (!e) continue;
        EXPECT_EQ(code, e->code);
        if (gruppe > 1) {
            EXPECT_EQ(werte.emplace(gruppe, e->werte).first->second, e->werte) << code;
        }
        const BrNachweiscode* fb = Find_Br_Nachweiscode(code - NACHWEISCODES_EC_ABSTAND);
        if (Get_Nachweiscode_Familie(code) == NORM_EUROCODE && fb) {
            EXPECT_EQ(fb->spannglieder, e->spannglieder) << code;
        }
    }
}

// The member's calculation filter of the test: a DIN FB 102 member of class C with tendons.
int Filter_FB_C(Nachweis* p)
{
    return Check_Bruecke_Nachweiscode(1, 3, 1, Get_Nachweis_DatenTyp(p), nullptr, 0);
}

TEST(BridgeHooks, RefusedProofOfTheListIsNotProvenInTheSummary)
{
    // A DIN FB 102 box girder of class C whose proof list holds the crack-width proofs of class A
    // (refused) and of class C: the summary names the refused one with its reason, and the
    // element's utilisation is not determinable.
    ElementLauf e(QUERSCHNITT_HOHLKASTEN);
    for (auto& b : e.bibs) b->q.normFamilie = 1;
    e.Write_Files();
    ElementLauf::Spannglied(0.0, 250.0);
    MaterialNachweisOptionen o = Optionen();
    o.kategorie = 3;
    Write_Test_Brd1(0, o);
    Proof a(351), c(353);
    Nachweisliste* liste = Create_Nachweisliste();
    ASSERT_NE(nullptr, liste);
    Append_Nachweis(liste, Create_Nachweis(0, 1, 1, "Rissbreite A", 351, a.nd));
    Append_Nachweis(liste, Create_Nachweis(0, 2, 2, "Rissbreite C", 353, c.nd));
    Nachweisliste* vorher = AktuelleNachweisliste;
    AktuelleNachweisliste = liste;
    XtrHooks.nachweisFilter = Filter_FB_C;
    double v[17] = {};
    v[AUSNUTZUNG_U] = 0.5;
    Listing l;
    Print_Bruecke_Zusammenfassung(0, 0x40, v, nullptr);
    XtrHooks.nachweisFilter = nullptr;
    AktuelleNachweisliste = vorher;
    Free_Nachweisliste(liste);
    EXPECT_EQ("  Ausnutzung nicht ermittelbar !\n"
              "  Nicht nachgewiesen: Nachweis 1 (Rissbreite A), nicht geführt: Anforderungsklasse A des "
              "Nachweises, das Bauteil hat Anforderungsklasse C\n"
              "#END_OF_TEXT\n",
              l.Text());
}

TEST(BridgeHooks, WarningKindChoosesTheMessage)
{
    ProofDir d;
    float x = 2.5f;
    EXPECT_EQ(0, Log_Bruecke_Warning(3, &x, 0, 1, "N", 2));
    EXPECT_EQ(0, Log_Bruecke_Warning(3, &x, 16, 1, "N", 2));
    EXPECT_EQ(1, Log_Bruecke_Warning(3, &x, 6, 5, "Nachweis", 9));
    FILE* fp = std::fopen("BR12nw.erf", "rb");
    ASSERT_NE(nullptr, fp);
    std::string s;
    for (int c; (c = std::fgetc(fp)) != EOF;) s += static_cast<char>(c);
    std::fclose(fp);
    EXPECT_NE(std::string::npos, s.find("6204")) << s;
    EXPECT_EQ(std::string::npos, s.find("6205")) << s;
    EXPECT_NE(std::string::npos, s.find("5 Nachweis 9 3 2.50")) << s;
}

}  // namespace
