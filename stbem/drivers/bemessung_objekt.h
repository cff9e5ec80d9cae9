// Output options of a result point for the reinforced-concrete engine and the engine's run
// callback over the uniaxial and biaxial drivers; the printing and corner-stress hooks that the
// engine glue forwards to come with it.
#ifndef BEMESSUNG_OBJEKT_H
#define BEMESSUNG_OBJEKT_H

#include <cstdint>
#include <cstdio>

#include "material/bemessung.h"
#include "stbem/drivers/bemessung_abschnitte.h"
#include "stbem/drivers/bemessung_15.h"
#include "stbem/drivers/bemessung_21.h"
#include "stbem/drivers/bemessung_ausgabe.h"
#include "stbem/drivers/bemessung_eckspannungen.h"
#include "stbem/drivers/bemessung_parameter.h"

struct AbschnittsListe;
struct Bemessungsfall;
struct ExtrInfoGrid;
struct NachweisDaten;
struct Nachweis;
struct NachweisParameterAnhang;
struct PluvenQuerschnitt;

// The one record of the options, as the last question left it.
extern const BemessungsFlags& BemessungObjektFlags;

// The options of the point from its detail record; the record is kept for the last point asked,
// and a question for that point again answers it without reading the detail record. Never null.
const BemessungsFlags* Get_Bemessung_Object_Flags(int point);
// Forgets the kept point (the detail records were read anew).
void Reset_Bemessung_Object_Flags(void);
// The design mode of the point when its table flags are set, else 0.
int Get_Bemessung_Info_Wert(int point);
// Hands the engine glue its entries (BemessungEinstieg, bemessung.h), the run state the design
// mode of a point (LaufBemessung, laufzustand.h) and the fire design the store of temperature
// fields (Register_Temperaturprofilspeicher).
void Register_Bemessung_Objekt(void);

// ---- Run callback ------------------------------------------------------------------------------

// Listing stream for the drivers' abort messages; null unless the host sets it.
extern FILE* Engine_Listing;

// The design drivers the run callback calls: uniaxial for axis mode 0 and 1, then biaxial. Each
// returns 0, an error class 2 .. 6 or a negative code that stops the run.
typedef int (*UniaxialTreiberFct)(Bemessungsfall* fall, int point, AbschnittsListe* list,
                                  int mode, FILE* listing);
typedef int (*BiaxialTreiberFct)(Bemessungsfall* fall, int point, AbschnittsListe* list,
                                 FILE* listing);
struct BemessungsTreiber {
    UniaxialTreiberFct uniaxial;
    BiaxialTreiberFct biaxial;
};
// Calc_Bemessung_15 and Calc_Bemessung_21 unless replaced.
extern BemessungsTreiber BemessungTreiber;

// Run callback of one element: a negative driver code as it came (the later drivers and the
// post-processing are skipped), else the smallest positive code of the three calls, else 0.
int Calc_Stahlbeton_Bemessung(Bemessungsfall* fall, int point, AbschnittsListe* list);

#endif
