// Tendon-procedure database: the maker's file and the user file, the selection record and its
// text form.
#include "bridge/materials/vspg2/glied.h"
#include "bridge/materials/vspg2/glied_lesen.h"

#include <cstring>
#include <string>

#include "juvlib/juv_heap.h"
#include "juvlib/juv_param.h"
#include "platform/msvcrt/msvcrt.h"
#include "itools/tool_datafile.h"
#include "platform/zelkwin/zelkwin.h"

// Loads the tendon procedures from two files into one global heap tree of makers, procedures and
// ducts, and copies chosen entries into selection records. The maker's file builds the tree, then
// the user file appends to it, so entries of the maker's file keep their indices. A format error
// in either file empties the tree again. A selection refers to the tree by index but holds copies
// of names and values, so its text form can be written and read without the database.
SpannverfahrenDatenbank Spannverfahrensdaten = {nullptr, 0};

namespace {

const char kOhneHuellrohr[] = "ohne Hüllrohr";

// ---- Records -----------------------------------------------------------------------------------

bool Read_Hersteller(FILE* fp, Spannverfahrenshersteller* h) {
    // The zeroed record has a null procedure array, which Free_Hersteller accepts if reading stops
    // here.
    std::memset(h, 0, sizeof *h);
    return Glied_Read_Kopf(fp, &h->klasse, &h->nummer, &h->anzahl, h->name, sizeof h->name);
}

// A procedure record of file version v up to its duct count (no ducts).
bool Read_Verfahren(FILE* fp, int v, Spannverfahren* s) {
    std::memset(s, 0, sizeof *s);
    // Takes a value of the file that this record has no field for; it must still be read to reach
    // the next one.
    double ueberlesen;
    if (!Glied_Read_Kopf(fp, &s->klasse, &s->nummer, &s->herstellerNummer, s->name,
                         sizeof s->name) ||
        !Glied_Read_Verfahren_Werte(fp, v, s->werte, s->ganzzahlen, &ueberlesen))
        return false;
    // Bond type, tendon type, bundle flag and duct count follow the values in the file and fill
    // indices 5 to 8.
    for (int i = SV_VERBUND; i <= SV_HUELLROHRE; ++i)
        if (!Glied_Read_Int(fp, &s->ganzzahlen[i])) return false;
    // The count later sizes an allocation through a cast to size_t, so a negative one is refused
    // here.
    return s->ganzzahlen[SV_HUELLROHRE] >= 0;
}

bool Read_Huellrohr(FILE* fp, Huellrohr* r) {
    std::memset(r, 0, sizeof *r);
    if (!Glied_Read_Huellrohr_Kopf(fp, &r->klasse, &r->verfahrenNummer, r->name, sizeof r->name,
                                   &r->typ, &r->form))
        return false;
    // File order: eccentricities weak and strong, deviation, area, width, radius and friction
    // weak, height, radius and friction strong.
    const int ziel[10] = {2, 6, 0, 1, 3, 4, 5, 7, 8, 9};
    // ziel turns the file position into the index of werte: the second number read, the
    // strong-axis eccentricity, goes to werte[6], the third, the deviation, to werte[0].
    for (int i = 0; i < 10; ++i)
        if (!Glied_Read_Real(fp, &r->werte[ziel[i]])) return false;
    return true;
}

void Free_Verfahren(Spannverfahren* s) {
    if (s->huellrohre) JUV_FREE(s->huellrohre);
    s->huellrohre = nullptr;
}

void Free_Hersteller(Spannverfahrenshersteller* h) {
    // Ducts go first, because their pointers lie in the array released next. The loop trusts
    // anzahl, so the readers must never let it exceed the records present.
    for (int i = 0; h->verfahren && i < h->anzahl; ++i) Free_Verfahren(&h->verfahren[i]);
    if (h->verfahren) JUV_FREE(h->verfahren);
    h->verfahren = nullptr;
}

// Appends one item to a heap array of `count` items; false when out of memory.
template <typename T>
bool Append(T** array, int32_t* count, const T& item) {
    // The old pointer is replaced only on success, so after a failure the array and its count
    // still match and can be released. Success may move the array, which makes earlier pointers
    // into it invalid.
    void* p = JUV_REALLOC(*array, (static_cast<size_t>(*count) + 1) * sizeof(T));
    if (!p) return false;
    *array = static_cast<T*>(p);
    (*array)[(*count)++] = item;
    return true;
}

// ---- The two files -----------------------------------------------------------------------------

// The maker's file. False on a format error.
bool Read_Herstellerdatei(FILE* fp) {
    SpannverfahrenDatenbank& db = Spannverfahrensdaten;
    long v, n;
    if (!Glied_Read_Long(fp, &v) || !Glied_Read_Long(fp, &n) || n < 1 ||
        !Glied_Count_Fits(fp, n, 8))
        return false;
    db.hersteller = static_cast<Spannverfahrenshersteller*>(
        JUV_CALLOC(static_cast<size_t>(n), sizeof(Spannverfahrenshersteller)));
    if (!db.hersteller) return false;
    // The full count is valid at once because the array is zeroed: makers not yet read have no
    // procedures to release.
    db.anzahl = static_cast<int32_t>(n);
    // The file lists all makers first and their procedures afterwards in the same order. Until the
    // second loop, anzahl holds the announced number of procedures.
    for (int i = 0; i < db.anzahl; ++i) {
        Spannverfahrenshersteller& h = db.hersteller[i];
        if (!Read_Hersteller(fp, &h) || h.anzahl < 1 || !Glied_Count_Fits(fp, h.anzahl, 40)) {
            h.anzahl = 0;
            return false;
        }
    }
    if (!Glied_Skip_Token(fp)) return false;
    for (int i = 0; i < db.anzahl; ++i) {
        Spannverfahrenshersteller& h = db.hersteller[i];
        const int32_t soll = h.anzahl;
        // Restarts at 0 and grows with each procedure read, so that after an early return
        // Free_Hersteller visits only records that were filled.
        h.anzahl = 0;
        h.verfahren = static_cast<Spannverfahren*>(
            JUV_CALLOC(static_cast<size_t>(soll), sizeof(Spannverfahren)));
        if (!h.verfahren) return false;
        for (int k = 0; k < soll; ++k) {
            Spannverfahren& s = h.verfahren[k];
            if (!Read_Verfahren(fp, static_cast<int>(v), &s)) return false;
            // Counted before its ducts are read; otherwise a failure among the ducts would leave
            // their array unreachable for Free_Hersteller.
            ++h.anzahl;
            const int32_t rohre = s.ganzzahlen[SV_HUELLROHRE];
            // The duct count is rebuilt in the same way: with 3 ducts announced and the second one
            // unreadable, it stays at 1.
            s.ganzzahlen[SV_HUELLROHRE] = 0;
            if (!Glied_Count_Fits(fp, rohre, 30)) return false;
            // Without ducts the pointer stays null, and a null result of the allocation can only
            // mean that memory ran out.
            if (rohre > 0) {
                s.huellrohre = static_cast<Huellrohr*>(
                    JUV_CALLOC(static_cast<size_t>(rohre), sizeof(Huellrohr)));
                if (!s.huellrohre) return false;
            }
            for (int r = 0; r < rohre; ++r) {
                if (!Read_Huellrohr(fp, &s.huellrohre[r])) return false;
                ++s.ganzzahlen[SV_HUELLROHRE];
            }
            if (!Glied_Skip_Token(fp)) return false;
        }
    }
    return true;
}

// The user file. False on a format error.
bool Read_Benutzerdatei(FILE* fp) {
    SpannverfahrenDatenbank& db = Spannverfahrensdaten;
    long u, m;
    // Unlike the maker's file, a user file may announce 0 makers.
    if (!Glied_Read_Long(fp, &u) || !Glied_Read_Long(fp, &m) || !Glied_Count_Fits(fp, m, 8))
        return false;
    // Skips the rest of the heading, which Write_Benutzer_Spanngliedbibliothek writes as a number
    // and two words after the count.
    for (int i = 0; i < 3; ++i)
        if (!Glied_Skip_Token(fp)) return false;
    for (long i = 0; i < m; ++i) {
        Spannverfahrenshersteller h;
        if (!Read_Hersteller(fp, &h)) return false;
        // The count stored in the file is ignored. Append uses anzahl as the next free index, so
        // it has to start at 0 with the empty array.
        h.anzahl = 0;
        h.verfahren = nullptr;
        if (!Append(&db.hersteller, &db.anzahl, h)) return false;
    }
    long p;
    if (!Glied_Read_Long(fp, &p) || !Glied_Count_Fits(fp, p, 40)) return false;
    for (int i = 0; i < 3; ++i)
        if (!Glied_Skip_Token(fp)) return false;
    for (long i = 0; i < p; ++i) {
        Spannverfahren s;
        // Two tokens, written as "1 Spannglied", stand before each procedure.
        if (!Glied_Skip_Token(fp) || !Glied_Skip_Token(fp) ||
            !Read_Verfahren(fp, static_cast<int>(u), &s))
            return false;
        // User ducts come in a section of their own, and Append raises this count there.
        s.ganzzahlen[SV_HUELLROHRE] = 0;
        for (int k = 0; k < db.anzahl; ++k) {
            Spannverfahrenshersteller& h = db.hersteller[k];
            // The first maker with the number takes the procedure. Makers of the maker's file come
            // first, so they win over a user maker of the same number; without a match the
            // procedure is dropped.
            if (h.nummer != s.herstellerNummer) continue;
            if (!Append(&h.verfahren, &h.anzahl, s)) return false;
            break;
        }
    }
    long q;
    if (!Glied_Read_Long(fp, &q) || !Glied_Count_Fits(fp, q, 30)) return false;
    // This heading has only two words after the count, no number.
    for (int i = 0; i < 2; ++i)
        if (!Glied_Skip_Token(fp)) return false;
    for (long i = 0; i < q; ++i) {
        Huellrohr r;
        if (!Glied_Skip_Token(fp) || !Glied_Skip_Token(fp) || !Read_Huellrohr(fp, &r)) return false;
        // Looked up anew for each duct; the first procedure with the number takes it, which may be
        // one from the maker's file. A duct without a match is dropped.
        Spannverfahren* ziel = nullptr;
        for (int k = 0; k < db.anzahl && !ziel; ++k)
            for (int j = 0; j < db.hersteller[k].anzahl && !ziel; ++j)
                if (db.hersteller[k].verfahren[j].nummer == r.verfahrenNummer)
                    ziel = &db.hersteller[k].verfahren[j];
        if (ziel && !Append(&ziel->huellrohre, &ziel->ganzzahlen[SV_HUELLROHRE], r)) return false;
    }
    return true;
}

void Copy_Name(char* to, const char* from) {
    // Clearing the whole field removes the rest of a longer earlier name and ends the text: a name
    // of 30 characters is cut to 23 and a zero.
    std::memset(to, 0, SPANNVERFAHREN_NAME);
    std::memcpy(to, from, strnlen(from, SPANNVERFAHREN_NAME - 1));
}

}  // namespace

void Free_Spannverfahren_Database(void) {
    SpannverfahrenDatenbank& db = Spannverfahrensdaten;
    // Works on an empty database too, and the reset below makes a second call harmless.
    for (int i = 0; db.hersteller && i < db.anzahl; ++i) Free_Hersteller(&db.hersteller[i]);
    if (db.hersteller) JUV_FREE(db.hersteller);
    db.hersteller = nullptr;
    db.anzahl = 0;
}

int Read_Spannverfahren_Database(void) {
    Free_Spannverfahren_Database();
    const std::string pfad = Glied_Datenbank_Pfad("DATA");
    FILE* fp = pfad.empty() ? nullptr : std::fopen(pfad.c_str(), "rb");
    if (!fp) {
        Init_Message();
        Fill_Message("Die Datenbank der Spannverfahren");
        Fill_Message("kann nicht geöffnet werden!");
        Fill_Message(" ");
        Fill_Message(pfad.empty() ? "SPANN_03" : pfad.c_str());
        Fill_Message(" ");
        Draw_Message();
        return 0;
    }
    bool ok = Read_Herstellerdatei(fp);
    std::fclose(fp);
    if (ok) {
        const std::string benutzer = Glied_Datenbank_Pfad("DRAM");
        FILE* up = benutzer.empty() ? nullptr : std::fopen(benutzer.c_str(), "rb");
        // The user file is optional: if it cannot be opened, the maker's entries alone are a
        // complete result.
        if (up) {
            ok = Read_Benutzerdatei(up);
            std::fclose(up);
        }
    }
    // An error in the user file also discards the maker's entries already read, so no partly read
    // database remains.
    if (!ok) {
        Free_Spannverfahren_Database();
        Glied_Show_Formatfehler();
        return 0;
    }
    return 1;
}

void Fill_Spannverfahren_Selection(SpannverfahrenAuswahl* a) {
    const SpannverfahrenDatenbank& db = Spannverfahrensdaten;
    // With an invalid index, such as 99999, only the classes change. Names and values stay, so a
    // selection loaded from a data file keeps its own figures.
    if (a->herstellerIndex < 0 || a->herstellerIndex >= db.anzahl) {
        a->herstellerKlasse = a->verfahrenKlasse = a->huellrohrKlasse = 1;
        return;
    }
    const Spannverfahrenshersteller& h = db.hersteller[a->herstellerIndex];
    // The maker part is left alone as well, even though the maker index is valid.
    if (a->verfahrenIndex < 0 || a->verfahrenIndex >= h.anzahl) {
        a->verfahrenKlasse = a->huellrohrKlasse = 1;
        return;
    }
    const Spannverfahren& s = h.verfahren[a->verfahrenIndex];
    a->herstellerKlasse = h.klasse;
    Copy_Name(a->herstellerName, h.name);
    a->verfahrenKlasse = s.klasse;
    std::memcpy(a->ganzzahlen, s.ganzzahlen, sizeof a->ganzzahlen);
    std::memcpy(a->werte, s.werte, sizeof a->werte);
    Copy_Name(a->verfahrenName, s.name);
    a->spanngliedTyp = s.ganzzahlen[SV_SPANNGLIEDTYP];
    // herstellerReserve and verfahrenReserve2 are not cleared, since the text form carries them.
    a->herstellerReserve2 = a->verfahrenReserve = a->huellrohrReserve = 0;
    // An index outside the ducts is no error but means a tendon without duct; its form and values
    // become 0.
    if (a->huellrohrIndex >= 0 && a->huellrohrIndex < s.ganzzahlen[SV_HUELLROHRE]) {
        const Huellrohr& r = s.huellrohre[a->huellrohrIndex];
        a->huellrohrKlasse = r.klasse;
        a->huellrohrForm = r.form;
        std::memcpy(a->huellrohrWerte, r.werte, sizeof a->huellrohrWerte);
        Copy_Name(a->huellrohrName, r.name);
    } else {
        Copy_Name(a->huellrohrName, kOhneHuellrohr);
        a->huellrohrForm = 0;
        for (double& w : a->huellrohrWerte) w = 0.0;
    }
}

SpannverfahrenAuswahl* Create_Spannverfahren_Selection(void) {
    auto* a = static_cast<SpannverfahrenAuswahl*>(JUV_CALLOC(1, sizeof(SpannverfahrenAuswahl)));
    if (!a) return nullptr;
    // The zeroed record already has the indices 0, 0, 0, but layer 0 does not exist. With an empty
    // database the names stay empty and the classes become 1.
    a->lage = 1;
    Fill_Spannverfahren_Selection(a);
    return a;
}

void Free_Spannverfahren_Selection(SpannverfahrenAuswahl* a) {
    if (a) JUV_FREE(a);
}

int Write_Spannverfahren_Auswahl(FILE* fp, const SpannverfahrenAuswahl* a) {
    const int32_t* g = a->ganzzahlen;
    const double* w = a->werte;
    const double* r = a->huellrohrWerte;
    if (crt_fprintf(fp, " «%s» «%s» «%s»\n", a->herstellerName, a->verfahrenName,
                    a->huellrohrName) < 0)
        return 1;
    // Writes the full layout, with classes, reserves and all five approvals, which the reader
    // expects from version 5 on. The order must match Read_Spannverfahren_Auswahl; %lf keeps six
    // decimals.
    if (crt_fprintf(fp,
                    "  %d %d %d %d %d %d %d %d %d  %d %d %d %d %d %d %d %d %d %lf %lf %lf %lf %lf "
                    "%lf %lf %lf %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n",
                    a->herstellerIndex, a->verfahrenIndex, a->huellrohrIndex, a->lage,
                    a->herstellerKlasse, a->verfahrenKlasse, a->huellrohrKlasse,
                    a->herstellerReserve, a->verfahrenReserve2, g[0], g[1], g[2], g[3], g[4],
                    g[5], g[6], g[7], g[8], w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7],
                    a->spanngliedTyp, a->huellrohrForm, r[0], r[1], r[2], r[3], r[4], r[5], r[6],
                    r[7], r[8], r[9]) < 0)
        return 1;
    return 0;
}

int Read_Spannverfahren_Auswahl(FILE* fp, SpannverfahrenAuswahl* a) {
    const int v = static_cast<int>(Get_Data_Version());
    // Version 0 has no names in the file, so those in the record stay as they are.
    if (v > 0) {
        char* namen[3] = {a->herstellerName, a->verfahrenName, a->huellrohrName};
        for (char* ziel : namen) {
            char buf[100];
            Read_Quoted_Name(fp, buf);
            Copy_Name(ziel, buf);
        }
    }
    int32_t* g = a->ganzzahlen;
    bool ok = Glied_Read_Int(fp, &a->herstellerIndex) && Glied_Read_Int(fp, &a->verfahrenIndex) &&
              Glied_Read_Int(fp, &a->huellrohrIndex) && Glied_Read_Int(fp, &a->lage);
    // Fields that an older version lacks are not reset but keep what the caller's record held.
    if (ok && v >= 3)
        ok = Glied_Read_Int(fp, &a->herstellerKlasse) && Glied_Read_Int(fp, &a->verfahrenKlasse) &&
             Glied_Read_Int(fp, &a->huellrohrKlasse);
    if (ok && v >= 5)
        ok = Glied_Read_Int(fp, &a->herstellerReserve) &&
             Glied_Read_Int(fp, &a->verfahrenReserve2);
    // Approvals: DIN 4227, DIN FB 102, DIN 1045-1, from version 3 ETAG 013, from 4 DIN EN 1992.
    const int zulassungen = v >= 4 ? 5 : v >= 3 ? 4 : 3;
    for (int i = 0; ok && i < zulassungen; ++i) ok = Glied_Read_Int(fp, &g[i]);
    // Bond type and the rest start at index 5 whatever the number of approvals. Version 3 fills
    // g[0] to g[3], then g[5] to g[8], and leaves g[4] untouched.
    for (int i = SV_VERBUND; ok && i <= SV_HUELLROHRE; ++i) ok = Glied_Read_Int(fp, &g[i]);
    for (int i = 0; ok && i < 8; ++i) ok = Glied_Read_Real(fp, &a->werte[i]);
    ok = ok && Glied_Read_Int(fp, &a->spanngliedTyp) && Glied_Read_Int(fp, &a->huellrohrForm);
    for (int i = 0; ok && i < 10; ++i) ok = Glied_Read_Real(fp, &a->huellrohrWerte[i]);
    if (!ok) return 1;
    // Before version 4 the makers' list began four entries later.
    if (v < 4) a->herstellerIndex += 4;
    return 0;
}

void Get_Spannglied_Min_Radien(const SpannverfahrenAuswahl* a, double* first, double* second) {
    // Indices 4 and 8 are the minimum radii of the weak and the strong axis. With 4.8 and 6.2,
    // layer 2 gives first 6.2 and second 4.8.
    const double schwach = a->huellrohrWerte[4], stark = a->huellrohrWerte[8];
    *first = a->lage == 1 ? schwach : stark;
    *second = a->lage == 1 ? stark : schwach;
}
