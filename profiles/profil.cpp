// Profile tables of the host: records of "ProfilData.bin" and "PROFIL", the lookup of a profile
// by name, its section values, its family number and the registered-profile table.
#include "profiles/profil.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "dozuriro/thin_walled/dwqb.h"
#include "juvlib/juv_heap.h"
#include "juvlib/juv_param.h"
#include "platform/msvcrt/msvcrt.h"
#include "profiles/profiles_intern.h"
#include "profiles/profiles_test.h"
#include "profiles/qimport.h"
#include "profiles/wandmodell.h"
#include "dozuriro/model/profilwerte.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Finds steel profiles by name and hands out their values, family numbers and registration codes.
// Lookups go to "ProfilData.bin" when the profile manager is enabled and installed, and otherwise
// to "PROFIL" in those functions that support it. Registration runs through Get_Profil_Daten,
// which asks Find_Profil for a loaded record or Find_Profil_In_Tabelle for a table record. The
// shared state g holds the loaded records, the last answer, the registered profiles and one result
// buffer. Enable_Profilmanager has to come before lookups that need the manager, and
// Reset_Profil_Zustand ends the life of the pointers handed out.
const char kFamilien[] = "DUTLRKZEFO";  // family codes 0..9 of "ProfilData.bin"
// Each pass but the last cuts the range to about a quarter, so ten cuts are enough for roughly a
// million records. The limit also ends the search when the range no longer shrinks.
const int kPROFIL_Durchgaenge = 11;
const char kFehlerCode[] = "ERR";

// Loaded records form a list owned by this state, with letzter kept so that appending needs no
// walk. In installiert, -1 means not yet asked.
struct Zustand {
    StahlprofilEintrag* erster = nullptr;
    StahlprofilEintrag* letzter = nullptr;
    bool manager = false;
    int installiert = -1;
    // The last answer of Get_Profil_Daten.
    bool gemerkt = false;
    char schluessel[37] = "";
    float werte[PROFIL_DATEN_WERTE] = {};
    char code[5] = "";
    int ergebnis = 0;
    int durchgang = 0;
    // The array may move when it grows, so a pointer into it holds only until the next
    // registration. Callers outside receive codes instead.
    RegistriertesProfil* registriert = nullptr;
    int anzahl = 0;
    int kapazitaet = 0;
    // Get_Profil_Kennwerte returns the address of this one buffer, so its next successful call
    // overwrites the earlier answer.
    ProfilKennwerte kennwerte = {};
} g;

std::string Datenpfad(const char* name)
{
    // Without the DATA setting the path is empty, which the callers treat like a file that cannot
    // be opened.
    return Profiles_Host_Pfad(JUVGetEnv("DATA"), name);
}

unsigned char Rotate_Right(unsigned char b, int n)
{
    // The count comes from a half byte and can reach 15; only its remainder by 8 matters. Rotating
    // 0x01 by 1 gives 0x80, and the cast drops the bits shifted above the byte.
    n &= 7;
    return n ? static_cast<unsigned char>((b >> n) | (b << (8 - n))) : b;
}

void Free_Namen(StahlprofilEintrag* r)
{
    JUV_FREE(r->name);
    JUV_FREE(r->alternativname);
    // The pointers are cleared because one record is read into again and again during a search,
    // and each read frees the names first.
    r->name = r->alternativname = nullptr;
}

char* Copy_Name(const char* bytes, int n)
{
    // A length of 0 gives null and not an empty string. Gleich never matches a null name, so a
    // nameless record cannot be found even with an empty key.
    if (n <= 0) return nullptr;
    char* s = static_cast<char*>(JUV_MALLOC(n + 1));
    if (!s) return nullptr;
    std::memcpy(s, bytes, n);
    s[n] = '\0';
    return s;
}

bool Read_Satz(FILE* f, long index, StahlprofilEintrag* r)
{
    // The index counts from 0 here, whereas the "PROFIL" functions count records from 1.
    return std::fseek(f, index * STAHLPROFIL_SATZ, SEEK_SET) == 0 && Read_Stahlprofil_Eintrag(f, r);
}

bool Gleich(const char* a, const char* b)
{
    return a && b && Profiles_Namen_Vergleich(a, b) == 0;
}

// The name of "PROFIL" record k (1-based): its first 16 bytes cut at the first blank, or its
// first 15 bytes; empty when it cannot be read.
void PROFIL_Name(FILE* f, int k, char name[17])
{
    name[0] = '\0';
    char raw[16];
    if (std::fseek(f, static_cast<long>(k - 1) * PROFIL_SATZ, SEEK_SET) != 0 ||
        std::fread(raw, 1, 16, f) != 16)
        return;
    // A name without a blank loses its sixteenth byte.
    int n = 15;
    for (int i = 0; i < 16; ++i)
        if (raw[i] == ' ') {
            n = i;
            break;
        }
    std::memcpy(name, raw, n);
    name[n] = '\0';
}

bool Endlich(const float* values, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

// The values and the code of "PROFIL" record k; false when it cannot be read or a value is not
// finite.
bool PROFIL_Werte(FILE* f, int k, float* values, char* code)
{
    // The record is laid out as 16 name bytes, the floats and then four code bytes; this buffer
    // takes what follows the name.
    unsigned char raw[PROFIL_SATZ - 16];
    if (std::fseek(f, static_cast<long>(k - 1) * PROFIL_SATZ + 16, SEEK_SET) != 0 ||
        std::fread(raw, 1, sizeof raw, f) != sizeof raw)
        return false;
    float werte[PROFIL_DATEN_WERTE];
    Profiles_Floats_LE(raw, werte, PROFIL_DATEN_WERTE);
    if (!Endlich(werte, PROFIL_DATEN_WERTE)) return false;
    // Copied only after the whole record has passed the test, so a refused record leaves the
    // caller's values as they were.
    std::memcpy(values, werte, sizeof werte);
    std::memcpy(code, raw + 4 * PROFIL_DATEN_WERTE, 4);
    code[4] = '\0';
    return true;
}

// Key after name: the first unequal pair has the greater (upper-cased) key character, or the
// name ends while the key goes on.
bool Kommt_Nach(const char* key, const char* name)
{
    for (int i = 0;; ++i) {
        // Only the key is upper-cased; the name counts as stored. Key "ipe330" comes after
        // "IPE300" because '3' exceeds '0' at the fifth character, and equal texts give false.
        const unsigned char k = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(key[i])));
        const unsigned char n = static_cast<unsigned char>(name[i]);
        if (k == '\0') return false;
        if (n == '\0') return true;
        if (k != n) return k > n;
    }
}

void Nicht_Gefunden(float* values, char* code)
{
    // An unknown name is answered with zeros and the code "ERR", so callers never read leftover
    // values.
    for (int i = 0; i < PROFIL_DATEN_WERTE; ++i) values[i] = 0.0f;
    std::strcpy(code, kFehlerCode);
}

// Family number of a record letter; -1 for a letter the table does not list.
int Typ_Nach_Buchstabe(int32_t letter)
{
    switch (letter) {
    case 'D': return 1;
    case 'T': return 2;
    case 'U': return 3;
    case 'R': return 4;
    case 'L': return 5;
    case 'Z': return 6;
    case 'K': return 7;
    case 'F': return 11;
    case 'O': return 12;
    // The letter 'E' can occur in a record but has no number here, which sends Get_Profil_Typ on
    // to the name.
    default: return -1;
    }
}

int Typ_Nach_Name(const char* name)
{
    const int c = std::toupper(static_cast<unsigned char>(name[0]));
    // The second character is read only if the first is not the terminator, so an empty name is
    // not read past its end.
    const int next = c ? std::toupper(static_cast<unsigned char>(name[1])) : 0;
    switch (c) {
    case 'D': case 'H': case 'I': case 'S': case 'W': return 1;
    case '1': case 'T': case 0xAB: return 2;
    case 'C': case 'U': return 3;
    case 'M': return 4;
    // Q and R are decided by the second letter: "QR..." and "RR..." give 4, while other names
    // starting with R give 7 and those with Q give 0.
    case 'Q': return next == 'R' ? 4 : 0;
    case 'R': return next == 'R' ? 4 : 7;
    case 'L': return 5;
    case 'Z': return 6;
    default: return 0;
    }
}

void Trimmed(const char* name, char* buf, int size)
{
    Copy_Trimmed_String(name, buf, size, 3);
}

RegistriertesProfil* Registriert_Name(const char* norm)
{
    // The trimmed names are compared byte by byte, unlike the file lookups, which ignore case.
    for (int i = 0; i < g.anzahl; ++i)
        if (std::strcmp(g.registriert[i].name, norm) == 0) return &g.registriert[i];
    return nullptr;
}

RegistriertesProfil* Registriert_Code(int32_t code)
{
    for (int i = 0; i < g.anzahl; ++i)
        if (g.registriert[i].code == code) return &g.registriert[i];
    return nullptr;
}

int32_t Liefere_Registriert(const RegistriertesProfil* r, float* values, int count,
                            int32_t* family)
{
    if (!r) return 0;
    // Places beyond the stored values are filled with 0. An unknown profile returns before this,
    // leaving values and family untouched.
    for (int i = 0; values && i < count; ++i)
        values[i] = i < PROFIL_DATEN_WERTE ? r->werte[i] : 0.0f;
    if (family) *family = r->familie;
    return r->code;
}

// At most 35 characters of a text of the given length, terminated.
void Festtext(const char* text, int length, char buf[36])
{
    const int n = text && length > 0 ? (length < 35 ? length : 35) : 0;
    int i = 0;
    // The copy also stops at a terminator inside the given length, and the limit of 35 leaves room
    // for the final zero.
    for (; i < n && text[i]; ++i) buf[i] = text[i];
    buf[i] = '\0';
}

} // namespace

void Enable_Profilmanager(void)
{
    g.manager = true;
    DwqbSteuerung[0] = 1;
}

int Is_Profilmanager_Verfuegbar(void)
{
    // Both conditions are needed: the manager must have been enabled and its program must be
    // found.
    return g.manager ? Check_Profilmanager_Installiert() : 0;
}

int Check_Profilmanager_Installiert(void)
{
    // The answer is kept after the first check, so a changed EXEC setting takes effect only after
    // Reset_Profil_Zustand.
    if (g.installiert < 0) {
        const char* exec = JUVGetEnv("EXEC");
        g.installiert = exec && crt_access(Profiles_Host_Pfad(exec, "Galtrix").c_str(), 1) == 0;
    }
    return g.installiert;
}

int Read_Stahlprofil_Eintrag(FILE* file, StahlprofilEintrag* record)
{
    // The whole record is taken in one read, which leaves the file at the next record whatever
    // this one contains.
    unsigned char raw[STAHLPROFIL_SATZ];
    if (!file || !record || std::fread(raw, 1, sizeof raw, file) != sizeof raw) return 0;
    // The old names are freed here, so the record has to be zeroed before its first use;
    // Load_Stahlprofil does that with its zeroed allocation.
    Free_Namen(record);
    // A damaged record (name lengths beyond the 39 name bytes, values that are not finite as the
    // record hands them out, after its corrections: 2 w1 - w2 of a finite w1 near the float
    // limit is not) is a record without names: no lookup finds it, and the records after it stay
    // in reach.
    float werte[STAHLPROFIL_WERTE];
    Profiles_Floats_LE(raw + 44, werte, STAHLPROFIL_WERTE);
    // The upper half of the first byte is the family and the lower half the rotation of the name
    // bytes. A byte 0x13 means family 'U' and a rotation by 3.
    const int familie = raw[0] >> 4;
    if (familie < 10) record->familie = kFamilien[familie];
    werte[12] *= 0.1f;
    werte[13] *= 0.1f;
    // For 'Z' the second value is rebuilt from itself and the third: 60 and 8 give 112. This runs
    // before the test for finite values so that an overflow is caught.
    if (record->familie == 'Z') werte[1] = 2.0f * werte[1] - werte[2];
    const int len1 = raw[1], len2 = raw[2];
    // The names start at byte 5 and the floats at byte 44, which leaves 39 bytes for both names
    // together. Longer lengths would reach into the floats and overrun the buffer below.
    const bool beschaedigt = len1 + len2 > 39 || !Endlich(werte, STAHLPROFIL_WERTE);
    record->kopfwert = raw[3];
    record->merker_7 = (raw[4] >> 7) & 1;
    record->merker_6 = (raw[4] >> 6) & 1;
    record->feld_3_5 = (raw[4] >> 3) & 7;
    record->feld_0_2 = raw[4] & 7;
    std::memcpy(record->werte, werte, sizeof werte);
    if (!beschaedigt) {
        char namen[39];
        for (int i = 0; i < len1 + len2; ++i) namen[i] = static_cast<char>(Rotate_Right(raw[5 + i], raw[0] & 0xF));
        // The two names lie one behind the other without a separator; only the two lengths tell
        // them apart.
        record->alternativname = Copy_Name(namen + len1, len2);
        record->name = Copy_Name(namen, len1);
    }
    // A damaged record still returns 1, so that a search can go on behind it.
    return 1;
}

StahlprofilEintrag* Load_Stahlprofil(const char* key)
{
    if (!key) return nullptr;
    const std::string path = Datenpfad("ProfilData.bin");
    FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    // An incomplete record at the end is cut off by the division, and a failed size query gives no
    // records at all.
    const long n = Profiles_Dateigroesse(f) / STAHLPROFIL_SATZ;
    StahlprofilEintrag* r = n > 0 ? static_cast<StahlprofilEintrag*>(JUV_CALLOC(1, sizeof *r)) : nullptr;
    bool found = false;
    if (r) {
        // The first and last records are tested separately because the halving cannot reach the
        // upper end: with two records the first middle is already 0.
        found = (Read_Satz(f, 0, r) && Gleich(r->name, key)) ||
                (Read_Satz(f, n - 1, r) && Gleich(r->name, key));
        long lo = 0, hi = n - 1, previous = 0;
        while (!found) {
            const long mid = (lo + hi) / 2;
            // The search ends when the middle stays the same. Since previous starts at 0, a middle
            // of 0 ends it at once, which is fine as record 0 was tested above.
            if (mid == previous || !Read_Satz(f, mid, r)) break;
            previous = mid;
            found = Gleich(r->name, key);
            // This needs the file in ascending order of Profiles_Namen_Vergleich. A record without
            // a name counts as an empty text and moves the search upwards.
            if (Profiles_Namen_Vergleich(r->name, key) <= 0)
                lo = mid;
            else
                hi = mid;
        }
        // The search by halves cannot step over a record without a name: the whole table, by
        // name or alternative name.
        for (long i = 0; !found && i < n; ++i)
            found = Read_Satz(f, i, r) && (Gleich(r->name, key) || Gleich(r->alternativname, key));
        // The record is reused for each read, so on failure it still holds the last one read and
        // must be freed with its names.
        if (!found) {
            Free_Namen(r);
            JUV_FREE(r);
            r = nullptr;
        }
    }
    std::fclose(f);
    return r;
}

StahlprofilEintrag* Find_Profil(const char* key)
{
    if (!key) return nullptr;
    for (StahlprofilEintrag* r = g.erster; r; r = r->next)
        if (Gleich(r->name, key) || Gleich(r->alternativname, key)) return r;
    // Only found records enter the list; a name that is not found costs a new search of the file
    // each time.
    StahlprofilEintrag* r = Load_Stahlprofil(key);
    if (!r) return nullptr;
    r->next = nullptr;
    if (g.letzter)
        g.letzter->next = r;
    else
        g.erster = r;
    // The list keeps ownership, so callers must not free the record they get.
    g.letzter = r;
    return r;
}

int Get_Profil_Daten(const char* name, float* values, char* code)
{
    char key[37];
    Trimmed(name, key, sizeof key);
    // A repeated request for the same name is answered without touching the files, which also
    // spares Register_Profil and similar callers a second search.
    if (g.gemerkt && std::strcmp(key, g.schluessel) == 0) {
        if (values) std::memcpy(values, g.werte, sizeof g.werte);
        if (code) std::strcpy(code, g.code);
        return g.ergebnis;
    }
    float werte[PROFIL_DATEN_WERTE] = {};
    char satzcode[5] = "";
    int result = 0;
    // Cleared before the search, so a failed lookup cannot leave an older answer in force.
    g.gemerkt = false;
    if (Is_Profilmanager_Verfuegbar()) {
        const StahlprofilEintrag* r = Find_Profil(key);
        if (!r) {
            Nicht_Gefunden(werte, satzcode);
        } else {
            const float* w = r->werte;
            // The record has more values than the answer: w[9] and w[28] are skipped, which shifts
            // the later ones by one and by two places. werte[28] has no source and stays 0.
            for (int i = 0; i <= 8; ++i) werte[i] = w[i];
            for (int i = 9; i <= 26; ++i) werte[i] = w[i + 1];
            werte[27] = w[29];
            for (int i = 29; i <= 33; ++i) werte[i] = w[i + 1];
            // Negative values in places 24 to 33 are handed out as 0.
            for (int i = 24; i <= 33; ++i)
                if (werte[i] < 0.0f) werte[i] = 0.0f;
            std::strcpy(satzcode, "0   ");
            result = PROFIL_MANAGER;
        }
    } else {
        const std::string path = Datenpfad("PROFIL");
        FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
        // An unopened table returns without writing values or code, unlike an unknown name, which
        // gives zeros and "ERR".
        if (!f) return 0;
        // The table search cuts its key at the first blank. It gets a copy because the uncut key
        // is stored with the answer below.
        char cut[37];
        std::strcpy(cut, key);
        result = Find_Profil_In_Tabelle(cut, f, static_cast<int>(Profiles_Dateigroesse(f) / PROFIL_SATZ),
                                        werte, satzcode);
        std::fclose(f);
    }
    if (values) std::memcpy(values, werte, sizeof werte);
    if (code) std::strcpy(code, satzcode);
    // Only successes are remembered.
    if (result > 0) {
        g.gemerkt = true;
        std::strcpy(g.schluessel, key);
        std::memcpy(g.werte, werte, sizeof werte);
        std::strcpy(g.code, satzcode);
        g.ergebnis = result;
    }
    return result;
}

int Find_Profil_In_Tabelle(char* key, FILE* file, int count, float* values, char* code)
{
    float ignored[PROFIL_DATEN_WERTE];
    char ignored_code[5];
    // Null outputs are led to local buffers, so the code below can write without further tests.
    if (!values) values = ignored;
    if (!code) code = ignored_code;
    g.durchgang = 0;
    if (!key || !file || count < 1) {
        Nicht_Gefunden(values, code);
        return 0;
    }
    // Shortens the caller's own string, which therefore has to be writable.
    if (char* blank = std::strchr(key, ' ')) *blank = '\0';
    if (!key[0]) {
        Nicht_Gefunden(values, code);
        return 0;
    }
    int lo = 1, hi = count;
    for (int pass = 1; pass <= kPROFIL_Durchgaenge; ++pass) {
        g.durchgang = pass;
        const int mid = (lo + hi) / 2;
        const int k[3] = {lo, mid, hi};
        char name[3][17];
        for (int i = 0; i < 3; ++i) PROFIL_Name(file, k[i], name[i]);
        // A matching name whose values cannot be read or are not finite does not end the search.
        for (int i = 0; i < 3; ++i)
            if (Gleich(key, name[i]) && PROFIL_Werte(file, k[i], values, code)) return k[i];
        if (pass == kPROFIL_Durchgaenge) break;
        char probe[17];
        // The quarter point is tested as well. With records 1 to 100 and a key after record 50,
        // record 75 is read next and the range becomes 75 to 100 or 50 to 75. A key equal to the
        // tested name makes it the upper end, which the next pass compares directly.
        if (Kommt_Nach(key, name[1])) {
            const int e = (mid + hi) / 2;
            PROFIL_Name(file, e, probe);
            if (Kommt_Nach(key, probe)) {
                lo = e;
            } else {
                lo = mid;
                hi = e;
            }
        } else {
            const int e = (lo + mid) / 2;
            PROFIL_Name(file, e, probe);
            if (Kommt_Nach(key, probe))
                lo = e;
            else
                hi = e;
        }
    }
    Nicht_Gefunden(values, code);
    return 0;
}

int Is_Profil_Nicht_In_Tabelle(char* key, FILE* file, int count, float* values, char* code)
{
    return Find_Profil_In_Tabelle(key, file, count, values, code) <= 0;
}

int Get_Profil_Typ(const char* name)
{
    if (!name) return 0;
    if (Is_Profilmanager_Verfuegbar()) {
        char key[36];
        Trimmed(name, key, sizeof key);
        if (const StahlprofilEintrag* r = Find_Profil(key)) {
            const int typ = Typ_Nach_Buchstabe(r->familie);
            // An unlisted letter or an unknown profile falls through to the guess from the name,
            // so a type is available without any file.
            if (typ >= 0) return typ;
        }
    }
    return Typ_Nach_Name(name);
}

int32_t Register_Profil(const char* name)
{
    char norm[36];
    Trimmed(name, norm, sizeof norm);
    // Registering a name again gives the same code and no second entry.
    if (const RegistriertesProfil* r = Registriert_Name(norm)) return r->code;
    if (g.anzahl == g.kapazitaet) {
        const int neu = g.kapazitaet + 10;
        void* p = JUV_REALLOC(g.registriert, sizeof(RegistriertesProfil) * neu);
        // A failed enlargement leaves the old array and its entries valid, since g is changed only
        // afterwards.
        if (!p) return 0;
        g.registriert = static_cast<RegistriertesProfil*>(p);
        g.kapazitaet = neu;
    }
    // The slot is filled before the count is raised. If the lookup fails the slot stays free, and
    // the next registration clears and reuses it.
    RegistriertesProfil& r = g.registriert[g.anzahl];
    std::memset(&r, 0, sizeof r);
    char code[5];
    if (Get_Profil_Daten(norm, r.werte, code) <= 0) return 0;
    std::strcpy(r.name, norm);
    r.familie = Get_Profil_Typ(norm);
    // The code joins the mark PROFIL_REGISTRIERT with the position counted from 1, so the first
    // profile carries number 1.
    r.code = PROFIL_REGISTRIERT | (g.anzahl + 1);
    ++g.anzahl;
    return r.code;
}

int32_t Get_Registriertes_Profil(const char* name, float* values, int count, int32_t* family)
{
    char norm[36];
    Trimmed(name, norm, sizeof norm);
    return Liefere_Registriert(Registriert_Name(norm), values, count, family);
}

int32_t Get_Registriertes_Profil_Nr(int32_t code, char* name, int name_size, float* values,
                                    int count, int32_t* family)
{
    const RegistriertesProfil* r = Registriert_Code(code);
    if (r && name && name_size > 0) Copy_Bounded(r->name, name, name_size, static_cast<int>(std::strlen(r->name)));
    return Liefere_Registriert(r, values, count, family);
}

ProfilKennwerte* Get_Profil_Kennwerte(const char* name)
{
    if (!name) return nullptr;
    ProfilKennwerte& k = g.kennwerte;
    // With the manager available the table "PROFIL" is not consulted, not even when the record is
    // missing.
    if (Is_Profilmanager_Verfuegbar()) return Get_Profil_Kennwerte_Neu(name, &k) ? &k : nullptr;
    char trimmed[512];
    Trimmed(name, trimmed, sizeof trimmed);
    char key[16];
    int n = 0;
    // The key is limited to the 15 name bytes that are compared in the table.
    for (; n < 15 && trimmed[n]; ++n) key[n] = static_cast<char>(std::toupper(static_cast<unsigned char>(trimmed[n])));
    key[n] = '\0';
    if (n == 0) return nullptr;
    const std::string path = Datenpfad("PROFIL");
    FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    bool found = false;
    unsigned char raw[PROFIL_SATZ];
    while (!found && std::fread(raw, 1, sizeof raw, f) == sizeof raw) {
        char upper[15];
        for (int i = 0; i < 15; ++i) upper[i] = static_cast<char>(std::toupper(raw[i]));
        // Only the length of the key is compared, so the first record in file order that begins
        // with it is taken: "IPE30" matches "IPE300" if that comes first.
        found = std::memcmp(upper, key, n) == 0;
    }
    std::fclose(f);
    if (!found) return nullptr;
    float werte[PROFIL_KENNWERTE];
    Profiles_Floats_LE(raw + 16, werte, PROFIL_KENNWERTE);
    // Tested before the shared buffer is changed, so a refused record leaves the previous answer
    // intact.
    if (!Endlich(werte, PROFIL_KENNWERTE)) return nullptr;
    k.familie = raw[PROFIL_SATZ - 1];
    // The name field is padded with blanks to 15 characters and holds the key, not the name stored
    // in the record.
    std::memset(k.name, ' ', 15);
    std::memcpy(k.name, key, n);
    k.name[15] = '\0';
    std::memcpy(k.werte, werte, sizeof werte);
    return &k;
}

int Get_Profil_Kennwerte_Neu(const char* name, ProfilKennwerte* record)
{
    if (!name || !record) return 0;
    char key[36];
    Trimmed(name, key, sizeof key);
    const StahlprofilEintrag* r = Find_Profil(key);
    if (!r) return 0;
    const char* alt = r->alternativname ? r->alternativname : "neues Profil   ";
    // The name field holds 15 characters and the terminator. A longer alternative name is refused
    // before anything is written.
    if (std::strlen(alt) > 15) return 0;
    record->familie = r->familie;
    std::strcpy(record->name, alt);
    for (int i = 0; i <= 8; ++i) record->werte[i] = r->werte[i];
    // Skips w[9] in the same way as Get_Profil_Daten, so the first 27 places of both answers
    // correspond.
    for (int i = 9; i <= 26; ++i) record->werte[i] = r->werte[i + 1];
    return 1;
}

void Get_Profil_Daten_Festtext(int* result, float* values, const char* text, int length)
{
    char buf[36], code[5];
    Festtext(text, length, buf);
    // Without the manager the result is -1 and values stays untouched; "PROFIL" is not searched on
    // this way.
    const int r = Is_Profilmanager_Verfuegbar() ? Get_Profil_Daten(buf, values, code) : -1;
    if (result) *result = r;
}

void Register_Profil_Festtext(int32_t* code, const char* text, int length)
{
    char buf[36];
    Festtext(text, length, buf);
    const int32_t r = Register_Profil(buf);
    if (code) *code = r;
}

void Get_Registriertes_Profil_Festtext(int32_t* code, float* values, int count, int32_t* family,
                                       const char* text, int length)
{
    char buf[36];
    Festtext(text, length, buf);
    const int32_t r = Get_Registriertes_Profil(buf, values, count, family);
    if (code) *code = r;
}

void Get_Registriertes_Profil_Nr_Festtext(int32_t* result, int32_t code, float* values, int count,
                                          int32_t* family, char* text, int length)
{
    char buf[36] = "";
    const int32_t r = Get_Registriertes_Profil_Nr(code, buf, sizeof buf, values, count, family);
    if (text && length > 0) {
        const int n = static_cast<int>(std::strlen(buf));
        // The text is filled with blanks to its full length and gets no terminator. An unknown
        // code leaves buf empty and gives blanks only.
        for (int i = 0; i < length; ++i) text[i] = i < n ? buf[i] : ' ';
    }
    if (result) *result = r;
}

void Reset_Profil_Zustand(void)
{
    for (StahlprofilEintrag* r = g.erster; r;) {
        StahlprofilEintrag* next = r->next;
        Free_Namen(r);
        JUV_FREE(r);
        r = next;
    }
    JUV_FREE(g.registriert);
    // Assigning a fresh state also switches the manager off, forgets the installation check and
    // restarts the registration numbers. Records and buffers handed out earlier must not be used
    // after this.
    g = Zustand{};
}

int Get_Profil_Suchdurchgang(void)
{
    return g.durchgang;
}

// ---- Helpers of the library ----------------------------------------------------------------

std::string Profiles_Host_Pfad(const char* dir, const char* rel)
{
    if (!dir) return std::string();
    char out[1024];
    // A missing directory and a path that is not found both give an empty string, which is what
    // callers test.
    if (crt_find_path_nocase(dir, rel ? rel : "", out, sizeof out) < 0) return std::string();
    return out;
}

long Profiles_Dateigroesse(FILE* f)
{
    const long pos = std::ftell(f);
    if (pos < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(f);
    // The read position is restored, so the size can be asked in the middle of reading.
    std::fseek(f, pos, SEEK_SET);
    return size;
}

void Profiles_Floats_LE(const unsigned char* bytes, float* out, int n)
{
    for (int i = 0; i < n; ++i) {
        const unsigned char* b = bytes + 4 * i;
        // The bytes are joined with the lowest first, independent of the byte order of the
        // machine. 00 00 80 3F becomes 0x3F800000, which is 1.0.
        const uint32_t u = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
        std::memcpy(&out[i], &u, 4);
    }
}

int Profiles_Namen_Vergleich(const char* a, const char* b)
{
    // Null counts as an empty text here, so two nulls compare equal; Gleich adds the stricter rule
    // for lookups.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a ? a : "");
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (;; ++p, ++q) {
        const int x = std::toupper(*p), y = std::toupper(*q);
        if (x != y || !x) return x - y;
    }
}

void Register_Profil_Querschnittswerte(void)
{
    // Callers that know only this table of function pointers reach the library through it, so it
    // has to be filled before they use it.
    ProfilBibliothek = {Is_Querschnittsprogramm_Verfuegbar, Get_Profil_Typ, Get_Profil_Daten,
                        Hand_Profil_Wandmodell};
}
