// The hand-over of the module's stdio table (JUVStdioTable of msvcrt.h) to the host library at
// start-up. Host listing calls (ZAV_ layout, paragraph writer) write through it.
#ifndef ZW_STDIO_H
#define ZW_STDIO_H

#include "platform/msvcrt/msvcrt.h"

// The table last handed over (null before the hand-over).
extern JUVStdioTable* JUV_STDIO_FCT;
void JUVSetStdioFctPtr(JUVStdioTable* table);

#endif
