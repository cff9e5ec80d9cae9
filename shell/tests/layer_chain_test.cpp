// The libraries form a chain: no file of the product code includes a header of a library above
// its own, no library or test program of the CMake files links one above its own, and each
// library's DEPS name the libraries its product files include, no more and no fewer. A library is
// the folder whose CMakeLists.txt names it in juv_library, with its sub-folders that have no
// library of their own: the sub-folders of bridge/, dozuriro/, nachweise/ and stbnch/ (the rooms)
// are libraries beneath their folder's own, bridge/materials/vspg2/ a library low in the chain
// inside a folder high in it. Every include names its header's path from the root
// (the generated juv_test_paths.h aside), so the header's library is read from the include itself,
// in whatever form the directive is written (source_reader.h); a header of a tests/ or testing/
// folder is no product header, and a test includes nothing above its own library either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "juv_test_paths.h"
#include "platform/msvcrt/zw_test_files.h"
#include "shell/tests/source_reader.h"

namespace {

namespace fs = std::filesystem;

// From the platform up to the shell. A folder of rooms has its own library (the rooms linked
// together, no sources of its own) right above them.
const char* const kChain[] = {
    "plat_msvcrt", "plat_zelkwin", "plat_zelkgrft", "juvlib", "itools", "zelklib", "vspg2", "nad",
    "nachweise_actions", "nachweise_proof_editor", "nachweise",
    "dozuriro_section_model", "dozuriro_thin_walled", "dozuriro_model", "dozuriro_extraction",
    "dozuriro",
    "profiles", "record", "material",
    "stbnch_section", "stbnch_proofs", "stbnch_calc", "stbnch",
    "stbem",
    "bridge_options", "bridge_materials", "bridge_proof_section", "bridge_sections",
    "bridge_proofs", "bridge_listing", "bridge_element", "bridge",
    "shell"};

// Upward includes allowed (file, header): none. An entry that no longer occurs fails too.
const std::set<std::pair<std::string, std::string>> kKnownUpward = {};

// The words of a CMake file's commands, comments dropped: each command as its name followed by its
// arguments.
std::vector<std::vector<std::string>> Commands_Of(const fs::path& file);

// The folders that hold a library (from the root, "bridge/options"), each with its library: the
// CMakeLists.txt files of the tree that call juv_library.
std::map<std::string, std::string> Library_Folders(const fs::path& root) {
    std::map<std::string, std::string> folders;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name[0] == '.' || name.compare(0, 5, "build") == 0))
            it.disable_recursion_pending();
        if (name != "CMakeLists.txt") continue;
        for (const auto& words : Commands_Of(it->path()))
            if (words.size() >= 2 && words[0] == "juv_library")
                folders[fs::relative(it->path().parent_path(), root).generic_string()] = words[1];
    }
    return folders;
}

// The library of a file or folder, by its path from the root: that of the deepest folder around
// it that holds one ("" for none).
std::string Library_Of(const std::map<std::string, std::string>& folders, const std::string& rel) {
    for (std::string dir = rel; !dir.empty();) {
        const size_t slash = dir.rfind('/');
        dir = slash == std::string::npos ? "" : dir.substr(0, slash);
        const auto it = folders.find(dir);
        if (it != folders.end()) return it->second;
    }
    return "";
}

int Level_Of(const std::string& library) {
    const auto* end = std::end(kChain);
    const auto* it = std::find(std::begin(kChain), end, library);
    return it == end ? -1 : static_cast<int>(it - std::begin(kChain));
}

bool Is_Test_File(const std::string& rel) {
    return rel.find("/tests/") != std::string::npos || rel.find("/testing/") != std::string::npos;
}

bool Is_Test_Program_File(const std::string& rel) { return rel.find("/tests/") != std::string::npos; }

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

// The includes of a file that name a file of the tree: every quoted one (a quoted include that
// names no file from the root goes to problems) and the angle ones that name a file from the root
// (the others are the system's and the packages' headers).
std::vector<std::string> Includes_Of(const fs::path& root, const std::string& rel,
                                     std::vector<std::string>* problems) {
    std::vector<std::string> out;
    for (const IncludeZeile& inc : Includes_Of_File(root / rel)) {
        if (inc.header == "juv_test_paths.h") continue;  // generated into the test program's build folder
        const bool in_tree = inc.header.find("./") == std::string::npos && fs::is_regular_file(root / inc.header);
        if (in_tree) out.push_back(inc.header);
        else if (!inc.angle)
            problems->push_back(rel + ": #include \"" + inc.header + "\" names no header from the root");
    }
    return out;
}

struct Edge {
    std::string file, header, library, own;  // the header's library, the file's
};

// Upward includes of the product code and of the tests against the chain (the header named bare,
// as the known list names it). An include of any file that names no header by its path from the
// root, a product file's include of a test header and a product file outside the chain go to
// problems. The shared helpers of testing/ folders are not checked (each program takes those it
// links).
std::vector<Edge> Upward_Includes(const fs::path& root, std::vector<std::string>* problems) {
    const auto folders = Library_Folders(root);
    std::vector<Edge> up;
    for (const std::string& rel : Scan(root)) {
        const bool product = !Is_Test_File(rel) && rel.compare(0, 6, "bench/") != 0;
        const bool checked = product || (Is_Test_Program_File(rel) && rel.compare(0, 6, "bench/") != 0);
        const std::string lib = Library_Of(folders, rel);
        const int level = Level_Of(lib);
        if (product && level < 0) {
            problems->push_back(rel + ": folder of no library in the chain");
            continue;
        }
        for (const std::string& inc : Includes_Of(root, rel, problems)) {
            if (!checked) continue;
            if (Is_Test_File(inc)) {
                if (product) problems->push_back(rel + ": includes the test header " + inc);
                continue;
            }
            const std::string target = Library_Of(folders, inc);
            if (Level_Of(target) > level) up.push_back({rel, fs::path(inc).filename().string(), target, lib});
        }
    }
    return up;
}

// Upward links of the CMake files not yet removed (CMake file, library linked). Like the includes,
// the list only shrinks; it is empty now.
const std::set<std::pair<std::string, std::string>> kKnownUpwardLinks = {};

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
    const auto folders = Library_Folders(root);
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
                owner = words[0] == "juv_library" ? words[1] : Library_Of(folders, rel);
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

// Where each library's DEPS differ from the libraries its product files include (directly, its
// own aside), one text per difference, naming the CMake file. A library whose folder holds no
// product file of its own (a folder of rooms) names its rooms: the libraries of the folders right
// inside its own. Names outside the chain (packages) are no part of it.
std::vector<std::string> Deps_Differences(const fs::path& root) {
    const auto folders = Library_Folders(root);
    std::map<std::string, std::string> folder_of;
    for (const auto& f : folders) folder_of[f.second] = f.first;
    // Library -> included library -> the first file and header that show it.
    std::map<std::string, std::map<std::string, std::string>> included;
    std::set<std::string> with_files;
    std::vector<std::string> ignored, files = Scan(root);
    std::sort(files.begin(), files.end());
    for (const std::string& rel : files) {
        if (Is_Test_File(rel) || rel.compare(0, 6, "bench/") == 0) continue;
        const std::string lib = Library_Of(folders, rel);
        if (lib.empty()) continue;
        with_files.insert(lib);
        for (const std::string& inc : Includes_Of(root, rel, &ignored)) {
            const std::string target = Library_Of(folders, inc);
            if (target.empty() || target == lib || Is_Test_File(inc)) continue;
            included[lib].emplace(target, rel + " includes " + inc);
        }
    }
    std::vector<std::string> out;
    for (const auto& f : folders) {
        const std::string cmake = (f.first.empty() ? "" : f.first + "/") + "CMakeLists.txt";
        const std::string& lib = f.second;
        std::map<std::string, std::string> want = included[lib];
        if (!with_files.count(lib)) {
            want.clear();
            for (const auto& room : folders)
                if (!room.first.empty() && fs::path(room.first).parent_path().generic_string() == f.first)
                    want.emplace(room.second, "a room of it");
        }
        std::set<std::string> named;
        for (const auto& words : Commands_Of(root / cmake)) {
            if (words.size() < 2 || words[0] != "juv_library" || words[1] != lib) continue;
            auto it = std::find(words.begin(), words.end(), "DEPS");
            for (; it != words.end(); ++it)
                if (Level_Of(*it) >= 0) named.insert(*it);
        }
        for (const std::string& n : named)
            if (!want.count(n))
                out.push_back(cmake + ": " + lib + " names " + n + " in DEPS, which " +
                              (with_files.count(lib) ? "none of its files includes" : "is no room of it"));
        for (const auto& w : want)
            if (!named.count(w.first))
                out.push_back(cmake + ": " + lib + " does not name " + w.first + " in DEPS (" + w.second + ")");
    }
    return out;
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
    std::set<std::string> libraries;
    for (const auto& f : Library_Folders(root)) {
        libraries.insert(f.second);
        EXPECT_GE(Level_Of(f.second), 0) << f.first << ": library " << f.second << " not in the chain";
    }
    for (const char* lib : kChain) EXPECT_TRUE(libraries.count(lib)) << lib << ": no folder holds it";
    std::vector<std::string> problems;
    const auto up = Upward_Includes(root, &problems);
    for (const std::string& p : problems) ADD_FAILURE() << p;
    std::set<std::pair<std::string, std::string>> seen;
    for (const Edge& e : up) {
        seen.insert({e.file, e.header});
        EXPECT_TRUE(kKnownUpward.count({e.file, e.header}))
            << e.file << " includes " << e.header << " of " << e.library << ", above "
            << e.own;
    }
    for (const auto& edge : kKnownUpward)
        EXPECT_TRUE(seen.count(edge)) << edge.first << " no longer includes " << edge.second
                                      << ": remove it from the known upward includes";
}

// The check itself: a copy of a small tree with one upward include more fails on exactly that
// include, and the same tree without it passes: between libraries, between the rooms of one
// folder, from a library inside a higher folder and from a test.
TEST(LayerChain, AnAddedUpwardIncludeIsNamedWithItsFileAndHeader) {
    const SmallTree tree;
    tree.Write("juvlib/CMakeLists.txt", "juv_library(juvlib)\n");
    tree.Write("itools/CMakeLists.txt", "juv_library(itools DEPS juvlib)\n");
    tree.Write("bridge/CMakeLists.txt",
               "add_subdirectory(options)\nadd_subdirectory(proofs)\n"
               "juv_library(bridge DEPS bridge_proofs bridge_options)\n");
    tree.Write("bridge/options/CMakeLists.txt", "juv_library(bridge_options DEPS itools)\n");
    tree.Write("bridge/proofs/CMakeLists.txt", "juv_library(bridge_proofs DEPS bridge_options)\n");
    tree.Write("bridge/materials/vspg2/CMakeLists.txt", "juv_library(vspg2 DEPS juvlib)\n");
    tree.Write("shell/CMakeLists.txt", "juv_library(shell DEPS bridge)\n");
    tree.Write("juvlib/juv_heap.h", "#pragma once\n");
    tree.Write("itools/txt_blocks.h", "#include \"juvlib/juv_heap.h\"\n");
    tree.Write("bridge/materials/vspg2/vspg2.h", "#include \"juvlib/juv_heap.h\"\n");
    tree.Write("bridge/options/br_optionen.h", "#include \"bridge/materials/vspg2/vspg2.h\"\n");
    tree.Write("bridge/proofs/brnach02.h",
               "#include \"itools/txt_blocks.h\"\n#include \"bridge/options/br_optionen.h\"\n");
    tree.Write("bridge/bridge_dienste.h", "#include \"bridge/proofs/brnach02.h\"\n");
    tree.Write("bridge/testing/fixture.h", "#include \"bridge/bridge_dienste.h\"\n");
    tree.Write("bridge/options/tests/probe.h", "#pragma once\n");
    tree.Write("bridge/options/tests/probe_test.cpp",
               "#include \"bridge/options/tests/probe.h\"\n#include \"bridge/testing/fixture.h\"\n"
               "#include \"bridge/options/br_optionen.h\"\n#include \"juv_test_paths.h\"\n");
    tree.Write("shell/modul.cpp", "#include \"bridge/bridge_dienste.h\"\n");
    tree.Write("juvlib/juv_heap.cpp", "#include \"juvlib/juv_heap.h\"\n#include <vector>\n");
    std::vector<std::string> problems;
    EXPECT_TRUE(Upward_Includes(tree.dir, &problems).empty());
    EXPECT_TRUE(problems.empty());

    const struct {
        const char *file, *text, *header, *library, *own;
    } kUp[] = {
        {"juvlib/juv_heap.cpp", "#include \"juvlib/juv_heap.h\"\n  #include \"bridge/proofs/brnach02.h\"\n",
         "brnach02.h", "bridge_proofs", "juvlib"},
        {"bridge/options/br_optionen.cpp", "#include \"bridge/proofs/brnach02.h\"\n", "brnach02.h",
         "bridge_proofs", "bridge_options"},
        {"bridge/options/br_optionen.cpp", "/* late */ #  include\t<bridge/proofs/brnach02.h>\n",
         "brnach02.h", "bridge_proofs", "bridge_options"},
        {"bridge/proofs/brnach03.cpp", "#include \"bridge/bridge_dienste.h\"\n", "bridge_dienste.h",
         "bridge", "bridge_proofs"},
        {"bridge/materials/vspg2/vspg2.cpp", "#include \"bridge/options/br_optionen.h\"\n",
         "br_optionen.h", "bridge_options", "vspg2"},
        {"bridge/options/tests/probe_test.cpp", "#include \"bridge/proofs/brnach02.h\"\n", "brnach02.h",
         "bridge_proofs", "bridge_options"},
    };
    for (const auto& c : kUp) {
        SCOPED_TRACE(c.file);
        const fs::path file = tree.dir / c.file;
        std::string before;
        if (fs::exists(file)) {
            std::ifstream in(file);
            before.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        tree.Write(c.file, c.text);
        const auto up = Upward_Includes(tree.dir, &problems);
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0].file, c.file);
        EXPECT_EQ(up[0].header, c.header);
        EXPECT_EQ(up[0].library, c.library);
        EXPECT_EQ(up[0].own, c.own);
        EXPECT_TRUE(problems.empty());
        if (before.empty()) fs::remove(file);
        else tree.Write(c.file, before);
    }
    EXPECT_TRUE(Upward_Includes(tree.dir, &problems).empty());

    // A bare name, a path beside the file and a test header in product code are named too.
    tree.Write("juvlib/juv_heap.cpp", "#include \"juv_heap.h\"\n#include \"../itools/txt_blocks.h\"\n");
    tree.Write("shell/modul.cpp", "#include \"bridge/options/tests/probe.h\"\n");
    EXPECT_TRUE(Upward_Includes(tree.dir, &problems).empty());
    std::sort(problems.begin(), problems.end());
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "juvlib/juv_heap.cpp: #include \"../itools/txt_blocks.h\" names no header from the root",
                            "juvlib/juv_heap.cpp: #include \"juv_heap.h\" names no header from the root",
                            "shell/modul.cpp: includes the test header bridge/options/tests/probe.h"}));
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
    tree.Write("bridge/CMakeLists.txt", "juv_library(bridge DIRS proofs DEPS record nad)\n");
    tree.Write("bridge/options/CMakeLists.txt",
               "juv_library(bridge_options DEPS nad)\njuv_tests(bridge_options_tests SHARED ../testing\n"
               "          DEPS bridge_options)\n");
    EXPECT_TRUE(Upward_Links(tree.dir).empty());

    tree.Write("nad/CMakeLists.txt",
          "juv_library(nad DEPS itools juvlib PNG::PNG)\njuv_tests(nad_tests DEPS nad\n"
          "          nachweise PATHS \"X=bridge\")\ntarget_link_libraries(nad PUBLIC \"bridge\")\n");
    tree.Write("bridge/CMakeLists.txt", "juv_library(bridge DIRS proofs DEPS shell nad)\n");
    tree.Write("bridge/options/CMakeLists.txt",
               "juv_library(bridge_options DEPS nad)\njuv_tests(bridge_options_tests SHARED ../testing\n"
               "          DEPS bridge_options bridge_proofs)\n");
    auto up = Upward_Links(tree.dir);
    std::sort(up.begin(), up.end(), [](const Link& a, const Link& b) {
        return a.cmake_file + a.library < b.cmake_file + b.library;
    });
    ASSERT_EQ(up.size(), 4u);
    EXPECT_EQ(up[0].cmake_file, "bridge/CMakeLists.txt");
    EXPECT_EQ(up[0].library, "shell");
    EXPECT_EQ(up[1].cmake_file, "bridge/options/CMakeLists.txt");
    EXPECT_EQ(up[1].owner, "bridge_options");
    EXPECT_EQ(up[1].library, "bridge_proofs");
    EXPECT_EQ(up[2].cmake_file, "nad/CMakeLists.txt");
    EXPECT_EQ(up[2].owner, "nad");
    EXPECT_EQ(up[2].library, "bridge");
    EXPECT_EQ(up[3].cmake_file, "nad/CMakeLists.txt");
    EXPECT_EQ(up[3].library, "nachweise");
}

TEST(LayerChain, EachLibrarysDepsNameTheLibrariesItsFilesInclude) {
    for (const std::string& d : Deps_Differences(JUV_SOURCE_ROOT)) ADD_FAILURE() << d;
}

// The check of the DEPS on a small tree: a DEPS entry that no file includes, an umbrella named for
// the room that is included, an include of any form whose library DEPS leaves out, and a folder of
// rooms that leaves a room out or names another library are named with the CMake file; the tree
// as it was passes. Tests and testing/ helpers include what they like.
TEST(LayerChain, ADepsEntryOfNoIncludeAndAnIncludeOutsideTheDepsAreNamed) {
    const SmallTree tree;
    tree.Write("juvlib/CMakeLists.txt", "juv_library(juvlib)\n");
    tree.Write("juvlib/juv_heap.h", "#pragma once\n");
    tree.Write("itools/CMakeLists.txt", "juv_library(itools DEPS juvlib PNG::PNG)\n");
    tree.Write("itools/txt_blocks.h", "# include <juvlib/juv_heap.h>\n#include <vector>\n");
    tree.Write("itools/tests/blocks_test.cpp", "#include \"nad/nad.h\"\n");
    tree.Write("nad/CMakeLists.txt", "juv_library(nad DEPS itools)  # annex blocks\n");
    tree.Write("nad/nad.h", "#pragma once\n");
    tree.Write("nad/nad.cpp", "/* blocks */ #include \"itools/txt_blocks.h\"\n// #include \"juvlib/juv_heap.h\"\n");
    tree.Write("dozuriro/CMakeLists.txt", "add_subdirectory(model)\nadd_subdirectory(extraction)\n"
                                          "juv_library(dozuriro DEPS dozuriro_extraction dozuriro_model)\n");
    tree.Write("dozuriro/model/CMakeLists.txt", "juv_library(dozuriro_model DEPS nad)\n");
    tree.Write("dozuriro/model/loadcase.h", "#include \"nad/nad.h\"\n");
    tree.Write("dozuriro/extraction/CMakeLists.txt",
               "juv_library(dozuriro_extraction\n            DEPS dozuriro_model nad)\n");
    tree.Write("dozuriro/extraction/dz_engine.cpp",
               "#include \"dozuriro/model/loadcase.h\"\n#\tinclude\t\"nad/nad.h\"\n");
    tree.Write("dozuriro/testing/fixture.h", "#include \"itools/txt_blocks.h\"\n");
    tree.Write("bridge/CMakeLists.txt", "add_subdirectory(options)\njuv_library(bridge DEPS bridge_options)\n");
    tree.Write("bridge/bridge_dienste.h", "#include \"bridge/options/br_optionen.h\"\n");
    tree.Write("bridge/options/CMakeLists.txt", "juv_library(bridge_options DEPS dozuriro_model)\n");
    tree.Write("bridge/options/br_optionen.h", "#include \"dozuriro/model/loadcase.h\"\n");
    EXPECT_EQ(Deps_Differences(tree.dir), std::vector<std::string>{});

    const struct {
        const char *cmake, *text;
        std::vector<std::string> named;
    } kFaults[] = {
        {"bridge/options/CMakeLists.txt", "juv_library(bridge_options DEPS dozuriro_model nad)\n",
         {"bridge/options/CMakeLists.txt: bridge_options names nad in DEPS, which none of its files "
          "includes"}},
        {"bridge/options/CMakeLists.txt", "juv_library(bridge_options DEPS dozuriro)\n",
         {"bridge/options/CMakeLists.txt: bridge_options names dozuriro in DEPS, which none of its "
          "files includes",
          "bridge/options/CMakeLists.txt: bridge_options does not name dozuriro_model in DEPS "
          "(bridge/options/br_optionen.h includes dozuriro/model/loadcase.h)"}},
        {"nad/CMakeLists.txt", "juv_library(nad)\n",
         {"nad/CMakeLists.txt: nad does not name itools in DEPS (nad/nad.cpp includes "
          "itools/txt_blocks.h)"}},
        {"itools/CMakeLists.txt", "juv_library(itools DEPS PNG::PNG)\n",
         {"itools/CMakeLists.txt: itools does not name juvlib in DEPS (itools/txt_blocks.h includes "
          "juvlib/juv_heap.h)"}},
        {"dozuriro/extraction/CMakeLists.txt", "juv_library(dozuriro_extraction DEPS dozuriro_model)\n",
         {"dozuriro/extraction/CMakeLists.txt: dozuriro_extraction does not name nad in DEPS "
          "(dozuriro/extraction/dz_engine.cpp includes nad/nad.h)"}},
        {"dozuriro/CMakeLists.txt", "juv_library(dozuriro DEPS dozuriro_model)\n",
         {"dozuriro/CMakeLists.txt: dozuriro does not name dozuriro_extraction in DEPS (a room of it)"}},
        {"dozuriro/CMakeLists.txt", "juv_library(dozuriro DEPS dozuriro_extraction dozuriro_model nad)\n",
         {"dozuriro/CMakeLists.txt: dozuriro names nad in DEPS, which is no room of it"}},
    };
    for (const auto& c : kFaults) {
        SCOPED_TRACE(c.text);
        std::ifstream in(tree.dir / c.cmake);
        const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        tree.Write(c.cmake, c.text);
        auto found = Deps_Differences(tree.dir);
        std::sort(found.begin(), found.end());
        auto named = c.named;
        std::sort(named.begin(), named.end());
        EXPECT_EQ(found, named);
        tree.Write(c.cmake, before);
    }
    EXPECT_EQ(Deps_Differences(tree.dir), std::vector<std::string>{});
}
