// Uniaxial section of the reinforced-concrete engine: up to 64 horizontal trapezoidal strips of
// concrete, the moment reference depth, the depths of the top and bottom reinforcement, one
// concrete law, four steel laws and up to 50 fixed layers; the set-up of the four parametric shapes
// from a material set, and the concrete and steel stresses at a strain. Units: m, m², kN/m², kN,
// kNm, strains as plain numbers; depths run downwards from the top edge; compression negative.
#ifndef QUERSCHNITT_KONTEXT_H
#define QUERSCHNITT_KONTEXT_H

#include <cstdint>

struct MaterialSet;

enum {
    QS_STREIFEN = 64,     // strips of a section
    QS_FESTE_LAGEN = 50,  // fixed reinforcement layers
    QS_LAGEN = 64         // design layers a strain-state function accepts
};

struct BetonGesetz {
    double fc;             // design strength of the plateau, positive
    double eps_cu;         // ultimate compressive strain of the edge fibre
    double eps_c2;         // strain at which the curved branch reaches fc
    double form;           // parabola exponent n, or k of the Sargin curve
    double fct;            // tensile strength, positive
    double eps_ct_grenze;  // tension carried up to this strain (0 or less: no tension)
    double eps_ct_spitze;  // strain at which the tensile branch reaches fct
    int32_t typ;           // 1 Sargin curve, otherwise parabola
};

struct StahlGesetz {
    double fy;         // yield strength in tension
    double k;          // tensile strength / yield strength
    double eps_su;     // hardening-slope strain and steel limit of the strain domains
    double eps_s_lim;  // design strain limit of the steel entry (not used by the law)
    double es;
    double fy_d;       // the same in compression
    double k_d;
    double eps_su_d;
    double es_d;
    int32_t betonabzug;  // the concrete stress at the bar's strain is subtracted
};

struct QuerschnittKontext {
    int32_t streifen;
    double h;
    double oben[QS_STREIFEN];           // depth of each strip's upper edge
    double unten[QS_STREIFEN];          // depth of each strip's lower edge
    double zs;                          // moment reference depth
    double breite_oben[QS_STREIFEN];
    double breite_unten[QS_STREIFEN];
    double steigung[QS_STREIFEN];       // width at depth z in the strip: achse + steigung · z
    double achse[QS_STREIFEN];
    double d_oben;                      // depth of the top reinforcement
    double d_unten;                     // depth of the bottom reinforcement (effective depth)
    double ring_aussen;                 // circles: radius of the outer and the inner bar ring
    double ring_innen;
    BetonGesetz beton;
    StahlGesetz stahl[4];               // 1 upper, 2 lower design layer, 3 every layer, 4 fixed
    double mindestbewehrung;            // percent of the concrete area (0: none)
    double reserve;
    double kreis;                       // -1 for a circle or ring
    double kernwert;
    int32_t feste_lagen;
    double feste_flaeche[QS_FESTE_LAGEN];
    double feste_tiefe[QS_FESTE_LAGEN];
    int32_t vorbereitet;                // flags of the design iterations' prepared data
};

// R - r of the last discretised circle (the equal-area polygon's excess over the true radius);
// 0 after the set-up of any other shape.
extern double KreisRadiusZuschlag;

void Init_QuerschnittKontext(QuerschnittKontext* ctx);
// Shapes 0 rectangle, 1 T-beam, 2 I-section, 3 circle or ring (h outer, hf inner radius); lengths
// in cm. 1, or 0 for an unknown shape (nothing changed).
int Setup_QuerschnittKontext(QuerschnittKontext* ctx, int shape, double h, double b, double hf,
                             double beff, double hfu, double bfu, double d2, double d1,
                             double zs, const MaterialSet* material);
// 64 strips of the equal-area 128-gon of a circle or ring (m); 1.
int Setup_Kreis_Streifen(QuerschnittKontext* ctx, double r, double ri);
QuerschnittKontext* Setup_Plattenbalken_Streifen(QuerschnittKontext* ctx, double h, double hf,
                                                 double beff, double bw);
// Centroid depth of the strips; 0 without area.
double Calc_Streifen_Schwerpunkt(const QuerschnittKontext* ctx);

double Calc_Betonspannung(const BetonGesetz* law, double eps);
// Concrete law null: no deduction.
double Calc_Stahlspannung(const StahlGesetz* law, const BetonGesetz* beton, double eps);
double Calc_Sargin_Kurve(double f, double k, double eta);
double Calc_Parabel_Kurve(double f, double n, double eta);

#endif
