// The test section of the nonlinear model (see testquerschnitt.h).
#include "stbnch/proofs/testquerschnitt.h"

#include <algorithm>
#include <cmath>

#include "stbnch/section/calc21_record.h"
#include "profiles/pluven_anfragen.h"
#include "material/pluven_material.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

const double EPS_F = 1.1920928955078125e-7;

bool Alle_Null(const double* r) { return std::fabs(r[0]) < EPS_F && std::fabs(r[1]) < EPS_F && std::fabs(r[2]) < EPS_F; }

double Oder_Null(double s) { return std::fabs(s) < EPS_F ? 0.0 : s; }

// Depth h and half width w of the substitute rectangle, m.
void Abmessungen(const Calc21Record* r, double* h, double* w)
{
    switch (r->Querschnittstyp) {
    case Q21_RECHTECK:
    case Q21_PLATTENBALKEN:
    case Q21_I: *h = 0.01 * r->Hoehe, *w = 0.005 * Get_Calc21_Kleinste_Breite(r); break;
    case Q21_POLYGON: *h = 0.01 * r->Schub_Hoehe, *w = 0.005 * r->Schub_Breite; break;
    default: *h = *w = 0.0; break;
    }
}

// Builds the rectangle with its concrete and bars; false when a line cannot be made.
bool Aufbauen(PluvenQuerschnitt* q, const Calc21Record* r, const double* flaechen, int stabzahl)
{
    const MaterialSet& m = r->Materialien;
    if (m.Anzahl_Beton < 1 || !m.Beton) return false;
    const BetonKlasse& b = m.Beton[0];
    PluvenSpannungsdehnungslinie* lb = Create_Pluven_Beton_Linie(m.Normfamilie, b.Klassenindex, b.Fcd, b.Eps_c,
                                                                 b.Eps_cu, b.Eps_V, b.Exponent, b.P9, b.P10, 0);
    if (!lb) return false;
    Pluven_Add_Spannungsdehnungslinie(q, lb);
    PluvenQuerschnittsgruppe* beton = Pluven_Create_Querschnittsflaeche(1, lb);
    if (!beton) return false;
    Pluven_Add_Querschnittsgruppe(q, beton);

    double h, w;
    Abmessungen(r, &h, &w);
    const double ecken[4][2] = {{w, h}, {-w, h}, {-w, 0.0}, {w, 0.0}};
    PluvenQuerschnittsknoten* k[4];
    for (int i = 0; i < 4; ++i) {
        k[i] = Pluven_Create_Querschnittsknoten(i + 1, ecken[i][0], ecken[i][1]);
        if (!k[i]) return false;
        Pluven_Add_Querschnittsknoten(q, k[i]);
    }
    for (int i = 0; i < 4; ++i) {
        PluvenQuerschnittskante* e = Pluven_Create_Querschnittskante(i + 1, k[i], k[(i + 1) % 4], 0.0);
        if (!e) return false;
        Pluven_Add_Querschnittskante(q, e);
        Pluven_Add_Querschnittsflaeche_Kante(beton, e);
    }

    const double al = 0.01 * r->Achsabstand_YP, ar = 0.01 * r->Achsabstand_YM, au = 0.01 * r->Achsabstand_Unten, ao = 0.01 * r->Achsabstand_Oben;
    const double lage[4][2] = {{w - al, h - au}, {ar - w, h - au}, {ar - w, ao}, {w - al, ao}};
    for (int i = 0; i < stabzahl; ++i) {
        if (m.Anzahl_Stahl < 1 || !m.Stahl) return false;
        const MaterialKlasse& s = m.Stahl[std::min(i, m.Anzahl_Stahl - 1)];
        PluvenSpannungsdehnungslinie* ls =
            Create_Pluven_Stahl_Linie(m.Normfamilie, s.Klassenindex, s.Fyd, s.Ftd, s.Eps_uk, s.Eps_V, s.Es, 0);
        if (!ls) return false;
        Pluven_Add_Spannungsdehnungslinie(q, ls);
        PluvenQuerschnittsgruppe* g = Pluven_Create_Querschnittspunktgruppe(i + 2, ls);
        if (!g) return false;
        Pluven_Add_Querschnittsgruppe(q, g);
        PluvenQuerschnittsknoten* n = Pluven_Create_Querschnittsknoten(i + 5, lage[i][0], lage[i][1]);
        if (!n) return false;
        Pluven_Add_Querschnittsknoten(q, n);
        Pluven_Add_Querschnittspunkt(g, n, flaechen[i] * 0.0001);
    }
    return true;
}

}  // namespace

int Create_Pluven_Test_Querschnitt(double N, double My, double Mz, const double* flaechen,
                                   const Calc21Record* record, PluvenQuerschnitt* aufrufer, int bezug,
                                   const char*, int stabzahl, double* beton_spannungen,
                                   double* stab_spannungen)
{
    if (!record || !flaechen || stabzahl < 1 || stabzahl > 4) return 0;
    PluvenQuerschnitt* q = Pluven_Create_Querschnitt(1, 0);
    int ok = 0;
    if (q && Aufbauen(q, record, flaechen, stabzahl) && Pluven_Select_Current_Querschnitt(0, 0, 0, q, 1, 1)) {
        double anfrage[6] = {N, My, Mz, 0.0, 0.0, 0.0};
        static PluvenRequestErgebnis antwort;
        const double* a = antwort.werte;
        Pluven_Query_Current_Querschnitt(2, anfrage, &antwort);
        ok = !Alle_Null(a + 3);
        if (!ok) {
            Pluven_Query_Current_Querschnitt(3, anfrage, &antwort);
            ok = std::fabs(a[6]) >= EPS_F && !Alle_Null(a + 3);
        }
        if (ok) {
            const int kb = Pluven_Count_Querschnittsflaeche_Kanten(Pluven_Get_Querschnittsgruppe(q, 0));
            for (int k = 0; k < kb; ++k) beton_spannungen[k] = Oder_Null(a[22 + k]);
            for (int i = 0; i < stabzahl; ++i) stab_spannungen[i] = Oder_Null(a[22 + kb + i]);
        }
    }
    if (q) Pluven_Release_Querschnitt(q);
    // The caller's section current again; without one, the test section is not left current.
    if (!Pluven_Select_Current_Querschnitt(0, 0, 0, aufrufer, bezug, 0)) Pluven_Release_Current_Querschnitt();
    return ok;
}
