// The biaxial calculation record as the biaxial proofs and the test section of the nonlinear
// model read and write it: the section, the group indices into the model, the material set, the
// combination lists, the reinforcement groups, the switches of the stress, crack and fatigue
// proofs and their results; the two values the biaxial design driver sets for the proofs, and
// the tension classification of the reinforcement groups. Units: lengths cm, areas cm² (A_c
// m²), forces kN and kNm, permissible stresses MN/m², stress results kN/m².
#ifndef CALC21_RECORD_H
#define CALC21_RECORD_H

#include <cstdint>

#include "stbmat.h"

struct PluvenQuerschnitt;
struct PluvenQuerschnittsgruppe;

enum { CALC21_MAX_GRUPPEN = 64 };

// Section types of the biaxial record.
enum { QT21_RECHTECK = 0, QT21_PLATTENBALKEN = 1, QT21_KREIS = 2, QT21_ALLGEMEIN = 3 };

// One combination, fields 1 to 12 in w[0] .. w[11]: 2 N, 3 My, 4 Mz, 5 weight word of the second
// triple, 6 .. 8 the second triple, 10 Vy, 11 Vz.
struct Calc21Schnittgroessen {
    double w[12];
};

struct Calc21SchnittgroessenListe {
    int32_t bezug;  // reference mode handed to the model's selection
    int32_t anzahl;
    Calc21Schnittgroessen* eintraege;
};

struct Calc21Bewehrungsgruppe {
    int32_t variabel;  // takes part in the design
    double A_s_grund;  // given area, cm²
    double A_s_max;    // largest area, cm²
    double d_s;        // bar diameter, mm (0: no bars known)
    int32_t zugklasse; // class word of the tension classification
};

struct Calc21GruppenErgebnis {
    // crack proof
    double sigma_s_riss, lim_d_s, sigma_sr, s_max, k_c, A_ct, A_ceff, w, k_zwang, eps_diff, s_rmax;
    // fatigue proof (kN/m², times the range factor)
    double sigma_fat_max_eingang, sigma_fat_min_eingang, sigma_fat_max, sigma_fat_min;
    // stress proof (kN/m²)
    double sigma_s_max_eingang, sigma_s_max, sigma_s_min_eingang, sigma_s_min;
    int32_t massgebend_spannung;
    int32_t massgebend_riss;
};

enum { CALC21_TABELLE_SPALTEN = 8, CALC21_TABELLE_ERMUEDUNG = 4 };

struct Calc21Record {
    int32_t querschnittstyp;
    int32_t eckbewehrung;
    double h, b, b_2;
    double a_unten, a_oben, a_links, a_rechts;  // a_links: from the edge at +y, a_rechts: at -y
    PluvenQuerschnitt* modell;
    double b_ersatz, h_ersatz;
    int32_t gruppe_beton, gruppe_beton_weitere, gruppe_stahl_punkte, gruppe_stahl_linien, gruppe_zusatz,
        gruppe_verdraengt;
    double A_c;  // m²
    MaterialSet material;
    Calc21SchnittgroessenListe bemessungsliste;
    int32_t berechnungsart;
    int32_t anzahl_gruppen;
    Calc21Bewehrungsgruppe gruppen[CALC21_MAX_GRUPPEN];

    // stress proof
    int32_t spannungsnachweis, stahlspannung_pruefen, betonspannung_pruefen, zustand_I, zustand_I_querschnitt,
        bemessungsmodus;
    double zul_sigma_s, zul_sigma_c;  // MN/m²
    Calc21SchnittgroessenListe spannungsliste;
    int32_t bewehrungstyp;

    // crack proof
    int32_t rissnachweis, verfahren, umweltbedingung, verbund, zwangsart, zwang_aussen, kurzzeitig, riss_last,
        riss_bemessungsmodus, min_zugfestigkeit, langsam_erhaertend;
    double k_zt, k_zt0, eps_zul, w_k, N_zwang;
    double f_cteff_zwang, f_cteff_riss;

    // stress results (kN/m²)
    double sigma_c_min, sigma_c_min_eingang;
    Calc21GruppenErgebnis ergebnisse[CALC21_MAX_GRUPPEN];

    // fatigue proof
    int32_t fat_modus, fat_vereinfacht, stahl_fat, beton_fat, buegel_fat, t0_fat, fat_bemessungsmodus;
    double gamma_s_fat, gamma_c_fat;
    double delta_sigma_Rsk_21, delta_sigma_Rsk_buegel_21;
    int32_t schub_bauteilart, schub_buegelstahl, c_vl_schalter;
    double c_vl_21, theta_21, Asl_21;
    double a_oben_ersatz, a_unten_ersatz, a_links_ersatz, a_rechts_ersatz;
    double wanddicken[4];
    double a_sw_schub, schub_status;
    double bewehrungstabelle[CALC21_MAX_GRUPPEN][CALC21_TABELLE_SPALTEN];
    double f_cd_fat_21, sigma_cd_min_21, sigma_cd_max_21, U_c_21, E_cd_max_21, grenze_c_21, a_sw_fat_21,
        strebe_min_21, strebe_max_21, V_Rdct_min_21, V_Rdct_max_21, U_v_21, E_v_21, grenze_v_21,
        sigma_sw_y_max_21, sigma_sw_y_min_21, sigma_sw_z_max_21, sigma_sw_z_min_21;
};

// Set by the biaxial design driver for each case: the factor on the design forces of the crack
// proof (0.7 until set) and the analysis kind (2 for the biaxial driver).
extern double Rissnachweis_Kraftfaktor_21;
extern int32_t Bemessung_Analyseart;

// Tension classification of the reinforcement groups (mode 3 by mean bar stresses, mode 0 all
// classes 1); the mode word and the class words are changed in place.
int Classify_Bewehrungsgruppen(int a, int b, PluvenQuerschnittsgruppe** gruppen, int erste_punkte,
                               int erste_linien, double N, double My, double Mz, int32_t* modus, int n,
                               int32_t* klassen, double A, double I1, double I2, double y_ref, double z_ref,
                               void* reserve);

#endif
