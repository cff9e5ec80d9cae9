// Stand-in for the design requests of the nonlinear model while they are not built: request 2
// and 3 solve the strain state of the forces with the model's own solver and fill the answer
// (resultants, extreme strains, stresses and strains at the evaluation points); request 4
// answers from a value the test sets. The definitions are weak, so the requests themselves take
// their place once they are linked.
#ifndef ANFRAGEN_ERSATZ_H
#define ANFRAGEN_ERSATZ_H

struct PluvenQuerschnitt;

// Request 4: load factor and reinforcement factor of the answer (0, 0: no state).
void Ersatz_Set_Traglast(double lastfaktor, double faktor);
int Ersatz_Anfragen_2();  // requests 2 since the last reset
void Ersatz_Reset();
// The solve of request 2.
int Ersatz_Loesen(PluvenQuerschnitt* q, const double* kraefte, double* antwort);

#endif
