// Generated load-collective groups and proof-list parameters: the records the editor exchange
// fills and writes. The generation rule's operations are not built yet: each reports so and
// returns its failure value.
#ifndef NWGNZELK_NOTBUILT_H
#define NWGNZELK_NOTBUILT_H

#include <cstdint>

struct LastkollektivListe;

enum { LKOM_TYP_CODE = 100, LKOM_VERSION = 4, LKOM_SCHALTER = 5 };

// One factor row of a generation rule.
struct LkomFaktorZeile {
    int32_t wert1;
    int32_t wert2;
    float faktoren[4];
};

// Generation rule: the user data of a group of type code 100.
struct LkomVorschrift {
    int32_t typCode;          // 100
    int32_t version;          // 4
    int32_t zustand;          // bit 0: the collectives have been generated
    int32_t anzahlGeneriert;  // generated collectives
    int32_t regelZeilen;      // rule rows
    int32_t optionA;
    int32_t optionB;
    int32_t optionC;
    int32_t schalter[LKOM_SCHALTER];
    int32_t* regeln;          // regelZeilen x 4, owned
    int32_t m1, m2, m3;       // factor rows of the three sections
    int32_t wert1, wert2;
    LkomFaktorZeile* faktoren;  // m1 + m2 + m3 rows, owned
    LastkollektivListe* generiert;  // owned, not saved
};

// An empty rule with room for the rule rows and the factor rows; negative sizes count as 0.
// Null on failure.
LkomVorschrift* Make_LkomVorschrift(int32_t rows, int32_t m1, int32_t m2, int32_t m3);
// New sizes; the leading rows that fit stay. 1, or 0 on failure.
int Resize_LkomVorschrift(LkomVorschrift* rule, int32_t rows, int32_t m1, int32_t m2, int32_t m3);
// Frees arrays, generated list and record.
void Free_LkomVorschrift_Direct(LkomVorschrift* rule);

// Global proof parameters: the user data of a proof list whose table has type code 100.
struct NachweislistenParameter {
    int32_t schnee;       // snow flag
    int32_t para[2];
    double paraWerte[8];
    int32_t holz[4];
    double holzWerte[4];
    double holzWeitere[5];
    int32_t mehr;
    double mehrWerte[6];
};

// The values of a new record.
extern const NachweislistenParameter NachweislistenParameterStandard;

#endif
