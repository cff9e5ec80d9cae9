// Material set of a reinforced-concrete design case: the code family, the partial factors, the
// concrete and reinforcing-steel entries and the Eurocode 2 block of the national annex; the
// built-in catalogue of concrete classes and steel grades; creating, resetting, copying and
// freeing a set. Strengths and moduli in MN/m², strains in per mille (compression negative),
// densities in kg/m³.
#ifndef STBMAT_H
#define STBMAT_H

#include <cstdint>

struct NadEC2Parameter;

enum {
    BETON_KLASSEN = 30,   // catalogue classes 0 .. 29
    BETON_FREI = 30,      // user-defined concrete
    STAHL_SORTEN = 13,    // catalogue grades 0 .. 12
    STAHL_FREI = 13,      // user-defined steel
    MATERIAL_NAME = 24
};

// One concrete entry.
struct BetonKlasse {
    int32_t Klassenindex;      // catalogue class, BETON_FREI for a user concrete
    int32_t Leichtbeton;       // 1: lightweight concrete (density below 2001)
    double Fck;                // characteristic strength (DIN 1045: nominal cube strength)
    double Alpha_cc_Vorgabe;   // reset and copied only
    double Eps_c;              // strain at the peak of the law in force
    double Eps_cu;             // ultimate compressive strain of the law in force
    double Exponent;           // parabola exponent n, k of the nonlinear law, 1 when bilinear
    double Ecm;
    double Rohdichte;          // 2200 for normal concrete
    double Fctm;
    double Fcm;
    double Eps_V, P9, P10;     // further values of a user law for the nonlinear model
    double Kriechzahl;         // φ applied by the switched state (0 none)
    double Schwindmass;        // εcs applied by the switched state (negative, 0 none)
    int32_t Kriechen_Ein, Schwinden_Ein, Zementklasse;            // reset and copied only
    double Luftfeuchte, Flaeche, Umfang, Wirksame_Dicke, Belastungsalter,
        Kriechbeiwert;                                            // reset and copied only
    char Name[MATERIAL_NAME];  // " C30/37", " frei"
    double Fcd;                // α · fck / γc (DIN 1045: βR)
    double Eta_1;              // lightweight factor, 1 for normal concrete
    double Fctk_005;
    double Eps_ct_Grenze;      // tension limit strain of the section law (0: no tension)
    double Eps_ct_Spitze;      // tension peak strain of the section law
    double Alpha_cc;           // reduction factor of the compressive strength
    int32_t Nichtlinear;       // 1: the entry holds the nonlinear law of the switched state
};

// One reinforcing-steel entry.
struct MaterialKlasse {
    int32_t Klassenindex;      // catalogue grade, STAHL_FREI for a user steel
    double Fy;                 // yield strength used in design
    double Fyk;
    double Ftk;
    double Reserve;            // cleared by the law set-up
    double Eps_uk;             // strain limit of the steel law
    double Eps_s_lim;          // design strain limit
    double Es;
    double Eps_V;              // further value of a user law for the nonlinear model
    char Name[MATERIAL_NAME];  // " B500B", " frei"
    double Fyd;
    double Ftd;
};

struct MaterialSet {
    int32_t Normfamilie;           // code selector: 0 DIN 1045 (1988), 1 partial factors
    int32_t Normkennung_Variante;  // variant flag A (design codes 61-69)
    int32_t Normkennung_Oenorm;    // ÖNORM B 4700
    int32_t Normkennung_EC2;       // Eurocode 2 with national annex
    int32_t Normkennung_21;        // Eurocode 2, second variant (design codes 91-99)
    int32_t Bemessungssituation;   // factor kind: 0 persistent, 1 accidental, 2 given by the user
    int32_t Reserve_1;
    int32_t Betonabzug;            // deduct the concrete displaced by the bars
    double Gamma_C;
    double Gamma_S;
    int32_t Gesetz_Art;            // law of the switched state: 1 nonlinear, 2 bilinear with Ecm,
                                   // 3 bilinear with Es / n, 4 factors only, else parabola
    double Wertigkeit;             // modular ratio n = Es / Ec (law kind 3)
    int32_t Anzahl_Beton;
    int32_t Anzahl_Stahl;
    BetonKlasse* Beton;
    MaterialKlasse* Stahl;
    NadEC2Parameter* Nad;
    int32_t Nichtlinear;           // strengths reduced to γR for a nonlinear analysis
    double Grenz_xd;               // ξlim, 0: derive it
};

// Code family of the material functions: 0 DIN 1045, 4 Eurocode 2 (either flag), 3 ÖNORM, else 1.
int Get_Material_Normfamilie(const MaterialSet* set);

// Counts and pointers 0 without freeing, then Init_Material_Set (for fresh memory).
void Clear_Material_Set(MaterialSet* set);
// Frees what the set holds and takes zeroed entries and an annex block with the partial-factor
// defaults, then resets the set. 0, or 1 for a null set or short memory (what was obtained stays
// attached, the set is not reset).
int Create_Material_Set(MaterialSet* set, int concrete_count, int steel_count);
// Every header value but counts and pointers and every entry to 0; the annex block is kept.
void Init_Material_Set(MaterialSet* set);
// Frees the entries and the annex block; counts stay. A null set is ignored.
void Free_Material_Set(MaterialSet* set);
// Target gets the counts, new arrays and a copy of everything of source (nothing when either is
// null, both are the same set, or memory is short).
void Copy_Material_Set(const MaterialSet* source, MaterialSet* target);
void Copy_Material_Class(const MaterialKlasse* source, MaterialKlasse* target);

// ---- Catalogue ---------------------------------------------------------------------------------

// A concrete class of the catalogue (classes 0 .. 4 the DIN 1045 classes of 1988: fck holds βWN,
// fcd βR, ecm Eb, fck_neu the strength taken under the newer codes; the strains are unused).
struct BetonKatalogEintrag {
    const char* name;
    double fck, fck_wuerfel, ecm, fctm, n, eps_c1, eps_c1u, eps_c2, eps_c2u, eps_c3;
    double fcd, fck_neu;
};
// The class, or null outside 0 .. 29.
const BetonKatalogEintrag* Get_Beton_Katalog(int klasse);

struct StahlKatalogEintrag {
    const char* name;
    double fyk, ftk_fyk, eps_uk, es;
};
// The grade, or null outside 0 .. 12.
const StahlKatalogEintrag* Get_Stahl_Katalog(int sorte);

double Get_Stahl_Fyk(int sorte);                      // 0 above grade 12
double Get_Stahl_Ftk(int sorte, double fyk, double* eps_uk);
double Get_Stahl_Es(int sorte);                       // 0 above grade 12

#endif
