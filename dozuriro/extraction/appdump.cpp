// Detail-point and control-point readers and the lookups of a point's detail record.
#include "dozuriro/extraction/appdump.h"

#include <cstdlib>
#include <cstring>

#include "dozuriro/extraction/appextr_points.h"
#include "juvlib/juv_heap.h"
#include "itools/txt_blocks.h"
#include "juvlib/txt_readers.h"

namespace {

// Coordinates the nearest-point search compares (the position along the member).
const int VERGLEICHS_KOORDINATEN = 1;

// Word 0 is the whole-system index of the point, and -1 marks a record that belongs to no point.
// The words after it are the options. The two defaults differ in words 7, 16 and 17.
const Detailpunkt BIBLIOTHEK_KNOTEN = {
    {-1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2, 1, 1, 1, 1, 1, 0, 0}, nullptr};
const Detailpunkt BIBLIOTHEK_SCHNITT = {
    {-1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 2, 1, 1, 1, 1, 1, 1, 1}, nullptr};

// The detail-point readers accept only points with a detail number; control points may also sit on
// points that have just an export number.
enum Gesucht { NUR_DETAIL, DETAIL_ODER_EXPORT };

void Skip_Line(FILE* fp)
{
    int c;
    while ((c = std::fgetc(fp)) != EOF && c != '\n') {}
}

// A null argument keeps the default in force, which may stem from an earlier read. The text
// pointer is cleared because records start as copies of the default: a shared text would be freed
// once per record by Free_Texts.
void Set_Vorgaben(const Detailpunkt* section_default, const Detailpunkt* node_default)
{
    if (section_default) {
        SchnittDetailVorgabe = *section_default;
        SchnittDetailVorgabe.text = nullptr;
    }
    if (node_default) {
        KnotenDetailVorgabe = *node_default;
        KnotenDetailVorgabe.text = nullptr;
    }
}

// Capacity of at least n records; 0 when the list cannot grow.
int Grow(DetailpunktListe* list, int n)
{
    if (n <= list->kapazitaet) return 1;
    // When this fails the old block is still valid and still owned by the list, so pointer and
    // capacity are changed only after the check.
    void* p = JUV_REALLOC(list->saetze, static_cast<size_t>(n) * sizeof(Detailpunkt));
    if (!p) return 0;
    list->saetze = static_cast<Detailpunkt*>(p);
    list->kapazitaet = n;
    return 1;
}

// Word count and option words into words 1..m of record; 0 when no word could be read.
int Read_Optionen(FILE* fp, Detailpunkt* record)
{
    int m;
    if (std::fscanf(fp, " %d", &m) != 1) return 0;
    if (m > DETAILPUNKT_OPTIONEN) m = DETAILPUNKT_OPTIONEN;
    // The %i format accepts decimal, 0x hexadecimal and leading-zero octal words.
    int read = 0;
    while (read < m && std::fscanf(fp, " %i", &record->worte[1 + read]) == 1) ++read;
    if (read == 0) return 0;
    // Announced but unreadable words become 0, while words beyond the count keep the default. A
    // count of 5 with 3 readable words sets words 1 to 3, zeroes 4 and 5 and leaves 6 onwards
    // alone.
    for (int k = read; k < m; ++k) record->worte[1 + k] = 0;
    return 1;
}

// Goes from the point to its place in the member table and from there to the member number.
// Without a table or with an index outside it the result is -1.
int Member_Of(int i)
{
    int index = XtrPunkte.punkte.stabIndex ? XtrPunkte.punkte.stabIndex[i] : -1;
    if (index < 0 || index >= XtrPunkte.stabAnzahl || !XtrPunkte.stabNummern) return -1;
    return XtrPunkte.stabNummern[index];
}

int Node_Of(int i)
{
    int index = XtrPunkte.knoten.stabIndex ? XtrPunkte.knoten.stabIndex[i] : -1;
    if (index < 0 || index >= XtrPunkte.knotenTabAnzahl || !XtrPunkte.knotenNummern) return -1;
    return XtrPunkte.knotenNummern[index];
}

// Numbers from 0 upwards count as set; a missing array means that no point carries such a number.
bool Carries(const XtrPunktFelder& f, int i, Gesucht wanted)
{
    bool detail = f.detailNr && f.detailNr[i] >= 0;
    bool export_nr = f.exportNr && f.exportNr[i] >= 0;
    return wanted == NUR_DETAIL ? detail : (detail || export_nr);
}

// Whole-system index of the section point on member nearest to coords (the first on equal
// distances), -1 for none.
int Find_Section(int member, const float* coords, Gesucht wanted)
{
    // Limited to the coordinates a point really has, so the comparison stays inside the point's
    // own values.
    int compared = VERGLEICHS_KOORDINATEN;
    if (compared > XtrPunkte.koordinatenJePunkt) compared = XtrPunkte.koordinatenJePunkt;
    double best = 1e30;
    int found = -1;
    for (int i = 0; i < XtrPunkte.punktAnzahl; ++i) {
        if (!Carries(XtrPunkte.punkte, i, wanted) || Member_Of(i) != member) continue;
        double d = 0.0;
        // Without coordinates the distance stays 0 for every candidate, and the first matching
        // point on the member is taken.
        const float* c = XtrPunkte.punkte.koordinaten
                             ? XtrPunkte.punkte.koordinaten + i * XtrPunkte.koordinatenJePunkt
                             : nullptr;
        for (int k = 0; c && k < compared; ++k) {
            double diff = static_cast<double>(c[k]) - coords[k];
            d += diff * diff;
        }
        // The strict comparison keeps the earlier point on a tie: for position 2.0, points at 1.0
        // and 3.0 both give 1.0 and the first one wins.
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

int Find_Node(int node, Gesucht wanted)
{
    for (int i = 0; i < XtrPunkte.knotenAnzahl; ++i)
        if (Carries(XtrPunkte.knoten, i, wanted) && Node_Of(i) == node) return i;
    return -1;
}

// There is no capacity check here; callers must have grown the list for all announced lines
// beforehand. Dropped lines only leave room unused.
void Append(DetailpunktListe* list, const Detailpunkt& record)
{
    list->saetze[list->anzahl++] = record;
}

// n node lines: node number, `numbers` floats (read and not used), options.
int Read_Node_Lines(FILE* fp, int n, int numbers)
{
    for (int line = 0; line < n; ++line) {
        // Starting from the default gives every option the line does not mention its preset value.
        Detailpunkt record = KnotenDetailVorgabe;
        int node;
        if (std::fscanf(fp, " %d", &node) != 1) return 0;
        for (int k = 0; k < numbers; ++k) {
            float dummy;
            if (std::fscanf(fp, " %f", &dummy) != 1) return 0;
        }
        if (!Read_Optionen(fp, &record)) return 0;
        Skip_Line(fp);
        // A line whose node is not found, or has no detail number, is dropped without an error.
        record.worte[0] = Find_Node(node, NUR_DETAIL);
        if (record.worte[0] >= 0) Append(&KnotenDetailpunkte, record);
    }
    return 1;
}

// n section lines: member number, `coordinates` floats (the first 20 kept), options.
int Read_Section_Lines(FILE* fp, int n, int coordinates)
{
    for (int line = 0; line < n; ++line) {
        Detailpunkt record = SchnittDetailVorgabe;
        int member;
        float coords[DETAILPUNKT_KOORDINATEN] = {0.0f};
        if (std::fscanf(fp, " %d", &member) != 1) return 0;
        for (int k = 0; k < coordinates; ++k) {
            float v;
            // Surplus coordinates must still be read, otherwise they would be taken for the option
            // count.
            if (std::fscanf(fp, " %f", &v) != 1) return 0;
            if (k < DETAILPUNKT_KOORDINATEN) coords[k] = v;
        }
        if (!Read_Optionen(fp, &record)) return 0;
        Skip_Line(fp);
        record.worte[0] = Find_Section(member, coords, NUR_DETAIL);
        if (record.worte[0] >= 0) Append(&SchnittDetailpunkte, record);
    }
    return 1;
}

// The count of a part, rest of its line skipped, and its list grown to it; -1 on a fault.
int Read_Count(FILE* fp, DetailpunktListe* list)
{
    int n;
    if (std::fscanf(fp, " %d", &n) != 1) return -1;
    Skip_Line(fp);
    // A negative count is read as an empty part, which keeps -1 free as the fault result.
    if (n < 0) n = 0;
    // Growing to n alone is enough because the readers empty both lists before they start.
    return Grow(list, n) ? n : -1;
}

// "0" and the count after a part's own keyword.
int Read_Zero_And_Count(FILE* fp, DetailpunktListe* list)
{
    int zero;
    if (std::fscanf(fp, " %d", &zero) != 1 || zero != 0) return -1;
    return Read_Count(fp, list);
}

// Never returns null. With several records for one point the first wins. The fallback's address is
// handed out, so it must be an object that outlives the call, as the two global defaults do. A
// returned pointer into the list holds only until the list is next read or freed.
const Detailpunkt* Lookup(const DetailpunktListe& list, int whole, const Detailpunkt& fallback)
{
    for (int i = 0; i < list.anzahl; ++i)
        if (list.saetze[i].worte[0] == whole) return &list.saetze[i];
    return &fallback;
}

void Free_Texts(DetailpunktListe* list)
{
    for (int i = 0; i < list->anzahl; ++i)
        list->saetze[i].text = static_cast<char*>(Free_If_Set(list->saetze[i].text));
    // Block and capacity stay, so the next read can reuse the memory.
    list->anzahl = 0;
}

} // namespace

// Word 0 of each stored record refers to the points in XtrPunkte at the time of reading, so those
// must be loaded before a read and stay unchanged while the lists are used.
DetailpunktListe SchnittDetailpunkte = {0, 0, nullptr};
DetailpunktListe KnotenDetailpunkte = {0, 0, nullptr};
Detailpunkt SchnittDetailVorgabe = BIBLIOTHEK_SCHNITT;
Detailpunkt KnotenDetailVorgabe = BIBLIOTHEK_KNOTEN;

int Read_Detailpunkte(FILE* fp, const char* keyword, const Detailpunkt* section_default,
                      const Detailpunkt* node_default)
{
    Free_Detailpunkte();
    Set_Vorgaben(section_default, node_default);
    if (!fp) return 0;
    // A file without the section is valid: the lists are then empty and every lookup yields the
    // default.
    if (!Find_Keyword_Line(keyword ? keyword : "DETAILPOINTS", fp, nullptr)) return 1;
    // The node part comes first in the file, the section part follows directly without a keyword
    // of its own.
    int n = Read_Count(fp, &KnotenDetailpunkte);
    if (n < 0 || !Read_Node_Lines(fp, n, 0)) return 0;
    n = Read_Count(fp, &SchnittDetailpunkte);
    if (n < 0) return 0;
    return Read_Section_Lines(fp, n, VERGLEICHS_KOORDINATEN);
}

int Read_Detailpunkte_Ex(FILE* fp, const char* section_keyword, int section_coordinates,
                         const Detailpunkt* section_default, const char* node_keyword,
                         int node_numbers, const Detailpunkt* node_default)
{
    Free_Detailpunkte();
    Set_Vorgaben(section_default, node_default);
    if (!fp) return 0;
    int n;
    // With a node keyword each part has its own keyword line followed by 0 and the count. Without
    // one both parts stand under the section keyword, nodes first, with plain counts.
    if (node_keyword) {
        // A missing node keyword ends the read successfully here, so the section part is not
        // looked for either.
        if (!Find_Keyword_Line(node_keyword, fp, nullptr)) return 1;
        n = Read_Zero_And_Count(fp, &KnotenDetailpunkte);
    } else {
        if (!Find_Keyword_Line(section_keyword ? section_keyword : "DETAILPOINTS", fp, nullptr))
            return 1;
        n = Read_Count(fp, &KnotenDetailpunkte);
    }
    if (n < 0 || !Read_Node_Lines(fp, n, node_numbers)) return 0;
    if (!node_keyword) {
        n = Read_Count(fp, &SchnittDetailpunkte);
    } else {
        // A missing or identical section keyword means that there are only nodes; their records
        // are kept.
        if (!section_keyword || std::strcmp(section_keyword, node_keyword) == 0 ||
            !Find_Keyword_Line(section_keyword, fp, nullptr))
            return 1;
        n = Read_Zero_And_Count(fp, &SchnittDetailpunkte);
    }
    if (n < 0) return 0;
    return Read_Section_Lines(fp, n, section_coordinates);
}

// Reads blocks of a kind, a line count and that many lines until a kind of 0 or less ends the
// section. A fault returns 0 but leaves the records stored so far in the lists.
int Read_Kontrollpunkte(FILE* fp, const char* keyword, int section_kind,
                        const Detailpunkt* section_default, int node_kind,
                        const Detailpunkt* node_default)
{
    Free_Detailpunkte();
    Set_Vorgaben(section_default, node_default);
    if (!fp) return 0;
    if (!Find_Keyword_Line(keyword ? keyword : "CONTROLPOINTS", fp, nullptr)) return 1;
    int version;
    if (std::fscanf(fp, " %d", &version) != 1 || (version != 0 && version != 1)) return 0;
    for (;;) {
        int kind, m;
        if (std::fscanf(fp, " %d", &kind) != 1) return 0;
        if (kind <= 0) return 1;
        if (std::fscanf(fp, " %d", &m) != 1) return 0;
        if (m <= 0) continue;
        // Blocks of other kinds get no list, yet their lines are parsed in full to reach the next
        // block. If both kinds are equal, the section list gets the lines.
        DetailpunktListe* list = kind == section_kind ? &SchnittDetailpunkte
                                 : kind == node_kind  ? &KnotenDetailpunkte
                                                      : nullptr;
        // A kind may occur in several blocks, so the new lines are added to those already stored.
        if (list && !Grow(list, list->anzahl + m)) return 0;
        for (int line = 0; line < m; ++line) {
            Detailpunkt record = list == &KnotenDetailpunkte ? KnotenDetailVorgabe
                                                              : SchnittDetailVorgabe;
            int number, first, second, fourth;
            float position;
            if (std::fscanf(fp, " %d%d%d%d", &number, &first, &second, &fourth) != 4 ||
                std::fscanf(fp, " %f", &position) != 1)
                return 0;
            // Until the record is appended this function owns the text and must free it on each
            // way out; afterwards Free_Texts does so.
            record.text = Read_Text_Block(fp);
            if (!Read_Optionen(fp, &record)) {
                std::free(record.text);
                return 0;
            }
            // These words are set after the options, so the option words cannot overwrite them.
            record.worte[DETAILPUNKT_ART] = kind;
            record.worte[DETAILPUNKT_NUMMER] = number;
            // Bit 0 stands for the first value and bit 1 for the second, whatever their size: 5
            // and 0 give 1, 5 and 7 give 3.
            record.worte[DETAILPUNKT_MARKEN] = (first != 0 ? 1 : 0) | (second != 0 ? 2 : 0);
            record.worte[DETAILPUNKT_VIERTE] = fourth;
            // The float's bit pattern is stored, not a rounded number: 1.5 becomes 0x3FC00000.
            // Readers must copy it back the same way.
            std::memcpy(&record.worte[DETAILPUNKT_POSITION], &position, sizeof position);
            int whole = -1;
            if (list == &SchnittDetailpunkte) {
                float coords[DETAILPUNKT_KOORDINATEN] = {position};
                whole = Find_Section(number, coords, DETAIL_ODER_EXPORT);
            } else if (list) {
                whole = Find_Node(number, DETAIL_ODER_EXPORT);
            }
            if (whole < 0) {
                std::free(record.text);
                continue;
            }
            record.worte[0] = whole;
            Append(list, record);
        }
    }
}

const Detailpunkt* Get_Schnitt_Detailpunkt(int section)
{
    // The argument counts within the current window while the records hold whole-system indices:
    // with fensterStart 40, section 2 looks up 42.
    return Lookup(SchnittDetailpunkte, section + XtrPunkte.fensterStart, SchnittDetailVorgabe);
}

const Detailpunkt* Get_Knoten_Detailpunkt(int node)
{
    return Lookup(KnotenDetailpunkte, node + XtrPunkte.knotenFensterStart, KnotenDetailVorgabe);
}

// Empties the lists but keeps their arrays and the current defaults; Reset_Detailpunkte gives up
// both.
void Free_Detailpunkte(void)
{
    Free_Texts(&SchnittDetailpunkte);
    Free_Texts(&KnotenDetailpunkte);
}

void Reset_Detailpunkte(void)
{
    // The texts must go first, because their pointers are stored in the arrays freed next.
    Free_Detailpunkte();
    if (SchnittDetailpunkte.saetze) JUV_FREE(SchnittDetailpunkte.saetze);
    if (KnotenDetailpunkte.saetze) JUV_FREE(KnotenDetailpunkte.saetze);
    SchnittDetailpunkte = {0, 0, nullptr};
    KnotenDetailpunkte = {0, 0, nullptr};
    SchnittDetailVorgabe = BIBLIOTHEK_SCHNITT;
    KnotenDetailVorgabe = BIBLIOTHEK_KNOTEN;
}
