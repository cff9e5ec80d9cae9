// The tables through which the layers beneath the shell call up: after the registrations of the
// start-up path every slot the module's calculation and sheets use is filled.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dozuriro/extraction/appextr_results.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "dozuriro/model/zelknchw_edit.h"
#include "dozuriro/model/profilwerte.h"
#include "dozuriro/thin_walled/dwqb.h"
#include "itools/ui_grades.h"
#include "itools/zav_formula.h"
#include "juvlib/juv_export.h"
#include "juvlib/juv_param.h"
#include "material/bemessung.h"
#include "nachweise/actions/einwirk_fenster.h"
#include "nachweise/proof_editor/nchw_objektliste.h"
#include "nad/nad_ec0.h"
#include "shell/btn035.h"
#include "shell/nwmodul.h"
#include "record/laufzustand.h"
#include "record/modul_dienste.h"
#include "stbnch/proofs/brand.h"

namespace {

// The indexes of the null slots of a table whose members are all pointers.
template <typename T>
std::vector<int> Leere_Slots(const T& table) {
    static_assert(sizeof(T) % sizeof(void*) == 0, "a table of pointers");
    void* slots[sizeof(T) / sizeof(void*)];
    std::memcpy(slots, &table, sizeof slots);
    std::vector<int> empty;
    for (int i = 0; i < (int)(sizeof slots / sizeof slots[0]); ++i)
        if (!slots[i]) empty.push_back(i);
    return empty;
}

struct Tabelle {
    const char* name;
    std::vector<int> leer;
};

TEST(Dienste, EverySlotTheModuleUsesIsFilledAfterTheStartUpRegistrations) {
    // The tables start empty: each must be filled by the registrations below.
    JUVTextBloecke = {};
    JUVExportModell = {};
    ZavVersionDienst = {};
    NadNachweis = {};
    GradeSorten = {};
    NachweisObjektAuswahl = {};
    EinwirkNachweis = {};
    DwqbStahlgueten = {};
    ProfilBibliothek = {};
    BemessungEinstieg = {};
    LaufBemessung = {};
    XtrHooks = {};
    LastfallgruppeKlassifikation = {};
    SpanngliedEingabe = {};
    BrandProfilspeicher = {};
    Register_LoadModel_Module_Ops(nullptr);
    Register_Nachweis_Module_Ops(nullptr);
    NachweisModulParameter.nachweisFilter = nullptr;

    // Start_Modul, then the proof component's set-up of Run_Modul.
    Register_Schicht_Dienste();
    Init_Nachweis_Modul();

    const std::vector<int> keine;
    const Tabelle full[] = {
        {"JUVTextBloecke", Leere_Slots(JUVTextBloecke)},
        {"JUVExportModell", Leere_Slots(JUVExportModell)},
        {"ZavVersionDienst", Leere_Slots(ZavVersionDienst)},
        {"NadNachweis", Leere_Slots(NadNachweis)},
        {"GradeSorten", Leere_Slots(GradeSorten)},
        {"NachweisObjektAuswahl", Leere_Slots(NachweisObjektAuswahl)},
        {"EinwirkNachweis", Leere_Slots(EinwirkNachweis)},
        {"DwqbStahlgueten", Leere_Slots(DwqbStahlgueten)},
        {"ProfilBibliothek", Leere_Slots(ProfilBibliothek)},
        {"BemessungEinstieg", Leere_Slots(BemessungEinstieg)},
        {"LaufBemessung", Leere_Slots(LaufBemessung)},
        {"LastfallgruppeKlassifikation", Leere_Slots(LastfallgruppeKlassifikation)},
        {"SpanngliedEingabe", Leere_Slots(SpanngliedEingabe)},
        {"BrandProfilspeicher", Leere_Slots(BrandProfilspeicher)},
        {"LoadModelCurrentOpsFactory", Leere_Slots(*LoadModelCurrentOpsFactory)},
        {"NachweisCurrentOpsFactory", Leere_Slots(*NachweisCurrentOpsFactory)},
    };
    for (const Tabelle& t : full) EXPECT_EQ(keine, t.leer) << t.name;
    EXPECT_NE(nullptr, NachweisModulParameter.nachweisFilter);

    // The result engine's hooks: the module fills the section title, the detail blocks, the
    // criteria, the collective number, the messages, the proof filter, the viewer-file answer
    // and the proof parameters; the other slots keep the engine's own behaviour.
    const std::vector<int> engine_defaults = {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                              12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                              23, 25, 26, 27, 28, 29, 30, 31, 45};
    EXPECT_EQ(engine_defaults, Leere_Slots(XtrHooks));
    EXPECT_NE(nullptr, XtrHooks.nachweisParameter);
    EXPECT_NE(nullptr, XtrHooks.schnittDetailLaufblock);
}

}  // namespace
