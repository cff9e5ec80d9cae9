// Output options of a result point for the reinforced-concrete engine, from the point's detail
// record; the engine's run callback over its drivers.
#include "stbem/drivers/bemessung_objekt.h"

#include <initializer_list>

#include "dozuriro/extraction/appdump.h"
#include "material/bemessung.h"
#include "record/laufzustand.h"
#include "stbem/fire/temperaturprofile.h"

namespace {

// Reduces a point's detail record to a small options record and runs the three design passes of an
// element. Satz keeps the options of the last point asked, so Reset_Bemessung_Object_Flags has to
// run after the detail records change. Register_Bemessung_Objekt hands these functions to the
// engine glue, which reaches them through BemessungEinstieg and LaufBemessung. The drivers are
// called through BemessungTreiber, so they can be replaced.
BemessungsFlags Satz = {-1, 0, 0, 0};

}  // namespace

const BemessungsFlags& BemessungObjektFlags = Satz;
FILE* Engine_Listing = nullptr;
BemessungsTreiber BemessungTreiber = {Calc_Bemessung_15, Calc_Bemessung_21};

const BemessungsFlags* Get_Bemessung_Object_Flags(int point)
{
    if (point == Satz.punkt) return &Satz;
    const Detailpunkt* d = Get_Schnitt_Detailpunkt(point);
    Satz.punkt = point;
    Satz.tabellen = 0;
    Satz.flags = 0;
    // Word 11 is the master switch: when it is 0, tabellen and flags stay 0 whatever words 12, 13
    // and 18 hold. With 11, 12 and 13 set, tabellen becomes 3 | 4 = 7.
    if (d->worte[11]) {
        Satz.tabellen = d->worte[12] ? 3 : 1;
        if (d->worte[13]) Satz.tabellen |= 4;
        if (d->worte[18]) Satz.flags = 0x10000;
    }
    Satz.modus = d->worte[14];
    return &Satz;
}

void Reset_Bemessung_Object_Flags(void) { Satz.punkt = -1; }

int Get_Bemessung_Info_Wert(int point)
{
    const BemessungsFlags* flags = Get_Bemessung_Object_Flags(point);
    return flags && flags->tabellen ? flags->modus : 0;
}

void Register_Bemessung_Objekt(void)
{
    BemessungEinstieg = {Get_Bemessung_Object_Flags, Calc_Stahlbeton_Bemessung,
                         Clear_Failed_Bemessung_Results, Calc_Bewehrungsgrad,
                         Print_Bewehrung_Section,    Print_Gesamtbewehrung,
                         Calc_Eckspannungen};
    LaufBemessung = {Get_Bemessung_Info_Wert};
    Register_Temperaturprofilspeicher();
}

int Calc_Stahlbeton_Bemessung(Bemessungsfall* fall, int point, AbschnittsListe* list)
{
    const int r1 = BemessungTreiber.uniaxial(fall, point, list, 0, Engine_Listing);
    if (r1 < 0) return r1;
    const int r2 = BemessungTreiber.uniaxial(fall, point, list, 1, Engine_Listing);
    if (r2 < 0) return r2;
    const int r3 = BemessungTreiber.biaxial(fall, point, list, Engine_Listing);
    if (r3 < 0) return r3;
    Round_Bemessung_Results(fall, point, list);
    int r = 0;
    // Zero codes are skipped, otherwise one clean pass would hide an error: 0, 5 and 3 give 3.
    for (int c : {r1, r2, r3})
        if (c > 0 && (r == 0 || c < r)) r = c;
    return r;
}
