// Module driver and main window loop.
#include "shell/modul.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "nachweise/actions/assistent.h"
#include "bridge/options/br_global_fenster.h"
#include "bridge/materials/br_stab_optionen.h"
#include "bridge/bridge_dienste.h"
#include "shell/signale.h"
#include "itools/ui_comment.h"
#include "juvlib/juv_filedlg.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"
#include "nachweise/nachweise.h"
#include "dozuriro/model/nchwdata.h"
#include "shell/nwalt.h"
#include "shell/nwlauf.h"
#include "shell/nwmodul.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "dozuriro/model/zelknchw_edit.h"
#include "platform/zelkwin/zelkwin.h"


namespace {

enum { ALTE_INPUT_VERSION = 40427, NAME_MAX_ = 261 };

MaterialNachweisOptionen* Optionen(void) {
    return MaterialNachweisOptionenHalter ? MaterialNachweisOptionenHalter->optionen : nullptr;
}

int Is_Norm(int norm) {
    return norm == NORM_DIN4227 || norm == NORM_FB102 || norm == NORM_EUROCODE;
}

void Set_Querschnitt_Norm(void) {
    if (BrueckenQuerschnitt* section = Get_BrueckenQuerschnitt(ModulIndex))
        section->normFamilie = InpDaten.norm;
}

void Free_Optionen(void) {
    if (!MaterialNachweisOptionenHalter) return;
    JUV_FREE(MaterialNachweisOptionenHalter->optionen);
    JUV_FREE(MaterialNachweisOptionenHalter);
    MaterialNachweisOptionenHalter = nullptr;
}

// Every family starts with an empty action tree and an empty proof list.
void Create_NormSaetze(void) {
    for (NormSatz& s : NormSaetze) {
        if (!s.einwirkungen) s.einwirkungen = Create_Einwirkungsbaum();
        if (!s.nachweise) s.nachweise = Create_Nachweisliste();
        if (!s.einwirkungen || !s.nachweise) Exit_Memory_Shortage();
    }
}

// The existing input file: 1 read (whatever the reader met), 0 when it cannot
// be opened or does not start with a number (shown as a read error).
int Read_Vorhandene_Inp_Datei(void) {
    FILE* fp = std::fopen(Get_Inp_Datei_Name(), "r");
    if (!fp) {
        Show_Read_Error();
        return 0;
    }
    if (std::fscanf(fp, "%lf", &InpVersion) != 1) {
        std::fclose(fp);
        Show_Read_Error();
        return 0;
    }
    // A file laid out in sections is read by the current reader, which names a version line
    // below the old format's limit.
    if (InpVersion < ALTE_INPUT_VERSION && !Inp_Datei_Hat_Abschnitte(fp)) {
        Create_Default_BrueckenQuerschnitte();
        // A file not converted completely is not saved over.
        const int rc = Read_Inp_Datei_Alt(fp, &InpDaten);
        Set_Inp_Datei_Lesefehler(rc != 0);
        if (rc == 0) {
            char text[160];
            crt_snprintf(text, sizeof text, "Eingabedatei der Version %.0f im alten Format "
                         "gelesen, umgesetzt mit den Vorlagen der Einwirkungen und Nachweise",
                         InpVersion);
            Note_Inp_Datei_Umsetzung(text);
            Show_Inp_Datei_Umsetzungen();
        }
    } else {
        Read_Inp_Datei(fp, &InpDaten);
    }
    std::fclose(fp);
    return 1;
}

// Run_Modul found no input file: the main window says once that a new component begins.
bool g_neues_bauteil = false;

const char* Norm_Name(int norm) {
    return norm == NORM_FB102 ? "DIN FB 102" : norm == NORM_EUROCODE ? "Eurocode 2" : "DIN 4227";
}

// A position file that was not found at start: its name, else "".
std::string g_positionsdatei_fehlt;

// The note over the main window (and on standard error) that the input file or the position
// file was not found; it stays until the first button. 1 when shown.
int Show_Start_Hinweis(bool neues_bauteil) {
    char zeile[4][200];
    int n = 0;
    if (neues_bauteil) {
        crt_snprintf(zeile[n++], sizeof zeile[0], "Die Eingabedatei %s wurde nicht gefunden:",
                     Get_Inp_Datei_Name());
        crt_snprintf(zeile[n++], sizeof zeile[0], "ein neues Bauteil beginnt (%s).",
                     Norm_Name(InpDaten.norm));
    }
    if (!g_positionsdatei_fehlt.empty()) {
        crt_snprintf(zeile[n++], sizeof zeile[0],
                     "Die Positionsdatei %s wurde nicht gefunden (die ersten vier Zeichen",
                     g_positionsdatei_fehlt.c_str());
        crt_snprintf(zeile[n++], sizeof zeile[0],
                     "der Bauteilkennung nennen sie): Positionsnummer und Titel bleiben leer.");
    }
    if (n == 0) return 0;
    Init_Message();
    for (int i = 0; i < n; ++i) Fill_Message(zeile[i]);
    Show_Message();
    return 1;
}

// The temporary name beside the input file under which a save writes it.
std::string Neue_Inp_Datei(void) { return std::string(Get_Inp_Datei_Name()) + ".neu"; }

// The partial file that a save broken off by a kill left behind (a plain file only).
void Remove_Abgebrochene_Speicherung(void) {
    const std::string temp = Neue_Inp_Datei();
    struct stat st;
    if (lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) std::remove(temp.c_str());
}

}  // namespace

// The temporary file of a save while it is written: a session that ends inside a box of the save
// (a refusal, a write error) takes it away at its exit.
static char g_neue_inp_datei[NAME_MAX_] = "";

static void Remove_Neue_Inp_Datei(void) {
    if (!g_neue_inp_datei[0]) return;
    std::remove(g_neue_inp_datei);
    g_neue_inp_datei[0] = '\0';
}

int Save_Inp_Datei(void) {
    char name[NAME_MAX_], temp[NAME_MAX_];
    const std::string temp_name = Neue_Inp_Datei();
    int rc = 1;
    const char* inp = Get_Inp_Datei_Name();
    if (*inp && temp_name.size() < sizeof temp) {
        std::memcpy(name, inp, std::strlen(inp) + 1);
        std::memcpy(temp, temp_name.c_str(), temp_name.size() + 1);
        static bool registered = false;
        if (!registered) {
            std::atexit(Remove_Neue_Inp_Datei);
            std::at_quick_exit(Remove_Neue_Inp_Datei);
            registered = true;
        }
        FILE* fp = std::fopen(temp, "w");
        Set_Aktuellen_NormSatz(InpDaten.norm);
        if (fp) {
            std::memcpy(g_neue_inp_datei, temp, sizeof temp);
            rc = Write_Inp_Datei(fp, &InpDaten);
            bool stream_ok = std::fflush(fp) == 0 && !std::ferror(fp) && fsync(fileno(fp)) == 0;
            if (std::fclose(fp) != 0) stream_ok = false;
            if (rc == 0 && !stream_ok) rc = 1;
            // A value the records do not name as such, written as a word that is no number.
            if (rc == 0 && Check_Geschriebene_Inp_Datei(temp) != 0) rc = 102;
            // Once the new file has the input's name the session ends as saved: an interrupt
            // from here on waits for that end.
            sigset_t unterbrechungen, vorher;
            sigemptyset(&unterbrechungen);
            sigaddset(&unterbrechungen, SIGINT);
            sigaddset(&unterbrechungen, SIGTERM);
            if (rc == 0) sigprocmask(SIG_BLOCK, &unterbrechungen, &vorher);
            if (rc == 0 && std::rename(temp, name) != 0) {
                rc = 1;
                sigprocmask(SIG_SETMASK, &vorher, nullptr);
            }
            if (rc == 0) g_neue_inp_datei[0] = '\0';
            Remove_Neue_Inp_Datei();
        }
    }
    if (rc == 0) {
        Remove_Prefixed_File(ProzessDateiNamen.ZavDatei);
        return 1;
    }
    if (rc != 102) Show_Write_Error();
    return 0;
}

namespace {

// Work files a calculation leaves behind when it is abandoned.
const char* const kLaufDateien[] = {"NWIN.TMP", "KLEP.TMP", "NWDP.TMP", "NWND.TMP",
                                    "EXND.TMP", "NWLB.ZAV", "LGRP.TMP"};

// Host record files that each calculation writes anew.
const char* const kRecordDateien[] = {"Br_350.tmp", "Brqu.tmp", "BrKS00.tmp", "BrKS01.tmp",
                                      "BrfakP.tmp", "Brq2.tmp", "Brq1.ein",   "Brgl.ein",
                                      "BrAp.tmp"};

// Further files of a calculation's run: the member's record file, the proof data blocks, the
// result table and the listing index.
const char* const kWeitereLaufDateien[] = {"Brd1.ein", "NWEP.TMP", "ZELKNWER.TMP", "KuS.tmp"};

// The run files a calculation killed with the module left in the work folder (every file of
// this component that only a calculation writes).
void Remove_Abgebrochene_Berechnung(void) {
    Remove_Prefixed_Files("*.XTR");
    for (const char* name : kLaufDateien) Remove_Prefixed_File(name);
    for (const char* name : kRecordDateien) Remove_Prefixed_File(name);
    for (const char* name : kWeitereLaufDateien) Remove_Prefixed_File(name);
}

// The box after a broken-off calculation: the message that ended it.
void Show_Berechnung_Abgebrochen(const NachweisAbbruch& abbruch) {
    char fallback[64];
    std::snprintf(fallback, sizeof fallback, "Fehler %d", abbruch.nummer);
    Init_Message();
    Fill_Message("Die Berechnung wurde abgebrochen:");
    Fill_Message(abbruch.text[0] ? abbruch.text : fallback);
    Draw_Message();
}

}  // namespace

void Set_Positionsdatei_Fehlt(const char* name) { g_positionsdatei_fehlt = name ? name : ""; }

const char* Get_Inp_Datei_Name(void) {
    static char name[NAME_MAX_];
    Find_Prefixed_File(ProzessDateiNamen.InpDatei, name, sizeof name);
    return name;
}

int Run_Modul(int position) {
    Set_File_Prefix(Bauteilkennung);
    Remove_Abgebrochene_Speicherung();
    Remove_Abgebrochene_Berechnung();
    int shape = position == 3 ? 4 : position == 4 ? 3 : position;
    Init_Nachweis_Modul();
    Globaleinstellungen = GlobaleinstellungenVorgabe;

    MaterialNachweisOptionenHalter = static_cast<MaterialNachweisOptionenHalterSatz*>(
        JUV_MALLOC(sizeof(MaterialNachweisOptionenHalterSatz)));
    if (!MaterialNachweisOptionenHalter) Exit_Memory_Shortage();
    MaterialNachweisOptionenHalter->optionen = Create_MaterialNachweisOptionen();

    std::memset(&InpDaten, 0, sizeof InpDaten);
    for (NachweisWertesatz& w : InpDaten.querschnitt.werte) w.typ = shape;
    ModulIndex = QuerschnittsTyp = shape;
    if (MaterialNachweisOptionen* o = Optionen()) o->querschnittId[0] = o->querschnittId[1] = shape;

    Create_Default_BrueckenQuerschnitte();
    Create_NormSaetze();
    Set_Inp_Datei_Lesefehler(0);  // nothing read yet
    g_neues_bauteil = !Find_Prefixed_File(ProzessDateiNamen.InpDatei, nullptr, 0);
    if (!g_neues_bauteil && !Read_Vorhandene_Inp_Datei()) {
        Free_Optionen();
        return 0;
    }
    FbKategorie = Optionen() ? Optionen()->kategorie : 3;
    SpannstahlAnzahl = InpDaten.spannstahl.anzahl;
    NormVorher = InpDaten.norm;
    Set_Aktuellen_NormSatz(InpDaten.norm);

    int rc = Edit_Hauptfenster() != 0 ? Save_Inp_Datei() : 0;
    Free_Optionen();
    return rc;
}

int Edit_Hauptfenster(void) {
    static const char* const kBilder[5] = {"BETN_035", "BETN_036", "BETN_037", "BETN_039",
                                           "BETN_038"};
    Set_RPC_Color(-1, 0x100000DB, 0x100000B6, 0x100000DB, BLACK_CI, RED_CI, 0x100000ED);
    // The picture is the shape's stock picture, not the member: its caption says so.
    static const char* const kFormen[5] = {"Rechteck", "Plattenbalken", "Doppel-T", "Hohlkasten",
                                           "Kreisring"};
    if (ModulIndex >= 0 && ModulIndex < 5) {
        Draw_Module_Picture(kBilder[ModulIndex], 180, 160);
        char caption[120];
        crt_snprintf(caption, sizeof caption,
                     "Schema des Querschnittstyps %s, nicht das eingegebene Bauteil",
                     kFormen[ModulIndex]);
        pxFgc(Nearest_Color_Index(90, 90, 90));
        pxBTxt(12, NPIXEL_Y - 10, caption, 0);
    }
    Activate_Prop_Sheet();

    // A floating-point fault comes back here; its dialog ends the session.
    static sigjmp_buf ruecksprung;
    if (sigsetjmp(ruecksprung, 1) != 0) Check_Signal_Response();
    Set_Signal_Ruecksprung(&ruecksprung);

    const bool hinweis = Show_Start_Hinweis(g_neues_bauteil) != 0;
    g_neues_bauteil = false;
    g_positionsdatei_fehlt.clear();

    for (bool erster = true;; erster = false) {
        int code = Edit_Prop_Sheet();
        if (erster && hinweis) Quit_Message();
        MaterialNachweisOptionen* optionen = Optionen();
        switch (code) {
        case 1:
            Set_Querschnitt_Norm();
            if (Edit_BrueckenQuerschnitte(ModulIndex, ModulIndex, ModulIndex, InpDaten.norm,
                                          optionen ? optionen->betonSorte : 8))
                Copy_NachweisQuerschnitt(ModulIndex, &InpDaten);
            SpannstahlAnzahl = InpDaten.spannstahl.anzahl;
            break;
        case 2:
            if (optionen) {
                if (InpDaten.norm == NORM_DIN4227)
                    Edit_Stab_Nachweisoptionen_4227(optionen);
                else
                    Edit_Stab_Nachweisoptionen_FB(optionen);
                FbKategorie = optionen->kategorie;
            }
            break;
        case 3:
            Sync_Editor_Listen();
            Store_Aktuellen_NormSatz(InpDaten.norm);
            Edit_Global_Settings(&InpDaten.norm, &AktuellerEinwirkungsbaum,
                                 &NormSaetze[NORMSATZ_DIN4227].einwirkungen,
                                 &NormSaetze[NORMSATZ_FB102].einwirkungen,
                                 &NormSaetze[NORMSATZ_EUROCODE].einwirkungen,
                                 &AktuelleNachweisliste, &NormSaetze[NORMSATZ_DIN4227].nachweise,
                                 &NormSaetze[NORMSATZ_FB102].nachweise,
                                 &NormSaetze[NORMSATZ_EUROCODE].nachweise);
            if (InpDaten.norm != NormVorher) {
                if (Is_Norm(NormVorher)) Store_Aktuellen_NormSatz(NormVorher);
                if (Is_Norm(InpDaten.norm)) Set_Aktuellen_NormSatz(InpDaten.norm);
            }
            NormVorher = InpDaten.norm;
            break;
        case 4:
            Edit_Schnittgroessen();
            break;
        case 5:
        case 6:
            Run_Berechnung(code, Run_Nachweisberechnung);
            break;
        case 7:
            Helpview("GLOBAL_BTN_035");
            break;
        case 8: {
            int answer = Ask_Finish_Editing();
            if (answer == -1) break;
            Close_Br_Record_Files();
            Set_Signal_Ruecksprung(nullptr);
            Undefine_Prop_Sheet();
            return answer;
        }
        case 9:
            if (InpDaten.norm == NORM_DIN4227)
                Set_Assistent_Seiten(EinwirkungsKategorienFlags4227, 0, 8);
            else
                Set_Assistent_Seiten(EinwirkungsKategorienFlagsFB, 0, 8);
            Edit_Einwirkungen_Norm();
            break;
        case 10:
            Edit_Nachweise_Norm();
            break;
        default:
            break;
        }
    }
}

int Run_Berechnung(int button, int (*calculation)(void)) {
    Set_Querschnitt_Norm();
    Close_Br_Record_Files();
    for (const char* name : kRecordDateien) Remove_Prefixed_File(name);
    Sync_Nachweise_With_Editor();
    Update_KriechLastfallListen(InpDaten.norm);
    Write_Spannstahl_File("BrAp.tmp", &InpDaten.spannstahl, InpDaten.norm);
    char listing[NAME_MAX_];
    if (!Build_Prefixed_Name(listing, ProzessDateiNamen.ZavDatei, NAME_MAX_)) listing[0] = '\0';
    Write_Global_Settings_File();
    Write_Querschnitt_File();
    Write_Material_File(0, Optionen());

    // A severity-3 proof message unwinds to here; the engineer's input stays. The editor
    // exchanges of the run may have replaced the current trees: the module's trees that the
    // run gives back are the ones to keep.
    Set_Nachweis_Berechnung_Laeuft(1);
    try {
        if (calculation) calculation();
    } catch (const NachweisAbbruch& abbruch) {
        Set_Nachweis_Berechnung_Laeuft(0);
        Finish_Ergebnisausgabe_Abbruch();
        Close_NWEP_File();
        Abort_Nachweis_Lauf();
        Store_Aktuellen_NormSatz(InpDaten.norm);
        Remove_Prefixed_Files("*.XTR");
        for (const char* name : kLaufDateien) Remove_Prefixed_File(name);
        Show_Berechnung_Abgebrochen(abbruch);
        return 0;
    }
    Set_Nachweis_Berechnung_Laeuft(0);

    Sync_Nachweise_With_Editor();
    Store_Aktuellen_NormSatz(InpDaten.norm);
    if (button == 6)
        Quick_ZAV_Print(Bauteilkennung, listing);
    else
        Quick_ZAV_View(Bauteilkennung, listing);
    return 1;
}
