// Fixture of the listing tests: a memory stream for the writer, fresh listing state, the
// component prefix "BR12" in a scratch folder, and an element record with its arrays.
#ifndef LISTING_FIXTURE_H
#define LISTING_FIXTURE_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "itools/tests/zav_capture.h"
#include "bridge/listing/br_eingabe.h"
#include "bridge/proof_section/inpdaten.h"
#include "bridge/testing/proof_fixture.h"
#include "itools/zav_legend.h"

// An input record with owned reinforcement rows and tendon arrays.
struct Element {
    InpDatensatz inp{};
    std::vector<NachweisBewehrungslage> lagen;
    std::vector<Spannstahllage> spLagen;
    std::vector<Spannstahltyp> spTypen;
    Element(int shape, int norm)
    {
        inp.norm = norm;
        for (NachweisWertesatz& w : inp.querschnitt.werte) w.typ = shape;
    }
    void Lagen(int n)
    {
        lagen.assign(n, NachweisBewehrungslage{});
        inp.querschnitt.lagen = lagen.data();
        inp.querschnitt.anzLagen[0] = n;
    }
    void Spannglieder(int n)
    {
        spLagen.assign(n, Spannstahllage{});
        spTypen.assign(n, Spannstahltyp{});
        inp.spannstahl.anzahl = inp.spannstahl.allokiert = n;
        inp.spannstahl.lagen = spLagen.data();
        inp.spannstahl.typen = spTypen.data();
    }
    void Name(char* field, size_t size, const char* text)
    {
        std::memset(field, 0, size);
        std::strncpy(field, text, size - 1);
    }
};

class ListingTest : public testing::Test {
protected:
    void SetUp() override
    {
        JUVSetStdioFctPtr(crt_stdio_table());
        Reset_Zav_GrafikState();
        Clear_Zav_Legend();
        KusDateiZaehler = 0;
        KusErstesElement = -1;
    }
    void TearDown() override
    {
        Reset_Zav_GrafikState();
        Clear_Zav_Legend();
        unsetenv("ZW_CUROB_APPNR");
    }
    ZavCapture out;
};

#endif
