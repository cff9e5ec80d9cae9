// Actions editor window and proof definitions editor: what the module calls of them that is not
// built yet. Each reports so and returns its failure value. The headers of the built records
// and calls are included.
#ifndef NACHWEISE_NOTBUILT_H
#define NACHWEISE_NOTBUILT_H

#include <cstdint>
#include <cstdio>

#include "einwirk.h"
#include "einwirk_io.h"
#include "einwirk_fenster.h"
#include "einwirk_print.h"
#include "einwirk_publish.h"
#include "nchw_records.h"
#include "nchw_typ.h"

// Line writers of the proof block: writer(file, proof, child, flags), 1 on success; slot 0 one
// extreme-value rule, slot 1 one load collective, slot 2 one generation rule as a group.
typedef int (*NachweisZeilenSchreiber)(FILE* fp, NachweisKnoten* proof, void* child, int flags);
struct NachweisEingabeSchreiberTabelle {
    NachweisZeilenSchreiber schreiber[3];
};
typedef const NachweisEingabeSchreiberTabelle* NachweisEingabeSchreiber;
// The standard table of the three line writers below.
extern const NachweisEingabeSchreiberTabelle NachweisEingabeSchreiberStandard;

int Write_Extremierung_Zeilen(FILE* fp, NachweisKnoten* proof, void* rule, int flags);
int Write_Lastkollektiv_Zeilen(FILE* fp, NachweisKnoten* proof, void* collective, int flags);
int Write_Generierungsvorschrift_Zeilen(FILE* fp, NachweisKnoten* proof, void* rule, int flags);
// The block "#NACHWEISE" of the calculation input; writers null means the standard table.
// 1 when the closing line was written.
int Write_Nachweise_Calc_Input(FILE* fp, int linear, int nonlinear, NachweisEingabeSchreiber writers);

// ---- Creep-producing load cases ---------------------------------------------------------------

struct KriechLastfallZeile {
    int32_t lastfall;  // load-case number
    double faktor1;    // combination factor
    double faktor2;    // partial factor
    double produkt;
};
struct KriechLastfallListe {
    int32_t anzahl;
    int32_t modus;  // 0 own factors, 1 standard
    KriechLastfallZeile* zeilen;  // null without rows
};
// Two slots per code family (DIN 4227, DIN Fachbericht 102, Eurocode): the self-weight subset,
// then all creep-producing load cases.
enum { KRIECH_LASTFALL_LISTEN = 6 };
extern KriechLastfallListe* KriechLastfallListen[KRIECH_LASTFALL_LISTEN];

// ---- Object slots of a proof type -------------------------------------------------------------

// Distributes the object ids into the slots of the proof's integers that the proof type
// defines: the number of ids placed.
int Map_Nachweis_Objekte_In(int32_t code, const int32_t* ids, int32_t count, int32_t* ints,
                            int32_t n_ints);
// Collects the object ids from those slots in slot order, at most capacity: their count.
int Map_Nachweis_Objekte_Out(int32_t code, const int32_t* ints, int32_t n_ints, int32_t* out,
                             int32_t capacity);

// ---- Exchange with the editors ----------------------------------------------------------------

// Proof-type filter handed to the proofs editor: 1 when the proof code may be offered.
typedef int (*NachweisTypFilter)(int code);

// Argument record of the proofs editor ("NACHWEISE-ARGS"): the editor may leave the number of
// the proof current at its end in nachweis.
struct NachweisArgs {
    int32_t modus;
    int32_t nachweis;       // numbers, -1 for each one not given
    int32_t extremierung;
    int32_t lastkollektiv;
    int32_t gruppe;
    int32_t werte[4];       // taken over from the editor's current record
    NachweisTypFilter filter;
};
// The proofs editor's current argument record, or null.
extern NachweisArgs* AktuelleNachweisArgs;

// View state of the proofs editor ("NACHWEISE-STATE"); its content is the editor's.
struct NachweisZustand {
    int32_t werte[16];
};

// Proofs editor.
void Read_NACHWEISE_2003(void* arg1, void* arg2, FILE* fp);
void Write_NACHWEISE_2003(FILE* fp);
void Refresh_Nachweise(void);
int Edit_Nachweise(NachweisArgs* args);  // non-zero when ended with acceptance
int Get_Nachweise_State(NachweisZustand* state);
int Write_NACHWEISE_STATE(FILE* fp, const NachweisZustand* state);
int Write_NACHWEISE_ARGS(FILE* fp, const NachweisArgs* args);  // null: the current default
// One of at most four extra buttons of the proofs window.
int Register_Nachweis_Button(const char* picture, const char* text, void (*action)(void));

// Safety factors of "nachweis.val", read at every load of the proof types.
void Read_Nachweis_Val(void);

#endif
