// Loading an element's proof section from the host record files: interpolation, slopes, tendon
// groups and centroid, the five value kinds, the caches and the normal stress.
// Lengths cm, areas cm² (value kinds: A and moments x 0.0001), forces kN.
#include "bridge/proof_section/brqinp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/proof_section/br_geometrie.h"
#include "bridge/proof_section/inpdaten.h"
#include "bridge/testing/proof_fixture.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zw_log.h"

namespace {

const double kPi = 3.14159265358979323846;

// Host record files of a component with the given library sections and settings.
struct Komponente : ProofDir {
    MaterialTeil1 teil1;
    MaterialTeil2 teil2;
    InpDatensatz inp;
    Komponente() { std::memset(&inp, 0, sizeof inp); }
    ~Komponente() { Free_NachweisQuerschnitt(&inp); }
    void Material(const MaterialNachweisOptionen& o)
    {
        Write_Test_Brd1(0, o);
        ASSERT_EQ(Read_Material_Record(0, &teil1, &teil2), 0);
    }
    int Load(int element, int start, int end, double x, double length = 10.0)
    {
        Free_NachweisQuerschnitt(&inp);
        return Load_NachweisQuerschnitt(&inp, 0, element, start, end, x, 0, length, teil1, teil2);
    }
};

// Free concrete E = 30 000 N/mm², free steel E_s = 200 000 N/mm²: n_s = 6.667.
MaterialNachweisOptionen Freie_Materialien()
{
    MaterialNachweisOptionen o = {};
    o.betonSorte = 20;
    o.betonstahlSorte = 5;
    o.freierBeton.fck = 25000.0;
    o.freierBeton.E = 30000000.0;
    o.freierStahl.fyk = 500000.0;
    o.freierStahl.Es = 200000000.0;
    o.buegelneigung = 90.0;
    o.buegelneigung4227 = 90.0;
    return o;
}

// One tendon layer of `n` tendons of area a1 (cm²) and duct area ad (cm²), E 195 000 N/mm², bond
// type `art`, prestrain eps (per mille), at (y, z) with the depth h (a ring's distance from the
// outer edge, as the tendon sheet stores it).
void Write_Lage(double y, double z, double h, double n, double a1, double ad, double eps, int norm,
                int art = 2)
{
    Spannstahltabelle t{};
    t.anzahl = t.allokiert = 1;
    t.eingabeModus = 1;
    Alloc_Spannstahllagen(&t);
    Spannstahltyp& ty = t.typen[0];
    std::strcpy(ty.typName, "Litze");
    ty.eModul = 195000.0;
    ty.fp01k = 1500.0;
    ty.fpk = 1770.0;
    ty.flaeche = a1;
    ty.flags[5] = art;
    ty.hullrohrWerte[1] = ad;
    Spannstahllage& l = t.lagen[0];
    std::strcpy(l.name, "Lage 1");
    l.d1 = y;
    l.d2 = z;
    l.d3 = h;
    l.d7 = n;
    l.d8 = eps;
    Write_Spannstahl_File("BrAp.tmp", &t, norm);
    Free_Spannstahllagen(&t);
}

// One tendon layer: 2 tendons of 1.5 cm², E 195 000 N/mm², bond type `art`, duct 10 cm² each,
// prestrain 5 per mille (DIN 4227: P = 2 1.5 0.0001 195 000 5 = 292.5 kN).
void Write_Spannglied(double y, double z, int art) { Write_Lage(y, z, 0.0, 2.0, 1.5, 10.0, 5.0, 0, art); }

// Ring D 140 / d 100 cm about its centre (70, 70).
void Set_Ring_140_100(Bibliotheksquerschnitt& r)
{
    r.q.werte.hoehe = 140.0;
    r.q.werte.innenDurchmesser = 100.0;
    Create_Circle_Polygon(32, 140.0, 70.0, 70.0, r.q.konturY, r.q.konturZ);
    Calc_Querschnittswerte(&r.q);
}

// T-beams with their web bottoms at z_a and z_b as library sections 0 and 1.
void Write_Plattenbalken(Bibliotheksquerschnitt& a, Bibliotheksquerschnitt& b, double z_a,
                         double z_b)
{
    a.q.konturZ[5] = a.q.konturZ[6] = z_a;
    b.q.konturZ[5] = b.q.konturZ[6] = z_b;
    Calc_Querschnittswerte(&a.q);
    Calc_Querschnittswerte(&b.q);
    Write_Test_Brq1({&a.q, &b.q});
}

}  // namespace

TEST(ElementSection, EqualSectionsGiveTheStartSectionAndNoSlopes)
{
    Komponente k;
    Bibliotheksquerschnitt r(QUERSCHNITT_RECHTECK);
    Write_Test_Brq1({&r.q});
    Write_Test_Brgl(GlobaleinstellungenVorgabe);
    k.Material(Freie_Materialien());
    EXPECT_EQ(k.Load(0, 0, 0, 0.5), 0);
    const NachweisQuerschnitt& nq = k.inp.querschnitt;
    EXPECT_STREQ(nq.name, r.q.name);
    for (double s : nq.steigungen) EXPECT_EQ(s, 0.0);
    for (const NachweisUmriss& u : nq.umriss) {
        ASSERT_EQ(u.anzahl, 4);
        EXPECT_EQ(u.y[2], 80.0);
        EXPECT_EQ(u.z[2], 120.0);
    }
    EXPECT_EQ(k.inp.norm, r.q.normFamilie);  // application 53: the family of the start section
    EXPECT_EQ(nq.buegelneigungFB, 0.017453292519943295 * 90.0);
    EXPECT_EQ(+nq.faktoren.werte[1], 1.3);  // gamma_c accidental
    EXPECT_EQ(+nq.faktoren.werte[3], 0.0);
    EXPECT_EQ(+nq.faktoren.werte[6], 1.15);  // gamma_s fatigue
    EXPECT_STREQ(nq.material.beton.name, "Frei");
    EXPECT_EQ(nq.plattenBH, -1.0);
    // A single-variant section holds the same values in all three blocks; the box of Brqu.tmp
    // keeps them.
    EXPECT_EQ(std::memcmp(&nq.werte[0], &nq.werte[2], sizeof nq.werte[0]), 0);
    EXPECT_NEAR(NW_A(nq.werte[0], 1), 0.96, 1e-12);
    EXPECT_TRUE(k.Has("BR12Brqu.tmp"));
    EXPECT_TRUE(k.Has("BR12Brq2.tmp"));
}

TEST(ElementSection, TableConcreteTakesTheModulusOfTheSectionsFamily)
{
    // C30/37 (code 9): E_cm 22000 (38 / 10)^0.3 = 32836.6 MN/m² under Eurocode (EN 1992-1-1
    // Table 3.1), (0.8 + 38 / 440) 9500 38^(1/3) = 28309.4 MN/m² under DIN Fachbericht 102.
    const struct {
        int norm;
        double E;
    } faelle[] = {{3, 32836.57}, {1, 28309.36}};
    for (const auto& f : faelle) {
        Komponente k;
        Bibliotheksquerschnitt r(QUERSCHNITT_RECHTECK);
        r.q.normFamilie = f.norm;
        Write_Test_Brq1({&r.q});
        Write_Test_Brgl(GlobaleinstellungenVorgabe);
        MaterialNachweisOptionen o = Freie_Materialien();
        o.betonSorte = 9;
        o.betonstahlSorte = 3;
        k.Material(o);
        ASSERT_EQ(k.Load(0, 0, 0, 0.5), 0);
        EXPECT_EQ(k.inp.norm, f.norm);
        EXPECT_STREQ(k.inp.querschnitt.material.beton.name, "C30/37");
        EXPECT_NEAR(k.inp.querschnitt.material.beton.E_cm / 1000.0, f.E, 0.01) << f.norm;
    }
}

TEST(ElementSection, HalfwayBetweenTwoTBeams)
{
    // T-beams 100 and 140 high (web bottom at z 100 and 140), element 10 m: at x 0.5 the outline
    // is 120 high. The bottom edge moves 40 cm more than the top: its slope exceeds that of the
    // top by 40 / (100 10) = 0.04.
    Komponente k;
    Bibliotheksquerschnitt a(QUERSCHNITT_PLATTENBALKEN), b(QUERSCHNITT_PLATTENBALKEN);
    Write_Plattenbalken(a, b, 100.0, 140.0);
    k.Material(Freie_Materialien());
    EXPECT_EQ(k.Load(1, 0, 1, 0.5), 0);
    const NachweisQuerschnitt& nq = k.inp.querschnitt;
    EXPECT_EQ(nq.umriss[0].z[5], 120.0);
    EXPECT_EQ(nq.werte[0].hoehe, 120.0);
    EXPECT_NEAR(nq.steigungen[2] - nq.steigungen[0], 0.04, 1e-12);
    EXPECT_NEAR(nq.steigungen[0], (a.q.werte.zs - b.q.werte.zs) / 1000.0, 1e-12);
    EXPECT_EQ(nq.steigungen[1], 0.0);  // the web faces stay
    // The first effective-width cases fill the slots: span 3000, mode 1.
    EXPECT_EQ(nq.mitwBreite[0].spannweite, 3000.0);
    EXPECT_EQ(nq.mitwBreite[1].modus, 1);
    EXPECT_EQ(nq.werte[1].typ, QUERSCHNITT_PLATTENBALKEN);
}

// The read-only build follows the element and the load asked for, whichever was asked before:
// between T-beams 100 and 140 high the web bottom lies at 100 + 40 x. The next calculation
// builds anew.
TEST(ElementSection, ReadOnlyBuildFollowsTheElementAndTheLoad)
{
    Komponente k;
    Bibliotheksquerschnitt a(QUERSCHNITT_PLATTENBALKEN), b(QUERSCHNITT_PLATTENBALKEN);
    Write_Plattenbalken(a, b, 100.0, 140.0);
    k.Material(Freie_Materialien());
    auto hoehe = [&k](int element, double x) {
        const InpDatensatz* g =
            Get_Gebauter_Querschnitt(0, element, 0, 1, x, 0, 10.0, k.teil1, k.teil2, nullptr);
        return g ? g->querschnitt.umriss[0].z[5] : -1.0;
    };
    const struct {
        int element;
        double x, hoehe;
    } cases[] = {{3, 0.5, 120.0},  {3, 0.5, 120.0}, {4, 0.25, 110.0}, {3, 0.25, 110.0},
                 {3, 0.5, 120.0},  {4, 0.75, 130.0}, {4, 0.25, 110.0}, {3, 0.5, 120.0}};
    for (const auto& c : cases) EXPECT_EQ(hoehe(c.element, c.x), c.hoehe) << c.element << " " << c.x;

    Close_Br_Record_Files();
    Write_Plattenbalken(a, b, 100.0, 180.0);
    EXPECT_EQ(hoehe(3, 0.5), 140.0);
    EXPECT_EQ(hoehe(4, 0.25), 120.0);
}

TEST(ElementSection, TendonGroupsCentroidAndValueKinds)
{
    // Rectangle 80 x 120 (centroid 40, 60), one layer of 2 tendons at (20, 20), subsequent bond.
    Komponente k;
    Bibliotheksquerschnitt r(QUERSCHNITT_RECHTECK);
    // Only the top layer carries steel: 10 cm² given as an area.
    for (int i = 0; i < 6; ++i) {
        Bewehrungslage& l = r.q.bewehrung.bewehrungslagen[i];
        l.modus = 2;
        l.lagenFlaeche = i == 0 ? 10.0 : 0.0;
    }
    Write_Test_Brq1({&r.q});
    k.Material(Freie_Materialien());
    Write_Spannglied(20.0, 20.0, 2);
    EXPECT_EQ(k.Load(0, 0, 0, 0.0), 0);
    const Spannstahltabelle& sp = k.inp.spannstahl;
    ASSERT_EQ(sp.anzahl, 1);
    EXPECT_EQ(sp.yp, 20.0);
    EXPECT_EQ(sp.zp, 20.0);
    EXPECT_EQ(sp.eModul, 195000.0);
    // 20 cm from the top and from the left face: the lower side index, 0 (top).
    EXPECT_EQ(sp.naechsteSeite, 0);
    const Spanngliedgruppe& g = k.inp.querschnitt.gruppen[1];
    EXPECT_NEAR(g.werte[0], -292.5, 1e-9);
    EXPECT_NEAR(g.werte[4], (60.0 - 20.0) * 292.5 / 100.0, 1e-9);  // 117
    EXPECT_NEAR(g.werte[5], (40.0 - 20.0) * 292.5 / 100.0, 1e-9);  // 58.5
    EXPECT_EQ(k.inp.querschnitt.gruppen[0].werte[0], 0.0);

    const NachweisWertesatz& w = k.inp.querschnitt.werte[0];
    // Kind 1: 9600 cm², Iy = 80 120³/12 = 11 520 000 cm⁴.
    EXPECT_NEAR(NW_A(w, 1), 0.96, 1e-12);
    EXPECT_NEAR(NW_Iy(w, 1), 1152.0, 1e-6);
    // Kind 2: the two ducts of 10 cm² leave: 9580 cm².
    EXPECT_NEAR(NW_A(w, 2), 0.958, 1e-12);
    // Kind 3: n_p = 195 000 / 30 000 000 1000 = 6.5, 3 cm² (6.5 - 1): 9616.5 cm².
    EXPECT_NEAR(NW_A(w, 3), 0.96165, 1e-12);
    // Kind 4: the top layer 10 cm² at z 5 with n_s - 1 = 5.6667: 9656.667 cm², z_s =
    // (9600 60 + 56.667 5) / 9656.667 = 59.677.
    EXPECT_NEAR(NW_A(w, 4), 0.9656667, 1e-7);
    EXPECT_NEAR(NW_Zs(w, 4), (9600.0 * 60.0 + 10.0 * (20.0 / 3.0 - 1.0) * 5.0) / 9656.6666667, 1e-6);
    // Kind 5: kind 4 and the tendons as in kind 3.
    EXPECT_NEAR(NW_A(w, 5), 0.9673167, 1e-7);
}

TEST(ElementSection, CacheIsReadBackExceptUnderTheModuleApplications)
{
    Komponente k;
    Bibliotheksquerschnitt b(QUERSCHNITT_HOHLKASTEN);
    b.q.mitwBreiten1075[0].modus = 3;  // stored widths: a cut bottom slab, 39 points
    b.q.mitwBreiten1075[0].mitwBreite[2] = 100.0;
    Write_Test_Brq1({&b.q});
    k.Material(Freie_Materialien());
    Write_Spannglied(0.0, 200.0, 1);
    setenv("ZW_CUROB_APPNR", "11", 1);
    EXPECT_EQ(k.Load(3, 0, 0, 0.5), 0);
    std::vector<double> y1(k.inp.querschnitt.umriss[1].y, k.inp.querschnitt.umriss[1].y + 39);
    const NachweisWertesatz werte1 = k.inp.querschnitt.werte[1];
    const double zp = k.inp.spannstahl.zp;
    const int lagen = k.inp.querschnitt.anzLagen[0];
    const double a5 = k.inp.querschnitt.lagen[5].flaeche[0];
    EXPECT_EQ(k.inp.norm, 0);  // application 11: DIN 4227
    ASSERT_EQ(k.inp.querschnitt.umriss[1].anzahl, 39);

    EXPECT_EQ(k.Load(3, 0, 0, 0.5), 1);
    const NachweisQuerschnitt& nq = k.inp.querschnitt;
    EXPECT_EQ(k.inp.norm, 0);
    ASSERT_EQ(nq.umriss[1].anzahl, 39);
    for (int i = 0; i < 39; ++i) EXPECT_EQ(nq.umriss[1].y[i], y1[i]) << i;
    EXPECT_EQ(std::memcmp(&nq.werte[1], &werte1, sizeof werte1), 0);
    EXPECT_EQ(k.inp.spannstahl.zp, zp);
    EXPECT_EQ(nq.anzLagen[0], lagen);
    EXPECT_EQ(nq.lagen[5].flaeche[0], a5);
    ASSERT_EQ(k.inp.spannstahl.anzahl, 1);
    EXPECT_EQ(k.inp.spannstahl.typen[0].eModul, 195000.0);

    // Application 67 rebuilds the element that the cache holds.
    setenv("ZW_CUROB_APPNR", "67", 1);
    EXPECT_EQ(k.Load(3, 0, 0, 0.5), 0);
    EXPECT_EQ(k.inp.norm, b.q.normFamilie);
    // Another application reads the element back, and gives Eurocode.
    setenv("ZW_CUROB_APPNR", "10", 1);
    EXPECT_EQ(k.Load(3, 0, 0, 0.5), 1);
    EXPECT_EQ(k.inp.norm, 3);
}

// Under the module applications the library is read once per calculation (a calculation begins
// with Close_Br_Record_Files), and every load of an element gets a section of its own: what the
// proofs change in a loaded section (additional reinforcement in the layers, the code family,
// outline points, tendon values) never reaches a later load.
TEST(ElementSection, LibraryReadOncePerCalculationAndEveryLoadGetsAnUntouchedSection)
{
    Komponente k;
    Bibliotheksquerschnitt b(QUERSCHNITT_HOHLKASTEN);
    Write_Test_Brq1({&b.q});
    k.Material(Freie_Materialien());
    Write_Spannglied(0.0, 200.0, 2);
    auto brq1_opened = [] {
        int n = 0;
        for (const std::string& line : ZW_Get_Call_Log())
            if (line.rfind("vioOpen(", 0) == 0 && line.find("Brq1.ein") != std::string::npos) ++n;
        return n;
    };
    ZW_Clear_Call_Log();
    EXPECT_EQ(k.Load(3, 0, 0, 0.5), 0);
    const NachweisQuerschnitt first = k.inp.querschnitt;  // the values; its arrays are k's
    const std::vector<double> y1(first.umriss[1].y, first.umriss[1].y + first.umriss[1].anzahl);
    const std::vector<NachweisBewehrungslage> lagen(first.lagen, first.lagen + first.anzLagen[0]);
    const double d9 = k.inp.spannstahl.lagen[0].d9;
    // What the proofs do to their section.
    NachweisQuerschnitt& nq = k.inp.querschnitt;
    for (int i = 0; i < nq.anzLagen[0]; ++i) nq.lagen[i].bemessungsZulage += 7.5;
    nq.umriss[1].y[0] = 1234.0;
    nq.werte[0].hoehe = 1.0;
    k.inp.norm = 3;
    k.inp.spannstahl.lagen[0].d9 = 0.0;
    const double* vorher = nq.umriss[0].y;

    for (int element : {3, 4, 3}) {
        EXPECT_EQ(k.Load(element, 0, 0, 0.5), 0) << element;
        const NachweisQuerschnitt& n = k.inp.querschnitt;
        EXPECT_EQ(k.inp.norm, b.q.normFamilie) << element;
        ASSERT_EQ(n.umriss[1].anzahl, static_cast<int32_t>(y1.size())) << element;
        for (size_t i = 0; i < y1.size(); ++i) EXPECT_EQ(n.umriss[1].y[i], y1[i]) << i;
        EXPECT_EQ(std::memcmp(&n.werte[0], &first.werte[0], sizeof n.werte[0]), 0) << element;
        ASSERT_EQ(n.anzLagen[0], first.anzLagen[0]);
        EXPECT_EQ(std::memcmp(n.lagen, lagen.data(), sizeof(NachweisBewehrungslage) * lagen.size()), 0);
        EXPECT_EQ(k.inp.spannstahl.lagen[0].d9, d9) << element;
        if (element == 3) {
            // The proofs change it again: the next load of element 3 does not see it.
            k.inp.querschnitt.lagen[0].bemessungsZulage = 99.0;
            k.inp.querschnitt.umriss[0].y[0] = -1.0;
        }
    }
    EXPECT_NE(k.inp.querschnitt.umriss[0].y, vorher);  // arrays of its own
    EXPECT_EQ(brq1_opened(), 1);

    // The next calculation reads its own library.
    Close_Br_Record_Files();
    b.q.konturY[0] = -10.0;
    Write_Test_Brq1({&b.q});
    ZW_Clear_Call_Log();  // the writer's own open
    EXPECT_EQ(k.Load(3, 0, 0, 0.5), 0);
    EXPECT_EQ(k.inp.querschnitt.umriss[0].y[0], -10.0);
    EXPECT_EQ(brq1_opened(), 1);
}

TEST(ElementSection, NormalStressOfTheValueKinds)
{
    // Rectangle: A 0.96, Iy 1152, Iz 512 (x 0.0001 of cm² and cm⁴), z_s 60.
    NachweisWertesatz b[3] = {};
    for (int k = 1; k <= 5; ++k) {
        NW_A(b[0], k) = 0.96;
        NW_Iy(b[0], k) = 1152.0;
        NW_Iz(b[0], k) = 512.0;
        NW_Ys(b[0], k) = 40.0;
        NW_Zs(b[0], k) = 60.0;
    }
    // N / (1000 A) = 960 / 960 = 1; m1 Iz / (10 Iy Iz) (z - z_s) = 1152 / 11520 60 = 6.
    EXPECT_NEAR(Calc_Normal_Stress(1, 40.0, 120.0, 960.0, 0.0, 0.0, b, 0, 0), 1.0, 1e-12);
    EXPECT_NEAR(Calc_Normal_Stress(3, 40.0, 120.0, 0.0, 1152.0, 0.0, b, 0, 0), 6.0, 1e-12);
    EXPECT_NEAR(Calc_Normal_Stress(2, 80.0, 60.0, 0.0, 0.0, 512.0, b, 0, 0), 4.0, 1e-12);
    EXPECT_EQ(Calc_Normal_Stress(6, 40.0, 120.0, 960.0, 1.0, 1.0, b, 0, 0), 0.0);
    EXPECT_EQ(Calc_Normal_Stress(0, 40.0, 120.0, 960.0, 1.0, 1.0, b, 0, 0), 0.0);
    EXPECT_EQ(Calc_Normal_Stress(1, 40.0, 120.0, 960.0, 1.0, 1.0, b, 1, 0), 0.0);  // A of block 1 0
}

TEST(ElementSection, NormalStressCouplesTheMomentsThroughTheProductMoment)
{
    // L of a leg 10 x 100 (y 0..10) and a foot 50 x 10 (y 10..60, z 90..100): A = 1500 cm²,
    // centroid (15, 65); Iy = 10 100³/12 + 1000 15² + 50 10³/12 + 500 30² = 1 512 500,
    // Iz = 100 10³/12 + 1000 10² + 10 50³/12 + 500 20² = 412 500, Iyz = int y'z' dA =
    // 1000 (-10)(-15) + 500 (20)(30) = 450 000 cm⁴.
    const double y[6] = {0, 10, 10, 60, 60, 0}, z[6] = {0, 0, 90, 90, 100, 100};
    double iy, iz, iyz, ys, zs, sy, sz, a;
    ASSERT_EQ(Calc_Polygon_Section_Values(y, z, 6, &iy, &iz, &iyz, &ys, &zs, &sy, &sz, &a), 1);
    EXPECT_NEAR(a, 1500.0, 1e-9);
    EXPECT_NEAR(iy, 1512500.0, 1e-6);
    EXPECT_NEAR(iz, 412500.0, 1e-6);
    EXPECT_NEAR(iyz, 450000.0, 1e-6);
    NachweisWertesatz b[1] = {};
    NW_A(b[0], 1) = a * 1e-4;
    NW_Iy(b[0], 1) = iy * 1e-4;
    NW_Iz(b[0], 1) = iz * 1e-4;
    NW_Iyz(b[0], 1) = iyz * 1e-4;
    NW_Ys(b[0], 1) = ys;
    NW_Zs(b[0], 1) = zs;
    // The stress plane sigma = s0 + g_z z' + g_y y' carries the moments: int sigma z' dA =
    // g_z Iy + g_y Iyz must be m1 / 10 and int sigma y' dA = g_z Iyz + g_y Iz must be m2 / 10
    // (record units, as for the rectangle: m1 Iz / (10 Iy Iz) z'); so a pure m1 leaves no
    // moment with y.
    const double kMomente[][2] = {{100.0, 0.0}, {0.0, 100.0}, {100.0, -50.0}};
    for (const auto& m : kMomente) {
        const double s0 = Calc_Normal_Stress(1, ys, zs, 150.0, m[0], m[1], b, 0, 0);
        const double g_z = Calc_Normal_Stress(1, ys, zs + 1.0, 150.0, m[0], m[1], b, 0, 0) - s0;
        const double g_y = Calc_Normal_Stress(1, ys + 1.0, zs, 150.0, m[0], m[1], b, 0, 0) - s0;
        EXPECT_NEAR(s0, 1.0, 1e-12);  // N / (1000 A) = 150 / 150
        EXPECT_NEAR(g_z * 151.25 + g_y * 45.0, m[0] / 10.0, 1e-9) << m[0] << " " << m[1];
        EXPECT_NEAR(g_z * 45.0 + g_y * 41.25, m[1] / 10.0, 1e-9) << m[0] << " " << m[1];
    }
}

TEST(ElementSection, HollowRingTakesBothDiameters)
{
    // D = 100, d_i = 60: A = pi (100² - 60²)/4 = 5026.548 cm², I = pi (100⁴ - 60⁴)/64 =
    // 4 272 566.0 cm⁴ about the centre (50, 50) (the outer 32-gon would give 7803 cm²).
    Komponente k;
    Bibliotheksquerschnitt r(QUERSCHNITT_KREISRING);
    r.q.werte.hoehe = 100.0;
    r.q.werte.innenDurchmesser = 60.0;
    Create_Circle_Polygon(32, 100.0, 50.0, 50.0, r.q.konturY, r.q.konturZ);
    Calc_Querschnittswerte(&r.q);
    Write_Test_Brq1({&r.q});
    k.Material(Freie_Materialien());
    ASSERT_EQ(k.Load(0, 0, 0, 0.0), 0);
    const double A = kPi * (1e4 - 3600.0) / 4.0, I = kPi * (1e8 - 1.296e7) / 64.0;
    for (const NachweisWertesatz& w : k.inp.querschnitt.werte) {
        EXPECT_NEAR(NW_A(w, 1), A * 1e-4, 1e-10);
        EXPECT_NEAR(NW_Iy(w, 1), I * 1e-4, 1e-6);
        EXPECT_NEAR(NW_Iz(w, 1), I * 1e-4, 1e-6);
        EXPECT_NEAR(NW_Ys(w, 1), 50.0, 1e-12);
        EXPECT_NEAR(NW_Zs(w, 1), 50.0, 1e-12);
        EXPECT_EQ(NW_Iyz(const_cast<NachweisWertesatz&>(w), 1), 0.0);
    }
}

TEST(ElementSectionDeath, SectionOutsideTheLibraryEndsTheRun)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The element names section 1 of a library of one: message 9902 (kind 3) ends the process
    // instead of reading past the library.
    EXPECT_EXIT(
        {
            Komponente k;
            Bibliotheksquerschnitt r(QUERSCHNITT_RECHTECK);
            Write_Test_Brq1({&r.q});
            k.Material(Freie_Materialien());
            k.Load(0, 0, 1, 0.5);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

// Ring D 140 / d 100 cm, a tendon ring at h = 10 cm from the outer edge (r = 70 − 10 = 60 cm), 2
// tendons of 16.8 cm² at 7 per mille: P = 2 · 16.8 cm² · 195 000 · 0.007 N/mm² = 4586.4 kN (linear
// below f_p0.1k = 1500 N/mm²), ducts 2 · 64 cm² = 128 cm².
// Gross: A = π/4 (140² − 100²) = 7539.82 cm², I = π/64 (140⁴ − 100⁴) = 13 948 671 cm⁴.
// Net: the ducts spread on the circle r = 60 cm keep the centroid at the centre (70, 70):
// A = 7539.82 − 128 = 7411.82 cm², I_y = I_z = 13 948 671 − 128 · 60² / 2 = 13 718 271 cm⁴
// (1371.83 dm⁴). The load case of P carries N = −4586.4 kN and no moment, so every fibre has
// σ = −P/A: −4586.4 / 0.753982 / 1000 = −6.083 MN/m² on the gross section (DIN 4227).
TEST(ElementSection, RingTendonsActOnTheRing)
{
    Komponente k;
    Bibliotheksquerschnitt r(QUERSCHNITT_KREISRING);
    Set_Ring_140_100(r);
    r.q.normFamilie = 0;
    Write_Test_Brq1({&r.q});
    k.Material(Freie_Materialien());
    Write_Lage(0.0, 10.0, 10.0, 2.0, 16.8, 64.0, 7.0, 0);
    ASSERT_EQ(k.Load(0, 0, 0, 0.0), 0);
    const Spanngliedgruppe& g = k.inp.querschnitt.gruppen[1];
    EXPECT_NEAR(g.werte[0], -4586.4, 1e-6);
    EXPECT_NEAR(g.werte[4], 0.0, 1e-9);
    EXPECT_NEAR(g.werte[5], 0.0, 1e-9);
    EXPECT_NEAR(k.inp.spannstahl.yp, 70.0, 1e-9);
    EXPECT_NEAR(k.inp.spannstahl.zp, 70.0, 1e-9);
    const NachweisWertesatz* w = k.inp.querschnitt.werte;
    const double A = kPi / 4.0 * (140.0 * 140.0 - 100.0 * 100.0);
    const double I = kPi / 64.0 * (std::pow(140.0, 4) - std::pow(100.0, 4));
    EXPECT_NEAR(NW_A(w[0], 2), (A - 128.0) * 1e-4, 1e-9);  // 0.741182 m²
    EXPECT_NEAR(NW_Ys(w[0], 2), 70.0, 1e-9);
    EXPECT_NEAR(NW_Zs(w[0], 2), 70.0, 1e-9);
    EXPECT_NEAR(NW_Iy(w[0], 2), (I - 128.0 * 3600.0 / 2.0) * 1e-4, 1e-6);  // 1371.83 dm⁴
    EXPECT_NEAR(NW_Iz(w[0], 2), (I - 128.0 * 3600.0 / 2.0) * 1e-4, 1e-6);
    // The ideal section adds (n_p − 1) A_p = (n_p − 1) 33.6 cm² on the same circle: I + that
    // · 60² / 2 (n_p = E_p / E_c of the DIN 4227 concrete).
    const double ip = (195000.0 / k.inp.querschnitt.material.beton4227.E * 1000.0 - 1.0) * 33.6;
    EXPECT_NEAR(NW_A(w[0], 3), (A + ip) * 1e-4, 1e-9);
    EXPECT_NEAR(NW_Iy(w[0], 3), (I + ip * 1800.0) * 1e-4, 1e-6);
    for (int i = 0; i < 32; i += 8) {
        const double y = k.inp.querschnitt.umriss[0].y[i], z = k.inp.querschnitt.umriss[0].z[i];
        EXPECT_NEAR(Calc_Normal_Stress(1, y, z, g.werte[0], g.werte[4], g.werte[5], w, 0, 0), -6.0829, 1e-4);
        EXPECT_NEAR(Calc_Normal_Stress(2, y, z, g.werte[0], g.werte[4], g.werte[5], w, 0, 0),
                    -4586.4 / (A - 128.0) / 0.1, 1e-9);  // −6.188 MN/m²
    }
    EXPECT_EQ(Find_Ungueltige_Querschnittswerte(&k.inp, nullptr, 0), 0);
}

// Every proof type with one tendon layer under every code family: the load case of P carries
// N = −P and the moments P e about the gross centroid, the net section is the gross one minus
// the ducts where they lie. P = 2 · 1.5 cm² · 195 000 · 0.005 N/mm² = 292.5 kN in every family
// (975 N/mm² below f_p0.1k / γ = 1500 / 1.15), ducts 2 · 10 = 20 cm². A point duct A_d at
// (y_p, z_p) leaves A_n = A − A_d, z_n = (A z_s − A_d z_p) / A_n, I_y,n = I_y + A (z_s − z_n)² −
// A_d (z_p − z_n)² (and likewise in y); the ring's ducts lie on the circle r = 70 − 15 = 55 cm:
// A_n = A − A_d, I_n = I − A_d r² / 2. The stress at the top and bottom fibre on the net
// centroid's vertical is σ = −P / A_n + P (z_s − z_p) (z − z_n) / I_y,n.
TEST(ElementSection, EveryShapeKeepsItsPrestressUnderEveryFamily)
{
    const double P = 292.5, Ad = 20.0;
    for (int typ = QUERSCHNITT_RECHTECK; typ <= QUERSCHNITT_KREISRING; ++typ)
        for (int norm : {0, 1, 3}) {
            Komponente k;
            Bibliotheksquerschnitt r(typ);
            if (typ == QUERSCHNITT_KREISRING) Set_Ring_140_100(r);
            r.q.normFamilie = norm;
            Write_Test_Brq1({&r.q});
            k.Material(Freie_Materialien());
            const double* y = r.q.konturY;
            const double* z = r.q.konturZ;
            double yp = 0.0, zp = 0.0, h = 0.0, radius = 0.0;
            switch (typ) {
            case QUERSCHNITT_RECHTECK: yp = y[2] / 2.0, zp = z[2] - 10.0; break;
            case QUERSCHNITT_PLATTENBALKEN: yp = (y[5] + y[6]) / 2.0, zp = z[5] - 10.0; break;
            case QUERSCHNITT_DOPPELT: yp = (y[6] + y[7]) / 2.0, zp = z[6] - 10.0; break;
            case QUERSCHNITT_HOHLKASTEN: yp = 0.0, zp = (z[10] + z[28]) / 2.0; break;
            default: yp = 0.0, zp = h = 15.0, radius = 55.0; break;
            }
            Write_Lage(yp, zp, h, 2.0, 1.5, 10.0, 5.0, norm);
            ASSERT_EQ(k.Load(0, 0, 0, 0.0), 0) << typ << " " << norm;
            ASSERT_EQ(k.inp.norm, norm);
            const NachweisQuerschnitt& nq = k.inp.querschnitt;
            const NachweisWertesatz* w = nq.werte;
            // The resultant of a ring's layer is its centre.
            if (typ == QUERSCHNITT_KREISRING) yp = NW_Ys(w[0], 1), zp = NW_Zs(w[0], 1);
            const Spanngliedgruppe& g = nq.gruppen[1];
            EXPECT_NEAR(g.werte[0], -P, 1e-9) << typ << " " << norm;
            EXPECT_NEAR(g.werte[4], (NW_Zs(w[0], 1) - zp) * P / 100.0, 1e-9) << typ << " " << norm;
            EXPECT_NEAR(g.werte[5], (NW_Ys(w[0], 1) - yp) * P / 100.0, 1e-9) << typ << " " << norm;
            for (int v = 0; v < NW_VARIANTEN; ++v) {
                const NachweisWertesatz& b = w[v];
                const double A = NW_A(b, 1) * 1e4, ys = NW_Ys(b, 1), zs = NW_Zs(b, 1);
                const double An = A - Ad, yn = (A * ys - Ad * yp) / An, zn = (A * zs - Ad * zp) / An;
                const double Iy = NW_Iy(b, 1) * 1e4 + A * (zs - zn) * (zs - zn) -
                                  Ad * (zp - zn) * (zp - zn) - Ad * radius * radius / 2.0;
                const double Iz = NW_Iz(b, 1) * 1e4 + A * (ys - yn) * (ys - yn) -
                                  Ad * (yp - yn) * (yp - yn) - Ad * radius * radius / 2.0;
                EXPECT_NEAR(NW_A(b, 2) * 1e4, An, 1e-8) << typ << " " << norm << " " << v;
                EXPECT_NEAR(NW_Ys(b, 2), yn, 1e-8) << typ << " " << norm << " " << v;
                EXPECT_NEAR(NW_Zs(b, 2), zn, 1e-8) << typ << " " << norm << " " << v;
                EXPECT_NEAR(NW_Iy(b, 2) * 1e4, Iy, 1e-6 * Iy) << typ << " " << norm << " " << v;
                EXPECT_NEAR(NW_Iz(b, 2) * 1e4, Iz, 1e-6 * Iz) << typ << " " << norm << " " << v;
            }
            // Every shape is symmetric about its vertical axis (I_yz = 0): the fibres' stresses.
            ASSERT_NEAR(NW_Iyz(const_cast<NachweisWertesatz&>(w[0]), 2), 0.0, 1e-6) << typ;
            double zmin = 1e9, zmax = -1e9;
            for (int i = 0; i < nq.umriss[0].anzahl; ++i) {
                zmin = std::min(zmin, nq.umriss[0].z[i]);
                zmax = std::max(zmax, nq.umriss[0].z[i]);
            }
            const double An = NW_A(w[0], 2) * 1e4, zn = NW_Zs(w[0], 2), Iy = NW_Iy(w[0], 2) * 1e4;
            for (double zf : {zmin, zmax}) {
                const double hand = (-P / An + P * (NW_Zs(w[0], 1) - zp) * (zf - zn) / Iy) * 10.0;
                EXPECT_NEAR(Calc_Normal_Stress(2, NW_Ys(w[0], 2), zf, g.werte[0], g.werte[4], g.werte[5], w, 0, 0),
                            hand, 1e-9) << typ << " " << norm << " " << zf;
            }
            EXPECT_EQ(Find_Ungueltige_Querschnittswerte(&k.inp, nullptr, 0), 0);
        }
}

// Ducts larger than the concrete leave a net section of negative area: it is named, so that no
// proof is computed on it. Rectangle 80 × 120 = 9600 cm², 2 ducts of 5000 cm²: A_n = −400 cm².
TEST(ElementSection, NetSectionWithoutAreaIsNamed)
{
    Komponente k;
    Bibliotheksquerschnitt r(QUERSCHNITT_RECHTECK);
    Write_Test_Brq1({&r.q});
    k.Material(Freie_Materialien());
    Write_Lage(40.0, 60.0, 60.0, 2.0, 1.5, 5000.0, 5.0, 0);
    ASSERT_EQ(k.Load(0, 0, 0, 0.0), 0);
    char text[200] = "";
    EXPECT_EQ(Find_Ungueltige_Querschnittswerte(&k.inp, text, sizeof text), 1);
    EXPECT_NE(std::string(text).find("Nettoquerschnitt (Vollquerschnitt) mit A = -0.0400"), std::string::npos) << text;
}

// A tendon layer of a rectangle, T-beam, I-section or box lies at its point (y, z): one outside
// the outline (10 cm beyond the right edge of the box of the outline's extent, or 10 cm below
// its soffit) is named and no proof of the element is made; one inside is computed. A layer of
// 0 tendons carries no steel: outside the outline it refuses nothing (cases 3 and 4).
TEST(ElementSection, TendonLayerOutsideTheOutlineIsNamed)
{
    for (int typ = QUERSCHNITT_RECHTECK; typ <= QUERSCHNITT_HOHLKASTEN; ++typ)
        for (int fall = 0; fall < 5; ++fall) {
            Komponente k;
            Bibliotheksquerschnitt r(typ);
            Write_Test_Brq1({&r.q});
            k.Material(Freie_Materialien());
            double ymin = 1e300, ymax = -1e300, zmax = -1e300;
            for (int i = 0; i < r.q.anzPunkte; ++i) {
                ymin = std::min(ymin, r.q.konturY[i]), ymax = std::max(ymax, r.q.konturY[i]);
                zmax = std::max(zmax, r.q.konturZ[i]);
            }
            double yp = 0.0, zp = 0.0;
            if (fall == 0) {  // in the web, 10 cm above the soffit
                yp = typ == QUERSCHNITT_HOHLKASTEN ? 0.0 : (ymin + ymax) / 2.0;
                zp = typ == QUERSCHNITT_HOHLKASTEN ? (r.q.konturZ[10] + r.q.konturZ[28]) / 2.0 : zmax - 10.0;
            } else if (fall == 1 || fall == 3) {
                yp = ymax + 10.0, zp = zmax - 10.0;
            } else {
                yp = (ymin + ymax) / 2.0, zp = zmax + 10.0;
            }
            Write_Lage(yp, zp, 0.0, fall >= 3 ? 0.0 : 2.0, 1.5, 10.0, 5.0, 0);
            ASSERT_EQ(k.Load(0, 0, 0, 0.0), 0) << typ;
            char text[200] = "";
            const int r_ = Find_Ungueltige_Querschnittswerte(&k.inp, text, sizeof text);
            SCOPED_TRACE(std::to_string(typ) + " case " + std::to_string(fall) + ": " + text);
            if (fall == 0 || fall >= 3) {
                EXPECT_EQ(0, r_);
                continue;
            }
            EXPECT_EQ(1, r_);
            char h[120];
            crt_snprintf(h, sizeof h, "Spannstahllage 1 (y = %.1lf cm, z = %.1lf cm) liegt außerhalb des Querschnitts",
                         yp, zp);
            EXPECT_EQ(std::string(h), text);
        }
}

// The ideal sections of a ring D 180 / d 130 cm (centre (90, 90)) with its two reinforcement
// rings: 40 cm² at a cover of 5 cm below the outer edge (r = 85 cm) and 30 cm² 5 cm above the
// inner edge (r = 70 cm), n_s = E_s / E_c = 200 000 / 30 000. A ring of steel A_s on the
// radius r about the centre adds (n_s − 1) A_s to the area and (n_s − 1) A_s r² / 2 to both
// second moments and keeps the centroid at the centre:
// A = π/4 (180² − 130²) = 12 173.67 cm², I = π/64 (180⁴ − 130⁴) = 37 510 125 cm⁴ (3751.01 dm⁴);
// ideal (bars): A + (n_s − 1)(40 + 30) = 12 570.34 cm², I + (n_s − 1)(40 · 85² + 30 · 70²) / 2 =
// 38 745 459 cm⁴ (3874.55 dm⁴), y_s = z_s = 90 cm. Both rings used to be taken at the point
// (0, 0), which moved the centroid towards it and added their distance² to I.
TEST(ElementSection, RingBarsLieOnTheirRings)
{
    ProofDir dir;
    InpDatensatz inp;
    std::memset(&inp, 0, sizeof inp);
    NachweisQuerschnitt& nq = inp.querschnitt;
    double y[32], z[32];
    ASSERT_EQ(1, Create_Circle_Polygon(32, 180.0, 90.0, 90.0, y, z));
    for (int v = 0; v < NW_VARIANTEN; ++v) {
        nq.umriss[v] = {y, z, 32};
        nq.werte[v].typ = QUERSCHNITT_KREISRING;
        nq.werte[v].hoehe = 180.0;
        nq.werte[v].innenDurchmesser = 130.0;
    }
    nq.material.beton.E_cm = 30000000.0;
    nq.material.stahl.E_s = 200000000.0;
    NachweisBewehrungslage lagen[2] = {};
    lagen[0].flaeche[0] = 40.0, lagen[0].randabstand = 5.0;
    lagen[1].flaeche[0] = 30.0, lagen[1].randabstand = 5.0;
    nq.lagen = lagen;
    nq.anzLagen[0] = 2;
    ASSERT_EQ(0, Calc_Nachweis_Wertesaetze(&inp, 3, 0));
    const double n1 = 200000.0 / 30000.0 - 1.0;
    const double A = kPi / 4.0 * (180.0 * 180.0 - 130.0 * 130.0);
    const double I = kPi / 64.0 * (std::pow(180.0, 4) - std::pow(130.0, 4));
    EXPECT_NEAR(3751.01, I * 1e-4, 0.01);
    const NachweisWertesatz& w = nq.werte[0];
    EXPECT_NEAR(NW_A(w, 4), (A + n1 * 70.0) * 1e-4, 1e-9);
    EXPECT_NEAR(NW_Ys(w, 4), 90.0, 1e-9);
    EXPECT_NEAR(NW_Zs(w, 4), 90.0, 1e-9);
    const double Ii = I + n1 * (40.0 * 85.0 * 85.0 + 30.0 * 70.0 * 70.0) / 2.0;
    EXPECT_NEAR(3874.55, Ii * 1e-4, 0.01);
    EXPECT_NEAR(NW_Iy(w, 4), Ii * 1e-4, 1e-6);
    EXPECT_NEAR(NW_Iz(w, 4), Ii * 1e-4, 1e-6);
    // Without tendons kind 5 (bars and tendons) is the same section.
    EXPECT_NEAR(NW_Iy(w, 5), Ii * 1e-4, 1e-6);
    EXPECT_NEAR(NW_Zs(w, 5), 90.0, 1e-9);
}
