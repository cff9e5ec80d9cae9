// Host services of libzelkwin: environment and user settings, tools, files,
// directory search, clipboard, help, frame title, the current object's data.
// Every call is recorded in the call log (zw_log.h).
#ifndef ZW_HOST_H
#define ZW_HOST_H

#include <cstdint>

// Process environment; null when unset.
const char* JUVGetEnv(const char* name);

// User setting `name` from the file named by ZW_USER_SETTINGS ("name=value"
// lines, CR LF tolerated, '#' lines ignored). Copies the value into buf, cut to
// size - 1 characters. Nonzero when found, 0 otherwise (buf then empty).
int JUVGetUserString(const char* name, char* buf, int size);

// Spawn modes of JUVSpawnv.
enum {
    JUV_SPAWN_WAIT = 0,    // wait; result the exit code (-1: missing, not started or killed)
    JUV_SPAWN_NOWAIT = 1,  // do not wait; result the process handle (> 0) or -1
    JUV_SPAWN_HANDLE = 2   // as NOWAIT; the handle is for CheckJUVProcess
};
// Starts the program `path` directly (no command interpreter) with the
// argument vector argv (argv[0] the program, ended by a null entry; a null
// argv passes {path}). A path with '\\' separators is taken with '/'.
int JUVSpawnv(int mode, const char* path, const char* const argv[]);
// 1 when the process of a NOWAIT/HANDLE start has ended (or the handle is
// unknown), 0 while it runs.
int CheckJUVProcess(int handle);
// Brings the process's window forward: recorded only (no windows here).
void ShowJUVProcessWindow(int handle, int mode);
// Host window whose title starts with the first `length` characters of
// `title`: the headless host has none, result 0.
int FindJUVWindow(const char* title, int length);

void JUVSleep(int ms);

// Copies src to dst. flag nonzero: fail when dst exists; 0: overwrite.
// Nonzero on success, 0 on failure.
int JUVCopyFile(const char* src, const char* dst, int flag);

// Free memory estimate in bytes (MemAvailable of /proc/meminfo), capped at
// 1.5 GiB; <= 0 when unknown.
int32_t Available_Extended_Memory(void);

// Directory search over the directory named in the pattern ('/' or '\\'
// separators; none: the current directory) with the wildcards * and ?,
// matched ignoring ASCII case. "." and ".." are never reported.
enum {
    DOS_ATTR_READONLY = 0x01,
    DOS_ATTR_HIDDEN = 0x02,  // name starts with '.'
    DOS_ATTR_DIRECTORY = 0x10,
    DOS_ATTR_ARCHIVE = 0x20  // regular file
};
struct DOSFindData {
    char name[260];  // entry name, without directory
    int32_t attrib;  // DOS_ATTR_ bits
    int64_t size;    // bytes; 0 for directories
    int32_t handle;  // the search this record belongs to; -1 none
};
// Regular files and directories. 0 with the first hit in fd, -1 when nothing matches.
int DOSFindFirstFile(const char* pattern, DOSFindData* fd);
// The same, directories only.
int DOSFindFirstDirectory(const char* pattern, DOSFindData* fd);
// Next hit of fd's search: 0 found (fd filled), -1 at the end.
int DOSFindNext(DOSFindData* fd);
// Ends fd's search; harmless after a search that found nothing.
void DOSFindClose(DOSFindData* fd);

// Clipboard (in memory, per process).
// Stores a copy of text (null: empty). Nonzero on success.
int JUVSetClipboardText(const char* text);
// Copies the clipboard into buf, cut to size - 1 bytes; returns the number of
// bytes copied (0 when empty).
int JUVGetClipboardText(char* buf, int size);

// Help viewer: recorded only.
int Init_Helpview(const char* path, const char* file);
int Append_Helpfile(const char* file);
int Helpview(const char* topic);

// Frame title of the host window: recorded.
void JUVSetFrameTitle(const char* title);

// Number text: value right-aligned in `width` (at most JUV_FORMAT_NUMBER_MAX)
// with `decimals` decimals (0..20), crt_ rounding; flag 16: integer (no
// decimals). `mode` is accepted and has no effect here. A fixed text longer
// than max(width, 32) characters switches to exponent notation, decimals
// reduced until it fits, so buf needs max(width, 32) + 1 bytes. Writes into
// buf (null: a static buffer overwritten by the next call) and returns it.
enum { JUV_FORMAT_NUMBER_MAX = 255 };
char* formatNumber(double value, int flag, int width, int mode, int decimals, char* buf);

// The current object of the host, from ZW_CUROB_* environment variables:
// application number ZW_CUROB_APPNR (53), object id ZW_CUROB_ID (0),
// private data path ZW_CUROB_DATAPATH ("<install root>/data"), program path
// ZW_CUROB_PROGRAMPATH ("<install root>/data"), the names
// ZW_CUROB_FILERNAME, ZW_CUROB_NAME (basic name), ZW_CUROB_SUFFIXNAME,
// ZW_CUROB_PROGRAMNAME, ZW_CUROB_PROGRAMSTRING, ZW_CUROB_VERSIONSTRING
// (each "" when unset).
int CurOb_Application_Number(void);
int32_t CurOb_Object_Id(void);
const char* CurOb_Privat_Datapath(void);
const char* CurOb_Programpath(void);
const char* CurOb_Filername(void);
const char* CurOb_Basicname(void);
const char* CurOb_Suffixname(void);
const char* CurOb_Programname(void);
const char* CurOb_Programstring(void);
const char* CurOb_Versionstring(void);

// ---- Older window layer extension (zw_zelk_ext.cpp) -------------------------------
// The host's critical-error handler for disk access: nothing to install here;
// logged.
void initDOSCritErr(void);
// Starts `path` as JUVSpawnv does with JUV_SPAWN_WAIT, with the program's
// standard output and standard error going to `outfile` (created or
// replaced). The exit code; -1 when the program is missing or cannot be
// started, is killed, or outfile cannot be created.
int JUVSpawnvToFile(const char* path, const char* const argv[], const char* outfile);
// ---- end of older window layer extension ------------------------------------------

#endif
