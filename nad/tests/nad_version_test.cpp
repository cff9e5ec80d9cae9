// Tests of the version text of a program: the first line with patch markers, the length limit,
// names that ignore case, missing folders or files, and the reader as the listing's source.
#include "nad/nad_version.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "itools/zav_formula.h"
#include "platform/msvcrt/zw_test_files.h"

namespace fs = std::filesystem;

namespace {

class VersionFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(exec.empty());
        const char* old = getenv("EXEC");
        had_exec = old != nullptr;
        if (had_exec) saved = old;
        setenv("EXEC", exec.c_str(), 1);
    }
    void TearDown() override {
        if (had_exec)
            setenv("EXEC", saved.c_str(), 1);
        else
            unsetenv("EXEC");
    }
    void Write(const std::string& dir, const std::string& name, const std::string& text) {
        fs::create_directories(exec + "/" + dir);
        std::ofstream(exec + "/" + dir + "/" + name, std::ios::binary) << text;
    }
    TempDir tmp;
    const std::string& exec = tmp.path;
    std::string saved;
    bool had_exec = false;
};

TEST_F(VersionFile, FirstLineAndPatchMarkers) {
    struct Case { const char* file; const char* version; } cases[] = {
        {"7.12.03\n", "7.12.03"},
        {"7.12.03\nPatch <05\n", "7.12.05"},
        {"7.12.03\r\nA <05 und <07\r\n<09\r\n", "7.12.09"},  // the last marker wins
        {"7.12.03", "7.12.03"},          // no line end: nothing is cut off
        {"7.12.03\n<5\n< 4\n", "7.12. 4"}, // a marker needs two characters of its line
        {"\n<05\n", ""},                 // too short a text keeps its characters
        {"", ""},
    };
    for (const Case& c : cases) {
        Write("7j-morva", "VERSION", c.file);
        const char* v = Read_Version_File("7j-morva");
        ASSERT_NE(v, nullptr) << c.file;
        EXPECT_STREQ(v, c.version) << c.file;
    }
}

TEST_F(VersionFile, LongFirstLineIsCut) {
    Write("p", "VERSION", std::string(300, 'x') + "\n<ab\n");
    const char* v = Read_Version_File("p");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(std::string(v), std::string(253, 'x') + "ab");
}

TEST_F(VersionFile, FolderAndFileNamesIgnoreCase) {
    Write("7J-MORVA", "version", "1.0 2014\n");
    const char* v = Read_Version_File("7j-morva");
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v, "1.0 2014");
}

TEST_F(VersionFile, MissingPartsGiveNull) {
    EXPECT_EQ(Read_Version_File("7j-morva"), nullptr);  // no folder
    fs::create_directories(exec + "/7j-morva");
    EXPECT_EQ(Read_Version_File("7j-morva"), nullptr);  // no file
    EXPECT_EQ(Read_Version_File(nullptr), nullptr);
    unsetenv("EXEC");
    Write("7j-morva", "VERSION", "1\n");
    EXPECT_EQ(Read_Version_File("7j-morva"), nullptr);  // no EXEC
}

// Registered, the listing writer's version line reads the program's VERSION file.
TEST_F(VersionFile, RegisteredAsTheListingsVersionSource) {
    ZavVersionDienst.lesen = nullptr;
    Register_Nad_Version();
    EXPECT_EQ(ZavVersionDienst.lesen, &Read_Version_File);
    Write("7j-morva", "VERSION", "7.12.03\n<05\n");
    EXPECT_STREQ(ZavVersionDienst.lesen("7j-morva"), "7.12.05");
    ZavVersionDienst.lesen = nullptr;
}

}  // namespace
