// General proof settings that hold for all proofs of the member, saved at the end of
// "NACHWEISE-2003": site altitude for snow, DIN 18800 principle, the γ_G choice of DIN 1055-100,
// the DIN 1045-1 material factors, the timber values of DIN 1052:2008 and the automatic
// Eurocode extreme-value rules; the editor's option groups and the rule-writing switch.
#ifndef NCHW_SETTINGS_H
#define NCHW_SETTINGS_H

#include <cstdint>

struct AllgemeineNachweiseinstellungenSatz {
    int32_t UeberNN1000m;        // 1 above NN + 1000 m
    int32_t din18800Prinzip;     // 4 DIN 18800, 1 DIN 1055-100
    int32_t gammaGWahl;          // 1 1.35/1.00, 2 1.10/0.90, 3 1.05/0.95
    // γ_c, γ_s of the persistent and transient, accidental, fatigue and seismic situations.
    double din1045Faktoren[8];
    int32_t nutzungsklasse;      // timber service class 1..3 as 0..2
    int32_t gammaMStandard;
    int32_t kmodStandard;
    int32_t holzWert4;           // kept only
    double gammaM[3];            // persistent and transient, seismic, accidental
    double kdef;
    double kmod[5];              // permanent, long, medium, short, very short
    int32_t grenzwerteStandard;  // 1: recommended deflection limits
    double spannweitenTeiler[6]; // l/d of w_Q,inst, w_fin - w_G,inst, w_fin - w_0 (span, cantilever)
    int32_t AutomatischeExtremierungen;  // 1 persistent/transient, 2 accidental, 4 plain, 8 seismic
};
extern AllgemeineNachweiseinstellungenSatz AllgemeineNachweiseinstellungen;
// The defaults.
extern const AllgemeineNachweiseinstellungenSatz AllgemeineNachweiseinstellungenStandard;

// Groups of the settings sheet: 0x20 Eurocode rules, 1 altitude, 0x10 timber, 2 DIN 18800,
// 4 DIN 1045-1, 8 DIN 1055-100 (default 31; 0: the sheet does not open).
extern int32_t NachweisEditorOptionen;
// 0 leaves all extreme-value rules out of the calculation input (default 1).
extern int32_t ExtremierungenSchreiben;

void Set_ExtremierungenSchreiben(int value);
void Set_NachweisEditorOptionen(int value);
// γ_M persistent and transient, seismic, accidental.
void Get_Holz_Gamma_M(double* persistent, double* seismic, double* accidental);
// With option bit 4 only: writes "<first four characters of name>_BOP.EIN" with the DIN 1045-1
// factors. 1 written, 0 otherwise.
int Write_BOP_File(const char* name);

#endif
