// Superposition of load-case results into the result buffers of extremizations, load
// collectives and load-collective groups, for one batch of result points.
//
// A load collective is a fixed sum of factored load cases. An extremization forms, per result
// value, the most unfavourable combination: per leading action, the unfavourable one of two
// partial factors per load case, and the worst member of each family of mutually exclusive load
// cases (calculation types 30 to 56) and of alternative sub-groups (group kind 30). A group forms
// the extremes over its collectives.
//
// The buffers belong to the caller. Their matrix is made here on first use (from the tracked
// heap) when its values pointer is null, with the rows and columns preset in the buffer; the
// caller releases it. The filled flag and the provenance grid are reset at the start of every
// operation. A callback that answers 0 contributes nothing; it is no failure.
#ifndef DZ_LOADNCHW_SUPER_H
#define DZ_LOADNCHW_SUPER_H

#include <cstdint>

#include "dozuriro/model/ergmatrix.h"
#include "dozuriro/model/extrinfo.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"

// Result sources: nonzero with the view filled (values, rows, columns, row stride; for an action
// also the min and max plane offsets), or 0 when there is none.
typedef int (*LastfallErgebnisFct)(Lastfall* load_case, void* user, ErgebnisMatrix* view);
typedef int (*EinwirkungErgebnisFct)(Einwirkung* action, void* user, ErgebnisMatrix* view);
typedef int (*KollektivErgebnisFct)(Lastkollektiv* collective, void* user, ErgebnisMatrix* view);

// Buffer of an extremization: min and max planes per row (min at 0, max at n x n, row stride
// 2 x n x n when made here).
struct ExtremierungsPuffer {
    int32_t filled;                       // 0 until the first contribution was written
    LastfallErgebnisFct loadCaseResult;
    EinwirkungErgebnisFct actionResult;   // null: actions are expanded into their load cases
    void* userData;                       // passed to both callbacks
    ErgebnisMatrix result;
    ExtrInfoGrid* provenance;             // or null
};

// Buffer of a load collective: plain rows (row stride = columns when made here).
struct KollektivPuffer {
    int32_t filled;
    LastfallErgebnisFct loadCaseResult;
    KollektivErgebnisFct collectiveResult;  // used only without a load-case source
    void* userData;
    ErgebnisMatrix result;
    ExtrInfoGrid* provenance;
};

enum { GRUPPE_MIT_KOLLEKTIVWERTEN = 0x1 };  // keep every collective's result vector

// Buffer of a load-collective group.
struct GruppenPuffer {
    int32_t filled;                         // min/max planes written
    int32_t options;                        // GRUPPE_MIT_KOLLEKTIVWERTEN
    LastfallErgebnisFct loadCaseResult;
    EinwirkungErgebnisFct actionResult;     // carried for the engine; the superposition ignores it
    KollektivErgebnisFct collectiveResult;
    void* userData;
    double* collectiveValues;  // rows x (columns x collectives), made on first use with the option
    int32_t rows;              // plain result size of one collective
    int32_t columns;
    int32_t collectiveStride;  // row stride of collectiveValues: columns x collectives
    ErgebnisMatrix result;     // min and max planes of rows x columns
    ExtrInfoGrid* provenance;
};

// Composite provenance kinds of a whole collective.
enum : uint32_t {
    EXTRINFO_KOLLEKTIV_ALS_TERME = EXTRINFO_QUELLE | EXTRINFO_KOLLEKTIV_TERME | EXTRINFO_NUR_TERME,
    EXTRINFO_KOLLEKTIV_MIT_TERMEN = EXTRINFO_QUELLE | EXTRINFO_KOLLEKTIV_TERME
};

// Passes of an extremization entry: -1 the ordinary load cases, 30..56 one family.
enum { SUPERPOS_GEWOEHNLICH = -1, SUPERPOS_FAMILIE_MIN = 30, SUPERPOS_FAMILIE_MAX = 56 };

// 1 on success, 0 on a null argument or a failed allocation (what was written stays).
int Calc_Extremierung_Superposition(Extremierung* extremization, ExtremierungsPuffer* buffer);
int Calc_Lastkollektiv_Superposition(Lastkollektiv* collective, KollektivPuffer* buffer);
int Calc_LastkollektivGruppe_Superposition(LastkollektivGruppe* group, GruppenPuffer* buffer);
// flags: NW_COUNT_EXTREMIERUNGEN, NW_COUNT_LASTKOLLEKTIVE, NW_COUNT_GRUPPEN.
int Calc_Nachweis_Superposition(Nachweis* proof, ExtremierungsPuffer* buffer, int flags);

// The steps. leading: the leading action or null; group: a load-case group or null (the load
// cases outside any group).
int Calc_Extremierung_Leitvarianten(Extremierung* extremization, ExtremierungsPuffer* buffer);
int Superpose_Extremierung_Mit_Leiteinwirkung(Extremierung* extremization,
                                              ExtremierungsPuffer* buffer, Einwirkung* leading);
int Superpose_Extremierung_Gruppenebene(Extremierung* extremization, ExtremierungsPuffer* buffer,
                                        Einwirkung* leading, Lastfallgruppe* group);
int Superpose_Extremierung_Lastfallgruppe(Extremierung* extremization,
                                          ExtremierungsPuffer* buffer, Einwirkung* leading,
                                          Lastfallgruppe* group);
int Superpose_Extremierung_Eintrag(const ExtremierungsEintrag* entry, ExtremierungsPuffer* buffer,
                                   Einwirkung* leading, int pass, Lastfallgruppe* group);
int Superpose_Lastkollektiv_Eintrag(const LastkollektivEintrag* entry, KollektivPuffer* buffer);

#endif
