// Fire design of a biaxial case: the hot values of concrete and steel at the given temperature or
// from the temperature field of the section, the hot model of a rectangle with the designed areas
// and its capacity for every force record (the model printed into the fire listing, its laws
// plotted into the plot file when these are open), and the tabulated fire methods with the
// capacity check at the load level they give.
// Record units cm, cm², °C; model m; forces kN, kNm.
#ifndef CALC21_BRAND_H
#define CALC21_BRAND_H

#include <cstdint>

#include "stbnch/proofs/brand_record.h"
#include "stbnch/calc/calc15_pluven.h"
#include "stbnch/section/calc21_record.h"
#include "material/stbmat.h"
#include "dozuriro/section_model/xpluven.h"

// Fire results of the record, Brand_Ergebnis.werte: hot concrete strength, modulus, tensile
// strength (MN/m²), the strains εc1 and εcu1 (‰), the negated offset strain (‰), the free thermal
// curvature (× 100) and its direction (rad), the governing concrete temperature (°C) and its
// factor, the reduced width and height (cm), the temperature and factor at point M, the
// orientation of the field (degrees).
enum {
    BW21_FC = 0,
    BW21_EC,
    BW21_FCT,
    BW21_EPS_C1,
    BW21_EPS_CU1,
    BW21_OFFSET,
    BW21_KRUEMMUNG,
    BW21_RICHTUNG,
    BW21_TEMPERATUR,
    BW21_FAKTOR,
    BW21_BREITE,
    BW21_HOEHE,
    BW21_TEMPERATUR_M,
    BW21_FAKTOR_M,
    BW21_ORIENTIERUNG
};
// Brand_Ergebnis.abminderung: the side reductions top, bottom, +y, -y, the damaged depth and the
// zone length (cm). With a field, anzahl[0] points of the field in feld[0] (TemperaturPunkt),
// anzahl[1] zone temperatures in feld[1], anzahl[2] steel points in puffer[0] (Calc21Brandpunkt).
enum { BA21_TIEFE = 4, BA21_ZONENLAENGE = 5 };

// Per-group hot steel values (Gruppenergebnisse[i].brand_stahl): yield and proof strength,
// modulus (MN/m²), offset strain (‰, the negated thermal strain).
enum { GW21_FY = 0, GW21_FP, GW21_ES, GW21_OFFSET };

// One steel point of the hot model: number (1-based), position in the frame of the field (cm)
// and its temperature (°C); the layout of the layer records of the fire figure.
struct Calc21Brandpunkt {
    int32_t nummer;
    double y, z;
    double temperatur;
};
static_assert(sizeof(Calc21Brandpunkt) == 32, "int and three doubles, double-aligned");

// The hot model of the record's rectangle (Querschnittstyp 0 only): the rectangle reduced by the
// four side reductions (cm: top, bottom, +y, -y), the concrete line of the fire set and one steel
// line per steel group of the model, the groups of Create_Calc21_Querschnittsmodell carrying unit
// areas (the designed areas come as their weights). With the field flag the field gives every
// steel point its temperature and its steel entry the reduced values: each edge line becomes ten
// point groups at 0.05 … 0.95 of its length with a tenth of the unit each, and the fire set gets
// one copy of its first steel entry per steel group (the set is reallocated). anzahl receives the
// number of steel groups; punkte (up to CALC21_MAX_STAEBE, may be null) the steel points with
// their temperatures, punkt_anzahl their number. Slots as for the normal model. With the print
// flag and an open fire listing the model is printed under "'heißer' Querschnitt:" and the
// listing closed. Null for another type, a missing or empty field with the field flag, or a line
// not obtained.
PluvenQuerschnitt* Build_Brand_Querschnitt(const Calc21Record* r, MaterialSet* brand, const double reduktion[4],
                                           const Temperaturfeld* feld, int feld_flag,
                                           PluvenQuerschnittsgruppe** slots, int* anzahl,
                                           Calc21Brandpunkt* punkte, int* punkt_anzahl, int druck);

// The fire listing of the hot model with its section writer (stream, model, ring flag, steel
// groups, 0, 0, caption), as the fire output offers it: printed into by the next hot model built
// with the print flag, closed and cleared afterwards. Nothing in the module opens it.
void Open_Calc21_Brandliste(FILE* stream, QuerschnittDruckFct writer);
// The open fire listing, or null.
FILE* Get_Calc21_Brandliste(void);

// Share of the design forces under which the table method takes the utilisation of a record:
// the load level times the factor Brand_Faktor (each 1 when not above 0.001).
double Get_Brand_Lastanteil_21(const Calc21Record* r);

// Per-point values of the hot model into per-group values: with more points than groups each
// group the mean of its equal share of consecutive points, with as many the values themselves,
// with fewer points -1 for the groups without one. false in that last case.
bool Map_Brand_Punktwerte(const double* punkte, int punkt_anzahl, double* gruppen, int gruppen_anzahl);

#endif
