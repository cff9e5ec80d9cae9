// Paragraph writer of the listing: "#SHOWPARA" blocks (chains of paragraphs,
// each a paragraph format followed by its text lines) written through the host
// stdio table (JUV_STDIO_FCT->fprintf). Callers set the format of the coming
// text and print text; a new paragraph is started whenever the requested
// format differs from the one last written.
//
// One writer state serves the whole process: a block begun in one stream must
// be ended before text goes to another. Without a stdio table every write
// counts as failed.
#ifndef ZAV_PARA_H
#define ZAV_PARA_H

#include <cstdint>
#include <cstdio>

// Extra format lines; nonzero on success.
typedef int (*ZavParaHook)(FILE* stream, void* user);

// Unit bits of a measure: the unit code written is 2 for bit 0x2, else 1 for
// bit 0x1, else 4.
enum { ZAV_UNIT_1 = 0x1, ZAV_UNIT_2 = 0x2 };

// Caller bits of the flag word (Set_Zav_ParagraphFlags).
enum { ZAV_PARA_CALLER_BITS = 0x188 };

// The paragraph format. Defaults: flags 0, no hooks, style 4, spacing and
// single measure 0, all unit bits 2, pair 0 0, factor 1, number pair 0 0.
struct ZavAbsatzFormat {
    int32_t flags;
    ZavParaHook hook1;
    ZavParaHook hook2;
    int32_t Textstil;
    double Zusatzabstand;
    double Einzelmass;
    int32_t unitZusatzabstand;
    int32_t unitEinzelmass;
    double Masspaar[2];
    int32_t unitMasspaar[2];
    double Faktor;
    int32_t Zahlenpaar[2];
    ZavParaHook hook3;  // the tab-stop writer once tab stops were changed
    void* user;         // passed to the hooks
};

// Head record of a graphics block written through the stdio table.
// Defaults: flags 0, no hooks, kind 1, window 0 10 0 5, extra 50, reals 0.
struct ZavGrafikKopf {
    int32_t flags;
    ZavParaHook caption1;
    ZavParaHook caption2;
    int32_t kind;
    double x1, x2, y1, y2;
    double extra;      // written for kind 3
    double reals[4];   // written when flags has 0x10000
    void* user;
};

// Spacing record of a paragraph break or close.
struct ZavAbsatzUmbruch {
    int32_t flags;
    double value;
    int32_t unit;
};

// The default format / head.
ZavAbsatzFormat Zav_Default_ParagraphFormat(void);
ZavGrafikKopf Zav_Default_GrafikKopf(void);
// Unit code of unit bits.
int Zav_Unit_Code(int unit_bits);

// ---- Format of the coming text ----------------------------------------------
void Begin_Zav_Paragraph(void);
void Force_Zav_ParagraphFormat(void);
void Set_Zav_ParagraphStyle(int style);
int Get_Zav_ParagraphStyle(void);
void Add_Zav_ParagraphSpace(double space);
void Set_Zav_ParagraphMeasure(double x);
double Get_Zav_ParagraphMeasure(void);
void Set_Zav_ParagraphFactor(double x);
double Get_Zav_ParagraphFactor(void);
void Set_Zav_ParagraphPair1(double x);
void Set_Zav_ParagraphPair2(double x);
double Get_Zav_ParagraphPair1(void);
double Get_Zav_ParagraphPair2(void);
// flags = (flags & ~0x188) | (bits & 0x188)
void Set_Zav_ParagraphFlags(int bits);

// ---- Tab stops (at most 100) ----------------------------------------------------
enum { ZAV_MAX_TABSTOPS = 100 };
void Clear_Zav_TabStops(void);
// unit_array null: every stop gets unit_bits.
void Set_Zav_TabStops(int unit_bits, const int* unit_array, const double* positions, int n);
void Set_Zav_TabDistance(int unit_bits, double distance);

// ---- Text ---------------------------------------------------------------------------
// 0, or -1 on failure (null stream, text longer than 999 characters, failed write).
int Print_Zav_Text(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// 0, or -1 on failure or when no paragraph was open.
int End_Zav_Paragraph(FILE* stream);

// ---- Block writers ------------------------------------------------------------------
// Null format: the default. 0 or -1.
int Write_Zav_ParagraphFormat(FILE* stream, const ZavAbsatzFormat* format, int with_keyword);
int Write_Zav_Paragraph_Head(FILE* stream, const ZavAbsatzFormat* format);
// The hook form of the tab-stop writer: 1 on success, 0 on failure.
int Write_Zav_TabStops(FILE* stream, void* user);
int Write_Zav_TabList(FILE* stream, int unit_bits, const int* unit_array, const double* positions,
                      int n);
int Write_Zav_TabDistance(FILE* stream, int unit_bits, double distance);
int Write_Zav_Paragraph_Break(FILE* stream, const ZavAbsatzUmbruch* brk,
                              const ZavAbsatzFormat* format);
int Write_Zav_Paragraph_Close(FILE* stream, const ZavAbsatzUmbruch* brk);
int Write_Zav_GrafikHead_Stdio(FILE* stream, const ZavGrafikKopf* head);
int Write_Zav_ZeroLine_Stdio(FILE* stream);     // "0\n\n"
int Write_Zav_MinusOne_Stdio(FILE* stream);     // "-1\n"
int Write_Zav_EndOfText_Stdio(FILE* stream);    // "#END_OF_TEXT\n"

// ---- Small helpers ------------------------------------------------------------------
// "<", ">" or the listing font's less-or-equal (0xF3) / greater-or-equal (0xF2) sign.
const char* Get_Relation_Sign_LE(float a, float b);
const char* Get_Relation_Sign_GE(float a, float b);
// Static text of at most 100 characters (longer results are cut, a failed
// formatting gives ""), overwritten by the next call.
const char* Format_Zav_Temp(const char* format, ...) __attribute__((format(printf, 1, 2)));
// In place: strip removes the markup (0xCE and its code byte; inline cell
// graphics up to "}" but never past a line end), translate maps code page 850
// to Windows-1252. Null stays null.
char* Convert_Zav_Text(char* text, int strip, int translate);

// Test support: back to the state at process start.
void Reset_Zav_Paragraph_Writer(void);

#endif
