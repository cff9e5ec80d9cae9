// The current section of the design requests: select, numbered requests with a fixed-size
// answer, release.
#include <cmath>
#include <cstring>

#include "profiles/pluven_anfragen.h"
#include "dozuriro/section_model/xpluven.h"

namespace {

// Borrowed, not owned: the section must stay alive until it is released or another one is
// selected.
PluvenQuerschnitt* g_aktuell = nullptr;
bool g_gesetzt = false;
int32_t g_ursprung = 1;  // 1: request forces as given; else moments about the concrete centroid

void Leeren(PluvenRequestErgebnis* a) { std::memset(a, 0, sizeof *a); }

}  // namespace

// With reset the previous selection is dropped even if q is null; without it a null q leaves the
// old selection in place.
int Pluven_Select_Current_Querschnitt(int, int, int, PluvenQuerschnitt* q, int mode, int reset)
{
    if (g_gesetzt && reset) {
        g_aktuell = nullptr;
        g_gesetzt = false;
    }
    if (!q) return 0;
    g_aktuell = q;
    g_gesetzt = true;
    g_ursprung = mode == 1 ? 1 : 0;
    return 1;
}

int Pluven_Release_Current_Querschnitt(void)
{
    const int war = g_gesetzt ? 1 : 0;
    g_aktuell = nullptr;
    g_gesetzt = false;
    return war;
}

// Returns 1 on every path, so the caller learns of a failed, unknown or impossible request only
// from an answer that is all zeros.
int Pluven_Query_Current_Querschnitt(int code, const double* anfrage, PluvenRequestErgebnis* antwort)
{
    if (!antwort) return 1;
    Leeren(antwort);
    PluvenQuerschnitt* q = g_gesetzt ? g_aktuell : nullptr;
    if (!q || !anfrage) return 1;
    Pluven_Clear_Querschnitt_Flags(q, PLUVEN_F_KOORDINATEN | PLUVEN_F_GRENZDEHNUNGEN |
                                          PLUVEN_F_LINIEN | PLUVEN_F_GRUPPEN_GEPRUEFT);
    double N = anfrage[0], My = anfrage[1], Mz = anfrage[2];
    // Codes 1 and 5 are left out because their first value is an angle and not a force. Example: N
    // = -100, w_s = 0.2 and My = 50 give My = 50 + 20 = 70.
    if (g_ursprung != 1 && code >= 2 && code <= 4) {
        PluvenQuerschnittswerte w = {};
        if (Pluven_Calc_Querschnittswerte(q, PLUVEN_BETON, 0, &w)) {
            My -= N * w.w_s;
            Mz += N * w.u_s;
        }
    }
    double* a = antwort->werte;
    const double kraefte[3] = {N, My, Mz};
    int ok = 0;
    switch (code) {
    case 1:
    case 5: {
        // Only the angle is converted, from degrees to radians; the other two values pass
        // unchanged.
        const double richtung[3] = {anfrage[0] * M_PI / 180.0, anfrage[1], anfrage[2]};
        const int schritte = anfrage[3] == 1.0 ? 16 : 32;
        ok = code == 1 ? Pluven_Calc_Request_Richtung(q, richtung, schritte, a)
                       : Pluven_Calc_Request_Richtung_Resultanten(q, richtung, schritte, a);
        break;
    }
    case 2:
    case 3:
        a[0] = N, a[1] = My, a[2] = Mz;
        ok = code == 2 ? Pluven_Calc_Request_Schnittgroessen_Gerissen(q, kraefte, a)
                       : Pluven_Calc_Request_Schnittgroessen(q, kraefte, a);
        break;
    case 4: {
        a[0] = N, a[1] = My, a[2] = Mz;
        PluvenQuerschnittswerte stahl = {}, beton = {};
        Pluven_Calc_Querschnittswerte(q, PLUVEN_STAHL, 1, &stahl);
        Pluven_Calc_Querschnittswerte(q, PLUVEN_BETON, 1, &beton);
        // anfrage[4] enters as a percentage: areas of 0.3 and 0.003 with 2 percent give 100 * 0.02
        // = 2. Without steel the ratio is 0, which avoids the division.
        const double r = stahl.A > 0.0 ? beton.A / stahl.A * 0.01 * anfrage[4] : 0.0;
        const double traglast[4] = {r, beton.A * anfrage[5] * 100.0, stahl.A, anfrage[3]};
        ok = Pluven_Calc_Request_Traglast(q, kraefte, traglast, a);
        break;
    }
    default: return 1;
    }
    // Wipes the forces already copied into the answer as well.
    if (!ok) Leeren(antwort);
    return 1;
}
