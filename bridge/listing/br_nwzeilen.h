// Result listing of the bridge proofs: the frame every proof listing shares (the verdict block,
// the error block), the row writers several listings use and the choice of rows by the listing
// level with the headings of their groups. Row writers keep no state and
// write nothing but their rows; a null stream writes nothing.
#ifndef BR_NWZEILEN_H
#define BR_NWZEILEN_H

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bridge/proofs/br_ergebnisse.h"
#include "bridge/proof_section/brqinp.h"
#include "bridge/proofs/br_urteil.h"

// "#END_OF_TEXT", "#SHOWTABLE", " 0 0 0", " 0 0 -1 -1": the verdict part opens.
void Print_Nachweis_Urteil_Kopf(FILE* fp);
// The block of a proof without usable result, closed.
void Print_Nachweis_Fehler(FILE* fp);
// A proof or a part of it switched off by an option: "<was> abgewählt" in its own verdict part,
// closed; no verdict.
void Print_Nachweis_Abgewaehlt(FILE* fp, const char* was);
// The verdict of a proof some of whose rows hold values that are no finite numbers: one line per
// row (its name as given) that the proof is not fulfilled, closed.
void Print_Nachweis_Nicht_Endlich(FILE* fp, const char* const* zeilen, int anzahl);
// The listing text of a proof block whose record holds a number that is no finite number: its
// verdict lines (each line that says "erfüllt") are dropped and one verdict that the proof is not
// made closes it.
void Br_Block_Ohne_Urteil(std::string* block);
// The verdict line of a check whose record no row entered: the quantity (listing markup), that
// there are no values, and that the check is not made.
void Print_Urteil_Ohne_Werte(FILE* fp, const char* groesse, const char* pruefung);
// The block of a serviceability proof of `code` that reads the element's stress state while the
// proof that determines it (350 or 550) is not chosen: one line that says so, closed.
void Print_Nachweis_Ohne_Zustand(FILE* fp, int code);

// One shear and torsion row of web `web` (0, 1); d the effective depth in cm; the block's marks
// from `marke` on, two per web, judge its shear force and its interaction.
void Print_Querkraft_Torsion_Row(FILE* fp, SchubnachweisZeile row, double d, int web, const BrVerdiktFolge* f,
                                 size_t marke);
// The places of a minimum-reinforcement row; the block's marks from `marke` on, two per place,
// judge them (edge stress at most -1.0, required area at most the provided one).
void Print_Mindestbewehrung_FB_Rows(FILE* fp, const Bewehrungsort* rows, int count, const BrVerdiktFolge* f,
                                    size_t marke);
void Print_Mindestbewehrung_4227_Rows(FILE* fp, const RissZone4227* rows, int count, const BrVerdiktFolge* f,
                                      size_t marke);
// A row of the permissible stresses; the block's marks from `marke` on judge its least concrete
// stress and its least and largest steel stress.
void Print_Eckspannungen_Grenzwert_Row(FILE* fp, int code, const SpannungsnachweisZeile2* row,
                                       double l_c, double l_s, const BrVerdiktFolge* f, size_t marke);
// The state row against f_ctm, in state I or II as the block's verdicts have it; a construction
// stage with its age (days, alter >= 0) names f_ctm(t) and its rule.
void Print_Zustand_Row(FILE* fp, int code, double f_ctm, double sigma_max, bool zustand_I, double alter = -1.0);
void Print_Zustand_Null_Row(FILE* fp, double sigma_max, bool zustand_I);
// Ranges, minima and maxima two per position (side a, side e); rows only for positions with a
// provided area (variant 0), numbered by position; the block's marks from `marke` on judge the
// ranges, one per point.
void Print_Ermuedung_Stahl_Rows(FILE* fp, const double* range, const double* minimum, double l,
                                const double* maximum, const double* f_min, const double* f_max,
                                int n1, int n2, int n3, const NachweisBewehrungslage* positions,
                                const BrVerdiktFolge* f, size_t marke);
// The places of one crack-width row, judged by the block's marks from `marke` on; a negative
// utilisation of the first place writes the load-capacity line only. A row of an uncracked section (zustand_I) shows "Zustand I" in place
// of the steel stress and what follows from it.
void Print_Rissbreite_Rows(FILE* fp, const Rissbreitenort* rows, int count, double w_zul,
                           const char* name, const BrVerdiktFolge* f, size_t marke, bool zustand_I = false);

// ---- Rows by the listing level, each after the heading of its group ----------------------

// 1 when the row's provenance (an Abschnitt) has a result.
int Br_Hat_Ergebnis(const void* row);
// The group heading of the row's provenance when it differs from *last; 2 when written.
int Br_Gruppen_Kopf(FILE* fp, const void* row, const void** last);
// 1 when the row's group differs from *last (which is not changed).
int Br_Gruppe_Wechselt(const void* row, const void* last);

// Rows 0 .. count-1 chosen by the listing level, each after the heading of its group: 3 the
// governing row, 2 per group the row with the largest key (the first on ties), 1 every row
// with a result, other levels none. herkunft(i) is the provenance of row i, key(i) its key,
// zeile(i) writes it.
template <class Herkunft, class Key, class Zeile>
void Br_Zeilen_Nach_Level(FILE* fp, int level, int count, int governing, Herkunft herkunft,
                          Key key, Zeile zeile)
{
    const void* last = nullptr;
    if (level == 3) {
        const int g = governing >= 0 && governing < count ? governing : 0;
        if (count < 1) return;
        Br_Gruppen_Kopf(fp, herkunft(g), &last);
        zeile(g);
    } else if (level == 2) {
        for (int i = 0; i < count; ++i) {
            if (Br_Gruppen_Kopf(fp, herkunft(i), &last) != 2) continue;
            int best = i, j = i + 1;
            for (; j < count && !Br_Gruppe_Wechselt(herkunft(j), last); ++j)
                if (Br_Groesser(key(j), key(best))) best = j;
            zeile(best);
            i = j - 1;
        }
    } else if (level == 1) {
        for (int i = 0; i < count; ++i) {
            if (!Br_Hat_Ergebnis(herkunft(i))) continue;
            Br_Gruppen_Kopf(fp, herkunft(i), &last);
            zeile(i);
        }
    }
}

#endif
