// The annex file "NAD/Version 1": writing, reading and loading a record, user annex files under
// DRAM/NADS, the conversion of the older file DRAM/NADs-EC2.DEF and the old annex list.
#include "nad/nad_file.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "juvlib/juv_heap.h"
#include "juvlib/juv_param.h"
#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_util.h"
#include "juvlib/txt_readers.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Stores annex records as text with a head line and one section per Eurocode, and reads them back
// by section keyword. Load_NAD picks the path, lets Read_NAD_File fill the record, then adds the
// EC1 part and spreads the basis over the blocks. Safeguard_Proper_Version turns the records of
// the old file into numbered user files once, when it creates their directory. Separately, a
// doubly linked list holds the old records for projects that carry their own values; AltErster,
// AltLetzter and AltAktuell are its shared state, and Build_Old_NAD_List or Read_ACTIV_NAD_EC2
// must run before an active name exists.
enum { TITEL_ZEILE = 300, QUOTED_NAME = 100 };

const char* const ALTE_DATEI = "NADs-EC2.DEF";

// The conversion record: not reset between the records of the old file.
NadDatensatz Konvertierung;

// An empty word matches any line, so callers must rule it out where that matters.
bool Begins(const char* line, const char* word) {
    return std::strncmp(line, word, std::strlen(word)) == 0;
}

// DRAM/NADs-EC2.DEF for reading, or null.
FILE* Open_Old_File(void) {
    char old[NAD_PFAD_LAENGE];
    return Build_NAD_Path("DRAM", ALTE_DATEI, old, sizeof old) ? std::fopen(old, "r") : nullptr;
}

// The head of the next record of the old file: its "#NAD" line, the code and the «name»; false
// at the end of the file.
bool Next_Old_Record(FILE* fp, int32_t* code, char* name) {
    char line[TITEL_ZEILE];
    while (crt_fgets_line(line, sizeof line, fp)) {
        // Passes over whatever the block readers left unread of the previous record, so one odd
        // record does not shift the next.
        if (!Begins(line, "#NAD")) continue;
        *code = 0;
        Scan_NAD_Int(fp, code);
        Read_Quoted_Name(fp, name);
        return true;
    }
    return false;
}

// Number 7 gives NADS/7.NAD below DRAM; false when the path cannot be built.
bool User_Path(int number, char* path, int size) {
    char rel[64];
    crt_snprintf(rel, sizeof rel, "NADS/%d.NAD", number);
    return Build_NAD_Path("DRAM", rel, path, size) != 0;
}

// ---- Old annex list -------------------------------------------------------------------------------

NadAltKnoten* AltErster = nullptr;
// Null exactly when AltErster is null; appending and removing keep both ends in step.
NadAltKnoten* AltLetzter = nullptr;
// The active node, or null when none is chosen or the chosen one was removed.
NadAltKnoten* AltAktuell = nullptr;

// Appends a node at the end, or returns null with the list unchanged when there is no memory. The
// blocks start with the standard values, so a reader that stops early leaves usable defaults
// behind. A name that is too long is cut.
NadAltKnoten* Append_Old_Node(int32_t code, int32_t art, const char* name) {
    auto* k = static_cast<NadAltKnoten*>(JUV_CALLOC(1, sizeof(NadAltKnoten)));
    if (!k) return nullptr;
    k->code = code;
    // The callers pass 0 for the built-in standard node, 1 for a record of the old file and 2 for
    // the local definitions of a project.
    k->art = art;
    std::snprintf(k->name, NAD_ALT_NAME_LAENGE, "%s", name);
    Init_NAD_EC2_Standard(&k->ec2);
    Init_NAD_EC3_Standard(&k->ec3);
    Init_NAD_EC5_Standard(&k->ec5);
    Init_Old_Lastfaktoren(&k->lastfaktoren);
    k->vorgaenger = AltLetzter;
    if (AltLetzter)
        AltLetzter->nachfolger = k;
    else
        AltErster = k;
    AltLetzter = k;
    return k;
}

// Closes the gap in both directions, moving the list ends where the node was first or last, and
// frees it.
void Remove_Old_Node(NadAltKnoten* k) {
    if (k->vorgaenger)
        k->vorgaenger->nachfolger = k->nachfolger;
    else
        AltErster = k->nachfolger;
    if (k->nachfolger)
        k->nachfolger->vorgaenger = k->vorgaenger;
    else
        AltLetzter = k->vorgaenger;
    // Keeps AltAktuell from pointing at freed memory; a caller that wants an active node must
    // choose one afterwards.
    if (AltAktuell == k) AltAktuell = nullptr;
    JUV_FREE(k);
}

// The blocks of an old record: EC2, EC3 and EC5, then the word "Lastfaktoren" with the load
// factors. Any other word is left in the stream (it may open the next record).
void Read_Old_Blocks(FILE* fp, NadAltKnoten* k) {
    // The blocks follow one another without keywords, so the reading order is the file format.
    Read_NAD_EC2(fp, &k->ec2);
    Read_NAD_EC3(fp, &k->ec3, 0);
    Read_NAD_EC5(fp, &k->ec5, 0);
    // Taken before the word is read, as the place to return to; it is -1 when the stream cannot
    // tell its position, and then no seek is tried.
    const long pos = std::ftell(fp);
    char word[QUOTED_NAME];
    if (Scan_NAD_Token(fp, word, sizeof word) && std::strcmp(word, "Lastfaktoren") == 0)
        Read_Old_Lastfaktoren(fp, &k->lastfaktoren);
    else if (pos >= 0)
        std::fseek(fp, pos, SEEK_SET);
}

// Compares value by value with a tolerance of 0.0001, since the numbers come from text.
bool Equal_Old_Lastfaktoren(const NadAltLastfaktoren* a, const NadAltLastfaktoren* b) {
    for (int i = 0; i < NAD_ALT_PAARE; ++i)
        for (int j = 0; j < 2; ++j)
            if (std::fabs(a->paare[i][j] - b->paare[i][j]) > 0.0001) return false;
    for (int i = 0; i < NAD_ALT_TRIPEL; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(a->tripel[i][j] - b->tripel[i][j]) > 0.0001) return false;
    return true;
}

}  // namespace

// Clears the whole field first, so name must not point into r->name itself. A null name leaves it
// empty, a long one is cut to NAD_NAME_LAENGE - 1 characters.
void Set_NAD_Name(NadDatensatz* r, const char* name) {
    if (!r) return;
    std::memset(r->name, 0, sizeof r->name);
    if (name) std::snprintf(r->name, NAD_NAME_LAENGE, "%.*s", NAD_NAME_LAENGE - 1, name);
}

// The section keywords must stay as Read_NAD_File seeks them, and the head line must keep its form
// of code, quoted name and basis. The EC1 part is not written; Load_NAD fetches it separately.
void Write_NAD_File(FILE* fp, const NadDatensatz* r) {
    if (!fp || !r) return;
    crt_fprintf(fp, "NAD/Version 1\n\n");
    crt_fprintf(fp, " %d «%s» %d\n", r->code, r->name, r->basis);
    crt_fprintf(fp, "\n\n#EC0\n");
    Write_NAD_Lastfaktoren(fp, &r->ec0);
    crt_fprintf(fp, "\n\n#EC2\n");
    Write_NAD_EC2(fp, &r->ec2);
    crt_fprintf(fp, "\n\n#EC3\n");
    Write_NAD_EC3(fp, &r->ec3);
    crt_fprintf(fp, "\n\n#EC5\n");
    Write_NAD_EC5(fp, &r->ec5);
    crt_fprintf(fp, "\n\n#EC6\n");
    Write_NAD_EC6(fp, &r->ec6);
    crt_fprintf(fp, "\n\n#EC9\n");
    Write_NAD_EC9(fp, &r->ec9);
}

int Read_NAD_File(FILE* fp, NadDatensatz* r) {
    if (!fp || !r) return 0;
    int frame = 0;
    // The format has no leading blank, so the stream must stand right at the word. The number has
    // to be readable but is not compared with anything.
    if (std::fscanf(fp, "NAD/Version %d", &frame) != 1) return 0;
    // The head line " code «name» basis", read as one line: a damaged one (a » missing, a
    // number that does not read) refuses the file before any value is taken.
    char line[TITEL_ZEILE];
    bool head = false;
    while (crt_fgets_line(line, sizeof line, fp)) {
        // The rest of the version line counts as blank too, so the first line with content after
        // it is the head line.
        if (std::strspn(line, " \t\r\n") == std::strlen(line)) continue;
        head = true;
        break;
    }
    int code = 0, basis = 0, used = 0;
    char name[QUOTED_NAME] = "";
    // The bytes AE and AF are « and » in code page 850.
    const char* open = head ? std::strchr(line, '\xAE') : nullptr;
    const char* close = open ? std::strchr(open + 1, '\xAF') : nullptr;
    char rest = 0;
    // Example " 18 «Test» 1": %n gives used = 3, the « stands at index 4, and the single blank
    // between them equals 4 - 3, so nothing else lies between code and name. After the » sscanf
    // must return exactly 1; a 2 would mean that %c found text behind the basis. Names up to 99
    // characters pass, which leaves room for the terminator.
    if (!close || close - open - 1 >= QUOTED_NAME || std::sscanf(line, "%d%n", &code, &used) != 1 ||
        std::strspn(line + used, " \t") != static_cast<size_t>(open - line - used) ||
        std::sscanf(close + 1, "%d %c", &basis, &rest) != 1) {
        PrintMessage("Fehler in der Datei des nationalen Anhangs: die Kopfzeile ist unlesbar, "
                     "die Datei wird nicht gelesen");
        return 0;
    }
    std::memcpy(name, open + 1, static_cast<size_t>(close - open - 1));
    name[close - open - 1] = '\0';
    r->code = code;
    Set_NAD_Name(r, name);
    r->basis = basis;
    // Every section is sought from the start of the file, so their order does not matter. A
    // load-factor block that does not read whole keeps the values it had.
    if (Find_Keyword_Line("#EC0", fp, nullptr)) {
        NadLastfaktoren ec0 = r->ec0;
        if (Read_NAD_Lastfaktoren(fp, &ec0, 1))
            r->ec0 = ec0;
        else
            PrintMessage("Fehler in der Datei des nationalen Anhangs %s: die Lastfaktoren sind "
                         "unlesbar, die bisherigen gelten",
                         r->name);
    }
    if (Find_Keyword_Line("#EC2", fp, nullptr)) {
        // Read into a copy, like the load factors, so a failed read does not leave a mixture in
        // the record.
        NadEC2Parameter ec2 = r->ec2;
        if (Read_NAD_EC2(fp, &ec2))
            r->ec2 = ec2;
        else
            PrintMessage("Fehler in der Datei des nationalen Anhangs %s: die EC2-Werte sind "
                         "unlesbar, die bisherigen gelten",
                         r->name);
    }
    // From here on the readers write straight into the record and their outcome is not reported. A
    // missing section leaves its block as passed in, so a caller that needs defaults must set them
    // beforehand.
    if (Find_Keyword_Line("#EC3", fp, nullptr)) Read_NAD_EC3(fp, &r->ec3, 1);
    if (Find_Keyword_Line("#EC5", fp, nullptr)) Read_NAD_EC5(fp, &r->ec5, 1);
    if (Find_Keyword_Line("#EC6", fp, nullptr)) Read_NAD_EC6(fp, &r->ec6);
    if (Find_Keyword_Line("#EC9", fp, nullptr)) Read_NAD_EC9(fp, &r->ec9);
    // Tells that the version and the head line were read, not that the sections were there.
    return 1;
}

// A number other than 0 selects the user file of that number, 0 the file DATA/NAD/<stem>.NAD. When
// the file cannot be opened or its head is refused, the record keeps its contents.
int Load_NAD(int number, const char* stem, NadDatensatz* r) {
    if (!r) return 0;
    char path[NAD_PFAD_LAENGE];
    if (number != 0) {
        if (!User_Path(number, path, sizeof path)) return 0;
    } else {
        char rel[QUOTED_NAME + 16];
        crt_snprintf(rel, sizeof rel, "NAD/%s.NAD", stem ? stem : "");
        if (!Build_NAD_Path("DATA", rel, path, sizeof path)) return 0;
    }
    FILE* fp = std::fopen(path, "r");
    if (!fp) return 0;
    if (!Read_NAD_File(fp, r)) {
        std::fclose(fp);
        return 0;
    }
    r->benutzer = number > 0 ? 1 : 0;
    // EC1 is loaded by number and name, so this has to follow the reading of the head line; the
    // adjustment after it needs the basis as well.
    Load_NAD_EC1(number, r->name, &r->ec1);
    Adjust_NAD_EC1_Tables(&r->ec1, r->basis);
    // The basis of the head line replaces the one each of these five blocks read from its own
    // section, so they cannot disagree.
    Set_NAD_EC2_Basis(&r->ec2, r->basis);
    Set_NAD_EC3_Basis(&r->ec3, r->basis);
    Set_NAD_EC5_Basis(&r->ec5, r->basis);
    Set_NAD_EC6_Basis(&r->ec6, r->basis);
    Set_NAD_EC9_Basis(&r->ec9, r->basis);
    std::fclose(fp);
    return 1;
}

// Writes the user file, replacing an existing one. fopen creates no directory, so DRAM/NADS must
// already exist, which Safeguard_Proper_Version sees to.
int Save_User_NAD(int number, const NadDatensatz* r) {
    char path[NAD_PFAD_LAENGE];
    if (!User_Path(number, path, sizeof path)) return 0;
    // A null record means delete; 1 then says that a file was really removed.
    if (!r) return std::remove(path) == 0 ? 1 : 0;
    FILE* fp = std::fopen(path, "w");
    if (!fp) return 0;
    Write_NAD_File(fp, r);
    std::fclose(fp);
    return 1;
}

// Returns 1 with the stream just after the title line, 2 when the stop line came first and 0 at
// the end of the file. For 2 and 0 the stream goes back to where it started.
int Seek_NAD_Block_Title(FILE* fp, const char* title, const char* stop, int* version) {
    if (!fp || !title) return 0;
    const long start = std::ftell(fp);
    const size_t n = std::strlen(title);
    char line[TITEL_ZEILE];
    int result = 0;
    while (crt_fgets_line(line, sizeof line, fp)) {
        if (std::strncmp(line, title, n) == 0) {
            int v = 0;
            // With the title "Block" the line "Block 3" gives 3; without a number the caller's
            // value stays.
            if (version && std::sscanf(line + n, "%d", &v) == 1) *version = v;
            return 1;
        }
        // An empty stop would match the first line, hence the test of *stop. The title is tested
        // before it, so a line that fits both counts as the title.
        if (stop && *stop && Begins(line, stop)) {
            result = 2;
            break;
        }
    }
    std::clearerr(fp);
    if (start >= 0) std::fseek(fp, start, SEEK_SET);
    return result;
}

void Safeguard_Proper_Version(void) {
    const char* dram = JUVGetEnv("DRAM");
    char dir[NAD_PFAD_LAENGE];
    if (!dram || !*dram || !Build_NAD_Path("DRAM", "NADS", dir, sizeof dir)) {
        crt_printf("Safeguard_Proper_Version: ERROR %d\n", 1);
        return;
    }
    // An existing directory marks the conversion as done, so user files changed since are not
    // overwritten.
    if (crt_is_dir(dir)) return;
    if (crt_mkdir(dir) != 0) {
        crt_printf("Safeguard_Proper_Version: ERROR %d\n", 2);
        return;
    }
    if (!crt_is_dir(dir)) {
        crt_printf("Safeguard_Proper_Version: ERROR %d\n", 3);
        return;
    }
    FILE* fp = Open_Old_File();
    if (!fp) return;
    NadDatensatz& k = Konvertierung;
    int n = 1;
    int32_t code = 0;
    char name[QUOTED_NAME];
    while (Next_Old_Record(fp, &code, name)) {
        Read_NAD_EC2(fp, &k.ec2);
        Read_NAD_EC3(fp, &k.ec3, 0);
        Read_NAD_EC5(fp, &k.ec5, 0);
        Read_NAD_Lastfaktoren(fp, &k.ec0, 0);
        k.code = code;
        // The old head holds only code and name, so the basis becomes 0, the recommended values.
        k.basis = 0;
        Set_NAD_Name(&k, name);
        char path[NAD_PFAD_LAENGE];
        if (User_Path(n, path, sizeof path))
            if (FILE* out = std::fopen(path, "w")) {
                Write_NAD_File(out, &k);
                std::fclose(out);
            }
        // Counts even when the file could not be written, so the number stays the place in the old
        // file: the third record belongs to NADS/3.NAD.
        ++n;
    }
    std::fclose(fp);
}

// ---- Old annex list -------------------------------------------------------------------------------

void Init_Old_Lastfaktoren(NadAltLastfaktoren* b) {
    if (!b) return;
    NadLastfaktoren s;
    Init_NAD_Lastfaktoren(&s);
    // Takes the defaults from the current standard set. The pairs lie one after another in its
    // slots, so pair 2 comes from offsets 4 and 5; each triple has its own start.
    for (int i = 0; i < NAD_ALT_PAARE; ++i)
        for (int j = 0; j < 2; ++j) b->paare[i][j] = s.slot[NAD_EC0_Hochbau_Gamma(0, 0) + 2 * i + j];
    for (int c = 0; c < NAD_ALT_TRIPEL; ++c)
        for (int j = 0; j < 3; ++j) b->tripel[c][j] = s.slot[NAD_EC0_Hochbau_Psi(c) + j];
}

int Read_Old_Lastfaktoren(FILE* fp, NadAltLastfaktoren* b) {
    if (!fp || !b) return 0;
    int32_t version = 0;
    if (!Scan_NAD_Int(fp, &version)) return 0;
    // Version 0 or less holds seven pairs; the later ones keep what the block had, so it should be
    // initialised first.
    const int pairs = version > 0 ? NAD_ALT_PAARE : 7;
    for (int i = 0; i < pairs; ++i)
        if (!Scan_NAD_Reals(fp, b->paare[i], 2)) return 0;
    for (int i = 0; i < NAD_ALT_TRIPEL; ++i)
        if (!Scan_NAD_Reals(fp, b->tripel[i], 3)) return 0;
    return 1;
}

// Each removal moves AltErster on, so the loop ends with an empty list. Node pointers and names
// obtained earlier are invalid afterwards.
void Free_Old_NAD_List(void) {
    while (AltErster) Remove_Old_Node(AltErster);
    AltAktuell = nullptr;
}

// Starts afresh with the standard node, adds the records of the old file if there is one, and
// returns the number of nodes.
int Build_Old_NAD_List(void) {
    Free_Old_NAD_List();
    int count = Append_Old_Node(19, 0, "EC-Standardparameter") ? 1 : 0;
    if (FILE* fp = Open_Old_File()) {
        int32_t code = 0;
        char name[QUOTED_NAME];
        while (Next_Old_Record(fp, &code, name)) {
            NadAltKnoten* k = Append_Old_Node(code, 1, name);
            if (!k) break;
            Read_Old_Blocks(fp, k);
            ++count;
        }
        std::fclose(fp);
    }
    // The first node is active unless a record with code 18 exists; the first such record wins.
    AltAktuell = AltErster;
    for (NadAltKnoten* k = AltErster; k; k = k->nachfolger)
        if (k->code == 18) {
            AltAktuell = k;
            break;
        }
    return count;
}

// Takes the values stored in a project as a temporary last node and then looks for a node with
// equal values. Returns 0 when the project has no such section or memory runs out.
int Read_ACTIV_NAD_EC2(FILE* project) {
    if (!project || !Find_Keyword_Line("ACTIV_NAD_EC2", project, nullptr)) return 0;
    if (!AltErster) Build_Old_NAD_List();
    NadAltKnoten* neu = Append_Old_Node(17, 2, "lokale Definitionen");
    if (!neu) return 0;
    Read_Old_Blocks(project, neu);
    AltAktuell = neu;
    // Runs back from the predecessor, so the node is not compared with itself and the latest match
    // wins. Code and name do not count, and reading the same local values twice leaves one node.
    for (NadAltKnoten* k = neu->vorgaenger; k; k = k->vorgaenger) {
        if (Compare_NAD_EC2(&k->ec2, &neu->ec2) == 0 && Compare_NAD_EC3(&k->ec3, &neu->ec3) == 0 &&
            Compare_NAD_EC5(&k->ec5, &neu->ec5) == 0 &&
            Equal_Old_Lastfaktoren(&k->lastfaktoren, &neu->lastfaktoren)) {
            // Removing neu sets AltAktuell to null, so the match must be made active after it.
            Remove_Old_Node(neu);
            AltAktuell = k;
            break;
        }
    }
    return 1;
}

// The text belongs to the node, so it is valid only until that node is removed or the list is
// rebuilt.
const char* Get_Old_Active_NAD_Name(void) {
    return AltAktuell ? AltAktuell->name : "*** unbekannt ***";
}
