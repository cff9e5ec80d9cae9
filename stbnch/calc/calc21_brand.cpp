// Fire design of a biaxial case: hot values at the given temperature or from the temperature
// field of the section, the hot model of the rectangle with the designed areas and its capacity
// per force record; the tabulated methods.
#include "stbnch/calc/calc21_brand.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "stbnch/proofs/brand.h"
#include "stbnch/proofs/brand_abminderung.h"
#include "stbnch/calc/calc21_gebrauch.h"
#include "stbnch/calc/calc21_kern.h"
#include "stbnch/section/calc21_modell.h"
#include "stbnch/calc/calc21_nachweise.h"
#include "juvlib/juv_heap.h"
#include "nad/nad_ec2.h"
#include "profiles/pluven_anfragen.h"
#include "material/pluven_material.h"

namespace {

const char kQuelle[] = "calc_21";
const double EINHEIT = 0.0001;  // 1 cm² in m²
const int KANTENPUNKTE = 10;    // point groups of an edge line on a temperature field
const char kTitel[] = "'heißer' Querschnitt:";

FILE* g_liste = nullptr;
QuerschnittDruckFct g_liste_fct = nullptr;

bool Ohne_Offset(const Calc21Record* r) { return (r->Brand_Flags & BRAND21_OHNE_VORDEHNUNG) != 0; }

void Werte_Fehlschlag(Calc21Record* r, int gruppen, double wert)
{
    for (int j = 0; r->Ergebnisse && j < r->Schnittgroessen.Anzahl; ++j)
        for (int i = 0; i < gruppen; ++i) r->Ergebnisse[j].As_brand[i] = wert;
}

// Hot yield and proof strength, modulus and offset strain of a steel entry at theta.
void Stahl_Heisswerte(const Calc21Record* r, const MaterialKlasse& s, double theta, double h[4])
{
    const MaterialSet& m = r->Materialien;
    const int klasse_x = m.Nad ? m.Nad->Betonstahl_Klasse : 0;
    double f[4] = {1, 1, 1, 0};
    Calc_Stahl_Abminderung(theta, r->Brand_Stahlart, 0, 0, klasse_x, &f[0], &f[1], &f[2], &f[3]);
    h[GW21_FY] = f[0] * s.Fyk;
    h[GW21_FP] = f[1] * s.Fyk;
    h[GW21_ES] = f[2] * s.Es;
    h[GW21_OFFSET] = Ohne_Offset(r) ? 0.0 : -f[3];
}

// Hot values (when given) into a steel entry of the fire set; its characteristic strengths
// become its design strengths.
void Stahl_Setzen(MaterialKlasse& s, const double* h)
{
    if (h) {
        s.Fyk = h[GW21_FY];
        s.Fy = h[GW21_FP];
        s.Es = h[GW21_ES];
        s.Eps_V = h[GW21_OFFSET];
    }
    s.Fyd = s.Fyk;
    s.Ftd = std::max(s.Ftd, s.Fyk);
}

// Hot concrete values at theta for the aggregate and high-strength options.
void Beton_Heisswerte(Calc21Record* r, double theta, int aggregate, int hochfest)
{
    const BetonKlasse& b = r->Materialien.Beton[0];
    double k = 1, kt = 1, e1 = 0, eu = 0, th = 0;
    Calc_Beton_Abminderung(theta, aggregate, hochfest, 0, &k, &kt, &e1, &eu, &th);
    double* w = r->Brand_Ergebnis.werte;
    w[BW21_FC] = k * b.Fck;
    w[BW21_EC] = k * k * b.Ecm;
    w[BW21_FCT] = kt * b.Fctm;
    w[BW21_EPS_C1] = e1;
    w[BW21_EPS_CU1] = eu;
    w[BW21_OFFSET] = Ohne_Offset(r) ? 0.0 : -th;
    w[BW21_TEMPERATUR] = theta;
    w[BW21_FAKTOR] = k;
}

// Hot values at the uniform temperature: the concrete, and each group's steel at its fire value.
void Heisse_Werte(Calc21Record* r, int aggregate, int hochfest)
{
    Beton_Heisswerte(r, r->Brand_Temperatur, aggregate, hochfest);
    const MaterialSet& m = r->Materialien;
    for (int i = 0; i < r->Gruppen_Anzahl && m.Anzahl_Stahl > 0; ++i)
        Stahl_Heisswerte(r, m.Stahl[std::min(i, m.Anzahl_Stahl - 1)], r->Gruppen[i].Brandwert,
                         r->Gruppenergebnisse[i].brand_stahl);
}

// The fire record of the section from the fire settings of the case.
void Brandrecord_Fuellen(const Calc21Record* r, BrandRecord* b, int aggregate, int hochfest)
{
    Free_Brand_Record(b);
    b->sectionKind = 0;
    b->dimension1 = r->Breite;
    b->dimension2 = r->Hoehe;
    b->exposure = r->Brand_Seiten;
    b->duration = r->Brand_Dauer;
    b->zoneCount = r->Brand_Zonen;
    b->zoneExponent = r->Brand_Zonenoption;
    b->method = std::max(r->Brand_Verfahren, 0);
    b->aggregate = aggregate;
    b->strengthClass = hochfest;
    b->strengthClassFactor = 1.0;
    b->spare = r->Brand_Stahlart;
    b->conductivityLimit = r->Brand_Leitfaehigkeit_Grenze;
    b->density = r->Brand_Rohdichte > 0.001 ? r->Brand_Rohdichte : 2300.0;
    b->moisture = r->Brand_Feuchte;
    b->isothermTemperature = r->Brand_Grenzwert;
    // Heat transfer at the fired faces: the standard values of the convection factor (W/m²K) and
    // of the emissivity of concrete.
    b->convection = 25.0;
    b->emissivity = 0.7;
    b->reserved = 1;
    b->field.status = -1;
}

// A tracked copy of n elements of the given size into the slot (its old block freed); the count.
int Block_Kopieren(void** slot, const void* quelle, int n, size_t groesse)
{
    Free_Calc21_Feld(slot);
    if (!quelle || n < 1) return 0;
    *slot = JUVCalloc(kQuelle, __LINE__, __func__, n, groesse);
    if (!*slot) return 0;
    std::memcpy(*slot, quelle, n * groesse);
    return n;
}

// The temperature field of the section with the hot concrete values from it and the side
// reductions (zone option: the damaged depth at each fired face); the core's code.
int Feldwerte(Calc21Record* r, BrandRecord* b, int aggregate, int hochfest, double red[4])
{
    Brandrecord_Fuellen(r, b, aggregate, hochfest);
    const int a = Calc_Brandbemessung(b);
    if (a <= 0) return a == -1 ? K21_ABBRUCH : K21_ALLGEMEIN;
    const Temperaturfeld& t = b->field;
    Beton_Heisswerte(r, b->governingTemperature, aggregate, hochfest);
    Calc21Brandergebnis& e = r->Brand_Ergebnis;
    double* w = e.werte;
    if (!Ohne_Offset(r)) {
        // Method 3 takes the mean thermal strain of the section as the offset.
        if (b->method == 3)
            w[BW21_OFFSET] = -Calc_Mittlere_Temperaturdehnung(t.pointCount, t.points, t.orientation, aggregate, 1);
        Calc_Brand_Querschnittswerte(t.pointCount, t.points, t.orientation, aggregate, nullptr, &w[BW21_KRUEMMUNG],
                                     &w[BW21_RICHTUNG]);
    }
    w[BW21_TEMPERATUR_M] = b->temperatureM;
    w[BW21_FAKTOR_M] = b->reductionM;
    w[BW21_ORIENTIERUNG] = t.orientation;
    e.abminderung[BA21_TIEFE] = b->damagedDepth;
    e.abminderung[BA21_ZONENLAENGE] = b->zoneLength;
    if (r->Brand_Zonenoption) {
        const int seite[4] = {BRAND_SEITE_OBEN, BRAND_SEITE_UNTEN, BRAND_SEITE_LINKS, BRAND_SEITE_RECHTS};
        for (int k = 0; k < 4; ++k) red[k] = (r->Brand_Seiten & seite[k]) ? b->damagedDepth : 0.0;
    }
    e.anzahl[0] = Block_Kopieren(reinterpret_cast<void**>(&e.feld[0]), t.points, t.pointCount, sizeof(TemperaturPunkt));
    e.anzahl[1] = Block_Kopieren(reinterpret_cast<void**>(&e.feld[1]), b->zoneTemperatures, b->zoneCount,
                                 sizeof(double));
    return K21_OK;
}

// The fire material set: partial factors 1, the hot concrete; the steel entries with their
// group's hot values (gruppenwerte) or still cold for the field, characteristic strengths as
// design strengths. 0, or 1 for lack of memory.
int Brand_Materialien(const Calc21Record* r, int hochfest_option, bool gruppenwerte, MaterialSet* f)
{
    Clear_Material_Set(f);
    Copy_Material_Set(&r->Materialien, f);
    if (!f->Beton || (r->Gruppen_Anzahl > 0 && !f->Stahl)) return 1;
    f->Gesetz_Art = 4;
    f->Gamma_C = f->Gamma_S = 1.0;
    const double* w = r->Brand_Ergebnis.werte;
    BetonKlasse& b = f->Beton[0];
    const double fck = r->Materialien.Beton[0].Fck;
    double fc = w[BW21_FC], eps = -w[BW21_EPS_C1];
    if (hochfest_option == 2) {
        b.Exponent = 10000.0;
        fc *= fck > 50.1 ? 1 + (50 - fck) * 0.005 : 1.0;
        eps *= fck > 50.1 ? 0.8 + (50 - fck) * 0.0025 : 0.8;
    }
    b.Fck = b.Fcd = fc;
    b.Ecm = w[BW21_EC];
    b.Fctm = w[BW21_FCT];
    b.Eps_c = eps;
    b.Eps_cu = -w[BW21_EPS_CU1];
    b.Eps_V = w[BW21_OFFSET];
    b.Klassenindex = BETON_FREI;
    for (int i = 0; i < f->Anzahl_Stahl; ++i) {
        MaterialKlasse& s = f->Stahl[i];
        const int g = std::min(i, r->Gruppen_Anzahl - 1);
        Stahl_Setzen(s, gruppenwerte && g >= 0 ? r->Gruppenergebnisse[g].brand_stahl : nullptr);
        s.Eps_uk = s.Eps_s_lim = s.Klassenindex == 4 ? 150.0 : 50.0;
        s.Klassenindex = STAHL_FREI;
    }
    return 0;
}

// A steel point of the rectangle: its steel group in the model (0-based) and its position (cm,
// y across from the middle, z down from the upper edge).
struct Stahlpunkt {
    int gruppe;
    double y, z;
};

// The steel points of the record's rectangle with n steel groups: the single bars of the groups
// 1 … n, ten points along each edge line (each its own group), or the corner points.
std::vector<Stahlpunkt> Stahlpunkte(const Calc21Record& r, int n)
{
    const double b = r.Breite / 2, h = r.Hoehe, a0 = r.Achsabstand_Oben, ah = r.Achsabstand_Unten;
    const double ap = r.Achsabstand_YP, am = r.Achsabstand_YM;
    const double e[5][2] = {{b - ap, h - ah}, {am - b, h - ah}, {am - b, a0}, {b - ap, a0}, {b - ap, h - ah}};
    std::vector<Stahlpunkt> p;
    if (r.Bewehrungsanordnung == 3) {
        for (int i = 0; i < r.Stab_Anzahl && i < CALC21_MAX_STAEBE; ++i) {
            const Calc21Stab& s = r.Staebe[i];
            if (s.Gruppe >= 1 && s.Gruppe <= n) p.push_back({s.Gruppe - 1, s.y, s.z + h / 2});
        }
    } else if (r.Bewehrungsanordnung == 2) {
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < KANTENPUNKTE; ++i) {
                const double t = (i + 0.5) / KANTENPUNKTE;
                p.push_back({KANTENPUNKTE * k + i, e[k][0] + t * (e[k + 1][0] - e[k][0]),
                             e[k][1] + t * (e[k + 1][1] - e[k][1])});
            }
    } else {
        for (int k = 0; k < std::min(4, n); ++k) p.push_back({k, e[k][0], e[k][1]});
    }
    return p;
}

// The temperature of every steel point of the record from the field (positions in the frame of
// the field into the point records, which are reset first) and the steel entry of each of the
// n groups reduced at the hottest of its points.
void Stahl_Reduzieren(const Calc21Record* r, MaterialSet* brand, int n, const Temperaturfeld& feld,
                      Calc21Brandpunkt* punkte, int* punkt_anzahl)
{
    const std::vector<Stahlpunkt> p = Stahlpunkte(*r, n);
    const int m = std::min(static_cast<int>(p.size()), static_cast<int>(CALC21_MAX_STAEBE));
    if (punkte) std::fill(punkte, punkte + m, Calc21Brandpunkt{});
    std::vector<double> theta(n, -1.0);
    for (int j = 0; j < static_cast<int>(p.size()); ++j) {
        double y = p[j].y, z = p[j].z;
        Transform_Brand_Punkt(&y, &z, feld.orientation, 0, r->Breite, r->Hoehe);
        const double t = Get_Brand_Temperatur(y, z, feld.pointCount, feld.points);
        theta[p[j].gruppe] = std::max(theta[p[j].gruppe], t);
        if (punkte && j < m) punkte[j] = Calc21Brandpunkt{j + 1, y, z, t};
    }
    if (punkt_anzahl) *punkt_anzahl = m;
    for (int s = 0; s < n; ++s) {
        if (theta[s] < 0.0) continue;
        double h[4];
        Stahl_Heisswerte(r, brand->Stahl[s], theta[s], h);
        Stahl_Setzen(brand->Stahl[s], h);
    }
}

// The group of point j among the equal shares of Map_Brand_Punktwerte.
int Punkt_Gruppe(int j, int punkte, int gruppen)
{
    return punkte > gruppen ? std::min(j / (punkte / gruppen), gruppen - 1) : j;
}

// The hot steel values of the groups from the steel entries of the field's points.
void Gruppen_Stahlwerte(Calc21Record* r, const MaterialSet& f, int punkte)
{
    const int n = r->Gruppen_Anzahl;
    if (n < 1 || punkte < 1) return;
    std::vector<double> v(punkte), g(n);
    for (int k = 0; k < 4; ++k) {
        for (int s = 0; s < punkte; ++s) {
            const MaterialKlasse& m = f.Stahl[s];
            v[s] = k == GW21_FY ? m.Fyk : k == GW21_FP ? m.Fy : k == GW21_ES ? m.Es : m.Eps_V;
        }
        Map_Brand_Punktwerte(v.data(), punkte, g.data(), n);
        for (int i = 0; i < n; ++i) r->Gruppenergebnisse[i].brand_stahl[k] = g[i];
    }
}

// The laws of the hot model (slots: the concrete group, then punkte steel groups) into the open
// plot file, which is closed afterwards.
void Heisse_Gesetze_Plotten(PluvenQuerschnittsgruppe* const* slots, int punkte)
{
    if (!Get_Calc21_Plotdatei()) return;
    for (int i = 0; i <= punkte && i < CALC21_MAX_SLOTS; ++i)
        if (slots[i] && slots[i]->linie) Plot_Calc21_Linie(slots[i]->linie, i == 0 ? "Beton" : "Stahl");
    Close_Calc21_Plotdatei();
}

// Capacity of the designed areas on the hot model (punkte steel groups) for every force record,
// its laws plotted, then the normal model again; the core's code. The model is released. The
// concrete lines get the family beton_modus (5: the fire curve without tension).
int Heisse_Tragfaehigkeit(Calc21Record* r, PluvenQuerschnitt* q, PluvenQuerschnittsgruppe* const* slots,
                          PluvenQuerschnitt* normal, const MaterialSet* f, int punkte, int beton_modus)
{
    const int n = r->Gruppen_Anzahl;
    if (!q || !Pluven_Select_Current_Querschnitt(0, 0, 0, q, 1, 1)) {
        if (q) Pluven_Release_Querschnitt(q);
        Werte_Fehlschlag(r, n, -1.0);
        return K21_OK;
    }
    // The steel takes the fire law of its entries.
    Assign_Pluven_Part_Materials(f, q, beton_modus, 5);
    int code = K21_OK;
    const Calc21Schnittgroesse* kraefte = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
    static PluvenRequestErgebnis antwort;
    for (int j = 0; kraefte && r->Ergebnisse && j < r->Schnittgroessen.Anzahl; ++j) {
        const double* w = kraefte[j].w;
        if (std::fabs(w[1]) < 0.001 && std::fabs(w[2]) < 0.001 && std::fabs(w[3]) < 0.001) continue;
        Calc21Ergebnis* e = &r->Ergebnisse[j];
        // Weights of the unit entries: the designed area of each point's group (cm²).
        double flaechen[CALC21_MAX_SLOTS] = {};
        for (int s = 0; n > 0 && s < std::min(punkte, static_cast<int>(CALC21_MAX_SLOTS)); ++s)
            flaechen[s] = r->Gruppenwerte[Punkt_Gruppe(s, punkte, n)][0];
        double anfrage[6] = {w[1], w[2], w[3], 1.0, 0.0, 100.0};
        // The request scales the areas to what the fire forces need, more or less than the
        // designed ones: those are the hot-design areas. It fails when no scale carries them.
        const int a = Calc_Pluven_Tragsicherheit(flaechen, q, anfrage, &antwort);
        if (a == 3 || a == 6 || a == 7) {
            code = a == 7 ? K21_DEHNUNG : K21_ALLGEMEIN;
            break;
        }
        e->brand_ausnutzung = antwort.werte[6];
        if (!Map_Brand_Punktwerte(flaechen, punkte, e->As_brand, n)) e->flags |= E21_KEINE_LOESUNG;
    }
    if (code != K21_OK) Werte_Fehlschlag(r, n, -code);
    Heisse_Gesetze_Plotten(slots, punkte);
    Pluven_Release_Current_Querschnitt();
    Pluven_Release_Querschnitt(q);
    Pluven_Select_Current_Querschnitt(0, 0, 0, normal, r->Schnittgroessen.Art, 0);
    return code;
}

// General method on the hot model, at the given temperature or on the temperature field (the
// zone option or a method from 0 on); the core's code.
int Allgemeines_Verfahren(Calc21Record* r, PluvenQuerschnitt* normal, int aggregate, int hochfest,
                          int hochfest_option)
{
    const int n = r->Gruppen_Anzahl;
    const bool feld = r->Brand_Verfahren >= 0 || r->Brand_Zonenoption;
    Calc21Brandergebnis& e = r->Brand_Ergebnis;
    double red[4];
    for (int k = 0; k < 4; ++k) red[k] = std::max(0.0, r->Brand_Seitenabminderung[k]);
    BrandRecord b{};
    if (feld) {
        const int c = Feldwerte(r, &b, aggregate, hochfest, red);
        if (c != K21_OK) {
            Free_Brand_Record(&b);
            Werte_Fehlschlag(r, n, -c);
            return c;
        }
    } else {
        Heisse_Werte(r, aggregate, hochfest);
    }
    std::copy(red, red + 4, e.abminderung);
    e.werte[BW21_BREITE] = r->Breite - red[2] - red[3];
    e.werte[BW21_HOEHE] = r->Hoehe - red[0] - red[1];
    // The high-strength options 1 and 2 keep the concrete in the design family, the others take
    // the fire curve.
    const int beton_modus = hochfest_option == 1 || hochfest_option == 2 ? 0 : 5;
    MaterialSet f{};
    int code = K21_ALLGEMEIN;
    if (!Brand_Materialien(r, hochfest_option, !feld, &f)) {
        PluvenQuerschnittsgruppe* slots[CALC21_MAX_SLOTS] = {};
        Calc21Brandpunkt lagen[CALC21_MAX_STAEBE];
        int punkte = 0, lagen_anzahl = 0;
        PluvenQuerschnitt* q = Build_Brand_Querschnitt(r, &f, red, feld ? &b.field : nullptr, feld, slots, &punkte,
                                                       lagen, &lagen_anzahl, 1);
        if (q && feld) {
            Gruppen_Stahlwerte(r, f, punkte);
            e.anzahl[2] = Block_Kopieren(reinterpret_cast<void**>(&e.puffer[0]), lagen, lagen_anzahl, sizeof lagen[0]);
        }
        code = Heisse_Tragfaehigkeit(r, q, slots, normal, &f, punkte, beton_modus);
    }
    Free_Material_Set(&f);
    Free_Brand_Record(&b);
    return code;
}

// Tabulated methods and the column check: the utilisation of every record under the fire forces
// with the designed areas, E_fi / R_d with E_fi = the share Get_Brand_Lastanteil_21 of the design
// forces of the record; 0 without forces, -1 when no capacity was found.
void Tabellenverfahren(Calc21Record* r, PluvenQuerschnittsgruppe** slots)
{
    double flaechen[CALC21_MAX_GRUPPEN] = {};
    for (int i = 0; i < std::min(static_cast<int>(r->Gruppen_Anzahl), static_cast<int>(CALC21_MAX_GRUPPEN)); ++i)
        flaechen[i] = r->Gruppenwerte[i][GRUPPE21_BEMESSUNG];
    Set_Calc21_Haken(r, slots, flaechen);
    const double anteil = Get_Brand_Lastanteil_21(r);
    const Calc21Schnittgroesse* kraefte = Get_Calc21_Schnittgroessen(&r->Schnittgroessen);
    static PluvenRequestErgebnis antwort;
    for (int j = 0; kraefte && r->Ergebnisse && j < r->Schnittgroessen.Anzahl; ++j) {
        Calc21Schnittgroesse k = kraefte[j];
        for (int i = 1; i < 4; ++i) k.w[i] *= anteil;
        const double gamma = k.w[0] > 0.001 ? k.w[0] : 1.75;
        Calc21Ergebnis probe = r->Ergebnisse[j];
        const int c = Calc_Sicherheitsbeiwert_21(&k, gamma, 0.0, &probe, &antwort);
        const double s = antwort.werte[6];
        double u = -1.0;
        if (c == 0 && s == 0.0) u = 0.0;
        else if ((c == 0 || c == 2) && s > 0.0) u = 1.0 / s;
        r->Ergebnisse[j].brand_ausnutzung = u;
    }
    Reset_Calc21_Haken(r, slots);
}

}  // namespace

double Get_Brand_Lastanteil_21(const Calc21Record* r)
{
    const double niveau = r->Brand_Lastniveau > 0.001 ? r->Brand_Lastniveau : 1.0;
    return niveau * (r->Brand_Faktor > 0.001 ? r->Brand_Faktor : 1.0);
}

bool Map_Brand_Punktwerte(const double* punkte, int punkt_anzahl, double* gruppen, int gruppen_anzahl)
{
    if (!gruppen || gruppen_anzahl < 1) return true;
    if (!punkte) punkt_anzahl = 0;
    if (punkt_anzahl > gruppen_anzahl) {
        const int k = punkt_anzahl / gruppen_anzahl;
        for (int i = 0; i < gruppen_anzahl; ++i) {
            double s = 0.0;
            for (int j = 0; j < k; ++j) s += punkte[i * k + j];
            gruppen[i] = s / k;
        }
        return true;
    }
    for (int i = 0; i < gruppen_anzahl; ++i) gruppen[i] = i < punkt_anzahl ? punkte[i] : -1.0;
    return punkt_anzahl >= gruppen_anzahl;
}

PluvenQuerschnitt* Build_Brand_Querschnitt(const Calc21Record* r, MaterialSet* brand, const double reduktion[4],
                                           const Temperaturfeld* feld, int feld_flag,
                                           PluvenQuerschnittsgruppe** slots, int* anzahl,
                                           Calc21Brandpunkt* punkte, int* punkt_anzahl, int druck)
{
    if (anzahl) *anzahl = 0;
    if (punkt_anzahl) *punkt_anzahl = 0;
    if (!r || !brand || r->Querschnittstyp != Q21_RECHTECK) return nullptr;
    if (feld_flag && (!feld || !feld->points || feld->pointCount < 1 || brand->Anzahl_Stahl < 1)) return nullptr;
    if (brand->Anzahl_Beton < 1 || !brand->Beton) return nullptr;
    auto heiss = std::make_unique<Calc21Record>(*r);
    heiss->Hoehe -= reduktion[0] + reduktion[1];
    heiss->Breite -= reduktion[2] + reduktion[3];
    heiss->Achsabstand_Oben = std::max(0.1, r->Achsabstand_Oben - reduktion[0]);
    heiss->Achsabstand_Unten = std::max(0.1, r->Achsabstand_Unten - reduktion[1]);
    heiss->Achsabstand_YP = std::max(0.1, r->Achsabstand_YP - reduktion[2]);
    heiss->Achsabstand_YM = std::max(0.1, r->Achsabstand_YM - reduktion[3]);
    if (heiss->Hoehe <= 0.0 || heiss->Breite <= 0.0) return nullptr;
    int n = std::min(brand->Anzahl_Stahl, static_cast<int32_t>(CALC21_MAX_GRUPPEN));
    const bool kanten = feld_flag && r->Bewehrungsanordnung == 2;
    if (feld_flag) {
        if (kanten) {
            // The edge lines as single bars, one group each, in the frame of the reduced section.
            n = 4 * KANTENPUNKTE;
            const std::vector<Stahlpunkt> p = Stahlpunkte(*heiss, n);
            heiss->Bewehrungsanordnung = 3;
            heiss->Stab_Anzahl = n;
            for (int j = 0; j < n; ++j) heiss->Staebe[j] = Calc21Stab{j + 1, p[j].y, p[j].z - heiss->Hoehe / 2, 1.0};
        }
        if (!Set_Calc21_Stahlkopien(brand, n)) return nullptr;
        Stahl_Reduzieren(r, brand, n, *feld, punkte, punkt_anzahl);
    }
    const BetonKlasse& b = brand->Beton[0];
    PluvenSpannungsdehnungslinie* beton = Create_Pluven_Beton_Linie(brand->Normfamilie, b.Klassenindex, b.Fcd, b.Eps_c,
                                                                   b.Eps_cu, b.Eps_V, b.Exponent, b.P9, b.P10, 0);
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
    PluvenQuerschnitt* q = Create_Calc21_Querschnittsmodell(heiss.get(), beton, stahl, n, slots);
    if (q && kanten) {
        // Each of the ten points of an edge carries a tenth of the unit of its group.
        for (int k = 1; k <= n; ++k) {
            PluvenPunktEintrag* e = slots[k] ? Pluven_Get_Querschnittspunkt(slots[k], 0) : nullptr;
            if (e) e->flaeche = EINHEIT / KANTENPUNKTE;
        }
    }
    if (q && anzahl) *anzahl = n;
    if (q && druck && g_liste) {
        if (g_liste_fct) g_liste_fct(g_liste, q, 0, n, 0, 0, kTitel);
        std::fclose(g_liste);
        g_liste = nullptr;
        g_liste_fct = nullptr;
    }
    return q;
}

void Open_Calc21_Brandliste(FILE* stream, QuerschnittDruckFct writer)
{
    g_liste = stream;
    g_liste_fct = writer;
}

FILE* Get_Calc21_Brandliste(void) { return g_liste; }

int Calc_Kern_21_Brand(Calc21Record* r, PluvenQuerschnitt* q, PluvenQuerschnittsgruppe** slots, FILE*)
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
    if (code == K21_OK && r->Brand_Tabellen && r->Brand_Bauteil != 2) Tabellenverfahren(r, slots);
    return code;
}
