// Record files of the host library: a file of numbered records (from 0), each holding any number
// of bytes from 0. Every writer and reader of such files in the system uses these calls, so one
// container format serves them all.
//
// Writes go to the file at once (appended behind what it holds); vioSync flushes them to the
// disk. A record written again replaces its old content, an append adds to it. Writing a record
// beyond the last one creates the records in between empty.
#ifndef ZW_VIO_H
#define ZW_VIO_H

enum { VIO_LESEN = 0, VIO_LESEN_SCHREIBEN = 2 };

// Opens a record file: mode 0 read only, 2 read and write. The handle (>= 0), or -1 when the
// file is missing, is not a record file or cannot be opened in that mode.
int vioOpen(const char* name, int mode, int flags);
// Creates an empty record file (an existing one is emptied): 0, or -1.
int vioCreat(const char* name, int a, int b);
// 1 when the file exists, else 0.
int vioExist(const char* name);
// Number of records, -1 for a bad handle.
int vioNumRec(int handle);
// Writes record `record` with size bytes: size, or -1 (bad handle, read-only, negative record
// or size, failed write).
int vioWrite(int handle, int record, const void* data, int size);
// Appends size bytes to record `record` (a missing record is created): size, or -1.
int vioApp(int handle, int record, const void* data, int size);
// Reads at most size bytes of record `record` from byte `offset` on: the number of bytes read
// (0 for a missing record or an offset at or behind its end), -1 for a bad handle.
int vioRdPrt(int handle, int record, int offset, void* buffer, int size);
// Reads the whole record into the buffer (which must hold it): its length, -1 as vioRdPrt.
int vioRead(int handle, int record, void* buffer);
// Length of a record in bytes, -1 for a bad handle or a missing record.
int vioRecLen(int handle, int record);
// Flushes the writes to the disk: 0, -1 for a bad handle.
int vioSync(int handle);
// Closes the handle: 0, -1 for a bad handle.
int vioClose(int handle);

#endif
