// The proof factor store: the γ rows (six columns by action type code: permanent, variable,
// liquid pressure and machine loads, restraint, prestress, accidental or seismic) and ψ rows
// (eleven columns by combination category) of every code, read again from "nachweis.val" at every
// load of the proof types; the Eurocode rows also come from the national annex. From the store
// the automatic factor rows of a proof are chosen, and the timber proofs look up ψ2 and k_mod.
#ifndef NCHW_WERTE_H
#define NCHW_WERTE_H

#include <cstdint>

#include "nachweise/proof_editor/nchw_records.h"

enum { NACHWEIS_GAMMA_WERTE = 6, NACHWEIS_PSI_WERTE = 11 };

struct NachweisWerteSatz {
    double gamma_sup_gebrauch[NACHWEIS_GAMMA_WERTE];
    double gamma_inf_gebrauch[NACHWEIS_GAMMA_WERTE];
    double gamma_altenorm_inf[NACHWEIS_GAMMA_WERTE];
    double gamma_altenorm_sup[NACHWEIS_GAMMA_WERTE];
    double gamma_altenorm_NCHW001_sup[NACHWEIS_GAMMA_WERTE];
    double gamma_altenorm_NCHW002_sup[NACHWEIS_GAMMA_WERTE];
    // DIN 1055-100: the γ_G pairs 1.35/1.00 (norm), 1.10/0.90 (nor1), 1.05/0.95 (nor2), the
    // accidental rows of each pair (spec, spe1, spe2) and fatigue (mued).
    double DIN1045_gamma_inf1_linear_norm[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_sup1_linear_norm[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_sup1_nonlin_norm[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_inf1_linear_spec[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_sup1_linear_spec[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_inf1_linear_nor1[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_sup1_linear_nor1[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_sup1_nonlin_nor1[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_inf1_linear_spe1[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_sup1_linear_spe1[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_inf1_linear_nor2[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_sup1_linear_nor2[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_sup1_nonlin_nor2[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_inf1_linear_spe2[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_sup1_linear_spe2[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_sup1_linear_mued[NACHWEIS_GAMMA_WERTE];
    double DIN1045_gamma_inf1_linear_mued[NACHWEIS_GAMMA_WERTE];
    double Eurocode_gamma_sup1_norm[NACHWEIS_GAMMA_WERTE];
    double Eurocode_gamma_inf1_norm[NACHWEIS_GAMMA_WERTE];
    double Eurocode_gamma_sup1_spec[NACHWEIS_GAMMA_WERTE];
    double Eurocode_gamma_inf1_spec[NACHWEIS_GAMMA_WERTE];
    double Eurocode_gamma_sup1_erdbeben[NACHWEIS_GAMMA_WERTE];  // no keyword
    double Eurocode_gamma_inf1_erdbeben[NACHWEIS_GAMMA_WERTE];  // no keyword
    double Eurocode_gamma_sup1_gebrauch[NACHWEIS_GAMMA_WERTE];  // no keyword
    double Eurocode_gamma_inf1_gebrauch[NACHWEIS_GAMMA_WERTE];  // no keyword
    double DIN18800_gamma_inf1_norm[NACHWEIS_GAMMA_WERTE];
    double DIN18800_gamma_sup1_norm[NACHWEIS_GAMMA_WERTE];
    double DIN18800_gamma_inf1_spec[NACHWEIS_GAMMA_WERTE];
    double DIN18800_gamma_sup1_spec[NACHWEIS_GAMMA_WERTE];
    double DIN1045_psi_X[NACHWEIS_PSI_WERTE];
    double DIN1045_psi_0[NACHWEIS_PSI_WERTE];
    double DIN1045_psi_1[NACHWEIS_PSI_WERTE];
    double DIN1045_psi_2[NACHWEIS_PSI_WERTE];
    double DIN1045_psi_0snow[NACHWEIS_PSI_WERTE];
    double DIN1045_psi_1snow[NACHWEIS_PSI_WERTE];
    double DIN1045_psi_2snow[NACHWEIS_PSI_WERTE];
    double DIN1045_psi_mued[NACHWEIS_PSI_WERTE];
    double Eurocode_psi_X[NACHWEIS_PSI_WERTE];
    double Eurocode_psi_0[NACHWEIS_PSI_WERTE];
    double Eurocode_psi_1[NACHWEIS_PSI_WERTE];
    double Eurocode_psi_2[NACHWEIS_PSI_WERTE];
    double Eurocode_psi_2_erdbeben[NACHWEIS_PSI_WERTE];  // no keyword
    double DIN18800_psi_N[NACHWEIS_PSI_WERTE];
    double DIN18800_psi_H[NACHWEIS_PSI_WERTE];
};

// The store and its built-in values.
extern NachweisWerteSatz NachweisWerte;
extern const NachweisWerteSatz NachweisWerteStandard;
// 1 when the site lies more than 1000 m above sea level (the general proof settings' word).
extern int32_t& UeberNN1000m;

// Hands the annex blocks the site height, the Eurocode rows of the store, the refresh after new
// rows and the count of active proofs (NadNachweis).
void Register_Nachweis_Werte_NAD(void);

// Name of the safety-factor file in the private data path (null: "nachweis.val"): 1, or 0 for a
// name longer than 63 characters (the name stays).
int Set_Nachweis_Val_Name(const char* name);
const char* Get_Nachweis_Val_Name(void);
// Replaces every row for which the file holds a valid line (lines of any length); a missing file
// changes nothing.
void Read_Nachweis_Val(void);
// 1 when the line begins with the keyword; then row takes the numbers after it when all of them
// can be read and are finite numbers, else the format message is printed and the row stays.
int Read_Gamma_Zeile(const char* line, const char* keyword, double* row);
int Read_Psi_Zeile(const char* line, const char* keyword, double* row, int count);

// The rows of the proof's automatic extreme-value rule (heap array, the caller frees it), null
// with count 0 when none; rule, basis, kind and combination take the proof type's defaults
// unless the type admits no extreme-value rules.
LastfallFaktorZeile* Build_Nachweis_Faktor_Rows(const NachweisKnoten* proof, int* count,
                                                int* rule, int* basis, int* kind,
                                                int* combination);
// 0 when both sets have the same count, numbers and factors, else 1.
int Compare_Faktor_Rows(const LastfallFaktorZeile* a, int na, const LastfallFaktorZeile* b,
                        int nb);
// The national annex's choice of the leading ψ of variable actions and restraint (EC1 block):
// rows whose switch is 2 take their accompanying ψ as the leading one. basis 0 actions, else
// load cases.
void Apply_NAD_Psi_Auswahl(int basis, LastfallFaktorZeile* rows, int count);

struct EinwirkungsZeile;
// ψ2 of a variable action, or of a restraint above category 7 (DIN 1055-100, the snow row
// above 1000 m, or Eurocode); 1.0 for every other or a null row.
double Get_Psi2_DIN1055(const EinwirkungsZeile* action);
double Get_Psi2_Eurocode(const EinwirkungsZeile* action);
double Get_Psi1_Eurocode(const EinwirkungsZeile* action);

// k_mod of a load-duration class 0..4 (0.6, 0.7, 0.8, 0.9, 1.1), 0 for any other.
double Get_Kmod_Standard(int kled);
// The first accidental (seismic) action of the rule's rows: stores its k_mod and row in
// SonderlastKmod/SonderlastEinwirkung (ErdbebenKmod/ErdbebenEinwirkung); 1 found, else 0.
int Find_Sonderlast_Kmod(const ExtremierungsKnoten* rule);
int Find_Erdbeben_Kmod(const ExtremierungsKnoten* rule);
extern double SonderlastKmod;
extern const EinwirkungsZeile* SonderlastEinwirkung;
extern double ErdbebenKmod;
extern const EinwirkungsZeile* ErdbebenEinwirkung;
// The action row of a rule row: directly (basis 0) or through its load case; null when missing.
const EinwirkungsZeile* Find_Zeilen_Einwirkung(int basis, int32_t id);

#endif
