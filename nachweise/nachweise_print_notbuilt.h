// Listings of the actions and proofs editors. Not built yet: each call reports that and
// returns its failure value.
#ifndef NACHWEISE_PRINT_NOTBUILT_H
#define NACHWEISE_PRINT_NOTBUILT_H

#include <cstdio>

// The listing of the load structure held in the actions editor's lists.
void Print_Einwirkungen(FILE* fp);
// The listing of all proofs of the proofs editor's list.
void Print_Nachweise(FILE* fp);

#endif
