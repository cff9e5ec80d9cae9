// The module's hooks of the result engine: the hook-table slots, the value sources, the window
// row hooks, the start-of-proof callback with the partial factors, the exchange-file callbacks
// and a few accessors of the bridge proofs. Every listing hook writes nothing during the creep
// run (ErsterDurchgang) or into a stream that is not open.
#ifndef NWHOOKS_H
#define NWHOOKS_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/dz_calcinput.h"
#include "record/laufzustand.h"

struct Einwirkungsbaum;
struct Lastfall;
struct Lastkollektiv;
struct Extremierung;
struct Nachweis;
struct NachweisDaten;
struct JUVParamVector;

// ---- Hook-table slots --------------------------------------------------------------------------

// Slot 1: does nothing; 0.
int Hook_Nichts(char* text, int size, int section, int number, int member, float s);
// Slot 24: 0 in the creep run, else the table flags of the point's design record (0 without).
int Get_Detailpunkt_Tabellen(int point);
// Slot 33: summary table of all proofs of the point.
int Write_Zusammenfassung_Nachweise(int point, int flags, const double* values,
                                    ExtrInfoGrid* provenance);
// Slot 34: the summary of a proof of an element: its heading stands only above summary lines,
// and the bridge proofs have none (nothing is written); 0.
int Write_Zusammenfassung_Element(int point, NachweisDaten* nd, Nachweis* proof, void* u, int x,
                                  int row_flag, int n1, const double* minimum,
                                  const double* maximum, int d1, const double* proof_minimum,
                                  const double* proof_maximum, ExtrInfoGrid* provenance);
// Slot 35: heading of the combination proofs; 1.
int Begin_Kombination_Tabelle(int point, NachweisDaten* nd, Nachweis* proof, void* u, int x);
// Slot 37: heading of a proof's results; 1.
int Write_Nachweis_Kopf(int point, NachweisDaten* nd, Nachweis* proof, void* u, int x);
// Slot 40: cross-section description block; 1.
int Write_Querschnittsbeschreibung(int point);
// Slot 41: the object's header number - 1.
int32_t Get_Objekt_Index(Lastkollektiv* object);
// Slot 42: the warning to the bridge proofs (flag bit 0x80000) or message 6998; 1.
int Report_Nachweis_Warnung(int element, float* position, int flags, int number1,
                            const char* name, int number2);
// Slot 43: 0.
int Hook_Null(int kind, NachweisDaten* nd);
// Slot 44: non-zero when the proof type of the proof's data is offered for the component.
int Select_Nachweis(Nachweis* proof);
// Slot 46: 1 (no viewer files).
int Hook_Eins(Nachweis* proof, int kind, int zero);

// ---- Output callback slot 0 ----------------------------------------------------------------------

// Sets factor 1 and 2 of the proof data by its proof type, then the engine's default slot 0.
int Set_Nachweis_Teilsicherheiten(NachweisDaten* nd, Nachweis* proof, void* user, int part);

// Annex factors 1-4 (start 1.0, 1.1, 1.0, 1.0) from the Eurocode 3 block of "_EC2.NAD", read at
// most once until the next reset. The calculation pass resets them at the start of each
// calculation so that a changed annex file is taken.
void Read_NAD_Faktoren(void);
void Reset_NAD_Faktoren(void);
// kind k in 1..4 sets out[0..k-1] to annex factors 1..k; other kinds leave out alone. 1, 0 for
// a null out.
int Get_NAD_Faktoren(double* out, int kind);

// ---- Value sources ---------------------------------------------------------------------------

// Views of one case (id, 1-based position) of the load-case or collective reader over the
// window's points, or at one window point.
int Get_Lastfall_Matrix(int32_t id, int32_t number, void* user, ErgebnisMatrix* out);
int Get_Lastkollektiv_Matrix(int32_t id, int32_t number, void* user, ErgebnisMatrix* out);
int Get_Lastfall_Punkt(int32_t id, int32_t number, int32_t point, void* user,
                       ErgebnisMatrix* out);
int Get_Lastkollektiv_Punkt(int32_t id, int32_t number, int32_t point, void* user,
                            ErgebnisMatrix* out);

// ---- Window row hooks ----------------------------------------------------------------------------

// Turn the displacement pairs (1, 2) and (4, 5) by the point's rotation angle; the load-case
// hook then fills the corner stresses and steps the progress bar. 1.
int Lastfall_Zeile_Hook(int case_position, int row, double* values);
int Lastkollektiv_Zeile_Hook(int case_position, int row, double* values);
// The turn alone, backwards when reverse is set; 1.
int Rotate_Ergebniszeile(int case_position, int row, double* values, int reverse);

// ---- Exchange-file callbacks -------------------------------------------------------------------

// The member's point: member -1, position 0.0; 1.
int Get_Systempunkt(int index, XtrPunktSatz* point);
// {point 0, detail number 1}; 1.
int Get_Systempunkt_Zuordnung(int index, XtrZuordnung* pair);
// Key of the n-th load case of the module's own tree in the result file, 0 for none: its id,
// the shown number under which "LOADCASES" of the calculation input lists it.
int32_t Get_Lastfall_Id(int case_index);
// Static row of 16 values: the load case's forces in 6-11, the rest 0.
const double* Get_Lastfall_Schnittgroessen(int case_index, int row);
// The same for the n-th load case of the tree.
const double* Get_Baum_Lastfall_Schnittgroessen(const Einwirkungsbaum* tree, int case_index);

// ---- Accessors of the bridge proofs and hooks without a caller -----------------------------------

int32_t Get_Lastkollektiv_Zusatzwert(int32_t id, int index);
void Free_Punkte(void);
int Read_Punkte(FILE* fp);
// The detail points of the calculation input with the module's default records.
int Read_Modul_Detailpunkte(FILE* fp);
// The second real of the parameter vector, 0.0 for null.
double Get_Objekt_Realwert(const JUVParamVector* params);
// The situation bits 0x300000 of the type word, 0 for null.
int32_t Get_Situation_Bits(const int32_t* type_word);
// Relevance of a corner-stress criterion for the proof's type by the point's parameter kind.
int Is_Kriterium_Relevant(int point, const Nachweis* proof);
// 1 for a force criterion, and for a corner-stress criterion relevant to the proof; else 0.
int Accept_Export_Kriterium(int point, int criterion, const Nachweis* proof);
// Export hooks the module does not install. Outside the creep run, with the export stream
// ("NWEP.TMP") open and a point with an export number, they open the point's export block
// (export number, group 0, kind 100): the first for a proof with at least one object; the
// second then answers as Accept_Export_Kriterium.
void Write_Element_Proof_Messages(int point, const Nachweis* proof);
int Begin_Export_Kriterium(int point, int criterion, const Nachweis* proof);

#endif
