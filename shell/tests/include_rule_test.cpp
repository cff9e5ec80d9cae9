// System code reaches the platform layer through its public headers only, and no folder beneath
// the module shell includes a header of the shell other than those of its record library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include "juv_test_paths.h"

namespace {

namespace fs = std::filesystem;

bool Is_Public(const std::string& header) {
    return header == "zelkwin.h" || header == "zelkgrft.h" || header == "msvcrt.h" ||
           header == "cp850.h";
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
            std::ifstream in(e.path());
            std::string line;
            while (std::getline(in, line)) {
                if (line.compare(0, 10, "#include \"") != 0) continue;
                const std::string header = line.substr(10, line.find('"', 10) - 10);
                EXPECT_EQ(header.find("../"), std::string::npos) << e.path() << ": " << line;
                const std::string base = fs::path(header).filename().string();
                for (const std::string& h : internal)
                    EXPECT_NE(base, h) << e.path() << ": " << line;
            }
        }
    }
    EXPECT_GT(files, 100);
}

// The shell calls down: outside shell/ (benchmarks aside, which drive the whole module) no source
// or test file includes a shell header other than those of shell/record.
TEST(IncludeRule, NoFolderBeneathTheShellIncludesAShellHeader) {
    const fs::path root = JUV_SOURCE_ROOT;
    std::set<std::string> shell_headers;
    for (const auto& e : fs::recursive_directory_iterator(root / "shell")) {
        const std::string path = e.path().string();
        if (e.path().extension() == ".h" && path.find("/shell/record/") == std::string::npos)
            shell_headers.insert(e.path().filename().string());
    }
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
            std::ifstream in(e.path());
            std::string line;
            while (std::getline(in, line)) {
                if (line.compare(0, 10, "#include \"") != 0) continue;
                const std::string header = line.substr(10, line.find('"', 10) - 10);
                const std::string base = fs::path(header).filename().string();
                EXPECT_EQ(shell_headers.count(base), 0u) << e.path() << ": " << line;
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
