// Result exports of the thin-walled section: nodes and lines into the fixed arrays of the
// interface record, the stress-factor tables at eleven points of every exported line, and the
// plate tables of the chains.
#include <cmath>
#include <cstring>

#include "dozuriro/thin_walled/dwqb_intern.h"

namespace {

// Copies the section's nodes and lines into the arrays of Dwqb_Export and derives the stress
// tables from them. Export_DWQB_Geometrie has to run first, because the other exports loop over
// the line count and ids it stores. Export_DWQB_Querschnittswerte then writes the header and hands
// over either to the detail tables or to the centre-line tables, which read the cosine and sine
// from that header. Export_DWQB_Linien_Results adds the plate data per line. Zero means success,
// and a nonzero code leaves the entries written so far in place.
double Reciprocal(double v)
{
    return v != 0.0 ? 1.0 / v : 0.0;
}

// The header of the result tables.
void Export_Kopf(void)
{
    DwqbExportFelder& x = Dwqb_Export;
    const double* w = x.werte;
    x.exportLinien = x.linienAnzahl;
    x.punktZeilen = DWQB_PUNKTE * x.linienAnzahl;
    x.punktEintraege = 3 * DWQB_PUNKTE * x.linienAnzahl;
    x.cosWinkel = std::cos(w[DWQB_ALPHA]);
    x.sinWinkel = std::sin(w[DWQB_ALPHA]);
    x.hauptwinkel = w[DWQB_ALPHA];
    x.schwerpunkt[0] = w[DWQB_YS];
    x.schwerpunkt[1] = w[DWQB_ZS];
    x.schubmittelpunkt[0] = w[DWQB_YM];
    x.schubmittelpunkt[1] = w[DWQB_ZM];
}

// Tables of the centre-line model. 10 when an exported line is missing.
int Export_Zentrallinie(void)
{
    DwqbExportFelder& x = Dwqb_Export;
    const double* w = x.werte;
    const double c = x.cosWinkel, sn = x.sinWinkel;
    const double inv_A = Reciprocal(w[DWQB_A]), inv_I1 = Reciprocal(w[DWQB_I1]);
    const double inv_I2 = Reciprocal(w[DWQB_I2]), inv_IT = Reciprocal(w[DWQB_IT]);
    // A warping constant within the tolerance counts as zero, so faktorB becomes 0 instead of a
    // huge quotient.
    const double inv_CM = std::fabs(w[DWQB_CM]) <= Dwqb_Toleranzen().woelb ? 0.0 : 1.0 / w[DWQB_CM];
    const double yS = w[DWQB_YS], zS = w[DWQB_ZS];
    for (int i = 0; i < x.linienAnzahl; ++i) {
        const DwqbLinie* l = Find_DWQB_Linie(x.linienId[i]);
        if (!l) return 10;
        const double t = x.linienDicke[i], inv_t = t > 0.0 ? 1.0 / t : 0.0;
        x.bredt[i] = l->zellenTerm;
        x.omegaAnfang[i] = l->omegaAnfang;
        x.omegaEnde[i] = l->omegaEnde;
        for (int k = 0; k < DWQB_PUNKTE; ++k) {
            // Flows are exported with reversed sign; v1, v2 and faktorTw below apply the same
            // reversal and must stay consistent with it.
            x.qy[i][k] = -l->qy[k];
            x.qz[i][k] = -l->qz[k];
            x.qw[i][k] = -l->qw[k];
        }
        const int a = x.linienAnfang[i], e = x.linienEnde[i];
        // An index of -1 marks a line end without a node and puts that end at the origin.
        const double y1 = a >= 0 ? x.knotenY[a] : 0.0, z1 = a >= 0 ? x.knotenZ[a] : 0.0;
        const double y2 = e >= 0 ? x.knotenY[e] : 0.0, z2 = e >= 0 ? x.knotenZ[e] : 0.0;
        const double dy = y2 - y1, dz = z2 - z1, L = std::sqrt(dy * dy + dz * dz);
        // Half the thickness, perpendicular to the line. With dy = 10, dz = 0 and t = 2 this gives
        // dyf = 0 and dzf = 1. A line of zero length gets no offset, so its three places coincide.
        const double dyf = L > 0.0 ? -dz * t / (2.0 * L) : 0.0;
        const double dzf = L > 0.0 ? dy * t / (2.0 * L) : 0.0;
        // The offset is turned into the principal axes like xi and zeta, but without the centroid,
        // since it is a difference of positions.
        const double off_xi = dzf * sn + dyf * c, off_zeta = dzf * c - dyf * sn;
        for (int k = 0; k < DWQB_PUNKTE; ++k) {
            // Division by 10 makes k = 0 the start, k = 5 the middle and k = 10 the end of the
            // line.
            const double y = y1 + k * dy / 10.0, z = z1 + k * dz / 10.0;
            const double om = l->omegaAnfang + (l->omegaEnde - l->omegaAnfang) * k / 10.0;
            const double xi = (y - yS) * c + (z - zS) * sn, zeta = (z - zS) * c - (y - yS) * sn;
            // Shear flow per unit force, turned into the principal axes and divided by the
            // thickness to give a stress. Without a thickness it is 0.
            const double v1 = (c * -l->qy[k] + sn * -l->qz[k]) * inv_t;
            const double v2 = (c * -l->qz[k] - sn * -l->qy[k]) * inv_t;
            const double side[3] = {0.0, 1.0, -1.0};  // centre, left face, right face
            for (int p = 0; p < 3; ++p) {
                x.y[i][k][p] = y + side[p] * dyf;
                x.z[i][k][p] = z + side[p] * dzf;
                x.omega[i][k][p] = om;
                x.dicke[i][k][p] = t;
                x.faktorN[i][k][p] = inv_A;
                x.faktorM1[i][k][p] = (zeta + side[p] * off_zeta) * inv_I1;
                x.faktorM2[i][k][p] = -(xi + side[p] * off_xi) * inv_I2;
                x.faktorB[i][k][p] = om * inv_CM;
                x.faktorV1[i][k][p] = v1;
                x.faktorV2[i][k][p] = v2;
                // The cell part is constant through the thickness; the second part changes sign
                // between the faces and vanishes at the centre. With zellenTerm = 0, t = 2 and
                // inv_IT = 0.25 the places get 0, -0.5 and 0.5.
                x.faktorT[i][k][p] = l->zellenTerm * inv_t - side[p] * t * inv_IT;
                x.faktorTw[i][k][p] = -l->qw[k] * inv_t;
            }
        }
    }
    return 0;
}

} // namespace

int Export_DWQB_Geometrie(void)
{
    DwqbExportFelder& x = Dwqb_Export;
    x.knotenAnzahl = x.linienAnzahl = 0;
    int32_t p = 0;
    for (DwqbKnoten* k = Get_DWQB_Knoten(); k; k = k->next, ++p) {
        if (p >= DWQB_EXPORT_MAX) return 1;
        // The position is written back into the node because the line loop below reads it as the
        // end index, so nodes must be numbered first.
        k->index = p;
        x.knotenId[p] = k->id;
        // Rounded to float here; the centre-line tables compute from these rounded coordinates.
        x.knotenY[p] = static_cast<float>(k->y);
        x.knotenZ[p] = static_cast<float>(k->z);
        x.knotenAnzahl = p + 1;
    }
    p = 0;
    for (DwqbLinie* l = Get_DWQB_Linien(); l; l = l->next, ++p) {
        if (p >= DWQB_EXPORT_MAX) return 1;
        x.linienId[p] = l->id;
        x.linienAnfang[p] = l->anfang ? l->anfang->index : -1;
        x.linienEnde[p] = l->ende ? l->ende->index : -1;
        x.linienDicke[p] = static_cast<float>(l->t);
        // Counted inside the loop, so the count still matches the filled entries when the array is
        // full and 1 is returned.
        x.linienAnzahl = p + 1;
    }
    return 0;
}

int Export_DWQB_Querschnittswerte(void)
{
    // Must come first: the centre-line tables take cosWinkel and sinWinkel from the header.
    Export_Kopf();
    if (Dwqb_Detail_Gewaehlt()) return Export_Detail_Tabellen();
    return Export_Zentrallinie();
}

int Export_DWQB_Linien_Results(void)
{
    DwqbExportFelder& x = Dwqb_Export;
    for (int i = 0; i < x.linienAnzahl; ++i) {
        const DwqbLinie* l = Find_DWQB_Linie(x.linienId[i]);
        if (!l) return 11;
        x.plattenTyp[i] = -2;
        x.plattenSchlankheit[i] = 0.0;
        switch (l->randbedingung) {
        case 2: x.plattenTyp[i] = 0; break;
        case 1: x.plattenTyp[i] = 1; break;
        case 3: x.plattenTyp[i] = 2; break;
        // Continues the line loop, not just the switch: the type stays -2, the slenderness 0, and
        // the end entries keep their previous contents.
        default: continue;
        }
        if (l->gruppenDicke != 0.0)
            x.plattenSchlankheit[i] = std::fabs(l->gruppenLaenge / l->gruppenDicke);
        // Flat position in a table with 33 entries per line, 11 points times 3 places. Adding 30
        // selects the centre of the last point: index 2 with direction 1 gives 96, otherwise 66.
        x.plattenEnden[i][0] = 33 * l->indexAnfang + (l->richtungAnfang == 1 ? 30 : 0);
        x.plattenEnden[i][1] = 33 * l->indexEnde + (l->richtungEnde == 1 ? 30 : 0);
        x.plattenAbzug[i][0] = l->abzugAnfang;
        x.plattenAbzug[i][1] = l->abzugEnde;
    }
    return 0;
}
