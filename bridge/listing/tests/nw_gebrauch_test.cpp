// Serviceability proof listings: decompression, crack proofs, edge stresses, permissible and
// tendon stresses. Stresses MN/m², the expected lines built from the listing formats by hand.
#include "bridge/listing/br_nwlisten.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/listing/tests/nw_schreiber.h"
#include "bridge/listing/tests/nw_gruppen.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"

namespace {

const char* const kFehler =
    "#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"
    " ╬bFehler, der Nachweis konnte nicht geführt werden!╬r\n#END_OF_TEXT\n";

DekompressionsZeile Dekozeile(const char* label, double s1, double s2, double s3, double s4,
                              double s_max, const void* herkunft)
{
    DekompressionsZeile z{};
    Label(z, label);
    z.sigma_ein[0] = s1, z.sigma_ein[1] = s2, z.sigma_ein[2] = s3, z.sigma_ein[3] = s4;
    z.sigma_max = s_max;
    z.gelistet = -1;
    z.source_row = herkunft;
    return z;
}

}  // namespace

using NwGebrauchTest = ListingTest;

TEST_F(NwGebrauchTest, RecordsWithoutRowsWriteTheErrorBlock)
{
    DekompressionsErgebnis d{};
    RissnachweisErgebnis4227 r4{};
    RissbreitenErgebnis rb{};
    RandspannungsErgebnis rs{};
    SpannungsberechnungErgebnis s{};
    ZavCapture c[7];
    Schreibe_Dekompression(c[0].f, 1, &d, nullptr, nullptr);
    Schreibe_Mindestbewehrung_4227(c[1].f, 1, &r4);
    Schreibe_Rissbreite(c[2].f, 1, &rb);
    Schreibe_Randspannungen_Selten(c[3].f, 1, &rs, nullptr, nullptr);
    Schreibe_Zul_Spannungen(c[4].f, 361, 28.0, 1, &s, &rs, nullptr, nullptr);
    Schreibe_Spannstahlspannungen(c[5].f, 1, &s, &rs, nullptr);
    Schreibe_Zul_Spannungen_ZustandII(c[6].f, 561, 28.0, 1, &s, nullptr, nullptr);
    for (ZavCapture& k : c) EXPECT_EQ(k.Text(), kFehler);
}

TEST_F(NwGebrauchTest, DecompressionListingAtLevel3)
{
    NwGruppe g(7);
    DekompressionsZeile rows[1] = {Dekozeile(" max My", -1.5, -0.25, 0.0, -3.0, 0.0, &g.ab)};
    DekompressionsErgebnis e{};
    e.count = 1;
    e.rows = rows;
    Spanngliedzusammenfassung sp{};
    sp.rand = 2, sp.z_s = 150.0;
    Schreibe_Dekompression(out.f, 3, &e, nullptr, &sp);
    EXPECT_EQ(out.Text(),
              "#END_OF_TEXT\n#SHOWTABLE\n 0 2 0\n ╬bNachweis der Dekompression╬r\n"
              " Schwerpunkt Spannstahl:  y╬\\s╬r = 0.0 cm,  z╬\\s╬r = 150.0 cm  \x88╬u Rand  unten ╬r liegt dem Spannstahl am nächsten╬r\n"
              " 1 1 -1 -1 2\n 8.0 39.5\n"
              "  ╬bTyp        \xCC╬\\1 ╬r     \xCC╬\\2 ╬r     \xCC╬\\3 ╬r     \xCC╬\\4 ╬r    \xCC╬\\c,max╬r\n"
              "           MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r   MN/m╬/2╬r    MN/m╬/2╬r\n"
              " ╬{╬R0xf00} ╬bExtremierung 7╬r\n"
              "  max My   -1.50   -0.25   +0.00   -3.00   +0.00 \xF3 0.00\n"
              "#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"
              " ╬b\xCC╬\\c,max╬r╬b = 0.00 MN/m╬/2╬r╬b \xF3 0 MN/m╬/2╬r╬b  \x88  Nachweis der Dekompression erfüllt\n"
              // The measure of the edge: 1.2 to the power sigma_c,max = 1.2^0 = 1.
              " Ausnutzung U = 1.000: 1,2 hoch \xCC╬\\c,max╬r bei Druck am Rand, \xCC╬\\c,max╬r + 1 bei Zug (\xCC╬\\c,max╬r in MN/m╬/2╬r)\n"
              "#END_OF_TEXT\n");
    EXPECT_EQ(rows[0].gelistet, 1);
}

// Decompression verdicts: construction flag (or the Eurocode code with its situation),
// permissible stress (0.85 f_ctk;0.05, here 2.25), governing sigma_c,max; equality passes and is
// written plain. The stress is compared as printed (two decimals): 0.004 prints 0.00 and passes,
// 0.006 prints 0.01 and fails. A Eurocode decompression situation (571 situation 1, 572
// situation 2) lists the edge against 0; 572 situation 3 is the construction stage; 571
// situation 3 (transverse) checks the tensile stress of the grade table (C35/45: 5.0).
TEST_F(NwGebrauchTest, DecompressionVerdicts)
{
    // The German annex's rules (the recommended values have no grade table).
    NadEC2Parameter* nad = Get_NAD_EC2();
    const int32_t basis = nad->Basis;
    nad->Basis = 1;
    struct Fall {
        int bau, situation;
        double zul, sigma;
        const char* zeile;
        const char* urteil;
    };
    const Fall faelle[] = {
        {0, 0, 0.0, 0.004, "   +0.00 \xF3 0.00\n", "\xCC╬\\c,max╬r╬b = 0.00 MN/m╬/2╬r╬b \xF3 0 MN/m╬/2╬r╬b  \x88  Nachweis der Dekompression erfüllt\n"},
        {0, 0, 0.0, 0.006, "╬b   +0.01 > 0.00╬r\n", "\xCC╬\\c,max╬r╬b = 0.01 MN/m╬/2╬r╬b > 0 MN/m╬/2╬r╬b  \x88  Nachweis der Dekompression nicht erfüllt\n"},
        {1, 0, 2.25, 2.25, "   +2.25 \xF3 2.25\n", "= 2.25 MN/m╬/2╬r╬b am Rand oben \xF3 2.25 MN/m╬/2╬r╬b  \x88  Nachweis der Dekompression im Bauzustand erfüllt\n"},
        {1, 0, 2.0, 2.5, "╬b   +2.50 > 2.00╬r\n", "= 2.50 MN/m╬/2╬r╬b am Rand oben > 2.00 MN/m╬/2╬r╬b  \x88  Nachweis der Dekompression im Bauzustand nicht erfüllt\n"},
        {571, 2, 1.904, 0.68, "   +0.68 \xF3 1.90\n", "= 0.68 MN/m╬/2╬r╬b am Rand oben \xF3 1.90 MN/m╬/2╬r╬b  \x88  Nachweis der Betonzugspannungen im Bauzustand erfüllt\n"},
        {571, 1, 0.0, -2.80, "   -2.80 \xF3 0.00\n", "\xCC╬\\c,max╬r╬b = -2.80 MN/m╬/2╬r╬b \xF3 0 MN/m╬/2╬r╬b  \x88  Nachweis der Dekompression erfüllt\n"},
        {572, 2, 0.0, 0.5, "╬b   +0.50 > 0.00╬r\n", "\xCC╬\\c,max╬r╬b = 0.50 MN/m╬/2╬r╬b > 0 MN/m╬/2╬r╬b  \x88  Nachweis der Dekompression nicht erfüllt\n"},
        {572, 3, 2.25, 2.0, "   +2.00 \xF3 2.25\n", "= 2.00 MN/m╬/2╬r╬b am Rand oben \xF3 2.25 MN/m╬/2╬r╬b  \x88  Nachweis der Betonzugspannungen im Bauzustand erfüllt\n"},
        {571, 3, 5.0, 1.0, "   +1.00 \xF3 5.00\n", "= 1.00 MN/m╬/2╬r╬b \xF3 5.00 MN/m╬/2╬r╬b  \x88  Nachweis der Betonzugspannungen erfüllt\n"},
    };
    for (const Fall& f : faelle) {
        DekompressionsZeile rows[1] = {Dekozeile(" max N ", 0, 0, 0, 0, f.sigma, nullptr)};
        DekompressionsErgebnis e{};
        e.count = 1, e.bauzustand = f.bau, e.situation = f.situation, e.sigma_zul = f.zul;
        e.rows = rows;
        ZavCapture c;
        Schreibe_Dekompression(c.f, 3, &e, nullptr, nullptr);
        const std::string t = c.Text();
        EXPECT_TRUE(Has(t, f.zeile)) << f.sigma << t;
        EXPECT_TRUE(Has(t, f.urteil)) << f.sigma;
        const bool bau = f.bau == 1 || (f.bau == 571 && f.situation == 2) || (f.bau == 572 && f.situation == 3);
        const bool rand = !bau && (f.bau == 0 || f.situation == 1 || f.situation == 2);
        // The clause of DIN FB 102 under its own codes only; every construction stage names the
        // edge in tension it checked.
        EXPECT_EQ(Has(t, "im Bauzustand gem. 4.4.2.1 107(P)"), f.bau == 1) << t;
        EXPECT_EQ(Has(t, "0,85"), bau);
        EXPECT_EQ(Has(t, "maßgebend: Rand oben\n"), bau) << t;
        EXPECT_EQ(Has(t, "Schwerpunkt Spannstahl"), rand);
        // A construction stage names the concrete's age its limit takes, and how.
        EXPECT_FALSE(Has(t, "(t = ")) << t;
        if (!bau) continue;
        e.alter = 10.0;
        ZavCapture alt;
        Schreibe_Dekompression(alt.f, 3, &e, nullptr, nullptr);
        EXPECT_TRUE(Has(alt.Text(), "0,85 ╬/.╬r╬b f╬\\ctk;005╬r╬b(t = 10.0 d) = ")) << alt.Text();
        EXPECT_TRUE(Has(alt.Text(), "f╬\\ctk;005╬r(t) = ╗╬\\cc╬r(t) x f╬\\ctk;005╬r (EC2 3.1.2 (9))\n")) << alt.Text();
    }
    nad->Basis = basis;
    // The measure beside the edge verdict: 1.2^sigma in compression, sigma + 1 in tension (MN/m²),
    // at most 1 while the printed verdict passes: 1.2^-2.8 = exp(-2.8 ln 1.2) = 0.600; 0.5 + 1 =
    // 1.500; 0.004 + 1 = 1.004 prints 0.00 and passes, so 1.000.
    const struct {
        double sigma;
        const char* mass;
    } masse[] = {{-2.8, "U = 0.600:"}, {0.5, "U = 1.500:"}, {0.004, "U = 1.000:"}, {0.006, "U = 1.006:"}};
    for (const auto& m : masse) {
        DekompressionsZeile rows[1] = {Dekozeile(" max N ", 0, 0, 0, 0, m.sigma, nullptr)};
        DekompressionsErgebnis e{};
        e.count = 1, e.rows = rows;
        ZavCapture c;
        Schreibe_Dekompression(c.f, 3, &e, nullptr, nullptr);
        EXPECT_TRUE(Has(c.Text(), m.mass)) << m.sigma << c.Text();
    }
}

TEST_F(NwGebrauchTest, CrackVerdicts)
{
    // Crack width: fulfilled for a verdict value in 0 .. 1.
    const struct {
        double v;
        bool ok;
    } breite[] = {{-0.01, false}, {0.0, true}, {1.0, true}, {1.01, false}};
    for (const auto& f : breite) {
        RissbreitenZeile row{};
        RissbreitenErgebnis e{};
        e.count = 1, e.eta_max = f.v, e.k_zt = 0.8, e.f_ct_eff = 2.9;
        e.rows = &row;
        ZavCapture c;
        Schreibe_Rissbreite(c.f, 3, &e);
        const std::string t = c.Text();
        EXPECT_TRUE(Has(t, " Berechnung der Rissbreite mit k╬\\z,t╬r = 0.80 \x88 f╬\\ct,eff╬r = 2.90\n"));
        EXPECT_EQ(Has(t, "Rissbreite nicht erfüllt! ╬r\n"), !f.ok) << f.v;
        EXPECT_EQ(Has(t, "Rissbreite erfüllt ╬r\n"), f.ok) << f.v;
    }
    // DIN 4227 crack proof: at most 1 fulfilled; beta_bz in the head.
    for (double v : {1.0, 1.001}) {
        RissnachweisZeile4227 row{};
        RissnachweisErgebnis4227 e{};
        e.count = 1, e.wert = v, e.f_ct = 2.5;
        e.rows = &row;
        ZavCapture c;
        Schreibe_Mindestbewehrung_4227(c.f, 3, &e);
        const std::string t = c.Text();
        EXPECT_TRUE(Has(t, " Rissnachweis\n \xBB╬\\bz╬r = 2.50 MN/m╬/2╬r\n"));
        EXPECT_EQ(Has(t, "Rissbreitenbeschränkung nicht erfüllt!"), v > 1.0);
        EXPECT_EQ(row.gelistet, 1);
    }
}

// The crack-width block names the basis of cracking, the rare combination's largest corner
// stress against f_ctm: 3.12 <= 3.2 MN/m2 leaves the section in state I, whose rows say so and
// pass; 4.23 > 3.2 cracks it. A record without a stored state names none.
TEST_F(NwGebrauchTest, CrackWidthNamesTheStateOfTheSection)
{
    const struct {
        int zustand;
        double sigma_max;
        const char* zeile;
    } faelle[] = {
        {1, 3.12, "  Aus seltener Einwirkungskombination: \xCC╬\\max╬r = 3.12 MN/m╬/2╬r \xF3 f╬\\ctm╬r = 3.2 MN/m╬/2╬r  \x88  Querschnitt ist in ╬u Zustand I  ╬r\n"},
        {2, 4.23, "  Aus seltener Einwirkungskombination: \xCC╬\\max╬r = 4.23 MN/m╬/2╬r > f╬\\ctm╬r = 3.2 MN/m╬/2╬r  \x88  Querschnitt ist in ╬u Zustand II  ╬r\n"},
        {0, 0.0, nullptr},
    };
    for (const auto& f : faelle) {
        RissbreitenZeile row{};
        Label(row, " max My");
        row.zustand_I = f.zustand == 1;
        RissbreitenErgebnis e{};
        e.count = 1, e.places = 2, e.k_zt = 1.0, e.f_ct_eff = 3.2, e.w_zul = 0.2;
        e.zustand = f.zustand, e.f_ctm = 3.2, e.sigma_max = f.sigma_max;
        e.rows = &row;
        ZavCapture c;
        Schreibe_Rissbreite(c.f, 3, &e);
        const std::string t = c.Text();
        const bool basis = f.zeile != nullptr;
        EXPECT_EQ(basis, Has(t, " Rissbildung nach den Eckspannungen des ungerissenen Querschnitts (Zustand I):\n")) << t;
        if (basis) {
            EXPECT_TRUE(Has(t, f.zeile)) << t;
        }
        EXPECT_TRUE(Has(t, basis ? "#SHOWTABLE\n 0 1 2\n" : "#SHOWTABLE\n 0 1 0\n")) << t;
        EXPECT_EQ(f.zustand == 1, Has(t, "Zustand I (ungerissen)")) << t;
        EXPECT_TRUE(Has(t, "Rissbreite erfüllt ╬r\n")) << t;
    }
}

// Level 2 lists per group the row with the largest key; level 1 only rows with a result.
TEST_F(NwGebrauchTest, EdgeStressRowsPerLevelAndTendonFlag)
{
    NwGruppe a(1), b(2);
    RandspannungsZeile rows[3]{};
    const double s_max[3] = {0.3, 0.8, 0.5};
    for (int i = 0; i < 3; ++i) {
        Label(rows[i], i == 2 ? " min N " : " max My");
        rows[i].sigma_max = s_max[i];
        rows[i].source_row = i < 2 ? &a.ab : &b.ab;
    }
    RandspannungsErgebnis e{};
    e.count = 3, e.governing = 1, e.f_ctm = 2.9, e.sigma_max = 0.8;
    e.rows = rows;
    Schreibe_Randspannungen_Selten(out.f, 2, &e, nullptr, nullptr);
    std::string t = out.Text();
    EXPECT_TRUE(Has(t, "#SHOWTABLE\n 0 1 1\n Betonrandspannungen seltene Einwirkungskombination\n"));
    EXPECT_FALSE(Has(t, "Schwerpunkt"));
    EXPECT_TRUE(Has(t, "  Aus seltener Einwirkungskombination: \xCC╬\\max╬r = 0.80 MN/m╬/2╬r \xF3 f╬\\ctm╬r = 2.9 MN/m╬/2╬r  \x88  Querschnitt ist in ╬u Zustand I  ╬r\n"));
    EXPECT_TRUE(Has(t, " ╬{╬R0xf00} ╬bExtremierung 1╬r\n  max My    0.00    0.00    0.00    0.00    0.80 \xF3 2.9\n"
                       " ╬{╬R0xf00} ╬bExtremierung 2╬r\n  min N     0.00    0.00    0.00    0.00    0.50 \xF3 2.9\n#END_OF_TEXT\n"));
    EXPECT_FALSE(Has(t, "0.30"));

    // With tendons: head flag 2 and the centroid; level 1 without any result lists no rows and
    // no group headings.
    a.flag.aktiv = b.flag.aktiv = 0;
    e.kontext = 1;
    Spanngliedzusammenfassung sp{};
    sp.rand = 0, sp.y_s = 12.5, sp.z_s = 20.0;
    ZavCapture c;
    Schreibe_Randspannungen_Selten(c.f, 1, &e, nullptr, &sp);
    t = c.Text();
    EXPECT_TRUE(Has(t, " 0 1 2\n Betonrandspannungen seltene Einwirkungskombination\n Schwerpunkt Spannstahl:  y╬\\s╬r = 12.5 cm,  z╬\\s╬r = 20.0 cm  \x88 Rand oben liegt dem Spannstahl am nächsten\n,   "));
    EXPECT_FALSE(Has(t, "Extremierung"));
    EXPECT_FALSE(Has(t, " max My "));
    EXPECT_TRUE(Has(t, "MN/m╬/2╬r     MN/m╬/2╬r\n#END_OF_TEXT\n"));
}

TEST_F(NwGebrauchTest, DecompressionLevel2TakesTheLargestKeyPerGroup)
{
    NwGruppe a(1), b(2);
    DekompressionsZeile rows[4] = {Dekozeile(" r0", 0, 0, 0, 0, -1.0, &a.ab), Dekozeile(" r1", 0, 0, 0, 0, -2.0, &a.ab),
                                   Dekozeile(" r2", 0, 0, 0, 0, -3.0, &a.ab), Dekozeile(" r3", 0, 0, 0, 0, -4.0, &b.ab)};
    rows[0].eta = 0.5, rows[1].eta = 0.7, rows[2].eta = 0.7, rows[3].eta = 0.1;
    DekompressionsErgebnis e{};
    e.count = 4, e.governing = 1;
    e.rows = rows;
    Schreibe_Dekompression(out.f, 2, &e, nullptr, nullptr);
    const std::string t = out.Text();
    // Equal keys 0.7: the first (r1) wins; the single row of the last group is listed too.
    EXPECT_TRUE(Has(t, "Extremierung 1╬r\n  r1"));
    EXPECT_TRUE(Has(t, "Extremierung 2╬r\n  r3"));
    EXPECT_FALSE(Has(t, " r0 "));
    EXPECT_FALSE(Has(t, " r2 "));
}

namespace {

SpannungsnachweisZeile2 Spannungszeile(const char* label, double eta_c, const void* herkunft)
{
    SpannungsnachweisZeile2 z{};
    Label(z, label);
    z.sigma_c[0] = -5.0, z.sigma_c[1] = -6.0, z.sigma_c[2] = -7.0, z.sigma_c[3] = -8.0;
    z.sigma_c_min = -8.0;
    z.sigma_s_min = -100.0, z.sigma_s_max = 200.0, z.lage_s_max = 2;
    z.eta_c = eta_c;
    z.gelistet = -1;
    z.source_row = herkunft;
    return z;
}

}  // namespace

// L_c = 0.6 f_ck = 0.6 x 30 = 18.0, L_s = 0.8 f_yk = 0.8 x 500 = 400.0; V_c = -L_c and V_s = L_s
// pass; a utilisation below -0.1 replaces both verdicts.
TEST_F(NwGebrauchTest, PermissibleStressVerdicts)
{
    struct Fall {
        int code;
        double v_c, v_s, eta2;
        bool beton_ok, stahl_vers, stahl_ok, traglast;
    };
    const Fall faelle[] = {{361, -18.0, 400.0, 0.2, true, true, true, false},
                           {361, -18.01, 400.01, 0.2, false, true, false, false},
                           {362, -18.0, 400.0, 0.2, true, false, false, false},
                           {361, -18.0, 400.0, -0.2, true, false, false, true},
                           {361, -18.0, 400.0, -0.1, true, true, true, false}};
    NwGruppe g(3);
    for (const Fall& f : faelle) {
        SpannungsnachweisZeile2 rows[2] = {Spannungszeile(" max My", 0.44, &g.ab),
                                           Spannungszeile(" min My", f.eta2, &g.ab)};
        SpannungsberechnungErgebnis e{};
        e.count = 2, e.sigma_c_zul = 18.0, e.sigma_s_zul = 400.0;
        e.sigma_c_min = f.v_c, e.sigma_s_betrag = f.v_s;
        e.rows = rows;
        RandspannungsErgebnis r{};
        r.f_ctm = 2.9, r.sigma_max = 3.5;
        ZavCapture c;
        Schreibe_Zul_Spannungen(c.f, f.code, 28.0, 1, &e, &r, nullptr, nullptr);
        const std::string t = c.Text();
        const bool vier = f.code == 361;
        EXPECT_EQ(Has(t, " 1 1 -1 -1 4\n 8.0 39.5 55.5 76.5\n"), vier) << f.code;
        EXPECT_EQ(Has(t, " 1 1 -1 -1 2\n 8.0 39.5\n"), !vier);
        EXPECT_TRUE(Has(t, "  Aus seltener Einwirkungskombination: \xCC╬\\max╬r = 3.50 MN/m╬/2╬r > f╬\\ctm╬r = 2.9 MN/m╬/2╬r  \x88  Querschnitt ist in ╬u Zustand II  ╬r\n"));
        EXPECT_EQ(Has(t, "  ╬bTraglast überschritten, Nachweis der zulässigen Spannungen nicht erfüllt! ╬r\n"),
                  f.traglast) << f.eta2;
        const bool beton = !f.traglast;
        EXPECT_EQ(Has(t, f.beton_ok ? "  ╬b\xCC╬\\c,min╬r╬b  = -18.00 MN/m╬/2╬r╬b \xF2 f╬\\c╬r╬b  = -18.0 MN/m╬/2╬r╬b  \x88  ╬u Nachweis der zulässigen Betondruckspannungen erfüllt ╬r\n"
                                    : "= -18.01 MN/m╬/2╬r╬b < f╬\\c╬r╬b  = -18.0 MN/m╬/2╬r╬b  \x88  ╬u Nachweis der zulässigen Betondruckspannungen nicht erfüllt! ╬r\n"),
                  beton) << f.v_c;
        EXPECT_EQ(Has(t, "Betonstahlspannungen erfüllt"), f.stahl_vers && f.stahl_ok);
        EXPECT_EQ(Has(t, "Betonstahlspannungen nicht erfüllt!"), f.stahl_vers && !f.stahl_ok);
        if (f.code == 361) {
            EXPECT_TRUE(Has(t, " Betondruck- u. Betonstahlspannungen mit 0,6 x f╬\\ck╬r = 18.0 MN/m╬/2╬r,  ╬b0,8 x f╬\\yk╬r = 400.0 MN/m╬/2╬r\n"));
            if (f.stahl_vers && f.stahl_ok) {
                EXPECT_TRUE(Has(t, " |╬b\xCC╬\\s,max╬r╬b| = 400.00 MN/m╬/2╬r╬b \xF3 f╬\\yk╬r╬b = 400.0 MN/m╬/2╬r╬b  \x88  ╬u Nachweis der zulässigen Betonstahlspannungen erfüllt ╬r\n"));
            }
        }
        // Governing row: the larger utilisation (0.44 unless the second row is larger), a row
        // beyond the load capacity above every other.
        EXPECT_EQ(rows[0].gelistet, f.eta2 > 0.44 || f.traglast ? -1 : 1);
    }
}

// The construction stage states its limit with the age at prestressing and the rule of f_ck(t)
// (EN 1992-1-1 3.1.2(5)): 0.6 f_ck(10 d) = 17.0 MN/m² for C35/45 of cement N,R.
TEST_F(NwGebrauchTest, ConstructionStageSentenceNamesTheAgeAndTheRule)
{
    NwGruppe g(3);
    SpannungsnachweisZeile2 rows[1] = {Spannungszeile(" max My", 0.3, &g.ab)};
    SpannungsberechnungErgebnis e{};
    e.count = 1, e.sigma_c_zul = 17.0029, e.sigma_s_zul = 400.0, e.sigma_c_min = -5.0;
    e.rows = rows;
    RandspannungsErgebnis r{};
    r.f_ctm = 3.2, r.sigma_max = 1.0;
    ZavCapture c;
    Schreibe_Zul_Spannungen(c.f, 360, 10.0, 1, &e, &r, nullptr, nullptr);
    EXPECT_TRUE(Has(c.Text(), " Betondruckspannung im Bauzustand mit 0,6 x f╬\\ck╬r(t = 10.0 d)╬r = 17.0 MN/m╬/2╬r,  f╬\\ck╬r(t) = f╬\\cm╬r(t) - 8 MN/m╬/2╬r (EC2 3.1.2 (5))\n"))
        << c.Text();
}

TEST_F(NwGebrauchTest, PermissibleStressesWithEveryRowOverloaded)
{
    SpannungsnachweisZeile2 rows[2] = {Spannungszeile(" max My", -1.0, nullptr),
                                       Spannungszeile(" min My", -1.5, nullptr)};
    SpannungsberechnungErgebnis e{};
    e.count = 2, e.sigma_c_zul = 13.5;
    e.rows = rows;
    Schreibe_Zul_Spannungen_ZustandII(out.f, 562, 28.0, 3, &e, nullptr, nullptr);
    const std::string t = out.Text();
    // The first row governs (start -1.0, only larger replaces); it is beyond the capacity.
    EXPECT_EQ(rows[0].gelistet, 1);
    EXPECT_EQ(rows[1].gelistet, -1);
    EXPECT_TRUE(Has(t, "#SHOWTABLE\n 0 1 0\n Betondruckspg. (K+S linear) in Zustand II mit "));
    EXPECT_TRUE(Has(t, "  max My   Traglast überschritten!\n"));
    EXPECT_FALSE(Has(t, "Querschnitt ist in"));
    EXPECT_TRUE(Has(t, "Traglast überschritten, Nachweis der zulässigen Spannungen nicht erfüllt!"));
}

namespace {

SpannungsnachweisZeile2 Spannstahlzeile(const char* label, double eta_p, double sigma_p,
                                        const void* herkunft)
{
    SpannungsnachweisZeile2 z{};
    Label(z, label);
    z.sigma_p[0] = sigma_p;
    z.sigma_p[1] = 950.0;
    z.eta_p = eta_p;
    z.gelistet = -1;
    z.source_row = herkunft;
    return z;
}

}  // namespace

// sigma_po 1100, sigma_p 1000 against 1000: equality passes (1000 - 1100 = -100.0); a small
// utilisation (0.05) is a row with its stresses, only the calculation's marker -1 one beyond the
// load capacity, which fails the verdict and governs.
TEST_F(NwGebrauchTest, TendonStressLinesAndVerdict)
{
    NwGruppe g(4);
    SpannungsnachweisZeile2 rows[2] = {Spannstahlzeile(" max My", 0.9, 1000.0, &g.ab),
                                       Spannstahlzeile(" min My", 0.05, 50.0, &g.ab)};
    SpannungsberechnungErgebnis e{};
    e.count = 2, e.zeile_p = 0, e.eta_p = 1.0;
    e.sigma_p0[0] = 1100.0, e.sigma_p0[1] = 900.0;
    e.sigma_p_zul[0] = 1000.0, e.sigma_p_zul[1] = 1150.0;
    e.rows = rows;
    RandspannungsErgebnis r{};
    r.f_ctm = 2.9, r.sigma_max = -0.5;
    Spanngliedzusammenfassung sp{};
    sp.anzahl = 2;
    Schreibe_Spannstahlspannungen(out.f, 1, &e, &r, &sp);
    const std::string t = out.Text();
    EXPECT_TRUE(Has(t, "#SHOWTABLE\n 0 1 1\n Nachweis der zulässigen Spannstahlspannungen\n  Aus seltener Einwirkungskombination: "));
    EXPECT_TRUE(Has(t, " ╬{╬R0xf00} ╬bExtremierung 4╬r\n"
                       "  max My    1   1100.0  -100.0  1000.0 \xF3 1000.0\n"
                       "  max My    2    900.0    50.0   950.0 \xF3 1150.0\n"
                       "  min My    1   1100.0 -1050.0    50.0 \xF3 1000.0\n"
                       "  min My    2    900.0    50.0   950.0 \xF3 1150.0\n#END_OF_TEXT\n"));
    EXPECT_EQ(Count(t, "Extremierung 4"), 1);
    // The verdict value equal to its limit is fulfilled.
    EXPECT_TRUE(Has(t, " ╬b\xCC╬\\p,max╬r╬b = 1000.00 MN/m╬/2╬r╬b \xF3 f╬\\pk╬r╬b = 1000.0 MN/m╬/2╬r╬b  \x88  ╬u Nachweis der zulässigen Spannstahlspannungen erfüllt ╬r\n"));
    EXPECT_EQ(rows[0].gelistet, 1);

    // The second row beyond the load capacity: its lines say so, it governs, and the verdict
    // fails whatever the first row gives.
    rows[0].gelistet = rows[1].gelistet = -1;
    rows[1].eta_p = -1.0;
    ZavCapture ueber;
    Schreibe_Spannstahlspannungen(ueber.f, 1, &e, &r, &sp);
    const std::string u = ueber.Text();
    EXPECT_TRUE(Has(u, "  max My    2    900.0    50.0   950.0 \xF3 1150.0\n"
                       "  min My   Traglast überschritten!\n  min My   Traglast überschritten!\n#END_OF_TEXT\n"));
    EXPECT_TRUE(Has(u, "  ╬bTraglast überschritten, Nachweis der zulässigen Spannstahlspannungen nicht erfüllt! ╬r\n"));
    EXPECT_FALSE(Has(u, "Spannstahlspannungen erfüllt"));
    EXPECT_EQ(rows[0].gelistet, -1);
    EXPECT_EQ(rows[1].gelistet, 1);
    rows[1].eta_p = 0.05;

    // Without tendon layers levels 1 and 2 write no lines, level 3 the governing row's layer.
    // Above its limit the verdict fails with ">".
    sp.anzahl = 0;
    e.eta_p = 1.01, e.sigma_p_zul[0] = 999.9;
    for (int level : {1, 2, 3}) {
        ZavCapture c;
        Schreibe_Spannstahlspannungen_Alt(c.f, level, &e, &sp);
        const std::string s = c.Text();
        EXPECT_EQ(Has(s, "  max My    1   1100.0"), level == 3) << level;
        EXPECT_TRUE(Has(s, "#SHOWTABLE\n 0 1 0\n Nachweis der zulässigen Spannstahlspannungen\n 1 1 -1 -1 3\n"));
        EXPECT_TRUE(Has(s, "= 1000.00 MN/m╬/2╬r╬b > f╬\\pk╬r╬b = 999.9 MN/m╬/2╬r╬b  \x88  ╬u Nachweis der zulässigen Spannstahlspannungen nicht erfüllt!╬r\n"));
    }
}

// A row without a tendon layer (index -1, as the proof leaves it without tendons) prints layer 0
// with zero stresses instead of reading outside the layer arrays.
TEST_F(NwGebrauchTest, TendonRowWithoutLayerPrintsZeros)
{
    SpannungsnachweisZeile2 rows[1] = {Spannstahlzeile(" max My", 0.5, 1000.0, nullptr)};
    rows[0].lage_p_max = -1, rows[0].lage_p = -1;
    SpannungsberechnungErgebnis e{};
    e.count = 1, e.eta_p = 0.5;
    e.rows = rows;
    Schreibe_Spannstahlspannungen_Alt(out.f, 3, &e, nullptr);
    const std::string t = out.Text();
    EXPECT_TRUE(Has(t, "  max My    0      0.0     0.0     0.0 \xF3 0.0\n"));
    EXPECT_TRUE(Has(t, " ╬b\xCC╬\\p,max╬r╬b = 0.00 MN/m╬/2╬r╬b \xF3 f╬\\pk╬r╬b = 0.0 MN/m╬/2╬r╬b"));
}
