// A concrete rectangle of the nonlinear model for the material tests.
#ifndef PLUVEN_TESTRECHTECK_H
#define PLUVEN_TESTRECHTECK_H

#include "dozuriro/section_model/xpluven.h"

// Adds the line and an area group over y0..y1, z0..z1 (m) with it to the section; ids from `id`
// on. The group.
inline PluvenQuerschnittsgruppe* Add_Test_Betonrechteck(PluvenQuerschnitt* q, PluvenSpannungsdehnungslinie* l,
                                                       double y0, double z0, double y1, double z1, int32_t& id)
{
    Pluven_Add_Spannungsdehnungslinie(q, l);
    PluvenQuerschnittsgruppe* g = Pluven_Create_Querschnittsflaeche(id++, l);
    const double p[4][2] = {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
    PluvenQuerschnittsknoten* k[4];
    for (int i = 0; i < 4; ++i) Pluven_Add_Querschnittsknoten(q, k[i] = Pluven_Create_Querschnittsknoten(id++, p[i][0], p[i][1]));
    for (int i = 0; i < 4; ++i) {
        PluvenQuerschnittskante* e = Pluven_Create_Querschnittskante(id++, k[i], k[(i + 1) % 4], 0);
        Pluven_Add_Querschnittskante(q, e);
        Pluven_Add_Querschnittsflaeche_Kante(g, e);
    }
    Pluven_Add_Querschnittsgruppe(q, g);
    return g;
}

#endif
