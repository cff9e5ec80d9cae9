// Input file, tendon table and its text form, material law of the prestressing steel.
#include "input01.h"

#include <cmath>
#include <cstring>
#include <string>

#include "bridge_dienste.h"
#include "btn035.h"
#include "zelknchw_edit.h"
#include "dz_model.h"
#include "input01_sheets.h"
#include "juv_comment.h"
#include "juv_filedlg.h"
#include "juv_files.h"
#include "juv_heap.h"
#include "juv_notbuilt.h"
#include "modul.h"
#include "msvcrt.h"
#include "nachweise.h"
#include "nad_registry.h"
#include "nchwdata.h"
#include "nwmodul.h"
#include "tool_strings.h"
#include "txt_readers.h"

int SchnittgroessenKoordinatensystem = 1;

namespace {

enum { INP_VERSION_EURO = 49999, OPTIONEN_VERSION = 2, SPANNSTAHL_VERSION = 1 };
const double kInpVersion = 50000.0;

int g_lesefehler = 0;  // the last read met an error

// Code families in the order of the file.
const int kNormen[NORMSAETZE] = {NORM_DIN4227, NORM_FB102, NORM_EUROCODE};

// A name as one token: blanks as 0xFE, an empty name as a lone 0xFE.
std::string Token(const char* name, size_t size) {
    std::string t(name, strnlen(name, size));
    if (t.empty()) return "\xFE";
    Protect_Blanks(&t[0]);
    return t;
}

void Untoken(char* name) {
    if (std::strcmp(name, "\xFE") == 0) name[0] = '\0';
    Restore_Blanks(name);
}

int Shape_Index(const InpDatensatz* inp) {
    int shape = inp->querschnitt.werte[0].typ;
    return shape >= 0 && shape < BRUECKEN_QUERSCHNITTS_FORMEN ? shape : 0;
}

MaterialNachweisOptionen* Optionen(void) {
    return MaterialNachweisOptionenHalter ? MaterialNachweisOptionenHalter->optionen : nullptr;
}

void Replace_Tree(int slot, Einwirkungsbaum* tree) {
    if (NormSaetze[slot].einwirkungen != tree) Free_Einwirkungsbaum(NormSaetze[slot].einwirkungen);
    NormSaetze[slot].einwirkungen = tree;
}

void Replace_List(int slot, Nachweisliste* list) {
    if (NormSaetze[slot].nachweise != list) Free_Nachweisliste(NormSaetze[slot].nachweise);
    NormSaetze[slot].nachweise = list;
}

// The current proof list of the input file; without one an empty list, so the
// file keeps its three lists.
int Write_Aktuelle_Nachweisliste(FILE* fp) {
    if (AktuelleNachweisliste) return Write_Nachweisliste_WithOps(fp, AktuelleNachweisliste, nullptr);
    Nachweisliste* empty = Create_Nachweisliste();
    int ok = empty && Write_Nachweisliste_WithOps(fp, empty, nullptr);
    Free_Nachweisliste(empty);
    return ok;
}

int Write_Fehler(void) {
    Show_Write_Error();
    return 102;
}

int Lese_Fehler(void) {
    g_lesefehler = 1;
    return Show_Read_Error();
}

// Keeps the file that the last read could not read completely as "<name>.bak".
int Keep_Unreadable_File(void) {
    if (!g_lesefehler || !Exists_Prefixed_File(ProzessDateiNamen.InpDatei)) return 1;
    std::string bak = std::string(ProzessDateiNamen.InpDatei) + ".bak";
    return Copy_Prefixed_File(ProzessDateiNamen.InpDatei, bak.c_str(), 0) != 0;
}

// Section "OPTIONEN": 0, or 1 when a number does not read; *found tells whether it is there.
int Read_Optionen(FILE* fp, InpDatensatz* inp, bool* found) {
    int version = 0;
    *found = Find_Keyword_Line("OPTIONEN", fp, &version) != 0;
    if (!*found) return 0;
    int32_t norm = 0;
    if (std::fscanf(fp, "%d", &norm) != 1) return 1;
    inp->norm = norm;
    int coords = SchnittgroessenKoordinatensystem;
    int bad = version > 1 && std::fscanf(fp, "%d", &coords) != 1;
    SchnittgroessenKoordinatensystem = coords == 1 || coords == 2 ? coords : 1;
    return bad;
}

// Section "SPANNSTAHL" with its header: 1 when found (whatever its content read). The writer
// puts it right behind "OPTIONEN": a file with options and without it has lost its tendons.
int Read_Spannstahl(FILE* fp, Spannstahltabelle* table, bool required) {
    if (!Find_Keyword_Line("SPANNSTAHL", fp, nullptr)) {
        if (required) Lese_Fehler();
        return 0;
    }
    int32_t count = 0, mode = 0;
    if (std::fscanf(fp, "%d %d", &count, &mode) != 2 || count < 0) {
        Lese_Fehler();
        return 1;
    }
    table->anzahl = count;
    table->eingabeModus = mode;
    if (Read_Spannstahl_Table(fp, table) != 0) g_lesefehler = 1;
    return 1;
}

}  // namespace

int Inp_Datei_Lesefehler(void) { return g_lesefehler; }

void Set_Inp_Datei_Lesefehler(int error) { g_lesefehler = error != 0; }

// ---- Material law ------------------------------------------------------------------------------

double Get_Spannstahl_Gamma(int norm) {
    if (norm == NORM_DIN4227) return 1.0;
    if (norm != NORM_FB102) {
        // Eurocode: the prestressing-steel factor of the national annex (persistent and
        // transient situation of the bridge factors); without a factor the basic-combination
        // factor below.
        const NadEC2Parameter* ec2 = Get_NAD_EC2();
        if (ec2 && ec2->Gamma_s_Bruecke[0] > 0.0) return ec2->Gamma_s_Bruecke[0];
    }
    double g = Get_Gamma_s(1, Globaleinstellungen);
    return g > 0.0 ? g : 1.0;
}

double Calc_Fliessdehnung(double e, double fy, double gamma) {
    return gamma * e != 0.0 ? fy / (gamma * e) * 1000.0 : 0.0;
}

namespace {

// Hardening part of the stress above the yield strain (x = ε − εy).
double Verfestigung(double x, double fy, double fu, double gamma) {
    return x * (fu - fy) / (gamma * (x + 25.0));
}

// Inverse of the hardening part: exactly ten fixed-point steps from −εy.
double Verfestigung_Invers(double delta, double eps_y, double fy, double fu, double gamma) {
    double x = -eps_y;
    for (int k = 0; k < 10; ++k) x = delta * gamma * (x + 25.0) / (fu - fy);
    return eps_y + x;
}

}  // namespace

double Calc_Spannstahlspannung(double eps, double e, double fy, double fu, double gamma) {
    double eps_y = Calc_Fliessdehnung(e, fy, gamma);
    if (eps <= eps_y) return e * eps / 1000.0;
    return e * eps_y / 1000.0 + Verfestigung(eps - eps_y, fy, fu, gamma);
}

// N/mm² × cm² = 0.1 kN, for the elastic and the hardening part alike.
double Calc_Spannkraft(double eps, double e, double fy, double fu, double gamma, double na) {
    double eps_y = Calc_Fliessdehnung(e, fy, gamma);
    if (eps <= eps_y) return na * 0.0001 * e * eps;
    return na * (0.1 * Verfestigung(eps - eps_y, fy, fu, gamma) + eps_y * e * 0.0001);
}

double Calc_Dehnung_aus_Spannung(double sigma, double e, double fy, double fu, double gamma) {
    double eps_y = Calc_Fliessdehnung(e, fy, gamma);
    double sigma_y = e * eps_y / 1000.0;
    if (sigma <= sigma_y) return e != 0.0 ? sigma * 1000.0 / e : 0.0;
    return Verfestigung_Invers(sigma - sigma_y, eps_y, fy, fu, gamma);
}

double Calc_Dehnung_aus_Kraft(double force, double e, double fy, double fu, double gamma,
                              double na) {
    if (std::fabs(na) < 0.00001) return 0.0;
    double eps_y = Calc_Fliessdehnung(e, fy, gamma);
    double force_y = na * 0.0001 * e * eps_y;
    if (force <= force_y) return e != 0.0 ? force / (na * 0.0001 * e) : 0.0;
    return Verfestigung_Invers((force - force_y) / (0.1 * na), eps_y, fy, fu, gamma);
}

double Calc_Spannung_aus_Kraft(double force, double e, double fy, double fu, double gamma,
                               double na) {
    double eps = Calc_Dehnung_aus_Kraft(force, e, fy, fu, gamma, na);
    return Calc_Spannstahlspannung(eps, e, fy, fu, gamma);
}

double Calc_Kraft_aus_Spannung(double sigma, double e, double fy, double fu, double gamma,
                               double na) {
    double eps = Calc_Dehnung_aus_Spannung(sigma, e, fy, fu, gamma);
    return Calc_Spannkraft(eps, e, fy, fu, gamma, na);
}

void Calc_Spannstahl_Ermuedung(Spannstahltyp* type) {
    double g = Get_Gamma_s(4, Globaleinstellungen);
    if (!(g > 0.0)) g = 1.0;
    bool b = type->flags[6] == 1;
    type->ermuedung[0] = (b ? 185.0 : 120.0) / g;
    type->ermuedung[1] = (b ? 110.0 : 71.3) / g;
    if (type->flags[0] == 1) {
        type->ermuedung[0] *= 0.8 * g;
        type->ermuedung[1] *= 0.8 * g;
    }
}

// ---- Tendon table ------------------------------------------------------------------------------

namespace {

// Out of memory for an array of the table: the session ends through the proof message log;
// outside a calculation the engineer sees why first.
void Speichermangel(const char* array) {
    if (!Is_Nachweis_Berechnung_Laeuft()) Show_Memory_Shortage();
    Log_Nachweis_Message(9901, NW_MELDUNG_FEHLER, "%s %s ", "", array);
}

}  // namespace

void Alloc_Spannstahllagen(Spannstahltabelle* table) {
    table->lagen = nullptr;
    table->typen = nullptr;
    if (table->anzahl > 0) {
        table->lagen = static_cast<Spannstahllage*>(
            JUV_CALLOC(static_cast<size_t>(table->anzahl), sizeof(Spannstahllage)));
        if (!table->lagen) Speichermangel("Spannstahllagen");
    }
    if (table->allokiert > 0) {
        table->typen = static_cast<Spannstahltyp*>(
            JUV_CALLOC(static_cast<size_t>(table->allokiert), sizeof(Spannstahltyp)));
        if (!table->typen) Speichermangel("Spannstahltypen");
    }
}

void Free_Spannstahllagen(Spannstahltabelle* table) {
    JUV_FREE(table->lagen);
    JUV_FREE(table->typen);
    table->lagen = nullptr;
    table->typen = nullptr;
}

int Write_Spannstahl_Section(FILE* fp, Spannstahltabelle* table, int norm) {
    int count = table->lagen && table->typen && table->anzahl > 0 ? table->anzahl : 0;
    if (crt_fprintf(fp, "SPANNSTAHL %d\n", SPANNSTAHL_VERSION) < 0 ||
        crt_fprintf(fp, "%d %d \n", count, table->eingabeModus) < 0)
        return Write_Fehler();
    double gamma = count > 0 ? Get_Spannstahl_Gamma(norm) : 1.0;
    for (int i = 0; i < count; ++i) {
        const Spannstahltyp& t = table->typen[i];
        Spannstahllage& l = table->lagen[i];
        std::string kopf = Token(t.kopfName, sizeof t.kopfName);
        std::string typ = Token(t.typName, sizeof t.typName);
        std::string rohr = Token(t.hullrohrName, sizeof t.hullrohrName);
        std::string lage = Token(l.name, sizeof l.name);
        double na = t.flaeche * l.d7;
        l.d9 = Calc_Spannkraft(l.d8, t.eModul, t.fp01k, t.fpk, gamma, na);
        l.d10 = Calc_Spannstahlspannung(l.d8, t.eModul, t.fp01k, t.fpk, gamma);
        const double* w = t.hullrohrWerte;
        if (crt_fprintf(fp, "%3d %4d %4d %-12s\n", t.kopf[0], t.kopf[1], t.kopf[2],
                        kopf.c_str()) < 0 ||
            crt_fprintf(fp,
                        "%3d %8d %4d %s %10.4lf %10.4lf %12.2lf %12.2lf %12.2lf %9.3lf %8.2lf "
                        "%8.2lf %2d %2d %2d %5.1lf %2d %2d %2d %3d\n",
                        t.verfahren[0], t.verfahren[1], t.verfahren[2], typ.c_str(),
                        t.zulKraft4227, t.zulKraftFB, t.eModul, t.fp01k, t.fpk, t.flaeche,
                        t.ermuedung[0], t.weitererWert, t.flags[0], t.flags[1], t.flags[2],
                        t.nullWert, t.flags[6], t.flags[7], t.flags[8], t.flags[5]) < 0 ||
            crt_fprintf(fp,
                        "%3d %8d %s %3d %3d %8.3lf %8.3lf %6.3lf %8.2lf %8.3lf %8.2lf %6.3lf "
                        "%8.3lf %8.2lf %6.3lf\n",
                        t.hullrohr[0], t.hullrohr[1], rohr.c_str(), t.hullrohr2[0],
                        t.hullrohr2[1], w[0], w[9], w[1], w[2], w[3], w[4], w[5], w[6], w[7],
                        w[8]) < 0 ||
            crt_fprintf(fp, "%s %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", lage.c_str(), i,
                        l.d7, l.d6, l.d1, l.d3, l.d2, l.d8, l.d4, l.d5, l.d9, l.d10) < 0)
            return Write_Fehler();
    }
    return 0;
}

int Read_Spannstahl_Table(FILE* fp, Spannstahltabelle* table) {
    Free_Spannstahllagen(table);
    if (table->anzahl < 0) table->anzahl = 0;
    // Four lines of 51 values per layer, at most as many layers as the sheet takes.
    if (!Count_Fits_File(fp, table->anzahl, 2 * 51, SPANNSTAHL_ZEILEN_MAX)) {
        table->anzahl = table->allokiert = 0;
        return Show_Read_Error();
    }
    table->allokiert = table->anzahl;
    Alloc_Spannstahllagen(table);
    for (int i = 0; i < table->anzahl; ++i) {
        Spannstahltyp& t = table->typen[i];
        Spannstahllage& l = table->lagen[i];
        if (std::fscanf(fp, "%d%d%d%27s", &t.kopf[0], &t.kopf[1], &t.kopf[2], t.kopfName) != 4)
            return Show_Read_Error();
        Untoken(t.kopfName);
        if (std::fscanf(fp, "%d%d%d%27s%lf%lf%lf%lf%lf%lf%lf%lf%d%d%d%lf%d%d%d%d",
                        &t.verfahren[0], &t.verfahren[1], &t.verfahren[2], t.typName,
                        &t.zulKraft4227, &t.zulKraftFB, &t.eModul, &t.fp01k, &t.fpk, &t.flaeche,
                        &t.ermuedung[0], &t.weitererWert, &t.flags[0], &t.flags[1], &t.flags[2],
                        &t.nullWert, &t.flags[6], &t.flags[7], &t.flags[8], &t.flags[5]) != 20)
            return Show_Read_Error();
        Untoken(t.typName);
        Calc_Spannstahl_Ermuedung(&t);
        if (t.flaeche <= 0.0 || t.eModul <= 0.0)
            Log_Nachweis_Message(0, NW_MELDUNG_WARNUNG,
                                 "Spannglied %s hat Fläche = %.2lf und E-Modul = %.1lf",
                                 t.typName, t.flaeche, t.eModul);
        double* w = t.hullrohrWerte;
        if (std::fscanf(fp, "%d%d%23s%d%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &t.hullrohr[0],
                        &t.hullrohr[1], t.hullrohrName, &t.hullrohr2[0], &t.hullrohr2[1], &w[0],
                        &w[9], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6], &w[7], &w[8]) != 15)
            return Show_Read_Error();
        Untoken(t.hullrohrName);
        if (std::fscanf(fp, "%31s%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", l.name, &l.index, &l.d7,
                        &l.d6, &l.d1, &l.d3, &l.d2, &l.d8, &l.d4, &l.d5, &l.d9, &l.d10) != 12)
            return Show_Read_Error();
        Untoken(l.name);
    }
    return 0;
}

int Write_Spannstahl_File(const char* name, Spannstahltabelle* table, int norm) {
    FILE* fp = Open_Prefixed_File(name, "w");
    if (!fp) return 1;
    Write_Spannstahl_Section(fp, table, norm);
    std::fclose(fp);
    return 0;
}

int Read_Spannstahl_File(const char* name, Spannstahltabelle* table) {
    FILE* fp = Open_Prefixed_File(name, "r");
    if (!fp) return 1;
    if (Find_Keyword_Line("SPANNSTAHL", fp, nullptr)) {
        int32_t count = 0, mode = 0;
        if (std::fscanf(fp, "%d %d", &count, &mode) != 2 || count < 0) {
            Show_Read_Error();
        } else {
            table->anzahl = count;
            table->eingabeModus = mode;
            Read_Spannstahl_Table(fp, table);
        }
    }
    std::fclose(fp);
    return 0;
}

// ---- Input file --------------------------------------------------------------------------------

int Read_Inp_Datei(FILE* fp, InpDatensatz* inp) {
    g_lesefehler = 0;
    std::rewind(fp);
    if (std::fscanf(fp, "%lf", &InpVersion) != 1) return 0;
    int trees = InpVersion > INP_VERSION_EURO ? NORMSAETZE : NORMSATZ_EUROCODE;

    for (int i = 0; i < trees; ++i) {
        Einwirkungsbaum* tree = Read_Einwirkungsbaum_WithOps(fp, nullptr);
        if (!tree) return Lese_Fehler();
        Replace_Tree(i, tree);
    }
    for (int i = 0; i < trees; ++i) {
        AktuellerEinwirkungsbaum = NormSaetze[i].einwirkungen;
        AktuelleNachweisliste = nullptr;  // the slots own the lists read so far
        if (!Read_Nachweisliste_Input(fp)) return Lese_Fehler();
        Replace_List(i, AktuelleNachweisliste);
        AktuelleNachweisliste = nullptr;
    }
    if (trees < NORMSAETZE) {
        Einwirkungsbaum* tree = Create_Einwirkungsbaum();
        Nachweisliste* list = Create_Nachweisliste();
        if (!tree || !list) Exit_Memory_Shortage();
        Replace_Tree(NORMSATZ_EUROCODE, tree);
        Replace_List(NORMSATZ_EUROCODE, list);
        AktuellerEinwirkungsbaum = tree;
    }

    int shape = Shape_Index(inp);
    Read_BrueckenQuerschnitt_Lib(fp);
    if (const BrueckenQuerschnitt* section = Get_BrueckenQuerschnitt(shape)) {
        Set_NachweisQuerschnitt_Type(inp, section);
        Init_NachweisQuerschnitt(inp);
        Copy_NachweisQuerschnitt(shape, inp);
    }

    bool optionen = false;
    if (Read_Optionen(fp, inp, &optionen) != 0) return Lese_Fehler();
    // The member options follow the tendon table; without it they keep their defaults.
    if (Read_Spannstahl(fp, &inp->spannstahl, optionen))
        Read_MaterialNachweisOptionen(fp, shape, Optionen());
    Read_Global_Bridge_Options(fp);
    return 0;
}

int Write_Inp_Datei(FILE* fp, InpDatensatz* inp) {
    Store_Aktuellen_NormSatz(inp->norm);
    if (!Keep_Unreadable_File()) return 1;
    if (crt_fprintf(fp, " %lf\n", kInpVersion) < 0) return 1;

    for (const NormSatz& s : NormSaetze)
        if (!Write_Einwirkungsbaum_WithOps(fp, s.einwirkungen, nullptr)) return Write_Fehler();
    for (int norm : kNormen) {
        Set_Aktuellen_NormSatz(norm);
        Sync_Nachweise_With_Editor();
        Store_Aktuellen_NormSatz(norm);
        Update_KriechLastfallListen(norm);
        if (!Write_Aktuelle_Nachweisliste(fp)) return Write_Fehler();
    }

    int shape = Shape_Index(inp);
    Write_BrueckenQuerschnitt_Lib(fp);
    if (crt_fprintf(fp, "OPTIONEN %d\n", OPTIONEN_VERSION) < 0 ||
        crt_fprintf(fp, "%d %d\n", inp->norm, SchnittgroessenKoordinatensystem) < 0)
        return Write_Fehler();
    if (Write_Spannstahl_Section(fp, &inp->spannstahl, inp->norm) != 0) return 102;
    Write_MaterialNachweisOptionen(fp, shape, Optionen());
    Write_Global_Bridge_Options(fp);
    Free_NachweisQuerschnitt(inp);
    // A write that failed only in the stream's buffer is a failed save too.
    if (std::fflush(fp) != 0 || std::ferror(fp)) return Write_Fehler();
    return 0;
}

int Count_Lastfall_Zeilen(int kind) {
    if (kind == 2) return EinwirkungsListen.imperfektionAnzahl;
    if (kind != 1) return 0;
    int rows = 0;
    for (const LastfallKnoten* k = EinwirkungsListen.lastfallErster; k; k = k->nachfolger) {
        ++rows;
        const LastfallordnerKnoten* folder = k->ordner;
        if (folder && folder->art == 2) {
            const int t = folder->brueckentyp;
            if (t == 4 || t == 5 || t == 25 || t == 26) rows += 5;
        }
    }
    return rows;
}
