// The stress-proof fixture of the state I tests: a rectangle with two reinforcement layers and
// one tendon, and the corner stresses the tests apply. Stresses MN/m².
#ifndef SPANNUNGEN_FIXTURE_H
#define SPANNUNGEN_FIXTURE_H

#include <cstring>

#include "bridge/proofs/brnach_spannungen.h"
#include "bridge/proof_section/inpdaten.h"
#include "juvlib/juv_heap.h"
#include "nad/nad_ec2.h"
#include "nad/nad_registry.h"
#include "bridge/testing/proof_fixture.h"

// Rectangle 100 cm wide, 200 cm high (z downwards); corners top left, top right, bottom right,
// bottom left. Corner stresses -10, -10, 2, 2: sigma(z) = -10 + 12 z / 200.
// E_c = 40000, E_s = 200000 (ratio 5), E_p = 195000 (ratio 4.875).
// Tendon at z = 180: sigma_c = 0.8 -> sigma_p = 3.9.
// Layer 0 at z = 190: sigma_c = 1.4 -> 7.0; layer 1 at z = 10: sigma_c = -9.4 -> -47.0.
struct Spannungen {
    ProofDir dir;
    InpDatensatz inp;
    SpannungsberechnungErgebnis erg;
    double y[4] = {0, 100, 100, 0}, z[4] = {0, 0, 200, 200};
    NachweisBewehrungslage lagen[2];
    Spannstahllage lage;
    Spannstahltyp typ;
    Spannungen()
    {
        std::memset(&inp, 0, sizeof inp);
        std::memset(&erg, 0, sizeof erg);
        std::memset(lagen, 0, sizeof lagen);
        std::memset(&lage, 0, sizeof lage);
        std::memset(&typ, 0, sizeof typ);
        NachweisQuerschnitt& nq = inp.querschnitt;
        nq.werte[0].typ = QUERSCHNITT_RECHTECK;
        nq.umriss[0] = {y, z, 4};
        nq.material.beton.f_ck = 35000.0;
        nq.material.beton.E_cm = 40000000.0;
        nq.material.stahl.f_yk = 500000.0;
        nq.material.stahl.E_s = 200000000.0;
        nq.anzLagen[0] = 2;
        const double zl[2] = {190.0, 10.0};
        for (int i = 0; i < 2; ++i) {
            lagen[i].flaeche[0] = 10.0;
            lagen[i].y1[0] = 10.0, lagen[i].y2[0] = 90.0;
            lagen[i].z1[0] = lagen[i].z2[0] = zl[i];
        }
        nq.lagen = lagen;
        lage.d1 = 50.0, lage.d2 = 180.0, lage.d10 = 1000.0;
        typ.eModul = 195000.0, typ.fpk = 1770.0;
        inp.spannstahl.anzahl = 1;
        inp.spannstahl.lagen = &lage;
        inp.spannstahl.typen = &typ;
        NadEC2Parameter* nad = Get_NAD_EC2();
        nad->K1_Spannung = 0.6, nad->K2_Spannung = 0.45, nad->K3_Spannung = 0.8, nad->K5_Spannung = 0.75;
    }
    ~Spannungen() { JUVFree(__FILE__, __LINE__, "test", erg.rows); }
    int Zeile(int code, const double s[4], int state = 1)
    {
        return Calc_Nachweis_Spannungen(&inp, code, state, nullptr, &erg, 3, 1, 0, s, 0, 0, 0, 0);
    }
};

inline const double kEcken[4] = {-10.0, -10.0, 2.0, 2.0};

#endif
