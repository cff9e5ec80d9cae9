// Small services of the annex readers and writers: number scanning with a success answer, and the
// paths of annex files under the installation variables.
#ifndef NAD_UTIL_H
#define NAD_UTIL_H

#include <cstdint>
#include <cstdio>

// Blank-skipping conversions ("%d", "%lf"); true when the value was delivered.
bool Scan_NAD_Int(FILE* fp, int32_t* value);
bool Scan_NAD_Real(FILE* fp, double* value);
// n reals in a row; false at the first that is not delivered (the ones before it are stored).
bool Scan_NAD_Reals(FILE* fp, double* values, int n);
// One blank-delimited token into buf (at most size - 1 characters); false at the end of the file.
bool Scan_NAD_Token(FILE* fp, char* buf, int size);
// A token as a real: true only when the whole token is a number.
bool Token_To_NAD_Real(const char* token, double* value);

enum { NAD_PFAD_LAENGE = 1024 };
// Path of `rel` under the directory that the host variable `variable` names ("DATA", "DRAM",
// "EXEC"): each component as spelt when it exists, else ignoring case, and as given from the first
// missing one on. 0 when the variable is not set or the path does not fit, else 1.
int Build_NAD_Path(const char* variable, const char* rel, char* out, int size);

#endif
