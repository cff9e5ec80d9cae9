// Members made from the box-girder examples only through the sheets' events, run as a session
// runs them: the bending capacity of a deeper web and the outline the geometry fields describe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "juv_test_paths.h"
#include "shell/tests/example_listing.h"
#include "shell/tests/shell_test_util.h"

namespace {

namespace fs = std::filesystem;

struct Sitzung {
    int code = -1;
    std::string fehler, listing, eingabe;
};

// The example under its own id and proof type, the events inserted after its "button 1" (the
// cross-section geometry); the last listing, the messages and whether the input was saved.
Sitzung Member(const std::string& beispiel, const std::string& typ, const std::string& ereignisse,
               const std::string& alt = "", const std::string& neu = "")
{
    const std::string example = std::string(JUV_SOURCE_ROOT) + "/examples/" + beispiel;
    const std::string data = std::string(JUV_SOURCE_ROOT) + "/data";
    TempDir dir;
    for (const char* f : {"_07.INP", "_07.TXT"})
        fs::copy_file(example + "/" + beispiel + f, dir.path + "/" + beispiel + f);
    fs::copy_file(example + "/schnittgroessen.txt", dir.path + "/schnittgroessen.txt");
    // A line of the input file replaced (a point of the stored outline moved).
    if (!alt.empty()) {
        std::string inp = Text_Of(dir.path + "/" + beispiel + "_07.INP");
        const size_t p = inp.find(alt);
        if (p == std::string::npos) return Sitzung{};
        inp.replace(p, alt.size(), neu);
        std::ofstream((dir.path + "/" + beispiel + "_07.INP").c_str(), std::ios::binary) << inp;
    }
    std::string events = Text_Of(example + "/session.events");
    const std::string geometrie = "button 1        # cross-section geometry\n";
    const size_t at = events.find(geometrie);
    Sitzung s;
    if (at == std::string::npos) return s;
    events.insert(at + geometrie.size(), ereignisse);
    const std::string shots = dir.path + "/shots";
    RunResult r = Run_Btn035(dir, {beispiel, typ, "07"}, events, {},
                             {{"DATA", data}, {"ZW_CUROB_DATAPATH", data}, {"ZW_SHOTS", shots}});
    s.code = r.code;
    s.fehler = r.err;
    s.listing = Last_Listing_Text(shots);
    if (fs::exists(dir.path + "/" + beispiel + "_07.INP")) s.eingabe = Text_Of(dir.path + "/" + beispiel + "_07.INP");
    return s;
}

// The utilisations MEd/MEds of the ultimate bending rows (the last number of each row of the
// block "Bruchsicherheitsnachweis"), and the rows that say the capacity was exceeded.
void Biegezeilen(const std::string& listing, std::vector<double>* eta, int* ueberschritten)
{
    *ueberschritten = 0;
    size_t at = listing.find("Bruchsicherheitsnachweis");
    if (at == std::string::npos) return;
    const size_t ende = listing.find("maxMEd/MEds", at);
    size_t p = at;
    while ((p = listing.find('\n', p)) != std::string::npos && p < ende) {
        ++p;
        const std::string zeile = listing.substr(p, listing.find('\n', p) - p);
        if (zeile.find("Traglast") != std::string::npos) ++*ueberschritten;
        const std::string rest = zeile.substr(std::min(zeile.find_first_not_of(' '), zeile.size()));
        if (rest.rfind("min ", 0) != 0 && rest.rfind("max ", 0) != 0) continue;
        const std::vector<double> z = Numbers(zeile);
        if (z.size() >= 10) eta->push_back(z.back());
    }
}

// The number that follows `vor` at its first place in the listing; NaN when it is missing.
double Wert_Nach(const std::string& listing, const std::string& vor)
{
    const size_t p = listing.find(vor);
    if (p == std::string::npos) return std::nan("");
    const std::vector<double> z = Numbers(listing.substr(p + vor.size(), 40));
    return z.empty() ? std::nan("") : z[0];
}

const char* const kTendonsAt25 = "button 23\nfield 1001 25\nfield 1005 25\nbutton 180\n";
const char* const kWebs30 =
    "button 617\nbutton 480\nfield 548 230\nfield 552 273\nfield 556 190\nbutton 617\nfield 562 230\nfield 565 190\n";

// Both tendon rows of BR12 and BR16 at (y, z), on the tendon sheet.
std::string Zwei_Lagen(const char* y, const char* z)
{
    return std::string("button 23\nfield 1000 ") + y + "\nfield 1001 " + z + "\nfield 1004 " + y + "\nfield 1005 " + z +
           "\nbutton 180\n";
}

struct Paar {
    const char *beispiel, *typ;
    std::string flach, tief;
};

// Capacity is monotone: the same member with a deeper section, under the same forces, has no
// larger bending utilisation MEd/MEds in any row (the lever arm of the tension chord grows) and,
// where the family prints them, no smaller V_Rd,max or T_Rd,max (both grow with the lever arm z
// and the enclosed area A_k).
void Pruefe_Tiefer(const Paar& p, bool schub)
{
    const Sitzung flach = Member(p.beispiel, p.typ, p.flach);
    const Sitzung tief = Member(p.beispiel, p.typ, p.tief);
    const std::string wer = std::string(p.beispiel) + " as " + p.typ;
    ASSERT_EQ(1, flach.code) << wer << flach.fehler;
    ASSERT_EQ(1, tief.code) << wer << tief.fehler;
    std::vector<double> e_flach, e_tief;
    int u_flach = 0, u_tief = 0;
    Biegezeilen(flach.listing, &e_flach, &u_flach);
    Biegezeilen(tief.listing, &e_tief, &u_tief);
    EXPECT_EQ(0, u_flach) << wer;
    EXPECT_EQ(0, u_tief) << wer;
    ASSERT_GE(e_flach.size(), 2u) << wer;
    ASSERT_EQ(e_flach.size(), e_tief.size()) << wer;
    for (size_t i = 0; i < e_flach.size(); ++i) {
        EXPECT_GE(e_tief[i], 0.0) << wer << " " << i;
        EXPECT_LE(e_tief[i], e_flach[i] + 0.005) << wer << " " << i;
    }
    EXPECT_EQ(std::string::npos, tief.listing.find("maxMEd/MEds nicht ermittelbar")) << wer;
    if (!schub) return;
    for (const char* vor : {"Vrd,max = ", "Trd,max = "}) {
        const double a = Wert_Nach(flach.listing, vor), b = Wert_Nach(tief.listing, vor);
        ASSERT_TRUE(std::isfinite(a) && std::isfinite(b)) << wer << " " << vor;
        EXPECT_GE(b, a) << wer << " " << vor;
    }
}

// DIN FB 102 (BR16, hogging: tendons near the top): the box with its webs 30 cm taller (the left
// chain's web 548, the cell's 552 and 556, the right chain's 562 and 565; before, every row of
// it had its capacity "überschritten" with the tendons at z = 25 cm), a rectangle 500 wide
// 300 -> 330 cm high, the T-beam's web 140 -> 170 cm and the I-section's 170 -> 200 cm
// (II-4.3.1; II-4.3.2.4.4 (4.26), II-4.3.3.1 (4.40)).
TEST(BoxMember, DeeperSectionsKeepTheirCapacityUnderFachbericht102)
{
    const Paar paare[] = {
        {"BR16", "35", kTendonsAt25, std::string(kWebs30) + kTendonsAt25},
        {"BR16", "31", "field 375 500\nfield 374 300\n" + Zwei_Lagen("250", "50"),
         "field 375 500\nfield 374 330\n" + Zwei_Lagen("250", "50")},
        {"BR16", "32", "field 384 140\n" + Zwei_Lagen("350", "20"), "field 384 170\n" + Zwei_Lagen("350", "20")},
        {"BR16", "33", "field 384 170\n" + Zwei_Lagen("150", "20"), "field 384 200\n" + Zwei_Lagen("150", "20")}};
    for (const Paar& p : paare) Pruefe_Tiefer(p, true);
}

// Eurocode 2 (BR14): the rectangle 120 -> 150 cm high, the T-beam's web 140 -> 170 cm, the
// I-section's 170 -> 200 cm, the box with its webs 30 cm taller, its tendon in the left web
// (EN 1992-1-1, 6.1; 6.2.3 (6.9), 6.3.2 (6.30)).
TEST(BoxMember, DeeperSectionsKeepTheirCapacityUnderEurocode2)
{
    const std::string t32 = "button 23\nfield 1000 350\nfield 1001 170\nbutton 180\n";
    const std::string t33 = "button 23\nfield 1000 150\nfield 1001 210\nbutton 180\n";
    const std::string t35 = "button 23\nfield 1000 -231.7\nfield 1001 239\nbutton 180\n";
    const Paar paare[] = {{"BR14", "31", "", "field 374 150\n"},
                          {"BR14", "32", "field 384 140\n" + t32, "field 384 170\n" + t32},
                          {"BR14", "33", "field 384 170\n" + t33, "field 384 200\n" + t33},
                          {"BR14", "35", t35, std::string(kWebs30) + t35}};
    for (const Paar& p : paare) Pruefe_Tiefer(p, true);
}

// DIN 4227 (BR12): the box with its webs 30 cm taller, a rectangle 500 wide 300 -> 330 cm high,
// the I-section's web 170 -> 200 cm (DIN 4227-1, 11.2).
TEST(BoxMember, DeeperSectionsKeepTheirCapacityUnderDin4227)
{
    const Paar paare[] = {{"BR12", "35", "", kWebs30},
                          {"BR12", "31", "field 375 500\nfield 374 300\n" + Zwei_Lagen("250", "250"),
                           "field 375 500\nfield 374 330\n" + Zwei_Lagen("250", "250")},
                          {"BR12", "33", "field 384 170\n" + Zwei_Lagen("150", "210"),
                           "field 384 200\n" + Zwei_Lagen("150", "210")}};
    for (const Paar& p : paare) Pruefe_Tiefer(p, false);
}

// BR14 started as 35 (the library's default box: outer chains 20 + 23 + 47 + 200 + 20 = 310 cm,
// centre 28 + 243 + 40 = 311 cm, the tips 1 cm below the deck) with its bottom slab 40 -> 30 cm:
// the centre gives H = 301 cm, less than the outer chains. The calculation's data check names
// the heights and no proof of the element is made; the summary says why.
TEST(BoxMember, BottomSlabThatBreaksTheHeightChainsIsNamedAndNothingIsComputed)
{
    const Sitzung s = Member("BR14", "35", "button 617\nbutton 480\nfield 551 30\n");
    ASSERT_FALSE(s.listing.empty()) << s.fehler;
    // The listing's text and the messages are UTF-8.
    const std::string befund = u8"Höhen links 310.0 cm und rechts 310.0 cm größer als die Höhe 301.0 cm der Mitte";
    EXPECT_NE(std::string::npos, s.listing.find("Warnung: Querschnitt \"Voreinstellung HK\" (Hohlkasten): " + befund))
        << s.listing.substr(0, 3000);
    EXPECT_NE(std::string::npos, s.fehler.find(befund));
    EXPECT_NE(std::string::npos, s.listing.find(u8"nicht geführt: Umriss des Querschnitts: " + befund));
    EXPECT_EQ(std::string::npos, s.listing.find(u8"erfüllt"));
    EXPECT_EQ(std::string::npos, s.listing.find("Bruchsicherheitsnachweis"));
}

// "Symmetrischer Querschnitt" copies the left heights to the right: the left web 548 200 -> 190
// cm, then button 398: the right web 562 is 190 cm as well, so the right web top (corner 8)
// stands at z = 311 - 20 - 190 = 101 cm like the left one (corner 14), and the cantilevers fall
// alike (corners 5 and 17 at z = 311 - 300 = 11 cm).
TEST(BoxMember, SymmetryButtonCopiesTheLeftHeightsToTheRight)
{
    const Sitzung s = Member("BR14", "35", "button 617\nbutton 480\nfield 548 190\nbutton 398\n");
    ASSERT_FALSE(s.listing.empty()) << s.fehler;
    const size_t at = s.listing.find("Eckpunktkoordinaten");
    ASSERT_NE(std::string::npos, at);
    // The row of corner nr of the table: its number, y and z.
    auto punkt = [&](int nr) {
        for (size_t p = s.listing.find('\n', at); p != std::string::npos; p = s.listing.find('\n', p + 1)) {
            const std::vector<double> z = Numbers(s.listing.substr(p + 1, s.listing.find('\n', p + 1) - p - 1));
            if (z.size() == 3 && z[0] == nr) return z;
        }
        return std::vector<double>{};
    };
    const std::vector<double> p8 = punkt(8), p14 = punkt(14), p5 = punkt(5), p17 = punkt(17);
    ASSERT_EQ(3u, p8.size());
    ASSERT_EQ(3u, p14.size());
    EXPECT_NEAR(101.0, p8[2], 0.05);
    EXPECT_NEAR(101.0, p14[2], 0.05);
    ASSERT_EQ(3u, p5.size());
    ASSERT_EQ(3u, p17.size());
    EXPECT_NEAR(11.0, p5[2], 0.05);
    EXPECT_NEAR(11.0, p17[2], 0.05);
}

// A box whose right web's outer corner 9 (250, 291) is moved to z = 0 in the input file: its
// edges run through the cell and onto the deck. Before, shear and torsion had "keine Werte"
// and the simplified fatigue four "erfüllt" over rows of -nan; now the outline is named and no
// proof of the element is made.
TEST(BoxMember, OutlinePointMovedIntoTheDeckIsNamedAndNothingIsComputed)
{
    const Sitzung s = Member("BR16", "35", "", "250.000000 291.000000", "250.000000 0.000000");
    ASSERT_FALSE(s.listing.empty()) << s.fehler;
    EXPECT_NE(std::string::npos, s.listing.find("Warnung: Querschnitt \"Voreinstellung HK\" (Hohlkasten): Kanten "))
        << s.listing.substr(0, 3000);
    EXPECT_NE(std::string::npos, s.listing.find(u8"nicht geführt: Umriss des Querschnitts: Kanten "));
    EXPECT_EQ(std::string::npos, s.listing.find(u8"erfüllt"));
    EXPECT_EQ(std::string::npos, s.listing.find("nan"));
}

// The left web's corner 3 moved onto the deck on the web sheet ("Steg links", "Automatisch"
// off, z of point 3 = 0): the web is a triangle along the deck; it is named, nothing computed.
TEST(BoxMember, WebCornerMovedOntoTheDeckIsNamedAndNothingIsComputed)
{
    const Sitzung s = Member("BR16", "35", "button 10005\nbutton 596\nbutton 13\nfield 7 0\nbutton 12\n");
    ASSERT_FALSE(s.listing.empty()) << s.fehler;
    const std::string befund = "Stegkoordinaten links: Punkt 3 (z = 0.0 cm) liegt nicht unter Punkt 1 (z = 0.0 cm)";
    EXPECT_NE(std::string::npos, s.listing.find("(Hohlkasten), " + befund)) << s.listing.substr(0, 3000);
    EXPECT_NE(std::string::npos, s.listing.find(u8"nicht geführt: " + befund));
    EXPECT_EQ(std::string::npos, s.listing.find(u8"erfüllt"));
}

// BR12 with its second tendon row set to 0 tendons and moved to z = 400 cm, below the soffit
// (z = 311 cm): the row carries no steel, so it refuses nothing; the eight proofs are made and
// the listing names no layer outside.
TEST(BoxMember, TendonRowOfNoTendonsOutsideRefusesNothing)
{
    const Sitzung s = Member("BR12", "35", "button 23\nfield 1005 400\nfield 1007 0\nbutton 180\n");
    ASSERT_EQ(1, s.code) << s.fehler;
    ASSERT_FALSE(s.listing.empty());
    EXPECT_EQ(std::string::npos, s.listing.find(u8"außerhalb")) << s.listing.substr(0, 2000);
    EXPECT_EQ(std::string::npos, s.listing.find(u8"nicht geführt"));
    for (int k = 1; k <= 8; ++k) {
        const size_t a = s.listing.find("Nachweis " + std::to_string(k) + ":");
        ASSERT_NE(std::string::npos, a) << k;
        const size_t e = s.listing.find(k < 8 ? "Nachweis " + std::to_string(k + 1) + ":" : "Zusammenfassung", a);
        EXPECT_NE(std::string::npos, s.listing.substr(a, e - a).find(u8"erfüllt")) << "proof " << k;
    }
}

// BR12's box with its cell 243 -> 160 and 150 cm high (field 552): the cell's haunches, 17 cm
// at the top (554 + 555) and 160 + 20 cm at the bottom (556 + 557), are 197 cm on each side,
// taller than the cell, whose outline folds. The data check names the folded cell, no proof is
// made, and no section value is printed from that outline: its second moments came out below 0
// (I_y -9690.79 and -37215.57 dm4).
TEST(BoxMember, CellLowerThanItsHaunchesIsNamedAndPrintsNoSectionValues)
{
    for (const char* zelle : {"160", "150"}) {
        const Sitzung s = Member("BR12", "35", std::string("button 617\nfield 552 ") + zelle + "\n");
        ASSERT_FALSE(s.listing.empty()) << zelle << s.fehler;
        const std::string befund = std::string(u8"Hohlraum faltet sich: Höhen links 197.0 cm und rechts 197.0 cm größer als die Höhe ") +
                                   zelle + ".0 cm des Hohlraums";
        EXPECT_NE(std::string::npos, s.listing.find(u8"nicht geführt: Umriss des Querschnitts: " + befund)) << zelle;
        EXPECT_EQ(std::string::npos, s.listing.find(u8"erfüllt")) << zelle;
        int zeilen = 0;
        for (const char* art : {"Brutto ", "Netto ", "Ideellz ", "Ideells ", "Ideellz+s "}) {
            const size_t p = s.listing.find("\n  " + std::string(art));
            ASSERT_NE(std::string::npos, p) << art;
            const std::string zeile = s.listing.substr(p + 1, s.listing.find('\n', p + 1) - p - 1);
            EXPECT_TRUE(Numbers(zeile).empty()) << zeile;
            EXPECT_NE(std::string::npos, zeile.find("nicht ermittelbar")) << zeile;
            ++zeilen;
        }
        EXPECT_EQ(5, zeilen);
    }
}

}  // namespace
