// File fixtures shared by the tests: temporary streams and directories.
#ifndef ZW_TEST_FILES_H
#define ZW_TEST_FILES_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

struct TestFileCloser {
    void operator()(FILE* fp) const {
        if (fp) std::fclose(fp);
    }
};
using File = std::unique_ptr<FILE, TestFileCloser>;

// A temporary stream holding `content`, positioned at its start.
inline FILE* Stream_Of(const std::string& content) {
    FILE* fp = std::tmpfile();
    std::fwrite(content.data(), 1, content.size(), fp);
    std::rewind(fp);
    return fp;
}

// What is left in fp from its current position.
inline std::string Rest_Of(FILE* fp) {
    std::string rest;
    int c;
    while ((c = std::fgetc(fp)) != EOF) rest += static_cast<char>(c);
    return rest;
}

// The whole content of fp.
inline std::string All_Of(FILE* fp) {
    std::rewind(fp);
    return Rest_Of(fp);
}

// A fresh directory under /tmp, removed with its content at the end.
struct TempDir {
    std::string path;
    TempDir() {
        char tmpl[] = "/tmp/juv_test_XXXXXX";
        const char* made = mkdtemp(tmpl);
        path = made ? made : "";
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // Writes `text` to the file `name` of the directory; returns its path.
    std::string Put(const char* name, const char* text) const {
        std::string p = path + "/" + name;
        if (FILE* f = std::fopen(p.c_str(), "wb")) {
            std::fputs(text, f);
            std::fclose(f);
        }
        return p;
    }
    // Content of the file `name`, empty when it cannot be read.
    std::string Read(const char* name) const {
        std::string p = path + "/" + name, s;
        if (FILE* f = std::fopen(p.c_str(), "rb")) {
            s = Rest_Of(f);
            std::fclose(f);
        }
        return s;
    }
};

#endif
