#include "juv_notbuilt.h"

#include <cstdio>

void Report_Not_Yet_Built(const char* function) {
    std::fprintf(stderr, "%s: not yet built\n", function ? function : "?");
}
