// The checks of the member sweep on listings written by hand: a crack width under full
// compression, a figure over a table or off its page, a failing shear verdict that pairs two rows.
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

}  // namespace
