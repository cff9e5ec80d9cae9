// Detail blocks: labelled text blocks of one result point in a block file.
//
// A block is the text between a header line "#{%6.6d-%2.2d-%4.4d" and an end line
// "#}%6.6d-%2.2d-%4.4d" (object number, group number, kind: 100 section point, 101 node).
// At most one block is open at a time, in "NWDP.TMP" or in any other file written through
// Begin_Detail_Block: opening a block first ends the open one in its own file. The blocks of one
// header are collected in file order when the run ends.
#ifndef DZ_DETAIL_H
#define DZ_DETAIL_H

#include <cstdint>
#include <cstdio>

enum { DETAIL_KIND_SCHNITT = 100, DETAIL_KIND_KNOTEN = 101 };

// The detail block file "NWDP.TMP" (prefixed with the component id).
extern FILE* NachweisListing;

// The open block file seeked to its end; otherwise opens "NWDP.TMP" with mode (null: "w+")
// and clears the open-block state. Null when it cannot be opened.
FILE* Open_NWDP_File(const char* mode);
FILE* Get_NWDP_File(void);

// Ends the open block (unless it is this very block in fp, which gives 1 and writes nothing)
// and writes the header of (object, group, kind) into fp. 1 when the header was written or the
// block was already open; 0 for a null fp, a failed write, or group < 0 (then no block is open).
int Begin_Detail_Block(FILE* fp, int32_t object, int32_t group, int32_t kind);
// The same on "NWDP.TMP"; 0 and nothing done when it is not open.
int Begin_NWDP_Block(int32_t object, int32_t group, int32_t kind);

// Writes the end line of the open block into the file in which it is open and clears the state.
// 1 on success or when no block is open; 0 for a null fp or a failed write.
int End_Detail_Block(FILE* fp);
// The same while "NWDP.TMP" is open; 0 otherwise.
int End_NWDP_Block(void);

// Ends the open block, closes and deletes "NWDP.TMP": 1 when the deletion failed, else 0
// (0 also when it was not open).
int Close_NWDP_File(void);
// Closes and deletes "NWDP.TMP" without an end line: 1 when the deletion failed, else 0.
int Remove_NWDP_File(void);

// Copies every line of the text file (from its start) into "NWDP.TMP", each line preceded by
// prefix (null: none). 1 unless the block file shows an error; 0 when either file is missing.
int Append_File_To_NWDP(FILE* text, const char* prefix);

// Copies the text of every block (object, group, kind) of the block file into target, in file
// order, without the marker lines. 0 when the source is not open or a line cannot be written.
int Copy_Block_From_File(FILE* block_file, FILE* target, int32_t object, int32_t group,
                         int32_t kind);
int Copy_NWDP_Block(FILE* target, int32_t object, int32_t group, int32_t kind);

// Static marker text: type 0 the object number ("%6.6d"), 1 the header, 2 the end line, any
// other type "#?%6.6d-%2.2d-%4.4d". Overwritten by the next call.
const char* Format_Block_Marker(int32_t object, int32_t group, int32_t kind, int type);

#endif
