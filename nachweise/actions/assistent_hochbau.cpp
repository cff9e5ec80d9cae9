// Building and steel-structure schemes of the load-structure assistant: their answer pages and
// generators, and the reset of the answers of all schemes.
#include <cstring>

#include "nachweise/actions/assistent_schemata.h"
#include "nachweise/actions/einwirk.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/actions/nchw_names.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

// Asks for the number of load cases per kind of action in buildings and steel structures and
// generates the actions from these counts. The layout functions place rows through Zeile, whose
// fields point into the two global answer records, and the generators read the same records. Each
// generator starts with Beginn, which resets the numbering and the group counter, and then calls
// the block functions in the order in which the actions shall appear. The page functions remember
// the lane or runway counts of the last layout and rebuild the page only when these change. A
// static object sets the default answers of all schemes at program start.
HochbauAntworten HochbauSchemaAntworten;
StahlbauAntworten StahlbauSchemaAntworten;

void Reset_Bruecken_Antworten(void);

namespace {

int g_gruppe = 0;  // group counter of the running generation
// Lane counts of the last layout, for the 30 kN and the 160 kN vehicles. Begrenzt does not return
// negative values, so -1 differs from any real count.
int g_stand_hochbau[2] = {-1, -1};
int g_stand_stahlbau = -1;

int Begrenzt(double* count)
{
    // The limit is stored in the answer too. Callers use the result to index arrays with one entry
    // per lane or runway.
    if (*count > ASSISTENT_SPUREN_MAX) *count = ASSISTENT_SPUREN_MAX;
    return Assistent_Anzahl(*count);
}

// One action with n load cases "fmt" (1 .. n); alternative ones open the next group.
EinwirkungsKnoten* Block(double count, const char* name, int kategorie, int typ, const char* fmt,
                         bool alternativ, const char* gruppentext)
{
    const int n = Assistent_Anzahl(count);
    // A count of 0 creates no action and uses up no group.
    if (n == 0) return nullptr;
    EinwirkungsKnoten* a = Gen_Einwirkung(name, kategorie, typ);
    int gruppe = 1;
    if (alternativ) {
        // At the limit the counter stays put, which keeps the index gruppe - 1 in range. Groups go
        // to the alternative blocks that have cases: if roof loads are not alternative but snow
        // and wind are, snow gets group 1 and wind group 2.
        if (g_gruppe < ALTERNATIV_GRUPPEN) ++g_gruppe;
        gruppe = g_gruppe;
        char text[ALTERNATIV_TEXT_MAX + 1];
        // Pads or cuts the text to exactly 41 characters, so the buffer needs room for at least
        // 42.
        crt_sprintf(text, "%-41.41s", gruppentext);
        // Groups count from 1, their texts from 0.
        Set_Alternativ_Gruppen_Text(gruppe - 1, text);
    }
    for (int i = 1; i <= n; ++i)
        if (LastfallKnoten* c = Gen_Lastfall(a, nullptr, fmt, i)) {
            // Ordinary cases keep group 1, the number the first alternative block also gets. Only
            // typ tells the two apart.
            c->typ = alternativ ? 2 : 1;
            c->gruppe = gruppe;
        }
    return a;
}

// Lane folders of one vehicle class.
void Spuren(double* lanes, const double* counts, const int* alternativ, const char* name, int typ,
            const char* fmt)
{
    const int n = Begrenzt(lanes);
    if (n == 0) return;
    EinwirkungsKnoten* a = Gen_Einwirkung(name, 2, typ);
    for (int l = 1; l <= n; ++l) {
        // Here the alternative is expressed by the kind of the folder, 1 instead of 0, and not by
        // typ and group of the cases. Each lane has its own tick, and no group is used up.
        LastfallordnerKnoten* f = Gen_Ordner(a, nullptr, alternativ[l - 1] ? 1 : 0, 0, "Spur %d", l);
        // The format needs two "%d", lane first: the first 30 kN case in lane 2 is "30 kN Fahrzeug
        // (2/1)".
        for (int i = 1; i <= Assistent_Anzahl(counts[l - 1]); ++i) Gen_Lastfall(a, f, fmt, l, i);
    }
}

void Imperfektionen(double count)
{
    for (int k = 1; k <= Assistent_Anzahl(count); ++k) {
        ImperfektionsKnoten* i = Create_ImperfektionsKnoten();
        // If one node cannot be created, the remaining ones are given up as well.
        if (!i) return;
        char name[32];
        crt_sprintf(name, "Imperfektion (%d)", k);
        Set_Stored_Name(i->bezeichnung, EINWIRKUNG_NAME_LAENGE, name);
        i->nummer = k;
        // Beginn does not reset this counter, so id may differ from nummer, which counts from 1 in
        // each run.
        i->id = ++EinwirkungsListen.imperfektionLetzteId;
        i->typ = 1;
        i->kennzahl = 1;
        i->eigenform = 1;
        i->ausmitte = 0.0;
        i->kriechzahl = 2.5;
    }
}

// Has to run before the first Gen_ call of a generator, otherwise numbers and groups would go on
// from the previous run.
void Beginn(void)
{
    EinwirkungsListen.einwirkungLetzteId = 0;
    EinwirkungsListen.lastfallLetzteId = 0;
    g_gruppe = 0;
}

// ---- answer pages --------------------------------------------------------------------------

const int kBlau = 1, kGruen = 2, kRot = 3;

// The colours follow the category that the generators assign: blue for category 2, green for the
// constraint loads of category 4, red for 6 and 7. A value of 0 falls to the default, black.
int Farbe(int art)
{
    switch (art) {
    case kBlau: return Nearest_Color_Index(0, 0, 220);
    case kGruen: return Nearest_Color_Index(0, 170, 0);
    case kRot: return Nearest_Color_Index(220, 0, 0);
    default: return BLACK_CI;
    }
}

// Declared ahead because Zeile needs it, while the flag it reads is defined further down.
bool Imperfektionen_Gezeigt(void);

// Rows of an answer page, 18 pixels apart: the label, the number field and the tick of a row
// stand on one baseline, 12 pixels below the row's top.
struct Zeile {
    int area;
    // Top of the row placed last. The methods move it down before they draw, so a layout can start
    // at 0.
    int y;
    void Kopf(const char* text)
    {
        y += 18;
        Add_View_Text(area, 16, y + 12, text, 0x11000, BLACK_CI, 0);
    }
    // Without a tick address the row has no box. tick_x is given by the caller because the box has
    // to clear a label of varying length, for example 155 for roof loads and 170 for snow loads.
    void Zahl(double* value, const char* label, int farbe, int* tick = nullptr, int tick_x = 0)
    {
        y += 18;
        Add_View_Float_Field(area, 16, y + 12, value, "%3.0f", 0x1000, BLACK_CI, nullptr);
        Add_View_Text(area, 60, y + 12, label, 0x1000, Farbe(farbe), 0);
        if (tick)
            Add_View_Check_Box(area, tick_x, y + 12, "alternativ", 0x1000, BLACK_CI, tick, nullptr);
    }
    void Spuren(double* lanes, double* counts, int* ticks, const char* label)
    {
        y += 18;
        Add_View_Text(area, 60, y + 12, label, 0x1000, Farbe(kBlau), 0);
        Add_View_Float_Field(area, 200, y + 12, lanes, "%1.0f", 0x1000, BLACK_CI, nullptr);
        Add_View_Text(area, 223, y + 12, "Spuren", 0x1000, BLACK_CI, 0);
        // One row per lane follows, so the length of the page depends on this count. The page
        // function therefore has to watch it.
        const int n = Begrenzt(lanes);
        for (int l = 0; l < n; ++l) {
            char text[24];
            crt_sprintf(text, "- Spur %d", l + 1);
            Zahl(&counts[l], text, kBlau, &ticks[l], 140);
        }
    }
    // Roof, snow and wind with their ticks, then temperature and settlements.
    void Witterung(double* dach, int* dach_alt, double* schnee, int* schnee_alt, double* wind,
                   int* wind_alt, double* temperatur, double* setzungen)
    {
        Zahl(dach, "Dachlasten", kBlau, dach_alt, 155);
        Zahl(schnee, "Schneelasten", kBlau, schnee_alt, 170);
        Zahl(wind, "Windlasten", kBlau, wind_alt, 155);
        Zahl(temperatur, "Temperaturlasten", kBlau);
        Zahl(setzungen, "Baugrundsetzungen", kBlau);
    }
    void Imperfektion(double* value)
    {
        // If the row is hidden, neither the line nor the extra space is added.
        if (!Imperfektionen_Gezeigt()) return;
        y += 12;
        Add_View_Line(area, 10, y, 280, y, BLACK_CI);
        Zahl(value, "Imperfektionen", 0);
    }
};

void Einleitung(Zeile& z)
{
    Add_View_Text(z.area, 10, z.y + 12, "Bitte geben Sie die Anzahl der Lastfälle für die",
                  0x1000, BLACK_CI, 0);
    // Draws three words of the sentence a second time at their own place, found by measuring the
    // text in front of them. If the sentence above changes, both strings here must change with it.
    Add_View_Text(z.area, 10 + View_Text_Width("Bitte geben Sie die ", 0x1000), z.y + 12,
                  "Anzahl der Lastfälle", 0x1000, BLACK_CI, 0);
    Add_View_Text(z.area, 10, z.y + 27, "unterschiedlichen Einwirkungstypen ein.", 0x1000,
                  BLACK_CI, 0);
    z.y += 30;
}

void Layout_Hochbau(int area)
{
    HochbauAntworten& a = HochbauSchemaAntworten;
    Zeile z{area, 0};
    Einleitung(z);
    z.Zahl(&a.staendig, "ständige Lasten", 0);
    z.Kopf("veränderliche Nutzlasten");
    z.Zahl(&a.nutzlast[0], "Wohn-, Büroräume", kBlau);
    z.Zahl(&a.nutzlast[1], "Versammlungs-, Verkaufsräume", kBlau);
    z.Zahl(&a.nutzlast[2], "Lagerräume", kBlau);
    z.Kopf("veränderliche Verkehrslasten");
    // The three arrays run in parallel, one entry per lane, and show only as many rows as the
    // first argument allows.
    z.Spuren(&a.spuren30, a.anzahl30, a.alternativ30, "Fahrzeuge bis 30 kN");
    z.Spuren(&a.spuren160, a.anzahl160, a.alternativ160, "Fahrzeuge bis 160 kN");
    z.Witterung(&a.dach, &a.dach_alternativ, &a.schnee, &a.schnee_alternativ, &a.wind,
                &a.wind_alternativ, &a.temperatur, &a.setzungen);
    z.Zahl(&a.sonstige, "sonstige veränderliche Lasten", kBlau);
    z.Zahl(&a.fluessigkeit, "Flüssigkeitsdruck / Maschinenlasten", 0);
    z.Kopf("Zwangslasten");
    z.Zahl(&a.zwang_temperatur, "Temperaturlasten", kGruen);
    z.Zahl(&a.zwang_setzungen, "Baugrundsetzungen", kGruen);
    z.Zahl(&a.zwang_sonstige, "sonstige Zwangslasten", kGruen);
    z.Zahl(&a.vorspannung, "Vorspannungslastfälle", 0);
    z.Zahl(&a.sonderlasten, "Sonderlasten", kRot);
    z.Zahl(&a.erdbeben, "Erdbeben", kRot);
    z.Imperfektion(&a.imperfektionen);
}

void Layout_Stahlbau(int area)
{
    StahlbauAntworten& a = StahlbauSchemaAntworten;
    Zeile z{area, 0};
    Einleitung(z);
    z.Zahl(&a.staendig, "ständige Lasten", 0);
    z.Zahl(&a.verkehr, "allgemeine additive Verkehrslasten", kBlau);
    // This row is set by hand because its field stands to the right of the label, unlike the rows
    // made by Zahl.
    z.y += 18;
    Add_View_Text(area, 16, z.y + 12, "Anzahl unabhängiger Krahnbahnen", 0x1000, Farbe(kBlau), 0);
    Add_View_Float_Field(area, 230, z.y + 12, &a.kranbahnen, "%1.0f", 0x1000, BLACK_CI, nullptr);
    const int n = Begrenzt(&a.kranbahnen);
    // One row per runway, so this page changes its length with the number of runways.
    for (int r = 0; r < n; ++r) {
        char text[48];
        crt_sprintf(text, "alternative Stellungen Kranbahn %d", r + 1);
        z.Zahl(&a.stellungen[r], text, kBlau);
    }
    z.Witterung(&a.dach, &a.dach_alternativ, &a.schnee, &a.schnee_alternativ, &a.wind,
                &a.wind_alternativ, &a.temperatur, &a.setzungen);
    z.Zahl(&a.sonderlasten, "Sonderlasten", kRot);
    z.Imperfektion(&a.imperfektionen);
}

}  // namespace

// Set by the management window while it runs with its flag of no new imperfections.
int AssistentOhneImperfektionen = 0;

namespace {
bool Imperfektionen_Gezeigt(void)
{
    // The row needs both: at least one permitted type of imperfection in the editor's settings,
    // and the flag above not set.
    return EinwirkEditorEinstellungen.zulaessige_imperfektionstypen != 0 &&
           !AssistentOhneImperfektionen;
}
}  // namespace

namespace {
struct StartAntworten {
    // Runs before main, so the answers have their defaults when the first page opens.
    StartAntworten() { Reset_Assistent_Antworten(); }
} g_start_antworten;
}  // namespace

void Reset_Assistent_Antworten(void)
{
    // All counts become 0, and a block with a count of 0 generates nothing. Only the ticks and the
    // crane positions below start with other values.
    std::memset(&HochbauSchemaAntworten, 0, sizeof HochbauSchemaAntworten);
    std::memset(&StahlbauSchemaAntworten, 0, sizeof StahlbauSchemaAntworten);
    HochbauAntworten& h = HochbauSchemaAntworten;
    // Each lane starts as alternative, including lanes that are not shown yet.
    for (int l = 0; l < ASSISTENT_SPUREN_MAX; ++l) h.alternativ30[l] = h.alternativ160[l] = 1;
    h.dach_alternativ = h.schnee_alternativ = h.wind_alternativ = 1;
    StahlbauAntworten& s = StahlbauSchemaAntworten;
    // Takes effect only for runways that are entered, since their number starts at 0.
    for (double& p : s.stellungen) p = 10;
    s.dach_alternativ = s.schnee_alternativ = s.wind_alternativ = 1;
    // Forgets the last layout of both pages along with the answers it was made from.
    g_stand_hochbau[0] = g_stand_hochbau[1] = g_stand_stahlbau = -1;
    Reset_Bruecken_Antworten();
}

void Generate_Laststruktur_Hochbau(void)
{
    HochbauAntworten& a = HochbauSchemaAntworten;
    Beginn();
    Block(a.staendig, "ständige Lasten", 1, 1, "Eigengewicht (%d)", false, nullptr);
    for (int k = 1; k <= 3; ++k) {
        char name[32], fmt[32];
        crt_sprintf(name, "Nutzlasten (%d) ", k);
        // Two formatting steps: "%%d" leaves a "%d" for Gen_Lastfall. For k = 2 the format becomes
        // "Nutzlasten (2/%d)" and the first case "Nutzlasten (2/1)".
        crt_sprintf(fmt, "Nutzlasten (%d/%%d)", k);
        Block(a.nutzlast[k - 1], name, 2, k, fmt, false, nullptr);
    }
    Spuren(&a.spuren30, a.anzahl30, a.alternativ30, "Verkehr 30 kN Fahrzeuge", 4,
           "30 kN Fahrzeug (%d/%d)");
    Spuren(&a.spuren160, a.anzahl160, a.alternativ160, "Verkehr 160 kN Fahrzeuge", 5,
           "160 kN Fahrzeug (%d/%d)");
    // The order of the calls fixes the group numbers. If all have cases and the ticks are set,
    // roof gets group 1, snow 2, wind 3, special loads 4 and earthquake 5.
    Block(a.dach, "Dachlasten", 2, 6, "Dachlast (%d)", a.dach_alternativ, "Dachlast-Stellungen");
    Block(a.schnee, "Schneelasten", 2, 7, "Schneelast (%d)", a.schnee_alternativ,
          "unterschiedliche Schneefelder");
    Block(a.wind, "Windlasten", 2, 8, "Windlast (%d)", a.wind_alternativ,
          "unterschiedliche Windrichtungen");
    Block(a.temperatur, "Temperaturlasten", 2, 9, "Temperatur (%d)", false, nullptr);
    Block(a.setzungen, "Baugrundsetzungen", 2, 10, "Setzung (%d)", false, nullptr);
    Block(a.sonstige, "Sonst. veränderl. Lasten", 2, 11, "Sonstige (%d)", false, nullptr);
    Block(a.fluessigkeit, "Flüssigkeit, Maschinen", 3, 1, "Flüssigkeit (%d)", false, nullptr);
    // The constraint loads reuse types 9 to 11 of the variable loads above, but under category 4.
    // The asterisk keeps the names of their cases apart.
    Block(a.zwang_temperatur, "Temperatur (Zwang)", 4, 9, "Temperatur* (%d)", false, nullptr);
    Block(a.zwang_setzungen, "Setzungen (Zwang)", 4, 10, "Setzung* (%d)", false, nullptr);
    Block(a.zwang_sonstige, "Sonstige Zwangslasten", 4, 11, "Sonstige* (%d)", false, nullptr);
    Block(a.vorspannung, "Vorspannung", 5, 1, "Vorspannung (%d)", false, nullptr);
    // Special and earthquake loads are alternative without asking; the page has no tick for them.
    Block(a.sonderlasten, "Sonderlasten", 6, 1, "Sonderlast (%d)", true,
          "unterschiedliche Sonderlasten");
    Block(a.erdbeben, "Erdbeben", 7, 1, "Erdbebenlast (%d)", true,
          "unterschiedliche Erdbebenlasten");
    Imperfektionen(a.imperfektionen);
    EinwirkungsListen.darstellungsnorm = 0;
}

void Generate_Laststruktur_Stahlbau(void)
{
    StahlbauAntworten& a = StahlbauSchemaAntworten;
    Beginn();
    Block(a.staendig, "ständige Lasten", 1, 1, "Eigengewicht (%d)", false, nullptr);
    Block(a.verkehr, "allg. Verkehrslasten", 2, 3, "Verkehr (%d)", false, nullptr);
    const int n = Begrenzt(&a.kranbahnen);
    for (int r = 1; r <= n; ++r) {
        const int c = Assistent_Anzahl(a.stellungen[r - 1]);
        // A runway without positions gets no action, but the next ones keep their number.
        if (c == 0) continue;
        char name[32];
        crt_sprintf(name, "Kranbahn %d", r);
        // Each runway becomes an action of its own, while its positions share one folder of the
        // alternative kind 1. With 2 runways and the default of 10 positions this gives 2 actions
        // and 20 cases.
        EinwirkungsKnoten* k = Gen_Einwirkung(name, 2, 11);
        LastfallordnerKnoten* f = Gen_Ordner(k, nullptr, 1, 0, "alt. Stellungen Kranbahn %d", r);
        for (int i = 1; i <= c; ++i) Gen_Lastfall(k, f, "Kranbahn (%d/%d)", r, i);
    }
    Block(a.dach, "Dachlasten", 2, 6, "Dachlast (%d)", a.dach_alternativ,
          "unterschiedliche Dachlast-Stellungen");
    Block(a.schnee, "Schneelasten", 2, 7, "Schneelast (%d)", a.schnee_alternativ,
          "unterschiedliche Schneefelder");
    Block(a.wind, "Windlasten", 2, 8, "Windlast (%d)", a.wind_alternativ,
          "unterschiedliche Windrichtungen");
    Block(a.temperatur, "Temperatur", 2, 9, "Temperatur (%d)", false, nullptr);
    Block(a.setzungen, "Baugrundsetzungen", 2, 10, "Baugrundsetzung (%d)", false, nullptr);
    Block(a.sonderlasten, "Sonderlasten", 6, 11, "Sonderlast (%d)", true,
          "unterschiedliche Sonderlasten");
    Imperfektionen(a.imperfektionen);
    EinwirkungsListen.darstellungsnorm = 2;
}

void Show_Assistent_Seite_Hochbau(int area, int first)
{
    HochbauAntworten& a = HochbauSchemaAntworten;
    // Only the two lane counts change the rows of this page. Other answers may change without a
    // new layout. Fetching the counts also limits the answers before the page is drawn.
    const int now[2] = {Begrenzt(&a.spuren30), Begrenzt(&a.spuren160)};
    if (!first) {
        if (now[0] == g_stand_hochbau[0] && now[1] == g_stand_hochbau[1]) return;
        // The layout only adds rows, so the area has to be emptied before it is filled again.
        Clear_Scrollable_View_Area(area);
    }
    g_stand_hochbau[0] = now[0];
    g_stand_hochbau[1] = now[1];
    Layout_Hochbau(area);
    // After a click the page updates itself; on the first call the window does so once the sheet
    // is active.
    if (!first) Update_Scrollable_View_Area(area);
}

void Show_Assistent_Seite_Stahlbau(int area, int first)
{
    // Here the number of runways is the one answer that adds or removes rows: going from 1 to 3
    // adds two rows for positions.
    const int now = Begrenzt(&StahlbauSchemaAntworten.kranbahnen);
    if (!first) {
        if (now == g_stand_stahlbau) return;
        Clear_Scrollable_View_Area(area);
    }
    // Stored on the first call as well, as the base for the comparison after the next click.
    g_stand_stahlbau = now;
    Layout_Stahlbau(area);
    if (!first) Update_Scrollable_View_Area(area);
}
