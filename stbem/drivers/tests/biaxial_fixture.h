// Shared start of the biaxial driver's tests: the parameter record of result point 0 (a 30 x 50 cm
// rectangle of element kind 2, every axis distance 5 cm) through the test parameter hook, a
// stand-in for the calculation, the option message taken as shown, no external section, a listing
// file, standard error captured and the detail file of point 0; the run through the driver entry
// and the reset of the run's globals at the end. Each test file derives its fixture, sets its own
// parameter values after SetUp and adds its own resets before TearDown.
#ifndef STBEM_TEST_BIAXIAL_FIXTURE_H
#define STBEM_TEST_BIAXIAL_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "dozuriro/extraction/appextr_results.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_parameter.h"
#include "stbnch/calc/calc21_nachweise.h"
#include "stbem/drivers/tests/driver_fixtures.h"
#include "juvlib/juv_notbuilt.h"
#include "stbem/drivers/tests/parameter_hook.h"
#include "platform/msvcrt/zw_test_files.h"

class BiaxialFixture : public testing::Test {
protected:
    // The calculation the driver calls during the test.
    explicit BiaxialFixture(Calc21RechnungFct rechnung) : rechnung_(rechnung) {}

    void SetUp() override
    {
        hooks_ = XtrHooks;
        XtrHooks.nachweisParameter = TestParameter::Hook;
        std::memset(TestParameter::Ints(), 0, NW_PARAMETER_INTS * sizeof(int32_t));
        std::memset(TestParameter::Reals(), 0, 1024 * sizeof(float));
        int32_t* const ints = TestParameter::Ints();
        ints[0] = 3, ints[5] = 1, ints[7] = 2;  // rectangle of element kind 2
        Rechteck(30, 50, 5);
        TestParameter::Reals()[16] = 1;
        Bemessung21_Rechnung = rechnung_;
        Hinweis_Einstellungen_Gezeigt = 1;
        Externer_Querschnitt = {};
        Brand_Einstellungen = {};
        if (Bemessung_Nad) nad_ = *Bemessung_Nad;
        listing_ = std::tmpfile();
        Reset_Not_Yet_Built_Reports();
        if (stderr_fangen_) testing::internal::CaptureStderr();
        if (detail_datei_) detail_.Open();
    }
    void TearDown() override
    {
        if (detail_datei_) detail_.Close();
        if (stderr_fangen_) testing::internal::GetCapturedStderr();
        std::fclose(listing_);
        XtrHooks = hooks_;
        Bemessung21_Rechnung = Calc_21_Nachweise;
        Ergebnis_Layout_Version = 0;
        Hinweis_Einstellungen_Gezeigt = 0;
        Externer_Querschnitt = {};
        Brand_Einstellungen = {};
        if (Bemessung_Nad) *Bemessung_Nad = nad_;
        Reset_Not_Yet_Built_Reports();
    }

    // Width b, height h, every axis distance a (cm).
    static void Rechteck(float b, float h, float a)
    {
        float* const reals = TestParameter::Reals();
        reals[0] = b, reals[1] = h;
        for (int k = 41; k <= 44; ++k) reals[k] = a;
    }
    // Given areas A_s01 .. A_s04 (cm²; element kind 2: F47, F48, F46, F45): groups 1 and 2 at the
    // bottom, 3 and 4 at the top.
    static void Vorgabe(float a1, float a2, float a3, float a4)
    {
        float* const reals = TestParameter::Reals();
        reals[47] = a1, reals[48] = a2, reals[46] = a3, reals[45] = a4;
    }
    // The partial factors 1.5 and 1.15 of the first situation in the other three as well.
    void Gleiche_Situationen()
    {
        for (int j = 4; j < 10; j += 2) faktoren_[j] = 1.5, faktoren_[j + 1] = 1.15;
    }

    // The design case of the code with the option words o (the rest 0).
    void Fall(uint32_t code, std::initializer_list<int32_t> o)
    {
        int32_t opt[7] = {};
        int k = 0;
        for (int32_t v : o) opt[k++] = v;
        std::memcpy(optionen_, opt, sizeof opt);
        fall_ = {code, faktoren_, optionen_};
    }
    // The driver on the sections of the case set last.
    int Rechne(AbschnittsListe* l) { return Calc_Bemessung_21(&fall_, 0, l, listing_); }
    int Run(uint32_t code, Element& e, std::initializer_list<int32_t> o = {})
    {
        Fall(code, o);
        return Rechne(e.List());
    }

    std::string Listing() { return All_Of(listing_); }
    std::string Detail() { return detail_.Text(); }
    // A fresh detail file for the next case.
    void Neu()
    {
        detail_.Close();
        detail_.Open();
    }
    // Each line somewhere in the text.
    static void Enthaelt(const std::string& text, std::initializer_list<const char*> zeilen)
    {
        for (const char* z : zeilen) EXPECT_NE(std::string::npos, text.find(z)) << z << "\n[" << text << "]";
    }
    // Each line in order after the last.
    static void Zeilen(const std::string& d, std::initializer_list<std::string> zeilen)
    {
        size_t p = 0;
        for (const std::string& z : zeilen) {
            const size_t q = d.find(z, p);
            ASSERT_NE(std::string::npos, q) << "[" << z << "]\n" << d;
            p = q + z.size();
        }
    }

    Calc21RechnungFct rechnung_;
    bool detail_datei_ = true;  // the detail file of point 0 open during the test
    bool stderr_fangen_ = true;  // standard error captured during the test
    double faktoren_[10] = {1.0, 1.75, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.4, 1.1};
    int32_t optionen_[7] = {};
    Bemessungsfall fall_ = {};
    FILE* listing_ = nullptr;
    ExtraktionsHooks hooks_;
    DetailDatei detail_;
    NadEC2Parameter nad_ = {};  // the engine's annex record, which element kind 6 overwrites
};

#endif
