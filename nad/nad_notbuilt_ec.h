// The Eurocode 0 and Eurocode 5 blocks of the active national annex, as far as the timber writer
// of the result library reads them. Activating an annex is not built yet: the getters report
// that and give no block.
#ifndef NAD_NOTBUILT_EC_H
#define NAD_NOTBUILT_EC_H

#include <cstdint>

// Load-factor block: 384 eight-byte slots; slot 0 holds the format word in its first four bytes,
// slots 1 to 383 are doubles. The building combination coefficients of category c (0 to 11) lie
// at 57 + 4 c (psi0, psi1, psi2, psi2,E).
enum { NAD_EC0_SLOTS = 384, NAD_EC0_KOMBINATION = 57 };

struct NadLastfaktoren {
    double slot[NAD_EC0_SLOTS];
};
static_assert(sizeof(NadLastfaktoren) == 384 * 8, "384 eight-byte slots");

// Timber block, in field order.
struct NadEC5Parameter {
    int32_t Basis;
    int32_t Version;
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
    double Kmod[5][3];  // load-duration class x service class
    double Kdef[3];     // per service class
    double W_Grenze[3][2];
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

// The blocks of the active annex; null when there is none.
const NadLastfaktoren* Get_NAD_EC0(void);
const NadEC5Parameter* Get_NAD_EC5(void);

#endif
