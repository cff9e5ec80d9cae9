// Proof factors of the proofs editor as the national annex writes them: the Eurocode rows of the
// factor table and the site flag. Recomputing the proofs from the table and the rule sheet are
// not built yet: they report that and return their failure value.
#ifndef NACHWEISE_WERTE_NOTBUILT_H
#define NACHWEISE_WERTE_NOTBUILT_H

#include <cstdint>

// Partial-factor rows: permanent, variable, liquid pressure/machinery, restraint, prestress,
// accidental or seismic action. Coefficient rows: categories A/B, C/D, E, F, G, H, snow, wind,
// temperature, settlements, other.
enum { NACHWEIS_GAMMA_WERTE = 6, NACHWEIS_PSI_WERTE = 11 };

struct NachweisWerteSatz {
    double Eurocode_gamma_sup1_norm[NACHWEIS_GAMMA_WERTE];
    double Eurocode_gamma_inf1_norm[NACHWEIS_GAMMA_WERTE];
    double Eurocode_gamma_sup1_spec[NACHWEIS_GAMMA_WERTE];
    double Eurocode_gamma_inf1_spec[NACHWEIS_GAMMA_WERTE];
    double Eurocode_gamma_sup1_erdbeben[NACHWEIS_GAMMA_WERTE];    // no keyword
    double Eurocode_gamma_inf1_erdbeben[NACHWEIS_GAMMA_WERTE];    // no keyword
    double Eurocode_gamma_sup1_gebrauch[NACHWEIS_GAMMA_WERTE];    // no keyword
    double Eurocode_gamma_inf1_gebrauch[NACHWEIS_GAMMA_WERTE];    // no keyword
    double Eurocode_psi_0[NACHWEIS_PSI_WERTE];
    double Eurocode_psi_1[NACHWEIS_PSI_WERTE];
    double Eurocode_psi_2[NACHWEIS_PSI_WERTE];
    double Eurocode_psi_2_erdbeben[NACHWEIS_PSI_WERTE];  // no keyword
};

// The table of proof factors, starting with the built-in values.
extern NachweisWerteSatz NachweisWerte;
// 1 when the site lies more than 1000 m above sea level.
extern int32_t UeberNN1000m;

// Recomputes the rules of every proof from the table; whether anything changed.
int Update_Nachweis_Faktoren(void);
// Redraws the extreme-value rule sheet when one is shown.
int Redraw_Extremierung_Sheet(void);

#endif
