// The design request of the state-II proof kinds (buckling safety and deformations in state II):
// one cross-section with its given reinforcement and one pair of internal forces, answered with
// the reinforcement, the two edge strains and the section height.
#ifndef BEMESSUNG_15_ANFRAGE_H
#define BEMESSUNG_15_ANFRAGE_H

#include <cstdint>

struct Bemessungsanfrage {
    uint32_t flags;            // 0x100000 accidental, 0x200000 seismic design situation
    const int32_t* kennzahlen; // section words of a proof parameter record; null: no request
    const float* parameter;    // its parameter floats
    void* extra;               // the third item of the parameter lookup
    double As_2, As_1;         // given reinforcement (cm²): top (circle inner), bottom (outer)
    double N, M;               // kN, kNm
    double Ergebnis_As_2, Ergebnis_As_1;    // cm², -1 on failure
    double Dehnung_Oben, Dehnung_Unten;     // ‰, 0 on failure
    double Hoehe;                           // m, 0 on failure
};

// The one request of the run; nothing in this module fills it.
extern Bemessungsanfrage Bemessung_Anfrage;

#endif
