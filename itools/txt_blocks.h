// Text blocks: free texts of any length inside the system's text files, and small string helpers.
//
// Block form: "TXB<length>\n", then the text in chunks of at most 100 characters, each on a line
// of its own between « and » (0xAE, 0xAF), a line feed of the text written as 0x01.
// The guillemets and 0x01 cannot stand inside a chunk: the writer puts a blank in their place.
// Texts of this module come from the run-time allocator (malloc/free).
#ifndef TXT_BLOCKS_H
#define TXT_BLOCKS_H

#include <cstdio>

// Writes text (null: the empty block "TXB0\n") as a text block.
void Write_Text_Block(FILE* fp, const char* text);

// Reads a text block into a new string (free it with free or Free_If_Set); null when no block
// with a length above 0 follows, when the length exceeds the rest of the file, or when memory
// is short. Chunks that end early give the text read so far.
char* Read_Text_Block(FILE* fp);
// The same for a block that must be there: 1 with *text (null for "TXB0"); 0 (*text null) when
// no block follows, its length is negative or exceeds the rest of the file, memory is short, or
// its chunks end before the announced length.
int Read_Text_Block_Checked(FILE* fp, char** text);

// Zero-filled buffer of n + 1 bytes with at most the first n characters of text; a null text
// gives a single line feed (when n >= 1). Null when memory is short.
char* Dup_String_N(const char* text, int n);

// Length + 1 of text, 0 for null.
int Get_String_Size(const char* text);

// Frees p when it is not null; returns null.
void* Free_If_Set(void* p);

// Hands the block writer and readers to the parameter records and the export format of the base
// library (JUVTextBloecke of juv_param.h); once at start-up.
void Register_Text_Bloecke(void);

#endif
