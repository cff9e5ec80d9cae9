// The calculation pass: editor exchange, calculation input, exchange files and
// the two runs of the result engine.
#ifndef NWLAUF_H
#define NWLAUF_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/dz_calcinput.h"
#include "juvlib/juv_param.h"
#include "shell/nwzustand.h"
#include "record/laufzustand.h"

struct Einwirkungsbaum;
struct Nachweisliste;
struct Nachweis;
struct Lastfall;
struct Lastfallgruppe;

// ---- Run state -------------------------------------------------------------------------------

// 1 while the trees are swapped.
int Are_Baeume_Getauscht(void);

// ---- Proof groups and run records ------------------------------------------------------------

enum { NW_BRUECKEN_GRUPPEN = 14 };
// The bridge groups (record i takes group i) and the group of every other proof.
extern NachweisGruppe NachweisGruppenTabelle[NW_BRUECKEN_GRUPPEN];
extern NachweisGruppe ModulStandardGruppe;
// The module's output callbacks: slots 1-12 the engine's defaults, slot 0 the module's.
extern ErgebnisAusgabeCallbacks ModulAusgabeCallbacks;
// Value sources: load cases only, and load cases with collectives.
extern ErgebnisQuellen QuellenLastfaelle;
extern ErgebnisQuellen QuellenLastfaelleKollektive;
// Run records: code 999, every non-bridge code, and the 14 bridge records.
extern NachweisGruppenLauf LaufParametersatz;
extern NachweisGruppenLauf LaufStandard;
extern NachweisGruppenLauf NachweisGruppenLaeufe[NW_BRUECKEN_GRUPPEN];

// ---- The pass --------------------------------------------------------------------------------

// Fills the result engine's hook table XtrHooks (titles, detail blocks, criteria, collective
// numbers, messages, the proof filter and the proof parameters of a point) and the model's
// load-case group classifier with the module's functions; Register_Schicht_Dienste calls it.
void Register_Nachweis_Lauf(void);

// Listing head and the whole calculation: 1, or 0 when the listing head cannot be written.
int Run_Nachweisberechnung(void);
// The plausibility check of the calculation's input (the member's section against the one the
// proof type computes, tendon layers outside it, internal forces all zero, a load scheme that
// does not fit the bridge type, non-zero load cases no combination takes, an input file read
// from an older version or with a read error, proofs without a valid id, which are named as not
// made): a block of warning lines into the listing, each line also on standard error; nothing
// when all is plausible.
void Pruefe_Berechnungseingabe(FILE* listing);
// The whole calculation (creep run, then proof run) with the given run argument.
int Calc_Nachweise(int argument);
// Writes the calculation input; 1 with the trees swapped, 0 on failure.
int Write_Nachweis_Eingabe(const char* name);
// Editor exchange, then the input sections into fp; 1 when the stream shows no error.
int Write_Nachweis_Eingabe_Stream(FILE* fp);
// Loads the current action tree and proof list into the editors' structures; 1 on success.
int Sync_Editor_Listen(void);
// One run of the result engine.
int Calc_Nachweis_Durchgang(void);
// Makes the module's own trees current again and removes the named file; 0 when not swapped.
int Restore_Modul_Baeume(const char* name);
// Reads the actions of "NWIN.TMP" as the new current action tree; 1, else message and 0.
int Read_Eingabe_Einwirkungen(void);
// Start and end of a calculation around the exchange files and the two runs.
int Begin_Nachweis_Lauf(int argument);
int End_Nachweis_Lauf(void);
// The three exchange files; 1 when written.
int Write_Xtr_Systempunkt(void);
int Write_Xtr_Nachweisparameter(void);
int Write_Xtr_Lastfallergebnisse(void);
// After a calculation was broken off by a severity-3 message: closes what the run left open,
// gives back the run's settings, makes the module's trees current again (removing "NWIN.TMP")
// and removes "*.XTR".
void Abort_Nachweis_Lauf(void);
// Hands the result-file mode flag to the viewer files, then clears it.
void Reset_Ergebnisdateien_Modus(void);

// Run record of a proof code (record callback of the proof reader).
NachweisGruppenLauf* Get_NachweisGruppenLauf(int32_t code);
// Visitor: ors the proof's family bits into NachweisFamilien; always 1.
int Collect_Nachweis_Familien(Nachweis* proof, int* index, void* user);
// Bits of a proof type in the family mask.
unsigned int Get_Nachweis_Familienbits(int type);
// The module's load-case group classification (LastfallgruppeKlassifikation): kind 1000 bridge,
// 30 -> 30, else 1 (context: the load case the classification is asked for).
int Classify_Lastfallgruppe(Lastfallgruppe* group, void* context);

// Work memory of a run's point windows without a budget in ZELKMEM, in bytes. The results of a
// window (their provenance above all) take some kilobytes per point and load case, so a window
// as large as the free memory would make the pass's memory grow with points x load cases; with
// this budget a window of the box girder's 50 load cases holds 9 points.
const int NW_FENSTER_BUDGET = 512 * 1024;
// The work memory W of a run in doubles: the largest work block, at most NW_FENSTER_BUDGET
// unless ZELKMEM sets a budget.
int Get_Nachweis_Arbeitsspeicher(void);
// Batch size for P section points, W free doubles and D doubles per point.
int32_t Get_Nachweis_Blockgroesse(int32_t points, double free_doubles, double per_point);
// Reads "CALCLOADS" of fp into RechenLastfaelle (tree: the read-back action tree).
int Read_Rechenlastfaelle(FILE* fp, Einwirkungsbaum* tree);
// Releases the computed load cases.
void Free_Rechenlastfaelle(void);

#endif
