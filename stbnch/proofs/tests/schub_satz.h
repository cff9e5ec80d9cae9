// Material set of the shear tests: C30/37 (fck 30, fctm 2.9, fcd 17 N/mm²) and B500 (fyd
// 500/1.15) with γc 1.5, γs 1.15 under Eurocode 2 with an annex block of the German values
// (CRd,c 0.15, k1 0.12, ν 0.75, cot θ 0.5773503 .. 3, ρw,min 0.16); the variant word of the block
// (German annex or not) and the code flags are switched by the tests. And the rectangle 30 × 60 cm
// with d 55 cm of the design examples.
#ifndef MATERIAL_TEST_SCHUB_SATZ_H
#define MATERIAL_TEST_SCHUB_SATZ_H

#include "nad/nad_ec2.h"
#include "stbnch/proofs/schub.h"
#include "material/stbmat.h"
#include "material/stbmat_gesetze.h"

struct SchubSatz {
    MaterialSet m;
    explicit SchubSatz(bool deutsch = true)
    {
        Clear_Material_Set(&m);
        Create_Material_Set(&m, 1, 2);
        m.Normfamilie = 1;
        m.Normkennung_EC2 = 1;
        m.Gamma_C = 1.5;
        m.Gamma_S = 1.15;
        m.Beton[0].Klassenindex = 9;
        m.Beton[0].Rohdichte = 2200.0;
        m.Stahl[0].Klassenindex = m.Stahl[1].Klassenindex = 4;
        Calc_Materialgesetze(&m, 0);
        Init_EC2_Sicherheitsbeiwerte(1, m.Nad);
        m.Nad->Basis = deutsch ? 1 : 0;
        m.Beton[0].Fck = 30.0;
        m.Beton[0].Fctm = 2.9;
        m.Beton[0].Fcd = 17.0;
        m.Beton[0].Eta_1 = 1.0;
        m.Stahl[0].Fyd = m.Stahl[1].Fyd = 500.0 / 1.15;
    }
    // DIN 1045-1: no Eurocode flag.
    SchubSatz& din()
    {
        m.Normkennung_EC2 = 0;
        return *this;
    }
    ~SchubSatz() { Free_Material_Set(&m); }
};

// Rectangle 30 × 60 cm, d 55 cm, edge distances 5 cm, Asl 10 cm², B500 links, VEd = VEd,red;
// cover c_v,l 2.5 cm, so the lever-arm bound max(550 - 25 - 30, 550 - 50) = 500 mm of DIN 1045-1
// 10.3.4(2) stays above z = 0.9 d = 495 mm.
inline SchubbemessungRecord Rechteck_30_60(MaterialSet* m, double VEd)
{
    SchubbemessungRecord r;
    Init_Schubbemessung_Record(&r);
    r.form = 0;
    r.bw = 30.0;
    r.h = 60.0;
    r.d = 55.0;
    r.d_2 = r.d_3 = 55.0;
    r.rand_oben = r.rand_unten = 5.0;
    r.Asl = 10.0;
    r.VEd = r.VEd_red = VEd;
    r.buegelstahl = 4;
    r.c_vl = 2.5;
    r.material = m;
    return r;
}

#endif
