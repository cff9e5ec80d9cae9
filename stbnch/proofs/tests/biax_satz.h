// Fixture of the biaxial proofs: a record of a b × h rectangle (cm) with four corner groups of one
// bar each (unit area 1 cm², so a group's weight is its area), a linear concrete without tension
// (fcd 20 MN/m² at -2 ‰: Ec 10000 MN/m², fctm 2.9) and a linear steel (Es 200000, fyd = ftd,
// 435 MN/m² unless given),
// its model made current; the design requests take the forces about the concrete centroid
// (mid-height; y right, z down).
#ifndef BIAX_SATZ_H
#define BIAX_SATZ_H

#include <cmath>
#include <memory>
#include <vector>

#include "stbnch/section/calc21_record.h"
#include "profiles/pluven_anfragen.h"
#include "material/pluven_material.h"
#include "dozuriro/section_model/xpluven.h"

// A concrete area group (linear, no tension) bounded by four corners (m), added to q.
inline PluvenQuerschnittsgruppe* Beton_Viereck(PluvenQuerschnitt* q, const double (*ecken)[2])
{
    PluvenSpannungsdehnungslinie* l = Create_Pluven_Beton_Linie(1, 30, 20.0, -2.0, -3.5, 0, 1.0, 0, 0, 0);
    Pluven_Add_Spannungsdehnungslinie(q, l);
    PluvenQuerschnittsgruppe* g = Pluven_Create_Querschnittsflaeche(1, l);
    Pluven_Add_Querschnittsgruppe(q, g);
    PluvenQuerschnittsknoten* k[4];
    for (int i = 0; i < 4; ++i) Pluven_Add_Querschnittsknoten(q, k[i] = Pluven_Create_Querschnittsknoten(i + 1, ecken[i][0], ecken[i][1]));
    for (int i = 0; i < 4; ++i) {
        PluvenQuerschnittskante* e = Pluven_Create_Querschnittskante(i + 1, k[i], k[(i + 1) % 4], 0.0);
        Pluven_Add_Querschnittskante(q, e);
        Pluven_Add_Querschnittsflaeche_Kante(g, e);
    }
    return g;
}

struct BiaxSatz {
    std::unique_ptr<Calc21Record> r{new Calc21Record()};
    PluvenQuerschnitt* q = nullptr;
    std::vector<PluvenQuerschnittsgruppe*> gruppen;
    std::vector<Calc21Schnittgroesse> lasten = std::vector<Calc21Schnittgroesse>(8);
    double anfrage[6] = {};
    PluvenRequestErgebnis antwort;

    explicit BiaxSatz(double b = 30.0, double h = 50.0, double a = 5.0, double fyd = 435.0)
    {
        Calc21Record& c = *r;
        Clear_Material_Set(&c.Materialien);
        Create_Material_Set(&c.Materialien, 1, 4);
        c.Materialien.Normfamilie = 1;
        BetonKlasse& k = c.Materialien.Beton[0];
        k.Klassenindex = 30, k.Fck = 30.0, k.Fcd = 20.0, k.Eps_c = -2.0, k.Eps_cu = -3.5, k.Exponent = 1.0;
        k.Ecm = 10000.0, k.Fctm = 2.9;
        for (int i = 0; i < 4; ++i) {
            MaterialKlasse& s = c.Materialien.Stahl[i];
            s.Klassenindex = 13, s.Fyk = 500.0, s.Fyd = s.Ftd = fyd, s.Eps_uk = 25.0, s.Es = 200000.0;
        }
        c.Querschnittstyp = Q21_RECHTECK;
        c.Bewehrungsanordnung = 0;
        c.Hoehe = c.Schub_Hoehe = h, c.Breite = c.Schub_Breite = b;
        c.Achsabstand_Unten = c.Achsabstand_Oben = c.Achsabstand_YP = c.Achsabstand_YM = a;
        c.Betonflaeche = b * h * 1e-4;
        c.Gruppe_Beton = 0, c.Gruppe_Betonteile = 1, c.Gruppe_Punktstahl = 1, c.Gruppe_Linienstahl = 5;
        c.Gruppe_Zusatzbeton = 5, c.gruppe_verdraengt = -1;
        c.Gruppen_Anzahl = 4;
        for (int i = 0; i < 4; ++i) {
            Calc21Gruppe& g = c.Gruppen[i];
            g.Klasse = 1, g.As_min = 0.0, g.As_max = 1000.0, g.Grenzdurchmesser = 16.0, g.Klasse_Wirksam = 1;
        }
        c.Berechnungsart = 1;
        c.Spannung_Option = c.Riss_Worte[RISS21_BEMESSUNGSMODUS] = c.Ermuedung_Option = 1;
        c.Spannung_Schnittgroessen = Calc21Feld{0, 0, lasten.data()};
        c.Schnittgroessen = Calc21Feld{0, 0, lasten.data()};

        q = Pluven_Create_Querschnitt(1, 0);
        const double w = 0.005 * b, hh = 0.01 * h, am = 0.01 * a;
        const double ecken[4][2] = {{w, hh}, {-w, hh}, {-w, 0.0}, {w, 0.0}};
        gruppen.push_back(Beton_Viereck(q, ecken));
        const double lage[4][2] = {{w - am, hh - am}, {am - w, hh - am}, {am - w, am}, {w - am, am}};
        for (int i = 0; i < 4; ++i) {
            PluvenSpannungsdehnungslinie* ls = Create_Pluven_Stahl_Linie(1, 13, fyd, fyd, 25.0, 0, 200000.0, 0);
            Pluven_Add_Spannungsdehnungslinie(q, ls);
            PluvenQuerschnittsgruppe* g = Pluven_Create_Querschnittspunktgruppe(i + 2, ls);
            PluvenQuerschnittsknoten* k5 = Pluven_Create_Querschnittsknoten(i + 5, lage[i][0], lage[i][1]);
            Pluven_Add_Querschnittsknoten(q, k5);
            Pluven_Add_Querschnittspunkt(g, k5, 1e-4);
            Pluven_Add_Querschnittsgruppe(q, g);
            gruppen.push_back(g);
        }
        gruppen.push_back(nullptr);
        Pluven_Select_Current_Querschnitt(0, 0, 0, q, 1, 1);
    }
    ~BiaxSatz()
    {
        Pluven_Release_Current_Querschnitt();
        Pluven_Release_Querschnitt(q);
        Free_Material_Set(&r->Materialien);
    }
    // Combination c of the lists: N, My, Mz (and shear forces Vy, Vz).
    void Last(int c, double N, double My, double Mz, double Vy = 0.0, double Vz = 0.0)
    {
        Calc21Schnittgroesse& s = lasten[c];
        s = Calc21Schnittgroesse{};
        s.w[1] = N, s.w[2] = My, s.w[3] = Mz, s.w[9] = Vy, s.w[10] = Vz;
        if (c + 1 > r->Spannung_Schnittgroessen.Anzahl) r->Spannung_Schnittgroessen.Anzahl = r->Schnittgroessen.Anzahl = c + 1;
    }
};

// Cracked rectangle under My (N = 0), bottom steel As at depth d, linear concrete Ec without
// tension, steel Es: neutral axis from b x²/2 = n As (d - x), I = b x³/3 + n As (d - x)².
struct ZustandII {
    double x, I, n;
    ZustandII(double b, double d, double As, double Ec, double Es) : n(Es / Ec)
    {
        const double nA = n * As;
        x = (-nA + std::sqrt(nA * nA + 2.0 * b * nA * d)) / b;
        I = b * x * x * x / 3.0 + nA * (d - x) * (d - x);
    }
    // Stress at depth z below the top edge for moment M (steel: times n), kN/m².
    double Beton(double M, double z) const { return M * (z - x) / I; }
    double Stahl(double M, double z) const { return n * M * (z - x) / I; }
};

#endif
