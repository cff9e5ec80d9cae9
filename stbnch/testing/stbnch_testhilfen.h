// Fixtures shared by the test programs of the engine's numerics and proofs: a regular
// temperature grid with its neighbours and boundary flags, its copy into a fire record as a
// store of fields hands it out, a material set of one concrete and n reinforcing-steel entries
// and the empty steel laws of a set the law set-up never completed; the refusal lines of the
// calculation entries.
#ifndef STBNCH_TESTHILFEN_H
#define STBNCH_TESTHILFEN_H

#include <functional>

#include "stbnch/proofs/brand_record.h"

struct MaterialSet;

// cols × rows points at spacings dy, dz (row by row from z 0), all active, temperatures T(y, z);
// the points are owned (free with Clear_Temperaturfeld).
Temperaturfeld Test_Temperaturgitter(int cols, int rows, double dy, double dz,
                                     const std::function<double(double, double)>& T);
// A store look-up of fields that hands out the field f: its copy into the record (the record's
// old points freed, its orientation kept); 1.
int Copy_Test_Temperaturfeld(const Temperaturfeld& f, BrandRecord* r);
// C30/37-like concrete (fcd 17, εc -2, εcu -3.5 ‰, Ecm 33000, fctm 2.9) and steel entries
// B500 (fyk 500, fyd 435, Es 200000) under the partial-factor codes.
void Fill_Test_Materialsatz(MaterialSet* m, int stahl);
// Every steel entry with fyd, ftd, Es and εuk 0, the set under the old codes (the entries take
// it as it stands, no law set-up completes it again).
void Empty_Test_Stahlgesetze(MaterialSet* m);

// The refusal lines of the calculation entries (code page 850 at run time).
inline const char kZeile_Art[] = " Abbruch: Berechnungsart überprüfen !\n";
inline const char kZeile_Masse[] = " Abbruch: Querschnittsabmessungen überprüfen !\n";
inline const char kZeile_Achsen[] = " Abbruch: Achsabstände überprüfen !\n";
inline const char kZeile_Bezug[] = " Abbruch: Achsabstände in Bezug auf die Querschnittsabmessungen überprüfen !\n";
inline const char kZeile_Kraefte[] = " Abbruch: Schnittgrößen überprüfen !\n";
inline const char kZeile_Material[] = " Fehler bei der Materialzuordnung !\n";

#endif
