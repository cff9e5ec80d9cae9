// The case of the uniaxial entry and core tests: a rectangle 30 × 50 cm with axis distances of
// 5 cm and a maximum ratio of 9 %, one concrete and two steel entries; its release; the fixture
// on it.
#ifndef STBNCH_TEST_CALC15_FALL_H
#define STBNCH_TEST_CALC15_FALL_H

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "stbnch/section/calc15_record.h"
#include "juvlib/juv_notbuilt.h"

// 0, or 1 when the material set could not be created.
inline int Init_Rechteck_Fall(Calc15Record* r)
{
    std::memset(r, 0, sizeof *r);
    if (Create_Material_Set(&r->Materialien, 1, 2) != 0) return 1;
    Init_Calc15_Record(r);
    r->Querschnittstyp = QT_RECHTECK;
    r->Breite = 30.0;
    r->Hoehe = 50.0;
    r->Betonflaeche = 0.15;
    r->Achsabstand_Oben = r->Achsabstand_Unten = 5.0;
    r->Hoechstbewehrung = 9.0;
    r->Hoechstgrad_In_Prozent = 1;
    return 0;
}

inline void Free_Rechteck_Fall(Calc15Record* r)
{
    Free_Calc15_Lastsatz(&r->Schnittgroessen);
    for (Calc15Lastsatz* s : {&r->Lastsatz_Riss, &r->Lastsatz_Ermuedung, &r->Lastsatz_Spannung,
                              &r->Lastsatz_Dichtheit, &r->Lastsatz_Brand})
        Free_Calc15_Lastsatz(s);
    Free_Calc15_Ergebnisse(&r->Ergebnisse);
    Free_Material_Set(&r->Materialien);
}

// Fixture on the case: standard error captured, the reports of missing functions cleared.
class RechteckFall : public testing::Test {
protected:
    void SetUp() override
    {
        r_ = std::make_unique<Calc15Record>();
        ASSERT_EQ(0, Init_Rechteck_Fall(r_.get()));
        Reset_Not_Yet_Built_Reports();
        testing::internal::CaptureStderr();
    }
    void TearDown() override
    {
        testing::internal::GetCapturedStderr();
        Reset_Not_Yet_Built_Reports();
        Free_Rechteck_Fall(r_.get());
    }
    std::unique_ptr<Calc15Record> r_;
};

#endif
