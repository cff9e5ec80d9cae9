// Writers of the binary exchange files and of the collective block file.
#include "dozuriro/extraction/appcalc.h"

#include <sys/types.h>

#include <cstring>

#include "dozuriro/extraction/appextr_results.h"
#include "juvlib/juv_files.h"
#include "dozuriro/model/loadnchw.h"
#include "platform/msvcrt/msvcrt.h"

// ---- Little-endian words ---------------------------------------------------------------------

namespace {

// Shifting the value instead of writing its memory fixes the byte order on file whatever the host
// uses: 0x01020304 with n = 4 goes out as 04 03 02 01. The buffer limits n to 8.
int Put_Bytes_LE(FILE* fp, uint64_t bits, int n)
{
    unsigned char b[8];
    for (int i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(bits >> (8 * i));
    return std::fwrite(b, 1, n, fp) == static_cast<size_t>(n) ? 1 : 0;
}

int Get_Bytes_LE(FILE* fp, uint64_t* bits, int n)
{
    unsigned char b[8];
    // A short read leaves *bits untouched, so the getters built on this change their output only
    // on success.
    if (std::fread(b, 1, n, fp) != static_cast<size_t>(n)) return 0;
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(b[i]) << (8 * i);
    *bits = v;
    return 1;
}

} // namespace

int Put_Xtr_Int32(FILE* fp, int32_t value)
{
    return Put_Bytes_LE(fp, static_cast<uint32_t>(value), 4);
}

int Put_Xtr_Float(FILE* fp, float value)
{
    uint32_t bits;
    // Copies the bit pattern, with no numeric conversion; reading the float through an integer
    // pointer would break the aliasing rules.
    std::memcpy(&bits, &value, 4);
    return Put_Bytes_LE(fp, bits, 4);
}

int Put_Xtr_Double(FILE* fp, double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    return Put_Bytes_LE(fp, bits, 8);
}

int Get_Xtr_Int32(FILE* fp, int32_t* value)
{
    uint64_t bits;
    if (!Get_Bytes_LE(fp, &bits, 4)) return 0;
    *value = static_cast<int32_t>(static_cast<uint32_t>(bits));
    return 1;
}

int Get_Xtr_Float(FILE* fp, float* value)
{
    uint64_t bits;
    if (!Get_Bytes_LE(fp, &bits, 4)) return 0;
    uint32_t b32 = static_cast<uint32_t>(bits);
    std::memcpy(value, &b32, 4);
    return 1;
}

int Get_Xtr_Double(FILE* fp, double* value)
{
    uint64_t bits;
    if (!Get_Bytes_LE(fp, &bits, 8)) return 0;
    std::memcpy(value, &bits, 8);
    return 1;
}

// ---- Writers ---------------------------------------------------------------------------------

namespace {

const int64_t kInt32Max = 0x7fffffff;

// Closes fp; 1 when the stream showed no error and the close succeeded.
int Close_Checked(FILE* fp)
{
    // The error flag must be read before fclose, after which the stream may no longer be used. The
    // close flushes what is still buffered, so its failure counts as a write error too.
    int ok = std::ferror(fp) ? 0 : 1;
    if (std::fclose(fp) != 0) ok = 0;
    return ok;
}

// A failed callback or write: the file stays as far as it was written.
int Abandon(FILE* fp)
{
    std::fclose(fp);
    return 0;
}

// One point takes 4 + 4 * coords bytes, 16 for three coordinates, which are narrowed from double
// to float. Callers check coords with Valid_Coordinate_Count first, since it indexes the fixed
// array of the record.
int Write_Point(FILE* fp, int index, int32_t coords, XtrPunktFct punkt)
{
    XtrPunktSatz rec;
    // Fields the callback does not set go out as 0 instead of stack contents.
    std::memset(&rec, 0, sizeof rec);
    if (!punkt(index, &rec)) return 0;
    if (!Put_Xtr_Int32(fp, rec.stab)) return 0;
    for (int32_t c = 0; c < coords; ++c)
        if (!Put_Xtr_Float(fp, static_cast<float>(rec.koordinaten[c]))) return 0;
    return 1;
}

// set_bits is OR-ed into the second word of every pair; Write_Xtr_System_Ex marks its export pairs
// this way, while detail pairs pass 0.
int Write_Pairs(FILE* fp, int32_t count, XtrZuordnungFct fct, int32_t set_bits)
{
    for (int32_t i = 0; i < count; ++i) {
        XtrZuordnung pair = {0, 0};
        if (!fct(i, &pair)) return 0;
        if (!Put_Xtr_Int32(fp, pair.punkt) || !Put_Xtr_Int32(fp, pair.wert | set_bits)) return 0;
    }
    return 1;
}

int Valid_Coordinate_Count(int32_t coords)
{
    return coords >= 0 && coords <= XTR_MAX_KOORDINATEN;
}

// Counts of a result descriptor that give a well-formed header.
int Valid_Result_Counts(const XtrErgebnisSchreiber* desc)
{
    if (desc->fallAnzahl < 0 || desc->zeilen < 0 || desc->spalten < 0) return 0;
    // Multiplied in 64 bits because the header keeps the product as an int32: 50000 rows of 50000
    // columns are 2.5e9, above the limit of 2147483647.
    if (static_cast<int64_t>(desc->zeilen) * desc->spalten > kInt32Max) return 0;
    if (24 + 4 * static_cast<int64_t>(desc->fallAnzahl) > kInt32Max) return 0;
    return 1;
}

// Six words, 24 bytes: cases present, 0, rows, columns, doubles per case, and the byte offset of
// the first value behind the id table. Three cases give the offset 24 + 4 * 3 = 36. The int32
// arithmetic relies on Valid_Result_Counts having passed.
int Write_Result_Header(FILE* fp, int32_t present, const XtrErgebnisSchreiber* desc)
{
    const int32_t block = desc->zeilen * desc->spalten;
    const int32_t offset = 24 + 4 * desc->fallAnzahl;
    return Put_Xtr_Int32(fp, present) && Put_Xtr_Int32(fp, 0) && Put_Xtr_Int32(fp, desc->zeilen) &&
           Put_Xtr_Int32(fp, desc->spalten) && Put_Xtr_Int32(fp, block) &&
           Put_Xtr_Int32(fp, offset);
}

int Write_Rows(FILE* fp, int case_index, const XtrErgebnisSchreiber* desc)
{
    for (int32_t r = 0; r < desc->zeilen; ++r) {
        // A null row from the callback fails the write; rows already put out stay in the file.
        const double* row = desc->zeile(case_index, r);
        if (!row) return 0;
        for (int32_t v = 0; v < desc->spalten; ++v)
            if (!Put_Xtr_Double(fp, row[v])) return 0;
    }
    return 1;
}

int Seek_To(FILE* fp, int64_t offset)
{
    return fseeko(fp, static_cast<off_t>(offset), SEEK_SET) == 0 ? 1 : 0;
}

} // namespace

// All checks on the descriptor come before the open, so a refused one does not cost an existing
// file its contents. After that the order is fixed: four header words, the points, the pair count,
// the pairs.
int Write_Xtr_System(const char* name, const XtrSystemSchreiber* desc)
{
    if (!name || !desc) return 0;
    // A member count with bit 28 would be taken for the flag word.
    if (desc->stabAnzahl < 0 || desc->stabAnzahl >= XTR_FLAG_BIT) return 0;
    if (desc->punktAnzahl < 0 || desc->zuordnungAnzahl < 0) return 0;
    if (!Valid_Coordinate_Count(desc->koordinatenJePunkt)) return 0;
    if ((desc->punktAnzahl > 0 && !desc->punkt) || (desc->zuordnungAnzahl > 0 && !desc->zuordnung))
        return 0;
    FILE* fp = Open_Prefixed_File(name, "wb");
    if (!fp) return 0;
    if (!Put_Xtr_Int32(fp, desc->stabAnzahl) || !Put_Xtr_Int32(fp, desc->punktAnzahl) ||
        !Put_Xtr_Int32(fp, 0) || !Put_Xtr_Int32(fp, 0))
        return Abandon(fp);
    for (int32_t i = 0; i < desc->punktAnzahl; ++i)
        if (!Write_Point(fp, i, desc->koordinatenJePunkt, desc->punkt)) return Abandon(fp);
    if (!Put_Xtr_Int32(fp, desc->zuordnungAnzahl)) return Abandon(fp);
    if (!Write_Pairs(fp, desc->zuordnungAnzahl, desc->zuordnung, 0)) return Abandon(fp);
    return Close_Checked(fp);
}

int Write_Xtr_System_Ex(const char* name, const XtrSystemSchreiberEx* desc)
{
    if (!name || !desc) return 0;
    if (desc->stabAnzahl < 0 || desc->stabAnzahl >= XTR_FLAG_BIT) return 0;
    if (desc->punktAnzahl < 0 || desc->detailAnzahl < 0 || desc->exportAnzahl < 0) return 0;
    // Both pair counts are written as one int32 sum, so the sum needs its own limit.
    if (static_cast<int64_t>(desc->detailAnzahl) + desc->exportAnzahl > kInt32Max) return 0;
    if (!Valid_Coordinate_Count(desc->koordinatenJePunkt)) return 0;
    // Bit 28 in the first word tells this form from the plain one, which starts with a member
    // count below that bit. A blockFlag of 0 leaves the bit alone and no blocks follow; 1 gives
    // 0x10000001 and every point carries a block.
    const int32_t first = desc->blockFlag | XTR_FLAG_BIT;
    // The reader reads blocks exactly when the flag word has bits beside bit 28.
    const bool blocks = (first & ~XTR_FLAG_BIT) != 0;
    if (desc->punktAnzahl > 0 && (!desc->punkt || (blocks && !desc->block))) return 0;
    if ((desc->detailAnzahl > 0 && !desc->detail) || (desc->exportAnzahl > 0 && !desc->export_))
        return 0;
    FILE* fp = Open_Prefixed_File(name, "wb");
    if (!fp) return 0;
    if (!Put_Xtr_Int32(fp, first) || !Put_Xtr_Int32(fp, desc->stabAnzahl) ||
        !Put_Xtr_Int32(fp, desc->punktAnzahl) || !Put_Xtr_Int32(fp, 0) || !Put_Xtr_Int32(fp, 0))
        return Abandon(fp);
    for (int32_t i = 0; i < desc->punktAnzahl; ++i) {
        if (!Write_Point(fp, i, desc->koordinatenJePunkt, desc->punkt)) return Abandon(fp);
        if (!blocks) continue;
        // Reset for each point, so a callback that succeeds without setting anything yields an
        // empty block. The length word is written even for length 0, which keeps the sequence of
        // points readable.
        XtrBytes block = {0, nullptr};
        if (!desc->block(i, &block)) return Abandon(fp);
        if (block.laenge > 0 && !block.bytes) return Abandon(fp);
        if (!Put_Xtr_Int32(fp, block.laenge)) return Abandon(fp);
        if (block.laenge > 0 &&
            std::fwrite(block.bytes, 1, block.laenge, fp) != static_cast<size_t>(block.laenge))
            return Abandon(fp);
    }
    // Detail and export pairs share one count, so 2 and 3 pairs give 5; only bit 28 in the second
    // word of a pair tells them apart afterwards.
    if (!Put_Xtr_Int32(fp, desc->detailAnzahl + desc->exportAnzahl)) return Abandon(fp);
    if (!Write_Pairs(fp, desc->detailAnzahl, desc->detail, 0)) return Abandon(fp);
    if (!Write_Pairs(fp, desc->exportAnzahl, desc->export_, XTR_FLAG_BIT)) return Abandon(fp);
    return Close_Checked(fp);
}

// Writes the bare records without header or count, in the byte layout they have in memory; the
// Put_Xtr functions are not involved. No records, or a record length of 0, give an empty file.
int Write_Xtr_Records(const char* name, const XtrSatzSchreiber* desc)
{
    if (!name || !desc) return 0;
    if (desc->satzAnzahl < 0 || desc->satzLaenge < 0) return 0;
    if (desc->satzAnzahl > 0 && desc->satzLaenge > 0 && !desc->satz) return 0;
    FILE* fp = Open_Prefixed_File(name, "wb");
    if (!fp) return 0;
    for (int32_t i = 0; i < desc->satzAnzahl && desc->satzLaenge > 0; ++i) {
        const void* rec = desc->satz(i);
        if (!rec) return Abandon(fp);
        if (std::fwrite(rec, 1, desc->satzLaenge, fp) != static_cast<size_t>(desc->satzLaenge))
            return Abandon(fp);
    }
    return Close_Checked(fp);
}

int Write_Xtr_Results(const char* name, const XtrErgebnisSchreiber* desc)
{
    if (!name || !desc || !Valid_Result_Counts(desc)) return 0;
    if (desc->fallAnzahl > 0 && (!desc->id || (desc->zeilen > 0 && !desc->zeile))) return 0;
    FILE* fp = Open_Prefixed_File(name, "wb");
    if (!fp) return 0;
    if (!Write_Result_Header(fp, desc->fallAnzahl, desc)) return Abandon(fp);
    // The whole id table precedes the first value, as the offset in the header assumes; merging
    // the two loops would misplace every value.
    for (int32_t k = 0; k < desc->fallAnzahl; ++k)
        if (!Put_Xtr_Int32(fp, desc->id(k))) return Abandon(fp);
    for (int32_t k = 0; k < desc->fallAnzahl; ++k)
        if (!Write_Rows(fp, k, desc)) return Abandon(fp);
    return Close_Checked(fp);
}

// Prepares a file whose cases are filled in later by Write_Xtr_Ergebnisfall: the count present
// starts at 0 and the id slots at -1. The caller owns the returned stream and ends it with
// Finish_Xtr_Ergebnisdatei.
FILE* Create_Xtr_Ergebnisdatei(const char* name, const XtrErgebnisSchreiber* desc)
{
    if (!name || !desc || !Valid_Result_Counts(desc)) return nullptr;
    // Update mode is needed because Write_Xtr_Ergebnisfall reads the header back through the same
    // stream.
    FILE* fp = Open_Prefixed_File(name, "w+b");
    if (!fp) return nullptr;
    int ok = Write_Result_Header(fp, 0, desc);
    for (int32_t k = 0; ok && k < desc->fallAnzahl; ++k) ok = Put_Xtr_Int32(fp, -1);
    // Flushing here brings out a full disk before any case is calculated.
    if (ok && (std::fflush(fp) != 0 || std::ferror(fp))) ok = 0;
    if (!ok) {
        std::fclose(fp);
        return nullptr;
    }
    return fp;
}

// Cases may come in any order and may be rewritten, since each position is computed from the
// index. The steps run id, values, count, so the count is raised only after the rows were written
// without an error.
int Write_Xtr_Ergebnisfall(FILE* fp, int index, const XtrErgebnisSchreiber* desc)
{
    if (!fp || !desc) return 0;
    if (index < 0 || index >= desc->fallAnzahl) return 0;
    if (!desc->id || (desc->zeilen > 0 && !desc->zeile)) return 0;
    int32_t head[6];
    if (!Seek_To(fp, 0)) return 0;
    for (int32_t& word : head)
        if (!Get_Xtr_Int32(fp, &word)) return 0;
    const int32_t present = head[0], rows = head[2], cols = head[3], block = head[4],
                  offset = head[5];
    // The positions below come from the header on file, so a descriptor of another shape would
    // overwrite neighbouring cases.
    if (rows != desc->zeilen || cols != desc->spalten) return 0;
    if (static_cast<int64_t>(block) != static_cast<int64_t>(rows) * cols) return 0;
    // The id slot has to end at or before the first value. With three cases the offset is 36:
    // index 2 ends at 24 + 8 + 4 = 36 and fits, index 3 ends at 40 and is refused.
    if (24 + 4 * static_cast<int64_t>(index) + 4 > offset) return 0;

    // The seek is also required by C between reading and writing on an update stream; do not drop
    // it even where the position already matches.
    if (!Seek_To(fp, 24 + 4 * static_cast<int64_t>(index)) || !Put_Xtr_Int32(fp, desc->id(index)))
        return 0;
    // With offset 36 and 10 rows of 6 columns, case 2 starts at 36 + 8 * 60 * 2 = 996. The 64-bit
    // product lets large files pass the int32 range.
    if (!Seek_To(fp, offset + 8 * static_cast<int64_t>(block) * index)) return 0;
    if (!Write_Rows(fp, index, desc)) return 0;
    // The first word holds the highest index written plus one, not the number of cases written:
    // index 4 written first gives 5, and a later index 1 leaves it at 5. Skipped cases are
    // recognisable by their id -1.
    if (index + 1 > present) {
        if (!Seek_To(fp, 0) || !Put_Xtr_Int32(fp, index + 1)) return 0;
    }
    return std::fflush(fp) == 0 && !std::ferror(fp) ? 1 : 0;
}

int Finish_Xtr_Ergebnisdatei(FILE* fp)
{
    if (!fp) return 0;
    return std::fclose(fp) == 0 ? 1 : 0;
}

// ---- Collective walks ------------------------------------------------------------------------

namespace {

enum WalkStep { WALK_FAIL = 0, WALK_ON = 1, WALK_STOP = 2 };
// Only WALK_DONE means that the walk went to its end; WALK_STOPPED is the visitor's own early end,
// which the search uses as its sign of a hit.
enum WalkResult { WALK_MISSING = 0, WALK_DONE = 1, WALK_STOPPED = 2, WALK_FAILED = 3 };

// Walks the collectives of the active proofs that the filter accepts: per proof its own, then
// those of its groups; visit(collective, case index) answers a WalkStep. A proof the list cannot
// deliver is skipped when skip_missing is set, else it ends the walk as WALK_MISSING, as does a
// missing group or collective.
template <class Visit>
WalkResult Walk_Kollektive(Nachweisliste* list, XtrNachweisFilterFct filter, bool skip_missing,
                           Visit visit)
{
    // Counts visited collectives across all proofs and serves as the case index in the result
    // files. A first proof with 2 own collectives and one group of 3 takes 0 to 4, and the next
    // accepted proof starts at 5.
    int index = 0;
    const int proofs = Count_Nachweisliste(list);
    for (int i = 0; i < proofs; ++i) {
        Nachweis* proof = Get_Nachweis(list, i);
        if (!proof) {
            if (skip_missing) continue;
            return WALK_MISSING;
        }
        // Inactive and filtered proofs use up no index. Writing, counting and searching therefore
        // agree only with the same filter and the same active proofs.
        if (!Is_Nachweis_Active(proof)) continue;
        if (filter && !filter(proof->typeCode)) continue;
        const int own = Count_Lastkollektive(proof);
        for (int j = 0; j < own; ++j) {
            Lastkollektiv* lk = Get_Lastkollektiv(proof, j);
            if (!lk) return WALK_MISSING;
            WalkStep step = visit(lk, index++);
            if (step == WALK_FAIL) return WALK_FAILED;
            if (step == WALK_STOP) return WALK_STOPPED;
        }
        const int groups = Count_LastkollektivGruppen(proof);
        for (int g = 0; g < groups; ++g) {
            LastkollektivGruppe* group = Get_LastkollektivGruppe(proof, g);
            if (!group) return WALK_MISSING;
            const int n = Count_Gruppe_Lastkollektive(group);
            for (int k = 0; k < n; ++k) {
                Lastkollektiv* lk = Get_Gruppe_Lastkollektiv(group, k);
                if (!lk) return WALK_MISSING;
                WalkStep step = visit(lk, index++);
                if (step == WALK_FAIL) return WALK_FAILED;
                if (step == WALK_STOP) return WALK_STOPPED;
            }
        }
    }
    return WALK_DONE;
}

} // namespace

// Creates the files, then calculates each collective once and stores its case in every open file
// under the walk index. Each descriptor's fallAnzahl must cover all collectives visited, because
// Write_Xtr_Ergebnisfall refuses a higher index and that ends the run with 0.
int Write_Xtr_Lastkollektiv_Ergebnisse(const char* const names[],
                                       const XtrLastkollektivSchreiber* desc,
                                       Nachweisliste* list, XtrNachweisFilterFct filter)
{
    if (!names || !desc) return 0;
    if (desc->dateiAnzahl < 0 || desc->dateiAnzahl > XTR_MAX_ERGEBNISDATEIEN) return 0;
    if (!desc->rechne) return 0;
    FILE* files[XTR_MAX_ERGEBNISDATEIEN] = {};
    auto close_all = [&files]() {
        int ok = 1;
        // Goes over all slots, including those never opened, and nulls each one so that no stream
        // is closed twice.
        for (FILE*& fp : files) {
            if (fp && !Finish_Xtr_Ergebnisdatei(fp)) ok = 0;
            fp = nullptr;
        }
        return ok;
    };
    for (int i = 0; i < desc->dateiAnzahl; ++i) {
        // A null descriptor or name just leaves the slot empty; the run goes on without that file.
        if (!desc->dateien[i] || !names[i]) continue;
        files[i] = Create_Xtr_Ergebnisdatei(names[i], desc->dateien[i]);
        if (!files[i]) {
            close_all();
            return 0;
        }
    }
    WalkResult walk = Walk_Kollektive(list, filter, true, [&](Lastkollektiv* lk, int index) {
        // The calculation has to precede the writes, whose callbacks then deliver the rows for
        // this collective.
        if (!desc->rechne(lk, desc->argument)) return WALK_FAIL;
        for (int i = 0; i < desc->dateiAnzahl; ++i)
            if (files[i] && !Write_Xtr_Ergebnisfall(files[i], index, desc->dateien[i]))
                return WALK_FAIL;
        return WALK_ON;
    });
    // Closed before the walk is judged, so a failed run leaks no stream; a failed close turns a
    // complete walk into 0.
    const int closed = close_all();
    return walk == WALK_DONE && closed ? 1 : 0;
}

// Applies the same selection as Walk_Kollektive with skip_missing set, so the count matches the
// indices handed out as long as every group and collective can be delivered. That makes it the
// fitting fallAnzahl for the result files.
int Count_Xtr_Lastkollektive(Nachweisliste* list, XtrNachweisFilterFct filter)
{
    if (!list) return 0;
    int count = 0;
    const int proofs = Count_Nachweisliste(list);
    for (int i = 0; i < proofs; ++i) {
        Nachweis* proof = Get_Nachweis(list, i);
        if (!proof || !Is_Nachweis_Active(proof)) continue;
        if (filter && !filter(proof->typeCode)) continue;
        count += Count_Lastkollektive(proof);
        const int groups = Count_LastkollektivGruppen(proof);
        for (int g = 0; g < groups; ++g)
            count += Count_Gruppe_Lastkollektive(Get_LastkollektivGruppe(proof, g));
    }
    return count;
}

int Find_Xtr_Lastkollektiv_Index(Nachweisliste* list, XtrNachweisFilterFct filter,
                                 const Lastkollektiv* collective)
{
    if (!list || !collective) return -1;
    // Matches by number, not by address, so a copy of the collective is found too; with duplicate
    // numbers the first in walk order wins.
    const int32_t number = collective->header.number;
    int found = -1;
    // Without skip_missing, an undeliverable proof ahead of the match ends the search with -1.
    WalkResult walk = Walk_Kollektive(list, filter, false, [&](Lastkollektiv* lk, int index) {
        if (lk->header.number != number) return WALK_ON;
        found = index;
        return WALK_STOP;
    });
    return walk == WALK_STOPPED ? found : -1;
}

int Write_Xtr_Lastkollektiv_Bloecke(FILE* fp, Nachweisliste* list)
{
    if (!fp || !list) return 0;
    // The null filter takes active proofs of every type, so the blocks can outnumber the cases of
    // a filtered result file.
    WalkResult walk = Walk_Kollektive(list, nullptr, false, [&](Lastkollektiv* lk, int) {
        const int32_t nr = XtrHooks.kollektivBlock ? XtrHooks.kollektivBlock(lk) : 0;
        // Opening and closing line carry the same number, padded to ten digits: 42 gives
        // 0000000042. Without the hook it is 0.
        crt_fprintf(fp, "#{%010d\n0 0 0 0 0 0 0 0 0\n0\n#}%010d\n", nr, nr);
        return WALK_ON;
    });
    if (walk != WALK_DONE) return 0;
    // The error flag of the stream is sticky, so this one check covers all the prints above. The
    // stream stays open for the caller.
    return std::ferror(fp) ? 0 : 1;
}
