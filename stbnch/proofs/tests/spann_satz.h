// Material set of the stress tests: the shear tests' set with plain laws for hand values:
// concrete fcd 17, εc2 -2 ‰, εcu -3.5 ‰, parabola n 2, Ecm 33000, no tension; steel Es 200000,
// fyd 435, ftd 460, εuk 25 ‰ (MN/m²).
#ifndef STBNCH_TEST_SPANN_SATZ_H
#define STBNCH_TEST_SPANN_SATZ_H

#include "stbnch/proofs/tests/schub_satz.h"

struct SpannSatz : SchubSatz {
    SpannSatz()
    {
        BetonKlasse& c = m.Beton[0];
        c.Fcd = 17.0;
        c.Eps_c = -2.0;
        c.Eps_cu = -3.5;
        c.Exponent = 2.0;
        c.Ecm = 33000.0;
        c.Eps_ct_Grenze = c.Eps_ct_Spitze = 0.0;
        c.Nichtlinear = 0;
        for (int i = 0; i < 2; ++i) {
            MaterialKlasse& st = m.Stahl[i];
            st.Es = 200000.0;
            st.Fyd = 435.0;
            st.Ftd = 460.0;
            st.Eps_uk = 25.0;
        }
    }
};

#endif
