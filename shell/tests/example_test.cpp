// The shipped example through the built program: its event script builds loads, internal
// forces and proofs in the editors, calculates them and saves.
#include <gtest/gtest.h>

#include <png.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shell_test_util.h"
#include "juv_test_paths.h"
#include "zg_test.h"

namespace {

namespace fs = std::filesystem;

std::string Text_Of(const std::string& path) {
    std::string s;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        s = Rest_Of(f);
        std::fclose(f);
    }
    return s;
}

std::string Kopf(const std::string& inp) {
    return inp.substr(0, inp.find("BRIDGE_QUERSCHNITTS_LIB"));
}

// The PNG page `page` (from 0) of the listing the viewer showed last into the shot folder.
std::string Shown_Page(const std::string& shots, int page) {
    std::string last;
    for (const fs::directory_entry& e : fs::directory_iterator(shots)) {
        const std::string n = e.path().filename().string();
        if (n.rfind("listing-", 0) == 0 && n.size() == 16 && n.compare(12, 4, ".txt") == 0 &&
            n > last)
            last = n;
    }
    char suffix[16];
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
    EXPECT_GE(checked, 30);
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
    std::string listing;
    for (const fs::directory_entry& e : fs::directory_iterator(shots))
        if (e.path().filename().string().rfind("listing-", 0) == 0) listing = Text_Of(e.path());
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

}  // namespace
