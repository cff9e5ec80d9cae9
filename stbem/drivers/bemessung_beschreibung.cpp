// Section and design-case description of a result point in the proof listing.
#include "bemessung_beschreibung.h"

#include <cmath>
#include <cstdio>

#include "appextr_results.h"
#include "bemessung_15.h"
#include "bemessung_21.h"
#include "bemessung_parameter.h"
#include "detailtabellen.h"
#include "dz_detail.h"
#include "dz_engine.h"
#include "msvcrt.h"
#include "nad_app.h"
#include "nad_ec69.h"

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

namespace {

const char* Beton_Name(int i, bool leicht)
{
    static const char* const c[15] = {" C12/15", " C16/20", " C20/25", " C25/30", " C30/37",
                                      " C35/45", " C40/50", " C45/55", " C50/60", " C55/67",
                                      " C60/75", " C70/85", " C80/95", " C90/105", " C100/115"};
    static const char* const lc[11] = {" LC12/13", " LC16/18", " LC20/22", " LC25/28",
                                       " LC30/33", " LC35/38", " LC40/44", " LC45/50",
                                       " LC50/55", " LC55/60", " LC60/66"};
    static const char* const oe[10] = {" Ö-B15", " Ö-B20", " Ö-B25", " Ö-B30", " Ö-C30/37",
                                       " Ö-B40", " Ö-C35/45", " Ö-B50", " Ö-C45/55", " Ö-B60"};
    if (i >= 0 && i < 5) return Alter_Beton(i);
    if (leicht && i >= 5 && i < 16) return lc[i - 5];
    if (i >= 5 && i < 20) return c[i - 5];
    if (i >= 20 && i < 30) return oe[i - 20];
    return "";
}

const char* Stahl_Name(int i)
{
    static const char* const t[13] = {" BSt 220/340", " BSt 420",   " BSt 500",      " B500A    ",
                                      " B500B    ",   " ComBAR GFK", " Gitterträger", " B550A    ",
                                      " B550B    ",   " B600A    ",  " B600B    ",    " Ö-BSt 550",
                                      " Ö-BSt 600"};
    return i >= 0 && i < 13 ? t[i] : "";
}

// A norm variant from an option word: 0 -> 1, 2 -> 0, 1 stays.
int Variante_Aus(int32_t o) { return o == 0 ? 1 : o == 2 ? 0 : o; }

// The option word that carries the norm choice of a proof kind and element kind (-1: variant 0).
int Normwort(int art, int kind, bool brand)
{
    if (brand) return -1;
    switch (art) {
    case 1: return kind == 2 ? 6 : (kind == 1 || kind == 3 || kind == 7) ? 4 : 5;
    case 2: return 5;
    case 3: return kind <= 2 ? 5 : kind == 6 ? 5 : 4;
    default: return -1;
    }
}

struct Fall {
    FILE* fp;
    const float* reals;
    int layout;
    int art;        // mapped code after the substitutions
    int kind;
    int form;
    bool neu, brand, f40, f90;
    const int32_t* o;
    float P(int n) const { return layout == LAYOUT_ALT ? reals[n] : Get_Param_By_Layout(reals, layout, n); }
};

void Material(const Fall& f, int gen)
{
    FILE* fp = f.fp;
    int32_t leicht = 0;
    const int beton = Convert_Material_Class(static_cast<int>(f.P(35)), gen, &leicht);
    if (beton == 30) leicht = f.P(55) < 2200.0f;
    const int stahl = Convert_Stahl_Class(static_cast<int>(f.P(36)), gen);
    crt_fprintf(fp, " %sMaterial:", In);
    if (beton < 5) {
        crt_fprintf(fp, "%s,", Beton_Name(beton, false));
    } else if (beton < 16 && leicht) {
        crt_fprintf(fp, "%s (Leichtbeton %s" MK "\\c" MK "r = %.0f kg/m" MK "/3" MK "r),", Beton_Name(beton, true),
                    "\xCB", f.P(55));
    } else if (beton < 30) {
        crt_fprintf(fp, "%s,", Beton_Name(beton, false));
    } else {
        crt_fprintf(fp,
                    "\n %s Beton mit %s" MK "\\c" MK "r = %.0f kg/m" MK "/3" MK "r, f" MK "\\ck" MK
                    "r = %.1f MN/m" MK "/2" MK "r, %s = %.3f, %s" MK "\\c2" MK "r = %.1f%s, %s" MK "\\c2u" MK
                    "r = %.1f%s, n" MK "\\c" MK "r = %.2f,\n %s E" MK "\\cm" MK "r = %.1f MN/m" MK "/2" MK
                    "r, f" MK "\\ctm" MK "r = %.1f MN/m" MK "/2" MK "r",
                    In, "\xCB", f.P(55), f.P(86), "\xBA", f.P(87), "\xBE", f.P(88), "\x89", "\xBE", f.P(89),
                    "\x89", f.P(90), In, f.P(106), f.P(216));
    }
    if (stahl < 13) crt_fprintf(fp, ";  ");
    const bool bewehrt = f.art != 1 || f.P(38) >= -0.1f;
    if (!bewehrt) {
        crt_fprintf(fp, " unbewehrt\n");
        return;
    }
    if (stahl == 13)
        crt_fprintf(fp,
                    "\n %s Betonstahl mit f" MK "\\yk" MK "r = %.1f MN/m" MK "/2" MK "r, f" MK "\\tk" MK
                    "r = %.1f MN/m" MK "/2" MK "r, %s" MK "\\su" MK "r = %.1f%s, E" MK "\\s" MK "r = %.1f MN/m" MK
                    "/2" MK "r",
                    In, f.P(91), f.P(92), "\xBE", f.P(93), "\x89", f.P(94));
    else
        crt_fprintf(fp, "%s", Stahl_Name(stahl));
    if (f.art == 1 && f.o[0] && !f.brand) {
        const int buegel = Convert_Stahl_Class(static_cast<int>(f.P(37)), gen);
        if (buegel == stahl || buegel == 13)
            crt_fprintf(fp, " (Biegung+Schub)");
        else if (buegel >= 0 && buegel < 13)
            crt_fprintf(fp, " (Biegung),%s (Schub)", Stahl_Name(buegel));
        else
            crt_fprintf(fp, " (Biegung), Gitterträger (Schub)");
    }
    crt_fprintf(fp, "\n");
}

// Letter and text of the reinforcement type of float 24.
void Bewehrungstyp(const Fall& f, char* c, const char** text)
{
    const int t = static_cast<int>(f.P(24));
    *c = '-';
    *text = "";
    if (f.form == 4 || f.kind == 0 || f.kind == 1 || f.kind == 3 || f.kind == 7) {
        if (t == 1) {
            *c = 'Z';
            *text = f.form == 4 ? " (Außenbewehrung)" : " (Zugbewehrung)";
        } else if (t == 0) {
            *c = 'S';
            *text = " (symmetrische Bewehrung)";
        }
        return;
    }
    static const char letters[4] = {'C', 'N', 'M', 'O'};
    static const char* const texts[4] = {" (Bewehrung symmetrisch)", " (Bewehrung einachsig)",
                                         " (Bewehrung einachsig)", " (Bewehrung variabel)"};
    if (t >= 0 && t < 4) {
        *c = letters[t];
        *text = texts[t];
    }
}

void Biegebemessung(const Fall& f)
{
    FILE* fp = f.fp;
    crt_fprintf(fp, f.kind == 1 ? "Bemessung%s" : "Biegebemessung%s", f.brand ? " (Brandschutz)" : "");
    bool nach_typ = false;
    if (f.kind != 6) {
        char c;
        const char* text;
        Bewehrungstyp(f, &c, &text);
        crt_fprintf(fp, " Bewehrungstyp %c%s", c, text);
        nach_typ = true;
    }
    if (!f.brand && f.o[1] && f.P(38) > 0.0f) {
        const int m = static_cast<int>(f.P(38));
        crt_fprintf(fp, "%s%s", nach_typ ? ", Mindestbewehrung" : " Mindestbewehrung",
                    m == 2 ? " (für Träger)" : m == 3 ? " (für Stützen)" : " (Träger/Stütze)");
    }
    crt_fprintf(fp, "\n");
}

// Shear design options of the current codes.
void Schubbemessung(const Fall& f)
{
    FILE* fp = f.fp;
    const int k = f.kind;
    crt_fprintf(fp, " %sSchubbemessung: ", In);
    if (f.f40 || f.f90) {
        crt_fprintf(fp, f.o[1] && f.reals[124] == 0.0f ? "mit Mindestbewehrung, " : "ohne Mindestbewehrung, ");
    } else if (f.o[1]) {
        const float p20 = f.P(20);
        if (p20 == 1.0f) crt_fprintf(fp, "mit Mindestbewehrung, ");
        else if (p20 == 2.0f) crt_fprintf(fp, "ohne Mindestbewehrung, ");
    } else {
        crt_fprintf(fp, "ohne Mindestbewehrung, ");
    }
    const int theta = static_cast<int>(f.P(104) + 0.1f);
    crt_fprintf(fp, "Druckstrebenwinkel %s = %d°", "\xB0", theta);
    if (theta == 0) crt_fprintf(fp, " (minimal)");
    if (static_cast<int>(f.P(134) + 0.1f) != 0) crt_fprintf(fp, ", vereinfachte Annahme");
    crt_fprintf(fp, "\n  %sInnerer Hebelarm ", In);
    if (!f.o[2]) {
        crt_fprintf(fp, k == 2 || k == 4 ? "z = 0.9 d" : "z aus Biegebemessung");
    } else {
        crt_fprintf(fp, "z = 0.9 d ¾ d - 2 c" MK "\\v,D" MK "r, ");
        if (f.P(209) > 0.1f) {
            crt_fprintf(fp, "Annahme: c" MK "\\v,D" MK "r = %.1lf cm", static_cast<double>(f.P(209)));
        } else {
            crt_fprintf(fp, "Annahme: c" MK "\\v,D" MK "r = ");
            if (k != 2 && k != 4) crt_fprintf(fp, "h" MK "\\s,Druckseite" MK "r - 0.5 cm ¾ ");
            crt_fprintf(fp, "3 cm");
        }
        if (f.f40 || f.f90) crt_fprintf(fp, " (nur NA-DE)");
    }
    crt_fprintf(fp, "\n");
    const int zweiachsig = k == 2 ? 4 : (k == 4 || k == 6) ? 3 : -1;
    if (zweiachsig >= 0 && f.o[zweiachsig])
        crt_fprintf(fp, "  %sBei zweiachsiger Querkraftbeanspruchung: Ansatz von P.Mark\n", In);
    const int vrdct = k == 2 ? 5 : (k == 0 || k == 4 || k == 6) ? 4 : 3;
    if (!f.o[vrdct])
        crt_fprintf(fp, "  %sDer Mindestwert von V" MK "\\Rdct" MK "r soll eingehalten werden.\n", In);
    if (f.P(20) == 2.0f) {
        if (f.P(107) != 0.0f)
            crt_fprintf(fp, "  %sZur Vermeidung von Schubbewehrung ist ggf. die Längsbewehrung zu erhöhen.\n", In);
        if (f.P(115) > 1.0f)
            crt_fprintf(fp, "  %sWinkel der Querkraftbewehrung %s" MK "\\q" MK "r = %.1lf°", In, "\xBA",
                        static_cast<double>(f.P(115)));
    }
    if (f.P(113) != 0.0f) {
        static const char* const flaeche[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
        const int i = static_cast<int>(f.P(114));
        if (f.P(20) == 2.0f && f.P(115) > 1.0f)
            crt_fprintf(fp, ", ");
        else
            crt_fprintf(fp, "  %s", In);
        crt_fprintf(fp, "Fuge: Oberflächenbeschaffenheit %s", i >= 0 && i < 4 ? flaeche[i] : "");
        if (f.P(136) != 0.0f) crt_fprintf(fp, ", Zugfuge");
    }
    if ((f.P(20) == 2.0f && f.P(115) > 1.0f) || f.P(113) != 0.0f) crt_fprintf(fp, "\n");
    crt_fprintf(fp, "  %sBei angehängten Lasten ist die Aufhängebewehrung separat zu ermitteln.\n", In);
}

void Schwingnachweis(const Fall& f)
{
    FILE* fp = f.fp;
    if (f.o[1])
        crt_fprintf(fp, "Spannungsschwingbreite %s%s" MK "\\Rsk" MK "r = %.1f MN/m" MK "/2" MK "r", "\xA3", "\xCC",
                    f.P(56));
    if (f.o[2]) {
        if (f.o[1]) crt_fprintf(fp, ", ");
        const float t0 = f.P(101);
        crt_fprintf(fp, "Zeitpunkt der Erstbelastung des Betons t" MK "\\0" MK "r = %d d",
                    t0 > 0.1f ? static_cast<int>(t0) : 28);
    }
    crt_fprintf(fp, "\n");
    bool schub = false;
    if (f.kind == 0 || f.kind == 1 || f.kind == 2 || f.kind == 6)
        schub = f.o[4] != 0;
    else if (f.kind == 4)
        schub = ((f.f40 || f.f90) ? f.o[4] : f.o[5]) != 0;
    if (schub)
        crt_fprintf(fp,
                    " %sNachweis der Querkraftbewehrung:  Spannungsschwingbreite %s%s" MK "\\Rsk,V" MK
                    "r = %.1f MN/m" MK "/2" MK "r\n",
                    In, "\xA3", "\xCC", f.P(210));
}

void Spannungsnachweis(const Fall& f)
{
    FILE* fp = f.fp;
    if (!f.o[0] && !f.o[1]) {
        crt_fprintf(fp, "nicht geführt !\n");
        return;
    }
    if (f.o[0]) crt_fprintf(fp, "Betondruckspannung lim %s" MK "\\c" MK "r = %.1f MN/m" MK "/2" MK "r", "\xCC", f.P(57));
    if (f.o[0] && f.o[1]) crt_fprintf(fp, ",  ");
    if (f.o[1]) crt_fprintf(fp, "Stahlzugspannung lim %s" MK "\\s" MK "r = %.1f MN/m" MK "/2" MK "r", "\xCC", f.P(58));
    crt_fprintf(fp, "\n");
}

// The control design that precedes the proof, when the proof's control word is set.
void Kontrollbemessung(const Fall& f)
{
    if (f.kind == 6 || f.brand) return;
    int wort = -1;
    switch (f.art) {
    case 2: wort = 1; break;
    case 3: wort = 0; break;
    case 4: wort = 2; break;
    case 7: case 8: wort = 0; break;
    default: return;
    }
    if (!f.o[wort]) return;
    char c;
    const char* text;
    Bewehrungstyp(f, &c, &text);
    crt_fprintf(f.fp,
                " %sZur Kontrolle der Grundbewehrung erfolgt vorab eine Bemessung der Nachweis-Schnittgrößen - \n"
                " %sder Startvektor der Bewehrung wird ggf. angepasst (Bemess. mit Bew.-Typ %c, ohne Mindestbew.)\n",
                In, In, c);
}

void Beschreibung(const Fall& f, int gen)
{
    FILE* fp = f.fp;
    if (!f.neu) {
        crt_fprintf(fp, " %sMaterial:%s,%s", In, Alter_Beton(static_cast<int>(f.reals[25])),
                    Alter_Stahl(static_cast<int>(f.reals[26])));
        if (f.art == 1 && f.o[0] && !f.brand)
            crt_fprintf(fp, " (Biegung),%s (Schub)", Alter_Stahl(static_cast<int>(f.reals[27])));
        crt_fprintf(fp, "\n");
    } else {
        Material(f, gen);
        if (f.art != 1 && !f.brand && static_cast<int>(f.P(148)) != 0)
            crt_fprintf(fp,
                        " %s Verformungsberechnungen: Kriechbeiwert ┌" MK "\\ý,t0" MK "r = %.3lf, Schwindmaß ¥" MK
                        "\\cs" MK "r = %.3lfë\n",
                        In, static_cast<double>(f.P(212)), static_cast<double>(f.P(213)));
    }
    crt_fprintf(fp, " %s", In);
    switch (f.art) {
    case 1:
        Biegebemessung(f);
        if (f.neu && f.o[0] && !f.brand) Schubbemessung(f);
        break;
    case 3: if (f.neu) Schwingnachweis(f); else crt_fprintf(fp, "Schwingbreite %s%s = %.1f MN/m" MK "/2" MK "r\n", "\xA3", "\xCC", f.reals[54]); break;
    case 4: Spannungsnachweis(f); break;
    default: crt_fprintf(fp, "\n"); break;
    }
    Kontrollbemessung(f);
    if (f.art == 2 || f.art == 4)
        crt_fprintf(fp, " %sDer Nachweis wird extremierungsweise geführt; die Teilergebnisse werden anschließend extremiert.\n", In);
    else if (f.art == 3)
        crt_fprintf(fp, " %sDer Nachweis wird für alle Lastkombinationen zusammen geführt.\n", In);
}

}  // namespace

void Print_Bemessungsfall_Beschreibung(int point, const Bemessungsfall* fall, int, int, int, int mode)
{
    const int alte_variante = Get_Norm_Variante();
    FILE* fp = NachweisListing;
    int32_t* ints = nullptr;
    float* reals = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    Get_Schnitt_Nachweisparameter(point, &ints, &reals, &tail);
    if (!fp || !fall || !fall->Optionen || !ints || !reals) return;
    const int kind = ints[7];
    const int form = ints[5];
    if (mode == 1 && (kind < 0 || kind > 7 || kind == 5)) return;
    if (form == 99 || form < 0) return;
    uint32_t code = fall->Nachweiscode;
    int32_t f60 = 0, f40 = 0, f90 = 0;
    const int neu = Map_Nachweis_Code(&code, &f60, &f40, nullptr, &f90);
    Fall f{};
    f.fp = fp;
    f.reals = reals;
    f.layout = Get_Parameter_Layout(neu, f60, f40, f90);
    f.neu = neu == 1;
    f.f40 = f40 != 0;
    f.f90 = f90 != 0;
    f.kind = kind;
    f.form = form;
    f.o = fall->Optionen;
    f.art = static_cast<int>(code);
    if (f.art == 9) f.art = 1;
    if (f.art == 11) f.art = 1, f.brand = true;
    if (f.art == 17) f.art = 7, f.brand = true;
    if (kind == 6) Brand_Einstellungen.Einstellung = f.o[3];
    if (f.neu && mode == 1 && !f.brand) {
        const int w = Normwort(f.art, kind, f.brand);
        Set_Norm_Variante(w < 0 || f60 ? 0 : Variante_Aus(f.o[w]));
        crt_fprintf(fp, " %s%s\n", In, Get_Norm_Dokument_Titel(f.layout, 1, 0));
    }
    Beschreibung(f, Get_Klassen_Generation(neu, f60, f40, f90));
    Set_Norm_Variante(alte_variante);
}

void Print_Bemessungsfall_Hook(int point, const Bemessungsfall* fall, int a, int b, int c)
{
    Print_Bemessungsfall_Beschreibung(point, fall, a, b, c, 1);
}

void Print_Vordehnung_Bewehrung(FILE* fp, const char* indent, const double* prestrain, int n)
{
    if (!fp) return;
    crt_fprintf(fp, "%sVordehnung der Bewehrung: ", indent);
    for (int i = 0; i < n; ++i) {
        if (i > 0 && i % 6 == 0)
            crt_fprintf(fp, "\n%s", indent);
        else if (i > 0)
            crt_fprintf(fp, ", ");
        crt_fprintf(fp, " ¥" MK "\\sV%d" MK "r = %.3lfë", i + 1, -prestrain[i]);
    }
    crt_fprintf(fp, "\n");
}
