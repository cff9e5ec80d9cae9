// Eurocode 2 block of a national annex: the standard parameters, the safety factors per code,
// loading, copy, comparison and the range check of its switches.
#include "nad/nad_ec2.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "nad/nad_ec69.h"
#include "nad/nad_file.h"

namespace {

// Fills, loads, copies, compares and checks one flat parameter block. An init function writes the
// starting values, Load_EC2_Parameter keeps one block for "Deutschland" and hands out copies, and
// Check_NAD_EC2 brings switches back into range. Comparison walks the reals and switches by
// offset, so the order of the struct's fields is part of the contract. Version marks a block as
// filled: copying leaves the target's own in place, and a block with Version below 1 compares
// equal to any other, so initialise a block before using it.
const char* const Expositionsklassen[NAD_EC2_EXPOSITIONSKLASSEN] = {
    "---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
// Order matters, as the Fuge_ arrays use the same index. "sehr glatt" with its terminator fills
// the 11 bytes of Fugenart exactly, and the copy checks no length.
const char* const Fugenarten[NAD_EC2_FUGENARTEN] = {"verzahnt", "rau", "glatt", "sehr glatt"};
const char* const Situationen[NAD_EC2_SITUATIONEN] = {"ständig/veränderlich", "Ermüdung",
                                                      "Erdbeben", "außergewöhnlich"};

// The reals of fields 6 to 92 and the switches of fields 93 to 111 lie in one run each.
constexpr size_t REALS_BEGIN = offsetof(NadEC2Parameter, C_min_dur);
// One past the last real, hence the added size. A real placed after R_inf_nachtraeglich would not
// be compared.
constexpr size_t REALS_END = offsetof(NadEC2Parameter, R_inf_nachtraeglich) + sizeof(double);
constexpr size_t REAL_COUNT = (REALS_END - REALS_BEGIN) / sizeof(double);
constexpr size_t SWITCHES_BEGIN = offsetof(NadEC2Parameter, Form_As_min_Balken);
constexpr size_t SWITCH_COUNT =
    (offsetof(NadEC2Parameter, Form_Ny_1_Bruecke) + sizeof(int32_t) - SWITCHES_BEGIN) /
    sizeof(int32_t);
// 77 single reals plus 57 array elements (two arrays of 12, seven of 4, one of 5). Adding or
// removing a real in the run stops the build here until the number is adapted.
static_assert(REAL_COUNT == 134, "reals of fields 6 to 92 without gaps");
// Betonstahl_Klasse and Hochfest_Klasse lie inside this run and are therefore compared along with
// the forms.
static_assert(SWITCH_COUNT == 19, "switches of fields 93 to 111 without gaps");

// Copies the bytes out instead of indexing past the end of a member. Index 0 is C_min_dur[0],
// index 12 is Delta_c_dur_gamma[0]; i must stay below REAL_COUNT.
double Real_At(const NadEC2Parameter* b, size_t i) {
    double v;
    std::memcpy(&v, reinterpret_cast<const char*>(b) + REALS_BEGIN + i * sizeof(double), sizeof v);
    return v;
}
// The same access for the switches: index 3 is Form_K2. i must stay below SWITCH_COUNT.
int32_t Switch_At(const NadEC2Parameter* b, size_t i) {
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const char*>(b) + SWITCHES_BEGIN + i * sizeof(int32_t),
                sizeof v);
    return v;
}

void Copy_Names(NadEC2Parameter* b) {
    for (int i = 0; i < NAD_EC2_EXPOSITIONSKLASSEN; ++i)
        std::strcpy(b->Expositionsklasse[i], Expositionsklassen[i]);
    for (int i = 0; i < NAD_EC2_FUGENARTEN; ++i) std::strcpy(b->Fugenart[i], Fugenarten[i]);
    for (int i = 0; i < NAD_EC2_SITUATIONEN; ++i)
        std::strcpy(b->Bemessungssituation[i], Situationen[i]);
}

// For the safety factors the four values follow Situationen, so the last is the accidental one;
// for joints they follow Fugenarten.
void Set4(double* v, double a, double b, double c, double d) {
    v[0] = a, v[1] = b, v[2] = c, v[3] = d;
}

// The array reference keeps the count in the type, so a list of more than 12 numbers does not
// compile.
void Set12(double* v, const double (&w)[NAD_EC2_EXPOSITIONSKLASSEN]) {
    for (int i = 0; i < NAD_EC2_EXPOSITIONSKLASSEN; ++i) v[i] = w[i];
}

// The switches of fields 93 to 108: the function form everywhere but for k2 and k4 (form_k) and
// for lambda_c; steel class N, high-strength class 1.
void Set_Building_Switches(NadEC2Parameter* b, int32_t form_k) {
    b->Form_As_min_Balken = 2;
    b->Form_As_min_Stuetze = 2;
    b->Form_As_vmin_Wand = 2;
    // With 2 the K2 and K4 numbers are coefficients of a function, with 1 they are plain values.
    // The standard block passes 2 for its 1.25, the national variant 1 for its 0.8.
    b->Form_K2 = form_k;
    b->Form_K4 = form_k;
    b->Form_Ny_min = 2;
    b->Form_Ny = 2;
    b->Form_Ny_l_min = 2;
    b->Form_Ny_l = 2;
    b->Form_Ny_1 = 2;
    b->Form_Ny_1l = 2;
    b->Form_Rho_w_min = 2;
    b->Form_Lambda_c = 1;
    b->Betonstahl_Klasse = 0;
    b->Hochfest_Klasse = 1;
    b->Form_Lambda_lim = 2;
}

// One switch outside its range: counted, and reset with fix.
int Check_Range(int32_t* value, uint32_t low, uint32_t high, int32_t reset, int fix) {
    // As unsigned, a negative value becomes huge and fails the upper limit: -1 turns into
    // 4294967295, so a range starting at 0 rejects it too.
    const uint32_t v = static_cast<uint32_t>(*value);
    if (v >= low && v <= high) return 0;
    if (fix) *value = reset;
    return 1;
}

}  // namespace

void Init_NAD_EC2_Standard(NadEC2Parameter* b) {
    if (!b) return;
    // Clears Version and the reserves as well. Delta_c_dur_gamma, Delta_c_dur_st and
    // Delta_c_dur_add are not assigned below and get their 0 from here.
    std::memset(b, 0, sizeof *b);
    b->Basis = 0;
    b->Version = 1;
    Copy_Names(b);
    // In cm, by the index of Expositionsklassen: XC1 at index 2 gets 1.5, XD3 at index 8 gets 4.5.
    Set12(b->C_min_dur, {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});
    Set4(b->Gamma_c, 1.5, 1.5, 1.5, 1.2);
    Set4(b->Gamma_s, 1.15, 1.15, 1.15, 1.0);
    Set4(b->Gamma_c_Bruecke, 1.5, 1.5, 1.5, 1.2);
    Set4(b->Gamma_s_Bruecke, 1.15, 1.15, 1.15, 1.0);
    b->Gamma_c_GZG = 1.0;
    b->Gamma_s_GZG = 1.0;
    b->Delta_c_dev = 1.0;
    b->Alpha_cc = 1.0;
    b->Alpha_ct = 1.0;
    b->Alpha_cc_pl = 0.8;
    b->Alpha_ct_pl = 0.8;
    b->Alpha_lcc = 0.85;
    b->Alpha_lct = 0.85;
    b->Gamma_cE = 1.2;
    b->Faktor_As_min_Balken = 0.26;
    b->Faktor_As_min_Stuetze = 0.10;
    b->Faktor_As_vmin_Wand = 0.002;
    b->Untergrenze_As_min_Balken = 0.0013;
    b->Untergrenze_As_min_Stuetze = 0.002;
    b->K1_Umlagerung = 0.44;
    b->K2_Umlagerung = 1.25;
    b->K3_Umlagerung = 0.54;
    b->K4_Umlagerung = 1.25;
    b->K5_Umlagerung = 0.7;
    b->K6_Umlagerung = 0.8;
    b->Umlagerung_Zusatz = 0.7;
    b->C_Rd_c = 0.18;
    b->Ny_min = 0.0525;
    b->K1_Querkraft = 0.15;
    b->Ny_V = 0.6;
    b->Ny_T = 0.6;
    b->C_lRd_c = 0.15;
    b->Ny_l_min = 0.042;
    b->K_l1 = 0.15;
    b->Ny_l_V = 0.5;
    b->Ny_l_T = 0.5;
    b->Cot_Theta_min = 1.0;
    b->Cot_Theta_max = 2.5;
    b->Ny_1 = 0.6;
    b->Ny_1l = 0.5;
    b->Alpha_cw = 1.0;
    b->K_Anschluss = 0.4;
    Set4(b->Fuge_c, 0.5, 0.4, 0.2, 0.05);
    Set4(b->Fuge_My, 0.9, 0.7, 0.6, 0.5);
    Set4(b->Fuge_Ny, 0.6, 0.6, 0.6, 0.6);
    b->Rho_w_min = 0.08;
    b->Cot_Theta_f_Zuggurt = 1.0;
    b->Cot_Theta_f_Druckgurt = 1.2;
    b->K_p = 1.5;
    b->K3_Riss = 3.4;
    b->K4_Riss = 0.425;
    b->K1_Ermuedung = 0.85;
    b->Gamma_F_fat = 1.0;
    // In the order of NAD_EC2_SYSTEME, from the single span (1.0) to the cantilever (0.4).
    const double k[NAD_EC2_SYSTEME] = {1.0, 1.3, 1.5, 1.2, 0.4};
    for (int i = 0; i < NAD_EC2_SYSTEME; ++i) b->K_Biegeschlankheit[i] = k[i];
    b->K1_Stababstand = 1.0;
    b->Beta_1 = 0.15;
    b->Beta_2 = 0.25;
    b->Theta_0_Nenner = 200;
    b->Faktor_Lambda_c = 0.5;
    b->K_Querschnittsreduktion = 1.1;
    b->K_m = 0.95;
    b->Lambda_lim = 10.78;
    b->Alpha_cc_Bruecke = 0.85;
    b->Alpha_ct_Bruecke = 1.0;
    b->C_Rd_c_Bruecke = 0.18;
    b->Ny_min_Bruecke = 0.0525;
    b->K1_Querkraft_Bruecke = 0.15;
    b->Cot_Theta_min_Bruecke = 1.0;
    b->Cot_Theta_max_Bruecke = 2.5;
    b->Alpha_cw_Bruecke = 1.0;
    b->Ny_1_Bruecke = 0.6;
    b->K1_Ermuedung_Bruecke = 0.85;
    b->K1_Spannung = 0.6;
    b->K2_Spannung = 0.45;
    b->K3_Spannung = 0.8;
    b->K4_Spannung = 1.0;
    b->K5_Spannung = 0.65;
    b->Faktor_As_min_Stuetze_Bruecke = 0.1;
    b->Untergrenze_As_min_Stuetze_Bruecke = 0.002;
    b->R_sup_sofort = 1.05;
    b->R_sup_nachtraeglich = 1.10;
    b->R_inf_sofort = 0.95;
    b->R_inf_nachtraeglich = 0.90;
    // Covers the switches up to Form_Lambda_lim; the three bridge switches after it are set
    // separately.
    Set_Building_Switches(b, 2);
    b->Form_As_min_Stuetze_Bruecke = 2;
    b->Form_Ny_min_Bruecke = 2;
    b->Form_Ny_1_Bruecke = 2;
    b->Reserve_1 = 0;
    b->Reserve_2 = 0;
    b->Auswahl_Zusatz = 0;
}

void Init_EC2_Sicherheitsbeiwerte(int norm, NadEC2Parameter* b) {
    if (!b) return;
    if (norm == 4 || norm == 21) {
        Init_NAD_EC2_Standard(b);
        return;
    }
    // This branch does not clear the block: K1_Spannung to K5_Spannung and the four R_ factors
    // keep what the caller had in them.
    b->Auswahl_Zusatz = 0;
    b->Basis = 0;
    b->Version = 1;
    b->Reserve_1 = 0;
    b->Reserve_2 = 0;
    for (int i = 0; i < NAD_EC2_SITUATIONEN; ++i)
        std::strcpy(b->Bemessungssituation[i], Situationen[i]);
    for (int i = 0; i < NAD_EC2_EXPOSITIONSKLASSEN; ++i)
        std::strcpy(b->Expositionsklasse[i], Expositionsklassen[i]);
    Set12(b->C_min_dur, {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
    // Lines up with C_min_dur by index: XD1 has 4.0 cm and an addition of 1.0, XD2 4.0 and 0.5,
    // XD3 4.0 and none.
    Set12(b->Delta_c_dur_gamma, {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0});
    Set4(b->Gamma_c, 1.5, 1.5, 1.5, 1.3);
    Set4(b->Gamma_s, 1.15, 1.15, 1.15, 1.0);
    Set4(b->Gamma_c_Bruecke, 1.5, 1.5, 1.5, 1.3);
    Set4(b->Gamma_s_Bruecke, 1.15, 1.15, 1.15, 1.0);
    b->Gamma_c_GZG = 1.0;
    b->Gamma_s_GZG = 1.0;
    b->Delta_c_dev = 1.5;
    b->Delta_c_dur_st = 0;
    b->Delta_c_dur_add = 0;
    b->Alpha_cc = 0.85;
    b->Alpha_ct = 1.0;
    b->Alpha_cc_pl = 0.85;
    b->Alpha_ct_pl = 1.0;
    b->Alpha_lcc = 0.75;
    b->Alpha_lct = 1.0;
    b->Gamma_cE = 1.5;
    b->Faktor_As_min_Balken = 1.0;
    b->Faktor_As_min_Stuetze = 0.15;
    b->Faktor_As_vmin_Wand = 0.0015;
    b->Untergrenze_As_min_Balken = 0;
    b->Untergrenze_As_min_Stuetze = 0;
    b->K1_Umlagerung = 0.64;
    b->K2_Umlagerung = 0.8;
    b->K3_Umlagerung = 0.72;
    b->K4_Umlagerung = 0.8;
    b->K5_Umlagerung = 0.7;
    b->K6_Umlagerung = 0.85;
    b->Umlagerung_Zusatz = 0.8;
    b->C_Rd_c = 0.15;
    b->Ny_min = 0;
    b->K1_Querkraft = 0.12;
    b->Ny_V = 0.75;
    b->Ny_T = 0.75;
    b->C_lRd_c = 0.15;
    b->Ny_l_min = 0;
    b->K_l1 = 0.12;
    b->Ny_l_V = 0.75;
    b->Ny_l_T = 0.75;
    // The cotangent of 60 degrees, 1 / sqrt(3). It admits steeper struts than the 1.0 (45 degrees)
    // of the standard values; the upper limit 3.0 is about 18.4 degrees.
    b->Cot_Theta_min = 0.5773503;
    b->Cot_Theta_max = 3.0;
    b->Ny_1 = 0.75;
    b->Ny_1l = 0.75;
    b->Alpha_cw = 1.0;
    b->K_Anschluss = 0;
    // Joint coefficients per surface, by the edition set of the standards.
    static const double c1[4] = {2.4, 2.0, 1.4, 0}, my1[4] = {1.0, 0.7, 0.6, 0.5};
    static const double c0[4] = {0.5, 0.4, 0.2, 0}, my0[4] = {0.9, 0.7, 0.6, 0.5};
    static const double ny0[4] = {0.7, 0.5, 0.2, 0};
    for (int i = 0; i < NAD_EC2_FUGENARTEN; ++i) {
        // Variant 1 takes the c1 and my1 rows, any other result c0, my0 and ny0.
        const bool neu = Get_Norm_Variante() == 1;
        b->Fuge_c[i] = neu ? c1[i] : c0[i];
        b->Fuge_My[i] = neu ? my1[i] : my0[i];
        // Needs Ny_V from above: under variant 1 all four surfaces get its 0.75, otherwise 0.7,
        // 0.5, 0.2 and 0.
        b->Fuge_Ny[i] = neu ? b->Ny_V : ny0[i];
        std::strcpy(b->Fugenart[i], Fugenarten[i]);
    }
    b->Rho_w_min = 0.16;
    b->Cot_Theta_f_Zuggurt = 1.0;
    b->Cot_Theta_f_Druckgurt = 1.2;
    b->K_p = 1.0;
    // The 0 removes the concrete cover term from the crack spacing of EN 1992-1-1; K4_Riss is then
    // about 0.278.
    b->K3_Riss = 0;
    b->K4_Riss = 1.0 / 3.6;
    b->K1_Ermuedung = 1.0;
    b->Gamma_F_fat = 1.0;
    // Runs opposite to the standard set: the cantilever has the largest number here (2.4) and the
    // smallest there (0.4), so the two sets must not be mixed.
    const double k[NAD_EC2_SYSTEME] = {1.0, 0.8, 0.6, 0.7, 2.4};
    for (int i = 0; i < NAD_EC2_SYSTEME; ++i) b->K_Biegeschlankheit[i] = k[i];
    b->K1_Stababstand = 1.0;
    b->Beta_1 = 0.25;
    b->Beta_2 = 0.25;
    b->Theta_0_Nenner = 200;
    b->Faktor_Lambda_c = 0;
    b->K_Querschnittsreduktion = 1.0;
    b->K_m = 1.0;
    b->Lambda_lim = 16.0;
    // Has to come before the bridge switches below, which are copied from its results; in the
    // other order they would take over the caller's old values.
    Set_Building_Switches(b, 1);
    // Bridge values from the building values just written.
    b->Alpha_cc_Bruecke = b->Alpha_cc;
    b->Alpha_ct_Bruecke = b->Alpha_ct;
    b->C_Rd_c_Bruecke = b->C_Rd_c;
    b->Ny_min_Bruecke = b->Ny_min;
    b->K1_Querkraft_Bruecke = b->K1_Querkraft;
    b->Cot_Theta_min_Bruecke = b->Cot_Theta_min;
    b->Cot_Theta_max_Bruecke = b->Cot_Theta_max;
    b->Alpha_cw_Bruecke = b->Alpha_cw;
    b->Ny_1_Bruecke = b->Ny_1;
    b->K1_Ermuedung_Bruecke = 1.0;
    b->Faktor_As_min_Stuetze_Bruecke = b->Faktor_As_min_Stuetze;
    b->Untergrenze_As_min_Stuetze_Bruecke = b->Untergrenze_As_min_Stuetze;
    b->Form_As_min_Stuetze_Bruecke = b->Form_As_min_Stuetze;
    b->Form_Ny_min_Bruecke = b->Form_Ny_min;
    b->Form_Ny_1_Bruecke = b->Form_Ny_1;
}

void Load_EC2_Parameter(NadEC2Parameter* target) {
    if (!target) return;
    // Zeroed at program start and kept for the life of the process, so a change to the annex file
    // shows after a restart.
    static NadDatensatz deutschland;
    static int loaded = 0;
    if (!loaded) {
        // Comes first because the result of Load_NAD is not looked at: where that call changes
        // nothing, the standard values remain.
        Init_NAD_EC2_Standard(&deutschland.ec2);
        Load_NAD(0, "Deutschland", &deutschland);
        // Set whatever Load_NAD returned, so a failed load is not tried again.
        loaded = 1;
    }
    // The target keeps its own Version and reserves, so it must have been initialised before.
    Copy_EC2_Parameter(target, &deutschland.ec2);
}

void Copy_EC2_Parameter(NadEC2Parameter* dst, const NadEC2Parameter* src) {
    if (!dst || !src || dst == src) return;
    // Saved before the whole struct is overwritten and put back afterwards; dst must therefore
    // hold defined values already.
    const int32_t version = dst->Version;
    const double r1 = dst->Reserve_1, r2 = dst->Reserve_2;
    *dst = *src;
    dst->Version = version;
    dst->Reserve_1 = r1;
    dst->Reserve_2 = r2;
}

int Compare_NAD_EC2(const NadEC2Parameter* a, const NadEC2Parameter* b) {
    if (!a || !b) return 1;
    // Comes after the null test, so a null block counts as different while an unfilled one counts
    // as equal.
    if (a->Version < 1 || b->Version < 1) return 0;
    if (a->Basis != b->Basis || a->Auswahl_Zusatz != b->Auswahl_Zusatz) return 1;
    for (size_t i = 0; i < SWITCH_COUNT; ++i)
        if (Switch_At(a, i) != Switch_At(b, i)) return 1;
    // Reals may differ by rounding: 0.26 and 0.26005 are equal, 0.26 and 0.2602 are not. Names,
    // Version and the reserves take no part.
    for (size_t i = 0; i < REAL_COUNT; ++i)
        if (std::fabs(Real_At(a, i) - Real_At(b, i)) > 0.0001) return 1;
    return 0;
}

int Check_NAD_EC2(NadEC2Parameter* b, int fix) {
    if (!b) return 0;
    // Happens with fix 0 as well and does not add to the count returned.
    if (b->Basis != 0) {
        b->K_Querschnittsreduktion = 1.0;
        b->K_m = 1.0;
    }
    // The switches that share the range 1 to 2 and the reset value 2. Form_Lambda_c is not among
    // them and stays as it is.
    int32_t* formen[] = {&b->Form_As_min_Balken, &b->Form_As_min_Stuetze, &b->Form_As_vmin_Wand,
                         &b->Form_K2, &b->Form_K4, &b->Form_Ny_min, &b->Form_Ny,
                         &b->Form_Ny_l_min, &b->Form_Ny_l, &b->Form_Ny_1, &b->Form_Ny_1l,
                         &b->Form_Rho_w_min, &b->Form_Lambda_lim,
                         &b->Form_As_min_Stuetze_Bruecke, &b->Form_Ny_min_Bruecke,
                         &b->Form_Ny_1_Bruecke};
    int count = 0;
    for (int32_t* f : formen) count += Check_Range(f, 1, 2, 2, fix);
    count += Check_Range(&b->Betonstahl_Klasse, 0, 1, 0, fix);
    // 0 is valid and is what both init functions set, yet a value out of range becomes 1.
    count += Check_Range(&b->Auswahl_Zusatz, 0, 2, 1, fix);
    count += Check_Range(&b->Hochfest_Klasse, 1, 3, 1, fix);
    return count;
}

// Stores the number and nothing else; the fire factors follow at the next Check_NAD_EC2.
void Set_NAD_EC2_Basis(NadEC2Parameter* block, int basis) {
    if (block) block->Basis = basis;
}

// Call it after an init or a copy, since both write the bridge fields again. The Spannung and R_
// factors are left alone.
void Set_NAD_EC2_Bruecke_Deutschland(NadEC2Parameter* b) {
    if (!b) return;
    b->Alpha_cc_Bruecke = 0.85;
    b->Alpha_ct_Bruecke = 1.0;
    b->C_Rd_c_Bruecke = 0.15;
    b->Ny_min_Bruecke = 0.0525;
    b->K1_Querkraft_Bruecke = 0.12;
    b->Cot_Theta_min_Bruecke = 1.0;
    // Flattest strut about 29.7 degrees, against 21.8 for the 2.5 of the standard values.
    b->Cot_Theta_max_Bruecke = 1.75;
    b->Alpha_cw_Bruecke = 1.0;
    b->Ny_1_Bruecke = 0.75;
    b->K1_Ermuedung_Bruecke = 1.0;
    b->Faktor_As_min_Stuetze_Bruecke = 0.15;
    b->Untergrenze_As_min_Stuetze_Bruecke = 0.003;
    b->Form_As_min_Stuetze_Bruecke = 2;
    b->Form_Ny_min_Bruecke = 2;
    // 1 because the 0.75 above is a plain value, while the two switches before it mark their
    // numbers as coefficients.
    b->Form_Ny_1_Bruecke = 1;
}
