// System code reaches the platform layer through its public headers only, and no folder beneath
// the module shell includes a header of the shell other than those of its record library.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "juv_test_paths.h"
#include "shell/tests/source_reader.h"

namespace {

namespace fs = std::filesystem;

bool Is_Public(const std::string& header) {
    return header == "zelkwin.h" || header == "zelkgrft.h" || header == "msvcrt.h" ||
           header == "cp850.h";
}

// The includes of a file that may name a header of the tree: every quoted one and the angle ones
// that name a file from the root.
std::vector<IncludeZeile> Project_Includes(const fs::path& root, const fs::path& file) {
    std::vector<IncludeZeile> out;
    for (const IncludeZeile& inc : Includes_Of_File(file))
        if (!inc.angle || fs::is_regular_file(root / inc.header)) out.push_back(inc);
    return out;
}

}  // namespace

TEST(IncludeRule, SystemFilesIncludeOnlyThePublicPlatformHeaders) {
    const fs::path root = JUV_SOURCE_ROOT;
    // The platform's own headers: everything in platform/ that is not public.
    std::vector<std::string> internal;
    for (const auto& e : fs::recursive_directory_iterator(root / "platform"))
        if (e.path().extension() == ".h" && !Is_Public(e.path().filename().string()))
            internal.push_back(e.path().filename().string());
    ASSERT_FALSE(internal.empty());
    int files = 0;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        // Benchmarks, like tests, drive the headless layer through its test interface.
        if (!top.is_directory() || name == "platform" || name == "bench" || name[0] == '.' ||
            name.compare(0, 5, "build") == 0 || !fs::exists(top.path() / "CMakeLists.txt"))
            continue;
        for (const auto& e : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = e.path().extension().string();
            if ((ext != ".cpp" && ext != ".h") ||
                e.path().string().find("/tests/") != std::string::npos ||
                e.path().string().find("/testing/") != std::string::npos)
                continue;
            ++files;
            for (const IncludeZeile& inc : Project_Includes(root, e.path())) {
                EXPECT_EQ(inc.header.find("../"), std::string::npos) << e.path() << ":" << inc.line;
                const std::string base = fs::path(inc.header).filename().string();
                for (const std::string& h : internal)
                    EXPECT_NE(base, h) << e.path() << ":" << inc.line << ": " << inc.header;
            }
        }
    }
    EXPECT_GT(files, 100);
}

// The shell calls down: outside shell/ (benchmarks aside, which drive the whole module) no source
// or test file includes a shell header (what the layers beneath take of the shell is record/).
TEST(IncludeRule, NoFolderBeneathTheShellIncludesAShellHeader) {
    const fs::path root = JUV_SOURCE_ROOT;
    std::set<std::string> shell_headers;
    for (const auto& e : fs::recursive_directory_iterator(root / "shell"))
        if (e.path().extension() == ".h") shell_headers.insert(e.path().filename().string());
    ASSERT_GT(shell_headers.size(), 5u);
    int files = 0;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name == "shell" || name == "bench" || name[0] == '.' ||
            name.compare(0, 5, "build") == 0 || !fs::exists(top.path() / "CMakeLists.txt"))
            continue;
        for (const auto& e : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            ++files;
            for (const IncludeZeile& inc : Project_Includes(root, e.path())) {
                const std::string base = fs::path(inc.header).filename().string();
                EXPECT_EQ(shell_headers.count(base), 0u) << e.path() << ":" << inc.line << ": " << inc.header;
            }
        }
    }
    EXPECT_GT(files, 500);
}

// The folders that hold several subsystems keep their code in one sub-folder per subsystem.
TEST(IncludeRule, FoldersOfSeveralSubsystemsHaveNoSourceAtTheirTop) {
    const fs::path root = JUV_SOURCE_ROOT;
    for (const char* folder : {"bridge", "dozuriro", "nachweise"}) {
        int sub_folders = 0;
        for (const auto& e : fs::directory_iterator(root / folder)) {
            EXPECT_NE(e.path().extension(), ".cpp") << e.path();
            if (e.is_directory() && fs::exists(e.path() / "tests")) ++sub_folders;
        }
        EXPECT_GE(sub_folders, 2) << folder;
    }
}

// The shell's units include one way: a unit (its .cpp with its .h) that includes another unit's
// header is never reached back from it (the component's state has a header of its own).
TEST(IncludeRule, TheShellsUnitsIncludeOneWay) {
    const fs::path root = JUV_SOURCE_ROOT;
    std::map<std::string, std::set<std::string>> uses;
    for (const auto& e : fs::directory_iterator(root / "shell")) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string unit = e.path().stem().string();
        uses[unit];
        for (const IncludeZeile& inc : Project_Includes(root, e.path())) {
            const fs::path h(inc.header);
            if (h.parent_path() == "shell" && h.stem().string() != unit)
                uses[unit].insert(h.stem().string());
        }
    }
    ASSERT_GT(uses.size(), 10u);
    for (const auto& u : uses) {
        std::set<std::string> seen;
        std::vector<std::string> open(u.second.begin(), u.second.end());
        while (!open.empty()) {
            const std::string v = open.back();
            open.pop_back();
            if (!seen.insert(v).second) continue;
            for (const std::string& w : uses[v]) open.push_back(w);
        }
        EXPECT_EQ(seen.count(u.first), 0u) << "shell/" << u.first << " reaches itself";
    }
}
