// Profile section values: one global result store with the section values and the stress
// points of the last profile computed, the stresses for given internal forces at its stress
// points, the transformation of internal forces, and what the calculation asks of the profile
// library.
#ifndef PROFILWERTE_H
#define PROFILWERTE_H

#include <cstdint>
#include <cstdio>

#include "dozuriro/thin_walled/dwqb.h"
// One global result store holds the section values and the stress points of the last profile
// computed; the stresses for given internal forces are evaluated at its stress points.
// Internal forces are always the eight values N, Vy, Vz, T, My, Mz, warping torsion, bimoment.

enum { PROFIL_KNOTEN_MAX = 100, PROFIL_LINIEN_MAX = 100, PROFIL_TITEL_MAX = 27 };
enum { PROFIL_PUNKTE_MAX = 200, PROFIL_KEINE_LINIE = -2 };
enum { PROFIL_SCHNITTGROESSEN = 8 };

// A stress point: its line, its place on the line and its stress coefficients.
struct ProfilSpannungspunkt {
    int32_t linienArt;       // PROFIL_KEINE_LINIE for none
    double faktor;           // factor of the point (values below 1 count as 1)
    double verhaeltnis[2];   // position ratio of each wall value along the line (0 start, 1 end)
    double wandAnfang[2];    // the two wall values at the line's start
    double wandEnde[2];      // and at its end
    double sigma[4];         // normal stress per N, My, Mz, bimoment
    double tau[4];           // shear stress per Vy, Vz, |T|, warping torsion
};

struct ProfilKnoten {
    int32_t id;
    double y, z;
};

struct ProfilLinie {
    int32_t id;
    int32_t anfang, ende;  // node ids
    double dicke;
};

struct ProfilErgebnisSpeicher {
    int32_t art;           // section kind 0..7 (how the internal forces are resolved)
    int32_t anzahl[3];     // [2]: stress points
    int32_t ersetzt;       // flag word: groups replaced by closed formulas
    double flaeche;
    double traegheit[3];   // Iy, Iz, Iyz
    double widerstand[4];  // section moduli
    double cosHaupt;       // principal-axis cosine and sine
    double sinHaupt;
    double mitte[2];       // centre of the outline
    double schubmittelpunkt[4];
    double kontrollwert;   // kind 4: the moments are corrected when |value| > 0.001
    double korrektur[2];   // by the ratio korrektur[0] / korrektur[1]
    ProfilSpannungspunkt punkte[PROFIL_PUNKTE_MAX];
    char titel[PROFIL_TITEL_MAX + 1];
    int32_t knotenAnzahl;
    ProfilKnoten knoten[PROFIL_KNOTEN_MAX];
    int32_t linienAnzahl;
    ProfilLinie linien[PROFIL_LINIEN_MAX];
    // Results of the last stress evaluation: largest and smallest normal stress, the shear stress
    // of largest magnitude and the largest comparison stress, each with a point where it occurs.
    double sigmaMax, sigmaMin, tauExtrem, vergleichMax;
    int32_t sigmaMaxPunkt, sigmaMinPunkt, tauExtremPunkt, vergleichMaxPunkt;
    double torsion;        // torsion constant (closed formula)
};
extern ProfilErgebnisSpeicher ProfilErgebnis;

// Kind and counts 0, all values cleared, principal-axis cosine 1. 0.
int Reset_Profil_Ergebnisse(void);

// Copies the dimension values of a shape (the first always; 4, 6 or 8 in all) into out (8
// values, the rest 0), normalises them and names the shape into name (at least 16 bytes; empty
// for codes without a name). The number of values copied.
int Map_Profil_Form(int32_t code, float* out, const float* values, char* name);

// The row's line kind (PROFIL_KEINE_LINIE for a row that is not a stress point); factor
// becomes the row's factor (at least 1), w1 and w2 its wall values x 10 at its place on the line.
int Get_Profil_Spannungspunkt(int row, double* factor, double* w1, double* w2);

// Stresses at all stress points for the internal forces, and their extremes. 0.
int Calc_Profil_Spannungen(double n, double vy, double vz, double t, double my, double mz,
                           double t_omega, double bimoment);
int Calc_Profil_Spannungen_Ohne_Woelbtorsion(double n, double vy, double vz, double t, double my,
                                             double mz, double bimoment);

// Internal forces moved between points (moments gain force x lever arm) and turned by angle
// (radians). Transform: from the reference point to p1, then turned. Zurueck: the inverse,
// turned back, then moved from p1 to the reference point. Punkte: turned, then moved from p1
// to p2. 0.
int Transform_Schnittgroessen(const double ref[2], double angle, const double p1[2],
                              const double p2[2], const double in[PROFIL_SCHNITTGROESSEN],
                              double out[PROFIL_SCHNITTGROESSEN]);
int Transform_Schnittgroessen_Zurueck(const double ref[2], double angle, const double p1[2],
                                      const double p2[2], const double in[PROFIL_SCHNITTGROESSEN],
                                      double out[PROFIL_SCHNITTGROESSEN]);
int Transform_Schnittgroessen_Punkte(const double ref[2], double angle, const double p1[2],
                                     const double p2[2], const double in[PROFIL_SCHNITTGROESSEN],
                                     double out[PROFIL_SCHNITTGROESSEN]);

// The name of a profile request: its sign character ('-' turns the section by a quarter turn)
// and the name.
struct ProfilNameSatz {
    char vorzeichen;
    char name[PROFIL_NAME_MAX + 1];
};

enum { PROFIL_FEHLER_NAME = 20, PROFIL_FEHLER_BLOCK = 21, PROFIL_FEHLER_MODELL = 22,
       PROFIL_FEHLER_SPEICHER = 23 };

// Section values and stress points of a profile into the result store; an equal request to the
// cached one reuses the store. reference: {dy, dz, angle} or null; section: the stream holding
// 7J-TIRL section blocks (kind 99); messages: null for none. 0, or a status: that of the
// thin-walled calculation or PROFIL_FEHLER_*; the store's kind is then 0.
int Calc_Profil_Querschnittswerte(const double* reference, const ProfilParameter* parameter,
                                  const ProfilNameSatz* name, const float* source,
                                  int32_t result_kind, FILE* section, FILE* messages);
int Calc_Profil_Querschnittswerte_Ohne_Bezug(const ProfilParameter* parameter,
                                             const ProfilNameSatz* name, const float* source,
                                             int32_t result_kind, FILE* section, FILE* messages);

// Wall model of a rolled profile from its dimensions (height, width, web and flange thickness;
// rings: diameter, -, thickness) by the family of the name (count > 0): nodes on the wall centre
// lines, lines of constant thickness, a stress point at each line end. known becomes 1 when
// the family is one that is built, else 0 and nothing is built. 0.
int Build_Profil_Wandlinien(int32_t count, const char* name, const float* dimensions,
                            int32_t* known);

// Where the profile library hands over the wall-centre-line model of a rolled profile: node by
// node (index from 0, coordinates, the number of lines at the node), then line by line (index
// from 0, the indexes of its end nodes, its property values of the thin-walled section).
struct ProfilWandmodellZiel {
    void (*knoten)(int32_t index, double y, double z, int32_t linien);
    void (*linie)(int32_t index, int32_t anfang, int32_t ende,
                  const double werte[DWQB_LINIE_WERTE]);
};

// What the section values ask of the profile library, which registers it at start-up: whether
// 7J-TIRL can be started, the family number of a profile name (0 when none matches), the section
// data of a rolled profile (35 values; the code begins with "E" for an unknown name) and its
// wall-centre-line model handed to the target (0 when no profile has the name or its family has
// no model, else 1). Unregistered, 7J-TIRL is not available and no profile name is known.
struct ProfilBibliothekDienste {
    int (*querschnittsprogramm)(void);
    int (*typ)(const char* name);
    int (*daten)(const char* name, float* values, char* code);
    int (*wandmodell)(const char* name, const ProfilWandmodellZiel* ziel);
};
extern ProfilBibliothekDienste ProfilBibliothek;

#endif
