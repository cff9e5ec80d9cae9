// Bridge schemes of the load-structure assistant (road, railway and footbridges, old and new
// codes): their answers and answer pages, their generators, and the shared builders of actions,
// folders and load cases.
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "nachweise/actions/assistent_schemata.h"
#include "nachweise/actions/einwirk.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/actions/nchw_names.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

// Turns the answers about a bridge into a tree of actions, folders and load cases, and lays out
// the page on which those answers are given. One row of kArten describes a scheme, and the shared
// Layout and Generate branch on its flags, so the public functions at the end merely pick a row.
// The answers live in this array, indexed by the slot of the row: the page hands out addresses
// into it and the generator reads it later. The Gen_ builders number their nodes from counters in
// EinwirkungsListen, which a generator has to reset before its first call. The building schemes
// use the same builders.
BrueckenAntworten BrueckenSchemaAntworten[8];

namespace {

// The values index kArten, so their order must match its rows. They are not slots: BAHN_EC is row
// 1 but has slot 3.
enum Schema { STRASSE_EC, BAHN_EC, STRASSE_DIN, GEHWEG_DIN, GEHWEG_EC, BAHN_DIN };

struct SchemaArt {
    // Index into BrueckenSchemaAntworten and g_stand. The rows use slots 1 and 3 to 7.
    int slot;
    bool ec;
    bool strasse, bahn;
    // Also the number of usable entries in positionsname and of rows of positionen that the page
    // shows.
    int positionsarten;  // per lane or track
    // Goes into the "%s" of the page labels. The loop there stops at positionsarten, so the null
    // entries are not formatted.
    const char* positionsname[3];
};

const SchemaArt kArten[6] = {
    {1, true, true, false, 2, {"Tandem", "LM3", nullptr}},
    {3, true, false, true, 3, {"UIC71", "SW/0", "SW/2"}},
    {4, false, true, false, 1, {"SLW", nullptr, nullptr}},
    {5, false, false, false, 0, {nullptr, nullptr, nullptr}},
    {6, true, false, false, 0, {nullptr, nullptr, nullptr}},
    {7, false, false, true, 3, {"UIC71", "SW/0", "SW/2"}},
};

// Holds for the three EC schemes, the footbridge included.
bool Hat_Erddruck(const SchemaArt& s) { return s.ec; }
// True for the three EC schemes and the DIN footbridge, which is the row with neither strasse nor
// bahn. DIN road and DIN railway bridges have no footway load.
bool Hat_Gehweg(const SchemaArt& s) { return s.ec || !(s.strasse || s.bahn); }
bool Hat_Spuren(const SchemaArt& s) { return s.strasse || s.bahn; }

// Lane or track count, limited to the nine rows of the tables.
int Spuren(BrueckenAntworten& a)
{
    // The limit is written back into the answer, not just applied to the result. With the limit of
    // nine, an entry of 12 is stored as 9, so loops over the lanes stay inside positionen.
    if (a.spuren > ASSISTENT_SPUREN_MAX) a.spuren = ASSISTENT_SPUREN_MAX;
    return Assistent_Anzahl(a.spuren);
}

bool Verbund_Vorspannung(const BrueckenAntworten& a)
{
    // Unbonded and external prestressing do not count here. The result decides whether the page
    // has the row for the number of prestressing cases.
    return a.sofortiger_verbund || a.nachtraeglicher_verbund;
}

// ---- answer page ---------------------------------------------------------------------------

struct SeitenStand {
    // The answers that decide which rows the page has; 0 lanes stands for a scheme without lanes
    // or tracks.
    int spuren;
    bool verbund;
};
// State of the last layout, one entry per slot, so that pages of different schemes do not disturb
// each other.
SeitenStand g_stand[8];

// A label and its number field on one baseline.
void Zahl(int area, int y, const char* label, int x, double* value, const char* fmt)
{
    Add_View_Text(area, 10, y + 12, label, 0x1000, BLACK_CI, 0);
    // The field receives the address of the answer itself, so the answer has to outlive the page.
    // The global array ensures that.
    Add_View_Float_Field(area, x, y + 12, value, fmt, 0x1000, BLACK_CI, nullptr);
}

// The variable y runs down the page and is advanced inside the argument lists. It starts at 10,
// the heading moves it to 34, and the next rows stand at 52 and 70; the text baseline is 12 below
// each.
void Layout(int area, const SchemaArt& s)
{
    BrueckenAntworten& a = BrueckenSchemaAntworten[s.slot];
    int y = 10;
    Add_View_Text(area, 10, y + 12, "Basiskennwerte der Brücke", 0x11000, BLACK_CI, 0);
    y += 24;
    Zahl(area, y, "Anzahl Hauptträger", 140, &a.haupttraeger, "%2.0f");
    Zahl(area, y += 18, "Anzahl Lagerachsen", 140, &a.lagerachsen, "%2.0f");
    Zahl(area, y += 18, "Anzahl Felder", 140, &a.felder, "%2.0f");
    if (Hat_Spuren(s)) {
        // Fetched before the field is added, so that the field starts from the limited count.
        const int n = Spuren(a);
        Zahl(area, y += 18, s.strasse ? "Anzahl Spuren" : "Anzahl Gleise", 140, &a.spuren, "%2.0f");
        // Rows are grouped by kind first, then by lane. An EC road bridge with 2 lanes gets 2 x 2
        // = 4 rows: Tandem for lanes 1 and 2, then LM3 for lanes 1 and 2.
        for (int k = 0; k < s.positionsarten; ++k)
            for (int l = 0; l < n; ++l) {
                char label[64];
                crt_sprintf(label, "Anzahl %s-Stellungen in Spur %d", s.positionsname[k], l + 1);
                Zahl(area, y += 18, label, 235, &a.positionen[k][l], "%3.0f");
            }
    }
    y += 28;
    Add_View_Text(area, 10, y + 12, "Folgende Lastarten werden berücksichtigt", 0x11000,
                  BLACK_CI, 0);
    struct Haken {
        const char* label;
        int* wert;
        // Whether the scheme offers this load. Generate repeats the same conditions, so a tick
        // that is set but hidden has no effect. This matters for the footway tick, which is set by
        // default in all slots.
        bool gezeigt;
    } haken[] = {
        {"Eigengewicht G1", &a.g1, true},
        {"Eigengewicht G2", &a.g2, true},
        {"Eigengewicht G3", &a.g3, true},
        {"hor. Erddruck aus Bodeneigengewicht", &a.erddruck, Hat_Erddruck(s)},
        {"Vorspannung mit sofortigem Verbund", &a.sofortiger_verbund, true},
        {"Vorspannung mit nachträgl. Verbund", &a.nachtraeglicher_verbund, true},
        {"Vorspannung ohne Verbund", &a.ohne_verbund, s.ec},
        {"externe Vorspannung", &a.extern_vorgespannt, s.ec},
        {"wahrscheinliche Stützensenkung", &a.wahrscheinliche_senkung, true},
        {"mögliche Stützensenkung", &a.moegliche_senkung, true},
        {"Lagerwechsel", &a.lagerwechsel, true},
        {"Temperatur", &a.temperatur, true},
        {"Windlasten", &a.wind, true},
        {"Gehwegflächenlasten", &a.gehweg, Hat_Gehweg(s)},
    };
    y += 6;
    for (const Haken& h : haken) {
        // A hidden entry is skipped before y moves, so it leaves no gap.
        if (!h.gezeigt) continue;
        Add_View_Check_Box(area, 30, y += 18, h.label, 0x1000, BLACK_CI, h.wert, nullptr);
    }
    y += 10;
    // This row comes and goes with the two bonded ticks, which is why Show_Seite compares that
    // state as well.
    if (Verbund_Vorspannung(a))
        Zahl(area, y += 18, "Anzahl Vorspannungslastfälle", 199, &a.vorspannungslastfaelle, "%2.0f");
    if (s.ec) Zahl(area, y += 18, "Anzahl Erdbebenlastfälle", 199, &a.erdbebenlastfaelle, "%2.0f");
    Zahl(area, y += 18, "Anzahl Sonderlastfälle", 199, &a.sonderlastfaelle, "%2.0f");
}

// Called with first set for a fresh area, and with 0 after a click in the page. It lays the page
// out again only if the set of rows has changed; for a railway bridge, going from 2 to 3 tracks
// adds three rows.
void Show_Seite(const SchemaArt& s, int area, int first)
{
    BrueckenAntworten& a = BrueckenSchemaAntworten[s.slot];
    SeitenStand now = {Hat_Spuren(s) ? Spuren(a) : 0, Verbund_Vorspannung(a)};
    SeitenStand& old = g_stand[s.slot];
    if (!first) {
        if (now.spuren == old.spuren && now.verbund == old.verbund) return;
        // Layout only adds items, so the old ones must go first or the rows would appear twice.
        Clear_Scrollable_View_Area(area);
    }
    // Stored on the first call too, since the next click is compared with it.
    old = now;
    Layout(area, s);
    // On the first call the caller does the update itself, once its window is active.
    if (!first) Update_Scrollable_View_Area(area);
}

// ---- generation ----------------------------------------------------------------------------

void Generate(const SchemaArt& s)
{
    BrueckenAntworten& a = BrueckenSchemaAntworten[s.slot];
    // Numbering restarts at 1. This fits lists without actions and load cases, the state that the
    // first step of the assistant announces; nodes already present would share ids with the new
    // ones.
    EinwirkungsListen.einwirkungLetzteId = 0;
    EinwirkungsListen.lastfallLetzteId = 0;
    const int ht = Assistent_Anzahl(a.haupttraeger);
    const int achsen = Assistent_Anzahl(a.lagerachsen);
    const int felder = Assistent_Anzahl(a.felder);
    // The scheme check comes in here because the stored tick may be set in a scheme that does not
    // show it.
    const bool erddruck = Hat_Erddruck(s) && a.erddruck;
    const bool gehweg = Hat_Gehweg(s) && a.gehweg;

    // The action is created only if at least one folder will go into it.
    if (a.g1 || a.g2 || a.g3 || erddruck) {
        EinwirkungsKnoten* g = Gen_Einwirkung("ständige Lasten", 1, 1);
        if (a.g1) {
            LastfallordnerKnoten* f = Gen_Ordner(g, nullptr, 2, 0, "G1");
            // The EC schemes and the DIN railway bridge get a single case for the girders. DIN
            // road and footbridges get one per girder: with 3 girders, "Eg (HT 1)" to "Eg (HT 3)".
            if (s.ec) Gen_Lastfall(g, f, "Eg Hauptträger");
            else if (s.bahn) Gen_Lastfall(g, f, "Eg (HT)");
            else
                for (int i = 1; i <= ht; ++i) Gen_Lastfall(g, f, "Eg (HT %d)", i);
        }
        if (a.g2) {
            LastfallordnerKnoten* f = Gen_Ordner(g, nullptr, 2, 1, "G2");
            Gen_Lastfall(g, f, "Eg Kappen");
            Gen_Lastfall(g, f, "Eg Belag");
        }
        if (a.g3) Gen_Lastfall(g, Gen_Ordner(g, nullptr, 2, 2, "G3"), "Eg Lärmschutzwand");
        if (erddruck)
            Gen_Lastfall(g, Gen_Ordner(g, nullptr, 2, 3, "horizontaler Erddruck"),
                         "aus EG Boden + Auflast");
    }

    struct Vorspannart {
        int tick;
        // Becomes the brueckentyp of the folder. The two kinds offered by the EC schemes only have
        // 25 and 26, outside the run of the others.
        int typ;
        const char* ordner;
        const char* lastfall;
    } vorsp[4] = {
        {a.sofortiger_verbund, 4, "mit sofortigem Verbund", "Vorsp.m.sof.Verbund %d"},
        {a.nachtraeglicher_verbund, 5, "mit nachträglichem Verbund", "Vorsp.m.ntr.Verbund %d"},
        {s.ec && a.ohne_verbund, 25, "ohne Verbund", "Vorsp. ohne Verbund %d"},
        {s.ec && a.extern_vorgespannt, 26, "Extern", "Vorspannung extern %d"},
    };
    if (vorsp[0].tick || vorsp[1].tick || vorsp[2].tick || vorsp[3].tick) {
        EinwirkungsKnoten* p = Gen_Einwirkung("Vorspannung", 5, 10);
        // One count serves each ticked kind. With two kinds ticked and a count of 3 there are 6
        // cases, numbered 1 to 3 in each folder.
        const int n = Assistent_Anzahl(a.vorspannungslastfaelle);
        for (const Vorspannart& v : vorsp) {
            if (!v.tick) continue;
            LastfallordnerKnoten* f = Gen_Ordner(p, nullptr, 2, v.typ, v.ordner);
            for (int i = 1; i <= n; ++i) Gen_Lastfall(p, f, v.lastfall, i);
        }
    }

    struct Senkung {
        int tick;
        int typ;
        const char* ordner;
        const char* lastfall;
    } senk[3] = {
        {a.wahrscheinliche_senkung, 6, "wahrsch. Stützensenkung", "wahrsch. \xA3s (Achse %d)"},
        {a.moegliche_senkung, 7, "mögliche Stützensenkung", "mögliche \xA3s (Achse %d)"},
        {a.lagerwechsel, 8, "Lagerwechsel", "Lagerwechsel (Achse %d)"},
    };
    if (senk[0].tick || senk[1].tick || senk[2].tick) {
        EinwirkungsKnoten* e = Gen_Einwirkung("Stützensenkung", 2, 10);
        for (const Senkung& v : senk) {
            if (!v.tick) continue;
            LastfallordnerKnoten* f = Gen_Ordner(e, nullptr, 2, v.typ, v.ordner);
            // One case per bearing axis and ticked kind: the default of 3 axes gives 3 cases for
            // the probable settlement.
            for (int i = 1; i <= achsen; ++i) Gen_Lastfall(e, f, v.lastfall, i);
        }
    }

    if (a.temperatur) {
        EinwirkungsKnoten* t = Gen_Einwirkung("Temperaturlasten", 2, 9);
        // Column 0 names the folder, columns 1 and 2 its two cases. The row also sets the folder
        // type, 9 or 10.
        const char* const names[2][3] = {
            {"gleichmäßige Temperatur", "Temperatur T+", "Temperatur T-"},
            {"ungleichmäßige Temperatur", "Temperatur \xA3T+", "Temperatur \xA3T-"}};
        for (int k = 0; k < 2; ++k) {
            LastfallordnerKnoten* f = Gen_Ordner(t, nullptr, 2, 9 + k, names[k][0]);
            for (int j = 1; j <= 2; ++j)
                if (LastfallKnoten* c = Gen_Lastfall(t, f, names[k][j])) c->typ = 2;
        }
    }

    if (a.wind) {
        EinwirkungsKnoten* w = Gen_Einwirkung("Windlasten", 2, 8);
        LastfallordnerKnoten* f = Gen_Ordner(w, nullptr, 2, 11, "alternative Windlasten");
        // The two wind directions are alternatives as well, hence typ 2 here and in the next line.
        if (LastfallKnoten* c = Gen_Lastfall(w, f, "Wind von links")) c->typ = 2;
        if (LastfallKnoten* c = Gen_Lastfall(w, f, "Wind von rechts")) c->typ = 2;
    }

    // Created whatever the answers are, since the lambdas and the scheme branches below all hang
    // their folders on it.
    EinwirkungsKnoten* v = Gen_Einwirkung("Verkehrslasten", 2, 5);
    auto gehwegordner = [&]() {
        LastfallordnerKnoten* f = Gen_Ordner(v, nullptr, 2, 13, "Gehwegflächenlasten (5.0 kN/m2)");
        // Two cases per span, left and right, so 2 spans give 4 cases. The lambda reads v and
        // felder by reference and may only be called inside this function.
        for (int j = 1; j <= felder; ++j) {
            Gen_Lastfall(v, f, "Gehweg (Feld %d, links)", j);
            Gen_Lastfall(v, f, "Gehweg (Feld %d, rechts)", j);
        }
    };
    // Both case names are formats with two "%d", filled with girder and then span; a new text has
    // to keep that order. The count is 2 x girders x spans, for example 4 for 1 girder and 2
    // spans.
    auto restflaechen = [&](const char* ordner, const char* links, const char* rechts) {
        LastfallordnerKnoten* f = Gen_Ordner(v, nullptr, 2, 12, ordner);
        for (int i = 1; i <= ht; ++i)
            for (int j = 1; j <= felder; ++j) {
                Gen_Lastfall(v, f, links, i, j);
                Gen_Lastfall(v, f, rechts, i, j);
            }
    };
    if (s.strasse) {
        if (s.ec) {
            restflaechen("Restflächenlasten (2.5 kN/m2)", "p=2.5 HT%d, Feld%d, links",
                         "p=2.5 HT%d, Feld%d, rechts");
            if (gehweg) gehwegordner();
        } else {
            restflaechen("Restflächenlasten (3.0 kN/m2)", "p=3.0 HT%d, Feld%d, links",
                         "p=3.0 HT%d, Feld%d, rechts");
        }
        // The EC load model chooses which lane is the main lane; DIN 1072 loads its main lanes
        // (SLW 60 and SLW 30) together, so the DIN lanes hang under the action itself.
        LastfallordnerKnoten* alt =
            s.ec ? Gen_Ordner(v, nullptr, 2, 14, "alternative Spuren") : nullptr;
        const int n = Spuren(a);
        // Each lane gets its own folder with subfolders for surcharge and vehicle positions. For
        // DIN, alt is null and the lane folder hangs directly under the action.
        for (int l = 1; l <= n; ++l) {
            LastfallordnerKnoten* hs = Gen_Ordner(v, alt, 2, 15, "Hauptspur %d", l);
            LastfallordnerKnoten* f = Gen_Ordner(v, hs, 2, 16, "Flächenüberlasten HS%d", l);
            for (int j = 1; j <= felder; ++j) Gen_Lastfall(v, f, "Überlast HS%d (Feld %d)", l, j);
            if (s.ec) {
                f = Gen_Ordner(v, hs, 2, 17, "Tandem-Laststellungen HS%d", l);
                // The first index of positionen is the kind of load, the second the lane counted
                // from 0, hence l - 1. A count of 0 leaves the folder empty.
                for (int k = 1; k <= Assistent_Anzahl(a.positionen[0][l - 1]); ++k)
                    Gen_Lastfall(v, f, "HS%d (Tandem %d)", l, k);
                f = Gen_Ordner(v, hs, 2, 20, "LM3-Laststellungen HS%d", l);
                for (int k = 1; k <= Assistent_Anzahl(a.positionen[1][l - 1]); ++k)
                    Gen_Lastfall(v, f, "HS%d (LM3 %d)", l, k);
            } else {
                f = Gen_Ordner(v, hs, 2, 17, "SLW-Laststellungen HS%d", l);
                for (int k = 1; k <= Assistent_Anzahl(a.positionen[0][l - 1]); ++k)
                    Gen_Lastfall(v, f, "HS%d (SLW %d)", l, k);
            }
        }
    } else if (s.bahn) {
        if (s.ec) {
            restflaechen("Restflächenlasten (3.0 kN/m2)", "p=2.5 HT%d, Feld%d, links",
                         "p=2.5 HT%d, Feld%d, rechts");
            if (gehweg) gehwegordner();
        } else {
            LastfallordnerKnoten* f = Gen_Ordner(v, nullptr, 2, 12, "Restflächenlasten (3.0 kN/m2)");
            // Here the remaining areas are split by span only, not by girder as in restflaechen.
            for (int j = 1; j <= felder; ++j) {
                Gen_Lastfall(v, f, "p=3.0 (Feld %d, links)", j);
                Gen_Lastfall(v, f, "p=3.0 (Feld %d, rechts)", j);
            }
        }
        const char* const ordner[3] = {"UIC71-Laststellungen Gleis %d",
                                       "SW/0-Laststellungen Gleis %d",
                                       "SW/2-Laststellungen Gleis %d"};
        const char* const lastfall[3] = {"Gleis %d: UIC71 (%d)", "Gleis %d: SW/0 (%d)",
                                         "Gleis %d: SW/2 (%d)"};
        const int n = Spuren(a);
        for (int t = 1; t <= n; ++t) {
            LastfallordnerKnoten* gleis = Gen_Ordner(v, nullptr, 2, 21, "Gleis %d", t);
            // The index k runs through UIC71, SW/0 and SW/2 in one order for ordner, lastfall, the
            // rows of positionen and positionsname in kArten. Reordering one of them means
            // reordering all.
            for (int k = 0; k < 3; ++k) {
                const int c = Assistent_Anzahl(a.positionen[k][t - 1]);
                // A load model without positions gets no folder on this track.
                if (c == 0) continue;
                // The types 22, 23 and 24 follow from k; 21 is the track folder above them.
                LastfallordnerKnoten* f = Gen_Ordner(v, gleis, 2, 22 + k, ordner[k], t);
                for (int i = 1; i <= c; ++i) Gen_Lastfall(v, f, lastfall[k], t, i);
            }
        }
    } else if (gehweg) {
        LastfallordnerKnoten* f = Gen_Ordner(v, nullptr, 2, 13, "Gehwegflächenlasten (5.0 kN/m2)");
        // A footbridge splits the footway load by girder and span, while gehwegordner splits it by
        // span alone. With 2 girders and 2 spans this makes 8 cases.
        for (int i = 1; i <= ht; ++i)
            for (int j = 1; j <= felder; ++j) {
                Gen_Lastfall(v, f, "Gehweg HT%d Feld%d links", i, j);
                Gen_Lastfall(v, f, "Gehweg HT%d Feld%d rechts", i, j);
            }
    }

    // DIN pages have no field for earthquake cases, so a stored count is ignored there.
    const int erdbeben = s.ec ? Assistent_Anzahl(a.erdbebenlastfaelle) : 0;
    const int sonder = Assistent_Anzahl(a.sonderlastfaelle);
    // Earthquake and special loads share one action, which is left out if both counts are 0.
    if (erdbeben > 0 || sonder > 0) {
        EinwirkungsKnoten* x = Gen_Einwirkung("außergewöhnliche Lasten", 6, 11);
        if (erdbeben > 0) {
            LastfallordnerKnoten* f = Gen_Ordner(x, nullptr, 2, 18, "Lasten aus Erdbeben");
            for (int i = 1; i <= erdbeben; ++i) Gen_Lastfall(x, f, "Erdbeben (%d)", i);
        }
        if (sonder > 0) {
            LastfallordnerKnoten* f = Gen_Ordner(x, nullptr, 2, 19, "Sonderlasten");
            for (int i = 1; i <= sonder; ++i) Gen_Lastfall(x, f, "Sonderlast (%d)", i);
        }
    }
    // The same value for EC and DIN bridges. The generators for buildings and steel structures end
    // by setting their own.
    EinwirkungsListen.darstellungsnorm = 5;
}

BrueckenAntworten Standard_Antworten(void)
{
    BrueckenAntworten a;
    // Ticks and counts that are not named below start at 0.
    std::memset(&a, 0, sizeof a);
    a.haupttraeger = 1;
    a.lagerachsen = 3;
    a.felder = 2;
    a.spuren = 2;
    // Fills all lanes, not just the two in use, so a lane added later on the page starts with 20
    // positions.
    for (auto& row : a.positionen)
        for (double& p : row) p = 20;
    a.g1 = a.g2 = 1;
    a.nachtraeglicher_verbund = 1;
    a.wahrscheinliche_senkung = 1;
    a.temperatur = 1;
    a.gehweg = 1;
    a.vorspannungslastfaelle = 1;
    return a;
}

}  // namespace

// Also runs during static initialisation, through Reset_Assistent_Antworten in the building
// schemes. It must therefore not depend on objects that are set up by a constructor of their own.
void Reset_Bruecken_Antworten(void)
{
    // Covers all eight slots, including those that no row of kArten uses.
    for (BrueckenAntworten& a : BrueckenSchemaAntworten) a = Standard_Antworten();
    std::memset(g_stand, 0, sizeof g_stand);
}

// Rounds up, so 2.1 gives 3 and 0.2 gives 1; zero, negative values and NaN give 0. There is no
// upper limit, so a caller that indexes an array with the result has to limit the answer first.
int Assistent_Anzahl(double c) { return c > 0 ? static_cast<int>(std::ceil(c)) : 0; }

// Returns null if no node could be created. Callers may pass that on, because the two builders
// below then do nothing.
EinwirkungsKnoten* Gen_Einwirkung(const char* name, int kategorie, int typ)
{
    EinwirkungsKnoten* a = Create_EinwirkungsKnoten();
    if (!a) return nullptr;
    // The counter moves only after the node exists, so a failed creation leaves no gap in the
    // numbers.
    a->id = a->nummer = ++EinwirkungsListen.einwirkungLetzteId;
    Set_Stored_Name(a->bezeichnung, EINWIRKUNG_NAME_LAENGE, name);
    a->kategorie = kategorie;
    a->typ = typ;
    a->baumzustand = 2;
    return a;
}

// The name is a printf format even when no arguments follow, so a literal percent sign in it has
// to be doubled.
LastfallordnerKnoten* Gen_Ordner(EinwirkungsKnoten* action, LastfallordnerKnoten* parent, int art,
                                 int brueckentyp, const char* fmt, ...)
{
    if (!action) return nullptr;
    LastfallordnerKnoten* f = Create_LastfallordnerKnoten();
    if (!f) return nullptr;
    char name[128];
    va_list ap;
    va_start(ap, fmt);
    crt_vsnprintf(name, sizeof name, fmt, ap);
    va_end(ap);
    Set_Stored_Name(f->bezeichnung, ORDNER_NAME_LAENGE, name);
    f->art = art;
    f->brueckentyp = brueckentyp;
    f->baumzustand = 2;
    // A null parent places the folder directly under the action.
    f->oberordner = parent;
    f->einwirkung = action;
    return f;
}

// A null folder is allowed and leaves the case directly under the action; Block in the building
// schemes relies on this.
LastfallKnoten* Gen_Lastfall(EinwirkungsKnoten* action, LastfallordnerKnoten* folder,
                             const char* fmt, ...)
{
    if (!action) return nullptr;
    LastfallKnoten* c = Create_LastfallKnoten();
    if (!c) return nullptr;
    char name[128];
    va_list ap;
    va_start(ap, fmt);
    crt_vsnprintf(name, sizeof name, fmt, ap);
    va_end(ap);
    // The number runs through the whole generation, not per action. With the default answers of an
    // EC road bridge, G1 takes 1, G2 takes 2 and 3, and the prestressing case gets 4.
    c->id = c->nummer = ++EinwirkungsListen.lastfallLetzteId;
    Set_Stored_Name(c->bezeichnung, EINWIRKUNG_NAME_LAENGE, name);
    // Starting values of a plain case. Callers change typ and group on the returned node.
    c->typ = 1;
    c->gruppe = 1;
    c->ordner = folder;
    c->einwirkung = action;
    return c;
}

// Entry points without parameters, the form in which the assistant window calls the generator of
// the chosen scheme.
void Generate_Laststruktur_Strassenbruecke_EC(void) { Generate(kArten[STRASSE_EC]); }
void Generate_Laststruktur_Eisenbahnbruecke_EC(void) { Generate(kArten[BAHN_EC]); }
void Generate_Laststruktur_Strassenbruecke_DIN(void) { Generate(kArten[STRASSE_DIN]); }
void Generate_Laststruktur_Gehwegbruecke_DIN(void) { Generate(kArten[GEHWEG_DIN]); }
void Generate_Laststruktur_Gehwegbruecke_EC(void) { Generate(kArten[GEHWEG_EC]); }
void Generate_Laststruktur_Eisenbahnbruecke_DIN(void) { Generate(kArten[BAHN_DIN]); }

// Page functions in the form the window expects: first is 1 for a new area and 0 after a click.
void Show_Assistent_Seite_Strassenbruecke_EC(int area, int first) { Show_Seite(kArten[STRASSE_EC], area, first); }
void Show_Assistent_Seite_Eisenbahnbruecke_EC(int area, int first) { Show_Seite(kArten[BAHN_EC], area, first); }
void Show_Assistent_Seite_Strassenbruecke_DIN(int area, int first) { Show_Seite(kArten[STRASSE_DIN], area, first); }
void Show_Assistent_Seite_Gehwegbruecke_DIN(int area, int first) { Show_Seite(kArten[GEHWEG_DIN], area, first); }
void Show_Assistent_Seite_Gehwegbruecke_EC(int area, int first) { Show_Seite(kArten[GEHWEG_EC], area, first); }
void Show_Assistent_Seite_Eisenbahnbruecke_DIN(int area, int first) { Show_Seite(kArten[BAHN_DIN], area, first); }
