// Synthetic host profile tables for the tests: records of "ProfilData.bin" (names stored
// rotated by the record's rotation value) and of "PROFIL", written into a temporary DATA folder,
// a fixture that sets DATA, EXEC and TEMP to folders of its own and writes stand-in tools, and
// the lines of a written text.
#ifndef PROFILES_TESTS_PROFIL_TABELLEN_H
#define PROFILES_TESTS_PROFIL_TABELLEN_H

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/msvcrt/zw_test_files.h"

// The lines of a text, without their line ends.
inline std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// One record of "ProfilData.bin".
struct ManagerSatz {
    int familie = 0;    // family code 0..15 (0 D, 1 U, 2 T, 3 L, 4 R, 5 K, 6 Z, 7 E, 8 F, 9 O)
    int drehung = 0;    // low four bits of the first byte
    std::string name, alternativ;
    int kopf = 0;
    int flags = 0;
    float werte[39] = {};
};

inline void Put_Float(std::string* s, float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    for (int i = 0; i < 4; ++i) s->push_back(static_cast<char>((u >> (8 * i)) & 0xff));
}

// The 200 bytes of a record: every name byte rotated left by (drehung & 7) bits.
inline std::string Manager_Bytes(const ManagerSatz& r)
{
    std::string s;
    s.push_back(static_cast<char>(r.familie << 4 | (r.drehung & 0xf)));
    s.push_back(static_cast<char>(r.name.size()));
    s.push_back(static_cast<char>(r.alternativ.size()));
    s.push_back(static_cast<char>(r.kopf));
    s.push_back(static_cast<char>(r.flags));
    const std::string names = r.name + r.alternativ;
    const int n = r.drehung & 7;
    for (size_t i = 0; i < 39; ++i) {
        const unsigned char b = i < names.size() ? static_cast<unsigned char>(names[i]) : 0;
        s.push_back(static_cast<char>(n ? (b << n | b >> (8 - n)) & 0xff : b));
    }
    for (float v : r.werte) Put_Float(&s, v);
    return s;
}

// The 160 bytes of a "PROFIL" record: name padded to 16, 35 values, the code.
inline std::string PROFIL_Bytes(const std::string& name, const float* werte, const char code[5])
{
    std::string s = name;
    s.resize(16, ' ');
    for (int i = 0; i < 35; ++i) Put_Float(&s, werte ? werte[i] : 0.0f);
    s.append(code, 4);
    return s;
}

struct ProfilUmgebung : testing::Test {
    TempDir root;
    std::string data, exec, temp;
    void SetUp() override
    {
        data = root.path + "/data";
        exec = root.path + "/exec";
        temp = root.path + "/temp";
        for (const std::string& d : {data, exec, temp}) mkdir(d.c_str(), 0755);
        setenv("DATA", data.c_str(), 1);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("DATA");
        unsetenv("EXEC");
        unsetenv("TEMP");
    }
    void Datei(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void Manager_Tabelle(const std::vector<ManagerSatz>& records, const char* name = "ProfilData.bin")
    {
        std::string bytes;
        for (const ManagerSatz& r : records) bytes += Manager_Bytes(r);
        Datei(data + "/" + name, bytes);
    }
    // An executable stand-in of a host program; body is shell text after the shebang line.
    void Werkzeug(const std::string& path, const std::string& body)
    {
        Datei(path, "#!/bin/sh\n" + body + "\n");
        chmod(path.c_str(), 0755);
    }
};

#endif
