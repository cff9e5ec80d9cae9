// Names of the actions and proofs editors: stored in fixed arrays, blank-padded to their width.
// Names go into quoted fields of the system file and the calculation input, so a stored name
// never holds the guillemets « » (0xAE, 0xAF), CR or LF (each becomes a blank) nor an apostrophe
// (it becomes a back-quote).
#ifndef NCHW_NAMES_H
#define NCHW_NAMES_H

// Makes text fit for storing, in place.
void Clean_Stored_Name(char* text);

// Stores at most width characters of text (null: empty) into field (width + 1 bytes), cleaned
// and padded with blanks to exactly width characters.
void Set_Stored_Name(char* field, int width, const char* text);

#endif
