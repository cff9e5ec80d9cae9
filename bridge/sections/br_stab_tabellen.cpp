// Member tables of the proof listing and the member services around them.
#include "bridge/sections/br_stab_tabellen.h"

#include <cstring>

#include "bridge/sections/br_dat01.h"
#include "bridge/options/br_global_fenster.h"
#include "bridge/options/br_optionen.h"
#include "bridge/sections/br_quer_vorschau.h"
#include "bridge/materials/br_stab_optionen.h"
#include "bridge/sections/br_stab_querschnitt.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_strings.h"
#include "platform/zelkwin/zelkwin.h"
#include "nachweise/proof_editor/nchw_codes.h"

// Prints a structure's member tables into the proof listing as marked-up text and serves a
// member's section ids, section texts and material record. A proof table takes several calls of
// Print_Stab_Tabelle: the head first, then one call per member, then the end call. The head comes
// from kKoepfe through Find_Kopf and the rows from the switch in Print_Zeile, so a code's columns
// must be changed in both. The layout is not remembered between calls but counted afresh from this
// list, which must therefore stay unchanged while a table is printed. The section services go
// through Repair_Ids, which may fill the library and change the caller's record.
StabListe Tragwerksstaebe = {nullptr, 0};

namespace {

// Glyphs of the listing font.
const char kAlpha[] = "\xBA";
const char kEpsilon[] = "\xBE";
const char kBuegel[] = "\xBB";   // stirrup inclination
const char kStrebe[] = "\xB0";   // strut inclination
const char kGamma2[] = "\xB2";
const char kDelta[] = "\xA3";
const char kErmuedung[] = "\xC5";

// Indexed by betonsorte4227, and the steels below by betonstahl4227. These are separate fields
// from betonSorte and betonstahlSorte, with shorter tables that have no "frei" entry.
const char* const kBeton4227[5] = {"B15", "B25", "B35", "B45", "B55"};
const char* const kStahl4227[3] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
// Indexed by betonSorte. "frei" is entry 20, which is why Freier_Beton tests for values above 19;
// a grade inserted before it moves that limit and the count 21 passed to Name.
const char* const kBeton[21] = {"B15",     "B25",     "B35",     "B45",      "B55",
                                "C12/15",  "C16/20",  "C20/25",  "C25/30",   "C30/37",
                                "C35/45",  "C40/50",  "C45/55",  "C50/60",   "C55/67",
                                "C60/75",  "C70/85",  "C80/95",  "C90/105",  "C100/115",
                                "frei"};
// Indexed by betonstahlSorte. "frei" is entry 5, matching the limit 4 in Freier_Stahl and the
// count 6 passed to Name.
const char* const kStahl[6] = {"BSt 220/340", "BSt 420 S",   "BSt 500 S",
                               "BSt 500 (A)", "BSt 500 (B)", "frei"};
// In the order of the shape numbers 0 to 4. The longest name, "Plattenbalken", takes 13 characters
// and the end byte, so it fits the 16 bytes of STAB_FORMNAME.
const char* const kFormen[5] = {"Rechteck", "Plattenbalken", "Doppel-T", "Hohlkasten",
                                "Kreisring"};
// The same names padded to 17 characters, so that the section name printed behind them starts in
// the same column for the five shapes.
const char* const kFormSpalten[5] = {"  Rechteck       ", "  Plattenbalken  ",
                                     "  Doppel-T       ", "  Hohlkasten     ",
                                     "  Kreisring      "};

const char kErlaeuterung[] = " \xCEHErläuterungen\xCEr: ";

// An index outside the table gives an empty text instead of a read past its end; the fixed field
// widths in Material then keep the row aligned.
const char* Name(const char* const* table, int count, int index) {
    return index >= 0 && index < count ? table[index] : "";
}

// Just the value 1 counts as yes, so a 2 prints "---". Both texts are three characters wide to
// keep the columns behind them in place.
const char* Flag(int value) { return value == 1 ? "ja " : "---"; }
const char* Ja(bool on) { return on ? "ja " : "---"; }

// Categories count from 1: 1 gives "A", 5 gives "E", while 0 or 6 gives an empty text.
const char* Kategorie(int k) {
    static const char* const letters[5] = {"A", "B", "C", "D", "E"};
    return k >= 1 && k <= 5 ? letters[k - 1] : "";
}

// The letters are those explained by the SPANNUNG text. Another value leaves the brackets in the
// row empty.
const char* Vorspanngrad(int v) { return v == 0 ? "b" : v == 1 ? "v" : ""; }

// A limit rather than a test for 20: a value above the table also counts as free, and in the wide
// layout Material prints "frei" for it without asking the name table.
bool Freier_Beton(const MaterialNachweisOptionen* o) { return o->betonSorte > 19; }
bool Freier_Stahl(const MaterialNachweisOptionen* o) { return o->betonstahlSorte > 4; }

// Free concretes and free steels of the structure.
void Count_Free(int* betone, int* staehle) {
    *betone = *staehle = 0;
    // An empty list (null pointer) leaves both counts at 0 and so selects the narrow layout.
    for (int i = 0; Tragwerksstaebe.stab && i < Tragwerksstaebe.anzahl; ++i) {
        const MaterialNachweisOptionen* o = Tragwerksstaebe.stab[i];
        // Entries without a record are skipped. Below, the bool results add 0 or 1 to the counts.
        if (!o) continue;
        *betone += Freier_Beton(o);
        *staehle += Freier_Stahl(o);
    }
}

// Material part of a row: narrow, or wide with the free-material values of a free concrete
// and a free steel and blanks for the others.
void Material(FILE* fp, bool wide, int stab, const char* beton, const char* stahl,
              const MaterialNachweisOptionen* o, bool freierBeton, bool freierStahl) {
    // The free flags play no part here; a free material shows by its table name "frei", without
    // its values.
    if (!wide) {
        Print_To_Stream(fp, "%5d%9s   %12s", stab, beton, stahl);
        return;
    }
    // Strengths are scaled by 0.001 and strains by 1000: a stored fck of 45000 prints as 45.0, a
    // strain of 0.002 as 2.0. The 0.85 is a constant, not a value of the record. The five values
    // take 7 + 7 + 6 + 6 + 6 = 32 characters, the same as the blank field of the other branch;
    // change both together.
    if (freierBeton)
        Print_To_Stream(fp, "%5d%9s %6.1lf %6.3lf%6.1lf%6.1lf%6.2lf", stab, "frei",
                        o->freierBeton.fck * 0.001, 0.85, o->freierBeton.epsC2 * 1000.0,
                        o->freierBeton.epsC2u * 1000.0, o->freierBeton.n);
    else
        Print_To_Stream(fp, "%5d%9s%32s", stab, beton, "");
    // Decided separately from the concrete, so a row may have values for one material and blanks
    // for the other. The four values take 8 + 7 + 5 + 8 = 28 characters, matching the blank field
    // below.
    if (freierStahl)
        Print_To_Stream(fp, "   %12s  %6.1lf %6.1lf%5.1lf%8.0lf", "frei",
                        o->freierStahl.fyk * 0.001, o->freierStahl.ftk * 0.001,
                        o->freierStahl.epsSu * 1000.0, o->freierStahl.Es * 0.001);
    else
        Print_To_Stream(fp, "   %12s%28s", stahl, "");
}

// Passes false for both free flags, since the DIN 4227 tables have no free material. In a wide
// table the value columns of such a row stay blank.
void Material_4227(FILE* fp, bool wide, int stab, const MaterialNachweisOptionen* o) {
    Material(fp, wide, stab, Name(kBeton4227, 5, o->betonsorte4227),
             Name(kStahl4227, 3, o->betonstahl4227), o, false, false);
}

// Heading by the free-material counts, narrow, or narrow ended by a line break.
enum Kopf { KOPF_ZAEHLER, KOPF_SCHMAL, KOPF_SCHMAL_ZEILE };

// The kind of heading must fit the rows: KOPF_SCHMAL stays narrow even in a structure with free
// materials, and Print_Zeile then has to call Material with false for that code.
void Print_Kopf(FILE* fp, Kopf kopf, bool wide) {
    // The wide flag stands in for the concrete count; Print_Stab_Kopf asks merely whether one of
    // the two counts is nonzero.
    Print_Stab_Kopf(fp, kopf == KOPF_ZAEHLER && wide, 0);
    if (kopf == KOPF_SCHMAL_ZEILE) Print_To_Stream(fp, "\n");
}

// Head of a code with its own columns: the explanation behind kErlaeuterung, the heading and
// the label, each format with its glyphs.
struct CodeKopf {
    int code;
    // A format string, as is label: the number and order of its %s must match the glyphs given
    // with it.
    const char* erlaeuterung;
    // Entries not given are null. They are still passed to the print call, but no %s of the format
    // takes them.
    const char* symbole[3];
    Kopf kopf;
    const char* label;
    const char* labelSymbole[4];
};

// Joined by literal concatenation, so the text may bring its own %s, which are filled from symbole
// in the order they appear.
#define SPANNUNG(text) "\xCEH(S1)\xCEr: Spannungsnachweis " text \
    "; \xCEH(b)\xCEr beschränke Vorspannung; \xCEH(v)\xCEr volle Vorspannung\n"
// Takes two glyphs, the strut first and the stirrup second; symbole must list them in that order.
#define QUERKRAFT(situation) \
    "\xCEH%s\xCEr: Druckstrebenneigung; \xCEH%s\xCEr: Neigung der Schubbügel; " situation \
    " \xCEHErläuterungen\xCEr: \xCEHz\xCEr: Innerer Hebelarm\n"
#define ERLAEUTERUNG " \xCEHErläuterungen\xCEr: "

// The label continues the line that Print_Stab_Kopf leaves open, hence its line break at the end.
// A new entry also needs a case in Print_Zeile, else its rows come out with the material part
// alone.
const CodeKopf kKoepfe[] = {
    {NWCODE_4227_BIEGEBRUCH,
     "\xCEH(B)\xCEr: Bruchsicherheitsnachweis\n", {}, KOPF_ZAEHLER, "   (B)\n", {}},
    {NWCODE_4227_RISS, "\xCEH(R)\xCEr: Rissnachweis\n", {}, KOPF_ZAEHLER, "   (R)\n", {}},
    {NWCODE_4227_HAUPTZUG_GEBRAUCH,
     "\xCEH(HG)\xCEr: Hauptspannungen Gebrauchszustand\n", {}, KOPF_ZAEHLER, "   (HG)\n", {}},
    {NWCODE_4227_HAUPTZUG_BRUCH,
     "\xCEH(HB)\xCEr: Hauptspannungen Bruchzustand; (SB) Schubbewehrung; \xCEH%s\xCEr: Neigung "
     "der Schubbügel;\n",
     {kBuegel}, KOPF_ZAEHLER, "   (HB)  (SB)   %s\n", {kBuegel}},
    {NWCODE_4227_BETON_I, SPANNUNG("G\xCE\\1\xCEr + V"), {}, KOPF_ZAEHLER, "   (S1)\n", {}},
    {NWCODE_4227_BETON_II, SPANNUNG("%sG + V"), {kGamma2}, KOPF_ZAEHLER, "   (S2)\n", {}},
    {NWCODE_4227_BETON_III,
     SPANNUNG("%sG + V + %ss oder P/2"), {kGamma2, kDelta}, KOPF_ZAEHLER, "   (S3)\n", {}},
    {NWCODE_4227_BETON_IV,
     SPANNUNG("%sG + V + P + %ss + %sT"), {kGamma2, kDelta, kDelta}, KOPF_ZAEHLER,
     "   (S4)\n", {}},
    {NWCODE_FB_BIEGUNG_STAENDIG,
     "\xCEHS/V\xCEr: Ständige und vorübergehende Situation\n", {}, KOPF_ZAEHLER,
     "   S/V\n", {}},
    {NWCODE_FB_BIEGUNG_AUSSERGEWOEHNLICH,
     "\xCEH" "Ag\xCEr: Aussergewöhnliche Situation\n", {}, KOPF_ZAEHLER, "   Ag\n", {}},
    {NWCODE_FB_BIEGUNG_ERDBEBEN,
     "\xCEH" "Eb\xCEr: Erdbebensituation\n", {}, KOPF_ZAEHLER, "   Eb\n", {}},
    {NWCODE_FB_QUERKRAFT_STAENDIG,
     QUERKRAFT("\xCEHS/V\xCEr: Ständige und vorübergehende Situation"), {kStrebe, kBuegel},
     KOPF_ZAEHLER, "   %s    %s  S/V    z    nom\xCE\\" "c\xCEr b/h \n", {kStrebe, kBuegel}},
    {NWCODE_FB_QUERKRAFT_AUSSERGEWOEHNLICH,
     QUERKRAFT(ERLAEUTERUNG "\xCEH" "Ag\xCEr: Aussergewöhnliche Situation"),
     {kStrebe, kBuegel}, KOPF_ZAEHLER, "   %s    %s  Ag     z    nom\xCE\\" "c\xCEr b/h \n",
     {kStrebe, kBuegel}},
    {NWCODE_FB_QUERKRAFT_ERDBEBEN,
     QUERKRAFT(ERLAEUTERUNG "\xCEH" "Eb\xCEr: Erdbebensituation"), {kStrebe, kBuegel},
     KOPF_ZAEHLER, "   %s    %s  Eb     z    nom\xCE\\" "c\xCEr b/h\n", {kStrebe, kBuegel}},
    {NWCODE_FB_ROBUSTHEIT,
     "\xCEH(R)\xCEr: Robustheitsbewehrung; \xCEH(S)\xCEr: Auch an Stegseitenflächen berechnen\n",
     {}, KOPF_ZAEHLER, "   (R)   (S)\n", {}},
    {NWCODE_FB_ERMUEDUNG_VEREINFACHT,
     "\xCEH(E1)\xCEr: Ermüdungsnachweis Stufe 1\n", {}, KOPF_ZAEHLER, "  (E1)\n", {}},
    {NWCODE_FB_ERMUEDUNG_SCHWINGBREITEN,
     "\xCEH(E2)\xCEr: Ermüdungsnachweis Stufe 2; %s\xCE\\s(A/E)S/P\xCEr: %s\xCE\\s\xCEr am "
     "Stabanfang/ende für Betonstahl/Spannstahl\n",
     {kErmuedung, kErmuedung}, KOPF_ZAEHLER,
     "  (E2)  %s\xCE\\s(A)S\xCEr  %s\xCE\\s(E)S\xCEr  %s\xCE\\s(A)P\xCEr  %s\xCE\\s(E)P\xCEr\n",
     {kErmuedung, kErmuedung, kErmuedung, kErmuedung}},
    {NWCODE_FB_RANDSPANNUNGEN,
     "\xCEH(S)\xCEr: Betonrandspannungen unter seltener Einwirkungskombination\n", {},
     KOPF_SCHMAL, "   (S)\n", {}},
    {NWCODE_FB_RISS_A,
     "\xCEHK\xCEr: Kategorie; \xCEHKz,t\xCEr: Zementbeiwert; \xCEHM\xCEr: Mindestbewehrung; "
     "\xCEHw\xCE\\k\xCEr: Rissbreite; \xCEH" "BZW\xCEr: Biegezwang\n",
     {}, KOPF_ZAEHLER, "   K  k\xCE\\z,t\xCEr  M   w\xCE\\k\xCEr    k\xCE\\" "c\xCEr\n", {}},
    {NWCODE_FB_SPANNUNGEN_BAU,
     "\xCEH(S)\xCEr: Spannungsnachweis\n", {}, KOPF_ZAEHLER, "   (S)\n", {}},
    {NWCODE_FB_DEKOMPRESSION_A,
     "\xCEHK\xCEr: Kategorie; \xCEH(D)\xCEr: Dekompressionsnachweis\n", {}, KOPF_SCHMAL,
     "   K   (D)\n", {}},
};

#undef SPANNUNG
#undef QUERKRAFT
#undef ERLAEUTERUNG

// The head of the code; codes sharing one head go to its first code. Null for a code without
// its own columns.
const CodeKopf* Find_Kopf(int code) {
    // Changes the local copy of the code alone; the rows still see the real one and use it to pick
    // the situation or category.
    switch (code) {
    case NWCODE_FB_RISS_B:
    case NWCODE_FB_RISS_C:
    case NWCODE_FB_RISS_E: code = NWCODE_FB_RISS_A; break;
    case NWCODE_FB_SPANNUNGEN_SELTEN:
    case NWCODE_FB_SPANNUNGEN_QUASI:
    case NWCODE_FB_SPANNSTAHL: code = NWCODE_FB_SPANNUNGEN_BAU; break;
    case NWCODE_FB_DEKOMPRESSION_B:
    case NWCODE_FB_DEKOMPRESSION_C: code = NWCODE_FB_DEKOMPRESSION_A; break;
    default: break;
    }
    for (const CodeKopf& k : kKoepfe)
        if (k.code == code) return &k;
    return nullptr;
}

// The order matters: the explanation ends its own line, then the heading opens the column line and
// the label completes it.
void Print_Erlaeuterung(FILE* fp, const CodeKopf& k, bool wide) {
    Print_To_Stream(fp, "%s", kErlaeuterung);
    Print_To_Stream(fp, k.erlaeuterung, k.symbole[0], k.symbole[1], k.symbole[2]);
    Print_Kopf(fp, k.kopf, wide);
    Print_To_Stream(fp, k.label, k.labelSymbole[0], k.labelSymbole[1], k.labelSymbole[2],
                    k.labelSymbole[3]);
}

// The member's row of a code.
void Print_Zeile(FILE* fp, int code, int stab, const MaterialNachweisOptionen* o, bool wide,
                 int mindestbewehrung, int rissbreite) {
    // Decided per member, whereas wide holds for the whole structure: a member with standard
    // materials in a wide table gets blanks in the value columns.
    const bool fb = Freier_Beton(o), fs = Freier_Stahl(o);
    const char* beton = Name(kBeton, 21, o->betonSorte);
    const char* stahl = Name(kStahl, 6, o->betonstahlSorte);
    switch (code) {
    case NWCODE_4227_BIEGEBRUCH:
    case NWCODE_4227_RISS:
    case NWCODE_4227_HAUPTZUG_GEBRAUCH: {
        Material_4227(fp, wide, stab, o);
        // The three codes share one row layout and differ just in the option shown.
        const int flag = code == NWCODE_4227_BIEGEBRUCH ? o->bruchsicherheit
                         : code == NWCODE_4227_RISS       ? o->rissbreite4227
                                                          : o->hauptspannungGebrauch;
        Print_To_Stream(fp, "   %s\n", Flag(flag));
        return;
    }
    case NWCODE_4227_HAUPTZUG_BRUCH:
        Material_4227(fp, wide, stab, o);
        Print_To_Stream(fp, "   %s   %s%5.0lf°\n", Flag(o->hauptspannungBruch),
                        Flag(o->schubbewehrung4227), o->buegelneigung4227);
        return;
    case NWCODE_4227_BETON_I:
    case NWCODE_4227_BETON_II:
    case NWCODE_4227_BETON_III:
    case NWCODE_4227_BETON_IV:
        Material_4227(fp, wide, stab, o);
        // The four stress codes print the same option and degree of prestress; the heading, (S1)
        // to (S4), tells the tables apart.
        Print_To_Stream(fp, "   %s (%s)\n", Flag(o->zulSpannungen), Vorspanngrad(o->vorspanngrad));
        return;
    case NWCODE_FB_BIEGUNG_STAENDIG:
    case NWCODE_FB_BIEGUNG_AUSSERGEWOEHNLICH:
    case NWCODE_FB_BIEGUNG_ERDBEBEN:
        Material(fp, wide, stab, beton, stahl, o, fb, fs);
        // The member's main switch and the switch of the situation must both be on. The index is
        // the distance from the first code, so the three codes must follow one another in the
        // order of biegungSituationen.
        Print_To_Stream(fp, "   %s \n",
                        Ja(o->biegungLaengskraft &&
                           o->biegungSituationen[code - NWCODE_FB_BIEGUNG_STAENDIG]));
        return;
    case NWCODE_FB_QUERKRAFT_STAENDIG:
    case NWCODE_FB_QUERKRAFT_AUSSERGEWOEHNLICH:
    case NWCODE_FB_QUERKRAFT_ERDBEBEN:
        Material(fp, wide, stab, beton, stahl, o, fb, fs);
        Print_To_Stream(fp, "%5.0lf°%4.0lf° ", o->druckstrebenneigung, o->buegelneigung);
        // As for bending: main switch and situation switch together, indexed by the distance from
        // the first shear code.
        Print_To_Stream(fp, "%s",
                        Ja(o->querkraftTorsion &&
                           o->querkraftSituationen[code - NWCODE_FB_QUERKRAFT_STAENDIG]));
        // The lever arm is printed as a multiple of d: a factor of 0.9 gives "0.90d". The cover
        // follows in the same call.
        Print_To_Stream(fp, " %4.2lfd%5.1lf", o->hebelarmFaktor, o->nomC);
        // The ratio b/h is shown just for members with the plate option; the others get a dash.
        // Either branch ends the row.
        if (o->mindestquerkraftPlatte)
            Print_To_Stream(fp, " %5.2lf\n", o->plattenBH);
        else
            Print_To_Stream(fp, "   -\n");
        return;
    case NWCODE_FB_ROBUSTHEIT:
        Material(fp, wide, stab, beton, stahl, o, fb, fs);
        // One number holds two switches: 1 sets the first column, 2 the second, 3 both, and 0
        // leaves both at "---".
        Print_To_Stream(fp, "   %s   %s\n", Ja(o->robustheit == 1 || o->robustheit == 3),
                        Ja(o->robustheit == 2 || o->robustheit == 3));
        return;
    case NWCODE_FB_ERMUEDUNG_VEREINFACHT:
        Material(fp, wide, stab, beton, stahl, o, fb, fs);
        Print_To_Stream(fp, "   %s\n", Flag(o->ermuedung));
        return;
    case NWCODE_FB_ERMUEDUNG_SCHWINGBREITEN:
        Material(fp, wide, stab, beton, stahl, o, fb, fs);
        // Reinforcing steel before prestressing steel, with start before end in each pair, as in
        // the heading's label.
        Print_To_Stream(fp, "   %s%8.3lf%8.3lf%8.3lf%8.3lf\n", Flag(o->ermuedung),
                        o->ermuedungBetonstahl[0], o->ermuedungBetonstahl[1],
                        o->ermuedungSpannstahl[0], o->ermuedungSpannstahl[1]);
        return;
    case NWCODE_FB_RANDSPANNUNGEN:
        // Narrow on purpose, even if wide is set: the head of this code is KOPF_SCHMAL, and wide
        // rows would not fit under it.
        Material(fp, false, stab, beton, stahl, o, fb, fs);
        Print_To_Stream(fp, "   %s\n", Flag(o->randStahlspannungen));
        return;
    case NWCODE_FB_RISS_A:
    case NWCODE_FB_RISS_B:
    case NWCODE_FB_RISS_C:
    case NWCODE_FB_RISS_E: {
        // The category of the code; code 353 also takes category D.
        const bool passt = o->kategorie == code - NWCODE_FB_RISS_A + 1 ||
                           (code == NWCODE_FB_RISS_C && o->kategorie == 4);
        Material(fp, wide, stab, beton, stahl, o, fb, fs);
        // A "ja" needs three things: the member's option, the proof's switch and a fitting
        // category. A category 4 member under NWCODE_FB_RISS_C fails the first comparison (3
        // against 4) but passes through the second.
        Print_To_Stream(fp, "   %s%6.2lf  %s %s", Kategorie(o->kategorie), o->kzt,
                        Ja(o->mindestbewehrung && mindestbewehrung && passt),
                        Ja(o->rissbreite && rissbreite && passt));
        // With kcArt 1 the row shows the mark explained in the head in place of the number in kc.
        if (o->kcArt == 1)
            Print_To_Stream(fp, "  BZW\n");
        else
            Print_To_Stream(fp, " %5.2lf\n", o->kc);
        return;
    }
    case NWCODE_FB_SPANNUNGEN_BAU:
    case NWCODE_FB_SPANNUNGEN_SELTEN:
    case NWCODE_FB_SPANNUNGEN_QUASI:
    case NWCODE_FB_SPANNSTAHL:
        Material(fp, wide, stab, beton, stahl, o, fb, fs);
        Print_To_Stream(fp, "   %s\n", Flag(o->randStahlspannungen));
        return;
    case NWCODE_FB_DEKOMPRESSION_A:
    case NWCODE_FB_DEKOMPRESSION_B:
    case NWCODE_FB_DEKOMPRESSION_C:
        Material(fp, false, stab, beton, stahl, o, fb, fs);
        // The category must be the one of the code, so a member of category 1 shows "ja" under
        // NWCODE_FB_DEKOMPRESSION_A and "---" under the other two. As in that head, the material
        // part is narrow.
        Print_To_Stream(fp, "   %s   %s\n", Kategorie(o->kategorie),
                        Ja(o->dekompression &&
                           o->kategorie == code - NWCODE_FB_DEKOMPRESSION_A + 1));
        return;
    default:
        // The counterpart of KOPF_SCHMAL_ZEILE: a code without a head of its own gets the narrow
        // material part and a line break.
        Material(fp, false, stab, beton, stahl, o, fb, fs);
        Print_To_Stream(fp, "\n");
        return;
    }
}

// Library index of the member's start (0) or end section (1), -1 when there is none.
int Section_Index(int shape, const MaterialNachweisOptionen* o, int which) {
    // Searches by shape and id together, so an id that belongs to a section of another shape
    // counts as missing.
    return Find_Stab_Querschnitt(shape, o->querschnittId[which]);
}

// Points into the library itself. Fetch it after Repair_Ids, which may create the library, and
// test for null: the repair does not guarantee a hit.
const BrueckenQuerschnitt* Section(int shape, const MaterialNachweisOptionen* o, int which) {
    const int i = Section_Index(shape, o, which);
    return i >= 0 ? &BrueckenQuerschnitte[i] : nullptr;
}

// A start or end id that names no section of the shape becomes the shape number.
void Repair_Ids(int shape, MaterialNachweisOptionen* o) {
    // Must come before the search. The default sections carry their shape number as id, so the
    // replacement id finds the default of the shape: for shape 3, the ids 7 and 3 become 3 and 3
    // when there is no section 7. If that default is missing too, the lookup still gives -1.
    if (BrueckenQuerschnittAnzahl == 0) Create_Default_BrueckenQuerschnitte();
    for (int k = 0; k < 2; ++k)
        if (Section_Index(shape, o, k) < 0) o->querschnittId[k] = shape;
}

// The number of the next material record. It runs on through the whole program run; nothing here
// sets it back.
int MaterialsatzNummer = 0;

}  // namespace

void Print_Stab_Kopf(FILE* fp, int freieBetone, int freieStaehle) {
    if (freieBetone || freieStaehle) {
        // The last number equals the count of column positions on the next line, 5 here and 3 in
        // the narrow form. A column added to one line must be added to the other.
        Print_To_Stream(fp, "1 0 -1 -1 5\n");
        Print_To_Stream(fp, "6.0 14.5 46.5 61.5 89.5\n");
        Print_To_Stream(fp,
                        " Stab   Beton    fck     %s     %s\xCE\\" "c2\xCEr  %s\xCE\\" "c2u\xCEr "
                        "  n     Betonstahl      f\xCE\\yk\xCEr    f\xCE\\tk\xCEr  %s\xCE\\su\xCEr "
                        "    E\xCE\\s\xCEr  ",
                        kAlpha, kEpsilon, kEpsilon, kEpsilon);
    } else {
        Print_To_Stream(fp, "1 0 -1 -1 3\n");
        Print_To_Stream(fp, "6.0 14.5 29.5\n");
        Print_To_Stream(fp, " Stab   Beton    Betonstahl  ");
    }
}

// Leaves the line open like the heading, so that the caller can add its own columns. Without a
// record nothing is printed.
void Print_Stab_Zeile(FILE* fp, int freieBetone, int freieStaehle, int stab,
                      const MaterialNachweisOptionen* o) {
    if (!o) return;
    Material(fp, freieBetone || freieStaehle, stab, Name(kBeton, 21, o->betonSorte),
             Name(kStahl, 6, o->betonstahlSorte), o, Freier_Beton(o), Freier_Stahl(o));
}

void Print_Stab_Tabelle(FILE* fp, int code, int nachweis, int stab,
                        const MaterialNachweisOptionen* o, int mindestbewehrung, int rissbreite) {
    if (!fp) return;
    // Counted over the structure rather than taken from this member, since head and rows have to
    // agree on one layout.
    int betone, staehle;
    Count_Free(&betone, &staehle);
    const bool wide = betone || staehle;
    if (code >= NWCODE_EC_BIEGUNG_STAENDIG && code <= NWCODE_EC_DEKOMPRESSION_III)
        code -= NACHWEISCODES_EC_ABSTAND;
    // Tested before the head, which also comes with member 0; just the proof number separates the
    // two.
    if (stab == 0 && nachweis == 0) {
        Print_To_Stream(fp, "#END_OF_TEXT\n\n");
        return;
    }
    // The proof number plays no part in a row. A member without a record is passed over.
    if (stab != 0) {
        if (o) Print_Zeile(fp, code, stab, o, wide, mindestbewehrung, rissbreite);
        return;
    }
    // A code without its own columns has no explanation and ends the heading with a line.
    const CodeKopf* kopf = Find_Kopf(code);
    Print_To_Stream(fp, "#SHOWTABLE\n");
    Print_To_Stream(fp, kopf ? "0 1 2\n" : " 0 1 1\n");
    // Chooses the title's wording: these two proofs list members to be designed, the others
    // members to be checked.
    const bool bemessen = code == NWCODE_4227_BIEGEBRUCH || code == NWCODE_FB_ROBUSTHEIT;
    Print_To_Stream(fp, " \xCEHTabelle der %s Stäbe\xCEr (Nachweis %d)\n",
                    bemessen ? "zu bemessenden" : "nachzuweisenden", nachweis);
    Print_To_Stream(fp, " \n");
    if (kopf)
        Print_Erlaeuterung(fp, *kopf, wide);
    else
        Print_Kopf(fp, KOPF_SCHMAL_ZEILE, wide);
}

void Print_Betonquerschnitte(FILE* fp, int stab, double E, double G, double alphaT, int shape,
                             MaterialNachweisOptionen* o) {
    if (!fp) return;
    if (!o) {
        Print_To_Stream(fp, "#SHOWTABLE\n");
        Print_To_Stream(fp, " 1 0 3\n");
        Print_To_Stream(fp, " Betonquerschnitte (Brückenbau)\n");
        Print_To_Stream(fp, "  \n");
        Print_To_Stream(fp,
                        " Bei gevouteten Stäben weist der Index A auf den Querschnitt am "
                        "Anfangsknoten und der Index E auf den Querschnitt am Endknoten.\n");
        Print_To_Stream(fp, " Bzgl. der Querschnittsbezeichnung siehe Tabelle "
                            "\"Beschreibung der verwendeten Querschnitte\"\n");
        Print_To_Stream(fp, " 1 1 -1 -1 3\n");
        Print_To_Stream(fp, " 8.0 31.5 47.5\n");
        Print_To_Stream(fp, "    Stab   E-Modul G-Modul  Ót       Typ          Bezeichnung\n");
        Print_To_Stream(fp, "      -     MN/m\xCE/2\xCEr   MN/m\xCE/2\xCEr  10\xCE/-5\xCErK  -"
                            "                     -\n");
        return;
    }
    // Writes to the caller's record, and has to run before the lookups in the loop so that they
    // see the corrected ids.
    Repair_Ids(shape, o);
    // Both ends are printed even when they share one section: first the row marked A for the
    // start, then the one marked E for the end.
    for (int k = 0; k < 2; ++k) {
        const BrueckenQuerschnitt* q = Section(shape, o, k);
        // The literal is split because b is a hexadecimal digit: written in one piece, it would be
        // read as part of the \xCE escape.
        Print_To_Stream(fp, " \xCE" "b%6d\xCEr", stab);
        Print_To_Stream(fp, k == 0 ? "\xCETA\xCEr" : "\xCETE\xCEr");
        Print_To_Stream(fp, "  %7.0f %7.0f %5.1f ", E, G, alphaT);
        Print_To_Stream(fp, "%s", Name(kFormSpalten, 5, shape));
        Print_To_Stream(fp, " %s\n", q ? q->name : "");
    }
}

void Print_Aktive_Querschnitte(FILE* fp) {
    const int app = CurOb_Application_Number();
    // Handed to the shape printers as their first argument: 1 under host application 10, else 0.
    const int flag = app == 10;
    for (int i = 0; i < BrueckenQuerschnittAnzahl; ++i) {
        const BrueckenQuerschnitt& q = BrueckenQuerschnitte[i];
        // Sections follow in library order, not grouped by shape.
        if (q.aktiv != 1) continue;
        switch (q.typ) {
        case QUERSCHNITT_RECHTECK: Print_Rechteck_Querschnitt(flag, q, fp, 0); break;
        case QUERSCHNITT_PLATTENBALKEN: Print_Plattenbalken_Querschnitt(flag, q, fp, 0); break;
        case QUERSCHNITT_DOPPELT: Print_DoppelT_Querschnitt(flag, q, fp, 0); break;
        case QUERSCHNITT_HOHLKASTEN: Print_Hohlkasten_Querschnitt(flag, q, fp, 0); break;
        case QUERSCHNITT_KREISRING:
            if (app == 53 || app == 67) Print_Kreisring_Querschnitt(flag, q, fp, 0);
            break;
        default: break;
        }
    }
}

int Edit_Stab_Nachweisoptionen(MaterialNachweisOptionen* o) {
    switch (CurOb_Application_Number()) {
    case 10: return Edit_Stab_Nachweisoptionen_FB(o);
    case 11: return Edit_Stab_Nachweisoptionen_4227(o);
    default: return 0;
    }
}

void Write_Stab_Materialsatz(FILE* fp, MaterialNachweisOptionen* o) {
    // The record is written under the current number, the listing line names that same number, and
    // the counter moves on last. Moved earlier, the line would point to the next record.
    Write_Material_File(MaterialsatzNummer, o);
    Print_To_Stream(fp, " 1 0\n    %d\n", MaterialsatzNummer);
    ++MaterialsatzNummer;
}

// The caller supplies buffers of STAB_FORMNAME and STAB_BESCHREIBUNG bytes. The record's ids may
// be corrected on the way. The area is the mean of both ends, turned from m² into cm²: 5000 is
// 10000 / 2, so 0.5 and 0.7 m² give 6000 cm². A section still missing counts as 0.
void Get_Stab_Querschnitt_Text(int shape, MaterialNachweisOptionen* o, char* formName,
                               char* beschreibung, double* flaeche) {
    crt_snprintf(formName, STAB_FORMNAME, "%s", shape >= 0 && shape < 5 ? kFormen[shape] : "????");
    Repair_Ids(shape, o);
    const BrueckenQuerschnitt* a = Section(shape, o, 0);
    const BrueckenQuerschnitt* e = Section(shape, o, 1);
    const char* anfang = a ? a->name : "";
    const char* ende = e ? e->name : "";
    // Compared after the repair, so two unknown ids that both became the shape number count as one
    // section and give the short text.
    if (o->querschnittId[0] == o->querschnittId[1])
        crt_snprintf(beschreibung, STAB_BESCHREIBUNG, "%s", anfang);
    else
        crt_snprintf(beschreibung, STAB_BESCHREIBUNG, "%s (1) bis %s (2)", anfang, ende);
    *flaeche = 5000.0 * ((a ? a->werte.flaeche : 0.0) + (e ? e->werte.flaeche : 0.0));
}

void Check_Stab_Querschnitte(int shape, MaterialNachweisOptionen* o) { Repair_Ids(shape, o); }

void Write_Stab_Querschnitt_Indizes(FILE* fp, int shape, MaterialNachweisOptionen* o) {
    // What follows are positions in the library, not ids, so the line fits the library just in its
    // present order.
    Repair_Ids(shape, o);
    Print_To_Stream(fp, "    %d %d /\n", Section_Index(shape, o, 0), Section_Index(shape, o, 1));
}

int Edit_Globaleinstellungen_Default(void) {
    return Edit_Global_Settings(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr);
}
