// The calculation pass: editor exchange, calculation input, exchange files and the two runs of
// the result engine over the proof groups.
#include "shell/nwlauf.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appdump.h"
#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appextr_run.h"
#include "dozuriro/extraction/appextr_viewer.h"
#include "dozuriro/extraction/appresult.h"
#include "material/bemessung.h"
#include "stbem/drivers/bemessung_objekt.h"
#include "bridge/sections/br_dat01.h"
#include "bridge/sections/br_quer_pruefung.h"
#include "bridge/element/qeltnchw_element.h"
#include "bridge/listing/br_eingabe.h"
#include "shell/bauteil.h"
#include "shell/input01.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_param.h"
#include "dozuriro/model/loadcase.h"
#include "platform/msvcrt/msvcrt.h"
#include "record/laufzustand.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/extrinfo.h"
#include "shell/bauteil.h"
#include "dozuriro/model/nchwdata.h"
#include "nachweise/nachweise.h"
#include "shell/nwdetail.h"
#include "dozuriro/extraction/nwgncalc.h"
#include "shell/nwhooks.h"
#include "shell/nwmodul.h"
#include "shell/nwinput.h"
#include "shell/nwparam.h"
#include "zelklib/zelk_workmem.h"
#include "dozuriro/model/zelknchw.h"
#include "dozuriro/model/zelknchw_edit.h"
#include "nad/nad_registry.h"
#include "nachweise/proof_editor/nchw_codes.h"
#include "nachweise/proof_editor/kombi_bruecke.h"
#include "nachweise/proof_editor/kombi_pruefung.h"
#include "nachweise/proof_editor/nchw_auto.h"

namespace {

const char* const kEingabeDatei = "NWIN.TMP";

int g_swapped = 0;
int g_argument = 0;
int g_ergebnisdatei_modus = 1;
int32_t g_wertformat = 6;
int g_wertformat_gesetzt = 0;  // the run has set the viewer's value format
// The stream of "NWIN.TMP" while it is open; a broken-off calculation closes it.
FILE* g_eingabe = nullptr;

FILE* Open_Eingabe(const char* name, const char* mode) {
    if (g_eingabe) std::fclose(g_eingabe);
    g_eingabe = name ? Open_Prefixed_File(name, mode) : nullptr;
    return g_eingabe;
}

// 0 when the stream reported an error on closing.
int Close_Eingabe(void) {
    FILE* fp = g_eingabe;
    g_eingabe = nullptr;
    return fp ? std::fclose(fp) == 0 : 1;
}

}  // namespace

int Are_Baeume_Getauscht(void) {
    return g_swapped;
}

// ---- Proof groups and run records ------------------------------------------------------------

#define NW_BRUECKEN_GRUPPE(width)                                                          \
    {width, Calc_Bruecke_NachweisGruppe, nullptr, nullptr, Update_Bruecke_Ausnutzung,      \
     Bruecke_Hook_False, Set_Bruecke_Warnwerte}

NachweisGruppe NachweisGruppenTabelle[NW_BRUECKEN_GRUPPEN] = {
    NW_BRUECKEN_GRUPPE(1),  NW_BRUECKEN_GRUPPE(7), NW_BRUECKEN_GRUPPE(7),
    NW_BRUECKEN_GRUPPE(7),  NW_BRUECKEN_GRUPPE(15), NW_BRUECKEN_GRUPPE(6),
    NW_BRUECKEN_GRUPPE(19), NW_BRUECKEN_GRUPPE(8), NW_BRUECKEN_GRUPPE(5),
    NW_BRUECKEN_GRUPPE(2),  NW_BRUECKEN_GRUPPE(2), NW_BRUECKEN_GRUPPE(4),
    NW_BRUECKEN_GRUPPE(10), NW_BRUECKEN_GRUPPE(5)};

namespace {

int32_t Standard_Akkumulieren(int32_t, NachweisDaten*, int32_t, const double*, double*,
                              ExtrInfoCell*, ExtrInfoGrid*) {
    return 0;
}

// Proof class of each bridge record 1..13 (record 0 takes every other class).
const int kRecordClass[NW_BRUECKEN_GRUPPEN] = {0,
                                               NWCODE_FB_BIEGUNG_STAENDIG,
                                               NWCODE_FB_QUERKRAFT_STAENDIG,
                                               NWCODE_FB_ROBUSTHEIT,
                                               NWCODE_FB_ERMUEDUNG_VEREINFACHT,
                                               NWCODE_FB_RANDSPANNUNGEN,
                                               NWCODE_FB_RISS_A,
                                               NWCODE_FB_SPANNUNGEN_SELTEN,
                                               NWCODE_FB_SPANNSTAHL,
                                               NWCODE_FB_DEKOMPRESSION_A,
                                               NWCODE_FB_HAUPTZUG,
                                               NWCODE_4227_HAUPTZUG_GEBRAUCH,
                                               NWCODE_4227_HAUPTZUG_BRUCH,
                                               NWCODE_4227_BETON_I};

int g_laeufe_gebaut = 0;

}  // namespace

NachweisGruppe ModulStandardGruppe = {0,
                                      nullptr,
                                      Write_Element_Extremierung_Hook,
                                      Write_Element_Lastkollektiv_Hook,
                                      Standard_Akkumulieren,
                                      nullptr,
                                      nullptr};
ErgebnisAusgabeCallbacks ModulAusgabeCallbacks = {};
ErgebnisQuellen QuellenLastfaelle = {16,      Get_Lastfall_Matrix, nullptr, nullptr,
                                     Get_Lastfall_Punkt, nullptr, nullptr, nullptr};
ErgebnisQuellen QuellenLastfaelleKollektive = {16,
                                               Get_Lastfall_Matrix,
                                               Get_Lastkollektiv_Matrix,
                                               nullptr,
                                               Get_Lastfall_Punkt,
                                               Get_Lastkollektiv_Punkt,
                                               nullptr,
                                               nullptr};
NachweisGruppenLauf LaufParametersatz = {{0, nullptr, 0}, nullptr, nullptr, &QuellenLastfaelle,
                                         &ModulStandardGruppe, &ModulAusgabeCallbacks, 0,
                                         nullptr};
NachweisGruppenLauf LaufStandard = {{0, nullptr, 0}, nullptr, nullptr,
                                    &QuellenLastfaelleKollektive, &ModulStandardGruppe,
                                    &ModulAusgabeCallbacks, 0, nullptr};
NachweisGruppenLauf NachweisGruppenLaeufe[NW_BRUECKEN_GRUPPEN] = {};

NachweisGruppenLauf* Get_NachweisGruppenLauf(int32_t code) {
    if (!g_laeufe_gebaut) {
        for (int i = 0; i < NW_BRUECKEN_GRUPPEN; ++i) {
            NachweisGruppenLaeufe[i] = LaufParametersatz;
            NachweisGruppenLaeufe[i].gruppe = &NachweisGruppenTabelle[i];
        }
        g_laeufe_gebaut = 1;
    }
    if ((code >= NACHWEISCODES_MODUL_VON && code <= NACHWEISCODES_MODUL_BIS) ||
        (code >= NWCODE_EC_BIEGUNG_STAENDIG && code <= NACHWEISCODES_MODUL_EC_BIS)) {
        int klasse = Get_Nachweistyp_Class(code);
        for (int i = 1; i < NW_BRUECKEN_GRUPPEN; ++i)
            if (kRecordClass[i] == klasse) return &NachweisGruppenLaeufe[i];
        return &NachweisGruppenLaeufe[0];
    }
    return code == NACHWEISCODE_FREI ? &LaufParametersatz : &LaufStandard;
}

unsigned int Get_Nachweis_Familienbits(int t) {
    if (t >= 1 && t <= 10) return t == 9 ? 0x20000008u : 0x10000008u;
    if (t >= 11 && t <= 20) return t == 12 ? 0x20000004u : 0x10000004u;
    if (t >= 21 && t <= 30) return (t == 24 || t == 25) ? 0x20000004u : 0x10000004u;
    if (t >= 31 && t <= 39) return t == 39 ? 0x20000010u : 0x10000010u;
    if (t >= 901 && t <= 910) return (t == 903 || t == 904) ? 0x20000040u : 0x10000040u;
    if (t >= 991 && t <= 999) return t == 998 ? 0x20000100u : 0x10000100u;
    if (t >= NACHWEISCODES_MODUL_VON && t < NWCODE_FB_BIEGUNG_STAENDIG) return 0x10000001u;
    if (t >= NWCODE_FB_BIEGUNG_STAENDIG && t <= NACHWEISCODES_MODUL_BIS) return 0x10000002u;
    if (t >= NWCODE_EC_BIEGUNG_STAENDIG && t <= NACHWEISCODES_MODUL_EC_BIS) return 0x10002000u;
    return 0x40000000u;
}

int Collect_Nachweis_Familien(Nachweis* proof, int*, void*) {
    NachweisFamilien |= Get_Nachweis_Familienbits(proof ? Get_Nachweis_DatenTyp(proof) : 0);
    return 1;
}

int Classify_Lastfallgruppe(Lastfallgruppe* group, void* context) {
    const int kind = group ? group->header.type : 0;
    if (kind == 1000) return Check_Bruecke_Node_Kind(group, context);
    if (kind == 30) return 30;
    return 1;
}

int Get_Nachweis_Arbeitsspeicher(void) {
    return Has_Work_Budget() ? Get_Largest_Work_Block(8)
                             : Get_Largest_Work_Block_Upto(8, NW_FENSTER_BUDGET);
}

int32_t Get_Nachweis_Blockgroesse(int32_t points, double free_doubles, double per_point) {
    const int32_t p = points > 0 ? points : 0;
    double b = per_point > 0 ? std::trunc(0.5 * free_doubles / per_point) : (double)p;
    // Anything above P makes one batch of P points.
    const double most = p > 0 ? (double)p : 1.0;
    if (!(b >= 1)) b = 1;
    if (b > most) b = most;
    int32_t size = (int32_t)b;
    int32_t n = (p + size - 1) / size;
    if (n < 1) n = 1;
    size = (p + n - 1) / n;
    return size < 1 ? 1 : size;
}

// ---- Trees -----------------------------------------------------------------------------------

namespace {

void Swap_Modul_Baeume(void) {
    ModulEinwirkungsbaum = AktuellerEinwirkungsbaum;
    ModulNachweisliste = AktuelleNachweisliste;
    AktuellerEinwirkungsbaum = nullptr;
    AktuelleNachweisliste = nullptr;
    g_swapped = 1;
}

}  // namespace

int Restore_Modul_Baeume(const char* name) {
    if (!g_swapped) return 0;
    Free_Einwirkungsbaum(AktuellerEinwirkungsbaum);
    AktuellerEinwirkungsbaum = ModulEinwirkungsbaum;
    if (AktuelleNachweisliste) {
        Free_Nachweis_Daten_All(AktuelleNachweisliste);
        Free_Nachweisliste(AktuelleNachweisliste);
    }
    AktuelleNachweisliste = ModulNachweisliste;
    ModulEinwirkungsbaum = nullptr;
    ModulNachweisliste = nullptr;
    if (name) Remove_Prefixed_File(name);
    g_swapped = 0;
    return 1;
}

// ---- Editor exchange and calculation input ---------------------------------------------------

int Sync_Editor_Listen(void) {
    char name[JUV_PATH_MAX + 1];
    if (!Build_Prefixed_Name(name, SystemTempDateiName, (int)sizeof name)) return 0;

    FILE* fp = std::fopen(name, "w+");
    if (!fp) {
        std::remove(name);
        return 0;
    }
    int ok = Put_Einwirkungsbaum_2003(fp);
    if (ok) {
        std::rewind(fp);
        Read_EINWIRK_2003(fp);
        ok = !std::ferror(fp);
        if (ok) Publish_Einwirkungen(0);
    }
    std::fclose(fp);
    std::remove(name);
    if (!ok) return 0;

    fp = std::fopen(name, "w+");
    if (!fp) {
        std::remove(name);
        return 0;
    }
    ok = Put_Nachweisliste_2003(fp);
    if (ok) {
        std::rewind(fp);
        Read_NACHWEISE_2003(fp);
        ok = !std::ferror(fp);
        if (ok) Sync_Nachweise_With_Editor();
    }
    std::fclose(fp);
    std::remove(name);
    return ok;
}

namespace {

// The sections of the calculation input after the editor exchange; 1 when the stream is sound.
int Write_Eingabe_Sections(FILE* fp) {
    if (!Sync_Editor_Listen()) return 0;
    Write_Einwirkungen_Eingabe(fp);
    Write_Nachweise_Eingabe(fp, 1, 1);
    return !std::ferror(fp);
}

}  // namespace

int Write_Nachweis_Eingabe_Stream(FILE* fp) {
    return fp ? Write_Eingabe_Sections(fp) : 0;
}

int Write_Nachweis_Eingabe(const char* name) {
    if (g_swapped) Restore_Modul_Baeume(name);
    FILE* fp = Open_Eingabe(name, "w");
    const int written = fp && Write_Eingabe_Sections(fp);
    if (Close_Eingabe() && written) {
        Swap_Modul_Baeume();
        return 1;
    }
    Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "Fehler beim Schreiben der Nachweis-Eingabedatei !!!");
    if (g_swapped) Restore_Modul_Baeume(name);
    return 0;
}

int Read_Eingabe_Einwirkungen(void) {
    FILE* fp = Open_Eingabe(kEingabeDatei, "r");
    const int ok = fp && Read_Einwirkungsbaum_Input(fp, &AktuellerEinwirkungsbaum);
    Close_Eingabe();
    g_ergebnisdatei_modus = 1;
    if (!ok) Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "Fehler beim Lesen der Einwirkungen !!!");
    return ok;
}

// ---- Exchange files --------------------------------------------------------------------------

int Write_Xtr_Systempunkt(void) {
    const XtrSystemSchreiber desc = {1, 1, 1, 1, Get_Systempunkt, Get_Systempunkt_Zuordnung};
    return Write_Xtr_System("sys2.xtr", &desc);
}

int Write_Xtr_Nachweisparameter(void) {
    const XtrSatzSchreiber desc = {1, 400, Get_Nachweisparameter_Satz};
    return Write_Xtr_Records("nwp2.xtr", &desc);
}

int Write_Xtr_Lastfallergebnisse(void) {
    const XtrErgebnisSchreiber desc = {Count_All_Lastfaelle(ModulEinwirkungsbaum),
                                       1,
                                       NW_ZEILE_WERTE,
                                       Get_Lastfall_Id,
                                       nullptr,
                                       Get_Lastfall_Schnittgroessen};
    return Write_Xtr_Results("lfr2.xtr", &desc);
}

void Reset_Ergebnisdateien_Modus(void) {
    Init_Ergebnisdateien_Modus(g_ergebnisdatei_modus);
    g_ergebnisdatei_modus = 0;
}

// ---- Computed load cases ---------------------------------------------------------------------

void Free_Rechenlastfaelle(void) {
    for (int32_t i = 0; RechenLastfaelle && i < RechenLastfaelleAnzahl; ++i)
        Free_JUVParamHeader(&RechenLastfaelle[i].header);
    std::free(RechenLastfaelle);  // the id array lives in the same block
    RechenLastfaelle = nullptr;
    RechenLastfallIds = nullptr;
    RechenLastfaelleAnzahl = 0;
}

namespace {

// " 'name'" of a "CALCLOADS" line: at most 200 characters, blanks at both ends removed.
bool Read_Quoted_Name(FILE* fp, char* name, int size) {
    int c;
    while ((c = std::fgetc(fp)) == ' ' || c == '\t') {
    }
    if (c != '\'') return false;
    int n = 0;
    while ((c = std::fgetc(fp)) != EOF && c != '\'' && c != '\n') {
        if (n < size - 1) name[n++] = (char)c;
    }
    if (c != '\'') return false;
    name[n] = '\0';
    char* start = name;
    while (*start == ' ') ++start;
    int len = (int)std::strlen(start);
    while (len > 0 && start[len - 1] == ' ') --len;
    std::memmove(name, start, (size_t)len);
    name[len] = '\0';
    return true;
}

}  // namespace

int Read_Rechenlastfaelle(FILE* fp, Einwirkungsbaum* tree) {
    if (!fp || !Seek_Keyword_Line(fp, "CALCLOADS", 1)) return 1;
    int count = RechenLastfaelleAnzahl;
    if (std::fscanf(fp, " %d", &count) != 1) {
        Report_Lastfallergebnis_Error(0);
        return 0;
    }
    if (count < 1) return 1;
    Skip_Line(fp);
    Free_Rechenlastfaelle();
    const size_t bytes = (size_t)count * (sizeof(RechenLastfall) + sizeof(int32_t));
    void* block = std::calloc(1, bytes);
    if (!block) {
        Report_Lastfallergebnis_Error(0);
        return 0;
    }
    RechenLastfaelle = static_cast<RechenLastfall*>(block);
    RechenLastfallIds = reinterpret_cast<int32_t*>(RechenLastfaelle + count);
    RechenLastfaelleAnzahl = count;
    for (int i = 0; i < count; ++i) Init_JUVParamHeader(&RechenLastfaelle[i].header);
    for (int i = 0; i < count; ++i) {
        int id = 0, ziel = 0, quelle = 0, typ = 0, art = 0;
        char name[201];
        RechenLastfall& e = RechenLastfaelle[i];
        if (std::fscanf(fp, " %d %d %d %d %d", &id, &ziel, &quelle, &typ, &art) != 5 ||
            !Read_Quoted_Name(fp, name, (int)sizeof name) ||
            !Set_JUVParamHeader(typ, ziel, id, name, &e.header)) {
            Free_Rechenlastfaelle();
            Report_Lastfallergebnis_Error(0);
            return 0;
        }
        RechenLastfallIds[i] = id;
        e.zielIndex = ziel;
        e.quellIndex = quelle;
        e.art = art;
        e.zielLastfall = Find_Lastfall_ByNr(tree, ziel + 1);
        e.quellLastfall = Find_Lastfall_ByNr(tree, quelle + 1);
        Skip_Line(fp);
    }
    return 1;
}

// ---- Registration ----------------------------------------------------------------------------

void Register_Nachweis_Lauf(void) {
    XtrHooks = {
        nullptr,                          // 0 knotenTitel
        Hook_Nichts,                      // 1 schnittTitel
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 2-9
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 10-17
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                    // 18-23
        Get_Detailpunkt_Tabellen,         // 24 schnittDetailFlags
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,           // 25-31
        Get_Kriterium_Text,               // 32 detailKriterium
        Write_Zusammenfassung_Nachweise,  // 33 schnittDetailLaufblock
        Write_Zusammenfassung_Element,    // 34 schnittDetailWerte
        Begin_Kombination_Tabelle,        // 35 schnittDetailKopf
        Begin_Detailpunkt_Ergebnisse,     // 36 schnittDetailStart
        Write_Nachweis_Kopf,              // 37 schnittDetailStartInit
        Write_Detailpunkt_Extremierung,   // 38 schnittDetailEnde
        Write_Detailpunkt_Lastfaelle,     // 39 schnittDetailNachKopf
        Write_Querschnittsbeschreibung,   // 40 schnittDetailLauf
        Get_Objekt_Index,                 // 41 kollektivBlock
        Report_Nachweis_Warnung,          // 42 zeilenMeldung
        Hook_Null,                        // 43 indexNummer
        Select_Nachweis,                  // 44 nachweisFilter
        nullptr,                          // 45 ergebnisTitel
        Hook_Eins,                        // 46 keineDatei
        Read_Nachweisparameter_Record,    // 47 nachweisParameter
    };
    LastfallgruppeKlassifikation = {Classify_Lastfallgruppe};
}

// ---- One run ---------------------------------------------------------------------------------

namespace {

void Set_Lauf_Fenster(NachweisGruppenLauf* run, int32_t points, int32_t* index) {
    run->fenster.punkte = points;
    run->fenster.stabIndex = index;
}

void Set_Lauf_Staebe(NachweisGruppenLauf* run) {
    Set_Lauf_Fenster(run, 0, nullptr);
    run->fenster.staebe = XtrPunkte.stabAnzahl;
    run->stabNummern = XtrPunkte.stabNummern;
    run->stabReihenfolge = XtrPunkte.stabReihenfolge;
}

template <typename F>
void For_All_Laeufe(F f) {
    f(&LaufParametersatz);
    f(&LaufStandard);
    for (NachweisGruppenLauf& run : NachweisGruppenLaeufe) f(&run);
}

// State of a run that its end (or a broken-off calculation) gives back; the end also drops the
// load-case index of the run.
struct LaufRueckgabe {
    int aktiv;
    int herkunft;
    int anwendung;  // the run read the application number
};
LaufRueckgabe g_lauf = {0, 0, 0};
// The calculation read the application number.
int g_anwendung = 0;

void Close_Lauf_Dateien(void) {
    Close_Eingabe();
    Free_Rechenlastfaelle();
    Close_Xtr_Ergebnisdatei(&LastfallErgebnisse);
    Close_Xtr_Ergebnisdatei(&KollektivErgebnisse);
    Close_Nachweisparameter_Datei();
    if (XtrKollektivBlockDatei) std::fclose(XtrKollektivBlockDatei);
    XtrKollektivBlockDatei = nullptr;
}

void End_Lauf_Zustand(void) {
    Drop_Lastfall_Index();
    if (!g_lauf.aktiv) return;
    ExtremHerkunftAktiv = g_lauf.herkunft;
    if (g_lauf.anwendung) Release_Lauf_Anwendungsnummer();
    g_lauf.aktiv = 0;
}

void End_Anwendung(void) {
    if (g_anwendung) Release_Lauf_Anwendungsnummer();
    g_anwendung = 0;
}

// Keeps the blocks of released provenance grids for the next point window while it lives.
struct ProvenanzVorrat {
    ProvenanzVorrat() { Hold_ExtrInfo_Spares(1); }
    ~ProvenanzVorrat() { Hold_ExtrInfo_Spares(0); }
    ProvenanzVorrat(const ProvenanzVorrat&) = delete;
    ProvenanzVorrat& operator=(const ProvenanzVorrat&) = delete;
};

}  // namespace

int Calc_Nachweis_Durchgang(void) {
    const int free_doubles = Get_Nachweis_Arbeitsspeicher();

    g_lauf.herkunft = ExtremHerkunftAktiv;
    g_lauf.anwendung = Hold_Lauf_Anwendungsnummer();
    g_lauf.aktiv = 1;
    // The pass changes no load case: its lookups by id (readers, rows) take an index.
    Set_Lastfall_Index(AktuellerEinwirkungsbaum);
    XtrZusatzFaelle zusatz = {"rb", 0, nullptr};

    Set_Gruppenergebnis_Breite(17);
    XtrPunkte.koordinatenJePunkt = 1;
    XtrPunkte.koordinatenJeKnoten = 1;

    FILE* fp = Open_Prefixed_File("sys2.xtr", "rb");
    const int system_ok = fp && Read_Xtr_System(fp);
    if (fp) std::fclose(fp);
    if (!system_ok)
        Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "Fehler beim Lesen der Nachweisinformationen !!!");

    ModulAusgabeCallbacks = ErgebnisAusgabeStandard;
    ModulAusgabeCallbacks.initNachweis = Set_Nachweis_Teilsicherheiten;
    Get_NachweisGruppenLauf(0);  // builds the bridge records once
    For_All_Laeufe(Set_Lauf_Staebe);
    QuellenLastfaelle.werteJeZeile = NW_ZEILE_WERTE;
    QuellenLastfaelleKollektive.werteJeZeile = NW_ZEILE_WERTE;

    fp = Open_Eingabe(kEingabeDatei, "r");
    const char* keyword = (NachweisLaufModus & NW_LAUF_STARTNACHWEISE) ? "#STARTNACHWEISE" : nullptr;
    if (!fp || !Read_Nachweise_Input(fp, AktuellerEinwirkungsbaum, &AktuelleNachweisliste,
                                     Get_NachweisGruppenLauf, keyword, 2, 1))
        Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "Fehler beim Lesen der Nachweisinformationen !!!");

    NachweisFamilien = 0;
    Visit_Nachweise(AktuelleNachweisliste, Collect_Nachweis_Familien, nullptr);
    if (NachweisFamilien == 0) {
        Close_Eingabe();
        End_Lauf_Zustand();
        return 1;
    }

    Read_Detailpunkte(fp, nullptr, &DetailVorgabeSchnitt, &DetailVorgabeKnoten);
    Reset_Bemessung_Object_Flags();  // the output options follow the detail records read now
    if (!(NachweisLaufModus & NW_LAUF_OHNE_RECHENLASTFAELLE))
        Read_Rechenlastfaelle(fp, AktuellerEinwirkungsbaum);
    Close_Eingabe();

    if (!Open_Nachweisparameter_Datei())
        Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "Fehler beim Lesen der Nachweisparameter !!!");

    const int32_t points = XtrPunkte.punktAnzahl;
    Init_Schnittmaxima(points, 12);

    zusatz.anzahl = RechenLastfaelleAnzahl;
    zusatz.ids = RechenLastfallIds;
    const int lf_ok = Open_Xtr_Ergebnisdatei_Ex("lfr2.xtr", &zusatz, &LastfallErgebnisse);
    const int lk_ok = Open_Xtr_Ergebnisdatei("lkr2.xtr", &KollektivErgebnisse);
    if (!lf_ok || !lk_ok) Report_Lastfallergebnis_Error(0);

    const double per_point = (double)LastfallErgebnisse.faelle * LastfallErgebnisse.werte +
                             (double)KollektivErgebnisse.faelle * KollektivErgebnisse.werte +
                             2673.0;
    const int32_t size = Get_Nachweis_Blockgroesse(points, free_doubles, per_point);
    Init_Ergebnisausgabe((points + size - 1) / size);

    XtrKollektivBlockDatei =
        (NachweisLaufModus & NW_LAUF_STARTNACHWEISE) ? nullptr : Open_Prefixed_File("lkex.xtr", "r");
    Set_Knoten_Fenster(0, 0);
    ExtremHerkunftAktiv = 1;
    // The provenance blocks of one window serve the next; they go when the pass ends or breaks
    // off.
    const ProvenanzVorrat vorrat;

    for (int32_t s = 0; s < points; s += size) {
        const int32_t n = points - s < size ? points - s : size;
        Set_Schnitt_Fenster(s, n);
        For_All_Laeufe([](NachweisGruppenLauf* run) {
            Set_Lauf_Fenster(run, XtrPunkte.fensterAnzahl, XtrPunkte.fenster.stabIndex);
        });

        Init_Fortschritt_Einlesen(0, (float)LastfallErgebnisse.faelle * (float)n);
        char text[64];
        crt_snprintf(text, sizeof text, "%d bis %d von %d", s + 1, s + n, points);
        Set_Fortschritt_Text(2, text);

        if (!Load_Xtr_Ergebnisfenster(NW_ZEILE_WERTE, s, n, &LastfallErgebnisse,
                                      Lastfall_Zeile_Hook) ||
            !Load_Xtr_Ergebnisfenster(NW_KOLLEKTIV_WERTE, s, n, &KollektivErgebnisse,
                                      Lastkollektiv_Zeile_Hook))
            Report_Lastfallergebnis_Error(0);

        XtrErgebnisDatei& lf = LastfallErgebnisse;
        if (RechenLastfaelleAnzahl > 0 && lf.fenster) {
            Init_Fortschritt_Berechnung(0, (float)lf.fensterZeilen);
            const int32_t width = lf.zeilenAbstand;
            for (int32_t r = 0; r < lf.fensterZeilen; ++r) {
                double* row = lf.fenster + (int64_t)r * width;
                for (int32_t k = 0; k < RechenLastfaelleAnzahl; ++k) {
                    RechenLastfall* e = &RechenLastfaelle[k];
                    if (e->quellIndex < 0 || e->quellIndex >= lf.fensterFaelle ||
                        e->zielIndex < 0 || e->zielIndex >= lf.fensterFaelle) {
                        Report_Lastfallergebnis_Error(0);
                        continue;
                    }
                    std::memcpy(row + e->zielIndex * lf.fallAbstand,
                                row + e->quellIndex * lf.fallAbstand,
                                sizeof(double) * (size_t)width);
                    Calc_KuS_Spannkraftverluste(r, e, row, width, (int32_t)lf.fallAbstand,
                                                lf.fensterFaelle, Print_Spannkraftverlust_KuS);
                }
                Step_Fortschritt_Punkt();
            }
        }
        Calc_NachweisGruppe_Result();
    }

    Close_Lauf_Dateien();
    Exit_Ergebnisausgabe();
    End_Lauf_Zustand();
    return 1;
}

// ---- The calculation -------------------------------------------------------------------------

int Begin_Nachweis_Lauf(int argument) {
    g_argument = argument;
    Open_Berechnungsfortschritt();
    if (Read_Eingabe_Einwirkungen()) return 1;
    Close_Berechnungsfortschritt();
    return 0;
}

namespace {

// A run file that could not be written: the error that ends the pass.
void Melde_Schreibfehler(const char* datei) {
    Log_Nachweis_Message(0, NW_MELDUNG_FEHLER, "Schreibfehler in der Datei %s !!!", datei);
}

// Gives the viewer back the value format the run found.
void Restore_Wertformat(void) {
    if (g_wertformat_gesetzt) Set_Kaldoren_Wertformat(g_wertformat);
    g_wertformat_gesetzt = 0;
}

}  // namespace

int End_Nachweis_Lauf(void) {
    Restore_Wertformat();
    Close_Berechnungsfortschritt();
    g_argument = 0;
    return 1;
}

int Calc_Nachweise(int argument) {
    Register_Ergebnisausgabe_Exit();
    // The proofs of both runs take the application number read here.
    g_anwendung = Hold_Lauf_Anwendungsnummer();
    // The listing index "KuS.tmp" belongs to this calculation.
    Reset_KuS_Listentabelle();
    Reset_Teilsicherheitsbeiwerte();
    Reset_NAD_Faktoren();
    Reset_Bruecke_Nicht_Gefuehrt();
    if (g_swapped) Restore_Modul_Baeume(kEingabeDatei);
    Remove_Prefixed_Files("*.XTR");
    if (!Write_Nachweis_Eingabe(kEingabeDatei)) {
        if (g_swapped) Restore_Modul_Baeume(kEingabeDatei);
        Remove_Prefixed_Files("*.XTR");
        End_Anwendung();
        return 0;
    }

    int ok = Begin_Nachweis_Lauf(argument);
    if (ok) {
        g_wertformat = Get_Kaldoren_Wertformat();
        g_wertformat_gesetzt = 1;
        ErsterDurchgang = 0;
        NachweisLaufModus = argument;
        Free_Xtr_System();
        Do_Nothing_Ergebnis_Hook();
        Set_Kaldoren_Wertformat(6);
        Reset_Ergebnisdateien_Modus();

        // An exchange file that cannot be written whole (a full disk) ends the pass.
        if (!Write_Xtr_Systempunkt()) Melde_Schreibfehler("sys2.xtr");
        if (!Write_Xtr_Nachweisparameter()) Melde_Schreibfehler("nwp2.xtr");
        if (!Write_Xtr_Lastfallergebnisse()) Melde_Schreibfehler("lfr2.xtr");

        ErsterDurchgang = 1;
        NachweisLaufModus = argument | NW_LAUF_KRIECHEN;
        Calc_Nachweis_Durchgang();
        Free_Xtr_System();
        Do_Nothing_Ergebnis_Hook();

        ErsterDurchgang = 0;
        NachweisLaufModus = argument & ~NW_LAUF_KRIECHEN;
        Calc_Nachweis_Durchgang();
        Free_Xtr_System();
        Do_Nothing_Ergebnis_Hook();

        End_Nachweis_Lauf();
    }
    if (g_swapped) Restore_Modul_Baeume(kEingabeDatei);
    Remove_Prefixed_Files("*.XTR");
    End_Anwendung();
    return ok;
}

namespace {

// The non-zero load cases that no combination takes, as the summary names them.

// The load scheme against the bridge type, and the non-zero load cases that no combination row
// of an active proof takes, with the rows the calculation forms (the editors read the module's
// trees and refresh their factors; the calculation does the same once more).
void Pruefe_Kombinationen(const std::vector<double>& kraefte, const std::vector<int>& nummern,
                          std::vector<std::string>* befunde) {
    Set_Unerfasste_Lastfaelle(std::string());
    if (g_swapped || !Pass_Trees_To_Editors()) return;
    Refresh_Nachweise();
    const int bt = KombiGlobaleinstellungen.brueckenTyp;
    const std::string schema = Check_Lastschema_Brueckenart(bt);
    if (!schema.empty()) befunde->push_back(schema);
    std::vector<int> nonzero;
    for (size_t f = 0; f < nummern.size(); ++f) {
        bool null = true;
        for (int k = 0; k < SCHNITTGROESSEN; ++k) null = null && kraefte[f * SCHNITTGROESSEN + k] == 0.0;
        if (!null) nonzero.push_back(nummern[f]);
    }
    std::vector<int> unerfasst;
    for (const KombiLuecke& l : Find_Kombi_Luecken(nonzero)) {
        befunde->push_back(Text_Kombi_Luecke(l, bt));
        unerfasst.insert(unerfasst.end(), l.nummern.begin(), l.nummern.end());
    }
    std::sort(unerfasst.begin(), unerfasst.end());
    Set_Unerfasste_Lastfaelle(Lastfall_Laeufe(unerfasst));
    // Per proof the load cases its combinations take by their kind but none of its rows holds
    // (those no proof takes are named above).
    std::vector<std::pair<int, std::vector<int>>> fehlend;
    for (const KombiFehlstelle& f : Check_Lastfaelle_In_Kombinationen(nonzero, nullptr)) {
        if (std::binary_search(unerfasst.begin(), unerfasst.end(), f.lastfall)) continue;
        if (fehlend.empty() || fehlend.back().first != f.nachweis) fehlend.push_back({f.nachweis, {}});
        fehlend.back().second.push_back(f.lastfall);
    }
    for (auto& [nachweis, faelle] : fehlend) {
        std::sort(faelle.begin(), faelle.end());
        const bool eins = faelle.size() == 1;
        befunde->push_back(std::string(eins ? "Lastfall " : "Lastfälle ") + Lastfall_Laeufe(faelle) +
                           (eins ? " fehlt" : " fehlen") + " in jeder Kombinationszeile von Nachweis " +
                           std::to_string(nachweis) + ", dessen Kombinationen ihre Einwirkungsart aufnehmen");
    }
}

}  // namespace

void Pruefe_Berechnungseingabe(FILE* listing) {
    std::vector<std::string> befunde;
    Check_Stab_Querschnitt(ModulIndex,
                           MaterialNachweisOptionenHalter ? MaterialNachweisOptionenHalter->optionen
                                                          : nullptr,
                           &befunde);
    Check_Querschnitt_Umriss(Get_BrueckenQuerschnitt(ModulIndex), &befunde);
    Check_Spannglieder_Im_Querschnitt(Get_BrueckenQuerschnitt(ModulIndex), &InpDaten.spannstahl,
                                      &befunde);
    // Before the run the module's trees are the current ones.
    Einwirkungsbaum* baum = g_swapped ? ModulEinwirkungsbaum : AktuellerEinwirkungsbaum;
    std::vector<double> kraefte;
    std::vector<int> nummern;
    const int faelle = Count_All_Lastfaelle(baum);
    for (int i = 0; i < faelle; ++i) {
        const double* zeile = Get_Baum_Lastfall_Schnittgroessen(baum, i);
        kraefte.insert(kraefte.end(), zeile + NW_KRAFT_ERSTER,
                       zeile + NW_KRAFT_ERSTER + SCHNITTGROESSEN);
        const Lastfall* lf = Get_Nth_Lastfall(baum, i);
        nummern.push_back(lf ? (int)lf->header.id : i + 1);
    }
    Check_Schnittgroessen(kraefte.data(), static_cast<int>(kraefte.size()), &befunde);
    Check_Schnittgroessen_Nullfaelle(kraefte.data(), nummern.data(), faelle, &befunde);
    // The Eurocode values of an annex whose file could not be loaded are the recommended ones.
    if (InpDaten.norm == NORM_EUROCODE && *Get_NAD_Nicht_Geladen())
        befunde.push_back(std::string("Das nationale Anwendungsdokument \xAE") +
                          Get_NAD_Nicht_Geladen() +
                          "\xAF ist nicht lesbar: gerechnet wird mit den Empfehlungswerten der "
                          "Eurocodes.");
    Pruefe_Kombinationen(kraefte, nummern, &befunde);
    // The input file was read from an older version, or only up to a read error.
    for (int i = 0; i < Inp_Datei_Umsetzungen(); ++i) befunde.push_back(Inp_Datei_Umsetzung(i));
    if (Inp_Datei_Lesefehler())
        befunde.push_back("Die Eingabedatei ist mit einem Lesefehler geöffnet: was hinter ihm "
                          "steht, fehlt der Berechnung");
    // A proof without a valid id cannot be listed: it is named as not made.
    Nachweisliste* liste = g_swapped ? ModulNachweisliste : AktuelleNachweisliste;
    for (int i = 0, n = Count_Nachweisliste(liste); i < n; ++i) {
        const Nachweis* p = Get_Nachweis(liste, i);
        if (!p || p->header.id >= 1) continue;
        char text[200];
        crt_snprintf(text, sizeof text, "Nachweis %d (%s) ohne gültige Id (%d): nicht geführt",
                     (int)p->header.number, p->header.name ? p->header.name : "",
                     (int)p->header.id);
        befunde.push_back(text);
    }
    if (befunde.empty()) return;
    crt_fprintf(listing, "\n#SHOWTABLE\n1 0 0\n Prüfung der Eingabedaten\n0 0 -1 -1\n");
    for (const std::string& b : befunde) Print_Eingabe_Warnung(listing, b);
    crt_fprintf(listing, "#END_OF_TEXT\n");
}

int Run_Nachweisberechnung(void) {
    FILE* listing = Open_Listing(Position.number, Position.title, 1);
    if (!listing) return 0;
    Pruefe_Berechnungseingabe(listing);
    std::fclose(listing);
    NachweisListingName = ProzessDateiNamen.ZavDatei;
    Calc_Nachweise(0);
    NachweisListingName = nullptr;
    return 1;
}

void Abort_Nachweis_Lauf(void) {
    Close_Lauf_Dateien();
    End_Lauf_Zustand();
    End_Anwendung();
    Restore_Wertformat();
    Free_Xtr_System();
    Close_Berechnungsfortschritt();
    ErsterDurchgang = 0;
    NachweisLaufModus = 0;
    g_argument = 0;
    NachweisListingName = nullptr;
    Restore_Modul_Baeume(kEingabeDatei);
    Remove_Prefixed_Files("*.XTR");
}
