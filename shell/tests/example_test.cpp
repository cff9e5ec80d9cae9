// The shipped example through the built program: its event script builds loads, internal
// forces and proofs in the editors, calculates them and saves.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "shell/tests/example_listing.h"
#include "juv_test_paths.h"
#include "shell/tests/shell_test_util.h"
#include "platform/zelkgrft/zg_test.h"

namespace {

namespace fs = std::filesystem;

std::string Kopf(const std::string& inp) {
    return inp.substr(0, inp.find("BRIDGE_QUERSCHNITTS_LIB"));
}

// The PNG page `page` (from 0) of the listing the viewer showed last into the shot folder.
std::string Shown_Page(const std::string& shots, int page) {
    const std::string last = Last_Listing_Name(shots);
    char suffix[24];  // "-p" and up to 11 digits of an int
    std::snprintf(suffix, sizeof suffix, "-p%02d.png", page + 1);
    return last.empty() ? last : shots + "/" + last.substr(0, 12) + suffix;
}

// The section figure is the listing's first graphics block; its outline is the run of lines
// (code 1) drawn with the section's fill pattern 11 and the line width 0.05 cm. Every outline
// segment's points at a quarter, half and three quarters of its length are black on the page
// the viewer drew, at the figure's place: x from the window's x1, y down from its y2 (the
// window's y runs upwards), in the paper centimetres of the listing; but where an area filled
// later (a bar number's white circle) covers it.
void Section_Figure_Is_Drawn_Where_Its_Coordinates_Put_It(const std::string& listing,
                                                           const std::string& shots) {
    std::vector<std::string> lines;
    {
        std::string text = Text_Of(listing), line;
        for (char c : text) {
            if (c != '\n') {
                line += c;
                continue;
            }
            lines.push_back(line);
            line.clear();
        }
    }
    size_t at = 0;
    while (at < lines.size() && lines[at] != "#SHOWGRAFIC") ++at;
    ASSERT_LT(at + 4, lines.size());
    double window[4];
    ASSERT_EQ(4, std::sscanf(lines[at + 4].c_str(), "%lf %lf %lf %lf", &window[0], &window[1],
                             &window[2], &window[3]));
    EXPECT_LT(window[2], window[3]);  // y upwards
    std::vector<std::array<double, 4>> outline;
    size_t end = at + 5;
    for (size_t i = at + 5; i + 2 < lines.size() && lines[i] != " -1" && outline.empty(); ++i) {
        if (lines[i] != " 20  11" || lines[i + 1] != " 6 0.050000") continue;
        std::array<double, 4> seg;
        for (end = i + 2; end < lines.size() && lines[end].compare(0, 4, " 1  ") == 0 &&
                          std::sscanf(lines[end].c_str(), " 1 %lf %lf %lf %lf", &seg[0], &seg[1],
                                      &seg[2], &seg[3]) == 4;
             ++end)
            outline.push_back(seg);
    }
    ASSERT_GE(outline.size(), 10u);
    // Areas filled after the outline (the white circles of the bar numbers) cover it.
    std::vector<std::vector<double>> covers;
    for (size_t i = end; i < lines.size() && lines[i] != " -1"; ++i) {
        if (lines[i].compare(0, 4, " 18 ") != 0) continue;
        std::vector<double> v;
        const char* p = lines[i].c_str() + 4;
        for (char* e = nullptr;; p = e) {
            const double d = std::strtod(p, &e);
            if (e == p) break;
            v.push_back(d);
        }
        if (!v.empty()) covers.emplace_back(v.begin() + 1, v.end());
    }
    auto covered = [&](double x, double y) {
        for (const std::vector<double>& c : covers) {
            bool in = false;
            for (size_t a = 0, b = c.size() - 2; a + 1 < c.size(); b = a, a += 2)
                if ((c[a + 1] > y) != (c[b + 1] > y) &&
                    x < (c[b] - c[a]) * (y - c[a + 1]) / (c[b + 1] - c[a + 1]) + c[a])
                    in = !in;
            if (in) return true;
        }
        return false;
    };

    ZgDocument doc;
    ASSERT_TRUE(ZG_Layout_Listing(listing.c_str(), &doc));
    ASSERT_FALSE(doc.figures.empty());
    const ZgFigurePlace& place = doc.figures[0];
    EXPECT_DOUBLE_EQ(place.left, 2.0);  // the left text edge: the listing sets margin 0 before it
    EXPECT_DOUBLE_EQ(place.scale, 1.0);  // 17.3 cm wide, it fits between the text edges
    const std::string page = Shown_Page(shots, place.page);
    png_image img = {};
    img.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&img, page.c_str())) << page;
    img.format = PNG_FORMAT_GRAY;
    std::vector<unsigned char> px(PNG_IMAGE_SIZE(img));
    ASSERT_TRUE(png_image_finish_read(&img, nullptr, px.data(), 0, nullptr));
    const double per_cm = ZG_PNG_DPI / 2.54;
    auto black_near = [&](double x_cm, double y_cm) {
        const int cx = (int)std::lround(x_cm * per_cm), cy = (int)std::lround(y_cm * per_cm);
        for (int y = cy - 1; y <= cy + 1; ++y)
            for (int x = cx - 1; x <= cx + 1; ++x)
                if (x >= 0 && y >= 0 && x < (int)img.width && y < (int)img.height &&
                    px[(size_t)y * img.width + x] < 80)
                    return true;
        return false;
    };
    int checked = 0;
    for (const auto& seg : outline) {
        if (std::hypot(seg[2] - seg[0], seg[3] - seg[1]) < 0.05) continue;
        for (double t : {0.25, 0.5, 0.75}) {
            const double x = seg[0] + t * (seg[2] - seg[0]), y = seg[1] + t * (seg[3] - seg[1]);
            if (covered(x, y)) continue;
            const double page_x = place.left + (x - window[0]);
            const double page_y = place.top + (window[3] - y);
            EXPECT_TRUE(black_near(page_x, page_y)) << "(" << x << ", " << y << ") of the figure";
            ++checked;
        }
    }
    EXPECT_GE(checked, 25);  // most outline segments are sampled (the rest lie under dimensions or tendons)
}

TEST(Example, SessionComputesTheProofsAndSavesWhatItEntered) {
    const std::string example = std::string(JUV_SOURCE_ROOT) + "/examples/BR12";
    const std::string data = std::string(JUV_SOURCE_ROOT) + "/data";
    TempDir dir;
    for (const char* name : {"BR12_07.INP", "BR12_07.TXT", "schnittgroessen.txt"})
        fs::copy_file(example + "/" + name, dir.path + "/" + name);
    const std::string shots = dir.path + "/shots";
    const std::vector<std::pair<std::string, std::string>> env = {
        {"DATA", data}, {"ZW_CUROB_DATAPATH", data}, {"ZW_SHOTS", shots}};
    const std::string original = dir.Read("BR12_07.INP");

    RunResult r = Run_Btn035(dir, {"BR12", "35", "07"}, Text_Of(example + "/session.events"), {},
                             env);
    ASSERT_EQ(1, r.code) << r.err;
    EXPECT_EQ(std::string::npos, r.err.find("left unused")) << r.err;

    // The listing the session showed holds the eight proofs with their results.
    const std::string listing = Last_Listing_Text(shots);
    ASSERT_FALSE(listing.empty());
    for (const char* proof :
         {"Nachweis 1:  Biegebruch (DIN 4227, 11)", "Nachweis 2:  Rissnachweis (DIN 4227-1/A1)",
          "Nachweis 3:  Hauptzugspannungen Gebrauchszustand (DIN 4227)",
          "Nachweis 4:  Hauptzugspannungen Bruchzustand (DIN 4227)",
          "Nachweis 5:  Betonspannungen (DIN 4227, Tab. 9) I",
          "Nachweis 8:  Betonspannungen (DIN 4227, Tab. 9) IV", "Bruchsicherheitsnachweis",
          "Zusammenfassung aller Nachweise"})
        EXPECT_NE(std::string::npos, listing.find(proof)) << proof;
    // Each proof's tables name its own extremization (the session's proof N holds extremization
    // N, the saved input says so), and no empty "Zusammenfassung:" heading stands under a proof.
    for (int n = 1; n <= 8; ++n) {
        const std::string kopf = "Nachweis " + std::to_string(n) + ":  ";
        const size_t from = listing.find(kopf);
        ASSERT_NE(std::string::npos, from) << kopf;
        const size_t to = listing.find("Nachweis " + std::to_string(n + 1) + ":  ", from);
        const std::string teil = listing.substr(from, to == std::string::npos ? to : to - from);
        int genannt = 0;
        for (size_t p = teil.find("Extremierung "); p != std::string::npos;
             p = teil.find("Extremierung ", p + 1), ++genannt)
            EXPECT_EQ(std::to_string(n) + ":", teil.substr(p + 13, std::to_string(n).size() + 1))
                << kopf << teil.substr(p, 20);
        EXPECT_GE(genannt, 2) << kopf;  // the result table and the corner-stress table
    }
    EXPECT_EQ(std::string::npos, listing.find("Zusammenfassung:"));
    // The imported internal forces of load case 1 (kN, kNm) reach the listing unchanged.
    EXPECT_NE(std::string::npos, listing.find("   1       0.0     0.00  1189.12     0.00 11211.75"));

    // The saved action trees and proof lists (the file's head, before the section library)
    // hold what the session entered and survive a read and an unedited save.
    const std::string saved = Kopf(dir.Read("BR12_07.INP"));
    EXPECT_NE(Kopf(original), saved);
    EXPECT_NE(std::string::npos, saved.find("6 0.0000 0.0000 1189.1200 0.0000 11211.7500 0.0000"));
    EXPECT_NE(std::string::npos, saved.find("0x10000001 1 \xAE" "Biegebruch (DIN 4227, 11)\xAF"));
    r = Run_Btn035(dir, {"BR12", "35", "07"}, "button 8\nbutton 1\nkey enter\n", {}, env);
    ASSERT_EQ(1, r.code) << r.err;
    EXPECT_EQ(saved, Kopf(dir.Read("BR12_07.INP")));
    // Saving removed the listing; the pages the viewer wrote stay beside the component.
    EXPECT_FALSE(fs::exists(dir.path + "/BR12_07.ZAV"));
    EXPECT_TRUE(fs::exists(dir.path + "/BR12_07.ZAV.pdf"));

    // Calculated and shown once more (its shots in a folder of their own), left without
    // saving: the listing stays to be read.
    const std::string shown = dir.path + "/shown";
    r = Run_Btn035(dir, {"BR12", "35", "07"}, "button 5\nbutton 8\nanswer no\nbutton 1\n", {},
                   {env[0], env[1], {"ZW_SHOTS", shown}});
    ASSERT_EQ(0, r.code) << r.err;
    Section_Figure_Is_Drawn_Where_Its_Coordinates_Put_It(dir.path + "/BR12_07.ZAV", shown);
}

// A script out of step with the sheets ends the session at the event the open sheet cannot
// apply, with exit code 4 and one line that names the script line, the event and the buttons the
// sheet offers; the input file stays as it was. The data check's findings reach standard error.
TEST(Example, AnEventTheSheetCannotApplyEndsTheSessionAndSavesNothing) {
    const std::string data = std::string(JUV_SOURCE_ROOT) + "/data";
    const std::string end = "button 8\nanswer yes\nbutton 1\n";  // what a drifting script saved
    struct Fall {
        const char* id;
        const char* type;
        std::string script;
        std::vector<std::string> err;  // the lines on standard error
    } faelle[] = {
        // The rectangle's width b (field 375 of the geometry page) is no number.
        {"BR14", "31", "wait\nbutton 1\nclick 370 422\nvalue abc\nbutton 3\n" + end,
         {"zelkwin: event script line 4 \"value abc\" cannot be applied: \"abc\" is no number for "
          "the number field (it holds 80.0); the session ends"}},
        // The internal-force sheet has no button 35.
        {"BR12", "35", "wait\nbutton 4\nbutton 35\nbutton 344\n" + end,
         {u8"zelkwin: event script line 3 \"button 35\" cannot be applied: the sheet "
          u8"\"SCHNITTGRÖSSEN\" has no button 35; it offers the buttons 326 328 342 344 350; the "
          u8"session ends"}},
        // A negative width: OK keeps the sheet open and shows the data check, which takes no
        // value.
        {"BR14", "31", "wait\nbutton 1\nclick 370 422\nvalue -10\nbutton 3\nvalue 10\nbutton 3\n" + end,
         {u8"btn035: Datenprüfung: Warnung: 1 negatives Maß eingegeben.",
          u8"btn035: Datenprüfung: Warnung: It <= 0.",
          u8"zelkwin: event script line 6 \"value 10\" cannot be applied: no field edit waits for a "
          u8"value on the sheet \"Überpüfung des aktuellen Zustandes\"; it offers the buttons 1; the "
          u8"session ends"}},
    };
    for (const Fall& f : faelle) {
        const std::string example = std::string(JUV_SOURCE_ROOT) + "/examples/" + f.id;
        const std::string inp = std::string(f.id) + "_07.INP";
        TempDir dir;
        for (const std::string& name : {inp, std::string(f.id) + "_07.TXT", std::string("schnittgroessen.txt")})
            fs::copy_file(example + "/" + name, dir.path + "/" + name);
        const std::string original = dir.Read(inp.c_str());
        RunResult r = Run_Btn035(dir, {f.id, f.type, "07"}, f.script, {},
                                 {{"DATA", data}, {"ZW_CUROB_DATAPATH", data}});
        EXPECT_EQ(4, r.code) << f.script;
        std::string err;
        for (const std::string& line : f.err) err += line + "\n";
        EXPECT_EQ(err, r.err) << f.script;
        EXPECT_EQ(original, dir.Read(inp.c_str())) << f.script;
    }
}

// The example with line 20 of its force file in decimal commas: the import says in a box and on
// standard error that line 20 does not read and 19 of the 59 rows were taken, and the listing
// warns of the load cases left at zero beside its "max. Ausnutzung". The input saved with load
// case 1's Qz made nan: the open names the load case, no shear proof of the calculation says
// "erfüllt", and the save is refused (exit 0, the file as it was).
TEST(Example, ImportThatStopsEarlyAndForcesThatAreNoNumbersAreSaid) {
    const std::string example = std::string(JUV_SOURCE_ROOT) + "/examples/BR12";
    const std::string data = std::string(JUV_SOURCE_ROOT) + "/data";
    TempDir dir;
    for (const char* name : {"BR12_07.INP", "BR12_07.TXT"})
        fs::copy_file(example + "/" + name, dir.path + "/" + name);
    std::string forces = Text_Of(example + "/schnittgroessen.txt"), script;
    size_t at = 0;
    for (int line = 1; line < 20; ++line) at = forces.find('\n', at) + 1;
    for (size_t i = at; i < forces.size() && forces[i] != '\n'; ++i)
        if (forces[i] == '.') forces[i] = ',';
    dir.Put("schnittgroessen.txt", forces.c_str());
    const std::string load = "button 11       # \"Datei laden\"\n";
    script = Text_Of(example + "/session.events");
    ASSERT_NE(std::string::npos, script.find(load));
    script.insert(script.find(load) + load.size(), "answer yes\n");  // the box on the import
    const std::vector<std::pair<std::string, std::string>> env = {
        {"DATA", data}, {"ZW_CUROB_DATAPATH", data}, {"ZW_SHOTS", dir.path + "/shots"}};
    RunResult r = Run_Btn035(dir, {"BR12", "35", "07"}, script, {}, env);
    ASSERT_EQ(1, r.code) << r.err;
    EXPECT_NE(std::string::npos,
              r.err.find(u8"Schnittgrößen-Import: Zeile 20 der Datei ist nicht lesbar,\n"
                         u8"sie hält ein Wort, das keine Zahl ist.\n"
                         u8"19 von 59 Zeilen übernommen, die übrigen unverändert.\n"))
        << r.err;
    std::string listing = Last_Listing_Text(dir.path + "/shots");
    ASSERT_NE(std::string::npos, listing.find("max. Ausnutzung")) << listing;
    EXPECT_NE(std::string::npos,
              listing.find(u8"Warnung: Bei 42 von 59 Lastfällen sind alle Schnittgrößen null: "
                           u8"8-9, 20-59\n"))
        << listing;

    std::string saved = dir.Read("BR12_07.INP");
    const size_t qz = saved.find("\n6 0.0000 0.0000 1189.1200 ");
    ASSERT_NE(std::string::npos, qz);
    saved.replace(qz + 17, 9, "nan");
    dir.Put("BR12_07.INP", saved.c_str());
    r = Run_Btn035(dir, {"BR12", "35", "07"},
                   "answer yes\nbutton 5\nbutton 8\nanswer yes\nbutton 1\nanswer yes\n", {},
                   {env[0], env[1], {"ZW_SHOTS", dir.path + "/nan"}});
    EXPECT_EQ(0, r.code) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("Lastfall 1 (Eg (HT 1)): Qz ist keine endliche Zahl\n"
                                            "Sie sind nicht nachweisbar"))
        << r.err;
    EXPECT_NE(std::string::npos, r.err.find("Die Eingabe wird nicht gespeichert")) << r.err;
    EXPECT_EQ(saved, dir.Read("BR12_07.INP"));
    listing = Last_Listing_Text(dir.path + "/nan");
    for (const char* proof : {"Hauptzugspannungen im Gebrauchszustand",
                              "Hauptzugspannungen im Bruchzustand ohne Nachweis der Schubbewehrung",
                              "Hauptdruckspannungen im Bruchzustand"}) {
        const std::string head = std::string("Nachweis der ") + proof;
        EXPECT_NE(std::string::npos, listing.find(head + u8" nicht erfüllt!\n")) << proof;
        EXPECT_EQ(std::string::npos, listing.find(head + u8" erfüllt")) << proof;
    }
}

// BR14 with a force file whose line 1 holds a number that is not finite: the import takes no
// row, so every load case keeps zero forces. No row designs shear, so the shear and torsion
// proof has no V_Rd,max and no T_Rd,max: its verdicts say that they have no values, no start
// value (1e9) is listed, the summary names the proof as not proven, and the result line of
// scripts/listing-outcome counts it as not made.
TEST(Example, ForceImportThatTakesNoRowLeavesTheShearProofNotMade) {
    const std::string example = std::string(JUV_SOURCE_ROOT) + "/examples/BR14";
    const std::string data = std::string(JUV_SOURCE_ROOT) + "/data";
    TempDir dir;
    for (const char* name : {"BR14_07.INP", "BR14_07.TXT"})
        fs::copy_file(example + "/" + name, dir.path + "/" + name);
    std::string forces = Text_Of(example + "/schnittgroessen.txt");
    forces.replace(0, forces.find(' '), "nan");
    dir.Put("schnittgroessen.txt", forces.c_str());
    const std::string load = "button 11       # \"Datei laden\"\n";
    std::string script = Text_Of(example + "/session.events");
    ASSERT_NE(std::string::npos, script.find(load));
    script.insert(script.find(load) + load.size(), "answer yes\n");  // the box on the import
    const std::vector<std::pair<std::string, std::string>> env = {
        {"DATA", data}, {"ZW_CUROB_DATAPATH", data}, {"ZW_SHOTS", dir.path + "/shots"}};
    const RunResult r = Run_Btn035(dir, {"BR14", "31", "07"}, script, {}, env);
    ASSERT_EQ(1, r.code) << r.err;
    EXPECT_NE(std::string::npos, r.err.find(u8"0 von 103 Zeilen übernommen")) << r.err;
    const std::string listing = Last_Listing_Text(dir.path + "/shots");
    ASSERT_NE(std::string::npos, listing.find("Zusammenfassung aller Nachweise")) << listing;
    EXPECT_EQ(std::string::npos, listing.find("1000000000")) << listing;
    for (const char* verdict : {u8"Vred,max, Vrd,max: keine Werte  ⇒  Querkrafttragf. ständige u. vorüberg. Situation nicht geführt\n",
                                u8"TEd,max, Trd,max: keine Werte  ⇒  Torsionstragf. ständige u. vorüberg. Situation nicht geführt\n"})
        EXPECT_NE(std::string::npos, listing.find(verdict)) << verdict;
    EXPECT_NE(std::string::npos, listing.find("Nicht nachgewiesen: Nachweis 3 (Querkraft/Torsion")) << listing;
    dir.Put("listing.txt", listing.c_str());
    const std::string command = std::string(JUV_SOURCE_ROOT) + "/scripts/listing-outcome " + dir.path + "/listing.txt";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, p);
    std::string outcome;
    for (int ch; (ch = std::fgetc(p)) != EOF;) outcome += static_cast<char>(ch);
    EXPECT_EQ(0, pclose(p));
    EXPECT_NE(std::string::npos, outcome.find(" 1 not made,")) << outcome;
}

// BR12's force file with the load-case number in front of each line (seven numbers a line): the
// import stops at line 1 and says so with its seven numbers, and no load case takes a value.
TEST(Example, ForceLinesWithALoadCaseNumberInFrontAreNotTaken) {
    const std::string example = std::string(JUV_SOURCE_ROOT) + "/examples/BR12";
    const std::string data = std::string(JUV_SOURCE_ROOT) + "/data";
    TempDir dir;
    for (const char* name : {"BR12_07.INP", "BR12_07.TXT"})
        fs::copy_file(example + "/" + name, dir.path + "/" + name);
    std::istringstream in(Text_Of(example + "/schnittgroessen.txt"));
    std::string forces;
    int n = 0;
    for (std::string line; std::getline(in, line);) forces += std::to_string(++n) + " " + line + "\n";
    ASSERT_EQ(59, n);
    dir.Put("schnittgroessen.txt", forces.c_str());
    const std::string load = "button 11       # \"Datei laden\"\n";
    std::string script = Text_Of(example + "/session.events");
    ASSERT_NE(std::string::npos, script.find(load));
    script.insert(script.find(load) + load.size(), "answer yes\n");
    RunResult r = Run_Btn035(dir, {"BR12", "35", "07"}, script, {},
                             {{"DATA", data}, {"ZW_CUROB_DATAPATH", data}, {"ZW_SHOTS", dir.path + "/shots"}});
    EXPECT_EQ(1, r.code) << r.err;
    EXPECT_NE(std::string::npos,
              r.err.find(u8"Schnittgrößen-Import: Zeile 1 der Datei ist nicht lesbar,\n"
                         u8"sie hält 7 Zahlen statt sechs (eine Zeile je Lastfall).\n"
                         u8"0 von 59 Zeilen übernommen, die übrigen unverändert.\n"))
        << r.err;
    EXPECT_NE(std::string::npos,
              Last_Listing_Text(dir.path + "/shots")
                  .find(u8"Warnung: Alle Schnittgrößen der Lastfälle sind null\n"));
}

// Hand values of examples/BR12/README.md (section values by the polygon formulas, effective
// widths as strips, corner stresses sigma = N/A + M z/I, the DIN 4227 creep tables, restraint
// moments with the listed effective I, the DIN 4227 prestress losses).
TEST(Example, BoxGirderListingMatchesTheHandValuesOfItsReadme) {
    TempDir dir;
    const std::vector<std::string> files = {"BR12_07.INP", "BR12_07.TXT", "schnittgroessen.txt"};
    const std::string listing = Listing_Of_Example("BR12", files, {"BR12", "35", "07"}, dir);
    ASSERT_FALSE(listing.empty());
    EXPECT_EQ(std::string::npos, listing.find("Fehler, der Nachweis konnte nicht"));
    // Brutto: full section (A cm2, zs cm, Iy dm4), then the effective one.
    const std::vector<double> brutto = Zahlen(listing, "Brutto  ");
    ASSERT_EQ(12u, brutto.size());
    EXPECT_NEAR(116214.93, brutto[1], 0.01);
    EXPECT_NEAR(121.06, brutto[2], 0.05);
    EXPECT_NEAR(90611.0, brutto[4], 0.5);
    EXPECT_NEAR(112198.45, brutto[7], 112198.45 * 1e-5);
    EXPECT_NEAR(122.07, brutto[8], 0.05);
    EXPECT_NEAR(88152.8, brutto[10], 0.5);
    const std::vector<double> netto = Zahlen(listing, "Netto  ");
    ASSERT_EQ(12u, netto.size());
    EXPECT_NEAR(111849.49, netto[7], 111849.49 * 1e-5);
    EXPECT_NEAR(87898.3, netto[10], 0.5);
    // Corner stresses (MN/m2): load case 1 at the top corner and the soffit, load case 62 (P0).
    Pruefe_Eckspannungen(listing, {{1, 1, -1.210}, {1, 3, 1.897}, {62, 3, -2.462}});
    // Restraint at x = 6 m with EI = 34000 MN/m2 x 11.2198 m4: settlement of the middle axis
    // 3 EI 0.01 m / 30^2 x 6/30 = 2543.16 kNm, Qz = 423.86 kN; the gradient +7 K
    // 1.5 EI 1e-5 x 7 / 3.11 m x 6/30 = 2575.87 kNm.
    const size_t lastfaelle = listing.find("Lastfallergebnisse");
    ASSERT_NE(std::string::npos, lastfaelle);
    const std::vector<double> setzung = Zahlen(listing.substr(lastfaelle), "6 ");
    ASSERT_GE(setzung.size(), 6u);
    EXPECT_NEAR(423.86, setzung[2], 0.006);
    EXPECT_NEAR(2543.16, setzung[4], 0.006);
    const std::vector<double> temperatur = Zahlen(listing.substr(lastfaelle), "10 ");
    ASSERT_GE(temperatur.size(), 6u);
    EXPECT_NEAR(2575.87, temperatur[4], 0.006);
    // Losses after DIN 4227 (both web layers at their common centroid, z_p = 116.94 cm): the
    // factors 0.8243 at 36500 days and 0.9433 at 365 days, P = 7561.0 and 8653.0 kN.
    const std::vector<double> p_inf = Zahlen(listing.substr(lastfaelle), "63 ");
    ASSERT_GE(p_inf.size(), 1u);
    EXPECT_NEAR(-9172.8 * 0.82429, p_inf[0], 0.1);
    const std::vector<double> p_t1 = Zahlen(listing.substr(lastfaelle), "64 ");
    ASSERT_GE(p_t1.size(), 1u);
    EXPECT_NEAR(-9172.8 * 0.94333, p_t1[0], 0.1);
    // The split the creep block states per layer at t_inf: creep and shrinkage
    // (-45.48 - 6.564)/1.03865 = -50.1 N/mm2, relaxation (class 1, r = 13.50 % at
    // sigma_p = 906.5 N/mm2) -0.13497 x 906.5/1.03865 = -117.8 N/mm2, together -167.9.
    EXPECT_NE(std::string::npos, listing.find("Relaxation nach Klasse 1 (normale Relaxation"));
    EXPECT_NE(std::string::npos,
              listing.find("t = 36500 Tage, Lage 1: \xCF\x83p0 = 955.5, \xCF\x83p = 906.5 N/mm2 (r = 13.50 %) "
                           "\xE2\x87\x92 \xCE\x94\xCF\x83p,k+s = -50.1, \xCE\x94\xCF\x83p,r = -117.8, "
                           "\xCE\x94\xCF\x83p = -167.9 N/mm2, Faktor 0.8243\n"));
    // Ultimate bending with the prestrain after losses (4.9 x 0.8243 = 4.039 per mille) and
    // beta_R = 23 MN/m2 of B 35 (DIN 1045 Table 12): the lowest bars (z = 306 cm) at 5 per mille,
    // the top edge at -0.65, so x = 306 x 0.65 / 5.65 = 35.2 cm; the tendons (z = 239 cm) at
    // 4.039 + 5 x (239 - 35.2) / (306 - 35.2) = 7.802 per mille, below their yield strain 8.05:
    // 1521.4 N/mm2, Z = 27653.8 - 96 x (157.0 - 152.14) = 27187 kN (the bars' share moves with x:
    // 0.3 %). M_u = Z z = 62470 kNm; the row "max M" (40238.3 kNm) uses 0.644 of it.
    const std::vector<double> bruch = Zahlen(listing, "min N    -0.65");
    ASSERT_GE(bruch.size(), 5u);
    EXPECT_NEAR(5.00, bruch[0], 0.005);
    EXPECT_NEAR(306.0 * 0.65 / 5.65, bruch[2], 0.05);
    EXPECT_NEAR(27187.0, bruch[3], 27187.0 * 3e-3);
    EXPECT_NEAR(62470.0, bruch[3] * bruch[4] / 100.0, 62470.0 * 6e-4);  // z printed to 0.1 cm
    EXPECT_NE(std::string::npos, listing.find("maxMEd/MEds = 0.64 "));
    const std::vector<double> med = Zahlen(listing.substr(listing.find("min N    -0.65")), "max M");
    ASSERT_GE(med.size(), 9u);
    EXPECT_NEAR(40238.3, med[7], 0.05);
    // Governing: not the bending proof (0.644) but the minimum reinforcement of the bottom slab
    // halves for crack control, 61.44 required against 66.69 cm2 (module values): U = 0.921.
    const std::vector<double> u = Zahlen(listing, "max. Ausnutzung:  U =");
    ASSERT_EQ(1u, u.size());
    EXPECT_NEAR(61.44 / 66.69, u[0], 0.005 / 66.69 + 0.0005);
    EXPECT_GT(u[0], 0.644);
    EXPECT_NE(std::string::npos,
              listing.find("(Nachweis 2: Rissnachweis (DIN 4227-1/A1); Mindestbewehrung zur Rissbreitenbeschr\xC3\xA4nkung)\n"));
    // DIN 4227 12.2, 12.3: the principal tensile stresses of the web's levels, the bottom slab's
    // level z = 290.5 cm not among them. In service, row "max M" at the
    // lowest web level z = 244.8 cm: sigma_1 = 0.43 + sqrt(0.43^2 + (0.88 + 0.09)^2) = 1.491.
    EXPECT_NE(std::string::npos, listing.find("max M\xCE\xB7   244.8    57.6 1818.13   +0.86  +0.88  +0.09    1.49\n"));
    EXPECT_NE(std::string::npos, listing.find("Sy, b und Iy = 112198.29 dm4 des mitwirkenden Bruttoquerschnitts"));
    // The ultimate ones lie below the limits without shear reinforcement (B 35: 1.80, 1.80,
    // 2.40 MN/m2), which do not enter U; the upper limit is that of the principal compressive
    // stresses (16.0 MN/m2).
    EXPECT_NE(std::string::npos, listing.find("max\xCF\x83Q = 1.70 \xE2\x89\xA4 1.80 MN/m2"));
    // The rows of the ultimate state name their zone: zone b for the rows cracked in bending.
    EXPECT_NE(std::string::npos, listing.find("max Q\xCE\xB6   244.8   115.2    0.00   +2.33  +1.70  +0.15    1.70     b\n"));
    // So the block requires no stirrups beyond the minimum of the road bridge (ZTV-K 96,
    // 3.93 cm2/m) and no torsion stirrups: the summary states the same.
    EXPECT_NE(std::string::npos, listing.find("ohne Nachweis der Schubbewehrung erf"));
    EXPECT_NE(std::string::npos,
              listing.find("Schubbewehrung:  asbQ = 3.93 cm2/m,  asbT = 0.00 cm2/m,  AsT = 0.00 cm2\n"));
    // Creep and shrinkage at 365 and 36500 days.
    const size_t t1 = listing.find("t1  = 365 Tage"), t2 = listing.find("t2  = 36500 Tage");
    ASSERT_NE(std::string::npos, t1);
    ASSERT_NE(std::string::npos, t2);
    EXPECT_NE(std::string::npos, listing.find("t = 1.03, ", t1));
    EXPECT_NE(std::string::npos, listing.find("t = -4.83 10-5", t1));
    EXPECT_NE(std::string::npos, listing.find("t = 2.25, ", t2));
    EXPECT_NE(std::string::npos, listing.find("t = -23.32 10-5", t2));
}

// Hand values of examples/BR14/README.md: the Eurocode 2 rectangle 80/120 with two ducts.
TEST(Example, EurocodeGirderListsItsProofsWithTheHandValuesOfItsReadme) {
    TempDir dir;
    const std::vector<std::string> files = {"BR14_07.INP", "BR14_07.TXT", "schnittgroessen.txt"};
    const std::string listing = Listing_Of_Example("BR14", files, {"BR14", "31", "07"}, dir);
    ASSERT_FALSE(listing.empty());
    for (const char* proof :
         {"Nachweis 1:  Randspannungen, charakteristische Komb.", "Nachweis 2:  Biegebruch, st",
          "Nachweis 3:  Querkraft/Torsion", "Nachweis 4:  Erm",
          "Nachweis 5:  Mindestbewehrung und Rissbreite", "Nachweis 6:  Zul",
          "Nachweis 7:  Zul", "Nachweis 8:  Dekompression und Betonzugspannungen I"})
        EXPECT_NE(std::string::npos, listing.find(proof)) << proof;
    EXPECT_EQ(std::string::npos, listing.find("Fehler, der Nachweis konnte nicht"));
    const std::vector<double> brutto = Zahlen(listing, "Brutto  ");
    ASSERT_EQ(5u, brutto.size());
    EXPECT_NEAR(1152.00, brutto[1], 0.005);   // 80 x 120^3 / 12, dm4
    EXPECT_NEAR(60.0, brutto[2], 0.05);
    EXPECT_NEAR(9600.0, brutto[4], 0.5);
    const std::vector<double> netto = Zahlen(listing, "Netto  ");
    ASSERT_EQ(5u, netto.size());
    EXPECT_NEAR(1135.74, netto[1], 0.005);
    EXPECT_NEAR(59.58, netto[2], 0.05);
    EXPECT_NEAR(9499.5, netto[4], 0.5);
    Pruefe_Eckspannungen(listing, {{1, 1, -3.147}, {1, 3, 3.192}, {106, 3, -11.70}});
    // Its own position, and the strand's f_p0,1k of Eurocode 2 (1500, not the DIN 4227 beta_s).
    EXPECT_NE(std::string::npos, listing.find("POS. 14: "));
    EXPECT_NE(std::string::npos, listing.find(" 195000 1500/1770 "));
    // Restraint with EI = 34077.1 MN/m2 x 0.1152 m4: settlement of the middle axis
    // 3 EI 0.01 / 20^2 x 5/20 = 73.61 kNm, the gradient +15 K 1.5 EI 1e-5 15 / 1.2 x 5/20 = 184.02.
    const size_t lastfaelle = listing.find("Lastfallergebnisse");
    ASSERT_NE(std::string::npos, lastfaelle);
    const std::vector<double> setzung = Zahlen(listing.substr(lastfaelle), "6 ");
    ASSERT_GE(setzung.size(), 5u);
    EXPECT_NEAR(73.61, setzung[4], 0.006);
    const std::vector<double> temperatur = Zahlen(listing.substr(lastfaelle), "10 ");
    ASSERT_GE(temperatur.size(), 5u);
    EXPECT_NEAR(184.02, temperatur[4], 0.006);
    // Ultimate bending with all six bar layers and the prestrain after losses (6.0 x 3625.5/4212 =
    // 6.0 x 0.8608 = 5.165 per mille, the loss with the shrinkage of EN 1992-1-1 Annex B):
    // eps_c -3.5, x = 39.98 cm, the tendons at 5.165 + 3.5 x 60.02/39.98 = 10.42 per mille
    // (1352.2 N/mm2 on the branch from 1500/1.15 to 1770/1.15), Z = 4867.8 + 462.7 + 411.8 =
    // 5742.3 kN, lever arm 4840.4/5742.3 = 84.29 cm; the row "max M" with gamma_Q 1.35 for road
    // traffic and psi0 = 0.8 of the temperature, M_Ed = 3736.1 kNm: 0.772.
    const std::vector<double> bruch = Zahlen(listing, "min N    -3.50");
    ASSERT_GE(bruch.size(), 5u);
    EXPECT_NEAR(10.42, bruch[0], 0.005);
    EXPECT_NEAR(39.98, bruch[2], 0.05);
    EXPECT_NEAR(5742.3, bruch[3], 5742.3 * 1e-4);
    EXPECT_NEAR(84.29, bruch[4], 0.06);  // printed to 0.1 cm
    EXPECT_NE(std::string::npos, listing.find("maxMEd/MEds = 0.77 "));
    // Its row in the table of the ultimate state: -3.50, 10.42, D, x, Z, z, N_Ed, M_Ed, ...
    const std::vector<double> med = Zahlen(listing.substr(listing.find("min N    -3.50")), "max M");
    ASSERT_GE(med.size(), 8u);
    // 1.35 x 845 + 259.47 + 0.72 x 73.61 + 0.8 x 0.9 x 184.02 + 1.35 x 1592.90 = 3736.13 kNm.
    EXPECT_NEAR(3736.1, med[7], 0.05);
    // V_Rd,ct of the row "max Q" with the one depth d_sl = 102.9 cm of the tension steel
    // (EN 1992-1-1 6.2.2 (1)): k = 1 + sqrt(200/1029) = 1.441, [0.10 x 1.441 x (100 x 0.00229 x
    // 35)^(1/3) + 0.12 x 3.97] x 0.80 x 1.029 MN = 629.2 kN (sigma_cp bounded by 0.2 f_cd =
    // 3.97 MN/m2), with the values the listing states under its table.
    const std::vector<double> vrdct = Zahlen(listing, "VRd,ct (max Q");
    ASSERT_GE(vrdct.size(), 1u);
    EXPECT_NE(std::string::npos, listing.find("dsl = 102.9 cm, k = 1.441, bw = 80.0 cm"));
    const size_t zeile_v = listing.find("= [0.1000 k (100 ");
    ASSERT_NE(std::string::npos, zeile_v);
    const std::vector<double> v = Zahlen(listing.substr(listing.rfind('\n', zeile_v) + 1), "\xE2\x87\x92 VRd,ct");
    ASSERT_FALSE(v.empty());
    EXPECT_NEAR(629.2, v.back(), 0.3);
    EXPECT_NE(std::string::npos, listing.find("cp = 3.97 MN/m2\n"));
    // Minimum reinforcement at the top (EN 1992-1-1 (7.1), (7.2)) in the row with 0.9 P:
    // sigma_c = -0.9 x 3625.5 / 9600 cm2 = -3.3989 MN/m2, h_ct = 3.2 x 60 / 6.5989 = 29.10 cm,
    // A_ct = 2327.7 cm2, k_c = 0.4 (1 - 3.3989 / (1.8 x 3.2)) = 0.1640, k = 0.5 by the smaller of
    // height and width (80 cm, DIN EN 1992-1-1/NA NDP 7.3.2(2)), sigma_s = sqrt(0.0012 x 200000 x
    // 3.2 / 12) = 252.98: A_s,min = 0.1640 x 0.5 x 3.2 x 2327.7 / 252.98 = 2.414 cm2. Present: the
    // bars within h_ct, layers 1 and 5 (70/15 x 1.13 = 5.273 cm2 each) and the share (29.10 - 5) /
    // 110 of the side layers (110/15 x 1.13 = 8.287 cm2 each): 10.547 + 3.630 = 14.18 cm2.
    const size_t mindest = listing.find("Nachweis der Mindestbewehrung zur Begrenzung");
    ASSERT_NE(std::string::npos, mindest);
    const std::vector<double> oben = Zahlen(listing, "Oben ", mindest);
    ASSERT_GE(oben.size(), 12u);
    EXPECT_NEAR(29.10, oben[1], 0.06);
    EXPECT_NEAR(2327.7, oben[2], 0.5);
    EXPECT_NEAR(0.1640, oben[5], 0.005);
    EXPECT_NEAR(0.5, oben[6], 1e-9);
    EXPECT_NEAR(252.98, oben[7], 0.05);
    EXPECT_NEAR(2.414, oben[10], 0.006);
    EXPECT_NEAR(2 * 70.0 / 15.0 * 1.13 + 2 * 110.0 / 15.0 * 1.13 * (29.096 - 5.0) / 110.0, oben[11], 0.006);
    // Concrete fatigue at the soffit, sigma_c -7.737 / -1.375 MN/m2 (frequent combination, one
    // member of each temperature folder, 1.1 P_inf = -3988.1 kN, sigma_P = -3.98805/0.96 -
    // 1.32936 x 0.60/0.1152 = -11.078), beta_cc at the traffic opening (EN 1992-1-1 6.8.7(1)):
    // exp(0.25 (1 - sqrt(28/365))) = 1.1981 (cement class N), f_cd,fat = 1.1981 x 19.83 x 0.86 =
    // 20.44, u = (7.737/20.436)/(0.5 + 0.45 x 1.375/20.436) = 0.714.
    const size_t erm = listing.find("Nachweis 4:  Erm");
    ASSERT_NE(std::string::npos, erm);
    EXPECT_NE(std::string::npos, listing.find("(365) = 1.20 \xE2\x87\x92 fcd,fat = 20.44 MN/m2", erm));
    const std::vector<double> unten = Zahlen(listing.substr(erm), "unten rechts");
    ASSERT_GE(unten.size(), 2u);
    EXPECT_NEAR(1.375, unten[0], 0.005);
    EXPECT_NEAR(7.737, unten[1], 0.005);
    EXPECT_NE(std::string::npos, listing.find("u c ,max = 0.71 ", erm));
    // Decompression in the final state (requirement class C, quasi-permanent combination):
    // checked against 0, without the construction-stage line; G + 0.9 P + settlement 2 + 0.5 dT+
    // + psi2 = 0.2 of the traffic at the soffit: M_rest = 245 + 73.61 + 92.01 + 0.2 x 1592.90 =
    // 729.20 kNm, 0.9 P = -3263.0 kN with -1087.66 kNm: sigma = 3.192 - 3.399 - 5.665 + 3.552 =
    // -2.320.
    const size_t deko = listing.find("Nachweis 8:  Dekompression");
    ASSERT_NE(std::string::npos, deko);
    EXPECT_EQ(std::string::npos, listing.find("0,85", deko));
    const size_t zeile = listing.find("Nachweis der Dekompression erf", deko);
    ASSERT_NE(std::string::npos, zeile);
    EXPECT_NE(std::string::npos, listing.rfind("= -2.32 MN/m2", zeile));
    EXPECT_GT(listing.rfind("= -2.32 MN/m2", zeile), listing.rfind('\n', zeile));
    EXPECT_NE(std::string::npos,
              listing.find("0.5*(Lf8+Lf10)+0.2*(Lf12+Lf13+Lf20+Lf24)\n", deko));
    // One row of each Eurocode combination, with the psi of DIN EN 1990/NA/A1 for road bridges
    // (TS / UDL: psi0 0.75 / 0.4, psi1 0.75 / 0.4, psi2 0.2 / 0.2; temperature psi0 0.8 after
    // ARS 22/2012, psi1 0.6, psi2 0.5): characteristic (EN 1990 (6.14b): traffic leading,
    // temperature psi0), frequent ((6.15b): traffic psi1), quasi-permanent ((6.16b): psi2),
    // fatigue (EN 1992-1-1 (6.69): temperature psi1 alone) and decompression (class C:
    // quasi-permanent).
    const struct {
        const char *nachweis, *zeile, *faktoren;
    } kombinationen[] = {
        {"Nachweis 1:  Randspannungen", "min \xCF\x83" "1", "Lf1+Lf2+Lf3+0.9*Lf107+Lf6+0.8*Lf10+Lf12+Lf13+Lf20+Lf24"},
        {"Nachweis 5:  Mindestbewehrung", "min T", "Lf1+Lf2+Lf3+0.9*Lf107+0.4*Lf12+0.75*Lf23"},
        {"Nachweis 7:  Zul", "min T", "Lf1+Lf2+Lf3+Lf107+0.2*Lf12+0.2*Lf23"},
        {"Nachweis 4:  Erm", "min N", "Lf1+Lf2+Lf3+1.1*Lf107+Lf5+Lf6+Lf7+0.6*(Lf8+Lf10)"},
        {"Nachweis 8:  Dekompression", "min T", "Lf1+Lf2+Lf3+0.9*Lf107+0.2*Lf12+0.2*Lf23"},
    };
    for (const auto& k : kombinationen) {
        const size_t block = listing.find(k.nachweis);
        ASSERT_NE(std::string::npos, block) << k.nachweis;
        const size_t at = listing.find(std::string("  ") + k.faktoren + "\n", block);
        ASSERT_NE(std::string::npos, at) << k.faktoren;
        const size_t start = listing.rfind('\n', at) + 1;
        const std::string zeile = listing.substr(start, at - start);
        EXPECT_EQ(zeile.find_first_not_of(' '), zeile.find(k.zeile)) << zeile;
    }
    const std::vector<double> u = Zahlen(listing, "max. Ausnutzung:  U =");
    ASSERT_EQ(1u, u.size());
    EXPECT_NEAR(0.772, u[0], 0.002);
    EXPECT_NE(std::string::npos, listing.find("0.772  (Nachweis 2: Biegebruch"));
}

// The README's recipe "Your own member", word for word: the example copied under the new id,
// its files renamed, the start line changed and the recipe's events inserted after the script's
// "button 1" (the material events after its "button 2"; the name, when given, put into the
// input file in place of the record's "alt"); the last listing's text.
std::string Run_Own_Member(const std::string& beispiel, const std::string& id,
                           const std::string& typ, const std::string& ereignisse,
                           std::string* fehler, const std::string& material = "",
                           const std::string& alt = "", const std::string& name = "") {
    const std::string example = std::string(JUV_SOURCE_ROOT) + "/examples/" + beispiel;
    const std::string data = std::string(JUV_SOURCE_ROOT) + "/data";
    TempDir dir;
    fs::copy_file(example + "/" + beispiel + "_07.INP", dir.path + "/" + id + "_07.INP");
    fs::copy_file(example + "/" + beispiel + "_07.TXT", dir.path + "/" + id + "_07.TXT");
    fs::copy_file(example + "/schnittgroessen.txt", dir.path + "/schnittgroessen.txt");
    if (!name.empty()) {
        // The record line's first word: blanks written as 0xFE.
        auto wort = [](std::string w) {
            std::replace(w.begin(), w.end(), ' ', '\xFE');
            return "\n" + w + " ";
        };
        std::string inp = Text_Of(dir.path + "/" + id + "_07.INP");
        const size_t n = inp.find(wort(alt));
        if (n == std::string::npos) return "";
        inp.replace(n, wort(alt).size(), wort(name));
        FILE* f = std::fopen((dir.path + "/" + id + "_07.INP").c_str(), "wb");
        if (!f) return "";
        std::fwrite(inp.data(), 1, inp.size(), f);
        std::fclose(f);
    }
    std::string events = Text_Of(example + "/session.events");
    const std::string geometrie = "button 1        # cross-section geometry\n";
    const size_t at = events.find(geometrie);
    if (at == std::string::npos) return "";
    events.insert(at + geometrie.size(), ereignisse);
    const std::string optionen = "button 2        # material and proof options\n";
    const size_t bei = events.find(optionen);
    if (bei == std::string::npos) return "";
    events.insert(bei + optionen.size(), material);
    const std::string shots = dir.path + "/shots";
    RunResult r = Run_Btn035(dir, {id, typ, "07"}, events, {},
                             {{"DATA", data}, {"ZW_CUROB_DATAPATH", data}, {"ZW_SHOTS", shots}});
    *fehler = r.err;
    if (r.code != 1 || !fs::exists(dir.path + "/" + id + "_07.INP")) return "";
    return Last_Listing_Text(shots);
}

// The titles of the proofs ("Nachweis K:  TITLE" up to the next block or the summary) whose block
// says "nicht erfüllt".
std::vector<std::string> Nicht_Erfuellt(const std::string& listing) {
    std::vector<std::string> titel;
    const size_t ende = listing.find("Zusammenfassung aller Nachweise");
    // The next line "Nachweis K:" from `von` on.
    auto kopf = [&](size_t von) {
        for (size_t at = listing.find("\nNachweis ", von); at != std::string::npos;
             at = listing.find("\nNachweis ", at + 1)) {
            size_t k = at + 10;
            while (k < listing.size() && std::isdigit(static_cast<unsigned char>(listing[k]))) ++k;
            if (k > at + 10 && k < listing.size() && listing[k] == ':') return at;
        }
        return std::string::npos;
    };
    size_t at = kopf(0);
    while (at != std::string::npos && at < ende) {
        const size_t start = at + 1;
        const size_t naechster = std::min(kopf(start), ende);
        const size_t zeile = listing.find('\n', start);
        const std::string block = listing.substr(start, naechster - start);
        if (block.find("nicht erf\xC3\xBCllt") != std::string::npos)
            titel.push_back(listing.substr(start, zeile - start));
        at = naechster == ende ? std::string::npos : naechster;
    }
    return titel;
}

// MY14: BR14 60 cm wide, its tendon layer moved to the new centroid through the tendon sheet.
TEST(Example, OwnMemberOfTheReadmeIsA60cmWideBR14) {
    std::string err;
    const std::string listing = Run_Own_Member(
        "BR14", "MY14", "31",
        "# the width b of the rectangle\nfield 375 60\n"
        "# the tendon sheet \"SPANNSTAHL\": y of the first layer at the centroid, then OK\n"
        "button 23\nfield 1000 30\nbutton 180\n",
        &err);
    ASSERT_FALSE(listing.empty()) << err;
    // Gross: A = 60 x 120 = 7200 cm2, Iy = 60 x 120^3 / 12 = 864.00 dm4, Iz = 120 x 60^3 / 12 =
    // 216.00 dm4, centroid (30, 60) cm.
    const std::vector<double> brutto = Zahlen(listing, "Brutto  ");
    ASSERT_EQ(5u, brutto.size());
    EXPECT_NEAR(30.0, brutto[0], 0.05);
    EXPECT_NEAR(864.00, brutto[1], 0.005);
    EXPECT_NEAR(60.0, brutto[2], 0.05);
    EXPECT_NEAR(216.00, brutto[3], 0.005);
    EXPECT_NEAR(7200.0, brutto[4], 0.5);
    // Net: the two ducts (100.53 cm2 at y = 30, z = 100 cm) taken out: A = 7099.5 cm2,
    // zs = (7200 x 60 - 100.53 x 100) / 7099.5 = 59.43 cm, ys = 30 cm (on the axis),
    // Iy = 864.00 + (7200 x 0.566^2 - 100.53 x 40.566^2) / 10^4 = 847.69 dm4.
    const std::vector<double> netto = Zahlen(listing, "Netto  ");
    ASSERT_EQ(5u, netto.size());
    EXPECT_NEAR(30.0, netto[0], 0.05);
    EXPECT_NEAR(847.69, netto[1], 0.01);
    EXPECT_NEAR(59.43, netto[2], 0.05);
    EXPECT_NEAR(7099.5, netto[4], 0.5);
    EXPECT_EQ(std::string::npos, listing.find("außerhalb"));
}

// The members of the other section types of docs/MEMBERS.md: BR14 started as T-beam, I-section and ring,
// the default section of the type changed on the geometry page and the tendons put into it.
TEST(Example, OwnMembersOfTheOtherSectionTypes) {
    struct Fall {
        const char* id;
        const char* typ;
        const char* ereignisse;
        double ys, iy, zs, iz, a;  // cm, dm4, cm, dm4, cm2
        std::vector<double> lage;  // the layer's row: count, y and z (the ring: count and h), cm
        std::vector<std::string> nicht_erfuellt;  // what docs/MEMBERS.md says the member gives
        double u;                                   // and its largest utilisation
    };
    const Fall faelle[] = {
        // T-beam: flange 700 x 30 (z 0..30), haunches 420 -> 200 wide (z 30..60), web 200 -> 150
        // wide over 140 cm (z 60..200). A = 21000 + 9300 + 24500 = 54800 cm2; z of the parts
        // 15, 30 + 30 (420 + 400) / (3 x 620) = 43.23, 60 + 140 (200 + 300) / (3 x 350) = 126.67:
        // zs = 69.71 cm; Iy = 700 x 30^3/12 + 30^3 (420^2 + 4 x 420 x 200 + 200^2)/(36 x 620)
        // + 140^3 (200^2 + 4 x 200 x 150 + 150^2)/(36 x 350) + the parts' A x dz^2 = 19084.72 dm4;
        // symmetric: ys = 350 cm.
        {"MY32", "32", "field 384 140\nbutton 23\nfield 1000 350\nfield 1001 170\nbutton 180\n",
         350.0, 19084.72, 69.71, 0.0, 54800.0, {2.0, 350.0, 170.0},
         {"Nachweis 5:  Mindestbewehrung und Rissbreite (EC 2)"}, 1.351},
        // I-section: flanges 300 x 30, web 100 x 170: A = 35000 cm2, zs = 115 cm, Iy = 2 (300 x
        // 30^3/12 + 9000 x 100^2) + 100 x 170^3/12 = 22229.17 dm4, Iz = 2 x 30 x 300^3/12 +
        // 170 x 100^3/12 = 14916.67 dm4, ys = 150 cm.
        {"MY33", "33", "field 384 170\nbutton 23\nfield 1000 150\nfield 1001 210\nbutton 180\n",
         150.0, 22229.17, 115.0, 14916.67, 35000.0, {2.0, 150.0, 210.0},
         {"Nachweis 5:  Mindestbewehrung und Rissbreite (EC 2)"}, 1.401},
        // Ring D 140 / 100: A = pi/4 (140^2 - 100^2) = 7539.8 cm2, I = pi/64 (140^4 - 100^4) =
        // 1394.87 dm4 about both axes through the centre (70, 70) cm.
        {"MY34", "34", "field 370 140\nfield 371 100\nbutton 23\nfield 1001 10\nbutton 180\n",
         70.0, 1394.87, 70.0, 1394.87, 7539.8, {2.0, 10.0},
         {"Nachweis 2:  Biegebruch, st\xC3\xA4ndig/vor\xC3\xBC" "bergehend (EC 2)",
          "Nachweis 4:  Erm\xC3\xBC" "dung, vereinfachter Nachweis (EC 2)",
          "Nachweis 6:  Zul\xC3\xA4ssige Spannungen, charakt. Komb. (EC 2)",
          "Nachweis 8:  Dekompression und Betonzugspannungen I (EC 2)"}, 4.297},
    };
    for (const Fall& f : faelle) {
        std::string err;
        const std::string listing = Run_Own_Member("BR14", f.id, f.typ, f.ereignisse, &err);
        ASSERT_FALSE(listing.empty()) << f.id << ": " << err;
        const std::vector<double> brutto = Zahlen(listing, "Brutto  ");
        ASSERT_GE(brutto.size(), 5u) << f.id;
        EXPECT_NEAR(f.ys, brutto[0], 0.05) << f.id;
        EXPECT_NEAR(f.iy, brutto[1], 0.01) << f.id;
        EXPECT_NEAR(f.zs, brutto[2], 0.05) << f.id;
        if (f.iz > 0) {
            EXPECT_NEAR(f.iz, brutto[3], 0.01) << f.id;
        }
        EXPECT_NEAR(f.a, brutto[4], 0.5) << f.id;
        // The tendon sheet's events put the layer where docs/MEMBERS.md says.
        const std::vector<double> lage = Zahlen(listing, "Lage 1  ");
        ASSERT_GE(lage.size(), f.lage.size()) << f.id;
        for (size_t i = 0; i < f.lage.size(); ++i) EXPECT_NEAR(f.lage[i], lage[i], 0.05) << f.id << " " << i;
        // What docs/MEMBERS.md says each gives under BR14's internal forces.
        EXPECT_EQ(f.nicht_erfuellt, Nicht_Erfuellt(listing)) << f.id;
        const std::vector<double> u = Zahlen(listing, "max. Ausnutzung:  U =");
        ASSERT_EQ(1u, u.size()) << f.id;
        EXPECT_NEAR(f.u, u[0], 0.0005) << f.id;
    }
}

// What docs/MEMBERS.md says lifts the members' failures: 16 mm at 10 cm in the edge layers of MY32 and
// MY33, C50/60 for MY34.
TEST(Example, OwnMembersWithTheReadmesRemedies) {
    const std::string bewehrung = "button 10004\nbutton 399\nchoose 17 5\nfield 10 10\nbutton 3\n";
    const struct {
        const char *id, *typ;
        std::string ereignisse, material;
        std::vector<std::string> nicht_erfuellt;
        double u;
    } faelle[] = {
        {"MY32", "32",
         "field 384 140\nbutton 23\nfield 1000 350\nfield 1001 170\nbutton 180\n" + bewehrung, "",
         {}, 0.712},
        {"MY33", "33",
         "field 384 170\nbutton 23\nfield 1000 150\nfield 1001 210\nbutton 180\n" + bewehrung, "",
         {}, 0.718},
        {"MY34", "34", "field 370 140\nfield 371 100\nbutton 23\nfield 1001 10\nbutton 180\n",
         "choose 281 13\n",
         {"Nachweis 4:  Erm\xC3\xBC" "dung, vereinfachter Nachweis (EC 2)",
          "Nachweis 8:  Dekompression und Betonzugspannungen I (EC 2)"},
         4.265},
    };
    for (const auto& f : faelle) {
        std::string err;
        const std::string listing =
            Run_Own_Member("BR14", f.id, f.typ, f.ereignisse, &err, f.material);
        ASSERT_FALSE(listing.empty()) << f.id << ": " << err;
        EXPECT_EQ(f.nicht_erfuellt, Nicht_Erfuellt(listing)) << f.id;
        const std::vector<double> u = Zahlen(listing, "max. Ausnutzung:  U =");
        ASSERT_EQ(1u, u.size()) << f.id;
        EXPECT_NEAR(f.u, u[0], 0.0005) << f.id;
    }
    // BR12 (DIN 4227) takes its grade from its own list: B45, Eb = 37000 N/mm2.
    std::string err;
    const std::string b45 = Run_Own_Member("BR12", "MY12", "35", "", &err, "choose 96 3\n");
    ASSERT_FALSE(b45.empty()) << err;
    const std::vector<double> beton = Zahlen(b45, "B45  ");
    ASSERT_EQ(5u, beton.size());
    EXPECT_NEAR(45.0, beton[0], 1e-9);
    EXPECT_NEAR(37000.0, beton[4], 0.05);
}

// The events of docs/MEMBERS.md for the reinforcement, the concrete grade and the effective widths,
// and its name in the input file, on MY32; what each changes against MY32 without them.
TEST(Example, OwnMemberTakesReinforcementGradeNameAndEffectiveWidths) {
    const std::string geometrie =
        "field 384 140\nbutton 23\nfield 1000 350\nfield 1001 170\nbutton 180\n";
    std::string err;
    const std::string vorher = Run_Own_Member("BR14", "MY32", "32", geometrie, &err);
    ASSERT_FALSE(vorher.empty()) << err;
    const std::string listing = Run_Own_Member(
        "BR14", "MY32", "32",
        geometrie +
            "# the reinforcement: every layer 16 mm at 10 cm\n"
            "button 10004\nbutton 399\nchoose 17 5\nfield 10 10\nbutton 3\n"
            "# the effective widths: an inner span of 10 m, the section at its middle\n"
            "button 10003\nchoose 130 2\nfield 131 1000\nfield 132 500\n",
        &err, "choose 281 13\n", "Voreinstellung PB   ", "MY32 Steg 140");
    ASSERT_FALSE(listing.empty()) << err;

    // The name of the section record, in the head and in the section warning.
    EXPECT_NE(std::string::npos, vorher.find("\nName: Voreinstellung PB , Stra"));
    EXPECT_NE(std::string::npos, listing.find("\nName: MY32 Steg 140 , Stra"));
    EXPECT_NE(std::string::npos, listing.find("gerechnet wird mit \"MY32 Steg 140\" (Plattenbalken)"));

    // C50/60: fck = 50 N/mm2, Ecm = 22000 x ((50 + 8) / 10)^0.3 = 37277.9 N/mm2; before C35/45.
    EXPECT_FALSE(Zahlen(vorher, "C35/45  ").empty());
    const std::vector<double> beton = Zahlen(listing, "C50/60  ");
    ASSERT_EQ(6u, beton.size());
    EXPECT_NEAR(50.0, beton[0], 1e-9);
    EXPECT_NEAR(22000.0 * std::pow(5.8, 0.3), beton[5], 0.05);

    // Every edge layer (positions 1 to 12 of the T-beam) 16/10.0: its area 8/3 of the 12/15.0
    // before, (16^2 / 10) / (12^2 / 15); the two added layers keep theirs.
    auto lagen = [](const std::string& l, std::vector<std::string>* stab) {
        std::vector<double> as;
        size_t at = l.find("\nPos.   \xE2\x8C\x80 / s");
        at = at == std::string::npos ? at : l.find('\n', l.find('\n', at + 1) + 1);
        while (at != std::string::npos) {
            const size_t end = l.find('\n', at + 1);
            const std::string zeile = l.substr(at + 1, end - at - 1);
            std::istringstream in(zeile);
            std::string pos, ds;
            double c = 0, vorh = 0;
            if (!(in >> pos >> ds >> c >> vorh) || ds.find('/') == std::string::npos) break;
            stab->push_back(ds);
            as.push_back(vorh);
            at = end;
        }
        return as;
    };
    std::vector<std::string> stab0, stab1;
    const std::vector<double> as0 = lagen(vorher, &stab0), as1 = lagen(listing, &stab1);
    ASSERT_EQ(14u, as0.size());
    ASSERT_EQ(as0.size(), as1.size());
    for (size_t i = 0; i < as0.size(); ++i) {
        EXPECT_EQ("12/15.0", stab0[i]) << i;
        EXPECT_EQ(i < 12 ? "16/10.0" : "12/15.0", stab1[i]) << i;
        EXPECT_NEAR(i < 12 ? as0[i] * 8.0 / 3.0 : as0[i], as1[i], 0.03) << i;
    }

    // Inner span l = 1000 cm: l0 = 0.7 l = 700 cm, beff,i = 0.2 x 250 + 0.1 x 700 = 120 cm
    // (<= 0.2 l0 = 140, <= bi = 250) on both sides; before the example's simple span of 3000 cm.
    for (const char* seite : {"li oben", "re oben"}) {
        const std::vector<double> b0 = Numbers(Line_With(vorher, {"Endzustand", seite, "Einfeld"}));
        ASSERT_EQ(4u, b0.size()) << seite;
        EXPECT_NEAR(3000.0, b0[0], 1e-9);
        const std::vector<double> b = Numbers(Line_With(listing, {"Endzustand", seite, "Innenfeld"}));
        ASSERT_EQ(4u, b.size()) << seite;
        EXPECT_NEAR(1000.0, b[0], 1e-9);
        EXPECT_NEAR(500.0, b[1], 1e-9);
        EXPECT_NEAR(250.0, b[2], 1e-9);
        EXPECT_NEAR(120.0, b[3], 1e-9);
    }
    // The effective section: A = 54800 - 2 x (250 - 120) x 30 = 47000 cm2.
    const std::vector<double> brutto = Zahlen(listing, "Brutto  ");
    ASSERT_EQ(12u, brutto.size());
    EXPECT_NEAR(54800.0, brutto[4], 0.5);
    EXPECT_NEAR(47000.0, brutto[10], 0.5);

    // The flanges' minimum reinforcement, short before, now holds.
    EXPECT_EQ(std::vector<std::string>{"Nachweis 5:  Mindestbewehrung und Rissbreite (EC 2)"},
              Nicht_Erfuellt(vorher));
    EXPECT_TRUE(Nicht_Erfuellt(listing).empty());
}

// BR14 60 cm wide with its tendons left at y = 40 cm: the decompression's two nearest edges.
TEST(Example, DecompressionChecksBothEquallyNearEdges) {
    std::string err;
    const std::string listing = Run_Own_Member("BR14", "MY14", "31", "field 375 60\n", &err);
    ASSERT_FALSE(listing.empty()) << err;
    // Decompression: the tendons (y 40, z 100 cm) lie 60 - 40 = 20 cm from the right face and
    // 120 - 100 = 20 cm from the soffit; both edges are checked and the larger stress governs.
    const size_t deko = listing.find("Nachweis 8:  Dekompression");
    ASSERT_NE(std::string::npos, deko);
    EXPECT_NE(std::string::npos, Line_With(listing, {"Steg rechts, unten", "gleich nahe"}, deko).find("Steg rechts, unten"));
    const std::string zeile = Line_With(listing, {"Vorspannung Endzu"}, deko);
    const std::vector<double> s = Numbers(zeile.substr(zeile.find("Endzu") + 5));
    ASSERT_GE(s.size(), 5u);  // sigma_1 .. sigma_4, sigma_c,max
    EXPECT_NEAR(std::max(s[2], s[3]), s[4], 1e-9);   // the soffit: corners 3 and 4
    EXPECT_GE(s[4], std::max(s[1], s[2]));           // not below the right face: corners 2 and 3
    EXPECT_NE(std::string::npos, listing.find("Nachweis der Dekompression nicht erf", deko));
}

}  // namespace
