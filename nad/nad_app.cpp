// Application registry of the suite: reading the APP<nnnn>.DEF files of the program folders, the
// current application, and the titles and literature references of standard documents.
#include "nad/nad_app.h"

#include <cctype>
#include <cstring>

#include "juvlib/juv_heap.h"
#include "juvlib/juv_param.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec69.h"
#include "nad/nad_registry.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"

// Keeps the list of applications read from the APP*.DEF files in the folders below EXEC, and
// serves titles and literature references from two constant tables. Load_Application_Registry
// fills AnwendungsRegister once and then lets Determine_Application look up the host's application
// number in it; without a match the register is set to all parts and all rows.
// Free_Application_Registry returns it to this start value. The title and literature functions do
// not use the register: they depend on the document number, the norm variant and, for literature,
// the fire pre-standard and the active annex. Both answer from static buffers that their next call
// overwrites.
NadAnwendungsRegister AnwendungsRegister = {0, nullptr, 0, 0, 0, -1, NAD_ALLE_TEILE, 1};

namespace {

// TEXT is tied to the "%99s" in Read_App_File: 99 characters and the terminator. Change both
// together.
enum { ZEILE = 512, TEXT = 100 };

// Kept as unsigned values and cast to char for each comparison: where char is signed, a byte 0xAE
// read from a file is -82 and would never equal 174.
const unsigned char GUILLEMET_AUF = 0xAE, GUILLEMET_ZU = 0xAF;

// «text» after a line that begins with keyword: on that line, else from the lines after it.
bool Keyword_Text(FILE* fp, const char* keyword, char* buf) {
    // Each search starts at the top of the file, so the order of the keywords in it does not
    // matter. It also means that a caller loses its reading position.
    std::rewind(fp);
    const size_t n = std::strlen(keyword);
    char line[ZEILE];
    while (crt_fgets_line(line, sizeof line, fp)) {
        // Only the beginning of the line is compared, so the keyword must stand in the first
        // column and the first such line decides.
        if (std::strncmp(line, keyword, n) != 0) continue;
        const char* open = std::strchr(line + n, static_cast<char>(GUILLEMET_AUF));
        // With no opening mark on the keyword's own line, Read_Quoted_Name goes on from the line
        // after it. The result true then says that the keyword was found.
        if (!open) {
            Read_Quoted_Name(fp, buf);
            return true;
        }
        int k = 0;
        // The copy ends at the closing mark, at the end of the line or after 99 characters,
        // whichever comes first, so a text without a closing mark is still taken.
        for (const char* p = open + 1; *p && *p != static_cast<char>(GUILLEMET_ZU) &&
                                       *p != '\n' && k < TEXT - 1;
             ++p)
            buf[k++] = *p;
        // An empty pair of marks gives an empty text and still returns true; the caller's default
        // applies only when the keyword is missing.
        buf[k] = '\0';
        return true;
    }
    // buf has not been written here, so callers must take their default instead of reading it.
    return false;
}

// One registry file; false when it registers nothing.
bool Read_App_File(FILE* fp, const char* dir, int32_t number, NadAnwendung* e) {
    // Slots of zeilenMaske that get no word must be null, because Free_Application_Registry frees
    // each slot that is not null.
    std::memset(e, 0, sizeof *e);
    int nads = 0;
    // This must come before the Keyword_Text calls: the words of a negative #NADS are read from
    // the position where this search leaves the file, and Keyword_Text rewinds it.
    if (!Find_Keyword_Line("#NADS", fp, &nads) || nads == 0) return false;
    e->nummer = number;
    // A positive number is the part mask itself. A negative one announces a list of words, one for
    // each Eurocode slot, from which the mask is built.
    if (nads > 0) {
        e->teilMaske = nads;
    } else {
        e->hatZeilenMasken = 1;
        char word[TEXT];
        for (int i = 0; i < NAD_EUROCODES && std::fscanf(fp, "%99s", word) == 1; ++i) {
            // A single character other than "1" leaves its slot null and its bit clear, but still
            // uses up the index. The words "0 1 0110" fill slots 1 and 2 and give the mask 2 + 4 =
            // 6.
            if (std::strlen(word) <= 1 && std::strcmp(word, "1") != 0) continue;
            e->zeilenMaske[i] = JUV_STRDUP(word);
            e->teilMaske |= 1 << i;
        }
    }
    char text[TEXT];
    // Without #NAME the application is called after its program folder.
    e->name = JUV_STRDUP(Keyword_Text(fp, "#NAME", text) ? text : dir);
    // The test of p covers a failed copy. The cast to unsigned char is needed because toupper is
    // undefined for negative values other than EOF, which umlauts can be where char is signed.
    for (char* p = e->name; p && *p; ++p)
        *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    e->service = JUV_STRDUP(Keyword_Text(fp, "#SERVICE", text) ? text : "Bauteil");
    // A #GROUP line takes precedence over #SERVICE and over the default "Bauteil"; the text stored
    // before is freed first.
    if (Find_Keyword_Line("#GROUP", fp, nullptr)) {
        Read_Quoted_Name(fp, text);
        JUV_FREE(e->service);
        e->service = JUV_STRDUP(text);
    }
    return true;
}

// Takes a flat copy: the strings of e belong to the register from here on, and
// Free_Application_Registry frees them. The array may move when it grows, so a pointer to an entry
// does not outlast the next append; auswahl is an index for that reason.
void Append_Entry(const NadAnwendung& e) {
    NadAnwendungsRegister& r = AnwendungsRegister;
    auto* grown = static_cast<NadAnwendung*>(
        r.eintraege ? JUVRealloc(__FILE__, __LINE__, "null", r.eintraege,
                                 sizeof(NadAnwendung) * static_cast<size_t>(r.anzahl + 1))
                    : JUV_CALLOC(1, sizeof(NadAnwendung)));
    // The list and its count change only after the memory has been obtained.
    if (!grown) return;
    r.eintraege = grown;
    r.eintraege[r.anzahl++] = e;
}

// dir is the bare folder name below exec; it also serves as the name of applications that give
// none.
void Read_Program_Dir(const char* exec, const char* dir) {
    char pattern[ZEILE];
    crt_snprintf(pattern, sizeof pattern, "%s/%s/APP*.DEF", exec, dir);
    DOSFindData fd;
    if (DOSFindFirstFile(pattern, &fd) != 0) return;
    do {
        int number = 0;
        // In a do loop, continue goes to the condition, so DOSFindNext still moves on to the next
        // file.
        if (fd.attrib & DOS_ATTR_DIRECTORY) continue;
        // The number follows the three letters "APP" and is read from at most four characters:
        // APP0012.DEF gives 12. Zero is refused because Determine_Application uses it for "no
        // application".
        if (std::sscanf(fd.name + 3, "%4d", &number) != 1 || number <= 0) continue;
        char path[ZEILE];
        crt_snprintf(path, sizeof path, "%s/%s/%s", exec, dir, fd.name);
        FILE* fp = std::fopen(path, "r");
        if (!fp) continue;
        NadAnwendung e;
        if (Read_App_File(fp, dir, number, &e)) Append_Entry(e);
        std::fclose(fp);
    } while (DOSFindNext(&fd) == 0);
    DOSFindClose(&fd);
}

// The current application from the host's application number.
void Determine_Application(void) {
    // Also works before the files have been read: with an empty list it ends in the unrestricted
    // state below.
    NadAnwendungsRegister& r = AnwendungsRegister;
    r.nummer = -1;
    const int number = CurOb_Application_Number();
    // Host number 0 skips the search. If two files carry the same number, the one found first
    // wins.
    for (int i = 0; number != 0 && i < r.anzahl; ++i)
        if (r.eintraege[i].nummer == number) {
            r.optimieren = 1;
            r.auswahl = i;
            r.nummer = number;
            r.alleZeilen = 0;
            r.teilMaske = r.eintraege[i].teilMaske;
            return;
        }
    // Reached for host number 0 and for a number that is not registered; both end as nummer 0.
    // auswahl 0 is also a valid index, so it means something only while nummer is not 0.
    r.optimieren = 0;
    r.auswahl = 0;
    r.nummer = 0;
    r.teilMaske = NAD_ALLE_TEILE;
    r.alleZeilen = 1;
}

// ---- Titles -----------------------------------------------------------------------------------

struct Titel {
    // Null marks a number without a title; Get_Norm_Dokument_Titel then returns an empty text.
    const char* lang;
    const char* kurz;
    const char* ausgabe;    // norm variant 1
    const char* ausgabe0;   // norm variant 0, or null when the same
};

// The index is the document number, so the empty rows must stay: removing one would shift the
// titles after it. Numbers such as 14 or 19 have no title here but do have literature below.
const Titel Titel_Tabelle[30] = {
    {"DIN 1045", "DIN 1045", "7.88", nullptr},
    {"DIN 1045-1", "DIN 1045-1", "7.01", "8.08"},
    {"DIN-Fachbericht 102", "DIN-Fb 102", "3.03", "3.09"},
    {"ÖNORM B 4700", "ÖN B 4700", "6.01", nullptr},
    {"DIN EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11", nullptr},
    {"DIN-Fachbericht 101", "DIN-Fb 101", "3.03", "3.09"},
    {"DIN-Fachbericht 103", "DIN-Fb 103", "3.03", "3.09"},
    {"DIN-Fachbericht 104", "DIN-Fb 104", "3.03", "3.09"},
    {"DIN 1055-100", "DIN 1055-100", "3.01", nullptr},
    {"DIN 1053-100", "DIN 1053-100", "9.07", nullptr},
    {"DIN EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10", nullptr},
    {"DIN EN 1990 (EC 0)", "EC 0", "12.10", nullptr},
    {"DIN EN 1993-1-1 (EC 3)", "EC 3", "12.10", nullptr},
    {"DIN EN 1993-1-8 (EC 3, Anschlüsse)", "EC 3-1-8", "12.10", nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {"DIN 18800", "DIN 18800", "11.08", nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {"DIN EN 1992-2 (EC 2, Betonbrücken)", "EC 2-2", "12.10", nullptr},
    {"DIN EN 1996-1-1 (EC 6)", "EC 6", "2.13", nullptr},
    {"DIN EN 1991 (EC 1)", "EC 1", "12.10", nullptr},
    {"DIN EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "12.10", nullptr},
    {"DIN 18800", "DIN 18800", "11.08", nullptr},
    {"DIN EN 1993-1-9 (EC 3, Ermüdung)", "EC 3-1-9", "12.10", nullptr},
    {"DIN EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10", nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {"DIN EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14", nullptr},
};

// ---- Literature ---------------------------------------------------------------------------------

// Keys of the variant texts: DIN 1045-1 under norm variant 0, the fire pre-standard.
enum { LIT_DIN1045_1_V0 = 101, LIT_VORNORM_BRAND = 110 };

// One row is one output line. A long reference continues in the following rows, indented by two
// blanks.
struct Literatur {
    // A document number from 0 to 29 or one of the variant keys. Those lie above the range that
    // Get_Norm_Literatur accepts, so a caller reaches them only through the norm variant or the
    // fire pre-standard.
    int nummer;
    int na;  // only with the annex "Deutschland" active
    const char* text;
};

// Rows of the same number come out in table order, so the continuation lines must stay behind
// their first line.
const Literatur Literatur_Tabelle[] = {
    {0, 0, "DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"},
    {0, 0, "DAfStb-Heft 400: Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,"},
    {0, 0, "  Beuth Verlag, Berlin 1989"},
    {1, 0, "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton - Teil 1: Bemessung und Konstruktion, Juli 2001"},
    {1, 0, "DIN 1045-1 Berichtigung 2, Juni 2005"},
    {1, 0, "DAfStb-Heft 525: Erläuterungen zu DIN 1045-1, Beuth Verlag, Berlin 2003"},
    {1, 0, "DAfStb-Heft 525 Berichtigung 1, Mai 2005"},
    {LIT_DIN1045_1_V0, 0, "DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton -"},
    {LIT_DIN1045_1_V0, 0, "  Teil 1: Bemessung und Konstruktion, August 2008"},
    {LIT_DIN1045_1_V0, 0, "DAfStb-Heft 525: Erläuterungen zu DIN 1045-1, Beuth Verlag, Berlin 2010"},
    {2, 0, "DIN-Fachbericht 102: Betonbrücken, März 2009"},
    {3, 0, "ÖNORM B 4700: Stahlbetontragwerke - EUROCODE-nahe Berechnung, Bemessung und"},
    {3, 0, "  konstruktive Durchbildung, Juni 2001"},
    {4, 0, "DIN EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -"},
    {4, 0, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"},
    {4, 0, "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"},
    {4, 1, "DIN EN 1992-1-1/NA, Nationaler Anhang zur DIN EN 1992-1-1, Ausgabe Januar 2011"},
    {5, 0, "DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"},
    {8, 0, "DIN 1055-100: Einwirkungen auf Tragwerke - Teil 100: Grundlagen der Tragwerksplanung,"},
    {8, 0, "  Sicherheitskonzept und Bemessungsregeln, März 2001"},
    {9, 0, "DIN 1053-100: Mauerwerk - Teil 100: Berechnung auf der Grundlage des"},
    {9, 0, "  semiprobabilistischen Sicherheitskonzepts, September 2007"},
    {10, 0, "DIN EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {10, 0, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"},
    {10, 0, "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010"},
    {10, 1, "DIN EN 1992-1-2/NA, Nationaler Anhang zur DIN EN 1992-1-2, Ausgabe Dezember 2010"},
    {LIT_VORNORM_BRAND, 0, "DIN V ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -"},
    {LIT_VORNORM_BRAND, 0, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"},
    {LIT_VORNORM_BRAND, 0, "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997"},
    {LIT_VORNORM_BRAND, 1, "DIN V ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000"},
    {11, 0, "DIN EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;"},
    {11, 0, "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"},
    {11, 1, "DIN EN 1990/NA, Nationaler Anhang zur DIN EN 1990, Ausgabe Dezember 2010"},
    {12, 0, "DIN EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {12, 0, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"},
    {12, 0, "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010"},
    {12, 0, "  DIN EN 1993-1-1/A1, Ergänzungen zur DIN EN 1993-1-1, Ausgabe Juli 2014"},
    {12, 1, "DIN EN 1993-1-1/NA, Nationaler Anhang zur DIN EN 1993-1-1, Ausgabe September 2017"},
    {13, 0, "DIN EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {13, 0, "  Teil 1-8: Bemessung von Anschlüssen;"},
    {13, 0, "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"},
    {13, 1, "DIN EN 1993-1-8/NA, Nationaler Anhang zur DIN EN 1993-1-8, Ausgabe Dezember 2010"},
    {14, 0, "DIN 4085, Baugrund - Berechnung des Erddrucks, Oktober 2007"},
    {15, 0, "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, Januar 2005"},
    {16, 0, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, November 2008"},
    {16, 0, "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle -"},
    {16, 0, "  Knicken von Stäben und Stabwerken, November 2008"},
    {16, 0, "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, November 2008"},
    {17, 0, "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, April 1988"},
    {17, 0, "DIN 1052 Teil 1/A1: Holzbauwerke - Änderung A1, Oktober 1996"},
    {18, 0, "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken -"},
    {18, 0, "  Allgemeine Bemessungsregeln und Bemessungsregeln für den Hochbau, Dezember 2008"},
    {19, 0, "DIN EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {19, 0, "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"},
    {19, 0, "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"},
    {19, 1, "DIN EN 1995-1-1/NA, Nationaler Anhang zur DIN EN 1995-1-1, Ausgabe Dezember 2010"},
    {19, 1, "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -"},
    {19, 1, "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"},
    {20, 0, "DIN EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {20, 0, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"},
    {20, 0, "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"},
    {20, 1, "DIN EN 1995-1-2/NA, Nationaler Anhang zur DIN EN 1995-1-2, Ausgabe Dezember 2010"},
    {21, 0, "DIN EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {21, 0, "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"},
    {21, 0, "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"},
    {21, 1, "DIN EN 1992-2/NA, Nationaler Anhang zur DIN EN 1992-2, Ausgabe April 2013"},
    {22, 0, "DIN EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -"},
    {22, 0, "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"},
    {22, 0, "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"},
    {22, 1, "DIN EN 1996-1-1/NA, Nationaler Anhang zur DIN EN 1996-1-1, Ausgabe Mai 2012"},
    {23, 0, "DIN EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;"},
    {23, 0, "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010"},
    {23, 1, "DIN EN 1991/NA, Nationaler Anhang zur DIN EN 1991, Ausgabe Dezember 2010"},
    {24, 0, "DIN EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"},
    {24, 0, "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009, Ausgabe Dezember 2010"},
    {24, 1, "DIN EN 1993-1-5/NA, Nationaler Anhang zur DIN EN 1993-1-5, Ausgabe Dezember 2010"},
    {25, 0, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
    {26, 0, "DIN EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"},
    {26, 0, "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010"},
    {26, 1, "DIN EN 1993-1-9/NA, Nationaler Anhang zur DIN EN 1993-1-9, Ausgabe Dezember 2010"},
    {27, 0, "DIN EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;"},
    {27, 0, "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"},
    {27, 1, "DIN EN 1993-6/NA, Nationaler Anhang zur DIN EN 1993-6, Ausgabe Dezember 2010"},
    {28, 0, "DIN EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -"},
    {28, 0, "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;"},
    {28, 0, "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"},
    {28, 1, "DIN EN 1991-3/NA, Nationaler Anhang zur DIN EN 1991-3, Ausgabe Dezember 2010"},
    {29, 0, "DIN EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -"},
    {29, 0, "  Teil 1-1: Allgemeine Bemessungsregeln;"},
    {29, 0, "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"},
    {29, 1, "DIN EN 1999-1-1/NA, Nationaler Anhang zur DIN EN 1999-1-1, Ausgabe Mai 2013"},
    {29, 1, "DIN EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen"},
};

}  // namespace

void Load_Application_Registry(void) {
    NadAnwendungsRegister& r = AnwendungsRegister;
    // Later calls return at once; only Free_Application_Registry makes a new reading possible.
    if (r.geladen) return;
    const char* exec = JUVGetEnv("EXEC");
    // Without EXEC, geladen stays unset, so a later call tries again.
    if (!exec || !*exec) return;
    char pattern[ZEILE];
    crt_snprintf(pattern, sizeof pattern, "%s/*.*", exec);
    // Read once: a folder without program folders is as read as one with them.
    DOSFindData dir;
    if (DOSFindFirstDirectory(pattern, &dir) == 0) {
        do {
            Read_Program_Dir(exec, dir.name);
        } while (DOSFindNext(&dir) == 0);
        DOSFindClose(&dir);
    }
    // Must follow the reading, since it searches the list. It also replaces a result of 0 that
    // Get_Application_Number may have stored while the list was still empty.
    Determine_Application();
    r.geladen = 1;
}

// A negative nummer means not yet determined. The result is then kept, so a later change of the
// host's number goes unnoticed until the register is loaded or freed. This function does not read
// the files itself.
int Get_Application_Number(void) {
    if (AnwendungsRegister.nummer < 0) Determine_Application();
    return AnwendungsRegister.nummer;
}

// Frees the strings of the entries before the array that holds their pointers.
void Free_Application_Registry(void) {
    NadAnwendungsRegister& r = AnwendungsRegister;
    for (int i = 0; i < r.anzahl; ++i) {
        NadAnwendung& e = r.eintraege[i];
        if (e.name) JUV_FREE(e.name);
        if (e.service) JUV_FREE(e.service);
        for (char* m : e.zeilenMaske)
            if (m) JUV_FREE(m);
    }
    if (r.eintraege) JUV_FREE(r.eintraege);
    // Must match the initial value at the top of the file, so that Load_Application_Registry finds
    // the same state as at program start.
    r = NadAnwendungsRegister{0, nullptr, 0, 0, 0, -1, NAD_ALLE_TEILE, 1};
}

// The returned text is valid until the next call, so two titles cannot be used side by side
// without copying the first. An unknown number gives an empty text, not null.
const char* Get_Norm_Dokument_Titel(int nummer, int mit_ausgabe, int kurz) {
    static char titel[160];
    titel[0] = '\0';
    if (nummer < 0 || nummer >= 30 || !Titel_Tabelle[nummer].lang) return titel;
    const Titel& t = Titel_Tabelle[nummer];
    // Both switches count only when they are exactly 1; any other value means the long name, or no
    // edition.
    const char* name = kurz == 1 ? t.kurz : t.lang;
    if (mit_ausgabe != 1) {
        crt_snprintf(titel, sizeof titel, "%s", name);
        return titel;
    }
    const bool alt = Get_Norm_Variante() == 0;
    // Document 2 gives "3.09" under variant 0 and "3.03" otherwise; document 4 has a single
    // edition, "1.11", for both.
    const char* ausgabe = alt && t.ausgabe0 ? t.ausgabe0 : t.ausgabe;
    const size_t n = std::strlen(name);
    // Document 1 in long form becomes "DIN 1045-1 (7.01) mit Ber.2 (6.05)", under variant 0 "DIN
    // 1045-1 (8.08)". The long name of document 4 ends in a parenthesis and becomes "DIN EN
    // 1992-1-1 (EC 2, Hochbau, 1.11)", its short name "EC 2 (1.11)".
    if (nummer == 1 && !alt && kurz != 1)
        crt_snprintf(titel, sizeof titel, "%s (%s) mit Ber.2 (6.05)", name, ausgabe);
    else if (n > 0 && name[n - 1] == ')')
        // The edition goes inside the closing parenthesis.
        crt_snprintf(titel, sizeof titel, "%.*s, %s)", static_cast<int>(n - 1), name, ausgabe);
    else
        crt_snprintf(titel, sizeof titel, "%s (%s)", name, ausgabe);
    return titel;
}

// Returns the number of lines and, if zeilen is given, a pointer to the static lines. Pass null to
// get the count alone; even then the lines of an earlier call are overwritten.
int Get_Norm_Literatur(int nummer, NormLiteraturZeile** zeilen) {
    static NormLiteraturZeile lines[NORM_LITERATUR_ZEILEN];
    std::memset(lines, 0, sizeof lines);
    if (zeilen) *zeilen = lines;
    // These two documents have no literature rows; the caller gets a null pointer along with the
    // count 0.
    if (nummer == 6 || nummer == 7) {
        if (zeilen) *zeilen = nullptr;
        return 0;
    }
    // An unknown number yields one line, which is empty because the buffer has just been cleared.
    if (nummer < 0 || nummer >= 30) return 1;
    int key = nummer;
    // The variant keys replace the number, so the rows of the regular edition are left out and the
    // two are never mixed.
    if (nummer == 1 && Get_Norm_Variante() == 0) key = LIT_DIN1045_1_V0;
    if (nummer == 10 && Get_Vornorm_Brandfall()) key = LIT_VORNORM_BRAND;
    const char* active = nullptr;
    int count = 0;
    for (const Literatur& l : Literatur_Tabelle) {
        // Rows beyond the capacity of the buffer are dropped without notice; check
        // NORM_LITERATUR_ZEILEN when adding rows to a document.
        if (l.nummer != key || count >= NORM_LITERATUR_ZEILEN) continue;
        if (l.na) {
            // The annex name is fetched only when the first annex row comes up. If there is none,
            // annex rows are skipped: document 4 gives three lines, and a fourth with
            // "Deutschland" active.
            if (!active) active = Get_Active_NAD_Name();
            if (!active || std::strcmp(active, "Deutschland") != 0) continue;
        }
        crt_snprintf(lines[count++], NORM_LITERATUR_BREITE, "%s", l.text);
    }
    return count;
}
