// Description of the cross-section of a result point in the proof listing (NachweisListing):
// the old-code material line, the shape with its dimensions, the axis distances or the spiral
// confinement, and the maximum reinforcement ratio; the hook the framework calls.
#ifndef BEMESSUNG_BESCHREIBUNG_H
#define BEMESSUNG_BESCHREIBUNG_H

// Mode 1 is the hook's; modes 0 and 2 print the old-code material line first (element kind 0)
// and mode 0 the short form of the axis distances. Nothing without section parameters or
// without the listing.
void Print_Querschnitt_Beschreibung(int point, int mode);
// Print_Querschnitt_Beschreibung (point, 1).
void Print_Querschnitt_Beschreibung_Hook(int point);

#endif
