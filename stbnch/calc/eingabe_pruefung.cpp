// Refusals shared by the calculation entries: the lines and the check of a parametric section.
#include "stbnch/calc/eingabe_pruefung.h"

#include "itools/tool_strings.h"

// Checks a parametric section and supplies the refusal line for the resulting code. The check
// stops at the first broken rule, dimensions before axis distances, so a caller gets one code to
// look up here.
const char* Get_Eingabe_Fehlertext(int code)
{
    switch (code) {
    case EINGABE_ART: return " Abbruch: Berechnungsart überprüfen !\n";
    case EINGABE_MASSE: return " Abbruch: Querschnittsabmessungen überprüfen !\n";
    case EINGABE_ACHSEN: return " Abbruch: Achsabstände überprüfen !\n";
    case EINGABE_BEZUG: return " Abbruch: Achsabstände in Bezug auf die Querschnittsabmessungen überprüfen !\n";
    case EINGABE_KRAEFTE: return " Abbruch: Schnittgrößen überprüfen !\n";
    default: return nullptr;
    }
}

int Check_Parametrischer_Querschnitt(int form, double h, double b, double hf, double bf, double hu,
                                     double bu, const double* a, int n)
{
    const double masse[6] = {h, b, hf, bf, hu, bu};
    if (!All_Finite(masse, 6) || !(h > 0.0) || !(b > 0.0)) return EINGABE_MASSE;
    if (form == EINGABE_PLATTENBALKEN && (hf < 0.0 || hf >= h || !(bf > 0.0))) return EINGABE_MASSE;
    // Both flanges may be 0 thick, but some web must remain: h = 50 with hf = hu = 25 is refused.
    if (form == EINGABE_I && (hf < 0.0 || hu < 0.0 || hf + hu >= h || !(bf > 0.0) || !(bu > 0.0)))
        return EINGABE_MASSE;
    if (!All_Finite(a, n)) return EINGABE_ACHSEN;
    for (int i = 0; i < n; ++i)
        if (a[i] < 0.0) return EINGABE_ACHSEN;
    // Needs both layers, so it is skipped for n below 2. Equality is refused too: 25 + 25 at h =
    // 50 leaves no lever arm.
    if (n >= 2 && a[0] + a[1] >= h) return EINGABE_BEZUG;
    return EINGABE_OK;
}
