// Listing and decision hooks of the bridge proofs: the input description of an element, the
// rule line of a proof, the summary lines, the row warnings and the folders under a proof.
#include <cstring>

#include "bridge/options/br_faktorliste.h"
#include "bridge/materials/br_kus.h"
#include "bridge/proofs/brnach02.h"
#include "bridge/proofs/brnach_dekompression.h"
#include "dozuriro/extraction/dz_detail.h"
#include "bridge/proof_section/inpdaten.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/extraction/dz_engine.h"
#include "platform/msvcrt/msvcrt.h"
#include "material/bemessung.h"
#include "nad/nad_registry.h"
#include "dozuriro/model/nchwdata.h"
#include "record/laufzustand.h"
#include "bridge/element/qeltnchw_element.h"
#include "bridge/listing/br_eckspannungen.h"
#include "bridge/listing/br_eingabe.h"
#include "bridge/listing/br_nwlisten.h"
#include "bridge/proofs/qeltnchw_codes.h"
#include "bridge/proofs/qeltnchw_intern.h"
#include "itools/tool_strings.h"
#include "platform/zelkwin/zelkwin.h"
#include "nachweise/proof_editor/nchw_codes.h"

namespace {

// Indentation handed to the formats as their first %s. The rule texts open with a blank of their
// own before it, so a rule line starts in the fourth column: one blank of the format plus these
// two.
const char* const EinrueckungZwei = "  ";
const char* const EinrueckungDrei = "   ";
const char* const Gamma = "\xC0";  // the gamma glyph of the listing font

// Material record reused by the input description and by the notes on refused proofs; each passes
// it to Read_Bruecke_Material with the element's material number and the run number before reading
// from it. The key starts at -1. The record has internal linkage, so the proof driver's record of
// the same name is a different object, and resetting that one's key does not touch this one.
QeltMaterial g_material = {-1, {}, {}};
// Annex parameters in force, fetched anew at the start of Print_Bruecke_Nachweis_Regel and read by
// Faktoren and Print_Regel. It can be null, so every reader tests it first.
NadEC2Parameter* g_nad_ec2 = nullptr;

// The element's input listing by section shape, QUERSCHNITT_RECHTECK .. QUERSCHNITT_KREISRING.
void (*const kEingabedaten[])(InpDatensatz*, int, const MaterialTeil1*, int, FILE*, int) = {
    Print_Eingabedaten_Rechteck, Print_Eingabedaten_Plattenbalken, Print_Eingabedaten_DoppelT,
    Print_Eingabedaten_Hohlkasten, Print_Eingabedaten_Kreisring};

// A result of -1 marks a value that could not be determined. The limit of -0.1 keeps 0.0 and tiny
// negative rounding residues such as -0.001 determinable, while -1.0 is not; a NaN fails the
// comparison and counts as not determinable too.
bool Bestimmbar(double v) { return v > -0.1; }

// Reads one 32-bit option word at a byte offset of the material's second part. The copy through
// memcpy avoids an unaligned or aliasing access to the byte array; the caller must keep byte + 4
// within it.
int32_t Rumpf_Wort(const MaterialTeil2& t, int byte)
{
    int32_t w;
    std::memcpy(&w, t.bytes + byte, sizeof w);
    return w;
}

// Lines with the partial factors: of the settings (persistent or accidental) or of the annex
// (persistent, accidental, seismic).
struct Regelzeile {
    // Search key: Print_Regel takes the first entry whose code equals the proof's, so a second
    // entry with the same code would have no effect.
    int code;
    // Format string whose placeholders must agree with faktoren: with 0 it gets the indentation
    // alone, otherwise the indentation, gamma glyph, concrete factor, gamma glyph and steel
    // factor. An entry with a placeholder too many would read an argument that was not passed.
    const char* text;
    int faktoren;  // 0 none, 1 settings persistent, 2 settings accidental, 3 annex persistent,
                   // 4 annex accidental, 5 annex seismic
};

// Codes whose wording depends on more than the code, such as the DIN FB 102 decompression classes
// and the simplified EC 2 fatigue proof, are answered in Print_Regel before this table is searched
// and so have no entry here.
const Regelzeile kRegeln[] = {
    {NWCODE_4227_BIEGEBRUCH, " %sNach DIN 4227, 11\n", 0},
    {NWCODE_4227_RISS, " %sNach DIN 4227-1/A1\n", 0},
    {NWCODE_4227_HAUPTZUG_GEBRAUCH, " %sNach DIN 4227, 12.2 (1)\n", 0},
    {NWCODE_4227_HAUPTZUG_BRUCH, " %sNach DIN 4227, 12.3\n", 0},
    {NWCODE_FB_BIEGUNG_STAENDIG, " %sNach Fb102, 4.3.1, Ständige und vorübergehende Situation gemäß 2.3.2.2 (101)P a), mit %s╬\\c╬r = %.2lf und %s╬\\s╬r = %.2lf\n", 1},
    {NWCODE_EC_BIEGUNG_STAENDIG, " %sNach EC2 6.1, Ständige und vorübergehende Situation gemäß EC0 6.4.3.2 (6.10) a), mit %s╬\\c╬r = %.2lf und %s╬\\s╬r = %.2lf\n", 3},
    {NWCODE_FB_BIEGUNG_AUSSERGEWOEHNLICH, " %sNach Fb102, 4.3.1, Außergewöhnliche Situation gemäß 2.3.2.2 (101)P b), mit %s╬\\c╬r = %.2lf und %s╬\\s╬r = %.2lf\n", 2},
    {NWCODE_EC_BIEGUNG_AUSSERGEWOEHNLICH, " %sNach EC2 6.1, Außergewöhnliche Situation gemäß EC0 6.4.3.3 (6.11b) a), mit %s╬\\c╬r = %.2lf und %s╬\\s╬r = %.2lf\n", 4},
    {NWCODE_FB_BIEGUNG_ERDBEBEN, " %sNach Fb102, 4.3.1, Erdbeben gemäß 2.3.2.2 (101)P c), mit %s╬\\c╬r = %.2lf und %s╬\\s╬r = %.2lf\n", 2},
    {NWCODE_EC_BIEGUNG_ERDBEBEN, " %sNach EC2 6.1, Erdbeben gemäß EC0 6.4.3.4 (6.12b) a), mit %s╬\\c╬r = %.2lf und %s╬\\s╬r = %.2lf\n", 5},
    {NWCODE_FB_QUERKRAFT_STAENDIG, " %sNach Fb102, 4.3.2 u. 4.3.3, Ständige und vorüberg. Situation gemäß 2.3.2.2 (101)P, mit %s╬\\c╬r = %.2lf und %s╬\\s╬r = %.2lf\n", 1},
    {NWCODE_EC_QUERKRAFT_STAENDIG, " %sNach EC2 6.2, Ständige und vorübergehende Situation gemäß EC0 6.4.3.2 (6.10) a), mit %s╬\\c╬r = %.2lf und %s╬\\s╬r = %.2lf\n", 3},
    {NWCODE_FB_QUERKRAFT_AUSSERGEWOEHNLICH, " %sNach Fb102, 4.3.2 u. 4.3.3, Außergewöhnliche Situation gemäß 2.3.2.2 (101)P, mit %s╬\\c╬r = %.2lf und %s╬\\s╬r = %.2lf\n", 2},
    {NWCODE_FB_QUERKRAFT_ERDBEBEN, " %sNach Fb102, 4.3.2 u. 4.3.3, Erdbeben gemäß 2.3.2.2 (101)P c), mit %s╬\\c╬r = %.2lf und %s╬\\s╬r = %.2lf\n", 2},
    {NWCODE_FB_ROBUSTHEIT, " %sNach Fb102, 4.3.1.3 (107) und Gl. (4.184)\n", 0},
    {NWCODE_EC_ROBUSTHEIT, " %sNach EC2, 6.1 (109) und Gl. (6.101a)\n", 0},
    {NWCODE_FB_ERMUEDUNG_VEREINFACHT, " %sNach Fb102, 4.3.7.5 (101), vereinfachter Nachweis für Beton, Beton- und Spannstahl in der häufigen Einwirkungskombination\n", 0},
    {NWCODE_FB_ERMUEDUNG_SCHWINGBREITEN, " %sNach Fb102, 4.3.7.5 (102),  Nachweis mit schadensäquivalenten Schwingbreiten für Beton- und Spannstahl mit Lastmodell 3\n", 0},
    {NWCODE_EC_ERMUEDUNG_SCHWINGBREITEN, " %sNach EC2, 6.8.5,  Nachweis mit schadensäquivalenten Schwingbreiten für Beton- und Spannstahl mit Lastmodell 3\n", 0},
    {NWCODE_FB_RANDSPANNUNGEN, " %sNach Fb102, 4.4.2.2 (3)*P und 4.4.1.1(5)\n", 0},
    {NWCODE_EC_RANDSPANNUNGEN, " %sNach EC2, Spannungen unter der seltenen EK (charakteristisch) in Zustand I\n", 0},
    {NWCODE_FB_RISS_A, " %sNach Fb102, 4.4.2.2 und 4.4.2.4\n", 0},
    {NWCODE_FB_RISS_B, " %sNach Fb102, 4.4.2.2 und 4.4.2.4\n", 0},
    {NWCODE_FB_RISS_C, " %sNach Fb102, 4.4.2.2 und 4.4.2.4\n", 0},
    {NWCODE_FB_RISS_D, " %sNach Fb102, 4.4.2.2 und 4.4.2.4\n", 0},
    {NWCODE_FB_RISS_E, " %sNach Fb102, 4.4.2.2 und 4.4.2.4\n", 0},
    {NWCODE_EC_RISS, " %sNach EC2, 7.3.1 (105) und 7.3.2 (102)\n", 0},
    {NWCODE_FB_SPANNUNGEN_BAU, " %sNach Fb102, 4.4.1.1 (102)P im Bauzustand mit 1,0 x P\n", 0},
    {NWCODE_FB_SPANNUNGEN_SELTEN, " %sNach Fb102, 4.4.1.1 (103)P unter nicht häufiger Einwirkungskombination mit 1,0 x P\n", 0},
    {NWCODE_EC_SPANNUNGEN_SELTEN, " %sNach EC2, 7.2 unter seltener Einwirkungskombination mit 1,0 x P\n", 0},
    {NWCODE_FB_SPANNUNGEN_QUASI, " %sNach Fb102, 4.4.1.1 (104)*P unter quasi-ständiger Einwirkungskombination mit 1,0 x P\n", 0},
    {NWCODE_EC_SPANNUNGEN_QUASI, " %sNach EC2, 7.2 (3) unter quasi-ständiger Einwirkungskombination mit 1,0 x P\n", 0},
    {NWCODE_FB_SPANNSTAHL, " %sNach Fb102, 4.4.1.4 (104)*P unter quasi-ständiger Einwirkungskombination mit 1,0 x P\n", 0},
    {NWCODE_EC_SPANNSTAHL, " %sNach EC2 7.2 (5) unter quasi-ständiger Einwirkungskombination mit 1,0 x P\n", 0},
    {NWCODE_EC_DEKOMPRESSION_I, " %sNach EC2, NA Deutschland, Tabellen 7.101DE und 7.102DE\n", 0},
    {NWCODE_FB_HAUPTZUG, " %sNach ARS Nr. 11/2003 Abs. (16) unter häufiger Einwirkungskombination mit 1,0 x P\n", 0},
};

// Index of the annex situations: persistent 0, seismic 2, accidental 3.
void Faktoren(int art, double* gc, double* gs)
{
    // The settings are needed for the steel factor alone; the concrete factor follows from the
    // combination type.
    const BrueckenGlobaleinstellungen& g = NachweisGlobaleinstellungen.werte;
    switch (art) {
    case 1:
        *gc = Get_Gamma_c(KOMBINATION_GRUND);
        *gs = Get_Gamma_s(KOMBINATION_GRUND, g);
        return;
    case 2:
        *gc = Get_Gamma_c(KOMBINATION_AUSSERGEWOEHNLICH);
        *gs = Get_Gamma_s(KOMBINATION_AUSSERGEWOEHNLICH, g);
        return;
    default: break;
    }
    // The annex kinds map to the array index as 3 to 0, 4 to 3 and 5 to 2; index 1 is not used
    // here. Without annex parameters both factors become 0.0, so the line still appears, with 0.00
    // in place of the factors.
    const int s = art == 3 ? 0 : art == 4 ? 3 : 2;
    *gc = g_nad_ec2 ? g_nad_ec2->Gamma_c_Bruecke[s] : 0.0;
    *gs = g_nad_ec2 ? g_nad_ec2->Gamma_s_Bruecke[s] : 0.0;
}

// Prints elements 9 to 14 of the summary values as far as the shape has positions: two for shape
// 1, four for shape 2, six for shape 3. Another shape prints nothing. The caller has already
// checked that all six values are determinable.
void Print_Zulage(FILE* fp, int shape, const double* v)
{
    switch (shape) {
    case 1:
        Print_To_Stream(fp, "%sZulagebewehrung:  Oben úAs╬\\s1╬r = %.2f cm╬/2╬r, Unten úA╬\\s2╬r = %.2f cm╬/2╬r\n",
                        EinrueckungZwei, v[9], v[10]);
        break;
    case 2:
        Print_To_Stream(fp, "%sZulagebewehrung: Steg oben úA╬\\s1╬r = %.2f cm╬/2╬r, Steg unten úA╬\\s2╬r = %.2f cm╬/2╬r\n",
                        EinrueckungZwei, v[9], v[10]);
        Print_To_Stream(fp, "%sGurt links úA╬\\s3╬r = %.2f cm╬/2╬r, Gurt rechts úA╬\\s4╬r = %.2f cm╬/2╬r\n",
                        EinrueckungZwei, v[11], v[12]);
        break;
    case 3:
        Print_To_Stream(fp, "%sZulagebewehrung:  úA╬\\s1╬r = %.2f cm╬/2╬r,  úA╬\\s2╬r = %.2f cm╬/2╬r,  úA╬\\s3╬r = %.2f cm╬/2╬r,  úA╬\\s4╬r = %.2f cm╬/2╬r\n",
                        EinrueckungDrei, v[9], v[10], v[11], v[12]);
        Print_To_Stream(fp, "\n%s                  úA╬\\s5╬r = %.2f cm╬/2╬r,  úA╬\\s6╬r = %.2f cm╬/2╬r\n",
                        EinrueckungDrei, v[13], v[14]);
        break;
    default: break;
    }
}

// Notes each proof of the current list that selects the element and that the calculation's
// proof filter refused, with the reason (by the code family, requirement class and tendons of
// the member's loaded section).
void Note_Abgelehnte_Nachweise(int element)
{
    const float* reals = Get_Bruecke_Parameter(element);
    const int n = Count_Nachweisliste(AktuelleNachweisliste);
    if (!reals || n <= 0) return;
    // The section is loaded at most once per call, and not before the first refused proof turns
    // up, so an element without refusals costs no loading. The three numbers below are then reused
    // for each further refusal.
    bool geladen = false;
    int norm = 0, kategorie = 0, spannglieder = 0;
    for (int i = 0; i < n; ++i) {
        Nachweis* p = Get_Nachweis(AktuelleNachweisliste, i);
        const NachweisDaten* nd = p ? static_cast<const NachweisDaten*>(p->userData) : nullptr;
        // The tests run in this order because each needs the one before: the data record must
        // exist before the selection is read, and the hook is asked just for proofs that select
        // this element. A nonzero answer of the hook means the proof was accepted and needs no
        // note.
        if (!nd || !Is_Nachweispunkt_Ausgewaehlt(nd, element) || Call_Ergebnis_Hook(p)) continue;
        if (!geladen) {
            const int nummer = (int)reals[PARAM_MATERIAL];
            Read_Bruecke_Material(&g_material, nummer, nummer, Get_Lauf_Anwendungsnummer());
            InpDatensatz inp;
            Load_Bruecke_Element(&inp, element, reals, g_material);
            norm = inp.norm;
            spannglieder = inp.spannstahl.anzahl;
            kategorie = Rumpf_Wort(g_material.teil2, 8);
            // The section can be released at once because norm and tendon count were copied out as
            // plain numbers; nothing after this line may read from inp.
            Free_NachweisQuerschnitt(&inp);
            geladen = true;
        }
        char grund[160], text[200];
        // On a nonzero return the reason is replaced by a general text that names the code; on
        // zero the text the check left in grund is used. With the prefix of at most 16 bytes and a
        // reason of at most 159, the sentence fits the 200 bytes of text.
        if (Check_Bruecke_Nachweiscode(norm, kategorie, spannglieder, nd->code, grund, sizeof grund))
            crt_snprintf(grund, sizeof grund, "Nachweistyp %d ist für das Bauteil nicht zulässig", (int)nd->code);
        crt_snprintf(text, sizeof text, "nicht geführt: %s", grund);
        char code[32];
        crt_snprintf(code, sizeof code, "Nachweistyp %d", (int)nd->code);
        // The note is filed under the absolute element index, the same key under which the summary
        // reads it back. A proof without a name, or with an empty one, is listed by its code.
        Note_Bruecke_Nicht_Gefuehrt(Get_Absolute_Element_Index(element), p->header.number,
                                    p->header.name && *p->header.name ? p->header.name : code, text);
    }
}

// The option in force of the damage-equivalent fatigue proof: the factor on the axle loads of
// fatigue load model 3 (its fourth option: 1 the 1.40 outside the intermediate supports, 2 the
// 1.75 at them; EN 1992-2 NN.2.1 (101), DIN FB 102 Anhang 106), which the combinations take.
void Print_LM3_Faktor(FILE* fp, const NachweisDaten* nd, bool ec)
{
    // A shorter option list counts as 0, which prints the same line as any value other than 1 or
    // 2: no factor chosen.
    const int wahl = nd->ints && nd->nInts > 3 ? nd->ints[3] : 0;
    const char* quelle = ec ? "EN 1992-2, NN.2.1 (101)" : "DIN FB 102, Anhang 106";
    if (wahl == 1 || wahl == 2)
        Print_To_Stream(fp, " %sOption: Achslasten des Ermüdungslastmodells 3 mit dem Faktor %s %s (%s)\n", EinrueckungZwei,
                        wahl == 1 ? "1.40" : "1.75",
                        wahl == 1 ? "außerhalb der Zwischenstützbereiche" : "in den Zwischenstützbereichen", quelle);
    else
        Print_To_Stream(fp, " %sOption: Achslasten des Ermüdungslastmodells 3 ohne Faktor, weder 1.40 noch 1.75 gewählt (%s)\n",
                        EinrueckungZwei, quelle);
}

}  // namespace

// Reads the material, loads the section, fills its creep table and hands everything to the printer
// of its shape. An element without parameters prints nothing.
void Print_Bruecke_Eingabedaten(int element)
{
    int info = Get_Element_Info_Value(element);
    const int app = Get_Lauf_Anwendungsnummer();
    const float* reals = Get_Bruecke_Parameter(element);
    if (!reals) return;
    const int nummer = (int)reals[PARAM_MATERIAL];
    Read_Bruecke_Material(&g_material, nummer, nummer, app);
    // A module run overrides the element's own listing level with 1, which also lets the partial
    // factors at the end be printed.
    if (Is_Modul_Anwendung(app)) info = 1;
    InpDatensatz inp;
    Load_Bruecke_Element(&inp, element, reals, g_material);
    FILE* fp = NachweisListing;
    // The listing is tested after the section has been loaded, so this way out has to release the
    // section as well.
    if (!fp) {
        Free_NachweisQuerschnitt(&inp);
        return;
    }
    // A reference into inp, not a copy: the creep table calculated next is stored in inp, where
    // the shape's printer finds it. The calculation must therefore stay ahead of the printer call.
    NachweisQuerschnitt& nq = inp.querschnitt;
    Calc_KuS_Table_EC2(&nq.kriechenEC2, NW_A(nq.werte[0], 1) * 1e6, nq.werte[0].umfang * 10.0,
                       Rumpf_Wort(g_material.teil2, 4), nq.material.beton.f_ck * 0.001, 1, inp.norm);
    const int kategorie = Rumpf_Wort(g_material.teil2, 8);
    const MaterialTeil1* kopf = &g_material.teil1;
    const int typ = nq.werte[0].typ;
    // The shape code itself is the index into the printer table, so this range check protects the
    // call, and the table's order must follow the shape constants, starting from 0.
    if (typ >= QUERSCHNITT_RECHTECK && typ <= QUERSCHNITT_KREISRING)
        kEingabedaten[typ](&inp, element, kopf, kategorie, fp, info);
    else
        Print_To_Stream(fp, "Unbekannter Querschnittstyp %d\n", typ);
    if (info <= 1) Print_Sicherheitsbeiwerte_FB(fp, inp.norm);
    Free_NachweisQuerschnitt(&inp);
}

// Returns 1 whether or not anything was printed, also for an element without parameters or with no
// listing open.
int Print_Bruecke_Querschnittsbeschreibung(int element)
{
    Print_Bruecke_Eingabedaten(element);
    return 1;
}

namespace {

int Print_Regel(FILE* fp, const NachweisDaten* nd, int code, int p0);

}  // namespace

// Returns 1 when a line about the rule was printed and 0 when the code has none, or when data,
// element parameters or listing are absent. Proofs of fatigue on foot bridges get a second line
// after the rule.
int Print_Bruecke_Nachweis_Regel(int element, NachweisDaten* nd)
{
    g_nad_ec2 = Get_NAD_EC2();
    if (!nd || !Get_Bruecke_Parameter(element) || !NachweisListing) return 0;
    FILE* fp = NachweisListing;
    const int code = nd->code;
    // The first option tells the decompression rules their situation; without options it is 0.
    const int p0 = nd->ints && nd->nInts > 0 ? nd->ints[0] : 0;
    const int r = Print_Regel(fp, nd, code, p0);
    // Foot bridges need no fatigue proof (EN 1992-2 6.8.1 (102) a), DIN FB 102 4.3.7.1 (102) a)).
    const bool ermuedung = code == NWCODE_FB_ERMUEDUNG_VEREINFACHT || code == NWCODE_FB_ERMUEDUNG_SCHWINGBREITEN ||
                           code == NWCODE_EC_ERMUEDUNG_VEREINFACHT || code == NWCODE_EC_ERMUEDUNG_SCHWINGBREITEN;
    // Tested after the rule line has been printed, so the statement that no proof is required
    // stands below it. The result is 1 here even if the rule itself had no line.
    if (ermuedung && NachweisGlobaleinstellungen.werte.brueckenTyp == BRUECKE_GEHWEG) {
        Print_Nachweis_Ermuedung_Nicht_Erforderlich(fp, Get_Nachweiscode_Familie(code) == NORM_EUROCODE,
                                                    EinrueckungZwei);
        return 1;
    }
    return r;
}

namespace {

// The line of the proof's rule under its heading; 0 when the code has none.
int Print_Regel(FILE* fp, const NachweisDaten* nd, int code, int p0)
{
    // The range test relies on the class codes of DIN FB 102 being consecutive numbers. Situation
    // 2 cites paragraph (107)P, any other (106)P.
    if (code >= NWCODE_FB_DEKOMPRESSION_A && code <= NWCODE_FB_DEKOMPRESSION_C) {
        Print_To_Stream(fp, p0 == 2 ? " %sNach Fb102, 4.4.2.1 (107)P und Tabelle 4.118\n"
                                    : " %sNach Fb102, 4.4.2.1 (106)P und Tabelle 4.118\n",
                        EinrueckungZwei);
        return 1;
    }
    // The recommended values name the table whose rule the proof applies; the construction
    // stage and an unknown situation keep their heading.
    if ((code == NWCODE_EC_DEKOMPRESSION_I || code == NWCODE_EC_DEKOMPRESSION_II) && g_nad_ec2 &&
        g_nad_ec2->Basis == 0) {
        // A zeroed record carries just the two inputs set here to the rule selection; its field
        // bauzustand takes the proof code. The proof itself is not calculated.
        DekompressionsErgebnis e = {};
        e.bauzustand = code;
        e.situation = p0;
        const int regel = Dekompression_Regel(&e);
        // The situation number that stands for no prestressing differs between the two codes: 3
        // for the first, 4 for the second. It is used only after the edge rule has been ruled out,
        // so that rule takes precedence.
        const bool ohne = code == NWCODE_EC_DEKOMPRESSION_I ? p0 == 3 : p0 == 4;
        if (regel == DEKOMPRESSION_RAND) {
            Print_To_Stream(fp, " %sNach EN 1992-2, 7.3.1 (105) und Tabelle 7.101N: Dekompression unter häufiger Einwirkungskombination\n",
                            EinrueckungZwei);
            return 1;
        }
        if (ohne) {
            Print_To_Stream(fp, " %sNach EN 1992-2, 7.3.1 (105) und Tabelle 7.101N: ohne Vorspannung kein Grenzwert der Betonzugspannung\n",
                            EinrueckungZwei);
            return 1;
        }
    }
    if (code == NWCODE_EC_ERMUEDUNG_VEREINFACHT) {
        // Without annex parameters the wording is that of the recommended values, fatigue load
        // model 1; a basis other than 0 gives the frequent combination.
        const bool haeufig = g_nad_ec2 && g_nad_ec2->Basis != 0;
        Print_To_Stream(fp, haeufig ? " %sNach EC2, 6.8.7, vereinfachter Nachweis für Beton in der häufigen Einwirkungskombination\n"
                                    : " %sNach EC2, 6.8.7, vereinfachter Nachweis für Beton in der Einwirkungskombination gem. EN 1991-2, 4.6.2 (Ermüdungslastmodell 1)\n",
                        EinrueckungZwei);
        return 1;
    }
    for (const Regelzeile& r : kRegeln) {
        if (r.code != code) continue;
        if (r.faktoren == 0) {
            Print_To_Stream(fp, r.text, EinrueckungZwei);
        } else {
            // With kind 1 and factors of 1.5 and 1.15, for example, the two placeholders of the
            // text show 1.50 and 1.15.
            double gc = 0.0, gs = 0.0;
            Faktoren(r.faktoren, &gc, &gs);
            Print_To_Stream(fp, r.text, EinrueckungZwei, Gamma, gc, Gamma, gs);
        }
        if (code == NWCODE_FB_ERMUEDUNG_SCHWINGBREITEN || code == NWCODE_EC_ERMUEDUNG_SCHWINGBREITEN)
            Print_LM3_Faktor(fp, nd, code == NWCODE_EC_ERMUEDUNG_SCHWINGBREITEN);
        return 1;
    }
    return 0;
}

}  // namespace

// Forwards to the rule line; the proof, the pointer and the last number belong to the hook's
// signature and are not used.
int Print_Bruecke_Nachweis_Note(int element, NachweisDaten* nd, Nachweis*, void*, int)
{
    return Print_Bruecke_Nachweis_Regel(element, nd);
}

// Each bit of flags asks for one part, printed in fixed order: 0x4 the additional reinforcement,
// 0x2 the shear reinforcement, 0x40 the utilisation with the proofs not made. Flags of 0x42 give
// the last two. The result is 0 without a listing or values, otherwise 1, even if no bit matches.
int Print_Bruecke_Zusammenfassung(int element, int flags, const double* v, ExtrInfoGrid* provenance)
{
    FILE* fp = NachweisListing;
    if (!fp || !v) return 0;
    if (flags & 0x4) {
        bool alle = true;
        // All six positions must be determinable, including those the element's shape does not
        // print: a single -1 replaces the whole line by the message.
        for (int k = AUSNUTZUNG_AS1; k < AUSNUTZUNG_AS1 + 6; ++k) alle = alle && Bestimmbar(v[k]);
        if (alle) {
            int32_t* ints = nullptr;
            float* reals = nullptr;
            if (Get_Schnitt_Nachweisparameter(element, &ints, &reals, nullptr) && ints)
                Print_Zulage(fp, ints[5], v);
        } else {
            Print_To_Stream(fp, "%sGesamtbewehrung nicht ermittelbar !\n", EinrueckungZwei);
        }
    }
    if (flags & 0x2) {
        // The three stirrup and torsion values stand in one line, so one that is not determinable
        // suppresses the other two.
        if (!Bestimmbar(v[AUSNUTZUNG_ASBQ]) || !Bestimmbar(v[AUSNUTZUNG_ASBT]) || !Bestimmbar(v[AUSNUTZUNG_AST]))
            Print_To_Stream(fp, "%sSchubbewehrung nicht ermittelbar !\n", EinrueckungZwei);
        else if (Get_Bruecke_Schub_Stegsumme(Get_Absolute_Element_Index(element)))
            Print_To_Stream(fp, "%sSchubbewehrung:  a╬\\sbQ╬r = %.2f cm╬/2╬r/m (beide Stege zusammen),  a╬\\sbT╬r = %.2f cm╬/2╬r/m (je Kastenwand),  A╬\\sT╬r = %.2f cm╬/2╬r\n",
                            EinrueckungZwei, v[AUSNUTZUNG_ASBQ], v[AUSNUTZUNG_ASBT], v[AUSNUTZUNG_AST]);
        else
            Print_To_Stream(fp, "%sSchubbewehrung:  a╬\\sbQ╬r = %.2f cm╬/2╬r/m,  a╬\\sbT╬r = %.2f cm╬/2╬r/m,  A╬\\sT╬r = %.2f cm╬/2╬r\n",
                            EinrueckungZwei, v[AUSNUTZUNG_ASBQ], v[AUSNUTZUNG_ASBT], v[AUSNUTZUNG_AST]);
    }
    if (flags & 0x40) {
        const int absolut = Get_Absolute_Element_Index(element);
        // Must run before the query for open proofs below. It files the refused proofs, and that
        // query then finds them; in the other order an element with nothing but refusals could
        // still show a maximum utilisation.
        Note_Abgelehnte_Nachweise(element);
        // The branches below share these variables. If the governing proof is found but has no
        // check text, its branch is skipped while nummer and name stay filled, and a later branch
        // prints them without the check. A number still 0 leads to the bare value.
        int nummer = 0;
        const char* name = nullptr;
        const char* grund = nullptr;
        const char* pruefung = nullptr;
        // Asks for the first note without fetching it: one proof not made is enough to withhold
        // the maximum, since the largest of the remaining ratios would not cover the element.
        const bool offen = Get_Bruecke_Nicht_Gefuehrt(absolut, 0, nullptr, nullptr, nullptr) != 0;
        // BRUECKE_TRAGLAST is a marker, not a ratio, and is compared exactly, so it must arrive
        // here unchanged. It is printed as U > 1 because rows beyond the load capacity have no
        // number to show.
        const bool traglast = v[AUSNUTZUNG_U] == BRUECKE_TRAGLAST;
        if (!Bestimmbar(v[AUSNUTZUNG_U]) || offen)
            Print_To_Stream(fp, "%sAusnutzung nicht ermittelbar !\n", EinrueckungZwei);
        else if (traglast && Get_Bruecke_Massgebend(absolut, &nummer, &name, &pruefung) && nummer > 0)
            Print_To_Stream(fp, "%smax. Ausnutzung:  U > 1  (Nachweis %d: %s; Traglast überschritten)\n",
                            EinrueckungZwei, nummer, name);
        else if (traglast)
            Print_To_Stream(fp, "%smax. Ausnutzung:  U > 1  (Traglast überschritten)\n", EinrueckungZwei);
        else if (Get_Bruecke_Massgebend(absolut, &nummer, &name, &pruefung) && nummer > 0 && pruefung)
            Print_To_Stream(fp, "%smax. Ausnutzung:  U = %.3f  (Nachweis %d: %s; %s)\n", EinrueckungZwei,
                            v[AUSNUTZUNG_U], nummer, name, pruefung);
        else if (nummer > 0)
            Print_To_Stream(fp, "%smax. Ausnutzung:  U = %.3f  (Nachweis %d: %s)\n", EinrueckungZwei,
                            v[AUSNUTZUNG_U], nummer, name);
        else
            Print_To_Stream(fp, "%smax. Ausnutzung:  U = %.3f\n", EinrueckungZwei, v[AUSNUTZUNG_U]);
        // Lists the notes by index until the query returns 0. It overwrites nummer and name, so it
        // has to follow the line with the governing proof. Notes without a proof number carry 0
        // and are listed by name alone.
        for (int k = 0; Get_Bruecke_Nicht_Gefuehrt(absolut, k, &nummer, &name, &grund); ++k)
            if (nummer > 0)
                Print_To_Stream(fp, "%sNicht nachgewiesen: Nachweis %d (%s), %s\n", EinrueckungZwei,
                                nummer, name, grund);
            else
                Print_To_Stream(fp, "%sNicht nachgewiesen: %s, %s\n", EinrueckungZwei, name, grund);
        const BemessungsFlags* b = Get_Bemessung_Flags(element);
        // The lowest bit of tabellen asks for the utilisation table. It is written after the
        // marker line that ends the text part, so no further text line of this summary may follow
        // it.
        if (b && (b->tabellen & 1)) {
            Print_To_Stream(fp, "#END_OF_TEXT\n");
            Print_Nachweis_Ausnutzung_Table(fp, element, flags, const_cast<double*>(v), provenance);
        }
    }
    return 1;
}

int Bruecke_Summary_Hook(int) { return 0; }

int Bruecke_Hook_True(void) { return 1; }

// Logs one message per call. If several kinds are set, the lowest bit decides: kinds 6 holds bits
// 2 and 4 and gives 6204. Without any of the four bits nothing is logged and the result is 0.
int Log_Bruecke_Warning(int element, float* position, int kinds, int a, const char* text, int b)
{
    int nummer = 0;
    if (kinds & 1) nummer = 6203;
    else if (kinds & 2) nummer = 6204;
    else if (kinds & 4) nummer = 6205;
    else if (kinds & 8) nummer = 6206;
    if (!nummer) return 0;
    // The values are passed in the order of the format: a, text, b, element, position. A null text
    // becomes an empty string and a null position 0.0.
    Log_Nachweis_Message(nummer, 1, "%d %s %d %d %.2f", a, text ? text : "", b, element,
                         position ? (double)*position : 0.0);
    return 1;
}

// Answers 30 or 1 for a folder under a proof, by the folder's attribute and in two cases also by
// the proof's code. An absent folder or proof, or a folder whose type is not 1000, gives 1.
int Check_Bruecke_Node_Kind(Lastfallgruppe* folder, void* proof)
{
    if (!folder || !proof || folder->header.type != 1000) return 1;
    // The untyped pointer is taken for a Nachweis without a check, so callers must pass nothing
    // else.
    const int c = Get_Nachweis_DatenTyp(static_cast<Nachweis*>(proof));
    const int k = folder->attribute;
    switch (k) {
    // The temperature folders (uniform, gradient) hold alternatives under every proof, the
    // fatigue proofs included: their rows take one member each, and the ranges span both.
    case 9:
    case 10: return 30;
    // This folder depends on the proof: under the creep code it answers 1, under every other code
    // 30.
    case 17: return c == NWCODE_KRIECHEN ? 1 : 30;
    case 100000:
        // Under the two proofs with damage-equivalent stress ranges the answer is 1; the
        // simplified fatigue proofs get 30 like the remaining codes.
        return (c == NWCODE_FB_ERMUEDUNG_SCHWINGBREITEN ||
                c == NWCODE_EC_ERMUEDUNG_SCHWINGBREITEN) ? 1 : 30;
    case 11:
    case 14:
    case 109:
    case 100001:
    case 100002:
    case 100003: return 30;
    // The range 18 to 24 includes 20 and 22, the attributes by which the proof driver recognises
    // the folders of the fatigue load models. Attributes not named here give 1.
    default: return k >= 18 && k <= 24 ? 30 : 1;
    }
}
