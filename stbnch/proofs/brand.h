// Fire design of a cross-section (EN 1992-1-2, Annex B): the temperature field of the section
// (computed, or taken from the store of fields that the engine registers), the damaged zone by
// the zone or the isotherm method, the governing temperature and concrete reduction, and the
// readers of a field that the calculation cores use: the temperature at a point, the
// temperatures of the bars of a nonlinear section model, the free thermal strain and curvature.
// Lengths in cm, temperatures in °C, strains in per mille unless stated. Main thread only.
#ifndef BRAND_H
#define BRAND_H

#include "stbnch/proofs/brand_record.h"

struct PluvenQuerschnitt;

// The store of computed fields lives in a layer above; it fills this table at start-up
// (Register_Temperaturprofilspeicher of stbem/fire/temperaturprofile.h). find: 1 when a stored
// field matching the record was copied into it. store: 1 when kept. Null functions: no store;
// the design then computes the field each time.
typedef int (*BrandProfilFindenFct)(BrandRecord* record);
typedef int (*BrandProfilSpeichernFct)(const BrandRecord* record);
struct BrandProfilspeicherDienste {
    BrandProfilFindenFct finden;
    BrandProfilSpeichernFct speichern;
};
extern BrandProfilspeicherDienste BrandProfilspeicher;

// The design of one case; the caller frees the record first and sets field.status to -1.
// 1 success; 0 no result (bad kind or method, a duration not above 0 or above
// TEMPERATURFELD_MAX_DAUER, a dimension or density that is not a number above 0, another value
// that is not finite, a T-beam with a flange narrower than its web or neither top nor bottom
// exposed, failed allocation, failed field); -1 cancelled.
int Calc_Brandbemessung(BrandRecord* record);

// Maps a section point (y, z) into the grid frame of the orientation (0, 90, 180, 270; other
// angles leave it); centred: the section's z is measured from its middle; b, h its width and
// height.
void Transform_Brand_Punkt(double* y, double* z, int orientation, int centred, double b, double h);
// Temperature at a grid-frame point, bilinear in the cell below and left of the first point at
// or beyond it; mirrored beyond the last point; 0 below or left of the grid.
double Get_Brand_Temperatur(double y, double z, int pointCount, const TemperaturPunkt* points);
// Temperatures of the steel points (point groups: each point; line groups: each line's
// midpoint) of a model in metres; at most maxCount values into out; the number written.
int Calc_Brand_Stahltemperaturen(double b, double h, const PluvenQuerschnitt* model, int pointCount,
                                 const TemperaturPunkt* points, int orientation, int centred,
                                 int maxCount, double* out);
// Mean free thermal strain (per mille) of the active cells, and the length (× 100) and angle of
// the free thermal curvature in the section frame; all 0 for a section without area.
void Calc_Brand_Querschnittswerte(int pointCount, const TemperaturPunkt* points, int orientation,
                                  int aggregate, double* meanStrain, double* curvature,
                                  double* direction);
// Mean free thermal strain over the whole field (centreLine 0) or over the line across the
// exposed direction.
double Calc_Mittlere_Temperaturdehnung(int pointCount, const TemperaturPunkt* points,
                                       int orientation, int aggregate, int centreLine);
// Temperature whose free thermal strain equals the mean of the active points in the box (to
// 0.01 °C); 0 with strain 0 when no point lies inside; 20 °C with strain 0 for a mean of 0 or
// less. exclusion 1 skips points of state 2.
double Calc_Dehnungsaequivalente_Temperatur(int pointCount, const TemperaturPunkt* points,
                                            int exclusion, double yMin, double zMin, double yMax,
                                            double zMax, int aggregate, double* strain);
// Resets the exclusion selector to 0.
void Clear_Brand_Ausschluss(void);
// -0.002 · x for x > 0, else 0.
double Calc_Offset_02(double x);

#endif
