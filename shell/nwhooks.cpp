// The module's hooks of the result engine: hook-table slots, value sources, window row hooks,
// the start-of-proof callback with the partial factors and the exchange-file callbacks.
#include "shell/nwhooks.h"

#include <cmath>
#include <cstring>
#include <string>

#include "dozuriro/extraction/appdump.h"
#include "dozuriro/extraction/appextr_end.h"
#include "dozuriro/extraction/appextr_lookup.h"
#include "dozuriro/extraction/appextr_points.h"
#include "dozuriro/extraction/appresult.h"
#include "bridge/element/qeltnchw_element.h"
#include "bridge/sections/br_quer_pruefung.h"
#include "dozuriro/extraction/dz_detail.h"
#include "dozuriro/model/dz_objlist.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_param.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "material/bemessung.h"
#include "stbem/drivers/bemessung_objekt.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_file.h"
#include "nad/nad_version.h"
#include "dozuriro/model/nchwdata.h"
#include "dozuriro/extraction/nwgncalc.h"
#include "shell/nwzustand.h"
#include "shell/nwmodul.h"
#include "shell/nwparam.h"
#include "platform/zelkgrft/zelkgrft.h"
#include "nachweise/proof_editor/nchw_codes.h"

namespace {

const double NadStartwerte[4] = {1.0, 1.1, 1.0, 1.0};
double NadFaktoren[4] = {1.0, 1.1, 1.0, 1.0};
int NadGelesen = 0;

// Kind of the point's proof-parameter record (int 0); 0 when the reader hands out none.
int32_t Parameter_Art(int point, float** floats = nullptr) {
    int32_t* ints = nullptr;
    float* reals = nullptr;
    NachweisParameterAnhang* tail = nullptr;
    Read_Nachweisparameter_Record(point, &ints, &reals, &tail);
    if (floats) *floats = reals;
    return ints ? ints[0] : 0;
}

const Detailpunkt* Detailsatz(int point) {
    return point < 0 ? nullptr : Get_Schnitt_Detailpunkt(point);
}

// Turns the displacement pairs (1, 2) and (4, 5) by the point's rotation angle.
void Drehe_Zeile(int row, double* values, int reverse) {
    float* floats = nullptr;
    Parameter_Art(row, &floats);
    if (!values || !floats) return;
    const double a = floats[80];
    if (a == 0.0) return;
    const double c = std::cos(a);
    const double s = reverse ? -std::sin(a) : std::sin(a);
    for (int i = 1; i <= 4; i += 3) {
        const double v1 = values[i];
        const double v2 = values[i + 1];
        values[i] = c * v1 - s * v2;
        values[i + 1] = s * v1 + c * v2;
    }
}

bool Im_Bereich(int t, int low, int high) { return t >= low && t <= high; }

}  // namespace

// ---- Hook-table slots --------------------------------------------------------------------------

int Hook_Nichts(char*, int, int, int, int, float) { return 0; }

int Get_Detailpunkt_Tabellen(int point) {
    if (ErsterDurchgang) return 0;
    const BemessungsFlags* flags = Get_Bemessung_Flags(point);
    return flags ? flags->tabellen : 0;
}

int Write_Zusammenfassung_Nachweise(int point, int flags, const double* values,
                                    ExtrInfoGrid* provenance) {
    const Detailpunkt* detail = Detailsatz(point);
    if (ErsterDurchgang || !NachweisListing || !detail || !detail->worte[15] || !flags) return 1;
    crt_fprintf(NachweisListing,
                "\n#SHOWTABLE\n1 0 0\n Zusammenfassung aller Nachweise\n0 0 -1 -1\n");
    if (Parameter_Art(point) == 7) {
        Print_Bruecke_Zusammenfassung(point, flags, values, provenance);
        // The verdicts hold without the load cases that no combination takes.
        const char* fehlend = Get_Unerfasste_Lastfaelle();
        if (*fehlend)
            Print_Eingabe_Warnung(NachweisListing,
                                  std::string("Die Nachweise gelten ohne die Lastfälle ") +
                                      fehlend + ", die keine Kombination erfasst");
    }
    crt_fprintf(NachweisListing, "#END_OF_TEXT\n");
    return 1;
}

int Write_Zusammenfassung_Element(int point, NachweisDaten*, Nachweis*, void*, int, int, int,
                                  const double*, const double*, int, const double*,
                                  const double*, ExtrInfoGrid*) {
    if (ErsterDurchgang || !ErgebnisListing) return 0;
    const BemessungsFlags* flags = Get_Bemessung_Flags(point);
    if (!flags || !(flags->tabellen & 4)) return 0;
    // The heading "Zusammenfassung:" belongs above summary lines of the proof, and there are
    // none: the bridge summary hook writes nothing (an element's utilisation and reinforcement
    // stand in "Zusammenfassung aller Nachweise"). So no empty heading is written.
    if (Parameter_Art(point) == 7) Bruecke_Summary_Hook(point);
    return 0;
}

int Begin_Kombination_Tabelle(int point, NachweisDaten* nd, Nachweis*, void*, int) {
    if (ErsterDurchgang || !ErgebnisListing) return 1;
    const BemessungsFlags* flags = Get_Bemessung_Flags(point);
    if (!flags || !flags->tabellen) return 1;
    if (nd) {
        const int t = nd->code;
        if (Im_Bereich(t, NACHWEISCODES_MODUL_VON, NACHWEISCODES_MODUL_BIS) ||
            Im_Bereich(t, NACHWEISCODES_MODUL_EC_VON, NACHWEISCODES_MODUL_EC_BIS) || t == 998 ||
            t == NACHWEISCODE_FREI)
            return 1;
    }
    ZAV_setFlags(ErgebnisListing, 256);
    crt_fprintf(ErgebnisListing, "\n#SHOWTABLE\n0 1 1\n \xCE" "b\xCE" "_Nachweis der "
                                 "Lastkombinationen\xCE" "r\n \n0 0 -1 -1\n");
    return 1;
}

int Write_Nachweis_Kopf(int point, NachweisDaten* nd, Nachweis* proof, void* u, int x) {
    if (ErsterDurchgang || !NachweisListing) return 1;
    const BemessungsFlags* flags = Get_Bemessung_Flags(point);
    if (flags && !flags->tabellen) {
        const DetailTabellenLayout* layout = Build_Tabellen_Layout(&ModulTabellenLayout, point);
        if (!layout->flags) return 1;
    }
    const char* name = proof && proof->header.name ? proof->header.name : "";
    crt_fprintf(NachweisListing, "\n#SHOWTABLE\n1 0 0\n Nachweis %d:  %s\n0 0 -1 -1\n",
                proof ? proof->header.number : 0, name);
    if (nd && (Im_Bereich(nd->code, NACHWEISCODES_MODUL_VON, NACHWEISCODES_MODUL_BIS) ||
               Im_Bereich(nd->code, NACHWEISCODES_MODUL_EC_VON, NACHWEISCODES_MODUL_EC_BIS)))
        Print_Bruecke_Nachweis_Note(point, nd, proof, u, x);
    crt_fprintf(NachweisListing, "#END_OF_TEXT\n");
    return 1;
}

int Write_Querschnittsbeschreibung(int point) {
    const Detailpunkt* detail = Detailsatz(point);
    if (ErsterDurchgang || !NachweisListing || !detail || !detail->worte[1]) return 1;
    const char* version = Read_Version_File("7j-morva");
    const int32_t art = Parameter_Art(point);
    crt_fprintf(NachweisListing, "\n#SHOWTABLE\n1 0 0\n Querschnittsbeschreibung");
    if (version) crt_fprintf(NachweisListing, "  \xCE" "S(%s)\xCE" "r", version);
    crt_fprintf(NachweisListing, "\n0 0 -1 -1\n");
    if (art == 7) Print_Bruecke_Querschnittsbeschreibung(point);
    crt_fprintf(NachweisListing, "#END_OF_TEXT\n");
    return 1;
}

int32_t Get_Objekt_Index(Lastkollektiv* object) {
    return object ? object->header.number - 1 : -1;
}

int Report_Nachweis_Warnung(int element, float* position, int flags, int number1,
                            const char* name, int number2) {
    const int k = (flags >> 24) & 0xF;
    if (flags & 0x80000) {
        Log_Bruecke_Warning(element, position, k, number1, name, number2);
    } else {
        Log_Nachweis_Message(6998, NW_MELDUNG_WARNUNG, "%d %s %d %d %.2fm %d", number1,
                             name ? name : "", number2, element,
                             position ? static_cast<double>(*position) : 0.0, k);
    }
    return 1;
}

int Hook_Null(int, NachweisDaten*) { return 0; }

int Select_Nachweis(Nachweis* proof) {
    return Is_Nachweiscode_Zulaessig(Get_Nachweis_DatenTyp(proof));
}

int Hook_Eins(Nachweis*, int, int) { return 1; }

// ---- Partial factors -----------------------------------------------------------------------------

void Reset_NAD_Faktoren(void) {
    std::memcpy(NadFaktoren, NadStartwerte, sizeof NadFaktoren);
    NadGelesen = 0;
}

void Read_NAD_Faktoren(void) {
    if (NadGelesen) return;
    NadGelesen = 1;
    FILE* fp = Open_Prefixed_File("_EC2.NAD", "r");
    if (!fp) return;
    static NadDatensatz satz;
    std::memset(&satz, 0, sizeof satz);
    // A file without an EC3 section, or one that cannot be read, leaves the start values.
    NadEC3_1Parameter& ec3 = satz.ec3.EC3_1;
    ec3.GammaM[1] = NadFaktoren[0];
    ec3.GammaM[2] = NadFaktoren[1];
    ec3.GammaM_A[1] = NadFaktoren[2];
    ec3.GammaM_A[2] = NadFaktoren[3];
    const int ok = Read_NAD_File(fp, &satz);
    std::fclose(fp);
    if (!ok) return;
    NadFaktoren[0] = ec3.GammaM[1];
    NadFaktoren[1] = ec3.GammaM[2];
    NadFaktoren[2] = ec3.GammaM_A[1];
    NadFaktoren[3] = ec3.GammaM_A[2];
}

int Get_NAD_Faktoren(double* out, int kind) {
    if (!out) return 0;
    Read_NAD_Faktoren();
    if (kind >= 1 && kind <= 4)
        for (int i = 0; i < kind; ++i) out[i] = NadFaktoren[i];
    return 1;
}

int Set_Nachweis_Teilsicherheiten(NachweisDaten* nd, Nachweis* proof, void* user, int part) {
    if (nd && nd->reals && nd->nReals >= 1) {
        const int t = nd->code;
        double f1 = 1.0;
        double f2 = 0.0;
        bool zwei = false;  // factor 2 is set as well
        if (Im_Bereich(t, 1, 3) || t == 9 || Im_Bereich(t, 31, 34) || t == 39 ||
            Im_Bereich(t, 41, 44) || t == 49) {
            double werte[TEILSICHERHEITEN] = {};
            Get_Teilsicherheitsbeiwerte(t, werte);
            // Only as many values as the record holds.
            const int n = nd->nReals < TEILSICHERHEITEN ? nd->nReals : TEILSICHERHEITEN;
            for (int i = 0; i < n; ++i) nd->reals[i] = werte[i];
            return ErgebnisAusgabeStandard.initNachweis
                       ? ErgebnisAusgabeStandard.initNachweis(nd, proof, user, part)
                       : 1;
        } else if (t == 11 || t == 12) {
            f1 = 1.1, f2 = 1.1, zwei = true;
        } else if (t == 22) {
            f1 = 1.25;
        } else if (t == 23 || t == 24) {
            f1 = 2.0;
        } else if (t == 25) {
            f1 = 2.5;
        } else if (t == 121 || t == 125 || t == 221 || t == 225) {
            f1 = 1.3;
        } else if (Im_Bereich(t, 122, 124) || t == 222 || t == 224) {
            f1 = 1.0;
        } else if (t == 211) {
            Read_NAD_Faktoren();
            const bool zweite = nd->nInts >= 1 && nd->ints && nd->ints[0] != 0;
            f1 = zweite ? NadFaktoren[1] : NadFaktoren[0];
            f2 = zweite ? NadFaktoren[3] : NadFaktoren[2];
            zwei = true;
        } else if (t == 212) {
            Read_NAD_Faktoren();
            f1 = NadFaktoren[1], f2 = NadFaktoren[3], zwei = true;
        } else if (Im_Bereich(t, NACHWEISCODES_MODUL_VON, NACHWEISCODES_MODUL_BIS) ||
                   Im_Bereich(t, NWCODE_EC_BIEGUNG_STAENDIG, NACHWEISCODES_MODUL_EC_BIS)) {
            f1 = 1.0, f2 = 1.0, zwei = true;
        }
        nd->reals[0] = f1;
        if (zwei && nd->nReals >= 2) nd->reals[1] = f2;
    }
    return ErgebnisAusgabeStandard.initNachweis
               ? ErgebnisAusgabeStandard.initNachweis(nd, proof, user, part)
               : 1;
}

// ---- Value sources -------------------------------------------------------------------------------

int Get_Lastfall_Matrix(int32_t id, int32_t number, void*, ErgebnisMatrix* out) {
    return Get_Lastfall_Ergebnis(id, number, &LastfallErgebnisse, XtrPunkte.fensterAnzahl,
                                 NW_ZEILE_WERTE, out);
}

int Get_Lastkollektiv_Matrix(int32_t id, int32_t number, void*, ErgebnisMatrix* out) {
    return Get_Lastfall_Ergebnis(id, number, &KollektivErgebnisse, XtrPunkte.fensterAnzahl,
                                 NW_KOLLEKTIV_WERTE, out);
}

int Get_Lastfall_Punkt(int32_t id, int32_t number, int32_t point, void*, ErgebnisMatrix* out) {
    return Get_Lastfall_Ergebnis_Punkt(id, number, point, &LastfallErgebnisse, 1,
                                       NW_ZEILE_WERTE, out);
}

int Get_Lastkollektiv_Punkt(int32_t id, int32_t number, int32_t point, void*,
                            ErgebnisMatrix* out) {
    return Get_Lastfall_Ergebnis_Punkt(id, number, point, &KollektivErgebnisse, 1,
                                       NW_KOLLEKTIV_WERTE, out);
}

// ---- Window row hooks ----------------------------------------------------------------------------

int Lastfall_Zeile_Hook(int case_position, int row, double* values) {
    Drehe_Zeile(row, values, 0);
    Calc_Bruecke_Eckspannungen(case_position, row, values);
    Step_Fortschritt_Punkt();
    return 1;
}

int Lastkollektiv_Zeile_Hook(int, int row, double* values) {
    Drehe_Zeile(row, values, 0);
    return Bruecke_Hook_True();
}

int Rotate_Ergebniszeile(int, int row, double* values, int reverse) {
    Drehe_Zeile(row, values, reverse);
    return 1;
}

// ---- Exchange-file callbacks -------------------------------------------------------------------

int Get_Systempunkt(int, XtrPunktSatz* point) {
    if (!point) return 0;
    point->stab = -1;
    point->koordinaten[0] = 0.0;
    return 1;
}

int Get_Systempunkt_Zuordnung(int, XtrZuordnung* pair) {
    if (!pair) return 0;
    pair->punkt = 0;
    pair->wert = 1;
    return 1;
}

int32_t Get_Lastfall_Id(int case_index) {
    const Lastfall* load_case = Get_Nth_Lastfall(ModulEinwirkungsbaum, case_index);
    return load_case ? load_case->header.id : 0;
}

const double* Get_Lastfall_Schnittgroessen(int case_index, int) {
    return Get_Baum_Lastfall_Schnittgroessen(ModulEinwirkungsbaum, case_index);
}

const double* Get_Baum_Lastfall_Schnittgroessen(const Einwirkungsbaum* tree, int case_index) {
    static double zeile[NW_ZEILE_WERTE];
    std::memset(zeile, 0, sizeof zeile);
    const Lastfall* load_case = Get_Nth_Lastfall(tree, case_index);
    const LastfallDaten* item = load_case ? Get_LastfallDaten(load_case, 0) : nullptr;
    if (!item || !item->userData || (item->ops && item->ops->code != SCHNITTGROESSEN_CODE))
        return zeile;
    const LastfallSchnittgroessen* record =
        static_cast<const LastfallSchnittgroessen*>(item->userData);
    for (int i = 0; i < SCHNITTGROESSEN; ++i) zeile[NW_KRAFT_ERSTER + i] = record->kraefte[i];
    return zeile;
}

// ---- Accessors -----------------------------------------------------------------------------------

int32_t Get_Lastkollektiv_Zusatzwert(int32_t id, int index) {
    const XtrErgebnisDatei& f = KollektivErgebnisse;
    const int i = index - 1;
    if (!f.fallArten || i < 0 || i >= f.fensterFaelle) return 0;
    if (f.fallNummern && f.fallNummern[i] != id) return 0;
    return f.fallArten[i];
}

void Free_Punkte(void) { Free_Xtr_System(); }

int Read_Punkte(FILE* fp) { return Read_Xtr_System(fp); }

int Read_Modul_Detailpunkte(FILE* fp) {
    return Read_Detailpunkte(fp, nullptr, &DetailVorgabeSchnitt, &DetailVorgabeKnoten);
}

double Get_Objekt_Realwert(const JUVParamVector* params) {
    if (!params) return 0.0;
    double reals[2] = {0.0, 0.0};
    const double defaults[2] = {0.0, 0.0};
    Get_Obj_ParamValues(params, nullptr, nullptr, 0, reals, defaults, 2, nullptr, nullptr, 0);
    return reals[1];
}

int32_t Get_Situation_Bits(const int32_t* type_word) {
    return type_word ? (*type_word & 0x300000) : 0;
}

int Is_Kriterium_Relevant(int point, const Nachweis* proof) {
    const int32_t art = Parameter_Art(point);
    const int t = Get_Nachweis_DatenTyp(proof);
    switch (art) {
    case 1:
        return Im_Bereich(t, 21, 25) || t == 121 || t == 124 || t == 125 || t == 221 ||
               t == 224 || t == 225;
    case 2:
        return t == 11 || t == 12 || t == 211 || t == 212;
    case 5:
    case 6:
        return Im_Bereich(t, 901, 904);
    case 3:
    case 7:
        return 1;
    default:
        return 0;
    }
}

namespace {

// Opens the point's export block when the export stream is open and the point has a number.
void Begin_Export_Block(int point) {
    if (ErsterDurchgang || !Get_NWEP_File()) return;
    const int number = Get_Schnitt_ExportNr(point);
    if (number >= 0) Begin_NWEP_Block(number, 0, NW_BLOCK_SCHNITT);
}

}  // namespace

void Write_Element_Proof_Messages(int point, const Nachweis* proof) {
    if (!proof) return;
    const int objects = Count_Extremierungen(proof) + Count_Lastkollektive(proof) +
                        Count_LastkollektivGruppen(proof);
    if (objects > 0) Begin_Export_Block(point);
}

int Begin_Export_Kriterium(int point, int criterion, const Nachweis* proof) {
    Begin_Export_Block(point);
    return Accept_Export_Kriterium(point, criterion, proof);
}

int Accept_Export_Kriterium(int point, int criterion, const Nachweis* proof) {
    if (Im_Bereich(criterion, 6, 11)) return 1;
    if (Im_Bereich(criterion, 12, 15))
        return Get_Nachweis_Daten(proof) && Is_Kriterium_Relevant(point, proof) ? 1 : 0;
    return 0;
}
