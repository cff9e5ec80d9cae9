// Listing of the Eurocode 5 parameters of the active annex: the tables of the groups in use, the
// crack factors, and the clause table of EN 1995-1-1.
#include "nad/nad_ec5_list.h"

#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec5_edit.h"
#include "nad/nad_registry.h"
#include "platform/zelkgrft/zelkgrft.h"

namespace {

#define P(...) crt_fprintf(fp, __VA_ARGS__)

void Riss_Kopf(FILE* fp) {
    P("#SHOWTABLE\n0 1 2\n Rissfaktor\n");
    P(" Rissfaktor k\xCE\\cr\xCEr zur Festlegung der effektiven Querschnittsbreite\n");
    P(" bei der Ermittlung der Schubspannungen aus Querkraft\n");
    P("0 0 -1 -1 0\n");
}

// The four factors after the German annex (with a leading blank).
void Riss_Deutsch(FILE* fp) {
    P(" k\xCE\\cr\xCEr = 2.0/fv,k   für Nadelholz\n");
    P(" k\xCE\\cr\xCEr = 0.67       für Laubholz\n");
    P(" k\xCE\\cr\xCEr = 2.5/fv,k   für Brettschichtholz\n");
    P(" k\xCE\\cr\xCEr = 1.0        sonst\n");
}

void Gamma_M(FILE* fp, double v, const char* material) {
    P("              └\xCE\\M\xCEr = %.2lf                     %s\n", v, material);
}

void Schalter(FILE* fp, const char* format, int32_t on, const char* ja, const char* nein) {
    P(format, on ? ja : nein);
    P("\n");
}

void Clause_Table(FILE* fp, const NadEC5Parameter* b, bool riss_geschrieben) {
    P("#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    P(" Kapitel      Wert                          Bedeutung\n");
    Schalter(fp, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
             b->Tab_NA1_KLED, "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  ");
    P(" 2.4.1                                      Teilsicherheitsbeiwerte\n");
    P(" Tab. 2.3     └\xCE\\M\xCEr = %.2lf                     Vollholz\n", b->GammaM_Vollholz);
    Gamma_M(fp, b->GammaM_BSH, "Brettschichtholz");
    Gamma_M(fp, b->GammaM_LVL, "LVL, Sperrholz, OSB");
    Gamma_M(fp, b->GammaM_Spanplatten, "Spanplatten");
    Gamma_M(fp, b->GammaM_HarteFaserplatten, "Harte Faserplatten");
    Gamma_M(fp, b->GammaM_MittelharteFaserplatten, "Mittelharte Faserplatten");
    Gamma_M(fp, b->GammaM_MDF, "MDF-Faserplatten");
    Gamma_M(fp, b->GammaM_WeicheFaserplatten, "Weiche Faserplatten");
    Gamma_M(fp, b->GammaM_Verbindungen, "Verbindungen");
    Gamma_M(fp, b->GammaM_Nagelplatten, "Nagelplatten");
    if (b->Basis == 0) {
        P("\n\n#END_OF_TEXT\n");
        Riss_Kopf(fp);
        P(" k\xCE\\cr\xCEr = 0.67   für Voll- und Brettschichtholz\n");
        P(" k\xCE\\cr\xCEr = 1.00   sonst                         \n");
        P("#END_OF_TEXT\n");
    } else {
        Gamma_M(fp, b->GammaM_StahlVerbindungen, "Stahl in Verbindungen");
        Gamma_M(fp, b->GammaM_Gipskarton, "Gipskarton, etc.");
        P("\n");
        Schalter(fp, " 3.1.3        %s Modifikationsbeiwerte\n", b->Tab_NA4_kmod,
                 "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  ");
        Schalter(fp, " 8.3.2        %s f\xCE\\ax\xCEr, f\xCE\\head\xCEr für profilierte Nägel\n",
                 b->Tab_NA15, "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ");
        Schalter(fp, " 8.3.1.2      %s Einschlagtiefen > 4 d\n", b->NA11_Einschlagtiefe,
                 "NA.11 anwenden               ", "NA.11 nicht anwenden         ");
        Schalter(fp, " 8.5.3 (2)    %s Gewindestangen zulassen\n", b->Gewindestangen_NA,
                 "Gewindestangen nach NAD      ", "keine Gewindestangen         ");
        Schalter(fp, " 6.3.3 (7)    %s Biegedrillknicknachweis\n", b->BDK_NA,
                 "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  ");
        Schalter(fp, " 8.2.4 (1)    %s Verbindungsmittel\n", b->Verbindungsmittel_NA,
                 "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          ");
        const struct {
            int32_t on;
            const char *ja, *nein, *note;
            const char* format;
        } na[4] = {
            {b->NA20_Abminderung, "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln",
             "Keine Abminderung der Tragf.", " (NA.20)  \n", " 9.2.4.2      %s\n"},
            {b->NA21_Erhoehung, "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%",
             "Keine Erhöhung der char. Tragf.", " (NA.21)  \n", " 9.2.4.2      %s\n"},
            {b->NA816_Zugverbindung,
             "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.",
             "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.",
             " (NA.8.1.6)  \n", " 6.1          %s\n"},
            {b->NA7_Bohrloch, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen",
             "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen", " (NA.7)  \n",
             " 8.6          %s\n"}};
        for (const auto& r : na) {
            P(r.format, r.on ? r.ja : r.nein);
            P("%s", r.note);
        }
        P("\n#END_OF_TEXT\n");
        if (!riss_geschrieben) {
            Riss_Kopf(fp);
            Riss_Deutsch(fp);
            P("#END_OF_TEXT\n");
        }
        P("\n");
    }
    P("\n#END_OF_TEXT\n");
}

}  // namespace

int Print_NAD_EC5(FILE* fp) {
    if (!fp) return 0;
    const NadEC5Parameter* b = Get_NAD_EC5();
    if (!b) return 0;
    Select_NAD_EC5_Rules();
    const NadEC5RegelSatz& r = NadEC5Regeln;
    ZAV_setFlags(fp, 896);
    ZAV_setMarginsCM(fp, 1, 0.0, 0.0);
    ZAV_reserveSpaceCM(fp, 6.0);
    bool riss = false;
    if (r.Kippschlankheit || r.Materialsicherheit || r.Modifikation || r.Verformung ||
        r.Verformungsgrenzen || r.Rissfaktor || r.Nettodurchbiegung || r.Grundnorm) {
        P("#SHOWTABLE\n1 3 0\n Ausgewählte Nachweisparameter des nationalen Anhangs\n");
        P(" %s\n", Get_Active_NAD_Name());
        P(" \n DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n");
        ZAV_setYPositionCM(fp, 1, -0.5);
        if (r.Kippschlankheit) ZAV_storeYPosition(fp, 4);
        if (r.Materialsicherheit) {
            P("#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n");
            P(" Bemessungssituation         Holzart            Wert\n");
            P(" ständig und vorübergehend   Vollholz           %.2f\n", b->GammaM_Vollholz);
            P("                             Brettschichtholz   %.2f\n", b->GammaM_BSH);
            P(" außergewöhnlich             alle Arten         %.2f\n", b->GammaM_Aussergewoehnlich);
            P(" Brandschutz                 alle Arten         %.2f\n", b->GammaM_Brand);
            P("#END_OF_TEXT\n");
            if (r.Kippschlankheit) {
                ZAV_restoreYPosition(fp, 4);
                ZAV_setMarginsCM(fp, 1, 11.0, 0.0);
            }
        }
    }
    const char* const kled[NAD_EC5_KLED] = {" ständig    ", " lange      ", " mittel     ",
                                            " kurz       ", " sehr kurz  "};
    if (r.Modifikation) {
        P("#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n");
        P("            Nutzungsklasse\n KLED        1     2     3\n");
        for (int k = 0; k < NAD_EC5_KLED; ++k)
            P("%s%.2f  %.2f  %.2f\n", kled[k], b->Kmod[k][0], b->Kmod[k][1], b->Kmod[k][2]);
        P("#END_OF_TEXT\n");
    }
    if (r.Verformung) {
        P("#SHOWTABLE\n0 1 0\n Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n");
        P("            Nutzungsklasse\n KLED        1     2     3\n");
        P(" k\xCE\\def\xCEr =     %.2f  %.2f  %.2f\n", b->Kdef[0], b->Kdef[1], b->Kdef[2]);
        P("#END_OF_TEXT\n");
    }
    if (r.Verformungsgrenzen) {
        P("#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n");
        P("1 0 -1 -1 1\n 10\n Nachweis     normal    Kragarm\n");
        P(" w\xCE\\inst\xCEr         l/%3.0f    l/%3.0f\n", b->W_Grenze[0][0], b->W_Grenze[0][1]);
        P(" w\xCE\\fin\xCEr          l/%3.0f    l/%3.0f\n", b->W_Grenze[1][0], b->W_Grenze[1][1]);
        P(" w\xCE\\net,fin\xCEr      l/%3.0f    l/%3.0f\n", b->W_Grenze[2][0], b->W_Grenze[2][1]);
        P("#END_OF_TEXT\n");
        if (r.Kippschlankheit) {
            ZAV_setMarginsCM(fp, 1, 0.0, 0.0);
            ZAV_setYPositionCM(fp, 1, -6.2);
        }
    }
    if (r.Rissfaktor) {
        riss = true;
        Riss_Kopf(fp);
        if (b->Kcr_Verfahren == 1) {
            P("k\xCE\\cr\xCEr = 0.67   für Voll- und Brettschichtholz\n");
            P("k\xCE\\cr\xCEr = 1.00   sonst                         \n");
        } else {
            Riss_Deutsch(fp);
        }
        P("#END_OF_TEXT\n");
    }
    if (r.Torsion) {
        P("#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        P(" k\xCE\\shape\xCEr = 1 + %.2f h/b, jedoch maximal %.2f\n", b->Kshape_Faktor, b->Kshape_Max);
        P("0 0 0 0 0\n");
    }
    if (r.Nettodurchbiegung) {
        P("#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
        P(" w\xCE\\net,fin\xCEr = w\xCE\\inst\xCEr + w\xCE\\creep\xCEr - w\xCE\\c\xCEr   mit w\xCE\\inst\xCEr aus\n");
        if (b->Wnetfin_Kombination == 1)
            P(" charakteristischer Kombination\n gemäß EC5 (7.2) (2.2)...(2.5)\n");
        else
            P(" quasiständiger Kombination\n gemäß NAD Deutschland Änderung A1, (NA.A1)\n");
        P("0 0 0 0 0\n");
    }
    if (r.Kippschlankheit) {
        P("#SHOWTABLE\n0 2 0\n Ermittlung der bezogenen Kippschlankheit beim "
          "Biegedrillknicknachweis (nur für Brettschichtholz):\n");
        P(" Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", b->BDK_Faktor_NCI);
        P("0 0 0 0 0\n");
    }
    if (r.Grundnorm) Clause_Table(fp, b, riss);
    return 1;
}
