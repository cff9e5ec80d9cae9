// Words of the examples' saved inputs set to values their meaning does not allow (ids of 0, code
// and type words of -1, unknown proof types, dimensions, times and counts outside their sheets,
// damaged section keywords and newer versions): each is named with its line and word at open,
// and the file is never saved over. Older sections are converted and say so; every option of
// every proof type reads back as it was saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "nachweise/proof_editor/nchw_typ.h"
#include "shell/nwlauf.h"
#include "shell/tests/input01_fixture.h"

namespace {

// Line `zeile` (from 1) of the text, without its line end.
std::string Zeile(const std::string& text, int zeile) {
    size_t at = 0;
    for (int i = 1; i < zeile && at != std::string::npos; ++i) {
        at = text.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    if (at == std::string::npos) return "";
    return text.substr(at, text.find('\n', at) - at);
}

// The text with word `wort` (from 1, words between blanks) of line `zeile` made `neu`.
std::string Mit_Wort(const std::string& text, int zeile, int wort, const std::string& neu) {
    size_t at = 0;
    for (int i = 1; i < zeile; ++i) at = text.find('\n', at) + 1;
    for (int k = 1;; ++k) {
        while (text[at] == ' ') ++at;
        if (k == wort) break;
        while (text[at] != ' ' && text[at] != '\n') ++at;
    }
    const size_t ende = text.find_first_of(" \n", at);
    return std::string(text).replace(at, ende - at, neu);
}

// Line and word (from 1) of the first match of `muster` (its first group) in the text.
bool Finde(const std::string& text, const std::string& muster, int* zeile, int* wort,
           size_t* at = nullptr) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(muster))) return false;
    const size_t p = static_cast<size_t>(m.position(1));
    Zeile_Und_Wort(text, p, zeile, wort);
    if (at) *at = p;
    return true;
}

struct Wortsinn : InputFile {
    // `text` read as example `name` without an error and saved: the saved text.
    std::string Gespeichert(const std::string& name, const std::string& text) {
        Halter h;
        testing::internal::CaptureStderr();
        const int rc = Lies(name, text);
        const bool fehler = Inp_Datei_Lesefehler() != 0;
        Set_Aktuellen_NormSatz(inp.norm);
        const int geschrieben = Write("_07.neu");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(0, rc) << name << err;
        EXPECT_FALSE(fehler) << name << err;
        EXPECT_EQ(0, geschrieben) << name << err;
        const std::string gespeichert = dir.Read("BR12_07.neu");
        std::remove("BR12_07.neu");
        return gespeichert;
    }
};

// The first proof header ("0x10000001 number «name» id mark"): its id word.
const char kNachweisKopf[] = "\n0x1000000[0-9a-f] [0-9]+ \xAE[^\xAF\n]*\xAF ([0-9]+) [01]\n";

}  // namespace

// A proof header whose id reads 0, or that has no id at all (the older header form): named at
// open, not saved over.
TEST_F(Wortsinn, ProofIdOfZeroOrNoneIsNamedAtOpenAndNotSaved) {
    for (const char* name : {"BR14", "BR16"}) {
        const std::string gespeichert = Gespeicherte_Eingabe(name);
        ASSERT_FALSE(gespeichert.empty()) << name;
        int zeile = 0, wort = 0;
        size_t at = 0;
        ASSERT_TRUE(Finde(gespeichert, kNachweisKopf, &zeile, &wort, &at)) << name;
        const std::string z = std::to_string(zeile);
        Erwarte_Lesefehler(name, Mit_Wort(gespeichert, zeile, wort, "0"),
                           {"Zeile " + z + ", Wort " + std::to_string(wort) +
                                ": '0' ist als Id eines Nachweises nicht zulässig",
                            "(zulässig: ab 1)."},
                           std::string(name) + " id 0");
        std::string ohne = gespeichert;
        ohne.erase(at - 1, ohne.find('\n', at) - at + 1);  // " id mark"
        Erwarte_Lesefehler(name, ohne,
                           {"Zeile " + z + ": Wort " + std::to_string(wort) +
                                " fehlt (Id eines Nachweises,",
                            "zulässig: ab 1)."},
                           std::string(name) + " ohne Id");
    }
}

// The calculation's check of its input names a proof without a valid id as not made (the
// listing could not show it).
TEST_F(Wortsinn, ProofWithoutAValidIdIsNamedAsNotMadeInTheListing) {
    Halter h;
    Modul_Der_Form(1, true);
    NormSaetze[0] = NormSatz{Create_Einwirkungsbaum(), Create_Nachweisliste()};
    Set_Aktuellen_NormSatz(0);
    Nachweisliste* liste = AktuelleNachweisliste;
    ASSERT_NE(nullptr, liste);
    ASSERT_NE(nullptr, Create_Nachweis_In(liste, 0x10000001, 0, 3, "Biegebruch", 301, nullptr));
    const std::string listing = Eingabepruefung();
    EXPECT_NE(std::string::npos,
              listing.find("Nachweis 3 (Biegebruch) ohne gültige Id (0): nicht geführt"))
        << listing;
}

// -1 as a load case's folder or code word and as a folder's type word: named at open (with the
// valid set), not saved over, so that no load case drops out of the combinations.
TEST_F(Wortsinn, MinusOneAsFolderCodeOrTypeWordIsNamedAtOpenAndNotSaved) {
    const std::string br14 = Gespeicherte_Eingabe("BR14"), br16 = Gespeicherte_Eingabe("BR16");
    ASSERT_FALSE(br14.empty());
    ASSERT_FALSE(br16.empty());
    ASSERT_EQ("4", Zeile(br14, 58));
    ASSERT_EQ("0", Zeile(br14, 59));
    ASSERT_EQ(0u, Zeile(br16, 121).find("0x3e8 "));
    Erwarte_Lesefehler("BR14", Mit_Wort(br14, 58, 1, "-1"),
                       {"Zeile 58, Wort 1: '-1' ist als Lastfallordner eines Lastfalls nicht "
                        "zulässig",
                        "(zulässig: ein Ordner der Einwirkung, -1 nur bei einer Einwirkung ohne "
                        "Ordner)."},
                       "Ordner -1");
    Erwarte_Lesefehler("BR14", Mit_Wort(br14, 59, 1, "-1"),
                       {"Zeile 59, Wort 1: '-1' ist als Code eines Lastfalls nicht zulässig",
                        "(zulässig: 0)."},
                       "Code -1");
    Erwarte_Lesefehler("BR16", Mit_Wort(br16, 121, 1, "-1"),
                       {"Zeile 121, Wort 1: '-1' ist als Typ eines Lastfallordners nicht zulässig",
                        "(zulässig: 1, 30 oder 1000 (0x3e8))."},
                       "Ordnertyp -1");
}

// A proof type the definitions do not know: named at open, the file kept as it is.
TEST_F(Wortsinn, UnknownProofTypeIsNamedAtOpenAndTheFileKept) {
    const std::string br14 = Gespeicherte_Eingabe("BR14");
    ASSERT_EQ("542", Zeile(br14, 1080));
    for (const char* typ : {"-1", "4711"})
        Erwarte_Lesefehler("BR14", Mit_Wort(br14, 1080, 1, typ),
                           {std::string("Zeile 1080, Wort 1: '") + typ +
                                "' ist als Nachweistyp nicht zulässig",
                            "(zulässig: ein Nachweistyp der Nachweisdefinitionen)."},
                           typ);
}

// Dimensions, times and counts outside what their sheets accept: named at open with the sheet's
// own limits; a real in hexadecimal form is no number of the file.
TEST_F(Wortsinn, ValuesOutsideTheSheetsLimitsAreNamedWithTheLimits) {
    const std::string br12 = Gespeicherte_Eingabe("BR12");
    ASSERT_FALSE(br12.empty());
    const struct {
        const char* muster;  // the word, as the first group
        const char* wert;
        const char* erste;   // the message behind "Zeile L, Wort W: "
        const char* zweite;
    } faelle[] = {
        // A creep time of the section's creep block (age at loading).
        {"\n 1 8\\.000000 (14\\.000000) 365\\.000000", "-1.000000",
         "'-1.000000' ist als Betonalter nicht zulässig",
         "(zulässig: 0 bis 999999 Tage, wie das Feld im Blatt Kriechen und Schwinden)."},
        // The bar spacing of the reinforcement's default, and of a layer.
        {"\n4 2 0 1 15\\.000000 (15\\.000000) 3 5\\.000000\n", "-15.000000",
         "'-15.000000' ist als Stababstand der Vorgabe nicht zulässig",
         "(zulässig: 1 bis 30 cm, wie im Blatt Bewehrung)."},
        {"\n4 2 0 1 15\\.000000 15\\.000000 3 5\\.000000\n(15\\.000000) ", "-15.000000",
         "'-15.000000' ist als Stababstand nicht zulässig", "(zulässig: ab 0 cm)."},
        // The tendons of a layer: a whole count.
        {"\nLage\xFE" "2 1 (2\\.000000) ", "2.500000",
         "'2.500000' ist als Anzahl der Spannglieder einer Lage nicht zulässig",
         "(zulässig: ganze Zahl von 0 bis 999)."},
        {"\nLage\xFE" "2 1 (2\\.000000) ", "2.0000001",
         "'2.0000001' ist als Anzahl der Spannglieder einer Lage nicht zulässig",
         "(zulässig: ganze Zahl von 0 bis 999)."},
        {"\nLage\xFE" "2 1 (2\\.000000) ", "-1.000000",
         "'-1.000000' ist als Anzahl der Spannglieder einer Lage nicht zulässig",
         "(zulässig: ganze Zahl von 0 bis 999)."},
        {"\nLage\xFE" "2 1 (2\\.000000) ", "0x1p3", "'0x1p3' ist keine Zahl.", nullptr},
    };
    for (const auto& f : faelle) {
        int zeile = 0, wort = 0;
        ASSERT_TRUE(Finde(br12, f.muster, &zeile, &wort)) << f.muster;
        std::vector<std::string> zeilen = {"Zeile " + std::to_string(zeile) + ", Wort " +
                                           std::to_string(wort) + ": " + f.erste};
        if (f.zweite) zeilen.push_back(f.zweite);
        Erwarte_Lesefehler("BR12", Mit_Wort(br12, zeile, wort, f.wert), zeilen, f.wert);
    }
    // The outline of the first section (a rectangle) with its second point moved so far that
    // the area it encloses is negative: named at the section's point count.
    int zeile = 0, wort = 0;
    ASSERT_TRUE(Finde(br12, "\nBRIDGE_QUERSCHNITTS_LIB 5\n5 5\n[^ ]+ 0 1 0 0 (4)\n", &zeile, &wort));
    ASSERT_EQ("80.000000 0.000000", Zeile(br12, zeile + 2));
    Erwarte_Lesefehler("BR12", Mit_Wort(br12, zeile + 2, 1, "-160.000000"),
                       {"Zeile " + std::to_string(zeile) + ", Wort " + std::to_string(wort) +
                            ": '4' ist als Umriss eines Querschnitts nicht zulässig",
                        "(zulässig: Punkte, die eine Fläche größer 0 umschließen)."},
                       "Umriss");
}

// An unknown grade behind a lever arm out of range: both are judged, the grade is named and the
// file is not saved (the first save no longer keeps it and the second writes 0).
TEST_F(Wortsinn, GradeBehindALeverArmOutOfRangeIsNamedAndNotSaved) {
    const std::string br12 = Gespeicherte_Eingabe("BR12");
    int zeile = 0, wort = 0;
    ASSERT_TRUE(Finde(br12, "\n (4) 8 1 1 1 1 90\\.000000 ", &zeile, &wort));
    std::string text = Mit_Wort(br12, zeile, wort, "99");
    ASSERT_EQ(" 2 0.900000 4.500000 0 5.000000 1 1.000000", Zeile(text, zeile + 2));
    text = Mit_Wort(text, zeile + 2, 2, "5.000000");
    Erwarte_Lesefehler("BR12", text,
                       {"Zeile " + std::to_string(zeile) + ", Wort " + std::to_string(wort) +
                            ": '99' ist als Betonstahlsorte nicht zulässig",
                        "(zulässig: 0 bis 5)."},
                       "Sorte 99");
}

// Every option of every proof type with options, set on its own in a proof of its family's list
// (DIN 4227: 300-329, DIN FB 102: 330-499, Eurocode 2: 500-599): read by a module that has not
// loaded the proof definitions yet and saved, each reads back as it was saved, and the second
// save equals the first.
TEST_F(Wortsinn, EveryOptionOfEveryProofTypeReadsBackAsSaved) {
    const std::string br12 = Gespeicherte_Eingabe("BR12");
    const size_t sektionen = br12.find("\nBRIDGE_QUERSCHNITTS_LIB");
    ASSERT_NE(std::string::npos, sektionen);
    ASSERT_TRUE(Nachweis_Def_Geladen() || Read_Nachweis_Def());
    std::string listen[3];
    int anzahl[3] = {0, 0, 0};
    std::map<int, std::string> erwartet;  // proof id: its line of ints
    int id = 0;
    for (const NachweisTyp* t = NachweisTypListe.erster; t; t = t->nachfolger) {
        const int code = t->typnummer;
        const int liste = code < 330 ? 0 : code < 500 ? 1 : 2;
        for (int j = 0; j < t->optionsanzahl && j < NACHWEIS_OPTIONEN_MAX; ++j) {
            const NachweisOption& o = t->optionen[j];
            if (o.art != OPTION_SCHALTER && o.art != OPTION_AUSWAHL) continue;
            if (o.position < 1 || o.position > 10) continue;
            int werte[10] = {};
            werte[o.position - 1] = o.art == OPTION_SCHALTER ? 1 - (o.vorgabe != 0) : o.wert;
            std::string ganze = "10";
            for (int v : werte) ganze += " " + std::to_string(v);
            ++id;
            erwartet[id] = ganze;
            listen[liste] += "0x10000001 " + std::to_string(id) + " \xAETyp " +
                             std::to_string(code) + "\xAF " + std::to_string(id) + " 0\n" +
                             std::to_string(code) + "\n" + ganze +
                             "\n10 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                             "0.000000 0.000000 0.000000 0.000000\n0 12\n0 2\n0\n0\n0\n";
            ++anzahl[liste];
        }
    }
    ASSERT_GT(id, 10);
    std::printf("%d options of the proof types, each in a proof of its own\n", id);
    std::string text = " 50000.000000\n0\n0\n0\n";
    for (int i = 0; i < 3; ++i)
        text += std::to_string(anzahl[i]) + " 0\n0x0 0 \xAE\xAF 0 0\n" + listen[i];
    text += br12.substr(sektionen + 1);
    // A module that has not loaded the proof definitions yet reads the file.
    Free_Nachweis_Typen();
    const std::string einmal = Gespeichert("BR12", text);
    std::map<int, std::string> gelesen;
    const std::regex nachweis("\n0x1000000[0-9a-f] [0-9]+ \xAETyp [0-9]+\xAF ([0-9]+) 0\n"
                              "[0-9]+\n(10[ 0-9-]*)\n");
    for (std::sregex_iterator m(einmal.begin(), einmal.end(), nachweis), e; m != e; ++m)
        gelesen[std::atoi((*m)[1].str().c_str())] = (*m)[2].str();
    for (const auto& [nummer, ganze] : erwartet)
        EXPECT_EQ(ganze, gelesen[nummer]) << "Nachweis " << nummer;
    EXPECT_EQ(einmal, Gespeichert("BR12", einmal));
}

// Every section of the three examples' saved inputs with its keyword damaged and with a version
// above the program's (and the file's version line one above): a read error that names the line,
// the keyword expected or the version found; the file is not saved over.
TEST_F(Wortsinn, DamagedSectionKeywordsAndNewerVersionsAreNamedAndNotSaved) {
    const struct {
        const char* schluessel;
        const char* version;  // the version word's kind, null for a section without one
        const char* gueltig;
    } abschnitte[] = {
        {"BRIDGE_QUERSCHNITTS_LIB", "Version von BRIDGE_QUERSCHNITTS_LIB", "1 bis 5"},
        {"OPTIONEN", "Version von OPTIONEN", "1 bis 2"},
        {"SPANNSTAHL", "Version von SPANNSTAHL", "1"},
        {"BRIDGE_GLOBAL_BRIDGE_OPTIONS", "Version von BRIDGE_GLOBAL_BRIDGE_OPTIONS", "1 bis 8"},
        {"ACTIV_NADNAME", nullptr, nullptr},
    };
    int faelle = 0;
    for (const char* name : {"BR12", "BR14", "BR16"}) {
        const std::string gespeichert = Gespeicherte_Eingabe(name);
        ASSERT_FALSE(gespeichert.empty()) << name;
        // The version line.
        ASSERT_EQ(" 50000.000000", Zeile(gespeichert, 1)) << name;
        Erwarte_Lesefehler(name, Mit_Wort(gespeichert, 1, 1, "50001.000000"),
                           {"Zeile 1, Wort 1: '50001.000000' ist als Version der Eingabedatei "
                            "nicht zulässig",
                            "(zulässig: 40427 bis 50000)."},
                           std::string(name) + " Versionszeile");
        ++faelle;
        for (const auto& a : abschnitte) {
            int zeile = 0, wort = 0;
            size_t at = 0;
            ASSERT_TRUE(Finde(gespeichert, std::string("\n(") + a.schluessel + ")( [0-9]+)?\n",
                              &zeile, &wort, &at))
                << name << " " << a.schluessel;
            const std::string fall = std::string(name) + " " + a.schluessel;
            const std::string z = std::to_string(zeile);
            // The keyword damaged: its last letter.
            std::string text = gespeichert;
            text[at + std::strlen(a.schluessel) - 1] = 'X';
            Erwarte_Lesefehler(name, text,
                               {"Zeile " + z + ": Schlüsselwort " + a.schluessel + " erwartet,",
                                "gefunden '" + Zeile(text, zeile) + "'."},
                               fall + " beschädigt");
            ++faelle;
            if (!a.version) continue;
            const int version = std::atoi(Zeile(gespeichert, zeile).c_str() + std::strlen(a.schluessel));
            const std::string neuer = std::to_string(version + 1);
            Erwarte_Lesefehler(name, Mit_Wort(gespeichert, zeile, 2, neuer),
                               {"Zeile " + z + ", Wort 2: '" + neuer + "' ist als " + a.version +
                                    " nicht zulässig",
                                std::string("(zulässig: ") + a.gueltig + ")."},
                               fall + " Version " + neuer);
            ++faelle;
        }
    }
    EXPECT_EQ(3 * (1 + 5 + 4), faelle);
}

// Sections of an older version are read as the format gives them and converted; the open says
// so in a box and the listing's check of the input names each conversion. The saved file is of
// the current version.
TEST_F(Wortsinn, OlderSectionsAreConvertedAndTheListingSaysSo) {
    const std::string br12 = Gespeicherte_Eingabe("BR12");
    ASSERT_FALSE(br12.empty());
    // Options without the coordinate system; global settings without the Eurocode creep list
    // and the annex.
    std::string optionen = br12;
    const size_t o = optionen.find("\nOPTIONEN 2\n0 1\n");
    ASSERT_NE(std::string::npos, o);
    optionen.replace(o, 16, "\nOPTIONEN 1\n0\n");
    std::string global = br12;
    const size_t g = global.find("\nBRIDGE_GLOBAL_BRIDGE_OPTIONS 8\n");
    const size_t ende = global.rfind(" 0 1\n", global.find("\nACTIV_NADNAME\n"));
    ASSERT_NE(std::string::npos, g);
    ASSERT_NE(std::string::npos, ende);
    global[g + 30] = '7';
    global.erase(ende);
    const struct {
        const std::string* text;
        const char* umgesetzt;
    } faelle[] = {
        {&optionen, "Abschnitt OPTIONEN der Version 1 gelesen, als Version 2 umgesetzt"},
        {&global, "Abschnitt BRIDGE_GLOBAL_BRIDGE_OPTIONS der Version 7 gelesen, als Version 8 "
                  "umgesetzt"},
    };
    for (const auto& f : faelle) {
        const std::string gespeichert = Gespeichert("BR12", *f.text);
        EXPECT_EQ(1, Count_Logged("Die Eingabedatei ist in einer älteren Form gespeichert:"))
            << f.umgesetzt;
        EXPECT_EQ(1, Count_Logged(f.umgesetzt));
        Halter h;
        testing::internal::CaptureStderr();
        Lies("BR12", *f.text);
        testing::internal::GetCapturedStderr();
        const std::string listing = Eingabepruefung();
        EXPECT_NE(std::string::npos, listing.find(f.umgesetzt)) << listing;
        // Saved in the current form: as the example saves itself, up to the conversions' own.
        EXPECT_NE(std::string::npos, gespeichert.find("\nOPTIONEN 2\n"));
        EXPECT_NE(std::string::npos, gespeichert.find("\nBRIDGE_GLOBAL_BRIDGE_OPTIONS 8\n"));
    }
}
