// Verdict lines of every proof listing follow their printed numbers: for a value below, at and
// above its limit (and of either sign) the relation sign and "erfüllt" / "nicht erfüllt" come from
// the comparison of the printed value with the printed limit. Each case is read back from the
// listing text: value, sign and limit as printed, then checked against each other.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "bridge/listing/br_nwlisten.h"
#include "bridge/proofs/br_tab9.h"
#include "bridge/proofs/brnach_betonspannungen.h"
#include "bridge/listing/tests/listing_fixture.h"
#include "bridge/listing/tests/nw_schreiber.h"
#include "bridge/listing/tests/nw_verdikte.h"
#include "bridge/listing/tests/nw_gruppen.h"

namespace {

// The line of the text that holds key ("" when none).
std::string Zeile_Mit(const std::string& t, const std::string& key)
{
    // The first occurrence counts, so a key has to be specific enough not to match an earlier
    // line.
    const size_t p = t.find(key);
    if (p == std::string::npos) return "";
    // A missing line break on either side means the first or the last line of the text; both cases
    // are cut at the end of the text itself. The returned line has no line break.
    const size_t a = t.rfind('\n', p), e = t.find('\n', p);
    return t.substr(a == std::string::npos ? 0 : a + 1, e == std::string::npos ? std::string::npos : e - a - 1);
}

// Compared by hand because isdigit must not be given a negative value, and listing bytes such as
// \xF3 are negative where char is signed.
bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// The first number at or after position p (a sign directly in front belongs to it).
bool Zahl_Ab(const std::string& s, size_t* p, double* wert)
{
    for (size_t i = *p; i < s.size(); ++i) {
        if (!Ziffer(s[i])) continue;
        // Only a sign that touches the digits is taken: "=+216.57" reads as +216.57, while a sign
        // set apart by a blank is ignored.
        size_t a = i;
        if (a > 0 && (s[a - 1] == '-' || s[a - 1] == '+')) --a;
        // strtod reports where the number ends, and p moves there, so the next search begins
        // behind this number and does not find it again.
        char* ende = nullptr;
        *wert = std::strtod(s.c_str() + a, &ende);
        *p = static_cast<size_t>(ende - s.c_str());
        return true;
    }
    // Without a number p and wert keep what they had.
    return false;
}

// A comparison "... = value ... sign ... [= ]limit" as printed in a line.
struct Vergleich {
    double wert = 0.0, grenze = 0.0;
    std::string zeichen;
    // True only once value, sign and limit have all been found. Until then the numbers may be the
    // initial zeros and must not be compared.
    bool gelesen = false;
};

// Reads the first comparison at or after ab: the number behind the first "=", the nearest relation
// sign after it, then the limit. In "max = 3.21 MN/m² > f_ctm = 3.2" that gives 3.21, ">" and 3.2;
// the exponent of the unit is passed over, as the search for the sign starts behind the value.
Vergleich Lies(const std::string& z, size_t ab = 0)
{
    Vergleich v;
    size_t p = z.find('=', ab);
    if (p == std::string::npos || !Zahl_Ab(z, &p, &v.wert)) return v;
    // \xF3 is the "at most" sign of the listing and \xF2 the "at least" sign. Each of the four
    // takes one byte, which the step to best + 1 below relies on.
    const char* const kZeichen[4] = {"\xF3", "\xF2", ">", "<"};
    size_t best = std::string::npos;
    for (const char* k : kZeichen) {
        const size_t q = z.find(k, p);
        // The nearest sign wins, so a second comparison further along the line does not interfere.
        // A sign that is absent gives npos, the largest size_t, and is never below best.
        if (q < best) best = q, v.zeichen = k;
    }
    if (best == std::string::npos) return v;
    p = best + 1;
    // The limit is the number that starts at the first digit behind the sign, whether it follows
    // directly or after a name and "=". An "=" beyond that digit belongs to something else and is
    // left alone.
    size_t ziffer = p;
    while (ziffer < z.size() && !Ziffer(z[ziffer])) ++ziffer;
    const size_t gleich = z.find('=', p);
    if (gleich < ziffer) p = gleich + 1;
    v.gelesen = Zahl_Ab(z, &p, &v.grenze);
    return v;
}

// Both signs that include equality pass. An empty sign counts as not passing, so gelesen has to be
// checked as well, which Pruefe_Zeichen does.
bool Besteht(const Vergleich& v)
{
    return v.zeichen == "\xF3" || v.zeichen == "\xF2";
}

// The sign agrees with the printed numbers.
void Pruefe_Zeichen(const Vergleich& v, const std::string& z)
{
    // ASSERT leaves only this helper; the calling test goes on with its next check. Past this
    // point the sign is one of the four from Lies, so the last branch below can only be "<".
    ASSERT_TRUE(v.gelesen) << z;
    if (v.zeichen == "\xF3") {
        EXPECT_LE(v.wert, v.grenze) << z;
    } else if (v.zeichen == ">") {
        EXPECT_GT(v.wert, v.grenze) << z;
    } else if (v.zeichen == "\xF2") {
        EXPECT_GE(v.wert, v.grenze) << z;
    } else {
        EXPECT_LT(v.wert, v.grenze) << z;
    }
}

// The verdict line with key: its sign agrees with its numbers and its words with its sign, and
// the outcome is the expected one.
void Pruefe(const std::string& text, const std::string& key, bool erwartet, const std::string& fall)
{
    // Checks in three steps: the printed numbers against the sign, the sign against the expected
    // outcome, and the words against the sign. A wrong sign with matching words is thus caught as
    // well as the reverse.
    const std::string z = Zeile_Mit(text, key);
    ASSERT_FALSE(z.empty()) << fall << "\n" << text;
    const Vergleich v = Lies(z);
    Pruefe_Zeichen(v, z);
    EXPECT_EQ(Besteht(v), erwartet) << fall << "\n" << z;
    // "nicht erfüllt" contains "erfüllt", so the longer text decides. A line without either word
    // is judged by its sign alone.
    if (z.find("erfüllt") != std::string::npos) {
        EXPECT_EQ(z.find("nicht erfüllt") == std::string::npos, Besteht(v)) << fall << "\n" << z;
    }
}

// Below, at and above a limit by one printed step, and a value of the other sign beyond it on the
// passing side.
struct Fall {
    // The value to put into the record, in the unit and with the sign of the limit handed to Um.
    double wert;
    bool erfuellt;
};
// Um(1.8, 0.01) gives 1.79 and 1.80 passing, 1.81 failing and -2.80 passing. With mindestens the
// limit is a lower bound: Um(-16.0, 0.01, true) gives -16.01 failing, -16.00 and -15.99 passing
// and +17.00 passing. The step has to be one unit of the last printed decimal, otherwise the
// neighbours could print like the limit itself.
std::vector<Fall> Um(double grenze, double schritt, bool mindestens = false)
{
    return {{grenze - schritt, !mindestens}, {grenze, true}, {grenze + schritt, mindestens},
            {-grenze + (mindestens ? 1.0 : -1.0), true}};
}

// Every call writes into a capture of its own, so the returned text holds this one listing and
// searches cannot hit an earlier case.
std::string Text_Von(const std::function<void(FILE*)>& schreiben)
{
    ZavCapture c;
    schreiben(c.f);
    return c.Text();
}

}  // namespace

using UrteilTest = ListingTest;

// DIN 4227 concrete stresses: seven compressive checks (|sigma| against Table 9, column 2) and
// three tensile checks (limited prestress, code 321: rows 36-38).
TEST_F(UrteilTest, ConcreteStressesDin4227)
{
    // One check: where its utilisation stands in the record, its row in Table 9, the text that
    // finds its line, the stress it judges and whether that is a compression.
    struct Pruefung {
        int eta, zeile;
        const char* key;
        // A pointer to member lets the one loop below fill a different stress for each check while
        // all others stay 0.
        double SpannungsnachweisZeile::*feld;
        bool druck;
    };
    const Pruefung pruefungen[] = {
        {ETA_E_MIN, 4, "Zeile  4)", &SpannungsnachweisZeile::sigma_e_min, true},
        {ETA_R_MIN, 2, "Zeile  2)", &SpannungsnachweisZeile::sigma_r_min, true},
        {ETA_M_MIN, TAB9_MITTIG_DRUCK, "Zeile  1)", &SpannungsnachweisZeile::sigma_m, true},
        {ETA_VR_MIN, 6, "Zeile  6)", &SpannungsnachweisZeile::sigma_vr, true},
        {ETA_VE_MIN, 8, "Zeile  8)", &SpannungsnachweisZeile::sigma_ve, true},
        {ETA_VG_MIN, 7, "Zeile  7)", &SpannungsnachweisZeile::sigma_vG, true},
        {ETA_G_MIN, 3, "Zeile  3)", &SpannungsnachweisZeile::sigma_G_min, true},
        {ETA_M_MAX, 36, "Zeile 36)", &SpannungsnachweisZeile::sigma_m, false},
        {ETA_R_MAX, 37, "Zeile 37)", &SpannungsnachweisZeile::sigma_r_max, false},
        {ETA_E_MAX, 38, "Zeile 38)", &SpannungsnachweisZeile::sigma_e_max, false},
    };
    NwGruppe g(1);
    Spanngliedzusammenfassung sp{};
    sp.rand = 0;
    for (const Pruefung& p : pruefungen) {
        // The limit comes from the table itself, in column 2. The writer below is called with the
        // same column; the two have to change together.
        const double zul = Get_Zul_Spannung_Tab9(p.zeile, 2);
        for (const Fall& f : Um(zul, 0.01)) {
            SpannungsnachweisZeile row{};
            Label(row, " max N ");
            row.source_row = &g.ab;
            // Compression is negative: the compressive checks take the magnitude.
            row.*(p.feld) = p.druck ? -f.wert : f.wert;
            SpannungsnachweisErgebnis e{};
            e.count = 1, e.rows = &row;
            e.eta[p.eta] = (p.druck ? f.wert : f.wert) / zul;
            const std::string t = Text_Von([&](FILE* fp) {
                Schreibe_Betonspannungen(fp, 321, 3, &e, &sp, 2, 0, QUERSCHNITT_PLATTENBALKEN);
            });
            const std::string fall = std::string(p.key) + " " + std::to_string(f.wert);
            // Here the stress put into the row is positive, zul + 1. For a limit of 10.0 that is
            // +11.00, a tension in a compressive check.
            if (p.druck && f.wert < 0.0) {
                // A tensile least stress is never compared as a compression.
                const std::string z = Zeile_Mit(t, p.key);
                EXPECT_NE(z.find("keine Druckspannung, Nachweis entfällt"), std::string::npos) << z;
                EXPECT_EQ(z.find("erfüllt"), std::string::npos) << z;
                // to_string(11.0) is "11.000000" and its first five characters are "11.00". The
                // cut gives the two printed decimals only for numbers with two digits before the
                // point.
                EXPECT_NE(z.find("=+" + std::to_string(zul + 1.0).substr(0, 5)), std::string::npos) << z;
                // This line carries no verdict, so Pruefe would have nothing to compare.
                continue;
            }
            Pruefe(t, p.key, f.erfuellt, fall);
        }
    }
}

// The ring of the issue: every corner in tension (+205 ... +247 MN/m²). No compressive line
// claims "|sigma| = 216.57 <= 14.0"; the tensile lines fail.
TEST_F(UrteilTest, ConcreteStressesOfASectionInTensionEverywhere)
{
    NwGruppe g(1);
    SpannungsnachweisZeile row{};
    Label(row, " max My");
    row.source_row = &g.ab;
    const double ecken[4] = {247.0, 230.0, 205.15, 220.0};
    for (int k = 0; k < 4; ++k) row.sigma_e[k] = ecken[k], row.sigma_r[k] = ecken[k] + 1.0;
    // All stresses set here are tensile, the minima as well: sigma_e_min is the smallest corner,
    // 205.15.
    row.sigma_e_min = 205.15, row.sigma_e_max = 247.0, row.sigma_r_min = 216.57,
    row.sigma_r_max = 248.0, row.sigma_m = 226.0, row.sigma_vr = 221.0, row.sigma_ve = 205.15;
    SpannungsnachweisErgebnis e{};
    e.count = 1, e.rows = &row;
    // First every utilisation is set negative, as for a compression check with tension present,
    // then the three tensile ones are overwritten. In the other order they would be lost.
    for (int k = 0; k < ETA_ANZAHL; ++k) e.eta[k] = -15.0;
    e.eta[ETA_R_MAX] = e.eta[ETA_E_MAX] = e.eta[ETA_M_MAX] = 80.0;
    Spanngliedzusammenfassung sp{};
    Schreibe_Betonspannungen(out.f, 321, 1, &e, &sp, 2, 0, QUERSCHNITT_KREISRING);
    const std::string t = out.Text();
    // The row puts five compressive stresses in tension: sigma_e,min, sigma_r,min, sigma_m,
    // sigma_vr and sigma_ve.
    EXPECT_EQ(Count(t, "keine Druckspannung, Nachweis entfällt"), 5);
    // The smallest edge stress is shown against 0.0, not against the compressive limit, so the
    // printed relation is true as it stands.
    EXPECT_NE(t.find("╬\\r ,min╬r╬b  =+216.57  >   0.0"), std::string::npos) << t;
    EXPECT_EQ(t.find("Nachweis der Randdruckspannung erfüllt"), std::string::npos);
    EXPECT_EQ(t.find("Nachweis der Eckdruckspannung erfüllt"), std::string::npos);
    Pruefe(t, "Zeile 37)", false, "sigma_r,max");
    Pruefe(t, "Zeile 38)", false, "sigma_e,max");
    Pruefe(t, "Zeile 36)", false, "sigma_m,max");
}

TEST_F(UrteilTest, UltimateBending)
{
    // Both code families run through the same cases 0.99, 1.00 and 1.01. The choice by ?: works
    // because the two writers have the same signature.
    for (bool fb : {false, true})
        for (const Fall& f : Um(1.0, 0.01)) {
            if (f.wert < 0.0) continue;  // a negative utilisation is the load-capacity row
            NachweisZeile row{};
            Label(row, " max My");
            row.eta_biegung = f.wert;
            const std::string t = Text_Von([&](FILE* fp) {
                (fb ? Schreibe_Biegung_Situation : Schreibe_Bruchsicherheit_4227)(
                    fp, 3, 1, &row, 0, f.wert, 1, 0, 0, 0, nullptr);
            });
            Pruefe(t, "Tragfähigkeit Biegung", f.erfuellt, std::to_string(f.wert));
        }
}

TEST_F(UrteilTest, Decompression)
{
    // Outside the construction stage the limit is 0, so any printed tension fails; in it 2.25 is
    // permitted. The fourth case, -1.00 or -3.25, is compression and passes in both.
    for (int bau : {0, 1}) {
        const double zul = bau ? 2.25 : 0.0;
        for (const Fall& f : Um(zul, 0.01)) {
            DekompressionsZeile row{};
            Label(row, " max N ");
            row.sigma_max = f.wert;
            DekompressionsErgebnis e{};
            e.count = 1, e.rows = &row, e.bauzustand = bau, e.sigma_zul = zul;
            const std::string t = Text_Von([&](FILE* fp) { Schreibe_Dekompression(fp, 3, &e, nullptr, nullptr); });
            // The key begins with the byte in front of the verdict text, which keeps it from
            // matching other mentions of the proof.
            Pruefe(t, "\x88  Nachweis der Dekompression", f.erfuellt, std::to_string(f.wert));
            // The table row carries the same comparison.
            const std::string z = Zeile_Mit(t, " max N ");
            EXPECT_EQ(z.find('>') == std::string::npos, f.erfuellt) << z;
        }
    }
}

// Permissible stresses: sigma_c,min at least -f_c (-16.0), |sigma_s,max| at most f_yk (400.0).
TEST_F(UrteilTest, PermissibleStresses)
{
    NwGruppe g(1);
    // Four concrete cases are crossed with three steel cases, so each verdict is seen both passing
    // and failing beside either outcome of the other.
    for (const Fall& f : Um(-16.0, 0.01, true)) {
        for (const Fall& s : Um(400.0, 0.01)) {
            if (s.wert < 0.0) continue;  // a magnitude
            SpannungsnachweisZeile2 row{};
            Label(row, " min My");
            row.source_row = &g.ab;
            row.sigma_c_min = f.wert;
            row.sigma_s_max = s.wert;
            SpannungsberechnungErgebnis e{};
            e.count = 1, e.rows = &row, e.sigma_c_zul = 16.0, e.sigma_s_zul = 400.0;
            // The record's extremes repeat the numbers of its single row. Were they set apart, the
            // verdict lines and the table row would no longer share one expectation.
            e.sigma_c_min = f.wert, e.sigma_s_betrag = s.wert;
            const std::string t = Text_Von([&](FILE* fp) {
                Schreibe_Zul_Spannungen_ZustandII(fp, 561, 28.0, 3, &e, nullptr, nullptr);
            });
            const std::string fall = std::to_string(f.wert) + " " + std::to_string(s.wert);
            Pruefe(t, "╬u Nachweis der zulässigen Betondruckspannungen", f.erfuellt, fall);
            Pruefe(t, "╬u Nachweis der zulässigen Betonstahlspannungen", s.erfuellt, fall);
            // The row: sigma_c,min against -16.0 and sigma_s,max against 400.
            const std::string z = Zeile_Mit(t, " min My");
            // The row has no "=", so one is put in front for Lies to start from. Column 41 lies
            // behind the label and the four corner stresses, 8 + 4 x 8 = 40 characters, and the
            // first number read is sigma_c,min. A change of the column widths moves this position.
            Pruefe_Zeichen(Lies(" =" + z.substr(41)), z);
        }
    }
}

TEST_F(UrteilTest, TendonStresses)
{
    for (const Fall& f : Um(1100.0, 0.01)) {
        SpannungsnachweisZeile2 row{};
        Label(row, " max My");
        // The utilisations stay at 0.9 in the row and 1.0 in the record for every case, so the
        // outcome can only turn through the stress: 1100.01 against 1100.0 has to fail although
        // neither utilisation is above 1.
        row.sigma_p[0] = f.wert, row.eta_p = 0.9;
        SpannungsberechnungErgebnis e{};
        e.count = 1, e.rows = &row, e.zeile_p = 0, e.sigma_p_zul[0] = 1100.0, e.eta_p = 1.0;
        const std::string t = Text_Von([&](FILE* fp) { Schreibe_Spannstahlspannungen_Alt(fp, 3, &e, nullptr); });
        Pruefe(t, "╬u Nachweis der zulässigen Spannstahlspannungen", f.erfuellt, std::to_string(f.wert));
    }
}

TEST_F(UrteilTest, StateOfTheSection)
{
    for (const Fall& f : Um(3.2, 0.01)) {
        RandspannungsErgebnis r{};
        r.f_ctm = 3.2, r.sigma_max = f.wert;
        BrVerdikte z{};
        // The verdict is made from the record and handed to the row writer, which gets the stress
        // a second time for printing. Both must be the same f.wert.
        Br_Verdikte_Zustand(&r, false, &z);
        const std::string t = Text_Von([&](FILE* fp) { Print_Zustand_Row(fp, 360, 3.2, f.wert, z.zustand_I); });
        const Vergleich v = Lies(t);
        Pruefe_Zeichen(v, t);
        EXPECT_EQ(Besteht(v), f.erfuellt) << t;
        // The blank behind "Zustand I" matters: without it the text would be found in "Zustand II"
        // too.
        EXPECT_EQ(t.find("Zustand I ") != std::string::npos, Besteht(v)) << t;
    }
    for (const Fall& f : Um(0.0, 0.01)) {
        RandspannungsErgebnis r{};
        r.sigma_max = f.wert;
        // The record's f_ctm stays 0 here; the true in the next call asks for the comparison with
        // zero that Print_Zustand_Null_Row prints.
        BrVerdikte z{};
        Br_Verdikte_Zustand(&r, true, &z);
        const std::string t = Text_Von([&](FILE* fp) { Print_Zustand_Null_Row(fp, f.wert, z.zustand_I); });
        const Vergleich v = Lies(t);
        Pruefe_Zeichen(v, t);
        EXPECT_EQ(t.find("Zustand I ") != std::string::npos, Besteht(v)) << t;
    }
}

// Fatigue: concrete utilisations against 1.0, steel ranges against their permissible ranges.
TEST_F(UrteilTest, Fatigue)
{
    NwGruppe g(1);
    for (const Fall& f : Um(1.0, 0.01)) {
        // The case -2.0 would turn the ranges below negative, so 0.99, 1.00 and 1.01 remain.
        if (f.wert < 0.0) continue;
        ErmuedungsZeile row{};
        row.source_row = &g.ab;
        // One factor drives all checks: at 1.01 the reinforcement range is 151.5 against 150 and
        // the tendon range 121.2 against 120, so all four verdicts turn in the same case. The
        // record only points at these arrays, which have to outlive both writers.
        double range[2] = {f.wert * 150.0, 0.0}, null2[2] = {0.0, 0.0}, eins[2] = {1.0, 1.0};
        ErmuedungsErgebnis e{};
        e.count = 1, e.state = 1, e.rows = &row, e.f_cd_fat = 9.0, e.nu = 0.75;
        e.c_eta[0] = f.wert, e.eta_strut = f.wert;
        e.delta_sigma_s_allowed = 150.0, e.s_range = range, e.s_min = null2, e.s_max = null2;
        e.s_bond_min = eins, e.s_bond_max = eins;
        e.p_range[0] = f.wert * 120.0, e.delta_sigma_p_allowed[0] = 120.0;
        Spannstahllage lage{};
        Spannstahltyp typ{};
        lage.d7 = 1.0, typ.flaeche = 1.5;
        Spanngliedzusammenfassung sp{};
        sp.anzahl = 1, sp.lagen = &lage, sp.typen = &typ;
        const std::string t = Text_Von([&](FILE* fp) {
            Schreibe_Ermuedung_1(fp, 3, &e, nullptr, nullptr, &sp, QUERSCHNITT_RECHTECK);
        });
        const std::string fall = std::to_string(f.wert);
        Pruefe(t, "Druckbeanspruchung", f.erfuellt, fall);
        Pruefe(t, "Querkraftbeanspruchung", f.erfuellt, fall);
        Pruefe(t, "Betonstahlermüdung", f.erfuellt, fall);
        Pruefe(t, "Spannstahlermüdung", f.erfuellt, fall);
        // Stage 2 lists the same steel verdicts.
        const std::string t2 = Text_Von([&](FILE* fp) {
            Schreibe_Ermuedung_2(fp, 3, &e, nullptr, nullptr, &sp, QUERSCHNITT_RECHTECK);
        });
        Pruefe(t2, "Betonstahlermüdung", f.erfuellt, "Stufe 2 " + fall);
        Pruefe(t2, "Spannstahlermüdung", f.erfuellt, "Stufe 2 " + fall);
    }
}

// Stage 1 rows: a tensile corner is no compression, its ratio is 0.
TEST_F(UrteilTest, FatigueTensileCornerIsNoCompression)
{
    NwGruppe g(1);
    ErmuedungsZeile row{};
    row.source_row = &g.ab;
    double null2[2] = {0.0, 0.0};
    ErmuedungsErgebnis e{};
    e.count = 1, e.state = 1, e.rows = &row, e.f_cd_fat = 9.0, e.nu = 0.75;
    // All steel arrays share the same two zeros, so only the concrete corners have anything to
    // show.
    e.s_range = e.s_min = e.s_max = e.s_bond_min = e.s_bond_max = e.s_eta = null2;
    for (int c = 0; c < 4; ++c) e.c_max[c] = 3.0, e.c_min[c] = 1.5;  // +1.5 ... +3.0 MN/m²
    // Has to run before the writer: the concrete ratios are not set by hand here, as c_eta[0] is
    // in the test above, but follow from the stresses just filled in.
    Ermuedung_Betonquoten(&e);
    Schreibe_Ermuedung_1(out.f, 1, &e, nullptr, nullptr, nullptr, QUERSCHNITT_RECHTECK);
    // sigma_c,min -3.00 and sigma_c,max -1.50 as printed (compression positive); ratios 0.00 and
    // 0.5 + 0 = 0.50.
    EXPECT_NE(out.Text().find("  oben  links      -3.00   -1.50    0.00   \xF3    0.50 \xF3 0,9"),
              std::string::npos) << out.Text();
}

TEST_F(UrteilTest, RobustnessFailingLine)
{
    NwGruppe g(1);
    for (const Fall& f : Um(5.0, 0.01)) {
        if (f.wert < 0.0) continue;
        RobustheitsZeile row{};
        Label(row, " max My");
        row.source_row = &g.ab;
        // Index 0 is the edge listed as "oben". It is in tension, and 4.99, 5.00 and 5.01 cm² are
        // required against 5.0 cm² provided.
        row.sigma_nHP[0] = 1.0, row.A_s_erf[0] = f.wert, row.A_s_vorh[0] = 5.0;
        RobustheitsErgebnis e{};
        e.count = 1, e.rows = &row, e.eta_max = f.wert / 5.0;
        const std::string t = Text_Von([&](FILE* fp) { Schreibe_Robustheit(fp, 1, 0, &e); });
        // The failing text reads "Robustheitsbewehrung nicht erfüllt" and cannot match this one.
        // Only the failing line goes through Pruefe at the end, as that is where a comparison is
        // read from the text.
        const bool erfuellt = t.find("Robustheitsbewehrung erfüllt") != std::string::npos;
        EXPECT_EQ(erfuellt, f.erfuellt) << f.wert;
        // The row: required against provided.
        const std::string z = Zeile_Mit(t, " max My  oben");
        EXPECT_EQ(z.find("╬u") == std::string::npos, f.erfuellt) << z;
        if (!erfuellt) Pruefe(t, "Robustheitsbewehrung nicht", false, std::to_string(f.wert));
    }
}

TEST_F(UrteilTest, PrincipalStresses)
{
    for (const Fall& f : Um(1.8, 0.01)) {
        HauptzugZeile row{};
        Label(row, " max Vz");
        // The left web stays at 0. If the writer took the wrong web, the case 1.81 would pass.
        row.steg[1].sigma_1 = f.wert, row.steg_massgebend = 1.0;  // the right web governs
        HauptzugErgebnis e{};
        e.count = 1, e.rows = &row, e.f_ctk005 = 1.8, e.eta_max = f.wert / 1.8;
        const std::string t = Text_Von([&](FILE* fp) { Schreibe_Hauptzug_QT(fp, 3, 2, &e, 0.0, 100.0, nullptr); });
        Pruefe(t, "QT,max", f.erfuellt, std::to_string(f.wert));
    }
    // DIN 4227 ultimate state: the line of the three maxima and the verdict after it.
    for (const Fall& f : Um(1.4, 0.01)) {
        SchubZeile4227 row{};
        Label(row, " max Vz");
        // All maxima start at 0.5, below every limit, and only the one under test is raised. The
        // outcome then belongs to that maximum alone.
        for (SchubMaximum4227& m : row.max) m.wert = 0.5;
        row.max[SCHUB4227_ZUG_Q].wert = f.wert;
        SchubErgebnis4227 e{};
        e.count = 1, e.rows = &row, e.T3 = 1.4, e.T3b = 1.4, e.T2 = 1.8, e.T1 = 16.0;
        // The utilisations do not follow the raised value. The sign on the line has to come from
        // comparing the printed maximum with T3.
        e.eta_zug = 0.5, e.eta_druck = 0.5;
        const std::string t = Text_Von([&](FILE* fp) { Schreibe_Hauptzug_Bruchzustand(fp, 3, &e, nullptr); });
        // The line is found by its QT part, which stays at 0.50 against T2 = 1.80 in every case.
        // Lies then starts at the first "=" of the line, the comparison of the raised maximum with
        // 1.40.
        const std::string z = Zeile_Mit(t, "╬\\QT╬r╬b = 0.50 \xF3 1.80");
        Pruefe_Zeichen(Lies(z), z);
        EXPECT_EQ(Besteht(Lies(z)), f.erfuellt) << z;
        // Above the limit the shear reinforcement is designed (DIN 4227 12.3, 12.4), no failure.
        EXPECT_EQ(t.find("Schubbewehrung nachzuweisen") == std::string::npos, f.erfuellt) << f.wert;
        EXPECT_EQ(t.find("nicht erfüllt"), std::string::npos) << f.wert;
        EXPECT_EQ(t.find("Erforderliche Bügelbewehrung") == std::string::npos, f.erfuellt) << f.wert;
    }
    // The compressive maxima against T1 = 16.0 and the service maxima against zul sigma = 1.0.
    for (const Fall& f : Um(16.0, 0.01)) {
        SchubZeile4227 row{};
        Label(row, " max Vz");
        for (SchubMaximum4227& m : row.max) m.wert = 0.5;
        row.max[SCHUB4227_BUE_Q].wert = f.wert;
        SchubErgebnis4227 e{};
        e.count = 1, e.rows = &row, e.T3 = 1.4, e.T3b = 1.4, e.T2 = 1.8, e.T1 = 16.0;
        const std::string t = Text_Von([&](FILE* fp) { Schreibe_Hauptzug_Bruchzustand(fp, 3, &e, nullptr); });
        const size_t druck = t.find("Nachweis der Hauptdruckspannungen aus Querkraft");
        // Without the heading substr below would throw for npos; ASSERT ends the test before that.
        ASSERT_NE(druck, std::string::npos) << t;
        // The search starts at the heading because the same symbol may stand in the tension part
        // above it.
        const std::string z = Zeile_Mit(t.substr(druck), "╬\\max╬r╬b");
        Pruefe_Zeichen(Lies(z), z);
        EXPECT_EQ(Besteht(Lies(z)), f.erfuellt) << z;
        EXPECT_EQ(t.find("Hauptdruckspannungen im Bruchzustand nicht erfüllt") == std::string::npos, f.erfuellt)
            << f.wert;
    }
    for (const Fall& f : Um(1.0, 0.01)) {
        SchubZeile4227 row{};
        Label(row, " max Vz");
        for (SchubMaximum4227& m : row.max) m.wert = 0.5;
        row.max[SCHUB4227_ZUG_QT].wert = f.wert;
        SchubErgebnis4227 e{};
        e.count = 1, e.rows = &row, e.grenze_gebrauch = 1.0;
        const std::string t = Text_Von([&](FILE* fp) { Schreibe_Hauptzug_Gebrauch(fp, 3, &e, nullptr); });
        // Two separate searches, since the passing text is not part of the failing one: the first
        // wants no failure where a pass is expected, the second wants the passing words in just
        // those cases.
        EXPECT_EQ(t.find("Gebrauchszustand nicht erfüllt") == std::string::npos, f.erfuellt) << f.wert;
        EXPECT_NE(t.find("Gebrauchszustand erfüllt") == std::string::npos, f.erfuellt) << f.wert;
        // The table row marks the value above the limit.
        EXPECT_EQ(t.find("╬u") == std::string::npos, f.erfuellt) << t;
    }
}

TEST_F(UrteilTest, ShearAndTorsion)
{
    NwGruppe g(1);
    // The step is 0.1 because forces and moments print with one decimal; 1200.01 would read as
    // 1200.0 and pass.
    for (const Fall& f : Um(1200.0, 0.1)) {
        SchubnachweisZeile row{};
        Label(row, " max Vz");
        row.source_row = &g.ab;
        SchubnachweisErgebnis e{};
        e.count = 1, e.kind = 1, e.rows = &row;
        e.min_vrdmax[0] = 1200.0, e.max_ved[0] = f.wert;
        e.min_trdmax = 1200.0, e.max_t = f.wert;
        // The case -1201.0 has no meaningful interaction, so 0 is set and the line for equation
        // 4.47 is not checked for it.
        e.max_interaction = f.wert > 0 ? f.wert / 1200.0 : 0.0;
        const std::string t = Text_Von([&](FILE* fp) { Schreibe_Querkraft_Torsion(fp, 3, &e, 1, nullptr, 336); });
        const std::string fall = std::to_string(f.wert);
        Pruefe(t, "Querkrafttragf.", f.erfuellt, fall);
        Pruefe(t, "Torsionstragf.", f.erfuellt, fall);
        // The interaction is judged by its own two decimals: at 1200.1 it is 1.00008, prints 1.00
        // and passes, while shear and torsion fail. f.erfuellt would be the wrong expectation.
        if (f.wert > 0) Pruefe(t, "Gleichung 4.47", f.wert / 1200.0 < 1.005, fall);
    }
}

// The verdicts without numbers follow the rows above them: minimum reinforcement (provided
// against required) and crack width (w_k against w_zul).
TEST_F(UrteilTest, VerdictsWithoutNumbersFollowTheirRows)
{
    NwGruppe g(1);
    for (const Fall& f : Um(12.5, 0.01)) {
        if (f.wert < 0.0) continue;
        MindestbewehrungsZeile row{};
        Label(row, " max N ");
        row.source_row = &g.ab;
        // The tensile edge stress is above -1.0, so the row compares the areas instead of printing
        // the short text for a sufficient minimum reinforcement.
        row.orte[0].name = "Oben", row.orte[0].sigma_rand = 2.0;
        row.orte[0].A_s_min = f.wert, row.orte[0].A_s_vorh = 12.5;
        MindestbewehrungsErgebnis e{};
        e.count = 1, e.places = 1, e.rows = &row, e.eta_max = 1.0;  // the rows decide
        const std::string t = Text_Von([&](FILE* fp) { Schreibe_Mindestbewehrung_FB(fp, 3, &e, 0.4); });
        EXPECT_EQ(t.find("Rissbreitenbeschränkung erfüllt") != std::string::npos, f.erfuellt) << f.wert;
        EXPECT_EQ(Zeile_Mit(t, " Oben").find('>') == std::string::npos, f.erfuellt) << f.wert;
    }
    // DIN 4227: required rho A_ct against provided rho_s A_ct (A_ct 100 cm², provided 12.5 cm²).
    for (const Fall& f : Um(12.5, 0.01)) {
        if (f.wert < 0.0) continue;
        RissnachweisZeile4227 row{};
        Label(row, " max N ");
        row.source_row = &g.ab;
        RissZone4227& z = row.orte[0];
        // The areas arise as ratio x A_ct: 0.125 x 100 = 12.5 cm² provided, and f.wert / 100 x 100
        // gives back the required area of the case.
        z.name = "Oben", z.sigma_rand = 2.0, z.A_ct = 100.0, z.rho_erf = f.wert / 100.0, z.rho_s = 0.125;
        RissnachweisErgebnis4227 e{};
        e.count = 1, e.zones = 1, e.rows = &row, e.wert = 1.0;  // the rows decide
        const std::string t = Text_Von([&](FILE* fp) { Schreibe_Mindestbewehrung_4227(fp, 3, &e); });
        EXPECT_EQ(t.find("Rissbreitenbeschränkung erfüllt") != std::string::npos, f.erfuellt) << f.wert;
        EXPECT_EQ(Zeile_Mit(t, " Oben").find('>') == std::string::npos, f.erfuellt) << f.wert;
    }
    for (const Fall& f : Um(0.2, 0.01)) {
        if (f.wert < 0.0) continue;
        RissbreitenZeile row{};
        Label(row, " max My");
        row.source_row = &g.ab;
        row.orte[0].name = "Unten", row.orte[0].w_k = f.wert;
        RissbreitenErgebnis e{};
        e.count = 1, e.places = 1, e.rows = &row, e.w_zul = 0.2, e.eta_max = 1.0;
        const std::string t = Text_Von([&](FILE* fp) { Schreibe_Rissbreite(fp, 3, &e); });
        // The utilisation is 1.0 in all three cases, so the case 0.21 against 0.20 fails only if
        // the writer looks at the row.
        EXPECT_EQ(t.find("Rissbreite erfüllt") != std::string::npos, f.erfuellt) << f.wert;
        EXPECT_EQ(Zeile_Mit(t, " Unten").find('>') == std::string::npos, f.erfuellt) << f.wert;
    }
}

// The ratios the verdicts note for the element's utilisation: required over provided for the
// reinforcement checks, the utilisation itself for the bending; a pass as printed notes at most 1,
// a verdict without a number makes the block's utilisation not determinable.
TEST_F(UrteilTest, VerdictsNoteTheirRatios)
{
    NwGruppe g(5);
    // Hides the Fall of the namespace inside this test; the values of Um do not fit in here.
    struct Fall {
        const char* was;
        // Fills the verdicts from the record; schreibe then prints the same record with them. Both
        // have to name the same record and the same arguments, or the writer asks for other
        // verdicts than were made.
        std::function<void(BrVerdikte*)> mache;
        std::function<void(FILE*, BrVerdiktFolge*)> schreibe;
        double quote;
        // nicht is the expected failure. ohne says that the utilisation cannot be given as a
        // number; quote is then expected to stay 0.
        bool nicht, ohne;
    };
    // Robustness, the bottom edge in tension: required 34.46 cm² against provided 27.87 cm²,
    // 34.46 / 27.87 = 1.2365; equal areas 3.50 / 3.50 = 1.
    RobustheitsZeile robust[1]{};
    Label(robust[0], " max My");
    robust[0].sigma_nHP[2] = 1.5, robust[0].A_s_erf[2] = 34.46, robust[0].A_s_vorh[2] = 27.87;
    robust[0].source_row = &g.ab;
    RobustheitsErgebnis re{};
    re.count = 1, re.rows = robust;
    // Copied once label, edge stress and source row are set, so the two records differ in their
    // areas only.
    RobustheitsZeile gleich[1] = {robust[0]};
    gleich[0].A_s_erf[2] = gleich[0].A_s_vorh[2] = 3.5;
    RobustheitsErgebnis ge{};
    ge.count = 1, ge.rows = gleich;
    // Minimum reinforcement of a web and a flange in tension (edge stress 1.0 above -1.0): the
    // web 23.98 against 21.43 cm² (1.119) fails first, the flange 46.45 against 30.79 cm²,
    // 46.45 / 30.79 = 1.5086, gives the ratio.
    MindestbewehrungsZeile mind{};
    mind.orte[0].sigma_rand = 1.0, mind.orte[0].A_s_min = 23.98, mind.orte[0].A_s_vorh = 21.43;
    mind.orte[1].sigma_rand = 1.0, mind.orte[1].A_s_min = 46.45, mind.orte[1].A_s_vorh = 30.79;
    mind.source_row = &g.ab;
    MindestbewehrungsErgebnis me{};
    // Both places have to count: with one, the ratio would be the 1.119 of the web. The largest
    // ratio is wanted, not that of the first failure.
    me.count = 1, me.places = 2, me.rows = &mind;
    // Bending at 1.004 prints 1.00 and passes: 1; a row beyond the load capacity has no number.
    NachweisZeile biege[1]{};
    Label(biege[0], " max My");
    biege[0].eta_biegung = 1.004;
    // The copy is taken first and changed afterwards, so the row at 1.004 stays as it is for the
    // case before.
    NachweisZeile traglast[1] = {biege[0]};
    traglast[0].eta_biegung = -1.0;
    const Fall faelle[] = {
        {"robust", [&](BrVerdikte* v) { Br_Verdikte_Robustheit(&re, 0, v); },
         [&](FILE* f, BrVerdiktFolge* u) { Print_Nachweis_Robustheit(f, 3, 0, &re, u); }, 34.46 / 27.87, true, false},
        {"gleich", [&](BrVerdikte* v) { Br_Verdikte_Robustheit(&ge, 0, v); },
         [&](FILE* f, BrVerdiktFolge* u) { Print_Nachweis_Robustheit(f, 3, 0, &ge, u); }, 1.0, false, false},
        {"mindest", [&](BrVerdikte* v) { Br_Verdikte_Mindestbewehrung_FB(&me, v); },
         [&](FILE* f, BrVerdiktFolge* u) { Print_Nachweis_Mindestbewehrung_FB(f, 3, &me, 0.4, u); }, 46.45 / 30.79, true, false},
        {"biegung", [&](BrVerdikte* v) { Br_Verdikte_Biegung(1, biege, 0, 1.004, true, v); },
         [&](FILE* f, BrVerdiktFolge* u) { Print_Nachweis_Biegung_Situation(f, 3, 1, biege, 0, 1.004, 1, 0, 0, 0, nullptr, u); },
         1.0, false, false},
        {"traglast", [&](BrVerdikte* v) { Br_Verdikte_Biegung(1, traglast, 0, -1.0, true, v); },
         [&](FILE* f, BrVerdiktFolge* u) { Print_Nachweis_Biegung_Situation(f, 3, 1, traglast, 0, -1.0, 1, 0, 0, 0, nullptr, u); },
         0.0, true, true},
    };
    for (const Fall& f : faelle) {
        BrVerdikte v{};
        // The verdicts have to exist before the text is written, since the writer only asks for
        // them. A fresh v per case keeps ratios and flags of the previous case out.
        f.mache(&v);
        const std::string t = Geschrieben(v, f.schreibe);
        // The tolerance is far below the printed decimals, so the ratio is checked unrounded,
        // 34.46 / 27.87 rather than 1.24. For the bending at 1.004 it demands exactly the 1 of a
        // pass as printed.
        EXPECT_NEAR(f.quote, v.quote, 1e-9) << f.was;
        EXPECT_EQ(f.nicht, v.nicht_erfuellt) << f.was;
        EXPECT_EQ(f.nicht, Has(t, "nicht erfüllt")) << f.was << t;
        EXPECT_EQ(f.ohne, v.ohne_quote) << f.was;
    }
}
