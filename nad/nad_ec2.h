// Eurocode 2 block of a national annex: the nationally determined parameters of EN 1992-1-1,
// EN 1992-2 and EN 1992-1-2, with a value/function switch for every parameter that an annex may
// give as a constant or as the coefficient of a formula (1 value, 2 function). Covers in cm.
#ifndef NAD_EC2_H
#define NAD_EC2_H

#include <cstdint>
#include <cstdio>

enum {
    NAD_EC2_EXPOSITIONSKLASSEN = 12,
    NAD_EC2_FUGENARTEN = 4,
    NAD_EC2_SITUATIONEN = 4,  // persistent/transient, fatigue, seismic, accidental
    NAD_EC2_SYSTEME = 5       // single span, end span, inner span, flat slab, cantilever
};

struct NadEC2Parameter {
    int32_t Basis;
    int32_t Version;
    char Expositionsklasse[NAD_EC2_EXPOSITIONSKLASSEN][5];
    char Fugenart[NAD_EC2_FUGENARTEN][11];
    char Bemessungssituation[NAD_EC2_SITUATIONEN][21];
    // Reals, fields 6 to 92 of the block, in one run.
    double C_min_dur[NAD_EC2_EXPOSITIONSKLASSEN];
    double Delta_c_dur_gamma[NAD_EC2_EXPOSITIONSKLASSEN];
    double Gamma_c[NAD_EC2_SITUATIONEN];
    double Gamma_s[NAD_EC2_SITUATIONEN];
    double Gamma_c_Bruecke[NAD_EC2_SITUATIONEN];
    double Gamma_s_Bruecke[NAD_EC2_SITUATIONEN];
    double Gamma_c_GZG;
    double Gamma_s_GZG;
    double Delta_c_dev;
    double Delta_c_dur_st;
    double Delta_c_dur_add;
    double Alpha_cc;
    double Alpha_ct;
    double Alpha_cc_pl;
    double Alpha_ct_pl;
    double Alpha_lcc;
    double Alpha_lct;
    double Gamma_cE;
    double Faktor_As_min_Balken;
    double Faktor_As_min_Stuetze;
    double Faktor_As_vmin_Wand;
    double Untergrenze_As_min_Balken;
    double Untergrenze_As_min_Stuetze;
    double K1_Umlagerung;
    double K2_Umlagerung;
    double K3_Umlagerung;
    double K4_Umlagerung;
    double K5_Umlagerung;
    double K6_Umlagerung;
    double Umlagerung_Zusatz;
    double C_Rd_c;
    double Ny_min;
    double K1_Querkraft;
    double Ny_V;
    double Ny_T;
    double C_lRd_c;
    double Ny_l_min;
    double K_l1;
    double Ny_l_V;
    double Ny_l_T;
    double Cot_Theta_min;
    double Cot_Theta_max;
    double Ny_1;
    double Ny_1l;
    double Alpha_cw;
    double K_Anschluss;
    double Fuge_c[NAD_EC2_FUGENARTEN];
    double Fuge_My[NAD_EC2_FUGENARTEN];
    double Fuge_Ny[NAD_EC2_FUGENARTEN];
    double Rho_w_min;
    double Cot_Theta_f_Zuggurt;
    double Cot_Theta_f_Druckgurt;
    double K_p;
    double K3_Riss;
    double K4_Riss;
    double K1_Ermuedung;
    double Gamma_F_fat;
    double K_Biegeschlankheit[NAD_EC2_SYSTEME];
    double K1_Stababstand;
    double Beta_1;
    double Beta_2;
    double Theta_0_Nenner;
    double Faktor_Lambda_c;
    double K_Querschnittsreduktion;
    double K_m;
    double Lambda_lim;
    double Alpha_cc_Bruecke;
    double Alpha_ct_Bruecke;
    double C_Rd_c_Bruecke;
    double Ny_min_Bruecke;
    double K1_Querkraft_Bruecke;
    double Cot_Theta_min_Bruecke;
    double Cot_Theta_max_Bruecke;
    double Alpha_cw_Bruecke;
    double Ny_1_Bruecke;
    double K1_Ermuedung_Bruecke;
    double K1_Spannung;
    double K2_Spannung;
    double K3_Spannung;
    double K4_Spannung;
    double K5_Spannung;
    double Faktor_As_min_Stuetze_Bruecke;
    double Untergrenze_As_min_Stuetze_Bruecke;
    double R_sup_sofort;
    double R_sup_nachtraeglich;
    double R_inf_sofort;
    double R_inf_nachtraeglich;
    // Switches, fields 93 to 111, in one run.
    int32_t Form_As_min_Balken;
    int32_t Form_As_min_Stuetze;
    int32_t Form_As_vmin_Wand;
    int32_t Form_K2;
    int32_t Form_K4;
    int32_t Form_Ny_min;
    int32_t Form_Ny;
    int32_t Form_Ny_l_min;
    int32_t Form_Ny_l;
    int32_t Form_Ny_1;
    int32_t Form_Ny_1l;
    int32_t Form_Rho_w_min;
    int32_t Form_Lambda_c;
    int32_t Betonstahl_Klasse;  // 0 class N, 1 class X
    int32_t Hochfest_Klasse;    // 1 to 3
    int32_t Form_Lambda_lim;
    int32_t Form_As_min_Stuetze_Bruecke;
    int32_t Form_Ny_min_Bruecke;
    int32_t Form_Ny_1_Bruecke;
    double Reserve_1;
    double Reserve_2;
    int32_t Auswahl_Zusatz;  // 0 to 2
};

// All operations do nothing for a null block.
// Recommended values of the Eurocode, Version 1, Basis 0.
void Init_NAD_EC2_Standard(NadEC2Parameter* block);
// Code families 4 and 21: the standard values; any other: the national variant.
void Init_EC2_Sicherheitsbeiwerte(int norm, NadEC2Parameter* block);
// The block of the annex "Deutschland" (read once per process from DATA/NAD/Deutschland.NAD).
void Load_EC2_Parameter(NadEC2Parameter* target);
// Everything but Version and the two reserves.
void Copy_EC2_Parameter(NadEC2Parameter* dst, const NadEC2Parameter* src);
// 1 different, 0 equal (reals within 0.0001; a block never read in full equals any other).
int Compare_NAD_EC2(const NadEC2Parameter* a, const NadEC2Parameter* b);
// Number of switches outside their range; with fix set they are reset. With a non-zero basis the
// fire factors K_Querschnittsreduktion and K_m become 1.0 in any case.
int Check_NAD_EC2(NadEC2Parameter* block, int fix);
void Set_NAD_EC2_Basis(NadEC2Parameter* block, int basis);
// The German values of the bridge fields (EN 1992-2 with its German annex): alpha_cc, alpha_ct,
// C_Rd,c, v_min, k1, the cot theta limits 1.0 and 1.75, alpha_cw, nu_1, the fatigue k1 and the
// minimum column reinforcement with their three switches.
void Set_NAD_EC2_Bruecke_Deutschland(NadEC2Parameter* block);

// Text form of the "#EC2" section (always written as version 18; versions 0 to 18 read).
void Write_NAD_EC2(FILE* fp, const NadEC2Parameter* block);
// 1 when the section was read whole; else the block holds the standard values and what was read.
int Read_NAD_EC2(FILE* fp, NadEC2Parameter* block);
// Verbose reading: a line per EC2 body read on standard output (off by default).
void Set_NAD_Verbose(int on);

#endif
