// Helpers of the zelklib tests: a scratch working directory and file contents.
#ifndef ZELK_TEST_UTIL_H
#define ZELK_TEST_UTIL_H

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Makes a fresh directory the working directory for the lifetime of the object.
class ScratchDir {
public:
    ScratchDir()
    {
        char tmpl[] = "/tmp/zelktestXXXXXX";
        const char* d = mkdtemp(tmpl);
        path_ = d ? d : "/tmp";
        char buf[4096];
        old_ = getcwd(buf, sizeof buf) ? buf : ".";
        if (chdir(path_.c_str()) != 0)
            path_ = old_;
    }
    ~ScratchDir()
    {
        if (chdir(old_.c_str()) != 0)
            return;
        std::error_code ec;
        if (path_.rfind("/tmp/zelktest", 0) == 0)
            std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string old_;
};

inline bool File_Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

inline std::vector<std::string> File_Lines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

#endif
