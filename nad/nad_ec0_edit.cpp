// Editor view and listing of the EC0 load factors: the building and bridge sections of partial
// factors and combination coefficients.
#include "nad/nad_ec0_edit.h"

#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_app.h"
#include "nad/nad_registry.h"
#include "nad/nad_rows.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Open states of the two sections, for the process.
int HochbauOffen = 1, BrueckeOffen = 1;
int Editierbar = 1;

enum { HOCHBAU_HOEHE = 1541, ZU_HOEHE = 30 };

void Field(int area, int x, int y, NadLastfaktoren* b, int slot, const char* format) {
    Add_View_Float_Field(area, x, y, &b->slot[slot], format, 0, BLACK_CI, &Editierbar);
}

// γsup and γinf of one kind.
void Gamma_Row(int area, int y, NadLastfaktoren* b, int slot) {
    Field(area, 262, y, b, slot, "%5.2f");
    Field(area, 321, y, b, slot + 1, "%5.2f");
}

// Up to four coefficients from x 231 on, 50 apart; skip: a column without a field.
void Psi_Row(int area, int y, NadLastfaktoren* b, int slot, int n, int skip) {
    for (int i = 0; i < n; ++i)
        if (i != skip) Field(area, 231 + 50 * i, y, b, slot + i, "%4.2f");
}

void Section_Head(int area, int t, const char* title, int* open) {
    Add_View_Rectangle(area, 10, t + 14, 350, t + 33, Nearest_RGB_Color(83, 217, 190));
    Add_View_Check_Box(area, 35, t + 28, "                         ", 0x1000, BLACK_CI, open,
                       nullptr);
    Add_View_Text(area, 35, t + 29, title, 0x11004, BLACK_CI, 0);
}

void Hochbau(int area, NadLastfaktoren* b) {
    Section_Head(area, 0, "Faktoren für den Hochbau", &HochbauOffen);
    if (!HochbauOffen) return;
    Add_View_Bitmap(area, "NAD\\NAD-Kbws.bmp", 0, 30, 519, 1530, WHITE_CI);
    const int start[NAD_EC0_SITUATIONEN] = {124, 369, 613, 861};
    for (int s = 0; s < NAD_EC0_SITUATIONEN; ++s) {
        for (int k = 0; k < 5; ++k) Gamma_Row(area, start[s] + 22 * k, b, NAD_EC0_Hochbau_Gamma(s, k));
        if (s == 1) Gamma_Row(area, start[s] + 22 * 5, b, NAD_EC0_Hochbau_Gamma(s, 5));
        if (s == 2) Gamma_Row(area, 745, b, NAD_EC0_Hochbau_Gamma(s, 6));
    }
    for (int c = 0; c < NAD_EC0_KATEGORIEN; ++c) {
        const int y = c < 3 ? 1113 + 22 * c : c < 6 ? 1201 + 22 * (c - 3) : 1289 + 22 * (c - 6);
        Psi_Row(area, y, b, NAD_EC0_Hochbau_Psi(c), 4, -1);
    }
}

void Bruecke(int area, int t, NadLastfaktoren* b) {
    Section_Head(area, t, "Faktoren für den Brückenbau", &BrueckeOffen);
    if (!BrueckeOffen) return;
    struct Bild {
        const char* datei;
        int y1, y2;
    };
    const Bild bilder[] = {{"NAD\\NAD_bridge_str_b.bmp", 29, 404},
                           {"NAD\\NAD_bridge_ausser.bmp", 415, 815},
                           {"NAD\\NAD_bridge_erdbeben.bmp", 823, 1223},
                           {"NAD\\NAD_bridge_gebrauch.bmp", 1231, 1606},
                           {"NAD\\NAD_bridge_str_psi.bmp", 1617, 2017},
                           {"NAD\\NAD_bridge_fuss_psi.bmp", 2005, 2246},
                           {"NAD\\NAD_bridge_bahn_psi.bmp", 2239, 3103}};
    for (const Bild& p : bilder) Add_View_Bitmap(area, p.datei, 0, t + p.y1, 381, t + p.y2, WHITE_CI);
    // Kinds 0 to 10 of each situation, then its own kinds (12 temperature, 13 accidental,
    // 14 seismic).
    const int start[NAD_EC0_SITUATIONEN] = {123, 509, 917, 1325};
    for (int s = 0; s < NAD_EC0_SITUATIONEN; ++s) {
        for (int k = 0; k <= 10; ++k)
            Gamma_Row(area, t + start[s] + 22 * k, b, NAD_EC0_Bruecke_Gamma(s, k));
        Gamma_Row(area, t + start[s] + 264, b, NAD_EC0_Bruecke_Gamma(s, 12));
        if (s == 1) Gamma_Row(area, t + 795, b, NAD_EC0_Bruecke_Gamma(s, 13));
        if (s == 2) Gamma_Row(area, t + 1203, b, NAD_EC0_Bruecke_Gamma(s, 14));
    }
    for (int r = 0; r < NAD_EC0_STRASSE_ZEILEN; ++r)
        Psi_Row(area, t + 1692 + 22 * r, b, NAD_EC0_Strasse_Psi(r), 3, -1);
    for (int r = 0; r < NAD_EC0_FUSS_ZEILEN; ++r)
        Psi_Row(area, t + 2080 + 22 * r, b, NAD_EC0_Fuss_Psi(r), 3, -1);
    for (int r = 0; r < NAD_EC0_BAHN_ZEILEN; ++r) {
        const int y = r < 9 ? 2314 + 22 * r : 2530 + 22 * (r - 9);
        // The factor a stands in for ψ1 of rows 0, 1 and 8.
        Psi_Row(area, t + y, b, NAD_EC0_Bahn_Psi(r), 3, r == 0 || r == 1 || r == 8 ? 1 : -1);
    }
    for (int i = 0; i < 3; ++i) Field(area, 281, t + 3044 + 22 * i, b, NAD_EC0_Faktor_a(i), "%4.2f");
}

// ---- Listing ------------------------------------------------------------------------------------

const char* const SITUATION_ZEILE[NAD_EC0_SITUATIONEN] = {
    "  der ständigen und vorübergehenden Bemessungssituation\n",
    "  der außergewöhnlichen Bemessungssituation\n", "  der Erdbebenbemessungssituation\n",
    "  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"};

void Gamma_Table(FILE* fp, const NadLastfaktoren* b, int s, bool bruecke) {
    crt_fprintf(fp, "#SHOWTABLE\n0 1 1\n");
    crt_fprintf(fp, " \xCEHTeilsicherheitsfaktoren für Einwirkungen\n");
    crt_fprintf(fp, "%s", SITUATION_ZEILE[s]);
    crt_fprintf(fp, bruecke ? "1 0 -1 -1 2\n 38 44\n" : "1 0 -1 -1 2\n 34 40\n");
    const int breite = bruecke ? 37 : 33;
    crt_fprintf(fp, " %-*s  └\xCE\\Fsup\xCEr └\xCE\\Finf\xCEr\n", breite, "Einwirkungsart");
    for (int k = 0; k < (bruecke ? NAD_EC0_BR_ARTEN : NAD_EC0_HB_ARTEN); ++k) {
        bool zeigen;
        if (bruecke)
            zeigen = k <= 10 || k == 12;
        else
            zeigen = k <= 4 || (k == 5 && s == 1) || (k == 6 && s == 2);
        if (!zeigen) continue;
        const int slot = bruecke ? NAD_EC0_Bruecke_Gamma(s, k) : NAD_EC0_Hochbau_Gamma(s, k);
        crt_fprintf(fp, " %-*s %5.2lf %5.2lf\n", breite,
                    bruecke ? NadEC0_Bruecke_Arten[k] : NadEC0_Hochbau_Arten[k], b->slot[slot],
                    b->slot[slot + 1]);
    }
    crt_fprintf(fp, "#END_OF_TEXT\n");
}

void Gamma_Part(FILE* fp, bool bruecke) {
    ZAV_setFlags(fp, 0x380);
    ZAV_reserveSpaceCM(fp, 6.0);
    if (AnwendungsRegister.alleZeilen == 0)
        crt_fprintf(fp, "#CONTENTS\n Nationale Anhänge zu den Eurocodes\n");
    crt_fprintf(fp, "#SHOWTABLE\n1 1 0\n");
    crt_fprintf(fp, bruecke ? " Lastfaktoren (Brückenbau) des nationalen Anhangs\n"
                            : " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    crt_fprintf(fp, " %s\n", Get_Active_NAD_Name());
    crt_fprintf(fp, "0 0 -1 -1\n#END_OF_TEXT\n");
    // Situations 0 and 1 side by side, then 2 and 3.
    const NadLastfaktoren* b = Get_NAD_EC0();
    for (int paar = 0; paar < 2; ++paar) {
        if (paar == 1) ZAV_reserveSpaceCM(fp, 5.0);
        ZAV_setMarginsCM(fp, 1, 0.0, 0.0);
        ZAV_storeYPosition(fp, 1);
        Gamma_Table(fp, b, 2 * paar, bruecke);
        ZAV_restoreYPosition(fp, 1);
        ZAV_setMarginsCM(fp, 1, bruecke ? 9.0 : 9.5, 0.0);
        Gamma_Table(fp, b, 2 * paar + 1, bruecke);
    }
    ZAV_setMarginsCM(fp, 1, 0.0, 0.0);
}

void Hochbau_Liste(FILE* fp) {
    Gamma_Part(fp, false);
    const NadLastfaktoren* b = Get_NAD_EC0();
    crt_fprintf(fp, "#SHOWTABLE\n0 1 1\n \xCEHKombinationsbeiwerte\n");
    crt_fprintf(fp, " Die Werte in der ©\xCE\\2E\xCEr-Spalte sind die ©\xCE\\2\xCEr-Werte für die "
                    "Erdbebenbemessungssituation\n");
    crt_fprintf(fp, "1 0 -1 -1 4\n 30 41 47 53\n");
    crt_fprintf(fp, " %-30s %-10s  ©\xCE\\0\xCEr    ©\xCE\\1\xCEr    ©\xCE\\2\xCEr    ©\xCE\\2E\xCEr \n",
                "Einwirkung", "Kategorie");
    for (int c = 0; c < NAD_EC0_KATEGORIEN; ++c) {
        const double* p = &b->slot[NAD_EC0_Hochbau_Psi(c)];
        crt_fprintf(fp, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", NadEC0_Kategorien[c],
                    NadEC0_Kategorie_Buchstaben[c], p[0], p[1], p[2], p[3]);
    }
    crt_fprintf(fp, "#END_OF_TEXT\n");
    crt_fprintf(fp, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    crt_fprintf(fp, " \xCEHAnmerkung:\xCEr Flüssigkeitsdruck/Maschinenlasten, Zwang sowie "
                    "Baugrundsetzungen, sonstige Einwirkungen\n");
    crt_fprintf(fp, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    crt_fprintf(fp, "#END_OF_TEXT\n");
}

void Psi_Table_Head(FILE* fp, const char* title, const char* spalten, int breite) {
    crt_fprintf(fp, "#SHOWTABLE\n0 1 0\n \xCEH%s\n%s", title, spalten);
    crt_fprintf(fp, " %-*s   ©\xCE\\0\xCEr    ©\xCE\\1\xCEr    ©\xCE\\2\xCEr \n", breite, "Einwirkung");
}

void Bruecke_Liste(FILE* fp) {
    Gamma_Part(fp, true);
    const NadLastfaktoren* b = Get_NAD_EC0();
    ZAV_reserveSpaceCM(fp, 11.0);
    ZAV_storeYPosition(fp, 1);
    Psi_Table_Head(fp, "Kombinationsbeiwerte Straßenbrücken", "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int r = 0; r < NAD_EC0_STRASSE_ZEILEN; ++r) {
        const double* p = &b->slot[NAD_EC0_Strasse_Psi(r)];
        crt_fprintf(fp, " %-33s %5.2lf %5.2lf %5.2lf\n", NadEC0_Strassenbruecken[r], p[0], p[1], p[2]);
    }
    crt_fprintf(fp, "#END_OF_TEXT\n");
    Psi_Table_Head(fp, "Kombinationsbeiwerte Fußgängerbrücken", "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int r = 0; r < NAD_EC0_FUSS_ZEILEN; ++r) {
        const double* p = &b->slot[NAD_EC0_Fuss_Psi(r)];
        crt_fprintf(fp, " %-37s %5.2lf %5.2lf %5.2lf\n", NadEC0_Fussgaengerbruecken[r], p[0], p[1],
                    p[2]);
    }
    crt_fprintf(fp, "#END_OF_TEXT\n");
    ZAV_restoreYPosition(fp, 1);
    ZAV_setMarginsCM(fp, 1, 9.0, 0.0);
    ZAV_reserveSpaceCM(fp, 12.0);
    Psi_Table_Head(fp, "Kombinationsbeiwerte Eisenbahnbrücken", "1 0 -1 -1 3\n 35 41 47\n", 34);
    for (int r = 0; r < NAD_EC0_BAHN_ZEILEN; ++r) {
        const double* p = &b->slot[NAD_EC0_Bahn_Psi(r)];
        const char* label = NadEC0_Eisenbahnbruecken[r];
        if (r == 0 || r == 1 || r == 8)
            crt_fprintf(fp, " %-34s %5.2lf   a   %5.2lf\n", label, p[0], p[2]);
        else if (r == 27)
            crt_fprintf(fp, " %-40s %5.2lf %5.2lf %5.2lf\n", label, p[0], p[1], p[2]);
        else if (r >= 26)
            crt_fprintf(fp, " %-38s %5.2lf %5.2lf %5.2lf\n", label, p[0], p[1], p[2]);
        else
            crt_fprintf(fp, " %-34s %5.2lf %5.2lf %5.2lf\n", label, p[0], p[1], p[2]);
        if (r == 8) crt_fprintf(fp, " %-34s\n", "Überschreitung der Verkehrslasten");
        if (r == 25) crt_fprintf(fp, " %-34s\n", "Instandhaltung für Dienstgehwege");
    }
    crt_fprintf(fp, "#END_OF_TEXT\n");
    const double* a = &b->slot[NAD_EC0_Faktor_a(0)];
    crt_fprintf(fp, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    crt_fprintf(fp, " \xCEHa \xCEr %4.2lf wenn nur 1 Gleis belastet wird\n", a[0]);
    crt_fprintf(fp, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", a[1]);
    crt_fprintf(fp, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", a[2]);
    crt_fprintf(fp, "    belastet werden\n#END_OF_TEXT\n");
    ZAV_setMarginsCM(fp, 1, 0.0, 0.0);
}

}  // namespace

int Edit_NAD_Lastfaktoren(int area, NadLastfaktoren* block, int editable) {
    if (!View_Area_Record(area) || !block) return 0;
    Editierbar = editable != 0;
    Clear_Scrollable_View_Area(area);
    int t = 0;
    if (Is_NAD_Row_Enabled(0, 0)) {
        Hochbau(area, block);
        t = HochbauOffen ? HOCHBAU_HOEHE : ZU_HOEHE;
    }
    if (Is_NAD_Row_Enabled(0, 1)) Bruecke(area, t, block);
    Update_Scrollable_View_Area(area);
    return 1;
}

int Print_NAD_Lastfaktoren(FILE* fp) {
    if (!fp) return 0;
    if (Is_NAD_Row_Enabled(0, 0)) {
        Hochbau_Liste(fp);
        ZAV_resetMaxMargin(fp);
    }
    if (Is_NAD_Row_Enabled(0, 1)) {
        Bruecke_Liste(fp);
        ZAV_resetMaxMargin(fp);
    }
    return 1;
}
