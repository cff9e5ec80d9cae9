// Helpers of the zelklib tests: a scratch working directory and file contents.
#ifndef ZELK_TEST_UTIL_H
#define ZELK_TEST_UTIL_H

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/msvcrt/zw_test_files.h"

// Makes a fresh directory the working directory for the lifetime of the object.
class ScratchDir {
public:
    ScratchDir()
    {
        char buf[4096];
        old_ = getcwd(buf, sizeof buf) ? buf : ".";
        path_ = dir_.path;
        if (path_.empty() || chdir(path_.c_str()) != 0)
            path_ = old_;
    }
    ~ScratchDir()
    {
        if (chdir(old_.c_str()) != 0)
            std::perror(old_.c_str());
    }
    const std::string& path() const { return path_; }

private:
    TempDir dir_;  // removed after the way back to old_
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
