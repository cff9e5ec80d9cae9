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
// A count of entries that each need at least min_bytes bytes of what is left of the file.
bool Glied_Count_Fits(FILE* fp, long count, long min_bytes);
// "<directory of the variable>/SPANN_03", the name found ignoring case; empty when the
// variable is not set.
std::string Glied_Datenbank_Pfad(const char* variable);
// The box "Formatfehler": "Die Datenbank der Spannverfahren" / "kann nicht gelesen werden!".
void Glied_Show_Formatfehler(void);

#endif
