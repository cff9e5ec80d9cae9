// Helpers of the example tests: the listing text a session showed, its rows and numbers, the
// corner stresses of its load-case table and a run of an example of examples/.
#ifndef EXAMPLE_LISTING_H
#define EXAMPLE_LISTING_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "juv_test_paths.h"
#include "shell/tests/shell_test_util.h"

inline std::string Text_Of(const std::string& path)
{
    std::string s;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        s = Rest_Of(f);
        std::fclose(f);
    }
    return s;
}

// The name of the text the viewer wrote last into the shot folder ("listing-NNNN.txt"), or "".
inline std::string Last_Listing_Name(const std::string& shots)
{
    std::string last;
    if (!std::filesystem::is_directory(shots)) return last;
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(shots)) {
        const std::string n = e.path().filename().string();
        if (n.rfind("listing-", 0) == 0 && n.size() == 16 && n.compare(12, 4, ".txt") == 0 && n > last)
            last = n;
    }
    return last;
}

inline std::string Last_Listing_Text(const std::string& shots)
{
    const std::string n = Last_Listing_Name(shots);
    return n.empty() ? n : Text_Of(shots + "/" + n);
}

// The numbers of a listing line (words that read whole as numbers).
inline std::vector<double> Numbers(const std::string& line)
{
    std::vector<double> z;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        char* rest = nullptr;
        const double d = std::strtod(w.c_str(), &rest);
        if (rest && *rest == '\0' && rest != w.c_str()) z.push_back(d);
    }
    return z;
}

// The first line from `from` on that holds every one of the texts, "" when there is none.
inline std::string Line_With(const std::string& listing, const std::vector<std::string>& texts,
                             size_t from = 0)
{
    size_t start = from;
    while (start < listing.size()) {
        size_t end = listing.find('\n', start);
        if (end == std::string::npos) end = listing.size();
        const std::string line = listing.substr(start, end - start);
        bool all = true;
        for (const std::string& t : texts) all = all && line.find(t) != std::string::npos;
        if (all) return line;
        start = end + 1;
    }
    return "";
}

// The numbers behind a row label that starts its line after blanks ("Brutto", "min N    -3.50"),
// from `from` on.
inline std::vector<double> Zahlen(const std::string& listing, const std::string& anfang, size_t from = 0)
{
    size_t pos = from;
    while ((pos = listing.find(anfang, pos)) != std::string::npos) {
        const size_t zeile = listing.rfind('\n', pos);
        const size_t start = zeile == std::string::npos ? 0 : zeile + 1;
        if (listing.find_first_not_of(' ', start) == pos) break;
        pos += anfang.size();
    }
    if (pos == std::string::npos) return {};
    return Numbers(listing.substr(pos + anfang.size(), listing.find('\n', pos) - pos - anfang.size()));
}

// Corner stresses (MN/m2, printed to 0.01) of the table of the load cases against hand values:
// load case, corner 1 to 4, value.
struct Eckwert {
    int lastfall, ecke;
    double sigma;
};
inline void Pruefe_Eckspannungen(const std::string& listing, const std::vector<Eckwert>& werte)
{
    const size_t at = listing.find("Betoneckspannungen der Lastf");
    ASSERT_NE(std::string::npos, at);
    for (const Eckwert& w : werte) {
        const std::vector<double> z = Zahlen(listing, std::to_string(w.lastfall) + " ", at);
        ASSERT_GE(z.size(), 4u) << w.lastfall;
        EXPECT_NEAR(w.sigma, z[(size_t)w.ecke - 1], 0.005) << w.lastfall << " " << w.ecke;
    }
}

// Runs an example of examples/ in a scratch folder with the given files copied and returns the
// listing the session showed; the session must end saved.
inline std::string Listing_Of_Example(const std::string& name, const std::vector<std::string>& files,
                                      const std::vector<std::string>& args, TempDir& dir)
{
    const std::string example = std::string(JUV_SOURCE_ROOT) + "/examples/" + name;
    const std::string data = std::string(JUV_SOURCE_ROOT) + "/data";
    for (const std::string& f : files) std::filesystem::copy_file(example + "/" + f, dir.path + "/" + f);
    const std::string shots = dir.path + "/shots";
    RunResult r = Run_Btn035(dir, args, Text_Of(example + "/session.events"), {},
                             {{"DATA", data}, {"ZW_CUROB_DATAPATH", data}, {"ZW_SHOTS", shots}});
    EXPECT_EQ(1, r.code) << r.err;
    return Last_Listing_Text(shots);
}

#endif
