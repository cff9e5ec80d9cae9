// Result records of the bridge proofs: per proof code and element one record with a row count
// (negative: damaged), the governing row, maxima and a row array that grows by one row per
// result row of the element. The proofs fill them; the listing writers read them and set only
// the listed mark of the rows they list. Stresses MN/m² (compression negative), lengths cm,
// reinforcement cm² or cm²/m, forces kN and kNm; a utilisation of -1 is not determinable.
#ifndef BR_ERGEBNISSE_H
#define BR_ERGEBNISSE_H

#include <cmath>
#include <cstdint>

// ---- Maximum and minimum records ------------------------------------------------------------------

// A record takes a value that is larger (smaller) than the one it holds or that is no finite
// number, and keeps a value that is no finite number: a row the proof could not judge always
// reaches the record (and with it the verdict that reads it), and a start value never outlives
// such a row.
inline bool Br_Groesser(double wert, double bisher)
{
    return std::isfinite(bisher) && (!std::isfinite(wert) || wert > bisher);
}
inline bool Br_Kleiner(double wert, double bisher)
{
    return std::isfinite(bisher) && (!std::isfinite(wert) || wert < bisher);
}
// The larger (smaller) of two values under the same rule.
inline double Br_Max(double a, double b) { return Br_Groesser(b, a) ? b : a; }
inline double Br_Min(double a, double b) { return Br_Kleiner(b, a) ? b : a; }

// A result whose records a row may leave out keeps one bit per record in a mask `leer`: the
// proof sets the bits with its first row and clears a bit when a row enters that record. A
// record whose bit is set holds only its start value: the listing says that it has no values,
// and its verdict is not made.
inline bool Br_Leer(uint32_t leer, uint32_t bits) { return (leer & bits) != 0; }

enum {
    BR_LABEL_LAENGE = 40,   // criterion label " max %s" / " min %s" / "  ---"
    BR_SPANNLAGEN_MAX = 50, // tendon layers of the per-layer arrays
    BR_ORTE_MAX = 8         // places of the crack proofs
};

// Row of the proofs that use the general row (ultimate bending and the cracked state): lengths
// cm, forces kN and kNm, strains per mille.
struct NachweisZeile {
    char label[BR_LABEL_LAENGE];
    double dz_hebel, dy_hebel;   // lever-arm components
    double z_hebel;              // lever arm
    double F_c, F_t;             // compression and tension resultant
    double x_druck, h_minus_x;   // depth of the compression zone and h - x
    double N, My, Mz;
    double werte[3];
    double eta_biegung;          // 1 / lambda; -1 not determinable
    double x_d;                  // relative depth of the compression zone at the ultimate state
    int32_t gelistet;            // -1 when created; 1 marks the governing row
    int32_t leitgroesse, maximum, art, element;
    double eps_c_min, eps_c_max, eps_s_max;
    const void* source_row;
};

// ---- Tendon summary of the element -----------------------------------------------------------------

struct Spannstahllage;
struct Spannstahltyp;

struct Spanngliedzusammenfassung {
    int32_t anzahl;              // tendon layers; the element has tendons when above 0
    int32_t rand;                // section edge nearest to the tendons: 0 top, 1 right web, 2 bottom, 3 left web
    int32_t raender;             // the edges as near as that one, as bits 1 << edge (0: rand alone)
    double y_s, z_s;             // tendon centroid
    const Spannstahllage* lagen;
    const Spannstahltyp* typen;
};

// ---- Concrete stresses after DIN 4227 (321-324) -------------------------------------------------

// Utilisations in the order of the checks.
enum {
    ETA_R_MIN = 0, ETA_G_MIN, ETA_E_MIN, ETA_M_MIN, ETA_VR_MIN, ETA_VG_MIN, ETA_VE_MIN,
    ETA_M_MAX, ETA_R_MAX, ETA_E_MAX, ETA_ANZAHL
};

struct SpannungsnachweisZeile {
    char label[BR_LABEL_LAENGE];
    double null[2];
    double sigma_e[4];           // corner stresses
    double sigma_r[4];           // mid-edge stresses: top, right web, bottom, left web
    double sigma_r_min, sigma_r_max;
    double sigma_e_min, sigma_e_max;
    double sigma_m;
    double sigma_vr, sigma_ve, sigma_vG;
    double sigma_G_min;
    double eta[ETA_ANZAHL];
    double eta_max;
    int32_t gelistet;
    int32_t criterion, minmax;
    int32_t eta_index;           // governing utilisation of the row
    const void* source_row;
};

struct SpannungsnachweisErgebnis {
    int32_t count;
    int32_t zeile[ETA_ANZAHL];   // row where each utilisation is largest
    int32_t governing;
    double eta_max;
    double eta[ETA_ANZAHL];      // largest value of each utilisation
    SpannungsnachweisZeile* rows;
};

// ---- Shear and torsion (codes 336-338, 536-538) ------------------------------------------------

struct SchubnachweisZeile {
    char label[BR_LABEL_LAENGE];
    double x;                    // depth of the tension zone (h_bz of the listing)
    double z_res;
    int32_t gelistet;            // listed mark, -1 when created
    int32_t criterion, minmax;
    int32_t flags[2];            // per web: 1 shear reinforcement, 2 torsion, 4 combined check failed
    int32_t kind;
    double N, My, Mz, T, Vy, Vz;
    double V_red;
    double eta[2];
    double rho_l[2];
    double z;
    double b_w1[2], b_w2[2], b_w3[2];
    double V_Rd_c[2];
    double V_Rd_c_T;
    double V_Rd_ct[2];
    double V_T[4];
    double V_wall[4];
    double max_V_T, max_V_wall;
    double V_Rd_max[2];
    double T_Rd_max;
    double V_Rd_ct_min[2];
    double asw_v[2];
    double asw_t;
    double asl_t;
    double asw_total[2];
    double interaction;
    double theta_deg;            // strut angle of the torsion walls (T_Rd,max, asw_t, asl_t), degrees
    double theta_steg_deg[2];    // strut angle per web (V_Rd,max, asw_v), degrees
    int32_t gehalten;            // a fixed angle held in the family's range: 1, 2 the webs, 4 the torsion walls
    // What V_Rd,ct takes per web: the depth to the centroid of the tension steel (cm), v_min
    // (MN/m²), and the concrete stress N / A_c it takes (MN/m², compression negative; under
    // Eurocode 2 at most 0.2 f_cd of compression).
    double d_w[2];
    double v_min[2];
    double sigma_cd;
    const void* source_row;
    int32_t null;
};

// Records of SchubnachweisErgebnis::leer: V_Ed,max and V_Rd,max per web, T_Ed,max, T_Rd,max.
enum : uint32_t {
    SCHUB_LEER_VED = 1u,         // shifted by the web
    SCHUB_LEER_VRDMAX = 4u,      // shifted by the web
    SCHUB_LEER_T = 16u,
    SCHUB_LEER_TRDMAX = 32u,
    SCHUB_LEER_ALLE = 63u
};

// The interaction of shear and torsion a record checks: DIN FB 102 (4.47) and the German annex's
// (NA.6.29.1) take the squares of a compact section's terms, the recommended EN 1992-1-1 (6.29)
// their sum; a box girder sums them per web under every family.
enum { SCHUB_INTERAKTION_FB = 0, SCHUB_INTERAKTION_NA = 1, SCHUB_INTERAKTION_EN = 2 };

struct SchubnachweisErgebnis {
    int32_t count, governing, kind;
    uint32_t leer;               // records no row entered (SCHUB_LEER_*)
    double min_asw[2];
    double max_asw_total[2];
    double max_asw_v, max_asw_t, max_asl_t;
    double d;
    double wall[4];
    double tan_theta, theta_option, alpha_deg;
    int32_t theta_fest, theta_grenze;  // the options: a fixed strut angle, the torsion's limit to 39.8°
    double min_vrdmax[2];
    double min_trdmax;
    double min_vrdct[2];
    double max_eta;
    double max_ved[2];
    double max_t, max_interaction;
    double kappa, t_eff;
    double A_k, u_k;    // the torsion walls with t_eff (cm², cm)
    double c_rd_c, k1;  // C_Rd,c / gamma_c and k1 of V_Rd,ct
    int32_t interaktion;  // SCHUB_INTERAKTION_*
    SchubnachweisZeile* rows;
};

// ---- Minimum reinforcement for crack control (351-355, 551) ---------------------------------------

struct Bewehrungsort {
    double h_ct, A_ct, sigma_c, k1, k_c, k;
    double dA_s;                 // additional reinforcement required, not below 0
    double A_p, A_s_vorh, A_s_min, sigma_s, xi1;
    double eta;                  // A_s,min / A_s present
    double sigma_rand;           // edge stress of the place (sigma_slt of the listing)
    const char* name;            // 17-character place text
};

struct MindestbewehrungsZeile {
    char label[BR_LABEL_LAENGE];
    double eta_max;
    int32_t gelistet;
    int32_t criterion, minmax;
    Bewehrungsort orte[BR_ORTE_MAX];
    const void* source_row;
    int32_t null;
};

// Where the restraint that cracks the concrete arises, which sets the size factor k: in the
// member itself (non-linear self-equilibrating stresses) or imposed from outside (settlement, a
// temperature gradient in a continuous girder).
enum Zwangsursache { ZWANG_IM_BAUTEIL = 0, ZWANG_VON_AUSSEN = 1 };

struct MindestbewehrungsErgebnis {
    int32_t count, places, governing;
    double sigma_ecke[4];
    double k_zt, f_ct_eff;
    int32_t zwang;               // Zwangsursache of k
    double eta_max;
    double max_dA_s[BR_ORTE_MAX];
    MindestbewehrungsZeile* rows;
};

// ---- Crack proof after DIN 4227 (311) ---------------------------------------------------------------

struct RissZone4227 {
    double x_ct, A_ct, sigma_rand, null1, k_c, k_d, dA_s;
    double rho_p, rho_s, rho_erf, sigma_s, spannglied_faktor;
    double eta;                  // rho_erf / rho_s (2 without reinforcement); decides the row
    const char* name;
};

struct RissnachweisZeile4227 {
    char label[BR_LABEL_LAENGE];
    double wert;                 // largest place value of the row
    int32_t gelistet;
    int32_t criterion, minmax;
    RissZone4227 orte[6];
    const void* source_row;
};

struct RissnachweisErgebnis4227 {
    int32_t count, zones, governing;
    double sigma_ecke[4];
    double wert;                 // value of the governing row; at most 1 fulfilled
    double max_dA_s[6];
    double werte[6];
    double f_ct;                 // beta_bz
    RissnachweisZeile4227* rows;
};

// ---- Crack width (351-355, 551) ---------------------------------------------------------------------

struct Rissbreitenort {
    double sigma_s, rho_eff, eps_diff, s_r_max, w_k, h_c_ef, phi_s, rho_tot, eta;
    const char* name;
};

struct RissbreitenZeile {
    char label[BR_LABEL_LAENGE];
    double eta_max;              // negative: beyond the load capacity
    double sigma_haupt[2];
    double sigma_zonen[6];
    int32_t gelistet;
    int32_t criterion, minmax;
    int32_t zustand_I;           // 1: the section is uncracked, no cracked-state calculation
    Rissbreitenort orte[BR_ORTE_MAX];
    const void* source_row;
    NachweisZeile* state2;
};

struct RissbreitenErgebnis {
    int32_t count, places, governing;
    int32_t zustand;             // state of the rare combination: 1 state I, 2 state II, 0 none given
    double f_ctm, sigma_max;     // its tensile strength and largest corner stress
    double f_ct_eff, k_zt, w_zul;
    double eta_max;
    double max_w_k[BR_ORTE_MAX];
    RissbreitenZeile* rows;
};

// ---- Edge stresses, state I / II (350, 550 and the later serviceability codes) ----------------------

struct RandspannungsZeile {
    char label[BR_LABEL_LAENGE];
    double sigma[4];
    double sigma_max;
    double eta;                  // sigma_max / f_ctm
    int32_t gelistet;
    int32_t criterion, minmax;
    const void* source_row;
};

// The fields up to eta_max form the 72-byte record stored per element ("Br_350.tmp", "Br_550.tmp").
struct RandspannungsErgebnis {
    int32_t state;               // 1 state I, 2 state II
    int32_t tension;             // 1 no tensile stress, 2 tensile stress in some row
    int32_t kontext;
    int32_t code;
    double f_ctm;
    double sigma_max;
    double sigma_ecke[4];
    double eta_max;
    int32_t count, governing;
    RandspannungsZeile* rows;
    double alter;                // construction stage: the concrete's age (days) f_ctm is taken at; else -1
};

// ---- Decompression (371-373, 571, 572) --------------------------------------------------------------

struct DekompressionsZeile {
    // the criterion's label, then the class letter or the load situation's text whole (the
    // longest 32 characters)
    char label[BR_LABEL_LAENGE + 40];
    double sigma_ein[4];
    double sigma[4];
    double sigma_max;
    double eta;
    int32_t gelistet;
    int32_t criterion, minmax;
    int32_t rand;                // the edge of sigma_max: 0 top, 1 right, 2 bottom, 3 left
    const void* source_row;
};

struct DekompressionsErgebnis {
    int32_t count, governing;
    int32_t bauzustand;          // construction-stage flag (371-373) or the code (571, 572)
    int32_t situation;           // situation number (571, 572) or class index
    double eta_max;
    double sigma_max;
    double sigma_zul;
    DekompressionsZeile* rows;
    double alter;                // construction stage: the concrete's age (days) the limit takes; else -1
};

// ---- Stresses in service: permissible and tendon stresses (360-364, 560-564) -----------------------

struct SpannungsnachweisZeile2 {
    char label[BR_LABEL_LAENGE];
    double sigma_c[4];
    double sigma_s_min, sigma_s_max, sigma_s_betrag;
    double sigma_p[BR_SPANNLAGEN_MAX];
    double sigma_p_min, sigma_p_max;
    double sigma_c_min, sigma_c_max;
    double eta_c;                // below -0.1: beyond the load capacity
    double eta_p, eta_s, eta;
    int32_t gelistet;
    int32_t criterion, minmax;
    int32_t lage_p_min, lage_p_max, lage_s_min, lage_s_max;
    int32_t lage_p;              // governing tendon layer
    int32_t lage_s;              // governing steel layer (one-based)
    const void* source_row;
    NachweisZeile* state2;
};

// Records of SpannungsberechnungErgebnis::leer: the reinforcement stresses.
enum : uint32_t { SPANNUNG_LEER_STAHL = 1u };

struct SpannungsberechnungErgebnis {
    int32_t count, state;
    uint32_t leer;               // records no row entered (SPANNUNG_LEER_*)
    int32_t lage_p_min, lage_p_max;
    int32_t zeile_c, zeile_p, zeile_s, lage_s;
    double sigma_c_zul, sigma_s_zul;
    double sigma_s_min, sigma_s_max, sigma_s_betrag;
    double sigma_p_min, sigma_p_max;
    double sigma_c_min, sigma_c_max;
    double eta_c, eta_p, eta_s;
    double sigma_p0[BR_SPANNLAGEN_MAX];
    double sigma_p_zul[BR_SPANNLAGEN_MAX];
    double eta;
    SpannungsnachweisZeile2* rows;
};

// ---- Robustness reinforcement (341, 541) -------------------------------------------------------------

struct RobustheitsZeile {
    char label[BR_LABEL_LAENGE];
    double z_s[4];
    double sigma[4];
    double sigma_nHP[4];
    double M_rep[4];
    double dA_s[4];
    double A_s_erf[4];
    double A_s_vorh[4];
    double abstand[4];
    double f_ctk005, f_yk;
    double eta;
    int32_t gelistet;
    int32_t criterion, minmax;
    int32_t rand_spannung;       // governing edge of the stresses
    int32_t rand_eta;            // governing edge of the utilisation
    const void* source_row;
};

struct RobustheitsErgebnis {
    int32_t count, governing;
    double eta_max;
    RobustheitsZeile* rows;
};

// ---- Reinforcement positions of an element ------------------------------------------------------

struct NachweisBewehrungslage;

// Three counts whose sum is the number of positions, and the positions.
struct BewehrungsSatz {
    int32_t anzahl[3];
    const NachweisBewehrungslage* lagen;
};

// ---- Fatigue (342, 343, 542, 543) --------------------------------------------------------------------

struct ErmuedungsZeile {
    char label[BR_LABEL_LAENGE];
    double sigma_c[4];
    double* sigma_p;
    double* sigma_s;
    double sigma_cV, sigma_cT, T, V;
    double* eta_bond;
    int32_t gelistet;
    int32_t criterion, minmax;
    int32_t wert;
    const void* source_row;
    NachweisZeile* state2;
};

struct ErmuedungsErgebnis {
    int32_t count, state;
    int32_t governing_corner, governing_tendon, governing_point, governing_layer;
    int32_t governing_node;  // a ring's node (1 to BR_RING_KNOTEN) of the governing point, else 0
    int32_t ringe;           // a ring's reinforcement rings (1 outer, 2 with the inner), else 0
    int32_t punkte;          // the reinforcing-steel points of s_range, s_min, ...
    double beta_cc, f_cd, f_cd_fat, nu, eta_max, t0;
    double lambda_s, lambda_p;
    double A_k, t_eff, b_w, z, theta;
    double max_sigma_cV, min_sigma_cV;
    double delta_sigma_p_allowed[BR_SPANNLAGEN_MAX];
    double delta_sigma_s_allowed;
    double* s_range;
    double* s_min;
    double* s_max;
    double* s_bond_min;
    double* s_bond_max;
    double p_max[BR_SPANNLAGEN_MAX], p_min[BR_SPANNLAGEN_MAX], p_range[BR_SPANNLAGEN_MAX];
    double c_max[4], c_min[4], c_eta[4];
    double p_eta[BR_SPANNLAGEN_MAX];
    double* s_eta;
    double p_anteil[BR_SPANNLAGEN_MAX];
    double eta_strut;        // -1 when the struts cannot be proved (steg_fehler)
    // Step 1 per corner and for the struts: the ratio sigma_c,max / f_cd,fat and its bound
    // 0.5 + 0.45 sigma_c,min / f_cd,fat capped at 0.9 (Ermuedung_Betonquoten).
    double c_quote[4], c_schranke[4];
    double v_quote, v_schranke;
    ErmuedungsZeile* rows;
    int32_t state2_failed;
    int32_t steg_fehler;     // first web-width failure of a row (Calc_Stegbreiten 1-3), else 0
    int32_t nicht_gefuehrt;  // ERMUEDUNG_NICHT_GEFUEHRT_*: the proof cannot be made at all, else 0
    // Step 2: the row whose non-cyclic actions form the basic combination of every row; empty
    // when the rows are taken as they are.
    char grundkombination[200];
};

enum {
    ERMUEDUNG_NICHT_GEFUEHRT_SPANNLAGEN = 1,  // more tendon layers than the record holds
    ERMUEDUNG_NICHT_GEFUEHRT_OHNE_LAST = 2    // step 2: no row holds a fatigue load
};

#endif
