// The shipped example through the built program: its event script builds loads, internal
// forces and proofs in the editors, calculates them and saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell_test_util.h"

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
}

}  // namespace
