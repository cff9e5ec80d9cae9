// Scratch work folder of the bridge tests: a temporary folder as current directory with the
// component prefix "BR12"; the old directory and the host application number unset afterwards.
#ifndef WORK_DIR_H
#define WORK_DIR_H

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "juvlib/juv_files.h"
#include "platform/msvcrt/zw_test_files.h"

struct WorkDir : TempDir {
    std::string old;
    WorkDir()
    {
        char buf[4096];
        old = getcwd(buf, sizeof buf) ? buf : "/";
        if (chdir(path.c_str()) != 0) path.clear();
        Set_File_Prefix("BR12");
    }
    ~WorkDir()
    {
        unsetenv("ZW_CUROB_APPNR");
        if (chdir(old.c_str()) != 0) return;
    }
    bool Has(const char* name) const { return access((path + "/" + name).c_str(), F_OK) == 0; }
};

#endif
