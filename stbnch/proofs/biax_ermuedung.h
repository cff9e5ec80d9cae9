// Biaxial fatigue proof on the current section of the nonlinear model: the steel stress ranges of
// the reinforcement groups over a cyclic list of combinations (raised in design mode until they
// hold), the concrete at the section's boundary points against its fatigue strength, and the
// links and struts of both shear directions through the shear design.
#ifndef BIAX_ERMUEDUNG_H
#define BIAX_ERMUEDUNG_H

struct Calc21Record;
struct Calc21Feld;
struct PluvenQuerschnittsgruppe;
struct PluvenRequestErgebnis;

// Areas n doubles in cm², read and, once the proof has started, overwritten (the first carries a
// failure code: -1 no strain state, -2 area limit or 1000 passes, -4 no further growth). 0 success
// (also with nothing to do), 1 failure (a code in the first area or a_sw_fat_21 below -0.1), 4 a
// strain-state query failed, 6 a design query failed.
int Calc_Ermuedungsnachweis_21(Calc21Record* r, Calc21Feld* liste, int weitere, int extra,
                               PluvenQuerschnittsgruppe** gruppen, double* flaechen, double* anfrage,
                               PluvenRequestErgebnis* antwort);

#endif
