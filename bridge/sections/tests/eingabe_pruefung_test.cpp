// Plausibility of a calculation's input: tendon layers outside the concrete, a member section
// that the proof type's section replaces, internal forces all zero or zero in some load cases,
// and the warning line each finding gives in the listing and on standard error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bridge/sections/br_dat01.h"
#include "bridge/options/br_optionen.h"
#include "bridge/sections/br_quer_pruefung.h"
#include "bridge/proof_section/br_querschnitt.h"
#include "bridge/materials/spannstahl.h"

namespace {

struct EingabePruefung : ::testing::Test {
    void SetUp() override
    {
        Free_BrueckenQuerschnitte();
        Create_Default_BrueckenQuerschnitte();  // ids 0 .. 4 at positions 0 .. 4
    }
    void TearDown() override { Free_BrueckenQuerschnitte(); }
};

// One tendon layer at (y, z), cm.
struct Lage {
    Spannstahllage lage{};
    Spannstahltabelle tabelle{};
    Lage(double y, double z, double anzahl = 64.0)
    {
        lage.d1 = y, lage.d2 = z, lage.d7 = anzahl;
        tabelle.anzahl = 1, tabelle.lagen = &lage;
    }
};

}  // namespace

// The default rectangle is 80 cm wide and 120 cm high (outline 0 .. 80, 0 .. 120): a layer at
// z = 180 cm lies 60 cm below it; one at z = 100 cm and one on the bottom edge are inside. A
// layer of 0 tendons carries no steel and is not named wherever it stands.
TEST_F(EingabePruefung, TendonLayerOutsideTheSection)
{
    const BrueckenQuerschnitt* rechteck = Get_BrueckenQuerschnitt(QUERSCHNITT_RECHTECK);
    ASSERT_TRUE(rechteck);
    const struct {
        double y, z, anzahl;
        int befunde;
    } faelle[] = {{40.0, 180.0, 64.0, 1}, {40.0, 100.0, 64.0, 0}, {40.0, 120.0, 64.0, 0}, {-5.0, 60.0, 64.0, 1},
                  {40.0, 180.0, 0.0, 0},  {-5.0, 60.0, 0.0, 0}};
    for (const auto& f : faelle) {
        Lage l(f.y, f.z, f.anzahl);
        std::vector<std::string> b;
        EXPECT_EQ(f.befunde, Check_Spannglieder_Im_Querschnitt(rechteck, &l.tabelle, &b)) << f.z;
        ASSERT_EQ(static_cast<size_t>(f.befunde), b.size());
        if (f.befunde && f.z == 180.0) {
            EXPECT_EQ("Spannstahllage 1 (y = 40.0 cm, z = 180.0 cm) liegt außerhalb des "
                      "Querschnitts \"Voreinstellung RE\" (Rechteck)",
                      b[0]);
        }
    }
}

// A ring of D = 80 cm with a hole of d = 40 cm has a wall of (80 − 40) / 2 = 20 cm: a layer is the
// circle at its depth h from the outer edge (the tendon sheet stores h as z and as depth), inside
// for 0 < h < 20 cm, whatever y and z the point form would give (h = 10 cm sits at z = 10, which
// the point test took as the hole's corner outside the wall). A layer of 0 tendons is not named.
TEST_F(EingabePruefung, TendonLayerOfARingLiesInItsWall)
{
    BrueckenQuerschnitt* ring = Get_BrueckenQuerschnitt(QUERSCHNITT_KREISRING);
    ASSERT_TRUE(ring);
    ring->werte.hoehe = 80.0;
    ring->werte.innenDurchmesser = 40.0;
    ring->werte.ys = ring->werte.zs = 40.0;
    const struct {
        double h, anzahl;
        int befunde;
    } faelle[] = {{0.0, 64.0, 1},  {2.0, 64.0, 0},  {10.0, 64.0, 0}, {19.0, 64.0, 0},
                  {20.0, 64.0, 1}, {25.0, 64.0, 1}, {25.0, 0.0, 0}};
    for (const auto& f : faelle) {
        Lage l(0.0, f.h, f.anzahl);
        l.lage.d3 = f.h;
        std::vector<std::string> b;
        EXPECT_EQ(f.befunde, Check_Spannglieder_Im_Querschnitt(ring, &l.tabelle, &b)) << f.h;
        if (f.h == 25.0 && f.befunde && b.size() == 1) {
            EXPECT_EQ("Spannstahllage 1 (h = 25.0 cm) liegt außerhalb des Querschnitts "
                      "\"Voreinstellung KR\" (Kreisring)",
                      b[0]);
        }
    }
}

// The calculation of proof type "ring" takes the ring at position 4; a member whose section is
// the box girder (id 3) or an id the library does not hold is computed on it.
TEST_F(EingabePruefung, MemberSectionReplacedByTheProofTypesSection)
{
    const struct {
        int anfang, ende, befunde;
        const char* erster;
    } faelle[] = {
        {4, 4, 0, nullptr},
        {3, 3, 1,
         "Querschnitt \"Voreinstellung HK\" (Hohlkasten) des Stabes passt nicht zur Nachweisart: "
         "gerechnet wird mit \"Voreinstellung KR\" (Kreisring) der Nachweisart (Kreisring)"},
        {9, 9, 1,
         "Querschnitt Nr. 9 des Stabes fehlt in der Bibliothek: gerechnet wird mit "
         "\"Voreinstellung KR\" (Kreisring) der Nachweisart (Kreisring)"},
        {4, 3, 1, nullptr},  // a haunched member ending in the box girder
    };
    for (const auto& f : faelle) {
        MaterialNachweisOptionen o{};
        o.querschnittId[0] = f.anfang, o.querschnittId[1] = f.ende;
        std::vector<std::string> b;
        EXPECT_EQ(f.befunde, Check_Stab_Querschnitt(QUERSCHNITT_KREISRING, &o, &b)) << f.anfang;
        ASSERT_EQ(static_cast<size_t>(f.befunde), b.size());
        if (f.erster) {
            EXPECT_EQ(f.erster, b[0]);
        }
        if (f.anfang == 4 && f.ende == 3) {
            EXPECT_EQ(0u, b[0].find("Endquerschnitt \"Voreinstellung HK\""));
        }
    }
}

TEST_F(EingabePruefung, InternalForcesAllZero)
{
    const double null[12] = {};
    double eine[12] = {};
    eine[10] = 1000.0;  // My of the second load case, kNm
    std::vector<std::string> b;
    EXPECT_EQ(1, Check_Schnittgroessen(null, 12, &b));
    EXPECT_EQ(0, Check_Schnittgroessen(eine, 12, &b));
    EXPECT_EQ(1, Check_Schnittgroessen(nullptr, 0, &b));
    ASSERT_EQ(2u, b.size());
    EXPECT_EQ("Alle Schnittgrößen der Lastfälle sind null", b[0]);
    EXPECT_EQ("Keine Lastfälle mit Schnittgrößen", b[1]);
}

// Load cases whose six forces are all zero beside others that carry forces, as after an import
// that stopped early: named by their numbers in runs. All zero is the finding above; a row that
// is no number is not zero.
TEST_F(EingabePruefung, SomeLoadCasesWithoutForces)
{
    std::vector<double> k(8 * 6, 0.0);
    k[0 * 6 + 2] = 1189.12;                 // Qz of load case 1, kN
    k[3 * 6 + 4] = -1370.81;                // My of load case 4, kNm
    k[5 * 6 + 0] = std::nan("");            // N of load case 6
    const int nummern[8] = {1, 2, 3, 4, 6, 7, 8, 9};
    std::vector<std::string> b;
    EXPECT_EQ(1, Check_Schnittgroessen_Nullfaelle(k.data(), nummern, 8, &b));
    EXPECT_EQ(1, Check_Schnittgroessen_Nullfaelle(k.data(), nullptr, 4, &b));
    ASSERT_EQ(2u, b.size());
    // Rows 2, 3 (numbers 2, 3), 5 (number 6), 7, 8 (numbers 8, 9) are zero.
    EXPECT_EQ("Bei 5 von 8 Lastfällen sind alle Schnittgrößen null: 2-3, 6, 8-9", b[0]);
    EXPECT_EQ("Bei 2 von 4 Lastfällen sind alle Schnittgrößen null: 2-3", b[1]);
    b.clear();
    EXPECT_EQ(0, Check_Schnittgroessen_Nullfaelle(k.data() + 6, nullptr, 2, &b));  // all zero
    EXPECT_EQ(0, Check_Schnittgroessen_Nullfaelle(k.data(), nullptr, 1, &b));      // none zero
    EXPECT_EQ(0, Check_Schnittgroessen_Nullfaelle(nullptr, nullptr, 0, &b));
    EXPECT_TRUE(b.empty());
}

// The listing line in code page 850 with its bold mark, the same text on standard error in UTF-8.
TEST_F(EingabePruefung, WarningInTheListingAndOnStandardError)
{
    char* text = nullptr;
    size_t laenge = 0;
    FILE* fp = open_memstream(&text, &laenge);
    ::testing::internal::CaptureStderr();
    Print_Eingabe_Warnung(fp, "Alle Schnittgrößen der Lastfälle sind null");
    Print_Eingabe_Warnung(nullptr, "nur Fehlerkanal");
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    std::fclose(fp);
    EXPECT_EQ("  \xCE" "bWarnung:\xCE" "r Alle Schnittgrößen der Lastfälle sind null\n", std::string(text));
    std::free(text);
    EXPECT_EQ("btn035: Warnung: Alle Schnittgr\xC3\xB6\xC3\x9F" "en der Lastf\xC3\xA4lle sind null\n"
              "btn035: Warnung: nur Fehlerkanal\n",
              fehler);
}
