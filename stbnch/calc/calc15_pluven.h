// The section of a uniaxial design case as a section of the nonlinear model: one concrete area
// (or circle, with the hole of a ring) with the concrete's line and one point group per
// reinforcement group with its steel line, optionally reduced at the edges (the fire design's
// damaged depths). Model coordinates in m; every bar carries 1 cm² (0.0001 m²); the layer areas
// come in through the group weights.
#ifndef CALC15_PLUVEN_H
#define CALC15_PLUVEN_H

#include <cstdio>

struct Calc15Record;
struct MaterialSet;
struct PluvenQuerschnitt;

enum { PLUVEN15_MAX_GRUPPEN = 128, PLUVEN15_KREISSTAEBE = 32 };

// Weight of each reinforcement group (read by the core): 1.0 for each layer of a rectangle or
// T-beam, 1/32 for each bar of a circle or ring.
extern double Gruppengewicht[PLUVEN15_MAX_GRUPPEN];

// Writer of the section figure (stream, model, cutouts, bar groups, line groups, point cutouts,
// caption), as the fire output offers it.
typedef void (*QuerschnittDruckFct)(FILE* stream, const PluvenQuerschnitt* model, int cutouts,
                                    int barGroups, int lineGroups, int pointCutouts,
                                    const char* title);
// Opens the section print for the next build with print flag bit 0 (closed and cleared after
// that print). Nothing in the module opens it.
void Open_Pluven_Querschnitt_Druck(FILE* stream, QuerschnittDruckFct writer);

// The model of a rectangle, T-beam or circle/ring (reductions in cm: top, bottom, sides); null
// for another shape, a set without exactly one concrete entry or without steel, or a failed
// line. *groups gets 2, 32 or 64. The caller releases the model.
PluvenQuerschnitt* Build_Pluven_Querschnitt_15(const Calc15Record* r, const MaterialSet* set,
                                               int steelLineOption, double reductionTop,
                                               double reductionBottom, double reductionSides,
                                               int* groups, int printFlag);

#endif
