// What the two calculation entries refuse before any calculation: an unknown calculation kind,
// dimensions of a parametric section that are not finite or leave no section, axis distances
// that are negative or put the layers past each other, forces that are not finite; the refusal
// line of each (cm, kN, kNm).
#ifndef EINGABE_PRUEFUNG_H
#define EINGABE_PRUEFUNG_H

enum {
    EINGABE_OK = 0,
    EINGABE_ART,     // calculation kind unknown
    EINGABE_MASSE,   // dimensions
    EINGABE_ACHSEN,  // axis distances negative or not finite
    EINGABE_BEZUG,   // axis distances past the section
    EINGABE_KRAEFTE  // forces or strains not finite
};

// Shapes of Check_Parametrischer_Querschnitt.
enum { EINGABE_RECHTECK = 0, EINGABE_PLATTENBALKEN = 1, EINGABE_I = 2 };

// The refusal line of a code (with its line end); null for EINGABE_OK.
const char* Get_Eingabe_Fehlertext(int code);
// A rectangle, T- or I-section of height h and web width b with the top flange hf × bf and the
// bottom flange hu × bu (I only): every value finite, h and b above 0, each flange as wide as
// above 0 and together thinner than h; the axis distances a (n of them, a_o and a_u of the top
// and the bottom layer first) finite and not negative, a_o + a_u below h. EINGABE_...
int Check_Parametrischer_Querschnitt(int form, double h, double b, double hf, double bf, double hu,
                                     double bu, const double* a, int n);

#endif
