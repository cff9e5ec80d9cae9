// A listing writer run on the verdicts its block's function made from the record: the writer
// asks for every verdict in the order made, by its check, and the outcome of each verdict it is
// handed shows in its text.
#ifndef NW_VERDIKTE_H
#define NW_VERDIKTE_H

#include <gtest/gtest.h>

#include <cstdio>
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
        for (size_t k = 0; k < v.liste.size(); ++k) {
            if (!v.liste[k].ohne_quote) {
                EXPECT_NE(text, gedreht(k, k + 1)) << was << " verdict " << k;
            }
        }
    } else if (mit_quote && !ohne_quote_fehlt) {
        EXPECT_NE(alle(true), alle(false)) << was;
    }
}

#endif
