// Shear force and torsion on a rectangle 40 cm wide and 100 cm high without a strain state (no
// nonlinear section): forces kN, kNm, lengths cm, stirrups cm²/m, stresses MN/m².
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/proofs/brnach01.h"
#include "bridge/proofs/brnach_schub.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"
#include "bridge/proofs/tests/element_lauf.h"
#include "bridge/proofs/tests/riss_fixture.h"
#include "dozuriro/thin_walled/dwqb.h"

namespace {

const double kPi = 3.14159265358979323846;

struct Schub {
    InpDatensatz inp;
    SchubnachweisErgebnis erg;
    MaterialTeil2 optionen;
    double y[4] = {0, 40, 40, 0}, z[4] = {0, 0, 100, 100};
    explicit Schub(double theta = 40.0)
    {
        std::memset(&inp, 0, sizeof inp);
        std::memset(&erg, 0, sizeof erg);
        std::memset(&optionen, 0, sizeof optionen);
        NachweisQuerschnitt& nq = inp.querschnitt;
        nq.umriss[0] = {y, z, 4};   // variant 1 empty: no nonlinear section, no strain state
        NachweisWertesatz& w = nq.werte[0];
        w.typ = QUERSCHNITT_RECHTECK;
        w.hoehe = 100.0;
        NW_A(w, 1) = 0.4;           // m²
        NW_Ys(w, 1) = 20.0;
        NW_Zs(w, 1) = 50.0;
        w.ak = 3000.0;
        w.uk = 220.0;
        nq.stege.anzahl = 1;
        const double ey[4] = {0, 40, 40, 0}, ez[4] = {0, 0, 100, 100};
        for (int i = 0; i < 4; ++i) {
            nq.stege.steg[0][STEG_Y + i] = ey[i];
            nq.stege.steg[0][STEG_Z + i] = ez[i];
            nq.stege.steg[0][STEG_RAND + i] = 5.0;
        }
        nq.stege.steg[0][STEG_HOEHE] = 100.0;
        nq.mindestBuegel[0] = 3.5;
        nq.material.beton.f_ck = 35000.0;
        nq.material.stahl.f_yk = 500000.0;
        Setze(28, kPi / 2.0);       // vertical stirrups
        Setze(104, theta);
        Setze(112, 0.9);            // z = 0.9 d
        Setze(124, 3.0);            // nom c
    }
    ~Schub() { JUVFree(__FILE__, __LINE__, "test", erg.rows); }
    void Setze(int byte, double v) { std::memcpy(optionen.bytes + byte, &v, sizeof v); }
    int Zeile(double T, double Vz, int grenze = 0, int code = 336, double N = 0.0)
    {
        // gamma_c 1.5, gamma_ct 1.8, gamma_s 1.15 given.
        return Calc_Nachweis_Querkraft_Torsion(&inp, nullptr, &erg, &optionen, N, T, 0.0, 0.0, 0.0, Vz, 0.0,
                                               1.5, 1.8, 1.15, 0, grenze, 3, 1, 1, 9, code);
    }
    // The same with the strut angle of the options fixed (and the torsion's limit to 39.8°).
    int Fest(double T, double Vz, int code, int grenze = 0)
    {
        return Calc_Nachweis_Querkraft_Torsion(&inp, nullptr, &erg, &optionen, 0.0, T, 0.0, 0.0, 0.0, Vz, 0.0,
                                               1.5, 1.8, 1.15, 1, grenze, 3, 1, 1, 9, code);
    }
    // Layer 2 (the bottom layer of a rectangle) of 10 cm2 at 5 cm from the bottom edge: d = d_w
    // = 95 cm, rho_l = 10 / (40 x 95) = 0.0026316, z = 0.9 d = 85.5 cm (d - 2 nom c = 89).
    NachweisBewehrungslage lagen[3];
    void Untere_Lage()
    {
        std::memset(lagen, 0, sizeof lagen);
        for (int v = 0; v < NW_VARIANTEN; ++v) {
            lagen[2].flaeche[v] = 10.0;
            lagen[2].y1[v] = 5.0, lagen[2].y2[v] = 35.0;
            lagen[2].z1[v] = lagen[2].z2[v] = 95.0;
        }
        lagen[2].randabstand = 5.0;
        inp.querschnitt.lagen = lagen;
        inp.querschnitt.anzLagen[0] = 3;
    }
};

// The annex block for one test, restored afterwards.
struct Annex {
    NadEC2Parameter* b = Get_NAD_EC2();
    NadEC2Parameter alt = *b;
    ~Annex() { *b = alt; }
};
// The German annex's bridge values for one test: nu_1 alpha_cw = 0.75 of the web struts.
struct Deutsch : Annex {
    Deutsch()
    {
        Set_NAD_EC2_Bruecke_Deutschland(b);
        b->Basis = 1;
    }
};

TEST(Schub, SizeFactors)
{
    struct {
        double d, kappa, kappa1;
    } faelle[] = {
        {15.0, 2.0, 0.0525},                 // 1 + sqrt(20/15) = 2.15 -> 2
        {20.0, 2.0, 0.0525},
        {80.0, 1.5, 0.0375},                 // 1 + sqrt(0.25)
        {70.0, 1.0 + std::sqrt(20.0 / 70.0), 0.0375 + 100.0 * 7.5e-5},
        {0.0, 0.0, 0.0525},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(f.kappa, Calc_Kappa_Schub(f.d), 1e-12) << f.d;
        EXPECT_NEAR(f.kappa1, Calc_Kappa1_Schub(f.d), 1e-12) << f.d;
    }
}

TEST(Schub, NoShearAndNoTorsionGiveTheMinimumStirrups)
{
    Schub s;
    EXPECT_EQ(0, s.Zeile(0.0, 0.0));
    ASSERT_EQ(1, s.erg.count);
    EXPECT_EQ(3.5, s.erg.rows[0].asw_v[0]);
    EXPECT_EQ(3.5, s.erg.rows[0].asw_total[0]);
    EXPECT_EQ(0.0, s.erg.max_asw_total[0]);    // the summary is not refreshed
    EXPECT_EQ(1, s.erg.kind);
}

TEST(Schub, VerticalStirrupsForAShearForce)
{
    // d = h = 100 (no layers), z = 0.9 d = 90 (d - 2 nom c = 94 is larger). f_cd = 0.85 x 35 / 1.5,
    // f_yd = 500 / 1.15. V_Rd,c = 2.304 x 35^(1/3) x 0.9 x 40 = 271 < 500: cot from the concrete
    // term is 1.75, limited by cot 40° = 1.1918.
    Schub s;
    EXPECT_EQ(0, s.Zeile(0.0, 500.0));
    const SchubnachweisZeile& r = s.erg.rows[0];
    const double f_cd = 0.85 * 35.0 / 1.5, f_yd = 500.0 / 1.15;
    const double cot = 1.0 / std::tan(40.0 * kPi / 180.0), tan = 1.0 / cot;
    EXPECT_NEAR(100.0, s.erg.d, 1e-12);
    EXPECT_NEAR(1.0 + std::sqrt(0.2), s.erg.kappa, 1e-12);
    EXPECT_NEAR(90.0, r.z, 1e-12);
    EXPECT_NEAR(500.0, r.V_red, 1e-9);
    EXPECT_EQ(40.0, r.b_w1[0]);
    EXPECT_EQ(40.0, r.b_w3[0]);
    EXPECT_EQ(1 | 4, r.flags[0]);               // no resistance without shear reinforcement
    EXPECT_NEAR(tan, s.erg.tan_theta, 1e-12);
    // V_Rd,max = 0.75 f_cd b z / (cot + tan) = 0.75 x f_cd x 0.40 m x 0.90 m / (cot + tan) MN.
    const double vrdmax = 0.75 * f_cd * 0.40 * 0.90 / (cot + tan) * 1000.0;
    EXPECT_NEAR(vrdmax, r.V_Rd_max[0], 1e-6);
    // a_sw = V / (z f_yd cot) = 0.5 MN / (0.9 m x f_yd x cot) m²/m.
    const double asw = 0.5 / (0.9 * f_yd * cot) * 1e4;
    EXPECT_NEAR(asw, r.asw_v[0], 1e-9);
    EXPECT_NEAR(asw, r.asw_total[0], 1e-9);
    EXPECT_NEAR(500.0 / vrdmax, r.eta[0], 1e-9);
    EXPECT_NEAR((500.0 / vrdmax) * (500.0 / vrdmax), r.interaction, 1e-9);
    EXPECT_NEAR(500.0 / vrdmax, s.erg.max_eta, 1e-9);
    EXPECT_NEAR(vrdmax, s.erg.min_vrdmax[0], 1e-6);
}

TEST(Schub, TorsionWithTheAngleLimit)
{
    // theta option 45° with the limit: cot 1.2, 39.8°. t_eff = 2 x 5 = 10 cm, A_k = 3000 cm².
    Schub s(45.0);
    EXPECT_EQ(0, s.Zeile(100.0, 0.0, 1));
    const SchubnachweisZeile& r = s.erg.rows[0];
    const double f_cd = 0.85 * 35.0 / 1.5, f_yd = 500.0 / 1.15;
    EXPECT_NEAR(39.8055710922652, r.theta_deg, 1e-9);
    EXPECT_NEAR(1.0 / 1.2, s.erg.tan_theta, 1e-12);
    EXPECT_EQ(2, r.flags[0]);                    // torsion only
    // T_Rd,max = 2 A_k t_eff f_cd alpha_c,red / (cot + tan) = 2 x 0.3 x 0.1 x f_cd x 0.525 / 2.0333 MNm.
    const double trd = 2.0 * 0.3 * 0.1 * f_cd * 0.525 / (1.2 + 1.0 / 1.2) * 1000.0;
    EXPECT_NEAR(trd, r.T_Rd_max, 1e-6);
    // a_sw,T = T / (2 A_k f_yd cot) = 0.1 / (2 x 0.3 x f_yd x 1.2) m²/m.
    const double aswt = 0.1 / (2.0 * 0.3 * f_yd * 1.2) * 1e4;
    EXPECT_NEAR(aswt, r.asw_t, 1e-9);
    // a_sl = T u_k / (2 A_k f_yd tan) = 0.1 x 2.2 / (2 x 0.3 x f_yd x 0.8333) m².
    EXPECT_NEAR(0.1 * 2.2 / (2.0 * 0.3 * f_yd / 1.2) * 1e4, r.asl_t, 1e-9);
    EXPECT_EQ(3.5, r.asw_v[0]);                  // the minimum stirrups
    EXPECT_NEAR(3.5 + 2.0 * aswt, r.asw_total[0], 1e-9);
    EXPECT_NEAR(100.0 / trd, r.eta[0], 1e-9);
    EXPECT_NEAR(10.0, s.erg.t_eff, 1e-12);
    EXPECT_NEAR(30.0, s.erg.wall[0], 1e-12);     // 40 - 5 - 5
    EXPECT_NEAR(90.0, s.erg.wall[1], 1e-12);     // 100 - 5 - 5
    EXPECT_NEAR(100.0 * 50.0 * 90.0 / 3000.0, r.V_T[1], 1e-9);   // T z / (2 A_k)
}

// A fixed strut angle stays within the range of each family's rule; where it is held, the row
// marks it (1 the web, 4 the torsion walls). The rectangle without layers: d = 100 cm, z = 90 cm,
// N = 0 (sigma_cd = 0). V_Ed = 200 kN lies below V_Rd,c (the concrete term, 271 kN): the bound of
// the concrete term is its cap 1.75. The walls under T = 50 kNm carry T z_j / (2 A_k) = 50 x 50 x
// 90 / 3000 = 75 kN, above their V_Rd,c = 2.4 t_eff z f_ck^(1/3) = 2.4 x 10 x 0.9 x 35^(1/3) = 70.7
// kN: 1.2 / (1 - 70.7 / 75) = 20.8, capped at 1.75 as well (the Eurocode's wall model likewise).
//  - DIN FB 102 II-4.3.2.4.4 (3), (4.120): 0.58 <= cot theta <= (1.2 - 1.4 sigma_cd/f_cd) / (1 -
//    V_Rd,c/V_Ed) <= 1.75.
//  - EN 1992-1-1 6.2.3 (2), (6.7N), EN 1992-2 6.2.3 (2): 1.0 <= cot theta <= 2.5 recommended.
//  - DIN EN 1992-1-1/NA (6.7aDE) with DIN EN 1992-2/NA 6.2.3 (2): 1.0 <= cot theta <= (1.2 + 1.4
//    sigma_cd/f_cd) / (1 - V_Rd,cc/V_Ed) <= 1.75 (compression positive there).
TEST(Schub, FixedStrutAngleIsHeldInTheRangeOfEachFamily)
{
    Annex annex;
    const double grad = 180.0 / kPi;
    auto cot_von = [](double theta) { return 1.0 / std::tan(theta * kPi / 180.0); };
    struct Fall {
        int code, basis;     // basis: the annex's (0 recommended, 1 German); -1 DIN FB 102
        double theta;        // the fixed angle, degrees
        double cot;          // the cot theta it takes
        bool gehalten;
    };
    const Fall faelle[] = {
        {336, -1, 20.0, 1.75, true},           // cot 20° = 2.747 above (4.120)'s 1.75
        {336, -1, 60.0, 0.58, true},           // cot 60° = 0.577 below 0.58
        {336, -1, 35.0, cot_von(35.0), false}, // 1.428 inside
        {536, 0, 20.0, 2.5, true},             // 2.747 above (6.7N)'s 2.5
        {536, 0, 60.0, 1.0, true},             // 0.577 below 1.0
        {536, 0, 25.0, cot_von(25.0), false},  // 2.145 inside (6.7N), above the German 1.75
        {536, 1, 25.0, 1.75, true},            // (6.7aDE) and the bridges' 1.75
        {536, 1, 50.0, 1.0, true},             // 0.839 below 1.0
        {537, 1, 40.0, cot_von(40.0), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.code) + " basis " + std::to_string(f.basis) + " theta " + std::to_string(f.theta));
        if (f.basis >= 0) {
            Init_NAD_EC2_Standard(annex.b);
            if (f.basis == 1) Set_NAD_EC2_Bruecke_Deutschland(annex.b);
            Set_NAD_EC2_Basis(annex.b, f.basis);
        }
        for (bool torsion : {false, true}) {
            Schub s(f.theta);
            s.inp.querschnitt.mindestBuegel[0] = 0.0;  // the stirrups of the angle alone
            EXPECT_EQ(0, torsion ? s.Fest(50.0, 0.0, f.code) : s.Fest(0.0, 200.0, f.code));
            const SchubnachweisZeile& r = s.erg.rows[0];
            EXPECT_EQ(1, s.erg.theta_fest);
            EXPECT_NEAR(std::atan(1.0 / f.cot) * grad, r.theta_steg_deg[0], 1e-9);
            if (torsion) {
                EXPECT_NEAR(std::atan(1.0 / f.cot) * grad, r.theta_deg, 1e-9);
                // a_sw,T = T / (2 A_k f_yd cot theta) = 0.05 MNm / (2 A_k f_yd cot) m²/m, A_k of the
                // family's wall model.
                EXPECT_NEAR(0.05 / (2.0 * s.erg.A_k * 1e-4 * 500.0 / 1.15 * f.cot) * 1e4, r.asw_t, 1e-9);
                EXPECT_EQ(f.gehalten ? 1 | 4 : 0, r.gehalten);
            } else {
                // a_sw = V / (z f_yd cot theta) = 0.2 MN / (0.9 m x f_yd x cot) m²/m.
                EXPECT_NEAR(0.2 / (0.9 * 500.0 / 1.15 * f.cot) * 1e4, r.asw_v[0], 1e-9);
                EXPECT_EQ(f.gehalten ? 1 : 0, r.gehalten);
            }
        }
    }
    // Above V_Rd,c the concrete term bounds the angle: V_Ed = 1000 kN, cot theta = 1.2 / (1 -
    // V_Rd,c / V_Ed) with the row's V_Rd,c, below 1.75 (DIN FB 102 (4.120)).
    Schub s(20.0);
    EXPECT_EQ(0, s.Fest(0.0, 1000.0, 336));
    const SchubnachweisZeile& r = s.erg.rows[0];
    const double cot = 1.2 / (1.0 - r.V_Rd_c[0] / 1000.0);
    EXPECT_LT(cot, 1.75);
    EXPECT_NEAR(std::atan(1.0 / cot) * grad, r.theta_steg_deg[0], 1e-9);
    EXPECT_EQ(1, r.gehalten);
    // With the torsion's limit the walls take cot 1.2 (39.8°), which holds nothing.
    Schub t(45.0);
    EXPECT_EQ(0, t.Fest(50.0, 0.0, 336, 1));
    EXPECT_NEAR(39.8055710922652, t.erg.rows[0].theta_deg, 1e-9);
    EXPECT_EQ(0, t.erg.rows[0].gehalten & 4);
    EXPECT_EQ(1, t.erg.theta_grenze);
}

TEST(Schub, NarrowWebEndsTheProofWithItsRowAppended)
{
    Schub s;
    s.y[1] = s.y[2] = 4.0;   // the outline 4 cm wide
    EXPECT_EQ(1, s.Zeile(0.0, 100.0));
    EXPECT_EQ(1, s.erg.count);
    EXPECT_NEAR(100.0, s.erg.rows[0].V_red, 1e-9);
    EXPECT_EQ(4.0, s.erg.rows[0].b_w1[0]);
}

TEST(Schub, DuctsReduceTheNetWebWidth)
{
    // Two grouted ducts of 8 cm side by side at one level: 40 - 2 x 0.5 x 8 = 32 cm; a third
    // ungrouted one 30 cm lower: 40 - 1.3 x 8 = 29.6 cm.
    Schub s;
    Spannstahllage lagen[3];
    Spannstahltyp typen[3];
    std::memset(lagen, 0, sizeof lagen);
    std::memset(typen, 0, sizeof typen);
    const double zl[3] = {80.0, 80.0, 50.0};
    const int bond[3] = {2, 2, 3};
    for (int k = 0; k < 3; ++k) {
        lagen[k].d1 = 20.0, lagen[k].d2 = zl[k], lagen[k].d7 = 1.0;
        typen[k].flaeche = 10.0, typen[k].flags[5] = bond[k], typen[k].hullrohrWerte[3] = 8.0;
    }
    s.inp.spannstahl.anzahl = 3;
    s.inp.spannstahl.lagen = lagen;
    s.inp.spannstahl.typen = typen;
    double b1 = 0, b2 = 0, b3 = 0;
    EXPECT_EQ(0, Calc_Stegbreiten(&s.inp, 0, 1, 30.0, 0.0, 0.0, &b1, &b2, &b3));
    EXPECT_NEAR(29.6, b1, 1e-12);
    EXPECT_EQ(40.0, b2);
    typen[2].flags[5] = 1;   // bonded at once: no duct
    EXPECT_EQ(0, Calc_Stegbreiten(&s.inp, 0, 1, 30.0, 0.0, 0.0, &b1, &b2, &b3));
    EXPECT_NEAR(32.0, b1, 1e-12);
}

TEST(Schub, ResistanceWithoutShearReinforcementAndItsLowerBound)
{
    // Web 40 cm, d_w = d = 95 cm, rho_l = 0.0026316, f_ck 35, gamma_c 1.5, N = 0:
    // kappa = 1 + sqrt(20 / 95) = 1.45883; V_Rd,ct = C / gamma_c kappa (100 rho_l f_ck)^(1/3) b d
    // and V_Rd,ct,min = v_min b d, with b d = 40 x 95 cm2 = 0.38 m2 (0.1 b d in kN per MN/m2).
    // v_min: DIN FB 102 and the German basis kappa_1 / gamma_c sqrt(kappa^3 f_ck) with kappa_1
    // 0.0375 (d_w >= 80 cm), 0.2606 MN/m2; the recommended basis 0.0525 / gamma_c sqrt(kappa^3
    // f_ck) = 0.035 k^1.5 f_ck^0.5 of EN 1992-1-1 6.2.2, 0.3648 MN/m2, or the value itself.
    const double kappa = 1.0 + std::sqrt(20.0 / 95.0), bd = 0.1 * 40.0 * 95.0;
    const double wurzel = std::sqrt(kappa * kappa * kappa * 35.0);
    const double kubik = std::pow(100.0 * 10.0 / (40.0 * 95.0) * 35.0, 0.3333333);
    EXPECT_NEAR(0.2606, 0.0375 / 1.5 * wurzel, 1e-4);
    EXPECT_NEAR(0.3648, 0.0525 / 1.5 * wurzel, 1e-4);
    const struct {
        int code, basis, form;
        double c, v_min;
    } faelle[] = {
        {336, 0, 2, 0.15, 0.0375 / 1.5 * wurzel},  // no annex
        {536, 0, 2, 0.18, 0.0525 / 1.5 * wurzel},
        {536, 1, 2, 0.15, 0.0375 / 1.5 * wurzel},
        {536, 0, 1, 0.18, 0.40},
    };
    for (const auto& f : faelle) {
        Annex a;
        a.b->Basis = f.basis;
        a.b->C_Rd_c_Bruecke = f.c;
        a.b->K1_Querkraft_Bruecke = f.basis ? 0.12 : 0.15;
        a.b->Ny_min_Bruecke = f.form == 1 ? 0.40 : 0.0525;
        a.b->Form_Ny_min_Bruecke = f.form;
        a.b->Form_Ny_min = 2;
        Schub s;
        s.Untere_Lage();
        ASSERT_EQ(0, s.Zeile(0.0, 100.0, 0, f.code)) << f.code << " " << f.basis;
        const SchubnachweisZeile& r = s.erg.rows[0];
        EXPECT_NEAR(95.0, s.erg.d, 1e-12);
        EXPECT_NEAR(kappa, s.erg.kappa, 1e-12);
        EXPECT_NEAR(10.0 / (40.0 * 95.0), r.rho_l[0], 1e-12);
        const double ct = f.c / 1.5 * kappa * kubik * bd, ct_min = f.v_min * bd;
        EXPECT_NEAR(ct_min, r.V_Rd_ct_min[0], 1e-9) << f.code << " " << f.basis << " " << f.form;
        EXPECT_NEAR(std::fmax(ct, ct_min), r.V_Rd_ct[0], 1e-9) << f.code << " " << f.basis;
    }
}

// A compression of N / A_c = -4000 kN / 0.4 m² = 10 MN/m²: Eurocode 2 takes at most
// 0.2 f_cd = 0.2 x 0.85 x 35 / 1.5 = 3.967 MN/m² of it in V_Rd,ct (EN 1992-1-1 6.2.2 (1)),
// DIN FB 102 the whole stress: V_Rd,ct = (C / gamma_c kappa (100 rho_l f_ck)^(1/3) + 0.12 sigma) b d.
TEST(Schub, CompressionInTheResistanceWithoutShearReinforcement)
{
    const double kappa = 1.0 + std::sqrt(20.0 / 95.0), bd = 0.1 * 40.0 * 95.0;
    const double kubik = std::pow(100.0 * 10.0 / (40.0 * 95.0) * 35.0, 0.3333333);
    const struct {
        int code;
        double sigma;
    } faelle[] = {{536, 0.2 * 0.85 * 35.0 / 1.5}, {336, 10.0}};
    for (const auto& f : faelle) {
        Annex a;
        a.b->Basis = 1;
        a.b->C_Rd_c_Bruecke = 0.15;
        a.b->K1_Querkraft_Bruecke = 0.12;
        Schub s;
        s.Untere_Lage();
        ASSERT_EQ(0, s.Zeile(0.0, 100.0, 0, f.code, -4000.0)) << f.code;
        const SchubnachweisZeile& r = s.erg.rows[0];
        EXPECT_NEAR(-f.sigma, r.sigma_cd, 1e-9) << f.code;
        EXPECT_NEAR((0.1 * kappa * kubik + 0.12 * f.sigma) * bd, r.V_Rd_ct[0], 1e-6) << f.code;
    }
}

TEST(Schub, StrutInclinationFromTheConcreteTermAndItsLimits)
{
    // z = 85.5 cm, b_w1 = 40 cm, sigma_cd = 0: V_Rd,c = 2.304 f_ck^(1/3) 0.855 m x 40 cm = 257.75 kN.
    // cot theta = 1.2 / (1 - V_Rd,c / V) below 1.75, never above cot theta of the option, never
    // below 0.58.
    const double vrdc = 2.304 * std::pow(35.0, 0.3333333) * 0.855 * 40.0;
    EXPECT_NEAR(257.75, vrdc, 0.005);
    const struct {
        double theta, V, cot;
    } faelle[] = {
        {20.0, 500.0, 1.75},                           // 1.2 / (1 - 0.5156) = 2.48 capped
        {20.0, 1000.0, 1.2 / (1.0 - vrdc / 1000.0)},   // 1.6166
        {20.0, 200.0, 1.75},                           // V below V_Rd,c
        {40.0, 1000.0, 1.0 / std::tan(40.0 * kPi / 180.0)},
        {70.0, 500.0, 0.58},
    };
    for (const auto& f : faelle) {
        Schub s(f.theta);
        s.Untere_Lage();
        ASSERT_EQ(0, s.Zeile(0.0, f.V)) << f.theta << " " << f.V;
        EXPECT_NEAR(vrdc, s.erg.rows[0].V_Rd_c[0], 1e-9);
        EXPECT_NEAR(1.0 / f.cot, s.erg.tan_theta, 1e-9) << f.theta << " " << f.V;
        // The row keeps the web's angle, the one its stirrups take.
        EXPECT_NEAR(std::atan(1.0 / f.cot) * 180.0 / kPi, s.erg.rows[0].theta_steg_deg[0], 1e-7);
    }
}

TEST(Schub, ForcesOrResultsThatAreNoNumbersFailTheRow)
{
    // A NaN or infinite force: the row stays appended, utilisation -1, result 4, and the record
    // is not determinable even after a later finite row.
    const double nan = std::nan(""), inf = HUGE_VAL;
    for (double bad : {nan, inf, -inf}) {
        Schub s;
        EXPECT_EQ(SCHUB_NICHT_ENDLICH, s.Zeile(0.0, bad)) << bad;
        ASSERT_EQ(1, s.erg.count);
        EXPECT_EQ(-1.0, s.erg.rows[0].eta[0]);
        EXPECT_EQ(-1.0, s.erg.max_eta);
        EXPECT_EQ(SCHUB_NICHT_ENDLICH, s.Zeile(bad, 0.0));
        EXPECT_EQ(SCHUB_NICHT_ENDLICH, s.Zeile(0.0, 100.0, 0, 336, bad));
        EXPECT_EQ(0, s.Zeile(0.0, 500.0));
        EXPECT_EQ(4, s.erg.count);
        EXPECT_GT(s.erg.rows[3].eta[0], 0.0);
        EXPECT_EQ(-1.0, s.erg.max_eta);
    }
    // Finite forces with a result that is no number (a damaged strength).
    Schub s;
    s.inp.querschnitt.material.beton.f_ck = nan;
    EXPECT_EQ(SCHUB_NICHT_ENDLICH, s.Zeile(0.0, 500.0));
    EXPECT_EQ(-1.0, s.erg.rows[0].eta[0]);
}

// The default box girder with one layer per outline edge; edge i of the outer outline mirrors
// 19 - i, edge i of the inner outline 55 - i, and each mirrored pair has its own area: outer
// 1 + min(i, 19 - i), inner 11 + min(i - 20, 35 - i). Under a uniform tensile strain every
// layer of a web's tension zone counts whole: from the top, web 1 takes 18, 24, 25, 13
// (2 + 15 + 16 + 7 = 40 cm²), from the bottom 25, 12, 11 (16 + 8 + 9 = 33 cm²); web 2 the
// mirrored layers with the same sums.
// The effective depth of shear d = h - the edge distance of the tension side's layer (h = 311
// cm): a box girder whose layers carry no bars keeps its first group's layer (the soffit's
// layer 10, the top slab's middle layer 18), as the rectangle keeps its layer; with bars each
// group its own. Not 0, which left the box's shear proof unmade.
TEST(Schub, EffectiveDepthOfABoxWithoutBarsIsItsMainLayers)
{
    const struct {
        bool mitStahl;
        int seite, gruppe;
        double d;  // cm
    } faelle[] = {{true, 1, 0, 311.0 - 7.0},  {true, 1, 1, 311.0 - 6.0},  {true, 0, 0, 311.0 - 8.0},
                  {true, 0, 1, 311.0 - 9.0},  {false, 1, 0, 311.0 - 7.0}, {false, 1, 1, 0.0},
                  {false, 0, 0, 311.0 - 8.0}, {false, 0, 1, 0.0}};
    for (const auto& f : faelle) {
        SpiegelKasten kasten;
        for (NachweisBewehrungslage& l : kasten.lagen) {
            l.randabstand = 5.0;
            if (!f.mitStahl)
                for (double& a : l.flaeche) a = 0.0;
        }
        kasten.lagen[10].randabstand = 7.0, kasten.lagen[9].randabstand = 6.0;
        kasten.lagen[18].randabstand = 8.0, kasten.lagen[1].randabstand = 9.0;
        EXPECT_DOUBLE_EQ(f.d, cal_d_Schub(&kasten.inp, f.seite, f.gruppe))
            << f.mitStahl << " " << f.seite << " " << f.gruppe;
    }
    Schub r;  // the rectangle 40/100 without bars: h less its soffit layer's edge distance 5 cm
    r.Untere_Lage();
    for (double& a : r.lagen[2].flaeche) a = 0.0;
    EXPECT_DOUBLE_EQ(95.0, cal_d_Schub(&r.inp, 1, 0));
}

TEST(Schub, BoxGirderWebsTakeMirroredTensionZoneLayers)
{
    SpiegelKasten kasten;
    InpDatensatz& inp = kasten.inp;
    const PluvenDehnungszustand zug = {0.0, 1.0, 0.0};
    for (int von_unten : {0, 1})
        for (int steg : {0, 1}) {
            ZugzoneBewehrung zb = {};
            EXPECT_EQ(1, Sum_Zugbewehrung_Dehnungszustand(&zug, &inp, von_unten, steg, &zb));
            EXPECT_NEAR(von_unten ? 33.0 : 40.0, zb.A_s, 1e-12) << von_unten << " " << steg;
        }
}

}  // namespace

namespace {

// Ring D 180 / d 130 cm (walls t = 25 cm), reinforcement ring 1 of 40 cm² at a cover of 5 cm
// (r = 85 cm), one tendon ring of 2 grouted tendons (duct diameter 8 cm) 12 cm below the outer
// edge. C35, gamma_c 1.5, gamma_ct 1.8; without a strain state the ring has no tension zone.
struct Ring : Schub {
    NachweisBewehrungslage ring[1];
    Spannstahllage lage;
    Spannstahltyp typ;
    Ring()
    {
        NachweisQuerschnitt& nq = inp.querschnitt;
        NachweisWertesatz& w = nq.werte[0];
        w.typ = QUERSCHNITT_KREISRING;
        w.hoehe = 180.0;
        w.innenDurchmesser = 130.0;
        NW_A(w, 1) = kPi / 4.0 * (180.0 * 180.0 - 130.0 * 130.0) * 1e-4;
        NW_Ys(w, 1) = NW_Zs(w, 1) = 90.0;
        std::memset(ring, 0, sizeof ring);
        for (int v = 0; v < NW_VARIANTEN; ++v) ring[0].flaeche[v] = 40.0;
        ring[0].randabstand = 5.0;
        nq.lagen = ring;
        nq.anzLagen[0] = 1;
        std::memset(&lage, 0, sizeof lage);
        std::memset(&typ, 0, sizeof typ);
        lage.d3 = 12.0, lage.d7 = 2.0;
        typ.flaeche = 10.0, typ.flags[5] = 2, typ.hullrohrWerte[3] = 8.0;
        inp.spannstahl.anzahl = inp.spannstahl.allokiert = 1;
        inp.spannstahl.lagen = &lage;
        inp.spannstahl.typen = &typ;
    }
};

}  // namespace

// Shear of the ring, every family's rule:
// - web width (EN 1992-1-1 6.2.3 (3), (6); DIN FB 102 II-4.3.2.2 (8)): the two walls cut where
//   they stand upright, b_w = 2 t = 50 cm, less the ducts, b_w,nom = 50 - 2 x 0.5 x 8 = 42 cm
//   (the solid circle: its smallest width within the lever arm, the test below);
// - lever arm without a tension zone: d = R + 2 rho / pi of the half steel ring (rho = 85 cm),
//   90 + 170 / pi = 144.11 cm, z = 0.9 d = 129.70 cm (d - 2 nom c = 138.1 cm is larger);
// - V_Rd,max (6.2.3 (3) (6.9), nu_1 alpha_cw = 0.75 of the German annexes; FB 102 (4.26)) =
//   0.75 f_cd b_w,nom z / (cot + tan), theta 40° fixed, for every row alike;
// - uncracked (6.2.2 (2) (6.4); FB 102 II-4.3.2.3 (5)): tau = V S / (I b_w,nom) with
//   S = 2/3 (R³ - r³) = 302 916.7 cm³, I = pi/4 (R⁴ - r⁴) = 37 510 125 cm⁴ (the solid circle's
//   4 V / (3 A) overstated the ring's tau), V_Rd,ct = I b / S sqrt(f_ctd² + sigma_cp f_ctd),
//   f_ctd = 0.7 f_ctm / 1.8 = 0.7 x 3.2 / 1.8 = 1.2444 MN/m² (f_ctm of C35/45, EN 1992-1-1
//   Table 3.1), sigma_cp = 3000 kN / A = 2.4644 MN/m².
// V_Rd,max used to be f_cd / |sigma_2| times the row's own V.
TEST(Schub, RingWebOfItsTwoWallsAndItsLeverArm)
{
    Deutsch annex;  // codes 536-538 under the German annex
    const double f_cd = 0.85 * 35.0 / 1.5, f_ctd = 0.7 * 3.2 / 1.8;
    const double A = kPi / 4.0 * (180.0 * 180.0 - 130.0 * 130.0);  // cm²
    const double S = 2.0 / 3.0 * (std::pow(90.0, 3) - std::pow(65.0, 3));
    const double I = kPi / 4.0 * (std::pow(90.0, 4) - std::pow(65.0, 4));
    EXPECT_NEAR(302916.7, S, 0.1);
    EXPECT_NEAR(37510125.0, I, 1.0);
    const double d = 90.0 + 2.0 * 85.0 / kPi, z = 0.9 * d;
    const double cot = 1.0 / std::tan(40.0 * kPi / 180.0), tan = 1.0 / cot;
    const double vrdmax = 0.75 * f_cd * 0.42 * 0.01 * z / (cot + tan) * 1000.0;
    const double sigma_cp = 3000.0 / A * 10.0;
    const double vrdct = 0.1 * I * 42.0 / S * std::sqrt(f_ctd * f_ctd + sigma_cp * f_ctd);
    for (int code : {336, 536})
        for (double V : {1000.0, 3000.0}) {
            SCOPED_TRACE(std::to_string(code) + " V = " + std::to_string(V));
            Ring s;
            ASSERT_EQ(0, Calc_Nachweis_Querkraft_Torsion(&s.inp, nullptr, &s.erg, &s.optionen, -3000.0, 0.0, 0.0, 0.0,
                                                         0.0, V, 0.0, 1.5, 1.8, 1.15, 1, 0, 3, 1, 1, 9, code));
            const SchubnachweisZeile& r = s.erg.rows[0];
            ASSERT_EQ(0.0, r.x);
            EXPECT_NEAR(50.0, r.b_w3[0], 1e-12);
            EXPECT_NEAR(42.0, r.b_w1[0], 1e-12);
            EXPECT_NEAR(d, s.erg.d, 1e-9);
            EXPECT_NEAR(z, r.z, 1e-9);
            EXPECT_NEAR(vrdmax, r.V_Rd_max[0], 1e-6);
            EXPECT_NEAR(vrdct, r.V_Rd_ct[0], 1e-6);
            EXPECT_EQ(V > vrdct, (r.flags[0] & 1) != 0);
            EXPECT_NEAR(V / vrdmax, r.eta[0], 1e-9);
        }
    // The web widths themselves: the hollow ring at any depth and lever arm.
    Ring s;
    double b1 = 0, b2 = 0, b3 = 0;
    for (double x : {0.0, 40.0, 90.0}) {
        ASSERT_EQ(0, Calc_Stegbreiten(&s.inp, 0, 1, x, 150.0, 0.9 * 150.0, &b1, &b2, &b3));
        EXPECT_NEAR(42.0, b1, 1e-12);
        EXPECT_NEAR(50.0, b3, 1e-12);
    }
}

// The solid circle D (the ring above without its void): b_w is its smallest width between the
// tension and the compression chord (EN 1992-1-1 6.2.3 (1); DIN FB 102 II-4.3.2.2), the chord
// c(a) = 2 sqrt(a (D - a)) at the depth a below the compressed edge, least at one end of the lever
// arm: min(c(d - z), c(d)); less the ducts (6.2.3 (6)): 2 x 0.5 x 8 = 8 cm. Without a tension zone
// d = R + 2 rho / pi (rho = R - 5), z = 0.9 d. V_Rd,max = 0.75 f_cd b_w,nom z / (cot + tan) kN
// (f_cd MN/m², b, z m), theta 40°. A larger circle under the same forces has no smaller b_w and
// V_Rd,max; the chord at the tension zone's edge (b3) and, uncracked, the centroid's width D less
// the ducts in V_Rd,ct = I b / S sqrt(f_ctd² + sigma_cp f_ctd), S = D³ / 12, I = pi D⁴ / 64.
TEST(Schub, CircleAndThickRingWebIsTheSmallestWidthWithinTheLeverArm)
{
    Deutsch annex;  // codes 536-538 under the German annex
    const double f_cd = 0.85 * 35.0 / 1.5, f_ctd = 0.7 * 3.2 / 1.8;
    const double cot = 1.0 / std::tan(40.0 * kPi / 180.0), tan = 1.0 / cot;
    auto sehne = [](double D, double a) { return 2.0 * std::sqrt(a * (D - a)); };
    for (int code : {336, 536}) {
        double vorher = 0.0;
        for (double D : {120.0, 180.0, 240.0}) {
            SCOPED_TRACE(std::to_string(code) + " D = " + std::to_string(D));
            const double R = D / 2.0, d = R + 2.0 * (R - 5.0) / kPi, z = 0.9 * d;
            // D 180: d = 144.113, z = 129.70, c(14.41) = 97.70 < c(144.11) = 143.83.
            const double bw = std::min(sehne(D, d - z), sehne(D, d)), bnom = bw - 8.0;
            if (D == 180.0) {
                EXPECT_NEAR(97.70, bw, 0.01);
            }
            const double vrdmax = 0.75 * f_cd * 0.01 * bnom * 0.01 * z / (cot + tan) * 1000.0;
            const double A = kPi / 4.0 * D * D, sigma_cp = 3000.0 / A * 10.0;
            const double vrdct = 0.1 * (kPi * D * D * D * D / 64.0) * (D - 8.0) / (D * D * D / 12.0) *
                                 std::sqrt(f_ctd * f_ctd + sigma_cp * f_ctd);
            Ring s;
            NachweisWertesatz& w = s.inp.querschnitt.werte[0];
            w.hoehe = D, w.innenDurchmesser = 0.0;
            NW_A(w, 1) = A * 1e-4;
            NW_Ys(w, 1) = NW_Zs(w, 1) = R;
            ASSERT_EQ(0, Calc_Nachweis_Querkraft_Torsion(&s.inp, nullptr, &s.erg, &s.optionen, -3000.0, 0.0, 0.0,
                                                         0.0, 0.0, 1000.0, 0.0, 1.5, 1.8, 1.15, 1, 0, 3, 1, 1, 9,
                                                         code));
            const SchubnachweisZeile& r = s.erg.rows[0];
            ASSERT_EQ(0.0, r.x);
            EXPECT_NEAR(d, s.erg.d, 1e-9);
            EXPECT_NEAR(bnom, r.b_w1[0], 1e-9);
            EXPECT_NEAR(bw, r.b_w2[0], 1e-9);
            EXPECT_NEAR(D, r.b_w3[0], 1e-9);
            EXPECT_NEAR(vrdmax, r.V_Rd_max[0], 1e-6);
            EXPECT_NEAR(vrdct, r.V_Rd_ct[0], 1e-6);
            EXPECT_GT(r.V_Rd_max[0], vorher);
            vorher = r.V_Rd_max[0];
        }
    }
    // The widths of a row with a tension zone 40 deep (D 180): b3 its chord, b2 the smallest
    // within d 150, z 135: c(15) = 2 sqrt(15 x 165) = 99.50 < c(150) = 2 sqrt(150 x 30) = 134.16.
    Ring s;
    s.inp.querschnitt.werte[0].innenDurchmesser = 0.0;
    double b1 = 0, b2 = 0, b3 = 0;
    ASSERT_EQ(0, Calc_Stegbreiten(&s.inp, 0, 1, 40.0, 150.0, 135.0, &b1, &b2, &b3));
    EXPECT_NEAR(2.0 * std::sqrt(40.0 * 140.0), b3, 1e-9);
    EXPECT_NEAR(2.0 * std::sqrt(15.0 * 165.0), b2, 1e-9);
    EXPECT_NEAR(b2 - 8.0, b1, 1e-12);
    // Without a lever arm (the fatigue's strut check takes b3 alone) b2 is the centroid's width
    // D; a tension zone 0.2 deep, chord 2 sqrt(0.2 x 179.8) = 12.0 cm, leaves b1 = 180 - 8.
    ASSERT_EQ(0, Calc_Stegbreiten(&s.inp, 0, 1, 0.2, 0.0, 0.0, &b1, &b2, &b3));
    EXPECT_NEAR(2.0 * std::sqrt(0.2 * 179.8), b3, 1e-9);
    EXPECT_EQ(180.0, b2);
    EXPECT_EQ(172.0, b1);
    // A thick ring, D 180 / 40 (2 t = 140, the void from 70 to 110 below the edge): within d 150,
    // z 135 its compression chord c(15) = 99.50 is narrower than the walls at the centroid.
    s.inp.querschnitt.werte[0].innenDurchmesser = 40.0;
    ASSERT_EQ(0, Calc_Stegbreiten(&s.inp, 0, 1, 40.0, 150.0, 135.0, &b1, &b2, &b3));
    EXPECT_EQ(140.0, b3);
    EXPECT_NEAR(2.0 * std::sqrt(15.0 * 165.0), b2, 1e-9);
    EXPECT_NEAR(b2 - 8.0, b1, 1e-12);
    // A lever arm from 95 to 105 below the edge, both ends beside the void: the outer chord less
    // the void's, 2 sqrt(95 x 85) - 2 sqrt(25 x 15) = 140.99 < 2 sqrt(105 x 75) - 2 sqrt(35 x 5).
    ASSERT_EQ(0, Calc_Stegbreiten(&s.inp, 0, 1, 40.0, 105.0, 10.0, &b1, &b2, &b3));
    EXPECT_NEAR(2.0 * std::sqrt(95.0 * 85.0) - 2.0 * std::sqrt(25.0 * 15.0), b2, 1e-9);
}

namespace {

// The rectangle's section as a box girder of two webs 100 cm high whose widths are given (no
// outline of its own: no strain state and no torsion box). Layer 11 (the bottom of the box) of
// 10 cm² at 5 cm from the edge gives d = 95 cm, z = 0.9 d = 85.5 cm.
struct Kasten : Schub {
    NachweisBewehrungslage lagen_k[11];
    Kasten(double b_links, double b_rechts)
    {
        NachweisQuerschnitt& nq = inp.querschnitt;
        nq.werte[0].typ = QUERSCHNITT_HOHLKASTEN;
        nq.stege.anzahl = 2;
        const double b[2] = {b_links, b_rechts};
        for (int s = 0; s < 2; ++s) {
            const double ey[4] = {0, b[s], b[s], 0}, ez[4] = {0, 0, 100, 100};
            for (int i = 0; i < 4; ++i) {
                nq.stege.steg[s][STEG_Y + i] = ey[i];
                nq.stege.steg[s][STEG_Z + i] = ez[i];
                nq.stege.steg[s][STEG_RAND + i] = 5.0;
            }
            nq.stege.steg[s][STEG_HOEHE] = 100.0;
            nq.mindestBuegel[s] = 3.5;
        }
        std::memset(lagen_k, 0, sizeof lagen_k);
        for (int v = 0; v < NW_VARIANTEN; ++v) lagen_k[10].flaeche[v] = 10.0;
        lagen_k[10].randabstand = 5.0;
        nq.lagen = lagen_k;
        nq.anzLagen[0] = 11;
    }
};

}  // namespace

// Each web of a box girder carries half of V (V_Ed,i = V / 2) and is checked against its own
// strut, V_Rd,max,i = 0.75 f_cd b_w,i z / (cot + tan) (DIN FB 102 II-4.3.2.4.4 (4.26); EN
// 1992-1-1 6.2.3 (3) (6.9) with nu_1 alpha_cw = 0.75 of the German annex); the interaction of
// shear and torsion (DIN FB 102 II-4.3.3.2.2 (4.47); EN 1992-1-1 NA.6.29.1) takes the same
// V_Ed,i and V_Rd,max,i: V_Ed,i / V_Rd,max,i + T / T_Rd,max per web, the row the larger web's.
// theta 40°: cot = 1.1918 below the concrete term's 1.2 for N = 0, f_cd = 0.85 x 35 / 1.5 =
// 19.833 MN/m². V = 3000 kN: V_Rd,max = 0.75 x 19.833 x b x 0.855 / 2.0309 = 62.62 kN per cm of
// width; a web 20 cm wide 1252.5 kN, 1500 / 1252.5 = 1.198 (the sum of both webs' resistances
// gave 3000 / 3757.5 = 0.798 beside a failing web), 40 cm 2505.0 kN, 1500 / 2505.0 = 0.599.
TEST(Schub, BoxGirderInteractionTakesEachWebsShareAndStrut)
{
    Deutsch annex;  // codes 536-538 under the German annex
    const double f_cd = 0.85 * 35.0 / 1.5, cot = 1.0 / std::tan(40.0 * kPi / 180.0);
    auto vrdmax = [&](double b) { return 0.75 * f_cd * (b / 100.0) * 0.855 / (cot + 1.0 / cot) * 1000.0; };
    const struct {
        double links, rechts;
        int code;
    } faelle[] = {{40, 20, 336}, {20, 40, 337}, {40, 40, 338}, {40, 20, 536}, {20, 40, 538}};
    for (const auto& f : faelle) {
        Kasten k(f.links, f.rechts);
        EXPECT_EQ(0, k.Zeile(0.0, 3000.0, 0, f.code));
        const SchubnachweisZeile& r = k.erg.rows[0];
        const double v[2] = {vrdmax(f.links), vrdmax(f.rechts)};
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(v[i], r.V_Rd_max[i], 1e-6) << f.code << " web " << i;
            EXPECT_NEAR(1500.0 / v[i], r.eta[i], 1e-9) << f.code << " web " << i;
        }
        const double u = 1500.0 / std::min(v[0], v[1]);
        EXPECT_NEAR(u, r.interaction, 1e-9) << f.code;
        EXPECT_NEAR(u, k.erg.max_interaction, 1e-9) << f.code;
        EXPECT_NEAR(u, k.erg.max_eta, 1e-9) << f.code;
    }
    EXPECT_NEAR(1252.5, vrdmax(20.0), 0.05);
    EXPECT_NEAR(2505.0, vrdmax(40.0), 0.05);
}

// The torsion strut, T_Rd,max = 2 nu alpha_cw f_cd A_k t_eff sin theta cos theta (EN 1992-1-1
// 6.3.2 (4) (6.30); DIN FB 102 II-4.3.3.1 (4.40) with alpha_c,red in place of nu), nu taken once:
// DIN FB 102 and the German annex (DIN EN 1992-1-1/NA, NDP 6.3.2(4)) 0.525, a box girder with
// reinforcement at both faces of its walls 0.75; the recommended value nu = 0.6 (1 - f_ck / 250)
// ((6.6N)), 0.516 for C35, 0.432 for C70; alpha_cw = 1.0 (both annexes). The web strut likewise
// (6.9): nu_1 alpha_cw = 0.75 under DIN FB 102 and the German annex, 0.6 (1 - f_ck / 250) under
// the recommended values. f_cd = 0.85 f_ck / 1.5, theta 40°. The annex's nu used to multiply
// alpha_c,red (0.525 x 0.75 = 0.394, 0.75 x 0.75 = 0.5625). High-strength concrete under the
// German rules: nu_1 = 0.75 nu_2 and nu = 0.525 nu_2 (0.75 nu_2) with nu_2 = 1.1 - f_ck / 500 <= 1
// (DIN EN 1992-1-1/NA, NDP 6.2.3 (3), 6.3.2 (4)); DIN FB 102 the same through f_cd = 0.85 f_ck /
// (gamma_c gamma_c'), gamma_c' = 1 / (1.1 - f_ck / 500) (DIN 1045-1); nu_2 = 1.0 for C50, 0.96
// for C70 (0.504, 0.72), 0.90 for C100 (0.4725, 0.675); the recommended values none beside
// 0.6 (1 - 100 / 250) = 0.36. The rectangle 40 x 100 (t_eff 10 cm, A_k 3000 cm²) and the
// library's default box girder (both faces of its walls reinforced).
TEST(Schub, StrutReductionOfTorsionAndShearOnceByTheFamily)
{
    enum { FB, NA, EN };
    const struct {
        bool kasten;
        int familie;
        double f_ck, ny_t, ny_v;
    } faelle[] = {{false, FB, 35, 0.525, 0.75},    {false, NA, 35, 0.525, 0.75},   {false, EN, 35, 0.516, 0.516},
                  {false, EN, 70, 0.432, 0.432},   {true, FB, 35, 0.75, 0.75},     {true, NA, 35, 0.75, 0.75},
                  {true, EN, 35, 0.516, 0.516},    {false, FB, 50, 0.525, 0.75},   {false, NA, 50, 0.525, 0.75},
                  {false, FB, 70, 0.504, 0.72},    {false, NA, 70, 0.504, 0.72},   {false, FB, 100, 0.4725, 0.675},
                  {false, NA, 100, 0.4725, 0.675}, {false, EN, 100, 0.36, 0.36},   {true, FB, 100, 0.675, 0.675},
                  {true, NA, 100, 0.675, 0.675},   {true, NA, 70, 0.72, 0.72}};
    const double theta = 40.0 * kPi / 180.0, cot = 1.0 / std::tan(theta);
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.kasten) + " " + std::to_string(f.familie) + " " + std::to_string(f.f_ck));
        Annex a;
        Init_NAD_EC2_Standard(a.b);
        if (f.familie == NA) {
            Set_NAD_EC2_Bruecke_Deutschland(a.b);
            a.b->Basis = 1;
        }
        const int code = f.familie == FB ? 336 : 536;
        const double f_cd = 0.85 * f.f_ck / 1.5, T = 100.0, V = 3000.0;
        auto pruefe = [&](const SchubnachweisErgebnis& erg, double A_k, double t_eff, int stege) {
            const SchubnachweisZeile& z = erg.rows[0];
            const double trd = 2.0 * f.ny_t * f_cd * (A_k * 1e-4) * (t_eff * 0.01) * std::sin(theta) * std::cos(theta) * 1000.0;
            EXPECT_NEAR(trd, z.T_Rd_max, 1e-6);
            EXPECT_GT(z.T_Rd_max, 0.0);
            for (int i = 0; i < stege; ++i) {
                EXPECT_NEAR(f.ny_v * f_cd * 0.01 * z.b_w1[i] * 0.01 * z.z / (cot + 1.0 / cot) * 1000.0, z.V_Rd_max[i], 1e-6);
                // The interaction: compact sections under DIN FB 102 (4.47) and the German annex
                // (NA.6.29.1) the squares, the recommended values (6.29) and every box girder the sum.
                const double v = V / stege / z.V_Rd_max[i], t = T / z.T_Rd_max;
                EXPECT_LE(f.kasten || f.familie == EN ? v + t : v * v + t * t, z.interaction + 1e-12);
                if (i == 0) {
                    EXPECT_NEAR(f.kasten || f.familie == EN ? v + t : v * v + t * t, z.interaction, 1e-9);
                }
            }
            EXPECT_EQ(f.familie == FB ? SCHUB_INTERAKTION_FB : f.familie == NA ? SCHUB_INTERAKTION_NA : SCHUB_INTERAKTION_EN,
                      erg.interaktion);
        };
        if (!f.kasten) {
            Schub s;
            s.inp.querschnitt.material.beton.f_ck = 1000.0 * f.f_ck;
            ASSERT_EQ(0, s.Zeile(T, V, 0, code));
            // DIN FB 102: t_eff twice the edge distance 5 cm, A_k = 30 x 100; Eurocode the walls
            // of EN 1992-1-1 6.3.2 (1) as the record holds them.
            if (f.familie == FB) {
                EXPECT_NEAR(10.0, s.erg.t_eff, 1e-12);
                EXPECT_NEAR(3000.0, s.erg.A_k, 1e-9);
            }
            pruefe(s.erg, s.erg.A_k, s.erg.t_eff, 1);
            continue;
        }
        ElementLauf e{QUERSCHNITT_HOHLKASTEN};
        InpDatensatz inp = {};
        MaterialTeil1 t1;
        MaterialTeil2 t2;
        ASSERT_EQ(0, Read_Material_Record(0, &t1, &t2));
        Load_NachweisQuerschnitt(&inp, 1, 0, 3, 3, 0.0, 0, 1.0, t1, t2);
        inp.querschnitt.material.beton.f_ck = 1000.0 * f.f_ck;
        const double werte[4][2] = {{28, kPi / 2.0}, {104, 40.0}, {112, 0.9}, {124, 3.0}};
        for (const auto& w : werte) std::memcpy(t2.bytes + static_cast<int>(w[0]), &w[1], sizeof w[1]);
        SchubnachweisErgebnis erg = {};
        ASSERT_EQ(0, Calc_Nachweis_Querkraft_Torsion(&inp, nullptr, &erg, &t2, 0.0, T, 0.0, 0.0, 0.0, V, 0.0, 1.5,
                                                     1.8, 1.15, 0, 0, 3, 1, 1, 9, code));
        pruefe(erg, erg.A_k, erg.t_eff, 2);
        JUVFree(__FILE__, __LINE__, "test", erg.rows);
        for (PluvenQuerschnitt*& m : inp.querschnitt.modelle) {
            Pluven_Release_Querschnitt(m);
            m = nullptr;
        }
        Init_DWQB();
        Free_NachweisQuerschnitt(&inp);
    }
    EXPECT_STREQ("Gleichung 6.29", Schub_Interaktion_Gleichung(SCHUB_INTERAKTION_EN));
    EXPECT_STREQ("Gleichung NA.6.29.1", Schub_Interaktion_Gleichung(SCHUB_INTERAKTION_NA));
    EXPECT_STREQ("Gleichung 4.47", Schub_Interaktion_Gleichung(SCHUB_INTERAKTION_FB));
}

// A box girder's torsion strut takes 0.75 only where its walls have reinforcement at both faces
// (DIN EN 1992-1-1/NA, NDP 6.3.2 (4): nu = 0.75 nu_2 for box sections with reinforcement at the
// inner and outer faces of the walls, else 0.525 nu_2; DIN FB 102 II-4.3.3.1 (4.40): alpha_c,red
// = alpha_c = 0.75 alike, else 0.7 alpha_c = 0.525). The library's default box girder has a layer
// on every edge of its outline; one face without steel, a wall of the cell (deck, webs, bottom
// slab) reinforced on one face only, gives 0.525; one layer of a face without steel leaves the
// face reinforced. T_Rd,max = 2 nu f_cd A_k t_eff sin theta cos theta, f_cd = 0.85 x 35 / 1.5,
// theta 40°.
TEST(Schub, BoxGirderTorsionStrutByTheReinforcementOfItsWallFaces)
{
    const std::vector<std::vector<int>> flaechen = {
        {0, 1, 18, 19}, {21, 22, 33, 34}, {7, 8}, {30, 31}, {11, 12}, {24, 25}, {9, 10}, {27, 28}};
    struct Fall {
        std::vector<int> ohne;  // layers without steel
        double ny;
    };
    std::vector<Fall> faelle = {{{}, 0.75}, {{25}, 0.75}, {{7}, 0.75}};
    for (const auto& f : flaechen) faelle.push_back({f, 0.525});
    const double theta = 40.0 * kPi / 180.0, f_cd = 0.85 * 35.0 / 1.5, T = 100.0;
    for (int code : {336, 536})
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::to_string(code) + " without " + std::to_string(f.ohne.size()) + " layers from " +
                         (f.ohne.empty() ? std::string("-") : std::to_string(f.ohne[0])));
            Annex a;
            Init_NAD_EC2_Standard(a.b);
            Set_NAD_EC2_Bruecke_Deutschland(a.b);
            a.b->Basis = 1;
            ElementLauf e{QUERSCHNITT_HOHLKASTEN};
            InpDatensatz inp = {};
            MaterialTeil1 t1;
            MaterialTeil2 t2;
            ASSERT_EQ(0, Read_Material_Record(0, &t1, &t2));
            Load_NachweisQuerschnitt(&inp, 1, 0, 3, 3, 0.0, 0, 1.0, t1, t2);
            inp.querschnitt.material.beton.f_ck = 35000.0;
            ASSERT_EQ(36, inp.querschnitt.anzLagen[0]);
            for (int k = 0; k < 36; ++k) {
                if (k == 20 || k == 23 || k == 32 || k == 35) continue;  // the slits and the corners' null edges
                EXPECT_GT(inp.querschnitt.lagen[k].flaeche[0], 0.0) << k;
            }
            for (int k : f.ohne)
                for (int v = 0; v < NW_VARIANTEN; ++v) inp.querschnitt.lagen[k].flaeche[v] = 0.0;
            const double werte[4][2] = {{28, kPi / 2.0}, {104, 40.0}, {112, 0.9}, {124, 3.0}};
            for (const auto& w : werte) std::memcpy(t2.bytes + static_cast<int>(w[0]), &w[1], sizeof w[1]);
            SchubnachweisErgebnis erg = {};
            ASSERT_EQ(0, Calc_Nachweis_Querkraft_Torsion(&inp, nullptr, &erg, &t2, 0.0, T, 0.0, 0.0, 0.0, 3000.0, 0.0,
                                                         1.5, 1.8, 1.15, 0, 0, 3, 1, 1, 9, code));
            const double trd = 2.0 * f.ny * f_cd * (erg.A_k * 1e-4) * (erg.t_eff * 0.01) * std::sin(theta) *
                               std::cos(theta) * 1000.0;
            EXPECT_NEAR(trd, erg.rows[0].T_Rd_max, 1e-6);
            JUVFree(__FILE__, __LINE__, "test", erg.rows);
            for (PluvenQuerschnitt*& m : inp.querschnitt.modelle) {
                Pluven_Release_Querschnitt(m);
                m = nullptr;
            }
            Init_DWQB();
            Free_NachweisQuerschnitt(&inp);
        }
}
