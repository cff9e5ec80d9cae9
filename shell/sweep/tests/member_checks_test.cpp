// The checks of the member sweep on listings written by hand: a crack width under full
// compression, a figure over a table or off its page, a failing shear verdict that pairs two rows,
// the corner stresses of a prestress load case on an effective section and at a box girder's
// sloped cantilever tip, a second moment of area below 0, a member that makes no proof, a load
// series; and the generator's members: surplus tendon rows, several fields, upper limits, one
// side, the sweep's own analysis of an outline.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "shell/sweep/tests/member_sweep.h"

namespace {

// A crack-width proof whose corner stresses of state I are all compressions (EN 1992-1-1 7.3.4:
// no crack, so no w_k and no steel stress of the cracked state), or one with a tension at the top.
std::string Rissbreite(const char* oben, const char* wk)
{
    return std::string(u8"Nachweis 1:  Rissbreite\n"
                       "Betoneckspannungen der Lastkombinationen\n"
                       u8"  Typ        σ1      σ2      σ3      σ4   Faktorisierung\n"
                       "           MN/m2   MN/m2   MN/m2   MN/m2\n"
                       " Extremierung 7: Standardkombination\n"
                       u8" min σ1    -6.06   -6.06   -2.32   -2.32  Lf1\n"
                       u8" max σ1    ") + oben + u8"   " + oben + u8"   -5.12   -5.12  Lf1+Lf2\n" +
           u8"Berechnung der Rissbreite mit kz,t = 1.00\n"
           u8" Typ     Ort                   hw      ⌀s      σs    eff ρ    ρ tot    εsm-εcm   sr,max     wk     zulwk\n"
           u8"                               cm      mm    MN/m2     %        %         ‰        mm       mm      mm\n"
           " Extremierung 7: Standardkombination\n"
           u8" max Mη  Unten                12.5    12.0    +9.4   1.168    1.168     0.028       9.7    " + wk +
           u8"  ≤  0.20\n"
           u8"  Nachweis der Beschränkung der Rissbreite erfüllt\n";
}

TEST(SweepChecks, NoCrackUnderFullCompression)
{
    struct Fall {
        const char* oben;
        const char* wk;
        bool befund;
    } faelle[] = {{"-0.17", "0.03", true}, {"-0.17", "0.00", true}, {" 0.17", "0.03", false}};
    SweepMitglied m;
    m.codes = {301};
    for (const Fall& f : faelle) {
        SweepLauf lauf;
        lauf.code = 0;
        lauf.listing = Rissbreite(f.oben, f.wk);
        int acht = 0;
        for (const SweepBefund& b : Sweep_Pruefen(m, lauf)) acht += b.invariante == 8;
        EXPECT_EQ(acht > 0, f.befund) << f.oben << " " << f.wk;
    }
}

// A figure of the first page over a table's text line or below the foot of the page's text.
TEST(SweepChecks, FigureClearOfTablesAndOnItsPage)
{
    struct Fall {
        double y0, y1;
        bool befund;
    } faelle[] = {{9.0, 16.0, false}, {7.5, 14.6, true}, {20.0, 29.5, true}};
    SweepMitglied m;
    for (const Fall& f : faelle) {
        SweepLauf lauf;
        lauf.code = 0;
        lauf.listing = "POS. 1\n";
        lauf.seitenBreite = 21.0, lauf.seitenHoehe = 29.7, lauf.seitenFuss = 28.6;
        lauf.figuren.push_back({0, 2.4, f.y0, 7.9, f.y1, ""});
        lauf.texte.push_back({0, 2.0, 7.6, 6.0, 7.9, "Spanngliedtypen"});
        int eins = 0;
        for (const SweepBefund& b : Sweep_Pruefen(m, lauf)) eins += b.invariante == 1 && b.text.find("figure") != std::string::npos;
        EXPECT_EQ(eins > 0, f.befund) << f.y0 << " " << f.y1;
    }
}

// A failing shear verdict pairs the force and V_Rd,max of one row (EN 1992-1-1 6.2.3(3)): the row
// of 300 kN with T/T_Rd,max + V/V_Rd,max = 0.55 cannot fail against 200 kN; with 1.60 it does.
TEST(SweepChecks, FailingShearVerdictPairsOneRow)
{
    for (const char* wechsel : {u8"0.55 ≤ 1", u8"1.60 > 1"}) {
        SweepMitglied m;
        m.codes = {536};
        SweepLauf lauf;
        lauf.code = 0;
        lauf.listing = std::string(u8"Nachweis 1:  Querkraft\n"
                                   u8" Typ        d       hbz    bw       ρl      |Vred|     VRd,ct  erfasbQ   TEd    erfasbT  erfAsl NA.6.29.1  Σ asb   θ    θT\n"
                                   u8" max Qζ   115.0    59.9    72.0   0.2286     300.0 ≤    629.2     8.22    86.0    1.06    9.69  ") +
                       wechsel + u8"   10.34  30.0  30.0\n"
                       u8" min Qζ   115.0     0.0    72.0   0.1147     100.0 ≤    643.1     8.22\n"
                       u8"Vred,max = 300.0 kN > Vrd,max = 200.0 kN (θ = 30.0°)  ⇒  Querkrafttragf. ständige u. vorüberg. Situation nicht erfüllt!\n";
        int sechs = 0;
        for (const SweepBefund& b : Sweep_Pruefen(m, lauf)) sechs += b.invariante == 6 && b.text.find("holds its interaction") != std::string::npos;
        EXPECT_EQ(sechs > 0, wechsel[0] == '0') << wechsel;
    }
}

// The prestress load case of a box girder under DIN FB 102 whose moments take the effective
// section (values of the member BR16_35_v0_l2_s1351): N -22464 kN on the full section's A = 90611
// cm2, M_eta -10765.53 and M_zeta 2549.66 kNm on the effective I_y = 85054.06 dm4 (zs 126.8 cm),
// I_z = 466811.71 dm4 (ys 0.0). Corner 1 is the cantilever tip's top (outline point 17, -575, 1):
// sigma_1 = -2.479 + 1.592 - 0.314 = -1.201 MN/m2; the effective flange ends up to bi - beff = 282 -
// 146.4 = 135.6 cm further in along the top edge, over (-500, 0): -1.147, to (-439.4, 0): -1.114, the
// module's stress point. Values within that reach hold; -0.95 and -1.25 do not.
std::string Kasten_Vorspannung(const char* sigma1)
{
    std::string t = u8R"(Mitwirkende Breiten
Zustand      Seite     System       l        s       bi     beff,i
   -                                cm       cm      cm       cm
Endzustand   li oben  Endfeld     3000.00  3000.00  282.00  146.40
Endzustand   re oben  Endfeld     3000.00  3000.00  230.00  136.00
Endzustand   li unt.  Endfeld     3000.00  3000.00  200.00  130.00
bi vom Stegrand bis zum Gurtende bzw. zur Mitte zwischen den Stegen, Vouten zum Gurt; beff,i = 0,2 bi + 0,1 l0 ≤ 0,2 l0, ≤ bi
Spanngliedlagen
Name                   Anzahl   y      z      h     Exz.    Typ              εvo     Vo     σvo
  -                      -      cm     cm     cm     cm      -                ‰      KN    N/mm2
Lage 1                   4.0    0.3  295.5   15.5     0   St 1570/1770       6.00 11232.0 1170.0
Lage 2                   4.0  -23.0  295.5   15.5     0   St 1570/1770       6.00 11232.0 1170.0
                                                            ΣVo  22464.0
Eckpunktkoordinaten
Pkt.      y         z
  -       cm        cm
   1       0.0       0.0
   2     230.0       0.0
   3     293.0       0.0
   4     500.0       0.0
   5     575.0       1.0
   6     575.0      21.0
   7     353.0      44.0
   8     293.0      91.0
   9     250.0     291.0
  10     220.0     311.0
  11       0.0     311.0
  12    -220.0     311.0
  13    -250.0     291.0
  14    -293.0      91.0
  15    -353.0      44.0
  16    -575.0      21.0
  17    -575.0       1.0
  18    -500.0       0.0
  19    -293.0       0.0
  20    -230.0       0.0
  21       0.0       0.0
  22       0.0      28.0
  23    -100.0      28.0
  24    -230.0      45.0
  25    -230.0      45.0
  26    -230.0      91.0
  27    -200.0     251.0
  28    -180.0     271.0
  29       0.0     271.0
  30     180.0     271.0
  31     200.0     251.0
  32     230.0      91.0
  33     230.0      45.0
  34     230.0      45.0
  35     100.0      28.0
  36       0.0      28.0
                            Vollquerschnitt                                    Mitwirkender Querschnitt
Quer-         ysy     Iy      zsz      Iz        A      α     ysy     Iy      zsz      Iz        A      α
schnittsw.    cm      dm4     cm       dm4      cm2     °    cm      dm4     cm       dm4      cm2     °
  Brutto      0.0 116214.93  121.1 659319.44   90611   0.0    0.0  85054.06  126.8 466811.71   72222   0.0
Querschnittswerte für Spannungsberechnungen nach Zustand I
Querschnittswerte  Lastfall
Brutto             Vorspannung mit nachträglichem Verbund
                          Normalkraft  Moment
Vollquerschnitt                o
Mitwirkender Querschnitt                 o
Lastfallergebnisse
  Nr      N        Qη       Qζ       T        Mη       Mζ    Bezeichnung
          kN       kN       kN       kNm      kNm      kNm
 Einwirkung 2: Vorspannung
   4       0.0     0.00   947.36     0.00 28420.69     0.00  P`: Vorsp.m.ntr.Verbund 1
 106  -22464.0     0.00   947.36     0.00 -10765.53 2549.66  P zu LF 4: Vorsp.m.ntr.Verbund 1
Betoneckspannungen der Lastfälle
  Nr      σ1      σ2      σ3      σ4   Bezeichnung
        MN/m2   MN/m2   MN/m2   MN/m2
 Einwirkung 2: Vorspannung
 106    )";
    return t + sigma1 + "   -0.63   -4.69   -4.93  P zu LF 4: Vorsp.m.ntr.Verbund 1\n";
}

TEST(SweepChecks, PrestressStressAtTheEffectiveFlangeTip)
{
    SweepMitglied m;
    for (const SweepMitglied& p : Sweep_Stichprobe())
        if (p.name == "BR16_35_v0_l2_s1351") m = p;
    ASSERT_EQ(m.name, "BR16_35_v0_l2_s1351");
    struct Fall {
        const char* sigma1;
        bool befund;
    } faelle[] = {{"-1.11", false}, {"-1.15", false}, {"-0.95", true}, {"-1.25", true}};
    for (const Fall& f : faelle) {
        SweepLauf lauf;
        lauf.code = 0;
        lauf.listing = Kasten_Vorspannung(f.sigma1);
        int fuenf = 0, andere = 0;
        for (const SweepBefund& b : Sweep_Pruefen(m, lauf)) {
            if (b.invariante != 5) continue;
            (b.text.find(u8"σ1 =") != std::string::npos ? fuenf : andere) += 1;
        }
        EXPECT_EQ(fuenf > 0, f.befund) << f.sigma1;
        EXPECT_EQ(andere, 0) << f.sigma1;
    }
}

// A box girder under DIN 4227 whose bottom slab was made thicker (member BR12_35_v19_l2_s35020):
// its cantilever tips' tops (outline points 17 and 5) lie 16.2 cm below the deck's top edge and
// the cantilever top slopes up to (-500, 0). N -13759.2 kN on the full A = 106951 cm2; M_eta
// -24556.65 and M_zeta 1135.13 kNm on the effective I_y = 144132.98 dm4 (zs 131.9 cm), I_z =
// 778199.76 dm4 (ys 0.0). At the tip (-575, 16.2): sigma_1 = -1.287 + 1.971 - 0.084 = 0.601
// MN/m2. The effective flange (B - Bm = 282 - 256.2 = 25.8 cm, DIN 1075) ends on the sloped top
// at y = -549.2, z = 16.2 (1 - 25.8/75) = 10.63: 0.700, the module's value. The deck's top corner
// (-500, 0), 0.89, is no stress point; nor is 0.55 within reach.
std::string Kasten_Schraeg(const char* sigma1)
{
    std::string t = u8R"(Mitwirkende Breiten
Zustand      Seite    DIN 1075      l        s       a      c      ξ      ρS     ρF     ρ     B      Bm
   -                   Bild 1       cm       cm      cm     cm     -      -      -      -     cm     cm
Endzustand   li oben  Endfeld    3000.00   600.00 282.00 300.00   0.12   0.66   0.91   0.91 282.00 256.20
Endzustand   re oben  Endfeld    3000.00   600.00 230.00 300.00   0.10   0.74   0.94   0.94 230.00 217.35
Endzustand   li unt.  Endfeld    3000.00   600.00 200.00 300.00   0.08   0.81   0.96   0.96 200.00 192.00
Spanngliedlagen
Name                   Anzahl   y      z      h     Exz.    Typ              εvo     Vo     σvo
  -                      -      cm     cm     cm     cm      -                ‰      KN    N/mm2
Lage 1                   3.0    4.0  318.0    8.2     0   St 1570/1770       4.90  6879.6  955.5
Lage 2                   3.0  -20.5  318.0    8.2     0   St 1570/1770       4.90  6879.6  955.5
                                                            ΣVo  13759.2
Eckpunktkoordinaten
Pkt.      y         z
  -       cm        cm
   1       0.0       0.0
   2     230.0       0.0
   3     293.0       0.0
   4     500.0       0.0
   5     575.0      16.2
   6     575.0      36.2
   7     353.0      59.2
   8     293.0     106.2
   9     250.0     306.2
  10     220.0     326.2
  11       0.0     326.2
  12    -220.0     326.2
  13    -250.0     306.2
  14    -293.0     106.2
  15    -353.0      59.2
  16    -575.0      36.2
  17    -575.0      16.2
  18    -500.0       0.0
  19    -293.0       0.0
  20    -230.0       0.0
  21       0.0       0.0
  22       0.0      28.0
  23    -100.0      28.0
  24    -230.0      45.0
  25    -230.0      45.0
  26    -230.0      91.0
  27    -200.0     251.0
  28    -180.0     271.0
  29       0.0     271.0
  30     180.0     271.0
  31     200.0     251.0
  32     230.0      91.0
  33     230.0      45.0
  34     230.0      45.0
  35     100.0      28.0
  36       0.0      28.0
                            Vollquerschnitt                                    Mitwirkender Querschnitt
Quer-         ysy     Iy      zsz      Iz        A      α     ysy     Iy      zsz      Iz        A      α
schnittsw.    cm      dm4     cm       dm4      cm2     °    cm      dm4     cm       dm4      cm2     °
  Brutto      0.0 149012.53  131.3 817442.98  106951   0.0    0.0 144132.98  131.9 778199.76  104114   0.0
Querschnittswerte für Spannungsberechnungen nach Zustand I
Querschnittswerte  Lastfall
Brutto             Vorspannung mit nachträglichem Verbund
                          Normalkraft  Moment
Vollquerschnitt                o
Mitwirkender Querschnitt                 o
Lastfallergebnisse
  Nr      N        Qη       Qζ       T        Mη       Mζ    Bezeichnung
          kN       kN       kN       kNm      kNm      kNm
 Einwirkung 2: Vorspannung
   4       0.0     0.00   173.70     0.00  1132.27     0.00  P`: Vorsp.m.ntr.Verbund 1
  62  -13759.2     0.00   173.70     0.00 -24556.65 1135.13  P zu LF 4: Vorsp.m.ntr.Verbund 1
Betoneckspannungen der Lastfälle
  Nr      σ1      σ2      σ3      σ4   Bezeichnung
        MN/m2   MN/m2   MN/m2   MN/m2
 Einwirkung 2: Vorspannung
  62    )";
    return t + sigma1 + "    0.86   -4.56   -4.63  P zu LF 4: Vorsp.m.ntr.Verbund 1\n";
}

TEST(SweepChecks, PrestressStressAtTheSlopedCantileverTip)
{
    SweepMitglied m;
    m.familie = 0;  // BR12
    m.typ = 35;
    m.variante = 19;
    m.saat = 35020;
    for (const SweepCode& c : Sweep_Codes(m.familie)) m.codes.push_back(c.code);
    Sweep_Vervollstaendigen(&m, 2);
    ASSERT_FALSE(m.felder.empty());
    struct Fall {
        const char* sigma1;
        bool befund;
    } faelle[] = {{"0.70", false}, {"0.60", false}, {"0.65", false}, {"0.89", true}, {"0.55", true}};
    for (const Fall& f : faelle) {
        SweepLauf lauf;
        lauf.code = 0;
        lauf.listing = Kasten_Schraeg(f.sigma1);
        int fuenf = 0, andere = 0;
        for (const SweepBefund& b : Sweep_Pruefen(m, lauf)) {
            if (b.invariante != 5) continue;
            (b.text.find(u8"σ1 =") != std::string::npos ? fuenf : andere) += 1;
        }
        EXPECT_EQ(fuenf > 0, f.befund) << f.sigma1;
        EXPECT_EQ(andere, 0) << f.sigma1;
    }
}

// ---- Section values, members making no proof, series --------------------------------------------

// The box girder BR12 with its cell 160 cm high printed I_y and I_z below 0 as section values
// (the cell's haunch chains, 180 cm, fold its outline). No second moment of area at or below 0
// is a section value, and the tolerance of the comparison with the outline's integral stays
// positive for a negative integral.
TEST(SweepChecks, NoSecondMomentOfAreaAtOrBelowZero)
{
    const char* kopf = u8"Quer-         ysy     Iy      zsz      Iz        A      α\n"
                       "schnittsw.    cm      dm4     cm       dm4      cm2     °\n";
    struct Fall {
        const char* zeile;
        bool befund;
    } faelle[] = {
        {"  Brutto      0.0  -9690.79  174.5 -136794.25   84011   0.0\n", true},
        {"  Brutto      0.0  116214.93  121.1     0.00   90611   0.0\n", true},
        {"  Netto       0.0  115438.38  120.6 -659319.44   90357   0.0\n", true},
        {"  Brutto      0.0  116214.93  121.1 659319.44   90611   0.0\n", false},
        {u8"  Brutto      nicht ermittelbar\n", false},
    };
    for (const Fall& f : faelle) {
        SweepMitglied m;
        SweepLauf lauf;
        lauf.code = 0;
        lauf.listing = std::string(kopf) + f.zeile;
        int vier = 0;
        for (const SweepBefund& b : Sweep_Pruefen(m, lauf))
            vier += b.invariante == 4 && b.text.find("at or below 0") != std::string::npos;
        EXPECT_EQ(vier > 0, f.befund) << f.zeile;
    }
}

// A listing of one proof: made, or named as not made with a reason.
std::string Ein_Nachweis(bool gemacht)
{
    return gemacht ? std::string(u8"Nachweis 1:  Biegebruch\n  Nachweis der Biegetragfähigkeit erfüllt\n"
                                 u8"Zusammenfassung aller Nachweise\n max. Ausnutzung:  U = 0.500  (Nachweis 1)\n")
                   : std::string(u8"Nachweis 1:  Biegebruch\n  Ergebnisse der Lastkombinationen\n"
                                 u8"Zusammenfassung aller Nachweise\n Nicht nachgewiesen: Nachweis 1 (Biegebruch "
                                 u8"(DIN 4227, 11)), nicht geführt: Umriss des Querschnitts: Kanten 2-3 und 4-6 des "
                                 u8"Umrisses schneiden sich\n");
}

// A member that makes no proof is one built to be refused: a rectangle of the library section
// makes its proof or fails invariant 9; one whose height field is below 0 (its outline outside
// the sheet's limits) or whose only tendon row lies below the section is refused as built.
TEST(SweepChecks, AMemberMakingNoProofWasBuiltToBeRefused)
{
    SweepMitglied m;
    m.familie = 0;
    m.typ = 31;
    m.codes = {301};
    m.lagen = {{20.0, 90.0, 2, 4.9}};
    struct Fall {
        bool gemacht;
        double hoehe, z;  // field 374 (0: the library's), the row's z
        bool befund;
    } faelle[] = {{true, 0, 90, false}, {false, 0, 90, true}, {false, -10, 90, false}, {false, 0, 400, false}};
    for (const Fall& f : faelle) {
        SweepMitglied x = m;
        if (f.hoehe != 0) x.felder = {{374, f.hoehe}};
        x.lagen[0].z = f.z;
        SweepLauf lauf;
        lauf.code = 0;
        lauf.listing = Ein_Nachweis(f.gemacht);
        int neun = 0;
        for (const SweepBefund& b : Sweep_Pruefen(x, lauf)) neun += b.invariante == 9;
        EXPECT_EQ(neun > 0, f.befund) << f.gemacht << " " << f.hoehe << " " << f.z;
        const SweepBeweise bw = Sweep_Beweise(x, lauf);
        EXPECT_EQ(bw.gemacht, f.gemacht ? 1 : 0);
        EXPECT_EQ(bw.eingegeben, 1);
    }
}

// A load series: U does not fall as the traffic grows, and a verdict turns at most once, from
// "erfüllt" to "nicht erfüllt".
TEST(SweepChecks, LoadSeriesRisesAndTurnsOnce)
{
    auto listing = [](const char* u, bool erfuellt) {
        return std::string(u8"Nachweis 1:  Rissbreite\n  wk = 0.12 mm ≤ 0.20 mm\n  Nachweis der Beschränkung der Rissbreite ") +
               (erfuellt ? u8"erfüllt\n" : u8"nicht erfüllt!\n") + "Zusammenfassung aller Nachweise\n" + u + "\n";
    };
    const char* u05 = u8" max. Ausnutzung:  U = 0.500  (Nachweis 1: Rissbreite)";
    const char* u09 = u8" max. Ausnutzung:  U = 0.900  (Nachweis 1: Rissbreite)";
    const char* u12 = u8" max. Ausnutzung:  U = 1.200  (Nachweis 1: Rissbreite)";
    const char* ugr = u8" max. Ausnutzung:  U > 1  (Nachweis 1: Rissbreite; Traglast überschritten)";
    struct Fall {
        std::vector<std::pair<const char*, bool>> reihe;
        int befunde;
    } faelle[] = {
        {{{u05, true}, {u09, true}, {u12, false}, {ugr, false}}, 0},
        {{{u09, true}, {u05, true}}, 1},                 // U falls
        {{{u12, false}, {u09, true}}, 2},                // U falls, the verdict turns back
        {{{ugr, false}, {u09, false}}, 1},               // below the bound "U > 1"
        {{{u05, true}, {u05, false}, {u05, true}}, 1},   // back to "erfüllt"
    };
    SweepMitglied m;
    m.codes = {301};
    m.name = "m";
    for (const Fall& f : faelle) {
        std::vector<SweepMitglied> reihe;
        std::vector<SweepLauf> laeufe;
        for (size_t i = 0; i < f.reihe.size(); ++i) {
            SweepMitglied x = m;
            x.verkehr = 0.5 * (double)(i + 1);
            reihe.push_back(x);
            SweepLauf l;
            l.code = 0;
            l.listing = listing(f.reihe[i].first, f.reihe[i].second);
            laeufe.push_back(l);
        }
        int zehn = 0;
        std::string text;
        for (const SweepBefund& b : Sweep_Reihe_Pruefen(reihe, laeufe)) zehn += b.invariante == 10, text += b.text + "\n";
        EXPECT_EQ(zehn, f.befunde) << text;
    }
    // The series of a member: its traffic times the rising factors, its name for each.
    const std::vector<SweepMitglied> r = Sweep_Reihe(m);
    ASSERT_EQ(r.size(), Sweep_Reihe_Faktoren().size());
    for (size_t i = 1; i < r.size(); ++i) EXPECT_GT(r[i].verkehr, r[i - 1].verkehr);
}

// ---- The generator ------------------------------------------------------------------------------

// The tendon rows the events leave on the sheet: y, z and count per row (the fields 1000 + 4 r
// and on), each as last entered (-1e9 where none is).
struct Zeile {
    double y = -1e9, z = -1e9, anzahl = -1e9;
};
std::map<int, Zeile> Spannglied_Zeilen(const std::string& ereignisse)
{
    std::map<int, Zeile> z;
    std::istringstream in(ereignisse);
    bool blatt = false;
    for (std::string l; std::getline(in, l);) {
        if (l == "button 187") blatt = true;
        if (l == "button 180") blatt = false;
        int id = 0;
        double v = 0;
        if (!blatt || std::sscanf(l.c_str(), "field %d %lf", &id, &v) != 2 || id < 1000) continue;
        Zeile& r = z[(id - 1000) / 4];
        if ((id - 1000) % 4 == 0) r.y = v;
        if ((id - 1000) % 4 == 1) r.z = v;
        if ((id - 1000) % 4 == 3) r.anzahl = v;
    }
    return z;
}

// The example's rows beyond the member's are moved onto its first row before their count is
// set to 0 (the ring: its h); the members of the dimension "_leer" leave them where they are.
TEST(SweepGenerator, SurplusRowsStandOnTheMembersFirstRow)
{
    int gesehen = 0, leer = 0;
    for (const SweepMitglied& m : Sweep_Stichprobe()) {
        const std::map<int, Zeile> z = Spannglied_Zeilen(Sweep_Ereignisse(m));
        for (const auto& [r, zeile] : z) {
            if (r < (int)m.lagen.size()) continue;
            ASSERT_FALSE(m.lagen.empty());
            EXPECT_EQ(zeile.anzahl, 0.0) << m.name << " row " << r;
            if (m.leereLage) {
                EXPECT_EQ(zeile.z, -1e9) << m.name;
                ++leer;
                continue;
            }
            ++gesehen;
            EXPECT_NEAR(zeile.z, m.lagen[0].z, 0.05) << m.name << " row " << r;
            if (m.typ != 34) {
                EXPECT_NEAR(zeile.y, m.lagen[0].y, 0.05) << m.name << " row " << r;
            }
        }
    }
    EXPECT_GT(gesehen, 20);
    EXPECT_GT(leer, 5);
}

// Several fields at once: two to five of them, the section within the sheets' limits (the
// sweep's own analysis); a chain at its upper limit: the T-beam's right flange chain as long as
// the web's side, the ring's wall 5 cm, the box girder's outer chains as high as the box and its
// cell chains as high as the cell; one side: only the right side's fields.
TEST(SweepGenerator, SeveralFieldsUpperLimitsAndOneSide)
{
    for (int typ = 31; typ <= 35; ++typ)
        for (int k = 0; k < 6; ++k) {
            SweepMitglied m;
            m.familie = k % 3;
            m.typ = typ;
            m.variante = SWEEP_MEHRERE + k;
            m.saat = (uint32_t)(77 * typ + k);
            Sweep_Vervollstaendigen(&m, 1);
            SweepQuerschnitt q;
            ASSERT_TRUE(Sweep_Querschnitt(m, &q));
            const size_t felder = typ == 31 || typ == 34 ? 2 : 5;
            EXPECT_GE(m.felder.size(), 2u) << typ << " " << k;
            EXPECT_LE(m.felder.size(), felder) << typ << " " << k;
            EXPECT_EQ(Sweep_Umriss_Fehler(q), "") << typ << " " << k;
        }
    auto feld = [](const SweepQuerschnitt& q, int id) {
        for (const auto& f : q.felder)
            if (f.first == id) return f.second;
        return -1.0;
    };
    for (int typ : {32, 34, 35})
        for (int k = 0; k < 3; ++k) {
            SweepMitglied m;
            m.familie = 0;
            m.typ = typ;
            m.variante = SWEEP_OBERGRENZE + k;
            Sweep_Vervollstaendigen(&m, 1);
            SweepQuerschnitt q;
            ASSERT_TRUE(Sweep_Querschnitt(m, &q));
            auto g = [&](int id) { return feld(q, id); };
            if (typ == 32) {
                EXPECT_NEAR(g(381) + g(383), g(380) + g(382) + g(384), 0.051) << k;
            } else if (typ == 34) {
                EXPECT_NEAR(q.di, q.d - 5.0, 1e-9);
            } else if (typ == 35) {
                const double h = g(551) + g(552) + g(553);
                if (k % 3 != 1) {
                    EXPECT_NEAR(g(545) + g(546) + g(547) + g(548) + g(550), h, 0.051) << k;
                    EXPECT_NEAR(g(558) + g(560) + g(561) + g(562) + g(563), h, 0.051) << k;
                }
                if (k % 3 != 0) {
                    EXPECT_NEAR(g(554) + g(555) + g(556) + g(557), g(552), 0.051) << k;
                    EXPECT_NEAR(g(559) + g(564) + g(565) + g(566), g(552), 0.051) << k;
                }
            }
        }
    for (int typ : {32, 33, 35}) {
        SweepMitglied m;
        m.familie = 1;
        m.typ = typ;
        m.variante = SWEEP_EINSEITIG;
        m.saat = 4711;
        SweepMitglied basis = m;
        Sweep_Vervollstaendigen(&m, 1);
        SweepQuerschnitt q0, q;
        ASSERT_TRUE(Sweep_Querschnitt(basis, &q0));
        ASSERT_TRUE(Sweep_Querschnitt(m, &q));
        ASSERT_FALSE(m.felder.empty());
        int geaendert = 0;
        for (size_t i = 0; i < q.felder.size(); ++i) geaendert += q.felder[i].second != q0.felder[i].second;
        EXPECT_GT(geaendert, 0) << typ;
        EXPECT_FALSE(q.symmetrisch && !m.asymmetrisch) << typ;
        for (const auto& f : m.felder) {
            const int id = f.first;
            const bool rechts = typ == 35 ? (id >= 380 && id <= 460) || (id >= 558 && id <= 566)
                                          : id == 381 || id == 383 || id == 386 || id == 388 || id == 395 || id == 460;
            EXPECT_TRUE(rechts) << typ << " field " << id;
        }
    }
}

// The sweep's own analysis of an outline: the box girder's cut down its axis is its own, an
// I-section whose right flange chains are as long as the web's side folds onto itself, a web
// whose faces drawn over the box's height cross is no web.
TEST(SweepGenerator, OwnAnalysisOfTheOutline)
{
    SweepMitglied kasten;
    kasten.familie = 0;
    kasten.typ = 35;
    SweepQuerschnitt q;
    ASSERT_TRUE(Sweep_Querschnitt(kasten, &q));
    EXPECT_EQ(Sweep_Umriss_Fehler(q), "");
    SweepMitglied falte = kasten;
    falte.felder = {{552, 160}};
    ASSERT_TRUE(Sweep_Querschnitt(falte, &q));
    EXPECT_NE(Sweep_Umriss_Fehler(q), "");
    // The left web's inner face from (-290, 91) to (-200, 251) beside the outer one from (-293,
    // 91) to (-250, 291): 3 cm apart at its top, but drawn up to the deck's top at z = 0 the inner
    // face reaches y = -341.2 cm, past the outer one's -312.6.
    ASSERT_TRUE(Sweep_Querschnitt(kasten, &q));
    EXPECT_NEAR(q.y[13], -293.0, 1e-9);
    EXPECT_NEAR(q.y[25], -230.0, 1e-9);
    q.y[25] = -290.0;
    EXPECT_NE(Sweep_Umriss_Fehler(q).find("left web's faces cross"), std::string::npos) << Sweep_Umriss_Fehler(q);
    SweepMitglied doppelt;
    doppelt.familie = 1;
    doppelt.typ = 33;
    doppelt.variante = SWEEP_OBERGRENZE + 1;
    Sweep_Vervollstaendigen(&doppelt, 1);
    ASSERT_TRUE(Sweep_Querschnitt(doppelt, &q));
    EXPECT_NE(Sweep_Umriss_Fehler(q).find("folds"), std::string::npos) << Sweep_Umriss_Fehler(q);
}

}  // namespace
