// Member tables of the proof listing byte for byte, the concrete-section table and the member
// services. Expected texts are built by hand from the column formats.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bridge/sections/br_dat01.h"
#include "bridge/options/br_optionen.h"
#include "bridge/sections/br_stab_tabellen.h"
#include "bridge/testing/proof_fixture.h"

namespace {

// Runs the writer on a temporary file, rewinds it and returns the bytes as they were written, so
// that the tests can compare control bytes such as \xCE exactly. The rewind has to stand between
// writing and reading, as C demands a repositioning when a stream changes direction. The temporary
// file is gone after fclose.
std::string Listing(const std::function<void(FILE*)>& write) {
    FILE* fp = std::tmpfile();
    write(fp);
    std::string s;
    std::rewind(fp);
    // c is an int because fgetc reports the end as EOF, which a char could not tell apart from a
    // real byte 0xFF. The cast comes only after that test.
    for (int c; (c = std::fgetc(fp)) != EOF;) s += static_cast<char>(c);
    std::fclose(fp);
    return s;
}

// Gives a member with the two material numbers set and all other bytes zero, so a test switches on
// just the flags it needs. The numbers used here print as follows: concrete 8 is C25/30, 9 is
// C30/37 and 20 is "frei"; steel 0 is BSt 220/340, 2 is BSt 500 S and 5 is "frei".
MaterialNachweisOptionen Stab(int beton, int stahl) {
    MaterialNachweisOptionen o;
    std::memset(&o, 0, sizeof o);
    o.betonSorte = beton;
    o.betonstahlSorte = stahl;
    return o;
}

// Makes the given members the current structure by pointing the global list Tragwerksstaebe at its
// own vector. The printing code needs this list because a free material in one member changes the
// layout of the others. Only pointers are held, so the members must outlive the object, and staebe
// must not grow after construction or the global pointer would dangle.
struct Tragwerk {
    std::vector<const MaterialNachweisOptionen*> staebe;
    explicit Tragwerk(std::initializer_list<const MaterialNachweisOptionen*> s) : staebe(s) {
        Tragwerksstaebe = StabListe{staebe.data(), static_cast<int>(staebe.size())};
    }
    // Leaves an empty list and does not bring back an earlier one. With two objects in one test
    // the later one rules from its construction on, and after its end the list is empty.
    ~Tragwerk() { Tragwerksstaebe = StabListe{nullptr, 0}; }
};

// Heading for tables without free material columns. The last number of the first line equals the
// count of positions on the second: 3 here, 5 in the wide heading.
const std::string kSchmal = "1 0 -1 -1 3\n6.0 14.5 29.5\n Stab   Beton    Betonstahl  ";
// Heading used as soon as the structure has a free material. It adds the concrete and steel values
// between the names. The bytes \xCE switch the text style and are part of the compared output.
const std::string kBreit =
    "1 0 -1 -1 5\n6.0 14.5 46.5 61.5 89.5\n"
    " Stab   Beton    fck     \xBA     \xBE\xCE\\c2\xCEr  \xBE\xCE\\c2u\xCEr   n     Betonstahl "
    "     f\xCE\\yk\xCEr    f\xCE\\tk\xCEr  \xBE\xCE\\su\xCEr     E\xCE\\s\xCEr  ";
// Fillers for a row whose material is not free, as wide as the values they replace. Concrete:
// 1+6+1+6+6+6+6 = 32 characters; steel: 2+6+1+6+5+8 = 28. If a column format changes, these widths
// must follow or the columns behind them shift.
const std::string kBlank32(32, ' '), kBlank28(28, ' ');
const std::string kErl = " \xCEHErläuterungen\xCEr: ";

// Two codes that differ by 200 must give the same bytes. The flag value 3 prints "ja" in both
// columns and 2 only in the second, so (R) goes with the bit of value 1 and (S) with the bit of
// value 2.
TEST(StabTabelle, NarrowRobustnessTableWithItsEurocodeTwin) {
    MaterialNachweisOptionen a = Stab(8, 2), b = Stab(8, 2);  // C25/30, BSt 500 S
    a.robustheit = 3;
    b.robustheit = 2;
    Tragwerk t{&a, &b};
    const std::string erwartet =
        "#SHOWTABLE\n0 1 2\n \xCEHTabelle der zu bemessenden Stäbe\xCEr (Nachweis 7)\n \n" +
        kErl + "\xCEH(R)\xCEr: Robustheitsbewehrung; \xCEH(S)\xCEr: Auch an Stegseitenflächen "
               "berechnen\n" +
        kSchmal + "   (R)   (S)\n" +
        // "%5d%9s   %12s": 5 columns, C25/30 right in 9, BSt 500 S right in 12.
        "    3   C25/30      BSt 500 S   ja    ja \n" +
        "    4   C25/30      BSt 500 S   ---   ja \n" + "#END_OF_TEXT\n\n";
    for (int code : {341, 541}) {
        // A complete table takes this order of calls: member number 0 with no record writes the
        // heading, one call per member writes the rows, and a call with 0 as the proof number
        // writes the #END_OF_TEXT line.
        const std::string s = Listing([&](FILE* fp) {
            Print_Stab_Tabelle(fp, code, 7, 0, nullptr, 0, 0);
            Print_Stab_Tabelle(fp, code, 7, 3, &a, 0, 0);
            Print_Stab_Tabelle(fp, code, 7, 4, &b, 0, 0);
            Print_Stab_Tabelle(fp, code, 0, 0, nullptr, 0, 0);
        });
        EXPECT_EQ(s, erwartet) << code;
    }
}

TEST(StabTabelle, OneFreeConcreteMakesEveryRowWide) {
    // One member has a free concrete, one a free steel and one neither, so each combination of
    // values and blanks appears in the rows.
    MaterialNachweisOptionen frei = Stab(20, 2), normal = Stab(9, 2), stahl = Stab(9, 5);
    frei.freierBeton.fck = 30000.0;  // kN/m² -> 30.0 MN/m²
    // Strains are stored as plain ratios and printed per thousand: -0.002 becomes -2.0, and the
    // steel strain 0.025 below becomes 25.0.
    frei.freierBeton.epsC2 = -0.002;
    frei.freierBeton.epsC2u = -0.0035;
    frei.freierBeton.n = 2.0;
    frei.ermuedung = 1;
    stahl.freierStahl.fyk = 500000.0;
    stahl.freierStahl.ftk = 550000.0;
    stahl.freierStahl.epsSu = 0.025;
    stahl.freierStahl.Es = 2.0e8;  // 200000 MN/m²
    normal.betonsorte4227 = 2;     // B35
    normal.betonstahl4227 = 1;     // BSt 420 S
    normal.bruchsicherheit = 1;
    Tragwerk t{&frei, &normal, &stahl};
    const std::string s = Listing([&](FILE* fp) {
        Print_Stab_Tabelle(fp, 342, 2, 0, nullptr, 0, 0);
        Print_Stab_Tabelle(fp, 342, 2, 1, &frei, 0, 0);
        Print_Stab_Tabelle(fp, 342, 2, 2, &normal, 0, 0);
        Print_Stab_Tabelle(fp, 342, 2, 3, &stahl, 0, 0);
    });
    // The text has no end mark because the closing call with proof number 0 is not made here. The
    // 0.850 in the first row is not among the values this test sets in the record.
    const std::string erwartet =
        "#SHOWTABLE\n0 1 2\n \xCEHTabelle der nachzuweisenden Stäbe\xCEr (Nachweis 2)\n \n" +
        kErl + "\xCEH(E1)\xCEr: Ermüdungsnachweis Stufe 1\n" + kBreit + "  (E1)\n" +
        // " %6.1lf %6.3lf%6.1lf%6.1lf%6.2lf": 30.0, 0.850, -2.0, -3.5, 2.00.
        "    1     frei   30.0  0.850  -2.0  -3.5  2.00      BSt 500 S" + kBlank28 +
        "   ja \n" + "    2   C30/37" + kBlank32 + "      BSt 500 S" + kBlank28 + "   ---\n" +
        // "   %12s  %6.1lf %6.1lf%5.1lf%8.0lf": frei, 500.0, 550.0, 25.0, 200000.
        "    3   C30/37" + kBlank32 + "           frei   500.0  550.0 25.0  200000   ---\n";
    EXPECT_EQ(s, erwartet);
    // A DIN 4227 table of the same structure keeps its columns: the DIN 4227 names with blank
    // free-material columns.
    const std::string d =
        Listing([&](FILE* fp) { Print_Stab_Tabelle(fp, 301, 1, 2, &normal, 0, 0); });
    EXPECT_EQ(d, "    2      B35" + kBlank32 + "      BSt 420 S" + kBlank28 + "   ja \n");
    // Without the free members the same row is narrow.
    Tragwerk ohne{&normal};
    // The new list has replaced that of t, although t is still alive. Row and code are the same as
    // before; only the missing free members take away the 32 and 28 blanks.
    EXPECT_EQ(Listing([&](FILE* fp) { Print_Stab_Tabelle(fp, 301, 1, 2, &normal, 0, 0); }),
              "    2      B35      BSt 420 S   ja \n");
}

// The marks M and w need three things at once: the flag in the member, the matching argument of
// the call and a category that belongs to the code. The members have both flags set, so the cases
// vary only the other two.
TEST(StabTabelle, CrackTableMarksTheCategoriesOfTheCode) {
    MaterialNachweisOptionen c = Stab(8, 2), d = Stab(8, 2), b = Stab(8, 2);
    for (MaterialNachweisOptionen* o : {&c, &d, &b}) {
        o->mindestbewehrung = 1;
        o->rissbreite = 1;
        o->kzt = 0.5;
        o->kc = 0.4;
        o->kcArt = 2;
    }
    c.kategorie = 3;
    d.kategorie = 4;
    b.kategorie = 2;
    // Art 1 prints BZW in the last column in place of the number, even though kc is 0.4 here as
    // well. Art 2 prints 0.40.
    c.kcArt = 1;
    Tragwerk t{&c, &d, &b};
    const std::string mat = "    1   C25/30      BSt 500 S";
    // The member number is always passed as 1, whichever record is printed, so one material text
    // fits all cases.
    auto zeile = [&](int code, const MaterialNachweisOptionen& o, int m, int w) {
        return Listing([&](FILE* fp) { Print_Stab_Tabelle(fp, code, 1, 1, &o, m, w); });
    };
    // "   %s%6.2lf  %s %s" then "  BZW" or " %5.2lf".
    EXPECT_EQ(zeile(353, c, 1, 1), mat + "   C  0.50  ja  ja   BZW\n");
    EXPECT_EQ(zeile(353, d, 1, 1), mat + "   D  0.50  ja  ja   0.40\n");
    // Category B does not belong to code 353, which marks C and D, so both flags print "---"
    // although they are set. Under 352 the same member gets its "ja" for M, while w stays "---"
    // because the last argument is 0.
    EXPECT_EQ(zeile(353, b, 1, 1), mat + "   B  0.50  --- ---  0.40\n");
    EXPECT_EQ(zeile(352, b, 1, 0), mat + "   B  0.50  ja  ---  0.40\n");
    EXPECT_EQ(zeile(354 + 200, d, 1, 1), mat + "\n");  // 354: a code without columns
    EXPECT_EQ(Listing([&](FILE* fp) { Print_Stab_Tabelle(fp, 551, 4, 0, nullptr, 1, 1); }),
              "#SHOWTABLE\n0 1 2\n \xCEHTabelle der nachzuweisenden Stäbe\xCEr (Nachweis 4)\n \n" +
                  kErl +
                  "\xCEHK\xCEr: Kategorie; \xCEHKz,t\xCEr: Zementbeiwert; \xCEHM\xCEr: "
                  "Mindestbewehrung; \xCEHw\xCE\\k\xCEr: Rissbreite; \xCEHBZW\xCEr: Biegezwang\n" +
                  kSchmal + "   K  k\xCE\\z,t\xCEr  M   w\xCE\\k\xCEr    k\xCE\\c\xCEr\n");
}

// One record carries the inputs of many checks, and each code picks its own fields from it. This
// also shows that a flag meant for one code does not leak into the row of another.
TEST(StabTabelle, RowsOfTheOtherCodes) {
    MaterialNachweisOptionen o = Stab(8, 2);
    o.hauptspannungBruch = 1;
    o.buegelneigung4227 = 90.0;
    o.zulSpannungen = 1;
    o.vorspanngrad = 1;
    o.druckstrebenneigung = 40.0;
    o.buegelneigung = 90.0;
    o.querkraftTorsion = 1;
    // Only situation 0 is set for shear, so 336 prints "ja" and 337 "---". In the same way
    // biegungSituationen[2] below gives "ja" under 333 and "---" under 331.
    o.querkraftSituationen[0] = 1;
    o.hebelarmFaktor = 0.9;
    o.nomC = 4.5;
    o.mindestquerkraftPlatte = 1;
    o.plattenBH = 0.25;
    o.biegungLaengskraft = 1;
    o.biegungSituationen[2] = 1;
    o.kategorie = 2;
    o.dekompression = 1;
    o.ermuedung = 1;
    o.ermuedungBetonstahl[0] = 1.1;
    o.ermuedungBetonstahl[1] = 1.2;
    o.ermuedungSpannstahl[0] = 0.95;
    o.ermuedungSpannstahl[1] = 1.0;
    o.betonsorte4227 = 1;
    Tragwerk t{&o};
    // Takes o by reference, so changes made to the record after this line show in the rows. The 5
    // is printed as passed, although the structure has just one member.
    auto zeile = [&](int code) {
        return Listing([&](FILE* fp) { Print_Stab_Tabelle(fp, code, 1, 5, &o, 0, 0); });
    };
    const std::string mat = "    5   C25/30    BSt 220/340";
    const std::string m4227 = "    5      B25    BSt 220/340";
    struct Fall {
        int code;
        std::string zeile;
    };
    const Fall faelle[] = {
        {317, m4227 + "   ja    ---   90\xF8\n"},
        {321, m4227 + "   ja  (v)\n"},
        {333, mat + "   ja  \n"},
        {331, mat + "   --- \n"},
        // "%5.0lf°%4.0lf° ", flag, " %4.2lfd%5.1lf", " %5.2lf".
        {336, mat + "   40\xF8  90\xF8 ja  0.90d  4.5  0.25\n"},
        {337, mat + "   40\xF8  90\xF8 --- 0.90d  4.5  0.25\n"},
        {343, mat + "   ja    1.100   1.200   0.950   1.000\n"},
        {372, mat + "   B   ja \n"},
        {371, mat + "   B   ---\n"},
        {562, mat + "   ---\n"},
    };
    // The expected rows name steel number 0, BSt 220/340, so the 2 given to Stab must be replaced
    // before the loop prints the first row.
    o.betonstahlSorte = 0;
    o.betonstahl4227 = 0;
    for (const Fall& f : faelle) EXPECT_EQ(zeile(f.code), f.zeile) << f.code;
    // Without this flag the b/h column shows a dash, even though plattenBH still holds 0.25.
    o.mindestquerkraftPlatte = 0;
    EXPECT_EQ(zeile(336), mat + "   40\xF8  90\xF8 ja  0.90d  4.5   -\n");
}

TEST(StabTabelle, HeadsOfSymbolCodesAndOfACodeWithoutColumns) {
    // With no members there is no free material, so the headings are the narrow ones.
    Tragwerk t{};
    auto kopf = [](int code) {
        return Listing([&](FILE* fp) { Print_Stab_Tabelle(fp, code, 9, 0, nullptr, 0, 0); });
    };
    const std::string titel =
        "#SHOWTABLE\n0 1 2\n \xCEHTabelle der nachzuweisenden Stäbe\xCEr (Nachweis 9)\n \n";
    EXPECT_EQ(kopf(338), titel + kErl +
                             "\xCEH\xB0\xCEr: Druckstrebenneigung; \xCEH\xBB\xCEr: Neigung der "
                             "Schubbügel; " +
                             kErl + "\xCEH" "Eb\xCEr: Erdbebensituation" + kErl +
                             "\xCEHz\xCEr: Innerer Hebelarm\n" + kSchmal +
                             "   \xB0    \xBB  Eb     z    nom\xCE\\c\xCEr b/h\n");
    EXPECT_EQ(kopf(324), titel + kErl +
                             "\xCEH(S1)\xCEr: Spannungsnachweis \xB2G + V + P + \xA3s + \xA3T; "
                             "\xCEH(b)\xCEr beschränke Vorspannung; \xCEH(v)\xCEr volle "
                             "Vorspannung\n" +
                             kSchmal + "   (S4)\n");
    // The title and the prefix are cut off by their length, so only the explanation, the heading
    // and the label are compared here.
    EXPECT_EQ(kopf(343).substr(titel.size() + kErl.size()),
              "\xCEH(E2)\xCEr: Ermüdungsnachweis Stufe 2; \xC5\xCE\\s(A/E)S/P\xCEr: \xC5\xCE\\s"
              "\xCEr am Stabanfang/ende für Betonstahl/Spannstahl\n" +
                  kSchmal +
                  "  (E2)  \xC5\xCE\\s(A)S\xCEr  \xC5\xCE\\s(E)S\xCEr  \xC5\xCE\\s(A)P\xCEr  "
                  "\xC5\xCE\\s(E)P\xCEr\n");
    // 399: no explanation, the narrow heading ended by a line break, no label.
    EXPECT_EQ(kopf(399), "#SHOWTABLE\n 0 1 1\n \xCEHTabelle der nachzuweisenden Stäbe\xCEr "
                         "(Nachweis 9)\n \n" +
                             kSchmal + "\n");
    // A free concrete would widen the tables of other codes. Codes 350 and 399 must stay narrow
    // all the same, and the row of 399 shows just the name "frei" without its values.
    MaterialNachweisOptionen o = Stab(20, 2);
    Tragwerk frei{&o};
    // Code 350 stays narrow in a structure with free materials.
    EXPECT_EQ(kopf(350), titel + kErl +
                             "\xCEH(S)\xCEr: Betonrandspannungen unter seltener "
                             "Einwirkungskombination\n" +
                             kSchmal + "   (S)\n");
    EXPECT_EQ(Listing([&](FILE* fp) { Print_Stab_Tabelle(fp, 399, 9, 2, &o, 0, 0); }),
              "    2     frei      BSt 500 S\n");
}

TEST(StabTabelle, HeadOfEveryCodeWithColumns) {
    Tragwerk t{};
    const std::string v =
        "; \xCEH(b)\xCEr beschränke Vorspannung; \xCEH(v)\xCEr volle Vorspannung\n";
    const std::string s1 = "\xCEH(S1)\xCEr: Spannungsnachweis ";
    const std::string q = "\xCEH\xB0\xCEr: Druckstrebenneigung; \xCEH\xBB\xCEr: Neigung der "
                          "Schubbügel; ";
    const std::string z = kErl + "\xCEHz\xCEr: Innerer Hebelarm\n";
    // Each case holds the explanation, the column heading and the label that ends it. The two
    // codes above 500 use the same texts as the 300 range, and the empty structure keeps all
    // headings narrow.
    const struct {
        int code;
        std::string erlaeuterung, kopf, label;
    } faelle[] = {
        {301, "\xCEH(B)\xCEr: Bruchsicherheitsnachweis\n", kSchmal, "   (B)\n"},
        {311, "\xCEH(R)\xCEr: Rissnachweis\n", kSchmal, "   (R)\n"},
        {316, "\xCEH(HG)\xCEr: Hauptspannungen Gebrauchszustand\n", kSchmal, "   (HG)\n"},
        {317, "\xCEH(HB)\xCEr: Hauptspannungen Bruchzustand; (SB) Schubbewehrung; \xCEH\xBB\xCEr: "
              "Neigung der Schubbügel;\n", kSchmal, "   (HB)  (SB)   \xBB\n"},
        {321, s1 + "G\xCE\\1\xCEr + V" + v, kSchmal, "   (S1)\n"},
        {322, s1 + "\xB2G + V" + v, kSchmal, "   (S2)\n"},
        {323, s1 + "\xB2G + V + \xA3s oder P/2" + v, kSchmal, "   (S3)\n"},
        {331, "\xCEHS/V\xCEr: Ständige und vorübergehende Situation\n", kSchmal, "   S/V\n"},
        {532, "\xCEH" "Ag\xCEr: Aussergewöhnliche Situation\n", kSchmal, "   Ag\n"},
        {333, "\xCEH" "Eb\xCEr: Erdbebensituation\n", kSchmal, "   Eb\n"},
        {336, q + "\xCEHS/V\xCEr: Ständige und vorübergehende Situation" + z, kSchmal,
         "   \xB0    \xBB  S/V    z    nom\xCE\\c\xCEr b/h \n"},
        {337, q + kErl + "\xCEH" "Ag\xCEr: Aussergewöhnliche Situation" + z, kSchmal,
         "   \xB0    \xBB  Ag     z    nom\xCE\\c\xCEr b/h \n"},
        {364, "\xCEH(S)\xCEr: Spannungsnachweis\n", kSchmal, "   (S)\n"},
        {573, "\xCEHK\xCEr: Kategorie; \xCEH(D)\xCEr: Dekompressionsnachweis\n", kSchmal,
         "   K   (D)\n"},
    };
    for (const auto& f : faelle) {
        // Among these codes only 301 designs members; the others verify them, which changes one
        // word of the title.
        const std::string titel = std::string("#SHOWTABLE\n0 1 2\n \xCEHTabelle der ") +
                                  (f.code == 301 ? "zu bemessenden" : "nachzuweisenden") +
                                  " Stäbe\xCEr (Nachweis 1)\n \n";
        EXPECT_EQ(Listing([&](FILE* fp) { Print_Stab_Tabelle(fp, f.code, 1, 0, nullptr, 0, 0); }),
                  titel + kErl + f.erlaeuterung + f.kopf + f.label)
            << f.code;
    }
}

// Empties the section library before and after a test, so that ids and positions start afresh. The
// tests use plain TEST and create the object themselves; it has to be the first statement, before
// sections are added.
struct StabQuerschnitte : ProofDir {
    StabQuerschnitte() { Free_BrueckenQuerschnitte(); }
    ~StabQuerschnitte() { Free_BrueckenQuerschnitte(); }
};

TEST(StabQuerschnitte, ConcreteSectionTableRepairsUnknownIds) {
    StabQuerschnitte f;
    const std::string kopf = Listing([](FILE* fp) {
        Print_Betonquerschnitte(fp, 0, 0, 0, 0, 0, nullptr);
    });
    EXPECT_EQ(kopf, "#SHOWTABLE\n 1 0 3\n Betonquerschnitte (Brückenbau)\n  \n"
                    " Bei gevouteten Stäben weist der Index A auf den Querschnitt am "
                    "Anfangsknoten und der Index E auf den Querschnitt am Endknoten.\n"
                    " Bzgl. der Querschnittsbezeichnung siehe Tabelle \"Beschreibung der "
                    "verwendeten Querschnitte\"\n 1 1 -1 -1 3\n 8.0 31.5 47.5\n"
                    "    Stab   E-Modul G-Modul  \xE0t       Typ          Bezeichnung\n"
                    "      -     MN/m\xCE/2\xCEr   MN/m\xCE/2\xCEr  10\xCE/-5\xCErK  -       "
                    "              -\n");
    // Printing the heading alone creates no sections. The defaults appear only with the first
    // member row.
    EXPECT_EQ(BrueckenQuerschnittAnzahl, 0);
    MaterialNachweisOptionen o = Stab(8, 2);
    // Both ids are unknown and the library is empty. The call for shape 3 first adds the five
    // defaults, then writes the shape number into the record, which is the id of the default of
    // that shape.
    o.querschnittId[0] = 77;  // no section: becomes the shape number
    o.querschnittId[1] = 77;
    const int id_ok = 3;      // the default box girder (the fourth appended) has id 3
    const std::string s = Listing([&](FILE* fp) {
        Print_Betonquerschnitte(fp, 12, 34000.0, 14166.7, 1.0, 3, &o);
    });
    ASSERT_EQ(BrueckenQuerschnittAnzahl, 5);  // the defaults were created
    EXPECT_EQ(o.querschnittId[0], id_ok);
    EXPECT_EQ(o.querschnittId[1], id_ok);
    // " \xCEb%6d\xCEr", "\xCETA\xCEr", "  %7.0f %7.0f %5.1f ", the shape in 17, " %s".
    const std::string rest =
        "\xCEr    34000   14167   1.0   Hohlkasten      Voreinstellung HK   \n";
    // One call prints two rows, A for the start and E for the end. The literals are split after
    // \xCE because b is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(s, " \xCE" "b    12\xCE" "r\xCETA" + rest + " \xCE" "b    12\xCE" "r\xCETE" + rest);
}

TEST(StabQuerschnitte, DescriptionMeanAreaAndIndices) {
    StabQuerschnitte f;
    Create_Default_BrueckenQuerschnitte();
    ASSERT_EQ(Append_BrueckenQuerschnitt(0, "Zweiter"), 0);
    // The five defaults take positions 0 to 4, so the appended section stands at 5. Its id is read
    // from the library and not assumed.
    const int zweiter = BrueckenQuerschnitte[5].id;
    BrueckenQuerschnitte[0].werte.flaeche = 0.5;  // m²
    BrueckenQuerschnitte[5].werte.flaeche = 0.7;
    MaterialNachweisOptionen o = Stab(8, 2);
    o.querschnittId[0] = BrueckenQuerschnitte[0].id;
    o.querschnittId[1] = zweiter;
    char form[STAB_FORMNAME], text[STAB_BESCHREIBUNG];
    double a = 0;
    Get_Stab_Querschnitt_Text(0, &o, form, text, &a);
    EXPECT_STREQ(form, "Rechteck");
    // The (1) and (2) mark the start and the end section. They are not library positions, which
    // are 0 and 5, as the index line below shows.
    EXPECT_STREQ(text, "Voreinstellung RE    (1) bis Zweiter              (2)");
    EXPECT_DOUBLE_EQ(a, 6000.0);  // (0.5 + 0.7) / 2 m² = 6000 cm²
    EXPECT_EQ(Listing([&](FILE* fp) { Write_Stab_Querschnitt_Indizes(fp, 0, &o); }),
              "    0 5 /\n");
    // With the same section at both ends the text is a single name without numbers, and the mean
    // is the area of that section: 0.5 m² = 5000 cm².
    o.querschnittId[1] = o.querschnittId[0];
    Get_Stab_Querschnitt_Text(0, &o, form, text, &a);
    EXPECT_STREQ(text, "Voreinstellung RE   ");
    EXPECT_DOUBLE_EQ(a, 5000.0);
    Get_Stab_Querschnitt_Text(7, &o, form, text, &a);
    EXPECT_STREQ(form, "????");
    // The start id names a section of another shape: repaired to the shape number 1.
    o.querschnittId[0] = zweiter;
    // The id exists, but its section has shape 0 while the member has shape 1. An id is therefore
    // kept only if the shape fits too.
    Check_Stab_Querschnitte(1, &o);
    EXPECT_EQ(o.querschnittId[0], 1);
}

TEST(StabQuerschnitte, MaterialRecordsAreNumberedInCallOrder) {
    StabQuerschnitte f;
    MaterialNachweisOptionen o = Stab(8, 2);
    const std::string s = Listing([&](FILE* fp) {
        // The record is the same each time, yet every call gets a new number, so equal members are
        // not merged.
        for (int i = 0; i < 3; ++i) Write_Stab_Materialsatz(fp, &o);
    });
    int n0 = -1, n1 = -1, n2 = -1;
    // The first number is read from the output, since the count need not start at a fixed value
    // here; only the steps of 1 are required. sscanf is lenient about blanks, so the last check
    // rebuilds the whole text to compare the spacing as well.
    ASSERT_EQ(std::sscanf(s.c_str(), " 1 0\n    %d\n 1 0\n    %d\n 1 0\n    %d\n", &n0, &n1, &n2),
              3);
    EXPECT_EQ(n1, n0 + 1);
    EXPECT_EQ(n2, n0 + 2);
    EXPECT_EQ(s, " 1 0\n    " + std::to_string(n0) + "\n 1 0\n    " + std::to_string(n1) +
                     "\n 1 0\n    " + std::to_string(n2) + "\n");
}

TEST(StabQuerschnitte, ActiveSectionsAndApplicationSwitches) {
    StabQuerschnitte f;
    Create_Default_BrueckenQuerschnitte();
    // Only the rectangle at 0 and the ring at 4 stay active, so one table can show both filters:
    // the active flag and the application number.
    for (int i = 0; i < BrueckenQuerschnittAnzahl; ++i) BrueckenQuerschnitte[i].aktiv = 0;
    BrueckenQuerschnitte[0].aktiv = 1;
    BrueckenQuerschnitte[4].aktiv = 1;
    // The number is read anew at each print, so both cases can run in one process. The last
    // argument 1 makes setenv overwrite; without it the later calls would leave 53 in place.
    setenv("ZW_CUROB_APPNR", "53", 1);
    const std::string mit = Listing(Print_Aktive_Querschnitte);
    setenv("ZW_CUROB_APPNR", "10", 1);
    const std::string ohne = Listing(Print_Aktive_Querschnitte);
    EXPECT_NE(mit.find("Voreinstellung KR"), std::string::npos);
    EXPECT_NE(mit.find("Voreinstellung RE"), std::string::npos);
    EXPECT_EQ(mit.find("Voreinstellung PB"), std::string::npos);  // inactive
    EXPECT_EQ(ohne.find("Voreinstellung KR"), std::string::npos);  // rings only under 53, 67
    EXPECT_NE(ohne.find("Voreinstellung RE"), std::string::npos);
    setenv("ZW_CUROB_APPNR", "12", 1);
    MaterialNachweisOptionen o = Stab(8, 2);
    // Under application 12 the call returns 0.
    EXPECT_EQ(Edit_Stab_Nachweisoptionen(&o), 0);
}

}  // namespace
