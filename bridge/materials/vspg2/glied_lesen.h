// Token readers and file paths shared by the readers of the tendon-procedure files: the
// database of the selection sheet and the fixed tables of the maker's tool.
#ifndef GLIED_LESEN_H
#define GLIED_LESEN_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The next blank-separated token; at most size - 1 characters are kept, the rest of a longer
// token is read past. False at the end of the file.
bool Glied_Read_Token(FILE* fp, char* buf, size_t size);
bool Glied_Skip_Token(FILE* fp);
// Whole tokens only; false for a word, a cut number or a value outside the type.
bool Glied_Read_Long(FILE* fp, long* value);
bool Glied_Read_Int(FILE* fp, int32_t* value);
bool Glied_Read_Real(FILE* fp, double* value);
// A name token of at most size - 1 characters; 0xFE stands for a blank.
bool Glied_Read_Name(FILE* fp, char* name, size_t size);
// Three integers and a name token: the head of a maker line (class, number, procedure count)
// and of a procedure record (class, number, maker number).
bool Glied_Read_Kopf(FILE* fp, int32_t* a, int32_t* b, int32_t* c, char* name, size_t size);
// The eight reals of a procedure, its approvals of file version v (DIN 4227, DIN FB 102,
// DIN 1045-1, from version 2 ETAG 013, from 3 DIN EN 1992) and the real behind them.
bool Glied_Read_Verfahren_Werte(FILE* fp, int v, double werte[8], int32_t zulassungen[5],
                                double* zusatz);
// Class, procedure number, name, duct type and shape of a duct record.
bool Glied_Read_Huellrohr_Kopf(FILE* fp, int32_t* klasse, int32_t* nummer, char* name,
                               size_t size, int32_t* typ, int32_t* form);
// A count of entries that each need at least min_bytes bytes of what is left of the file.
bool Glied_Count_Fits(FILE* fp, long count, long min_bytes);
// "<directory of the variable>/SPANN_03", the name found ignoring case; empty when the
// variable is not set.
std::string Glied_Datenbank_Pfad(const char* variable);
// The box "Formatfehler": "Die Datenbank der Spannverfahren" / "kann nicht gelesen werden!".
void Glied_Show_Formatfehler(void);

#endif
