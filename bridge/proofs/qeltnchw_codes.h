// The proof codes of the bridge module: one table of the codes with what the element driver and
// the calculation's proof filter need per code, and the codes a member of each family takes; the
// names of the codes and their family ranges come from the proof editor's nchw_codes.h.
#ifndef QELTNCHW_CODES_H
#define QELTNCHW_CODES_H

#include <cstdint>

#include "bridge/proofs/qeltnchw.h"
#include "bridge/materials/spannstahl.h"
#include "nachweise/proof_editor/nchw_codes.h"

// The rules of the element driver, one per proof routine.
enum BrRegel {
    REGEL_KEINE,  // the code passes through
    REGEL_BIEGUNG_4227, REGEL_RISS_4227, REGEL_HAUPTZUG_4227, REGEL_SCHUBBRUCH_4227,
    REGEL_BETON_4227, REGEL_BIEGUNG, REGEL_SCHUB, REGEL_ROBUSTHEIT,
    REGEL_ERMUEDUNG_VEREINFACHT, REGEL_ERMUEDUNG_SCHWINGBREITEN, REGEL_RANDSPANNUNGEN, REGEL_RISS,
    REGEL_SPANNUNGEN_BAU, REGEL_SPANNUNGEN_SELTEN, REGEL_SPANNUNGEN_QUASI, REGEL_SPANNSTAHL,
    REGEL_DEKOMPRESSION, REGEL_HAUPTZUG, REGEL_KRIECHEN,
    REGEL_ANZAHL
};

// The values of a row that a rule reads, as bits of their row indexes.
enum : uint32_t {
    LIEST_N = 1u << ZEILE_N,
    LIEST_NM = LIEST_N | 1u << ZEILE_MY | 1u << ZEILE_MZ,
    LIEST_KRAEFTE = LIEST_NM | 1u << ZEILE_QY | 1u << ZEILE_QZ | 1u << ZEILE_T,
    LIEST_ECKEN = 0xFu << ZEILE_SIGMA1
};

// One proof code.
struct BrNachweiscode {
    int code;
    BrRegel regel;
    int durchgaenge;    // passes of the rule over the rows
    uint32_t liest;     // LIEST_* bits of the row values the rule reads
    bool zustand;       // reads the stored stress state of its family (codes 350, 550)
    int werte;          // values per row of the code's proof group
    int klasse;         // DIN FB 102 requirement class it proves (1 .. 5 = A .. E), 0 every class
    bool spannglieder;  // refused for a member without tendons
};

// The table's entry of a code, null for a code the table does not hold (no rule, one value per
// row, every class, no tendons needed).
const BrNachweiscode* Find_Br_Nachweiscode(int code);
// The code family of a code (NORM_DIN4227, NORM_FB102, NORM_EUROCODE), -1 for none; the free
// codes belong to none.
int Get_Nachweiscode_Familie(int code);
// Whether the code is proved for a member of the DIN FB 102 requirement class `kategorie`: a
// code of every class always, else its class; class D proves its crack widths by the proof of
// class C.
bool Is_Klasse_Des_Bauteils(const BrNachweiscode& e, int kategorie);
// Whether the code is a proof the element's summary accounts for: not the creep-producing load
// collectives (398, 399), which only gather their loads.
bool Is_Br_Nachweis(int code);

#endif
