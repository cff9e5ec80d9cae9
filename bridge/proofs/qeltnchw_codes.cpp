// The table of the proof codes and the codes a member allows: by its code family, its DIN FB 102
// requirement class and its tendons, with the reason of a refusal.
#include <cstdarg>

#include "platform/msvcrt/msvcrt.h"
#include "bridge/proofs/qeltnchw.h"
#include "bridge/proofs/qeltnchw_codes.h"
#include "bridge/materials/spannstahl.h"

namespace {

const uint32_t NM_ECKEN = LIEST_NM | LIEST_ECKEN;
const uint32_t KRAEFTE_ECKEN = LIEST_KRAEFTE | LIEST_ECKEN;

const BrNachweiscode kCodes[] = {
    // code                               rule                            passes  reads          state  values class  tendons
    {NWCODE_4227_BIEGEBRUCH,                REGEL_BIEGUNG_4227,             1, LIEST_NM,          false, 7,  0, false},
    {NWCODE_4227_RISS,                      REGEL_RISS_4227,                2, LIEST_N | LIEST_ECKEN, false, 19, 0, false},
    {NWCODE_4227_HAUPTZUG_GEBRAUCH,         REGEL_HAUPTZUG_4227,            1, LIEST_KRAEFTE,     false, 4,  0, false},
    {NWCODE_4227_HAUPTZUG_BRUCH,            REGEL_SCHUBBRUCH_4227,          1, KRAEFTE_ECKEN,     false, 10, 0, false},
    {NWCODE_4227_BETON_I,                   REGEL_BETON_4227,               1, LIEST_ECKEN,       false, 5,  0, false},
    {NWCODE_4227_BETON_II,                  REGEL_BETON_4227,               1, LIEST_ECKEN,       false, 5,  0, false},
    {NWCODE_4227_BETON_III,                 REGEL_BETON_4227,               1, LIEST_ECKEN,       false, 5,  0, false},
    {NWCODE_4227_BETON_IV,                  REGEL_BETON_4227,               1, LIEST_ECKEN,       false, 5,  0, false},
    {NWCODE_FB_BIEGUNG_STAENDIG,            REGEL_BIEGUNG,                  1, LIEST_NM,          false, 7,  0, false},
    {NWCODE_FB_BIEGUNG_AUSSERGEWOEHNLICH,   REGEL_BIEGUNG,                  1, LIEST_NM,          false, 7,  0, false},
    {NWCODE_FB_BIEGUNG_ERDBEBEN,            REGEL_BIEGUNG,                  1, LIEST_NM,          false, 7,  0, false},
    {NWCODE_FB_QUERKRAFT_STAENDIG,          REGEL_SCHUB,                    1, LIEST_KRAEFTE,     false, 7,  0, false},
    {NWCODE_FB_QUERKRAFT_AUSSERGEWOEHNLICH, REGEL_SCHUB,                    1, LIEST_KRAEFTE,     false, 7,  0, false},
    {NWCODE_FB_QUERKRAFT_ERDBEBEN,          REGEL_SCHUB,                    1, LIEST_KRAEFTE,     false, 7,  0, false},
    {NWCODE_FB_ROBUSTHEIT,                  REGEL_ROBUSTHEIT,               1, LIEST_ECKEN,       false, 7,  0, true},
    {NWCODE_FB_ERMUEDUNG_VEREINFACHT,       REGEL_ERMUEDUNG_VEREINFACHT,    2, KRAEFTE_ECKEN,     false, 15, 0, false},
    {NWCODE_FB_ERMUEDUNG_SCHWINGBREITEN,    REGEL_ERMUEDUNG_SCHWINGBREITEN, 2, KRAEFTE_ECKEN,     false, 15, 0, false},
    {NWCODE_FB_RANDSPANNUNGEN,              REGEL_RANDSPANNUNGEN,           1, LIEST_ECKEN,       false, 6,  0, false},
    {NWCODE_FB_RISS_A,                      REGEL_RISS,                     1, NM_ECKEN,          true,  19, 1, false},
    {NWCODE_FB_RISS_B,                      REGEL_RISS,                     1, NM_ECKEN,          true,  19, 2, false},
    {NWCODE_FB_RISS_C,                      REGEL_RISS,                     1, NM_ECKEN,          true,  19, 3, false},
    {NWCODE_FB_RISS_D,                      REGEL_KEINE,                    1, NM_ECKEN,          false, 1,  4, false},
    {NWCODE_FB_RISS_E,                      REGEL_RISS,                     1, NM_ECKEN,          true,  19, 5, false},
    {NWCODE_FB_SPANNUNGEN_BAU,              REGEL_SPANNUNGEN_BAU,           2, NM_ECKEN,          false, 6,  0, false},
    {NWCODE_FB_SPANNUNGEN_SELTEN,           REGEL_SPANNUNGEN_SELTEN,        1, NM_ECKEN,          true,  8,  0, false},
    {NWCODE_FB_SPANNUNGEN_QUASI,            REGEL_SPANNUNGEN_QUASI,         1, NM_ECKEN,          true,  6,  0, false},
    {NWCODE_FB_BETONSTAHL,                  REGEL_KEINE,                    1, NM_ECKEN,          true,  1,  0, false},
    {NWCODE_FB_SPANNSTAHL,                  REGEL_SPANNSTAHL,               1, NM_ECKEN,          true,  5,  0, true},
    {NWCODE_FB_DEKOMPRESSION_A,             REGEL_DEKOMPRESSION,            1, LIEST_ECKEN,       false, 2,  1, true},
    {NWCODE_FB_DEKOMPRESSION_B,             REGEL_DEKOMPRESSION,            1, LIEST_ECKEN,       false, 2,  2, true},
    {NWCODE_FB_DEKOMPRESSION_C,             REGEL_DEKOMPRESSION,            1, LIEST_ECKEN,       false, 2,  3, true},
    {NWCODE_FB_HAUPTZUG,                    REGEL_HAUPTZUG,                 1, LIEST_KRAEFTE,     false, 2,  0, true},
    {NWCODE_KRIECHEN_G1,                    REGEL_KRIECHEN,                 1, LIEST_ECKEN,       false, 1,  0, false},
    {NWCODE_KRIECHEN,                       REGEL_KRIECHEN,                 1, LIEST_ECKEN,       false, 1,  0, false},
    {NWCODE_EC_BIEGUNG_STAENDIG,            REGEL_BIEGUNG,                  1, LIEST_NM,          false, 7,  0, false},
    {NWCODE_EC_BIEGUNG_AUSSERGEWOEHNLICH,   REGEL_BIEGUNG,                  1, LIEST_NM,          false, 7,  0, false},
    {NWCODE_EC_BIEGUNG_ERDBEBEN,            REGEL_BIEGUNG,                  1, LIEST_NM,          false, 7,  0, false},
    {NWCODE_EC_QUERKRAFT_STAENDIG,          REGEL_SCHUB,                    1, LIEST_KRAEFTE,     false, 7,  0, false},
    {NWCODE_EC_QUERKRAFT_AUSSERGEWOEHNLICH, REGEL_SCHUB,                    1, LIEST_KRAEFTE,     false, 7,  0, false},
    {NWCODE_EC_QUERKRAFT_ERDBEBEN,          REGEL_SCHUB,                    1, LIEST_KRAEFTE,     false, 7,  0, false},
    {NWCODE_EC_ROBUSTHEIT,                  REGEL_ROBUSTHEIT,               1, LIEST_ECKEN,       false, 7,  0, true},
    {NWCODE_EC_ERMUEDUNG_VEREINFACHT,       REGEL_ERMUEDUNG_VEREINFACHT,    2, KRAEFTE_ECKEN,     false, 15, 0, false},
    {NWCODE_EC_ERMUEDUNG_SCHWINGBREITEN,    REGEL_ERMUEDUNG_SCHWINGBREITEN, 2, KRAEFTE_ECKEN,     false, 15, 0, false},
    {NWCODE_EC_RANDSPANNUNGEN,              REGEL_RANDSPANNUNGEN,           1, LIEST_ECKEN,       false, 6,  0, false},
    {NWCODE_EC_RISS,                        REGEL_RISS,                     1, NM_ECKEN,          true,  19, 0, false},
    {NWCODE_EC_RISS_B,                      REGEL_KEINE,                    1, NM_ECKEN,          true,  19, 0, false},
    {NWCODE_EC_RISS_C,                      REGEL_KEINE,                    1, NM_ECKEN,          true,  19, 0, false},
    {NWCODE_EC_RISS_E,                      REGEL_KEINE,                    1, NM_ECKEN,          true,  19, 0, false},
    {NWCODE_EC_SPANNUNGEN_BAU,              REGEL_KEINE,                    2, NM_ECKEN,          false, 6,  0, false},
    {NWCODE_EC_SPANNUNGEN_SELTEN,           REGEL_SPANNUNGEN_SELTEN,        1, NM_ECKEN,          true,  8,  0, false},
    {NWCODE_EC_SPANNUNGEN_QUASI,            REGEL_SPANNUNGEN_QUASI,         1, NM_ECKEN,          true,  6,  0, false},
    {NWCODE_EC_BETONSTAHL,                  REGEL_KEINE,                    1, NM_ECKEN,          true,  1,  0, false},
    {NWCODE_EC_SPANNSTAHL,                  REGEL_SPANNSTAHL,               1, NM_ECKEN,          true,  5,  0, true},
    {NWCODE_EC_DEKOMPRESSION_I,             REGEL_DEKOMPRESSION,            1, LIEST_ECKEN,       false, 2,  0, true},
    {NWCODE_EC_DEKOMPRESSION_II,            REGEL_DEKOMPRESSION,            1, LIEST_ECKEN,       false, 2,  0, true},
    {NWCODE_EC_DEKOMPRESSION_III,           REGEL_KEINE,                    1, LIEST_ECKEN,       false, 2,  0, true},
    {NWCODE_EC_HAUPTZUG,                    REGEL_KEINE,                    1, LIEST_ECKEN,       false, 2,  0, true},
};

const char* Familienname(int norm)
{
    switch (norm) {
    case NORM_DIN4227: return "DIN 4227";
    case NORM_FB102: return "DIN FB 102";
    case NORM_EUROCODE: return "EC 2";
    default: return nullptr;
    }
}

char Klasse(int k) { return k >= 1 && k <= 5 ? static_cast<char>('A' + k - 1) : '?'; }

int Abgelehnt(char* grund, int groesse, const char* format, ...) __attribute__((format(printf, 3, 4)));

int Abgelehnt(char* grund, int groesse, const char* format, ...)
{
    if (grund && groesse > 0) {
        va_list ap;
        va_start(ap, format);
        crt_vsnprintf(grund, static_cast<size_t>(groesse), format, ap);
        va_end(ap);
    }
    return 0;
}

const char kOhneSpannglieder[] = "der Nachweis verlangt Spannglieder, das Bauteil hat keine";

}  // namespace

const BrNachweiscode* Find_Br_Nachweiscode(int code)
{
    for (const BrNachweiscode& e : kCodes)
        if (e.code == code) return &e;
    return nullptr;
}

int Get_Nachweiscode_Familie(int code)
{
    if (code >= NACHWEISCODES_4227_VON && code <= NACHWEISCODES_4227_BIS) return NORM_DIN4227;
    if ((code >= NACHWEISCODES_FB_VON && code <= NACHWEISCODES_FB_BIS) || code == NACHWEISCODE_FB_AUCH_EC)
        return NORM_FB102;
    if (code >= NACHWEISCODES_EC_VON && code <= NACHWEISCODES_EC_BIS) return NORM_EUROCODE;
    return -1;
}

bool Is_Klasse_Des_Bauteils(const BrNachweiscode& e, int kategorie)
{
    return e.klasse == 0 || e.klasse == kategorie ||
           (e.regel == REGEL_RISS && e.klasse == 3 && kategorie == 4);
}

bool Is_Br_Nachweis(int code)
{
    const BrNachweiscode* e = Find_Br_Nachweiscode(code);
    return !e || e->regel != REGEL_KRIECHEN;
}

int Check_Bruecke_Nachweiscode(int norm, int kategorie, int spannglieder, int code, char* grund,
                               int groesse)
{
    if (grund && groesse > 0) grund[0] = '\0';
    if ((code >= NACHWEISCODES_FREI_VON && code <= NACHWEISCODES_FREI_BIS) || code == NACHWEISCODE_FREI)
        return 1;
    const char* bauteil = Familienname(norm);
    if (!bauteil)
        return Abgelehnt(grund, groesse, "das Bauteil hat keine bekannte Normfamilie (%d)", norm);
    const int familie = Get_Nachweiscode_Familie(code);
    // EC 2 members take the code 91 of the Fachbericht family as well.
    if (familie != norm && !(norm == NORM_EUROCODE && code == NACHWEISCODE_FB_AUCH_EC)) {
        if (familie < 0)
            return Abgelehnt(grund, groesse, "Nachweistyp %d ist kein Nachweis des Brückenmoduls", code);
        return Abgelehnt(grund, groesse, "Nachweistyp %d gehört zu %s, das Bauteil wird nach %s nachgewiesen",
                         code, Familienname(familie), bauteil);
    }
    // The class and the tendons of the code; only codes of the member's family come here.
    const BrNachweiscode* e = Find_Br_Nachweiscode(code);
    if (!e) return 1;
    if (!Is_Klasse_Des_Bauteils(*e, kategorie))
        return Abgelehnt(grund, groesse, "Anforderungsklasse %c des Nachweises, das Bauteil hat Anforderungsklasse %c",
                         Klasse(e->klasse), Klasse(kategorie));
    if (e->spannglieder && !spannglieder) return Abgelehnt(grund, groesse, "%s", kOhneSpannglieder);
    return 1;
}
