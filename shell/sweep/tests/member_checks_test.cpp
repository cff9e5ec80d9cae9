// The checks of the member sweep on listings written by hand: a crack width under full
// compression, a figure over a table or off its page, a failing shear verdict that pairs two rows,
// the corner stresses of a prestress load case on an effective section.
#include <gtest/gtest.h>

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
// I_z = 466811.71 dm4 (ys 0.0). At the outline's cantilever tip (-500, 0) sigma_1 = -2.479 + 1.605
// - 0.273 = -1.147 MN/m2; the effective flange ends up to bi - beff = 282 - 146.4 = 135.6 cm further
// in (-364.4: -1.073), and the module's stress point there at -439.4 gives -1.114. Values within
// that reach hold; -0.95 and -1.25 do not.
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

}  // namespace
