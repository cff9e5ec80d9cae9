// Legend of symbols and literature list of a listing: entries are collected
// while the listing is written and printed once at the end. Both stores are
// fixed: what does not fit is refused, never cut.
#ifndef ZAV_LEGEND_H
#define ZAV_LEGEND_H

#include <cstdio>

enum {
    ZAV_LEGEND_ENTRIES = 75,
    ZAV_LEGEND_KEY_SIZE = 20,    // 19 characters and the terminator
    ZAV_LEGEND_TEXT_SIZE = 150,  // 149 characters and the terminator
    ZAV_LEGEND_LINES = 50,       // printed lines
    ZAV_LEGEND_LINE_MAX = 159,   // characters of a printed line
    ZAV_LITERATUR_ENTRIES = 20,
    ZAV_LITERATUR_TEXT_SIZE = 200
};

struct ZavLegende {
    char keys[ZAV_LEGEND_ENTRIES][ZAV_LEGEND_KEY_SIZE];
    char texts[ZAV_LEGEND_ENTRIES][ZAV_LEGEND_TEXT_SIZE];  // key "\xCEr - " text "\xCEr"
    int count;
    int saved_count;
};

struct ZavLiteratur {
    char texts[ZAV_LITERATUR_ENTRIES][ZAV_LITERATUR_TEXT_SIZE];
    int count;
};

const ZavLegende* Get_Zav_Legende(void);
const ZavLiteratur* Get_Zav_Literatur(void);

// ---- Legend ------------------------------------------------------------------
void Clear_Zav_Legend(void);
// Adds "key - text" (text = format expanded with the arguments) unless the key
// is collected already: 0 then. Returns the length of the stored text, or -1
// when the entry is refused (store full, key longer than 19 or the text longer
// than 149 characters, null key).
int Add_Zav_Legend(const char* key, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Key = key_format expanded with n; n also reaches the text.
int Add_Zav_Legend_Indexed(const char* key_format, const char* text_format, int n);
// The text format is expanded with the number of `work` in the literature
// list; the result is expanded once more with the work as its argument
// (so "%%s" in the text format places the work's text).
int Add_Zav_Legend_Literatur(const char* key, const char* text_format, const char* work);
// Key = key_format expanded with n; text as above, expanded with n and work.
int Add_Zav_Legend_Indexed_Literatur(const char* key_format, const char* text_format, int n,
                                     const char* work);
void Save_Zav_Legend_Count(void);
void Restore_Zav_Legend_Count(void);
void Remove_Zav_Legend_Last(int n);  // not below 0
// The legend block; the collection stays. Nothing for a null file or an
// empty legend.
void Print_Zav_Legend(FILE* file);

// ---- Literature list -------------------------------------------------------------
void Clear_Zav_Literatur(void);
// 1-based number of work, appended when new; 0 when it is refused (null,
// list full, longer than 199 characters).
int Add_Zav_Literatur(const char* work);
void Print_Zav_Literatur(FILE* file);

#endif
