// Proof options set through the proof editor's option sheets of the examples: the option's line
// in its block, the proof it changes against hand values, and the option kept through a save and
// a reopen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "juv_test_paths.h"
#include "shell/tests/example_listing.h"
#include "shell/tests/shell_test_util.h"

namespace {

namespace fs = std::filesystem;

// The example's script with `ereignisse` after the line `nach` (the proof's "tree select" and
// its "button 1"), run in `dir`; the listing, "" when the session did not end saved.
// The start line of the example: member, section type, variant.
std::vector<std::string> Start(const std::string& beispiel)
{
    std::istringstream in(Text_Of(std::string(JUV_SOURCE_ROOT) + "/examples/" + beispiel + "/start"));
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    return args;
}

std::string Mit_Optionen(const std::string& beispiel, const std::string& nach, const std::string& ereignisse,
                         TempDir& dir, std::string* fehler)
{
    const std::string example = std::string(JUV_SOURCE_ROOT) + "/examples/" + beispiel;
    const std::string data = std::string(JUV_SOURCE_ROOT) + "/data";
    for (const std::string& f : {beispiel + "_07.INP", beispiel + "_07.TXT", std::string("schnittgroessen.txt")})
        fs::copy_file(example + "/" + f, dir.path + "/" + f);
    std::string events = Text_Of(example + "/session.events");
    const size_t at = events.find(nach);
    if (at == std::string::npos) return "";
    events.insert(at + nach.size(), ereignisse);
    RunResult r = Run_Btn035(dir, Start(beispiel), events, {},
                             {{"DATA", data}, {"ZW_CUROB_DATAPATH", data}, {"ZW_SHOTS", dir.path + "/shots"}});
    *fehler = r.err;
    if (r.code != 1) return "";
    return Last_Listing_Text(dir.path + "/shots");
}

// The saved member opened again, calculated and shown (not saved): its listing.
std::string Wieder_Geoeffnet(const std::string& beispiel, TempDir& dir)
{
    const std::string data = std::string(JUV_SOURCE_ROOT) + "/data";
    const std::string shots = dir.path + "/wieder";
    RunResult r = Run_Btn035(dir, Start(beispiel), "button 5\nbutton 8\nanswer no\nbutton 1\n", {},
                             {{"DATA", data}, {"ZW_CUROB_DATAPATH", data}, {"ZW_SHOTS", shots}});
    EXPECT_EQ(0, r.code) << r.err;
    return Last_Listing_Text(shots);
}

// The block of proof n: from its head to the next proof's.
std::string Block(const std::string& listing, int n)
{
    const size_t from = listing.find("Nachweis " + std::to_string(n) + ":  ");
    if (from == std::string::npos) return "";
    const size_t to = listing.find("Nachweis " + std::to_string(n + 1) + ":  ", from);
    return listing.substr(from, to == std::string::npos ? to : to - from);
}

const char* const kBiegungEC = u8"tree select Biegebruch, ständig/vorübergehend (EC 2)\nbutton 1\n";
// The option sheet of the proof (button 18), its second switch, OK.
const char* const kZweiteOption = "button 18\nbutton 2\nbutton 999\n";

// BR14 with "Dehnungsverhältnis x/d ≤ 0,45 einhalten": x = 39.97 cm (the README's strain
// compatibility, D = Z = 5740.7 kN) and d the depth of the tension resultant, (4866.0 x 100 +
// 462.7 x 115 + 412.0 x 83.34) / 5740.7 = 100.01 cm (the side layers' tensioned parts from z =
// 39.97 cm, elastic to 64.80 cm, then on the inclined branch: 412.0 kN at 83.34 cm), x/d =
// 0.3997 <= 0.45 (DIN EN 1992-1-1/NA 5.4 (NA.5)): U = 0.3997 / 0.45 = 0.888, above the bending
// utilisation 0.77 and the example's 0.772. The option survives the save and the reopen.
TEST(ExampleOptionen, RelativeCompressionDepthOfBR14)
{
    TempDir dir;
    std::string err;
    const std::string listing = Mit_Optionen("BR14", kBiegungEC, kZweiteOption, dir, &err);
    ASSERT_FALSE(listing.empty()) << err;
    const double x_d = 39.97 / 100.01;
    for (const std::string& l : {listing, Wieder_Geoeffnet("BR14", dir)}) {
        const std::string b = Block(l, 2);
        ASSERT_FALSE(b.empty());
        EXPECT_NE(std::string::npos,
                  b.find("Option: Dehnungsverh\xC3\xA4ltnis x/d \xE2\x89\xA4 0.45 einhalten (DIN EN 1992-1-1/NA 5.4 (NA.5))"))
            << b;
        const std::vector<double> z = Numbers(Line_With(b, {"x/d = "}).substr(Line_With(b, {"x/d = "}).find('=') + 1));
        ASSERT_GE(z.size(), 1u) << b;
        EXPECT_NEAR(x_d, z[0], 0.005);
        EXPECT_NE(std::string::npos, Line_With(b, {"x/d = 0.40", "0.45", "Dehnungsverh\xC3\xA4ltnis x/d eingehalten"}).find("x/d"));
        // The bending rows keep their utilisation.
        EXPECT_NE(std::string::npos, b.find("MEd/MEds = 0.77 "));
        const std::vector<double> u = Zahlen(l, "max. Ausnutzung:  U =");
        ASSERT_EQ(1u, u.size());
        EXPECT_NEAR(x_d / 0.45, u[0], 0.002);
    }
}

// BR14 with the decompression proof's load situation "längs mit Vorspannung Bauzustand": the
// construction stage acts at transfer, the girder's own weight (load case 1) with the prestress
// P_0 (load case 106, "P zu LF 4") times r_sup 1.1 or r_inf 0.9, settlements and temperature, no
// G2, G3 (load cases 2, 3) nor the prestress after losses (107, 108). The top edge is the one in
// tension: the README's sigma_1 of load case 1, -0.600 x 0.5958 / 0.113574 = -3.147, and of P_0,
// -4.2120 / 0.96 + 1.404 x 0.60 / 0.1152 = +2.925 MN/m2; the settlements of axes 1 and 3 (load
// cases 5 and 7, My = -36.80 kNm each) and half the temperature difference -3.5 K (load case 11,
// -98.14 kNm) on the listed ideal section (I = 1217.94 dm4, z_s = 60.7 cm): 0.0368 x 0.607 /
// 0.121794 = 0.1834 and 0.4891 MN/m2. sigma_1 = -3.147 + 1.1 x 2.925 + 2 x 0.1834 + 0.5 x 0.4891
// = +0.682 MN/m2 against 0.85 f_ctk;0.05(t) at the example's prestressing at t = 10 days:
// f_ctk;0.05(t) = beta_cc(t) f_ctk;0.05 (EN 1992-1-1 3.1.2 (9), alpha = 1 below 28 days) with
// beta_cc(10) = exp(0.25 (1 - sqrt(28 / 10))) = 0.8451 of the example's cement N,R (3.1.2 (6),
// s = 0.25), f_ctk;0.05 = 0.7 x 3.2 (C35/45, Table 3.1): 0.85 x 0.8451 x 2.24 = 1.609 MN/m2,
// U = 0.424. The situation survives the save and the reopen.
TEST(ExampleOptionen, ConstructionStageTensileCheckOfBR14)
{
    TempDir dir;
    std::string err;
    const std::string listing =
        Mit_Optionen("BR14", u8"tree select Dekompression und Betonzugspannungen I (EC 2)\nbutton 1\n", kZweiteOption,
                     dir, &err);
    ASSERT_FALSE(listing.empty()) << err;
    const double beta_cc = std::exp(0.25 * (1.0 - std::sqrt(28.0 / 10.0)));
    const double sigma = -3.147 + 1.1 * 2.925 + 2 * 0.1834 + 0.5 * 0.4891, zul = 0.85 * beta_cc * 0.7 * 3.2;
    for (const std::string& l : {listing, Wieder_Geoeffnet("BR14", dir)}) {
        const std::string b = Block(l, 8);
        ASSERT_FALSE(b.empty());
        const std::string kopf = Line_With(b, {"Nachweis der Betonzugspannungen im Bauzustand mit zul"});
        ASSERT_FALSE(kopf.empty()) << b;
        const size_t alter = kopf.find("(t = 10.0 d) =");
        ASSERT_NE(std::string::npos, alter) << kopf;
        EXPECT_NEAR(zul, Numbers(kopf.substr(alter + 14))[0], 0.005);
        EXPECT_NEAR(1.609, zul, 0.0005);
        EXPECT_FALSE(Line_With(b, {u8"maßgebend: Rand oben"}).empty()) << b;
        const std::string urteil = Line_With(b, {"am Rand oben", u8"Bauzustand erfüllt"});
        ASSERT_FALSE(urteil.empty()) << b;
        EXPECT_NEAR(sigma, Numbers(urteil.substr(urteil.find('=') + 1))[0], 0.005);
        // Every combination row: G1 and the prestress at transfer, nothing of G2, G3 or P after losses.
        const size_t tabelle = b.find("Ergebnisse der Lastkombinationen");
        const std::string zeile = Line_With(b, {" min N "}, tabelle);
        EXPECT_EQ(0u, zeile.find(" min N ")) << b;
        EXPECT_NE(std::string::npos, zeile.find("Lf1+1.1*Lf106")) << zeile;
        for (const char* nicht : {"Lf2", "Lf3+", "Lf107", "Lf108"}) EXPECT_EQ(std::string::npos, b.find(nicht)) << nicht;
    }
}

// BR16 with "Druckstrebenneigung fest vorgeben" (the member's theta = 30°, cot 1.732) and the
// torsion's limit to 39.8°. DIN FB 102 II-4.3.2.4.4 (3), (4.120) bounds cot theta by (1.2 - 1.4
// sigma_cd/f_cd) / (1 - V_Rd,c/V_Ed), at most 1.75: the bound the example's variable angle takes
// where it lies below cot 30° (rows min Qzeta cot 1.685, 30.7°, min Meta 30.5°; the torsion walls
// 34.8° to 35.3°). The fixed angle is held there: min Qzeta's web links a_sw = V_Ed / (z f_yd cot
// theta) = 0.5 x 8604.2 x 10 / (2.754 x 434.78 x 1.685) = 21.32 cm2/m (20.74 at 30°), its torsion
// links per wall a_sw,T = T / (2 A_k f_yd cot theta_T) = 3087.6 x 50000 / (164541 x 434.78 x cot
// 35.3°) = 1.53 cm2/m (1.25 at 30°, DIN FB 102 4.3.3.1). The limit to 39.8° acts only above 39.6°
// and says so. U stays the example's 0.995. The options survive the save and the reopen, and
// the fatigue proof names the example's factor on the axle loads of fatigue load model 3 (1.75
// at the intermediate support where the example's section lies, EN 1992-2 NN.2.1 (101), DIN FB
// 102 Anhang 106).
TEST(ExampleOptionen, FixedStrutAngleOfBR16IsHeldInTheRange)
{
    TempDir dir;
    std::string err;
    const std::string listing =
        Mit_Optionen("BR16", u8"tree select Querkraft/Torsion, ständig/vorüb. (DIN FB 102)\nbutton 1\n",
                     "button 18\nbutton 1\nbutton 2\nbutton 999\n", dir, &err);
    ASSERT_FALSE(listing.empty()) << err;
    const double grad = std::acos(-1.0) / 180.0, f_yd = 500.0 / 1.15;
    for (const std::string& l : {listing, Wieder_Geoeffnet("BR16", dir)}) {
        const std::string b = Block(l, 3);
        ASSERT_FALSE(b.empty());
        // (The texts outside the checks' macros, which quote their arguments in the execution
        // character set.)
        const char* const texte[] = {
            u8"Option: Druckstrebenneigung fest vorgegeben mit θ = 30.0°, gehalten auf cot θ von 0.58 bis ",
            u8"höchstens 1.75 (DIN FB 102, II-4.3.2.4.4 (3), Gl. (4.120))",
            u8" ⇒ θ gehalten: min Qζ (30.7°), min Mη (30.5°)\n",
            u8" ⇒ θT gehalten: max N (34.8°), max Qη (34.8°), min Qζ (35.3°)",
            u8"Option: Torsion: Druckstrebenneigung auf 39.8° begrenzt (cot θT = 1.2), wirksam bei θ über 39.6°, hier θ = "
            u8"30.0°: ohne Wirkung"};
        for (const char* t : texte) EXPECT_NE(std::string::npos, b.find(t)) << t << "\n" << b;
        // The example's own option of the damage-equivalent fatigue proof: the factor 1.75 on the
        // axle loads of fatigue load model 3, which its combinations take (1.75*Lf47).
        const std::string ermuedung = Block(l, 6);
        const char* const lm3 =
            u8"Option: Achslasten des Ermüdungslastmodells 3 mit dem Faktor 1.75 in den Zwischenstützbereichen "
            u8"(DIN FB 102, Anhang 106)\n";
        EXPECT_NE(std::string::npos, ermuedung.find(lm3)) << ermuedung;
        EXPECT_NE(std::string::npos, ermuedung.find("+1.75*Lf47")) << ermuedung;
        const std::string zeile = Line_With(b, {u8" min Qζ   306.0"});
        const std::vector<double> z = Numbers(zeile);
        ASSERT_EQ(15u, z.size()) << zeile;
        EXPECT_NEAR(30.7, z[13], 1e-9);
        EXPECT_NEAR(35.3, z[14], 1e-9);
        EXPECT_NEAR(0.5 * 8604.2 * 10.0 / (2.754 * f_yd * 1.685), z[6], 0.01);
        EXPECT_NEAR(3087.6 * 50000.0 / (164541.0 * f_yd / std::tan(35.3 * grad)), z[8], 0.005);
        const std::vector<double> u = Zahlen(l, "max. Ausnutzung:  U =");
        ASSERT_EQ(1u, u.size());
        EXPECT_NEAR(0.995, u[0], 1e-9);
    }
}

// BR14 (Eurocode 2, German annex) with the fixed angle: theta = 30° (cot 1.732) lies within 1.0
// and the bound of DIN EN 1992-1-1/NA (6.7aDE), at most 1.75 for bridges (DIN EN 1992-2/NA), in
// every row, the example's angles (30.0° throughout): nothing is held, and the block says so.
TEST(ExampleOptionen, FixedStrutAngleOfBR14StaysInTheRange)
{
    TempDir dir;
    std::string err;
    const std::string listing = Mit_Optionen("BR14", u8"tree select Querkraft/Torsion, ständig/vorüb. (EC 2)\nbutton 1\n",
                                             "button 18\nbutton 1\nbutton 999\n", dir, &err);
    ASSERT_FALSE(listing.empty()) << err;
    const std::string b = Block(listing, 3);
    ASSERT_FALSE(b.empty());
    const char* const texte[] = {u8"Option: Druckstrebenneigung fest vorgegeben mit θ = 30.0°, gehalten auf cot θ von 1.00 bis ",
                                 u8"höchstens 1.75 (DIN EN 1992-1-1/NA, Gl. (6.7aDE))",
                                 u8" ⇒ θ = 30.0° in allen Zeilen innerhalb der Grenzen"};
    for (const char* t : texte) EXPECT_NE(std::string::npos, b.find(t)) << t << "\n" << b;
    EXPECT_EQ(std::string::npos, b.find("gehalten:")) << b;
    EXPECT_EQ(std::string::npos, b.find("39.8")) << b;
    const std::vector<double> u = Zahlen(listing, "max. Ausnutzung:  U =");
    ASSERT_EQ(1u, u.size());
    EXPECT_NEAR(0.772, u[0], 1e-9);
}

// The result line of scripts/listing-outcome for a listing text.
std::string Ergebniszeile(const std::string& listing, TempDir& dir)
{
    dir.Put("ergebnis.txt", listing.c_str());
    const std::string command = std::string(JUV_SOURCE_ROOT) + "/scripts/listing-outcome " + dir.path + "/ergebnis.txt";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return "";
    std::string zeile;
    for (int ch; (ch = std::fgetc(p)) != EOF;) zeile += static_cast<char>(ch);
    pclose(p);
    return zeile;
}

// BR12 with ultimate bending (its switch 17), the crack proof (14) and the permissible stresses
// of Table 9 (8) switched off in the member's proof options: each of these blocks keeps its head
// and its tables and says "abgewählt" in place of a verdict; the result line counts the six
// apart from the proofs not made, the two principal-stress proofs made (U 0.533 of the one in
// service). The switches survive the save and the reopen.
TEST(ExampleOptionen, Din4227ProofsSwitchedOffInTheMemberOptionsOfBR12)
{
    TempDir dir;
    std::string err;
    const std::string listing = Mit_Optionen("BR12", "button 2        # material and proof options\n",
                                             "button 17\nbutton 14\nbutton 8\n", dir, &err);
    ASSERT_FALSE(listing.empty()) << err;
    const std::string aus = u8"\nNachweis in den Nachweisoptionen (Material auswählen) abgewählt\n";
    for (const std::string& l : {listing, Wieder_Geoeffnet("BR12", dir)}) {
        for (int n : {1, 2, 5, 6, 7, 8}) {
            const std::string b = Block(l, n);
            EXPECT_NE(std::string::npos, b.find("Ergebnisse der Lastkombinationen")) << n << b;
            EXPECT_NE(std::string::npos, b.find(aus)) << n << b;
            EXPECT_EQ(std::string::npos, b.find(u8"erfüllt")) << n << b;
        }
        for (int n : {3, 4}) EXPECT_EQ(std::string::npos, Block(l, n).find(u8"abgewählt")) << n;
        EXPECT_NE(std::string::npos,
                  Ergebniszeile(l, dir).find(u8"== result: 2 proofs made, 0 not made, 6 abgewählt, 0 \"nicht erfüllt\"; "
                                             "max. U = 0.533;"))
            << Ergebniszeile(l, dir);
    }
}

// BR16 with "Rand- und Stahlspannungen" (its switch 370) and "Dekompression" (287) switched off
// in the member's proof options: the stresses of the construction stage, of the rare and the
// quasi-permanent combination, the tendon stresses, the decompression and the principal tensile
// stresses (proofs 8 to 13) keep their head and tables and say "abgewählt" in place of a
// verdict; the result line counts the six apart from the proofs not made, and the maximum U is no
// longer that of the tendon stresses (0.995) but one of the seven proofs made.
TEST(ExampleOptionen, StressProofsSwitchedOffInTheMemberOptionsOfBR16)
{
    TempDir dir;
    std::string err;
    const std::string listing = Mit_Optionen("BR16", "button 2        # material and proof options\n",
                                             "button 370\nbutton 287\n", dir, &err);
    ASSERT_FALSE(listing.empty()) << err;
    const std::string aus = u8"\nNachweis in den Nachweisoptionen (Material auswählen) abgewählt\n";
    for (const std::string& l : {listing, Wieder_Geoeffnet("BR16", dir)}) {
        for (int n = 8; n <= 13; ++n) {
            const std::string b = Block(l, n);
            EXPECT_NE(std::string::npos, b.find("Ergebnisse der Lastkombinationen")) << n << b;
            EXPECT_NE(std::string::npos, b.find(aus)) << n << b;
            EXPECT_EQ(std::string::npos, b.find(u8"erfüllt")) << n << b;
        }
        for (int n = 1; n <= 7; ++n) EXPECT_EQ(std::string::npos, Block(l, n).find(u8"abgewählt")) << n;
        const std::string ergebnis = Ergebniszeile(l, dir);
        EXPECT_NE(std::string::npos,
                  ergebnis.find(u8"== result: 7 proofs made, 0 not made, 6 abgewählt, 0 \"nicht erfüllt\"; "))
            << ergebnis;
        EXPECT_EQ(std::string::npos, ergebnis.find("max. U = 0.995;")) << ergebnis;
    }
}

// BR14's crack proof with its first option, the minimum reinforcement, switched off: the block
// says so and concludes on the crack width; the proof counts as made and U stays 0.772.
TEST(ExampleOptionen, CrackProofPartSwitchedOffOfBR14)
{
    TempDir dir;
    std::string err;
    const std::string listing = Mit_Optionen("BR14", "tree select Mindestbewehrung und Rissbreite (EC 2)\nbutton 1\n",
                                             "button 18\nbutton 1\nbutton 999\n", dir, &err);
    ASSERT_FALSE(listing.empty()) << err;
    for (const std::string& l : {listing, Wieder_Geoeffnet("BR14", dir)}) {
        const std::string b = Block(l, 5);
        const char* const aus = u8"\nMindestbewehrung zur Beschränkung der Rissbreite in den Optionen des Nachweises abgewählt\n";
        EXPECT_NE(std::string::npos, b.find(aus)) << b;
        EXPECT_EQ(std::string::npos, b.find("Nachweis der Mindestbewehrung zur Begrenzung der Rissbreite")) << b;
        EXPECT_NE(std::string::npos, b.find(u8"Rissbreite erfüllt")) << b;
        EXPECT_NE(std::string::npos,
                  Ergebniszeile(l, dir).find(u8"== result: 8 proofs made, 0 not made, 0 \"nicht erfüllt\"; max. U = 0.772;"))
            << Ergebniszeile(l, dir);
    }
}

}  // namespace
