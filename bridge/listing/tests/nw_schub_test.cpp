// Shear and torsion listing: headings per web, the verdicts at their limits and the closing
// summary. Forces kN, torsion moments kNm (printed "kN"), stirrups cm²/m.
#include "bridge/listing/br_nwlisten.h"

#include <cmath>

#include "bridge/options/br_optionen.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/listing/tests/nw_schreiber.h"
#include "bridge/listing/tests/nw_gruppen.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"

namespace {

struct Schub {
    NwGruppe g{6};
    SchubnachweisZeile rows[1]{};
    SchubnachweisErgebnis e{};
    MaterialNachweisOptionen o{};
    Schub()
    {
        Label(rows[0], " max Vz");
        rows[0].source_row = &g.ab;
        rows[0].gelistet = -1;
        rows[0].z = 135.0;
        rows[0].Vz = 1200.0;  // a row with a force: it designs, its lever arm is listed
        e.count = 1, e.kind = 1, e.rows = rows;
        e.d = 150.0;
        e.min_asw[0] = 4.5, e.min_asw[1] = 5.5;
        e.max_asw_total[0] = 8.0, e.max_asw_total[1] = 6.0;
        e.max_asl_t = 2.5;
        e.tan_theta = 0.5;  // atan 0.5 = 26.57 degrees
        e.alpha_deg = 90.0;
        e.min_vrdmax[0] = e.min_vrdmax[1] = 1200.0;
        e.max_ved[0] = 1200.0, e.max_ved[1] = 800.0;  // equality passes
        e.min_trdmax = 300.0, e.max_t = 250.0;
    }
};

}  // namespace

using NwSchubTest = ListingTest;

TEST_F(NwSchubTest, OneWebFulfilledWithSummary)
{
    Schub f;
    f.o.hebelarmArt = 2, f.o.nomC = 5.0, f.o.hebelarmFaktor = 0.9;
    Schreibe_Querkraft_Torsion(out.f, 3, &f.e, 1, &f.o, 336);
    const std::string t = out.Text();
    EXPECT_TRUE(Has(t, "#END_OF_TEXT\n#SHOWTABLE\n 0 1 1\n Nachweis der Tragsicherheit für Querkraft und Torsion\n"
                       " nom╬\\c╬r = 5.0 \x88 z = 0.90 d = 135.0 cm, Mindestquerkraftbewehrung gemäß Fb 102, II-5.4.3.3 (2)*P\n"
                       " 1 1 -1 -1 6 0 0 0 0 0 0 0 2\n 8.0 41.0 71.5 95.5 106.5 122.0\n"));
    EXPECT_TRUE(Has(t, "╬\\erf╬r╬bA╬\\sl╬r╬b Gl(4.47)   \xB2 a╬\\sb╬r   \xCA    \xCA╬\\T╬r\n"));
    EXPECT_TRUE(Has(t, " ╬r            cm      cm     cm      x 100      kN         kN     cm╬/2╬r/m    KNm     cm╬/2╬r/m╬r    cm╬/2╬r        -     cm╬/2╬r/m\n      °     °"
                       " ╬{╬R0xf00} ╬bExtremierung 6╬r\n"));
    EXPECT_TRUE(Has(t, " ╬bV╬\\red,max╬r╬b = 1200.0 kN \xF3 V╬\\rd,max╬r╬b = 1200.0 kN  \x88  Querkrafttragf. ständige u. vorüberg. Situation erfüllt\n"));
    EXPECT_TRUE(Has(t, " ╬bT╬\\Ed,max╬r╬b = 250.0 kNm \xF3 T╬\\rd,max╬r╬b = 300.0 kNm  \x88  Torsionstragf. ständige u. vorüberg. Situation erfüllt\n"));
    // Interaction 0: no line, and the summary follows.
    EXPECT_FALSE(Has(t, "Gleichung"));
    EXPECT_TRUE(Has(t, " \n ╬bDruckstrebenneigung \xCA = 27°, Schubbügelneigung \xBB = 90°, Mindestschubbewehrung min a╬\\sbQ╬r╬b = 4.50 cm╬/2╬r╬b/m\n"
                       "  ╬b\x88 Bügelbew. ╬u erf a╬\\sb╬r╬b╬u = 8.00 cm╬/2╬r╬b╬u/m (4.00 cm╬/2╬r╬b╬u/m je Stegseite) ╬r╬b, Längsbew. ╬u erf A╬\\slT╬r╬b╬u = 2.50 cm╬/2╬r╬b╬u \n#END_OF_TEXT\n"));
    EXPECT_EQ(f.rows[0].gelistet, 1);
}

// The angles the values take: V_Rd,max that of its row's web, T_Rd,max that of its row's walls,
// the closing line those of the row whose stirrups it states (cot 1.680 -> 30.8°, 1.517 -> 33.4°).
TEST_F(NwSchubTest, EachValueNamesTheStrutAngleItTakes)
{
    Schub f;
    SchubnachweisZeile& r = f.rows[0];
    r.V_red = 1200.0, r.T = 250.0;
    r.V_Rd_max[0] = 1200.0, r.T_Rd_max = 300.0, r.asw_total[0] = 8.0;
    r.theta_steg_deg[0] = std::atan(1.0 / 1.680) * 180.0 / std::acos(-1.0);
    r.theta_deg = std::atan(1.0 / 1.517) * 180.0 / std::acos(-1.0);
    Schreibe_Querkraft_Torsion(out.f, 3, &f.e, 1, &f.o, 336);
    const std::string t = out.Text();
    EXPECT_TRUE(Has(t, "V╬\\rd,max╬r╬b = 1200.0 kN (\xCA = 30.8°)  \x88"));
    EXPECT_TRUE(Has(t, "T╬\\rd,max╬r╬b = 300.0 kNm (\xCA╬\\T╬r╬b = 33.4°)  \x88"));
    EXPECT_TRUE(Has(t, " ╬bDruckstrebenneigung \xCA = 30.8°, \xCA╬\\T╬r╬b = 33.4° (max Vz), Schubbügelneigung"));
    // The row: the web's angle, then the walls' angle.
    EXPECT_TRUE(Has(t, "  30.8  33.4╬r\n"));
}

// Two webs: a failed shear verdict on the left web suppresses the summary of the right web too.
TEST_F(NwSchubTest, TwoWebsAndVerdictsAtTheirLimits)
{
    struct Fall {
        int code;
        double v_links, u, asl;
        int summaries;
        const char* zeile;
    };
    const Fall faelle[] = {
        {336, 1200.0, 1.0, 2.5, 2, " ╬b╬\\max╬r╬b (Gl.4.47) = 1.00 \xF3 1  \x88  Nachweis nach Gleichung 4.47 ständige u. vorüberg. Situation erfüllt\n"},
        {536, 1200.0, 1.01, 2.5, 0, " ╬b╬\\max╬r╬b (NA.6.29.1) = 1.01 > 1  \x88  Nachweis nach Gleichung NA.6.29.1 ständige u. vorüberg. Situation nicht erfüllt\n"},
        // The recommended values check EN 1992-1-1 (6.29).
        {537, 1200.0, 1.01, 2.5, 0, " ╬b╬\\max╬r╬b (Gl.6.29) = 1.01 > 1  \x88  Nachweis nach Gleichung 6.29 ständige u. vorüberg. Situation nicht erfüllt\n"},
        {336, 1200.1, 0.5, 0.0, 0, " ╬bV╬\\red,max╬r╬b = 1200.1 kN > V╬\\rd,max╬r╬b = 1200.0 kN  \x88  Querkrafttragf. ständige u. vorüberg. Situation nicht erfüllt!\n"},
        // 1200.04 kN prints 1200.0: the printed comparison passes.
        {336, 1200.04, 0.5, 0.0, 2, " ╬bV╬\\red,max╬r╬b = 1200.0 kN \xF3 V╬\\rd,max╬r╬b = 1200.0 kN  \x88  Querkrafttragf. ständige u. vorüberg. Situation erfüllt\n"},
        // u = 1.004 prints 1.00 and passes against 1.
        {336, 1200.0, 1.004, 2.5, 2, " ╬b╬\\max╬r╬b (Gl.4.47) = 1.00 \xF3 1  \x88  Nachweis nach Gleichung 4.47 ständige u. vorüberg. Situation erfüllt\n"},
        {536, 1000.0, 0.5, 0.0, 2, "(3.00 cm╬/2╬r╬b╬u/m je Stegseite) \n#END_OF_TEXT\n"},
    };
    for (const Fall& f : faelle) {
        Schub s;
        s.e.max_ved[0] = f.v_links;
        s.e.max_interaction = f.u;
        s.e.max_asl_t = f.asl;
        s.e.interaktion = f.code == 336 ? SCHUB_INTERAKTION_FB : f.code == 536 ? SCHUB_INTERAKTION_NA : SCHUB_INTERAKTION_EN;
        ZavCapture c;
        Schreibe_Querkraft_Torsion(c.f, 3, &s.e, 2, &s.o, f.code);
        const std::string t = c.Text();
        EXPECT_TRUE(Has(t, " Nachweis der Tragsicherheit für Querkraft und Torsion linker Steg\n"));
        EXPECT_TRUE(Has(t, " Nachweis der Tragsicherheit für Querkraft und Torsion rechter Steg\n"));
        EXPECT_EQ(Count(t, "Druckstrebenneigung"), f.summaries) << f.code << " " << f.v_links;
        EXPECT_TRUE(Has(t, f.zeile)) << f.code << " " << f.v_links;
        EXPECT_EQ(Has(t, "Mindestquerkraftbewehrung gemäß EC2, 6.2.1(4)\n"), f.code != 336);
        EXPECT_TRUE(Has(t, f.code == 336 ? "Gl(4.47)   " : f.code == 536 ? "NA.6.29.1  " : "Gl(6.29)   "));
    }
}

TEST_F(NwSchubTest, NoRowsErrorBlockNoWebsNothing)
{
    SchubnachweisErgebnis leer{};
    Schreibe_Querkraft_Torsion(out.f, 1, &leer, 2, nullptr, 336);
    EXPECT_EQ(out.Text(), "#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"
                          " ╬bFehler, der Nachweis konnte nicht geführt werden!╬r\n#END_OF_TEXT\n");
    Schub s;
    s.o.mindestquerkraftPlatte = 1, s.o.plattenBH = 4.0;
    ZavCapture keine, platte;
    Schreibe_Querkraft_Torsion(keine.f, 1, &s.e, 0, &s.o, 336);
    EXPECT_EQ(keine.Text(), "");
    Schreibe_Querkraft_Torsion(platte.f, 1, &s.e, 1, &s.o, 537);
    EXPECT_TRUE(Has(platte.Text(), "Mindestquerkraftbewehrung gemäß EC2, 6.2.1(4) u. 9.3.2(2) als Platte mit b/h = 4.00 (vorgegeben)\n"));
}

// A third web has the heading without side and takes the values of the second web (the
// records hold two webs).
TEST_F(NwSchubTest, ThirdWebUsesTheSecondWebsValues)
{
    Schub s;
    Schreibe_Querkraft_Torsion(out.f, 3, &s.e, 3, &s.o, 336);
    const std::string t = out.Text();
    EXPECT_EQ(Count(t, " Nachweis der Tragsicherheit für Querkraft und Torsion\n"), 1);
    EXPECT_EQ(Count(t, " ╬bV╬\\red,max╬r╬b = 800.0 kN"), 2);
    EXPECT_EQ(Count(t, "min a╬\\sbQ╬r╬b = 5.50 cm"), 2);
}

// The values V_Rd,ct takes, after the shear verdict: the one depth of the tension steel
// d_sl = 140 cm with k = 1 + sqrt(200/1400) = 1.378 (EN 1992-1-1 6.2.2 (1), not the proof's d of
// 150 cm), b_w 40 cm, rho_l = 0.005, sigma_cp = -N / A_c = 2.50 MN/m² and the stress
// V / (b_w d_sl) = 250 / 560 x 10.
TEST_F(NwSchubTest, TheShearResistanceWithoutStirrupsListsWhatItTakes)
{
    Schub f;
    SchubnachweisZeile& r = f.rows[0];
    r.V_red = 300.0, r.d_w[0] = 140.0, r.b_w3[0] = 40.0, r.rho_l[0] = 0.005, r.sigma_cd = -2.5;
    r.V_Rd_ct[0] = 250.0, r.V_Rd_ct_min[0] = 200.0;
    f.e.kappa = 1.0 + std::sqrt(200.0 / 1500.0), f.e.c_rd_c = 0.1, f.e.k1 = 0.12;
    Schreibe_Querkraft_Torsion(out.f, 3, &f.e, 1, &f.o, 536);
    const std::string t = out.Text();
    EXPECT_TRUE(Has(t, " V╬\\Rd,ct╬r (max Vz): d╬\\sl╬r = 140.0 cm, k = 1.378, b╬\\w╬r = 40.0 cm, \xCB╬\\l╬r = 0.00500, \xCC╬\\cp╬r = 2.50 MN/m╬/2╬r\n"
                       "  \x88 V╬\\Rd,ct╬r = [0.1000 k (100 \xCB╬\\l╬r f╬\\ck╬r)╬/1/3╬r + 0.12 \xCC╬\\cp╬r] b╬\\w╬r d╬\\sl╬r = 0.4464 MN/m╬/2╬r x 40.0 x 140.0 / 10 = 250.0 kN\n")) << t;
    // The minimum governs: v_min + 0.12 sigma_cp.
    r.V_Rd_ct_min[0] = 250.0, r.v_min[0] = 0.1464;
    Schreibe_Querkraft_Torsion(out.f, 3, &f.e, 1, &f.o, 536);
    EXPECT_TRUE(Has(out.Text(), "  \x88 V╬\\Rd,ct╬r = (v╬\\min╬r + 0.12 \xCC╬\\cp╬r) b╬\\w╬r d╬\\sl╬r = (0.1464 + 0.12 x 2.50) x 40.0 x 140.0 / 10 = 250.0 kN\n"));
}

// Each row is judged against its own resistance (V_Ed <= V_Rd,max of the row, EN 1992-1-1
// 6.2.3 (3); T_Ed <= T_Rd,max, 6.3.2 (4)): rows of 300 kN against 1000 kN and of 100 kN against
// 200 kN both hold, though the largest force of all rows exceeds the least resistance of all
// rows (300 > 200, which the verdict used to print as "nicht erfüllt"). The line then states
// the row of the largest ratio (100 / 200); a row that fails names itself (250 / 200).
TEST_F(NwSchubTest, EveryRowHoldsAgainstItsOwnResistance)
{
    const struct {
        double v_b, t_b;
        const char *v_zeile, *t_zeile;
    } faelle[] = {
        {100.0, 40.0,
         " ╬bV╬\\red╬r╬b = 100.0 kN \xF3 V╬\\rd,max╬r╬b = 200.0 kN (\xCA = 30.0°)  \x88  Querkrafttragf. ständige u. vorüberg. Situation erfüllt\n",
         " ╬bT╬\\Ed╬r╬b = 40.0 kNm \xF3 T╬\\rd,max╬r╬b = 50.0 kNm (\xCA╬\\T╬r╬b = 35.0°)  \x88  Torsionstragf. ständige u. vorüberg. Situation erfüllt\n"},
        {250.0, 60.0,
         " ╬bV╬\\red╬r╬b = 250.0 kN > V╬\\rd,max╬r╬b = 200.0 kN (\xCA = 30.0°)  \x88  Querkrafttragf. ständige u. vorüberg. Situation nicht erfüllt!\n",
         " ╬bT╬\\Ed╬r╬b = 60.0 kNm > T╬\\rd,max╬r╬b = 50.0 kNm (\xCA╬\\T╬r╬b = 35.0°)  \x88  Torsionstragf. ständige u. vorüberg. Situation nicht erfüllt!\n"},
    };
    for (const auto& f : faelle) {
        NwGruppe g{6};
        SchubnachweisZeile rows[2]{};
        for (int i = 0; i < 2; ++i) {
            Label(rows[i], i == 0 ? " max Vz" : " min Vz");
            rows[i].source_row = &g.ab;
            rows[i].gelistet = -1;
            rows[i].z = 135.0;
            rows[i].theta_steg_deg[0] = 30.0, rows[i].theta_deg = 35.0;
        }
        rows[0].V_red = rows[0].Vz = 300.0, rows[0].V_Rd_max[0] = 1000.0;
        rows[0].T = 100.0, rows[0].T_Rd_max = 400.0;
        rows[1].V_red = rows[1].Vz = f.v_b, rows[1].V_Rd_max[0] = 200.0;
        rows[1].T = f.t_b, rows[1].T_Rd_max = 50.0;
        SchubnachweisErgebnis e{};
        e.count = 2, e.kind = 1, e.rows = rows;
        e.d = 150.0;
        e.max_ved[0] = 300.0, e.min_vrdmax[0] = 200.0;
        e.max_t = 100.0, e.min_trdmax = 50.0;
        MaterialNachweisOptionen o{};
        ZavCapture c;
        Schreibe_Querkraft_Torsion(c.f, 3, &e, 1, &o, 536);
        const std::string t = c.Text();
        EXPECT_TRUE(Has(t, f.v_zeile)) << t;
        EXPECT_TRUE(Has(t, f.t_zeile)) << t;
    }
}

// The options in force, one line each after the table: a fixed strut angle with the range of
// the family's rule it is held in (DIN FB 102 II-4.3.2.4.4 (3), (4.120); EN 1992-1-1 (6.7N);
// DIN EN 1992-1-1/NA (6.7aDE) with the bridges' 1.75), the rows that held it and at what; the
// torsion's limit to 39.8°, which acts only above 39.6°.
TEST_F(NwSchubTest, OptionsInForceAreNamedInTheBlock)
{
    NadEC2Parameter* nad = Get_NAD_EC2();
    const NadEC2Parameter alt = *nad;
    const std::string fest = " Option: Druckstrebenneigung fest vorgegeben mit \xCA = 30.0°, gehalten auf cot \xCA von ";
    const std::string bruch = "(1.2 - 1.4 \xCC╬\\cd╬r/f╬\\cd╬r)/(1 - V╬\\Rd,c";
    {
        Schub f;
        Schreibe_Querkraft_Torsion(out.f, 3, &f.e, 1, &f.o, 336);
        EXPECT_FALSE(Has(out.Text(), "Option:"));
    }
    {
        Schub f;
        SchubnachweisZeile& r = f.rows[0];
        r.T = 250.0, r.theta_steg_deg[0] = 30.7, r.theta_deg = 35.3, r.gehalten = 1 | 4;
        f.e.theta_fest = 1, f.e.theta_option = 30.0, f.e.theta_grenze = 1;
        Schreibe_Querkraft_Torsion(out.f, 3, &f.e, 1, &f.o, 336);
        const std::string t = out.Text();
        EXPECT_TRUE(Has(t, " 0 0 -1 -1\n" + fest + "0.58 bis " + bruch +
                               "╬r/V╬\\Ed╬r), höchstens 1.75 (DIN FB 102, II-4.3.2.4.4 (3), Gl. (4.120))\n"
                               "  \x88 \xCA gehalten: max Vz (30.7°)\n"
                               "  \x88 \xCA╬\\T╬r gehalten: max Vz (35.3°)\n"
                               " Option: Torsion: Druckstrebenneigung auf 39.8° begrenzt (cot \xCA╬\\T╬r = 1.2), wirksam bei "
                               "\xCA über 39.6°, hier \xCA = 30.0°: ohne Wirkung\n")) << t;
    }
    {
        // Under the recommended values of the annex; nothing held; the limit acting at 45°.
        Init_NAD_EC2_Standard(nad);
        Schub f;
        f.e.theta_fest = 1, f.e.theta_option = 30.0;
        Schreibe_Querkraft_Torsion(out.f, 3, &f.e, 1, &f.o, 536);
        f.e.theta_fest = 0, f.e.theta_grenze = 1, f.e.theta_option = 45.0;
        Schreibe_Querkraft_Torsion(out.f, 3, &f.e, 1, &f.o, 536);
        const std::string t = out.Text();
        EXPECT_TRUE(Has(t, fest + "1.00 bis 2.50 (EN 1992-1-1, 6.2.3 (2), Gl. (6.7N))\n"
                                  "  \x88 \xCA = 30.0° in allen Zeilen innerhalb der Grenzen\n")) << t;
        EXPECT_TRUE(Has(t, "wirksam bei \xCA über 39.6°, hier \xCA = 45.0°\n")) << t;
        // Under the German annex.
        Set_NAD_EC2_Bruecke_Deutschland(nad);
        Set_NAD_EC2_Basis(nad, 1);
        f.e.theta_fest = 1, f.e.theta_grenze = 0, f.e.theta_option = 30.0;
        Schreibe_Querkraft_Torsion(out.f, 3, &f.e, 1, &f.o, 536);
        EXPECT_TRUE(Has(out.Text(), fest + "1.00 bis (1.2 - 1.4 \xCC╬\\cd╬r/f╬\\cd╬r)/(1 - V╬\\Rd,cc╬r/V╬\\Ed╬r), "
                                           "höchstens 1.75 (DIN EN 1992-1-1/NA, Gl. (6.7aDE))\n"));
    }
    *nad = alt;
}
