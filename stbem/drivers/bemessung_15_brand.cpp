// Fire lines and the tabular fire resistance check of the uniaxial design driver: the class a
// section reaches after the fire tables or equation (5.7) of EN 1992-1-2 into its results, the
// governing section in the engine's print file, and the fire lines of the detail block (the
// prestrains of the design by calculation, the tabular check).
#include <algorithm>
#include <cstdio>

#include "appextr_lookup.h"
#include "bemessung_15.h"
#include "bemessung_texte.h"
#include "bemessung_dateien.h"
#include "detailtabellen.h"
#include "feuerwiderstand.h"
#include "msvcrt.h"
#include "zav_para.h"

namespace {

const double kDauer[FEUER_KLASSEN] = {30.0, 60.0, 90.0, 120.0, 180.0, 240.0};

// The section values of the table check.
struct Tabellenwerte {
    int kreis;
    double b_min, groesser, a;  // cm
    int bauteil;
    double As, Ac;              // cm², cm²
    double U;                   // U / 0.7
};

Tabellenwerte Werte_Von(const Bemessung15Fall* c, const Calc15Record* r, const Calc15Ergebnis& e)
{
    Tabellenwerte t;
    t.kreis = c->form == 4 ? 1 : 0;
    t.b_min = t.kreis ? 2.0 * r->Hoehe : std::min(r->Hoehe, r->Breite);
    t.groesser = std::max(t.kreis ? r->Hoehe : r->Hoehe, r->Breite);
    t.a = std::max(r->Achsabstand_Oben, r->Achsabstand_Unten);
    t.bauteil = c->kind == 6 ? Brand_Einstellungen.Bauteilcode : (t.kreis ? 12 : 4);
    t.As = e.As1 + e.As2;
    t.Ac = r->Betonflaeche * 10000.0;
    t.U = e.brand_ausnutzung * 1.4285714285714286;
    return t;
}

double Gl57(const Calc15Record* r, const Tabellenwerte& t, int* klasse, FILE* fp)
{
    const MaterialSet& m = r->Materialien;
    const double fyd = m.Anzahl_Stahl > 0 && m.Stahl ? m.Stahl[0].Fyd : 0.0;
    const double fcd = m.Anzahl_Beton > 0 && m.Beton ? m.Beton[0].Fcd : 0.0;
    const double acc = m.Anzahl_Beton > 0 && m.Beton ? m.Beton[0].Alpha_cc : 0.0;
    return Print_Feuerwiderstand_Gl57(t.kreis, t.b_min, t.groesser, t.a, r->Brand_Knicklaenge,
                                      t.bauteil, t.As, fyd, fcd, acc, t.U, klasse, fp,
                                      fp ? In : nullptr);
}

int Klasse_Von(const Calc15Record* r, const Tabellenwerte& t, double* d, double* u, char* name)
{
    return Find_Feuerwiderstandsklasse(0, r->Feuerwiderstand_Tabelle, t.U, t.kreis,
                                       r->Brand_Knicklaenge, t.As, t.Ac, t.bauteil, t.b_min * 10.0,
                                       t.a * 10.0, d, u, name);
}

void Tabellenzeile(FILE* fp, const Bemessung15Fall* c, double d, double u)
{
    if (c->f40)
        crt_fprintf(fp,
                    "%s" MK "Sn. Tabelle 5.2a: Mindestwanddicke min d = %.0lf mm,  Mindestachsabstand min u = "
                    "%.0lf mm\n",
                    In, d, u);
    else
        crt_fprintf(fp,
                    "%s" MK "Sn. DIN 4102-22, Tabelle 31 (neu): Mindestwanddicke min d = %.0lf mm,  "
                    "Mindestachsabstand min u = %.0lf mm\n",
                    In, d, u);
}

void Klassenzeile(FILE* fp, const char* name, int klasse, int gefordert)
{
    crt_fprintf(fp, "%smaximale Feuerwiderstandsklasse: %s %s %s\n", In, name,
                Get_Relation_Sign_LE(static_cast<float>(klasse), static_cast<float>(gefordert)),
                Get_Feuerwiderstand_Name(gefordert));
}

// The fire lines of the tabular check.
void Brandzeilen(FILE* fp, const Bemessung15Fall* c, const Calc15Record* r, const Calc15Ergebnis& e)
{
    const Tabellenwerte t = Werte_Von(c, r, e);
    const int gefordert = r->Feuerwiderstand_Klasse;
    const bool mit_klasse = gefordert >= 0 && gefordert < FEUER_KLASSEN;
    if (r->Feuerwiderstand_Tabelle == 57) {
        const double zul = mit_klasse ? kDauer[gefordert] : 0.0;
        if (mit_klasse) crt_fprintf(fp, "%szul. Feuerwiderstandsdauer: zul R = %.0f min\n", In, zul);
        const double R = Gl57(r, t, nullptr, fp);
        if (R > -0.001) {
            crt_fprintf(fp, "%svorh. Feuerwiderstandsdauer: vorh R = %.0f min", In, R);
            if (zul > 0.001) {
                if (zul - 0.001 > R)
                    crt_fprintf(fp, "  <  zul R = %.0f min  %s  " MK "HNachweis nicht erfüllt !", zul, kPfeil);
                else
                    crt_fprintf(fp, "  ‗  zul R = %.2f min  %s  Nachweis erfüllt !", zul, kPfeil);
            }
            crt_fprintf(fp, "\n");
        } else {
            crt_fprintf(fp, "%s  %s  Feuerwiderstand nicht gewährleistet !\n", In, kPfeil);
        }
        return;
    }
    const char* symbol = (c->f40 || c->f90) ? "\xC6" MK "\\fi" MK "r" : "║" MK "\\1" MK "r";
    const double b = t.b_min * 10.0, a = t.a * 10.0;
    const double zul = r->Brand_Ausnutzung;
    double d = 0.0, u = 0.0;
    char name[8];
    if (zul < 0.001) {
        const int k = Klasse_Von(r, t, &d, &u, name);
        if (k < 0) {
            crt_fprintf(fp, "%s" MK "HFehler:" MK "r Randbedingungen nicht eingehalten  ê  Tabelle nicht anwendbar !\n", In);
            return;
        }
        crt_fprintf(fp, "%svorh. Ausnutzungsfaktor: vorh %s = %.2f\n", In, symbol, t.U);
        crt_fprintf(fp, "%s" MK "HFehler:" MK "r Feuerwiderstandsklasse kann nicht eingehalten werden !\n", In);
        Klassenzeile(fp, name, k, gefordert);
        Tabellenzeile(fp, c, d, u);
        return;
    }
    if (t.U > -0.001) crt_fprintf(fp, "%svorh. Ausnutzungsfaktor: vorh %s = %.2f\n", In, symbol, t.U);
    const int k = Klasse_Von(r, t, &d, &u, name);
    if (k < 0) {
        const double As_max = 0.04 * t.Ac;
        if (d > b || u > a || As_max < t.As) {
            if (mit_klasse) {
                double dims[FEUER_KLASSEN], axes[FEUER_KLASSEN];
                if (!Interpolate_Brand_Tabelle(0, r->Feuerwiderstand_Tabelle, t.U, t.kreis,
                                               r->Brand_Knicklaenge, t.As, t.Ac, t.bauteil, dims,
                                               axes, FEUER_KLASSEN))
                    d = dims[gefordert], u = axes[gefordert];
            }
            crt_fprintf(fp, "%s" MK "HFehler:" MK "r ", In);
            const bool dicke = d > b, achse = u > a, bewehrung = t.As > As_max;
            if (dicke) {
                crt_fprintf(fp, "Wanddicke h = %.0lf mm ", b);
                if (achse) crt_fprintf(fp, "und Achsabstand der Bewehrung u = %.0lf mm ", a);
            } else if (achse) {
                crt_fprintf(fp, "Achsabstand der Bewehrung u = %.0lf mm ", a);
            }
            if (dicke || achse) crt_fprintf(fp, "zu gering");
            if (bewehrung) {
                if (dicke || achse) crt_fprintf(fp, ",  ");
                crt_fprintf(fp, "Bewehrung A" MK "\\s" MK "r = %.1lf cm² > 0.04%sA" MK "\\c" MK "r = %.1lf cm²",
                            t.As, MK "/." MK "r", As_max);
            }
            crt_fprintf(fp, "!\n");
            if ((dicke || achse) && !bewehrung) Tabellenzeile(fp, c, d, u);
        }
        crt_fprintf(fp, "%svorh. Ausnutzungsfaktor: vorh %s = %.2f", In, symbol, t.U);
        if (zul > 0.001 && t.U > zul + 0.001)
            crt_fprintf(fp, "  >  zul %s = %.2f  %s  " MK "HNachweis nicht erfüllt !", symbol, zul, kPfeil);
        crt_fprintf(fp, "\n%s  %s  Feuerwiderstand nicht gewährleistet !\n", In, kPfeil);
        return;
    }
    Klassenzeile(fp, name, k, gefordert);
    Tabellenzeile(fp, c, d, u);
    if (t.U > -0.001) {
        crt_fprintf(fp, "%svorh. Ausnutzungsfaktor: vorh %s = %.2f", In, symbol, t.U);
        if (zul > 0.001 && t.U > zul + 0.001)
            crt_fprintf(fp, "  >  zul %s = %.2f  %s  " MK "HNachweis nicht erfüllt !\n", symbol, zul, kPfeil);
        else if (zul > 0.001)
            crt_fprintf(fp, "  ¾  zul %s = %.2f  %s  Nachweis erfüllt !\n", symbol, zul, kPfeil);
        else
            crt_fprintf(fp, "\n");
    }
}

// The governing section into the print file: the text is started anew, so a shorter block leaves
// nothing of a longer one.
void Drucke_Datei(const Bemessung15Fall* c, const Calc15Record* r, const Calc15Ergebnis& e)
{
    FILE* fp = Begin_Bem_Zav_Text();
    if (!fp) return;
    int32_t stab = 0;
    float* x = nullptr;
    Get_Schnitt_Stab(c->point, &stab, &x);
    crt_fprintf(fp, "%s" MK "HAbschnitt %d bei x = %.2f m:\n", In, stab, x ? *x : 0.0f);
    if (c->form == 4)
        crt_fprintf(fp, "%sBewehrung: A" MK "\\s,fi,a" MK "r = %.2lf cm²\n", In, e.As1);
    else
        crt_fprintf(fp, "%sBewehrung: A" MK "\\s,fi,o" MK "r = %.2lf cm²,  A" MK "\\s,fi,u" MK "r = %.2lf cm²\n",
                    In, e.As2, e.As1);
    Brandzeilen(fp, c, r, e);
    if (e.flags2 & 0x1u)
        crt_fprintf(fp, "%sBewehrungserhöhung erforderlich (s. A" MK "\\s,fi" MK "r) !\n", In);
    std::fflush(fp);
}

}  // namespace

void Check_Feuerwiderstand_15(Bemessung15Fall* c, Calc15Record* r, int k, Abschnitt* a)
{
    const Calc15Ergebnis& e = r->Ergebnisse[k];
    double* res = a->nachweisWerte;
    const double U = e.brand_ausnutzung, zul = r->Brand_Ausnutzung;
    res[13] = U;
    if (r->Feuerwiderstand_Verfahren != 1) return;
    double klasse = -1.1;
    if (zul + 0.001 > U) {
        const Tabellenwerte t = Werte_Von(c, r, e);
        if (r->Feuerwiderstand_Tabelle == 57) {
            int kl = -1;
            Gl57(r, t, &kl, nullptr);
            if (kl >= 0 && kl >= r->Feuerwiderstand_Klasse) klasse = kl + 0.1;
        } else {
            const int kl = Klasse_Von(r, t, nullptr, nullptr, nullptr);
            if (kl >= 0) klasse = kl + 0.1;
        }
    }
    bool drucken;
    if (klasse >= -0.1) {
        res[30] = klasse;
        res[32] = U;
        res[13] = zul > 0.001 ? U / zul : U;
        drucken = Bem_Zav_Klasse > -0.1 && U > Bem_Zav_Ausnutzung;
    } else {
        // A class below the required one or none at all fails like an exceeded utilisation.
        res[30] = -1.0;
        res[32] = res[13];
        drucken = Bem_Zav_Klasse > -0.1 || res[13] > Bem_Zav_Ausnutzung;
    }
    if (!drucken || !Bem_Zav_Datei) return;
    Drucke_Datei(c, r, e);
    Bem_Zav_Klasse = res[30];
    Bem_Zav_Ausnutzung = res[32];
}

void Print_Brand_15(const Bemessung15Fall* c, const Calc15Record* r, int k, FILE* fp, int step)
{
    if (!fp) return;
    const Calc15Ergebnis& e = r->Ergebnisse[k];
    if (step == 12) {
        Brandzeilen(fp, c, r, e);
        if (e.flags2 & 0x1u) crt_fprintf(fp, "%sBewehrungserhöhung erforderlich !\n", In);
        return;
    }
    const Calc15Brandergebnis& b = r->Brand_Ergebnisse;
    crt_fprintf(fp, "%sreduzierter Querschnittsradius:  r" MK "\\a" MK "r = %.2lf cm\n", In, b.breite);
    if (c->o[1] == 2) return;
    crt_fprintf(fp,
                "%sVordehnung, Vorkrümmung des Betons:  ¥" MK "\\cV" MK "r = %.3lfë,  ║" MK "\\cV" MK
                "r = %.1lf°,  ı" MK "\\cV" MK "r = %.3lf 1/m\n",
                In, -b.vordehnung, b.richtung * 57.29577951308232, b.kruemmung);
    crt_fprintf(fp, "%sVordehnung der Bewehrung: ", In);
    crt_fprintf(fp, " ¥" MK "\\sVa" MK "r = %.3lfë", -b.vordehnung_stahl[0]);
    if (c->form == 4 && r->Gurtdicke > 0.001)
        crt_fprintf(fp, "  (¥" MK "\\sVi" MK "r = %.1lfë)", -b.vordehnung_stahl[1]);
    crt_fprintf(fp, "\n");
}
