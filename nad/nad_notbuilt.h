// National annex records: what the module reads of them. Reading an annex file is not built
// yet: the calls report that and return their failure value.
#ifndef NAD_NOTBUILT_H
#define NAD_NOTBUILT_H

#include <cstdint>
#include <cstdio>

enum { NAD_BLOCK_WERTE = 32 };

// One parameter block of an annex ("#EC0", "#EC2", ...): its doubles in file order.
struct NadBlock {
    int32_t anzahl;
    double werte[NAD_BLOCK_WERTE];
};

// Values of the Eurocode 2 block the tendon data read.
enum { NAD_EC2_GAMMA_P = 0, NAD_EC2_GAMMA_P_ERMUEDUNG = 1 };

struct NadDatensatz {
    int32_t version;
    NadBlock ec0;
    NadBlock ec2;
    NadBlock ec3;
    NadBlock ec5;
    NadBlock ec6;
    NadBlock ec9;
};

// Reads a national-annex file into the record; 1, 0 on failure.
int Read_NAD_File(FILE* fp, NadDatensatz* record);
// The Eurocode 2 block of the active annex; null when there is none.
const NadBlock* Get_NAD_EC2(void);

#endif
