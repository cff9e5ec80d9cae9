// Design requests that the nonlinear section model dispatches for its current section: the
// strain plane of a direction with its resultants, the strain state for given forces (cracked
// and plain), the reinforcement and capacity search, and the compression and tension
// resultants. Each fills the 535 doubles of a request result; 1 on success, 0 on failure.
#ifndef PROFILES_PLUVEN_ANFRAGEN_H
#define PROFILES_PLUVEN_ANFRAGEN_H

struct PluvenQuerschnitt;

// Request 1: direction record {angle in radians, strain 1, strain 2}, mode 16 or 32.
int Pluven_Calc_Request_Richtung(PluvenQuerschnitt* q, const double* richtung, int modus,
                                 double* ergebnis);
// Request 5: as request 1, then compression and tension resultants, lever arm and depths.
int Pluven_Calc_Request_Richtung_Resultanten(PluvenQuerschnitt* q, const double* richtung,
                                             int modus, double* ergebnis);
// Request 3: forces {N, My, Mz}.
int Pluven_Calc_Request_Schnittgroessen(PluvenQuerschnitt* q, const double* kraefte,
                                        double* ergebnis);
// Request 2: forces {N, My, Mz}, the cracked state.
int Pluven_Calc_Request_Schnittgroessen_Gerissen(PluvenQuerschnitt* q, const double* kraefte,
                                                 double* ergebnis);
// Request 4: forces and the search record {steel factor, second value, steel area, safety
// factor}.
int Pluven_Calc_Request_Traglast(PluvenQuerschnitt* q, const double* kraefte,
                                 const double* suche, double* ergebnis);

#endif
