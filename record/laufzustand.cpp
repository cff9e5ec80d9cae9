// State of the calculation pass that the proofs read: run mode, result readers, listing level
// of an element, proof-code classes and result-component labels.
#include "record/laufzustand.h"

#include "dozuriro/extraction/appextr_lookup.h"
#include "platform/zelkwin/zelkwin.h"
#include "nachweise/proof_editor/nchw_codes.h"

// Keeps the shared state of a calculation pass and answers small lookups on it. The mode words and
// the two result readers are plain globals that this code never fills; the load-case lookup reads
// the table of LastfallErgebnisse, so it finds something only while that reader is loaded. Design
// modes come from a function registered in LaufBemessung. The application number is either asked
// from the host on each call or served from a held copy between Hold and Release.
int NachweisLaufModus = 0;
int ErsterDurchgang = 0;

XtrErgebnisDatei LastfallErgebnisse;
XtrErgebnisDatei KollektivErgebnisse;

namespace {

// Meaningful only while g_anwendungGehalten is true; a release leaves the old number here, but it
// is not read again before the next hold overwrites it.
int g_anwendung = 0;
bool g_anwendungGehalten = false;

// Listing labels of the criteria in the order of a result row.
const char* const KriteriumTexte[NW_KRITERIEN] = {
    "u\xCE\\l\xCE" "r", "u\xCE\\m\xCE" "r", "u\xCE\\n\xCE" "r",
    "v\xCE\\l\xCE" "r", "v\xCE\\m\xCE" "r", "v\xCE\\n\xCE" "r",
    "N",                "Q\xCE\\\xC1\xCE" "r", "Q\xCE\\\xD3\xCE" "r",
    "T",                "M\xCE\\\xC1\xCE" "r", "M\xCE\\\xD3\xCE" "r",
    "\xE5\xCE\\" "1\xCE" "r", "\xE5\xCE\\" "2\xCE" "r", "\xE5\xCE\\" "3\xCE" "r",
    "\xE5\xCE\\" "4\xCE" "r"};

}  // namespace

// The pointer itself can be changed, so the labels may be switched to another table;
// Get_Kriterium_Text reads through it and needs NW_KRITERIEN entries in any replacement.
const char* const* SchnittgroessenKuerzel = KriteriumTexte;

// The two unnamed arguments do not influence the label: code 6 gives "N" for the minimum as well
// as the maximum, and code 16 is already out of range.
const char* Get_Kriterium_Text(int code, int, Extremierung*) {
    if (code < 0 || code >= NW_KRITERIEN) return nullptr;
    return SchnittgroessenKuerzel[code];
}

LaufBemessungsDienst LaufBemessung = {nullptr};

int Get_Element_Info_Value(int point) {
    return LaufBemessung.info_wert ? LaufBemessung.info_wert(point) : 0;
}

// case_index is a position in the reader's window, not a case number. The number is taken from
// fallNummern first: if fallNummern[0] is 7, index 0 looks up load case 7.
Lastfall* Get_Run_Lastfall(int case_index) {
    if (case_index < 0 || case_index >= LastfallErgebnisse.faelle ||
        !LastfallErgebnisse.fallNummern)
        return nullptr;
    return Find_Lastfall_Global(LastfallErgebnisse.fallNummern[case_index]);
}

// Maps a code to the representative of its class by a linear search. Where a DIN 4227 or Eurocode
// proof has an FB counterpart in the table, the FB code stands for all of them, so callers can
// compare one value: NWCODE_EC_RISS_E yields NWCODE_FB_RISS_A.
int Get_Nachweistyp_Class(int code) {
    struct Bereich {
        int von, bis, klasse;
    };
    // Both bounds are inclusive and the first matching row wins, so a new row must not overlap an
    // earlier one. Codes 1 to 3 share class 1. The E variants of the crack proofs have rows of
    // their own because the ranges before them end at C.
    static const Bereich kTable[] = {
        {1, 3, 1},
        {NWCODE_4227_BIEGEBRUCH, NWCODE_4227_BIEGEBRUCH, NWCODE_FB_BIEGUNG_STAENDIG},
        {NWCODE_FB_BIEGUNG_STAENDIG, NWCODE_FB_BIEGUNG_ERDBEBEN, NWCODE_FB_BIEGUNG_STAENDIG},
        {NWCODE_EC_BIEGUNG_STAENDIG, NWCODE_EC_BIEGUNG_ERDBEBEN, NWCODE_FB_BIEGUNG_STAENDIG},
        {NWCODE_4227_RISS, NWCODE_4227_RISS, NWCODE_FB_RISS_A},
        {NWCODE_FB_RISS_A, NWCODE_FB_RISS_C, NWCODE_FB_RISS_A},
        {NWCODE_FB_RISS_E, NWCODE_FB_RISS_E, NWCODE_FB_RISS_A},
        {NWCODE_EC_RISS, NWCODE_EC_RISS_C, NWCODE_FB_RISS_A},
        {NWCODE_EC_RISS_E, NWCODE_EC_RISS_E, NWCODE_FB_RISS_A},
        {NWCODE_4227_HAUPTZUG_GEBRAUCH, NWCODE_4227_HAUPTZUG_GEBRAUCH,
         NWCODE_4227_HAUPTZUG_GEBRAUCH},
        {NWCODE_4227_HAUPTZUG_BRUCH, NWCODE_4227_HAUPTZUG_BRUCH, NWCODE_4227_HAUPTZUG_BRUCH},
        {NWCODE_4227_BETON_I, NWCODE_4227_BETON_IV, NWCODE_4227_BETON_I},
        {NWCODE_FB_QUERKRAFT_STAENDIG, NWCODE_FB_QUERKRAFT_ERDBEBEN, NWCODE_FB_QUERKRAFT_STAENDIG},
        {NWCODE_EC_QUERKRAFT_STAENDIG, NWCODE_EC_QUERKRAFT_ERDBEBEN, NWCODE_FB_QUERKRAFT_STAENDIG},
        {NWCODE_FB_ROBUSTHEIT, NWCODE_FB_ROBUSTHEIT, NWCODE_FB_ROBUSTHEIT},
        {NWCODE_EC_ROBUSTHEIT, NWCODE_EC_ROBUSTHEIT, NWCODE_FB_ROBUSTHEIT},
        {NWCODE_FB_ERMUEDUNG_VEREINFACHT, NWCODE_FB_ERMUEDUNG_SCHWINGBREITEN,
         NWCODE_FB_ERMUEDUNG_VEREINFACHT},
        {NWCODE_EC_ERMUEDUNG_VEREINFACHT, NWCODE_EC_ERMUEDUNG_SCHWINGBREITEN,
         NWCODE_FB_ERMUEDUNG_VEREINFACHT},
        {NWCODE_FB_RANDSPANNUNGEN, NWCODE_FB_RANDSPANNUNGEN, NWCODE_FB_RANDSPANNUNGEN},
        {NWCODE_FB_SPANNUNGEN_BAU, NWCODE_FB_SPANNUNGEN_BAU, NWCODE_FB_RANDSPANNUNGEN},
        {NWCODE_FB_SPANNUNGEN_QUASI, NWCODE_FB_SPANNUNGEN_QUASI, NWCODE_FB_RANDSPANNUNGEN},
        {NWCODE_EC_RANDSPANNUNGEN, NWCODE_EC_RANDSPANNUNGEN, NWCODE_FB_RANDSPANNUNGEN},
        {NWCODE_EC_SPANNUNGEN_BAU, NWCODE_EC_SPANNUNGEN_BAU, NWCODE_FB_RANDSPANNUNGEN},
        {NWCODE_EC_SPANNUNGEN_QUASI, NWCODE_EC_SPANNUNGEN_QUASI, NWCODE_FB_RANDSPANNUNGEN},
        {NWCODE_FB_SPANNUNGEN_SELTEN, NWCODE_FB_SPANNUNGEN_SELTEN, NWCODE_FB_SPANNUNGEN_SELTEN},
        {NWCODE_EC_SPANNUNGEN_SELTEN, NWCODE_EC_SPANNUNGEN_SELTEN, NWCODE_FB_SPANNUNGEN_SELTEN},
        {NWCODE_FB_SPANNSTAHL, NWCODE_FB_SPANNSTAHL, NWCODE_FB_SPANNSTAHL},
        {NWCODE_EC_SPANNSTAHL, NWCODE_EC_SPANNSTAHL, NWCODE_FB_SPANNSTAHL},
        {NWCODE_FB_DEKOMPRESSION_A, NWCODE_FB_DEKOMPRESSION_C, NWCODE_FB_DEKOMPRESSION_A},
        {NWCODE_EC_DEKOMPRESSION_I, NWCODE_EC_DEKOMPRESSION_III, NWCODE_FB_DEKOMPRESSION_A},
        {NWCODE_FB_HAUPTZUG, NWCODE_FB_HAUPTZUG, NWCODE_FB_HAUPTZUG},
        {NWCODE_EC_HAUPTZUG, NWCODE_EC_HAUPTZUG, NWCODE_FB_HAUPTZUG}};
    for (const Bereich& b : kTable)
        if (code >= b.von && code <= b.bis) return b.klasse;
    return 0;
}

int Get_Lauf_Anwendungsnummer(void) {
    return g_anwendungGehalten ? g_anwendung : CurOb_Application_Number();
}

// Nested holds are not counted. An outer caller gets 1 and an inner one 0, and only the one that
// got 1 may release.
int Hold_Lauf_Anwendungsnummer(void) {
    if (g_anwendungGehalten) return 0;
    g_anwendung = CurOb_Application_Number();
    g_anwendungGehalten = true;
    return 1;
}

// Clears the hold unconditionally. Called by an inner user that got 0, it would end the outer hold
// early, and later reads would go back to the host.
void Release_Lauf_Anwendungsnummer(void) {
    g_anwendungGehalten = false;
}
