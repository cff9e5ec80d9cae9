// Listing of the prestress loss from creep, shrinkage and relaxation of an element.
#include "br_eingabe.h"

#include <cstring>

#include "input01.h"
#include "msvcrt.h"
#include "tool_strings.h"

// Writes two tables to the listing: first the creep-producing internal forces at both times, then
// one row per tendon layer with its stresses and losses. Layers, their types and the four stress
// arrays run in parallel under one index, so each stress array needs an entry even for a layer
// that is skipped. The two relaxation values in r are the same in every row. sp and w must not be
// null.
void Print_Spannkraftverlust_KuS(FILE* fp, const Spannstahltabelle* sp, const NachweisWertesatz* w,
                                 double e_c, double n_o, double my_o, double mz_o, double n_1,
                                 double my_1, double mz_1, const double t[2], const double r[2],
                                 const double* sigma_cpg, const double* sigma_cppm0,
                                 const double* sigma_pm0, const double* sigma_pr)
{
    Br_Schritt(fp, 4, -0.2);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 1 0\n");
    Print_To_Stream(fp, " ╬bSpannkraftabfall infolge Kriechen und Schwinden sowie Spannstahlrelaxation╬r\n");
    Print_To_Stream(fp, " 1 1 -1 -1 2\n 11.5 44.5\n");
    Print_To_Stream(fp, "  Kriech-           N╬\\o╬r       M╬\\yo╬r       M╬\\zo╬r         N╬\\1╬r       M╬\\y1╬r       M╬\\z1╬r\n");
    Print_To_Stream(fp, "  Schnittgr.       KN        KNm        KNm         KN        KNm        KNm\n");
    Print_To_Stream(fp, "    %18.1lf%11.1lf %10.1lf %10.1lf %10.1lf %10.1lf\n", n_o, my_o, mz_o, n_1,
                    my_1, mz_1);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Schritt(fp, 1, -0.5);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 1 1 -1 -1 3\n22.5 50.5 84.5\n");
    // The times in t become part of the last two column headings, rounded to whole days: 1000.0
    // prints as 1000d.
    Print_To_Stream(fp, " Name                      y      z      A╬\\p╬r      %s   %s╬\\cp,g╬r  %s╬\\cp,pm,0╬r  %s╬\\pm,0╬r     %s╬\\pr╬r     R╬\\%.0lfd╬r R╬\\%.0lfd╬r\n",
                    BR_ALPHA, BR_SIGMA, BR_SIGMA, BR_SIGMA, BR_SIGMA, t[0], t[1]);
    Print_To_Stream(fp, "   -                       cm     cm     cm╬/2╬r     -   N/mm╬/2╬r    N/mm╬/2╬r   N/mm╬/2╬r    N/mm╬/2╬r     %%       %%\n");
    // A missing array gives no rows, and the count is capped at the allocated size: 12 layers with
    // 10 allocated list 10.
    const int n = sp->lagen && sp->typen ? (sp->anzahl < sp->allokiert ? sp->anzahl : sp->allokiert) : 0;
    for (int i = 0; i < n; ++i) {
        const Spannstahllage& l = sp->lagen[i];
        const Spannstahltyp& typ = sp->typen[i];
        const double a_p = l.d7 * typ.flaeche;
        // Written as a negated comparison so that a NaN area is skipped along with zero and
        // negative ones.
        if (!(a_p > 0)) continue;
        char name[sizeof l.name + 1];
        // The name may fill its field without a terminator, so its length is bounded by the field
        // size and the buffer has one char more.
        crt_sprintf(name, "%.*s", static_cast<int>(strnlen(l.name, sizeof l.name)), l.name);
        Print_To_Stream(fp, " %-21s%8.1lf%7.1lf%7.1lf%7.1lf%7.1lf%8.1lf%9.1lf%9.1lf%8.2lf%7.2lf\n",
                        name, l.d1 - NW_Ys(*w, 1), l.d2 - NW_Zs(*w, 1), a_p,
                        e_c != 0 ? typ.eModul / e_c : 0.0, sigma_cpg[i], sigma_cppm0[i],
                        sigma_pm0[i], sigma_pr[i], r[0], r[1]);
    }
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Schritt(fp, 1, -0.4);
    Br_Raender(fp, 0, 0);
}
