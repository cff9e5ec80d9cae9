// Section description of a result point in the proof listing.
#include "bemessung_beschreibung.h"

#include <cmath>
#include <cstdio>

#include "appextr_results.h"
#include "bemessung_21.h"
#include "detailtabellen.h"
#include "dz_detail.h"
#include "dz_engine.h"
#include "msvcrt.h"

#define MK "\xCE"

namespace {

const char* const In = "  ";
const double kGrad = 57.29577951308232;

const char* Alter_Beton(int i)
{
    static const char* const t[5] = {" B15", " B25", " B35", " B45", " B55"};
    return i >= 0 && i < 5 ? t[i] : "";
}
double Beta_R(int i)
{
    static const double t[5] = {10.5, 17.5, 23.0, 27.0, 30.0};
    return i >= 0 && i < 5 ? t[i] : 0.0;
}
const char* Alter_Stahl(int i)
{
    static const char* const t[3] = {" BSt 220/340", " BSt 420", " BSt 500"};
    return i >= 0 && i < 3 ? t[i] : "";
}
double Beta_S(int i)
{
    static const double t[3] = {220.0, 420.0, 500.0};
    return i >= 0 && i < 3 ? t[i] : 0.0;
}

// Step 3: the shape line; false when the description stops after it.
bool Form(FILE* fp, int form, int kind, const float* P)
{
    crt_fprintf(fp, " %s", In);
    switch (form) {
    case 99: crt_fprintf(fp, "Benutzerdefinierter Querschnitt aus 7J-TIRL\n"); return false;
    case 1: crt_fprintf(fp, "Rechteck:  b = %.1f cm,  h = %.1f cm", P[0], P[1]); break;
    case 2:
        crt_fprintf(fp,
                    "Plattenbalken (%szug):  b" MK "\\Steg" MK "r = %.1f cm,  h" MK "\\gesamt" MK
                    "r = %.1f cm,  b" MK "\\Platte" MK "r = %.1f cm,  h" MK "\\Platte" MK "r = %.1f cm",
                    P[2] > P[0] ? "Über" : "Unter", P[2], P[1], P[0], P[3]);
        break;
    case 3:
        crt_fprintf(fp,
                    "Doppel-T:  b" MK "\\Steg" MK "r = %.1f cm,  h" MK "\\gesamt" MK
                    "r = %.1f cm,  b" MK "\\Platte" MK "r = %.1f cm,  h" MK "\\Platte" MK "r = %.1f cm\n",
                    P[3], static_cast<double>(P[0]) + P[2] + P[4], P[1], P[0]);
        crt_fprintf(fp, " %s           b" MK "\\Fuß" MK "r = %.1f cm,  h" MK "\\Fuß" MK "r = %.1f cm", In,
                    P[5], P[4]);
        break;
    case 4:
        if (P[1] > 0.0f)
            crt_fprintf(fp, "Kreisring:  r" MK "\\außen" MK "r = %.1f cm,   r" MK "\\innen" MK "r = %.1f cm",
                        P[0], P[1]);
        else
            crt_fprintf(fp, "Kreis:  r = %.1f cm", P[0]);
        break;
    case 5: {
        if (kind != 6) return false;
        const ExternerQuerschnitt& x = Externer_Querschnitt;
        crt_fprintf(fp, "Ersatzquerschnitt für den Schubnachweis (Rechteck):  b = %.1f cm,  h = %.1f cm",
                    x.Schub_Breite, x.Schub_Hoehe);
        if (x.Schub_Dicke > 0.0) crt_fprintf(fp, ",  t = %.1f cm", x.Schub_Dicke);
        break;
    }
    default:
        if (form < 0) {
            crt_fprintf(fp, "Allgemeiner Querschnitt\n");
            return false;
        }
        crt_fprintf(fp, "?????");
        break;
    }
    crt_fprintf(fp, "\n");
    return true;
}

}  // namespace

void Print_Querschnitt_Beschreibung(int point, int mode)
{
    FILE* fp = NachweisListing;
    int32_t* ints = nullptr;
    float* P = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    Get_Schnitt_Nachweisparameter(point, &ints, &P, &tail);
    if (!fp || !ints || !P) return;
    int kind = ints[7];
    const int form = ints[5];
    if (mode == 0 || mode == 2) {
        crt_fprintf(fp, " %sMaterial:  Stahlbeton%s%s,  %s" MK "\\R" MK "r = %.1f MN/m" MK "/2" MK "r,  %s" MK
                        "\\S" MK "r = %.1f MN/m" MK "/2" MK "r\n",
                    In, Alter_Beton(ints[1]), Alter_Stahl(ints[2]), "\xBB", Beta_R(ints[1]), "\xBB",
                    Beta_S(ints[2]));
        kind = 0;
    }
    if (!Form(fp, form, kind, P)) return;
    const bool kreis = form == 4;
    if (mode == 0) {
        if (kreis) {
            crt_fprintf(fp, " %sAchsabstände:  h" MK "\\sa" MK "r = %.1f cm  (h" MK "\\si" MK "r = %.1f cm)\n", In,
                        P[7], P[9]);
            return;
        }
        crt_fprintf(fp, " %sAchsabstände:  h" MK "\\so" MK "r = %.1f cm,  h" MK "\\su" MK "r = %.1f cm\n", In, P[7],
                    P[9]);
        if (P[50] != 0.0f || P[51] != 0.0f)
            crt_fprintf(fp, " %sWinkel der Bewehrungslagen:  %s" MK "\\o" MK "r = %.2f°,  %s" MK "\\u" MK "r = %.2f°\n",
                        In, "\xDA", std::atan(P[50]) * kGrad, "\xDA", std::atan(P[51]) * kGrad);
        if ((P[52] != 0.0f || P[53] != 0.0f) && (P[52] != P[50] || P[53] != P[51]))
            crt_fprintf(fp, " %sWinkel des Betonrandes:  %s" MK "\\o" MK "r = %.2f°,  %s" MK "\\u" MK "r = %.2f°\n",
                        In, "\xCA", std::atan(P[52]) * kGrad, "\xCA", std::atan(P[53]) * kGrad);
        return;
    }
    if (kreis) {
        switch (static_cast<int>(P[15])) {
        case 0:
            crt_fprintf(fp, " %sAchsabstände:  außen = %.1f cm  (innen = %.1f cm)\n", In, P[7], P[9]);
            break;
        case 1: crt_fprintf(fp, " %sAchsabstand:  außen = %.1f cm\n", In, P[7]); break;
        case 2:
            crt_fprintf(fp,
                        " %sWendelbewehrung:  h" MK "\\sa" MK "r = %.1f cm,  r" MK "\\w" MK "r = %.1f cm,  d" MK
                        "\\sw" MK "r = %.0f mm,  s" MK "\\w" MK "r = %.1f cm,  s" MK "\\K" MK "r = %.2f m\n",
                        In, P[7], P[9], P[11], P[13], P[14]);
            break;
        default: break;
        }
    } else if (kind == 0 || kind == 1 || kind == 3 || kind == 7) {
        crt_fprintf(fp, " %sAchsabstände:  oben = %.1f cm,  unten = %.1f cm\n", In, P[7], P[9]);
    } else if (kind == 6) {
        const double* a = Externer_Querschnitt.Schub_Achsabstaende;
        crt_fprintf(fp, " %sAchsabstände (ggf. Ersatz):  oben = %.1f cm,  unten = %.1f cm,  links = %.1f cm,  rechts = %.1f cm\n",
                    In, a[0], a[1], a[2], a[3]);
        return;
    } else if (kind == 2 || kind == 4 || kind == 5) {
        crt_fprintf(fp, " %sAchsabstände:  oben = %.1f cm,  unten = %.1f cm,  links = %.1f cm,  rechts = %.1f cm\n",
                    In, P[7], P[9], P[11], P[13]);
    }
    if (mode == 1 && P[105] > 0.1f)
        crt_fprintf(fp, " %sMaximaler (rechnerischer) Bewehrungsgrad:  max %s = %.1lf %%\n", In, "\xCB",
                    static_cast<double>(P[105]));
}

void Print_Querschnitt_Beschreibung_Hook(int point) { Print_Querschnitt_Beschreibung(point, 1); }
