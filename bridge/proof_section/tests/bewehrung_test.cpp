// Minimum reinforcement of section parts (DIN 4227 Tab. 4, DIN FB 102, ZTV-K 96, DS 804; cm²/m,
// spacings cm) and the reinforcement layers and minimum stirrups of the proof section.
#include "bridge/proof_section/br_zerlegung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "bridge/testing/proof_fixture.h"

namespace {

struct Ergebnis {
    char text[MINDESTBEWEHRUNG_TEXT + 1];
    double spacing = 0.0, amount = 0.0;
    int code = -1;
    explicit Ergebnis(const char* t = "vorher") { std::snprintf(text, sizeof text, "%s", t); }
};

// A decomposed proof section of a default library section (C25/30 or the given grades).
struct Schnitt {
    Bibliotheksquerschnitt lib;
    InpDatensatz inp;
    NachweisQuerschnitt& nq = inp.querschnitt;
    explicit Schnitt(int shape, int norm = 3, int bridge_kind = 0) : lib(shape)
    {
        lib.q.bewehrung.brueckenArt = bridge_kind;
        Setup_Proof_Section(&inp, lib.q);
        inp.norm = norm;
        const int lagen = lib.q.bewehrung.anzRandlagen + lib.q.bewehrung.anzZusatzlagen;
        for (int i = 0; i < lagen; ++i)
            nq.lagen[i] = Make_Nachweis_Bewehrungslage(lib.q.bewehrung.bewehrungslagen[i]);
        nq.plattenBH = -1.0;
        nq.buegelneigungFB = 3.14159265358979323846 / 2.0;
        Init_Beton_C_Grade(&nq.material.beton, 3, 0, 2200.0);  // C25/30
        Init_Betonstahl_BSt500_Grade(&nq.material.stahl, 1);
        Calc_Nachweis_Eckpunkte(&inp, &lib.q);
    }
    ~Schnitt() { Free_NachweisQuerschnitt(&inp); }
    void Breiten(std::initializer_list<double> b_eff) { Set_Stored_Widths(&nq, b_eff); }
    void Run()
    {
        Decompose_NachweisQuerschnitt(nq.umriss, nq.werte, inp.norm, nq.mitwBreite, &nq.stege);
        Calc_Nachweis_Part_Values(&inp, 1);
    }
};

}  // namespace

TEST(MinimumReinforcement, BridgeMinimumsByKindAndThickness)
{
    struct Fall {
        int kind;
        double d, amount, spacing;
        int code;
        const char* text;
    } faelle[] = {{2, 25.0, 5.24, 15.0, 2, "DS 804, Abs 354B/C"},
                  {2, 30.0, 5.24, 15.0, 2, "DS 804, Abs 354B/C"},
                  {3, 40.0, 7.54, 15.0, 3, "DS 804, Abs 354B/C"},
                  {2, 50.0, 7.54, 15.0, 3, "DS 804, Abs 354B/C"},
                  {2, 60.0, 10.26, 15.0, 4, "DS 804, Abs 354B/C"},
                  {0, 60.0, 3.93, 20.0, 7, "ZTV-K 96"},  // spacing and code untouched
                  {1, 10.0, 3.93, 20.0, 7, "ZTV-K 96"}};
    for (const Fall& f : faelle) {
        Ergebnis e;
        e.amount = 1.0;
        e.spacing = 20.0;
        e.code = 7;
        Apply_Brueckenmindestbewehrung(f.kind, &e.amount, &e.spacing, 1.0, f.d, &e.code, e.text);
        EXPECT_NEAR(e.amount, f.amount, 1e-12) << f.kind << " " << f.d;
        EXPECT_EQ(e.spacing, f.spacing) << f.d;
        EXPECT_EQ(e.code, f.code) << f.d;
        EXPECT_STREQ(e.text, f.text) << f.d;
    }
    // Over a width: 2 cm² on 0.5 m is 4 per metre, above the road minimum: kept, text kept.
    Ergebnis e;
    e.amount = 2.0;
    Apply_Brueckenmindestbewehrung(0, &e.amount, &e.spacing, 0.5, 10.0, &e.code, e.text);
    EXPECT_EQ(e.amount, 2.0);
    EXPECT_STREQ(e.text, "vorher");
    Apply_Brueckenmindestbewehrung_Geprueft(2, &e.amount, &e.spacing, 0.0, 10.0, &e.code, e.text);
    EXPECT_EQ(e.amount, 2.0);
}

TEST(MinimumReinforcement, Din4227RulesOnTheParts)
{
    // Rectangle 80 x 120, grade code 2 (B35): f = 0.09, base = 0.09 120 = 10.8.
    Schnitt r(QUERSCHNITT_RECHTECK);
    const NachweisWertesatz& w = r.nq.werte[0];
    const NachweisUmriss& u = r.nq.umriss[0];
    Ergebnis e;
    // Rule 2, part 0: b d f = 80 120 0.09 = 864, over the width 0.8 m it is 10.8 per metre.
    Calc_Part_Mindestbewehrung(1, 0, 2, w, u, 2, 0, e.text, &e.spacing, &e.code, &e.amount);
    EXPECT_NEAR(e.amount, 864.0, 1e-9);
    EXPECT_STREQ(e.text, "DIN 4227, Tab 4");
    EXPECT_EQ(e.spacing, 20.0);
    EXPECT_EQ(e.code, 2);
    // Rule 4, part 1: 1.5 base = 16.2; rule 0, part 3 raised to the road minimum 3.93 / ZTV-K.
    Calc_Part_Mindestbewehrung(0, 0, 2, w, u, 4, 1, e.text, &e.spacing, &e.code, &e.amount);
    EXPECT_NEAR(e.amount, 16.2, 1e-12);
    EXPECT_EQ(e.code, 0);  // mode 0
    Calc_Part_Mindestbewehrung(1, 0, 0, w, u, 0, 3, e.text, &e.spacing, &e.code, &e.amount);
    EXPECT_EQ(e.amount, 3.93);  // B15: f = 0
    EXPECT_STREQ(e.text, "ZTV-K 96");
    EXPECT_EQ(e.spacing, 20.0);

    // Rule 1, part 10 of a railway rectangle 40 x 120, B25 (f = 0.08): base 9.6. The first
    // application (d 120) raises it to 10.26 / 15 / code 4; the second takes 9.6 afresh with the
    // thickness 40, whose minimum 7.54 it exceeds: 9.6 with the spacing and code of the first.
    Schnitt s(QUERSCHNITT_RECHTECK, 0, 2);
    s.nq.umriss[0].y[1] = s.nq.umriss[0].y[2] = 40.0;
    Ergebnis f;
    Calc_Part_Mindestbewehrung(1, 2, 1, s.nq.werte[0], s.nq.umriss[0], 1, 10, f.text, &f.spacing,
                               &f.code, &f.amount);
    EXPECT_NEAR(f.amount, 9.6, 1e-12);
    EXPECT_EQ(f.spacing, 15.0);
    EXPECT_EQ(f.code, 4);
    EXPECT_STREQ(f.text, "DS 804, Abs 354B/C");

    // Rule 4, part 0 of a web of width 0: 0 without any bridge minimum.
    s.nq.umriss[0].y[1] = s.nq.umriss[0].y[0];
    Calc_Part_Mindestbewehrung(1, 2, 1, s.nq.werte[0], s.nq.umriss[0], 4, 0, f.text, &f.spacing,
                               &f.code, &f.amount);
    EXPECT_EQ(f.amount, 0.0);
}

TEST(MinimumReinforcement, ThinFlangesAndTheFachberichtMinimum)
{
    // T-beam whose left flange (y7 - y9) is 5 cm wide: the defaults, the text untouched.
    Schnitt t(QUERSCHNITT_PLATTENBALKEN);
    double* y = t.nq.umriss[0].y;
    y[7] = 5.0, y[8] = 2.0, y[6] = 30.0, y[5] = 180.0, y[4] = 200.0;
    Ergebnis e;
    Calc_Part_Mindestbewehrung(1, 2, 3, t.nq.werte[0], t.nq.umriss[0], 2, 2, e.text, &e.spacing,
                               &e.code, &e.amount);
    EXPECT_EQ(e.amount, 2.51);
    EXPECT_EQ(e.spacing, 20.0);
    EXPECT_EQ(e.code, 2);
    EXPECT_STREQ(e.text, "vorher");
    const int32_t strasse[5] = {0, 0, 0, 0, 0}, bahn[5] = {0, 0, 0, 0, 2};
    const double* z = t.nq.umriss[0].z;
    Calc_Part_Mindestbewehrung_FB(strasse, QUERSCHNITT_PLATTENBALKEN, y, 0.0, 0, 0, 0, 0, 0.0, z, 2,
                                  e.text, &e.spacing, &e.code, &e.amount);
    EXPECT_EQ(e.amount, 2.51);  // the same thin flange
    Ergebnis f;
    Calc_Part_Mindestbewehrung_FB(strasse, QUERSCHNITT_PLATTENBALKEN, y, 0.0, 0, 0, 0, 0, 0.0, z, 0,
                                  f.text, &f.spacing, &f.code, &f.amount);
    EXPECT_EQ(f.amount, 3.93);
    EXPECT_EQ(f.spacing, 20.0);
    EXPECT_EQ(f.code, 2);
    EXPECT_STREQ(f.text, "DIN FB 102");
    // Railway bridge: the web of 160 cm takes the row above 50 cm.
    Calc_Part_Mindestbewehrung_FB(bahn, QUERSCHNITT_PLATTENBALKEN, y, 0.0, 0, 0, 0, 0, 0.0, z, 0,
                                  f.text, &f.spacing, &f.code, &f.amount);
    EXPECT_EQ(f.amount, 10.26);
    EXPECT_EQ(f.spacing, 15.0);
    EXPECT_EQ(f.code, 4);
    EXPECT_STREQ(f.text, "DS 804, Abs 354B/C");
}

TEST(ReinforcementLayers, RectangleLayersArePlacedAndCompleted)
{
    // Default rectangle 80 x 120, every layer 5 cm from its face, bars of 12 mm (1.13 cm²) every
    // 15 cm: the top layer runs (5, 5) - (75, 5), 70 cm, A = 70 1.13 / 15 = 5.2733 cm².
    Schnitt r(QUERSCHNITT_RECHTECK);
    r.Run();
    const NachweisBewehrungslage& oben = r.nq.lagen[0];
    EXPECT_NEAR(oben.y1[0], 5.0, 1e-9);
    EXPECT_NEAR(oben.z1[0], 5.0, 1e-9);
    EXPECT_NEAR(oben.y2[0], 75.0, 1e-9);
    EXPECT_NEAR(oben.laenge[0], 70.0, 1e-9);
    EXPECT_NEAR(oben.flaeche[0], 70.0 * 1.13 / 15.0, 1e-9);
    EXPECT_NEAR(r.nq.lagen[1].laenge[0], 110.0, 1e-9);  // right side 5..115
    for (int v = 1; v < 3; ++v) EXPECT_EQ(oben.flaeche[v], oben.flaeche[0]);
    // Kind-2 layer on edge 0: 5.01 .. 74.99 on the face, then 5 cm in: z 5.
    const NachweisBewehrungslage& zusatz = r.nq.lagen[4];
    EXPECT_NEAR(zusatz.y1[0], 5.01, 1e-9);
    EXPECT_NEAR(zusatz.y2[0], 74.99, 1e-9);
    EXPECT_NEAR(zusatz.z1[0], 5.0, 1e-9);
    EXPECT_NEAR(zusatz.laenge[0], 69.98, 1e-9);
    // DIN FB 102: 3.93 with 10 mm bars every 20 cm, A_min = 0.785 70 / 20.
    EXPECT_EQ(oben.mindestMenge, 3.93);
    EXPECT_NEAR(oben.mindestFlaeche, 0.785 * 70.0 / 20.0, 1e-12);
    EXPECT_EQ(zusatz.mindestMenge, 0.0);

    // Minimum stirrups: b_w 80, f_ctm = 0.3 25^(2/3) = 2.564964, a_sw = 0.16 2.564964 / 500
    // 1 80 100 = 6.566308 cm²/m; b/h = 80/120 < 4 leaves it.
    EXPECT_NEAR(r.nq.mindestBuegel[0], 6.566308, 1e-6);
    struct Fall {
        double ratio, factor;
    } faelle[] = {{4.5, 0.8}, {4.0, 0.6}, {5.0, 0.0}, {6.0, 0.0}, {3.9, 1.0}};
    for (const Fall& f : faelle) {
        r.nq.plattenBH = f.ratio;
        r.Run();
        EXPECT_NEAR(r.nq.mindestBuegel[0], 6.566308 * f.factor, 1e-6) << f.ratio;
        // From a ratio of 4 on both values are set (the rectangle has one web).
        if (f.ratio >= 4.0) {
            EXPECT_NEAR(r.nq.mindestBuegel[1], 6.566308 * f.factor, 1e-6) << f.ratio;
        }
    }
}

TEST(ReinforcementLayers, TendonsAtMidDepthAndTheDin4227Rules)
{
    // Rectangle, B35 (code 2), tendon centroid at mid-depth: top rule 2 (b d f = 864), bottom
    // rule 4 (1.5 b d f = 1296); tendons high: exchanged.
    Schnitt r(QUERSCHNITT_RECHTECK, 0);
    r.nq.material.betonSorte = 2;
    r.inp.spannstahl.zp = 60.0;
    r.Run();
    EXPECT_NEAR(r.nq.lagen[0].mindestMenge, 864.0, 1e-9);
    EXPECT_NEAR(r.nq.lagen[2].mindestMenge, 1296.0, 1e-9);
    r.inp.spannstahl.zp = 59.0;
    r.Run();
    EXPECT_NEAR(r.nq.lagen[0].mindestMenge, 1296.0, 1e-9);
    EXPECT_NEAR(r.nq.lagen[2].mindestMenge, 864.0, 1e-9);
}

TEST(ReinforcementLayers, BoxLayersCarryTheDefaultMinimum)
{
    Schnitt b(QUERSCHNITT_HOHLKASTEN);
    b.Run();
    for (int i = 0; i < 36; ++i) {
        const NachweisBewehrungslage& l = b.nq.lagen[i];
        EXPECT_EQ(l.durchmesserMin, 2) << i;
        EXPECT_EQ(l.abstandMin, 20.0) << i;
        EXPECT_EQ(l.mindestMenge, 2.51) << i;
        EXPECT_NEAR(l.mindestFlaeche, 0.785 * l.laenge[0] / 20.0, 1e-12) << i;
    }
    // Layers 1 and 2 take the distance of layer 0.
    EXPECT_EQ(b.nq.lagen[1].randabstand, b.nq.lagen[0].randabstand);
    // A box without the slab rule keeps its stirrups.
    EXPECT_GT(b.nq.mindestBuegel[1], 0.0);
}

TEST(ReinforcementLayers, TBeamFlangeLayersAreClippedToTheWidths)
{
    // Default T-beam, 5 cm distances: the top layer of the left flange runs (5, 5) - (250, 5),
    // 245 cm, A_0 = 245 1.13 / 15 = 18.4567 cm². A left width of 100 cuts at y 150: the layer
    // keeps 100/245 of A_0 and starts 0.01 inside the cut; the flange end layer 11 lies wholly
    // beyond the cut.
    Schnitt t(QUERSCHNITT_PLATTENBALKEN);
    t.Breiten({100.0, 250.0});
    t.Run();
    const NachweisBewehrungslage& l = t.nq.lagen[0];
    EXPECT_NEAR(l.y1[0], 5.0, 1e-9);
    EXPECT_NEAR(l.y2[0], 250.0, 1e-9);
    EXPECT_NEAR(l.flaeche[0], 245.0 * 1.13 / 15.0, 1e-9);
    for (int v = 1; v < 3; ++v) {
        EXPECT_NEAR(l.flaeche[v], 245.0 * 1.13 / 15.0 * 100.0 / 245.0, 1e-9) << v;
        EXPECT_NEAR(l.y1[v], 150.01, 1e-9);
        EXPECT_NEAR(l.laenge[v], 250.0 - 150.01, 1e-9);
        EXPECT_EQ(t.nq.lagen[11].flaeche[v], 0.0);
        EXPECT_GT(t.nq.lagen[2].flaeche[v], 0.0);  // the right flange is whole
    }
    EXPECT_GT(t.nq.lagen[11].flaeche[0], 0.0);
}

TEST(ReinforcementLayers, RingLayers)
{
    // Ring D = 80 with 5 cm distance: L = pi (80 - 10); without an inner diameter the inner
    // layer has length and area 0.
    Schnitt k(QUERSCHNITT_KREISRING);
    for (NachweisWertesatz& w : k.nq.werte) w.hoehe = 80.0;
    Calc_Nachweis_Part_Values(&k.inp, 1);
    EXPECT_NEAR(k.nq.lagen[0].laenge[0], 3.14159265358979323846 * 70.0, 1e-9);
    EXPECT_EQ(k.nq.lagen[1].laenge[0], 0.0);
    EXPECT_EQ(k.nq.lagen[1].flaeche[0], 0.0);
    EXPECT_EQ(k.nq.lagen[0].mindestMenge, 3.93);
}
