// PLUVEN: the nonlinear cross-section model. A section is a set of nodes, edges, stress-strain
// lines and groups (points with areas, areas bounded by edges, circles, thin lines), each group
// with one stress-strain line. The library integrates stresses over it for plane strain states
// (resultants and their tangent matrix), evaluates limit strains and failure states, and gives
// plain section values.
//
// Units: strains mm/m, stresses kN/m2, coordinates in the caller's length unit (m in the
// bridge proofs), so forces come out in kN and moments in kNm; compression is negative.
// My = integral of sigma z dA, Mz = minus the integral of sigma y dA.
//
// Library-wide state (not re-entrant, one thread): the solver mode word, the four resultant
// scale factors, the prestrain factor and the prestrain pseudo-law. Every caller that changes
// one of them restores it.
//
// Failures are reported by results (0, null, -1); nothing is thrown and nothing ends the process.
#ifndef DZ_XPLUVEN_H
#define DZ_XPLUVEN_H

#include <cstdint>
#include <cstdio>

#include "juvlib/juv_ptrarray.h"

// Largest single-precision value: the open upper bound of laws and limits.
#define PLUVEN_MAX 3.4028234663852886e38

enum {
    PLUVEN_TYP_LINIE = 0,
    PLUVEN_TYP_KNOTEN = 1,
    PLUVEN_TYP_KANTE = 2,
    PLUVEN_TYP_GRUPPE = 3,
    PLUVEN_TYP_QUERSCHNITT = 4
};

// Group kinds.
enum { PLUVEN_PUNKTE = 0, PLUVEN_FLAECHE = 1, PLUVEN_KREIS = 2, PLUVEN_LINIEN = 3 };

// Section flag bits.
enum {
    PLUVEN_F_KOORDINATEN = 0x1,            // current node coordinates match the coordinate system
    PLUVEN_F_GRENZDEHNUNGEN = 0x2,         // limit strains computed
    PLUVEN_F_LINIEN = 0x4,                 // lines prepared with the current options
    PLUVEN_F_HUELLE = 0x800,               // limit envelope valid
    PLUVEN_F_BEHALTEN = 0x1000,            // keep: release does nothing
    PLUVEN_F_LINIENVORDEHNUNG = 0x2000,    // some line has a prestrain plane
    PLUVEN_F_HUELLE_VORDEHNUNG = 0x4000,   // the envelope takes the line prestrains into account
    PLUVEN_F_MODUS = 0x8000,               // caller's mode bit: failure states from the envelope
    PLUVEN_F_GRUPPEN_GEPRUEFT = 0x10000,   // group prestrains tested
    PLUVEN_F_GRUPPENVORDEHNUNG = 0x20000,  // some group has an active prestrain
    PLUVEN_F_STALE_MASKE = 0x10007         // the bits a mask may clear
};

// Bit of the solver mode word and of a prestrain block: group prestrains take part.
enum { PLUVEN_VORDEHNUNG_AKTIV = 0x10000 };

// Option bits.
enum {
    PLUVEN_OPT_RESTSTEIGUNG = 0x1,              // residual slope beyond the limit strains, fraction = value
    PLUVEN_OPT_KEINE_REST_BETON = 0x2,          // ... not for concrete-like lines
    PLUVEN_OPT_KEINE_REST_STAHL = 0x4,          // ... not for steel-like lines
    PLUVEN_OPT_OHNE_LINIENVORDEHNUNG = 0x1000,  // the lines' own prestrain planes are ignored
    PLUVEN_OPT_GRUPPENVORDEHNUNG = 0x2000       // group prestrains take part in the resultants
};

// Line type word: material kind in bits 0-14, "extern" bit, law family in bits 24-31 (families 5
// and 6 are steel with an elliptic transition; a concrete line of family 5 takes the fire curve
// of concrete, without tension).
enum { PLUVEN_ART_MASKE = 0x7FFF, PLUVEN_EXTERN = 0x8000 };
enum { PLUVEN_BETON = 1, PLUVEN_STAHL = 2 };

struct PluvenElementTyp {
    const char* name;  // name used by the dumps
    const char* code;  // one letter of the text format
    int32_t art;       // PLUVEN_TYP_*
};
// The five descriptors, indexed by PLUVEN_TYP_*.
extern const PluvenElementTyp Pluven_Elementtypen[5];

// Common head of every element.
struct PluvenElement {
    const PluvenElementTyp* typ;
    int32_t id;          // caller's id; predefined lines carry negative ids
    int32_t nummer;      // internal number, 0 = not yet numbered
    int32_t referenzen;  // references held on this element by others
};

struct PluvenQuerschnittsknoten {
    PluvenElement kopf;
    double y, z;          // given coordinates
    double y_akt, z_akt;  // coordinates in the section's coordinate system
};

struct PluvenQuerschnittskante {
    PluvenElement kopf;
    int32_t bogen;  // 1 when the sagitta is non-zero
    PluvenQuerschnittsknoten* anfang;
    PluvenQuerschnittsknoten* ende;
    double stich;  // sagitta; integration uses the chord
};

// Plane strain state: strain eps0 + kappa (y cos alpha + z sin alpha).
struct PluvenDehnungszustand {
    double alpha;  // rad
    double eps0;   // mm/m at the origin
    double kappa;  // mm/m per length unit
};

// Strain vector: a state plus the group-prestrain factor lambda; kappa is kept non-negative.
struct PluvenDehnungsvektor {
    double alpha, eps0, kappa, lambda;
};

struct PluvenKoordinatensystem {
    double y0, z0, theta;
};

// Linear prestrain field of a group: e0 + ey y + ez z, counted when active (bit 0x10000).
struct PluvenVordehnung {
    double e0, ey, ez;
    int32_t flags;
    int32_t reserve;
};

struct PluvenRechenoptionen {
    int32_t flags;
    int32_t reserve;
    double wert;
};

// Evaluation hook of a group: the factor is its weight; a non-zero reference word marks a steel
// group that also scales with the reinforcement factor.
struct PluvenGruppenHook {
    int32_t referenz;
    int32_t reserve;
    double faktor;
};

struct PluvenLinienParameter {
    double betaD;     // compressive strength (positive)
    double betaZ;     // tensile strength; limit of proportionality in families 5 and 6
    double epsD;      // strain at the compressive strength (negative)
    double epsZ;      // strain at the tensile strength
    double epsu;      // limit strain, its magnitude bounds both sides
    double epsV;      // prestrain
    double exponent;  // shape of the ascending branch, >= 10000 rigid-plastic
    double steigung;  // slope beyond the strength points; elastic modulus in families 5 and 6
    double vd_kappa;  // curvature of the line's prestrain plane
    double vd_alpha;  // direction of that plane (rad)
};

// One row of a prepared law: chosen for strains up to `bis`.
struct PluvenSegment {
    double von;     // origin of the local coordinate
    double bis;     // upper strain bound
    double sprung;  // stress jump at `bis` (next minus this)
    double knick;   // slope change at `bis`
    double sigma0;
    double amp;
    double skala;  // xi = (strain - von) x skala
    double expo;
    int32_t typ;  // -1 no stress
};

enum { PLUVEN_MAX_SEGMENTE = 10 };

// Prepared law: the block the kernels read. The effective plane is written by the integration
// before each kernel call; the prestrain plane is the line's own in polar form.
struct PluvenGesetz {
    PluvenDehnungsvektor ebene;
    PluvenDehnungsvektor vordehnung;
    int32_t anzahl;
    PluvenSegment segmente[PLUVEN_MAX_SEGMENTE];
};

struct PluvenSpannungsdehnungslinie {
    PluvenElement kopf;
    uint32_t typ;  // material kind, extern bit, family
    char* name;
    PluvenLinienParameter par;
    PluvenSpannungsdehnungslinie* link;  // one reference held
    double link_faktor;
    int32_t link_nummer;
    PluvenGesetz gesetz;
};

struct PluvenPunktEintrag {
    PluvenQuerschnittsknoten* knoten;
    double flaeche;
};

struct PluvenLinienEintrag {
    PluvenQuerschnittskante* kante;
    double dicke;
};

struct PluvenQuerschnittsgruppe {
    PluvenElement kopf;
    int32_t art;  // PLUVEN_PUNKTE .. PLUVEN_LINIEN
    PluvenSpannungsdehnungslinie* linie;
    JUVPtrArray* eintraege;           // points, area edges or line entries
    PluvenQuerschnittsknoten* mitte;  // circle centre
    double radius;                    // circle; negative makes a hole
    PluvenGruppenHook hook;
    PluvenVordehnung vordehnung;
};

// Limit strains over the lines: concrete lowest and highest, steel lowest and highest.
struct PluvenGrenzdehnungen {
    double beton_min, beton_max, stahl_min, stahl_max;
};

struct PluvenHuellpunkt {
    double y;
    double wert;
    PluvenQuerschnittsknoten* knoten;  // null for a derived point
    PluvenQuerschnittsgruppe* gruppe;
};

// Envelope of the admissible strain planes, for the section's rotation at build time.
struct PluvenGrenzHuelle {
    double theta;
    PluvenHuellpunkt* unten;  // lower-limit chain
    PluvenHuellpunkt* oben;   // upper-limit chain
    double* steigung_unten;   // one more than points
    double* steigung_oben;
    double steigung_0, steigung_diagonale, steigung_33;
    int32_t kapazitaet, anzahl_unten, anzahl_oben;
    int32_t unten_max;  // highest vertex of the lower chain
    int32_t diag_unten, diag_oben;
    int32_t oben_max;  // highest vertex of the upper chain
};

struct PluvenQuerschnitt {
    PluvenElement kopf;
    int32_t max_nummer;
    JUVPtrArray* knoten;
    JUVPtrArray* kanten;
    JUVPtrArray* linien;
    JUVPtrArray* gruppen;
    PluvenKoordinatensystem system;
    PluvenKoordinatensystem system_angewandt;
    PluvenGrenzdehnungen grenz;
    PluvenGrenzdehnungen grenz_arbeit;
    PluvenRechenoptionen optionen;
    uint32_t flags;
    int32_t zusatz_groesse;
    PluvenGrenzHuelle* huelle;
    // the caller's extra block follows
};

// Resultants: N, My, Mz and R4 = integral of sigma ev dA over groups with active prestrain.
struct PluvenResultanten {
    double N, My, Mz, R4;
};

// Resultants and the 4 x 4 matrix: row p holds the derivatives of (N, My, Mz, R4) with respect
// to the p-th of (eps0, ky, kz, lambda), the strain being eps0 + ky y + kz z - lambda ev.
struct PluvenResultantenMatrix {
    PluvenResultanten r;
    double k[4][4];
};

// Failure-state request: direction and domain 0 (uniform compression) .. 33 (uniform tension).
struct PluvenBereichsAnfrage {
    double alpha;
    double bereich;
};

// Direction, then smallest and largest concrete and steel strains, then their coordinates u.
struct PluvenExtremwerte {
    double alpha;
    double beton_min, beton_max, stahl_min, stahl_max;
    double u_beton_min, u_beton_max, u_stahl_min, u_stahl_max;
};

// Most negative ratio, largest positive ratio, governing ratio.
struct PluvenAusnutzung {
    double negativ, positiv, massgebend;
};

// Plane through two strains: direction, strain at fibre 1, strain at fibre 2.
struct PluvenRanddehnungen {
    double alpha, e1, e2;
};

// Section values, in the current coordinates u, w.
struct PluvenQuerschnittswerte {
    double A;
    double u_s, w_s;       // centroid
    double Iww, Iuu, Iuw;  // about the origin: integrals of w^2, u^2, u w
    double I1, I2;         // principal values about the centroid
    double phi;            // principal angle in [-pi/4, pi/4]
    double Ivv;            // integral of ev^2 over active group prestrains
};

struct PluvenDruckZugResultanten {
    double N_z, y_z, z_z;  // tension resultant and its point
    double N_d, y_d, z_d;  // compression resultant and its point
};

struct PluvenNulllinie {
    double alpha, y, z;  // direction of the axis and its foot point
};

struct PluvenExtents {
    double y_min, y_max, z_min, z_max;
};

// Material selection of the section values and the mean prestrain.
enum {
    PLUVEN_WAHL_BETON = 0x1,
    PLUVEN_WAHL_STAHL_VARIABEL = 0x2,  // steel with a hook reference word
    PLUVEN_WAHL_STAHL_FEST = 0x4,      // steel without
    PLUVEN_WAHL_ANDERE = 0x10000
};

// Kernel masks.
enum { PLUVEN_MIT_RESULTANTEN = 0x1, PLUVEN_MIT_MATRIX = 0x2 };

// ---- elements and lists ----------------------------------------------------------------------

PluvenQuerschnitt* Pluven_Create_Querschnitt(int32_t id, int32_t zusatz_groesse);
void Pluven_Release_Querschnitt(PluvenQuerschnitt* q);
void* Pluven_Get_Querschnitt_Zusatzblock(PluvenQuerschnitt* q);
int Pluven_Clear_Querschnitt_Flags(PluvenQuerschnitt* q, uint32_t mask);

void Pluven_Init_Element(void* element, const PluvenElementTyp* typ, int32_t id, int32_t referenzen);
void Pluven_Copy_Element_Header(void* dst, const void* src);
void Pluven_Set_Element_Nummer(void* element, int32_t nummer);
int32_t Pluven_Get_Element_Nummer(const void* element);
int32_t Pluven_Get_Element_Id(const void* element);
const PluvenElementTyp* Pluven_Get_Element_Typ(const void* element);
int32_t Pluven_Get_Element_Referenzen(const void* element);
void Pluven_Ref_Element(void* element);
void Pluven_Unref_Element(void* element);
// Match rules of the list searches (key: the element, a pointer to an id, a pointer to a number).
int Pluven_Match_Element(const void* element, const void* key);
int Pluven_Match_Element_Id(const void* element, const void* key);
int Pluven_Match_Element_Nummer(const void* element, const void* key);

PluvenQuerschnittsknoten* Pluven_Create_Querschnittsknoten(int32_t id, double y, double z);
int Pluven_Set_Querschnittsknoten_Koordinaten(PluvenQuerschnittsknoten* k, double y, double z);
void Pluven_Free_Querschnittsknoten(PluvenQuerschnittsknoten* k);

PluvenQuerschnittskante* Pluven_Create_Querschnittskante(int32_t id, PluvenQuerschnittsknoten* anfang,
                                                         PluvenQuerschnittsknoten* ende, double stich);
int Pluven_Set_Querschnittskante_Stich(PluvenQuerschnittskante* e, double stich);
int Pluven_Set_Querschnittskante_Anfang(PluvenQuerschnittskante* e, PluvenQuerschnittsknoten* k);
void Pluven_Free_Querschnittskante(PluvenQuerschnittskante* e);

PluvenQuerschnittsgruppe* Pluven_Create_Querschnittspunktgruppe(int32_t id, PluvenSpannungsdehnungslinie* l);
PluvenQuerschnittsgruppe* Pluven_Create_Querschnittsflaeche(int32_t id, PluvenSpannungsdehnungslinie* l);
PluvenQuerschnittsgruppe* Pluven_Create_Querschnittsliniengruppe(int32_t id, PluvenSpannungsdehnungslinie* l);
PluvenQuerschnittsgruppe* Pluven_Create_Querschnittskreis(int32_t id, PluvenSpannungsdehnungslinie* l,
                                                          PluvenQuerschnittsknoten* mitte, double radius);
int Pluven_Set_Querschnittskreis_Radius(PluvenQuerschnittsgruppe* g, double radius);
PluvenPunktEintrag* Pluven_Add_Querschnittspunkt(PluvenQuerschnittsgruppe* g, PluvenQuerschnittsknoten* k,
                                                 double flaeche);
int Pluven_Add_Querschnittsflaeche_Kante(PluvenQuerschnittsgruppe* g, PluvenQuerschnittskante* e);
PluvenLinienEintrag* Pluven_Add_Querschnittslinie(PluvenQuerschnittsgruppe* g, PluvenQuerschnittskante* e,
                                                  double dicke);
int Pluven_Set_Eintrag_Wert(PluvenPunktEintrag* entry, double wert);
int Pluven_Set_Eintrag_Wert(PluvenLinienEintrag* entry, double wert);
int Pluven_Count_Querschnittspunkte(const PluvenQuerschnittsgruppe* g);
PluvenPunktEintrag* Pluven_Get_Querschnittspunkt(const PluvenQuerschnittsgruppe* g, int i);
int Pluven_Count_Querschnittsflaeche_Kanten(const PluvenQuerschnittsgruppe* g);
PluvenQuerschnittskante* Pluven_Get_Querschnittsflaeche_Kante(const PluvenQuerschnittsgruppe* g, int i);
int Pluven_Count_Querschnittslinien(const PluvenQuerschnittsgruppe* g);
PluvenLinienEintrag* Pluven_Get_Querschnittslinie(const PluvenQuerschnittsgruppe* g, int i);
void Pluven_Free_Querschnittsgruppe(PluvenQuerschnittsgruppe* g);

// The four element lists of a section, each with the same seven accessors.
int Pluven_Add_Querschnittsknoten(PluvenQuerschnitt* q, PluvenQuerschnittsknoten* k);
PluvenQuerschnittsknoten* Pluven_Remove_Querschnittsknoten(PluvenQuerschnitt* q, int i);
int Pluven_Count_Querschnittsknoten(const PluvenQuerschnitt* q);
int Pluven_Find_Querschnittsknoten_Index(const PluvenQuerschnitt* q, const PluvenQuerschnittsknoten* k);
PluvenQuerschnittsknoten* Pluven_Get_Querschnittsknoten(const PluvenQuerschnitt* q, int i);
PluvenQuerschnittsknoten* Pluven_Find_Querschnittsknoten_Id(const PluvenQuerschnitt* q, int32_t id);
PluvenQuerschnittsknoten* Pluven_Find_Querschnittsknoten_Nummer(const PluvenQuerschnitt* q, int32_t nr);

int Pluven_Add_Querschnittskante(PluvenQuerschnitt* q, PluvenQuerschnittskante* e);
PluvenQuerschnittskante* Pluven_Remove_Querschnittskante(PluvenQuerschnitt* q, int i);
int Pluven_Count_Querschnittskanten(const PluvenQuerschnitt* q);
int Pluven_Find_Querschnittskante_Index(const PluvenQuerschnitt* q, const PluvenQuerschnittskante* e);
PluvenQuerschnittskante* Pluven_Get_Querschnittskante(const PluvenQuerschnitt* q, int i);
PluvenQuerschnittskante* Pluven_Find_Querschnittskante_Id(const PluvenQuerschnitt* q, int32_t id);
PluvenQuerschnittskante* Pluven_Find_Querschnittskante_Nummer(const PluvenQuerschnitt* q, int32_t nr);

int Pluven_Add_Spannungsdehnungslinie(PluvenQuerschnitt* q, PluvenSpannungsdehnungslinie* l);
PluvenSpannungsdehnungslinie* Pluven_Remove_Spannungsdehnungslinie(PluvenQuerschnitt* q, int i);
int Pluven_Count_Spannungsdehnungslinien(const PluvenQuerschnitt* q);
int Pluven_Find_Spannungsdehnungslinie_Index(const PluvenQuerschnitt* q,
                                             const PluvenSpannungsdehnungslinie* l);
PluvenSpannungsdehnungslinie* Pluven_Get_Spannungsdehnungslinie(const PluvenQuerschnitt* q, int i);
PluvenSpannungsdehnungslinie* Pluven_Find_Spannungsdehnungslinie_Id(const PluvenQuerschnitt* q, int32_t id);
PluvenSpannungsdehnungslinie* Pluven_Find_Spannungsdehnungslinie_Nummer(const PluvenQuerschnitt* q,
                                                                        int32_t nr);

int Pluven_Add_Querschnittsgruppe(PluvenQuerschnitt* q, PluvenQuerschnittsgruppe* g);
PluvenQuerschnittsgruppe* Pluven_Remove_Querschnittsgruppe(PluvenQuerschnitt* q, int i);
int Pluven_Count_Querschnittsgruppen(const PluvenQuerschnitt* q);
int Pluven_Find_Querschnittsgruppe_Index(const PluvenQuerschnitt* q, const PluvenQuerschnittsgruppe* g);
PluvenQuerschnittsgruppe* Pluven_Get_Querschnittsgruppe(const PluvenQuerschnitt* q, int i);
PluvenQuerschnittsgruppe* Pluven_Find_Querschnittsgruppe_Id(const PluvenQuerschnitt* q, int32_t id);
PluvenQuerschnittsgruppe* Pluven_Find_Querschnittsgruppe_Nummer(const PluvenQuerschnitt* q, int32_t nr);

// ---- stress-strain lines -----------------------------------------------------------------------

PluvenSpannungsdehnungslinie* Pluven_Create_Spannungsdehnungslinie(int32_t id, uint32_t typ, const char* name,
                                                                   const PluvenLinienParameter* par);
void Pluven_Free_Spannungsdehnungslinie(PluvenSpannungsdehnungslinie* l);
int Pluven_Set_Linienparameter(PluvenQuerschnitt* q, PluvenSpannungsdehnungslinie* l,
                               const PluvenLinienParameter* par);
int Pluven_Copy_Spannungsdehnungslinie(PluvenSpannungsdehnungslinie* ziel,
                                       const PluvenSpannungsdehnungslinie* quelle);
int Pluven_Link_Spannungsdehnungslinie(PluvenSpannungsdehnungslinie* l, PluvenSpannungsdehnungslinie* other,
                                       double faktor);
PluvenSpannungsdehnungslinie* Pluven_Clone_Spannungsdehnungslinie(const PluvenSpannungsdehnungslinie* l);
// The static predefined line of exactly that name, else null. Never freed, never added.
PluvenSpannungsdehnungslinie* Pluven_Find_Predefined_Spannungsdehnungslinie(const char* name);
// Builds the segments; null options count as all zero. 0 for a null line, else 1.
int Pluven_Prepare_Spannungsdehnungslinie(PluvenSpannungsdehnungslinie* l, const PluvenRechenoptionen* opt);
// Admissible range: 1 concrete-like (high = PLUVEN_MAX), 2 steel-like, 0 for a null argument.
int Pluven_Get_Linien_Grenzdehnungen(const PluvenSpannungsdehnungslinie* l, double* low, double* high);
// Stress of a line at one strain, on a private copy prepared with zero options. 0 only for a
// null line (stress 0).
int Pluven_Calc_Spannung(const PluvenSpannungsdehnungslinie* l, double eps, double* sigma);

// Pseudo-laws of the section values: stress 1; stress equal to the strain u; stress equal to
// the plane written into the prestrain law.
extern const PluvenGesetz Pluven_Einheitsgesetz;
extern const PluvenGesetz Pluven_Lineargesetz;
extern PluvenGesetz Pluven_Vordehnungsgesetz;

// ---- coordinate system, state and options ----------------------------------------------------

int Pluven_Set_Koordinatensystem(PluvenQuerschnitt* q, double y0, double z0, double theta, int flags);
int Pluven_Set_Koordinatensystem_Record(PluvenQuerschnitt* q, const PluvenKoordinatensystem* s, int flags);
int Pluven_Copy_Koordinatensystem(const PluvenKoordinatensystem* quelle, PluvenKoordinatensystem* ziel,
                                  int flags);
int Pluven_Apply_Koordinatensystem(PluvenQuerschnitt* q);
int Pluven_Transform_Vordehnung(const PluvenVordehnung* quelle, double y0, double z0, double theta,
                                PluvenVordehnung* ziel);
int Pluven_Calc_Grenzdehnungen(PluvenQuerschnitt* q);
int Pluven_Set_Querschnitt_Rechenoptionen(PluvenQuerschnitt* q, const PluvenRechenoptionen* opt);
int Pluven_Get_Querschnitt_Rechenoptionen(const PluvenQuerschnitt* q, PluvenRechenoptionen* out);
int Pluven_Prepare_Querschnittslinien(PluvenQuerschnitt* q);
// Part 1: tension part of every law only; 2: compression part only; 0: full laws.
int Pluven_Prepare_Querschnittslinien_Teil(PluvenQuerschnitt* q, int teil);
int Pluven_Check_Gruppen_Vordehnungen(PluvenQuerschnitt* q);
// Redoes the steps whose flags are clear (after clearing the mask's bits within 0x10007).
int Pluven_Update_Querschnitt(PluvenQuerschnitt* q, uint32_t mask);
int Pluven_Switch_Querschnitt_Modus(PluvenQuerschnitt* q, int an);
PluvenGruppenHook Pluven_Swap_Querschnittsgruppe_Hook(PluvenQuerschnittsgruppe* g,
                                                      const PluvenGruppenHook* neu);
PluvenGruppenHook Pluven_Get_Querschnittsgruppe_Hook(const PluvenQuerschnittsgruppe* g);
PluvenLinienParameter Pluven_Swap_Gruppe_Linienparameter(PluvenQuerschnittsgruppe* g,
                                                         const PluvenLinienParameter* neu);
PluvenLinienParameter Pluven_Get_Gruppe_Linienparameter(const PluvenQuerschnittsgruppe* g);
int Pluven_Set_Querschnittsgruppe_Vordehnung(PluvenQuerschnittsgruppe* g, const PluvenVordehnung* v);

// ---- limit envelope ----------------------------------------------------------------------------

int Convex_Hull(PluvenQuerschnitt* q);
int Pluven_Convex_Hull(PluvenQuerschnitt* q);
int Pluven_Ensure_Convex_Hull(PluvenQuerschnitt* q);
int Pluven_Calc_Grenzdehnungszustand(PluvenQuerschnitt* q, const PluvenBereichsAnfrage* a,
                                     PluvenDehnungsvektor* out);

// ---- integration kernels -----------------------------------------------------------------------

// Each adds f times the group's contribution to the accumulator (mask: 1 resultants, 2 matrix)
// for the law's effective plane eps0 + kappa u (kappa >= 0). The prestrain plane, expressed in the
// current system, is read by the point and area kernels only. All return 1.
int Pluven_Integriere_Punkte(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f,
                             PluvenResultantenMatrix* acc, int mask, const PluvenVordehnung* p);
int Pluven_Integriere_Flaeche(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f,
                              PluvenResultantenMatrix* acc, int mask, const PluvenVordehnung* p);
int Pluven_Integriere_Kreis(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f,
                            PluvenResultantenMatrix* acc, int mask, const PluvenVordehnung* p);
int Pluven_Integriere_Linien(const PluvenGesetz* law, const PluvenQuerschnittsgruppe* g, double f,
                             PluvenResultantenMatrix* acc, int mask, const PluvenVordehnung* p);

// ---- resultants and solver state ---------------------------------------------------------------

extern double Pluven_Vordehnungsfaktor;
uint32_t Pluven_Get_Solver_Mode(void);
void Pluven_Set_Solver_Mode(uint32_t mode);
double Pluven_Calc_Gruppe_Vordehnung(const PluvenVordehnung* v, double y, double z);
int Pluven_Is_Gruppe_Vordehnung_Aktiv(const PluvenVordehnung* v);
int Pluven_Has_Querschnitt_Vordehnung(const PluvenQuerschnitt* q);
int Pluven_Set_Solver_Scale_Factors(const double* faktoren);
const double* Pluven_Get_Solver_Scale_Factors(void);
int Pluven_Scale_Resultanten(double* werte);
int Pluven_Dehnungsvektor_To_Polar(const double* kartesisch, PluvenDehnungsvektor* polar);
int Pluven_Dehnungsvektor_To_Kartesisch(const PluvenDehnungsvektor* polar, double* kartesisch);
int Pluven_Add_Dehnungsvektoren(const PluvenDehnungsvektor* a, const PluvenDehnungsvektor* b,
                                PluvenDehnungsvektor* out);
// One group with one line; the vector's direction is taken as already applied to the section.
int Pluven_Integriere_Gruppe(PluvenQuerschnitt* q, PluvenSpannungsdehnungslinie* l,
                             const PluvenDehnungsvektor* v, const PluvenQuerschnittsgruppe* g, double f,
                             PluvenResultantenMatrix* acc, int mask);
// x: reinforcement factor of the steel groups with a hook reference word.
int Pluven_Calc_Resultanten(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double x,
                            PluvenResultanten* out);
int Pluven_Calc_Resultanten_Steifigkeit(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double x,
                                        PluvenResultantenMatrix* out);

// ---- extremes, utilisation, failure states -----------------------------------------------------

int Pluven_Calc_Extreme_Dehnungen(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v,
                                  PluvenExtremwerte* out);
int Pluven_Calc_Grenzdehnungsausnutzung(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v,
                                        PluvenAusnutzung* out);
int Pluven_Calc_Dehnungszustand_Dehnungsbereich(PluvenQuerschnitt* q, const PluvenBereichsAnfrage* a,
                                                PluvenDehnungsvektor* out);
int Pluven_Calc_Resultanten_Dehnungsbereich(PluvenQuerschnitt* q, const PluvenBereichsAnfrage* a, double x,
                                            PluvenResultanten* out);
int Pluven_Calc_Extreme_Dehnungen_Dehnungsbereich(PluvenQuerschnitt* q, const PluvenBereichsAnfrage* a,
                                                  PluvenExtremwerte* out);
int Pluven_Calc_Dehnungsbereich_Ableitungen(PluvenQuerschnitt* q, const PluvenBereichsAnfrage* a, double h,
                                            double* out);
// Mode bits: 2 fibre 1 from the steel, 0x10 fibre 2 from the concrete.
int Pluven_Calc_Dehnungszustand_Randdehnungen(PluvenQuerschnitt* q, const PluvenRanddehnungen* a, int mode,
                                              PluvenDehnungsvektor* out);

// ---- section values and derived results --------------------------------------------------------

// Level: 1 area and centroid, 2 second moments and principal values, 3 the prestrain moment;
// 0 or below means all.
int Pluven_Calc_Querschnittswerte(PluvenQuerschnitt* q, int mask, int stufe, PluvenQuerschnittswerte* out);
int Pluven_Calc_Gruppe_Querschnittswerte(PluvenQuerschnitt* q, int stufe, const PluvenQuerschnittsgruppe* g,
                                         PluvenQuerschnittswerte* out);
// Area-weighted mean of the lines' prestrain planes: {direction, strain, curvature value, 0}.
int Pluven_Calc_Mittlere_Vordehnung(PluvenQuerschnitt* q, int mask, double* out);
int Pluven_Calc_Druck_Zug_Resultanten(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double x,
                                      PluvenDruckZugResultanten* out);
int Pluven_Calc_Nulllinie(const PluvenQuerschnitt* q, const PluvenDehnungszustand* z, PluvenNulllinie* out);
int Pluven_Calc_Punktdehnung(const PluvenDehnungszustand* z, double y, double zz, double* eps);
int Pluven_Calc_Querschnitt_Extents(const PluvenQuerschnitt* q, PluvenExtents* out, int aktuell);

// ---- transformations between coordinate systems -----------------------------------------------

// Flag bit 1: the given system is inverted first. Input and output may be the same record.
int Pluven_Transform_Dehnungsvektor(const PluvenDehnungsvektor* in, double y0, double z0, double theta,
                                    PluvenDehnungsvektor* out, int flags);
int Pluven_Transform_Dehnungsvektor_Record(const PluvenDehnungsvektor* in, const PluvenKoordinatensystem* s,
                                           PluvenDehnungsvektor* out, int flags);
int Pluven_Transform_Resultanten(const PluvenResultanten* in, double y0, double z0, double theta,
                                 PluvenResultanten* out, int flags);
int Pluven_Transform_Resultanten_Record(const PluvenResultanten* in, const PluvenKoordinatensystem* s,
                                        PluvenResultanten* out, int flags);
int Pluven_Back_Transform_Resultanten(const PluvenResultanten* in, double y0, double z0, double theta,
                                      PluvenResultanten* out, int flags);
int Pluven_Back_Transform_Resultanten_Record(const PluvenResultanten* in, const PluvenKoordinatensystem* s,
                                             PluvenResultanten* out, int flags);
int Pluven_Add_Resultanten(const PluvenResultanten* a, const PluvenResultanten* b, PluvenResultanten* out);
int Pluven_Add_Resultantenmatrizen(const PluvenResultantenMatrix* a, const PluvenResultantenMatrix* b,
                                   PluvenResultantenMatrix* out);

// ---- strain-state solver ---------------------------------------------------------------------

// Settings of the start estimate (one process-wide block, read and written as a whole).
struct PluvenSolverSettings {
    double s0;  // weight of the smallest line prestrain in the start strain
    double s1;  // weight of the largest line prestrain
    double s2;  // factor on the strain of the section's mean prestrain plane
    double s3;  // factor on its curvature
};

// Tolerance of the scaled force residual (sum of squares against toleranz^2; the solver's step
// tolerance is 0.001 toleranz) and the iteration limit. Without a record: 0.0001 and 100.
struct PluvenIterationsVorgabe {
    double toleranz;
    int32_t max_iterationen;
    int32_t reserve;
};

// Flags of the solves.
enum { PLUVEN_MIT_START = 0x1, PLUVEN_NUR_STUFE_1 = 0x2 };

// Status of a solve: 0 converged by its residual test, else the solver's result code plus 1.
struct PluvenIterationsErgebnis {
    PluvenDehnungsvektor v;  // in: start state (flag PLUVEN_MIT_START); out: the state found
    PluvenResultanten r;     // resultants of the state found
    double residuum;         // norm of the last solver residual
    int32_t iterationen;     // accepted solver steps, summed over the solves of the call
    int32_t reserve;
    double lastfaktor;       // (T.R)/(T.T); -1 until computed
    double auslastung;       // limit-strain utilisation of the state
    int32_t status;
    double traglastfaktor;  // capacity search: reinforcement factor found or last tried
    int32_t suchergebnis;   // capacity search: outcome code
};

struct PluvenGleichgewichtsErgebnis {
    PluvenDehnungsvektor v;  // in: start state (flag PLUVEN_MIT_START); out: the state found
    double residuum;
    int32_t iterationen;
    int32_t status;
};

// Failure state of the domain formulation: direction and domain value (in: start).
struct PluvenDehnungsbereichErgebnis {
    double alpha;
    double t;
    PluvenResultanten r;
    double residuum;
    int32_t iterationen;
    int32_t reserve;
    double lastfaktor;
    int32_t status;
};

// Outcomes of the capacity search.
enum {
    PLUVEN_TRAGLAST_GEFUNDEN = 0,
    PLUVEN_TRAGLAST_UNTERGRENZE = 1,
    PLUVEN_TRAGLAST_ZU_KLEIN = 2,
    PLUVEN_TRAGLAST_FEHLER = 4096
};

int Pluven_Get_Solver_Settings(PluvenSolverSettings* out);
int Pluven_Set_Solver_Settings(const PluvenSolverSettings* in);
void Pluven_Reset_Aufrufzaehler(void);
void Pluven_Get_Aufrufzaehler(int32_t* residuen, int32_t* tangenten);
int Pluven_Set_Zaehlmodus(int an);

// The strain state at utilisation 1 whose resultants point along the target, with the load
// factor; faktor is the reinforcement factor of Pluven_Calc_Resultanten. Non-zero on success.
int Pluven_Solve_Dehnungszustand(PluvenQuerschnitt* q, const PluvenResultanten* target, double faktor,
                                 const PluvenIterationsVorgabe* vorgabe, PluvenIterationsErgebnis* erg,
                                 int flags);
int Pluven_Solve_Dehnungszustand_Auslastung(PluvenQuerschnitt* q, const PluvenResultanten* target,
                                            double faktor, const PluvenIterationsVorgabe* vorgabe,
                                            PluvenIterationsErgebnis* erg, int flags, double ziel_auslastung);
// The strain state whose resultants equal the target, with restarts from the capacity state.
int Pluven_Solve_Dehnungszustand_Retry(PluvenQuerschnitt* q, const PluvenResultanten* target, double faktor,
                                       const PluvenIterationsVorgabe* vorgabe, PluvenGleichgewichtsErgebnis* erg,
                                       int flags);

// Equilibrium solve from a start state (moments compared about the centroid, weighted).
int Pluven_Solve_Gleichgewicht(PluvenQuerschnitt* q, const PluvenResultanten* target,
                               const PluvenIterationsVorgabe* vorgabe, double faktor,
                               PluvenGleichgewichtsErgebnis* erg, int flags);

// Failure states along the force direction: over the strain vector with the utilisation as an
// equation, and over the failure-state family (direction, domain value). skalen: n_max, my_max,
// mz_max, x_max; (y_r, z_r) the reference point of the moments.
int Pluven_Solve_Bruchzustand(PluvenQuerschnitt* q, const PluvenResultanten* target,
                              const PluvenIterationsVorgabe* vorgabe, double faktor, const double* skalen,
                              double y_r, double z_r, PluvenIterationsErgebnis* erg, int flags, double u_t);
int Pluven_Solve_Bruchzustand_Dehnungsbereich(PluvenQuerschnitt* q, const PluvenResultanten* target,
                                              const PluvenIterationsVorgabe* vorgabe, double faktor,
                                              const double* skalen, double y_r, double z_r,
                                              PluvenDehnungsbereichErgebnis* erg, int flags);
int Pluven_Solve_Bruchzustand_Skaliert(PluvenQuerschnitt* q, const PluvenResultanten* target, double faktor,
                                       const PluvenIterationsVorgabe* vorgabe, PluvenDehnungsbereichErgebnis* erg,
                                       int flags);

// Capacity search over the reinforcement factor. bereich: x_min, x_max, (unused), gamma (not
// positive: the DIN 1045 rule on the largest steel strain).
int Pluven_Calc_Traglast(PluvenQuerschnitt* q, const PluvenResultanten* target, const double* bereich,
                         const PluvenIterationsVorgabe* vorgabe, PluvenIterationsErgebnis* erg);
int Pluven_Calc_Sicherheitsbeiwert(PluvenQuerschnitt* q, const PluvenDehnungsvektor* v, double gamma_vorgabe,
                                   double* gamma, PluvenExtremwerte* ex);

// ---- text form, dumps and the design requests ------------------------------------------------

// Text form: one record per line, references by internal number, reals "%.6g". Writers give 1,
// or 0 for a null argument, an element without type or a failed output; readers give the new
// element (added to the section where one is given) or null, releasing what they built.
int Pluven_Write_Element_Kopf(FILE* fp, const void* element);
int Pluven_Write_Querschnittsknoten(FILE* fp, const PluvenQuerschnittsknoten* k);
int Pluven_Write_Querschnittskante(FILE* fp, const PluvenQuerschnittskante* e);
int Pluven_Write_Spannungsdehnungslinie(FILE* fp, const PluvenSpannungsdehnungslinie* l);
int Pluven_Write_Querschnittsgruppe(FILE* fp, const PluvenQuerschnittsgruppe* g);
int Pluven_Write_Querschnitt(FILE* fp, const PluvenQuerschnitt* q);
// " %s %d %d" with exactly the type's code letter: out, or null.
PluvenElement* Pluven_Read_Element_Kopf(FILE* fp, const PluvenElementTyp* typ, PluvenElement* out);
PluvenQuerschnittsknoten* Pluven_Read_Querschnittsknoten(FILE* fp, PluvenQuerschnitt* q);
PluvenQuerschnittskante* Pluven_Read_Querschnittskante(FILE* fp, PluvenQuerschnitt* q);
PluvenSpannungsdehnungslinie* Pluven_Read_Spannungsdehnungslinie(FILE* fp, PluvenQuerschnitt* q);
PluvenQuerschnittsgruppe* Pluven_Read_Querschnittsgruppe(FILE* fp, PluvenQuerschnitt* q);
PluvenQuerschnitt* Pluven_Read_Querschnitt(FILE* fp);
// Readable dumps for diagnostics.
void Pluven_Dump_Element_Kopf(FILE* fp, const void* element);
void Pluven_Dump_Querschnittsknoten(FILE* fp, const PluvenQuerschnittsknoten* k);
void Pluven_Dump_Querschnittskante(FILE* fp, const PluvenQuerschnittskante* e);
void Pluven_Dump_Spannungsdehnungslinie(FILE* fp, const PluvenSpannungsdehnungslinie* l);
void Pluven_Dump_Querschnittsgruppe(FILE* fp, const PluvenQuerschnittsgruppe* g);
void Pluven_Dump_Querschnitt(FILE* fp, const PluvenQuerschnitt* q);

// Answer of a design request: 1070 32-bit words; [0..2] forces, [3..5] resultants, [6] load
// factor, [8] direction (deg), [9..11] neutral axis, [12] strain at the origin, [14..17] the
// extreme strains, [18] the factor of request 4, [20], [21] the centroid.
struct PluvenRequestErgebnis {
    double werte[535];
};
static_assert(sizeof(PluvenRequestErgebnis) == 4280, "request answer is 1070 words");

#endif
