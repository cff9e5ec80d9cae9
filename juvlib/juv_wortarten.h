// Word kinds of the input file: every count, id, code, type, flag, folder type, version, time and
// dimension its readers take, with the set or range of values the grammar gives it. A reader
// checks each such word against its kind (Check_Wortart of juv_files.h); one outside is kept as
// the first word that is none of its kind, with its place, and ends the read, as a word that is
// no number does. The limits of a kind that a higher layer owns are checked against its constant
// where the reader uses the kind (static_assert on the constexpr table).
#ifndef JUV_WORTARTEN_H
#define JUV_WORTARTEN_H

#include <cstdint>

enum WortartForm {
    WORTART_GANZ,       // an integer in one of the ranges
    WORTART_ZAHL,       // a real in [kleinste, groesste]
    WORTART_GANZZAHL,   // a real of whole value in [kleinste, groesste] (a count written as a real)
    WORTART_BITS,       // an integer whose set bits lie in the mask
    WORTART_BEZUG,      // names an object of the file or of the installation; the reader decides
    WORTART_SCHLUESSEL  // the keyword line of a section (the kept word is the line found)
};

enum WortartNr {
    // Version line and sections.
    WA_INP_VERSION,
    WA_SCHLUESSEL_BIBLIOTHEK,
    WA_SCHLUESSEL_OPTIONEN,
    WA_SCHLUESSEL_SPANNSTAHL,
    WA_SCHLUESSEL_GLOBAL,
    WA_SCHLUESSEL_ANHANG,
    WA_DATEIENDE,
    WA_VERSION_BIBLIOTHEK,
    WA_VERSION_OPTIONEN,
    WA_VERSION_SPANNSTAHL,
    WA_FORMAT_BAUTEILOPTIONEN,
    WA_VERSION_GLOBAL,
    // Object headers.
    WA_TEXTMARKE,
    // Action trees.
    WA_ANZAHL_EINWIRKUNGEN,
    WA_EINWIRKUNG_TYP,
    WA_EINWIRKUNG_NR,
    WA_EINWIRKUNG_ID,
    WA_EINWIRKUNG_CODE,
    WA_EINWIRKUNG_KATEGORIE,
    WA_EINWIRKUNG_TYPNR,
    WA_EINWIRKUNG_FLAGS,
    WA_EINWIRKUNG_CODEBITS,
    WA_ANZAHL_ORDNER,
    WA_ORDNER_TYP,
    WA_ORDNER_NR,
    WA_ORDNER_ID,
    WA_ORDNER_OBER,
    WA_ORDNER_CODE,
    WA_ANZAHL_LASTFAELLE,
    WA_LASTFALL_TYP,
    WA_LASTFALL_NR,
    WA_LASTFALL_ID,
    WA_IMPERFEKTION_ID,
    WA_LASTFALL_ORDNER,
    WA_LASTFALL_CODE,
    WA_LASTFALL_PARAMETERART,
    WA_VEKTOR_ANZAHL,
    WA_ANZAHL_LASTFALLDATEN,
    WA_LASTFALLDATEN_CODE,
    WA_SCHNITTGROESSEN_GANZE,
    WA_SCHNITTGROESSEN_ANZAHL,
    // Proof lists.
    WA_ANZAHL_NACHWEISE,
    WA_NACHWEISLISTE_CODE,
    WA_NACHWEIS_TYPWORT,
    WA_NACHWEIS_ID,
    WA_NACHWEISTYP,
    WA_NACHWEIS_GANZE,
    WA_NACHWEIS_REELLE,
    WA_NACHWEIS_ZEILEN,
    WA_NACHWEIS_SPALTEN,
    WA_NACHWEIS_PAARE,
    WA_NACHWEIS_PAARWERTE,
    WA_ANZAHL_EXTREMIERUNGEN,
    WA_EXTREMIERUNG_TYPWORT,
    WA_EXTREMIERUNG_TEXTFORM,
    WA_ANZAHL_UNTEREXTREMIERUNGEN,
    WA_ANZAHL_LASTKOLLEKTIVE,
    WA_LASTKOLLEKTIV_TYPWORT,
    WA_LASTKOLLEKTIV_TEXTFORM,
    WA_ANZAHL_EINTRAEGE,
    WA_EINTRAG_ART,
    WA_EINTRAG_ZIEL,
    WA_ANZAHL_KOLLEKTIVGRUPPEN,
    WA_KOLLEKTIVGRUPPE_CODE,
    // Cross-section library.
    WA_ANZAHL_QUERSCHNITTE,
    WA_NAECHSTE_QUERSCHNITT_ID,
    WA_QUERSCHNITT_FORM,
    WA_QUERSCHNITT_STATUS,
    WA_QUERSCHNITT_ID,
    WA_QUERSCHNITT_SYMMETRIE,
    WA_QUERSCHNITT_PUNKTE,
    WA_QUERSCHNITT_FLAECHE,
    WA_ANZAHL_KRAGARME,
    WA_ANZAHL_STEGPAARE,
    WA_SCHALTER,
    WA_WANDDICKE,
    WA_TORSIONSWIDERSTAND,
    WA_ANZAHL_TEILKANTEN,
    WA_PUNKTNUMMER,
    WA_MITW_SYSTEM,
    WA_SPANNWEITE,
    WA_ANZAHL_BEWEHRUNGSLAGEN,
    WA_BRUECKENART_BEWEHRUNG,
    WA_BEWEHRUNG_VORGABEMODUS,
    WA_STABABSTAND_VORGABE,
    WA_RANDABSTAND_VORGABE,
    WA_STABDURCHMESSER,
    WA_STABABSTAND,
    WA_BEWEHRUNG_LAENGE,
    WA_BEWEHRUNG_FLAECHE,
    WA_RANDABSTAND,
    WA_BEWEHRUNG_MODUS,
    WA_KUS_LAGE,
    WA_KUS_ZEMENTGRUPPE,
    WA_KUS_SPALTEN,
    WA_KUS_MODUS_4227,
    WA_KUS_VERLUST,
    WA_KUS_BETONALTER,
    WA_KUS_ZEILEN,
    WA_KUS_MODUS_EC2,
    WA_KUS_FEUCHTEWAHL,
    WA_KUS_FEUCHTE,
    WA_KUS_ZEMENTKLASSE,
    WA_KUS_BETONSORTE,
    WA_KUS_H0,
    WA_KUS_TEMPERATURZEILEN,
    WA_KUS_DAUER,
    // Options and tendons.
    WA_NORMFAMILIE,
    WA_KOORDINATENSYSTEM,
    WA_ANZAHL_SPANNSTAHLLAGEN,
    WA_SPANNSTAHL_EINGABEMODUS,
    WA_SPANNGLIEDER_JE_LAGE,
    // Member options.
    WA_BETONSORTE_4227,
    WA_BETONSTAHL_4227,
    WA_BETONSORTE,
    WA_BETONSTAHLSORTE,
    WA_ANFORDERUNGSKLASSE,
    WA_VORSPANNGRAD,
    WA_KC_ERMITTLUNG,
    WA_HEBELARM_ERMITTLUNG,
    WA_BEWEHRUNG_AUS,
    WA_NACHWEISSCHALTER,
    WA_ROBUSTHEIT,
    WA_BUEGELNEIGUNG,
    // Global settings.
    WA_BRUECKENTYP,
    WA_RELAXATIONSANSATZ,
    WA_QUERSCHNITTSWERTE_JE_LASTFALL,
    WA_BELASTETE_GLEISE,
    WA_SPANNUNGSDEHNUNGSLINIE,
    WA_ALPHA_VORGABE,
    WA_ANZAHL_KRIECHLASTFAELLE,
    WA_KRIECHLISTE_TYP,
    WORTARTEN
};

struct Wortart {
    int nr;
    const char* name;       // in the message: "'0' ist als Nachweis-Id nicht zulässig (ab 1)."
    WortartForm form;
    int64_t bereiche[3][2]; // WORTART_GANZ: up to three ranges of valid integers
    int paare;
    double kleinste, groesste;  // WORTART_ZAHL, WORTART_GANZZAHL
    uint32_t maske;             // WORTART_BITS
    const char* gueltig;        // the valid set or range as the message gives it
};

namespace wortart_detail {
constexpr int64_t kGroesste = INT32_MAX;
constexpr Wortart Ganz(int nr, const char* name, int64_t lo, int64_t hi, const char* gueltig)
{
    return {nr, name, WORTART_GANZ, {{lo, hi}, {0, 0}, {0, 0}}, 1, 0.0, 0.0, 0, gueltig};
}
constexpr Wortart Menge(int nr, const char* name, int64_t a, int64_t b, int64_t c, int n,
                        const char* gueltig)
{
    return {nr, name, WORTART_GANZ, {{a, a}, {b, b}, {c, c}}, n, 0.0, 0.0, 0, gueltig};
}
constexpr Wortart Zahl(int nr, const char* name, double lo, double hi, const char* gueltig)
{
    return {nr, name, WORTART_ZAHL, {{0, 0}, {0, 0}, {0, 0}}, 0, lo, hi, 0, gueltig};
}
constexpr Wortart Ganzzahl(int nr, const char* name, double lo, double hi, const char* gueltig)
{
    return {nr, name, WORTART_GANZZAHL, {{0, 0}, {0, 0}, {0, 0}}, 0, lo, hi, 0, gueltig};
}
constexpr Wortart Bits(int nr, const char* name, uint32_t maske, const char* gueltig)
{
    return {nr, name, WORTART_BITS, {{0, 0}, {0, 0}, {0, 0}}, 0, 0.0, 0.0, maske, gueltig};
}
constexpr Wortart Bezug(int nr, const char* name, const char* gueltig)
{
    return {nr, name, WORTART_BEZUG, {{0, 0}, {0, 0}, {0, 0}}, 0, 0.0, 0.0, 0, gueltig};
}
constexpr Wortart Schluessel(int nr, const char* wort)
{
    return {nr, wort, WORTART_SCHLUESSEL, {{0, 0}, {0, 0}, {0, 0}}, 0, 0.0, 0.0, 0, wort};
}
constexpr double kWeit = 1e12;  // the strict reader's bound of a real
}  // namespace wortart_detail

// The table, in the order of WortartNr.
inline constexpr Wortart Wortarten[WORTARTEN] = {
    wortart_detail::Zahl(WA_INP_VERSION, "Version der Eingabedatei", 40427.0, 50000.0,
                         "40427 bis 50000"),
    wortart_detail::Schluessel(WA_SCHLUESSEL_BIBLIOTHEK, "BRIDGE_QUERSCHNITTS_LIB"),
    wortart_detail::Schluessel(WA_SCHLUESSEL_OPTIONEN, "OPTIONEN"),
    wortart_detail::Schluessel(WA_SCHLUESSEL_SPANNSTAHL, "SPANNSTAHL"),
    wortart_detail::Schluessel(WA_SCHLUESSEL_GLOBAL, "BRIDGE_GLOBAL_BRIDGE_OPTIONS"),
    wortart_detail::Schluessel(WA_SCHLUESSEL_ANHANG, "ACTIV_NADNAME"),
    wortart_detail::Schluessel(WA_DATEIENDE, "das Ende der Datei"),
    wortart_detail::Ganz(WA_VERSION_BIBLIOTHEK, "Version von BRIDGE_QUERSCHNITTS_LIB", 1, 5,
                         "1 bis 5"),
    wortart_detail::Ganz(WA_VERSION_OPTIONEN, "Version von OPTIONEN", 1, 2, "1 bis 2"),
    wortart_detail::Ganz(WA_VERSION_SPANNSTAHL, "Version von SPANNSTAHL", 1, 1, "1"),
    wortart_detail::Ganz(WA_FORMAT_BAUTEILOPTIONEN, "Format der Bauteiloptionen", 0, 8,
                         "0 bis 8"),
    wortart_detail::Ganz(WA_VERSION_GLOBAL, "Version von BRIDGE_GLOBAL_BRIDGE_OPTIONS", 1, 8,
                         "1 bis 8"),

    wortart_detail::Menge(WA_TEXTMARKE, "Textmarke eines Kopfs", 0, 1, 0, 2, "0 oder 1"),

    wortart_detail::Ganz(WA_ANZAHL_EINWIRKUNGEN, "Anzahl der Einwirkungen", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Menge(WA_EINWIRKUNG_TYP, "Typwort einer Einwirkung", 0, 1, 0, 2,
                          "0 oder 1"),
    wortart_detail::Ganz(WA_EINWIRKUNG_NR, "Nummer einer Einwirkung", 1,
                         wortart_detail::kGroesste, "ab 1"),
    wortart_detail::Ganz(WA_EINWIRKUNG_ID, "Id einer Einwirkung", 1, wortart_detail::kGroesste,
                         "ab 1"),
    wortart_detail::Menge(WA_EINWIRKUNG_CODE, "Code einer Einwirkung", 0, 0, 0, 1, "0"),
    wortart_detail::Ganz(WA_EINWIRKUNG_KATEGORIE, "Kategorie einer Einwirkung", 1, 7,
                         "1 bis 7"),
    wortart_detail::Ganz(WA_EINWIRKUNG_TYPNR, "Typ einer Einwirkung", 1, 11, "1 bis 11"),
    wortart_detail::Bits(WA_EINWIRKUNG_FLAGS, "Kennbits einer Einwirkung", 0x10003u,
                         "Bits 0, 1 und 16"),
    wortart_detail::Bits(WA_EINWIRKUNG_CODEBITS, "Codewort einer Einwirkung", 0x100000Fu,
                         "Bits 0 bis 3 und 24"),
    wortart_detail::Ganz(WA_ANZAHL_ORDNER, "Anzahl der Lastfallordner", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Menge(WA_ORDNER_TYP, "Typ eines Lastfallordners", 1, 30, 1000, 3,
                          "1, 30 oder 1000 (0x3e8)"),
    wortart_detail::Ganz(WA_ORDNER_NR, "Nummer eines Lastfallordners", 1,
                         wortart_detail::kGroesste, "ab 1"),
    wortart_detail::Ganz(WA_ORDNER_ID, "Id eines Lastfallordners", 1, wortart_detail::kGroesste,
                         "ab 1"),
    wortart_detail::Bezug(WA_ORDNER_OBER, "übergeordneter Lastfallordner",
                          "-1 oder ein anderer Ordner der Einwirkung"),
    wortart_detail::Menge(WA_ORDNER_CODE, "Code eines Lastfallordners", 0, 0, 0, 1, "0"),
    wortart_detail::Ganz(WA_ANZAHL_LASTFAELLE, "Anzahl der Lastfälle", 0,
                         wortart_detail::kGroesste, "ab 0"),
    {WA_LASTFALL_TYP, "Typ eines Lastfalls", WORTART_GANZ, {{0, 1}, {30, 55}, {0, 0}}, 2, 0.0,
     0.0, 0, "0, 1 oder 30 bis 55"},
    wortart_detail::Ganz(WA_LASTFALL_NR, "Nummer eines Lastfalls", 1, wortart_detail::kGroesste,
                         "ab 1"),
    wortart_detail::Ganz(WA_LASTFALL_ID, "Id eines Lastfalls", 1, 50000, "1 bis 50000"),
    wortart_detail::Ganz(WA_IMPERFEKTION_ID, "Id einer Imperfektion", 50001,
                         wortart_detail::kGroesste, "ab 50001"),
    wortart_detail::Bezug(WA_LASTFALL_ORDNER, "Lastfallordner eines Lastfalls",
                          "ein Ordner der Einwirkung, -1 nur bei einer Einwirkung ohne Ordner"),
    wortart_detail::Menge(WA_LASTFALL_CODE, "Code eines Lastfalls", 0, 0, 0, 1, "0"),
    wortart_detail::Ganz(WA_LASTFALL_PARAMETERART, "Parameterart eines Lastfalls", 0, 2,
                         "0 bis 2"),
    wortart_detail::Ganz(WA_VEKTOR_ANZAHL, "Anzahl eines Parametervektors", 0, 100000,
                         "0 bis 100000"),
    wortart_detail::Ganz(WA_ANZAHL_LASTFALLDATEN, "Anzahl der Lastfalldaten", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Menge(WA_LASTFALLDATEN_CODE, "Code von Lastfalldaten", 100, 0, 0, 1, "100"),
    wortart_detail::Menge(WA_SCHNITTGROESSEN_GANZE, "Anzahl der Kennwörter der Schnittgrößen",
                          1, 0, 0, 1, "1"),
    wortart_detail::Menge(WA_SCHNITTGROESSEN_ANZAHL, "Anzahl der Schnittgrößen", 6, 0, 0, 1,
                          "6"),

    wortart_detail::Ganz(WA_ANZAHL_NACHWEISE, "Anzahl der Nachweise", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Menge(WA_NACHWEISLISTE_CODE, "Code einer Nachweisliste", 0, 0, 0, 1, "0"),
    wortart_detail::Bits(WA_NACHWEIS_TYPWORT, "Typwort eines Nachweises", 0x10001007u,
                         "Bits 0 bis 2, 12 und 28"),
    wortart_detail::Ganz(WA_NACHWEIS_ID, "Id eines Nachweises", 1, wortart_detail::kGroesste,
                         "ab 1"),
    wortart_detail::Bezug(WA_NACHWEISTYP, "Nachweistyp",
                          "ein Nachweistyp der Nachweisdefinitionen"),
    wortart_detail::Menge(WA_NACHWEIS_GANZE, "Anzahl der ganzen Zahlen eines Nachweises", 10, 0,
                          0, 1, "10"),
    wortart_detail::Menge(WA_NACHWEIS_REELLE, "Anzahl der Zahlen eines Nachweises", 10, 0, 0, 1,
                          "10"),
    wortart_detail::Ganz(WA_NACHWEIS_ZEILEN, "Anzahl der Zeilen eines Nachweises", 0, 100000,
                         "0 bis 100000"),
    wortart_detail::Menge(WA_NACHWEIS_SPALTEN, "Spaltenzahl der Zeilen eines Nachweises", 12, 0,
                          0, 1, "12"),
    wortart_detail::Ganz(WA_NACHWEIS_PAARE, "Anzahl der Paare eines Nachweises", 0, 1000000,
                         "0 bis 1000000"),
    wortart_detail::Menge(WA_NACHWEIS_PAARWERTE, "Spaltenzahl der Paare eines Nachweises", 2, 0,
                          0, 1, "2"),
    wortart_detail::Ganz(WA_ANZAHL_EXTREMIERUNGEN, "Anzahl der Extremierungen", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Bits(WA_EXTREMIERUNG_TYPWORT, "Typwort einer Extremierung", 0x3F0003u,
                         "Bits 0, 1 und 16 bis 21"),
    wortart_detail::Ganz(WA_EXTREMIERUNG_TEXTFORM, "Kennung einer Extremierung", 1, 3,
                         "1 bis 3"),
    wortart_detail::Ganz(WA_ANZAHL_UNTEREXTREMIERUNGEN, "Anzahl der Unterextremierungen", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Ganz(WA_ANZAHL_LASTKOLLEKTIVE, "Anzahl der Lastkollektive", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Bits(WA_LASTKOLLEKTIV_TYPWORT, "Typwort eines Lastkollektivs", 0x380003u,
                         "Bits 0, 1 und 19 bis 21"),
    wortart_detail::Menge(WA_LASTKOLLEKTIV_TEXTFORM, "Kennung eines Lastkollektivs", 1, 0, 0, 1,
                          "1"),
    wortart_detail::Ganz(WA_ANZAHL_EINTRAEGE, "Anzahl der Einträge", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Menge(WA_EINTRAG_ART, "Art eines Eintrags", 1, 2, 0, 2,
                          "1 (Einwirkung) oder 2 (Lastfall)"),
    wortart_detail::Bezug(WA_EINTRAG_ZIEL, "Ziel eines Eintrags",
                          "eine Einwirkung oder ein Lastfall des Einwirkungsbaums"),
    wortart_detail::Ganz(WA_ANZAHL_KOLLEKTIVGRUPPEN, "Anzahl der Lastkollektivgruppen", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Menge(WA_KOLLEKTIVGRUPPE_CODE, "Code einer Lastkollektivgruppe", 0, 100, 0,
                          2, "0 oder 100"),

    wortart_detail::Ganz(WA_ANZAHL_QUERSCHNITTE, "Anzahl der Querschnitte", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Ganz(WA_NAECHSTE_QUERSCHNITT_ID, "nächste Querschnitts-Id", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Ganz(WA_QUERSCHNITT_FORM, "Querschnittsform", 0, 4, "0 bis 4"),
    wortart_detail::Ganz(WA_QUERSCHNITT_STATUS, "Status eines Querschnitts", -1, 1, "-1 bis 1"),
    wortart_detail::Ganz(WA_QUERSCHNITT_ID, "Querschnitts-Id", 0, wortart_detail::kGroesste,
                         "ab 0"),
    wortart_detail::Menge(WA_QUERSCHNITT_SYMMETRIE, "Symmetrie eines Querschnitts", 0, 1, 0, 2,
                          "0 oder 1"),
    wortart_detail::Bezug(WA_QUERSCHNITT_PUNKTE, "Punktzahl eines Querschnitts",
                          "die Punktzahl der Form"),
    wortart_detail::Bezug(WA_QUERSCHNITT_FLAECHE, "Umriss eines Querschnitts",
                          "Punkte, die eine Fläche größer 0 umschließen"),
    wortart_detail::Ganz(WA_ANZAHL_KRAGARME, "Anzahl der Kragarme", 0, 6, "0 bis 6"),
    wortart_detail::Ganz(WA_ANZAHL_STEGPAARE, "Anzahl der Steg-Eckpaare", 0, 16, "0 bis 16"),
    wortart_detail::Menge(WA_SCHALTER, "Schalter", 0, 1, 0, 2, "0 oder 1"),
    wortart_detail::Zahl(WA_WANDDICKE, "Wanddicke", 0.0, wortart_detail::kWeit, "ab 0 cm"),
    wortart_detail::Zahl(WA_TORSIONSWIDERSTAND, "Torsionswiderstand", 0.0,
                         wortart_detail::kWeit, "ab 0"),
    wortart_detail::Ganz(WA_ANZAHL_TEILKANTEN, "Anzahl der Teilkanten eines Kragarms", 0, 8,
                         "0 bis 8"),
    wortart_detail::Bezug(WA_PUNKTNUMMER, "Punktnummer", "ein Punkt des Umrisses"),
    wortart_detail::Ganz(WA_MITW_SYSTEM, "System der mitwirkenden Breite", 0, 3, "0 bis 3"),
    wortart_detail::Zahl(WA_SPANNWEITE, "Spannweite oder Stelle", 0.0, wortart_detail::kWeit,
                         "ab 0 cm"),
    wortart_detail::Bezug(WA_ANZAHL_BEWEHRUNGSLAGEN, "Anzahl der Bewehrungslagen",
                          "die Lagenzahl der Form"),
    wortart_detail::Ganz(WA_BRUECKENART_BEWEHRUNG, "Brückenart der Bewehrung", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Menge(WA_BEWEHRUNG_VORGABEMODUS, "Vorgabeart der Bewehrung", 1, 2, 0, 2,
                          "1 oder 2"),
    wortart_detail::Zahl(WA_STABABSTAND_VORGABE, "Stababstand der Vorgabe", 1.0, 30.0,
                         "1 bis 30 cm, wie im Blatt Bewehrung"),
    wortart_detail::Zahl(WA_RANDABSTAND_VORGABE, "Randabstand der Vorgabe", 0.5, 15.0,
                         "0,5 bis 15 cm, wie im Blatt Bewehrung"),
    wortart_detail::Ganz(WA_STABDURCHMESSER, "Stabdurchmesser", 0, 10,
                         "Kennzahl 0 bis 10 der Durchmesserliste"),
    wortart_detail::Zahl(WA_STABABSTAND, "Stababstand", 0.0, wortart_detail::kWeit, "ab 0 cm"),
    wortart_detail::Zahl(WA_BEWEHRUNG_LAENGE, "Länge einer Bewehrungslage", 0.0,
                         wortart_detail::kWeit, "ab 0 cm"),
    wortart_detail::Zahl(WA_BEWEHRUNG_FLAECHE, "Bewehrungsfläche", 0.0, wortart_detail::kWeit,
                         "ab 0 cm²"),
    wortart_detail::Zahl(WA_RANDABSTAND, "Randabstand", 0.0, wortart_detail::kWeit, "ab 0 cm"),
    wortart_detail::Menge(WA_BEWEHRUNG_MODUS, "Eingabeart einer Bewehrungslage", 0, 1, 2, 3,
                          "0, 1 oder 2"),
    wortart_detail::Ganz(WA_KUS_LAGE, "Lage des Bauteils (Kriechen)", 0, 3, "0 bis 3"),
    wortart_detail::Ganz(WA_KUS_ZEMENTGRUPPE, "Zementgruppe", 0, 2, "0 bis 2"),
    wortart_detail::Ganz(WA_KUS_SPALTEN, "Anzahl der Zeitpunkte (Kriechen)", 0, 5, "0 bis 5"),
    wortart_detail::Ganz(WA_KUS_MODUS_4227, "Rechenmodus (Kriechen)", 1, 4, "1 bis 4"),
    wortart_detail::Zahl(WA_KUS_VERLUST, "Spannkraftverlust", 0.0, wortart_detail::kWeit,
                         "ab 0 %, wie im Blatt Kriechen und Schwinden"),
    wortart_detail::Zahl(WA_KUS_BETONALTER, "Betonalter", 0.0, 999999.0,
                         "0 bis 999999 Tage, wie das Feld im Blatt Kriechen und Schwinden"),
    wortart_detail::Ganz(WA_KUS_ZEILEN, "Anzahl der Zeitpunkte (Kriechen)", 0, 5, "0 bis 5"),
    wortart_detail::Ganz(WA_KUS_MODUS_EC2, "Rechenmodus (Kriechen)", 0, 3, "0 bis 3"),
    wortart_detail::Ganz(WA_KUS_FEUCHTEWAHL, "Wahl der Feuchte", 1, 5, "1 bis 5"),
    wortart_detail::Zahl(WA_KUS_FEUCHTE, "relative Feuchte", 40.0, 100.0,
                         "40 bis 100 %, wie im Blatt Kriechen und Schwinden"),
    wortart_detail::Ganz(WA_KUS_ZEMENTKLASSE, "Zementklasse", 0, 3, "0 bis 3"),
    wortart_detail::Ganz(WA_KUS_BETONSORTE, "Betonsorte (Kriechen)", 0, 20, "0 bis 20"),
    wortart_detail::Zahl(WA_KUS_H0, "wirksame Dicke h0", 0.0, wortart_detail::kWeit,
                         "ab 0 mm"),
    wortart_detail::Ganz(WA_KUS_TEMPERATURZEILEN, "Zeilen der Temperaturtabelle", 0, 20,
                         "0 bis 20"),
    wortart_detail::Zahl(WA_KUS_DAUER, "Dauer der Temperaturtabelle", 0.0, 999999.0,
                         "0 bis 999999 Tage"),

    wortart_detail::Menge(WA_NORMFAMILIE, "Normfamilie", 0, 1, 3, 3,
                          "0 (DIN 4227), 1 (DIN FB 102) oder 3 (Eurocode 2)"),
    wortart_detail::Menge(WA_KOORDINATENSYSTEM, "Koordinatensystem der Schnittgrößen", 1, 2, 0,
                          2, "1 oder 2"),
    wortart_detail::Ganz(WA_ANZAHL_SPANNSTAHLLAGEN, "Anzahl der Spannstahllagen", 0, 50,
                         "0 bis 50, wie im Blatt Spannstahl"),
    wortart_detail::Ganz(WA_SPANNSTAHL_EINGABEMODUS, "Eingabeart des Spannstahls", 0, 4,
                         "0 (keine gewählt) bis 4"),
    // 0: a layer without tendons, which carries no steel and is left out of the proofs.
    wortart_detail::Ganzzahl(WA_SPANNGLIEDER_JE_LAGE, "Anzahl der Spannglieder einer Lage", 0.0,
                             999.0, "ganze Zahl von 0 bis 999"),

    wortart_detail::Ganz(WA_BETONSORTE_4227, "Betonsorte (DIN 4227)", 0, 4, "0 bis 4"),
    wortart_detail::Ganz(WA_BETONSTAHL_4227, "Betonstahlsorte (DIN 4227)", 0, 2, "0 bis 2"),
    wortart_detail::Ganz(WA_BETONSORTE, "Betonsorte", 0, 20, "0 bis 20"),
    wortart_detail::Ganz(WA_BETONSTAHLSORTE, "Betonstahlsorte", 0, 5, "0 bis 5"),
    wortart_detail::Ganz(WA_ANFORDERUNGSKLASSE, "Anforderungsklasse", 1, 5, "1 bis 5 (A bis E)"),
    wortart_detail::Menge(WA_VORSPANNGRAD, "Vorspanngrad", 0, 1, 0, 2,
                          "0 (beschränkt) oder 1 (voll)"),
    wortart_detail::Menge(WA_KC_ERMITTLUNG, "Ermittlung von kc", 1, 2, 0, 2, "1 oder 2"),
    wortart_detail::Menge(WA_HEBELARM_ERMITTLUNG, "Ermittlung des Hebelarms", 1, 2, 0, 2,
                          "1 oder 2"),
    wortart_detail::Menge(WA_BEWEHRUNG_AUS, "Bewehrung des gevouteten Stabs", 1, 2, 0, 2,
                          "1 (Anfang) oder 2 (Ende)"),
    wortart_detail::Menge(WA_NACHWEISSCHALTER, "Nachweisschalter", 0, 1, 0, 2, "0 oder 1"),
    wortart_detail::Ganz(WA_ROBUSTHEIT, "Robustheitsbewehrung", 0, 3, "0 bis 3"),
    wortart_detail::Zahl(WA_BUEGELNEIGUNG, "Bügelneigung", 30.0, 90.0,
                         "30 bis 90 Grad, wie im Blatt der Bauteiloptionen"),

    wortart_detail::Ganz(WA_BRUECKENTYP, "Brückentyp", 0, 2,
                         "0 (Straße), 1 (Fußgänger) oder 2 (Eisenbahn)"),
    wortart_detail::Ganz(WA_RELAXATIONSANSATZ, "Relaxationsansatz", 1, 4, "1 bis 4"),
    wortart_detail::Ganz(WA_QUERSCHNITTSWERTE_JE_LASTFALL, "Querschnittswerte je Lastfallart", 1,
                         5, "1 bis 5"),
    wortart_detail::Ganz(WA_BELASTETE_GLEISE, "Anzahl der belasteten Gleise", 1, 3, "1 bis 3"),
    wortart_detail::Ganz(WA_SPANNUNGSDEHNUNGSLINIE, "Spannungsdehnungslinie für Beton", 1, 3,
                         "1 bis 3"),
    wortart_detail::Menge(WA_ALPHA_VORGABE, "Vorgabe von alpha", 1, 2, 0, 2,
                          "1 (berechnet) oder 2 (vorgegeben)"),
    wortart_detail::Ganz(WA_ANZAHL_KRIECHLASTFAELLE, "Anzahl der Kriechlastfälle", 0,
                         wortart_detail::kGroesste, "ab 0"),
    wortart_detail::Menge(WA_KRIECHLISTE_TYP, "Art einer Kriechlastfallliste", 0, 1, 0, 2,
                          "0 (eigene) oder 1 (Standard)"),
};

// Every entry stands at its number.
constexpr bool Wortarten_In_Ordnung(void)
{
    for (int i = 0; i < WORTARTEN; ++i)
        if (Wortarten[i].nr != i) return false;
    return true;
}
static_assert(Wortarten_In_Ordnung(), "every word kind stands at its number");

#endif
