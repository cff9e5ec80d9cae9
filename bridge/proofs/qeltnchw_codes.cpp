// The proof codes a member allows: by its code family, its DIN FB 102 requirement class and its
// tendons, with the reason of a refusal.
#include <cstdarg>

#include "platform/msvcrt/msvcrt.h"
#include "bridge/proofs/qeltnchw.h"
#include "bridge/materials/spannstahl.h"

namespace {

const char* Familienname(int norm)
{
    switch (norm) {
    case NORM_DIN4227: return "DIN 4227";
    case NORM_FB102: return "DIN FB 102";
    case NORM_EUROCODE: return "EC 2";
    default: return nullptr;
    }
}

// The code family of a proof code, -1 for a code of none.
int Familie_Des_Codes(int code)
{
    if (code >= 300 && code <= 329) return NORM_DIN4227;
    if ((code >= 330 && code <= 389) || code == 91) return NORM_FB102;
    if (code >= 530 && code <= 589) return NORM_EUROCODE;
    return -1;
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

int Check_Bruecke_Nachweiscode(int norm, int kategorie, int spannglieder, int code, char* grund,
                               int groesse)
{
    if (grund && groesse > 0) grund[0] = '\0';
    if ((code >= 390 && code <= 399) || code == 999) return 1;
    const char* bauteil = Familienname(norm);
    if (!bauteil)
        return Abgelehnt(grund, groesse, "das Bauteil hat keine bekannte Normfamilie (%d)", norm);
    const int familie = Familie_Des_Codes(code);
    // EC 2 members take the code 91 of the Fachbericht family as well.
    if (familie != norm && !(norm == NORM_EUROCODE && code == 91)) {
        if (familie < 0)
            return Abgelehnt(grund, groesse, "Nachweistyp %d ist kein Nachweis des Brückenmoduls", code);
        return Abgelehnt(grund, groesse, "Nachweistyp %d gehört zu %s, das Bauteil wird nach %s nachgewiesen",
                         code, Familienname(familie), bauteil);
    }
    const bool tendons = spannglieder != 0;
    if (norm == NORM_FB102) {
        // Category D proves its crack widths by the proof of class C.
        if (code >= 351 && code <= 355 && !(code == 350 + kategorie || (code == 353 && kategorie == 4)))
            return Abgelehnt(grund, groesse, "Anforderungsklasse %c des Nachweises, das Bauteil hat Anforderungsklasse %c",
                             Klasse(code - 350), Klasse(kategorie));
        if (code >= 371 && code <= 373 && code != 370 + kategorie)
            return Abgelehnt(grund, groesse, "Anforderungsklasse %c des Nachweises, das Bauteil hat Anforderungsklasse %c",
                             Klasse(code - 370), Klasse(kategorie));
        if (!tendons && ((code >= 371 && code <= 373) || code == 341 || code == 364 || code == 380))
            return Abgelehnt(grund, groesse, "%s", kOhneSpannglieder);
    } else if (norm == NORM_EUROCODE) {
        if (!tendons && (code == 541 || code == 564 || code == 580 || (code >= 571 && code <= 573)))
            return Abgelehnt(grund, groesse, "%s", kOhneSpannglieder);
    }
    return 1;
}
