// The values the biaxial design driver sets for the biaxial proofs, and the tension
// classification of the reinforcement groups (not built yet).
#include "calc21_record.h"

#include "juv_notbuilt.h"

double Rissnachweis_Kraftfaktor_21 = 0.7;
int32_t Bemessung_Analyseart = 0;

int Classify_Bewehrungsgruppen(int, int, PluvenQuerschnittsgruppe**, int, int, double, double, double, int32_t*,
                               int, int32_t*, double, double, double, double, double, void*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}
