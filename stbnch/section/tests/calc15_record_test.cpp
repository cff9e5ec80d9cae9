// The record of a uniaxial design case: initialisation, reset between cases and its arrays.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "stbnch/section/calc15_record.h"
#include "juvlib/juv_heap_test.h"

namespace {

// Init has to work on raw memory, while Reset runs between cases and must not lose arrays that the
// record already holds.
TEST(Calc15Record, InitAndResetKeepWhatTheDriverOwns)
{
    auto r = std::make_unique<Calc15Record>();
    // The fill pattern makes a field that Init leaves alone visible, since it would be neither 0,
    // 1 nor null; the values set next are those that must survive.
    std::memset(r.get(), 0x5a, sizeof *r);  // whatever was there before
    r->Querschnittstyp = QT_KREIS;
    r->Buegelwinkel = 60.0;
    r->Betongrenze_Absolut = 1;
    r->Materialien.Anzahl_Beton = 1;
    r->Schnittgroessen.Anzahl = 3;
    r->Mindestbewehrungsgrad = 2.5;
    Init_Calc15_Record(r.get());
    EXPECT_EQ(QT_KREIS, r->Querschnittstyp);
    EXPECT_EQ(60.0, r->Buegelwinkel);
    EXPECT_EQ(1, r->Betongrenze_Absolut);
    EXPECT_EQ(1, r->Materialien.Anzahl_Beton);
    EXPECT_EQ(3, r->Schnittgroessen.Anzahl);
    EXPECT_EQ(2.5, r->Mindestbewehrungsgrad);  // derived inputs belong to the entry
    EXPECT_EQ(0, r->Umschnuert);
    EXPECT_EQ(0.0, r->Hoehe);
    EXPECT_EQ(0, r->Berechnungsart);
    EXPECT_EQ(0.0, r->Bewehrung_Vorgabe[3]);
    EXPECT_EQ(0.0, r->Dichtheit_Beiwert_2);
    EXPECT_EQ(0, r->Vorgabe_Alte_Norm);
    EXPECT_EQ(1, r->Riss_Schalter);
    EXPECT_EQ(1, r->Ermuedung_Schalter);
    EXPECT_EQ(1, r->Spannung_Schalter);
    EXPECT_EQ(1, r->Dichtheit_Schalter);
    // Init overwrites the pointer without reading it, as it holds only the fill pattern here. On a
    // record that already owns arrays this would lose them; Reset is the call for that.
    EXPECT_EQ(nullptr, r->Lastsatz_Brand.Kraefte);
    EXPECT_EQ(0, r->Lastsatz_Riss.Anzahl);

    // The next case keeps the arrays of the proof force sets for reuse.
    ASSERT_EQ(-1, Alloc_Calc15_Schnittgroessen(&r->Lastsatz_Riss.Kraefte, 4));
    r->Lastsatz_Riss.Anzahl = 4;
    // Both values differ from their defaults, so the checks after Reset show that the switch
    // returns to 1 and the height to 0.
    r->Riss_Schalter = 0;
    r->Hoehe = 50.0;
    Reset_Calc15_Record(r.get());
    EXPECT_NE(nullptr, r->Lastsatz_Riss.Kraefte);
    EXPECT_EQ(4, r->Lastsatz_Riss.Anzahl);
    EXPECT_EQ(1, r->Riss_Schalter);
    EXPECT_EQ(0.0, r->Hoehe);
    EXPECT_EQ(0, Free_Calc15_Lastsatz(&r->Lastsatz_Riss));
    EXPECT_EQ(nullptr, r->Lastsatz_Riss.Kraefte);
    EXPECT_EQ(0, r->Lastsatz_Riss.Anzahl);
}

TEST(Calc15Record, ArraysOfForcesAndResults)
{
    Calc15Kraft* k = nullptr;
    // The allocation functions return -1 for success and 1 for failure, so the result must not be
    // tested as a plain truth value.
    ASSERT_EQ(-1, Alloc_Calc15_Schnittgroessen(&k, 0));  // one record at least
    ASSERT_NE(nullptr, k);
    EXPECT_EQ(0.0, k[0].w[8]);
    EXPECT_EQ(1, Is_Leere_Kraft(&k[0]));
    k[0].w[0] = 1.5;  // the load factor alone does not count
    // Entry 3 is non-zero as well, yet the force still counts as empty until entry 8 is set.
    k[0].w[3] = 2.0;
    EXPECT_EQ(1, Is_Leere_Kraft(&k[0]));
    k[0].w[8] = 1.0;
    EXPECT_EQ(0, Is_Leere_Kraft(&k[0]));
    JUVHeap_Test_Fail_Next_Allocations(1);
    // A failed allocation of forces leaves a null pointer, unlike the results below, and freeing
    // that null pointer still returns 0.
    EXPECT_EQ(1, Alloc_Calc15_Schnittgroessen(&k, 5));
    EXPECT_EQ(nullptr, k);
    EXPECT_EQ(0, Free_Calc15_Schnittgroessen(&k));

    Calc15Ergebnis* e = nullptr;
    ASSERT_EQ(-1, Alloc_Calc15_Ergebnisse(&e, 3));
    // Every element is checked, since the -1 marks have to be set in the whole array and not just
    // in its first record.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(-1.0, e[i].schub_3[13]);
        EXPECT_EQ(-1.0, e[i].schub_3[15]);
        EXPECT_EQ(0.0, e[i].schub_3[12]);
        EXPECT_EQ(0.0, e[i].As1_heiss);
        EXPECT_EQ(0, e[i].druckseite);
    }
    e[1].As1 = 7.0;
    Calc15Ergebnis* vorher = e;
    JUVHeap_Test_Fail_Next_Allocations(1);
    // After this failure the pointer is still valid but refers to 3 elements, not 10; a caller has
    // to go by the return value, as a null check would miss it.
    EXPECT_EQ(1, Alloc_Calc15_Ergebnisse(&e, 10));
    EXPECT_EQ(vorher, e);  // the previous array and its contents stay
    EXPECT_EQ(7.0, e[1].As1);
    EXPECT_EQ(0, Free_Calc15_Ergebnisse(&e));
    EXPECT_EQ(nullptr, e);

    // Counts of 3 and 2 without arrays behind them: freeing must accept the null pointers and
    // still set both counts to 0.
    Calc15Lastsatz leer = {3, nullptr, 2, nullptr};
    EXPECT_EQ(0, Free_Calc15_Lastsatz(&leer));
    EXPECT_EQ(0, leer.Anzahl + leer.Anzahl_Elemente);
}

}  // namespace
