// Helpers of the shell tests: a scratch work folder as current directory and
// a spawned btn035 with its output and exit code.
#ifndef SHELL_TEST_UTIL_H
#define SHELL_TEST_UTIL_H

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/zw_test_files.h"
#include "shell/bauteil.h"
#include "juv_test_paths.h"

// Makes a fresh folder the current directory for the test's life.
struct WorkDir : TempDir {
    std::string old;
    WorkDir() {
        char buf[4096];
        old = getcwd(buf, sizeof buf) ? buf : "/";
        if (chdir(path.c_str()) != 0) path.clear();
    }
    ~WorkDir() {
        if (chdir(old.c_str()) != 0) return;
    }
    bool Has(const char* name) const { return access((path + "/" + name).c_str(), F_OK) == 0; }
};

struct RunResult {
    int code = -1;
    std::string out, err;
};

// Frees the action tree and proof list of every code family and clears the current pair.
inline void Free_NormSaetze_Des_Tests(void)
{
    for (NormSatz& s : NormSaetze) {
        Free_Einwirkungsbaum(s.einwirkungen);
        Free_Nachweisliste(s.nachweise);
        s = NormSatz{nullptr, nullptr};
    }
    AktuellerEinwirkungsbaum = nullptr;
    AktuelleNachweisliste = nullptr;
}

// Runs btn035 in dir with args, the installation variables set (unless listed in unset; DATA the
// checkout's data, the others dir) and the event script text; before_exec runs in the child in
// dir.
inline RunResult Run_Btn035(const TempDir& dir, const std::vector<std::string>& args,
                            const std::string& events,
                            const std::vector<std::string>& unset = {},
                            const std::vector<std::pair<std::string, std::string>>& set = {},
                            void (*before_exec)(void) = nullptr) {
    dir.Put("events.txt", events.c_str());
    std::string out = dir.path + "/stdout.txt", err = dir.path + "/stderr.txt";
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.path.c_str()) != 0) _exit(120);
        // The shared data of the installation (the annexes every start checks).
        setenv("DATA", (std::string(JUV_SOURCE_ROOT) + "/data").c_str(), 1);
        setenv("EXEC", dir.path.c_str(), 1);
        setenv("TEMP", dir.path.c_str(), 1);
        setenv("DRAM", dir.path.c_str(), 1);
        setenv("ZW_SCREEN", "792x545", 1);
        setenv("ZW_EVENTS", (dir.path + "/events.txt").c_str(), 1);
        unsetenv("ZW_SHOTS");
        unsetenv("ZW_CALL_LOG");
        for (const std::string& u : unset) unsetenv(u.c_str());
        for (const auto& v : set) setenv(v.first.c_str(), v.second.c_str(), 1);
        int fo = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int fe = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fo, 1);
        dup2(fe, 2);
        if (before_exec) before_exec();
        std::vector<char*> argv;
        std::string program = BTN035_PATH;
        argv.push_back(&program[0]);
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(121);
    }
    RunResult r;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        r.code = WEXITSTATUS(status);
    r.out = dir.Read("stdout.txt");
    r.err = dir.Read("stderr.txt");
    return r;
}

#endif
