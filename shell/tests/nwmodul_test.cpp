// The module's handler tables of the load model, the internal forces of a load case, the
// proof-code filter and the module's settings of the proof component.
#include <gtest/gtest.h>

#include "dozuriro/model/zelknchw_edit.h"
#include "dozuriro/model/loadcase.h"
#include "dozuriro/model/loadnchw.h"
#include "shell/bauteil.h"
#include "shell/nwmodul.h"
#include "dozuriro/model/nwgnzelk.h"
#include "dozuriro/model/zelkgpfc.h"
#include "dozuriro/model/zelknwfc.h"
#include "platform/zelkwin/zelkwin.h"
#include "platform/zelkwin/zw_log.h"
#include "platform/msvcrt/zw_test_files.h"

namespace {

// As at the start of the program, the module's proof-type file is named before any proof list is
// read, whichever test reads one first.
struct ModuleDefinitionFile : ::testing::Environment {
    // GoogleTest runs this before the first test of the program and takes ownership of the
    // registered object, so the pointer it returns must not be deleted here.
    void SetUp() override
    {
        // The call below takes no argument, so the name has to be in place before it.
        NachweisModulParameter.defDateiName = "NACH0035.DEF";
        Init_Nachweis_DefFile();
    }
};
::testing::Environment* const kDefinitionFile =
    ::testing::AddGlobalTestEnvironment(new ModuleDefinitionFile);

// Rows of the table fill these fields by position. The filter's result is compared with the last
// one for equality, so it must return exactly 1, not just a nonzero value.
struct Filter {
    int norm, tendons, category, code, allowed;
};

// The filter is passed the code alone; family, tendon count and category reach it through three
// globals that the loop sets before each call.
TEST(ProofCodeFilter, FollowsFamilyTendonsAndCategory) {
    // Many rows come in pairs that differ in one input. Code 564 in family 3 is refused with
    // tendon count 0 and allowed with 1, so the pair pins the effect of the tendons; 354 in family
    // 1 is allowed in category 4 and refused in 3.
    const Filter cases[] = {
        // DIN Fachbericht 102, category 4 (D): 354 and also 353.
        {1, 1, 4, 354, 1}, {1, 1, 4, 353, 1}, {1, 1, 4, 351, 0}, {1, 1, 4, 352, 0}, {1, 1, 4, 355, 0},
        {1, 1, 3, 353, 1}, {1, 1, 3, 354, 0},
        // Without tendons.
        {1, 0, 1, 341, 0}, {1, 0, 1, 364, 0}, {1, 0, 1, 380, 0}, {1, 0, 1, 371, 0},
        {1, 0, 2, 372, 0}, {1, 0, 3, 373, 0}, {1, 0, 3, 345, 1}, {1, 0, 3, 91, 1},
        {1, 1, 2, 372, 1}, {1, 1, 2, 371, 0}, {1, 1, 2, 373, 0}, {1, 1, 2, 341, 1},
        {1, 1, 3, 329, 0}, {1, 1, 3, 390, 1},
        // DIN 4227.
        {0, 0, 3, 300, 1}, {0, 0, 3, 329, 1}, {0, 0, 3, 330, 0}, {0, 0, 3, 91, 0},
        // Eurocode.
        {3, 0, 3, 563, 1}, {3, 0, 3, 564, 0}, {3, 0, 3, 541, 0}, {3, 0, 3, 572, 0},
        {3, 0, 3, 580, 0}, {3, 1, 3, 564, 1}, {3, 1, 3, 589, 1}, {3, 1, 3, 529, 0},
        // 590 never, 999 and 395 always.
        {0, 1, 3, 590, 0}, {1, 1, 3, 590, 0}, {3, 1, 3, 590, 0}, {2, 1, 3, 590, 0},
        {0, 0, 3, 999, 1}, {1, 0, 3, 999, 1}, {3, 0, 3, 999, 1}, {2, 0, 3, 999, 1},
        {0, 0, 3, 395, 1}, {1, 0, 3, 395, 1}, {3, 0, 3, 395, 1}, {2, 0, 3, 395, 1},
        {2, 1, 3, 563, 0}, {2, 1, 3, 345, 0},
    };
    for (const Filter& c : cases) {
        // All three globals are rewritten in each pass, so no row depends on the one before it and
        // rows may be added in any order.
        NormVorher = c.norm;
        SpannstahlAnzahl = c.tendons;
        FbKategorie = c.category;
        // EXPECT lets the loop go on after a mismatch, so one run reports each wrong row with its
        // inputs.
        EXPECT_EQ(c.allowed, Is_Nachweiscode_Zulaessig(c.code))
            << "family " << c.norm << " tendons " << c.tendons << " category " << c.category
            << " code " << c.code;
    }
    // The globals outlive the test, and the last row leaves family 2 and tendon count 1 behind.
    // The loop has no fatal assertion, so these lines are reached even after a failure.
    NormVorher = 0;
    SpannstahlAnzahl = 0;
    FbKategorie = 3;
}

// Only the first and the last force are set, so the expected text also fixes the order in which
// the six values are written.
TEST(Schnittgroessen, WritesKindAndSixForces) {
    LastfallSchnittgroessen record = {};
    record.kraefte[SG_N] = -1250.0;
    record.kraefte[SG_MZ] = 310.5;
    File fp(std::tmpfile());
    ASSERT_EQ(1, Write_Schnittgroessen(fp.get(), &record));
    // Each line starts with its count: one integer, the kind 0, then six reals with four decimals.
    // The reader tested below relies on the same counts.
    EXPECT_EQ("1 0\n6 -1250.0000 0.0000 0.0000 0.0000 0.0000 310.5000\n", All_Of(fp.get()));
    // A missing stream or record is answered with 0 instead of being dereferenced.
    EXPECT_EQ(0, Write_Schnittgroessen(nullptr, &record));
    EXPECT_EQ(0, Write_Schnittgroessen(fp.get(), nullptr));
}

TEST(Schnittgroessen, ReadsCountedValuesAndRefusesShortText) {
    // Two integers are announced, of which the first becomes the kind. Only three reals follow,
    // and the forces without a value come out as 0.
    File fp(Stream_Of("2 7 9\n3 1.0 2.0 3.0\n"));
    // No data item is passed here, so the test itself has to free the record it gets.
    LastfallSchnittgroessen* r = Read_Schnittgroessen(fp.get(), nullptr);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(7, r->art);
    const double expected[6] = {1.0, 2.0, 3.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(expected[i], r->kraefte[i]) << i;
    Free_Schnittgroessen_Record(r);

    // Eight reals are announced for six places: 1 to 6 fill the forces, so Mz is 6. Values 7 and 8
    // are consumed without a place, which the next scan shows by finding 9.
    File more(Stream_Of("0\n8 1 2 3 4 5 6 7 8 9"));
    r = Read_Schnittgroessen(more.get(), nullptr);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(6.0, r->kraefte[SG_MZ]);
    int rest = 0;  // the reals beyond the announced count stay in the stream
    EXPECT_EQ(1, std::fscanf(more.get(), " %d", &rest));
    EXPECT_EQ(9, rest);
    Free_Schnittgroessen_Record(r);

    // The texts break off at different places: nothing at all, a count without its integer, two
    // reals announced but one given, no number at the start, and a sixth real that is not a
    // number. A short count is accepted, as above; a count that the text does not honour is not.
    for (const char* bad : {"", "1", "1 5\n2 1.0", "x", "1 5\n6 1 2 3 4 5 y"}) {
        File f(Stream_Of(bad));
        EXPECT_EQ(nullptr, Read_Schnittgroessen(f.get(), nullptr)) << bad;
    }
}

// Each test gets a freshly set up module and an empty tree of its own. The tree is not made
// current here, so a test can first check what happens without a current tree.
class ModulTables : public ::testing::Test {
protected:
    Einwirkungsbaum* tree = nullptr;
    void SetUp() override {
        // The handler tables are set up before the tree, because the tests expect objects added to
        // it to carry the module's handlers. This runs once per test, so it must bear repetition.
        Init_Nachweis_Modul();
        tree = Create_Einwirkungsbaum();
    }
    void TearDown() override {
        // The global only borrows the fixture's tree. It is cleared before the tree is freed, so
        // that it does not point to freed memory in the next test.
        AktuellerEinwirkungsbaum = nullptr;
        Free_Einwirkungsbaum(tree);
    }
};

TEST_F(ModulTables, SetUpRegistersTablesAndSettings) {
    EXPECT_EQ(8, NachweisModulParameter.einwirkModus);
    EXPECT_EQ(5, NachweisModulParameter.einwirkTyp);
    EXPECT_EQ(1, NachweisModulParameter.schalter);
    EXPECT_STREQ("NACH0035.DEF", NachweisModulParameter.defDateiName);
    EXPECT_EQ(128, NachweisModulParameter.nachweisModus);
    // This is the function tested on its own in ProofCodeFilter, so those cases also hold for the
    // registered filter.
    EXPECT_EQ(&Is_Nachweiscode_Zulaessig, NachweisModulParameter.nachweisFilter);

    // The number 7 finds a table among the proofs but none among the groups, so a lookup depends
    // on the kind of table as well as on the code.
    EXPECT_EQ(Get_Nwfc_Ops(), Lookup_Nachweis_Ops(NW_OPS_NACHWEIS, 7));
    // Groups: a generation rule's list of collectives (0) and the stored rule (100).
    EXPECT_EQ(Get_LastkollektivGruppe_TypeOps(0), Lookup_Nachweis_Ops(NW_OPS_GRUPPE, 0));
    ASSERT_NE(nullptr, Lookup_Nachweis_Ops(NW_OPS_GRUPPE, LKOM_TYP_CODE));
    EXPECT_EQ(LKOM_TYP_CODE, Lookup_Nachweis_Ops(NW_OPS_GRUPPE, LKOM_TYP_CODE)->code);
    EXPECT_EQ(nullptr, Lookup_Nachweis_Ops(NW_OPS_GRUPPE, 7));
    // The code asked for need not be the code of the table returned: 3 gives the load-case data
    // table with code 100, and 100 gives the action table with code 0.
    ObjDataOps* item_ops = Lookup_LoadModel_Ops(LM_LASTFALLDATEN, 3);
    ASSERT_NE(nullptr, item_ops);
    EXPECT_EQ(100, item_ops->code);
    EXPECT_EQ(0, Lookup_LoadModel_Ops(LM_EINWIRKUNG, 100)->code);

    // Actions, groups and load cases carry their own record; a group is not read without stream.
    Einwirkung* action = Add_Einwirkung(tree, 1, 2, 1, 1, 1, "G", 0, nullptr);
    ASSERT_NE(nullptr, action);
    // The user data is the object itself, so the handlers work on the action directly and there is
    // no separate record to free.
    EXPECT_EQ(action, action->userData);
    Lastfallgruppe* group = Add_Lastfallgruppe(action, 1, 0, 1, 1, "O", 0, nullptr, nullptr);
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(group, group->userData);
    EXPECT_EQ(nullptr, group->ops->read(nullptr, group));
    File fp(std::tmpfile());
    // The stream is empty and the group still comes back: the handler insists on a stream but
    // needs no text in it.
    EXPECT_EQ(group, group->ops->read(fp.get(), group));
    // Success does not mean that text was written. The handler reports nonzero, yet the stream is
    // still empty at the end; only the missing stream gives 0.
    EXPECT_NE(0, action->ops->write(fp.get(), action, action->ops));
    EXPECT_EQ(0, action->ops->write(nullptr, action, action->ops));
    EXPECT_EQ("", All_Of(fp.get()));

    // A data item made by the load model gets a linked record of internal forces.
    Lastfall* lc = Add_Lastfall(action, 1, 4, 4, "LF4", 0, nullptr, group);
    ASSERT_NE(nullptr, lc);
    EXPECT_EQ(lc, lc->userData);
    // Only the load case and the code 100 are given; the record checked below is created by the
    // handlers, not by the test.
    LastfallDaten* item = Add_LastfallDaten(lc, 100, nullptr);
    ASSERT_NE(nullptr, item);
    auto* record = static_cast<LastfallSchnittgroessen*>(item->userData);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(item, record->daten);
    EXPECT_EQ(lc, record->lastfall);
    // The action was not passed when the item was added, so the link has to come from the load
    // case that holds the item.
    EXPECT_EQ(action, record->einwirkung);

    // The read handler links the record it reads the same way.
    File text(Stream_Of("1 0\n6 1 2 3 4 5 6\n"));
    auto* read = static_cast<LastfallSchnittgroessen*>(item->ops->read(text.get(), item));
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(action, read->einwirkung);
    // The record is released through the same table that read it, so reading and freeing stay
    // matched.
    item->ops->free(read, item->ops);
}

// Walk callback that logs each call as load case id times 100 plus row, so id 2 in row 1 gives
// 201. It also writes My, which lets the test see whether it was handed the record's own array or
// a copy.
void Remember_Row(Lastfall* lc, int row, double* forces, void* user) {
    auto* seen = static_cast<std::vector<std::pair<int32_t, double>>*>(user);
    seen->push_back({lc->header.id * 100 + row, forces[SG_N]});
    forces[SG_MY] = row + 0.5;
}

TEST_F(ModulTables, VisitMakesMissingRecordsInWalkOrder) {
    EXPECT_EQ(0, Count_Lastfaelle());
    // Without a current tree the callback must not run at all: the null user pointer would be
    // dereferenced on its first call.
    EXPECT_EQ(0, Visit_Schnittgroessen(Remember_Row, nullptr));

    Einwirkung* a1 = Add_Einwirkung(tree, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Einwirkung* a2 = Add_Einwirkung(tree, 1, 2, 1, 2, 2, "Q", 0, nullptr);
    Lastfall* lc1 = Add_Lastfall(a1, 1, 1, 1, "LF1", 0, nullptr, nullptr);
    Add_Lastfall(a1, 1, 2, 2, "LF2", 0, nullptr, nullptr);
    Add_Lastfall(a2, 1, 3, 3, "LF3", 0, nullptr, nullptr);
    // Only the first load case gets a record beforehand. Its N of -7 shows that the walk keeps an
    // existing record, while the other two must be made with zeros.
    LastfallSchnittgroessen* r1 = Create_Lastfall_Schnittgroessen(lc1);
    ASSERT_NE(nullptr, r1);
    r1->kraefte[SG_N] = -7.0;
    AktuellerEinwirkungsbaum = tree;

    EXPECT_EQ(3, Count_Lastfaelle());
    std::vector<std::pair<int32_t, double>> seen;
    EXPECT_EQ(3, Visit_Schnittgroessen(Remember_Row, &seen));
    // Rows count on across the actions instead of restarting: ids 1, 2 and 3 in rows 0, 1 and 2
    // give 100, 201 and 302.
    const std::vector<std::pair<int32_t, double>> expected = {{100, -7.0}, {201, 0.0}, {302, 0.0}};
    EXPECT_EQ(expected, seen);
    for (int i = 0; i < 3; ++i) {
        Lastfall* lc = Get_Nth_Lastfall(tree, i);
        ASSERT_EQ(1, Count_LastfallDaten(lc));
        auto* r = static_cast<LastfallSchnittgroessen*>(Get_LastfallDaten(lc, 0)->userData);
        // The value written by the callback is found in the stored record, so the callback changes
        // the tree's data in place.
        EXPECT_EQ(i + 0.5, r->kraefte[SG_MY]);
    }
    // A second walk finds the records made by the first.
    EXPECT_EQ(3, Visit_Schnittgroessen(nullptr, nullptr));
    EXPECT_EQ(1, Count_LastfallDaten(Get_Nth_Lastfall(tree, 2)));

    // Deleting through the record removes its data item.
    Free_Schnittgroessen_Record(r1);
    // The item must go together with its record, or freeing the tree in TearDown would still find
    // an item whose record is gone.
    EXPECT_EQ(0, Count_LastfallDaten(lc1));
}

// A sheet table with every column of the internal-force rows.
struct ForceTable {
    // Members are initialised in the order of declaration, so the table has to stay above the
    // columns that use its handle.
    int table = Add_Tabel_to_PS(20, 10);
    int nummer = Add_Doub_Column_to_Tabel(table, 0, 0, 3, "%#3.0f");
    int name = Add_Text_Column_to_Tabel(table, 0, 0, 24);
    int kraft[SCHNITTGROESSEN];
    ForceTable() {
        for (int& k : kraft) k = Add_Doub_Column_to_Tabel(table, 0, 0, 8, "%8.2f");
    }
};

TEST_F(ModulTables, TableRowsCarryLoadCasesAndTheirForces) {
    ForceTable t;
    SchnittgroessenSpalten columns = {t.nummer, t.name, {}};
    for (int i = 0; i < SCHNITTGROESSEN; ++i) columns.kraft[i] = t.kraft[i];
    // A column handle of -1 marks a force as not shown. The sheet still has a Vz column, which
    // lets the test check that nothing is written to it.
    columns.kraft[SG_VZ] = -1;  // Vz is left out both ways
    EXPECT_EQ(0, Fill_Schnittgroessen_Tabelle(&columns));  // no current tree
    EXPECT_EQ(0, Read_Schnittgroessen_Tabelle(&columns));

    Einwirkung* a1 = Add_Einwirkung(tree, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Einwirkung* a2 = Add_Einwirkung(tree, 1, 2, 1, 2, 2, "Q", 0, nullptr);
    // The third and fourth arguments differ here, 11 and 1, so the check of the number column
    // shows that it carries the third.
    Lastfall* lc1 = Add_Lastfall(a1, 1, 11, 1, "Eigengewicht", 0, nullptr, nullptr);
    Lastfall* lc2 = Add_Lastfall(a1, 1, 12, 2, nullptr, 0, nullptr, nullptr);
    Lastfall* lc3 = Add_Lastfall(a2, 1, 23, 3, "Verkehr", 0, nullptr, nullptr);
    LastfallSchnittgroessen* r1 = Create_Lastfall_Schnittgroessen(lc1);
    LastfallSchnittgroessen* r3 = Create_Lastfall_Schnittgroessen(lc3);
    ASSERT_NE(nullptr, r1);
    ASSERT_NE(nullptr, r3);
    for (int i = 0; i < SCHNITTGROESSEN; ++i) {
        // Signs and sizes differ per record and force, so a swapped row or column is noticed. Vz
        // has index 2 and becomes -3.25 and 300, the values expected again at the end.
        r1->kraefte[i] = -(i + 1.25);
        r3->kraefte[i] = 100.0 * (i + 1);
    }
    AktuellerEinwirkungsbaum = tree;
    EXPECT_EQ(0, Fill_Schnittgroessen_Tabelle(nullptr));

    // The counter runs on from earlier calls, so only the difference counts: three rows with one
    // number cell and five force cells each make 18.
    const int fills = ZW_Count_Calls("Fill_Doub_Column_of_Tabel");
    ASSERT_EQ(3, Fill_Schnittgroessen_Tabelle(&columns));
    EXPECT_EQ(3 * 6, ZW_Count_Calls("Fill_Doub_Column_of_Tabel") - fills);  // no Vz cells
    const struct {
        double id;
        const char* name;
        const LastfallSchnittgroessen* record;
    } rows[] = {{11, "Eigengewicht", r1}, {12, "", nullptr}, {23, "Verkehr", r3}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(rows[r].id, Get_Doub_Column_of_Tabel(t.nummer, r)) << r;
        EXPECT_STREQ(rows[r].name, Get_Text_Column_of_Tabel(t.name, r)) << r;
        for (int i = 0; i < SCHNITTGROESSEN; ++i)
            EXPECT_EQ(i == SG_VZ || !rows[r].record ? 0.0 : rows[r].record->kraefte[i],
                      Get_Doub_Column_of_Tabel(t.kraft[i], r))
                << r << " " << i;
    }
    EXPECT_EQ(0, Count_LastfallDaten(lc2));  // filling makes no record

    // Edited cells go back into the records; the load case without one gets one.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < SCHNITTGROESSEN; ++i)
            Fill_Doub_Column_of_Tabel(t.kraft[i], r, 10.0 * r + i + 0.5);
    // Cells hold 10 times the row plus the index plus 0.5, so row 1, index 3 is 13.5 and each
    // value names its cell.
    ASSERT_EQ(3, Read_Schnittgroessen_Tabelle(&columns));
    ASSERT_EQ(1, Count_LastfallDaten(lc2));
    auto* r2 = static_cast<LastfallSchnittgroessen*>(Get_LastfallDaten(lc2, 0)->userData);
    LastfallSchnittgroessen* read[] = {r1, r2, r3};
    // Vz must keep the value from before the edit, although its cells were filled too; the new
    // record of the second load case starts with 0.
    const double kept_vz[] = {-3.25, 0.0, 300.0};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < SCHNITTGROESSEN; ++i)
            EXPECT_EQ(i == SG_VZ ? kept_vz[r] : 10.0 * r + i + 0.5, read[r]->kraefte[i])
                << r << " " << i;
    EXPECT_EQ(lc2, r2->lastfall);
    EXPECT_EQ(0, Read_Schnittgroessen_Tabelle(nullptr));
}

// A different tree is made current before each button, so the test sees whether the button
// switches to the tree stored for the chosen family.
TEST(EditorButtons, WorkOnTheFamilysPairAndStoreItBack) {
    Einwirkungsbaum* fb_tree = Create_Einwirkungsbaum();
    Einwirkungsbaum* other = Create_Einwirkungsbaum();
    NormSaetze[NORMSATZ_FB102].einwirkungen = fb_tree;
    AktuellerEinwirkungsbaum = other;
    InpDaten.norm = NORM_FB102;
    EXPECT_EQ(0, Edit_Einwirkungen_Norm());  // nothing queued: the editor is cancelled
    EXPECT_EQ(fb_tree, AktuellerEinwirkungsbaum);
    EXPECT_EQ(fb_tree, NormSaetze[NORMSATZ_FB102].einwirkungen);
    // Set back so that the second button has to switch by itself and does not profit from the
    // first.
    AktuellerEinwirkungsbaum = other;
    EXPECT_EQ(0, Edit_Nachweise_Norm());
    EXPECT_EQ(fb_tree, AktuellerEinwirkungsbaum);
    // The globals only borrow the trees and are cleared before both are freed.
    NormSaetze[NORMSATZ_FB102].einwirkungen = nullptr;
    AktuellerEinwirkungsbaum = nullptr;
    InpDaten.norm = 0;
    Free_Einwirkungsbaum(fb_tree);
    Free_Einwirkungsbaum(other);
}

}  // namespace
