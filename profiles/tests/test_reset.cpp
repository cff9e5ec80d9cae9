// Every test starts with a fresh platform layer and the library's state as at the start: no
// loaded profiles, registered profiles, user grades, imported sections or contours.
#include "dozuriro/thin_walled/dwqb.h"
#include "profiles/profil.h"
#include "profiles/profiles_test.h"
#include "profiles/stguete.h"
#include "platform/zelkwin/zw_test_reset.h"

namespace {

void Reset_Steuerung(void)
{
    DwqbSteuerung[0] = DwqbSteuerung[1] = 0;
    Init_DWQB();
}

const bool kReset =
    ZW_Reset_Before_Each_Test({Reset_Profil_Zustand, Reset_Profilmanager_Zustand, Reset_Import_Zustand,
                               Reset_Kontur_Zustand, Clear_Benutzer_Stahlgueten, Reset_Steuerung});
// The thin-walled section asks the steel grades and the profile section values the profile
// library as after start-up.
const bool kDienste = (Register_Stahlgueten_DWQB(), Register_Profil_Querschnittswerte(), true);
}
