// DWQB: the thin-walled cross-section. One section at a time, held in module-global state: a
// list of nodes, a list of wall lines between two nodes (straight or circular arcs, thickness
// varying linearly from the start to the end) and one interface record (DwqbExportFelder)
// through which callers pass options and given values in and read section values out.
//
// Calling order: Init_DWQB; option bits and given values into Dwqb_Export; Add_DWQB_Knoten for
// every node; Add_DWQB_Linie / Add_DWQB_Linie_Dicke for every line (its nodes must exist);
// Run_DWQB_Calculation; then read the results.
//
// Lengths are in the caller's unit, angles in radians. Failures are reported through the status
// word (DWQB_STATUS_*) and diagnostic lines on standard output; nothing ends the process.
// Single-threaded: all state is global.
#ifndef DZ_DWQB_H
#define DZ_DWQB_H

#include <cstddef>
#include <cstdint>

struct PluvenQuerschnitt;

// ---- Wall-line shape -----------------------------------------------------------------------

// Shape of a wall line, evaluated by the line parameter s (-1 at the start node, +1 at the end
// node) and an offset factor e of the half thickness (0 centre line, +1 left face, -1 right
// face, left as seen from start to end).
struct DwqbLinienGeometrie {
    double y1, z1;                // start point
    double y2, z2;                // end point
    double stich;                 // sagitta, positive bulging to the left of the chord
    double halbe_dicke;           // (t1 + t2)/4
    double halbe_dicke_steigung;  // (t2 - t1)/4
    double laenge;                // chord length, or |2 R phi| for an arc
    double halbe_sehne;           // half chord (straight lines only)
    double mitte_y, mitte_z;      // chord midpoint, or arc centre
    double radius;                // signed arc radius (0 straight)
    double sehnenwinkel;          // atan2 of the chord
    double halber_winkel;         // signed half opening angle phi (0 straight)
    double cos_sehne, sin_sehne;  // chord direction (1, 0 for a zero chord)
    double toleranz;              // 0.001
    int32_t segmente;             // equal chords of an arc (0 straight)
};

// Segment callback: one chord from (ya, za) at parameter sa to (yb, zb) at sb. 0 stops a walk.
typedef int (*DwqbSegmentCallback)(double ya, double za, double yb, double zb, double sa,
                                   double sb, void* user);

// ---- Outline pieces ------------------------------------------------------------------------

enum { DWQB_UMRISS_STUECKE = 10 };
enum : uint32_t {
    DWQB_STUECK_NEU = 0x80000000u,       // not computed; with BERECHNET: first piece of a corner
    DWQB_STUECK_BERECHNET = 0x10000000u,
    DWQB_STUECK_BOGEN = 0x20000000u,
    DWQB_STUECK_KNOTEN = 0x40000000u,    // touches a node where other lines meet
    DWQB_STUECK_INDEX = 0xFu
};

struct DwqbLinie;

// One of the ten outline pieces of a wall line, counter-clockwise around it: 0 start node to
// corner (right), 1 corner to right face, 2 right face, 3 right face to corner, 4 corner to end
// node, 5 end node to corner (left), 6 corner to left face, 7 left face (end to start), 8 left
// face to corner, 9 corner to start node.
struct DwqbUmrissStueck {
    uint32_t flags;
    int32_t segmente;  // chords of an arc piece
    double y_a, z_a;
    double y_b, z_b;
    double stich;      // sagitta of an arc piece (0 straight)
    double s_a, s_b;   // parameters on the owning line
    double e_a, e_b;   // offset factors (0 node, +-1 face, +-0.5 fillet midpoint)
    DwqbLinie* linie;  // owning line (face pieces 2 and 7 only)
};

// ---- Nodes and lines -----------------------------------------------------------------------

struct DwqbKnoten {
    int32_t id;
    int32_t linienEnden;          // line ends attached
    int32_t index;                // export position; working counter of the calculation
    double y, z;
    double yRel, zRel;            // minus the centroid
    double statMoment[2];         // static moments carried to the node
    double woelbMoment;           // warping static moment carried to the node
    DwqbKnoten* prev;
    DwqbKnoten* next;
    int32_t marke;                // visit mark of the graph walks
    double xi, eta;               // principal coordinates
    double omega;                 // warping ordinate
    double arbeit;
};

// Winged-edge walk flags of a line side.
enum : uint32_t {
    WE_LEFT = 0x1,
    WE_RIGHT = 0x2,
    WE_BACKWARD = 0x4,
    WE_FORWARD = 0x8,
    WE_FROM_RIGHT = 0x10,
    WE_FROM_LEFT = 0x20,
    WE_CELL = 0x10000,
    WE_OUTSIDE = 0x20000
};
enum : uint32_t { WE_START_LINKS = 0x29, WE_START_RECHTS = 0x16, WE_HERKUNFT = 0x30 };

// Parameters 3 to 8 of a line.
enum {
    DWQB_SCHNITT_ANFANG = 0,  // end-cut angle at the start node (0 square)
    DWQB_SCHNITT_ENDE,        // end-cut angle at the end node
    DWQB_RADIUS_LINKS_ANFANG, // fillet radii of the faces at the two nodes
    DWQB_RADIUS_RECHTS_ANFANG,
    DWQB_RADIUS_LINKS_ENDE,
    DWQB_RADIUS_RECHTS_ENDE,
    DWQB_LINIE_PARAMETER
};
enum { DWQB_LINIE_WERTE = 9, DWQB_PUNKTE = 11 };

struct DwqbLinie {
    int32_t id;
    DwqbKnoten* anfang;           // null while unresolved
    DwqbKnoten* ende;
    int32_t art;                  // kind 1: centre-line contribution only, no outline
    double t1, t2;
    double parameter[DWQB_LINIE_PARAMETER];
    int32_t gruppe;               // chain number; visit mark and orientation of the walks
    int32_t richtungAnfang, richtungEnde;  // chain: outermost line has its end node there (1)
    int32_t indexAnfang, indexEnde;        // chain: list positions of the outermost lines
    int32_t randbedingung;        // chain: 0 free-free, 1 start, 2 end, 3 both supported
    double t;                     // mean thickness (t1 + t2)/2
    double gruppenDicke, gruppenLaenge;    // chain: mean thickness, effective length
    double laenge;                // centre-line chord length (calculation)
    double flaeche;               // t L
    double omegaAnfang, omegaEnde;
    double zellenTerm;            // sum of +- cell flow / torsion constant
    double Sa[DWQB_PUNKTE], Sb[DWQB_PUNKTE], Sw[DWQB_PUNKTE];
    double qz[DWQB_PUNKTE], qy[DWQB_PUNKTE], qw[DWQB_PUNKTE];
    DwqbLinie* prev;
    DwqbLinie* next;
    uint32_t left_flags, right_flags;
    DwqbLinie* start_next;        // at the start node: next line counter-clockwise
    DwqbLinie* start_prev;        // at the start node: next line clockwise
    DwqbLinie* end_prev;
    DwqbLinie* end_next;
    DwqbLinie* left_outline;      // representative of the outline on the left side
    DwqbLinie* right_outline;
    DwqbLinie* part;              // first line of the connected part
    DwqbLinienGeometrie form;
    DwqbUmrissStueck umriss[DWQB_UMRISS_STUECKE];
    struct DwqbLinienErgebnis* ergebnis;
    double abzugAnfang, abzugEnde;  // chain: setbacks as fractions of its length
};

// ---- Interface record ----------------------------------------------------------------------

enum { DWQB_NAME_MAX = 28, DWQB_EXPORT_MAX = 100, DWQB_QUERSCHNITTSWERTE = 49 };

// Option bits.
enum : uint32_t {
    DWQB_OPT_EIGENSTEIFIGKEIT = 0x1,  // walls' own bending stiffness
    DWQB_OPT_HAUPTWERTE = 0x2,        // area, centroid, principal values, moduli given
    DWQB_OPT_TORSION = 0x4,           // torsion constant given
    DWQB_OPT_WOELB = 0x8,             // warping constant given
    DWQB_OPT_PLASTISCH = 0x10,        // plastic moduli given
    DWQB_OPT_SCHUBMITTELPUNKT = 0x20, // shear centre and warping products given
    DWQB_OPT_DETAIL = 0x1000          // detailed model
};

// Slots of the section-value block.
enum {
    DWQB_A = 0, DWQB_YS = 1, DWQB_ZS = 2, DWQB_SY = 3, DWQB_SZ = 4,
    DWQB_IY0 = 5, DWQB_IZ0 = 6, DWQB_IYZ0 = 7, DWQB_IT = 8,
    DWQB_IY = 9, DWQB_IZ = 10, DWQB_IYZ = 11, DWQB_IP = 12, DWQB_ALPHA = 13,
    DWQB_I1 = 14, DWQB_I2 = 15, DWQB_W1P = 16, DWQB_W1N = 17, DWQB_W2P = 18, DWQB_W2N = 19,
    DWQB_R1 = 20, DWQB_R2 = 21, DWQB_YM = 22, DWQB_ZM = 23, DWQB_IP2 = 24, DWQB_ROMEGA = 25,
    DWQB_IOMEGA_Z = 26, DWQB_IOMEGA_Y = 27, DWQB_CM_S = 28, DWQB_CM = 29,
    DWQB_YPL = 30, DWQB_ZPL = 31, DWQB_SCHUB_Y = 32, DWQB_SCHUB_Z = 33,
    DWQB_WPL_1 = 34, DWQB_WPL_2 = 35, DWQB_OMEGA_MIN = 36, DWQB_OMEGA_MAX = 37,
    DWQB_ZELLE_MIN = 38, DWQB_ZELLE_MAX = 39, DWQB_Q_MIN = 40, DWQB_Q_MAX = 41,
    DWQB_TAU_MIN = 42, DWQB_TAU_MAX = 43, DWQB_Y_MIN = 44, DWQB_Y_MAX = 45,
    DWQB_Z_MIN = 46, DWQB_Z_MAX = 47, DWQB_T_MAX = 48
};

struct DwqbExportFelder {
    char name[DWQB_NAME_MAX];
    int32_t schluessel;           // profile key
    int32_t bezug[2];             // reference numbers
    uint32_t optionen;
    int32_t linienAnzahl, knotenAnzahl;
    int32_t knotenId[DWQB_EXPORT_MAX];
    int32_t linienId[DWQB_EXPORT_MAX];
    int32_t linienAnfang[DWQB_EXPORT_MAX];  // node positions, -1 when missing
    int32_t linienEnde[DWQB_EXPORT_MAX];
    float knotenY[DWQB_EXPORT_MAX];
    float knotenZ[DWQB_EXPORT_MAX];
    float linienDicke[DWQB_EXPORT_MAX];
    int32_t zellenAnzahl;         // -1 cell search failed, -2 without memory
    double werte[DWQB_QUERSCHNITTSWERTE];

    // Result tables of the exported lines: 11 points per line, at each the centre line, the
    // left face and the right face.
    int32_t aufruferSchluessel;   // the callers' own
    int32_t exportLinien;
    int32_t punktZeilen;          // 11 x exported lines
    int32_t punktEintraege;       // 33 x exported lines
    int32_t plattenTyp[DWQB_EXPORT_MAX];  // -2 none, 0 free at start, 1 free at end, 2 internal
    int32_t plattenEnden[DWQB_EXPORT_MAX][2];  // entries line x 33 + point x 3 + position
    double hauptwinkel;
    double schwerpunkt[2];
    double schubmittelpunkt[2];
    double plattenSchlankheit[DWQB_EXPORT_MAX];
    double plattenAbzug[DWQB_EXPORT_MAX][2];
    double bredt[DWQB_EXPORT_MAX];
    double omegaAnfang[DWQB_EXPORT_MAX], omegaEnde[DWQB_EXPORT_MAX];
    double y[DWQB_EXPORT_MAX][DWQB_PUNKTE][3], z[DWQB_EXPORT_MAX][DWQB_PUNKTE][3];
    double omega[DWQB_EXPORT_MAX][DWQB_PUNKTE][3];
    double dicke[DWQB_EXPORT_MAX][DWQB_PUNKTE][3];
    double qy[DWQB_EXPORT_MAX][DWQB_PUNKTE], qz[DWQB_EXPORT_MAX][DWQB_PUNKTE];
    double qw[DWQB_EXPORT_MAX][DWQB_PUNKTE];
    double faktorN[DWQB_EXPORT_MAX][DWQB_PUNKTE][3];
    double faktorM1[DWQB_EXPORT_MAX][DWQB_PUNKTE][3];  // zeta / I1
    double faktorM2[DWQB_EXPORT_MAX][DWQB_PUNKTE][3];  // -xi / I2
    double faktorB[DWQB_EXPORT_MAX][DWQB_PUNKTE][3];   // omega / warping constant
    double faktorV1[DWQB_EXPORT_MAX][DWQB_PUNKTE][3], faktorV2[DWQB_EXPORT_MAX][DWQB_PUNKTE][3];
    double faktorT[DWQB_EXPORT_MAX][DWQB_PUNKTE][3];
    double faktorTw[DWQB_EXPORT_MAX][DWQB_PUNKTE][3];
    double cosWinkel, sinWinkel;
};
extern DwqbExportFelder Dwqb_Export;

// Two flag words of the profile functions: [0] forces the detailed model, [1] option 0x1.
extern int32_t DwqbSteuerung[2];

// Status codes.
enum {
    DWQB_STATUS_OK = 0,
    DWQB_STATUS_LEER = 1,        // no node or no line
    DWQB_STATUS_LAENGE = 2,      // a line of zero length, or none (a node coordinate not finite)
    DWQB_STATUS_DICKE = 3,       // a mean thickness <= 0 or not finite
    DWQB_STATUS_TEILE = 4,       // the lines do not connect all nodes
    DWQB_STATUS_TRAEGHEIT = 5,   // |I1| or |I2| below 0.0001
    DWQB_STATUS_KNOTEN = 6,      // a line's node id is not in the node list
    DWQB_STATUS_SPEICHER = 7     // a node or line record could not be allocated
};

// ---- Section state and building ------------------------------------------------------------

int32_t Get_DWQB_Status(void);
void Set_DWQB_Status(int32_t status);
DwqbKnoten* Get_DWQB_Knoten(void);  // first node of the list, or null
DwqbLinie* Get_DWQB_Linien(void);   // first line of the list, or null

// The two nonlinear sections built from the section, and their build-failed flags.
extern PluvenQuerschnitt* Dwqb_Pluven[2];
extern int32_t Dwqb_Pluven_Fehler[2];

// Forgets the section: status 0, records back to their free lists, lookup cache cleared, both
// nonlinear sections released.
void Reset_DWQB(void);
// Reset_DWQB, then the interface record's defaults and a cleared section-value block.
void Init_DWQB(void);
// The steel grades of the profile library, which registers them at start-up: the yield strength
// of a grade code for a wall thickness and its modulus. Unregistered, the plastic states keep the
// first predefined steel line.
struct DwqbStahlguetenDienste {
    double (*festigkeit)(int32_t code, double t);
    double (*e_modul)(int32_t code);
};
extern DwqbStahlguetenDienste DwqbStahlgueten;
// Null with status 7 when no record can be had.
DwqbKnoten* Add_DWQB_Knoten(int32_t id, double y, double z);
// values: t1, t2, sagitta, then parameters 3 to 8; null for all 0. An unknown node id leaves
// the line without shape and sets status 6; no record: null and status 7.
DwqbLinie* Add_DWQB_Linie(int32_t id, int32_t kind, int32_t start, int32_t end,
                          const double values[DWQB_LINIE_WERTE]);
DwqbLinie* Add_DWQB_Linie_Dicke(int32_t id, int32_t start, int32_t end, double thickness);
// move = {dy, dz, angle}: every node moved, then turned about the origin; shapes rebuilt. 1.
int Transform_DWQB_Knoten(const double move[3]);
DwqbLinie* Find_DWQB_Linie(int32_t id);
DwqbUmrissStueck* Get_DWQB_Linie_Result(int32_t id);  // the line's ten outline pieces
int Get_DWQB_Linie_Omega(int32_t id, double* start, double* end);

// The calculation (0 or a status), then the profile cache is invalidated.
int Run_DWQB_Calculation(void);
int _Init_Result_Buffer(void);
// The extents of the wall faces: 0 when taken from the section-value block, 1 when computed.
int Calc_DWQB_Outline_Extents(double* y_min, double* z_min, double* y_max, double* z_max);

// Nodes and lines into the export arrays (up to 100 each). 0; 1 when there are more.
int Export_DWQB_Geometrie(void);
// The result tables of the exported lines. 0, or 10 when an exported line is missing.
int Export_DWQB_Querschnittswerte(void);
// The plate tables of the exported lines. 0, or 11 when an exported line is missing.
int Export_DWQB_Linien_Results(void);

// Section values of the detailed model; slot 0 holds two int32 (parts, cells).
enum { DWQB_WERTE_DETAIL = 86 };
struct DwqbQuerschnittswerte {
    int32_t teile, zellen;                // slot 0
    double wert[DWQB_WERTE_DETAIL - 1];   // slots 1 to 85
};
static_assert(sizeof(DwqbQuerschnittswerte) == 86 * 8, "86 slots of 8 bytes");
// Slot k (1 to 85) of the record.
inline double& Dwqb_Slot(DwqbQuerschnittswerte& r, int k) { return r.wert[k - 1]; }
// 1 and the record filled; 0 for null or when the detailed model was not computed.
int Get_DWQB_Querschnittswerte(DwqbQuerschnittswerte* out);

// ---- Nonlinear sections of the detailed model ----------------------------------------------

// Plastic states for the y axis, the z axis and the two principal axes, two blocks each
// (Calc_Plastische_Zustaende); the first double is -1 when nothing was computed.
struct DwqbPlastischeZustaende {
    double block[8][11];
};
// 1; 0 for null, without the detailed model or when the section cannot be built.
int Calc_DWQB_Plastische_Zustaende(DwqbPlastischeZustaende* record);
// law = {fy kN/cm2, E kN/cm2, limit strain mm/m, hardening ratio}: the section with that law,
// built on first use and kept until Reset_DWQB; null without the detailed model, for a null
// law or when the build failed.
PluvenQuerschnitt* Get_DWQB_Pluven_Querschnitt(const double law[4]);

// ---- Points along wall lines and outline pieces --------------------------------------------

// The point of a piece at u in [-1, 1]; (0, 0) for null. Either output may be null.
void Calc_DWQB_Linie_Punkt(double u, const DwqbUmrissStueck* piece, double* y, double* z);
// The piece as n chords (n < 0: its chord count; at least 1); stops when the callback gives 0.
int For_Umriss_Segmente(const DwqbUmrissStueck* piece, int n, DwqbSegmentCallback callback,
                        void* user);
int Check_Umriss_Segmente(const DwqbUmrissStueck* piece, int n, DwqbSegmentCallback callback,
                          void* user);
double Calc_Umriss_Laenge(const DwqbUmrissStueck* piece);
void Calc_DWQB_Linie_Mittelpunkt(const DwqbLinie* line, double s, double* y, double* z);
void Calc_DWQB_Linie_Umrisspunkt(const DwqbLinie* line, double s, double e, double* y, double* z);
void Calc_DWQB_Linie_Parameter(const DwqbLinie* line, double y, double z, double* s, double* e);
// The plate chain of a line; 0 (outputs untouched) for an unknown id.
int Get_DWQB_Linie_Wandkette(int32_t id, int32_t* condition, int32_t* first_index,
                             int32_t* first_direction, double* start_fraction,
                             int32_t* last_index, int32_t* last_direction, double* end_fraction,
                             double* length, double* thickness);
// The line's outline up to the parameter s_max, closed through the centre line.
int Clip_Linien_Umriss(const DwqbLinie* line, double s_max, DwqbSegmentCallback callback,
                       void* user);
// A computed outline piece (first pieces of a corner pair included).
int Dwqb_Stueck_Gueltig(const DwqbUmrissStueck* piece);

// ---- Queries at line points ----------------------------------------------------------------

// Point record of a query. Flags: 0x1 no normal stresses, 0x2 no shear, 0x4 no torsion and
// warping.
struct DwqbPunktwerte {
    uint32_t flags;
    int32_t linie;
    double y, z;
    double s, e;
    int32_t system, momentSystem;
    double winkel;
    int32_t winkelArt, reserve;
    double gegebenY, gegebenZ, polGegebenY, polGegebenZ;
    double absolutY, absolutZ, polY, polZ;
    double halbeDicke, zweiDurchDicke;
    double faktorN, faktorMy, faktorMz;
    double faktorVy, faktorVz;
    double faktorT;
    double faktorB;
    double faktorTw;
    double woelb[5];
};

// System 0 absolute, 1 from the centroid, 2 from the shear centre: the absolute point. 1, or
// 0 for another system (the point is then written as given).
int Transform_DWQB_Punkt(int system, double y, double z, double* out_y, double* out_z);
// Type 1 adds the principal angle. 1 for types 0 and 1, else 0.
int Transform_DWQB_Winkel(int type, double angle, double* out);
// qy, qz (turned by the angle), circulating torsion flow, torsion ratio and 1/t at s.
int Calc_DWQB_Linie_Schubwerte(const DwqbLinie* line, double s, int angle_type, double angle,
                               double out[5]);
// The same as stresses (flows over t).
int Get_DWQB_Linie_Schubfluss(const DwqbLinie* line, double s, int mode, double angle,
                              double out[5]);
// Normal stress per unit N at the reference point (of the system) and per unit moment about the
// axes turned by the angle (type 1: from the principal axes). 1; 0 for a null output.
int Calc_DWQB_Normalspannung_Faktoren(double y, double z, int system, double y_ref, double z_ref,
                                      int angle_type, double angle, double out[3]);
// Warping ordinate about the pole (system 0 absolute, 1 centroid, 2 shear centre), pole y, z,
// torsion flow and 1/t at s; the second about the shear centre over C_M, the flow over t.
int Get_DWQB_Linie_Torsion(const DwqbLinie* line, double s, int system, double y_pole,
                           double z_pole, double out[5]);
int Get_DWQB_Linie_Torsion_Schubmittelpunkt(const DwqbLinie* line, double s, double out[5]);
// Extremes over the whole section: normal-stress factors at the outline points; shear values of
// the lines (flows, stresses) and torsion values (flows, stresses) at n points per line. 1.
int Get_DWQB_Normalspannung_Extremwerte(int system, double y, double z, int angle_type,
                                        double angle, double minima[3], double maxima[3]);
int Get_DWQB_Schubfluss_Extremwerte(int mode, double angle, int n, double minima[5],
                                    double maxima[5]);
int Get_DWQB_Schubspannung_Extremwerte(int mode, double angle, int n, double minima[5],
                                       double maxima[5]);
int Get_DWQB_Torsion_Extremwerte(int system, double y, double z, int n, double minima[5],
                                 double maxima[5]);
int Get_DWQB_Torsionsspannung_Extremwerte(int system, double y, double z, int n,
                                          double minima[5], double maxima[5]);
// The coded position of the line among its part's items; found 0 and 0 for an unknown line.
int Get_DWQB_Linie_Position(int32_t id, int32_t* found);
// The point record of a line point; 0 for a null record or, unless flags 0x2 and 0x4 are both
// set, an unknown line.
int Calc_DWQB_Punktwerte(int32_t id, double y, double z, uint32_t flags, int system, double angle,
                         int angle_type, int moment_system, double pole_y, double pole_z,
                         DwqbPunktwerte* record);
// forces = {N, My, Mz, Vy, Vz, T, B, Tw}: normal, shear and equivalent stress.
int Calc_DWQB_Vergleichsspannung(const DwqbPunktwerte* point, const double forces[8],
                                 double out[3]);

// ---- Profile parameter record --------------------------------------------------------------

enum { PROFIL_NAME_MAX = 36, PROFIL_WERTE_MAX = 36 };

// The profile parameter record: the request and cache key of a profile calculation. The block
// from schluessel to laenge is compared and copied as a whole; laenge bytes of daten follow it.
struct ProfilParameter {
    int32_t schluessel;              // profile key or kind
    int32_t anzahl;                  // 1 or more: the profile is looked up by its name
    char name[PROFIL_NAME_MAX];      // trimmed, zero-filled (not always terminated)
    int32_t vorzeichen;              // sign character of the name ('-': quarter turn)
    int32_t ergebnisArt;             // requested result kind
    int32_t formelBits;              // single values to take from the closed formulas
    float werte[PROFIL_WERTE_MAX];   // section values or dimensions
    double bezug[3];                 // reference offsets dy, dz, angle
    int32_t bezugGesetzt;            // 1 when the offsets are taken
    int32_t laenge;                  // byte length of the data buffer
    int32_t kapazitaet;              // bytes allocated for the data buffer
    void* daten;
};
enum { PROFIL_PARAMETER_BLOCK = offsetof(ProfilParameter, kapazitaet) };
static_assert(PROFIL_PARAMETER_BLOCK == 232, "58 words without padding");

// Orders two records: both null 0, only a null -1, only b null 1; else the bytes of the blocks,
// then (equal blocks with a length > 0) the data buffers, a null buffer first.
int Compare_DWQB_Parameter(const ProfilParameter* a, const ProfilParameter* b);
// Copies the block and the data, growing the destination's buffer to the length when it is
// smaller. 1; 0 when either is null or without memory (the destination length is then 0).
int Copy_DWQB_Parameter(ProfilParameter* destination, const ProfilParameter* source);
// Releases the data buffer. 0.
int Free_DWQB_Parameter(ProfilParameter* record);

// The cached profile parameter record of the profile section values and its key word; the
// invalid key makes the next profile calculation start afresh.
enum { PROFIL_CACHE_UNGUELTIG = 99999 };
extern ProfilParameter ProfilCache;
extern int32_t& ProfilCacheSchluessel;  // ProfilCache.schluessel
void Invalidate_Profil_Cache(void);

// ---- Closed formulas of basic and rolled shapes --------------------------------------------

// Section values of a basic shape (1 rectangle, 2 T, 3 I with unequal flanges, 4 circle or
// ring, 99 given SI values) into values[0..count-1]; other codes convert SI values. 0.
int Calc_Grundform_Querschnittswerte(int32_t shape, const float* dimensions, double* values,
                                     int count);

// Closed-formula section values of a profile shape.
struct ProfilQuerschnittswerte {
    int32_t inhalt;  // 2 section values computed, 4 torsion constant computed
    double b, h, A, y_s, z_s, I_T, phi, I_1, I_2, W_1p, W_1n, W_2p, W_2n;
};
enum { PROFIL_FORMEL_WERTE = 2, PROFIL_FORMEL_TORSION = 4 };
// Families 1 to 7 and 13; flags 2 section values, 4 torsion constant. 1 when the family has a
// rule, 0 otherwise (output cleared) or for a null output.
int Calc_Profilform_Querschnittswerte(int32_t shape, const float* values, int32_t flags,
                                      ProfilQuerschnittswerte* out);

#endif
