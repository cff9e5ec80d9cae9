// Shared helpers of the run-time layer's own modules.
#ifndef CRT_INTERNAL_H
#define CRT_INTERNAL_H

#include <string>

// The path with every '\\' taken as '/'.
std::string Crt_Slashes(const char* path);

#endif
