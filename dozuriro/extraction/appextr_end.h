// Detail and export blocks of result points, their headings in the proof listing, and the two
// writers that end a pass: the listing part (detail blocks of "NWDP.TMP" into the component's
// listing or "NWLB.ZAV") and the export file ".EX2" (export blocks of "NWEP.TMP").
//
// Blocks are keyed by (number, group, kind 100 section point / 101 node). During a proof the
// texts of a point go into the proof's scratch files "NWND.TMP" (detail) and "EXND.TMP"
// (export), which are appended to the stores at the end of the proof. Point indexes are
// window-relative.
//
// Listing texts use the markup escape 0xCE ("\xCE" "b" bold, "\xCE" "r" reset).
#ifndef DZ_APPEXTR_END_H
#define DZ_APPEXTR_END_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/extraction/appdump.h"
#include "dozuriro/extraction/appextr_results.h"

struct JUVExportObject;

// Result triple of the export: {export number or -3 for the result level, group, kind}.
struct ErgebnisTripel {
    int32_t nummer;
    int32_t gruppe;
    int32_t art;
};

// Order list of detail or export numbers: the numbers ascending and, parallel, the running
// numbers 1, 2, 3 ... (owned, tracked heap).
struct ErgebnisReihenfolge {
    int32_t anzahl;
    int32_t* nummern;
    int32_t* laufnummern;
};

typedef int (*ExportObjektFuellerFct)(int point, JUVExportObject* object);

// Run bits of the detail and export flag words.
enum {
    AUSGABE_KEINE_LAUFBLOECKE = 0x1,    // no blocks in the batches of a group run
    AUSGABE_KEIN_ENDSCHREIBER = 0x2,    // Exit_Ergebnisausgabe leaves that side's writer out
    AUSGABE_KEINE_ZUSAMMENFASSUNG = 0x8 // no blocks in the group-run summary
};

// Detail flag bit that allows headings.
enum { DETAILPUNKT_UEBERSCHRIFTEN = 0x2 };

struct ErgebnisausgabeZustand {
    int32_t detailAktiv;       // the detail store was opened by this pass
    int32_t exportAktiv;       // the export store was opened by this pass
    FILE* detailDatei;         // "NWND.TMP" during a proof, else null
    FILE* exportDatei;         // "EXND.TMP" during a proof, else null
    ErgebnisReihenfolge schnittDetail;
    ErgebnisReihenfolge knotenDetail;
    ErgebnisReihenfolge schnittExport;
    ErgebnisReihenfolge knotenExport;
    const char* exportDateiName;  // null: ".EX2"
    int32_t gruppenNummer;        // group key of export blocks
    int32_t tripelAufzeichnung;   // 0/1
    int32_t tripelAnzahl;
    int32_t tripelKapazitaet;
    ErgebnisTripel* tripel;
    ExportObjektFuellerFct schnittFueller;  // or null
    ExportObjektFuellerFct knotenFueller;   // or null
    int32_t detailLaufFlags;  // AUSGABE_* bits
    int32_t exportLaufFlags;
};
extern ErgebnisausgabeZustand XtrAusgabe;

// Where the current detail (export) heading and hook write: the proof's scratch file while a
// heading is open, else null.
extern FILE* ErgebnisListing;
extern FILE* ErgebnisExport;
// Target of the listing part; null: "NWLB.ZAV".
extern const char* NachweisListingName;
// Append flag of the result files: the listing part "NWLB.ZAV" and ".EX2" are appended to
// when set, else written anew.
extern int32_t ErgebnisAnhaengen;

// ---- End-of-run writers ----------------------------------------------------------------------

// Copies the detail blocks in detail-number order (section points, then nodes) into the
// target, then closes and removes the store. Nothing (0) when the store is closed; else the
// result of closing it. A target that cannot be written whole (a full disk) gives 0 and the
// error "Schreibfehler in der Datei <name> !!!", which ends a running calculation.
int Write_Nachweis_Listing_Teil(void);
// ".EX2": header, action tree and proof list, export objects, export blocks; then the store is
// closed and removed. Nothing (0) when the store is closed; else the result of closing it.
int Write_Extremwert_Export(void);
// Registers the end-of-run writers with the process exit, once per process however often it
// is called. At exit a store still open means the pass was broken off: the listing part then
// ends with a line saying so.
void Register_Ergebnisausgabe_Exit(void);
// The at-exit work: both writers, the listing part with the broken-off line when its store is
// still open. Also for a driver that catches a broken-off calculation.
void Finish_Ergebnisausgabe_Abbruch(void);

// ---- Group-run blocks ------------------------------------------------------------------------

// Heading of a detail point (slot 1 / 0, or the built-in text) and its comment text.
void Write_Schnitt_Detailkopf(int section);
void Write_Knoten_Detailkopf(int node);
// Export object of an export point.
void Write_Schnitt_Exportobjekt(int section);
void Write_Knoten_Exportobjekt(int node);
// A point-type export object (as of a node) for a section point: member number, coordinate
// count (at most 3) and option word; the point's coordinates.
void Write_Schnitt_Exportobjekt2(int section);
// One point's block of a group run through slot 33 / 16, for a point with a detail (export)
// number whose row flag in the record is not 0.
void Write_Schnitt_Detailblock(int section, const NachweisGruppenErgebnis* record);
void Write_Schnitt_Exportblock(int section, const NachweisGruppenErgebnis* record);

// ---- Start and end of a proof ----------------------------------------------------------------

void Begin_Schnitt_Detail_Init(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x);
void Begin_Schnitt_Detail(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x);
void Write_Schnitt_Detailwerte(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x,
                               const NachweisErgebnis* result);
void End_Schnitt_Detail(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x,
                        const NachweisErgebnis* result);
void Begin_Knoten_Detail(int node, NachweisDaten* nd, Nachweis* proof, void* u, int x);
void End_Knoten_Detail(int node, Nachweis* proof, const NachweisErgebnis* node_result);

void Begin_Schnitt_Export_Init(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x);
void Begin_Schnitt_Export(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x);
void Write_Schnitt_Exportwerte(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x,
                               const NachweisErgebnis* result);
void End_Schnitt_Export(int section, NachweisDaten* nd, Nachweis* proof, void* u, int x,
                        const NachweisErgebnis* result);
void Begin_Knoten_Export(int node, NachweisDaten* nd, Nachweis* proof, void* u, int x);
void End_Knoten_Export(int node, Nachweis* proof, const NachweisErgebnis* node_result);

// Default output callbacks 0 and 9: progress texts and ranges, then the start-of-proof blocks
// of every detail and export point / the end-of-proof blocks and the scratch files appended to
// the stores. Return 1.
int Init_Nachweis_Ausgabe(NachweisDaten* nd, Nachweis* proof, void* user, int part);
int Exit_Nachweis_Ausgabe(NachweisDaten* nd, Nachweis* proof, NachweisErgebnis* result,
                          void* user, int part);

// ---- Detail headings for the proofs ----------------------------------------------------------
// Each opener writes into the proof's detail file and leaves ErgebnisListing set to it; it
// writes nothing and leaves ErgebnisListing null when that file is closed, the point has no
// detail number or its flag word lacks DETAILPUNKT_UEBERSCHRIFTEN.

// Slot 24's flag word (0xFFFF without the hook) for a detail point while the proof's detail
// file is open; 0 otherwise.
int Get_Detailpunkt_Flags(int section);
void Begin_Detailpunkt_Lastkollektiv(int section, Lastkollektiv* lk);
void Begin_Detailpunkt_Extremierung(int section, int code, int maximum, Extremierung* ex);
void Begin_Detailpunkt_Text(int section, const char* text);
// mask & the point's flag word; the block is opened only when that is non-zero.
int Begin_Detailpunkt_Block(int section, int mask);

int Get_Exportpunkt_Flags(int section);
void Begin_Exportpunkt_Lastkollektiv(int section, Lastkollektiv* lk);
void Begin_Exportpunkt_Extremierung(int section, int code, int maximum, Extremierung* ex);
void Begin_Exportpunkt_Text(int section, const char* text);
int Begin_Exportpunkt_Block(int section, int mask);

// "Max. Ausnutzung:  U = %.3f ..." behind prefix (null: none); fulfilled below 1.0005.
void Write_Ausnutzung(FILE* fp, const char* prefix, double u);
void Write_Detailpunkt_Ausnutzung(int section, double u);

#endif
