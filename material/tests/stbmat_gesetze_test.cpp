// Material laws: the set-up per code family against the catalogue and hand values, the switched
// state and its restore, the partial factors and the formula functions.
#include <gtest/gtest.h>

#include <cmath>

#include "nad/nad_ec2.h"
#include "nad/nad_ec69.h"
#include "material/stbmat.h"
#include "material/stbmat_gesetze.h"

namespace {

// A set of one concrete and the given number of steel entries: C30/37 and B500B under DIN 1045-1
// with γc 1.5, γs 1.15.
struct Satz {
    // The set owns the concrete and steel arrays. Every test builds its own Satz, so a class
    // index, density or factor changed by one calculation never reaches another case.
    MaterialSet m;
    explicit Satz(int stahl = 2)
    {
        // The member starts uninitialised, and creation releases any arrays it already holds.
        // Clearing first gives it null pointers to work with.
        Clear_Material_Set(&m);
        Create_Material_Set(&m, 1, stahl);
        // These fields are set after creation because creation resets the whole set to zero.
        m.Normfamilie = 1;
        m.Gamma_C = 1.5;
        m.Gamma_S = 1.15;
        // Index 9 is C30/37 in the concrete catalogue and index 4 is B500B in the steel catalogue.
        // The expected numbers in the tests below rest on these two.
        m.Beton[0].Klassenindex = 9;
        m.Beton[0].Rohdichte = 2200.0;
        for (int i = 0; i < stahl; ++i) m.Stahl[i].Klassenindex = 4;
    }
    // Releasing in the destructor also covers a failed ASSERT, which leaves the test body early.
    ~Satz() { Free_Material_Set(&m); }
    BetonKlasse& b() { return m.Beton[0]; }
    MaterialKlasse& s(int i = 0) { return m.Stahl[i]; }
};

// Hand values for the default set: fcd = 0.85 · 30 / 1.5 = 17.0 and fcm = 30 + 8 = 38. Ecm comes
// from the formula as about 28309, hence the 0.1 % tolerance against the rounded table value.
TEST(MaterialGesetze, Din1045_1ConcreteAndSteel)
{
    Satz t;
    ASSERT_EQ(0, Calc_Materialgesetze(&t.m, 0));
    const BetonKlasse& b = t.b();
    EXPECT_STREQ(" C30/37", b.Name);
    EXPECT_EQ(30.0, b.Fck);
    EXPECT_NEAR(0.85 * 30.0 / 1.5, b.Fcd, 1e-12);
    EXPECT_EQ(-2.0, b.Eps_c);
    EXPECT_EQ(-3.5, b.Eps_cu);
    EXPECT_EQ(2.0, b.Exponent);
    EXPECT_EQ(38.0, b.Fcm);
    // The code's formulas against its table (28300 and 2.9 MN/m²).
    EXPECT_NEAR(28300.0, b.Ecm, 28300.0 * 0.001);
    EXPECT_NEAR(2.9, b.Fctm, 0.005);
    EXPECT_NEAR(0.7 * b.Fctm, b.Fctk_005, 1e-12);
    EXPECT_EQ(1.0, b.Eta_1);
    EXPECT_EQ(0, b.Leichtbeton);
    const MaterialKlasse& s = t.s();
    EXPECT_STREQ(" B500B", s.Name);
    EXPECT_NEAR(500.0 / 1.15, s.Fyd, 1e-12);
    EXPECT_EQ(525.0, s.Ftk);  // design value 1.05 fyk, not the catalogue's 1.08
    EXPECT_EQ(25.0, s.Eps_uk);
    EXPECT_EQ(200000.0, s.Es);
    // Without ξlim: εs,lim = fyd / Es and ξlim = εcu / (εcu - εs,lim).
    EXPECT_NEAR(500.0 / 1.15 / 200.0, s.Eps_s_lim, 1e-12);
    // With fyd = 434.78 the steel limit is 2.1739 ‰, so ξlim = 3.5 / 5.6739 = 0.6169. The set-up
    // writes this result back into the set, where it counts as given on the next run.
    EXPECT_NEAR(3.5 / (3.5 + s.Eps_s_lim), t.m.Grenz_xd, 1e-12);
}

TEST(MaterialGesetze, StrainLimitFromTheLimitDepth)
{
    Satz t;
    // A limit depth given before the set-up reverses the derivation: the strain limit follows from
    // ξlim, and ξlim itself is left alone. For 0.45 that is (1 - 2.2222) · -3.5 = 4.2778 ‰.
    t.m.Grenz_xd = 0.45;
    ASSERT_EQ(0, Calc_Materialgesetze(&t.m, 0));
    EXPECT_NEAR((1.0 - 1.0 / 0.45) * -3.5, t.s().Eps_s_lim, 1e-12);
    EXPECT_NEAR(4.277778, t.s().Eps_s_lim, 1e-6);
    EXPECT_EQ(0.45, t.m.Grenz_xd);
    // ξlim 0.1 asks for 31.5 ‰, more than εuk 25: the limit is lowered and reported.
    t.m.Grenz_xd = 0.1;
    // The return value 1 reports the lowered limit; the calculation still runs to the end and
    // leaves usable values.
    EXPECT_EQ(1, Calc_Materialgesetze(&t.m, 0));
    EXPECT_EQ(25.0, t.s().Eps_s_lim);
}

TEST(MaterialGesetze, ClassesAndGradesOutOfRangeAreMapped)
{
    struct Fall {
        int normfamilie, oenorm, klasse, erwartet;
        double rho;
    } faelle[] = {
        {1, 0, 31, 7, 2200},   // DIN 1045-1: above 30 → C20/25
        {1, 0, 40, 7, 1500},   // ... with the density of normal concrete
        {1, 1, 14, 29, 2200},  // ÖNORM: C55/67 → Ö-B60
        {1, 1, 31, 22, 2200},  // ÖNORM: Ö-B25
        {0, 0, 7, 1, 2200},    // DIN 1045: B25
        {1, 0, -3, 0, 2200},
    };
    // Each case needs a fresh set, because the set-up overwrites the class index and density it
    // was given.
    for (const Fall& f : faelle) {
        Satz t;
        t.m.Normfamilie = f.normfamilie;
        t.m.Normkennung_Oenorm = f.oenorm;
        t.b().Klassenindex = f.klasse;
        t.b().Rohdichte = f.rho;
        Calc_Materialgesetze(&t.m, 0);
        EXPECT_EQ(f.erwartet, t.b().Klassenindex) << f.klasse;
        EXPECT_EQ(2200.0, t.b().Rohdichte) << f.klasse;
    }
    // DIN 1045: B25 with its βWN and βR, global factors, the strain limit 3 ‰.
    Satz d;
    d.m.Normfamilie = 0;
    // Under family 0 the steel grade is remapped too, from 7 to 2, and the set's own 1.5 and 1.15
    // give way to 1.0. The steel therefore keeps its full 500 as design strength. fctm is 0.25 ·
    // 25^(2/3) = 2.137.
    d.b().Klassenindex = 1;
    d.s().Klassenindex = 7;
    Calc_Materialgesetze(&d.m, 0);
    EXPECT_EQ(25.0, d.b().Fck);
    EXPECT_EQ(17.5, d.b().Fcd);
    EXPECT_EQ(30.0, d.b().Fcm);
    EXPECT_NEAR(0.25 * std::pow(25.0, 2.0 / 3.0), d.b().Fctm, 1e-12);
    EXPECT_EQ(1.0, d.m.Gamma_C);
    EXPECT_EQ(2, d.s().Klassenindex);
    EXPECT_EQ(500.0, d.s().Fyd);
    EXPECT_EQ(3.0, d.s().Eps_s_lim);
    // ξlim stays 0 here, whereas family 1 derives one from the strains.
    EXPECT_EQ(0.0, d.m.Grenz_xd);
}

TEST(MaterialGesetze, DensityRules)
{
    // Lightweight densities end up within 800 to 2000. The flag settles the band just above: 2100
    // with the flag stays lightweight and is cut to 2000, while 2050 without it becomes normal
    // concrete at 2200. At 2300 the flag no longer helps, and 1900 turns lightweight even without
    // it.
    struct Fall {
        int leicht;
        double rho;
        int leicht_danach;
        double rho_danach;
    } faelle[] = {
        {0, 1900, 1, 1900}, {1, 2100, 1, 2000}, {0, 500, 1, 800}, {1, 2300, 0, 2200}, {0, 2050, 0, 2200},
    };
    for (const Fall& f : faelle) {
        Satz t;
        t.b().Leichtbeton = f.leicht;
        t.b().Rohdichte = f.rho;
        Calc_Materialgesetze(&t.m, 0);
        EXPECT_EQ(f.leicht_danach, t.b().Leichtbeton) << f.rho;
        EXPECT_EQ(f.rho_danach, t.b().Rohdichte) << f.rho;
    }
    Satz t;
    t.b().Rohdichte = 1900;
    Calc_Materialgesetze(&t.m, 0);
    // η1 drops below 1 only for lightweight concrete: 0.4 + 0.6 · 1900 / 2200 = 0.918. It has to
    // use the density after the rules above have been applied.
    EXPECT_NEAR(0.4 + 1900.0 * 0.6 / 2200.0, t.b().Eta_1, 1e-12);
    EXPECT_NEAR(0.918182, t.b().Eta_1, 1e-6);
    // Variant flag A: normal concrete, and the program's norm variant becomes 0.
    Satz a;
    a.m.Normkennung_Variante = 1;
    a.b().Leichtbeton = 1;
    a.b().Rohdichte = 1600;
    Calc_Materialgesetze(&a.m, 0);
    EXPECT_EQ(0, a.b().Leichtbeton);
    EXPECT_EQ(2200.0, a.b().Rohdichte);
    EXPECT_EQ(0, Get_Norm_Variante());
    // The norm variant is program state and not part of the set, so the destructor does not undo
    // the change. The checks before this line are EXPECTs, so a failing one still lets it run.
    Set_Norm_Variante(1);
}

TEST(MaterialGesetze, GlassFibreBarTakesItsOwnFactor)
{
    Satz t;
    // One bar of grade 5 is enough to change the factor of the whole set: Gamma_S goes from 1.15
    // to 2.0. The bar then has fyd = 870 / 2 = 435 and, with its E of 60000, a strain limit of 435
    // / 60000 · 1000 = 7.25 ‰.
    t.s(1).Klassenindex = 5;
    Calc_Materialgesetze(&t.m, 0);
    EXPECT_EQ(2, t.m.Bemessungssituation);
    EXPECT_EQ(2.0, t.m.Gamma_S);
    EXPECT_EQ(435.0, t.s(1).Fyd);
    EXPECT_NEAR(870.0 / 2.0 / 60000.0 * 1000.0, t.s(1).Eps_uk, 1e-12);
    EXPECT_NEAR(7.25, t.s(1).Eps_uk, 1e-12);
    EXPECT_EQ(870.0, t.s(1).Ftk);
}

TEST(MaterialGesetze, UserMaterialsAndEurocodeFormulas)
{
    Satz t;
    t.b().Klassenindex = BETON_FREI;
    // The second strength, 34, already contains αcc: 34 / 40 gives the 0.85 expected below, and
    // fcd becomes 34 / 1.5 = 22.67.
    Set_Material_Entry(&t.m, 0, 0, 40.0, 34.0, -2.1, -3.4, 1.8, 0.0, 0.0);
    t.s(1).Klassenindex = STAHL_FREI;
    // Entries left at zero are filled in by the set-up: E becomes 200000 and ftk takes the value
    // of fyk, 550.
    Set_Material_Entry(&t.m, 1, 1, 550.0, 0.0, 0.0, 30.0, 0.0, 0.0, 0.0);
    Set_Material_Entry(&t.m, 1, 7, 1, 1, 1, 1, 1, 1, 1);  // no such entry: nothing written
    Calc_Materialgesetze(&t.m, 0);
    EXPECT_STREQ(" frei", t.b().Name);
    EXPECT_NEAR(0.85, t.b().Alpha_cc, 1e-12);
    EXPECT_NEAR(0.85 * 40.0 / 1.5, t.b().Fcd, 1e-12);
    EXPECT_EQ(-2.1, t.b().Eps_c);
    EXPECT_EQ(1.8, t.b().Exponent);
    EXPECT_EQ(48.0, t.b().Fcm);
    EXPECT_NEAR(0.3 * std::pow(40.0, 2.0 / 3.0), t.b().Fctm, 1e-12);
    EXPECT_STREQ(" frei", t.s(1).Name);
    EXPECT_EQ(200000.0, t.s(1).Es);
    EXPECT_EQ(550.0, t.s(1).Ftk);
    EXPECT_NEAR(550.0 / 1.15, t.s(1).Fyd, 1e-12);

    // Eurocode 2 (C30/37): Ecm 22000 (fcm/10)^0.3, εc1 0.7 fcm^0.31 (its table: 33000, 2.2 ‰).
    Satz e;
    // Normfamilie is still 1 from the Satz, so this flag alone moves the set to the Eurocode
    // formulas.
    e.m.Normkennung_EC2 = 1;
    Calc_Materialgesetze(&e.m, 0);
    // 22000 · 3.8^0.3 is about 32837, half a percent below the rounded table value; the next check
    // therefore allows 1 %.
    EXPECT_NEAR(22000.0 * std::pow(3.8, 0.3), e.b().Ecm, 1e-9);
    EXPECT_NEAR(33000.0, e.b().Ecm, 33000.0 * 0.01);
    double e1, e1u;
    Calc_Eps_c1(4, 9, 30.0, 2200.0, &e1, &e1u);
    EXPECT_NEAR(-0.7 * std::pow(38.0, 0.31), e1, 1e-12);
    EXPECT_NEAR(-2.2, e1, 0.05);
    EXPECT_EQ(-3.5, e1u);
    double e2, e2u;
    Calc_Eps_c2(4, 0, 70.0, 2200.0, &e2, &e2u);  // EN 1992-1-1 table: 2.4 ‰ and 2.7 ‰ for C70
    EXPECT_NEAR(-2.4, e2, 0.05);
    EXPECT_NEAR(-2.7, e2u, 0.05);
    // The base 0.2 is (90 - 70) / 100, which gives an exponent of about 1.437 instead of the 2
    // used for normal strengths.
    EXPECT_NEAR(1.4 + 23.4 * std::pow(0.2, 4), Calc_Beton_Exponent(4, 16, 70.0), 1e-12);
    EXPECT_EQ(0.85, e.b().Alpha_cc);  // αcc of the set's annex block
}

TEST(MaterialGesetze, NonlinearAnalysisReducesToGammaR)
{
    Satz t;
    // Both factors become 1.3 and the characteristic strengths are scaled to match, so the design
    // level does not move: fck = 26 and 26 / 1.3 = 20 = 30 / 1.5. For steel, 565.2 / 1.3 is again
    // 434.78.
    t.m.Nichtlinear = 1;
    Calc_Materialgesetze(&t.m, 0);
    EXPECT_EQ(1.3, t.m.Gamma_C);
    EXPECT_EQ(1.3, t.m.Gamma_S);
    EXPECT_NEAR(30.0 * 1.3 / 1.5, t.b().Fck, 1e-12);
    EXPECT_NEAR(500.0 * 1.3 / 1.15, t.s().Fyk, 1e-12);
    EXPECT_NEAR(t.s().Fyk / 1.3, t.s().Fyd, 1e-12);
    EXPECT_EQ(-2.3, t.b().Eps_c);  // the peak strain of the nonlinear law
    Satz eins;
    eins.m.Nichtlinear = 1;
    // With γc 1.0 the strength is not scaled; the same rule would otherwise raise fck to 39.
    eins.m.Gamma_C = 1.0;
    Calc_Materialgesetze(&eins.m, 0);
    EXPECT_EQ(30.0, eins.b().Fck);
}

TEST(MaterialGesetze, SwitchedStateAndRestore)
{
    Satz t;
    // The creep coefficient stretches the switched law by 1 + φ = 3: strains of -2.0 and -3.5
    // become -6.0 and -10.5, and Ecm is divided by 3.
    t.b().Kriechzahl = 2.0;
    Calc_Materialgesetze(&t.m, 0);
    // These must be copies, since b() and s() return references into the set that the switch
    // overwrites.
    const BetonKlasse vorher = t.b();
    const MaterialKlasse stahl = t.s();
    ASSERT_EQ(1, Switch_Material_Safety_Factors(&t.m, 1.0, 1.0, 0));
    EXPECT_EQ(-6.0, t.b().Eps_c);
    EXPECT_EQ(-10.5, t.b().Eps_cu);
    EXPECT_NEAR(vorher.Ecm / 3.0, t.b().Ecm, 1e-9);
    EXPECT_NEAR(0.85 * 30.0, t.b().Fcd, 1e-12);
    // While switched, the concrete counts as a user material; the restore has to bring back the
    // catalogue index as well as the numbers.
    EXPECT_EQ(BETON_FREI, t.b().Klassenindex);
    EXPECT_EQ(540.0, t.s().Ftk);  // B500B in the switched state: 1.08 fyk and 50 ‰
    EXPECT_EQ(50.0, t.s().Eps_uk);
    EXPECT_EQ(2.5, t.s().Eps_s_lim);
    EXPECT_EQ(1.0, t.m.Gamma_C);
    // A second switch before the restore would lose the values to restore.
    EXPECT_EQ(0, Switch_Material_Safety_Factors(&t.m, 1.2, 1.0, 0));
    ASSERT_EQ(1, Restore_Material_Safety_Factors(&t.m));
    EXPECT_EQ(vorher.Eps_c, t.b().Eps_c);
    EXPECT_EQ(vorher.Eps_cu, t.b().Eps_cu);
    EXPECT_EQ(vorher.Ecm, t.b().Ecm);
    EXPECT_EQ(vorher.Fcd, t.b().Fcd);
    EXPECT_EQ(9, t.b().Klassenindex);
    EXPECT_EQ(stahl.Ftk, t.s().Ftk);
    // The set-up runs again from the ξlim it derived the first time: equal within rounding.
    EXPECT_NEAR(stahl.Eps_s_lim, t.s().Eps_s_lim, 1e-12);
    EXPECT_EQ(1.5, t.m.Gamma_C);
    EXPECT_EQ(1.15, t.m.Gamma_S);
    // The first restore uses up the saved state, so a second one finds nothing and returns 0.
    EXPECT_EQ(0, Restore_Material_Safety_Factors(&t.m));
}

TEST(MaterialGesetze, SaveAreaFollowsEachSetsSteelCount)
{
    // A small set goes first and a large one second, so a save area kept at the size of the first
    // would be too short. Entry 63, the last one, shows whether all 64 steels were saved and
    // restored.
    Satz klein(2);
    Calc_Materialgesetze(&klein.m, 0);
    ASSERT_EQ(1, Switch_Material_Safety_Factors(&klein.m, 1.0, 1.0, 0));
    ASSERT_EQ(1, Restore_Material_Safety_Factors(&klein.m));
    Satz gross(64);
    Calc_Materialgesetze(&gross.m, 0);
    const double ftd = gross.s(63).Ftd;
    ASSERT_EQ(1, Switch_Material_Safety_Factors(&gross.m, 1.0, 1.0, 0));
    EXPECT_EQ(540.0, gross.s(63).Ftd);
    ASSERT_EQ(1, Restore_Material_Safety_Factors(&gross.m));
    EXPECT_EQ(ftd, gross.s(63).Ftd);
}

TEST(MaterialGesetze, SwitchedLawKinds)
{
    // Bilinear with Ecm: εc = -fcd / Ecm, not beyond εcu.
    Satz b;
    b.m.Gesetz_Art = 2;
    Calc_Materialgesetze(&b.m, 0);
    // Ecm is read before the switch, which divides it by γc. The peak strain uses the reduced
    // modulus: 17 / (28309.4 / 1.5) · 1000 = 0.901 ‰. Exponent 1 makes the rising branch straight.
    const double ecm = b.b().Ecm;
    Switch_Material_Safety_Factors(&b.m, 1.5, 1.15, 0);
    EXPECT_NEAR(-17.0 / ecm * 1000.0 * 1.5, b.b().Eps_c, 1e-12);
    EXPECT_NEAR(ecm / 1.5, b.b().Ecm, 1e-9);
    EXPECT_EQ(1.0, b.b().Exponent);
    Restore_Material_Safety_Factors(&b.m);
    // Nonlinear law with mean values: k = -E0 εc1 / fcm with E0 = Ecm / αi (DIN 1045-1):
    // 28309.4 / 0.886364 · 2.3 / 38 · 0.001 = 1.9331 for C30/37.
    Satz n;
    n.m.Gesetz_Art = 1;
    Calc_Materialgesetze(&n.m, 0);
    Switch_Material_Safety_Factors(&n.m, 1.0, 1.0, 0);
    EXPECT_EQ(1, n.b().Nichtlinear);
    EXPECT_EQ(-2.3, n.b().Eps_c);
    // This law peaks at the mean strength fcm, without αcc or a partial factor.
    EXPECT_EQ(38.0, n.b().Fcd);
    const double e0 = 9500.0 * std::cbrt(38.0);
    EXPECT_NEAR(e0 * 2.3 / 38.0 * 0.001, n.b().Exponent, 1e-9);
    EXPECT_NEAR(1.9331, n.b().Exponent, 1e-4);
    Restore_Material_Safety_Factors(&n.m);
    EXPECT_EQ(0, n.b().Nichtlinear);
    // Factors only.
    Satz f;
    // Kind 4 stores the new factors but leaves the strengths alone: fcd stays 17.0 although γc 1.2
    // would give 21.25.
    f.m.Gesetz_Art = 4;
    Calc_Materialgesetze(&f.m, 0);
    const double fcd = f.b().Fcd;
    Switch_Material_Safety_Factors(&f.m, 1.2, 1.0, 0);
    EXPECT_EQ(fcd, f.b().Fcd);
    EXPECT_EQ(1.2, f.m.Gamma_C);
    Restore_Material_Safety_Factors(&f.m);
    // Mode 1 takes the set's own serviceability factors and α 1.
    Satz s;
    Calc_Materialgesetze(&s.m, 0);
    // The factors passed here are ignored in mode 1. γc becomes 1.0 and, with α 1, fcd is the full
    // 30 instead of 25.5.
    Switch_Material_Safety_Factors(&s.m, 1.5, 1.15, 1);
    EXPECT_EQ(1.0, s.m.Gamma_C);
    EXPECT_EQ(30.0, s.b().Fcd);
    Restore_Material_Safety_Factors(&s.m);
}

TEST(MaterialGesetze, PartialFactors)
{
    double gc = 0, gs = 0;
    // High-strength concrete raises γc through the divisor 1.1 - fck / 500, here 0.98 for fck 60.
    // At fck 40 the basic 1.5 is unchanged.
    Get_Sicherheitsbeiwerte(1, 60.0, 0, &gc, &gs, nullptr);
    EXPECT_NEAR(1.5 / (1.1 - 0.12), gc, 1e-12);
    EXPECT_NEAR(1.530612, gc, 1e-6);
    EXPECT_EQ(1.15, gs);
    Get_Sicherheitsbeiwerte(1, 40.0, 0, &gc, &gs, nullptr);
    EXPECT_EQ(1.5, gc);
    Get_Sicherheitsbeiwerte(1, 50.0, 1, &gc, &gs, nullptr);
    EXPECT_EQ(1.3, gc);
    EXPECT_EQ(1.0, gs);
    // With third argument 2 the incoming γc is the basis and not just an output, so it must be set
    // before the call.
    gc = 1.4;
    Get_Sicherheitsbeiwerte(1, 60.0, 2, &gc, &gs, nullptr);
    EXPECT_NEAR(1.4 / 0.98, gc, 1e-12);
    // At fck 600 the divisor would be 1.1 - 1.2 = -0.1. The function returns 1.0 here instead of a
    // negative factor.
    Get_Sicherheitsbeiwerte(1, 600.0, 0, &gc, &gs, nullptr);
    EXPECT_EQ(1.0, gc);
    Get_Sicherheitsbeiwerte(0, 30.0, 0, &gc, &gs, nullptr);
    EXPECT_EQ(1.0, gc);
    EXPECT_EQ(1.0, gs);
    NadEC2Parameter nad;
    // The annex block has to be filled before the lookup, as family 4 takes its factors from it:
    // 1.2 here against 1.3 in family 1.
    Init_EC2_Sicherheitsbeiwerte(4, &nad);
    Get_Sicherheitsbeiwerte(4, 30.0, 1, &gc, &gs, &nad);
    EXPECT_EQ(1.2, gc);
    EXPECT_EQ(1.0, gs);
    Get_Sicherheitsbeiwerte(21, 30.0, 0, &gc, &gs, nullptr);
    EXPECT_EQ(1.5, gc);
    EXPECT_EQ(1.15, gs);
    Get_Sicherheitsbeiwerte(4, 30.0, 3, &gc, &gs, &nad);
    EXPECT_EQ(1.0, gc);
    EXPECT_NEAR(1.8 / 0.98, Calc_Beton_Sicherheitsbeiwert(0, 60.0, 1.5), 1e-12);
    EXPECT_EQ(1.55, Calc_Beton_Sicherheitsbeiwert(1, 30.0, 1.5));
    EXPECT_NEAR(1.8, Calc_Beton_Sicherheitsbeiwert(2, 30.0, 1.5), 1e-12);
    // The divisor is negative here as well, and the γc passed in comes back unchanged.
    EXPECT_EQ(1.5, Calc_Beton_Sicherheitsbeiwert(0, 600.0, 1.5));
}

TEST(MaterialGesetze, LimitDepthAndMeanStrength)
{
    Satz t;
    Calc_Materialgesetze(&t.m, 0);
    // The wanted depth is kept only if it lies below the code's cap. Zero means no wish and gives
    // the cap, 0.45, as does 0.6.
    EXPECT_EQ(0.3, Calc_Grenz_Druckzonenhoehe(&t.m, 0.3));
    EXPECT_EQ(0.45, Calc_Grenz_Druckzonenhoehe(&t.m, 0.0));
    EXPECT_EQ(0.45, Calc_Grenz_Druckzonenhoehe(&t.m, 0.6));
    // Only fck is changed, without a new set-up: the cap is chosen from the current strength and
    // falls to 0.35. Family 0 has no such limit and returns 0.
    t.b().Fck = 55.0;
    EXPECT_EQ(0.35, Calc_Grenz_Druckzonenhoehe(&t.m, 0.4));
    t.m.Normfamilie = 0;
    EXPECT_EQ(0.0, Calc_Grenz_Druckzonenhoehe(&t.m, 0.3));

    EXPECT_EQ(10.0, Calc_Fcm(1, 10.0, 2200.0));
    EXPECT_EQ(30.0, Calc_Fcm(0, 25.0, 2200.0));
    EXPECT_EQ(38.0, Calc_Fcm(4, 30.0, 2200.0));
    // Lightweight concrete under Eurocode 2 between fck 12 and 20: the increment runs from 5 to 8.
    EXPECT_EQ(17.0, Calc_Fcm(4, 12.0, 1800.0));
    // Four above 12 the increment is 5 + 4 · 0.25 = 6, so fcm is 22. The same formula gives 8 at
    // fck 20, where it meets the normal increment. The coefficients are powers of two, so the
    // exact comparison holds.
    EXPECT_EQ(16.0 + 5.0 + 4.0 * (0.125 + 4.0 * 0.03125), Calc_Fcm(-1, 16.0, 1800.0));
    EXPECT_EQ(28.0, Calc_Fcm(4, 20.0, 1800.0));
}

TEST(MaterialGesetze, FormulaFunctions)
{
    // The search result lies 5 below the class index used elsewhere: 30 gives 4, and 4 + 5 is
    // index 9, C30/37.
    EXPECT_EQ(9, Find_Fck_Index(30.0) + 5);
    EXPECT_EQ(10, Find_Fck_Index(33.0) + 5);  // the first class above
    EXPECT_EQ(24, Find_Fck_Index(120.0));
    EXPECT_EQ(2, Find_Alte_Klasse(35.0));
    EXPECT_EQ(1, Find_Alte_Klasse(20.0));
    EXPECT_EQ(4, Find_Alte_Klasse(70.0));
    EXPECT_NEAR(0.8 + 38.0 / 440.0, Calc_E_Verhaeltnis(1, 38.0), 1e-12);
    // The ratio is capped: 0.8 + 100 / 440 would be 1.027.
    EXPECT_EQ(1.0, Calc_E_Verhaeltnis(1, 100.0));
    EXPECT_EQ(0.9523809523809523, Calc_E_Verhaeltnis(4, 38.0));
    EXPECT_EQ(0.24, Calc_Tau_Rechenwert(22, 0.0));
    EXPECT_NEAR(0.09 * std::cbrt(27.0), Calc_Tau_Rechenwert(9, 27.0), 1e-12);
    EXPECT_EQ(2.5, Get_Riss_Beiwert(1, 1));
    EXPECT_EQ(3.0, Get_Riss_Beiwert(1, 0));
    EXPECT_EQ(28.0, Get_Klasse_Fck(1, 2));
    EXPECT_EQ(35.0, Get_Klasse_Fck(0, 2));
    EXPECT_EQ(45.0, Get_Klasse_Fck(1, 12));
    EXPECT_EQ(0.0, Get_Klasse_Fck(0, 12));
    // A density of 0 falls back to 25; otherwise the unit weight is the density divided by 100.
    EXPECT_EQ(25.0, Calc_Wichte(0, 0, 0.0));
    EXPECT_EQ(18.0, Calc_Wichte(1, 1, 1800.0));
    // The logarithm takes fcm / 10 with fcm = 60 + 8. The last argument is 0, so the mean tensile
    // strength is worked out here: 2.12 · ln 7.8 = 4.355, times 1.575 = 6.859.
    EXPECT_NEAR(1.575 * 2.12 * std::log(1.0 + 6.8), Calc_Fctk_095(1, 16, 60.0, 2200.0, 0.0), 1e-12);
    double e3, e3u;
    Calc_Eps_c3(1, 15, 60.0, 2200.0, &e3, &e3u);
    EXPECT_EQ(-1.4, e3);
    EXPECT_EQ(-2.7, e3u);
    Calc_Eps_c3(0, 1, 25.0, 2200.0, &e3, &e3u);
    EXPECT_EQ(-1.35, e3);
    double tangente;
    EXPECT_EQ(30000.0, Calc_Ecm(0, 1, 25.0, 2200.0, &tangente));
    // For family 0 the tangent modulus, returned through the pointer, equals the secant modulus.
    EXPECT_EQ(30000.0, tangente);
    EXPECT_EQ(34000.0, Calc_Ec0(3, 26, 33.8, 2200.0));
}

}  // namespace
