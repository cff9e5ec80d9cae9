// Writer and reader of the proof-parameter record "nwp2.xtr" of the member's section point.
#include "shell/nwparam.h"

#include <cstring>

#include "dozuriro/extraction/appextr_points.h"
#include "shell/input01_sheets.h"
#include "juvlib/juv_files.h"
#include "juvlib/juv_heap.h"
#include "shell/bauteil.h"
#include "dozuriro/model/nchwdata.h"

FILE* NachweisParameterDatei = nullptr;

namespace {

constexpr double kGradInRad = 0.017453292519944444;
constexpr size_t kPufferGroesse = 100000;

NachweisParameterSatz g_satz;
char* g_stream_puffer = nullptr;

// Records read ahead: the proofs ask for the records of a window's points in turn, and a seek of
// the stream costs a call into the system even where the buffer holds the record.
const int kVorrat = 16;
NachweisParameterSatz g_vorrat[kVorrat];
int g_vorrat_erster = 0;  // absolute record number of g_vorrat[0]
int g_vorrat_anzahl = 0;  // whole records held

// Record n into satz, from the records read ahead or from the file; false when the file does not
// hold it whole.
bool Satz_Lesen(int n, NachweisParameterSatz* satz)
{
    if (n < g_vorrat_erster || n >= g_vorrat_erster + g_vorrat_anzahl) {
        g_vorrat_anzahl = 0;
        if (std::fseek(NachweisParameterDatei, static_cast<long>(n) * sizeof *satz, SEEK_SET) != 0)
            return false;
        g_vorrat_erster = n;
        g_vorrat_anzahl = static_cast<int>(
            std::fread(g_vorrat, sizeof *satz, kVorrat, NachweisParameterDatei));
        if (g_vorrat_anzahl == 0) return false;
    }
    *satz = g_vorrat[n - g_vorrat_erster];
    return true;
}

int32_t g_ints[NW_PARAMETER_INTS];
float g_floats[NW_PARAMETER_FLOATS];
NachweisParameterAnhang g_tail;
int g_gelesen = -1;  // absolute record number held in the buffers, -1 none

void Clear_Buffers()
{
    std::memset(g_ints, 0, sizeof g_ints);
    std::memset(g_floats, 0, sizeof g_floats);
    std::memset(&g_tail, 0, sizeof g_tail);
    g_gelesen = -1;
}

} // namespace

const void* Get_Nachweisparameter_Satz(int)
{
    std::memset(&g_satz, 0, sizeof g_satz);
    g_satz.ints[0] = 7;
    g_satz.ints[5] = ModulIndex + 1;
    g_satz.floats[16] = 0.0f;
    g_satz.floats[20] = static_cast<float>(ModulIndex + 0.1);
    g_satz.floats[21] = static_cast<float>(ModulIndex + 0.1);
    g_satz.floats[22] = 0.0f;
    g_satz.floats[23] = 1.0f;
    g_satz.floats[24] = 1.0f;
    g_satz.floats[25] = 0.1f;
    g_satz.floats[80] = static_cast<float>(SchnittgroessenWinkel * kGradInRad);
    return &g_satz;
}

int Open_Nachweisparameter_Datei(void)
{
    Close_Nachweisparameter_Datei();
    g_gelesen = -1;
    g_vorrat_anzahl = 0;
    NachweisParameterDatei = Open_Prefixed_File("nwp2.xtr", "rb");
    if (!NachweisParameterDatei) return 0;
    g_stream_puffer = static_cast<char*>(JUV_MALLOC(kPufferGroesse));
    if (g_stream_puffer &&
        std::setvbuf(NachweisParameterDatei, g_stream_puffer, _IOFBF, kPufferGroesse) != 0) {
        JUV_FREE(g_stream_puffer);
        g_stream_puffer = nullptr;
    }
    return 1;
}

void Close_Nachweisparameter_Datei(void)
{
    if (NachweisParameterDatei) std::fclose(NachweisParameterDatei);
    NachweisParameterDatei = nullptr;
    g_vorrat_anzahl = 0;
    if (g_stream_puffer) JUV_FREE(g_stream_puffer);
    g_stream_puffer = nullptr;
}

int Read_Nachweisparameter_Record(int index, int32_t** ints, float** floats,
                                  NachweisParameterAnhang** tail)
{
    if (ints) *ints = g_ints;
    if (floats) *floats = g_floats;
    if (tail) *tail = &g_tail;
    const int n = index + XtrPunkte.fensterStart;
    if (NachweisParameterDatei && n == g_gelesen) return 1;

    NachweisParameterSatz satz;
    if (!NachweisParameterDatei || n < 0 || !Satz_Lesen(n, &satz)) {
        // Never leave the record of another point in use.
        Clear_Buffers();
        Log_Nachweis_Message(0, NW_MELDUNG_FEHLER,
                             "Fehler beim Lesen der Nachweisparameter (Punkt %d) !!!", n + 1);
        return 0;
    }
    std::memcpy(g_ints, satz.ints, sizeof g_ints);
    std::memcpy(g_floats, satz.floats, sizeof g_floats);
    std::memset(&g_tail, 0, sizeof g_tail);
    std::memcpy(g_tail.ints, satz.tail, sizeof g_tail.ints);
    g_tail.text[sizeof g_tail.text - 1] = 0;
    if (g_ints[0] == 3) g_ints[7] = 4;
    g_gelesen = n;
    return 1;
}
