// The stdio function table that the module hands to the host library at start-up.
// Host listing calls (ZAV_ layout, paragraph writer) write through it.
#ifndef ZW_STDIO_H
#define ZW_STDIO_H

#include <cstdint>
#include <cstdio>

struct JUVStdioTable {
    int32_t count;  // 18
    FILE* (*fopen)(const char*, const char*);
    int (*fclose)(FILE*);
    size_t (*fread)(void*, size_t, size_t, FILE*);
    size_t (*fwrite)(const void*, size_t, size_t, FILE*);
    int (*ferror)(FILE*);
    int (*fscanf)(FILE*, const char*, ...);
    int (*fprintf)(FILE*, const char*, ...);
    int (*fseek)(FILE*, long, int);
    long (*ftell)(FILE*);
    int (*fsetpos)(FILE*, const fpos_t*);
    int (*fgetpos)(FILE*, fpos_t*);
    char* (*fgets)(char*, int, FILE*);
    int (*fgetc)(FILE*);
    int (*fputs)(const char*, FILE*);
    int (*fputc)(int, FILE*);
    int (*ungetc)(int, FILE*);
    int (*sscanf)(const char*, const char*, ...);
    int (*sprintf)(char*, const char*, ...);
};

// The table last handed over (null before the hand-over).
extern JUVStdioTable* JUV_STDIO_FCT;
void JUVSetStdioFctPtr(JUVStdioTable* table);

#endif
