// DWQB calculation routines shared by the modules of the thin-walled section: line shapes, the
// winged-edge structure, outlines, chains, section values, the result tree and the cells.
#ifndef DZ_DWQB_INTERN_H
#define DZ_DWQB_INTERN_H

#include <cstdint>

#include "dozuriro/thin_walled/dwqb.h"

// ---- Line shape (dwqb_geometrie) ------------------------------------------------------------

void Init_Linien_Geometrie(DwqbLinienGeometrie* shape, double y1, double z1, double y2, double z2,
                           double f, double t1, double t2, double tolerance);
void Calc_Linien_Punkt(const DwqbLinienGeometrie* shape, double s, double e, double* y, double* z);
void Calc_Linien_Mittelpunkt(const DwqbLinienGeometrie* shape, double s, double* y, double* z);
void Calc_Linien_Tangente(const DwqbLinienGeometrie* shape, double s, double e, double* dy,
                          double* dz);
void Calc_Linien_Parameter(const DwqbLinienGeometrie* shape, double y, double z, double* s,
                           double* e);
// n < 0: the shape's own chord count; at least 1 chord.
int For_Linien_Segmente(const DwqbLinienGeometrie* shape, int n, DwqbSegmentCallback callback,
                        void* user);

// Context of Clip_Segment_Callback: chords are forwarded up to the parameter limit, the cut is
// closed back to the centre line of the shape.
struct DwqbClipKontext {
    int32_t zustand;  // 1 to 4
    double grenze;
    double y, z, s;   // kept point
    const DwqbLinienGeometrie* form;
    DwqbSegmentCallback weiter;
    void* benutzer;
};
int Clip_Segment_Callback(double y1, double z1, double y2, double z2, double s1, double s2,
                          void* context);

// ---- Winged-edge structure (dwqb_winged) ----------------------------------------------------

void _Winged_Edge_Structure(void);
void _Winged_Edge_Outline(DwqbLinie* line, uint32_t flags);
// The node whose line directions Compare_Linien_Winkel compares.
extern DwqbKnoten* Dwqb_Winkel_Knoten;
int Compare_Linien_Winkel(const void* a, const void* b);
// Direction angle in [0, 2 pi) in which the line leaves the node.
double Linien_Winkel(const DwqbLinie* line, const DwqbKnoten* node);
// Area moment of order (m, n) of the region left of the segment (Green).
double Calc_Segment_Moment(int m, int n, double y1, double z1, double y2, double z2);
enum { DWQB_MOMENTE = 10 };
// moments: ten moments (orders 00 10 01 20 11 02 30 21 12 03), then ymin ymax zmin zmax.
void Add_Segment_Momente(double* moments, int32_t* init_flag, double y1, double z1, double y2,
                         double z2);
struct DwqbMomentKontext {
    double* momente;  // 14 doubles as above
    int32_t gesetzt;
};
int Segment_Momente_Callback(double y1, double z1, double y2, double z2, double s1, double s2,
                             void* context);
struct DwqbSchubKonstanten {
    int32_t linie;    // line id of the messages
    int32_t segment;  // segments seen
    double werte[7];  // [0] printed with the id, [4..6] moments 00, 10, 01
    double y, z, s;   // end of the previous segment
};
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, void* context);

// ---- Outlines (dwqb_umriss) -----------------------------------------------------------------

enum { DWQB_FLAECHE_RECHTS = 5, DWQB_FLAECHE_LINKS = 10 };
void _Set_Line_Outlines(void);
void _Line_Outline(DwqbKnoten* node, DwqbLinie* a, int face_a, DwqbUmrissStueck* a_first,
                   DwqbUmrissStueck* a_second, DwqbLinie* b, int face_b,
                   DwqbUmrissStueck* b_second, DwqbUmrissStueck* b_first);
int _Calc_Line_Node_Rot_Outline(DwqbKnoten* node, DwqbLinie* line, double theta, double e,
                                double* s);
// Faces intersected by Calc_Schnittpunkt_Flaechen: shape A at offset A, shape B at offset B.
extern const DwqbLinienGeometrie* Dwqb_Schnitt_Form[2];
extern double Dwqb_Schnitt_Versatz[2];
int Calc_Schnittpunkt_Flaechen(double* s_a, double* s_b, double scale);
// The counter-clockwise (ccw false: clockwise) neighbour of l at k, past lines of kind 1; null
// for none or for l of kind 1.
DwqbLinie* Dwqb_Nachbar_Linie(DwqbLinie* l, DwqbKnoten* k, bool ccw);
void Schnittpunkt_Residuum(const int* n, const double* x, double* fvec, double* fjac,
                           const int* ldfjac, int* request);

// ---- Chains (dwqb_ketten) -------------------------------------------------------------------

int Calc_Wandketten(int reduce, int face_choice);
DwqbLinie* Find_Kollineare_Linie(const DwqbKnoten* node, const DwqbKnoten* n1,
                                 const DwqbKnoten* n2, const DwqbLinie* current);
struct DwqbItem;
struct DwqbItemPosition {
    DwqbLinie* linie;
    int32_t zaehler;
    int32_t richtung;
};
// Item callback: counts items up to the context's line and codes its position; 0 there.
int Get_Item_Position(DwqbItem* item, void* context);

// ---- Section values (dwqb_werte) ------------------------------------------------------------

// Working values of the calculation: always the computed area and centroid.
struct DwqbRechenwerte {
    double A, yS, zS;
    double Iy, Iz, Iyz;
    double CM;
    uint32_t optionen;
    int32_t eigensteifigkeit;
};
extern DwqbRechenwerte Dwqb_Rechnung;

// Closed cells of the centre-line model: per cell a doubly linked list of its edges, passed
// from the first node to the second, and its circulating flow for unit twist.
enum { DWQB_ZELLEN_MAX = 99 };
struct DwqbZellenKante {
    DwqbKnoten* erster;
    DwqbKnoten* zweiter;
    DwqbLinie* linie;
    DwqbZellenKante* prev;
    DwqbZellenKante* next;
};
struct DwqbZellentabelle {
    int32_t anzahl;  // -1 none
    DwqbZellenKante* kanten[DWQB_ZELLEN_MAX];
    double fluss[DWQB_ZELLEN_MAX];
    DwqbZellenKante* position;  // iterator of Next_Zellen_Linie
    int32_t auswahl;            // selected cell, < 0 none
};
extern DwqbZellentabelle Dwqb_Zellen;

// Zero tolerances of the section's size L (the larger extent of its nodes in y and z; 1 when
// they have none), so that a section gives the same results in any unit of length: a length
// within 1e-6 L, an area within 1e-6 L², a second moment within 1e-10 L⁴ and a warping constant
// within 1e-14 L⁶ count as zero.
struct DwqbToleranzen {
    double laenge, flaeche, moment, woelb;
};
DwqbToleranzen Dwqb_Toleranzen(void);

// The given values of the block, copied at the start of every calculation.
extern double Dwqb_Vorgaben[DWQB_QUERSCHNITTSWERTE];
// Face extents of the centre-line rectangles: y min, y max, z min, z max.
void Calc_Zentrallinien_Ausdehnung(double extents[4]);
// Widens y min, y max, z min, z max by the point; the first point (set false) starts them.
void Widen_Extents(double extents[4], bool* set, double y, double z);
// Section totals of the detailed model (Calc_Teil_Querschnittswerte order), null before.
const double* Dwqb_Detail_Summen(void);
// Mode 1 of the calculation; the status found at the start.
int Calc_Detailmodell(void);
// Tables of the detailed model. 10 when an exported line is missing.
int Export_Detail_Tabellen(void);
// True when the detailed model is chosen.
bool Dwqb_Detail_Gewaehlt(void);

// Principal angle in [-pi/4, pi/4] and the moments about the turned y and z axes.
void Calc_Hauptachsen(double Iy, double Iz, double Iyz, double* alpha, double* Ixi, double* Ieta);
void Calc_Traegheitsmomente(void);
void Calc_Rechteck_Momente(double y1, double z1, double y2, double z2, double t, double* szz,
                           double* syy, double* syz);
void Calc_Woelbordinaten(void);
void Calc_Plastische_Achsen(double A, double y0, double z0);
void Calc_Linienstueck_Werte(const DwqbLinie* line, double s, double* A, double* Sy, double* Sz,
                             double* Iyy, double* Izz, double* Iyz);

// ---- Result tree (dwqb_baum) ----------------------------------------------------------------

enum { DWQB_GRUPPE = 3, DWQB_ERGEBNIS_LINIE = 1, DWQB_ERGEBNIS_OHNE_UMRISS = 2 };

// Doubles of a group or line result.
enum {
    DWQB_E_UMRISS = 0,                 // ten outline moments
    DWQB_E_YMIN = 10, DWQB_E_YMAX, DWQB_E_ZMIN, DWQB_E_ZMAX,
    DWQB_E_TMIN = 14, DWQB_E_TMAX,
    DWQB_E_MITTE = 16,                 // ten centre-line moments
    DWQB_E_SUMMEN = 26,                // four further totals
    DWQB_E_WOELB = 30,                 // seven warping integrals
    DWQB_E_SCHUB = 37,                 // four shear values
    DWQB_E_SCHUBMITTE = 41,            // two shear-centre terms
    DWQB_E_SCHUBVERFORMUNG = 43,       // y, coupling, z
    DWQB_E_WOELBTORSION = 46,
    DWQB_E_ST_VENANT = 47,
    DWQB_E_BREDT = 48,
    DWQB_E_TORSION_LINIE = 49,
    DWQB_E_LAENGE_AUSSEN = 50,
    DWQB_E_LAENGE_ZELLE = 51,
    DWQB_ERGEBNIS_WERTE = 52
};
// Per-line values of a line result.
enum {
    DWQB_L_NACHGIEBIGKEIT = 0,   // integral of ds/t
    DWQB_L_QY_T, DWQB_L_QZ_T,    // integrals of the open unit flows ds/t
    DWQB_L_QT_T,                 // integral of the open torsion flow ds/t
    DWQB_L_OMEGA_A, DWQB_L_OMEGA_E,
    DWQB_L_TORSION, DWQB_L_TORSION_2,  // circulating torsion flow (two fields)
    DWQB_L_PSI = DWQB_L_TORSION_2,     // the second is the cell flow of the warping ordinate
    DWQB_L_POL_Y = 9, DWQB_L_POL_Z,    // pole of the warping ordinates
    DWQB_L_OMEGA_MIN, DWQB_L_OMEGA_MAX,
    DWQB_LINIEN_WERTE = 16
};
// Six-point flows of a line: qy, qz, torsion, warping; each start, end, four deviations.
enum { DWQB_FLUSS_QY = 0, DWQB_FLUSS_QZ, DWQB_FLUSS_TORSION, DWQB_FLUSS_WOELB, DWQB_FLUESSE };
enum { DWQB_F_ANFANG = 0, DWQB_F_ENDE = 1, DWQB_F_ABWEICHUNG = 2, DWQB_FLUSS_WERTE = 7 };

struct DwqbItem {
    uint32_t flags;
    DwqbLinie* linie;
};
enum : uint32_t {
    DWQB_ITEM_VORWAERTS = 0x1,
    DWQB_ITEM_RUECKWAERTS = 0x2,
    DWQB_ITEM_ZELLE = 0x10000,
    DWQB_ITEM_KETTE = 0x20000,
    DWQB_ITEM_LETZTES = 0x40000
};

// Common head of a tree node.
struct DwqbErgebnisKopf {
    int32_t art;
    int32_t anzahl;        // children (1 for a line result)
    int32_t itemAnzahl;
    int32_t zellenAnzahl;
};
struct DwqbErgebnisGruppe {
    DwqbErgebnisKopf kopf;
    DwqbErgebnisKopf** kinder;
    DwqbItem* items;
    double werte[DWQB_ERGEBNIS_WERTE];
};
struct DwqbLinienErgebnis {
    DwqbErgebnisKopf kopf;
    DwqbLinie* linie;
    DwqbItem* item;
    double werte[DWQB_ERGEBNIS_WERTE];
    double linienWerte[DWQB_LINIEN_WERTE];
    double fluss[DWQB_FLUESSE][DWQB_FLUSS_WERTE];
};

extern DwqbErgebnisGruppe* Dwqb_Wurzel;  // root of the result tree

struct DwqbBaumVisitor {
    int (*wurzelStart)(DwqbErgebnisGruppe* root, void* user);
    int (*teilStart)(DwqbErgebnisGruppe* part, void* user);
    int (*linie)(DwqbLinie* line, int32_t kind, void* user);
    int (*item)(DwqbItem* item, void* user);
    int (*teilEnde)(DwqbErgebnisGruppe* part, void* user);
    int (*wurzelEnde)(DwqbErgebnisGruppe* root, void* user);
    void* benutzer[4];  // root, part, line, item
};
int Visit_Ergebnisbaum(const DwqbBaumVisitor* visitor);
int Visit_Teil(DwqbErgebnisGruppe* part, const DwqbBaumVisitor* visitor);
void Sum_Gruppen_Werte(DwqbErgebnisGruppe* group);
DwqbErgebnisGruppe* Sum_Gruppen_Woelbwerte(DwqbErgebnisGruppe* group);

struct DwqbAusdehnungKontext {
    double* ziel;      // eight extents: u min max, v min max, y min max, z min max
    int32_t gesetzt;
    int32_t drehen;
    double y0, z0;
    double cos_w, sin_w;
    double u[2], v[2];
};
void Add_Segment_Ausdehnung(DwqbAusdehnungKontext* context, double y1, double z1, double y2,
                            double z2);
int Segment_Ausdehnung_Callback(double y1, double z1, double y2, double z2, double s1, double s2,
                                void* context);
int Segment_Laenge_Callback(double y1, double z1, double y2, double z2, double s1, double s2,
                            void* sum);
// The six-point flow at s.
double Dwqb_Sechs_Punkte_Wert(const double values[DWQB_FLUSS_WERTE], double s);
// q_y, q_z (turned by minus the angle, plus the principal angle in mode 1), circulating torsion
// flow, torsion ratio and 1/t at s; the flows over t with the stress flag. Zeros without result.
void Calc_Linie_Schubfluss(const DwqbLinie* line, double s, int mode, double angle, int stress,
                           double out[5]);
// Section values of a part from its ten moments (order 00 10 01 20 11 02 30 21 12 03), its
// extents (y min, y max, z min, z max) and a pair copied through: A, yS, zS, Sy, Sz, the three
// origin moments (z2, y2, yz), Iy, Iz, Iyz, angle, Ixi, Ieta, two Wagner terms, extents from the
// centroid, the pair, four moduli; 38 doubles.
enum { DWQB_TEILWERTE = 38 };
void Calc_Teil_Querschnittswerte(const double* moments, double out[DWQB_TEILWERTE]);
// The first fourteen from a result's centre-line moments.
void Calc_Teil_Schwerpunktwerte(const double* moments, double out[14]);
// Warping ordinate of a line result at s.
double Calc_Linie_Woelbordinate(const DwqbLinie* line, double s);
int Skaliere_Torsionsfluss(DwqbItem* item, double factor);
// Torsion values of a result record (whole section or part).
struct DwqbTorsionsKontext {
    double a, b;              // shear centre from the centroid
    double omegaMin, omegaMax;
    double CM;
    double CM_2;              // with the pole terms of the centroid
    double P1, P2;
    double wagner;
    double torsion, resultanteY, resultanteZ, energie;
    double* bereich;
    int32_t bereichGesetzt;
    double bereichMin, bereichMax;
};
void Calc_Schubmittelpunkt_Werte(const double* werte, DwqbTorsionsKontext* out);
// Centroidal moments and sectorial products of a record's centre-line and warping totals:
// Iy (of z^2), Iz (of y^2), Iyz, integral omega z and omega y about the centroid; 0 when A = 0.
enum { DWQB_P_IY = 0, DWQB_P_IZ, DWQB_P_IYZ, DWQB_P_IWZ, DWQB_P_IWY, DWQB_PRODUKTE };
int Dwqb_Woelb_Produkte(const double* werte, double out[DWQB_PRODUKTE]);
// Normal stress per unit N, M1, M2 at (y, z) in the principal axes of the block. 0 for null.
int Calc_Normalspannung_Faktoren(double y, double z, double out[3]);
// Thickness at s, a reciprocal (0 for 0), and line result i of a part (null without a line).
inline double Dwqb_Linie_Dicke(const DwqbLinie* l, double s)
{
    return ((1.0 + s) * l->t2 + (1.0 - s) * l->t1) / 2.0;
}
inline double Dwqb_Kehrwert(double v) { return v != 0.0 ? 1.0 / v : 0.0; }
DwqbLinienErgebnis* Dwqb_Teil_Linie(DwqbErgebnisGruppe* part, int i);
// Twice the area swept about the origin by the centre line from the start to s.
double Dwqb_Sektorflaeche(const DwqbLinie* line, double s);
// Five-point Gauss over [a, b] in 1 to 4 sub-intervals (the arc's chords): points and weights in
// the line parameter; the count.
enum { DWQB_GAUSS_MAX = 20 };
int Dwqb_Gauss_Punkte(const DwqbLinie* line, double a, double b, double s[DWQB_GAUSS_MAX],
                      double w[DWQB_GAUSS_MAX]);

// Shear step of the detailed model (callbacks of Visit_Ergebnisbaum; each returns 1).
int Schub_Wurzel_Start(DwqbErgebnisGruppe* root, void* context);
int Schub_Teil_Start(DwqbErgebnisGruppe* part, void* context);
int Schub_Item_Callback(DwqbItem* item, void* context);
int Schub_Teil_Ende(DwqbErgebnisGruppe* part, void* context);
// The warping ordinates of a part made continuous across its nodes.
void _Calc_Part_Warping(DwqbErgebnisGruppe* part);
struct DwqbWoelbKontext {
    double mittel;      // mean ordinate of the part
    double polY, polZ;  // pole given to the lines
    // Sections of several parts: pass 1 sums every part's own centroidal moments and
    // sectorial products (DWQB_P_*); pass 2 moves the pole by (dy, dz) to the common shear
    // centre. Pass 0: one part.
    int32_t durchgang;
    double dy, dz;
    double summe[DWQB_PRODUKTE];
};
int Woelb_Teil_Start(DwqbErgebnisGruppe* part, void* context);
int Woelb_Linie_Verschieben(DwqbItem* item, void* context);
int Calc_Schubfluss_Ergebnis(void);
int Calc_Linien_Woelbintegrale(void);

// Torsion step of the detailed model.
int Torsion_Wurzel_Start(DwqbErgebnisGruppe* root, void* context);
int Torsion_Teil_Start(DwqbErgebnisGruppe* part, void* context);
int Woelbschubfluss_Linie(DwqbItem* item, void* context);
int Torsion_Teil_Ende(DwqbErgebnisGruppe* part, void* context);
int Calc_Woelb_Ergebnis(void);
// Shear centre and warping values of the whole section of the last torsion step; null before.
const DwqbTorsionsKontext* Dwqb_Schubmittelpunkt(void);
// Pole mode 0 the given pole, 1 from the centroid, 2 from the shear centre; normalised: about
// the shear centre over C_M, flow over t. out: omega, pole y, z, torsion flow, 1/t. 0 when the
// normalisation has no warping constant.
int Calc_Linie_Torsion(const DwqbLinie* line, double s, int pole_mode, int normalise,
                       double pole_y, double pole_z, double out[5]);
struct DwqbTorsionsExtreme {
    int32_t n;           // sample points per line
    int32_t polModus, normieren;
    double polY, polZ;
    double minimum[5], maximum[5];
    int32_t gesetzt;
};
int Linie_Torsion_Extremwerte_Callback(DwqbLinie* line, int32_t kind, void* context);
int Get_Linien_Extremwerte(int mode, int n, int stress, double angle, double minima[5],
                           double maxima[5]);

// ---- Cells (dwqb_zellen) --------------------------------------------------------------------

struct DwqbZelle {
    DwqbLinie* linie;  // representative line of the outline
    uint32_t flags;    // its walk flags (bits 0x30 name the side)
};
struct DwqbZellenPuffer {
    DwqbZelle* tabelle;
    double* block;
    int32_t kapazitaet;
    int32_t anzahl;
    double* matrix;     // n x n, row-major
    double* vektor[3];  // shear y, shear z, torsion
    int32_t loeschen;   // n^2 + 3n doubles from the matrix on
};
extern DwqbZellenPuffer Dwqb_Zellenpuffer;
void Free_DWQB_Zellenpuffer(void);

int REALLOC_DWQB_CELLS_BUFFER(DwqbLinie* line, uint32_t flags);
struct DwqbZellenVisitor {
    int (*start)(DwqbLinie* representative, uint32_t flags, void* user);
    int (*linie)(DwqbLinie* line, DwqbLinie* representative, uint32_t flags, void* user);
    int (*ende)(DwqbLinie* representative, uint32_t flags, void* user);
    void* benutzer[2];
};
int For_Teil_Zellen(DwqbErgebnisGruppe* part, const DwqbZellenVisitor* visitor);
int For_Zellen_Linien(DwqbErgebnisKopf** lines, int count, DwqbLinie* representative,
                      uint32_t flags, const DwqbZellenVisitor* visitor);
// The cell table of a part with its matrix and vectors cleared; the cell count (0 also when
// the buffer cannot grow).
int Sammle_Teil_Zellen(DwqbErgebnisGruppe* part);
int Add_Zellen_Schubgleichungen(DwqbLinie* line);
int Apply_Zellen_Schubfluesse(DwqbLinie* line);
int Add_Zellen_Torsionsgleichung(DwqbLinie* line);
int Apply_Zellen_Torsionsfluss(DwqbLinie* line);
void Solve_Zellen_System(double* matrix, double* b1, double* b2, double* b3, int n, int kind);
void Solve_Zellen_System_1(double* matrix, double* b, int n);
DwqbLinie* Next_Zellen_Linie(int* direction);

// ---- Nonlinear sections of the thin-walled section (dwqb_pluven) ---------------------------

struct PluvenQuerschnitt;
struct PluvenQuerschnittsgruppe;
struct PluvenQuerschnittsknoten;
struct PluvenRechenoptionen;
struct PluvenLinienParameter;

// Context of the building callbacks. Lengths come in as cm and go to the section as m.
struct DwqbPluvenBau {
    PluvenQuerschnitt* querschnitt;
    PluvenQuerschnittsgruppe* gruppe;  // receives the edges
    PluvenQuerschnittsknoten* erster;  // first and last node of the current boundary
    PluvenQuerschnittsknoten* letzter;
    int32_t knoten, kanten, querschnitte;
    double wert_a, wert_b;             // their ratio scales the prestrains
    const PluvenLinienParameter* gesetz;  // law of every line
    int32_t linien;
    double polY, polZ;                 // pole of the warping ordinates
};
// Item callback of the builds: one area group per line with a steel line, its boundary and the
// prestrain plane fitted to its warping ordinate. 0 when a section call fails.
int Pluven_Linien_Callback(DwqbItem* item, void* context);
int Create_Pluven_Teilquerschnitt(void* element, DwqbPluvenBau* context);
int Add_Pluven_Segment(double y1, double z1, double y2, double z2, double s1, double s2,
                       void* context);
int Skaliere_Pluven_Vordehnung(void* element, DwqbPluvenBau* context);
// Eleven values: origin y, z, angle, 1e6 x load factor, axis crossing y, z, alpha,
// 1e6 Mz / a, 1e8 R4 / a, kappa, lambda. 1 when the solve succeeded.
int Calc_Plastischer_Zustand(PluvenQuerschnitt* q, double out[11],
                             const PluvenRechenoptionen* options, double a, double y0, double z0,
                             double angle, const double scale[4], int direction);
int Calc_Plastische_Zustaende(PluvenQuerschnitt* q, double out0[11], double out1[11], double a,
                              double y0, double z0, double angle);
// law = {fy kN/cm2, E kN/cm2, limit strain mm/m, hardening ratio}: the elastic-plastic line.
void Calc_DWQB_Aufrufer_Gesetz(const double law[4], PluvenLinienParameter* p);
// The steel-grade line from fy (N/mm2) and E (per mm/m); other parameters kept.
void Calc_DWQB_Stahl_Gesetz(double fy, double E, PluvenLinienParameter* p);

#endif
