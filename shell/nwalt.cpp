// Input files older than version 40427: reader, old load-case table, old proof options and the
// proof-side section copies.
#include "shell/nwalt.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/materials/bauteil_material.h"
#include "bridge/proof_section/br_zerlegung.h"
#include "bridge/bridge_dienste.h"
#include "shell/input01_sheets.h"
#include "juvlib/juv_files.h"
#include "itools/ui_comment.h"
#include "juvlib/juv_filedlg.h"
#include "juvlib/juv_param.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadcase_text.h"
#include "dozuriro/model/loadnchw.h"
#include "shell/bauteil.h"
#include "shell/nwmodul.h"
#include "itools/tool_datafile.h"
#include "itools/tool_strings.h"
#include "dozuriro/model/zelknchw_edit.h"
#include "platform/zelkwin/zelkwin.h"

int AlteInpDateiKonvertiert = 0;

namespace {

// The rest of a label: one word and the white space behind it, stored nowhere.
bool Skip_Label(FILE* fp)
{
    return std::fscanf(fp, "%*s") != EOF;
}

bool Read_Block(FILE* fp, double (*rows)[ALT_WERTE], int values)
{
    for (int r = 0; r < ALT_ZEILEN; ++r)
        for (int v = 0; v < values; ++v)
            if (std::fscanf(fp, "%lf", &rows[r][v]) != 1)
                return false;
    return true;
}

bool Read_Name(FILE* fp, char* name)
{
    int c = 0;
    while ((c = std::fgetc(fp)) != EOF && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
    }
    if (c == EOF)
        return false;
    std::ungetc(c, fp);
    name[0] = '\0';
    if (Read_Delimited_String(fp, name, ALT_NAME_LAENGE + 1, 0xAE, 0xAF) < 0)
        name[0] = '\0';
    Pad_String(name, ALT_NAME_LAENGE);
    return true;
}

} // namespace

int Read_Alte_Lastfalltabelle(FILE* fp, double data_version, AlteLastfallTabelle* table)
{
    if (!fp || !table)
        return 1;
    std::memset(table, 0, sizeof *table);
    if (!Skip_Label(fp))
        return 1;
    for (int b = 0; b <= 3; ++b) {
        if (b > 0 && !Skip_Label(fp))
            return 1;
        if (!Read_Block(fp, table->werte[b], 4))
            return 1;
    }
    if (data_version < ALT_VERSION_ZEILENTAUSCH)
        for (int v = 0; v < 4; ++v) {
            const double t = table->werte[0][4][v];
            table->werte[0][4][v] = table->werte[0][5][v];
            table->werte[0][5][v] = t;
        }
    if (!Skip_Label(fp) || !Read_Name(fp, table->name5) || !Read_Block(fp, table->werte[5], 5) ||
        !Skip_Label(fp) || !Read_Name(fp, table->name6) || !Read_Block(fp, table->werte[6], 5) ||
        !Skip_Label(fp) || !Read_Block(fp, table->werte[4], 4))
        return 1;
    return 0;
}

void Get_Alte_Schnittgroessen(Lastfall*, int row, double* forces, void* user)
{
    const AlteLastfallTabelle* table = static_cast<const AlteLastfallTabelle*>(user);
    if (!table || !forces || row < 0)
        return;
    int block = 0, r = row;
    if (row == 3) {
        r = 4;
    } else if (row >= 4) {
        block = 1 + (row - 4) / ALT_ZEILEN;
        r = (row - 4) % ALT_ZEILEN;
        if (block >= ALT_BLOECKE)
            return;
    }
    const double* v = table->werte[block][r];  // N, My, T, Vz
    forces[SG_N] = v[0];
    forces[SG_VY] = 0.0;
    forces[SG_VZ] = v[3];
    forces[SG_T] = v[2];
    forces[SG_MY] = v[1];
    forces[SG_MZ] = 0.0;
}

// ---- Old proof options -------------------------------------------------------------------------

int Read_Alte_Nachweisoptionen(AlteNachweisoptionen* block)
{
    if (!block)
        return 1;
    std::memset(block, 0, sizeof *block);
    for (auto& group : block->werte)
        for (double& v : group)
            if (Read_Data_Field(&v, 'd', 0.0, 0.0, 0) != 0)
                return 1;
    if (Read_Data_Field(&block->schalter, 'i', ALT_VERSION_OPTIONEN, 0.0, 0) != 0 ||
        Read_Data_Field(block->text, 't', ALT_VERSION_OPTIONEN, 0.0, sizeof block->text) != 0)
        return 1;
    Restore_Text_Blanks(block->text);
    if (Get_Data_Version() < ALT_VERSION_OPTIONEN)
        for (auto& group : block->werte) {
            const double t = group[3];
            group[3] = group[4];
            group[4] = t;
        }
    return 0;
}

// ---- Section copies ----------------------------------------------------------------------------

// The proof section is set up anew from the library section; the tendon table stays.
// ---- Reader --------------------------------------------------------------------------------------

namespace {

struct Formgroessen {
    int punkte;      // outline points
    int bewehrung;   // reinforcement rows (first + second count)
    bool varianten;  // two further outline variants
};

// Sizes of the old layout by shape index; false for the box girder and unknown shapes.
bool Get_Formgroessen(int shape, Formgroessen* g)
{
    switch (shape) {
    case 0: *g = {4, 4 + 2, false}; return true;
    case 1: *g = {10, 12 + 2, true}; return true;
    case 2: *g = {12, 16 + 2, true}; return true;
    case 4: *g = {32, 2 + 0, false}; return true;
    default: return false;
    }
}

void Show_Template_Missing(const char* name)
{
    const std::string line = std::string(name) + " ist nicht verfügbar.";
    Init_Message();
    Fill_Message("INSTALLATIONSFEHLER ?");
    Fill_Message(" ");
    Fill_Message("Die Standardkonvertierungsdatei");
    Fill_Message(line.c_str());
    Draw_Message();
}

// prefix of the program path + '/' + name, opened for reading; null (message shown) when missing.
FILE* Open_Template(const char* name)
{
    const std::string path = std::string(CurOb_Programpath()) + "/" + name;
    FILE* fp = std::fopen(path.c_str(), "r");
    if (!fp)
        Show_Template_Missing(name);
    return fp;
}

void Replace_Slot(int slot, Einwirkungsbaum* tree, Nachweisliste* list)
{
    NormSatz& s = NormSaetze[slot];
    if (tree && s.einwirkungen != tree) {
        Free_Einwirkungsbaum(s.einwirkungen);
        s.einwirkungen = tree;
    }
    if (list && s.nachweise != list) {
        Free_Nachweisliste(s.nachweise);
        s.nachweise = list;
    }
}

// 0, 1 when a template is missing, 101 after a read error.
int Read_Templates(void)
{
    FILE* fp = Open_Template("4227einw.inp");
    if (!fp)
        return 1;
    Einwirkungsbaum* tree = Read_Einwirkungsbaum(fp);
    std::fclose(fp);
    if (!tree)
        return Show_Read_Error();
    Replace_Slot(NORMSATZ_DIN4227, tree, nullptr);

    fp = Open_Template("4227nach.inp");
    if (!fp)
        return 1;
    AktuellerEinwirkungsbaum = tree;
    AktuelleNachweisliste = nullptr;  // the slots own their lists
    const int ok = Read_Nachweisliste_Input(fp);
    std::fclose(fp);
    Nachweisliste* list = AktuelleNachweisliste;
    AktuelleNachweisliste = nullptr;
    AktuellerEinwirkungsbaum = nullptr;
    if (!ok || !list) {
        Free_Nachweisliste(list);
        return Show_Read_Error();
    }
    Replace_Slot(NORMSATZ_DIN4227, nullptr, list);
    return 0;
}

bool Scan_Doubles(FILE* fp, double* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (std::fscanf(fp, "%lf", &v[i]) != 1)
            return false;
    return true;
}

bool Scan_Ints(FILE* fp, int32_t* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (std::fscanf(fp, "%d", &v[i]) != 1)
            return false;
    return true;
}

bool Skip_Doubles(FILE* fp, int n)
{
    std::vector<double> v(n > 0 ? n : 1);
    return Scan_Doubles(fp, v.data(), n);
}

bool Skip_Ints(FILE* fp, int n)
{
    std::vector<int32_t> v(n > 0 ? n : 1);
    return Scan_Ints(fp, v.data(), n);
}

// One word read into a field of `size` bytes; a longer word fails.
bool Scan_Word(FILE* fp, char* field, int size)
{
    const std::string format = " %" + std::to_string(size - 1) + "s";
    if (std::fscanf(fp, format.c_str(), field) != 1)
        return false;
    const int c = std::fgetc(fp);
    if (c == EOF)
        return true;
    std::ungetc(c, fp);
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A name stored with 0xFE for blanks, padded to n characters.
void Finish_Name(char* name, int n)
{
    Restore_Blanks(name);
    Pad_String(name, n);
}

// «name» cut to 11 characters (empty when no « follows).
bool Scan_Old_Name(FILE* fp, char* name, int size)
{
    const int n = Read_Delimited_String(fp, name, size, 0xAE, 0xAF);
    if (n < 0)
        return false;
    if (n == 0)
        name[0] = '\0';
    return true;
}

const double kKreisflaeche = 0.785398163397448279;  // pi / 4

// A tendon type of the layout before ALT_VERSION_SPANNTYPEN.
bool Read_Alter_Typ_Kurz(FILE* fp, double version, Spannstahltyp* t)
{
    char name1[12], name2[12];
    float a[5], b[3], c[4];
    int32_t d[3], e[2] = {0, 0};
    float f = 0.0f;
    if (!Scan_Old_Name(fp, name1, sizeof name1) || !Scan_Old_Name(fp, name2, sizeof name2))
        return false;
    if (std::fscanf(fp, "%f%f%f%f%f", &a[0], &a[1], &a[2], &a[3], &a[4]) != 5 ||
        std::fscanf(fp, "%f%f%f", &b[0], &b[1], &b[2]) != 3 ||
        std::fscanf(fp, "%f%f%f%f", &c[0], &c[1], &c[2], &c[3]) != 4 ||
        std::fscanf(fp, "%d%d%d", &d[0], &d[1], &d[2]) != 3)
        return false;
    if (version >= ALT_VERSION_TYPZUSATZ && std::fscanf(fp, "%d%d%f", &e[0], &e[1], &f) != 3)
        return false;
    std::memset(t, 0, sizeof *t);
    t->kopf[0] = 1;
    std::strcpy(t->typName, std::strcmp(name1, "benutzerdef") == 0 ? "-" : name1);
    Pad_String(t->typName, 12);
    std::strcpy(t->kopfName, name2);
    Pad_String(t->kopfName, 15);
    t->zulKraft4227 = a[0];
    t->eModul = a[1];
    t->fp01k = a[2];
    t->fpk = a[3];
    t->flaeche = a[4];
    t->hullrohrWerte[0] = static_cast<double>(b[0]) * b[0] * kKreisflaeche;
    t->hullrohrWerte[1] = 4.8;
    t->hullrohrWerte[2] = b[1];
    t->hullrohrWerte[3] = b[2];
    t->weitererWert = c[0];
    for (int i = 0; i < 3; ++i)
        t->verfahren[i] = d[i];
    t->flags[0] = e[0];
    t->flags[6] = e[1];
    Calc_Spannstahl_Ermuedung(t);
    return true;
}

// A tendon type in three lines (ALT_VERSION_SPANNTYPEN on).
bool Read_Alter_Typ(FILE* fp, Spannstahltyp* t)
{
    std::memset(t, 0, sizeof *t);
    if (!Scan_Ints(fp, t->kopf, 3) || !Scan_Word(fp, t->kopfName, sizeof t->kopfName))
        return false;
    Finish_Name(t->kopfName, 12);
    if (!Scan_Ints(fp, t->verfahren, 3) || !Scan_Word(fp, t->typName, sizeof t->typName))
        return false;
    Finish_Name(t->typName, 15);
    if (std::fscanf(fp, "%lf%lf%lf%lf%lf%lf%lf%lf%d%d%d%d%lf%d%d%d%d", &t->zulKraft4227,
                    &t->zulKraftFB, &t->eModul, &t->fp01k, &t->fpk, &t->flaeche,
                    &t->ermuedung[0], &t->weitererWert, &t->flags[0], &t->flags[1],
                    &t->flags[2], &t->flags[3], &t->nullWert, &t->flags[6], &t->flags[7],
                    &t->flags[8], &t->flags[5]) != 17)
        return false;
    Calc_Spannstahl_Ermuedung(t);
    if (!Scan_Ints(fp, t->hullrohr, 2) || !Scan_Word(fp, t->hullrohrName, sizeof t->hullrohrName))
        return false;
    Finish_Name(t->hullrohrName, 10);
    double* w = t->hullrohrWerte;
    return Scan_Ints(fp, t->hullrohr2, 2) &&
           std::fscanf(fp, "%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &w[0], &w[9], &w[1], &w[2], &w[3],
                       &w[4], &w[5], &w[6], &w[7], &w[8]) == 10;
}

struct AlteEingabe {
    int32_t kopf[7];
    std::vector<double> umriss;  // y, z per point
    std::vector<Spannstahltyp> typen;
};

// The component material as the proof section holds it: the concrete and the bending steel.
void Set_Nachweis_Material(NachweisMaterial* to, const BauteilMaterial& from)
{
    to->betonSorte = from.betonCode;
    to->betonstahlSorte = from.biegeStahlCode;
    to->beton4227 = from.betonAlt;
    to->stahl4227 = from.biegeStahlAlt;
    to->beton = from.beton;
    to->stahl = from.biegeStahl;
}

// Steps behind the templates: 0 or 101.
int Read_Alte_Bloecke(FILE* fp, InpDatensatz* inp, int shape, const Formgroessen& g)
{
    AlteEingabe alt;
    Create_Default_BrueckenQuerschnitte();  // the converted values go into the shape's default
    BrueckenQuerschnitt* section = Get_BrueckenQuerschnitt(shape);
    if (!section) return Show_Read_Error();
    std::rewind(fp);
    Set_NachweisQuerschnitt_Type(inp, section);
    Init_NachweisQuerschnitt(inp);
    // The old reinforcement rows are read past: the section keeps the layers it has.
    for (int i = 0; section->bewehrung.bewehrungslagen &&
                    i < section->bewehrung.anzRandlagen + section->bewehrung.anzZusatzlagen;
         ++i)
        inp->querschnitt.lagen[i] = Make_Nachweis_Bewehrungslage(section->bewehrung.bewehrungslagen[i]);
    if (Open_Data_Version(fp, ALT_PROGRAMMVERSION) != 0)
        return Show_Read_Error();
    const double version = Get_Data_Version();

    if (!Scan_Ints(fp, alt.kopf, 7) || alt.kopf[2] < 0 || alt.kopf[5] < 0)
        return Show_Read_Error();
    alt.umriss.resize(2 * g.punkte);
    if (!Scan_Doubles(fp, alt.umriss.data(), 2 * g.punkte))
        return Show_Read_Error();
    if (g.varianten && version >= ALT_VERSION_VARIANTEN)
        for (int v = 0; v < 2; ++v) {
            int32_t kopf[3];
            if (!Scan_Ints(fp, kopf, 3) || !Skip_Doubles(fp, 10) || kopf[0] < 0 ||
                kopf[0] > g.punkte || !Skip_Doubles(fp, 2 * kopf[0]))
                return Show_Read_Error();
        }
    int32_t werte[4];
    double reals[4];
    if (!Skip_Doubles(fp, 7) || !Skip_Doubles(fp, 2) || !Scan_Ints(fp, werte, 2) ||
        !Scan_Doubles(fp, reals, 4) || !Scan_Ints(fp, werte + 2, 2))
        return Show_Read_Error();
    inp->norm = werte[3];

    // A type takes at least 17 values (two names, fifteen numbers), a layer 8.
    if (!Count_Fits_File(fp, alt.kopf[2], 2 * 17, ALT_SPANNTYPEN_MAX) ||
        !Count_Fits_File(fp, alt.kopf[5], 2 * 8, SPANNSTAHL_ZEILEN_MAX))
        return Show_Read_Error();
    alt.typen.resize(alt.kopf[2]);
    for (Spannstahltyp& t : alt.typen)
        if (!(version < ALT_VERSION_SPANNTYPEN ? Read_Alter_Typ_Kurz(fp, version, &t)
                                                : Read_Alter_Typ(fp, &t)))
            return Show_Read_Error();

    BauteilMaterial material;
    Init_BauteilMaterial(&material, inp->norm);
    if (Read_BauteilMaterial(&material, inp->norm) != 0) return Show_Read_Error();
    Set_Nachweis_Material(&inp->querschnitt.material, material);

    for (int r = 0; r < g.bewehrung; ++r)
        if (!Skip_Doubles(fp, 4) || !Skip_Ints(fp, 2))
            return Show_Read_Error();

    double zmin = 0.0, zmax = 0.0;
    for (int p = 0; p < g.punkte; ++p) {
        const double z = alt.umriss[2 * p + 1];
        if (p == 0 || z < zmin) zmin = z;
        if (p == 0 || z > zmax) zmax = z;
    }
    const double hoehe = zmax - zmin;
    Spannstahltabelle* table = &inp->spannstahl;
    Free_Spannstahllagen(table);
    table->anzahl = table->allokiert = alt.kopf[5];
    table->reserviert = alt.kopf[6];
    table->eingabeModus = 1;
    Alloc_Spannstahllagen(table);
    for (int i = 0; i < table->anzahl; ++i) {
        int32_t typ = 0;
        double v[7];
        if (std::fscanf(fp, "%d", &typ) != 1 || !Scan_Doubles(fp, v, 7) || typ < 1 ||
            typ > static_cast<int>(alt.typen.size()))
            return Show_Read_Error();
        table->typen[i] = alt.typen[typ - 1];
        Spannstahllage& l = table->lagen[i];
        std::memset(&l, 0, sizeof l);
        l.index = i;
        l.d1 = v[0];
        l.d3 = v[1];
        l.d2 = hoehe - v[1];
        l.d7 = v[2];
        l.d8 = v[3];
        l.d4 = v[4];
        l.d5 = v[5];
        l.d6 = v[6];
        std::string name = "Lage " + std::to_string(i + 1);
        std::snprintf(l.name, sizeof l.name, "%s", name.c_str());
        Pad_String(l.name, 15);
    }
    SpannstahlAnzahl = table->anzahl;

    for (int slot : {NORMSATZ_FB102, NORMSATZ_EUROCODE}) {
        Einwirkungsbaum* tree = Create_Einwirkungsbaum();
        Nachweisliste* list = Create_Nachweisliste();
        if (!tree || !list) {
            Free_Einwirkungsbaum(tree);
            Free_Nachweisliste(list);
            return Show_Read_Error();
        }
        Replace_Slot(slot, tree, list);
    }
    if (!NormSaetze[NORMSATZ_DIN4227].einwirkungen || !NormSaetze[NORMSATZ_DIN4227].nachweise)
        return Show_Read_Error();

    AlteLastfallTabelle lastfaelle;
    if (Read_Alte_Lastfalltabelle(fp, version, &lastfaelle) != 0)
        return Show_Read_Error();
    AktuellerEinwirkungsbaum = NormSaetze[NORMSATZ_DIN4227].einwirkungen;
    Visit_Schnittgroessen(Get_Alte_Schnittgroessen, &lastfaelle);
    AktuellerEinwirkungsbaum = nullptr;

    // Global settings and member options: read past them, there are no fields for them yet.
    int32_t flags = 0;
    if (!Skip_Ints(fp, 3) || !Skip_Doubles(fp, 3) || !Skip_Ints(fp, 10) || !Skip_Doubles(fp, 1) ||
        !Skip_Ints(fp, 2) || !Skip_Doubles(fp, 1) || !Skip_Ints(fp, 1) || !Skip_Doubles(fp, 1) ||
        !Skip_Ints(fp, 1) || !Skip_Doubles(fp, 1) || !Skip_Ints(fp, 40) ||
        !Scan_Ints(fp, &flags, 1) || !Skip_Doubles(fp, 7))
        return Show_Read_Error();

    Init_KuS_Parameter_4227(&inp->querschnitt.kriechen4227);
    const int kus_werte = version < ALT_VERSION_ZEILENTAUSCH ? 5 : 6;
    if (!Skip_Label(fp) || !Skip_Ints(fp, 3) || !Skip_Doubles(fp, 4))
        return Show_Read_Error();
    for (int r = 0; r < 20; ++r)
        if (!Skip_Ints(fp, 1) || !Skip_Doubles(fp, kus_werte - 1))
            return Show_Read_Error();

    AlteNachweisoptionen optionen;
    if (Read_Alte_Nachweisoptionen(&optionen) != 0)
        return Show_Read_Error();
    Init_KuS_Parameter_EC2(&inp->querschnitt.kriechenEC2);

    NachweisQuerschnitt& nq = inp->querschnitt;
    for (NachweisUmriss& u : nq.umriss)
        for (int p = 0; p < g.punkte && p < u.anzahl; ++p) {
            u.y[p] = alt.umriss[2 * p];
            u.z[p] = alt.umriss[2 * p + 1];
        }
    Calc_Nachweis_Eckpunkte(inp, section);
    Decompose_NachweisQuerschnitt(nq.umriss, nq.werte, inp->norm, nullptr, &nq.stege);
    Calc_Nachweis_Part_Values(inp, 1);
    Store_NachweisQuerschnitt(shape, inp);
    AlteInpDateiKonvertiert = 1;
    return 0;
}

} // namespace

int Read_Inp_Datei_Alt(FILE* fp, InpDatensatz* inp)
{
    if (!fp || !inp)
        return Show_Read_Error();
    const int rc = Read_Templates();
    if (rc != 0)
        return rc;
    int shape = inp->querschnitt.werte[0].typ;
    Formgroessen g;
    if (!Get_Formgroessen(shape, &g))
        return Show_Read_Error();
    return Read_Alte_Bloecke(fp, inp, shape, g);
}
