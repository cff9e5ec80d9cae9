// Prestressing data files of the graphical tendon input: reader and accessors.
#include "bridge/materials/vspgnchw.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "juvlib/juv_files.h"
#include "platform/msvcrt/msvcrt.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Points keep file order inside their element. Get_Vorspannung_Spannglieder relies on it: two
// neighbours with the same spannglied count as connected.
struct VorspannPunkt {
    int32_t spannglied;  // index into the tendons, -1 none
    double position;
    double werte[VSP_PUNKTWERTE];
};

// Values are known at both ends only; anything between them is interpolated linearly. Positions
// are lengths along the element, comparable with x * laenge.
struct VorspannSegment {
    double anfang;
    double anfangWerte[VSP_BLOCKWERTE];
    double ende;
    double endeWerte[VSP_BLOCKWERTE];
};

struct VorspannElement {
    int32_t nummer;
    double laenge;
    int32_t stabzug;  // index of its unit
    std::vector<VorspannPunkt> punkte;
    // Separates a block that was never read (a query then answers 1 with zeros) from one that was
    // read without segments (answer 2).
    bool hatBlock[VSP_BLOECKE] = {false, false, false, false};
    std::vector<VorspannSegment> bloecke[VSP_BLOECKE];
};

struct VorspannStabzug {
    int32_t nummer;
    int32_t zweiterWert;
    int32_t einstellungen[VSP_BLOECKE];
    char name[20];
    // Both pairs are start and count of a contiguous range in the flat vectors of Vorspanndaten.
    // Read_Index fills the element range, Read_Stabzug the tendon range.
    int32_t erstesElement, elementAnzahl;
    int32_t ersterSpannglied, spanngliedAnzahl;
};

struct Vorspanndaten {
    bool geladen = false;
    bool gueltig = false;
    std::vector<VorspannStabzug> stabzuege;
    std::vector<VorspannElement> elemente;
    std::vector<VorspannSpannglied> spannglieder;
    // Result of the latest tendon query. Its entries point into spannglieder, so that vector must
    // not grow while a caller still uses them.
    std::vector<VorspannLage> ergebnis;
};

Vorspanndaten& Daten()
{
    static Vorspanndaten d;
    return d;
}

// Kept outside Vorspanndaten so that Free_Vorspannung_Data does not reset it: the version box
// appears once per process, even after a reload.
bool g_versionswarnung = false;

// Name of a prestressing file: the first four characters of the component id and the number;
// the exact name, else a name that differs in case only.
std::string Dateiname(int nummer)
{
    const char* prefix = Get_File_Prefix();
    std::string name(prefix, std::strlen(prefix) < 4 ? std::strlen(prefix) : 4);
    char teil[16];
    // Four digits are a minimum width: prefix "BR12" and number 3 give "BR120003.VSP", while
    // number 0 names the index file.
    crt_snprintf(teil, sizeof teil, "%04d.VSP", nummer);
    name += teil;
    char gefunden[JUV_PATH_MAX + 8];
    if (crt_find_nocase(".", name.c_str(), gefunden, sizeof gefunden)) return gefunden;
    return name;
}

// A failed read leaves *v unchanged and the offending character in the stream, so callers preset
// the value wherever they look at it after a failure.
bool Int(FILE* fp, int32_t* v) { return std::fscanf(fp, "%d", v) == 1; }
bool Real(FILE* fp, double* v) { return std::fscanf(fp, "%lf", v) == 1; }

bool Ints(FILE* fp, int32_t* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!Int(fp, &v[i])) return false;
    return true;
}

bool Reals(FILE* fp, double* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!Real(fp, &v[i])) return false;
    return true;
}

// Consumes the character it returns; a caller that only wants to look ahead must push it back. The
// int result keeps EOF apart from the byte values, so 0xAE can be compared directly.
int Next_Non_Blank(FILE* fp)
{
    int c;
    while ((c = std::fgetc(fp)) != EOF && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
    }
    return c;
}

// «...»: the first size - 1 characters are kept, the rest of the name is read past. When the
// next non-blank character is not «, the name is empty and that character is gone.
void Name(FILE* fp, char* name, int size)
{
    name[0] = '\0';
    if (Next_Non_Blank(fp) != 0xAE) return;
    int n = 0, c;
    // Reading goes on to the closing mark even when the buffer is full, so the next number is
    // found at the right place. A 20 byte buffer keeps 19 characters.
    while ((c = std::fgetc(fp)) != EOF && c != 0xAF)
        if (n < size - 1) name[n++] = static_cast<char>(c);
    name[n] = '\0';
}

bool Read_Spannglied(FILE* fp, VorspannSpannglied* s)
{
    // Also clears the genommen mark and the unused tail of the names. The reads below must keep
    // exactly the field order of the file.
    std::memset(s, 0, sizeof *s);
    if (!Int(fp, &s->a) || !Real(fp, &s->b)) return false;
    Name(fp, s->name1, sizeof s->name1);
    if (!Ints(fp, s->werte4, 4) || !Ints(fp, s->werte2, 2)) return false;
    Name(fp, s->name2, sizeof s->name2);
    if (!Ints(fp, s->werte12, 12) || !Reals(fp, s->reals3, 3) || !Reals(fp, s->reals5a, 5))
        return false;
    Name(fp, s->name3, sizeof s->name3);
    if (!Ints(fp, s->werte4b, 4) || !Reals(fp, s->reals5b, 5) || !Reals(fp, s->reals5c, 5))
        return false;
    Name(fp, s->name4, sizeof s->name4);
    return true;
}

// The index file; false when it cannot be opened. *alt: a record lacked the settings.
bool Read_Index(bool* alt)
{
    Vorspanndaten& d = Daten();
    FILE* fp = std::fopen(Dateiname(0).c_str(), "rb");
    if (!fp) return false;
    for (;;) {
        int32_t kopf[3];
        // Running out of complete three-number headers is the normal end of the index.
        if (!Ints(fp, kopf, 3)) break;
        VorspannStabzug s = {};
        s.nummer = kopf[0];
        s.zweiterWert = kopf[1];
        const int c = Next_Non_Blank(fp);
        // Put back because it is either the first digit of the settings or the opening mark that
        // Name expects.
        if (c != EOF) std::ungetc(c, fp);
        // An opening mark directly after the header means the record has no settings. The test
        // comes first so that Ints does not run and the mark stays for Name.
        if (c == 0xAE || !Ints(fp, s.einstellungen, VSP_BLOECKE)) {
            // Ints may have filled some entries before failing; all are set to -1 so that no
            // partial settings remain.
            for (int32_t& e : s.einstellungen) e = -1;
            *alt = true;
        }
        Name(fp, s.name, sizeof s.name);
        s.erstesElement = static_cast<int32_t>(d.elemente.size());
        s.ersterSpannglied = 0;
        const int index = static_cast<int>(d.stabzuege.size());
        for (int i = 0; i < kopf[2]; ++i) {
            VorspannElement e;
            if (!Int(fp, &e.nummer) || !Real(fp, &e.laenge)) break;
            e.stabzug = index;
            d.elemente.push_back(std::move(e));
        }
        // Counts what was really read: with 5 elements announced and 3 readable the unit keeps 3,
        // and the index ends there.
        s.elementAnzahl = static_cast<int32_t>(d.elemente.size()) - s.erstesElement;
        d.stabzuege.push_back(s);
        if (s.elementAnzahl < kopf[2]) break;
    }
    std::fclose(fp);
    return true;
}

// One unit file; false when the data became invalid.
bool Read_Stabzug(int u)
{
    Vorspanndaten& d = Daten();
    VorspannStabzug& s = d.stabzuege[u];
    FILE* fp = std::fopen(Dateiname(s.nummer).c_str(), "rb");
    if (!fp) return false;
    bool gut = true;
    int32_t unbenutzt = 0;
    // Only steps past the leading integer. If it cannot be read, the marker read below fails too
    // and the data becomes invalid.
    Int(fp, &unbenutzt);
    s.ersterSpannglied = static_cast<int32_t>(d.spannglieder.size());
    for (;;) {
        // Each tendon record is preceded by a non-negative marker; a negative one closes the list.
        int32_t marke = 0;
        if (!Int(fp, &marke)) {
            gut = false;  // the list must end with a negative number
            break;
        }
        if (marke < 0) break;
        VorspannSpannglied sg;
        if (!Read_Spannglied(fp, &sg)) {
            gut = false;
            break;
        }
        d.spannglieder.push_back(sg);
    }
    // Set even after a failure, so that the range always matches the records stored.
    s.spanngliedAnzahl = static_cast<int32_t>(d.spannglieder.size()) - s.ersterSpannglied;
    // After a broken tendon list the position in the file is unknown, so points and blocks are not
    // attempted.
    if (gut) {
        for (;;) {
            int32_t g = -1, t = -1;
            VorspannPunkt p;
            // Element numbers here count from 0 within the unit; a negative one ends the points
            // and the blocks follow.
            if (!Int(fp, &g) || g < 0) break;
            if (!Int(fp, &t) || !Real(fp, &p.position) || !Reals(fp, p.werte, VSP_PUNKTWERTE))
                break;
            if (t < 0 || t >= s.spanngliedAnzahl) gut = false;
            // A point of an element the unit does not have is dropped; the box reports it.
            if (g >= s.elementAnzahl) {
                gut = false;
                continue;
            }
            // Turns the index within the unit into one for the common vector: with
            // ersterSpannglied 12, tendon 3 becomes 15. An index out of range becomes -1, which
            // the query skips.
            p.spannglied = t >= 0 && t < s.spanngliedAnzahl ? s.ersterSpannglied + t : -1;
            std::vector<VorspannPunkt>& punkte = d.elemente[s.erstesElement + g].punkte;
            if (punkte.capacity() < 80) punkte.reserve(80);
            punkte.push_back(p);
        }
        for (;;) {
            int32_t k = 0;
            // Blocks are numbered from 1. Each one holds, for the unit's elements in order, a
            // segment count and the segments; a repeated number replaces the earlier segments.
            if (!Int(fp, &k) || k < 1 || k > VSP_BLOECKE) break;
            // Carries an unreadable value out of the nested loops. Segments completed before it
            // are still stored for the current element.
            bool ende = false;
            for (int e = 0; e < s.elementAnzahl && !ende; ++e) {
                VorspannElement& el = d.elemente[s.erstesElement + e];
                std::vector<VorspannSegment> segmente;
                int32_t n = 0;
                if (!Int(fp, &n)) {
                    ende = true;
                    break;
                }
                for (int i = 0; i < n; ++i) {
                    VorspannSegment sg;
                    if (!Real(fp, &sg.anfang) || !Reals(fp, sg.anfangWerte, VSP_BLOCKWERTE) ||
                        !Real(fp, &sg.ende) || !Reals(fp, sg.endeWerte, VSP_BLOCKWERTE)) {
                        ende = true;
                        break;
                    }
                    segmente.push_back(sg);
                }
                el.bloecke[k - 1] = std::move(segmente);
                el.hatBlock[k - 1] = true;
            }
            if (ende) break;
        }
    }
    std::fclose(fp);
    return gut;
}

// Common entry of the element queries: loads the files on first use and finds nothing while the
// data is invalid. With duplicate numbers the first element in index order wins. The pointer holds
// until Free_Vorspannung_Data.
const VorspannElement* Find_Element(int nummer)
{
    Read_Vorspannung_Data();
    Vorspanndaten& d = Daten();
    if (!d.gueltig) return nullptr;
    for (const VorspannElement& e : d.elemente)
        if (e.nummer == nummer) return &e;
    return nullptr;
}

// At the exact element ends only one side exists, so x decides there (0 start, 1 end); the
// caller's side counts only in between.
int Modus(double x, int side)
{
    return x == 0.0 ? 0 : x == 1.0 ? 1 : side;
}

void Box(const char* titel, const char* zeile1, const char* zeile2)
{
    Init_Message();
    Set_Message_Title(titel);
    Fill_Message(zeile1);
    if (zeile2) Fill_Message(zeile2);
    Draw_Message();
}

}  // namespace

void Read_Vorspannung_Data(void)
{
    Vorspanndaten& d = Daten();
    if (d.geladen) return;
    // Set before reading, so a failed load is neither repeated nor reported again by each
    // accessor.
    d.geladen = true;
    d.gueltig = true;
    bool alt = false;
    if (!Read_Index(&alt)) {
        // A missing index is not announced by a box; the accessors simply return 0.
        d.gueltig = false;
        return;
    }
    if (alt && d.stabzuege.size() >= 2 && !g_versionswarnung) {
        g_versionswarnung = true;
        Box("Versionskonflikt entdeckt:", "Bitte speichern Sie den aktuellen Datensatz",
            "mit dem grafischen Eingabemodul erneut ab.");
    }
    // One bad unit does not stop the others from being read, but it invalidates the whole data
    // set.
    for (size_t u = 0; u < d.stabzuege.size(); ++u)
        if (!Read_Stabzug(static_cast<int>(u))) d.gueltig = false;
    if (!d.gueltig)
        Box("Fehlermeldung", "Initialisierung der Vorspannungsdaten fehlgeschlagen", nullptr);
}

// On 0 the outputs stay untouched. *unit is the zero-based index that Get_Vorspannung_Stabzug
// takes.
int Get_Vorspannung_Element(int element, int* points, int* unit, double* length)
{
    const VorspannElement* e = Find_Element(element);
    if (!e) return 0;
    *points = static_cast<int>(e->punkte.size());
    *unit = e->stabzug;
    *length = e->laenge;
    return 1;
}

int Get_Vorspannung_Spannglieder(int element, int side, double x, VorspannLage** list)
{
    const VorspannElement* e = Find_Element(element);
    if (!e) return 0;
    Vorspanndaten& d = Daten();
    // The marks limit the result to one entry per tendon and must be cleared for each query.
    for (VorspannSpannglied& s : d.spannglieder) s.genommen = 0;
    d.ergebnis.clear();
    const int modus = Modus(x, side);
    const double pos = x * e->laenge;
    const std::vector<VorspannPunkt>& p = e->punkte;
    const int n = static_cast<int>(p.size());
    for (int j = 0; j < n; ++j) {
        const int t = p[j].spannglied;
        if (t < 0) continue;
        VorspannSpannglied& sg = d.spannglieder[t];
        const bool naechster = j < n - 1 && p[j + 1].spannglied == t;
        if (pos - 0.001 < p[j].position && p[j].position < pos + 0.001 && !sg.genommen) {
            const bool voriger = j >= 1 && p[j - 1].spannglied == t;
            // At a tendon point, side 1 needs a stretch before it and side 0 one after it. A
            // tendon ending at this point is therefore listed for side 1 only.
            if ((modus == 1 && voriger) || (modus == 0 && naechster)) {
                VorspannLage l{p[j].position, {}, &sg};
                std::memcpy(l.werte, p[j].werte, sizeof l.werte);
                d.ergebnis.push_back(l);
            }
            // Marked even when not listed, so that a later point of the same tendon cannot add it
            // after all.
            sg.genommen = 1;
        } else if (!sg.genommen && naechster && p[j].position < pos && pos < p[j + 1].position) {
            // Share of the way to the next point: points at 2 and 6 with pos 3 give g = 0.25, so
            // values 10 and 30 become 15.
            const double g = (pos - p[j].position) / (p[j + 1].position - p[j].position);
            VorspannLage l{pos, {}, &sg};
            for (int i = 0; i < VSP_PUNKTWERTE; ++i)
                l.werte[i] = p[j].werte[i] + g * (p[j + 1].werte[i] - p[j].werte[i]);
            d.ergebnis.push_back(l);
            sg.genommen = 1;
        }
    }
    // The list belongs to this module and holds only until the next query or
    // Free_Vorspannung_Data.
    if (list) *list = d.ergebnis.empty() ? nullptr : d.ergebnis.data();
    return static_cast<int>(d.ergebnis.size());
}

int Get_Vorspannung_Spannglied_Values(int element, int block, int side, double x,
                                      double values[VSP_BLOCKWERTE])
{
    // Done before the first return, so the caller gets zeros whenever no segment applies.
    for (int i = 0; i < VSP_BLOCKWERTE; ++i) values[i] = 0.0;
    const VorspannElement* e = Find_Element(element);
    if (!e || block < 1 || block > VSP_BLOECKE) return 0;
    const int modus = Modus(x, side);
    if (!e->hatBlock[block - 1]) return 1;
    const std::vector<VorspannSegment>& segmente = e->bloecke[block - 1];
    if (segmente.empty()) return 2;
    const double pos = x * e->laenge;
    for (const VorspannSegment& s : segmente) {
        // At a boundary on the start side the following segment applies.
        if (modus == 0 && std::fabs(s.ende - pos) < 0.001) continue;
        if (pos - s.anfang > -0.001 && s.ende - pos > -0.001) {
            // Here g weighs the start values: a segment from 2 to 6 with pos 3 gives 0.75. A
            // segment of zero length would divide by zero and takes the mean instead.
            const double g = s.ende == s.anfang ? 0.5 : (s.ende - pos) / (s.ende - s.anfang);
            for (int i = 0; i < VSP_BLOCKWERTE; ++i)
                values[i] = g * s.anfangWerte[i] + (1.0 - g) * s.endeWerte[i];
            return 1;
        }
    }
    return 2;
}

int Get_Vorspannung_Element_Flags(int element, int flags[VSP_BLOECKE])
{
    const VorspannElement* e = Find_Element(element);
    if (!e) return 0;
    // Settings are stored per unit, so all elements of a unit report the same flags; -1 means the
    // index had none.
    const VorspannStabzug& s = Daten().stabzuege[e->stabzug];
    for (int i = 0; i < VSP_BLOECKE; ++i) flags[i] = s.einstellungen[i];
    return 1;
}

int Get_Vorspannung_Counts(int* units, int* elements, int* tendons)
{
    Read_Vorspannung_Data();
    const Vorspanndaten& d = Daten();
    *units = static_cast<int>(d.stabzuege.size());
    *elements = static_cast<int>(d.elemente.size());
    *tendons = static_cast<int>(d.spannglieder.size());
    // The counts are filled in either way; the result tells whether the data behind them is valid.
    return d.gueltig ? 1 : 0;
}

int Get_Vorspannung_Stabzug(int i, int* second, int* elements, int* tendons, char* name)
{
    Read_Vorspannung_Data();
    const Vorspanndaten& d = Daten();
    if (!d.gueltig || i < 0 || i >= static_cast<int>(d.stabzuege.size())) return 0;
    const VorspannStabzug& s = d.stabzuege[i];
    *second = s.zweiterWert;
    *elements = s.elementAnzahl;
    *tendons = s.spanngliedAnzahl;
    // Copies the full 20 bytes whatever the length of the name, so the caller's buffer must be at
    // least that large.
    if (name) std::memcpy(name, s.name, sizeof s.name);
    return 1;
}

void Free_Vorspannung_Data(void)
{
    Vorspanndaten& d = Daten();
    // Also resets geladen, so the next accessor reads the files again. Pointers from earlier
    // queries become invalid.
    d = Vorspanndaten();
}
