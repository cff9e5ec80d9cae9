// The listing writers as the element run calls them: each block's verdicts made from its record
// first, then the writer with them.
#ifndef NW_SCHREIBER_H
#define NW_SCHREIBER_H

#include <cstdio>

#include "bridge/listing/br_nwlisten.h"
#include "bridge/proofs/br_verdikte.h"

// Each function here takes one result record through two steps: Br_Verdikte_* calls fill a zeroed
// BrVerdikte, then the matching Print_Nachweis_* writes the listing with it. The printer gets the
// verdicts only through the BrVerdiktFolge, so they have to be complete before it runs. Both
// objects live on the stack, so nothing carries over between calls except what is changed in the
// caller's record. Arguments that go to both steps must have the same value in each, or text and
// verdict would describe different cases.
inline void Schreibe_Ermuedung_1(FILE* fp, int level, ErmuedungsErgebnis* e, const RandspannungsErgebnis* r,
                                 const BewehrungsSatz* b, const Spanngliedzusammenfassung* sp, int typ)
{
    BrVerdikte v{};
    // Without tendons sp may be null here; the verdicts then get a tendon count of 0. The literal
    // 1 is the step and has to match the printer called below.
    Br_Verdikte_Ermuedung(e, 1, sp ? sp->anzahl : 0, &v);
    // Adds to the same v as the fatigue verdicts, so both sets reach the printer together. The
    // fatigue listings pass true here, the steel stress listings false.
    Br_Verdikte_Zustand(r, true, &v);
    // The sequence holds a pointer to v, not a copy, so v has to outlive the print call.
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Ermuedung_1(fp, level, e, r, b, sp, typ, &f);
}

inline void Schreibe_Ermuedung_2(FILE* fp, int level, ErmuedungsErgebnis* e, const RandspannungsErgebnis* r,
                                 const BewehrungsSatz* b, const Spanngliedzusammenfassung* sp, int typ)
{
    BrVerdikte v{};
    // Step 2 differs from Schreibe_Ermuedung_1 only in this literal and in the printer; change the
    // two together.
    Br_Verdikte_Ermuedung(e, 2, sp ? sp->anzahl : 0, &v);
    Br_Verdikte_Zustand(r, true, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Ermuedung_2(fp, level, e, r, b, sp, typ, &f);
}

inline void Schreibe_Robustheit(FILE* fp, int level, int auswahl, RobustheitsErgebnis* e)
{
    BrVerdikte v{};
    // auswahl goes to verdicts and printer alike, but at different argument positions.
    Br_Verdikte_Robustheit(e, auswahl, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Robustheit(fp, level, auswahl, e, &f);
}

inline void Schreibe_Betonspannungen(FILE* fp, int code, int level, SpannungsnachweisErgebnis* e,
                                     const Spanngliedzusammenfassung* sp, int klasse, int volle_vorspannung, int typ)
{
    BrVerdikte v{};
    // The verdicts take the record before code, the printer takes code and level before the
    // record. Swapped neighbouring ints would still compile.
    Br_Verdikte_Betonspannungen(e, code, sp, klasse, volle_vorspannung, typ, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Betonspannungen(fp, code, level, e, sp, klasse, volle_vorspannung, typ, &f);
}

inline void Schreibe_Bruchsicherheit_4227(FILE* fp, int level, int count, NachweisZeile* rows, int index,
                                          double eta_max, int situation, int schalter, int n1, int n2,
                                          const double* zulage)
{
    BrVerdikte v{};
    // The false is the only difference from the verdict call in Schreibe_Biegung_Situation. The
    // situation, the switches and zulage go to the printer alone.
    Br_Verdikte_Biegung(count, rows, index, eta_max, false, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Bruchsicherheit_4227(fp, level, count, rows, index, eta_max, situation, schalter, n1, n2, zulage,
                                        &f);
}

inline void Schreibe_Biegung_Situation(FILE* fp, int level, int count, NachweisZeile* rows, int index,
                                       double eta_max, int situation, int schalter, int n1, int n2,
                                       const double* zulage)
{
    BrVerdikte v{};
    // Same rows, index and eta_max as the DIN 4227 variant, but with the flag set to true.
    Br_Verdikte_Biegung(count, rows, index, eta_max, true, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Biegung_Situation(fp, level, count, rows, index, eta_max, situation, schalter, n1, n2, zulage, &f);
}

inline void Schreibe_Biegung_x_d(FILE* fp, int count, NachweisZeile* rows, int index, double grenze, double eta_max,
                                 int eurocode)
{
    BrVerdikte v{};
    // The printer below receives neither the rows nor eta_max, so their result reaches the listing
    // only through f.
    Br_Verdikte_Biegung_x_d(count, rows, index, grenze, eta_max, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Biegung_x_d(fp, grenze, eurocode, &f);
}

inline void Schreibe_Mindestbewehrung_FB(FILE* fp, int level, MindestbewehrungsErgebnis* e, double k_c)
{
    BrVerdikte v{};
    // k_c has no part in the verdict; it is only handed to the printer.
    Br_Verdikte_Mindestbewehrung_FB(e, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Mindestbewehrung_FB(fp, level, e, k_c, &f);
}

inline void Schreibe_Mindestbewehrung_4227(FILE* fp, int level, RissnachweisErgebnis4227* e)
{
    BrVerdikte v{};
    Br_Verdikte_Mindestbewehrung_4227(e, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Mindestbewehrung_4227(fp, level, e, &f);
}

inline void Schreibe_Dekompression(FILE* fp, int level, DekompressionsErgebnis* e, const ElementQuerschnitt* q,
                                   const Spanngliedzusammenfassung* sp)
{
    BrVerdikte v{};
    Br_Verdikte_Dekompression(e, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Dekompression(fp, level, e, q, sp, &f);
}

inline void Schreibe_Rissbreite(FILE* fp, int level, RissbreitenErgebnis* e)
{
    BrVerdikte v{};
    Br_Verdikte_Rissbreite(e, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Rissbreite(fp, level, e, &f);
}

inline void Schreibe_Randspannungen_Selten(FILE* fp, int level, RandspannungsErgebnis* e, const ElementQuerschnitt* q,
                                           const Spanngliedzusammenfassung* sp)
{
    BrVerdikte v{};
    // Here the edge stresses are the record being proved; elsewhere they only feed
    // Br_Verdikte_Zustand.
    Br_Verdikte_Randspannungen(e, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Randspannungen_Selten(fp, level, e, q, sp, &f);
}

inline void Schreibe_Zul_Spannungen(FILE* fp, int code, double t, int level, SpannungsberechnungErgebnis* e,
                                    const RandspannungsErgebnis* r, const ElementQuerschnitt* q,
                                    const Spanngliedzusammenfassung* sp)
{
    BrVerdikte v{};
    // true here and false in Schreibe_Zul_Spannungen_ZustandII, which also takes no edge stresses
    // and so makes no Br_Verdikte_Zustand call.
    Br_Verdikte_Zul_Spannungen(e, code, true, &v);
    Br_Verdikte_Zustand(r, false, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Zul_Spannungen(fp, code, t, level, e, r, q, sp, &f);
}

inline void Schreibe_Zul_Spannungen_ZustandII(FILE* fp, int code, double t, int level, SpannungsberechnungErgebnis* e,
                                              const ElementQuerschnitt* q, const Spanngliedzusammenfassung* sp)
{
    BrVerdikte v{};
    Br_Verdikte_Zul_Spannungen(e, code, false, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Zul_Spannungen_ZustandII(fp, code, t, level, e, q, sp, &f);
}

inline void Schreibe_Spannstahlspannungen(FILE* fp, int level, SpannungsberechnungErgebnis* e,
                                          const RandspannungsErgebnis* r, const Spanngliedzusammenfassung* sp)
{
    BrVerdikte v{};
    Br_Verdikte_Spannstahlspannungen(e, &v);
    Br_Verdikte_Zustand(r, false, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Spannstahlspannungen(fp, level, e, r, sp, &f);
}

inline void Schreibe_Spannstahlspannungen_Alt(FILE* fp, int level, SpannungsberechnungErgebnis* e,
                                              const Spanngliedzusammenfassung* sp)
{
    BrVerdikte v{};
    // Same verdict function as Schreibe_Spannstahlspannungen, but without the state verdict, as
    // there is no edge stress record.
    Br_Verdikte_Spannstahlspannungen(e, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Spannstahlspannungen_Alt(fp, level, e, sp, &f);
}

inline void Schreibe_Hauptzug_Gebrauch(FILE* fp, int level, SchubErgebnis4227* e, const HauptzugQuerschnitt* q)
{
    BrVerdikte v{};
    // Made anew on each call, so one record can be listed at levels 2, 3 and 1 in turn.
    Br_Verdikte_Hauptzug_Gebrauch(e, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Hauptzug_Gebrauch(fp, level, e, q, &f);
}

// The ultimate state with the stirrups the element run sets in the record.
inline void Schreibe_Hauptzug_Bruchzustand(FILE* fp, int level, SchubErgebnis4227* e, const HauptzugQuerschnitt* q)
{
    // Writes the stirrups into the caller's record, and must come first because verdicts and
    // printer both read that record. The guard is needed because the member addresses are formed
    // from e. With min_buegel 3.0, a row total of 2.0 is listed as 3.00 and one of 4.25 as 4.25.
    if (e) Get_Schubbruch_4227_Buegel(e, &e->buegel_Q, &e->buegel_T);
    BrVerdikte v{};
    Br_Verdikte_Hauptzug_Bruchzustand(e, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Hauptzug_Bruchzustand(fp, level, e, q, &f);
}

inline void Schreibe_Hauptzug_QT(FILE* fp, int level, int stege, HauptzugErgebnis* e, double skala, double hoehe,
                                 const HauptzugQuerschnitt* q)
{
    BrVerdikte v{};
    // Equality passes: a left web stress of 2.00 against f_ctk005 = 2.00 is listed as fulfilled
    // with eta_max 1.0.
    Br_Verdikte_Hauptzug_QT(e, stege, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    Print_Nachweis_Hauptzug_QT(fp, level, stege, e, skala, hoehe, q, &f);
}

inline void Schreibe_Querkraft_Torsion(FILE* fp, int level, SchubnachweisErgebnis* e, int stege,
                                       const MaterialNachweisOptionen* o, int code)
{
    BrVerdikte v{};
    // The comparison follows the printed decimals: 1200.04 kN against 1200.0 kN prints as 1200.0
    // and passes, 1200.1 kN fails. The options o go only to the printer and may be null for a
    // record without rows.
    Br_Verdikte_Querkraft_Torsion(e, stege, code, &v);
    BrVerdiktFolge f = {&v, 0, false, 0};
    // Changes the record: a row with gelistet = -1 can come back with 1. With stege = 0 nothing is
    // written.
    Print_Nachweis_Querkraft_Torsion(fp, level, e, stege, o, code, &f);
}

#endif
