// Factor windows after DIN Fachbericht 101 and 102: the partial factors for actions per design
// situation (Table C.1 / G.1) with the scatter factors of prestress (DIN FB 102, 2.5.4.2 (4)),
// the combination factors psi0, psi1, psi2, psi1' (Tables C.2 / D.2 / G.2) with psi0 of
// temperature and psi1 of railway traffic by the number of loaded tracks. Each window edits
// working copies of the global settings and stores them on OK; a field that differs from its
// standard value is shown light green.
#ifndef BR_FAKTORFENSTER_H
#define BR_FAKTORFENSTER_H

struct BrueckenGlobaleinstellungen;

// Bridge type t 0 road, 1 foot, 2 railway. 1 when closed with OK (values stored), 0 cancelled.
int Edit_Einwirkungsbeiwerte_FB(int t);
int Edit_Kombinationsbeiwerte_FB(int t);
// psi0 of temperature for ultimate-limit-state (uls) and serviceability (sls) proofs; on OK
// both are stored through the pointers.
int Edit_Psi0_Temperatur(int t, double* uls, double* sls);
// psi1 of railway traffic for 1, 2 and 3 or more loaded tracks: edits the combination window's
// copies of the three track values; 1 on OK.
int Edit_Psi1_Gleise(void);

// Fill the working copies of the actions window for bridge type t from the partial factors of
// source (the live record or the default image).
void Load_Einwirkungsbeiwerte_Edit(int t, const BrueckenGlobaleinstellungen* source);
// Fill the combination window's copies for bridge type t from source and its three track
// copies from tracks; for railway the psi1 copies of LM 71 and backfill take the track value of
// the number of loaded tracks of the live record.
void Load_Kombinationsbeiwerte_Edit(int t, const BrueckenGlobaleinstellungen* source,
                                    const double* tracks);

#endif
