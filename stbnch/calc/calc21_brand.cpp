// Fire design of a biaxial case: hot values at the given temperature, the hot model of the
// rectangle with the designed areas and its capacity per force record; the tabulated methods.
#include "calc21_brand.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "brand_abminderung.h"
#include "calc21_kern.h"
#include "calc21_modell.h"
#include "feuerwiderstand.h"
#include "juv_notbuilt.h"
#include "nad_ec2.h"
#include "pluven_material.h"

namespace {

// Fire results of the record (Brand_Ergebnis.werte).
enum { BW_FC = 0, BW_EC, BW_FCT, BW_EPS_C1, BW_EPS_CU1, BW_OFFSET };
// Per-group fire results (Gruppenergebnisse[i].brand_stahl).
enum { GW_FY = 0, GW_FP, GW_ES, GW_OFFSET };

void Werte_Fehlschlag(Calc21Record* r, int gruppen, double wert)
{
    for (int j = 0; r->Ergebnisse && j < r->Schnittgroessen.Anzahl; ++j)
        for (int i = 0; i < gruppen; ++i) r->Ergebnisse[j].As_brand[i] = wert;
}

// Hot concrete and steel values at the uniform temperature; the aggregate and high-strength
// options.
void Heisse_Werte(Calc21Record* r, int aggregate, int hochfest)
{
    const BetonKlasse& b = r->Materialien.Beton[0];
    double k = 1, kt = 1, e1 = 0, eu = 0, th = 0;
    Calc_Beton_Abminderung(r->Brand_Temperatur, aggregate, hochfest, 0, &k, &kt, &e1, &eu, &th);
    double* w = r->Brand_Ergebnis.werte;
    w[BW_FC] = k * b.Fck;
    w[BW_EC] = k * k * b.Ecm;
    w[BW_FCT] = kt * b.Fctm;
    w[BW_EPS_C1] = e1;
    w[BW_EPS_CU1] = eu;
    w[BW_OFFSET] = (r->Brand_Flags & 1) ? 0.0 : -th;
    const MaterialSet& m = r->Materialien;
    const int klasse_x = m.Nad ? m.Nad->Betonstahl_Klasse : 0;
    for (int i = 0; i < r->Gruppen_Anzahl && m.Anzahl_Stahl > 0; ++i) {
        const MaterialKlasse& s = m.Stahl[std::min(i, m.Anzahl_Stahl - 1)];
        double f[4] = {1, 1, 1, 0};
        Calc_Stahl_Abminderung(r->Gruppen[i].Brandwert, r->Brand_Stahlart, 0, 0, klasse_x, &f[0], &f[1], &f[2], &f[3]);
        double* g = r->Gruppenergebnisse[i].brand_stahl;
        g[GW_FY] = f[0] * s.Fyk;
        g[GW_FP] = f[1] * s.Fyk;
        g[GW_ES] = f[2] * s.Es;
        g[GW_OFFSET] = (r->Brand_Flags & 1) ? 0.0 : -f[3];
    }
}

// The fire material set: partial factors 1, the hot concrete, per group a steel entry with its
// hot values and characteristic strengths as design strengths. 0, or 1 for lack of memory.
int Brand_Materialien(const Calc21Record* r, int hochfest_option, MaterialSet* f)
{
    Clear_Material_Set(f);
    Copy_Material_Set(&r->Materialien, f);
    if (!f->Beton || (r->Gruppen_Anzahl > 0 && !f->Stahl)) return 1;
    f->Gesetz_Art = 4;
    f->Gamma_C = f->Gamma_S = 1.0;
    const double* w = r->Brand_Ergebnis.werte;
    BetonKlasse& b = f->Beton[0];
    const double fck = r->Materialien.Beton[0].Fck;
    double fc = w[BW_FC], eps = -w[BW_EPS_C1];
    if (hochfest_option == 2) {
        b.Exponent = 10000.0;
        fc *= fck > 50.1 ? 1 + (50 - fck) * 0.005 : 1.0;
        eps *= fck > 50.1 ? 0.8 + (50 - fck) * 0.0025 : 0.8;
    }
    b.Fck = b.Fcd = fc;
    b.Ecm = w[BW_EC];
    b.Fctm = w[BW_FCT];
    b.Eps_c = eps;
    b.Eps_cu = -w[BW_EPS_CU1];
    b.Eps_V = w[BW_OFFSET];
    b.Klassenindex = BETON_FREI;
    for (int i = 0; i < f->Anzahl_Stahl; ++i) {
        MaterialKlasse& s = f->Stahl[i];
        const int g = std::min(i, std::max(0, r->Gruppen_Anzahl - 1));
        const double* h = r->Gruppenergebnisse[g].brand_stahl;
        if (g < r->Gruppen_Anzahl) {
            s.Fyk = h[GW_FY];
            s.Fy = h[GW_FP];
            s.Es = h[GW_ES];
            s.Eps_V = h[GW_OFFSET];
        }
        s.Eps_uk = s.Eps_s_lim = s.Klassenindex == 4 ? 150.0 : 50.0;
        s.Klassenindex = STAHL_FREI;
        s.Fyd = s.Fyk;
        s.Ftd = std::max(s.Ftd, s.Fyk);
    }
    return 0;
}

// The general method on the temperature field of the section (the field's point groups with
// their temperatures): not built yet; the fire slots stay failed and the case fails.
int Feldverfahren_21(Calc21Record* r, int n)
{
    JUV_NOT_YET_BUILT();
    Werte_Fehlschlag(r, n, -1.0);
    return K21_ALLGEMEIN;
}

// General method on the hot model; the core's code.
int Allgemeines_Verfahren(Calc21Record* r, PluvenQuerschnitt* normal, int aggregate, int hochfest,
                          int hochfest_option)
{
    const int n = r->Gruppen_Anzahl;
    if (r->Brand_Verfahren >= 0 || r->Brand_Zonenoption) return Feldverfahren_21(r, n);
    Heisse_Werte(r, aggregate, hochfest);
    MaterialSet f{};
    if (Brand_Materialien(r, hochfest_option, &f)) {
        Free_Material_Set(&f);
        return K21_ALLGEMEIN;
    }
    PluvenQuerschnittsgruppe* slots[CALC21_MAX_SLOTS] = {};
    PluvenQuerschnitt* q = Build_Brand_Querschnitt(r, &f, r->Brand_Seitenabminderung, nullptr, 0, slots);
    if (!q || !Pluven_Select_Current_Querschnitt(0, 0, 0, q, 1, 1)) {
        if (q) Pluven_Release_Querschnitt(q);
        Free_Material_Set(&f);
        Werte_Fehlschlag(r, n, -1.0);
        return K21_OK;
    }
    int code = K21_OK;
    const Calc21Schnittgroesse* kraefte = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
    static PluvenRequestErgebnis antwort;
    for (int j = 0; kraefte && r->Ergebnisse && j < r->Schnittgroessen.Anzahl; ++j) {
        const double* w = kraefte[j].w;
        if (std::fabs(w[1]) < 0.001 && std::fabs(w[2]) < 0.001 && std::fabs(w[3]) < 0.001) continue;
        Calc21Ergebnis* e = &r->Ergebnisse[j];
        double flaechen[CALC21_MAX_GRUPPEN] = {};
        for (int i = 0; i < n; ++i) flaechen[i] = r->Gruppenwerte[i][0];  // weights of the unit entries (cm²)
        double anfrage[6] = {w[1], w[2], w[3], 1.0, 0.0, 100.0};
        const int a = Calc_Pluven_Tragsicherheit(flaechen, q, anfrage, &antwort);
        // The request scales the areas to the fire forces: a scale above 1 means the designed
        // areas do not carry them.
        const bool zu_wenig = a == 7 || (a == 0 && antwort.werte[18] > 1.005);
        if (a == 3 || a == 6 || zu_wenig) {
            code = zu_wenig ? K21_DEHNUNG : K21_ALLGEMEIN;
            break;
        }
        e->brand_ausnutzung = antwort.werte[6];
        for (int i = 0; i < n; ++i) e->As_brand[i] = flaechen[i];
    }
    if (code != K21_OK) Werte_Fehlschlag(r, n, -code);
    Pluven_Release_Current_Querschnitt();
    Pluven_Release_Querschnitt(q);
    Free_Material_Set(&f);
    Pluven_Select_Current_Querschnitt(0, 0, 0, normal, r->Schnittgroessen.Art, 0);
    return code;
}

// Tabulated methods: the load level of the table times the given level scales the forces of a
// capacity check; its relative capacity goes to the fire slot, -1 without capacity.
void Tabellenverfahren(Calc21Record* r)
{
    const MaterialSet& m = r->Materialien;
    const double b = std::min(r->Breite, r->Hoehe), h = std::max(r->Breite, r->Hoehe);
    const double a = std::max({r->Achsabstand_Oben, r->Achsabstand_Unten, r->Achsabstand_YP, r->Achsabstand_YM});
    double As = 0.0;
    for (int i = 0; i < r->Gruppen_Anzahl; ++i) As += r->Gruppenwerte[i][0];
    const double fyd = m.Anzahl_Stahl > 0 ? m.Stahl[0].Fyd : 0.0;
    const double fcd = m.Anzahl_Beton > 0 ? m.Beton[0].Fcd : 0.0;
    double faktor;
    if (r->Brand_Tabelle == 57) {
        faktor = Calc_Feuerwiderstand_Gl57(0, b, h, a, r->Brand_Knicklaenge, 4, As, fyd, fcd, 1.0, r->Brand_Klasse);
    } else {
        faktor = Check_Brand_Mindestwerte(r->Brand_Wert > 0.001, r->Brand_Tabelle, 0, r->Brand_Knicklaenge, As,
                                          r->Betonflaeche * 1e4, 4, 10 * b, 10 * a, r->Brand_Klasse);
        if (faktor < 0.0) faktor *= 0.7;
    }
    const Calc21Schnittgroesse* kraefte = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
    static PluvenRequestErgebnis antwort;
    for (int j = 0; kraefte && r->Ergebnisse && j < r->Schnittgroessen.Anzahl; ++j) {
        Calc21Schnittgroesse k = kraefte[j];
        for (int i = 1; i < 4; ++i) k.w[i] *= r->Brand_Lastniveau * faktor;
        Calc21Ergebnis probe = r->Ergebnisse[j];
        const int c = Calc_Sicherheitsbeiwert_21(&k, 1.0, 0.0, &probe, &antwort);
        r->Ergebnisse[j].brand_ausnutzung = c == 0 || c == 2 ? probe.t : -1.0;
    }
}

}  // namespace

PluvenQuerschnitt* Build_Brand_Querschnitt(const Calc21Record* r, const MaterialSet* brand,
                                           const double reduktion[4], const double* feld, int feld_flag,
                                           PluvenQuerschnittsgruppe** slots)
{
    if (!r || !brand || r->Querschnittstyp != Q21_RECHTECK || (feld_flag && !feld)) return nullptr;
    if (brand->Anzahl_Beton < 1 || !brand->Beton) return nullptr;
    auto heiss = std::make_unique<Calc21Record>(*r);
    heiss->Hoehe -= reduktion[0] + reduktion[1];
    heiss->Breite -= reduktion[2] + reduktion[3];
    heiss->Achsabstand_Oben = std::max(0.1, r->Achsabstand_Oben - reduktion[0]);
    heiss->Achsabstand_Unten = std::max(0.1, r->Achsabstand_Unten - reduktion[1]);
    heiss->Achsabstand_YP = std::max(0.1, r->Achsabstand_YP - reduktion[2]);
    heiss->Achsabstand_YM = std::max(0.1, r->Achsabstand_YM - reduktion[3]);
    if (heiss->Hoehe <= 0.0 || heiss->Breite <= 0.0) return nullptr;
    const BetonKlasse& b = brand->Beton[0];
    PluvenSpannungsdehnungslinie* beton = Create_Pluven_Beton_Linie(brand->Normfamilie, b.Klassenindex, b.Fcd, b.Eps_c,
                                                                   b.Eps_cu, b.Eps_V, b.Exponent, b.P9, b.P10, 0);
    const int n = std::min(brand->Anzahl_Stahl, static_cast<int32_t>(CALC21_MAX_GRUPPEN));
    PluvenSpannungsdehnungslinie* stahl[CALC21_MAX_GRUPPEN] = {};
    bool ok = beton != nullptr;
    for (int i = 0; i < n; ++i) {
        const MaterialKlasse& s = brand->Stahl[i];
        stahl[i] = Create_Pluven_Stahl_Linie(brand->Normfamilie, s.Klassenindex, s.Fyd, s.Ftd, s.Eps_uk, s.Eps_V,
                                             s.Es, 0);
        ok = ok && stahl[i];
    }
    if (!ok) {
        Pluven_Free_Spannungsdehnungslinie(beton);
        for (PluvenSpannungsdehnungslinie* l : stahl) Pluven_Free_Spannungsdehnungslinie(l);
        return nullptr;
    }
    return Create_Calc21_Querschnittsmodell(heiss.get(), beton, stahl, n, slots);
}

int Calc_Kern_21_Brand(Calc21Record* r, PluvenQuerschnitt* q, PluvenQuerschnittsgruppe**, FILE*)
{
    if (!r || r->Berechnungsart != B21_BEMESSUNG) return K21_OK;
    const MaterialSet& m = r->Materialien;
    if (m.Anzahl_Beton < 1 || !m.Beton) return K21_ALLGEMEIN;
    for (int j = 0; r->Ergebnisse && j < r->Schnittgroessen.Anzahl; ++j) r->Ergebnisse[j].brand_ausnutzung = -1.0;
    const BetonKlasse& b = m.Beton[0];
    const int aggregate = b.Leichtbeton == 0 ? r->Brand_Zuschlag : 2;
    const int hochfest = b.Fck > 54.9 && m.Nad ? m.Nad->Hochfest_Klasse : 0;
    int code = K21_OK;
    if (r->Brandbemessung && r->Querschnittstyp == Q21_RECHTECK && !m.Normkennung_Oenorm)
        code = Allgemeines_Verfahren(r, q, aggregate, hochfest, hochfest);
    if (code == K21_OK && r->Brand_Tabellen && r->Brand_Bauteil != 2) Tabellenverfahren(r);
    return code;
}
