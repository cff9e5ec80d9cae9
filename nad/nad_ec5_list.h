// Listing of the Eurocode 5 parameters of the active annex: small tables of the groups the
// current application uses, then the clause table of EN 1995-1-1.
#ifndef NAD_EC5_LIST_H
#define NAD_EC5_LIST_H

#include <cstdio>

// 0 for a null file, else 1.
int Print_NAD_EC5(FILE* fp);

#endif
