// Transient temperature field of a concrete section (rectangle, circular ring, T-beam) after a
// time of standard fire: a regular grid of points, the standard fire curve on the exposed faces,
// explicit two-dimensional heat conduction with temperature-dependent properties of concrete
// (EN 1992-1-2, 3.3), and the progress window with its cancel question on Esc. Lengths in cm,
// temperatures in °C, times in minutes.
#ifndef HEAT_H
#define HEAT_H

#include "stbnch/proofs/brand_record.h"

// Largest grid a field may have (the stored fields are read back with the same bound), and the
// longest time of fire (minutes, the longest fire resistance class R 360).
enum { TEMPERATURFELD_MAX_PUNKTE = 1000000, TEMPERATURFELD_MAX_DAUER = 360 };

enum { TF_RECHTECK = 0, TF_RING = 1, TF_PLATTENBALKEN = 2 };

struct TemperaturfeldRecord {
    int kind;             // TF_RECHTECK, TF_RING, TF_PLATTENBALKEN
    double width;         // rectangle: grid width; ring: outer diameter; T-beam: web width
    double height;        // rectangle: grid height; ring: inner diameter; T-beam: web below
                          // the flange
    double flangeWidth;   // T-beam
    double flangeHeight;  // T-beam
    int nx, ny;           // grid divisions across the width and the height
    int exposure;         // BRAND_SEITE_*: 0x01 y = 0, 0x02 y = width, 0x04 top, 0x08 z = 0
    int conductivityLimit;
    int aggregate;        // 0 siliceous, 1 calcareous, 2 lightweight
    int propertyModel;    // ≤ 0 the code model, ≥ 1 the alternative model
    double moisture;      // per cent of weight
    double duration;
    double initialTemperature;
    double density;       // kg/m³ at 20 °C
    double convection;    // W/(m²K)
    double emissivity;
    int reserved;
    int conductivityMode;       // 1: the limit chosen by conductivityLimit; else interpolated
    double conductivityFactor;  // 0 lower, 1 upper limit
    // Results.
    int status;
    int pointCount;
    TemperaturPunkt* points;  // owned until the caller takes it
    double dy, dz;
    double timeStep;
};

// Defaults (moisture 1.5, duration 30, 20 °C, 2300 kg/m³, αc 25, εm 0.7, reserved 1), all other
// values 0 except conductivityLimit, aggregate and propertyModel, which are kept; frees a points
// array the record still owns (the record must not hold garbage).
void Init_Temperaturfeld_Record(TemperaturfeldRecord* record);
// 1 with the field in the record, 0 refused or failed, -1 cancelled by the engineer. Refused: a
// number that is not finite, a duration not above 0 or above TEMPERATURFELD_MAX_DAUER, a density
// not above 0, a negative moisture, convection or emissivity.
int Calc_Temperaturfeld(TemperaturfeldRecord* record);

// Specific heat in J/(kg K); θ capped at 1200 °C.
double Calc_Beton_Waermekapazitaet(int aggregate, int propertyModel, double theta,
                                   double moisture);
// Thermal conductivity in W/(m K), the mean of the values at θ1 and θ2; θ capped at 1200 °C.
double Calc_Beton_Waermeleitfaehigkeit(int aggregate, int conductivityLimit, int propertyModel,
                                       double theta1, double theta2, int conductivityMode,
                                       double conductivityFactor);

// Progress window of the computation.
void Open_Temperatur_Fortschritt(void);
void Show_Temperatur_Fortschritt(const char* text);
void Close_Temperatur_Fortschritt(void);

#endif
