// Steel grades: the built-in grade tables, the user grade table and the answers of a grade code.
#include "profiles/stguete.h"

#include <cstring>

#include "dozuriro/thin_walled/dwqb.h"
#include "juvlib/juv_heap.h"
#include "platform/zelkwin/zelkwin.h"

namespace {

// Free_Name recognises this array by its address, so rows without a name of their own must point
// to this very array; an equal literal elsewhere would be handed to JUV_FREE.
const char kUnbekannt[] = "?????";
const double kWurzelDrittel = 0.5773502691896258;  // 1 / sqrt 3

// The arguments follow the field order of Stahlguete. E, G, nu and alpha_T are the same for every
// row, so a row lists only code, name, strengths, thicknesses and factor.
#define ROW(i, name, fy1, fy2, tl, tm, fu, f) \
    {i, name, 210000.0, 81000.0, 0.3, 1.2e-5, fy1, fy2, tl, tm, fu, f}

// The first table; the second differs in a few yield strengths and names (below).
#define GRADES(FY235, FY355, N5, N6, N7)                                     \
    ROW(0, "S235JR (St37-2)", FY235, 215, 40, 100, 360, 0.95),               \
    ROW(1, "S235JRG1 (USt37-2)", FY235, 215, 40, 100, 360, 0.95),            \
    ROW(2, "S235JRG2 (RSt37-2)", FY235, 215, 40, 100, 360, 0.95),            \
    ROW(3, "S235J0 (St37-3)", FY235, 215, 40, 100, 360, 0.95),               \
    ROW(4, "S355J0 (St52-3)", FY355, 335, 40, 80, 490, 0.8),                 \
    ROW(5, N5, FY235, 215, 40, 100, 360, 0.95),                              \
    ROW(6, N6, 275, 255, 40, 80, 410, 0.95),                                 \
    ROW(7, N7, FY355, 335, 40, 80, 490, 0.8),                                \
    ROW(8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95),                        \
    ROW(9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95),                        \
    ROW(10, "S355 N/NL", FY355, 335, 40, 80, 470, 0.8),                      \
    ROW(11, "S355 M/ML", FY355, 335, 40, 80, 450, 0.8),                      \
    ROW(12, "S460 N/NL", 460, 430, 40, 80, 550, 0.6),                        \
    ROW(13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6),                        \
    ROW(14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),                        \
    ROW(15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),                        \
    ROW(16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),                        \
    ROW(17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),                         \
    ROW(18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),                         \
    ROW(19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),                         \
    ROW(20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),                        \
    ROW(21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),                        \
    ROW(22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),                           \
    ROW(23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),                           \
    ROW(24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),                           \
    ROW(25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),                           \
    ROW(26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),                           \
    ROW(27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),                           \
    ROW(28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),                         \
    ROW(29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),                    \
    ROW(30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),                     \
    ROW(31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),                      \
    ROW(32, "S450", 440, 410, 40, 80, 550, 0.6),                             \
    ROW(33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6),                        \
    ROW(34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6),                        \
    ROW(35, "S220GD", 220, 220, 40, 100, 300, 0.6),                          \
    ROW(36, "S250GD", 250, 250, 40, 100, 330, 0.6),                          \
    ROW(37, "S280GD", 280, 280, 40, 100, 360, 0.6),                          \
    ROW(38, "S320GD", 320, 320, 40, 100, 390, 0.6),                          \
    ROW(39, "S350GD", 350, 350, 40, 100, 420, 0.6),                          \
    ROW(40, "S390GD", 390, 390, 40, 100, 460, 0.6),                          \
    ROW(41, "S420GD", 420, 420, 40, 100, 480, 0.6),                          \
    ROW(42, "S450GD", 450, 450, 40, 100, 510, 0.6),                          \
    ROW(43, "S550GD", 550, 550, 40, 100, 560, 0.6)

// Get_Stahlguete_Name indexes by position and does not compare the code field, so row i must stand
// at place i. The two strengths passed in reach rows 0 to 3 and 5 (240 or 235) and rows 4, 7, 10
// and 11 (360 or 355); the reduced fy_2 is the same in both tables.
const Stahlguete kTabelle[2][STAHLGUETE_ZEILEN] = {
    {GRADES(240, 360, "S235 (St37)", "S275 (St44)", "S355 (St52)")},
    {GRADES(235, 355, "S235", "S275", "S355")}};

// Code 44 is one past the last built-in row, so a caller can tell a fallback row from a real one
// by its code. The strengths are those of row 0 of the same table.
const Stahlguete kErsatz[2] = {ROW(44, kUnbekannt, 240, 215, 40, 100, 360, 0.95),
                               ROW(44, kUnbekannt, 235, 215, 40, 100, 360, 0.95)};

#undef GRADES
#undef ROW

// The first anzahl rows are in use and their codes are unique, because Set_Benutzer_Stahlguete
// replaces a row whose number exists already. Each used row owns its name unless that is
// kUnbekannt.
struct Benutzertabelle {
    Stahlguete* zeilen = nullptr;
    int anzahl = 0;
    int kapazitaet = 0;
    int letzter = -1;  // index of the last row found
} g_benutzer;

// Drops the high word and sets the user bit, so 5, 0x8005 and 0x18005 all become 0x8005 and mean
// the same user row.
int32_t Benutzer_Code(int32_t code)
{
    return (code & 0x7fff) | STAHLGUETE_BENUTZER;
}

bool Is_Benutzer(int32_t code)
{
    return (code & STAHLGUETE_BENUTZER) != 0;
}

// The table of a built-in code's high word: 1 the second, any other the first.
int Tabelle(int32_t code)
{
    return (code >> 16) == 1 ? 1 : 0;
}

// Index of the user row of the code, -1 when there is none; the last hit is tried first.
int Find_Benutzer(int32_t code)
{
    Benutzertabelle& b = g_benutzer;
    const int32_t key = Benutzer_Code(code);
    // The remembered index is only a hint: range and code are checked again before it is used.
    if (b.letzter >= 0 && b.letzter < b.anzahl && b.zeilen[b.letzter].code == key)
        return b.letzter;
    for (int i = 0; i < b.anzahl; ++i)
        if (b.zeilen[i].code == key) {
            b.letzter = i;
            return i;
        }
    return -1;
}

void Free_Name(const char* name)
{
    if (name && name != kUnbekannt) JUV_FREE(const_cast<char*>(name));
}

} // namespace

int32_t Set_Benutzer_Stahlguete(const Stahlguete* row)
{
    if (!row) return 0;
    // Row and name are copied first: the caller may hand in a row of this table.
    const Stahlguete in = *row;
    Benutzertabelle& b = g_benutzer;
    int i = b.anzahl > 0 ? Find_Benutzer(in.code) : -1;
    if (i < 0) {
        if (b.anzahl == b.kapazitaet) {
            const int neu = b.kapazitaet + 10;
            // The result goes to p first, so a failed growth leaves the old array, its count and
            // its capacity as they were.
            void* p = JUV_REALLOC(b.zeilen, sizeof(Stahlguete) * neu);
            if (!p) return 0;
            b.zeilen = static_cast<Stahlguete*>(p);
            b.kapazitaet = neu;
        }
        i = b.anzahl++;
        // A slot used before Clear or Delete may still hold an old pointer. Null here keeps the
        // Free_Name at the end from releasing that name a second time.
        b.zeilen[i].name = nullptr;
    }
    char* copy = in.name ? JUV_STRDUP(in.name) : nullptr;
    const char* old = b.zeilen[i].name;
    b.zeilen[i] = in;
    b.zeilen[i].name = copy ? copy : kUnbekannt;
    b.zeilen[i].code = Benutzer_Code(in.code);
    // The old name goes last because in.name may be that same string when a caller passes back a
    // row of this table; freed earlier, the copy would read released memory.
    Free_Name(old);
    return b.zeilen[i].code;
}

// The code is normalised by Find_Benutzer, so the plain number 5 deletes user row 0x8005 and not a
// built-in grade.
int Delete_Benutzer_Stahlguete(int32_t code)
{
    Benutzertabelle& b = g_benutzer;
    if (b.anzahl == 0) return 0;
    const int i = Find_Benutzer(code);
    if (i < 0) return 0;
    Free_Name(b.zeilen[i].name);
    --b.anzahl;
    // The count is already reduced, so it gives the rows behind i directly: with 5 rows and i = 1,
    // 4 - 1 = 3 rows move. Their name pointers move with them and keep one owner.
    std::memmove(b.zeilen + i, b.zeilen + i + 1, sizeof(Stahlguete) * (b.anzahl - i));
    // The rows behind i have new indices now, so the next search starts without a hint.
    b.letzter = -1;
    return 1;
}

void Clear_Benutzer_Stahlgueten(void)
{
    Benutzertabelle& b = g_benutzer;
    // The freed pointers stay in the array but lie beyond anzahl, where no lookup reads them.
    for (int i = 0; i < b.anzahl; ++i) Free_Name(b.zeilen[i].name);
    b.anzahl = 0;
    b.letzter = -1;
}

int Get_Benutzer_Stahlgueten_Anzahl(void)
{
    return g_benutzer.anzahl;
}

const Stahlguete* Get_Benutzer_Stahlguete(int index)
{
    if (index < 0 || index >= g_benutzer.anzahl) return &kErsatz[1];
    // The pointer leads into the growable array: adding a grade may move the array and deleting
    // one shifts its rows, so use it before the next change.
    return &g_benutzer.zeilen[index];
}

const Stahlguete* Get_Stahlguete_Ersatz(int selector)
{
    return &kErsatz[selector == 1 ? 1 : 0];
}

const Stahlguete* Get_Stahlguete_Name(int32_t code)
{
    // The high word matters for a user code too, but only to pick the fallback row when its number
    // is not found.
    const int t = Tabelle(code);
    if (Is_Benutzer(code)) {
        const int i = Find_Benutzer(code);
        return i >= 0 ? &g_benutzer.zeilen[i] : &kErsatz[t];
    }
    // The user bit is clear here, so the index lies in 0..0x7fff and needs only the upper check.
    const int index = code & 0xffff;
    return index < STAHLGUETE_ZEILEN ? &kTabelle[t][index] : &kErsatz[t];
}

double Get_Stahlguete_Festigkeit(int32_t code, double t)
{
    const Stahlguete* g = Get_Stahlguete_Name(code);
    // The limit itself still counts as thin: S235 of the second table gives 235 at t = 40 and 215
    // at t = 40.5.
    return t > g->t_limit ? g->fy_2 : g->fy_1;
}

const char* Get_Stahlguete_Bezeichnung(int32_t code)
{
    const char* name = Get_Stahlguete_Name(code)->name;
    return name ? name : kUnbekannt;
}

int Calc_Stahlguete_Bemessungswerte(int32_t code, double t, double gamma_M, double out[4])
{
    if (!out) return 0;
    const double f = Get_Stahlguete_Festigkeit(code, t);
    if (gamma_M == 0.0) {
        for (int i = 0; i < 4; ++i) out[i] = gamma_M;
    } else {
        // With f = 235 and gamma_M = 1.1 these three become 213.6 and out[2] becomes 123.3.
        out[0] = out[1] = out[3] = f / gamma_M;
        out[2] = f / gamma_M * kWurzelDrittel;
    }
    // An unknown user number also answers 1, with values from the fallback row; only the built-in
    // range is tested.
    return Is_Benutzer(code) || (code & 0xffff) < STAHLGUETE_ZEILEN ? 1 : 0;
}

int Fill_Stahlgueten_Liste(int sheet, const int32_t* codes, int count, int32_t current)
{
    if (!codes || count <= 0) return 0;
    int index = 0;
    for (int i = 0; i < count; ++i) {
        Fill_Stringlist_of_PS(sheet, BLACK_CI, Get_Stahlguete_Bezeichnung(codes[i]));
        if (codes[i] == current) index = i;
    }
    // The index counts within codes, so it matches the position in the sheet's list only if that
    // list was empty before the call.
    return index;
}

int32_t Get_Stahlguete_Code(int index, const int32_t* codes, int count)
{
    // 5 is itself a valid code, the S235 row of the first table with fy_1 = 240, so a caller can't
    // tell a bad index from that choice.
    return codes && index >= 0 && index < count ? codes[index] : 5;
}

void Register_Stahlgueten_DWQB(void)
{
    // Both entries go through Get_Stahlguete_Name at the time of the call, so later changes to the
    // user table take effect without registering again.
    DwqbStahlgueten = {Get_Stahlguete_Festigkeit,
                       [](int32_t code) { return Get_Stahlguete_Name(code)->E; }};
}
