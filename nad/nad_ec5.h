// Eurocode 5 block of a national annex: timber partial factors, modification and deformation
// factors, deflection limits, crack and torsion factors and the switches of German annex rules.
#ifndef NAD_EC5_H
#define NAD_EC5_H

#include <cstdint>
#include <cstdio>

enum { NAD_EC5_KLED = 5, NAD_EC5_NKL = 3 };  // load-duration classes, service classes

struct NadEC5Parameter {
    int32_t Basis;
    int32_t Version;  // of the text read; current 16
    int32_t Tab_NA1_KLED;
    int32_t NA11_Einschlagtiefe;
    double GammaM_LVL;
    double GammaM_Spanplatten;
    double GammaM_HarteFaserplatten;
    double GammaM_MittelharteFaserplatten;
    double GammaM_MDF;
    double GammaM_WeicheFaserplatten;
    double GammaM_Verbindungen;
    double GammaM_Nagelplatten;
    double GammaM_StahlVerbindungen;
    double GammaM_Gipskarton;
    int32_t Tab_NA4_kmod;
    int32_t Tab_NA15;
    int32_t Gewindestangen_NA;
    int32_t BDK_NA;
    int32_t Verbindungsmittel_NA;
    int32_t Kmod_NA1_b;
    int32_t Option10;
    double GammaM_Vollholz;
    double GammaM_BSH;
    double GammaM_Aussergewoehnlich;
    double GammaM_Brand;
    double Kmod[NAD_EC5_KLED][NAD_EC5_NKL];  // load-duration class x service class
    double Kdef[NAD_EC5_NKL];                // per service class
    double W_Grenze[3][2];  // w_inst, w_fin, w_net,fin x normal span, cantilever (divisors of l)
    int32_t Kcr_Verfahren;
    int32_t Wnetfin_Kombination;
    double Kcr_VollBSH;
    double Kcr_Andere;
    int32_t NA20_Abminderung;
    int32_t NA21_Erhoehung;
    int32_t NA816_Zugverbindung;
    int32_t NA7_Bohrloch;
    double Kshape_Faktor;
    double Kshape_Max;
    double BDK_Faktor_NCI;
};

void Init_NAD_EC5_Standard(NadEC5Parameter* block);
void Write_NAD_EC5(FILE* fp, const NadEC5Parameter* block);
// Abschnittsmodus non-zero: the "#EC5" section; zero: inside an old "#NAD" record.
void Read_NAD_EC5(FILE* fp, NadEC5Parameter* block, int Abschnittsmodus);
void Set_NAD_EC5_Basis(NadEC5Parameter* block, int basis);
// 1 different, 0 equal (exact values; blocks below version 10 count as equal).
int Compare_NAD_EC5(const NadEC5Parameter* a, const NadEC5Parameter* b);
void Copy_NAD_EC5(NadEC5Parameter* dst, const NadEC5Parameter* src);
int Check_NAD_EC5(void);

#endif
