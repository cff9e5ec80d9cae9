// Listing of the prestress loss from creep, shrinkage and relaxation of an element.
#include "bridge/listing/br_eingabe.h"

#include <cstring>

#include "bridge/proof_section/inpdaten.h"
#include "platform/msvcrt/msvcrt.h"
#include "bridge/proofs/qeltnchw.h"
#include "itools/tool_strings.h"

namespace {

// The force table and the head of the layer table.
void Kus_Kopf(FILE* fp, const double f[6], const double t[2])
{
    // Writes two tables. The force table is completed and ended here, while the layer table stays
    // open after its heading, so that Kus_Zeile can add rows until Kus_Ende closes it.
    Br_Schritt(fp, 4, -0.2);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 1 0\n");
    Print_To_Stream(fp, " ╬bSpannkraftabfall infolge Kriechen und Schwinden sowie Spannstahlrelaxation╬r\n");
    Print_To_Stream(fp, " 1 1 -1 -1 2\n 11.5 44.5\n");
    Print_To_Stream(fp, "  Kriech-           N╬\\o╬r       M╬\\yo╬r       M╬\\zo╬r         N╬\\1╬r       M╬\\y1╬r       M╬\\z1╬r\n");
    Print_To_Stream(fp, "  Schnittgr.       KN        KNm        KNm         KN        KNm        KNm\n");
    Print_To_Stream(fp, "    %18.1lf%11.1lf %10.1lf %10.1lf %10.1lf %10.1lf\n", f[0], f[1], f[2], f[3],
                    f[4], f[5]);
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Schritt(fp, 1, -0.5);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, " 0 0 0\n");
    Print_To_Stream(fp, " 1 1 -1 -1 3\n22.5 50.5 84.5\n");
    // The two times stand in the last column subscripts without decimals, so t[0] = 1000.0 heads
    // its column with 1000d.
    Print_To_Stream(fp, " Name                      y      z      A╬\\p╬r      %s   %s╬\\cp,g╬r  %s╬\\cp,pm,0╬r  %s╬\\pm,0╬r     %s╬\\pr╬r     R╬\\%.0lfd╬r R╬\\%.0lfd╬r\n",
                    BR_ALPHA, BR_SIGMA, BR_SIGMA, BR_SIGMA, BR_SIGMA, t[0], t[1]);
    Print_To_Stream(fp, "   -                       cm     cm     cm╬/2╬r     -   N/mm╬/2╬r    N/mm╬/2╬r   N/mm╬/2╬r    N/mm╬/2╬r     %%       %%\n");
}

// One layer: name (at most its field), position from the centroid, area, alpha, four stresses
// and the two relaxation values; left out without area.
void Kus_Zeile(FILE* fp, const char* name, size_t laenge, double dy, double dz, double a_p,
               double alpha, const double s[4], const double r[2])
{
    // The negated comparison leaves out a NaN area as well as a zero or negative one.
    if (!(a_p > 0)) return;
    char text[64];
    // The precision stops the copy at the end of the name's field, which may lack a terminator,
    // and the cap of 63 leaves room for the terminator in text. A null name prints as blanks.
    crt_sprintf(text, "%.*s", static_cast<int>(strnlen(name ? name : "", laenge < 63 ? laenge : 63)),
                name ? name : "");
    Print_To_Stream(fp, " %-21s%8.1lf%7.1lf%7.1lf%7.1lf%7.1lf%8.1lf%9.1lf%9.1lf%8.2lf%7.2lf\n",
                    text, dy, dz, a_p, alpha, s[0], s[1], s[2], s[3], r[0], r[1]);
}

// Has to follow the last Kus_Zeile, because it ends the table that Kus_Kopf left open.
void Kus_Ende(FILE* fp)
{
    Print_To_Stream(fp, "#END_OF_TEXT\n");
    Br_Schritt(fp, 1, -0.4);
    Br_Raender(fp, 0, 0);
}

}  // namespace

// sp and w must not be null, and the four stress arrays need one value for each listed layer.
void Print_Spannkraftverlust_KuS(FILE* fp, const Spannstahltabelle* sp, const NachweisWertesatz* w,
                                 double e_c, double n_o, double my_o, double mz_o, double n_1,
                                 double my_1, double mz_1, const double t[2], const double r[2],
                                 const double* sigma_cpg, const double* sigma_cppm0,
                                 const double* sigma_pm0, const double* sigma_pr)
{
    const double f[6] = {n_o, my_o, mz_o, n_1, my_1, mz_1};
    Kus_Kopf(fp, f, t);
    // Reads no further than the smaller of the two counts: anzahl 5 with allokiert 3 lists 3
    // layers. Without layers or types the table has its heading but no rows.
    const int n = sp->lagen && sp->typen ? (sp->anzahl < sp->allokiert ? sp->anzahl : sp->allokiert) : 0;
    for (int i = 0; i < n; ++i) {
        const Spannstahllage& l = sp->lagen[i];
        const Spannstahltyp& typ = sp->typen[i];
        const double s[4] = {sigma_cpg[i], sigma_cppm0[i], sigma_pm0[i], sigma_pr[i]};
        // The area is the layer's d7 times the area of one tendon, so 4 tendons of 1.5 give 6.0.
        // Alpha is the ratio of the moduli, 195000 / 34000 = 5.7, and 0.0 where e_c is zero. The
        // relaxation pair r is the same in each row.
        Kus_Zeile(fp, l.name, sizeof l.name, l.d1 - NW_Ys(*w, 1), l.d2 - NW_Zs(*w, 1),
                  l.d7 * typ.flaeche, e_c != 0 ? typ.eModul / e_c : 0.0, s, r);
    }
    Kus_Ende(fp);
}

int Print_Spannkraftverlust_KuS(FILE* fp, const KuSVerlustEingabe* in, const KuSVerlustLage* layers,
                                int count)
{
    // Returns 0 with nothing printed. With both pointers present the result is 1, even when no
    // layer is listed.
    if (!fp || !in) return 0;
    const double f[6] = {in->ks1.n, in->ks1.my, in->ks1.mz, in->ks2.n, in->ks2.my, in->ks2.mz};
    Kus_Kopf(fp, f, in->weitereZeiten);
    const Spannstahltabelle* sp = in->spannstahl;
    for (int i = 0; layers && i < count; ++i) {
        const KuSVerlustLage& l = layers[i];
        // The modulus comes from the tendon table at the same index as the layer. A layer beyond
        // that table gets 0, and its alpha then prints as 0.0.
        const double e_p = sp && sp->typen && i < sp->anzahl ? sp->typen[i].eModul : 0.0;
        // sigma_cp,g of the permanent loads, sigma_cp,pm,0 of the prestress, the steel stress and the
        // relaxation loss.
        const double s[4] = {l.sc1, l.sc3, l.sigmaP, l.relaxation};
        Kus_Zeile(fp, l.name, sizeof(Spannstahllage::name), l.y - in->ys, l.z - in->zs, l.flaeche,
                  in->ec != 0 ? e_p / in->ec : 0.0, s, l.relaxationWeitere);
    }
    Kus_Ende(fp);
    return 1;
}
