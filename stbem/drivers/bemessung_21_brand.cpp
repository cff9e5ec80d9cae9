// Fire steps of the biaxial design driver: the fire settings of a case (the column check of
// element kind 6, the fire tables, the hot design), the fire evaluation of a section by the
// tables of the code with its block in the print file, and the fire lines of a section's detail
// block.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbnch/calc/calc21_brand.h"
#include "stbem/drivers/bemessung_texte.h"
#include "record/detailtabellen.h"
#include "platform/msvcrt/msvcrt.h"

namespace {

// Every fire setting of the record (the fields from Brand_Wert up to Abfrage_Variante) and every
// group's fire value 0.
static_assert(offsetof(Calc21Record, Brand_Emissivitaet) < offsetof(Calc21Record, Abfrage_Variante),
              "the fire settings lie before Abfrage_Variante");
void Brand_Leeren(Calc21Record* r)
{
    const size_t von = offsetof(Calc21Record, Brand_Wert), bis = offsetof(Calc21Record, Abfrage_Variante);
    std::memset(reinterpret_cast<char*>(r) + von, 0, bis - von);
    for (Calc21Gruppe& g : r->Gruppen) g.Brandwert = 0.0;
}

// The hot-design settings: the fire settings with the values the case's option words decide.
void Heissbemessung(const Bemessung21Fall* c, Calc21Record* r)
{
    const BrandEinstellungen& b = Brand_Einstellungen;
    const uint32_t* o = c->o;
    r->Brandbemessung = b.Verfahren;
    r->Brand_Verfahren = b.Temperaturen_Gegeben ? -1 : static_cast<int32_t>(o[1]);
    r->Brand_Flags = BRAND21_HEISS | ((o[2] || b.Option) ? BRAND21_OHNE_VORDEHNUNG : 0);
    r->Brand_Zonen = b.Zonen;
    r->Brand_Dauer = b.Dauer;
    r->Brand_Seiten = b.Seiten;
    r->Brand_Zuschlag = b.Zuschlag;
    r->Brand_Stahlart = b.Stahlart;
    r->Brand_Leitfaehigkeit_Grenze = b.Leitfaehigkeit;
    r->Brand_Worte[BRAND21_BETONGESETZ] = o[3] > 1 ? 0 : static_cast<int32_t>(o[3]);
    r->Brand_Worte[BRAND21_HOCHFEST] = o[0] == 1;
    r->Brand_Worte[BRAND21_OPTION_3] = o[1] == 0;
    r->Brand_Worte[BRAND21_EINSTELLUNG] = b.Einstellung;
    r->Brand_Worte[BRAND21_ZONENVERFAHREN] = r->Brand_Worte[BRAND21_OPTION] = 1;
    r->Brand_Feuchte = b.Feuchte;
    r->Brand_Temperatur = b.Betontemperatur;
    r->Brand_Stahltemperatur = b.Stahltemperatur;
    r->Brand_Kritische_Temperatur = r->Brand_Grenzwert = b.Grenztemperatur;
    r->Brand_Rohdichte = b.Rohdichte;
    r->Brand_Schaedigungstiefe = b.Schaedigungstiefe;
    r->Brand_Randstreifen = b.Randstreifen;
    r->Brand_Waermeuebergang = 25.0;
    r->Brand_Emissivitaet = 0.7;
    for (Calc21Gruppe& g : r->Gruppen) g.Brandwert = b.Stahltemperatur;
}

// The values of the table check of result e.
BrandTabellenPruefung Werte_Von(const Bemessung21Fall* c, const Calc21Record* r, const Calc21Ergebnis& e)
{
    BrandTabellenPruefung t =
        Init_Brand_Tabellenpruefung(r->Materialien, e.brand_ausnutzung, Get_Brand_Lastanteil_21(r), r->Brand_Faktor,
                                    r->Betonflaeche);
    t.tabelle = r->Brand_Tabelle;
    t.gefordert = r->Brand_Klasse;
    t.f40 = c->f40;
    t.mu_fi = c->f40 || c->f90;
    t.b_min = std::min(r->Hoehe, r->Breite);
    t.groesser = std::max(r->Hoehe, r->Breite);
    t.a = std::max({r->Achsabstand_Oben, r->Achsabstand_Unten, r->Achsabstand_YP, r->Achsabstand_YM});
    t.bauteil = c->kind == 6 ? Brand_Einstellungen.Bauteilcode : 4;
    t.l0fi = r->Brand_Knicklaenge;
    for (int g = 0; g < 4 && g < r->Gruppen_Anzahl; ++g) t.As += e.As[g];
    return t;
}

// The hot design's reduced section and prestrains (before the failure lines).
void Heisse_Zeilen(FILE* fp, const Bemessung21Fall* c, const Calc21Record* r)
{
    if (!r->Brandbemessung || Brand_Einstellungen.Temperaturen_Gegeben) return;
    const double* w = r->Brand_Ergebnis.werte;
    crt_fprintf(fp, "%sreduzierter Querschnitt:  b = %.2lf cm,  h = %.2lf cm\n", In, w[BW21_BREITE],
                w[BW21_HOEHE]);
    if (c->o[1] == 2) return;
    Print_Brand_Vordehnung_Beton(fp, w[BW21_OFFSET], w[BW21_RICHTUNG], w[BW21_KRUEMMUNG]);
    crt_fprintf(fp, "%sVordehnung der Bewehrung: ", In);
    for (int g = 0; g < r->Gruppen_Anzahl; ++g) {
        if (g % 6 == 0 && g > 0)
            crt_fprintf(fp, "\n%s", In);
        else if (g > 0)
            crt_fprintf(fp, ", ");
        crt_fprintf(fp, " ¥" MK "\\sV%d" MK "r = %.3lfë", g + 1,
                    -r->Gruppenergebnisse[g].brand_stahl[GW21_OFFSET]);
    }
    crt_fprintf(fp, "\n");
}

// The area line of element kind 6: the fire-table or the hot-design areas of the groups.
void Flaechenzeile(FILE* fp, const Calc21Record* r, const Calc21Ergebnis& e)
{
    const double* a;
    const char* marke;
    if (r->Brand_Tabellen) {
        crt_fprintf(fp, "%sBrandschutz:  ", In);
        a = e.As, marke = "s,fi,";
    } else if (r->Brandbemessung) {
        crt_fprintf(fp, "%sHeißbemessung:  ", In);
        a = e.As_brand, marke = "s,\xB0";
    } else {
        return;
    }
    for (int g = 0; g < r->Gruppen_Anzahl; ++g)
        crt_fprintf(fp, "%sA" MK "\\%s%d" MK "r = %.2f cm" MK "/2" MK "r", g ? ",  " : "", marke, g + 1, a[g]);
}

// The fire lines after the totals: the table check, or the utilisation of the column check.
void Nach_Summe(FILE* fp, const Bemessung21Fall* c, const Calc21Record* r, const Calc21Ergebnis& e)
{
    if (!r->Brand_Tabellen) return;
    if (r->Brand_Bauteil == 1) {
        Print_Brand_Tabellennachweis(fp, Werte_Von(c, r, e), 1);
        if (e.flags & 0x2000000u) crt_fprintf(fp, "%sBewehrungserhöhung erforderlich !\n", In);
    } else {
        Print_Brand_Ausnutzung(fp, e.brand_ausnutzung);
    }
}

}  // namespace

void Setup_Brand_21(Bemessung21Fall* c, Calc21Record* r)
{
    Brand_Leeren(r);
    const BrandEinstellungen& b = Brand_Einstellungen;
    const uint32_t o0 = c->o[0];
    if (!c->brand) {
        if (c->neu && c->modus == 1 && c->kind == 6) r->Brand_Tabellen = b.Stuetzenpruefung;
        return;
    }
    if (o0 == 2 || o0 == 3) {
        r->Brand_Tabellen = b.Verfahren && c->kind == 6 && c->modus == 1;
        r->Brand_Bauteil = 1;
        r->Brand_Lastniveau = 1.0;
        r->Brand_Klasse = b.Klasse;
        r->Brand_Knicklaenge = b.Knicklaenge;
        r->Brand_Tabelle = c->f40 ? (o0 == 2 ? 521 : 57) : 31;
    } else if (o0 <= 1) {
        Heissbemessung(c, r);
    }
}

void Check_Brand_21(Bemessung21Fall* c, Calc21Record* r, int k, Abschnitt* a)
{
    const Calc21Ergebnis& e = r->Ergebnisse[k];
    double* res = a->nachweisWerte;
    const BrandTabellenPruefung t = Werte_Von(c, r, e);
    FILE* fp = Check_Brand_Tabelle(t, c->point, e.brand_ausnutzung, res, -1.1);
    if (!fp) return;
    crt_fprintf(fp, "%sBewehrung: ", In);
    for (int g = 0; g < 4; ++g)
        crt_fprintf(fp, "%sA" MK "\\s,fi,%d" MK "r = %.2f cm²", g ? ",  " : "", g + 1, e.As[g]);
    crt_fprintf(fp, "\n");
    End_Brand_Zav_Block(fp, t, 1, (e.flags & 0x2000000u) != 0, res);
}

void Print_Brand_21(const Bemessung21Fall* c, const Calc21Record* r, int k, FILE* fp, int step)
{
    if (!fp) return;
    const Calc21Ergebnis& e = r->Ergebnisse[k];
    switch (step) {
    case BRAND21_ZEILEN_HEISS: Heisse_Zeilen(fp, c, r); break;
    case BRAND21_ZEILE_FLAECHEN: Flaechenzeile(fp, r, e); break;
    case BRAND21_ZEILEN_SUMME: Nach_Summe(fp, c, r, e); break;
    default: break;
    }
}
