// Minimum reinforcement for crack control per place of the section, and the reinforcement and
// bonded tendons of a place within a depth. Stresses MN/m², lengths cm, areas cm², diameters mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "bridge/proofs/brnach_mindestbewehrung.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"
#include "bridge/proofs/tests/riss_fixture.h"

namespace {

// Rectangle 100 cm wide, 50 cm high: A = 0.5 m², z_s = 25 cm. C35: f_ctm = 3.2, k_zt 0.5 gives
// f_ct,eff = 1.6. E_s = 200000 MN/m². Top bars 10 cm² of 16 mm at z = 5 (layer 0).
// N = 0: sigma_c = 0 at the web centroid, k1 = 1.5, k_c = 0.4 (pure bending), h_ct = 25 cm,
// A_ct = 2500 cm²; class B: k = 0.8 + (30 - 50) 0.006 = 0.68;
// sigma_s = sqrt(0.0012 x 2e8 x 1.6 / 16) = sqrt(24000) = 154.919;
// A_s,min = 1.6 x 0.4 x 2500 x 0.68 / 154.919 = 1088 / 154.919 = 7.02304 cm².
const double kSigmaS = std::sqrt(24000.0);

// The annex block for one test, restored afterwards.
struct Annex {
    NadEC2Parameter* b = Get_NAD_EC2();
    NadEC2Parameter alt = *b;
    explicit Annex(int basis) { b->Basis = basis; }
    ~Annex() { *b = alt; }
};
const double kAsmin = 1088.0 / kSigmaS;

struct Rechteck {
    InpDatensatz inp;
    MindestbewehrungsErgebnis erg;
    double y[4] = {0, 100, 100, 0}, z[4] = {0, 0, 50, 50};
    NachweisBewehrungslage lagen[4];
    Spannstahllage slagen[3];
    Spannstahltyp typen[3];
    Rechteck()
    {
        std::memset(&inp, 0, sizeof inp);
        std::memset(&erg, 0, sizeof erg);
        std::memset(lagen, 0, sizeof lagen);
        std::memset(slagen, 0, sizeof slagen);
        std::memset(typen, 0, sizeof typen);
        NachweisQuerschnitt& nq = inp.querschnitt;
        Set_Riss_Querschnitt(&nq, y, z, 4, QUERSCHNITT_RECHTECK, 50.0, 0.5, 25.0);
        nq.stege.steg[0][STEG_HOEHE] = 50.0;
        nq.zwangBits = NW_ZWANG_LASTSPANNUNGEN;
        nq.anzLagen[0] = 4;
        Lage(0, 10.0, 5, 5.0, 5.0);
        nq.lagen = lagen;
        inp.spannstahl.lagen = slagen;
        inp.spannstahl.typen = typen;
    }
    ~Rechteck() { JUVFree(__FILE__, __LINE__, "test", erg.rows); }
    void Lage(int i, double a, int code, double z1, double z2) { Set_Riss_Lage(&lagen[i], a, code, z1, z2); }
    // A bundle tendon layer of n tendons of 1 cm² (phi_p = 16 mm) at depth z.
    void Spannglied(int k, double n, double z, int verbund, int klasse)
    {
        slagen[k].d1 = 50.0, slagen[k].d2 = z, slagen[k].d7 = n;
        typen[k].flaeche = 1.0;
        typen[k].flags[5] = verbund, typen[k].flags[6] = klasse, typen[k].flags[7] = 1;
        inp.spannstahl.anzahl = inp.spannstahl.allokiert = k + 1;
    }
    const MindestbewehrungsZeile& Zeile(double N, const double s[4], int klasse = 2, double kc = -1.0)
    {
        EXPECT_EQ(0, Calc_Nachweis_Mindestbewehrung(&inp, klasse, nullptr, N, 0.5, kc, s, &erg, 6, 1, 3));
        return erg.rows[erg.count - 1];
    }
};

const double kBiegung[4] = {-3.0, -2.0, 1.0, 0.5};  // top compressed, bottom in tension

TEST(Mindestbewehrung, PureBendingOfARectangle)
{
    Rechteck t;
    const double keine[4] = {0, 0, 0, 0};
    const MindestbewehrungsZeile& r = t.Zeile(0.0, keine);
    EXPECT_EQ(2, t.erg.places);
    EXPECT_NEAR(1.6, t.erg.f_ct_eff, 1e-12);
    EXPECT_STREQ("Oben             ", r.orte[0].name);
    EXPECT_STREQ("Unten            ", r.orte[1].name);
    EXPECT_EQ(nullptr, r.orte[2].name);
    EXPECT_EQ(-1, r.gelistet);
    const Bewehrungsort& o = r.orte[0];
    EXPECT_NEAR(25.0, o.h_ct, 1e-12);
    EXPECT_NEAR(2500.0, o.A_ct, 1e-9);
    EXPECT_NEAR(0.0, o.sigma_c, 1e-12);
    EXPECT_NEAR(1.5, o.k1, 1e-12);
    EXPECT_NEAR(0.4, o.k_c, 1e-12);
    EXPECT_NEAR(0.68, o.k, 1e-12);
    EXPECT_NEAR(kSigmaS, o.sigma_s, 1e-9);
    EXPECT_NEAR(10.0, o.A_s_vorh, 1e-12);
    EXPECT_NEAR(kAsmin, o.A_s_min, 1e-9);
    EXPECT_NEAR(kAsmin / 10.0, o.eta, 1e-9);
    EXPECT_EQ(0.0, o.dA_s);
    // No bars at the bottom: phi_s = 0 takes 450 from the table; utilisation 2.0 and the whole
    // A_s,min is additional reinforcement.
    const Bewehrungsort& u = r.orte[1];
    EXPECT_NEAR(450.0, u.sigma_s, 1e-12);
    EXPECT_NEAR(1088.0 / 450.0, u.A_s_min, 1e-9);
    EXPECT_EQ(2.0, u.eta);
    EXPECT_NEAR(1088.0 / 450.0, u.dA_s, 1e-9);
    EXPECT_EQ(2.0, r.eta_max);
    EXPECT_NEAR(1088.0 / 450.0, t.erg.max_dA_s[1], 1e-9);
}

TEST(Mindestbewehrung, SizeFactorAndGivenKc)
{
    // Class 0 (Eurocode) with the recommended values (EN 1992-1-1 7.3.2(2)) at 50 cm:
    // k = 1 - 20 x 0.007 = 0.86; a given k_c of 0.5 replaces 0.4.
    Rechteck t;
    const Annex empfohlen(0);
    const double keine[4] = {0, 0, 0, 0};
    const MindestbewehrungsZeile& r = t.Zeile(0.0, keine, 0, 0.5);
    EXPECT_NEAR(0.86, r.orte[0].k, 1e-12);
    EXPECT_NEAR(0.5, r.orte[0].k_c, 1e-12);
    EXPECT_NEAR(0.5, r.orte[1].k_c, 1e-12);
    EXPECT_NEAR(1.6 * 0.5 * 2500.0 * 0.86 / kSigmaS, r.orte[0].A_s_min, 1e-9);
    // Class E (w_k 0.3 mm): sigma_s = sqrt(0.0018 x 2e8 x 1.6 / 16) = sqrt(36000).
    const MindestbewehrungsZeile& e = t.Zeile(0.0, keine, 5);
    EXPECT_NEAR(std::sqrt(36000.0), e.orte[0].sigma_s, 1e-9);
    EXPECT_NEAR(0.4, e.orte[0].k_c, 1e-12);
}

TEST(Mindestbewehrung, GermanAnnexSizeFactorBySmallerDimension)
{
    // DIN EN 1992-1-1/NA, NDP 7.3.2(2): k = 0.8 for h <= 30 cm, 0.5 for h >= 80 cm, linear
    // between, h the smaller of the part's height and width; without the annex the recommended
    // 1.0 / 0.65 by the height.
    const struct {
        int basis;
        double hoehe, breite, k;
    } faelle[] = {
        {1, 50.0, 100.0, 0.8 - 20.0 * 0.006},   // h = 50: 0.68
        {1, 50.0, 40.0, 0.8 - 10.0 * 0.006},    // h = width 40: 0.74
        {1, 120.0, 80.0, 0.5},                  // 80/120: h = 80
        {1, 120.0, 25.0, 0.8},                  // a wall 25 cm thick
        {0, 120.0, 80.0, 0.65},                 // recommended, by the height 120
        {0, 50.0, 25.0, 1.0 - 20.0 * 0.007},    // recommended, by the height 50
    };
    for (const auto& f : faelle) {
        Rechteck t;
        const Annex a(f.basis);
        t.inp.querschnitt.stege.steg[0][STEG_HOEHE] = f.hoehe;
        t.inp.querschnitt.stege.steg[0][STEG_BREITE] = f.breite;
        const double keine[4] = {0, 0, 0, 0};
        const MindestbewehrungsZeile& r = t.Zeile(0.0, keine, 0);
        EXPECT_NEAR(f.k, r.orte[0].k, 1e-12) << f.basis << " " << f.hoehe << "/" << f.breite;
        EXPECT_NEAR(f.k, r.orte[1].k, 1e-12) << f.basis << " " << f.hoehe << "/" << f.breite;
        // The classes of DIN FB 102 keep 0.8 / 0.5 by the height.
        const double k_fb = f.hoehe >= 80.0 ? 0.5 : 0.8 - (f.hoehe - 30.0) * 0.006;
        EXPECT_NEAR(k_fb, t.Zeile(0.0, keine, 2).orte[0].k, 1e-12) << f.hoehe;
    }
}

TEST(Mindestbewehrung, SizeFactorByTheCauseOfTheRestraint)
{
    // DIN FB 102, II-4.4.2.2 (3) and DIN EN 1992-1-1/NA, NDP 7.3.2 (2): restraint arising in the
    // member itself k = 0.8 for h <= 30 cm, 0.5 for h >= 80 cm, linear between; restraint
    // imposed from outside (settlement, a temperature gradient in a continuous girder) k = 1.0.
    // EN 1992-1-1 7.3.2 (2) recommended: 1.0 up to 30 cm, 0.65 from 80 cm, for every cause.
    const struct {
        bool empfohlen;
        int zwang;
        double h, k;
    } faelle[] = {
        {false, ZWANG_IM_BAUTEIL, 20.0, 0.8},  {false, ZWANG_IM_BAUTEIL, 30.0, 0.8},
        {false, ZWANG_IM_BAUTEIL, 55.0, 0.65}, {false, ZWANG_IM_BAUTEIL, 80.0, 0.5},
        {false, ZWANG_IM_BAUTEIL, 120.0, 0.5}, {false, ZWANG_VON_AUSSEN, 20.0, 1.0},
        {false, ZWANG_VON_AUSSEN, 55.0, 1.0},  {false, ZWANG_VON_AUSSEN, 120.0, 1.0},
        {true, ZWANG_IM_BAUTEIL, 55.0, 0.825}, {true, ZWANG_VON_AUSSEN, 55.0, 0.825},
        {true, ZWANG_VON_AUSSEN, 120.0, 0.65},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(f.k, Mindestbewehrung_Dickenbeiwert(f.empfohlen, f.zwang, f.h), 1e-12)
            << f.empfohlen << " " << f.zwang << " " << f.h;
    // The proof takes restraint in the member itself and says so in its record.
    Rechteck t;
    t.erg.zwang = ZWANG_VON_AUSSEN;
    const double keine[4] = {0, 0, 0, 0};
    EXPECT_NEAR(0.68, t.Zeile(0.0, keine, 2).orte[0].k, 1e-12);  // h = 50 cm
    EXPECT_EQ(ZWANG_IM_BAUTEIL, t.erg.zwang);
}

TEST(Mindestbewehrung, NormalForceSetsKcAndTheTensionZone)
{
    struct Fall {
        double N;        // kN
        double h_ct;     // cm
        double k_c;
    } faelle[] = {
        // sigma_N = -2: h_ct = 1.6 x 25 / 3.6; k_c = 0.4 (1 - 2 / (1.5 x 1.6)) (compression)
        {-1000.0, 1.6 * 25.0 / 3.6, 0.4 * (1.0 - 2.0 / 2.4)},
        // sigma_N = 2 > f_ct,eff: no compression zone, the whole height; k_c = 1
        {1000.0, 50.0, 1.0},
        // sigma_N = f_ct,eff exactly: the whole height, no division by zero
        {800.0, 50.0, 1.0},
        // sigma_N = 1.2: h_ct = 25 x 1.6 / 0.4 = 100 beyond the section, the whole height;
        // k_c = 0.4 (1 + 1.2 / (2/3 x 1.6)) = 0.85
        {600.0, 50.0, 0.85},
        // sigma_N = -5 (a ring's or a web's compression beyond k1 f_ct,eff = 2.4): h_ct =
        // 25 x 1.6 / 6.6; 0.4 (1 - 5 / 2.4) = -0.433 < 0, and EN 1992-1-1 7.3.2 (2) (7.2)
        // (DIN FB 102 II-4.4.2.2 (4.195)) keeps 0 <= k_c <= 1: k_c = 0 (it used to list -0.43)
        {-2500.0, 1.6 * 25.0 / 6.6, 0.0},
    };
    for (const Fall& f : faelle) {
        Rechteck t;
        t.inp.querschnitt.zwangBits = 0;
        const double keine[4] = {0, 0, 0, 0};
        const MindestbewehrungsZeile& r = t.Zeile(f.N, keine);
        EXPECT_NEAR(f.h_ct, r.orte[0].h_ct, 1e-9) << f.N;
        EXPECT_NEAR(f.h_ct * 100.0, r.orte[0].A_ct, 1e-7) << f.N;
        EXPECT_NEAR(f.k_c, r.orte[0].k_c, 1e-9) << f.N;
        EXPECT_NEAR(f.h_ct, r.orte[1].h_ct, 1e-9) << f.N;
    }
}

TEST(Mindestbewehrung, EdgeStressesAndRestraint)
{
    // With the load bits a compressed edge (top -2 <= -1) is not proved; the bottom (1) is.
    Rechteck t;
    const MindestbewehrungsZeile& r = t.Zeile(0.0, kBiegung);
    EXPECT_EQ(-2.0, r.orte[0].sigma_rand);
    EXPECT_EQ(1.0, r.orte[1].sigma_rand);
    EXPECT_EQ(0.0, r.orte[0].h_ct);
    EXPECT_EQ(0.0, r.orte[0].eta);
    EXPECT_NEAR(25.0, r.orte[1].h_ct, 1e-12);
    EXPECT_NEAR(-3.0, t.erg.sigma_ecke[0], 1e-12);
    // Pure restraint: every edge stress 0 and every place proved.
    t.inp.querschnitt.zwangBits = 0;
    const MindestbewehrungsZeile& s = t.Zeile(0.0, kBiegung);
    EXPECT_EQ(0.0, s.orte[0].sigma_rand);
    EXPECT_EQ(0.0, s.orte[1].sigma_rand);
    EXPECT_NEAR(kAsmin / 10.0, s.orte[0].eta, 1e-9);
    // Only bit 1 counts as load stresses too.
    t.inp.querschnitt.zwangBits = 0x2;
    EXPECT_EQ(-2.0, t.Zeile(0.0, kBiegung).orte[0].sigma_rand);
}

TEST(Mindestbewehrung, BondedTendonsReduceTheMinimum)
{
    // Bottom bars 10 cm² of 16 mm at z = 45; 2 tendons of 1 cm² (bundle, phi_p 16 mm), bond kind 2,
    // steel class 3: xi = 0.7, xi1 = sqrt(0.7 x 16 / 16) = 0.83666 at z = 40 (10 cm from the
    // bottom, 5 cm from the bar centroid). A_s,min = 7.02304 - 0.83666 x 2 = 5.34972 cm².
    // Not counted: a tendon without bond (kind 3) and one beyond the tension zone.
    Rechteck t;
    t.Lage(2, 10.0, 5, 45.0, 45.0);
    t.Spannglied(0, 2.0, 40.0, 2, 3);
    t.Spannglied(1, 4.0, 42.0, 3, 3);
    t.Spannglied(2, 4.0, 20.0, 2, 3);
    const MindestbewehrungsZeile& r = t.Zeile(0.0, kBiegung);
    const Bewehrungsort& u = r.orte[1];
    const double xi1 = std::sqrt(0.7);
    EXPECT_NEAR(2.0, u.A_p, 1e-12);
    EXPECT_NEAR(xi1, u.xi1, 1e-12);
    EXPECT_NEAR(10.0, u.A_s_vorh, 1e-12);
    EXPECT_NEAR(kAsmin - 2.0 * xi1, u.A_s_min, 1e-9);
    EXPECT_NEAR((kAsmin - 2.0 * xi1) / 10.0, u.eta, 1e-9);
}

TEST(Mindestbewehrung, ReinforcementOfAPlaceWithinADepth)
{
    // Top bars 10 cm² (16 mm) at z = 5 and a side layer of 8 cm² (10 mm) from z = 5 to 45: within
    // 25 cm of the top half of the side layer counts, 4 cm² at a mean depth of 15 cm.
    // A_s = 14, centroid (50 + 60) / 14; phi_s = (256 + 100) / 26.
    Rechteck t;
    t.Lage(1, 8.0, 2, 5.0, 45.0);
    RissbereichBewehrung b;
    EXPECT_EQ(1, Sum_Bewehrung_Rissbereich(&t.inp, 0, 25.0, &b, 2, 1));
    EXPECT_NEAR(14.0, b.A_s, 1e-12);
    EXPECT_NEAR(110.0 / 14.0, b.e_s, 1e-12);
    EXPECT_NEAR(356.0 / 26.0, b.phi_s, 1e-12);
    // From the bottom: the side layer counts from its lower end, the top bars do not.
    Sum_Bewehrung_Rissbereich(&t.inp, 1, 25.0, &b, 2, 1);
    EXPECT_NEAR(4.0, b.A_s, 1e-12);
    EXPECT_NEAR(15.0, b.e_s, 1e-12);
    EXPECT_NEAR(10.0, b.phi_s, 1e-12);
    // Bottom bars 2 cm² of 10 mm at z = 45 only: a tendon 40 cm from the bottom lies 35 cm from
    // their centroid and counts only without the 30 cm rule; bond kind 2, class 1: xi = 0.5,
    // xi1 = sqrt(0.5 x 10 / 16).
    t.Lage(1, 0.0, 2, 5.0, 45.0);
    t.Lage(2, 2.0, 2, 45.0, 45.0);
    t.Spannglied(0, 1.0, 10.0, 2, 1);
    Sum_Bewehrung_Rissbereich(&t.inp, 1, 44.0, &b, 2, 1);
    EXPECT_NEAR(2.0, b.A_s, 1e-12);
    EXPECT_NEAR(5.0, b.e_s, 1e-12);
    EXPECT_NEAR(0.0, b.A_p, 1e-12);
    Sum_Bewehrung_Rissbereich(&t.inp, 1, 44.0, &b, 2, 0);
    EXPECT_NEAR(1.0, b.A_p, 1e-12);
    EXPECT_NEAR(40.0, b.e_p, 1e-12);
    EXPECT_NEAR(std::sqrt(0.5 * 10.0 / 16.0), b.xi1_A_p, 1e-12);
    EXPECT_NEAR(0.5 * 10.0 / 16.0, b.xi_A_p, 1e-12);
    // From the top the tendon lies 10 cm deep: it counts for depths beyond 10 cm only; other
    // places count no tendons.
    Sum_Bewehrung_Rissbereich(&t.inp, 0, 11.0, &b, 2, 0);
    EXPECT_NEAR(1.0, b.A_p, 1e-12);
    Sum_Bewehrung_Rissbereich(&t.inp, 0, 10.0, &b, 2, 0);
    EXPECT_NEAR(0.0, b.A_p, 1e-12);
    Sum_Bewehrung_Rissbereich(&t.inp, 2, 50.0, &b, 2, 0);
    EXPECT_NEAR(0.0, b.A_p, 1e-12);
}

TEST(Mindestbewehrung, RingLayersAndTendonRingsWithinADepth)
{
    // Ring of outer radius R = 100 and inner radius 50; outer layer 20 cm² (16 mm) 10 cm inside
    // the outer face (radius 90), inner layer 10 cm² (10 mm) 5 cm outside the inner face (radius
    // 55). Within half the height each ring has half its arc inside (half angle 90°), centroid
    // R - rho sin(theta) / theta below the face: 100 - 180 / pi and 100 - 110 / pi.
    InpDatensatz inp;
    std::memset(&inp, 0, sizeof inp);
    NachweisQuerschnitt& nq = inp.querschnitt;
    for (NachweisWertesatz& w : nq.werte) {
        w.typ = QUERSCHNITT_KREISRING;
        w.hoehe = 200.0;
        w.innenDurchmesser = 100.0;
    }
    NachweisBewehrungslage lagen[2];
    std::memset(lagen, 0, sizeof lagen);
    for (int v = 0; v < NW_VARIANTEN; ++v) lagen[0].flaeche[v] = 20.0, lagen[1].flaeche[v] = 10.0;
    lagen[0].randabstand = 10.0, lagen[0].durchmesser = 5;
    lagen[1].randabstand = 5.0, lagen[1].durchmesser = 2;
    nq.anzLagen[0] = 2;
    nq.lagen = lagen;
    RissbereichBewehrung b;
    for (int ort : {0, 1}) {
        Sum_Bewehrung_Rissbereich(&inp, ort, 100.0, &b, 2, 0);
        EXPECT_NEAR(15.0, b.A_s, 1e-9) << ort;
        EXPECT_NEAR((10.0 * (100.0 - 180.0 / M_PI) + 5.0 * (100.0 - 110.0 / M_PI)) / 15.0, b.e_s, 1e-9) << ort;
        EXPECT_NEAR((256.0 + 100.0) / 26.0, b.phi_s, 1e-12) << ort;
    }
    Sum_Bewehrung_Rissbereich(&inp, 0, 10.0, &b, 2, 0);   // just reaching the outer layer
    EXPECT_NEAR(0.0, b.A_s, 1e-12);
    Sum_Bewehrung_Rissbereich(&inp, 0, 200.0, &b, 2, 0);  // the whole ring: centroid at the centre
    EXPECT_NEAR(30.0, b.A_s, 1e-9);
    EXPECT_NEAR(100.0, b.e_s, 1e-9);
    // Application 53: each tendon layer is its tendon ring, as in the section values (the first
    // used to count as a tendon at its point): the first 30 cm inside the outer face (radius
    // 70), the second 20 cm (radius 80); half of each 4 cm² lies within half the height, at
    // R - rho sin(theta) / theta = 100 - 140 / pi and 100 - 160 / pi below the face.
    Spannstahllage sl[2];
    Spannstahltyp st[2];
    std::memset(sl, 0, sizeof sl);
    std::memset(st, 0, sizeof st);
    for (int k = 0; k < 2; ++k) {
        st[k].flaeche = 1.0;
        st[k].flags[5] = 1, st[k].flags[6] = 3, st[k].flags[7] = 1;   // xi 0.8
        sl[k].d7 = 4.0;
    }
    sl[0].d1 = 100.0, sl[0].d2 = 30.0, sl[0].d5 = 30.0;
    sl[1].d5 = 20.0;
    inp.spannstahl.anzahl = inp.spannstahl.allokiert = 2;
    inp.spannstahl.lagen = sl;
    inp.spannstahl.typen = st;
    setenv("ZW_CUROB_APPNR", "53", 1);
    Sum_Bewehrung_Rissbereich(&inp, 0, 100.0, &b, 2, 0);
    unsetenv("ZW_CUROB_APPNR");
    EXPECT_NEAR(2.0 + 2.0, b.A_p, 1e-9);
    EXPECT_NEAR((2.0 * (100.0 - 140.0 / M_PI) + 2.0 * (100.0 - 160.0 / M_PI)) / 4.0, b.e_p, 1e-9);
    EXPECT_NEAR(4.0 * std::sqrt(0.8 * b.phi_s / 16.0), b.xi1_A_p, 1e-9);
    // The same from the bottom face: the rings are symmetric.
    setenv("ZW_CUROB_APPNR", "53", 1);
    Sum_Bewehrung_Rissbereich(&inp, 1, 100.0, &b, 2, 0);
    unsetenv("ZW_CUROB_APPNR");
    EXPECT_NEAR(4.0, b.A_p, 1e-9);
    // Any other application: both layers are tendons at their points (the second at z = 0).
    setenv("ZW_CUROB_APPNR", "11", 1);
    Sum_Bewehrung_Rissbereich(&inp, 0, 100.0, &b, 2, 0);
    unsetenv("ZW_CUROB_APPNR");
    EXPECT_NEAR(8.0, b.A_p, 1e-9);
}

TEST(Mindestbewehrung, PermittedSteelStressByDiameter)
{
    struct Fall {
        double phi;
        bool breit;
        double sigma;
    } faelle[] = {
        {0.0, false, 450.0},  {4.0, false, 450.0}, {5.0, true, 450.0},   {30.0, false, 160.0},
        {28.0, false, 160.0}, {42.0, true, 160.0}, {43.0, true, 160.0},
        {10.0, false, 240.0 + 40.0 * 3.0 / 4.0},   // between 13 (240) and 9 (280)
        {10.0, true, 320.0 + 40.0 / 3.0},          // between 11 (320) and 8 (360)
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(f.sigma, Zul_Stahlspannung_Durchmesser(f.phi, f.breit), 1e-9) << f.phi << " " << f.breit;
}

TEST(Mindestbewehrung, TBeamFlangesAndAbsentPlaces)
{
    // Flange 200 x 20 on a web 40 x 80 (y 80..120): A = 7200 cm², z_s = 232000 / 7200 = 32.222.
    // Left flange part 80 x 20: area 1600, thickness 20, centroid 10 below the top. N = 0:
    // sigma_c = 1.6 (1 - 10 / 32.222) = 1.10345 at the flange's centroid; flange rule
    // EN 1992-1-1 (7.3): F_cr = sigma_c A_ct, k_c = 0.9 F_cr / (A_ct f_ct,eff) = 0.9 x 1.10345 /
    // 1.6 = 0.62069 (not 0.81379 of eq. (7.2)); h_ct = z_s (beyond the flange: whole part);
    // k = 0.8 (20 cm); no bars: sigma_s = 450, A_s,min = 1.6 k_c 1600 0.8 / 450 = 2.8248 cm².
    // N = -1440 kN (sigma_N = -2.0): sigma_c = 1.6 - 3.6 x 10 / 32.222 = 0.48276,
    // 0.9 x 0.48276 / 1.6 = 0.27155 < 0.5: k_c = 0.5. The right flange has no area: not proved.
    double y[10] = {0, 200, 200, 120, 120, 120, 80, 80, 80, 0};
    double z[10] = {0, 0, 20, 20, 20, 100, 100, 20, 20, 20};
    const double zs = 232000.0 / 7200.0;
    const struct {
        int klasse;
        double N, sigma_c, k_c;
    } faelle[] = {
        {2, 0.0, 1.6 * (1.0 - 10.0 / zs), 0.9 * (1.0 - 10.0 / zs)},
        {0, 0.0, 1.6 * (1.0 - 10.0 / zs), 0.9 * (1.0 - 10.0 / zs)},  // Eurocode: the same rule
        {0, -1440.0, 1.6 - 3.6 * 10.0 / zs, 0.5},
    };
    for (const auto& f : faelle) {
        const Annex deutschland(1);
        InpDatensatz inp;
        std::memset(&inp, 0, sizeof inp);
        NachweisQuerschnitt& nq = inp.querschnitt;
        Set_Riss_Querschnitt(&nq, y, z, 10, QUERSCHNITT_PLATTENBALKEN, 100.0, 0.72, zs);
        for (NachweisWertesatz& w : nq.werte)
            w.teilFlaeche[0] = 1600.0, w.teilDicke[0] = 20.0, w.teilZs[0] = 10.0, w.teilBreite[0] = 80.0;
        nq.stege.steg[0][STEG_HOEHE] = 100.0;
        MindestbewehrungsErgebnis erg;
        std::memset(&erg, 0, sizeof erg);
        const double keine[4] = {0, 0, 0, 0};
        EXPECT_EQ(0, Calc_Nachweis_Mindestbewehrung(&inp, f.klasse, nullptr, f.N, 0.5, -1.0, keine, &erg, 6, 1, 3));
        ASSERT_EQ(1, erg.count);
        EXPECT_EQ(4, erg.places);
        const MindestbewehrungsZeile& r = erg.rows[0];
        EXPECT_STREQ("Gurt links   oben", r.orte[2].name);
        const Bewehrungsort& g = r.orte[2];
        EXPECT_NEAR(f.sigma_c, g.sigma_c, 1e-9) << f.N;
        EXPECT_EQ(0.0, g.k1);  // not used by the flange rule
        EXPECT_NEAR(f.k_c, g.k_c, 1e-9) << f.N;
        if (f.N == 0.0) {
            EXPECT_NEAR(zs, g.h_ct, 1e-9);
            EXPECT_NEAR(1600.0, g.A_ct, 1e-9);
            EXPECT_NEAR(0.8, g.k, 1e-12);  // 20 cm; under the annex min(20, 80)
            EXPECT_NEAR(1.6 * f.k_c * 1600.0 * 0.8 / 450.0, g.A_s_min, 1e-9);
            EXPECT_EQ(2.0, g.eta);
        }
        const Bewehrungsort& leer = r.orte[3];
        EXPECT_STREQ("Gurt rechts  oben", leer.name);
        EXPECT_EQ(0.0, leer.h_ct);
        EXPECT_EQ(0.0, leer.A_s_min);
        EXPECT_EQ(0.0, leer.eta);
        JUVFree(__FILE__, __LINE__, "test", erg.rows);
    }
}

TEST(Mindestbewehrung, BoxGirderWebsAndBottomSlab)
{
    // Corner points 16 (0, 0), 4 (400, 0), 9 (300, 200) with -2, -2, 4: sigma = -2 + 0.03 z. Left
    // web points 12, 13 at z 20 and 180 (mean 100): 1.0; right web 7, 8 at z 30 and 190: 1.3.
    // The webs are proved whatever the load bits, with their height as tension zone and k_c of
    // webs (DIN FB 102 II-4.4.2.2): 0.4 (1 + sigma_c / (k1 f_ct,eff)), sigma_c the mean stress of
    // N: N = 0 gives 0.4; N = -1000 kN on A = 5 m² (sigma_c = -0.2) with k1 = 1.5 x 160 / 100 =
    // 2.4: 0.4 (1 - 0.2 / 3.84) = 0.379167.
    // Bottom slab left (place 2): centroid 190 cm below the top of a 200 cm section with
    // z_s = 80: sigma_c = 1.6 + (0 - 1.6) / 120 x 10 = 1.46667 (10 cm above the bottom face);
    // flange rule: k_c = 0.9 x 1.46667 / 1.6 = 0.825.
    double y[36] = {}, z[36] = {};
    y[4] = 400.0, y[9] = 300.0, z[9] = 200.0;
    y[12] = y[13] = 100.0, z[12] = 20.0, z[13] = 180.0;
    y[7] = y[8] = 300.0, z[7] = 30.0, z[8] = 190.0;
    InpDatensatz inp;
    std::memset(&inp, 0, sizeof inp);
    NachweisQuerschnitt& nq = inp.querschnitt;
    Set_Riss_Querschnitt(&nq, y, z, 36, QUERSCHNITT_HOHLKASTEN, 200.0, 5.0, 80.0);
    for (NachweisWertesatz& w : nq.werte) w.teilFlaeche[2] = 3000.0, w.teilDicke[2] = 20.0, w.teilZs[2] = 190.0;
    nq.stege.anzahl = 2;
    for (int s = 0; s < 2; ++s) {
        nq.stege.steg[s][STEG_FLAECHE] = 4000.0;
        nq.stege.steg[s][STEG_HOEHE] = 160.0;
    }
    MindestbewehrungsErgebnis erg;
    std::memset(&erg, 0, sizeof erg);
    const double s[4] = {-2.0, -2.0, 4.0, 4.0};
    EXPECT_EQ(0, Calc_Nachweis_Mindestbewehrung(&inp, 2, nullptr, 0.0, 0.5, -1.0, s, &erg, 6, 1, 3));
    EXPECT_EQ(8, erg.places);
    const MindestbewehrungsZeile& r = erg.rows[0];
    EXPECT_STREQ("Steg links       ", r.orte[6].name);
    EXPECT_NEAR(1.0, r.orte[6].sigma_rand, 1e-9);
    EXPECT_NEAR(1.3, r.orte[7].sigma_rand, 1e-9);
    EXPECT_EQ(0.0, r.orte[0].sigma_rand);  // no load bits: the slabs unstressed
    for (int i : {6, 7}) {
        EXPECT_NEAR(0.0, r.orte[i].sigma_c, 1e-12);
        EXPECT_NEAR(2.4, r.orte[i].k1, 1e-12);
        EXPECT_NEAR(0.4, r.orte[i].k_c, 1e-12);
        EXPECT_NEAR(160.0, r.orte[i].h_ct, 1e-12);
        EXPECT_NEAR(4000.0, r.orte[i].A_ct, 1e-9);
        EXPECT_NEAR(0.5, r.orte[i].k, 1e-12);  // 160 cm
    }
    EXPECT_NEAR(1.6 - 1.6 / 120.0 * 10.0, r.orte[2].sigma_c, 1e-9);
    EXPECT_NEAR(0.9 * (1.0 - 10.0 / 120.0), r.orte[2].k_c, 1e-9);
    EXPECT_NEAR(120.0, r.orte[2].h_ct, 1e-9);  // (h - z_s) f / f
    EXPECT_EQ(0.0, r.orte[1].h_ct);           // a slab without area
    Calc_Nachweis_Mindestbewehrung(&inp, 2, nullptr, -1000.0, 0.5, -1.0, s, &erg, 6, 1, 3);
    EXPECT_NEAR(-0.2, erg.rows[1].orte[6].sigma_c, 1e-12);
    EXPECT_NEAR(0.4 * (1.0 - 0.2 / 3.84), erg.rows[1].orte[6].k_c, 1e-12);
    // A given k_c replaces the computed one, in the webs too.
    Calc_Nachweis_Mindestbewehrung(&inp, 2, nullptr, 0.0, 0.5, 0.5, s, &erg, 6, 1, 3);
    EXPECT_EQ(0.5, erg.rows[2].orte[2].k_c);
    EXPECT_EQ(0.5, erg.rows[2].orte[6].k_c);
    JUVFree(__FILE__, __LINE__, "test", erg.rows);
}

TEST(Mindestbewehrung, BoxGirderPlacesOfBothSidesTakeMirroredLayers)
{
    // The default box outline (36 points, symmetric about y = 0) with one layer per edge; edge i
    // of the outer outline mirrors 19 - i, edge i of the inner outline 55 - i. Each mirrored pair
    // gets its own area: outer 1 + min(i, 19 - i), inner 11 + min(i - 20, 35 - i), all at z = 5
    // (counted whole within a depth of 1000 cm). Left top slab, layers 18, 19, 21, 22:
    // 2 + 1 + 12 + 13 = 28 cm²; left web, layers 26, 25, 24, 12: 17 + 16 + 15 + 8 = 56 cm²;
    // left bottom slab 27, 10, 11: 18 + 10 + 9 = 37; left cantilever 13 .. 17: 7 + 6 + 5 + 4 + 3.
    SpiegelKasten kasten;
    InpDatensatz& inp = kasten.inp;
    const double erwartet[4] = {3.0 + 4.0 + 5.0 + 6.0 + 7.0, 28.0, 37.0, 56.0};
    const int links[4] = {0, 1, 2, 6}, rechts[4] = {4, 3, 5, 7};
    for (int k = 0; k < 4; ++k) {
        RissbereichBewehrung l, r;
        Sum_Bewehrung_Rissbereich(&inp, links[k], 1000.0, &l, 2, 1);
        Sum_Bewehrung_Rissbereich(&inp, rechts[k], 1000.0, &r, 2, 1);
        EXPECT_NEAR(erwartet[k], l.A_s, 1e-12) << links[k];
        EXPECT_NEAR(erwartet[k], r.A_s, 1e-12) << rechts[k];
    }
}

TEST(Mindestbewehrung, RecordKeepsTheLargestUtilisationAndAdditionalReinforcement)
{
    Rechteck t;
    t.Lage(2, 1.0, 5, 45.0, 45.0);  // 1 cm² at the bottom
    const double keine[4] = {0, 0, 0, 0};
    t.Zeile(0.0, kBiegung);         // only the bottom: A_s,min / 1
    t.Zeile(0.0, keine);            // both places, the same at the bottom
    t.Zeile(-1000.0, kBiegung);     // compression: smaller
    EXPECT_EQ(3, t.erg.count);
    EXPECT_EQ(0, t.erg.governing);  // the first of equal rows
    EXPECT_NEAR(kAsmin, t.erg.eta_max, 1e-9);
    EXPECT_NEAR(kAsmin - 1.0, t.erg.max_dA_s[1], 1e-9);
    EXPECT_EQ(0.0, t.erg.max_dA_s[0]);
}

}  // namespace
