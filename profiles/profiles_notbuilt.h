// Steel profiles and the section-import program, as the thin-walled section values read them.
// Not built yet: every call reports that and returns its failure value.
#ifndef PROFILES_NOTBUILT_H
#define PROFILES_NOTBUILT_H

// A profile record of the profile table.
struct ProfilDatensatz;

// Whether the host's profile manager is installed; 0 while not built.
int Is_Profilmanager_Verfuegbar(void);
// Whether the sibling cross-section program can be started; 0 while not built.
int Is_Querschnittsprogramm_Verfuegbar(void);
// The profile with that name or alternative name (any case), or null.
ProfilDatensatz* Find_Profil(const char* name);
// The profile family code of the name (1..7, 11, 12), 0 when none matches.
int Get_Profil_Typ(const char* name);
// Copies a rolled profile's section data into values; result (at least 2 bytes) begins with "E"
// when no profile has that name. 0 on failure.
int Get_Profil_Daten(const char* name, float* values, char* result);
// Builds the wall-centre-line model of a rolled profile by its family letter; 0 on failure.
int Build_Profil_Wandmodell(const ProfilDatensatz* profile);

// The steel-grade record of the code (its first double the elastic modulus in N/mm2), or null.
const double* Get_Stahlguete_Name(int code);
// The yield strength in N/mm2 of the grade for the wall thickness; 0 for an unknown grade.
double Get_Stahlguete_Festigkeit(int code, double thickness);

// Design requests on a PLUVEN section (answer: the 535 doubles of the request record); 0 on
// failure. Direction: angle (rad) and two values; forces: N, My, Mz; capacity: ratio, concrete
// value, steel value, factor.
struct PluvenQuerschnitt;
int Pluven_Calc_Request_Richtung(PluvenQuerschnitt* q, const double* richtung, int schritte,
                                 double* antwort);
int Pluven_Calc_Request_Richtung_Resultanten(PluvenQuerschnitt* q, const double* richtung,
                                             int schritte, double* antwort);
int Pluven_Calc_Request_Schnittgroessen(PluvenQuerschnitt* q, const double* kraefte,
                                        double* antwort);
int Pluven_Calc_Request_Schnittgroessen_Gerissen(PluvenQuerschnitt* q, const double* kraefte,
                                                 double* antwort);
int Pluven_Calc_Request_Traglast(PluvenQuerschnitt* q, const double* kraefte,
                                 const double* traglast, double* antwort);

#endif
