// Material table listing (see materialtabelle.h).
#include "material/materialtabelle.h"

#include <string>

#include "platform/msvcrt/msvcrt.h"
#include "material/stbmat.h"
#include "material/stbmat_gesetze.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Glyphs of the listing font.
const char* const EPS = "\xBE";
const char* const PROMILLE = "\x89";
const char* const RHO = "\xCB";
const char* const GAMMA = "\xC0";
const char* const SIGMA = "\xCC";
const char* const GE = "\xF2";
const char* const BETA = "\xBB";
const char* const ALPHA_TEXT = "\xBA ";
// Unlike the bare glyphs above, this text already carries its index, so a heading inserts it as it
// stands.
const char* const TAU_D = "\xD6\xCE\\d\xCEr";
const char* const ALPHA_C = "\xBA\xCE\\c\xCEr ";

const char* const LEICHT_NAMEN[11] = {" LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38",
                                      " LC40/44", " LC45/50", " LC50/55", " LC55/60", " LC60/66"};
// The position is the catalogue grade 0 to 2, so callers must check that range before they index.
const char* const ALT_STAHL[3] = {" BSt 220/340", " BSt 420", " BSt 500"};

const char* Beton_Name(const BetonKlasse& b)
{
    // Lightweight classes 5 to 15 are named from the table: class 8 gives entry 3, LC25/28. The
    // range test keeps the index inside the eleven entries; other cases print the name held in the
    // set.
    if (b.Leichtbeton == 1 && b.Klassenindex >= 5 && b.Klassenindex <= 15) return LEICHT_NAMEN[b.Klassenindex - 5];
    return b.Name;
}

// Writes heading, unit line and one value row for concrete entry 0. The columns are aligned by
// hand, so heading, units and row format have to be changed together. The last table is left open:
// without a legend that is the value table, with one the legend, and Print_Materialtabelle closes
// it.
void Beton_Neu(FILE* f, const MaterialSet* s, int nichtlinear, int legende)
{
    const BetonKlasse& b = s->Beton[0];
    // Under this switch the column after fck shows τd, otherwise the factor α; the unit, the
    // decimals and the legend follow the same choice.
    const bool oe = s->Normkennung_Oenorm != 0;
    // The density column is shown for lightweight and for free concrete. Heading, unit, value and
    // legend each test this flag; if one of them differed, the columns would shift.
    const bool rho = b.Leichtbeton == 1 || b.Klassenindex == BETON_FREI;
    crt_fprintf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n");
    if (nichtlinear)
        crt_fprintf(f, " Beton     f\xCE\\ck\xCEr   f\xCE\\cm\xCEr  %s\xCE\\c1\xCEr   %s\xCE\\c1u\xCEr   n\xCE\\c\xCEr ", EPS, EPS);
    else
        crt_fprintf(f, " Beton     f\xCE\\ck\xCEr   %s   %s\xCE\\c2\xCEr   %s\xCE\\c2u\xCEr   n\xCE\\c\xCEr ",
                    oe ? TAU_D : ALPHA_TEXT, EPS, EPS);
    if (rho) crt_fprintf(f, "  %s\xCE\\c\xCEr ", RHO);
    crt_fprintf(f, "    E\xCE\\cm\xCEr   f\xCE\\ctm\xCEr \n");
    if (nichtlinear)
        crt_fprintf(f, "          MN/m\xCE/2\xCEr MN/m\xCE/2\xCEr  %s     %s     -   ", PROMILLE, PROMILLE);
    else
        crt_fprintf(f, "          MN/m\xCE/2\xCEr %s  %s     %s     -   ", oe ? "MN/m\xCE/2\xCEr" : " -   ", PROMILLE,
                    PROMILLE);
    if (rho) crt_fprintf(f, "kg/m\xCE/3\xCEr");
    crt_fprintf(f, "  MN/m\xCE/2\xCEr  MN/m\xCE/2\xCEr\n");
    // The nonlinear row puts fcm with one decimal where the other row has α or τd with three. The
    // exponent goes in as text, because Format_Exponent may return a word instead of a number.
    if (nichtlinear)
        crt_fprintf_columns(f, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", Beton_Name(b), b.Fck, b.Fcm, b.Eps_c, b.Eps_cu,
                    Format_Exponent(b.Exponent));
    else
        crt_fprintf_columns(f, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", Beton_Name(b), b.Fck,
                    oe ? Calc_Tau_Rechenwert(b.Klassenindex, b.Fck) : b.Alpha_cc, b.Eps_c, b.Eps_cu,
                    Format_Exponent(b.Exponent));
    if (rho) crt_fprintf_columns(f, "%5.0lf", b.Rohdichte);
    crt_fprintf_columns(f, "%9.1lf%6.3lf\n", b.Ecm, b.Fctm);
    // Returning here leaves the value table open for the caller's end mark.
    if (!legende) return;
    crt_fprintf(f, "#END_OF_TEXT\n");
    ZAV_setYPositionCM(f, 1, -0.5);
    // The last number equals the count of legend lines that follow: four, and a fifth for τd. A
    // line added below must be counted here as well.
    crt_fprintf(f, "#SHOWTABLE\n0 0 %d\n", oe ? 5 : 4);
    if (nichtlinear)
        crt_fprintf(f, " Charakteristische Druckfestigkeit f\xCE\\ck\xCEr, Mittelwert der Zylinderdruckfestigkeit "
                       "f\xCE\\cm\xCEr\n");
    else
        crt_fprintf(f, " Bemessungswert der Zylinderdruckfestigkeit f\xCE\\cd\xCEr = %sf\xCE\\ck\xCEr / %s\xCE\\c\xCEr\n",
                    oe ? "" : ALPHA_C, GAMMA);
    if (oe) crt_fprintf(f, "  Rechenwert der Schubspannungen %s\xCE\\d\xCEr\n", "\xD6");
    crt_fprintf(f, " Dehnung beim Erreichen der Festigkeitsgrenze %s\xCE\\c2\xCEr,  Bruchdehnung %s\xCE\\c2u\xCEr\n", EPS,
                EPS);
    crt_fprintf(f,
                " Betonspannungen %s\xCE\\c\xCEr = f\xCE\\cd\xCEr (1-(1-%s\xCE\\c\xCEr/%s\xCE\\c2\xCEr)\xCE/n\xCEr) für "
                "0%s%s\xCE\\c\xCEr>%s\xCE\\c2\xCEr  und  %s\xCE\\c\xCEr = f\xCE\\cd\xCEr für "
                "%s\xCE\\c2\xCEr%s%s\xCE\\c\xCEr>%s\xCE\\c2u\xCEr\n",
                SIGMA, EPS, EPS, GE, EPS, EPS, SIGMA, EPS, GE, EPS, EPS);
    // No line break yet, since the density may still be appended; the closing text below begins
    // with the break.
    crt_fprintf(f, " Elastizitätsmodul E\xCE\\cm\xCEr, Mittelwert der zentrischen Zugfestigkeit f\xCE\\ctm\xCEr");
    if (rho) crt_fprintf(f, ", Rohdichte %s\xCE\\c\xCEr", RHO);
    crt_fprintf(f, "\n0 0 -1 -1\n");
}

// Counterpart of Beton_Neu for the older code, with the same rule for the open table. The set's
// Fck is printed as βWN and Fcd as βR, and the exponent directly as a number.
void Beton_Alt(FILE* f, const MaterialSet* s, int legende)
{
    const BetonKlasse& b = s->Beton[0];
    crt_fprintf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n");
    crt_fprintf(f, " Beton   %s\xCE\\WN\xCEr    %s\xCE\\R\xCEr    %s\xCE\\b1\xCEr     n       E\xCE\\b\xCEr\n", BETA, BETA,
                EPS);
    crt_fprintf(f, "        MN/m\xCE/2\xCEr  MN/m\xCE/2\xCEr   %s      -      MN/m\xCE/2\xCEr\n", PROMILLE);
    crt_fprintf_columns(f, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", b.Name, b.Fck, b.Fcd, b.Eps_c, b.Exponent, b.Ecm);
    if (!legende) return;
    crt_fprintf(f, "#END_OF_TEXT\n");
    ZAV_setYPositionCM(f, 1, -0.5);
    crt_fprintf(f, "#SHOWTABLE\n0 0 3\n");
    crt_fprintf(f, "  Würfeldruckfestigkeit %s\xCE\\WN\xCEr,  Rechenwert der Betondruckfestigkeit %s\xCE\\R\xCEr\n", BETA,
                BETA);
    crt_fprintf(f, "  Dehnung beim Erreichen der Festigkeitsgrenze %s\xCE\\b1\xCEr,  Elastizitätsmodul E\xCE\\b\xCEr\n", EPS);
    crt_fprintf(f,
                "  Betonspannungen %s\xCE\\b\xCEr = %s\xCE\\R\xCEr (1-(1-%s\xCE\\b\xCEr/%s\xCE\\b1\xCEr)\xCE/n\xCEr) für "
                "0%s%s\xCE\\b\xCEr>%s\xCE\\b1\xCEr  und  %s\xCE\\b\xCEr = %s\xCE\\R\xCEr für "
                "%s\xCE\\b1\xCEr%s%s\xCE\\b\xCEr>%s\xCE\\b1u\xCEr\n",
                SIGMA, BETA, EPS, EPS, GE, EPS, EPS, SIGMA, BETA, EPS, GE, EPS, EPS);
    crt_fprintf(f, "0 0 -1 -1\n");
}

// One format for each steel row under the newer codes, so the set's grades and the extra grade
// line up beneath the same heading.
void Stahl_Zeile_Neu(FILE* f, const std::string& name, double fyk, double ftk, double euk, double es)
{
    crt_fprintf_columns(f, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", name.c_str(), fyk, ftk, euk, es);
}

// Prints one to three rows: the first grade, the upper layer's grade if it needs its own row, and
// the extra grade if it is not yet listed. The caller has already opened the table.
void Stahl_Neu(FILE* f, const MaterialSet* s, int extra, int zwei_lagen, int legende)
{
    const MaterialKlasse& s0 = s->Stahl[0];
    crt_fprintf(f, " Bewehrung     f\xCE\\yk\xCEr    f\xCE\\tk\xCEr   %s\xCE\\su\xCEr     E\xCE\\s\xCEr\n", EPS);
    crt_fprintf(f, "              MN/m\xCE/2\xCEr  MN/m\xCE/2\xCEr   %s     MN/m\xCE/2\xCEr\n", PROMILLE);
    // A second entry counts only if the caller treats the entries as layers and the set really
    // holds two.
    const bool zwei = zwei_lagen && s->Anzahl_Stahl >= 2;
    std::string name = s0.Name;
    // Two free steels can share the class index and even the name, so the layer is added to tell
    // their rows apart.
    if (zwei && s0.Klassenindex == STAHL_FREI) name += " \xCET(unten)\xCEr";
    Stahl_Zeile_Neu(f, name, s0.Fyk, s0.Ftk, s0.Eps_uk, s0.Es);
    // Remembers whether the second grade got a row, which the test for the extra grade needs
    // below.
    bool zweite = false;
    if (zwei) {
        const MaterialKlasse& s1 = s->Stahl[1];
        // Equal catalogue grades share one row. Free steel is listed even when the indices agree,
        // because its values are entered and may differ.
        zweite = s1.Klassenindex != s0.Klassenindex || s1.Klassenindex == STAHL_FREI;
        if (zweite) {
            std::string n1 = s1.Name;
            if (s1.Klassenindex == STAHL_FREI) n1 += " \xCET(oben)\xCEr ";
            Stahl_Zeile_Neu(f, n1, s1.Fyk, s1.Ftk, s1.Eps_uk, s1.Es);
        }
    }
    const StahlKatalogEintrag* k = Get_Stahl_Katalog(extra);
    // The extra grade is left out if a row already shows it. A second entry that was not printed
    // does not suppress it. A grade without a catalogue record gives no row.
    if (k && extra != s0.Klassenindex && !(zweite && extra == s->Stahl[1].Klassenindex)) {
        // Grades 0 to 2 take their old names, the yield strength in both strength columns and
        // fixed values for strain and modulus. The others derive ftk from the ratio: 500 with a
        // ratio of 1.08 prints 540.
        if (extra <= 2)
            Stahl_Zeile_Neu(f, ALT_STAHL[extra], k->fyk, k->fyk, 5.0, 210000.0);
        else
            Stahl_Zeile_Neu(f, k->name, k->fyk, k->fyk * k->ftk_fyk, k->eps_uk, k->es);
    }
    if (!legende) return;
    crt_fprintf(f, "#END_OF_TEXT\n");
    ZAV_setYPositionCM(f, 1, -0.5);
    crt_fprintf(f, "#SHOWTABLE\n0 0 3\n");
    crt_fprintf(f, " Bemessungswert der Streckgrenze f\xCE\\yd\xCEr = f\xCE\\yk\xCEr / %s\xCE\\s\xCEr\n", GAMMA);
    crt_fprintf(f, " Bemessungswert der Zugfestigkeit f\xCE\\td\xCEr = f\xCE\\tk\xCEr / %s\xCE\\s\xCEr\n", GAMMA);
    crt_fprintf(f, " Stahlbruchdehnung %s\xCE\\su\xCEr, Elastizitätsmodul E\xCE\\s\xCEr\n", EPS);
    crt_fprintf(f, "0 0 -1 -1\n");
}

// Older code: a single strength column, filled from Fyd and headed βS, and no strain column. As in
// Stahl_Neu, the caller opens the first table and closes the last.
void Stahl_Alt(FILE* f, const MaterialSet* s, int extra, int legende)
{
    const MaterialKlasse& s0 = s->Stahl[0];
    crt_fprintf(f, " Bewehrung      %s\xCE\\S\xCEr      E\xCE\\s\xCEr\n", BETA);
    crt_fprintf(f, "               MN/m\xCE/2\xCEr   MN/m\xCE/2\xCEr\n");
    crt_fprintf_columns(f, "%-13s %6.1lf%9.1lf\n", s0.Name, s0.Fyd, s0.Es);
    if (s->Anzahl_Stahl >= 2) {
        const MaterialKlasse& s1 = s->Stahl[1];
        // The same class again would only repeat the first row.
        if (s1.Klassenindex != s0.Klassenindex) crt_fprintf_columns(f, "%-13s %6.1lf%9.1lf\n", s1.Name, s1.Fyd, s1.Es);
        if (extra >= 0 && extra <= 2 && extra != s0.Klassenindex && extra != s1.Klassenindex)
            crt_fprintf_columns(f, "%-13s %6.1lf%9.1lf\n", ALT_STAHL[extra], Get_Stahl_Fyk(extra), 210000.0);
    }
    if (!legende) return;
    crt_fprintf(f, "#END_OF_TEXT\n");
    ZAV_setYPositionCM(f, 1, -0.5);
    crt_fprintf(f, "#SHOWTABLE\n0 0 2\n");
    crt_fprintf(f, " Streckgrenze der Bewehrung %s\xCE\\S\xCEr\n", BETA);
    crt_fprintf(f, " Elastizitätsmodul E\xCE\\s\xCEr\n");
    crt_fprintf(f, "0 0 -1 -1\n");
}

// Unlike the table writers, a note opens and closes its own block. The text must end with a line
// break, as the closing numbers have to start a new line.
void Hinweis(FILE* f, const char* text)
{
    ZAV_setYPositionCM(f, 1, -0.6);
    crt_fprintf(f, "#SHOWTABLE\n0 0 1\n");
    // Passed as an argument and not as the format, so a percent sign in a note would be printed as
    // it is.
    crt_fprintf(f, "%s", text);
    crt_fprintf(f, "0 0 -1 -1\n");
    crt_fprintf(f, "#END_OF_TEXT\n");
}

}  // namespace

// Both fixed texts are six characters wide like the number, which keeps the column of Beton_Neu in
// place.
const char* Format_Exponent(double n)
{
    static char puffer[JUV_FORMAT_NUMBER_MAX + 1];
    if (n < 0.0) return "  --- ";
    if (n >= 100.0) return " Block";
    return formatNumber(n, 0, 6, 2, 2, puffer);
}

// Sets the concrete table first, the steel table beside it at the same height, and the notes after
// both. Margins and stored position therefore depend on whether concrete was printed.
void Print_Materialtabelle(FILE* f, const MaterialSet* set, int extra_sorte, int zwei_lagen, int nichtlinear,
                           int legende, double x, double a)
{
    if (!f || !set) return;
    ZAV_setMarginsChar(f, 1, x, a, 0, a);
    ZAV_resetMaxMargin(f);
    ZAV_reserveSpaceCM(f, 3.5);
    // Family 0 selects the tables of the older code, any other value the newer ones.
    const bool neu = set->Normfamilie != 0;
    // A negative class index in entry 0 counts as no material, just like an empty or null array.
    const bool stahl = set->Anzahl_Stahl > 0 && set->Stahl && set->Stahl[0].Klassenindex >= 0;
    const bool beton = set->Anzahl_Beton > 0 && set->Beton && set->Beton[0].Klassenindex >= 0;
    if (beton) {
        // Kept so that the steel table can return to the height where the concrete table began.
        ZAV_storeYPosition(f, 8);
        if (neu)
            Beton_Neu(f, set, nichtlinear, legende);
        else
            Beton_Alt(f, set, legende);
        crt_fprintf(f, "#END_OF_TEXT\n");
        // The notes below read steel entry 0, so nothing may follow without steel.
        if (!stahl) return;
        ZAV_restoreYPosition(f, 8);
        ZAV_setMarginsChar(f, 0x80001, 1.5, 7, 0, 7);
    }
    if (!stahl) return;
    crt_fprintf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n");
    if (neu)
        Stahl_Neu(f, set, extra_sorte, zwei_lagen, legende);
    else
        Stahl_Alt(f, set, extra_sorte, legende);
    crt_fprintf(f, "#END_OF_TEXT\n");
    // Only the side-by-side layout changed the margins, so only then are the caller's values set
    // again before the notes.
    if (beton) {
        ZAV_setMarginsChar(f, 1, x, a, 0, a);
        ZAV_setYPositionCM(f, 4, 0);
    }
    const int g0 = set->Stahl[0].Klassenindex;
    // With a single entry -1 matches no grade in the tests below.
    const int g1 = set->Anzahl_Stahl >= 2 ? set->Stahl[1].Klassenindex : -1;
    if (g0 == 5 || g1 == 5)
        Hinweis(f, " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH (weitere "
                   "Informationen s. Handbuch)\n");
    // This note also appears when grade 6 is only requested as the extra grade; the one above
    // looks at the set's own grades alone.
    if (g0 == 6 || g1 == 6 || extra_sorte == 6)
        Hinweis(f, " Gitterträger: Synonym für Bewehrung mit f\xCE\\yk\xCEr = 420 N/mm\xCE/2\xCEr (weitere Informationen s. "
                   "Handbuch)\n");
}
