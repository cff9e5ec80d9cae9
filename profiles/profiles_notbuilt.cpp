// Steel profiles, steel grades, the section-import program and the nonlinear section requests of
// the thin-walled section: not built yet; each call reports that and returns its failure value.
#include "profiles_notbuilt.h"

#include "juv_notbuilt.h"

int Is_Profilmanager_Verfuegbar(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Is_Querschnittsprogramm_Verfuegbar(void) {
    JUV_NOT_YET_BUILT();
    return 0;
}

// Null is also the answer for an unknown name, so callers cannot tell the two cases apart.
ProfilDatensatz* Find_Profil(const char*) {
    JUV_NOT_YET_BUILT();
    return nullptr;
}

int Get_Profil_Typ(const char*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

// Neither buffer is written: values and result keep what the caller had there, so only the
// returned 0 shows the failure, not a leading "E" in the text.
int Get_Profil_Daten(const char*, float*, char*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

int Build_Profil_Wandmodell(const ProfilDatensatz*) {
    JUV_NOT_YET_BUILT();
    return 0;
}

// The answer array stays untouched here and in the four requests below, so test the status before
// reading it.
int Pluven_Calc_Request_Richtung(PluvenQuerschnitt*, const double*, int, double*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Pluven_Calc_Request_Richtung_Resultanten(PluvenQuerschnitt*, const double*, int, double*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Pluven_Calc_Request_Schnittgroessen(PluvenQuerschnitt*, const double*, double*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Pluven_Calc_Request_Schnittgroessen_Gerissen(PluvenQuerschnitt*, const double*, double*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

int Pluven_Calc_Request_Traglast(PluvenQuerschnitt*, const double*, const double*, double*)
{
    JUV_NOT_YET_BUILT();
    return 0;
}

// Test for null before reading the elastic modulus through the pointer.
const double* Get_Stahlguete_Name(int) {
    JUV_NOT_YET_BUILT();
    return nullptr;
}

// 0.0 equals the unknown-grade result; check it before dividing by the strength.
double Get_Stahlguete_Festigkeit(int, double) {
    JUV_NOT_YET_BUILT();
    return 0.0;
}
