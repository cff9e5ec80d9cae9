// The tendon library in fixed tables, as the maker's editing tool holds it: the makers, one
// table of all procedures in file order with ten duct entries each, read from the maker's file
// "SPANN_03" under DATA and the user file of the same name under DRAM; writing the user-defined
// entries (class 1) back as the user file, and one maker, procedure and duct as a transfer file.
// Excess entries of full tables are dropped with the format-error message. Values in the units
// of the database (glied.h); duct reals in file order.
#ifndef GLIED_BIBLIOTHEK_H
#define GLIED_BIBLIOTHEK_H

#include <cstdint>

enum {
    BIBLIOTHEK_HERSTELLER_MAX = 50,
    BIBLIOTHEK_VERFAHREN_MAX = 500,
    BIBLIOTHEK_HUELLROHRE_MAX = 10,
    BIBLIOTHEK_NAME = 24,           // maker and duct names of at most 23 characters
    BIBLIOTHEK_VERFAHREN_NAME = 28, // procedure names of at most 27 characters
    BIBLIOTHEK_ERSTE_NUMMER = 1000  // first free user maker and procedure number
};

// Duct; werte in file order: eccentricities weak and strong axis, unplanned deviation, area,
// width (circle: outer diameter), minimum radius and friction weak axis, height, minimum radius
// and friction strong axis.
struct BibliothekHuellrohr {
    int32_t klasse;
    int32_t verfahrenNummer;
    char name[BIBLIOTHEK_NAME];
    int32_t typ;
    int32_t form;
    double werte[10];
};

// Procedure; werte as Spannverfahren::werte; zusatzwert the real the selection database skips.
struct BibliothekVerfahren {
    int32_t klasse;
    int32_t nummer;
    int32_t herstellerNummer;
    char name[BIBLIOTHEK_VERFAHREN_NAME];
    double werte[8];
    double zusatzwert;
    int32_t zulassungen[5];  // DIN 4227, DIN FB 102, DIN 1045-1, ETAG 013, DIN EN 1992
    int32_t huellrohrAnzahl;
    int32_t verbund;
    int32_t spanngliedTyp;
    int32_t buendel;
    BibliothekHuellrohr huellrohre[BIBLIOTHEK_HUELLROHRE_MAX];
};

struct BibliothekHersteller {
    int32_t klasse;
    int32_t nummer;
    int32_t anzahl;  // procedures
    char name[BIBLIOTHEK_NAME];
};

struct SpanngliedBibliothekSatz {
    int32_t herstellerAnzahl;
    BibliothekHersteller hersteller[BIBLIOTHEK_HERSTELLER_MAX];
    int32_t verfahrenAnzahl;
    BibliothekVerfahren verfahren[BIBLIOTHEK_VERFAHREN_MAX];
    int32_t versionHersteller;   // format versions of the two files read
    int32_t versionBenutzer;
    int32_t naechsterHersteller; // next free user numbers
    int32_t naechstesVerfahren;
};
extern SpanngliedBibliothekSatz SpanngliedBibliothek;

// Fills the tables from both files; messages for a missing DATA, a maker's file that cannot be
// opened (the user file is still read) and a format error (the tables are then empty). 0.
int Read_Spanngliedbibliothek(void);
// The user file from the class-1 entries (names encoded in the tables): 0, or 1 when it cannot
// be created.
int Write_Benutzer_Spanngliedbibliothek(void);
// Maker m, procedure p and its duct d as the transfer file at path: 0, or 1 when an index lies
// outside the tables or the file cannot be created.
int Write_Spannglied_Transfer(const char* path, int m, int p, int d);
// Every byte 0xFE of the name becomes a blank; the length.
int Decode_Library_Name(char* name);

#endif
