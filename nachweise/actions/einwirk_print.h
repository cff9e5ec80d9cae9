// Listing of the load structure: the table of the alternative-group texts and a stripe graphic
// of the tree with the superposition property of every element.
#ifndef EINWIRK_PRINT_H
#define EINWIRK_PRINT_H

#include <cstdio>

#include "nachweise/actions/einwirk.h"

void Print_Einwirkungen(FILE* fp);
void Print_Ordner_Streifen(FILE* fp, LastfallordnerKnoten* folder, int x, int is_last);
// Superposition text of a folder kind (one static buffer); "additiv" for null.
const char* Get_Ordnerart_Text(const LastfallordnerKnoten* folder);
const char* Get_Brueckenordner_Typname(const LastfallordnerKnoten* folder);

#endif
