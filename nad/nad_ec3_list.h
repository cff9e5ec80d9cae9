// Listing of the Eurocode 3 parameters of the active annex: a head naming the annex, then one
// table per part of EN 1993 that the current application uses.
#ifndef NAD_EC3_LIST_H
#define NAD_EC3_LIST_H

#include <cstdio>

// 0 for a null file, else 1.
int Print_NAD_EC3(FILE* fp);
void Print_NAD_EC3_1(FILE* fp);
void Print_NAD_EC3_Anschluesse(FILE* fp);
void Print_NAD_EC3_Plattenbeulen(FILE* fp);
void Print_NAD_EC3_Ermuedung(FILE* fp);
void Print_NAD_EC3_Kranbahnen(FILE* fp);

#endif
