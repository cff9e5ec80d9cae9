// Eurocode 3 block of a national annex: standard and German factors of the EC3_1 and EC3_8
// sub-blocks, their text form with titled blocks, comparison and copy.
#include "nad/nad_ec3.h"

#include <cmath>

#include "platform/msvcrt/msvcrt.h"
#include "nad/nad_file.h"
#include "nad/nad_util.h"

namespace {

// Turns the two sub-blocks into lines of numbers and back. The title written before each sub-block
// is the one the reader seeks, so these constants belong to the file format. A leading version
// number tells the reader how many values follow, and values that older text lacks keep the
// standard ones set beforehand. The version then stays in the block and decides whether a
// comparison looks at the factors at all. Basis is not part of the titled text that is written.
const char* const TITEL_EC3_1 = " EC3-1 Parameter";
const char* const TITEL_EC3_8 = " EC3-8 Parameter";

// Tolerance for values that went through text: the writers print six decimals, so a factor read
// back is off by far less than 0.0001 and counts as equal, while 1.10 against 1.15 does not.
bool Differs(double a, double b) { return std::fabs(a - b) > 0.0001; }

// The six factors of EN 1993-1-8 in text order.
double NadEC3_8Parameter::* const Anschluss_Faktoren[6] = {
    &NadEC3_8Parameter::GammaM3,    &NadEC3_8Parameter::GammaM4, &NadEC3_8Parameter::GammaM5,
    &NadEC3_8Parameter::GammaM6ser, &NadEC3_8Parameter::GammaM7, &NadEC3_8Parameter::GammaM3ser};

// The table order is the order of the numbers in the text, shared with the writer, so reordering
// it would load existing files into the wrong fields. On failure the factors before the bad one
// are already replaced.
bool Read_Anschluss_Faktoren(FILE* fp, NadEC3_8Parameter* b) {
    for (double NadEC3_8Parameter::* f : Anschluss_Faktoren)
        if (!Scan_NAD_Real(fp, &(b->*f))) return false;
    return true;
}

// Sub-blocks after their title lines, as in the "#EC3" section; 0 when both were read.
int Read_Titled_Blocks(FILE* fp, NadEC3Parameter* b) {
    if (Seek_NAD_Block_Title(fp, TITEL_EC3_1, "#NAD", nullptr) != 1) return 1;
    if (Read_NAD_EC3_1(fp, &b->EC3_1) != 0) return 1;
    if (Seek_NAD_Block_Title(fp, TITEL_EC3_8, "#NAD", nullptr) != 1) return 1;
    return Read_NAD_EC3_8(fp, &b->EC3_8);
}

}  // namespace

// ---- EN 1993-1-1 -----------------------------------------------------------------------------

void Init_NAD_EC3_1_Standard(NadEC3_1Parameter* b) {
    if (b) *b = NadEC3_1Parameter{2, {1.0, 1.0, 1.25}, {1.0, 1.0, 1.25}, 0};
}

void Init_NAD_EC3_1_Deutschland(NadEC3_1Parameter* b) {
    if (b) *b = NadEC3_1Parameter{2, {1.0, 1.1, 1.25}, {1.0, 1.0, 1.15}, 1};
}

void Write_NAD_EC3_1(FILE* fp, const NadEC3_1Parameter* b) {
    if (!fp || !b) return;
    // The current version is written, not b->Version, because all the fields follow whatever text
    // the block came from.
    crt_fprintf(fp, " %d", 2);
    for (double g : b->GammaM) crt_fprintf(fp, " %lf", g);
    for (double g : b->GammaM_A) crt_fprintf(fp, " %lf", g);
    crt_fprintf(fp, " %d\n", b->ChiLT_f);
}

int Read_NAD_EC3_1(FILE* fp, NadEC3_1Parameter* b) {
    if (!b) return 1;
    *b = NadEC3_1Parameter{0, {1.0, 1.0, 1.25}, {1.0, 1.0, 1.25}, 0};
    // Version 0 text holds GammaM alone, version 1 adds GammaM_A and version 2 adds ChiLT_f; what
    // is absent keeps the values set above. Version goes straight into the block, so it can be set
    // even when a later number fails.
    if (!Scan_NAD_Int(fp, &b->Version) || !Scan_NAD_Reals(fp, b->GammaM, 3)) return 1;
    if (b->Version > 0 && !Scan_NAD_Reals(fp, b->GammaM_A, 3)) return 1;
    if (b->Version > 1 && !Scan_NAD_Int(fp, &b->ChiLT_f)) return 1;
    return 0;
}

int Compare_NAD_EC3_1(const NadEC3_1Parameter* a, const NadEC3_1Parameter* b) {
    if (!a || !b || a->Version < 2 || b->Version < 2) return 0;
    for (int i = 0; i < 3; ++i)
        if (Differs(a->GammaM[i], b->GammaM[i])) return 1;
    return 0;
}

void Copy_NAD_EC3_1(NadEC3_1Parameter* dst, const NadEC3_1Parameter* src) {
    if (!dst || !src) return;
    // GammaM alone is taken over; Version, GammaM_A and ChiLT_f of dst stay as they were.
    for (int i = 0; i < 3; ++i) dst->GammaM[i] = src->GammaM[i];
}

int Check_NAD_EC3_1(void) { return 0; }

// ---- EN 1993-1-8, 1-5, 1-9, 6 -------------------------------------------------------------------

void Init_NAD_EC3_8_Standard(NadEC3_8Parameter* b) {
    if (b) *b = NadEC3_8Parameter{4, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 3, 1.2,
                                  {1.0, 1.15, 1.15, 1.35}, 1.0};
}

void Init_NAD_EC3_8_Deutschland(NadEC3_8Parameter* b) { Init_NAD_EC3_8_Standard(b); }

void Write_NAD_EC3_8(FILE* fp, const NadEC3_8Parameter* b) {
    if (!fp || !b) return;
    crt_fprintf(fp, " %d", 4);
    for (double NadEC3_8Parameter::* f : Anschluss_Faktoren) crt_fprintf(fp, " %lf", b->*f);
    crt_fprintf(fp, "\n");
    crt_fprintf(fp, " %d %lf\n", b->Schubverzerrung_Anmerkung, b->Eta);
    for (double g : b->GammaMf) crt_fprintf(fp, " %lf", g);
    crt_fprintf(fp, "\n");
    crt_fprintf(fp, " %lf\n", b->GammaMser);
}

int Read_NAD_EC3_8(FILE* fp, NadEC3_8Parameter* b) {
    if (!b) return 1;
    Init_NAD_EC3_8_Standard(b);
    // Version stays 0 until the last number is in, so after a failed read Compare_NAD_EC3_8 does
    // not look at the factors and returns 0.
    b->Version = 0;
    int32_t version = 0;
    if (!Scan_NAD_Int(fp, &version) || !Read_Anschluss_Faktoren(fp, b)) return 1;
    // Each version adds to the end of the text. Version 3, for example, brings the six factors,
    // the note with Eta and the four GammaMf, and GammaMser stays at the standard 1.0.
    if (version > 1 &&
        (!Scan_NAD_Int(fp, &b->Schubverzerrung_Anmerkung) || !Scan_NAD_Real(fp, &b->Eta)))
        return 1;
    if (version > 2 && !Scan_NAD_Reals(fp, b->GammaMf, 4)) return 1;
    if (version > 3 && !Scan_NAD_Real(fp, &b->GammaMser)) return 1;
    b->Version = version;
    return 0;
}

int Compare_NAD_EC3_8(const NadEC3_8Parameter* a, const NadEC3_8Parameter* b) {
    if (!a || !b) return 1;
    // Null counts as different, but a block whose Version is 0, after a failed read or from the
    // oldest record form, counts as equal.
    if (a->Version <= 0 || b->Version <= 0) return 0;
    for (double NadEC3_8Parameter::* f : Anschluss_Faktoren)
        if (Differs(a->*f, b->*f)) return 1;
    if (Differs(a->Eta, b->Eta) || Differs(a->GammaMser, b->GammaMser)) return 1;
    for (int i = 0; i < 4; ++i)
        if (Differs(a->GammaMf[i], b->GammaMf[i])) return 1;
    return a->Schubverzerrung_Anmerkung != b->Schubverzerrung_Anmerkung ? 1 : 0;
}

void Copy_NAD_EC3_8(NadEC3_8Parameter* dst, const NadEC3_8Parameter* src) {
    if (!dst || !src) return;
    // dst keeps its own Version, so copying values into a block with Version 0 does not make it
    // comparable.
    const int32_t version = dst->Version;
    *dst = *src;
    dst->Version = version;
}

int Check_NAD_EC3_8(void) { return 0; }

// ---- Whole block --------------------------------------------------------------------------------

void Init_NAD_EC3_Standard(NadEC3Parameter* b) {
    if (!b) return;
    b->Basis = 0;
    Init_NAD_EC3_1_Standard(&b->EC3_1);
    Init_NAD_EC3_8_Standard(&b->EC3_8);
}

void Init_NAD_EC3_Deutschland(NadEC3Parameter* b) {
    if (!b) return;
    b->Basis = 1;
    Init_NAD_EC3_1_Deutschland(&b->EC3_1);
    Init_NAD_EC3_8_Deutschland(&b->EC3_8);
}

void Write_NAD_EC3(FILE* fp, const NadEC3Parameter* b) {
    if (!fp || !b) return;
    crt_fprintf(fp, "%s\n", TITEL_EC3_1);
    Write_NAD_EC3_1(fp, &b->EC3_1);
    crt_fprintf(fp, "%s\n", TITEL_EC3_8);
    Write_NAD_EC3_8(fp, &b->EC3_8);
}

int Read_NAD_EC3(FILE* fp, NadEC3Parameter* b, int Abschnittsmodus) {
    if (!fp || !b) return 1;
    Init_NAD_EC3_Standard(b);
    // The standard values stay as a fallback, but their versions 2 and 4 must go, or a block that
    // could not be read would be compared like a current one.
    b->EC3_1.Version = 0;
    b->EC3_8.Version = 0;
    if (Abschnittsmodus) return Read_Titled_Blocks(fp, b);
    if (Seek_NAD_Block_Title(fp, " EC3 Parameter", "#NAD", nullptr) == 1) {
        if (!Scan_NAD_Int(fp, &b->Basis)) return 1;
        return Read_Titled_Blocks(fp, b);
    }
    // In this record form the EC3-8 title stands before everything: Basis, the EC3_1 numbers, then
    // the six factors without a version. EC3_8.Version therefore stays 0, and the shear lag,
    // fatigue and crane values stay standard.
    if (Seek_NAD_Block_Title(fp, TITEL_EC3_8, "#NAD", nullptr) == 1) {
        if (!Scan_NAD_Int(fp, &b->Basis) || Read_NAD_EC3_1(fp, &b->EC3_1) != 0) return 1;
        return Read_Anschluss_Faktoren(fp, &b->EC3_8) ? 0 : 1;
    }
    return 1;
}

void Set_NAD_EC3_Basis(NadEC3Parameter* block, int basis) {
    if (block) block->Basis = basis;
}

int Compare_NAD_EC3(const NadEC3Parameter* a, const NadEC3Parameter* b) {
    if (!a || !b) return 1;
    if (Compare_NAD_EC3_1(&a->EC3_1, &b->EC3_1)) return 1;
    // Basis counts too, so blocks with equal factors still differ when one holds 0 and the other
    // 1.
    if (a->Basis != b->Basis) return 1;
    return Compare_NAD_EC3_8(&a->EC3_8, &b->EC3_8);
}

void Copy_NAD_EC3(NadEC3Parameter* dst, const NadEC3Parameter* src) {
    if (!dst || !src) return;
    Copy_NAD_EC3_1(&dst->EC3_1, &src->EC3_1);
    Copy_NAD_EC3_8(&dst->EC3_8, &src->EC3_8);
}

int Check_NAD_EC3(void) { return 0; }
