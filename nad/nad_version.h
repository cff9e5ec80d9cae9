// Version text of an installed program of the suite: the file VERSION in the
// program's folder under the host's program directory EXEC.
#ifndef NAD_VERSION_H
#define NAD_VERSION_H

// First line of EXEC/<program>/VERSION (at most 255 characters, line end
// removed); every '<' in a later line puts the two characters after it in
// place of the last two characters of that text. Static text, overwritten by
// the next call; null when EXEC is not set or the file cannot be opened.
const char* Read_Version_File(const char* program);
// Makes Read_Version_File the listing writer's version source (ZavVersionDienst).
void Register_Nad_Version(void);

#endif
