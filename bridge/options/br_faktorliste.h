// Listing of the global bridge settings under which the proofs were made: material partial
// factors, partial factors of the actions (DIN FB 101 Tab. C.1), prestress scatter (DIN FB 102
// 2.5.4.2 (4)), combination factors of the bridge type (Tab. C.2, D.2, G.2) with the temperature
// and track factors, the section values of the stresses in state I and the reduction factors.
// The factor tables appear only where a value differs from the default settings.
#ifndef BR_FAKTORLISTE_H
#define BR_FAKTORLISTE_H

#include <cstdio>

// The listing of Globaleinstellungen for code family `norm` (1 DIN Fachbericht 102: all tables;
// any other family: the section tables and the reduction factors only).
void Print_Sicherheitsbeiwerte_FB(FILE* fp, int norm);
// The same with family 1, or 0 under the host application 11.
void Print_Sicherheitsbeiwerte(FILE* fp);

#endif
