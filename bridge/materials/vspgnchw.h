// Prestressing data of the structure as the graphical tendon input stores it: the index file
// "<id>0000.VSP" with the structural units and their elements, and one unit file "<id>%04d.VSP"
// per unit with its tendons, the tendon points per element and four blocks of tabulated values.
// Read once per process on the first call of any accessor; lengths in the unit of the files.
#ifndef VSPGNCHW_H
#define VSPGNCHW_H

#include <cstdint>

enum { VSP_PUNKTWERTE = 5, VSP_BLOCKWERTE = 6, VSP_BLOECKE = 4 };

// One tendon record of a unit file, kept as read.
struct VorspannSpannglied {
    int32_t a;
    int32_t genommen;  // taken mark of Get_Vorspannung_Spannglieder
    int32_t werte4[4];
    char name1[32];
    double b;
    int32_t werte2[2];
    char name2[28];
    int32_t werte12[12];
    double reals3[3];
    double reals5a[5];
    char name3[32];
    int32_t werte4b[4];
    double reals5b[5];
    double reals5c[5];
    char name4[24];
};

// A tendon at the asked position: position, five values, the tendon.
struct VorspannLage {
    double position;
    double werte[VSP_PUNKTWERTE];
    const VorspannSpannglied* spannglied;
};

// Reads everything once (later calls return at once). Without an index file there are no data
// and no message; a missing unit file, an unended tendon list or a point with an element or
// tendon index out of range make the data invalid ("Fehlermeldung" box, once).
void Read_Vorspannung_Data(void);
// 1 and the element's point count, unit sequence index and length; 0 (outputs untouched)
// for invalid data or an unknown element.
int Get_Vorspannung_Element(int element, int* points, int* unit, double* length);
// The tendons of the element at x (0 .. 1; side 0 start, 1 end at a boundary): their number; the
// list stays the module's and is valid until the next call.
int Get_Vorspannung_Spannglieder(int element, int side, double x, VorspannLage** list);
// The six values of block k (1 .. 4) at x: 0 no data or record; 1 given, or the block has no
// segment (zeros); 2 no segment holds the position (zeros).
int Get_Vorspannung_Spannglied_Values(int element, int block, int side, double x,
                                      double values[VSP_BLOCKWERTE]);
// 1 and the four settings of the element's unit (-1 in the older layout); 0 otherwise.
int Get_Vorspannung_Element_Flags(int element, int flags[VSP_BLOECKE]);
// Unit, element and tendon counts; the valid flag.
int Get_Vorspannung_Counts(int* units, int* elements, int* tendons);
// 1 and the unit's second value, element and tendon counts and name (20 bytes) for
// 0 <= i < unit count with valid data; else 0.
int Get_Vorspannung_Stabzug(int i, int* second, int* elements, int* tendons, char* name);
// Releases everything and returns to the unloaded state.
void Free_Vorspannung_Data(void);

#endif
