// Result tables of the member's detail point: the column layout of an element, the extreme values
// of the load combinations with their provenance, and the per-element tables the bridge proofs
// ask for. Everything is written into the detail block file (NachweisListing) and nothing during
// the creep run.
#ifndef DETAILTABELLEN_H
#define DETAILTABELLEN_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/extraction/appdump.h"
#include "dozuriro/model/ergmatrix.h"
#include "dozuriro/model/extrinfo.h"

struct Nachweis;
struct NachweisDaten;
struct Extremierung;
struct Lastkollektiv;
struct DetailTabellenLayout;

// ---- Result rows of an element --------------------------------------------------------------

// Leitgroesse of a row: -1 a load collective, 0 .. 5 deformations, 6 .. 11 the forces, 12 .. 15
// the corner stresses.
enum { LEITGROESSE_KOLLEKTIV = -1 };

// State record of a row: a row with aktiv 0 is skipped; the driver ORs its bits into bits.
struct AbschnittZustand {
    int32_t aktiv;
    int32_t bits;
};

// One result row of an element: a load collective or one extreme of an extremization.
struct Abschnitt {
    int32_t leitgroesse;
    int32_t maximum;            // 1 the maximum of its quantity, 0 the minimum
    double position;            // x along the member, m
    AbschnittZustand* zustand;
    double* werte;              // ZEILE_WERTE values indexed by Leitgroesse
    double* nachweisWerte;      // the value vector: [0] utilisation U, the rest per code
    void* objekt;               // Lastkollektiv* or Extremierung*
    ExtrInfoCell* herkunft;     // provenance, not read by the driver
};
struct AbschnittsListe {
    int32_t art;
    int32_t anzahl;
    Abschnitt* eintraege;
};

// ---- Layouts ----------------------------------------------------------------------------------

// Column flags of a layout.
enum {
    TABELLE_VERSCHIEBUNGEN = 0x1,
    TABELLE_KRAEFTE = 0x2,
    TABELLE_HERKUNFT = 0x4,
    TABELLE_ZUSATZ = 0x10000
};

// The table callbacks a layout carries: the combination head (into stream, for the proof
// object) and one combination row (criterion c, c >= 16 or negative a plain state).
typedef int (*KombinationKopfFct)(FILE* fp, void* object, const DetailTabellenLayout* layout);
typedef int (*KombinationZeileFct)(FILE* fp, const DetailTabellenLayout* layout, int c,
                                   int maximum, const double* values, ExtrInfoCell* cell);

struct DetailTabellenLayout {
    int32_t punkt;       // -1: none
    int32_t flags;       // TABELLE_VERSCHIEBUNGEN | TABELLE_KRAEFTE | TABELLE_HERKUNFT
    int32_t flagWort;    // 0 or TABELLE_ZUSATZ
    int32_t modus;
    int32_t startSpalte;
    int32_t endSpalte;
    int32_t labelBreite;        // first line of a provenance label
    int32_t folgeLabelBreite;   // its continuation lines
    KombinationKopfFct kopf;
    KombinationZeileFct zeile;
};

extern DetailTabellenLayout ModulTabellenLayout;
extern DetailTabellenLayout ElementTabellenLayout;

// Default detail records of section points and nodes handed to the detail-point reader.
extern const Detailpunkt DetailVorgabeSchnitt;
extern const Detailpunkt DetailVorgabeKnoten;

// Builds the layout for the point from its detail record unless it holds that point already;
// returns the layout (flags 0: no columns).
DetailTabellenLayout* Build_Tabellen_Layout(DetailTabellenLayout* layout, int point);
// ElementTabellenLayout built for the point.
DetailTabellenLayout* Get_Nachweis_Column_Layout(int point);

// ---- Hook-table slots ------------------------------------------------------------------------

// Slot 36: forgets the cached layout and heading, then writes the combination head; 1.
int Begin_Detailpunkt_Ergebnisse(int point, NachweisDaten* nd, Nachweis* proof, void* u, int x);
// Slot 38: "Extremierung der Lastkombinationen" of a proof with two or more objects; 1.
int Write_Detailpunkt_Extremierung(int point, const ErgebnisMatrix* values, Nachweis* proof,
                                   ExtrInfoGrid* provenance);

// ---- Hooks of the standard proof group ---------------------------------------------------------

int Write_Element_Extremierung_Hook(NachweisDaten* nd, int32_t row, int32_t j, int32_t plane,
                                    const double* state, double* values, void* object,
                                    ExtrInfoCell* cell);
int32_t Write_Element_Lastkollektiv_Hook(NachweisDaten* nd, int32_t row, const double* state,
                                         double* values, Lastkollektiv* collective,
                                         ExtrInfoCell* cell);

// ---- Element tables ------------------------------------------------------------------------------

void Write_Element_Lastkollektiv(int point, const double* values, Lastkollektiv* collective,
                                 ExtrInfoCell* cell);
// maximum: the state belongs to the maximum plane (the row shows "max", else "min").
void Write_Element_Extremierung(int point, int criterion, int maximum, const double* values,
                                ExtrInfoCell* cell, Extremierung* extremization);
// The section list of the bridge element run.
void Write_Element_Kombination_Results(int point, const AbschnittsListe* list);

// ---- Table callbacks -----------------------------------------------------------------------------

// Load-case table: user is a DetailTabellenLayout whose TABELLE_HERKUNFT bit stands for the
// name column. 1 written (or nothing to write), 0 for
// missing arguments.
int Write_Lastfallergebnis_Kopf(FILE* fp, void* layout);
int Write_Lastfallergebnis_Zeile(FILE* fp, void* layout, int32_t number, const char* name,
                                 double* values);
// Combination table.
int Write_Kombination_Kopf(FILE* fp, void* object, const DetailTabellenLayout* layout);
int Write_Kombination_Zeile(FILE* fp, const DetailTabellenLayout* layout, int c, int maximum,
                            const double* values, ExtrInfoCell* cell);
// Rows into NachweisListing with ModulTabellenLayout, a heading line first when given.
int Write_Extrem_Zeile(int c, int maximum, const double* values, const char* heading,
                       ExtrInfoCell* cell);
int Write_Extrem_Zeile_Gefiltert(int c, int maximum, const double* values, const char* heading,
                                 ExtrInfoCell* cell);

#endif
