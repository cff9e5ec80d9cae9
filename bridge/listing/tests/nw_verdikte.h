// A listing writer run on the verdicts its block's function made from the record: the writer
// asks for every verdict in the order made, by its check, and the outcome of each verdict it is
// handed shows in its text.
#ifndef NW_VERDIKTE_H
#define NW_VERDIKTE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "bridge/proofs/br_urteil.h"
#include "itools/tests/zav_capture.h"

using NwSchreiber = std::function<void(FILE*, BrVerdiktFolge*)>;

// The text the writer prints with the verdicts v; `folge` (when given) the sequence after it.
inline std::string Geschrieben(const BrVerdikte& v, const NwSchreiber& schreibe, BrVerdiktFolge* folge = nullptr)
{
    ZavCapture c;
    BrVerdiktFolge f = {&v, 0, false, 0};
    schreibe(c.f, &f);
    if (folge) *folge = f;
    return c.Text();
}

// The writer prints every verdict it is handed, in order: it asks for each in turn by its check,
// and with the outcome of one verdict with a ratio turned the text changes (a failure without a
// ratio, beyond the load capacity or not determinable, reads the same either way). A block that
// sums its verdicts up in one line (einzeln false) shows them together: there the text with all
// of them passing differs from that with all failing, unless a failure without a ratio decides.
inline void Erwarte_Gedruckt(const BrVerdikte& v, const NwSchreiber& schreibe, const std::string& was,
                             bool einzeln = true)
{
    BrVerdiktFolge f{};
    const std::string text = Geschrieben(v, schreibe, &f);
    EXPECT_FALSE(f.abweichend) << was << "\n" << text;
    EXPECT_EQ(v.liste.size(), f.gedruckt) << was << "\n" << text;
    auto gedreht = [&](size_t von, size_t bis) {
        BrVerdikte w = v;
        for (size_t k = von; k < bis; ++k)
            if (!w.liste[k].ohne_quote) w.liste[k].erfuellt = !w.liste[k].erfuellt;
        return Geschrieben(w, schreibe);
    };
    auto alle = [&](bool erfuellt) {
        BrVerdikte w = v;
        for (BrVerdikt& b : w.liste)
            if (!b.ohne_quote) b.erfuellt = erfuellt;
        return Geschrieben(w, schreibe);
    };
    bool mit_quote = false, ohne_quote_fehlt = false;
    for (const BrVerdikt& b : v.liste) {
        mit_quote = mit_quote || !b.ohne_quote;
        ohne_quote_fehlt = ohne_quote_fehlt || (b.ohne_quote && !b.erfuellt);
    }
    if (einzeln) {
        for (size_t k = 0; k < v.liste.size(); ++k)
            if (!v.liste[k].ohne_quote) EXPECT_NE(text, gedreht(k, k + 1)) << was << " verdict " << k;
    } else if (mit_quote && !ohne_quote_fehlt) {
        EXPECT_NE(alle(true), alle(false)) << was;
    }
}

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
