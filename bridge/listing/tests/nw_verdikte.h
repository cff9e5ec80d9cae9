// Verdicts of a block made from its record against those its listing writer notes while it
// prints: the same verdicts in the same order, with the same numbers, decimals, relation, check,
// row and outcome, and so the same utilisation.
#ifndef NW_VERDIKTE_H
#define NW_VERDIKTE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "bridge/proofs/br_urteil.h"
#include "itools/tests/zav_capture.h"

// The verdicts the writer notes while it prints into a capture.
inline BrVerdikte Vom_Schreiber(const std::function<void(FILE*)>& schreibe)
{
    BrVerdikte v;
    ZavCapture c;
    Br_Verdikte_Sammeln(&v);
    schreibe(c.f);
    Br_Verdikte_Sammeln(nullptr);
    return v;
}

// The verdicts the function makes from the record, with no collector set (so no writer's).
inline BrVerdikte Vom_Datensatz(const std::function<void(BrVerdikte*)>& mache)
{
    BrVerdikte v{};
    mache(&v);
    return v;
}

inline bool Gleich(double a, double b) { return a == b || (a != a && b != b); }

inline void Erwarte_Gleiche_Verdikte(const BrVerdikte& s, const BrVerdikte& d, const std::string& was)
{
    ASSERT_EQ(s.liste.size(), d.liste.size()) << was;
    for (size_t i = 0; i < s.liste.size(); ++i) {
        const BrVerdikt& a = s.liste[i];
        const BrVerdikt& b = d.liste[i];
        const std::string wo = was + " verdict " + std::to_string(i);
        EXPECT_EQ(a.ohne_quote, b.ohne_quote) << wo;
        EXPECT_TRUE(Gleich(a.wert, b.wert)) << wo << ": " << a.wert << " " << b.wert;
        EXPECT_EQ(a.stellen_wert, b.stellen_wert) << wo;
        EXPECT_TRUE(Gleich(a.grenze, b.grenze)) << wo << ": " << a.grenze << " " << b.grenze;
        EXPECT_EQ(a.stellen_grenze, b.stellen_grenze) << wo;
        EXPECT_EQ(a.art, b.art) << wo;
        EXPECT_STREQ(a.pruefung, b.pruefung) << wo;
        EXPECT_EQ(a.zeile, b.zeile) << wo;
        EXPECT_EQ(a.erfuellt, b.erfuellt) << wo;
    }
    EXPECT_EQ(s.anzahl, d.anzahl) << was;
    EXPECT_EQ(s.nicht_erfuellt, d.nicht_erfuellt) << was;
    EXPECT_EQ(s.ohne_quote, d.ohne_quote) << was;
    EXPECT_EQ(s.quote, d.quote) << was;
    EXPECT_EQ(s.pruefung == nullptr, d.pruefung == nullptr) << was;
    if (s.pruefung && d.pruefung) {
        EXPECT_STREQ(s.pruefung, d.pruefung) << was;
    }
    EXPECT_EQ(s.zeilen, d.zeilen) << was;
}

#endif
