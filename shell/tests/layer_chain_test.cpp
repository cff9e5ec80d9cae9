// The libraries form a chain: no file of the product code includes a header of a library above
// its own, and no library or test program of the CMake files links one above its own. Every
// include names its header's path from the root (the generated juv_test_paths.h aside), so the
// header's library is read from the include itself; a header of a tests/ or testing/ folder is no
// product header.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "juv_test_paths.h"
#include "platform/msvcrt/zw_test_files.h"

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

bool Is_Test_File(const std::string& rel) {
    return rel.find("/tests/") != std::string::npos || rel.find("/testing/") != std::string::npos;
}

// The sources and headers of the tree, by their paths from the root: product code, tests,
// testing/ and bench/.
std::vector<std::string> Scan(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name[0] == '.' || name.compare(0, 5, "build") == 0 ||
            !fs::exists(top.path() / "CMakeLists.txt"))
            continue;
        for (const auto& e : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = e.path().extension().string();
            if (ext == ".cpp" || ext == ".h") files.push_back(fs::relative(e.path(), root).generic_string());
        }
    }
    return files;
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

// Upward includes of the product code against the chain (the header named bare, as the known list
// names it). An include of any file that names no header by its path from the root, a product
// file's include of a test header and a product file outside the chain go to problems.
std::vector<Edge> Upward_Includes(const fs::path& root, std::vector<std::string>* problems) {
    std::vector<Edge> up;
    for (const std::string& rel : Scan(root)) {
        const bool product = !Is_Test_File(rel) && rel.compare(0, 6, "bench/") != 0;
        const std::string lib = Library_Of(rel);
        const int level = Level_Of(lib);
        if (product && level < 0) {
            problems->push_back(rel + ": folder of no library in the chain");
            continue;
        }
        for (const std::string& inc : Includes_Of(root / rel)) {
            if (inc == "juv_test_paths.h") continue;  // generated into the test program's build folder
            if (inc.find("./") != std::string::npos || !fs::is_regular_file(root / inc)) {
                problems->push_back(rel + ": #include \"" + inc + "\" names no header from the root");
                continue;
            }
            if (!product) continue;
            if (Is_Test_File(inc)) {
                problems->push_back(rel + ": includes the test header " + inc);
                continue;
            }
            const std::string target = Library_Of(inc);
            if (Level_Of(target) > level) up.push_back({rel, fs::path(inc).filename().string(), target});
        }
    }
    return up;
}

// Upward links of the CMake files not yet removed (CMake file, library linked). Like the includes,
// the list only shrinks; it is empty now.
const std::set<std::pair<std::string, std::string>> kKnownUpwardLinks = {};

// The words of a CMake file's commands, comments dropped: each command as its name followed by its
// arguments.
std::vector<std::vector<std::string>> Commands_Of(const fs::path& file) {
    std::ifstream in(file);
    std::string text, line;
    while (std::getline(in, line)) text += line.substr(0, line.find('#')) + "\n";
    std::vector<std::vector<std::string>> commands;
    size_t p = 0;
    while ((p = text.find('(', p)) != std::string::npos) {
        size_t b = p;
        while (b > 0 && (std::isalnum(static_cast<unsigned char>(text[b - 1])) || text[b - 1] == '_'))
            --b;
        const size_t end = text.find(')', p);
        if (end == std::string::npos) break;
        std::vector<std::string> words = {text.substr(b, p - b)};
        std::string word;
        for (size_t i = p + 1; i <= end; ++i) {
            const char c = i < end ? text[i] : ' ';
            if (c == ' ' || c == '\n' || c == '\t') {
                if (!word.empty()) words.push_back(word);
                word.clear();
            } else if (c != '"') {
                word += c;
            }
        }
        commands.push_back(words);
        p = end;
    }
    return commands;
}

struct Link {
    std::string cmake_file, owner, library;  // owner links library
};

// The links of the libraries and test programs against the chain: the DEPS of juv_library and
// juv_tests (a test program belongs to the library of its folder) and target_link_libraries of a
// library of the chain. Names outside the chain (packages, programs) are no part of it.
std::vector<Link> Upward_Links(const fs::path& root) {
    std::vector<Link> up;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name[0] == '.' || name.compare(0, 5, "build") == 0))
            it.disable_recursion_pending();
        if (name != "CMakeLists.txt") continue;
        const std::string rel = fs::relative(it->path(), root).generic_string();
        for (const auto& words : Commands_Of(it->path())) {
            if (words.size() < 2) continue;
            std::string owner;
            size_t first = words.size();
            if (words[0] == "juv_library" || words[0] == "juv_tests") {
                owner = words[0] == "juv_library" ? words[1] : Library_Of(rel);
                first = std::find(words.begin(), words.end(), "DEPS") - words.begin() + 1;
            } else if (words[0] == "target_link_libraries") {
                owner = words[1];
                first = 2;
            }
            const int level = Level_Of(owner);
            if (level < 0) continue;
            for (size_t i = first; i < words.size(); ++i) {
                if (words[i] == "PATHS" || words[i] == "SHARDS" || words[i] == "DIR") break;
                if (Level_Of(words[i]) > level) up.push_back({rel, owner, words[i]});
            }
        }
    }
    return up;
}

// A small tree for the checks themselves, in a folder of its own.
struct SmallTree {
    TempDir tmp;
    fs::path dir = tmp.path;
    void Write(const std::string& rel, const std::string& text) const {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    }
};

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
    const SmallTree tree;
    for (const char* top : {"juvlib", "itools", "bridge", "shell"})
        tree.Write(std::string(top) + "/CMakeLists.txt", "");
    tree.Write("juvlib/juv_heap.h", "#pragma once\n");
    tree.Write("itools/txt_blocks.h", "#include \"juvlib/juv_heap.h\"\n");
    tree.Write("bridge/proofs/brnach02.h", "#include \"itools/txt_blocks.h\"\n");
    tree.Write("bridge/proofs/tests/probe.h", "#pragma once\n");
    tree.Write("bridge/proofs/tests/probe_test.cpp",
          "#include \"bridge/proofs/tests/probe.h\"\n#include \"juv_test_paths.h\"\n");
    tree.Write("shell/modul.cpp", "#include \"bridge/proofs/brnach02.h\"\n");
    tree.Write("juvlib/juv_heap.cpp", "#include \"juvlib/juv_heap.h\"\n#include <vector>\n");
    std::vector<std::string> problems;
    EXPECT_TRUE(Upward_Includes(tree.dir, &problems).empty());
    EXPECT_TRUE(problems.empty());

    tree.Write("juvlib/juv_heap.cpp",
          "#include \"juvlib/juv_heap.h\"\n  #include \"bridge/proofs/brnach02.h\"\n");
    const auto up = Upward_Includes(tree.dir, &problems);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].file, "juvlib/juv_heap.cpp");
    EXPECT_EQ(up[0].header, "brnach02.h");
    EXPECT_EQ(up[0].library, "bridge");
    EXPECT_TRUE(problems.empty());

    // A bare name, a path beside the file and a test header in product code are named too.
    tree.Write("juvlib/juv_heap.cpp", "#include \"juv_heap.h\"\n#include \"../itools/txt_blocks.h\"\n");
    tree.Write("shell/modul.cpp", "#include \"bridge/proofs/tests/probe.h\"\n");
    EXPECT_TRUE(Upward_Includes(tree.dir, &problems).empty());
    std::sort(problems.begin(), problems.end());
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "juvlib/juv_heap.cpp: #include \"../itools/txt_blocks.h\" names no header from the root",
                            "juvlib/juv_heap.cpp: #include \"juv_heap.h\" names no header from the root",
                            "shell/modul.cpp: includes the test header bridge/proofs/tests/probe.h"}));
}

TEST(LayerChain, LibrariesAndTestProgramsLinkOnlyTheLibrariesBeneathThem) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const Link& l : Upward_Links(JUV_SOURCE_ROOT)) {
        seen.insert({l.cmake_file, l.library});
        EXPECT_TRUE(kKnownUpwardLinks.count({l.cmake_file, l.library}))
            << l.cmake_file << ": " << l.owner << " links " << l.library << ", above it";
    }
    for (const auto& link : kKnownUpwardLinks)
        EXPECT_TRUE(seen.count(link)) << link.first << " no longer links " << link.second
                                      << ": remove it from the known upward links";
}

// The check of the CMake files on a small tree: a test program's DEPS and a library's DEPS or
// target_link_libraries above it are named with the file; the ones beneath pass.
TEST(LayerChain, AnAddedUpwardLinkIsNamedWithItsCMakeFile) {
    const SmallTree tree;
    tree.Write("CMakeLists.txt", "add_subdirectory(nad)  # nad uses juvlib (a comment names no link)\n");
    tree.Write("nad/CMakeLists.txt",
          "juv_library(nad DEPS itools juvlib PNG::PNG)\njuv_tests(nad_tests DEPS nad\n"
          "          plat_msvcrt PATHS \"X=bridge\")\n");
    tree.Write("bridge/CMakeLists.txt", "juv_library(bridge DIRS proofs DEPS shell_record nad)\n");
    EXPECT_TRUE(Upward_Links(tree.dir).empty());

    tree.Write("nad/CMakeLists.txt",
          "juv_library(nad DEPS itools juvlib PNG::PNG)\njuv_tests(nad_tests DEPS nad\n"
          "          nachweise PATHS \"X=bridge\")\ntarget_link_libraries(nad PUBLIC \"bridge\")\n");
    tree.Write("bridge/CMakeLists.txt", "juv_library(bridge DIRS proofs DEPS shell nad)\n");
    auto up = Upward_Links(tree.dir);
    std::sort(up.begin(), up.end(), [](const Link& a, const Link& b) {
        return a.cmake_file + a.library < b.cmake_file + b.library;
    });
    ASSERT_EQ(up.size(), 3u);
    EXPECT_EQ(up[0].cmake_file, "bridge/CMakeLists.txt");
    EXPECT_EQ(up[0].library, "shell");
    EXPECT_EQ(up[1].cmake_file, "nad/CMakeLists.txt");
    EXPECT_EQ(up[1].owner, "nad");
    EXPECT_EQ(up[1].library, "bridge");
    EXPECT_EQ(up[2].cmake_file, "nad/CMakeLists.txt");
    EXPECT_EQ(up[2].library, "nachweise");
}
