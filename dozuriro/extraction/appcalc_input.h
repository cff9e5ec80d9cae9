// The result library's own writer of the calculation input ("EINWIRK", "LOADBOXES",
// "LOADCASES" and "#NACHWEISE" in the grammar of Read_Einwirkungsbaum_Input and
// Read_Nachweise_Section), the swap of the current trees around a calculation, the reader of the
// proofs back into the current proof list, and the timber forms: extremizations split per
// load-duration class or per deflection part, collectives with the modification factor and the
// partial factors of their situation.
#ifndef APPCALC_INPUT_H
#define APPCALC_INPUT_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/extraction/dz_calcinput.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"

// Entry filter: asked for the target (Lastfall*) of every load-case entry; a negative answer, or
// a filter without callback, leaves the entry out of the file and out of the counts. Entries
// that name actions always pass. A null filter lets everything pass.
typedef int (*NachweisEintragFilterFct)(void* target, void* user);
struct NachweisEintragFilter {
    NachweisEintragFilterFct pruefen;
    void* benutzer;
};

// Situations of the timber record.
enum { HOLZ_NORMAL = 0, HOLZ_VORGABE1 = 1, HOLZ_VORGABE2 = 2, HOLZ_FEST = 3 };
enum { HOLZ_KLASSEN = 5, HOLZ_KATEGORIEN = 11 };
enum { HOLZ_FLAG_B_DURCHBIEGUNG = 0x10000 };  // deflection form of collectives of code 222

// Timber parameters of one proof.
struct HolzParameter {
    double kmod[HOLZ_KLASSEN];  // load-duration classes 0 to 4
    double kmod6;
    double situationKmod[4];    // normal (not read), preset 1, preset 2, fixed
    double faktor1[4];
    double faktor2[4];
    double kdef;
    int32_t klassen;            // kmod values the duration split tries
    int32_t nutzungsklasse;
    int32_t flagA;              // enables the sixth kmod
    int32_t flagB;              // low half 1: part C of code 222 as part B; bit 16: deflection
                                // form of collectives (HOLZ_FLAG_B_DURCHBIEGUNG)
};

// Category factors by category 1 to 11: the first table serves the codes 221 to 225, the second
// the codes 121 to 125. Init_Holz_Parameter puts their defaults back.
extern double HolzKategorieFaktoren1[HOLZ_KATEGORIEN];
extern double HolzKategorieFaktoren2[HOLZ_KATEGORIEN];

// Fills the record for a proof type code; 0 for a null record, else 1.
typedef int (*HolzParameterFct)(HolzParameter* record, Nachweisliste* list, int32_t code);

enum {
    NW_EINGABE_HOLZ = 0x1,             // a timber record for every proof
    NW_EINGABE_HOLZ_DURCHBIEGUNG = 0x2 // sets HOLZ_FLAG_B_DURCHBIEGUNG in the record
};
struct NachweisEingabeOptionen {
    int32_t flags;
    HolzParameterFct fuellen;  // null: Init_Holz_Parameter
};

// Load cases listed in "LOADCASES" instead of those of the tree; a null case ends the write.
struct ZusatzLastfallQuelle {
    int32_t anzahl;
    Lastfall* (*lastfall)(int32_t index);
};

// Writer of the caller's own sections; 0 on failure.
typedef int (*NachweisEingabeZusatzFct)(FILE* fp);

// ---- File-level operations --------------------------------------------------------------------

// Restores first when swapped (removing file_name), then moves the current action tree and proof
// list into the library's slots and sets the current ones null. A null file name ends here with
// 1. Otherwise writes the load sections, the proof section (options may be null) and the extra
// writer's sections into the file. 1; on a failure the trees are restored and "Fehler beim
// Schreiben der Nachweis-Eingabedatei !!!" is logged with severity 3 (which does not return).
int Write_Nachweis_Eingabe(const char* file_name, const NachweisEintragFilter* filter,
                           NachweisEingabeZusatzFct extra, const NachweisEingabeOptionen* options);
int Write_Nachweis_Eingabe_Std(const char* file_name, const NachweisEintragFilter* filter,
                               NachweisEingabeZusatzFct extra);
// Reads "#NACHWEISE" of the file into the current proof list against the current action tree
// (the single kind given, every member selected). 1; otherwise "Fehler beim Lesen der
// Nachweisinformationen !!!" with severity 3.
int Read_Nachweis_Informationen(const char* file_name, NachweisLaufFct lookup, int32_t kind);
// When swapped: frees the current trees, puts the saved ones back, removes file_name (null:
// nothing removed) and returns 1; 0 when nothing was swapped.
int Restore_Nachweis_Eingabe(const char* file_name);

// ---- Sections ---------------------------------------------------------------------------------

// "EINWIRK", "LOADBOXES" and "LOADCASES"; 0 for a null file or tree, a missing record or a
// stream error.
int Write_Lastmodell_Eingabe(FILE* fp, const Einwirkungsbaum* tree,
                             const ZusatzLastfallQuelle* cases);
// "#NACHWEISE" with the switched-on proofs; 0 for a null file or list, a missing record or a
// stream error.
int Write_Nachweise_Section(FILE* fp, Nachweisliste* list, const NachweisEintragFilter* filter,
                            const NachweisEingabeOptionen* options);
int Write_Nachweise_Section_Std(FILE* fp, Nachweisliste* list,
                                const NachweisEintragFilter* filter);
// One collective block; record null: the plain form.
int Write_Lastkollektiv_Eingabe(FILE* fp, int32_t code, const Lastkollektiv* collective,
                                const NachweisEintragFilter* filter, const HolzParameter* record);

// ---- Timber record ----------------------------------------------------------------------------

int Init_Holz_Parameter(HolzParameter* record, Nachweisliste* list, int32_t code);
// The options' function or Init_Holz_Parameter; option bit NW_EINGABE_HOLZ_DURCHBIEGUNG then sets
// HOLZ_FLAG_B_DURCHBIEGUNG.
int Call_Holz_Parameter(const NachweisEingabeOptionen* options, HolzParameter* record,
                        Nachweisliste* list, int32_t code);
// 1 when class k takes part in the duration split of the extremization (kmod and the two
// factors set), else -1.
int Find_Holz_kmod(int32_t code, const Extremierung* extremization, int k, double* kmod,
                   double* factor1, double* factor2, const NachweisEintragFilter* filter,
                   const HolzParameter* record);
// The first int of the proof list's parameters, unlimited; 0 without parameters.
int32_t Get_Nutzungsklasse(const Nachweisliste* list);

#endif
