// Test support: a tendon-procedure database in a scratch folder named by DATA (maker's file)
// and DRAM (user file), removed again at the end.
#ifndef GLIED_DB_H
#define GLIED_DB_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Maker's file of version 3: maker 10 "Hersteller A" with one procedure and one circular duct,
// maker 20 "Firma B" with two procedures, the second with a circular and an oval duct. Names
// carry 0xFE for blanks. Duct reals in file order: eccentricities weak, strong, deviation,
// area, width, radius weak, friction weak, height, radius strong, friction strong.
inline const char* Glied_Herstellerdatei() {
    return "3 2\n"
           "0 10 1 Hersteller\xFE" "A\n"
           "0 20 2 Firma\xFE" "B\n"
           "x\n"
           "0 100 10 Typ\xFE" "A1 0.5 0.6 195000 1500 1770 1.5 0 5.0 1 1 0 0 1 0.0 2 1 0 1\n"
           "0 100 Rohr\xFE" "60 1 1 0.5 0.5 0.3 28.3 6.0 4.0 0.2 6.0 4.0 0.2\n"
           "x\n"
           "0 200 20 Typ\xFE" "B1 1.0 1.1 195000 1500 1770 3.0 0 7.0 1 1 1 0 0 0.0 1 1 0 0\n"
           "x\n"
           "2 210 20 St\xFE" "1570/1770 2.1 2.2 200000 1500 1770 15.0 0.7 7.5 0 1 1 1 1 0.0 2 "
           "1 1 2\n"
           "0 210 Kreis\xFE" "80 1 1 0.9 0.9 0.3 50.3 8.0 5.0 0.21 8.0 5.0 0.21\n"
           "3 210 Oval\xFE" "40x90 2 2 1.1 2.3 0.25 31.0 4.0 3.5 0.19 9.0 7.0 0.22\n"
           "x\n";
}

struct GliedDatenbank {
    std::filesystem::path dir;
    explicit GliedDatenbank(const char* maker, const char* user = nullptr) {
        dir = std::filesystem::path(testing::TempDir()) /
              ("glied_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        std::filesystem::create_directories(dir / "dram");
        Write(dir / "data" / "SPANN_03", maker);
        if (user) Write(dir / "dram" / "SPANN_03", user);
        setenv("DATA", (dir / "data").c_str(), 1);
        setenv("DRAM", (dir / "dram").c_str(), 1);
    }
    ~GliedDatenbank() {
        unsetenv("DATA");
        std::filesystem::remove_all(dir);
    }
    static void Write(const std::filesystem::path& p, const char* text) {
        FILE* f = std::fopen(p.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    }
};

#endif
