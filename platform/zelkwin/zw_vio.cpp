// Record files. On disk: the 8-byte mark "ZWVIO\x1a\x01\0", then a log of entries, each
// {record int32, kind int32 (0 write, 1 append), length uint32, the bytes}, little-endian. Opening
// replays the log into an index of byte runs per record; a torn last entry is cut off. The index
// holds the records the log names (not one slot per number below the highest), so a record
// number the file cannot fill costs nothing; the number 2^31 - 1 is refused as damage. The
// stream is positioned only where a transfer does not start at its current position.
#include "platform/zelkwin/zw_vio.h"

#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_vio_test.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kMarke[8] = {'Z', 'W', 'V', 'I', 'O', '\x1a', '\x01', '\0'};
const int kEintragKopf = 12;
long g_seeks = 0;  // positionings for transfers (test view)

struct Lauf {
    long offset;
    uint32_t laenge;
};

struct Satz {
    std::vector<Lauf> laeufe;
    int64_t laenge = 0;
};

// Last transfer of a stream: between reading and writing it must be positioned anew.
enum Richtung { KEINE, LESEN, SCHREIBEN };

struct VioDatei {
    FILE* fp = nullptr;
    bool schreiben = false;
    long ende = 0;  // end of the valid log
    long pos = -1;  // position of the stream, -1 unknown
    Richtung zuletzt = KEINE;
    std::map<int32_t, Satz> saetze;
    int32_t anzahl = 0;  // the highest record number + 1
};

// The record, made when missing.
Satz& Record(VioDatei* d, int32_t satz) {
    if (satz >= d->anzahl) d->anzahl = satz + 1;
    return d->saetze[satz];
}

const Satz* Find(const VioDatei* d, int record) {
    const auto it = d->saetze.find(record);
    return it == d->saetze.end() ? nullptr : &it->second;
}

std::vector<std::unique_ptr<VioDatei>>& Dateien() {
    static std::vector<std::unique_ptr<VioDatei>> table;
    return table;
}

VioDatei* Get(int handle) {
    auto& t = Dateien();
    if (handle < 0 || handle >= static_cast<int>(t.size())) return nullptr;
    return t[handle].get();
}

void Put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint32_t Get32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Positions the stream at `ziel` for a transfer in direction r; a seek only when the position
// is another or the direction changes. False when the seek fails.
bool Position(VioDatei* d, long ziel, Richtung r) {
    if (d->pos == ziel && (d->zuletzt == r || d->zuletzt == KEINE)) return true;
    ++g_seeks;
    if (std::fseek(d->fp, ziel, SEEK_SET) != 0) {
        d->pos = -1;
        return false;
    }
    d->pos = ziel;
    d->zuletzt = KEINE;
    return true;
}

// Replays the log; false when the mark is missing.
bool Read_Index(VioDatei* d) {
    char marke[8];
    struct stat st;
    std::rewind(d->fp);
    if (fstat(fileno(d->fp), &st) != 0) return false;
    if (std::fread(marke, 1, 8, d->fp) != 8 || std::memcmp(marke, kMarke, 8) != 0) return false;
    const long groesse = static_cast<long>(st.st_size);
    long pos = 8;
    unsigned char kopf[kEintragKopf];
    while (std::fread(kopf, 1, kEintragKopf, d->fp) == kEintragKopf) {
        const int32_t satz = static_cast<int32_t>(Get32(kopf));
        const uint32_t art = Get32(kopf + 4), laenge = Get32(kopf + 8);
        const long daten = pos + kEintragKopf;
        const long naechster = daten + static_cast<long>(laenge);
        // The bytes must really be there: a torn entry ends the log.
        if (satz < 0 || satz == INT32_MAX || art > 1 || naechster > groesse) break;
        if (laenge > 0 && std::fseek(d->fp, naechster, SEEK_SET) != 0) break;
        Satz& s = Record(d, satz);
        if (art == 0) {
            s.laeufe.clear();
            s.laenge = 0;
        }
        if (laenge > 0) s.laeufe.push_back({daten, laenge});
        s.laenge += laenge;
        pos = naechster;
    }
    d->ende = pos;
    std::clearerr(d->fp);
    d->pos = -1;
    d->zuletzt = KEINE;
    return true;
}

int Add_Entry(int handle, int record, const void* data, int size, uint32_t art) {
    VioDatei* d = Get(handle);
    if (!d || !d->schreiben || record < 0 || record == INT32_MAX || size < 0 ||
        (size > 0 && !data))
        return -1;
    unsigned char kopf[kEintragKopf];
    Put32(kopf, static_cast<uint32_t>(record));
    Put32(kopf + 4, art);
    Put32(kopf + 8, static_cast<uint32_t>(size));
    if (!Position(d, d->ende, SCHREIBEN) ||
        std::fwrite(kopf, 1, kEintragKopf, d->fp) != kEintragKopf ||
        (size > 0 && std::fwrite(data, 1, size, d->fp) != static_cast<size_t>(size))) {
        std::clearerr(d->fp);
        d->pos = -1;
        return -1;
    }
    d->pos = d->ende + kEintragKopf + size;
    d->zuletzt = SCHREIBEN;
    Satz& s = Record(d, record);
    if (art == 0) {
        s.laeufe.clear();
        s.laenge = 0;
    }
    if (size > 0) s.laeufe.push_back({d->ende + kEintragKopf, static_cast<uint32_t>(size)});
    s.laenge += size;
    d->ende += kEintragKopf + size;
    return size;
}

}  // namespace

int vioOpen(const char* name, int mode, int flags) {
    int handle = -1;
    if (name && (mode == VIO_LESEN || mode == VIO_LESEN_SCHREIBEN)) {
        auto d = std::make_unique<VioDatei>();
        d->schreiben = mode == VIO_LESEN_SCHREIBEN;
        d->fp = std::fopen(name, d->schreiben ? "r+b" : "rb");
        if (d->fp && Read_Index(d.get())) {
            if (d->schreiben) {
                // A torn tail would hide every later entry: cut it off (a failure leaves it,
                // and the next write goes behind the valid log all the same).
                std::fflush(d->fp);
                const int cut = ftruncate(fileno(d->fp), d->ende);
                (void)cut;
            }
            auto& t = Dateien();
            size_t i = 0;
            while (i < t.size() && t[i]) ++i;
            if (i == t.size()) t.emplace_back();
            t[i] = std::move(d);
            handle = static_cast<int>(i);
        } else if (d->fp) {
            std::fclose(d->fp);
        }
    }
    ZW_Log_Call("vioOpen", "\"%s\", %d, %d -> %d", name ? name : "", mode, flags, handle);
    return handle;
}

int vioCreat(const char* name, int a, int b) {
    int rc = -1;
    if (name) {
        if (FILE* fp = std::fopen(name, "wb")) {
            if (std::fwrite(kMarke, 1, 8, fp) == 8) rc = 0;
            if (std::fclose(fp) != 0) rc = -1;
        }
    }
    ZW_Log_Call("vioCreat", "\"%s\", %d, %d -> %d", name ? name : "", a, b, rc);
    return rc;
}

int vioUnlink(const char* name) {
    int rc = name && std::remove(name) == 0 ? 0 : -1;
    ZW_Log_Call("vioUnlink", "\"%s\" -> %d", name ? name : "", rc);
    return rc;
}

int vioExist(const char* name) {
    struct stat st;
    return name && stat(name, &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

int vioNumRec(int handle) {
    VioDatei* d = Get(handle);
    return d ? d->anzahl : -1;
}

int vioWrite(int handle, int record, const void* data, int size) {
    return Add_Entry(handle, record, data, size, 0);
}

int vioApp(int handle, int record, const void* data, int size) {
    return Add_Entry(handle, record, data, size, 1);
}

int vioRdPrt(int handle, int record, int offset, void* buffer, int size) {
    VioDatei* d = Get(handle);
    if (!d || offset < 0 || size < 0 || (size > 0 && !buffer)) return -1;
    const Satz* satz = Find(d, record);
    if (!satz) return 0;
    unsigned char* out = static_cast<unsigned char*>(buffer);
    int gelesen = 0;
    int64_t start = 0;  // record offset of the current run
    for (const Lauf& l : satz->laeufe) {
        if (gelesen >= size) break;
        const int64_t runEnd = start + l.laenge;
        const int64_t from = offset + gelesen;
        if (from < runEnd) {
            const int64_t inRun = from - start;
            int64_t n = runEnd - from;
            if (n > size - gelesen) n = size - gelesen;
            if (!Position(d, l.offset + static_cast<long>(inRun), LESEN)) break;
            const size_t got = std::fread(out + gelesen, 1, static_cast<size_t>(n), d->fp);
            gelesen += static_cast<int>(got);
            d->zuletzt = LESEN;
            if (got != static_cast<size_t>(n)) {
                d->pos = -1;
                break;
            }
            d->pos += static_cast<long>(got);
        }
        start = runEnd;
    }
    std::clearerr(d->fp);
    return gelesen;
}

int vioRecLen(int handle, int record) {
    VioDatei* d = Get(handle);
    if (!d || record < 0 || record >= d->anzahl) return -1;
    const Satz* satz = Find(d, record);
    return satz ? static_cast<int>(satz->laenge) : 0;
}

int vioRead(int handle, int record, void* buffer) {
    const int n = vioRecLen(handle, record);
    if (n < 0) return Get(handle) ? 0 : -1;
    return vioRdPrt(handle, record, 0, buffer, n);
}

int vioSync(int handle) {
    VioDatei* d = Get(handle);
    if (!d) return -1;
    const int rc = std::fflush(d->fp) == 0 ? 0 : -1;
    // A flushed stream may be read where it stands.
    if (d->zuletzt == SCHREIBEN) d->zuletzt = KEINE;
    return rc;
}

int vioClose(int handle) {
    VioDatei* d = Get(handle);
    int rc = -1;
    if (d) {
        rc = std::fclose(d->fp) == 0 ? 0 : -1;
        Dateien()[handle].reset();
    }
    ZW_Log_Call("vioClose", "%d -> %d", handle, rc);
    return rc;
}

long ZW_Vio_Seeks(void) { return g_seeks; }
