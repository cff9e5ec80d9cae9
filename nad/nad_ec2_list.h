// Listing of the Eurocode 2 parameters of the active annex: a heading, then the EN 1992-1-1,
// EN 1992-1-2 and EN 1992-2 tables of the groups the current application uses.
#ifndef NAD_EC2_LIST_H
#define NAD_EC2_LIST_H

#include <cstdio>

// 0 at once for a null file, else 1.
int Print_NAD_EC2(FILE* fp);
// The EN 1992-1-1 table alone.
void Print_NAD_EC2_Teil1_1(FILE* fp);

#endif
