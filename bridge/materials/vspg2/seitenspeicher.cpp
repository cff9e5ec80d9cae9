// Paged record storage in the temporary files "CMS<n>.TMP".
#include "bridge/materials/vspg2/seitenspeicher.h"

#include <cstdlib>
#include <cstring>

#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "platform/msvcrt/msvcrt.h"
#include "zelklib/zelk_status.h"

// Stores integer records of one fixed length in temporary files while holding a single page of
// them in memory. Init_Paged_Storage fixes how many records go into a page and a file and must run
// before any access. Reading and writing first select the record's page, which writes a changed
// page back and loads the new one. All of this works on one global state, so there is one storage
// at a time, and a failed access ends the program through Stop_Paged_Storage.
SeitenspeicherParameter SeitenspeicherParameterblock = {0, nullptr};
Seitenspeicher Seitenspeicherzustand = [] {
    Seitenspeicher s = {};
    // 0 is a valid file number, so -1 stands for "no file current".
    s.aktuelleDatei = -1;
    return s;
}();

namespace {

Seitenspeicher& S = Seitenspeicherzustand;

void Close_Files(void) {
    for (SeitenspeicherDatei& d : S.dateien) {
        // S.aktuell is a copy of the current table entry with the same FILE pointer. It is skipped
        // here and closed once below, as closing it twice is undefined.
        if (d.datei && d.datei != S.aktuell.datei) std::fclose(d.datei);
        d = SeitenspeicherDatei{nullptr, 0};
    }
    if (S.aktuell.datei) std::fclose(S.aktuell.datei);
    S.aktuell = SeitenspeicherDatei{nullptr, 0};
    S.aktuelleDatei = -1;
    S.geoeffnet = 0;
}

void Clear_Page(void) {
    if (S.seite) std::memset(S.seite, 0, static_cast<size_t>(S.seitenKapazitaet));
}

// Page number of record i within its file.
int64_t Page_Of(int32_t i) { return (i % S.saetzeProDatei) / S.saetzeProSeite; }

bool In_Page(int32_t i) {
    // The sum is formed in 64 bits because the page end can exceed the int32_t range.
    return i >= S.seitenAnfang && static_cast<int64_t>(i) < static_cast<int64_t>(S.seitenAnfang) +
                                                                 S.saetzeProSeite;
}

// Writes a changed page back into the current file.
void Write_Back(void) {
    if (!S.geaendert) return;
    if (S.aktuelleDatei < 0 || !S.aktuell.datei) Stop_Paged_Storage();
    // The target comes from the page start and the current file, so this must run before either of
    // them changes.
    const int64_t offset = Page_Of(S.seitenAnfang) * S.seitenBytes;
    if (std::fseek(S.aktuell.datei, static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fwrite(S.seite, 1, static_cast<size_t>(S.seitenBytes), S.aktuell.datei) !=
            static_cast<size_t>(S.seitenBytes) ||
        std::fflush(S.aktuell.datei) != 0)
        Stop_Paged_Storage();
    // The length counts whole pages written. Load_Storage_Page uses it to tell a stored page from
    // one that was never written.
    if (S.aktuell.laenge < offset + S.seitenBytes) S.aktuell.laenge = offset + S.seitenBytes;
    S.geaendert = 0;
}

// Checks of a record access; an error stop when one fails.
void Check_Access(int32_t i, int32_t length) {
    // The selection comes last because it needs a valid index. After this check the page in memory
    // holds record i.
    if (S.satzlaenge <= 0 || length != S.satzlaenge || i < 0 || i >= S.saetze ||
        !Select_Paged_Record(i))
        Stop_Paged_Storage();
}

}  // namespace

void Init_Paged_Storage(const int32_t* count, const int32_t* length, const int32_t* budget) {
    const int32_t n = *count, b = *length;
    const int64_t r = *budget;
    S.saetze = n < 0 ? 0 : n;
    int64_t seitenBytes = 0, seitenProDatei = 1;
    if (b <= 0) {
        S.saetzeProSeite = n <= 0 ? 1 : S.saetze;
        // Record length 0 makes every later read or write stop in Check_Access.
        S.satzlaenge = 0;
    } else {
        // r words of 8 bytes hold 2 r integers.
        int64_t e = 2 * r / b;
        if (e < 0) e = 0;
        // Example: budget 5000 and length 20 give 2 * 5000 / 20 = 500 records per page, or 40000
        // bytes. A storage of only 300 records gets a page of 300, and a budget below one record
        // still gives 1.
        int64_t proSeite = e == 0 ? 1 : (S.saetze < e ? S.saetze : e);
        if (proSeite < 1) proSeite = 1;
        S.saetzeProSeite = static_cast<int32_t>(proSeite);
        S.satzlaenge = b;
        seitenBytes = 4 * static_cast<int64_t>(b) * proSeite;
        // A page that no storage file can hold cannot be kept either.
        if (seitenBytes >= SEITENSPEICHER_DATEI_MAX) Stop_Paged_Storage();
        seitenProDatei = SEITENSPEICHER_DATEI_MAX / seitenBytes;
    }
    S.seitenBytes = seitenBytes;
    // The buffer only grows and is kept for later storages with smaller pages.
    if (S.seitenKapazitaet < seitenBytes) {
        void* p = JUV_REALLOC(S.seite, static_cast<size_t>(seitenBytes));
        if (!p) Stop_Paged_Storage();
        S.seite = static_cast<unsigned char*>(p);
        S.seitenKapazitaet = seitenBytes;
    }
    const int64_t proDatei = S.saetzeProSeite * seitenProDatei;
    S.saetzeProDatei = proDatei == 0 ? 1 : static_cast<int32_t>(proDatei);
    // Starting again discards everything: the files are closed and a changed page in memory is
    // dropped without being written.
    Close_Files();
    S.seitenAnfang = 0;
    S.gueltig = 0;
    S.geaendert = 0;
    Clear_Page();
}

void Open_Paged_Storage(const int32_t*, const int32_t* count, const int32_t* budget) {
    // The record length is taken from the parameter block, which must be filled before this call.
    const int32_t length = SeitenspeicherParameterblock.satzlaenge;
    Init_Paged_Storage(count, &length, budget);
    S.neueDatei = -1;
}

void Check_Storage_Status(const int32_t*, const char* status) {
    if (status && std::strncmp(status, "NEW", 3) == 0) S.neueDatei = -1;
}

int Select_Paged_Record(int32_t i) {
    if (i < 0 || S.saetzeProDatei < 1) return 0;  // before the first Init_Paged_Storage
    const int32_t f = i / S.saetzeProDatei;
    if (f >= SEITENSPEICHER_DATEIEN) return 0;
    // Files are opened in sequence without gaps: record access in file 2 first opens 0 and 1 if
    // needed. After a failure the counter stays at the file that failed, so the next call tries it
    // again.
    for (; S.geoeffnet <= f; ++S.geoeffnet) {
        char name[32], pfad[JUV_PATH_MAX + 1];
        crt_sprintf(name, "CMS%d.TMP", S.geoeffnet);
        FILE* fp = Build_Prefixed_Name(pfad, name, sizeof pfad) ? std::fopen(pfad, "w+b")
                                                                 : nullptr;
        if (!fp) return 0;
        S.dateien[S.geoeffnet] = SeitenspeicherDatei{fp, 0};
    }
    if (!In_Page(i)) {
        Write_Back();
        if (f == S.aktuelleDatei) {
            Load_Storage_Page(i);
            return 1;
        }
    } else if (f == S.aktuelleDatei) {
        // The file has to match too. Right after Init_Paged_Storage the page range starts at 0
        // although no file is current, and record 0 must still go on to the load below.
        return 1;
    }
    // Saves the length gathered in the working copy. Without this the pages of the old file would
    // look unwritten on return and be cleared.
    if (S.aktuelleDatei >= 0) S.dateien[S.aktuelleDatei] = S.aktuell;
    S.aktuelleDatei = f;
    S.aktuell = S.dateien[f];
    S.seitenAnfang = f * S.saetzeProDatei;
    S.gueltig = 0;
    Load_Storage_Page(i);
    return 1;
}

void Load_Storage_Page(int32_t i) {
    if (S.aktuelleDatei < 0 || !S.aktuell.datei || i < 0) Stop_Paged_Storage();
    const int64_t seite = Page_Of(i);
    const int64_t offset = seite * S.seitenBytes;
    if (S.seitenBytes > 0 && S.aktuell.laenge >= offset + S.seitenBytes) {
        if (std::fseek(S.aktuell.datei, static_cast<long>(offset), SEEK_SET) != 0 ||
            std::fread(S.seite, 1, static_cast<size_t>(S.seitenBytes), S.aktuell.datei) !=
                static_cast<size_t>(S.seitenBytes))
            Stop_Paged_Storage();
        // Pages are written whole, so a page read back counts as completely filled; records never
        // written in it read as zeros.
        S.gueltig = S.saetzeProSeite;
    } else {
        // A page never written holds no data until its records are written.
        Clear_Page();
        S.gueltig = 0;
    }
    S.geaendert = 0;
    // Example with 500 records per page and 2000 per file: record 3700 lies in file 1 at position
    // 1700, so on page 3, which starts at 2000 + 1500 = 3500.
    S.seitenAnfang = static_cast<int32_t>(static_cast<int64_t>(S.aktuelleDatei) * S.saetzeProDatei +
                                          seite * S.saetzeProSeite);
}

void Read_Paged_Record(int32_t* destination, const int32_t* index, const int32_t* length) {
    const int32_t i = *index;
    Check_Access(i, *length);
    // A record behind the last one written on this page has no data, and reading it is an error
    // stop.
    if (i >= S.seitenAnfang + S.gueltig) Stop_Paged_Storage();
    std::memcpy(destination, S.seite + 4 * static_cast<int64_t>(i - S.seitenAnfang) * S.satzlaenge,
                4 * static_cast<size_t>(S.satzlaenge));
}

void Write_Paged_Record(const int32_t* source, const int32_t* index, const int32_t* length) {
    const int32_t i = *index;
    Check_Access(i, *length);
    std::memcpy(S.seite + 4 * static_cast<int64_t>(i - S.seitenAnfang) * S.satzlaenge, source,
                4 * static_cast<size_t>(S.satzlaenge));
    // The filled part reaches up to the highest record written. Writing position 7 first makes 0
    // to 7 readable, with zeros in 0 to 6.
    if (S.gueltig < i - S.seitenAnfang + 1) S.gueltig = i - S.seitenAnfang + 1;
    // The data reach the file only when another page is selected.
    S.geaendert = 1;
}

void Finish_Paged_Storage(void) {}

void Stop_Paged_Storage(void) {
    if (SeitenspeicherParameterblock.meldungen) {
        crt_fprintf(SeitenspeicherParameterblock.meldungen, "#NO%5d\n", SEITENSPEICHER_FEHLER);
        // Flushed at once because the status call below ends the run.
        std::fflush(SeitenspeicherParameterblock.meldungen);
    }
    const int status = SEITENSPEICHER_FEHLER;
    Handle_Run_Status(&status);
    // Handle_Run_Status does not return for a status above 0.
    std::exit(0);
}
