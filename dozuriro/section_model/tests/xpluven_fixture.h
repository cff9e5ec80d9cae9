// Small builders for sections of the nonlinear model in the tests. Units as in the library:
// coordinates m, strains mm/m, stresses kN/m2, forces kN, moments kNm.
#ifndef DZ_XPLUVEN_FIXTURE_H
#define DZ_XPLUVEN_FIXTURE_H

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "dozuriro/section_model/xpluven.h"

// A section that is released at the end of the test; the library-wide state is reset around it.
struct PluvenTestQuerschnitt {
    PluvenQuerschnitt* q;
    int32_t naechste_id = 1;

    PluvenTestQuerschnitt() : q(Pluven_Create_Querschnitt(1, 0))
    {
        Pluven_Set_Solver_Mode(0);
        Pluven_Set_Solver_Scale_Factors(nullptr);
        Pluven_Vordehnungsfaktor = 1.0;
    }
    ~PluvenTestQuerschnitt()
    {
        Pluven_Release_Querschnitt(q);
        Pluven_Set_Solver_Mode(0);
        Pluven_Set_Solver_Scale_Factors(nullptr);
        Pluven_Vordehnungsfaktor = 1.0;
    }
    PluvenTestQuerschnitt(const PluvenTestQuerschnitt&) = delete;
    PluvenTestQuerschnitt& operator=(const PluvenTestQuerschnitt&) = delete;

    // An own copy of a predefined line, added to the section.
    PluvenSpannungsdehnungslinie* Linie(const char* name)
    {
        PluvenSpannungsdehnungslinie* l =
            Pluven_Clone_Spannungsdehnungslinie(Pluven_Find_Predefined_Spannungsdehnungslinie(name));
        EXPECT_NE(nullptr, l) << name;
        Pluven_Add_Spannungsdehnungslinie(q, l);
        return l;
    }
    PluvenSpannungsdehnungslinie* Linie(uint32_t typ, const PluvenLinienParameter& p)
    {
        PluvenSpannungsdehnungslinie* l =
            Pluven_Create_Spannungsdehnungslinie(naechste_id++, typ, "Test", &p);
        Pluven_Add_Spannungsdehnungslinie(q, l);
        return l;
    }
    PluvenQuerschnittsknoten* Knoten(double y, double z)
    {
        PluvenQuerschnittsknoten* k = Pluven_Create_Querschnittsknoten(naechste_id++, y, z);
        Pluven_Add_Querschnittsknoten(q, k);
        return k;
    }
    // Area bounded by the polygon's edges in the given order (closed back to the first point).
    PluvenQuerschnittsgruppe* Polygon(PluvenSpannungsdehnungslinie* l,
                                      const std::vector<std::pair<double, double>>& p)
    {
        PluvenQuerschnittsgruppe* g = Pluven_Create_Querschnittsflaeche(naechste_id++, l);
        std::vector<PluvenQuerschnittsknoten*> k;
        for (const auto& xy : p) k.push_back(Knoten(xy.first, xy.second));
        for (size_t i = 0; i < k.size(); ++i) {
            PluvenQuerschnittskante* e =
                Pluven_Create_Querschnittskante(naechste_id++, k[i], k[(i + 1) % k.size()], 0.0);
            Pluven_Add_Querschnittskante(q, e);
            Pluven_Add_Querschnittsflaeche_Kante(g, e);
        }
        Pluven_Add_Querschnittsgruppe(q, g);
        return g;
    }
    // y0 <= y <= y1, z0 <= z <= z1, counter-clockwise unless told otherwise.
    PluvenQuerschnittsgruppe* Rechteck(PluvenSpannungsdehnungslinie* l, double y0, double z0, double y1,
                                       double z1, bool gegen_uhrzeiger = true)
    {
        std::vector<std::pair<double, double>> p = {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
        if (!gegen_uhrzeiger) p = {{y0, z0}, {y0, z1}, {y1, z1}, {y1, z0}};
        return Polygon(l, p);
    }
    PluvenQuerschnittsgruppe* Punkt(PluvenSpannungsdehnungslinie* l, double y, double z, double a)
    {
        PluvenQuerschnittsgruppe* g = Pluven_Create_Querschnittspunktgruppe(naechste_id++, l);
        Pluven_Add_Querschnittspunkt(g, Knoten(y, z), a);
        Pluven_Add_Querschnittsgruppe(q, g);
        return g;
    }
    PluvenQuerschnittsgruppe* Kreis(PluvenSpannungsdehnungslinie* l, double y, double z, double r)
    {
        PluvenQuerschnittsgruppe* g = Pluven_Create_Querschnittskreis(naechste_id++, l, Knoten(y, z), r);
        Pluven_Add_Querschnittsgruppe(q, g);
        return g;
    }
    PluvenQuerschnittsgruppe* Linienzug(PluvenSpannungsdehnungslinie* l, double y0, double z0, double y1,
                                        double z1, double t)
    {
        PluvenQuerschnittsgruppe* g = Pluven_Create_Querschnittsliniengruppe(naechste_id++, l);
        PluvenQuerschnittskante* e =
            Pluven_Create_Querschnittskante(naechste_id++, Knoten(y0, z0), Knoten(y1, z1), 0.0);
        Pluven_Add_Querschnittskante(q, e);
        Pluven_Add_Querschnittslinie(g, e, t);
        Pluven_Add_Querschnittsgruppe(q, g);
        return g;
    }
};

// Steel-like line with sigma = E x eps within +-10 mm/m (E in kN/m2 per mm/m).
inline PluvenLinienParameter Linear_Elastisch(double E)
{
    PluvenLinienParameter p = {};
    p.betaD = p.betaZ = 10.0 * E;
    p.epsD = -10.0;
    p.epsZ = 10.0;
    p.epsu = 20.0;
    p.exponent = 1.0;
    return p;
}

#endif
