// Pieces shared by the shear and torsion passes of the uniaxial and the biaxial design driver:
// old-code shear settings, the pass heading, the stop after failed bending, the raised moment at
// a zero crossing and the listing lines written alike by both passes.
#include "stbem/drivers/bemessung_schub.h"

#include <cmath>

#include "dozuriro/extraction/appextr_end.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_texte.h"
#include "record/detailtabellen.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/zav_para.h"

// Holds the small decisions and the text output that the shear and torsion passes have in common.
// The helpers for old codes turn stored float settings into a method and then a link variant, so
// the method has to be determined first. A pass opens its detail heading, gets the stream to write
// to, and either marks sections after failed bending or prints its results. The print functions
// take finished values and compute no design quantity themselves; several write only part of a
// line, so their order makes up the listing.
int Get_Schub_Verfahren_Alt(float f17, float f28)
{
    // The stored setting is cut to an integer, so 2.1 counts as 2. A setting of 1 always gives
    // method 0; a setting of 2 gives 2 when f28 is nonzero and 1 otherwise.
    const int v = static_cast<int>(f17);
    return (v != 1 && f28 != 0.0f) ? v : v - 1;
}

int Get_Buegel_Variante_Alt(float f29, int verfahren)
{
    const int v = static_cast<int>(f29);
    if (v == 0) return 1;
    // Setting 1 depends on the method: 2 for a positive method, 0 for method 0. Setting 0 gives
    // variant 1, and other values pass through.
    if (v == 1) return verfahren > 0 ? 2 : 0;
    return v;
}

FILE* Begin_Schub_Detail(int point, const char* heading)
{
    if (!Get_Detailpunkt_Flags(point)) return nullptr;
    if (ErgebnisListing) crt_fprintf(ErgebnisListing, "\n");
    Begin_Detailpunkt_Text(point, heading);
    // Read after Begin_Detailpunkt_Text rather than kept from before, so the caller gets the
    // stream that is current once the heading is open.
    return ErgebnisListing;
}

void Stop_Schub_Nach_Biegung(FILE* fp, AbschnittsListe* list, int mapped_code, int kind)
{
    if (fp) crt_fprintf(fp, "%s  Fehler bei der Biegebemessung ... keine Schubbemessung\n\n", In);
    for (int i = 0; list && i < list->anzahl; ++i) {
        Abschnitt* a = &list->eintraege[i];
        // The bit is set whether or not a stream exists, since the marking must not depend on
        // output. Sections without a state are skipped before it is read.
        if (a->zustand && a->zustand->aktiv && Check_Abschnitt_Typ(a, mapped_code, kind)) Oder(a, AB_SCHUB);
    }
}

bool Raise_Schub_Moment(double e, double V, double* M)
{
    const double m = e * std::fabs(V);
    // The 0.001 margin leaves nearly equal moments alone. With e = 0.5 and V = -100, m is 50: M =
    // -30 becomes -50, M = 49.9995 stays, and M = 0 becomes +50.
    if (m <= std::fabs(*M) + 0.001) return false;
    *M = *M < 0.0 ? -m : m;
    return true;
}

void Get_Schub_Grenze_Alt(char* text, size_t n, bool beta_wn)
{
    if (beta_wn)
        crt_snprintf(text, n, "0.25%s" MK "\\WN" MK "r", kBeta);
    else
        crt_snprintf(text, n, "2%s" MK "\\03" MK "r", kTau);
}

void Print_Torsion_Versagt(FILE* fp, bool bewehrung_erforderlich, double TRdmax)
{
    if (bewehrung_erforderlich)
        crt_fprintf(fp, "%sTorsionsbemessung:  Bewehrung erforderlich !\n", In);
    else
        crt_fprintf(fp,
                    "%sTorsionsbemessung:  maximale Tragfähigkeit überschritten (T" MK "\\Rdmax" MK
                    "r = %.2f kN) !\n",
                    In, TRdmax);
}

void Print_Interaktion_Ueberschritten(FILE* fp, double U)
{
    crt_fprintf(fp,
                "%sBemessung für Querkraft und Torsion:  maximale Tragfähigkeit überschritten (U" MK
                "\\V+T" MK "r = %.3f) !\n",
                In, U);
}

void Print_Interaktion_Formel(FILE* fp, const char* hoch, double U)
{
    crt_fprintf(fp,
                "(T" MK "\\Ed" MK "r/T" MK "\\Rdmax" MK "r)" MK "/%s" MK "r+(V" MK "\\Ed" MK "r/V" MK
                "\\Rdmax" MK "r)" MK "/%s" MK "r = %.2f\n",
                hoch, hoch, U);
}

void Print_Torsion_Alt_Ueberschritten(FILE* fp, double tauT)
{
    crt_fprintf(fp,
                "%sTorsionsbemessung:  Grenzspannungen überschritten (%s" MK "\\T" MK "r = %.3f MN/m" MK
                "/2" MK "r) !\n",
                In, kTau, tauT);
}

void Print_Torsion_Alt(FILE* fp, double tauT, double asbT, double AsT)
{
    crt_fprintf(fp,
                "%sTorsionsbemessung%s:  %s" MK "\\T" MK "r = %.3f MN/m" MK "/2" MK "r,  a" MK "\\sbT" MK
                "r = %.2f cm" MK "/2" MK "r/m,  A" MK "\\sT" MK "r = %.2f cm" MK "/2" MK "r\n",
                In, "", kTau, tauT, asbT, AsT);
}

void Print_Interaktion_Alt_Formel(FILE* fp, const char* index, double U)
{
    // The limit appears twice, as fixed text and as the argument that selects the sign, so both
    // must change together.
    crt_fprintf(
        fp, "%s" MK "\\T" MK "r/%s" MK "\\02" MK "r+%s" MK "\\0" MK "r/%s" MK "\\0%s" MK "r = %.2f %s 1.3\n",
        kTau, kTau, kTau, kTau, index, U, Get_Relation_Sign_LE(static_cast<float>(U), 1.3f));
}

void Print_Schub_Gamma(FILE* fp, double gamma)
{
    crt_fprintf(fp, ",  %s" MK "\\s" MK "r = %.2f\n", kGamma, gamma);
}

void Print_Schub_Ergebnis(FILE* fp, bool unbewehrt, const char* grad, double asbQ, double asbT, double AsT,
                          double ratio)
{
    // An unreinforced section ends its line here, and the steel areas and ratio passed in are
    // ignored.
    if (unbewehrt) {
        crt_fprintf(fp, "%s %s  Nachweis erfüllt !\n", In, kPfeil);
        return;
    }
    crt_fprintf(fp, "%s %s  a" MK "\\sbQ" MK "r = %.2f cm" MK "/2" MK "r/m", In, kPfeil, asbQ);
    crt_fprintf(
        fp, ",  a" MK "\\sbT" MK "r = %.2f cm" MK "/2" MK "r/m,  A" MK "\\sT" MK "r = %.2f cm" MK "/2" MK "r",
        asbT, AsT);
    // The threshold separates the -1 marker from real ratios, so a ratio of 0 is still printed as
    // 0.00%. The value is expected in percent already, and either branch ends the line.
    if (ratio > -0.1)
        crt_fprintf(fp, ",  %s" MK "\\s" MK "r = %.2f%%\n", grad, ratio);
    else
        crt_fprintf(fp, "\n");
}

void Print_Schub_Kontrolle(FILE* fp, double theta)
{
    // The angle is printed as passed with a degree sign, so theta must be in degrees.
    crt_fprintf(fp, "%sKontrolle: Berechnung mit vorgegebenen Druckstebenwinkel %s = %.1lf°\n", In, kTheta,
                theta);
}
