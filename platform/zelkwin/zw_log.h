// Call log of the platform layer: every platform call with its arguments, one
// call a line, in UTF-8 (the texts of the system are code page 850; a line that
// is UTF-8 already, such as a path from the environment, stays). Written to the
// file named by ZW_CALL_LOG through a buffer of 64 KB that goes out when full, at
// exit, at a sanitizer's report and when a crash handler calls
// ZW_Flush_Call_Log; held in memory only while a test asks for it
// (ZW_Hold_Call_Log). Without either no call is recorded, so nothing of
// the log grows with the number of calls.
#ifndef ZW_LOG_H
#define ZW_LOG_H

#include <string>
#include <vector>

// Records one call: name and its arguments as printf-style text (may be null).
// A line end left in the arguments is written as \n (\r), so every call stays
// on its line.
void ZW_Log_Call(const char* name, const char* argfmt, ...)
    __attribute__((format(printf, 2, 3)));
// True when nobody reads the log, as far as the calls so far have seen: a call would record
// nothing, so a caller may skip making its arguments' texts.
bool ZW_Log_Unread(void);
// A text argument as every call logs it: in double quotes, with backslash,
// quote, line ends, tab and other control bytes escaped (\\ \" \n \r \t
// \xHH); null for a null pointer.
std::string ZW_Log_Text(const char* text);

// Writes the lines not yet written to the file of ZW_CALL_LOG. Uses write(2)
// only: a signal handler that ends the process calls it first.
void ZW_Flush_Call_Log(void);

// Holds the recorded calls in memory from now on (true) or no more (false); the
// reset of the test binaries switches it on.
void ZW_Hold_Call_Log(bool hold);
// The calls held so far, each "Name(args)".
const std::vector<std::string>& ZW_Get_Call_Log();
void ZW_Clear_Call_Log();
// Number of recorded calls whose name is `name`.
int ZW_Count_Calls(const char* name);
// Last recorded line for `name`, empty when none.
std::string ZW_Last_Call(const char* name);

#endif
