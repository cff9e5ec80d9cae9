// Shared helpers of the run-time layer's own modules.
#ifndef CRT_INTERNAL_H
#define CRT_INTERNAL_H

#include <string>

// The path with every '\\' taken as '/'.
std::string Crt_Slashes(const char* path);
// A path in the system's spelling (code page 850) as the file system takes it (UTF-8,
// Cp850_Path_To_Utf8).
std::string Crt_Native(const std::string& path);
// While on, every fixed-notation number takes the exact decimal expansion instead of the
// integer path for moderate values (tests compare the two).
void Crt_Printf_Exact_Only(bool on);

#endif
