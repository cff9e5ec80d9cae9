// Records of the fire design shared by the temperature field, the store of fields and the fire
// output: the grid point `TemperaturPunkt`, the computed field `Temperaturfeld` and the design
// case `BrandRecord` with its inputs and results. Lengths in cm, temperatures in °C, durations in
// minutes. The records live in memory only (the store writes them as text).
#ifndef BRAND_RECORD_H
#define BRAND_RECORD_H

// Point flags.
enum {
    TP_RAND_LINKS = 0x01,   // no active left neighbour
    TP_RAND_RECHTS = 0x02,  // no active right neighbour
    TP_RAND_OBEN = 0x04,    // no active upper neighbour
    TP_RAND_UNTEN = 0x08,   // no active lower neighbour
    TP_AUSSENECKE = 0x10,   // quarter cell
    TP_INNENECKE = 0x20,    // three-quarter cell
    TP_RING_INNEN = 0x40,   // inner surface of a ring
    TP_NICHT_BEFLAMMT = 0x80
};

// Exposed sides of a section or grid.
enum {
    BRAND_SEITE_LINKS = 0x01,
    BRAND_SEITE_RECHTS = 0x02,
    BRAND_SEITE_OBEN = 0x04,
    BRAND_SEITE_UNTEN = 0x08
};

// One grid point; points lie row by row from the bottom (z = 0), each row from y = 0.
struct TemperaturPunkt {
    int number;  // 1-based, row order
    int flags;
    int state;   // 0 outside, 1 inside, 2 inside but damaged or excluded
    double y, z;
    double temperature;
    int left, right, up, down;  // indices in the array, -1 where there is none
};

// A computed temperature field; the points are owned (tracked heap).
struct Temperaturfeld {
    int status;  // 1 computed; -1 set by the caller before a run
    int pointCount;
    TemperaturPunkt* points;
    double dy, dz;     // grid spacings
    double timeStep;   // last time step, minutes
    int orientation;   // 0, 90, 180 or 270 degrees
};

// Frees the points and zeroes every value.
void Clear_Temperaturfeld(Temperaturfeld* field);

// One fire design case.
struct BrandRecord {
    int sectionKind;  // 0 rectangle, 1 circular ring, 2 T-beam
    int exposure;     // BRAND_SEITE_*
    int duration;
    int zoneCount;
    int zoneExponent;
    int aggregate;    // 0 siliceous, 1 calcareous, 2 lightweight
    int spare;
    int conductivityLimit;
    int concreteModel;
    int refinement;
    int method;       // 0, 2, 3 zone method; 1 isotherm method
    int governingMode;
    double dimension1;  // rectangle b; ring inner radius; T-beam web width
    double dimension2;  // rectangle h; ring outer radius; T-beam total height
    double flangeWidth;
    double flangeThickness;
    double density;
    double convection;
    double emissivity;
    double moisture;
    double isothermTemperature;
    int reserved;
    int conductivityMode;
    int strengthClass;
    double conductivityFactor;
    double strengthClassFactor;
    Temperaturfeld field;
    // Results of the fire design.
    double damagedDepth;
    double zoneReduction;
    double zoneTemperature;
    double* zoneTemperatures;  // zoneCount values, owned
    double* zoneReductions;    // zoneCount values, owned
    double zoneLength;
    double levelM;
    double temperatureM;
    double reductionM;
    double governingTemperature;
    double governingReduction;
};

// Zeroes every input, clears the field and the results (owned blocks freed).
void Free_Brand_Record(BrandRecord* record);
// Clears the field and the results only.
void Clear_Brand_Ergebnisse(BrandRecord* record);

// Exclusion selector (default 0): 1 makes the strain and section routines skip points of state 2.
int Get_Brand_Ausschluss(void);
void Set_Brand_Ausschluss(int selector);

#endif
