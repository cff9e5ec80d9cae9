// The bridge cross-section record of one member: name, shape, outline, reinforcement layers,
// effective-width cases, section values with torsion data and box-girder web corners, and the
// two creep and shrinkage blocks; its defaults per shape and its section values.
//
// Lengths in cm (y to the right, z downwards, top edge at z = 0), areas in cm² except
// `flaeche` (m² once the values are computed), moments in cm⁴. The blocks stored byte for byte
// (value block, layers, effective-width cases, creep blocks) are packed records; the record
// itself holds real pointers and is written only through Pack_Querschnitt_Image.
#ifndef BR_QUERSCHNITT_H
#define BR_QUERSCHNITT_H

#include <cstddef>
#include <cstdint>

#include "bridge/materials/br_kus.h"

enum {
    QUERSCHNITT_RECHTECK = 0,
    QUERSCHNITT_PLATTENBALKEN = 1,
    QUERSCHNITT_DOPPELT = 2,
    QUERSCHNITT_HOHLKASTEN = 3,
    QUERSCHNITT_KREISRING = 4,
    MITW_BREITE_FAELLE = 20,      // effective-width cases per code
    KRAGARME_MAX = 6,
    BEWEHRUNG_DURCHMESSER = 11    // bar diameter codes 0 .. 10
};

// Bar areas (cm²) of the diameter codes 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28 mm.
extern const double Stabflaechen[BEWEHRUNG_DURCHMESSER];
// Bar diameter in mm of a diameter code, 0 outside 0 .. 10.
int Get_Stabdurchmesser(int code);

#pragma pack(push, 1)
struct Bewehrungslage {
    double abstand;        // bar spacing
    double abstand2;       // second spacing
    double laenge;         // length of the layer line
    double lagenFlaeche;   // bar area (cm²)
    double flaecheA, flaecheB;
    double flaeche2;       // area from the second spacing
    double reserviert1;
    double randabstand;    // edge distance of the bar axis
    double reserviert2;
    int32_t durchmesser, durchmesser2, durchmesser3;  // diameter codes
    int32_t reserviert3[2];
    int32_t modus;         // 1: spacing given, area computed; else area given
    double lageY1, lageZ1, lageY2, lageZ2;
};
static_assert(sizeof(Bewehrungslage) == 136, "layer is 136 bytes");
static_assert(offsetof(Bewehrungslage, durchmesser) == 80 && offsetof(Bewehrungslage, modus) == 100,
              "layer offsets");

// One effective-width case after DIN 1075 Bild 1.
struct MitwirkendeBreite1075 {
    int32_t modus;   // 1 widths from the outline; 0, 2 as stored; 3 or more not computed
    int32_t system;  // 0 single span, 1 end span, 2 inner span, 3 cantilever
    double spannweite;
    double stelle;
    double kragarmBreite[KRAGARME_MAX];
    double mitwBreite[KRAGARME_MAX];
};
static_assert(sizeof(MitwirkendeBreite1075) == 120, "DIN 1075 case is 120 bytes");

// One effective-width case after EC 2 5.3.2.1.
struct MitwirkendeBreiteEC2 {
    int32_t modus;
    int32_t system;
    double spannweite;
    double stelle;
    double kragarmBreite[KRAGARME_MAX];
    double voutenZuschlag[KRAGARME_MAX];  // haunch addition of older files; computed as 0
    double mitwBreite[KRAGARME_MAX];
};
static_assert(sizeof(MitwirkendeBreiteEC2) == 168, "EC 2 case is 168 bytes");

// The value block (record bytes 5862 .. 7145).
struct QuerschnittsWerte {
    double werteKopf[2];
    double umfang;
    double hauptachsenWinkel;  // rad
    double flaeche;
    double iy;
    double ys;
    double reserviert1[12];
    double iz;
    double zs;
    double reserviert2[8];
    double iyz;
    double randabstandDIN[4];  // top, right, bottom, left
    double randabstandEC2[4];
    double stegFlaeche;
    double stegBreite;
    double stegUmfang;
    double teilFlaeche[KRAGARME_MAX];
    double teilYs[KRAGARME_MAX];
    double teilZs[KRAGARME_MAX];
    double teilDicke[KRAGARME_MAX];
    double hoehe;
    double breite;
    double innenDurchmesser;
    int32_t anzTeilKanten[KRAGARME_MAX];
    int32_t anzEckpaare;
    int32_t anzKragarme;
    int32_t teilKanten[KRAGARME_MAX][8][2];
    int32_t eckpaare[16][2];
    int32_t wanddickeDINManuell;
    int32_t wanddickeEC2Manuell;
    int32_t torsionskonstanteManuell;
    int32_t stegLinksManuell;
    int32_t stegRechtsManuell;
    double wanddickeDIN;
    double wanddickeEC2;
    double torsionsAbminderung;
    double torsionskonstante;
    double torsionsWiderstandDIN;
    double torsionsWiderstandEC2;
    double stegY[2][4];  // left web corners 0-3, right web corners 0-3
    double stegZ[2][4];
};
static_assert(sizeof(QuerschnittsWerte) == 1284, "value block is 1284 bytes");
static_assert(offsetof(QuerschnittsWerte, flaeche) == 5894 - 5862 &&
                  offsetof(QuerschnittsWerte, iz) == 6014 - 5862 &&
                  offsetof(QuerschnittsWerte, iyz) == 6094 - 5862 &&
                  offsetof(QuerschnittsWerte, hoehe) == 6382 - 5862 &&
                  offsetof(QuerschnittsWerte, teilKanten) == 6438 - 5862 &&
                  offsetof(QuerschnittsWerte, wanddickeDIN) == 6970 - 5862 &&
                  offsetof(QuerschnittsWerte, stegY) == 7018 - 5862,
              "value block offsets");
#pragma pack(pop)

// Reinforcement layer header: presets, counts, bridge kind and the layers.
struct BewehrungsKopf {
    int32_t vorgabeModus;
    int32_t vorgabeDurchmesser;
    double vorgabeAbstand;
    double vorgabeWert;
    double vorgabeRandabstand;
    int32_t anzRandlagen;
    int32_t anzZusatzlagen;
    int32_t brueckenArt;  // 0, 1 road and foot bridges, 2 and more railway bridges
    Bewehrungslage* bewehrungslagen;  // anzRandlagen + anzZusatzlagen
};

struct BrueckenQuerschnitt {
    char name[22];        // blank-padded to 20 characters
    int32_t typ;          // shape 0 .. 4
    int32_t aktiv;        // 1 active, 0 inactive, -1 marked
    int32_t normFamilie;  // 0 DIN 4227, 1 DIN Fachbericht 102, 3 Eurocode
    int32_t id;
    int32_t symmetrisch;
    double* konturY;      // anzPunkte values
    double* konturZ;
    int32_t anzPunkte;
    BewehrungsKopf bewehrung;
    MitwirkendeBreite1075 mitwBreiten1075[MITW_BREITE_FAELLE];
    MitwirkendeBreiteEC2 mitwBreitenEC2[MITW_BREITE_FAELLE];
    QuerschnittsWerte werte;
    KuSParameter4227 kriechen4227;
    KuSParameterEC2 kriechenEC2;
};

// The stored image of a record: 7994 bytes, the pointer fields zero.
enum {
    QUERSCHNITT_BILD_BYTES = 7994,
    QUERSCHNITT_BILD_KONTUR_Y = 42,
    QUERSCHNITT_BILD_BEWEHRUNG = 54,      // vorgabeModus .. brueckenArt, then the layer pointer
    QUERSCHNITT_BILD_LAGEN = 98,
    QUERSCHNITT_BILD_MITW1075 = 102,
    QUERSCHNITT_BILD_MITWEC2 = 2502,
    QUERSCHNITT_BILD_WERTE = 5862,
    QUERSCHNITT_BILD_KUS4227 = 7146,
    QUERSCHNITT_BILD_KUSEC2 = 7410
};
void Pack_Querschnitt_Image(const BrueckenQuerschnitt* q, unsigned char image[QUERSCHNITT_BILD_BYTES]);
// Fills every field but the three arrays from an image; the pointer slots are not read.
void Unpack_Querschnitt_Image(const unsigned char image[QUERSCHNITT_BILD_BYTES], BrueckenQuerschnitt* q);

// ---- Record operations ---------------------------------------------------------------------

// Sets the shape and its sizes and allocates zeroed arrays (earlier arrays released): 0, or 1,
// 2, 3 when y, z or the layers could not be allocated (message 100, 101, 102 shown).
int Init_Querschnitt_Arrays(int shape, BrueckenQuerschnitt* q);
void Free_Querschnitt_Arrays(BrueckenQuerschnitt* q);
// Independent copy with its own arrays and the given id: 0, 1 when arrays failed.
int Copy_BrueckenQuerschnitt(BrueckenQuerschnitt* target, const BrueckenQuerschnitt* source, int id);
// Edge and additional layers along the outline (offset inwards by their edge distances).
void Preset_Bewehrungslagen(int shape, BewehrungsKopf* kopf, const double* y, const double* z,
                            int n, double outer_d, double inner_d);
void Calc_Bewehrungslagen_Flaechen(BewehrungsKopf* kopf);
void Calc_Bewehrung_Value(int mode, double* spacing, double* area, double length_m, int code);
// Web corners of a box girder (side 0 left, 1 right), each where its slab face meets its web
// face, or the web face's end nearest to the slab face where they meet in no one point: the
// result of the last intersection.
int Calc_Steg_Coordinates(int side, const double* y, const double* z, int n, double corner_y[4],
                          double corner_z[4]);
// 0 other shape; by aktiv: 1 -> 2 (this id) or 1, 0 -> 3 or 5, -1 -> 4 or 0.
int Get_Querschnitt_State(int shape, const BrueckenQuerschnitt* q, int id);
int Get_Outline_Index(int shape, int flag);
int Confirm_Question(const char* line1, const char* line2, int symbol);
int Show_Memory_Error(int number);

// ---- Section values ------------------------------------------------------------------------

void Calc_Querschnittswerte(BrueckenQuerschnitt* q);
void Calc_DoppelT_Values(const double* y, const double* z, int n, QuerschnittsWerte* w);
void Calc_Hohlkasten_Values(const double* y, const double* z, int n, QuerschnittsWerte* w);

// Defaults of a shape: name "Voreinstellung ..", outline, layers, cases, values, creep blocks.
int Init_BrueckenQuerschnitt_Default(int shape, BrueckenQuerschnitt* q, int id);

// ---- Polygon integrals and torsion ---------------------------------------------------------

// Area, first moments (Sy = int z dA, Sz = int y dA), centroid and centroidal second moments:
// 1, or 0 for a zero area (the outputs then hold the raw sums).
int Calc_Polygon_Section_Values(const double* y, const double* z, int n, double* iy, double* iz,
                                double* iyz, double* ys, double* zs, double* sy, double* sz,
                                double* a);
// The same values of the ring of outer and inner diameter d_a, d_i around (yc, zc) in closed
// form: A = pi (d_a² - d_i²)/4, I_y = I_z = pi (d_a⁴ - d_i⁴)/64, I_yz 0. 1, or 0 for no area
// (all outputs 0).
int Calc_Kreisring_Section_Values(double d_a, double d_i, double yc, double zc, double* iy,
                                  double* iz, double* iyz, double* ys, double* zs, double* sy,
                                  double* sz, double* a);
// Adds a reinforcement area spread along a segment with the factor n - 1.
void Add_Bewehrung_Line_Values(double* iy, double* iz, double* iyz, double* ys, double* zs,
                               double* sy, double* sz, double* a, double y1, double z1, double y2,
                               double z2, double as, double n);
double Calc_Principal_Axis_Angle(double iy, double iz, double iyz);
// It and Wt of a rectangle: 1; 0 with both outputs 0 when a side is 0 or negative.
int Calc_Torsion_Rectangle(double b, double h, double* it, double* wt);
int Calc_Torsion_TBeam(double b1, double h1, double b2, double h2, double b3, double h3, double* it);
int Calc_Torsion_ISection(double b1, double h1, double b2, double h2, double b3, double h3,
                          double b4, double h4, double b5, double h5, double* it);
// 0 and It = 4 Am² / sum(s/t); 1 when no wall has t > 0 (It untouched).
int Calc_Torsion_Bredt(double a1, double a2, int n, const double* s, const double* t, double* it);
// The modulus 2 Am t_min of the 36-point box outline with wall area aw.
double Calc_Hohlkasten_Torsion(const double* y, const double* z, int n, double aw, double* am,
                               double* t_min);
// Torsion section modulus of the sheet (mode 0 DIN 4227, 1 EC 2) on given edge distances.
double Calc_Torsion_Value(int mode, int shape, const double* y, const double* z, int n,
                          double inner_d, const double c[4], double* ak, double* t, double* uk);
void Calc_Torsion_Constant(BrueckenQuerschnitt* q);
void Calc_Torsion_Moduli(BrueckenQuerschnitt* q);

// ---- Effective flange widths ---------------------------------------------------------------

int Calc_Mitwirkende_Breiten_DIN1075(int shape, const double* y, const double* z, int n,
                                     MitwirkendeBreite1075* cases, int overhangs);
int Calc_Mitwirkende_Breiten_EC2(int shape, const double* y, const double* z, int n,
                                 MitwirkendeBreiteEC2* cases, int overhangs);
void Calc_Mitwirkende_Breite_DIN1075(int system, double l, double x, double b, double d,
                                     double* b_f, double* b_s, double* b_m, double* a, double* c,
                                     double* b_l0);
// b from the web face; the haunch lengths are not used and delta is 0 (no haunch addition).
void Calc_Mitwirkende_Breite_EC2(int system, double l, double x, double b, double haunch_b,
                                 double h, double* delta, double* b_s, double* b_f, double* b_eff);

#endif
