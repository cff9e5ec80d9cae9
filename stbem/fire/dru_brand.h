// Fire output of the reinforced-concrete engine into the listing: the stress-strain plot of a
// line of the nonlinear section model, the section figure of a model with its point table, the
// temperature (or free thermal strain) field of a section as a coloured figure, the temperature
// along one grid row, the colour palette of the fire figures and the per-layer fire records of
// the calculation cores. A null stream writes nothing. Coordinates of the model in m, of the
// field in cm; temperatures in °C; strains of the plot in per mille.
#ifndef DRU_BRAND_H
#define DRU_BRAND_H

#include <cstdio>

#include "stbnch/proofs/brand_record.h"

struct PluvenQuerschnitt;
struct PluvenSpannungsdehnungslinie;

enum { BRAND_FARBEN = 30, BRAND_FARBSTUFEN = 10 };

// One reinforcement layer in the fire figure (32 bytes in the cores' arrays).
struct LagenBrandwerte {
    int nummer;  // 1 or more: drawn
    double y, z; // grid frame, cm
    double wert; // set by the calculation cores
};
static_assert(sizeof(LagenBrandwerte) == 32, "int and three doubles, double-aligned");

// Plot of a line between epsMin and epsMax (per mille); `spare` is not read.
void Print_Spannungsdehnungslinie(FILE* f, double width, double height, double spare,
                                  const PluvenSpannungsdehnungslinie* line, const char* name,
                                  double epsMin, double epsMax);
// Section figure of a model: group 0 the concrete outline, then cutoutGroups cutouts, barGroups
// bar groups, lineGroups line groups and, with hasPointCutouts, one group of point cutouts;
// the point table when the table switch is on.
void Print_Brand_Querschnitt(FILE* f, const PluvenQuerschnitt* model, int cutoutGroups,
                             int barGroups, int lineGroups, int hasPointCutouts,
                             const char* title);
// The module-wide switches: the point table of the section figure (default off) and the strain
// mode of the field figure (default off: temperatures).
void Set_Brand_Punkttabelle(int on);
void Set_Brand_Dehnungsmodus(int on);

// Field figure. mode 1: to scale (1:scale for scale ≥ 1, else chosen) with a raster; other
// modes fitted into the available space with the zone borders; orientation in degrees.
void Print_Temperaturfeld_Grafik(FILE* f, double availWidth, double availHeight, double margin,
                                 int pointCount, const TemperaturPunkt* points,
                                 double zoneLength, double level, int zoneCount, int zoneFlag,
                                 double zoneValue, int layerCount, const LagenBrandwerte* layers,
                                 int orientation, int mode, double scale);
void Print_Temperaturfeld_Grafik_Lagen(FILE* f, double availWidth, double availHeight,
                                       double margin, int pointCount,
                                       const TemperaturPunkt* points, double zoneLength,
                                       double level, int zoneCount, int zoneFlag,
                                       double zoneValue, int layerCount,
                                       const LagenBrandwerte* layers);
void Print_Temperaturfeld_Grafik_Einfach(FILE* f, double availWidth, double availHeight,
                                         double margin, int pointCount,
                                         const TemperaturPunkt* points, double zoneLength,
                                         double level, int zoneCount, int zoneFlag,
                                         double zoneValue);
// Colour-ramp step of a cell centre value: 0 … 9 (⌊θ/100⌋, or 2·trunc(ε) in strain mode),
// clamped at both ends.
int Get_Brand_Farbstufe(double value, int strainMode);
// Plot of the temperatures along the grid row at zLevel; nothing when no point lies on it.
void Print_Temperaturverlauf(FILE* f, double height, int pointCount,
                             const TemperaturPunkt* points, double zLevel);

// Fills the palette and the named colour slots.
void Init_Brand_Farben(void);
// Drawing colour from palette entry index; ignored outside 0 … 29 or for a negative component.
void Set_Brand_Farbe(int index);
// Palette entry index (components -1 outside 0 … 29).
void Get_Brand_Farbe(int index, int* r, int* g, int* b);

void Clear_Lagen_Brandwerte(int count, LagenBrandwerte* records);
// 1 after copying count records, 0 for a null pointer or count 0.
int Copy_Lagen_Brandwerte(LagenBrandwerte* destination, const LagenBrandwerte* source, int count);

#endif
