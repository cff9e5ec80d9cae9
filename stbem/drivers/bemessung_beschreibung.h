// Description of the cross-section and of the design case of a result point in the proof listing
// (NachweisListing): the old-code material line, the shape with its dimensions, the axis distances
// or the spiral confinement and the maximum ratio; the standard, the materials and the options of
// the case's proof kind with the given reinforcement, the crack-proof, state-II and fire settings
// (Brand_Einstellungen, the polygon groups of Externer_Querschnitt), the stress-strain line and
// the control design; the prestrain list of the reinforcement; the hooks the framework calls.
#ifndef BEMESSUNG_BESCHREIBUNG_H
#define BEMESSUNG_BESCHREIBUNG_H

#include <cstdio>

struct Bemessungsfall;

// Mode 1 is the hook's; modes 0 and 2 print the old-code material line first (element kind 0)
// and mode 0 the short form of the axis distances. Nothing without section parameters or
// without the listing.
void Print_Querschnitt_Beschreibung(int point, int mode);
// Print_Querschnitt_Beschreibung (point, 1).
void Print_Querschnitt_Beschreibung_Hook(int point);

// Case description: the standard, the materials and the options of the case's proof kind. Mode 1
// only for element kinds 0 to 4, 6 and 7; nothing for a user-defined or general section. Modes 0
// and 2 give the old listing form of the bending design and the short form of the mapped codes 4
// and 5. For element kind 6 option word 3 becomes the strength-reduction word of
// Brand_Einstellungen. The norm variant is restored on return.
void Print_Bemessungsfall_Beschreibung(int point, const Bemessungsfall* fall, int a, int b, int c,
                                       int mode);
// Print_Bemessungsfall_Beschreibung (point, fall, a, b, c, 1).
void Print_Bemessungsfall_Hook(int point, const Bemessungsfall* fall, int a, int b, int c);

// "<indent>Vordehnung der Bewehrung: " and one negated prestrain (‰) per group, the line broken
// after every 6th item; ends the line.
void Print_Vordehnung_Bewehrung(FILE* fp, const char* indent, const double* prestrain, int n);

#endif
