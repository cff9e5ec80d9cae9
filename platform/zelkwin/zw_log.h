// Call log of the platform layer: every platform call with its arguments.
// Kept in memory for tests; also appended to the file named by ZW_CALL_LOG.
#ifndef ZW_LOG_H
#define ZW_LOG_H

#include <string>
#include <vector>

// Records one call: name and its arguments as printf-style text (may be null).
void ZW_Log_Call(const char* name, const char* argfmt, ...)
    __attribute__((format(printf, 2, 3)));

// The calls recorded so far, each "Name(args)".
const std::vector<std::string>& ZW_Get_Call_Log();
void ZW_Clear_Call_Log();
// Number of recorded calls whose name is `name`.
int ZW_Count_Calls(const char* name);
// Last recorded line for `name`, empty when none.
std::string ZW_Last_Call(const char* name);

#endif
