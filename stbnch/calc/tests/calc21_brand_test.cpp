// Fire design of a biaxial rectangle at a uniform 500 °C: the hot values against EN 1992-1-2
// Table 3.1 (siliceous, kc = 0.60) and Table 3.2a (hot-rolled class N, ks = 0.78, kEs = 0.60),
// and the capacity of the designed areas in the hot state. Units: cm, cm², N/mm², kN, kNm.
#include <gtest/gtest.h>

#include <memory>

#include "calc21_brand.h"
#include "calc21_kern.h"
#include "calc21_record.h"
#include "stbmat.h"

namespace {

struct Brand21 {
    std::unique_ptr<Calc21Record> r = std::make_unique<Calc21Record>();
    Brand21(double As, double My)
    {
        Init_Calc21_Record(r.get());
        r->Querschnittstyp = Q21_RECHTECK;
        r->Hoehe = 50, r->Breite = 30;
        r->Achsabstand_Oben = r->Achsabstand_Unten = r->Achsabstand_YP = r->Achsabstand_YM = 5;
        r->Gruppen_Anzahl = 4;
        MaterialSet& m = r->Materialien;
        Create_Material_Set(&m, 1, 4);
        m.Normfamilie = 4;
        m.Normkennung_EC2 = 1;
        m.Beton[0].Fck = m.Beton[0].Fcd = 30.0;
        m.Beton[0].Ecm = 33000.0;
        m.Beton[0].Fctm = 2.9;
        m.Beton[0].Eps_c = -2.0, m.Beton[0].Eps_cu = -3.5, m.Beton[0].Exponent = 2.0;
        m.Beton[0].Klassenindex = BETON_FREI;
        for (int i = 0; i < 4; ++i) {
            MaterialKlasse& s = m.Stahl[i];
            s.Fyk = s.Fy = s.Fyd = s.Ftd = 500.0;
            s.Es = 200000.0;
            s.Eps_uk = s.Eps_s_lim = 25.0;
            s.Klassenindex = STAHL_FREI;
            r->Gruppen[i].Brandwert = 500.0;
            r->Gruppenwerte[i][0] = As;
        }
        r->Brandbemessung = 1;
        r->Brand_Verfahren = -1;
        r->Brand_Temperatur = 500.0;
        Alloc_Calc21_Schnittgroessen(&r->Schnittgroessen, 1);
        Calc21Schnittgroesse* k = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
        k[0].w[0] = 1.0, k[0].w[2] = My;
        Alloc_Calc21_Ergebnisse(&r->Ergebnisse, 1);
    }
    ~Brand21()
    {
        Free_Calc21_Schnittgroessen(&r->Schnittgroessen);
        Free_Calc21_Ergebnisse(&r->Ergebnisse);
        Free_Material_Set(&r->Materialien);
    }
};

}  // namespace

TEST(Calc21Brand, HotValuesAndCapacityAtUniformTemperature)
{
    // 4 x 5 cm² at 500 °C: the bottom pair carries 10 cm² x 390 N/mm² = 390 kN at a lever arm
    // of about 0.9 x 45 cm, some 158 kNm. 60 kNm passes (the hot areas needed, below 5 cm² per
    // group); 400 kNm needs about 400 / (0.405 m x 390 MN/m²) = 25 cm² at the bottom: code 4,
    // every group -4.
    struct Fall {
        double My;
        int code;
    } faelle[] = {{60.0, 0}, {400.0, 4}};
    for (const Fall& f : faelle) {
        Brand21 b(5.0, f.My);
        const int code = Calc_Kern_21_Brand(b.r.get(), nullptr, nullptr, nullptr);
        EXPECT_EQ(code, f.code) << f.My;
        EXPECT_NEAR(b.r->Brand_Ergebnis.werte[0], 0.60 * 30.0, 1e-9);   // N/mm²
        EXPECT_NEAR(b.r->Gruppenergebnisse[0].brand_stahl[0], 0.78 * 500.0, 1e-9);
        EXPECT_NEAR(b.r->Gruppenergebnisse[3].brand_stahl[2], 0.60 * 200000.0, 1e-6);
        const Calc21Ergebnis& e = b.r->Ergebnisse[0];
        if (f.code == 0) {
            for (int i = 0; i < 4; ++i) {
                EXPECT_GT(e.As_brand[i], 0.0);
                EXPECT_LT(e.As_brand[i], 5.0);
            }
        } else {
            for (int i = 0; i < 4; ++i) EXPECT_EQ(e.As_brand[i], -4.0);
        }
    }
}

TEST(Calc21Brand, HotModelOnlyForRectangles)
{
    Brand21 b(5.0, 60.0);
    const double red[4] = {1, 1, 1, 1};
    PluvenQuerschnittsgruppe* slots[135] = {};
    b.r->Querschnittstyp = Q21_PLATTENBALKEN;
    EXPECT_EQ(Build_Brand_Querschnitt(b.r.get(), &b.r->Materialien, red, nullptr, 0, slots), nullptr);
    b.r->Querschnittstyp = Q21_RECHTECK;
    EXPECT_EQ(Build_Brand_Querschnitt(b.r.get(), &b.r->Materialien, red, nullptr, 1, slots), nullptr);
}
