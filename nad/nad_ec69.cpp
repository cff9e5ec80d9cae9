// Masonry (Eurocode 6) and aluminium (Eurocode 9) blocks of a national annex, the Eurocode use
// counts of the current proofs, the norm variant and the fire pre-standard mark.
#include "nad/nad_ec69.h"

#include <cmath>

#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_ec0.h"
#include "nad/nad_util.h"

namespace {

// Fills, writes, reads, compares and copies the partial factors of the two blocks, and counts
// active proofs by type number. The block functions work on the caller's block and do nothing, or
// report inequality, for a null one. The text form opens with a version and the Basis, so the
// writer and the reader of a block must change together. The counts go through Count_Types to the
// callback in NadNachweis. The norm variant and the fire mark are plain globals behind their set
// and get functions.
int32_t NormVariante = 1;
const void* VornormBrandfall = nullptr;

const double EC9_Standard[NAD_EC9_FAKTOREN] = {1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0};

// Absolute tolerance, so values that went through the six decimals of %lf still compare equal:
// 1.25 and 1.25005 match, 1.25 and 1.2502 do not.
bool Near(double a, double b) { return std::fabs(a - b) <= 0.0001; }

// Sums what the callback reports for the first n type numbers; without a callback the count is 0.
// A number listed twice would be counted twice.
int Count_Types(const int* types, int n) {
    int sum = 0;
    if (!NadNachweis.aktive_nachweise) return 0;
    for (int i = 0; i < n; ++i) sum += NadNachweis.aktive_nachweise(types[i]);
    return sum;
}

}  // namespace

// ---- Eurocode 6 --------------------------------------------------------------------------------

void Init_NAD_EC6_Standard(NadEC6Parameter* block) {
    if (!block) return;
    *block = NadEC6Parameter{0, 1.5, 1.5, 1.5, 1.0};
}

NadEC6Parameter* Init_NAD_EC6_Deutschland(NadEC6Parameter* block) {
    if (block) *block = NadEC6Parameter{1, 1.5, 1.3, 1.2, 1.0};
    return block;
}

void Set_NAD_EC6_Basis(NadEC6Parameter* block, int basis) {
    if (block) block->Basis = basis;
}

void Write_NAD_EC6(FILE* fp, const NadEC6Parameter* b) {
    if (!fp || !b) return;
    if (crt_fprintf(fp, " %d\n", 1) < 0 || crt_fprintf(fp, " %d\n", b->Basis) < 0) return;
    const double first[3] = {b->GammaM_ST, b->GammaM_A, b->GammaM_E};
    for (double v : first)
        if (crt_fprintf(fp, " %lf", v) < 0) return;
    crt_fprintf(fp, " %lf\n", b->GammaM_GZG);
}

// The block is zeroed before reading, so factors that are not reached stay 0.0. A version of 0 or
// less ends the reading after the Basis.
void Read_NAD_EC6(FILE* fp, NadEC6Parameter* b) {
    if (!fp || !b) return;
    *b = NadEC6Parameter{0, 0.0, 0.0, 0.0, 0.0};
    int32_t version = 0;
    if (!Scan_NAD_Int(fp, &version) || !Scan_NAD_Int(fp, &b->Basis)) return;
    if (version <= 0) return;
    double* f[4] = {&b->GammaM_ST, &b->GammaM_A, &b->GammaM_E, &b->GammaM_GZG};
    for (double* p : f)
        if (!Scan_NAD_Real(fp, p)) return;
}

int Equal_NAD_EC6(const NadEC6Parameter* a, const NadEC6Parameter* b) {
    if (!a || !b || a->Basis != b->Basis) return 0;
    return Near(a->GammaM_ST, b->GammaM_ST) && Near(a->GammaM_A, b->GammaM_A) &&
                   Near(a->GammaM_E, b->GammaM_E) && Near(a->GammaM_GZG, b->GammaM_GZG)
               ? 1
               : 0;
}

void Copy_NAD_EC6(NadEC6Parameter* dst, const NadEC6Parameter* src) {
    if (dst && src) *dst = *src;
}

// ---- Eurocode 9 --------------------------------------------------------------------------------

void Init_NAD_EC9_Standard(NadEC9Parameter* block) {
    if (!block) return;
    block->Basis = 0;
    block->Version = 2;
    for (int i = 0; i < NAD_EC9_FAKTOREN; ++i) block->GammaM[i] = EC9_Standard[i];
}

// The factors are those of the standard set; only the Basis tells the two apart.
NadEC9Parameter* Init_NAD_EC9_Deutschland(NadEC9Parameter* block) {
    Init_NAD_EC9_Standard(block);
    if (block) block->Basis = 1;
    return block;
}

void Set_NAD_EC9_Basis(NadEC9Parameter* block, int basis) {
    if (block) block->Basis = basis;
}

void Write_NAD_EC9(FILE* fp, const NadEC9Parameter* b) {
    if (!fp || !b) return;
    // The version goes out as a fixed 2 and not as b->Version, because the eight factors below are
    // the version 2 layout even when the block came from a version 1 text.
    if (crt_fprintf(fp, " %d\n", 2) < 0 || crt_fprintf(fp, " %d\n", b->Basis) < 0) return;
    for (int i = 0; i < NAD_EC9_FAKTOREN - 1; ++i)
        if (crt_fprintf(fp, " %lf", b->GammaM[i]) < 0) return;
    crt_fprintf(fp, " %lf\n", b->GammaM[NAD_EC9_FAKTOREN - 1]);
}

void Read_NAD_EC9(FILE* fp, NadEC9Parameter* b) {
    if (!fp || !b) return;
    // The standard values go in first because a version 1 text holds just three factors: GammaM[3]
    // to GammaM[7] then stay 1.25, 1.1, 1.25, 3.0 and 1.0.
    Init_NAD_EC9_Standard(b);
    int32_t version = 0;
    if (!Scan_NAD_Int(fp, &version) || !Scan_NAD_Int(fp, &b->Basis)) return;
    b->Version = version;
    if (version <= 0 || !Scan_NAD_Reals(fp, b->GammaM, 3) || version == 1) return;
    Scan_NAD_Reals(fp, b->GammaM + 3, NAD_EC9_FAKTOREN - 3);
}

int Equal_NAD_EC9(const NadEC9Parameter* a, const NadEC9Parameter* b) {
    if (!a || !b || a->Basis != b->Basis) return 0;
    for (int i = 0; i < NAD_EC9_FAKTOREN; ++i)
        if (!Near(a->GammaM[i], b->GammaM[i])) return 0;
    return 1;
}

void Copy_NAD_EC9(NadEC9Parameter* dst, const NadEC9Parameter* src) {
    if (!dst || !src) return;
    dst->Basis = src->Basis;
    for (int i = 0; i < NAD_EC9_FAKTOREN; ++i) dst->GammaM[i] = src->GammaM[i];
}

// ---- Use counts, norm variant --------------------------------------------------------------------

int Count_EC2_Nachweise(void) {
    static const int types[] = {41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99};
    // The length follows the array here; the shorter lists below pass it as a literal that must
    // change with the list.
    return Count_Types(types, sizeof types / sizeof types[0]);
}

int Count_EC3_Nachweise(void) {
    static const int types[] = {211, 212, 213};
    return Count_Types(types, 3);
}

int Count_EC5_Nachweise(void) {
    static const int types[] = {221, 222, 224, 225};
    return Count_Types(types, 4);
}

int Count_EC6_Nachweise(void) { return 0; }

int Count_Nachweise_988_999(void) {
    static const int types[] = {988, 989, 998, 999};
    return Count_Types(types, 4);
}

int Set_Norm_Variante(int variante) { return NormVariante = variante; }
int Get_Norm_Variante(void) { return NormVariante; }

// Keeps the pointer alone, not what it points to, and returns it.
const void* Set_Vornorm_Brandfall(const void* mark) { return VornormBrandfall = mark; }
const void* Get_Vornorm_Brandfall(void) { return VornormBrandfall; }
