// State of the calculation pass that the proofs read: the mode word of the current run, the
// two result readers with their load-case tables, the listing level of an element, the class
// of a proof code and the labels of the result components.
#ifndef LAUFZUSTAND_H
#define LAUFZUSTAND_H

#include <cstdint>

#include "dozuriro/extraction/appextr_results.h"
#include "juvlib/juv_param.h"

struct Lastfall;
struct Extremierung;

// Mode word of a run: 0x10000000 no computed load cases, 0x20000000 proofs from
// "#STARTNACHWEISE" and no "lkex.xtr". The creep run has both bits, the proof run neither.
enum {
    NW_LAUF_OHNE_RECHENLASTFAELLE = 0x10000000,
    NW_LAUF_STARTNACHWEISE = 0x20000000,
    NW_LAUF_KRIECHEN = 0x30000000
};
extern int NachweisLaufModus;
// 1 during the creep run: the listing hooks stay silent.
extern int ErsterDurchgang;

// Values of one load-case row: displacements and rotations 0-5, forces 6-11, corner stresses
// 12-15.
enum {
    NW_ZEILE_WERTE = 16,
    NW_KOLLEKTIV_WERTE = 12,
    NW_KRITERIEN = 16,
    NW_KRAFT_ERSTER = 6,
    NW_SPANNUNG_ERSTER = 12
};

// The two result readers of a run: "lfr2.xtr" (16 values) and "lkr2.xtr" (12 values). The
// calculation pass opens, loads and closes them; the hooks read their windows.
extern XtrErgebnisDatei LastfallErgebnisse;
extern XtrErgebnisDatei KollektivErgebnisse;

// One computed load case of the proof run (a "CALCLOADS" line).
struct RechenLastfall {
    JUVParamHeader header;  // type word (100001/100002), id, number = target index, name
    int32_t zielIndex;      // 0-based index of the computed case in the load-case window
    int32_t quellIndex;     // 0-based index of the case it starts from
    int32_t art;            // 0, 1 or 2
    Lastfall* zielLastfall;   // case number zielIndex + 1 of the read-back tree, or null
    Lastfall* quellLastfall;  // case number quellIndex + 1, or null
};
// Listing labels of the 16 result components (12-15 the corner stresses).
extern const char* const* SchnittgroessenKuerzel;

// Slot 32 of the module's hook table: the listing label of criterion 0-15; null for any other
// index.
const char* Get_Kriterium_Text(int code, int maximum, Extremierung* ex);
// The design mode of the point when its table flags are set, else 0.
int Get_Element_Info_Value(int point);
// The design mode of a point as the reinforced-concrete engine answers it; the engine glue
// registers it at start-up, unregistered every point answers 0.
struct LaufBemessungsDienst {
    int (*info_wert)(int point);
};
extern LaufBemessungsDienst LaufBemessung;
// The current tree's load case of the load-case reader's case at the index, or null.
Lastfall* Get_Run_Lastfall(int case_index);
// Class code of a proof code (the codes of one record class share it); 0 for other codes.
int Get_Nachweistyp_Class(int code);

// The host's application number for the proofs: read once when a calculation holds it and
// given back at its end; while none is held each call asks the host. Hold gives 1 when it
// read the number, 0 when it was held already (the holder that read it releases it).
int Get_Lauf_Anwendungsnummer(void);
int Hold_Lauf_Anwendungsnummer(void);
void Release_Lauf_Anwendungsnummer(void);

#endif
