// Stand-in for the design requests of the nonlinear model, which are not built yet: request 2
// and 3 solve the strain state of the forces with the model's own solver and fill the answer
// (resultants, extreme strains, stresses and strains at the evaluation points); request 4
// answers from a value the test sets. A test may script request 2 instead.
#ifndef ANFRAGEN_ERSATZ_H
#define ANFRAGEN_ERSATZ_H

#include <functional>

struct PluvenQuerschnitt;

// Script of request 2: fills the 535 answer values for the forces, returns 1 (0 = failure).
using Ersatz_Skript = std::function<int(PluvenQuerschnitt* q, const double* kraefte, double* antwort)>;
void Ersatz_Set_Skript(Ersatz_Skript s);  // empty: the real solve
// Request 4: load factor and reinforcement factor of the answer (0, 0: no state).
void Ersatz_Set_Traglast(double lastfaktor, double faktor);
int Ersatz_Anfragen_2();  // requests 2 since the last reset
void Ersatz_Reset();
// The real solve of request 2 (for scripts that change an answer).
int Ersatz_Loesen(PluvenQuerschnitt* q, const double* kraefte, double* antwort);

#endif
