// The libraries form a chain: no file of the product code includes a header of a library above
// its own. Headers are named bare, so each is found by searching the tree; a header of a tests/ or
// testing/ folder is no product header.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>
#include "juv_test_paths.h"

namespace {

namespace fs = std::filesystem;

// From the platform up to the shell.
const char* const kChain[] = {
    "plat_msvcrt", "plat_zelkwin", "plat_zelkgrft", "juvlib",   "itools",
    "zelklib",     "vspg2",        "nad",           "nachweise", "dozuriro",
    "profiles",    "shell_record", "material",      "stbnch",    "stbem",
    "bridge",      "shell"};

// Upward includes allowed (file, header): none. An entry that no longer occurs fails too.
const std::set<std::pair<std::string, std::string>> kKnownUpward = {};

// The library of a file, by its path from the root.
std::string Library_Of(const std::string& rel) {
    const std::string top = rel.substr(0, rel.find('/'));
    if (top == "platform") {
        const size_t a = rel.find('/') + 1;
        return "plat_" + rel.substr(a, rel.find('/', a) - a);
    }
    if (rel.compare(0, 13, "shell/record/") == 0) return "shell_record";
    if (rel.compare(0, 23, "bridge/materials/vspg2/") == 0) return "vspg2";
    return top;
}

int Level_Of(const std::string& library) {
    const auto* end = std::end(kChain);
    const auto* it = std::find(std::begin(kChain), end, library);
    return it == end ? -1 : static_cast<int>(it - std::begin(kChain));
}

struct ProductTree {
    std::vector<std::string> files;                           // paths from the root
    std::map<std::string, std::vector<std::string>> headers;  // bare name -> paths
};

ProductTree Scan(const fs::path& root) {
    ProductTree tree;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name == "bench" || name[0] == '.' ||
            name.compare(0, 5, "build") == 0 || !fs::exists(top.path() / "CMakeLists.txt"))
            continue;
        for (const auto& e : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = e.path().extension().string();
            const std::string rel = fs::relative(e.path(), root).generic_string();
            if ((ext != ".cpp" && ext != ".h") || rel.find("/tests/") != std::string::npos ||
                rel.find("/testing/") != std::string::npos)
                continue;
            tree.files.push_back(rel);
            if (ext == ".h") tree.headers[e.path().filename().string()].push_back(rel);
        }
    }
    return tree;
}

// The quoted includes of a file.
std::vector<std::string> Includes_Of(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const size_t p = line.find_first_not_of(" \t");
        if (p == std::string::npos || line.compare(p, 10, "#include \"") != 0) continue;
        out.push_back(line.substr(p + 10, line.find('"', p + 10) - p - 10));
    }
    return out;
}

struct Edge {
    std::string file, header, library;  // the header's library
};

// Upward includes against the chain; unknown folders and ambiguous names go to problems.
std::vector<Edge> Upward_Includes(const fs::path& root, std::vector<std::string>* problems) {
    const ProductTree tree = Scan(root);
    std::vector<Edge> up;
    for (const std::string& rel : tree.files) {
        const std::string lib = Library_Of(rel);
        const int level = Level_Of(lib);
        if (level < 0) {
            problems->push_back(rel + ": folder of no library in the chain");
            continue;
        }
        for (const std::string& inc : Includes_Of(root / rel)) {
            const std::string bare = fs::path(inc).filename().string();
            const auto found = tree.headers.find(bare);
            if (found == tree.headers.end()) continue;  // generated or of a test folder
            std::set<std::string> libs;
            for (const std::string& h : found->second) libs.insert(Library_Of(h));
            if (libs.size() > 1 && !libs.count(lib)) {
                problems->push_back(rel + ": header " + inc + " found in several libraries");
                continue;
            }
            const std::string target = libs.count(lib) ? lib : *libs.begin();
            if (Level_Of(target) > level) up.push_back({rel, bare, target});
        }
    }
    return up;
}

}  // namespace

TEST(LayerChain, EveryLibraryOfTheTreeHasItsPlaceAndTheKnownUpwardIncludesOnlyShrink) {
    const fs::path root = JUV_SOURCE_ROOT;
    std::vector<std::string> problems;
    const auto up = Upward_Includes(root, &problems);
    for (const std::string& p : problems) ADD_FAILURE() << p;
    std::set<std::pair<std::string, std::string>> seen;
    for (const Edge& e : up) {
        seen.insert({e.file, e.header});
        EXPECT_TRUE(kKnownUpward.count({e.file, e.header}))
            << e.file << " includes " << e.header << " of " << e.library << ", above "
            << Library_Of(e.file);
    }
    for (const auto& edge : kKnownUpward)
        EXPECT_TRUE(seen.count(edge)) << edge.first << " no longer includes " << edge.second
                                      << ": remove it from the known upward includes";
}

// The check itself: a copy of a small tree with one upward include more fails on exactly that
// include, and the same tree without it passes.
TEST(LayerChain, AnAddedUpwardIncludeIsNamedWithItsFileAndHeader) {
    const fs::path dir = fs::temp_directory_path() / ("layer_chain_" + std::to_string(getpid()));
    fs::remove_all(dir);
    auto write = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    };
    for (const char* top : {"juvlib", "itools", "bridge", "shell"})
        write(std::string(top) + "/CMakeLists.txt", "");
    write("juvlib/juv_heap.h", "#pragma once\n");
    write("itools/txt_blocks.h", "#include \"juv_heap.h\"\n");
    write("bridge/proofs/brnach02.h", "#include \"txt_blocks.h\"\n");
    write("bridge/proofs/tests/probe.h", "#pragma once\n");
    write("shell/modul.cpp", "#include \"brnach02.h\"\n#include \"probe.h\"\n");
    write("juvlib/juv_heap.cpp", "#include \"juv_heap.h\"\n#include <vector>\n");
    std::vector<std::string> problems;
    EXPECT_TRUE(Upward_Includes(dir, &problems).empty());
    EXPECT_TRUE(problems.empty());

    write("juvlib/juv_heap.cpp",
          "#include \"juv_heap.h\"\n  #include \"../bridge/proofs/brnach02.h\"\n");
    const auto up = Upward_Includes(dir, &problems);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].file, "juvlib/juv_heap.cpp");
    EXPECT_EQ(up[0].header, "brnach02.h");
    EXPECT_EQ(up[0].library, "bridge");
    EXPECT_TRUE(problems.empty());
    fs::remove_all(dir);
}
