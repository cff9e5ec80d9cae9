// The tendon library in fixed tables: reading both files, writing the user file and the
// transfer file.
#include "bridge/materials/vspg2/glied_bibliothek.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/materials/vspg2/glied_lesen.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

// Keeps both library files in fixed tables of one global record, which the readers fill and the
// writers save from. The maker's file is read first and the user file adds to the same tables;
// procedures of all makers share one table and refer to their maker by number, while ducts lie
// inside their procedure. Saving writes only entries of class 1, and the transfer file takes one
// maker, one procedure and one duct. Writing replaces the blanks of names in the tables
// themselves, and Decode_Library_Name turns such names back.
SpanngliedBibliothekSatz SpanngliedBibliothek;

namespace {

SpanngliedBibliothekSatz& B = SpanngliedBibliothek;

// The three formats follow the field order of the readers below. The widths are minimums: a longer
// value shifts the line, but the blanks between the fields still separate them.
const char kHerstellerZeile[] = "%3d %4d %4d %s\n";
const char kVerfahrenZeile[] =
    "%3d %8d %4d %s %10.4lf %10.4lf %12.2lf %12.2lf %12.2lf %9.3lf %8.2lf %8.2lf %2d %2d %2d "
    "%2d %2d %5.1lf %2d %2d %2d %3d\n";
// Decimals beyond the format are lost on saving: a value of 0.1234 under %6.3lf comes back as
// 0.123.
const char kHuellrohrZeile[] =
    "%3d %8d %s %3d %3d %8.3lf %8.3lf %6.3lf %8.2lf %8.3lf %8.2lf %6.3lf %8.3lf %8.2lf %6.3lf\n";

void Message(const char* first, const char* second) {
    Init_Message();
    Fill_Message(first);
    if (second) Fill_Message(second);
    Draw_Message();
}

void Clear_Tables(void) {
    std::memset(&B, 0, sizeof B);
    // Set after the zeroing; these start numbers hold until a user file supplies its own.
    B.naechsterHersteller = BIBLIOTHEK_ERSTE_NUMMER;
    B.naechstesVerfahren = BIBLIOTHEK_ERSTE_NUMMER;
}

// ---- Reading -----------------------------------------------------------------------------------

bool Read_Hersteller(FILE* fp, BibliothekHersteller* h) {
    std::memset(h, 0, sizeof *h);
    return Glied_Read_Kopf(fp, &h->klasse, &h->nummer, &h->anzahl, h->name, sizeof h->name);
}

// A procedure record of file version v up to its duct count (no ducts); the count may not be
// negative.
bool Read_Verfahren(FILE* fp, int v, BibliothekVerfahren* s) {
    std::memset(s, 0, sizeof *s);
    // The chain reads in file order and stops at the first failure. The extra value is kept in
    // zusatzwert, because Write_Verfahren needs a number in that place.
    return Glied_Read_Kopf(fp, &s->klasse, &s->nummer, &s->herstellerNummer, s->name,
                           sizeof s->name) &&
           Glied_Read_Verfahren_Werte(fp, v, s->werte, s->zulassungen, &s->zusatzwert) &&
           Glied_Read_Int(fp, &s->verbund) &&
           Glied_Read_Int(fp, &s->spanngliedTyp) && Glied_Read_Int(fp, &s->buendel) &&
           Glied_Read_Int(fp, &s->huellrohrAnzahl) && s->huellrohrAnzahl >= 0;
}

bool Read_Huellrohr(FILE* fp, BibliothekHuellrohr* r) {
    std::memset(r, 0, sizeof *r);
    if (!Glied_Read_Huellrohr_Kopf(fp, &r->klasse, &r->verfahrenNummer, r->name, sizeof r->name,
                                   &r->typ, &r->form))
        return false;
    // Values stay in file order, so an index means something else here than in Huellrohr::werte:
    // the deviation is w[2] here and werte[0] there.
    for (double& w : r->werte)
        if (!Glied_Read_Real(fp, &w)) return false;
    return true;
}

// The maker's file. False on a format error; *voll when entries were dropped for want of room.
bool Read_Herstellerdatei(FILE* fp, bool* voll) {
    long v, n;
    if (!Glied_Read_Long(fp, &v) || !Glied_Read_Long(fp, &n) || n < 1 ||
        !Glied_Count_Fits(fp, n, 8))
        return false;
    B.versionHersteller = static_cast<int32_t>(v);
    for (long i = 0; i < n; ++i) {
        BibliothekHersteller h;
        if (!Read_Hersteller(fp, &h) || h.anzahl < 1 || !Glied_Count_Fits(fp, h.anzahl, 40))
            return false;
        // A maker beyond the table is still read in full, since the next record starts behind it;
        // it is only not stored.
        if (B.herstellerAnzahl < BIBLIOTHEK_HERSTELLER_MAX)
            B.hersteller[B.herstellerAnzahl++] = h;
        else
            *voll = true;
    }
    if (!Glied_Skip_Token(fp)) return false;
    // The procedures of the makers kept come first; those of dropped makers are not read.
    for (int i = 0; i < B.herstellerAnzahl; ++i) {
        // The table fills from the front, so the makers kept are the first ones of the file and
        // their procedures follow in step. anzahl is the number announced in the maker's record.
        for (int k = 0; k < B.hersteller[i].anzahl; ++k) {
            BibliothekVerfahren s;
            if (!Read_Verfahren(fp, static_cast<int>(v), &s) ||
                !Glied_Count_Fits(fp, s.huellrohrAnzahl, 30))
                return false;
            const int32_t rohre = s.huellrohrAnzahl;
            // Counts the ducts stored, not those announced: surplus ducts are read and dropped,
            // and the count never exceeds the table.
            s.huellrohrAnzahl = 0;
            for (int r = 0; r < rohre; ++r) {
                BibliothekHuellrohr h;
                if (!Read_Huellrohr(fp, &h)) return false;
                if (s.huellrohrAnzahl < BIBLIOTHEK_HUELLROHRE_MAX)
                    s.huellrohre[s.huellrohrAnzahl++] = h;
                else
                    *voll = true;
            }
            if (!Glied_Skip_Token(fp)) return false;
            if (B.verfahrenAnzahl < BIBLIOTHEK_VERFAHREN_MAX)
                B.verfahren[B.verfahrenAnzahl++] = s;
            else
                *voll = true;
        }
    }
    // Dropped entries do not make the result false; only voll tells of them.
    return true;
}

// The user file. False on a format error; *voll as above.
bool Read_Benutzerdatei(FILE* fp, bool* voll) {
    long u, m;
    // The heading holds the count, the next maker number to assign and two words to skip.
    if (!Glied_Read_Long(fp, &u) || !Glied_Read_Long(fp, &m) || !Glied_Count_Fits(fp, m, 8) ||
        !Glied_Read_Int(fp, &B.naechsterHersteller) || !Glied_Skip_Token(fp) ||
        !Glied_Skip_Token(fp))
        return false;
    B.versionBenutzer = static_cast<int32_t>(u);
    for (long i = 0; i < m; ++i) {
        BibliothekHersteller h;
        if (!Read_Hersteller(fp, &h)) return false;
        // The stored count is ignored and built up again as procedures find their maker below.
        h.anzahl = 0;
        if (B.herstellerAnzahl < BIBLIOTHEK_HERSTELLER_MAX)
            B.hersteller[B.herstellerAnzahl++] = h;
        else
            *voll = true;
    }
    long p;
    if (!Glied_Read_Long(fp, &p) || !Glied_Count_Fits(fp, p, 40) ||
        !Glied_Read_Int(fp, &B.naechstesVerfahren) || !Glied_Skip_Token(fp) ||
        !Glied_Skip_Token(fp))
        return false;
    for (long i = 0; i < p; ++i) {
        BibliothekVerfahren s;
        if (!Glied_Skip_Token(fp) || !Glied_Skip_Token(fp) ||
            !Read_Verfahren(fp, static_cast<int>(u), &s))
            return false;
        s.huellrohrAnzahl = 0;
        // A procedure belongs to the first maker of its number; without one it is dropped.
        BibliothekHersteller* h = nullptr;
        for (int k = 0; k < B.herstellerAnzahl && !h; ++k)
            if (B.hersteller[k].nummer == s.herstellerNummer) h = &B.hersteller[k];
        // Such a procedure does not set voll, since room was not the reason.
        if (!h) continue;
        if (B.verfahrenAnzahl < BIBLIOTHEK_VERFAHREN_MAX) {
            // User procedures stand behind all those of the maker's file, so the procedures of one
            // maker need not be neighbours and have to be found by herstellerNummer.
            B.verfahren[B.verfahrenAnzahl++] = s;
            ++h->anzahl;
        } else {
            *voll = true;
        }
    }
    long q;
    if (!Glied_Read_Long(fp, &q) || !Glied_Count_Fits(fp, q, 30) || !Glied_Skip_Token(fp) ||
        !Glied_Skip_Token(fp))
        return false;
    for (long i = 0; i < q; ++i) {
        BibliothekHuellrohr r;
        if (!Glied_Skip_Token(fp) || !Glied_Skip_Token(fp) || !Read_Huellrohr(fp, &r))
            return false;
        // Every procedure of the duct's number takes a copy while it has room.
        for (int k = 0; k < B.verfahrenAnzahl; ++k) {
            BibliothekVerfahren& s = B.verfahren[k];
            // The number alone decides, so a user duct can also join a procedure of the maker's
            // file. A duct without any match is dropped without setting voll.
            if (s.nummer != r.verfahrenNummer) continue;
            if (s.huellrohrAnzahl < BIBLIOTHEK_HUELLROHRE_MAX)
                s.huellrohre[s.huellrohrAnzahl++] = r;
            else
                *voll = true;
        }
    }
    return true;
}

// ---- Writing -----------------------------------------------------------------------------------

// Blanks of a table name become 0xFE, so that the name is one token; an empty name is written
// as one 0xFE.
const char* Encode_Name(char* name) {
    // Changes the table entry itself, not a copy: "Typ 12" stays in memory with 0xFE in place of
    // the blank.
    for (char* p = name; *p; ++p)
        if (*p == ' ') *p = static_cast<char>(0xFE);
    return *name ? name : "\xFE";
}

void Write_Hersteller(FILE* fp, BibliothekHersteller* h) {
    crt_fprintf(fp, kHerstellerZeile, h->klasse, h->nummer, h->anzahl, Encode_Name(h->name));
}

void Write_Verfahren(FILE* fp, BibliothekVerfahren* s) {
    const double* w = s->werte;
    const int32_t* z = s->zulassungen;
    crt_fprintf(fp, kVerfahrenZeile, s->klasse, s->nummer, s->herstellerNummer,
                Encode_Name(s->name), w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], z[0], z[1],
                z[2], z[3], z[4], s->zusatzwert, s->verbund, s->spanngliedTyp, s->buendel,
                s->huellrohrAnzahl);
}

void Write_Huellrohr(FILE* fp, BibliothekHuellrohr* r) {
    const double* w = r->werte;
    crt_fprintf(fp, kHuellrohrZeile, r->klasse, r->verfahrenNummer, Encode_Name(r->name), r->typ,
                r->form, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9]);
}

// Closes a written file: true when every write and the close succeeded.
bool Close_Written(FILE* fp) {
    // The error flag has to be read before the stream is closed.
    const bool ok = !std::ferror(fp);
    // fclose stands first in the condition so that it runs even after a write error. It also
    // flushes the buffer, so a full disk may show only here.
    return std::fclose(fp) == 0 && ok;
}

}  // namespace

int Decode_Library_Name(char* name) {
    int n = 0;
    for (; name[n]; ++n)
        if (static_cast<unsigned char>(name[n]) == 0xFE) name[n] = ' ';
    // The length of the name: "Typ", 0xFE, "12" gives 6, and the sign for an empty name becomes
    // one blank with length 1.
    return n;
}

// The result is 0 on every path; the outcome shows in the messages and the tables.
int Read_Spanngliedbibliothek(void) {
    Clear_Tables();
    const std::string hersteller = Glied_Datenbank_Pfad("DATA");
    if (hersteller.empty()) {
        Message("JUV ist nicht korrekt installiert!", "vermisse DATA-Environmentvariable.");
        return 0;
    }
    bool voll = false;
    FILE* fp = std::fopen(hersteller.c_str(), "rb");
    if (!fp) {
        // Without the maker's file the user file is still read, unlike
        // Read_Spannverfahren_Database, which gives up.
        Message("Dateieröffnungsfehler:", "Kann Spanngliedbibliothek ZELK nicht lesen!");
    } else {
        const bool ok = Read_Herstellerdatei(fp, &voll);
        std::fclose(fp);
        if (!ok) {
            Clear_Tables();
            Glied_Show_Formatfehler();
            return 0;
        }
    }
    const std::string benutzer = Glied_Datenbank_Pfad("DRAM");
    // This mode opens an existing file for reading and writing, so a user file without write
    // access is passed over like a missing one.
    FILE* up = benutzer.empty() ? nullptr : std::fopen(benutzer.c_str(), "r+b");
    if (up) {
        const bool ok = Read_Benutzerdatei(up, &voll);
        std::fclose(up);
        if (!ok) {
            // Also discards what the maker's file had supplied.
            Clear_Tables();
            Glied_Show_Formatfehler();
            return 0;
        }
    }
    // Full tables give the same message as a format error, but the entries that found room stay.
    if (voll) Glied_Show_Formatfehler();
    return 0;
}

namespace {

// The reader gives a user duct to every procedure of its number: the ducts of a number are
// written with its first procedure only, so a save and read do not multiply them.
bool Huellrohre_Geschrieben(int i) {
    // With the numbers 7, 9, 7 the result is false for the indices 0 and 1 and true for 2.
    for (int j = 0; j < i; ++j)
        if (B.verfahren[j].nummer == B.verfahren[i].nummer) return true;
    return false;
}

}  // namespace

int Write_Benutzer_Spanngliedbibliothek(void) {
    const std::string pfad = Glied_Datenbank_Pfad("DRAM");
    if (pfad.empty()) {
        Message("JUV ist nicht korrekt installiert!", nullptr);
        return 0;
    }
    // Opening empties the existing file at once, so the tables must already hold the whole user
    // library, as after Read_Spanngliedbibliothek.
    FILE* fp = std::fopen(pfad.c_str(), "wt");
    if (!fp) {
        Message("Dateieröffnungsfehler:",
                "Kann benutzerdefinierte Spanngliedbibliothek nicht anlegen!");
        return 1;
    }
    // The file version, which the readers pass on for reading each procedure's values; it has to
    // fit the layout of kVerfahrenZeile.
    crt_fprintf(fp, " %d\n", 3);
    int hersteller = 0, verfahren = 0, rohre = 0;
    // The counts stand before the records, so they are found in advance with the same conditions
    // as in the writing loops. A difference would make the readers stop too early or run into the
    // next section.
    for (int i = 0; i < B.herstellerAnzahl; ++i) hersteller += B.hersteller[i].klasse == 1;
    for (int i = 0; i < B.verfahrenAnzahl; ++i) {
        const BibliothekVerfahren& s = B.verfahren[i];
        verfahren += s.klasse == 1;
        // Skips only the ducts; the procedure itself is counted and written. Two procedures
        // numbered 7 with copies of the same 2 user ducts give 2, not 4.
        if (Huellrohre_Geschrieben(i)) continue;
        for (int k = 0; k < s.huellrohrAnzahl && k < BIBLIOTHEK_HUELLROHRE_MAX; ++k)
            rohre += s.huellrohre[k].klasse == 1;
    }
    // The text after the numbers must remain two words, because both readers skip a fixed number
    // of tokens.
    crt_fprintf(fp, " %d %12d benutzerdefinierte Hersteller\n", hersteller,
                B.naechsterHersteller);
    for (int i = 0; i < B.herstellerAnzahl; ++i)
        if (B.hersteller[i].klasse == 1) Write_Hersteller(fp, &B.hersteller[i]);
    crt_fprintf(fp, " %d %12d benutzerdefinierte Spannglieder\n", verfahren,
                B.naechstesVerfahren);
    for (int i = 0; i < B.verfahrenAnzahl; ++i) {
        BibliothekVerfahren& s = B.verfahren[i];
        if (s.klasse != 1) continue;
        // Replaces whatever was read for this field, in the table as well as in the file.
        s.zusatzwert = -1.0;
        // Two tokens before each record, which the readers skip.
        crt_fprintf(fp, " 1 Spannglied\n");
        Write_Verfahren(fp, &s);
    }
    crt_fprintf(fp, " %d benutzerdefinierte Huellrohre\n", rohre);
    for (int i = 0; i < B.verfahrenAnzahl; ++i) {
        BibliothekVerfahren& s = B.verfahren[i];
        // The class of the procedure is not tested here: user ducts attached to a procedure of the
        // maker's file must be saved too, and find it again by verfahrenNummer.
        if (Huellrohre_Geschrieben(i)) continue;
        for (int k = 0; k < s.huellrohrAnzahl && k < BIBLIOTHEK_HUELLROHRE_MAX; ++k) {
            if (s.huellrohre[k].klasse != 1) continue;
            crt_fprintf(fp, " 0 Huellrohr\n");
            Write_Huellrohr(fp, &s.huellrohre[k]);
        }
    }
    return Close_Written(fp) ? 0 : 1;
}

int Write_Spannglied_Transfer(const char* path, int m, int p, int d) {
    // The arguments are table indices, not the numbers in the records. p is checked before it is
    // used to look up the duct count; a wrong index returns 1 without a message.
    if (m < 0 || m >= B.herstellerAnzahl || p < 0 || p >= B.verfahrenAnzahl || d < 0 ||
        d >= B.verfahren[p].huellrohrAnzahl || d >= BIBLIOTHEK_HUELLROHRE_MAX)
        return 1;
    // A null or empty path is treated like a file that cannot be opened.
    FILE* fp = path && *path ? std::fopen(path, "wt") : nullptr;
    if (!fp) {
        Message("Dateieröffnungsfehler:", "Kann temporäre Übergabedatei nicht anlegen!");
        return 1;
    }
    BibliothekVerfahren& s = B.verfahren[p];
    Write_Hersteller(fp, &B.hersteller[m]);
    // The line carries the procedure's full duct count, although only the chosen duct follows.
    Write_Verfahren(fp, &s);
    Write_Huellrohr(fp, &s.huellrohre[d]);
    return Close_Written(fp) ? 0 : 1;
}
