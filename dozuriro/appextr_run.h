// Proof-group result run: the frame of the batches of a result run (progress window, detail
// and export output, end-of-run writers) and the optional list of result triples.
#ifndef APPEXTR_RUN_H
#define APPEXTR_RUN_H

#include <cstdint>

#include "appextr_results.h"
#include "nwgncalc.h"

// Once before the first batch / once per batch over the current windows / after the last one.
void Init_Ergebnisausgabe(int batches);
int Calc_NachweisGruppe_Result(void);
void Exit_Ergebnisausgabe(void);

// A progress window kept open over several runs; texts null: the default texts.
int Open_Berechnungsfortschritt(void);
int Open_Berechnungsfortschritt_Texte(const FortschrittVorgaben* texts);
void Close_Berechnungsfortschritt(void);

// Width of the group record of every batch (doubles per row).
void Set_Gruppenergebnis_Breite(int32_t width);

#endif
