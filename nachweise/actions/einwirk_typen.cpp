// Action-type texts of the actions editor: the short category and type labels and the long type
// names for the display code family, and the names of the load-duration classes.
#include "nachweise/actions/einwirk_typen.h"

#include <cstring>

#include "nachweise/actions/einwirk.h"
#include "nachweise/actions/einwirk_seiten.h"

// Supplies the German texts for action categories and types, chosen by the display code family in
// EinwirkungsListen.darstellungsnorm. Short labels come from two tables and are copied into the
// global label buffers by Set_Einwirkungstyp_Texte, which has to run again after the family
// changes. Long names are looked up afresh in each Get_Einwirkungstyp_Name call through Name_Of,
// so they follow the family without such a step. Categories and types count from 1 in the lookup,
// while the tables and buffers count from 0.
char EinwirkungstypTexte[EINWIRK_KATEGORIEN + EINWIRK_TYPEN][51];
const char* const KLED_Texte[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};

namespace {

// Row is category minus 1, column the family 0 to 5. A single blank keeps a button without text:
// category 4, for example, has its label "Zwang" only in families 0 and 3.
const char* const kKategorie[7][6] = {
    {"ständige Lasten", "ständige Lasten", "ständige Lasten", "ständige Lasten", "ständige Lasten", "ständige Lasten"},
    {"veränderliche Lasten", "veränderliche Lasten", "veränderliche Lasten", "veränderliche Lasten", "veränderliche Lasten", "veränderliche Lasten"},
    {"Flüssigkeitsdruck/Maschinenlasten", " ", " ", " ", " ", " "},
    {"Zwang", " ", " ", "Zwang", " ", " "},
    {"Vorspannung", " ", " ", " ", " ", "Vorspannung"},
    {"Sonderlast", "Sonderlast", "Sonderlast", " ", " ", "Sonderlast"},
    {"Erdbeben", " ", " ", " ", " ", " "},
};

// Has columns for families 0 and 1 only, so a larger family must not be used as an index here.
const char* const kTyp[11][2] = {
    {"Nutzlast: Wohn-, Büroräume", "- Wohn-, Büroräume"},
    {"Nutzlast: Versammlungs-, Verkaufsräume", "- Versammlungs-, Verkaufsräume"},
    {"Nutzlast: Lagerräume", "- Lagerräume"},
    {"Verkehrslast: Fahrzeug bis 30 kN", " "},
    {"Verkehrslast: Fahrzeug bis 160 kN", " "},
    {"Verkehrslast: Dachlasten", " "},
    {"Schneelast", "Schneelasten"},
    {"Windlast", "Windlasten"},
    {"Temperatur", " "},
    {"Baugrundsetzung", " "},
    {"sonstige Einwirkungen", "sonstige Einwirkungen"},
};

// Indexed by type minus 1. Family 1 borrows the entries of types 1 to 3, 7 and 8, so a changed
// wording there shows in both families.
const char* const kVeraenderlich0[11] = {
    "veränderliche Nutzlasten in Wohn-, Büroräumen",
    "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen",
    "veränderliche Nutzlasten in Lagerräumen",
    "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN",
    "veränderliche Verkehrslasten - Fahrzeuge bis 160 kN",
    "veränderliche Dachlasten",
    "veränderliche Schneelasten",
    "veränderliche Windlasten",
    "veränderliche Temperaturlasten",
    "veränderliche Baugrundsetzungen",
    "sonstige veränderliche Einwirkungen",
};

const char* Name_Of(int norm, int k, int t)
{
    const char* sonder = "Sonderlast für außergewöhnliche Bemessungssituation";
    switch (norm) {
    case 0:
        switch (k) {
        case 1: return "ständige Lasten";
        case 2: return t >= 1 && t <= 11 ? kVeraenderlich0[t - 1] : nullptr;
        case 3: return "Flüssigkeitsdruck/Maschinenlasten (\xC0=1.35)";
        case 4:
            // Under family 0 this category has names for types 9 to 11 only; other types give
            // null.
            return t == 9 ? "Zwang aus Temperatur"
                   : t == 10 ? "Zwang aus Baugrundsetzungen"
                   : t == 11 ? "Zwang aus sonstigen Einwirkunge)"
                             : nullptr;
        case 5: return "Vorspannung";
        case 6: return sonder;
        case 7: return "Erdbebenlast";
        default: return nullptr;
        }
    case 1:
        if (k == 1) return "ständige Lasten";
        if (k == 6) return sonder;
        // Categories 2 to 5 share their names in family 1, and the type alone decides: category 3
        // with type 7 gives "veränderliche Schneelasten", with type 4 the collective name.
        if (k >= 2 && k <= 5) {
            if (t >= 1 && t <= 3) return kVeraenderlich0[t - 1];
            if (t == 7 || t == 8) return kVeraenderlich0[t - 1];
            if (t == 4 || t == 5 || t == 6 || t == 9 || t == 10 || t == 11)
                return "sonstige veränderliche Einwirkungen";
        }
        return nullptr;
    case 2:
        if (k == 1) return "ständige Lasten)";
        if (k >= 2 && k <= 5) return "veränderliche Lasten";
        return k == 6 ? sonder : nullptr;
    case 3:
        if (k == 1) return "ständige Lasten";
        if (k == 2 || k == 3 || k == 5 || k == 6) return "veränderliche Lasten";
        return k == 4 ? "Zwangslasten" : nullptr;
    case 4:
        if (k == 1) return "ständige Lasten";
        return k >= 2 && k <= 6 ? "veränderliche Lasten" : nullptr;
    default: return nullptr;
    }
}

}  // namespace

const char* Get_Einwirkungstyp_Name(int kategorie, int typ)
{
    static char buffer[80];
    const int norm = EinwirkungsListen.darstellungsnorm;
    // Leaves before the lookup, because Name_Of knows no family 5 and its null would replace the
    // kept text by question marks.
    if (norm == 5) return buffer;
    const char* name = Name_Of(norm, kategorie, typ);
    // Writes at most 79 characters; the last byte stays zero from the static initialisation and
    // ends a text that was cut.
    std::strncpy(buffer, name ? name : "????????", sizeof buffer - 1);
    return buffer;
}

void Set_Einwirkungstyp_Texte(int draw)
{
    int norm = EinwirkungsListen.darstellungsnorm;
    // The family becomes a column index below, so a value outside 0 to 5 is shown with the labels
    // of family 0.
    if (norm < 0 || norm > 5) norm = 0;
    for (int k = 0; k < EINWIRK_KATEGORIEN; ++k)
        std::strncpy(EinwirkungstypTexte[k], kKategorie[k][norm], 50);
    for (int t = 0; t < EINWIRK_TYPEN; ++t)
        std::strncpy(EinwirkungstypTexte[EINWIRK_KATEGORIEN + t], norm <= 1 ? kTyp[t][norm] : " ", 50);
    if (draw) Refresh_Einwirkung_Labels();
}
