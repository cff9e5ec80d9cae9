// The proof-parameter record of the member's section point: the writer behind "nwp2.xtr" and
// the reader that hands a point's record to the proofs (hook slot 47 of the result engine).
#ifndef NWPARAM_H
#define NWPARAM_H

#include <cstdio>

#include "dozuriro/extraction/appcalc.h"
#include "dozuriro/extraction/appextr_results.h"

// "nwp2.xtr" opened for reading by each run of the calculation pass, or null.
extern FILE* NachweisParameterDatei;

// Record callback of the "nwp2.xtr" writer: the member's record (the same for every index):
// int 0 = 7, int 5 = ModulIndex + 1, floats 20 and 21 = ModulIndex + 0.1, float 23 = float 24
// = 1.0, float 25 = 0.1, float 80 = the rotation angle in radians; every other field 0.
const void* Get_Nachweisparameter_Satz(int index);

// Opens "nwp2.xtr" ("rb") as NachweisParameterDatei with a 100000-byte stream buffer when the
// memory is there, and forgets the record held; 1, or 0 when the file does not open.
int Open_Nachweisparameter_Datei(void);
// Closes the stream and releases its buffer.
void Close_Nachweisparameter_Datei(void);

// Hook slot 47: the addresses of the three buffers go into the out-parameters in every case.
// 1 when the buffers hold the record of the point (window index + window start), read at byte
// n x 400 unless it is the record held already (the next 15 records are read with it and taken
// from memory until the file is opened again); a kind-3 record gets int 7 = 4. When the file
// is not open or the record is short, the buffers are zeroed, no record counts as held, an
// error is logged and the result is 0.
int Read_Nachweisparameter_Record(int index, int32_t** ints, float** floats,
                                  NachweisParameterAnhang** tail);

#endif
